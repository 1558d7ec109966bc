"""The title of a chart or axis, `ChartTitle` and `IChartTitle`: their members in table order, the
host state each asks, and the road of a title laid out, formatted and given overriding text."""
import pytest
from probe import BUILT_INS

PRELUDE = """
import zelkor.zeduva as z
import probe
from probe import attempt
from element_handing import handed, host_state
c = z.charts
"""

SLIDE = ["slide", "as_i_presentation_component", "presentation"]
LAYOUT = ["x", "y", "width", "height", "right", "bottom"]
MEMBERS = {
    "ChartTitle": ["add_text_frame_for_overriding"] + BUILT_INS + LAYOUT + [
        "overlay", "format", "text_frame_for_overriding", "text_format", "chart", "as_i_layoutable",
        "as_i_overridable_text", "as_i_slide_component"] + SLIDE + ["as_i_formatted_text_container"],
    "IChartTitle": ["add_text_frame_for_overriding"] + BUILT_INS + [
        "overlay", "format", "as_i_layoutable", "as_i_overridable_text"] + LAYOUT + [
        "chart", "as_i_slide_component"] + SLIDE + ["text_frame_for_overriding", "as_i_formatted_text_container",
                                                    "text_format"],
}
INTERFACES = ["ILayoutable", "IChartComponent", "ISlideComponent", "IPresentationComponent", "IOverridableText",
              "IFormattedTextContainer"]


def test_title_types_list_their_members_in_table_order_and_share_the_upcasts(build):
    out = build.run(prelude=PRELUDE, code="""
        import ctypes
        lib = ctypes.PyDLL(z.__file__)
        for name in ("ChartTitle", "IChartTitle"):
            T = getattr(c, name)
            print([n for n in vars(T) if not n.startswith("__") and n not in ("_additional_interfaces",
                   "_implicit_interfaces", "_zelkor_clr_host", "_zelkor_clr_castable_obj")])
            print(sorted(i.__name__ for i in T._additional_interfaces), T._implicit_interfaces == T._additional_interfaces,
                  attempt(T))
        for stem in ("get_as_i_layoutable", "get_as_i_overridable_text"):
            symbol = f"wrpPy_phfn_66A52660_IChartTitle_000_{stem}"
            print(hasattr(lib, f"_Z{len(symbol)}{symbol}P7_objectPv"))
    """).stdout.splitlines()
    assert out == [
        str(MEMBERS["ChartTitle"]), f"{sorted(INTERFACES + ['IChartTitle'])} True TypeError: type has no available constructor",
        str(MEMBERS["IChartTitle"]), f"{sorted(INTERFACES)} True TypeError: type has no available constructor",
        "True", "True"]


WRAPPERS = {"ChartTit": "WrpCs_ChartTit_7F968DDF", "IChartTi": "WrpCs_IChartTi_C67E4A6B",
            "ILayouta": "WrpCs_ILayouta_0A172C8B", "IFormatt": "WrpCs_IFormatt_76A0AA4A",
            "IOverrid": "WrpCs_IOverrid_844B16CA", "IChartCo": "WrpCs_IChartCo_91652B47"}
ENTRIES = {"ChartTit": "get_X", "IChartTi": "get_Overlay", "ILayouta": "get_X", "IFormatt": "get_TextFormat",
           "IOverrid": "get_TextFrameForOverriding", "IChartCo": "get_Chart"}


# (refused managed classes, what ChartTitle's host state gives, what IChartTitle's gives): the class
# asks IChartTitle, IChartComponent, ISlideComponent, IPresentationComponent, IOverridableText; the
# interface IOverridableText, ILayoutable, IChartComponent, ..., IFormattedTextContainer.
@pytest.mark.parametrize("refused, title, interface", [
    (["ChartTit"], "own ChartTit", "valid"),
    (["ILayouta", "IFormatt"], "valid", "referenced ILayouta"),
    (["ILayouta", "IOverrid"], "referenced IOverrid", "referenced IOverrid"),
    (["IOverrid", "IChartCo"], "referenced IChartCo", "referenced IOverrid"),
    (["IChartTi", "IChartCo"], "referenced IChartTi", "own IChartTi"),
])
def test_each_title_type_asks_its_own_references_in_order(build, refused, title, interface):
    env = build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=",".join(
        f"WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Charts.{WRAPPERS[r]}.{ENTRIES[r]}" for r in refused))
    out = build.run(prelude=PRELUDE, env=env, code="""
        print(host_state(c.ChartTitle))
        print(host_state(c.IChartTitle))
    """).stdout.splitlines()
    assert out == [" ".join(s.split(" ")[:1] + [WRAPPERS[w] for w in s.split(" ")[1:]]) for s in (title, interface)]


def test_a_title_is_laid_out_formatted_and_given_overriding_text(build):
    out = build.run(prelude=PRELUDE, code="""
        t = handed("ChartTitle", c.IChartTitle)
        t.x, t.y, t.width, t.height = 10, 20.5, 100, 30
        print(type(t).__name__, t.x, t.y, t.right, t.bottom, t.overlay)
        t.overlay = True
        for value in (1, None):
            print(attempt(lambda: setattr(t, "overlay", value)))
        print(t.overlay, attempt(lambda: setattr(t, "width", "wide")), attempt(lambda: setattr(t, "right", 1)),
              attempt(lambda: delattr(t, "x")), t.width)
        print(type(t.format).__name__, type(t.text_format).__name__, t.text_frame_for_overriding, t.chart)
        frame = t.add_text_frame_for_overriding("Sales\\nby region")
        print(type(frame).__name__, repr(frame.text), frame.paragraphs.count, repr(t.text_frame_for_overriding.text))
        print(repr(t.add_text_frame_for_overriding(text="Costs").text), repr(t.text_frame_for_overriding.text),
              repr(t.add_text_frame_for_overriding(None).text),
              attempt(lambda: t.add_text_frame_for_overriding(3)), repr(t.text_frame_for_overriding.text))
        print([type(u).__name__ for u in (t.as_i_layoutable, t.as_i_overridable_text, t.as_i_formatted_text_container,
                                          t.as_i_slide_component)], t.as_i_layoutable.right, hasattr(t, "as_i_chart_component"))
    """).stdout.splitlines()
    assert out == [
        "ChartTitle 10.0 20.5 110.0 50.5 False",
        "TypeError: can't build bool from 'int'", "TypeError: can't build bool from 'NoneType'",
        "True TypeError: can't build 'Single' from 'str' AttributeError: attribute 'right' of "
        "'zelkor.zeduva.charts.ChartTitle' objects is not writable TypeError: can't delete the 'x' attribute of "
        "'zelkor.zeduva.charts.ChartTitle' objects 100.0",
        "Format ChartTextFormat None None",
        "TextFrame 'Sales\\rby region' 2 'Sales\\rby region'",
        "'Costs' 'Costs' '' TypeError: can't build String from 'int' ''",
        "['ChartTitle', 'ChartTitle', 'ChartTitle', 'ChartTitle'] 110.0 False",
    ]


def test_an_interface_wrapper_reaches_the_shared_entries_and_the_class_its_own(build):
    out = build.run(prelude=PRELUDE, code="""
        t = handed("ChartTitle", c.IChartTitle)
        i = c.IChartTitle._cast_to(t).value
        for w in (i, t):
            print(type(w).__name__, probe.recorded(lambda: (setattr(w, "width", 7), w.x, w.overlay, w.text_frame_for_overriding),
                                                   prefix="WrpCs_"))
        print(t.width, i.right, attempt(lambda: c.IChartTitle._reinterpret_obj(t)), type(c.ChartTitle._cast_as(i).value).__name__)
    """).stdout.splitlines()
    assert out == [
        "IChartTitle ((None, 0.0, False, None), ['WrpCs_ILayouta_0A172C8B.set_Width(Single)', 'WrpCs_ILayouta_0A172C8B.get_X()', "
        "'WrpCs_IChartTi_C67E4A6B.get_Overlay()', 'WrpCs_IOverrid_844B16CA.get_TextFrameForOverriding()'])",
        "ChartTitle ((None, 0.0, False, None), ['WrpCs_ChartTit_7F968DDF.set_Width(Single)', 'WrpCs_ChartTit_7F968DDF.get_X()', "
        "'WrpCs_ChartTit_7F968DDF.get_Overlay()', 'WrpCs_ChartTit_7F968DDF.get_TextFrameForOverriding()'])",
        "7.0 7.0 TypeError: cannot convert from  'zelkor.zeduva.charts.ChartTitle' to 'zelkor.zeduva.charts.IChartTitle' ChartTitle",
    ]


def test_a_charts_title_legend_and_data_table_are_its_own_also_in_a_copy(build):
    out = build.run(prelude=PRELUDE, code="""
        with z.Presentation() as presentation:
            slide = presentation.zeduva[0]
            slide.shapes.clear()
            chart = slide.shapes.add_chart(c.ChartType.PIE, 10, 10, 300, 200)
            title, legend, table = chart.chart_title, chart.legend, chart.chart_data_table
            title.add_text_frame_for_overriding("Share")
            title.width = 120
            title.format.line.width = 2
            legend.position = c.LegendPositionType.LEFT
            table.has_border_vertical = True
            print([type(e).__name__ for e in (title, legend, table)], chart.chart_title.text_frame_for_overriding.text,
                  chart.chart_title.right, chart.legend.position.name, chart.chart_data_table.has_border_vertical,
                  title.text_frame_for_overriding == chart.chart_title.text_frame_for_overriding)
            print([e.chart == chart and e.slide == slide and e.presentation == presentation
                   for e in (title, legend, table, chart.axes.vertical_axis.title)])
            copy = presentation.zeduva.add_clone(slide).shapes[0]
            copy.chart_title.add_text_frame_for_overriding("Copy")
            copy.chart_title.format.line.width = 5
            copy.legend.position = c.LegendPositionType.TOP
            copy.chart_data_table.has_border_vertical = False
            print(title.text_frame_for_overriding.text, title.format.line.width, legend.position.name,
                  table.has_border_vertical, copy.chart_title.text_frame_for_overriding.text, copy.chart_title.width,
                  copy.chart_title.chart == copy, copy.legend.chart == copy, copy.chart_data_table.chart == copy)
    """).stdout.splitlines()
    assert out == ["['ChartTitle', 'Legend', 'DataTable'] Share 120.0 LEFT True True", "[True, True, True, True]",
                   "Share 2.0 LEFT True Copy 120.0 True True True"]
