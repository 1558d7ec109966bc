"""The SmartArt namespace module as Python sees it: each type's base, interface sets, members in
table order and bindings; the four enumerations' members; and the order in which the module
readies the other modules' types before its own."""
import pytest

import binding_checks
import probe
from probe import BUILT_INS, CLASS_TAIL, INTERFACE_TAIL

ITEMS = ["btp_SqGetItem", "btp_SqGetItemNoCheck"]
NO_CTOR = "TypeError: type has no available constructor"
SHAPE_METHODS = ["get_thumbnail", "write_as_svg"]
PLACEHOLDER_METHODS = ["add_placeholder", "remove_placeholder", "get_base_placeholder"]
GEOMETRY_METHODS = ["get_geometry_paths", "set_geometry_path", "set_geometry_paths", "create_shape_elements"]


def shape_properties(lock):
    """The shape's shared properties from is_text_holder on, with IShape's shape_lock after name or not."""
    return (["is_text_holder", "placeholder", "custom_data", "raw_frame", "frame", "line_format", "three_d_format",
             "effect_format", "fill_format", "hidden", "z_order_position", "connection_site_count", "rotation", "x",
             "y", "width", "height", "alternative_text", "alternative_text_title", "name"] + (["shape_lock"] if lock else [])
            + ["unique_id", "office_interop_shape_id", "is_grouped", "black_white_mode", "parent_group",
               "as_i_hyperlink_container", "as_i_slide_component", "slide", "as_i_presentation_component",
               "presentation", "hyperlink_click", "hyperlink_mouse_over", "hyperlink_manager"])


DIAGRAM = ["all_nodes", "nodes", "layout", "quick_style", "color_style", "is_reversed"]
DIAGRAM_ENTRIES = ["get_AllNodes", "get_Nodes", "get_Layout", "set_Layout", "get_QuickStyle", "set_QuickStyle",
                   "get_ColorStyle", "set_ColorStyle", "get_IsReversed", "set_IsReversed"]
NODE = ["remove", "child_nodes", "shapes", "text_frame", "is_assistant", "level", "bullet_fill_format", "position",
        "is_hidden", "organization_chart_layout"]
NODE_ENTRIES = ["call_000_Remove", "get_ChildNodes", "get_Shapes", "get_TextFrame", "get_IsAssistant",
                "set_IsAssistant", "get_Level", "get_BulletFillFormat", "get_Position", "set_Position", "get_IsHidden",
                "get_OrganizationChartLayout", "set_OrganizationChartLayout"]
NODES = ["contains", "count", "copy", "remove_node", "add_node", "add_node_by_position"]
NODES_ENTRIES = ["call_000_RemoveNode", "call_001_RemoveNode", "call_000_AddNode", "call_000_AddNodeByPosition"]
UPCASTS = ["as_i_hyperlink_container", "as_i_slide_component", "as_i_presentation_component", "as_i_shape"]
SHAPE_SET = ["IHyperlinkContainer", "IPresentationComponent", "IShape", "ISlideComponent"]
COLLECTION_SET = ["_IColWrapper", "_IterableWrapper"]

# (type, own name of its binding class, base, sorted interface set, what calling it gives, public
# members in table order, entries in binding order)
SURFACES = [
    ("ISmartArt", "WrpCs_ISmartAr_95B2C895", "object", sorted(["IGraphicalObject"] + SHAPE_SET), NO_CTOR,
     SHAPE_METHODS + PLACEHOLDER_METHODS + ["get_type"] + DIAGRAM
     + ["as_i_graphical_object", "shape_lock", "graphical_object_lock", "as_i_shape"] + shape_properties(False),
     DIAGRAM_ENTRIES + ["get_AsIGraphicalObject"] + INTERFACE_TAIL),
    ("ISmartArtNode", "WrpCs_ISmartAr_2567C2BF", "object", [], NO_CTOR, NODE[:1] + ["get_type"] + NODE[1:],
     NODE_ENTRIES + INTERFACE_TAIL),
    ("ISmartArtNodeCollection", "WrpCs_ISmartAr_CBDA1E63", "object", COLLECTION_SET, NO_CTOR,
     NODES + ["get_type", "length", "as_i_collection", "as_i_enumerable"],
     NODES_ENTRIES + ["get_AsICollection", "get_AsIEnumerable"] + ITEMS + INTERFACE_TAIL),
    ("ISmartArtShape", "WrpCs_ISmartAr_BA584A3C", "object", sorted(["IGeometryShape"] + SHAPE_SET), NO_CTOR,
     SHAPE_METHODS + GEOMETRY_METHODS + PLACEHOLDER_METHODS + ["get_type", "text_frame", "as_i_geometry_shape",
                                                              "shape_style", "shape_type", "adjustments", "as_i_shape"]
     + shape_properties(True),
     ["get_TextFrame", "get_AsIGeometryShape"] + INTERFACE_TAIL),
    ("ISmartArtShapeCollection", "WrpCs_ISmartAr_44DB2DDA", "object", COLLECTION_SET, NO_CTOR,
     ["contains", "count", "copy", "get_type", "length", "as_i_collection", "as_i_enumerable"],
     ["get_AsICollection", "get_AsIEnumerable"] + ITEMS + INTERFACE_TAIL),
    ("SmartArt", "WrpCs_SmartArt_149FBAC2", "GraphicalObject", sorted(["IGraphicalObject", "ISmartArt"] + SHAPE_SET),
     NO_CTOR, ["get_type"] + DIAGRAM + UPCASTS + ["as_i_graphical_object"], DIAGRAM_ENTRIES + CLASS_TAIL),
    ("SmartArtNode", "WrpCs_SmartArt_141C3C63", "object", ["ISmartArtNode"], NO_CTOR,
     NODE[:1] + ["get_type"] + NODE[1:], NODE_ENTRIES + CLASS_TAIL),
    ("SmartArtNodeCollection", "WrpCs_SmartArt_BA4DF350", "object", ["ISmartArtNodeCollection"] + COLLECTION_SET,
     NO_CTOR, NODES + ["get_type", "length", "as_i_collection", "as_i_enumerable"],
     NODES_ENTRIES + ITEMS + CLASS_TAIL),
    ("SmartArtShape", "WrpCs_SmartArt_B31B4876", "GeometryShape", sorted(["IGeometryShape", "ISmartArtShape"] + SHAPE_SET),
     NO_CTOR, ["get_type", "shape_type", "text_frame"] + UPCASTS + ["as_i_geometry_shape"],
     ["get_ShapeType", "set_ShapeType", "get_TextFrame"] + CLASS_TAIL),
    ("SmartArtShapeCollection", "WrpCs_SmartArt_BD8A35CA", "object", ["ISmartArtShapeCollection"] + COLLECTION_SET,
     NO_CTOR, ["contains", "count", "copy", "get_type", "length", "as_i_collection", "as_i_enumerable"],
     ITEMS + CLASS_TAIL),
]


def test_each_type_has_its_base_interfaces_and_members_in_table_order(build):
    got = probe.type_surfaces(build, [s[0] for s in SURFACES], "zelkor.zeduva.smartart")
    assert got == [f"{base} {interfaces} True {made} {members}" for _, _, base, interfaces, made, members, _ in SURFACES]


test_each_binding_stops_at_its_first_missing_entry = binding_checks.stop_test(
    "zelkor.zeduva.smartart", "WrpNs_SmartArt",
    [(name, wrapper, entries) for name, wrapper, *_, entries in SURFACES])


def test_the_module_holds_its_types_in_order_with_their_markers(build):
    out = build.run(prelude="import zelkor.zeduva as z", code="""
        S = z.smartart
        print(z.smartart is z.__dict__["smartart"], S.__name__)
        print([n for n in vars(S) if not n.startswith("__")])
        for name in [n for n in vars(S) if not n.startswith("__")]:
            T = getattr(S, name)
            print(name, "-" if issubclass(T, int) else T.__module__, T.__qualname__, "_zelkor_clr_castable_obj" in vars(T),
                  vars(T).get("_zelkor_clr_castable_obj", "-"))
        print("_additional_interfaces" in vars(S.ISmartArtNode), "_implicit_interfaces" in vars(S.ISmartArtNode))
        print(S.SmartArt.__mro__[1:4] == (z.GraphicalObject, z.Shape, z.__dict__["Shape"].__base__))
        print(S.SmartArtShape.__mro__[1:3] == (z.GeometryShape, z.Shape))
    """).stdout.splitlines()
    names = ["OrganizationChartLayoutType", "SmartArtColorType", "SmartArtLayoutType", "SmartArtQuickStyleType",
             "ISmartArt", "ISmartArtNode", "ISmartArtNodeCollection", "ISmartArtShape", "ISmartArtShapeCollection",
             "SmartArt", "SmartArtNode", "SmartArtNodeCollection", "SmartArtShape", "SmartArtShapeCollection"]
    assert out[:2] == ["True zelkor.zeduva.smartart", str(names)]
    # Enumerations are marked castable with Ellipsis; the wrapper types with None.
    assert out[2:16] == [f"{n} {'-' if i < 4 else 'zelkor.zeduva.smartart'} {n} True {'Ellipsis' if i < 4 else 'None'}"
                         for i, n in enumerate(names)]
    assert out[16:] == [
        "False False",
        "True", "True"]


LAYOUTS = """ACCENT_PROCESS ACCENTED_PICTURE ALTERNATING_FLOW ALTERNATING_HEXAGONS ALTERNATING_PICTURE_BLOCKS
ALTERNATING_PICTURE_CIRCLES ARROW_RIBBON ASCENDING_PICTURE_ACCENT_PROCESS BALANCE BASIC_BENDING_PROCESS BASIC_BLOCK_LIST
BASIC_CHEVRON_PROCESS BASIC_CYCLE BASIC_MATRIX BASIC_PIE BASIC_PROCESS BASIC_PYRAMID BASIC_RADIAL BASIC_TARGET
BASIC_TIMELINE BASIC_VENN BENDING_PICTURE_ACCENT_LIST BENDING_PICTURE_BLOCKS BENDING_PICTURE_CAPTION
BENDING_PICTURE_CAPTION_LIST BENDING_PICTURE_SEMI_TRANSPARENT_TEXT BLOCK_CYCLE BUBBLE_PICTURE_LIST CAPTIONED_PICTURES
CHEVRON_LIST CIRCLE_ACCENT_TIMELINE CIRCLE_ARROW_PROCESS CIRCLE_PICTURE_HIERARCHY CIRCLE_RELATIONSHIP
CIRCULAR_BENDING_PROCESS CIRCULAR_PICTURE_CALLOUT CLOSED_CHEVRON_PROCESS CONTINUOUS_ARROW_PROCESS
CONTINUOUS_BLOCK_PROCESS CONTINUOUS_CYCLE CONTINUOUS_PICTURE_LIST CONVERGING_ARROWS CONVERGING_RADIAL
COUNTERBALANCE_ARROWS CYCLE_MATRIX DESCENDING_BLOCK_LIST DESCENDING_PROCESS DETAILED_PROCESS DIVERGING_ARROWS
DIVERGING_RADIAL EQUATION FRAMED_TEXT_PICTURE FUNNEL GEAR GRID_MATRIX GROUPED_LIST HALF_CIRCLE_ORGANIZATION_CHART
HEXAGON_CLUSTER HIERARCHY HIERARCHY_LIST HORIZONTAL_BULLET_LIST HORIZONTAL_HIERARCHY HORIZONTAL_LABELED_HIERARCHY
HORIZONTAL_MULTI_LEVEL_HIERARCHY HORIZONTAL_ORGANIZATION_CHART HORIZONTAL_PICTURE_LIST INCREASING_ARROWS_PROCESS
INCREASING_CIRCLE_PROCESS INVERTED_PYRAMID LABELED_HIERARCHY LINEAR_VENN LINED_LIST MULTIDIRECTIONAL_CYCLE
NAMEAND_TITLE_ORGANIZATION_CHART NESTED_TARGET NONDIRECTIONAL_CYCLE OPPOSING_ARROWS OPPOSING_IDEAS ORGANIZATION_CHART
PHASED_PROCESS PICTURE_ACCENT_BLOCKS PICTURE_ACCENT_LIST PICTURE_ACCENT_PROCESS PICTURE_CAPTION_LIST PICTURE_GRID
PICTURE_LINEUP PICTURE_STRIPS PIE_PROCESS PLUSAND_MINUS PROCESS_ARROWS PROCESS_LIST PYRAMID_LIST RADIAL_CLUSTER
RADIAL_CYCLE RADIAL_LIST RADIAL_VENN RANDOM_TO_RESULT_PROCESS REPEATING_BENDING_PROCESS REVERSE_LIST SEGMENTED_CYCLE
SEGMENTED_PROCESS SEGMENTED_PYRAMID SNAPSHOT_PICTURE_LIST SPIRAL_PICTURE SQUARE_ACCENT_LIST STACKED_LIST STACKED_VENN
STAGGERED_PROCESS STEP_DOWN_PROCESS STEP_UP_PROCESS SUB_STEP_PROCESS TABLE_HIERARCHY TABLE_LIST TARGET_LIST TEXT_CYCLE
TITLE_PICTURE_LINEUP TITLED_MATRIX TITLED_PICTURE_ACCENT_LIST TITLED_PICTURE_BLOCKS TRAPEZOID_LIST UPWARD_ARROW
VERTICAL_ACCENT_LIST VERTICAL_ARROW_LIST VERTICAL_BENDING_PROCESS VERTICAL_BLOCK_LIST VERTICAL_BOX_LIST
VERTICAL_BULLET_LIST VERTICAL_CHEVRON_LIST VERTICAL_CIRCLE_LIST VERTICAL_CURVED_LIST VERTICAL_EQUATION
VERTICAL_PICTURE_ACCENT_LIST VERTICAL_PICTURE_LIST VERTICAL_PROCESS CUSTOM PICTURE_ORGANIZATION_CHART""".split()
COLORS = """DARK_1_OUTLINE DARK_2_OUTLINE DARK_FILL COLORFUL_ACCENT_COLORS COLORFUL_ACCENT_COLORS_2TO_3
COLORFUL_ACCENT_COLORS_3TO_4 COLORFUL_ACCENT_COLORS_4TO_5 COLORFUL_ACCENT_COLORS_5TO_6""".split() + [
    f"{kind}_ACCENT{n}" for n in range(1, 7) for kind in
    ("COLORED_OUTLINE", "COLORED_FILL", "GRADIENT_RANGE", "GRADIENT_LOOP", "TRANSPARENT_GRADIENT_RANGE")]
ENUMERATIONS = {
    "OrganizationChartLayoutType": ["INITIAL", "STANDART", "BOTH_HANGING", "LEFT_HANGING", "RIGHT_HANGING"],
    "SmartArtColorType": COLORS,
    "SmartArtLayoutType": LAYOUTS,
    "SmartArtQuickStyleType": ["SIMPLE_FILL", "WHITE_OUTLINE", "SUBTLE_EFFECT", "MODERATE_EFFECT", "INTENCE_EFFECT",
                               "POLISHED", "INSET", "CARTOON", "POWDER", "BRICK_SCENE", "FLAT_SCENE", "METALLIC_SCENE",
                               "SUNSET_SCENE", "BIRDS_EYE_SCENE"],
}


def test_the_enumerations_hold_their_members_in_order(build):
    out = build.run(prelude="import enum, zelkor.zeduva as z", code=f"""
        for name in {list(ENUMERATIONS)!r}:
            E = getattr(z.smartart, name)
            print(name, issubclass(E, enum.IntFlag), [(m.name, m.value) for m in E.__members__.values()])
        L = z.smartart.SmartArtLayoutType
        print(L.VERTICAL_PROCESS.value, L.CUSTOM.value, L.PICTURE_ORGANIZATION_CHART.value)
    """).stdout.splitlines()
    assert out == [f"{name} True {[(m, v) for v, m in enumerate(members)]}" for name, members in ENUMERATIONS.items()] \
        + ["133 134 135"]
    assert [len(m) for m in ENUMERATIONS.values()] == [5, 38, 136, 14]


ENUM_BINDING = ["btp_TypeOf", "btp_CastTo", "btp_ReInterpretObj", "btp_AsUniEnum", "btp_CastAs", "btp_IsAssignable",
                "btp_GetType"]
ENUM_CLASSES = {"OrganizationChartLayoutType": "WrpCs_Organiza_67780665", "SmartArtColorType": "WrpCs_SmartArt_09E170BD",
                "SmartArtLayoutType": "WrpCs_SmartArt_E6D493E1", "SmartArtQuickStyleType": "WrpCs_SmartArt_86A2A02A"}


def test_enumeration_built_ins_reach_their_managed_class(build):
    out = build.run(prelude="import zelkor.zeduva as z", code=f"""
        S = z.smartart
        for name in {list(ENUM_CLASSES)!r}:
            E = getattr(S, name)
            member = list(E)[1]
            print(name, E._type_of() is not None, member.get_type() is not None, member._as_uni_enum() is not None)
        try:
            S.SmartArtLayoutType._reinterpret_obj(3)
        except TypeError as error:
            print(error)
    """).stdout.splitlines()
    assert len(out) == 5
    assert out[4] == "_reinterpret_obj() expects a .Net Object argument, got a int object"
    assert out[:4] == [f"{name} True True True" for name in ENUM_CLASSES]


@pytest.mark.parametrize("name", list(ENUM_CLASSES))
def test_an_enumeration_s_built_ins_refuse_once_its_binding_failed(build, name):
    out = build.run(prelude="import zelkor.zeduva as z", code=f"""
        E = z.smartart.{name}
        try:
            E._type_of()
        except TypeError as error:
            print(error)
        print(E(1).name)
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=f"WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_SmartArt.{ENUM_CLASSES[name]}.btp_GetType")).stdout.splitlines()
    assert out == [probe.binding_failure(f"WrpNs_SmartArt.{ENUM_CLASSES[name]}", "btp_GetType"), list(ENUMERATIONS[name])[1]]


SMART = "WrpNs_SmartArt.{}"
# (type, binding refused by its entry, whether the type's host state asks that binding)
REFERENCES = [
    ("ISmartArt", ("WrpCs_IHyperli_0A61B97E", "btp_IsAssignable"), True),
    ("SmartArt", ("WrpCs_IGraphic_DD2836A9", "btp_IsAssignable"), True),
    ("SmartArt", (SMART.format("WrpCs_ISmartAr_95B2C895"), "btp_IsAssignable"), True),
    ("SmartArtNode", (SMART.format("WrpCs_ISmartAr_2567C2BF"), "btp_IsAssignable"), False),
    ("SmartArtNodeCollection", (SMART.format("WrpCs_ISmartAr_CBDA1E63"), "btp_IsAssignable"), True),
    ("ISmartArtShape", ("WrpCs_IGeometr_7639E79C", "btp_IsAssignable"), True),
    ("SmartArtShape", ("WrpCs_Geometry_6FD4D426", "btp_IsAssignable"), True),
    ("SmartArtShapeCollection", (SMART.format("WrpCs_ISmartAr_44DB2DDA"), "btp_IsAssignable"), True),
]


@pytest.mark.parametrize("name, refused, asked", REFERENCES)
def test_a_host_state_asks_the_bindings_its_members_use(build, name, refused, asked):
    got = probe.host_states(build, [name], [refused], "zelkor.zeduva.smartart")
    wrapper, entry = refused
    if asked:
        assert got == probe.binding_outcomes([(wrapper, entry, True)])
    else:
        assert got == ["None"]


@pytest.mark.parametrize("name, element", [("ISmartArtNodeCollection", "2567C2BF"), ("SmartArtNodeCollection", "2567C2BF"),
                                           ("ISmartArtShapeCollection", "BA584A3C"), ("SmartArtShapeCollection", "BA584A3C")])
def test_a_collection_asks_the_enumeration_of_its_element(build, name, element):
    assert probe.enumeration_states(build, [name], [element], "zelkor.zeduva.smartart") == [probe.enumeration_missing(element)]
