"""Accents, bars and grouping characters: the twelve types as Python sees them, where each binding
stops and which failures lie in a referenced type; the constructs made through their classes, their
factories and the element operations, with what they hold read back; the overload orders and the
messages when no overload fits; their characters and positions kept, replaced and refused."""
import pytest

import interpreter_messages as im
import binding_checks
import math_checks
import probe
from probe import CLASS_TAIL, INTERFACE_TAIL, ELEMENT_OPERATIONS as ELEMENT

PRELUDE = """
import io
from math_probe import z, m, attempt, recorded, entries
P = m.MathTopBotPositions
x = m.MathematicalText("x")
SETTINGS = {"MathAccent": ("character",), "MathBar": ("position",),
            "MathGroupingCharacter": ("character", "position", "vertical_justification")}
def held(construct):
    # The construct's type, whether its base is x, and its settings.
    return [type(construct).__name__, construct.base == x] + [
        getattr(construct, name) for name in SETTINGS[type(construct).__name__]]
"""

NONE = "TypeError: type has no available constructor"
NO_ELEMENT = str([im.missing_argument(None, "element", 1)] * 2)


def create(name):
    return [f"call_00{i}_Create{name}" for i in range(2)]


# (type, what calling it gives, its properties, its binding class, its entries in binding order);
# the element types come in threes: interface, class, and the element's properties.
ACCENT = ["get_Base", "get_Character", "set_Character"]
BAR = ["get_Base", "get_Position", "set_Position"]
GROUPING = ["get_Base", "get_Character", "set_Character", "get_Position", "set_Position", "get_VerticalJustification",
            "set_VerticalJustification"]
ELEMENTS = [
    ("Accent", ["base", "character"], "IMathAcc_4E71F6D5", "MathAcce_E7C7ADAC", ACCENT),
    ("Bar", ["base", "position"], "IMathBar_F1672E99", "MathBar_80925E5D", BAR),
    ("GroupingCharacter", ["base", "character", "position", "vertical_justification"], "IMathGro_DEED6E0A",
     "MathGrou_4FF62E0E", GROUPING),
]
FACTORIES = [
    ("Accent", "create_math_accent", "IMathAcc_52EA8CE3", "MathAcce_9321BD4B"),
    ("Bar", "create_math_bar", "IMathBar_951101C2", "MathBarF_DCEB3BDC"),
    ("GroupingCharacter", "create_math_grouping_character", "IMathGro_42D61FBF", "MathGrou_3B5BCB26"),
]
# (type, Python base, both interface sets, what calling it gives, public members in table order,
#  its binding class, its entries in binding order)
TYPES = []
for name, properties, interface, cls, own in ELEMENTS:
    TYPES += [
        (f"IMath{name}", "object", ["IMathElement"], NONE, ELEMENT + ["get_type"] + properties + ["as_i_math_element"],
         f"WrpCs_{interface}", own + ["get_AsIMathElement"] + INTERFACE_TAIL),
        (f"Math{name}", "MathElementBase", ["IMathElement", f"IMath{name}"], "TypeError: " + NO_ELEMENT,
         ["get_children", "get_type"] + properties + ["as_i_math_element"], f"WrpCs_{cls}",
         [f"ctor_000_Math{name}", f"ctor_001_Math{name}", "call_000_GetChildren"] + own + CLASS_TAIL),
    ]
for name, method, interface, cls in FACTORIES:
    TYPES += [
        (f"IMath{name}Factory", "object", [], NONE, [method, "get_type"], f"WrpCs_{interface}",
         create(f"Math{name}") + INTERFACE_TAIL),
        (f"Math{name}Factory", "object", [f"IMath{name}Factory"], f"Math{name}Factory", [method, "get_type"],
         f"WrpCs_{cls}", [f"ctor_000_Math{name}Factory"] + create(f"Math{name}") + CLASS_TAIL),
    ]


def test_the_twelve_types_as_python_sees_them(build):
    names = [t[0] for t in TYPES]
    got, expected = math_checks.surfaces(build, TYPES, sort_sets=True)
    assert got == expected
    out = build.run(prelude=PRELUDE, code="""
        print([attempt(lambda: getattr(m, n)(1)) for n in %r if n.endswith("Factory") and not n.startswith("I")])
        print([getattr(m, n).__base__ is m.MathElementBase for n in ("MathAccent", "MathBar", "MathGroupingCharacter")])
    """ % names).stdout.splitlines()
    assert out == [str(["TypeError: function takes at most 0 arguments (1 given)"] * 3), str([True] * 3)]


test_each_binding_stops_at_its_first_missing_entry = binding_checks.stop_test(
    "zelkor.zeduva.mathtext", "WrpNs_MathText",
    [(t[0], t[5], t[6]) for t in TYPES])


ELEMENT_ENTRY = ("WrpNs_MathText.WrpCs_IMathEle_2652F50E", "call_000_Join")
BASE_ENTRY = ("WrpNs_MathText.WrpCs_MathElem_22BE9F3F", "call_000_Join")


# (what is missing, then per type of the accent, the bar and the grouping character, in the
#  order interface, class, factory interface, factory class: whether making it fails for a
#  referenced type; None: it is made)
REFERENCED = [
    (ELEMENT_ENTRY, [True, True, None, None]),
    (BASE_ENTRY, [None, True, None, None]),
]


@pytest.mark.parametrize("name, interface, factory", [(e[0], e[2], f[2]) for e, f in zip(ELEMENTS, FACTORIES)])
def test_a_failing_referenced_binding_is_reported_as_such_and_spares_the_factories(build, name, interface, factory):
    names = [f"IMath{name}", f"Math{name}", f"IMath{name}Factory", f"Math{name}Factory"]
    for refused, outcomes in REFERENCED:
        got = probe.host_states(build, names, [refused], "zelkor.zeduva.mathtext")
        assert got == probe.binding_outcomes([o and refused + (True,) for o in outcomes]), refused
    # The construct's own interface is a source of its class; the factory interface is none of
    # the factory class's.
    own = (f"WrpNs_MathText.WrpCs_{interface}", "get_AsIMathElement")
    made = (f"WrpNs_MathText.WrpCs_{factory}", "btp_IsAssignable")
    got = probe.host_states(build, names, [own, made], "zelkor.zeduva.mathtext")
    assert got == probe.binding_outcomes([own + (False,), own + (True,), made + (False,), None])


# (class, arguments, the constructor's overload, the create method's overload, what the construct
#  holds: its type, whether its base is x, its settings)
MADE = [
    ("MathAccent", "(x)", 0, 0, "['MathAccent', True, '\\u0302']"),
    ("MathAccent", "(x, '~')", 1, 1, "['MathAccent', True, '~']"),
    ("MathAccent", "(element=x, accent_character='\\u20d7')", 1, 1, "['MathAccent', True, '\\u20d7']"),
    ("MathAccent", "(accent_character='.', element=x)", 1, 1, "['MathAccent', True, '.']"),
    ("MathBar", "(x)", 0, 0, "['MathBar', True, <MathTopBotPositions.BOTTOM: 2>]"),
    ("MathBar", "(x, P.TOP)", 1, 1, "['MathBar', True, <MathTopBotPositions.TOP: 1>]"),
    ("MathBar", "(position=P.NOT_DEFINED, element=x)", 1, 1,
     "['MathBar', True, <MathTopBotPositions.NOT_DEFINED: 0>]"),
    # the class tries the base alone first, the factories last
    ("MathGroupingCharacter", "(x)", 0, 1,
     "['MathGroupingCharacter', True, '\\u23df', <MathTopBotPositions.BOTTOM: 2>, <MathTopBotPositions.TOP: 1>]"),
    ("MathGroupingCharacter", "(element=x)", 0, 1,
     "['MathGroupingCharacter', True, '\\u23df', <MathTopBotPositions.BOTTOM: 2>, <MathTopBotPositions.TOP: 1>]"),
    ("MathGroupingCharacter", "(x, '\\u23de', P.TOP, P.BOTTOM)", 1, 0,
     "['MathGroupingCharacter', True, '\\u23de', <MathTopBotPositions.TOP: 1>, <MathTopBotPositions.BOTTOM: 2>]"),
    ("MathGroupingCharacter", "(vertical_justification=P.TOP, position=P.TOP, character='[', element=x)", 1, 0,
     "['MathGroupingCharacter', True, '[', <MathTopBotPositions.TOP: 1>, <MathTopBotPositions.TOP: 1>]"),
]


def test_each_overload_of_the_classes_and_the_factories_makes_what_it_was_given(build):
    makers = {f"Math{e[0]}": (f[1], e[3], f[3], f[2]) for e, f in zip(ELEMENTS, FACTORIES)}
    rows = [(cls, args, ctor, call) + makers[cls] for cls, args, ctor, call, _ in MADE]
    out = build.run(prelude=PRELUDE, code="""
        for cls, args, ctor, call, method, own, factory, interface in %r:
            f = getattr(m, cls + "Factory")()
            i_f = getattr(m, "I" + cls + "Factory")._cast_to(f).value
            for maker, entry in (("m." + cls, f"{own}.ctor_00{ctor}_{cls}"),
                                 ("f." + method, f"{factory}.call_00{call}_Create{cls}"),
                                 ("i_f." + method, f"{interface}.call_00{call}_Create{cls}")):
                made, reached = entries(lambda: eval(maker + args))
                print(ascii(held(made)), reached == [entry])
    """ % rows).stdout.splitlines()
    assert out == [f"{held} True" for _, _, _, _, held in MADE for _ in range(3)]


TOO_MANY = "function takes at most 1 argument (2 given)"
ONE_UNIT = "string must contain one UTF-16 code unit"
NULL = "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'element')"
# (call, its refusal); `f` is the grouping character factory
REFUSED = [
    ("m.MathAccent(x, 'ab')", [TOO_MANY, ONE_UNIT]),
    ("m.MathAccent(x, '')", [TOO_MANY, ONE_UNIT]),
    ("m.MathAccent(x, '\\U0001F600')", [TOO_MANY, ONE_UNIT]),
    ("m.MathAccent(x, 5)", [TOO_MANY, "can't build Char from 'int'"]),
    ("m.MathAccent(5)", ["can't build IMathElement value from 'int'"] * 2),
    ("m.MathAccentFactory().create_math_accent('x', '~')", [TOO_MANY, "can't build IMathElement value from 'str'"]),
    ("m.MathBar(x, 1)", [TOO_MANY, "can't build MathTopBotPositions value from 'int'"]),
    ("m.MathBarFactory().create_math_bar(x, position=2)", [TOO_MANY, "can't build MathTopBotPositions value from 'int'"]),
    ("m.MathBar(x, m.MathLimitLocations.UNDER_OVER)",
     [TOO_MANY, "can't build MathTopBotPositions value from 'MathLimitLocations'"]),
    # a keyword of the longer form alone fails both, in the order of the callable that failed
    ("m.MathGroupingCharacter(x, character='{')", [TOO_MANY, im.missing_argument(None, "position", 3)]),
    ("f.create_math_grouping_character(x, character='{')", [im.missing_argument(None, "position", 3), TOO_MANY]),
    ("f.create_math_grouping_character(x, '{', P.TOP, 2)",
     ["can't build MathTopBotPositions value from 'int'", "function takes at most 1 argument (4 given)"]),
    ("m.MathGroupingCharacter(x, '{{', P.TOP, P.TOP)", ["function takes at most 1 argument (4 given)", ONE_UNIT]),
    ("m.MathAccent()", [im.missing_argument(None, "element", 1)] * 2),
    ("m.MathBar(x, P.TOP, P.TOP)", ["function takes at most 1 argument (3 given)",
                                    "function takes at most 2 arguments (3 given)"]),
    ("m.IMathAccent()", "type has no available constructor"),
    ("m.IMathGroupingCharacterFactory()", "type has no available constructor"),
    ("m.MathBarFactory(x)", "function takes at most 0 arguments (1 given)"),
    # a construct is always made of a base: None reaches the model, which refuses it
    ("m.MathAccent(None)", NULL),
    ("f.create_math_grouping_character(None)", NULL),
]


def test_calls_that_fit_no_overload_are_refused_with_every_overloads_message(build):
    out = build.run(prelude=PRELUDE, code="""
        f = m.MathGroupingCharacterFactory()
        for call, _ in %r:
            print(attempt(lambda: eval(call)))
    """ % REFUSED).stdout.splitlines()
    assert out == [r if r == NULL else f"TypeError: {r}" for _, r in REFUSED]


def test_the_element_operations_make_the_constructs_of_their_element(build):
    out = build.run(prelude=PRELUDE, code="""
        as_element = m.IMathElement._cast_to(x).value
        for made in (x.accent("~"), as_element.accent("\\u0303"), x.overbar(), as_element.underbar(), x.group(),
                     as_element.group("\\u23b4", P.TOP, P.BOTTOM), x.group(character="(", position=P.BOTTOM,
                                                                              vertical_justification=P.BOTTOM)):
            print(ascii(held(made)))
        # a construct is an element too: its own operations and its interface's make constructs of it
        bar = x.accent("~").overbar()
        view = m.IMathAccent._cast_to(x.accent("~")).value
        print(type(bar).__name__, type(bar.base).__name__, bar.base.base == x, type(view).__name__,
              type(view.underbar().base).__name__, type(m.MathBlock(x).group().base).__name__)
        print(attempt(lambda: x.group("{", P.TOP)), attempt(lambda: x.accent()))
    """).stdout.splitlines()
    assert out[:7] == [
        "['MathAccent', True, '~']",
        "['MathAccent', True, '\\u0303']",
        "['MathBar', True, <MathTopBotPositions.TOP: 1>]",
        "['MathBar', True, <MathTopBotPositions.BOTTOM: 2>]",
        "['MathGroupingCharacter', True, '\\u23df', <MathTopBotPositions.BOTTOM: 2>, <MathTopBotPositions.TOP: 1>]",
        "['MathGroupingCharacter', True, '\\u23b4', <MathTopBotPositions.TOP: 1>, <MathTopBotPositions.BOTTOM: 2>]",
        "['MathGroupingCharacter', True, '(', <MathTopBotPositions.BOTTOM: 2>, <MathTopBotPositions.BOTTOM: 2>]",
    ]
    assert out[7:] == [
        "MathBar MathAccent True IMathAccent MathAccent MathBlock",
        "TypeError: " + str(["function takes at most 0 arguments (2 given)",
                             im.missing_argument(None, "vertical_justification", 3)])
        + " TypeError: " + im.missing_argument(None, "accent_character", 1),
    ]


def test_the_settings_are_kept_replaced_and_refused_through_class_and_interface(build):
    out = build.run(prelude=PRELUDE, code="""
        made = (m.MathAccent(x), m.MathBar(x), m.MathGroupingCharacter(x))
        for construct in made:
            view = getattr(m, "I" + type(construct).__name__)._cast_to(construct).value
            names = [n for n in SETTINGS[type(construct).__name__] if n != "character"]
            if hasattr(construct, "character"):
                construct.character = "a"
                before = view.character
                view.character = "\\u00e9"
                print(before, ascii(construct.character), [attempt(lambda: setattr(view, "character", v))
                                                           for v in ("ab", "", "\\U0001F600", 1, None)],
                      attempt(lambda: delattr(construct, "character")).split(":")[0], ascii(view.character))
            for name in names:
                setattr(construct, name, P.TOP)
                before = getattr(view, name)
                setattr(view, name, P.NOT_DEFINED)
                print(name, repr(before), repr(getattr(construct, name)),
                      attempt(lambda: setattr(construct, name, 1)), attempt(lambda: setattr(view, name, None)),
                      attempt(lambda: delattr(view, name)).split(":")[0], repr(getattr(construct, name)))
            print(type(view.base).__name__, view.base == x, construct.as_i_math_element == construct,
                  type(view.as_i_math_element).__name__,
                  [attempt(lambda: setattr(t, n, x)).split(":")[0] for t in (construct, view) for n in ("base", "as_i_math_element")])
        print(attempt(lambda: setattr(made[0], "character", "\\ud800")).split(":")[0])
    """).stdout.splitlines()
    refused = str([f"TypeError: {ONE_UNIT}"] * 3 + ["TypeError: can't build Char from 'int'",
                                                    "TypeError: can't build Char from 'NoneType'"])
    position = ("{} <MathTopBotPositions.TOP: 1> <MathTopBotPositions.NOT_DEFINED: 0> "
                "TypeError: can't build MathTopBotPositions value from 'int' "
                "TypeError: can't build MathTopBotPositions value from 'NoneType' TypeError "
                "<MathTopBotPositions.NOT_DEFINED: 0>")
    tail = "MathematicalText True True {} " + str(["AttributeError"] * 4)
    assert out == [
        f"a '\\xe9' {refused} TypeError '\\xe9'", tail.format("MathAccent"),
        position.format("position"), tail.format("MathBar"),
        f"a '\\xe9' {refused} TypeError '\\xe9'", position.format("position"), position.format("vertical_justification"),
        tail.format("MathGroupingCharacter"),
        "UnicodeEncodeError",
    ]


def test_the_children_are_the_base_and_a_block_writes_them(build):
    out = build.run(prelude=PRELUDE, code="""
        y = m.MathematicalText("y")
        for construct in (x.accent("~"), m.MathBar(x), m.IMathGroupingCharacter._cast_to(m.MathGroupingCharacter(x)).value):
            children = construct.get_children()
            print(type(children).__name__, len(children), children[0] == x, type(children[0]).__name__)
        stream = io.BytesIO()
        m.MathBlock([x.accent("~"), y.overbar().group(), m.MathematicalText("=")]).write_as_math_ml(stream)
        print(stream.getvalue().decode())
    """).stdout.splitlines()
    assert out == ["_ArrayWrapper_2652F50E 1 True MathematicalText"] * 3 + [
        '<math xmlns="http://www.w3.org/1998/Math/MathML"><mrow><mi>x</mi></mrow><mrow><mrow><mi>y</mi></mrow></mrow>'
        '<mo>=</mo></math>']
