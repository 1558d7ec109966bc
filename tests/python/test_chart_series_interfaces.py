"""The series interface, the series collections and groups and the pie split custom points: their
outside against the tables, then a chart's series, groups and custom points seen through these
interfaces, answering through the chart's data model."""
import pytest

import probe
from interpreter_messages import missing_argument, noargs
from probe import BUILT_INS


PRELUDE = """
import probe
from probe import attempt, entries_of
import zelkor.zeduva as z
c = z.charts
CT = c.ChartType
def chart(type=CT.CLUSTERED_COLUMN):
    return z.Presentation().zeduva[0].shapes.add_chart(type, 10, 20, 300, 200, True)
"""

COMPONENT = ["chart", "as_i_slide_component", "slide", "as_i_presentation_component", "presentation"]
COMPONENT_SETS = ["IChartComponent", "IPresentationComponent", "ISlideComponent"]
COLLECTION = ["contains", "count", "copy"]
GENERIC = ["append", "remove", "clear", "extend", "contains", "count", "copy"]
SURFACES = {
    "IChartSeries": (COMPONENT_SETS, ["get_automatic_series_color"] + BUILT_INS + [
        "explosion", "smooth", "marker", "bar_3d_shape", "name", "data_points", "type", "parent_series_group",
        "format", "order", "labels", "trend_lines", "error_bars_x_format", "error_bars_y_format",
        "plot_on_second_axis", "number_format_of_values", "number_format_of_x_values", "number_format_of_y_values",
        "number_format_of_bubble_sizes", "invert_if_negative", "inverted_solid_fill_color", "related_legend_entry",
        "show_inner_points", "show_outlier_points", "show_mean_markers", "show_mean_line", "quartile_method",
        "show_connector_lines", "parent_label_layout", "bubble_size_scale", "has_up_down_bars", "gap_width",
        "gap_depth", "is_color_varied", "has_series_lines", "overlap", "second_pie_size", "pie_split_position",
        "pie_split_by", "doughnut_hole_size", "first_slice_angle", "pie_split_custom_points",
        "bubble_size_representation", "as_i_chart_component"] + COMPONENT),
    "IChartSeriesCollection": (["_IColWrapper", "_IterableWrapper"], COLLECTION + [
        "add", "insert", "index_of", "remove", "remove_at", "clear"] + BUILT_INS +
        ["length", "as_i_collection", "as_i_enumerable"]),
    "IChartSeriesGroup": (COMPONENT_SETS, BUILT_INS + [
        "type", "plot_on_second_axis", "series", "up_down_bars", "gap_width", "gap_depth", "first_slice_angle",
        "is_color_varied", "has_series_lines", "overlap", "second_pie_size", "pie_split_position", "pie_split_by",
        "pie_split_custom_points", "doughnut_hole_size", "bubble_size_scale", "hi_low_lines_format",
        "bubble_size_representation", "as_i_chart_component"] + COMPONENT),
    "IChartSeriesGroupCollection": (["_IColWrapper", "_IterableWrapper"],
                                    COLLECTION + BUILT_INS + ["length", "as_i_collection", "as_i_enumerable"]),
    "IChartSeriesReadonlyCollection": (["_IColWrapper", "_IterableWrapper"],
                                       COLLECTION + BUILT_INS + ["length", "as_i_collection", "as_i_enumerable"]),
    "IPieSplitCustomPointCollection": (["_IterableWrapper"], GENERIC + ["add"] + BUILT_INS + ["length", "as_i_enumerable"]),
    "PieSplitCustomPointCollection": (["IPieSplitCustomPointCollection", "_IterableWrapper"], GENERIC + ["add"] + BUILT_INS +
                                      ["length", "is_synchronized", "sync_root", "as_i_enumerable"]),
}


@pytest.mark.parametrize("name", list(SURFACES))
def test_the_types_as_python_sees_them(build, name):
    out = build.run(prelude=PRELUDE, code=f"""
        T = c.{name}
        probe.print_surface(T, T.__mro__[1:] == (object,),
                            shown=lambda n: not n.startswith(("__", "_zelkor")) and not n.endswith("_interfaces"))
    """).stdout.splitlines()
    sets, members = SURFACES[name]
    assert out == [f"True {sets} True TypeError: type has no available constructor", str(members)]


def test_a_series_seen_through_its_interface(build):
    out = build.run(prelude=PRELUDE, code="""
        d = chart().chart_data
        s = c.IChartSeries._cast_to(d.series[0]).value
        print(type(s).__name__, s.name.data, type(s.name).__name__, len(s.data_points), type(s.parent_series_group).__name__)
        s.order = 2
        s.type = CT.LINE
        s.number_format_of_values = "0%"
        s.number_format_of_values = None
        print(d.series[0].order, d.series[0].type.name, repr(d.series[0].number_format_of_values), s.gap_width, s.overlap)
        print(attempt(lambda: setattr(s, "type", 5)), attempt(lambda: setattr(s, "order", True)))
        print(attempt(lambda: setattr(s, "order", 2 ** 31)), attempt(lambda: setattr(s, "gap_width", 10)))
        print(s.get_automatic_series_color(), attempt(lambda: s.get_automatic_series_color(1)))
    """).stdout.splitlines()
    assert out == [
        "IChartSeries Series 1 StringChartValue 3 ChartSeriesGroup",
        "2 LINE None 150 0",
        "TypeError: can't build ChartType value from 'int' TypeError: can't build 'Int32' from 'bool'",
        "OverflowError: value too big to convert to 'Int32' "
        "AttributeError: attribute 'gap_width' of 'zelkor.zeduva.charts.IChartSeries' objects is not writable",
        f"Color(argb=0xFF2A6FB0) TypeError: {noargs('IChartSeries.get_automatic_series_color')} (1 given)",
    ]


def test_a_series_group_and_its_series_through_their_interfaces(build):
    out = build.run(prelude=PRELUDE, code="""
        d = chart().chart_data
        g = c.IChartSeriesGroup._cast_to(d.series_groups[0]).value
        print(type(g).__name__, type(g[0]).__name__, attempt(lambda: g[-1]), attempt(lambda: len(g)), len(list(g)))
        print([attempt(lambda: setattr(g, "gap_width", v)) for v in (65535, 65536, -1)])
        print([attempt(lambda: setattr(g, "overlap", v)) for v in (-100, 128)])
        print(d.series[1].gap_width, d.series[1].overlap)
        ro = c.IChartSeriesReadonlyCollection._cast_to(g.series).value
        print(type(ro).__name__, len(ro), ro[-1].name.data, [x.name.data for x in ro[::-1]], ro[1:1])
        gc = c.IChartSeriesGroupCollection._cast_to(d.series_groups).value
        print(len(gc), type(gc[-1]).__name__, [type(x).__name__ for x in gc], type(gc.as_i_collection).__name__)
    """).stdout.splitlines()
    assert out == [
        "IChartSeriesGroup ChartSeries IndexError: list index out of range "
        "TypeError: object of type 'zelkor.zeduva.charts.IChartSeriesGroup' has no len() 3",
        "[None, \"OverflowError: value too big to convert to 'UInt16'\", "
        "\"OverflowError: can't convert negative int to unsigned\"]",
        "[None, \"OverflowError: value too big to convert to 'SByte'\"]",
        "65535 -100",
        "IChartSeriesReadonlyCollection 3 Series 3 ['Series 3', 'Series 2', 'Series 1'] []",
        "1 ChartSeriesGroup ['ChartSeriesGroup'] _IColWrapper",
    ]


def test_the_series_collection_through_its_interface(build):
    out = build.run(prelude=PRELUDE, code="""
        d = chart().chart_data
        col = c.IChartSeriesCollection._cast_to(d.series).value
        print(type(col).__name__, type(col.add(CT.CLUSTERED_COLUMN)).__name__, col.add("Sales", CT.CLUSTERED_COLUMN).name.data)
        print(entries_of(lambda: col.add(None, CT.CLUSTERED_COLUMN))[1], attempt(lambda: col.add()))
        first = col.insert(0, CT.CLUSTERED_COLUMN)
        print(type(first).__name__, col.index_of(first), len(col), col[-1] == d.series[6], col[1:1], col[-5].name.data)
        print(entries_of(lambda: col.index_of(None)), entries_of(lambda: col.remove(None)))
        col.remove(first)
        col.remove_at(0)
        print([s.name.data for s in d.series], type(col.as_i_collection).__name__)
    """).stdout.splitlines()
    assert out == [
        "IChartSeriesCollection ChartSeries Sales",
        "['call_001_Add(null, ChartType.CLUSTERED_COLUMN)'] "
        f"TypeError: [\"{missing_argument('add', 'type', 1)}\", "
        f"\"{missing_argument('add', 'cell_with_series_name', 1)}\", "
        f"\"{missing_argument('add', 'cells_with_series_name', 1)}\", "
        f"\"{missing_argument('add', 'name', 1)}\"]",
        "ChartSeries 0 7 True [] Series 2",
        "(-1, ['call_000_IndexOf(null)']) (None, ['call_000_Remove(null)'])",
        "['Series 2', 'Series 3', None, 'Sales', None] ChartSeriesCollection",
    ]


def test_pie_split_custom_points_are_the_series_points_added_by_index(build):
    out = build.run(prelude=PRELUDE, code="""
        d = chart(CT.PIE_OF_PIE).chart_data
        s = c.IChartSeries._cast_to(d.series[0]).value
        pts = c.IPieSplitCustomPointCollection._cast_to(s.pie_split_custom_points).value
        own = list(d.series[0].data_points)
        print(type(pts).__name__, pts.add(0), pts.add(data_point_index=2), pts.add(1), len(pts), pts.length,
              len(d.series_groups[0].pie_split_custom_points))
        print(pts[-1] == own[1], attempt(lambda: pts[-4]), [type(p).__name__ for p in pts[0:2]],
              pts[::-1] == [own[1], own[2], own[0]], pts[5:9])
        print(attempt(lambda: exec("pts[0] = own[0]")), attempt(lambda: pts.add("x")), attempt(lambda: pts.add(2 ** 31)))
        print(attempt(lambda: pts.add(99)))
        print(attempt(lambda: "x" in pts), pts.contains(own[0]), own[0] in pts, pts.count(own[0]))
        pts.remove(own[0])
        print(attempt(lambda: pts.remove(own[0])), len(pts), pts.copy() == pts * 1, pts * -1, type(pts + []).__name__)
        cls = s.pie_split_custom_points
        print(type(cls).__name__, cls.is_synchronized, hasattr(pts, "sync_root"), type(pts.as_i_enumerable).__name__)
    """).stdout.splitlines()
    assert out == [
        "IPieSplitCustomPointCollection None None None 3 3 3",
        "True IndexError: list index out of range ['ChartDataPoint', 'ChartDataPoint'] True []",
        "TypeError: 'zelkor.zeduva.charts.IPieSplitCustomPointCollection' object does not support item assignment "
        "TypeError: can't build 'Int32' from 'str' OverflowError: value too big to convert to 'Int32'",
        "RuntimeError: Proxy error(System.ArgumentOutOfRangeException): "
        "The series has no data point 99. (Parameter 'dataPointIndex')",
        "TypeError: can't build IChartDataPoint value from 'str' True True 1",
        "ValueError: list.remove(x): x not in list 2 True [] list",
        "PieSplitCustomPointCollection False False PieSplitCustomPointCollection",
    ]


@pytest.mark.parametrize("refused, outcomes", [
    ("WrpCs_IChartSe_9DADA0C8.btp_IsAssignable", {"IChartSeries": False, "ChartSeries": True}),
    ("WrpCs_IChartSe_03E7D485.call_003_Add", {"IChartSeriesCollection": False, "ChartSeriesCollection": True}),
    ("WrpCs_IChartSe_0A5049F0.btp_SqGetItem", {"IChartSeriesGroup": False, "ChartSeriesGroup": True}),
    ("WrpCs_IChartSe_B485246C.btp_SqGetItemNoCheck",
     {"IChartSeriesGroupCollection": False, "IChartSeriesReadonlyCollection": None}),
    ("WrpCs_IChartSe_B546ED87.get_AsIEnumerable", {"IChartSeriesReadonlyCollection": False}),
    # a base interface's binding decides for the series and the group, not for the collections
    ("WrpCs_IChartCo_91652B47.get_Chart", {"IChartSeries": True, "IChartSeriesGroup": True, "IChartSeriesCollection": None}),
    ("WrpCs_IPieSpli_FD9C3E93.get_AsIEnumerable",
     {"IPieSplitCustomPointCollection": False, "PieSplitCustomPointCollection": True}),
    ("WrpCs_PieSplit_5CC74DCC.btp_ReInterpretObj",
     {"PieSplitCustomPointCollection": False, "IPieSplitCustomPointCollection": None}),
])
def test_host_states_ask_their_bindings(build, refused, outcomes):
    wrapper, entry = refused.split(".")
    out, expected = probe.refused_states(build, list(outcomes), "WrpNs_Charts." + wrapper, entry, outcomes,
                                         "zelkor.zeduva.charts")
    assert out == expected
