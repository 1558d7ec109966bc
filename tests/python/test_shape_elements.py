"""Shape elements over a real geometry shape: the types' tables, the elements that
create_shape_elements builds with their parent shape, graphics path and fill and stroke sources,
the array's refusal of other values, and the host states' bindings."""
import pytest

import probe
from interpreter_messages import attribute_wrong_object

PRELUDE = """
import ctypes, probe
from probe import attempt, chain, Out
import zelkor.zeduva as z
import zelkor.pictura as P
_shape = probe.managed("ShapeOfTwoPaths", ctypes.c_int, ctypes.POINTER(Out),
                       cls="Zelkor.WrpGen.Testing.FontsAndFormatsProbe")
def shape():
    return probe.handed(_shape, z.IShape)
"""

BUILTINS = "'get_type', '_type_of', '_cast_to', '_cast_from', '_reinterpret_obj', '_cast_as', '_is_assignable'"


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for T in (z.ShapeElement, z.IShapeElement):
            print(T.__name__, T.__bases__[0].__name__, [i.__name__ for i in getattr(T, "_additional_interfaces", ())],
                  getattr(T, "_additional_interfaces", None) == getattr(T, "_implicit_interfaces", None),
                  attempt(T))
            print([n for n in vars(T) if not n.startswith("_zelkor") and not n.startswith("__")
                   and not n.endswith("_interfaces")])
        print(attempt(lambda: z.IShapeElement._reinterpret_obj(1)))
    """).stdout.splitlines()
    made = "TypeError: type has no available constructor"
    assert out == [
        f"ShapeElement object ['IShapeElement'] True {made}",
        f"[{BUILTINS}, 'parent_shape', 'graphics_path', 'fill_source', 'stroke_source']",
        f"IShapeElement object [] True {made}",
        f"[{BUILTINS}]",
        "TypeError: cannot convert from  'int' to 'zelkor.zeduva.IShapeElement'",
    ]


def test_the_elements_of_a_geometry_shape_are_inspected(build):
    out = build.run(prelude=PRELUDE, code="""
        s = shape()
        elements = s.create_shape_elements()
        print(type(s).__name__, type(elements).__name__, len(elements),
              [type(e).__name__ for e in elements], [type(e).__name__ for e in elements[::-1]])
        for e in elements:
            parent = e.parent_shape
            print(type(parent).__name__, type(z.AutoShape._cast_to(parent).value).__name__,
                  type(e.graphics_path) is P.drawing2d.GraphicsPath, repr(e.fill_source), repr(e.stroke_source))
        e = elements[0]
        print(elements.index(e), e in elements, attempt(lambda: elements.index(1)), attempt(lambda: 1 in elements),
              attempt(lambda: elements.count(s)))
        print(attempt(lambda: setattr(e, "fill_source", z.ShapeElementFillSource.SHAPE)),
              attempt(lambda: z.ShapeElement.parent_shape.__get__(s)))
    """).stdout.splitlines()
    assert out == [
        "AutoShape _ArrayWrapper_F2EC58A8 2 ['ShapeElement', 'ShapeElement'] ['ShapeElement', 'ShapeElement']",
        "Shape AutoShape True <ShapeElementFillSource.DARKEN: 4> <ShapeElementStrokeSource.NO_STROKE: 0>",
        "Shape AutoShape True <ShapeElementFillSource.SHAPE: 1> <ShapeElementStrokeSource.SHAPE: 1>",
        "0 True TypeError: can't build IShapeElement value from 'int' "
        "TypeError: can't build IShapeElement value from 'int' "
        "TypeError: can't build IShapeElement value from 'zelkor.zeduva.AutoShape'",
        "AttributeError: attribute 'fill_source' of 'zelkor.zeduva.ShapeElement' objects is not writable "
        "TypeError: " + attribute_wrong_object("parent_shape", "zelkor.zeduva.ShapeElement", "zelkor.zeduva.AutoShape"),
    ]


ELEMENT, IELEMENT = "WrpCs_ShapeEle_63A75AFF", "WrpCs_IShapeEl_F2EC58A8"


# refused entry -> what reading an element, looking it up in its array and the interface's cast
# built-in give: None when it works, else the binding failure's (wrapper, entry); without its
# own binding an element cannot be wrapped at all
@pytest.mark.parametrize("refused, outcomes", [
    ((ELEMENT, "get_StrokeSource"), [(ELEMENT, "get_StrokeSource"), (ELEMENT, "get_StrokeSource"), None]),
    ((IELEMENT, "btp_CastAs"), [None, None, (IELEMENT, "btp_CastAs")]),
])
def test_host_states_ask_their_own_bindings(build, refused, outcomes):
    out = build.run(prelude=PRELUDE, code="""
        elements = shape().create_shape_elements()
        for call in (lambda: elements[0].fill_source, lambda: elements.index(elements[1]),
                     lambda: z.IShapeElement._type_of()):
            try:
                call()
                print(None)
            except TypeError as error:
                print(chain(error))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE="WrpNs_Zelkor.WrpNs_Zeduva.{}.{}".format(*refused))
    ).stdout.splitlines()
    assert out == probe.binding_outcomes([o and (o[0], o[1], False) for o in outcomes])
