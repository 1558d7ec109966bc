"""Backdrop scenes: the class and its interface as Python sees them, a managed backdrop (which no
member hands out, so a probe does) reached through the type registry, its vectors set from lists,
tuples, other backdrops' arrays and None and read back as float arrays, the refusals before the
managed side is called, and the host states."""
import pytest

import probe

PRELUDE = """
import ctypes, probe
from probe import attempt, Out
import zelkor.zeduva as z
_backdrop = probe.managed("Backdrop", ctypes.c_int, ctypes.POINTER(Out), cls="Zelkor.WrpGen.Testing.BackdropProbe")
def backdrop():
    return probe.handed(_backdrop, z.IBackdrop3DScene)
from probe import calls
"""

NONE = "TypeError: type has no available constructor"


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        probe.print_surfaces(z.Backdrop3DScene, z.IBackdrop3DScene)
        b = backdrop()
        print(type(b).__name__, b.slide, b.presentation, b.normal_vector, b.anchor_point, b.up_vector)
    """).stdout.splitlines()
    sets = ["IBackdrop3DScene", "IPresentationComponent", "ISlideComponent"]
    vectors = ["normal_vector", "anchor_point", "up_vector"]
    assert out == [
        f"Backdrop3DScene PVIObject {[sets, sets]} {NONE}", str(["get_type"] + vectors + ["slide", "presentation"]),
        f"IBackdrop3DScene object [[], []] {NONE}", str(["get_type"] + vectors),
        "Backdrop3DScene None None None None None",
    ]


def test_vectors_are_set_and_read_back(build):
    # A list and a tuple are lent and read during the call; an array read from another backdrop
    # passes itself; None clears. Neither the length nor the values are checked on this side.
    out = build.run(prelude=PRELUDE, code="""
        other = backdrop()
        other.up_vector = [0, 1, 0]
        for view in (lambda b: b, lambda b: z.IBackdrop3DScene._cast_to(b).value):
            b = view(backdrop())
            for name, value in (("normal_vector", [0.0, 0.0, 1.0]), ("anchor_point", (1.5, 2, 0.1)),
                                ("up_vector", other.up_vector), ("anchor_point", []), ("normal_vector", None),
                                ("up_vector", [1, 2, 3, 4])):
                result, names = calls(lambda: setattr(b, name, value))
                read = getattr(b, name)
                print(type(b).__name__, name, names, None if read is None else (type(read).__name__, list(read)))
    """).stdout.splitlines()
    def road(name, cls):
        return [
            f"{name} normal_vector ['{cls}.set_NormalVector(Single[])'] ('_ArrayWrapper_FCB07591', [0.0, 0.0, 1.0])",
            f"{name} anchor_point ['{cls}.set_AnchorPoint(Single[])'] "
            "('_ArrayWrapper_FCB07591', [1.5, 2.0, 0.10000000149011612])",
            f"{name} up_vector ['{cls}.set_UpVector(Single[])'] ('_ArrayWrapper_FCB07591', [0.0, 1.0, 0.0])",
            f"{name} anchor_point ['{cls}.set_AnchorPoint(Single[])'] ('_ArrayWrapper_FCB07591', [])",
            f"{name} normal_vector ['{cls}.set_NormalVector(null)'] None",
            f"{name} up_vector ['{cls}.set_UpVector(Single[])'] ('_ArrayWrapper_FCB07591', [1.0, 2.0, 3.0, 4.0])",
        ]
    assert out == road("Backdrop3DScene", "Backdrop_A1B944D5") + road("IBackdrop3DScene", "IBackdro_E855B0B2")


def test_refusals_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE, code="""
        b = backdrop()
        for call in (lambda: setattr(b, "normal_vector", 1), lambda: setattr(b, "up_vector", {0: 1.0}),
                     lambda: setattr(b, "anchor_point", iter([1.0])), lambda: delattr(b, "up_vector"),
                     lambda: z.IBackdrop3DScene._reinterpret_obj(b)):
            print(*calls(call))
    """).stdout.splitlines()
    assert out == [
        "TypeError: can't build Array value from 'int' []",
        "TypeError: can't build Array value from 'dict' []",
        "TypeError: can't build Array value from 'list_iterator' []",
        "TypeError: can't delete the 'up_vector' attribute of 'zelkor.zeduva.Backdrop3DScene' objects []",
        "TypeError: cannot convert from  'zelkor.zeduva.Backdrop3DScene' to 'zelkor.zeduva.IBackdrop3DScene' []",
    ]


BACKDROP, BACKDROP_INTERFACE = "WrpCs_Backdrop_A1B944D5", "WrpCs_IBackdro_E855B0B2"
# refused entries: per type of Backdrop3DScene and IBackdrop3DScene, None when it can be made,
# else (wrapper, entry, referenced)
BINDING_CASES = [
    ([(BACKDROP, "set_UpVector")], [(BACKDROP, "set_UpVector", False), None]),
    # The class does not ask its interface.
    ([(BACKDROP_INTERFACE, "get_AnchorPoint")], [None, (BACKDROP_INTERFACE, "get_AnchorPoint", False)]),
    ([("WrpCs_IPresent_E2607843", "get_Presentation")], [("WrpCs_IPresent_E2607843", "get_Presentation", True), None]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    assert probe.host_states(build, ["Backdrop3DScene", "IBackdrop3DScene"], refused) == probe.binding_outcomes(outcomes)
