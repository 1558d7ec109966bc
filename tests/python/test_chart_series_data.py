"""The data road of a chart, with the workbook's cells as the one truth: a chart made with sample
data and one made without; series added by type, name, name cell or cells, inserted, found and
removed, named from their cells; the series' groups and the settings they share; data points of
every series kind added from cells, numbers and strings, read back as cell references or
literals and following their cells, indexed, iterated and removed; points and categories added one
by one keeping their places; categories added as cells or literals, removed and given grouping levels; the data range set and switched; a copied and a
saved chart keeping data of its own; and a point's format and custom error values and a series'
inverted colour answering, kept in a saved deck and a clone's own."""
import pytest

PRELUDE = """
import os, tempfile
from probe import attempt
import zelkor.zeduva as z
c = z.charts
CT, DS = c.ChartType, c.DataSourceType
def chart(type=CT.CLUSTERED_COLUMN, sample=False, shapes=None):
    shapes = z.Presentation().zeduva[0].shapes if shapes is None else shapes
    return shapes.add_chart(type, 10, 20, 300, 200, sample)
def data(type=CT.CLUSTERED_COLUMN):
    d = chart(type).chart_data
    return d, d.chart_data_workbook
def names(d):
    return [s.name.data for s in d.series]
def values(series):
    return [p.value.to_double() for p in series.data_points]
"""


def test_a_chart_made_with_sample_data_has_it_in_its_workbook(build):
    out = build.run(prelude=PRELUDE, code="""
        d = chart(sample=True).chart_data
        book = d.chart_data_workbook
        print(names(d), [cat.value for cat in d.categories], d.get_range())
        print([values(s) for s in d.series], [s.type.name for s in d.series])
        point = d.series[1].data_points[2]
        print(point.value.as_cell.row, point.value.as_cell.column, point.value.data_source_type.name)
        book.get_cell(0, "C4", 50)
        book.get_cell(0, "C1", "Renamed")
        print(point.value.to_double(), d.series[1].name.data, d.categories[0].as_cell.chart_data_worksheet.name)
        plain = chart().chart_data
        print(len(plain.series), len(plain.categories), plain.get_range(), plain.chart_data_workbook.get_cell(0, "B2").value)
        print(type(chart(CT.PIE).chart_data).__name__, chart().chart_data == chart().chart_data)
    """).stdout.splitlines()
    assert out == [
        "['Series 1', 'Series 2', 'Series 3'] ['Category 1', 'Category 2', 'Category 3'] Sheet1!$A$1:$D$4",
        "[[11.0, 12.0, 13.0], [21.0, 22.0, 23.0], [31.0, 32.0, 33.0]] "
        "['CLUSTERED_COLUMN', 'CLUSTERED_COLUMN', 'CLUSTERED_COLUMN']",
        "3 2 WORKSHEET",
        "50.0 Renamed Sheet1",
        "0 0 None None",
        "ChartData False",
    ]


def test_series_are_added_inserted_found_and_removed(build):
    out = build.run(prelude=PRELUDE, code="""
        d, book = data()
        by_type = d.series.add(CT.LINE)
        by_name = d.series.add("Sales", CT.CLUSTERED_COLUMN)
        by_cell = d.series.add(book.get_cell(0, "E1", "From cell"), CT.CLUSTERED_COLUMN)
        by_cells = d.series.add(book.get_cell_collection("F1:G1", False), type=CT.CLUSTERED_COLUMN)
        book.get_cell(0, "F1", "Two"); book.get_cell(0, "G1", "cells")
        inserted = d.series.insert(0, CT.AREA)
        nameless = d.series.add(None, CT.CLUSTERED_COLUMN)
        print(len(d.series), names(d), [type(s).__name__ for s in d.series][:1])
        print(book.get_cell(0, "C1").value, by_name.name.data_source_type.name, by_cells.name.data_source_type.name)
        book.get_cell(0, "E1", "Changed")
        print(by_cell.name.data, d.series.index_of(by_cell), d.series.index_of(None), d.series[-1] == nameless)
        print(d.series.remove(inserted), d.series.remove_at(0), names(d), inserted in d.series)
        by_name.name.data = "Written"
        print(book.get_cell(0, "C1").value, d.series.add(name="Last", type=CT.PIE).name.data, len(d.series))
        print(attempt(lambda: d.series.add(3)), attempt(lambda: d.series.insert(0, None)))
        print(d.series.clear(), len(d.series), list(d.series), by_type.parent_series_group)
    """).stdout.splitlines()
    assert out == [
        "6 [None, None, 'Sales', 'From cell', 'Two cells', None] ['ChartSeries']",
        "Sales WORKSHEET WORKSHEET",
        "Changed 3 -1 True",
        "None None ['Sales', 'Changed', 'Two cells', None] False",
        "Written Last 5",
        "TypeError: [\"can't build ChartType value from 'int'\", \"can't build IChartDataCell value from 'int'\", "
        "\"can't build IChartCellCollection value from 'int'\", \"can't build String from 'int'\"] "
        "TypeError: can't build ChartType value from 'NoneType'",
        "None 0 [] None",
    ]


# chart type: (the combinable group's name, or the error its group gives)
GROUPS = [
    (("CLUSTERED_COLUMN", "STACKED_COLUMN_3D", "PIE_OF_PIE"),
     ["BAR_CHART_VERT_CLUSTERED", "BAR_3D_CHART_VERT_STACKED_COLUMN_3D", "PIE_OF_PIE_CHART"]),
    (("LINE_WITH_MARKERS", "SCATTER_WITH_SMOOTH_LINES", "EXPLODED_DOUGHNUT"),
     ["LINE_CHART_LINE", "SCATTER_SMOOTH_MARKER", "DOUGHNUT_CHART"]),
    (("PERCENTS_STACKED_HORIZONTAL_PYRAMID", "STACKED_AREA", "VOLUME_OPEN_HIGH_LOW_CLOSE"),
     ["BAR_3D_CHART_HORIZ_PERCENTS_STACKED_PYRAMID", "AREA_CHART_STACKED_AREA", "STOCK_VOLUME_OPEN_HIGH_LOW_CLOSE"]),
]


@pytest.mark.parametrize("types, groups", GROUPS)
def test_each_chart_type_falls_in_its_combinable_group(build, types, groups):
    out = build.run(prelude=PRELUDE, code=f"""
        d, book = data()
        for name in {list(types)!r}:
            print(d.series.add(getattr(CT, name)).parent_series_group.type.name)
    """).stdout.splitlines()
    assert out == groups


def test_series_groups_share_their_settings(build):
    out = build.run(prelude=PRELUDE, code="""
        ch = chart()
        d = ch.chart_data
        first, second = d.series.add(CT.CLUSTERED_COLUMN), d.series.add(CT.STACKED_COLUMN)
        third = d.series.add(CT.CLUSTERED_COLUMN)
        group = first.parent_series_group
        print(type(group).__name__, group == third.parent_series_group, group == second.parent_series_group)
        print(group[0] == first, group[1] == third, attempt(lambda: group[2]), [s == first for s in group])
        group.gap_width, group.overlap, group.is_color_varied = 300, -20, True
        print(first.gap_width, third.overlap, third.is_color_varied, second.gap_width, second.overlap)
        print(group.chart == ch, first.chart == ch, group.presentation == ch.presentation, first.slide == ch.slide)
        third.plot_on_second_axis = True
        print(third.parent_series_group == group, third.parent_series_group.plot_on_second_axis, third.gap_width)
        first.type = CT.STACKED_COLUMN
        print(first.parent_series_group == second.parent_series_group, len(list(group)))
        print(type(d.series_groups).__name__, attempt(lambda: d.series.add(CT.BUBBLE).parent_series_group.type))
    """).stdout.splitlines()
    assert out[:4] == [
        "ChartSeriesGroup True False",
        "True True IndexError: list index out of range [True, False]",
        "300 -20 True 150 0",
        "True True True True",
    ]
    assert out[4:6] == ["False True 150", "True 0"]
    assert out[6].startswith("IChartSeriesGroupCollection RuntimeError: Proxy error(System.InvalidOperationException)")


# method, arguments (cells by name), the point's values to read: (value property, expected, source)
POINTS = [
    ("bar", ("B2",), [("value", 4.0, "WORKSHEET")]),
    ("bar", (2.5,), [("value", 2.5, "DOUBLE_LITERALS")]),
    ("line", ("B2",), [("value", 4.0, "WORKSHEET")]),
    ("pie", (7,), [("value", 7.0, "DOUBLE_LITERALS")]),
    ("stock", ("B2",), [("value", 4.0, "WORKSHEET")]),
    ("doughnut", (1.5,), [("value", 1.5, "DOUBLE_LITERALS")]),
    ("area", ("C3",), [("value", 9.0, "WORKSHEET")]),
    ("radar", (3,), [("value", 3.0, "DOUBLE_LITERALS")]),
    ("surface", ("C3",), [("value", 9.0, "WORKSHEET")]),
    ("scatter", ("B2", "C3"), [("x_value", 4, "WORKSHEET"), ("y_value", 9.0, "WORKSHEET")]),
    ("scatter", ("north", 2.0), [("x_value", "north", "STRING_LITERALS"), ("y_value", 2.0, "DOUBLE_LITERALS")]),
    ("scatter", (1.5, "C3"), [("x_value", 1.5, "DOUBLE_LITERALS"), ("y_value", 9.0, "WORKSHEET")]),
    ("bubble", ("B2", 2.0, "C3"), [("x_value", 4, "WORKSHEET"), ("y_value", 2.0, "DOUBLE_LITERALS"),
                                   ("bubble_size", 9.0, "WORKSHEET")]),
    ("bubble", ("x", "B2", 5.0), [("x_value", "x", "STRING_LITERALS"), ("y_value", 4.0, "WORKSHEET"),
                                  ("bubble_size", 5.0, "DOUBLE_LITERALS")]),
    ("sunburst", ("B2",), [("size_value", 4.0, "WORKSHEET")]),
    ("treemap", ("C3",), [("size_value", 9.0, "WORKSHEET")]),
    ("map", ("B2",), [("color_value", 4.0, "WORKSHEET")]),
    ("box_and_whisker", ("B2",), [("value", 4.0, "WORKSHEET")]),
    ("waterfall", ("C3",), [("value", 9.0, "WORKSHEET")]),
    ("histogram", ("B2",), [("value", 4.0, "WORKSHEET")]),
    ("funnel", ("C3",), [("value", 9.0, "WORKSHEET")]),
]


def test_data_points_of_every_series_kind_land_where_they_are_given(build):
    out = build.run(prelude=PRELUDE, code=f"""
        d, book = data()
        book.get_cell(0, "B2", 4); book.get_cell(0, "C3", 9)
        series = d.series.add(CT.CLUSTERED_COLUMN)
        def arg(a):
            return book.get_cell(0, a) if isinstance(a, str) and a[:1] in "BC" and a[1:].isdigit() else a
        for kind, args, reads in {POINTS!r}:
            point = getattr(series.data_points, "add_data_point_for_" + kind + "_series")(*map(arg, args))
            got = []
            for name, expected, source in reads:
                value = getattr(point, name)
                read = value.data if name == "x_value" else value.to_double()
                got.append(read == expected and value.data_source_type.name == source)
            print(kind, type(point).__name__, got)
        print(series.data_points.length, [p.index for p in series.data_points][-3:])
    """).stdout.splitlines()
    assert out == [f"{kind} ChartDataPoint {[True] * len(reads)}" for kind, _, reads in POINTS] + [
        f"{len(POINTS)} [{len(POINTS) - 3}, {len(POINTS) - 2}, {len(POINTS) - 1}]"]


def test_point_values_follow_their_cells_or_keep_their_literals(build):
    out = build.run(prelude=PRELUDE, code="""
        d, book = data()
        points = d.series.add(CT.CLUSTERED_BAR).data_points
        cell = book.get_cell(0, "B2", 1)
        by_cell, by_number = points.add_data_point_for_bar_series(cell), points.add_data_point_for_bar_series(5)
        cell.value = 8
        print(by_cell.value.to_double(), by_cell.value.data, by_cell.value.as_cell == cell, by_number.value.as_cell)
        by_cell.value.data = 12
        print(cell.value, by_cell.value.as_literal_double)
        cell.value = "text"
        print(by_cell.value.to_double())
        by_number.value.as_cell = book.get_cell(0, "B3", 6)
        print(by_number.value.to_double(), by_number.value.data_source_type.name)
        cell.value = 12
        by_cell.value.data_source_type = DS.DOUBLE_LITERALS
        cell.value = 3
        print(by_cell.value.data_source_type.name, by_cell.value.data, by_cell.value.as_cell)
        print(attempt(lambda: setattr(by_cell.value, "data_source_type", DS.WORKSHEET)).split(":")[0])
        by_cell.value.as_literal_double = 4
        by_cell.value.as_cell = None
        print(by_cell.value.to_double(), type(by_cell.value).__name__, isinstance(by_cell.value, c.BaseChartValue))
        points.data_source_type_for_values = DS.DOUBLE_LITERALS
        book.get_cell(0, "B3", 100)
        print(by_number.value.to_double(), points.data_source_type_for_values.name)
    """).stdout.splitlines()
    assert out == ["8.0 8 True None", "12 12.0", "nan", "6.0 WORKSHEET", "DOUBLE_LITERALS 12.0 None", "RuntimeError",
                   "4.0 DoubleChartValue True", "6.0 DOUBLE_LITERALS"]


def test_points_are_indexed_iterated_and_removed(build):
    out = build.run(prelude=PRELUDE, code="""
        d, book = data()
        points = d.series.add(CT.LINE).data_points
        made = [points.add_data_point_for_line_series(float(n)) for n in range(4)]
        print(len(points), points[-1].index, [p.value.to_double() for p in points[1:3]], made[2] in points)
        print(points.remove(made[0]), points.remove_at(0), [p.index for p in points], made[2].index)
        made[2].remove()
        print([p.value.to_double() for p in points], made[2].index, attempt(lambda: points[1]))
        print(points.get_or_create_data_point_by_idx(3).index, len(points), points.get_or_create_data_point_by_idx(0) == made[3])
        print(attempt(lambda: points.get_or_create_data_point_by_idx(-1)))
        print(attempt(lambda: points.add_data_point_for_line_series(None)).split(":")[0], points.clear(), len(points))
    """).stdout.splitlines()
    assert out == [
        "4 3 [1.0, 2.0] True",
        "None None [0, 1] 0",
        "[3.0] 0 IndexError: list index out of range",
        "3 4 True",
        "OverflowError: can't convert negative int to unsigned",
        "RuntimeError None 0",
    ]


def test_points_and_categories_added_one_by_one_keep_their_places(build):
    # Each add numbers only the new point, each removal the points after the one it took, and a
    # category added by value goes below the last one that refers to a cell, found from the end.
    out = build.run(prelude=PRELUDE, code="""
        import io
        p = z.Presentation()
        p.zeduva[0].shapes.clear()
        d = chart(shapes=p.zeduva[0].shapes).chart_data
        points = d.series.add(CT.LINE).data_points
        for n in range(6):
            points.add_data_point_for_line_series(float(n))
        points.remove_at(3)
        points[1].remove()
        points.add_data_point_for_line_series(6.0)
        cats = d.categories
        cats.add("a"), cats.add("b")
        cats.use_cells = False
        cats.add("lit"), cats.add("lit2")
        cats.use_cells = True
        def report(d):
            return ([(p.index, p.value.to_double()) for p in d.series[0].data_points],
                    [(cat.value, cat.as_cell.row if cat.use_cell else None) for cat in d.categories])
        print(cats.add("c").as_cell.row, *report(d))
        cats.remove_at(4), cats.remove_at(1), cats.remove_at(0)
        print(cats.add("d").as_cell.row, cats.add("e").as_cell.row)
        saved = io.BytesIO()
        p.save(saved, z.export.SaveFormat.PPTX)
        back = z.Presentation(io.BytesIO(saved.getvalue())).zeduva[0].shapes[0].chart_data
        print(report(back) == report(d), report(back)[0] == [(i, v) for i, v in enumerate((0.0, 2.0, 4.0, 5.0, 6.0))])
    """).stdout.splitlines()
    assert out == [
        "3 [(0, 0.0), (1, 2.0), (2, 4.0), (3, 5.0), (4, 6.0)] "
        "[('a', 1), ('b', 2), ('lit', None), ('lit2', None), ('c', 3)]",
        # only literals left: the next cell after the count, then the one below it
        "3 4",
        "True True",
    ]


def test_categories_are_cells_or_literals_with_grouping_levels(build):
    out = build.run(prelude=PRELUDE, code="""
        d, book = data()
        cats = d.categories
        north = cats.add("North")
        south = cats.add(book.get_cell(0, "A3", "South"))
        east = cats.add(5)
        print([cat.value for cat in cats], north.use_cell, north.as_cell.row, east.as_cell.row, book.get_cell(0, "A4").value)
        cats.use_cells = False
        west = cats.add("West")
        print(west.use_cell, west.as_cell, west.as_literal, north.as_literal, cats.length)
        book.get_cell(0, "A2", "Nord")
        south.value = "Sud"
        print(north.value, book.get_cell(0, "A3").value, cats.index_of(south), cats.index_of(west))
        north.as_literal = "Literal"
        print(north.use_cell, north.value, book.get_cell(0, "A2").value)
        print(cats.remove(east), west.remove(), cats.remove_at(0), [cat.value for cat in cats])
        moved = cats.add(book.get_cell(0, "C5", "Deep"))
        levels = moved.grouping_levels
        print(levels.set_grouping_item(1, "Year"), levels.set_grouping_item(0, "Quarter"), cats.grouping_level_count)
        print(levels[0].value, levels[1].value, levels[1].column, book.get_cell(0, "A5").value, attempt(lambda: levels[2]))
        print(levels.delete_grouping_item(1), cats.grouping_level_count, book.get_cell(0, "A5").value)
        print(attempt(lambda: levels.set_grouping_item(2, "x")).split(":")[0],
              attempt(lambda: cats[0].grouping_levels.set_grouping_item(0, "x")).split(":")[0])
        print(cats.clear(), cats.length, attempt(lambda: cats.add(chart_data_cell=None)).split(":")[0])
    """).stdout.splitlines()
    assert out == [
        "['North', 'South', 5] True 1 3 5",
        "False None West None 4",
        "Nord Sud 1 3",
        "False Literal Nord",
        "None None None ['Sud']",
        "None None 2",
        "Quarter Year 0 Year IndexError: list index out of range",
        "None 1 None",
        "RuntimeError RuntimeError",
        "None 0 RuntimeError",
    ]


def test_the_data_range_is_read_set_and_switched(build):
    out = build.run(prelude=PRELUDE, code="""
        d, book = data()
        for name, value in (("A2", "Q1"), ("A3", "Q2"), ("B1", "North"), ("C1", "South"),
                            ("B2", 1), ("B3", 2), ("C2", 3), ("C3", 4)):
            book.get_cell(0, name, value)
        d.set_range("Sheet1!$A$1:$C$3")
        print(d.get_range(), names(d), [cat.value for cat in d.categories], [values(s) for s in d.series])
        d.switch_row_column()
        print(d.get_range(), names(d), [cat.value for cat in d.categories], [values(s) for s in d.series])
        book.get_cell(0, "C2", 30)
        print(values(d.series[0]), d.series[0].type.name)
        print(attempt(lambda: d.set_range("Other!A1:B2")).split(":")[0], names(d))
    """).stdout.splitlines()
    assert out == [
        "Sheet1!$A$1:$C$3 ['North', 'South'] ['Q1', 'Q2'] [[1.0, 2.0], [3.0, 4.0]]",
        "Sheet1!$A$1:$C$3 ['Q1', 'Q2'] ['North', 'South'] [[1.0, 3.0], [2.0, 4.0]]",
        "[1.0, 30.0] CLUSTERED_COLUMN",
        "RuntimeError ['Q1', 'Q2']",
    ]


# The range a chart's data answers once its data changed (the sample's, or a range set in a form of
# its own): the cells in use, also read back from a saved deck.
RANGES = [
    # all data replaced through the workbook by 2 categories and 2 series
    ("d.series.clear(); d.categories.clear(); book.clear(0); fill(d, book, 2, 2)", "Sheet1!$A$1:$C$3"),
    ("d.series.clear(); d.categories.clear()", "None"),
    ("d.series.remove_at(2)", "Sheet1!$A$1:$C$4"),
    ("d.categories.add(book.get_cell(0, 'A5', 'Category 4'))", "Sheet1!$A$1:$D$5"),
    # a range set answers as given while the data is what it set
    ("d.set_range('Sheet1!A1:B3')", "Sheet1!A1:B3"),
    ("d.set_range('Sheet1!A1:B3'); fill(d, book, 2, 1, first=2)", "Sheet1!$A$1:$C$3"),
    ("d.set_range('Sheet1!A1:D4'); d.switch_row_column()", "Sheet1!$A$1:$D$4"),
]


@pytest.mark.parametrize("change, answer", RANGES)
def test_the_data_range_answers_the_cells_in_use_once_the_data_changed(build, change, answer):
    out = build.run(prelude=PRELUDE, code="""
        import io
        def fill(d, book, categories, series, first=1):
            # categories in column A from row 2, series from column `first` on, named in row 1
            for i in range(categories):
                if first == 1:
                    d.categories.add(book.get_cell(0, i + 1, 0, f"C{i}"))
            for j in range(first, first + series):
                s = d.series.add(book.get_cell(0, 0, j, f"S{j}"), CT.CLUSTERED_COLUMN)
                for i in range(categories):
                    s.data_points.add_data_point_for_bar_series(book.get_cell(0, i + 1, j, 10 * j + i))
        p = z.Presentation()
        ch = chart(sample=True, shapes=p.zeduva[0].shapes)
        d, book = ch.chart_data, ch.chart_data.chart_data_workbook
        %s
        saved = io.BytesIO()
        p.save(saved, z.export.SaveFormat.PPTX)
        print(d.get_range(), z.Presentation(io.BytesIO(saved.getvalue())).zeduva[0].shapes[-1].chart_data.get_range())
    """ % change).stdout.splitlines()
    assert out == [f"{answer} {answer}"]


def test_a_copied_and_a_saved_chart_keep_their_own_data(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        p.zeduva[0].shapes.clear()
        slide = p.zeduva[0]
        ch = chart(sample=True, shapes=slide.shapes)
        d = ch.chart_data
        d.chart_data_workbook.get_cell(0, "B2", 99)
        d.series[0].parent_series_group.gap_width = 222
        d.series.add("Extra", CT.LINE).data_points.add_data_point_for_line_series(d.chart_data_workbook.get_cell(0, "E2", 7))
        copy = p.zeduva.add_clone(slide).shapes[0].chart_data
        copy.chart_data_workbook.get_cell(0, "B2", 1)
        print(values(d.series[0]), values(copy.series[0]), names(copy), copy.series[0].gap_width)
        path = os.path.join(tempfile.mkdtemp(), "deck.pptx")
        p.save(path, z.export.SaveFormat.PPTX)
        with z.Presentation(path) as again:
            loaded = again.zeduva[0].shapes[0]
            data = loaded.chart_data
            print(names(data), values(data.series[0]), values(data.series[3]), data.series[0].gap_width)
            data.chart_data_workbook.get_cell(0, "E2", 70)
            print(values(data.series[3]), data.series[3].chart == loaded, data.get_range())
    """).stdout.splitlines()
    assert out == [
        "[99.0, 12.0, 13.0] [1.0, 12.0, 13.0] ['Series 1', 'Series 2', 'Series 3', 'Extra'] 222",
        "['Series 1', 'Series 2', 'Series 3', 'Extra'] [99.0, 12.0, 13.0] [7.0] 222",
        "[70.0] True Sheet1!$A$1:$E$4",
    ]



# Each part as it comes fresh (its kind and what it reads) and what it reads once set to the number
# n: a pie slice's format by its fill, the series' inverted colour, each custom error value of a point.
OWN_PARTS = {
    "point format": ("Format", "('NOT_DEFINED', 'Color(argb=0x00000000)')", "('SOLID', 'Color(argb=0xFF{:06X})')"),
    "inverted solid fill color": ("ColorFormat", "Color(argb=0x00000000)", "Color(argb=0xFF{:06X})"),
    "x_minus": ("DoubleChartValue", "nan", "{:.1f}"),
    "x_plus": ("DoubleChartValue", "nan", "{:.1f}"),
    "y_minus": ("DoubleChartValue", "nan", "{:.1f}"),
    "y_plus": ("DoubleChartValue", "nan", "{:.1f}"),
}


def test_a_points_format_and_error_values_and_the_inverted_colour_are_kept_apart(build):
    out = build.run(prelude=PRELUDE, code="""
        from zelkor.pictura import Color
        def colour(n): return Color(0xFF000000 | n)
        def point(d): return d.series[0].data_points[1]
        def paint(f, n):
            f.fill.fill_type = z.FillType.SOLID
            f.fill.solid_fill_color.color = colour(n)
        def value(side): return (lambda d: getattr(point(d).error_bars_custom_values, side),
                                 lambda v, n: setattr(v, "as_literal_double", n), lambda v: repr(v.to_double()))
        # name: (reach it from a chart's data, set it to n, read it)
        cases = {
            "point format": (lambda d: point(d).format, paint,
                             lambda f: repr((f.fill.fill_type.name, repr(f.fill.solid_fill_color.color)))),
            "inverted solid fill color": (lambda d: d.series[0].inverted_solid_fill_color,
                                          lambda c, n: setattr(c, "color", colour(n)), lambda c: repr(c.color)),
            **{side: value(side) for side in ("x_minus", "x_plus", "y_minus", "y_plus")},
        }
        p = z.Presentation()
        p.zeduva[0].shapes.clear()
        slide = p.zeduva[0]
        d = chart(CT.PIE, sample=True, shapes=slide.shapes).chart_data
        for n, (reach, put, read) in enumerate(cases.values(), 1):
            print(type(reach(d)).__name__, read(reach(d)), end=" | ")
            put(reach(d), n)
            print(read(reach(d)))
        copy = p.zeduva.add_clone(slide).shapes[0].chart_data
        for n, (reach, put, read) in enumerate(cases.values(), 11):
            put(reach(copy), n)
        path = os.path.join(tempfile.mkdtemp(), "deck.pptx")
        p.save(path, z.export.SaveFormat.PPTX)
        with z.Presentation(path) as again:
            for reach, put, read in cases.values():
                print(read(reach(d)), read(reach(copy)), read(reach(again.zeduva[0].shapes[0].chart_data)),
                      read(reach(again.zeduva[1].shapes[0].chart_data)))
    """).stdout.splitlines()
    parts = list(OWN_PARTS.values())
    # fresh, then set; then the original and its clone, which changed its own, and both as saved
    assert out[:6] == [f"{kind} {fresh} | {set_to.format(n)}" for n, (kind, fresh, set_to) in enumerate(parts, 1)]
    assert out[6:] == [f"{set_to.format(n)} {set_to.format(n + 10)} {set_to.format(n)} {set_to.format(n + 10)}"
                       for n, (kind, fresh, set_to) in enumerate(parts, 1)]
