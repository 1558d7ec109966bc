"""The math element interface, the element base class and the element collection through the real
runtime: their surfaces and binding orders, the overload groups of the element operations (which
overload an argument selects, the messages when none does, the split-out enclose attempts), which
managed class each operation reaches, the children array, the collection's methods, items and
iteration, and the host states that chain a referenced type's failure."""
import pytest

import binding_checks
import interpreter_messages as im
from probe import binding_failure
from probe import BUILT_INS, CLASS_TAIL, INTERFACE_TAIL

OPERATIONS = ["join", "divide", "enclose", "function", "as_argument_of_function", "set_subscript", "set_superscript",
              "set_sub_superscript_on_the_right", "set_sub_superscript_on_the_left", "radical", "set_upper_limit",
              "set_lower_limit", "nary", "integral", "group", "to_border_box", "get_children", "to_math_array", "accent",
              "overbar", "underbar", "to_box"]
CALLS = ["call_000_Join", "call_001_Join", "call_000_Divide", "call_001_Divide", "call_002_Divide", "call_003_Divide",
         "call_000_Enclose", "call_001_Enclose", "call_000_Function", "call_001_Function",
         "call_000_AsArgumentOfFunction", "call_001_AsArgumentOfFunction", "call_002_AsArgumentOfFunction",
         "call_003_AsArgumentOfFunction", "call_004_AsArgumentOfFunction", "call_000_SetSubscript",
         "call_001_SetSubscript", "call_000_SetSuperscript", "call_001_SetSuperscript",
         "call_000_SetSubSuperscriptOnTheRight", "call_001_SetSubSuperscriptOnTheRight",
         "call_000_SetSubSuperscriptOnTheLeft", "call_001_SetSubSuperscriptOnTheLeft", "call_000_Radical",
         "call_001_Radical", "call_000_SetUpperLimit", "call_001_SetUpperLimit", "call_000_SetLowerLimit",
         "call_001_SetLowerLimit", "call_000_Nary", "call_001_Nary", "call_000_Integral", "call_001_Integral",
         "call_002_Integral", "call_003_Integral", "call_004_Integral", "call_000_Group", "call_001_Group",
         "call_000_ToBorderBox", "call_001_ToBorderBox", "call_000_GetChildren", "call_000_ToMathArray",
         "call_000_Accent", "call_000_Overbar", "call_000_Underbar", "call_000_ToBox"]
COLLECTION = ["add", "index_of", "insert", "clear", "contains", "remove", "remove_at", "copy_to"]

# (type, its binding class, its members in table order, its entries in binding order)
SURFACES = [
    ("IMathElement", "WrpCs_IMathEle_2652F50E", OPERATIONS + BUILT_INS, CALLS + INTERFACE_TAIL),
    # The base class keeps the interface's children query, after its own single methods.
    ("MathElementBase", "WrpCs_MathElem_22BE9F3F",
     OPERATIONS[:16] + OPERATIONS[17:] + ["get_children"] + BUILT_INS,
     [c for c in CALLS if c != "call_000_GetChildren"] + CLASS_TAIL),
    ("IMathElementCollection", "WrpCs_IMathEle_280A24BB", COLLECTION + BUILT_INS + ["count", "as_i_enumerable"],
     ["call_000_" + "".join(p.title() for p in n.split("_")) for n in COLLECTION]
     + ["get_Count", "get_AsIEnumerable", "btp_SqGetItem"] + INTERFACE_TAIL),
]

PRELUDE = """
import ctypes
import probe
from probe import attempt, Out
import zelkor.zeduva as z
m = z.mathtext
F, I, L, N, T = m.MathFractionTypes, m.MathIntegralTypes, m.MathLimitLocations, m.MathNaryOperatorTypes, m.MathTopBotPositions
F1, F2 = m.MathFunctionsOfOneArgument, m.MathFunctionsOfTwoArguments
def handed(which, declared):
    # What MathElementsProbe.Make hands over, converted as a result of the interface `declared`.
    return probe.made("MathElementsProbe", which, declared)
def reached(call):
    # What the call gives (for a result: its type's name; for a managed refusal: RuntimeError), and
    # the managed entries it reached.
    result, names = probe.recorded(lambda: attempt(call), prefix="WrpCs_")
    if isinstance(result, str) and result.startswith("RuntimeError: Proxy error("):
        result = "RuntimeError"
    return (result if result is None or isinstance(result, str) else type(result).__name__), names
base = handed(0, m.IMathElement)
own = handed(1, m.IMathElement)
"""


def test_each_type_lists_its_members_in_table_order(build):
    out = build.run(prelude=PRELUDE, code="""
        probe.print_members(m, %r)
        print(type(base).__name__, type(own).__name__, [attempt(T) for T in (m.IMathElement, m.MathElementBase, m.IMathElementCollection)])
        # the methods without parameters take no arguments, the others parse theirs without a name
        print(attempt(lambda: base.overbar(1)), attempt(lambda: own.get_children(1)))
        print(attempt(lambda: base.accent("(", ")")), attempt(lambda: own.radical()))
    """ % [s[0] for s in SURFACES]).stdout.splitlines()
    assert out[:3] == [str(s[2]) for s in SURFACES]
    assert out[3] == "MathElementBase IMathElement " + str(["TypeError: type has no available constructor"] * 3)
    assert out[4:] == [
        f"TypeError: {im.noargs('MathElementBase.overbar')} (1 given) TypeError: {im.noargs('IMathElement.get_children')} (1 given)",
        "TypeError: function takes at most 1 argument (2 given) TypeError: "
        + str([im.missing_argument(None, "degree", 1)] * 2),
    ]


test_each_binding_stops_at_its_first_missing_entry_in_binding_order = binding_checks.stop_test(
    "zelkor.zeduva.mathtext", "WrpNs_MathText",
    [(name, wrapper, entries) for name, wrapper, _, entries in SURFACES])


def test_a_referenced_binding_that_fails_is_chained_behind_the_referenced_type_error(build):
    refuse = ("WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_MathText.WrpCs_IMathEle_2652F50E.btp_IsAssignable,"
              "Zelkor.WrpGen.Generic.SiApiEnumerable_2652F50E.GetEnumerator")
    out = build.run(prelude="import probe\nfrom probe import attempt\nimport zelkor.zeduva as z\nm = z.mathtext\n", code="""
        for T in (m.MathElementBase, m.IMathElement, m.IMathElementCollection):
            try:
                T.__new__(T)
            except TypeError as error:
                print([text[:90] for _, text in probe.chain(error)])
        print(m.MathNaryOperatorTypes.UNION.name)
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=refuse)).stdout.splitlines()
    own = binding_failure("WrpNs_MathText.WrpCs_IMathEle_2652F50E", "btp_IsAssignable")[:90]
    generic = "While initializing the host for the 'Zelkor.WrpGen.Generic.SiApiEnumerable_2652F50E (Assembly="[:90]
    referenced = "one or more refereced type is not initialized"
    assert out == [str([referenced, own]), str([own]), str([referenced, generic]), "UNION"]


# (call, what it gives, the managed entries it reaches); `base` is an element whose wrapper is
# MathElementBase, `own` one known only as IMathElement.
BASE = "WrpCs_MathElem_22BE9F3F."
IFACE = "WrpCs_IMathEle_2652F50E."
CANT = "can't build %s from '%s'"
OVERLOADS = [
    ("base.join(None)", "RuntimeError", [BASE + "call_000_Join(null)"]),
    ("base.join('x')", "MathBlock", [BASE + "call_001_Join('x')"]),
    ("own.join(own)", "MathBlock", [IFACE + "call_000_Join(OwnElement)"]),
    ("base.join(5)", ["can't build IMathElement value from 'int'", "can't build String from 'int'"], []),
    ("base.divide(own, F.SKEWED)", "MathFraction", [BASE + "call_002_Divide(OwnElement, MathFractionTypes.SKEWED)"]),
    ("base.divide('x', F.BAR | F.SKEWED)", "MathFraction", [BASE + "call_003_Divide('x', MathFractionTypes.LINEAR)"]),
    ("own.divide(denominator='x')", "MathFraction", [IFACE + "call_001_Divide('x')"]),
    ("base.divide('x', 2)", ["function takes at most 1 argument (2 given)"] * 2
     + ["can't build IMathElement value from 'str'", "can't build MathFractionTypes value from 'int'"], []),
    ("base.enclose()", "MathDelimiter", [BASE + "call_000_Enclose()"]),
    ("own.enclose()", "MathDelimiter", [IFACE + "call_000_Enclose()"]),
    ("base.enclose('(', ')')", "MathDelimiter", [BASE + "call_001_Enclose(Char, Char)"]),
    ("own.enclose(beginning_character='[', ending_character=']')", "MathDelimiter", [IFACE + "call_001_Enclose(Char, Char)"]),
    ("base.enclose('(')", ["function takes at most 0 arguments (1 given)",
                           im.missing_argument(None, "ending_character", 2)], []),
    ("own.enclose('', ')')", ["function takes at most 0 arguments (2 given)", "string must contain one UTF-16 code unit"], []),
    ("base.enclose('ab', ')')", ["function takes at most 0 arguments (2 given)", "string must contain one UTF-16 code unit"], []),
    ("own.enclose('(', '\\U0001F600')", ["function takes at most 0 arguments (2 given)",
                                          "string must contain one UTF-16 code unit"], []),
    ("base.function(None)", None, [BASE + "call_000_Function(null)"]),
    ("own.function('x')", None, [IFACE + "call_001_Function('x')"]),
    ("base.as_argument_of_function(F1.LN)", None, [BASE + "call_002_AsArgumentOfFunction(MathFunctionsOfOneArgument.LN)"]),
    ("own.as_argument_of_function(F2.MAX, own)", None,
     [IFACE + "call_003_AsArgumentOfFunction(MathFunctionsOfTwoArguments.MAX, OwnElement)"]),
    ("base.as_argument_of_function(F2.LOG, 'x')", None,
     [BASE + "call_004_AsArgumentOfFunction(MathFunctionsOfTwoArguments.LOG, 'x')"]),
    ("base.as_argument_of_function('f')", None, [BASE + "call_001_AsArgumentOfFunction('f')"]),
    ("base.as_argument_of_function(F2.LOG)", ["can't build IMathElement value from 'MathFunctionsOfTwoArguments'",
                                              "can't build String from 'MathFunctionsOfTwoArguments'",
                                              "can't build MathFunctionsOfOneArgument value from 'MathFunctionsOfTwoArguments'"]
     + [im.missing_argument(None, "additional_argument", 2)] * 2, []),
    ("base.set_subscript('2')", "MathSubscriptElement", [BASE + "call_001_SetSubscript('2')"]),
    ("own.set_superscript(None)", "RuntimeError", [IFACE + "call_000_SetSuperscript(null)"]),
    ("base.set_sub_superscript_on_the_right(None, own)", "RuntimeError",
     [BASE + "call_000_SetSubSuperscriptOnTheRight(null, OwnElement)"]),
    ("own.set_sub_superscript_on_the_left(subscript='a', superscript='b')", "MathLeftSubSuperscriptElement",
     [IFACE + "call_001_SetSubSuperscriptOnTheLeft('a', 'b')"]),
    ("base.set_sub_superscript_on_the_left(own, 'b')",
     ["can't build IMathElement value from 'str'", "can't build String from 'zelkor.zeduva.mathtext.IMathElement'"], []),
    ("base.radical('3')", "MathRadical", [BASE + "call_001_Radical('3')"]),
    ("own.set_upper_limit(own)", None, [IFACE + "call_000_SetUpperLimit(OwnElement)"]),
    ("base.set_lower_limit('0')", None, [BASE + "call_001_SetLowerLimit('0')"]),
    ("base.nary(N.SUMMATION, None, None)", None, [BASE + "call_000_Nary(MathNaryOperatorTypes.SUMMATION, null, null)"]),
    ("own.nary(N.UNION, 'a', 'b')", None, [IFACE + "call_001_Nary(MathNaryOperatorTypes.UNION, 'a', 'b')"]),
    ("base.integral(I.SIMPLE, None, own, L.UNDER_OVER)", None,
     [BASE + "call_000_Integral(MathIntegralTypes.SIMPLE, null, OwnElement, MathLimitLocations.UNDER_OVER)"]),
    ("base.integral(I.DOUBLE, own, None)", None, [BASE + "call_001_Integral(MathIntegralTypes.DOUBLE, OwnElement, null)"]),
    ("own.integral(I.CONTOUR)", None, [IFACE + "call_002_Integral(MathIntegralTypes.CONTOUR)"]),
    ("base.integral(I.SIMPLE, 'a', 'b', L.UNDER_OVER)", None,
     [BASE + "call_003_Integral(MathIntegralTypes.SIMPLE, 'a', 'b', MathLimitLocations.UNDER_OVER)"]),
    ("own.integral(I.VOLUME, 'a', 'b')", None, [IFACE + "call_004_Integral(MathIntegralTypes.VOLUME, 'a', 'b')"]),
    ("base.group()", "MathGroupingCharacter", [BASE + "call_000_Group()"]),
    ("own.group('\\u23de', T.TOP, T.BOTTOM)", "MathGroupingCharacter",
     [IFACE + "call_001_Group(Char, MathTopBotPositions.TOP, MathTopBotPositions.BOTTOM)"]),
    ("base.group('x', 1, 2)", ["function takes at most 0 arguments (3 given)",
                               "can't build MathTopBotPositions value from 'int'"], []),
    ("base.to_border_box()", "MathBorderBox", [BASE + "call_000_ToBorderBox()"]),
    ("own.to_border_box(True, False, False, True, False, False, True, False)", "MathBorderBox",
     [IFACE + "call_001_ToBorderBox(True, False, False, True, False, False, True, False)"]),
    ("base.to_border_box(*[1] * 8)", ["function takes at most 0 arguments (8 given)", "can't build bool from 'int'"], []),
    # the single methods leave their converters' own errors, not a list
    ("base.accent('~')", "MathAccent", [BASE + "call_000_Accent(Char)"]),
    ("own.accent(5)", "TypeError: can't build Char from 'int'", []),
    ("base.accent('')", "TypeError: string must contain one UTF-16 code unit", []),
    ("base.to_math_array()", "MathArray", [BASE + "call_000_ToMathArray()"]),
    ("own.overbar()", "MathBar", [IFACE + "call_000_Overbar()"]),
    ("base.underbar()", "MathBar", [BASE + "call_000_Underbar()"]),
    ("own.to_box()", "MathBox", [IFACE + "call_000_ToBox()"]),
]


# The operations whose constructs are described, and the class of what they make.
MADE = {"function": "MathFunction", "as_argument_of_function": "MathFunction", "set_upper_limit": "MathLimit",
        "set_lower_limit": "MathLimit", "nary": "MathNaryOperator", "integral": "MathNaryOperator"}


def test_each_overload_group_calls_the_first_overload_its_arguments_fit(build):
    out = build.run(prelude=PRELUDE, code="""
        for call, _, _ in %r:
            print(reached(lambda: eval(call)))
    """ % OVERLOADS).stdout.splitlines()
    expected = []
    for call, result, entries in OVERLOADS:
        result = f"TypeError: {result}" if isinstance(result, list) else result
        # an operation whose construct is described gives that construct's class; the others
        # stay the model's default until their constructs are described
        if result is None:
            result = MADE.get(call.split("(")[0].split(".")[1])
        expected.append(str((result, entries)))
    assert out == expected


def test_the_children_come_back_as_an_element_array_through_the_interfaces_entry(build):
    out = build.run(prelude=PRELUDE, code="""
        print(reached(base.get_children), reached(own.get_children))
        children = handed(2, m.MathElementBase).get_children()
        print(type(children).__name__, len(children), [type(c).__name__ for c in children])
        # items go in through the element's argument converter too
        children[0] = own
        print([type(c).__name__ for c in children], attempt(lambda: children.__setitem__(1, 5)))
    """).stdout.splitlines()
    assert out == [f"(None, ['{IFACE}call_000_GetChildren()']) (None, ['{IFACE}call_000_GetChildren()'])",
                   "_ArrayWrapper_2652F50E 2 ['MathElementBase', 'IMathElement']",
                   "['IMathElement', 'IMathElement'] TypeError: can't build IMathElement value from 'int'"]


def test_the_built_ins_of_the_class_and_the_interface(build):
    out = build.run(prelude=PRELUDE, code="""
        B, E, C = m.MathElementBase, m.IMathElement, m.IMathElementCollection
        print(E._is_assignable(base), E._is_assignable(None), E._is_assignable(5), B._is_assignable(own),
              C._is_assignable(base), B._is_assignable(None))
        print(B._cast_as(own), E._cast_to(5), base._cast_from(None), E._cast_as(None))
        print(type(B._type_of()).__name__, type(base.get_type()).__name__, B._type_of() == E._type_of())
        for call in (lambda: B._reinterpret_obj(5), lambda: E._reinterpret_obj(5), lambda: type("X", (B,), {}),
                     lambda: type("X", (C,), {})):
            print(attempt(call))
    """).stdout.splitlines()
    assert out == [
        "True False False True False False",
        "<CastResult status=1 value=Zelkor.WrpGen.Testing.MathElementsProbe+OwnElement> <CastResult status=0 value=None> "
        "<CastResult status=0 value=None> <CastResult status=0 value=None>",
        "Type Type False",
        "TypeError: _reinterpret_obj() expects a .Net Object argument, got a int object",
        "TypeError: cannot convert from  'int' to 'zelkor.zeduva.mathtext.IMathElement'",
        "TypeError: type 'zelkor.zeduva.mathtext.MathElementBase' is not an acceptable base type",
        "TypeError: type 'zelkor.zeduva.mathtext.IMathElementCollection' is not an acceptable base type",
    ]


def test_the_collection_is_edited_counted_indexed_and_iterated(build):
    out = build.run(prelude=PRELUDE, code="""
        c = handed(3, m.IMathElementCollection)
        print(type(c).__name__, c.count, type(c[0]).__name__, type(c[1]).__name__, [type(x).__name__ for x in c])
        c.add(None)
        c.insert(0, base)
        print(c.count, c[0] == base, c[3], c.index_of(None), c.index_of(handed(0, m.IMathElement)), c.contains(None),
              base in c, c.contains(own))
        print(c.remove(None), c.remove(None), c.count)
        c.remove_at(0)
        print(c.count, [type(x).__name__ for x in c], type(c.as_i_enumerable).__name__)
        c.clear()
        print(c.count, list(c))
    """).stdout.splitlines()
    assert out == [
        "IMathElementCollection 2 IMathElement MathElementBase ['IMathElement', 'MathElementBase']",
        "4 True None 3 -1 True True False",
        "True False 3",
        "2 ['IMathElement', 'MathElementBase'] _IterableWrapper",
        "0 []",
    ]


# (expression on the collection `c`, what it gives)
COLLECTION_ERRORS = [
    ("c[2]", "IndexError: list index out of range"),
    # without a length slot a negative index is not counted from the end
    ("c[-1]", "IndexError: list index out of range"),
    ("c[2**31]", "IndexError: list index out of range"),
    ("c[-2**31 - 1]", "IndexError: list index out of range"),
    ("c.add(5)", "TypeError: can't build IMathElement value from 'int'"),
    ("c.insert(True, base)", "TypeError: can't build 'Int32' from 'bool'"),
    ("c.insert(0, 'x')", "TypeError: can't build IMathElement value from 'str'"),
    ("c.remove_at(2**40)", "OverflowError: value too big to convert to 'Int32'"),
    ("c.copy_to({}, 0)", "TypeError: can't build Array value from 'dict'"),
    ("c.copy_to([None] * 2, -2**31 - 1)", "OverflowError: value too small to convert to 'Int32'"),
]


def test_the_collection_refuses_what_does_not_convert_and_indexes_out_of_range(build):
    out = build.run(prelude=PRELUDE, code="""
        c = handed(3, m.IMathElementCollection)
        for expression, _ in %r:
            print(attempt(lambda: eval(expression)))
        print(c.count)
        # no length, slicing, mapping or item-assignment slots
        def assign(): c[0] = base
        def delete(): del c[0]
        print([attempt(f).split(":")[0] for f in (lambda: len(c), lambda: c[0:1], lambda: c["a"], assign, delete)])
    """ % COLLECTION_ERRORS).stdout.splitlines()
    assert out == [e[1] for e in COLLECTION_ERRORS] + ["2", str(["TypeError"] * 5)]


def test_the_split_out_enclose_attempts_hand_back_their_parse_errors(build):
    # An attempt that parses calls its entry and leaves the slot empty; one that does not parse
    # raises nothing and hands its error's value back through the slot, for the next attempt.
    out = build.run(prelude=PRELUDE, code="""
        def attempt_of(type_id, name, index):
            symbol = f"wrpPy_htgn_{type_id}_{name}_{index:03d}_enclose"
            function = getattr(ctypes.PyDLL(z.__file__), f"_Z{len(symbol)}{symbol}P7_objectS0_S0_PS0_")
            function.restype = ctypes.c_void_p
            function.argtypes = [ctypes.py_object, ctypes.py_object, ctypes.c_void_p, ctypes.POINTER(ctypes.py_object)]
            def run(element, args):
                slot = ctypes.py_object()
                got = probe.recorded(lambda: "result" if function(element, args, None, ctypes.byref(slot)) else "failure",
                                     prefix="WrpCs_")
                try:
                    kept = slot.value
                except ValueError:
                    kept = "empty"
                return got, kept if isinstance(kept, str) else (type(kept).__name__, str(kept))
            return run
        for (type_id, name, index), element, args in ((("E68AD8A6", "IMathElement", 0), own, ()),
                                                      (("E68AD8A6", "IMathElement", 0), own, ("(",)),
                                                      (("E68AD8A6", "IMathElement", 1), base, ("(", ")")),
                                                      (("E68AD8A6", "IMathElement", 1), base, ("(",)),
                                                      (("628084A7", "MathElementBase", 0), base, ())):
            print(attempt_of(type_id, name, index)(element, args))
    """).stdout.splitlines()
    assert out == [
        str((("result", [IFACE + "call_000_Enclose()"]), "empty")),
        str((("failure", []), ("TypeError", "function takes at most 0 arguments (1 given)"))),
        str((("result", [IFACE + "call_001_Enclose(Char, Char)"]), "empty")),
        str((("failure", []), ("TypeError", im.missing_argument(None, "ending_character", 2)))),
        str((("result", [BASE + "call_000_Enclose()"]), "empty")),
    ]



# Every element collection a construct hands out, each made to hold x, y: (how, its wrapper type)
HANDED_COLLECTIONS = [
    ("c = m.MathDelimiter(x).arguments; c.add(y)", "IMathElementCollection"),
    # (a block would be taken as one element: the collection overloads are given delimiter arguments)
    ("c = m.MathDelimiterFactory().create_math_delimiter(m.MathBlock([x, y]).delimit(',').arguments).arguments",
     "IMathElementCollection"),
    ("c = m.MathBlock([x, y]).enclose('(', ')', ',').arguments", "IMathElementCollection"),
    ("c = m.MathBlock([x, y]).delimit(',').delimit(';').arguments", "IMathElementCollection"),
    ("c = m.MathArray(x).arguments; c.add(y)", "MathBlock"),
    ("c = m.MathArrayFactory().create_math_array(m.MathBlock([x, y]).delimit(',').arguments).arguments", "MathBlock"),
    ("c = m.MathBlock([x, y]).as_i_math_element_collection", "MathBlock"),
]


@pytest.mark.parametrize("made, wrapper", HANDED_COLLECTIONS)
def test_every_constructs_element_collection_is_indexed_as_it_counts_and_iterates(build, made, wrapper):
    out = build.run(prelude="""
        import zelkor.zeduva as z
        from probe import attempt
        m = z.mathtext
        x, y = m.MathematicalText("x"), m.MathematicalText("y")
    """, code=made + """
print(type(c).__name__, c.count, [c[i].value for i in range(c.count)], [e.value for e in c])
print(attempt(lambda: c[c.count]), attempt(lambda: c[-1]))
""").stdout.splitlines()
    assert out == [f"{wrapper} 2 ['x', 'y'] ['x', 'y']",
                   "IndexError: list index out of range IndexError: list index out of range"]
