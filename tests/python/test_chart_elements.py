"""The chart element types of zelkor.zeduva.charts as far as the chart model names them: each
type's identity (its symbols carry its type ID, its managed wrapper class binds), its interface
sets and converters, the members that the element base interfaces share; and the sixteen element
enumerations in full: members and values, both converters at 32 bits, and their built-ins bound to
their managed wrapper classes."""
import ctypes
from interpreter_messages import missing_argument

SLIDE = ["ISlideComponent", "IPresentationComponent"]
CHART = ["IChartComponent"] + SLIDE
TEXT = ["IFormattedTextContainer"] + CHART

# (name, kind, type ID, both interface sets)
TYPES = [
    ("AxesManager", "class", "2F3FB92A", ["IAxesManager"]),
    ("Axis", "class", "C022398A", ["IAxis"] + TEXT),
    ("AxisFormat", "class", "136988BB", ["IAxisFormat"]),
    ("ChartLinesFormat", "class", "71BCB38B", ["IChartLinesFormat"]),
    ("ChartPlotArea", "class", "97A912B5", ["IChartPlotArea", "ILayoutable"] + CHART + ["IActualLayout"]),
    ("ChartPortionFormat", "class", "BDE4DE7D", SLIDE + ["IBasePortionFormat", "IChartPortionFormat"]),
    ("ChartTextFormat", "class", "296D79DE", ["IChartTextFormat"]),
    ("ChartTitle", "class", "1F97A9B7", ["IChartTitle", "ILayoutable"] + CHART + ["IOverridableText", "IFormattedTextContainer"]),
    ("ChartWall", "class", "1109684B", ["IChartWall"]),
    ("DataLabel", "class", "A55A8609",
     ["IDataLabel", "ILayoutable"] + CHART + ["IOverridableText", "IFormattedTextContainer", "IActualLayout"]),
    ("DataLabelCollection", "class", "4B669043", ["IDataLabelCollection"] + CHART + ["_IterableWrapper"]),
    ("DataLabelFormat", "class", "C6C4CBE8", SLIDE + ["IDataLabelFormat", "IFormattedTextContainer", "IChartComponent"]),
    ("DataSourceTypeForErrorBarsCustomValues", "class", "CCB38A20", ["IDataSourceTypeForErrorBarsCustomValues"]),
    ("DataTable", "class", "55EE0CF5", ["IDataTable"] + TEXT),
    ("ErrorBarsCustomValues", "class", "B25D5964", ["IErrorBarsCustomValues"]),
    ("ErrorBarsFormat", "class", "52D9D91A", ["IErrorBarsFormat"] + CHART),
    ("Format", "class", "08AE27A4", SLIDE + ["IFormat"]),
    ("IActualLayout", "interface", "A661AF80", []),
    ("IAxesManager", "interface", "5E873F40", []),
    ("IAxis", "interface", "A9F8B5E8", TEXT),
    ("IAxisFormat", "interface", "2ACB21AC", []),
    ("IChartComponent", "interface", "3133794D", SLIDE),
    ("IChartLinesFormat", "interface", "38D897FE", []),
    ("IChartParagraphFormat", "interface", "137E99E9", []),
    ("IChartPlotArea", "interface", "961F744B", ["ILayoutable"] + CHART + ["IActualLayout"]),
    ("IChartPortionFormat", "interface", "A4D448E0", ["IBasePortionFormat"]),
    ("IChartTextBlockFormat", "interface", "E967EDC8", []),
    ("IChartTextFormat", "interface", "08F0A67F", []),
    ("IChartTitle", "interface", "66A52660", ["ILayoutable"] + CHART + ["IOverridableText", "IFormattedTextContainer"]),
    ("IChartWall", "interface", "F02E96BD", []),
    ("IDataLabel", "interface", "C4803C7F",
     ["ILayoutable"] + CHART + ["IOverridableText", "IFormattedTextContainer", "IActualLayout"]),
    ("IDataLabelCollection", "interface", "8A56F4A7", CHART + ["_IterableWrapper"]),
    ("IDataLabelFormat", "interface", "577979AE", TEXT),
    ("IDataSourceTypeForErrorBarsCustomValues", "interface", "E59902B6", []),
    ("IDataTable", "interface", "E4541A42", TEXT),
    ("IErrorBarsCustomValues", "interface", "43257CFA", []),
    ("IErrorBarsFormat", "interface", "F3F7505E", CHART),
    ("IFormat", "interface", "61F1611B", []),
    ("IFormattedTextContainer", "interface", "D64E402C", CHART),
    ("ILayoutable", "interface", "EA444D1E", CHART),
    ("ILegend", "interface", "53005F57", ["ILayoutable"] + CHART + ["IFormattedTextContainer"]),
    ("ILegendEntryCollection", "interface", "41BE725B", []),
    ("ILegendEntryProperties", "interface", "2E4FEA29", TEXT),
    ("IMarker", "interface", "1087F1DE", []),
    ("IOverridableText", "interface", "645734D2", TEXT),
    ("IRotation3D", "interface", "59CFAAB4", []),
    ("ITrendline", "interface", "6DA98F13", ["IOverridableText"] + TEXT),
    ("ITrendlineCollection", "interface", "33A668C5", ["_IterableWrapper"]),
    ("IUpDownBarsManager", "interface", "5404E06F", []),
    ("Legend", "class", "FA8712D1", ["ILegend", "ILayoutable"] + CHART + ["IFormattedTextContainer"]),
    ("LegendEntryCollection", "class", "50C095E2", ["ILegendEntryCollection"]),
    ("LegendEntryProperties", "class", "5FBA06A8", ["ILegendEntryProperties"] + TEXT),
    ("Marker", "class", "29ABEDD4", ["IMarker"]),
    ("Rotation3D", "class", "60EBCD6E", ["IRotation3D"]),
    ("Trendline", "class", "8C97D79E", ["ITrendline", "IOverridableText"] + TEXT),
    ("TrendlineCollection", "class", "3250ED95", ["ITrendlineCollection", "_IterableWrapper"]),
    ("UpDownBarsManager", "class", "B54CB3B0", ["IUpDownBarsManager"]),
]

# Python bases other than object
BASES = {"ChartPortionFormat": "BasePortionFormat", "DataLabelFormat": "PVIObject", "Format": "PVIObject"}

# What calling a type with no arguments gives, where it has a constructor.
CALLED = {"DataLabel": f"TypeError: {missing_argument('DataLabel', 'parent_immediate', 1)}",
          "DataSourceTypeForErrorBarsCustomValues": "DataSourceTypeForErrorBarsCustomValues"}

# Interfaces that an argument converter accepts besides the result converter every one has.
ARGUMENT_CONVERTERS = {"IDataLabel", "IFormat", "ITrendline"}

PRELUDE = """
import ctypes
import zelkor.zeduva as z
import probe
from probe import attempt
c = z.charts
lib = ctypes.PyDLL(z.__file__)
def symbol(stem, tail):
    return hasattr(lib, f"_Z{len(stem)}{stem}{tail}")
"""


def test_element_types_carry_their_ids_interface_sets_and_bindings(build):
    out = build.run(prelude=PRELUDE, code="""
        for name, kind, type_id in %r:
            T = getattr(c, name)
            sets = [vars(T).get(n) for n in ("_additional_interfaces", "_implicit_interfaces")]
            stem = f"{type_id}_{name}"
            made = attempt(T)
            print(name, T.__base__.__name__, sorted(i.__name__ for i in sets[0] or ()),
                  sets[0] == sets[1] and sets[0] is not sets[1] if sets[0] else sets,
                  symbol(f"wrpPy_blts_{stem}_000_type_of", "P7_objectS0_"),
                  symbol(f"wrpPy_conv_clr_to_py_{stem}", "RK14PyObjectOutArg"),
                  symbol(f"wrpPy_conv_py_to_clr_{stem}", "P7_objectP10VariantArg"),
                  type(T._type_of()).__name__, made if isinstance(made, str) else type(made).__name__)
    """ % [t[:3] for t in TYPES]).stdout.splitlines()
    assert out == [
        f"{name} {BASES.get(name, 'object')} {sorted(sets)} {True if sets else [None, None]} True "
        f"{kind == 'interface'} {name in ARGUMENT_CONVERTERS} Type {CALLED.get(name, 'TypeError: type has no available constructor')}"
        for name, kind, _, sets in TYPES]


def test_interface_arguments_take_none_and_refuse_other_values(build):
    out = build.run(prelude=PRELUDE, code="""
        for name, type_id in [("IFormat", "61F1611B"), ("IDataLabel", "C4803C7F"), ("ITrendline", "6DA98F13")]:
            convert = probe.converter(z, f"_Z{len(name) + 30}wrpPy_conv_py_to_clr_{type_id}_{name}P7_objectP10VariantArg")
            print(convert(None).kind != -1, attempt(lambda: convert(3)), attempt(lambda: convert(c.Marker)))
    """).stdout.splitlines()
    assert out == [
        f"True TypeError: can't build {name} value from 'int' TypeError: can't build {name} value from 'type'"
        for name in ("IFormat", "IDataLabel", "ITrendline")]


# The members of the element base interfaces, in table order: their own shared ones, then those
# they list of the interfaces they derive from.
SHARED_SLIDE = ["slide", "as_i_presentation_component", "presentation"]
SHARED_CHART = ["chart", "as_i_slide_component"] + SHARED_SLIDE
BASE_MEMBERS = [
    ("IChartComponent", SHARED_CHART),
    ("IActualLayout", ["actual_x", "actual_y", "actual_width", "actual_height"]),
    ("ILayoutable", ["x", "y", "width", "height", "right", "bottom", "as_i_chart_component"] + SHARED_CHART),
    ("IFormattedTextContainer", ["text_format", "as_i_chart_component"] + SHARED_CHART),
    ("IOverridableText", ["add_text_frame_for_overriding", "text_frame_for_overriding",
                          "as_i_formatted_text_container", "text_format", "as_i_chart_component"] + SHARED_CHART),
]


def test_base_interfaces_list_their_shared_members_and_those_of_their_bases(build):
    out = build.run(prelude=PRELUDE, code="""
        for name in %r:
            T = getattr(c, name)
            print([n for n in vars(T) if not n.startswith("_") and n != "get_type"])
    """ % [n for n, _ in BASE_MEMBERS]).stdout.splitlines()
    assert out == [str(members) for _, members in BASE_MEMBERS]


# (enumeration, type ID, managed wrapper class, members in order as NAME=value)
ENUMS = [
    ("AxisAggregationType", "FC4FF5B1", "WrpCs_AxisAggr_DCAC4652", "BY_CATEGORY=0 AUTOMATIC=1 BY_BIN_WIDTH=2 BY_NUMBER_OF_BINS=3"),
    ("AxisPositionType", "C9AAB3DD", "WrpCs_AxisPosi_69E5D676", "BOTTOM=0 LEFT=1 RIGHT=2 TOP=3"),
    ("CategoryAxisType", "08AA1326", "WrpCs_Category_2877648F", "TEXT=0 DATE=1"),
    ("CrossesType", "B3445F5F", "WrpCs_CrossesT_D3CCB924", "AXIS_CROSSES_AT_ZERO=0 MAXIMUM=1 CUSTOM=2"),
    ("DisplayUnitType", "2724AADB", "WrpCs_DisplayU_870B54B7",
     "NONE=0 HUNDREDS=1 THOUSANDS=2 TEN_THOUSANDS=3 HUNDRED_THOUSANDS=4 MILLIONS=5 TEN_MILLIONS=6 "
     "HUNDRED_MILLIONS=7 BILLIONS=8 TRILLIONS=9 CUSTOM_VALUE=10"),
    ("ErrorBarType", "12FD5F77", "WrpCs_ErrorBar_B2ACA0FD", "BOTH=0 MINUS=1 PLUS=2"),
    ("ErrorBarValueType", "61696B1D", "WrpCs_ErrorBar_815D3E54",
     "CUSTOM=0 FIXED=1 PERCENTAGE=2 STANDARD_DEVIATION=3 STANDARD_ERROR=4"),
    ("LayoutTargetType", "0820AC45", "WrpCs_LayoutTa_A8FE34FC", "INNER=0 OUTER=1"),
    ("LegendDataLabelPosition", "6D196079", "WrpCs_LegendDa_0D9F7D7C",
     "NOT_DEFINED=-1 BOTTOM=0 BEST_FIT=1 CENTER=2 INSIDE_BASE=3 INSIDE_END=4 LEFT=5 OUTSIDE_END=6 RIGHT=7 TOP=8"),
    ("LegendPositionType", "436FF0C2", "WrpCs_LegendPo_63250931", "BOTTOM=0 LEFT=1 RIGHT=2 TOP=3 TOP_RIGHT=4"),
    ("MarkerStyleType", "86F616A8", "WrpCs_MarkerSt_E64351E9",
     "NOT_DEFINED=-1 CIRCLE=0 DASH=1 DIAMOND=2 DOT=3 NONE=4 PICTURE=5 PLUS=6 SQUARE=7 STAR=8 TRIANGLE=9 X=10"),
    ("PictureType", "2F03C8EC", "WrpCs_PictureT_CFB3EDA0", "NOT_DEFINED=-1 STACK=0 STACK_SCALE=1 STRETCH=2"),
    ("TickLabelPositionType", "61467E62", "WrpCs_TickLabe_010F29A6", "HIGH=0 LOW=1 NEXT_TO=2 NONE=3"),
    ("TickMarkType", "9351F88B", "WrpCs_TickMark_B33AE835", "CROSS=0 INSIDE=1 NONE=2 OUTSIDE=3"),
    ("TimeUnitType", "701913D7", "WrpCs_TimeUnit_9024D006", "NONE=0 DAYS=1 MONTHS=2 YEARS=3"),
    ("TrendlineType", "A407D59E", "WrpCs_Trendlin_448D9FCB",
     "EXPONENTIAL=0 LINEAR=1 LOGARITHMIC=2 MOVING_AVERAGE=3 POLYNOMIAL=4 POWER=5"),
]

ENUM_PRELUDE = PRELUDE + """
import enum
IDS = {name: type_id for name, type_id, _, _ in %r}
def convert(name, value):
    return probe.enum_to_clr(z, IDS[name], name, "i", value)
def result(name, value):
    return probe.enum_to_py(z, IDS[name], name, "i", value)
""" % ENUMS


def test_element_enumerations_have_their_members_and_convert_both_ways_at_32_bits(build):
    out = build.run(prelude=ENUM_PRELUDE, code="""
        for name in IDS:
            E = getattr(c, name)
            members = " ".join(f"{n}={m.value}" for n, m in E.__members__.items())
            trips = all(convert(name, m) == f"1 {m.value}" and result(name, m.value) is m for m in E)
            print(name, issubclass(E, enum.IntFlag), vars(E)["_zelkor_clr_castable_obj"], hasattr(E, "_zelkor_clr_host"),
                  members, trips, type(E._type_of()).__name__, type(list(E)[-1].get_type()).__name__,
                  type(list(E)[0]._as_uni_enum()).__name__, E._cast_to(42), E._cast_as(None), E._is_assignable(None))
    """).stdout.splitlines()
    assert out == [f"{name} True Ellipsis False {members} True Type Type Enum <CastResult status=0 value=None> "
                   f"<CastResult status=0 value=None> False" for name, _, _, members in ENUMS]


# (enumeration, value, what the argument converter gives)
ARGUMENTS = [
    ("LegendPositionType", "c.LegendPositionType.TOP_RIGHT", "1 4"),
    ("LegendPositionType", "1", "TypeError: can't build LegendPositionType value from 'int'"),
    ("LegendPositionType", "c.AxisPositionType.TOP", "TypeError: can't build LegendPositionType value from 'AxisPositionType'"),
    ("MarkerStyleType", "c.MarkerStyleType.NOT_DEFINED", "1 -1"),
    ("ErrorBarValueType", "c.ErrorBarType.PLUS", "TypeError: can't build ErrorBarValueType value from 'ErrorBarType'"),
    ("TrendlineType", "c.TrendlineType.POWER", "1 5"),
    ("TrendlineType", "None", "TypeError: can't build TrendlineType value from 'NoneType'"),
    ("DisplayUnitType", "c.DisplayUnitType.NONE", "1 0"),
]


def test_element_enumeration_arguments_take_only_their_own_members(build):
    out = build.run(prelude=ENUM_PRELUDE, code="""
        for name, value in %r:
            print(attempt(lambda: convert(name, eval(value))))
        print(repr(result("MarkerStyleType", -1)), repr(result("PictureType", -1)), repr(result("CategoryAxisType", 0)))
    """ % [a[:2] for a in ARGUMENTS]).stdout.splitlines()
    assert out == [a[2] for a in ARGUMENTS] + [
        "<MarkerStyleType.NOT_DEFINED: -1> <PictureType.NOT_DEFINED: -1> <CategoryAxisType.TEXT: 0>"]


def test_a_failed_enumeration_binding_reaches_its_built_ins_only(build):
    wrapper = "WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Charts.WrpCs_TickMark_B33AE835"
    out = build.run(prelude=ENUM_PRELUDE, code="""
        T = c.TickMarkType
        for f in (T._type_of, T.CROSS.get_type, T.NONE._as_uni_enum, lambda: T._cast_to(None), lambda: T._cast_to(None)):
            print(attempt(f))
        print(T.OUTSIDE._cast_from(1), convert("TickMarkType", T.OUTSIDE), repr(result("TickMarkType", 1)))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=f"{wrapper}.btp_GetType")).stdout.splitlines()
    message = (f"TypeError: While initializing the host for the '{wrapper} (Assembly=WrpInterop.Zelkor.Zeduva)' type, "
               f"an error occurred - Method 'btp_GetType' not found (error=-2146233069)")
    assert out == [message] * 5 + ["<CastResult status=0 value=None> 1 3 <TickMarkType.INSIDE: 1>"]


def test_the_rows_the_chart_model_names_of_error_bar_sources_and_data_labels(build):
    out = build.run(prelude=PRELUDE, code="""
        D = c.DataSourceTypeForErrorBarsCustomValues
        d = D()
        d.data_source_type_for_y_plus_values = c.DataSourceType.DOUBLE_LITERALS
        print(repr(d.data_source_type_for_y_plus_values), repr(d.data_source_type_for_x_minus_values),
              attempt(lambda: setattr(d, "data_source_type_for_x_plus_values", 1)), attempt(lambda: D(1)).split(":")[0])
        for T in (D, c.IDataSourceTypeForErrorBarsCustomValues):
            print([n for n in vars(T) if not n.startswith("_") and n != "get_type"])
        label = c.DataLabel(None)
        label.x = 3
        print(type(label).__name__, label.x, label.chart, attempt(lambda: setattr(label, "x", True)).split(":")[0],
              attempt(lambda: c.DataLabel(3)), attempt(lambda: c.DataLabel()).split(":")[0])
    """).stdout.splitlines()
    sources = [f"data_source_type_for_{w}_values" for w in ("x_minus", "x_plus", "y_minus", "y_plus")]
    assert out == [
        "<DataSourceType.DOUBLE_LITERALS: 2> <DataSourceType.WORKSHEET: 0> "
        "TypeError: can't build DataSourceType value from 'int' TypeError",
        str(sources), str(sources),
        "DataLabel 3.0 None TypeError TypeError: can't build IChartDataPoint value from 'int' TypeError",
    ]
