"""Walks the effects road: a shape's shadow, glow and blur switched on and read in effect, its
text given a reflection and its slide's background soft edges, a clone that keeps effects of its
own, and the style references of a geometry shape; a picture's image transforms added, edited and
removed like a list, read in effect through a picture fill; shape effects and transforms made by
the effect factory."""
import io

import zelkor.zeduva as z

SLOTS = ["blur", "fill_overlay", "glow", "inner_shadow", "outer_shadow", "preset_shadow", "reflection", "soft_edge"]


def effects(format):
    return [slot for slot in SLOTS if getattr(format, f"{slot}_effect") is not None]


def kinds(transforms):
    return [type(t).__name__ for t in transforms]


with z.Presentation() as presentation:
    slide = presentation.zeduva[0]
    box = slide.shapes.add_auto_shape(z.ShapeType.ROUND_CORNER_RECTANGLE, 40, 40, 200, 100)
    box.name = "box"
    look = box.effect_format
    print("at first no effects:", look.is_no_effects)
    look.enable_outer_shadow_effect()
    look.enable_glow_effect()
    look.set_blur_effect(radius=3.5, grow=True)
    print("on", effects(look), "in effect", effects(look.get_effective()))
    look.disable_glow_effect()
    print("without the glow", effects(look))

    box.add_text_frame("Shiny")
    characters = box.text_frame.paragraphs[0].portions[0].portion_format
    characters.effect_format.enable_reflection_effect()
    slide.background.effect_format.enable_soft_edge_effect()
    print("text", effects(characters.effect_format), "background", effects(slide.background.effect_format))

    copy = slide.shapes.add_clone(box)
    look.disable_outer_shadow_effect()
    print("the clone keeps", effects(copy.effect_format), "the box has", effects(look))

    style = box.shape_style
    style.line_style_index, style.fill_style_index, style.effect_style_index = 2, 1, 3
    style.font_collection_index = z.FontCollectionIndex.MINOR
    style.fill_color.scheme_color = z.SchemeColor.ACCENT1
    print("style", style.line_style_index, style.fill_style_index, style.effect_style_index,
          style.font_collection_index.name, style.fill_color.color_type.name)

    # A picture frame's picture and its transforms, edited as a list.
    png = b"\x89PNG\r\n\x1a\n\0\0\0\rIHDR" + (120).to_bytes(4, "big") + (80).to_bytes(4, "big") + b"\x08\x02\0\0\0"
    image = presentation.images.add_image(png)
    frame = slide.shapes.add_picture_frame(z.ShapeType.RECTANGLE, 300, 40, 120, 80, image)
    frame.name = "photo"
    transforms = frame.picture_format.picture.image_transform
    transforms.add_gray_scale_effect()
    blur = transforms.add_blur_effect(radius=2, grow=False)
    transforms.add_hsl_effect(hue=30, saturation=0.5, luminance=-0.25)
    factory = z.effects.EffectFactory()
    transforms.append(factory.image_transform_operation_factory.create_tint(hue=90, amount=0.5))
    print("transforms", kinds(transforms), "on the slide:", transforms[-1].slide == slide)
    blur.radius, blur.grow = 4.5, True
    print("blur", transforms[1].radius, transforms[1].grow, "the last two", kinds(transforms[-2:]))
    transforms.remove(blur)
    transforms.remove_at(0)
    print("left", kinds(transforms))

    # The picture of a shape's fill, and its transforms in effect.
    card = slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 300, 200, 120, 80)
    card.fill_format.fill_type = z.FillType.PICTURE
    filled = card.fill_format.picture_fill_format.picture
    filled.image = image
    filled.image_transform.add_luminance_effect(brightness=0.25, contrast=-0.5)
    filled.image_transform.add_alpha_modulate_fixed_effect(amount=60)
    views = card.fill_format.get_effective().picture_fill_format.picture.image_transform
    light = z.effects.ILuminanceEffectiveData._cast_to(views[0]).value
    opacity = z.effects.IAlphaModulateFixedEffectiveData._cast_to(views[1]).value
    print("in effect", len(views), light.brightness, light.contrast, opacity.amount)

    # Shape effects made by the factory, set on the card.
    glow = factory.create_glow()
    glow.radius = 6
    card.effect_format.glow_effect = glow
    card.effect_format.outer_shadow_effect = factory.create_outer_shadow()
    print("made", type(glow).__name__, "on the card:", effects(card.effect_format), card.effect_format.glow_effect.radius)

    saved = io.BytesIO()
    presentation.save(saved, z.export.SaveFormat.PPTX)
    shapes = z.Presentation(io.BytesIO(saved.getvalue())).zeduva[0].shapes
    back = [s for s in shapes if s.name == "box"]
    print("read back", [effects(s.effect_format) for s in back], [s.shape_style.effect_style_index for s in back])
    (photo,) = [s for s in shapes if s.name == "photo"]
    print("the photo's transforms", kinds(photo.picture_format.picture.image_transform))
