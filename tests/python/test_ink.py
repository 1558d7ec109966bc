"""Ink shapes: the ink interface and class as Python sees them, their bindings and host states, and
an ink shape on a slide, which comes back as `Ink` with every shape member."""
import pytest

import module_checks
import binding_checks
import probe
from module_checks import type_error
from probe import BUILT_INS

SHAPE_IFCS = ["IHyperlinkContainer", "IPresentationComponent", "IShape", "ISlideComponent"]
SHAPE_METHODS = ["get_thumbnail", "write_as_svg", "add_placeholder", "remove_placeholder", "get_base_placeholder"]
GRAPHICAL = ["shape_lock", "graphical_object_lock", "as_i_shape"]
SHAPE_ROWS = ["is_text_holder", "placeholder", "custom_data", "raw_frame", "frame", "line_format", "three_d_format",
              "effect_format", "fill_format", "hidden", "z_order_position", "connection_site_count", "rotation", "x",
              "y", "width", "height", "alternative_text", "alternative_text_title", "name", "unique_id",
              "office_interop_shape_id", "is_grouped", "black_white_mode", "parent_group",
              "as_i_hyperlink_container", "as_i_slide_component", "slide", "as_i_presentation_component",
              "presentation", "hyperlink_click", "hyperlink_mouse_over", "hyperlink_manager"]
# (type, own name of its binding class, every member in table order, entries in binding order)
SURFACES = [
    ("IInk", "WrpCs_IInk_1D75C513", SHAPE_METHODS + BUILT_INS + ["as_i_graphical_object"] + GRAPHICAL + SHAPE_ROWS,
     ["get_AsIGraphicalObject", "btp_TypeOf", "btp_CastTo", "btp_CastAs", "btp_IsAssignable"]),
    ("Ink", "WrpCs_Ink_D40F6136", BUILT_INS + ["as_i_hyperlink_container", "as_i_slide_component",
                                               "as_i_presentation_component", "as_i_shape", "as_i_graphical_object"],
     ["btp_TypeOf", "btp_CastTo", "btp_ReInterpretObj", "btp_CastAs", "btp_IsAssignable"]),
]

PRELUDE = """
import ctypes, probe
from probe import attempt, Out
import zelkor.zeduva as z
_deck = probe.managed("Deck", ctypes.c_int, ctypes.POINTER(Out), cls="Zelkor.WrpGen.Testing.InkProbe")
def deck():
    # A presentation whose first slide holds a rectangle, then an ink shape.
    return probe.handed(_deck, z.IPresentation)
"""


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code=f"""
        k = z.ink
        print(sorted(n for n in vars(k) if not n.startswith("__")), k.__name__)
        for name in ("IInk", "Ink"):
            T = getattr(k, name)
            print(T.__bases__[0].__name__, sorted(i.__name__ for i in T._additional_interfaces),
                  T._additional_interfaces == T._implicit_interfaces, attempt(T), vars(T)["_zelkor_clr_host"],
                  vars(T)["_zelkor_clr_castable_obj"])
            print([n for n in vars(T) if not n.startswith("__") and not n.startswith("_zelkor") and not n.endswith("_interfaces")])
    """).stdout.splitlines()
    made = "TypeError: type has no available constructor"
    assert out == [
        "['IInk', 'Ink'] zelkor.zeduva.ink",
        f"object {sorted(SHAPE_IFCS + ['IGraphicalObject'])} True {made} None None",
        str(SURFACES[0][2]),
        f"GraphicalObject {sorted(SHAPE_IFCS + ['IGraphicalObject', 'IInk'])} True {made} None None",
        str(SURFACES[1][2]),
    ]


test_each_binding_stops_at_its_first_missing_entry_in_binding_order = binding_checks.stop_test(
    "zelkor.zeduva.ink", "WrpNs_Ink",
    [(name, wrapper, entries) for name, wrapper, _, entries in SURFACES])


# (the binding refused, whether IInk and Ink fail by it)
REFERENCES = [
    ("WrpCs_IShape_E4915DEF", True, True), ("WrpCs_IGraphic_DD2836A9", True, True),
    ("WrpCs_ISlideCo_432D516C", True, True), ("WrpCs_IPresent_E2607843", True, False),
    ("WrpCs_IHyperli_0A61B97E", True, False), ("WrpCs_Graphica_84AC8CF7", False, True),
    ("WrpCs_Shape_AD806D64", False, True), ("WrpNs_Ink.WrpCs_IInk_1D75C513", None, True),
]


@pytest.mark.parametrize("wrapper, interface, cls", REFERENCES)
def test_the_host_states_ask_their_references(build, wrapper, interface, cls):
    got = probe.host_states(build, ["IInk", "Ink"], [(wrapper, "btp_IsAssignable")], "zelkor.zeduva.ink")
    own = (wrapper, "btp_IsAssignable", False)
    referenced = (wrapper, "btp_IsAssignable", True)
    assert got == probe.binding_outcomes([own if interface is None else referenced if interface else None,
                                          referenced if cls else None])


def test_an_ink_shape_on_a_slide_has_the_shape_members(build):
    out = build.run(prelude=PRELUDE, code="""
        p = deck()
        slide = p.zeduva[0]
        shapes = slide.shapes
        ink = shapes[1]
        print(type(ink).__name__, [isinstance(ink, T) for T in (z.GraphicalObject, z.Shape, z.ink.IInk)])
        print(ink.name, ink.x, ink.y, ink.width, ink.height, ink.z_order_position, ink.slide == slide, ink.presentation == p)
        ink.name, ink.x, ink.hidden = "Pen", 55, True
        again = shapes[1]
        print(again == ink, again.name, again.x, again.hidden, shapes.index_of(ink))
        print([type(getattr(ink, n)).__name__ for n in ("as_i_graphical_object", "as_i_shape", "as_i_slide_component",
                                                        "as_i_presentation_component", "as_i_hyperlink_container")],
              ink.as_i_graphical_object == ink)
        print(type(ink.graphical_object_lock).__name__, type(ink.shape_lock).__name__)
        view = z.ink.IInk._cast_to(ink).value
        print(type(view).__name__, view.name, view == ink, type(view.as_i_graphical_object).__name__,
              type(view.slide).__name__, view.presentation == p)
        view.width = 70
        print(ink.width, shapes.index_of(view), type(z.IShape._cast_to(ink).value).__name__)
        shapes.reorder(0, ink)
        print([type(s).__name__ for s in shapes])
        shapes.remove(view)
        print([type(s).__name__ for s in shapes])
        print(attempt(lambda: z.ink.IInk._reinterpret_obj(ink)))
        print(attempt(lambda: z.ink.Ink._reinterpret_obj(5)))
        print(attempt(lambda: setattr(ink, "as_i_graphical_object", ink))[:15])
    """).stdout.splitlines()
    assert out == [
        "Ink [True, True, False]",
        "Strokes 10.0 20.0 30.0 40.0 1 True True",
        "True Pen 55.0 True 1",
        "['Ink', 'Ink', 'Ink', 'Ink', 'Ink'] True",
        "GraphicalObjectLock GraphicalObjectLock",
        "IInk Pen True Ink Slide True",
        "70.0 1 IShape",
        "['Ink', 'AutoShape']",
        "['AutoShape']",
        "TypeError: cannot convert from  'zelkor.zeduva.ink.Ink' to 'zelkor.zeduva.ink.IInk'",
        "TypeError: _reinterpret_obj() expects a .Net Object argument, got a int object",
        "AttributeError:",
    ]


MODULE = "zelkor.zeduva.ink"
FAILURES = [
    ("create", MODULE, [("ImportError", f"Module initialization internal error (-1003) <{MODULE}>")]),
    ("ready", f"{MODULE}.Ink", [type_error(-1015, f"{MODULE}.Ink")]),
    ("additional", f"{MODULE}.Ink", [type_error(-1017, f"{MODULE}.Ink")]),
    ("implicit", f"{MODULE}.IInk", [type_error(-1018, f"{MODULE}.IInk")]),
    ("host", f"{MODULE}.Ink", [type_error(-1016, f"{MODULE}.Ink")]),
    ("castable", f"{MODULE}.IInk", [type_error(-1021, f"{MODULE}.IInk")]),
    ("add", f"{MODULE}.Ink", [type_error(-1014, MODULE, f"{MODULE}.Ink")]),
]


@pytest.mark.fresh_process
def test_a_failing_step_of_the_initialisation_fails_the_import_with_the_modules_names(build):
    out, expected = module_checks.failing_steps(build, module_checks.prelude(MODULE), FAILURES, """
        print(load().ink.Ink.__name__)
    """)
    assert out == expected + ["Ink"]
