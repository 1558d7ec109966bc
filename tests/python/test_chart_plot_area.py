"""The plot area, walls and chart lines through Python: the six types' outside against their
tables, the host states' bindings, and the roads: the plot area laid out by hand with its layout in
effect and its format, a wall's thickness and picture placing, a line format's parts."""
import pytest

import probe

PRELUDE = """
import element_handing
import ctypes
import probe
from probe import attempt, chain, Out
import zelkor.zeduva as z
c = z.charts
from element_handing import handed
"""

LAYOUT = ["x", "y", "width", "height", "right", "bottom"]
ACTUAL = ["actual_x", "actual_y", "actual_width", "actual_height"]
COMPONENT = ["as_i_slide_component", "slide", "as_i_presentation_component", "presentation"]
PLOT_AREA_SETS = ["IActualLayout", "IChartComponent", "ILayoutable", "IPresentationComponent", "ISlideComponent"]
WALL = ["get_type", "thickness", "format", "picture_type"]
LINES = ["get_type", "line", "effect"]

# (type, both interface sets, own members in table order)
SURFACES = [
    ("ChartPlotArea", ["IChartPlotArea"] + PLOT_AREA_SETS,
     ["get_type", "format"] + LAYOUT + ["chart", "is_location_autocalculated", "layout_target_type"] + ACTUAL
     + ["as_i_layoutable", "as_i_actual_layout", "as_i_chart_component"] + COMPONENT),
    ("IChartPlotArea", PLOT_AREA_SETS,
     ["get_type", "format", "as_i_layoutable", "as_i_actual_layout", "layout_target_type"] + LAYOUT
     + ["as_i_chart_component", "chart"] + COMPONENT + ACTUAL),
    ("ChartWall", ["IChartWall"], WALL),
    ("IChartWall", None, WALL),
    ("ChartLinesFormat", ["IChartLinesFormat"], LINES),
    ("IChartLinesFormat", None, LINES),
]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        element_handing.print_surfaces(%r)
    """ % [s[0] for s in SURFACES]).stdout.splitlines()
    expected = []
    for name, sets, members in SURFACES:
        expected += [f"{name} object {sorted(sets) if sets else None} True TypeError: type has no available constructor",
                     str(members)]
    assert out == expected


AREA = "WrpNs_Charts.WrpCs_ChartPlo_775FA717"
AREA_INTERFACE = "WrpNs_Charts.WrpCs_IChartPl_F6B1D81D"
ACTUAL_LAYOUT = "WrpNs_Charts.WrpCs_IActualL_06994419"
LAYOUTABLE = "WrpNs_Charts.WrpCs_ILayouta_0A172C8B"
WALL_INTERFACE = "WrpNs_Charts.WrpCs_IChartWa_90E1E790"
LINES_WRAPPER = "WrpNs_Charts.WrpCs_ChartLin_9184A392"
ORDER = ["ChartPlotArea", "IChartPlotArea", "ChartWall", "IChartWall", "ChartLinesFormat", "IChartLinesFormat"]


@pytest.mark.parametrize("wrapper, entry, outcomes", [
    (AREA, "get_ActualHeight", [False, None, None, None, None, None]),
    (AREA_INTERFACE, "get_AsIActualLayout", [True, False, None, None, None, None]),
    (LAYOUTABLE, "get_Bottom", [True, True, None, None, None, None]),
    # The class answers the actual layout with entries of its own and does not ask IActualLayout.
    (ACTUAL_LAYOUT, "get_ActualX", [None, True, None, None, None, None]),
    (WALL_INTERFACE, "set_PictureType", [None, None, None, False, None, None]),
    (LINES_WRAPPER, "get_Effect", [None, None, None, None, False, None]),
])
def test_host_states_ask_their_bindings(build, wrapper, entry, outcomes):
    out, expected = probe.refused_states(build, ORDER, wrapper, entry, outcomes, "zelkor.zeduva.charts")
    assert out == expected


def test_the_plot_area_is_placed_by_the_chart_until_laid_out_by_hand(build):
    out = build.run(prelude=PRELUDE, code="""
        area = handed("ChartPlotArea", c.IChartPlotArea)
        print(type(area).__name__, area.is_location_autocalculated, area.layout_target_type.name,
              type(area.as_i_layoutable).__name__, type(area.as_i_actual_layout).__name__,
              type(area.as_i_chart_component).__name__)
        area.x, area.y, area.width, area.height = 0.1, 10.0, 200.0, 120.5
        area.layout_target_type = c.LayoutTargetType.OUTER
        print(area.is_location_autocalculated, area.x, area.right, area.bottom, area.layout_target_type.name,
              [area.actual_x, area.actual_y, area.actual_width, area.actual_height])
        # Its format is its own, made once, with root formats of its own.
        area.format.fill.fill_type = z.FillType.SOLID
        print(type(area.format).__name__, area.format.fill.fill_type.name, type(area.format.line).__name__,
              type(area.format.effect).__name__, type(area.format.effect_3d).__name__)
        # Through the interface's own wrapper: the same object, without the class's own flag.
        view = c.IChartPlotArea._cast_to(area).value
        print(type(view).__name__, hasattr(view, "is_location_autocalculated"), view.right, view.actual_width,
              view.format.fill.fill_type.name)
    """).stdout.splitlines()
    assert out == [
        "ChartPlotArea True INNER ChartPlotArea ChartPlotArea ChartPlotArea",
        "False 0.10000000149011612 200.10000610351562 130.5 OUTER [0.10000000149011612, 10.0, 200.0, 120.5]",
        "Format SOLID LineFormat EffectFormat ThreeDFormat",
        "IChartPlotArea False 200.10000610351562 200.0 SOLID",
    ]


@pytest.mark.parametrize("name, member, value, error", [
    ("ChartPlotArea", "x", "'1'", "TypeError: can't build 'Single' from 'str'"),
    ("ChartPlotArea", "layout_target_type", "1", "TypeError: can't build LayoutTargetType value from 'int'"),
    ("ChartPlotArea", "right", "1.0", "AttributeError"),
    ("ChartPlotArea", "format", "None", "AttributeError"),
    ("ChartWall", "thickness", "2 ** 31", "OverflowError: value too big to convert to 'Int32'"),
    ("ChartWall", "picture_type", "1", "TypeError: can't build PictureType value from 'int'"),
    ("ChartLinesFormat", "line", "None", "AttributeError"),
])
def test_setters_refuse_what_their_converters_refuse(build, name, member, value, error):
    out = build.run(prelude=PRELUDE, code=f"""
        target = handed({name!r}, getattr(c, "I" + {name!r}))
        print(attempt(lambda: setattr(target, {member!r}, {value})))
    """).stdout.splitlines()
    assert out[0] == error or out[0].startswith(error + ":")


def test_walls_and_line_formats_keep_what_is_set(build):
    out = build.run(prelude=PRELUDE, code="""
        wall = handed("ChartWall", c.IChartWall)
        wall.thickness = -5
        wall.picture_type = c.PictureType.STACK_SCALE
        wall.format.fill.fill_type = z.FillType.PATTERN
        print(type(wall).__name__, wall.thickness, wall.picture_type.name, wall.format.fill.fill_type.name,
              attempt(lambda: delattr(wall, "thickness")))
        with z.Presentation() as presentation:
            chart = presentation.zeduva[0].shapes.add_chart(c.ChartType.CLUSTERED_COLUMN, 10, 10, 400, 300)
            axis = chart.axes.vertical_axis
            axis.major_grid_lines_format.line.width = 2.5
            print(type(axis.major_grid_lines_format).__name__, axis.major_grid_lines_format.line.width,
                  type(axis.minor_grid_lines_format.effect).__name__)
    """).stdout.splitlines()
    assert out == [
        "ChartWall -5 STACK_SCALE PATTERN TypeError: can't delete the 'thickness' attribute of 'zelkor.zeduva.charts.ChartWall' objects",
        "ChartLinesFormat 2.5 EffectFormat",
    ]


def test_a_charts_plot_area_and_walls_are_its_own_and_copied_with_it(build):
    out = build.run(prelude=PRELUDE, code="""
        with z.Presentation() as presentation:
            slide = presentation.zeduva[0]
            chart = slide.shapes.add_chart(c.ChartType.CLUSTERED_COLUMN, 10, 10, 400, 300)
            area = chart.plot_area
            print([type(e).__name__ for e in (area, chart.back_wall, chart.side_wall, chart.floor)],
                  area.chart == chart, area.slide == slide, area.presentation == presentation)
            # Their formats, and the formats' parts, lie where the chart lies.
            print(area.format.slide == slide, chart.floor.format.presentation == presentation,
                  area.format.fill.slide == slide)
            area.x, area.width = 20.0, 300.0
            area.format.fill.fill_type = z.FillType.SOLID
            chart.back_wall.thickness = 4
            chart.floor.format.line.width = 2.0
            print(chart.plot_area.right, chart.plot_area.is_location_autocalculated, chart.back_wall.thickness,
                  chart.side_wall.thickness, chart.floor.format.line.width)
            # A clone's elements are copies: changing them leaves the original's as they were.
            clone = slide.shapes.add_clone(chart)
            clone.plot_area.x = 50.0
            clone.plot_area.format.fill.fill_type = z.FillType.NO_FILL
            clone.back_wall.thickness = 9
            clone.floor.format.line.width = 7.0
            print(clone.plot_area.chart == clone, clone.plot_area.width, clone.plot_area.is_location_autocalculated,
                  area.x, area.format.fill.fill_type.name, chart.back_wall.thickness, chart.floor.format.line.width)
    """).stdout.splitlines()
    assert out == [
        "['ChartPlotArea', 'ChartWall', 'ChartWall', 'ChartWall'] True True True",
        "True True True",
        "320.0 False 4 0 2.0",
        "True 300.0 False 20.0 SOLID 4 2.0",
    ]
