"""What saves cost after reads made parts, for this checkout's production tree and, side by side,
for a second checkout's (a build of another commit):

    /usr/bin/python3 bench/saves_after_reads.py [OTHER_CHECKOUT] [ROUNDS]

Each checkout's build/production tree (its build/ where it has none) runs in interpreters of its
own, one after the other, ROUNDS times (default 5); a row gives each tree's best round and the
ratio of this tree's to the other's. The decks are built in the process on the blank layout
(whose slides have no shapes until one is added), then saved twice:

- the first save and a later one of 2,000 slides whose `shapes` were read, of 2,000 slides with
  a box each, and of 300 slides of 20 boxes of two paragraphs (before the first, saves of a small
  deck let the runtime collect what building the deck left behind);
- on 300 x 20 boxes saved and reopened: per shape, a read of its line format and a set of its
  name, in turn (the least of three decks reopened anew); the first setter after a read-only walk of every shape's formats and views in
  effect; a save after that walk and one setter, and the save before the walk;
- the first `fill_format.get_effective()` of a shape;
- on 100 slides of 22 boxes whose four formats were read: a save after a change in another deck
  (a rename), one with no change since the last, and one after a shape added to another deck (a
  change that is counted);
- last, on the 300 x 20 deck reopened and walked again: a fill's kind set and the save after it,
  a shape added (a change that is counted, after which a save checks every part the walk made)
  and the save after it, and one more save.

Lines after the table set the rows beside their bounds: the first save of the 300 x 20 deck over a
later one and over the other tree's first save, the interleaved loop over the other tree's, the
first setter after the walk over a save of the deck, the save after the walk over the one before
it, the first fill view over the other tree's, and the save after another deck's change over the
one with none.
"""
import os

from side_by_side import best_rounds, compare

ONE_ROUND = r"""
import gc, io, json, time
import zelkor.zeduva as z

RECT = z.ShapeType.RECTANGLE
PPTX = z.export.SaveFormat.PPTX
rows = {}

def save(deck):
    buffer = io.BytesIO()
    deck.save(buffer, PPTX)
    return buffer.getvalue()

def timed(job):
    start = time.perf_counter()
    job()
    return time.perf_counter() - start

def blank_deck(slides, fill):
    deck = z.Presentation()
    layout = deck.layout_zeduva.get_by_type(z.SlideLayoutType.BLANK)
    for s in range(slides):
        fill(deck.zeduva.add_empty_slide(layout))
    return deck

def boxes(count, paragraphs):
    def fill(slide):
        add = slide.shapes.add_auto_shape
        for b in range(count):
            frame = add(RECT, b * 5, b * 5, 100, 40).add_text_frame("first")
            if paragraphs:
                frame.paragraphs.add(z.Paragraph())
                frame.paragraphs[1].text = "second"
    return fill

# A warm-up, so that the first save of a deck pays for that deck alone.
warm = blank_deck(20, boxes(2, True))
save(warm)
save(warm)
del warm

# Saves of a small deck, which let the runtime collect what building a deck left behind (it moves
# the new deck's objects to the heap's older parts as the next allocations come): without them the
# first save of a deck just built pays for that, on either tree, as much as for writing it.
settler = blank_deck(30, boxes(20, True))
def settle():
    for _ in range(20):
        save(settler)

for name, slides, fill in (("2,000 blank slides, shapes read", 2000, lambda slide: slide.shapes),
                           ("2,000 blank slides, one box each", 2000, boxes(1, False)),
                           ("300 blank slides x 20 boxes of two paragraphs", 300, boxes(20, True))):
    deck = blank_deck(slides, fill)
    settle()
    rows[name + ": first save"] = timed(lambda: save(deck))
    rows[name + ": a later save"] = timed(lambda: save(deck))
    del deck
    gc.collect()
del settler

data = save(blank_deck(300, boxes(20, True)))

def shapes_of(deck):
    return [shape for slide in deck.zeduva for shape in slide.shapes]

# Once on each of three decks reopened anew, the least kept: a single pass over a deck just read
# times the collections its allocations bring as much as the loop (2 us or 7 us a shape from one
# process to the next, on either tree).
def interleaved(every):
    for i, shape in enumerate(every):
        shape.line_format
        shape.name = "n%d" % i
passes = []
for _ in range(3):
    every = shapes_of(z.Presentation(io.BytesIO(data)))
    passes.append(timed(lambda: interleaved(every)) / len(every))
    del every
    gc.collect()
rows["per shape: read line_format, set name"] = min(passes)

def walk(deck):
    for shape in shapes_of(deck):
        for part in (shape.fill_format, shape.line_format, shape.effect_format, shape.three_d_format):
            part.get_effective()
        frame = shape.text_frame
        frame.text_frame_format.get_effective()
        for paragraph in frame.paragraphs:
            paragraph.paragraph_format.get_effective()
            for portion in paragraph.portions:
                portion.portion_format.get_effective()

deck = z.Presentation(io.BytesIO(data))
rows["a save of the deck before the walk"] = timed(lambda: save(deck))
walk(deck)
first = deck.zeduva[0].shapes[0]
rows["the first setter after the walk"] = timed(lambda: setattr(first, "name", "after"))
rows["a save after the walk and a setter"] = timed(lambda: save(deck))
del deck, first
gc.collect()

slide = z.Presentation().zeduva[0]
made = [slide.shapes.add_auto_shape(RECT, 10, 10, 100, 50) for _ in range(300)]
for shape in made:
    shape.add_text_frame("x")
spent = timed(lambda: [shape.fill_format.get_effective() for shape in made])
rows["the first fill_format.get_effective()"] = spent / len(made)
del slide, made

def four_formats(slide):
    add = slide.shapes.add_auto_shape
    for b in range(22):
        shape = add(RECT, b, b, 10, 10)
        shape.fill_format, shape.line_format, shape.effect_format, shape.three_d_format
read = blank_deck(100, four_formats)
other = z.Presentation()
save(read)
other.zeduva[0].name = "changed"
rows["100 x 22 boxes, four formats read: a save after another deck's change"] = timed(lambda: save(read))
rows["100 x 22 boxes, four formats read: a save with no change since the last"] = timed(lambda: save(read))
other.zeduva[0].shapes.add_auto_shape(RECT, 1, 1, 2, 2)
rows["100 x 22 boxes, four formats read: a save after a shape added to another deck"] = timed(lambda: save(read))
del read, other
gc.collect()

# Last, so that what they leave to collect weighs on no row above.
deck = z.Presentation(io.BytesIO(data))
walk(deck)
fill = deck.zeduva[0].shapes[0].fill_format
rows["after the walk: a fill's kind set"] = timed(lambda: setattr(fill, "fill_type", z.FillType.SOLID))
rows["after the walk: a save after the fill's kind"] = timed(lambda: save(deck))
rows["after the walk: a shape added"] = timed(lambda: deck.zeduva[1].shapes.add_auto_shape(RECT, 1, 1, 2, 2))
rows["after the walk: a save after the shape added"] = timed(lambda: save(deck))
rows["after the walk: a save with no change since"] = timed(lambda: save(deck))
print(json.dumps(rows))
"""


def tree_of(checkout):
    production = os.path.join(checkout, "build", "production")
    return production if os.path.isdir(os.path.join(production, "python")) else os.path.join(checkout, "build")


def run(checkout, rounds):
    return best_rounds(tree_of(checkout), ONE_ROUND, rounds)


def shown(name, value):
    if value is None:
        return "-"
    return "%.2f ms" % (value * 1e3) if value >= 1e-3 else "%.2f us" % (value * 1e6)


def main():
    mine, theirs = compare(run, shown)
    deck = "300 blank slides x 20 boxes of two paragraphs"
    four = "100 x 22 boxes, four formats read: a save "
    bounds = [
        ("the 300 x 20 deck's first save over a later one", mine[deck + ": first save"], mine[deck + ": a later save"], 1.25),
        ("the first setter after the walk over a save of the deck", mine["the first setter after the walk"],
         mine["a save of the deck before the walk"], 0.25),
        ("a save after the walk and a setter over the one before the walk", mine["a save after the walk and a setter"],
         mine["a save of the deck before the walk"], 1.5),
        ("a save after another deck's change over one with none since", mine[four + "after another deck's change"],
         mine[four + "with no change since the last"], 1.25),
    ]
    if theirs:
        bounds[1:1] = [
            ("the 300 x 20 deck's first save over the other tree's", mine[deck + ": first save"], theirs[deck + ": first save"], 1.25),
            ("the interleaved loop over the other tree's", mine["per shape: read line_format, set name"],
             theirs["per shape: read line_format, set name"], 2),
            ("the first fill view over the other tree's", mine["the first fill_format.get_effective()"],
             theirs["the first fill_format.get_effective()"], 1.25),
        ]
    for name, value, over, bound in bounds:
        print("%s: %.2f (bound %.2f)%s" % (name, value / over, bound, "" if value / over <= bound else "  OVER"))


if __name__ == "__main__":
    main()
