"""What the SVG and HTML exports of a deck's text cost, in time and in peak memory, for this
checkout's production tree and, side by side, for a second checkout's (a build of another commit):

    . build/production/env.sh && taskset -c 3 /usr/bin/python3 bench/text_export.py [OTHER_CHECKOUT] [ROUNDS]

The deck: 200 and 2,000 slides of 20 boxes, each box of one paragraph of 500 characters, either
plain (letters and spaces, which the XML text writer gives back as they are) or with markup
characters (eight in each 36: ampersands, angle brackets, quotes and apostrophes). The rows: every
slide written as SVG into a BytesIO, one after the other, and the deck saved as HTML into one, the
best of five runs after eight (ms), each run after the processor's caches were emptied: what 200
slides read and write fits in them and what 2,000 slides' do not, so that repeated runs would find
the small deck there and never the large one. Then, at 2,000 slides, what one export of each adds
to the process's peak resident memory (MiB, its high-water mark reset before the export), beside
the megabytes the export writes. Each figure comes from fresh interpreters of each checkout's
build/production tree (its build/ where it has none), the trees taking turns, ROUNDS times
(default 5); a row gives each tree's best round and the ratio of this tree's to the other's. Lines
at the end give each tree's growth from 200 to 2,000 slides (x10 the work) and the HTML's peak
over what it writes. Run pinned to one core; the machine may be shared, so read the ratios of one
run, not the times.
"""
import os

from first_deck import tree_of
from side_by_side import best_rounds, compare

SIZES = (200, 2000)
KINDS = ("plain", "markup")

ONE_ROUND = r"""
import io, json, sys, time
import zelkor.zeduva as z

job, slides_count, kind = sys.argv[1], int(sys.argv[2]), sys.argv[3]
PLAIN = "lorem ipsum dolor sit amet consectetur "
MARKUP = "if a < b && c > d say \"yes\" or 'no' "
text = ((PLAIN if kind == "plain" else MARKUP) * 20)[:500]

def deck_of(count):
    deck = z.Presentation()
    slides = deck.zeduva
    layout = slides[0].layout_slide
    for s in range(count):
        slide = slides[0] if s == 0 else slides.add_empty_slide(layout)
        add = slide.shapes.add_auto_shape
        for b in range(20):
            add(z.ShapeType.RECTANGLE, b * 5, b * 5, 100, 40).add_text_frame(text)
    return deck

def svg(deck):
    written = 0
    for slide in deck.zeduva:
        out = io.BytesIO()
        slide.write_as_svg(out)
        written += out.tell()
    return written

def html(deck):
    out = io.BytesIO()
    deck.save(out, z.export.SaveFormat.HTML, z.export.HtmlOptions())
    return out.tell()

def spent(export, deck):
    start = time.perf_counter()
    export(deck)
    return time.perf_counter() - start

def status(field):
    with open("/proc/self/status") as lines:
        for line in lines:
            if line.startswith(field + ":"):
                return int(line.split()[1]) * 1024

rows = {}
deck = deck_of(slides_count)
if job == "time":
    # What is read and written by an export of 200 slides fits in the processor's caches, and that
    # of 2,000 does not: each run starts with the caches emptied, by copying more than they hold.
    junk = bytearray(b"\1" * (96 << 20))
    def cold(export):
        global junk
        junk = bytearray(junk)
        return spent(export, deck)
    for name, export in (("svg", svg), ("html", html)):
        # The runtime's tiers take a few runs to settle on the code of a long export.
        for _ in range(8):
            export(deck)
        rows["%s %s, %d slides" % (name, kind, slides_count)] = min(cold(export) for _ in range(5))
else:
    export = svg if job == "svg" else html
    export(deck_of(1))   # the code it runs is loaded and compiled before the peak is read
    before = status("VmRSS")
    with open("/proc/self/clear_refs", "w") as reset:
        reset.write("5")
    written = export(deck)
    rows["%s %s, %d slides: peak added" % (job, kind, slides_count)] = status("VmHWM") - before
    rows["%s %s, %d slides: written" % (job, kind, slides_count)] = written
print(json.dumps(rows))
"""


def run(checkout, rounds):
    tree = tree_of(checkout)
    best = {}
    for kind in KINDS:
        for size in SIZES:
            best.update(best_rounds(tree, ONE_ROUND, rounds, "time", str(size), kind))
    for kind in KINDS:
        for job in ("svg", "html"):
            best.update(best_rounds(tree, ONE_ROUND, rounds, job, str(SIZES[-1]), kind))
    return best


def shown(name, value):
    if value is None:
        return "-"
    if name.endswith("peak added") or name.endswith("written"):
        return "%.1f MiB" % (value / 2 ** 20)
    return "%.2f ms" % (value * 1e3)


def main():
    mine, theirs = compare(run, shown)
    for tree, rows in (("this tree", mine), ("other", theirs)):
        if not rows:
            continue
        for kind in KINDS:
            for job in ("svg", "html"):
                small, large = ("%s %s, %d slides" % (job, kind, size) for size in SIZES)
                print("%s: %s %s, %d -> %d slides: x%.1f the time" % (
                    tree, job, kind, SIZES[0], SIZES[-1], rows[large] / rows[small]))
            peak = "html %s, %d slides: " % (kind, SIZES[-1])
            print("%s: html %s, %d slides: peak added %.1f times what it writes" % (
                tree, kind, SIZES[-1], rows[peak + "peak added"] / rows[peak + "written"]))


if __name__ == "__main__":
    main()
