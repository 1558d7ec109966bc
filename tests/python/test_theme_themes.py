"""Themes and the themeable interfaces: their surfaces and binding orders, a presentation's master
theme keeping its name, the override theme of a page that its schemes make and clear, the
conversions of their arguments and the interfaces through which slides answer as themeable."""
import binding_checks
import probe
from probe import CLASS_TAIL, INTERFACE_TAIL

BUILT_INS = ["get_type"]
INITS = ["init_color_scheme", "init_color_scheme_from", "init_color_scheme_from_inherited", "init_font_scheme",
         "init_font_scheme_from", "init_font_scheme_from_inherited", "init_format_scheme", "init_format_scheme_from",
         "init_format_scheme_from_inherited", "clear"]
INIT_ENTRIES = ["call_000_InitColorScheme", "call_000_InitColorSchemeFrom", "call_000_InitColorSchemeFromInherited",
                "call_000_InitFontScheme", "call_000_InitFontSchemeFrom", "call_000_InitFontSchemeFromInherited",
                "call_000_InitFormatScheme", "call_000_InitFormatSchemeFrom", "call_000_InitFormatSchemeFromInherited",
                "call_000_Clear"]
SCHEMES = ["color_scheme", "font_scheme", "format_scheme"]
SCHEME_ENTRIES = ["get_ColorScheme", "get_FontScheme", "get_FormatScheme"]
THEMEABLE = ["create_theme_effective", "get_type", "theme_manager", "as_i_themeable", "as_i_slide_component", "slide",
             "as_i_presentation_component", "presentation"]
NONE = "TypeError: type has no available constructor"

# (type, its Python base, both interface sets, public members in table order, own name of its
# binding class, its entries in binding order)
SURFACES = [
    ("IMasterTheme", "object", ["IPresentationComponent", "ITheme"],
     ["get_effective", "get_type", "extra_color_schemes", "name", "as_i_theme"] + SCHEMES
     + ["as_i_presentation_component", "presentation"],
     "WrpCs_IMasterT_51D3F368", ["get_ExtraColorSchemes", "get_Name", "set_Name", "get_AsITheme"] + INTERFACE_TAIL),
    ("IMasterThemeable", "object", ["IPresentationComponent", "ISlideComponent", "IThemeable"], THEMEABLE,
     "WrpCs_IMasterT_93780D10", ["get_ThemeManager", "get_AsIThemeable"] + INTERFACE_TAIL),
    ("IOverrideTheme", "object", ["IPresentationComponent", "ITheme"],
     INITS + ["get_effective", "get_type", "is_empty", "as_i_theme"] + SCHEMES + ["as_i_presentation_component", "presentation"],
     "WrpCs_IOverrid_412AC24A", INIT_ENTRIES + ["get_IsEmpty", "get_AsITheme"] + INTERFACE_TAIL),
    ("IOverrideThemeable", "object", ["IPresentationComponent", "ISlideComponent", "IThemeable"], THEMEABLE,
     "WrpCs_IOverrid_43B626EB", ["get_ThemeManager", "get_AsIThemeable"] + INTERFACE_TAIL),
    ("ITheme", "object", ["IPresentationComponent"],
     ["get_effective", "get_type"] + SCHEMES + ["as_i_presentation_component", "presentation"],
     "WrpCs_ITheme_75BEE98D", ["call_000_GetEffective"] + SCHEME_ENTRIES + ["get_AsIPresentationComponent"] + INTERFACE_TAIL),
    ("IThemeable", "object", ["IPresentationComponent", "ISlideComponent"],
     ["create_theme_effective", "get_type", "as_i_slide_component", "slide", "as_i_presentation_component", "presentation"],
     "WrpCs_IThemeab_F7A62E8F", ["call_000_CreateThemeEffective", "get_AsISlideComponent"] + INTERFACE_TAIL),
    ("MasterTheme", "Theme", ["IMasterTheme", "IPresentationComponent", "ITheme"],
     ["get_type"] + SCHEMES + ["extra_color_schemes", "name", "as_i_presentation_component", "as_i_theme"],
     "WrpCs_MasterTh_5056162D", SCHEME_ENTRIES + ["get_ExtraColorSchemes", "get_Name", "set_Name"] + CLASS_TAIL),
    ("OverrideTheme", "Theme", ["IOverrideTheme", "IPresentationComponent", "ITheme"],
     INITS + ["get_type"] + SCHEMES + ["is_empty", "as_i_presentation_component", "as_i_theme"],
     "WrpCs_Override_60D4F227", INIT_ENTRIES + SCHEME_ENTRIES + ["get_IsEmpty"] + CLASS_TAIL),
    ("Theme", "object", ["IPresentationComponent", "ITheme"],
     ["get_effective", "get_type"] + SCHEMES + ["presentation", "as_i_presentation_component"],
     "WrpCs_Theme_04ECDD53", ["call_000_GetEffective"] + SCHEME_ENTRIES + ["get_Presentation"] + CLASS_TAIL),
]

PRELUDE = """
import zelkor.zeduva as z
import probe
from probe import attempt
t = z.theme
def recorded(call):
    # What the call gives and the managed entries of the API classes it reached.
    return probe.calls(call, arguments=False)
"""


def test_each_type_has_its_base_sets_and_members_and_none_is_made(build):
    out = probe.type_surfaces(build, [s[0] for s in SURFACES], "zelkor.zeduva.theme")
    assert out == [f"{base} {sets} True {NONE} {members}" for _, base, sets, members, _, _ in SURFACES]


test_each_binding_stops_at_its_first_missing_entry_in_binding_order = binding_checks.stop_test(
    "zelkor.zeduva.theme", "WrpNs_Theme",
    [(s[0], s[4], s[5]) for s in SURFACES])


def test_the_master_theme_keeps_its_name_and_belongs_to_its_presentation(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        mt = p.master_theme
        print(type(mt).__name__, mt.name, mt.presentation == p, type(mt.as_i_theme).__name__,
              type(mt.as_i_presentation_component).__name__, mt == p.master_theme)
        mt.name = "Office"
        view = t.IMasterTheme._cast_to(mt).value
        print(p.master_theme.name, type(view).__name__, view.name)
        view.name = "Through the interface"
        print(mt.name, type(view.as_i_theme).__name__, view.presentation == p)
        for bad in (lambda: setattr(mt, "name", 5), lambda: delattr(mt, "name"), lambda: setattr(view, "name", b"x")):
            print(attempt(bad), mt.name)
        mt.name = None
        print(mt.name)
        M, T = t.MasterTheme, t.Theme
        print("get_effective" in vars(M), M.get_effective is T.get_effective, M.presentation is T.presentation,
              "color_scheme" in vars(M), vars(M)["color_scheme"] is not vars(T)["color_scheme"])
        print(*recorded(lambda: mt.get_effective()), *recorded(lambda: mt.presentation == p))
    """).stdout.splitlines()
    assert out == [
        "MasterTheme None True MasterTheme MasterTheme True",
        "Office IMasterTheme Office",
        "Through the interface MasterTheme True",
        "TypeError: can't build String from 'int' Through the interface",
        "TypeError: can't delete the 'name' attribute of 'zelkor.zeduva.theme.MasterTheme' objects Through the interface",
        "TypeError: can't build String from 'bytes' Through the interface",
        "None",
        "False True True True True",
        "Zelkor.Zeduva.Theme.ThemeEffectiveData ['Theme_04ECDD53.call_000_GetEffective'] True ['Theme_04ECDD53.get_Presentation']",
    ]


def test_an_override_theme_is_empty_until_a_scheme_is_initialised_and_again_once_cleared(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        o = p.zeduva[0].theme_manager.override_theme
        print(type(o).__name__, o.is_empty, o.presentation == p, type(o.as_i_theme).__name__)
        for init in (o.init_color_scheme, o.init_font_scheme, o.init_format_scheme, o.init_color_scheme_from_inherited,
                     o.init_font_scheme_from_inherited, o.init_format_scheme_from_inherited,
                     lambda: o.init_color_scheme_from(None), lambda: o.init_font_scheme_from(font_scheme=None),
                     lambda: o.init_format_scheme_from(format_scheme=None)):
            o.clear()
            before = o.is_empty
            print(init(), before, o.is_empty, end="; ")
        print()
        o.clear()
        view = t.IOverrideTheme._cast_to(o).value
        view.init_font_scheme()
        # the override's scheme is a copy of the master theme's, not the master theme's own
        print(type(view).__name__, o.is_empty, view.is_empty, o.font_scheme == p.master_theme.font_scheme)
        view.clear()
        print(o.is_empty)
    """).stdout.splitlines()
    assert out == ["OverrideTheme True True OverrideTheme", "None True False; " * 9,
                   "IOverrideTheme False False False", "True"]


def test_the_scheme_arguments_are_refused_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        o, mt = p.zeduva[0].theme_manager.override_theme, p.master_theme
        for bad in (lambda: o.init_color_scheme_from(1), lambda: o.init_font_scheme_from("x"),
                    lambda: o.init_format_scheme_from(o), lambda: o.init_color_scheme_from(mt)):
            print(*recorded(bad))
        for bad in (lambda: o.init_color_scheme_from(), lambda: o.init_color_scheme_from(None, None),
                    lambda: o.init_color_scheme_from(scheme=None), lambda: o.clear(1), lambda: o.init_font_scheme(None)):
            result, entries = recorded(bad)
            print(result.split(":")[0], entries, end="; ")
        print()
        print(o.is_empty)
    """).stdout.splitlines()
    assert out == [
        "TypeError: can't build IColorScheme value from 'int' []",
        "TypeError: can't build IFontScheme value from 'str' []",
        # the managed side finds them no schemes
        "TypeError: can't build IFormatScheme value from 'zelkor.zeduva.theme.OverrideTheme' []",
        "TypeError: can't build IColorScheme value from 'zelkor.zeduva.theme.MasterTheme' []",
        "TypeError []; " * 5,
        "True",
    ]


def test_slides_answer_as_themeable_objects_of_their_own_classes(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        s = p.zeduva[0]
        master = s.layout_slide.master_slide
        themeable = t.IThemeable._cast_to(s).value
        print(type(s.as_i_themeable).__name__, type(s.as_i_override_themeable.as_i_themeable).__name__,
              type(master.as_i_master_themeable.as_i_themeable).__name__)
        print(type(themeable).__name__, type(themeable.as_i_slide_component).__name__, themeable.slide == s,
              themeable.presentation == p, type(themeable.as_i_presentation_component).__name__)
        print(*recorded(themeable.create_theme_effective))
        print(type(s.as_i_override_themeable.theme_manager).__name__, type(master.as_i_master_themeable.theme_manager).__name__,
              s.as_i_override_themeable.theme_manager == s.theme_manager)
    """).stdout.splitlines()
    assert out == [
        "Slide Slide MasterSlide",
        "IThemeable Slide True True Slide",
        "Zelkor.Zeduva.Theme.ThemeEffectiveData ['IThemeab_F7A62E8F.call_000_CreateThemeEffective']",
        "SlideThemeManager MasterThemeManager True",
    ]


def test_a_page_and_a_chart_give_the_theme_in_force_on_them_as_it_is_when_asked(build):
    # The master theme's schemes in effect, until the slide's override theme takes a scheme of
    # its own, which its chart follows and its layout does not; what was read before a change
    # keeps what it read.
    out = build.run(prelude="import zelkor.zeduva as z", code="""
        p, other = z.Presentation(), z.Presentation()
        p.master_theme.font_scheme.name = "Body"
        other.master_theme.font_scheme.name = "Other"
        slide = p.zeduva[0]
        chart = slide.shapes.add_chart(z.charts.ChartType.PIE, 0, 0, 100, 100)
        before = slide.create_theme_effective()
        print(before.font_scheme.name, chart.create_theme_effective().font_scheme.name,
              p.master_theme.get_effective().font_scheme.name, p.masters[0].create_theme_effective().font_scheme.name)
        slide.theme_manager.override_theme.init_font_scheme_from(other.master_theme.font_scheme)
        print(slide.create_theme_effective().font_scheme.name, before.font_scheme.name,
              chart.create_theme_effective().font_scheme.name, p.zeduva[0].layout_slide.create_theme_effective().font_scheme.name)
        p.master_theme.font_scheme.name = "Renamed"
        print(before.font_scheme.name, p.master_theme.get_effective().font_scheme.name,
              type(slide.create_theme_effective().format_scheme).__name__)
    """).stdout.splitlines()
    assert out == ["Body Body Body Body", "Other Body Other Body", "Body Renamed IFormatSchemeEffectiveData"]
