"""The geometry shape, path and segment interfaces, the auto shape, connector and adjustment
interfaces and the control interfaces over real managed objects: the types' tables, paths built
segment by segment and given to a shape through its interface, controls added and removed, and
the refusals before anything is called."""
import probe  # noqa: F401

PRELUDE = """
import ctypes, probe
from probe import attempt, Out
import zelkor.zeduva as z
from zelkor.pictura import PointF
_shape = probe.managed("Shape", ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out),
                       cls="Zelkor.WrpGen.Testing.ShapesProbe")
_controls = probe.managed("Controls", ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out),
                          cls="Zelkor.WrpGen.Testing.ShapesProbe")
def made(fn, arg, ifc):
    return probe.handed(fn, ifc, arg)
"""

NAMES = ["IGeometryShape", "IGeometryPath", "IPathSegment", "PathSegment", "IAutoShape", "IConnector",
         "IAdjustValue", "IAdjustValueCollection", "IControl", "IControlCollection",
         "IControlPropertiesCollection"]

# The members that the geometry shape, auto shape and connector take from their base interfaces.
GEOMETRY_METHODS = ["get_geometry_paths", "set_geometry_path", "set_geometry_paths", "create_shape_elements"]
PLACEHOLDER_METHODS = ["add_placeholder", "remove_placeholder", "get_base_placeholder"]
GEOMETRY_PROPERTIES = ["shape_style", "shape_type", "adjustments", "as_i_shape"]
SHAPE_PROPERTIES = ["is_text_holder", "placeholder", "custom_data", "raw_frame", "frame", "line_format",
                    "three_d_format", "effect_format", "fill_format", "hidden", "z_order_position",
                    "connection_site_count", "rotation", "x", "y", "width", "height", "alternative_text",
                    "alternative_text_title", "name", "shape_lock", "unique_id", "office_interop_shape_id",
                    "is_grouped", "black_white_mode", "parent_group", "as_i_hyperlink_container",
                    "as_i_slide_component"]
COMPONENT_PROPERTIES = ["slide", "as_i_presentation_component", "presentation", "hyperlink_click",
                        "hyperlink_mouse_over", "hyperlink_manager"]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for name in {NAMES!r}:
            T = getattr(z, name)
            print(name, [b.__name__ for b in T.__bases__], sorted(i.__name__ for i in getattr(T, "_additional_interfaces", ())),
                  getattr(T, "_additional_interfaces", None) == getattr(T, "_implicit_interfaces", None), attempt(T))
            print(" ", [n for n in vars(T) if not n.startswith("_")])
    """).stdout.splitlines()
    # The auto shape and the connector list their own shape_lock in place of the shape's.
    shape_properties = [p for p in SHAPE_PROPERTIES if p != "shape_lock"]
    geometry_shape = ["get_thumbnail", "write_as_svg", *GEOMETRY_METHODS, *PLACEHOLDER_METHODS, "get_type",
                      *GEOMETRY_PROPERTIES, *SHAPE_PROPERTIES, *COMPONENT_PROPERTIES]
    assert out == [
        "IGeometryShape ['object'] ['IHyperlinkContainer', 'IPresentationComponent', 'IShape', 'ISlideComponent'] True TypeError: type has no available constructor",
        f"  {geometry_shape}",
        "IGeometryPath ['object'] [] True TypeError: type has no available constructor",
        "  ['line_to', 'cubic_bezier_to', 'quadratic_bezier_to', 'move_to', 'remove_at', 'close_figure', 'arc_to', 'get_type', 'path_data', 'fill_mode', 'stroke']",
        "IPathSegment ['object'] [] True TypeError: type has no available constructor",
        "  ['get_type', 'segment_data', 'path_command']",
        "PathSegment ['object'] ['IPathSegment'] True TypeError: type has no available constructor",
        "  ['get_type', 'segment_data', 'path_command']",
        "IAutoShape ['object'] ['IGeometryShape', 'IHyperlinkContainer', 'IPresentationComponent', 'IShape', 'ISlideComponent'] True TypeError: type has no available constructor",
        "  " + str(["get_thumbnail", "write_as_svg", "add_text_frame", *GEOMETRY_METHODS, *PLACEHOLDER_METHODS, "get_type",
                    "shape_lock", "auto_shape_lock", "text_frame", "use_background_fill", "is_text_box",
                    "as_i_geometry_shape", *GEOMETRY_PROPERTIES, *shape_properties, *COMPONENT_PROPERTIES]),
        "IConnector ['object'] ['IGeometryShape', 'IHyperlinkContainer', 'IPresentationComponent', 'IShape', 'ISlideComponent'] True TypeError: type has no available constructor",
        "  " + str(["get_thumbnail", "write_as_svg", "reroute", *GEOMETRY_METHODS, *PLACEHOLDER_METHODS, "get_type",
                    "shape_lock", "connector_lock", "start_shape_connected_to", "end_shape_connected_to",
                    "start_shape_connection_site_index", "end_shape_connection_site_index",
                    "as_i_geometry_shape", *GEOMETRY_PROPERTIES, *shape_properties, *COMPONENT_PROPERTIES]),
        "IAdjustValue ['object'] [] True TypeError: type has no available constructor",
        "  ['get_type', 'raw_value', 'angle_value', 'name']",
        "IAdjustValueCollection ['object'] ['_IColWrapper', '_IterableWrapper'] True TypeError: type has no available constructor",
        "  ['contains', 'count', 'copy', 'get_type', 'length', 'as_i_collection', 'as_i_enumerable']",
        "IControl ['object'] ['IPresentationComponent', 'ISlideComponent'] True TypeError: type has no available constructor",
        "  ['get_type', 'name', 'class_id', 'substitute_picture_format', 'frame', 'properties', 'persistence', 'active_x_control_binary', 'as_i_slide_component', 'slide', 'as_i_presentation_component', 'presentation']",
        "IControlCollection ['object'] ['_IColWrapper', '_IterableWrapper'] True TypeError: type has no available constructor",
        "  ['contains', 'count', 'copy', 'remove', 'remove_at', 'clear', 'add_control', 'get_type', 'length', 'as_i_collection', 'as_i_enumerable']",
        "IControlPropertiesCollection ['object'] ['_IterableWrapper'] True TypeError: type has no available constructor",
        "  ['add', 'remove', 'clear', 'get_type', 'count', 'names_of_properties', 'as_i_enumerable']",
    ]


def test_paths_segments_and_controls_through_the_interfaces(build):
    out = build.run(prelude=PRELUDE, code="""
        path = z.GeometryPath()
        path.move_to(1, 2)
        path.line_to(x=1.5, y=2.5, index=0)
        path.line_to(PointF(3, 4), 2)
        path.arc_to(width=10, heigth=20, start_angle=0, sweep_angle=90)
        data = path.path_data
        print(type(data).__name__, [type(s).__name__ for s in data])
        print([(s.path_command.name, list(s.segment_data)) for s in data])
        print(attempt(lambda: path.line_to()))
        print(attempt(lambda: path.move_to()))
        shape = made(_shape, 3, z.IShape)
        shape.set_geometry_path(path)
        print([str(p) for p in shape.get_geometry_paths()])
        print(attempt(lambda: shape.set_geometry_paths(5)))
        controls = made(_controls, 2, z.IControlCollection)
        c = controls.add_control(z.ControlType.WINDOWS_MEDIA_PLAYER, 1, 2, 3, 4)
        print(type(c).__name__, len(controls), [x.name for x in controls])
        controls.remove(controls[0])
        print(len(controls), attempt(lambda: controls.remove(5)))
        print(attempt(lambda: controls.add_control(1, 1, 2, 3, 4)))
    """).stdout.splitlines()
    assert out == [
        "_ArrayWrapper_5568D16E ['PathSegment', 'PathSegment', 'PathSegment', 'PathSegment']",
        "[('LINE_TO', [1.5, 2.5]), ('MOVE_TO', [1.0, 2.0]), ('LINE_TO', [3.0, 4.0]), ('ARC_TO', [10.0, 20.0, 0.0, 90.0])]",
        'TypeError: ["line_to() missing required argument \'point\' (pos 1)", "line_to() missing required argument \'x\' (pos 1)", "line_to() missing required argument \'point\' (pos 1)", "line_to() missing required argument \'x\' (pos 1)"]',
        'TypeError: ["move_to() missing required argument \'point\' (pos 1)", "move_to() missing required argument \'x\' (pos 1)"]',
        "['LINE_TO(1.5,2.5) MOVE_TO(1,2) LINE_TO(3,4) ARC_TO(10,20,0,90)']",
        "TypeError: can't build Array value from 'int'",
        "Control 3 ['c0', 'c1', 'WINDOWS_MEDIA_PLAYER2']",
        "2 TypeError: can't build IControl value from 'int'",
        "TypeError: can't build ControlType value from 'int'",
    ]
