"""Functions and limits: the eight types as Python sees them, where each binding stops and which
failures lie in a referenced type; functions and limits made through the classes and the factories
by each overload and through the element operations, read back through their parts; the refusals
of calls that fit no overload; the upper-limit flag kept and refused; and the constructs written
inside a block's MathML."""
import binding_checks
import math_checks
import probe
from interpreter_messages import missing_argument, too_many_keywords
from probe import CLASS_TAIL, INTERFACE_TAIL, ELEMENT_OPERATIONS as ELEMENT

PRELUDE = """
import io
from math_probe import z, m, T, attempt, recorded, entries, shape
F1, F2 = m.MathFunctionsOfOneArgument, m.MathFunctionsOfTwoArguments
"""

NONE = "TypeError: type has no available constructor"
CREATE_FUNCTION = ["call_000_CreateMathFunction", "call_001_CreateMathFunction"]
CREATE_LIMIT = ["call_000_CreateMathLimit", "call_001_CreateMathLimit"]

# (type, Python base, both interface sets, what calling it gives, public members in table order,
#  its binding class, its entries in binding order)
TYPES = [
    ("IMathFunction", "object", ["IMathElement"], NONE, ELEMENT + ["get_type", "name", "base", "as_i_math_element"],
     "WrpCs_IMathFun_FA499043", ["get_Name", "get_Base", "get_AsIMathElement"] + INTERFACE_TAIL),
    ("IMathFunctionFactory", "object", [], NONE, ["create_math_function", "get_type"], "WrpCs_IMathFun_4687C251",
     CREATE_FUNCTION + INTERFACE_TAIL),
    ("MathFunction", "MathElementBase", ["IMathElement", "IMathFunction"],
     "TypeError: " + str([missing_argument(None, "func_name", 1)] * 2),
     ["get_children", "get_type", "name", "base", "as_i_math_element"], "WrpCs_MathFunc_C3C2A227",
     ["ctor_000_MathFunction", "ctor_001_MathFunction", "call_000_GetChildren", "get_Name", "get_Base"] + CLASS_TAIL),
    ("MathFunctionFactory", "object", ["IMathFunctionFactory"], "MathFunctionFactory", ["create_math_function", "get_type"],
     "WrpCs_MathFunc_57A62E82", ["ctor_000_MathFunctionFactory"] + CREATE_FUNCTION + CLASS_TAIL),
    ("IMathLimit", "object", ["IMathElement"], NONE,
     ELEMENT + ["get_type", "base", "limit", "upper_limit", "as_i_math_element"], "WrpCs_IMathLim_BD585C4B",
     ["get_Base", "get_Limit", "get_UpperLimit", "set_UpperLimit", "get_AsIMathElement"] + INTERFACE_TAIL),
    ("IMathLimitFactory", "object", [], NONE, ["create_math_limit", "get_type"], "WrpCs_IMathLim_B994356A",
     CREATE_LIMIT + INTERFACE_TAIL),
    ("MathLimit", "MathElementBase", ["IMathElement", "IMathLimit"],
     "TypeError: " + str([missing_argument(None, "base_arg", 1)] * 2),
     ["get_children", "get_type", "base", "limit", "upper_limit", "as_i_math_element"], "WrpCs_MathLimi_EC42F58C",
     ["ctor_000_MathLimit", "ctor_001_MathLimit", "call_000_GetChildren", "get_Base", "get_Limit", "get_UpperLimit",
      "set_UpperLimit"] + CLASS_TAIL),
    ("MathLimitFactory", "object", ["IMathLimitFactory"], "MathLimitFactory", ["create_math_limit", "get_type"],
     "WrpCs_MathLimi_206985ED", ["ctor_000_MathLimitFactory"] + CREATE_LIMIT + CLASS_TAIL),
]


def test_the_function_and_limit_types_as_python_sees_them(build):
    got, expected = math_checks.surfaces(build, TYPES)
    assert got == expected
    out = build.run(prelude=PRELUDE, code="""
        print(attempt(lambda: m.MathFunctionFactory(1)), attempt(lambda: m.MathLimitFactory(x=1)))
    """).stdout.splitlines()
    assert out == [f"TypeError: function takes at most 0 arguments (1 given) TypeError: {too_many_keywords(None, 0, 1)}"]


test_each_binding_stops_at_its_first_missing_entry = binding_checks.stop_test(
    "zelkor.zeduva.mathtext", "WrpNs_MathText",
    [(t[0], t[5], t[6]) for t in TYPES])


ELEMENT_BINDING = "WrpNs_MathText.WrpCs_IMathEle_2652F50E"

# (the binding class and entry refused, the outcome of making each type: None (made) or whether
#  the failure lies in a type it refers to)
REFERENCED = [
    (ELEMENT_BINDING, {"MathFunction": True, "MathLimit": True, "IMathFunction": True, "IMathLimit": True}),
    ("WrpNs_MathText.WrpCs_MathElem_22BE9F3F", {"MathFunction": True, "MathLimit": True}),
    ("WrpNs_MathText.WrpCs_IMathFun_FA499043", {"MathFunction": True, "IMathFunction": False}),
    ("WrpNs_MathText.WrpCs_IMathLim_BD585C4B", {"MathLimit": True, "IMathLimit": False}),
    ("WrpNs_MathText.WrpCs_IMathFun_4687C251", {"IMathFunctionFactory": False}),
]
ORDER = ["MathFunction", "MathLimit", "IMathFunction", "IMathLimit", "MathFunctionFactory", "MathLimitFactory",
         "IMathFunctionFactory", "IMathLimitFactory"]


def test_a_failing_referenced_binding_is_reported_as_such(build):
    # the factory classes depend on their own binding alone, never on their interfaces'
    for wrapper, outcomes in REFERENCED:
        entry = "btp_IsAssignable"
        got, expected = probe.refused_states(build, ORDER, wrapper, entry, outcomes, "zelkor.zeduva.mathtext")
        assert got == expected, wrapper


# (call, the shape it makes, the overload's entry); `x` and `y` are text, `blk` a block
FUNCTIONS = [
    ("('sin', x)", "MathFunction('sin', 'x')", 1),
    ("(y, x)", "MathFunction('y', 'x')", 0),
    ("(blk, x)", "MathFunction(MathBlock('a', 'b'), 'x')", 0),
    ("(None, x)", "MathFunction('x')", 0),
    ("('', None)", "MathFunction('')", 1),
    ("(func_name='f', base_argument=blk)", "MathFunction('f', MathBlock('a', 'b'))", 1),
    ("(base_argument=x, func_name=y)", "MathFunction('y', 'x')", 0),
]
LIMITS = [
    ("(x, y)", "MathLimit('x', 'y') False", 1),
    ("(x, y, True)", "MathLimit('x', 'y') True", 0),
    ("(x, y, False)", "MathLimit('x', 'y') False", 0),
    ("(base_arg=x, limit=y, upper_limit=True)", "MathLimit('x', 'y') True", 0),
    ("(limit=blk, base_arg=x)", "MathLimit('x', MathBlock('a', 'b')) False", 1),
    ("(None, y, True)", "MathLimit('y') True", 0),
    ("(x, None)", "MathLimit('x') False", 1),
]


def test_functions_and_limits_are_made_by_each_overload_of_the_classes_and_the_factories(build):
    out = build.run(prelude=PRELUDE, code="""
        x, y, blk = T("x"), T("y"), m.MathBlock([T("a"), T("b")])
        ff, lf = m.MathFunctionFactory(), m.MathLimitFactory()
        iff, ilf = m.IMathFunctionFactory._cast_to(ff).value, m.IMathLimitFactory._cast_to(lf).value
        functions = [("MathFunc_C3C2A227.ctor_00%%d_MathFunction", "m.MathFunction"),
                     ("MathFunc_57A62E82.call_00%%d_CreateMathFunction", "ff.create_math_function"),
                     ("IMathFun_4687C251.call_00%%d_CreateMathFunction", "iff.create_math_function")]
        limits = [("MathLimi_EC42F58C.ctor_00%%d_MathLimit", "m.MathLimit"),
                  ("MathLimi_206985ED.call_00%%d_CreateMathLimit", "lf.create_math_limit"),
                  ("IMathLim_B994356A.call_00%%d_CreateMathLimit", "ilf.create_math_limit")]
        for makers, cases, read in ((functions, %r, lambda f: ""), (limits, %r, lambda l: " %%s" %% l.upper_limit)):
            for entry, maker in makers:
                for args, _, overload in cases:
                    made, reached = entries(lambda: eval(maker + args))
                    print(shape(made) + read(made), reached == [entry %% overload])
        f = m.MathFunction(y, blk)
        print(f.name == y, f.base == blk, f.name is f.name, type(f.base).__name__, m.MathFunction(None, x).name)
        l = m.MathLimit(x, y)
        print(l.base == x, l.limit == y, type(l.get_children()).__name__, m.MathLimit(x, None).limit)
    """ % (FUNCTIONS, LIMITS)).stdout.splitlines()
    assert out[:-2] == [f"{made} True" for _, made, _ in FUNCTIONS] * 3 + [f"{made} True" for _, made, _ in LIMITS] * 3
    assert out[-2:] == ["True True False MathBlock None", "True True _ArrayWrapper_2652F50E None"]


# (call, its refusal)
REFUSED = [
    ("m.MathFunction(1, x)", ["can't build IMathElement value from 'int'", "can't build String from 'int'"]),
    ("m.MathFunction('f', 'x')", ["can't build IMathElement value from 'str'", "can't build IMathElement value from 'str'"]),
    ("m.MathFunction(b'f', x)", ["can't build IMathElement value from 'bytes'", "can't build String from 'bytes'"]),
    ("m.MathFunction(x)", [missing_argument(None, "base_argument", 2),
                           "can't build String from 'zelkor.zeduva.mathtext.MathematicalText'"]),
    ("ff.create_math_function(x, 1)", ["can't build IMathElement value from 'int'",
                                       "can't build String from 'zelkor.zeduva.mathtext.MathematicalText'"]),
    ("m.MathLimit(x, y, 1)", ["can't build bool from 'int'", "function takes at most 2 arguments (3 given)"]),
    ("m.MathLimit(x)", [missing_argument(None, "limit", 2)] * 2),
    ("m.MathLimit(x, 'y')", ["can't build IMathElement value from 'str'"] * 2),
    ("lf.create_math_limit(x, y, None)", ["can't build bool from 'NoneType'", "function takes at most 2 arguments (3 given)"]),
    ("m.IMathLimitFactory._cast_to(lf).value.create_math_limit(1, y)", ["can't build IMathElement value from 'int'"] * 2),
]


def test_calls_that_fit_no_overload_are_refused_with_every_overloads_message(build):
    out = build.run(prelude=PRELUDE, code="""
        x, y, ff, lf = T("x"), T("y"), m.MathFunctionFactory(), m.MathLimitFactory()
        for call, _ in %r:
            print(entries(lambda: eval(call)))
    """ % (REFUSED,)).stdout.splitlines()
    assert out == [str((f"TypeError: {refusal}", [])) for _, refusal in REFUSED]


# (operation on the text `x`, the shape it makes, the upper-limit flag of a limit)
OPERATIONS = [
    ("x.function(y)", "MathFunction('x', 'y')"),
    ("x.function('y')", "MathFunction('x', 'y')"),
    ("x.function(None)", "MathFunction('x')"),
    ("x.as_argument_of_function(y)", "MathFunction('y', 'x')"),
    ("x.as_argument_of_function('f')", "MathFunction('f', 'x')"),
    ("x.as_argument_of_function(F1.SIN)", "MathFunction('sin', 'x')"),
    ("x.as_argument_of_function(F1.HYPERBOLIC_ARC_COT)", "MathFunction('arcoth', 'x')"),
    ("x.as_argument_of_function(F1.LN)", "MathFunction('ln', 'x')"),
    ("x.as_argument_of_function(F2.LOG, y)", "MathFunction(MathLimit('log', 'y'), 'x')"),
    ("x.as_argument_of_function(F2.LIM, 'n')", "MathFunction(MathLimit('lim', 'n'), 'x')"),
    ("x.as_argument_of_function(function_type=F2.MAX, additional_argument=None)", "MathFunction(MathLimit('max'), 'x')"),
    ("x.set_upper_limit(y)", "MathLimit('x', 'y') True"),
    ("x.set_upper_limit('n')", "MathLimit('x', 'n') True"),
    ("x.set_lower_limit(y)", "MathLimit('x', 'y') False"),
    ("x.set_lower_limit(limit='0')", "MathLimit('x', '0') False"),
    ("blk.set_lower_limit('0')", "MathLimit(MathBlock('a', 'b'), '0') False"),
    ("ix.set_upper_limit('n')", "MathLimit('x', 'n') True"),
    ("ix.as_argument_of_function(F1.COS)", "MathFunction('cos', 'x')"),
    ("m.MathFunction('f', x).function(y)", "MathFunction(MathFunction('f', 'x'), 'y')"),
    ("m.MathLimit(x, y).set_lower_limit('0')", "MathLimit(MathLimit('x', 'y'), '0') False"),
]


def test_the_element_operations_make_functions_and_limits_of_the_element(build):
    out = build.run(prelude=PRELUDE, code="""
        x, y, blk = T("x"), T("y"), m.MathBlock([T("a"), T("b")])
        ix = m.IMathElement._cast_to(x).value
        for call, _ in %r:
            made = eval(call)
            print(shape(made) + (" %%s" %% made.upper_limit if isinstance(made, m.MathLimit) else ""))
        f, l = x.function(y), x.set_upper_limit(y)
        print(f.name == x, f.base == y, l.base == x, l.limit == y, type(ix).__name__)
        # a function kind that the enumeration does not hold is refused by the managed side
        print(attempt(lambda: x.as_argument_of_function(F1.ARC_SIN | F1.HYPERBOLIC_ARC_SIN)).splitlines()[0])
    """ % (OPERATIONS,)).stdout.splitlines()
    assert out == [made for _, made in OPERATIONS] + [
        "True True True True IMathElement",
        "RuntimeError: Proxy error(System.ArgumentOutOfRangeException): no such function (Parameter 'functionType')"]


def test_the_upper_limit_flag_and_the_read_only_parts_through_class_and_interface(build):
    out = build.run(prelude=PRELUDE, code="""
        x, y = T("x"), T("y")
        l = m.MathLimit(x, y)
        view = m.IMathLimit._cast_to(l).value
        f = m.MathFunction("f", x)
        fview = m.IMathFunction._cast_to(f).value
        print(type(view).__name__, type(fview).__name__, type(l.as_i_math_element).__name__,
              type(view.as_i_math_element).__name__, l.as_i_math_element == l, fview.as_i_math_element == f)
        print(view.base == x, view.limit == y, fview.name.value, fview.base == x, shape(view), shape(fview))
        l.upper_limit = True
        print(view.upper_limit, type(view.upper_limit).__name__)
        view.upper_limit = False
        print(l.upper_limit)
        for target in (l, view):
            print(attempt(lambda: setattr(target, "upper_limit", 1)), attempt(lambda: delattr(target, "upper_limit")),
                  target.upper_limit, [attempt(lambda: setattr(target, n, x)).split(":")[0]
                                       for n in ("base", "limit", "as_i_math_element")])
        for target in (f, fview):
            print([attempt(lambda: setattr(target, n, x)).split(":")[0] for n in ("name", "base", "as_i_math_element")])
        print(entries(lambda: setattr(l, "upper_limit", 0)), entries(lambda: setattr(l, "upper_limit", True)))
        print(type(fview.get_children()).__name__, [c.value for c in fview.get_children()])
    """).stdout.splitlines()
    assert out == [
        "IMathLimit IMathFunction MathLimit MathLimit True True",
        "True True f True IMathLimit('x', 'y') IMathFunction('f', 'x')",
        "True bool",
        "False",
    ] + [f"TypeError: can't build bool from 'int' TypeError: can't delete the 'upper_limit' attribute of "
         f"'zelkor.zeduva.mathtext.{name}' objects False ['AttributeError', 'AttributeError', 'AttributeError']"
         for name in ("MathLimit", "IMathLimit")] + [
        "['AttributeError', 'AttributeError', 'AttributeError']",
        "['AttributeError', 'AttributeError', 'AttributeError']",
        "(\"TypeError: can't build bool from 'int'\", []) (None, ['MathLimi_EC42F58C.set_UpperLimit'])",
        "_ArrayWrapper_2652F50E ['f', 'x']",
    ]


def test_functions_and_limits_are_written_in_a_blocks_mathml(build):
    out = build.run(prelude=PRELUDE, code="""
        x = T("x")
        b = m.MathBlock([x.as_argument_of_function(F1.SIN), T("+"), x.set_lower_limit("0")])
        stream = io.BytesIO()
        b.write_as_math_ml(stream)
        print(stream.getvalue().decode())
    """).stdout.splitlines()
    assert out == ['<math xmlns="http://www.w3.org/1998/Math/MathML"><mrow><mi>sin</mi><mi>x</mi></mrow><mo>+</mo>'
                   '<mrow><mi>x</mi><mn>0</mn></mrow></math>']
