"""Trendlines through Python: a series' trendlines added by kind, read, formatted and removed, the
collection's item slot and iteration, the types' outside against their tables, their host states'
bindings, and the conversions of a trendline's values."""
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
SETTINGS = ["trendline_name", "trendline_type", "format", "backward", "forward", "intercept", "display_equation",
            "order", "period", "display_r_squared_value", "related_legend_entry"]
NAMES = ["Trendline", "ITrendline", "TrendlineCollection", "ITrendlineCollection"]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for name in {NAMES!r}:
            T = getattr(c, name)
            probe.print_surface(T, name, T.__bases__[0].__name__,
                                shown=lambda n: not n.startswith("_") and n != "get_type")
    """).stdout.splitlines()
    made = "TypeError: type has no available constructor"
    text = ["IChartComponent", "IFormattedTextContainer", "IOverridableText", "IPresentationComponent", "ISlideComponent"]
    assert out == [
        f"Trendline object {sorted(text + ['ITrendline'])} True {made}",
        str(["add_text_frame_for_overriding"] + SETTINGS + ["text_frame_for_overriding", "text_format", "chart",
                                                            "as_i_overridable_text", "as_i_formatted_text_container",
                                                            "as_i_chart_component"] + SLIDE),
        f"ITrendline object {text} True {made}",
        str(["add_text_frame_for_overriding"] + SETTINGS + ["as_i_overridable_text", "text_frame_for_overriding",
                                                            "as_i_formatted_text_container", "text_format",
                                                            "as_i_chart_component", "chart"] + SLIDE),
        f"TrendlineCollection object ['ITrendlineCollection', '_IterableWrapper'] True {made}",
        str(["add", "remove", "count", "as_i_enumerable"]),
        f"ITrendlineCollection object ['_IterableWrapper'] True {made}",
        str(["add", "remove", "count", "as_i_enumerable"]),
    ]


@pytest.mark.parametrize("wrapper, entry, outcomes", [
    ("WrpNs_Charts.WrpCs_Trendlin_6CD6FFFF", "get_Chart", [False, None, None, None]),
    ("WrpNs_Charts.WrpCs_ITrendli_4D237AEE", "get_AsIOverridableText", [True, False, None, None]),
    ("WrpNs_Charts.WrpCs_IOverrid_844B16CA", "call_000_AddTextFrameForOverriding", [True, True, None, None]),
    ("WrpCs_IPresent_E2607843", "get_Presentation", [True, True, None, None]),
    ("WrpNs_Charts.WrpCs_ITrendli_531A0FCA", "get_AsIEnumerable", [None, None, True, False]),
])
def test_host_states_ask_their_bindings(build, wrapper, entry, outcomes):
    out, expected = probe.refused_states(build, NAMES, wrapper, entry, outcomes, "zelkor.zeduva.charts")
    assert out == expected


def test_the_collections_ask_the_enumeration_of_trendlines(build):
    out = probe.enumeration_states(build, NAMES, ["4D237AEE"], module="zelkor.zeduva.charts")
    assert out == ["None", "None"] + [probe.enumeration_missing("4D237AEE")] * 2


def test_trendlines_are_added_listed_and_removed(build):
    out = build.run(prelude=PRELUDE, code="""
        series = make(CHART_SERIES, c.IChartSeries)
        lines = series.trend_lines
        print(type(lines).__name__, lines.count, list(lines), attempt(lambda: lines[0]))
        linear = lines.add(c.TrendlineType.LINEAR)
        average = lines.add(trendline_type=c.TrendlineType.MOVING_AVERAGE)
        print(type(linear).__name__, repr(linear.trendline_type), repr(average.trendline_type), series.trend_lines.count)
        print(attempt(lambda: lines.add(1)), entries(lambda: lines.add(1))[1], lines.count)
        print([repr(t.trendline_type) for t in series.trend_lines], lines[1] == average, average in lines,
              attempt(lambda: len(lines)), attempt(lambda: lines[0:1]).split(":")[0])
        print(attempt(lambda: lines[2]), attempt(lambda: lines[-1]), attempt(lambda: lines[2**40]))
        print(type(lines.as_i_enumerable).__name__, lines.as_i_enumerable == lines)
        print(lines.remove(linear), lines.count, repr(lines[0].trendline_type), linear in lines)
        print(lines.remove(value=None), lines.count, attempt(lambda: lines.remove("LINEAR")))
        lines.remove(average)
        print(lines.count, list(lines))
    """).stdout.splitlines()
    out_of_range = "IndexError: list index out of range"
    assert out == [
        f"TrendlineCollection 0 [] {out_of_range}",
        "Trendline <TrendlineType.LINEAR: 1> <TrendlineType.MOVING_AVERAGE: 3> 2",
        "TypeError: can't build TrendlineType value from 'int' [] 2",
        "['<TrendlineType.LINEAR: 1>', '<TrendlineType.MOVING_AVERAGE: 3>'] True True "
        "TypeError: object of type 'zelkor.zeduva.charts.TrendlineCollection' has no len() TypeError",
        f"{out_of_range} {out_of_range} {out_of_range}",
        "TrendlineCollection True",
        "None 1 <TrendlineType.MOVING_AVERAGE: 3> False",
        "None 1 TypeError: can't build ITrendline value from 'str'",
        "0 []",
    ]


def test_a_trendline_takes_its_kinds_of_values(build):
    out = build.run(prelude=PRELUDE, code="""
        t = make(CHART_SERIES, c.IChartSeries).trend_lines.add(c.TrendlineType.POLYNOMIAL)
        t.trendline_type = c.TrendlineType.POWER
        t.trendline_name = "Fit"
        print(repr(t.trendline_type), t.trendline_name, attempt(lambda: setattr(t, "trendline_type", 5)),
              entries(lambda: setattr(t, "trendline_name", None))[1], t.trendline_name,
              attempt(lambda: setattr(t, "trendline_name", 5)))
        for name in ("backward", "forward", "intercept"):
            setattr(t, name, 1)
            print(name, repr(getattr(t, name)), attempt(lambda: setattr(t, name, True)), end=" | ")
        print()
        for name in ("order", "period"):
            setattr(t, name, 255)
            print(name, getattr(t, name), attempt(lambda: setattr(t, name, 256)), attempt(lambda: setattr(t, name, -1)),
                  attempt(lambda: setattr(t, name, 2.0)), entries(lambda: setattr(t, name, 256))[1], getattr(t, name))
        for name in ("display_equation", "display_r_squared_value"):
            setattr(t, name, True)
            print(name, getattr(t, name), attempt(lambda: setattr(t, name, 1)))
        print(type(t.format).__name__, t.format == t.format, type(t.related_legend_entry).__name__,
              type(t.text_format).__name__, t.text_frame_for_overriding)
        series = make(CHART_SERIES, c.IChartSeries)
        t.format = series.format
        print(t.format == series.format, attempt(lambda: setattr(t, "format", 1)),
              attempt(lambda: delattr(t, "order")).split(":")[0], attempt(lambda: setattr(t, "chart", None)).split(":")[0])
        frame = t.add_text_frame_for_overriding("y = x^5")
        print(type(frame).__name__, t.text_frame_for_overriding.text, t.add_text_frame_for_overriding(text="R").text,
              attempt(lambda: t.add_text_frame_for_overriding(5)))
        up = t.as_i_overridable_text
        print(type(up).__name__, up == t, type(t.as_i_formatted_text_container).__name__,
              type(t.as_i_chart_component).__name__)
        print(attempt(lambda: c.ITrendline._reinterpret_obj(t)))
    """).stdout.splitlines()
    byte_big = "OverflowError: value too big to convert to 'Byte'"
    assert out[0] == ("<TrendlineType.POWER: 5> Fit TypeError: can't build TrendlineType value from 'int' "
                      "['set_TrendlineName(null)'] None TypeError: can't build String from 'int'")
    assert out[1] == " | ".join(f"{name} 1.0 TypeError: can't build 'Double' from 'bool'"
                                for name in ("backward", "forward", "intercept")) + " | "
    for line, name in zip(out[2:4], ("order", "period")):
        assert line.startswith(f"{name} 255 {byte_big} OverflowError")
        assert line.endswith(f"TypeError: can't build 'Byte' from 'float' [] 255")
    assert out[4:] == [
        "display_equation True TypeError: can't build bool from 'int'",
        "display_r_squared_value True TypeError: can't build bool from 'int'",
        "Format True LegendEntryProperties ChartTextFormat None",
        "True TypeError: can't build IFormat value from 'int' TypeError AttributeError",
        "TextFrame y = x^5 R TypeError: can't build String from 'int'",
        "Trendline True Trendline Trendline",
        "TypeError: cannot convert from  'zelkor.zeduva.charts.Trendline' to 'zelkor.zeduva.charts.ITrendline'",
    ]
