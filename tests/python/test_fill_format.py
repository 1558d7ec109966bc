"""The fill of a shape: the fill format class, its interface and its effective view as Python sees
them, a fill switched between kinds and read back through its effective view, the refusals before
the managed side is called, a clone's fill of its own, a group fill, and the host states."""
import pytest

import probe
from interpreter_messages import noargs


PRELUDE = """
import probe
from probe import attempt
import zelkor.zeduva as z
from zelkor.pictura import Color
import decks
presentation, slide, new_shape = decks.rectangles()
def calls(f):
    return probe.calls(f, form="member")
"""

FILL = ["fill_type", "solid_fill_color", "gradient_format", "pattern_format", "picture_fill_format",
        "rotate_with_shape"]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        probe.print_surfaces(z.FillFormat, z.IFillFormat, z.IFillFormatEffectiveData)
        fill = new_shape().fill_format
        as_interface = z.IFillFormat._cast_to(fill).value
        print(type(fill).__name__, type(as_interface).__name__, type(fill.get_effective()).__name__,
              type(as_interface.get_effective()).__name__, type(fill.as_i_fill_param_source).__name__,
              type(fill.get_effective().as_i_fill_param_source).__name__)
        print(fill.slide == slide, fill.presentation == presentation, type(fill.as_i_presentation_component).__name__)
        print(attempt(lambda: fill.get_effective(1)))
    """).stdout.splitlines()
    none = "TypeError: type has no available constructor"
    sets = ["IFillFormat", "IFillParamSource", "IPresentationComponent", "ISlideComponent"]
    assert out == [
        f"FillFormat PVIObject {[sets, sets]} {none}",
        str(["get_effective", "get_type"] + FILL + ["slide", "presentation", "as_i_fill_param_source"]),
        f"IFillFormat object {[['IFillParamSource']] * 2} {none}",
        str(["get_effective", "get_type"] + FILL + ["as_i_fill_param_source"]),
        f"IFillFormatEffectiveData object {[['IFillParamSource']] * 2} {none}",
        str(["get_type"] + FILL + ["as_i_fill_param_source"]),
        "FillFormat IFillFormat IFillFormatEffectiveData IFillFormatEffectiveData FillFormat IFillParamSource",
        "True True FillFormat",
        f"TypeError: {noargs('FillFormat.get_effective')} (1 given)",
    ]


def test_a_fill_switches_kinds_and_its_effective_view_shows_the_kind_in_effect(build):
    # A new fill says nothing and is no fill in effect; each kind shows its own part in effect
    # only, the class and the interface alike. Its parts are its own, kept across kinds.
    out = build.run(prelude=PRELUDE, code="""
        F, N = z.FillType, z.NullableBool
        def show(fill):
            e = fill.get_effective()
            parts = [p and type(p).__name__ for p in (e.gradient_format, e.pattern_format, e.picture_fill_format)]
            return " ".join(map(str, [fill.fill_type.name, fill.rotate_with_shape.name, e.fill_type.name,
                                      e.rotate_with_shape, e.solid_fill_color] + parts))
        for fill in (new_shape().fill_format, z.IFillFormat._cast_to(new_shape().fill_format).value):
            print(show(fill))
            gradient, pattern = fill.gradient_format, fill.pattern_format
            for kind, turns in [(F.SOLID, N.FALSE), (F.GRADIENT, N.TRUE), (F.PATTERN, N.NOT_DEFINED),
                                (F.PICTURE, N.TRUE), (F.NO_FILL, N.FALSE), (F.GROUP, N.NOT_DEFINED)]:
                fill.fill_type, fill.rotate_with_shape = kind, turns
                print(show(fill))
            print(fill.gradient_format == gradient, fill.pattern_format == pattern,
                  type(fill.solid_fill_color).__name__)
    """).stdout.splitlines()
    empty = "Color(argb=0x00000000)"
    assert out == [
        f"NOT_DEFINED NOT_DEFINED NO_FILL True {empty} None None None",
        f"SOLID FALSE SOLID False {empty} None None None",
        f"GRADIENT TRUE GRADIENT True {empty} IGradientFormatEffectiveData None None",
        f"PATTERN NOT_DEFINED PATTERN True {empty} None IPatternFormatEffectiveData None",
        f"PICTURE TRUE PICTURE True {empty} None None IPictureFillFormatEffectiveData",
        f"NO_FILL FALSE NO_FILL False {empty} None None None",
        f"GROUP NOT_DEFINED NO_FILL True {empty} None None None",
        "True True ColorFormat",
    ] * 2


def test_setters_refuse_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE, code="""
        fill = new_shape().fill_format
        effective = fill.get_effective()
        for target, name, value in [(fill, "fill_type", z.FillType.PATTERN), (fill, "fill_type", 1),
                                    (fill, "fill_type", z.NullableBool.TRUE), (fill, "rotate_with_shape", True),
                                    (fill, "rotate_with_shape", None), (fill, "solid_fill_color", None),
                                    (effective, "fill_type", z.FillType.SOLID)]:
            print(*calls(lambda: setattr(target, name, value)))
        print(*calls(lambda: delattr(fill, "fill_type")))
        print(*calls(lambda: delattr(fill, "rotate_with_shape")))
        print(repr(fill.fill_type), repr(fill.rotate_with_shape))
    """).stdout.splitlines()
    assert out == [
        "None ['set_FillType(FillType.PATTERN)']",
        "TypeError: can't build FillType value from 'int' []",
        "TypeError: can't build FillType value from 'NullableBool' []",
        "TypeError: can't build NullableBool value from 'bool' []",
        "TypeError: can't build NullableBool value from 'NoneType' []",
        "AttributeError: attribute 'solid_fill_color' of 'zelkor.zeduva.FillFormat' objects is not writable []",
        "AttributeError: attribute 'fill_type' of 'zelkor.zeduva.IFillFormatEffectiveData' objects is not writable []",
        "TypeError: can't delete the 'fill_type' attribute of 'zelkor.zeduva.FillFormat' objects []",
        "TypeError: can't delete the 'rotate_with_shape' attribute of 'zelkor.zeduva.FillFormat' objects []",
        "<FillType.PATTERN: 3> <NullableBool.NOT_DEFINED: -1>",
    ]


def test_a_clone_has_a_fill_of_its_own_with_the_same_settings(build):
    out = build.run(prelude=PRELUDE, code="""
        shape = new_shape()
        fill = shape.fill_format
        fill.fill_type, fill.rotate_with_shape = z.FillType.GRADIENT, z.NullableBool.FALSE
        fill.gradient_format.gradient_shape = z.GradientShape.RADIAL
        fill.gradient_format.gradient_stops.add(0.25, Color(0xFF102030))
        fill.pattern_format.pattern_style = z.PatternStyle.PLAID
        fill.picture_fill_format.crop_top = 5
        clone = slide.shapes.add_clone(shape).fill_format
        def show(f):
            g = f.gradient_format
            return (f.fill_type.name, f.rotate_with_shape.name, g.gradient_shape.name,
                    [(s.position, s.slide == slide) for s in g.gradient_stops],
                    [s.color for s in f.get_effective().gradient_format.gradient_stops],
                    f.pattern_format.pattern_style.name, f.picture_fill_format.crop_top)
        print(clone == fill, show(clone) == show(fill), show(clone))
        clone.fill_type = z.FillType.SOLID
        clone.gradient_format.gradient_stops.clear()
        clone.picture_fill_format.crop_top = 1
        print(show(fill))
    """).stdout.splitlines()
    assert out == [
        "False True ('GRADIENT', 'FALSE', 'RADIAL', [(0.25, True)], [Color(argb=0xFF102030)], 'PLAID', 5.0)",
        "('GRADIENT', 'FALSE', 'RADIAL', [(0.25, True)], [Color(argb=0xFF102030)], 'PLAID', 5.0)",
    ]


def test_a_group_fill_is_the_fill_of_the_group_in_effect(build):
    out = build.run(prelude=PRELUDE, code="""
        group = slide.shapes.add_group_shape()
        inner = group.shapes.add_auto_shape(z.ShapeType.ELLIPSE, 0, 0, 10, 10)
        group.fill_format.fill_type = z.FillType.PATTERN
        group.fill_format.pattern_format.pattern_style = z.PatternStyle.WEAVE
        inner.fill_format.fill_type = z.FillType.GROUP
        e = inner.fill_format.get_effective()
        print(e.fill_type.name, e.pattern_format.pattern_style.name, inner.fill_format.fill_type.name)
    """).stdout.splitlines()
    assert out == ["PATTERN WEAVE GROUP"]


FILL_CLASS, FILL_INTERFACE, EFFECTIVE = "WrpCs_FillForm_6E597878", "WrpCs_IFillFor_7F690FD2", "WrpCs_IFillFor_4AAD4358"
SOURCE, PVI = "WrpCs_IFillPar_C686E206", "WrpCs_PVIObjec_40CEE1FE"
# refused entries: per type of FillFormat, IFillFormat, IFillFormatEffectiveData and IFillParamSource,
# None when it can be made, else (wrapper, entry, referenced)
BINDING_CASES = [
    ([(FILL_CLASS, "set_RotateWithShape")], [(FILL_CLASS, "set_RotateWithShape", False), None, None, None]),
    ([(FILL_INTERFACE, "get_AsIFillParamSource")],
     [(FILL_INTERFACE, "get_AsIFillParamSource", True), (FILL_INTERFACE, "get_AsIFillParamSource", False), None, None]),
    ([(EFFECTIVE, "btp_IsAssignable")], [None, None, (EFFECTIVE, "btp_IsAssignable", False), None]),
    # No fill asks the fill parameter source.
    ([(SOURCE, "btp_TypeOf")], [None, None, None, (SOURCE, "btp_TypeOf", False)]),
    # The class asks its own binding, then its base, then its interface.
    ([(PVI, "get_AsIPresentationComponent"), (FILL_INTERFACE, "call_000_GetEffective")],
     [(PVI, "get_AsIPresentationComponent", True), (FILL_INTERFACE, "call_000_GetEffective", False), None, None]),
    ([(FILL_CLASS, "btp_IsAssignable"), (PVI, "get_AsIPresentationComponent")],
     [(FILL_CLASS, "btp_IsAssignable", False), None, None, None]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    names = ["FillFormat", "IFillFormat", "IFillFormatEffectiveData", "IFillParamSource"]
    assert probe.host_states(build, names, refused) == probe.binding_outcomes(outcomes)


def test_a_refused_fill_parameter_source_leaves_the_fills_working(build):
    out = build.run(prelude=PRELUDE, code="""
        fill = new_shape().fill_format
        fill.fill_type = z.FillType.SOLID
        effective = fill.get_effective()
        print(type(fill.as_i_fill_param_source).__name__, effective.fill_type.name,
              type(z.IFillFormat._cast_to(fill).value.as_i_fill_param_source).__name__)
        try:
            effective.as_i_fill_param_source
        except TypeError as error:
            print(probe.chain(error))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=f"WrpNs_Zelkor.WrpNs_Zeduva.{SOURCE}.btp_TypeOf")
    ).stdout.splitlines()
    assert out == ["FillFormat SOLID FillFormat"] + probe.binding_outcomes([(SOURCE, "btp_TypeOf", False)])


def test_a_scheme_coloured_fill_shows_the_theme_in_effect_on_its_page(build):
    # A slide takes its layout's override theme, a layout its master's, and the nearest override
    # wins; the fill's colour, its view in effect and the shape's line agree, and a saved and
    # loaded deck shows the same.
    out = build.run(prelude=PRELUDE, code="""
        import io
        def accented(page):
            shape = page.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10)
            for fill in (shape.fill_format, shape.line_format.fill_format):
                fill.fill_type = z.FillType.SOLID
                fill.solid_fill_color.scheme_color = z.SchemeColor.ACCENT1
            return shape
        def own_accent(manager, argb):
            manager.override_theme.init_color_scheme()
            manager.override_theme.color_scheme.accent1.color = Color(argb)
        def shown(deck):
            # the accent of slide 1 (first layout), slide 2 (second layout) and the second layout itself
            pages = (deck.zeduva[0], deck.zeduva[1], deck.layout_zeduva[1])
            seen = []
            for shape in (page.shapes[len(page.shapes) - 1] for page in pages):
                fill = shape.fill_format
                colour = fill.solid_fill_color.color
                same = colour == fill.get_effective().solid_fill_color == shape.line_format.get_effective().fill_format.solid_fill_color
                seen.append("%08X" % (colour.argb & 0xFFFFFFFF) + ("" if same else "!"))
            return " ".join(seen)
        second = presentation.zeduva.add_empty_slide(presentation.layout_zeduva[1])
        for page in (slide, second, presentation.layout_zeduva[1]):
            accented(page)
        print(shown(presentation))
        presentation.master_theme.color_scheme.accent1.color = Color(0xFF111111)
        print(shown(presentation))
        own_accent(slide.layout_slide.theme_manager, 0xFF222222)
        print(shown(presentation))
        own_accent(slide.theme_manager, 0xFF333333)
        print(shown(presentation))
        other = z.Presentation()
        other.master_theme.color_scheme.accent1.color = Color(0xFF444444)
        master = slide.layout_slide.master_slide.theme_manager
        master.override_theme, master.is_override_theme_enabled = other.master_theme, True
        print(shown(presentation))
        saved = io.BytesIO()
        presentation.save(saved, z.export.SaveFormat.PPTX)
        print(shown(z.Presentation(io.BytesIO(saved.getvalue()))))
        slide.theme_manager.override_theme.clear()
        print(shown(presentation))
    """).stdout.splitlines()
    assert out == [
        "FF2E6FAC FF2E6FAC FF2E6FAC",  # the master theme as a new deck has it
        "FF111111 FF111111 FF111111",  # its accent changed
        "FF222222 FF111111 FF111111",  # the first layout's override reaches its slide only
        "FF333333 FF111111 FF111111",  # the slide's own beats its layout's
        "FF333333 FF444444 FF444444",  # the master's reaches the layout without one and its slide
        "FF333333 FF444444 FF444444",
        "FF222222 FF444444 FF444444",  # without its own, the slide shows its layout's again
    ]
