"""Walks the road of a chart's axes and 3-D view: the five axes reached through the chart's axes
manager; the value axis given a fixed scale, a display unit, tick marks, a number format, a title and
a line of its own; the category axis its label spacing and angle; the 3-D view turned, given
perspective and depth; then a clone of the chart whose axes are its own."""
import zelkor.zeduva as z

c = z.charts

with z.Presentation() as presentation:
    shapes = presentation.zeduva[0].shapes
    chart = shapes.add_chart(c.ChartType.CLUSTERED_COLUMN_3D, 40, 40, 480, 320)
    axes = chart.axes
    names = ["horizontal_axis", "secondary_horizontal_axis", "vertical_axis", "secondary_vertical_axis", "series_axis"]
    print("axes", type(axes).__name__, [getattr(axes, n).position.name for n in names])

    value = axes.vertical_axis
    value.is_automatic_max_value, value.max_value = False, 120
    value.is_automatic_min_value, value.min_value = False, 0
    value.is_automatic_major_unit, value.major_unit = False, 20
    print("scale", value.actual_min_value, value.actual_max_value, value.actual_major_unit,
          "automatic maximum:", value.is_automatic_max_value)
    value.display_unit = c.DisplayUnitType.THOUSANDS
    value.major_tick_mark, value.minor_tick_mark = c.TickMarkType.CROSS, c.TickMarkType.INSIDE
    value.number_format, value.is_number_format_linked_to_source = "#,##0.0", False
    value.has_title = True
    value.format.line.width = 1.5
    value = chart.axes.vertical_axis
    print("ticks", value.display_unit.name, value.major_tick_mark.name, value.minor_tick_mark.name,
          value.tick_label_position.name, repr(value.number_format), value.has_title, value.format.line.width)
    print("grid lines", type(value.major_grid_lines_format).__name__, "title", type(value.title).__name__,
          "of the chart:", value.chart == chart, type(value.chart).__name__)

    category = axes.horizontal_axis
    category.is_automatic_tick_label_spacing, category.tick_label_spacing = False, 2
    category.tick_label_rotation_angle = -45
    category.set_category_axis_type_automatically()
    print("categories", category.tick_label_spacing, category.tick_label_rotation_angle, category.category_axis_type.name)

    view = chart.rotation_3d
    view.rotation_x, view.rotation_y, view.perspective = -20, 300, 45
    view.right_angle_axes, view.depth_percents, view.height_percents = False, 150, 80
    view = chart.rotation_3d
    print("view", type(view).__name__, view.rotation_x, view.rotation_y, view.perspective, view.right_angle_axes,
          view.depth_percents, view.height_percents)
    try:
        view.rotation_x = 200
    except OverflowError as error:
        print("refused", error, view.rotation_x)

    copy = shapes.add_clone(chart)
    copy.axes.vertical_axis.max_value = 50
    copy.axes.vertical_axis.format.line.width = 4
    print("clone", copy.axes.vertical_axis.max_value, copy.axes.vertical_axis.format.line.width,
          copy.axes.vertical_axis.chart == copy, "original", chart.axes.vertical_axis.max_value,
          chart.axes.vertical_axis.format.line.width)
