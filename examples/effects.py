"""Walks the effects road: a shape's shadow, glow and blur switched on and read in effect, its
text given a reflection and its slide's background soft edges, a clone that keeps effects of its
own, and the style references of a geometry shape."""
import io

import zelkor.zeduva as z

SLOTS = ["blur", "fill_overlay", "glow", "inner_shadow", "outer_shadow", "preset_shadow", "reflection", "soft_edge"]


def effects(format):
    return [slot for slot in SLOTS if getattr(format, f"{slot}_effect") is not None]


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

    saved = io.BytesIO()
    presentation.save(saved, z.export.SaveFormat.PPTX)
    shapes = z.Presentation(io.BytesIO(saved.getvalue())).zeduva[0].shapes
    back = [s for s in shapes if s.name == "box"]
    print("read back", [effects(s.effect_format) for s in back], [s.shape_style.effect_style_index for s in back])
