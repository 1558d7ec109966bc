"""The save options of the output formats (PDF, PPT, PPTX, XPS, GIF, SWF, TIFF), the rendering
options and the slide image format: their surfaces and binding orders, their host states, every
setting kept and refused, and what a presentation's save and rendering make of them."""
import binding_checks
from interpreter_messages import missing_argument
from probe import binding_failure, binding_outcomes, host_states
from probe import BUILT_INS, CLASS_TAIL, INTERFACE_TAIL

PRELUDE = """
import ctypes, io, uuid
import zelkor.zeduva as z
import probe
from probe import attempt
from zelkor.pictura import Color, Size
e = z.export
from decks import saved, size
def converted(name, value):
    # What an exported interface argument converter makes of a value: its kind and whether a
    # handle was written, or the error it raised.
    symbol = f"wrpPy_conv_py_to_clr_{name}"
    convert = probe.converter(z, f"_Z{len(symbol)}{symbol}P7_objectP10VariantArg")
    try:
        arg = convert(value)
    except Exception as error:
        return f"{type(error).__name__}: {error}"
    return f"{arg.kind} {bool(arg.value)}"
"""

SAVE_PROPERTIES = ["warning_callback", "progress_callback", "default_regular_font"]


def rw(*names):
    return [f"{way}_{name}" for name in names for way in ("get", "set")]


PDF = ["text_compression", "best_images_compression_ratio", "embed_true_type_fonts_for_ascii", "show_hidden_zeduva",
       "additional_common_font_families", "embed_full_fonts", "jpeg_quality", "compliance", "password",
       "access_permissions", "save_metafiles_as_png", "sufficient_resolution", "draw_zeduva_frame",
       "notes_comments_layouting", "image_transparent_color", "apply_image_transparent"]
PDF_ENTRIES = rw("TextCompression", "BestImagesCompressionRatio", "EmbedTrueTypeFontsForASCII", "ShowHiddenZeduva",
                 "AdditionalCommonFontFamilies", "EmbedFullFonts", "JpegQuality", "Compliance", "Password",
                 "AccessPermissions", "SaveMetafilesAsPng", "SufficientResolution", "DrawZeduvaFrame")
PDF_TAIL = ["ImageTransparentColor", "ApplyImageTransparent"]
SWF = ["compressed", "viewer_included", "show_page_border", "show_hidden_zeduva", "show_full_screen", "show_page_stepper",
       "show_search", "show_top_pane", "show_bottom_pane", "show_left_pane", "start_open_left_pane",
       "enable_context_menu", "logo_image_bytes", "logo_link", "jpeg_quality"]
SWF_NAMES = ["Compressed", "ViewerIncluded", "ShowPageBorder", "ShowHiddenZeduva", "ShowFullScreen", "ShowPageStepper",
             "ShowSearch", "ShowTopPane", "ShowBottomPane", "ShowLeftPane", "StartOpenLeftPane", "EnableContextMenu",
             "LogoImageBytes", "LogoLink", "JpegQuality"]
TIFF = ["image_size", "dpi_x", "dpi_y", "show_hidden_zeduva", "compression_type", "pixel_format"]
TIFF_ENTRIES = rw("ImageSize", "DpiX", "DpiY", "ShowHiddenZeduva", "CompressionType", "PixelFormat")
GIF = ["frame_size", "export_hidden_zeduva", "transition_fps", "default_delay"]
GIF_ENTRIES = rw("FrameSize", "ExportHiddenZeduva", "TransitionFps", "DefaultDelay")
XPS = ["save_metafiles_as_png", "draw_zeduva_frame", "show_hidden_zeduva"]

# (type, its binding class, method and property names in table order, entries in binding order)
SURFACES = [
    ("IPdfOptions", "WrpCs_IPdfOpti_135EF27C", BUILT_INS + PDF + ["as_i_save_options"] + SAVE_PROPERTIES,
     PDF_ENTRIES + ["get_NotesCommentsLayouting"] + rw(*PDF_TAIL) + ["get_AsISaveOptions"] + INTERFACE_TAIL),
    ("PdfOptions", "WrpCs_PdfOptio_F2C1FBF5",
     BUILT_INS + ["notes_comments_layouting", "show_hidden_zeduva"] + [p for p in PDF if p not in (
         "show_hidden_zeduva", "notes_comments_layouting")] + ["as_i_save_options"],
     ["ctor_000_PdfOptions", "get_NotesCommentsLayouting"] + rw("ShowHiddenZeduva") +
     [n for n in PDF_ENTRIES if "ShowHidden" not in n] + rw(*PDF_TAIL) + CLASS_TAIL),
    ("IPptOptions", "WrpCs_IPptOpti_D5655C63", BUILT_INS + ["root_directory_clsid", "as_i_save_options"] + SAVE_PROPERTIES,
     rw("RootDirectoryClsid") + ["get_AsISaveOptions"] + INTERFACE_TAIL),
    ("IPptxOptions", "WrpCs_IPptxOpt_D529B9D6", BUILT_INS + ["conformance", "as_i_save_options"] + SAVE_PROPERTIES,
     rw("Conformance") + ["get_AsISaveOptions"] + INTERFACE_TAIL),
    ("IXpsOptions", "WrpCs_IXpsOpti_7A42BCD4", BUILT_INS + XPS + ["as_i_save_options"] + SAVE_PROPERTIES,
     rw("SaveMetafilesAsPng", "DrawZeduvaFrame", "ShowHiddenZeduva") + ["get_AsISaveOptions"] + INTERFACE_TAIL),
    ("PptOptions", "WrpCs_PptOptio_F4003E55", BUILT_INS + ["root_directory_clsid", "as_i_save_options"],
     ["ctor_000_PptOptions"] + rw("RootDirectoryClsid") + CLASS_TAIL),
    ("PptxOptions", "WrpCs_PptxOpti_5C644E41", BUILT_INS + ["conformance", "as_i_save_options"],
     ["ctor_000_PptxOptions"] + rw("Conformance") + CLASS_TAIL),
    ("ISaveOptionsFactory", "WrpCs_ISaveOpt_6C4F2FBF", ["create_pptx_options"] + BUILT_INS,
     ["call_000_CreatePptxOptions"] + INTERFACE_TAIL),
    ("IGifOptions", "WrpCs_IGifOpti_91B9FC46", BUILT_INS + GIF + ["as_i_save_options"] + SAVE_PROPERTIES,
     GIF_ENTRIES + ["get_AsISaveOptions"] + INTERFACE_TAIL),
    ("GifOptions", "WrpCs_GifOptio_5080D662", BUILT_INS + GIF + ["as_i_save_options"],
     ["ctor_000_GifOptions"] + GIF_ENTRIES + CLASS_TAIL),
    ("ISwfOptions", "WrpCs_ISwfOpti_2BD68201",
     BUILT_INS + SWF + ["notes_comments_layouting", "as_i_save_options"] + SAVE_PROPERTIES,
     rw(*SWF_NAMES) + ["get_NotesCommentsLayouting", "get_AsISaveOptions"] + INTERFACE_TAIL),
    ("ITiffOptions", "WrpCs_ITiffOpt_F4AF3017",
     BUILT_INS + TIFF + ["notes_comments_layouting", "as_i_save_options"] + SAVE_PROPERTIES,
     TIFF_ENTRIES + ["get_NotesCommentsLayouting", "get_AsISaveOptions"] + INTERFACE_TAIL),
    ("RenderingOptions", "WrpCs_Renderin_62E7088E", BUILT_INS + ["notes_comments_layouting", "as_i_save_options"],
     ["ctor_000_RenderingOptions", "get_NotesCommentsLayouting"] + CLASS_TAIL),
    ("SlideImageFormat", "WrpCs_SlideIma_339A1EEF", ["svg", "bitmap"] + BUILT_INS,
     ["ctor_000_SlideImageFormat", "call_000_Svg", "call_000_Bitmap"] + CLASS_TAIL),
    ("SwfOptions", "WrpCs_SwfOptio_1A37155E",
     BUILT_INS + ["show_hidden_zeduva"] + [p for p in SWF if p != "show_hidden_zeduva"] +
     ["notes_comments_layouting", "as_i_save_options"],
     ["ctor_000_SwfOptions"] + rw("ShowHiddenZeduva", *[n for n in SWF_NAMES if n != "ShowHiddenZeduva"]) +
     ["get_NotesCommentsLayouting"] + CLASS_TAIL),
    ("TiffOptions", "WrpCs_TiffOpti_7D75D6C0",
     BUILT_INS + ["notes_comments_layouting", "show_hidden_zeduva", "image_size", "dpi_x", "dpi_y", "compression_type",
                  "pixel_format", "as_i_save_options"],
     ["ctor_000_TiffOptions", "get_NotesCommentsLayouting"] +
     rw("ShowHiddenZeduva", "ImageSize", "DpiX", "DpiY", "CompressionType", "PixelFormat") + CLASS_TAIL),
    ("XpsOptions", "WrpCs_XpsOptio_DBC8419C",
     BUILT_INS + ["show_hidden_zeduva", "save_metafiles_as_png", "draw_zeduva_frame", "as_i_save_options"],
     ["ctor_000_XpsOptions"] + rw("ShowHiddenZeduva", "SaveMetafilesAsPng", "DrawZeduvaFrame") + CLASS_TAIL),
]
INTERFACES = [s[0] for s in SURFACES if s[0].startswith("I")]
CLASSES = [s[0] for s in SURFACES if not s[0].startswith("I")]


def test_each_type_lists_its_members_in_table_order_and_makes_what_it_may(build):
    out = build.run(prelude=PRELUDE, code="""
        for name in %r:
            T = getattr(e, name)
            made = attempt(T)
            print(probe.members(T),
                  made if isinstance(made, str) else type(made).__name__, isinstance(made, e.SaveOptions),
                  attempt(lambda: T(1)).split(":")[0], attempt(lambda: T(x=1)).split(":")[0])
    """ % [s[0] for s in SURFACES]).stdout.splitlines()
    expected = []
    for name, _, members, _ in SURFACES:
        if name in INTERFACES:
            made = "TypeError: type has no available constructor False"
        else:
            made = f"{name} {name not in ('SlideImageFormat',)}"
        expected.append(f"{members} {made} TypeError TypeError")
    assert out == expected


test_each_binding_stops_at_its_first_missing_entry_in_binding_order = binding_checks.stop_test(
    "zelkor.zeduva.export", "WrpNs_Export",
    [(name, wrapper, entries) for name, wrapper, _, entries in SURFACES])


WRAPPERS = {s[0]: f"WrpNs_Export.{s[1]}" for s in SURFACES}
# each class and the interface whose upcast getter it lists
UPCASTS = {"PdfOptions": "IPdfOptions", "PptOptions": "IPptOptions", "PptxOptions": "IPptxOptions",
           "GifOptions": "IGifOptions", "SwfOptions": "ISwfOptions", "TiffOptions": "ITiffOptions",
           "XpsOptions": "IXpsOptions"}


def test_a_class_fails_with_the_interface_whose_upcast_it_lists_and_an_interface_with_the_shared_settings(build):
    # Every options interface's own last entry missing: each class that lists its upcast is
    # stopped as by a referenced type, the rendering options and the slide image format are not.
    names = CLASSES + INTERFACES
    refused = [(WRAPPERS[i], "btp_IsAssignable") for i in UPCASTS.values()]
    expected = []
    for name in names:
        if name in UPCASTS:
            expected.append((WRAPPERS[UPCASTS[name]], "btp_IsAssignable", True))
        elif name in UPCASTS.values():
            expected.append((WRAPPERS[name], "btp_IsAssignable", False))
        else:
            expected.append(None)
    assert host_states(build, names, refused, module="zelkor.zeduva.export") == binding_outcomes(expected)
    # The shared settings missing: the interfaces that repeat them are stopped; the classes, whose
    # own come from their base, and the factory interface are not.
    refused = [("WrpNs_Export.WrpCs_ISaveOpt_F01A5463", "get_DefaultRegularFont")]
    expected = [("WrpNs_Export.WrpCs_ISaveOpt_F01A5463", "get_DefaultRegularFont", True)
                if name in INTERFACES and name != "ISaveOptionsFactory" else None for name in names]
    assert host_states(build, names, refused, module="zelkor.zeduva.export") == binding_outcomes(expected)
    # the base class missing: each derived class is stopped as by a referenced type
    refused = [("WrpNs_Export.WrpCs_SaveOpti_79788831", "btp_CastAs")]
    expected = [("WrpNs_Export.WrpCs_SaveOpti_79788831", "btp_CastAs", True) if name in CLASSES and
                name != "SlideImageFormat" else None for name in names]
    assert host_states(build, names, refused, module="zelkor.zeduva.export") == binding_outcomes(expected)


# (property, value assigned, what a read gives)
PDF_SETTINGS = [
    ("text_compression", "e.PdfTextCompression.FLATE", "<PdfTextCompression.FLATE: 1>"),
    ("best_images_compression_ratio", "True", "True"),
    ("embed_true_type_fonts_for_ascii", "True", "True"),
    ("show_hidden_zeduva", "True", "True"),
    ("additional_common_font_families", "['Arial', 'Wingdings']", "_ArrayWrapper_CBE911FC ['Arial', 'Wingdings']"),
    ("embed_full_fonts", "True", "True"),
    ("jpeg_quality", "255", "255"),
    ("compliance", "e.PdfCompliance.PDF_A2U", "<PdfCompliance.PDF_A2U: 10>"),
    ("password", "'s3cret'", "'s3cret'"),
    ("access_permissions", "e.PdfAccessPermissions.PRINT_DOCUMENT | e.PdfAccessPermissions.HIGH_QUALITY_PRINT",
     "PdfAccessPermissions(2052)"),
    ("save_metafiles_as_png", "True", "True"),
    ("sufficient_resolution", "150", "150.0"),
    ("draw_zeduva_frame", "True", "True"),
    ("image_transparent_color", "Color(0xFF00FF00)", "Color(argb=0xFF00FF00)"),
    ("apply_image_transparent", "True", "True"),
]
READ = """
import enum
def read(o, name):
    value = getattr(o, name)
    if type(value).__name__.startswith("_ArrayWrapper"):
        return f"{type(value).__name__} {list(value)}"
    if isinstance(value, enum.Flag) and value not in type(value).__members__.values():
        # a combination of members, whose repr lists them in an order that differs between versions
        return f"{type(value).__name__}({int(value)})"
    return repr(value)
"""


def test_pdf_options_keep_every_setting_and_a_pdf_save_writes_them(build):
    out = build.run(prelude=PRELUDE + READ, code="""
        pdf = e.PdfOptions()
        view = e.IPdfOptions._cast_to(pdf).value
        for name, value, _ in %r:
            setattr(pdf, name, eval(value))
            print(name, read(pdf, name), read(view, name))
        # a view sets the same object; a tuple is lent as a sequence, None passes the null array
        view.additional_common_font_families = ("Symbol",)
        view.sufficient_resolution = 0.1
        print(list(pdf.additional_common_font_families), pdf.sufficient_resolution)
        pdf.additional_common_font_families, pdf.password = None, None
        print(pdf.additional_common_font_families, pdf.password)
        pdf.additional_common_font_families, pdf.password = ["Arial", "Symbol"], 'p"w'
        pdf.notes_comments_layouting.notes_position = e.NotesPositions.BOTTOM_TRUNCATED
        pdf.default_regular_font = "Arial"
        print(saved(e.SaveFormat.PDF, pdf).decode(), end="")
    """ % PDF_SETTINGS).stdout.splitlines()
    assert out[:-3] == [f"{name} {shown} {shown}" for name, _, shown in PDF_SETTINGS]
    assert out[-3:-1] == ["['Symbol'] 0.10000000149011612", "None None"]
    assert out[-1] == (
        'ZKPRES PDF PdfOptions AccessPermissions=PRINT_DOCUMENT|HIGH_QUALITY_PRINT '
        'AdditionalCommonFontFamilies=["Arial","Symbol"] ApplyImageTransparent=true BestImagesCompressionRatio=true '
        'Compliance=PDF_A2U DefaultRegularFont="Arial" DrawZeduvaFrame=true EmbedFullFonts=true '
        'EmbedTrueTypeFontsForASCII=true ImageTransparentColor=#FF00FF00 JpegQuality=255 '
        'NotesCommentsLayouting.CommentsAreaColor=#00000000 NotesCommentsLayouting.CommentsAreaWidth=0 '
        'NotesCommentsLayouting.CommentsPosition=NONE NotesCommentsLayouting.NotesPosition=BOTTOM_TRUNCATED '
        'NotesCommentsLayouting.ShowCommentsByNoAuthor=false Password=set SaveMetafilesAsPng=true '
        'ShowHiddenZeduva=true SufficientResolution=0.1 TextCompression=FLATE')


# Every route that writes an export given PDF options with a password.
PASSWORD_ROUTES = [
    ("pdf", "deck.save(out, e.SaveFormat.PDF, o)"),
    ("pdf of some slides", "deck.save(out, [1], e.SaveFormat.PDF, o)"),
    ("xps", "deck.save(out, e.SaveFormat.XPS, o)"),
    ("tiff", "deck.save(out, e.SaveFormat.TIFF, o)"),
    ("html", "deck.save(out, e.SaveFormat.HTML, o)"),
    ("low-code from a deck", "z.lowcode.Convert.to_pdf(deck, out, o)"),
    ("low-code from a file", "z.lowcode.Convert.to_pdf(source, out, o)"),
]


def test_an_export_says_a_password_is_set_and_holds_no_form_of_it(build, tmp_path):
    out = build.run(prelude=PRELUDE, code=f"""
        import base64, hashlib, os
        password = "Qu1ll-Marker-8"
        forms = [password.encode(), password.encode("utf-16-le"), password[::-1].encode(),
                 base64.b64encode(password.encode()), base64.b64encode(password.encode("utf-16-le"))]
        for name in ("md5", "sha1", "sha256", "sha512"):
            for encoding in ("utf-8", "utf-16-le"):
                digest = hashlib.new(name, password.encode(encoding))
                forms += [digest.hexdigest().encode(), digest.hexdigest().upper().encode(), base64.b64encode(digest.digest())]
        deck = z.Presentation()
        deck.zeduva.add_empty_slide(deck.layout_zeduva[0])
        source = os.path.join({str(tmp_path)!r}, "deck.pptx")
        deck.save(source, e.SaveFormat.PPTX)
        for empty in (False, True):
            o = e.PdfOptions()
            o.password = "" if empty else password
            for route, call in {PASSWORD_ROUTES!r}:
                out = os.path.join({str(tmp_path)!r}, "out")
                exec(call)
                data = open(out, "rb").read()
                print(route, empty, [form for form in forms if form in data], b" Password=set " in data)
        o.password = None
        deck.save(out, e.SaveFormat.PDF, o)
        print(b"Password" in open(out, "rb").read())
    """).stdout.splitlines()
    assert out == [f"{route} {empty} [] True" for empty in (False, True) for route, _ in PASSWORD_ROUTES] + ["False"]


# (type, property, refused value, its refusal)
REFUSALS = [
    ("PdfOptions", "jpeg_quality", "256", "OverflowError: value too big to convert to 'Byte'"),
    ("PdfOptions", "jpeg_quality", "-1", "OverflowError: can't convert negative int to unsigned"),
    ("PdfOptions", "jpeg_quality", "True", "TypeError: can't build 'Byte' from 'bool'"),
    ("PdfOptions", "jpeg_quality", "95.0", "TypeError: can't build 'Byte' from 'float'"),
    ("PdfOptions", "compliance", "3", "TypeError: can't build PdfCompliance value from 'int'"),
    ("PdfOptions", "text_compression", "e.PdfCompliance.PDF16", "TypeError: can't build PdfTextCompression value from 'PdfCompliance'"),
    ("PdfOptions", "password", "b'x'", "TypeError: can't build String from 'bytes'"),
    ("PdfOptions", "additional_common_font_families", "5", "TypeError: can't build Array value from 'int'"),
    ("PdfOptions", "best_images_compression_ratio", "1", "TypeError: can't build bool from 'int'"),
    ("PdfOptions", "image_transparent_color", "0xff00ff00", "TypeError: can't build Color value from 'int'"),
    ("PptOptions", "root_directory_clsid", "None", "TypeError: can't build Guid from 'NoneType'"),
    ("PptOptions", "root_directory_clsid", "str(uuid.UUID(int=1))", "TypeError: can't build Guid from 'str'"),
    ("PptOptions", "root_directory_clsid", "bytes(16)", "TypeError: can't build Guid from 'bytes'"),
    ("PptxOptions", "conformance", "1", "TypeError: can't build Conformance value from 'int'"),
    ("XpsOptions", "draw_zeduva_frame", "None", "TypeError: can't build bool from 'NoneType'"),
    ("GifOptions", "transition_fps", "True", "TypeError: can't build 'Int32' from 'bool'"),
    ("GifOptions", "default_delay", "1.5", "TypeError: can't build 'Int32' from 'float'"),
    ("GifOptions", "frame_size", "(1, 2)", "TypeError: can't build Size value from 'tuple'"),
    ("SwfOptions", "jpeg_quality", "2**31", "OverflowError: value too big to convert to 'Int32'"),
    ("SwfOptions", "logo_image_bytes", "5", "TypeError: can't build byte[] from 'int'"),
    ("SwfOptions", "logo_image_bytes", "memoryview(b'abcdef')[::2]", "BufferError: buffer is not contiguous"),
    ("SwfOptions", "logo_link", "b'x'", "TypeError: can't build String from 'bytes'"),
    ("TiffOptions", "dpi_x", "-1", "OverflowError: can't convert negative int to unsigned"),
    ("TiffOptions", "dpi_y", "2**32", "OverflowError: value too big to convert to 'UInt32'"),
    ("TiffOptions", "pixel_format", "24", "TypeError: can't build ImagePixelFormat value from 'int'"),
    ("TiffOptions", "compression_type", "e.ImagePixelFormat.FORMAT_1BPP_INDEXED",
     "TypeError: can't build TiffCompressionTypes value from 'ImagePixelFormat'"),
    ("TiffOptions", "image_size", "Color(0)", "TypeError: can't build Size value from 'zelkor.pictura.Color'"),
]


def test_a_refused_value_reaches_no_setter_and_deleting_or_setting_a_read_only_property_is_refused(build):
    out = build.run(prelude=PRELUDE, code="""
        made = {}
        for kind, name, value, _ in %r:
            o = made.setdefault(kind, getattr(e, kind)())
            before = repr(getattr(o, name))
            result, entries = probe.entries_of(lambda: setattr(o, name, eval(value)))
            print(result, entries,
                  repr(getattr(o, name)) == before)
        for kind in made:
            o = made[kind]
            print(kind, attempt(lambda: delattr(o, "as_i_save_options")).split(":")[0],
                  attempt(lambda: setattr(o, "as_i_save_options", o)).split(":")[0])
        t = made["TiffOptions"]
        print(attempt(lambda: setattr(t, "notes_comments_layouting", None)).split(":")[0],
              attempt(lambda: delattr(t, "dpi_x")).split(":")[0])
    """ % REFUSALS).stdout.splitlines()
    assert out[:len(REFUSALS)] == [f"{refusal} [] True" for _, _, _, refusal in REFUSALS]
    assert out[len(REFUSALS):] == [f"{kind} AttributeError AttributeError" for kind in dict.fromkeys(r[0] for r in REFUSALS)] + [
        "AttributeError TypeError"]


# (type, property, value assigned, what a read gives)
FORMAT_SETTINGS = [
    ("PptOptions", "root_directory_clsid", "uuid.UUID('00020820-0000-0000-c000-000000000046')",
     "UUID('00020820-0000-0000-c000-000000000046')"),
    ("PptxOptions", "conformance", "e.Conformance.ISO_29500_2008_STRICT", "<Conformance.ISO_29500_2008_STRICT: 2>"),
    ("XpsOptions", "save_metafiles_as_png", "True", "True"),
    ("XpsOptions", "draw_zeduva_frame", "True", "True"),
    ("XpsOptions", "show_hidden_zeduva", "True", "True"),
    ("GifOptions", "frame_size", "Size(320, 240)", "Size(width=320, height=240)"),
    ("GifOptions", "export_hidden_zeduva", "True", "True"),
    ("GifOptions", "transition_fps", "-25", "-25"),
    ("GifOptions", "default_delay", "2**31 - 1", "2147483647"),
    ("SwfOptions", "jpeg_quality", "300", "300"),
    ("SwfOptions", "logo_image_bytes", "memoryview(b'\\x89PNG')", "bytearray(b'\\x89PNG')"),
    ("SwfOptions", "logo_link", "'https://example.org/'", "'https://example.org/'"),
    ("TiffOptions", "image_size", "Size(100, 50)", "Size(width=100, height=50)"),
    ("TiffOptions", "dpi_x", "4294967295", "4294967295"),
    ("TiffOptions", "dpi_y", "0", "0"),
    ("TiffOptions", "compression_type", "e.TiffCompressionTypes.LZW", "<TiffCompressionTypes.LZW: 4>"),
    ("TiffOptions", "pixel_format", "e.ImagePixelFormat.FORMAT_24BPP_RGB", "<ImagePixelFormat.FORMAT_24BPP_RGB: 24>"),
] + [("SwfOptions", name, "True", "True") for name in SWF[:12]]


def test_the_format_options_keep_every_setting_through_the_class_and_its_interface(build):
    out = build.run(prelude=PRELUDE, code="""
        made = {}
        for kind, name, value, _ in %r:
            o = made.setdefault(kind, getattr(e, kind)())
            setattr(o, name, eval(value))
            view = getattr(e, "I" + kind)._cast_to(o).value
            print(kind, name, repr(getattr(o, name)), repr(getattr(view, name)))
        # a UUID subclass passes; None passes the null array and bytes and bytearray are copied in
        class Clsid(uuid.UUID):
            pass
        p, s = made["PptOptions"], made["SwfOptions"]
        p.root_directory_clsid = Clsid(int=7)
        print(repr(p.root_directory_clsid), repr(e.PptOptions().root_directory_clsid))
        data = bytearray(b"ab")
        s.logo_image_bytes = data
        data[0] = 0x7A
        print(s.logo_image_bytes, s.logo_image_bytes is s.logo_image_bytes)
        s.logo_image_bytes, s.logo_link = None, None
        print(s.logo_image_bytes, s.logo_link)
    """ % FORMAT_SETTINGS).stdout.splitlines()
    assert out[:-3] == [f"{kind} {name} {shown} {shown}" for kind, name, _, shown in FORMAT_SETTINGS]
    assert out[-3:] == ["UUID('00000000-0000-0000-0000-000000000007') UUID('00000000-0000-0000-0000-000000000000')",
                        "bytearray(b'ab') False", "None None"]


def test_the_upcast_and_the_layout_come_back_as_the_registered_classes(build):
    out = build.run(prelude=PRELUDE, code="""
        for kind in %r:
            o = getattr(e, kind)()
            up = o.as_i_save_options
            view = getattr(e, "I" + kind)._cast_to(o).value
            up.default_regular_font = kind
            layout = getattr(o, "notes_comments_layouting", None)
            print(kind, type(up).__name__, up == o, up is o, o.default_regular_font, type(view.as_i_save_options).__name__,
                  type(layout).__name__, layout == getattr(o, "notes_comments_layouting", None))
        f = e.ISaveOptionsFactory._cast_to(e.SaveOptionsFactory()).value
        first = f.create_pptx_options()
        print(type(f).__name__, type(first).__name__, first == f.create_pptx_options(), repr(first.conformance))
    """ % [c for c in CLASSES if c != "SlideImageFormat"]).stdout.splitlines()
    layouts = {"PdfOptions", "SwfOptions", "TiffOptions", "RenderingOptions"}
    assert out == [f"{kind} {kind} True False {kind} {kind} "
                   f"{'NotesCommentsLayoutingOptions True' if kind in layouts else 'NoneType True'}"
                   for kind in CLASSES if kind != "SlideImageFormat"] + [
        "ISaveOptionsFactory PptxOptions False <Conformance.ECMA_376_2006: 0>"]


def test_the_argument_converters_take_their_classes_by_their_interface_sets(build):
    out = build.run(prelude=PRELUDE, code="""
        for name in ("B37DC58D_IPdfOptions", "54D88D94_ITiffOptions"):
            print([converted(name, v) for v in (None, e.PdfOptions(), e.TiffOptions(), e.GifOptions(), object())])
    """).stdout.splitlines()
    assert out == [
        str(["0 False", "0 True", "TypeError: can't build IPdfOptions value from 'zelkor.zeduva.export.TiffOptions'",
             "TypeError: can't build IPdfOptions value from 'zelkor.zeduva.export.GifOptions'",
             "TypeError: can't build IPdfOptions value from 'object'"]),
        str(["0 False", "TypeError: can't build ITiffOptions value from 'zelkor.zeduva.export.PdfOptions'", "0 True",
             "TypeError: can't build ITiffOptions value from 'zelkor.zeduva.export.GifOptions'",
             "TypeError: can't build ITiffOptions value from 'object'"]),
    ]


def test_a_save_in_each_format_writes_the_settings_of_its_options(build):
    out = build.run(prelude=PRELUDE, code="""
        gif, swf, tiff, xps = e.GifOptions(), e.SwfOptions(), e.TiffOptions(), e.XpsOptions()
        gif.frame_size, gif.transition_fps, gif.default_delay = Size(320, 240), 25, 1000
        swf.logo_image_bytes, swf.logo_link, swf.jpeg_quality, swf.viewer_included = b"\\x01\\xff", "https://x/", 90, True
        tiff.image_size, tiff.dpi_x, tiff.dpi_y = Size(100, 50), 300, 4294967295
        tiff.compression_type, tiff.pixel_format = e.TiffCompressionTypes.CCITT4, e.ImagePixelFormat.FORMAT_1BPP_INDEXED
        xps.save_metafiles_as_png = True
        for fmt, o in ((e.SaveFormat.GIF, gif), (e.SaveFormat.SWF, swf), (e.SaveFormat.TIFF, tiff), (e.SaveFormat.XPS, xps)):
            print(saved(fmt, o).decode(), end="")
        # the presentation formats keep the deck, with their options or without (one deck: the
        # shapes of each new deck have identifiers of their own)
        ppt, pptx = e.PptOptions(), e.PptxOptions()
        ppt.root_directory_clsid = uuid.UUID(int=5)
        deck = z.Presentation()
        def kept(*args):
            buffer = io.BytesIO()
            deck.save(buffer, *args)
            return buffer.getvalue()
        print(kept(e.SaveFormat.PPT, ppt) == kept(e.SaveFormat.PPT), kept(e.SaveFormat.PPTX, pptx) == kept(e.SaveFormat.PPTX))
    """).stdout.splitlines()
    layout = ("NotesCommentsLayouting.CommentsAreaColor=#00000000 NotesCommentsLayouting.CommentsAreaWidth=0 "
              "NotesCommentsLayouting.CommentsPosition=NONE NotesCommentsLayouting.NotesPosition=NONE "
              "NotesCommentsLayouting.ShowCommentsByNoAuthor=false")
    assert out == [
        "ZKPRES GIF GifOptions DefaultDelay=1000 ExportHiddenZeduva=false FrameSize=320x240 TransitionFps=25",
        "ZKPRES SWF SwfOptions Compressed=false EnableContextMenu=false JpegQuality=90 LogoImageBytes=0x01FF "
        f'LogoLink="https://x/" {layout} ShowBottomPane=false ShowFullScreen=false ShowHiddenZeduva=false '
        "ShowLeftPane=false ShowPageBorder=false ShowPageStepper=false ShowSearch=false ShowTopPane=false "
        "StartOpenLeftPane=false ViewerIncluded=true",
        f"ZKPRES TIFF TiffOptions CompressionType=CCITT4 DpiX=300 DpiY=4294967295 ImageSize=100x50 {layout} "
        "PixelFormat=FORMAT_1BPP_INDEXED ShowHiddenZeduva=false",
        "ZKPRES XPS XpsOptions DrawZeduvaFrame=false SaveMetafilesAsPng=true ShowHiddenZeduva=false",
        "True True",
    ]


def test_rendering_with_tiff_and_rendering_options_takes_their_size_and_layout(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        slide = p.zeduva[0]
        tiff, rendering = e.TiffOptions(), e.RenderingOptions()
        shown = [size(slide.get_thumbnail(tiff))]
        tiff.notes_comments_layouting.notes_position = e.NotesPositions.BOTTOM_FULL
        shown.append(size(slide.get_thumbnail(tiff)))
        tiff.image_size = Size(200, 0)
        shown.append(size(slide.get_thumbnail(tiff)))
        tiff.image_size = Size(200, 100)
        shown.append(size(slide.get_thumbnail(tiff)))
        shown.append(size(slide.get_thumbnail(rendering)))
        layout = rendering.notes_comments_layouting
        layout.comments_position, layout.comments_area_width = e.CommentsPositions.RIGHT, 40
        shown += [size(slide.get_thumbnail(rendering)), size(slide.get_thumbnail(rendering, 0.5, 0.5))]
        shown += [size(b) for b in p.get_thumbnails(rendering)]
        print(shown)
        print("can't build IRenderingOptions value from 'zelkor.zeduva.export.PdfOptions'" in
              attempt(lambda: slide.get_thumbnail(e.PdfOptions())))
    """).stdout.splitlines()
    assert out == [str(["960x540", "960x810", "960x810", "200x100", "960x540", "1000x540", "500x270", "1000x540"]),
                   "True"]


def test_a_drawing_has_the_slides_size_and_the_decks_thumbnails_are_one_for_each_slide(build):
    # A deck of eight 720 by 540 slides: a slide's thumbnail and SVG at scale 1 have its size, and
    # its scales are of that size; the deck's thumbnails are one for each slide, or for each slide
    # asked for in the order asked, and a slide the deck lacks is refused as a save refuses it.
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        p.slide_size.set_size(720, 540, z.ZeduvAizeScaleType.DO_NOT_SCALE)
        for _ in range(7):
            p.zeduva.add_empty_slide(p.layout_zeduva[0])
        slide, rendering = p.zeduva[0], e.RenderingOptions()
        svg = io.BytesIO()
        slide.write_as_svg(svg)
        print(size(slide.get_thumbnail()), size(slide.get_thumbnail(0.5, 0.5)), size(slide.get_thumbnail(rendering)),
              svg.getvalue().decode().splitlines()[0])
        print([size(b) for b in p.get_thumbnails(rendering)], [size(b) for b in p.get_thumbnails(None, 0.5, 0.5)],
              [size(b) for b in p.get_thumbnails(rendering, [8, 1], Size(40, 30))])
        for numbers in ([99], [0], [2, 9]):
            print(attempt(lambda: p.get_thumbnails(rendering, numbers)))
    """).stdout.splitlines()
    refused = "RuntimeError: Proxy error(System.ArgumentOutOfRangeException): The presentation has no slide {}. (Parameter 'zeduva')"
    assert out == ['720x540 360x270 720x540 <svg xmlns="http://www.w3.org/2000/svg" width="720" height="540">',
                   f"{['720x540'] * 8} {['360x270'] * 8} ['40x30', '40x30']"] + [refused.format(n) for n in (99, 0, 9)]


def test_a_slide_image_format_is_made_as_svg_or_bitmap_by_its_static_methods(build):
    out = build.run(prelude=PRELUDE, code="""
        S = e.SlideImageFormat
        import zelkor.pictura
        ImageFormat = zelkor.pictura.imaging.ImageFormat
        made = [S.svg(None), S.svg(options=None), S.bitmap(2, None), S.bitmap(scale=0.1, img_format=ImageFormat()),
                S().bitmap(1.5, None), S()]
        print([repr(f) for f in made], {type(f).__name__ for f in made}, made[0] == made[1])
        print(type(e.ISlideImageFormat._cast_to(made[2]).value).__name__, e.ISlideImageFormat._is_assignable(made[2]))
        for call in (lambda: S.bitmap(True, None), lambda: S.bitmap(1, 5), lambda: S.bitmap(1),
                     lambda: S.svg(e.PdfOptions()), lambda: S.svg(5), lambda: S.svg(None, None)):
            print(attempt(call))
    """).stdout.splitlines()
    assert out == [
        str(["SlideImageFormat SVG", "SlideImageFormat SVG", "SlideImageFormat Bitmap scale=2",
             "SlideImageFormat Bitmap scale=0.1", "SlideImageFormat Bitmap scale=1.5", "SlideImageFormat"])
        + " {'SlideImageFormat'} False",
        "ISlideImageFormat True",
        "TypeError: can't build 'Single' from 'bool'",
        "TypeError: can't build ImageFormat value from 'int'",
        f"TypeError: {missing_argument('bitmap', 'img_format', 2)}",
        "TypeError: can't build SVGOptions value from 'zelkor.zeduva.export.PdfOptions'",
        "TypeError: can't build SVGOptions value from 'int'",
        "TypeError: svg() takes at most 1 argument (2 given)",
    ]


def test_a_failed_binding_of_the_slide_image_format_stops_its_static_methods_before_their_arguments(build):
    out = build.run(prelude=PRELUDE, code="""
        S = e.SlideImageFormat
        for call in (lambda: S.svg(None), lambda: S.bitmap(True), lambda: S.svg(1, 2, 3)):
            print(attempt(call))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=(
        "WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Export.WrpCs_SlideIma_339A1EEF.call_000_Bitmap"))).stdout.splitlines()
    assert out == [f"TypeError: {binding_failure('WrpNs_Export.WrpCs_SlideIma_339A1EEF', 'call_000_Bitmap')}"] * 3
