"""Motion, property and scale behaviours built and read from Python, through their classes and
through their interfaces: drawing points, enumerations, floats, strings, paths and points kept by
the managed behaviour, and the refusals that leave a value unchanged."""
import pytest

from interpreter_messages import too_many_keywords

PRELUDE = """
import zelkor.zeduva as z
from zelkor.pictura import PointF
from probe import attempt
a = z.animation
def views(T, I):
    # A new behaviour, and another as a wrapper of its interface.
    return [T(), I._cast_to(T()).value]
"""

# (class, interface, property, value set, what reads back, refused value, its refusal)
ROUND_TRIPS = [
    ("MotionEffect", "IMotionEffect", "from_address", "PointF(1, 2)", "PointF(x=1.0, y=2.0)", "'x'",
     "TypeError: can't build PointF value from 'str'"),
    ("MotionEffect", "IMotionEffect", "to", "PointF(-3.5, 4)", "PointF(x=-3.5, y=4.0)", "None",
     "TypeError: can't build PointF value from 'NoneType'"),
    ("MotionEffect", "IMotionEffect", "by", "PointF(0.25, 0)", "PointF(x=0.25, y=0.0)", "(1, 2)",
     "TypeError: can't build PointF value from 'tuple'"),
    ("MotionEffect", "IMotionEffect", "rotation_center", "PointF(5, 6)", "PointF(x=5.0, y=6.0)", "5",
     "TypeError: can't build PointF value from 'int'"),
    ("MotionEffect", "IMotionEffect", "origin", "a.MotionOriginType.LAYOUT", "<MotionOriginType.LAYOUT: 1>", "0",
     "TypeError: can't build MotionOriginType value from 'int'"),
    ("MotionEffect", "IMotionEffect", "path_edit_mode", "a.MotionPathEditMode.NOT_DEFINED",
     "<MotionPathEditMode.NOT_DEFINED: -1>", "a.MotionOriginType.PARENT",
     "TypeError: can't build MotionPathEditMode value from 'MotionOriginType'"),
    ("MotionEffect", "IMotionEffect", "angle", "45", "45.0", "True", "TypeError: can't build 'Single' from 'bool'"),
    ("MotionEffect", "IMotionEffect", "angle", "0.1", "0.10000000149011612", "'1'",
     "TypeError: can't build 'Single' from 'str'"),
    ("PropertyEffect", "IPropertyEffect", "from_address", "'#FF0000'", "'#FF0000'", "5",
     "TypeError: can't build String from 'int'"),
    ("PropertyEffect", "IPropertyEffect", "to", "''", "''", "b'x'", "TypeError: can't build String from 'bytes'"),
    ("PropertyEffect", "IPropertyEffect", "by", "'ppt_w+1'", "'ppt_w+1'", "1.5",
     "TypeError: can't build String from 'float'"),
    ("PropertyEffect", "IPropertyEffect", "value_type", "a.PropertyValueType.COLOR", "<PropertyValueType.COLOR: 2>",
     "2", "TypeError: can't build PropertyValueType value from 'int'"),
    ("PropertyEffect", "IPropertyEffect", "calc_mode", "a.PropertyCalcModeType.FORMULA",
     "<PropertyCalcModeType.FORMULA: 2>", "a.PropertyValueType.NUMBER",
     "TypeError: can't build PropertyCalcModeType value from 'PropertyValueType'"),
    ("ScaleEffect", "IScaleEffect", "zoom_content", "z.NullableBool.NOT_DEFINED", "<NullableBool.NOT_DEFINED: -1>",
     "True", "TypeError: can't build NullableBool value from 'bool'"),
    ("ScaleEffect", "IScaleEffect", "from_address", "PointF(0.5, 0.5)", "PointF(x=0.5, y=0.5)", "[]",
     "TypeError: can't build PointF value from 'list'"),
    ("ScaleEffect", "IScaleEffect", "to", "PointF(2, 3)", "PointF(x=2.0, y=3.0)", "'2'",
     "TypeError: can't build PointF value from 'str'"),
    ("ScaleEffect", "IScaleEffect", "by", "PointF(1, -1)", "PointF(x=1.0, y=-1.0)", "1.0",
     "TypeError: can't build PointF value from 'float'"),
]


@pytest.mark.parametrize("cls, interface, name, value, reads, refused, refusal", ROUND_TRIPS)
def test_a_property_keeps_what_was_set_and_refusals_leave_it(build, cls, interface, name, value, reads, refused,
                                                               refusal):
    out = build.run(prelude=PRELUDE, code=f"""
        for b in views(a.{cls}, a.{interface}):
            b.{name} = {value}
            print(repr(b.{name}), attempt(lambda: setattr(b, {name!r}, {refused})), repr(b.{name}))
            print(type(attempt(lambda: delattr(b, {name!r}))).__name__, repr(b.{name}))
    """).stdout.splitlines()
    assert out == [f"{reads} {refusal} {reads}", f"str {reads}"] * 2


# What a behaviour and its interface view read back of Behavior's settings.
INHERITED = ["TRUE SUM 2.5 0"] * 2


def test_a_new_behaviour_is_a_behavior_and_takes_no_arguments(build):
    out = build.run(prelude=PRELUDE, code="""
        for name in ("MotionEffect", "PropertyEffect", "ScaleEffect"):
            T = getattr(a, name)
            b = T()
            up = b.as_i_behavior
            print(isinstance(b, a.Behavior), type(up).__name__, up == b, attempt(lambda: T(1)),
                  attempt(lambda: T(x=1)))
            i = getattr(a, "I" + name)._cast_to(b).value
            print(type(i).__name__, type(i.as_i_behavior).__name__, i.as_i_behavior == b)
            for view in (b, i):
                view.accumulate, view.additive = z.NullableBool.TRUE, a.BehaviorAdditiveType.SUM
                view.timing.duration = 2.5
                print(view.accumulate.name, view.additive.name, view.timing.duration, view.properties.length)
        m, s, p = a.MotionEffect(), a.ScaleEffect(), a.PropertyEffect()
        print(m.to, m.angle, repr(m.origin), m.path, repr(s.zoom_content), p.from_address, repr(p.value_type))
    """).stdout.splitlines()
    assert out == [
        "True MotionEffect True TypeError: MotionEffect() takes at most 0 arguments (1 given) "
        f"TypeError: {too_many_keywords('MotionEffect', 0, 1)}",
        "IMotionEffect MotionEffect True", *INHERITED,
        "True PropertyEffect True TypeError: PropertyEffect() takes at most 0 arguments (1 given) "
        f"TypeError: {too_many_keywords('PropertyEffect', 0, 1)}",
        "IPropertyEffect PropertyEffect True", *INHERITED,
        "True ScaleEffect True TypeError: ScaleEffect() takes at most 0 arguments (1 given) "
        f"TypeError: {too_many_keywords('ScaleEffect', 0, 1)}",
        "IScaleEffect ScaleEffect True", *INHERITED,
        "PointF(x=0.0, y=0.0) 0.0 <MotionOriginType.PARENT: 0> None <NullableBool.FALSE: 0> None "
        "<PropertyValueType.STRING: 0>",
    ]


def test_every_read_of_a_point_asks_the_behaviour_again(build):
    out = build.run(prelude=PRELUDE, code="""
        m = a.MotionEffect()
        m.to = PointF(1, 2)
        first = m.to
        m.to = PointF(3, 4)
        print(first, m.to, m.to is m.to, m.to == m.to)
    """).stdout.splitlines()
    assert out == ["PointF(x=1.0, y=2.0) PointF(x=3.0, y=4.0) False True"]


def test_a_motion_behaviour_keeps_its_path(build):
    out = build.run(prelude=PRELUDE, code="""
        for m in views(a.MotionEffect, a.IMotionEffect):
            path = a.MotionPath()
            path.add(a.MotionCommandPathType.MOVE_TO, [PointF(1, 1)], a.MotionPathPointsType.AUTO, False)
            m.path = path
            kept = m.path
            print(type(kept).__name__, kept == path, kept.count, kept[0].points[0])
            print(attempt(lambda: setattr(m, "path", [])), m.path == path)
            m.path = None
            print(m.path)
    """).stdout.splitlines()
    assert out == ["MotionPath True 1 PointF(x=1.0, y=1.0)",
                   "TypeError: can't build IMotionPath value from 'list' True", "None"] * 2


def test_a_property_behaviour_gives_its_points_or_the_key_frames_of_its_values(build):
    out = build.run(prelude=PRELUDE, code="""
        for p in views(a.PropertyEffect, a.IPropertyEffect):
            print(p.points.count, list(p.points))
            p.from_address, p.to = "0", "#FFFFFF"
            frames = p.points
            print(type(frames).__name__, frames.count, [(q.time, q.value, q.formula, type(q).__name__) for q in frames])
            # The key frames stay while the values do, and so does a change made to one of them.
            p.points[1].time = 0.5
            print(p.points == frames, p.points[1].time)
            p.from_address = None
            print([(q.time, q.value) for q in p.points])
            own = a.PointCollection()
            p.points = own
            print(type(p.points).__name__, p.points == own, p.points.count)
            print(attempt(lambda: setattr(p, "points", a.MotionPath())), p.points == own)
            p.points = None
            print(p.points.count)
    """).stdout.splitlines()
    assert out == [
        "0 []",
        "PointCollection 2 [(0.0, '0', None, 'Point'), (1.0, '#FFFFFF', None, 'Point')]",
        "True 0.5",
        "[(1.0, '#FFFFFF')]",
        "PointCollection True 0",
        "TypeError: can't build IPointCollection value from 'zelkor.zeduva.animation.MotionPath' True",
        "1",
    ] * 2


def test_a_point_getter_is_handed_a_zeroed_record(build):
    # Each read finds its out record zero, also right after a read of another point left its bytes
    # on the stack.
    out = build.run(prelude=PRELUDE, code="""
        from probe import recorded
        for b, names in [(a.MotionEffect(), ("from_address", "to", "by", "rotation_center")),
                         (a.ScaleEffect(), ("from_address", "to", "by"))]:
            for view in (b, getattr(a, "I" + type(b).__name__)._cast_to(b).value):
                for name in names:
                    setattr(view, name, PointF(1.5, -2.5))
                read, seen = recorded(lambda: [getattr(view, n) for n in names for _ in range(2)], prefix="out ")
                print(len(seen), set(seen), set(map(str, read)))
    """).stdout.splitlines()
    zero = {"out " + "00" * 8}
    assert out == [f"8 {zero} {{'PointF(x=1.5, y=-2.5)'}}"] * 2 + [f"6 {zero} {{'PointF(x=1.5, y=-2.5)'}}"] * 2
