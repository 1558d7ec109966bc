"""A chart's data table and a series group's up/down bars, `DataTable`, `UpDownBarsManager` and
their interfaces: their members in table order, the host state each asks, and the road of a data
table and the up/down bars of a series group set and read back."""
import pytest

import element_handing

PRELUDE = """
import zelkor.zeduva as z
import probe
from probe import attempt
from element_handing import handed, host_state
c = z.charts
"""

SLIDE = ["slide", "as_i_presentation_component", "presentation"]
TABLE = ["format", "has_border_horizontal", "has_border_outline", "has_border_vertical", "show_legend_key"]
BARS = ["up_bars_format", "down_bars_format", "has_up_down_bars", "gap_width"]
TEXT = ["IFormattedTextContainer", "IChartComponent", "ISlideComponent", "IPresentationComponent"]
# (type, its members in table order, its interface sets or None where it has none)
TYPES = [
    ("DataTable", TABLE + ["chart", "text_format", "as_i_formatted_text_container", "as_i_chart_component",
                           "as_i_slide_component"] + SLIDE, ["IDataTable"] + TEXT),
    ("IDataTable", TABLE + ["as_i_formatted_text_container", "text_format", "as_i_chart_component", "chart",
                            "as_i_slide_component"] + SLIDE, TEXT),
    ("UpDownBarsManager", BARS, ["IUpDownBarsManager"]),
    ("IUpDownBarsManager", BARS, None),
]


def test_data_table_and_bar_types_list_their_members_in_table_order(build):
    out = build.run(prelude=PRELUDE, code="""
        import ctypes
        lib = ctypes.PyDLL(z.__file__)
        for name in %r:
            T = getattr(c, name)
            sets = vars(T).get("_additional_interfaces")
            print([n for n in vars(T) if not n.startswith("_") and n != "get_type"], sets and sorted(i.__name__ for i in sets),
                  sets == vars(T).get("_implicit_interfaces"), attempt(T), T.__base__.__name__)
        symbol = "wrpPy_phfn_E4541A42_IDataTable_000_get_as_i_formatted_text_container"
        print(hasattr(lib, f"_Z{len(symbol)}{symbol}P7_objectPv"))
    """ % [t[0] for t in TYPES]).stdout.splitlines()
    assert out == [f"{members} {sets and sorted(sets)} True TypeError: type has no available constructor object"
                   for _, members, sets in TYPES] + ["True"]


WRAPPERS = {"DataTable": "WrpCs_DataTabl_75DF6F96.get_Format", "IDataTable": "WrpCs_IDataTab_04BACE30.get_Format",
            "Bars": "WrpCs_UpDownBa_55F0EC53.get_GapWidth", "IBars": "WrpCs_IUpDownB_F4FD95A6.get_GapWidth",
            "IText": "WrpCs_IFormatt_76A0AA4A.get_TextFormat", "IChartComponent": "WrpCs_IChartCo_91652B47.get_Chart"}


# (refused managed classes, what the host states of DataTable, IDataTable, UpDownBarsManager and
# IUpDownBarsManager give): the up/down bars ask their own proxies alone.
@pytest.mark.parametrize("refused, states", [
    (["IDataTable", "IText"], "referenced IDataTable, own IDataTable, valid, valid"),
    (["IChartComponent", "IText"], "referenced IText, referenced IText, valid, valid"),
    (["IBars", "DataTable"], "own DataTable, valid, valid, own IBars"),
    (["Bars"], "valid, valid, own Bars, valid"),
])
def test_each_type_asks_its_own_references_in_order(build, refused, states):
    out, expected = element_handing.refused_host_states(build, PRELUDE, [t[0] for t in TYPES], WRAPPERS, refused,
                                                        states)
    assert out == expected


def test_a_data_table_keeps_its_borders_and_legend_keys(build):
    out = build.run(prelude=PRELUDE, code="""
        table = handed("DataTable", c.IDataTable)
        table.has_border_outline = True
        table.show_legend_key = True
        print(type(table).__name__, table.has_border_horizontal, table.has_border_outline, table.has_border_vertical,
              table.show_legend_key, attempt(lambda: setattr(table, "has_border_outline", 1)), table.has_border_outline)
        print(type(table.format).__name__, type(table.text_format).__name__, table.chart,
              type(table.as_i_formatted_text_container).__name__, type(table.as_i_chart_component).__name__,
              attempt(lambda: setattr(table, "format", None)), attempt(lambda: delattr(table, "show_legend_key")))
        view = c.IDataTable._cast_to(table).value
        view.has_border_vertical = True
        print(type(view).__name__, table.has_border_vertical, view.show_legend_key, type(view.text_format).__name__,
              attempt(lambda: c.IDataTable._reinterpret_obj(table)))
    """).stdout.splitlines()
    assert out == [
        "DataTable False True False True TypeError: can't build bool from 'int' True",
        "Format ChartTextFormat None DataTable DataTable AttributeError: attribute 'format' of "
        "'zelkor.zeduva.charts.DataTable' objects is not writable TypeError: can't delete the 'show_legend_key' "
        "attribute of 'zelkor.zeduva.charts.DataTable' objects",
        "IDataTable True True ChartTextFormat TypeError: cannot convert from  'zelkor.zeduva.charts.DataTable' to "
        "'zelkor.zeduva.charts.IDataTable'",
    ]


def test_up_down_bars_keep_their_switch_and_gap_width(build):
    out = build.run(prelude=PRELUDE, code="""
        import ctypes
        group = probe.made("ChartModelProbe", 3, c.IChartSeriesGroup)
        bars = group.up_down_bars
        bars.has_up_down_bars = True
        bars.gap_width = 150
        print(type(group).__name__, type(bars).__name__, group.up_down_bars.has_up_down_bars, group.up_down_bars.gap_width,
              attempt(lambda: setattr(bars, "has_up_down_bars", 1)))
        for value in (150.0, True, 2 ** 31, -2 ** 31 - 1, "150"):
            print(attempt(lambda: setattr(bars, "gap_width", value)), bars.gap_width)
        bars.gap_width = -2 ** 31
        up = bars.up_bars_format
        print(bars.gap_width, type(up).__name__, type(bars.down_bars_format).__name__, up is not bars.up_bars_format,
              up == bars.up_bars_format, up == bars.down_bars_format, attempt(lambda: bars.chart))
        view = c.IUpDownBarsManager._cast_to(bars).value
        view.gap_width = 75
        print(type(view).__name__, bars.gap_width, view.has_up_down_bars, type(view.up_bars_format).__name__,
              hasattr(view, "chart"), attempt(lambda: c.IUpDownBarsManager._reinterpret_obj(bars)))
    """).stdout.splitlines()
    assert out == [
        "ChartSeriesGroup UpDownBarsManager True 150 TypeError: can't build bool from 'int'",
        "TypeError: can't build 'Int32' from 'float' 150",
        "TypeError: can't build 'Int32' from 'bool' 150",
        "OverflowError: value too big to convert to 'Int32' 150",
        "OverflowError: value too small to convert to 'Int32' 150",
        "TypeError: can't build 'Int32' from 'str' 150",
        "-2147483648 Format Format True True False AttributeError: 'zelkor.zeduva.charts.UpDownBarsManager' object has no attribute 'chart'",
        "IUpDownBarsManager 75 True Format False TypeError: cannot convert from  "
        "'zelkor.zeduva.charts.UpDownBarsManager' to 'zelkor.zeduva.charts.IUpDownBarsManager'",
    ]


def test_a_groups_series_show_up_down_bars_when_its_manager_switches_them_on(build):
    out = build.run(prelude=PRELUDE, code="""
        import io
        p = z.Presentation()
        p.zeduva[0].shapes.clear()
        chart = p.zeduva[0].shapes.add_chart(c.ChartType.LINE, 0, 0, 400, 300)
        def seen(pres):
            data = pres.zeduva[0].shapes[0].chart_data
            return [s.has_up_down_bars for s in data.series], data.series_groups[0].up_down_bars.has_up_down_bars
        print(*seen(p))
        bars = chart.chart_data.series_groups[0].up_down_bars
        bars.gap_width = 80
        print(*seen(p))
        bars.has_up_down_bars = True
        saved = io.BytesIO()
        p.save(saved, z.export.SaveFormat.PPTX)
        saved.seek(0)
        print(*seen(p), *seen(z.Presentation(saved)))
        bars.has_up_down_bars = False
        print(*seen(p))
    """).stdout.splitlines()
    off, on = "[False, False, False] False", "[True, True, True] True"
    assert out == [off, off, f"{on} {on}", off]
