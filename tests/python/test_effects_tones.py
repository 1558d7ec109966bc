"""The tone image transforms (grey scale, HSL, luminance, tint): the twelve types checked against
their tables (type IDs, kinds, bases, interface sets, members in table order, entries in binding
order, converters, the references of their host states), and what a user reads of a transform:
its values in effect through the class and through the interface, its upcasts, the class it comes
back as, and the refusals."""
import pytest

import binding_checks
import probe
from interpreter_messages import noargs
from probe import BUILT_INS, CLASS_TAIL, INTERFACE_TAIL

NO_CONSTRUCTOR = "TypeError: type has no available constructor"
CLASS_MEMBERS = ["get_effective"] + BUILT_INS + ["slide", "presentation", "as_i_image_transform_operation"]
INTERFACE_MEMBERS = ["get_effective"] + BUILT_INS + ["as_i_image_transform_operation"]
INTERFACE_ENTRIES = ["call_000_GetEffective", "get_AsIImageTransformOperation"] + INTERFACE_TAIL


def view(*properties):
    """Members and entries of an effective-data interface with these properties (managed names)."""
    names = [{"Hue": "hue", "Saturation": "saturation", "Luminance": "luminance", "Brightness": "brightness",
              "Contrast": "contrast", "Amount": "amount"}[p] for p in properties]
    return (BUILT_INS + names + ["as_i_effect_effective_data"],
            [f"get_{p}" for p in properties] + ["get_AsIEffectEffectiveData"] + INTERFACE_TAIL)


def component(interface):
    return f"ISlideComponent IPresentationComponent IImageTransformOperation {interface}"


# (name, type ID, Python base, both interface sets, own name of the binding class, members in table
# order, entries in binding order, converters the type exports)
TYPES = [
    ("GrayScale", "35BF3859", "ImageTransformOperation", component("IGrayScale"), "WrpCs_GrayScal_95C30E2E",
     CLASS_MEMBERS, ["call_000_GetEffective"] + CLASS_TAIL, []),
    ("HSL", "6F31FF89", "ImageTransformOperation", component("IHSL"), "WrpCs_HSL_0FE5AFF2",
     CLASS_MEMBERS, ["call_000_GetEffective"] + CLASS_TAIL, []),
    ("Luminance", "32350DA5", "ImageTransformOperation", component("ILuminance"), "WrpCs_Luminanc_52A53960",
     CLASS_MEMBERS, ["call_000_GetEffective"] + CLASS_TAIL, []),
    ("Tint", "A706D839", "ImageTransformOperation", component("ITint"), "WrpCs_Tint_878B9DD3",
     CLASS_MEMBERS, ["call_000_GetEffective"] + CLASS_TAIL, []),
    ("IGrayScale", "CC3BC705", "object", "IImageTransformOperation", "WrpCs_IGraySca_2CB212FC",
     INTERFACE_MEMBERS, INTERFACE_ENTRIES, ["clr_to_py"]),
    ("IHSL", "665ED5D5", "object", "IImageTransformOperation", "WrpCs_IHSL_86A20F0D",
     INTERFACE_MEMBERS, INTERFACE_ENTRIES, ["clr_to_py"]),
    ("ILuminance", "6B0DC5EB", "object", "IImageTransformOperation", "WrpCs_ILuminan_8B9BA720",
     INTERFACE_MEMBERS, INTERFACE_ENTRIES, ["clr_to_py"]),
    ("ITint", "A6D04965", "object", "IImageTransformOperation", "WrpCs_ITint_86A8BE4C",
     INTERFACE_MEMBERS, INTERFACE_ENTRIES, ["clr_to_py"]),
    ("IGrayScaleEffectiveData", "6188A049", "object", "IEffectEffectiveData", "WrpCs_IGraySca_81EB519F",
     *view(), ["clr_to_py"]),
    ("IHSLEffectiveData", "9BAEF746", "object", "IEffectEffectiveData", "WrpCs_IHSLEffe_FB5ADCA1",
     *view("Hue", "Saturation", "Luminance"), ["clr_to_py"]),
    ("ILuminanceEffectiveData", "7E9CBFB8", "object", "IEffectEffectiveData", "WrpCs_ILuminan_5E2CD234",
     *view("Brightness", "Contrast"), ["clr_to_py"]),
    ("ITintEffectiveData", "5BDE8442", "object", "IEffectEffectiveData", "WrpCs_ITintEff_FB10F497",
     *view("Hue", "Amount"), ["clr_to_py"]),
]
CLASSES = [t[0] for t in TYPES[:4]]
MARKERS = probe.MARKERS

PRELUDE = """
import ctypes
import zelkor.zeduva as z
import probe
from probe import attempt, Out
fx = z.effects
lib = ctypes.PyDLL(z.__file__)
def has(symbol, tail):
    return hasattr(lib, f"_Z{len(symbol)}{symbol}{tail}")
def made(text, declared):
    # A new transform with the settings that the text gives ("HSL Hue=1 Saturation=2"), handed over
    # as a result declared as `declared`.
    make = probe.managed("Make", ctypes.c_int, ctypes.c_char_p, ctypes.c_int, ctypes.POINTER(Out),
                         cls="Zelkor.WrpGen.Testing.EffectSettingsProbe")
    buffer, length = probe.utf16(text)
    return probe.handed(make, declared, buffer, length)
"""


def test_the_types_as_their_tables_give(build):
    out = build.run(prelude=PRELUDE, code="""
        for name, type_id, _, _, _, _, _, _ in %r:
            T = getattr(fx, name)
            own = vars(T)
            interface = name.startswith("I")
            state = "invalidate" if interface else "get_aggregate_host_state"
            # The converters' argument forms: an interface's by record, a class's by handle.
            forms = {"py_to_clr": "P7_objectP10VariantArg" if interface else "P7_objectPPv",
                     "clr_to_py": "RK14PyObjectOutArg" if interface else "Pv"}
            stored = [own.get(a) for a in ("_additional_interfaces", "_implicit_interfaces")]
            made_ = attempt(T)
            print(T.__name__, T.__module__, T.__base__.__name__, has(f"wrpPy_uafn_{type_id}_{name}_{state}", "v"),
                  [sorted(i.__name__ for i in s) for s in stored], own["_zelkor_clr_host"], own["_zelkor_clr_castable_obj"],
                  made_ if isinstance(made_, str) else type(made_).__name__,
                  [n for n in own if not n.startswith("__") and n not in %r],
                  [c for c in ("py_to_clr", "clr_to_py") if has(f"wrpPy_conv_{c}_{type_id}_{name}", forms[c])])
        print([has(f"wrpPy_phfn_{i}_000_get_as_i_image_transform_operation", "P7_objectPv")
               for i in ("CC3BC705_IGrayScale", "665ED5D5_IHSL", "6B0DC5EB_ILuminance", "A6D04965_ITint")])
    """ % (TYPES, MARKERS)).stdout.splitlines()
    assert out[:-1] == [
        f"{name} zelkor.zeduva.effects {base} True {[sorted(sets.split())] * 2} None None {NO_CONSTRUCTOR} "
        f"{members} {converters}" for name, _, base, sets, _, members, _, converters in TYPES]
    assert out[-1] == "[True, True, True, True]"


test_each_binding_stops_at_its_first_missing_entry_in_binding_order = binding_checks.stop_test(
    "zelkor.zeduva.effects", "WrpNs_Effects",
    [(t[0], t[4], t[6]) for t in TYPES])


EFFECTS = "WrpNs_Effects."
OPERATION = (EFFECTS + "WrpCs_ImageTra_BEED0C1B", "btp_IsAssignable")
SLIDE_COMPONENT = ("WrpCs_ISlideCo_432D516C", "btp_IsAssignable")
PRESENTATION_COMPONENT = ("WrpCs_IPresent_E2607843", "btp_IsAssignable")
OWN_INTERFACES = [(EFFECTS + t[4], "btp_IsAssignable") for t in TYPES[4:8]]


@pytest.mark.parametrize("refused, outcome", [
    # A class asks its base, the slide and presentation components, then its interface.
    (OWN_INTERFACES, lambda i: (OWN_INTERFACES[i][0], "btp_IsAssignable", True)),
    (OWN_INTERFACES + [PRESENTATION_COMPONENT], lambda i: PRESENTATION_COMPONENT + (True,)),
    (OWN_INTERFACES + [PRESENTATION_COMPONENT, SLIDE_COMPONENT], lambda i: SLIDE_COMPONENT + (True,)),
    (OWN_INTERFACES + [OPERATION], lambda i: OPERATION + (True,)),
    # The interfaces in the sets lend nothing and are not asked.
    ([(EFFECTS + "WrpCs_IImageTr_E74219A4", "btp_IsAssignable"), (EFFECTS + "WrpCs_IEffectE_9BC33311", "btp_IsAssignable")],
     lambda i: None),
], ids=["interface", "presentation-component", "slide-component", "base", "sets-alone"])
def test_a_class_takes_its_host_state_from_its_references_in_order(build, refused, outcome):
    got = probe.host_states(build, CLASSES, refused, "zelkor.zeduva.effects")
    assert got == probe.binding_outcomes([outcome(i) for i in range(4)])


def test_an_interface_and_a_view_ask_only_their_own_binding(build):
    # The classes, their base and the components refused: every interface and view is still made.
    refused = [(EFFECTS + t[4], "btp_IsAssignable") for t in TYPES[:4]] + [OPERATION, SLIDE_COMPONENT,
                                                                           PRESENTATION_COMPONENT]
    assert probe.host_states(build, [t[0] for t in TYPES[4:]], refused, "zelkor.zeduva.effects") == ["None"] * 8


def test_a_result_whose_class_cannot_be_made_fails_with_the_interfaces_binding(build):
    out = build.run(prelude=PRELUDE, code="""
        for declared in (fx.IGrayScale, fx.IImageTransformOperation):
            try:
                made("GrayScale", declared)
            except TypeError as error:
                print(probe.chain(error))
        print(type(made("Tint", fx.ITint)).__name__)
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=(
        "WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Effects.WrpCs_IGraySca_2CB212FC.get_AsIImageTransformOperation"))
    ).stdout.splitlines()
    own = ("TypeError", probe.binding_failure("WrpNs_Effects.WrpCs_IGraySca_2CB212FC", "get_AsIImageTransformOperation"))
    assert out == [str([("TypeError", "one or more refereced type is not initialized"), own])] * 2 + ["Tint"]


# (the text the transform is made from, its interface, the view's properties, what they read)
ROADS = [
    ("GrayScale", "IGrayScale", [], []),
    # A 32-bit value widens: 0.1 reads back as the Single nearest to it.
    ("HSL Hue=0.1 Saturation=25 Luminance=-12.5", "IHSL", ["hue", "saturation", "luminance"],
     [0.10000000149011612, 25.0, -12.5]),
    ("Luminance Brightness=30 Contrast=-40", "ILuminance", ["brightness", "contrast"], [30.0, -40.0]),
    ("Tint Hue=270 Amount=0.3", "ITint", ["hue", "amount"], [270.0, 0.30000001192092896]),
]


def test_the_values_in_effect_read_back_through_the_class_and_the_interface(build):
    out = build.run(prelude=PRELUDE, code="""
        for text, interface, names, _ in %r:
            I = getattr(fx, interface)
            t = made(text, I)
            # The interface's own object calls the interface's entries.
            i = I._cast_to(t).value
            for obj in (t, i):
                effective, entries = probe.recorded(obj.get_effective, prefix="WrpCs_")
                print(type(obj).__name__, type(effective).__name__, [getattr(effective, n) for n in names],
                      type(effective.as_i_effect_effective_data).__name__, entries)
    """ % ROADS).stdout.splitlines()
    expected = []
    for text, interface, names, values in ROADS:
        name = text.split()[0]
        wrapper = {t[0]: t[4] for t in TYPES}
        for own in (name, interface):
            expected.append(f"{own} {interface}EffectiveData {values} IEffectEffectiveData "
                            f"{[wrapper[own] + '.call_000_GetEffective()']}")
    assert out == expected


def test_a_transform_comes_back_as_its_class_and_is_an_image_transform(build):
    out = build.run(prelude=PRELUDE, code="""
        for name in %r:
            I = getattr(fx, "I" + name)
            for declared in (I, fx.IImageTransformOperation, z.ISlideComponent, z.IPresentationComponent):
                print(type(made(name, declared)).__name__, end=" ")
            t = made(name, I)
            i = I._cast_to(t).value
            up, through = t.as_i_image_transform_operation, i.as_i_image_transform_operation
            print(isinstance(t, fx.ImageTransformOperation), type(up).__name__, up is t, type(through).__name__,
                  t.slide, t.presentation, hasattr(i, "slide"), hasattr(i, "presentation"),
                  getattr(fx, name)._is_assignable(t), fx.Tint._is_assignable(t) == (name == "Tint"))
    """ % CLASSES).stdout.splitlines()
    assert out == [f"{n} {n} {n} {n} True {n} False {n} None None False False True True" for n in CLASSES]


def test_a_transform_placed_on_a_slide_answers_its_slide_and_presentation(build):
    out = build.run(prelude=PRELUDE, code="""
        from decks import PNG
        presentation = z.Presentation()
        slide = presentation.zeduva[0]
        image = presentation.images.add_image(PNG)
        frame = slide.shapes.add_picture_frame(z.ShapeType.RECTANGLE, 10, 10, 100, 50, image)
        for name in %r:
            t = made(name, getattr(fx, "I" + name))
            frame.picture_format.picture.image_transform.append(t)
            print(t.slide == slide, t.presentation == presentation, type(t.slide).__name__)
    """ % CLASSES).stdout.splitlines()
    assert out == ["True True Slide"] * 4


def test_refusals(build):
    out = build.run(prelude=PRELUDE, code="""
        h = made("HSL Hue=1", fx.IHSL)
        effective = h.get_effective()
        def assign(obj, name):
            setattr(obj, name, 2.0)
        def remove(obj, name):
            delattr(obj, name)
        for f in (fx.GrayScale, fx.IHSL, fx.ITintEffectiveData, lambda: fx.HSL(1),
                  lambda: h.get_effective(1), lambda: fx.IHSL._cast_to(h).value.get_effective(1),
                  lambda: assign(effective, "hue"), lambda: remove(effective, "hue"),
                  lambda: assign(h, "slide"), lambda: assign(h, "as_i_image_transform_operation"),
                  lambda: fx.ITint._reinterpret_obj(5), lambda: fx.Tint._reinterpret_obj(5)):
            refusal = attempt(f)
            print(refusal.split(":")[0] if refusal.startswith("AttributeError") else refusal)
        print(effective.hue)
    """).stdout.splitlines()
    assert out == [NO_CONSTRUCTOR] * 4 + [
        f"TypeError: {noargs('HSL.get_effective')} (1 given)", f"TypeError: {noargs('IHSL.get_effective')} (1 given)"
    ] + ["AttributeError"] * 4 + [
        "TypeError: cannot convert from  'int' to 'zelkor.zeduva.effects.ITint'",
        "TypeError: _reinterpret_obj() expects a .Net Object argument, got a int object",
        "1.0",
    ]
