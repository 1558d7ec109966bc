"""The alpha transforms of a picture: the seven classes, their interfaces and their views in effect
as Python sees them; their thresholds and amounts set and read through class and interface as
32-bit values, and refused; their views in effect, their upcasts and their components; the
bindings and host states of these types."""
import pytest

import binding_checks
import probe
from probe import BUILT_INS, CLASS_TAIL, INTERFACE_TAIL

PRELUDE = """
import math
import probe
from probe import attempt
import zelkor.zeduva as z
fx = z.effects
def made(name, declared=None):
    # A new transform of the model class `name`, handed over as a result of `declared` (its interface).
    return probe.effect(name, declared or getattr(fx, "I" + name))
"""

KINDS = ["AlphaBiLevel", "AlphaCeiling", "AlphaFloor", "AlphaInverse", "AlphaModulate", "AlphaModulateFixed",
         "AlphaReplace"]
# (kind, its value member or None, own binding class of the class, the interface, the view in effect)
BINDINGS = [
    ("AlphaBiLevel", "threshold", "WrpCs_AlphaBiL_318E2FB8", "WrpCs_IAlphaBi_B0906F6F", "WrpCs_IAlphaBi_7D7D091E"),
    ("AlphaCeiling", None, "WrpCs_AlphaCei_7F01F2C2", "WrpCs_IAlphaCe_5E74BB0A", "WrpCs_IAlphaCe_43919B36"),
    ("AlphaFloor", None, "WrpCs_AlphaFlo_7CF726C1", "WrpCs_IAlphaFl_ED39A364", "WrpCs_IAlphaFl_6843C327"),
    ("AlphaInverse", None, "WrpCs_AlphaInv_8CF76AF1", "WrpCs_IAlphaIn_DDC8B789", "WrpCs_IAlphaIn_B874F7D1"),
    ("AlphaModulate", None, "WrpCs_AlphaMod_83AF8BF1", "WrpCs_IAlphaMo_6A7467E6", "WrpCs_IAlphaMo_173E1093"),
    ("AlphaModulateFixed", "amount", "WrpCs_AlphaMod_4D6A3CFA", "WrpCs_IAlphaMo_3C4A2A0A", "WrpCs_IAlphaMo_F12F8C49"),
    ("AlphaReplace", None, "WrpCs_AlphaRep_F0A67741", "WrpCs_IAlphaRe_91A790B4", "WrpCs_IAlphaRe_E4A3F7F6"),
]


def surfaces():
    """(type, own binding class, Python base, sorted interface set, members in table order, entries
    in binding order) of the 21 types."""
    rows = []
    for kind, value, own, interface, view in BINDINGS:
        values = [value] if value else []
        accessors = [f"{a}_{value.capitalize()}" for a in ("get", "set")] if value else []
        viewed = ([value] if value else ["alpha"] if kind == "AlphaReplace" else [])
        rows += [
            (kind, own, "ImageTransformOperation",
             sorted(["ISlideComponent", "IPresentationComponent", "IImageTransformOperation", f"I{kind}"]),
             ["get_effective"] + BUILT_INS + values + ["slide", "presentation", "as_i_image_transform_operation"],
             ["call_000_GetEffective"] + accessors + CLASS_TAIL),
            (f"I{kind}", interface, "object", ["IImageTransformOperation"],
             ["get_effective"] + BUILT_INS + values + ["as_i_image_transform_operation"],
             ["call_000_GetEffective"] + accessors + ["get_AsIImageTransformOperation"] + INTERFACE_TAIL),
            (f"I{kind}EffectiveData", view, "object", ["IEffectEffectiveData"],
             BUILT_INS + viewed + ["as_i_effect_effective_data"],
             [f"get_{v.capitalize()}" for v in viewed] + ["get_AsIEffectEffectiveData"] + INTERFACE_TAIL),
        ]
    return rows


SURFACES = surfaces()


def test_each_type_as_python_sees_it(build):
    out = build.run(prelude=PRELUDE, code="""
        for name in %r:
            T = getattr(fx, name)
            sets = [vars(T).get(a, ()) for a in ("_additional_interfaces", "_implicit_interfaces")]
            print(T.__module__ + "." + T.__qualname__, T.__base__.__name__, sorted(i.__name__ for i in sets[0]),
                  sets[0] == sets[1], vars(T)["_zelkor_clr_host"], vars(T)["_zelkor_clr_castable_obj"], attempt(T))
            print(probe.members(T))
    """ % [s[0] for s in SURFACES]).stdout.splitlines()
    expected = []
    for name, _, base, interfaces, members, _ in SURFACES:
        expected.append(f"zelkor.zeduva.effects.{name} {base} {interfaces} True None None "
                        "TypeError: type has no available constructor")
        expected.append(str(members))
    assert out == expected


test_each_binding_stops_at_its_first_missing_entry_in_binding_order = binding_checks.stop_test(
    "zelkor.zeduva.effects", "WrpNs_Effects",
    [(s[0], s[1], s[5]) for s in SURFACES])


BASE = ("WrpNs_Effects.WrpCs_ImageTra_BEED0C1B", "btp_TypeOf")
SLIDE_COMPONENT = ("WrpCs_ISlideCo_432D516C", "btp_TypeOf")
PRESENTATION_COMPONENT = ("WrpCs_IPresent_E2607843", "btp_TypeOf")
OPERATION = ("WrpNs_Effects.WrpCs_IImageTr_E74219A4", "btp_TypeOf")
EFFECTIVE = ("WrpNs_Effects.WrpCs_IEffectE_9BC33311", "btp_TypeOf")
OWN_INTERFACES = [(f"WrpNs_Effects.{interface}", "btp_TypeOf") for _, _, _, interface, _ in BINDINGS]


def per_kind(cls, interface, view):
    return [outcome for k in range(7) for outcome in (cls(k), interface(k), view(k))]


@pytest.mark.parametrize("refused, outcomes", [
    # A class asks its base, the two components and its interface, in this order; the
    # interfaces ask no one, and the operation's and the effective data's interfaces are asked by none.
    ([BASE, SLIDE_COMPONENT, PRESENTATION_COMPONENT] + OWN_INTERFACES,
     per_kind(lambda k: BASE + (True,), lambda k: OWN_INTERFACES[k] + (False,), lambda k: None)),
    ([SLIDE_COMPONENT, PRESENTATION_COMPONENT] + OWN_INTERFACES,
     per_kind(lambda k: SLIDE_COMPONENT + (True,), lambda k: OWN_INTERFACES[k] + (False,), lambda k: None)),
    ([PRESENTATION_COMPONENT] + OWN_INTERFACES,
     per_kind(lambda k: PRESENTATION_COMPONENT + (True,), lambda k: OWN_INTERFACES[k] + (False,), lambda k: None)),
    (OWN_INTERFACES,
     per_kind(lambda k: OWN_INTERFACES[k] + (True,), lambda k: OWN_INTERFACES[k] + (False,), lambda k: None)),
    ([OPERATION, EFFECTIVE], per_kind(lambda k: None, lambda k: None, lambda k: None)),
])
def test_host_states_ask_their_bindings_in_order(build, refused, outcomes):
    assert (probe.host_states(build, [s[0] for s in SURFACES], refused, module="zelkor.zeduva.effects")
            == probe.binding_outcomes(outcomes))


def test_a_transform_whose_interface_cannot_bind_is_not_handed_over_and_one_without_the_operation_is(build):
    # The class is what its interface's result becomes; the operation's interface lends it nothing.
    refused = f"WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Effects.{BINDINGS[0][3]}.btp_IsAssignable"
    out = build.run(prelude=PRELUDE, code="""
        try:
            made("AlphaBiLevel")
        except TypeError as error:
            print(probe.chain(error))
        t = made("AlphaCeiling", fx.IImageTransformOperation)
        print(type(t).__name__, type(t.get_effective()).__name__, type(t.as_i_image_transform_operation).__name__)
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=refused)).stdout.splitlines()
    assert out == probe.binding_outcomes([(f"WrpNs_Effects.{BINDINGS[0][3]}", "btp_IsAssignable", True)]) + [
        "AlphaCeiling IAlphaCeilingEffectiveData AlphaCeiling"]
    out = build.run(prelude=PRELUDE, code="""
        t = made("AlphaModulateFixed", fx.IImageTransformOperation)
        t.amount = 2.5
        print(type(t).__name__, t.amount, t.get_effective().amount, type(t.as_i_image_transform_operation).__name__)
        print(attempt(lambda: fx.IImageTransformOperation._cast_to(t)).__class__.__name__)
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=f"WrpNs_Zelkor.WrpNs_Zeduva.{OPERATION[0]}.btp_TypeOf"))
    assert out.stdout.splitlines() == ["AlphaModulateFixed 2.5 2.5 AlphaModulateFixed", "str"]


# (value assigned, how it reads back or the refusal) of a 32-bit value
VALUES = [
    ("0.1", "0.10000000149011612"),
    ("3", "3.0"),
    ("-2 ** 63", "-9.223372036854776e+18"),
    ("2 ** 64 - 1", "1.8446744073709552e+19"),
    ("1e39", "inf"),
    ("-1e39", "-inf"),
    ("float('nan')", "nan"),
    ("True", "TypeError: can't build 'Single' from 'bool'"),
    ("'0.5'", "TypeError: can't build 'Single' from 'str'"),
    ("None", "TypeError: can't build 'Single' from 'NoneType'"),
    ("2 ** 64", "OverflowError"),
]


@pytest.mark.parametrize("kind, member", [("AlphaBiLevel", "threshold"), ("AlphaModulateFixed", "amount")])
def test_values_cross_as_32_bit_floats_through_class_and_interface_and_refusals_keep_the_value(build, kind, member):
    out = build.run(prelude=PRELUDE, code="""
        t = made(%r)
        view = getattr(fx, "I" + %r)._cast_to(t).value
        member = %r
        print(type(t).__name__, type(view).__name__)
        for target in (t, view):
            for text, _ in %r:
                setattr(t, member, 0.25)
                error = attempt(lambda: setattr(target, member, eval(text)))
                if error is None:
                    print(repr(getattr(t, member)), repr(getattr(view, member)), repr(target.get_effective().__getattribute__(member)))
                else:
                    print(error if not error.startswith("OverflowError") else "OverflowError", getattr(t, member))
            print(attempt(lambda: delattr(target, member)).split(":")[0], getattr(t, member))
    """ % (kind, kind, member, VALUES)).stdout.splitlines()
    lines = []
    for _, read in VALUES:
        lines.append(f"{read} {read} {read}" if not read[0].isupper() else f"{read} 0.25")
    assert out == [f"{kind} I{kind}"] + (lines + ["TypeError 0.25"]) * 2


def test_views_in_effect_keep_the_values_of_their_moment_and_refuse_assignment(build):
    out = build.run(prelude=PRELUDE, code="""
        t = made("AlphaBiLevel")
        t.threshold = 0.5
        seen = t.get_effective()
        t.threshold = 0.75
        print(type(seen).__name__, seen.threshold, fx.IAlphaBiLevel._cast_to(t).value.get_effective().threshold)
        print(attempt(lambda: setattr(seen, "threshold", 1.0)).split(":")[0], seen.threshold)
        m = made("AlphaModulateFixed")
        m.amount = 42
        v = m.get_effective()
        print(type(v).__name__, v.amount, attempt(lambda: setattr(v, "amount", 1.0)).split(":")[0])
        r = made("AlphaReplace")
        print(hasattr(r, "alpha"), hasattr(fx.IAlphaReplace._cast_to(r).value, "alpha"), repr(r.get_effective().alpha))
        for kind in ("AlphaCeiling", "AlphaFloor", "AlphaInverse", "AlphaModulate"):
            e = made(kind).get_effective()
            up = e.as_i_effect_effective_data
            print(type(e).__name__, [n for n in dir(e) if not n.startswith("_") and n != "get_type"],
                  type(up).__name__, up == e)
    """).stdout.splitlines()
    assert out == [
        "IAlphaBiLevelEffectiveData 0.5 0.75",
        "AttributeError 0.5",
        "IAlphaModulateFixedEffectiveData 42.0 AttributeError",
        "False False 0.0",
        "IAlphaCeilingEffectiveData ['as_i_effect_effective_data'] IEffectEffectiveData True",
        "IAlphaFloorEffectiveData ['as_i_effect_effective_data'] IEffectEffectiveData True",
        "IAlphaInverseEffectiveData ['as_i_effect_effective_data'] IEffectEffectiveData True",
        "IAlphaModulateEffectiveData ['as_i_effect_effective_data'] IEffectEffectiveData True",
    ]


def test_transforms_come_back_as_their_classes_and_are_components_that_stand_alone(build):
    out = build.run(prelude=PRELUDE, code="""
        for kind in %r:
            forms = [type(made(kind, d)).__name__ for d in (getattr(fx, "I" + kind), fx.IImageTransformOperation,
                                                            z.ISlideComponent, z.IPresentationComponent)]
            t = made(kind)
            view = getattr(fx, "I" + kind)._cast_to(t).value
            ups = [t.as_i_image_transform_operation, view.as_i_image_transform_operation]
            print(kind, forms == [kind] * 4, [type(u).__name__ for u in ups], all(u == t for u in ups),
                  isinstance(t, fx.ImageTransformOperation), t.slide, t.presentation,
                  hasattr(view, "slide"), hasattr(view, "presentation"),
                  attempt(lambda: setattr(t, "slide", None)).split(":")[0],
                  attempt(lambda: setattr(view, "as_i_image_transform_operation", None)).split(":")[0])
    """ % KINDS).stdout.splitlines()
    assert out == [f"{kind} True ['{kind}', '{kind}'] True True None None False False AttributeError AttributeError"
                   for kind in KINDS]
