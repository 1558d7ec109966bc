"""Notes and handout pages over real managed objects: the types' tables, a slide's notes slide
added, read and removed through its manager, the notes and handout masters set up and removed
through the presentation's managers, the notes size, and the refusals before anything is called."""
import pytest

import probe
from interpreter_messages import noargs, nokeywords


PRELUDE = """
import ctypes, probe
from probe import attempt, chain, Out
import zelkor.zeduva as z
from zelkor.pictura import SizeF
_manager = probe.managed("Manager", ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out),
                         cls="Zelkor.WrpGen.Testing.NotesProbe")
_size = probe.managed("NotesSize", ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out),
                      cls="Zelkor.WrpGen.Testing.NotesProbe")
def manager(kind=0):
    return probe.handed(_manager, z.INotesSlideManager, kind)
def notes_size(plain=0):
    return probe.handed(_size, z.INotesSize, plain)
def entries(call):
    return probe.calls(call, arguments=False)
"""

BUILTINS = ["get_type"]
SLIDE_METHODS = ["find_shape_by_alt_text", "join_portions_with_same_formatting", "equals", "create_theme_effective"]
BASE_SLIDE_PROPERTIES = ["shapes", "controls", "name", "slide_id", "custom_data", "timeline", "slide_show_transition",
                         "background", "hyperlink_queries", "show_master_shapes", "as_i_slide_component", "slide",
                         "as_i_presentation_component", "presentation", "theme_manager"]
SLIDE_INTERFACES = ["IBaseSlide", "IPresentationComponent", "ISlideComponent", "IThemeable"]
COMPONENT_UPCASTS = ["as_i_slide_component", "slide", "as_i_presentation_component"]


def MANAGER(stem):
    return [f"add_{stem}" if stem == "notes_slide" else f"set_default_{stem}", f"remove_{stem}", "get_type", stem]



# type: (Python base, interface sets, the members that the type's own dictionary lists in order)
TYPES = {
    "NotesSlide": ("BaseSlide", SLIDE_INTERFACES + ["INotesSlide", "IOverrideThemeable"],
                   BUILTINS + ["header_footer_manager", "notes_text_frame", "theme_manager", "parent_slide",
                               "show_master_shapes"] + COMPONENT_UPCASTS + ["as_i_base_slide",
                                                                            "as_i_override_themeable"]),
    "INotesSlide": ("object", SLIDE_INTERFACES + ["IOverrideThemeable"],
                    SLIDE_METHODS + BUILTINS + ["header_footer_manager", "notes_text_frame", "parent_slide",
                                                "as_i_base_slide", "as_i_override_themeable"] + BASE_SLIDE_PROPERTIES),
    "NotesSlideManager": ("object", ["INotesSlideManager"], MANAGER("notes_slide")),
    "INotesSlideManager": ("object", [], MANAGER("notes_slide")),
    "MasterNotesSlide": ("BaseSlide", SLIDE_INTERFACES + ["IMasterNotesSlide", "IMasterThemeable"],
                         BUILTINS + ["show_master_shapes", "header_footer_manager", "theme_manager", "notes_style"]
                         + COMPONENT_UPCASTS + ["as_i_base_slide", "as_i_master_themeable"]),
    "IMasterNotesSlide": ("object", SLIDE_INTERFACES + ["IMasterThemeable"],
                          SLIDE_METHODS + BUILTINS + ["header_footer_manager", "notes_style", "as_i_base_slide",
                                                      "as_i_master_themeable"] + BASE_SLIDE_PROPERTIES),
    "IMasterNotesSlideManager": ("object", [], MANAGER("master_notes_slide")),
    "NotesSize": ("object", ["INotesSize"], BUILTINS + ["size"]),
    "INotesSize": ("object", [], BUILTINS + ["size"]),
    "MasterHandoutSlide": ("BaseSlide", SLIDE_INTERFACES + ["IMasterHandoutSlide", "IMasterThemeable"],
                           BUILTINS + ["show_master_shapes", "header_footer_manager", "theme_manager"]
                           + COMPONENT_UPCASTS + ["as_i_base_slide", "as_i_master_themeable"]),
    "IMasterHandoutSlide": ("object", SLIDE_INTERFACES + ["IMasterThemeable"],
                            SLIDE_METHODS + BUILTINS + ["header_footer_manager", "as_i_base_slide",
                                                        "as_i_master_themeable"] + BASE_SLIDE_PROPERTIES),
    "IMasterHandoutSlideManager": ("object", [], MANAGER("master_handout_slide")),
}


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for name in {list(TYPES)!r}:
            T = getattr(z, name)
            implicit = getattr(T, "_implicit_interfaces", set())
            assert getattr(T, "_additional_interfaces", set()) == implicit, name
            print(repr((T.__bases__[0].__name__, sorted(i.__name__ for i in implicit),
                        [n for n in vars(T) if not n.startswith("_")])))
        for T in (z.NotesSlide, z.INotesSlide, z.NotesSlideManager, z.INotesSlideManager, z.MasterNotesSlide,
                  z.IMasterNotesSlide, z.IMasterNotesSlideManager, z.INotesSize, z.MasterHandoutSlide,
                  z.IMasterHandoutSlide, z.IMasterHandoutSlideManager):
            assert attempt(T) == "TypeError: type has no available constructor", T
    """).stdout.splitlines()
    assert out == [repr((base, sorted(interfaces), members)) for base, interfaces, members in TYPES.values()]


def test_a_slide_s_notes_are_added_read_and_removed(build):
    out = build.run(prelude=PRELUDE, code="""
        m = manager()
        print(type(m).__name__, m.notes_slide)
        print(attempt(lambda: m.add_notes_slide(1)), attempt(lambda: m.add_notes_slide(slide=None)), m.notes_slide)
        n = m.add_notes_slide()
        print(type(n).__name__, isinstance(n, z.BaseSlide), isinstance(n, z.INotesSlide))
        print(m.notes_slide.equals(n), m.add_notes_slide().equals(n), type(m.notes_slide).__name__)
        print(type(n.notes_text_frame).__name__, n.parent_slide, type(n.as_i_base_slide).__name__,
              type(n.as_i_override_themeable).__name__, n.equals(n.slide))
        print(attempt(lambda: m.remove_notes_slide(None)), type(m.notes_slide).__name__)
        print(m.remove_notes_slide(), m.notes_slide, m.remove_notes_slide())
        print(type(manager(1).notes_slide).__name__, manager(1).notes_slide.name)
        plain = manager(2)
        print(type(plain).__name__, plain.notes_slide, type(plain.add_notes_slide()).__name__)
    """).stdout.splitlines()
    assert out == [
        "NotesSlideManager None",
        f"TypeError: {noargs('NotesSlideManager.add_notes_slide')} (1 given) "
        f"TypeError: {nokeywords('NotesSlideManager.add_notes_slide')} None",
        "NotesSlide True False",
        "True True NotesSlide",
        "TextFrame None NotesSlide NotesSlide True",
        f"TypeError: {noargs('NotesSlideManager.remove_notes_slide')} (1 given) NotesSlide",
        "None None None",
        "NotesSlide notes",
        "INotesSlideManager None INotesSlide",
    ]


def test_members_reach_their_own_or_their_owner_s_entries(build):
    out = build.run(prelude=PRELUDE, code="""
        m = manager(1)
        n = m.notes_slide
        master = z.Presentation().master_notes_slide_manager.set_default_master_notes_slide()
        handout = z.Presentation().master_handout_slide_manager.set_default_master_handout_slide()
        for call in (
            lambda: m.notes_slide.name,
            lambda: manager(2).add_notes_slide().theme_manager,
            lambda: n.theme_manager,
            lambda: n.show_master_shapes,
            lambda: setattr(n, "show_master_shapes", True),
            lambda: n.show_master_shapes,
            lambda: setattr(n, "show_master_shapes", 1),
            lambda: n.as_i_base_slide.name,
            lambda: n.shapes,
            lambda: master.notes_style,
            lambda: setattr(master, "show_master_shapes", True),
            lambda: type(master.as_i_master_themeable).__name__,
            lambda: handout.theme_manager,
            lambda: setattr(handout, "show_master_shapes", None),
            lambda: handout.as_i_slide_component.name,
        ):
            print(*entries(call))
        print(attempt(lambda: delattr(n, "show_master_shapes")), n.show_master_shapes, master.show_master_shapes,
              hasattr(handout, "notes_style"), hasattr(master, "notes_style"))
    """).stdout.splitlines()
    assert out == [
        "notes ['NotesSli_E59B4DDE.get_NotesSlide', 'BaseSlid_08766290.get_Name']",
        "Zelkor.Zeduva.Theme.NotesSlideThemeManager ['INotesSl_2C26E0CC.call_000_AddNotesSlide', 'IOverrid_43B626EB.get_ThemeManager']",
        "Zelkor.Zeduva.Theme.NotesSlideThemeManager ['NotesSli_26967DD1.get_ThemeManager']",
        "False ['NotesSli_26967DD1.get_ShowMasterShapes']",
        "None ['NotesSli_26967DD1.set_ShowMasterShapes']",
        "True ['NotesSli_26967DD1.get_ShowMasterShapes']",
        "TypeError: can't build bool from 'int' []",
        "notes ['INotesSl_B72B0ED8.get_AsIBaseSlide', 'BaseSlid_08766290.get_Name']",
        "Zelkor.Zeduva.ShapeCollection ['BaseSlid_08766290.get_Shapes']",
        "Zelkor.Zeduva.TextStyle ['MasterNo_323B9D83.get_NotesStyle']",
        "None ['MasterNo_323B9D83.set_ShowMasterShapes']",
        "MasterNotesSlide ['IMasterN_C300669C.get_AsIMasterThemeable']",
        "Zelkor.Zeduva.Theme.MasterThemeManager ['MasterHa_8C88089D.get_ThemeManager']",
        "TypeError: can't build bool from 'NoneType' []",
        "Handout Master ['IThemeab_F7A62E8F.get_AsISlideComponent', 'BaseSlid_08766290.get_Name']",
        "TypeError: can't delete the 'show_master_shapes' attribute of 'zelkor.zeduva.NotesSlide' objects "
        "True True False True",
    ]


@pytest.mark.parametrize("which, stem, cls", [
    ("master_notes_slide_manager", "master_notes_slide", "MasterNotesSlide"),
    ("master_handout_slide_manager", "master_handout_slide", "MasterHandoutSlide"),
])
def test_the_presentation_s_masters_are_set_up_and_removed(build, which, stem, cls):
    out = build.run(prelude=PRELUDE, code=f"""
        p = z.Presentation()
        m = p.{which}
        setup, remove = m.set_default_{stem}, m.remove_{stem}
        print(type(m).__name__, m.{stem}, attempt(lambda: setup(1)), attempt(lambda: remove(x=1)), m.{stem})
        master = setup()
        print(type(master).__name__, isinstance(master, z.BaseSlide), isinstance(master, z.I{cls}),
              setup().equals(master), m.{stem}.equals(master), p.{which}.{stem}.equals(master))
        print(remove(), m.{stem}, remove(), type(setup()).__name__, master.equals(m.{stem}))
    """).stdout.splitlines()
    manager = "I" + cls + "Manager"
    assert out == [
        f"{manager} None TypeError: {noargs(manager + '.set_default_' + stem)} (1 given) "
        f"TypeError: {nokeywords(manager + '.remove_' + stem)} None",
        f"{cls} True False True True True",
        f"None None None {cls} False",
    ]


def test_the_notes_size(build):
    out = build.run(prelude=PRELUDE, code="""
        s = z.NotesSize()
        print(s.size, attempt(lambda: z.NotesSize(1)), attempt(lambda: z.NotesSize(size=SizeF(1, 2))))
        s.size = SizeF(3.5, 4)
        for value in (5, None, (1, 2)):
            print(attempt(lambda: setattr(s, "size", value)), s.size)
        print(attempt(lambda: delattr(s, "size")), s.size)
        p = z.Presentation()
        p.notes_size.size = SizeF(7, 8)
        print(type(p.notes_size).__name__, p.notes_size.size)
        plain = notes_size(plain=1)
        print(type(notes_size()).__name__, type(plain).__name__, plain.size)
        print(*entries(lambda: setattr(plain, "size", SizeF(1, 1))), *entries(lambda: s.size))
        print(*entries(lambda: type(z.NotesSize()).__name__))
    """).stdout.splitlines()
    assert out == [
        "SizeF(width=0.0, height=0.0) TypeError: NotesSize() takes at most 0 arguments (1 given) "
        "TypeError: NotesSize() takes at most 0 keyword arguments (1 given)",
        "TypeError: can't build SizeF value from 'int' SizeF(width=3.5, height=4.0)",
        "TypeError: can't build SizeF value from 'NoneType' SizeF(width=3.5, height=4.0)",
        "TypeError: can't build SizeF value from 'tuple' SizeF(width=3.5, height=4.0)",
        "TypeError: can't delete the 'size' attribute of 'zelkor.zeduva.NotesSize' objects "
        "SizeF(width=3.5, height=4.0)",
        "NotesSize SizeF(width=7.0, height=8.0)",
        "NotesSize INotesSize SizeF(width=10.0, height=20.0)",
        "None ['INotesSi_BD73D0DD.set_Size'] SizeF(width=3.5, height=4.0) ['NotesSiz_54B56521.get_Size']",
        "NotesSize ['NotesSiz_54B56521.ctor_000_NotesSize']",
    ]


WRAPPERS = {
    "NotesSlide": "WrpCs_NotesSli_26967DD1",
    "INotesSlide": "WrpCs_INotesSl_B72B0ED8",
    "NotesSlideManager": "WrpCs_NotesSli_E59B4DDE",
    "MasterNotesSlide": "WrpCs_MasterNo_323B9D83",
    "IMasterNotesSlide": "WrpCs_IMasterN_C300669C",
    "NotesSize": "WrpCs_NotesSiz_54B56521",
    "INotesSize": "WrpCs_INotesSi_BD73D0DD",
    "MasterHandoutSlide": "WrpCs_MasterHa_8C88089D",
    "IMasterHandoutSlide": "WrpCs_IMasterH_7DC0C054",
}
ORDER = list(WRAPPERS)
OTHERS = {
    "BaseSlide": "WrpCs_BaseSlid_08766290",
    "IOverrideThemeable": "WrpNs_Theme.WrpCs_IOverrid_43B626EB",
    "IMasterThemeable": "WrpNs_Theme.WrpCs_IMasterT_93780D10",
}


def fails(name, entry, referenced):
    return ({**WRAPPERS, **OTHERS}[name], entry, referenced)


# refused entry (wrapper, entry): per type in ORDER, None when it can be made, else the failing
# binding and whether it is a referenced one
BINDING_CASES = [
    (("INotesSlide", "btp_CastAs"),
     [fails("INotesSlide", "btp_CastAs", True), fails("INotesSlide", "btp_CastAs", False)] + [None] * 7),
    # The notes size does not ask its interface; a slide class asks its base's cached state.
    (("INotesSize", "get_Size"), [None] * 6 + [fails("INotesSize", "get_Size", False), None, None]),
    (("NotesSize", "ctor_000_NotesSize"), [None] * 5 + [fails("NotesSize", "ctor_000_NotesSize", False)] + [None] * 3),
    (("MasterNotesSlide", "get_NotesStyle"), [None] * 3 + [fails("MasterNotesSlide", "get_NotesStyle", False)]
     + [None] * 5),
    (("IMasterHandoutSlide", "get_AsIMasterThemeable"),
     [None] * 7 + [fails("IMasterHandoutSlide", "get_AsIMasterThemeable", True),
                   fails("IMasterHandoutSlide", "get_AsIMasterThemeable", False)]),
    # The slide classes ask their base; the slide interfaces ask the interfaces of their shared rows.
    (("BaseSlide", "get_Presentation"),
     [fails("BaseSlide", "get_Presentation", True), None, None, fails("BaseSlide", "get_Presentation", True)]
     + [None] * 3 + [fails("BaseSlide", "get_Presentation", True), None]),
    (("IOverrideThemeable", "get_ThemeManager"),
     [None, fails("IOverrideThemeable", "get_ThemeManager", True)] + [None] * 7),
    (("IMasterThemeable", "btp_TypeOf"),
     [None] * 4 + [fails("IMasterThemeable", "btp_TypeOf", True)] + [None] * 3
     + [fails("IMasterThemeable", "btp_TypeOf", True)]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    name, entry = refused
    out = probe.host_states(build, ORDER, [(fails(name, entry, 0)[0], entry)])
    assert out == probe.binding_outcomes(outcomes)


def test_a_result_whose_class_cannot_be_made_is_refused(build):
    out = build.run(prelude=PRELUDE, code="""
        m = manager(1)
        try:
            m.notes_slide
        except TypeError as error:
            print(chain(error))
        print(type(manager()).__name__, manager().notes_slide)
        size = z.NotesSize()
        size.size = SizeF(1, 2)
        print(size.size, type(z.Presentation().notes_size).__name__)
    """, env=build.env(
        ZELKOR_STANDIN_CORECLRWRAP_REFUSE="WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_INotesSl_B72B0ED8.btp_CastAs,"
                                          "WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_INotesSi_BD73D0DD.btp_CastAs")
    ).stdout.splitlines()
    assert out == [
        str([("TypeError", "one or more refereced type is not initialized"),
             ("TypeError", probe.binding_failure("WrpCs_INotesSl_B72B0ED8", "btp_CastAs"))]),
        "NotesSlideManager None",
        "SizeF(width=1.0, height=2.0) NotesSize",
    ]
