"""Error bars through Python: the error-bar format of a series, a data point's custom error values
and the data sources of a point collection's custom values, against their tables, with their
host states' bindings and the conversions of their values."""
import pytest

import probe

PRELUDE = """
import probe
from probe import *
import zelkor.zeduva as z
c = z.charts
make, entries = chart_object, entries_of
"""

SLIDE = ["as_i_slide_component", "slide", "as_i_presentation_component", "presentation"]
BARS = ["type", "value_type", "has_end_cap", "value", "format"]
VALUES = ["x_minus", "y_minus", "x_plus", "y_plus"]
SOURCES = [f"data_source_type_for_{w}_values" for w in ("x_minus", "x_plus", "y_minus", "y_plus")]
NAMES = ["ErrorBarsFormat", "IErrorBarsFormat", "ErrorBarsCustomValues", "IErrorBarsCustomValues",
         "DataSourceTypeForErrorBarsCustomValues", "IDataSourceTypeForErrorBarsCustomValues"]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for name in {NAMES!r}:
            T = getattr(c, name)
            print(name, T.__bases__[0].__name__, sorted(i.__name__ for i in vars(T).get("_additional_interfaces", ())),
                  vars(T).get("_additional_interfaces") == vars(T).get("_implicit_interfaces"), attempt(T))
            print([n for n in vars(T) if not n.startswith("_") and n != "get_type"])
    """).stdout.splitlines()
    made = "TypeError: type has no available constructor"
    chart = ["IChartComponent", "IPresentationComponent", "ISlideComponent"]
    assert out[:8] == [
        f"ErrorBarsFormat object {sorted(chart + ['IErrorBarsFormat'])} True {made}",
        str(BARS + ["chart", "is_visible", "as_i_chart_component"] + SLIDE),
        f"IErrorBarsFormat object {chart} True {made}",
        str(BARS + ["is_visible", "as_i_chart_component", "chart"] + SLIDE),
        f"ErrorBarsCustomValues object ['IErrorBarsCustomValues'] True {made}",
        str(VALUES),
        f"IErrorBarsCustomValues object [] True {made}",
        str(VALUES),
    ]
    assert out[8] == ("DataSourceTypeForErrorBarsCustomValues object ['IDataSourceTypeForErrorBarsCustomValues'] True "
                      "Zelkor.Zeduva.Charts.DataSourceTypeForErrorBarsCustomValues")
    assert out[9:] == [str(SOURCES), f"IDataSourceTypeForErrorBarsCustomValues object [] True {made}", str(SOURCES)]


@pytest.mark.parametrize("wrapper, entry, outcomes", [
    ("WrpNs_Charts.WrpCs_IErrorBa_532BDDC4", "get_AsIChartComponent", [True, False, None, None, None, None]),
    ("WrpNs_Charts.WrpCs_IChartCo_91652B47", "get_Chart", [True, True, None, None, None, None]),
    # The custom values and their sources do not ask their interfaces.
    ("WrpNs_Charts.WrpCs_IErrorBa_63527D49", "get_XMinus", [None, None, None, False, None, None]),
    ("WrpNs_Charts.WrpCs_IDataSou_C5A8EB5F", "get_DataSourceTypeForYPlusValues", [None, None, None, None, None, False]),
    ("WrpNs_Charts.WrpCs_DataSour_2C600E8A", "ctor_000_DataSourceTypeForErrorBarsCustomValues",
     [None, None, None, None, False, None]),
])
def test_host_states_ask_their_bindings(build, wrapper, entry, outcomes):
    out, expected = probe.refused_states(build, NAMES, wrapper, entry, outcomes, "zelkor.zeduva.charts")
    assert out == expected


def test_a_series_error_bars_are_set(build):
    out = build.run(prelude=PRELUDE, code="""
        series = make(CHART_SERIES, c.IChartSeries)
        x, y = series.error_bars_x_format, series.error_bars_y_format
        print(type(x).__name__, type(y).__name__, x == series.error_bars_x_format, x == y,
              type(x.as_i_chart_component).__name__, x.as_i_chart_component == x, type(y.format).__name__,
              y.format == y.format)
        x.type = c.ErrorBarType.MINUS
        x.value_type = c.ErrorBarValueType.PERCENTAGE
        print(repr(x.type), repr(x.value_type), repr(y.type), attempt(lambda: setattr(x, "type", 1)),
              attempt(lambda: setattr(x, "value_type", 2)))
        for value in (0.1, 2):
            x.value = value
            print(x.value, end=" ")
        print(attempt(lambda: setattr(x, "value", True)), attempt(lambda: setattr(x, "value", "1")))
        for name in ("has_end_cap", "is_visible"):
            setattr(x, name, True)
            print(name, getattr(x, name), getattr(y, name), attempt(lambda: setattr(x, name, 1)))
        x.format = series.format
        print(type(x.format).__name__, x.format == series.format, entries(lambda: setattr(x, "format", None)),
              type(x.format).__name__, x.format == series.format)
        print(attempt(lambda: setattr(x, "format", 1)), attempt(lambda: delattr(x, "value")).split(":")[0],
              attempt(lambda: setattr(x, "chart", None)).split(":")[0], attempt(lambda: delattr(x, "slide")).split(":")[0])
        print(attempt(lambda: c.IErrorBarsFormat._reinterpret_obj(x)))
    """).stdout.splitlines()
    bool_error = "TypeError: can't build bool from 'int'"
    assert out == [
        "ErrorBarsFormat ErrorBarsFormat True False ErrorBarsFormat True Format True",
        "<ErrorBarType.MINUS: 1> <ErrorBarValueType.PERCENTAGE: 2> <ErrorBarType.BOTH: 0> "
        "TypeError: can't build ErrorBarType value from 'int' TypeError: can't build ErrorBarValueType value from 'int'",
        "0.10000000149011612 2.0 TypeError: can't build 'Single' from 'bool' TypeError: can't build 'Single' from 'str'",
        f"has_end_cap True False {bool_error}",
        f"is_visible True False {bool_error}",
        # a null format gives way to a new one on the next read
        "Format True (None, ['set_Format(null)']) Format False",
        "TypeError: can't build IFormat value from 'int' TypeError AttributeError AttributeError",
        "TypeError: cannot convert from  'zelkor.zeduva.charts.ErrorBarsFormat' to 'zelkor.zeduva.charts.IErrorBarsFormat'",
    ]


def test_custom_values_and_their_sources(build):
    out = build.run(prelude=PRELUDE, code="""
        point = make(CHART_POINT, c.IChartDataPoint)
        values = point.error_bars_custom_values
        print(type(values).__name__, values == point.error_bars_custom_values,
              attempt(lambda: setattr(values, "x_minus", None)).split(":")[0],
              attempt(lambda: delattr(values, "y_plus")).split(":")[0])
        points = make(CHART_POINTS, c.IChartDataPointCollection)
        sources = points.data_source_type_for_error_bars_custom_values
        print(type(sources).__name__, sources == points.data_source_type_for_error_bars_custom_values)
        sources.data_source_type_for_y_minus_values = c.DataSourceType.STRING_LITERALS
        print(repr(points.data_source_type_for_error_bars_custom_values.data_source_type_for_y_minus_values),
              repr(sources.data_source_type_for_x_plus_values),
              attempt(lambda: setattr(sources, "data_source_type_for_x_minus_values", 2)))
        made = c.DataSourceTypeForErrorBarsCustomValues()
        made.data_source_type_for_x_plus_values = c.DataSourceType.DOUBLE_LITERALS
        print(type(made).__name__, repr(made.data_source_type_for_x_plus_values), made == sources,
              attempt(lambda: c.DataSourceTypeForErrorBarsCustomValues(0)).split(":")[0],
              entries(lambda: c.DataSourceTypeForErrorBarsCustomValues(x=0))[1])
    """).stdout.splitlines()
    assert out == [
        "ErrorBarsCustomValues True AttributeError AttributeError",
        "DataSourceTypeForErrorBarsCustomValues True",
        "<DataSourceType.STRING_LITERALS: 1> <DataSourceType.WORKSHEET: 0> "
        "TypeError: can't build DataSourceType value from 'int'",
        "DataSourceTypeForErrorBarsCustomValues <DataSourceType.DOUBLE_LITERALS: 2> False TypeError []",
    ]
