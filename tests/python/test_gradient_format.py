"""The gradient of a fill: the gradient format class, its interface and its effective view as Python
sees them, a gradient configured (shape, direction, angle, scaling, tiling) and read back in
effect, the refusals before the managed side is called, and the host states."""
import pytest

import probe

PRELUDE = """
import probe
from probe import attempt
import zelkor.zeduva as z
import decks
presentation, slide, new_shape = decks.rectangles()
def new_fill():
    return decks.filled(new_shape(), z.FillType.GRADIENT)
def calls(f):
    return probe.calls(f, form="member")
"""

GRADIENT = ["tile_flip", "gradient_direction", "linear_gradient_angle", "linear_gradient_scaled", "gradient_shape",
            "gradient_stops"]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        probe.print_surfaces(z.GradientFormat, z.IGradientFormat, z.IGradientFormatEffectiveData)
        fill = new_fill()
        g = fill.gradient_format
        print(type(g).__name__, type(z.IFillFormat._cast_to(fill).value.gradient_format).__name__,
              type(fill.get_effective().gradient_format).__name__, type(g.as_i_fill_param_source).__name__)
        print(g.slide == slide, g.presentation == presentation, g.gradient_stops is g.gradient_stops,
              g.gradient_stops == g.gradient_stops, type(g.gradient_stops).__name__)
    """).stdout.splitlines()
    none = "TypeError: type has no available constructor"
    sets = ["IFillParamSource", "IGradientFormat", "IPresentationComponent", "ISlideComponent"]
    assert out == [
        f"GradientFormat PVIObject {[sets, sets]} {none}",
        str(["get_type"] + GRADIENT + ["slide", "presentation", "as_i_fill_param_source"]),
        f"IGradientFormat object {[['IFillParamSource']] * 2} {none}",
        str(["get_type"] + GRADIENT + ["as_i_fill_param_source"]),
        f"IGradientFormatEffectiveData object {[['IFillParamSource']] * 2} {none}",
        str(["get_type"] + GRADIENT + ["as_i_fill_param_source"]),
        "GradientFormat GradientFormat IGradientFormatEffectiveData GradientFormat",
        "True True False True GradientStopCollection",
    ]


def test_a_gradient_is_configured_and_read_back_in_effect(build):
    # Through the class and through the interface alike: a new gradient says nothing and is a
    # linear gradient from the first corner in effect; what is set shows in both, and the angle
    # crosses as a single-precision number.
    out = build.run(prelude=PRELUDE, code="""
        T, D, S, N = z.TileFlip, z.GradientDirection, z.GradientShape, z.NullableBool
        def show(g):
            return " ".join(str(v.name if hasattr(v, "name") else v) for v in (getattr(g, n) for n in GRADIENT[:5]))
        for view in (lambda g: g, lambda g: z.IGradientFormat._cast_to(g).value):
            fill = new_fill()
            g = view(fill.gradient_format)
            print(type(g).__name__, show(g), "|", show(fill.get_effective().gradient_format))
            g.tile_flip, g.gradient_direction, g.gradient_shape = T.FLIP_X | T.FLIP_Y, D.FROM_CENTER, S.RADIAL
            g.linear_gradient_angle, g.linear_gradient_scaled = 45, N.TRUE
            print(show(g), "|", show(fill.get_effective().gradient_format))
            g.linear_gradient_angle, g.linear_gradient_scaled = 0.1, N.FALSE
            print(show(g), "|", show(fill.get_effective().gradient_format))
    """.replace("GRADIENT", repr(GRADIENT))).stdout.splitlines()
    assert out == [
        "GradientFormat NOT_DEFINED NOT_DEFINED 0.0 NOT_DEFINED NOT_DEFINED | NO_FLIP FROM_CORNER1 0.0 False LINEAR",
        "FLIP_BOTH FROM_CENTER 45.0 TRUE RADIAL | FLIP_BOTH FROM_CENTER 45.0 True RADIAL",
        "FLIP_BOTH FROM_CENTER 0.10000000149011612 FALSE RADIAL | FLIP_BOTH FROM_CENTER 0.10000000149011612 False RADIAL",
        "IGradientFormat NOT_DEFINED NOT_DEFINED 0.0 NOT_DEFINED NOT_DEFINED | NO_FLIP FROM_CORNER1 0.0 False LINEAR",
        "FLIP_BOTH FROM_CENTER 45.0 TRUE RADIAL | FLIP_BOTH FROM_CENTER 45.0 True RADIAL",
        "FLIP_BOTH FROM_CENTER 0.10000000149011612 FALSE RADIAL | FLIP_BOTH FROM_CENTER 0.10000000149011612 False RADIAL",
    ]


def test_setters_refuse_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE, code="""
        fill = new_fill()
        g, e = fill.gradient_format, fill.get_effective().gradient_format
        for target, name, value in [(g, "tile_flip", 1), (g, "gradient_direction", 1), (g, "gradient_shape", 1),
                                    (g, "gradient_shape", z.TileFlip.FLIP_X), (g, "linear_gradient_scaled", 1),
                                    (g, "linear_gradient_angle", True), (g, "linear_gradient_angle", "1"),
                                    (g, "gradient_stops", None), (e, "tile_flip", z.TileFlip.FLIP_X),
                                    (e, "linear_gradient_angle", 1.0)]:
            print(*calls(lambda: setattr(target, name, value)))
        print(*calls(lambda: delattr(g, "linear_gradient_angle")))
    """).stdout.splitlines()
    read_only = "AttributeError: attribute '{}' of 'zelkor.zeduva.{}' objects is not writable []"
    assert out == [
        "TypeError: can't build TileFlip value from 'int' []",
        "TypeError: can't build GradientDirection value from 'int' []",
        "TypeError: can't build GradientShape value from 'int' []",
        "TypeError: can't build GradientShape value from 'TileFlip' []",
        "TypeError: can't build NullableBool value from 'int' []",
        "TypeError: can't build 'Single' from 'bool' []",
        "TypeError: can't build 'Single' from 'str' []",
        read_only.format("gradient_stops", "GradientFormat"),
        read_only.format("tile_flip", "IGradientFormatEffectiveData"),
        read_only.format("linear_gradient_angle", "IGradientFormatEffectiveData"),
        "TypeError: can't delete the 'linear_gradient_angle' attribute of 'zelkor.zeduva.GradientFormat' objects []",
    ]


GRADIENT_CLASS, GRADIENT_INTERFACE = "WrpCs_Gradient_774B241F", "WrpCs_IGradien_6658A20F"
EFFECTIVE, SLIDE_COMPONENT = "WrpCs_IGradien_9BF83BEB", "WrpCs_ISlideCo_432D516C"
# refused entries: per type of GradientFormat, IGradientFormat and IGradientFormatEffectiveData,
# None when it can be made, else (wrapper, entry, referenced)
BINDING_CASES = [
    ([(GRADIENT_CLASS, "get_GradientStops")], [(GRADIENT_CLASS, "get_GradientStops", False), None, None]),
    ([(GRADIENT_INTERFACE, "get_AsIFillParamSource")],
     [(GRADIENT_INTERFACE, "get_AsIFillParamSource", True), (GRADIENT_INTERFACE, "get_AsIFillParamSource", False),
      None]),
    ([(EFFECTIVE, "get_AsIFillParamSource")], [None, None, (EFFECTIVE, "get_AsIFillParamSource", False)]),
    # The slide component comes before the gradient's interface.
    ([(SLIDE_COMPONENT, "get_Slide"), (GRADIENT_INTERFACE, "set_TileFlip")],
     [(SLIDE_COMPONENT, "get_Slide", True), (GRADIENT_INTERFACE, "set_TileFlip", False), None]),
    ([("WrpCs_IFillPar_C686E206", "btp_CastTo")], [None, None, None]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    names = ["GradientFormat", "IGradientFormat", "IGradientFormatEffectiveData"]
    assert probe.host_states(build, names, refused) == probe.binding_outcomes(outcomes)
