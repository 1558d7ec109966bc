"""A theme's colour scheme and a master theme's extra colour schemes: the seven types against their
tables and bindings, the host states; the twelve colours as the colour formats the scheme keeps
and as the drawing colours of its resolved view, each read from a record zeroed before the
getter; the read-only list of extra schemes with items, slices and iteration; and the argument
converters of a scheme and of an extra scheme."""
import re

import pytest

import binding_checks
import probe
from probe import CLASS_TAIL, INTERFACE_TAIL

PRELUDE = """
import ctypes
import zelkor.zeduva as z
import zelkor.pictura as P
import probe
from probe import attempt, chain
T = z.theme
ROLES = ["dark1", "light1", "dark2", "light2", "accent1", "accent2", "accent3", "accent4", "accent5", "accent6",
         "hyperlink", "followed_hyperlink"]
def made(which, declared):
    # What the schemes probe hands over (0 a colour scheme, 2 four extra schemes, 3 none), as a
    # result of the interface `declared`.
    return probe.made("SchemesProbe", which, declared)
scheme_arg = probe.converter(z, "_Z42wrpPy_conv_py_to_clr_6C81638E_IColorSchemeP7_objectP10VariantArg")
extra_arg = probe.converter(z, "_Z47wrpPy_conv_py_to_clr_B6D28425_IExtraColorSchemeP7_objectP10VariantArg")
def effective(scheme):
    # The resolved view of the scheme as it is now.
    view = probe.managed("Effective", ctypes.c_int, ctypes.c_void_p, ctypes.POINTER(probe.Out),
                         cls="Zelkor.WrpGen.Testing.SchemesProbe")
    return probe.handed(view, T.IColorSchemeEffectiveData, scheme_arg(scheme).value)
"""

GETTERS = ["get_Dark1", "get_Light1", "get_Dark2", "get_Light2", "get_Accent1", "get_Accent2", "get_Accent3",
           "get_Accent4", "get_Accent5", "get_Accent6", "get_Hyperlink", "get_FollowedHyperlink"]
ROLES = ["dark1", "light1", "dark2", "light2", "accent1", "accent2", "accent3", "accent4", "accent5", "accent6",
         "hyperlink", "followed_hyperlink"]
ITEMS = ["btp_SqGetItem", "btp_SqGetItemNoCheck"]
NO_CTOR = "TypeError: type has no available constructor"
COLLECTION = ["contains", "count", "copy", "get_type", "length", "as_i_collection", "as_i_enumerable"]

# (type, own name of its binding class, the line type_surfaces prints, entries in binding order)
SURFACES = [
    ("ColorScheme", "WrpCs_ColorSch_1DC7857B",
     f"object ['IColorScheme', 'IPresentationComponent', 'ISlideComponent'] True {NO_CTOR} "
     f"{['get_type'] + ROLES + ['slide', 'presentation', 'as_i_slide_component', 'as_i_presentation_component']}",
     GETTERS + ["get_Slide", "get_Presentation"] + CLASS_TAIL),
    ("IColorScheme", "WrpCs_IColorSc_CCAD3EBE",
     f"object ['IPresentationComponent', 'ISlideComponent'] True {NO_CTOR} "
     f"{['get_type'] + ROLES + ['as_i_slide_component', 'slide', 'as_i_presentation_component', 'presentation']}",
     GETTERS + ["get_AsISlideComponent"] + INTERFACE_TAIL),
    ("IColorSchemeEffectiveData", "WrpCs_IColorSc_610A2DAF", f"object [] True {NO_CTOR} {['get_type'] + ROLES}",
     GETTERS + INTERFACE_TAIL),
    ("ExtraColorScheme", "WrpCs_ExtraCol_3FCA3E37",
     f"object ['IExtraColorScheme'] True {NO_CTOR} {['get_type', 'name', 'color_scheme']}",
     ["get_Name", "get_ColorScheme"] + CLASS_TAIL),
    ("IExtraColorScheme", "WrpCs_IExtraCo_168ABCE3", f"object [] True {NO_CTOR} {['get_type', 'name', 'color_scheme']}",
     ["get_Name", "get_ColorScheme"] + INTERFACE_TAIL),
    ("ExtraColorSchemeCollection", "WrpCs_ExtraCol_E1E70976",
     f"object ['IExtraColorSchemeCollection', '_IColWrapper', '_IterableWrapper'] True {NO_CTOR} {COLLECTION}",
     ITEMS + CLASS_TAIL),
    ("IExtraColorSchemeCollection", "WrpCs_IExtraCo_F84D297F",
     f"object ['_IColWrapper', '_IterableWrapper'] True {NO_CTOR} {COLLECTION}",
     ["get_AsICollection", "get_AsIEnumerable"] + ITEMS + INTERFACE_TAIL),
]


def test_each_type_has_its_base_interfaces_and_members_in_table_order(build):
    assert probe.type_surfaces(build, [s[0] for s in SURFACES], "zelkor.zeduva.theme") == [s[2] for s in SURFACES]


test_each_binding_stops_at_its_first_missing_entry = binding_checks.stop_test(
    "zelkor.zeduva.theme", "WrpNs_Theme",
    [(name, wrapper, entries) for name, wrapper, _, entries in SURFACES])


THEME = "WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Theme.{}.btp_IsAssignable"
ROOT = "WrpNs_Zelkor.WrpNs_Zeduva.{}.btp_IsAssignable"
ENUMERABLE = "Zelkor.WrpGen.Generic.SiApiEnumerable_168ABCE3.GetEnumerator"
INTEROP = "Zelkor.WrpGen.Interop.SiApiCntCollection.SqLength"
# Per type, the bindings its host state asks after its own, in order: an entry that each binds.
REFERENCES = {
    "ColorScheme": [THEME.format("WrpCs_IColorSc_CCAD3EBE"), ROOT.format("WrpCs_ISlideCo_432D516C")],
    "IColorScheme": [ROOT.format("WrpCs_ISlideCo_432D516C"), ROOT.format("WrpCs_IPresent_E2607843")],
    "ExtraColorSchemeCollection": [ENUMERABLE, INTEROP, THEME.format("WrpCs_IExtraCo_F84D297F")],
    "IExtraColorSchemeCollection": [ENUMERABLE, INTEROP],
}
MISSING = re.compile(r"host for the '(\S+) \(Assembly=WrpInterop\.Zelkor\.Zeduva\)' type, an error occurred - "
                     r"Method '(\w+)' not found")
# Each reference broken together with the one after it, which must not be reported.
CASES = [(name, tuple(refs[i:i + 2]), refs[i]) for name, refs in REFERENCES.items() for i in range(len(refs))]


@pytest.mark.parametrize("name, refused, reported", CASES)
def test_host_states_ask_their_references_in_order(build, name, refused, reported):
    out = build.run(prelude=PRELUDE, code=f"""
        Type = getattr(T, {name!r})
        try:
            Type.__new__(Type)
            print(None)
        except TypeError as error:
            print([n for n, _ in chain(error)], chain(error)[-1][1])
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=",".join(refused))).stdout.splitlines()
    names, _, message = out[0].partition("] ")
    assert (names, ".".join(MISSING.search(message).groups())) == ("['TypeError', 'TypeError'", reported)


def test_the_types_with_their_own_bindings_alone_ignore_the_interfaces_they_implement(build):
    refused = [ROOT.format("WrpCs_ISlideCo_432D516C"), ROOT.format("WrpCs_IPresent_E2607843"),
               THEME.format("WrpCs_IColorSc_CCAD3EBE"), THEME.format("WrpCs_IExtraCo_168ABCE3")]
    assert probe.host_states(build, ["IColorSchemeEffectiveData", "ExtraColorScheme"], refused,
                             "zelkor.zeduva.theme") == ["None", "None"]


DEFAULTS = ["0xFF000000", "0xFFFFFFFF", "0xFF2B3A42", "0xFFE9E4D8", "0xFF2E6FAC", "0xFFD9822B", "0xFF5B8C3A",
            "0xFFB8423C", "0xFF7D5BA6", "0xFF3A9B9B", "0xFF1F5FBF", "0xFF8A4F9E"]


def test_a_scheme_keeps_one_colour_format_per_role_and_its_changes(build):
    out = build.run(prelude=PRELUDE, code="""
        s = made(0, T.IColorScheme)
        print(type(s).__name__, [type(getattr(s, r)).__name__ for r in ROLES] == ["ColorFormat"] * 12)
        print([getattr(s, r).color for r in ROLES])
        # Two reads are two wrappers of the one format the scheme keeps.
        a, b = s.accent1, s.accent1
        print(a is b, a == b, a == s.accent2)
        a.color = P.Color(0xFF102030)
        b.r = 0x40
        print(s.accent1.color, s.accent2.color)
        print(type(s.as_i_slide_component).__name__, s.as_i_slide_component == s,
              type(s.as_i_presentation_component).__name__, s.slide, s.presentation)
        i = T.IColorScheme._cast_to(s).value
        print(type(i).__name__, i.accent1.color, i.as_i_slide_component == s, i.slide, i.presentation)
    """).stdout.splitlines()
    assert out == [
        "ColorScheme True",
        str([f"Color(argb={c})" for c in DEFAULTS]).replace("'", ""),
        "False True False",
        "Color(argb=0xFF402030) Color(argb=0xFFD9822B)",
        "ColorScheme True ColorScheme None None",
        "IColorScheme Color(argb=0xFF402030) True None None",
    ]


def test_the_resolved_colours_are_drawing_colours_fixed_when_the_view_is_made(build):
    out = build.run(prelude=PRELUDE, code="""
        s = made(0, T.IColorScheme)
        s.hyperlink.color = P.Color(0x80112233)
        s.dark2.scheme_color = z.SchemeColor.ACCENT6
        e = effective(s)
        print(type(e).__name__, [str(getattr(e, r)) for r in ("hyperlink", "dark2", "light1")])
        first, second = e.accent1, e.accent1
        print(type(first).__name__, first == second, first is not second)
        # The view keeps what the scheme gave when it was made.
        s.accent1.color = P.Color(0xFF000001)
        print(e.accent1, effective(s).accent1)
    """).stdout.splitlines()
    assert out == [
        "IColorSchemeEffectiveData ['Color(argb=0x80112233)', 'Color(argb=0xFF3A9B9B)', 'Color(argb=0xFFFFFFFF)']",
        "Color True True",
        "Color(argb=0xFF2E6FAC) Color(argb=0xFF000001)",
    ]


def test_each_resolved_colour_getter_is_handed_a_zeroed_record(build):
    # Every read finds its record zero, also right after another read left a colour's bytes on the
    # stack, so a getter that fills only part of it never hands on what the stack held.
    out = build.run(prelude=PRELUDE, code="""
        s = made(0, T.IColorScheme)
        e = effective(s)
        read, seen = probe.recorded(lambda: [getattr(e, r) for r in ROLES for _ in range(2)], prefix="out ")
        print(len(seen), set(seen), len(set(map(str, read))))
    """).stdout.splitlines()
    assert out == [f"24 {{'out {'00' * 8}'}} 12"]


def test_the_schemes_have_no_setters_no_item_access_and_no_constructor(build):
    out = build.run(prelude=PRELUDE, code="""
        s = made(0, T.IColorScheme)
        e = effective(s)
        i = T.IColorScheme._cast_to(s).value
        for obj in (s, i, e):
            print(attempt(lambda: setattr(obj, "accent1", P.Color(0xFF000000))).split(":")[0],
                  attempt(lambda: len(obj)), attempt(lambda: obj[0]), attempt(lambda: iter(obj)))
        print(s.accent1.color)
        for Type in (T.ColorScheme, T.IColorScheme, T.IColorSchemeEffectiveData):
            print(attempt(lambda: Type(s)))
    """).stdout.splitlines()
    names = ["zelkor.zeduva.theme." + n for n in ("ColorScheme", "IColorScheme", "IColorSchemeEffectiveData")]
    assert out == [
        f"AttributeError TypeError: object of type '{name}' has no len() TypeError: '{name}' object is not subscriptable "
        f"TypeError: '{name}' object is not iterable" for name in names
    ] + ["Color(argb=0xFF2E6FAC)"] + [NO_CTOR] * 3


def test_a_scheme_argument_takes_the_scheme_and_its_class_and_refuses_other_values(build):
    out = build.run(prelude=PRELUDE, code="""
        s = made(0, T.IColorScheme)
        i = T.IColorScheme._cast_to(s).value
        extra = made(2, T.IExtraColorSchemeCollection)[0]
        print(scheme_arg(s).value != 0, scheme_arg(i).value != 0, scheme_arg(None).value)
        print(extra_arg(extra).value != 0, extra_arg(None).value)
        for value in (P.Color(0xFF000000), "dark1", extra):
            print(attempt(lambda: scheme_arg(value)))
        print(attempt(lambda: extra_arg(s)))
    """).stdout.splitlines()
    assert out == [
        "True True 0",
        "True 0",
        "TypeError: can't build IColorScheme value from 'zelkor.pictura.Color'",
        "TypeError: can't build IColorScheme value from 'str'",
        "TypeError: can't build IColorScheme value from 'zelkor.zeduva.theme.ExtraColorScheme'",
        "TypeError: can't build IExtraColorScheme value from 'zelkor.zeduva.theme.ColorScheme'",
    ]


def test_the_extra_schemes_read_as_a_python_list(build):
    out = build.run(prelude=PRELUDE, code="""
        c = made(2, T.IExtraColorSchemeCollection)
        names = lambda items: [None if x is None else x.name for x in items]
        print(type(c).__name__, len(c), c.length, [type(x).__name__ for x in c])
        print(names(c), c[-1].name, c[-4].name, c[True].name)
        for key in (4, -5, 2 ** 31, 2 ** 40, 2 ** 70, 1.5, "0"):
            print(attempt(lambda: c[key]))
        print(names(c[::2]), names(c[::-1]), c[3:1], c[5:], type(c[1:2][0]).__name__)
        it = iter(c)
        print(type(it).__name__, names(it), attempt(lambda: next(it)))
        first = c[0]
        print(first in c, c.contains(first), c.count(first), first == c[0], first is not c[0],
              attempt(lambda: 1 in c))
        print(names(c.copy()), type(c.copy()).__name__, names(c + [None]), len(c * 2), c * 0)
        # The upcasts come back as the registered class, which lists both interop interfaces.
        print(type(c.as_i_collection).__name__, c.as_i_collection == c, type(c.as_i_enumerable).__name__)
        e = made(3, T.IExtraColorSchemeCollection)
        print(len(e), list(e), e[:], e.copy(), attempt(lambda: e[0]), attempt(lambda: e[-1]))
    """).stdout.splitlines()
    assert out == [
        "ExtraColorSchemeCollection 4 4 ['ExtraColorScheme', 'ExtraColorScheme', 'IExtraColorScheme', 'ExtraColorScheme']",
        "['Harbor', 'Dusk', 'Plain', 'Bare'] Bare Harbor Dusk",
        "IndexError: list index out of range",
        "IndexError: list index out of range",
        "IndexError: list index out of range",
        "IndexError: list index out of range",
        "IndexError: cannot fit 'int' into an index-sized integer",
        "TypeError: list indices must be integers or slices, not float",
        "TypeError: list indices must be integers or slices, not str",
        "['Harbor', 'Plain'] ['Bare', 'Plain', 'Dusk', 'Harbor'] [] [] ExtraColorScheme",
        "_IterWrapper_168ABCE3 ['Harbor', 'Dusk', 'Plain', 'Bare'] StopIteration: ",
        "True True 1 True True False",
        "['Harbor', 'Dusk', 'Plain', 'Bare'] list ['Harbor', 'Dusk', 'Plain', 'Bare', None] 8 []",
        "ExtraColorSchemeCollection True ExtraColorSchemeCollection",
        "0 [] [] [] IndexError: list index out of range IndexError: list index out of range",
    ]


def test_the_extra_schemes_are_read_only(build):
    out = build.run(prelude=PRELUDE, code="""
        c = made(2, T.IExtraColorSchemeCollection)
        i = T.IExtraColorSchemeCollection._cast_to(c).value
        x = c[1]
        def assign(obj):
            obj[0] = x
        def remove(obj):
            del obj[0]
        for obj in (c, i):
            print(type(obj).__name__, len(obj), obj[0].name, [y.name for y in obj[1:3]])
            print(attempt(lambda: assign(obj)).split(":")[0], attempt(lambda: remove(obj)).split(":")[0],
                  attempt(lambda: setattr(obj, "length", 1)).split(":")[0], len(obj))
        print(attempt(lambda: setattr(x, "name", "Other")).split(":")[0], x.name)
    """).stdout.splitlines()
    assert out == [
        "ExtraColorSchemeCollection 4 Harbor ['Dusk', 'Plain']",
        "TypeError TypeError AttributeError 4",
        "IExtraColorSchemeCollection 4 Harbor ['Dusk', 'Plain']",
        "TypeError TypeError AttributeError 4",
        "AttributeError Dusk",
    ]


def test_an_extra_scheme_gives_its_name_and_its_own_colour_scheme(build):
    out = build.run(prelude=PRELUDE, code="""
        harbor, dusk, plain, bare = made(2, T.IExtraColorSchemeCollection)
        for x in (harbor, dusk, plain, bare):
            s = x.color_scheme
            print(type(x).__name__, x.name, type(x.name).__name__, type(s).__name__, s and s.accent1.color)
        # Each holds a scheme of its own: a change to one is not seen by another.
        dusk.color_scheme.accent1.color = P.Color(0xFF000002)
        print(harbor.color_scheme.accent1.color, dusk.color_scheme.accent1.color, plain.color_scheme.accent1.color)
        i = T.IExtraColorScheme._cast_to(harbor).value
        print(type(i).__name__, i.name, i.color_scheme == harbor.color_scheme)
    """).stdout.splitlines()
    assert out == [
        "ExtraColorScheme Harbor str ColorScheme Color(argb=0xFF123456)",
        "ExtraColorScheme Dusk str ColorScheme Color(argb=0xFF2E6FAC)",
        "IExtraColorScheme Plain str ColorScheme Color(argb=0xFF2E6FAC)",
        "ExtraColorScheme Bare str NoneType None",
        "Color(argb=0xFF123456) Color(argb=0xFF000002) Color(argb=0xFF2E6FAC)",
        "IExtraColorScheme Harbor True",
    ]

