"""A chart workbook's calculation: each formula is computed after the formulas it refers to, so
that chains of formulas (running totals, a chain of two-term sums, a range over many formulas) give
their values, through chains deeper than a call of each into the next could go; a formula that
meets an error gives it, a cell's calculate(True) brings up to date what it reaches and no more,
and every formula of a cycle of references, and what refers to one, gives "#VALUE!"; a formula
spelt as a spreadsheet takes it gives what its plain spelling gives."""

PRELUDE = """
import zelkor.zeduva as z
c = z.charts
book = z.Presentation().zeduva[0].shapes.add_chart(c.ChartType.CLUSTERED_COLUMN, 10, 20, 300, 200, False) \\
    .chart_data.chart_data_workbook
def value(name):
    return book.get_cell(0, name).value
"""


def test_chains_of_formulas_give_their_values(build):
    # Running totals C[i] = C[i-1] + B[i] over 2,000 rows (set from the last row up, so that the
    # calculation meets the end of the chain first), D1 the sum of the 2,000 totals, and a chain of
    # 32 two-term sums H[i] = H[i+1] + H[i+2] (the Fibonacci numbers).
    out = build.run(prelude=PRELUDE, code="""
        for i in range(2000, 0, -1):
            book.get_cell(0, f"B{i}", i)
            book.get_cell(0, f"C{i}").formula = f"=C{i - 1}+B{i}" if i > 1 else "=B1"
        book.get_cell(0, "D1").formula = "=SUM(C1:C2000)"
        for i in range(1, 33):
            book.get_cell(0, f"H{i}").formula = f"=H{i + 1}+H{i + 2}" if i <= 30 else "=1"
        book.calculate_formulas()
        print(value("C1000"), value("C2000"), value("D1"), value("H30"), value("H1"))
        # calculate(True) of a cell computes the formulas it reaches, and leaves the others as they were
        book.get_cell(0, "B1", 101)
        book.get_cell(0, "C1000").calculate(True)
        print(value("C999"), value("C1000"), value("C1001"), value("D1"))
        book.calculate_formulas()
        print(value("C2000"), value("D1"))
        # an error meets every formula after it
        book.get_cell(0, "B1500", "text")
        book.calculate_formulas()
        print(value("C1499"), value("C1500"), value("C2000"), value("D1"))
        # a cycle: each of its formulas and what refers to one gives #VALUE!; the rest is computed
        book.get_cell(0, "B1500", 1500)
        book.get_cell(0, "C1").formula = "=C2000+B1"
        book.get_cell(0, "H32").formula = "=H32"
        book.get_cell(0, "H31").formula = "=1"
        book.calculate_formulas()
        print(value("C1"), value("C1000"), value("C2000"), value("D1"), value("H32"), value("H31"), value("H1"))
    """).stdout.splitlines()
    assert out == [
        "500500.0 2001000.0 1335334000.0 2.0 2178309.0",
        "499600.0 500600.0 501501.0 1335334000.0",
        "2001100.0 1335534000.0",
        "1124350.0 #VALUE! #VALUE! #VALUE!",
        "#VALUE! #VALUE! #VALUE! #VALUE! #VALUE! 1.0 #VALUE!",
    ]


def test_a_chain_deeper_than_calls_can_go(build):
    # 50,000 formulas each adding 1 to the one above (a call of each formula into the next overflows
    # the thread's stack well before that); then closed into a cycle.
    out = build.run(prelude=PRELUDE, code="""
        rows = 50000
        for i in range(rows, 0, -1):
            book.get_cell(0, f"A{i}").formula = f"=A{i - 1}+1" if i > 1 else "=1"
        book.calculate_formulas()
        print(value("A2"), value(f"A{rows}"))
        book.get_cell(0, "A1").formula = "=10"
        book.get_cell(0, f"A{rows}").calculate(True)
        print(value(f"A{rows}"))
        book.get_cell(0, "A1").formula = f"=A{rows}"
        book.calculate_formulas()
        print(value("A1"), value("A2"), value(f"A{rows}"))
    """).stdout.splitlines()
    assert out == ["2.0 50000.0", "50009.0", "#VALUE! #VALUE! #VALUE!"]


# (a formula nested as deep as the reading goes, or past it; its value), with B2:B4 10, 20 and 30
NESTED = [
    ("(" * 1000 + "1" + ")" * 1000, 1.0),
    ("SUM(" * 1000 + "1" + ")" * 1000, 1.0),
    ("SUM(" * 1001 + "1" + ")" * 1001, "#VALUE!"),
    # a reference or a range that an argument is by itself is bound as a number is
    ("SUM(" * 1000 + "B2" + ")" * 1000, 10.0),
    ("SUM(" * 1001 + "B2" + ")" * 1001, "#VALUE!"),
    ("SUM(" * 1000 + "B2:B4" + ")" * 1000, 60.0),
    ("SUM(" * 1001 + "B2:B4" + ")" * 1001, "#VALUE!"),
    ("(" * 100000 + "1" + ")" * 100000, "#VALUE!"),
    ("-" * 100000 + "1", "#VALUE!"),
    ("COUNT(" * 100000 + "1" + ")" * 100000, "#VALUE!"),
]


def test_a_formula_nested_past_the_reading_gives_value_error(build):
    # A formula nested deeper than its reading goes is unreadable, not a stack that overflows and
    # ends the process; a formula that refers to it gives its error.
    out = build.run(prelude=PRELUDE, code=f"""
        book.get_cell(0, "B1").formula = "=A1+1"
        for name, number in (("B2", 10), ("B3", 20), ("B4", 30)):
            book.get_cell(0, name, number)
        for formula, _ in {NESTED!r}:
            book.get_cell(0, "A1").formula = formula
            book.calculate_formulas()
            print(value("A1"), value("B1"))
    """).stdout.splitlines()
    assert out == [f"{given} {given + 1 if isinstance(given, float) else given}" for _, given in NESTED]


# (a formula as a spreadsheet takes it, its plain spelling, their value), with B2:B4 10, 20 and 30
SPELLINGS = [
    ("=.5*B2", "=0.5*B2", 5.0),
    ("=-.25+B3", "=-0.25+B3", 19.75),
    ("=sheet1!B2", "=Sheet1!B2", 10.0),
    ("='sheet1'!B4", "=Sheet1!B4", 30.0),
    ("=SUM(SHEET1!B2:B4)", "=SUM(Sheet1!B2:B4)", 60.0),
    ("=SUM(B2 : B4)", "=SUM(B2:B4)", 60.0),
    ("=COUNT(sheet1!$B$2 :$B$3, B4: B4)", "=COUNT(Sheet1!$B$2:$B$3, B4:B4)", 3.0),
    ("=b2", "=B2", 10.0),
    ("=sum(b2:b4)", "=SUM(B2:B4)", 60.0),
    # a worksheet the workbook lacks is none in any case
    ("=sheet2!B2", "=Sheet2!B2", "#VALUE!"),
]


def test_a_formula_spelt_as_a_spreadsheet_takes_it(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for name, number in (("B2", 10), ("B3", 20), ("B4", 30)):
            book.get_cell(0, name, number)
        for spellings in {[row[:2] for row in SPELLINGS]!r}:
            values = []
            for formula in spellings:
                book.get_cell(0, "A1").formula = formula
                book.calculate_formulas()
                values.append(value("A1"))
            print(*values)
    """).stdout.splitlines()
    assert out == [f"{given} {given}" for *_, given in SPELLINGS]
