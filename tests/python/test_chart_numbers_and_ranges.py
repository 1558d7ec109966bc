"""Where a chart keeps its numbers and where its workbook makes cells: a range as large as a
worksheet is refused at once where its cells would be made, and read without making them where a
formula sums it; a part of a formula whose value is not a finite number gives "#NUM!" wherever
it stands (COUNT leaves it out), and an average of finite numbers is finite; every route that
stores a number of a chart (a setter, an add, a literal given as text) refuses infinity as the
setters that refused it before do; a deck saved while those routes took such numbers still opens,
reads and saves."""
import pathlib

import pytest

# Saved by a build whose routes took them: the plot area's x, the title's width, a data label's y,
# the error bars' value, a trend line's forward, the vertical axis's tick label rotation and
# overflow bin (infinite) and bin width (-1), the series group's split position, a point's literal
# given as "Infinity", a point added with -inf, a literal category of inf and one of [1, 2], and
# cell E2 holding what the formula 1E308*10 gave.
EARLIER = pathlib.Path(__file__).resolve().parent / "data" / "non-finite" / "chart.pptx"

PRELUDE = """
import re
from probe import attempt
import zelkor.zeduva as z
c = z.charts
inf = float("inf")
def chart(sample=True):
    return z.Presentation().zeduva[0].shapes.add_chart(c.ChartType.CLUSTERED_COLUMN, 10, 20, 300, 200, sample)
def told(f):
    # The first line of a refusal as "Exception: message", or None where f is taken.
    said = attempt(f)
    if not isinstance(said, str) or not said.startswith("RuntimeError"):
        return None
    return re.sub(r"RuntimeError: Proxy error\\(System\\.(\\w+)\\): (.*?)(?: \\(Parameter '\\w+'\\))?$", r"\\1: \\2",
                  said.split("\\n")[0])
"""


@pytest.mark.fresh_process
def test_a_range_as_large_as_a_worksheet_makes_no_cells(build):
    # With the runtime's heap held to 1 GB (the whole worksheet's cells would take hundreds of GB):
    # a request for the cells of a range past a whole column is refused before any is made, a
    # whole column is taken, and formulas over the whole worksheet are computed from the cells
    # that hold something.
    out = build.run(prelude=PRELUDE, code="""
        ch = chart()
        book = ch.chart_data.chart_data_workbook
        for formula in ("Sheet1!$A$1:$XFD$1048576", "Sheet1!$A$1:$B$524289", "Sheet1!$A$1:$XFE$1"):
            print(told(lambda: book.get_cell_collection(formula, False)))
        column = book.get_cell_collection("Sheet1!$E$1:$E$1048576", True)
        print(column.count, column.get_cells_address())
        last = book.get_cell(0, "XFD1048576")
        for formula in ("SUM(A1:XFC1048576)", "COUNT(A1:XFD1048575)+MAX(A1:XFD1048575)", "AVERAGE(B2:D1048576)",
                        "SUM(A1:XFD1048576)", "A1:XFD1048575+1", "SUM(A1:XFE1)"):
            last.formula = formula
            book.calculate_formulas()
            print(formula, last.value)
        print(ch.chart_data.get_range(), [p.value.to_double() for p in ch.chart_data.series[0].data_points])
    """, env=build.env(DOTNET_GCHeapHardLimit="0x40000000"), timeout=120).stdout.splitlines()
    assert out == [
        "ArgumentException: The range 'Sheet1!$A$1:$XFD$1048576' holds 17179869184 cells; a range gives at most "
        "1048576 (a whole column).",
        "ArgumentException: The range 'Sheet1!$A$1:$B$524289' holds 1048578 cells; a range gives at most "
        "1048576 (a whole column).",
        "ArgumentOutOfRangeException: A worksheet has 16384 columns (A to XFD), counted from 0.",
        "1048576 Sheet1!$E$1:$E$1048576",
        "SUM(A1:XFC1048576) 198.0",
        "COUNT(A1:XFD1048575)+MAX(A1:XFD1048575) 42.0",
        "AVERAGE(B2:D1048576) 22.0",
        # the cell itself lies in the range; a range is no number for arithmetic; past the worksheet
        "SUM(A1:XFD1048576) #VALUE!",
        "A1:XFD1048575+1 #VALUE!",
        "SUM(A1:XFE1) #VALUE!",
        "Sheet1!$A$1:$D$4 [11.0, 12.0, 13.0]",
    ]


# (what cells B9 and C9 of the sample chart's workbook hold, the formula of D9, what D9 gives)
FORMULAS = [
    ("", "", "1E308*10", "#NUM!"),
    ("", "", "-1E308*10", "#NUM!"),
    ("", "", "1E400", "#NUM!"),
    ("", "", "1E308*10-1E308*10", "#NUM!"),
    # a part that is not finite is "#NUM!" wherever it stands: inside a function, under a division
    ("", "", "MIN(1E308*10, 5)", "#NUM!"),
    ("", "", "1/(1E308*10)", "#NUM!"),
    ("", "", "0*1E400", "#NUM!"),
    ("", "", "SUM(1E308, 1E308)/10", "#NUM!"),
    ("'Infinity'", "", "B9+1", "#NUM!"),
    ("'Infinity'", "", "SUM(B2:B9)", "#NUM!"),
    # an error of a cell referred to is the formula's error
    ("", "=1E308*10", "C9*0", "#NUM!"),
    ("", "=1E308*10", "MAX(C2:C9)", "#NUM!"),
    ("", "=1E308*10", "MIN(C9, 5)", "#NUM!"),
    ("", "=A2+1", "C9+1", "#VALUE!"),
    # an average of finite numbers is finite, though their sum is not
    ("", "", "AVERAGE(1E308, 1E308)", 1e308),
    ("1E308", "=1E308", "AVERAGE(B9, C9, 1E308)", 1e308),
    ("", "", "AVERAGE(-1E308, -1E308, 1E308)", -1e308 / 3),
    # COUNT counts numbers: a part or a cell whose value is an error is left out, but not a cycle
    ("", "", "COUNT(1E308*10, 5, 1/0)", 1.0),
    ("", "=1E308*10", "COUNT(C9, C2:C9, 5)", 4.0),
    ("", "=D9", "COUNT(C9, 5)", "#VALUE!"),
    # what stays finite is a number, and what gave "#VALUE!" still does
    ("", "", "1E308+1E308/10", 1.1e308),
    ("'text'", "", "SUM(B2:B9)", 36.0),
    ("", "", "1/0", "#VALUE!"),
]


def test_a_formula_whose_result_is_not_a_finite_number_gives_num(build):
    out = build.run(prelude=PRELUDE, code=f"""
        ch = chart()
        book = ch.chart_data.chart_data_workbook
        point = ch.chart_data.series[0].data_points[0]
        point.value.as_cell = book.get_cell(0, "D9")
        for b9, c9, formula, _ in {FORMULAS!r}:
            for name, held in (("B9", b9), ("C9", c9)):
                cell = book.get_cell(0, name)
                if held.startswith("="):
                    cell.formula = held
                else:
                    cell.value = eval(held) if held else None
            book.get_cell(0, "D9").formula = formula
            book.calculate_formulas()
            # the chart's point that refers to the cell reads it as no number
            print(repr(book.get_cell(0, "D9").value), point.value.to_double())
    """).stdout.splitlines()
    assert out == [f"{given!r} {given if isinstance(given, float) else 'nan'}" for *_, given in FORMULAS]


# (what is set on the sample chart `ch`, its first series `s`, its vertical axis `axis`, a literal
# point value `lit` or its first category `cat`; what reads it back; its refusal; an everyday
# setting that is taken)
SETTINGS = [
    ("ch.plot_area.x = inf", "ch.plot_area.x", "A plot area's x is a finite number", "ch.plot_area.x = 12.5"),
    ("ch.plot_area.height = -inf", "ch.plot_area.height", "A plot area's height is a finite number",
     "ch.plot_area.height = 12.5"),
    ("ch.chart_title.width = inf", "ch.chart_title.width", "A title's width is a finite number",
     "ch.chart_title.width = 12.5"),
    ("axis.title.y = -inf", "axis.title.y", "A title's y is a finite number", "axis.title.y = 12.5"),
    ("s.data_points[0].label.x = inf", "s.data_points[0].label.x", "A data label's x is a finite number",
     "s.data_points[0].label.x = 12.5"),
    ("s.data_points[0].label.height = inf", "s.data_points[0].label.height", "A data label's height is a finite number",
     "s.data_points[0].label.height = 12.5"),
    ("s.error_bars_y_format.value = inf", "s.error_bars_y_format.value", "An error bar's value is a finite number",
     "s.error_bars_y_format.value = 12.5"),
    ("trend.forward = inf", "trend.forward", "A trend line's forward is a finite number", "trend.forward = 12.5"),
    ("trend.backward = -inf", "trend.backward", "A trend line's backward is a finite number", "trend.backward = 12.5"),
    ("trend.intercept = inf", "trend.intercept", "A trend line's intercept is a finite number", "trend.intercept = 12.5"),
    ("axis.tick_label_rotation_angle = inf", "axis.tick_label_rotation_angle",
     "An axis's tick label rotation is a finite number", "axis.tick_label_rotation_angle = -45"),
    ("axis.overflow_bin = inf", "axis.overflow_bin", "An axis's overflow bin is a finite number", "axis.overflow_bin = 12.5"),
    ("axis.underflow_bin = -inf", "axis.underflow_bin", "An axis's underflow bin is a finite number",
     "axis.underflow_bin = -12.5"),
    ("axis.bin_width = inf", "axis.bin_width", "An axis's bin width is a finite number above zero", "axis.bin_width = 0.5"),
    ("axis.bin_width = 0", "axis.bin_width", "An axis's bin width is a finite number above zero", "axis.bin_width = 2"),
    ("axis.bin_width = -1", "axis.bin_width", "An axis's bin width is a finite number above zero", "axis.bin_width = 2"),
    ("s.parent_series_group.pie_split_position = inf", "s.parent_series_group.pie_split_position",
     "A series group's split position is a finite number", "s.parent_series_group.pie_split_position = 12.5"),
    # a literal as the value keeps it: a text that reads as infinity is infinity
    ("lit.data = 'Infinity'", "lit.data", "A value's number is a finite number", "lit.data = '12.5'"),
    ("lit.data = '-Infinity'", "lit.data", "A value's number is a finite number", "lit.data = 12.5"),
    ("x.data = inf", "x.data", "A value's number is a finite number", "x.data = 'twelve'"),
    ("cat.as_literal = inf", "(cat.as_literal, cat.value, cat.use_cell)", "A category's number is a finite number",
     "cat.as_literal = 12.5"),
    ("cat.as_literal = [1, 2]", "(cat.as_literal, cat.value, cat.use_cell)",
     "A category holds one value, not a list of values.", "cat.as_literal = 'twelve'"),
    ("lit_cat.value = inf", "lit_cat.value", "A category's number is a finite number", "lit_cat.value = 12.5"),
    ("lit_cat.value = (1, 2)", "lit_cat.value", "A category holds one value, not a list of values.",
     "lit_cat.value = 12.5"),
]


@pytest.mark.parametrize("change, read, refused, everyday", SETTINGS, ids=[change for change, *_ in SETTINGS])
def test_a_number_of_a_chart_is_refused_where_it_is_stored(build, change, read, refused, everyday):
    out = build.run(prelude=PRELUDE, code=f"""
        ch = chart()
        ch.has_title = True
        s, axis = ch.chart_data.series[0], ch.axes.vertical_axis
        trend = s.trend_lines.add(c.TrendlineType.LINEAR)
        lit = s.data_points[1].value
        lit.data_source_type = c.DataSourceType.DOUBLE_LITERALS
        x = ch.chart_data.series[0].data_points.add_data_point_for_scatter_series(1.5, 2.5).x_value
        cat = ch.chart_data.categories[0]
        lit_cat = ch.chart_data.categories[1]
        lit_cat.as_literal = "literal"
        before = repr({read})
        print(told(lambda: exec({change!r})))
        print(repr({read}) == before)
        print(told(lambda: exec({everyday!r})), repr({read}) != before)
    """).stdout.splitlines()
    assert out[0].startswith("Argument") and refused in out[0], out
    assert out[1:] == ["True", "None True"], out


# (an add of the sample chart's first series' points, its arguments)
ADDS = [(method, args) for method in ("bar", "line", "pie", "area", "radar", "doughnut", "stock", "surface")
        for args in (("inf",),)] + [
    ("scatter", ("inf", "1.0")),
    ("scatter", ("1.0", "-inf")),
    ("scatter", ("'x'", "inf")),
    ("bubble", ("1.0", "2.0", "inf")),
    ("bubble", ("inf", "2.0", "3.0")),
    ("bubble", ("'x'", "inf", "3.0")),
]


def test_a_point_added_with_a_number_that_is_not_finite_is_refused(build):
    out = build.run(prelude=PRELUDE, code=f"""
        points = chart().chart_data.series[0].data_points
        for method, args in {ADDS!r}:
            add = getattr(points, "add_data_point_for_" + method + "_series")
            count = len(points)
            print(told(lambda: add(*map(eval, args))), len(points) == count)
            finite = [a.replace("inf", "4.5") for a in args]
            point = add(*map(eval, finite))
            print(len(points) == count + 1, point.value.to_double() if len(args) == 1 else point.y_value.to_double())
    """).stdout.splitlines()
    expected = []
    for method, args in ADDS:
        sign = "-" if "-inf" in args else ""
        expected += [f"ArgumentOutOfRangeException: A value's number is a finite number (or NaN, not set), "
                     f"not {sign}Infinity. True",
                     f"True {4.5 if len(args) == 1 else float(args[1].replace('inf', '4.5'))}"]
    assert out == expected


def test_a_deck_saved_with_such_numbers_opens_reads_and_saves(build):
    # What the earlier build took reads back as it was, after a save too; a change through a route
    # is checked as ever, and an everyday one taken.
    out = build.run(prelude=PRELUDE, code=f"""
        from decks import reloaded
        def held(deck):
            ch = [s for s in deck.zeduva[0].shapes if hasattr(s, "chart_data")][0]
            data, axis = ch.chart_data, ch.axes.vertical_axis
            s = data.series[0]
            return ch, [ch.plot_area.x, ch.chart_title.width, s.data_points[0].label.y, s.error_bars_y_format.value,
                        s.trend_lines[0].forward, axis.tick_label_rotation_angle, axis.overflow_bin, axis.bin_width,
                        s.parent_series_group.pie_split_position, s.data_points[1].value.data,
                        s.data_points[len(s.data_points) - 1].value.data, data.categories[3].value,
                        list(data.categories[4].value), data.chart_data_workbook.get_cell(0, "E2").value]
        ch, first = held(z.Presentation({str(EARLIER)!r}))
        print(first)
        print(held(reloaded(ch.presentation))[1] == first)
        print(told(lambda: setattr(ch.plot_area, "x", inf)), ch.plot_area.x)
        ch.plot_area.x = 5
        ch.chart_data.series[0].data_points[1].value.data = 2
        print(held(reloaded(ch.presentation))[1][:1], held(reloaded(ch.presentation))[1][9])
        ch.chart_data.switch_row_column()
        print(len(ch.chart_data.series), len(ch.chart_data.categories))
    """).stdout.splitlines()
    assert out == [
        "[inf, -inf, inf, inf, inf, inf, inf, -1.0, inf, inf, -inf, inf, [1, 2], inf]",
        "True",
        "ArgumentOutOfRangeException: A plot area's x is a finite number (or NaN, not set), not Infinity. inf",
        "[5.0] 2.0",
        "5 3",
    ]



# (a value of the earlier deck's chart, made to refer to its cell E2; what lets go of the cell)
LET_GO = [
    ("data.series[1].data_points[0].value", "v.as_cell = None"),
    ("data.series[1].data_points[0].value", "v.data_source_type = c.DataSourceType.DOUBLE_LITERALS"),
    ("data.series[1].data_points[0].value",
     "data.series[1].data_points.data_source_type_for_values = c.DataSourceType.DOUBLE_LITERALS"),
    ("data.series[2].data_points[1].error_bars_custom_values.y_plus", "v.as_cell = None"),
    ("data.series[2].data_points[2].x_value", "v.as_cell = None"),
    ("data.series[2].data_points[2].x_value", "v.data_source_type = c.DataSourceType.DOUBLE_LITERALS"),
]


@pytest.mark.parametrize("value, let_go", LET_GO, ids=[f"{value}|{let_go}" for value, let_go in LET_GO])
def test_a_value_lets_go_of_a_number_the_deck_holds(build, value, let_go):
    # E2 of the earlier deck holds infinity: a value that refers to it lets go of it as the deck
    # holds it, which a save keeps; the value's setters still refuse infinity from a caller.
    out = build.run(prelude=PRELUDE, code=f"""
        from decks import reloaded
        def chart_of(deck):
            return [s for s in deck.zeduva[0].shapes if hasattr(s, "chart_data")][0]
        deck = z.Presentation({str(EARLIER)!r})
        data = chart_of(deck).chart_data
        e2 = data.chart_data_workbook.get_cell(0, "E2")
        v = {value}
        v.as_cell = e2
        print(v.data_source_type.name, v.to_double())
        print(told(lambda: exec({let_go!r})))
        print(v.data_source_type.name, v.as_cell, v.data, v.to_double(), e2.value)
        data = chart_of(reloaded(deck)).chart_data
        print({value}.data)
        print(told(lambda: setattr(v, "as_literal_double", -inf)), v.data)
    """).stdout.splitlines()
    assert out == [
        "WORKSHEET inf",
        "None",
        "DOUBLE_LITERALS None inf inf inf",
        "inf",
        "ArgumentOutOfRangeException: A value's number is a finite number (or NaN, not set), not -Infinity. inf",
    ]


# (a text that cell F2 of the sample chart's workbook holds, what a chart's value reads it as, what
# the formula F2+1 gives, what a literal of a point's value given the text holds or its refusal)
TEXTS = [
    ("1e999", "nan", "#NUM!", "not Infinity"),
    ("Infinity", "nan", "#NUM!", "not Infinity"),
    (" INFINITY ", "nan", "#NUM!", "not Infinity"),
    ("-1E999", "nan", "#NUM!", "not -Infinity"),
    ("-infinity", "nan", "#NUM!", "not -Infinity"),
    # what spells a finite number, or none, reads as it did
    (" 12.5 ", "12.5", "13.5", "12.5"),
    ("twelve", "nan", "#VALUE!", "nan"),
]


def test_a_text_read_as_a_number_of_a_chart_follows_the_finite_rule(build):
    # A cell holds the text as a text; every value of a chart that reads it as a number reads a text
    # that spells one that is not finite as no number (a point's, a histogram point's, an error
    # bar's, a scatter point's x value that refers to it or holds it), as the formula that refers to
    # it gives "#NUM!"; a value let go of the cell keeps what it read, and a point's literal given
    # such a text refuses it as it refuses that number.
    out = build.run(prelude=PRELUDE, code=f"""
        ch = chart()
        book = ch.chart_data.chart_data_workbook
        points = ch.chart_data.series[0].data_points
        f2, g2 = book.get_cell(0, "F2"), book.get_cell(0, "G2")
        lit = points[2].value
        lit.data_source_type = c.DataSourceType.DOUBLE_LITERALS
        for text, *_ in {TEXTS!r}:
            f2.value = text
            g2.formula = "F2+1"
            book.calculate_formulas()
            point, bar = points[0].value, points[1].error_bars_custom_values.y_plus
            point.as_cell = bar.as_cell = f2
            x_cell = points.add_data_point_for_scatter_series(f2, 1.0).x_value
            x_text = points.add_data_point_for_scatter_series(text, 1.0).x_value
            x_set = points.add_data_point_for_scatter_series(1.0, 1.0).x_value
            x_set.as_literal_string = text
            held = [point, points.add_data_point_for_histogram_series(f2).value, bar, x_cell, x_text, x_set]
            reads = {{str(v.to_double()) for v in held}}
            print(f2.value == text == x_text.data == x_set.data, reads, g2.value)
            point.as_cell = None
            x_cell.as_cell = None
            print(point.data_source_type.name, point.to_double(), repr(x_cell.data), x_cell.to_double())
            said = told(lambda: setattr(lit, "data", text))
            print(said or lit.data)
    """).stdout.splitlines()
    expected = []
    for text, reads, formula, literal in TEXTS:
        expected += [f"True {{{reads!r}}} {formula}", f"DOUBLE_LITERALS {reads} {text!r} {reads}",
                     f"ArgumentOutOfRangeException: A value's number is a finite number (or NaN, not set), {literal}."
                     if literal.startswith("not") else literal]
    assert out == expected



# (a format of the sample chart `ch`, the same format of a slide's shape `sh`, the number set on
# both; whether it is taken)
FORMATS = [
    ("ch.chart_data.series[0].format.line", "sh.line_format", "width", True),
    ("ch.text_format.text_block_format", "sh.text_frame.text_frame_format", "rotation_angle", True),
    ("ch.text_format.paragraph_format", "sh.text_frame.paragraphs[0].paragraph_format", "space_before", True),
    ("ch.text_format.portion_format", "sh.text_frame.paragraphs[0].portions[0].portion_format", "font_height", False),
]


def test_a_charts_formats_take_the_numbers_the_same_formats_take_on_a_slide(build):
    # The finite rule covers a chart's data and settings, not the format types its parts share with
    # every shape: those follow their own rules in a chart as on a slide (a font height's refuses
    # infinity, a line's width takes it), and a deck saves and opens with what they took.
    out = build.run(prelude=PRELUDE, code=f"""
        from decks import reloaded
        ch = chart()
        deck = ch.presentation
        sh = deck.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 100, 100)
        sh.text_frame.text = "text"
        for in_chart, on_slide, number, _ in {FORMATS!r}:
            said = [told(lambda: setattr(eval(f), number, -inf)) for f in (in_chart, on_slide)]
            print(said[0] == said[1], said[0] is None)
        shapes = reloaded(deck).zeduva[0].shapes
        ch = [s for s in shapes if hasattr(s, "chart_data")][0]
        sh = shapes[len(shapes) - 1]
        for in_chart, on_slide, number, _ in {FORMATS!r}:
            print(getattr(eval(in_chart), number), getattr(eval(on_slide), number))
    """).stdout.splitlines()
    # what a font height refused leaves is what it was: not set
    assert out == [f"True {taken}" for *_, taken in FORMATS] + ["-inf -inf" if taken else "nan nan" for *_, taken in FORMATS]
