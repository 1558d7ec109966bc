"""The cost per item of changing a large collection: sections added, removed and moved in a deck
of N slides, rows and columns of a table of N added, cloned in and removed, and the series of a
chart of N added and removed, at N = 200 and N = 2,000 in one process. A change should cost what
it changes, not what the collection already holds.

    . build/production/env.sh && taskset -c 0,1 /usr/bin/python3 bench/big_collections.py

On the production tree, as a program runs (the test tree's assemblies also record every call,
which would be in the figures). Each figure is the best of three rounds, a fresh collection each,
per item in microseconds; beside it the figure at 2,000 over the one at 200, which must stay
within its bound (the program exits with 1 when one does not).
"""
import sys
import time

import zelkor.zeduva as z

C = z.charts
SIZES = (200, 2000)
BOUND = 2.5
ROUNDS = 3


def deck(count, sectioned=False):
    """A deck of `count` slides; with a section a slide when asked."""
    p = z.Presentation()
    slides, blank = p.zeduva, p.layout_zeduva[5]
    if not sectioned:
        for _ in range(count - 1):
            slides.add_empty_slide(blank)
        return p
    for i in range(count):
        p.sections.append_empty_section(f"s{i}")
        slides.add_empty_slide(blank)
    slides.remove_at(0)
    return p


def add_section_per_slide(count):
    p = deck(count)
    slides, sections = list(p.zeduva), p.sections

    def run():
        for i, slide in enumerate(slides):
            sections.add_section(f"s{i}", slide)
    return run


def remove_every_other_section(method):
    # (every other one, so that each removal moves one slide, not a run that the removals before it grew)
    def make(count):
        sections = deck(2 * count, sectioned=True).sections
        remove = getattr(sections, method)

        def run():
            for i in range(1, count + 1):
                remove(sections[i])
        return run
    return make


def move_each_section_up(count):
    sections = deck(count, sectioned=True).sections

    def run():
        for i in range(count - 1):
            sections.reorder_section_with_zeduva(sections[i + 1], i)
    return run


def table(count, axis):
    lines = [10.0] * 4
    shapes = z.Presentation().zeduva[0].shapes
    t = shapes.add_table(0, 0, lines if axis == "rows" else [10.0] * count, [10.0] * count if axis == "rows" else lines)
    return getattr(t, axis)


def grow(axis, where):
    def make(count):
        lines = table(1, axis)

        def run():
            for _ in range(count):
                if where == "end":
                    lines.add_clone(lines[0], False)
                else:
                    lines.insert_clone(len(lines) - 1, lines[0], False)
        return run
    return make


def shrink(axis):
    def make(count):
        lines = table(count + 1, axis)

        def run():
            for _ in range(count):
                lines.remove_at(len(lines) - 1, False)
        return run
    return make


def chart_series(count=0):
    chart = z.Presentation().zeduva[0].shapes.add_chart(C.ChartType.CLUSTERED_COLUMN, 0, 0, 400, 300)
    series = chart.chart_data.series
    series.clear()
    types = (C.ChartType.CLUSTERED_COLUMN, C.ChartType.LINE)
    for i in range(count):
        series.add(f"s{i}", types[i % 2])
    return series, types


def add_series(count):
    series, types = chart_series()

    def run():
        for i in range(count):
            series.add(f"s{i}", types[i % 2])
    return run


def remove_last_series(count):
    series, _ = chart_series(count)

    def run():
        for _ in range(count):
            series.remove_at(len(series) - 1)
    return run


OPERATIONS = [
    ("sections: add_section at each slide", add_section_per_slide),
    ("sections: remove_section (every other)", remove_every_other_section("remove_section")),
    ("sections: remove_section_with_zeduva (every other)", remove_every_other_section("remove_section_with_zeduva")),
    ("sections: reorder_section_with_zeduva (up 1)", move_each_section_up),
    ("table rows: add_clone", grow("rows", "end")),
    ("table rows: insert_clone before the last", grow("rows", "before last")),
    ("table rows: remove_at the last", shrink("rows")),
    ("table columns: add_clone", grow("columns", "end")),
    ("table columns: insert_clone before the last", grow("columns", "before last")),
    ("table columns: remove_at the last", shrink("columns")),
    ("chart series: add (column and line in turn)", add_series),
    ("chart series: remove_at the last", remove_last_series),
]


def per_item(make, count):
    best = float("inf")
    for _ in range(ROUNDS):
        run = make(count)
        start = time.perf_counter()
        run()
        best = min(best, (time.perf_counter() - start) / count)
    return best * 1e6


def main():
    width = max(len(name) for name, _ in OPERATIONS)
    print(f"{'operation':{width}} {'us at 200':>10} {'us at 2,000':>12} {'ratio':>6} (bound {BOUND:.1f})")
    past = []
    for name, make in OPERATIONS:
        small, large = (per_item(make, count) for count in SIZES)
        ratio = large / small
        mark = "" if ratio <= BOUND else "  past the bound"
        if mark:
            past.append(name)
        print(f"{name:{width}} {small:10.2f} {large:12.2f} {ratio:6.2f}{mark}")
    if past:
        print(f"{len(past)} past the bound of {BOUND:.1f}: {', '.join(past)}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
