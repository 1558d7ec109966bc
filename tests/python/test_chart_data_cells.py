"""The cells of a chart's data workbook: the cell and cell collection types as Python sees them,
their host states, a cell's value of every variant kind, its formulas in A1 and R1C1 form and
their calculation, its number formats and the converters' refusals; a range's cells as a
collection that is indexed and iterated but has no length, added to by cell or by value, and
the interface twin whose cell keyword has another name."""
import pytest

import probe
from interpreter_messages import missing_argument

PRELUDE = """
import datetime, decimal, probe
from probe import attempt
import zelkor.zeduva as z
c = z.charts
def workbook():
    shapes = z.Presentation().zeduva[0].shapes
    return shapes.add_chart(c.ChartType.CLUSTERED_COLUMN, 10, 20, 300, 200, False).chart_data.chart_data_workbook
book = workbook()
"""

NONE = "TypeError: type has no available constructor"
CELL = ["calculate", "get_type", "row", "column", "value", "formula", "r1c1_formula", "chart_data_worksheet",
        "is_hidden", "custom_number_format", "preset_number_format"]
CELLS = ["add", "get_cells_address", "get_concatenated_values_from_cells", "remove_at", "get_type", "count",
         "as_i_enumerable"]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for T in (c.ChartDataCell, c.ChartCellCollection, c.IChartCellCollection):
            probe.print_surface(T, T.__bases__)
        print("_additional_interfaces" in vars(c.IChartDataCell), attempt(c.IChartDataCell))
        cells = book.get_cell_collection("A1:A2", False)
        print(attempt(lambda: c.IChartCellCollection._reinterpret_obj(cells)))
    """).stdout.splitlines()
    assert out == [
        f"(<class 'object'>,) ['IChartDataCell'] True {NONE}", str(CELL),
        f"(<class 'object'>,) ['IChartCellCollection', '_IterableWrapper'] True {NONE}", str(CELLS),
        f"(<class 'object'>,) ['_IterableWrapper'] True {NONE}", str(CELLS),
        f"False {NONE}",
        "TypeError: cannot convert from  'zelkor.zeduva.charts.ChartCellCollection' to 'zelkor.zeduva.charts.IChartCellCollection'",
    ]


@pytest.mark.parametrize("refused, outcomes", [
    ("WrpCs_IChartCe_4EB0BE82.get_AsIEnumerable", {"ChartCellCollection": True, "IChartCellCollection": False}),
    ("WrpCs_ChartCel_CF41B571.btp_SqGetItem", {"ChartCellCollection": False, "IChartCellCollection": None}),
    ("WrpCs_IChartDa_C090B159.btp_TypeOf", {"ChartDataCell": None, "IChartDataCell": False}),
    ("WrpCs_ChartDat_616340F5.set_PresetNumberFormat", {"ChartDataCell": False, "ChartCellCollection": None}),
])
def test_host_states_ask_their_bindings(build, refused, outcomes):
    wrapper, entry = refused.split(".")
    out, expected = probe.refused_states(build, list(outcomes), "WrpNs_Charts." + wrapper, entry, outcomes,
                                         "zelkor.zeduva.charts")
    assert out == expected


VALUES = [
    ("5", "5"), ("2.5", "2.5"), ("'text'", "'text'"), ("True", "True"), ("None", "None"),
    ("decimal.Decimal('1.25')", "Decimal('1.25')"),
    ("datetime.datetime(2020, 1, 2, 3, 4, 5)", "datetime.datetime(2020, 1, 2, 3, 4, 5)"),
    ("datetime.timedelta(seconds=90)", "datetime.timedelta(seconds=90)"),
    ("b'ab'", "bytearray(b'ab')"),
]


def test_a_cell_keeps_a_value_of_each_kind(build):
    out = build.run(prelude=PRELUDE, code=f"""
        cell = book.get_cell(0, "C3")
        for text in {[v for v, _ in VALUES]!r}:
            cell.value = eval(text)
            print(repr(cell.value), repr(book.get_cell(0, 2, 2).value))
        print(attempt(lambda: setattr(cell, "value", object())), repr(cell.value))
        print(attempt(lambda: setattr(cell, "value", [1, 2])).split(":")[0])
        def delete(): del cell.value
        print(attempt(delete), attempt(lambda: setattr(cell, "row", 1)).split(":")[0])
        print(cell.row, cell.column, cell.is_hidden, cell.chart_data_worksheet.index)
    """).stdout.splitlines()
    assert out == [f"{shown} {shown}" for _, shown in VALUES] + [
        "TypeError: unknown variant type bytearray(b'ab')", "RuntimeError",
        "TypeError: can't delete the 'value' attribute of 'zelkor.zeduva.charts.ChartDataCell' objects AttributeError",
        "2 2 False 0"]


def test_number_formats_and_their_refusals(build):
    out = build.run(prelude=PRELUDE, code="""
        cell = book.get_cell(0, "A1")
        print(cell.custom_number_format, cell.preset_number_format)
        cell.custom_number_format, cell.preset_number_format = "0.00%", 255
        print(cell.custom_number_format, cell.preset_number_format)
        for value in (256, -1, True, 1.5):
            print(attempt(lambda: setattr(cell, "preset_number_format", value)))
        print(attempt(lambda: setattr(cell, "custom_number_format", 3)), cell.preset_number_format)
    """).stdout.splitlines()
    assert out == [
        "None 0", "0.00% 255",
        "OverflowError: value too big to convert to 'Byte'",
        "OverflowError: can't convert negative int to unsigned",
        "TypeError: can't build 'Byte' from 'bool'",
        "TypeError: can't build 'Byte' from 'float'",
        "TypeError: can't build String from 'int' 255",
    ]


# (cell, formula in A1 form, the same in R1C1 form)
FORMULAS = [
    ("B2", "=A1+B1", "=R[-1]C[-1]+R[-1]C"),
    ("C3", "=$A$1*2", "=R1C1*2"),
    ("C3", "=SUM(A$1:$B3)", "=SUM(R1C[-2]:RC2)"),
    ("A1", "=Sheet1!B2", "=Sheet1!R[1]C[1]"),
    ("D10", "=AA10", "=RC[23]"),
]


def test_formulas_in_a1_and_r1c1_form(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for name, a1, r1c1 in {FORMULAS!r}:
            cell = book.get_cell(0, name)
            cell.formula = a1
            first = cell.r1c1_formula
            cell.r1c1_formula = r1c1
            print(first == r1c1, cell.formula == a1)
        cell.formula = None
        print(cell.formula, cell.r1c1_formula, attempt(lambda: setattr(cell, "formula", 3)))
        print(attempt(lambda: setattr(cell, "r1c1_formula", "=R[-20]C")).split(":")[0])
    """).stdout.splitlines()
    assert out == ["True True"] * len(FORMULAS) + ["None None TypeError: can't build String from 'int'", "RuntimeError"]


def test_a_cell_calculates_its_formula(build):
    out = build.run(prelude=PRELUDE, code="""
        for name, value in (("A1", 2), ("A2", 3), ("A3", "text")):
            book.get_cell(0, name, value)
        sum_, double, ratio = book.get_cell(0, "B1"), book.get_cell(0, "B2"), book.get_cell(0, "B3")
        sum_.formula = "=SUM(A1:A3)"
        double.formula = "=B1*2"
        ratio.formula = "=(A1 + A2) / MAX(A1, 4, A2) - -1"
        double.calculate(False)
        print(double.value, sum_.value)
        double.calculate(True)
        print(double.value, sum_.value, double.formula)
        ratio.calculate(False)
        print(ratio.value)
        for formula in ("=A3*2", "=B4", "=1/0", "=FOO(1)", "=A1+", "=Other!A1"):
            ratio.formula = formula
            ratio.calculate(True)
            print(ratio.value)
        ratio.value = 7
        print(ratio.formula, ratio.value, attempt(lambda: ratio.calculate(1)))
    """).stdout.splitlines()
    assert out == ["0.0 None", "10.0 5.0 =B1*2", "2.25", "#VALUE!", "0.0", "#VALUE!", "#VALUE!", "#VALUE!",
                   "#VALUE!", "None 7 TypeError: can't build bool from 'int'"]


def test_a_cell_collection_is_indexed_and_iterated_but_has_no_length(build):
    out = build.run(prelude=PRELUDE, code="""
        for name, value in (("A1", "a"), ("A2", 1.5), ("A3", None)):
            book.get_cell(0, name, value)
        cells = book.get_cell_collection("A1:A3", False)
        print(cells.count, type(cells[0]).__name__, cells[0].value, [cell.value for cell in cells])
        print(attempt(lambda: len(cells)), attempt(lambda: cells[3]), attempt(lambda: cells[-1]))
        print(attempt(lambda: cells[0:1]), book.get_cell(0, "A2") in cells)
        print(cells.get_cells_address(), cells.get_concatenated_values_from_cells())
        print(type(cells.as_i_enumerable).__name__, cells.as_i_enumerable == cells)
        cells.add(book.get_cell(0, "C5"))
        cells.add(3)
        print(cells.count, cells.get_cells_address(), cells[4].value, book.get_cell(0, "C6").value)
        print(cells.remove_at(0), cells.count, cells[0].value, attempt(lambda: cells.remove_at(9)).split(":")[0])
        print(attempt(lambda: cells.add(None)).split(":")[0], cells.count)
        print(attempt(lambda: cells.add(object())))
        print(attempt(lambda: cells.add(cell=3)))
        # a cell given as the value is stored as the next cell's value, not added
        print(attempt(lambda: cells.add(value=book.get_cell(0, "A1"))), cells.count, cells[4].value == book.get_cell(0, "A1"))
    """).stdout.splitlines()
    assert out == [
        "3 ChartDataCell a ['a', 1.5, None]",
        "TypeError: object of type 'zelkor.zeduva.charts.ChartCellCollection' has no len() "
        "IndexError: list index out of range IndexError: list index out of range",
        "TypeError: sequence index must be integer, not 'slice' True",
        "Sheet1!$A$1:$A$3 a 1.5",
        "ChartCellCollection True",
        "5 Sheet1!$A$1,Sheet1!$A$2,Sheet1!$A$3,Sheet1!$C$5,Sheet1!$C$6 3 3",
        "None 4 1.5 RuntimeError",
        "RuntimeError 4",
        "TypeError: [\"can't build IChartDataCell value from 'object'\", 'unknown variant type']",
        f"TypeError: [\"can't build IChartDataCell value from 'int'\", \"{missing_argument('add', 'value', 1)}\"]",
        "None 5 True",
    ]


def test_the_interface_names_its_cell_chart_data_cell(build):
    out = build.run(prelude=PRELUDE, code="""
        cells = book.get_cell_collection("A1", False)
        twin = c.IChartCellCollection._cast_to(cells).value
        print(type(twin).__name__, twin.count, type(twin[0]).__name__)
        twin.add(chart_data_cell=book.get_cell(0, "B1"))
        print(twin.count, cells.count, attempt(lambda: twin.add(cell=book.get_cell(0, "B1"))).split(":")[0])
        print(attempt(lambda: cells.add(chart_data_cell=book.get_cell(0, "B1"))).split(":")[0], cells.get_cells_address())
    """).stdout.splitlines()
    assert out == ["IChartCellCollection 1 ChartDataCell", "2 2 TypeError", "TypeError Sheet1!$A$1:$B$1"]
