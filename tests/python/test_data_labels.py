"""Data labels, a series' collection of labels and the label format through Python: the types'
outside against their tables, the host states' bindings, the collection's item slot and
iteration, showing, hiding, placing and formatting labels, and the conversions of their values."""
import pytest

import probe
from probe import BUILT_INS

PRELUDE = """
import ctypes
import probe
from probe import *
import zelkor.zeduva as z
from zelkor.pictura import Color
c = z.charts
make, entries = chart_object, entries_of

def series_of(count):
    # A series of `count` data points, as a chart's data hands it over.
    made = managed("Series", ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out), cls="Zelkor.WrpGen.Testing.ChartLabelsProbe")
    return probe.handed(made, c.IChartSeries, count)

def labels(count):
    return series_of(count).labels
"""

LAYOUT = ["x", "y", "width", "height", "right", "bottom"]
ACTUAL = ["actual_x", "actual_y", "actual_width", "actual_height"]
SLIDE = ["as_i_slide_component", "slide", "as_i_presentation_component", "presentation"]
LABEL_UPCASTS = ["as_i_layoutable", "as_i_overridable_text", "as_i_actual_layout"]
SHOWS = ["show_legend_key", "show_value", "show_category_name", "show_series_name", "show_percentage",
         "show_bubble_size", "show_leader_lines"]
FORMAT_HEAD = ["is_number_format_linked_to_source", "number_format", "format", "position"] + SHOWS


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for name in ("DataLabel", "IDataLabel", "DataLabelCollection", "IDataLabelCollection", "DataLabelFormat",
                     "IDataLabelFormat"):
            T = getattr(c, name)
            print(name, [b.__name__ for b in T.__mro__[1:]], sorted(i.__name__ for i in T._additional_interfaces),
                  T._additional_interfaces == T._implicit_interfaces, attempt(T).split(":")[0])
            print([n for n in vars(T) if not n.startswith("_") and n not in ("get_type",)])
    """).stdout.splitlines()
    label_sets = ["IActualLayout", "IChartComponent", "IFormattedTextContainer", "ILayoutable", "IOverridableText",
                  "IPresentationComponent", "ISlideComponent"]
    collection_sets = ["IChartComponent", "IPresentationComponent", "ISlideComponent", "_IterableWrapper"]
    format_sets = ["IChartComponent", "IFormattedTextContainer", "IPresentationComponent", "ISlideComponent"]
    assert out == [
        f"DataLabel ['object'] {sorted(label_sets + ['IDataLabel'])} True TypeError",
        str(["hide", "get_actual_label_text", "add_text_frame_for_overriding", "chart", "is_visible",
             "text_frame_for_overriding", "text_format"] + LAYOUT + ["data_label_format", "value_from_cell"] + ACTUAL
            + LABEL_UPCASTS + SLIDE + ["as_i_formatted_text_container"]),
        f"IDataLabel ['object'] {label_sets} True TypeError",
        str(["hide", "get_actual_label_text", "add_text_frame_for_overriding", "is_visible", "data_label_format",
             "value_from_cell"] + LABEL_UPCASTS + LAYOUT + ["chart"] + SLIDE
            + ["text_frame_for_overriding", "as_i_formatted_text_container", "text_format"] + ACTUAL),
        f"DataLabelCollection ['object'] {sorted(collection_sets + ['IDataLabelCollection'])} True TypeError",
        str(["hide", "index_of", "chart", "is_visible", "count_of_visible_data_labels", "count",
             "default_data_label_format", "leader_lines_format", "leader_lines_color", "parent_series",
             "as_i_chart_component", "as_i_enumerable"] + SLIDE),
        f"IDataLabelCollection ['object'] {collection_sets} True TypeError",
        str(["hide", "index_of", "default_data_label_format", "leader_lines_format", "leader_lines_color",
             "is_visible", "count_of_visible_data_labels", "count", "parent_series", "as_i_chart_component",
             "as_i_enumerable", "chart"] + SLIDE),
        f"DataLabelFormat ['PVIObject', 'object'] {sorted(format_sets + ['IDataLabelFormat'])} True TypeError",
        str(FORMAT_HEAD + ["show_label_value_from_cell", "show_label_as_data_callout", "separator", "text_format",
                           "chart", "slide", "presentation", "as_i_formatted_text_container", "as_i_chart_component",
                           "as_i_slide_component"]),
        f"IDataLabelFormat ['object'] {format_sets} True TypeError",
        str(FORMAT_HEAD + ["show_label_as_data_callout", "show_label_value_from_cell", "separator",
                           "as_i_formatted_text_container", "text_format", "as_i_chart_component", "chart"] + SLIDE),
    ]


LABEL = "WrpNs_Charts.WrpCs_DataLabe_C55C28D7"
LABEL_I = "WrpNs_Charts.WrpCs_IDataLab_E4FD3744"
LABELS_I = "WrpNs_Charts.WrpCs_IDataLab_6A1955E9"
FORMAT = "WrpNs_Charts.WrpCs_DataLabe_26450033"
FORMAT_I = "WrpNs_Charts.WrpCs_IDataLab_379DD680"
ORDER = ["DataLabel", "IDataLabel", "DataLabelCollection", "IDataLabelCollection", "DataLabelFormat", "IDataLabelFormat"]


@pytest.mark.parametrize("wrapper, entry, outcomes", [
    (LABEL, "btp_IsAssignable", [False, None, None, None, None, None]),
    (LABEL_I, "get_AsIActualLayout", [True, False, None, None, None, None]),
    # The label does not ask the actual layout, its interface does.
    ("WrpNs_Charts.WrpCs_IActualL_06994419", "get_ActualX", [None, True, None, None, None, None]),
    ("WrpNs_Charts.WrpCs_IOverrid_844B16CA", "get_AsIFormattedTextContainer", [True, True, None, None, None, None]),
    (LABELS_I, "get_AsIEnumerable", [None, None, True, False, None, None]),
    ("WrpNs_Charts.WrpCs_IChartCo_91652B47", "get_AsISlideComponent", [True] * 6),
    (FORMAT_I, "get_AsIFormattedTextContainer", [None, None, None, None, True, False]),
    ("WrpCs_PVIObjec_40CEE1FE", "btp_IsAssignable", [None, None, None, None, True, None]),
])
def test_host_states_ask_their_bindings(build, wrapper, entry, outcomes):
    out, expected = probe.refused_states(build, ORDER, wrapper, entry, outcomes, "zelkor.zeduva.charts")
    assert out == expected


def test_the_collections_ask_the_enumeration_of_labels(build):
    out = probe.enumeration_states(build, ["DataLabelCollection", "IDataLabelCollection", "DataLabel"], ["E4FD3744"],
                                   module="zelkor.zeduva.charts")
    assert out == [probe.enumeration_missing("E4FD3744")] * 2 + ["None"]


def test_a_series_labels_are_indexed_iterated_and_hidden(build):
    out = build.run(prelude=PRELUDE, code="""
        series = series_of(3)
        ls = series.labels
        print(type(ls).__name__, ls.count, ls.count_of_visible_data_labels, ls.is_visible)
        points = series.data_points
        print([ls[i] == points[i].label for i in range(3)], ls[0] == ls[1], ls.parent_series == series,
              type(points[0].label).__name__, type(points[0].data_point_levels[0].label).__name__
              if points[0].data_point_levels.count else None)
        print(attempt(lambda: len(ls)), attempt(lambda: ls[0:1]).split(":")[0], attempt(lambda: ls[3]),
              attempt(lambda: ls[-1]), attempt(lambda: ls[2**31]))
        first = ls[0]
        print(type(first).__name__, isinstance(first, c.IDataLabel), type(first.as_i_layoutable).__name__,
              first.as_i_layoutable == first, type(first.as_i_actual_layout).__name__)
        print([type(l).__name__ for l in ls], ls[2] in ls, ls.index_of(ls[2]), ls.index_of(first), ls.index_of(None),
              attempt(lambda: ls.index_of(1)))
        print(type(ls.as_i_enumerable).__name__, ls.as_i_enumerable == ls, type(ls.as_i_chart_component).__name__,
              type(ls.parent_series).__name__, type(ls.leader_lines_format).__name__)
        first.hide()
        print(first.is_visible, points[0].label.is_visible, ls.count_of_visible_data_labels, ls.is_visible)
        ls.hide()
        print([l.is_visible for l in ls], ls.count_of_visible_data_labels, ls.is_visible, ls.count)
        ls.leader_lines_color = Color(0xFF102030)
        print(ls.leader_lines_color, attempt(lambda: setattr(ls, "leader_lines_color", "red")).split(":")[0],
              ls.leader_lines_color, attempt(lambda: setattr(ls, "count", 2)).split(":")[0])
        empty = labels(0)
        print(empty.count, empty.is_visible, list(empty), attempt(lambda: empty[0]))
    """).stdout.splitlines()
    out_of_range = "IndexError: list index out of range"
    assert out == [
        "DataLabelCollection 3 3 True",
        "[True, True, True] False True DataLabel None",
        f"TypeError: object of type 'zelkor.zeduva.charts.DataLabelCollection' has no len() TypeError {out_of_range} {out_of_range} "
        f"{out_of_range}",
        "DataLabel False DataLabel True DataLabel",
        "['DataLabel', 'DataLabel', 'DataLabel'] True 2 0 -1 TypeError: can't build IDataLabel value from 'int'",
        "DataLabelCollection True DataLabelCollection ChartSeries ChartLinesFormat",
        "False False 2 True",
        "[False, False, False] 0 False 3",
        "Color(argb=0xFF102030) TypeError Color(argb=0xFF102030) AttributeError",
        "0 False [] " + out_of_range,
    ]


def test_a_label_is_made_placed_and_given_text(build):
    out = build.run(prelude=PRELUDE, code="""
        point = make(CHART_POINT, c.IChartDataPoint)
        for made in (lambda: c.DataLabel(point), lambda: c.DataLabel(parent_immediate=point), lambda: c.DataLabel(None)):
            print(type(made()).__name__, made().is_visible, made().get_actual_label_text() == "")
        print(attempt(lambda: c.DataLabel(3)), attempt(lambda: c.DataLabel()).split(":")[0],
              attempt(lambda: c.DataLabel(point, point)).split(":")[0])
        label = labels(1)[0]
        label.x, label.y, label.width, label.height = 1, 2.5, 0.1, 4
        print(label.x, label.y, label.width, label.height, label.right, label.bottom)
        print(label.actual_x, label.actual_y, label.actual_width, label.actual_height)
        print(attempt(lambda: setattr(label, "x", True)), attempt(lambda: setattr(label, "right", 1)).split(":")[0],
              attempt(lambda: setattr(label, "actual_x", 1)).split(":")[0], attempt(lambda: delattr(label, "x")).split(":")[0])
        print(label.text_frame_for_overriding, attempt(lambda: label.get_actual_label_text(1)).split(":")[0])
        frame = label.add_text_frame_for_overriding("Peak")
        print(type(frame).__name__, label.get_actual_label_text(), label.text_frame_for_overriding.text)
        label.add_text_frame_for_overriding(text=None)
        print(repr(label.get_actual_label_text()), attempt(lambda: label.add_text_frame_for_overriding(5)))
        print(type(label.text_format).__name__, type(label.as_i_overridable_text).__name__,
              type(label.as_i_formatted_text_container).__name__, label.value_from_cell,
              entries(lambda: setattr(label, "value_from_cell", None)), label.value_from_cell)
        cell = make(CHART_CELL, c.IChartDataCell)
        label.value_from_cell = cell
        print(type(label.value_from_cell).__name__, label.value_from_cell == cell,
              attempt(lambda: setattr(label, "value_from_cell", 1)))
        print(attempt(lambda: c.IDataLabel._reinterpret_obj(label)))
    """).stdout.splitlines()
    assert out == [
        "DataLabel True True",
        "DataLabel True True",
        "DataLabel True True",
        "TypeError: can't build IChartDataPoint value from 'int' TypeError TypeError",
        "1.0 2.5 0.10000000149011612 4.0 1.100000023841858 6.5",
        "1.0 2.5 0.10000000149011612 4.0",
        "TypeError: can't build 'Single' from 'bool' AttributeError AttributeError TypeError",
        "None TypeError",
        "TextFrame Peak Peak",
        "'' TypeError: can't build String from 'int'",
        "ChartTextFormat DataLabel DataLabel None (None, ['set_ValueFromCell(null)']) None",
        "ChartDataCell True TypeError: can't build IChartDataCell value from 'int'",
        "TypeError: cannot convert from  'zelkor.zeduva.charts.DataLabel' to 'zelkor.zeduva.charts.IDataLabel'",
    ]


def test_the_label_format_takes_its_kinds_of_values(build):
    out = build.run(prelude=PRELUDE, code="""
        ls = labels(1)
        shared, own = ls.default_data_label_format, ls[0].data_label_format
        print(type(shared).__name__, type(own).__name__, isinstance(own, z.PVIObject), shared == ls.default_data_label_format,
              shared == own, type(own.as_i_presentation_component).__name__)
        for name in ("show_value", "show_category_name", "show_label_as_data_callout", "show_label_value_from_cell",
                     "is_number_format_linked_to_source"):
            setattr(own, name, True)
            print(name, getattr(own, name), getattr(shared, name), attempt(lambda: setattr(own, name, 1)))
        own.position = c.LegendDataLabelPosition.BEST_FIT
        print(repr(own.position), repr(shared.position), attempt(lambda: setattr(own, "position", 1)))
        for name in ("separator", "number_format"):
            for value in ("; ", "", None):
                setattr(own, name, value)
                print(name, repr(getattr(own, name)), end=" ")
            print(attempt(lambda: setattr(own, name, 5)))
        print(type(own.format).__name__, type(own.text_format).__name__, type(own.as_i_formatted_text_container).__name__,
              own.chart, attempt(lambda: setattr(own, "format", None)).split(":")[0],
              attempt(lambda: delattr(own, "show_value")).split(":")[0])
        print(attempt(lambda: c.IDataLabelFormat._reinterpret_obj(own)))
    """).stdout.splitlines()
    bool_error = "TypeError: can't build bool from 'int'"
    assert out == [
        "DataLabelFormat DataLabelFormat True True False DataLabelFormat",
        f"show_value True False {bool_error}",
        f"show_category_name True False {bool_error}",
        f"show_label_as_data_callout True False {bool_error}",
        f"show_label_value_from_cell True False {bool_error}",
        f"is_number_format_linked_to_source True False {bool_error}",
        "<LegendDataLabelPosition.BEST_FIT: 1> <LegendDataLabelPosition.BOTTOM: 0> "
        "TypeError: can't build LegendDataLabelPosition value from 'int'",
        "separator '; ' separator '' separator None TypeError: can't build String from 'int'",
        "number_format '; ' number_format '' number_format None TypeError: can't build String from 'int'",
        "Format ChartTextFormat DataLabelFormat None AttributeError TypeError",
        "TypeError: cannot convert from  'zelkor.zeduva.charts.DataLabelFormat' to 'zelkor.zeduva.charts.IDataLabelFormat'",
    ]
