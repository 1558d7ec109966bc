"""What the parts a read makes cost where they are made, saved and seen in effect, for this checkout's
test tree and, side by side, for a second tree given to it (a build of another commit):

    /usr/bin/python3 bench/made_on_read.py [OTHER_CHECKOUT] [ROUNDS]

Each tree runs in interpreters of its own (its build/env.sh), one after the other, ROUNDS times
(default 5); a row gives each tree's best round and the ratio of this checkout's to the other's.
The rows: a new deck; a rectangle added with a text frame; a deck of 300 slides of 20 boxes of two
paragraphs built; its first save and a later one; the first view in effect of a shape's fill and
of its text frame's format; and the managed bytes a dropped view of a text frame's format leaves
a shape (the test tree's heap probe reads them). A last line sets this tree's text frame format
view beside the other tree's fill view.
"""
import os

from side_by_side import best_rounds, compare

ONE_ROUND = r"""
import io, json, sys, time
sys.path.insert(0, sys.argv[1])
import zelkor.zeduva as z
import probe
heap = getattr(probe, "heap", None)   # a tree without it reads no heap

RECT = z.ShapeType.RECTANGLE
rows = {}

def best(name, job, repeat, number):
    spent = []
    for _ in range(repeat):
        start = time.perf_counter()
        for _ in range(number):
            job()
        spent.append((time.perf_counter() - start) / number)
    rows[name] = min(spent)

best("z.Presentation()", z.Presentation, 5, 200)

shapes = z.Presentation().zeduva[0].shapes
def box():
    shapes.add_auto_shape(RECT, 10, 10, 100, 50).add_text_frame("x")
best("add_auto_shape(...) then add_text_frame(\"x\")", box, 5, 500)

def build():
    deck = z.Presentation()
    slides = deck.zeduva
    layout = slides[0].layout_slide
    for s in range(300):
        slide = slides[0] if s == 0 else slides.add_empty_slide(layout)
        add = slide.shapes.add_auto_shape
        for b in range(20):
            frame = add(RECT, b * 5, b * 5, 100, 40).add_text_frame("first")
            frame.paragraphs.add(z.Paragraph())
            frame.paragraphs[1].text = "second"
    return deck

spent, first, later = [], [], []
for _ in range(3):
    start = time.perf_counter()
    deck = build()
    spent.append(time.perf_counter() - start)
    for times in (first, later):
        start = time.perf_counter()
        deck.save(io.BytesIO(), z.export.SaveFormat.PPTX)
        times.append(time.perf_counter() - start)
    del deck
rows["build 300 slides x 20 boxes of two paragraphs"] = min(spent)
rows["the first save of that deck"] = min(first)
rows["a later save"] = min(later)

def first_view(read, count=300):
    slide = z.Presentation().zeduva[0]
    made = [slide.shapes.add_auto_shape(RECT, 10, 10, 100, 50) for _ in range(count)]
    for shape in made:
        shape.add_text_frame("x")
    start = time.perf_counter()
    for shape in made:
        read(shape)
    return (time.perf_counter() - start) / count, slide

rows["the first fill_format.get_effective()"] = min(first_view(lambda s: s.fill_format.get_effective())[0] for _ in range(3))
rows["the first text_frame_format.get_effective()"] = min(
    first_view(lambda s: s.text_frame.text_frame_format.get_effective())[0] for _ in range(3))

if heap is not None:
    keep = first_view(lambda s: None, 1000)[1]
    before = heap()
    for shape in keep.shapes:
        shape.text_frame.text_frame_format.get_effective()
    rows["bytes a dropped text frame format view keeps a shape"] = (heap() - before) / len(keep.shapes)
print(json.dumps(rows))
"""


def run(checkout, rounds):
    return best_rounds(os.path.join(checkout, "build"), ONE_ROUND, rounds, os.path.join(checkout, "tests", "python"))


def shown(name, value):
    if value is None:
        return "-"
    if name.startswith("bytes"):
        return "%.0f B" % value
    return "%.2f ms" % (value * 1e3) if value >= 1e-3 else "%.1f us" % (value * 1e6)


def main():
    mine, theirs = compare(run, shown)
    # A view of a text frame's format reads a style, ten paragraph formats and their runs' formats:
    # set beside the other tree's view of a fill, the cheapest view there is.
    fill = theirs.get("the first fill_format.get_effective()")
    if fill:
        print("this tree's first text_frame_format.get_effective() over the other's first fill view: %.1f"
              % (mine["the first text_frame_format.get_effective()"] / fill))


if __name__ == "__main__":
    main()
