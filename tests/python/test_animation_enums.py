"""The animation module's twenty-four enumerations through the real runtime: their members in
declared order, the IntFlag base, the castable marker, the built-ins and which converters exist;
arguments of their own members only, in the managed width (a value beyond it refused, never cut
to its low bits), members back from managed values, and a failed binding that reaches the
built-ins only."""
import enum_checks
from enum_checks import pairs
from probe import binding_failure


def positions(text):
    return [(name, value) for value, name in enumerate(text.split())]


EFFECT_SUBTYPES = positions(
    "NONE ACROSS BOTTOM BOTTOM_LEFT BOTTOM_RIGHT CENTER CLOCKWISE COUNTER_CLOCKWISE GRADUAL_AND_CYCLE_CLOCKWISE "
    "GRADUAL_AND_CYCLE_COUNTER_CLOCKWISE DOWN DOWN_LEFT DOWN_RIGHT FONT_ALL_CAPS FONT_BOLD FONT_ITALIC FONT_SHADOW "
    "FONT_STRIKETHROUGH FONT_UNDERLINE GRADUAL HORIZONTAL HORIZONTAL_IN HORIZONTAL_OUT IN IN_BOTTOM IN_CENTER "
    "IN_SLIGHTLY INSTANT LEFT ORDINAL_MASK OUT OUT_BOTTOM OUT_CENTER OUT_SLIGHTLY RIGHT SLIGHTLY TOP TOP_LEFT "
    "TOP_RIGHT UP UP_LEFT UP_RIGHT VERTICAL VERTICAL_IN VERTICAL_OUT WHEEL1 WHEEL2 WHEEL3 WHEEL4 WHEEL8")

EFFECT_TYPES = positions(
    "APPEAR CURVE_UP_DOWN ASCEND BLAST BLINDS BLINK BOLD_FLASH BOLD_REVEAL BOOMERANG BOUNCE BOX BRUSH_ON_COLOR "
    "BRUSH_ON_UNDERLINE CENTER_REVOLVE CHANGE_FILL_COLOR CHANGE_FONT CHANGE_FONT_COLOR CHANGE_FONT_SIZE "
    "CHANGE_FONT_STYLE CHANGE_LINE_COLOR CHECKERBOARD CIRCLE COLOR_BLEND COLOR_TYPEWRITER COLOR_WAVE "
    "COMPLEMENTARY_COLOR COMPLEMENTARY_COLOR2 COMPRESS CONTRASTING_COLOR CRAWL CREDITS CUSTOM DARKEN DESATURATE "
    "DESCEND DIAMOND DISSOLVE EASE_IN_OUT EXPAND FADE FADED_SWIVEL FADED_ZOOM FLASH_BULB FLASH_ONCE FLICKER FLIP "
    "FLOAT FLY FOLD GLIDE GROW_AND_TURN GROW_SHRINK GROW_WITH_COLOR LIGHTEN LIGHT_SPEED MEDIA_PAUSE MEDIA_PLAY "
    "MEDIA_STOP PATH_4_POINT_STAR PATH_5_POINT_STAR PATH_6_POINT_STAR PATH_8_POINT_STAR PATH_ARC_DOWN PATH_ARC_LEFT "
    "PATH_ARC_RIGHT PATH_ARC_UP PATH_BEAN PATH_BOUNCE_LEFT PATH_BOUNCE_RIGHT PATH_BUZZSAW PATH_CIRCLE "
    "PATH_CRESCENT_MOON PATH_CURVED_SQUARE PATH_CURVED_X PATH_CURVY_LEFT PATH_CURVY_RIGHT PATH_CURVY_STAR "
    "PATH_DECAYING_WAVE PATH_DIAGONAL_DOWN_RIGHT PATH_DIAGONAL_UP_RIGHT PATH_DIAMOND PATH_DOWN PATH_EQUAL_TRIANGLE "
    "PATH_FIGURE_8_FOUR PATH_FOOTBALL PATH_FUNNEL PATH_HEART PATH_HEARTBEAT PATH_HEXAGON PATH_HORIZONTAL_FIGURE8 "
    "PATH_INVERTED_SQUARE PATH_INVERTED_TRIANGLE PATH_LEFT PATH_LOOPDE_LOOP PATH_NEUTRON PATH_OCTAGON "
    "PATH_PARALLELOGRAM PATH_PEANUT PATH_PENTAGON PATH_PLUS PATH_POINTY_STAR PATH_RIGHT PATH_RIGHT_TRIANGLE "
    "PATH_S_CURVE1 PATH_S_CURVE2 PATH_SINE_WAVE PATH_SPIRAL_LEFT PATH_SPIRAL_RIGHT PATH_SPRING PATH_SQUARE "
    "PATH_STAIRS_DOWN PATH_SWOOSH PATH_TEARDROP PATH_TRAPEZOID PATH_TURN_DOWN PATH_TURN_RIGHT PATH_TURN_UP "
    "PATH_TURN_UP_RIGHT PATH_UP PATH_USER PATH_VERTICAL_FIGURE8 PATH_WAVE PATH_ZIGZAG PEEK PINWHEEL PLUS "
    "RANDOM_BARS RANDOM_EFFECTS RISE_UP SHIMMER SLING SPIN SPINNER SPIRAL SPLIT STRETCH STRIPS STYLE_EMPHASIS "
    "SWISH SWIVEL TEETER THREAD TRANSPARENCY UNFOLD VERTICAL_GROW WAVE WEDGE WHEEL WHIP WIPE MAGNIFY ZOOM "
    "OLE_OBJECT_SHOW OLE_OBJECT_EDIT OLE_OBJECT_OPEN")

# (enumeration, type ID, width letter of its converters, which converters exist, members in
# declared order), in the order of their creation.
ENUMS = [
    ("AfterAnimationType", "00618663", "i", "both",
     pairs("DO_NOT_DIM=0 COLOR=1 HIDE_AFTER_ANIMATION=2 HIDE_ON_NEXT_MOUSE_CLICK=3")),
    ("BehaviorAccumulateType", "A6866D67", "i", "none", pairs("NOT_DEFINED=-1 ALWAYS=0 NONE=1")),
    ("BehaviorAdditiveType", "503DE7D8", "i", "both",
     pairs("NOT_DEFINED=-1 NONE=0 BASE=1 SUM=2 REPLACE=3 MULTIPLY=4")),
    ("BuildType", "B43BBEC9", "i", "both",
     pairs("AS_ONE_OBJECT=0 ALL_PARAGRAPHS_AT_ONCE=1 BY_LEVEL_PARAGRAPHS1=2 BY_LEVEL_PARAGRAPHS2=3 "
           "BY_LEVEL_PARAGRAPHS3=4 BY_LEVEL_PARAGRAPHS4=5 BY_LEVEL_PARAGRAPHS5=6")),
    ("ColorDirection", "BAF71A80", "i", "both", pairs("NOT_DEFINED=-1 CLOCKWISE=0 COUNTER_CLOCKWISE=1")),
    ("ColorSpace", "23A9E268", "i", "both", pairs("NOT_DEFINED=-1 RGB=0 HSL=1")),
    ("CommandEffectType", "4ACC3DD0", "a", "both", pairs("NOT_DEFINED=-1 EVENT=0 CALL=1 VERB=2")),
    ("EffectChartMajorGroupingType", "8DC3A6CA", "i", "argument", pairs("BY_SERIES=0 BY_CATEGORY=1")),
    ("EffectChartMinorGroupingType", "714799F1", "i", "argument",
     pairs("BY_ELEMENT_IN_SERIES=0 BY_ELEMENT_IN_CATEGORY=1")),
    ("EffectFillType", "120E3D73", "i", "none", pairs("NOT_DEFINED=-1 REMOVE=0 FREEZE=1 HOLD=2 TRANSITION=3")),
    ("EffectPresetClassType", "BE46ADCB", "i", "both",
     pairs("ENTRANCE=0 EXIT=1 EMPHASIS=2 PATH=3 MEDIA_CALL=4 OLE_ACTION_VERBS=5")),
    ("EffectRestartType", "3ABF2EB1", "i", "both", pairs("NOT_DEFINED=-1 ALWAYS=0 WHEN_NOT_ACTIVE=1 NEVER=2")),
    ("EffectSubtype", "21B881CC", "i", "both", EFFECT_SUBTYPES),
    ("EffectTriggerType", "2549057C", "i", "both", pairs("AFTER_PREVIOUS=0 ON_CLICK=1 WITH_PREVIOUS=2")),
    ("EffectType", "759311E0", "i", "both", EFFECT_TYPES),
    ("FilterEffectRevealType", "F456BD8C", "i", "both", pairs("NOT_DEFINED=-1 NONE=0 IN=1 OUT=2")),
    ("FilterEffectSubtype", "89E37123", "i", "both", positions(
        "NONE ACROSS DOWN DOWN_LEFT DOWN_RIGHT FROM_BOTTOM FROM_LEFT FROM_RIGHT FROM_TOP HORIZONTAL IN IN_HORIZONTAL "
        "IN_VERTICAL LEFT OUT OUT_HORIZONTAL OUT_VERTICAL RIGHT SPOKES1 SPOKES2 SPOKES3 SPOKES4 SPOKES8 UP UP_LEFT "
        "UP_RIGHT VERTICAL")),
    ("FilterEffectType", "DD80D357", "i", "both", positions(
        "NONE BARN BLINDS BOX CHECKERBOARD CIRCLE DIAMOND DISSOLVE FADE IMAGE PIXELATE PLUS RANDOM_BAR SLIDE STRETCH "
        "STRIPS WEDGE WHEEL WIPE")),
    ("MotionCommandPathType", "9E403C92", "i", "both", positions("MOVE_TO LINE_TO CURVE_TO CLOSE_LOOP END")),
    ("MotionOriginType", "88734E3F", "i", "both", pairs("NOT_DEFINED=-1 PARENT=0 LAYOUT=1")),
    ("MotionPathEditMode", "B63181F7", "i", "both", pairs("NOT_DEFINED=-1 RELATIVE=0 FIXED=1")),
    ("MotionPathPointsType", "BEF274B6", "i", "both", positions(
        "NONE AUTO CORNER STRAIGHT SMOOTH CURVE_AUTO CURVE_CORNER CURVE_STRAIGHT CURVE_SMOOTH")),
    ("PropertyCalcModeType", "4B2EEB29", "i", "both", pairs("NOT_DEFINED=-1 DISCRETE=0 LINEAR=1 FORMULA=2")),
    ("PropertyValueType", "2E3432EB", "i", "both", pairs("NOT_DEFINED=-1 STRING=0 NUMBER=1 COLOR=2")),
]

BUILTINS = ["_type_of", "_cast_to", "_cast_from", "_reinterpret_obj", "_as_uni_enum", "_cast_as", "_is_assignable",
            "get_type"]

PRELUDE = """
import ctypes, enum
import zelkor.zeduva as z
import probe
from probe import attempt
a = z.animation
IDS = {name: (type_id, width) for name, type_id, width, _, _ in %r}
convert, result = probe.enum_converters(IDS)
""" % ENUMS


def test_the_twenty_four_have_their_members_marker_built_ins_and_converters(build):
    out = build.run(prelude=PRELUDE, code="""
        probe.print_enumerations(a, IDS, %r)
    """ % BUILTINS).stdout.splitlines()
    assert out[0] == str([name for name, *_ in ENUMS])
    converters = {"both": "True True", "argument": "True False", "none": "False False"}
    assert out[1:] == [f"{name} True {name} {name} Ellipsis [] {BUILTINS} {converters[which]} {members}"
                       for name, _, _, which, members in ENUMS]


# (enumeration, value, what the argument converter gives)
ARGUMENTS = [
    ("EffectType", "a.EffectType.FADE", "1 39"),
    ("EffectType", "a.EffectType.OLE_OBJECT_OPEN", "1 154"),
    ("EffectTriggerType", "a.EffectTriggerType.ON_CLICK | a.EffectTriggerType.WITH_PREVIOUS", "1 3"),
    ("EffectRestartType", "a.EffectRestartType.NOT_DEFINED", "1 -1"),
    ("EffectChartMinorGroupingType", "a.EffectChartMinorGroupingType.BY_ELEMENT_IN_CATEGORY", "1 1"),
    ("FilterEffectSubtype", "a.FilterEffectSubtype.SPOKES8", "1 22"),
    ("CommandEffectType", "a.CommandEffectType.VERB", "1 2"),
    ("CommandEffectType", "a.CommandEffectType.NOT_DEFINED", "1 -1"),
    # the widest values that fit the managed width pass; wider ones are refused, not cut to their low bits
    ("CommandEffectType", "a.CommandEffectType(127)", "1 127"),
    ("CommandEffectType", "int.__new__(a.CommandEffectType, -128)", "1 -128"),
    ("CommandEffectType", "a.CommandEffectType(128)", "OverflowError: value too big to convert to 'SByte'"),
    ("CommandEffectType", "a.CommandEffectType(258)", "OverflowError: value too big to convert to 'SByte'"),
    ("CommandEffectType", "int.__new__(a.CommandEffectType, -129)",
     "OverflowError: value too small to convert to 'SByte'"),
    ("EffectType", "a.EffectType(2**31 - 1)", "1 2147483647"),
    ("EffectType", "a.EffectType(2**31)", "OverflowError: value too big to convert to 'Int32'"),
    ("EffectType", "a.EffectType(2**32 + 39)", "OverflowError: value too big to convert to 'Int32'"),
    ("EffectRestartType", "int.__new__(a.EffectRestartType, -2**31 - 1)",
     "OverflowError: value too small to convert to 'Int32'"),
    ("EffectSubtype", "a.EffectSubtype(2**70)", "OverflowError: int too big to convert"),
    # only members of the enumeration itself
    ("EffectType", "39", "TypeError: can't build EffectType value from 'int'"),
    ("EffectType", "True", "TypeError: can't build EffectType value from 'bool'"),
    ("EffectType", "None", "TypeError: can't build EffectType value from 'NoneType'"),
    ("EffectType", "a.EffectSubtype.NONE", "TypeError: can't build EffectType value from 'EffectSubtype'"),
    ("FilterEffectSubtype", "a.FilterEffectType.FADE",
     "TypeError: can't build FilterEffectSubtype value from 'FilterEffectType'"),
    ("FilterEffectSubtype", "8", "TypeError: can't build FilterEffectSubtype value from 'int'"),
    ("MotionPathPointsType", "z.charts.ChartType.PIE",
     "TypeError: can't build MotionPathPointsType value from 'ChartType'"),
    ("CommandEffectType", "enum.IntFlag('CommandEffectType', [('VERB', 2)]).VERB",
     "TypeError: can't build CommandEffectType value from 'CommandEffectType'"),
]


def test_arguments_pass_only_their_own_members_in_the_managed_width(build):
    out, expected = enum_checks.arguments(build, PRELUDE, ARGUMENTS)
    assert out == expected


def test_results_come_back_as_members_of_the_widened_value(build):
    out = build.run(prelude=PRELUDE, code="""
        for name, value in (("EffectRestartType", -1), ("CommandEffectType", -1), ("CommandEffectType", 2),
                            ("EffectType", 1), ("EffectType", 150), ("EffectSubtype", 29), ("BuildType", 6),
                            ("PropertyValueType", 2)):
            print(result(name, value))
        print(result("EffectType", 1000) == repr(a.EffectType(1000)))
    """).stdout.splitlines()
    assert out == [
        "<EffectRestartType.NOT_DEFINED: -1>", "<CommandEffectType.NOT_DEFINED: -1>", "<CommandEffectType.VERB: 2>",
        "<EffectType.CURVE_UP_DOWN: 1>", "<EffectType.MAGNIFY: 150>", "<EffectSubtype.ORDINAL_MASK: 29>",
        "<BuildType.BY_LEVEL_PARAGRAPHS5: 6>", "<PropertyValueType.COLOR: 2>", "True",
    ]


def test_built_ins_reach_the_managed_enumeration(build):
    out = build.run(prelude=PRELUDE, code="""
        C, F, A = a.CommandEffectType, a.EffectFillType, a.BehaviorAccumulateType
        text = probe.managed("Text", ctypes.py_object, ctypes.c_void_p, cls="Zelkor.WrpGen.Testing.HandleProbe")
        print(type(F._type_of()).__name__, type(A.NONE.get_type()).__name__, text(C.NOT_DEFINED._as_uni_enum().handle),
              text(F.NOT_DEFINED._as_uni_enum().handle), C.NOT_DEFINED.get_type() == C._type_of())
        print(C._cast_to(None), C._cast_to(5), C._cast_as(5), C._is_assignable(5), C.VERB._cast_from(object()))
        print(attempt(lambda: F._reinterpret_obj(5)))
        print(attempt(C(128).get_type), attempt(C(128)._as_uni_enum))
    """).stdout.splitlines()
    empty = "<CastResult status=0 value=None>"
    assert out == [
        "Type Type CommandEffectType.NOT_DEFINED=-1 EffectFillType.NOT_DEFINED=-1 True",
        f"{empty} {empty} {empty} False {empty}",
        "TypeError: _reinterpret_obj() expects a .Net Object argument, got a int object",
        "OverflowError: value too big to convert to 'SByte' OverflowError: value too big to convert to 'SByte'",
    ]


def test_a_failed_binding_reaches_the_built_ins_only(build):
    code = """
        S = a.EffectSubtype
        try:
            S._type_of()
        except TypeError as error:
            print(probe.chain(error))
        for call in (lambda: S._cast_to(None), S.WHEEL8.get_type, S.WHEEL8._as_uni_enum, lambda: S._is_assignable(5),
                     lambda: S._cast_as(5), lambda: S._reinterpret_obj(5)):
            print(attempt(call))
        print(S.WHEEL8._cast_from(None), repr(S(49)), convert("EffectSubtype", S.WHEEL8), result("EffectSubtype", 45))
        print(type(a.EffectType._type_of()).__name__)
    """
    refuse = "WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Animation.WrpCs_EffectSu_01E5D860.btp_GetType"
    out = build.run(code, prelude=PRELUDE, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=refuse)).stdout.splitlines()
    failure = binding_failure("WrpNs_Animation.WrpCs_EffectSu_01E5D860", "btp_GetType")
    assert out == [str([("TypeError", failure)])] + [f"TypeError: {failure}"] * 6 + [
        "<CastResult status=0 value=None> <EffectSubtype.WHEEL8: 49> 1 49 <EffectSubtype.WHEEL1: 45>",
        "Type",
    ]
