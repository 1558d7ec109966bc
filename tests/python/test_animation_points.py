"""Time points of a property animation: points made with and without their time, value and formula,
their properties through the class and the interface, and point collections indexed and iterated."""
import pytest

from interpreter_messages import missing_argument, too_many_keywords

PRELUDE = """
import zelkor.zeduva as z
from probe import attempt
a = z.animation
def show(p):
    return (p.time, p.value, p.formula)
"""


def test_a_point_is_made_empty_or_from_its_three_values(build):
    out = build.run(prelude=PRELUDE, code="""
        print(show(a.Point()), show(a.Point(0.5, 1.0, None)), show(a.Point(formula="", value="x", time=1)))
        print(show(a.Point(0.1, True, "ppt_x")))
        for args in ((1, 2), (True, 1, None), (0.5, {}, None), (0.5, 1, 2)):
            print(attempt(lambda: a.Point(*args)))
        print(attempt(lambda: a.Point(x=1)))
    """).stdout.splitlines()
    assert out == [
        "(0.0, None, None) (0.5, 1.0, None) (1.0, 'x', '')",
        "(0.10000000149011612, True, 'ppt_x')",
        "TypeError: " + str(["Point() takes at most 0 arguments (2 given)", missing_argument("Point", "formula", 3)]),
        "TypeError: ['Point() takes at most 0 arguments (3 given)', \"can't build 'Single' from 'bool'\"]",
        "TypeError: ['Point() takes at most 0 arguments (3 given)', 'unknown variant type']",
        "TypeError: ['Point() takes at most 0 arguments (3 given)', \"can't build String from 'int'\"]",
        "TypeError: " + str([too_many_keywords("Point", 0, 1), missing_argument("Point", "time", 1)]),
    ]


# (property, value set, what reads back, refused value, its refusal)
PROPERTIES = [
    ("time", "1", "1.0", "True", "TypeError: can't build 'Single' from 'bool'"),
    ("time", "0.1", "0.10000000149011612", "'1'", "TypeError: can't build 'Single' from 'str'"),
    ("value", "'#FF0000'", "'#FF0000'", "{}", "TypeError: unknown variant type"),
    ("value", "7", "7", "1j", "TypeError: unknown variant type"),
    ("value", "None", "None", "set()", "TypeError: unknown variant type"),
    ("value", "a.Point()", "'Point'", "object()", "TypeError: unknown variant type"),
    ("formula", "''", "''", "5", "TypeError: can't build String from 'int'"),
    ("formula", "None", "None", "b'x'", "TypeError: can't build String from 'bytes'"),
]


@pytest.mark.parametrize("name, value, reads, refused, refusal", PROPERTIES)
def test_a_points_properties_keep_what_was_set(build, name, value, reads, refused, refusal):
    out = build.run(prelude=PRELUDE, code=f"""
        for p in (a.Point(), a.IPoint._cast_to(a.Point()).value):
            p.{name} = {value}
            got = p.{name}
            print(repr(type(got).__name__ if isinstance(got, a.Point) else got),
                  attempt(lambda: setattr(p, {name!r}, {refused})), type(attempt(lambda: delattr(p, {name!r}))).__name__)
            got = p.{name}
            print(repr(type(got).__name__ if isinstance(got, a.Point) else got))
    """).stdout.splitlines()
    assert out == [f"{reads} {refusal} str", reads] * 2


def test_a_point_collection_is_indexed_and_iterated(build):
    out = build.run(prelude=PRELUDE, code="""
        effect = a.PropertyEffect()
        effect.from_address, effect.to = "0.5", "1.5"
        for points in (effect.points, a.IPointCollection._cast_to(effect.points).value):
            print(type(points).__name__, points.count, type(points[0]).__name__, show(points[0]), show(points[1]))
            print([show(p) for p in points], [type(p).__name__ for p in iter(points)])
            print(attempt(lambda: points[2]), attempt(lambda: points[-1]), attempt(lambda: points[2 ** 40]))
            print(attempt(lambda: len(points)), attempt(lambda: points[0:1]), attempt(lambda: setattr(points, "count", 1)))
            print(type(points.as_i_enumerable).__name__, points.as_i_enumerable == points)
        empty = a.PointCollection()
        print(empty.count, list(empty), attempt(lambda: empty[0]), attempt(lambda: a.PointCollection([])))
    """).stdout.splitlines()
    lines = []
    for name in ("PointCollection", "IPointCollection"):
        lines += ["PointCollection 2 Point (0.0, '0.5', None) (1.0, '1.5', None)" if name == "PointCollection" else
                  "IPointCollection 2 Point (0.0, '0.5', None) (1.0, '1.5', None)",
                  "[(0.0, '0.5', None), (1.0, '1.5', None)] ['Point', 'Point']",
                  "IndexError: list index out of range IndexError: list index out of range "
                  "IndexError: list index out of range",
                  f"TypeError: object of type 'zelkor.zeduva.animation.{name}' has no len() "
                  "TypeError: sequence index must be integer, not 'slice' "
                  f"AttributeError: attribute 'count' of 'zelkor.zeduva.animation.{name}' objects is not writable",
                  "PointCollection True"]
    assert out == lines + ["0 [] IndexError: list index out of range "
                           "TypeError: PointCollection() takes at most 0 arguments (1 given)"]
