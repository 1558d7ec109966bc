"""The cost of asking where a cell of a table lies (its column span, first row and column),
for the first and the last cell of a small and a large table; the figures should not grow
with the table.

    . build/production/env.sh && /usr/bin/python3 bench/table_cell_place.py

On the production tree, as a program runs (the test tree's assemblies also record every call,
which would be in the figures).

Each figure is the best of five timeit repeats, per read, in microseconds.
"""
import timeit

import zelkor.zeduva as z


def table(size):
    return z.Presentation().zeduva[0].shapes.add_table(0, 0, [10] * size, [10] * size)


def main(count=20000):
    print(f"{'case':40} us per read")
    for size in (10, 100):
        rows = table(size).rows
        for where, cell in (("first", rows[0][0]), ("last", rows[size - 1][size - 1])):
            for member in ("col_span", "first_row_index", "first_column_index"):
                best = min(timeit.repeat(lambda: getattr(cell, member), number=count, repeat=5)) / count
                print(f"{f'{size}x{size} {where} cell {member}':40} {best * 1e6:8.2f}")


if __name__ == "__main__":
    main()
