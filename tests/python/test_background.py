"""The background of a slide, layout or master: the background class, its interface and its
effective view as Python sees them, a background read and set through its type, fill, style
colour and index, what is in effect where a background follows its layout and master, the
refusals before the managed side is called, and the host states."""
import pytest

import probe
from interpreter_messages import noargs


PRELUDE = """
import probe
from probe import attempt
import zelkor.zeduva as z
from zelkor.pictura import Color
presentation = z.Presentation()
slide = presentation.zeduva[0]
layout, master = slide.layout_slide, presentation.masters[0]
from probe import calls
"""


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        probe.print_surfaces(z.Background, z.IBackground, z.IBackgroundEffectiveData)
        b = slide.background
        i = z.IBackground._cast_to(b).value
        print(type(b).__name__, type(layout.background).__name__, type(master.background).__name__,
              b == slide.background, b == layout.background, type(b.get_effective()).__name__,
              type(b.get_effective().fill_format).__name__, type(b.get_effective().effect_format).__name__)
        print(b.slide == slide, b.presentation == presentation, type(b.fill_format).__name__,
              b.fill_format.slide == slide, type(b.style_color).__name__, type(b.effect_format).__name__)
        for call in (lambda: b.as_i_presentation_component, lambda: i.as_i_presentation_component,
                     lambda: b.as_i_slide_component, lambda: b.as_i_fill_param_source,
                     lambda: b.slide, lambda: i.slide, lambda: i.presentation):
            result, names = calls(call)
            print(type(result).__name__, names)
    """).stdout.splitlines()
    none = "TypeError: type has no available constructor"
    sets = ["IBackground", "IFillParamSource", "IPresentationComponent", "ISlideComponent"]
    members = ["get_effective", "get_type", "type", "fill_format", "effect_format", "style_color", "style_index"]
    assert out == [
        f"Background PVIObject {[sets, sets]} {none}",
        str(members + ["slide", "presentation", "as_i_slide_component", "as_i_fill_param_source"]),
        f"IBackground object {[sets[1:]] * 2} {none}",
        str(members + ["as_i_slide_component", "as_i_fill_param_source", "slide", "as_i_presentation_component",
                       "presentation"]),
        f"IBackgroundEffectiveData object {[['IFillParamSource']] * 2} {none}",
        "['get_type', 'fill_format', 'effect_format', 'as_i_fill_param_source']",
        "Background Background Background True False IBackgroundEffectiveData IFillFormatEffectiveData IEffectFormatEffectiveData",
        "True True FillFormat True ColorFormat EffectFormat",
        # The class's upcast is its base's; the interface's the slide component's. The class
        # reads its slide and presentation through its own entries.
        "Background ['PVIObjec_40CEE1FE.get_AsIPresentationComponent()']",
        "Background ['ISlideCo_432D516C.get_AsIPresentationComponent()']",
        "Background ['IBackgro_3D6E2C13.get_AsISlideComponent()']",
        "Background ['IBackgro_3D6E2C13.get_AsIFillParamSource()']",
        "Slide ['Backgrou_BCCB0A8A.get_Slide()']",
        "Slide ['ISlideCo_432D516C.get_Slide()']",
        "Presentation ['IPresent_E2607843.get_Presentation()']",
    ]


def test_a_background_is_set_and_what_is_in_effect_follows_the_layout_and_master(build):
    # A themed background shows the background of the page it follows, down to the theme's plain
    # white; one of its own shows its fill. The interface sets and reads the same background.
    out = build.run(prelude=PRELUDE, code="""
        B, F = z.BackgroundType, z.FillType
        def in_effect():
            fill = slide.background.get_effective().fill_format
            stops = fill.gradient_format and [s.color for s in fill.gradient_format.gradient_stops]
            pattern = fill.pattern_format and fill.pattern_format.pattern_style.name
            return " ".join(map(str, (fill.fill_type.name, fill.solid_fill_color, stops, pattern)))
        print(slide.background.type.name, slide.background.style_index, in_effect())
        own = master.background
        own.type = B.OWN_BACKGROUND
        own.fill_format.fill_type = F.GRADIENT
        own.fill_format.gradient_format.gradient_stops.add(0, Color(0xFF224466))
        print(in_effect())
        themed = z.IBackground._cast_to(layout.background).value
        themed.type, themed.style_index = B.OWN_BACKGROUND, 65535
        themed.fill_format.fill_type = F.PATTERN
        themed.fill_format.pattern_format.pattern_style = z.PatternStyle.ZIGZAG
        print(layout.background.type.name, layout.background.style_index, in_effect())
        slide.background.type = B.OWN_BACKGROUND
        print(in_effect())
        slide.background.fill_format.fill_type = F.SOLID
        print(in_effect(), type(themed.get_effective()).__name__)
        slide.background.type = B.THEMED
        print(in_effect())
    """).stdout.splitlines()
    assert out == [
        "THEMED 0 SOLID Color(argb=0xFFFFFFFF) None None",
        "GRADIENT Color(argb=0x00000000) [Color(argb=0xFF224466)] None",
        "OWN_BACKGROUND 65535 PATTERN Color(argb=0x00000000) None ZIGZAG",
        "NO_FILL Color(argb=0x00000000) None None",
        "SOLID Color(argb=0x00000000) None None IBackgroundEffectiveData",
        "PATTERN Color(argb=0x00000000) None ZIGZAG",
    ]


def test_refusals_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE, code="""
        b = slide.background
        e = b.get_effective()
        for name, value in [("style_index", 65535), ("style_index", 65536), ("style_index", -1),
                            ("style_index", 2**64), ("style_index", True), ("style_index", 1.0),
                            ("type", 1), ("type", z.BackgroundType.OWN_BACKGROUND), ("type", z.FillType.SOLID),
                            ("fill_format", None)]:
            print(*calls(lambda: setattr(b, name, value)))
        print(*calls(lambda: delattr(b, "type")), *calls(lambda: delattr(b, "style_index")))
        print(attempt(lambda: setattr(e, "fill_format", None)), "|", attempt(lambda: b.get_effective(1)))
        print(b.type.name, b.style_index)
    """).stdout.splitlines()
    assert out == [
        "None ['Backgrou_BCCB0A8A.set_StyleIndex(UInt16)']",
        "OverflowError: value too big to convert to 'UInt16' []",
        "OverflowError: can't convert negative int to unsigned []",
        "OverflowError: int too big to convert []",
        "TypeError: can't build 'UInt16' from 'bool' []",
        "TypeError: can't build 'UInt16' from 'float' []",
        "TypeError: can't build BackgroundType value from 'int' []",
        "None ['Backgrou_BCCB0A8A.set_Type(BackgroundType.OWN_BACKGROUND)']",
        "TypeError: can't build BackgroundType value from 'FillType' []",
        "AttributeError: attribute 'fill_format' of 'zelkor.zeduva.Background' objects is not writable []",
        "TypeError: can't delete the 'type' attribute of 'zelkor.zeduva.Background' objects [] "
        "TypeError: can't delete the 'style_index' attribute of 'zelkor.zeduva.Background' objects []",
        "AttributeError: attribute 'fill_format' of 'zelkor.zeduva.IBackgroundEffectiveData' objects is not writable | "
        f"TypeError: {noargs('Background.get_effective')} (1 given)",
        "OWN_BACKGROUND 65535",
    ]


BACKGROUND, BACKGROUND_INTERFACE = "WrpCs_Backgrou_BCCB0A8A", "WrpCs_IBackgro_3D6E2C13"
EFFECTIVE, SLIDE_COMPONENT = "WrpCs_IBackgro_D8EC0747", "WrpCs_ISlideCo_432D516C"
# refused entries: per type of Background, IBackground and IBackgroundEffectiveData, None when it
# can be made, else (wrapper, entry, referenced)
BINDING_CASES = [
    ([(BACKGROUND, "get_Presentation")], [(BACKGROUND, "get_Presentation", False), None, None]),
    ([(BACKGROUND_INTERFACE, "get_AsIFillParamSource")],
     [(BACKGROUND_INTERFACE, "get_AsIFillParamSource", True), (BACKGROUND_INTERFACE, "get_AsIFillParamSource", False),
      None]),
    ([(EFFECTIVE, "get_EffectFormat")], [None, None, (EFFECTIVE, "get_EffectFormat", False)]),
    # The class meets the slide component through its base, the interface directly.
    ([(SLIDE_COMPONENT, "get_Slide")],
     [(SLIDE_COMPONENT, "get_Slide", True), (SLIDE_COMPONENT, "get_Slide", True), None]),
    ([("WrpCs_IFillPar_C686E206", "btp_CastAs")], [None, None, None]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    names = ["Background", "IBackground", "IBackgroundEffectiveData"]
    assert probe.host_states(build, names, refused) == probe.binding_outcomes(outcomes)
