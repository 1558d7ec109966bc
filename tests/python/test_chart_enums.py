"""The chart model's enumerations through the real runtime: their exact members in declared order,
the IntFlag base and castable marker, which converters exist, 32-bit arguments of their own members
only (a value beyond 32 bits refused, never cut to its low bits), members back from managed values,
the chart type through the shape collection, and a failed binding reaching the built-ins only."""
import enum_checks
from enum_checks import pairs
from probe import binding_failure

CHART_TYPES = (
    "CLUSTERED_COLUMN STACKED_COLUMN PERCENTS_STACKED_COLUMN CLUSTERED_COLUMN_3D STACKED_COLUMN_3D "
    "PERCENTS_STACKED_COLUMN_3D COLUMN_3D CLUSTERED_CYLINDER STACKED_CYLINDER PERCENTS_STACKED_CYLINDER CYLINDER_3D "
    "CLUSTERED_CONE STACKED_CONE PERCENTS_STACKED_CONE CONE_3D CLUSTERED_PYRAMID STACKED_PYRAMID "
    "PERCENTS_STACKED_PYRAMID PYRAMID_3D LINE STACKED_LINE PERCENTS_STACKED_LINE LINE_WITH_MARKERS "
    "STACKED_LINE_WITH_MARKERS PERCENTS_STACKED_LINE_WITH_MARKERS LINE_3D PIE PIE_3D PIE_OF_PIE EXPLODED_PIE "
    "EXPLODED_PIE_3D BAR_OF_PIE PERCENTS_STACKED_BAR CLUSTERED_BAR_3D CLUSTERED_BAR STACKED_BAR STACKED_BAR_3D "
    "PERCENTS_STACKED_BAR_3D CLUSTERED_HORIZONTAL_CYLINDER STACKED_HORIZONTAL_CYLINDER "
    "PERCENTS_STACKED_HORIZONTAL_CYLINDER CLUSTERED_HORIZONTAL_CONE STACKED_HORIZONTAL_CONE "
    "PERCENTS_STACKED_HORIZONTAL_CONE CLUSTERED_HORIZONTAL_PYRAMID STACKED_HORIZONTAL_PYRAMID "
    "PERCENTS_STACKED_HORIZONTAL_PYRAMID AREA STACKED_AREA PERCENTS_STACKED_AREA AREA_3D STACKED_AREA_3D "
    "PERCENTS_STACKED_AREA_3D SCATTER_WITH_MARKERS SCATTER_WITH_SMOOTH_LINES_AND_MARKERS SCATTER_WITH_SMOOTH_LINES "
    "SCATTER_WITH_STRAIGHT_LINES_AND_MARKERS SCATTER_WITH_STRAIGHT_LINES HIGH_LOW_CLOSE OPEN_HIGH_LOW_CLOSE "
    "VOLUME_HIGH_LOW_CLOSE VOLUME_OPEN_HIGH_LOW_CLOSE SURFACE_3D WIREFRAME_SURFACE_3D CONTOUR WIREFRAME_CONTOUR "
    "DOUGHNUT EXPLODED_DOUGHNUT BUBBLE BUBBLE_WITH_3D RADAR RADAR_WITH_MARKERS FILLED_RADAR SERIES_OF_MIXED_TYPES "
    "TREEMAP SUNBURST HISTOGRAM PARETO_LINE BOX_AND_WHISKER WATERFALL FUNNEL MAP").split()

# Declared in this order, which is not the order of the values.
COMBINABLE = (
    "AREA_CHART_AREA=4 AREA_CHART_PERCENTS_STACKED_AREA=5 AREA_CHART_STACKED_AREA=6 AREA_CHART_AREA_3D=24 "
    "AREA_CHART_STACKED_AREA_3D=25 AREA_CHART_PERCENTS_STACKED_AREA_3D=26 LINE_CHART_LINE=13 "
    "LINE_CHART_STACKED_LINE=14 LINE_CHART_PERCENTS_STACKED_LINE=15 LINE_3D_CHART=27 STOCK_HIGH_LOW_CLOSE=18 "
    "STOCK_OPEN_HIGH_LOW_CLOSE=19 STOCK_VOLUME_HIGH_LOW_CLOSE=20 STOCK_VOLUME_OPEN_HIGH_LOW_CLOSE=21 RADAR_CHART=16 "
    "FILLED_RADAR_CHART=17 SCATTER_STRAIGHT_MARKER=22 SCATTER_SMOOTH_MARKER=23 PIE_CHART=3 PIE_3D_CHART=28 "
    "DOUGHNUT_CHART=2 BAR_CHART_VERT_CLUSTERED=10 BAR_CHART_VERT_STACKED=11 BAR_CHART_VERT_PERCENTS_STACKED=12 "
    "BAR_CHART_HORIZ_CLUSTERED=7 BAR_CHART_HORIZ_STACKED=8 BAR_CHART_HORIZ_PERCENTS_STACKED=9 BAR_3D_CHART_VERT=29 "
    "BAR_3D_CHART_VERT_CLUSTERED=30 BAR_3D_CHART_VERT_PERCENTS_STACKED_COLUMN_3D=31 "
    "BAR_3D_CHART_VERT_PERCENTS_STACKED_CONE=32 BAR_3D_CHART_VERT_PERCENTS_STACKED_CYLINDER=33 "
    "BAR_3D_CHART_VERT_PERCENTS_STACKED_PYRAMID=34 BAR_3D_CHART_VERT_STACKED_COLUMN_3D=35 "
    "BAR_3D_CHART_VERT_STACKED_CONE=36 BAR_3D_CHART_VERT_STACKED_CYLINDER=37 BAR_3D_CHART_VERT_STACKED_PYRAMID=38 "
    "BAR_3D_CHART_HORIZ_CLUSTERED=39 BAR_3D_CHART_HORIZ_STACKED_BAR_3D=40 BAR_3D_CHART_HORIZ_STACKED_CONE=41 "
    "BAR_3D_CHART_HORIZ_STACKED_CYLINDER=42 BAR_3D_CHART_HORIZ_STACKED_PYRAMID=43 "
    "BAR_3D_CHART_HORIZ_PERCENTS_STACKED_BAR_3D=44 BAR_3D_CHART_HORIZ_PERCENTS_STACKED_CONE=45 "
    "BAR_3D_CHART_HORIZ_PERCENTS_STACKED_CYLINDER=46 BAR_3D_CHART_HORIZ_PERCENTS_STACKED_PYRAMID=47 "
    "BAR_OF_PIE_CHART=0 PIE_OF_PIE_CHART=1 SURFACE_CHART_CONTOUR=48 SURFACE_CHART_WIREFRAME_CONTOUR=49 "
    "SURFACE_CHART_SURFACE_3D=50 SURFACE_CHART_WIREFRAME_SURFACE_3D=51 BUBBLE_CHART=52 HISTOGRAM_CHART=53 "
    "PARETO_LINE_CHART=54 BOX_AND_WHISKER_CHART=55 WATERFALL_CHART=56 FUNNEL_CHART=57 TREEMAP_CHART=58 "
    "MAP_CHART=59 SUNBURST_CHART=60").split()


# (enumeration, type ID, has an argument converter, members in declared order)
ENUMS = [
    ("BubbleSizeRepresentationType", "8983B9A5", True, pairs("AREA=0 WIDTH=1")),
    ("ChartDataSourceType", "DA34B70E", False, pairs("INTERNAL_WORKBOOK=0 EXTERNAL_WORKBOOK=1")),
    ("ChartShapeType", "2819EDA1", True,
     pairs("NOT_DEFINED=-1 BOX=0 CONE=1 CONE_TO_MAX=2 CYLINDER=3 PYRAMID=4 PYRAMID_TO_MAXIMUM=5")),
    ("ChartType", "8771BEBA", True, [(name, value) for value, name in enumerate(CHART_TYPES)]),
    ("CombinableSeriesTypesGroup", "1282C678", False, pairs(" ".join(COMBINABLE))),
    ("DataSourceType", "CE7AEA5E", True, pairs("WORKSHEET=0 STRING_LITERALS=1 DOUBLE_LITERALS=2")),
    ("DisplayBlanksAsType", "DA50E426", True, pairs("GAP=0 SPAN=1 ZERO=2")),
    ("ParentLabelLayoutType", "ABEEC3B5", True, pairs("BANNER=0 NONE=1 OVERLAPPING=2")),
    ("PieSplitType", "FD23FEB8", True, pairs("DEFAULT=0 CUSTOM=1 BY_PERCENTAGE=2 BY_POS=3 BY_VALUE=4")),
    ("QuartileMethodType", "2F684D31", True, pairs("EXCLUSIVE=0 INCLUSIVE=1")),
    ("StyleType", "94B97287", True, [(f"STYLE{value + 1}", value) for value in range(48)]),
]

BUILTINS = ["_type_of", "_cast_to", "_cast_from", "_reinterpret_obj", "_as_uni_enum", "_cast_as", "_is_assignable",
            "get_type"]

PRELUDE = """
import ctypes, enum
import zelkor.zeduva as z
import probe
from probe import attempt
c = z.charts
CT = c.ChartType
IDS = {name: type_id for name, type_id, _, _ in %r}
convert, result = probe.enum_converters({name: (type_id, "i") for name, type_id in IDS.items()})
""" % ENUMS


def test_the_eleven_have_their_members_marker_built_ins_and_converters(build):
    out = build.run(prelude=PRELUDE, code="""
        print([n for n, v in vars(c).items() if isinstance(v, enum.EnumMeta) and n in IDS])
        for name, type_id in IDS.items():
            E = getattr(c, name)
            print(name, E.__bases__ == (enum.IntFlag,), E.__qualname__, vars(E)["_zelkor_clr_castable_obj"],
                  "_zelkor_clr_host" in vars(E), [k for k in vars(E) if k in %r],
                  *probe.enum_exported(z, type_id, name, "i"), [(n, m.value) for n, m in E.__members__.items()])
    """ % BUILTINS).stdout.splitlines()
    assert out[0] == str([name for name, _, _, _ in ENUMS])
    assert out[1:] == [f"{name} True {name} Ellipsis False {BUILTINS} {argument} True {members}"
                       for name, _, argument, members in ENUMS]


# (enumeration, value, what the argument converter gives)
ARGUMENTS = [
    ("ChartType", "CT.MAP", "1 81"),
    ("ChartType", "CT.STACKED_COLUMN | CT.PERCENTS_STACKED_COLUMN", "1 3"),
    ("ChartType", "CT(100)", "1 100"),
    ("ChartShapeType", "c.ChartShapeType.NOT_DEFINED", "1 -1"),
    ("StyleType", "c.StyleType.STYLE48", "1 47"),
    ("PieSplitType", "c.PieSplitType.BY_VALUE", "1 4"),
    ("DataSourceType", "c.DataSourceType.DOUBLE_LITERALS", "1 2"),
    # the widest value that fits 32 bits passes; a wider one is refused, not cut to its low bits
    ("ChartType", "CT(2**31 - 1)", "1 2147483647"),
    ("ChartType", "CT(2**31)", "OverflowError: value too big to convert to 'Int32'"),
    ("ChartType", "CT(2**32 + 26)", "OverflowError: value too big to convert to 'Int32'"),
    ("StyleType", "c.StyleType(2**70)", "OverflowError: int too big to convert"),
    ("ChartType", "5", "TypeError: can't build ChartType value from 'int'"),
    ("ChartType", "True", "TypeError: can't build ChartType value from 'bool'"),
    ("ChartType", "None", "TypeError: can't build ChartType value from 'NoneType'"),
    ("ChartType", "c.StyleType.STYLE1", "TypeError: can't build ChartType value from 'StyleType'"),
    ("ParentLabelLayoutType", "z.LineStyle.NOT_DEFINED",
     "TypeError: can't build ParentLabelLayoutType value from 'LineStyle'"),
    ("QuartileMethodType", "enum.IntFlag('QuartileMethodType', [('EXCLUSIVE', 0)]).EXCLUSIVE",
     "TypeError: can't build QuartileMethodType value from 'QuartileMethodType'"),
]


def test_arguments_pass_only_their_own_members_in_32_bits(build):
    out, expected = enum_checks.arguments(build, PRELUDE, ARGUMENTS)
    assert out == expected


def test_results_come_back_as_members(build):
    out = build.run(prelude=PRELUDE, code="""
        print(result("ChartType", 81), result("StyleType", 0), result("CombinableSeriesTypesGroup", 0))
        print(result("ChartShapeType", -1), result("ChartDataSourceType", 1), result("DisplayBlanksAsType", 2))
        print(result("ChartType", 100) == repr(CT(100)))
    """).stdout.splitlines()
    assert out == [
        "<ChartType.MAP: 81> <StyleType.STYLE1: 0> <CombinableSeriesTypesGroup.BAR_OF_PIE_CHART: 0>",
        "<ChartShapeType.NOT_DEFINED: -1> <ChartDataSourceType.EXTERNAL_WORKBOOK: 1> <DisplayBlanksAsType.ZERO: 2>",
        "True",
    ]


def test_the_chart_type_reaches_a_new_chart_through_the_shape_collection(build):
    out = build.run(prelude=PRELUDE, code="""
        shapes = z.Presentation().zeduva[0].shapes
        shapes.clear()
        shapes.add_chart(CT.MAP, 1, 2, 3, 4, False)
        shapes.insert_chart(CT.STACKED_COLUMN | CT.PERCENTS_STACKED_COLUMN, 1, 2, 3, 4, 0)
        print([str(shape) for shape in shapes])
        for bad in (CT(2**32 + 26), 26, c.StyleType.STYLE27):
            print(attempt(lambda: shapes.add_chart(bad, 1, 2, 3, 4)))
        print(len(shapes))
    """).stdout.splitlines()
    assert out == [
        "['chart CLUSTERED_COLUMN_3D, sample data', 'chart MAP']",
        "TypeError: [\"value too big to convert to 'Int32'\", \"value too big to convert to 'Int32'\"]",
        "TypeError: [\"can't build ChartType value from 'int'\", \"can't build ChartType value from 'int'\"]",
        "TypeError: [\"can't build ChartType value from 'StyleType'\", "
        "\"can't build ChartType value from 'StyleType'\"]",
        "2",
    ]


def test_built_ins_reach_the_managed_enumeration(build):
    out = build.run(prelude=PRELUDE, code="""
        S = c.StyleType
        print(type(CT._type_of()).__name__, type(CT.PIE.get_type()).__name__, type(S.STYLE2._as_uni_enum()).__name__)
        print(CT.PIE.get_type() == CT.get_type(CT.PIE), attempt(lambda: CT.get_type()).split(":")[0])
        print(CT._cast_to(5), CT._cast_as(None), CT._cast_as(5), CT._is_assignable(5), CT.MAP._cast_from(object()))
        print(attempt(lambda: CT._reinterpret_obj(5)))
        big = CT(2**32 + 26)
        print(attempt(big.get_type), attempt(big._as_uni_enum))
    """).stdout.splitlines()
    assert out == [
        "Type Type Enum",
        "True TypeError",
        "<CastResult status=0 value=None> <CastResult status=0 value=None> <CastResult status=0 value=None> "
        "False <CastResult status=0 value=None>",
        "TypeError: _reinterpret_obj() expects a .Net Object argument, got a int object",
        "OverflowError: value too big to convert to 'Int32' OverflowError: value too big to convert to 'Int32'",
    ]


def test_a_failed_binding_reaches_the_built_ins_only(build):
    code = """
        S = c.StyleType
        try:
            S._type_of()
        except TypeError as error:
            print(probe.chain(error))
        print(attempt(S.STYLE3.get_type), S.STYLE3._cast_from(None))
        print(repr(S(0)), convert("StyleType", S.STYLE10), type(CT._type_of()).__name__)
    """
    refuse = "WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Charts.WrpCs_StyleTyp_3439F568.btp_CastAs"
    out = build.run(code, prelude=PRELUDE, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=refuse)).stdout.splitlines()
    failure = binding_failure("WrpNs_Charts.WrpCs_StyleTyp_3439F568", "btp_CastAs")
    assert out == [
        str([("TypeError", failure)]),
        f"TypeError: {failure} <CastResult status=0 value=None>",
        "<StyleType.STYLE1: 0> 1 9 Type",
    ]
