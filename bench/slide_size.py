"""What a new slide size costs where it scales the shapes: a deck's size set to 1280 by 720 fitted
and back to 960 by 540 fitted (there and back), in time and in the memory it adds at its peak, for
1,000 slides of 20 shapes, one slide of 30,000 boxes, 4,000 slides of 8 shapes and 10,000 slides of
8 and of 20 shapes; side by side with a second checkout's production tree (a build of another
commit).

    . build/production/env.sh && taskset -c N /usr/bin/python3 bench/slide_size.py [OTHER_CHECKOUT] [ROUNDS]

Each case runs in fresh interpreters of each tree, the trees taking turns, ROUNDS times (default 5);
a case's deck is built first (not counted), and there and back is timed three times, the best
kept. The memory is the process's resident peak over those three less what it held before them
(the peak reset through /proc/self/clear_refs). A row gives each tree's best round and this tree's
over the other's; run pinned to one core, on the production trees (the test tree's assemblies also
record every call).
"""
import os

from side_by_side import best_rounds, compare

# (name, slides, shapes a slide)
CASES = [("1,000 slides x 20", 1000, 20), ("1 slide x 30,000", 1, 30000), ("4,000 slides x 8", 4000, 8),
         ("10,000 slides x 8", 10000, 8), ("10,000 slides x 20", 10000, 20)]

ONE_ROUND = r"""
import json, sys, time
import zelkor.zeduva as z

slides, shapes = int(sys.argv[1]), int(sys.argv[2])
name = sys.argv[3]
FIT = z.ZeduvAizeScaleType.ENSURE_FIT
deck = z.Presentation()
layout = deck.layout_zeduva[5]
for _ in range(slides - 1):
    deck.zeduva.add_empty_slide(layout)
for slide in deck.zeduva:
    add = slide.shapes.add_auto_shape
    for i in range(shapes):
        add(z.ShapeType.RECTANGLE, 10.5 + i % 700, 20.25 + i % 400, 50, 20)

def status(field):
    with open("/proc/self/status") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1]) * 1024

size = deck.slide_size
with open("/proc/self/clear_refs", "w") as f:
    f.write("5")
held = status("VmRSS")
spent = []
for _ in range(3):
    start = time.perf_counter()
    size.set_size(1280, 720, FIT)
    size.set_size(960, 540, FIT)
    spent.append(time.perf_counter() - start)
assert (size.size.width, size.size.height) == (960, 540)
print(json.dumps({name + ": there and back": min(spent), name + ": peak added": status("VmHWM") - held}))
"""


def run(checkout, rounds):
    tree = os.path.join(checkout, "build", "production")
    if not os.path.isdir(tree):
        tree = os.path.join(checkout, "build")
    figures = {}
    for name, slides, shapes in CASES:
        figures.update(best_rounds(tree, ONE_ROUND, rounds, str(slides), str(shapes), name))
    return figures


def shown(name, value):
    if value is None:
        return "-"
    if name.endswith("peak added"):
        return "%.1f MiB" % (value / 2**20)
    return "%.1f ms" % (value * 1e3)


if __name__ == "__main__":
    compare(run, shown)
