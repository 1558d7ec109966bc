"""The base shape and its interface over real managed shapes: the types' tables, a shape's frame
read back through its position, size and rotation, placeholders added and removed, the overload
choice of thumbnails and SVG writing, the refusals of the setters and converters, the cast
built-ins, and the host states' bindings."""
import pytest

import probe
from interpreter_messages import missing_argument

PRELUDE = """
import ctypes, io, probe
from probe import attempt, Out, recorded
import zelkor.zeduva as z
SHAPE, WITH_BASE, OWN_FRAME, PLACEHOLDER = range(4)
def made(which, as_type=z.IShape):
    return probe.made("ShapeBaseProbe", which, as_type)
def entries(call):
    result, names = probe.calls(call, form="recorded")
    return result, [n.replace("WrpCs_Shape_AD806D64.", "") for n in names]
"""

BUILTINS = ["get_type", "_type_of", "_cast_to", "_cast_from", "_reinterpret_obj", "_cast_as", "_is_assignable"]
FORMATS = ["is_text_holder", "placeholder", "custom_data", "raw_frame", "frame", "line_format", "three_d_format",
           "effect_format", "fill_format"]
HYPERLINKS = ["hyperlink_click", "hyperlink_mouse_over", "hyperlink_manager"]
GEOMETRY = ["rotation", "x", "y", "width", "height"]
TEXTS = ["alternative_text", "alternative_text_title", "name"]
SHAPE_MEMBERS = (["get_thumbnail", "write_as_svg", "remove_placeholder", "add_placeholder", "get_base_placeholder"]
                 + BUILTINS + FORMATS + HYPERLINKS + ["hidden", "z_order_position", "connection_site_count"]
                 + GEOMETRY + ["black_white_mode", "unique_id", "office_interop_shape_id"] + TEXTS
                 + ["shape_lock", "is_grouped", "parent_group", "slide", "presentation", "as_i_hyperlink_container",
                    "as_i_slide_component", "as_i_presentation_component"])
ISHAPE_MEMBERS = (["get_thumbnail", "write_as_svg", "add_placeholder", "remove_placeholder", "get_base_placeholder"]
                  + BUILTINS + FORMATS + ["hidden", "z_order_position", "connection_site_count"] + GEOMETRY + TEXTS
                  + ["shape_lock", "unique_id", "office_interop_shape_id", "is_grouped", "black_white_mode",
                     "parent_group", "as_i_hyperlink_container", "as_i_slide_component", "slide",
                     "as_i_presentation_component", "presentation"] + HYPERLINKS)


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for T in (z.Shape, z.IShape):
            probe.print_surface(T, T.__bases__[0].__name__,
                                shown=lambda n: not n.startswith("__") and n not in probe.MARKERS)
        # The shared functions of the interface are the upcasts of the class.
        print(z.Shape.__dict__["as_i_slide_component"] is z.IShape.__dict__["as_i_slide_component"])
        print(type(made(SHAPE)).__name__, type(made(SHAPE).as_i_slide_component).__name__)
    """).stdout.splitlines()
    ifcs = ["IHyperlinkContainer", "IPresentationComponent", "ISlideComponent"]
    made = "TypeError: type has no available constructor"
    assert out == [
        f"object {sorted(ifcs + ['IShape'])} True {made}", str(SHAPE_MEMBERS),
        f"object {ifcs} True {made}", str(ISHAPE_MEMBERS),
        "False", "Shape Shape",
    ]


def test_the_frame_gives_position_size_and_rotation(build):
    out = build.run(prelude=PRELUDE, code="""
        s = made(SHAPE)
        print(s.x, s.y, s.width, s.height, s.rotation, repr(s.frame.flip_h), type(s.frame).__name__)
        s.frame = z.ShapeFrame(5, 6, 7, 8, z.NullableBool.FALSE, z.NullableBool.TRUE, 45)
        print(s.x, s.y, s.width, s.height, s.rotation, repr(s.raw_frame.flip_v))
        # Moving the shape makes a new frame of the new position, flips kept.
        s.x = 10
        s.rotation = 2.5
        f = s.frame
        print(s.x, type(s.x).__name__, f.x, f.y, f.rotation, repr(f.flip_v))
        s.raw_frame = None
        print(s.frame, s.x)
        print(attempt(lambda: setattr(s, "frame", 1)), attempt(lambda: setattr(s, "x", True)))
    """).stdout.splitlines()
    assert out == [
        "1.0 2.0 30.0 40.0 0.0 <NullableBool.TRUE: 1> ShapeFrame",
        "5.0 6.0 7.0 8.0 45.0 <NullableBool.TRUE: 1>",
        "10.0 float 10.0 6.0 2.5 <NullableBool.TRUE: 1>",
        "None 0.0",
        "TypeError: can't build IShapeFrame value from 'int' TypeError: can't build 'Single' from 'bool'",
    ]


def test_a_shape_keeps_what_was_set_and_refuses_other_values(build):
    out = build.run(prelude=PRELUDE, code="""
        s = made(SHAPE)
        # a shape in no presentation has drawn no identifier yet
        print(s.name, s.hidden, s.is_grouped, repr(s.black_white_mode), s.unique_id, s.office_interop_shape_id,
              type(s.shape_lock).__name__, s.slide, s.presentation)
        s.hidden = True
        s.alternative_text = "alt"
        s.black_white_mode = z.BlackWhiteMode.GRAY
        print(s.hidden, s.alternative_text, repr(s.black_white_mode))
        print(entries(lambda: setattr(s, "name", None)), s.name)
        for name, value in (("hidden", 1), ("black_white_mode", 2), ("name", 5), ("rotation", True)):
            print(name, attempt(lambda: setattr(s, name, value)))
        print(attempt(lambda: delattr(s, "hidden")))
    """).stdout.splitlines()
    assert out == [
        "s False False <BlackWhiteMode.NOT_DEFINED: -1> 0 0 BaseShapeLock None None",
        "True alt <BlackWhiteMode.GRAY: 2>",
        "(None, ['set_Name(null)']) None",
        "hidden TypeError: can't build bool from 'int'",
        "black_white_mode TypeError: can't build BlackWhiteMode value from 'int'",
        "name TypeError: can't build String from 'int'",
        "rotation TypeError: can't build 'Single' from 'bool'",
        "TypeError: can't delete the 'hidden' attribute of 'zelkor.zeduva.Shape' objects",
    ]


def test_placeholders_are_added_removed_and_found(build):
    out = build.run(prelude=PRELUDE, code="""
        s = made(WITH_BASE)
        # a title placeholder of a slide whose layout holds one; a shape of no placeholder has no base
        print(type(s.get_base_placeholder()).__name__, s.placeholder.type.name, made(SHAPE).get_base_placeholder())
        p = s.add_placeholder(made(PLACEHOLDER, z.IPlaceholder))
        print(type(p).__name__, p.index, type(s.placeholder).__name__, s.placeholder.index)
        print(s.remove_placeholder(), s.placeholder, s.get_base_placeholder())
        print(type(s.add_placeholder(None)).__name__, s.placeholder.index)
        print(attempt(lambda: s.add_placeholder(s)), attempt(lambda: s.add_placeholder()))
    """).stdout.splitlines()
    assert out == [
        "AutoShape TITLE None",
        "Placeholder 4294967295 Placeholder 4294967295",
        "None None None",
        "Placeholder 0",
        "TypeError: can't build IPlaceholder value from 'zelkor.zeduva.Shape' "
        f"TypeError: {missing_argument(None, 'placeholder_to_copy_from', 1)}",
    ]


BOUNDS = "z.ShapeThumbnailBounds.SHAPE"
# (call, what it returns, the entries it reached)
OVERLOADS = [
    ("s.get_thumbnail()", "Bitmap", ["call_000_GetThumbnail()"]),
    (f"s.get_thumbnail({BOUNDS}, 2, 1)", "Bitmap",
     ["call_001_GetThumbnail(ShapeThumbnailBounds.SHAPE, Single, Single)"]),
    (f"s.get_thumbnail(bounds={BOUNDS}, scale_x=0.5, scale_y=1.5)", "Bitmap",
     ["call_001_GetThumbnail(ShapeThumbnailBounds.SHAPE, Single, Single)"]),
    (f"s.get_thumbnail(bounds={BOUNDS})",
     "TypeError: ['function takes at most 0 keyword arguments (1 given)', "
     f"\"{missing_argument(None, 'scale_x', 2)}\"]", []),
    ("s.get_thumbnail(1, 2, 3)",
     "TypeError: ['function takes at most 0 arguments (3 given)', "
     "\"can't build ShapeThumbnailBounds value from 'int'\"]", []),
    ("s.write_as_svg(io.BytesIO())", "NoneType", ["call_000_WriteAsSvg(PythonStream)"]),
    ("s.write_as_svg(io.BytesIO(), None)", "NoneType", ["call_001_WriteAsSvg(PythonStream, null)"]),
    ("s.write_as_svg(stream=io.BytesIO(), svg_options=None)", "NoneType", ["call_001_WriteAsSvg(PythonStream, null)"]),
    ("s.write_as_svg('x')",
     "TypeError: [\"can't build Stream from 'str'\", \"can't build Stream from 'str'\"]", []),
]


def test_overloads_are_tried_in_order(build):
    out = build.run(prelude=PRELUDE, code=f"""
        s = made(SHAPE)
        for call in {[c for c, _, _ in OVERLOADS]!r}:
            result, names = entries(lambda: eval(call))
            print(result if isinstance(result, str) else type(result).__name__, names)
    """).stdout.splitlines()
    assert out == [f"{result} {names}" for _, result, names in OVERLOADS]


def test_the_cast_builtins(build):
    out = build.run(prelude=PRELUDE, code="""
        s = made(SHAPE)
        print(z.Shape._cast_to(42), z.Shape._is_assignable(42), z.Shape._is_assignable(s), s._cast_from(s))
        print(z.IShape._cast_to(s), z.Shape._cast_to(None), z.Shape._cast_as(s))
        print(attempt(lambda: z.IShape._reinterpret_obj(s)))
    """).stdout.splitlines()
    assert out == [
        "<CastResult status=0 value=None> False True <CastResult status=0 value=None>",
        "<CastResult status=1 value=Zelkor.Zeduva.Shape> <CastResult status=0 value=None> "
        "<CastResult status=1 value=Zelkor.Zeduva.Shape>",
        "TypeError: cannot convert from  'zelkor.zeduva.Shape' to 'zelkor.zeduva.IShape'",
    ]


ORDER = ["Shape", "IShape", "GeometryShape", "GraphicalObject"]
# refused entries (wrapper, entry): per type in ORDER, None when it can be made, else the failing
# binding (wrapper, entry) and whether it is a referenced one
BINDING_CASES = [
    # The slide component fails the shape interface and, through it and its base, every shape.
    ([("WrpCs_ISlideCo_432D516C", "get_Slide")], [("WrpCs_ISlideCo_432D516C", "get_Slide", True)] * 4),
    # The hyperlink container fails the interface only: the class does not consult it.
    ([("WrpCs_IHyperli_0A61B97E", "get_HyperlinkManager")],
     [None, ("WrpCs_IHyperli_0A61B97E", "get_HyperlinkManager", True), None, None]),
    ([("WrpCs_Shape_AD806D64", "get_ParentGroup")],
     [("WrpCs_Shape_AD806D64", "get_ParentGroup", False), None] + [("WrpCs_Shape_AD806D64", "get_ParentGroup", True)] * 2),
    ([("WrpCs_IShape_E4915DEF", "btp_IsAssignable")],
     [("WrpCs_IShape_E4915DEF", "btp_IsAssignable", True), ("WrpCs_IShape_E4915DEF", "btp_IsAssignable", False)]
     + [("WrpCs_IShape_E4915DEF", "btp_IsAssignable", True)] * 2),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    assert probe.host_states(build, ORDER, refused) == probe.binding_outcomes(outcomes)
