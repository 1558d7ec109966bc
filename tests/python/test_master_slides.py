"""Master slides and the presentation's masters over real managed objects: the types as Python
sees them, the masters listed, cloned, inserted and removed with their layouts, a master's own
properties, the refusals before anything reaches the managed side and the host states."""
import pytest

import probe
from interpreter_messages import missing_argument, noargs


PRELUDE = """
import ctypes, pathlib, probe
from probe import attempt, Out, recorded, chain
import zelkor.zeduva as z
from decks import masters as presentation
def entries(call):
    return probe.calls(call, form="recorded", arguments=False)
from decks import names
"""

MASTER_MEMBERS = ["apply_external_theme_to_depending_zeduva", "get_depending_zeduva"]
MASTER_OWN_PROPERTIES = ["header_footer_manager", "title_style", "body_style", "other_style", "layout_zeduva",
                         "preserve", "has_depending_zeduva"]
COLLECTION_METHODS = ["contains", "count", "copy", "remove", "remove_at", "remove_unused", "add_clone",
                      "insert_clone", "get_type", "length", "as_i_collection", "as_i_enumerable"]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for T_ in (z.MasterSlide, z.IMasterSlide, z.MasterSlideCollection, z.IMasterSlideCollection):
            probe.print_surface(T_, T_.__name__, [b.__name__ for b in T_.__bases__], by_name=True)
    """).stdout.splitlines()
    assert out == [
        "MasterSlide ['BaseSlide'] ['IBaseSlide', 'IMasterSlide', 'IMasterThemeable', 'IPresentationComponent', "
        "'ISlideComponent', 'IThemeable'] True TypeError: type has no available constructor",
        str(MASTER_MEMBERS + ["get_type"] + MASTER_OWN_PROPERTIES + [
            "theme_manager", "name", "show_master_shapes", "as_i_slide_component", "slide",
            "as_i_presentation_component", "as_i_base_slide", "as_i_master_themeable"]),
        "IMasterSlide ['object'] ['IBaseSlide', 'IMasterThemeable', 'IPresentationComponent', 'ISlideComponent', "
        "'IThemeable'] True TypeError: type has no available constructor",
        str(MASTER_MEMBERS + ["find_shape_by_alt_text", "join_portions_with_same_formatting", "equals",
                              "create_theme_effective", "get_type"] + MASTER_OWN_PROPERTIES + [
            "as_i_base_slide", "as_i_master_themeable", "shapes", "controls", "name", "slide_id", "custom_data",
            "timeline", "slide_show_transition", "background", "hyperlink_queries", "show_master_shapes",
            "as_i_slide_component", "slide", "as_i_presentation_component", "presentation", "theme_manager"]),
        "MasterSlideCollection ['object'] ['IMasterSlideCollection', '_IColWrapper', '_IterableWrapper'] True "
        "TypeError: type has no available constructor",
        str(COLLECTION_METHODS),
        "IMasterSlideCollection ['object'] ['_IColWrapper', '_IterableWrapper'] True "
        "TypeError: type has no available constructor",
        str(COLLECTION_METHODS),
    ]


def test_masters_are_listed_cloned_inserted_and_removed_with_their_layouts(build):
    out = build.run(prelude=PRELUDE, code="""
        p = presentation(2, 3)
        m, layouts = p.masters, p.layout_zeduva
        print(type(m).__name__, len(m), [type(x).__name__ for x in m], names(m), names(m[0:2]), m[-1].name)
        print(type(m[0].layout_zeduva).__name__, names(m[1].layout_zeduva), len(layouts))
        print(isinstance(m[0], z.BaseSlide), m[0].layout_zeduva[0].master_slide == m[0], m[0] in m, attempt(lambda: m[2]))
        m[0].preserve = True
        state = lambda: (names(m), len(layouts))
        for call, after in (
            (lambda: m.add_clone(m[0]) == m[2], lambda: (m[2].preserve, names(m[2].layout_zeduva),
                                                         m[2].layout_zeduva[0].master_slide == m[2])),
            (lambda: m.insert_clone(0, source_master=m[1]) == m[0], state),
            (lambda: m.remove(m[1]), lambda: (names(m), len(layouts), sorted({l.master_slide.name for l in layouts}))),
            (lambda: m.remove_at(0), state),
            (lambda: m.insert_clone(5, m[0]), state),
            (lambda: m.remove_unused(False), state),
            (lambda: m.remove_unused(ignore_preserve_field=True), state),
            (lambda: m.add_clone(None), state),
        ):
            print(*entries(call), sep=" | ")
            print(after())
    """).stdout.splitlines()
    assert out == [
        "MasterSlideCollection 2 ['MasterSlide', 'MasterSlide'] ['m0', 'm1'] ['m0', 'm1'] m1",
        "MasterLayoutSlideCollection ['m1l0', 'm1l1', 'm1l2'] 6",
        "True True True IndexError: list index out of range",
        "True | ['WrpCs_MasterSl_FF987E05.call_000_AddClone']",
        "(True, ['m0l0', 'm0l1', 'm0l2'], True)",
        "True | ['WrpCs_MasterSl_FF987E05.call_000_InsertClone']",
        "(['m1', 'm0', 'm1', 'm0'], 12)",
        "None | ['WrpCs_MasterSl_FF987E05.call_000_Remove']",
        "(['m1', 'm1', 'm0'], 9, ['m0', 'm1'])",
        "None | ['WrpCs_MasterSl_FF987E05.call_000_RemoveAt']",
        "(['m1', 'm0'], 6)",
        "RuntimeError: Proxy error(System.ArgumentOutOfRangeException): Specified argument was out of the range "
        "of valid values. (Parameter 'index') | ['WrpCs_MasterSl_FF987E05.call_000_InsertClone']",
        "(['m1', 'm0'], 6)",
        "None | ['WrpCs_MasterSl_FF987E05.call_000_RemoveUnused']",
        "(['m0'], 3)",
        "None | ['WrpCs_MasterSl_FF987E05.call_000_RemoveUnused']",
        "([], 0)",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'source_master') "
        "| ['WrpCs_MasterSl_FF987E05.call_000_AddClone']",
        "([], 0)",
    ]


def test_a_masters_own_properties(build):
    out = build.run(prelude=PRELUDE, code="""
        p = presentation(1, 2)
        master = p.masters[0]
        print(master.name, master.preserve, master.show_master_shapes, master.has_depending_zeduva)
        master.name, master.preserve, master.show_master_shapes = "Mäster", True, True
        print(master.name, master.preserve, master.show_master_shapes, p.masters[0].name)
        depending = master.get_depending_zeduva()
        print(type(depending).__name__, len(depending), master.as_i_base_slide == master,
              type(master.layout_zeduva.as_i_layout_slide_collection).__name__)
        def delete(): del master.name
        import tempfile
        theme = tempfile.mkdtemp() + "/theme.thmx"
        open(theme, "wb").close()
        for call in (
            lambda: master.apply_external_theme_to_depending_zeduva(theme) == master,
            lambda: master.apply_external_theme_to_depending_zeduva(theme + ".missing"),
            lambda: master.apply_external_theme_to_depending_zeduva(None),
            lambda: master.apply_external_theme_to_depending_zeduva(pathlib.PurePosixPath("t")),
            lambda: setattr(master, "name", None),
            lambda: setattr(master, "name", 1),
            lambda: setattr(master, "preserve", 1),
            lambda: setattr(master, "show_master_shapes", None),
            lambda: master.get_depending_zeduva(1),
            delete,
        ):
            print(" | ".join(map(str, entries(call))).replace(theme[:-len("/theme.thmx")], "/tmp/..."))
        print(master.name, master.preserve, master.show_master_shapes)
    """).stdout.splitlines()
    assert out == [
        "m0 False False False",
        "Mäster True True Mäster",
        "_ArrayWrapper_5CF41E59 0 True MasterLayoutSlideCollection",
        "True | ['WrpCs_MasterSl_F171C107.call_000_ApplyExternalThemeToDependingZeduva']",
        "RuntimeError: Proxy error(System.IO.FileNotFoundException): Could not find file '/tmp/.../theme.thmx.missing'. "
        "| ['WrpCs_MasterSl_F171C107.call_000_ApplyExternalThemeToDependingZeduva']",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'fname') "
        "| ['WrpCs_MasterSl_F171C107.call_000_ApplyExternalThemeToDependingZeduva']",
        "TypeError: can't build String from 'PurePosixPath' | []",
        "None | ['WrpCs_MasterSl_F171C107.set_Name']",
        "TypeError: can't build String from 'int' | []",
        "TypeError: can't build bool from 'int' | []",
        "TypeError: can't build bool from 'NoneType' | []",
        f"TypeError: {noargs('MasterSlide.get_depending_zeduva')} (1 given) | []",
        "TypeError: can't delete the 'name' attribute of 'zelkor.zeduva.MasterSlide' objects | []",
        "None True True",
    ]


def test_collection_refusals_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE, code="""
        p = presentation(1, 1)
        m = p.masters
        layout = p.layout_zeduva[0]
        for call in (
            lambda: m.remove_unused(),
            lambda: m.remove_unused(1),
            lambda: m.add_clone(layout),
            lambda: m.insert_clone("0", m[0]),
            lambda: m.remove_at(None),
            lambda: m.remove(1),
            lambda: m["0"],
        ):
            print(*entries(call), sep=" | ")
    """).stdout.splitlines()
    assert out == [
        f"TypeError: {missing_argument('remove_unused', 'ignore_preserve_field', 1)} | []",
        "TypeError: can't build bool from 'int' | []",
        # asked of the managed side through the built-in assignability test, which records nothing
        "TypeError: can't build IMasterSlide value from 'zelkor.zeduva.LayoutSlide' | []",
        "TypeError: can't build 'Int32' from 'str' | []",
        "TypeError: can't build 'Int32' from 'NoneType' | []",
        "TypeError: can't build IMasterSlide value from 'int' | []",
        "TypeError: list indices must be integers or slices, not str | []",
    ]


MASTER, COLLECTION = "WrpCs_MasterSl_F171C107", "WrpCs_MasterSl_FF987E05"
INTERFACE, COLLECTION_INTERFACE = "WrpCs_IMasterS_4822CA5F", "WrpCs_IMasterS_B6764F32"
THEMEABLE = "WrpNs_Theme.WrpCs_IMasterT_93780D10"

# refused entry: the outcomes for MasterSlide, IMasterSlide, MasterSlideCollection and
# IMasterSlideCollection, None when the type can be made, else (wrapper, entry, referenced)
BINDING_CASES = [
    ((MASTER, "set_ShowMasterShapes"), [(MASTER, "set_ShowMasterShapes", False), None, None, None]),
    ((INTERFACE, "get_AsIMasterThemeable"), [(INTERFACE, "get_AsIMasterThemeable", True),
                                             (INTERFACE, "get_AsIMasterThemeable", False), None, None]),
    # The class does not ask the master theme interface; the master interface does.
    ((THEMEABLE, "get_ThemeManager"), [None, (THEMEABLE, "get_ThemeManager", True), None, None]),
    ((COLLECTION, "btp_SqGetItemNoCheck"), [None, None, (COLLECTION, "btp_SqGetItemNoCheck", False), None]),
    ((COLLECTION_INTERFACE, "get_AsIEnumerable"), [None, None, (COLLECTION_INTERFACE, "get_AsIEnumerable", True),
                                                   (COLLECTION_INTERFACE, "get_AsIEnumerable", False)]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    names = ['MasterSlide', 'IMasterSlide', 'MasterSlideCollection', 'IMasterSlideCollection']
    assert probe.host_states(build, names, [refused]) == probe.binding_outcomes(outcomes)


def test_a_refused_master_binding_refuses_only_what_needs_the_managed_test(build):
    out = build.run(prelude=PRELUDE, code="""
        p = presentation(1, 1)
        m, layout = p.masters, p.layout_zeduva[0]
        for call in (lambda: m.add_clone(m[0]).name, lambda: m.add_clone(None), lambda: m.add_clone(layout)):
            try:
                print(call())
            except Exception as error:
                print(chain(error)[0][0], len(chain(error)))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=f"WrpNs_Zelkor.WrpNs_Zeduva.{THEMEABLE}.get_ThemeManager")
    ).stdout.splitlines()
    assert out == ["m0", "RuntimeError 1", "TypeError 2"]
