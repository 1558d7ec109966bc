"""The graphical-object interface and legacy diagrams over real managed objects: the types'
tables, the graphical-object lock and upcasts, a diagram's conversions, and the host states'
bindings."""
import pytest

import probe
from interpreter_messages import method_wrong_self
from probe import BUILT_INS

PRELUDE = """
import ctypes, probe
from probe import attempt, Out
import zelkor.zeduva as z
_shape = probe.managed("Shape", ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out),
                       cls="Zelkor.WrpGen.Testing.GroupShapesProbe")
GROUP, DIAGRAM, OWN_GROUP, OWN_DIAGRAM, OWN_GRAPHICAL = range(5)
def shape(which, declared):
    return probe.handed(_shape, declared, which)
def entries(call):
    return probe.calls(call)
"""

SHAPE_IFCS = ["IHyperlinkContainer", "IPresentationComponent", "IShape", "ISlideComponent"]
SHAPE_METHODS = ["get_thumbnail", "write_as_svg", "add_placeholder", "remove_placeholder", "get_base_placeholder"]
# The shape interface's properties but its lock, then those of the interfaces it derives from.
SHAPE_ROWS = ["is_text_holder", "placeholder", "custom_data", "raw_frame", "frame", "line_format", "three_d_format",
              "effect_format", "fill_format", "hidden", "z_order_position", "connection_site_count", "rotation", "x",
              "y", "width", "height", "alternative_text", "alternative_text_title", "name", "unique_id",
              "office_interop_shape_id", "is_grouped", "black_white_mode", "parent_group",
              "as_i_hyperlink_container", "as_i_slide_component", "slide", "as_i_presentation_component",
              "presentation", "hyperlink_click", "hyperlink_mouse_over", "hyperlink_manager"]
CONVERSIONS = ["convert_to_smart_art", "convert_to_group_shape"]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for name in ("IGraphicalObject", "LegacyDiagram", "ILegacyDiagram"):
            T = getattr(z, name)
            print(name, T.__bases__[0].__name__, sorted(i.__name__ for i in T._additional_interfaces),
                  T._additional_interfaces == T._implicit_interfaces, attempt(T))
            print([n for n in vars(T) if not n.startswith("__") and not n.startswith("_zelkor")
                   and not n.endswith("_interfaces")])
        d = shape(DIAGRAM, z.IShape)
        print(type(d).__name__, [isinstance(d, getattr(z, t))
                                 for t in ("GraphicalObject", "Shape", "IGraphicalObject", "ILegacyDiagram")])
        print(type(shape(OWN_DIAGRAM, z.IShape)).__name__, type(shape(OWN_DIAGRAM, z.ILegacyDiagram)).__name__)
    """).stdout.splitlines()
    made = "TypeError: type has no available constructor"
    graphical = ["shape_lock", "graphical_object_lock", "as_i_shape"]
    assert out == [
        f"IGraphicalObject object {SHAPE_IFCS} True {made}",
        str(SHAPE_METHODS + BUILT_INS + graphical + SHAPE_ROWS),
        f"LegacyDiagram GraphicalObject {sorted(SHAPE_IFCS + ['IGraphicalObject', 'ILegacyDiagram'])} True {made}",
        str(CONVERSIONS + BUILT_INS + ["as_i_graphical_object", "as_i_hyperlink_container", "as_i_slide_component",
                                       "as_i_presentation_component", "as_i_shape"]),
        f"ILegacyDiagram object {sorted(SHAPE_IFCS + ['IGraphicalObject'])} True {made}",
        str(SHAPE_METHODS[:2] + CONVERSIONS + SHAPE_METHODS[2:] + BUILT_INS + ["as_i_graphical_object"] + graphical
            + SHAPE_ROWS),
        "LegacyDiagram [True, True, False, False]",
        "IShape ILegacyDiagram",
    ]


def test_locks_upcasts_and_conversions(build):
    out = build.run(prelude=PRELUDE, code="""
        d = shape(DIAGRAM, z.IShape)
        own = shape(OWN_DIAGRAM, z.ILegacyDiagram)
        g = shape(OWN_GRAPHICAL, z.IGraphicalObject)
        for call in (
            lambda: (type(g.shape_lock).__name__, type(g.graphical_object_lock).__name__, type(g.as_i_shape).__name__),
            lambda: (type(d.shape_lock).__name__, type(d.as_i_graphical_object).__name__, type(d.as_i_shape).__name__),
            lambda: (type(own.shape_lock).__name__, type(own.as_i_graphical_object).__name__),
            lambda: [type(d.convert_to_group_shape()).__name__ for _ in range(2)],
            lambda: d.convert_to_group_shape() == d.convert_to_group_shape(),
            lambda: type(d.convert_to_group_shape().group_shape_lock).__name__,
            lambda: d.convert_to_smart_art(),
            lambda: own.convert_to_group_shape(),
            lambda: own.convert_to_smart_art(),
            lambda: d.convert_to_smart_art(1),
            lambda: own.convert_to_group_shape(shape=d),
            lambda: setattr(d, "as_i_graphical_object", None),
            lambda: z.LegacyDiagram.convert_to_group_shape(own),
            lambda: g._reinterpret_obj(1),
            lambda: own._reinterpret_obj(d),
            lambda: d._reinterpret_obj(1),
        ):
            print(*entries(call))
    """).stdout.splitlines()
    cls, ifc, gra = "LegacyDi_1AA64B3E.", "ILegacyD_B37E5C41.", "IGraphic_DD2836A9."
    assert out == [
        f"('GraphicalObjectLock', 'GraphicalObjectLock', 'IShape') ['{gra}get_ShapeLock()', "
        f"'{gra}get_GraphicalObjectLock()', '{gra}get_AsIShape()']",
        f"('GraphicalObjectLock', 'LegacyDiagram', 'LegacyDiagram') ['Graphica_84AC8CF7.get_ShapeLock()', "
        f"'{cls}get_AsIGraphicalObject()', '{gra}get_AsIShape()']",
        f"('GraphicalObjectLock', 'IGraphicalObject') ['{gra}get_ShapeLock()', '{ifc}get_AsIGraphicalObject()']",
        f"['GroupShape', 'GroupShape'] ['{cls}call_000_ConvertToGroupShape()', '{cls}call_000_ConvertToGroupShape()']",
        f"False ['{cls}call_000_ConvertToGroupShape()', '{cls}call_000_ConvertToGroupShape()']",
        f"GroupShapeLock ['{cls}call_000_ConvertToGroupShape()', 'GroupSha_0A745748.get_GroupShapeLock()']",
        f"None ['{cls}call_000_ConvertToSmartArt()']",
        f"None ['{ifc}call_000_ConvertToGroupShape()']",
        f"None ['{ifc}call_000_ConvertToSmartArt()']",
        "TypeError: function takes at most 0 arguments (1 given) []",
        "TypeError: function takes at most 0 keyword arguments (1 given) []",
        "AttributeError: attribute 'as_i_graphical_object' of 'zelkor.zeduva.LegacyDiagram' objects is not "
        "writable []",
        "TypeError: " + method_wrong_self("convert_to_group_shape", "zelkor.zeduva.LegacyDiagram",
                                          "zelkor.zeduva.ILegacyDiagram") + " []",
        "TypeError: cannot convert from  'int' to 'zelkor.zeduva.IGraphicalObject' []",
        "TypeError: cannot convert from  'zelkor.zeduva.LegacyDiagram' to 'zelkor.zeduva.ILegacyDiagram' []",
        "TypeError: _reinterpret_obj() expects a .Net Object argument, got a int object []",
    ]


ORDER = ["GraphicalObject", "IGraphicalObject", "LegacyDiagram", "ILegacyDiagram"]
# refused entries (wrapper, entry): per type in ORDER, None when it can be made, else the failing
# binding (wrapper, entry) and whether it is a referenced one
BINDING_CASES = [
    # A failed graphical-object interface fails every graphical object.
    ([("WrpCs_IGraphic_DD2836A9", "get_GraphicalObjectLock")],
     [("WrpCs_IGraphic_DD2836A9", "get_GraphicalObjectLock", True),
      ("WrpCs_IGraphic_DD2836A9", "get_GraphicalObjectLock", False)]
     + [("WrpCs_IGraphic_DD2836A9", "get_GraphicalObjectLock", True)] * 2),
    # The diagram class asks its own proxy before its base; the interface consults neither class.
    ([("WrpCs_LegacyDi_1AA64B3E", "call_000_ConvertToSmartArt"), ("WrpCs_Graphica_84AC8CF7", "get_ShapeLock")],
     [("WrpCs_Graphica_84AC8CF7", "get_ShapeLock", False), None,
      ("WrpCs_LegacyDi_1AA64B3E", "call_000_ConvertToSmartArt", False), None]),
    ([("WrpCs_ILegacyD_B37E5C41", "get_AsIGraphicalObject")],
     [None] * 3 + [("WrpCs_ILegacyD_B37E5C41", "get_AsIGraphicalObject", False)]),
    ([("WrpCs_IHyperli_0A61B97E", "btp_TypeOf")],
     [None, ("WrpCs_IHyperli_0A61B97E", "btp_TypeOf", True), None,
      ("WrpCs_IHyperli_0A61B97E", "btp_TypeOf", True)]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    assert probe.host_states(build, ORDER, refused) == probe.binding_outcomes(outcomes)
