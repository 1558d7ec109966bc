"""Geometry shapes, auto shapes, connectors, graphical objects and their locks over real managed
shapes: the types' tables, the roads through geometry paths, preset type, style, adjustment
values, text frame and locks, connectors joining shapes, the refusals before anything is called,
and the host states' bindings."""
import pytest

import probe
from interpreter_messages import method_wrong_self, missing_argument, noargs


PRELUDE = """
import ctypes, probe
from probe import attempt, Out
import zelkor.zeduva as z
_shape = probe.managed("Shape", ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out),
                       cls="Zelkor.WrpGen.Testing.ShapesProbe")
AUTO, CONNECTOR, GRAPHICAL, GEOMETRY = range(4)
def shape(which):
    return probe.handed(_shape, z.IShape, which)
def entries(call):
    return probe.calls(call)
"""

NAMES = ["GeometryShape", "AutoShape", "Connector", "GraphicalObject", "BaseShapeLock", "AutoShapeLock",
         "ConnectorLock"]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for name in {NAMES!r}:
            T = getattr(z, name)
            probe.print_surface(T, name, T.__bases__[0].__name__)
        print([type(shape(w)).__name__ for w in (AUTO, CONNECTOR, GRAPHICAL, GEOMETRY)])
    """).stdout.splitlines()
    shape_ifcs = "'IHyperlinkContainer', 'IPresentationComponent', 'IShape', 'ISlideComponent'"
    upcasts = "'as_i_hyperlink_container', 'as_i_slide_component', 'as_i_presentation_component', 'as_i_shape'"
    flags = ("'grouping_locked', 'select_locked', 'rotate_locked', 'aspect_ratio_locked', {}, 'size_locked', "
             "'edit_points_locked', 'adjust_handles_locked', 'arrowheads_locked', 'shape_type_locked'")
    made = "TypeError: type has no available constructor"
    assert out == [
        f"GeometryShape Shape ['IGeometryShape', {shape_ifcs}] True {made}",
        f"['get_geometry_paths', 'set_geometry_path', 'set_geometry_paths', 'create_shape_elements', 'get_type', "
        f"'shape_style', 'shape_type', 'adjustments', {upcasts}]",
        f"AutoShape GeometryShape ['IAutoShape', 'IGeometryShape', {shape_ifcs}] True {made}",
        f"['add_text_frame', 'get_type', 'shape_lock', 'auto_shape_lock', 'text_frame', 'use_background_fill', "
        f"'is_text_box', {upcasts}, 'as_i_geometry_shape']",
        f"Connector GeometryShape ['IConnector', 'IGeometryShape', {shape_ifcs}] True {made}",
        f"['reroute', 'get_type', 'shape_lock', 'connector_lock', 'shape_type', 'start_shape_connected_to', "
        f"'end_shape_connected_to', 'start_shape_connection_site_index', 'end_shape_connection_site_index', "
        f"{upcasts}, 'as_i_geometry_shape']",
        f"GraphicalObject Shape ['IGraphicalObject', {shape_ifcs}] True {made}",
        f"['get_type', 'shape_lock', 'graphical_object_lock', {upcasts}]",
        f"BaseShapeLock object ['IBaseShapeLock'] True {made}",
        "['get_type', 'no_locks']",
        f"AutoShapeLock BaseShapeLock ['IAutoShapeLock', 'IBaseShapeLock'] True {made}",
        "['get_type', " + flags.format("'position_locked'") + ", 'text_locked', 'as_i_base_shape_lock']",
        f"ConnectorLock BaseShapeLock ['IBaseShapeLock', 'IConnectorLock'] True {made}",
        "['get_type', " + flags.format("'position_move'") + ", 'as_i_base_shape_lock']",
        "['AutoShape', 'Connector', 'GraphicalObject', 'GeometryShape']",
    ]


def test_an_auto_shape_is_read_and_edited(build):
    out = build.run(prelude=PRELUDE, code="""
        a = shape(AUTO)
        for call in (
            lambda: [str(p) for p in a.get_geometry_paths()],
            lambda: [str(e) for e in a.create_shape_elements()],
            lambda: a.set_geometry_paths(a.get_geometry_paths()[::-1]),
            lambda: [str(p) for p in z.GeometryShape.get_geometry_paths(a)],
            lambda: a.set_geometry_path(a.get_geometry_paths()[1]),
            lambda: [str(p) for p in a.get_geometry_paths()],
            lambda: a.set_geometry_paths([]),
            lambda: len(a.get_geometry_paths()),
            lambda: a.set_geometry_paths(None),
            lambda: a.set_geometry_paths([1]),
            lambda: a.set_geometry_path(shape(GEOMETRY)),
            lambda: repr(a.shape_type),
            lambda: setattr(a, "shape_type", 5),
            lambda: setattr(a, "shape_type", z.ShapeType.ELLIPSE),
            lambda: repr(a.shape_type),
            lambda: (type(a.shape_style).__name__, type(a.adjustments).__name__),
            lambda: str(a.add_text_frame(text="héllo")),
            lambda: type(a.text_frame).__name__,
            lambda: repr(str(a.add_text_frame(None))),
            lambda: a.add_text_frame(),
            lambda: a.add_text_frame(b"x"),
            lambda: (a.use_background_fill, a.is_text_box),
            lambda: setattr(a, "use_background_fill", True),
            lambda: setattr(a, "use_background_fill", 1),
            lambda: a.use_background_fill,
        ):
            print(*entries(call))
    """).stdout.splitlines()
    get, elems, put, one = (f"Geometry_6FD4D426.call_000_{m}" for m in
                            ("GetGeometryPaths()", "CreateShapeElements()", "SetGeometryPaths", "SetGeometryPath"))
    assert out == [
        f"['p0', 'p1'] ['{get}']",
        f"['element of p0', 'element of p1'] ['{elems}']",
        f"None ['{get}', '{put}(IGeometryPath[])']",
        f"['p1', 'p0'] ['{get}']",
        f"None ['{get}', '{one}(NamedPath)']",
        f"['p0'] ['{get}']",
        f"None ['{put}(IGeometryPath[])']",
        f"0 ['{get}']",
        f"None ['{put}(null)']",
        "TypeError: can't build IGeometryPath value from 'int' []",
        "TypeError: can't build IGeometryPath value from 'zelkor.zeduva.GeometryShape' []",
        "<ShapeType.RECTANGLE: 5> ['Geometry_6FD4D426.get_ShapeType()']",
        "TypeError: can't build ShapeType value from 'int' []",
        "None ['Geometry_6FD4D426.set_ShapeType(ShapeType.ELLIPSE)']",
        "<ShapeType.ELLIPSE: 35> ['Geometry_6FD4D426.get_ShapeType()']",
        "('IShapeStyle', 'AdjustValueCollection') ['Geometry_6FD4D426.get_ShapeStyle()', "
        "'Geometry_6FD4D426.get_Adjustments()']",
        "héllo [\"AutoShap_FA06C462.call_000_AddTextFrame('héllo')\"]",
        "TextFrame ['AutoShap_FA06C462.get_TextFrame()']",
        "'' ['AutoShap_FA06C462.call_000_AddTextFrame(null)']",
        f"TypeError: {missing_argument('add_text_frame', 'text', 1)} []",
        "TypeError: can't build String from 'bytes' []",
        "(False, False) ['AutoShap_FA06C462.get_UseBackgroundFill()', 'AutoShap_FA06C462.get_IsTextBox()']",
        "None ['AutoShap_FA06C462.set_UseBackgroundFill(True)']",
        "TypeError: can't build bool from 'int' []",
        "True ['AutoShap_FA06C462.get_UseBackgroundFill()']",
    ]


def test_upcasts_locks_and_read_only_members(build):
    out = build.run(prelude=PRELUDE, code="""
        a, c, g = shape(AUTO), shape(CONNECTOR), shape(GRAPHICAL)
        for call in (
            lambda: [type(a.as_i_geometry_shape).__name__, type(a.as_i_shape).__name__,
                     type(c.as_i_geometry_shape).__name__, type(g.as_i_shape).__name__,
                     type(g.as_i_slide_component).__name__, type(a.as_i_hyperlink_container).__name__,
                     type(c.as_i_presentation_component).__name__],
            lambda: (type(a.shape_lock).__name__, a.shape_lock is a.auto_shape_lock, a.shape_lock == a.auto_shape_lock),
            lambda: (type(c.shape_lock).__name__, type(c.connector_lock).__name__, c.shape_lock is c.shape_lock),
            lambda: (type(g.shape_lock).__name__, type(g.graphical_object_lock).__name__),
            lambda: setattr(g, "shape_lock", None),
            lambda: setattr(a, "is_text_box", True),
            lambda: delattr(a, "text_frame"),
            lambda: delattr(a, "use_background_fill"),
            lambda: delattr(c, "shape_type"),
            lambda: z.GeometryShape.get_geometry_paths(g),
        ):
            print(*entries(call))
    """).stdout.splitlines()
    assert out == [
        "['AutoShape', 'AutoShape', 'Connector', 'GraphicalObject', 'GraphicalObject', 'AutoShape', 'Connector'] "
        "['IAutoSha_3349BE8D.get_AsIGeometryShape()', 'IGeometr_7639E79C.get_AsIShape()', "
        "'IConnect_208C16AD.get_AsIGeometryShape()', 'IGraphic_DD2836A9.get_AsIShape()', "
        "'IShape_E4915DEF.get_AsISlideComponent()', 'IShape_E4915DEF.get_AsIHyperlinkContainer()', "
        "'ISlideCo_432D516C.get_AsIPresentationComponent()']",
        "('AutoShapeLock', False, True) ['AutoShap_FA06C462.get_ShapeLock()', 'AutoShap_FA06C462.get_ShapeLock()', "
        "'AutoShap_FA06C462.get_AutoShapeLock()', 'AutoShap_FA06C462.get_ShapeLock()', "
        "'AutoShap_FA06C462.get_AutoShapeLock()']",
        "('ConnectorLock', 'ConnectorLock', False) ['Connecto_D9841650.get_ShapeLock()', "
        "'Connecto_D9841650.get_ConnectorLock()', 'Connecto_D9841650.get_ShapeLock()', "
        "'Connecto_D9841650.get_ShapeLock()']",
        "('GraphicalObjectLock', 'GraphicalObjectLock') ['Graphica_84AC8CF7.get_ShapeLock()', "
        "'Graphica_84AC8CF7.get_GraphicalObjectLock()']",
        "AttributeError: attribute 'shape_lock' of 'zelkor.zeduva.GraphicalObject' objects is not writable []",
        "AttributeError: attribute 'is_text_box' of 'zelkor.zeduva.AutoShape' objects is not writable []",
        "AttributeError: attribute 'text_frame' of 'zelkor.zeduva.AutoShape' objects is not writable []",
        "TypeError: can't delete the 'use_background_fill' attribute of 'zelkor.zeduva.AutoShape' objects []",
        "TypeError: can't delete the 'shape_type' attribute of 'zelkor.zeduva.Connector' objects []",
        "TypeError: " + method_wrong_self("get_geometry_paths", "zelkor.zeduva.GeometryShape",
                                          "zelkor.zeduva.GraphicalObject") + " []",
    ]


def test_a_connector_joins_shapes_and_is_rerouted(build):
    out = build.run(prelude=PRELUDE, code="""
        c, a, b = shape(CONNECTOR), shape(AUTO), shape(AUTO)
        for call in (
            lambda: (c.start_shape_connected_to, c.end_shape_connected_to),
            lambda: setattr(c, "start_shape_connected_to", a),
            lambda: setattr(c, "end_shape_connected_to", b),
            lambda: (type(c.end_shape_connected_to).__name__, c.end_shape_connected_to == b,
                     c.end_shape_connected_to == a, c.start_shape_connected_to is a),
            lambda: setattr(c, "start_shape_connection_site_index", 4294967295),
            lambda: setattr(c, "end_shape_connection_site_index", 0),
            lambda: (c.start_shape_connection_site_index, c.end_shape_connection_site_index),
            lambda: c.reroute(),
            lambda: c.start_shape_connected_to == a,
            lambda: c.reroute(1),
            lambda: setattr(c, "start_shape_connected_to", None),
            lambda: c.start_shape_connected_to,
            lambda: setattr(c, "end_shape_connected_to", 1),
            lambda: setattr(c, "end_shape_connected_to", a.shape_lock),
            lambda: attempt(lambda: setattr(c, "end_shape_connection_site_index", -1)).split(":")[0],
            lambda: setattr(c, "end_shape_connection_site_index", 4294967296),
            lambda: setattr(c, "end_shape_connection_site_index", "1"),
            lambda: setattr(c, "shape_type", 96),
            lambda: setattr(c, "shape_type", z.ShapeType.STRAIGHT_CONNECTOR1),
            lambda: (repr(c.shape_type), repr(z.GeometryShape.shape_type.__get__(c))),
        ):
            print(*entries(call))
    """).stdout.splitlines()
    con = "Connecto_D9841650."
    assert out == [
        f"(None, None) ['{con}get_StartShapeConnectedTo()', '{con}get_EndShapeConnectedTo()']",
        f"None ['{con}set_StartShapeConnectedTo(AutoShape)']",
        f"None ['{con}set_EndShapeConnectedTo(AutoShape)']",
        f"('AutoShape', True, False, False) ['{con}get_EndShapeConnectedTo()', '{con}get_EndShapeConnectedTo()', "
        f"'{con}get_EndShapeConnectedTo()', '{con}get_StartShapeConnectedTo()']",
        f"None ['{con}set_StartShapeConnectionSiteIndex(UInt32)']",
        f"None ['{con}set_EndShapeConnectionSiteIndex(UInt32)']",
        f"(4294967295, 0) ['{con}get_StartShapeConnectionSiteIndex()', '{con}get_EndShapeConnectionSiteIndex()']",
        f"None ['{con}call_000_Reroute()']",
        f"True ['{con}get_StartShapeConnectedTo()']",
        f"TypeError: {noargs('Connector.reroute')} (1 given) []",
        f"None ['{con}set_StartShapeConnectedTo(null)']",
        f"None ['{con}get_StartShapeConnectedTo()']",
        "TypeError: can't build IShape value from 'int' []",
        "TypeError: can't build IShape value from 'zelkor.zeduva.AutoShapeLock' ['AutoShap_FA06C462.get_ShapeLock()']",
        "OverflowError []",
        "OverflowError: value too big to convert to 'UInt32' []",
        "TypeError: can't build 'UInt32' from 'str' []",
        "TypeError: can't build ShapeType value from 'int' []",
        f"None ['{con}set_ShapeType(ShapeType.STRAIGHT_CONNECTOR1)']",
        "('<ShapeType.STRAIGHT_CONNECTOR1: 96>', '<ShapeType.STRAIGHT_CONNECTOR1: 96>') "
        f"['{con}get_ShapeType()', 'Geometry_6FD4D426.get_ShapeType()']",
    ]


@pytest.mark.parametrize("which, lock, flags, other", [
    ("AUTO", "AutoShap_B15831AB", ["position_locked", "text_locked"], ["position_move"]),
    ("CONNECTOR", "Connecto_322543B5", ["position_move"], ["position_locked", "text_locked"]),
])
def test_a_lock_keeps_what_was_set(build, which, lock, flags, other):
    out = build.run(prelude=PRELUDE, code=f"""
        s = shape({which})
        l = s.shape_lock
        common = ["grouping_locked", "select_locked", "rotate_locked", "aspect_ratio_locked", "size_locked",
                  "edit_points_locked", "adjust_handles_locked", "arrowheads_locked", "shape_type_locked"]
        for name in common + {flags!r}:
            before = (l.no_locks, getattr(l, name))
            setattr(l, name, True)
            after = (s.shape_lock.no_locks, getattr(s.shape_lock, name))
            setattr(l, name, False)
            print(name, before, after, l.no_locks)
        for call in (
            lambda: setattr(l, {flags[0]!r}, 1),
            lambda: setattr(l, "no_locks", True),
            lambda: delattr(l, "size_locked"),
            lambda: type(l.as_i_base_shape_lock).__name__,
        ):
            print(*entries(call))
        print([attempt(lambda: getattr(l, name)) for name in {other!r}])
    """).stdout.splitlines()
    T = "AutoShapeLock" if which == "AUTO" else "ConnectorLock"
    names = ["grouping_locked", "select_locked", "rotate_locked", "aspect_ratio_locked", "size_locked",
             "edit_points_locked", "adjust_handles_locked", "arrowheads_locked", "shape_type_locked"] + flags
    interface = "IAutoSha_F845496F" if which == "AUTO" else "IConnect_4B8C24C0"
    assert out == [f"{name} (True, False) (False, True) True" for name in names] + [
        "TypeError: can't build bool from 'int' []",
        "AttributeError: attribute 'no_locks' of 'zelkor.zeduva.BaseShapeLock' objects is not writable []",
        f"TypeError: can't delete the 'size_locked' attribute of 'zelkor.zeduva.{T}' objects []",
        f"{T} ['{interface}.get_AsIBaseShapeLock()']",
        str([f"AttributeError: 'zelkor.zeduva.{T}' object has no attribute '{name}'" for name in other]),
    ]


ORDER = NAMES
# refused entries (wrapper, entry): per type in ORDER, None when it can be made, else the failing
# binding (wrapper, entry) and whether it is a referenced one
BINDING_CASES = [
    # The geometry shape's interface fails its derived shapes, not the graphical object.
    ([("WrpCs_IGeometr_7639E79C", "btp_CastAs")],
     [("WrpCs_IGeometr_7639E79C", "btp_CastAs", True)] * 3 + [None] * 4),
    ([("WrpCs_IGraphic_DD2836A9", "get_AsIShape")],
     [None] * 3 + [("WrpCs_IGraphic_DD2836A9", "get_AsIShape", True)] + [None] * 3),
    # A shape's own proxy comes before the shape interface; the connector learns of the interface
    # through its base.
    ([("WrpCs_AutoShap_FA06C462", "get_IsTextBox"), ("WrpCs_IShape_E4915DEF", "get_AsISlideComponent")],
     [("WrpCs_IShape_E4915DEF", "get_AsISlideComponent", True), ("WrpCs_AutoShap_FA06C462", "get_IsTextBox", False),
      ("WrpCs_IShape_E4915DEF", "get_AsISlideComponent", True), ("WrpCs_IShape_E4915DEF", "get_AsISlideComponent", True)]
     + [None] * 3),
    # The base lock consults its own proxy only, not its interface.
    ([("WrpCs_IBaseSha_52DCB609", "btp_TypeOf")], [None] * 7),
    ([("WrpCs_BaseShap_DBD9866F", "get_NoLocks"), ("WrpCs_IConnect_4B8C24C0", "btp_CastTo")],
     [None] * 4 + [("WrpCs_BaseShap_DBD9866F", "get_NoLocks", False)]
     + [("WrpCs_BaseShap_DBD9866F", "get_NoLocks", True)] * 2),
    ([("WrpCs_IAutoSha_F845496F", "btp_IsAssignable")],
     [None] * 5 + [("WrpCs_IAutoSha_F845496F", "btp_IsAssignable", True), None]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    assert probe.host_states(build, ORDER, refused) == probe.binding_outcomes(outcomes)
