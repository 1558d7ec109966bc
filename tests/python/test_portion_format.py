"""The character formatting of text: the portion format base class, its interface and its
effective view as Python sees them, what is set is read back and shows in the effective view
(with defaults where the format says nothing), the refusals before the managed side is called,
and a refused binding of the interface that leaves the class working; then the slide text's
portion format, its interface and effective view: its bookmark, smart-tag flag and hyperlinks kept
and in effect, which type's entry each member calls, its refusals and its host states."""
import pytest

import probe
from interpreter_messages import noargs


PRELUDE = """
import ctypes, math, probe
from probe import attempt, Out, recorded
import zelkor.zeduva as z
def _probe(name, *argtypes):
    return probe.managed(name, ctypes.c_int, *argtypes, ctypes.POINTER(Out), cls="Zelkor.WrpGen.Testing.TextFormatsProbe")
_portion, _effective, _font = _probe("Portion", ctypes.c_int), _probe("PortionEffective"), _probe("Font", ctypes.c_char_p)
colour = probe.managed("Colour", None, ctypes.c_int, cls="Zelkor.WrpGen.Testing.TextFormatsProbe")
def handed(make, declared, *args):
    return probe.handed(make, declared, *args)
def portion(which=0): return handed(_portion, z.IBasePortionFormat, which)
def effective(): return handed(_effective, z.IBasePortionFormatEffectiveData)
def font(name): return handed(_font, z.IFontData, name.encode())
def entries(call):
    return probe.calls(call, form="member")
"""

FORMAT = ["line_format", "fill_format", "effect_format", "highlight_color", "underline_line_format",
          "underline_fill_format", "font_bold", "font_italic", "kumimoji", "normalise_height", "proof_disabled",
          "font_underline", "text_cap_type", "strikethrough_type", "is_hard_underline_line",
          "is_hard_underline_fill", "font_height", "latin_font", "east_asian_font", "complex_script_font",
          "symbol_font", "escapement", "kerning_minimal_size", "language_id", "alternative_language_id", "spacing"]
EFFECTIVE = FORMAT[:14] + ["smart_tag_clean"] + FORMAT[14:]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        probe.print_surfaces(z.BasePortionFormat, z.IBasePortionFormat, z.IBasePortionFormatEffectiveData)
        # A format of a registered class comes back as that class, one of an unregistered class as
        # the interface.
        print(type(portion(0)).__name__, type(portion(1)).__name__, type(effective()).__name__)
        print(attempt(lambda: z.BasePortionFormat._reinterpret_obj(1)))
        print(attempt(lambda: z.IBasePortionFormat._reinterpret_obj(1)))
        print(attempt(lambda: z.IBasePortionFormatEffectiveData._reinterpret_obj(1)))
    """).stdout.splitlines()
    none = "TypeError: type has no available constructor"
    sets = ["IBasePortionFormat", "IPresentationComponent", "ISlideComponent"]
    assert out == [
        f"BasePortionFormat PVIObject {[sets, sets]} {none}", str(["get_type"] + FORMAT + ["slide", "presentation"]),
        f"IBasePortionFormat object [[], []] {none}", str(["get_type"] + FORMAT),
        f"IBasePortionFormatEffectiveData object [[], []] {none}", str(["get_type"] + EFFECTIVE),
        "BasePortionFormat IBasePortionFormat IBasePortionFormatEffectiveData",
        "TypeError: _reinterpret_obj() expects a .Net Object argument, got a int object",
        "TypeError: cannot convert from  'int' to 'zelkor.zeduva.IBasePortionFormat'",
        "TypeError: cannot convert from  'int' to 'zelkor.zeduva.IBasePortionFormatEffectiveData'",
    ]


def test_what_is_set_is_read_back_and_takes_effect(build):
    # Through the class and through the interface alike: a new format says nothing, its effective
    # view gives the defaults; what is set then shows in both.
    out = build.run(prelude=PRELUDE, code="""
        N, U, C, S = z.NullableBool, z.TextUnderlineType, z.TextCapType, z.TextStrikethroughType
        names = ["font_bold", "font_italic", "font_underline", "text_cap_type", "strikethrough_type",
                 "is_hard_underline_fill", "font_height", "escapement", "spacing", "language_id",
                 "alternative_language_id", "latin_font", "symbol_font"]
        def show(x):
            return [str(v) if isinstance(v, (z.IFontData, float)) else repr(v) for v in (getattr(x, n) for n in names)]
        for which in (0, 1):
            p = portion(which)
            print(show(p))
            print(show(effective()), effective().smart_tag_clean, effective().highlight_color)
            p.font_bold, p.font_italic, p.font_underline = N.TRUE, N.FALSE, U.HEAVY_WAVY
            p.text_cap_type, p.strikethrough_type, p.is_hard_underline_fill = C.SMALL, S.DOUBLE, N.TRUE
            p.font_height, p.escapement, p.spacing = 24, -30.5, 1.25
            p.language_id, p.alternative_language_id, p.latin_font, p.symbol_font = "de-DE", "ja-JP", font("Serif"), None
            print(show(p))
            print(show(effective()))
            print(type(p.highlight_color).__name__, type(p.line_format).__name__, type(p.fill_format).__name__, type(p.effect_format).__name__)
            colour(0x7F102030)
            print(effective().highlight_color)
    """).stdout.splitlines()
    unset = ("['<NullableBool.NOT_DEFINED: -1>', '<NullableBool.NOT_DEFINED: -1>', '<TextUnderlineType.NOT_DEFINED: -1>', "
             "'<TextCapType.NOT_DEFINED: -1>', '<TextStrikethroughType.NOT_DEFINED: -1>', "
             "'<NullableBool.NOT_DEFINED: -1>', 'nan', 'nan', 'nan', 'None', 'None', 'None', 'None']")
    defaults = ("['False', 'False', '<TextUnderlineType.NONE: 0>', '<TextCapType.NONE: 0>', "
                "'<TextStrikethroughType.NONE: 0>', 'False', '18.0', '0.0', '0.0', \"'en-US'\", \"''\", '+mn-lt', 'None'] "
                "True Color(argb=0x00000000)")
    set_ = ("['<NullableBool.TRUE: 1>', '<NullableBool.FALSE: 0>', '<TextUnderlineType.HEAVY_WAVY: 16>', "
            "'<TextCapType.SMALL: 1>', '<TextStrikethroughType.DOUBLE: 2>', '<NullableBool.TRUE: 1>', "
            "'24.0', '-30.5', '1.25', \"'de-DE'\", \"'ja-JP'\", 'Serif', 'None']")
    in_effect = ("['True', 'False', '<TextUnderlineType.HEAVY_WAVY: 16>', '<TextCapType.SMALL: 1>', "
                 "'<TextStrikethroughType.DOUBLE: 2>', 'True', '24.0', '-30.5', '1.25', \"'de-DE'\", \"'ja-JP'\", "
                 "'Serif', 'None']")
    assert out == [unset, defaults, set_, in_effect, "ColorFormat LineFormat FillFormat EffectFormat", "Color(argb=0x7F102030)"] * 2


def test_setters_pass_converted_values_and_refuse_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE, code="""
        p = portion()
        for name, value in [("font_bold", z.NullableBool.TRUE), ("font_bold", z.NullableBool.NOT_DEFINED),
                            ("font_bold", 1), ("font_bold", True), ("text_cap_type", z.TextStrikethroughType.SINGLE),
                            ("font_height", 18), ("font_height", True), ("font_height", "18"),
                            ("language_id", None), ("language_id", 7), ("latin_font", None), ("latin_font", "Arial"),
                            ("latin_font", p)]:
            result, names = entries(lambda: setattr(p, name, value))
            print(name, result, names)
        print(p.font_height, repr(p.font_bold), p.language_id, p.latin_font)
        def delete(): del p.spacing
        e = effective()
        print(attempt(delete), "|", attempt(lambda: setattr(p, "line_format", None)), "|",
              attempt(lambda: setattr(e, "font_bold", True)))
    """).stdout.splitlines()
    assert out == [
        "font_bold None ['set_FontBold(NullableBool.TRUE)']",
        "font_bold None ['set_FontBold(NullableBool.NOT_DEFINED)']",
        "font_bold TypeError: can't build NullableBool value from 'int' []",
        "font_bold TypeError: can't build NullableBool value from 'bool' []",
        "text_cap_type TypeError: can't build TextCapType value from 'TextStrikethroughType' []",
        "font_height None ['set_FontHeight(Single)']",
        "font_height TypeError: can't build 'Single' from 'bool' []",
        "font_height TypeError: can't build 'Single' from 'str' []",
        "language_id None ['set_LanguageId(null)']",
        "language_id TypeError: can't build String from 'int' []",
        "latin_font None ['set_LatinFont(null)']",
        "latin_font TypeError: can't build IFontData value from 'str' []",
        "latin_font TypeError: can't build IFontData value from 'zelkor.zeduva.BasePortionFormat' []",
        "18.0 <NullableBool.NOT_DEFINED: -1> None None",
        "TypeError: can't delete the 'spacing' attribute of 'zelkor.zeduva.BasePortionFormat' objects | "
        "AttributeError: attribute 'line_format' of 'zelkor.zeduva.BasePortionFormat' objects is not writable | "
        "AttributeError: attribute 'font_bold' of 'zelkor.zeduva.IBasePortionFormatEffectiveData' objects is not writable",
    ]


def test_the_effective_highlight_record_arrives_cleared(build):
    # The colour record lies on the getter's stack: were it not cleared before the managed getter
    # fills it, a read after one of a set colour would find that colour's bytes in it.
    out = build.run(prelude=PRELUDE, code="""
        portion()
        e = effective()
        colour(-1)
        print(recorded(lambda: [effective().highlight_color, e.highlight_color, e.highlight_color], prefix="out "))
    """).stdout.splitlines()
    assert out == ["([Color(argb=0xFFFFFFFF), Color(argb=0x00000000), Color(argb=0x00000000)], "
                   + str(["out " + "00" * 8] * 3) + ")"]


def test_a_refused_interface_binding_leaves_the_class_working(build):
    out = build.run(prelude=PRELUDE, code="""
        p = portion(0)
        p.spacing = 2
        print(p.spacing)
        try:
            portion(1)
        except TypeError as e:
            print(probe.chain(e))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE="WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_IBasePor_C455B6D0.get_Spacing")
    ).stdout.splitlines()
    assert out == ["2.0"] + probe.binding_outcomes([("WrpCs_IBasePor_C455B6D0", "get_Spacing", False)])


def test_a_refused_base_binding_refuses_the_class_as_a_referenced_type(build):
    out = build.run(prelude=PRELUDE, code="""
        try:
            portion(0)
        except TypeError as e:
            print(probe.chain(e))
        print(type(portion(1)).__name__)
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE="WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_PVIObjec_40CEE1FE.btp_TypeOf")
    ).stdout.splitlines()
    assert out == probe.binding_outcomes([("WrpCs_PVIObjec_40CEE1FE", "btp_TypeOf", True)]) + ["IBasePortionFormat"]


SLIDE_TEXT = {
    # type: (Python base, both interface sets, the names of its tables in order)
    "PortionFormat": ("BasePortionFormat", ["IBasePortionFormat", "IHyperlinkContainer", "IPortionFormat",
                                            "IPresentationComponent", "ISlideComponent"],
                      ["get_effective", "get_type", "bookmark_id", "smart_tag_clean", "hyperlink_click",
                       "hyperlink_mouse_over", "hyperlink_manager", "slide", "presentation", "as_i_base_portion_format",
                       "as_i_hyperlink_container"]),
    "IPortionFormat": ("object", ["IBasePortionFormat", "IHyperlinkContainer"],
                       ["get_effective", "get_type", "bookmark_id", "smart_tag_clean", "as_i_base_portion_format",
                        "as_i_hyperlink_container"] + FORMAT
                       + ["hyperlink_click", "hyperlink_mouse_over", "hyperlink_manager"]),
    "IPortionFormatEffectiveData": ("object", ["IBasePortionFormatEffectiveData"],
                                    ["get_type", "bookmark_id", "hyperlink_click", "hyperlink_mouse_over",
                                     "as_i_base_portion_format_effective_data"] + EFFECTIVE),
}


def test_the_slide_texts_portion_format_as_python_sees_it(build):
    out = build.run(prelude=PRELUDE, code="""
        for n in NAMES:
            T = getattr(z, n)
            sets = probe.interface_sets(T)
            print(T.__base__.__name__, sets[0], sets[0] == sets[1], [m for m in vars(T) if not m.startswith("_")])
        p = z.PortionFormat()
        i = z.IPortionFormat._cast_to(p).value
        print(type(p).__name__, isinstance(p, z.BasePortionFormat), type(i).__name__, isinstance(i, z.BasePortionFormat))
        print(attempt(lambda: z.PortionFormat(1)), "|", attempt(z.IPortionFormat), "|",
              attempt(z.IPortionFormatEffectiveData))
        print(type(p.as_i_base_portion_format).__name__, type(i.as_i_hyperlink_container).__name__,
              type(p.get_effective().as_i_base_portion_format_effective_data).__name__)
    """.replace("NAMES", repr(list(SLIDE_TEXT)))).stdout.splitlines()
    none = "TypeError: type has no available constructor"
    assert out == [f"{base} {sets} True {members}" for base, sets, members in SLIDE_TEXT.values()] + [
        "PortionFormat True IPortionFormat False",
        f"TypeError: PortionFormat() takes at most 0 arguments (1 given) | {none} | {none}",
        # The format is a registered class that lists both interfaces; its effective view is not.
        "PortionFormat PortionFormat IBasePortionFormatEffectiveData",
    ]


def test_a_portion_format_keeps_its_bookmark_flag_and_hyperlinks_and_shows_them_in_effect(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.PortionFormat()
        def effect(e):
            return [e.bookmark_id, e.smart_tag_clean, str(e.hyperlink_click), str(e.hyperlink_mouse_over),
                    str(e.latin_font), str(e.east_asian_font), str(e.complex_script_font), e.symbol_font, e.font_bold]
        print(p.bookmark_id, p.smart_tag_clean, p.hyperlink_click, p.hyperlink_mouse_over, type(p.hyperlink_manager).__name__)
        print(effect(p.get_effective()))
        p.bookmark_id, p.smart_tag_clean, p.font_bold = "intro", False, z.NullableBool.TRUE
        p.hyperlink_click = z.Hyperlink("https://example.org")
        over = p.hyperlink_manager.set_external_hyperlink_mouse_over("https://example.org/more")
        p.latin_font = font("Serif")
        print(p.bookmark_id, p.smart_tag_clean, p.hyperlink_click.external_url, p.hyperlink_mouse_over.equals(over))
        e = p.get_effective()
        print(e.bookmark_id, e.smart_tag_clean, e.hyperlink_click.external_url, e.hyperlink_mouse_over.external_url,
              str(e.latin_font), str(e.east_asian_font), e.font_bold)
        p.hyperlink_manager.remove_hyperlink_click()
        p.hyperlink_mouse_over, p.bookmark_id = None, None
        print(p.hyperlink_click, p.hyperlink_mouse_over, p.bookmark_id, effect(p.get_effective())[:4])
    """).stdout.splitlines()
    assert out == [
        "None True None None HyperlinkManager",
        "['', True, 'None', 'None', '+mn-lt', '+mn-ea', '+mn-cs', None, False]",
        "intro False https://example.org True",
        "intro False https://example.org https://example.org/more Serif +mn-ea True",
        "None None None ['', False, 'None', 'None']",
    ]


def test_each_member_calls_the_entry_of_the_type_that_declares_it(build):
    # On the class: its own members, the base's character properties, the slide component's slide
    # and the interface's upcasts; on the interface: its own entries, the base interface's and the
    # hyperlink container's.
    out = build.run(prelude=PRELUDE, code="""
        p = z.PortionFormat()
        i = z.IPortionFormat._cast_to(p).value
        def entries(call):
            return probe.calls(call)
        for call in (lambda: (p.bookmark_id, p.hyperlink_click, p.font_bold, p.slide, type(p.as_i_hyperlink_container).__name__),
                     lambda: setattr(p, "spacing", 1.5), lambda: (i.bookmark_id, i.hyperlink_click, i.spacing),
                     lambda: setattr(i, "smart_tag_clean", False), lambda: type(i.get_effective()).__name__):
            print(*entries(call))
    """).stdout.splitlines()
    own, ifc = "PortionF_100C6842", "IPortion_F9006F6C"
    assert out == [
        f"(None, None, <NullableBool.NOT_DEFINED: -1>, None, 'PortionFormat') ['{own}.get_BookmarkId()', "
        f"'{own}.get_HyperlinkClick()', 'BasePort_2DC1E9C9.get_FontBold()', 'ISlideCo_432D516C.get_Slide()', "
        f"'{ifc}.get_AsIHyperlinkContainer()']",
        "None ['BasePort_2DC1E9C9.set_Spacing(Single)']",
        f"(None, None, 1.5) ['{ifc}.get_BookmarkId()', 'IHyperli_0A61B97E.get_HyperlinkClick()', 'IBasePor_C455B6D0.get_Spacing()']",
        f"None ['{ifc}.set_SmartTagClean(False)']",
        f"IPortionFormatEffectiveData ['{ifc}.call_000_GetEffective()']",
    ]


# what is done -> what comes back; none of these reaches the managed side
REFUSALS = [
    ("setattr(p, 'smart_tag_clean', 1)", "TypeError: can't build bool from 'int'"),
    ("setattr(p, 'bookmark_id', 1)", "TypeError: can't build String from 'int'"),
    ("setattr(p, 'hyperlink_click', 1)", "TypeError: can't build IHyperlink value from 'int'"),
    ("setattr(p, 'hyperlink_mouse_over', p)", "TypeError: can't build IHyperlink value from 'zelkor.zeduva.PortionFormat'"),
    ("setattr(p, 'font_bold', 1)", "TypeError: can't build NullableBool value from 'int'"),
    ("setattr(p, 'hyperlink_manager', None)",
     "AttributeError: attribute 'hyperlink_manager' of 'zelkor.zeduva.PortionFormat' objects is not writable"),
    ("delattr(p, 'bookmark_id')", "TypeError: can't delete the 'bookmark_id' attribute of 'zelkor.zeduva.PortionFormat' objects"),
    ("setattr(e, 'bookmark_id', '')",
     "AttributeError: attribute 'bookmark_id' of 'zelkor.zeduva.IPortionFormatEffectiveData' objects is not writable"),
    ("p.get_effective(None)", f"TypeError: {noargs('PortionFormat.get_effective')} (1 given)"),
]


def test_values_are_refused_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.PortionFormat()
        e = p.get_effective()
        for call in CALLS:
            print(*entries(lambda: eval(call)))
    """.replace("CALLS", repr([call for call, _ in REFUSALS]))).stdout.splitlines()
    assert out == [f"{result} []" for _, result in REFUSALS]


PORTION, INTERFACE = "WrpCs_PortionF_100C6842", "WrpCs_IPortion_F9006F6C"
# refused entry: per type of SLIDE_TEXT, None when it can be made, else (wrapper, entry, referenced)
BINDING_CASES = [
    # Neither the base interface nor the hyperlink container is asked by the class.
    (("WrpCs_IBasePor_C455B6D0", "set_FontBold"), [None, ("WrpCs_IBasePor_C455B6D0", "set_FontBold", True), None]),
    (("WrpCs_IHyperli_0A61B97E", "get_HyperlinkManager"),
     [None, ("WrpCs_IHyperli_0A61B97E", "get_HyperlinkManager", True), None]),
    ((INTERFACE, "get_AsIHyperlinkContainer"),
     [(INTERFACE, "get_AsIHyperlinkContainer", True), (INTERFACE, "get_AsIHyperlinkContainer", False), None]),
    (("WrpCs_BasePort_2DC1E9C9", "set_Spacing"), [("WrpCs_BasePort_2DC1E9C9", "set_Spacing", True), None, None]),
    ((PORTION, "get_HyperlinkManager"), [(PORTION, "get_HyperlinkManager", False), None, None]),
    (("WrpCs_IBasePor_49EC0E85", "get_SmartTagClean"), [None, None, ("WrpCs_IBasePor_49EC0E85", "get_SmartTagClean", True)]),
    (("WrpCs_IPortion_FCCE7E5E", "get_BookmarkId"), [None, None, ("WrpCs_IPortion_FCCE7E5E", "get_BookmarkId", False)]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    assert probe.host_states(build, list(SLIDE_TEXT), [refused]) == probe.binding_outcomes(outcomes)


def test_a_portion_format_works_without_the_hyperlink_container_interface(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.PortionFormat()
        p.hyperlink_click = z.Hyperlink("https://example.org")
        print(p.hyperlink_click.external_url, p.get_effective().hyperlink_click.external_url)
        try:
            z.IPortionFormat._cast_to(p)
        except TypeError as e:
            print(probe.chain(e))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE="WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_IHyperli_0A61B97E.btp_CastTo")
    ).stdout.splitlines()
    assert out == ["https://example.org https://example.org"] + probe.binding_outcomes(
        [("WrpCs_IHyperli_0A61B97E", "btp_CastTo", True)])


def test_a_portion_that_says_nothing_shows_what_its_text_inherits(build):
    # Nearest first: the paragraph's default character format, the frame's text style, the
    # master's style for the shape (its other style; a title placeholder takes the title style),
    # the presentation's default style, each at the paragraph's level before its default; then
    # the theme's first dark colour as the text's fill. A format of no portion inherits nothing.
    out = build.run(prelude=PRELUDE + "from zelkor.pictura import Color\n", code="""
        p = z.Presentation()
        s = p.zeduva[0]
        a = s.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 200, 100)
        a.add_text_frame("x")
        frame = a.text_frame
        frame.text = "first\\nsecond"
        second = frame.paragraphs[1]
        second.paragraph_format.depth = 1
        runs = [frame.paragraphs[0].portions[0], second.portions[0]]
        def shown():
            out = []
            for run in runs:
                f = run.portion_format.get_effective().fill_format
                out.append(f"{f.fill_type.name} {f.solid_fill_color.argb:08X}" if f.fill_type.name == "SOLID" else f.fill_type.name)
            return out
        def paint(portion_format, argb):
            portion_format.fill_format.fill_type = z.FillType.SOLID
            portion_format.fill_format.solid_fill_color.color = Color(argb)
        print(shown())
        p.master_theme.color_scheme.dark1.color = Color(0xFF101010)
        print(shown())
        master = s.layout_slide.master_slide
        for style, argb in ((p.default_text_style, 0xFF000001), (master.other_style, 0xFF000002),
                            (frame.text_frame_format.text_style, 0xFF000003)):
            paint(style.default_paragraph_format.default_portion_format, argb)
            paint(style.get_level(1).default_portion_format, argb + 0x100)
            print(shown())
        paint(second.paragraph_format.default_portion_format, 0xFF000004)
        paint(runs[0].portion_format, 0xFF000005)
        print(shown())
        # The other character settings come the same way; a title placeholder takes the title style.
        p.default_text_style.default_paragraph_format.default_portion_format.font_bold = z.NullableBool.TRUE
        master.other_style.get_level(1).default_portion_format.font_height = 30
        e = runs[1].portion_format.get_effective()
        print(e.font_bold, e.font_height, runs[0].portion_format.get_effective().font_height,
              e.underline_fill_format.fill_type.name)
        title = s.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10)
        title.add_placeholder(None)
        title.add_text_frame("t")
        master.title_style.default_paragraph_format.default_portion_format.font_height = 44
        cell = s.shapes.add_table(0, 0, [10], [10]).rows[0][0]
        cell.text_frame.text = "c"
        print(title.placeholder.type.name, title.text_frame.paragraphs[0].portions[0].portion_format.get_effective().font_height,
              cell.text_frame.paragraphs[0].portions[0].portion_format.get_effective().fill_format.fill_type.name)
        for free in (z.PortionFormat(), z.Portion("x").portion_format):
            print(free.get_effective().fill_format.fill_type.name, free.get_effective().font_bold)
    """).stdout.splitlines()
    assert out == [
        "['SOLID FF000000', 'SOLID FF000000']",
        "['SOLID FF101010', 'SOLID FF101010']",
        "['SOLID FF000001', 'SOLID FF000101']",
        "['SOLID FF000002', 'SOLID FF000102']",
        "['SOLID FF000003', 'SOLID FF000103']",
        "['SOLID FF000005', 'SOLID FF000004']",
        # The underline's fill takes no text colour.
        "True 30.0 18.0 NO_FILL",
        "TITLE 44.0 SOLID",
        "NO_FILL False",
        "NO_FILL False",
    ]


def test_theme_fonts_and_the_text_colour_are_those_of_the_theme_in_effect_on_the_slide(build):
    # "+mn-" names the minor face and "+mj-" the major one of the theme's font scheme where it gives
    # one; a slide that overrides only its colours keeps the master theme's fonts, and its text
    # takes the first dark colour of its own scheme. The same after save and load.
    out = build.run(prelude=PRELUDE + "import io\nfrom zelkor.pictura import Color\n", code="""
        p = z.Presentation()
        s = p.zeduva[0]
        shape = s.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 200, 100)
        shape.text_frame.text = "body\\nhead"
        head = shape.text_frame.paragraphs[1].portions[0].portion_format
        head.latin_font, head.east_asian_font = z.FontData("+mj-lt"), z.FontData("+mj-ea")
        def shown(deck):
            runs = deck.zeduva[0].shapes[-1].text_frame.paragraphs
            views = [paragraph.portions[0].portion_format.get_effective() for paragraph in runs]
            return [f"{v.latin_font} {v.east_asian_font} {v.complex_script_font} {v.fill_format.solid_fill_color.argb:08X}"
                    for v in views]
        print(shown(p))
        fonts = p.master_theme.font_scheme
        fonts.minor.latin_font, fonts.minor.complex_script_font = z.FontData("Body Sans"), z.FontData("Body Script")
        fonts.major.latin_font = z.FontData("Head Serif")
        print(shown(p))
        own = s.theme_manager.override_theme
        own.init_color_scheme()
        own.color_scheme.dark1.color = Color(0xFF203040)
        print(shown(p))
        theme = s.create_theme_effective()
        print([f.get_font_name(theme) for f in (z.FontData("+mj-lt"), z.FontData("+mj-ea"), z.FontData("Plain"))],
              z.FontData("+mn-lt").get_font_name(None))
        saved = io.BytesIO()
        p.save(saved, z.export.SaveFormat.PPTX)
        print(shown(z.Presentation(io.BytesIO(saved.getvalue()))))
    """).stdout.splitlines()
    themed = ["Body Sans +mn-ea Body Script FF203040", "Head Serif +mj-ea Body Script FF203040"]
    assert out == [
        str(["+mn-lt +mn-ea +mn-cs FF000000", "+mj-lt +mj-ea +mn-cs FF000000"]),
        str(["Body Sans +mn-ea Body Script FF000000", "Head Serif +mj-ea Body Script FF000000"]),
        str(themed),
        "['Head Serif', '+mj-ea', 'Plain'] +mn-lt",
        str(themed),
    ]


def test_a_chart_s_text_takes_faces_and_colour_from_the_chart_s_theme(build):
    # A chart title's text follows its slide's theme until the chart overrides it: then the
    # chart's own colours and fonts, both, where it sets them. The same after save and load.
    out = build.run(prelude=PRELUDE + "import io\nfrom zelkor.pictura import Color\n", code="""
        p = z.Presentation()
        s = p.zeduva[0]
        chart = s.shapes.add_chart(z.charts.ChartType.CLUSTERED_COLUMN, 10, 10, 400, 300)
        chart.has_title = True
        chart.chart_title.add_text_frame_for_overriding("Sales")
        def shown(chart):
            run = chart.chart_title.text_frame_for_overriding.paragraphs[0].portions[0]
            v = run.portion_format.get_effective()
            return f"{v.latin_font} {v.fill_format.fill_type.name} {v.fill_format.solid_fill_color.argb & 0xFFFFFFFF:08X}"
        print(shown(chart))
        slide_own = s.theme_manager.override_theme
        slide_own.init_color_scheme()
        slide_own.color_scheme.dark1.color = Color(0xFF112233)
        print(shown(chart))
        own = chart.theme_manager.override_theme
        own.init_color_scheme()
        own.color_scheme.dark1.color = Color(0xFF445566)
        print(shown(chart))
        own.init_font_scheme()
        own.font_scheme.minor.latin_font = z.FontData("Chart Sans")
        print(shown(chart))
        saved = io.BytesIO()
        p.save(saved, z.export.SaveFormat.PPTX)
        print(shown(z.Presentation(io.BytesIO(saved.getvalue())).zeduva[0].shapes[-1]))
    """).stdout.splitlines()
    assert out == ["+mn-lt SOLID FF000000", "+mn-lt SOLID FF112233", "+mn-lt SOLID FF445566",
                   "Chart Sans SOLID FF445566", "Chart Sans SOLID FF445566"]


def test_notes_text_inherits_the_notes_master_s_notes_style(build):
    # Notes text takes the notes style of the deck's notes master, level by level, after its own
    # formats and its frame's text style and before the deck's default style; without a notes
    # master it goes on from its own formats to the deck's default. The same after save and load.
    out = build.run(prelude=PRELUDE + "import io\n", code="""
        def saved(deck):
            buffer = io.BytesIO()
            deck.save(buffer, z.export.SaveFormat.PPTX)
            return buffer.getvalue()
        def shown(deck):
            frame = deck.zeduva[0].notes_slide_manager.notes_slide.notes_text_frame
            views = [paragraph.portions[0].portion_format.get_effective() for paragraph in frame.paragraphs]
            return [f"{v.font_height:g} {v.font_bold} {v.font_italic} {v.latin_font}" for v in views]
        p = z.Presentation()
        frame = p.zeduva[0].notes_slide_manager.add_notes_slide().notes_text_frame
        frame.text = "top\\ndeep\\nown\\nframed"
        for paragraph, depth in zip(frame.paragraphs, (0, 2, 0, 3)):
            paragraph.paragraph_format.depth = depth
        frame.paragraphs[2].portions[0].portion_format.font_height = 20
        frame.paragraphs[2].portions[0].portion_format.font_bold = z.NullableBool.FALSE
        frame.text_frame_format.text_style.get_level(3).default_portion_format.font_height = 14
        deck = p.default_text_style
        deck.get_level(0).default_portion_format.font_height = 30
        deck.get_level(2).default_portion_format.font_height = 28
        deck.default_paragraph_format.default_portion_format.font_italic = z.NullableBool.TRUE
        print(shown(p))
        # Reading the notes text through a notes master whose style was never made changes no byte.
        master = p.master_notes_slide_manager.set_default_master_notes_slide()
        before = saved(p)
        print(shown(p))
        print(saved(p) == before)
        style = master.notes_style
        style.get_level(0).default_portion_format.font_height = 11
        style.get_level(0).default_portion_format.font_bold = z.NullableBool.TRUE
        style.get_level(2).default_portion_format.font_height = 9
        style.get_level(2).default_portion_format.latin_font = z.FontData("Notes Face")
        style.get_level(3).default_portion_format.font_height = 8
        style.default_paragraph_format.default_portion_format.latin_font = z.FontData("Notes Sans")
        print(shown(p))
        print(shown(z.Presentation(io.BytesIO(saved(p)))))
        p.master_notes_slide_manager.remove_master_notes_slide()
        print(shown(p))
    """).stdout.splitlines()
    plain = ["30 False True +mn-lt", "28 False True +mn-lt", "20 False True +mn-lt", "14 False True +mn-lt"]
    styled = ["11 True True Notes Sans", "9 False True Notes Face", "20 False True Notes Sans", "14 False True Notes Sans"]
    assert out == [str(plain), str(plain), "True", str(styled), str(styled), str(plain)]
