"""The fill enumerations through the real runtime: every one has both converters at its width,
the signed byte ones pass and give back NOT_DEFINED as -1, only members of the enumeration itself
pass, and a failed binding leaves the members and converters working for the properties that use
them."""
import enum_checks
from probe import binding_failure

# (enumeration, type ID, the width's letter in the converter's symbol)
ENUMS = [
    ("FillType", "1588D9F9", "a"),
    ("FillBlendMode", "6FDC8AC2", "i"),
    ("GradientDirection", "11C356C2", "i"),
    ("GradientShape", "836EDF76", "a"),
    ("PatternStyle", "3569CAF6", "a"),
    ("PictureFillMode", "1AAA8897", "i"),
    ("RectangleAlignment", "949B5FFC", "a"),
    ("TileFlip", "7D5E5774", "i"),
    ("BackgroundType", "B44653F4", "a"),
    ("BlackWhiteMode", "899E034E", "a"),
]

PRELUDE = """
import ctypes
import zelkor.zeduva as z
import probe
from probe import attempt
ENUMS = {name: (type_id, width) for name, type_id, width in %r}
convert, result = probe.enum_converters(ENUMS)
""" % ENUMS


def test_each_enumeration_has_both_converters_at_its_width(build):
    out = build.run(prelude=PRELUDE, code="""
        for name, (type_id, width) in ENUMS.items():
            others = [w for w in "ahi" if w != width and any(probe.enum_exported(z, type_id, name, w))]
            print(name, *probe.enum_exported(z, type_id, name, width), others)
    """).stdout.splitlines()
    assert out == [f"{name} True True []" for name, *_ in ENUMS]


# (enumeration, value, what the argument converter gives)
ARGUMENTS = [
    ("FillType", "z.FillType.NOT_DEFINED", "1 -1"),
    ("FillType", "z.FillType.GROUP", "1 5"),
    ("PatternStyle", "z.PatternStyle.DIAGONAL_CROSS", "1 54"),
    ("FillBlendMode", "z.FillBlendMode.DARKEN", "1 0"),
    ("PictureFillMode", "z.PictureFillMode.TILE", "1 0"),
    ("TileFlip", "z.TileFlip.FLIP_X | z.TileFlip.FLIP_Y", "1 3"),
    ("GradientDirection", "z.GradientDirection.NOT_DEFINED", "1 -1"),
    ("FillType", "1", "TypeError: can't build FillType value from 'int'"),
    ("PatternStyle", "z.FillType.SOLID", "TypeError: can't build PatternStyle value from 'FillType'"),
    ("BackgroundType", "None", "TypeError: can't build BackgroundType value from 'NoneType'"),
    ("RectangleAlignment", "False", "TypeError: can't build RectangleAlignment value from 'bool'"),
    # values that no member of the width can hold
    ("GradientShape", "z.GradientShape(128)", "OverflowError"),
    ("TileFlip", "z.TileFlip(2**31)", "OverflowError"),
]


def test_arguments_pass_only_members_of_their_own_enumeration(build):
    out, expected = enum_checks.arguments(build, PRELUDE, ARGUMENTS, overflow_kind=True)
    assert out == expected


def test_results_come_back_as_members_of_the_widened_value(build):
    out = build.run(prelude=PRELUDE, code="""
        print([result(name, -1) for name in ("FillType", "GradientShape", "PatternStyle", "RectangleAlignment",
                                             "BackgroundType", "BlackWhiteMode")])
        print(result("FillBlendMode", 4), result("TileFlip", 3), result("FillType", 6) == repr(z.FillType(6)))
    """).stdout.splitlines()
    assert out == [
        str([f"<{name}.NOT_DEFINED: -1>" for name in ("FillType", "GradientShape", "PatternStyle",
                                                      "RectangleAlignment", "BackgroundType", "BlackWhiteMode")]),
        "<FillBlendMode.SCREEN: 4> <TileFlip.FLIP_BOTH: 3> True",
    ]


def test_a_failed_binding_leaves_members_and_converters_working(build):
    code = """
        F, M = z.FillType, z.BlackWhiteMode
        print(attempt(lambda: type(F.NOT_DEFINED.get_type()).__name__),
              attempt(lambda: type(F.PICTURE._as_uni_enum()).__name__), F.GROUP._cast_from(None))
        shape = z.Presentation().zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 100, 50)
        shape.black_white_mode = M.NOT_DEFINED
        print(repr(shape.black_white_mode), attempt(lambda: setattr(shape, "black_white_mode", -1)))
        shape.black_white_mode = M.INVERSE_GRAY
        print(repr(shape.black_white_mode), attempt(lambda: type(M._type_of()).__name__))
    """
    assert build.run(code, prelude=PRELUDE).stdout.splitlines() == [
        "Type Enum <CastResult status=0 value=None>",
        "<BlackWhiteMode.NOT_DEFINED: -1> TypeError: can't build BlackWhiteMode value from 'int'",
        "<BlackWhiteMode.INVERSE_GRAY: 4> Type",
    ]
    refuse = ("WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_BlackWhi_89E8494F.btp_TypeOf,"
              "WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_FillType_15F24BEF.btp_GetType")
    refused = build.run(code, prelude=PRELUDE, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=refuse)).stdout.splitlines()
    fill = "TypeError: " + binding_failure("WrpCs_FillType_15F24BEF", "btp_GetType")
    mode = "TypeError: " + binding_failure("WrpCs_BlackWhi_89E8494F", "btp_TypeOf")
    assert refused == [
        f"{fill} {fill} <CastResult status=0 value=None>",
        "<BlackWhiteMode.NOT_DEFINED: -1> TypeError: can't build BlackWhiteMode value from 'int'",
        f"<BlackWhiteMode.INVERSE_GRAY: 4> {mode}",
    ]
