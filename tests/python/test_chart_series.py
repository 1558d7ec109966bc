"""Chart series through Python: the type's outside against its tables, the host state's bindings,
the widths its getters read, its setters' conversions and the results of its interface kinds."""
import pytest

import probe
from interpreter_messages import noargs
from probe import BUILT_INS


PRELUDE = """
import probe
from probe import *
import zelkor.zeduva as z
c = z.charts
make, entries = chart_object, entries_of
"""

# The property table, in the binding's order, then the shared members of the series' interfaces.
PROPERTIES = [
    "chart", "explosion", "smooth", "name", "data_points", "type", "plot_on_second_axis", "parent_series_group",
    "format", "order", "labels", "trend_lines", "error_bars_x_format", "error_bars_y_format",
    "related_legend_entry", "number_format_of_values", "number_format_of_x_values", "number_format_of_y_values",
    "number_format_of_bubble_sizes", "marker", "bar_3d_shape", "invert_if_negative", "inverted_solid_fill_color",
    "show_inner_points", "show_outlier_points", "show_mean_markers", "show_mean_line", "quartile_method",
    "show_connector_lines", "parent_label_layout", "has_up_down_bars", "gap_width", "gap_depth",
    "first_slice_angle", "doughnut_hole_size", "overlap", "second_pie_size", "has_series_lines",
    "bubble_size_representation", "pie_split_position", "pie_split_by", "pie_split_custom_points",
    "is_color_varied", "bubble_size_scale",
    "as_i_chart_component", "as_i_slide_component", "slide", "as_i_presentation_component", "presentation"]
WRITABLE = {"explosion", "smooth", "type", "plot_on_second_axis", "order", "number_format_of_values",
            "number_format_of_x_values", "number_format_of_y_values", "number_format_of_bubble_sizes",
            "bar_3d_shape", "invert_if_negative", "show_inner_points", "show_outlier_points", "show_mean_markers",
            "show_mean_line", "quartile_method", "show_connector_lines", "parent_label_layout"}


def test_the_series_type_as_python_sees_it(build):
    out = build.run(prelude=PRELUDE + f"PROPERTIES = {PROPERTIES!r}\n", code="""
        T = c.ChartSeries
        print(T.__name__, T.__module__, T.__bases__[0].__name__, sorted(i.__name__ for i in T._additional_interfaces),
              T._additional_interfaces == T._implicit_interfaces, T._zelkor_clr_host, T._zelkor_clr_castable_obj)
        print([n for n in vars(T) if not n.startswith(("__", "_zelkor")) and not n.endswith("_interfaces")])
        # The writable properties: assigning None reaches their converters instead of the read-only refusal.
        s = make(CHART_SERIES, c.IChartSeries)
        print(sorted(n for n in T.__dict__ if n in PROPERTIES and "not writable" not in str(attempt(lambda: setattr(s, n, None)))))
        print(attempt(T), attempt(lambda: type("Sub", (T,), {})))
        s = make(CHART_SERIES, c.IChartSeries)
        print(type(s).__name__, type(make(OWN_CHART_SERIES, c.IChartSeries)).__name__)
        print(attempt(lambda: c.IChartSeries._reinterpret_obj(s)))
    """).stdout.splitlines()
    assert out[0] == ("ChartSeries zelkor.zeduva.charts object "
                      "['IChartComponent', 'IChartSeries', 'IPresentationComponent', 'ISlideComponent'] True None None")
    assert out[1] == str(["get_automatic_series_color"] + BUILT_INS + PROPERTIES)
    assert out[2] == str(sorted(WRITABLE))
    assert out[3] == ("TypeError: type has no available constructor "
                      "TypeError: type 'zelkor.zeduva.charts.ChartSeries' is not an acceptable base type")
    # A series of a managed type of its own comes back as the interface.
    assert out[4:] == ["ChartSeries IChartSeries",
                       "TypeError: cannot convert from  'zelkor.zeduva.charts.ChartSeries' to 'zelkor.zeduva.charts.IChartSeries'"]


SERIES_CLASS = "WrpNs_Charts.WrpCs_ChartSer_AC3DCB14"
SERIES_INTERFACE = "WrpNs_Charts.WrpCs_IChartSe_9DADA0C8"
COMPONENT = "WrpNs_Charts.WrpCs_IChartCo_91652B47"
SLIDE_COMPONENT = "WrpCs_ISlideCo_432D516C"
PRESENTATION_COMPONENT = "WrpCs_IPresent_E2607843"


@pytest.mark.parametrize("refused, outcomes", [
    ([(SERIES_CLASS, "get_BubbleSizeScale")], [(SERIES_CLASS, "get_BubbleSizeScale", False), None]),
    ([(SERIES_INTERFACE, "get_AsIChartComponent")],
     [(SERIES_INTERFACE, "get_AsIChartComponent", True), (SERIES_INTERFACE, "get_AsIChartComponent", False)]),
    # The interfaces are asked in the order of the sets: the component before the slide component.
    ([(SLIDE_COMPONENT, "get_Slide"), (COMPONENT, "get_Chart")],
     [(COMPONENT, "get_Chart", True), (COMPONENT, "get_Chart", True)]),
    ([(PRESENTATION_COMPONENT, "get_Presentation")],
     [(PRESENTATION_COMPONENT, "get_Presentation", True)] * 2),
])
def test_the_host_state_asks_the_series_and_its_interfaces(build, refused, outcomes):
    out = probe.host_states(build, ["ChartSeries", "IChartSeries"], refused, module="zelkor.zeduva.charts")
    assert out == probe.binding_outcomes(outcomes)


def test_getters_read_the_managed_widths(build):
    out = build.run(prelude=PRELUDE, code="""
        s = make(WIDE_CHART_SERIES, c.IChartSeries)
        print([getattr(s, n) for n in ("overlap", "doughnut_hole_size", "first_slice_angle", "second_pie_size",
                                       "gap_width", "bubble_size_scale", "pie_split_position")])
        s = make(CHART_SERIES, c.IChartSeries)
        print([type(getattr(s, n)).__name__ for n in ("type", "bar_3d_shape", "quartile_method", "parent_label_layout",
                                                       "bubble_size_representation", "pie_split_by", "smooth", "explosion")])
        print(s.get_automatic_series_color(), attempt(lambda: s.get_automatic_series_color(1)))
    """).stdout.splitlines()
    assert out == ["[-50, 200, 40000, 65535, 65535, -2147483648, 2.5]",
                   "['ChartType', 'ChartShapeType', 'QuartileMethodType', 'ParentLabelLayoutType', "
                   "'BubbleSizeRepresentationType', 'PieSplitType', 'bool', 'int']",
                   f"Color(argb=0xFF2A6FB0) TypeError: {noargs('ChartSeries.get_automatic_series_color')} (1 given)"]


# (property, accepted value, refused value, the refusal)
SETTERS = [
    ("explosion", 7, True, "TypeError: can't build 'Int32' from 'bool'"),
    ("order", -3, 2 ** 31, "OverflowError: value too big to convert to 'Int32'"),
    ("smooth", True, 1, "TypeError: can't build bool from 'int'"),
    ("show_mean_line", False, None, "TypeError: can't build bool from 'NoneType'"),
    ("type", "c.ChartType.PIE", 4, "TypeError: can't build ChartType value from 'int'"),
    ("bar_3d_shape", "c.ChartShapeType.CONE", "c.ChartType.PIE", "TypeError: can't build ChartShapeType value from 'ChartType'"),
    ("quartile_method", "c.QuartileMethodType.INCLUSIVE", 1, "TypeError: can't build QuartileMethodType value from 'int'"),
    ("parent_label_layout", "c.ParentLabelLayoutType.OVERLAPPING", 2,
     "TypeError: can't build ParentLabelLayoutType value from 'int'"),
    ("number_format_of_values", "'0.00'", 0, "TypeError: can't build String from 'int'"),
    ("number_format_of_bubble_sizes", None, b"x", "TypeError: can't build String from 'bytes'"),
]


def test_setters_keep_what_they_accept_and_refuse_the_rest(build):
    out = build.run(prelude=PRELUDE, code=f"""
        s = make(CHART_SERIES, c.IChartSeries)
        for name, good, bad, _ in {[(n, g if isinstance(g, str) else repr(g), repr(b) if not isinstance(b, str) or not b.startswith("c.") else b, m) for n, g, b, m in SETTERS]!r}:
            setattr(s, name, eval(good))
            print(name, getattr(s, name) == eval(good), attempt(lambda: setattr(s, name, eval(bad))), getattr(s, name) == eval(good))
        print(attempt(lambda: delattr(s, "explosion")), attempt(lambda: delattr(s, "gap_width")))
    """).stdout.splitlines()
    assert out[:-1] == [f"{name} True {refusal} True" for name, _, _, refusal in SETTERS]
    assert out[-1] == ("TypeError: can't delete the 'explosion' attribute of 'zelkor.zeduva.charts.ChartSeries' objects "
                       "AttributeError: attribute 'gap_width' of 'zelkor.zeduva.charts.ChartSeries' objects is not writable")


def test_a_none_number_format_reaches_the_managed_side_as_a_null_string(build):
    out = build.run(prelude=PRELUDE, code="""
        s = make(CHART_SERIES, c.IChartSeries)
        s.number_format_of_values = "0%"
        print(entries(lambda: setattr(s, "number_format_of_values", None)), repr(s.number_format_of_values))
    """).stdout
    assert out == "(None, ['set_NumberFormatOfValues(null)']) None\n"


def test_object_results_come_back_as_the_registered_classes(build):
    out = build.run(prelude=PRELUDE, code="""
        s = make(CHART_SERIES, c.IChartSeries)
        print(type(s.data_points).__name__, type(s.as_i_chart_component).__name__, s.as_i_chart_component == s)
        print(s.data_points == s.data_points, type(s.name).__name__)
    """).stdout.splitlines()
    assert out == ["ChartDataPointCollection ChartSeries True", "True StringChartValue"]
