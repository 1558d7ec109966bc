"""Walks the colour road: a presentation's pen colour set in several forms and read back in the
others, its steps added, edited through items and slices and shown in the colour they give, and
the colour copied, offered as a fill parameter source and written as text."""
import zelkor.pictura as pictura
import zelkor.zeduva as z

with z.Presentation() as presentation:
    pen = presentation.slide_show_settings.pen_color
    pen.preset_color = z.PresetColor.ORANGE
    print("preset", pen.color_type.name, pen.color, (pen.r, pen.g, pen.b))
    pen.scheme_color = z.SchemeColor.ACCENT1
    print("scheme", pen.color_type.name, pen.color, round(pen.hue), round(pen.luminance, 2))
    pen.color = pictura.Color(0xFF336699)
    print("drawing", pen.color_type.name, pen.to_string(z.ColorStringFormat.VML))

    steps = pen.color_transform
    steps.add(z.ColorTransformOperation.SHADE, 0.5)
    steps.insert(0, z.ColorTransformOperation.SET_ALPHA, 0.5)
    print("steps", [s.operation_type.name for s in steps], pen.color)
    steps[0:2] = [steps[1], z.ColorOperation(z.ColorTransformOperation.COMPLEMENT)]
    print("edited", [s.operation_type.name for s in steps], pen.color, "bytes still", (pen.r, pen.g, pen.b))

    copy = z.Presentation().slide_show_settings.pen_color
    copy.copy_from(pen)
    print("copy", copy.color, len(copy.color_transform), type(copy.as_i_fill_param_source).__name__)
