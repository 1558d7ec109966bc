"""The text enumerations through the real runtime: which converters each has and at which width
its value crosses, the values those converters pass and refuse, the members results come back
as, and the built-ins when the enumeration's managed class cannot be bound."""
import enum_checks
from probe import binding_failure

# (enumeration, type ID, the width's letter in the converter's symbol, argument converter,
# result converter)
ENUMS = [
    ("BulletType", "9CFC579A", "a", True, True),
    ("FontAlignment", "CE962980", "i", True, True),
    ("FontCollectionIndex", "71434BF3", "h", True, True),
    ("HyperlinkActionType", "6A79D533", "i", False, True),
    ("HyperlinkColorSource", "E4C01794", "i", True, True),
    ("NullableBool", "2D10F2A2", "a", True, True),
    ("NumberedBulletStyle", "2131048C", "a", True, True),
    ("TabAlignment", "52249E65", "i", True, True),
    ("TextAlignment", "7091721C", "i", True, True),
    ("TextAnchorType", "6E70A9D9", "a", True, True),
    ("TextAutofitType", "53D0D798", "a", True, True),
    ("TextCapType", "45F3FC82", "a", True, True),
    ("TextExtractionArrangingMode", "183E879D", "i", True, False),
    ("TextShapeType", "8844D58F", "a", True, True),
    ("TextStrikethroughType", "0EC22A62", "a", True, True),
    ("TextUnderlineType", "41DC38A1", "a", True, True),
    ("TextVerticalOverflowType", "D17B5A9D", "a", False, False),
    ("TextVerticalType", "A5B66CE9", "a", True, True),
]

PRELUDE = """
import ctypes
import zelkor.zeduva as z
import probe
from probe import attempt
IDS = %r
def convert(name, width, value):
    return probe.enum_to_clr(z, IDS[name], name, width, value)
def result(name, width, value):
    return repr(probe.enum_to_py(z, IDS[name], name, width, value))
""" % {name: type_id for name, type_id, *_ in ENUMS}


def test_each_enumeration_has_its_converters_at_its_width(build):
    out = enum_checks.converters_at_widths(build, PRELUDE, [(n, w, a, r) for n, _, w, a, r in ENUMS])
    assert out == [f"{name} True True []" for name, *_ in ENUMS]


# (enumeration, width, value, what the argument converter gives)
ARGUMENTS = [
    ("NullableBool", "a", "z.NullableBool.NOT_DEFINED", "1 -1"),
    ("NullableBool", "a", "z.NullableBool.TRUE", "1 1"),
    ("BulletType", "a", "z.BulletType.SYMBOL | z.BulletType.NUMBERED", "1 3"),
    ("FontCollectionIndex", "h", "z.FontCollectionIndex.MAJOR", "1 2"),
    ("TextAlignment", "i", "z.TextAlignment.NOT_DEFINED", "1 -1"),
    ("TextExtractionArrangingMode", "i", "z.TextExtractionArrangingMode.ARRANGED", "1 1"),
    ("TextAnchorType", "a", "1", "TypeError: can't build TextAnchorType value from 'int'"),
    ("TextAnchorType", "a", "True", "TypeError: can't build TextAnchorType value from 'bool'"),
    ("TextAnchorType", "a", "None", "TypeError: can't build TextAnchorType value from 'NoneType'"),
    ("TextAnchorType", "a", "z.TextVerticalType.VERTICAL",
     "TypeError: can't build TextAnchorType value from 'TextVerticalType'"),
    ("NullableBool", "a", "z.ShapeType.LINE", "TypeError: can't build NullableBool value from 'ShapeType'"),
    # values that no member of the width can hold
    ("TextAnchorType", "a", "z.TextAnchorType(128)", "OverflowError"),
    ("TextStrikethroughType", "a", "z.TextStrikethroughType(200)", "OverflowError"),
    ("FontCollectionIndex", "h", "z.FontCollectionIndex(256)", "OverflowError"),
    ("TabAlignment", "i", "z.TabAlignment(2**31)", "OverflowError"),
]


def test_arguments_pass_only_members_of_their_own_enumeration(build):
    out, expected = enum_checks.arguments(build, PRELUDE, ARGUMENTS, overflow_kind=True)
    assert out == expected


def test_results_come_back_as_members_of_the_widened_value(build):
    out = build.run(prelude=PRELUDE, code="""
        for name, width, value in (("NullableBool", "a", -1), ("FontCollectionIndex", "h", 2),
                                   ("FontCollectionIndex", "h", 255), ("TextAlignment", "i", -1),
                                   ("HyperlinkActionType", "i", 14), ("TextVerticalType", "a", 6)):
            print(result(name, width, value))
        v = z.Presentation().view_properties
        v.show_comments = z.NullableBool.NOT_DEFINED
        print(repr(v.show_comments), attempt(lambda: setattr(v, "show_comments", -1)))
        # How a combination prints is the interpreter's IntFlag's own.
        print(repr(z.FontCollectionIndex(255)))
    """).stdout.splitlines()
    combination = out.pop()
    assert combination.startswith("<FontCollectionIndex.") and combination.endswith(": 255>")
    assert out == [
        "<NullableBool.NOT_DEFINED: -1>",
        "<FontCollectionIndex.MAJOR: 2>",
        combination,
        "<TextAlignment.NOT_DEFINED: -1>",
        "<HyperlinkActionType.START_PROGRAM: 14>",
        "<TextVerticalType.WORD_ART_VERTICAL_RIGHT_TO_LEFT: 6>",
        "<NullableBool.NOT_DEFINED: -1> TypeError: can't build NullableBool value from 'int'",
    ]


def test_builtins_and_a_failed_binding(build):
    code = """
        O, A = z.TextVerticalOverflowType, z.TextAnchorType
        print(O.CLIP._cast_from(1))
        for call in (lambda: O._is_assignable(None), lambda: O._is_assignable(5), lambda: O._cast_as(None)):
            print(attempt(call))
        print(attempt(lambda: O._reinterpret_obj(5)))
        for call in (O._type_of, lambda: O._cast_to(None), lambda: O.ELLIPSIS._as_uni_enum(),
                     lambda: O.CLIP.get_type(), lambda: A._type_of()):
            print(attempt(lambda: type(call()).__name__))
        print(convert("TextAnchorType", "a", A.DISTRIBUTED), result("TextAnchorType", "a", 3))
    """
    assert build.run(code, prelude=PRELUDE).stdout.splitlines() == [
        "<CastResult status=0 value=None>", "False", "False", "<CastResult status=0 value=None>",
        "TypeError: _reinterpret_obj() expects a .Net Object argument, got a int object",
        "Type", "CastResult", "Enum", "Type", "Type",
        "1 4 <TextAnchorType.JUSTIFIED: 3>",
    ]
    refuse = ("WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_TextVert_D1E54994.btp_AsUniEnum,"
              "WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_TextAnch_6EBAEFDA.btp_TypeOf")
    refused = build.run(code, prelude=PRELUDE, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=refuse)).stdout.splitlines()
    unbound = "TypeError: " + binding_failure("WrpCs_TextVert_D1E54994", "btp_AsUniEnum")
    # The members, _cast_from and the converters do without the managed class.
    assert refused == ["<CastResult status=0 value=None>"] + [unbound] * 8 + [
        "TypeError: " + binding_failure("WrpCs_TextAnch_6EBAEFDA", "btp_TypeOf"),
        "1 4 <TextAnchorType.JUSTIFIED: 3>",
    ]
