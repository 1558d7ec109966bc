"""The shape effects of the effects module: glow, soft edge, inner, outer and preset shadow and
reflection, each a class, its interface and its view in effect, as Python sees them; their
settings crossing at their widths, refused where they must be, and read back through the class,
the interface and the view; the effect format handing them out and taking them back; copies of
slides, shapes and portions that keep them; their converters, bindings and host states."""
import struct

import pytest

import binding_checks
import probe
from interpreter_messages import noargs
from probe import BUILT_INS, CLASS_TAIL, INTERFACE_TAIL

PRELUDE = """
import struct
import probe
from probe import attempt
import zelkor.zeduva as z
import zelkor.pictura as P
fx = z.effects
import decks
presentation, slide, new_shape = decks.rectangles()
def new_format():
    return new_shape().effect_format
def made(name):
    return probe.effect(name, getattr(fx, "I" + name))
from probe import calls
"""

EFFECTS = ["Glow", "SoftEdge", "InnerShadow", "OuterShadow", "PresetShadow", "Reflection"]

# Each effect: its settings in table order as (property, entry name, value kind), where the kind is
# double, single, bool, align (RectangleAlignment), preset (PresetShadowType) or colour (a colour
# format on the effect, a drawing colour in its view; read-only).
SETTINGS = {
    "Glow": [("radius", "Radius", "double"), ("color", "Color", "colour")],
    "SoftEdge": [("radius", "Radius", "double")],
    "InnerShadow": [("blur_radius", "BlurRadius", "double"), ("direction", "Direction", "single"),
                    ("distance", "Distance", "double"), ("shadow_color", "ShadowColor", "colour")],
    "OuterShadow": [("blur_radius", "BlurRadius", "double"), ("direction", "Direction", "single"),
                    ("distance", "Distance", "double"), ("shadow_color", "ShadowColor", "colour"),
                    ("rectangle_align", "RectangleAlign", "align"), ("skew_horizontal", "SkewHorizontal", "double"),
                    ("skew_vertical", "SkewVertical", "double"),
                    ("rotate_shadow_with_shape", "RotateShadowWithShape", "bool"),
                    ("scale_horizontal", "ScaleHorizontal", "double"), ("scale_vertical", "ScaleVertical", "double")],
    "PresetShadow": [("direction", "Direction", "single"), ("distance", "Distance", "double"),
                     ("shadow_color", "ShadowColor", "colour"), ("preset", "Preset", "preset")],
    "Reflection": [("start_pos_alpha", "StartPosAlpha", "single"), ("end_pos_alpha", "EndPosAlpha", "single"),
                   ("fade_direction", "FadeDirection", "single"),
                   ("start_reflection_opacity", "StartReflectionOpacity", "single"),
                   ("end_reflection_opacity", "EndReflectionOpacity", "single"),
                   ("blur_radius", "BlurRadius", "double"), ("direction", "Direction", "single"),
                   ("distance", "Distance", "double"), ("rectangle_align", "RectangleAlign", "align"),
                   ("skew_horizontal", "SkewHorizontal", "double"), ("skew_vertical", "SkewVertical", "double"),
                   ("rotate_shadow_with_shape", "RotateShadowWithShape", "bool"),
                   ("scale_horizontal", "ScaleHorizontal", "double"), ("scale_vertical", "ScaleVertical", "double")],
}

# (type, kind, own name of its binding class, additional = implicit interfaces)
IDENTITIES = [
    ("Glow", "class", "WrpCs_Glow_E300A2E3", ["IGlow", "IImageTransformOperation"]),
    ("IGlow", "interface", "WrpCs_IGlow_C2F84FDC", ["IImageTransformOperation"]),
    ("IGlowEffectiveData", "view", "WrpCs_IGlowEff_1F51B176", ["IEffectEffectiveData"]),
    ("SoftEdge", "class", "WrpCs_SoftEdge_B53BC1E3", ["ISoftEdge", "IImageTransformOperation"]),
    ("ISoftEdge", "interface", "WrpCs_ISoftEdg_845DAA55", ["IImageTransformOperation"]),
    ("ISoftEdgeEffectiveData", "view", "WrpCs_ISoftEdg_89457098", ["IEffectEffectiveData"]),
    ("InnerShadow", "class", "WrpCs_InnerSha_80B4F332", ["IInnerShadow", "IImageTransformOperation"]),
    ("IInnerShadow", "interface", "WrpCs_IInnerSh_790A162C", ["IImageTransformOperation"]),
    ("IInnerShadowEffectiveData", "view", "WrpCs_IInnerSh_7C4420F8", ["IEffectEffectiveData"]),
    ("OuterShadow", "class", "WrpCs_OuterSha_87389134", ["IOuterShadow", "IImageTransformOperation"]),
    ("IOuterShadow", "interface", "WrpCs_IOuterSh_4EC43F33", ["IImageTransformOperation"]),
    ("IOuterShadowEffectiveData", "view", "WrpCs_IOuterSh_D3AB3A93", ["IEffectEffectiveData"]),
    ("PresetShadow", "class", "WrpCs_PresetSh_FB963D19", ["IPresetShadow", "IImageTransformOperation"]),
    ("IPresetShadow", "interface", "WrpCs_IPresetS_6AC7E389", ["IImageTransformOperation"]),
    ("IPresetShadowEffectiveData", "view", "WrpCs_IPresetS_176923A7", ["IEffectEffectiveData"]),
    ("Reflection", "class", "WrpCs_Reflecti_374BEA95", ["IReflection", "IImageTransformOperation"]),
    ("IReflection", "interface", "WrpCs_IReflect_86D1FEB0", ["IImageTransformOperation"]),
    ("IReflectionEffectiveData", "view", "WrpCs_IReflect_FB411698", ["IEffectEffectiveData"]),
]


def effect_of(name):
    return name if name in SETTINGS else name[1:].replace("EffectiveData", "")


def members(name, kind):
    """The public members of a type in table order."""
    properties = [p for p, _, _ in SETTINGS[effect_of(name)]]
    if kind == "view":
        return ["get_type"] + properties + ["as_i_effect_effective_data"]
    return ["get_effective", "get_type"] + properties + ["as_i_image_transform_operation"]


def entries(name, kind):
    """The entries of a type's binding class in binding order."""
    own = []
    for _, entry, value in SETTINGS[effect_of(name)]:
        own += [f"get_{entry}"] + ([f"set_{entry}"] if kind != "view" and value != "colour" else [])
    if kind == "view":
        return own + ["get_AsIEffectEffectiveData"] + INTERFACE_TAIL
    own = ["call_000_GetEffective"] + own
    return own + (CLASS_TAIL if kind == "class" else ["get_AsIImageTransformOperation"] + INTERFACE_TAIL)


SURFACES = [(name, wrapper, entries(name, kind)) for name, kind, wrapper, _ in IDENTITIES]


def test_each_type_as_python_sees_it(build):
    out = build.run(prelude=PRELUDE, code="""
        for name in %r:
            T = getattr(fx, name)
            sets = probe.interface_sets(T)
            # A class's _reinterpret_obj asks for a managed object; an interface's never converts.
            print(T.__module__, T.__name__, T.__base__.__name__, sets, attempt(T), attempt(lambda: T._reinterpret_obj(5)))
            print([n for n in vars(T) if not n.startswith("_")])
    """ % [i[0] for i in IDENTITIES]).stdout.splitlines()
    expected = []
    for name, kind, _, interfaces in IDENTITIES:
        cast = ("TypeError: _reinterpret_obj() expects a .Net Object argument, got a int object" if kind == "class"
                else f"TypeError: cannot convert from  'int' to 'zelkor.zeduva.effects.{name}'")
        expected += [f"zelkor.zeduva.effects {name} object {[sorted(interfaces)] * 2} "
                     f"TypeError: type has no available constructor {cast}", str(members(name, kind))]
    assert out == expected


def test_effects_are_image_transform_operations_by_their_interfaces_alone(build):
    out = build.run(prelude=PRELUDE, code="""
        symbol = "wrpPy_conv_py_to_clr_47639125_IImageTransformOperation"
        convert = probe.converter(z, "_Z" + str(len(symbol)) + symbol + "P7_objectP10VariantArg")
        for name in %r:
            e = made(name)
            upcast = e.as_i_image_transform_operation
            arg = calls(lambda: convert(e))
            view = e.get_effective()
            print(type(e).__name__, isinstance(e, fx.ImageTransformOperation), isinstance(e, getattr(fx, "I" + name)),
                  hasattr(e, "slide"), hasattr(e, "presentation"), type(upcast).__name__, upcast is e,
                  arg[0].kind, arg[0].value != 0, arg[1], type(view).__name__, type(view.as_i_effect_effective_data).__name__,
                  e.get_effective() is view)
    """ % EFFECTS).stdout.splitlines()
    # The upcast comes back as the effect's own class, a new object each time; the operation
    # converter takes each effect without asking the managed side; no class is a view.
    assert out == [f"{name} False False False False {name} False 0 True [] I{name}EffectiveData "
                   "IEffectEffectiveData False" for name in EFFECTS]


test_each_binding_stops_at_its_first_missing_entry_in_binding_order = binding_checks.stop_test(
    "zelkor.zeduva.effects", "WrpNs_Effects",
    SURFACES)


def effects_space(wrapper):
    return f"WrpNs_Effects.{wrapper}"


# refused (type, entry) pairs; per type of IDENTITIES that fails, (type, entry, referenced)
HOST_CASES = [
    # A class asks its own interface; the interface and the view ask nobody.
    ([("IGlow", "get_AsIImageTransformOperation")],
     {"Glow": ("IGlow", "get_AsIImageTransformOperation", True), "IGlow": ("IGlow", "get_AsIImageTransformOperation", False)}),
    ([("IReflection", "set_ScaleVertical"), ("IInnerShadowEffectiveData", "get_ShadowColor")],
     {"Reflection": ("IReflection", "set_ScaleVertical", True), "IReflection": ("IReflection", "set_ScaleVertical", False),
      "IInnerShadowEffectiveData": ("IInnerShadowEffectiveData", "get_ShadowColor", False)}),
    # The class's own failure is its own; the operation and view base interfaces are nobody's reference.
    ([("OuterShadow", "set_ScaleVertical"), ("IImageTransformOperation", "btp_IsAssignable"),
      ("IEffectEffectiveData", "btp_IsAssignable")], {"OuterShadow": ("OuterShadow", "set_ScaleVertical", False)}),
]


@pytest.mark.parametrize("refused, failing", HOST_CASES)
def test_host_states_ask_the_effects_own_interface_only(build, refused, failing):
    wrappers = {name: wrapper for name, _, wrapper, _ in IDENTITIES}
    wrappers.update(IImageTransformOperation="WrpCs_IImageTr_E74219A4", IEffectEffectiveData="WrpCs_IEffectE_9BC33311")
    names = [name for name, _, _, _ in IDENTITIES]
    got = probe.host_states(build, names, [(effects_space(wrappers[t]), entry) for t, entry in refused],
                            "zelkor.zeduva.effects")
    outcomes = []
    for name in names:
        fails = failing.get(name)
        outcomes.append(None if fails is None else (effects_space(wrappers[fails[0]]), fails[1], fails[2]))
    assert got == probe.binding_outcomes(outcomes)


def single(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def settable(name):
    return [(p, kind) for p, _, kind in SETTINGS[name] if kind != "colour"]


def sample(kind, n):
    """A value for the nth setting of its kind, as Python code, and how it reads back."""
    if kind in ("double", "single"):
        value = n + 0.1
        return repr(value), repr(value if kind == "double" else single(value))
    if kind == "bool":
        return "True", "True"
    if kind == "align":
        return "z.RectangleAlignment.BOTTOM", "<RectangleAlignment.BOTTOM: 7>"
    return "z.PresetShadowType.TOP_LEFT_SMALL_DROP_SHADOW", "<PresetShadowType.TOP_LEFT_SMALL_DROP_SHADOW: 19>"


@pytest.mark.parametrize("name", EFFECTS)
def test_each_setting_is_kept_and_read_back_through_class_interface_and_view(build, name):
    # Each setting a value of its own, so that a swapped entry shows; the second round writes
    # through the interface and reads through the class.
    rounds = []
    for shift in (1, 20):
        values = [(p,) + sample(kind, shift + i) for i, (p, kind) in enumerate(settable(name))]
        rounds.append(values)
    colours = [p for p, _, kind in SETTINGS[name] if kind == "colour"]
    out = build.run(prelude=PRELUDE, code="""
        e = made(%r)
        i = getattr(fx, "I" + %r)._cast_to(e).value
        before = e.get_effective()
        for writer, reader, values in ((e, i, %r), (i, e, %r)):
            for p, value, _ in values:
                setattr(writer, p, eval(value))
            for c in %r:
                getattr(writer, c).color = P.Color(0xFF102030 + len(values))
            view = writer.get_effective()
            print(type(i).__name__, [repr(getattr(reader, p)) for p, _, _ in values],
                  [repr(getattr(view, p)) for p, _, _ in values],
                  [(type(getattr(reader, c)).__name__, getattr(reader, c).color, getattr(view, c)) for c in %r])
        # A view keeps what the effect said when it was made.
        print([repr(getattr(before, p)) for p, _, _ in %r])
    """ % (name, name, rounds[0], rounds[1], colours, colours, rounds[0])).stdout.splitlines()
    expected = []
    for values in rounds:
        read = [back for _, _, back in values]
        colour = f"Color(argb=0x{0xFF102030 + len(values):08X})"
        shown = ", ".join([f"('ColorFormat', {colour}, {colour})"] * len(colours))
        expected.append(f"I{name} {read} {read} [{shown}]")
    zero = {"double": "0.0", "single": "0.0", "bool": "False", "align": "<RectangleAlignment.TOP_LEFT: 0>",
            "preset": "<PresetShadowType.TOP_LEFT_DROP_SHADOW: 0>"}
    expected.append(str([zero[kind] for _, kind in settable(name)]))
    assert out == expected


# (effect, property, value assigned, what the assignment gives)
CONVERSIONS = [
    ("Glow", "radius", "5", "None 5.0"),
    ("Glow", "radius", "True", "TypeError: can't build 'Double' from 'bool' 0.5"),
    ("Glow", "radius", "'5'", "TypeError: can't build 'Double' from 'str' 0.5"),
    ("SoftEdge", "radius", "2 ** 64", "OverflowError 0.5"),
    ("InnerShadow", "direction", "45", "None 45.0"),
    ("InnerShadow", "direction", "0.1", "None 0.10000000149011612"),
    ("InnerShadow", "blur_radius", "0.1", "None 0.1"),
    ("InnerShadow", "blur_radius", "2 ** 64", "OverflowError 0.5"),
    ("InnerShadow", "direction", "'45'", "TypeError: can't build 'Single' from 'str' 0.5"),
    ("Reflection", "end_reflection_opacity", "100", "None 100.0"),
    ("Reflection", "end_reflection_opacity", "True", "TypeError: can't build 'Single' from 'bool' 0.5"),
    ("Reflection", "distance", "2 ** 64", "OverflowError 0.5"),
    ("Reflection", "start_pos_alpha", "None", "TypeError: can't build 'Single' from 'NoneType' 0.5"),
    ("OuterShadow", "rotate_shadow_with_shape", "1", "TypeError: can't build bool from 'int' False"),
    ("Reflection", "rotate_shadow_with_shape", "0", "TypeError: can't build bool from 'int' False"),
    ("OuterShadow", "rectangle_align", "z.RectangleAlignment.LEFT", "None <RectangleAlignment.LEFT: 3>"),
    ("OuterShadow", "rectangle_align", "z.RectangleAlignment.NOT_DEFINED", "None <RectangleAlignment.NOT_DEFINED: -1>"),
    ("OuterShadow", "rectangle_align", "3",
     "TypeError: can't build RectangleAlignment value from 'int' <RectangleAlignment.TOP_LEFT: 0>"),
    ("Reflection", "rectangle_align", "7",
     "TypeError: can't build RectangleAlignment value from 'int' <RectangleAlignment.TOP_LEFT: 0>"),
    ("PresetShadow", "preset", "z.PresetShadowType.FRONT_BOTTOM_SHADOW", "None <PresetShadowType.FRONT_BOTTOM_SHADOW: 12>"),
    ("PresetShadow", "preset", "19",
     "TypeError: can't build PresetShadowType value from 'int' <PresetShadowType.TOP_LEFT_DROP_SHADOW: 0>"),
    ("PresetShadow", "preset", "z.RectangleAlignment.LEFT",
     "TypeError: can't build PresetShadowType value from 'RectangleAlignment' <PresetShadowType.TOP_LEFT_DROP_SHADOW: 0>"),
]


def test_assigned_values_cross_at_their_widths_or_are_refused_untouched(build):
    out = build.run(prelude=PRELUDE, code="""
        for name, p, value in %r:
            e = made(name)
            if isinstance(getattr(e, p), float):
                setattr(e, p, 0.5)
            result = calls(lambda: setattr(e, p, eval(value)))
            shown = result[0] if result[0] is None or not result[0].startswith("OverflowError") else "OverflowError"
            # A refused value never reaches the managed side.
            print(shown, repr(getattr(e, p)), len(result[1]) == (1 if result[0] is None else 0))
    """ % [c[:3] for c in CONVERSIONS]).stdout.splitlines()
    assert out == [f"{c[3]} True" for c in CONVERSIONS]


def test_read_only_settings_and_deletions_are_refused(build):
    out = build.run(prelude=PRELUDE, code="""
        g, s, r = made("Glow"), made("InnerShadow"), made("Reflection")
        gv, rv = g.get_effective(), r.get_effective()
        for call in (lambda: setattr(g, "color", None), lambda: setattr(s, "shadow_color", None),
                     lambda: setattr(gv, "color", P.Color(0)), lambda: setattr(gv, "radius", 1.0),
                     lambda: setattr(rv, "distance", 1.0), lambda: setattr(r, "as_i_image_transform_operation", r),
                     lambda: setattr(gv, "as_i_effect_effective_data", None),
                     lambda: delattr(g, "radius"), lambda: delattr(r, "rectangle_align"),
                     lambda: delattr(fx.IOuterShadow._cast_to(made("OuterShadow")).value, "skew_vertical"),
                     lambda: hasattr(rv, "shadow_color") or hasattr(r, "shadow_color"),
                     lambda: g.get_effective(1)):
            print(*calls(call))
    """).stdout.splitlines()
    read_only = "AttributeError: attribute '{}' of 'zelkor.zeduva.effects.{}' objects is not writable []"
    deleted = "TypeError: can't delete the '{}' attribute of 'zelkor.zeduva.effects.{}' objects []"
    assert out == [
        read_only.format("color", "Glow"), read_only.format("shadow_color", "InnerShadow"),
        read_only.format("color", "IGlowEffectiveData"), read_only.format("radius", "IGlowEffectiveData"),
        read_only.format("distance", "IReflectionEffectiveData"),
        read_only.format("as_i_image_transform_operation", "Reflection"),
        read_only.format("as_i_effect_effective_data", "IGlowEffectiveData"),
        deleted.format("radius", "Glow"), deleted.format("rectangle_align", "Reflection"),
        deleted.format("skew_vertical", "IOuterShadow"),
        "False []",
        f"TypeError: {noargs('Glow.get_effective')} (1 given) []",
    ]


def test_the_effect_format_hands_out_its_effects_and_takes_them_back(build):
    out = build.run(prelude=PRELUDE, code="""
        SLOTS = [("glow", "Glow"), ("soft_edge", "SoftEdge"), ("inner_shadow", "InnerShadow"),
                 ("outer_shadow", "OuterShadow"), ("preset_shadow", "PresetShadow"), ("reflection", "Reflection")]
        for slot, name in SLOTS:
            f, g = new_format(), new_format()
            empty = getattr(f, slot + "_effect")
            getattr(f, "enable_%s_effect" % slot)()
            e = getattr(f, slot + "_effect")
            first = [p for p in dir(e) if p in ("radius", "direction")][0]
            setattr(e, first, 3)
            again = getattr(f, slot + "_effect")
            # The effect in the format, and in the format's view.
            print(empty, type(e).__name__, e is again, getattr(again, first),
                  getattr(getattr(f.get_effective(), slot + "_effect"), first))
            # Another format takes it by its handle, as the class or as the interface, without a
            # managed test; another kind of effect and a string are refused.
            print(*calls(lambda: setattr(g, slot + "_effect", e)))
            print(getattr(getattr(g, slot + "_effect"), first))
            setattr(e, first, 4)
            print(getattr(getattr(g, slot + "_effect"), first), getattr(getattr(f, slot + "_effect"), first))
            print(*calls(lambda: setattr(g, slot + "_effect", getattr(fx, "I" + name)._cast_to(made(name)).value)))
            other = made("InnerShadow" if name != "InnerShadow" else "OuterShadow")
            print(*calls(lambda: setattr(g, slot + "_effect", other)))
            print(*calls(lambda: setattr(g, slot + "_effect", "x")))
            print(*calls(lambda: setattr(g, slot + "_effect", None)))
            print(getattr(g, slot + "_effect"), getattr(g.get_effective(), slot + "_effect"), g.is_no_effects)
    """).stdout.splitlines()
    expected = []
    for slot, name, interface in [("glow", "Glow", "IGlow"), ("soft_edge", "SoftEdge", "ISoftEdge"),
                                  ("inner_shadow", "InnerShadow", "IInnerShadow"),
                                  ("outer_shadow", "OuterShadow", "IOuterShadow"),
                                  ("preset_shadow", "PresetShadow", "IPresetShadow"),
                                  ("reflection", "Reflection", "IReflection")]:
        entry = "".join(part.capitalize() for part in slot.split("_")) + "Effect"
        other = "InnerShadow" if name != "InnerShadow" else "OuterShadow"
        expected += [
            f"None {name} False 3.0 3.0",
            f"None ['EffectFo_16C65711.set_{entry}({name})']",
            "3.0", "4.0 4.0",
            f"None ['EffectFo_16C65711.set_{entry}({name})']",
            f"TypeError: can't build {interface} value from 'zelkor.zeduva.effects.{other}' []",
            f"TypeError: can't build {interface} value from 'str' []",
            f"None ['EffectFo_16C65711.set_{entry}(null)']",
            "None None True",
        ]
    assert out == expected


def test_copies_of_slides_shapes_and_portions_keep_effects_of_their_own(build):
    out = build.run(prelude=PRELUDE, code="""
        shape = slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 100, 50)
        f = shape.effect_format
        for slot in ("glow", "soft_edge", "inner_shadow", "outer_shadow", "preset_shadow", "reflection"):
            getattr(f, "enable_%s_effect" % slot)()
        f.glow_effect.radius = 4.5
        f.glow_effect.color.color = P.Color(0xFF102030)
        f.soft_edge_effect.radius = 2
        s = f.inner_shadow_effect
        s.blur_radius, s.direction, s.distance = 1.5, 30, 2.5
        s.shadow_color.color = P.Color(0xFF405060)
        o = f.outer_shadow_effect
        o.direction, o.rectangle_align, o.rotate_shadow_with_shape, o.scale_vertical = 45, z.RectangleAlignment.BOTTOM, True, 0.5
        o.shadow_color.color = P.Color(0xFF708090)
        f.preset_shadow_effect.preset = z.PresetShadowType.FRONT_BOTTOM_SHADOW
        f.preset_shadow_effect.shadow_color.color = P.Color(0xFFA0B0C0)
        r = f.reflection_effect
        r.start_pos_alpha, r.fade_direction, r.skew_horizontal = 10, 90, 1.25
        def show(f):
            g, s, o, p, r = f.glow_effect, f.inner_shadow_effect, f.outer_shadow_effect, f.preset_shadow_effect, f.reflection_effect
            return (g.radius, g.color.color, f.soft_edge_effect.radius, s.blur_radius, s.direction, s.distance,
                    s.shadow_color.color, o.direction, repr(o.rectangle_align), o.rotate_shadow_with_shape, o.scale_vertical,
                    o.shadow_color.color, repr(p.preset), p.shadow_color.color, r.start_pos_alpha, r.fade_direction,
                    r.skew_horizontal)
        original = show(f)
        copies = [presentation.zeduva.add_clone(slide).shapes[0].effect_format, slide.shapes.add_clone(shape).effect_format]
        # Changing the original afterwards leaves the copies as they were.
        f.glow_effect.radius = 1
        f.glow_effect.color.color = P.Color(0xFF000001)
        f.soft_edge_effect.radius = 1
        s.direction = 1
        s.shadow_color.color = P.Color(0xFF000002)
        o.rectangle_align, o.rotate_shadow_with_shape = z.RectangleAlignment.TOP, False
        o.shadow_color.color = P.Color(0xFF000003)
        f.preset_shadow_effect.preset = z.PresetShadowType.TOP_LEFT_DROP_SHADOW
        r.skew_horizontal = 0
        print([show(c) == original for c in copies], show(f) == original, copies[0].glow_effect.color.color,
              f.glow_effect.color.color)
    """).stdout.splitlines()
    assert out == ["[True, True] False Color(argb=0xFF102030) Color(argb=0xFF000001)"]


def test_portions_join_when_their_effects_say_the_same(build):
    # Glows of one radius and colour are alike; another colour, another shadow direction or
    # another preset tell runs apart.
    out = build.run(prelude=PRELUDE, code="""
        tf = slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 100, 50).add_text_frame("")
        paragraph = tf.paragraphs[0]
        def run(text, colour, direction, preset):
            p = z.Portion(text)
            f = p.portion_format.effect_format
            f.enable_glow_effect()
            f.glow_effect.radius = 3
            f.glow_effect.color.color = P.Color(colour)
            f.enable_outer_shadow_effect()
            f.outer_shadow_effect.direction = direction
            f.enable_preset_shadow_effect()
            f.preset_shadow_effect.preset = preset
            paragraph.portions.add(p)
        A, B = z.PresetShadowType.TOP_LEFT_DROP_SHADOW, z.PresetShadowType.FRONT_BOTTOM_SHADOW
        for args in (("a", 0xFF0000FF, 10, A), ("b", 0xFF0000FF, 10, A), ("c", 0xFF00FF00, 10, A),
                     ("d", 0xFF00FF00, 20, A), ("e", 0xFF00FF00, 20, B)):
            run(*args)
        slide.join_portions_with_same_formatting()
        print([p.text for p in paragraph.portions])
    """).stdout.splitlines()
    assert out == ["['ab', 'c', 'd', 'e']"]


def test_effect_converters_take_none_and_their_own_kind_without_a_managed_test(build):
    out = build.run(prelude=PRELUDE, code="""
        CONVERTERS = [("Glow", "E2A621C6_IGlow"), ("SoftEdge", "645D1936_ISoftEdge"),
                      ("InnerShadow", "193D5666_IInnerShadow"), ("OuterShadow", "6E35571B_IOuterShadow"),
                      ("PresetShadow", "4A56CA7E_IPresetShadow"), ("Reflection", "A6E0B5AC_IReflection")]
        for name, tail in CONVERTERS:
            symbol = "wrpPy_conv_py_to_clr_" + tail
            convert = probe.converter(z, "_Z" + str(len(symbol)) + symbol + "P7_objectP10VariantArg")
            e = made(name)
            for value in (None, e, getattr(fx, "I" + name)._cast_to(e).value, 5, made("Glow" if name != "Glow" else "SoftEdge")):
                result, entries = calls(lambda: convert(value))
                print(result if isinstance(result, str) else (result.kind, result.value != 0), entries)
    """).stdout.splitlines()
    expected = []
    for name in EFFECTS:
        other = "Glow" if name != "Glow" else "SoftEdge"
        expected += ["(0, False) []", "(0, True) []", "(0, True) []",
                     f"TypeError: can't build I{name} value from 'int' []",
                     f"TypeError: can't build I{name} value from 'zelkor.zeduva.effects.{other}' []"]
    assert out == expected
