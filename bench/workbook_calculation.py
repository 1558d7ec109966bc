"""What a chart workbook's calculation (`calculate_formulas()`) costs as its chains of formulas grow,
for this checkout's production tree and, side by side, for a second checkout's (a build of another
commit):

    taskset -c 0 /usr/bin/python3 bench/workbook_calculation.py [OTHER_CHECKOUT] [ROUNDS]

The workbooks: 2,000 formulas that refer to numbers alone (C[i] = B[i]*2 + SUM(B1:B3): what a
workbook without chains costs, the same on a tree that computes a formula again where another
refers to it; timed first, it also settles the process, so that the first size of the chains is
not timed in a process newer than the next), running totals (B[i] a number, C[i] = C[i-1] + B[i])
over 200 and 2,000 rows, and a chain of two-term formulas (H[i] = H[i+1] + H[i+2], the last two
1) of 16, 24 and 32 cells. Each is calculated after a first calculation five times (once where the
first took half a second), the best of them all. A size whose smaller one took more than a tenth
of a second is not run, so that a tree whose cost grows with the chain's paths, not its cells,
stops at 24 rather than taking half a minute at 32. Fresh interpreters of each checkout's
build/production tree (its build/ where it has none) take turns, ROUNDS times (default 5), their
runtime compiling each method once, optimised, on its first call; a row gives each tree's best
figure and this tree's over the other's. The lines after the table give each tree's growth: the
time of 2,000 rows over that of 200 (a cost that follows the cells and their references gives
about 10; the bound is 15), and of 24 and 32 cells over that of 16 (the bound is 4 at 32).
"""
import os

from first_deck import tree_of
from side_by_side import best_rounds, compare

SETTLED = {"DOTNET_TieredCompilation": "0", "DOTNET_ReadyToRun": "0"}

ONE_ROUND = r"""
import json, time
import zelkor.zeduva as z
c = z.charts

def workbook():
    shapes = z.Presentation().zeduva[0].shapes
    return shapes.add_chart(c.ChartType.CLUSTERED_COLUMN, 10, 20, 300, 200, False).chart_data.chart_data_workbook

def running_totals(rows):
    book = workbook()
    for i in range(1, rows + 1):
        book.get_cell(0, f"B{i}", i)
        book.get_cell(0, f"C{i}").formula = f"=C{i - 1}+B{i}" if i > 1 else "=B1"
    return book

def two_term_chain(cells):
    book = workbook()
    for i in range(1, cells + 1):
        book.get_cell(0, f"H{i}").formula = f"=H{i + 1}+H{i + 2}" if i <= cells - 2 else "=1"
    return book

def numbers_only(rows):
    book = workbook()
    for i in range(1, rows + 1):
        book.get_cell(0, f"B{i}", i)
        book.get_cell(0, f"C{i}").formula = f"=B{i}*2+SUM(B1:B3)"
    return book

def calculation(book):
    start = time.perf_counter()
    book.calculate_formulas()
    spent = [time.perf_counter() - start]
    for _ in range(5 if spent[0] < 0.5 else 1):
        start = time.perf_counter()
        book.calculate_formulas()
        spent.append(time.perf_counter() - start)
    return min(spent)

rows = {}
for kind, make, sizes in (("formulas of numbers alone, rows", numbers_only, (2000,)),
                          ("running totals, rows", running_totals, (200, 2000)),
                          ("two-term chain, cells", two_term_chain, (16, 24, 32))):
    for size in sizes:
        rows[f"{kind}: {size}"] = spent = calculation(make(size))
        if spent > 0.1:
            break
print(json.dumps(rows))
"""


def run(checkout, rounds):
    return best_rounds(tree_of(checkout), ONE_ROUND, rounds)


def shown(name, value):
    if value is None:
        return "-"
    return "%.3f s" % value if value >= 0.1 else "%.3f ms" % (value * 1e3)


def growth(figures):
    """Each growth the lines give: (what, ratio) where both sizes were run."""
    pairs = [("2,000 rows over 200", "running totals, rows: 2000", "running totals, rows: 200"),
             ("24 cells over 16", "two-term chain, cells: 24", "two-term chain, cells: 16"),
             ("32 cells over 16", "two-term chain, cells: 32", "two-term chain, cells: 16")]
    return [(what, figures[large] / figures[small]) for what, large, small in pairs
            if large in figures and small in figures]


def main():
    os.environ.update(SETTLED)
    mine, theirs = compare(run, shown)
    for tree, figures in (("this tree", mine), ("other tree", theirs)):
        if figures:
            print(tree + ": " + ", ".join("%s x%.1f" % pair for pair in growth(figures)))


if __name__ == "__main__":
    main()
