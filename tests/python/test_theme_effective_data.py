"""A theme's effective data: its surface and binding, its format scheme in effect, the colour
scheme asked for a style colour, and the refusals of its argument and of its converter."""
import binding_checks
import probe
from interpreter_messages import missing_argument

PRELUDE = """
import ctypes
import zelkor.zeduva as z
import probe
from probe import attempt, Out
from zelkor.pictura import Color
t = z.theme
def handed(which, declared):
    return probe.made("ThemeProbe", which, declared)
"""

ENTRIES = ["call_000_GetColorScheme", "get_FontScheme", "get_FormatScheme",
           "btp_TypeOf", "btp_CastTo", "btp_CastAs", "btp_IsAssignable"]


def test_the_effective_data_shows_its_members_in_table_order_and_cannot_be_made(build):
    assert probe.type_surfaces(build, ["IThemeEffectiveData"], "zelkor.zeduva.theme") == [
        "object [] True TypeError: type has no available constructor "
        "['get_color_scheme', 'get_type', 'font_scheme', 'format_scheme']"]


test_the_binding_stops_at_its_first_missing_entry_in_binding_order = binding_checks.stop_test(
    "zelkor.zeduva.theme", "WrpNs_Theme",
    [("IThemeEffectiveData", "WrpCs_IThemeEf_203E2972", ENTRIES)])


def test_the_effective_data_gives_its_schemes_and_refuses_other_arguments(build):
    out = build.run(prelude=PRELUDE, code="""
        d = handed(1, t.IThemeEffectiveData)
        red = Color(0xFFC80A14)
        print(type(d).__name__, type(d.format_scheme).__name__, d.font_scheme, d.get_color_scheme(red),
              d.get_color_scheme(style_color=red))
        print(d.format_scheme.get_fill_styles(red)[0].solid_fill_color == red)
        print(attempt(lambda: d.get_color_scheme()))
        print(attempt(lambda: d.get_color_scheme(red, red)).split(" ")[0])
        print(attempt(lambda: d.get_color_scheme(color=red)).split(" ")[0])
        print(attempt(lambda: d.get_color_scheme(5)).split(":")[0])
        print(attempt(lambda: setattr(d, "format_scheme", None)).split(":")[0])
        # The font data's font name takes an effective theme: None, or one of these.
        font = z.FontData("Arial")
        print(font.get_font_name(None), font.get_font_name(d), attempt(lambda: font.get_font_name(object())))
    """).stdout.splitlines()
    assert out == [
        "IThemeEffectiveData IFormatSchemeEffectiveData None None None",
        "True",
        "TypeError: " + missing_argument("get_color_scheme", "style_color", 1),
        "TypeError:", "TypeError:", "TypeError", "AttributeError",
        "Arial Arial TypeError: can't build IThemeEffectiveData value from 'object'",
    ]
