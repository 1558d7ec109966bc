"""The shapes of a slide over a real managed collection: the class and its interface twin as
Python sees them, the read-only sequence protocol, the overloads of the creation methods and
which entry each call reaches, the road of adding, cloning, reordering and removing shapes, and
the refusals before anything is called."""
import pytest

import probe
from interpreter_messages import missing_argument

PRELUDE = """
import ctypes, io, pathlib, probe
from probe import attempt, Out, recorded
import zelkor.zeduva as z
wrap = ctypes.PyDLL(z.__file__).fn_conv_clr_ifcimpl_to_py_ifcimpl
wrap.restype, wrap.argtypes = ctypes.py_object, [ctypes.POINTER(Out), ctypes.py_object]
_slide = probe.managed("Slide", ctypes.c_int, ctypes.c_uint32, ctypes.c_int, ctypes.POINTER(Out),
                       cls="Zelkor.WrpGen.Testing.BaseSlideProbe")
def slide():
    out = Out()
    assert _slide(256, False, ctypes.byref(out)) == 0
    return wrap(ctypes.byref(out), z.IBaseSlide)
def entries(call, prefix="WrpCs_ShapeCol_7370CA72."):
    result, names = recorded(call, prefix=prefix)
    return result, [n.split(".", 1)[1] for n in names]
CT, ST = z.charts.ChartType, z.ShapeType
def shapes(count=4):
    # a slide's collection holding `count` auto shapes of the types 1, 2, ...
    c = slide().shapes
    for i in range(count):
        c.add_auto_shape(ST(i + 1), 0, 0, 10, 10)
    return c
def kinds(c):
    return [x.shape_type.name if type(x) is z.AutoShape else type(x).__name__ for x in c]
"""

METHODS = [
    "contains", "count", "copy", "add_chart", "insert_chart", "add_zoom_frame", "insert_zoom_frame",
    "add_section_zoom_frame", "insert_section_zoom_frame", "add_ole_object_frame", "insert_ole_object_frame",
    "add_video_frame", "add_audio_frame_embedded", "insert_audio_frame_embedded", "to_array", "reorder",
    "add_auto_shape", "insert_auto_shape", "add_group_shape", "add_connector", "insert_connector", "add_clone",
    "insert_clone", "add_smart_art", "add_summary_zoom_frame", "insert_summary_zoom_frame", "insert_video_frame",
    "add_audio_frame_cd", "insert_audio_frame_cd", "add_audio_frame_linked", "insert_audio_frame_linked",
    "index_of", "add_math_shape", "insert_group_shape", "add_picture_frame", "insert_picture_frame", "add_table",
    "insert_table", "remove_at", "remove", "clear", "get_type", "length", "parent_group", "as_i_collection",
    "as_i_enumerable",
]
# The interface lists the OLE methods right after the chart methods.
INTERFACE_METHODS = METHODS[:5] + METHODS[9:11] + METHODS[5:9] + METHODS[11:]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for T in (z.ShapeCollection, z.IShapeCollection):
            print(T.__bases__, sorted(i.__name__ for i in T._additional_interfaces),
                  T._additional_interfaces == T._implicit_interfaces, attempt(T))
            print([n for n in vars(T) if not n.startswith("_")])
        s = slide()
        c = s.shapes
        i = z.IShapeCollection._cast_to(c).value
        print(type(c).__name__, c == s.shapes, type(i).__name__, i == c, c.parent_group, i.parent_group)
        print(attempt(lambda: z.IShapeCollection._reinterpret_obj(1)),
              attempt(lambda: z.ShapeCollection._reinterpret_obj(1)))
    """).stdout.splitlines()
    assert out == [
        "(<class 'object'>,) ['IShapeCollection', '_IColWrapper', '_IterableWrapper'] True "
        "TypeError: type has no available constructor",
        str(METHODS),
        "(<class 'object'>,) ['_IColWrapper', '_IterableWrapper'] True TypeError: type has no available constructor",
        str(INTERFACE_METHODS),
        "ShapeCollection True IShapeCollection True None None",
        "TypeError: cannot convert from  'int' to 'zelkor.zeduva.IShapeCollection' "
        "TypeError: _reinterpret_obj() expects a .Net Object argument, got a int object",
    ]


def test_the_collection_is_a_read_only_sequence(build):
    out = build.run(prelude=PRELUDE, code="""
        c = shapes(4)
        print(len(c), c.length, kinds(c), kinds(c[1:3]), kinds(c[::-1]), c[3:1], c[-1].shape_type.name)
        for key in (4, -5, 2**32, "a"):
            print(attempt(lambda: c[key]))
        def assign(): c[0] = c[1]
        def delete(): del c[0]
        print(attempt(assign), attempt(delete))
        print(kinds(c + [None]), len(c * 2), kinds(c.copy()), c[0] in c, None in c, 5 in c, c.contains(c[2]),
              c.count(c[2]), c.count("a"))
        print(type(c.as_i_collection).__name__, c.as_i_enumerable == c)
    """).stdout.splitlines()
    assert out == [
        "4 4 ['LINE', 'LINE_INVERSE', 'TRIANGLE', 'RIGHT_TRIANGLE'] "
        "['LINE_INVERSE', 'TRIANGLE'] "
        "['RIGHT_TRIANGLE', 'TRIANGLE', 'LINE_INVERSE', 'LINE'] "
        "[] RIGHT_TRIANGLE",
        "IndexError: list index out of range",
        "IndexError: list index out of range",
        "IndexError: list index out of range",
        "TypeError: list indices must be integers or slices, not str",
        "TypeError: 'zelkor.zeduva.ShapeCollection' object does not support item assignment "
        "TypeError: 'zelkor.zeduva.ShapeCollection' object doesn't support item deletion",
        "['LINE', 'LINE_INVERSE', 'TRIANGLE', 'RIGHT_TRIANGLE', 'NoneType'] 8 "
        "['LINE', 'LINE_INVERSE', 'TRIANGLE', 'RIGHT_TRIANGLE'] "
        "True False False True 1 0",
        "ShapeCollection True",
    ]


def test_creation_methods_choose_their_overload(build):
    out = build.run(prelude=PRELUDE, code="""
        c = slide().shapes
        for call in (
            lambda: c.add_chart(CT.CLUSTERED_COLUMN, 10, 10, 300, 200),
            lambda: c.add_chart(CT.CLUSTERED_COLUMN, 10, 10, 300, 200, True),
            lambda: c.add_chart(CT.CLUSTERED_COLUMN, 10, 10, 300, 200, 1),
            lambda: c.insert_chart(CT.STACKED_COLUMN, 10, 10, 300, 200, 0),
            lambda: c.insert_chart(CT.STACKED_COLUMN, 10, 10, 300, 200, 0, init_with_sample=False),
            lambda: c.add_chart(1, 10, 10, 300, 200),
            lambda: c.add_auto_shape(1, 10, 10, 300, 200),
            lambda: c.add_auto_shape(ST.ELLIPSE, 1.5, 2, 3, 4),
            lambda: c.add_auto_shape(ST.ELLIPSE, True, 2, 3, 4),
            lambda: c.insert_auto_shape(0, ST.ELLIPSE, 1, 2, 3, 4, create_from_template=True),
            lambda: c.insert_auto_shape(2**31, ST.ELLIPSE, 1, 2, 3, 4),
            lambda: c.add_connector(ST.BENT_CONNECTOR3, 1, 2, 3, 4),
            lambda: c.insert_connector(1, ST.BENT_CONNECTOR3, 1, 2, 3, 4, False),
            lambda: c.add_video_frame(1, 2, 3, 4, None),
            lambda: c.add_video_frame(1, 2, 3, 4, video=None),
            lambda: c.add_video_frame(1, 2, 3, 4, 5),
            lambda: c.add_video_frame(1, 2, 3, 4, pathlib.Path("a.mp4")),
            lambda: c.insert_video_frame(0, 1, 2, 3, 4, "a.mp4"),
            lambda: c.add_audio_frame_embedded(1, 2, 3, 4, io.BytesIO(b"ab")),
            lambda: c.add_audio_frame_embedded(1, 2, 3, 4, audio=None),
            lambda: c.insert_audio_frame_embedded(0, 1, 2, 3, 4, None),
            lambda: c.add_audio_frame_embedded(1, 2, 3, 4, b"ab"),
            lambda: c.add_audio_frame_cd(1, 2, 3, 4),
            lambda: c.insert_audio_frame_linked(0, 1, 2, 3, 4, "a.wav"),
            lambda: c.add_ole_object_frame(1, 2, 3, 4, None),
            lambda: c.add_ole_object_frame(1, 2, 3, 4, "Sheet", "a.xlsx"),
            lambda: c.insert_ole_object_frame(0, 1, 2, 3, 4, None),
            lambda: c.add_zoom_frame(1, 2, 3, 4, None),
            lambda: c.insert_zoom_frame(0, 1, 2, 3, 4, None, image=None),
            lambda: c.add_section_zoom_frame(1, 2, 3, 4, None, None),
            lambda: c.insert_summary_zoom_frame(0, 1, 2, 3, 4),
            lambda: c.add_smart_art(1, 2, 3, 4, z.smartart.SmartArtLayoutType.ALTERNATING_FLOW),
            lambda: c.add_smart_art(1, 2, 3, 4, 2),
            lambda: c.add_picture_frame(ST.RECTANGLE, 1, 2, 3, 4, None),
            lambda: c.add_table(1, 2, [10, 20.5], (5, 6)),
            lambda: c.insert_table(0, 1, 2, None, "ab"),
            lambda: c.add_group_shape(),
            lambda: c.add_group_shape(None, 1, 2, 3, 4),
            lambda: c.insert_group_shape(0),
            lambda: c.add_math_shape(1, 2, 3, 4),
        ):
            result, names = entries(call)
            print(result if isinstance(result, str) else type(result).__name__, names)
        print(repr(c[-4]), len(c))
    """).stdout.splitlines()
    frame = "Single, Single, Single, Single"
    assert out == [
        f"Chart ['call_000_AddChart(ChartType.CLUSTERED_COLUMN, {frame})']",
        f"Chart ['call_001_AddChart(ChartType.CLUSTERED_COLUMN, {frame}, True)']",
        "TypeError: ['function takes at most 5 arguments (6 given)', \"can't build bool from 'int'\"] []",
        f"Chart ['call_000_InsertChart(ChartType.STACKED_COLUMN, {frame}, 0)']",
        f"Chart ['call_001_InsertChart(ChartType.STACKED_COLUMN, {frame}, 0, False)']",
        "TypeError: [\"can't build ChartType value from 'int'\", \"can't build ChartType value from 'int'\"] []",
        "TypeError: [\"can't build ShapeType value from 'int'\", \"can't build ShapeType value from 'int'\"] []",
        f"AutoShape ['call_000_AddAutoShape(ShapeType.ELLIPSE, {frame})']",
        "TypeError: [\"can't build 'Single' from 'bool'\", \"can't build 'Single' from 'bool'\"] []",
        f"AutoShape ['call_001_InsertAutoShape(0, ShapeType.ELLIPSE, {frame}, True)']",
        "TypeError: [\"value too big to convert to 'Int32'\", \"value too big to convert to 'Int32'\"] []",
        f"Connector ['call_000_AddConnector(ShapeType.BENT_CONNECTOR3, {frame})']",
        f"Connector ['call_001_InsertConnector(1, ShapeType.BENT_CONNECTOR3, {frame}, False)']",
        f"VideoFrame ['call_000_AddVideoFrame({frame}, null)']",
        f"VideoFrame ['call_001_AddVideoFrame({frame}, null)']",
        "TypeError: [\"can't build String from 'int'\", \"can't build IVideo value from 'int'\"] []",
        "TypeError: [\"can't build String from 'PosixPath'\", \"can't build IVideo value from 'PosixPath'\"] []",
        f"VideoFrame [\"call_000_InsertVideoFrame(0, {frame}, 'a.mp4')\"]",
        f"AudioFrame ['call_000_AddAudioFrameEmbedded({frame}, PythonStream)']",
        f"AudioFrame ['call_001_AddAudioFrameEmbedded({frame}, null)']",
        f"AudioFrame ['call_000_InsertAudioFrameEmbedded(0, {frame}, null)']",
        "TypeError: [\"can't build Stream from 'bytes'\", \"can't build IAudio value from 'bytes'\"] []",
        f"AudioFrame ['call_000_AddAudioFrameCD({frame})']",
        f"AudioFrame [\"call_000_InsertAudioFrameLinked(0, {frame}, 'a.wav')\"]",
        f"OleObjectFrame ['call_000_AddOleObjectFrame({frame}, null)']",
        f"OleObjectFrame [\"call_001_AddOleObjectFrame({frame}, 'Sheet', 'a.xlsx')\"]",
        f"OleObjectFrame ['call_000_InsertOleObjectFrame(0, {frame}, null)']",
        f"ZoomFrame ['call_000_AddZoomFrame({frame}, null)']",
        f"ZoomFrame ['call_001_InsertZoomFrame(0, {frame}, null, null)']",
        f"SectionZoomFrame ['call_001_AddSectionZoomFrame({frame}, null, null)']",
        f"SummaryZoomFrame ['call_000_InsertSummaryZoomFrame(0, {frame})']",
        f"SmartArt ['call_000_AddSmartArt({frame}, SmartArtLayoutType.ALTERNATING_FLOW)']",
        "TypeError: can't build SmartArtLayoutType value from 'int' []",
        f"PictureFrame ['call_000_AddPictureFrame(ShapeType.RECTANGLE, {frame}, null)']",
        "Table ['call_000_AddTable(Single, Single, Double[], Double[])']",
        "TypeError: can't build 'Double' from 'str' []",
        "GroupShape ['call_000_AddGroupShape()']",
        f"GroupShape ['call_001_AddGroupShape(null, {frame})']",
        "GroupShape ['call_000_InsertGroupShape(0)']",
        f"AutoShape ['call_000_AddMathShape({frame})']",
        "table 10 20.5 x 5 6 30",
    ]


def test_shapes_are_added_cloned_reordered_and_removed(build):
    out = build.run(prelude=PRELUDE, code="""
        c = shapes(3)
        s = z.ISlideComponent._cast_to(c[0]).value.slide
        first, second, third = c
        c.insert_connector(1, ST.STRAIGHT_CONNECTOR1, 0, 0, 1, 1)
        c.insert_table(0, 0, 0, [1.0], [2.0])
        c.add_group_shape()
        print(kinds(c), c.index_of(second), c.index_of(None))
        for call in (
            lambda: type(c.add_clone(first)).__name__,
            lambda: type(c.add_clone(second, 5, 6)).__name__,
            lambda: type(c.insert_clone(0, third, 1, 2, 3, 4)).__name__,
            lambda: c.add_clone(1),
            lambda: c.reorder(0, second),
            lambda: c.reorder(1, [third, first]),
            lambda: c.reorder(0, 1),
            lambda: c.remove(first),
            lambda: c.remove_at(0),
            lambda: c.remove_at(100),
            lambda: c.to_array(),
        ):
            result, names = entries(call)
            print(result if result is None or isinstance(result, str) else type(result).__name__, names, kinds(c))
        clone = c[-2]
        print(clone == first, clone.shape_type.name, z.ISlideComponent._cast_to(clone).value.slide == s)
        print(kinds(c.to_array(1, 2)), c.clear(), len(c), kinds(c.to_array()))
    """).stdout.splitlines()
    clones = "['TRIANGLE', 'Table', 'LINE', 'Connector', 'LINE_INVERSE', 'TRIANGLE', 'GroupShape', 'LINE', 'LINE_INVERSE']"
    reordered = "['LINE_INVERSE', 'TRIANGLE', 'LINE', 'TRIANGLE', 'Table', 'Connector', 'GroupShape', 'LINE', 'LINE_INVERSE']"
    removed = "['TRIANGLE', 'TRIANGLE', 'Table', 'Connector', 'GroupShape', 'LINE', 'LINE_INVERSE']"
    assert out == [
        "['Table', 'LINE', 'Connector', 'LINE_INVERSE', 'TRIANGLE', 'GroupShape'] 3 -1",
        "AutoShape ['call_002_AddClone(AutoShape)'] "
        "['Table', 'LINE', 'Connector', 'LINE_INVERSE', 'TRIANGLE', 'GroupShape', 'LINE']",
        "AutoShape ['call_001_AddClone(AutoShape, Single, Single)'] "
        "['Table', 'LINE', 'Connector', 'LINE_INVERSE', 'TRIANGLE', 'GroupShape', 'LINE', 'LINE_INVERSE']",
        f"AutoShape ['call_000_InsertClone(0, AutoShape, Single, Single, Single, Single)'] {clones}",
        "TypeError: [\"can't build IShape value from 'int'\", \"can't build IShape value from 'int'\", "
        f"\"can't build IShape value from 'int'\"] [] {clones}",
        "None ['call_000_Reorder(0, AutoShape)'] "
        "['LINE_INVERSE', 'TRIANGLE', 'Table', 'LINE', 'Connector', 'TRIANGLE', 'GroupShape', 'LINE', 'LINE_INVERSE']",
        f"None ['call_001_Reorder(1, IShape[])'] {reordered}",
        "TypeError: [\"can't build IShape value from 'int'\", \"can't build Array value from 'int'\"] [] "
        f"{reordered}",
        "None ['call_000_Remove(AutoShape)'] "
        "['LINE_INVERSE', 'TRIANGLE', 'TRIANGLE', 'Table', 'Connector', 'GroupShape', 'LINE', 'LINE_INVERSE']",
        f"None ['call_000_RemoveAt(0)'] {removed}",
        "RuntimeError: Proxy error(System.ArgumentOutOfRangeException): Index was out of range. Must be "
        f"non-negative and less than the size of the collection. (Parameter 'index') ['call_000_RemoveAt(100)'] {removed}",
        f"_ArrayWrapper_E4915DEF ['call_000_ToArray()'] {removed}",
        "False LINE True",
        "['TRIANGLE', 'Table'] None 0 []",
    ]


REFUSED_CLASS, REFUSED_INTERFACE = "WrpCs_ShapeCol_7370CA72", "WrpCs_IShapeCo_6AED9CCC"

# refused entry: the outcome for ShapeCollection, IShapeCollection and a slide's shapes, None when
# the type can be made, else (wrapper, entry, referenced)
BINDING_CASES = [
    ((REFUSED_CLASS, "call_000_AddChart"),
     [(REFUSED_CLASS, "call_000_AddChart", False), None, (REFUSED_CLASS, "call_000_AddChart", False)]),
    ((REFUSED_CLASS, "btp_SqGetItem"),
     [(REFUSED_CLASS, "btp_SqGetItem", False), None, (REFUSED_CLASS, "btp_SqGetItem", False)]),
    ((REFUSED_INTERFACE, "get_AsIEnumerable"),
     [(REFUSED_INTERFACE, "get_AsIEnumerable", True), (REFUSED_INTERFACE, "get_AsIEnumerable", False),
      (REFUSED_INTERFACE, "get_AsIEnumerable", True)]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    out = build.run(prelude=PRELUDE, code="""
        from probe import chain
        s = slide()
        for make in (lambda: z.ShapeCollection.__new__(z.ShapeCollection),
                     lambda: z.IShapeCollection.__new__(z.IShapeCollection), lambda: s.shapes):
            try:
                make()
                print(None)
            except TypeError as error:
                print(chain(error))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE="WrpNs_Zelkor.WrpNs_Zeduva.{}.{}".format(*refused))
    ).stdout.splitlines()
    assert out == probe.binding_outcomes(outcomes)


def test_the_interface_calls_its_own_proxy_and_both_convert_to_it(build):
    out = build.run(prelude=PRELUDE, code="""
        s = slide()
        c = s.shapes
        i = z.IShapeCollection._cast_to(c).value
        for call in (
            lambda: type(i.add_auto_shape(ST.ELLIPSE, 1, 2, 3, 4)).__name__,
            lambda: type(i.insert_ole_object_frame(0, 1, 2, 3, 4, "Sheet", "a.xlsx")).__name__,
            lambda: (len(i), type(i[1]).__name__, [type(x).__name__ for x in i]),
            lambda: i.to_array(0),
            lambda: i.clear(1),
            lambda: type(c.as_i_collection).__name__,
            lambda: s.join_portions_with_same_formatting(c),
            lambda: s.join_portions_with_same_formatting(collection=i),
        ):
            result, names = recorded(call, prefix="WrpCs_")
            print(result, [n.replace("WrpCs_", "") for n in names])
    """).stdout.splitlines()
    ifc, cls = "IShapeCo_6AED9CCC", "BaseSlid_08766290"
    assert out == [
        f"AutoShape ['{ifc}.call_000_AddAutoShape(ShapeType.ELLIPSE, Single, Single, Single, Single)']",
        f"OleObjectFrame [\"{ifc}.call_001_InsertOleObjectFrame(0, Single, Single, Single, Single, 'Sheet', 'a.xlsx')\"]",
        "(2, 'AutoShape', ['OleObjectFrame', 'AutoShape']) []",
        "TypeError: ['function takes at most 0 arguments (1 given)', "
        f"\"{missing_argument(None, 'count', 2)}\"] []",
        "TypeError: function takes at most 0 arguments (1 given) []",
        f"ShapeCollection ['{ifc}.get_AsICollection()']",
        f"None ['{cls}.call_001_JoinPortionsWithSameFormatting(ShapeCollection)']",
        f"None ['{cls}.call_001_JoinPortionsWithSameFormatting(ShapeCollection)']",
    ]


def test_a_clone_is_a_shape_of_its_own_and_the_order_is_the_drawing_order(build):
    out = build.run(prelude="import zelkor.zeduva as z", code="""
        c = z.Presentation().zeduva[0].shapes
        c.clear()
        a = c.add_auto_shape(z.ShapeType.RECTANGLE, 1, 2, 3, 4)
        b = c.add_auto_shape(z.ShapeType.ELLIPSE, 0, 0, 1, 1)
        g = c.add_group_shape()
        g.shapes.add_auto_shape(z.ShapeType.LINE, 0, 0, 1, 1)
        a.auto_shape_lock.size_locked = True
        a.hyperlink_manager.set_external_hyperlink_click("https://example.org")
        k, gk = c.add_clone(a), c.add_clone(g)
        k.auto_shape_lock.size_locked = False
        k.hyperlink_manager.remove_hyperlink_click()
        print(a.auto_shape_lock.size_locked, a.hyperlink_click.external_url, k.hyperlink_click, k.unique_id != a.unique_id,
              k.frame.x, k.frame.width)
        print(len(gk.shapes), gk.shapes[0] == g.shapes[0], gk.shapes[0].parent_group == gk)
        c.reorder(0, b)
        print([s.z_order_position for s in (a, b, g, k, gk)])
    """).stdout.splitlines()
    assert out == [
        # the copy's lock, hyperlinks and identifier are its own; its frame is the source's
        "True https://example.org None True 1.0 3.0",
        # a copy of a group holds copies of the group's shapes
        "1 False True",
        "[1, 0, 2, 3, 4]",
    ]


def test_a_refused_reorder_or_removal_leaves_the_shapes_and_their_animation(build):
    out = build.run(prelude="import zelkor.zeduva as z\nfrom probe import attempt", code="""
        s = z.Presentation().zeduva[0]
        c = s.shapes
        c.clear()
        a, b = (c.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 1, 1) for _ in range(2))
        main = s.timeline.main_sequence
        main.add_effect(a, z.animation.EffectType.FADE, z.animation.EffectSubtype.NONE, z.animation.EffectTriggerType.ON_CLICK)
        print(attempt(lambda: c.reorder(2, a)).split(":")[0], attempt(lambda: c.reorder(-1, [a, b])).split(":")[0],
              attempt(lambda: c.remove_at(2)).split(":")[0])
        c.reorder(1, [a, a])
        print([x.z_order_position for x in c], [x == y for x, y in zip(c, (b, a))], main.count, main[0].target_shape == a)
        c.remove(b)
        print(len(c), main.count)
    """).stdout.splitlines()
    assert out == ["RuntimeError RuntimeError RuntimeError", "[0, 1] [True, True] 1 True", "1 1"]



def test_a_clone_has_tags_of_its_own(build):
    # A change to the clone's tags leaves the source's as they were.
    out = build.run(prelude="import zelkor.zeduva as z", code="""
        c = z.Presentation().zeduva[0].shapes
        c.clear()
        a = c.add_auto_shape(z.ShapeType.RECTANGLE, 1, 2, 3, 4)
        a.custom_data.tags.add("owner", "ada")
        k = c.add_clone(a)
        k.custom_data.tags.add("more", "x")
        print(len(a.custom_data.tags), len(k.custom_data.tags), k.custom_data.tags.get_value_by_index(0))
    """).stdout.splitlines()
    assert out == ["1 2 ada"]

# The connectors of a slide `s` holding shapes a, b and a group g of ga, a connector gc (ga to a),
# an inner group ig of ia and a connector gi (ia to ga), with connectors c (a to b) and d (a to
# ga) on the slide: (a clone, the connectors of the copy as "name: start > end", a copy's end
# marked with ', an end left at the original shape unmarked, an end in another presentation
# dropped as "-")
CONNECTOR_CLONES = [
    ("p.zeduva.add_clone(s)", ["gc: ga' > a'", "gi: ia' > ga'", "c: a' > b'", "d: a' > ga'"]),
    ("p.zeduva.insert_clone(0, s)", ["gc: ga' > a'", "gi: ia' > ga'", "c: a' > b'", "d: a' > ga'"]),
    ("z.Presentation().zeduva.add_clone(s)", ["gc: ga' > a'", "gi: ia' > ga'", "c: a' > b'", "d: a' > ga'"]),
    # a group's copy: within it the copies are joined, a shape outside it stays joined
    ("s.shapes.add_clone(g)", ["gc: ga' > a", "gi: ia' > ga'"]),
    ("s.shapes.insert_clone(0, g, 5, 5)", ["gc: ga' > a", "gi: ia' > ga'"]),
    ("p.zeduva.add_empty_slide(s.layout_slide).shapes.add_clone(g, 1, 2, 3, 4)", ["gc: ga' > a", "gi: ia' > ga'"]),
    ("z.Presentation().zeduva[0].shapes.add_group_shape().shapes.add_clone(g)", ["gc: ga' > -", "gi: ia' > ga'"]),
    # a connector copied alone joins what the connector joins
    ("s.shapes.add_clone(c)", ["c: a > b"]),
    ("g.shapes.insert_clone(0, gc)", ["gc: ga > a"]),
]


@pytest.mark.parametrize("clone, connectors", CONNECTOR_CLONES)
def test_a_cloned_connector_joins_the_copies_of_the_shapes_copied_with_it(build, clone, connectors):
    out = build.run(prelude="import zelkor.zeduva as z", code="""
        ST = z.ShapeType
        p = z.Presentation()
        s = p.zeduva[0]
        def named(shape, name):
            shape.name = name
            return shape
        def join(name, shapes, start, end):
            connector = named(shapes.add_connector(ST.BENT_CONNECTOR3, 0, 0, 1, 1), name)
            connector.start_shape_connected_to, connector.end_shape_connected_to = start, end
            return connector
        a, b = (named(s.shapes.add_auto_shape(ST.RECTANGLE, 0, 0, 1, 1), n) for n in "ab")
        g = named(s.shapes.add_group_shape(), "g")
        ga = named(g.shapes.add_auto_shape(ST.ELLIPSE, 0, 0, 1, 1), "ga")
        gc = join("gc", g.shapes, ga, a)
        ig = named(g.shapes.add_group_shape(), "ig")
        ia = named(ig.shapes.add_auto_shape(ST.ELLIPSE, 0, 0, 1, 1), "ia")
        gi = join("gi", g.shapes, ia, ga)
        c, d = join("c", s.shapes, a, b), join("d", s.shapes, a, ga)
        originals = [a, b, g, ga, gc, ig, ia, gi, c, d]
        def end(shape):
            if shape is None:
                return "-"
            return shape.name + ("" if any(shape == o for o in originals) else "'")
        def connectors(shapes, inner=True):
            for shape in shapes:
                if isinstance(shape, z.Connector):
                    yield f"{shape.name}: {end(shape.start_shape_connected_to)} > {end(shape.end_shape_connected_to)}"
                if isinstance(shape, z.GroupShape) and inner:
                    yield from connectors(shape.shapes)
        made = eval(%r)
        print(list(connectors(made.shapes if hasattr(made, "shapes") else [made])))
        # the original connectors join what they joined
        print(list(connectors([gc, gi, c, d], inner=False)))
    """ % clone).stdout.splitlines()
    assert out == [str(connectors), str(["gc: ga > a", "gi: ia > ga", "c: a > b", "d: a > ga"])]


# The source deck p: a picture, a video, an audio clip and a text in an embedded face (and one in a
# face it does not embed), a box joined to a shape that only p holds, and an image of 200 kB that
# none of them use. Each shape cloned twice into q reads back (in q, and in q read back from its
# saved form): q's images, videos and audio clips, whether each clone's image or clip is q's and
# where the connector's end is; q's embedded faces; p's collections as they were; and whether q's
# saved form holds anything of p's own.
CROSS_DECK = """
import io, os, struct
import zelkor.zeduva as z
ST = z.ShapeType
PNG = b"\\x89PNG\\r\\n\\x1a\\n" + struct.pack(">I4sII", 13, b"IHDR", 3, 4) + bytes(5)
MP4 = b"\\0\\0\\0\\x18ftypmp42" + bytes(20)
WAV = b"RIFF\\0\\0\\0\\0WAVEfmt " + bytes(20)
p = z.Presentation()
s = p.zeduva[0]
p.images.add_image(PNG + os.urandom(200000))
kept = s.shapes.add_auto_shape(ST.RECTANGLE, 0, 0, 1, 1)
kept.add_text_frame("ONLY IN P")
box = s.shapes.add_auto_shape(ST.RECTANGLE, 0, 0, 1, 1)
box.add_text_frame("x")
box.text_frame.paragraphs[0].portions.add(z.Portion("y"))
box.text_frame.paragraphs[0].portions[0].portion_format.latin_font = z.FontData("Embedded Face")
box.text_frame.paragraphs[0].portions[1].portion_format.latin_font = z.FontData("Other Face")
p.fonts_manager.add_embedded_font(z.FontData("Embedded Face"), z.export.EmbedFontCharacters.ALL)
joint = s.shapes.add_connector(ST.BENT_CONNECTOR2, 0, 0, 1, 1)
joint.start_shape_connected_to = kept
shapes = [s.shapes.add_picture_frame(ST.RECTANGLE, 1, 2, 3, 4, p.images.add_image(PNG)),
          s.shapes.add_video_frame(0, 0, 1, 1, p.videos.add_video(MP4)),
          s.shapes.add_audio_frame_embedded(0, 0, 1, 1, p.audios.add_audio(WAV)),
          box, joint]
q = z.Presentation()
q.zeduva[0].shapes.clear()
for x in shapes * 2:
    q.zeduva[0].shapes.add_clone(x)
def saved(deck):
    out = io.BytesIO()
    deck.save(out, z.export.SaveFormat.PPTX)
    return out.getvalue()
def read(deck):
    c = deck.zeduva[0].shapes
    used = ([c[i].picture_format.picture.image for i in (0, 5)] + [c[i].embedded_video for i in (1, 6)] +
            [c[i].embedded_audio for i in (2, 7)])
    mine = [deck.images[0]] * 2 + [deck.videos[0]] * 2 + [deck.audios[0]] * 2
    print(len(deck.images), len(deck.videos), len(deck.audios), [x == m for x, m in zip(used, mine)], deck.images[0].binary_data == PNG, c[4].start_shape_connected_to)
read(q)
print([f.font_name for f in q.fonts_manager.get_embedded_fonts()])
print(len(p.images), len(p.videos), len(p.audios), shapes[0].picture_format.picture.image == p.images[1])
data = saved(q)
print(len(data) < 200000, any(m in data for m in ("ONLY IN P".encode("utf-16-le"), b"ONLY IN P")))
read(z.Presentation(io.BytesIO(data)))
"""


def test_a_shape_cloned_into_another_deck_takes_what_it_uses_into_that_deck(build):
    out = build.run(prelude="", code=CROSS_DECK).stdout.splitlines()
    # the clones' image, clips and face are q's, brought once; the connector's end in p is dropped
    mine = "1 1 1 [True, True, True, True, True, True] True None"
    assert out == [mine, "['Embedded Face']", "2 1 1 True", "True False", mine]


# (creation call on the first slide's shapes `c`, what the new shape reads back as slide.shapes[-1]
# or [0]: its text or type, its frame, and what it was made with)
CREATION_CASES = [
    # a clone without a position keeps the source's frame; with one it moves, turned and flipped
    # as the source, and with a size it is also resized
    ("c.add_clone(a)", "AutoShape 1 2 3 4 15 TRUE"),
    ("c.add_clone(a, 5, 6)", "AutoShape 5 6 3 4 15 TRUE"),
    ("c.add_clone(a, 5, 6, width=7, height=8)", "AutoShape 5 6 7 8 15 TRUE"),
    ("c.insert_clone(0, a)", "AutoShape 1 2 3 4 15 TRUE"),
    ("c.insert_clone(0, a, x=5, y=6)", "AutoShape 5 6 3 4 15 TRUE"),
    ("c.insert_clone(0, a, 5, 6, 7, 8)", "AutoShape 5 6 7 8 15 TRUE"),
    ("c.add_zoom_frame(1, 2, 3, 4, second)", "ZoomFrame 1 2 3 4 second None"),
    ("c.add_zoom_frame(1, 2, 3, 4, second, None)", "ZoomFrame 1 2 3 4 second None"),
    ("c.insert_zoom_frame(0, 1, 2, 3, 4, slide=second)", "ZoomFrame 1 2 3 4 second None"),
    ("c.insert_zoom_frame(0, 1, 2, 3, 4, second, image=None)", "ZoomFrame 1 2 3 4 second None"),
    ("c.add_zoom_frame(1, 2, 3, 4, None)", "ZoomFrame 1 2 3 4 None None"),
    ("c.add_section_zoom_frame(1, 2, 3, 4, later)", "SectionZoomFrame 1 2 3 4 Later None"),
    ("c.add_section_zoom_frame(1, 2, 3, 4, later, None)", "SectionZoomFrame 1 2 3 4 Later None"),
    ("c.insert_section_zoom_frame(0, 1, 2, 3, 4, section=later)", "SectionZoomFrame 1 2 3 4 Later None"),
    ("c.insert_section_zoom_frame(0, 1, 2, 3, 4, later, None)", "SectionZoomFrame 1 2 3 4 Later None"),
    # a table is as wide as its columns and as high as its rows
    ("c.add_table(1, 2, [10, 20.5], [5, 6])", "Table 1 2 30.5 11"),
    ("c.insert_table(0, 1, 2, [7], [])", "Table 1 2 7 0"),
    ("c.add_chart(CT.PIE, 1, 2, 3, 4)", "chart PIE, sample data 1 2 3 4"),
    ("c.add_chart(CT.PIE, 1, 2, 3, 4, False)", "chart PIE 1 2 3 4"),
    ("c.insert_chart(CT.BUBBLE, 1, 2, 3, 4, 0)", "chart BUBBLE, sample data 1 2 3 4"),
    ("c.insert_chart(CT.BUBBLE, 1, 2, 3, 4, 0, init_with_sample=False)", "chart BUBBLE 1 2 3 4"),
    ("c.add_ole_object_frame(1, 2, 3, 4, 'Sheet', 'a.xlsx')", "OleObjectFrame 1 2 3 4 Sheet a.xlsx"),
    ("c.insert_ole_object_frame(0, 1, 2, 3, 4, 'Doc', 'b.docx')", "OleObjectFrame 1 2 3 4 Doc b.docx"),
    ("c.add_video_frame(1, 2, 3, 4, 'a.mp4')", "VideoFrame 1 2 3 4 a.mp4 None"),
    ("c.insert_video_frame(0, 1, 2, 3, 4, 'b.mp4')", "VideoFrame 1 2 3 4 b.mp4 None"),
    ("c.add_audio_frame_embedded(1, 2, 3, 4, io.BytesIO(b'abc'))", "AudioFrame 1 2 3 4 embedded 3 None"),
    ("c.insert_audio_frame_embedded(0, 1, 2, 3, 4, io.BytesIO(b''))", "AudioFrame 1 2 3 4 embedded 0 None"),
    ("c.add_audio_frame_linked(1, 2, 3, 4, 'a.wav')", "AudioFrame 1 2 3 4 linked None a.wav"),
    ("c.insert_audio_frame_linked(0, 1, 2, 3, 4, 'b.wav')", "AudioFrame 1 2 3 4 linked None b.wav"),
    ("c.insert_audio_frame_cd(0, 1, 2, 3, 4)", "AudioFrame 1 2 3 4 linked None None"),
    ("c.add_picture_frame(ST.ELLIPSE, 1, 2, 3, 4, None)", "PictureFrame 1 2 3 4 ELLIPSE"),
    ("c.insert_picture_frame(0, ST.PLAQUE, 1, 2, 3, 4, None)", "PictureFrame 1 2 3 4 PLAQUE"),
    ("c.add_smart_art(1, 2, 3, 4, z.smartart.SmartArtLayoutType.ALTERNATING_FLOW)",
     "SmartArt 1 2 3 4 ALTERNATING_FLOW"),
    ("c.add_group_shape(None, 1, 2, 3, 4)", "GroupShape 1 2 3 4"),
]


def test_created_shapes_keep_what_they_were_made_with(build):
    out = build.run(prelude="import io\nimport zelkor.zeduva as z", code=f"""
        CT, ST = z.charts.ChartType, z.ShapeType
        p = z.Presentation()
        first = p.zeduva[0]
        second = p.zeduva.add_empty_slide(first.layout_slide)
        later = p.sections.add_section("Later", second)
        c = first.shapes
        a = c.add_auto_shape(ST.ELLIPSE, 1, 2, 3, 4)
        a.frame = z.ShapeFrame(1, 2, 3, 4, z.NullableBool.TRUE, z.NullableBool.FALSE, 15)
        number = lambda v: f"{{v:g}}"
        for call in {[call for call, _ in CREATION_CASES]!r}:
            made = eval(call)
            shape = first.shapes[0 if ".insert_" in call else -1]
            assert shape == made
            text = str(shape) if type(shape) in (z.IShape, z.charts.Chart) else type(shape).__name__
            read = [text] + [number(v) for v in (shape.x, shape.y, shape.width, shape.height)]
            if type(shape) is z.AutoShape:
                read += [number(shape.rotation), shape.frame.flip_h.name]
            elif type(shape) is z.ZoomFrame:
                read += ["second" if shape.target_slide == second else shape.target_slide, shape.image]
            elif type(shape) is z.SectionZoomFrame:
                read += [shape.target_section.name, shape.image]
            elif type(shape) is z.AudioFrame:
                clip = shape.embedded_audio
                read += ["embedded" if shape.embedded else "linked", clip and len(clip.binary_data), shape.link_path_long]
            elif type(shape) is z.smartart.SmartArt:
                read += [shape.layout.name]
            elif type(shape) is z.VideoFrame:
                read += [shape.link_path_long, shape.embedded_video]
            elif type(shape) is z.PictureFrame:
                read += [shape.shape_type.name]
            elif type(shape) is z.OleObjectFrame:
                read += [shape.object_prog_id, shape.link_path_long]
            print(*read)
    """).stdout.splitlines()
    assert out == [expected for _, expected in CREATION_CASES]
