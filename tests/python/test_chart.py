"""Charts: the class and its interface as Python sees them, a chart added or inserted through the
shape collection and found again through the slide's shapes, its type, style, blanks display and
flags read and set on both surfaces, a new type taken by every series as a new chart of that type
has it, the refusals before the managed side is called, its elements
and upcasts, a copy and a saved deck, its scheme colours through the theme in effect, and the host
states."""
import pytest

import probe
from interpreter_messages import noargs, nokeywords
from probe import BUILT_INS


PRELUDE = """
import io, probe
from probe import attempt
import zelkor.zeduva as z
C = z.charts
CT = C.ChartType
from probe import calls
def chart(*args):
    p = z.Presentation()
    return p.zeduva[0].shapes.add_chart(*(args or (CT.CLUSTERED_COLUMN, 10, 20, 300, 200)))
"""

NONE = "TypeError: type has no available constructor"
SHAPE_METHODS = ["get_thumbnail", "write_as_svg", "add_placeholder", "remove_placeholder", "get_base_placeholder"]
# The rows both surfaces have of their own, in the order of the interface's table.
FLAGS = ["plot_visible_cells_only", "display_blanks_as", "chart_data", "has_title", "chart_title", "has_data_table",
         "has_legend", "legend", "chart_data_table", "style", "type", "plot_area", "rotation_3d", "back_wall",
         "side_wall", "floor"]
TAIL = ["axes", "show_data_labels_over_maximum", "has_rounded_corners"]
SHAPE_ROWS = ["is_text_holder", "placeholder", "custom_data", "raw_frame", "frame", "line_format", "three_d_format",
              "effect_format", "fill_format", "hidden", "z_order_position", "connection_site_count", "rotation", "x",
              "y", "width", "height", "alternative_text", "alternative_text_title", "name", "unique_id",
              "office_interop_shape_id", "is_grouped", "black_white_mode", "parent_group",
              "as_i_hyperlink_container", "slide", "as_i_presentation_component", "presentation", "hyperlink_click",
              "hyperlink_mouse_over", "hyperlink_manager"]
CHART_IFCS = ["IChart", "IChartComponent", "IFormattedTextContainer", "IGraphicalObject", "IHyperlinkContainer",
              "IOverrideThemeable", "IPresentationComponent", "IShape", "ISlideComponent", "IThemeable"]
CLASS, IFC = "WrpNs_Charts.WrpCs_Chart_BF031123", "WrpNs_Charts.WrpCs_IChart_BEFD2E74"


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for T in (C.Chart, C.IChart):
            print(T.__name__, T.__base__.__name__, sorted(i.__name__ for i in T._additional_interfaces),
                  T._additional_interfaces == T._implicit_interfaces,
                  T._additional_interfaces is not T._implicit_interfaces, attempt(T))
            print([n for n in vars(T) if not n.startswith("__") and not n.startswith("_zelkor")
                   and not n.endswith("_interfaces")])
            try:
                type("Own", (T,), {})
            except TypeError as e:
                print(e)
        c = chart()
        print(type(c).__name__, [isinstance(c, T) for T in (z.GraphicalObject, z.Shape, C.IChart, z.IShape)])
    """).stdout.splitlines()
    chart_props = (FLAGS + ["text_format", "theme_manager", "user_shapes"] + TAIL
                   + ["as_i_formatted_text_container", "as_i_themeable", "as_i_hyperlink_container",
                      "as_i_presentation_component", "as_i_shape", "as_i_graphical_object", "as_i_override_themeable",
                      "as_i_chart_component", "chart"])
    ifc_props = (FLAGS + ["user_shapes"] + TAIL
                 + ["as_i_graphical_object", "as_i_formatted_text_container", "as_i_override_themeable",
                    "shape_lock", "graphical_object_lock", "as_i_shape"] + SHAPE_ROWS
                 + ["text_format", "as_i_chart_component", "chart", "theme_manager", "as_i_themeable"])
    ifc_sets = [i for i in CHART_IFCS if i != "IChart"]
    assert out == [
        f"Chart GraphicalObject {CHART_IFCS} True True {NONE}",
        str(["validate_chart_layout", "create_theme_effective"] + BUILT_INS + chart_props),
        "type 'zelkor.zeduva.charts.Chart' is not an acceptable base type",
        f"IChart object {ifc_sets} True True {NONE}",
        str(SHAPE_METHODS[:2] + ["validate_chart_layout"] + SHAPE_METHODS[2:] + ["create_theme_effective"] + BUILT_INS
            + ifc_props),
        "type 'zelkor.zeduva.charts.IChart' is not an acceptable base type",
        "Chart [True, True, False, False]",
    ]


def test_a_chart_added_or_inserted_is_a_chart_found_again_through_the_shapes(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        shapes = p.zeduva[0].shapes
        shapes.clear()
        for call in (lambda: shapes.add_chart(CT.PIE, 1, 2, 3, 4),
                     lambda: shapes.add_chart(CT.LINE, 5, 6, 7, 8, init_with_sample=False),
                     lambda: shapes.insert_chart(CT.BUBBLE, 1.5, 2.5, 30, 40, 0),
                     lambda: shapes.insert_chart(type=CT.AREA, x=0, y=0, width=9, height=9, index=1,
                                                 init_with_sample=True)):
            c = call()
            print(type(c).__name__, c.type.name, c.x, c.y, c.width, c.height, c.slide == p.zeduva[0],
                  c.presentation == p)
        found = list(shapes)
        print([type(s).__name__ for s in found], [s.type.name for s in found], [str(s) for s in found])
        print(shapes[1] == shapes[1], shapes[1] is shapes[1], shapes.index_of(found[2]))
    """).stdout.splitlines()
    assert out == [
        "Chart PIE 1.0 2.0 3.0 4.0 True True",
        "Chart LINE 5.0 6.0 7.0 8.0 True True",
        "Chart BUBBLE 1.5 2.5 30.0 40.0 True True",
        "Chart AREA 0.0 0.0 9.0 9.0 True True",
        "['Chart', 'Chart', 'Chart', 'Chart'] ['BUBBLE', 'AREA', 'PIE', 'LINE'] "
        "['chart BUBBLE, sample data', 'chart AREA, sample data', 'chart PIE, sample data', 'chart LINE']",
        "True False 2",
    ]


# property, values set in turn (each read back), and the entry name
SETTINGS = [
    ("type", "CT.CLUSTERED_COLUMN, CT.MAP, CT.PIE_OF_PIE", "Type"),
    ("style", "C.StyleType.STYLE1, C.StyleType.STYLE48, C.StyleType.STYLE10", "Style"),
    ("display_blanks_as", "C.DisplayBlanksAsType.ZERO, C.DisplayBlanksAsType.GAP", "DisplayBlanksAs"),
    ("plot_visible_cells_only", "False, True", "PlotVisibleCellsOnly"),
    ("has_title", "True, False", "HasTitle"),
    ("has_data_table", "True, False", "HasDataTable"),
    ("has_legend", "False, True", "HasLegend"),
    ("show_data_labels_over_maximum", "True, False", "ShowDataLabelsOverMaximum"),
    ("has_rounded_corners", "True, False", "HasRoundedCorners"),
]


@pytest.mark.parametrize("name, values, entry", SETTINGS)
def test_type_style_and_flags_are_read_and_set_on_both_surfaces(build, name, values, entry):
    # What one surface sets the other reads; each calls the entry of its own managed class.
    out = build.run(prelude=PRELUDE, code=f"""
        c = chart()
        i = C.IChart._cast_to(c).value
        print(type(i).__name__, getattr(c, "{name}") == getattr(i, "{name}"))
        for n, value in enumerate(({values},)):
            view, other = (c, i) if n % 2 == 0 else (i, c)
            print(*calls(lambda: setattr(view, "{name}", value)), getattr(other, "{name}") == value)
    """).stdout.splitlines()
    assert out[0] == "IChart True" and len(out) == 1 + len(values.split(","))
    for n, line in enumerate(out[1:]):
        wrapper = ("Chart_BF031123", "IChart_BEFD2E74")[n % 2]
        assert line.startswith(f"None ['{wrapper}.set_{entry}(") and line.endswith("] True"), line


def test_a_new_type_is_every_series_type_as_in_a_new_chart_of_that_type(build):
    out = build.run(prelude=PRELUDE, code="""
        def kinds(c):
            data = c.chart_data
            groups = [(g.series[0].type.name, len(g.series), g.gap_width, g.plot_on_second_axis) for g in data.series_groups]
            return sorted(set(s.type.name for s in data.series)), groups
        def reloaded(p):
            saved = io.BytesIO()
            p.save(saved, z.export.SaveFormat.PPTX)
            return z.Presentation(io.BytesIO(saved.getvalue()))
        p = z.Presentation()
        shapes = p.zeduva[0].shapes
        shapes.clear()
        # a column chart with a line series beside its three, one on the second axis, and a wider gap
        c = shapes.add_chart(CT.CLUSTERED_COLUMN, 0, 0, 300, 200)
        c.chart_data.series.add(CT.LINE).plot_on_second_axis = True
        c.chart_data.series_groups[0].gap_width = 300
        print(kinds(c))
        for new in (CT.CLUSTERED_BAR_3D, CT.PIE, CT.CLUSTERED_COLUMN):
            c.type = new
            fresh = shapes.add_chart(new, 0, 0, 300, 200)
            fresh.chart_data.series.add(new).plot_on_second_axis = True
            print(c.type.name, kinds(c) == kinds(fresh), kinds(c))
        # a chart whose data was never read makes it of its new type
        untouched = shapes.add_chart(CT.AREA, 0, 0, 300, 200)
        untouched.type = CT.LINE_WITH_MARKERS
        print(kinds(untouched))
        c.type = CT.RADAR
        back = reloaded(p).zeduva[0].shapes
        print(back[0].type.name, kinds(back[0]) == kinds(c), kinds(back[-1]) == kinds(untouched))
    """).stdout.splitlines()
    assert out == [
        "(['CLUSTERED_COLUMN', 'LINE'], [('CLUSTERED_COLUMN', 3, 300, False), ('LINE', 1, 150, True)])",
        "CLUSTERED_BAR_3D True (['CLUSTERED_BAR_3D'], [('CLUSTERED_BAR_3D', 3, 150, False), "
        "('CLUSTERED_BAR_3D', 1, 150, True)])",
        "PIE True (['PIE'], [('PIE', 3, 150, False), ('PIE', 1, 150, True)])",
        # back to the first type: the column group that kept its settings takes its series again
        "CLUSTERED_COLUMN False (['CLUSTERED_COLUMN'], [('CLUSTERED_COLUMN', 3, 300, False), "
        "('CLUSTERED_COLUMN', 1, 150, True)])",
        "(['LINE_WITH_MARKERS'], [('LINE_WITH_MARKERS', 3, 150, False)])",
        "RADAR True True",
    ]


def test_refusals_before_the_managed_side_is_called(build):
    out = build.run(prelude=PRELUDE, code="""
        c = chart()
        i = C.IChart._cast_to(c).value
        for call in (lambda: setattr(c, "has_legend", 1), lambda: setattr(i, "has_title", None),
                     lambda: setattr(c, "type", 0), lambda: setattr(c, "style", 0),
                     lambda: setattr(i, "style", CT.PIE), lambda: setattr(c, "display_blanks_as", 2),
                     lambda: delattr(c, "legend"), lambda: delattr(c, "has_title"), lambda: delattr(i, "type"),
                     lambda: setattr(c, "axes", None), lambda: c.validate_chart_layout(1),
                     lambda: i.validate_chart_layout(x=1), lambda: C.IChart._reinterpret_obj(1),
                     lambda: C.IChart._reinterpret_obj(c)):
            print(*calls(call))
        print(c.has_legend, c.type.name, c.style.name)
    """).stdout.splitlines()
    assert out == [
        "TypeError: can't build bool from 'int' []",
        "TypeError: can't build bool from 'NoneType' []",
        "TypeError: can't build ChartType value from 'int' []",
        "TypeError: can't build StyleType value from 'int' []",
        "TypeError: can't build StyleType value from 'ChartType' []",
        "TypeError: can't build DisplayBlanksAsType value from 'int' []",
        "AttributeError: attribute 'legend' of 'zelkor.zeduva.charts.Chart' objects is not writable []",
        "TypeError: can't delete the 'has_title' attribute of 'zelkor.zeduva.charts.Chart' objects []",
        "TypeError: can't delete the 'type' attribute of 'zelkor.zeduva.charts.IChart' objects []",
        "AttributeError: attribute 'axes' of 'zelkor.zeduva.charts.Chart' objects is not writable []",
        f"TypeError: {noargs('Chart.validate_chart_layout')} (1 given) []",
        f"TypeError: {nokeywords('IChart.validate_chart_layout')} []",
        "TypeError: cannot convert from  'int' to 'zelkor.zeduva.charts.IChart' []",
        "TypeError: cannot convert from  'zelkor.zeduva.charts.Chart' to 'zelkor.zeduva.charts.IChart' []",
        "True CLUSTERED_COLUMN STYLE1",
    ]


def test_a_chart_is_accepted_as_a_chart_argument(build):
    # None, a chart, its interface view and a wrapper the managed side finds assignable pass;
    # other shapes and other values are refused.
    out = build.run(prelude=PRELUDE, code="""
        convert = probe.converter(z, "_Z36wrpPy_conv_py_to_clr_DEC2BF9D_IChartP7_objectP10VariantArg")
        c = chart()
        box = c.slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 1, 2, 3, 4)
        for value in (None, c, C.IChart._cast_to(c).value, c.as_i_shape, box, c.legend, 1):
            print(attempt(lambda: (lambda arg: (arg.kind, arg.value != 0))(convert(value))))
    """).stdout.splitlines()
    assert out == [
        "(0, False)", "(0, True)", "(0, True)", "(0, True)",
        "TypeError: can't build IChart value from 'zelkor.zeduva.AutoShape'",
        "TypeError: can't build IChart value from 'zelkor.zeduva.charts.Legend'",
        "TypeError: can't build IChart value from 'int'",
    ]


def test_elements_upcasts_and_methods(build):
    # Each element is made on first read and kept; every read is a new wrapper of it. The upcasts
    # and the component's chart are the chart again, as a Chart wrapper.
    out = build.run(prelude=PRELUDE, code="""
        c = chart()
        i = C.IChart._cast_to(c).value
        for name in ("chart_title", "legend", "chart_data_table", "plot_area", "rotation_3d", "back_wall",
                     "side_wall", "floor", "axes", "text_format", "user_shapes"):
            first, again, other = getattr(c, name), getattr(c, name), getattr(i, name)
            print(name, type(first).__name__, first == again == other, first is again)
        print(c.back_wall == c.side_wall, c.side_wall == c.floor)
        for name in ("as_i_graphical_object", "as_i_themeable", "as_i_override_themeable",
                     "as_i_formatted_text_container", "as_i_chart_component", "chart", "as_i_shape",
                     "as_i_presentation_component", "as_i_hyperlink_container"):
            view, other = getattr(c, name), getattr(i, name)
            print(name, type(view).__name__, type(other).__name__, view == c == other, view is c)
        print(*calls(c.validate_chart_layout), *calls(i.validate_chart_layout))
        print(*calls(c.create_theme_effective), *calls(i.create_theme_effective))
    """).stdout.splitlines()
    elements = ["chart_title ChartTitle", "legend Legend", "chart_data_table DataTable", "plot_area ChartPlotArea",
                "rotation_3d Rotation3D", "back_wall ChartWall", "side_wall ChartWall", "floor ChartWall",
                "axes AxesManager", "text_format ChartTextFormat", "user_shapes GroupShape"]
    upcasts = ["as_i_graphical_object", "as_i_themeable", "as_i_override_themeable", "as_i_formatted_text_container",
               "as_i_chart_component", "chart", "as_i_shape", "as_i_presentation_component", "as_i_hyperlink_container"]
    assert out == ([f"{e} True False" for e in elements] + ["False False"]
                   + [f"{u} Chart Chart True False" for u in upcasts]
                   + ["None ['Chart_BF031123.call_000_ValidateChartLayout()'] "
                      "None ['IChart_BEFD2E74.call_000_ValidateChartLayout()']",
                      "Zelkor.Zeduva.Theme.ThemeEffectiveData ['Chart_BF031123.call_000_CreateThemeEffective()'] "
                      "Zelkor.Zeduva.Theme.ThemeEffectiveData ['IThemeab_F7A62E8F.call_000_CreateThemeEffective()']"])


def test_a_copy_and_a_saved_deck_keep_the_chart(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        shapes = p.zeduva[0].shapes
        shapes.clear()
        c = shapes.add_chart(CT.DOUGHNUT, 10, 20, 300, 200, False)
        c.name, c.style, c.has_title, c.has_legend = "sales", C.StyleType.STYLE3, True, False
        c.display_blanks_as = C.DisplayBlanksAsType.SPAN
        legend = c.legend
        copy = shapes.add_clone(c, 50, 60)
        print(type(copy).__name__, str(copy), copy.style.name, copy.has_title, copy.has_legend,
              copy.legend == legend, copy.user_shapes == c.user_shapes, copy.x)
        saved = io.BytesIO()
        p.save(saved, z.export.SaveFormat.PPTX)
        for d in z.Presentation(io.BytesIO(saved.getvalue())).zeduva[0].shapes:
            print(type(d).__name__, str(d), d.name, d.type.name, d.style.name, d.display_blanks_as.name, d.has_title,
                  d.has_legend, d.x, d.y, d.width, d.height, type(d.legend).__name__)
    """).stdout.splitlines()
    assert out == [
        "Chart chart DOUGHNUT STYLE3 True False False False 50.0",
        "Chart chart DOUGHNUT sales DOUGHNUT STYLE3 SPAN True False 10.0 20.0 300.0 200.0 Legend",
        "Chart chart DOUGHNUT sales DOUGHNUT STYLE3 SPAN True False 50.0 60.0 300.0 200.0 Legend",
    ]


def test_a_chart_s_scheme_colours_are_those_of_its_slide_s_theme_unless_it_overrides_them(build):
    # A series' fill and the chart's own fill, through the slide's layout's override theme, then
    # through the chart's own; the same after save and load.
    out = build.run(prelude=PRELUDE, code="""
        from zelkor.pictura import Color
        c = chart()
        p = c.presentation
        fills = (c.chart_data.series[0].format.fill, c.fill_format)
        for fill in fills:
            fill.fill_type = z.FillType.SOLID
            fill.solid_fill_color.scheme_color = z.SchemeColor.ACCENT2
        def shown(fills):
            return ["%08X" % (f.get_effective().solid_fill_color.argb & 0xFFFFFFFF) for f in fills]
        print(shown(fills))
        for manager, argb in ((c.slide.layout_slide.theme_manager, 0xFF445566), (c.theme_manager, 0xFF778899)):
            manager.override_theme.init_color_scheme()
            manager.override_theme.color_scheme.accent2.color = Color(argb)
            print(shown(fills), c.create_theme_effective().get_color_scheme(Color(0)).accent2 == Color(argb))
        saved = io.BytesIO()
        p.save(saved, z.export.SaveFormat.PPTX)
        back = z.Presentation(io.BytesIO(saved.getvalue())).zeduva[0].shapes[-1]
        print(shown((back.chart_data.series[0].format.fill, back.fill_format)))
    """).stdout.splitlines()
    assert out == ["['FFD9822B', 'FFD9822B']", "['FF445566', 'FF445566'] True", "['FF778899', 'FF778899'] True",
                   "['FF778899', 'FF778899']"]


ORDER = ["Chart", "IChart"]
# refused entries (wrapper, entry): per type in ORDER, None when it can be made, else the failing
# binding (wrapper, entry) and whether it is a referenced one
BINDING_CASES = [
    # The class asks its own proxy first, and binds its entries in the tables' order.
    ([(CLASS, "get_AsIThemeable"), (CLASS, "call_000_ValidateChartLayout"), ("WrpCs_Graphica_84AC8CF7", "get_ShapeLock")],
     [(CLASS, "call_000_ValidateChartLayout", False), None]),
    # Its base class comes before the interfaces; the interface does not consult the class.
    ([("WrpCs_Graphica_84AC8CF7", "get_ShapeLock"), (IFC, "get_AsIOverrideThemeable")],
     [("WrpCs_Graphica_84AC8CF7", "get_ShapeLock", True), (IFC, "get_AsIOverrideThemeable", False)]),
    ([(IFC, "get_AsIGraphicalObject")], [(IFC, "get_AsIGraphicalObject", True), (IFC, "get_AsIGraphicalObject", False)]),
    # The override-themeable interface is asked by the interface, not by the class.
    ([("WrpNs_Theme.WrpCs_IOverrid_43B626EB", "get_AsIThemeable")],
     [None, ("WrpNs_Theme.WrpCs_IOverrid_43B626EB", "get_AsIThemeable", True)]),
    ([("WrpCs_IGraphic_DD2836A9", "btp_TypeOf")],
     [("WrpCs_IGraphic_DD2836A9", "btp_TypeOf", True), ("WrpCs_IGraphic_DD2836A9", "btp_TypeOf", True)]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    assert probe.host_states(build, ORDER, refused, module="zelkor.zeduva.charts") == probe.binding_outcomes(outcomes)
