"""The effects of shapes, portions and backgrounds: the effect format class, its interface, its
effective view, the parameter source and the preset shadows as Python sees them; effects switched
on, replaced, read in effect and switched off, through the class and the interface; copies that
keep effects of their own; a saved deck that keeps them; the refusals and the host states."""
import pytest

import probe
from interpreter_messages import missing_argument, noargs


PRELUDE = """
import io
import probe
from probe import attempt
import zelkor.zeduva as z
fx = z.effects
import decks
presentation, slide, new_shape = decks.rectangles()
SLOTS = ["blur", "fill_overlay", "glow", "inner_shadow", "outer_shadow", "preset_shadow", "reflection", "soft_edge"]
def switch_on(f, slot):
    if slot == "blur":
        f.set_blur_effect(2, False)
    else:
        getattr(f, f"enable_{slot}_effect")()
def present(f):
    return [type(getattr(f, f"{s}_effect")).__name__ for s in SLOTS if getattr(f, f"{s}_effect") is not None]
from probe import calls
"""

EDITABLE = (["set_blur_effect"] + [f"enable_{s}_effect" for s in
            ["fill_overlay", "glow", "inner_shadow", "outer_shadow", "preset_shadow", "reflection", "soft_edge"]]
            + [f"disable_{s}_effect" for s in
               ["blur", "fill_overlay", "glow", "inner_shadow", "outer_shadow", "preset_shadow", "reflection", "soft_edge"]]
            + ["get_effective", "get_type", "is_no_effects"]
            + [f"{s}_effect" for s in
               ["blur", "fill_overlay", "glow", "inner_shadow", "outer_shadow", "preset_shadow", "reflection", "soft_edge"]])
EFFECTS = ["IBlur", "IFillOverlay", "IGlow", "IInnerShadow", "IOuterShadow", "IPresetShadow", "IReflection", "ISoftEdge"]
# What the format's slots give back: the effect's own class where one is registered.
RETURNED = ["Blur", "FillOverlay", "Glow", "InnerShadow", "OuterShadow", "PresetShadow", "Reflection", "SoftEdge"]
PRESETS = ["TOP_LEFT_DROP_SHADOW", "TOP_LEFT_LARGE_DROP_SHADOW", "BACK_LEFT_LONG_PERSPECTIVE_SHADOW",
           "BACK_RIGHT_LONG_PERSPECTIVE_SHADOW", "TOP_LEFT_DOUBLE_DROP_SHADOW", "BOTTOM_RIGHT_SMALL_DROP_SHADOW",
           "FRONT_LEFT_LONG_PERSPECTIVE_SHADOW", "FRONT_RIGHT_LONG_PERSPECTIVE_SHADOW", "OUTER_BOX_SHADOW_3D",
           "INNER_BOX_SHADOW_3D", "BACK_CENTER_PERSPECTIVE_SHADOW", "TOP_RIGHT_DROP_SHADOW", "FRONT_BOTTOM_SHADOW",
           "BACK_LEFT_PERSPECTIVE_SHADOW", "BACK_RIGHT_PERSPECTIVE_SHADOW", "BOTTOM_LEFT_DROP_SHADOW",
           "BOTTOM_RIGHT_DROP_SHADOW", "FRONT_LEFT_PERSPECTIVE_SHADOW", "FRONT_RIGHT_PERSPECTIVE_SHADOW",
           "TOP_LEFT_SMALL_DROP_SHADOW"]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        probe.print_surfaces(z.EffectFormat, z.IEffectFormat, z.IEffectFormatEffectiveData, z.IEffectParamSource)
        print([(m.name, m.value) for m in z.PresetShadowType.__members__.values()])
        print(z.PresetShadowType.__mro__[1].__name__)
        f = new_shape().effect_format
        print(type(f).__name__, f.slide == slide, f.presentation == presentation, type(f.as_i_effect_param_source).__name__,
              type(z.IEffectFormat._cast_to(f).value.as_i_effect_param_source).__name__,
              type(f.get_effective()).__name__, type(f.get_effective().as_i_effect_param_source).__name__,
              type(f.as_i_presentation_component).__name__)
    """).stdout.splitlines()
    none = "TypeError: type has no available constructor"
    sets = ["IEffectFormat", "IEffectParamSource", "IPresentationComponent", "ISlideComponent"]
    effective = ["get_type", "is_no_effects"] + EDITABLE[-8:] + ["as_i_effect_param_source"]
    assert out == [
        f"EffectFormat PVIObject {[sets, sets]} {none}",
        str(EDITABLE + ["slide", "presentation", "as_i_effect_param_source"]),
        f"IEffectFormat object {[['IEffectParamSource']] * 2} {none}", str(EDITABLE + ["as_i_effect_param_source"]),
        f"IEffectFormatEffectiveData object {[['IEffectParamSource']] * 2} {none}", str(effective),
        f"IEffectParamSource object [[], []] {none}", "['get_type']",
        str([(name, value) for value, name in enumerate(PRESETS)]),
        "IntFlag",
        # The upcast of a class object is that object's class; the view is never a class.
        "EffectFormat True True EffectFormat EffectFormat IEffectFormatEffectiveData IEffectParamSource EffectFormat",
    ]


@pytest.mark.parametrize("value, written", [
    ("z.PresetShadowType.TOP_LEFT_DROP_SHADOW", "1 0"),
    ("z.PresetShadowType.TOP_LEFT_SMALL_DROP_SHADOW", "1 19"),
    ("z.PresetShadowType.FRONT_BOTTOM_SHADOW | z.PresetShadowType.TOP_LEFT_LARGE_DROP_SHADOW", "1 13"),
    ("3", "0 99"),
    ("z.LineSketchType.CURVED", "0 99"),
])
def test_preset_shadows_cross_as_signed_32_bit_members_only(build, value, written):
    out = build.run(prelude=PRELUDE, code=f"""
        try:
            print(probe.enum_to_clr(z, "314ABF85", "PresetShadowType", "i", {value}))
        except TypeError as error:
            print("0 99", error)
        print(repr(probe.enum_to_py(z, "314ABF85", "PresetShadowType", "i", 7)))
    """).stdout.splitlines()
    assert out[0].startswith(written)
    assert out[1] == "<PresetShadowType.FRONT_RIGHT_LONG_PERSPECTIVE_SHADOW: 7>"
    if written == "0 99":
        assert "can't build PresetShadowType value from" in out[0]


def test_effects_are_switched_on_read_in_effect_and_switched_off(build):
    # Through the class and the interface alike: each slot on its own, the others staying empty.
    out = build.run(prelude=PRELUDE, code="""
        for view in (lambda f: f, lambda f: z.IEffectFormat._cast_to(f).value):
            f = view(new_shape().effect_format)
            print(type(f).__name__, f.is_no_effects, present(f), f.get_effective().is_no_effects)
            for slot in SLOTS:
                switch_on(f, slot)
                e = f.get_effective()
                print(slot, f.is_no_effects, present(f), e.is_no_effects,
                      [type(getattr(e, f"{s}_effect")).__name__ for s in SLOTS if getattr(e, f"{s}_effect") is not None])
                getattr(f, f"disable_{slot}_effect")()
                print(f.is_no_effects, present(f))
    """).stdout.splitlines()
    def road(cls):
        lines = [f"{cls} True [] True"]
        for slot, effect, returned in zip(["blur", "fill_overlay", "glow", "inner_shadow", "outer_shadow",
                                           "preset_shadow", "reflection", "soft_edge"], EFFECTS, RETURNED):
            lines += [f"{slot} False ['{returned}'] False ['{effect}EffectiveData']", "True []"]
        return lines
    assert out == road("EffectFormat") + road("IEffectFormat")


def test_effects_are_kept_replaced_and_moved(build):
    out = build.run(prelude=PRELUDE, code="""
        f, g = new_shape().effect_format, new_shape().effect_format
        for call in (lambda: f.set_blur_effect(radius=2, grow=False), lambda: f.set_blur_effect(grow=True, radius=4.5),
                     lambda: f.enable_glow_effect(), lambda: f.enable_glow_effect()):
            print(*calls(call))
        glow = f.glow_effect
        f.enable_glow_effect()
        print(f.glow_effect == glow, present(f))
        # An effect of one format can be given to another; None empties a slot.
        g.glow_effect = glow
        f.glow_effect = None
        g.blur_effect = f.blur_effect
        print(present(f), present(g), g.glow_effect == glow)
        f.blur_effect = None
        print(f.is_no_effects, present(g))
    """).stdout.splitlines()
    assert out == [
        "None ['EffectFo_16C65711.call_000_SetBlurEffect(Double, False)']",
        "None ['EffectFo_16C65711.call_000_SetBlurEffect(Double, True)']",
        "None ['EffectFo_16C65711.call_000_EnableGlowEffect()']",
        "None ['EffectFo_16C65711.call_000_EnableGlowEffect()']",
        # Enabling an effect that is on keeps it.
        "True ['Blur', 'Glow']",
        "['Blur'] ['Blur', 'Glow'] True",
        "True ['Blur', 'Glow']",
    ]


def test_portions_backgrounds_and_copies_have_effects_of_their_own(build):
    out = build.run(prelude=PRELUDE, code="""
        shape = new_shape()
        shape.add_text_frame("one")
        portion = shape.text_frame.paragraphs[0].portions[0]
        pf, bf = portion.portion_format, slide.background
        pf.effect_format.enable_reflection_effect()
        bf.effect_format.enable_soft_edge_effect()
        shape.effect_format.enable_outer_shadow_effect()
        # A character format's effects lie where the format does.
        print(type(pf.effect_format).__name__, pf.effect_format.slide == pf.slide, present(pf.effect_format),
              type(bf.effect_format).__name__, bf.effect_format.slide == slide, present(bf.effect_format))
        # In effect: the characters' own effects; a themed background shows the effects of the
        # layout it follows, one of its own its own.
        themed = present(bf.get_effective().effect_format)
        bf.type = z.BackgroundType.OWN_BACKGROUND
        print(present(pf.get_effective().effect_format), themed, present(bf.get_effective().effect_format))
        copy = slide.shapes.add_clone(shape)
        other = presentation.zeduva.add_clone(slide)
        shape.effect_format.disable_outer_shadow_effect()
        shape.effect_format.enable_glow_effect()
        pf.effect_format.disable_reflection_effect()
        bf.effect_format.disable_soft_edge_effect()
        copy_pf = copy.text_frame.paragraphs[0].portions[0].portion_format
        print(present(copy.effect_format), present(copy_pf.effect_format), present(other.background.effect_format),
              present(shape.effect_format), copy.effect_format.slide == slide)
        # Saved and read back, the effects are still there.
        buffer = io.BytesIO()
        presentation.save(buffer, z.export.SaveFormat.PPTX)
        loaded = z.Presentation(io.BytesIO(buffer.getvalue()))
        s = loaded.zeduva[0].shapes
        print(present(s[len(s) - 1].effect_format), present(s[len(s) - 2].effect_format),
              present(loaded.zeduva[1].background.effect_format))
    """).stdout.splitlines()
    assert out == [
        "EffectFormat True ['Reflection'] EffectFormat True ['SoftEdge']",
        "['IReflectionEffectiveData'] [] ['ISoftEdgeEffectiveData']",
        "['OuterShadow'] ['Reflection'] ['SoftEdge'] ['Glow'] True",
        "['OuterShadow'] ['Glow'] ['SoftEdge']",
    ]


def test_portions_with_the_same_effects_are_alike(build):
    # Two runs of text join when their effects say the same, and stay apart when they differ.
    out = build.run(prelude=PRELUDE, code="""
        tf = new_shape().add_text_frame("")
        paragraph = tf.paragraphs[0]
        for text, blur in (("a", 2), ("b", 2), ("c", 3)):
            p = z.Portion(text)
            p.portion_format.effect_format.set_blur_effect(blur, False)
            paragraph.portions.add(p)
        paragraph.portions[0].portion_format.effect_format.set_blur_effect(2, False)
        slide.join_portions_with_same_formatting()
        print([p.text for p in paragraph.portions])
    """).stdout.splitlines()
    assert out == ["['ab', 'c']"]


def test_refusals(build):
    out = build.run(prelude=PRELUDE, code="""
        f = new_shape().effect_format
        f.enable_glow_effect()
        e = f.get_effective()
        for call in (lambda: f.set_blur_effect(4.5, 1), lambda: f.set_blur_effect(True, True),
                     lambda: f.set_blur_effect("2", True), lambda: f.set_blur_effect(4.5),
                     lambda: f.set_blur_effect(4.5, True, 1), lambda: f.set_blur_effect(4.5, grow=True, size=1),
                     lambda: f.enable_glow_effect(1), lambda: f.disable_blur_effect(None), lambda: f.get_effective(1),
                     lambda: setattr(f, "blur_effect", f.glow_effect), lambda: setattr(f, "soft_edge_effect", 1),
                     lambda: setattr(f, "reflection_effect", f), lambda: delattr(f, "glow_effect"),
                     lambda: setattr(f, "is_no_effects", True), lambda: setattr(e, "glow_effect", None)):
            print(*calls(call))
        print(present(f))
    """).stdout.splitlines()
    read_only = "AttributeError: attribute '{}' of 'zelkor.zeduva.{}' objects is not writable []"
    assert out == [
        "TypeError: can't build bool from 'int' []",
        "TypeError: can't build 'Double' from 'bool' []",
        "TypeError: can't build 'Double' from 'str' []",
        f"TypeError: {missing_argument('set_blur_effect', 'grow', 2)} []",
        "TypeError: set_blur_effect() takes at most 2 arguments (3 given) []",
        "TypeError: set_blur_effect() takes at most 2 arguments (3 given) []",
        f"TypeError: {noargs('EffectFormat.enable_glow_effect')} (1 given) []",
        f"TypeError: {noargs('EffectFormat.disable_blur_effect')} (1 given) []",
        f"TypeError: {noargs('EffectFormat.get_effective')} (1 given) []",
        "TypeError: can't build IBlur value from 'zelkor.zeduva.effects.Glow' ['EffectFo_16C65711.get_GlowEffect()']",
        "TypeError: can't build ISoftEdge value from 'int' []",
        "TypeError: can't build IReflection value from 'zelkor.zeduva.EffectFormat' []",
        "TypeError: can't delete the 'glow_effect' attribute of 'zelkor.zeduva.EffectFormat' objects []",
        read_only.format("is_no_effects", "EffectFormat"),
        read_only.format("glow_effect", "IEffectFormatEffectiveData"),
        "['Glow']",
    ]


FORMAT, INTERFACE, EFFECTIVE, SOURCE = ("WrpCs_EffectFo_16C65711", "WrpCs_IEffectF_9766A4E2", "WrpCs_IEffectF_B2E58CC2",
                                        "WrpCs_IEffectP_BEEC7CF1")
# refused entries: per type of EffectFormat, IEffectFormat, IEffectFormatEffectiveData and
# IEffectParamSource, None when it can be made, else (wrapper, entry, referenced)
BINDING_CASES = [
    ([(FORMAT, "set_SoftEdgeEffect")], [(FORMAT, "set_SoftEdgeEffect", False), None, None, None]),
    # The class asks its own interface, after the slide and presentation components.
    ([(INTERFACE, "get_AsIEffectParamSource")],
     [(INTERFACE, "get_AsIEffectParamSource", True), (INTERFACE, "get_AsIEffectParamSource", False), None, None]),
    ([(EFFECTIVE, "get_IsNoEffects")], [None, None, (EFFECTIVE, "get_IsNoEffects", False), None]),
    # Nobody asks the parameter source but itself.
    ([(SOURCE, "btp_IsAssignable")], [None, None, None, (SOURCE, "btp_IsAssignable", False)]),
    ([("WrpCs_ISlideCo_432D516C", "get_Slide"), (INTERFACE, "call_000_SetBlurEffect")],
     [("WrpCs_ISlideCo_432D516C", "get_Slide", True), (INTERFACE, "call_000_SetBlurEffect", False), None, None]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    names = ["EffectFormat", "IEffectFormat", "IEffectFormatEffectiveData", "IEffectParamSource"]
    assert probe.host_states(build, names, refused) == probe.binding_outcomes(outcomes)
