"""A slide's animation time line through Python: the sequences and text animations it hands out,
the interactive sequences made for trigger shapes, the text animation collection's sequence
protocol, the animation that a cloned slide and a saved deck keep, and what a shape
taken off its slide, a paragraph taken out of its text or a node taken out of its diagram takes
along."""
import pytest

PRELUDE = """
import ctypes
import io
import probe
from probe import attempt
import zelkor.zeduva as z
a = z.animation
E, S, T = a.EffectType, a.EffectSubtype, a.EffectTriggerType
p = z.Presentation()
s = p.zeduva[0]
s.shapes.clear()
box = s.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 200, 100)
box.add_text_frame("first\\rsecond")
button = s.shapes.add_auto_shape(z.ShapeType.ELLIPSE, 300, 10, 50, 50)
line = s.timeline
def behavior():
    # A behaviour as an effect hands it over.
    return probe.made("AnimationBehaviorsProbe", 0, a.IBehavior)
"""


def test_a_slide_hands_out_its_own_time_line(build):
    out = build.run(prelude=PRELUDE, code="""
        print(type(line).__name__, line == s.timeline, type(line.main_sequence).__name__,
              type(line.interactive_sequences).__name__, type(line.text_animation_collection).__name__)
        print(line.main_sequence == line.main_sequence, line.main_sequence.count, line.interactive_sequences.count,
              len(line.text_animation_collection))
        other = p.zeduva.add_empty_slide(p.layout_zeduva[0])
        print(other.timeline == line, type(p.masters[0].timeline).__name__, attempt(lambda: setattr(s, "timeline", None)))
    """).stdout.splitlines()
    assert out == [
        "AnimationTimeLine True Sequence SequenceCollection TextAnimationCollection",
        "True 0 0 0",
        "False AnimationTimeLine AttributeError: attribute 'timeline' of 'zelkor.zeduva.BaseSlide' objects is not writable",
    ]


def test_interactive_sequences_start_from_their_trigger_shapes(build):
    out = build.run(prelude=PRELUDE, code="""
        sequences = line.interactive_sequences
        first = sequences.add(button)
        second = sequences.add(shape_trigger=box)
        print(type(first).__name__, first.trigger_shape == button, second.trigger_shape == box, sequences.count,
              [q == w for q, w in zip(sequences, (first, second))], type(iter(sequences)).__name__)
        first.add_effect(box, E.SPIN, S.NONE, T.ON_CLICK)
        print(first.count, line.main_sequence.count, sequences[0][0].type.name, attempt(lambda: sequences[2]))
        effect = first[0]
        print(attempt(lambda: sequences.remove(effect)), attempt(lambda: sequences.add(None)).split(":")[0])
        second.trigger_shape = None
        print(second.trigger_shape, attempt(lambda: setattr(second, "trigger_shape", 5)))
        sequences.remove(second)
        print(sequences.count, sequences[0] == first)
        sequences.add(box)
        sequences.remove_at(0)
        print(sequences.count, sequences[0].trigger_shape == box)
        sequences.clear()
        print(sequences.count, type(sequences.as_i_enumerable).__name__)
    """).stdout.splitlines()
    assert out == [
        "Sequence True True 2 [True, True] _IterWrapper_C47C3DE4",
        "1 0 SPIN IndexError: list index out of range",
        "TypeError: can't build ISequence value from 'zelkor.zeduva.animation.Effect' RuntimeError",
        "None TypeError: can't build IShape value from 'int'",
        "1 True",
        "1 True",
        "0 SequenceCollection",
    ]


def test_text_animations_form_a_sized_sequence(build):
    out = build.run(prelude=PRELUDE, code="""
        texts = line.text_animation_collection
        made = [texts.add() for _ in range(3)]
        print(type(made[0]).__name__, len(texts), texts.length, [t == m for t, m in zip(texts, made)],
              type(iter(texts)).__name__)
        print(texts[-1] == made[2], [type(t).__name__ for t in texts[0:2]], texts[1:3] == made[1:3],
              attempt(lambda: texts[3]), attempt(lambda: texts[2 ** 40]), attempt(lambda: texts["a"]))
        def assign():
            texts[0] = made[0]
        print(made[1] in texts, texts.contains(made[0]), texts.count(made[0]), len(texts.copy()), len(texts + [1]),
              len(texts * 2), attempt(assign))
        e = made[0].add_effect(E.FADE, S.NONE, T.ON_CLICK)
        print(line.main_sequence.count, line.main_sequence[0] == e, e.sequence == line.main_sequence,
              e.text_animation == made[0])
        alone = a.TextAnimationCollection()
        print(len(alone), type(alone.add()).__name__, len(alone), type(alone.as_i_collection).__name__,
              type(texts.as_i_enumerable).__name__)
    """).stdout.splitlines()
    assert out == [
        "TextAnimation 3 3 [True, True, True] _IterWrapper_E03D0B90",
        "True ['TextAnimation', 'TextAnimation'] True IndexError: list index out of range "
        "IndexError: list index out of range TypeError: list indices must be integers or slices, not str",
        "True True 1 3 4 6 TypeError: 'zelkor.zeduva.animation.TextAnimationCollection' object does not support "
        "item assignment",
        "1 True True True",
        "0 TextAnimation 1 TextAnimationCollection TextAnimationCollection",
    ]


def test_a_cloned_slide_animates_its_own_shapes(build):
    out = build.run(prelude=PRELUDE, code="""
        main = line.main_sequence
        main.add_effect(box, E.FADE, S.NONE, T.ON_CLICK)
        main.add_effect(box.text_frame.paragraphs[1], E.FLY, S.LEFT, T.WITH_PREVIOUS)
        main[1].after_animation_color.preset_color = z.PresetColor.BLUE
        main[0].timing.duration = 2.5
        main[0].behaviors.add(behavior())
        main[0].behaviors[0].timing.speed = 0.5
        line.interactive_sequences.add(button).add_effect(box, E.SPIN, S.NONE, T.ON_CLICK)
        text = line.text_animation_collection.add()
        text.build_type = a.BuildType.BY_LEVEL_PARAGRAPHS1
        text.effect_animate_background_shape = main[0]
        clone = p.zeduva.add_clone(s)
        copy = clone.timeline
        shapes = list(clone.shapes)
        ours = copy.main_sequence
        print(copy == line, ours.count, ours[0] == main[0], ours[0].target_shape == shapes[0],
              ours[1].target_shape == shapes[0], repr(ours[1]))
        print(list(ours.get_effects_by_paragraph(shapes[0].text_frame.paragraphs[1])) == [ours[1]],
              len(ours.get_effects_by_paragraph(box.text_frame.paragraphs[1])), ours.get_count(box))
        trigger = copy.interactive_sequences[0]
        print(trigger.trigger_shape == shapes[1], trigger[0].target_shape == shapes[0], trigger[0].sequence == trigger)
        texts = copy.text_animation_collection
        print(len(texts), texts[0] == text, texts[0].build_type.name, texts[0].effect_animate_background_shape == ours[0])
        ours[1].after_animation_color.preset_color = z.PresetColor.AQUA
        print(main[1].after_animation_color.preset_color.name, ours[1].after_animation_color.preset_color.name)
        # The copy's timing and behaviours are its own, with the settings they had.
        timing, behaviors = ours[0].timing, ours[0].behaviors
        print(timing.duration, timing.trigger_type.name, timing == main[0].timing, behaviors.count,
              behaviors[0] == main[0].behaviors[0], behaviors[0].timing.speed)
        timing.duration = 4.0
        behaviors[0].timing.speed = 2.0
        behaviors.clear()
        print(main[0].timing.duration, main[0].behaviors.count, main[0].behaviors[0].timing.speed)
        ours.clear()
        print(main.count, ours.count)
    """).stdout.splitlines()
    assert out == [
        "False 2 False True True FLY LEFT WITH_PREVIOUS",
        "True 0 0",
        "True True True",
        "1 False BY_LEVEL_PARAGRAPHS1 True",
        "BLUE AQUA",
        "2.5 ON_CLICK False 1 False 0.5",
        "2.5 1 0.5",
        "2 0",
    ]


def test_a_saved_deck_keeps_its_animation(build):
    out = build.run(prelude=PRELUDE, code="""
        line.main_sequence.add_effect(box, E.FADE, S.NONE, T.ON_CLICK).timing.duration = 1.5
        line.main_sequence.add_effect(box.text_frame.paragraphs[0], E.WIPE, S.DOWN, T.AFTER_PREVIOUS)
        line.interactive_sequences.add(button)
        line.text_animation_collection.add().build_type = a.BuildType.ALL_PARAGRAPHS_AT_ONCE
        saved = io.BytesIO()
        p.save(saved, z.export.SaveFormat.PPTX)
        back = z.Presentation(io.BytesIO(saved.getvalue())).zeduva[0]
        main = back.timeline.main_sequence
        print([repr(e) for e in main], main[0].target_shape == back.shapes[0], main[0].sequence == main,
              len(main.get_effects_by_paragraph(back.shapes[0].text_frame.paragraphs[0])), main[0].timing.duration)
        print(back.timeline.interactive_sequences[0].trigger_shape == back.shapes[1],
              [t.build_type.name for t in back.timeline.text_animation_collection])
    """).stdout.splitlines()
    assert out == [
        "['FADE NONE ON_CLICK', 'WIPE DOWN AFTER_PREVIOUS'] True True 1 1.5",
        "True ['ALL_PARAGRAPHS_AT_ONCE']",
    ]



REMOVAL = """
import io
import zelkor.zeduva as z
a = z.animation
E, S, T = a.EffectType, a.EffectSubtype, a.EffectTriggerType
def animated():
    # Two slides: the first animates a box (and a paragraph of it), a button, a star in a group, a
    # chart, a shape drawn over it, a summary zoom's section and a shape of the second slide; interactive sequences start from the button and the
    # star; the second slide animates the box.
    p = z.Presentation()
    s = p.zeduva[0]
    s.shapes.clear()  # the title slide's placeholders
    other = p.zeduva.add_empty_slide(p.layout_zeduva[0])
    box = s.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 200, 100)
    box.add_text_frame("first\\rsecond")
    button = s.shapes.add_auto_shape(z.ShapeType.ELLIPSE, 300, 10, 50, 50)
    group = s.shapes.add_group_shape()
    star = group.shapes.add_auto_shape(z.ShapeType.FIVE_POINTED_STAR, 0, 0, 20, 20)
    chart = s.shapes.add_chart(z.charts.ChartType.CLUSTERED_COLUMN, 400, 10, 200, 100)
    drawn = chart.user_shapes.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 20, 20)
    zoom = s.shapes.add_summary_zoom_frame(400, 200, 100, 50)
    section = zoom.summary_zoom_collection.add_summary_zoom_section(p.sections.add_section("all", s))
    far = other.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10)
    for x, name in ((box, "box"), (button, "button"), (group, "group"), (star, "star"), (chart, "chart"),
                    (drawn, "drawn"), (zoom, "zoom"), (section, "section"), (far, "far")):
        x.name = name
    line = s.timeline
    main = line.main_sequence
    main.add_effect(box, E.FADE, S.NONE, T.ON_CLICK)
    main.add_effect(box.text_frame.paragraphs[1], E.FLY, S.LEFT, T.ON_CLICK)
    main.add_effect(button, E.SPIN, S.NONE, T.ON_CLICK)
    main.add_effect(star, E.WIPE, S.DOWN, T.ON_CLICK)
    main.add_effect(chart, a.EffectChartMajorGroupingType.BY_SERIES, 0, E.FADE, S.NONE, T.ON_CLICK)
    main.add_effect(drawn, E.ZOOM, S.NONE, T.ON_CLICK)
    main.add_effect(section, E.APPEAR, S.NONE, T.ON_CLICK)
    line.text_animation_collection.add().add_effect(E.DISSOLVE, S.NONE, T.ON_CLICK)
    line.interactive_sequences.add(button).add_effect(box, E.BOUNCE, S.NONE, T.ON_CLICK)
    line.interactive_sequences.add(star).add_effect(button, E.SWIVEL, S.NONE, T.ON_CLICK)
    other.timeline.main_sequence.add_effect(far, E.ZOOM, S.NONE, T.ON_CLICK)
    return dict(locals())
def state(slide):
    # The main sequence's effects (type/target), then each interactive sequence: its trigger, its effects.
    line = slide.timeline
    return ([e.type.name + ("/" + e.target_shape.name if e.target_shape else "") for e in line.main_sequence],
            [[q.trigger_shape.name] + [e.type.name + "/" + e.target_shape.name for e in q]
             for q in line.interactive_sequences])
def reloaded(p):
    saved = io.BytesIO()
    p.save(saved, z.export.SaveFormat.PPTX)
    return z.Presentation(io.BytesIO(saved.getvalue()))
"""

FIRST = ["FADE/box", "FLY/box", "SPIN/button", "WIPE/star", "FADE/chart", "ZOOM/drawn", "APPEAR/section", "DISSOLVE"]
TRIGGERED = [["button", "BOUNCE/box"], ["star", "SWIVEL/button"]]


def without(*names):
    return [e for e in FIRST if e.split("/")[-1] not in names]


# How shapes are taken off, what stays of the first slide's animation and of the second's main sequence.
REMOVALS = [
    ("s.shapes.remove(box)", without("box"), [["button"], TRIGGERED[1]], ["ZOOM/far"]),
    ("s.shapes.remove_at(1)", without("button"), [["star"]], ["ZOOM/far"]),
    ("s.shapes.remove(group)", without("star"), TRIGGERED[:1], ["ZOOM/far"]),
    ("group.shapes.remove(star)", without("star"), TRIGGERED[:1], ["ZOOM/far"]),
    ("group.shapes.remove_at(0)", without("star"), TRIGGERED[:1], ["ZOOM/far"]),
    ("group.shapes.clear()", without("star"), TRIGGERED[:1], ["ZOOM/far"]),
    ("s.shapes.remove(chart)", without("chart", "drawn"), TRIGGERED, ["ZOOM/far"]),
    ("chart.user_shapes.shapes.remove(drawn)", without("drawn"), TRIGGERED, ["ZOOM/far"]),
    ("s.shapes.remove(zoom)", without("section"), TRIGGERED, ["ZOOM/far"]),
    ("s.shapes.clear()", ["DISSOLVE"], [], ["ZOOM/far"]),
    ("other.shapes.remove(far)", FIRST, TRIGGERED, []),
    ("p.zeduva.remove(other)", FIRST, TRIGGERED, None),
    ("other.remove()", FIRST, TRIGGERED, None),
    # Moving shapes in the drawing order takes nothing away.
    ("s.shapes.reorder(0, [chart, group]); group.shapes.reorder(0, star)", FIRST, TRIGGERED, ["ZOOM/far"]),
]


@pytest.mark.parametrize("step, first, triggered, second", REMOVALS)
def test_a_shape_taken_off_its_slide_takes_its_animation_along(build, step, first, triggered, second):
    out = build.run(prelude=REMOVAL, code=f"""
        globals().update(animated())
        {step}
        print(state(s))
        print(state(other)[0] if other in p.zeduva else None)
        back = reloaded(p)
        print([state(slide) for slide in back.zeduva] == [state(slide) for slide in p.zeduva])
    """).stdout.splitlines()
    assert out == [str((first, triggered)), str(second), "True"]


def test_a_removed_slide_keeps_its_own_animation(build):
    # The slide's own time line goes with it: a clone of it animates its shapes again.
    out = build.run(prelude=REMOVAL, code="""
        globals().update(animated())
        p.zeduva.remove(s)
        print(state(s) == (FIRST, TRIGGERED), state(other))
        clone = p.zeduva.add_clone(s)
        print(state(clone) == (FIRST, TRIGGERED), state(other))
    """.replace("FIRST", repr(FIRST)).replace("TRIGGERED", repr(TRIGGERED))).stdout.splitlines()
    assert out == ["True (['ZOOM/far'], [])", "True (['ZOOM/far'], [])"]


# After a first removal (the second slide's shape), animation comes by another route; a second
# removal takes it along all the same: what stays on the first slide and on the slide shown.
LATER_ANIMATION = [
    # a sequence of the first slide set to start from the button
    ("q = s.timeline.interactive_sequences.add(box); q.add_effect(box, E.FADE, S.NONE, T.ON_CLICK); "
     "q.trigger_shape = button", "s.shapes.remove(button)", "other", [without("button"), [["star"]]], [[], []]),
    # a clone of the slide put first, whose effects animate its own shapes
    ("third = p.zeduva.insert_clone(0, s)", "s.shapes.remove(box)", "third",
     [without("box"), [["button"], TRIGGERED[1]]], [FIRST, TRIGGERED]),
    # a slide taken out keeps its own animation
    ("p.zeduva.remove(other)", "s.shapes.remove(box)", "other", [without("box"), [["button"], TRIGGERED[1]]], [[], []]),
    # a reopened deck, whose first slide then animates the button again
    ("p = reloaded(p); s, other = p.zeduva; box, button = s.shapes[0], s.shapes[1]; s.shapes.remove(s.shapes[2]); "
     "s.timeline.main_sequence.add_effect(button, E.FADE, S.NONE, T.ON_CLICK)", "s.shapes.remove(button)", "other",
     [without("button", "star"), []], [[], []]),
]


@pytest.mark.parametrize("setup, removal, shown, first, kept", LATER_ANIMATION)
def test_a_removal_after_another_takes_the_animation_that_came_between(build, setup, removal, shown, first, kept):
    out = build.run(prelude=REMOVAL, code=f"""
        globals().update(animated())
        other.shapes.remove(far)
        {setup}
        {removal}
        print(state(s))
        print(state({shown}))
    """).stdout.splitlines()
    assert out == [str(tuple(first)), str(tuple(kept))]


TEXT_REMOVAL = """
import io
import zelkor.zeduva as z
from decks import reloaded
a = z.animation
E, S, T = a.EffectType, a.EffectSubtype, a.EffectTriggerType
def animated():
    # A box of two paragraphs, "kept" and "GONE WORDS": the first slide animates the box and each
    # paragraph, and "GONE WORDS" once more from an interactive sequence.
    p = z.Presentation()
    s = p.zeduva[0]
    s.shapes.clear()  # the title slide's placeholders
    other = p.zeduva.add_empty_slide(p.layout_zeduva[0])
    box = s.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 200, 100)
    box.text_frame.text = "kept\\rGONE WORDS"
    button = s.shapes.add_auto_shape(z.ShapeType.ELLIPSE, 300, 10, 50, 50)
    tf = box.text_frame
    kept, gone = tf.paragraphs[0], tf.paragraphs[1]
    main = s.timeline.main_sequence
    main.add_effect(box, E.FADE, S.NONE, T.ON_CLICK)
    main.add_effect(kept, E.FLY, S.LEFT, T.ON_CLICK)
    main.add_effect(gone, E.WIPE, S.DOWN, T.ON_CLICK)
    s.timeline.interactive_sequences.add(button).add_effect(gone, E.ZOOM, S.NONE, T.ON_CLICK)
    return dict(locals())
def state(p):
    # The effects' types: the first slide's main sequence and interactive sequences, then the main
    # sequence of the second slide.
    s = p.zeduva[0]
    names = lambda sequence: [e.type.name for e in sequence]
    return (names(s.timeline.main_sequence), [names(q) for q in s.timeline.interactive_sequences],
            names(p.zeduva[1].timeline.main_sequence))
def holds(p, text):
    saved = io.BytesIO()
    p.save(saved, z.export.SaveFormat.PPTX)
    return text.encode("utf-16-le") in saved.getvalue()
"""

ANIMATED = (["FADE", "FLY", "WIPE"], [["ZOOM"]], [])
GONE_OUT = (["FADE", "FLY"], [[]], [])
ALL_OUT = (["FADE"], [[]], [])

# How paragraphs (or the runs of one) are taken out, what stays of the animation, and whether the
# words "GONE WORDS" are still in the saved deck.
TEXT_REMOVALS = [
    ("tf.paragraphs.remove_at(1)", GONE_OUT, False),
    ("tf.paragraphs.remove(gone)", GONE_OUT, False),
    ("tf.paragraphs.clear()", ALL_OUT, False),
    ("tf.text = 'new'", ALL_OUT, False),
    ("box.add_text_frame('new')", ALL_OUT, False),
    # On a reopened deck, whose paragraphs and effects are read back, and on a copy of the slide
    # put first, whose effects animate its own paragraphs: the original keeps its animation.
    ("p = reloaded(p); p.zeduva[0].shapes[0].text_frame.paragraphs.remove_at(1)", GONE_OUT, False),
    ("p.zeduva.insert_clone(0, s); p.zeduva[0].shapes[0].text_frame.paragraphs.remove_at(1)",
     (["FADE", "FLY"], [[]], ["FADE", "FLY", "WIPE"]), True),
    # The paragraph stays, with its effects, when only its runs go.
    ("gone.text = 'changed'", ANIMATED, False),
    ("gone.portions.remove_at(0)", ANIMATED, False),
    ("gone.portions.clear()", ANIMATED, False),
    # Putting in a paragraph that the frame holds puts in a copy: the original stays where it was.
    ("tf.paragraphs.insert(0, gone)", ANIMATED, True),
    # A paragraph taken out and put back is a new paragraph of the frame, as a new one would be.
    ("tf.paragraphs.remove(gone); tf.paragraphs.add(gone)", GONE_OUT, True),
]


@pytest.mark.parametrize("step, animation, kept", TEXT_REMOVALS)
def test_a_paragraph_taken_out_of_its_text_takes_its_animation_along(build, step, animation, kept):
    out = build.run(prelude=TEXT_REMOVAL, code=f"""
        globals().update(animated())
        print(state(p) == {ANIMATED!r})
        {step}
        print(state(p))
        print(holds(p, "GONE WORDS"), state(reloaded(p)) == state(p))
    """).stdout.splitlines()
    assert out == ["True", str(animation), f"{kept} True"]


DIAGRAM = TEXT_REMOVAL + """
def drawn():
    # A diagram of two nodes, "kept" and "GONE NODE", the second with a child "GONE CHILD": the
    # first slide animates the diagram, the text of each node and the shapes that draw the gone
    # ones.
    p = z.Presentation()
    s = p.zeduva[0]
    s.shapes.clear()
    other = p.zeduva.add_empty_slide(p.layout_zeduva[0])
    diagram = s.shapes.add_smart_art(0, 0, 400, 300, z.smartart.SmartArtLayoutType.BASIC_BLOCK_LIST)
    kept, gone = diagram.all_nodes.add_node(), diagram.all_nodes.add_node()
    child = gone.child_nodes.add_node()
    for node, text in ((kept, "kept"), (gone, "GONE NODE"), (child, "GONE CHILD")):
        node.text_frame.text = text
    main = s.timeline.main_sequence
    main.add_effect(diagram, E.FADE, S.NONE, T.ON_CLICK)
    main.add_effect(kept.text_frame.paragraphs[0], E.FLY, S.LEFT, T.ON_CLICK)
    main.add_effect(gone.text_frame.paragraphs[0], E.WIPE, S.DOWN, T.ON_CLICK)
    main.add_effect(gone.shapes[0], E.SPIN, S.NONE, T.ON_CLICK)
    main.add_effect(child.shapes[0], E.BLINK, S.NONE, T.ON_CLICK)
    return dict(locals())
def drawing(p):
    return [[e.type.name for e in slide.timeline.main_sequence] for slide in p.zeduva]
"""

DRAWN = [["FADE", "FLY", "WIPE", "SPIN", "BLINK"], []]
NODE_OUT = [["FADE", "FLY"], []]

# How a diagram's nodes go, what stays of the animation, and whether a gone node's words are still
# in the saved deck.
NODE_REMOVALS = [
    ("gone.remove()", NODE_OUT, False),
    ("diagram.all_nodes.remove_node(gone)", NODE_OUT, False),
    ("diagram.nodes.remove_node(1)", NODE_OUT, False),
    ("s.shapes.remove(diagram)", [[], []], False),
    # A node's new text replaces its paragraphs, not the shape that draws it.
    ("gone.text_frame.text = 'new'; child.text_frame.text = 'new'", [["FADE", "FLY", "SPIN", "BLINK"], []], False),
    # A node moved among its level stays in the diagram.
    ("gone.position = 0", DRAWN, True),
]


@pytest.mark.parametrize("step, animation, kept", NODE_REMOVALS)
def test_a_node_taken_out_of_its_diagram_takes_its_animation_along(build, step, animation, kept):
    out = build.run(prelude=DIAGRAM, code=f"""
        globals().update(drawn())
        print(drawing(p) == {DRAWN!r})
        {step}
        print(drawing(p))
        print(holds(p, "GONE"), drawing(reloaded(p)) == drawing(p))
    """).stdout.splitlines()
    assert out == ["True", str(animation), f"{kept} True"]
