"""What the walk of faces costs (the fonts manager's get_fonts and replace_font), side by side with a
second checkout's production tree (a build of another commit):

    . build/production/env.sh && taskset -c 0 /usr/bin/python3 bench/font_walk.py [OTHER_CHECKOUT] [ROUNDS]

Each tree runs in fresh interpreters of its production build, one round each in turn, ROUNDS times
(default 5); a row gives each tree's best round and the ratio of this checkout's to the other's.

The rows: the process's first listing of the faces of a deck of one chart whose one series has
1,000 data points (a few of its texts naming faces), which meets the chart's classes for the first
time; listing the faces of such a deck of 1,000, 10,000 and 100,000 points, and of one whose
workbook holds as many cells more, the best of a few listings after a first (what the listing
costs should follow the chart's text formats, not its data); a deck of 300 and of 3,000 slides of
9 boxes of text, its first listing, a later one, the first replace_font after those listings and a
later one, and what the first listing adds to the process's peak memory, per run of text (what a
read makes of the deck stays with it).
"""
import os

from side_by_side import best_rounds, compare

ONE_ROUND = r"""
import json, resource, time
import zelkor.zeduva as z

CT = z.charts.ChartType
RECT = z.ShapeType.RECTANGLE
rows = {}

def timed(job):
    start = time.perf_counter()
    job()
    return time.perf_counter() - start

def best(job, repeat=5):
    return min(timed(job) for _ in range(repeat))

def chart(points=0, cells=0):
    p = z.Presentation()
    c = p.zeduva[0].shapes.add_chart(CT.CLUSTERED_COLUMN, 0, 0, 400, 300)
    c.has_legend = True
    c.legend.text_format.portion_format.latin_font = z.FontData("Legend")
    series = c.chart_data.series[0]
    added = series.data_points
    for i in range(points):
        added.add_data_point_for_bar_series(float(i))
    added[2].label.text_format.portion_format.latin_font = z.FontData("Label")
    book = c.chart_data.chart_data_workbook
    for i in range(cells):
        book.get_cell(0, 10 + i // 10, 10 + i % 10, i)
    return p

for count in (1000, 10000, 100000):
    fonts = chart(points=count).fonts_manager
    first = timed(fonts.get_fonts)
    if count == 1000:
        rows["a process's first get_fonts, a chart of 1000 points"] = first
    rows["get_fonts, a chart of %d points" % count] = best(fonts.get_fonts)
for count in (1000, 100000):
    fonts = chart(cells=count).fonts_manager
    fonts.get_fonts()
    rows["get_fonts, a chart of %d cells" % count] = best(fonts.get_fonts)

def boxes(slides):
    p = z.Presentation()
    pages = p.zeduva
    layout = pages[0].layout_slide
    for s in range(slides):
        add = (pages[0] if s == 0 else pages.add_empty_slide(layout)).shapes.add_auto_shape
        for b in range(9):
            add(RECT, b * 5, b * 5, 100, 40).add_text_frame("text %d" % b)
    return p

kept = []
for slides in (300, 3000):
    p = boxes(slides)
    fonts = p.fonts_manager
    fonts.get_fonts()  # (the manager itself, and what a first call of a process compiles)
    kept.append(p)
    p = boxes(slides)
    fonts = p.fonts_manager
    peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
    name = "%d slides of 9 boxes" % slides
    rows["first get_fonts, " + name] = timed(fonts.get_fonts)
    rows["KiB a run the first listing adds at peak, " + name] = (
        resource.getrusage(resource.RUSAGE_SELF).ru_maxrss - peak) / (9 * slides)
    rows["a later get_fonts, " + name] = best(fonts.get_fonts, 3)
    same, other = z.FontData("Absent"), z.FontData("Other")
    rows["first replace_font after listings, " + name] = timed(lambda: fonts.replace_font(same, other))
    rows["a later replace_font, " + name] = best(lambda: fonts.replace_font(same, other), 3)
    del p, fonts
print(json.dumps(rows))
"""


def run(checkout, rounds):
    return best_rounds(os.path.join(checkout, "build", "production"), ONE_ROUND, rounds)


def shown(name, value):
    if value is None:
        return "-"
    if name.startswith("KiB"):
        return "%.2f KiB" % value
    return "%.2f ms" % (value * 1e3) if value >= 1e-3 else "%.1f us" % (value * 1e6)


def main():
    mine, theirs = compare(run, shown)
    for tree, figures in (("this tree", mine), ("other", theirs)):
        if not figures:
            continue
        points = figures["get_fonts, a chart of 100000 points"] / figures["get_fonts, a chart of 1000 points"]
        chart = figures["a process's first get_fonts, a chart of 1000 points"] / figures["get_fonts, a chart of 1000 points"]
        first = figures["first get_fonts, 3000 slides of 9 boxes"] / figures["a later get_fonts, 3000 slides of 9 boxes"]
        print("%s: 100,000 points over 1,000: x%.1f; a process's first listing of a chart over a later one: x%.1f; "
              "a first listing of 3,000 slides over a later one: x%.2f" % (tree, points, chart, first))


if __name__ == "__main__":
    main()
