"""Chart data points, their levels and a series' collection of points through Python: the types'
outside against their tables, the host states' bindings, the widths and conversions of a point's
members, the levels' item slot, the collection's overload choice, sequence and setters, and a chart's
points reached and changed through their interfaces."""
import pytest

import probe
from interpreter_messages import missing_argument, noargs
from probe import BUILT_INS


PRELUDE = """
import probe
from probe import *
import zelkor.zeduva as z
c = z.charts
make, entries = chart_object, entries_of
"""

POINT_ROWS = ["x_value", "y_value", "bubble_size", "value", "size_value", "color_value", "error_bars_custom_values",
              "label", "is_bubble_3d", "explosion", "format", "marker", "set_as_total", "related_legend_entry",
              "data_point_levels", "index", "invert_if_negative", "actual_x", "actual_y", "actual_width",
              "actual_height", "as_i_actual_layout"]
ADDS = ["add_data_point_for_stock_series", "add_data_point_for_line_series", "add_data_point_for_scatter_series",
        "add_data_point_for_radar_series", "add_data_point_for_bar_series", "add_data_point_for_area_series",
        "add_data_point_for_pie_series", "add_data_point_for_doughnut_series", "add_data_point_for_bubble_series",
        "add_data_point_for_surface_series", "get_or_create_data_point_by_idx", "add_data_point_for_sunburst_series",
        "add_data_point_for_treemap_series", "add_data_point_for_box_and_whisker_series",
        "add_data_point_for_waterfall_series", "add_data_point_for_histogram_series",
        "add_data_point_for_funnel_series", "add_data_point_for_map_series"]
INTERFACE_POINT_ROWS = ["x_value", "y_value", "bubble_size", "value", "size_value", "color_value",
                        "error_bars_custom_values", "label", "is_bubble_3d", "explosion", "format", "marker",
                        "related_legend_entry", "set_as_total", "invert_if_negative", "data_point_levels", "index",
                        "as_i_actual_layout", "actual_x", "actual_y", "actual_width", "actual_height"]
INTERFACE_ADDS = ADDS[:12] + ["add_data_point_for_waterfall_series", "add_data_point_for_box_and_whisker_series",
                              "add_data_point_for_treemap_series", "add_data_point_for_histogram_series",
                              "add_data_point_for_funnel_series", "add_data_point_for_map_series"]
COLLECTION_ROWS = ["length", "data_source_type_for_x_values", "data_source_type_for_y_values",
                   "data_source_type_for_bubble_sizes", "data_source_type_for_values",
                   "data_source_type_for_error_bars_custom_values", "as_i_collection", "as_i_enumerable"]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for name in ("ChartDataPoint", "ChartDataPointLevelsManager", "ChartDataPointLevel", "ChartDataPointCollection"):
            T = getattr(c, name)
            probe.print_surface(T, name, T.__bases__[0].__name__,
                                shown=lambda n: not n.startswith(("__", "_zelkor")) and not n.endswith("_interfaces"))
        for name in ("IChartDataPoint", "IChartDataPointCollection"):
            T = getattr(c, name)
            print(name, sorted(i.__name__ for i in T._additional_interfaces), T._additional_interfaces == T._implicit_interfaces)
        for name in ("IChartDataPoint", "IChartDataPointLevelsManager", "IChartDataPointLevel", "IChartDataPointCollection"):
            T = getattr(c, name)
            print([n for n in vars(T) if not n.startswith(("__", "_zelkor")) and not n.endswith("_interfaces")],
                  attempt(T), [hasattr(T, n) for n in ("__len__", "__iter__", "__getitem__")])
        print([name for name in ("IChartDataPointLevelsManager", "IChartDataPointLevel")
               if "_additional_interfaces" in vars(getattr(c, name))])
        print(type(make(OWN_CHART_POINT, c.IChartDataPoint)).__name__, type(make(CHART_POINT, c.IActualLayout)).__name__)
    """).stdout.splitlines()
    made = "TypeError: type has no available constructor"
    assert out == [
        f"ChartDataPoint object ['IActualLayout', 'IChartDataPoint'] True {made}",
        str(["remove", "get_automatic_data_point_color"] + BUILT_INS + POINT_ROWS),
        f"ChartDataPointLevelsManager object ['IChartDataPointLevelsManager'] True {made}",
        str(BUILT_INS + ["count"]),
        f"ChartDataPointLevel object ['IChartDataPointLevel'] True {made}",
        str(BUILT_INS + ["format", "label"]),
        f"ChartDataPointCollection object ['IChartDataPointCollection', '_IColWrapper', '_IterableWrapper'] True {made}",
        str(["contains", "count", "copy"] + ADDS + ["clear", "remove", "remove_at"] + BUILT_INS + COLLECTION_ROWS),
        "IChartDataPoint ['IActualLayout'] True",
        "IChartDataPointCollection ['_IColWrapper', '_IterableWrapper'] True",
        # the interfaces keep the order of their own tables, which differs from the classes'
        f"{['remove', 'get_automatic_data_point_color'] + BUILT_INS + INTERFACE_POINT_ROWS} {made} [False, False, False]",
        f"{BUILT_INS + ['count']} {made} [False, False, True]",
        f"{BUILT_INS + ['format', 'label']} {made} [False, False, False]",
        f"{['contains', 'count', 'copy'] + INTERFACE_ADDS + ['clear', 'remove', 'remove_at'] + BUILT_INS + COLLECTION_ROWS}"
        f" {made} [True, True, True]",
        "[]",
        "IChartDataPoint ChartDataPoint",
    ]


POINT = "WrpNs_Charts.WrpCs_ChartDat_E39234FE"
POINT_INTERFACE = "WrpNs_Charts.WrpCs_IChartDa_8A02FF04"
LAYOUT = "WrpNs_Charts.WrpCs_IActualL_06994419"
POINTS = "WrpNs_Charts.WrpCs_ChartDat_0D89ED31"
POINTS_INTERFACE = "WrpNs_Charts.WrpCs_IChartDa_34802EC6"
ORDER = ["ChartDataPoint", "IChartDataPoint", "ChartDataPointCollection", "IChartDataPointCollection"]


@pytest.mark.parametrize("refused, outcomes", [
    (f"WrpNs_Zelkor.WrpNs_Zeduva.{POINT}.get_ActualHeight", [(POINT, "get_ActualHeight", False), None, None, None]),
    # The point asks its interface's own binding; the interface asks the layout too, the point does not.
    (f"WrpNs_Zelkor.WrpNs_Zeduva.{POINT_INTERFACE}.get_AsIActualLayout",
     [(POINT_INTERFACE, "get_AsIActualLayout", True), (POINT_INTERFACE, "get_AsIActualLayout", False), None, None]),
    (f"WrpNs_Zelkor.WrpNs_Zeduva.{LAYOUT}.get_ActualX", [None, (LAYOUT, "get_ActualX", True), None, None]),
    (f"WrpNs_Zelkor.WrpNs_Zeduva.{POINTS}.btp_SqGetItemNoCheck",
     [None, None, (POINTS, "btp_SqGetItemNoCheck", False), None]),
    (f"WrpNs_Zelkor.WrpNs_Zeduva.{POINTS_INTERFACE}.get_AsIEnumerable",
     [None, None, (POINTS_INTERFACE, "get_AsIEnumerable", True), (POINTS_INTERFACE, "get_AsIEnumerable", False)]),
])
def test_host_states_ask_their_bindings(build, refused, outcomes):
    out = probe.host_states(build, ORDER, [refused], module="zelkor.zeduva.charts")
    assert out == probe.binding_outcomes(outcomes)


def test_the_collections_ask_the_enumeration_of_points(build):
    out = probe.enumeration_states(build, ORDER[2:], ["8A02FF04"], module="zelkor.zeduva.charts")
    assert out == [probe.enumeration_missing("8A02FF04")] * 2


def test_a_points_members_read_their_widths_and_convert_their_values(build):
    out = build.run(prelude=PRELUDE, code="""
        p = make(WIDE_CHART_POINT, c.IChartDataPoint)
        print(p.index, p.actual_x, p.actual_height, p.actual_y)
        p = make(CHART_POINT, c.IChartDataPoint)
        print(type(p.data_point_levels).__name__, type(p.as_i_actual_layout).__name__, p.as_i_actual_layout == p)
        print(p.remove(), attempt(lambda: p.remove(1)), p.get_automatic_data_point_color())
        for name in ("is_bubble_3d", "set_as_total", "invert_if_negative"):
            setattr(p, name, True)
            print(name, getattr(p, name), attempt(lambda: setattr(p, name, 1)))
        p.explosion = 12
        print(p.explosion, attempt(lambda: setattr(p, "explosion", 1.5)), attempt(lambda: setattr(p, "explosion", True)))
        series = make(CHART_SERIES, c.IChartSeries)
        p.format = series.format
        print(type(p.format).__name__, p.format == series.format, entries(lambda: setattr(p, "format", None)),
              type(p.format).__name__, p.format == series.format)
        print(attempt(lambda: setattr(p, "format", 1)), attempt(lambda: setattr(p, "format", series)))
        print(attempt(lambda: delattr(p, "explosion")), attempt(lambda: setattr(p, "index", 1)))
    """).stdout.splitlines()
    assert out == [
        # unsigned 32 bits, and single precision widened
        "3000000000 0.10000000149011612 -2.5 0.0",
        "ChartDataPointLevelsManager ChartDataPoint True",
        f"None TypeError: {noargs('ChartDataPoint.remove')} (1 given) Color(argb=0xFF2A6FB0)",
        "is_bubble_3d True TypeError: can't build bool from 'int'",
        "set_as_total True TypeError: can't build bool from 'int'",
        "invert_if_negative True TypeError: can't build bool from 'int'",
        "12 TypeError: can't build 'Int32' from 'float' TypeError: can't build 'Int32' from 'bool'",
        # a chart format object is accepted, None hands a null format over (and a new one is made)
        "Format True (None, ['set_Format(null)']) Format False",
        "TypeError: can't build IFormat value from 'int' "
        "TypeError: can't build IFormat value from 'zelkor.zeduva.charts.ChartSeries'",
        "TypeError: can't delete the 'explosion' attribute of 'zelkor.zeduva.charts.ChartDataPoint' objects "
        "AttributeError: attribute 'index' of 'zelkor.zeduva.charts.ChartDataPoint' objects is not writable",
    ]


@pytest.mark.parametrize("seen_as", ["ChartDataPointLevelsManager", "IChartDataPointLevelsManager"])
def test_the_levels_have_an_item_slot_alone(build, seen_as):
    out = build.run(prelude=PRELUDE, code=f"""
        levels = c.{seen_as}._cast_to(make(CHART_POINT_LEVELS, c.IChartDataPointLevelsManager)).value
        print(levels.count, type(levels[0]).__name__, type(levels[1]).__name__, attempt(lambda: levels[2]))
        # No length: -1 reaches the managed side as it is, which has no level there.
        print(attempt(lambda: levels[-1]), attempt(lambda: levels[2 ** 31]), [type(l).__name__ for l in levels])
        print(attempt(lambda: len(levels)), attempt(lambda: levels[0:1]), levels[0] in levels)
    """).stdout.splitlines()
    assert out == [
        "2 ChartDataPointLevel ChartDataPointLevel IndexError: list index out of range",
        "IndexError: list index out of range IndexError: list index out of range "
        "['ChartDataPointLevel', 'ChartDataPointLevel']",
        f"TypeError: object of type 'zelkor.zeduva.charts.{seen_as}' has no len() "
        "TypeError: sequence index must be integer, not 'slice' True",
    ]


# (call, the entry it reaches, or the refusal)
OVERLOADS = [
    ("add_data_point_for_line_series(None)", "call_000_AddDataPointForLineSeries(null)"),
    ("add_data_point_for_line_series(1)", "call_001_AddDataPointForLineSeries(Double)"),
    ("add_data_point_for_line_series(value=1.5)", "call_001_AddDataPointForLineSeries(Double)"),
    ("add_data_point_for_bar_series(cell)", "call_000_AddDataPointForBarSeries(ChartDataCell)"),
    ("add_data_point_for_line_series('1')",
     """TypeError: ["can't build IChartDataCell value from 'str'", "can't build 'Double' from 'str'"]"""),
    ("add_data_point_for_bar_series(True)",
     """TypeError: ["can't build IChartDataCell value from 'bool'", "can't build 'Double' from 'bool'"]"""),
    ("add_data_point_for_bar_series(series)",
     """TypeError: ["can't build IChartDataCell value from 'zelkor.zeduva.charts.ChartSeries'", """
     """"can't build 'Double' from 'zelkor.zeduva.charts.ChartSeries'"]"""),
    ("add_data_point_for_scatter_series(None, None)", "call_000_AddDataPointForScatterSeries(null, null)"),
    ("add_data_point_for_scatter_series(1.0, None)", "call_001_AddDataPointForScatterSeries(Double, null)"),
    ("add_data_point_for_scatter_series('a', None)", "call_002_AddDataPointForScatterSeries('a', null)"),
    ("add_data_point_for_scatter_series(None, 2.0)", "call_003_AddDataPointForScatterSeries(null, Double)"),
    ("add_data_point_for_scatter_series(1, 2)", "call_004_AddDataPointForScatterSeries(Double, Double)"),
    ("add_data_point_for_scatter_series('a', 2)", "call_005_AddDataPointForScatterSeries('a', Double)"),
    ("add_data_point_for_scatter_series(1.0, 'a')",
     """TypeError: ["can't build IChartDataCell value from 'float'", "can't build IChartDataCell value from 'str'", """
     """"can't build String from 'float'", "can't build IChartDataCell value from 'float'", """
     """"can't build 'Double' from 'str'", "can't build String from 'float'"]"""),
    ("add_data_point_for_bubble_series(x_value=1, y_value=2, bubble_size=3)",
     "call_010_AddDataPointForBubbleSeries(Double, Double, Double)"),
    ("add_data_point_for_bubble_series(x_value=1, y_value=2, bubble_size=None)",
     "call_004_AddDataPointForBubbleSeries(Double, Double, null)"),
    ("add_data_point_for_bubble_series('a', 1.0, None)", "call_005_AddDataPointForBubbleSeries('a', Double, null)"),
    ("add_data_point_for_bubble_series('a', cell, 2)", "call_008_AddDataPointForBubbleSeries('a', ChartDataCell, Double)"),
    ("add_data_point_for_sunburst_series(size_value=None)", "call_000_AddDataPointForSunburstSeries(null)"),
    ("add_data_point_for_treemap_series(cell)", "call_000_AddDataPointForTreemapSeries(ChartDataCell)"),
    ("add_data_point_for_map_series(value=None)", "call_000_AddDataPointForMapSeries(null)"),
    ("add_data_point_for_sunburst_series(1)", "TypeError: can't build IChartDataCell value from 'int'"),
    ("add_data_point_for_waterfall_series(2.5)", "TypeError: can't build IChartDataCell value from 'float'"),
    ("add_data_point_for_histogram_series(size_value=None)",
     f"TypeError: {missing_argument('add_data_point_for_histogram_series', 'value', 1)}"),
    ("get_or_create_data_point_by_idx(4294967295)", "call_000_GetOrCreateDataPointByIdx(UInt32)"),
    ("get_or_create_data_point_by_idx(-1)", "OverflowError: can't convert negative int to unsigned"),
    ("get_or_create_data_point_by_idx(True)", "TypeError: can't build 'UInt32' from 'bool'"),
    ("remove(None)", "call_000_Remove(null)"),
    ("remove(series)", "TypeError: can't build IChartDataPoint value from 'zelkor.zeduva.charts.ChartSeries'"),
    ("remove_at('0')", "TypeError: can't build 'Int32' from 'str'"),
    ("clear(1)", f"TypeError: {noargs('ChartDataPointCollection.clear')} (1 given)"),
]


def test_each_add_tries_its_overloads_in_order(build):
    out = build.run(prelude=PRELUDE, code=f"""
        points = make(CHART_POINTS, c.IChartDataPointCollection)
        cell, series = make(CHART_CELL, c.IChartDataCell), make(CHART_SERIES, c.IChartSeries)
        for call, _ in {OVERLOADS!r}:
            result, names = entries(lambda: eval("points." + call))
            print(names[0] if names else result)
        try:
            points.add_data_point_for_scatter_series(1.0)
        except TypeError as error:
            print(len(error.args[0]), error.args[0][0])
    """).stdout.splitlines()
    assert out[:-1] == [reached for _, reached in OVERLOADS]
    # One argument fits none of the six pairs: six messages, the first the cell converter's.
    assert out[-1] == "6 can't build IChartDataCell value from 'float'"


def test_the_collection_is_a_read_only_sequence_of_points(build):
    out = build.run(prelude=PRELUDE, code="""
        points = make(CHART_POINTS, c.IChartDataPointCollection)
        first, last = points[0], points[2]
        print(type(points).__name__, len(points), points.length, points[-1] == last, points[-3] == first)
        print(attempt(lambda: points[3]), attempt(lambda: points[-4]), attempt(lambda: points["a"]))
        print(type(points[0:2]).__name__, [p == q for p, q in zip(points[::-1], (last, points[1], first))])
        print(type(iter(points)).__name__, [type(p).__name__ for p in points], first in points, points.count(first))
        print(type(points + [1]).__name__, len(points * 2), len(points.copy()), points.contains(None))
        def assign(): points[0] = first
        def delete(): del points[0]
        print(attempt(assign), "|", attempt(delete))
        print(type(points.as_i_collection).__name__, type(points.as_i_enumerable).__name__, points.as_i_enumerable == points)
        points.remove(first)
        print(attempt(lambda: points.remove_at(-1)).split(":")[:2])
        print(len(points), points[0] == first, points.remove_at(1), len(points), points.clear(), len(points))
    """).stdout.splitlines()
    assert out == [
        "ChartDataPointCollection 3 3 True True",
        "IndexError: list index out of range IndexError: list index out of range "
        "TypeError: list indices must be integers or slices, not str",
        "list [True, True, True]",
        "_IterWrapper_8A02FF04 ['ChartDataPoint', 'ChartDataPoint', 'ChartDataPoint'] True 1",
        "list 6 3 False",
        "TypeError: 'zelkor.zeduva.charts.ChartDataPointCollection' object does not support item assignment | "
        "TypeError: 'zelkor.zeduva.charts.ChartDataPointCollection' object doesn't support item deletion",
        "ChartDataPointCollection ChartDataPointCollection True",
        # the managed side refuses the index; the collection stays usable
        "['RuntimeError', ' Proxy error(System.ArgumentOutOfRangeException)']",
        "2 False None 1 None 0",
    ]


def test_data_sources_take_their_members_only(build):
    out = build.run(prelude=PRELUDE, code="""
        points = make(CHART_POINTS, c.IChartDataPointCollection)
        for name in ("data_source_type_for_x_values", "data_source_type_for_y_values",
                     "data_source_type_for_bubble_sizes", "data_source_type_for_values"):
            setattr(points, name, c.DataSourceType.DOUBLE_LITERALS)
            print(repr(getattr(points, name)), attempt(lambda: setattr(points, name, 1)))
        print(attempt(lambda: setattr(points, "data_source_type_for_error_bars_custom_values", None)))
    """).stdout.splitlines()
    assert out[:-1] == ["<DataSourceType.DOUBLE_LITERALS: 2> TypeError: can't build DataSourceType value from 'int'"] * 4
    assert out[-1] == ("AttributeError: attribute 'data_source_type_for_error_bars_custom_values' of "
                       "'zelkor.zeduva.charts.ChartDataPointCollection' objects is not writable")


def test_a_charts_points_answer_through_their_interfaces(build):
    out = build.run(prelude=PRELUDE, code="""
        d = z.Presentation().zeduva[0].shapes.add_chart(c.ChartType.CLUSTERED_COLUMN, 10, 20, 300, 200, True).chart_data
        series = d.series[0]
        points = c.IChartDataPointCollection._cast_to(series.data_points).value
        added = points.add_data_point_for_bar_series(d.chart_data_workbook.get_cell(0, "B5", 7.5))
        number = points.add_data_point_for_bar_series(value=3)
        print(type(points).__name__, len(points), added.index, added.value.to_double(), number.value.to_double(),
              [p.value.to_double() for p in series.data_points][3:])
        print(attempt(lambda: points.add_data_point_for_bar_series(True)))
        point = c.IChartDataPoint._cast_to(series.data_points[4]).value
        point.explosion, point.invert_if_negative = 5, True
        seen = series.data_points[4]
        print(type(point).__name__, point.index, seen.explosion, seen.invert_if_negative, point.get_automatic_data_point_color())
        print([type(v).__name__ for v in (point.x_value, point.value, point.label, point.marker, point.related_legend_entry,
                                          point.error_bars_custom_values, point.as_i_actual_layout)], point.actual_width)
        print(attempt(lambda: setattr(point, "explosion", True)), attempt(lambda: point.remove(1)))
        levels = c.IChartDataPointLevelsManager._cast_to(point.data_point_levels).value
        print(type(levels).__name__, levels.count, attempt(lambda: levels[0]))
        point.remove()
        points.remove(points[0])
        points.remove_at(-1 + len(points))
        print(len(series.data_points), [p.index for p in points], type(points[-1:]).__name__, type(iter(points)).__name__)
        points.data_source_type_for_values = c.DataSourceType.DOUBLE_LITERALS
        print(repr(series.data_points.data_source_type_for_values), points.get_or_create_data_point_by_idx(4).index,
              len(series.data_points), type(points.as_i_enumerable).__name__, points.clear(), len(series.data_points))
        own = make(OWN_CHART_POINT, c.IChartDataPoint)
        own.set_as_total = True
        print(type(own).__name__, own.set_as_total, own.data_point_levels.count, attempt(lambda: own.get_automatic_data_point_color(0)))
    """).stdout.splitlines()
    assert out == [
        "IChartDataPointCollection 5 3 7.5 3.0 [7.5, 3.0]",
        """TypeError: ["can't build IChartDataCell value from 'bool'", "can't build 'Double' from 'bool'"]""",
        "IChartDataPoint 4 5 True Color(argb=0xFF4A9E5C)",
        "['StringOrDoubleChartValue', 'DoubleChartValue', 'DataLabel', 'Marker', 'LegendEntryProperties', "
        "'ErrorBarsCustomValues', 'ChartDataPoint'] 0.0",
        f"TypeError: can't build 'Int32' from 'bool' TypeError: {noargs('IChartDataPoint.remove')} (1 given)",
        "IChartDataPointLevelsManager 0 IndexError: list index out of range",
        "2 [0, 1] list _IterWrapper_8A02FF04",
        "<DataSourceType.DOUBLE_LITERALS: 2> 4 5 ChartDataPointCollection None 0",
        f"IChartDataPoint True 0 TypeError: {noargs('IChartDataPoint.get_automatic_data_point_color')} (1 given)",
    ]
