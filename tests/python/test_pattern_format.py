"""The pattern of a fill: the pattern format class, its interface and its effective view as Python
sees them, a pattern configured and read back in effect, tiles rendered in both forms, the
refusals before the managed side is called, and the host states."""
import pytest

import probe
from interpreter_messages import missing_argument

PRELUDE = """
import probe
from probe import attempt
import zelkor.zeduva as z
from zelkor.pictura import Bitmap, Color
import decks
presentation, slide, new_shape = decks.rectangles()
def new_fill():
    return decks.filled(new_shape(), z.FillType.PATTERN)
from probe import calls
RED, BLUE = Color(0xFFFF0000), Color(0xFF0000FF)
"""


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        probe.print_surfaces(z.PatternFormat, z.IPatternFormat, z.IPatternFormatEffectiveData)
        fill = new_fill()
        p = fill.pattern_format
        print(type(p).__name__, type(fill.get_effective().pattern_format).__name__, type(p.fore_color).__name__,
              type(p.back_color).__name__, p.fore_color == p.back_color, p.slide == slide, p.presentation == presentation)
    """).stdout.splitlines()
    none = "TypeError: type has no available constructor"
    sets = ["IPatternFormat", "IPresentationComponent", "ISlideComponent"]
    members = ["get_tile_image", "get_type", "pattern_style", "fore_color", "back_color"]
    assert out == [
        f"PatternFormat PVIObject {[sets, sets]} {none}", str(members + ["slide", "presentation"]),
        f"IPatternFormat object [[], []] {none}", str(members),
        f"IPatternFormatEffectiveData object [[], []] {none}", str(members),
        "PatternFormat IPatternFormatEffectiveData ColorFormat ColorFormat False True True",
    ]


def test_a_pattern_is_configured_read_back_in_effect_and_rendered(build):
    # Through the class and through the interface alike. A tile is a blank bitmap, made anew on
    # every call; two colours take the first form, one colour or its keyword the second.
    out = build.run(prelude=PRELUDE, code="""
        for view in (lambda p: p, lambda p: z.IPatternFormat._cast_to(p).value):
            fill = new_fill()
            p = view(fill.pattern_format)
            e = fill.get_effective().pattern_format
            print(type(p).__name__, repr(p.pattern_style), repr(e.pattern_style), e.fore_color, e.back_color)
            p.pattern_style = z.PatternStyle.DIAGONAL_CROSS
            print(repr(p.pattern_style), repr(fill.get_effective().pattern_format.pattern_style), repr(e.pattern_style))
            for call in (lambda: p.get_tile_image(RED, BLUE), lambda: p.get_tile_image(foreground=BLUE, background=RED),
                         lambda: p.get_tile_image(RED), lambda: p.get_tile_image(style_color=RED),
                         lambda: e.get_tile_image(RED, BLUE)):
                result, names = calls(call)
                print(type(result).__name__, names)
            print(p.get_tile_image(RED) is p.get_tile_image(RED))
    """).stdout.splitlines()
    def road(view, cls):
        return [
            f"{view} <PatternStyle.NOT_DEFINED: -1> <PatternStyle.PERCENT05: 1> Color(argb=0xFF000000) "
            "Color(argb=0xFFFFFFFF)",
            "<PatternStyle.DIAGONAL_CROSS: 54> <PatternStyle.DIAGONAL_CROSS: 54> <PatternStyle.PERCENT05: 1>",
            f"Bitmap ['{cls}.call_000_GetTileImage(Color, Color)']",
            f"Bitmap ['{cls}.call_000_GetTileImage(Color, Color)']",
            f"Bitmap ['{cls}.call_001_GetTileImage(Color)']",
            f"Bitmap ['{cls}.call_001_GetTileImage(Color)']",
            "Bitmap ['IPattern_2DD98521.call_000_GetTileImage(Color, Color)']",
            "False",
        ]
    assert out == road("PatternFormat", "PatternF_B9E3B653") + road("IPatternFormat", "IPattern_40BA56C4")


def test_refusals_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE, code="""
        fill = new_fill()
        p, e = fill.pattern_format, fill.get_effective().pattern_format
        for call in (lambda: p.get_tile_image(), lambda: p.get_tile_image(1),
                     lambda: p.get_tile_image(style_color=RED, background=BLUE), lambda: e.get_tile_image(RED),
                     lambda: setattr(p, "pattern_style", 1), lambda: setattr(p, "pattern_style", z.FillType.SOLID),
                     lambda: delattr(p, "pattern_style"), lambda: setattr(p, "fore_color", None),
                     lambda: setattr(e, "pattern_style", z.PatternStyle.WAVE), lambda: setattr(e, "back_color", RED)):
            print(*calls(call))
    """).stdout.splitlines()
    read_only = "AttributeError: attribute '{}' of 'zelkor.zeduva.{}' objects is not writable []"
    assert out == [
        f"TypeError: [\"{missing_argument('get_tile_image', 'background', 1)}\", "
        f"\"{missing_argument('get_tile_image', 'style_color', 1)}\"] []",
        "TypeError: [\"can't build Color value from 'int'\", \"can't build Color value from 'int'\"] []",
        f"TypeError: [\"{missing_argument('get_tile_image', 'foreground', 2)}\", "
        "'get_tile_image() takes at most 1 keyword argument (2 given)'] []",
        f"TypeError: {missing_argument('get_tile_image', 'foreground', 2)} []",
        "TypeError: can't build PatternStyle value from 'int' []",
        "TypeError: can't build PatternStyle value from 'FillType' []",
        "TypeError: can't delete the 'pattern_style' attribute of 'zelkor.zeduva.PatternFormat' objects []",
        read_only.format("fore_color", "PatternFormat"),
        read_only.format("pattern_style", "IPatternFormatEffectiveData"),
        read_only.format("back_color", "IPatternFormatEffectiveData"),
    ]


PATTERN, PATTERN_INTERFACE, EFFECTIVE = "WrpCs_PatternF_B9E3B653", "WrpCs_IPattern_40BA56C4", "WrpCs_IPattern_2DD98521"
# refused entries: per type of PatternFormat, IPatternFormat and IPatternFormatEffectiveData, None
# when it can be made, else (wrapper, entry, referenced)
BINDING_CASES = [
    ([(PATTERN, "call_001_GetTileImage")], [(PATTERN, "call_001_GetTileImage", False), None, None]),
    # The class does not ask its interface.
    ([(PATTERN_INTERFACE, "get_BackColor")], [None, (PATTERN_INTERFACE, "get_BackColor", False), None]),
    ([(EFFECTIVE, "get_ForeColor")], [None, None, (EFFECTIVE, "get_ForeColor", False)]),
    ([("WrpCs_IPresent_E2607843", "get_Presentation")], [("WrpCs_IPresent_E2607843", "get_Presentation", True), None, None]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    names = ["PatternFormat", "IPatternFormat", "IPatternFormatEffectiveData"]
    assert probe.host_states(build, names, refused) == probe.binding_outcomes(outcomes)
