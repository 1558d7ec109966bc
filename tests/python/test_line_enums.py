"""The line enumerations through the real runtime: their members and values, both converters at
the signed byte width, only members of the enumeration itself pass (also where two enumerations
share a value), combinations pass as their value, and a failed binding reaches the built-ins only,
leaving the line format's properties working."""
import enum_checks
from probe import binding_failure

# (enumeration, type ID, members in order)
ENUMS = [
    ("LineAlignment", "F3A0EB46", "NOT_DEFINED CENTER INSET"),
    ("LineArrowheadLength", "31D1A50F", "NOT_DEFINED SHORT MEDIUM LONG"),
    ("LineArrowheadStyle", "3AF069C0", "NOT_DEFINED NONE TRIANGLE STEALTH DIAMOND OVAL OPEN"),
    ("LineArrowheadWidth", "9BB11558", "NOT_DEFINED NARROW MEDIUM WIDE"),
    ("LineCapStyle", "91428951", "NOT_DEFINED ROUND SQUARE FLAT"),
    ("LineDashStyle", "5D1443FA", "NOT_DEFINED SOLID DOT DASH LARGE_DASH DASH_DOT LARGE_DASH_DOT LARGE_DASH_DOT_DOT "
                                  "SYSTEM_DASH SYSTEM_DOT SYSTEM_DASH_DOT SYSTEM_DASH_DOT_DOT CUSTOM"),
    ("LineJoinStyle", "B1FB6381", "NOT_DEFINED ROUND BEVEL MITER"),
    ("LineStyle", "5B4ECB80", "NOT_DEFINED SINGLE THIN_THIN THICK_THIN THIN_THICK THICK_BETWEEN_THIN"),
]

PRELUDE = """
import ctypes, enum
import zelkor.zeduva as z
import probe
from probe import attempt
IDS = {name: type_id for name, type_id, _ in %r}
convert, result = probe.enum_converters({name: (type_id, "a") for name, type_id in IDS.items()})
""" % ENUMS


def test_members_count_from_minus_one_and_both_converters_take_a_signed_byte(build):
    out = build.run(prelude=PRELUDE, code="""
        for name, type_id in IDS.items():
            E = getattr(z, name)
            others = [w for w in "hi" if any(probe.enum_exported(z, type_id, name, w))]
            members = E.__members__
            print(name, issubclass(E, enum.IntFlag), vars(E)["_zelkor_clr_castable_obj"],
                  [m.value for m in members.values()] == list(range(-1, len(members) - 1)), " ".join(members),
                  *probe.enum_exported(z, type_id, name, "a"), others)
    """).stdout.splitlines()
    assert out == [f"{name} True Ellipsis True {members} True True []" for name, _, members in ENUMS]


# (enumeration, value, what the argument converter gives)
ARGUMENTS = [
    ("LineDashStyle", "z.LineDashStyle.NOT_DEFINED", "1 -1"),
    ("LineDashStyle", "z.LineDashStyle.CUSTOM", "1 11"),
    ("LineArrowheadStyle", "z.LineArrowheadStyle.NONE", "1 0"),
    ("LineStyle", "z.LineStyle.THIN_THICK | z.LineStyle.THICK_BETWEEN_THIN", "1 7"),
    ("LineJoinStyle", "z.LineJoinStyle.MITER", "1 2"),
    ("LineDashStyle", "0", "TypeError: can't build LineDashStyle value from 'int'"),
    ("LineJoinStyle", "z.LineCapStyle.ROUND", "TypeError: can't build LineJoinStyle value from 'LineCapStyle'"),
    ("LineArrowheadWidth", "z.LineArrowheadLength.MEDIUM",
     "TypeError: can't build LineArrowheadWidth value from 'LineArrowheadLength'"),
    ("LineAlignment", "None", "TypeError: can't build LineAlignment value from 'NoneType'"),
    ("LineCapStyle", "True", "TypeError: can't build LineCapStyle value from 'bool'"),
    ("LineStyle", "z.LineStyle(128)", "OverflowError"),
]


def test_arguments_pass_only_members_of_their_own_enumeration(build):
    out, expected = enum_checks.arguments(build, PRELUDE, ARGUMENTS, overflow_kind=True)
    assert out == expected


def test_results_come_back_as_members(build):
    out = build.run(prelude=PRELUDE, code="""
        print([result(name, -1) for name in IDS])
        print(result("LineDashStyle", 11), result("LineArrowheadStyle", 5), result("LineStyle", 7) == repr(z.LineStyle(7)))
    """).stdout.splitlines()
    assert out == [
        str([f"<{name}.NOT_DEFINED: -1>" for name in (e[0] for e in ENUMS)]),
        "<LineDashStyle.CUSTOM: 11> <LineArrowheadStyle.OPEN: 5> True",
    ]


def test_a_failed_binding_reaches_the_built_ins_only(build):
    code = """
        D = z.LineDashStyle
        print(attempt(lambda: type(D.DOT.get_type()).__name__), attempt(lambda: type(D.DASH._as_uni_enum()).__name__),
              D.DOT._cast_from(None))
        line = z.Presentation().zeduva[0].shapes.add_auto_shape(z.ShapeType.LINE, 0, 0, 50, 0).line_format
        line.dash_style = D.LARGE_DASH_DOT
        line.cap_style = z.LineCapStyle.SQUARE
        print(repr(line.dash_style), repr(line.cap_style), attempt(lambda: setattr(line, "dash_style", 4)))
    """
    assert build.run(code, prelude=PRELUDE).stdout.splitlines() == [
        "Type Enum <CastResult status=0 value=None>",
        "<LineDashStyle.LARGE_DASH_DOT: 5> <LineCapStyle.SQUARE: 1> TypeError: can't build LineDashStyle value from 'int'",
    ]
    refuse = "WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_LineDash_5DCE2925.btp_GetType"
    refused = build.run(code, prelude=PRELUDE, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=refuse)).stdout.splitlines()
    dash = "TypeError: " + binding_failure("WrpCs_LineDash_5DCE2925", "btp_GetType")
    assert refused == [
        f"{dash} {dash} <CastResult status=0 value=None>",
        "<LineDashStyle.LARGE_DASH_DOT: 5> <LineCapStyle.SQUARE: 1> TypeError: can't build LineDashStyle value from 'int'",
    ]
