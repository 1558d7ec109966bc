"""String and string-or-number chart values on the road from a chart: a series' name and a data
point's x value, read and set as literals, as cells and as data, through their classes and
through the value interfaces, with the converters' refusals."""

from interpreter_messages import missing_argument, noargs

PRELUDE = """
from probe import attempt
import zelkor.zeduva as z
c = z.charts
chart = z.Presentation().zeduva[0].shapes.add_chart(c.ChartType.CLUSTERED_COLUMN, 10, 20, 300, 200, True)
book = chart.chart_data.chart_data_workbook
series = chart.chart_data.series[0]
def seen(interface, obj):
    return getattr(c, interface)._cast_to(obj).value
"""


def test_a_series_name_is_a_string_value(build):
    out = build.run(prelude=PRELUDE, code="""
        name = series.name
        print(type(name).__name__, name.as_literal_string, name.data_source_type.name, str(name),
              name.get_cells_address_in_workbook(), type(name.as_cells).__name__, [x.value for x in name.as_cells])
        print(attempt(lambda: name.to_string()).split(":")[0],
              [type(v).__name__ for v in (name.as_i_base_chart_value, name.as_i_multiple_cell_chart_value)])
        name.set_from_one_cell(cell=book.get_cell(0, "C1"))
        print(series.name.as_literal_string, series.name.data)
        name.as_cells = book.get_cell_collection("Sheet1!$B$1:$C$1", False)
        print(series.name.as_literal_string, series.name.get_cells_address_in_workbook())
        book.get_cell(0, "B1").value = "North"
        print(series.name.data)
        name.set_from_one_cell(None)
        print(series.name.data_source_type.name, series.name.as_literal_string, series.name.as_cells,
              series.name.get_cells_address_in_workbook())
        name.as_literal_string = "Sales"
        print(series.name.as_literal_string, series.name.data_source_type.name)
        name.data = 2.5
        print(repr(series.name.data))
        name.as_literal_string = None
        print(series.name.as_literal_string, str(series.name) == "")
        for bad in (lambda: setattr(name, "as_literal_string", 5), lambda: setattr(name, "as_cells", [book.get_cell(0, 0, 0)]),
                    lambda: name.set_from_one_cell(5), lambda: name.set_from_one_cell(other=None),
                    lambda: setattr(name, "data", object()), lambda: c.StringChartValue()):
            print(attempt(bad))
    """).stdout.splitlines()
    assert out == [
        "StringChartValue Series 1 WORKSHEET Series 1 Sheet1!$B$1 ChartCellCollection ['Series 1']",
        "AttributeError ['StringChartValue', 'StringChartValue']",
        "Series 2 Series 2",
        "Series 1 Series 2 Sheet1!$B$1:$C$1",
        "North Series 2",
        "STRING_LITERALS North Series 2 None None",
        "Sales STRING_LITERALS",
        "'2.5'",
        "None True",
        "TypeError: can't build String from 'int'",
        "TypeError: can't build IChartCellCollection value from 'list'",
        "TypeError: can't build IChartDataCell value from 'int'",
        f"TypeError: {missing_argument('set_from_one_cell', 'cell', 1)}",
        "TypeError: unknown variant type",
        "TypeError: type has no available constructor",
    ]


def test_the_name_through_the_string_interfaces(build):
    out = build.run(prelude=PRELUDE, code="""
        name = seen("IStringChartValue", series.name)
        print(type(name).__name__, name.to_string(), name.as_literal_string, name.get_cells_address_in_workbook(),
              type(name.as_i_multiple_cell_chart_value).__name__, name.data_source_type.name)
        name.as_literal_string = "Sales"
        print(series.name.as_literal_string, name.to_string(), name.as_cells)
        cells = seen("IMultipleCellChartValue", series.name)
        cells.as_cells = book.get_cell_collection("Sheet1!$D$1", False)
        print(type(cells).__name__, name.to_string(), cells.data, type(cells.as_i_base_chart_value).__name__)
        name.set_from_one_cell(seen("IChartDataCell", book.get_cell(0, "C1")))
        print(series.name.as_literal_string, attempt(lambda: setattr(cells, "as_cells", 1)))
    """).stdout.splitlines()
    assert out == [
        "IStringChartValue Series 1 Series 1 Sheet1!$B$1 StringChartValue WORKSHEET",
        "Sales Sales None",
        "IMultipleCellChartValue Series 3 Series 3 StringChartValue",
        "Series 2 TypeError: can't build IChartCellCollection value from 'int'",
    ]


def test_an_x_value_is_a_string_or_number(build):
    out = build.run(prelude=PRELUDE, code="""
        point = series.data_points[0]
        x = point.x_value
        print(type(x).__name__, x.as_cell, x.data_source_type.name, x.to_double(),
              type(x.as_i_single_cell_chart_value).__name__, type(x.as_i_base_chart_value).__name__)
        x.as_cell = book.get_cell(0, "A2")
        print(point.x_value.data_source_type.name, point.x_value.as_literal_string, point.x_value.as_cell.row,
              point.x_value.to_double())
        book.get_cell(0, "A2").value = 7
        print(x.as_literal_double, x.as_literal_string, x.data)
        x.as_literal_double = 2
        print(point.x_value.as_literal_double, point.x_value.data_source_type.name, point.x_value.as_cell)
        x.as_literal_string = "East"
        print(point.x_value.data, point.x_value.data_source_type.name, point.x_value.to_double())
        for bad in (lambda: setattr(x, "as_literal_double", True), lambda: setattr(x, "as_literal_string", 1.5),
                    lambda: setattr(x, "as_cell", x), lambda: x.to_double(1)):
            print(attempt(bad))
    """).stdout.splitlines()
    assert out == [
        "StringOrDoubleChartValue None DOUBLE_LITERALS nan StringOrDoubleChartValue StringOrDoubleChartValue",
        "WORKSHEET Category 1 1 nan",
        "7.0 7 7",
        "2.0 DOUBLE_LITERALS None",
        "East STRING_LITERALS nan",
        "TypeError: can't build 'Double' from 'bool'",
        "TypeError: can't build String from 'float'",
        "TypeError: can't build IChartDataCell value from 'zelkor.zeduva.charts.StringOrDoubleChartValue'",
        f"TypeError: {noargs('StringOrDoubleChartValue.to_double')} (1 given)",
    ]


def test_the_x_value_through_its_interfaces(build):
    out = build.run(prelude=PRELUDE, code="""
        point = series.data_points[1]
        x = seen("IStringOrDoubleChartValue", point.x_value)
        x.as_literal_string = "3.5"
        print(type(x).__name__, x.to_double(), x.as_literal_double, x.data_source_type.name,
              type(x.as_i_single_cell_chart_value).__name__)
        one = seen("ISingleCellChartValue", point.x_value)
        one.as_cell = book.get_cell(0, "A3")
        print(type(one).__name__, point.x_value.as_literal_string, one.as_cell.row, one.data,
              type(one.as_i_base_chart_value).__name__)
        x.as_literal_double = -1
        print(point.x_value.data, one.as_cell, attempt(lambda: setattr(x, "as_literal_double", "1")))
    """).stdout.splitlines()
    assert out == [
        "IStringOrDoubleChartValue 3.5 3.5 STRING_LITERALS StringOrDoubleChartValue",
        "ISingleCellChartValue Category 2 2 Category 2 StringOrDoubleChartValue",
        "-1.0 None TypeError: can't build 'Double' from 'str'",
    ]
