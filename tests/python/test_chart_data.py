"""A chart's data and its workbook: the four types and their interfaces as Python sees them, the
bindings their host states ask, and the road from a chart to its data: the workbook's cells by
worksheet name or index and by cell name or row and column (storing a value on the way), ranges
of cells, clearing and recalculating a sheet, the worksheets as a read-only sequence, the link to
an external workbook and the data range; the overload groups' and converters' refusals, and a
saved deck carrying the chart's cells."""
import pytest

import probe
from interpreter_messages import noargs


PRELUDE = """
import probe
import os, tempfile
from probe import attempt
import zelkor.zeduva as z
c = z.charts
def chart(sample=False):
    return z.Presentation().zeduva[0].shapes.add_chart(c.ChartType.CLUSTERED_COLUMN, 10, 20, 300, 200, sample)
def workbook():
    return chart().chart_data.chart_data_workbook
"""

NONE = "TypeError: type has no available constructor"
BUILTINS = ["get_type"]
SEQ = ["contains", "count", "copy"]

# name: (additional interfaces, members in table order)
SURFACES = {
    "ChartData": (["IChartData"],
                  ["set_external_workbook", "get_range", "set_range", "switch_row_column"] + BUILTINS +
                  ["chart_data_workbook", "series", "series_groups", "categories", "use_secondary_categories",
                   "secondary_categories", "data_source_type", "external_workbook_path"]),
    "ChartDataWorkbook": (["IChartDataWorkbook"],
                          ["get_cell", "get_cell_collection", "clear", "calculate_formulas"] + BUILTINS + ["worksheets"]),
    "ChartDataWorksheet": (["IChartDataWorksheet"], BUILTINS + ["name", "index"]),
    "ChartDataWorksheetCollection": (["IChartDataWorksheetCollection", "_IColWrapper", "_IterableWrapper"],
                                     SEQ + BUILTINS + ["length", "as_i_collection", "as_i_enumerable"]),
    "IChartDataWorksheetCollection": (["_IColWrapper", "_IterableWrapper"],
                                      SEQ + BUILTINS + ["length", "as_i_collection", "as_i_enumerable"]),
}


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for name in {list(SURFACES)!r}:
            T = getattr(c, name)
            probe.print_surface(T, T.__bases__)
        for name in ("IChartData", "IChartDataWorkbook", "IChartDataWorksheet"):
            print(name, "_additional_interfaces" in vars(getattr(c, name)), attempt(getattr(c, name)))
    """).stdout.splitlines()
    expected = []
    for sets, members in SURFACES.values():
        expected += [f"(<class 'object'>,) {sets} True {NONE}", str(members)]
    assert out == expected + [f"{name} False {NONE}" for name in ("IChartData", "IChartDataWorkbook", "IChartDataWorksheet")]


@pytest.mark.parametrize("refused, outcomes", [
    # the worksheet collection asks its interface after its own binding; the interface asks itself
    ("WrpCs_IChartDa_B64F0817.get_AsICollection",
     {"ChartDataWorksheetCollection": True, "IChartDataWorksheetCollection": False, "ChartDataWorksheet": None}),
    ("WrpCs_ChartDat_BFA2B959.btp_SqGetItemNoCheck",
     {"ChartDataWorksheetCollection": False, "IChartDataWorksheetCollection": None}),
    # the other classes ask their own binding alone
    ("WrpCs_IChartDa_BE5D88E0.btp_TypeOf", {"ChartData": None, "IChartData": False}),
    ("WrpCs_ChartDat_D7CE0664.call_004_GetCell", {"ChartDataWorkbook": False, "IChartDataWorkbook": None}),
    ("WrpCs_IChartDa_482BE3D4.btp_CastAs", {"ChartDataWorksheet": None, "IChartDataWorksheet": False}),
])
def test_host_states_ask_their_bindings(build, refused, outcomes):
    wrapper, entry = refused.split(".")
    out, expected = probe.refused_states(build, list(outcomes), "WrpNs_Charts." + wrapper, entry, outcomes,
                                         "zelkor.zeduva.charts")
    assert out == expected


def test_a_chart_reaches_its_data_and_workbook(build):
    out = build.run(prelude=PRELUDE, code="""
        data = chart().chart_data
        book = data.chart_data_workbook
        print(type(data).__name__, type(book).__name__, type(book.worksheets).__name__)
        print(data.external_workbook_path, data.get_range(), data.use_secondary_categories)
        cell = book.get_cell(0, "B2")
        print(type(cell).__name__, type(cell.chart_data_worksheet).__name__, cell.chart_data_worksheet.name)
        print(book.worksheets[0] == cell.chart_data_worksheet, cell == book.get_cell(0, 1, 1))
    """).stdout.splitlines()
    assert out == ["ChartData ChartDataWorkbook ChartDataWorksheetCollection", "None None False",
                   "ChartDataCell ChartDataWorksheet Sheet1", "True True"]


# arguments of get_cell: (row, column, value) of the cell it returns
GET_CELL = [
    ((0, "B2"), "1 1 None"),
    ((0, "$c$10"), "9 2 None"),
    (("Sheet1", 3, 4), "3 4 None"),
    ((0, 3, 4), "3 4 None"),
    ((0, "AA1", 7), "0 26 7"),
    ((0, 2, 1, 2.5), "2 1 2.5"),
    ((0, 2, 1, "text"), "2 1 text"),
]


def test_get_cell_takes_its_overload_by_the_arguments(build):
    out = build.run(prelude=PRELUDE, code=f"""
        book = workbook()
        for args in {[args for args, _ in GET_CELL]!r}:
            cell = book.get_cell(*args)
            print(cell.row, cell.column, cell.value)
        print(book.get_cell(0, "AA1").value, book.get_cell(0, 2, 1).value)
        cell = book.get_cell(worksheet_index=0, row=5, column=6)
        print(cell.row, cell.column, book.get_cell(worksheet_name="Sheet1", row=5, column=6) == cell)
        print(book.get_cell(worksheet_index=0, cell_name="G6") == cell, book.get_cell(0, cell_name="G6", value=1).value)
    """).stdout.splitlines()
    assert out == [expected for _, expected in GET_CELL] + ["7 text", "5 6 True", "True 1"]


def test_get_cell_refuses_what_no_overload_takes(build):
    out = build.run(prelude=PRELUDE, code="""
        book = workbook()
        def messages(*args, **kwargs):
            try:
                book.get_cell(*args, **kwargs)
            except TypeError as error:
                return error.args[0]
        two = messages(0, 1)
        print(len(two), two[2])
        print(messages(0, "A1", object())[3])
        print(len(messages(True, 1, 2)), len(messages(0, 1, 2, 3, 4)), len(messages(0, cell_name=1)))
        for args in ((None, 1, 2), (0, None), (5, "A1"), ("Other", 0, 0), (0, "A0"), (0, "1A"), (0, -1, 0)):
            print(attempt(lambda: book.get_cell(*args)).split(":")[0])
    """).stdout.splitlines()
    assert out == ["5 can't build String from 'int'", "unknown variant type", "5 5 5"] + ["RuntimeError"] * 7


def test_ranges_clearing_and_formulas_of_the_workbook(build):
    out = build.run(prelude=PRELUDE, code="""
        book = workbook()
        for name, value in (("A1", 1), ("B1", 2), ("A2", 3), ("B2", "x")):
            book.get_cell(0, name, value)
        cells = book.get_cell_collection("Sheet1!$A$1:$B$2", False)
        print(type(cells).__name__, cells.count, [cell.value for cell in cells], cells.get_cells_address())
        print(book.get_cell_collection("=B2:A1", True).get_cells_address(), book.get_cell_collection("A2", False).count)
        total = book.get_cell(0, "C1")
        total.formula = "=SUM(A1:B2)*2+A2/3"
        other = book.get_cell(0, "C2")
        other.formula = "C1+1"
        print(total.value, other.value, book.calculate_formulas(), total.value, other.value, total.formula)
        print(book.clear(0), [cell.value for cell in cells], total.formula)
        for bad in (lambda: book.get_cell_collection("A1", 0), lambda: book.get_cell_collection(1, False),
                    lambda: book.clear(True), lambda: book.calculate_formulas(1), lambda: book.clear(1),
                    lambda: book.get_cell_collection("A1:B2:C3", False)):
            print(attempt(bad).splitlines()[0])
    """).stdout.splitlines()
    assert out[:5] == [
        "ChartCellCollection 4 [1, 2, 3, 'x'] Sheet1!$A$1:$B$2",
        "Sheet1!$A$1:$B$2 1",
        "None None None 13.0 14.0 =SUM(A1:B2)*2+A2/3",
        "None [None, None, None, None] None",
        "TypeError: can't build bool from 'int'",
    ]
    assert out[5:8] == ["TypeError: can't build String from 'int'", "TypeError: can't build 'Int32' from 'bool'",
                        f"TypeError: {noargs('ChartDataWorkbook.calculate_formulas')} (1 given)"]
    assert out[8].startswith("RuntimeError: Proxy error(System.ArgumentOutOfRangeException)")
    assert out[9].startswith("RuntimeError: Proxy error(System.ArgumentException)")


def test_the_worksheets_are_a_read_only_sequence(build):
    out = build.run(prelude=PRELUDE, code="""
        sheets = workbook().worksheets
        print(len(sheets), sheets.length, [(s.name, s.index) for s in sheets], sheets[-1].name)
        print([type(s).__name__ for s in sheets[0:2]], sheets[0] in sheets, sheets.count(sheets[0]), len(sheets.copy()))
        for key in (1, -2, 2**31, "a"):
            print(attempt(lambda: sheets[key]))
        print(type(sheets.as_i_collection).__name__, sheets.as_i_collection == sheets,
              type(sheets.as_i_enumerable).__name__)
        def assign(): sheets[0] = sheets[0]
        print(attempt(assign))
    """).stdout.splitlines()
    assert out == [
        "1 1 [('Sheet1', 0)] Sheet1",
        "['ChartDataWorksheet'] True 1 1",
        "IndexError: list index out of range",
        "IndexError: list index out of range",
        "IndexError: list index out of range",
        "TypeError: list indices must be integers or slices, not str",
        "ChartDataWorksheetCollection True ChartDataWorksheetCollection",
        "TypeError: 'zelkor.zeduva.charts.ChartDataWorksheetCollection' object does not support item assignment",
    ]


def test_the_link_to_an_external_workbook_and_the_data_range(build):
    out = build.run(prelude=PRELUDE, code="""
        data = chart().chart_data
        here = os.path.join(tempfile.mkdtemp(), "book.xlsx")
        open(here, "wb").close()
        print(repr(data.data_source_type), data.set_external_workbook("far.xlsx"), data.external_workbook_path, data.data_source_type.name)
        print(data.set_external_workbook(here, True), data.external_workbook_path == here)
        print(attempt(lambda: data.set_external_workbook("missing.xlsx", True)).split(":")[0], data.external_workbook_path == here)
        print(data.set_external_workbook(None, False), data.external_workbook_path, data.data_source_type.name)
        print(attempt(lambda: data.set_external_workbook("a", 1)))
        print(attempt(lambda: data.set_external_workbook(1)))
        print(data.set_range("Sheet1!$A$1:$C$4"), data.get_range())
        print(attempt(lambda: data.set_range("nothing")).split(":")[0], data.get_range(), attempt(lambda: data.get_range(1)))
        data.use_secondary_categories = True
        print(data.use_secondary_categories, attempt(lambda: setattr(data, "use_secondary_categories", 1)))
        def delete(): del data.use_secondary_categories
        print(attempt(delete), attempt(lambda: setattr(data, "series", None)).split(":")[0])
    """).stdout.splitlines()
    assert out == [
        "<ChartDataSourceType.INTERNAL_WORKBOOK: 0> None far.xlsx EXTERNAL_WORKBOOK", "None True",
        "RuntimeError True", "None None INTERNAL_WORKBOOK",
        "TypeError: ['set_external_workbook() takes at most 1 argument (2 given)', \"can't build bool from 'int'\"]",
        "TypeError: [\"can't build String from 'int'\", \"can't build String from 'int'\"]",
        "None Sheet1!$A$1:$C$4",
        f"RuntimeError Sheet1!$A$1:$C$4 TypeError: {noargs('ChartData.get_range')} (1 given)",
        "True TypeError: can't build bool from 'int'",
        "TypeError: can't delete the 'use_secondary_categories' attribute of 'zelkor.zeduva.charts.ChartData' objects "
        "AttributeError",
    ]


# (a range given to the chart's data of a sample chart, what the call gives)
RANGES = [
    ("Sheet1!$A$1:$XFD$1048576", "ArgumentException: The range 'Sheet1!$A$1:$XFD$1048576' gives 16383 series; "
                                 "a chart holds at most 255."),
    ("Sheet1!$A$1:$IW$3", "ArgumentException: The range 'Sheet1!$A$1:$IW$3' gives 256 series; a chart holds at most 255."),
    ("Sheet1!$A$1:$B$32002", "ArgumentException: The range 'Sheet1!$A$1:$B$32002' gives 32001 points a series; "
                             "a series holds at most 32000."),
    ("Sheet1!$A$1:$B$1048577", "ArgumentOutOfRangeException: A worksheet has 1048576 rows, counted from 0."),
    ("Sheet1!$A$1:$XFE$2", "ArgumentOutOfRangeException: A worksheet has 16384 columns (A to XFD), counted from 0."),
    ("Sheet1!$A$1:$IV$3", "255 2"),
    ("Sheet1!$A$1:$B$32001", "1 32000"),
]


@pytest.mark.fresh_process
def test_a_range_past_what_a_chart_holds_is_refused_at_once_and_changes_nothing(build):
    # With the runtime's heap held to 1 GB: a range past the worksheet or past the series and
    # points a chart holds is refused before anything is built, and the chart's range and series
    # stay; one at the bounds is taken.
    out = build.run(prelude=PRELUDE + f"RANGES = {RANGES!r}\n", code="""
        import re
        for formula, _ in RANGES:
            data = chart(True).chart_data
            before = (data.get_range(), len(data.series), len(data.categories))
            told = attempt(lambda: data.set_range(formula))
            told = re.sub(r"RuntimeError: Proxy error\\(System\\.(\\w+)\\): (.*?)(?: \\(Parameter '\\w+'\\))?$",
                          r"\\1: \\2", told.split("\\n")[0]) if told else f"{len(data.series)} {len(data.categories)}"
            print(told, (data.get_range(), len(data.series), len(data.categories)) == before or told[0].isdigit())
    """, env=build.env(DOTNET_GCHeapHardLimit="0x40000000"), timeout=300).stdout.splitlines()
    assert out == [f"{told} True" for _, told in RANGES]


@pytest.mark.fresh_process
def test_a_range_within_its_bounds_is_taken_whole_or_changes_nothing(build):
    # With the runtime's heap held to 256 MB: 255 series of 32000 points are within what a chart
    # holds, but not within the memory. The data is built aside, so the chart holds the whole new
    # range or exactly what it held (a Python reference to a series stays in its group; a save
    # writes the bytes it wrote before), and a range set after it is taken.
    out = build.run(prelude=PRELUDE, code="""
        from decks import bytes_of
        ch = chart(True)
        data = ch.chart_data
        first = data.series[0]
        def state():
            return (data.get_range(), len(data.series), len(data.categories), [s.name.as_literal_string for s in data.series[:3]],
                    data.series[0].data_points[1].value.to_double(), len(data.series_groups),
                    first.parent_series_group and len(first.parent_series_group.series))
        before, saved = state(), bytes_of(ch.presentation)
        told = attempt(lambda: data.set_range("A1:IV32001"))
        if told is None:
            print(state()[:3] == ("A1:IV32001", 255, 32000))
        else:
            print(told.split("\\n")[0])
            print(state() == before, bytes_of(ch.presentation) == saved, state())
        data.set_range("Sheet1!$A$1:$C$3")
        print(state())
    """, env=build.env(DOTNET_GCHeapHardLimit="0x10000000"), timeout=120).stdout.splitlines()
    kept = "('Sheet1!$A$1:$D$4', 3, 3, ['Series 1', 'Series 2', 'Series 3'], 12.0, 1, 3)"
    assert out[:-1] in (["True"], [
        "RuntimeError: Proxy error(System.InsufficientMemoryException): The range 'A1:IV32001' gives 255 series of 32000 "
        "points, more than the memory left holds; the chart's data stays as it was.", f"True True {kept}"])
    assert out[-1] == "('Sheet1!$A$1:$C$3', 2, 2, ['Series 1', 'Series 2'], 12.0, 1, None)"


def test_a_cell_past_the_worksheet_is_refused(build):
    # A row or column that no address can name is refused, by number and by name; the last cell
    # of the worksheet is taken.
    out = build.run(prelude=PRELUDE, code="""
        book = workbook()
        for args in ((0, 2 ** 31 - 1, 0, 1.0), (0, 1048576, 0), (0, 0, 16384), (0, "XFE1"), (0, "A1048577")):
            print(ascii(attempt(lambda: book.get_cell(*args)).split("): ")[-1]))
        print(book.get_cell(0, "XFD1048576") == book.get_cell(0, 1048575, 16383))
    """).stdout.splitlines()
    rows = "A worksheet has 1048576 rows, counted from 0. (Parameter 'row')\nActual value was {}."
    columns = "A worksheet has 16384 columns (A to XFD), counted from 0. (Parameter 'column')\nActual value was {}."
    assert out == [repr(rows.format(2 ** 31 - 1)), repr(rows.format(1048576)), repr(columns.format(16384)),
                   repr(columns.format(16384)), repr(rows.format(1048576)), "True"]


# (what is set on a sample chart `ch`, its literal point value `lit`, its workbook `book`, or None
# where it is taken; the setting read back)
MEANINGLESS = [
    ("lit.data = [1, 2]", "A value holds one value, not a list of values.", "lit.data"),
    ("lit.data = float('inf')", "A value's number is a finite number", "lit.data"),
    ("lit.as_literal_double = float('-inf')", "A value's number is a finite number", "lit.data"),
    ("book.get_cell(0, 'B2').value = float('inf')", "A cell's number is a finite number", "book.get_cell(0, 'B2').value"),
    ("axis.max_value = float('inf')", "An axis's maximum is a finite number", "axis.max_value"),
    ("axis.min_value = float('-inf')", "An axis's minimum is a finite number", "axis.min_value"),
    ("axis.cross_at = float('inf')", "An axis's crossing is a finite number", "axis.cross_at"),
    ("axis.major_unit = 0", "An axis's major unit is a finite number above zero", "axis.major_unit"),
    ("axis.major_unit = -1", "An axis's major unit is a finite number above zero", "axis.major_unit"),
    ("axis.minor_unit = float('inf')", "An axis's minor unit is a finite number above zero", "axis.minor_unit"),
    ("axis.log_base = 0", "An axis's logarithm base is a finite number above one", "axis.log_base"),
    ("axis.log_base = 1", "An axis's logarithm base is a finite number above one", "axis.log_base"),
    ("ch.legend.x = float('inf')", "A legend's x is a finite number", "ch.legend.x"),
    ("ch.text_format.portion_format.font_height = -1", "A font height is a finite number of zero or more",
     "ch.text_format.portion_format.font_height"),
    ("ch.text_format.portion_format.font_height = float('inf')", "A font height is a finite number of zero or more",
     "ch.text_format.portion_format.font_height"),
    # NaN says "not set", and a number that means something is taken
    ("axis.max_value = float('nan')", None, "axis.max_value"),
    ("lit.data = float('nan')", None, "lit.data"),
    ("axis.log_base = 2", None, "axis.log_base"),
    ("axis.major_unit = 0.5", None, "axis.major_unit"),
    ("ch.text_format.portion_format.font_height = 0", None, "ch.text_format.portion_format.font_height"),
]


@pytest.mark.parametrize("change, refused, read", MEANINGLESS, ids=[change for change, _, _ in MEANINGLESS])
def test_a_setting_that_means_nothing_is_refused_and_changes_nothing(build, change, refused, read):
    out = build.run(prelude=PRELUDE, code=f"""
        ch = chart(True)
        book, axis = ch.chart_data.chart_data_workbook, ch.axes.vertical_axis
        lit = ch.chart_data.series[0].data_points[0].value
        lit.data_source_type = c.DataSourceType.DOUBLE_LITERALS
        before = repr({read})
        print(attempt(lambda: exec({change!r})))
        print(repr({read}) == before)
    """).stdout.splitlines()
    if refused is None:
        assert out[0] == "None"
    else:
        assert refused in out[0] and "Proxy error(System.Argument" in out[0] and out[1] == "True", out


def test_a_series_named_by_an_empty_text_reads_it_back(build):
    out = build.run(prelude=PRELUDE, code="""
        from decks import reloaded
        ch = chart()
        ch.chart_data.series.add("", c.ChartType.CLUSTERED_COLUMN)
        back = [s for s in reloaded(ch.presentation).zeduva[0].shapes if hasattr(s, "chart_data")][0]
        print([repr(s.name.data) for s in ch.chart_data.series][-1], [repr(s.name.data) for s in back.chart_data.series][-1],
              repr(ch.chart_data.series.add(c.ChartType.CLUSTERED_COLUMN).name.data))
    """).stdout.splitlines()
    assert out == ["'' '' None"]
