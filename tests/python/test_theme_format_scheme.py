"""The format scheme and its style lists: the surfaces and bindings of the scheme, effect style
and style list types, the lists of a scheme read by index, slice and iteration, the lists in
effect for a style colour, and the refusals of the read-only lists."""
import pytest

import probe

PRELUDE = """
import ctypes
import zelkor.zeduva as z
import probe
from probe import attempt, Out
t = z.theme
def handed(which, declared):
    # What ThemeProbe.Make hands over (0 a format scheme, 1 a theme's effective data), as a
    # result declared as `declared`.
    make = probe.managed("Make", ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out), cls="Zelkor.WrpGen.Testing.ThemeProbe")
    wrap = probe.module_function(z, "fn_conv_clr_ifcimpl_to_py_ifcimpl", ctypes.py_object, ctypes.POINTER(Out), ctypes.py_object)
    out = Out()
    assert make(which, ctypes.byref(out)) == 0
    return wrap(ctypes.byref(out), declared)
from zelkor.pictura import Color
"""

BUILT_INS = ["get_type", "_type_of", "_cast_to", "_cast_from", "_reinterpret_obj", "_cast_as", "_is_assignable"]
CLASS_TAIL = ["btp_TypeOf", "btp_CastTo", "btp_ReInterpretObj", "btp_CastAs", "btp_IsAssignable"]
INTERFACE_TAIL = ["btp_TypeOf", "btp_CastTo", "btp_CastAs", "btp_IsAssignable"]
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


@pytest.mark.parametrize("position", range(max(len(s[4]) for s in SURFACES)))
def test_each_binding_stops_at_its_first_missing_entry_in_binding_order(build, position):
    got, expected = probe.binding_stops(build, "zelkor.zeduva.theme", "WrpNs_Theme",
                                        [(name, wrapper, entries) for name, wrapper, _, _, entries in SURFACES], position)
    assert got == expected
