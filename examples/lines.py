"""Walks the line road: a box's outline made wide, dashed by a custom pattern, capped, joined and
filled with a colour, read back through the line in effect; an arrow with heads at both ends; the
line of a run of text; a clone whose outline is its own; and the deck saved and read back."""
import io

import zelkor.pictura as pictura
import zelkor.zeduva as z

with z.Presentation() as presentation:
    slide = presentation.zeduva[0]
    slide.shapes.clear()  # the title slide's placeholders are not wanted here
    box = slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 50, 50, 200, 100)
    outline = box.line_format
    print("new", outline.is_format_not_defined, outline.get_effective().width, outline.get_effective().dash_style.name)

    outline.width, outline.style = 4.5, z.LineStyle.THICK_THIN
    outline.dash_style, outline.custom_dash_pattern = z.LineDashStyle.CUSTOM, [3, 1, 1, 1]
    outline.cap_style, outline.join_style, outline.miter_limit = z.LineCapStyle.ROUND, z.LineJoinStyle.MITER, 4
    outline.fill_format.fill_type = z.FillType.SOLID
    outline.fill_format.solid_fill_color.color = pictura.Color(0xFF2E6FAC)
    in_effect = outline.get_effective()
    print("outline", in_effect.width, in_effect.style.name, in_effect.dash_style.name, list(in_effect.custom_dash_pattern),
          in_effect.cap_style.name, in_effect.join_style.name, in_effect.miter_limit)
    print("stroke", in_effect.fill_format.fill_type.name, hex(in_effect.fill_format.solid_fill_color.argb))

    arrow = slide.shapes.add_auto_shape(z.ShapeType.LINE, 50, 200, 200, 0).line_format
    arrow.begin_arrowhead_style, arrow.end_arrowhead_style = z.LineArrowheadStyle.OVAL, z.LineArrowheadStyle.TRIANGLE
    arrow.end_arrowhead_width, arrow.end_arrowhead_length = z.LineArrowheadWidth.WIDE, z.LineArrowheadLength.LONG
    heads = arrow.get_effective()
    print("arrow", heads.begin_arrowhead_style.name, heads.begin_arrowhead_width.name, heads.end_arrowhead_style.name,
          heads.end_arrowhead_width.name, heads.end_arrowhead_length.name)

    box.text_frame.text = "Outlined"
    characters = box.text_frame.paragraphs[0].portions[0].portion_format
    characters.line_format.width = 0.5
    characters.underline_line_format.dash_style = z.LineDashStyle.SYSTEM_DOT
    text_effect = characters.get_effective()
    print("text", text_effect.line_format.width, text_effect.underline_line_format.dash_style.name)

    clone = slide.shapes.add_clone(box).line_format
    print("clone alike", clone.equals(outline), "own", clone == outline)
    clone.width = 1
    print("after changing the clone", outline.width, clone.width)

    saved = io.BytesIO()
    presentation.save(saved, z.export.SaveFormat.PPTX)
    saved.seek(0)
    with z.Presentation(saved) as read:
        line = read.zeduva[0].shapes[0].line_format
        print("read back", line.width, line.dash_style.name, list(line.custom_dash_pattern),
              line.fill_format.fill_type.name)
