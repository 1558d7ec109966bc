"""Group shapes and the shape locks over real managed objects: the types' tables, a group's child
shapes and group lock, lock flags that keep what was set, the IGroupShape argument conversion,
and the host states' bindings."""
import pytest

import probe
from interpreter_messages import attribute_wrong_object
from probe import BUILT_INS

PRELUDE = """
import ctypes, probe
from probe import attempt, Out
import zelkor.zeduva as z
_group = probe.managed("Shape", ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out),
                       cls="Zelkor.WrpGen.Testing.GroupShapesProbe")
_shape = probe.managed("Shape", ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out),
                       cls="Zelkor.WrpGen.Testing.ShapesProbe")
GROUP, DIAGRAM, OWN_GROUP, OWN_DIAGRAM, OWN_GRAPHICAL, OWN_GROUP_LOCK, OWN_GRAPHICAL_LOCK = range(7)
def handed(make, which, declared):
    return probe.handed(make, declared, which)
def entries(call):
    return probe.calls(call)
"""

LOCK_TYPES = ["IBaseShapeLock", "IAutoShapeLock", "IConnectorLock", "IGraphicalObjectLock", "IGroupShapeLock",
              "GraphicalObjectLock", "GroupShapeLock"]
SHAPE_IFCS = ["IHyperlinkContainer", "IPresentationComponent", "IShape", "ISlideComponent"]
SHAPE_METHODS = ["get_thumbnail", "write_as_svg", "add_placeholder", "remove_placeholder", "get_base_placeholder"]
# The shape interface's properties but its lock, then those of the interfaces it derives from.
SHAPE_ROWS = ["is_text_holder", "placeholder", "custom_data", "raw_frame", "frame", "line_format", "three_d_format",
              "effect_format", "fill_format", "hidden", "z_order_position", "connection_site_count", "rotation", "x",
              "y", "width", "height", "alternative_text", "alternative_text_title", "name", "unique_id",
              "office_interop_shape_id", "is_grouped", "black_white_mode", "parent_group",
              "as_i_hyperlink_container", "as_i_slide_component", "slide", "as_i_presentation_component",
              "presentation", "hyperlink_click", "hyperlink_mouse_over", "hyperlink_manager"]
COMMON = ["grouping_locked", "select_locked", "rotate_locked", "aspect_ratio_locked"]
AUTO_TAIL = ["size_locked", "edit_points_locked", "adjust_handles_locked", "arrowheads_locked", "shape_type_locked"]
GRAPHICAL_FLAGS = ["grouping_locked", "drilldown_locked", "select_locked", "aspect_ratio_locked", "position_locked",
                   "size_locked"]
GROUP_FLAGS = ["grouping_locked", "ungrouping_locked", "select_locked", "rotation_locked", "aspect_ratio_locked",
               "position_locked", "size_locked"]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for name in ["GroupShape", "IGroupShape"] + {LOCK_TYPES!r}:
            T = getattr(z, name)
            sets = [sorted(i.__name__ for i in getattr(T, s, ())) for s in ("_additional_interfaces",
                                                                             "_implicit_interfaces")]
            print(name, T.__bases__[0].__name__, sets[0], sets[0] == sets[1], attempt(T))
            print([n for n in vars(T) if not n.startswith("__") and not n.startswith("_zelkor")
                   and not n.endswith("_interfaces")])
        g = handed(_group, GROUP, z.IShape)
        print(type(g).__name__, isinstance(g, z.Shape), isinstance(g, z.IGroupShape))
    """).stdout.splitlines()
    made = "TypeError: type has no available constructor"
    base_lock = ["IBaseShapeLock"]
    assert out == [
        f"GroupShape Shape {sorted(SHAPE_IFCS + ['IGroupShape'])} True {made}",
        str(BUILT_INS + ["line_format", "shape_lock", "group_shape_lock", "shapes", "as_i_shape",
                         "as_i_hyperlink_container", "as_i_slide_component", "as_i_presentation_component"]),
        f"IGroupShape object {SHAPE_IFCS} True {made}",
        str(SHAPE_METHODS + BUILT_INS + ["shape_lock", "group_shape_lock", "shapes", "as_i_shape"] + SHAPE_ROWS),
        f"IBaseShapeLock object [] True {made}",
        str(BUILT_INS + ["no_locks"]),
        f"IAutoShapeLock object {base_lock} True {made}",
        str(BUILT_INS + COMMON + ["position_locked"] + AUTO_TAIL + ["text_locked", "as_i_base_shape_lock",
                                                                    "no_locks"]),
        f"IConnectorLock object {base_lock} True {made}",
        str(BUILT_INS + COMMON + ["position_move"] + AUTO_TAIL + ["as_i_base_shape_lock", "no_locks"]),
        f"IGraphicalObjectLock object {base_lock} True {made}",
        str(BUILT_INS + GRAPHICAL_FLAGS + ["as_i_base_shape_lock", "no_locks"]),
        f"IGroupShapeLock object {base_lock} True {made}",
        str(BUILT_INS + GROUP_FLAGS + ["as_i_base_shape_lock", "no_locks"]),
        f"GraphicalObjectLock BaseShapeLock ['IBaseShapeLock', 'IGraphicalObjectLock'] True {made}",
        str(BUILT_INS + GRAPHICAL_FLAGS + ["as_i_base_shape_lock"]),
        f"GroupShapeLock BaseShapeLock ['IBaseShapeLock', 'IGroupShapeLock'] True {made}",
        str(BUILT_INS + GROUP_FLAGS + ["as_i_base_shape_lock"]),
        "GroupShape True False",
    ]


def test_a_group_reads_its_shapes_and_its_lock(build):
    out = build.run(prelude=PRELUDE, code="""
        g = handed(_group, GROUP, z.IShape)
        own = handed(_group, OWN_GROUP, z.IGroupShape)
        for call in (
            lambda: (type(g.shape_lock).__name__, type(g.group_shape_lock).__name__,
                     g.shape_lock == g.group_shape_lock),
            lambda: (type(g.shapes).__name__, type(g.line_format).__name__, type(g.as_i_shape).__name__),
            lambda: (type(g.as_i_slide_component).__name__, type(g.as_i_presentation_component).__name__),
            lambda: setattr(g, "shapes", None),
            lambda: setattr(g, "shape_lock", None),
            lambda: type(own).__name__,
            lambda: (type(own.shape_lock).__name__, type(own.group_shape_lock).__name__, type(own.shapes).__name__),
            lambda: (type(own.as_i_shape).__name__, own.slide, own.presentation),
            lambda: z.GroupShape.shape_lock.__get__(own),
            lambda: g._reinterpret_obj(1),
            lambda: own._reinterpret_obj(1),
        ):
            print(*entries(call))
    """).stdout.splitlines()
    cls, ifc = "GroupSha_0A745748.", "IGroupSh_0B199722."
    assert out == [
        f"('GroupShapeLock', 'GroupShapeLock', True) ['{cls}get_ShapeLock()', '{cls}get_GroupShapeLock()', "
        f"'{cls}get_ShapeLock()', '{cls}get_GroupShapeLock()']",
        f"('ShapeCollection', 'LineFormat', 'GroupShape') ['{cls}get_Shapes()', '{cls}get_LineFormat()', "
        f"'{cls}get_AsIShape()']",
        "('GroupShape', 'GroupShape') ['IShape_E4915DEF.get_AsISlideComponent()', "
        "'ISlideCo_432D516C.get_AsIPresentationComponent()']",
        "AttributeError: attribute 'shapes' of 'zelkor.zeduva.GroupShape' objects is not writable []",
        "AttributeError: attribute 'shape_lock' of 'zelkor.zeduva.GroupShape' objects is not writable []",
        "IGroupShape []",
        f"('GroupShapeLock', 'GroupShapeLock', 'ShapeCollection') ['{ifc}get_ShapeLock()', '{ifc}get_GroupShapeLock()', "
        f"'{ifc}get_Shapes()']",
        f"('IShape', None, None) ['{ifc}get_AsIShape()', 'ISlideCo_432D516C.get_Slide()', "
        "'IPresent_E2607843.get_Presentation()']",
        "TypeError: " + attribute_wrong_object("shape_lock", "zelkor.zeduva.GroupShape", "zelkor.zeduva.IGroupShape")
        + " []",
        "TypeError: _reinterpret_obj() expects a .Net Object argument, got a int object []",
        "TypeError: cannot convert from  'int' to 'zelkor.zeduva.IGroupShape' []",
    ]


# (how the lock is reached, its type, the proxy of its flags, its flags, flags of other lock kinds
# that it lacks)
LOCKS = [
    ("handed(_group, GROUP, z.IShape).shape_lock", "GroupShapeLock", "GroupSha_8169D7EE", GROUP_FLAGS,
     ["rotate_locked", "drilldown_locked", "text_locked"]),
    ("handed(_group, DIAGRAM, z.IShape).graphical_object_lock", "GraphicalObjectLock", "Graphica_2F9135F8",
     GRAPHICAL_FLAGS, ["rotate_locked", "rotation_locked", "ungrouping_locked"]),
    ("handed(_group, OWN_GROUP_LOCK, z.IGroupShapeLock)", "IGroupShapeLock", "IGroupSh_2098783B", GROUP_FLAGS,
     ["rotate_locked"]),
    ("handed(_group, OWN_GRAPHICAL_LOCK, z.IGraphicalObjectLock)", "IGraphicalObjectLock", "IGraphic_764B27D5",
     GRAPHICAL_FLAGS, ["position_move", "rotation_locked"]),
]


@pytest.mark.parametrize("reach, lock_type, proxy, flags, lacking", LOCKS)
def test_a_lock_keeps_what_was_set(build, reach, lock_type, proxy, flags, lacking):
    out = build.run(prelude=PRELUDE, code=f"""
        l = {reach}
        print(type(l).__name__)
        for name in {flags!r}:
            before = (l.no_locks, getattr(l, name))
            setattr(l, name, True)
            after = (l.no_locks, getattr(l, name))
            setattr(l, name, False)
            print(name, before, after, l.no_locks)
        for call in (
            lambda: setattr(l, "size_locked", 1),
            lambda: l.size_locked,
            lambda: setattr(l, "no_locks", False),
            lambda: setattr(l, "as_i_base_shape_lock", None),
            lambda: delattr(l, "grouping_locked"),
            lambda: type(l.as_i_base_shape_lock).__name__,
            lambda: l.no_locks,
        ):
            print(*entries(call))
        print([attempt(lambda: getattr(l, name)) for name in {lacking!r}])
    """).stdout.splitlines()
    cls = not lock_type.startswith("I")
    # The classes answer no_locks through the base lock class, the interfaces through the base
    # lock interface; the upcast always goes through the lock's interface.
    interface = ("I" + lock_type) if cls else lock_type
    upcast_proxy = {"IGroupShapeLock": "IGroupSh_2098783B", "IGraphicalObjectLock": "IGraphic_764B27D5"}[interface]
    assert out == [lock_type] + [f"{name} (True, False) (False, True) True" for name in flags] + [
        "TypeError: can't build bool from 'int' []",
        f"False ['{proxy}.get_SizeLocked()']",
        f"AttributeError: attribute 'no_locks' of 'zelkor.zeduva.{'BaseShapeLock' if cls else lock_type}' objects "
        "is not writable []",
        f"AttributeError: attribute 'as_i_base_shape_lock' of 'zelkor.zeduva.{lock_type}' objects is not writable []",
        f"TypeError: can't delete the 'grouping_locked' attribute of 'zelkor.zeduva.{lock_type}' objects []",
        f"{lock_type if cls else 'IBaseShapeLock'} ['{upcast_proxy}.get_AsIBaseShapeLock()']",
        f"True ['{'BaseShap_DBD9866F' if cls else 'IBaseSha_52DCB609'}.get_NoLocks()']",
        str([f"AttributeError: 'zelkor.zeduva.{lock_type}' object has no attribute '{name}'" for name in lacking]),
    ]


def test_the_group_shape_argument_conversion(build):
    out = build.run(prelude=PRELUDE, code="""
        convert = probe.converter(z, "_Z41wrpPy_conv_py_to_clr_0BFF07D0_IGroupShapeP7_objectP10VariantArg")
        auto = handed(_shape, 0, z.IShape)
        for value in (None, handed(_group, GROUP, z.IShape), handed(_group, OWN_GROUP, z.IGroupShape), auto,
                      auto.shape_lock, 1):
            print(*entries(lambda: (lambda arg: (arg.kind, arg.value != 0))(convert(value))))
    """).stdout.splitlines()
    assert out == [
        "(0, False) []",
        "(0, True) []",
        "(0, True) []",
        "TypeError: can't build IGroupShape value from 'zelkor.zeduva.AutoShape' []",
        "TypeError: can't build IGroupShape value from 'zelkor.zeduva.AutoShapeLock' []",
        "TypeError: can't build IGroupShape value from 'int' []",
    ]


ORDER = ["GroupShape", "IGroupShape"] + LOCK_TYPES
# refused entries (wrapper, entry): per type in ORDER, None when it can be made, else the failing
# binding (wrapper, entry) and whether it is a referenced one
BINDING_CASES = [
    # The base lock interface fails the lock interfaces, not the lock classes.
    ([("WrpCs_IBaseSha_52DCB609", "btp_TypeOf")],
     [None] * 2 + [("WrpCs_IBaseSha_52DCB609", "btp_TypeOf", False)]
     + [("WrpCs_IBaseSha_52DCB609", "btp_TypeOf", True)] * 4 + [None] * 2),
    ([("WrpCs_IGroupSh_2098783B", "set_RotationLocked")],
     [None] * 6 + [("WrpCs_IGroupSh_2098783B", "set_RotationLocked", False), None,
                   ("WrpCs_IGroupSh_2098783B", "set_RotationLocked", True)]),
    # The group class asks its own proxy first; the interface does not consult the class.
    ([("WrpCs_GroupSha_0A745748", "get_GroupShapeLock"), ("WrpCs_ISlideCo_432D516C", "get_Slide")],
     [("WrpCs_GroupSha_0A745748", "get_GroupShapeLock", False), ("WrpCs_ISlideCo_432D516C", "get_Slide", True)]
     + [None] * 7),
    ([("WrpCs_IGroupSh_0B199722", "btp_CastAs")],
     [None, ("WrpCs_IGroupSh_0B199722", "btp_CastAs", False)] + [None] * 7),
    ([("WrpCs_GroupSha_8169D7EE", "get_SizeLocked"), ("WrpCs_IGraphic_764B27D5", "get_AsIBaseShapeLock")],
     [None] * 5 + [("WrpCs_IGraphic_764B27D5", "get_AsIBaseShapeLock", False), None,
                   ("WrpCs_IGraphic_764B27D5", "get_AsIBaseShapeLock", True),
                   ("WrpCs_GroupSha_8169D7EE", "get_SizeLocked", False)]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    assert probe.host_states(build, ORDER, refused) == probe.binding_outcomes(outcomes)
