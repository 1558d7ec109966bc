"""Theme managers: their surfaces, binding orders and host states; the override theme that a
page's or chart's manager holds and whether it is in force; a master's manager keeping its master
theme and flag; the entries each member reaches, and the arguments refused before the managed side."""
import pytest

import binding_checks
import probe
from probe import CLASS_TAIL, INTERFACE_TAIL

METHODS = ["create_theme_effective", "apply_color_scheme", "get_type"]
INTERFACE_MEMBERS = METHODS + ["is_override_theme_enabled", "override_theme", "as_i_theme_manager"]
CLASS_MEMBERS = METHODS + ["override_theme", "is_override_theme_enabled", "as_i_theme_manager"]
CALLS = ["call_000_CreateThemeEffective", "call_000_ApplyColorScheme"]
OVERRIDE = ["IOverrideThemeManager", "IThemeManager"]
MASTER = ["IMasterThemeManager", "IThemeManager"]
NONE = "TypeError: type has no available constructor"
LEAF = ["get_type", "as_i_theme_manager"]

# (type, its Python base, both interface sets, public members in table order, own name of its
# binding class, its entries in binding order)
SURFACES = [
    ("BaseOverrideThemeManager", "BaseThemeManager", OVERRIDE, CLASS_MEMBERS, "WrpCs_BaseOver_36322C05",
     CALLS + ["get_OverrideTheme", "set_OverrideTheme", "get_IsOverrideThemeEnabled"] + CLASS_TAIL),
    ("BaseThemeManager", "object", [], ["get_type"], "WrpCs_BaseThem_02BE58FA", CLASS_TAIL),
    ("ChartThemeManager", "BaseOverrideThemeManager", OVERRIDE, LEAF, "WrpCs_ChartThe_B33C45FF", CLASS_TAIL),
    ("IMasterThemeManager", "object", ["IThemeManager"], INTERFACE_MEMBERS, "WrpCs_IMasterT_1AC57ED7",
     ["get_IsOverrideThemeEnabled", "set_IsOverrideThemeEnabled", "get_OverrideTheme", "set_OverrideTheme",
      "get_AsIThemeManager"] + INTERFACE_TAIL),
    ("IOverrideThemeManager", "object", ["IThemeManager"], INTERFACE_MEMBERS, "WrpCs_IOverrid_AA8948C0",
     ["get_IsOverrideThemeEnabled", "get_OverrideTheme", "set_OverrideTheme", "get_AsIThemeManager"] + INTERFACE_TAIL),
    ("IThemeManager", "object", [], METHODS, "WrpCs_IThemeMa_9E0EF568", CALLS + INTERFACE_TAIL),
    ("LayoutSlideThemeManager", "BaseOverrideThemeManager", OVERRIDE, LEAF, "WrpCs_LayoutSl_8AEC15D2", CLASS_TAIL),
    ("MasterThemeManager", "BaseThemeManager", MASTER, CLASS_MEMBERS, "WrpCs_MasterTh_034AE19F",
     CALLS + ["get_OverrideTheme", "set_OverrideTheme", "get_IsOverrideThemeEnabled", "set_IsOverrideThemeEnabled"]
     + CLASS_TAIL),
    ("NotesSlideThemeManager", "BaseOverrideThemeManager", OVERRIDE, LEAF, "WrpCs_NotesSli_8B47CF11", CLASS_TAIL),
    ("SlideThemeManager", "BaseOverrideThemeManager", OVERRIDE, LEAF, "WrpCs_SlideThe_90F64844", CLASS_TAIL),
]

PRELUDE = """
import zelkor.zeduva as z
import probe
from probe import attempt
t = z.theme
def recorded(call):
    # What the call gives and the managed entries of the API classes it reached.
    return probe.calls(call, arguments=False)
p = z.Presentation()
s = p.zeduva[0]
m = s.theme_manager
mm = s.layout_slide.master_slide.theme_manager
"""


def test_each_type_has_its_base_sets_and_members_and_none_is_made(build):
    out = probe.type_surfaces(build, [s[0] for s in SURFACES], "zelkor.zeduva.theme")
    assert out == [f"{base} {sets} True {NONE} {members}" for _, base, sets, members, _, _ in SURFACES]


test_each_binding_stops_at_its_first_missing_entry_in_binding_order = binding_checks.stop_test(
    "zelkor.zeduva.theme", "WrpNs_Theme",
    [(s[0], s[4], s[5]) for s in SURFACES])


NAMES = ["SlideThemeManager", "BaseOverrideThemeManager", "MasterThemeManager", "IOverrideThemeManager",
         "IMasterThemeManager", "IThemeManager"]


@pytest.mark.parametrize("refused, outcomes", [
    # a class's own binding fails its subclasses with the referenced-type error
    (("WrpCs_BaseThem_02BE58FA", "btp_IsAssignable"), [True, True, True, None, None, None]),
    (("WrpCs_BaseOver_36322C05", "get_IsOverrideThemeEnabled"), [True, False, None, None, None, None]),
    # an interface whose shared member a type lists fails the type
    (("WrpCs_IOverrid_AA8948C0", "get_AsIThemeManager"), [True, True, None, False, None, None]),
    (("WrpCs_IMasterT_1AC57ED7", "get_AsIThemeManager"), [None, None, True, None, False, None]),
    (("WrpCs_IThemeMa_9E0EF568", "call_000_ApplyColorScheme"), [None, None, None, True, True, False]),
])
def test_a_host_state_covers_the_base_and_the_interfaces_whose_members_the_type_lists(build, refused, outcomes):
    wrapper, entry = refused
    got = probe.host_states(build, NAMES, [(f"WrpNs_Theme.{wrapper}", entry)], "zelkor.zeduva.theme")
    assert got == probe.binding_outcomes([None if o is None else (f"WrpNs_Theme.{wrapper}", entry, o) for o in outcomes])


def test_an_override_manager_holds_an_override_theme_in_force_while_it_is_not_empty(build):
    out = build.run(prelude=PRELUDE, code="""
        o = m.override_theme
        print(type(m).__name__, m.is_override_theme_enabled, o == m.override_theme, o.is_empty, o.presentation == p)
        o.init_color_scheme()
        print(m.is_override_theme_enabled, m.override_theme.is_empty)
        other = s.layout_slide.theme_manager.override_theme
        m.override_theme = other
        print(m.override_theme == other, m.override_theme == o, m.is_override_theme_enabled)
        other.init_format_scheme_from(None)
        print(m.is_override_theme_enabled, s.layout_slide.theme_manager.is_override_theme_enabled)
        m.override_theme = None
        print(m.override_theme, m.is_override_theme_enabled)
        view = t.IOverrideThemeManager._cast_to(m).value
        view.override_theme = o
        print(type(view).__name__, m.override_theme == o, view.is_override_theme_enabled, type(view.override_theme).__name__)
        chart = s.shapes.add_chart(z.charts.ChartType.CLUSTERED_COLUMN, 0, 0, 100, 100)
        notes = s.notes_slide_manager.add_notes_slide()
        for manager in (chart.theme_manager, notes.theme_manager, s.layout_slide.theme_manager):
            print(type(manager).__name__, manager.override_theme.is_empty, manager == manager.as_i_theme_manager, end="; ")
        print()
    """).stdout.splitlines()
    assert out == [
        "SlideThemeManager False True True True",
        "True False",
        "True False False",
        "True True",
        "None False",
        "IOverrideThemeManager True True OverrideTheme",
        "ChartThemeManager True True; NotesSlideThemeManager True True; LayoutSlideThemeManager False True; ",
    ]


def test_a_master_manager_keeps_its_master_theme_and_flag(build):
    out = build.run(prelude=PRELUDE, code="""
        print(type(mm).__name__, mm.override_theme, mm.is_override_theme_enabled)
        mm.override_theme = p.master_theme
        mm.is_override_theme_enabled = True
        print(type(mm.override_theme).__name__, mm.override_theme == p.master_theme, mm.is_override_theme_enabled)
        view = t.IMasterThemeManager._cast_to(mm).value
        view.is_override_theme_enabled = False
        view.override_theme = None
        print(type(view).__name__, mm.is_override_theme_enabled, mm.override_theme)
        notes_master = p.master_notes_slide_manager.set_default_master_notes_slide()
        print(type(notes_master.theme_manager).__name__, notes_master.theme_manager == notes_master.theme_manager)
    """).stdout.splitlines()
    assert out == ["MasterThemeManager None False", "MasterTheme True True", "IMasterThemeManager False None",
                   "MasterThemeManager True"]


def test_members_reach_the_entries_of_the_type_that_declares_them(build):
    out = build.run(prelude=PRELUDE, code="""
        view = t.IOverrideThemeManager._cast_to(m).value
        master_view = t.IMasterThemeManager._cast_to(mm).value
        for call in (m.create_theme_effective, view.create_theme_effective, mm.create_theme_effective,
                     master_view.create_theme_effective, lambda: type(m.as_i_theme_manager).__name__,
                     lambda: type(mm.as_i_theme_manager).__name__, lambda: type(view.as_i_theme_manager).__name__,
                     lambda: m.is_override_theme_enabled, lambda: view.is_override_theme_enabled):
            print(*recorded(call))
    """).stdout.splitlines()
    assert out == [
        "Zelkor.Zeduva.Theme.ThemeEffectiveData ['BaseOver_36322C05.call_000_CreateThemeEffective']",
        "Zelkor.Zeduva.Theme.ThemeEffectiveData ['IThemeMa_9E0EF568.call_000_CreateThemeEffective']",
        "Zelkor.Zeduva.Theme.ThemeEffectiveData ['MasterTh_034AE19F.call_000_CreateThemeEffective']",
        "Zelkor.Zeduva.Theme.ThemeEffectiveData ['IThemeMa_9E0EF568.call_000_CreateThemeEffective']",
        "SlideThemeManager ['IOverrid_AA8948C0.get_AsIThemeManager']",
        "MasterThemeManager ['IMasterT_1AC57ED7.get_AsIThemeManager']",
        "SlideThemeManager ['IOverrid_AA8948C0.get_AsIThemeManager']",
        "False ['BaseOver_36322C05.get_IsOverrideThemeEnabled']",
        "False ['IOverrid_AA8948C0.get_IsOverrideThemeEnabled']",
    ]


def test_refusals_come_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE, code="""
        o, mt = m.override_theme, p.master_theme
        for bad in (lambda: setattr(m, "override_theme", 1), lambda: setattr(m, "override_theme", mt),
                    lambda: setattr(mm, "override_theme", o), lambda: setattr(mm, "is_override_theme_enabled", 1),
                    lambda: m.apply_color_scheme(mt), lambda: mm.apply_color_scheme(scheme=o),
                    lambda: delattr(mm, "override_theme")):
            print(*recorded(bad))
        for bad in (lambda: setattr(m, "is_override_theme_enabled", True), lambda: m.apply_color_scheme(),
                    lambda: m.apply_color_scheme(None, None), lambda: m.apply_color_scheme(color_scheme=None),
                    lambda: m.create_theme_effective(1)):
            result, entries = recorded(bad)
            print(result.split(":")[0], entries, end="; ")
        print()
        print(m.override_theme == o, mm.override_theme, mm.is_override_theme_enabled)
        print(isinstance(mm, t.BaseOverrideThemeManager), isinstance(m, t.IOverrideThemeManager),
              isinstance(m, t.BaseThemeManager), isinstance(mm, t.BaseThemeManager))
    """).stdout.splitlines()
    assert out == [
        "TypeError: can't build IOverrideTheme value from 'int' []",
        "TypeError: can't build IOverrideTheme value from 'zelkor.zeduva.theme.MasterTheme' []",
        "TypeError: can't build IMasterTheme value from 'zelkor.zeduva.theme.OverrideTheme' []",
        "TypeError: can't build bool from 'int' []",
        "TypeError: can't build IExtraColorScheme value from 'zelkor.zeduva.theme.MasterTheme' []",
        "TypeError: can't build IExtraColorScheme value from 'zelkor.zeduva.theme.OverrideTheme' []",
        "TypeError: can't delete the 'override_theme' attribute of 'zelkor.zeduva.theme.MasterThemeManager' objects []",
        "AttributeError []; TypeError []; TypeError []; TypeError []; TypeError []; ",
        "True None False",
        "False False True True",
    ]


def test_a_null_scheme_reaches_the_managed_side_which_refuses_it(build):
    out = build.run(prelude=PRELUDE, code="""
        for call in (lambda: m.apply_color_scheme(None), lambda: mm.apply_color_scheme(scheme=None)):
            print(*recorded(call))
        print(m.is_override_theme_enabled)
    """).stdout.splitlines()
    assert out[2] == "False"
    assert [line.split(" ", 1)[0] for line in out[:2]] == ["RuntimeError:"] * 2
    assert out[0].endswith("['BaseOver_36322C05.call_000_ApplyColorScheme']")
    assert out[1].endswith("['MasterTh_034AE19F.call_000_ApplyColorScheme']")


def test_a_copy_of_a_page_or_chart_holds_a_copy_of_what_its_manager_holds(build):
    # The copy's override theme starts as the original's and then goes its own way.
    out = build.run(prelude=PRELUDE, code="""
        m.override_theme.init_color_scheme()
        layout = s.layout_slide
        layout.theme_manager.override_theme.init_font_scheme()
        mm.is_override_theme_enabled, mm.override_theme = True, p.master_theme
        chart = s.shapes.add_chart(z.charts.ChartType.CLUSTERED_COLUMN, 0, 0, 100, 100)
        chart.theme_manager.override_theme.init_format_scheme()
        copies = (p.zeduva.add_clone(s), p.layout_zeduva.add_clone(layout), p.masters.add_clone(layout.master_slide))
        pairs = [(s, copies[0]), (layout, copies[1]), (s.shapes[-1], copies[0].shapes[-1])]
        for original, copy in pairs:
            own, other = original.theme_manager, copy.theme_manager
            print(type(other).__name__, other == own, other.is_override_theme_enabled, other.override_theme == own.override_theme,
                  other.override_theme.presentation == p, end="; ")
            other.override_theme.clear()
            print(own.is_override_theme_enabled, other.is_override_theme_enabled)
        master = copies[2].theme_manager
        print(type(master).__name__, master == mm, master.is_override_theme_enabled, master.override_theme == p.master_theme)
        master.is_override_theme_enabled = False
        print(mm.is_override_theme_enabled)
    """).stdout.splitlines()
    assert out == ["SlideThemeManager False True False True; True False",
                   "LayoutSlideThemeManager False True False True; True False",
                   "ChartThemeManager False True False True; True False",
                   "MasterThemeManager False True True", "True"]


# (what the manager manages, reached from the first slide `s`; the statement that puts its own
# theme, with the other presentation's font scheme, in force; the one that lifts it again)
MANAGED = [
    ("s", "manager.override_theme.init_font_scheme_from(other.master_theme.font_scheme)",
     "manager.override_theme.clear()"),
    ("s.layout_slide", "manager.override_theme.init_font_scheme_from(other.master_theme.font_scheme)",
     "manager.override_theme.clear()"),
    ("s.notes_slide_manager.add_notes_slide()",
     "manager.override_theme.init_font_scheme_from(other.master_theme.font_scheme)", "manager.override_theme.clear()"),
    ("s.layout_slide.master_slide",
     "manager.override_theme, manager.is_override_theme_enabled = other.master_theme, True",
     "manager.is_override_theme_enabled = False"),
    ("s.shapes.add_chart(z.charts.ChartType.PIE, 0, 0, 100, 100)",
     "manager.override_theme.init_font_scheme_from(other.master_theme.font_scheme)", "manager.override_theme.clear()"),
]


@pytest.mark.parametrize("owner, force, lift", MANAGED, ids=["slide", "layout", "notes", "master", "chart"])
def test_each_manager_gives_the_theme_in_effect_on_what_it_manages(build, owner, force, lift):
    # The manager's answer is the page's or chart's own: the master theme, then the override's
    # font scheme with the master theme's other schemes, then the master theme again.
    out = build.run(prelude=PRELUDE, code=f"""
        other = z.Presentation()
        p.master_theme.font_scheme.name = "Master"
        other.master_theme.font_scheme.name = "Other"
        owner = {owner}
        manager = owner.theme_manager
        def shown():
            mine, its = manager.create_theme_effective(), owner.create_theme_effective()
            return type(mine).__name__, type(mine.format_scheme).__name__, mine.font_scheme.name, its.font_scheme.name
        print(*shown())
        {force}
        print(*shown(), p.zeduva[0].layout_slide.master_slide.theme_manager.create_theme_effective().font_scheme.name)
        {lift}
        print(*shown())
    """).stdout.splitlines()
    assert out == ["IThemeEffectiveData IFormatSchemeEffectiveData Master Master",
                   "IThemeEffectiveData IFormatSchemeEffectiveData Other Other "
                   + ("Other" if "master_slide" in owner else "Master"),
                   "IThemeEffectiveData IFormatSchemeEffectiveData Master Master"]


def test_an_override_theme_holds_copies_so_a_change_reaches_its_own_page_only(build):
    out = build.run(prelude=PRELUDE, code="""
        import zelkor.pictura as P
        red, green = P.Color(0xFFFF0000), P.Color(0xFF00FF00)
        mt, o = p.master_theme, m.override_theme
        second = p.zeduva.add_empty_slide(s.layout_slide)
        def shown(theme):
            # accent1 in effect, the font scheme's name and the first line style's width
            d = theme.get_effective() if hasattr(theme, "get_effective") else theme.create_theme_effective()
            return f"{d.get_color_scheme(red).accent1} {d.font_scheme.name} {d.format_scheme.get_line_styles(red)[0].width}"
        mt.font_scheme.name = "Master"
        o.init_color_scheme()
        o.init_font_scheme()
        o.init_format_scheme()
        print(shown(s) == shown(mt), o.color_scheme.accent1 == mt.color_scheme.accent1, o.color_scheme.presentation == p)
        o.color_scheme.accent1.color = red
        o.font_scheme.name = "Own"
        o.format_scheme.line_styles[0].width = 7.0
        for theme in (s, second, s.layout_slide, s.layout_slide.master_slide, mt):
            print(shown(theme))
        # a scheme initialised from a given one, and a clone's override, are copies as well
        o.init_color_scheme_from(mt.color_scheme)
        o.color_scheme.accent2.color = red
        print(mt.color_scheme.accent2.color == red)
        o.color_scheme.accent1.color = red
        clone = p.zeduva.add_clone(s)
        copy = clone.theme_manager.override_theme
        print(shown(clone) == shown(s), copy.color_scheme.accent1 == o.color_scheme.accent1)
        copy.color_scheme.accent1.color = green
        copy.font_scheme.name = "Clone"
        copy.format_scheme.line_styles[0].width = 3.0
        print(shown(clone))
        print(shown(s))
    """).stdout.splitlines()
    master = "Color(argb=0xFF2E6FAC) Master 0.5"
    assert out == ["True False True",
                   "Color(argb=0xFFFF0000) Own 7.0", master, master, master, master,
                   "False",
                   "True False",
                   "Color(argb=0xFF00FF00) Clone 3.0",
                   "Color(argb=0xFFFF0000) Own 7.0"]


def test_each_scheme_in_effect_is_that_of_the_nearest_page_that_overrides_it(build):
    # The master theme under a layout that overrides only its colours, under a slide that overrides
    # only its fonts; a notes slide follows the notes master. The same after save and load.
    out = build.run(prelude=PRELUDE, code="""
        import io
        import zelkor.pictura as P
        red = P.Color(0xFFFF0000)
        mt = p.master_theme
        mt.color_scheme.accent1.color = P.Color(0xFF111111)
        mt.font_scheme.name = "Master"
        mt.font_scheme.minor.latin_font = z.FontData("Master Body")
        mt.format_scheme.line_styles[0].width = 2.5
        layout = s.layout_slide
        layout.theme_manager.override_theme.init_color_scheme()
        layout.theme_manager.override_theme.color_scheme.accent1.color = P.Color(0xFF222222)
        other = z.Presentation()
        other.master_theme.font_scheme.name = "Own"
        other.master_theme.color_scheme.accent1.color = P.Color(0xFF333333)
        m.override_theme.init_font_scheme_from(other.master_theme.font_scheme)
        notes_master = p.master_notes_slide_manager.set_default_master_notes_slide()
        notes_master.theme_manager.override_theme = other.master_theme
        notes_master.theme_manager.is_override_theme_enabled = True
        s.notes_slide_manager.add_notes_slide()
        def shown(d):
            return f"{d.get_color_scheme(red).accent1} {d.font_scheme.name} {d.font_scheme.minor.latin_font} " \\
                   f"{d.format_scheme.get_line_styles(red)[0].width}"
        def pages(deck):
            slide = deck.zeduva[0]
            return (slide, slide.layout_slide, slide.layout_slide.master_slide, slide.notes_slide_manager.notes_slide)
        for page in pages(p):
            print(shown(page.create_theme_effective()), shown(page.theme_manager.create_theme_effective()) == shown(page.create_theme_effective()))
        # the slide's override theme goes over its layout's theme in effect, and takes its colours from there
        print(shown(m.override_theme.get_effective()))
        m.override_theme.init_color_scheme_from_inherited()
        print(m.override_theme.color_scheme.accent1.color)
        saved = io.BytesIO()
        p.save(saved, z.export.SaveFormat.PPTX)
        print([shown(page.create_theme_effective()) for page in pages(z.Presentation(io.BytesIO(saved.getvalue())))])
    """).stdout.splitlines()
    slide = "Color(argb=0xFF222222) Own None 2.5"
    layout = "Color(argb=0xFF222222) Master Master Body 2.5"
    master = "Color(argb=0xFF111111) Master Master Body 2.5"
    notes = "Color(argb=0xFF333333) Own None 0.5"
    assert out == [f"{slide} True", f"{layout} True", f"{master} True", f"{notes} True",
                   slide, "Color(argb=0xFF222222)", str([slide, layout, master, notes])]
