"""The theme module as its initialisation builds it: its classes and interfaces checked against
the module's one table (type IDs, kinds, bases, interface sets, markers), the types it readies
first, the registry's classes for the objects that reach Python, and failing steps with their
codes and messages.

The table names every class and interface of the module; the types that this tree does not
describe yet are left out of the checks."""
import pytest

import module_checks
import probe
from module_checks import ROOT, type_error

# The classes and interfaces in the order of their registration: (name, kind, type ID, both
# interface sets).
REGISTRATIONS = [
    ("BaseOverrideThemeManager", "class", "16F3E60B", "IOverrideThemeManager IThemeManager"),
    ("BaseThemeManager", "class", "A2D8A56F", ""),
    ("ChartThemeManager", "class", "9311E9DD", "IOverrideThemeManager IThemeManager"),
    ("ColorScheme", "class", "BD2EC312", "IColorScheme ISlideComponent IPresentationComponent"),
    ("EffectStyle", "class", "BD436670", "IEffectStyle"),
    ("EffectStyleCollection", "class", "E32D5DE0", "IEffectStyleCollection _IterableWrapper _IColWrapper"),
    ("ExtraColorScheme", "class", "DFEF405B", "IExtraColorScheme"),
    ("ExtraColorSchemeCollection", "class", "C1046C28", "IExtraColorSchemeCollection _IterableWrapper _IColWrapper"),
    ("FillFormatCollection", "class", "B7AB1234", "IFillFormatCollection _IterableWrapper _IColWrapper"),
    ("FontScheme", "class", "7BE4D65B", "IFontScheme"),
    ("FormatScheme", "class", "D3EF9D9A", "IFormatScheme ISlideComponent IPresentationComponent"),
    ("IColorScheme", "interface", "6C81638E", "ISlideComponent IPresentationComponent"),
    ("IColorSchemeEffectiveData", "interface", "416701C9", ""),
    ("IEffectStyle", "interface", "5CAA6800", ""),
    ("IEffectStyleCollection", "interface", "E26E6352", "_IterableWrapper _IColWrapper"),
    ("IEffectStyleCollectionEffectiveData", "interface", "FF44413B", "_IterableWrapper _IColWrapper"),
    ("IEffectStyleEffectiveData", "interface", "51753295", ""),
    ("IExtraColorScheme", "interface", "B6D28425", ""),
    ("IExtraColorSchemeCollection", "interface", "585D9BFF", "_IterableWrapper _IColWrapper"),
    ("IFillFormatCollection", "interface", "1E96E2A3", "_IterableWrapper _IColWrapper"),
    ("IFillFormatCollectionEffectiveData", "interface", "83649C4C", "_IterableWrapper _IColWrapper"),
    ("IFontScheme", "interface", "12EE45A4", ""),
    ("IFontSchemeEffectiveData", "interface", "0FB0A46C", ""),
    ("IFormatScheme", "interface", "FAE14182", "ISlideComponent IPresentationComponent"),
    ("IFormatSchemeEffectiveData", "interface", "07F57756", ""),
    ("ILineFormatCollection", "interface", "6701FEDC", "_IterableWrapper _IColWrapper"),
    ("ILineFormatCollectionEffectiveData", "interface", "E28CD83C", "_IterableWrapper _IColWrapper"),
    ("IMasterTheme", "interface", "F16232AF", "ITheme IPresentationComponent"),
    ("IMasterThemeManager", "interface", "BA5E302F", "IThemeManager"),
    ("IMasterThemeable", "interface", "3368BF13", "IThemeable ISlideComponent IPresentationComponent"),
    ("IOverrideTheme", "interface", "E1936750", "ITheme IPresentationComponent"),
    ("IOverrideThemeManager", "interface", "4A6D117B", "IThemeManager"),
    ("IOverrideThemeable", "interface", "E3BF0060", "IThemeable ISlideComponent IPresentationComponent"),
    ("ITheme", "interface", "D53D2E2A", "IPresentationComponent"),
    ("IThemeEffectiveData", "interface", "C02383ED", ""),
    ("IThemeManager", "interface", "FE1C0299", ""),
    ("IThemeable", "interface", "57A6F20F", "ISlideComponent IPresentationComponent"),
    ("LayoutSlideThemeManager", "class", "2A388D59", "IOverrideThemeManager IThemeManager"),
    ("LineFormatCollection", "class", "DEA79F12", "ILineFormatCollection _IterableWrapper _IColWrapper"),
    ("MasterTheme", "class", "F06E92CF", "ITheme IPresentationComponent IMasterTheme"),
    ("MasterThemeManager", "class", "A3552249", "IMasterThemeManager IThemeManager"),
    ("NotesSlideThemeManager", "class", "6B33E056", "IOverrideThemeManager IThemeManager"),
    ("OverrideTheme", "class", "003B0530", "ITheme IPresentationComponent IOverrideTheme"),
    ("SlideThemeManager", "class", "F06CD495", "IOverrideThemeManager IThemeManager"),
    ("Theme", "class", "E45C6306", "ITheme IPresentationComponent"),
]

BASES = {"BaseOverrideThemeManager": "BaseThemeManager", "ChartThemeManager": "BaseOverrideThemeManager",
         "LayoutSlideThemeManager": "BaseOverrideThemeManager", "NotesSlideThemeManager": "BaseOverrideThemeManager",
         "SlideThemeManager": "BaseOverrideThemeManager", "MasterThemeManager": "BaseThemeManager",
         "MasterTheme": "Theme", "OverrideTheme": "Theme"}

# The types of the themes, the themeable interfaces and the theme managers, which this tree
# describes in full.
OWN = ["BaseOverrideThemeManager", "BaseThemeManager", "ChartThemeManager", "IMasterTheme", "IMasterThemeManager",
       "IMasterThemeable", "IOverrideTheme", "IOverrideThemeManager", "IOverrideThemeable", "ITheme", "IThemeManager",
       "IThemeable", "LayoutSlideThemeManager", "MasterTheme", "MasterThemeManager", "NotesSlideThemeManager",
       "OverrideTheme", "SlideThemeManager", "Theme"]

PRELUDE = module_checks.prelude("zelkor.zeduva.theme") + """
TABLE = %r
OWN = %r
BUILT_INS = {"get_type", "_type_of", "_cast_to", "_cast_from", "_reinterpret_obj", "_cast_as", "_is_assignable"}
def described(module):
    # The module's own types and the others described beyond their identity: a stand-in shows the
    # built-ins and the markers and nothing else.
    return [r for r in TABLE if r[0] in vars(module) and (r[0] in OWN or any(
        not n.startswith("_") and n not in BUILT_INS for n in vars(getattr(module, r[0]))))]
""" % (REGISTRATIONS, OWN)

TH = "zelkor.zeduva.theme"


def test_the_module_holds_only_its_types_with_their_markers_and_sets(build):
    out = build.run(prelude=PRELUDE, code="""
        z = load()
        t = z.theme
        print_markers(t, described(t), host_state_symbol)
        names = [n for n in vars(t) if not (n.startswith("__") and n.endswith("__"))]
        print(t.__name__, z.theme is t, [n for n in names if n not in {r[0] for r in TABLE}],
              [n for n in names if not isinstance(getattr(t, n), type)])
    """).stdout.splitlines()
    shown = {line.split()[0] for line in out[:-1]}
    assert out[:-1] == module_checks.markers(TH, REGISTRATIONS, BASES, shown)
    assert set(OWN) <= shown
    assert out[-1] == f"{TH} True [] []"


def test_the_registry_gives_the_classes_of_the_objects_that_reach_python(build):
    out = build.run(prelude=PRELUDE, code="""
        z = load()
        t = z.theme
        p = z.Presentation()
        slide = p.zeduva[0]
        chart = slide.shapes.add_chart(z.charts.ChartType.CLUSTERED_COLUMN, 0, 0, 100, 100)
        notes = slide.notes_slide_manager.add_notes_slide()
        masters = (p.master_notes_slide_manager.set_default_master_notes_slide(),
                   p.master_handout_slide_manager.set_default_master_handout_slide())
        for made in (p.master_theme, p.master_theme.as_i_theme, slide.theme_manager, slide.layout_slide.theme_manager,
                     notes.theme_manager, chart.theme_manager, slide.layout_slide.master_slide.theme_manager,
                     masters[0].theme_manager, masters[1].theme_manager, slide.theme_manager.override_theme,
                     slide.theme_manager.as_i_theme_manager, slide.as_i_override_themeable.theme_manager):
            print(type(made).__name__, end=" ")
        print()
        print(t.MasterTheme is vars(t)["MasterTheme"], type(p.master_theme) is t.MasterTheme)
    """).stdout.splitlines()
    assert out == ["MasterTheme MasterTheme SlideThemeManager LayoutSlideThemeManager NotesSlideThemeManager "
                   "ChartThemeManager MasterThemeManager MasterThemeManager MasterThemeManager OverrideTheme "
                   "SlideThemeManager SlideThemeManager ", "True True"]


@pytest.mark.fresh_process
def test_the_other_modules_types_are_readied_first_then_the_own_in_registration_order(build):
    # A failure to ready a manager stops the import there: the managers' interfaces, which come
    # later in the table, are not ready yet, while the base classes before it are.
    out = build.run(prelude=PRELUDE, code="""
        os.environ["ZELKOR_INIT_FAULT"] = "ready:zelkor.zeduva.theme.ChartThemeManager"
        print(import_failure()[1])
        print(readied())
    """).stdout.splitlines()
    assert out[0] == str(type_error(-1015, f"{TH}.ChartThemeManager"))
    shown = eval(out[1])
    assert "BaseThemeManager" in shown and not {"IOverrideThemeManager", "IThemeManager"} & set(shown)


# (the step that fails, for which type or module, the ImportError's message)
FAILURES = [
    ("create", TH, f"Module initialization internal error (-1003) <{TH}>"),
    ("ready", f"{TH}.ITheme", f"Type initialization internal error (-1015) <{TH}.ITheme>"),
    ("additional", f"{TH}.MasterTheme", f"Type initialization internal error (-1017) <{TH}.MasterTheme>"),
    ("implicit", f"{TH}.SlideThemeManager", f"Type initialization internal error (-1018) <{TH}.SlideThemeManager>"),
    ("host", f"{TH}.IThemeManager", f"Type initialization internal error (-1016) <{TH}.IThemeManager>"),
    ("castable", f"{TH}.BaseThemeManager", f"Type initialization internal error (-1021) <{TH}.BaseThemeManager>"),
    ("add", f"{TH}.IOverrideThemeable", f"Type initialization internal error (-1014) <{TH},{TH}.IOverrideThemeable>"),
]


@pytest.mark.fresh_process
def test_each_failing_step_raises_its_chained_import_error_and_a_later_import_succeeds(build):
    out, expected = module_checks.failing_steps(build, PRELUDE, FAILURES, """
        t = load().theme
        print(t.Theme.__name__, t.IThemeable.__name__)
    """, linked=True)
    assert out == expected + ["Theme IThemeable"]


def test_a_theme_type_whose_binding_fails_is_still_registered_and_fails_only_when_used(build):
    # The theme module imports, the slides that list the themeable interface refuse with the
    # referenced-type error, and the interface itself with its own binding message.
    refused = "WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Theme.WrpCs_IThemeab_F7A62E8F.get_AsISlideComponent"
    out = build.run(prelude=PRELUDE, code="""
        z = load()
        print(z.theme.IThemeable.__name__)
        for call in (z.theme.IThemeable._type_of, lambda: z.Presentation().zeduva[0]):
            try:
                call()
            except TypeError as error:
                print(probe.chain(error))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=refused)).stdout.splitlines()
    message = probe.binding_failure("WrpNs_Theme.WrpCs_IThemeab_F7A62E8F", "get_AsISlideComponent")
    assert out == ["IThemeable", str([("TypeError", message)]),
                   str([("TypeError", "one or more refereced type is not initialized"), ("TypeError", message)])]
