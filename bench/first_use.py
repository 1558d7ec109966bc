"""What the first deck of a fresh process costs: a 50-slide deck with text and a table on every
slide built, saved and read back, as a ratio to a fixed pure-Python loop timed in the same
process (so that a slower machine moves both alike), beside the same job done again there.

    . build/production/env.sh && /usr/bin/python3 bench/first_use.py [runs]

On the production tree, as a program runs (the test tree's assemblies also record every call and
hold the probes, which would be in the figures).

Each run is a fresh interpreter that imports the modules (not timed), times the loop, the first
deck and a second one; the figures are medians over the runs, after one run that warms the
file caches. The first deck pays for what a process does once: compiling the managed code it
meets (none of what was compiled ahead of time), the first save's and load's setup per type.
"""
import statistics
import subprocess
import sys

# The deck's job: built, saved and read back (bench/first_deck.py runs it too).
DECK = r"""
def deck():
    with z.Presentation() as presentation:
        slides = presentation.zeduva
        layout = slides[0].layout_slide
        for i in range(49):
            slides.add_empty_slide(layout)
        for i, slide in enumerate(slides):
            box = slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 40, 40, 400, 60)
            box.text_frame.text = "Slide %d" % i
            table = slide.shapes.add_table(40, 120, [120, 80, 80], [30, 30])
            for row in table.rows:
                for cell in row:
                    cell.text_frame.text = "cell"
        saved = io.BytesIO()
        presentation.save(saved, z.export.SaveFormat.PPTX)
    saved.seek(0)
    with z.Presentation(saved) as loaded:
        assert len(loaded.zeduva) == 50
"""

ONE_RUN = r"""
import io, time
import zelkor.zeduva as z

def loop():
    # The fixed pure-Python work the deck is measured against.
    total = 0
    for i in range(300_000):
        total += i * i % 7
    return total

""" + DECK + r"""
def timed(job):
    start = time.perf_counter()
    job()
    return time.perf_counter() - start

floor = min(timed(loop) for _ in range(3))
first = timed(deck)
again = timed(deck)
floor = min(floor, timed(loop))
print(floor, first, again)
"""


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 7
    results = []
    for i in range(runs + 1):
        out = subprocess.run([sys.executable, "-c", ONE_RUN], check=True, capture_output=True, text=True).stdout
        if i:  # the first run warms the caches
            results.append([float(x) for x in out.split()])
    floor, first, again = (statistics.median(column) for column in zip(*results))
    ratio = statistics.median(f / l for l, f, _ in results)
    print(f"medians of {runs} fresh processes")
    print(f"  pure-Python loop (the floor)          {floor * 1000:8.1f} ms")
    print(f"  first deck (build, save, load)        {first * 1000:8.1f} ms  ({ratio:.1f}x floor)")
    print(f"  the same deck again                   {again * 1000:8.1f} ms  ({again / floor:.1f}x floor)")


if __name__ == "__main__":
    main()
