"""Chart axes through Python: the axis, the axes manager and the axis format against their tables,
the host states' bindings, the setters' conversions, and a chart's five axes read and set through
the manager, each with its own scale, ticks, labels, grid lines, title and format."""
import pytest

import probe
from interpreter_messages import noargs
from probe import BUILT_INS


PRELUDE = """
import ctypes
import probe
from probe import attempt, Out
import zelkor.zeduva as z
c = z.charts
from element_handing import handed
def axes():
    return handed("AxesManager", c.IAxesManager)
"""

# The class's own properties in binding order.
AXIS = [
    "chart", "axis_between_categories", "category_axis_type", "cross_at", "display_unit", "actual_max_value",
    "actual_min_value", "actual_major_unit", "actual_minor_unit", "actual_major_unit_scale", "actual_minor_unit_scale",
    "is_automatic_max_value", "max_value", "minor_unit", "is_automatic_minor_unit", "major_unit",
    "is_automatic_major_unit", "is_automatic_min_value", "min_value", "is_logarithmic", "log_base",
    "is_plot_order_reversed", "is_visible", "major_tick_mark", "minor_tick_mark", "tick_label_position",
    "major_unit_scale", "minor_unit_scale", "base_unit_scale", "minor_grid_lines_format", "major_grid_lines_format",
    "show_minor_grid_lines", "show_major_grid_lines", "format", "text_format", "title", "cross_type", "position",
    "has_title", "number_format", "is_number_format_linked_to_source", "tick_label_rotation_angle",
    "tick_label_spacing", "is_automatic_tick_label_spacing", "tick_marks_spacing", "is_automatic_tick_marks_spacing",
    "label_offset", "aggregation_type", "bin_width", "number_of_bins", "is_overflow_bin", "is_automatic_overflow_bin",
    "overflow_bin", "is_underflow_bin", "is_automatic_underflow_bin", "underflow_bin"]
# The interface leaves out its chart and text format and binds the category axis type behind the label offset.
_own = [n for n in AXIS if n not in ("chart", "text_format", "category_axis_type")]
IAXIS = _own[:_own.index("label_offset") + 1] + ["category_axis_type"] + _own[_own.index("label_offset") + 1:]
SHARED_TAIL = ["as_i_chart_component", "as_i_slide_component", "slide", "as_i_presentation_component", "presentation"]
READ_ONLY = {"chart", "actual_max_value", "actual_min_value", "actual_major_unit", "actual_minor_unit",
             "actual_major_unit_scale", "actual_minor_unit_scale", "minor_grid_lines_format", "major_grid_lines_format",
             "show_minor_grid_lines", "show_major_grid_lines", "format", "text_format", "title"}
MANAGER = ["horizontal_axis", "secondary_horizontal_axis", "vertical_axis", "secondary_vertical_axis", "series_axis"]
TEXT = ["IFormattedTextContainer", "IChartComponent", "ISlideComponent", "IPresentationComponent"]

TYPES = [
    ("Axis", ["IAxis"] + TEXT,
     ["set_category_axis_type_automatically"] + BUILT_INS + AXIS + ["as_i_formatted_text_container"] + SHARED_TAIL),
    ("IAxis", TEXT, ["set_category_axis_type_automatically"] + BUILT_INS + IAXIS
     + ["as_i_formatted_text_container", "text_format", "as_i_chart_component", "chart"] + SHARED_TAIL[1:]),
    ("AxesManager", ["IAxesManager"], BUILT_INS + MANAGER),
    ("IAxesManager", [], BUILT_INS + MANAGER),
    ("AxisFormat", ["IAxisFormat"], BUILT_INS + ["fill", "line", "effect"]),
    ("IAxisFormat", [], BUILT_INS + ["fill", "line", "effect"]),
]


def test_the_axis_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for name, _, _ in {TYPES!r}:
            T = getattr(c, name)
            sets = vars(T).get("_additional_interfaces")
            print(name, T.__bases__[0].__name__, sorted(i.__name__ for i in sets or ()),
                  sets == vars(T).get("_implicit_interfaces"), attempt(T))
            print([n for n in vars(T) if not n.startswith(("__", "_zelkor")) and not n.endswith("_interfaces")])
        a = axes().vertical_axis
        print(sorted(n for n in {AXIS!r} if "not writable" not in str(attempt(lambda: setattr(a, n, None)))))
        print(attempt(lambda: c.IAxis._reinterpret_obj(a)), c.IAxis in c.Axis._implicit_interfaces, isinstance(a, c.IAxis))
    """).stdout.splitlines()
    expected = []
    for name, sets, members in TYPES:
        expected += [f"{name} object {sorted(sets)} True TypeError: type has no available constructor",
                     str(members)]
    assert out[:-2] == expected
    assert out[-2] == str(sorted(set(AXIS) - READ_ONLY))
    assert out[-1] == ("TypeError: cannot convert from  'zelkor.zeduva.charts.Axis' to 'zelkor.zeduva.charts.IAxis' "
                       "True False")


AXIS_CLASS = "WrpNs_Charts.WrpCs_Axis_E08F9108"
AXIS_INTERFACE = "WrpNs_Charts.WrpCs_IAxis_C9405FB6"
TEXT_CONTAINER = "WrpNs_Charts.WrpCs_IFormatt_76A0AA4A"


@pytest.mark.parametrize("refused, outcomes", [
    ([(AXIS_CLASS, "get_UnderflowBin")], [(AXIS_CLASS, "get_UnderflowBin", False), None, None, None]),
    # The axis asks its interface; the manager and the format ask nobody else.
    ([(AXIS_INTERFACE, "get_AsIFormattedTextContainer")],
     [(AXIS_INTERFACE, "get_AsIFormattedTextContainer", True), (AXIS_INTERFACE, "get_AsIFormattedTextContainer", False),
      None, None]),
    ([(TEXT_CONTAINER, "get_AsIChartComponent")], [(TEXT_CONTAINER, "get_AsIChartComponent", True)] * 2 + [None, None]),
    ([(AXIS_CLASS, "btp_IsAssignable"), ("WrpNs_Charts.WrpCs_AxesMana_4F404C4B", "get_SeriesAxis"),
      ("WrpNs_Charts.WrpCs_IAxisFor_8A342C28", "get_Effect")],
     [(AXIS_CLASS, "btp_IsAssignable", False), None, ("WrpNs_Charts.WrpCs_AxesMana_4F404C4B", "get_SeriesAxis", False),
      ("WrpNs_Charts.WrpCs_IAxisFor_8A342C28", "get_Effect", False)]),
])
def test_host_states_ask_the_types_whose_members_they_list(build, refused, outcomes):
    out = probe.host_states(build, ["Axis", "IAxis", "AxesManager", "IAxisFormat"], refused, "zelkor.zeduva.charts",
                            make="T._type_of()")
    assert out == probe.binding_outcomes(outcomes)


# (property, accepted value, what reads back, refused value, the refusal)
SETTERS = [
    ("has_title", "True", "True", "1", "TypeError: can't build bool from 'int'"),
    ("max_value", "1", "1.0", "True", "TypeError: can't build 'Double' from 'bool'"),
    ("min_value", "-2.5", "-2.5", "'0'", "TypeError: can't build 'Double' from 'str'"),
    ("cross_at", "0.1", "0.10000000149011612", "None", "TypeError: can't build 'Single' from 'NoneType'"),
    ("position", "c.AxisPositionType.LEFT", "<AxisPositionType.LEFT: 1>", "1",
     "TypeError: can't build AxisPositionType value from 'int'"),
    ("display_unit", "c.DisplayUnitType.MILLIONS", "<DisplayUnitType.MILLIONS: 5>", "c.TimeUnitType.DAYS",
     "TypeError: can't build DisplayUnitType value from 'TimeUnitType'"),
    ("label_offset", "65535", "65535", "65536", "OverflowError: value too big to convert to 'UInt16'"),
    ("label_offset", "0", "0", "-1", "OverflowError: can't convert negative int to unsigned"),
    ("tick_label_spacing", "4294967295", "4294967295", "2 ** 32", "OverflowError: value too big to convert to 'UInt32'"),
    ("number_of_bins", "7", "7", "7.0", "TypeError: can't build 'UInt32' from 'float'"),
    ("tick_label_rotation_angle", "-45", "-45.0", "'45'", "TypeError: can't build 'Single' from 'str'"),
    ("number_format", "'0.0%'", "'0.0%'", "0", "TypeError: can't build String from 'int'"),
    ("number_format", "None", "None", "b'0'", "TypeError: can't build String from 'bytes'"),
]


def test_axis_setters_keep_what_they_accept_and_refuse_the_rest_without_a_call(build):
    out = build.run(prelude=PRELUDE, code=f"""
        a = axes().vertical_axis
        for name, good, back, bad, _ in {SETTERS!r}:
            setattr(a, name, eval(good))
            refusal, entries = probe.recorded(lambda: setattr(a, name, eval(bad)), prefix="WrpCs_")
            print(name, repr(getattr(a, name)), refusal, entries)
        print(attempt(lambda: delattr(a, "max_value")), attempt(lambda: setattr(a, "actual_max_value", 1.0)))
    """).stdout.splitlines()
    assert out[:-1] == [f"{name} {back} {refusal} []" for name, _, back, _, refusal in SETTERS]
    assert out[-1] == ("TypeError: can't delete the 'max_value' attribute of 'zelkor.zeduva.charts.Axis' objects "
                       "AttributeError: attribute 'actual_max_value' of 'zelkor.zeduva.charts.Axis' objects is not writable")


def test_a_none_number_format_and_the_automatic_category_type_reach_the_managed_side(build):
    out = build.run(prelude=PRELUDE, code="""
        a = axes().horizontal_axis
        a.number_format = "0"
        a.category_axis_type = c.CategoryAxisType.DATE
        print(probe.recorded(lambda: setattr(a, "number_format", None), prefix="WrpCs_"), repr(a.number_format))
        print(probe.recorded(a.set_category_axis_type_automatically, prefix="WrpCs_"), repr(a.category_axis_type))
        print(attempt(lambda: a.set_category_axis_type_automatically(1)))
    """).stdout.splitlines()
    assert out == ["(None, ['WrpCs_Axis_E08F9108.set_NumberFormat(null)']) None",
                   "(None, ['WrpCs_Axis_E08F9108.call_000_SetCategoryAxisTypeAutomatically()']) <CategoryAxisType.TEXT: 0>",
                   f"TypeError: {noargs('Axis.set_category_axis_type_automatically')} (1 given)"]


def test_grid_lines_show_while_their_line_is_filled(build):
    out = build.run(prelude=PRELUDE, code="""
        v = axes().vertical_axis
        print(v.show_major_grid_lines, v.show_minor_grid_lines)
        for kind in (z.FillType.SOLID, z.FillType.NO_FILL, z.FillType.PATTERN, z.FillType.NOT_DEFINED):
            v.major_grid_lines_format.line.fill_format.fill_type = kind
            print(kind.name, v.show_major_grid_lines, v.show_minor_grid_lines)
    """).stdout.splitlines()
    assert out == ["False False", "SOLID True False", "NO_FILL False False", "PATTERN True False",
                   "NOT_DEFINED False False"]


def test_the_manager_gives_five_axes_each_keeping_its_own_settings(build):
    out = build.run(prelude=PRELUDE, code=f"""
        m = axes()
        found = [getattr(m, n) for n in {MANAGER!r}]
        print([type(a).__name__ for a in found], [repr(a.position) for a in found])
        print(m.vertical_axis == m.vertical_axis, m.vertical_axis is m.vertical_axis, len(set(map(id, found))),
              m.vertical_axis == m.horizontal_axis)
        v = m.vertical_axis
        v.is_automatic_max_value = False
        v.max_value = 120
        v.min_value = -20
        v.major_unit = 20
        v.major_unit_scale = c.TimeUnitType.MONTHS
        v.major_tick_mark = c.TickMarkType.CROSS
        v.tick_label_position = c.TickLabelPositionType.LOW
        v.is_logarithmic = True
        v.log_base = 2
        v.has_title = True
        v.is_visible = False
        v = m.vertical_axis
        print(v.actual_max_value, v.actual_min_value, v.actual_major_unit, repr(v.actual_major_unit_scale),
              v.is_automatic_max_value, v.is_automatic_min_value, repr(v.major_tick_mark), repr(v.minor_tick_mark),
              repr(v.tick_label_position), v.is_logarithmic, v.log_base, v.has_title, v.is_visible)
        h = m.horizontal_axis
        print(h.max_value, h.is_logarithmic, h.log_base, h.has_title, h.is_visible, repr(h.major_tick_mark))
        print([type(getattr(v, n)).__name__ for n in ("major_grid_lines_format", "minor_grid_lines_format", "format",
                                                       "text_format", "title", "chart")],
              v.major_grid_lines_format == v.major_grid_lines_format,
              v.major_grid_lines_format == v.minor_grid_lines_format, v.title == h.title)
        print(attempt(lambda: setattr(m, "vertical_axis", v)), attempt(lambda: delattr(m, "series_axis")))
    """).stdout.splitlines()
    assert out == [
        "['Axis', 'Axis', 'Axis', 'Axis', 'Axis'] ['<AxisPositionType.BOTTOM: 0>', '<AxisPositionType.TOP: 3>', "
        "'<AxisPositionType.LEFT: 1>', '<AxisPositionType.RIGHT: 2>', '<AxisPositionType.BOTTOM: 0>']",
        "True False 5 False",
        "120.0 -20.0 20.0 <TimeUnitType.MONTHS: 2> False True <TickMarkType.CROSS: 0> <TickMarkType.NONE: 2> "
        "<TickLabelPositionType.LOW: 1> True 2.0 True False",
        "0.0 False 10.0 False True <TickMarkType.OUTSIDE: 3>",
        "['ChartLinesFormat', 'ChartLinesFormat', 'AxisFormat', 'ChartTextFormat', 'ChartTitle', 'NoneType'] True False False",
        "AttributeError: attribute 'vertical_axis' of 'zelkor.zeduva.charts.AxesManager' objects is not writable "
        "AttributeError: attribute 'series_axis' of 'zelkor.zeduva.charts.AxesManager' objects is not writable",
    ]


def test_the_axis_format_gives_the_axis_its_fill_line_and_effect(build):
    out = build.run(prelude=PRELUDE, code="""
        from zelkor.zeduva import FillType
        a = axes().horizontal_axis
        f = a.format
        print(type(f).__name__, [type(getattr(f, n)).__name__ for n in ("fill", "line", "effect")])
        f.line.width = 1.5
        f.fill.fill_type = FillType.SOLID
        again = a.format
        print(again == f, again.line.width, repr(again.fill.fill_type), axes().horizontal_axis.format.line.width)
        own = handed("Testing.OwnAxisFormat", c.IAxisFormat)
        print(type(own).__name__, type(own.line).__name__, attempt(lambda: setattr(own, "fill", None)))
    """).stdout.splitlines()
    assert out == [
        "AxisFormat ['FillFormat', 'LineFormat', 'EffectFormat']",
        "True 1.5 <FillType.SOLID: 1> nan",
        "IAxisFormat LineFormat AttributeError: attribute 'fill' of 'zelkor.zeduva.charts.IAxisFormat' objects is not writable",
    ]


def test_results_declared_as_the_interfaces_keep_a_class_of_its_own_as_the_interface(build):
    out = build.run(prelude=PRELUDE, code="""
        own = handed("Testing.OwnAxesManager", c.IAxesManager)
        axis = handed("Testing.OwnAxis", c.IAxis)
        print(type(own).__name__, type(own.series_axis).__name__, type(axis).__name__, type(axis.format).__name__)
        axis.max_value = 3
        print(axis.max_value, axis.actual_max_value, repr(axis.category_axis_type), type(axis.text_format).__name__)
    """).stdout.splitlines()
    assert out == ["IAxesManager Axis IAxis AxisFormat", "3.0 3.0 <CategoryAxisType.TEXT: 0> ChartTextFormat"]


def test_an_axis_result_refused_by_a_failed_axis_binding_raises_its_binding_error(build):
    out = build.run(prelude=PRELUDE, code="""
        m = axes()
        for name in ("vertical_axis", "series_axis"):
            try:
                getattr(m, name)
            except TypeError as error:
                print(probe.chain(error))
        print(type(m).__name__, type(handed("AxisFormat", c.IAxisFormat)).__name__)
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=f"WrpNs_Zelkor.WrpNs_Zeduva.{AXIS_CLASS}.get_Title")).stdout.splitlines()
    assert out == probe.binding_outcomes([(AXIS_CLASS, "get_Title", False)] * 2) + ["AxesManager AxisFormat"]


def test_a_charts_axes_belong_to_it_and_a_clone_of_the_chart_has_axes_of_its_own(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        slide = p.zeduva[0]
        chart = slide.shapes.add_chart(c.ChartType.CLUSTERED_COLUMN, 10, 10, 300, 200)
        print(type(chart.axes).__name__, chart.axes == chart.axes)
        a = chart.axes.vertical_axis
        print(type(a.chart).__name__, a.chart == chart, a.as_i_chart_component.chart == chart, a.slide == slide,
              a.presentation == p)
        a.max_value = 80
        a.major_grid_lines_format
        a.format.line.width = 2
        copy = slide.shapes.add_clone(chart)
        b = copy.axes.vertical_axis
        print(b.max_value, b.format.line.width, b.chart == copy, b.chart == chart, b == a)
        b.max_value, b.format.line.width, b.position = 30, 5, c.AxisPositionType.RIGHT
        print(a.max_value, a.format.line.width, repr(a.position), b.max_value, b.format.line.width,
              type(copy.axes.series_axis.chart).__name__)
    """).stdout.splitlines()
    assert out == ["AxesManager True",
                   "Chart True True True True",
                   "80.0 2.0 True False False",
                   "80.0 2.0 <AxisPositionType.LEFT: 1> 30.0 5.0 Chart"]
