"""The low-code facades: four static classes that are never made, their built-ins, the binding of
each, the overloads of the conversions told apart by their arguments, and what each operation does
to a presentation or writes next to it."""
import pytest

import module_checks
import binding_checks
import probe
from interpreter_messages import method_wrong_self, missing_argument
from probe import BUILT_INS

# (type, binding class, members in table order, entries in binding order)
SURFACES = [
    ("Collect", "WrpCs_Collect_8B77FBA1", ["shapes"] + BUILT_INS, ["call_000_Shapes", "btp_TypeOf"]),
    ("Compress", "WrpCs_Compress_A3FBF4A5",
     ["remove_unused_master_zeduva", "remove_unused_layout_zeduva", "compress_embedded_fonts"] + BUILT_INS,
     ["call_000_RemoveUnusedMasterZeduva", "call_000_RemoveUnusedLayoutZeduva", "call_000_CompressEmbeddedFonts",
      "btp_TypeOf"]),
    ("Convert", "WrpCs_Convert_12D9CC60", ["to_pdf", "to_svg", "auto_by_extension"] + BUILT_INS,
     ["call_000_ToPdf", "call_001_ToPdf", "call_002_ToPdf", "call_003_ToPdf", "call_000_ToSvg", "call_001_ToSvg",
      "call_000_AutoByExtension", "btp_TypeOf"]),
    ("ForEach", "WrpCs_ForEach_498D44EA", BUILT_INS, ["btp_TypeOf"]),
]

PRELUDE = """
import os, pathlib, tempfile
import zelkor.zeduva as z
from probe import attempt, chain, entries_of
lc = z.lowcode
folder = tempfile.mkdtemp()
# A presentation not opened from a file writes its SVG files into the current folder.
os.chdir(folder)
def deck():
    p = z.Presentation()
    shapes = p.zeduva[0].shapes
    shapes.clear()
    shapes.add_auto_shape(z.ShapeType.RECTANGLE, 1, 2, 3, 4).name = "first"
    group = shapes.add_group_shape()
    group.name = "group"
    group.shapes.add_auto_shape(z.ShapeType.ELLIPSE, 5, 6, 7, 8).name = "inner"
    p.zeduva.add_empty_slide(p.layout_zeduva[1]).shapes.add_auto_shape(z.ShapeType.LINE, 0, 0, 1, 1).name = "last"
    return p
def saved(p, name="deck.pptx"):
    path = os.path.join(folder, name)
    p.save(path, z.export.SaveFormat.PPTX)
    return path
def text(name):
    with open(os.path.join(folder, name), encoding="utf-8") as f:
        return f.read()
"""


def test_each_type_has_its_surface_and_markers_and_no_instances(build):
    out = build.run(prelude=PRELUDE, code="""
        for name in %r:
            T = getattr(lc, name)
            print(T.__module__, T.__qualname__, T.__mro__[1:], z.lowcode.__name__,
                  [n for n in vars(T) if not n.startswith("__")][-2:], vars(T)["_zelkor_clr_host"],
                  vars(T)["_zelkor_clr_castable_obj"], "_additional_interfaces" in vars(T), attempt(T))
    """ % [s[0] for s in SURFACES]).stdout.splitlines()
    assert out == [f"zelkor.zeduva.lowcode {name} (<class 'object'>,) zelkor.zeduva.lowcode "
                   "['_zelkor_clr_host', '_zelkor_clr_castable_obj'] None None False "
                   "TypeError: type has no available constructor" for name, _, _, _ in SURFACES]
    assert probe.type_surfaces(build, [s[0] for s in SURFACES], "zelkor.zeduva.lowcode") == [
        f"object [] True TypeError: type has no available constructor {[m for m in members if not m.startswith('_')]}"
        for _, _, members, _ in SURFACES]
    tables = build.run(prelude=PRELUDE, code="""
        for name in %r:
            print([n for n in vars(getattr(lc, name)) if not n.startswith("__") and not n.startswith("_zelkor")])
    """ % [s[0] for s in SURFACES]).stdout.splitlines()
    assert tables == [str(members) for _, _, members, _ in SURFACES]


test_each_binding_stops_at_its_first_missing_entry = binding_checks.stop_test(
    "zelkor.zeduva.lowcode", "WrpNs_LowCode",
    [(name, wrapper, entries) for name, wrapper, _, entries in SURFACES])


def test_a_failed_binding_stops_the_operations_but_not_the_constant_built_ins(build):
    refuse = "WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_LowCode.WrpCs_Convert_12D9CC60.call_000_AutoByExtension"
    out = build.run(prelude=PRELUDE, code="""
        C = lc.Convert
        for f in (lambda: C.to_pdf("a", "b"), lambda: C.to_pdf(1), C, C._type_of):
            try:
                f()
            except TypeError as error:
                print(chain(error))
        print(C._cast_to(None), C._cast_as(1), C._is_assignable(z.Presentation()))
        print(attempt(lambda: C._reinterpret_obj(1)), lc.Collect.shapes(z.Presentation()) is not None)
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=refuse)).stdout.splitlines()
    failure = str([("TypeError", probe.binding_failure("WrpNs_LowCode.WrpCs_Convert_12D9CC60",
                                                       "call_000_AutoByExtension"))])
    assert out == [failure] * 4 + [
        "<CastResult status=0 value=None> <CastResult status=0 value=None> False",
        "TypeError: cannot convert from  'int' to 'zelkor.zeduva.lowcode.Convert' True"]


def test_built_ins_of_a_facade(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        for T in (lc.Collect, lc.ForEach):
            print(type(T._type_of()).__name__, T._cast_to(p), T._cast_as(p), T._is_assignable(p),
                  attempt(lambda: T._reinterpret_obj(p)), attempt(lambda: T._cast_from(5)))
    """).stdout.splitlines()
    assert out == [
        f"Type <CastResult status=0 value=None> <CastResult status=0 value=None> False "
        f"TypeError: cannot convert from  'zelkor.zeduva.Presentation' to 'zelkor.zeduva.lowcode.{name}' "
        f"TypeError: {method_wrong_self('_cast_from', 'zelkor.zeduva.lowcode.' + name, 'int')}"
        for name in ("Collect", "ForEach")]


def test_the_conversion_overloads_are_told_apart_by_their_arguments(build):
    out = build.run(prelude=PRELUDE, code="""
        C = lc.Convert
        p = deck()
        path = saved(p)
        pdf = z.export.PdfOptions()
        out = lambda name: os.path.join(folder, name)
        calls = [
            lambda: C.to_pdf(path, out("1.pdf")),
            lambda: C.to_pdf(path, out("2.pdf"), pdf),
            lambda: C.to_pdf(p, out("3.pdf")),
            lambda: C.to_pdf(p, out("4.pdf"), pdf),
            lambda: C.to_pdf(pres_path=path, out_path=out("5.pdf"), options=None),
            lambda: C.to_pdf(pres=p, out_path=out("6.pdf"), options=None),
            lambda: C.to_svg(path),
            lambda: C.to_svg(p, None),
            lambda: C.auto_by_extension(path, out("7.xps")),
        ]
        for call in calls:
            result, entries = entries_of(call)
            print((result, [e.split("(")[0] for e in entries]))
        for name in ("1.pdf", "2.pdf", "3.pdf", "4.pdf", "5.pdf", "6.pdf", "7.xps", "deck_1.svg", "deck_2.svg",
                     "slide_1.svg", "slide_2.svg"):
            print(name, text(name).splitlines()[0][:30])
    """).stdout.splitlines()
    assert out[:9] == [str((None, [entry])) for entry in (
        "call_000_ToPdf", "call_001_ToPdf", "call_002_ToPdf", "call_003_ToPdf", "call_001_ToPdf", "call_003_ToPdf",
        "call_000_ToSvg", "call_001_ToSvg", "call_000_AutoByExtension")]
    assert [line.split(" ", 1)[1][:10] for line in out[9:16]] == ["ZKPRES PDF"] * 6 + ["ZKPRES XPS"]
    # one SVG file per slide, named after the presentation's file, or in the current folder
    assert [line.split(" ", 1)[0] for line in out[16:]] == ["deck_1.svg", "deck_2.svg", "slide_1.svg", "slide_2.svg"]
    assert all("<svg" in line or "<?xml" in line for line in out[16:])


def test_svg_files_leave_out_hidden_slides_and_keep_the_slides_numbers(build):
    out = build.run(prelude=PRELUDE, code="""
        p = deck()
        p.zeduva.add_empty_slide(p.layout_zeduva[1])
        p.zeduva[1].hidden = True
        lc.Convert.to_svg(saved(p))
        lc.Convert.to_svg(p, None)
        print(sorted(os.listdir(folder)))
    """).stdout.splitlines()
    assert out == [str(["deck.pptx", "deck_1.svg", "deck_3.svg", "slide_1.svg", "slide_3.svg"])]


def test_refused_arguments_list_every_overload(build):
    out = build.run(prelude=PRELUDE, code="""
        C = lc.Convert
        p = z.Presentation()
        print(attempt(lambda: C.to_pdf(pathlib.PurePosixPath("a"), "b")))
        print(attempt(lambda: C.to_svg(p)))
        print(attempt(lambda: C.to_pdf(p, "b", 5)))
        print(attempt(lambda: C.auto_by_extension("a", 5)))
        print(attempt(lambda: lc.Compress.compress_embedded_fonts("a")))
        print(attempt(lambda: lc.Collect.shapes()))
    """).stdout.splitlines()
    assert out == [
        "TypeError: [\"can't build String from 'PurePosixPath'\", \"can't build String from 'PurePosixPath'\", "
        "\"can't build Presentation value from 'PurePosixPath'\", \"can't build Presentation value from 'PurePosixPath'\"]",
        "TypeError: [\"can't build String from 'zelkor.zeduva.Presentation'\", \"" + missing_argument("to_svg", "options", 2) + "\"]",
        "TypeError: ['to_pdf() takes at most 2 arguments (3 given)', \"can't build String from "
        "'zelkor.zeduva.Presentation'\", 'to_pdf() takes at most 2 arguments (3 given)', "
        "\"can't build IPdfOptions value from 'int'\"]",
        "TypeError: can't build String from 'int'",
        "TypeError: can't build Presentation value from 'str'",
        "TypeError: " + missing_argument("shapes", "pres", 1),
    ]


def test_none_reaches_the_operations_as_a_null_presentation(build):
    out = build.run(prelude=PRELUDE, code="""
        # None is a null path to the path forms, which come first
        for call in (lambda: lc.Collect.shapes(None), lambda: lc.Compress.remove_unused_layout_zeduva(None),
                     lambda: lc.Convert.to_pdf(None, "x.pdf"), lambda: lc.Convert.auto_by_extension(None, "x.pdf")):
            print(attempt(call))
        print(attempt(lambda: lc.Convert.auto_by_extension(saved(z.Presentation()), os.path.join(folder, "x.zip"))))
    """).stdout.splitlines()
    assert [line.split(":")[0] for line in out] == ["RuntimeError"] * 5
    assert [line.split("(Parameter")[-1] for line in out] == [" 'pres')"] * 2 + [" 'presPath')"] * 2 + [" 'outPath')"]


def test_collect_gives_every_shape_of_the_slides_with_the_shapes_of_groups(build):
    out = build.run(prelude=PRELUDE, code="""
        shapes = lc.Collect.shapes(deck())
        print(type(shapes).__name__, [(type(s).__name__, s.name) for s in shapes], list(lc.Collect.shapes(deck())) != [])
    """).stdout.splitlines()
    # the second slide's layout is "Title and Content", whose placeholders are on it before its line
    assert out == ["_IterableWrapper_AD806D64 [('Shape', 'first'), ('Shape', 'group'), ('Shape', 'inner'), "
                   "('Shape', 'Title 1'), ('Shape', 'Content Placeholder 2'), ('Shape', 'last')] True"]


def test_compress_removes_what_no_slide_uses(build):
    out = build.run(prelude=PRELUDE, code="""
        p = deck()
        used = {s.layout_slide.name for s in p.zeduva}
        p.masters.add_clone(p.masters[0])
        print(len(p.masters), len(p.layout_zeduva), sorted(used))
        lc.Compress.remove_unused_master_zeduva(p)
        print(len(p.masters), len(p.layout_zeduva))
        lc.Compress.remove_unused_layout_zeduva(p)
        print(len(p.masters), sorted(l.name for l in p.layout_zeduva))
        fonts = p.fonts_manager
        p.zeduva[0].shapes[0].text_frame.text = "used"
        p.zeduva[0].shapes[0].text_frame.paragraphs[0].portions[0].portion_format.latin_font = z.FontData("Used")
        fonts.add_embedded_font(z.FontData("Used"), z.export.EmbedFontCharacters.ALL)
        fonts.add_embedded_font(z.FontData("Spare"), z.export.EmbedFontCharacters.ALL)
        lc.Compress.compress_embedded_fonts(p)
        print([f.font_name for f in fonts.get_embedded_fonts()])
    """).stdout.splitlines()
    assert out == ["2 12 ['Title Slide', 'Title and Content']", "1 6", "1 ['Title Slide', 'Title and Content']",
                   "['Used']"]


MODULE_PRELUDE = module_checks.prelude("zelkor.zeduva.lowcode")
TABLE = [(name, "class", type_id, "") for name, type_id in
         (("Collect", "4B1D4BA9"), ("Compress", "E3127CAA"), ("Convert", "D24C7EDA"), ("ForEach", "0992EA96"))]


def test_the_module_holds_the_four_facades_readied_and_marked_in_order(build):
    out = build.run(prelude=MODULE_PRELUDE, code="""
        import sys
        z = load()
        lc = z.lowcode
        print(lc.__name__, lc.__doc__, sorted(n for n in vars(lc) if not n.startswith("__")), "zelkor.zeduva.lowcode" in sys.modules)
        print_markers(lc, %r, type_of_symbol)
        print(readied())
    """ % TABLE).stdout.splitlines()
    assert out[0] == "zelkor.zeduva.lowcode None ['Collect', 'Compress', 'Convert', 'ForEach'] False"
    assert out[1:-1] == module_checks.markers("zelkor.zeduva.lowcode", TABLE, {})
    assert out[-1] == str([name for name, _, _, _ in TABLE])


LOWCODE_FAILURES = [
    ("create", "zelkor.zeduva.lowcode", "Module initialization internal error (-1003) <zelkor.zeduva.lowcode>"),
    ("ready", "zelkor.zeduva.lowcode.Convert", "Type initialization internal error (-1015) <zelkor.zeduva.lowcode.Convert>"),
    ("host", "zelkor.zeduva.lowcode.Collect", "Type initialization internal error (-1016) <zelkor.zeduva.lowcode.Collect>"),
    ("castable", "zelkor.zeduva.lowcode.ForEach",
     "Type initialization internal error (-1021) <zelkor.zeduva.lowcode.ForEach>"),
    ("add", "zelkor.zeduva.lowcode.Compress",
     "Type initialization internal error (-1014) <zelkor.zeduva.lowcode,zelkor.zeduva.lowcode.Compress>"),
]


@pytest.mark.fresh_process
def test_a_failing_step_fails_the_import_with_the_modules_names(build):
    out, expected = module_checks.failing_steps(build, MODULE_PRELUDE, LOWCODE_FAILURES, """
        print(load().lowcode.ForEach.__name__)
    """, linked=True)
    assert out == expected + ["ForEach"]
