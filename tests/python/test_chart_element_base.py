"""The chart element base interfaces through Python: their host states and what they ask, and their
shared members working on any element, through the entries of the interface that declares them,
whether the element comes back as its own class or (a managed type that no Python type is
registered for) as the bare interface."""
import pytest

import probe
from interpreter_messages import missing_argument

PRELUDE = """
import ctypes
import probe
from probe import attempt, Out
import zelkor.zeduva as z
c = z.charts
from element_handing import handed
def calls(f):
    return probe.calls(f, form="recorded")
"""

BASES = ["IChartComponent", "IActualLayout", "ILayoutable", "IFormattedTextContainer", "IOverridableText"]
COMPONENT = "WrpNs_Charts.WrpCs_IChartCo_91652B47"
TEXT_CONTAINER = "WrpNs_Charts.WrpCs_IFormatt_76A0AA4A"
SLIDE_COMPONENT = "WrpCs_ISlideCo_432D516C"


def test_the_base_interfaces_are_bare_interface_types(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for name in {BASES!r}:
            T = getattr(c, name)
            print(name, T.__module__, T.__bases__[0].__name__, attempt(T), attempt(lambda: T._reinterpret_obj(3)),
                  [n for n in vars(T) if n.startswith("_") and not n.startswith("__") and "interfaces" not in n])
    """).stdout.splitlines()
    assert out == [
        f"{name} zelkor.zeduva.charts object TypeError: type has no available constructor "
        f"TypeError: cannot convert from  'int' to 'zelkor.zeduva.charts.{name}' "
        "['_type_of', '_cast_to', '_cast_from', '_reinterpret_obj', '_cast_as', '_is_assignable', "
        "'_zelkor_clr_host', '_zelkor_clr_castable_obj']"
        for name in BASES]


@pytest.mark.parametrize("refused, outcomes", [
    # The actual layout asks nobody else; the others ask the slide component behind the chart component.
    ([(SLIDE_COMPONENT, "get_Slide")],
     [(SLIDE_COMPONENT, "get_Slide", True), None] + [(SLIDE_COMPONENT, "get_Slide", True)] * 3),
    ([(COMPONENT, "get_Chart")], [(COMPONENT, "get_Chart", False), None] + [(COMPONENT, "get_Chart", True)] * 3),
    # The overridable text asks the text-format container before the chart component.
    ([(COMPONENT, "get_AsISlideComponent"), (TEXT_CONTAINER, "get_TextFormat")],
     [(COMPONENT, "get_AsISlideComponent", False), None, (COMPONENT, "get_AsISlideComponent", True),
      (TEXT_CONTAINER, "get_TextFormat", False), (TEXT_CONTAINER, "get_TextFormat", True)]),
    ([("WrpNs_Charts.WrpCs_IActualL_06994419", "get_ActualHeight")],
     [None, ("WrpNs_Charts.WrpCs_IActualL_06994419", "get_ActualHeight", False), None, None, None]),
])
def test_host_states_ask_the_interfaces_whose_members_they_list(build, refused, outcomes):
    out = probe.host_states(build, BASES, refused, "zelkor.zeduva.charts", make="T._type_of()")
    assert out == probe.binding_outcomes(outcomes)


def test_layout_members_work_on_a_bare_interface_and_convert_as_singles(build):
    out = build.run(prelude=PRELUDE, code="""
        t = handed("Testing.OwnTitle", c.ILayoutable)
        print(type(t).__name__, calls(lambda: setattr(t, "x", 3)), t.x, calls(lambda: t.y))
        for name, value in [("x", True), ("width", "2"), ("height", None)]:
            print(name, attempt(lambda: setattr(t, name, value)))
        t.width = 0.1
        print(t.width, t.right, t.bottom, t.chart, type(t.as_i_chart_component).__name__)
        print(attempt(lambda: setattr(t, "right", 1.0)), attempt(lambda: delattr(t, "x")))
        p = handed("Testing.OwnPlotArea", c.IActualLayout)
        print(type(p).__name__, calls(lambda: p.actual_width), [n for n in vars(c.IActualLayout) if n.startswith("actual")])
    """).stdout.splitlines()
    assert out == [
        "ILayoutable (None, ['WrpCs_ILayouta_0A172C8B.set_X(Single)']) 3.0 (0.0, ['WrpCs_ILayouta_0A172C8B.get_Y()'])",
        "x TypeError: can't build 'Single' from 'bool'",
        "width TypeError: can't build 'Single' from 'str'",
        "height TypeError: can't build 'Single' from 'NoneType'",
        "0.10000000149011612 3.0999999046325684 0.0 None IChartComponent",
        "AttributeError: attribute 'right' of 'zelkor.zeduva.charts.ILayoutable' objects is not writable "
        "TypeError: can't delete the 'x' attribute of 'zelkor.zeduva.charts.ILayoutable' objects",
        "IActualLayout (0.0, ['WrpCs_IActualL_06994419.get_ActualWidth()']) "
        "['actual_x', 'actual_y', 'actual_width', 'actual_height']",
    ]


def test_overriding_text_takes_one_string_or_none(build):
    out = build.run(prelude=PRELUDE, code="""
        o = handed("Testing.OwnTitle", c.IOverridableText)
        print(type(o).__name__, o.text_frame_for_overriding, type(o.text_format).__name__,
              type(o.as_i_formatted_text_container).__name__)
        for call in (lambda: o.add_text_frame_for_overriding("Sales"), lambda: o.add_text_frame_for_overriding(text="Sales"),
                     lambda: o.add_text_frame_for_overriding(None)):
            print(calls(call))
        print(attempt(lambda: o.add_text_frame_for_overriding()))
        print(attempt(lambda: o.add_text_frame_for_overriding("a", "b")))
        print(attempt(lambda: o.add_text_frame_for_overriding(3)))
    """).stdout.splitlines()
    entry = "WrpCs_IOverrid_844B16CA.call_000_AddTextFrameForOverriding"
    assert out == [
        "IOverridableText None ChartTextFormat IFormattedTextContainer",
        f"(Sales, [\"{entry}('Sales')\"])", f"(Sales, [\"{entry}('Sales')\"])", f"(, ['{entry}(null)'])",
        f"TypeError: {missing_argument('add_text_frame_for_overriding', 'text', 1)}",
        "TypeError: add_text_frame_for_overriding() takes at most 1 argument (2 given)",
        "TypeError: can't build String from 'int'",
    ]


def test_classes_call_the_shared_entries_of_the_declaring_interface_and_upcasts_keep_the_class(build):
    out = build.run(prelude=PRELUDE, code="""
        area = handed("ChartPlotArea", c.IChartPlotArea)
        axis = handed("AxesManager", c.IAxesManager).vertical_axis
        for element, member in [(area, "as_i_chart_component"), (axis, "as_i_chart_component"),
                                (axis, "as_i_slide_component"), (axis, "as_i_formatted_text_container")]:
            result, entries = calls(lambda: getattr(element, member))
            print(type(element).__name__, member, type(result).__name__, result == element, entries)
        own = handed("Testing.OwnAxis", c.IAxis)
        print(type(own).__name__, type(own.as_i_chart_component).__name__, own.chart, own.text_format is not None)
    """).stdout.splitlines()
    assert out == [
        "ChartPlotArea as_i_chart_component ChartPlotArea True ['WrpCs_ILayouta_0A172C8B.get_AsIChartComponent()']",
        "Axis as_i_chart_component Axis True ['WrpCs_IFormatt_76A0AA4A.get_AsIChartComponent()']",
        "Axis as_i_slide_component Axis True ['WrpCs_IChartCo_91652B47.get_AsISlideComponent()']",
        "Axis as_i_formatted_text_container Axis True ['WrpCs_IAxis_C9405FB6.get_AsIFormattedTextContainer()']",
        "IAxis IChartComponent None True",
    ]
