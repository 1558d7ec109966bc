"""Chart values: the value classes, their interface and the value interfaces and classes they name
as Python sees them; managed values (which no member hands out until a chart has data points, so
a probe does) reached through the type registry, their sources, literals, cells and data read
and set, the refusals before the managed side is called, the upcasts, and the host states."""
import pytest

import probe
from interpreter_messages import noargs
from probe import BUILT_INS


PRELUDE = """
import ctypes, probe
from probe import attempt, Out
import zelkor.zeduva as z
C = z.charts
DST = C.DataSourceType
BASE, DOUBLE = 0, 1
def value(which):
    return probe.made("ChartModelProbe", which, C.IBaseChartValue)
from probe import calls
"""

NONE = "TypeError: type has no available constructor"
SHARED = ["data_source_type", "data"]
# name, Python base, interface sets, own members in table order
TYPES = [
    ("BaseChartValue", "object", ["IBaseChartValue"], BUILT_INS + SHARED),
    ("DoubleChartValue", "BaseChartValue", ["IBaseChartValue", "IDoubleChartValue", "ISingleCellChartValue"],
     ["to_double"] + BUILT_INS + ["as_cell", "as_literal_double", "data", "as_i_single_cell_chart_value",
                                  "as_i_base_chart_value"]),
    ("IBaseChartValue", "object", [], BUILT_INS + SHARED),
    ("ISingleCellChartValue", "object", ["IBaseChartValue"], BUILT_INS + ["as_cell", "as_i_base_chart_value"] + SHARED),
    ("IMultipleCellChartValue", "object", ["IBaseChartValue"], BUILT_INS + ["as_cells", "as_i_base_chart_value"] + SHARED),
    ("IDoubleChartValue", "object", ["IBaseChartValue", "ISingleCellChartValue"],
     ["to_double"] + BUILT_INS + ["as_literal_double", "as_i_single_cell_chart_value", "as_cell", "as_i_base_chart_value"]
     + SHARED),
    ("IStringOrDoubleChartValue", "object", ["IBaseChartValue", "ISingleCellChartValue"],
     ["to_double"] + BUILT_INS + ["as_literal_string", "as_literal_double", "as_i_single_cell_chart_value", "as_cell",
                                  "as_i_base_chart_value"] + SHARED),
    ("IStringChartValue", "object", ["IBaseChartValue", "IMultipleCellChartValue"],
     ["to_string", "set_from_one_cell", "get_cells_address_in_workbook"] + BUILT_INS
     + ["as_literal_string", "as_i_multiple_cell_chart_value", "as_cells", "as_i_base_chart_value"] + SHARED),
    ("StringChartValue", "BaseChartValue", ["IBaseChartValue", "IMultipleCellChartValue", "IStringChartValue"],
     ["set_from_one_cell", "get_cells_address_in_workbook"] + BUILT_INS
     + ["as_cells", "as_literal_string", "data", "as_i_multiple_cell_chart_value", "as_i_base_chart_value"]),
    ("StringOrDoubleChartValue", "BaseChartValue",
     ["IBaseChartValue", "ISingleCellChartValue", "IStringOrDoubleChartValue"],
     ["to_double"] + BUILT_INS + ["as_cell", "as_literal_string", "as_literal_double", "data",
                                  "as_i_single_cell_chart_value", "as_i_base_chart_value"]),
]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for name in {[t[0] for t in TYPES]!r}:
            T = getattr(C, name)
            sets = probe.interface_sets(T)
            print(name, T.__base__.__name__, sets[0], sets[0] == sets[1], attempt(T))
            print([n for n in vars(T) if not n.startswith("_") or n in {BUILT_INS!r}])
        d = value(DOUBLE)
        print(type(d).__name__, type(value(BASE)).__name__,
              [isinstance(d, T) for T in (C.BaseChartValue, C.IBaseChartValue, C.IDoubleChartValue)])
    """).stdout.splitlines()
    expected = []
    for name, base, sets, members in TYPES:
        expected += [f"{name} {base} {sets} True {NONE}", str(members)]
    assert out == expected + ["DoubleChartValue BaseChartValue [True, False, False]"]


def test_a_double_value_is_read_and_set(build):
    # The data source type is the base class's entry; the data is the double value's own. What
    # the interface sets the class reads.
    out = build.run(prelude=PRELUDE, code="""
        d = value(DOUBLE)
        i = C.IBaseChartValue._cast_to(d).value
        for call in (lambda: d.data_source_type.name,
                     lambda: setattr(d, "data_source_type", DST.DOUBLE_LITERALS),
                     lambda: d.data_source_type.name,
                     lambda: setattr(d, "as_literal_double", 3),
                     lambda: (d.as_literal_double, type(d.as_literal_double).__name__),
                     lambda: setattr(d, "as_literal_double", -0.5),
                     lambda: d.as_literal_double,
                     lambda: setattr(d, "as_cell", None),
                     lambda: d.as_cell,
                     lambda: d.to_double(),
                     lambda: setattr(d, "data", 2.5),
                     lambda: d.data,
                     lambda: setattr(d, "data", None),
                     lambda: d.data,
                     lambda: setattr(i, "data", "text"),
                     lambda: (d.data, i.data),
                     lambda: setattr(i, "data_source_type", DST.WORKSHEET),
                     lambda: d.data_source_type.name):
            print(*calls(call))
    """).stdout.splitlines()
    dbl, base, ifc = "DoubleCh_0105C84A.", "BaseChar_D1DAD2B4.", "IBaseCha_581F8AC3."
    # A value made alone holds a literal: it has no cell to take its data from the worksheet, and
    # its data is a number (NaN for none or a text).
    assert out[:16] == [
        f"DOUBLE_LITERALS ['{base}get_DataSourceType()']",
        f"None ['{base}set_DataSourceType(DataSourceType.DOUBLE_LITERALS)']",
        f"DOUBLE_LITERALS ['{base}get_DataSourceType()']",
        f"None ['{dbl}set_AsLiteralDouble(Double)']",
        f"(3.0, 'float') ['{dbl}get_AsLiteralDouble()', '{dbl}get_AsLiteralDouble()']",
        f"None ['{dbl}set_AsLiteralDouble(Double)']",
        f"-0.5 ['{dbl}get_AsLiteralDouble()']",
        f"None ['{dbl}set_AsCell(null)']",
        f"None ['{dbl}get_AsCell()']",
        f"-0.5 ['{dbl}call_000_ToDouble()']",
        f"None ['{dbl}set_Data(Double)']",
        f"2.5 ['{dbl}get_Data()']",
        f"None ['{dbl}set_Data(null)']",
        f"nan ['{dbl}get_Data()']",
        f"None [\"{ifc}set_Data('text')\"]",
        f"(nan, nan) ['{dbl}get_Data()', '{ifc}get_Data()']",
    ]
    assert out[16].startswith("RuntimeError: Proxy error(System.InvalidOperationException)")
    assert out[16].endswith(f"['{ifc}set_DataSourceType(DataSourceType.WORKSHEET)']")
    assert out[17] == f"DOUBLE_LITERALS ['{base}get_DataSourceType()']"


def test_refusals_upcasts_and_the_base_value(build):
    out = build.run(prelude=PRELUDE, code="""
        d, b = value(DOUBLE), value(BASE)
        for call in (lambda: setattr(d, "as_literal_double", True), lambda: setattr(d, "as_literal_double", "1"),
                     lambda: setattr(d, "as_cell", 1), lambda: setattr(d, "as_cell", d),
                     lambda: setattr(d, "data", {1}), lambda: setattr(b, "data", object()),
                     lambda: setattr(d, "data_source_type", 2), lambda: setattr(b, "data_source_type", None),
                     lambda: delattr(d, "as_literal_double"), lambda: delattr(d, "as_i_base_chart_value"),
                     lambda: d.to_double(1), lambda: C.IBaseChartValue._reinterpret_obj(d),
                     lambda: C.IBaseChartValue._reinterpret_obj(1)):
            print(*calls(call))
        for view in (d.as_i_base_chart_value, d.as_i_single_cell_chart_value,
                     d.as_i_base_chart_value.as_i_single_cell_chart_value):
            print(type(view).__name__, view == d, view is d)
        b.data = 7
        print(type(b).__name__, b.data, b.data_source_type.name, [n for n in ("as_cell", "to_double") if hasattr(b, n)])
    """).stdout.splitlines()
    assert out == [
        "TypeError: can't build 'Double' from 'bool' []",
        "TypeError: can't build 'Double' from 'str' []",
        "TypeError: can't build IChartDataCell value from 'int' []",
        "TypeError: can't build IChartDataCell value from 'zelkor.zeduva.charts.DoubleChartValue' []",
        "TypeError: unknown variant type []",
        "TypeError: unknown variant type []",
        "TypeError: can't build DataSourceType value from 'int' []",
        "TypeError: can't build DataSourceType value from 'NoneType' []",
        "TypeError: can't delete the 'as_literal_double' attribute of 'zelkor.zeduva.charts.DoubleChartValue' "
        "objects []",
        "AttributeError: attribute 'as_i_base_chart_value' of 'zelkor.zeduva.charts.DoubleChartValue' objects is "
        "not writable []",
        f"TypeError: {noargs('DoubleChartValue.to_double')} (1 given) []",
        "TypeError: cannot convert from  'zelkor.zeduva.charts.DoubleChartValue' to "
        "'zelkor.zeduva.charts.IBaseChartValue' []",
        "TypeError: cannot convert from  'int' to 'zelkor.zeduva.charts.IBaseChartValue' []",
        "DoubleChartValue True False",
        "DoubleChartValue True False",
        "DoubleChartValue True False",
        "BaseChartValue 7 DOUBLE_LITERALS []",
    ]


def test_the_values_of_a_point_and_the_name_of_a_series(build):
    # A data point's values and a series' name are values of their own classes, kept by the point
    # and the series: what is set through one read is there at the next.
    out = build.run(prelude=PRELUDE, code="""
        point = probe.chart_object(1, C.IChartDataPoint)
        y = point.y_value
        print(type(y).__name__, [isinstance(y, T) for T in (C.BaseChartValue, C.IBaseChartValue, C.IDoubleChartValue)])
        y.as_literal_double, y.data_source_type = 4, DST.DOUBLE_LITERALS
        print(point.y_value == y, point.y_value.as_literal_double, point.y_value.data_source_type.name,
              point.bubble_size == y, type(point.x_value).__name__)
        print(type(probe.chart_object(0, C.IChartSeries).name).__name__)
    """).stdout.splitlines()
    assert out == [
        "DoubleChartValue [True, False, False]",
        "True 4.0 DOUBLE_LITERALS False StringOrDoubleChartValue",
        "StringChartValue",
    ]


ORDER = ["BaseChartValue", "DoubleChartValue", "IBaseChartValue", "StringChartValue", "StringOrDoubleChartValue"]
BASE, DOUBLE = "WrpNs_Charts.WrpCs_BaseChar_D1DAD2B4", "WrpNs_Charts.WrpCs_DoubleCh_0105C84A"
IBASE, IDOUBLE = "WrpNs_Charts.WrpCs_IBaseCha_581F8AC3", "WrpNs_Charts.WrpCs_IDoubleC_28C04C7A"
ISINGLE = "WrpNs_Charts.WrpCs_ISingleC_21BA023B"
ISTRING, IMULTIPLE = "WrpNs_Charts.WrpCs_IStringC_B8EC8D9A", "WrpNs_Charts.WrpCs_IMultipl_03D486CB"
# refused entries (wrapper, entry): per type in ORDER, None when it can be made, else the failing
# binding (wrapper, entry) and whether it is a referenced one
BINDING_CASES = [
    # The base class asks its own binding only; the others ask it through their base.
    ([(IBASE, "get_Data")], [None, None, (IBASE, "get_Data", False), None, None]),
    ([(BASE, "set_Data")], [(BASE, "set_Data", False)] + [(BASE, "set_Data", True)] + [None]
     + [(BASE, "set_Data", True)] * 2),
    # The double value asks its own binding first, then its base, then its two interfaces.
    ([(DOUBLE, "get_Data"), (DOUBLE, "call_000_ToDouble"), (BASE, "btp_TypeOf")],
     [(BASE, "btp_TypeOf", False), (DOUBLE, "call_000_ToDouble", False), None]
     + [(BASE, "btp_TypeOf", True)] * 2),
    ([(IDOUBLE, "get_AsISingleCellChartValue"), (ISINGLE, "get_AsIBaseChartValue")],
     [None, (IDOUBLE, "get_AsISingleCellChartValue", True), None, None, (ISINGLE, "get_AsIBaseChartValue", True)]),
    # The string values ask their own interface, then the one of the cells they are taken from.
    ([(ISTRING, "call_000_ToString"), (ISINGLE, "set_AsCell")],
     [None, (ISINGLE, "set_AsCell", True), None, (ISTRING, "call_000_ToString", True), (ISINGLE, "set_AsCell", True)]),
    ([(IMULTIPLE, "get_AsCells")], [None, None, None, (IMULTIPLE, "get_AsCells", True), None]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    assert probe.host_states(build, ORDER, refused, module="zelkor.zeduva.charts") == probe.binding_outcomes(outcomes)
