"""A chart's legend and its entries, `Legend`, `LegendEntryCollection`, `LegendEntryProperties` and
their interfaces: their members in table order, the host state each asks, and the road of a legend
positioned and formatted, with entries that are listed, hidden and formatted."""
import pytest

import element_handing
from probe import BUILT_INS

PRELUDE = """
import zelkor.zeduva as z
import probe
from probe import attempt
from element_handing import handed, host_state, legend_with_entries
c = z.charts
"""

SLIDE = ["slide", "as_i_presentation_component", "presentation"]
LAYOUT = ["x", "y", "width", "height", "right", "bottom"]
TEXT = ["IFormattedTextContainer", "IChartComponent", "ISlideComponent", "IPresentationComponent"]
LAID_OUT = ["ILayoutable", "IChartComponent", "ISlideComponent", "IPresentationComponent", "IFormattedTextContainer"]
# (type, its members in table order, its interface sets or None where it has none)
TYPES = [
    ("Legend", LAYOUT + ["overlay", "text_format", "position", "format", "chart", "entries", "as_i_layoutable",
                         "as_i_formatted_text_container", "as_i_slide_component"] + SLIDE, ["ILegend"] + LAID_OUT),
    ("ILegend", ["overlay", "position", "format", "entries", "as_i_layoutable", "as_i_formatted_text_container"] + LAYOUT
     + ["chart", "as_i_slide_component"] + SLIDE + ["text_format"], LAID_OUT),
    ("LegendEntryCollection", ["count"], ["ILegendEntryCollection"]),
    ("ILegendEntryCollection", ["count"], None),
    ("LegendEntryProperties", ["text_format", "hide", "chart", "as_i_formatted_text_container", "as_i_chart_component",
                               "as_i_slide_component"] + SLIDE, ["ILegendEntryProperties"] + TEXT),
    ("ILegendEntryProperties", ["hide", "as_i_formatted_text_container", "text_format", "as_i_chart_component", "chart",
                                "as_i_slide_component"] + SLIDE, TEXT),
]
SHARED = ["53005F57_ILegend_000_get_as_i_layoutable", "53005F57_ILegend_000_get_as_i_formatted_text_container",
          "2E4FEA29_ILegendEntryProperties_000_get_as_i_formatted_text_container"]


def test_legend_types_list_their_members_in_table_order_and_share_the_upcasts(build):
    out = build.run(prelude=PRELUDE, code="""
        import ctypes
        lib = ctypes.PyDLL(z.__file__)
        for name in %r:
            T = getattr(c, name)
            sets = vars(T).get("_additional_interfaces")
            print([n for n in vars(T) if not n.startswith("_") and n != "get_type"],
                  [n for n in vars(T) if n in %r] == %r, sets and sorted(i.__name__ for i in sets),
                  sets == vars(T).get("_implicit_interfaces"), attempt(T), T.__base__.__name__,
                  hasattr(T, "__len__"), hasattr(T, "__iter__"), hasattr(T, "__getitem__"))
        print([hasattr(lib, f"_Z{len(s) + 11}wrpPy_phfn_{s}P7_objectPv") for s in %r])
    """ % ([t[0] for t in TYPES], BUILT_INS, BUILT_INS, SHARED)).stdout.splitlines()
    collections = ("LegendEntryCollection", "ILegendEntryCollection")
    assert out == [
        f"{members} True {sets and sorted(sets)} True TypeError: type has no available constructor object "
        f"False False {name in collections}" for name, members, sets in TYPES] + ["[True, True, True]"]


WRAPPERS = {"Legend": "WrpCs_Legend_1A35C08D.get_X", "ILegend": "WrpCs_ILegend_73806B83.get_Overlay",
            "Entries": "WrpCs_LegendEn_30278020.get_Count", "IEntries": "WrpCs_ILegendE_219DA948.get_Count",
            "Entry": "WrpCs_LegendEn_3FC0E7E1.get_Hide", "IEntry": "WrpCs_ILegendE_0EADFF6C.get_Hide",
            "ILayoutable": "WrpCs_ILayouta_0A172C8B.get_X", "IText": "WrpCs_IFormatt_76A0AA4A.get_TextFormat",
            "IChartComponent": "WrpCs_IChartCo_91652B47.get_Chart"}


# (refused managed classes, what the host states of Legend, ILegend, LegendEntryCollection,
# ILegendEntryCollection, LegendEntryProperties and ILegendEntryProperties give)
@pytest.mark.parametrize("refused, states", [
    (["ILayoutable", "IText"], "valid, referenced ILayoutable, valid, valid, referenced IText, referenced IText"),
    (["IEntries"], "valid, valid, valid, own IEntries, valid, valid"),
    (["ILegend", "IChartComponent"],
     "referenced ILegend, own ILegend, valid, valid, referenced IChartComponent, referenced IChartComponent"),
    (["IEntry", "Entries", "Legend"], "own Legend, valid, own Entries, valid, referenced IEntry, own IEntry"),
])
def test_each_legend_type_asks_its_own_references_in_order(build, refused, states):
    out, expected = element_handing.refused_host_states(build, PRELUDE, [t[0] for t in TYPES], WRAPPERS, refused,
                                                        states)
    assert out == expected


def test_a_legend_is_positioned_laid_out_and_formatted(build):
    out = build.run(prelude=PRELUDE, code="""
        legend = handed("Legend", c.ILegend)
        legend.x, legend.y, legend.width, legend.height = 300, 40, 80.5, 200
        legend.position = c.LegendPositionType.TOP_RIGHT
        legend.overlay = True
        print(type(legend).__name__, legend.right, legend.bottom, repr(legend.position), legend.overlay)
        for name, value in [("position", 2), ("position", c.AxisPositionType.TOP), ("overlay", 1), ("height", None)]:
            print(name, attempt(lambda: setattr(legend, name, value)))
        print(repr(legend.position), legend.height, attempt(lambda: delattr(legend, "position")),
              attempt(lambda: setattr(legend, "entries", None)))
        print(type(legend.format).__name__, type(legend.text_format).__name__, type(legend.entries).__name__,
              legend.entries.count, list(legend.entries), legend.chart)
        print([type(u).__name__ for u in (legend.as_i_layoutable, legend.as_i_formatted_text_container)],
              legend.as_i_layoutable.right, hasattr(legend, "as_i_chart_component"), hasattr(c.ILegend, "as_i_chart_component"))
        i = c.ILegend._cast_to(legend).value
        i.width = 20
        print(type(i).__name__, i.right, repr(i.position), type(i.entries).__name__, type(i.text_format).__name__)
    """).stdout.splitlines()
    assert out == [
        "Legend 380.5 240.0 <LegendPositionType.TOP_RIGHT: 4> True",
        "position TypeError: can't build LegendPositionType value from 'int'",
        "position TypeError: can't build LegendPositionType value from 'AxisPositionType'",
        "overlay TypeError: can't build bool from 'int'",
        "height TypeError: can't build 'Single' from 'NoneType'",
        "<LegendPositionType.TOP_RIGHT: 4> 200.0 TypeError: can't delete the 'position' attribute of "
        "'zelkor.zeduva.charts.Legend' objects AttributeError: attribute 'entries' of 'zelkor.zeduva.charts.Legend' "
        "objects is not writable",
        "Format ChartTextFormat LegendEntryCollection 0 [] None",
        "['Legend', 'Legend'] 380.5 False False",
        "ILegend 320.0 <LegendPositionType.TOP_RIGHT: 4> LegendEntryCollection ChartTextFormat",
    ]


def test_legend_entries_are_indexed_from_zero_hidden_and_formatted(build):
    out = build.run(prelude=PRELUDE, code="""
        import operator
        entries = legend_with_entries(3).entries
        first = entries[0]
        first.hide = True
        print(entries.count, type(first).__name__, entries[0].hide, entries[1].hide, attempt(lambda: setattr(first, "hide", 0)))
        for index in (3, -1, 2 ** 40, "0"):
            print(attempt(lambda: entries[index]))
        for f in (lambda: len(entries), lambda: entries[0:2], lambda: operator.setitem(entries, 0, first),
                  lambda: operator.mul(entries, 2)):
            print(attempt(f).split(":")[0])
        print([e.hide for e in entries], first in entries, len(list(entries)))
        print(type(first.text_format).__name__, type(first.as_i_formatted_text_container).__name__,
              type(first.as_i_chart_component).__name__, first.chart, hasattr(first, "format"))
        view = c.ILegendEntryCollection._cast_to(entries).value
        print(type(view).__name__, view.count, type(view[2]).__name__, attempt(lambda: view[3]), len(list(view)))
        entry = c.ILegendEntryProperties._cast_to(first).value
        entry.hide = False
        print(type(entry).__name__, entries[0].hide, type(entry.text_format).__name__)
    """).stdout.splitlines()
    assert out == [
        "3 LegendEntryProperties True False TypeError: can't build bool from 'int'",
        "IndexError: list index out of range", "IndexError: list index out of range",
        "IndexError: list index out of range",
        "TypeError: sequence index must be integer, not 'str'",
        "TypeError", "TypeError", "TypeError", "TypeError",
        "[True, False, False] True 3",
        "ChartTextFormat LegendEntryProperties LegendEntryProperties None False",
        "ILegendEntryCollection 3 LegendEntryProperties IndexError: list index out of range 3",
        "ILegendEntryProperties False ChartTextFormat",
    ]


def test_a_charts_legend_has_an_entry_per_series_which_is_the_series_own(build):
    out = build.run(prelude=PRELUDE, code="""
        with z.Presentation() as presentation:
            chart = presentation.zeduva[0].shapes.add_chart(c.ChartType.CLUSTERED_COLUMN, 10, 10, 300, 200, True)
            series = chart.chart_data.series
            entries = chart.legend.entries
            entries[1].hide = True
            print(entries.count, len(series), [e.hide for e in entries], [s.related_legend_entry.hide for s in series],
                  attempt(lambda: entries[entries.count]))
            empty = presentation.zeduva[0].shapes.add_chart(c.ChartType.PIE, 10, 10, 300, 200, False)
            print(empty.legend.entries.count, list(empty.legend.entries))
    """).stdout.splitlines()
    assert out[1:] == ["0 []"]
    count = int(out[0].split()[0])
    assert count > 1 and out[0] == (f"{count} {count} {[False, True] + [False] * (count - 2)} "
                                    f"{[False, True] + [False] * (count - 2)} IndexError: list index out of range")
