"""The shape and slide utilities: two static classes that are never made, their bindings, the
conversion between graphics paths and geometry paths (a null path comes back as None), and the
slide operations with their overloads chosen by argument and keyword."""
import pytest

import module_checks
import binding_checks
import probe
from probe import BUILT_INS

SURFACES = [
    ("ShapeUtil", "WrpCs_ShapeUti_7369FECA", ["graphics_path_to_geometry_path", "geometry_path_to_graphics_path"] + BUILT_INS,
     ["call_000_GraphicsPathToGeometryPath", "call_000_GeometryPathToGraphicsPath", "btp_TypeOf"]),
    ("SlideUtil", "WrpCs_SlideUti_5BB33A85",
     ["find_shape", "align_shapes", "find_and_replace_text", "get_all_text_boxes", "get_all_text_frames"] + BUILT_INS,
     ["call_000_FindShape", "call_001_FindShape", "call_000_AlignShapes", "call_001_AlignShapes", "call_002_AlignShapes",
      "call_003_AlignShapes", "call_004_AlignShapes", "call_000_FindAndReplaceText", "call_000_GetAllTextBoxes",
      "call_000_GetAllTextFrames", "btp_TypeOf"]),
]

PRELUDE = """
import zelkor.zeduva as z, zelkor.pictura as P
from probe import attempt, entries_of
u = z.util
A = z.ShapesAlignmentType
def deck():
    p = z.Presentation()
    slide = p.zeduva[0]
    slide.shapes.clear()
    a = slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 20, 100, 50)
    b = slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 300, 60, 50, 30)
    g = slide.shapes.add_group_shape()
    c = g.shapes.add_auto_shape(z.ShapeType.ELLIPSE, 40, 100, 20, 20)
    d = g.shapes.add_auto_shape(z.ShapeType.ELLIPSE, 80, 200, 40, 40)
    for shape, name in ((a, "a"), (b, "b"), (g, "g"), (c, "c"), (d, "d")):
        shape.name = shape.alternative_text = name
    return p, slide, g
def at(shapes):
    return [(s.name, s.x, s.y) for s in shapes]
def entry(call):
    result, entries = entries_of(call)
    return result, [e.split("(")[0] for e in entries]
"""


def test_each_type_has_its_surface_and_no_instances(build):
    assert probe.type_surfaces(build, [s[0] for s in SURFACES], "zelkor.zeduva.util") == [
        f"object [] True TypeError: type has no available constructor {[m for m in members if not m.startswith('_')]}"
        for _, _, members, _ in SURFACES]
    out = build.run(prelude=PRELUDE, code="""
        for name in %r:
            T = getattr(u, name)
            print(T.__module__, [n for n in vars(T) if not n.startswith("__")])
    """ % [s[0] for s in SURFACES]).stdout.splitlines()
    assert out == [f"zelkor.zeduva.util {members + ['_zelkor_clr_host', '_zelkor_clr_castable_obj']}"
                   for _, _, members, _ in SURFACES]


test_each_binding_stops_at_its_first_missing_entry = binding_checks.stop_test(
    "zelkor.zeduva.util", "WrpNs_Util",
    [(name, wrapper, entries) for name, wrapper, _, entries in SURFACES])


def test_paths_convert_both_ways_and_a_null_path_is_none(build):
    out = build.run(prelude=PRELUDE, code="""
        S = u.ShapeUtil
        g = z.GeometryPath()
        g.move_to(0, 0); g.line_to(10, 0); g.quadratic_bezier_to(10, 5, 10, 10); g.close_figure()
        path = S.geometry_path_to_graphics_path(g)
        print(type(path).__name__, S.geometry_path_to_graphics_path(geometry_path=None))
        back = S.graphics_path_to_geometry_path(path)
        print(type(back).__name__, back)
        print(S.graphics_path_to_geometry_path(S.geometry_path_to_graphics_path(z.GeometryPath())))
        print(attempt(lambda: S.graphics_path_to_geometry_path(5)))
        print(attempt(lambda: S.graphics_path_to_geometry_path(None)).split("(Parameter")[0])
        print(attempt(lambda: S.geometry_path_to_graphics_path(5)))
    """).stdout.splitlines()
    assert out == [
        "GraphicsPath None",
        "GeometryPath MOVE_TO(0,0) LINE_TO(10,0) LINE_TO(10,10) LINE_TO(0,0)",
        "",
        "TypeError: can't build GraphicsPath value from 'int'",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. ",
        "TypeError: can't build IGeometryPath value from 'int'",
    ]


def test_find_shape_on_a_presentation_or_a_slide(build):
    out = build.run(prelude=PRELUDE, code="""
        p, slide, g = deck()
        F = u.SlideUtil.find_shape
        print(entry(lambda: F(p, "d"))[1], entry(lambda: F(slide, "b"))[1], entry(lambda: F(slide=slide, alt_text="g"))[1])
        print(F(p, "d").name, F(slide, "b").name, type(F(slide, "g")).__name__, F(p, "none"))
        print(entry(lambda: F(None, "a"))[1], attempt(lambda: F(5, "a")))
    """).stdout.splitlines()
    assert out[0] == "['call_000_FindShape'] ['call_001_FindShape'] ['call_001_FindShape']"
    assert out[1] == "d b GroupShape None"
    assert out[2] == ("['call_000_FindShape'] TypeError: [\"can't build IPresentation value from 'int'\", "
                      "\"can't build IBaseSlide value from 'int'\"]")


# (call, the overload it takes)
ALIGN_CALLS = [
    ("A.ALIGN_LEFT, False, shapes", 0),
    ("A.ALIGN_LEFT, False, slide", 1),
    ("A.ALIGN_LEFT, False, slide, [0, 1]", 2),
    ("A.ALIGN_LEFT, False, g", 3),
    ("A.ALIGN_LEFT, False, g, (0, 1)", 4),
    ("A.ALIGN_LEFT, False, None", 0),
    ("alignment_type=A.ALIGN_LEFT, align_to_slide=False, group_shape=None", 3),
    ("alignment_type=A.ALIGN_LEFT, align_to_slide=False, slide=None, shape_indexes=None", 2),
]


def test_align_shapes_takes_the_overload_its_arguments_fit(build):
    out = build.run(prelude=PRELUDE, code="""
        p, slide, g = deck()
        shapes = slide.shapes
        for call in %r:
            print([e for e in entry(lambda: eval("u.SlideUtil.align_shapes(" + call + ")"))[1] if "Align" in e])
    """ % [c for c, _ in ALIGN_CALLS]).stdout.splitlines()
    assert out == [str([f"call_00{n}_AlignShapes"]) for _, n in ALIGN_CALLS]


def test_align_shapes_refuses_ints_for_members_and_bools(build):
    out = build.run(prelude=PRELUDE, code="""
        p, slide, g = deck()
        print(attempt(lambda: u.SlideUtil.align_shapes(0, False, slide)))
        print(attempt(lambda: u.SlideUtil.align_shapes(A.ALIGN_LEFT, 1, slide)))
        print(attempt(lambda: u.SlideUtil.align_shapes(A.ALIGN_LEFT, False, slide, "ab")))
    """).stdout.splitlines()
    assert out[0] == "TypeError: " + str(["can't build ShapesAlignmentType value from 'int'"] * 5)
    assert out[1] == "TypeError: " + str(["can't build bool from 'int'"] * 5)
    # a str is a sequence with a length, lent to the third overload, whose items are refused as it reads them
    assert out[2] == "TypeError: can't build 'Int32' from 'str'"


def test_shapes_are_aligned_to_their_box_or_to_the_slide(build):
    out = build.run(prelude=PRELUDE, code="""
        S = u.SlideUtil
        p, slide, g = deck()
        S.align_shapes(A.ALIGN_LEFT, False, slide, [0, 1])
        print(at(slide.shapes)[:2])
        S.align_shapes(A.ALIGN_BOTTOM, True, slide.shapes)
        print(at(slide.shapes)[:2])
        S.align_shapes(A.ALIGN_CENTER, False, g)
        print(at(g.shapes))
        S.align_shapes(A.DISTRIBUTE_VERTICALLY, True, g, [1, 0])
        print(at(g.shapes))
        print(attempt(lambda: S.align_shapes(A.ALIGN_TOP, False, slide, [5])).split(" (Parameter")[0])
    """).stdout.splitlines()
    assert out[0] == "[('a', 10.0, 20.0), ('b', 10.0, 60.0)]"
    assert out[1].startswith("[('a', 10.0, 490.0), ('b', 10.0, 510.0)")
    # the group took its shapes along to the bottom of the slide
    assert out[2] == "[('c', 70.0, 400.0), ('d', 60.0, 500.0)]"
    assert out[3] == "[('c', 70.0, 0.0), ('d', 60.0, 500.0)]"
    assert out[4] == "RuntimeError: Proxy error(System.ArgumentOutOfRangeException): There is no shape 5."


def test_text_is_replaced_and_text_frames_are_listed(build):
    out = build.run(prelude=PRELUDE, code="""
        S = u.SlideUtil
        p, slide, g = deck()
        slide.shapes[0].text_frame.text = "one two one"
        g.shapes[1].text_frame.text = "one"
        p.masters[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 1, 1).text_frame.text = "master one"
        boxes = S.get_all_text_boxes(slide)
        print(type(boxes).__name__, len(boxes), [f.text for f in boxes], [f.text for f in boxes[1:3]])
        print(len(S.get_all_text_frames(p, False)), len(S.get_all_text_frames(p, True)))
        f = z.PortionFormat()
        f.font_height = 30
        S.find_and_replace_text(p, False, "one", "1", f)
        print([t.text for t in S.get_all_text_frames(p, True) if t.text])
        print([t.paragraphs[0].portions[0].portion_format.font_height for t in boxes if t.text])
        S.find_and_replace_text(p, True, "one", "1", None)
        print([t.text for t in S.get_all_text_frames(p, True) if t.text])
        print(type(S.get_all_text_frames(p, True)[0]).__name__, attempt(lambda: S.find_and_replace_text(p, True, "a", "b")))
    """).stdout.splitlines()
    assert out[0] == "_ArrayWrapper_835FDF64 4 ['one two one', '', '', 'one'] ['', '']"
    assert out[1][:2] == "4 "
    assert out[2] == "['1 two 1', '1', 'master one']"
    assert out[3] == "[30.0, 30.0]"
    assert out[4] == "['1 two 1', '1', 'master 1']"
    assert out[5].startswith("TextFrame TypeError: ")


# A deck with "Acme" in every kind of text frame its slides hold, each frame named by its text: a
# box (one bold run), a grouped box, a table's cells, a diagram's nodes (a child's too), a chart's
# title, axis title, data label, trend line label and user shape, a notes page's shape and notes
# text, a master's and a layout's box; a slide with no notes and a chart with no text of its own.
EVERYWHERE = PRELUDE + """
from decks import reloaded
C = z.charts
def everywhere():
    p = z.Presentation()
    s = p.zeduva[0]
    s.shapes.clear()
    box = s.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10)
    box.text_frame.text = "box Acme"
    box.text_frame.paragraphs[0].portions[0].portion_format.font_bold = z.NullableBool.TRUE
    s.shapes.add_group_shape().shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 1, 1).text_frame.text = "grouped Acme"
    table = s.shapes.add_table(0, 0, [10, 10], [10])
    table.rows[0][0].text_frame.text = "cell Acme"
    table.rows[0][1].text_frame.text = "cell 2 Acme"
    node = s.shapes.add_smart_art(0, 0, 10, 10, z.smartart.SmartArtLayoutType.BASIC_BLOCK_LIST).nodes.add_node()
    node.text_frame.text = "node Acme"
    node.child_nodes.add_node().text_frame.text = "child Acme"
    chart = s.shapes.add_chart(C.ChartType.CLUSTERED_COLUMN, 0, 0, 10, 10)
    chart.has_title = True
    chart.chart_title.add_text_frame_for_overriding("title Acme")
    chart.axes.vertical_axis.has_title = True
    chart.axes.vertical_axis.title.add_text_frame_for_overriding("axis Acme")
    series = chart.chart_data.series[0]
    series.data_points[1].label.add_text_frame_for_overriding("label Acme")
    series.trend_lines.add(C.TrendlineType.LINEAR).add_text_frame_for_overriding("trend Acme")
    chart.user_shapes.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 1, 1).text_frame.text = "user Acme"
    notes = s.notes_slide_manager.add_notes_slide()
    notes.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 1, 1).text_frame.text = "notes shape Acme"
    notes.notes_text_frame.text = "notes Acme"
    p.zeduva.add_empty_slide(p.layout_zeduva[0]).shapes.add_chart(C.ChartType.PIE, 0, 0, 10, 10)
    p.masters[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 1, 1).text_frame.text = "master Acme"
    p.layout_zeduva[1].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 1, 1).text_frame.text = "layout Acme"
    return p
def texts(p, masters):
    return [t.text for t in u.SlideUtil.get_all_text_frames(p, masters) if t.text]
"""
SLIDE_TEXTS = ["box", "grouped", "cell", "cell 2", "node", "child", "title", "axis", "label", "trend", "user",
               "notes shape", "notes"]


def test_every_text_frame_of_the_slides_is_listed_and_its_text_replaced(build):
    out = build.run(prelude=EVERYWHERE, code="""
        p = everywhere()
        slides = texts(p, False)
        print(slides)
        print(texts(p, True)[len(slides):])
        u.SlideUtil.find_and_replace_text(p, False, "Acme", "Zenith", None)
        print(texts(p, True))
        f = z.PortionFormat()
        f.font_height = 30
        u.SlideUtil.find_and_replace_text(p, True, "Acme", "Zenith", f)
        for p in (p, reloaded(p)):
            frames = [t for t in u.SlideUtil.get_all_text_frames(p, True) if t.text]
            first = frames[0].paragraphs[0].portions[0].portion_format
            print(texts(p, True) == [t + " Zenith" for t in %r + ["master", "layout"]], first.font_bold.name,
                  [t.paragraphs[0].portions[0].portion_format.font_height for t in frames][-3:])
    """ % SLIDE_TEXTS).stdout.splitlines()
    assert out[0] == str([t + " Acme" for t in SLIDE_TEXTS])
    assert out[1] == "['master Acme', 'layout Acme']"
    assert out[2] == str([t + " Zenith" for t in SLIDE_TEXTS] + ["master Acme", "layout Acme"])
    # the bold run stays bold; the runs changed with a format given (the master's and layout's) take it
    assert out[3:] == ["True TRUE [nan, 30.0, 30.0]"] * 2


MODULE_PRELUDE = module_checks.prelude("zelkor.zeduva.util")
TABLE = [("ShapeUtil", "class", "53FAF98F", ""), ("SlideUtil", "class", "3B75A6D6", "")]


def test_the_module_holds_the_two_facades_readied_and_marked_in_order(build):
    out = build.run(prelude=MODULE_PRELUDE, code="""
        import sys
        u = load().util
        print(u.__name__, u.__doc__, sorted(n for n in vars(u) if not n.startswith("__")), "zelkor.zeduva.util" in sys.modules)
        print_markers(u, %r, type_of_symbol)
        print(readied())
    """ % TABLE).stdout.splitlines()
    assert out[0] == "zelkor.zeduva.util None ['ShapeUtil', 'SlideUtil'] False"
    assert out[1:-1] == module_checks.markers("zelkor.zeduva.util", TABLE, {})
    assert out[-1] == "['ShapeUtil', 'SlideUtil']"


UTIL_FAILURES = [
    ("create", "zelkor.zeduva.util", "Module initialization internal error (-1003) <zelkor.zeduva.util>"),
    ("ready", "zelkor.zeduva.util.SlideUtil", "Type initialization internal error (-1015) <zelkor.zeduva.util.SlideUtil>"),
    ("host", "zelkor.zeduva.util.ShapeUtil", "Type initialization internal error (-1016) <zelkor.zeduva.util.ShapeUtil>"),
    ("castable", "zelkor.zeduva.util.SlideUtil", "Type initialization internal error (-1021) <zelkor.zeduva.util.SlideUtil>"),
    ("add", "zelkor.zeduva.util.ShapeUtil",
     "Type initialization internal error (-1014) <zelkor.zeduva.util,zelkor.zeduva.util.ShapeUtil>"),
]


@pytest.mark.fresh_process
def test_a_failing_step_fails_the_import_with_the_modules_names(build):
    out, expected = module_checks.failing_steps(build, MODULE_PRELUDE, UTIL_FAILURES, """
        print(load().util.SlideUtil.__name__)
    """, linked=True)
    assert out == expected + ["SlideUtil"]
