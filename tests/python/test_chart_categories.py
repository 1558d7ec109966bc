"""Chart categories through Python: the six types' outside against their tables, the host states'
bindings, a category's cell and literal values, the collection's add overloads, its sequence and
setters, and the levels manager's item slot."""
import pytest

import probe
from interpreter_messages import missing_argument, noargs
from probe import BUILT_INS


PRELUDE = """
import probe
from probe import *
import zelkor.zeduva as z
c = z.charts
make, entries = chart_object, entries_of
"""

TABLES = {
    "ChartCategory": ["remove"] + BUILT_INS + ["use_cell", "as_cell", "as_literal", "value", "grouping_levels"],
    "ChartCategoryCollection": ["contains", "count", "copy", "add", "index_of", "remove", "remove_at", "clear"]
    + BUILT_INS + ["length", "use_cells", "grouping_level_count", "as_i_collection", "as_i_enumerable"],
    "ChartCategoryLevelsManager": ["set_grouping_item", "delete_grouping_item"] + BUILT_INS,
}
SETS = {"ChartCategory": ["IChartCategory"],
        "ChartCategoryCollection": ["IChartCategoryCollection", "_IColWrapper", "_IterableWrapper"],
        "ChartCategoryLevelsManager": ["IChartCategoryLevelsManager"]}


def test_each_class_and_its_interface_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for name in {list(TABLES)!r}:
            for T in (getattr(c, name), getattr(c, "I" + name)):
                print(T.__name__, T.__bases__[0].__name__, sorted(i.__name__ for i in vars(T).get("_additional_interfaces", ())),
                      vars(T).get("_additional_interfaces") == vars(T).get("_implicit_interfaces"), attempt(T),
                      attempt(lambda: T._reinterpret_obj(1)))
                print([n for n in vars(T) if not n.startswith(("__", "_zelkor")) and not n.endswith("_interfaces")])
    """).stdout.splitlines()
    made = "TypeError: type has no available constructor"
    expected = []
    for name, table in TABLES.items():
        interface_sets = [i for i in SETS[name] if i != "I" + name]
        expected += [f"{name} object {SETS[name]} True {made} "
                     f"TypeError: _reinterpret_obj() expects a .Net Object argument, got a int object", str(table),
                     f"I{name} object {interface_sets} True {made} "
                     f"TypeError: cannot convert from  'int' to 'zelkor.zeduva.charts.I{name}'", str(table)]
    assert out == expected


CATEGORY = "WrpNs_Charts.WrpCs_ChartCat_1F91D0F0"
CATEGORY_INTERFACE = "WrpNs_Charts.WrpCs_IChartCa_BEDF813C"
COLLECTION = "WrpNs_Charts.WrpCs_ChartCat_01E9831A"
COLLECTION_INTERFACE = "WrpNs_Charts.WrpCs_IChartCa_807F24B1"
ORDER = ["ChartCategory", "IChartCategory", "ChartCategoryCollection", "IChartCategoryCollection"]


@pytest.mark.parametrize("refused, outcomes", [
    # A category asks its own binding alone, not its interface's.
    (f"WrpNs_Zelkor.WrpNs_Zeduva.{CATEGORY_INTERFACE}.get_GroupingLevels",
     [None, (CATEGORY_INTERFACE, "get_GroupingLevels", False), None, None]),
    (f"WrpNs_Zelkor.WrpNs_Zeduva.{CATEGORY}.set_Value", [(CATEGORY, "set_Value", False), None, None, None]),
    (f"WrpNs_Zelkor.WrpNs_Zeduva.{COLLECTION_INTERFACE}.get_AsICollection",
     [None, None, (COLLECTION_INTERFACE, "get_AsICollection", True), (COLLECTION_INTERFACE, "get_AsICollection", False)]),
])
def test_host_states_ask_their_bindings(build, refused, outcomes):
    out = probe.host_states(build, ORDER, [refused], module="zelkor.zeduva.charts")
    assert out == probe.binding_outcomes(outcomes)


def test_the_collections_ask_the_enumeration_of_categories(build):
    out = probe.enumeration_states(build, ORDER[2:], ["BEDF813C"], module="zelkor.zeduva.charts")
    assert out == [probe.enumeration_missing("BEDF813C")] * 2


def test_a_category_keeps_a_cell_or_a_literal(build):
    out = build.run(prelude=PRELUDE, code="""
        category, cell = make(CHART_CATEGORY, c.IChartCategory), make(CHART_CELL, c.IChartDataCell)
        print(category.use_cell, category.as_cell, category.value, type(category.grouping_levels).__name__)
        category.as_cell = cell
        print(category.as_cell == cell, entries(lambda: setattr(category, "as_cell", None)), category.as_cell)
        for value in ("Q1", 2.5, 7, None):
            category.value = value
            category.as_literal = value
            print(repr(category.value), repr(category.as_literal))
        print(attempt(lambda: setattr(category, "as_cell", "B2")), attempt(lambda: setattr(category, "value", object())),
              attempt(lambda: setattr(category, "as_literal", object())))
        print(attempt(lambda: delattr(category, "as_cell")), attempt(lambda: setattr(category, "use_cell", True)))
        print(entries(category.remove), attempt(lambda: category.remove(1)))
    """).stdout.splitlines()
    assert out == [
        "False None None ChartCategoryLevelsManager",
        "True (None, ['set_AsCell(null)']) None",
        "'Q1' 'Q1'", "2.5 2.5", "7 7", "None None",
        "TypeError: can't build IChartDataCell value from 'str' TypeError: unknown variant type "
        "TypeError: unknown variant type",
        "TypeError: can't delete the 'as_cell' attribute of 'zelkor.zeduva.charts.ChartCategory' objects "
        "AttributeError: attribute 'use_cell' of 'zelkor.zeduva.charts.ChartCategory' objects is not writable",
        f"(None, ['call_000_Remove()']) TypeError: {noargs('ChartCategory.remove')} (1 given)",
    ]


# (call, the entry it reaches, or the refusal)
CALLS = [
    ("add(cell)", "call_000_Add(ChartDataCell)"),
    ("add(None)", "call_000_Add(null)"),
    ("add(chart_data_cell=None)", "call_000_Add(null)"),
    ("add('Q1')", "call_001_Add('Q1')"),
    ("add(2.5)", "call_001_Add(Double)"),
    # a wrapper that is no cell is a literal value
    ("add(series)", "call_001_Add(ChartSeries)"),
    ("add(value=None)", "call_001_Add(null)"),
    ("add(object())", """TypeError: ["can't build IChartDataCell value from 'object'", 'unknown variant type']"""),
    ("add(chart_data_cell=3)",
     f"""TypeError: ["can't build IChartDataCell value from 'int'", "{missing_argument('add', 'value', 1)}"]"""),
    ("index_of(categories[1])", "call_000_IndexOf(ChartCategory)"),
    ("index_of('Q1')", "TypeError: can't build IChartCategory value from 'str'"),
    ("remove(None)", "call_000_Remove(null)"),
    ("remove(series)", "TypeError: can't build IChartCategory value from 'zelkor.zeduva.charts.ChartSeries'"),
    ("remove_at(True)", "TypeError: can't build 'Int32' from 'bool'"),
]


def test_the_collection_adds_cells_or_literals_and_takes_categories(build):
    out = build.run(prelude=PRELUDE, code=f"""
        categories = make(CHART_CATEGORIES, c.IChartCategoryCollection)
        cell, series = make(CHART_CELL, c.IChartDataCell), make(CHART_SERIES, c.IChartSeries)
        for call, _ in {CALLS!r}:
            result, names = entries(lambda: eval("categories." + call))
            print(names[0] if names else result)
        print(categories.index_of(categories[2]), categories.count(categories[0]), categories.contains(categories[0]))
    """).stdout.splitlines()
    assert out == [reached for _, reached in CALLS] + ["2 1 True"]


def test_the_collection_is_a_sequence_of_categories(build):
    out = build.run(prelude=PRELUDE, code="""
        categories = make(CHART_CATEGORIES, c.IChartCategoryCollection)
        first, last = categories[0], categories[2]
        print(len(categories), categories.length, categories[-1] == last, type(categories[0:2]).__name__,
              [type(x).__name__ for x in categories], type(iter(categories)).__name__)
        print(attempt(lambda: categories[3]), attempt(lambda: categories["a"]), len(categories + (1,)), len(categories * 0))
        print(type(categories.as_i_collection).__name__, categories.as_i_enumerable == categories)
        categories.use_cells = True
        print(categories.use_cells, attempt(lambda: setattr(categories, "use_cells", 1)),
              attempt(lambda: setattr(categories, "grouping_level_count", 1)))
        categories.remove(first)
        categories.remove_at(0)
        print(len(categories), categories[0] == last, categories.clear(), len(categories))
    """).stdout.splitlines()
    assert out == [
        "3 3 True list ['ChartCategory', 'ChartCategory', 'ChartCategory'] _IterWrapper_BEDF813C",
        "IndexError: list index out of range TypeError: list indices must be integers or slices, not str 4 0",
        "ChartCategoryCollection True",
        "True TypeError: can't build bool from 'int' AttributeError: attribute 'grouping_level_count' of "
        "'zelkor.zeduva.charts.ChartCategoryCollection' objects is not writable",
        "1 True None 0",
    ]


def test_the_levels_manager_has_an_item_slot_alone(build):
    out = build.run(prelude=PRELUDE, code="""
        levels = make(CHART_CATEGORY_LEVELS, c.IChartCategoryLevelsManager)
        print(type(levels[0]).__name__, attempt(lambda: levels[2]), attempt(lambda: levels[-1]), len(list(levels)))
        print(attempt(lambda: len(levels)), attempt(lambda: levels[0:1]))
        print(entries(lambda: levels.set_grouping_item(1, "Q1")), entries(lambda: levels.delete_grouping_item(level=0)))
        print(attempt(lambda: levels.set_grouping_item(True, "Q1")), attempt(lambda: levels.set_grouping_item(0, object())))
    """).stdout.splitlines()
    assert out == [
        "ChartDataCell IndexError: list index out of range IndexError: list index out of range 2",
        "TypeError: object of type 'zelkor.zeduva.charts.ChartCategoryLevelsManager' has no len() "
        "TypeError: sequence index must be integer, not 'slice'",
        "(None, [\"call_000_SetGroupingItem(1, 'Q1')\"]) (None, ['call_000_DeleteGroupingItem(0)'])",
        "TypeError: can't build 'Int32' from 'bool' TypeError: unknown variant type",
    ]
