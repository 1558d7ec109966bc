"""The bi-level, blur, colour change, colour replace, duotone and fill overlay transforms: their
classes, interfaces and views in effect as Python sees them, each binding's entries in order and
the host states they make; settings read, set, refused and read back in effect; the blur and the
fill overlay as effects of a shape's effect format, kept by copies and told apart by their
settings."""
import pytest

import binding_checks
import probe
from probe import BUILT_INS, CLASS_TAIL, INTERFACE_TAIL

PRELUDE = """
import probe
from probe import attempt
import zelkor.zeduva as z
from zelkor.pictura import Color
fx = z.effects
def made(name):
    # A new transform of the model class `name`, handed over as a result of its interface.
    return probe.effect(name, getattr(fx, "I" + name))
def as_interface(o):
    return getattr(fx, "I" + type(o).__name__)._cast_to(o).value
def calls(f):
    return probe.calls(f, form="member")
"""

NAMES = ["BiLevel", "Blur", "ColorChange", "ColorReplace", "Duotone", "FillOverlay"]
# Per transform: the binding classes of the class, the interface and the view in effect; the
# properties of the class, of the interface and of the view, with the entries each binds for them.
TRANSFORMS = {
    "BiLevel": (("WrpCs_BiLevel_254A9710", "WrpCs_IBiLevel_8C0CC2A1", "WrpCs_IBiLevel_A1C303E6"),
                [], [], [("threshold", ["get_Threshold"])]),
    "Blur": (("WrpCs_Blur_B1FA65CC", "WrpCs_IBlur_A06915EB", "WrpCs_IBlurEff_CD03DB77"),
             [("radius", ["get_Radius", "set_Radius"]), ("grow", ["get_Grow", "set_Grow"])],
             [("radius", ["get_Radius", "set_Radius"]), ("grow", ["get_Grow", "set_Grow"])],
             [("radius", ["get_Radius"]), ("grow", ["get_Grow"])]),
    "ColorChange": (("WrpCs_ColorCha_63E8837A", "WrpCs_IColorCh_FA3C4DE0", "WrpCs_IColorCh_07686872"),
                    [("from_color", ["get_FromColor"]), ("to_color", ["get_ToColor"])],
                    [("from_color", ["get_FromColor"]), ("to_color", ["get_ToColor"])],
                    [("from_color", ["get_FromColor"]), ("to_color", ["get_ToColor"]), ("use_alpha", ["get_UseAlpha"])]),
    "ColorReplace": (("WrpCs_ColorRep_391C084B", "WrpCs_IColorRe_98D4D114", "WrpCs_IColorRe_755DC790"),
                     [("color", ["get_Color"])], [("color", ["get_Color"])], [("color", ["get_Color"])]),
    "Duotone": (("WrpCs_Duotone_8EC246F0", "WrpCs_IDuotone_275E1891", "WrpCs_IDuotone_22F4DFC4"),
                [("color1", ["get_Color1"]), ("color2", ["get_Color2"])],
                [("color1", ["get_Color1"]), ("color2", ["get_Color2"])],
                [("color1", ["get_Color1"]), ("color2", ["get_Color2"])]),
    # The class lists its fill before the blend, the interface and the view after it.
    "FillOverlay": (("WrpCs_FillOver_B5A4FA85", "WrpCs_IFillOve_3C821515", "WrpCs_IFillOve_F1272B9F"),
                    [("fill_format", ["get_FillFormat"]), ("blend", ["get_Blend", "set_Blend"])],
                    [("blend", ["get_Blend", "set_Blend"]), ("fill_format", ["get_FillFormat"])],
                    [("blend", ["get_Blend"]), ("fill_format", ["get_FillFormat"])]),
}


def names(properties):
    return [name for name, _ in properties]


def entries(properties):
    return [entry for _, bound in properties for entry in bound]


# (type, own name of its binding class, members in table order, entries in binding order)
SURFACES = []
for _name, ((_cls, _ifc, _view), _own, _shared, _viewed) in TRANSFORMS.items():
    SURFACES += [
        (_name, _cls, ["get_effective"] + BUILT_INS + names(_own) + ["slide", "presentation", "as_i_image_transform_operation"],
         ["call_000_GetEffective"] + entries(_own) + CLASS_TAIL),
        ("I" + _name, _ifc, ["get_effective"] + BUILT_INS + names(_shared) + ["as_i_image_transform_operation"],
         ["call_000_GetEffective"] + entries(_shared) + ["get_AsIImageTransformOperation"] + INTERFACE_TAIL),
        ("I" + _name + "EffectiveData", _view, BUILT_INS + names(_viewed) + ["as_i_effect_effective_data"],
         entries(_viewed) + ["get_AsIEffectEffectiveData"] + INTERFACE_TAIL),
    ]


def test_each_type_as_python_sees_it(build):
    out = build.run(prelude=PRELUDE, code="""
        for name in %r:
            T = getattr(fx, name)
            sets = probe.interface_sets(T)
            print(T.__name__, T.__module__, T.__base__.__name__, sets[0], sets[0] == sets[1], attempt(T),
                  vars(T)["_zelkor_clr_host"], vars(T)["_zelkor_clr_castable_obj"])
            print(probe.members(T))
    """ % [s[0] for s in SURFACES]).stdout.splitlines()
    none = "TypeError: type has no available constructor"
    expected = []
    for name, _, members, _ in SURFACES:
        if name in NAMES:
            head = (f"ImageTransformOperation {sorted(['ISlideComponent', 'IPresentationComponent', 'IImageTransformOperation', 'I' + name])}")
        elif name.endswith("EffectiveData"):
            head = "object ['IEffectEffectiveData']"
        else:
            head = "object ['IImageTransformOperation']"
        expected += [f"{name} zelkor.zeduva.effects {head} True {none} None None", str(members)]
    assert out == expected


test_each_binding_stops_at_its_first_missing_entry = binding_checks.stop_test(
    "zelkor.zeduva.effects", "WrpNs_Effects",
    [(name, wrapper, bound) for name, wrapper, _, bound in SURFACES])


def effects(wrapper):
    return f"WrpNs_Effects.{wrapper}"


BASE = effects("WrpCs_ImageTra_BEED0C1B")
# refused entries; then, per type of NAMES_CHECKED, None when it can be made, else (wrapper,
# entry, referenced)
NAMES_CHECKED = ["Blur", "IBlur", "IBlurEffectiveData", "FillOverlay", "IFillOverlay", "BiLevel"]
HOST_CASES = [
    # A class asks its own interface last; the interface asks nobody.
    ([(effects("WrpCs_IBlur_A06915EB"), "get_AsIImageTransformOperation")],
     [(effects("WrpCs_IBlur_A06915EB"), "get_AsIImageTransformOperation", True),
      (effects("WrpCs_IBlur_A06915EB"), "get_AsIImageTransformOperation", False), None, None, None, None]),
    # The base class, and through it the slide component, are asked by every class.
    ([(BASE, "btp_CastAs")], [(BASE, "btp_CastAs", True), None, None, (BASE, "btp_CastAs", True), None,
                              (BASE, "btp_CastAs", True)]),
    ([("WrpCs_ISlideCo_432D516C", "get_Slide")],
     [("WrpCs_ISlideCo_432D516C", "get_Slide", True), None, None, ("WrpCs_ISlideCo_432D516C", "get_Slide", True),
      None, ("WrpCs_ISlideCo_432D516C", "get_Slide", True)]),
    # The own proxy comes first, then the base, then the own interface.
    ([(effects("WrpCs_Blur_B1FA65CC"), "set_Grow"), (BASE, "btp_IsAssignable"),
      (effects("WrpCs_IFillOve_3C821515"), "set_Blend")],
     [(effects("WrpCs_Blur_B1FA65CC"), "set_Grow", False), None, None, (BASE, "btp_IsAssignable", True),
      (effects("WrpCs_IFillOve_3C821515"), "set_Blend", False), (BASE, "btp_IsAssignable", True)]),
    # The transform interface lends nothing and is asked by nobody.
    ([(effects("WrpCs_IImageTr_E74219A4"), "btp_TypeOf")], [None] * 6),
    ([(effects("WrpCs_IBlurEff_CD03DB77"), "get_Grow"), (effects("WrpCs_FillOver_B5A4FA85"), "get_FillFormat")],
     [None, None, (effects("WrpCs_IBlurEff_CD03DB77"), "get_Grow", False),
      (effects("WrpCs_FillOver_B5A4FA85"), "get_FillFormat", False), None, None]),
]


@pytest.mark.parametrize("refused, outcomes", HOST_CASES)
def test_host_states_ask_their_references_in_order(build, refused, outcomes):
    assert (probe.host_states(build, NAMES_CHECKED, refused, "zelkor.zeduva.effects")
            == probe.binding_outcomes(outcomes))


def test_a_result_whose_class_cannot_be_made_fails_and_a_none_effect_needs_no_binding(build):
    # With the blur's interface unbound, a managed blur cannot come back as a Blur; an effect format
    # still takes None and refuses what is no wrapper, asking no binding for either.
    out = build.run(prelude=PRELUDE, code="""
        presentation = z.Presentation()
        f = presentation.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10).effect_format
        for call in (lambda: made("Blur"), lambda: f.set_blur_effect(2, False) or f.blur_effect):
            try:
                call()
                print("made")
            except TypeError as error:
                print(probe.chain(error))
        f.blur_effect = None
        print(f.is_no_effects, attempt(lambda: setattr(f, "blur_effect", 1.5)))
        print(type(made("FillOverlay")).__name__)
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=
                       "WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Effects.WrpCs_IBlur_A06915EB.btp_CastTo")).stdout.splitlines()
    chained = str([("TypeError", "one or more refereced type is not initialized"),
                   ("TypeError", probe.binding_failure("WrpNs_Effects.WrpCs_IBlur_A06915EB", "btp_CastTo"))])
    assert out == [chained, chained, "True TypeError: can't build IBlur value from 'float'", "FillOverlay"]


def test_blur_and_fill_overlay_settings_are_read_set_and_refused(build):
    # Through the class and the interface alike; a refused value reaches no managed entry and the
    # setting keeps its value.
    out = build.run(prelude=PRELUDE, code="""
        for view in (lambda o: o, as_interface):
            b, o = view(made("Blur")), view(made("FillOverlay"))
            print(type(b).__name__, b.radius, b.grow, repr(o.blend))
            b.radius, b.grow, o.blend = 3, True, z.FillBlendMode.MULTIPLY
            print(b.radius, b.grow, repr(o.blend))
            b.radius = 0.1
            print(b.radius)
            for call in (lambda: setattr(b, "radius", True), lambda: setattr(b, "radius", "2"),
                         lambda: setattr(b, "grow", 1), lambda: setattr(b, "grow", None),
                         lambda: setattr(o, "blend", 2), lambda: setattr(o, "blend", z.FillType.SOLID),
                         lambda: delattr(b, "radius"), lambda: delattr(o, "blend"),
                         lambda: setattr(o, "fill_format", None)):
                print(*calls(call))
            print(b.radius, b.grow, repr(o.blend))
    """).stdout.splitlines()
    def road(cls, over):
        return [
            f"{cls} 0.0 False <FillBlendMode.DARKEN: 0>",
            "3.0 True <FillBlendMode.MULTIPLY: 2>",
            "0.1",
            "TypeError: can't build 'Double' from 'bool' []",
            "TypeError: can't build 'Double' from 'str' []",
            "TypeError: can't build bool from 'int' []",
            "TypeError: can't build bool from 'NoneType' []",
            "TypeError: can't build FillBlendMode value from 'int' []",
            "TypeError: can't build FillBlendMode value from 'FillType' []",
            f"TypeError: can't delete the 'radius' attribute of 'zelkor.zeduva.effects.{cls}' objects []",
            f"TypeError: can't delete the 'blend' attribute of 'zelkor.zeduva.effects.{over}' objects []",
            f"AttributeError: attribute 'fill_format' of 'zelkor.zeduva.effects.{over}' objects is not writable []",
            "0.1 True <FillBlendMode.MULTIPLY: 2>",
        ]
    assert out == road("Blur", "FillOverlay") + road("IBlur", "IFillOverlay")


def test_colours_are_formats_on_the_transform_and_drawing_colours_in_effect(build):
    # Each colour format is the transform's own; the view keeps what the transform said when it
    # was made.
    out = build.run(prelude=PRELUDE, code="""
        for view in (lambda o: o, as_interface):
            cc, cr, d = view(made("ColorChange")), view(made("ColorReplace")), view(made("Duotone"))
            formats = [cc.from_color, cc.to_color, cr.color, d.color1, d.color2]
            print([type(c).__name__ for c in formats], len({id(c) for c in formats}))
            before = (cc.get_effective(), cr.get_effective(), d.get_effective())
            for c, argb in zip(formats, (0xFF102030, 0x80405060, 0xFF708090, 0xFFA0B0C0, 0x00D0E0F0)):
                c.color = Color(argb)
            views = (cc.get_effective(), cr.get_effective(), d.get_effective())
            print([type(v).__name__ for v in views], views[0].use_alpha)
            print(views[0].from_color, views[0].to_color, views[1].color, views[2].color1, views[2].color2)
            print(before[0].from_color, before[1].color, before[2].color2)
            for call in (lambda: setattr(cr, "color", formats[0]), lambda: setattr(views[1], "color", Color(0)),
                         lambda: setattr(d, "color1", None)):
                print(attempt(call))
    """).stdout.splitlines()
    def road(prefix):
        return [
            "['ColorFormat', 'ColorFormat', 'ColorFormat', 'ColorFormat', 'ColorFormat'] 5",
            "['IColorChangeEffectiveData', 'IColorReplaceEffectiveData', 'IDuotoneEffectiveData'] False",
            "Color(argb=0xFF102030) Color(argb=0x80405060) Color(argb=0xFF708090) Color(argb=0xFFA0B0C0) "
            "Color(argb=0x00D0E0F0)",
            "Color(argb=0x00000000) Color(argb=0x00000000) Color(argb=0x00000000)",
            f"AttributeError: attribute 'color' of 'zelkor.zeduva.effects.{prefix}ColorReplace' objects is not writable",
            "AttributeError: attribute 'color' of 'zelkor.zeduva.effects.IColorReplaceEffectiveData' objects is not writable",
            f"AttributeError: attribute 'color1' of 'zelkor.zeduva.effects.{prefix}Duotone' objects is not writable",
        ]
    assert out == road("") + road("I")


def test_views_in_effect_read_what_the_transform_says(build):
    out = build.run(prelude=PRELUDE, code="""
        b, o, bl = made("Blur"), made("FillOverlay"), made("BiLevel")
        b.radius, b.grow = 0.1, True
        o.blend = z.FillBlendMode.SCREEN
        o.fill_format.fill_type = z.FillType.SOLID
        o.fill_format.solid_fill_color.color = Color(0xFF336699)
        be, oe = as_interface(b).get_effective(), as_interface(o).get_effective()
        print(type(be).__name__, be.radius, be.grow, type(oe).__name__, repr(oe.blend), type(oe.fill_format).__name__,
              repr(oe.fill_format.fill_type), oe.fill_format.solid_fill_color)
        t = bl.get_effective().threshold
        print(type(t).__name__, t, attempt(lambda: setattr(bl.get_effective(), "threshold", 0.5)))
        # A fill overlay's fill lies where the overlay lies; standing alone, nowhere.
        print(o.slide, o.presentation, o.fill_format.slide)
        for view in (be, oe, bl.get_effective()):
            print(type(view.as_i_effect_effective_data).__name__, end=" ")
        print()
    """).stdout.splitlines()
    assert out == [
        "IBlurEffectiveData 0.1 True IFillOverlayEffectiveData <FillBlendMode.SCREEN: 4> IFillFormatEffectiveData "
        "<FillType.SOLID: 1> Color(argb=0xFF336699)",
        "float 0.0 AttributeError: attribute 'threshold' of 'zelkor.zeduva.effects.IBiLevelEffectiveData' objects "
        "is not writable",
        "None None None",
        "IEffectEffectiveData IEffectEffectiveData IEffectEffectiveData ",
    ]


def test_settings_given_when_made_are_read_in_effect(build):
    # The threshold crosses as a 32-bit float; the alpha flag and the blur's settings as given.
    out = build.run(prelude=PRELUDE, code="""
        import ctypes
        make = probe.managed("Make", ctypes.c_int, ctypes.c_char_p, ctypes.c_int, ctypes.POINTER(probe.Out),
                             cls="Zelkor.WrpGen.Testing.EffectSettingsProbe")
        def given(text, declared):
            buffer, length = probe.utf16(text)
            return probe.handed(make, declared, buffer, length)
        for view in (lambda o: o, as_interface):
            bl = view(given("BiLevel Threshold=0.1", fx.IBiLevel))
            cc = view(given("ColorChange UseAlpha=True", fx.IColorChange))
            b = view(given("Blur Radius=0.1 Grow=True", fx.IBlur))
            print(type(bl).__name__, bl.get_effective().threshold, cc.get_effective().use_alpha,
                  b.get_effective().radius, b.get_effective().grow)
    """).stdout.splitlines()
    assert out == ["BiLevel 0.10000000149011612 True 0.1 True", "IBiLevel 0.10000000149011612 True 0.1 True"]


def test_upcasts_and_casts_give_the_transform_class(build):
    out = build.run(prelude=PRELUDE, code="""
        for name in %r:
            o = made(name)
            i = as_interface(o)
            up, iup = o.as_i_image_transform_operation, i.as_i_image_transform_operation
            print(type(o).__name__, type(i).__name__, type(up).__name__, type(iup).__name__, up == o, iup == o,
                  isinstance(o, fx.ImageTransformOperation), isinstance(i, fx.ImageTransformOperation),
                  hasattr(i, "slide"), type(fx.IImageTransformOperation._cast_to(o).value).__name__,
                  getattr(fx, name)._is_assignable(i), fx.IBlur._is_assignable(o))
    """ % NAMES).stdout.splitlines()
    assert out == [f"{n} I{n} {n} {n} True True True False False IImageTransformOperation True {n == 'Blur'}"
                   for n in NAMES]


SHAPES = """
import decks
presentation, slide, new_shape = decks.rectangles()
def new_format():
    return new_shape().effect_format
"""


def test_blur_and_fill_overlay_as_effects_of_a_shape(build):
    out = build.run(prelude=PRELUDE + SHAPES, code="""
        f = new_format()
        f.set_blur_effect(2, False)
        f.enable_fill_overlay_effect()
        b, o = f.blur_effect, f.fill_overlay_effect
        e = f.get_effective()
        print(type(b).__name__, b.radius, b.grow, b.get_effective().radius, b.get_effective().grow,
              type(e.blur_effect).__name__, e.blur_effect.radius, e.blur_effect.grow)
        print(b.slide == slide, b.presentation == presentation, o.slide == slide, o.fill_format.slide == slide)
        o.blend = z.FillBlendMode.LIGHTEN
        o.fill_format.fill_type = z.FillType.SOLID
        o.fill_format.solid_fill_color.color = Color(0xFF00FF00)
        e = f.get_effective().fill_overlay_effect
        print(type(o).__name__, type(e).__name__, repr(e.blend), e.fill_format.solid_fill_color)
        # Given to another format, the effect stays the same object; a blur is no fill overlay (the
        # managed side says so), and neither setter is called for it.
        g = new_format()
        g.blur_effect, g.fill_overlay_effect = b, as_interface(o)
        print(g.blur_effect == b, g.fill_overlay_effect == o, type(g.fill_overlay_effect).__name__)
        print(*calls(lambda: setattr(g, "fill_overlay_effect", b)))
        print(*calls(lambda: setattr(g, "blur_effect", o)))
        print(g.blur_effect == b)
    """).stdout.splitlines()
    assert out == [
        "Blur 2.0 False 2.0 False IBlurEffectiveData 2.0 False",
        "True True True True",
        "FillOverlay IFillOverlayEffectiveData <FillBlendMode.LIGHTEN: 1> Color(argb=0xFF00FF00)",
        "True True FillOverlay",
        "TypeError: can't build IFillOverlay value from 'zelkor.zeduva.effects.Blur' []",
        "TypeError: can't build IBlur value from 'zelkor.zeduva.effects.FillOverlay' []",
        "True",
    ]


def test_copies_keep_their_own_blur_and_fill_overlay(build):
    # A copied shape's, a copied slide's and a saved deck's formats hold copies: the same settings
    # and fill, lying where the copy lies, changed apart from the original.
    out = build.run(prelude=PRELUDE + SHAPES, code="""
        import io
        shape = slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 100, 50)
        f = shape.effect_format
        f.set_blur_effect(4.5, True)
        f.enable_fill_overlay_effect()
        o = f.fill_overlay_effect
        o.blend = z.FillBlendMode.OVERLAY
        o.fill_format.fill_type = z.FillType.SOLID
        o.fill_format.solid_fill_color.color = Color(0xFF123456)
        copies = [slide.shapes.add_clone(shape).effect_format]
        other = presentation.zeduva.add_clone(slide)
        copies.append(other.shapes[0].effect_format)
        buffer = io.BytesIO()
        presentation.save(buffer, z.export.SaveFormat.PPTX)
        loaded = z.Presentation(io.BytesIO(buffer.getvalue()))
        o.blend = z.FillBlendMode.DARKEN
        o.fill_format.solid_fill_color.color = Color(0xFF000000)
        f.blur_effect.radius = 1
        copies.append(loaded.zeduva[0].shapes[0].effect_format)
        for c in copies:
            co = c.fill_overlay_effect
            print(c.blur_effect.radius, c.blur_effect.grow, repr(co.blend), repr(co.fill_format.fill_type),
                  co.fill_format.solid_fill_color.color, co == o, co.fill_format == o.fill_format)
        print(copies[0].blur_effect.slide == slide, copies[1].fill_overlay_effect.slide == other,
              copies[1].fill_overlay_effect.fill_format.slide == other)
    """).stdout.splitlines()
    kept = "4.5 True <FillBlendMode.OVERLAY: 3> <FillType.SOLID: 1> Color(argb=0xFF123456) False False"
    assert out == [kept, kept, kept, "True True True"]


def test_portions_join_only_where_their_fill_overlays_say_the_same(build):
    out = build.run(prelude=PRELUDE + SHAPES, code="""
        tf = slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 100, 50).add_text_frame("")
        paragraph = tf.paragraphs[0]
        for text, blend, argb in (("a", z.FillBlendMode.SCREEN, 0xFF0000FF), ("b", z.FillBlendMode.SCREEN, 0xFF0000FF),
                                  ("c", z.FillBlendMode.SCREEN, 0xFFFF0000), ("d", z.FillBlendMode.DARKEN, 0xFFFF0000)):
            p = z.Portion(text)
            f = p.portion_format.effect_format
            f.enable_fill_overlay_effect()
            f.fill_overlay_effect.blend = blend
            f.fill_overlay_effect.fill_format.fill_type = z.FillType.SOLID
            f.fill_overlay_effect.fill_format.solid_fill_color.color = Color(argb)
            paragraph.portions.add(p)
        paragraph.portions[0].portion_format.effect_format.enable_fill_overlay_effect()
        first = paragraph.portions[0].portion_format.effect_format.fill_overlay_effect
        first.blend = z.FillBlendMode.SCREEN
        first.fill_format.fill_type = z.FillType.SOLID
        first.fill_format.solid_fill_color.color = Color(0xFF0000FF)
        slide.join_portions_with_same_formatting()
        print([p.text for p in paragraph.portions])
    """).stdout.splitlines()
    assert out == ["['ab', 'c', 'd']"]
