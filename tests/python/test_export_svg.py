"""SVG output: the options made, read, set and refused, with their three presets; the shape and
text hooks, their SVG shapes and text spans; what a slide or shape writes as SVG through a
formatting controller; and the bindings and host states of these types."""
import binding_checks
from interpreter_messages import missing_argument, too_many_keywords
from probe import binding_failure
from probe import BUILT_INS, CLASS_TAIL, INTERFACE_TAIL

PRELUDE = """
import ctypes, io
import zelkor.zeduva as z
import probe
from probe import attempt, Out
e = z.export
lib = ctypes.PyDLL(z.__file__)
SVG_SHAPE, SVG_SPAN, NAMING, PLAIN = range(4)
def handed(which, declared):
    # What SvgExportProbe.Make hands over, as a result declared as `declared`.
    return probe.made("SvgExportProbe", which, declared)
def deck():
    # A slide with a named rectangle holding two portions of text (and no placeholders).
    p = z.Presentation()
    slide = p.zeduva[0]
    slide.shapes.clear()
    shape = slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 20, 200, 100)
    shape.name = "Box"
    shape.text_frame.text = "Hi & bye"
    paragraph = shape.text_frame.paragraphs[0]
    portion = z.Portion()
    portion.text = "<more>"
    paragraph.portions.add(portion)
    return p, slide, shape
def svg(target, *options):
    buffer = io.BytesIO()
    target.write_as_svg(buffer, *options)
    return buffer.getvalue().decode()
"""

SETTINGS = ["UseFrameSize", "UseFrameRotation", "VectorizeText", "MetafileRasterizationDpi", "Disable3DText",
            "DisableGradientSplit", "DisableLineEndCropping", "JpegQuality", "ShapeFormattingController",
            "PicturesCompression", "DeletePicturesCroppedAreas", "ExternalFontsHandling"]
PROPERTIES = ["use_frame_size", "use_frame_rotation", "vectorize_text", "metafile_rasterization_dpi", "disable_3d_text",
              "disable_gradient_split", "disable_line_end_cropping", "jpeg_quality", "shape_formatting_controller",
              "pictures_compression", "delete_pictures_cropped_areas", "external_fonts_handling"]
# The interface lists the frame settings after the pictures' and before the fonts'.
INTERFACE_ORDER = [2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1, 11]


def accessors(names):
    return [f"{kind}_{name}" for name in names for kind in ("get", "set")]


# (type, members in table order, entries of its binding class in binding order)
SURFACES = [
    ("ISVGOptions", "WrpCs_ISVGOpti_A3F35B0A",
     BUILT_INS + [PROPERTIES[i] for i in INTERFACE_ORDER]
     + ["as_i_save_options", "warning_callback", "progress_callback", "default_regular_font"],
     accessors([SETTINGS[i] for i in INTERFACE_ORDER]) + ["get_AsISaveOptions"] + INTERFACE_TAIL),
    ("SVGOptions", "WrpCs_SVGOptio_02C2E064", BUILT_INS + PROPERTIES + ["as_i_save_options", "default", "simple", "wysiwyg"],
     ["ctor_000_SVGOptions", "ctor_001_SVGOptions"] + accessors(SETTINGS)
     + ["getsa_Default", "getsa_Simple", "getsa_WYSIWYG"] + CLASS_TAIL),
    ("ISvgShapeFormattingController", "WrpCs_ISvgShap_970F2EE2", ["format_shape"] + BUILT_INS,
     ["call_000_FormatShape"] + INTERFACE_TAIL),
    ("ISvgShapeAndTextFormattingController", "WrpCs_ISvgShap_51CA8D65",
     ["format_text", "format_shape"] + BUILT_INS + ["as_i_svg_shape_formatting_controller"],
     ["call_000_FormatText", "get_AsISvgShapeFormattingController"] + INTERFACE_TAIL),
    ("ISvgShape", "WrpCs_ISvgShap_FC24559C", ["set_event_handler"] + BUILT_INS + ["id"],
     ["call_000_SetEventHandler", "get_Id", "set_Id"] + INTERFACE_TAIL),
    ("ISvgTSpan", "WrpCs_ISvgTSpa_33FCF8EF", BUILT_INS + ["id"], ["get_Id", "set_Id"] + INTERFACE_TAIL),
    ("SvgShape", "WrpCs_SvgShape_EDE75E21", ["set_event_handler"] + BUILT_INS + ["id"],
     ["call_000_SetEventHandler", "get_Id", "set_Id"] + CLASS_TAIL),
    ("SvgTSpan", "WrpCs_SvgTSpan_C2193DED", BUILT_INS + ["id"], ["get_Id", "set_Id"] + CLASS_TAIL),
]


def test_each_type_lists_its_members_in_table_order(build):
    out = build.run(prelude=PRELUDE, code="""
        probe.print_members(e, %r)
    """ % [s[0] for s in SURFACES]).stdout.splitlines()
    assert out == [str(s[2]) for s in SURFACES]


test_each_binding_stops_at_its_first_missing_entry_in_binding_order = binding_checks.stop_test(
    "zelkor.zeduva.export", "WrpNs_Export",
    [(name, wrapper, entries) for name, wrapper, _, entries in SURFACES])


# (property, a value to set, how it reads back)
SETTING_VALUES = [
    ("use_frame_size", "True", "True"), ("use_frame_rotation", "True", "True"), ("vectorize_text", "True", "True"),
    ("metafile_rasterization_dpi", "300", "300"), ("disable_3d_text", "True", "True"),
    ("disable_gradient_split", "True", "True"), ("disable_line_end_cropping", "True", "True"),
    ("jpeg_quality", "-1", "-1"), ("pictures_compression", "e.PicturesCompression.DPI150", "<PicturesCompression.DPI150: 2>"),
    ("delete_pictures_cropped_areas", "True", "True"),
    ("external_fonts_handling", "e.SvgExternalFontsHandling.EMBED", "<SvgExternalFontsHandling.EMBED: 1>"),
    ("default_regular_font", "'Arial'", "'Arial'"),
]


def test_options_are_made_with_their_settings_and_keep_what_is_set_through_class_and_interface(build):
    out = build.run(prelude=PRELUDE, code="""
        settings = %r
        for o in (e.SVGOptions(), e.SVGOptions(None), e.SVGOptions(link_embed_controller=None)):
            print(type(o).__name__, [repr(getattr(o, name)) for name, _, _ in settings])
        o = e.SVGOptions()
        view = e.ISVGOptions._cast_to(o).value
        for name, value, _ in settings[:6]:
            setattr(o, name, eval(value))
        for name, value, _ in settings[6:]:
            setattr(view, name, eval(value))
        print(type(view).__name__, [repr(getattr(o, n)) for n, _, _ in settings] == [repr(getattr(view, n)) for n, _, _ in settings],
              [repr(getattr(o, n)) for n, _, _ in settings] == [r for _, _, r in settings])
        up = o.as_i_save_options
        print(type(up).__name__, up == o, up.jpeg_quality, type(view.as_i_save_options).__name__)
        print(attempt(lambda: e.SVGOptions("x")))
        print(attempt(lambda: e.SVGOptions(x=1)))
    """ % (SETTING_VALUES,)).stdout.splitlines()
    made = str(["False", "False", "False", "96", "False", "False", "False", "95", "<PicturesCompression.DPI330: 0>",
                "False", "<SvgExternalFontsHandling.ADD_LINKS_TO_FONT_FILES: 0>", "None"])
    assert out == [f"SVGOptions {made}"] * 3 + [
        "ISVGOptions True True",
        "SVGOptions True -1 SVGOptions",
        "TypeError: ['SVGOptions() takes at most 0 arguments (1 given)', "
        "\"can't build ILinkEmbedController value from 'str'\"]",
        "TypeError: " + str([too_many_keywords("SVGOptions", 0, 1),
                             missing_argument("SVGOptions", "link_embed_controller", 1)]),
    ]


# (property, refused value, its refusal)
REFUSALS = [
    ("vectorize_text", "1", "TypeError: can't build bool from 'int'"),
    ("metafile_rasterization_dpi", "2**31", "OverflowError: value too big to convert to 'Int32'"),
    ("jpeg_quality", "'95'", "TypeError: can't build 'Int32' from 'str'"),
    ("pictures_compression", "0", "TypeError: can't build PicturesCompression value from 'int'"),
    ("pictures_compression", "e.SvgExternalFontsHandling.EMBED",
     "TypeError: can't build PicturesCompression value from 'SvgExternalFontsHandling'"),
    ("external_fonts_handling", "2", "TypeError: can't build SvgExternalFontsHandling value from 'int'"),
    ("shape_formatting_controller", "object()", "TypeError: can't build ISvgShapeFormattingController value from 'object'"),
    ("shape_formatting_controller", "handed(SVG_SHAPE, e.ISvgShape)",
     "TypeError: can't build ISvgShapeFormattingController value from 'zelkor.zeduva.export.SvgShape'"),
    ("default_regular_font", "b'Arial'", "TypeError: can't build String from 'bytes'"),
]


def test_options_refuse_other_kinds_and_deletion_and_keep_their_values(build):
    out = build.run(prelude=PRELUDE, code="""
        o = e.SVGOptions()
        for view in (o, e.ISVGOptions._cast_to(o).value):
            before = [repr(getattr(view, name)) for name, _, _ in %r]
            for name, value, _ in %r:
                print(attempt(lambda: setattr(view, name, eval(value))))
            print(type(attempt(lambda: delattr(view, "jpeg_quality"))).__name__,
                  [repr(getattr(view, name)) for name, _, _ in %r] == before)
    """ % (REFUSALS, REFUSALS, REFUSALS)).stdout.splitlines()
    assert out == ([r[2] for r in REFUSALS] + ["str True"]) * 2


def test_the_presets_are_new_options_read_on_the_class_and_on_instances(build):
    out = build.run(prelude=PRELUDE, code="""
        S = e.SVGOptions
        shown = lambda o: (type(o).__name__, o.vectorize_text, o.use_frame_size, o.use_frame_rotation, o.disable_3d_text,
                           o.disable_gradient_split, o.disable_line_end_cropping, o.external_fonts_handling.name)
        for name in ("default", "simple", "wysiwyg"):
            first, second = getattr(S, name), getattr(S(), name)
            first.jpeg_quality = 10
            print(name, shown(first), first == second, second.jpeg_quality, getattr(S, name).jpeg_quality)
        print(attempt(lambda: setattr(S, "default", S())))
        print(attempt(lambda: setattr(S(), "simple", S())))
        print(type(vars(S)["wysiwyg"]).__name__, attempt(lambda: vars(S)["default"].__get__(S(), 5)))
    """).stdout.splitlines()
    assert out == [
        "default ('SVGOptions', False, False, False, False, False, False, 'ADD_LINKS_TO_FONT_FILES') False 95 95",
        "simple ('SVGOptions', False, False, False, True, True, True, 'ADD_LINKS_TO_FONT_FILES') False 95 95",
        "wysiwyg ('SVGOptions', True, True, True, False, False, False, 'VECTORIZE') False 95 95",
        f"TypeError: {build.static_type_setattr_error('default', 'zelkor.zeduva.export.SVGOptions')}",
        "AttributeError: 'zelkor.zeduva.export.SVGOptions' object attribute 'simple' is read-only",
        "_FieldDescrType TypeError: descriptor 'default' needs a type, not 'int', as arg 2",
    ]


def test_a_slide_and_a_shape_write_svg_as_the_controller_formats_their_shapes_and_text(build):
    # The controller of the options names each shape's group and its text spans; one that formats
    # shapes only leaves the spans alone; without a controller nothing is named.
    out = build.run(prelude=PRELUDE, code="""
        p, slide, shape = deck()
        o = e.SVGOptions()
        o.shape_formatting_controller = handed(NAMING, e.ISvgShapeAndTextFormattingController)
        o.jpeg_quality, o.vectorize_text = 80, True
        print(svg(slide, o), end="")
        o.shape_formatting_controller = handed(PLAIN, e.ISvgShapeFormattingController)
        print(svg(shape, o).splitlines()[2:4])
        o.shape_formatting_controller = None
        print(repr(o.shape_formatting_controller), svg(shape, o).splitlines()[2:4], svg(shape).splitlines()[:3])
    """).stdout.splitlines()
    assert out == [
        '<svg xmlns="http://www.w3.org/2000/svg" width="960" height="540">',
        "<!-- SVGOptions DeletePicturesCroppedAreas=false Disable3DText=false DisableGradientSplit=false "
        "DisableLineEndCropping=false ExternalFontsHandling=ADD_LINKS_TO_FONT_FILES JpegQuality=80 "
        "MetafileRasterizationDpi=96 PicturesCompression=DPI330 UseFrameRotation=false UseFrameSize=false "
        "VectorizeText=true -->",
        "<g id=\"shape-Box\" onclick=\"select('Box')\">",
        '<text><tspan id="span-Hi &amp; bye">Hi &amp; bye</tspan></text>',
        '<text><tspan id="span-&lt;more&gt;">&lt;more&gt;</tspan></text>',
        "</g>",
        "</svg>",
        str(['<g id="plain-Box">', "<text><tspan>Hi &amp; bye</tspan></text>"]),
        "None " + str(["<g>", "<text><tspan>Hi &amp; bye</tspan></text>"]) + " "
        + str(['<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">', "<g>",
               "<text><tspan>Hi &amp; bye</tspan></text>"]),
    ]


def test_a_controller_formats_the_svg_shapes_and_spans_it_is_handed(build):
    out = build.run(prelude=PRELUDE, code="""
        p, slide, shape = deck()
        frame = shape.text_frame
        portion = frame.paragraphs[0].portions[1]
        c = handed(NAMING, e.ISvgShapeAndTextFormattingController)
        group, span = handed(SVG_SHAPE, e.ISvgShape), handed(SVG_SPAN, e.ISvgTSpan)
        print(type(c).__name__, type(group).__name__, type(span).__name__, str(group), repr(span.id))
        c.format_shape(group, shape)
        c.format_text(span, portion, frame)
        print(group.id, str(group), span.id)
        # the shared member calls the shape controller's entry
        print(probe.recorded(lambda: c.format_shape(svg_shape=group, shape=shape), prefix="WrpCs_")[1])
        up = c.as_i_svg_shape_formatting_controller
        fresh = handed(SVG_SHAPE, e.ISvgShape)
        up.format_shape(e.ISvgShape._cast_to(fresh).value, shape)
        print(type(up).__name__, fresh.id)
        print(attempt(lambda: c.format_text(group, portion, frame)))
        print(attempt(lambda: c.format_shape(span, shape)))
        print(attempt(lambda: c.format_text(span, shape, frame)))
        print(attempt(lambda: c.format_shape(group)))
    """).stdout.splitlines()
    assert out == [
        "ISvgShapeAndTextFormattingController SvgShape SvgTSpan <g> None",
        "shape-Box <g id=\"shape-Box\" onclick=\"select('Box')\"> span-<more>",
        "['WrpCs_ISvgShap_970F2EE2.call_000_FormatShape(SvgShape, AutoShape)']",
        "ISvgShapeFormattingController shape-Box",
        "TypeError: can't build ISvgTSpan value from 'zelkor.zeduva.export.SvgShape'",
        "TypeError: can't build ISvgShape value from 'zelkor.zeduva.export.SvgTSpan'",
        "TypeError: can't build IPortion value from 'zelkor.zeduva.AutoShape'",
        f"TypeError: {missing_argument('format_shape', 'shape', 2)}",
    ]


def test_svg_shapes_and_spans_keep_their_identifiers_and_event_handlers(build):
    out = build.run(prelude=PRELUDE, code="""
        group, span = handed(SVG_SHAPE, e.ISvgShape), handed(SVG_SPAN, e.ISvgTSpan)
        for o in (group, e.ISvgShape._cast_to(group).value):
            o.id = 'a"b'
            o.set_event_handler(e.SvgEvent.ON_MOUSE_OVER, "hover()")
            o.set_event_handler(event_type=e.SvgEvent.ON_CLICK, handler="go(1)")
            print(type(o).__name__, repr(o.id), str(group))
            o.set_event_handler(e.SvgEvent.ON_MOUSE_OVER, None)
            o.id = None
            print(repr(o.id), str(group))
        view = e.ISvgTSpan._cast_to(span).value
        view.id = "t1"
        print(span.id, view.id)
        for call in (lambda: group.set_event_handler(3, "x"), lambda: group.set_event_handler(e.SvgEvent.ON_LOAD, 5),
                     lambda: setattr(span, "id", 5), lambda: delattr(span, "id"), e.SvgShape, e.SvgTSpan, e.ISvgShape,
                     e.ISvgTSpan, e.ISvgShapeFormattingController, e.ISvgShapeAndTextFormattingController, e.ISVGOptions):
            print(attempt(call))
    """).stdout.splitlines()
    assert out == [
        "SvgShape 'a\"b' <g id=\"a&quot;b\" onclick=\"go(1)\" onmouseover=\"hover()\">",
        "None <g onclick=\"go(1)\">",
        "ISvgShape 'a\"b' <g id=\"a&quot;b\" onclick=\"go(1)\" onmouseover=\"hover()\">",
        "None <g onclick=\"go(1)\">",
        "t1 t1",
        "TypeError: can't build SvgEvent value from 'int'",
        "TypeError: can't build String from 'int'",
        "TypeError: can't build String from 'int'",
        "TypeError: can't delete the 'id' attribute of 'zelkor.zeduva.export.SvgTSpan' objects",
    ] + ["TypeError: type has no available constructor"] * 7


def test_failed_bindings_stop_the_types_that_refer_to_them(build):
    # The options ask the options interface; the shape-and-text hook asks the shape hook.
    out = build.run(prelude=PRELUDE, code="""
        for make in (e.SVGOptions, lambda: e.SVGOptions.default, lambda: e.ISVGOptions.__new__(e.ISVGOptions),
                     lambda: e.ISvgShapeAndTextFormattingController.__new__(e.ISvgShapeAndTextFormattingController),
                     lambda: e.ISvgShapeFormattingController._is_assignable(None),
                     lambda: e.SvgShape.__new__(e.SvgShape)):
            try:
                print(type(make()).__name__)
            except TypeError as error:
                print(probe.chain(error))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=(
        "WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Export.WrpCs_ISVGOpti_A3F35B0A.get_AsISaveOptions,"
        "WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Export.WrpCs_ISvgShap_970F2EE2.btp_CastAs"))).stdout.splitlines()
    options = ("TypeError", binding_failure("WrpNs_Export.WrpCs_ISVGOpti_A3F35B0A", "get_AsISaveOptions"))
    hook = ("TypeError", binding_failure("WrpNs_Export.WrpCs_ISvgShap_970F2EE2", "btp_CastAs"))
    referred = ("TypeError", "one or more refereced type is not initialized")
    assert out == [str([referred, options])] * 2 + [str([options]), str([referred, hook]), str([hook]), "SvgShape"]


# (a character a run holds, what the run's text reads as in the SVG parsed as XML)
CHARACTERS = [
    ("\v", "ab"), ("\f", "ab"), ("\x01", "ab"), ("\x1f", "ab"), ("\ufffe", "ab"), ("\uffff", "ab"),
    ("\t", "a\tb"), ("&", "a&b"), ("<", "a<b"), ('"', 'a"b'), ("\u00e9", "a\u00e9b"), ("\U0001f600", "a\U0001f600b"),
]


def test_an_svg_of_a_run_with_any_character_is_xml(build):
    # The slide's SVG and the shape's parse as XML, whatever the run holds: a character that XML
    # cannot hold is left out, the markup's own are escaped, and every other stays as it is.
    out = build.run(prelude=PRELUDE + f"CHARACTERS = {CHARACTERS!r}\n", code="""
        import xml.etree.ElementTree as ET
        p, slide, shape = deck()
        for character, _ in CHARACTERS:
            shape.text_frame.text = "a" + character + "b"
            read = [[span.text for span in ET.fromstring(svg(target)).iter("{http://www.w3.org/2000/svg}tspan")]
                    for target in (slide, shape)]
            print(ascii(read))
    """).stdout.splitlines()
    assert out == [ascii([[expected]] * 2) for _, expected in CHARACTERS]
