"""The light rig of a 3-D format: the rig class, its interface, its effective view and its two
enumerations as Python sees them, a rig set through the class and the interface and read back,
the refusals before the managed side is called, and the host states."""
import pytest

import probe
from interpreter_messages import missing_argument

PRELUDE = """
import probe
from probe import attempt
import zelkor.zeduva as z
import decks
_, slide, new_shape = decks.rectangles()
def new_format():
    return new_shape().three_d_format
from probe import calls
L, D = z.LightRigPresetType, z.LightingDirection
"""

NONE = "TypeError: type has no available constructor"
MEMBERS = ["set_rotation", "get_rotation", "get_type", "direction", "light_type"]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        probe.print_surfaces(z.LightRig, z.ILightRig, z.ILightRigEffectiveData)
        print(len(L.__members__), len(D.__members__), L.LEGACY_FLAT1.value, L.TWO_PT.value, D.LEFT.value)
        for E, id, value in ((L, "CDFA7F5F", L.FLAT), (L, "CDFA7F5F", D.TOP), (L, "CDFA7F5F", z.MaterialPresetType.FLAT),
                             (D, "29EC5954", D.TOP), (D, "29EC5954", D.NOT_DEFINED | D.LEFT), (D, "29EC5954", 1)):
            print(attempt(lambda: probe.enum_to_clr(z, id, E.__name__, "i", value)))
    """).stdout.splitlines()
    sets = ["ILightRig", "IPresentationComponent", "ISlideComponent"]
    assert out == [
        f"LightRig PVIObject {[sets, sets]} {NONE}", str(MEMBERS + ["slide", "presentation"]),
        f"ILightRig object [[], []] {NONE}", str(MEMBERS),
        f"ILightRigEffectiveData object [[], []] {NONE}", str([m for m in MEMBERS if m != "set_rotation"]),
        "28 9 9 26 7",
        "1 4",
        "TypeError: can't build LightRigPresetType value from 'LightingDirection'",
        "TypeError: can't build LightRigPresetType value from 'MaterialPresetType'",
        "1 1", "1 -1",
        "TypeError: can't build LightingDirection value from 'int'",
    ]


def test_a_rig_is_set_and_read_back_in_effect(build):
    out = build.run(prelude=PRELUDE, code="""
        for view in (lambda r: r, lambda r: z.ILightRig._cast_to(r).value):
            f = new_format()
            r = view(f.light_rig)
            print(type(r).__name__, repr(r.light_type), repr(r.direction), r.get_rotation())
            r.light_type, r.direction = L.LEGACY_HARSH3, D.BOTTOM_LEFT
            print(*calls(lambda: r.set_rotation(longitude=2, revolution=0.1, latitude=-1)))
            e = f.get_effective().light_rig
            print(repr(r.light_type), repr(r.direction), list(r.get_rotation()))
            print(repr(e.light_type), repr(e.direction), list(e.get_rotation()))
    """).stdout.splitlines()
    def road(name, cls):
        return [
            f"{name} <LightRigPresetType.NOT_DEFINED: -1> <LightingDirection.NOT_DEFINED: -1> None",
            f"None ['{cls}.call_000_SetRotation(Single, Single, Single)']",
            "<LightRigPresetType.LEGACY_HARSH3: 15> <LightingDirection.BOTTOM_LEFT: 6> [-1.0, 2.0, 0.10000000149011612]",
            "<LightRigPresetType.LEGACY_HARSH3: 15> <LightingDirection.BOTTOM_LEFT: 6> [-1.0, 2.0, 0.10000000149011612]",
        ]
    assert out == road("LightRig", "LightRig_F837175D") + road("ILightRig", "ILightRi_8993EB34")


def test_refusals_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE, code="""
        f = new_format()
        r, e = f.light_rig, f.get_effective().light_rig
        for call in (lambda: r.set_rotation(1, 2), lambda: r.set_rotation(True, 2, 3), lambda: r.set_rotation(1, 2, "3"),
                     lambda: setattr(r, "light_type", D.TOP), lambda: setattr(r, "direction", 1),
                     lambda: delattr(r, "direction"), lambda: delattr(r, "light_type"),
                     lambda: setattr(e, "direction", D.TOP), lambda: e.set_rotation(1, 2, 3),
                     lambda: z.ILightRigEffectiveData._reinterpret_obj(e)):
            print(*calls(call))
    """).stdout.splitlines()
    assert out == [
        f"TypeError: {missing_argument('set_rotation', 'revolution', 3)} []",
        "TypeError: can't build 'Single' from 'bool' []",
        "TypeError: can't build 'Single' from 'str' []",
        "TypeError: can't build LightRigPresetType value from 'LightingDirection' []",
        "TypeError: can't build LightingDirection value from 'int' []",
        "TypeError: can't delete the 'direction' attribute of 'zelkor.zeduva.LightRig' objects []",
        "TypeError: can't delete the 'light_type' attribute of 'zelkor.zeduva.LightRig' objects []",
        "AttributeError: attribute 'direction' of 'zelkor.zeduva.ILightRigEffectiveData' objects is not writable []",
        "AttributeError: 'zelkor.zeduva.ILightRigEffectiveData' object has no attribute 'set_rotation' []",
        "TypeError: cannot convert from  'zelkor.zeduva.ILightRigEffectiveData' to "
        "'zelkor.zeduva.ILightRigEffectiveData' []",
    ]


RIG, RIG_INTERFACE, EFFECTIVE = "WrpCs_LightRig_F837175D", "WrpCs_ILightRi_8993EB34", "WrpCs_ILightRi_AC4DD6D4"
# refused entries: per type of LightRig, ILightRig and ILightRigEffectiveData, None when it can be
# made, else (wrapper, entry, referenced)
BINDING_CASES = [
    ([(RIG, "set_LightType")], [(RIG, "set_LightType", False), None, None]),
    # The class does not ask its interface; the twin names bind apart.
    ([(RIG_INTERFACE, "get_Direction")], [None, (RIG_INTERFACE, "get_Direction", False), None]),
    ([(EFFECTIVE, "call_000_GetRotation")], [None, None, (EFFECTIVE, "call_000_GetRotation", False)]),
    ([("WrpCs_ISlideCo_432D516C", "get_Slide")], [("WrpCs_ISlideCo_432D516C", "get_Slide", True), None, None]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    assert probe.host_states(build, ["LightRig", "ILightRig", "ILightRigEffectiveData"], refused) == \
        probe.binding_outcomes(outcomes)
