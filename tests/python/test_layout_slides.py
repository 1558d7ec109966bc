"""Layout slides and their collections over real managed objects: the types as Python sees them, a
layout's master and type, the read-only sequence borrowed from the base collection, the
presentation's and one master's layouts added, cloned, moved and removed, the overloads and
keywords of add_clone and add, the refusals before anything reaches the managed side and the host
states."""
import pytest

import probe
from interpreter_messages import noargs


PRELUDE = """
import ctypes, probe
from probe import attempt, Out, recorded
import zelkor.zeduva as z
_layouts = probe.managed("Layouts", ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out),
                         cls="Zelkor.WrpGen.Testing.LayoutSlidesProbe")
def layouts(count=4):
    return probe.handed(_layouts, z.IGlobalLayoutSlideCollection, count)
from decks import masters as presentation
from decks import names
def entries(call):
    return probe.calls(call, form="recorded", arguments=False)
"""


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for T_ in (z.LayoutSlideCollection, z.GlobalLayoutSlideCollection, z.ILayoutSlideCollection,
                   z.IGlobalLayoutSlideCollection):
            print(T_.__name__, [b.__name__ for b in T_.__bases__],
                  sorted(i.__name__ for i in T_._additional_interfaces), attempt(T_))
        for T_ in (z.LayoutSlideCollection, z.GlobalLayoutSlideCollection, z.IGlobalLayoutSlideCollection):
            print([n for n in vars(T_) if not n.startswith("_")])
    """).stdout.splitlines()
    assert out == [
        "LayoutSlideCollection ['object'] ['ILayoutSlideCollection', '_IColWrapper', '_IterableWrapper'] "
        "TypeError: type has no available constructor",
        "GlobalLayoutSlideCollection ['LayoutSlideCollection'] ['IGlobalLayoutSlideCollection', "
        "'ILayoutSlideCollection', '_IColWrapper', '_IterableWrapper'] TypeError: type has no available constructor",
        "ILayoutSlideCollection ['object'] ['_IColWrapper', '_IterableWrapper'] "
        "TypeError: type has no available constructor",
        "IGlobalLayoutSlideCollection ['object'] ['ILayoutSlideCollection', '_IColWrapper', '_IterableWrapper'] "
        "TypeError: type has no available constructor",
        "['contains', 'count', 'copy', 'get_by_type', 'remove', 'remove_unused', 'get_type', 'length', "
        "'as_i_collection', 'as_i_enumerable']",
        "['contains', 'count', 'copy', 'add_clone', 'add', 'get_type', 'length', 'as_i_collection', "
        "'as_i_enumerable', 'as_i_layout_slide_collection']",
        "['contains', 'count', 'copy', 'add_clone', 'add', 'get_by_type', 'remove', 'remove_unused', 'get_type', "
        "'length', 'as_i_layout_slide_collection', 'as_i_collection', 'as_i_enumerable']",
    ]


def test_the_collection_is_a_read_only_sequence_of_the_base(build):
    out = build.run(prelude=PRELUDE, code="""
        c = layouts(4)
        print(type(c).__name__, len(c), c.length, len(c.copy()), [type(x).__name__ for x in c])
        print(c[-1] == c[3], c[0:2] == [c[0], c[1]], c[2:2], c[0] in c, c.count(c[1]), len(c + c), len(c * 2))
        for key in (4, -5, "a"):
            print(attempt(lambda: c[key]))
        def assign(): c[0] = c[1]
        print(attempt(assign))
        print(type(c.as_i_collection).__name__, type(c.as_i_layout_slide_collection).__name__)
    """).stdout.splitlines()
    assert out == [
        "GlobalLayoutSlideCollection 4 4 4 ['LayoutSlide', 'LayoutSlide', 'LayoutSlide', 'LayoutSlide']",
        "True True [] True 1 8 8",
        "IndexError: list index out of range",
        "IndexError: list index out of range",
        "TypeError: list indices must be integers or slices, not str",
        "TypeError: 'zelkor.zeduva.GlobalLayoutSlideCollection' object does not support item assignment",
        "GlobalLayoutSlideCollection GlobalLayoutSlideCollection",
    ]


def test_methods_reach_their_entries(build):
    out = build.run(prelude=PRELUDE, code="""
        c = layouts(3)
        T = z.SlideLayoutType
        for call in (
            lambda: c.get_by_type(T.TEXT) == c[1],
            lambda: c.get_by_type(type=T.BLANK),
            lambda: c.add_clone(c[0]) == c[3],
            lambda: c.add_clone(source_layout=c[1]) == c[-1],
            lambda: c.add_clone(c[0], None) == c[-1],
            lambda: c.add_clone(c[0], dest_master=None) == c[-1],
            lambda: c.add(None, T.CUSTOM, "x") == c.get_by_type(T.CUSTOM),
            lambda: c.add(master=None, layout_type=T.TITLE, layout_name=None) is not None,
            lambda: c.add_clone(None),
            lambda: c.remove(c[0]),
            lambda: len(c),
            lambda: c.remove_unused(),
            lambda: len(c),
        ):
            result, names = entries(call)
            print(result, *names, sep=" | ")
    """).stdout.splitlines()
    assert out == [
        'True | WrpCs_LayoutSl_611D0BFD.call_000_GetByType',
        'None | WrpCs_LayoutSl_611D0BFD.call_000_GetByType',
        'True | WrpCs_GlobalLa_329DA2C2.call_000_AddClone',
        'True | WrpCs_GlobalLa_329DA2C2.call_000_AddClone',
        'True | WrpCs_GlobalLa_329DA2C2.call_001_AddClone',
        'True | WrpCs_GlobalLa_329DA2C2.call_001_AddClone',
        'True | WrpCs_GlobalLa_329DA2C2.call_000_Add | WrpCs_LayoutSl_611D0BFD.call_000_GetByType',
        'True | WrpCs_GlobalLa_329DA2C2.call_000_Add',
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'source_layout') | WrpCs_GlobalLa_329DA2C2.call_000_AddClone",
        'None | WrpCs_LayoutSl_611D0BFD.call_000_Remove',
        '8',
        'None | WrpCs_LayoutSl_611D0BFD.call_000_RemoveUnused',
        '0',
    ]


def test_refusals_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE, code="""
        c = layouts(2)
        T = z.SlideLayoutType
        for call in (
            lambda: c.add_clone(),
            lambda: c.add_clone(c[0], 1),
            lambda: c.add_clone(1),
            lambda: c.add(None, -1, "x"),
            lambda: c.add(1, T.TITLE, "x"),
            lambda: c.add(None, T.TITLE, 5),
            lambda: c.get_by_type(0),
            lambda: c.remove(1),
            lambda: c.remove_unused(1),
        ):
            result, names = entries(call)
            print(result, *names, sep=" | ")
    """).stdout.splitlines()
    assert out == [
        'TypeError: ["add_clone() missing required argument \'source_layout\' (pos 1)", "add_clone() missing required argument \'source_layout\' (pos 1)"]',
        'TypeError: [\'add_clone() takes at most 1 argument (2 given)\', "can\'t build IMasterSlide value from \'int\'"]',
        'TypeError: ["can\'t build ILayoutSlide value from \'int\'", "can\'t build ILayoutSlide value from \'int\'"]',
        "TypeError: can't build SlideLayoutType value from 'int'",
        "TypeError: can't build IMasterSlide value from 'int'",
        "TypeError: can't build String from 'int'",
        "TypeError: can't build SlideLayoutType value from 'int'",
        "TypeError: can't build ILayoutSlide value from 'int'",
        f'TypeError: {noargs("LayoutSlideCollection.remove_unused")} (1 given)',
    ]


LAYOUT_PROPERTIES = ["header_footer_manager", "master_slide"]
SLIDE_ROWS = ["shapes", "controls", "name", "slide_id", "custom_data", "timeline", "slide_show_transition",
              "background", "hyperlink_queries", "show_master_shapes", "as_i_slide_component", "slide",
              "as_i_presentation_component", "presentation", "theme_manager"]
MASTER_LAYOUT_METHODS = ["contains", "count", "copy", "add_clone", "insert_clone", "add", "insert", "remove_at",
                         "reorder"]


def test_the_layout_and_master_layout_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for T_ in (z.LayoutSlide, z.ILayoutSlide, z.MasterLayoutSlideCollection, z.IMasterLayoutSlideCollection):
            probe.print_surface(T_, T_.__name__, [b.__name__ for b in T_.__bases__], by_name=True)
    """).stdout.splitlines()
    assert out == [
        "LayoutSlide ['BaseSlide'] ['IBaseSlide', 'ILayoutSlide', 'IOverrideThemeable', 'IPresentationComponent', "
        "'ISlideComponent', 'IThemeable'] True TypeError: type has no available constructor",
        str(["remove", "get_depending_zeduva", "get_type"] + LAYOUT_PROPERTIES + [
            "theme_manager", "layout_type", "has_depending_zeduva", "show_master_shapes", "as_i_slide_component",
            "slide", "as_i_presentation_component", "as_i_base_slide", "as_i_override_themeable"]),
        "ILayoutSlide ['object'] ['IBaseSlide', 'IOverrideThemeable', 'IPresentationComponent', 'ISlideComponent', "
        "'IThemeable'] True TypeError: type has no available constructor",
        str(["get_depending_zeduva", "remove", "find_shape_by_alt_text", "join_portions_with_same_formatting",
             "equals", "create_theme_effective", "get_type"] + LAYOUT_PROPERTIES + [
            "layout_type", "has_depending_zeduva", "as_i_base_slide", "as_i_override_themeable"] + SLIDE_ROWS),
        "MasterLayoutSlideCollection ['LayoutSlideCollection'] ['ILayoutSlideCollection', "
        "'IMasterLayoutSlideCollection', '_IColWrapper', '_IterableWrapper'] True "
        "TypeError: type has no available constructor",
        str(MASTER_LAYOUT_METHODS + ["get_type", "length", "as_i_collection", "as_i_enumerable",
                                     "as_i_layout_slide_collection"]),
        "IMasterLayoutSlideCollection ['object'] ['ILayoutSlideCollection', '_IColWrapper', '_IterableWrapper'] True "
        "TypeError: type has no available constructor",
        str(MASTER_LAYOUT_METHODS + ["get_by_type", "remove", "remove_unused", "get_type", "length",
                                     "as_i_layout_slide_collection", "as_i_collection", "as_i_enumerable"]),
    ]


def test_a_layouts_master_and_type(build):
    out = build.run(prelude=PRELUDE, code="""
        p = presentation(2, 2)
        m0, m1 = p.masters
        layout = p.layout_zeduva[1]
        print(type(layout).__name__, isinstance(layout, z.BaseSlide), layout.name, repr(layout.layout_type),
              layout.master_slide == m0, type(layout.master_slide).__name__, layout.has_depending_zeduva,
              type(layout.get_depending_zeduva()).__name__, len(layout.get_depending_zeduva()),
              layout.as_i_base_slide == layout, layout.shapes)
        for call, after in (
            (lambda: setattr(layout, "master_slide", m1), lambda: (names(m0.layout_zeduva), names(m1.layout_zeduva))),
            (lambda: setattr(layout, "master_slide", None), lambda: (layout.master_slide, names(m1.layout_zeduva))),
            (lambda: setattr(layout, "master_slide", 1), lambda: layout.master_slide),
            (lambda: setattr(layout, "master_slide", m0), lambda: names(m0.layout_zeduva)),
            (lambda: setattr(layout, "show_master_shapes", 1), lambda: layout.show_master_shapes),
            (lambda: setattr(layout, "show_master_shapes", False), lambda: layout.show_master_shapes),
            (lambda: layout.remove(1), lambda: len(p.layout_zeduva)),
            (lambda: layout.remove(), lambda: (names(p.layout_zeduva), names(m0.layout_zeduva))),
        ):
            print(*entries(call), sep=" | ")
            print(after())
    """).stdout.splitlines()
    assert out == [
        "LayoutSlide True m0l1 <SlideLayoutType.TEXT: 1> True MasterSlide False _ArrayWrapper_5CF41E59 0 True Zelkor.Zeduva.ShapeCollection",
        "None | ['WrpCs_LayoutSl_BF47D500.set_MasterSlide']",
        "(['m0l0'], ['m1l0', 'm1l1', 'm0l1'])",
        "None | ['WrpCs_LayoutSl_BF47D500.set_MasterSlide']",
        "(None, ['m1l0', 'm1l1'])",
        "TypeError: can't build IMasterSlide value from 'int' | []",
        "None",
        "None | ['WrpCs_LayoutSl_BF47D500.set_MasterSlide']",
        "['m0l0', 'm0l1']",
        "TypeError: can't build bool from 'int' | []",
        "True",
        "None | ['WrpCs_LayoutSl_BF47D500.set_ShowMasterShapes']",
        "False",
        f"TypeError: {noargs('LayoutSlide.remove')} (1 given) | []",
        "4",
        "None | ['WrpCs_LayoutSl_BF47D500.call_000_Remove']",
        "(['m0l0', 'm1l0', 'm1l1'], ['m0l0'])",
    ]


def test_the_presentations_and_a_masters_layouts(build):
    out = build.run(prelude=PRELUDE, code="""
        p = presentation(2, 2)
        everything, (m0, m1) = p.layout_zeduva, p.masters
        layouts, other = m0.layout_zeduva, m1.layout_zeduva
        T = z.SlideLayoutType
        state = lambda: (names(layouts), len(everything))
        got = []
        keep = lambda make: lambda: got.append(make())
        last = lambda: (got[-1].name, got[-1].master_slide == m0, state())
        for call, after in (
            (lambda: layouts[-1] == layouts[1], lambda: (layouts[0:2] == [layouts[0], layouts[1]], layouts[5:])),
            (lambda: attempt(lambda: layouts[-3]), state),
            (keep(lambda: layouts.get_by_type(T.TEXT)), last),
            (keep(lambda: everything.add(m0, T.BLANK, "g")), last),
            (keep(lambda: layouts.add(T.TITLE_ONLY, None)), last),
            (keep(lambda: layouts.insert(0, layout_type=T.CUSTOM, layout_name="i")), last),
            (keep(lambda: layouts.insert_clone(1, layouts[0])), lambda: (repr(got[-1].layout_type), last())),
            (keep(lambda: layouts.add_clone(source_layout=layouts[0])), last),
            (lambda: layouts.reorder(0, layouts[2]), state),
            (lambda: layouts.remove_at(1), state),
            (lambda: layouts.remove(layouts[0]), state),
            (lambda: layouts.remove_at(9), state),
            (lambda: layouts.insert(9, T.TITLE, "x"), state),
            (lambda: layouts.reorder(0, other[0]), state),
            (keep(lambda: everything.add_clone(layouts[0], m1)),
             lambda: (got[-1].master_slide == m1, names(other), state())),
            (lambda: layouts.remove_unused(), lambda: (state(), names(everything))),
        ):
            print(*entries(call), sep=" | ")
            print(after())
    """).stdout.splitlines()
    own = "WrpCs_MasterLa_D59CAFEB"
    assert out == [
        "True | []",
        "(True, [])",
        "IndexError: list index out of range | []",
        "(['m0l0', 'm0l1'], 4)",
        "None | ['WrpCs_LayoutSl_611D0BFD.call_000_GetByType']",
        "('m0l1', True, (['m0l0', 'm0l1'], 4))",
        "None | ['WrpCs_GlobalLa_329DA2C2.call_000_Add']",
        "('g', True, (['m0l0', 'm0l1', 'g'], 5))",
        f"None | ['{own}.call_000_Add']",
        "(None, True, (['m0l0', 'm0l1', 'g', None], 6))",
        f"None | ['{own}.call_000_Insert']",
        "('i', True, (['i', 'm0l0', 'm0l1', 'g', None], 7))",
        f"None | ['{own}.call_000_InsertClone']",
        "('<SlideLayoutType.CUSTOM: -1>', ('i', True, (['i', 'i', 'm0l0', 'm0l1', 'g', None], 8)))",
        f"None | ['{own}.call_000_AddClone']",
        "('i', True, (['i', 'i', 'm0l0', 'm0l1', 'g', None, 'i'], 9))",
        f"None | ['{own}.call_000_Reorder']",
        "(['m0l0', 'i', 'i', 'm0l1', 'g', None, 'i'], 9)",
        f"None | ['{own}.call_000_RemoveAt']",
        "(['m0l0', 'i', 'm0l1', 'g', None, 'i'], 8)",
        "None | ['WrpCs_LayoutSl_611D0BFD.call_000_Remove']",
        "(['i', 'm0l1', 'g', None, 'i'], 7)",
        "RuntimeError: Proxy error(System.ArgumentOutOfRangeException): Index was out of range. Must be "
        "non-negative and less than the size of the collection. (Parameter 'index') | "
        f"['{own}.call_000_RemoveAt']",
        "(['i', 'm0l1', 'g', None, 'i'], 7)",
        "RuntimeError: Proxy error(System.ArgumentOutOfRangeException): Index must be within the bounds of the "
        f"List. (Parameter 'index') | ['{own}.call_000_Insert']",
        "(['i', 'm0l1', 'g', None, 'i'], 7)",
        "RuntimeError: Proxy error(System.ArgumentException): The layout is not under this master. (Parameter "
        f"'layout_slide') | ['{own}.call_000_Reorder']",
        "(['i', 'm0l1', 'g', None, 'i'], 7)",
        "None | ['WrpCs_GlobalLa_329DA2C2.call_001_AddClone']",
        "(True, ['m1l0', 'm1l1', 'i'], (['i', 'm0l1', 'g', None, 'i'], 8))",
        "None | ['WrpCs_LayoutSl_611D0BFD.call_000_RemoveUnused']",
        "(([], 3), ['m1l0', 'm1l1', 'i'])",
    ]


def test_master_layout_refusals_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE, code="""
        p = presentation(1, 2)
        master = p.masters[0]
        layouts = master.layout_zeduva
        T = z.SlideLayoutType
        for call in (
            lambda: layouts.add(master, T.TITLE, "x"),
            lambda: layouts.add(master, "x"),
            lambda: layouts.add(T.TITLE, 1),
            lambda: layouts.insert("0", T.TITLE, "x"),
            lambda: layouts.insert_clone(0, master),
            lambda: layouts.reorder(0, 1),
            lambda: layouts.remove_at(1.0),
            lambda: layouts.get_by_type(0),
            lambda: layouts.remove_unused(True),
            lambda: layouts[None],
        ):
            print(*entries(call), sep=" | ")
    """).stdout.splitlines()
    assert out == [
        "TypeError: add() takes at most 2 arguments (3 given) | []",
        "TypeError: can't build SlideLayoutType value from 'zelkor.zeduva.MasterSlide' | []",
        "TypeError: can't build String from 'int' | []",
        "TypeError: can't build 'Int32' from 'str' | []",
        "TypeError: can't build ILayoutSlide value from 'zelkor.zeduva.MasterSlide' | []",
        "TypeError: can't build ILayoutSlide value from 'int' | []",
        "TypeError: can't build 'Int32' from 'float' | []",
        "TypeError: can't build SlideLayoutType value from 'int' | []",
        f"TypeError: {noargs('LayoutSlideCollection.remove_unused')} (1 given) | []",
        "TypeError: list indices must be integers or slices, not NoneType | []",
    ]


LAYOUT, ILAYOUT, BASE = "WrpCs_LayoutSl_BF47D500", "WrpCs_ILayoutS_968026F7", "WrpCs_BaseSlid_08766290"
COLLECTION, ICOLLECTION = "WrpCs_LayoutSl_611D0BFD", "WrpCs_ILayoutS_78CC1014"
MASTER_LAYOUTS, IMASTER_LAYOUTS = "WrpCs_MasterLa_D59CAFEB", "WrpCs_IMasterL_6CED3B39"
OVERRIDE = "WrpNs_Theme.WrpCs_IOverrid_43B626EB"

# refused entry: the outcomes for LayoutSlide, ILayoutSlide, MasterLayoutSlideCollection and
# IMasterLayoutSlideCollection, None when the type can be made, else (wrapper, entry, referenced)
BINDING_CASES = [
    ((BASE, "get_Shapes"), [(BASE, "get_Shapes", True), None, None, None]),
    ((LAYOUT, "set_ShowMasterShapes"), [(LAYOUT, "set_ShowMasterShapes", False), None, None, None]),
    ((ILAYOUT, "get_AsIOverrideThemeable"), [(ILAYOUT, "get_AsIOverrideThemeable", True),
                                             (ILAYOUT, "get_AsIOverrideThemeable", False), None, None]),
    # The class does not ask the override theme interface; the layout interface does.
    ((OVERRIDE, "get_ThemeManager"), [None, (OVERRIDE, "get_ThemeManager", True), None, None]),
    # A master's layouts are items through the base collection's entries, or the interface's.
    ((COLLECTION, "btp_SqGetItem"), [None, None, (COLLECTION, "btp_SqGetItem", True), None]),
    ((ICOLLECTION, "btp_SqGetItem"), [None, None, (ICOLLECTION, "btp_SqGetItem", True),
                                      (ICOLLECTION, "btp_SqGetItem", True)]),
    ((MASTER_LAYOUTS, "call_000_Reorder"), [None, None, (MASTER_LAYOUTS, "call_000_Reorder", False), None]),
    ((IMASTER_LAYOUTS, "get_AsILayoutSlideCollection"), [
        None, None, (IMASTER_LAYOUTS, "get_AsILayoutSlideCollection", True),
        (IMASTER_LAYOUTS, "get_AsILayoutSlideCollection", False)]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    names = ['LayoutSlide', 'ILayoutSlide', 'MasterLayoutSlideCollection', 'IMasterLayoutSlideCollection']
    assert probe.host_states(build, names, [refused]) == probe.binding_outcomes(outcomes)
