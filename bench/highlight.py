"""What highlighting a text frame costs as its text grows: highlight_text and highlight_regex over
one run of 100,000 and of 300,000 characters with a match each 100 characters, and over the same
text in paragraphs of 100 characters; side by side with a second checkout's production tree (a
build of another commit).

    . build/production/env.sh && taskset -c N /usr/bin/python3 bench/highlight.py [OTHER_CHECKOUT] [ROUNDS]

Each case runs in fresh interpreters of each tree, the trees taking turns, ROUNDS times (default
5); in each, the frame is given its text anew before each of three highlights (not counted), the
best kept.
A row gives each tree's best round and this tree's over the other's; the last lines give each
tree's growth, the figure at 300,000 characters over the one at 100,000, which stays within 4 where
the cost follows the text. Run pinned to one core, on the production trees (the test tree's
assemblies also record every call).
"""
import os

from side_by_side import best_rounds, compare

SIZES = (100_000, 300_000)

ONE_ROUND = r"""
import json, sys, time
import zelkor.zeduva as z
from zelkor.pictura import Color

size, shape, name = int(sys.argv[1]), sys.argv[2], sys.argv[3]
YELLOW = Color(0xFFFFFF00)
frame = z.Presentation().zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 400, 300).add_text_frame("")
text = ("" if shape == "one run" else "\r").join(["." * 95 + " key"] * (size // 100))
call = {"highlight_text": lambda: frame.highlight_text("key", YELLOW),
        "highlight_regex": lambda: frame.highlight_regex("k.y", YELLOW, None)}[name]
spent = []
for _ in range(3):
    frame.text = text
    start = time.perf_counter()
    call()
    spent.append(time.perf_counter() - start)
assert sum(p.portions.count for p in frame.paragraphs) == 2 * size // 100
print(json.dumps({f"{name}, {shape} of {size:,}": min(spent)}))
"""


def run(checkout, rounds):
    tree = os.path.join(checkout, "build", "production")
    if not os.path.isdir(tree):
        tree = os.path.join(checkout, "build")
    figures = {}
    for size in SIZES:
        for shape in ("one run", "paragraphs"):
            for name in ("highlight_text", "highlight_regex"):
                figures.update(best_rounds(tree, ONE_ROUND, rounds, str(size), shape, name))
    return figures


def shown(name, value):
    return "-" if value is None else "%.2f ms" % (value * 1e3)


def main():
    mine, theirs = compare(run, shown)
    small, large = (f"{size:,}" for size in SIZES)
    for tree, figures in (("this tree", mine), ("other", theirs)):
        for name in figures:
            if name.endswith(small):
                grown = name[:-len(small)] + large
                print("%s: %s, x3 the characters: x%.1f the time" % (tree, name[:-len(small) - 4],
                                                                       figures[grown] / figures[name]))


if __name__ == "__main__":
    main()
