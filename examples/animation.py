"""Walks the animation road: a slide's time line, effects added to its main sequence for a shape
and for a paragraph of its text, their timing set, listed, found and counted by shape, an
interactive sequence started by a button, a text animation's build settings, and the animation
read back from a saved deck."""
import io

import zelkor.zeduva as z

a = z.animation


def listed(sequence):
    return [(effect.type.name, effect.subtype.name) for effect in sequence]


with z.Presentation() as presentation:
    slide = presentation.zeduva[0]
    title = slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 40, 40, 400, 80)
    title.add_text_frame("Quarterly results\rup by a tenth")
    button = slide.shapes.add_auto_shape(z.ShapeType.ELLIPSE, 500, 300, 60, 60)

    timeline = slide.timeline
    main = timeline.main_sequence
    fade = main.add_effect(title, a.EffectType.FADE, a.EffectSubtype.NONE, a.EffectTriggerType.ON_CLICK)
    second_line = title.text_frame.paragraphs[1]
    fly = main.add_effect(second_line, a.EffectType.FLY, a.EffectSubtype.LEFT, a.EffectTriggerType.AFTER_PREVIOUS)
    fade.after_animation_type = a.AfterAnimationType.HIDE_ON_NEXT_MOUSE_CLICK
    fade.timing.duration = 1.5
    fly.timing.trigger_delay_time = 0.25
    print("timing", fade.timing.trigger_type.name, fade.timing.duration, fly.timing.trigger_type.name,
          fly.timing.trigger_delay_time)
    print("main sequence", main.count, listed(main), "on the title:", fade.target_shape == title)
    print("the title's effects", main.get_count(title), "of its second line",
          [e.type.name for e in main.get_effects_by_paragraph(second_line)])

    spin = timeline.interactive_sequences.add(button)
    spin.add_effect(title, a.EffectType.SPIN, a.EffectSubtype.NONE, a.EffectTriggerType.ON_CLICK)
    print("a click on the button spins", listed(spin), spin.trigger_shape == button)

    build = timeline.text_animation_collection.add()
    build.build_type = a.BuildType.BY_LEVEL_PARAGRAPHS1
    print("text builds", [t.build_type.name for t in timeline.text_animation_collection])

    saved = io.BytesIO()
    presentation.save(saved, z.export.SaveFormat.PPTX)
    back = z.Presentation(io.BytesIO(saved.getvalue())).zeduva[0].timeline
    print("read back", listed(back.main_sequence), back.main_sequence[0].after_animation_type.name,
          back.main_sequence[0].timing.duration, back.interactive_sequences.count)
