"""A shape's geometry through the real runtime: its adjustment handles read and set through a
collection that the managed side hands over, and custom geometry paths made from Python and built
from lines, Bezier curves and arcs, with the overloads that each call reaches."""

PRELUDE = """
import ctypes, probe
from probe import attempt, Out
import zelkor.zeduva as z
from zelkor.pictura import PointF
_adjustments = probe.managed("Adjustments", ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out),
                             cls="Zelkor.WrpGen.Testing.ShapeGeometryProbe")
_segments = probe.managed("Segments", ctypes.py_object, ctypes.POINTER(probe.VariantArg),
                          cls="Zelkor.WrpGen.Testing.ShapeGeometryProbe")
def adjustments(count):
    return probe.handed(_adjustments, z.IAdjustValueCollection, count)
def segments(path):
    items = [path]  # lent to the managed side: kept alive through the call
    arg = probe.converter(z, "wrpPygn_conv_py_to_clr_array_CCD332E7")(items)
    return _segments(ctypes.byref(arg))
def entries(call):
    return probe.calls(call, prefix="WrpCs_Geometry_CD2712C0.", form="member")
"""


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for T in (z.AdjustValue, z.AdjustValueCollection, z.GeometryPath):
            print(T.__name__, T.__bases__, sorted(i.__name__ for i in T._additional_interfaces),
                  sorted(i.__name__ for i in T._implicit_interfaces) == sorted(i.__name__ for i in T._additional_interfaces))
            print([n for n in vars(T) if not n.startswith("_")])
        print(attempt(z.AdjustValue), attempt(z.AdjustValueCollection))
    """).stdout.splitlines()
    assert out == [
        "AdjustValue (<class 'object'>,) ['IAdjustValue'] True",
        "['get_type', 'raw_value', 'angle_value', 'name']",
        "AdjustValueCollection (<class 'object'>,) ['IAdjustValueCollection', '_IColWrapper', '_IterableWrapper'] True",
        "['contains', 'count', 'copy', 'get_type', 'length', 'as_i_collection', 'as_i_enumerable']",
        "GeometryPath (<class 'object'>,) ['IGeometryPath'] True",
        "['line_to', 'cubic_bezier_to', 'quadratic_bezier_to', 'move_to', 'remove_at', 'close_figure', 'arc_to', "
        "'get_type', 'path_data', 'fill_mode', 'stroke']",
        "TypeError: type has no available constructor TypeError: type has no available constructor",
    ]


def test_adjustment_handles_are_read_and_set(build):
    out = build.run(prelude=PRELUDE, code="""
        a = adjustments(3)
        print(type(a).__name__, len(a), a.length, [type(x).__name__ for x in a], [x.name for x in a[::-1]])
        print(a[-1].name, a[0].raw_value, a[1].angle_value, a[3:3], adjustments(0)[:], a[0] in a)
        a[0].angle_value = 0.1
        print(a[0].raw_value, a[0].angle_value, a[0].angle_value == float(ctypes.c_float(0.1).value))
        a[0].raw_value = -2**63
        for call in (lambda: a[3], lambda: a[2**32], lambda: a["x"], lambda: adjustments(0)[0],
                     lambda: setattr(a[0], "raw_value", 2**63), lambda: setattr(a[0], "angle_value", "x"),
                     lambda: setattr(a[0], "name", "n")):
            print(attempt(call))
        def delete(): del a[0].raw_value
        def assign(): a[0] = a[1]
        print(attempt(delete), a[0].raw_value)
        print(attempt(assign))
        print(type(a.as_i_collection).__name__, type(a.as_i_enumerable).__name__)
    """).stdout.splitlines()
    assert out[:3] == [
        "AdjustValueCollection 3 3 ['AdjustValue', 'AdjustValue', 'AdjustValue'] ['adj3', 'adj2', 'adj1']",
        "adj3 60000 2.0 [] [] True",
        # the angle value is the raw value in degrees of 60000 raw units
        "6000 0.10000000149011612 True",
    ]
    assert out[3:8] == ["IndexError: list index out of range"] * 2 + [
        "TypeError: list indices must be integers or slices, not str", "IndexError: list index out of range",
        "OverflowError: int too big to convert"]
    assert out[8].startswith("TypeError") and "Single" in out[8]
    assert out[9] == "AttributeError: attribute 'name' of 'zelkor.zeduva.AdjustValue' objects is not writable"
    assert out[10].startswith("TypeError") and out[10].endswith(" -9223372036854775808")
    assert out[11] == "TypeError: 'zelkor.zeduva.AdjustValueCollection' object does not support item assignment"
    assert out[12] == "AdjustValueCollection AdjustValueCollection"


def test_a_path_keeps_the_segments_it_was_given_in_order(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.GeometryPath()
        print(segments(p), p.fill_mode.name, p.stroke, len(p.path_data))
        p.move_to(PointF(0, 0))
        p.line_to(1, 2)
        p.line_to(x=3.0, y=4.5)
        p.cubic_bezier_to(PointF(1, 1), PointF(2, 2), PointF(3, 3))
        p.quadratic_bezier_to(1, 2, 3, 4)
        p.arc_to(10, heigth=20, start_angle=0, sweep_angle=90)
        p.line_to(PointF(9, 9), 0)
        p.close_figure()
        print(segments(p))
        p.remove_at(0)
        print(len(p.path_data), type(p.path_data).__name__, segments(p).split()[0])
        p.fill_mode, p.stroke = z.PathFillModeType.DARKEN_LESS, False
        print(p.fill_mode.name, p.stroke, segments(z.GeometryPath()) == "")
    """).stdout.splitlines()
    assert out == [
        " NORMAL True 0",
        "LINE_TO(9,9) MOVE_TO(0,0) LINE_TO(1,2) LINE_TO(3,4.5) CUBIC_BEZIER_TO(1,1,2,2,3,3) "
        "QUAD_BEZIER_TO(1,2,3,4) ARC_TO(10,20,0,90) CLOSE()",
        "7 _ArrayWrapper_5568D16E MOVE_TO(0,0)",
        "DARKEN_LESS False True",
    ]


def test_overloads_and_refusals_of_a_path(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.GeometryPath()
        for call in (
            lambda: p.line_to(PointF(1, 2)),
            lambda: p.line_to(1, 2),
            lambda: p.line_to(x=1.0, y=2.0),
            lambda: p.line_to(PointF(1, 2), 0),
            lambda: p.line_to(1.5, 2, index=0),
            lambda: p.cubic_bezier_to(1, 2, 3, 4, 5, 6, 0),
            lambda: p.move_to(1, 2),
            lambda: p.remove_at(-1),
        ):
            print(*entries(call))
        for call in (
            lambda: p.line_to(),
            lambda: p.move_to(1, 2, 3),
            lambda: p.line_to(PointF(1, 2), -1),
            lambda: p.arc_to(1, height=2, start_angle=3, sweep_angle=4),
            lambda: p.remove_at(2**31),
            lambda: p.remove_at(1.5),
            lambda: p.arc_to("w", 1, 2, 3),
            lambda: setattr(p, "fill_mode", 1),
            lambda: setattr(p, "fill_mode", z.ShapeElementFillSource.DARKEN),
            lambda: setattr(p, "stroke", 1),
            lambda: z.GeometryPath(1),
            lambda: z.GeometryPath(x=1),
        ):
            result, names = entries(call)
            print(result if names else result.split(":")[0] + (f" {len(eval(result.split(': ', 1)[1]))}" if result.split(": ", 1)[1].startswith("[") else ""))
    """).stdout.splitlines()
    assert out[:8] == [
        "None ['call_000_LineTo(PointF)']",
        "None ['call_001_LineTo(Single, Single)']",
        "None ['call_001_LineTo(Single, Single)']",
        "None ['call_002_LineTo(PointF, UInt32)']",
        "None ['call_003_LineTo(Single, Single, UInt32)']",
        "None ['call_003_CubicBezierTo(Single, Single, Single, Single, Single, Single, UInt32)']",
        "None ['call_001_MoveTo(Single, Single)']",
        "RuntimeError: Proxy error(System.ArgumentOutOfRangeException): Index was out of range. Must be "
        "non-negative and less than the size of the collection. (Parameter 'index') ['call_000_RemoveAt(-1)']",
    ]
    assert out[8:] == ["TypeError 4", "TypeError 2", "TypeError 4", "TypeError", "OverflowError", "TypeError",
                       "TypeError", "TypeError", "TypeError", "TypeError", "TypeError", "TypeError"]


# preset type -> the adjust values a new shape of it has, as "name raw name raw ..."
PRESET_CASES = [
    ("RECTANGLE", ""),
    ("ELLIPSE", ""),
    ("ROUND_CORNER_RECTANGLE", "adj 16667"),
    ("TRAPEZOID", "adj 25000"),
    ("HEXAGON", "adj 25000 vf 115470"),
    ("FIVE_POINTED_STAR", "adj 19098 hf 105146 vf 110557"),
    ("RIGHT_ARROW", "adj1 50000 adj2 50000"),
    ("U_TURN_ARROW", "adj1 25000 adj2 25000 adj3 25000 adj4 43750 adj5 75000"),
    ("CALLOUT_WEDGE_ROUND_RECTANGLE", "adj1 -20833 adj2 62500 adj3 16667"),
    ("CALLOUT_2_WITH_BORDER", "adj1 18750 adj2 -8333 adj3 18750 adj4 -16667 adj5 112500 adj6 -46667"),
    ("LEFT_BRACE", "adj1 8333 adj2 50000"),
    ("BLOCK_ARC", "adj1 10800000 adj2 0 adj3 25000"),
    ("NOT_EQUAL_MATH", "adj1 23520 adj2 6600000 adj3 11760"),
    ("PROCESS_FLOW", ""),
]
CONNECTOR_CASES = [
    ("STRAIGHT_CONNECTOR1", ""),
    ("BENT_CONNECTOR3", "adj1 50000"),
    ("CURVED_CONNECTOR5", "adj1 50000 adj2 50000 adj3 50000"),
]


def test_shapes_have_the_adjust_values_of_their_preset(build):
    out = build.run(prelude="import zelkor.zeduva as z", code=f"""
        c = z.Presentation().zeduva[0].shapes
        values = lambda shape: " ".join(f"{{v.name}} {{v.raw_value}}" for v in shape.adjustments)
        for name in {[name for name, _ in PRESET_CASES]!r}:
            print(values(c.add_auto_shape(z.ShapeType[name], 0, 0, 10, 10)))
        for name in {[name for name, _ in CONNECTOR_CASES]!r}:
            print(values(c.add_connector(z.ShapeType[name], 0, 0, 10, 10)))
        arc, pie = (c.add_auto_shape(z.ShapeType[name], 0, 0, 10, 10).adjustments for name in ("BLOCK_ARC", "PIE"))
        print(type(arc).__name__, [v.angle_value for v in arc], [v.angle_value for v in pie])
    """).stdout.splitlines()
    assert out == [values for _, values in PRESET_CASES + CONNECTOR_CASES] + [
        # an angle value is the raw value in degrees
        "AdjustValueCollection [180.0, 0.0, 0.4166666567325592] [0.0, 270.0]"]


def test_adjust_values_change_with_the_type_and_are_a_clones_own(build):
    out = build.run(prelude="import zelkor.zeduva as z\nfrom probe import attempt", code="""
        c = z.Presentation().zeduva[0].shapes
        s = c.add_auto_shape(z.ShapeType.ROUND_CORNER_RECTANGLE, 0, 0, 10, 10)
        a = s.adjustments
        values = lambda shape: [(v.name, v.raw_value) for v in shape.adjustments]
        a[0].raw_value = 30000
        print(values(s), s.adjustments == a)
        s.shape_type = z.ShapeType.ROUND_CORNER_RECTANGLE
        print(values(s))
        s.shape_type = z.ShapeType.RIGHT_ARROW
        print(values(s), s.adjustments == a, len(a))
        s.adjustments[1].angle_value = 45
        print(values(s), s.adjustments[1].angle_value)
        k = c.add_clone(s)
        s.adjustments[1].raw_value = 1
        k.adjustments[0].raw_value = 2
        print(values(s), values(k))
        s.shape_type = z.ShapeType.RECTANGLE
        print(values(s), values(k), len(a))
        line = c.add_connector(z.ShapeType.BENT_CONNECTOR3, 0, 0, 10, 10)
        line.shape_type = z.ShapeType.BENT_CONNECTOR4
        print(values(line), attempt(lambda: setattr(line.adjustments[0], "angle_value", 1e30)))
    """).stdout.splitlines()
    assert out == [
        "[('adj', 30000)] True",
        # the same type keeps the values
        "[('adj', 30000)]",
        # another type gives its defaults, in the shape's one collection
        "[('adj1', 50000), ('adj2', 50000)] True 2",
        "[('adj1', 50000), ('adj2', 2700000)] 45.0",
        # the clone took the values and keeps copies of its own
        "[('adj1', 50000), ('adj2', 1)] [('adj1', 2), ('adj2', 2700000)]",
        "[] [('adj1', 2), ('adj2', 2700000)] 0",
        "[('adj1', 50000), ('adj2', 50000)] RuntimeError: Proxy error(System.OverflowException): "
        "Arithmetic operation resulted in an overflow.",
    ]
