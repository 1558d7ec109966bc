"""The concrete header and footer managers (slide, layout, notes slide, the three masters, the
presentation): the types as Python sees them, what their pages show once set through them, the
"and child" and "all" methods reaching the pages below, the refusals of their arguments, and which
bindings each type's host state asks."""
import pytest

import probe
from interpreter_messages import missing_argument

PRELUDE = """
import ctypes, probe
from probe import attempt, chain, Out, recorded
import zelkor.zeduva as z
dll = ctypes.PyDLL(z.__file__)
wrap = dll.fn_conv_clr_ifcimpl_to_py_ifcimpl
wrap.restype, wrap.argtypes = ctypes.py_object, [ctypes.POINTER(Out), ctypes.py_object]
exact = dll.fn_conv_clr_clsobj_to_py_clsobj
exact.restype, exact.argtypes = ctypes.py_object, [ctypes.c_void_p, ctypes.py_object]
def _probe(name, *argtypes):
    return probe.managed(name, ctypes.c_int, *argtypes, cls="Zelkor.WrpGen.Testing.HeaderFooterProbe")
_manager = _probe("Manager", ctypes.c_int, ctypes.POINTER(Out))
_page = _probe("Page", ctypes.c_int, ctypes.c_char_p, ctypes.c_int)
# The probe's managers by number, as their owners declare them.
OWNERS = [z.ISlideHeaderFooterManager, z.ILayoutSlideHeaderFooterManager, z.IMasterSlideHeaderFooterManager,
          z.INotesSlideHeaderFooterManager, z.IMasterNotesSlideHeaderFooterManager,
          z.IMasterHandoutSlideHeaderFooterManager, z.IPresentationHeaderFooterManager]
def manager(which, interface=False):
    '''Manager `which` as its owner's property returns it, or wrapped as exactly its interface.'''
    out = Out()
    assert _manager(which, ctypes.byref(out)) == 0
    return exact(out.value, OWNERS[which]) if interface else wrap(ctypes.byref(out), OWNERS[which])
def pages():
    '''What each manager's page shows: header, footer, slide-number, date-time flags, then texts.'''
    shown = []
    for which in range(len(OWNERS)):
        buffer = ctypes.create_string_buffer(_page(which, None, 0) + 1)
        _page(which, buffer, len(buffer))
        shown.append(buffer.value.decode())
    return shown
def entries(call):
    return probe.calls(call, form="recorded")
"""

SLIDE_METHODS = ["set_footer_visibility", "set_slide_number_visibility", "set_date_time_visibility",
                 "set_footer_text", "set_date_time_text"]
SLIDE_FLAGS = ["is_footer_visible", "is_slide_number_visible", "is_date_time_visible"]
HEADER_METHODS = ["set_header_visibility", "set_header_text"]
CHILD_METHODS = ["set_footer_and_child_footers_visibility", "set_slide_number_and_child_slide_numbers_visibility",
                 "set_date_time_and_child_date_times_visibility", "set_footer_and_child_footers_text",
                 "set_date_time_and_child_date_times_text"]
CHILD_HEADER_METHODS = ["set_header_and_child_headers_visibility", "set_header_and_child_headers_text"]
ALL_METHODS = ["set_all_headers_visibility", "set_all_footers_visibility", "set_all_slide_numbers_visibility",
               "set_all_date_times_visibility", "set_all_headers_text", "set_all_footers_text",
               "set_all_date_times_text", "set_visibility_on_all_title_zeduva"]
TO_BASE = "as_i_base_header_footer_manager"
TO_SLIDE = "as_i_base_slide_header_footer_manager"
TO_NOTES = "as_i_base_handout_notes_slide_header_footer_manag"
I_BASE, I_SLIDE, I_NOTES = ("IBaseHeaderFooterManager", "IBaseSlideHeaderFooterManager",
                            "IBaseHandoutNotesSlideHeaderFooterManag")
SLIDE_BASE, NOTES_BASE = "BaseSlideHeaderFooterManager", "BaseHandoutNotesSlideHeaderFooterManager"
# What an interface of the notes and handout level lists after its own members.
NOTES_ROWS = (HEADER_METHODS + SLIDE_METHODS, ["is_header_visible", TO_SLIDE] + SLIDE_FLAGS + [TO_BASE])

# type: (Python base, both interface sets, own methods, own properties), in table order
TYPES = {
    "SlideHeaderFooterManager": (SLIDE_BASE, [I_BASE, "ISlideHeaderFooterManager", I_SLIDE], [], [TO_SLIDE, TO_BASE]),
    "ISlideHeaderFooterManager": ("object", [I_SLIDE, I_BASE], SLIDE_METHODS, [TO_SLIDE] + SLIDE_FLAGS + [TO_BASE]),
    "LayoutSlideHeaderFooterManager": (SLIDE_BASE, [I_BASE, "ILayoutSlideHeaderFooterManager", I_SLIDE],
                                       CHILD_METHODS, [TO_SLIDE, TO_BASE]),
    "ILayoutSlideHeaderFooterManager": ("object", [I_SLIDE, I_BASE], CHILD_METHODS + SLIDE_METHODS,
                                        [TO_SLIDE] + SLIDE_FLAGS + [TO_BASE]),
    "NotesSlideHeaderFooterManager": (NOTES_BASE, [I_BASE, I_NOTES, I_SLIDE, "INotesSlideHeaderFooterManager"], [],
                                      [TO_SLIDE, TO_BASE, TO_NOTES]),
    "INotesSlideHeaderFooterManager": ("object", [I_NOTES, I_SLIDE, I_BASE], NOTES_ROWS[0], [TO_NOTES] + NOTES_ROWS[1]),
    "MasterSlideHeaderFooterManager": (SLIDE_BASE, [I_BASE, "IMasterSlideHeaderFooterManager", I_SLIDE],
                                       CHILD_METHODS, [TO_SLIDE, TO_BASE]),
    "IMasterSlideHeaderFooterManager": ("object", [I_SLIDE, I_BASE], CHILD_METHODS + SLIDE_METHODS,
                                        [TO_SLIDE] + SLIDE_FLAGS + [TO_BASE]),
    "MasterNotesSlideHeaderFooterManager": (NOTES_BASE, [I_BASE, I_NOTES, I_SLIDE, "IMasterNotesSlideHeaderFooterManager"],
                                            CHILD_HEADER_METHODS + CHILD_METHODS, [TO_SLIDE, TO_BASE, TO_NOTES]),
    "IMasterNotesSlideHeaderFooterManager": ("object", [I_NOTES, I_SLIDE, I_BASE],
                                             CHILD_HEADER_METHODS + CHILD_METHODS + NOTES_ROWS[0],
                                             [TO_NOTES] + NOTES_ROWS[1]),
    "MasterHandoutSlideHeaderFooterManager": (NOTES_BASE,
                                              [I_BASE, I_NOTES, I_SLIDE, "IMasterHandoutSlideHeaderFooterManager"], [],
                                              [TO_SLIDE, TO_BASE, TO_NOTES]),
    "IMasterHandoutSlideHeaderFooterManager": ("object", [I_NOTES, I_SLIDE, I_BASE], NOTES_ROWS[0],
                                               [TO_NOTES] + NOTES_ROWS[1]),
    "PresentationHeaderFooterManager": ("BaseHeaderFooterManager", [I_BASE, "IPresentationHeaderFooterManager"],
                                        ALL_METHODS, [TO_BASE]),
    "IPresentationHeaderFooterManager": ("object", [I_BASE], ALL_METHODS, [TO_BASE]),
}


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code=f"""
        BUILTINS = {{"get_type", "_type_of", "_cast_to", "_cast_from", "_reinterpret_obj", "_cast_as", "_is_assignable"}}
        for name in {list(TYPES)!r}:
            T = getattr(z, name)
            own = vars(T)
            sets = [sorted(t.__name__ for t in own[s]) for s in ("_additional_interfaces", "_implicit_interfaces")]
            methods = [n for n, v in own.items() if type(v).__name__ == "method_descriptor" and n not in BUILTINS]
            properties = [n for n, v in own.items() if type(v).__name__ == "getset_descriptor"]
            print(repr((T.__module__ + "." + T.__qualname__, T.__bases__[0].__name__, sets[0], sets[0] == sets[1],
                        methods, properties, BUILTINS <= set(own), attempt(T))))
    """).stdout.splitlines()
    assert out == [repr((f"zelkor.zeduva.{name}", base, sorted(sets), True, methods, properties, True,
                         "TypeError: type has no available constructor"))
                   for name, (base, sets, methods, properties) in TYPES.items()]


def test_what_each_page_shows_reads_back_what_was_set(build):
    # Pages, by probe number: 0 slide, 1 layout, 2 master, 3 notes slide, 4 notes master,
    # 5 handout master, 6 presentation. The layout reaches the slide, the master the layout, the
    # notes master the notes slide; the presentation reaches every page.
    out = build.run(prelude=PRELUDE, code="""
        print([type(manager(k)).__name__ for k in range(7)])
        for k in range(6):
            m = manager(k, interface=True)
            m.set_footer_visibility(True)
            m.set_date_time_visibility(is_visible=k % 2 == 0)
            m.set_footer_text(f"f{k}")
            m.set_date_time_text(None)
            if hasattr(m, "set_header_text"):
                m.set_header_visibility(True)
                m.set_header_text(f"h{k}")
            print(type(m).__name__, m.is_footer_visible, m.is_slide_number_visible, m.is_date_time_visible,
                  getattr(m, "is_header_visible", None))
        print(pages())
        manager(1).set_slide_number_and_child_slide_numbers_visibility(True)
        manager(2).set_footer_and_child_footers_text("master")
        manager(4).set_header_and_child_headers_text(None)
        manager(4).set_date_time_and_child_date_times_visibility(True)
        print(pages())
        p = manager(6)
        p.set_all_headers_text("all")
        p.set_all_footers_visibility(False)
        p.set_all_slide_numbers_visibility(is_visible=False)
        p.set_all_date_times_text("today")
        p.set_visibility_on_all_title_zeduva(True)
        print(pages())
        print(manager(0, interface=True).is_footer_visible, manager(3, interface=True).is_header_visible)
        # The class objects read the same pages through their own entries.
        print(manager(0).is_date_time_visible, manager(3).is_header_visible, manager(5).is_footer_visible)
    """).stdout.splitlines()
    assert out[0] == str(["SlideHeaderFooterManager", "LayoutSlideHeaderFooterManager", "MasterSlideHeaderFooterManager",
                          "NotesSlideHeaderFooterManager", "MasterNotesSlideHeaderFooterManager",
                          "MasterHandoutSlideHeaderFooterManager", "PresentationHeaderFooterManager"])
    # Each page keeps its own flags and texts; a None text clears it.
    assert out[1:7] == [
        "ISlideHeaderFooterManager True False True None",
        "ILayoutSlideHeaderFooterManager True False False None",
        "IMasterSlideHeaderFooterManager True False True None",
        "INotesSlideHeaderFooterManager True False False True",
        "IMasterNotesSlideHeaderFooterManager True False True True",
        "IMasterHandoutSlideHeaderFooterManager True False False True",
    ]
    assert out[7] == str(["0101|-|f0|-", "0100|-|f1|-", "0101|-|f2|-", "1100|h3|f3|-", "1101|h4|f4|-",
                          "1100|h5|f5|-", "0000|-|-|-|0"])
    # The "and child" methods set the owner's page and its children's, and no other.
    assert out[8] == str(["0111|-|f0|-", "0110|-|master|-", "0101|-|master|-", "1101|-|f3|-", "1101|-|f4|-",
                          "1100|h5|f5|-", "0000|-|-|-|0"])
    # The presentation's methods reach every page; the header only where a page has one. Its own
    # page keeps the flags and the header, but no footer or date-time text, which are the pages'.
    assert out[9] == str(["0001|-|f0|today", "0000|-|master|today", "0001|-|master|today", "1001|all|f3|today",
                          "1001|all|f4|today", "1000|all|f5|today", "0000|all|-|-|1"])
    assert out[10] == "False True"
    assert out[11] == "True True False"


def test_class_and_interface_objects_run_their_own_entries(build):
    out = build.run(prelude=PRELUDE, code="""
        cases = [(1, False, "set_footer_visibility", (True,)), (1, True, "set_footer_visibility", (True,)),
                 (1, False, "set_footer_and_child_footers_text", ("x",)),
                 (1, True, "set_footer_and_child_footers_text", ("x",)),
                 (4, False, "set_header_text", (None,)), (4, True, "set_header_text", (None,)),
                 (4, True, "set_header_and_child_headers_visibility", (False,)),
                 (5, True, "set_date_time_text", ("d",)),
                 (6, False, "set_all_footers_text", (None,)), (6, True, "set_visibility_on_all_title_zeduva", (True,))]
        for which, interface, method, args in cases:
            m = manager(which, interface)
            print(entries(lambda: getattr(m, method)(*args)))
        # An upcast of a manager that the managed side answers with itself is a wrapper of its class.
        for which, name in ((1, "as_i_base_slide_header_footer_manager"), (6, "as_i_base_header_footer_manager"),
                            (3, "as_i_base_handout_notes_slide_header_footer_manag"),
                            (5, "as_i_base_slide_header_footer_manager")):
            for interface in (False, True):
                result, names = entries(lambda: getattr(manager(which, interface), name))
                print(type(result).__name__, names)
    """).stdout.splitlines()
    assert out[:10] == [str((None, [entry])) for entry in [
        "WrpCs_BaseSlid_3191B50A.call_000_SetFooterVisibility(True)",
        "WrpCs_IBaseSli_50D72603.call_000_SetFooterVisibility(True)",
        "WrpCs_LayoutSl_BE962C45.call_000_SetFooterAndChildFootersText('x')",
        "WrpCs_ILayoutS_3F450A33.call_000_SetFooterAndChildFootersText('x')",
        "WrpCs_BaseHand_F7E3E40A.call_000_SetHeaderText(null)",
        "WrpCs_IBaseHan_D14A042F.call_000_SetHeaderText(null)",
        "WrpCs_IMasterN_12926A6A.call_000_SetHeaderAndChildHeadersVisibility(False)",
        "WrpCs_IBaseSli_50D72603.call_000_SetDateTimeText('d')",
        "WrpCs_Presenta_BD2842C7.call_000_SetAllFootersText(null)",
        "WrpCs_IPresent_54FB37A4.call_000_SetVisibilityOnAllTitleZeduva(True)",
    ]]
    assert out[10:] == [
        "LayoutSlideHeaderFooterManager ['WrpCs_ILayoutS_3F450A33.get_AsIBaseSlideHeaderFooterManager()']",
        "LayoutSlideHeaderFooterManager ['WrpCs_ILayoutS_3F450A33.get_AsIBaseSlideHeaderFooterManager()']",
        "PresentationHeaderFooterManager ['WrpCs_IPresent_54FB37A4.get_AsIBaseHeaderFooterManager()']",
        "PresentationHeaderFooterManager ['WrpCs_IPresent_54FB37A4.get_AsIBaseHeaderFooterManager()']",
        "NotesSlideHeaderFooterManager ['WrpCs_INotesSl_66B5363F.get_AsIBaseHandoutNotesSlideHeaderFooterManag()']",
        "NotesSlideHeaderFooterManager ['WrpCs_INotesSl_66B5363F.get_AsIBaseHandoutNotesSlideHeaderFooterManag()']",
        "MasterHandoutSlideHeaderFooterManager ['WrpCs_IBaseHan_D14A042F.get_AsIBaseSlideHeaderFooterManager()']",
        "MasterHandoutSlideHeaderFooterManager ['WrpCs_IBaseHan_D14A042F.get_AsIBaseSlideHeaderFooterManager()']",
    ]


# (manager, as interface, member, args, kwargs, what it gives); a refusal reaches nothing managed
REFUSALS = [
    (0, False, "set_footer_visibility", (1,), {}, "TypeError: can't build bool from 'int'"),
    (0, True, "set_footer_text", (5,), {}, "TypeError: can't build String from 'int'"),
    (1, False, "set_date_time_and_child_date_times_text", (), {},
     f"TypeError: {missing_argument('set_date_time_and_child_date_times_text', 'text', 1)}"),
    (2, True, "set_slide_number_and_child_slide_numbers_visibility", (True, False), {},
     "TypeError: set_slide_number_and_child_slide_numbers_visibility() takes at most 1 argument (2 given)"),
    (4, False, "set_header_and_child_headers_visibility", (), {"visible": True},
     f"TypeError: {missing_argument('set_header_and_child_headers_visibility', 'is_visible', 1)}"),
    (4, True, "set_header_and_child_headers_text", (b"h",), {}, "TypeError: can't build String from 'bytes'"),
    (6, False, "set_all_footers_visibility", (0,), {}, "TypeError: can't build bool from 'int'"),
    (6, True, "set_visibility_on_all_title_zeduva", (), {},
     f"TypeError: {missing_argument('set_visibility_on_all_title_zeduva', 'is_visible', 1)}"),
    # Members a manager does not have.
    (0, False, "set_footer_and_child_footers_visibility", (True,), {},
     "AttributeError: 'zelkor.zeduva.SlideHeaderFooterManager' object has no attribute "
     "'set_footer_and_child_footers_visibility'"),
    (3, False, "set_date_time_and_child_date_times_text", ("d",), {},
     "AttributeError: 'zelkor.zeduva.NotesSlideHeaderFooterManager' object has no attribute "
     "'set_date_time_and_child_date_times_text'"),
    (2, False, "set_header_visibility", (True,), {},
     "AttributeError: 'zelkor.zeduva.MasterSlideHeaderFooterManager' object has no attribute 'set_header_visibility'"),
    # (the interpreter cuts the type's name to 50 characters)
    (5, False, "set_header_and_child_headers_text", ("h",), {},
     "AttributeError: 'zelkor.zeduva.MasterHandoutSlideHeaderFooterManage' object has no attribute "
     "'set_header_and_child_headers_text'"),
    (6, False, "set_footer_visibility", (True,), {},
     "AttributeError: 'zelkor.zeduva.PresentationHeaderFooterManager' object has no attribute 'set_footer_visibility'"),
    (6, True, "set_header_text", ("h",), {},
     "AttributeError: 'zelkor.zeduva.IPresentationHeaderFooterManager' object has no attribute 'set_header_text'"),
]


def test_refusals_reach_nothing_managed(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for which, interface, member, args, kwargs in {[case[:5] for case in REFUSALS]!r}:
            m = manager(which, interface)
            print(entries(lambda: getattr(m, member)(*args, **kwargs)))
        p = manager(6)
        print(attempt(lambda: p.is_footer_visible))
        for which, interface, flag in ((0, False, "is_footer_visible"), (4, False, "is_header_visible"),
                                       (4, True, "is_header_visible"), (6, True, "as_i_base_header_footer_manager")):
            m = manager(which, interface)
            print(attempt(lambda: setattr(m, flag, True)))
        print(pages()[0], pages()[4])
    """).stdout.splitlines()
    assert out[:len(REFUSALS)] == [str((expected, [])) for *_, expected in REFUSALS]
    assert out[len(REFUSALS):] == [
        "AttributeError: 'zelkor.zeduva.PresentationHeaderFooterManager' object has no attribute 'is_footer_visible'",
        "AttributeError: attribute 'is_footer_visible' of 'zelkor.zeduva.BaseSlideHeaderFooterManager' objects is not writable",
        "AttributeError: attribute 'is_header_visible' of 'zelkor.zeduva.BaseHandoutNotesSlideHeaderFooterManager' objects is not "
        "writable",
        "AttributeError: attribute 'is_header_visible' of 'zelkor.zeduva.IMasterNotesSlideHeaderFooterManager' objects is not writable",
        "AttributeError: attribute 'as_i_base_header_footer_manager' of 'zelkor.zeduva.IPresentationHeaderFooterManager' objects is "
        "not writable",
        "0000|-|-|- 0000|-|-|-",
    ]


WRAPPERS = {
    "SlideHeaderFooterManager": "WrpCs_SlideHea_44CBFCC3",
    "ISlideHeaderFooterManager": "WrpCs_ISlideHe_A5E0CB14",
    "LayoutSlideHeaderFooterManager": "WrpCs_LayoutSl_BE962C45",
    "ILayoutSlideHeaderFooterManager": "WrpCs_ILayoutS_3F450A33",
    "NotesSlideHeaderFooterManager": "WrpCs_NotesSli_0F61B365",
    "INotesSlideHeaderFooterManager": "WrpCs_INotesSl_66B5363F",
    "MasterSlideHeaderFooterManager": "WrpCs_MasterSl_D02A1B24",
    "IMasterSlideHeaderFooterManager": "WrpCs_IMasterS_F170B757",
    "MasterNotesSlideHeaderFooterManager": "WrpCs_MasterNo_FB0560B8",
    "IMasterNotesSlideHeaderFooterManager": "WrpCs_IMasterN_12926A6A",
    "MasterHandoutSlideHeaderFooterManager": "WrpCs_MasterHa_9558BD69",
    "IMasterHandoutSlideHeaderFooterManager": "WrpCs_IMasterH_4C73CCBC",
    "PresentationHeaderFooterManager": "WrpCs_Presenta_BD2842C7",
    "IPresentationHeaderFooterManager": "WrpCs_IPresent_54FB37A4",
}


def outcomes(failing, own=(), referenced=()):
    """Per type in TYPES order: None, or the refused (wrapper, entry) and whether it is another's."""
    return [(*failing, False) if name in own else (*failing, True) if name in referenced else None for name in TYPES]


SLIDE_LEVEL = ["SlideHeaderFooterManager", "LayoutSlideHeaderFooterManager", "MasterSlideHeaderFooterManager"]
NOTES_LEVEL = ["NotesSlideHeaderFooterManager", "MasterNotesSlideHeaderFooterManager",
               "MasterHandoutSlideHeaderFooterManager"]
NOTES_INTERFACES = ["INotesSlideHeaderFooterManager", "IMasterNotesSlideHeaderFooterManager",
                    "IMasterHandoutSlideHeaderFooterManager"]

BINDING_CASES = [
    # A base class's state covers the whole chain below it.
    ([("WrpCs_BaseSlid_3191B50A", "btp_IsAssignable")],
     outcomes(("WrpCs_BaseSlid_3191B50A", "btp_IsAssignable"), referenced=SLIDE_LEVEL + NOTES_LEVEL)),
    # The slide interface is asked by every page-level type; the root interface by none.
    ([("WrpCs_IBaseSli_50D72603", "call_000_SetDateTimeText"), ("WrpCs_IBaseHea_77EFE24C", "btp_TypeOf")],
     outcomes(("WrpCs_IBaseSli_50D72603", "call_000_SetDateTimeText"),
              referenced=[n for n in TYPES if "Presentation" not in n])),
    # The notes interface is asked before the slide interface, by the notes-level classes through
    # their base and by the notes-level interfaces; an interface's own proxy comes first.
    ([("WrpCs_IBaseHan_D14A042F", "btp_CastTo"), ("WrpCs_INotesSl_66B5363F", "btp_CastAs"),
      ("WrpCs_IBaseSli_50D72603", "btp_CastAs")],
     [("WrpCs_IBaseSli_50D72603", "btp_CastAs", True)] * 4
     + [("WrpCs_IBaseHan_D14A042F", "btp_CastTo", True), ("WrpCs_INotesSl_66B5363F", "btp_CastAs", False)]
     + [("WrpCs_IBaseSli_50D72603", "btp_CastAs", True)] * 2
     + [("WrpCs_IBaseHan_D14A042F", "btp_CastTo", True)] * 4 + [None, None]),
    # An own method's entry fails the own binding; the class asks the interface that owns its upcast.
    ([("WrpCs_ILayoutS_3F450A33", "get_AsIBaseSlideHeaderFooterManager"),
      ("WrpCs_MasterNo_FB0560B8", "call_000_SetHeaderAndChildHeadersText"),
      ("WrpCs_IPresent_54FB37A4", "call_000_SetVisibilityOnAllTitleZeduva")],
     [None, None, ("WrpCs_ILayoutS_3F450A33", "get_AsIBaseSlideHeaderFooterManager", True),
      ("WrpCs_ILayoutS_3F450A33", "get_AsIBaseSlideHeaderFooterManager", False), None, None, None, None,
      ("WrpCs_MasterNo_FB0560B8", "call_000_SetHeaderAndChildHeadersText", False), None, None, None,
      ("WrpCs_IPresent_54FB37A4", "call_000_SetVisibilityOnAllTitleZeduva", True),
      ("WrpCs_IPresent_54FB37A4", "call_000_SetVisibilityOnAllTitleZeduva", False)]),
]


@pytest.mark.parametrize("refused, expected", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, expected):
    assert probe.host_states(build, list(TYPES), refused) == probe.binding_outcomes(expected)


def test_the_notes_masters_and_child_methods_reach_every_notes_page_of_its_deck(build):
    # Notes pages made before the master and after it, live and reopened; a slide with no notes
    # page gets none.
    out = build.run(code="""
        import io
        import zelkor.zeduva as z
        p = z.Presentation()
        for _ in range(2):
            p.zeduva.add_empty_slide(p.layout_zeduva[5])
        p.zeduva[0].notes_slide_manager.add_notes_slide()
        master = p.master_notes_slide_manager.set_default_master_notes_slide().header_footer_manager
        p.zeduva[1].notes_slide_manager.add_notes_slide()
        master.set_header_and_child_headers_visibility(True)
        master.set_footer_and_child_footers_visibility(True)
        master.set_slide_number_and_child_slide_numbers_visibility(True)
        master.set_date_time_and_child_date_times_visibility(True)
        master.set_header_and_child_headers_text("HEAD")
        master.set_footer_and_child_footers_text("FOOT")
        master.set_date_time_and_child_date_times_text("DAY")
        def shown(deck):
            told = []
            for slide in deck.zeduva:
                notes = slide.notes_slide_manager.notes_slide
                if notes is None:
                    told.append(None)
                    continue
                m = notes.header_footer_manager
                told.append((m.is_header_visible, m.is_footer_visible, m.is_slide_number_visible, m.is_date_time_visible))
            return told
        print(shown(p))
        saved = io.BytesIO()
        p.save(saved, z.export.SaveFormat.PPTX)
        again = z.Presentation(io.BytesIO(saved.getvalue()))
        print(shown(again))
        print(again.master_notes_slide_manager.master_notes_slide.header_footer_manager.is_header_visible)
    """).stdout.splitlines()
    every = (True, True, True, True)
    assert out == [str([every, every, None])] * 2 + ["True"]
