"""Series collections and series groups: the classes and the series, group and pie-split
interfaces they name as Python sees them; a managed collection and group (which no member hands
out until a chart has data, so a probe does) reached through the type registry: the overload an
add takes, the refusals before the managed side is called, an empty collection's items and
slices, the group's ranged settings and its item slot without a length; and the host states."""
import pytest

import probe
from interpreter_messages import missing_argument, noargs
from probe import BUILT_INS


PRELUDE = """
import ctypes, probe
from probe import attempt, Out
import zelkor.zeduva as z
C = z.charts
CT = C.ChartType
SERIES, GROUP = 2, 3
def made(which, declared):
    return probe.made("ChartModelProbe", which, declared)
def calls(f):
    result, names = probe.calls(f)
    return result if isinstance(result, str) else "", names
"""

NONE = "TypeError: type has no available constructor"
COMPONENT = ["IChartComponent", "IPresentationComponent", "ISlideComponent"]
LIST = ["_IColWrapper", "_IterableWrapper"]
GENERIC = ["append", "remove", "clear", "extend", "contains", "count", "copy"]
GROUP_ROWS = ["type", "plot_on_second_axis", "series", "up_down_bars", "gap_width", "gap_depth", "first_slice_angle",
              "doughnut_hole_size", "overlap", "second_pie_size", "bubble_size_representation", "pie_split_position",
              "pie_split_by", "is_color_varied", "has_series_lines", "hi_low_lines_format", "bubble_size_scale",
              "pie_split_custom_points", "chart", "as_i_chart_component", "as_i_slide_component", "slide",
              "as_i_presentation_component", "presentation"]
# name, interface sets, own members in table order, and
# whether it has length, item, iteration and membership slots
TYPES = [
    ("ChartSeriesCollection", ["IChartSeriesCollection"] + LIST,
     ["contains", "count", "copy", "add", "insert", "index_of", "remove", "remove_at", "clear"] + BUILT_INS
     + ["length", "as_i_collection", "as_i_enumerable"], [True] * 4),
    ("ChartSeriesGroup", ["IChartSeriesGroup"] + COMPONENT, BUILT_INS + GROUP_ROWS, [False, True, False, False]),
    ("IChartSeriesCollection", LIST,
     ["contains", "count", "copy", "add", "insert", "index_of", "remove", "remove_at", "clear"] + BUILT_INS
     + ["length", "as_i_collection", "as_i_enumerable"], [True] * 4),
    ("IChartSeriesGroup", COMPONENT, BUILT_INS + [
        "type", "plot_on_second_axis", "series", "up_down_bars", "gap_width", "gap_depth", "first_slice_angle",
        "is_color_varied", "has_series_lines", "overlap", "second_pie_size", "pie_split_position", "pie_split_by",
        "pie_split_custom_points", "doughnut_hole_size", "bubble_size_scale", "hi_low_lines_format",
        "bubble_size_representation", "as_i_chart_component", "chart", "as_i_slide_component", "slide",
        "as_i_presentation_component", "presentation"], [False, True, False, False]),
    ("IChartSeriesGroupCollection", LIST, ["contains", "count", "copy"] + BUILT_INS
     + ["length", "as_i_collection", "as_i_enumerable"], [True] * 4),
    ("IChartSeriesReadonlyCollection", LIST, ["contains", "count", "copy"] + BUILT_INS
     + ["length", "as_i_collection", "as_i_enumerable"], [True] * 4),
    ("IPieSplitCustomPointCollection", ["_IterableWrapper"], GENERIC + ["add"] + BUILT_INS
     + ["length", "as_i_enumerable"], [True] * 4),
    ("PieSplitCustomPointCollection", ["IPieSplitCustomPointCollection", "_IterableWrapper"], GENERIC + ["add"] + BUILT_INS
     + ["length", "is_synchronized", "sync_root", "as_i_enumerable"], [True] * 4),
]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for name in {[t[0] for t in TYPES]!r}:
            T = getattr(C, name)
            sets = probe.interface_sets(T)
            print(name, T.__base__.__name__, sets[0], sets[0] == sets[1], attempt(T))
            print([n for n in vars(T) if not n.startswith("_") or n in {BUILT_INS!r}],
                  [hasattr(T, s) for s in ("__len__", "__getitem__", "__iter__", "__contains__")])
        print(type(made(SERIES, C.IChartSeriesCollection)).__name__, type(made(GROUP, C.IChartSeriesGroup)).__name__)
    """).stdout.splitlines()
    expected = []
    for name, sets, members, slots in TYPES:
        expected += [f"{name} object {sorted(sets)} True {NONE}", f"{members} {slots}"]
    assert out == expected + ["ChartSeriesCollection ChartSeriesGroup"]


def test_the_overload_an_add_takes_and_the_refusals(build):
    # A call with one value can only be the first overload; None and a member are the cell
    # overload; a str the name overload; keywords select by name. The chart type is never None.
    out = build.run(prelude=PRELUDE, code="""
        c = made(SERIES, C.IChartSeriesCollection)
        for call in (lambda: c.add(CT.PIE), lambda: c.add(type=CT.LINE), lambda: c.add(None, CT.PIE),
                     lambda: c.add(cells_with_series_name=None, type=CT.AREA), lambda: c.add("sales", CT.BUBBLE),
                     lambda: c.add(name="sales", type=CT.PIE), lambda: c.add(name=None, type=CT.PIE),
                     lambda: c.add(1, CT.PIE), lambda: c.add(), lambda: c.add(CT.PIE, None),
                     lambda: c.insert(0, CT.RADAR), lambda: c.insert(index=2, type=CT.MAP), lambda: c.insert(0, None),
                     lambda: c.insert(2**31, CT.PIE), lambda: c.index_of(None), lambda: c.index_of(c),
                     lambda: c.remove(value=None), lambda: c.remove(1), lambda: c.remove_at(-1),
                     lambda: c.remove_at("0"), lambda: c.clear(), lambda: c.clear(1)):
            print(*calls(call))
    """).stdout.splitlines()
    col = "ChartSer_12E744C8."
    assert out == [
        f" ['{col}call_000_Add(ChartType.PIE)']",
        f" ['{col}call_000_Add(ChartType.LINE)']",
        f" ['{col}call_001_Add(null, ChartType.PIE)']",
        f" ['{col}call_002_Add(null, ChartType.AREA)']",
        f" [\"{col}call_003_Add('sales', ChartType.BUBBLE)\"]",
        f" [\"{col}call_003_Add('sales', ChartType.PIE)\"]",
        f" ['{col}call_003_Add(null, ChartType.PIE)']",
        "TypeError: ['add() takes at most 1 argument (2 given)', \"can't build IChartDataCell value from 'int'\", "
        "\"can't build IChartCellCollection value from 'int'\", \"can't build String from 'int'\"] []",
        f"TypeError: [\"{missing_argument('add', 'type', 1)}\", "
        f"\"{missing_argument('add', 'cell_with_series_name', 1)}\", "
        f"\"{missing_argument('add', 'cells_with_series_name', 1)}\", "
        f"\"{missing_argument('add', 'name', 1)}\"] []",
        "TypeError: ['add() takes at most 1 argument (2 given)', \"can't build IChartDataCell value from "
        "'ChartType'\", \"can't build IChartCellCollection value from 'ChartType'\", "
        "\"can't build String from 'ChartType'\"] []",
        f" ['{col}call_000_Insert(0, ChartType.RADAR)']",
        f" ['{col}call_000_Insert(2, ChartType.MAP)']",
        "TypeError: can't build ChartType value from 'NoneType' []",
        "OverflowError: value too big to convert to 'Int32' []",
        f" ['{col}call_000_IndexOf(null)']",
        "TypeError: can't build IChartSeries value from 'zelkor.zeduva.charts.ChartSeriesCollection' []",
        f" ['{col}call_000_Remove(null)']",
        "TypeError: can't build IChartSeries value from 'int' []",
        "RuntimeError: Proxy error(System.ArgumentOutOfRangeException): Index was out of range. Must be "
        "non-negative and less than the size of the collection. (Parameter 'index') "
        f"['{col}call_000_RemoveAt(-1)']",
        "TypeError: can't build 'Int32' from 'str' []",
        f" ['{col}call_000_Clear()']",
        f"TypeError: {noargs('ChartSeriesCollection.clear')} (1 given) []",
    ]


def test_an_empty_collection_and_its_upcasts(build):
    out = build.run(prelude=PRELUDE, code="""
        c = made(SERIES, C.IChartSeriesCollection)
        print(len(c), c.length, list(c), c[:], c[1:1], c[::2], c[::-1], c.copy(), c * 1, c + [1], None in c)
        for call in (lambda: c[0], lambda: c[-1], lambda: c[2**40], lambda: c["0"], lambda: c.count(None)):
            print(attempt(call))
        for view in (c.as_i_collection, c.as_i_enumerable):
            print(type(view).__name__, view == c, view is c)
    """).stdout.splitlines()
    assert out == [
        "0 0 [] [] [] [] [] [] [] [1] False",
        "IndexError: list index out of range",
        "IndexError: list index out of range",
        "IndexError: list index out of range",
        "TypeError: list indices must be integers or slices, not str",
        "0",
        "ChartSeriesCollection True False",
        "ChartSeriesCollection True False",
    ]


# property, a value it keeps, then values refused before the managed side is called
GROUP_SETTINGS = [
    ("gap_width", "65535", ["-1", "65536", "True", "1.5"]),
    ("gap_depth", "0", ["65536"]),
    ("first_slice_angle", "360", ["-5"]),
    ("second_pie_size", "200", ["2**16"]),
    ("doughnut_hole_size", "255", ["256", "-1"]),
    ("overlap", "-128", ["128", "-129", "False"]),
    ("overlap", "127", []),
    ("bubble_size_scale", "-7", ["2**31", "'1'"]),
    ("pie_split_position", "1", ["True", "None"]),
    ("pie_split_by", "C.PieSplitType.BY_VALUE", ["4", "C.BubbleSizeRepresentationType.WIDTH"]),
    ("bubble_size_representation", "C.BubbleSizeRepresentationType.WIDTH", ["1"]),
    ("is_color_varied", "True", ["1"]),
    ("has_series_lines", "True", ["None"]),
]


def test_a_groups_ranged_settings_are_kept_or_refused(build):
    out = build.run(prelude=PRELUDE, code=f"""
        import enum
        g = made(GROUP, C.IChartSeriesGroup)
        for name, kept, refused in {GROUP_SETTINGS!r}:
            setattr(g, name, eval(kept))
            read = getattr(g, name)
            # A member shows its value, as str() of an IntFlag member does from Python 3.11 on.
            print(name, int(read) if isinstance(read, enum.Enum) else read, type(read).__name__, [attempt(lambda: setattr(g, name, eval(v))) for v in refused],
                  getattr(g, name) == read)
    """).stdout.splitlines()
    too = lambda word, kind: f"OverflowError: value too {word} to convert to '{kind}'"
    cannot = lambda kind, name: f"TypeError: can't build '{kind}' from '{name}'"
    negative = "OverflowError: can't convert negative int to unsigned"
    assert out == [
        f"gap_width 65535 int {[negative, too('big', 'UInt16'), cannot('UInt16', 'bool'), cannot('UInt16', 'float')]} True",
        f"gap_depth 0 int {[too('big', 'UInt16')]} True",
        f"first_slice_angle 360 int {[negative]} True",
        f"second_pie_size 200 int {[too('big', 'UInt16')]} True",
        f"doughnut_hole_size 255 int {[too('big', 'Byte'), negative]} True",
        f"overlap -128 int {[too('big', 'SByte'), too('small', 'SByte'), cannot('SByte', 'bool')]} True",
        "overlap 127 int [] True",
        f"bubble_size_scale -7 int {[too('big', 'Int32'), cannot('Int32', 'str')]} True",
        f"pie_split_position 1.0 float {[cannot('Double', 'bool'), cannot('Double', 'NoneType')]} True",
        "pie_split_by 4 PieSplitType [\"TypeError: can't build PieSplitType value from 'int'\", "
        "\"TypeError: can't build PieSplitType value from 'BubbleSizeRepresentationType'\"] True",
        "bubble_size_representation 1 BubbleSizeRepresentationType "
        "[\"TypeError: can't build BubbleSizeRepresentationType value from 'int'\"] True",
        "is_color_varied True bool [\"TypeError: can't build bool from 'int'\"] True",
        "has_series_lines True bool [\"TypeError: can't build bool from 'NoneType'\"] True",
    ]


def test_a_group_has_an_item_slot_without_a_length(build):
    out = build.run(prelude=PRELUDE, code="""
        g = made(GROUP, C.IChartSeriesGroup)
        print(g.type.name, g.plot_on_second_axis, g.chart)
        for call in (lambda: len(g), lambda: g["0"], lambda: g[0:1], lambda: g[2**40],
                     lambda: setattr(g, "type", g.type), lambda: delattr(g, "gap_width"), lambda: g.get_type(1)):
            print(attempt(call))
    """).stdout.splitlines()
    assert out == [
        "BAR_OF_PIE_CHART False None",
        "TypeError: object of type 'zelkor.zeduva.charts.ChartSeriesGroup' has no len()",
        "TypeError: sequence index must be integer, not 'str'",
        "TypeError: sequence index must be integer, not 'slice'",
        "IndexError: list index out of range",
        "AttributeError: attribute 'type' of 'zelkor.zeduva.charts.ChartSeriesGroup' objects is not writable",
        "TypeError: can't delete the 'gap_width' attribute of 'zelkor.zeduva.charts.ChartSeriesGroup' objects",
        f"TypeError: {noargs('ChartSeriesGroup.get_type')} (1 given)",
    ]


ORDER = ["ChartSeriesCollection", "ChartSeriesGroup", "IChartSeriesCollection", "IChartSeriesGroup"]
COL, GRP = "WrpNs_Charts.WrpCs_ChartSer_12E744C8", "WrpNs_Charts.WrpCs_ChartSer_D3FC832C"
ICOL, IGRP = "WrpNs_Charts.WrpCs_IChartSe_03E7D485", "WrpNs_Charts.WrpCs_IChartSe_0A5049F0"
# refused entries (wrapper, entry): per type in ORDER, None when it can be made, else the failing
# binding (wrapper, entry) and whether it is a referenced one
BINDING_CASES = [
    # Each class asks its own binding first and binds its entries in the tables' order.
    ([(COL, "btp_SqGetItem"), (COL, "call_003_Add"), (ICOL, "get_AsIEnumerable")],
     [(COL, "call_003_Add", False), None, (ICOL, "get_AsIEnumerable", False), None]),
    ([(GRP, "btp_SqGetItem"), (GRP, "set_Overlap"), (IGRP, "get_AsIChartComponent")],
     [None, (GRP, "set_Overlap", False), None, (IGRP, "get_AsIChartComponent", False)]),
    ([(ICOL, "btp_CastTo")], [(ICOL, "btp_CastTo", True), None, (ICOL, "btp_CastTo", False), None]),
    ([(IGRP, "btp_IsAssignable")], [None, (IGRP, "btp_IsAssignable", True), None, (IGRP, "btp_IsAssignable", False)]),
    # The group asks the component interfaces after its own interface.
    ([("WrpNs_Charts.WrpCs_IChartCo_91652B47", "get_Chart"), ("WrpCs_ISlideCo_432D516C", "get_Slide")],
     [None, ("WrpNs_Charts.WrpCs_IChartCo_91652B47", "get_Chart", True), None,
      ("WrpNs_Charts.WrpCs_IChartCo_91652B47", "get_Chart", True)]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    assert probe.host_states(build, ORDER, refused, module="zelkor.zeduva.charts") == probe.binding_outcomes(outcomes)


# (what is done to the series of a chart whose series are, in order, a and c of clustered columns, b and d of
# lines; the groups after it, in order, each with its series, and the header cell each series' name is in)
SERIES_CHANGES = [
    ("series.add('e', CT.PIE)", "CLUSTERED_COLUMN[a c] LINE[b d] PIE[e] / B C D E F"),
    ("series.add('e', CT.STACKED_LINE)", "CLUSTERED_COLUMN[a c] LINE[b d] STACKED_LINE[e] / B C D E F"),
    ("series.add('e', CT.LINE); series.add('f', CT.CLUSTERED_COLUMN)",
     "CLUSTERED_COLUMN[a c f] LINE[b d e] / B C D E F G"),
    # put in elsewhere than at the end, in the group and the groups' order of the series' order
    ("series.insert(0, CT.PIE).name.data = 'x'", "PIE[x] CLUSTERED_COLUMN[a c] LINE[b d] / F B C D E"),
    ("series.insert(2, CT.LINE).name.data = 'x'", "CLUSTERED_COLUMN[a c] LINE[b x d] / B C F D E"),
    # the last one of a group, the first one of a group that keeps others, a group's only one
    ("series.remove_at(3)", "CLUSTERED_COLUMN[a c] LINE[b] / B C D"),
    ("series.remove_at(0)", "LINE[b d] CLUSTERED_COLUMN[c] / C D E"),
    ("series.remove_at(1)", "CLUSTERED_COLUMN[a c] LINE[d] / B D E"),
    ("series.remove_at(3); series.remove_at(1); series.add('e', CT.LINE)", "CLUSTERED_COLUMN[a c] LINE[e] / B D E"),
    ("series[1].plot_on_second_axis = True; series.add('e', CT.LINE); series.remove_at(3)",
     "CLUSTERED_COLUMN[a c] LINE[b] LINE[e] / B C D F"),
    # the next name's cell comes after the last a name is in, wherever names moved
    ("series[1].name.set_from_one_cell(book.get_cell(0, 0, 8)); series.add(CT.LINE).name.data = 'x'",
     "CLUSTERED_COLUMN[a c] LINE[None d x] / B I D E J"),
    ("series[3].name.set_from_one_cell(book.get_cell(0, 0, 1)); series.add(CT.LINE).name.data = 'x'",
     "CLUSTERED_COLUMN[a c] LINE[b a x] / B C D B E"),
    ("series[3].name.data_source_type = z.charts.DataSourceType.STRING_LITERALS; series.add(CT.LINE).name.data = 'x'",
     "CLUSTERED_COLUMN[a c] LINE[b d x] / B C D - E"),
    ("series.clear(); series.add(CT.PIE).name.data = 'x'", "PIE[x] / B"),
]


@pytest.mark.parametrize("change, after", SERIES_CHANGES)
def test_series_keep_their_groups_as_they_come_and_go_live_and_reopened(build, change, after):
    # Each series' group is the one that lists it; the groups are those a regrouping of all series makes
    # (a series given its own type again) and those of the chart reopened.
    out = build.run(prelude=PRELUDE + "from decks import reloaded\n", code=f"""
        def show(data):
            for group in data.series_groups:
                assert all(s.parent_series_group == group for s in group.series)
            groups = " ".join(f"{{g.series[0].type.name}}[{{' '.join(str(s.name.data) for s in g.series)}}]"
                              for g in data.series_groups)
            cells = " ".join((s.name.get_cells_address_in_workbook() or "-").split("!")[-1].strip("$")[:1]
                             for s in data.series)
            return groups + " / " + cells
        p = z.Presentation()
        chart = p.zeduva[0].shapes.add_chart(CT.CLUSTERED_COLUMN, 0, 0, 400, 300)
        data = chart.chart_data
        series, book = data.series, data.chart_data_workbook
        series.clear()
        for name, kind in (("a", CT.CLUSTERED_COLUMN), ("b", CT.LINE), ("c", CT.CLUSTERED_COLUMN), ("d", CT.LINE)):
            series.add(name, kind)
        exec({change!r})
        print(show(data))
        again = reloaded(p).zeduva[0].shapes[-1].chart_data
        print(show(again) == show(data))
        if len(series):
            series[0].type = series[0].type
        print(show(data) == show(again))
        again.series.add("y", CT.LINE)
        series.add("y", CT.LINE)
        print(show(again) == show(data))
    """).stdout.splitlines()
    assert out == [after, "True", "True", "True"]
