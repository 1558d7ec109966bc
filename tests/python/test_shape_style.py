"""The style of geometry shapes: the shape style class and its interface as Python sees them, a
shape's style read and set (each index in its own width, the font collection, the colours), styles
kept apart in copies and kept in a saved deck, the refusals and the host states."""
import pytest

import probe

PRELUDE = """
import ctypes, io
import probe
from probe import attempt, Out, recorded
import zelkor.zeduva as z
from zelkor.pictura import Color
import decks
presentation, slide, new_shape = decks.rectangles()
INDEXES = ["line_style_index", "fill_style_index", "effect_style_index"]
COLOURS = ["line_color", "fill_color", "effect_color", "font_color"]
def indexes(s):
    return [getattr(s, n) for n in INDEXES] + [s.font_collection_index.name]
"""

MEMBERS = ["get_type", "line_color", "line_style_index", "fill_color", "fill_style_index", "effect_color",
           "effect_style_index", "font_color", "font_collection_index"]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        probe.print_surfaces(z.ShapeStyle, z.IShapeStyle)
        shape = new_shape()
        style = shape.shape_style
        print(type(style).__name__, style == shape.shape_style, type(slide.shapes.add_connector(
              z.ShapeType.BENT_CONNECTOR2, 0, 0, 5, 5).shape_style).__name__,
              [type(getattr(style, c)).__name__ for c in COLOURS], indexes(style))
        print(type(z.IShapeStyle._cast_to(style).value).__name__, type(z.ShapeStyle._cast_as(style).value).__name__)
    """).stdout.splitlines()
    none = "TypeError: type has no available constructor"
    assert out == [
        f"ShapeStyle object {[['IShapeStyle']] * 2} {none}", str(MEMBERS),
        f"IShapeStyle object [[], []] {none}", str(MEMBERS),
        "ShapeStyle True ShapeStyle ['ColorFormat', 'ColorFormat', 'ColorFormat', 'ColorFormat'] [0, 0, 0, 'NONE']",
        "IShapeStyle ShapeStyle",
    ]


# (property, value, what reading it back gives, or the error)
INDEX_CASES = [
    ("line_style_index", "65535", "65535"),
    ("line_style_index", "65536", "OverflowError: value too big to convert to 'UInt16'"),
    ("line_style_index", "-1", "OverflowError: can't convert negative int to unsigned"),
    ("fill_style_index", "-1", "-1"),
    ("fill_style_index", "-32768", "-32768"),
    ("fill_style_index", "32767", "32767"),
    ("fill_style_index", "32768", "OverflowError: value too big to convert to 'Int16'"),
    ("fill_style_index", "-32769", "OverflowError: value too small to convert to 'Int16'"),
    ("effect_style_index", "4294967295", "4294967295"),
    ("effect_style_index", "4294967296", "OverflowError: value too big to convert to 'UInt32'"),
    ("effect_style_index", "-1", "OverflowError: can't convert negative int to unsigned"),
    ("line_style_index", "1.0", "TypeError: can't build 'UInt16' from 'float'"),
    ("fill_style_index", "True", "TypeError: can't build 'Int16' from 'bool'"),
    ("effect_style_index", "None", "TypeError: can't build 'UInt32' from 'NoneType'"),
    ("font_collection_index", "z.FontCollectionIndex.MINOR", "MINOR"),
    ("font_collection_index", "1", "TypeError: can't build FontCollectionIndex value from 'int'"),
    ("font_collection_index", "z.LineSketchType.CURVED", "TypeError: can't build FontCollectionIndex value from 'LineSketchType'"),
]


@pytest.mark.parametrize("name, value, read", INDEX_CASES)
def test_each_index_crosses_in_its_own_width(build, name, value, read):
    # Through the class and the interface alike; a refused value leaves the index as it was.
    out = build.run(prelude=PRELUDE, code=f"""
        for view in (lambda s: s, lambda s: z.IShapeStyle._cast_to(s).value):
            s = view(new_shape().shape_style)
            error = attempt(lambda: setattr(s, {name!r}, {value}))
            got = getattr(s, {name!r})
            print(error if error is not None else (got.name if hasattr(got, "name") else got), indexes(s))
    """).stdout.splitlines()
    refused = read.startswith(("TypeError", "OverflowError"))
    after = [0, 0, 0, "NONE"] if refused else [int(read) if n == name else 0 for n in
                                               ("line_style_index", "fill_style_index", "effect_style_index")] + \
        ["MINOR" if name == "font_collection_index" else "NONE"]
    assert out == [f"{read} {after}"] * 2


def test_styles_are_kept_apart_in_copies_and_kept_in_a_saved_deck(build):
    out = build.run(prelude=PRELUDE, code="""
        shape = new_shape()
        s = shape.shape_style
        s.line_style_index, s.fill_style_index, s.effect_style_index = 3, -2, 70000
        s.font_collection_index = z.FontCollectionIndex.MAJOR
        s.fill_color.color = Color(0xFF102030)
        s.font_color.scheme_color = z.SchemeColor.ACCENT2
        copy = slide.shapes.add_clone(shape)
        s.line_style_index = 9
        s.fill_color.color = Color(0xFF00FF00)
        c = copy.shape_style
        print(indexes(s), indexes(c), c.fill_color.color, c.font_color.scheme_color.name, c.line_color.color)
        buffer = io.BytesIO()
        presentation.save(buffer, z.export.SaveFormat.PPTX)
        shapes = z.Presentation(io.BytesIO(buffer.getvalue())).zeduva[0].shapes
        loaded = shapes[len(shapes) - 2].shape_style
        print(indexes(loaded), loaded.fill_color.color)
    """).stdout.splitlines()
    assert out == [
        "[9, -2, 70000, 'MAJOR'] [3, -2, 70000, 'MAJOR'] Color(argb=0xFF102030) ACCENT2 Color(argb=0x00000000)",
        "[9, -2, 70000, 'MAJOR'] Color(argb=0xFF00FF00)",
    ]


def test_refusals_of_the_colours_and_of_deleting(build):
    out = build.run(prelude=PRELUDE, code="""
        s = new_shape().shape_style
        for call in (lambda: setattr(s, "line_color", None), lambda: delattr(s, "fill_style_index"),
                     lambda: delattr(s, "font_collection_index")):
            result, names = recorded(call, prefix="WrpCs_")
            print(result, names)
    """).stdout.splitlines()
    assert out == [
        "AttributeError: attribute 'line_color' of 'zelkor.zeduva.ShapeStyle' objects is not writable []",
        "TypeError: can't delete the 'fill_style_index' attribute of 'zelkor.zeduva.ShapeStyle' objects []",
        "TypeError: can't delete the 'font_collection_index' attribute of 'zelkor.zeduva.ShapeStyle' objects []",
    ]


STYLE, INTERFACE = "WrpCs_ShapeSty_2A769A60", "WrpCs_IShapeSt_3B8D7C4D"


@pytest.mark.parametrize("refused, outcomes", [
    ([(STYLE, "btp_ReInterpretObj")], [(STYLE, "btp_ReInterpretObj", False), None]),
    # The class does not ask its interface.
    ([(INTERFACE, "set_FontCollectionIndex")], [None, (INTERFACE, "set_FontCollectionIndex", False)]),
])
def test_host_states_ask_their_bindings(build, refused, outcomes):
    assert probe.host_states(build, ["ShapeStyle", "IShapeStyle"], refused) == probe.binding_outcomes(outcomes)


def test_a_style_of_another_class_arrives_through_the_interface(build):
    # With the interface's binding refused, a model style still arrives as a working class object;
    # a style of a class of its own needs the interface and fails with its binding message.
    code = """
        make = probe.managed("Shape", ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out), cls="Zelkor.WrpGen.Testing.ShapesProbe")
        foreign = probe.handed(make, z.IShape, 0)
        s = new_shape().shape_style
        print(type(s).__name__, s.line_style_index)
        print(attempt(lambda: (type(foreign.shape_style).__name__, foreign.shape_style.line_style_index)))
    """
    plain = build.run(prelude=PRELUDE, code=code).stdout.splitlines()
    refused = build.run(prelude=PRELUDE, code=code, env=build.env(
        ZELKOR_STANDIN_CORECLRWRAP_REFUSE=f"WrpNs_Zelkor.WrpNs_Zeduva.{INTERFACE}.get_FontColor")).stdout.splitlines()
    assert plain == ["ShapeStyle 0", "('IShapeStyle', 7)"]
    assert refused == ["ShapeStyle 0", "TypeError: " + probe.binding_failure(INTERFACE, "get_FontColor")]
