"""OLE object frames as Python sees them: the class on the graphical object, its interface and the
embedded data's interface and class, the frames the shape collection makes (embedded or linked)
read back and changed through the class and through the interface, the substitute picture's fill,
copies and saved decks, and the refusals of the converters and read-only members."""
import pytest

import probe
from interpreter_messages import missing_argument

PRELUDE = """
import io
import zelkor.zeduva as z
from probe import attempt
Data = z.dom.ole.OleEmbeddedDataInfo
p = z.Presentation()
slide = p.zeduva[0]
shapes = slide.shapes
shapes.clear()
"""

OWN = ['substitute_picture_format', 'object_name', 'embedded_data', 'object_prog_id', 'link_file_name',
       'link_path_long', 'link_path_relative', 'embedded_file_label', 'embedded_file_name', 'is_object_icon',
       'is_object_link', 'update_automatic', 'substitute_picture_title', 'as_i_graphical_object']
CLASS_OWN = ['substitute_picture_format', 'substitute_picture_title', 'object_name', 'object_prog_id',
             'link_file_name', 'link_path_long', 'link_path_relative', 'embedded_file_label', 'embedded_file_name',
             'embedded_data', 'is_object_icon', 'is_object_link', 'as_i_graphical_object', 'update_automatic']
SHAPE = ['is_text_holder', 'placeholder', 'custom_data', 'raw_frame', 'frame', 'line_format', 'three_d_format',
         'effect_format', 'fill_format', 'hidden', 'z_order_position', 'connection_site_count', 'rotation', 'x', 'y',
         'width', 'height', 'alternative_text', 'alternative_text_title', 'name', 'unique_id',
         'office_interop_shape_id', 'is_grouped', 'black_white_mode', 'parent_group', 'as_i_hyperlink_container',
         'as_i_slide_component', 'slide', 'as_i_presentation_component', 'presentation', 'hyperlink_click',
         'hyperlink_mouse_over', 'hyperlink_manager']
FRAME_SETS = ['IGraphicalObject', 'IHyperlinkContainer', 'IPresentationComponent', 'IShape', 'ISlideComponent']
NONE = "TypeError: type has no available constructor"


def test_the_types_as_python_sees_them(build):
    class_members = ['set_embedded_data', 'get_type'] + CLASS_OWN + [
        'as_i_hyperlink_container', 'as_i_slide_component', 'as_i_presentation_component', 'as_i_shape']
    interface_members = ['get_thumbnail', 'write_as_svg', 'set_embedded_data', 'add_placeholder', 'remove_placeholder',
                         'get_base_placeholder', 'get_type'] + OWN + ['shape_lock', 'graphical_object_lock', 'as_i_shape']
    assert probe.type_surfaces(build, ["OleObjectFrame", "IOleObjectFrame", "IOleEmbeddedDataInfo"]) == [
        f"GraphicalObject {sorted(FRAME_SETS + ['IOleObjectFrame'])} True {NONE} {class_members}",
        f"object {FRAME_SETS} True {NONE} {interface_members + SHAPE}",
        f"object [] True {NONE} ['get_type', 'embedded_file_data', 'embedded_file_extension']",
    ]
    out = build.run(prelude=PRELUDE, code="""
        print(Data.__module__, [c.__name__ for c in Data.__mro__], [i.__name__ for i in Data._additional_interfaces],
              Data._additional_interfaces == Data._implicit_interfaces, [n for n in vars(Data) if not n.startswith("_")])
        print(z.OleObjectFrame.__mro__[1:3] == (z.GraphicalObject, z.Shape), issubclass(z.IOleObjectFrame, z.Shape))
    """).stdout.splitlines()
    assert out == [
        "zelkor.zeduva.dom.ole ['OleEmbeddedDataInfo', 'object'] ['IOleEmbeddedDataInfo'] True "
        "['get_type', 'embedded_file_data', 'embedded_file_extension']",
        "True False",
    ]


def test_embedded_data_is_made_and_read_back(build):
    out = build.run(prelude=PRELUDE, code="""
        for made in (Data(), Data(b"sheet", "xlsx"), Data(embedded_file_extension=".docx", embedded_file_data=bytearray(b"d")),
                     Data(memoryview(b"abc"), None), Data(None, "bin")):
            print(type(made).__name__, made.embedded_file_data, made.embedded_file_extension)
        for call in (lambda: Data(b"x"), lambda: Data("x", "y"), lambda: Data(b"x", 3), lambda: z.IOleEmbeddedDataInfo()):
            print(attempt(call))
    """).stdout.splitlines()
    assert out == [
        "OleEmbeddedDataInfo None None",
        "OleEmbeddedDataInfo bytearray(b'sheet') xlsx",
        "OleEmbeddedDataInfo bytearray(b'd') .docx",
        "OleEmbeddedDataInfo bytearray(b'abc') None",
        "OleEmbeddedDataInfo None bin",
        "TypeError: ['OleEmbeddedDataInfo() takes at most 0 arguments (1 given)', "
        f"\"{missing_argument('OleEmbeddedDataInfo', 'embedded_file_extension', 2)}\"]",
        "TypeError: ['OleEmbeddedDataInfo() takes at most 0 arguments (2 given)', \"can't build byte[] from 'str'\"]",
        "TypeError: ['OleEmbeddedDataInfo() takes at most 0 arguments (2 given)', \"can't build String from 'int'\"]",
        NONE,
    ]


READ = """
def read(f):
    data = f.embedded_data
    print(type(f).__name__, type(data).__name__, data and bytes(data.embedded_file_data), f.embedded_file_name,
          f.embedded_file_label, f.is_object_link, f.object_prog_id, f.link_path_long, f.link_file_name,
          f.link_path_relative)
"""


@pytest.mark.parametrize("view", ["lambda f: f", "lambda f: z.IOleObjectFrame._cast_to(f).value"])
def test_frames_keep_their_object_and_settings(build, view):
    out = build.run(prelude=PRELUDE + READ, code=f"""
        view = {view}
        embedded = view(shapes.add_ole_object_frame(10, 20, 30, 40, Data(b"cells", "xlsx")))
        linked = view(shapes.insert_ole_object_frame(0, 1, 2, 3, 4, "Sheet.Class", "/data/book.xlsx"))
        read(embedded); read(linked)
        print([type(s).__name__ for s in shapes], embedded.x, embedded.width, linked.slide == slide)
        # Names, flags and titles keep what is set.
        embedded.object_name, embedded.object_prog_id = "Budget", "Cells.Object"
        embedded.is_object_icon, embedded.update_automatic, embedded.substitute_picture_title = True, True, "Budget icon"
        linked.link_path_long = "book.xlsx"
        again = view(shapes[1])
        print(again.object_name, again.object_prog_id, again.embedded_file_label, again.is_object_icon,
              again.update_automatic, again.substitute_picture_title, linked.link_path_relative, linked.link_file_name)
        # Embedded data replaced; a linked frame given data holds it from then on.
        embedded.set_embedded_data(Data(b"text", "docx"))
        linked.set_embedded_data(embedded_data=Data(b"slides", ".pptx"))
        read(embedded); read(linked)
        embedded.object_name = linked.substitute_picture_title = None
        print(embedded.object_name, embedded.embedded_file_label, linked.substitute_picture_title)
        print(type(embedded.as_i_graphical_object).__name__, type(embedded.as_i_shape).__name__,
              type(embedded.as_i_slide_component).__name__, shapes.index_of(linked))
    """).stdout.splitlines()
    kind = "OleObjectFrame" if view == "lambda f: f" else "IOleObjectFrame"
    assert out == [
        f"{kind} OleEmbeddedDataInfo b'cells' oleObject.xlsx oleObject.xlsx False None None None None",
        f"{kind} NoneType None None None True Sheet.Class /data/book.xlsx book.xlsx book.xlsx",
        "['OleObjectFrame', 'OleObjectFrame'] 10.0 30.0 True",
        "Budget Cells.Object Budget True True Budget icon book.xlsx book.xlsx",
        f"{kind} OleEmbeddedDataInfo b'text' oleObject.docx Budget False Cells.Object None None None",
        f"{kind} OleEmbeddedDataInfo b'slides' oleObject.pptx oleObject.pptx False Sheet.Class book.xlsx book.xlsx book.xlsx",
        "None oleObject.docx None",
        "OleObjectFrame OleObjectFrame OleObjectFrame 0",
    ]


def test_the_substitute_picture_is_a_picture_fill_of_the_frame(build):
    out = build.run(prelude=PRELUDE, code="""
        frame = shapes.add_ole_object_frame(0, 0, 10, 10, Data(b"x", "bin"))
        fill = frame.substitute_picture_format
        print(type(fill).__name__, fill.slide == slide, fill.picture_fill_mode.name, fill.dpi, fill.picture.image)
        fill.picture_fill_mode, fill.dpi, fill.crop_left = z.PictureFillMode.TILE, 150, 2.5
        fill.picture.image = p.images.add_image(b"GIF89a\\x20\\x00\\x10\\x00")
        same = z.IOleObjectFrame._cast_to(shapes[0]).value.substitute_picture_format
        print(same.picture_fill_mode.name, same.dpi, same.crop_left, same.picture.image.content_type, same.picture.slide == slide)
        # A copied slide's frame has a fill of its own; a saved deck keeps the object and the fill.
        copy = p.zeduva.add_clone(slide).shapes[0]
        copy.substitute_picture_format.dpi = 300
        frame.object_name, frame.is_object_icon = "Blob", True
        buffer = io.BytesIO()
        p.save(buffer, z.export.SaveFormat.PPTX)
        loaded = z.Presentation(io.BytesIO(buffer.getvalue())).zeduva[0].shapes[0]
        print(type(copy).__name__, bytes(copy.embedded_data.embedded_file_data), copy.substitute_picture_format.slide == copy.slide,
              fill.dpi, copy.substitute_picture_format.picture_fill_mode.name, copy.substitute_picture_format.picture.image.width)
        print(type(loaded).__name__, type(loaded.embedded_data).__name__, bytes(loaded.embedded_data.embedded_file_data),
              loaded.embedded_data.embedded_file_extension, loaded.object_name, loaded.is_object_icon,
              loaded.substitute_picture_format.dpi, loaded.substitute_picture_format.picture.image.content_type)
    """).stdout.splitlines()
    assert out == [
        "PictureFillFormat True STRETCH 0 None",
        "TILE 150 2.5 image/gif True",
        "OleObjectFrame b'x' True 150 TILE 32",
        "OleObjectFrame OleEmbeddedDataInfo b'x' bin Blob True 150 image/gif",
    ]


@pytest.mark.parametrize("call, error", [
    ("frame.set_embedded_data('data')", "TypeError: can't build IOleEmbeddedDataInfo value from 'str'"),
    ("frame.set_embedded_data(frame)",
     "TypeError: can't build IOleEmbeddedDataInfo value from 'zelkor.zeduva.OleObjectFrame'"),
    ("frame.set_embedded_data(None)",
     "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'embedded_data')"),
    ("frame.set_embedded_data()", f"TypeError: {missing_argument('set_embedded_data', 'embedded_data', 1)}"),
    ("frame.set_embedded_data(Data(), Data())", "TypeError: set_embedded_data() takes at most 1 argument (2 given)"),
    ("frame.set_embedded_data(data=Data())", f"TypeError: {missing_argument('set_embedded_data', 'embedded_data', 1)}"),
    ("shapes.add_ole_object_frame(0, 0, 1, 1, b'raw')",
     "TypeError: [\"can't build IOleEmbeddedDataInfo value from 'bytes'\", "
     "\"can't build String from 'bytes'\"]"),
    ("setattr(frame, 'is_object_icon', 1)", "TypeError: can't build bool from 'int'"),
    ("setattr(frame, 'update_automatic', 0)", "TypeError: can't build bool from 'int'"),
    ("setattr(frame, 'object_name', 3)", "TypeError: can't build String from 'int'"),
    ("setattr(frame, 'link_path_long', b'path')", "TypeError: can't build String from 'bytes'"),
    ("setattr(frame, 'embedded_data', Data())",
     "AttributeError: attribute 'embedded_data' of 'zelkor.zeduva.OleObjectFrame' objects is not writable"),
    ("setattr(frame, 'is_object_link', True)",
     "AttributeError: attribute 'is_object_link' of 'zelkor.zeduva.OleObjectFrame' objects is not writable"),
    ("setattr(iframe, 'substitute_picture_format', None)",
     "AttributeError: attribute 'substitute_picture_format' of 'zelkor.zeduva.IOleObjectFrame' objects is not writable"),
    ("delattr(frame, 'object_prog_id')",
     "TypeError: can't delete the 'object_prog_id' attribute of 'zelkor.zeduva.OleObjectFrame' objects"),
    ("delattr(iframe, 'is_object_icon')",
     "TypeError: can't delete the 'is_object_icon' attribute of 'zelkor.zeduva.IOleObjectFrame' objects"),
])
def test_refusals_leave_the_frame_unchanged(build, call, error):
    out = build.run(prelude=PRELUDE, code=f"""
        frame = shapes.add_ole_object_frame(0, 0, 1, 1, Data(b"kept", "bin"))
        iframe = z.IOleObjectFrame._cast_to(frame).value
        print(attempt(lambda: {call}))
        print(bytes(frame.embedded_data.embedded_file_data), frame.is_object_icon, frame.object_name, len(shapes))
    """).stdout.splitlines()
    assert out == [error, "b'kept' False None 1"]


FRAME, IFRAME, GRAPHICAL = "WrpCs_OleObjec_B43CEA78", "WrpCs_IOleObje_6562D1A6", "WrpCs_IGraphic_DD2836A9"


@pytest.mark.parametrize("refused, outcomes", [
    ([(FRAME, "set_UpdateAutomatic")], [(FRAME, "set_UpdateAutomatic", False), None, None]),
    ([(IFRAME, "get_AsIGraphicalObject")], [None, (IFRAME, "get_AsIGraphicalObject", False), None]),
    ([(GRAPHICAL, "get_AsIShape")], [(GRAPHICAL, "get_AsIShape", True), (GRAPHICAL, "get_AsIShape", True), None]),
    ([("WrpCs_IOleEmbe_0DF6AA8B", "get_EmbeddedFileExtension")],
     [None, None, ("WrpCs_IOleEmbe_0DF6AA8B", "get_EmbeddedFileExtension", False)]),
])
def test_host_states_ask_their_bindings(build, refused, outcomes):
    assert probe.host_states(build, ["OleObjectFrame", "IOleObjectFrame", "IOleEmbeddedDataInfo"], refused) == \
        probe.binding_outcomes(outcomes)


def test_the_embedded_data_class_asks_its_own_binding_only(build):
    # Without the interface's binding the class is still made and read; without its own it is not.
    out = build.run(prelude=PRELUDE, code="""
        print(attempt(lambda: Data(b"ok", "txt").embedded_file_extension))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE="WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_IOleEmbe_0DF6AA8B.btp_TypeOf"))
    own = build.run(prelude=PRELUDE, code="""
        print(attempt(lambda: Data()))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=
                       "WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_DOM.WrpNs_Ole.WrpCs_OleEmbed_5CFE914C.ctor_001_OleEmbeddedDataInfo"))
    assert out.stdout.splitlines() == ["txt"]
    assert own.stdout.splitlines() == [
        "TypeError: While initializing the host for the 'WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_DOM.WrpNs_Ole."
        "WrpCs_OleEmbed_5CFE914C (Assembly=WrpInterop.Zelkor.Zeduva)' type, an error occurred - Method "
        "'ctor_001_OleEmbeddedDataInfo' not found (error=-2146233069)"]
