"""Shape frames and placeholders over real managed objects: the types' tables, a frame made from
Python and read back, compared and cloned, its refusals before anything is called, placeholders
read back, and the frame's binding, which no other type consults."""
import pytest

import probe
from interpreter_messages import missing_argument

PRELUDE = """
import ctypes, probe
from probe import attempt, Out, recorded
import zelkor.zeduva as z
SHAPE, WITH_BASE, OWN_FRAME, PLACEHOLDER = range(4)
def made(which, as_type):
    return probe.made("ShapeBaseProbe", which, as_type)
T, F, N = z.NullableBool.TRUE, z.NullableBool.FALSE, z.NullableBool.NOT_DEFINED
HIDDEN = ("_additional_interfaces", "_implicit_interfaces", "_zelkor_clr_host", "_zelkor_clr_castable_obj")
"""

BUILTINS = ["get_type", "_type_of", "_cast_to", "_cast_from", "_reinterpret_obj", "_cast_as", "_is_assignable"]
VALUES = ["x", "y", "width", "height", "rotation", "center_x", "center_y", "flip_h", "flip_v", "rectangle"]
PLACE = ["orientation", "size", "type", "index"]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for T in (z.ShapeFrame, z.IShapeFrame, z.Placeholder, z.IPlaceholder):
            sets = [sorted(i.__name__ for i in getattr(T, n, ())) for n in ("_additional_interfaces", "_implicit_interfaces")]
            print(T.__name__, T.__bases__[0].__name__, sets, attempt(T))
            print([n for n in vars(T) if not n.startswith("__") and n not in HIDDEN])
    """).stdout.splitlines()
    made = "TypeError: type has no available constructor"
    assert out == [
        f"ShapeFrame object [['IShapeFrame'], ['IShapeFrame']] TypeError: {missing_argument(None, 'x', 1)}",
        str(["clone", "clone_t", "equals"] + BUILTINS + VALUES),
        f"IShapeFrame object [[], []] {made}", str(["clone_t"] + BUILTINS + VALUES),
        f"Placeholder object [['IPlaceholder'], ['IPlaceholder']] {made}", str(BUILTINS + PLACE),
        f"IPlaceholder object [[], []] {made}", str(BUILTINS + PLACE),
    ]


def test_a_frame_is_made_read_compared_and_cloned(build):
    out = build.run(prelude=PRELUDE, code="""
        f = z.ShapeFrame(1, 2.5, 4, 6, T, F, 30)
        print([getattr(f, n) for n in ("x", "y", "width", "height", "rotation", "center_x", "center_y")])
        print(repr(f.flip_h), repr(f.flip_v), f.rectangle)
        g = z.ShapeFrame(x=1, y=2.5, width=4, height=6, flip_h=T, flip_v=F, rotation_angle=30)
        print(f.equals(g), f.equals(value=z.ShapeFrame(1, 2.5, 4, 6, T, N, 30)), f.equals(None))
        c, t = f.clone(), f.clone_t()
        print(type(c).__name__, type(t).__name__, f.equals(c), f.equals(t), c is not f)
        # A frame whose managed class has no class here comes back as the interface; its clone is a frame.
        own = made(OWN_FRAME, z.IShapeFrame)
        print(type(own).__name__, own.x, repr(own.flip_h), type(own.clone_t()).__name__, f.equals(own))
        s = made(SHAPE, z.IShape)
        s.frame = f
        print(s.x, s.height, s.rotation, f.equals(s.frame))
    """).stdout.splitlines()
    assert out == [
        "[1.0, 2.5, 4.0, 6.0, 30.0, 3.0, 5.5]",
        "<NullableBool.TRUE: 1> <NullableBool.FALSE: 0> RectangleF(x=1.0, y=2.5, width=4.0, height=6.0)",
        "True False False",
        "ShapeFrame ShapeFrame True True True",
        "IShapeFrame 5.0 <NullableBool.NOT_DEFINED: -1> ShapeFrame False",
        "1.0 6.0 30.0 True",
    ]


REFUSED = [
    ("z.ShapeFrame(1, 2, 3, 4, True, F, 0)", "TypeError: can't build NullableBool value from 'bool'"),
    ("z.ShapeFrame(1, 2, 3, 4, T, 1, 0)", "TypeError: can't build NullableBool value from 'int'"),
    ("z.ShapeFrame(1, 2, 3, 4, T, F)", f"TypeError: {missing_argument(None, 'rotation_angle', 7)}"),
    ("z.ShapeFrame('1', 2, 3, 4, T, F, 0)", "TypeError: can't build 'Single' from 'str'"),
    ("z.ShapeFrame(1, 2, 3, 4, T, F, 0, 0)", "TypeError: function takes at most 7 arguments (8 given)"),
    ("frame.equals(1)", "TypeError: can't build ShapeFrame value from 'int'"),
    ("frame.equals(shape)",
     "TypeError: can't build ShapeFrame value from 'zelkor.zeduva.Shape'"),
    ("z.IShapeFrame._reinterpret_obj(1)", "TypeError: cannot convert from  'int' to 'zelkor.zeduva.IShapeFrame'"),
]


def test_refusals_come_before_any_managed_call(build):
    out = build.run(prelude=PRELUDE, code=f"""
        frame, shape = z.ShapeFrame(1, 2, 3, 4, T, F, 0), made(SHAPE, z.IShape)
        for call in {[c for c, _ in REFUSED]!r}:
            result, names = recorded(lambda: attempt(lambda: eval(call)), prefix="WrpCs_ShapeFra")
            print(result, names)
    """).stdout.splitlines()
    assert out == [f"{message} []" for _, message in REFUSED]


def test_a_placeholder_reads_back(build):
    out = build.run(prelude=PRELUDE, code="""
        p = made(PLACEHOLDER, z.IPlaceholder)
        print(type(p).__name__, p.index, repr(p.orientation), repr(p.size), repr(p.type))
        print(type(z.IPlaceholder._cast_to(p).value).__name__)
    """).stdout.splitlines()
    assert out == [
        "Placeholder 4294967295 <Orientation.HORIZONTAL: 0> <PlaceholderSize.FULL: 0> <PlaceholderType.TITLE: 0>",
        "IPlaceholder",
    ]


def test_a_broken_frame_interface_leaves_frames_usable(build):
    out = build.run(prelude=PRELUDE, code="""
        f = z.ShapeFrame(1, 2, 3, 4, T, F, 0)
        print(f.x, type(f.clone_t()).__name__, f.equals(f))
        s = made(SHAPE, z.IShape)
        s.frame = f
        print(type(s.frame).__name__)
        for call in (lambda: made(OWN_FRAME, z.IShapeFrame), lambda: z.IShapeFrame._type_of(),
                     lambda: setattr(s, "frame", made(SHAPE, z.IShape))):
            try:
                call()
            except TypeError as error:
                print(probe.chain(error))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE="WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_IShapeFr_89EA1146.get_Rectangle")
    ).stdout.splitlines()
    failure = str([("TypeError", probe.binding_failure("WrpCs_IShapeFr_89EA1146", "get_Rectangle"))])
    assert out == ["1.0 ShapeFrame True", "ShapeFrame"] + [failure] * 3
