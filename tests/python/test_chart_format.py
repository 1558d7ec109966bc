"""Chart element formats and markers through Python: the four types' outside against their tables,
the host states' bindings, a series' format and marker read and set, and the argument conversion
to IFormat that a data point's writable format uses."""
import pytest

import probe

PRELUDE = """
import element_handing
import probe
from probe import attempt, chain, chart_object, CHART_SERIES, CHART_POINT
import zelkor.zeduva as z
c = z.charts
"""

FORMAT = ["get_type", "fill", "line", "effect", "effect_3d"]
MARKER = ["get_type", "symbol", "format", "size"]

# (type, Python base, both interface sets, own members in table order)
SURFACES = [
    ("Format", "PVIObject", ["IFormat", "IPresentationComponent", "ISlideComponent"], FORMAT + ["slide", "presentation"]),
    ("IFormat", "object", None, FORMAT),
    ("Marker", "object", ["IMarker"], MARKER),
    ("IMarker", "object", None, MARKER),
]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        element_handing.print_surfaces(%r)
    """ % [s[0] for s in SURFACES]).stdout.splitlines()
    expected = []
    for name, base, sets, members in SURFACES:
        expected += [f"{name} {base} {sets} True TypeError: type has no available constructor", str(members)]
    assert out == expected


FORMAT_WRAPPER = "WrpNs_Charts.WrpCs_Format_28C44F63"
FORMAT_INTERFACE = "WrpNs_Charts.WrpCs_IFormat_81090F21"
MARKER_INTERFACE = "WrpNs_Charts.WrpCs_IMarker_30B0DD10"
PVI_OBJECT = "WrpCs_PVIObjec_40CEE1FE"
ORDER = ["Format", "IFormat", "Marker", "IMarker"]


@pytest.mark.parametrize("wrapper, entry, outcomes", [
    (FORMAT_WRAPPER, "get_Effect3D", [False, None, None, None]),
    # The class does not ask its interface; it asks its Python base.
    (FORMAT_INTERFACE, "get_Fill", [None, False, None, None]),
    (PVI_OBJECT, "btp_TypeOf", [True, None, None, None]),
    (MARKER_INTERFACE, "set_Size", [None, None, None, False]),
])
def test_host_states_ask_their_bindings(build, wrapper, entry, outcomes):
    out, expected = probe.refused_states(build, ORDER, wrapper, entry, outcomes, "zelkor.zeduva.charts")
    assert out == expected


def test_a_series_format_and_marker_keep_what_is_set(build):
    out = build.run(prelude=PRELUDE, code="""
        series = chart_object(CHART_SERIES, c.IChartSeries)
        f = series.format
        print(type(f).__name__, isinstance(f, z.PVIObject), type(f.as_i_presentation_component).__name__,
              [type(part).__name__ for part in (f.fill, f.line, f.effect, f.effect_3d)])
        f.fill.fill_type = z.FillType.SOLID
        f.line.width = 1.25
        f.effect_3d.depth = 4.0
        print(series.format.fill.fill_type.name, series.format.line.width, series.format.effect_3d.depth)
        m = series.marker
        m.symbol = c.MarkerStyleType.TRIANGLE
        m.size = 9
        m.format.fill.fill_type = z.FillType.NO_FILL
        print(type(m).__name__, series.marker.symbol.name, series.marker.size, series.marker.format.fill.fill_type.name)
        m.symbol = c.MarkerStyleType.NOT_DEFINED
        print(int(m.symbol), attempt(lambda: setattr(m, "symbol", 0)), attempt(lambda: setattr(m, "size", 2 ** 31)))
        print(attempt(lambda: setattr(f, "fill", None)).split(":")[0], attempt(lambda: delattr(m, "size")).split(":")[0])
        view = c.IFormat._cast_to(f).value
        print(type(view).__name__, hasattr(view, "slide"), hasattr(view, "presentation"), view.fill.fill_type.name)
    """).stdout.splitlines()
    assert out == [
        "Format True Format ['FillFormat', 'LineFormat', 'EffectFormat', 'ThreeDFormat']",
        "SOLID 1.25 4.0",
        "Marker TRIANGLE 9 NO_FILL",
        "-1 TypeError: can't build MarkerStyleType value from 'int' OverflowError: value too big to convert to 'Int32'",
        "AttributeError TypeError",
        "IFormat False False SOLID",
    ]


def test_a_data_points_format_takes_another_format_none_or_nothing_else(build):
    out = build.run(prelude=PRELUDE, code="""
        series, point = chart_object(CHART_SERIES, c.IChartSeries), chart_object(CHART_POINT, c.IChartDataPoint)
        series.format.fill.fill_type = z.FillType.GRADIENT
        point.format = series.format
        print(point.format.fill.fill_type.name)
        point.format = c.IFormat._cast_to(series.format).value
        point.format.line.width = 3.0
        print(point.format.fill.fill_type.name, series.format.line.width)
        point.format = None
        print(point.format.fill.fill_type.name, attempt(lambda: setattr(point, "format", 5)),
              attempt(lambda: setattr(point, "format", series.marker)))
    """).stdout.splitlines()
    assert out == [
        "GRADIENT",
        "GRADIENT 3.0",
        "NOT_DEFINED TypeError: can't build IFormat value from 'int' TypeError: can't build IFormat value from 'zelkor.zeduva.charts.Marker'",
    ]
