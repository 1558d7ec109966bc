"""Walks the fill and colour road: a shape filled solid, then with a gradient of stops in a drawing,
a preset and a scheme colour, then with a pattern and with a picture, each read back through the
fill in effect; and a slide whose background follows its master's until it has one of its own."""
import zelkor.pictura as pictura
import zelkor.zeduva as z

with z.Presentation() as presentation:
    slide = presentation.zeduva[0]
    box = slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 50, 50, 200, 100)
    fill = box.fill_format
    fill.fill_type = z.FillType.SOLID
    print("solid", fill.get_effective().fill_type.name, type(fill.solid_fill_color).__name__)

    fill.fill_type = z.FillType.GRADIENT
    gradient = fill.gradient_format
    gradient.gradient_shape, gradient.gradient_direction = z.GradientShape.LINEAR, z.GradientDirection.FROM_CORNER2
    gradient.linear_gradient_angle = 45
    stops = gradient.gradient_stops
    stops.add(0, pictura.Color(0xFF204080))
    stops.add(1, preset_color=z.PresetColor.GOLD)
    stops.insert(1, 0.5, scheme_color=z.SchemeColor.BACKGROUND1)
    in_effect = fill.get_effective().gradient_format
    print("gradient", in_effect.gradient_shape.name, in_effect.gradient_direction.name, in_effect.linear_gradient_angle,
          [(stop.position, hex(stop.color.argb)) for stop in in_effect.gradient_stops])
    stops.remove_at(1)
    print("stops left", [stop.position for stop in stops])

    fill.fill_type = z.FillType.PATTERN
    fill.pattern_format.pattern_style = z.PatternStyle.DIAGONAL_BRICK
    tile = fill.pattern_format.get_tile_image(pictura.Color(0xFFFFFFFF), pictura.Color(0xFF000000))
    print("pattern", fill.get_effective().pattern_format.pattern_style.name, type(tile).__name__)

    fill.fill_type = z.FillType.PICTURE
    picture = fill.picture_fill_format
    picture.picture_fill_mode, picture.dpi = z.PictureFillMode.TILE, 150
    picture.crop_left = picture.crop_right = 10
    in_effect = fill.get_effective().picture_fill_format
    print("picture", in_effect.picture_fill_mode.name, in_effect.dpi, in_effect.crop_left, in_effect.crop_right)

    print("background", slide.background.type.name, slide.background.get_effective().fill_format.fill_type.name)
    master = presentation.masters[0].background
    master.type = z.BackgroundType.OWN_BACKGROUND
    master.fill_format.fill_type = z.FillType.PATTERN
    print("from the master", slide.background.get_effective().fill_format.fill_type.name)
    slide.background.type = z.BackgroundType.OWN_BACKGROUND
    slide.background.fill_format.fill_type = z.FillType.GRADIENT
    slide.background.fill_format.gradient_format.gradient_stops.add(0.5, z.PresetColor.NAVY)
    own = slide.background.get_effective().fill_format
    print("own", own.fill_type.name, [hex(stop.color.argb) for stop in own.gradient_format.gradient_stops])
