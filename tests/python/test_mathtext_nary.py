"""N-ary operators: the five types as Python sees them, where each binding stops and which failures
lie in a referenced type; operators made through the class and the factories by each overload and
through the nary and integral operations, read back through their parts and settings; the
refusals of calls that fit no overload; and the display settings kept and refused through the
class and both interfaces."""
import binding_checks
import math_checks
import probe
from interpreter_messages import missing_argument, too_many_keywords
from probe import CLASS_TAIL, INTERFACE_TAIL, ELEMENT_OPERATIONS as ELEMENT

PRELUDE = """
from math_probe import z, m, T, attempt, recorded, entries, shape
N, I, L = m.MathNaryOperatorTypes, m.MathIntegralTypes, m.MathLimitLocations
def parts(op):
    # the symbol, the base, the lower and upper limit and the limit location
    return "%s %s %s %s %r" % (ascii(op.operator), shape(op.base), shape(op.subscript), shape(op.superscript),
                               op.limit_location)
"""

NONE = "TypeError: type has no available constructor"
SETTINGS = ["operator", "limit_location", "grow_to_match_operand_height", "hide_subscript", "hide_superscript"]
SETTING_ENTRIES = ["get_Operator", "set_Operator", "get_LimitLocation", "set_LimitLocation", "get_GrowToMatchOperandHeight",
                   "set_GrowToMatchOperandHeight", "get_HideSubscript", "set_HideSubscript", "get_HideSuperscript",
                   "set_HideSuperscript"]
CREATE = ["call_000_CreateMathNaryOperator", "call_001_CreateMathNaryOperator", "call_002_CreateMathNaryOperator"]

# (type, Python base, both interface sets, what calling it gives, public members in table order,
#  its binding class, its entries in binding order)
TYPES = [
    ("IMathNaryOperator", "object", ["IMathElement", "IMathNaryOperatorProperties"], NONE,
     ELEMENT + ["get_type", "base", "subscript", "superscript", "as_i_math_element", "as_i_math_nary_operator_properties"]
     + SETTINGS, "WrpCs_IMathNar_24146726",
     ["get_Base", "get_Subscript", "get_Superscript", "get_AsIMathElement", "get_AsIMathNaryOperatorProperties"]
     + INTERFACE_TAIL),
    ("IMathNaryOperatorFactory", "object", [], NONE, ["create_math_nary_operator", "get_type"], "WrpCs_IMathNar_98A70921",
     CREATE + INTERFACE_TAIL),
    ("IMathNaryOperatorProperties", "object", [], NONE, ["get_type"] + SETTINGS, "WrpCs_IMathNar_9546E181",
     SETTING_ENTRIES + INTERFACE_TAIL),
    ("MathNaryOperator", "MathElementBase", ["IMathElement", "IMathNaryOperator", "IMathNaryOperatorProperties"],
     "TypeError: " + str([missing_argument(None, "operator_symbol", 1)] * 3),
     ["get_children", "get_type", "base", "subscript", "superscript"] + SETTINGS
     + ["as_i_math_element", "as_i_math_nary_operator_properties"], "WrpCs_MathNary_ADDF23CD",
     ["ctor_000_MathNaryOperator", "ctor_001_MathNaryOperator", "ctor_002_MathNaryOperator", "call_000_GetChildren",
      "get_Base", "get_Subscript", "get_Superscript"] + SETTING_ENTRIES + CLASS_TAIL),
    ("MathNaryOperatorFactory", "object", ["IMathNaryOperatorFactory"], "MathNaryOperatorFactory",
     ["create_math_nary_operator", "get_type"], "WrpCs_MathNary_89A33FC5",
     ["ctor_000_MathNaryOperatorFactory"] + CREATE + CLASS_TAIL),
]


def test_the_nary_types_as_python_sees_them(build):
    got, expected = math_checks.surfaces(build, TYPES)
    assert got == expected
    out = build.run(prelude=PRELUDE, code="""
        print(attempt(lambda: m.MathNaryOperatorFactory(1)), attempt(lambda: m.MathNaryOperatorFactory(x=1)))
    """).stdout.splitlines()
    assert out == [f"TypeError: function takes at most 0 arguments (1 given) TypeError: {too_many_keywords(None, 0, 1)}"]


test_each_binding_stops_at_its_first_missing_entry = binding_checks.stop_test(
    "zelkor.zeduva.mathtext", "WrpNs_MathText",
    [(t[0], t[5], t[6]) for t in TYPES])


# (the binding class refused, the outcome of making each type that fails: whether the failure lies
#  in a type it refers to); the properties interface is a source of the operator interface only
REFERENCED = [
    ("WrpNs_MathText.WrpCs_IMathEle_2652F50E", {"MathNaryOperator": True, "IMathNaryOperator": True}),
    ("WrpNs_MathText.WrpCs_MathElem_22BE9F3F", {"MathNaryOperator": True}),
    ("WrpNs_MathText.WrpCs_IMathNar_24146726", {"MathNaryOperator": True, "IMathNaryOperator": False}),
    ("WrpNs_MathText.WrpCs_IMathNar_9546E181", {"IMathNaryOperator": True, "IMathNaryOperatorProperties": False}),
    ("WrpNs_MathText.WrpCs_IMathNar_98A70921", {"IMathNaryOperatorFactory": False}),
]
ORDER = ["MathNaryOperator", "IMathNaryOperator", "IMathNaryOperatorProperties", "MathNaryOperatorFactory",
         "IMathNaryOperatorFactory"]


def test_a_failing_referenced_binding_is_reported_as_such(build):
    for wrapper, outcomes in REFERENCED:
        entry = "btp_IsAssignable"
        got, expected = probe.refused_states(build, ORDER, wrapper, entry, outcomes, "zelkor.zeduva.mathtext")
        assert got == expected, wrapper


def test_a_broken_properties_binding_leaves_the_class_and_its_own_settings_working(build):
    out = build.run(prelude=PRELUDE, code="""
        import probe
        op = m.MathNaryOperator("\\u2211", T("k"), T("0"), T("n"))
        op.hide_subscript = True
        op.operator = "\\u220f"
        print(ascii(op.operator), op.hide_subscript, shape(op))
        # the interface's own guarded built-ins are refused; a factory's result still comes back as the class
        for call in (lambda: m.IMathNaryOperator._cast_to(op), lambda: m.IMathNaryOperator._type_of(),
                     lambda: m.IMathNaryOperatorFactory._cast_to(m.MathNaryOperatorFactory()).value
                         .create_math_nary_operator("x", None)):
            try:
                call()
                print("made")
            except TypeError as error:
                print([text[:60] for _, text in probe.chain(error)])
    """, env=build.env(
        ZELKOR_STANDIN_CORECLRWRAP_REFUSE="WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_MathText.WrpCs_IMathNar_9546E181.get_Operator"))
    own = probe.binding_failure("WrpNs_MathText.WrpCs_IMathNar_9546E181", "get_Operator")[:60]
    chained = str(["one or more refereced type is not initialized", own])
    assert out.stdout.splitlines() == ["'\\u220f' True MathNaryOperator('k', '0', 'n')", chained, chained, "made"]


# (call, the parts it makes, the overload's entry); `k`, `a` and `b` are text, `blk` a block
MADE_BY = [
    ("('\\u2211', k, a, b)", "'\\u2211' 'k' 'a' 'b'", 0),
    ("('\\u2211', k, a)", "'\\u2211' 'k' 'a' None", 1),
    ("('\\u2211', k)", "'\\u2211' 'k' None None", 2),
    ("('x', blk, None, b)", "'x' MathBlock('p', 'q') None 'b'", 0),
    ("('x', None, None)", "'x' None None None", 1),
    ("('x', None)", "'x' None None None", 2),
    ("(operator_symbol='\\u222b', base_argument=k, lower_limit=a, upper_limit=b)", "'\\u222b' 'k' 'a' 'b'", 0),
    ("(lower_limit=a, base_argument=k, operator_symbol='\\u220f')", "'\\u220f' 'k' 'a' None", 1),
    ("('\\u22c3', base_argument=k)", "'\\u22c3' 'k' None None", 2),
]


def test_operators_are_made_by_each_overload_of_the_class_and_the_factories(build):
    out = build.run(prelude=PRELUDE, code="""
        k, a, b, blk = T("k"), T("a"), T("b"), m.MathBlock([T("p"), T("q")])
        f = m.MathNaryOperatorFactory()
        i_f = m.IMathNaryOperatorFactory._cast_to(f).value
        makers = [("MathNary_ADDF23CD.ctor_00%%d_MathNaryOperator", "m.MathNaryOperator"),
                  ("MathNary_89A33FC5.call_00%%d_CreateMathNaryOperator", "f.create_math_nary_operator"),
                  ("IMathNar_98A70921.call_00%%d_CreateMathNaryOperator", "i_f.create_math_nary_operator")]
        for entry, maker in makers:
            for args, _, overload in %r:
                made, reached = entries(lambda: eval(maker + args))
                print(type(made).__name__, parts(made), reached == [entry %% overload])
        op = m.MathNaryOperator("\\u2211", k, a, b)
        print(op.base == k, op.subscript == a, op.superscript == b, op.base is op.base, shape(op))
        print(type(op.get_children()).__name__, shape(m.MathNaryOperator("\\u2211", None, None, b)))
    """ % (MADE_BY,)).stdout.splitlines()
    default = "<MathLimitLocations.NOT_DEFINED: 0>"
    assert out[:-2] == [f"MathNaryOperator {made} {default} True" for _, made, _ in MADE_BY] * 3
    assert out[-2:] == ["True True True False MathNaryOperator('k', 'a', 'b')",
                        "_ArrayWrapper_2652F50E MathNaryOperator('b')"]


SYMBOL = "string must contain one UTF-16 code unit"
# (call, its refusal)
REFUSED = [
    ("m.MathNaryOperator('ab', k)", [SYMBOL] * 3),
    ("m.MathNaryOperator('', k, a, b)", [SYMBOL, "function takes at most 3 arguments (4 given)",
                                         "function takes at most 2 arguments (4 given)"]),
    ("m.MathNaryOperator('\\U0001d6f4', k)", [SYMBOL] * 3),
    ("m.MathNaryOperator(k)", ["can't build Char from 'zelkor.zeduva.mathtext.MathematicalText'"] * 3),
    ("m.MathNaryOperator(1, k)", ["can't build Char from 'int'"] * 3),
    ("m.MathNaryOperator('x', 'k')", ["can't build IMathElement value from 'str'"] * 3),
    ("m.MathNaryOperator('x', k, a, 5)", ["can't build IMathElement value from 'int'",
                                          "function takes at most 3 arguments (4 given)",
                                          "function takes at most 2 arguments (4 given)"]),
    ("f.create_math_nary_operator('x', k, 'a')", ["can't build IMathElement value from 'str'"] * 2
     + ["function takes at most 2 arguments (3 given)"]),
    ("i_f.create_math_nary_operator(None, k)", ["can't build Char from 'NoneType'"] * 3),
]


def test_calls_that_fit_no_overload_are_refused_with_every_overloads_message(build):
    out = build.run(prelude=PRELUDE, code="""
        k, a, b, f = T("k"), T("a"), T("b"), m.MathNaryOperatorFactory()
        i_f = m.IMathNaryOperatorFactory._cast_to(f).value
        for call, _ in %r:
            print(entries(lambda: eval(call)))
    """ % (REFUSED,)).stdout.splitlines()
    assert out == [str((f"TypeError: {refusal}", [])) for _, refusal in REFUSED]


# (operation on the text `k`, the parts it makes)
OPERATIONS = [
    ("k.nary(N.SUMMATION, a, b)", "'\\u2211' 'k' 'a' 'b' <MathLimitLocations.NOT_DEFINED: 0>"),
    ("k.nary(N.PRODUCT, 'i=1', 'n')", "'\\u220f' 'k' 'i=1' 'n' <MathLimitLocations.NOT_DEFINED: 0>"),
    ("k.nary(N.CO_PRODUCT, None, b)", "'\\u2210' 'k' None 'b' <MathLimitLocations.NOT_DEFINED: 0>"),
    ("k.nary(N.INTERSECTION, 'a', None)", "'\\u22c2' 'k' 'a' None <MathLimitLocations.NOT_DEFINED: 0>"),
    ("k.nary(type=N.UNION, lower_limit=a, upper_limit=b)", "'\\u22c3' 'k' 'a' 'b' <MathLimitLocations.NOT_DEFINED: 0>"),
    ("k.nary(N.LOGICAL_AND, a, b)", "'\\u22c0' 'k' 'a' 'b' <MathLimitLocations.NOT_DEFINED: 0>"),
    ("k.nary(N.LOGICAL_OR, a, b)", "'\\u22c1' 'k' 'a' 'b' <MathLimitLocations.NOT_DEFINED: 0>"),
    ("k.integral(I.SIMPLE, a, b, L.UNDER_OVER)", "'\\u222b' 'k' 'a' 'b' <MathLimitLocations.UNDER_OVER: 1>"),
    ("k.integral(I.DOUBLE, a, b)", "'\\u222c' 'k' 'a' 'b' <MathLimitLocations.NOT_DEFINED: 0>"),
    ("k.integral(I.TRIPLE)", "'\\u222d' 'k' None None <MathLimitLocations.NOT_DEFINED: 0>"),
    ("k.integral(I.CONTOUR, '0', '1', L.SUBSCRIPT_SUPERSCRIPT)",
     "'\\u222e' 'k' '0' '1' <MathLimitLocations.SUBSCRIPT_SUPERSCRIPT: 2>"),
    ("k.integral(I.SURFACE, '0', '1')", "'\\u222f' 'k' '0' '1' <MathLimitLocations.NOT_DEFINED: 0>"),
    ("k.integral(integral_type=I.VOLUME, lower_limit=None, upper_limit=b, limit_locations=L.NOT_DEFINED)",
     "'\\u2230' 'k' None 'b' <MathLimitLocations.NOT_DEFINED: 0>"),
    ("blk.nary(N.SUMMATION, 'i', 'n')", "'\\u2211' MathBlock('p', 'q') 'i' 'n' <MathLimitLocations.NOT_DEFINED: 0>"),
    ("ik.integral(I.SIMPLE, 'a', 'b', L.UNDER_OVER)", "'\\u222b' 'k' 'a' 'b' <MathLimitLocations.UNDER_OVER: 1>"),
    ("k.integral(I.SIMPLE).nary(N.SUMMATION, a, b)",
     "'\\u2211' MathNaryOperator('k') 'a' 'b' <MathLimitLocations.NOT_DEFINED: 0>"),
]


def test_the_nary_and_integral_operations_make_operators_over_the_element(build):
    out = build.run(prelude=PRELUDE, code="""
        k, a, b, blk = T("k"), T("a"), T("b"), m.MathBlock([T("p"), T("q")])
        ik = m.IMathElement._cast_to(k).value
        for call, _ in %r:
            made = eval(call)
            print(type(made).__name__, parts(made))
        op = k.nary(N.SUMMATION, a, b)
        print(op.base == k, op.subscript == a, op.superscript == b, type(ik).__name__)
        # an operator kind that the enumeration does not hold is refused by the managed side
        print(attempt(lambda: k.nary(N.LOGICAL_OR | N.PRODUCT, a, b)).splitlines()[0])
    """ % (OPERATIONS,)).stdout.splitlines()
    assert out == [f"MathNaryOperator {made}" for _, made in OPERATIONS] + [
        "True True True IMathElement",
        "RuntimeError: Proxy error(System.ArgumentOutOfRangeException): no such operator (Parameter 'type')"]


def test_the_display_settings_are_kept_and_refused_through_the_class_and_both_interfaces(build):
    out = build.run(prelude=PRELUDE, code="""
        op = m.MathNaryOperator("\\u2211", T("k"), T("a"), T("b"))
        view = m.IMathNaryOperator._cast_to(op).value
        props = m.IMathNaryOperatorProperties._cast_to(op).value
        up = view.as_i_math_nary_operator_properties
        print(type(view).__name__, type(props).__name__, type(up).__name__, up == op,
              type(op.as_i_math_element).__name__, type(view.as_i_math_element).__name__,
              type(op.as_i_math_nary_operator_properties).__name__, hasattr(props, "join"), hasattr(props, "base"))
        print(ascii(op.operator), repr(op.limit_location), op.grow_to_match_operand_height, op.hide_subscript,
              op.hide_superscript)
        op.operator = "\\u222b"
        view.limit_location = L.UNDER_OVER
        props.grow_to_match_operand_height = True
        view.hide_subscript = True
        props.hide_superscript = True
        for target in (op, view, props):
            print(ascii(target.operator), repr(target.limit_location), target.grow_to_match_operand_height,
                  target.hide_subscript, target.hide_superscript, type(target.hide_subscript).__name__)
        props.hide_subscript = False
        print(op.hide_subscript, shape(view))
        # the interface's settings go through the properties interface's entries with the object's handle
        print(entries(lambda: ascii(view.operator)), entries(lambda: setattr(view, "hide_superscript", False)),
              entries(lambda: op.limit_location))
        refusals = [("operator", ""), ("operator", "ab"), ("operator", 1), ("limit_location", 1),
                    ("limit_location", m.MathIntegralTypes.DOUBLE), ("grow_to_match_operand_height", 1),
                    ("hide_subscript", 1), ("hide_superscript", None)]
        for target in (op, view, props):
            print([attempt(lambda: setattr(target, name, value)) for name, value in refusals])
            print([attempt(lambda: delattr(target, name)).split(" of ")[0] for name in ("operator", "hide_subscript")],
                  [attempt(lambda: setattr(target, name, None)).split(":")[0] for name in
                   ("base", "subscript", "superscript", "as_i_math_element", "as_i_math_nary_operator_properties")
                   if hasattr(target, name)])
        print(ascii(op.operator), repr(op.limit_location), op.grow_to_match_operand_height, op.hide_subscript,
              op.hide_superscript)
    """).stdout.splitlines()
    kept = "'\\u222b' <MathLimitLocations.UNDER_OVER: 1> True True True bool"
    refused = str(["TypeError: string must contain one UTF-16 code unit"] * 2
                  + ["TypeError: can't build Char from 'int'", "TypeError: can't build MathLimitLocations value from 'int'",
                     "TypeError: can't build MathLimitLocations value from 'MathIntegralTypes'",
                     "TypeError: can't build bool from 'int'", "TypeError: can't build bool from 'int'",
                     "TypeError: can't build bool from 'NoneType'"])
    deleted = str(["TypeError: can't delete the 'operator' attribute", "TypeError: can't delete the 'hide_subscript' attribute"])
    assert out == [
        "IMathNaryOperator IMathNaryOperatorProperties MathNaryOperator True MathNaryOperator MathNaryOperator "
        "MathNaryOperator False False",
        "'\\u2211' <MathLimitLocations.NOT_DEFINED: 0> False False False",
        kept, kept, kept,
        "False IMathNaryOperator('k', 'a', 'b')",
        "(\"'\\\\u222b'\", ['IMathNar_9546E181.get_Operator']) (None, ['IMathNar_9546E181.set_HideSuperscript']) "
        "(<MathLimitLocations.UNDER_OVER: 1>, ['MathNary_ADDF23CD.get_LimitLocation'])",
        refused, f"{deleted} {['AttributeError'] * 5}",
        refused, f"{deleted} {['AttributeError'] * 5}",
        refused, f"{deleted} []",
        "'\\u222b' <MathLimitLocations.UNDER_OVER: 1> True False False",
    ]
