"""Zoom shapes over real managed objects: the zoom, section zoom and summary zoom frames as the
shape collection hands them over, their properties and refusals, the summary zoom's sections as a
read-only sequence that adds, finds and removes entries, and the bindings their types ask."""
import pytest

import probe
from interpreter_messages import missing_argument

PRELUDE = """
import ctypes, probe
from probe import attempt, Out, recorded
import zelkor.zeduva as z
_zoom = probe.managed("Zoom", ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out),
                      cls="Zelkor.WrpGen.Testing.ZoomProbe")
_section = probe.managed("Section", ctypes.c_int, ctypes.POINTER(Out), cls="Zelkor.WrpGen.Testing.ZoomProbe")
def zoom(kind, declared, count=0):
    return probe.handed(_zoom, declared, kind, count)
def section():
    return probe.handed(_section, z.ISection)
def entries(call, prefix="WrpCs_"):
    return recorded(call, prefix=prefix)
"""

UPCASTS = ["as_i_hyperlink_container", "as_i_slide_component", "as_i_presentation_component", "as_i_shape",
           "as_i_graphical_object"]
ZOOM_OBJECT = ["image_type", "return_to_parent", "show_background", "image", "transition_duration",
               "as_i_graphical_object"]
# What the interfaces list of the graphical object, shape, slide and presentation component and
# hyperlink container: the shape methods ahead of get_type, and the properties after their own.
SHAPE_METHODS = ["get_thumbnail", "write_as_svg", "add_placeholder", "remove_placeholder", "get_base_placeholder"]
SHAPE_ROWS = ["shape_lock", "graphical_object_lock", "as_i_shape", "is_text_holder", "placeholder", "custom_data",
              "raw_frame", "frame", "line_format", "three_d_format", "effect_format", "fill_format", "hidden",
              "z_order_position", "connection_site_count", "rotation", "x", "y", "width", "height",
              "alternative_text", "alternative_text_title", "name", "unique_id", "office_interop_shape_id",
              "is_grouped", "black_white_mode", "parent_group", "as_i_hyperlink_container", "as_i_slide_component",
              "slide", "as_i_presentation_component", "presentation", "hyperlink_click", "hyperlink_mouse_over",
              "hyperlink_manager"]
COLLECTION = ["length", "as_i_collection", "as_i_enumerable"]
SHAPE_IFCS = ["IShape", "ISlideComponent", "IPresentationComponent", "IHyperlinkContainer", "IGraphicalObject"]
IFC_IFCS = ["IGraphicalObject", "IShape", "ISlideComponent", "IPresentationComponent", "IHyperlinkContainer"]

# type: Python base, interface set, own members (not underscored) in table order
TYPES = {
    "ZoomObject": ("GraphicalObject", SHAPE_IFCS + ["IZoomObject"], ["get_type"] + ZOOM_OBJECT[:5] + UPCASTS),
    "IZoomObject": ("object", IFC_IFCS, SHAPE_METHODS + ["get_type"] + ZOOM_OBJECT + SHAPE_ROWS),
    "ZoomFrame": ("ZoomObject", SHAPE_IFCS + ["IZoomObject", "IZoomFrame"],
                  ["get_type", "target_slide"] + UPCASTS + ["as_i_zoom_object"]),
    "IZoomFrame": ("object", ["IZoomObject"] + IFC_IFCS,
                   SHAPE_METHODS + ["get_type", "target_slide", "as_i_zoom_object"] + ZOOM_OBJECT + SHAPE_ROWS),
    "SectionZoomFrame": ("ZoomObject", SHAPE_IFCS + ["IZoomObject", "ISectionZoomFrame"],
                         ["get_type", "target_section"] + UPCASTS + ["as_i_zoom_object"]),
    "ISectionZoomFrame": ("object", ["IZoomObject"] + IFC_IFCS,
                          SHAPE_METHODS + ["get_type", "target_section", "as_i_zoom_object"] + ZOOM_OBJECT
                          + SHAPE_ROWS),
    "SummaryZoomFrame": ("GraphicalObject", SHAPE_IFCS + ["ISummaryZoomFrame"],
                         ["get_type", "layout", "summary_zoom_collection"] + UPCASTS),
    "ISummaryZoomFrame": ("object", IFC_IFCS,
                          SHAPE_METHODS + ["get_type", "layout", "summary_zoom_collection", "as_i_graphical_object"]
                          + SHAPE_ROWS),
    "SummaryZoomSection": ("SectionZoomFrame", SHAPE_IFCS + ["IZoomObject", "ISectionZoomFrame", "ISummaryZoomSection"],
                           ["get_type", "title", "description"] + UPCASTS
                           + ["as_i_zoom_object", "as_i_section_zoom_frame"]),
    "ISummaryZoomSection": ("object", ["ISectionZoomFrame", "IZoomObject"] + IFC_IFCS,
                            SHAPE_METHODS + ["get_type", "title", "description", "as_i_section_zoom_frame",
                                             "target_section", "as_i_zoom_object"] + ZOOM_OBJECT + SHAPE_ROWS),
    "SummaryZoomSectionCollection": ("object", ["ISummaryZoomSectionCollection", "_IterableWrapper", "_IColWrapper"],
                                     ["contains", "count", "copy", "add_summary_zoom_section", "index_of",
                                      "remove_summary_zoom_section", "get_summary_section", "clear", "get_type"]
                                     + COLLECTION),
    "ISummaryZoomSectionCollection": ("object", ["_IterableWrapper", "_IColWrapper"],
                                      ["contains", "count", "copy", "add_summary_zoom_section", "get_summary_section",
                                       "remove_summary_zoom_section", "index_of", "clear", "get_type"] + COLLECTION),
}


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for name in {list(TYPES)!r}:
            T = getattr(z, name)
            print(name, T.__base__.__name__, sorted(i.__name__ for i in T._additional_interfaces),
                  sorted(i.__name__ for i in T._implicit_interfaces) == sorted(i.__name__ for i in T._additional_interfaces),
                  [n for n in vars(T) if not n.startswith("_")], attempt(T))
    """).stdout.splitlines()
    assert out == [f"{name} {base} {sorted(ifcs)} True {members} TypeError: type has no available constructor"
                   for name, (base, ifcs, members) in TYPES.items()]


def test_zoom_frames_come_back_as_their_classes(build):
    out = build.run(prelude=PRELUDE, code="""
        f = zoom(0, z.IZoomFrame)
        print(type(f).__name__, [isinstance(f, T) for T in (z.ZoomObject, z.GraphicalObject, z.Shape, z.IZoomFrame)])
        print(type(f.as_i_zoom_object).__name__, type(f.as_i_graphical_object).__name__, f.as_i_zoom_object is f)
        s = zoom(1, z.ISectionZoomFrame)
        print(type(s).__name__, type(s.as_i_zoom_object).__name__, isinstance(s, z.ZoomObject))
        print(attempt(lambda: z.IZoomFrame._reinterpret_obj(f)))
    """).stdout.splitlines()
    assert out == [
        "ZoomFrame [True, True, True, False]",
        "ZoomFrame ZoomFrame False",
        "SectionZoomFrame SectionZoomFrame True",
        "TypeError: cannot convert from  'zelkor.zeduva.ZoomFrame' to 'zelkor.zeduva.IZoomFrame'",
    ]


ZOOM = "WrpCs_ZoomObje_0074C93B"
# assignment (property, value) on a zoom frame: what it raises, the managed entries, and what reads back
SETTERS = [
    (("image_type", "z.ZoomImageType.COVER"), None, [f"{ZOOM}.set_ImageType(ZoomImageType.COVER)"],
     "<ZoomImageType.COVER: 2>"),
    (("image_type", "2"), "TypeError: can't build ZoomImageType value from 'int'", [], "<ZoomImageType.PREVIEW: 1>"),
    (("return_to_parent", "True"), None, [f"{ZOOM}.set_ReturnToParent(True)"], "True"),
    (("return_to_parent", "1"), "TypeError: can't build bool from 'int'", [], "False"),
    (("show_background", "False"), None, [f"{ZOOM}.set_ShowBackground(False)"], "False"),
    (("show_background", "1"), "TypeError: can't build bool from 'int'", [], "True"),
    (("transition_duration", "2"), None, [f"{ZOOM}.set_TransitionDuration(Single)"], "2.0"),
    (("transition_duration", "0.1"), None, [f"{ZOOM}.set_TransitionDuration(Single)"], "0.10000000149011612"),
    (("transition_duration", "'1'"), "TypeError: can't build 'Single' from 'str'", [], "0.0"),
    (("transition_duration", "True"), "TypeError: can't build 'Single' from 'bool'", [], "0.0"),
    (("image", "None"), None, [f"{ZOOM}.set_Image(null)"], "None"),
    (("image", "'picture'"), "TypeError: can't build IPPImage value from 'str'", [], "None"),
    (("target_slide", "None"), None, ["WrpCs_ZoomFram_A87608A5.set_TargetSlide(null)"], "None"),
    (("target_slide", "f"), "TypeError: can't build ISlide value from 'zelkor.zeduva.ZoomFrame'", [], "None"),
]


@pytest.mark.parametrize("assignment, error, called, read", SETTERS)
def test_zoom_frame_properties(build, assignment, error, called, read):
    name, value = assignment
    out = build.run(prelude=PRELUDE, code=f"""
        f = zoom(0, z.IZoomFrame)
        def assign(): f.{name} = {value}
        print(*entries(assign), sep=" | ")
        print(repr(f.{name}))
    """).stdout.splitlines()
    assert out == [f"{error} | {[n for n in called]}", read]


def test_section_zoom_targets_a_section(build):
    out = build.run(prelude=PRELUDE, code="""
        s, sec = zoom(1, z.ISectionZoomFrame), section()
        print(s.target_section)
        s.target_section = sec
        print(s.target_section.name, type(s.target_section).__name__)
        s.target_section = None
        print(s.target_section, attempt(lambda: setattr(s, "target_section", "s")))
    """).stdout.splitlines()
    assert out == ["None", "section Section", "None TypeError: can't build ISection value from 'str'"]


def test_summary_zoom_sections_are_a_read_only_sequence(build):
    out = build.run(prelude=PRELUDE, code="""
        f = zoom(2, z.ISummaryZoomFrame, count=3)
        c = f.summary_zoom_collection
        print(type(f).__name__, repr(f.layout), type(c).__name__, len(c), c.length)
        x = c[0]
        print(type(x).__name__, [isinstance(x, T) for T in (z.SectionZoomFrame, z.ZoomObject, z.GraphicalObject, z.Shape)])
        print(c[-1].title, [e.title for e in c[::-1]], c[1:0], [e.title for e in c], c[0] is c[0])
        for key in (3, -4, "a"):
            print(attempt(lambda: c[key]))
        def assign(): c[0] = c[1]
        print(attempt(assign))
        for name in ("layout", "summary_zoom_collection"):
            print(attempt(lambda: setattr(f, name, None)))
        for name in ("length", "as_i_collection", "as_i_enumerable"):
            print(attempt(lambda: setattr(c, name, None)))
        print(type(c.as_i_collection).__name__, type(c.as_i_enumerable).__name__, c.as_i_collection == c)
    """).stdout.splitlines()
    collection = "'zelkor.zeduva.SummaryZoomSectionCollection'"
    assert out == [
        "SummaryZoomFrame <ZoomLayout.GRID_LAYOUT: 0> SummaryZoomSectionCollection 3 3",
        "SummaryZoomSection [True, True, True, True]",
        "s2 ['s2', 's1', 's0'] [] ['s0', 's1', 's2'] False",
        "IndexError: list index out of range",
        "IndexError: list index out of range",
        "TypeError: list indices must be integers or slices, not str",
        f"TypeError: {collection} object does not support item assignment",
        "AttributeError: attribute 'layout' of 'zelkor.zeduva.SummaryZoomFrame' objects is not writable",
        "AttributeError: attribute 'summary_zoom_collection' of 'zelkor.zeduva.SummaryZoomFrame' objects is not writable",
        f"AttributeError: attribute 'length' of {collection[:-1]}' objects is not writable",
        f"AttributeError: attribute 'as_i_collection' of {collection} objects is not writable",
        f"AttributeError: attribute 'as_i_enumerable' of {collection} objects is not writable",
        "SummaryZoomSectionCollection SummaryZoomSectionCollection True",
    ]


def test_summary_zoom_sections_are_added_found_and_removed(build):
    out = build.run(prelude=PRELUDE, code="""
        c = zoom(2, z.ISummaryZoomFrame, count=2).summary_zoom_collection
        sec = section()
        n = c.add_summary_zoom_section(section=sec)
        print(type(n).__name__, n.title, len(c), c.index_of(n), c.index_of(summary_zoom_section=c[0]), c.index_of(None))
        print(c.get_summary_section(sec).title, c.add_summary_zoom_section(sec).title, len(c), n in c)
        print(type(n.as_i_section_zoom_frame).__name__, n.target_section.name)
        n.title, n.description = None, "d"
        print(n.title, c.get_summary_section(sec).description, attempt(lambda: setattr(n, "title", 5)))
        print(c.remove_summary_zoom_section(sec), len(c), c.get_summary_section(sec), c.get_summary_section(None))
        print(c.clear(), len(c), list(c))
    """).stdout.splitlines()
    assert out == [
        "SummaryZoomSection section 3 2 0 -1",
        "section section 3 True",
        "SummaryZoomSection section",
        "None d TypeError: can't build String from 'int'",
        "None 2 None None",
        "None 0 []",
    ]


def test_collection_methods_refuse_their_arguments(build):
    out = build.run(prelude=PRELUDE, code="""
        c = zoom(2, z.ISummaryZoomFrame, count=1).summary_zoom_collection
        for call in (
            lambda: c.add_summary_zoom_section(),
            lambda: c.add_summary_zoom_section(other=None),
            lambda: c.add_summary_zoom_section(None, None),
            lambda: c.add_summary_zoom_section("s"),
            lambda: c.get_summary_section(c),
            lambda: c.remove_summary_zoom_section(section=1),
            lambda: c.index_of("s"),
            lambda: c.index_of(section=c[0]),
            lambda: c.clear(1),
        ):
            print(*entries(call), sep=" | ")
    """).stdout.splitlines()
    assert out == [
        f"TypeError: {missing_argument(None, 'section', 1)} | []",
        f"TypeError: {missing_argument(None, 'section', 1)} | []",
        "TypeError: function takes at most 1 argument (2 given) | []",
        "TypeError: can't build ISection value from 'str' | []",
        "TypeError: can't build ISection value from 'zelkor.zeduva.SummaryZoomSectionCollection' | []",
        "TypeError: can't build ISection value from 'int' | []",
        "TypeError: can't build ISummaryZoomSection value from 'str' | []",
        f"TypeError: {missing_argument(None, 'summary_zoom_section', 1)} | []",
        "TypeError: function takes at most 0 arguments (1 given) | []",
    ]


NAMES = ["ZoomObject", "ZoomFrame", "SectionZoomFrame", "SummaryZoomSection", "IZoomObject", "ISummaryZoomSection",
         "SummaryZoomFrame", "SummaryZoomSectionCollection"]
IZOOM, SECTION_ZOOM = "WrpCs_IZoomObj_3113693F", "WrpCs_SectionZ_118E5096"
ISECTION, ICOLLECTION = "WrpCs_ISummary_098BA409", "WrpCs_ISummary_D7B47D45"
# refused entry: per type in NAMES, None when it can be made, else (wrapper, entry, referenced)
BINDING_CASES = [
    ((IZOOM, "get_AsIGraphicalObject"), [(IZOOM, "get_AsIGraphicalObject", True)] * 4
     + [(IZOOM, "get_AsIGraphicalObject", False), (IZOOM, "get_AsIGraphicalObject", True), None, None]),
    # A summary section asks its base class's whole state.
    ((SECTION_ZOOM, "set_TargetSection"), [None, None, (SECTION_ZOOM, "set_TargetSection", False),
                                           (SECTION_ZOOM, "set_TargetSection", True), None, None, None, None]),
    ((ISECTION, "get_AsISectionZoomFrame"), [None, None, None, (ISECTION, "get_AsISectionZoomFrame", True), None,
                                             (ISECTION, "get_AsISectionZoomFrame", False), None, None]),
    ((ICOLLECTION, "btp_SqGetItem"), [None] * 7 + [(ICOLLECTION, "btp_SqGetItem", True)]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    assert probe.host_states(build, NAMES, [refused]) == probe.binding_outcomes(outcomes)


def test_a_zoom_leads_only_to_a_slide_of_its_own_deck(build):
    # A zoom given a slide of another deck is refused, made or set; one of its own deck, or none, is
    # taken; the refused setting leaves the target as it was.
    out = build.run(prelude=PRELUDE, code="""
        p, q = z.Presentation(), z.Presentation()
        s, t = p.zeduva[0], q.zeduva[0]
        print(attempt(lambda: t.shapes.add_zoom_frame(1, 2, 3, 4, s)))
        print(attempt(lambda: t.shapes.insert_zoom_frame(0, 1, 2, 3, 4, s, None)), len(t.shapes))
        frame = t.shapes.add_zoom_frame(1, 2, 3, 4, t)
        print(attempt(lambda: setattr(frame, "target_slide", s)), frame.target_slide == t)
        frame.target_slide = None
        print(frame.target_slide, t.shapes.add_zoom_frame(1, 2, 3, 4, None).target_slide)
    """).stdout.splitlines()
    refused = "RuntimeError: Proxy error(System.ArgumentException): The slide is in another presentation. (Parameter '%s')"
    # the refused zoom is not added: the slide holds its two placeholders alone
    assert out == [refused % "slide", refused % "slide" + " 2", refused % "value" + " True", "None None"]
