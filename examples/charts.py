"""Walks the chart road: a chart added to a slide and another inserted before it, found again
among the slide's shapes, its type, style, blanks display and flags read and set, its elements
and upcasts reached, the chart cloned, and the deck saved and read back."""
import os
import tempfile

import zelkor.zeduva as z
from zelkor.zeduva import charts

with z.Presentation() as presentation:
    slide = presentation.zeduva[0]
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

    path = os.path.join(tempfile.mkdtemp(), "charts.pptx")
    presentation.save(path, z.export.SaveFormat.PPTX)
    with z.Presentation(path) as reloaded:
        print("read back", [(type(shape).__name__, shape.type.name, shape.style.name, shape.has_title)
                            for shape in reloaded.zeduva[0].shapes])
