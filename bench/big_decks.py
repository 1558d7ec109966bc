"""What an item costs in a big deck: reads of a slide's number, a shape's place in the drawing
order (on a slide and in a group), a page found by its id, the effects of the main sequence by
shape, and removals of slides and of animated shapes, each timed over every item of a deck of
200 and of 2,000 (the HTML export also of 8,000 slides), on a deck built as a user builds it and,
for most, on one reopened from a save. A read or a removal should cost per item in the big
deck what it costs in the small one; an export is linear in what it writes.

    . build/production/env.sh && taskset -c 0,1 /usr/bin/python3 bench/big_decks.py

On the production tree (the test tree's assemblies also record every call, which would be in the
figures). Each figure is the best of five rounds, per item, in microseconds; a row's ratio is
its figure at the largest size over the one at 200, beside its bound. The run ends with status 1
when a row is past its bound.
"""
import io
import sys
import time

import zelkor.zeduva as z

A = z.animation
SF = z.export.SaveFormat

BOUND = 2.5
SIZES = (200, 2000)
ROUNDS = 5


def reopened(deck):
    buffer = io.BytesIO()
    deck.save(buffer, SF.PPTX)
    buffer.seek(0)
    return z.Presentation(buffer)


def slides(count):
    """A deck of `count` blank slides."""
    deck = z.Presentation()
    layout = deck.layout_zeduva[5]
    deck.zeduva[0].shapes.clear()
    for _ in range(count - 1):
        deck.zeduva.add_empty_slide(layout)
    return deck


def titled(count):
    """A deck of `count` slides with a text box each."""
    deck = slides(count)
    for i, slide in enumerate(deck.zeduva):
        slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 100, 40).add_text_frame(f"point {i}")
    return deck


def shapes(count, group=False):
    """A deck whose first slide holds `count` rectangles (in one group where asked)."""
    deck = slides(1)
    page = deck.zeduva[0].shapes
    if group:
        page = page.add_group_shape().shapes
    for i in range(count):
        page.add_auto_shape(z.ShapeType.RECTANGLE, i % 700, i % 500, 10, 10)
    return deck


def animated(count):
    """A deck whose first slide holds `count` rectangles, each with an effect of the main sequence."""
    deck = shapes(count)
    slide = deck.zeduva[0]
    sequence = slide.timeline.main_sequence
    for shape in slide.shapes:
        sequence.add_effect(shape, A.EffectType.FADE, A.EffectSubtype.NONE, A.EffectTriggerType.ON_CLICK)
    return deck


def animated_slides(count):
    """A deck of `count` slides, each with a rectangle that its main sequence animates."""
    deck = slides(count)
    for slide in deck.zeduva:
        shape = slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 10, 10)
        slide.timeline.main_sequence.add_effect(shape, A.EffectType.FADE, A.EffectSubtype.NONE,
                                                A.EffectTriggerType.ON_CLICK)
    return deck


# Each operation: (name, make(count) -> deck, prepare(deck) -> items, act(deck, items) -> None,
# whether it changes the deck (then each round makes a new one)).

def first_shapes(deck):
    return list(deck.zeduva[0].shapes)


def group_shapes(deck):
    return list(deck.zeduva[0].shapes[0].shapes)


def read_numbers(deck, items):
    for slide in items:
        slide.slide_number


def read_places(deck, items):
    for shape in items:
        shape.z_order_position


def find_by_id(deck, items):
    for slide_id in items:
        deck.get_slide_by_id(slide_id)


def effects_by_shape(deck, items):
    sequence = deck.zeduva[0].timeline.main_sequence
    for shape in items:
        sequence.get_effects_by_shape(shape)


def count_by_shape(deck, items):
    sequence = deck.zeduva[0].timeline.main_sequence
    for shape in items:
        sequence.get_count(shape)


def remove_by_shape(deck, items):
    sequence = deck.zeduva[0].timeline.main_sequence
    for shape in items:
        sequence.remove_by_shape(shape)


def remove_last_at(deck, items):
    collection = deck.zeduva
    for _ in items:
        collection.remove_at(len(collection) - 1)


def remove_each(deck, items):
    collection = deck.zeduva
    for slide in items:
        collection.remove(slide)


def remove_itself(deck, items):
    for slide in items:
        slide.remove()


def remove_shapes(deck, items):
    page = deck.zeduva[0].shapes
    for shape in items:
        page.remove(shape)


def export_html(deck, items):
    deck.save(io.BytesIO(), SF.HTML, z.export.HtmlOptions())


def all_slides(deck):
    return list(deck.zeduva)


def but_first(deck):
    return list(deck.zeduva)[1:]


def slide_ids(deck):
    return [slide.slide_id for slide in deck.zeduva]


OPERATIONS = [
    ("slide.slide_number", slides, all_slides, read_numbers, False),
    ("shape.z_order_position", shapes, first_shapes, read_places, False),
    ("shape.z_order_position in a group", lambda count: shapes(count, group=True), group_shapes, read_places, False),
    ("get_slide_by_id", slides, slide_ids, find_by_id, False),
    ("sequence.get_effects_by_shape", animated, first_shapes, effects_by_shape, False),
    ("sequence.get_count(shape)", animated, first_shapes, count_by_shape, False),
    ("sequence.remove_by_shape", animated, first_shapes, remove_by_shape, True),
    ("slides.remove_at(last)", titled, but_first, remove_last_at, True),
    ("slides.remove(slide)", titled, but_first, remove_each, True),
    ("slide.remove()", titled, but_first, remove_itself, True),
    ("slide.remove(), every slide animated", animated_slides, but_first, remove_itself, True),
    ("shapes.remove(animated shape)", animated, first_shapes, remove_shapes, True),
]

REOPENED = {"slide.slide_number", "shape.z_order_position", "get_slide_by_id", "sequence.get_effects_by_shape",
            "sequence.get_count(shape)", "sequence.remove_by_shape", "slide.remove(), every slide animated",
            "shapes.remove(animated shape)"}


def per_item(make, prepare, act, changes, count, reopen):
    """The best of the rounds of `act` over the deck's items, per item, in microseconds."""
    best = float("inf")
    deck = None
    for _ in range(ROUNDS):
        if deck is None or changes:
            deck = make(count)
            if reopen:
                deck = reopened(deck)
        items = prepare(deck)
        start = time.perf_counter()
        act(deck, items)
        spent = time.perf_counter() - start
        best = min(best, spent / max(1, len(items)))
    return best * 1e6


def row(name, figures, sizes):
    largest = sizes[-1]
    ratio = figures[largest] / figures[sizes[0]]
    bound = BOUND
    past = ratio > bound
    cells = " ".join(f"{figures[size]:10.2f}" for size in sizes)
    print(f"{name:<52} {cells} {ratio:7.2f} {bound:6.2f}{'  PAST' if past else ''}", flush=True)
    return past


def main():
    past = []
    print(f"{'operation (us per item)':<52} {SIZES[0]:>10} {SIZES[1]:>10} {'ratio':>7} {'bound':>6}")
    for name, make, prepare, act, changes in OPERATIONS:
        for reopen in (False, True) if name in REOPENED else (False,):
            label = name + (", reopened" if reopen else "")
            figures = {count: per_item(make, prepare, act, changes, count, reopen) for count in SIZES}
            if row(label, figures, SIZES):
                past.append(label)
    sizes = SIZES + (8000,)
    print(f"{'HTML export (us per slide)':<52} {' '.join(f'{size:>10}' for size in sizes)} {'ratio':>7} {'bound':>6}")
    figures = {count: per_item(titled, all_slides, export_html, False, count, False) for count in sizes}
    if row("HTML export of N slides", figures, sizes):
        past.append("HTML export of N slides")
    if past:
        print("past the bound: " + ", ".join(past))
        return 1
    print("every row within its bound")
    return 0


if __name__ == "__main__":
    sys.exit(main())
