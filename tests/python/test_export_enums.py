"""The export module's sixteen enumerations through the real runtime: their members in declared
order, the IntFlag base, the castable marker, the built-ins and which converters exist; arguments
of their own members only, in the 32-bit managed width (a value beyond it refused, never cut to its
low bits), members back from managed values, and a failed binding that reaches the built-ins only."""
import enum_checks
from enum_checks import pairs
from probe import binding_failure


# (enumeration, type ID, which converters exist, members in declared order), in the order of
# their creation.
ENUMS = [
    ("CommentsPositions", "B242B446", "both", pairs("NONE=0 BOTTOM=1 RIGHT=2")),
    ("Conformance", "75A5E95C", "both",
     pairs("ECMA_376_2006=0 ISO_29500_2008_TRANSITIONAL=1 ISO_29500_2008_STRICT=2")),
    ("EmbedFontCharacters", "8273AD6C", "argument", pairs("ONLY_USED=0 ALL=1")),
    ("ImagePixelFormat", "542E3A90", "both", pairs(
        "FORMAT_1BPP_INDEXED=1 FORMAT_4BPP_INDEXED=4 FORMAT_8BPP_INDEXED=8 FORMAT_24BPP_RGB=24 FORMAT_32BPP_ARGB=32")),
    ("LinkEmbedDecision", "E3C085AC", "result", pairs("LINK=0 EMBED=1 IGNORE=2")),
    ("NotesPositions", "89ED7212", "both", pairs("NONE=0 BOTTOM_FULL=1 BOTTOM_TRUNCATED=2")),
    ("PdfAccessPermissions", "9EBDB341", "both", pairs(
        "NONE=0 PRINT_DOCUMENT=4 MODIFY_CONTENT=8 COPY_TEXT_AND_GRAPHICS=16 ADD_OR_MODIFY_FIELDS=32 "
        "FILL_EXISTING_FIELDS=256 EXTRACT_TEXT_AND_GRAPHICS=512 ASSEMBLE_DOCUMENT=1024 HIGH_QUALITY_PRINT=2048")),
    ("PdfCompliance", "7FA42E32", "both", pairs(
        "PDF15=0 PDF16=1 PDF17=2 PDF_A1B=3 PDF_A1A=4 PDF_A2B=5 PDF_A2A=6 PDF_A3B=7 PDF_A3A=8 PDF_UA=9 PDF_A2U=10")),
    ("PdfTextCompression", "E93DE5C5", "both", pairs("NONE=0 FLATE=1")),
    ("PicturesCompression", "5119971A", "both",
     pairs("DPI330=0 DPI220=1 DPI150=2 DPI96=3 DPI72=4 DOCUMENT_RESOLUTION=5")),
    ("SaveFormat", "EAF2B504", "argument", pairs(
        "PPT=0 PDF=1 XPS=2 PPTX=3 PPSX=4 TIFF=5 ODP=6 PPTM=7 PPSM=9 POTX=10 POTM=11 HTML=13 SWF=15 OTP=17 PPS=19 "
        "POT=20 FODP=21 GIF=22 HTML5=23")),
    ("SvgCoordinateUnit", "0EF9E7AA", "result",
     pairs("INCH=0 CENTIMETER=1 MILLIMETER=2 POINT=3 PICA=4 EM=5 EX=6 PIXEL=7 PERCENT=8")),
    ("SvgEvent", "2663BE4A", "argument", pairs(
        "ON_FOCUS_IN=0 ON_FOCUS_OUT=1 ON_ACTIVATE=2 ON_CLICK=3 ON_MOUSE_DOWN=4 ON_MOUSE_UP=5 ON_MOUSE_OVER=6 "
        "ON_MOUSE_MOVE=7 ON_MOUSE_OUT=8 ON_LOAD=9 ON_UNLOAD=10 ON_ABORT=11 ON_ERROR=12 ON_RESIZE=13 ON_SCROLL=14 "
        "ON_ZOOM=15 ON_BEGIN=16 ON_END=17 ON_REPEAT=18")),
    ("SvgExternalFontsHandling", "E848A6B3", "both", pairs("ADD_LINKS_TO_FONT_FILES=0 EMBED=1 VECTORIZE=2")),
    ("TextInheritanceLimit", "7CC074D8", "both", pairs("ALL=0 TEXT_BOX=1 PARAGRAPH_ONLY=2")),
    ("TiffCompressionTypes", "50764CA8", "both", pairs("DEFAULT=0 NONE=1 CCITT3=2 CCITT4=3 LZW=4 RLE=5")),
]

BUILTINS = ["_type_of", "_cast_to", "_cast_from", "_reinterpret_obj", "_as_uni_enum", "_cast_as", "_is_assignable",
            "get_type"]

PRELUDE = """
import ctypes, enum
import zelkor.zeduva as z
import probe
from probe import attempt
e = z.export
IDS = {name: type_id for name, type_id, _, _ in %r}
convert, result = probe.enum_converters({name: (type_id, "i") for name, type_id in IDS.items()})
""" % ENUMS


def test_the_sixteen_have_their_members_marker_built_ins_and_converters(build):
    out = build.run(prelude=PRELUDE, code="""
        probe.print_enumerations(e, {name: (type_id, "i") for name, type_id in IDS.items()}, %r)
    """ % BUILTINS).stdout.splitlines()
    assert out[0] == str([name for name, *_ in ENUMS])
    converters = {"both": "True True", "argument": "True False", "result": "False True"}
    assert out[1:] == [f"{name} True {name} {name} Ellipsis [] {BUILTINS} {converters[which]} {members}"
                       for name, _, which, members in ENUMS]


# (enumeration, value, what the argument converter gives)
ARGUMENTS = [
    ("SaveFormat", "e.SaveFormat.HTML5", "1 23"),
    ("SaveFormat", "e.SaveFormat.PDF", "1 1"),
    ("ImagePixelFormat", "e.ImagePixelFormat.FORMAT_24BPP_RGB", "1 24"),
    ("PdfAccessPermissions", "e.PdfAccessPermissions.PRINT_DOCUMENT | e.PdfAccessPermissions.COPY_TEXT_AND_GRAPHICS",
     "1 20"),
    ("PdfAccessPermissions", "e.PdfAccessPermissions(64)", "1 64"),
    # the widest values that fit 32 bits pass; wider ones are refused, not cut to their low bits
    ("TiffCompressionTypes", "e.TiffCompressionTypes(2**31 - 1)", "1 2147483647"),
    ("TiffCompressionTypes", "int.__new__(e.TiffCompressionTypes, -2**31)", "1 -2147483648"),
    ("TiffCompressionTypes", "e.TiffCompressionTypes(2**31)", "OverflowError: value too big to convert to 'Int32'"),
    ("SaveFormat", "e.SaveFormat(2**32 + 1)", "OverflowError: value too big to convert to 'Int32'"),
    ("NotesPositions", "int.__new__(e.NotesPositions, -2**31 - 1)",
     "OverflowError: value too small to convert to 'Int32'"),
    ("CommentsPositions", "e.CommentsPositions(2**70)", "OverflowError: int too big to convert"),
    # only members of the enumeration itself
    ("PdfCompliance", "3", "TypeError: can't build PdfCompliance value from 'int'"),
    ("PdfCompliance", "e.PdfTextCompression.FLATE", "TypeError: can't build PdfCompliance value from 'PdfTextCompression'"),
    ("SaveFormat", "True", "TypeError: can't build SaveFormat value from 'bool'"),
    ("SaveFormat", "None", "TypeError: can't build SaveFormat value from 'NoneType'"),
    ("SvgEvent", "z.LoadFormat.PPTX", "TypeError: can't build SvgEvent value from 'LoadFormat'"),
    ("NotesPositions", "enum.IntFlag('NotesPositions', [('BOTTOM_FULL', 1)]).BOTTOM_FULL",
     "TypeError: can't build NotesPositions value from 'NotesPositions'"),
]


def test_arguments_pass_only_their_own_members_in_the_managed_width(build):
    out, expected = enum_checks.arguments(build, PRELUDE, ARGUMENTS)
    assert out == expected


def test_results_come_back_as_members_and_values_without_one_as_the_type_makes_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for name, value in (("LinkEmbedDecision", 2), ("SvgCoordinateUnit", 8), ("ImagePixelFormat", 32),
                            ("PdfAccessPermissions", 2048), ("TiffCompressionTypes", 0)):
            print(result(name, value))
        for name, value in (("PdfAccessPermissions", 64), ("ImagePixelFormat", 0), ("PdfAccessPermissions", 20),
                            ("SvgCoordinateUnit", -1)):
            print(result(name, value) == repr(getattr(e, name)(value)), type(probe.enum_to_py(z, IDS[name], name, "i", value)).__name__)
    """).stdout.splitlines()
    assert out == [
        "<LinkEmbedDecision.IGNORE: 2>", "<SvgCoordinateUnit.PERCENT: 8>", "<ImagePixelFormat.FORMAT_32BPP_ARGB: 32>",
        "<PdfAccessPermissions.HIGH_QUALITY_PRINT: 2048>", "<TiffCompressionTypes.DEFAULT: 0>",
        "True PdfAccessPermissions", "True ImagePixelFormat", "True PdfAccessPermissions", "True SvgCoordinateUnit",
    ]


def test_built_ins_reach_the_managed_enumeration(build):
    out = build.run(prelude=PRELUDE, code="""
        S = e.SaveFormat
        text = probe.managed("Text", ctypes.py_object, ctypes.c_void_p, cls="Zelkor.WrpGen.Testing.HandleProbe")
        print(type(S._type_of()).__name__, type(S.PDF.get_type()).__name__, text(S.HTML5._as_uni_enum().handle),
              S.PDF.get_type() == S._type_of(), S.PDF._type_of() == S._type_of())
        print(S._cast_to(None), S._cast_as(None), S._is_assignable(None), S._is_assignable(5), S.PDF._cast_from(object()))
        print(attempt(lambda: S._reinterpret_obj(5)))
        print(attempt(lambda: S.get_type()))
        print(attempt(S(2**31).get_type))
        # A managed failure while the assignability is asked is an error, not an answer.
        hollow = probe.managed("Hollow", ctypes.c_void_p, cls="Zelkor.WrpGen.Testing.ExportProbe")()
        wrap = probe.module_function(z, "fn_conv_clr_clsobj_to_py_clsobj", ctypes.py_object, ctypes.c_void_p, ctypes.py_object)
        print(attempt(lambda: S._is_assignable(wrap(hollow, e.NotesCommentsLayoutingOptions))))
    """).stdout.splitlines()
    empty = "<CastResult status=0 value=None>"
    assert out[:5] == [
        "Type Type SaveFormat.HTML5=23 True True",
        f"{empty} {empty} False False {empty}",
        "TypeError: _reinterpret_obj() expects a .Net Object argument, got a int object",
        "TypeError: unbound method get_type() needs a 'self' argument",
        "OverflowError: value too big to convert to 'Int32'",
    ]
    assert out[5].startswith("RuntimeError: Proxy error(System.ArgumentNullException): The object handle holds no object.")


def test_a_failed_binding_reaches_the_built_ins_only(build):
    code = """
        S = e.SaveFormat
        for call in (S._type_of, lambda: S._cast_to(None), S.PDF.get_type, S.PDF._as_uni_enum, lambda: S._is_assignable(5),
                     lambda: S._cast_as(5), lambda: S._reinterpret_obj(5)):
            print(attempt(call))
        print(S.PDF._cast_from(None), repr(S(23)), convert("SaveFormat", S.HTML5))
        print(type(e.PdfCompliance._type_of()).__name__)
    """
    refuse = "WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Export.WrpCs_SaveForm_4A631DF7.btp_AsUniEnum"
    out = build.run(code, prelude=PRELUDE, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=refuse)).stdout.splitlines()
    failure = binding_failure("WrpNs_Export.WrpCs_SaveForm_4A631DF7", "btp_AsUniEnum")
    assert out == [f"TypeError: {failure}"] * 7 + ["<CastResult status=0 value=None> <SaveFormat.HTML5: 23> 1 23", "Type"]
