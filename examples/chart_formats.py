"""Walks the chart format road: a chart's text formatted at character, paragraph and text-block
level and handed to a shape's text frame; the plot area laid out by hand and filled; the walls and
floor given a thickness, a picture placing and a line; and a clone of the chart whose elements are
its own."""
import zelkor.zeduva as z

charts = z.charts

with z.Presentation() as presentation:
    slide = presentation.zeduva[0]
    chart = slide.shapes.add_chart(charts.ChartType.CLUSTERED_COLUMN, 20, 20, 480, 320)

    text = chart.text_format
    text.portion_format.font_bold = z.NullableBool.TRUE
    text.portion_format.font_height = 12
    text.paragraph_format.alignment = z.TextAlignment.CENTER
    text.text_block_format.rotation_angle = -45
    print("text", type(text.portion_format).__name__, text.portion_format.font_height,
          type(text.paragraph_format).__name__, text.paragraph_format.alignment.name,
          type(text.text_block_format).__name__, text.text_block_format.rotation_angle)

    caption = slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 20, 360, 480, 40)
    text.copy_to(caption.add_text_frame("Sales by quarter"))
    first = caption.text_frame.paragraphs[0]
    print("caption", first.paragraph_format.alignment.name, first.portions[0].portion_format.font_bold.name)

    area = chart.plot_area
    print("plot area placed by the chart:", area.is_location_autocalculated)
    area.x, area.y, area.width, area.height = 40, 30, 400, 250
    area.layout_target_type = charts.LayoutTargetType.INNER
    area.format.fill.fill_type = z.FillType.SOLID
    area.format.line.width = 1.5
    print("plot area", area.x, area.y, area.right, area.bottom, area.layout_target_type.name,
          area.format.fill.fill_type.name, area.format.line.width, "on its slide:", area.slide == slide)

    for wall, thickness in ((chart.back_wall, 2), (chart.side_wall, 3), (chart.floor, 5)):
        wall.thickness = thickness
        wall.picture_type = charts.PictureType.STRETCH
        wall.format.line.width = 0.75
    print("walls", [(w.thickness, w.picture_type.name, w.format.line.width)
                    for w in (chart.back_wall, chart.side_wall, chart.floor)])

    copy = slide.shapes.add_clone(chart)
    copy.plot_area.format.fill.fill_type = z.FillType.NO_FILL
    copy.floor.thickness = 9
    print("clone", copy.plot_area.format.fill.fill_type.name, copy.floor.thickness,
          "original", area.format.fill.fill_type.name, chart.floor.thickness)
