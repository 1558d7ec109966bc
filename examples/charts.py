"""Walks the chart road: a chart added to a slide and another inserted before it, found again
among the slide's shapes, its type, style, blanks display and flags read and set, its elements
and upcasts reached, the chart cloned, and the deck saved and read back. Then the data road: the
sample data in the chart's workbook, a pie's series, categories and points written into cells (one
point a literal), a total calculated from a formula, and the data read back from the saved deck."""
import os
import tempfile

import zelkor.zeduva as z
from zelkor.zeduva import charts

with z.Presentation() as presentation:
    slide = presentation.zeduva[0]
    slide.shapes.clear()  # the title slide's placeholders are not wanted here
    chart = slide.shapes.add_chart(charts.ChartType.CLUSTERED_COLUMN, 40, 30, 400, 250)
    pie = slide.shapes.insert_chart(charts.ChartType.PIE, 460, 30, 200, 200, 0, init_with_sample=False)
    print("added", type(chart).__name__, chart.type.name, "at", chart.x, chart.y, "size", chart.width, chart.height)
    print("shapes", [(type(shape).__name__, shape.type.name) for shape in slide.shapes])

    chart.type = charts.ChartType.STACKED_BAR
    chart.style = charts.StyleType.STYLE5
    chart.display_blanks_as = charts.DisplayBlanksAsType.ZERO
    chart.has_title, chart.has_legend, chart.has_rounded_corners = True, False, True
    found = slide.shapes[1]
    print("found", found == chart, found.type.name, found.style.name, found.display_blanks_as.name,
          "title", found.has_title, "legend", found.has_legend, "rounded", found.has_rounded_corners)

    print("elements", [type(part).__name__ for part in (chart.chart_title, chart.legend, chart.plot_area,
                                                         chart.axes, chart.floor, chart.user_shapes)])
    print("upcasts", [type(view).__name__ for view in (chart.as_i_graphical_object, chart.as_i_themeable,
                                                        chart.chart)], chart.as_i_themeable == chart)

    copy = slide.shapes.add_clone(chart, 40, 300)
    copy.name = "copy"
    print("the copy", type(copy).__name__, copy.type.name, copy.style.name, "at", copy.x, copy.y)

    data = chart.chart_data
    book = data.chart_data_workbook
    print("sample", [series.name.data for series in data.series], [category.value for category in data.categories],
          data.get_range())
    book.get_cell(0, "B2", 42)
    first = data.series[0]
    print("first series", first.name.data, [point.value.to_double() for point in first.data_points],
          "group", first.parent_series_group.type.name)

    pie_data = pie.chart_data
    pie_book = pie_data.chart_data_workbook
    sales = pie_data.series.add("Sales", charts.ChartType.PIE)
    for row, (region, amount) in enumerate([("North", 5), ("South", 3)], start=1):
        pie_data.categories.add(pie_book.get_cell(0, row, 0, region))
        sales.data_points.add_data_point_for_pie_series(pie_book.get_cell(0, row, 1, amount))
    sales.data_points.add_data_point_for_pie_series(2.5)
    pie_book.get_cell(0, "A2", "Nord")
    print("pie", sales.name.data, [category.value for category in pie_data.categories],
          [(point.value.to_double(), point.value.data_source_type.name) for point in sales.data_points])
    total = pie_book.get_cell(0, "B4")
    total.formula = "=SUM(B2:B3)"
    pie_book.calculate_formulas()
    print("total", total.value, "in", total.r1c1_formula, "range", pie_data.get_range())

    path = os.path.join(tempfile.mkdtemp(), "charts.pptx")
    presentation.save(path, z.export.SaveFormat.PPTX)
    with z.Presentation(path) as reloaded:
        print("read back", [(type(shape).__name__, shape.type.name, shape.style.name, shape.has_title)
                            for shape in reloaded.zeduva[0].shapes])
        again = reloaded.zeduva[0].shapes[0].chart_data
        print("data read back", [point.value.to_double() for point in again.series[0].data_points],
              again.chart_data_workbook.get_cell(0, "B4").value)
