"""The effect factory and the image transform factory: the four types against their tables and
bindings; transforms made from their arguments, standing alone until a picture's list takes them;
shape effects made and set on a shape's effect format; and the transform factory handed out."""
import binding_checks
import probe
from interpreter_messages import missing_argument, noargs, too_many_keywords
from probe import BUILT_INS, CLASS_TAIL, INTERFACE_TAIL

PRELUDE = """
import zelkor.zeduva as z
import probe
from probe import attempt, chain
E = z.effects
"""

CREATES = ["create_alpha_bi_level", "create_alph_ceiling", "create_alpha_floor", "create_alpha_inverse",
           "create_alpha_modulate", "create_alpha_modulate_fixed", "create_alpha_replace", "create_bi_level",
           "create_blur", "create_color_change", "create_color_replace", "create_duotone", "create_fill_overlay",
           "create_gray_scale", "create_hsl", "create_luminance", "create_tint"]
CREATE_ENTRIES = [f"call_000_Create{kind}" for kind in (
    "AlphaBiLevel", "AlphCeiling", "AlphaFloor", "AlphaInverse", "AlphaModulate", "AlphaModulateFixed", "AlphaReplace",
    "BiLevel", "Blur", "ColorChange", "ColorReplace", "Duotone", "FillOverlay", "GrayScale", "HSL", "Luminance", "Tint")]
EFFECTS = ["create_glow", "create_inner_shadow", "create_outer_shadow", "create_preset_shadow", "create_reflection",
           "create_soft_edge"]
EFFECT_ENTRIES = ["call_000_CreateGlow", "call_000_CreateInnerShadow", "call_000_CreateOuterShadow",
                  "call_000_CreatePresetShadow", "call_000_CreateReflection", "call_000_CreateSoftEdge",
                  "get_ImageTransformOperationFactory"]

# (type, own name of its binding class, interfaces, what calling it gives, members in table order,
# entries in binding order)
SURFACES = [
    ("IImageTransformOperationFactory", "WrpCs_IImageTr_9324662D", None, "TypeError: type has no available constructor",
     CREATES + BUILT_INS, CREATE_ENTRIES + INTERFACE_TAIL),
    ("ImageTransformOperationFactory", "WrpCs_ImageTra_A20607A4", ["IImageTransformOperationFactory"],
     "ImageTransformOperationFactory", CREATES + BUILT_INS,
     ["ctor_000_ImageTransformOperationFactory"] + CREATE_ENTRIES + CLASS_TAIL),
    ("IEffectFactory", "WrpCs_IEffectF_2A77130B", None, "TypeError: type has no available constructor",
     EFFECTS + BUILT_INS + ["image_transform_operation_factory"], EFFECT_ENTRIES + INTERFACE_TAIL),
    ("EffectFactory", "WrpCs_EffectFa_73F56D6C", ["IEffectFactory"], "EffectFactory",
     EFFECTS + BUILT_INS + ["image_transform_operation_factory"], ["ctor_000_EffectFactory"] + EFFECT_ENTRIES + CLASS_TAIL),
]


def test_each_type_has_its_interfaces_and_members_in_table_order(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for name in {[s[0] for s in SURFACES]!r}:
            T = getattr(E, name)
            made = attempt(T)
            sets = [vars(T).get(s) for s in ("_additional_interfaces", "_implicit_interfaces")]
            print(T.__name__, T.__base__.__name__, sets[0] and sorted(i.__name__ for i in sets[0]), sets[0] == sets[1],
                  made if isinstance(made, str) else type(made).__name__)
            print(probe.members(T))
    """).stdout.splitlines()
    assert out == [line for name, _, interfaces, made, members, _ in SURFACES
                   for line in (f"{name} object {interfaces} True {made}", str(members))]


test_each_binding_stops_at_its_first_missing_entry = binding_checks.stop_test(
    "zelkor.zeduva.effects", "WrpNs_Effects",
    [(name, wrapper, entries) for name, wrapper, *_, entries in SURFACES])


def test_the_classes_do_not_ask_their_interfaces(build):
    # Both interfaces broken: the classes are still made and answer; the interfaces are not.
    names = ["ImageTransformOperationFactory", "EffectFactory", "IImageTransformOperationFactory", "IEffectFactory"]
    got = probe.host_states(build, names, [("WrpNs_Effects.WrpCs_IImageTr_9324662D", "btp_IsAssignable"),
                                           ("WrpNs_Effects.WrpCs_IEffectF_2A77130B", "btp_IsAssignable")],
                            "zelkor.zeduva.effects")
    assert got[:2] == ["None", "None"]
    assert all(line.startswith("[('TypeError', \"While initializing") for line in got[2:])


# create method, its arguments, the class made, what its settings read back, and what its view
# in effect reads back (cast to its own interface)
MADE = [
    ("create_alpha_bi_level", "0.1", "AlphaBiLevel", "t.threshold", "v.threshold",
     "0.10000000149011612 0.10000000149011612"),
    ("create_alph_ceiling", "", "AlphaCeiling", "''", "''", " "),
    ("create_alpha_floor", "", "AlphaFloor", "''", "''", " "),
    ("create_alpha_inverse", "", "AlphaInverse", "''", "''", " "),
    ("create_alpha_modulate", "", "AlphaModulate", "''", "''", " "),
    ("create_alpha_modulate_fixed", "amount=3", "AlphaModulateFixed", "t.amount", "v.amount", "3.0 3.0"),
    ("create_alpha_replace", "alpha=0.5", "AlphaReplace", "''", "v.alpha", " 0.5"),
    ("create_bi_level", "0.5", "BiLevel", "''", "v.threshold", " 0.5"),
    ("create_blur", "radius=4, grow=False", "Blur", "(t.radius, t.grow)", "(v.radius, v.grow)",
     "(4.0, False) (4.0, False)"),
    ("create_color_change", "", "ColorChange", "type(t.to_color).__name__", "''", "ColorFormat "),
    ("create_color_replace", "", "ColorReplace", "type(t.color).__name__", "''", "ColorFormat "),
    ("create_duotone", "", "Duotone", "type(t.color2).__name__", "''", "ColorFormat "),
    ("create_fill_overlay", "", "FillOverlay", "type(t.fill_format).__name__", "''", "FillFormat "),
    ("create_gray_scale", "", "GrayScale", "''", "''", " "),
    ("create_hsl", "hue=30, saturation=-0.25, luminance=0.75", "HSL", "''", "(v.hue, v.saturation, v.luminance)",
     " (30.0, -0.25, 0.75)"),
    ("create_luminance", "-0.5, 1", "Luminance", "''", "(v.brightness, v.contrast)", " (-0.5, 1.0)"),
    ("create_tint", "180, 0.25", "Tint", "''", "(v.hue, v.amount)", " (180.0, 0.25)"),
]


def test_each_create_method_makes_a_new_transform_from_its_arguments(build):
    out = build.run(prelude=PRELUDE, code=f"""
        f = E.ImageTransformOperationFactory()
        view = E.IImageTransformOperationFactory._cast_to(f).value
        print(type(view).__name__)
        for method, args, kind, settings, seen, _ in {MADE!r}:
            t = eval("f." + method + "(" + args + ")")
            again = eval("view." + method + "(" + args + ")")
            v = getattr(E, "I" + kind + "EffectiveData")._cast_to(t.get_effective()).value
            print(type(t).__name__, type(again).__name__, t != again, t.slide, eval(settings), eval(seen))
    """).stdout.splitlines()
    assert out == ["IImageTransformOperationFactory"] + [
        f"{kind} {kind} True None {readback}" for _, _, kind, _, _, readback in MADE]


def test_create_methods_refuse_what_their_parameters_do_not_take(build):
    out = build.run(prelude=PRELUDE, code="""
        f = E.ImageTransformOperationFactory()
        print([hasattr(T, n) for T in (f, E.IImageTransformOperationFactory) for n in ("create_alph_ceiling",
                                                                                      "create_alpha_ceiling")])
        for call in (lambda: f.create_alph_ceiling(1), lambda: f.create_blur(2, 1), lambda: f.create_hsl(1, 2),
                     lambda: f.create_luminance(brightness=1, contrast="2"), lambda: f.create_tint(1, 2, 3),
                     lambda: f.create_blur(True, True), lambda: E.ImageTransformOperationFactory(1),
                     lambda: E.IImageTransformOperationFactory()):
            print(attempt(call))
        print(type(f.create_blur(2, True)).__name__)
    """).stdout.splitlines()
    assert out == [
        "[True, False, True, False]",
        f"TypeError: {noargs('ImageTransformOperationFactory.create_alph_ceiling')} (1 given)",
        "TypeError: can't build bool from 'int'",
        f"TypeError: {missing_argument('create_hsl', 'luminance', 3)}",
        "TypeError: can't build 'Single' from 'str'",
        "TypeError: create_tint() takes at most 2 arguments (3 given)",
        "TypeError: can't build 'Double' from 'bool'",
        "TypeError: ImageTransformOperationFactory() takes at most 0 arguments (1 given)",
        "TypeError: type has no available constructor",
        "Blur",
    ]


def test_a_made_transform_joins_a_picture_and_lies_on_its_slide(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        png = b"\\x89PNG\\r\\n\\x1a\\n\\0\\0\\0\\rIHDR" + bytes(8) + b"\\x08\\x02\\0\\0\\0"
        frame = p.zeduva[0].shapes.add_picture_frame(z.ShapeType.RECTANGLE, 1, 1, 2, 2, p.images.add_image(png))
        tint = E.EffectFactory().image_transform_operation_factory.create_tint(hue=45, amount=0.5)
        transforms = frame.picture_format.picture.image_transform
        transforms.append(tint)
        print(tint.slide == p.zeduva[0], transforms[0] == tint, type(transforms[0]).__name__)
    """).stdout.splitlines()
    assert out == ["True True Tint"]


# create method: the class of what it makes, and the effect format's slot that takes it
SHAPE_EFFECTS = {"create_glow": ("Glow", "glow_effect"), "create_inner_shadow": ("InnerShadow", "inner_shadow_effect"),
                 "create_outer_shadow": ("OuterShadow", "outer_shadow_effect"),
                 "create_preset_shadow": ("PresetShadow", "preset_shadow_effect"),
                 "create_reflection": ("Reflection", "reflection_effect"), "create_soft_edge": ("SoftEdge", "soft_edge_effect")}


def test_the_effect_factory_makes_shape_effects_that_an_effect_format_takes(build):
    out = build.run(prelude=PRELUDE, code=f"""
        f = E.EffectFactory()
        view = E.IEffectFactory._cast_to(f).value
        print(type(view).__name__, type(f.image_transform_operation_factory).__name__,
              type(view.image_transform_operation_factory).__name__)
        p = z.Presentation()
        look = p.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10).effect_format
        for method, (kind, slot) in {SHAPE_EFFECTS!r}.items():
            made, again = getattr(f, method)(), getattr(view, method)()
            setattr(look, slot, made)
            print(type(made).__name__, type(again).__name__, made != again, getattr(look, slot) == made,
                  type(getattr(look.get_effective(), slot)).__name__)
        print(look.is_no_effects)
    """).stdout.splitlines()
    assert out == ["IEffectFactory ImageTransformOperationFactory ImageTransformOperationFactory"] + [
        f"{kind} {kind} True True I{kind}EffectiveData" for kind, _ in SHAPE_EFFECTS.values()] + ["False"]


def test_the_effect_factory_refuses_arguments_and_keeps_its_transform_factory(build):
    out = build.run(prelude=PRELUDE, code="""
        f = E.EffectFactory()
        print(attempt(lambda: E.EffectFactory(None)), attempt(lambda: E.EffectFactory(x=1)))
        print(attempt(lambda: E.IEffectFactory()), attempt(lambda: f.create_glow(1)))
        def assign():
            f.image_transform_operation_factory = None
        def delete():
            del f.image_transform_operation_factory
        print(attempt(assign).split(":")[0], attempt(delete).split(":")[0])
        print(attempt(lambda: E.IEffectFactory._reinterpret_obj(5)), E.EffectFactory._is_assignable(5),
              E.IEffectFactory._is_assignable(f))
    """).stdout.splitlines()
    assert out == [
        "TypeError: EffectFactory() takes at most 0 arguments (1 given) "
        f"TypeError: {too_many_keywords('EffectFactory', 0, 1)}",
        f"TypeError: type has no available constructor TypeError: {noargs('EffectFactory.create_glow')} (1 given)",
        "AttributeError AttributeError",
        "TypeError: cannot convert from  'int' to 'zelkor.zeduva.effects.IEffectFactory' False True",
    ]
