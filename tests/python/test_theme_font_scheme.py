"""A theme's font scheme: the three types against their tables and bindings; the name read and
set, refused before the managed side for a value that is not a str; the major and minor font sets
as font sets of the scheme; the resolved view of a scheme with the faces it had when it was made;
and the argument converter of a scheme."""
import binding_checks
import probe

PRELUDE = """
import ctypes
import zelkor.zeduva as z
import probe
from probe import attempt
T = z.theme
scheme_arg = probe.converter(z, "_Z41wrpPy_conv_py_to_clr_12EE45A4_IFontSchemeP7_objectP10VariantArg")
def scheme():
    # A new font scheme, as a theme hands its own out.
    return probe.made("SchemesProbe", 1, T.IFontScheme)
def effective(s):
    # The resolved view of the scheme as it is now.
    view = probe.managed("Effective", ctypes.c_int, ctypes.c_void_p, ctypes.POINTER(probe.Out),
                         cls="Zelkor.WrpGen.Testing.SchemesProbe")
    return probe.handed(view, T.IFontSchemeEffectiveData, scheme_arg(s).value)
def faces(fonts):
    return [f and f.font_name for f in (fonts.latin_font, fonts.east_asian_font, fonts.complex_script_font)]
"""

NO_CTOR = "TypeError: type has no available constructor"
MEMBERS = ["get_type", "minor", "major", "name"]
SCHEME = ["get_Minor", "get_Major", "get_Name", "set_Name"]
# (type, own name of its binding class, the line type_surfaces prints, entries in binding order)
SURFACES = [
    ("FontScheme", "WrpCs_FontSche_9BDE0FB4", f"object ['IFontScheme'] True {NO_CTOR} {MEMBERS}",
     SCHEME + ["btp_TypeOf", "btp_CastTo", "btp_ReInterpretObj", "btp_CastAs", "btp_IsAssignable"]),
    ("IFontScheme", "WrpCs_IFontSch_32395DDE", f"object [] True {NO_CTOR} {MEMBERS}",
     SCHEME + ["btp_TypeOf", "btp_CastTo", "btp_CastAs", "btp_IsAssignable"]),
    ("IFontSchemeEffectiveData", "WrpCs_IFontSch_6FD7CF66", f"object [] True {NO_CTOR} {MEMBERS}",
     ["get_Minor", "get_Major", "get_Name", "btp_TypeOf", "btp_CastTo", "btp_CastAs", "btp_IsAssignable"]),
]


def test_each_type_has_its_base_interfaces_and_members_in_table_order(build):
    assert probe.type_surfaces(build, [s[0] for s in SURFACES], "zelkor.zeduva.theme") == [s[2] for s in SURFACES]


test_each_binding_stops_at_its_first_missing_entry = binding_checks.stop_test(
    "zelkor.zeduva.theme", "WrpNs_Theme",
    [(name, wrapper, entries) for name, wrapper, _, entries in SURFACES])


def test_the_class_asks_its_own_binding_alone(build):
    refused = ["WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Theme.WrpCs_IFontSch_32395DDE.btp_IsAssignable"]
    assert probe.host_states(build, ["FontScheme"], refused, "zelkor.zeduva.theme") == ["None"]


def test_the_name_is_kept_and_a_value_that_is_no_str_is_refused_before_the_call(build):
    out = build.run(prelude=PRELUDE, code="""
        s = scheme()
        print(type(s).__name__, s.name)
        s.name = "Harbor"
        print(s.name, type(s.name).__name__)
        for value in (5, b"x", 1.5):
            print(attempt(lambda: setattr(s, "name", value)), s.name)
        print(attempt(lambda: delattr(s, "name")).split(":")[0], s.name)
        s.name = ""
        print(repr(s.name))
        i = T.IFontScheme._cast_to(s).value
        i.name = "Dusk \\u00e9\\U0001F600"
        print(type(i).__name__, s.name == "Dusk \\u00e9\\U0001F600")
        s.name = None
        print(s.name, [e.split(".", 1)[1] for e in probe.recorded(lambda: setattr(s, "name", None), prefix="WrpCs_")[1]])
    """).stdout.splitlines()
    assert out == [
        "FontScheme None",
        "Harbor str",
        "TypeError: can't build String from 'int' Harbor",
        "TypeError: can't build String from 'bytes' Harbor",
        "TypeError: can't build String from 'float' Harbor",
        "TypeError Harbor",
        "''",
        "IFontScheme True",
        "None ['set_Name(null)']",
    ]


def test_the_font_sets_are_the_schemes_own_and_keep_their_faces(build):
    out = build.run(prelude=PRELUDE, code="""
        s = scheme()
        major, minor = s.major, s.minor
        print(type(major).__name__, type(minor).__name__, major == s.major, major is not s.major, major == minor)
        print(faces(major), faces(minor))
        major.latin_font = z.FontData("Serif One")
        minor.east_asian_font = z.FontData("Sans Two")
        print(faces(s.major), faces(s.minor))
        i = T.IFontScheme._cast_to(s).value
        print(faces(i.major), i.minor == minor)
    """).stdout.splitlines()
    assert out == [
        "Fonts Fonts True True False",
        "[None, None, None] [None, None, None]",
        "['Serif One', None, None] [None, 'Sans Two', None]",
        "['Serif One', None, None] True",
    ]


def test_the_resolved_view_keeps_the_name_and_faces_it_was_made_with(build):
    out = build.run(prelude=PRELUDE, code="""
        s = scheme()
        s.name = "Harbor"
        s.major.latin_font = z.FontData("Serif One")
        s.minor.complex_script_font = z.FontData("Script Three")
        e = effective(s)
        print(type(e).__name__, e.name, type(e.major).__name__, faces(e.major), faces(e.minor))
        s.name = "Dusk"
        s.major.latin_font = z.FontData("Serif Four")
        print(e.name, faces(e.major), effective(s).name, faces(effective(s).major))
        print(attempt(lambda: setattr(e, "name", "x")).split(":")[0], e.name)
    """).stdout.splitlines()
    assert out == [
        "IFontSchemeEffectiveData Harbor IFontsEffectiveData ['Serif One', None, None] [None, None, 'Script Three']",
        "Harbor ['Serif One', None, None] Dusk ['Serif Four', None, None]",
        "AttributeError Harbor",
    ]


def test_a_scheme_argument_takes_the_scheme_and_its_class_and_refuses_other_values(build):
    out = build.run(prelude=PRELUDE, code="""
        s = scheme()
        i = T.IFontScheme._cast_to(s).value
        print(scheme_arg(s).value != 0, scheme_arg(i).value != 0, scheme_arg(None).value)
        for value in ("Harbor", s.major, effective(s)):
            print(attempt(lambda: scheme_arg(value)))
        for Type in (T.FontScheme, T.IFontScheme, T.IFontSchemeEffectiveData):
            print(attempt(lambda: Type()), attempt(lambda: Type(s)))
    """).stdout.splitlines()
    assert out == [
        "True True 0",
        "TypeError: can't build IFontScheme value from 'str'",
        "TypeError: can't build IFontScheme value from 'zelkor.zeduva.Fonts'",
        "TypeError: can't build IFontScheme value from 'zelkor.zeduva.theme.IFontSchemeEffectiveData'",
    ] + [f"{NO_CTOR} {NO_CTOR}"] * 3
