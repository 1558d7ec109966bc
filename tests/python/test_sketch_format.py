"""The hand-drawn style of lines: the sketch format class, its interface, its effective view and
the sketch styles as Python sees them; a shape's line sketched, read in effect, copied with the
shape and kept in a saved deck; the styles' crossing in 32 bits, the refusals and the host states."""
import pytest

import probe

PRELUDE = """
import io
import probe
from probe import attempt, recorded
import zelkor.zeduva as z
import decks
presentation, slide, new_shape = decks.rectangles()
"""


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        probe.print_surfaces(z.SketchFormat, z.ISketchFormat, z.ISketchFormatEffectiveData)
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


def test_a_lines_sketch_is_set_read_in_effect_copied_and_saved(build):
    out = build.run(prelude=PRELUDE, code="""
        shape = new_shape()
        line = shape.line_format
        sketch = line.sketch_format
        print(type(sketch).__name__, sketch == line.sketch_format, sketch.slide == slide, sketch.presentation == presentation,
              repr(sketch.sketch_type), type(line.get_effective().sketch_format).__name__,
              repr(line.get_effective().sketch_format.sketch_type))
        for view in (lambda s: s, lambda s: z.ISketchFormat._cast_to(s).value):
            for style in (z.LineSketchType.SCRIBBLE, z.LineSketchType.NOT_DEFINED, z.LineSketchType.CURVED):
                view(sketch).sketch_type = style
                print(type(view(sketch)).__name__, repr(sketch.sketch_type), repr(line.get_effective().sketch_format.sketch_type))
        copy = slide.shapes.add_clone(shape)
        sketch.sketch_type = z.LineSketchType.FREEHAND
        print(repr(copy.line_format.sketch_format.sketch_type), repr(sketch.sketch_type))
        buffer = io.BytesIO()
        presentation.save(buffer, z.export.SaveFormat.PPTX)
        shapes = z.Presentation(io.BytesIO(buffer.getvalue())).zeduva[0].shapes
        print([repr(shapes[i].line_format.sketch_format.sketch_type) for i in (len(shapes) - 2, len(shapes) - 1)])
    """).stdout.splitlines()
    # A style not said is a straight line in effect.
    assert out == [
        "SketchFormat True True True <LineSketchType.NONE: 0> ISketchFormatEffectiveData <LineSketchType.NONE: 0>",
        "SketchFormat <LineSketchType.SCRIBBLE: 3> <LineSketchType.SCRIBBLE: 3>",
        "SketchFormat <LineSketchType.NOT_DEFINED: -1> <LineSketchType.NONE: 0>",
        "SketchFormat <LineSketchType.CURVED: 1> <LineSketchType.CURVED: 1>",
        "ISketchFormat <LineSketchType.SCRIBBLE: 3> <LineSketchType.SCRIBBLE: 3>",
        "ISketchFormat <LineSketchType.NOT_DEFINED: -1> <LineSketchType.NONE: 0>",
        "ISketchFormat <LineSketchType.CURVED: 1> <LineSketchType.CURVED: 1>",
        "<LineSketchType.CURVED: 1> <LineSketchType.FREEHAND: 2>",
        "['<LineSketchType.FREEHAND: 2>', '<LineSketchType.CURVED: 1>']",
    ]


def test_refusals(build):
    out = build.run(prelude=PRELUDE, code="""
        line = new_shape().line_format
        sketch, effective = line.sketch_format, line.get_effective().sketch_format
        for call in (lambda: setattr(sketch, "sketch_type", 1), lambda: setattr(sketch, "sketch_type", None),
                     lambda: setattr(sketch, "sketch_type", z.LineStyle.SINGLE), lambda: delattr(sketch, "sketch_type"),
                     lambda: setattr(effective, "sketch_type", z.LineSketchType.CURVED)):
            result, names = recorded(call, prefix="WrpCs_")
            print(result, names)
        print(repr(sketch.sketch_type))
    """).stdout.splitlines()
    assert out == [
        "TypeError: can't build LineSketchType value from 'int' []",
        "TypeError: can't build LineSketchType value from 'NoneType' []",
        "TypeError: can't build LineSketchType value from 'LineStyle' []",
        "TypeError: can't delete the 'sketch_type' attribute of 'zelkor.zeduva.SketchFormat' objects []",
        "AttributeError: attribute 'sketch_type' of 'zelkor.zeduva.ISketchFormatEffectiveData' objects is not writable []",
        "<LineSketchType.NONE: 0>",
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
