"""Fractions and radicals: the eight types as Python sees them, where each binding stops and which
failures lie in a referenced type; fractions and radicals made by each overload of the classes and
the factories and by the element operations divide and radical, holding what they were made of;
their settings kept and refused; and a block's MathML writing their parts."""
import binding_checks
import math_checks
import probe
from interpreter_messages import missing_argument, too_many_keywords
from probe import CLASS_TAIL, INTERFACE_TAIL, ELEMENT_OPERATIONS as ELEMENT

PRELUDE = """
import io
from math_probe import z, m, attempt, recorded, entries, values
T, F = m.MathematicalText, m.MathFractionTypes
"""

NONE = "TypeError: type has no available constructor"
FRACTION = ["fraction_type", "numerator", "denominator", "as_i_math_element"]
RADICAL = ["base", "degree", "hide_degree", "as_i_math_element"]
CREATE_FRACTION = ["call_000_CreateMathFraction", "call_001_CreateMathFraction"]

# (type, Python base, both interface sets, what calling it gives, public members in table order,
#  its binding class, its entries in binding order)
TYPES = [
    ("IMathFraction", "object", ["IMathElement"], NONE, ELEMENT + ["get_type"] + FRACTION, "WrpCs_IMathFra_4A4C5825",
     ["get_FractionType", "set_FractionType", "get_Numerator", "get_Denominator", "get_AsIMathElement"]
     + INTERFACE_TAIL),
    ("IMathFractionFactory", "object", [], NONE, ["create_math_fraction", "get_type"], "WrpCs_IMathFra_36ADCC48",
     CREATE_FRACTION + INTERFACE_TAIL),
    ("MathFraction", "MathElementBase", ["IMathElement", "IMathFraction"],
     "TypeError: " + str([missing_argument(None, "numerator", 1)] * 2),
     ["get_children", "get_type"] + FRACTION, "WrpCs_MathFrac_53EDC740",
     ["ctor_000_MathFraction", "ctor_001_MathFraction", "call_000_GetChildren", "get_FractionType",
      "set_FractionType", "get_Numerator", "get_Denominator"] + CLASS_TAIL),
    ("MathFractionFactory", "object", ["IMathFractionFactory"], "MathFractionFactory",
     ["create_math_fraction", "get_type"], "WrpCs_MathFrac_8709C9D4",
     ["ctor_000_MathFractionFactory"] + CREATE_FRACTION + CLASS_TAIL),
    ("IMathRadical", "object", ["IMathElement"], NONE, ELEMENT + ["get_type"] + RADICAL, "WrpCs_IMathRad_08F5672F",
     ["get_Base", "get_Degree", "get_HideDegree", "set_HideDegree", "get_AsIMathElement"] + INTERFACE_TAIL),
    ("IMathRadicalFactory", "object", [], NONE, ["create_math_radical", "get_type"], "WrpCs_IMathRad_A43385EA",
     ["call_000_CreateMathRadical"] + INTERFACE_TAIL),
    ("MathRadical", "MathElementBase", ["IMathElement", "IMathRadical"],
     "TypeError: " + missing_argument(None, "base_argument", 1),
     ["get_children", "get_type"] + RADICAL, "WrpCs_MathRadi_B904130C",
     ["ctor_000_MathRadical", "call_000_GetChildren", "get_Base", "get_Degree", "get_HideDegree", "set_HideDegree"]
     + CLASS_TAIL),
    ("MathRadicalFactory", "object", ["IMathRadicalFactory"], "MathRadicalFactory",
     ["create_math_radical", "get_type"], "WrpCs_MathRadi_9D9891A7",
     ["ctor_000_MathRadicalFactory", "call_000_CreateMathRadical"] + CLASS_TAIL),
]


def test_the_fraction_and_radical_types_as_python_sees_them(build):
    got, expected = math_checks.surfaces(build, TYPES)
    assert got == expected
    out = build.run(prelude=PRELUDE, code="""
        print(attempt(lambda: m.MathFractionFactory(1)), attempt(lambda: m.MathRadicalFactory(x=1)))
        print(m.MathFraction.__base__ is m.MathElementBase, m.MathRadical.__base__ is m.MathElementBase)
    """).stdout.splitlines()
    assert out == ["TypeError: function takes at most 0 arguments (1 given) TypeError: " + too_many_keywords(None, 0, 1),
                   "True True"]


test_each_binding_stops_at_its_first_missing_entry = binding_checks.stop_test(
    "zelkor.zeduva.mathtext", "WrpNs_MathText",
    [(t[0], t[5], t[6]) for t in TYPES])


BASE = ("WrpNs_MathText.WrpCs_MathElem_22BE9F3F", "call_000_Join")
ELEMENT_BINDING = ("WrpNs_MathText.WrpCs_IMathEle_2652F50E", "call_000_Join")
FRACTION_INTERFACE = ("WrpNs_MathText.WrpCs_IMathFra_4A4C5825", "get_AsIMathElement")
RADICAL_INTERFACE = ("WrpNs_MathText.WrpCs_IMathRad_08F5672F", "get_AsIMathElement")
# (type, the entries refused, the one reported: it lies in a type it refers to, the first asked)
REFERENCED = [
    ("MathFraction", [ELEMENT_BINDING], ELEMENT_BINDING),
    ("MathFraction", [BASE], BASE),
    ("MathFraction", [FRACTION_INTERFACE], FRACTION_INTERFACE),
    ("MathFraction", [FRACTION_INTERFACE, BASE], BASE),
    ("IMathFraction", [ELEMENT_BINDING], ELEMENT_BINDING),
    ("MathRadical", [BASE], BASE),
    ("MathRadical", [RADICAL_INTERFACE], RADICAL_INTERFACE),
    ("MathRadical", [RADICAL_INTERFACE, BASE], BASE),
    ("IMathRadical", [ELEMENT_BINDING], ELEMENT_BINDING),
]


def test_a_failing_referenced_binding_is_reported_as_such_and_spares_the_factories(build):
    for name, refused, (wrapper, entry) in REFERENCED:
        got = probe.host_states(build, [name, "MathFractionFactory", "MathRadicalFactory"], refused,
                                "zelkor.zeduva.mathtext")
        assert got == probe.binding_outcomes([(wrapper, entry, True), None, None]), (name, refused)
    # a factory does not consult its factory interface
    got = probe.host_states(build, ["MathFractionFactory", "IMathFractionFactory"],
                            [("WrpNs_MathText.WrpCs_IMathFra_36ADCC48", "btp_IsAssignable")], "zelkor.zeduva.mathtext")
    assert got == probe.binding_outcomes([None, ("WrpNs_MathText.WrpCs_IMathFra_36ADCC48", "btp_IsAssignable", False)])


# (call on the numerator `a` and the denominator `b`, the fraction type it has, the overload it reaches)
FRACTIONS = [
    ("{}(a, b)", "BAR", 1),
    ("{}(a, b, F.SKEWED)", "SKEWED", 0),
    ("{}(numerator=a, denominator=b, fraction_type=F.LINEAR)", "LINEAR", 0),
    ("{}(fraction_type=F.NO_BAR, denominator=b, numerator=a)", "NO_BAR", 0),
    ("{}(a, denominator=b)", "BAR", 1),
]


def test_fractions_are_made_by_each_overload_and_hold_what_they_were_made_of(build):
    out = build.run(prelude=PRELUDE, code="""
        a, b = T("a"), m.MathBlock([T("1"), T("2")])
        f = m.MathFractionFactory()
        i_f = m.IMathFractionFactory._cast_to(f).value
        makers = [("MathFrac_53EDC740.ctor_00%%d_MathFraction", "m.MathFraction"),
                  ("MathFrac_8709C9D4.call_00%%d_CreateMathFraction", "f.create_math_fraction"),
                  ("IMathFra_36ADCC48.call_00%%d_CreateMathFraction", "i_f.create_math_fraction")]
        for entry, maker in makers:
            for call, kind, overload in %r:
                made, reached = entries(lambda: eval(call.format(maker)))
                print(type(made).__name__, made.numerator == a, made.denominator == b, made.fraction_type.name,
                      values(made.get_children()), reached == [entry %% overload])
    """ % (FRACTIONS,)).stdout.splitlines()
    assert out == [f"MathFraction True True {kind} ['a', 'MathBlock'] True" for _, kind, _ in FRACTIONS] * 3


# (call on the base `a` and the degree `b`, the entry it reaches)
RADICALS = [
    ("m.MathRadical(a, b)", "MathRadi_B904130C.ctor_000_MathRadical"),
    ("m.MathRadical(degree_argument=b, base_argument=a)", "MathRadi_B904130C.ctor_000_MathRadical"),
    ("f.create_math_radical(a, b)", "MathRadi_9D9891A7.call_000_CreateMathRadical"),
    ("i_f.create_math_radical(a, degree_argument=b)", "IMathRad_A43385EA.call_000_CreateMathRadical"),
]


def test_radicals_are_made_by_the_class_and_the_factories_with_or_without_a_degree(build):
    out = build.run(prelude=PRELUDE, code="""
        a, b = T("x"), T("3")
        f = m.MathRadicalFactory()
        i_f = m.IMathRadicalFactory._cast_to(f).value
        for call, entry in %r:
            made, reached = entries(lambda: eval(call))
            print(type(made).__name__, made.base == a, made.degree == b, made.hide_degree,
                  values(made.get_children()), reached == [entry])
        # without a degree it is a square root: its only part is the base
        for root in (m.MathRadical(a, None), f.create_math_radical(a, None)):
            print(root.degree, values(root.get_children()))
    """ % (RADICALS,)).stdout.splitlines()
    assert out == ["MathRadical True True False ['x', '3'] True"] * len(RADICALS) + ["None ['x']"] * 2


# (call on the element `x`, the type of what it gives, its parts in order, its fraction type or
#  whether its degree is hidden, the entry it reaches)
OPERATIONS = [
    ("x.divide(d)", "MathFraction", "['x', 'y']", "BAR", "MathElem_22BE9F3F.call_000_Divide"),
    ("x.divide('2')", "MathFraction", "['x', '2']", "BAR", "MathElem_22BE9F3F.call_001_Divide"),
    ("x.divide(d, F.SKEWED)", "MathFraction", "['x', 'y']", "SKEWED", "MathElem_22BE9F3F.call_002_Divide"),
    ("x.divide(fraction_type=F.LINEAR, denominator='2')", "MathFraction", "['x', '2']", "LINEAR",
     "MathElem_22BE9F3F.call_003_Divide"),
    ("ix.divide('2', F.NO_BAR)", "MathFraction", "['x', '2']", "NO_BAR", "IMathEle_2652F50E.call_003_Divide"),
    ("x.radical(d)", "MathRadical", "['x', 'y']", "False", "MathElem_22BE9F3F.call_000_Radical"),
    ("x.radical('3')", "MathRadical", "['x', '3']", "False", "MathElem_22BE9F3F.call_001_Radical"),
    ("ix.radical(degree='3')", "MathRadical", "['x', '3']", "False", "IMathEle_2652F50E.call_001_Radical"),
    ("x.radical(None)", "MathRadical", "['x']", "False", "MathElem_22BE9F3F.call_000_Radical"),
]


def test_divide_and_radical_make_the_element_the_numerator_or_the_base(build):
    out = build.run(prelude=PRELUDE, code="""
        x, d = T("x"), T("y")
        ix = m.IMathElement._cast_to(x).value
        for call, _, _, _, _ in %r:
            made, reached = entries(lambda: eval(call))
            first = made.numerator if isinstance(made, m.MathFraction) else made.base
            setting = made.fraction_type.name if isinstance(made, m.MathFraction) else made.hide_degree
            print(type(made).__name__, values(made.get_children()), setting, reached, first == x)
        # a block divided is the numerator as a whole
        blk = m.MathBlock([T("p"), T("q")])
        print(values(blk.divide("2").get_children()), values(blk.divide("2").numerator))
    """ % (OPERATIONS,)).stdout.splitlines()
    assert out == [f"{kind} {parts} {setting} {[entry]} True" for _, kind, parts, setting, entry in OPERATIONS] + [
        "['MathBlock', '2'] ['p', 'q']"]


def test_calls_that_fit_no_overload_are_refused_with_each_overloads_message(build):
    refused = [
        ("m.MathFraction(a, b, 2)", "TypeError: [\"can't build MathFractionTypes value from 'int'\", "
         "'function takes at most 2 arguments (3 given)']"),
        ("m.MathFraction(a)", "TypeError: " + str([missing_argument(None, "denominator", 2)] * 2)),
        ("m.MathFraction()", "TypeError: " + str([missing_argument(None, "numerator", 1)] * 2)),
        ("f.create_math_fraction(a, 'b')", "TypeError: " + str(["can't build IMathElement value from 'str'"] * 2)),
        ("m.MathRadical(a)", "TypeError: " + missing_argument(None, "degree_argument", 2)),
        ("m.MathRadical(a, 3)", "TypeError: can't build IMathElement value from 'int'"),
        ("r.create_math_radical(1, a)", "TypeError: can't build IMathElement value from 'int'"),
        ("m.IMathFraction()", NONE),
        ("m.IMathRadicalFactory()", NONE),
    ]
    out = build.run(prelude=PRELUDE, code="""
        a, b = T("a"), T("b")
        f, r = m.MathFractionFactory(), m.MathRadicalFactory()
        for call, _ in %r:
            print(attempt(lambda: eval(call)))
    """ % (refused,)).stdout.splitlines()
    assert out == [given for _, given in refused]


def test_null_parts_pass_to_the_managed_side_which_refuses_a_missing_numerator_or_base(build):
    out = build.run(prelude=PRELUDE, code="""
        a = T("a")
        for call in ("m.MathFraction(None, a)", "m.MathFraction(a, None, F.BAR)", "m.MathRadical(None, a)",
                     "a.divide(None)"):
            made, reached = entries(lambda: attempt(lambda: eval(call)))
            print(made.split(":")[0], "ArgumentNullException" in made, reached)
    """).stdout.splitlines()
    assert out == [
        "RuntimeError True ['MathFrac_53EDC740.ctor_001_MathFraction']",
        "RuntimeError True ['MathFrac_53EDC740.ctor_000_MathFraction']",
        "RuntimeError True ['MathRadi_B904130C.ctor_000_MathRadical']",
        "RuntimeError True ['MathElem_22BE9F3F.call_000_Divide']",
    ]


def test_the_settings_are_kept_and_refused_through_class_and_interface(build):
    out = build.run(prelude=PRELUDE, code="""
        frac, root = m.MathFraction(T("a"), T("b")), m.MathRadical(T("x"), T("3"))
        ifrac, iroot = m.IMathFraction._cast_to(frac).value, m.IMathRadical._cast_to(root).value
        frac.fraction_type = F.SKEWED
        print(repr(ifrac.fraction_type))
        ifrac.fraction_type = F.LINEAR
        print(repr(frac.fraction_type))
        root.hide_degree = True
        print(iroot.hide_degree, type(iroot.hide_degree).__name__)
        iroot.hide_degree = False
        print(root.hide_degree)
        for target in (frac, ifrac):
            print(attempt(lambda: setattr(target, "fraction_type", 1)), attempt(lambda: delattr(target, "fraction_type")).split(":")[0],
                  [attempt(lambda: setattr(target, p, None)).split(":")[0] for p in ("numerator", "denominator", "as_i_math_element")],
                  repr(target.fraction_type))
        for target in (root, iroot):
            print(attempt(lambda: setattr(target, "hide_degree", 1)), attempt(lambda: delattr(target, "hide_degree")).split(":")[0],
                  [attempt(lambda: setattr(target, p, None)).split(":")[0] for p in ("base", "degree", "as_i_math_element")],
                  target.hide_degree)
        for made, view in ((frac, ifrac), (root, iroot)):
            up = made.as_i_math_element
            print(type(view).__name__, type(up).__name__, up == made, type(view.as_i_math_element).__name__,
                  type(view.get_children()).__name__, values(view.get_children()) == values(made.get_children()))
    """).stdout.splitlines()
    assert out == [
        "<MathFractionTypes.SKEWED: 2>",
        "<MathFractionTypes.LINEAR: 3>",
        "True bool",
        "False",
    ] + ["TypeError: can't build MathFractionTypes value from 'int' TypeError "
         "['AttributeError', 'AttributeError', 'AttributeError'] <MathFractionTypes.LINEAR: 3>"] * 2 + [
        "TypeError: can't build bool from 'int' TypeError ['AttributeError', 'AttributeError', 'AttributeError'] False"
    ] * 2 + [
        "IMathFraction MathFraction True MathFraction _ArrayWrapper_2652F50E True",
        "IMathRadical MathRadical True MathRadical _ArrayWrapper_2652F50E True",
    ]


def test_a_block_writes_the_parts_of_its_fractions_and_radicals_as_mathml(build):
    out = build.run(prelude=PRELUDE, code="""
        blk = m.MathBlock([T("1").divide("2"), T("x").radical("3"), T("y").radical(None)])
        stream = io.BytesIO()
        blk.write_as_math_ml(stream)
        print(stream.getvalue().decode())
    """).stdout.splitlines()
    assert out == ['<math xmlns="http://www.w3.org/1998/Math/MathML"><mrow><mn>1</mn><mn>2</mn></mrow>'
                   '<mrow><mi>x</mi><mn>3</mn></mrow><mrow><mi>y</mi></mrow></math>']
