"""Border boxes and boxes: the eight types as Python sees them, where each binding stops and which
failures lie in a referenced type; the constructs made through their classes, their factories and
the element operations, with their flags read back; the overloads and the messages when none fits;
the flags and the explicit break kept, replaced and refused."""
import pytest

import interpreter_messages as im
import binding_checks
import math_checks
import probe
from probe import CLASS_TAIL, INTERFACE_TAIL, ELEMENT_OPERATIONS as ELEMENT

PRELUDE = """
import io
from math_probe import z, m, attempt, recorded, entries
x = m.MathematicalText("x")
FLAGS = ["hide_top", "hide_bottom", "hide_left", "hide_right", "strikethrough_horizontal", "strikethrough_vertical",
         "strikethrough_bottom_left_to_top_right", "strikethrough_top_left_to_bottom_right"]
BOX = ["operator_emulator", "no_break", "differential", "alignment_point", "explicit_break"]
def held(construct):
    # The construct's type, whether its base is x, and its settings in table order.
    names = FLAGS if "hide_top" in dir(construct) else BOX
    return [type(construct).__name__, construct.base == x] + [getattr(construct, n) for n in names]
"""

NONE = "TypeError: type has no available constructor"
FLAGS = ["hide_top", "hide_bottom", "hide_left", "hide_right", "strikethrough_horizontal", "strikethrough_vertical",
         "strikethrough_bottom_left_to_top_right", "strikethrough_top_left_to_bottom_right"]
BOX = ["operator_emulator", "no_break", "differential", "alignment_point", "explicit_break"]


def accessors(properties):
    entries = ["get_Base"]
    for name in properties:
        managed = "".join(p.title() for p in name.split("_"))
        entries += [f"get_{managed}", f"set_{managed}"]
    return entries


BORDER_CREATE = ["call_000_CreateMathBorderBox", "call_001_CreateMathBorderBox"]
# (type, Python base, both interface sets, what calling it gives, public members in table order,
#  its binding class, its entries in binding order)
TYPES = [
    ("IMathBorderBox", "object", ["IMathElement"], NONE, ELEMENT + ["get_type", "base"] + FLAGS + ["as_i_math_element"],
     "WrpCs_IMathBor_F13F7599", accessors(FLAGS) + ["get_AsIMathElement"] + INTERFACE_TAIL),
    ("IMathBorderBoxFactory", "object", [], NONE, ["create_math_border_box", "get_type"], "WrpCs_IMathBor_95293CD4",
     BORDER_CREATE + INTERFACE_TAIL),
    ("MathBorderBox", "MathElementBase", ["IMathElement", "IMathBorderBox"],
     "TypeError: " + str([im.missing_argument(None, "element", 1)] * 2),
     ["get_children", "get_type", "base"] + FLAGS + ["as_i_math_element"], "WrpCs_MathBord_D07BDC9E",
     ["ctor_000_MathBorderBox", "ctor_001_MathBorderBox", "call_000_GetChildren"] + accessors(FLAGS) + CLASS_TAIL),
    ("MathBorderBoxFactory", "object", ["IMathBorderBoxFactory"], "MathBorderBoxFactory",
     ["create_math_border_box", "get_type"], "WrpCs_MathBord_4CC59C0E",
     ["ctor_000_MathBorderBoxFactory"] + BORDER_CREATE + CLASS_TAIL),
    ("IMathBox", "object", ["IMathElement"], NONE, ELEMENT + ["get_type", "base"] + BOX + ["as_i_math_element"],
     "WrpCs_IMathBox_750C63B6", accessors(BOX) + ["get_AsIMathElement"] + INTERFACE_TAIL),
    ("IMathBoxFactory", "object", [], NONE, ["create_math_box", "get_type"], "WrpCs_IMathBox_31A29320",
     ["call_000_CreateMathBox"] + INTERFACE_TAIL),
    # one constructor: the parser's own message, not a list
    ("MathBox", "MathElementBase", ["IMathElement", "IMathBox"],
     "TypeError: " + im.missing_argument(None, "element", 1),
     ["get_children", "get_type", "base"] + BOX + ["as_i_math_element"], "WrpCs_MathBox_944635DD",
     ["ctor_000_MathBox", "call_000_GetChildren"] + accessors(BOX) + CLASS_TAIL),
    ("MathBoxFactory", "object", ["IMathBoxFactory"], "MathBoxFactory", ["create_math_box", "get_type"],
     "WrpCs_MathBoxF_A88AF43F", ["ctor_000_MathBoxFactory", "call_000_CreateMathBox"] + CLASS_TAIL),
]


def test_the_eight_types_as_python_sees_them(build):
    got, expected = math_checks.surfaces(build, TYPES, sort_sets=True)
    assert got == expected
    out = build.run(prelude=PRELUDE, code="""
        print(attempt(lambda: m.MathBorderBoxFactory(x)), attempt(lambda: m.MathBoxFactory(element=x)))
    """).stdout.splitlines()
    assert out == ["TypeError: function takes at most 0 arguments (1 given) TypeError: "
                   + im.too_many_keywords(None, 0, 1)]


test_each_binding_stops_at_its_first_missing_entry = binding_checks.stop_test(
    "zelkor.zeduva.mathtext", "WrpNs_MathText",
    [(t[0], t[5], t[6]) for t in TYPES])


@pytest.mark.parametrize("name, interface, factory", [("BorderBox", "IMathBor_F13F7599", "IMathBor_95293CD4"),
                                                       ("Box", "IMathBox_750C63B6", "IMathBox_31A29320")])
def test_a_failing_referenced_binding_is_reported_as_such_and_spares_the_factories(build, name, interface, factory):
    names = [f"IMath{name}", f"Math{name}", f"IMath{name}Factory", f"Math{name}Factory"]
    element = ("WrpNs_MathText.WrpCs_IMathEle_2652F50E", "call_000_ToBox")
    base = ("WrpNs_MathText.WrpCs_MathElem_22BE9F3F", "call_000_ToBox")
    own = (f"WrpNs_MathText.WrpCs_{interface}", "get_AsIMathElement")
    made = (f"WrpNs_MathText.WrpCs_{factory}", "btp_TypeOf")
    for refused, outcomes in [([element], [element + (True,), element + (True,), None, None]),
                              ([base], [None, base + (True,), None, None]),
                              ([own, made], [own + (False,), own + (True,), made + (False,), None])]:
        got = probe.host_states(build, names, refused, "zelkor.zeduva.mathtext")
        assert got == probe.binding_outcomes(outcomes), refused


ALL = "True, False, False, True, False, True, True, False"
# (class, arguments, the overload, what the construct holds)
MADE = [
    ("MathBorderBox", "(x)", 0, "['MathBorderBox', True" + ", False" * 8 + "]"),
    ("MathBorderBox", "(element=x)", 0, "['MathBorderBox', True" + ", False" * 8 + "]"),
    ("MathBorderBox", f"(x, {ALL})", 1, f"['MathBorderBox', True, {ALL}]"),
    # by keyword in any order, each flag lands on its own setting
    ("MathBorderBox", "(strikethrough_top_left_to_bottom_right=True, hide_left=True, element=x, hide_top=False, "
     "hide_right=False, strikethrough_vertical=False, hide_bottom=False, strikethrough_horizontal=False, "
     "strikethrough_bottom_left_to_top_right=False)", 1,
     "['MathBorderBox', True, False, False, True, False, False, False, False, True]"),
    ("MathBox", "(x)", 0, "['MathBox', True, False, False, False, False, 0]"),
    ("MathBox", "(element=x)", 0, "['MathBox', True, False, False, False, False, 0]"),
]


def test_each_overload_of_the_classes_and_the_factories_makes_what_it_was_given(build):
    ids = {"MathBorderBox": ("MathBord_D07BDC9E", "MathBord_4CC59C0E", "IMathBor_95293CD4"),
           "MathBox": ("MathBox_944635DD", "MathBoxF_A88AF43F", "IMathBox_31A29320")}
    methods = {"MathBorderBox": "create_math_border_box", "MathBox": "create_math_box"}
    rows = [(cls, args, overload, methods[cls]) + ids[cls] for cls, args, overload, _ in MADE]
    out = build.run(prelude=PRELUDE, code="""
        for cls, args, overload, method, own, factory, interface in %r:
            f = getattr(m, cls + "Factory")()
            i_f = getattr(m, "I" + cls + "Factory")._cast_to(f).value
            for maker, entry in (("m." + cls, f"{own}.ctor_00{overload}_{cls}"),
                                 ("f." + method, f"{factory}.call_00{overload}_Create{cls}"),
                                 ("i_f." + method, f"{interface}.call_00{overload}_Create{cls}")):
                made, reached = entries(lambda: eval(maker + args))
                print(held(made), reached == [entry])
    """ % rows).stdout.splitlines()
    assert out == [f"{held} True" for _, _, _, held in MADE for _ in range(3)]


TOO_MANY = "function takes at most 1 argument ({} given)"
NULL = "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'element')"
# (call, its refusal: a list of the overloads' messages, or the one message of a single overload)
REFUSED = [
    ("m.MathBorderBox(x, hide_top=True)", [TOO_MANY.format(2), im.missing_argument(None, "hide_bottom", 3)]),
    ("m.MathBorderBox(x, *[1] * 8)", [TOO_MANY.format(9), "can't build bool from 'int'"]),
    ("m.MathBorderBox(x, *[True] * 7)", [TOO_MANY.format(8), im.missing_argument(None, "strikethrough_top_left_to_bottom_right", 9)]),
    ("m.MathBorderBox(x, *[True] * 7 + [None])", [TOO_MANY.format(9), "can't build bool from 'NoneType'"]),
    ("m.MathBorderBox(5)", ["can't build IMathElement value from 'int'"] * 2),
    ("m.MathBorderBoxFactory().create_math_border_box(x, True)", [TOO_MANY.format(2), im.missing_argument(None, "hide_bottom", 3)]),
    ("m.IMathBorderBoxFactory._cast_to(m.MathBorderBoxFactory()).value.create_math_border_box('x', *[True] * 8)",
     [TOO_MANY.format(9), "can't build IMathElement value from 'str'"]),
    ("m.MathBox(x, True)", TOO_MANY.format(2)),
    ("m.MathBox('x')", "can't build IMathElement value from 'str'"),
    ("m.MathBoxFactory().create_math_box(5)", "can't build IMathElement value from 'int'"),
    ("m.MathBoxFactory().create_math_box()", im.missing_argument(None, "element", 1)),
    ("m.IMathBorderBox()", "type has no available constructor"),
    ("m.IMathBoxFactory()", "type has no available constructor"),
    # a construct is always made of a base: None reaches the model, which refuses it
    ("m.MathBox(None)", NULL),
    ("m.MathBorderBox(None, *[False] * 8)", NULL),
]


def test_calls_that_fit_no_overload_are_refused_with_every_overloads_message(build):
    out = build.run(prelude=PRELUDE, code="""
        for call, _ in %r:
            print(attempt(lambda: eval(call)))
        print(entries(lambda: m.MathBox(None))[1])
    """ % REFUSED).stdout.splitlines()
    assert out == [r if r == NULL else f"TypeError: {r}" for _, r in REFUSED] + [
        str(["MathBox_944635DD.ctor_000_MathBox"])]


def test_the_element_operations_make_the_boxes_of_their_element(build):
    out = build.run(prelude=PRELUDE, code="""
        as_element = m.IMathElement._cast_to(x).value
        for made in (x.to_border_box(), as_element.to_border_box(True, False, False, True, False, True, True, False),
                     x.to_border_box(*[True] * 8), x.to_box(), as_element.to_box()):
            print(held(made))
        # a box is an element too, on its class and on its interface
        view = m.IMathBox._cast_to(x.to_box()).value
        print(type(view).__name__, type(view.to_border_box().base).__name__, x.to_box().to_border_box().base.base == x,
              type(m.MathBlock(x).to_box().base).__name__)
        print(attempt(lambda: x.to_border_box(True)), attempt(lambda: x.to_box(x)).split(":")[0])
    """).stdout.splitlines()
    assert out == [
        "['MathBorderBox', True" + ", False" * 8 + "]",
        f"['MathBorderBox', True, {ALL}]",
        "['MathBorderBox', True" + ", True" * 8 + "]",
        "['MathBox', True, False, False, False, False, 0]",
        "['MathBox', True, False, False, False, False, 0]",
        "IMathBox MathBox True MathBlock",
        "TypeError: " + str(["function takes at most 0 arguments (1 given)",
                             im.missing_argument(None, "hide_bottom", 2)]) + " TypeError",
    ]


def test_the_flags_are_kept_replaced_and_refused_through_class_and_interface(build):
    out = build.run(prelude=PRELUDE, code="""
        for construct, names in ((m.MathBorderBox(x), FLAGS), (m.MathBox(x), BOX[:4])):
            view = getattr(m, "I" + type(construct).__name__)._cast_to(construct).value
            for name in names:
                setattr(construct, name, True)
                before = getattr(view, name)
                others = [getattr(construct, n) for n in names if n != name]
                setattr(view, name, False)
                after = getattr(construct, name)
                setattr(view, name, True)
                print(name, before, after, set(others), [attempt(lambda: setattr(target, name, value))
                                                        for target, value in ((construct, 1), (view, None))],
                      attempt(lambda: delattr(view, name)).split(":")[0], getattr(construct, name))
                setattr(construct, name, False)
            print(type(view.base).__name__, view.base == x, construct.as_i_math_element == construct,
                  type(view.as_i_math_element).__name__,
                  [attempt(lambda: setattr(t, n, x)).split(":")[0] for t in (construct, view) for n in ("base", "as_i_math_element")])
    """).stdout.splitlines()
    refused = str(["TypeError: can't build bool from 'int'", "TypeError: can't build bool from 'NoneType'"])
    tail = "MathematicalText True True {} " + str(["AttributeError"] * 4)
    # each flag moves alone: the others stay as they were
    assert out == [f"{name} True False {{False}} {refused} TypeError True" for name in FLAGS] + [
        tail.format("MathBorderBox")] + [
        f"{name} True False {{False}} {refused} TypeError True" for name in BOX[:4]] + [tail.format("MathBox")]


def test_the_explicit_break_is_one_unsigned_byte(build):
    out = build.run(prelude=PRELUDE, code="""
        box = m.MathBox(x)
        view = m.IMathBox._cast_to(box).value
        for value in (0, 255, 7):
            box.explicit_break = value
            print(repr(view.explicit_break), type(view.explicit_break).__name__)
        view.explicit_break = 200
        print(box.explicit_break)
        for value in (256, -1, True, 1.0, "1", None):
            print(attempt(lambda: setattr(view, "explicit_break", value)).split(": ")[0],
                  attempt(lambda: setattr(box, "explicit_break", value)))
        print(attempt(lambda: delattr(box, "explicit_break")).split(":")[0], box.explicit_break, view.no_break)
    """).stdout.splitlines()
    assert out[:4] == ["0 int", "255 int", "7 int", "200"]
    # a negative value is refused with the interpreter's own message
    assert out[4] == "OverflowError OverflowError: value too big to convert to 'Byte'"
    assert out[5].startswith("OverflowError OverflowError: ")
    assert out[6:] == [f"TypeError TypeError: can't build 'Byte' from '{name}'" for name in ("bool", "float", "str", "NoneType")] + [
        "TypeError 200 False"]


def test_the_children_are_the_base_and_a_block_writes_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for construct in (x.to_border_box(), m.IMathBox._cast_to(m.MathBox(x)).value):
            children = construct.get_children()
            print(type(children).__name__, len(children), children[0] == x, type(children[0]).__name__)
        stream = io.BytesIO()
        m.MathBlock([m.MathematicalText("2").to_box(), x.to_border_box().to_box()]).write_as_math_ml(stream)
        print(stream.getvalue().decode())
    """).stdout.splitlines()
    assert out == ["_ArrayWrapper_2652F50E 1 True MathematicalText"] * 2 + [
        '<math xmlns="http://www.w3.org/1998/Math/MathML"><mrow><mn>2</mn></mrow><mrow><mrow><mi>x</mi></mrow></mrow>'
        '</math>']
