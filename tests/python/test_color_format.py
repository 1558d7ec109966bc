"""A colour as a user reaches it (a presentation's pen colour): the colour format, its interface
and the fill parameter source as Python sees them, every form set and read back in the terms of
every other, the drawing colour that the form and its steps give, the copy from another colour,
the refusals of the setters before the managed side is called, and the host states."""
import probe
from interpreter_messages import missing_argument

PRELUDE = """
import zelkor.zeduva as z
import zelkor.pictura as P
import probe
from probe import attempt
Op = z.ColorTransformOperation
def colour():
    return z.Presentation().slide_show_settings.pen_color
def forms(c):
    def rounded(*values):
        return tuple(round(v, 3) for v in values)
    return (c.color_type.name, c.color, (c.r, c.g, c.b), rounded(c.float_r, c.float_g, c.float_b),
            rounded(c.hue, c.saturation, c.luminance), c.preset_color.name, c.scheme_color.name,
            c.system_color.name, c.to_string(z.ColorStringFormat.VML))
"""


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for T in (z.ColorFormat, z.IColorFormat, z.IFillParamSource):
            sets = probe.interface_sets(T)
            print(T.__name__, T.__base__.__name__, sets == [sets[0]] * 2, sets[0], attempt(T))
            print([n for n in vars(T) if not n.startswith("_")])
            print(attempt(lambda: T._reinterpret_obj(1)))
        c = colour()
        source = c.as_i_fill_param_source
        print(type(c).__name__, type(source).__name__, source == c, c.slide, c.presentation)
    """).stdout.splitlines()
    none = "TypeError: type has no available constructor"
    methods = ["to_string", "copy_from", "get_type"]
    properties = ["color_type", "color", "preset_color", "system_color", "scheme_color", "r", "g", "b", "float_r",
                  "float_g", "float_b", "hue", "saturation", "luminance", "color_transform"]
    assert out == [
        f"ColorFormat PVIObject True ['IColorFormat', 'IFillParamSource', 'IPresentationComponent', 'ISlideComponent'] {none}",
        str(methods + properties + ["slide", "presentation", "as_i_fill_param_source"]),
        "TypeError: _reinterpret_obj() expects a .Net Object argument, got a int object",
        f"IColorFormat object True ['IFillParamSource'] {none}",
        str(methods + properties + ["as_i_fill_param_source"]),
        "TypeError: cannot convert from  'int' to 'zelkor.zeduva.IColorFormat'",
        f"IFillParamSource object True [] {none}",
        "['get_type']",
        "TypeError: cannot convert from  'int' to 'zelkor.zeduva.IFillParamSource'",
        "ColorFormat ColorFormat True None Zelkor.Zeduva.Presentation",
    ]


# (what is done to a new colour, its forms read back: the colour type, the drawing colour, the
# bytes, the fractions, hue, saturation and luminance, the preset, scheme and system colours, and
# the text form)
FORMS = [
    ("pass", "('NOT_DEFINED', Color(argb=0x00000000), (0, 0, 0), (0.0, 0.0, 0.0), (0.0, 0.0, 0.0), "
             "'NOT_DEFINED', 'NOT_DEFINED', 'NOT_DEFINED', '')"),
    ("c.color = P.Color(0x80FF8000)",
     "('RGB', Color(argb=0x80FF8000), (255, 128, 0), (1.0, 0.502, 0.0), (30.118, 1.0, 0.5), "
     "'NOT_DEFINED', 'NOT_DEFINED', 'NOT_DEFINED', '#FF8000')"),
    ("c.preset_color = z.PresetColor.RED",
     "('PRESET', Color(argb=0xFFFF0000), (255, 0, 0), (1.0, 0.0, 0.0), (0.0, 1.0, 0.5), "
     "'RED', 'NOT_DEFINED', 'NOT_DEFINED', '#FF0000')"),
    ("c.scheme_color = z.SchemeColor.ACCENT1",
     "('SCHEME', Color(argb=0xFF2E6FAC), (46, 111, 172), (0.18, 0.435, 0.675), (209.048, 0.578, 0.427), "
     "'NOT_DEFINED', 'ACCENT1', 'NOT_DEFINED', '#2E6FAC')"),
    ("c.system_color = z.SystemColor.HOT_LIGHT",
     "('SYSTEM', Color(argb=0xFF000080), (0, 0, 128), (0.0, 0.0, 0.502), (240.0, 1.0, 0.251), "
     "'NOT_DEFINED', 'NOT_DEFINED', 'HOT_LIGHT', '#000080')"),
    # a form's value takes the colour over into that form
    ("c.preset_color = z.PresetColor.RED; c.g = 128",
     "('RGB', Color(argb=0xFFFF8000), (255, 128, 0), (1.0, 0.502, 0.0), (30.118, 1.0, 0.5), "
     "'NOT_DEFINED', 'NOT_DEFINED', 'NOT_DEFINED', '#FF8000')"),
    ("c.preset_color = z.PresetColor.RED; c.float_b = 1",
     "('RGB_PERCENTAGE', Color(argb=0xFFFF00FF), (255, 0, 255), (1.0, 0.0, 1.0), (300.0, 1.0, 0.5), "
     "'NOT_DEFINED', 'NOT_DEFINED', 'NOT_DEFINED', '#FF00FF')"),
    ("c.preset_color = z.PresetColor.RED; c.hue = 120",
     "('HSL', Color(argb=0xFF00FF00), (0, 255, 0), (0.0, 1.0, 0.0), (120.0, 1.0, 0.5), "
     "'NOT_DEFINED', 'NOT_DEFINED', 'NOT_DEFINED', '#00FF00')"),
    ("c.hue, c.saturation, c.luminance = 240, 0.5, 0.25",
     "('HSL', Color(argb=0xFF202060), (32, 32, 96), (0.125, 0.125, 0.375), (240.0, 0.5, 0.25), "
     "'NOT_DEFINED', 'NOT_DEFINED', 'NOT_DEFINED', '#202060')"),
    # switching the form keeps the colour; a named form without its value holds none
    ("c.scheme_color = z.SchemeColor.TEXT2; c.color_type = z.ColorType.HSL",
     "('HSL', Color(argb=0xFF2B3A42), (43, 58, 66), (0.169, 0.227, 0.259), (200.87, 0.211, 0.214), "
     "'NOT_DEFINED', 'NOT_DEFINED', 'NOT_DEFINED', '#2B3A42')"),
    ("c.r = 1; c.color_type = z.ColorType.PRESET",
     "('PRESET', Color(argb=0x00000000), (0, 0, 0), (0.0, 0.0, 0.0), (0.0, 0.0, 0.0), "
     "'NOT_DEFINED', 'NOT_DEFINED', 'NOT_DEFINED', '')"),
    ("c.scheme_color = z.SchemeColor.STYLE_COLOR",
     "('SCHEME', Color(argb=0x00000000), (0, 0, 0), (0.0, 0.0, 0.0), (0.0, 0.0, 0.0), "
     "'NOT_DEFINED', 'STYLE_COLOR', 'NOT_DEFINED', '')"),
]


def test_every_form_reads_back_in_every_other(build):
    out = build.run(prelude=PRELUDE, code="""
        for statement in %r:
            c = colour()
            exec(statement)
            print(forms(c))
    """ % [statement for statement, _ in FORMS]).stdout.splitlines()
    assert out == [expected for _, expected in FORMS]


def test_the_named_forms_stand_for_their_colours(build):
    # Every preset and system colour names an opaque colour; the scheme colours are the default
    # theme's, the background and text colours those of its light and dark slots.
    out = build.run(prelude=PRELUDE, code="""
        c = colour()
        def argb(name, member):
            setattr(c, name, member)
            return c.color.argb & 0xFFFFFFFF
        for name, E in (("preset_color", z.PresetColor), ("system_color", z.SystemColor)):
            print([m.name for m in E.__members__.values() if m.value >= 0 and argb(name, m) >> 24 != 0xFF])
        print(["%08X" % argb("preset_color", m) for m in (z.PresetColor.ALICE_BLUE, z.PresetColor.YELLOW_GREEN)])
        S = z.SchemeColor
        print([argb("scheme_color", m) == argb("scheme_color", n)
               for m, n in ((S.BACKGROUND1, S.LIGHT1), (S.TEXT1, S.DARK1), (S.BACKGROUND2, S.LIGHT2),
                            (S.TEXT2, S.DARK2))])
        print(len({argb("scheme_color", m) for m in S.__members__.values() if m not in (S.NOT_DEFINED, S.STYLE_COLOR)}))
    """).stdout.splitlines()
    assert out == ["[]", "[]", "['FFF0F8FF', 'FF9ACD32']", "[True, True, True, True]", "12"]


# (the colour's form, its steps, the drawing colour they give)
STEPS = [
    ("c.preset_color = z.PresetColor.RED", [("SHADE", 0.5)], "Color(argb=0xFF800000)"),
    ("c.preset_color = z.PresetColor.BLUE", [("TINT", 0.25)], "Color(argb=0xFFBFBFFF)"),
    ("c.color = P.Color(0xFF102030)", [("INVERSE", None)], "Color(argb=0xFFEFDFCF)"),
    ("c.preset_color = z.PresetColor.RED", [("GRAYSCALE", None)], "Color(argb=0xFF4C4C4C)"),
    ("c.preset_color = z.PresetColor.RED", [("COMPLEMENT", None)], "Color(argb=0xFF00FFFF)"),
    ("c.preset_color = z.PresetColor.RED", [("ADD_HUE", 120), ("SET_ALPHA", 0.5)], "Color(argb=0x8000FF00)"),
    ("c.preset_color = z.PresetColor.RED", [("SET_LUMINANCE", 0.25), ("MULTIPLY_ALPHA", 0.5)],
     "Color(argb=0x80800000)"),
    ("c.preset_color = z.PresetColor.WHITE", [("SET_SATURATION", 1), ("MULTIPLY_GREEN", 0.5), ("ADD_RED", -1)],
     "Color(argb=0xFF0080FF)"),
    ("c.color = P.Color(0xFF808080)", [("GAMMA", None)], "Color(argb=0xFFBABABA)"),
    ("c.color = P.Color(0xFF808080)", [("INVERSE_GAMMA", None)], "Color(argb=0xFF383838)"),
    # no colour stays no colour
    ("pass", [("SET_ALPHA", 1)], "Color(argb=0x00000000)"),
]


def test_the_steps_transform_the_colour_in_order(build):
    out = build.run(prelude=PRELUDE, code="""
        for statement, steps in %r:
            c = colour()
            exec(statement)
            before = forms(c)[2]
            for name, parameter in steps:
                if parameter is None:
                    c.color_transform.add(getattr(Op, name))
                else:
                    c.color_transform.add(getattr(Op, name), parameter)
            print(c.color, forms(c)[2] == before)
        c.color_transform.clear()
        print(c.color)
    """ % [(statement, steps) for statement, steps, _ in STEPS]).stdout.splitlines()
    # the forms' own values are those before the steps
    assert out == [f"{expected} True" for *_, expected in STEPS] + ["Color(argb=0x00000000)"]


def test_a_scheme_colour_is_the_colour_of_the_theme_in_effect_where_it_lies(build):
    # On a slide the slide's theme in effect, in the presentation alone its master theme, and
    # nowhere (or in a colour scheme itself) the default theme; every form and step reads it.
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        slide = p.zeduva[0]
        override = slide.theme_manager.override_theme
        override.init_color_scheme()
        override.color_scheme.accent1.color = P.Color(0xFF804020)
        p.master_theme.color_scheme.accent1.color = P.Color(0xFF102030)
        on_slide = slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10).fill_format.solid_fill_color
        in_deck, nowhere = p.slide_show_settings.pen_color, z.PortionFormat().highlight_color
        p.master_theme.color_scheme.accent2.scheme_color = z.SchemeColor.ACCENT1
        for c in (on_slide, in_deck, nowhere, p.master_theme.color_scheme.accent2):
            c.scheme_color = z.SchemeColor.ACCENT1
            print(forms(c))
        on_slide.color_transform.add(Op.SHADE, 0.5)
        print(on_slide.color)
        nowhere.copy_from(on_slide)
        print(nowhere.scheme_color.name, nowhere.color)
        on_slide.color_type = z.ColorType.RGB
        override.clear()
        print(forms(on_slide)[:3])
    """).stdout.splitlines()
    assert out == [
        "('SCHEME', Color(argb=0xFF804020), (128, 64, 32), (0.502, 0.251, 0.125), (20.0, 0.6, 0.314), "
        "'NOT_DEFINED', 'ACCENT1', 'NOT_DEFINED', '#804020')",
        "('SCHEME', Color(argb=0xFF102030), (16, 32, 48), (0.063, 0.125, 0.188), (210.0, 0.5, 0.125), "
        "'NOT_DEFINED', 'ACCENT1', 'NOT_DEFINED', '#102030')",
        "('SCHEME', Color(argb=0xFF2E6FAC), (46, 111, 172), (0.18, 0.435, 0.675), (209.048, 0.578, 0.427), "
        "'NOT_DEFINED', 'ACCENT1', 'NOT_DEFINED', '#2E6FAC')",
        "('SCHEME', Color(argb=0xFF2E6FAC), (46, 111, 172), (0.18, 0.435, 0.675), (209.048, 0.578, 0.427), "
        "'NOT_DEFINED', 'ACCENT1', 'NOT_DEFINED', '#2E6FAC')",
        "Color(argb=0xFF402010)",
        # the copy names the scheme colour, which it takes from where it lies itself
        "ACCENT1 Color(argb=0xFF173856)",
        # switched to RGB, the colour keeps what the theme gave it then, its step still applied
        "('RGB', Color(argb=0xFF402010), (128, 64, 32))",
    ]


def test_a_copy_takes_the_form_its_value_and_steps(build):
    out = build.run(prelude=PRELUDE, code="""
        source, target = colour(), colour()
        source.color = P.Color(0x40112233)
        source.color_transform.add(Op.SHADE, 0.5)
        target.copy_from(source)
        source.color_transform.clear()
        source.preset_color = z.PresetColor.RED
        print(forms(target)[:3], len(target.color_transform), source.color)
        hsl = colour()
        hsl.hue, hsl.saturation, hsl.luminance = 60, 1, 0.5
        target.copy_from(z.IColorFormat._cast_as(hsl).value)
        print(type(z.IColorFormat._cast_as(hsl).value).__name__, forms(target)[:2], len(target.color_transform))
        target.copy_from(target)
        print(forms(target)[:2])
        print(attempt(lambda: target.copy_from(42)), "|", attempt(lambda: target.copy_from(None)).split(":")[0])
    """).stdout.splitlines()
    assert out == [
        "('RGB', Color(argb=0x4009111A), (17, 34, 51)) 1 Color(argb=0x40FF0000)",
        "IColorFormat ('HSL', Color(argb=0xFFFFFF00)) 0",
        "('HSL', Color(argb=0xFFFFFF00))",
        "TypeError: can't build IColorFormat value from 'int' | RuntimeError",
    ]


def test_setters_refuse_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE, code="""
        c = colour()
        for name, value in [("r", 255), ("r", 256), ("r", -1), ("r", True), ("g", 1.0), ("float_r", 1), ("float_g", 0.1),
                            ("hue", True), ("color_type", 1), ("color_type", z.ColorType.RGB),
                            ("preset_color", z.SchemeColor.ACCENT1), ("scheme_color", z.ColorType.SCHEME),
                            ("system_color", None), ("color", None), ("color", 0xFF000000)]:
            print(name, attempt(lambda: setattr(c, name, value)), repr(getattr(c, name)))
        def delete(name):
            exec("del c." + name)
        for name in ("color", "r", "color_type", "color_transform", "as_i_fill_param_source", "slide"):
            print(attempt(lambda: delete(name)))
        print(attempt(lambda: setattr(c, "color_transform", None)))
        print(attempt(c.to_string), "|", attempt(lambda: c.to_string(0)), "|",
              attempt(lambda: c.to_string(format=z.ColorStringFormat.VML)))
    """).stdout.splitlines()
    cls = "'zelkor.zeduva.ColorFormat' objects"
    assert out == [
        "r None 255",
        "r OverflowError: value too big to convert to 'Byte' 255",
        "r OverflowError: can't convert negative int to unsigned 255",
        "r TypeError: can't build 'Byte' from 'bool' 255",
        "g TypeError: can't build 'Byte' from 'float' 0",
        "float_r None 1.0",
        "float_g None 0.10000000149011612",
        "hue TypeError: can't build 'Single' from 'bool' 6.0",
        "color_type TypeError: can't build ColorType value from 'int' <ColorType.RGB_PERCENTAGE: 1>",
        "color_type None <ColorType.RGB: 0>",
        "preset_color TypeError: can't build PresetColor value from 'SchemeColor' <PresetColor.NOT_DEFINED: -1>",
        "scheme_color TypeError: can't build SchemeColor value from 'ColorType' <SchemeColor.NOT_DEFINED: -1>",
        "system_color TypeError: can't build SystemColor value from 'NoneType' <SystemColor.NOT_DEFINED: -1>",
        "color TypeError: can't build Color value from 'NoneType' Color(argb=0xFFFF1A00)",
        "color TypeError: can't build Color value from 'int' Color(argb=0xFFFF1A00)",
        # a property that can be set cannot be deleted; one that cannot be set is not writable
        f"TypeError: can't delete the 'color' attribute of {cls}",
        f"TypeError: can't delete the 'r' attribute of {cls}",
        f"TypeError: can't delete the 'color_type' attribute of {cls}",
        f"AttributeError: attribute 'color_transform' of {cls} is not writable",
        f"AttributeError: attribute 'as_i_fill_param_source' of {cls} is not writable",
        f"AttributeError: attribute 'slide' of {cls} is not writable",
        f"AttributeError: attribute 'color_transform' of {cls} is not writable",
        f"TypeError: {missing_argument('to_string', 'format', 1)} | "
        "TypeError: can't build ColorStringFormat value from 'int' | #FF1A00",
    ]


def test_host_states(build):
    # The colour format asks its base, the component interfaces and its own interface, not the
    # fill parameter source, whose failure refuses only what would be made as that interface.
    names = ["ColorFormat", "IColorFormat", "IFillParamSource"]
    refused_interface = probe.host_states(build, names, [("WrpCs_IColorFo_25426430", "get_AsIFillParamSource")])
    assert refused_interface == probe.binding_outcomes([("WrpCs_IColorFo_25426430", "get_AsIFillParamSource", True),
                                                        ("WrpCs_IColorFo_25426430", "get_AsIFillParamSource", False),
                                                        None])
    refuse = "WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_IFillPar_C686E206.btp_IsAssignable"
    out = build.run(prelude=PRELUDE, code="""
        c = colour()
        c.preset_color = z.PresetColor.NAVY
        print(type(c.as_i_fill_param_source).__name__, c.as_i_fill_param_source.color)
        try:
            z.IFillParamSource.__new__(z.IFillParamSource)
        except TypeError as e:
            print(probe.chain(e))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=refuse)).stdout.splitlines()
    assert out == ["ColorFormat Color(argb=0xFF000080)"] + probe.binding_outcomes(
        [("WrpCs_IFillPar_C686E206", "btp_IsAssignable", False)])
    # a colour handed out when the class cannot be bound raises the binding error
    out = build.run(prelude=PRELUDE, code="""
        try:
            colour()
        except TypeError as e:
            print(probe.chain(e))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE="WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_ColorFor_4C1AB4A7.get_Hue"))
    assert out.stdout.splitlines() == probe.binding_outcomes([("WrpCs_ColorFor_4C1AB4A7", "get_Hue", False)])
