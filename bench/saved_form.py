"""What a save costs where the deck holds parts made on a read: per effect on a paragraph of a text
frame that nothing else set (the save must write each such frame, which it learns of only after
the frame's field was written), at 100, 1,000 and 10,000 effects, as the save of the slide with
the effects less that of the same slide without them; and for a deck of 1,000 slides of
20 text boxes, a save before and after a read-only walk of every shape's text frame, fill, line,
effect and 3-D formats, with the memory that walk adds. The cost per effect should stay flat, and
the save after the walk should cost about what the one before it did.

    . build/env.sh && /usr/bin/python3 bench/saved_form.py [SLIDES]

It runs on the test tree, whose heap probe tells the managed bytes still reachable after a full
collection: the memory the walk adds is that figure after the walk less the figure before it (the
parts the walk made, and what the model keeps to know them as made on read). Each time is the
best of three saves into memory.
"""
import io
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "python"))
import probe  # noqa: E402
import zelkor.zeduva as z  # noqa: E402

A = z.animation
SF = z.export.SaveFormat


def save(deck):
    buffer = io.BytesIO()
    deck.save(buffer, SF.PPTX)
    return buffer.getbuffer().nbytes


def best_save(deck, rounds=3):
    spent = []
    for _ in range(rounds):
        start = time.perf_counter()
        save(deck)
        spent.append(time.perf_counter() - start)
    return min(spent)


def frames(count, effects):
    """A slide of `count` rectangles whose text frames nothing set; with effects, an effect on the
    first paragraph of each."""
    deck = z.Presentation()
    slide = deck.zeduva[0]
    slide.shapes.clear()
    sequence = slide.timeline.main_sequence
    for i in range(count):
        frame = slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, i % 700, i % 500, 10, 10).text_frame
        if effects:
            sequence.add_effect(frame.paragraphs[0], A.EffectType.FADE, A.EffectSubtype.NONE, A.EffectTriggerType.ON_CLICK)
    return deck


def boxes(slides):
    deck = z.Presentation()
    layout = deck.layout_zeduva[5]
    for _ in range(slides - 1):
        deck.zeduva.add_empty_slide(layout)
    for slide in deck.zeduva:
        slide.shapes.clear()
        for i in range(20):
            slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10 * i, 10, 50, 20)
    return deck


def walk(deck):
    for slide in deck.zeduva:
        for shape in slide.shapes:
            shape.text_frame, shape.fill_format, shape.line_format, shape.effect_format, shape.three_d_format


def main():
    slides = int(sys.argv[1]) if len(sys.argv) > 1 else 1000
    print("effects on paragraphs   save (ms)   without them (ms)   per effect (us)")
    for count in (100, 1000, 10000):
        spent, bare = best_save(frames(count, True)), best_save(frames(count, False))
        print(f"{count:>21}   {spent * 1e3:9.1f}   {bare * 1e3:17.1f}   {(spent - bare) / count * 1e6:15.2f}")
    deck = boxes(slides)
    before = best_save(deck)
    size = save(deck)
    held = probe.heap()
    walk(deck)
    added = probe.heap() - held
    after = best_save(deck)
    print(f"{slides} slides of 20 boxes: save {before * 1e3:.0f} ms before the walk, {after * 1e3:.0f} ms after "
          f"(ratio {after / before:.2f}); the walk adds {added / 2**20:.1f} MB; the saved form "
          f"{'stays' if save(deck) == size else 'does not stay'} at {size} bytes")


if __name__ == "__main__":
    main()
