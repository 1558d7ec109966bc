"""The math text module's thirteen enumerations through the real runtime: their members in declared
order, the IntFlag base, the castable marker, the built-ins and which converters exist; arguments of
their own members only, in the 32-bit managed width (a value beyond it refused, never cut to its low
bits), members back from managed values, classes that outlive the module's attribute, and a failed
binding that reaches the built-ins only."""
import enum_checks
from enum_checks import pairs
from probe import binding_failure


# (enumeration, type ID, binding class, whether a result converter exists, members in declared
# order), in the order of their creation.
ENUMS = [
    ("MathDelimiterShape", "5D9A6AD6", "WrpCs_MathDeli_9DC00B94", True, pairs("CENTERED=0 MATCH=1")),
    ("MathFractionTypes", "180F959C", "WrpCs_MathFrac_D80AEF3A", True, pairs("BAR=1 SKEWED=2 LINEAR=3 NO_BAR=4")),
    ("MathFunctionsOfOneArgument", "563622EA", "WrpCs_MathFunc_969C50B7", False, pairs(
        "SIN=0 COS=1 TAN=2 CSC=3 SEC=4 COT=5 HYPERBOLIC_SIN=6 HYPERBOLIC_COS=7 HYPERBOLIC_TAN=8 HYPERBOLIC_CSC=9 "
        "HYPERBOLIC_SEC=10 HYPERBOLIC_COT=11 LG=12 LN=13 ARC_SIN=14 ARC_COS=15 ARC_TAN=16 ARC_CSC=17 ARC_SEC=18 "
        "ARC_COT=19 HYPERBOLIC_ARC_SIN=20 HYPERBOLIC_ARC_COS=21 HYPERBOLIC_ARC_TAN=22 HYPERBOLIC_ARC_CSC=23 "
        "HYPERBOLIC_ARC_SEC=24 HYPERBOLIC_ARC_COT=25")),
    ("MathFunctionsOfTwoArguments", "7D0E1C58", "WrpCs_MathFunc_3D15D0A4", False, pairs("LOG=0 LIM=1 MIN=2 MAX=3")),
    ("MathHorizontalAlignment", "905D06AC", "WrpCs_MathHori_50E11CC0", True,
     pairs("NOT_DEFINED=0 LEFT=1 CENTER=2 RIGHT=3")),
    ("MathIntegralTypes", "340992A5", "WrpCs_MathInte_F44FE433", False,
     pairs("SIMPLE=0 DOUBLE=1 TRIPLE=2 CONTOUR=3 SURFACE=4 VOLUME=5")),
    ("MathJustification", "29C25191", "WrpCs_MathJust_E9AE297E", True,
     pairs("LEFT_JUSTIFIED=1 RIGHT_JUSTIFIED=2 CENTERED=3 CENTERED_AS_GROUP=4")),
    ("MathLimitLocations", "DA7B5069", "WrpCs_MathLimi_1A9F3EA9", True,
     pairs("NOT_DEFINED=0 UNDER_OVER=1 SUBSCRIPT_SUPERSCRIPT=2")),
    ("MathNaryOperatorTypes", "165A9D58", "WrpCs_MathNary_D670B3A4", False,
     pairs("SUMMATION=0 PRODUCT=1 CO_PRODUCT=2 INTERSECTION=3 UNION=4 LOGICAL_AND=5 LOGICAL_OR=6")),
    ("MathRowSpacingRule", "54B57FE0", "WrpCs_MathRowS_945C045B", True,
     pairs("SINGLE_LINE_GAP=0 ONE_AND_A_HALF_LINE_GAP=1 TWO_LINE_GAP=2 EXACTLY=3 MULTIPLE=4")),
    ("MathSpacingRules", "B5CC9236", "WrpCs_MathSpac_F599DC3C", True,
     pairs("SINGLE_SPACING_GAP=0 ONE_AND_HALF_SPACING_GAP=1 DOUBLE_SPACING_GAP=2 EXACTLY=3 MULTIPLE=4")),
    ("MathTopBotPositions", "6979227F", "WrpCs_MathTopB_2939C83C", True, pairs("NOT_DEFINED=0 TOP=1 BOTTOM=2")),
    ("MathVerticalAlignment", "0424331B", "WrpCs_MathVert_C4AF5AEE", True,
     pairs("NOT_DEFINED=0 TOP=1 CENTER=2 BOTTOM=3")),
]

BUILTINS = ["_type_of", "_cast_to", "_cast_from", "_reinterpret_obj", "_as_uni_enum", "_cast_as", "_is_assignable",
            "get_type"]
ENTRIES = ["btp_TypeOf", "btp_CastTo", "btp_ReInterpretObj", "btp_AsUniEnum", "btp_CastAs", "btp_IsAssignable",
           "btp_GetType"]

PRELUDE = """
import ctypes, enum, gc, weakref
import zelkor.zeduva as z
import probe
from probe import attempt
m = z.mathtext
lib = ctypes.PyDLL(z.__file__)
IDS = {name: type_id for name, type_id, _, _, _ in %r}
convert, result = probe.enum_converters({name: (type_id, "i") for name, type_id in IDS.items()})
""" % ENUMS


def test_the_thirteen_have_their_members_marker_built_ins_and_converters(build):
    out = build.run(prelude=PRELUDE, code="""
        probe.print_enumerations(m, {name: (type_id, "i") for name, type_id in IDS.items()}, %r)
    """ % BUILTINS).stdout.splitlines()
    assert out[0] == str([e[0] for e in ENUMS])
    assert out[1:] == [f"{name} True {name} {name} Ellipsis [] {BUILTINS} True {back} {members}"
                       for name, _, _, back, members in ENUMS]


# (enumeration, value, what the argument converter gives)
ARGUMENTS = [
    ("MathFractionTypes", "m.MathFractionTypes.BAR", "1 1"),
    ("MathFractionTypes", "m.MathFractionTypes.BAR | m.MathFractionTypes.SKEWED", "1 3"),
    ("MathFractionTypes", "m.MathFractionTypes(0)", "1 0"),
    ("MathFractionTypes", "m.MathFractionTypes(7)", "1 7"),
    ("MathFunctionsOfOneArgument", "m.MathFunctionsOfOneArgument.HYPERBOLIC_ARC_COT", "1 25"),
    ("MathNaryOperatorTypes", "m.MathNaryOperatorTypes.LOGICAL_OR", "1 6"),
    # the widest values that fit 32 bits pass; wider ones are refused, not cut to their low bits
    ("MathIntegralTypes", "m.MathIntegralTypes(2**31 - 1)", "1 2147483647"),
    ("MathSpacingRules", "int.__new__(m.MathSpacingRules, -2**31)", "1 -2147483648"),
    ("MathIntegralTypes", "m.MathIntegralTypes(2**31)", "OverflowError: value too big to convert to 'Int32'"),
    ("MathFractionTypes", "m.MathFractionTypes(2**32 + 1)", "OverflowError: value too big to convert to 'Int32'"),
    ("MathJustification", "int.__new__(m.MathJustification, -2**31 - 1)",
     "OverflowError: value too small to convert to 'Int32'"),
    ("MathDelimiterShape", "m.MathDelimiterShape(2**70)", "OverflowError: int too big to convert"),
    # only members of the enumeration itself
    ("MathFractionTypes", "1", "TypeError: can't build MathFractionTypes value from 'int'"),
    ("MathFractionTypes", "True", "TypeError: can't build MathFractionTypes value from 'bool'"),
    ("MathFractionTypes", "None", "TypeError: can't build MathFractionTypes value from 'NoneType'"),
    ("MathVerticalAlignment", "m.MathTopBotPositions.TOP",
     "TypeError: can't build MathVerticalAlignment value from 'MathTopBotPositions'"),
    ("MathLimitLocations", "enum.IntFlag('MathLimitLocations', [('UNDER_OVER', 1)]).UNDER_OVER",
     "TypeError: can't build MathLimitLocations value from 'MathLimitLocations'"),
]


def test_arguments_pass_only_their_own_members_in_the_managed_width(build):
    out, expected = enum_checks.arguments(build, PRELUDE, ARGUMENTS)
    assert out == expected


def test_a_member_reaches_the_managed_side_through_a_parameter_and_a_wide_one_does_not(build):
    out = build.run(prelude=PRELUDE + """
element = probe.made("MathElementsProbe", 0, m.IMathElement)
""", code="""
        F = m.MathFractionTypes
        for value in (F.SKEWED, F.BAR | F.SKEWED, F(2**32 + 2)):
            got, entries = probe.entries_of(lambda: element.divide("x", value))
            print(got if isinstance(got, str) else type(got).__name__)
            print(entries)
    """).stdout.splitlines()
    assert out == [
        "MathFraction", str(["call_003_Divide('x', MathFractionTypes.SKEWED)"]),
        "MathFraction", str(["call_003_Divide('x', MathFractionTypes.LINEAR)"]),
        # the wide value selects no overload: it is not cut to the 2 of SKEWED
        "TypeError: " + str(["function takes at most 1 argument (2 given)"] * 2
                            + ["can't build IMathElement value from 'str'", "value too big to convert to 'Int32'"]),
        "[]",
    ]


def test_results_come_back_as_members_and_values_without_one_as_the_type_makes_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for name, value in (("MathFractionTypes", 4), ("MathTopBotPositions", 2), ("MathJustification", 3),
                            ("MathVerticalAlignment", 0), ("MathSpacingRules", 3)):
            print(result(name, value))
        for name, value in (("MathFractionTypes", 7), ("MathFractionTypes", 0), ("MathRowSpacingRule", 64),
                            ("MathDelimiterShape", -1)):
            print(result(name, value) == repr(getattr(m, name)(value)), type(probe.enum_to_py(z, IDS[name], name, "i", value)).__name__)
        print(bool(m.MathHorizontalAlignment.NOT_DEFINED), convert("MathFractionTypes", m.MathFractionTypes(0)))
        print([hasattr(lib, probe.enum_symbol("clr_to_py", IDS[n], n, "i")) for n in ("MathIntegralTypes", "MathNaryOperatorTypes")])
    """).stdout.splitlines()
    assert out == [
        "<MathFractionTypes.NO_BAR: 4>", "<MathTopBotPositions.BOTTOM: 2>", "<MathJustification.CENTERED: 3>",
        "<MathVerticalAlignment.NOT_DEFINED: 0>", "<MathSpacingRules.EXACTLY: 3>",
        "True MathFractionTypes", "True MathFractionTypes", "True MathRowSpacingRule", "True MathDelimiterShape",
        "False 1 0", "[False, False]",
    ]


def test_the_converters_keep_the_classes_alive_without_the_module_attributes(build):
    # The module's attribute is not the only reference: with it gone and every member dropped,
    # the converters still reach the class they were built with.
    out = build.run(prelude=PRELUDE, code="""
        alive = weakref.ref(m.MathTopBotPositions)
        del m.MathTopBotPositions
        gc.collect()
        print(alive() is not None, result("MathTopBotPositions", 1), convert("MathTopBotPositions", alive().BOTTOM))
        print(attempt(lambda: convert("MathTopBotPositions", 1)))
    """).stdout.splitlines()
    assert out == ["True <MathTopBotPositions.TOP: 1> 1 2",
                   "TypeError: can't build MathTopBotPositions value from 'int'"]


def test_built_ins_reach_the_managed_enumeration(build):
    out = build.run(prelude=PRELUDE, code="""
        E = m.MathLimitLocations
        text = probe.managed("Text", ctypes.py_object, ctypes.c_void_p, cls="Zelkor.WrpGen.Testing.HandleProbe")
        print(type(E._type_of()).__name__, type(E.UNDER_OVER.get_type()).__name__, text(E.UNDER_OVER._as_uni_enum().handle),
              E.UNDER_OVER.get_type() == E._type_of(), E.UNDER_OVER._type_of() == E._type_of(),
              E.get_type(E.UNDER_OVER) == E._type_of())
        print(E._cast_to(5), E._cast_as(5), E._cast_as(None), E._is_assignable(5), E._is_assignable(None), E.NOT_DEFINED._cast_from(object()))
        print(attempt(lambda: E._reinterpret_obj(5)))
        print(attempt(lambda: E.get_type()))
        print(attempt(E(2**31).get_type))
    """).stdout.splitlines()
    empty = "<CastResult status=0 value=None>"
    assert out == [
        "Type Type MathLimitLocations.UNDER_OVER=1 True True True",
        f"{empty} {empty} {empty} False False {empty}",
        "TypeError: _reinterpret_obj() expects a .Net Object argument, got a int object",
        "TypeError: unbound method get_type() needs a 'self' argument",
        "OverflowError: value too big to convert to 'Int32'",
    ]


def test_a_failed_binding_reaches_the_built_ins_only(build):
    code = """
        E = m.MathNaryOperatorTypes
        for call in (E._type_of, lambda: E._cast_to(None), E.UNION.get_type, E.UNION._as_uni_enum, lambda: E._is_assignable(5),
                     lambda: E._cast_as(5), lambda: E._reinterpret_obj(5), lambda: E._cast_to(5)):
            print(attempt(call))
        print(E.UNION._cast_from(None), repr(E(4)), convert("MathNaryOperatorTypes", E.UNION))
        print(type(m.MathIntegralTypes._type_of()).__name__)
    """
    out = build.run(code, prelude=PRELUDE, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=(
        "WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_MathText.WrpCs_MathNary_D670B3A4.btp_CastAs"))).stdout.splitlines()
    failure = binding_failure("WrpNs_MathText.WrpCs_MathNary_D670B3A4", "btp_CastAs")
    assert out == [f"TypeError: {failure}"] * 8 + ["<CastResult status=0 value=None> <MathNaryOperatorTypes.UNION: 4> 1 4",
                                                   "Type"]


def test_each_binding_stops_at_its_first_missing_entry(build):
    # With the entries from a position on missing, the binding message names the entry there.
    for position, entry in enumerate(ENTRIES):
        refused = ",".join(f"WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_MathText.{wrapper}.{e}"
                           for _, _, wrapper, _, _ in ENUMS for e in ENTRIES[position:])
        out = build.run(prelude=PRELUDE, code="""
            for name in IDS:
                print(attempt(getattr(m, name)._type_of))
        """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=refused)).stdout.splitlines()
        assert out == [f"TypeError: {binding_failure('WrpNs_MathText.' + wrapper, entry)}"
                       for _, _, wrapper, _, _ in ENUMS]
