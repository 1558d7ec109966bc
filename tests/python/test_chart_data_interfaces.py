"""The interfaces of a chart's data, workbook, worksheets and cells as Python sees them, and the
road through them: objects seen through an interface answer its members from the chart's model,
with the interface's own overload groups and converters."""
from probe import BUILT_INS

PRELUDE = """
from probe import attempt
import zelkor.zeduva as z
c = z.charts
def chart():
    return z.Presentation().zeduva[0].shapes.add_chart(c.ChartType.CLUSTERED_COLUMN, 10, 20, 300, 200, True)
def seen(interface, obj):
    return getattr(c, interface)._cast_to(obj).value
"""

NONE = "TypeError: type has no available constructor"
# name: own members in table order
SURFACES = {
    "IChartData": ["set_external_workbook", "set_range", "get_range", "switch_row_column"] + BUILT_INS
    + ["chart_data_workbook", "series", "series_groups", "categories", "use_secondary_categories",
       "secondary_categories", "data_source_type", "external_workbook_path"],
    "IChartDataWorkbook": ["get_cell", "calculate_formulas", "get_cell_collection", "clear"] + BUILT_INS + ["worksheets"],
    "IChartDataWorksheet": BUILT_INS + ["name", "index"],
    "IChartDataCell": ["calculate"] + BUILT_INS + ["row", "column", "value", "formula", "r1c1_formula",
                                                   "chart_data_worksheet", "is_hidden", "custom_number_format",
                                                   "preset_number_format"],
}


def test_the_interfaces_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for name in {list(SURFACES)!r}:
            T = getattr(c, name)
            print(T.__bases__, "_additional_interfaces" in vars(T), attempt(T))
            print([n for n in vars(T) if not n.startswith("_") or n in {BUILT_INS!r}])
        data = chart().chart_data
        print(attempt(lambda: c.IChartData._reinterpret_obj(data)))
    """).stdout.splitlines()
    expected = []
    for members in SURFACES.values():
        expected += [f"(<class 'object'>,) False {NONE}", str(members)]
    assert out == expected + ["TypeError: cannot convert from  'zelkor.zeduva.charts.ChartData' to "
                              "'zelkor.zeduva.charts.IChartData'"]


def test_the_chart_data_answers_through_its_interface(build):
    out = build.run(prelude=PRELUDE, code="""
        data = seen("IChartData", chart().chart_data)
        print(type(data).__name__, data.get_range(), data.data_source_type.name, data.external_workbook_path)
        print(type(data.chart_data_workbook).__name__, type(data.series).__name__, len(data.series),
              type(data.categories).__name__, type(data.secondary_categories).__name__, type(data.series_groups).__name__)
        data.set_range("Sheet1!$A$1:$C$3")
        print(data.get_range(), len(data.series), len(data.categories))
        data.switch_row_column()
        print(len(data.series), len(data.categories), data.series[0].name.as_literal_string)
        data.use_secondary_categories = True
        print(data.use_secondary_categories, attempt(lambda: setattr(data, "use_secondary_categories", 1)))
        data.set_external_workbook("book.xlsx")
        print(data.external_workbook_path, data.data_source_type.name)
        data.set_external_workbook(None, False)
        print(data.external_workbook_path, attempt(lambda: data.set_external_workbook("x", True)).split(":")[0])
        import pathlib
        try:
            data.set_external_workbook(pathlib.Path("b.xlsx"))
        except TypeError as error:
            print(len(error.args[0]))
    """).stdout.splitlines()
    assert out == [
        "IChartData Sheet1!$A$1:$D$4 INTERNAL_WORKBOOK None",
        "ChartDataWorkbook ChartSeriesCollection 3 ChartCategoryCollection ChartCategoryCollection "
        "IChartSeriesGroupCollection",
        "Sheet1!$A$1:$C$3 2 2",
        "2 2 Category 1",
        "True TypeError: can't build bool from 'int'",
        "book.xlsx EXTERNAL_WORKBOOK",
        "None RuntimeError",
        "2",
    ]


def test_the_workbook_worksheets_and_cells_answer_through_their_interfaces(build):
    out = build.run(prelude=PRELUDE, code="""
        book = seen("IChartDataWorkbook", chart().chart_data.chart_data_workbook)
        print(type(book).__name__, book.get_cell("Sheet1", 1, 1).value, book.get_cell(0, 1, 2).value,
              book.get_cell(0, "D2").value, book.get_cell(worksheet_index=0, cell_name="A2").value)
        print(book.get_cell(0, "E1", 5).value, book.get_cell(0, 1, 4, "x").value, type(book.get_cell(0, "E1")).__name__)
        print(attempt(lambda: book.get_cell(None, 1, 1)).split(":")[0])
        try:
            book.get_cell(0, 1)
        except TypeError as error:
            print(len(error.args[0]), error.args[0][2])
        cell = seen("IChartDataCell", book.get_cell(0, "F1"))
        cell.value, cell.custom_number_format = 2, "0.0"
        other = seen("IChartDataCell", book.get_cell(0, "F2"))
        other.formula = "=F1*3"
        book.calculate_formulas()
        print(type(cell).__name__, cell.row, cell.column, other.value, other.r1c1_formula, cell.is_hidden,
              cell.custom_number_format)
        cell.preset_number_format = 255
        print(cell.preset_number_format, attempt(lambda: setattr(cell, "preset_number_format", 256)),
              attempt(lambda: setattr(cell, "value", object())), attempt(lambda: setattr(cell, "row", 1)).split(":")[0])
        cell.value = None
        other.calculate(True)
        print(cell.value, other.value)
        sheet = seen("IChartDataWorksheet", cell.chart_data_worksheet)
        print(type(sheet).__name__, sheet.name, sheet.index, type(cell.chart_data_worksheet).__name__)
        cells = book.get_cell_collection("Sheet1!$B$2:$B$3", False)
        print(type(cells).__name__, [x.value for x in cells])
        book.clear(0)
        print(book.get_cell(0, "B2").value, attempt(lambda: book.clear(True)))
    """).stdout.splitlines()
    assert out == [
        "IChartDataWorkbook 11.0 21.0 31.0 Category 1",
        "5 x ChartDataCell",
        "RuntimeError",
        "5 can't build String from 'int'",
        "IChartDataCell 0 5 6.0 =R[-1]C*3 False 0.0",
        "255 OverflowError: value too big to convert to 'Byte' TypeError: unknown variant type AttributeError",
        "None 0.0",
        "IChartDataWorksheet Sheet1 0 ChartDataWorksheet",
        "ChartCellCollection [11.0, 12.0]",
        "None TypeError: can't build 'Int32' from 'bool'",
    ]


def test_the_worksheets_are_a_sequence_through_their_interface(build):
    out = build.run(prelude=PRELUDE, code="""
        sheets = seen("IChartDataWorksheetCollection", chart().chart_data.chart_data_workbook.worksheets)
        print(type(sheets).__name__, len(sheets), sheets.length, sheets[-1].name, type(sheets[0]).__name__,
              [s.name for s in sheets], type(sheets[0:1]).__name__, sheets[0] in sheets)
        for key in (1, 2**31, "a"):
            print(attempt(lambda: sheets[key]))
        print(type(sheets.as_i_collection).__name__, type(sheets.as_i_enumerable).__name__)
    """).stdout.splitlines()
    assert out == [
        "IChartDataWorksheetCollection 1 1 Sheet1 ChartDataWorksheet ['Sheet1'] list True",
        "IndexError: list index out of range",
        "IndexError: list index out of range",
        "TypeError: list indices must be integers or slices, not str",
        "ChartDataWorksheetCollection ChartDataWorksheetCollection",
    ]
