"""Formats a chart's titles, legend and data table: a column chart added to a slide, its title laid
out and given a text of its own, as is the title of its value axis, the legend moved to the top
right over the plot with the entry of its first series hidden, the data table shown with an
outline and no legend keys, and the chart read back from the saved deck."""
import io

import zelkor.zeduva as z

c = z.charts

with z.Presentation() as presentation:
    presentation.zeduva[0].shapes.clear()  # the title slide's placeholders are not wanted here
    chart = presentation.zeduva[0].shapes.add_chart(c.ChartType.CLUSTERED_COLUMN, 40, 40, 480, 320)
    chart.has_title = True
    title = chart.chart_title
    title.x, title.y, title.width, title.height = 120, 8, 240, 36
    title.add_text_frame_for_overriding("Sales by region\nfirst quarter")
    print("title", type(title).__name__, [p.text for p in chart.chart_title.text_frame_for_overriding.paragraphs],
          "from", title.x, title.y, "to", title.right, title.bottom)

    axis = chart.axes.vertical_axis
    axis.has_title = True
    axis.title.add_text_frame_for_overriding("Sales in $")
    axis.title.height = 120
    print("axis title", type(axis.title).__name__, axis.title.text_frame_for_overriding.text, "height", axis.title.height)

    legend = chart.legend
    legend.position = c.LegendPositionType.TOP_RIGHT
    legend.overlay = True
    legend.x, legend.width = 360, 100
    legend.entries[0].hide = True
    print("legend", type(legend).__name__, chart.legend.position.name, "over the plot:", chart.legend.overlay,
          "right edge", legend.right, "entries hidden", [entry.hide for entry in legend.entries])

    chart.has_data_table = True
    table = chart.chart_data_table
    table.has_border_outline, table.show_legend_key = True, False
    print("data table", type(table).__name__, "outline", table.has_border_outline, "legend keys", table.show_legend_key,
          "format", type(table.format).__name__)

    saved = io.BytesIO()
    presentation.save(saved, z.export.SaveFormat.PPTX)

with z.Presentation(io.BytesIO(saved.getvalue())) as again:
    chart = again.zeduva[0].shapes[0]
    print("read back", type(chart).__name__, chart.chart_title.text_frame_for_overriding.text.split("\r"),
          chart.axes.vertical_axis.title.text_frame_for_overriding.text, chart.legend.position.name,
          chart.chart_data_table.has_border_outline)
