"""The hand-drawn style of lines: the sketch format class, its interface, its effective view and
the sketch styles as Python sees them, the styles' crossing in 32 bits, and the host states."""
import pytest

import probe

PRELUDE = """
import probe
from probe import attempt
import zelkor.zeduva as z
"""


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for T in (z.SketchFormat, z.ISketchFormat, z.ISketchFormatEffectiveData):
            sets = [sorted(i.__name__ for i in vars(T).get(a, ())) for a in ("_additional_interfaces", "_implicit_interfaces")]
            print(T.__name__, T.__base__.__name__, sets, attempt(T))
            print([n for n in vars(T) if not n.startswith("_")])
        print([(m.name, m.value) for m in z.LineSketchType.__members__.values()], z.LineSketchType.__mro__[1].__name__)
        builtins = ["_type_of", "_cast_to", "_cast_from", "_reinterpret_obj", "_as_uni_enum", "_cast_as", "_is_assignable"]
        print([n for n in builtins if n in vars(z.LineSketchType)], z.LineSketchType.CURVED.get_type() is not None)
    """).stdout.splitlines()
    none = "TypeError: type has no available constructor"
    sets = ["IPresentationComponent", "ISketchFormat", "ISlideComponent"]
    assert out == [
        f"SketchFormat PVIObject {[sets, sets]} {none}", "['get_type', 'sketch_type', 'slide', 'presentation']",
        f"ISketchFormat object [[], []] {none}", "['get_type', 'sketch_type']",
        f"ISketchFormatEffectiveData object [[], []] {none}", "['get_type', 'sketch_type']",
        "[('NOT_DEFINED', -1), ('NONE', 0), ('CURVED', 1), ('FREEHAND', 2), ('SCRIBBLE', 3)] IntFlag",
        "['_type_of', '_cast_to', '_cast_from', '_reinterpret_obj', '_as_uni_enum', '_cast_as', '_is_assignable'] True",
    ]


@pytest.mark.parametrize("value, written", [
    ("z.LineSketchType.CURVED", "1 1"),
    ("z.LineSketchType.NOT_DEFINED", "1 -1"),
    ("z.LineSketchType.SCRIBBLE", "1 3"),
    ("1", "TypeError: can't build LineSketchType value from 'int'"),
    ("None", "TypeError: can't build LineSketchType value from 'NoneType'"),
    ("z.FontCollectionIndex.MINOR", "TypeError: can't build LineSketchType value from 'FontCollectionIndex'"),
])
def test_sketch_styles_cross_as_signed_32_bit_members_only(build, value, written):
    out = build.run(prelude=PRELUDE, code=f"""
        print(attempt(lambda: probe.enum_to_clr(z, "863B920F", "LineSketchType", "i", {value})))
        print([repr(probe.enum_to_py(z, "863B920F", "LineSketchType", "i", v)) for v in (-1, 2)])
    """).stdout.splitlines()
    assert out == [written, "['<LineSketchType.NOT_DEFINED: -1>', '<LineSketchType.FREEHAND: 2>']"]


SKETCH, INTERFACE, EFFECTIVE = "WrpCs_SketchFo_03692786", "WrpCs_ISketchF_4291BC29", "WrpCs_ISketchF_9F0D9E66"


@pytest.mark.parametrize("refused, outcomes", [
    ([(SKETCH, "set_SketchType")], [(SKETCH, "set_SketchType", False), None, None]),
    # The class does not ask its interface, but asks the presentation component.
    ([(INTERFACE, "get_SketchType")], [None, (INTERFACE, "get_SketchType", False), None]),
    ([(EFFECTIVE, "btp_CastAs")], [None, None, (EFFECTIVE, "btp_CastAs", False)]),
    ([("WrpCs_IPresent_E2607843", "get_Presentation")], [("WrpCs_IPresent_E2607843", "get_Presentation", True), None, None]),
])
def test_host_states_ask_their_bindings(build, refused, outcomes):
    names = ["SketchFormat", "ISketchFormat", "ISketchFormatEffectiveData"]
    assert probe.host_states(build, names, refused) == probe.binding_outcomes(outcomes)
