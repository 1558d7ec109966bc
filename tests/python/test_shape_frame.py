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


# Each kind of shape, by how it is put on the first slide of a new deck (whose title and text
# placeholders stand first): the placeholders read their bases until a value is set, a master's
# has none, a table given the master's body placeholder (of a type the slide's layout has not)
# finds none either.
KINDS = {
    "auto shape": "shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 20, 100, 50)",
    "table": "shapes.add_table(10, 20, [50, 50], [25, 25])",
    "video frame": "shapes.add_video_frame(10, 20, 100, 50, 'clip.mp4')",
    "audio frame": "shapes.add_audio_frame_cd(10, 20, 100, 50)",
    "chart": "shapes.add_chart(z.charts.ChartType.PIE, 10, 20, 100, 50)",
    "group": "shapes.add_group_shape()",
    "grouped shape": "shapes.add_group_shape().shapes.add_auto_shape(z.ShapeType.RECTANGLE, 1, 2, 3, 4)",
    "connector": "shapes.add_connector(z.ShapeType.BENT_CONNECTOR3, 0, 0, 10, 10)",
    "slide placeholder": "shapes[0]",
    "master placeholder": "deck.masters[0].shapes[0]",
    "table with no base": "placed(shapes.add_table(10, 20, [50], [25]), deck.masters[0].shapes[1])",
}
MEMBERS = ["x", "y", "width", "height", "rotation"]


@pytest.mark.parametrize("kind", KINDS)
def test_a_frame_value_set_reads_back_as_set_on_every_kind_of_shape(build, kind):
    # NaN is a value like any other: set on one member (the others kept), it reads back as NaN
    # through the shape, its frame and its raw frame, before and after a save and load, and a
    # placeholder that says it no longer reads its base's; but a table's width and height are the
    # sums of its lines, which refuse it, and nothing changes. A number set reads back as well.
    out = build.run(prelude=PRELUDE, code=f"""
        import io, math
        def placed(shape, like):
            shape.add_placeholder(like.placeholder)
            assert shape.get_base_placeholder() is None
            return shape
        def where(deck):
            def walk(shapes):
                for x in shapes:
                    yield x
                    if type(x).__name__ == "GroupShape":
                        yield from walk(x.shapes)
            return next(x for page in (deck.zeduva[0], deck.masters[0]) for x in walk(page.shapes) if x.name == "it")
        def values(shape):
            return [(m, getattr(shape, m), getattr(shape.frame, m), getattr(shape.raw_frame, m)) for m in {MEMBERS!r}]
        for member in {MEMBERS!r}:
            deck = z.Presentation()
            shapes = deck.zeduva[0].shapes
            shape = {KINDS[kind]}
            shape.name = "it"
            before = values(shape)
            said = member
            if "table" in {kind!r} and member in ("width", "height"):
                said = None
                if attempt(lambda: setattr(shape, member, float("nan"))) is None:
                    print("taken", member)
            else:
                setattr(shape, member, float("nan"))
            saved = io.BytesIO()
            deck.save(saved, z.export.SaveFormat.PPTX)
            for seen in (shape, where(z.Presentation(io.BytesIO(saved.getvalue())))):
                for m, direct, framed, raw in values(seen):
                    was = next(v for n, v, *_ in before if n == m)
                    nan = m == said
                    if nan and not (math.isnan(direct) and math.isnan(framed) and math.isnan(raw)):
                        print("not NaN", member, m, direct, framed, raw)
                    if not nan and not (direct == framed == raw == was):
                        print("changed", member, m, was, direct, framed, raw)
            setattr(shape, member, 7.5)
            if (getattr(shape, member), getattr(shape.frame, member)) != (7.5, 7.5):
                print("not 7.5", member, getattr(shape, member))
        print("done")
    """).stdout.splitlines()
    assert out == ["done"]
