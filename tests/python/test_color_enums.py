"""The colour enumerations through the real runtime: which converters each has and at which width
its value crosses, the values those converters pass and refuse, the members results come back
as (values without a member too), the built-ins, and the built-ins when the enumeration's managed
class cannot be bound."""
import enum_checks
from probe import binding_failure

# (enumeration, type ID, the width's letter in the converter's symbol, argument converter,
# result converter)
ENUMS = [
    ("ColorType", "B7E0C2E5", "i", True, True),
    ("PresetColor", "0AFE376C", "i", True, True),
    ("SchemeColor", "DAC5BCB4", "i", True, True),
    ("SystemColor", "624A2E95", "i", True, True),
    ("ColorSchemeIndex", "B4DCF433", "h", False, False),
    ("ColorStringFormat", "B9BFD2D3", "i", True, False),
    ("ColorTransformOperation", "F6100AAA", "i", True, True),
]

PRELUDE = """
import ctypes
import zelkor.zeduva as z
import probe
from probe import attempt
IDS = %r
def convert(name, value, width="i"):
    return probe.enum_to_clr(z, IDS[name], name, width, value)
def result(name, value, width="i"):
    return repr(probe.enum_to_py(z, IDS[name], name, width, value))
""" % {name: type_id for name, type_id, *_ in ENUMS}


def test_each_enumeration_has_its_converters_at_its_width(build):
    out = enum_checks.converters_at_widths(build, PRELUDE, [(n, w, a, r) for n, _, w, a, r in ENUMS])
    assert out == [f"{name} True True []" for name, *_ in ENUMS]


# (enumeration, value, what the argument converter gives)
ARGUMENTS = [
    ("ColorType", "z.ColorType.NOT_DEFINED", "1 -1"),
    ("ColorType", "z.ColorType.RGB_PERCENTAGE | z.ColorType.HSL", "1 3"),
    ("SystemColor", "z.SystemColor.HOT_LIGHT", "1 26"),
    ("PresetColor", "z.PresetColor.YELLOW_GREEN", "1 139"),
    ("SchemeColor", "z.SchemeColor.LIGHT2", "1 16"),
    ("ColorStringFormat", "z.ColorStringFormat.VML", "1 0"),
    ("ColorTransformOperation", "z.ColorTransformOperation.INVERSE_GAMMA", "1 27"),
    ("ColorType", "1", "TypeError: can't build ColorType value from 'int'"),
    ("ColorType", "True", "TypeError: can't build ColorType value from 'bool'"),
    ("PresetColor", "None", "TypeError: can't build PresetColor value from 'NoneType'"),
    ("SchemeColor", "z.ColorSchemeIndex.ACCENT1", "TypeError: can't build SchemeColor value from 'ColorSchemeIndex'"),
    ("SystemColor", "z.FillType.SOLID", "TypeError: can't build SystemColor value from 'FillType'"),
    ("ColorStringFormat", "0", "TypeError: can't build ColorStringFormat value from 'int'"),
    ("ColorTransformOperation", "z.ColorType.RGB",
     "TypeError: can't build ColorTransformOperation value from 'ColorType'"),
    ("ColorType", "z.ColorType(2**31)", "OverflowError"),
]


def test_arguments_pass_only_members_of_their_own_enumeration(build):
    out, expected = enum_checks.arguments(build, PRELUDE, ARGUMENTS, overflow_kind=True)
    assert out == expected


def test_results_come_back_as_members_of_the_value(build):
    out = build.run(prelude=PRELUDE, code="""
        for name, value in (("ColorType", -1), ("PresetColor", 0), ("SystemColor", 30), ("SchemeColor", 12),
                            ("ColorTransformOperation", 26)):
            print(result(name, value))
        # a value without a member is what IntFlag makes of it
        print([result("SystemColor", v) == repr(z.SystemColor(v)) for v in (25, 200)])
    """).stdout.splitlines()
    assert out == [
        "<ColorType.NOT_DEFINED: -1>",
        "<PresetColor.ALICE_BLUE: 0>",
        "<SystemColor.MENU_BAR: 30>",
        "<SchemeColor.STYLE_COLOR: 12>",
        "<ColorTransformOperation.GAMMA: 26>",
        "[True, True]",
    ]


def test_builtins_and_a_failed_binding(build):
    code = """
        I, T, S = z.ColorSchemeIndex, z.ColorType, z.SystemColor
        print(I.FOLLOWED_HYPERLINK._cast_from(1), T._cast_to(42), T._cast_as(None), T._is_assignable(42))
        print(attempt(lambda: T._reinterpret_obj(42)))
        for call in (I._type_of, I.FOLLOWED_HYPERLINK.get_type, I.LIGHT1._as_uni_enum, T.RGB._type_of, S._type_of):
            print(attempt(lambda: type(call()).__name__))
        print(attempt(lambda: I.get_type()), "|", attempt(lambda: I.DARK1.get_type(1)))
        print(convert("SystemColor", S.HOT_LIGHT), result("SystemColor", 26))
    """
    unrefused = [
        "<CastResult status=0 value=None> <CastResult status=0 value=None> <CastResult status=0 value=None> False",
        "TypeError: _reinterpret_obj() expects a .Net Object argument, got a int object",
        "Type", "Type", "Enum", "Type", "Type",
        "TypeError: unbound method get_type() needs a 'self' argument | "
        "TypeError: get_type() takes no arguments (1 given)",
        "1 26 <SystemColor.HOT_LIGHT: 26>",
    ]
    assert build.run(code, prelude=PRELUDE).stdout.splitlines() == unrefused
    refuse = ("WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_ColorSch_B4C6D54D.btp_GetType,"
              "WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_SystemCo_6264BDE7.btp_TypeOf")
    refused = build.run(code, prelude=PRELUDE, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=refuse)).stdout.splitlines()
    # Every built-in that reaches the managed side refuses; the members, _cast_from, the argument
    # counts and the converters do without the managed class, and the colour type is untouched.
    index = "TypeError: " + binding_failure("WrpCs_ColorSch_B4C6D54D", "btp_GetType")
    system = "TypeError: " + binding_failure("WrpCs_SystemCo_6264BDE7", "btp_TypeOf")
    assert refused == unrefused[:2] + [index, index, index, "Type", system] + unrefused[-2:]
