"""Bevels: the bevel class, its interface, its effective view and the preset enumeration as
Python sees them, bevels made from Python and a 3-D format's own bevels set and read back, the
refusals before the managed side is called, and the host states."""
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
B = z.BevelPresetType
"""

NONE = "TypeError: type has no available constructor"


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for T in (z.ShapeBevel, z.IShapeBevel, z.IShapeBevelEffectiveData):
            sets = probe.interface_sets(T)
            made = attempt(lambda: T(True))
            print(T.__name__, T.__base__.__name__, sets, made if isinstance(made, str) else type(made).__name__)
            print([n for n in vars(T) if not n.startswith("_")])
        print([(m.name, m.value) for m in B.__members__.values()])
        for value in (B.NOT_DEFINED, B.SOFT_ROUND, 0, z.MaterialPresetType.CLEAR):
            print(attempt(lambda: probe.enum_to_clr(z, "F75D5DE6", "BevelPresetType", "i", value)))
    """).stdout.splitlines()
    sets = sorted(["ISlideComponent", "IPresentationComponent", "IShapeBevel"])
    members = ["get_type", "width", "height", "bevel_type"]
    assert out == [
        f"ShapeBevel PVIObject {[sets, sets]} ShapeBevel", str(members + ["slide", "presentation"]),
        f"IShapeBevel object [[], []] {NONE}", str(members),
        f"IShapeBevelEffectiveData object [[], []] {NONE}", str(members),
        str([(name, value) for value, name in enumerate(
            "NOT_DEFINED ANGLE ART_DECO CIRCLE CONVEX COOL_SLANT CROSS DIVOT HARD_EDGE RELAXED_INSET RIBLET SLOPE "
            "SOFT_ROUND".split(), -1)]),
        "1 -1", "1 11",
        "TypeError: can't build BevelPresetType value from 'int'",
        "TypeError: can't build BevelPresetType value from 'MaterialPresetType'",
    ]


def test_bevels_are_made_set_and_read_back(build):
    # A bevel made on its own lies nowhere; a format's bevels lie on its shape's slide.
    out = build.run(prelude=PRELUDE, code="""
        for make in (lambda: z.ShapeBevel(True), lambda: z.ShapeBevel(b_is_top_bevel=False)):
            b, names = calls(make)
            print(type(b).__name__, names, b.slide, b.presentation, b.width, repr(b.bevel_type))
        f = new_format()
        for view in (lambda b: b, lambda b: z.IShapeBevel._cast_to(b).value):
            for bevel in (f.bevel_top, f.bevel_bottom):
                b = view(bevel)
                b.width, b.height, b.bevel_type = 3, 1.25, B.ART_DECO
                print(type(b).__name__, b.width, b.height, repr(b.bevel_type))
                bevel.bevel_type = B.NOT_DEFINED
        e = f.get_effective()
        print(f.bevel_top.slide == slide, [(v.width, v.height, repr(v.bevel_type)) for v in (e.bevel_top, e.bevel_bottom)])
    """).stdout.splitlines()
    assert out == [
        "ShapeBevel ['ShapeBev_8D6DE83F.ctor_000_ShapeBevel(True)'] None None 0.0 <BevelPresetType.NOT_DEFINED: -1>",
        "ShapeBevel ['ShapeBev_8D6DE83F.ctor_000_ShapeBevel(False)'] None None 0.0 <BevelPresetType.NOT_DEFINED: -1>",
        "ShapeBevel 3.0 1.25 <BevelPresetType.ART_DECO: 1>",
        "ShapeBevel 3.0 1.25 <BevelPresetType.ART_DECO: 1>",
        "IShapeBevel 3.0 1.25 <BevelPresetType.ART_DECO: 1>",
        "IShapeBevel 3.0 1.25 <BevelPresetType.ART_DECO: 1>",
        "True [(3.0, 1.25, '<BevelPresetType.CIRCLE: 2>'), (3.0, 1.25, '<BevelPresetType.CIRCLE: 2>')]",
    ]


def test_refusals_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE, code="""
        f = new_format()
        b, e = f.bevel_top, f.get_effective().bevel_top
        for call in (lambda: z.ShapeBevel(), lambda: z.ShapeBevel(1), lambda: z.ShapeBevel(None),
                     lambda: z.ShapeBevel(top=True), lambda: setattr(b, "width", True),
                     lambda: setattr(b, "height", "2"), lambda: setattr(b, "bevel_type", 0),
                     lambda: delattr(b, "width"), lambda: setattr(e, "bevel_type", B.ANGLE),
                     lambda: setattr(f, "bevel_top", z.ShapeBevel(True))):
            print(*calls(call))
    """).stdout.splitlines()
    assert out == [
        f"TypeError: {missing_argument('ShapeBevel', 'b_is_top_bevel', 1)} []",
        "TypeError: can't build bool from 'int' []",
        "TypeError: can't build bool from 'NoneType' []",
        f"TypeError: {missing_argument('ShapeBevel', 'b_is_top_bevel', 1)} []",
        "TypeError: can't build 'Double' from 'bool' []",
        "TypeError: can't build 'Double' from 'str' []",
        "TypeError: can't build BevelPresetType value from 'int' []",
        "TypeError: can't delete the 'width' attribute of 'zelkor.zeduva.ShapeBevel' objects []",
        "AttributeError: attribute 'bevel_type' of 'zelkor.zeduva.IShapeBevelEffectiveData' objects is not writable []",
        "AttributeError: attribute 'bevel_top' of 'zelkor.zeduva.ThreeDFormat' objects is not writable "
        "['ShapeBev_8D6DE83F.ctor_000_ShapeBevel(True)']",
    ]


BEVEL, BEVEL_INTERFACE, EFFECTIVE = "WrpCs_ShapeBev_8D6DE83F", "WrpCs_IShapeBe_0C3A591B", "WrpCs_IShapeBe_217D398B"
# refused entries: per type of ShapeBevel, IShapeBevel and IShapeBevelEffectiveData, None when it
# can be made, else (wrapper, entry, referenced)
BINDING_CASES = [
    ([(BEVEL, "ctor_000_ShapeBevel")], [(BEVEL, "ctor_000_ShapeBevel", False), None, None]),
    # The class does not ask its interface.
    ([(BEVEL_INTERFACE, "set_BevelType")], [None, (BEVEL_INTERFACE, "set_BevelType", False), None]),
    ([(EFFECTIVE, "get_Height")], [None, None, (EFFECTIVE, "get_Height", False)]),
    ([("WrpCs_PVIObjec_40CEE1FE", "get_AsIPresentationComponent")],
     [("WrpCs_PVIObjec_40CEE1FE", "get_AsIPresentationComponent", True), None, None]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    assert probe.host_states(build, ["ShapeBevel", "IShapeBevel", "IShapeBevelEffectiveData"], refused) == \
        probe.binding_outcomes(outcomes)
