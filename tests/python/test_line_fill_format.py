"""The fill of a line's stroke: the line fill class, its interface and its effective view as
Python sees them, a stroke fill switched between kinds and read back through the line in effect,
the refusals before the managed side is called, and the host states."""
import pytest

import probe
from probe import BUILT_INS

PRELUDE = """
import probe
from probe import attempt
import zelkor.zeduva as z
from zelkor.pictura import Color
import decks
presentation, slide, new_shape = decks.rectangles()
def new_fill():
    return new_shape().line_format.fill_format
def calls(f):
    return probe.calls(f, form="member")
"""

FILL = ["fill_type", "solid_fill_color", "gradient_format", "pattern_format", "rotate_with_shape"]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        probe.print_surfaces(z.LineFillFormat, z.ILineFillFormat, z.ILineFillFormatEffectiveData,
                             shown=lambda n: not n.startswith("_") or n in BUILT_INS)
        fill = new_fill()
        as_interface = z.ILineFillFormat._cast_to(fill).value
        effective = slide.shapes[0].line_format.get_effective().fill_format
        print(type(fill).__name__, type(as_interface).__name__, type(effective).__name__,
              type(fill.as_i_fill_param_source).__name__, type(as_interface.as_i_fill_param_source).__name__,
              type(effective.as_i_fill_param_source).__name__)
        print(fill.slide == slide, fill.presentation == presentation, type(fill.as_i_presentation_component).__name__,
              [hasattr(as_interface, n) for n in ("slide", "presentation", "as_i_presentation_component")])
    """.replace("BUILT_INS", repr(BUILT_INS))).stdout.splitlines()
    none = "TypeError: type has no available constructor"
    sets = ["IFillParamSource", "ILineFillFormat", "IPresentationComponent", "ISlideComponent"]
    assert out == [
        f"LineFillFormat PVIObject {[sets, sets]} {none}",
        str(BUILT_INS + ["fill_type", "rotate_with_shape", "solid_fill_color", "gradient_format", "pattern_format",
                         "slide", "presentation", "as_i_fill_param_source"]),
        f"ILineFillFormat object {[['IFillParamSource']] * 2} {none}",
        str(BUILT_INS + FILL + ["as_i_fill_param_source"]),
        f"ILineFillFormatEffectiveData object {[['IFillParamSource']] * 2} {none}",
        str(BUILT_INS + FILL + ["as_i_fill_param_source"]),
        "LineFillFormat ILineFillFormat ILineFillFormatEffectiveData LineFillFormat LineFillFormat IFillParamSource",
        "True True LineFillFormat [False, False, False]",
    ]


def test_a_stroke_fill_switches_kinds_and_the_line_in_effect_shows_the_kind(build):
    # A new stroke fill says nothing and is no fill in effect; each kind shows its own part in
    # effect only, the class and the interface alike; its parts are its own, kept across kinds.
    out = build.run(prelude=PRELUDE, code="""
        F, N = z.FillType, z.NullableBool
        def show(line, fill):
            e = line.get_effective().fill_format
            parts = [p and type(p).__name__ for p in (e.gradient_format, e.pattern_format)]
            return " ".join(map(str, [fill.fill_type.name, fill.rotate_with_shape.name, e.fill_type.name,
                                      e.rotate_with_shape, e.solid_fill_color] + parts))
        for cast in (lambda f: f, lambda f: z.ILineFillFormat._cast_to(f).value):
            line = slide.shapes.add_auto_shape(z.ShapeType.LINE, 0, 0, 10, 0).line_format
            fill = cast(line.fill_format)
            fill.solid_fill_color.color = Color(0xFF204080)
            print(show(line, fill))
            gradient, pattern = fill.gradient_format, fill.pattern_format
            for kind, turns in [(F.SOLID, N.FALSE), (F.GRADIENT, N.TRUE), (F.PATTERN, N.NOT_DEFINED),
                                (F.NO_FILL, N.FALSE), (F.GROUP, N.NOT_DEFINED)]:
                fill.fill_type, fill.rotate_with_shape = kind, turns
                print(show(line, fill))
            print(fill.gradient_format == gradient, fill.pattern_format == pattern,
                  type(fill.solid_fill_color).__name__, type(fill.gradient_format).__name__,
                  fill.gradient_format.slide == slide)
    """).stdout.splitlines()
    empty = "Color(argb=0x00000000)"
    assert out == [
        f"NOT_DEFINED NOT_DEFINED NO_FILL True {empty} None None",
        "SOLID FALSE SOLID False Color(argb=0xFF204080) None None",
        f"GRADIENT TRUE GRADIENT True {empty} IGradientFormatEffectiveData None",
        f"PATTERN NOT_DEFINED PATTERN True {empty} None IPatternFormatEffectiveData",
        f"NO_FILL FALSE NO_FILL False {empty} None None",
        f"GROUP NOT_DEFINED NO_FILL True {empty} None None",
        "True True ColorFormat GradientFormat True",
    ] * 2


def test_setters_refuse_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE, code="""
        fill = new_fill()
        effective = slide.shapes[0].line_format.get_effective().fill_format
        for target, name, value in [(fill, "fill_type", z.FillType.SOLID), (fill, "fill_type", 1),
                                    (fill, "rotate_with_shape", True), (fill, "rotate_with_shape", 1),
                                    (fill, "rotate_with_shape", z.NullableBool.TRUE),
                                    (fill, "pattern_format", None), (effective, "fill_type", z.FillType.SOLID)]:
            print(*calls(lambda: setattr(target, name, value)))
        print(*calls(lambda: delattr(fill, "rotate_with_shape")))
        print(repr(fill.fill_type), repr(fill.rotate_with_shape))
    """).stdout.splitlines()
    assert out == [
        "None ['set_FillType(FillType.SOLID)']",
        "TypeError: can't build FillType value from 'int' []",
        "TypeError: can't build NullableBool value from 'bool' []",
        "TypeError: can't build NullableBool value from 'int' []",
        "None ['set_RotateWithShape(NullableBool.TRUE)']",
        "AttributeError: attribute 'pattern_format' of 'zelkor.zeduva.LineFillFormat' objects is not writable []",
        "AttributeError: attribute 'fill_type' of 'zelkor.zeduva.ILineFillFormatEffectiveData' objects is not writable []",
        "TypeError: can't delete the 'rotate_with_shape' attribute of 'zelkor.zeduva.LineFillFormat' objects []",
        "<FillType.SOLID: 1> <NullableBool.TRUE: 1>",
    ]


FILL_CLASS, FILL_INTERFACE, EFFECTIVE = "WrpCs_LineFill_908628A7", "WrpCs_ILineFil_F1E76668", "WrpCs_ILineFil_04CF5B5E"
SOURCE, PRESENTATION_COMPONENT = "WrpCs_IFillPar_C686E206", "WrpCs_IPresent_E2607843"
# refused entries: per type of LineFillFormat, ILineFillFormat and ILineFillFormatEffectiveData,
# None when it can be made, else (wrapper, entry, referenced)
BINDING_CASES = [
    ([(FILL_CLASS, "get_PatternFormat")], [(FILL_CLASS, "get_PatternFormat", False), None, None]),
    ([(FILL_INTERFACE, "set_RotateWithShape")],
     [(FILL_INTERFACE, "set_RotateWithShape", True), (FILL_INTERFACE, "set_RotateWithShape", False), None]),
    ([(EFFECTIVE, "get_AsIFillParamSource")], [None, None, (EFFECTIVE, "get_AsIFillParamSource", False)]),
    # No line fill asks the fill parameter source.
    ([(SOURCE, "btp_TypeOf")], [None, None, None]),
    ([(PRESENTATION_COMPONENT, "get_Presentation"), (FILL_INTERFACE, "get_FillType")],
     [(PRESENTATION_COMPONENT, "get_Presentation", True), (FILL_INTERFACE, "get_FillType", False), None]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    names = ["LineFillFormat", "ILineFillFormat", "ILineFillFormatEffectiveData"]
    assert probe.host_states(build, names, refused) == probe.binding_outcomes(outcomes)
