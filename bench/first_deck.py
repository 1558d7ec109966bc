"""What the first deck of a fresh process costs, for this checkout's production tree and, side by
side, for a second checkout's (a build of another commit):

    /usr/bin/python3 bench/first_deck.py [OTHER_CHECKOUT] [ROUNDS]

The job is that of bench/first_use.py (50 slides with a box of text and a table each, built, saved
and read back), in fresh interpreters of each checkout's build/production tree (its build/ where it
has none), one after the other, ROUNDS times (default 5); a row gives each tree's best round and the
ratio of this tree's to the other's. Besides the whole first deck and the same deck again, the rows
time the first of each kind of call the deck makes, against the second (which the figure leaves
out): the first slide added, the first text frame read, the first text set, the first table added,
the first save and the first load. Run pinned to two cores (taskset -c 0,1), as CI runs.
"""
import os

from first_use import DECK
from side_by_side import best_rounds, compare

ONE_ROUND = r"""
import io, json, sys, time
import zelkor.zeduva as z

rows = {}

""" + DECK + r"""
def spent(job):
    start = time.perf_counter()
    job()
    return time.perf_counter() - start

def first(name, job, again):
    # The first call, less the same call again.
    rows[name] = spent(job) - spent(again)

def firsts():
    p = z.Presentation()
    slides = p.zeduva
    layout = slides[0].layout_slide
    add = lambda: slides.add_empty_slide(layout)
    first("first slide added", add, add)
    shapes = slides[0].shapes
    box, other = (shapes.add_auto_shape(z.ShapeType.RECTANGLE, 40, 40, 400, 60) for _ in range(2))
    first("first text frame read", lambda: box.text_frame, lambda: other.text_frame)
    first("first text set", lambda: setattr(box.text_frame, "text", "Slide"),
          lambda: setattr(other.text_frame, "text", "Slide"))
    table = lambda: shapes.add_table(40, 120, [120, 80, 80], [30, 30])
    first("first table added", table, table)
    saved = [io.BytesIO(), io.BytesIO()]
    first("first save", lambda: p.save(saved[0], z.export.SaveFormat.PPTX),
          lambda: p.save(saved[1], z.export.SaveFormat.PPTX))
    first("first load", lambda: z.Presentation(io.BytesIO(saved[0].getvalue())),
          lambda: z.Presentation(io.BytesIO(saved[1].getvalue())))

if sys.argv[1] == "deck":
    rows["first deck (build, save, load)"] = spent(deck)
    rows["the same deck again"] = spent(deck)
else:
    firsts()
print(json.dumps(rows))
"""


def tree_of(checkout):
    production = os.path.join(checkout, "build", "production")
    return production if os.path.isdir(production) else os.path.join(checkout, "build")


def run(checkout, rounds):
    tree = tree_of(checkout)
    best = best_rounds(tree, ONE_ROUND, rounds, "deck")
    best.update(best_rounds(tree, ONE_ROUND, rounds, "firsts"))
    return best


if __name__ == "__main__":
    compare(run, lambda name, value: "-" if value is None else "%.2f ms" % (value * 1000))
