"""Tab stops: the stop, the collection of a paragraph's stops, the effective view and the factory,
with their interfaces, as Python sees them; stops added in the order of their positions, read by
index and slice, iterated and removed; the overloads of `add`, the conversions of positions,
alignments and indices and the refusals before the managed side; and which bindings each type's
host state asks."""
import pytest

import probe
from interpreter_messages import missing_argument, noargs


PRELUDE = """
import zelkor.zeduva as z
import probe
from probe import attempt, chain
A = z.TabAlignment
def stops(tabs):
    return [(t.position, t.alignment.name) for t in tabs]
def entries(call):
    return probe.calls(call, arguments=False)
"""

BUILTINS = ["get_type"]
COLLECTION = ["contains", "count", "copy", "add", "clear", "remove_at", "get_type", "length", "as_i_collection",
              "as_i_enumerable"]
NONE = "TypeError: type has no available constructor"

# type: (Python base, both interface sets, the names of its tables in order, what calling it gives)
TYPES = {
    "Tab": ("PVIObject", ["IPresentationComponent", "ISlideComponent", "ITab"],
            ["compare_to", "get_type", "position", "alignment", "slide", "presentation"],
            f"TypeError: {missing_argument('Tab', 'position', 1)}"),
    "ITab": ("object", [], ["get_type", "position", "alignment"], NONE),
    "TabCollection": ("object", ["ITabCollection", "_IColWrapper", "_IterableWrapper"], COLLECTION, NONE),
    "ITabCollection": ("object", ["_IColWrapper", "_IterableWrapper"], COLLECTION, NONE),
    "ITabEffectiveData": ("object", [], ["get_type", "position", "alignment"], NONE),
    "TabFactory": ("object", ["ITabFactory"], ["create_tab", "get_type"], "TabFactory"),
    "ITabFactory": ("object", [], ["create_tab", "get_type"], NONE),
}


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for name in NAMES:
            T = getattr(z, name)
            sets = probe.interface_sets(T)
            made = attempt(T)
            print(T.__base__.__name__, sets[0], sets[0] == sets[1], [n for n in vars(T) if not n.startswith("_")],
                  made if isinstance(made, str) else type(made).__name__)
        print(attempt(lambda: z.Tab._reinterpret_obj(1)), "|", attempt(lambda: z.ITabCollection._reinterpret_obj(1)))
    """.replace("NAMES", repr(list(TYPES)))).stdout.splitlines()
    assert out == [f"{base} {sets} True {members} {made}" for base, sets, members, made in TYPES.values()] + [
        "TypeError: _reinterpret_obj() expects a .Net Object argument, got a int object | "
        "TypeError: cannot convert from  'int' to 'zelkor.zeduva.ITabCollection'"]


def test_a_paragraphs_tab_stops_are_added_in_position_order_read_and_removed(build):
    out = build.run(prelude=PRELUDE, code="""
        f = z.ParagraphFormat()
        tabs = f.tabs
        print(type(tabs).__name__, len(tabs), list(tabs), tabs == f.tabs)
        a, b = tabs.add(72.0, A.LEFT), tabs.add(36, A.RIGHT)
        print(type(a).__name__, stops(tabs))
        # An existing stop goes after those at or before its position; `add` gives its place.
        print(tabs.add(z.Tab(50, A.CENTER)), tabs.add(value=z.TabFactory().create_tab(100, A.DECIMAL)),
              tabs.add(z.Tab(50.0, A.LEFT)), stops(tabs))
        print(tabs[-1].position, attempt(lambda: tabs[-6]), attempt(lambda: tabs[5]), attempt(lambda: tabs[2**40]),
              [t.position for t in tabs[::-2]], tabs[5:2], attempt(lambda: tabs["1"]))
        print(a in tabs, z.Tab(1, A.LEFT) in tabs, tabs.contains(b), tabs.count(a), tabs.length,
              len(tabs + (1,)), len(tabs * 2), stops(tabs.copy()) == stops(tabs), type(iter(tabs)).__name__)
        def put(): tabs[0] = a
        def drop(): del tabs[0]
        print(attempt(put), "|", attempt(drop))
        b.position, b.alignment = 40, A.DECIMAL
        tabs.remove_at(1)
        print(stops(tabs), attempt(lambda: tabs.remove_at(9)))
        print(type(tabs.as_i_collection).__name__, len(tabs.as_i_collection), type(tabs.as_i_enumerable).__name__)
        tabs.clear()
        print(len(f.tabs), list(f.tabs))
    """).stdout.splitlines()
    assert out == [
        "TabCollection 0 [] True",
        "Tab [(36.0, 'RIGHT'), (72.0, 'LEFT')]",
        "1 3 2 [(36.0, 'RIGHT'), (50.0, 'CENTER'), (50.0, 'LEFT'), (72.0, 'LEFT'), (100.0, 'DECIMAL')]",
        "100.0 IndexError: list index out of range IndexError: list index out of range "
        "IndexError: list index out of range [100.0, 50.0, 36.0] [] "
        "TypeError: list indices must be integers or slices, not str",
        "True False True 1 5 6 10 True _IterWrapper_D47499A4",
        "TypeError: 'zelkor.zeduva.TabCollection' object does not support item assignment | "
        "TypeError: 'zelkor.zeduva.TabCollection' object doesn't support item deletion",
        "[(40.0, 'DECIMAL'), (50.0, 'LEFT'), (72.0, 'LEFT'), (100.0, 'DECIMAL')] RuntimeError: Proxy "
        "error(System.ArgumentOutOfRangeException): Index was out of range. Must be non-negative and less than the "
        "size of the collection. (Parameter 'index')",
        "TabCollection 4 TabCollection",
        "0 []",
    ]


def test_stops_compare_by_position_and_take_their_values_converted(build):
    out = build.run(prelude=PRELUDE, code="""
        t = z.Tab(position=10.0, align=A.RIGHT)
        for call in (lambda: (t.position, t.alignment), lambda: setattr(t, "position", 3),
                     lambda: t.position, lambda: z.TabFactory().create_tab(align=A.CENTER, position=-2).position,
                     lambda: [t.compare_to(z.Tab(x, A.LEFT)) for x in (2, 3, 4)], lambda: t.compare_to(None),
                     lambda: t.compare_to(obj="3")):
            print(*entries(call))
        print(type(z.ITab._cast_to(t).value).__name__, z.ITab._cast_to(t).value.position)
    """).stdout.splitlines()
    compare = "Tab_ADF16E46.call_000_CompareTo"
    assert out == [
        "(10.0, <TabAlignment.RIGHT: 2>) ['Tab_ADF16E46.get_Position', 'Tab_ADF16E46.get_Alignment']",
        "None ['Tab_ADF16E46.set_Position']",
        "3.0 ['Tab_ADF16E46.get_Position']",
        "-2.0 ['TabFacto_89653044.ctor_000_TabFactory', 'TabFacto_89653044.call_000_CreateTab', 'Tab_ADF16E46.get_Position']",
        f"[1, 0, -1] {['Tab_ADF16E46.ctor_000_Tab', compare] * 3}",
        f"1 ['{compare}']",
        "RuntimeError: Proxy error(System.ArgumentException): a tab stop does not compare with a String "
        f"(Parameter 'obj') ['{compare}']",
        "ITab 3.0",
    ]


def overloads(*messages):
    """The TypeError of a call that no overload takes: the overloads' messages in order."""
    return f"TypeError: {list(messages)}"


TWO = "add() takes at most 1 argument (2 given)"
# what is called -> what comes back; none of these reaches the managed side
REFUSALS = [
    ("tabs.add(72.0)", overloads(f"{missing_argument('add', 'align', 2)}", "can't build ITab value from 'float'")),
    ("tabs.add(72.0, 0)", overloads("can't build TabAlignment value from 'int'", TWO)),
    ("tabs.add(True, A.LEFT)", overloads("can't build 'Double' from 'bool'", TWO)),
    # The parser converts the arguments it has before it misses one.
    ("tabs.add(tabs)", overloads("can't build 'Double' from 'zelkor.zeduva.TabCollection'",
                                 "can't build ITab value from 'zelkor.zeduva.TabCollection'")),
    ("tabs.remove_at(True)", "TypeError: can't build 'Int32' from 'bool'"),
    ("tabs.remove_at(2**40)", "OverflowError: value too big to convert to 'Int32'"),
    ("tabs.clear(1)", f"TypeError: {noargs('TabCollection.clear')} (1 given)"),
    ("setattr(t, 'position', True)", "TypeError: can't build 'Double' from 'bool'"),
    ("setattr(t, 'alignment', 1)", "TypeError: can't build TabAlignment value from 'int'"),
    ("delattr(t, 'position')", "TypeError: can't delete the 'position' attribute of 'zelkor.zeduva.Tab' objects"),
    ("z.Tab(1.0)", f"TypeError: {missing_argument('Tab', 'align', 2)}"),
    ("z.Tab('1', A.LEFT)", "TypeError: can't build 'Double' from 'str'"),
    ("z.Tab(1.0, A.LEFT, 2)", "TypeError: Tab() takes at most 2 arguments (3 given)"),
    ("z.TabFactory(1)", "TypeError: function takes at most 0 arguments (1 given)"),
    ("factory.create_tab(1)", f"TypeError: {missing_argument('create_tab', 'align', 2)}"),
    ("t.compare_to()", f"TypeError: {missing_argument('compare_to', 'obj', 1)}"),
    ("t.compare_to(object())", "TypeError: unknown variant type"),
]


def test_arguments_are_refused_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE, code="""
        tabs, t, factory = z.ParagraphFormat().tabs, z.Tab(1.0, A.LEFT), z.TabFactory()
        for call in CALLS:
            print(*entries(lambda: eval(call)))
    """.replace("CALLS", repr([call for call, _ in REFUSALS]))).stdout.splitlines()
    assert out == [f"{result} []" for _, result in REFUSALS]


TAB, TABS = "WrpCs_Tab_ADF16E46", "WrpCs_TabColle_733114E0"
ITAB, ITABS = "WrpCs_ITab_D47499A4", "WrpCs_ITabColl_7A36FE2D"
NAMES = list(TYPES)
# refused entry: per type of NAMES, None when it can be made, else (wrapper, entry, referenced)
BINDING_CASES = [
    # Neither the stop nor the collection asks the stop's interface.
    ((ITAB, "set_Alignment"), [None, (ITAB, "set_Alignment", False), None, None, None, None, None]),
    ((TAB, "call_000_CompareTo"), [(TAB, "call_000_CompareTo", False), None, None, None, None, None, None]),
    (("WrpCs_PVIObjec_40CEE1FE", "btp_CastTo"),
     [("WrpCs_PVIObjec_40CEE1FE", "btp_CastTo", True), None, None, None, None, None, None]),
    (("WrpCs_ISlideCo_432D516C", "get_Slide"),
     [("WrpCs_ISlideCo_432D516C", "get_Slide", True), None, None, None, None, None, None]),
    ((TABS, "btp_SqGetItemNoCheck"), [None, None, (TABS, "btp_SqGetItemNoCheck", False), None, None, None, None]),
    ((ITABS, "get_AsIEnumerable"),
     [None, None, (ITABS, "get_AsIEnumerable", True), (ITABS, "get_AsIEnumerable", False), None, None, None]),
    (("WrpCs_ITabEffe_F9556718", "get_Alignment"),
     [None, None, None, None, ("WrpCs_ITabEffe_F9556718", "get_Alignment", False), None, None]),
    # Nor does the factory ask its interface.
    (("WrpCs_ITabFact_6885C7FA", "btp_CastAs"),
     [None, None, None, None, None, None, ("WrpCs_ITabFact_6885C7FA", "btp_CastAs", False)]),
    (("WrpCs_TabFacto_89653044", "call_000_CreateTab"),
     [None, None, None, None, None, ("WrpCs_TabFacto_89653044", "call_000_CreateTab", False), None]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    assert probe.host_states(build, NAMES, [refused]) == probe.binding_outcomes(outcomes)


def test_stops_and_their_collection_work_without_the_stop_interface(build):
    out = build.run(prelude=PRELUDE, code="""
        tabs = z.ParagraphFormat().tabs
        print(type(tabs.add(1.0, A.LEFT)).__name__, tabs.add(z.Tab(0.5, A.RIGHT)), stops(tabs))
        # Any other wrapper needs the interface's binding to be asked whether it is a stop.
        print(attempt(lambda: tabs.add(value=z.ParagraphFormat())))
        try:
            z.ITab._cast_to(tabs[0])
        except TypeError as error:
            print(chain(error))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=f"WrpNs_Zelkor.WrpNs_Zeduva.{ITAB}.get_Position")
    ).stdout.splitlines()
    assert out == ["Tab 0 [(0.5, 'RIGHT'), (1.0, 'LEFT')]",
                   overloads(f"{missing_argument('add', 'position', 1)}",
                             probe.binding_failure(ITAB, "get_Position")),
                   probe.binding_outcomes([(ITAB, "get_Position", False)])[0]]
