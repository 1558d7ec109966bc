"""The format scheme and its style lists: the surfaces and bindings of the scheme, effect style
and style list types, the lists of a scheme read by index, slice and iteration, the lists in
effect for a style colour (and the other scheme colours of the theme in effect on a page), and the
refusals of the read-only lists."""
import pytest

import binding_checks
import probe
from probe import BUILT_INS, CLASS_TAIL, INTERFACE_TAIL

PRELUDE = """
import ctypes
import zelkor.zeduva as z
import probe
from probe import attempt, Out
t = z.theme
def handed(which, declared):
    # What ThemeProbe.Make hands over (0 a format scheme, 1 a theme's effective data), as a
    # result declared as `declared`.
    return probe.made("ThemeProbe", which, declared)
from zelkor.pictura import Color
"""

LISTS = ["fill_styles", "line_styles", "effect_styles", "background_fill_styles"]
LIST_GETTERS = ["get_FillStyles", "get_LineStyles", "get_EffectStyles", "get_BackgroundFillStyles"]
COLLECTION = ["contains", "count", "copy"]
UPCASTS = ["as_i_collection", "as_i_enumerable"]
SLOTS = ["btp_SqGetItem", "btp_SqGetItemNoCheck"]
NO_SETS = "[] True"
COLLECTION_SETS = "['_IColWrapper', '_IterableWrapper'] True"
NOT_MADE = "TypeError: type has no available constructor"

# (type, own name of its binding class, interface sets as type_surfaces shows them, public
# members in table order, entries in binding order)
SURFACES = [
    ("FormatScheme", "WrpCs_FormatSc_73D15FBF", "['IFormatScheme', 'IPresentationComponent', 'ISlideComponent'] True",
     BUILT_INS + LISTS + ["slide", "presentation", "as_i_slide_component", "as_i_presentation_component"],
     LIST_GETTERS + ["get_Slide", "get_Presentation"] + CLASS_TAIL),
    ("IFormatScheme", "WrpCs_IFormatS_9AB312B0", "['IPresentationComponent', 'ISlideComponent'] True",
     BUILT_INS + LISTS + ["as_i_slide_component", "slide", "as_i_presentation_component", "presentation"],
     LIST_GETTERS + ["get_AsISlideComponent"] + INTERFACE_TAIL),
    ("IFormatSchemeEffectiveData", "WrpCs_IFormatS_E72A0ED2", NO_SETS,
     ["get_fill_styles", "get_line_styles", "get_effect_styles", "get_background_fill_styles"] + BUILT_INS,
     ["call_000_GetFillStyles", "call_000_GetLineStyles", "call_000_GetEffectStyles", "call_000_GetBackgroundFillStyles"]
     + INTERFACE_TAIL),
    ("EffectStyle", "WrpCs_EffectSt_1D4C492F", "['IEffectStyle'] True", BUILT_INS + ["effect_format", "three_d_format"],
     ["get_EffectFormat", "get_ThreeDFormat"] + CLASS_TAIL),
    ("IEffectStyle", "WrpCs_IEffectS_BC17E3CD", NO_SETS, BUILT_INS + ["effect_format", "three_d_format"],
     ["get_EffectFormat", "get_ThreeDFormat"] + INTERFACE_TAIL),
    ("IEffectStyleEffectiveData", "WrpCs_IEffectS_718968CC", NO_SETS, BUILT_INS + ["effect_format", "three_d_format"],
     ["get_EffectFormat", "get_ThreeDFormat"] + INTERFACE_TAIL),
] + [
    (name, wrapper, "['%s', '_IColWrapper', '_IterableWrapper'] True" % ("I" + name) if kind == "class" else COLLECTION_SETS,
     COLLECTION + BUILT_INS + ["length"] + UPCASTS,
     (SLOTS + CLASS_TAIL) if kind == "class" else (["get_AsICollection", "get_AsIEnumerable"] + SLOTS + INTERFACE_TAIL))
    for name, kind, wrapper in [
        ("EffectStyleCollection", "class", "WrpCs_EffectSt_838DD75B"),
        ("IEffectStyleCollection", "interface", "WrpCs_IEffectS_02D413ED"),
        ("IEffectStyleCollectionEffectiveData", "interface", "WrpCs_IEffectS_DF7DE290"),
        ("FillFormatCollection", "class", "WrpCs_FillForm_17581DF3"),
        ("IFillFormatCollection", "interface", "WrpCs_IFillFor_FE66BDB6"),
        ("IFillFormatCollectionEffectiveData", "interface", "WrpCs_IFillFor_A3142C02"),
        ("LineFormatCollection", "class", "WrpCs_LineForm_3EBA5821"),
        ("ILineFormatCollection", "interface", "WrpCs_ILineFor_C72382BC"),
        ("ILineFormatCollectionEffectiveData", "interface", "WrpCs_ILineFor_829FC677"),
    ]
]


def test_each_type_shows_its_sets_and_members_in_table_order_and_cannot_be_made(build):
    got = probe.type_surfaces(build, [s[0] for s in SURFACES], "zelkor.zeduva.theme")
    assert got == ["object %s %s %s" % (sets, NOT_MADE, [m for m in members if not m.startswith("_")])
                   for _, _, sets, members, _ in SURFACES]


def test_each_type_lists_its_built_ins_among_its_members(build):
    out = build.run(prelude=PRELUDE, code="""
        for name in %r:
            print([n for n in vars(getattr(t, name)) if not n.startswith("__") and n not in (
                "_additional_interfaces", "_implicit_interfaces", "_zelkor_clr_host", "_zelkor_clr_castable_obj")])
    """ % [s[0] for s in SURFACES]).stdout.splitlines()
    assert out == [str(s[3]) for s in SURFACES]


test_each_binding_stops_at_its_first_missing_entry_in_binding_order = binding_checks.stop_test(
    "zelkor.zeduva.theme", "WrpNs_Theme",
    [(name, wrapper, entries) for name, wrapper, _, _, entries in SURFACES])


def test_a_format_scheme_holds_its_styles_in_read_only_lists_read_by_index_slice_and_iteration(build):
    out = build.run(prelude=PRELUDE, code="""
        s = handed(0, t.IFormatScheme)
        print(type(s).__name__, s.slide, s.presentation, type(s.as_i_slide_component).__name__,
              type(s.as_i_presentation_component).__name__)
        for name in %r:
            styles = getattr(s, name)
            print(name, type(styles).__name__, len(styles), styles.length, [type(x).__name__ for x in styles])
        fills, lines = s.fill_styles, s.line_styles
        print([f.fill_type.name for f in fills], [f.fill_type.name for f in s.background_fill_styles])
        print([l.width for l in lines], lines[-1].width, [l.width for l in lines[::2]], lines[0] in lines)
        print(attempt(lambda: fills[3]), attempt(lambda: fills["0"]), attempt(lambda: fills[2**40]))
        print(attempt(lambda: exec("fills[0] = fills[1]", {"fills": fills})), attempt(lambda: exec("del fills[0]", {"fills": fills})))
        print(attempt(lambda: setattr(s, "fill_styles", fills)), attempt(lambda: setattr(s, "line_styles", None)))
        both = fills + [1]
        fills += [2]
        print(len(both), both[-1], type(fills).__name__, len(s.fill_styles), len(s.line_styles * 2))
        effects = s.effect_styles
        print([e.effect_format.is_no_effects for e in effects], type(effects[0].three_d_format).__name__)
        print(type(effects.as_i_collection).__name__, type(effects.as_i_enumerable).__name__,
              type(iter(effects)).__name__, type(effects[1:]).__name__)
        effects[2].effect_format.enable_glow_effect()
        print(s.effect_styles[2].effect_format.glow_effect is not None, s.fill_styles[0] == s.fill_styles[0])
    """ % LISTS).stdout.splitlines()
    assert out == [
        "FormatScheme None None FormatScheme FormatScheme",
        "fill_styles FillFormatCollection 3 3 ['FillFormat', 'FillFormat', 'FillFormat']",
        "line_styles LineFormatCollection 3 3 ['LineFormat', 'LineFormat', 'LineFormat']",
        "effect_styles EffectStyleCollection 3 3 ['EffectStyle', 'EffectStyle', 'EffectStyle']",
        "background_fill_styles FillFormatCollection 3 3 ['FillFormat', 'FillFormat', 'FillFormat']",
        "['SOLID', 'GRADIENT', 'GRADIENT'] ['SOLID', 'SOLID', 'GRADIENT']",
        "[0.5, 1.0, 1.5] 1.5 [0.5, 1.5] True",
        "IndexError: list index out of range TypeError: list indices must be integers or slices, not str "
        "IndexError: list index out of range",
        "TypeError: 'zelkor.zeduva.theme.FillFormatCollection' object does not support item assignment "
        "TypeError: 'zelkor.zeduva.theme.FillFormatCollection' object doesn't support item deletion",
        "AttributeError: attribute 'fill_styles' of 'zelkor.zeduva.theme.FormatScheme' objects is not writable "
        "AttributeError: attribute 'line_styles' of 'zelkor.zeduva.theme.FormatScheme' objects is not writable",
        "4 1 list 3 6",
        "[True, True, False] ThreeDFormat",
        "EffectStyleCollection EffectStyleCollection _IterWrapper_BC17E3CD list",
        "True True",
    ]


def test_the_lists_in_effect_give_the_style_colour_where_a_style_names_it(build):
    out = build.run(prelude=PRELUDE, code="""
        s = handed(0, t.IFormatScheme)
        view = handed(1, t.IThemeEffectiveData).format_scheme
        red, blue = Color(0xFFC80A14), Color(0xFF0000FF)
        fills = view.get_fill_styles(red)
        print(type(view).__name__, type(fills).__name__, len(fills), [f.fill_type.name for f in fills])
        print(fills[0].solid_fill_color == red, view.get_fill_styles(style_color=blue)[0].solid_fill_color == blue)
        back = view.get_background_fill_styles(blue)
        print([b.solid_fill_color == blue for b in back[:2]], [type(b).__name__ for b in back])
        lines = view.get_line_styles(red)
        print(type(lines).__name__, [l.width for l in lines], lines[1].fill_format.solid_fill_color == red)
        effects = view.get_effect_styles(blue)
        print(type(effects).__name__, [type(e).__name__ for e in effects], type(effects[0].three_d_format).__name__,
              effects[2].effect_format.outer_shadow_effect.shadow_color == blue)
        print(type(effects.as_i_collection).__name__, type(lines.as_i_enumerable).__name__, effects[5:], list(iter(back))[2:] != [])
        print(attempt(lambda: view.get_fill_styles()))
        print(attempt(lambda: view.get_line_styles(red, blue)))
        print(attempt(lambda: view.get_effect_styles(color=red)))
        print(attempt(lambda: view.get_background_fill_styles("red")).split(":")[0])
    """).stdout.splitlines()
    from interpreter_messages import missing_argument
    assert out[:7] == [
        "IFormatSchemeEffectiveData IFillFormatCollectionEffectiveData 3 ['SOLID', 'GRADIENT', 'GRADIENT']",
        "True True",
        "[True, True] ['IFillFormatEffectiveData', 'IFillFormatEffectiveData', 'IFillFormatEffectiveData']",
        "ILineFormatCollectionEffectiveData [0.5, 1.0, 1.5] True",
        "IEffectStyleCollectionEffectiveData ['IEffectStyleEffectiveData', 'IEffectStyleEffectiveData', "
        "'IEffectStyleEffectiveData'] IThreeDFormatEffectiveData True",
        "_IColWrapper _IterableWrapper [] True",
        "TypeError: " + missing_argument("get_fill_styles", "style_color", 1),
    ]
    assert out[7].startswith("TypeError: ") and "get_line_styles" in out[7]
    assert out[8].startswith("TypeError: ") and "color" in out[8]
    assert out[9] == "TypeError"


def test_the_styles_in_effect_on_a_page_take_the_scheme_colours_of_its_theme_in_effect(build):
    # The master theme's styles under a slide that overrides only its colours: a style colour is
    # the one asked for, any other scheme colour the slide's (its steps kept), the master theme's
    # own view the master theme's.
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        slide = p.zeduva[0]
        styles = p.master_theme.format_scheme
        styles.fill_styles[0].solid_fill_color.scheme_color = z.SchemeColor.ACCENT1
        line = styles.line_styles[1].fill_format.solid_fill_color
        line.scheme_color = z.SchemeColor.ACCENT1
        line.color_transform.add(z.ColorTransformOperation.SHADE, 0.5)
        own = slide.theme_manager.override_theme
        own.init_color_scheme()
        own.color_scheme.accent1.color = Color(0xFF8040C0)
        red = Color(0xFFFF0000)
        for view in (slide.create_theme_effective().format_scheme, p.master_theme.get_effective().format_scheme):
            print([str(f.solid_fill_color) for f in view.get_fill_styles(red)[:1]],
                  [str(l.fill_format.solid_fill_color) for l in view.get_line_styles(red)])
    """).stdout.splitlines()
    assert out == [
        "['Color(argb=0xFF8040C0)'] ['Color(argb=0xFFFF0000)', 'Color(argb=0xFF402060)', 'Color(argb=0xFFFF0000)']",
        "['Color(argb=0xFF2E6FAC)'] ['Color(argb=0xFFFF0000)', 'Color(argb=0xFF173856)', 'Color(argb=0xFFFF0000)']",
    ]


# (refused entry, the types whose host state it fails as another's binding, in SURFACES order)
REFERENCED = [
    (("WrpCs_ISlideCo_432D516C", "get_Slide"), ["FormatScheme", "IFormatScheme"]),
    (("WrpCs_IPresent_E2607843", "get_Presentation"), ["IFormatScheme"]),
    (("WrpNs_Theme.WrpCs_IFormatS_9AB312B0", "get_FillStyles"), ["FormatScheme"]),
    (("WrpNs_Theme.WrpCs_IEffectS_02D413ED", "get_AsICollection"), ["EffectStyleCollection"]),
    (("WrpNs_Theme.WrpCs_IFillFor_FE66BDB6", "get_AsICollection"), ["FillFormatCollection"]),
    (("WrpNs_Theme.WrpCs_ILineFor_C72382BC", "get_AsICollection"), ["LineFormatCollection"]),
]


@pytest.mark.parametrize("refused, failing", REFERENCED)
def test_a_failed_binding_of_another_type_fails_exactly_the_types_that_use_it(build, refused, failing):
    names = [s[0] for s in SURFACES]
    got = probe.host_states(build, names, [refused], "zelkor.zeduva.theme")
    expected = probe.binding_outcomes([(refused[0], refused[1], True) if name in failing else None for name in names])
    # The interface whose entry is missing fails with its own binding, not as a referenced one.
    for index, name in enumerate(names):
        if refused[0] == "WrpNs_Theme." + dict((n, w) for n, w, _, _, _ in SURFACES)[name]:
            expected[index] = probe.binding_outcomes([(refused[0], refused[1], False)])[0]
    assert got == expected


def test_a_missing_enumeration_fails_the_lists_of_its_element(build):
    names = [s[0] for s in SURFACES]
    got = probe.enumeration_states(build, names, ["BC17E3CD", "4AAD4358"], "zelkor.zeduva.theme")
    failing = {"EffectStyleCollection", "IEffectStyleCollection", "IFillFormatCollectionEffectiveData"}
    missing = {"EffectStyleCollection": "BC17E3CD", "IEffectStyleCollection": "BC17E3CD",
               "IFillFormatCollectionEffectiveData": "4AAD4358"}
    assert got == [probe.enumeration_missing(missing[n]) if n in failing else "None" for n in names]


def test_a_format_scheme_is_accepted_as_a_format_scheme_argument(build):
    # None, the scheme, its interface view and its slide-component view pass; its lists, the
    # effective scheme and other values are refused.
    out = build.run(prelude=PRELUDE, code="""
        convert = probe.converter(z, "_Z43wrpPy_conv_py_to_clr_FAE14182_IFormatSchemeP7_objectP10VariantArg")
        s = handed(0, t.IFormatScheme)
        view = handed(1, t.IThemeEffectiveData).format_scheme
        for value in (None, s, t.IFormatScheme._cast_to(s).value, s.as_i_slide_component, s.fill_styles, view, 1):
            print(attempt(lambda: (lambda arg: (arg.kind, arg.value != 0))(convert(value))))
    """).stdout.splitlines()
    assert out == [
        "(0, False)", "(0, True)", "(0, True)", "(0, True)",
        "TypeError: can't build IFormatScheme value from 'zelkor.zeduva.theme.FillFormatCollection'",
        "TypeError: can't build IFormatScheme value from 'zelkor.zeduva.theme.IFormatSchemeEffectiveData'",
        "TypeError: can't build IFormatScheme value from 'int'",
    ]
