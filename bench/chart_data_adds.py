"""What adding one data point to a series, and one category to a chart's data, costs through the
Python API at a small and at a large count; an add should cost the same whatever the count, so
the ratio of the two figures should stay near 1.

    . build/production/env.sh && /usr/bin/python3 bench/chart_data_adds.py [SMALL LARGE]

On the production tree, as a program runs (the test tree's assemblies also record every call,
which would be in the figures).

A collection is filled to the count first (not timed); a round then adds 500 items at its end,
and takes them off again (not timed), so that every round starts at the same count. Each figure
is the best of five rounds, in microseconds per add, after a second of rounds that are not
counted. Points are added by value (a literal), categories by value (written into the next cell
of the categories' column).
"""
import sys
import time

import zelkor.zeduva as z

CT = z.charts.ChartType
ROUND = 500


def chart_data():
    return z.Presentation().zeduva[0].shapes.add_chart(CT.CLUSTERED_BAR, 0, 0, 400, 300, False).chart_data


def points(count):
    """A series of `count` points; each add gives it another."""
    items = chart_data().series.add(CT.CLUSTERED_BAR).data_points
    for _ in range(count):
        items.add_data_point_for_bar_series(1.0)
    return items, lambda: items.add_data_point_for_bar_series(1.0)


def categories(count):
    """The categories of a chart's data, `count` of them; each add gives another."""
    items = chart_data().categories
    for i in range(count):
        items.add(f"c{i}")
    return items, lambda: items.add("new")


def per_add(items, add, count):
    """One round's time per add, the collection put back to `count` items after it."""
    start = time.perf_counter()
    for _ in range(ROUND):
        add()
    spent = time.perf_counter() - start
    for index in range(count + ROUND - 1, count - 1, -1):
        items.remove_at(index)
    return spent / ROUND


def best(make, count, warm=1.0, rounds=5):
    items, add = make(count)
    until = time.perf_counter() + warm
    while time.perf_counter() < until:
        per_add(items, add, count)
    return min(per_add(items, add, count) for _ in range(rounds))


def main(small=2_000, large=20_000):
    print(f"{'case':24} {small:>10} {large:>10}  ratio (us per add)")
    for name, make in (("data point", points), ("category", categories)):
        at_small, at_large = best(make, small), best(make, large)
        print(f"{name:24} {at_small * 1e6:10.2f} {at_large * 1e6:10.2f}  {at_large / at_small:5.2f}")


if __name__ == "__main__":
    main(*map(int, sys.argv[1:3]))
