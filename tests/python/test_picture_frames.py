"""Picture frames and their locks as Python sees them: the classes on the geometry shape and the
base lock and their interfaces, the frames the shape collection makes read back through the class
and through the interface (shape type, picture fill, relative scales, the eleven lock flags of one
lock object), copies with locks of their own, saved decks, and the converters' refusals."""
import pytest

import probe

PRELUDE = """
import zelkor.zeduva as z
from probe import attempt
p = z.Presentation()
shapes = p.zeduva[0].shapes
shapes.clear()
ST = z.ShapeType
# A PNG signature and header of a 16 x 8 image.
PNG = b"\\x89PNG\\r\\n\\x1a\\n\\0\\0\\0\\rIHDR\\0\\0\\0\\x10\\0\\0\\0\\x08\\x08\\x02\\0\\0\\0"
"""

FLAGS = ['grouping_locked', 'select_locked', 'rotation_locked', 'aspect_ratio_locked', 'position_locked',
         'size_locked', 'edit_points_locked', 'adjust_handles_locked', 'arrowheads_locked', 'shape_type_locked',
         'crop_locked']
FRAME_INTERFACES = ['IGeometryShape', 'IHyperlinkContainer', 'IPresentationComponent', 'IShape', 'ISlideComponent']
OWN = ['shape_lock', 'picture_frame_lock', 'picture_format', 'relative_scale_height', 'relative_scale_width',
       'as_i_geometry_shape']
# What IPictureFrame repeats of its base interfaces after its own members.
REPEATED = ['shape_style', 'shape_type', 'adjustments', 'as_i_shape', 'is_text_holder', 'placeholder', 'custom_data',
            'raw_frame', 'frame', 'line_format', 'three_d_format', 'effect_format', 'fill_format', 'hidden',
            'z_order_position', 'connection_site_count', 'rotation', 'x', 'y', 'width', 'height',
            'alternative_text', 'alternative_text_title', 'name', 'unique_id', 'office_interop_shape_id',
            'is_grouped', 'black_white_mode', 'parent_group', 'as_i_hyperlink_container', 'as_i_slide_component',
            'slide', 'as_i_presentation_component', 'presentation', 'hyperlink_click', 'hyperlink_mouse_over',
            'hyperlink_manager']
UPCASTS = ['as_i_hyperlink_container', 'as_i_slide_component', 'as_i_presentation_component', 'as_i_shape',
           'as_i_geometry_shape']
METHODS = ['get_thumbnail', 'write_as_svg', 'get_geometry_paths', 'set_geometry_path', 'set_geometry_paths',
           'create_shape_elements', 'add_placeholder', 'remove_placeholder', 'get_base_placeholder', 'get_type']


def test_the_types_as_python_sees_them(build):
    none = "TypeError: type has no available constructor"
    assert probe.type_surfaces(build, ["PictureFrame", "IPictureFrame", "PictureFrameLock", "IPictureFrameLock"]) == [
        f"GeometryShape {sorted(FRAME_INTERFACES + ['IPictureFrame'])} True {none} "
        f"{['get_type', 'shape_lock', 'picture_frame_lock', 'shape_type'] + OWN[2:-1] + UPCASTS}",
        f"object {FRAME_INTERFACES} True {none} {METHODS + OWN + REPEATED}",
        f"BaseShapeLock ['IBaseShapeLock', 'IPictureFrameLock'] True {none} "
        f"{['get_type'] + FLAGS + ['as_i_base_shape_lock']}",
        f"object ['IBaseShapeLock'] True {none} {['get_type'] + FLAGS + ['as_i_base_shape_lock', 'no_locks']}",
    ]


def test_frames_made_and_read_back_through_the_class_and_the_interface(build):
    out = build.run(prelude=PRELUDE, code=f"""
        image = p.images.add_image(PNG)
        made = shapes.add_picture_frame(ST.ELLIPSE, 10, 20, 30, 40, image)
        first = shapes.insert_picture_frame(0, ST.PLAQUE, 1, 2, 3, 4, image=None)
        print(type(made).__name__, isinstance(made, (z.GeometryShape, z.Shape)), isinstance(made, z.IPictureFrame),
              [(type(s).__name__, s.shape_type.name) for s in shapes][-2:], shapes[0] == first)
        picture = shapes[-1].picture_format.picture
        print(made.relative_scale_height, made.relative_scale_width, type(made.picture_format).__name__,
              type(picture).__name__, picture.image == image, picture.image.width, picture.image.height,
              first.picture_format.picture.image, made.x, made.height)
        for frames, locks in ((lambda f: f, lambda l: l),
                              (lambda f: z.IPictureFrame._cast_to(f).value, lambda l: z.IPictureFrameLock._cast_to(l).value)):
            frame = frames(shapes.add_picture_frame(ST.RECTANGLE, 0, 0, 10, 10, None))
            frame.relative_scale_height, frame.relative_scale_width = 0.5, 2
            frame.shape_type = ST.ROUND_CORNER_RECTANGLE
            frame.picture_format.crop_left = 3
            lock = locks(frame.picture_frame_lock)
            print(type(frame).__name__, type(lock).__name__, lock.no_locks, lock == frame.shape_lock)
            for flag in {FLAGS!r}:
                setattr(lock, flag, True)
                again = getattr(shapes[-1].shape_lock, flag), shapes[-1].shape_lock.no_locks
                setattr(lock, flag, False)
                print(flag, *again, shapes[-1].picture_frame_lock.no_locks, end="; ")
            print()
            again = shapes[-1]
            print(again.relative_scale_height, again.relative_scale_width, again.shape_type.name,
                  again.picture_format.crop_left, type(frame.as_i_geometry_shape).__name__,
                  type(lock.as_i_base_shape_lock).__name__, isinstance(lock, z.BaseShapeLock))
        # The shape's own lock member gives the frame's lock too.
        as_shape = z.IShape._cast_to(again).value
        again.shape_lock.crop_locked = True
        print(type(as_shape.shape_lock).__name__, as_shape.shape_lock.crop_locked)
    """).stdout.splitlines()
    flags = "; ".join(f"{flag} True False True" for flag in FLAGS) + "; "
    assert out == [
        "PictureFrame True False [('PictureFrame', 'PLAQUE'), ('PictureFrame', 'ELLIPSE')] True",
        "1.0 1.0 PictureFillFormat Picture True 16 8 None 10.0 40.0",
        "PictureFrame PictureFrameLock True True",
        flags,
        "0.5 2.0 ROUND_CORNER_RECTANGLE 3.0 PictureFrame PictureFrameLock True",
        "IPictureFrame IPictureFrameLock True True",
        flags,
        "0.5 2.0 ROUND_CORNER_RECTANGLE 3.0 PictureFrame PictureFrameLock False",
        "PictureFrameLock True",
    ]


def test_copies_have_parts_of_their_own_and_decks_keep_frames(build, tmp_path):
    out = build.run(prelude=PRELUDE, code=f"""
        image = p.images.add_image(PNG)
        frame = shapes.add_picture_frame(ST.ELLIPSE, 10, 20, 30, 40, image)
        frame.shape_lock.crop_locked = True
        frame.picture_format.dpi, frame.relative_scale_width = 150, 1.5
        copy = shapes.add_clone(frame)
        copy.shape_lock.crop_locked = False
        copy.picture_format.dpi = 72
        print(type(copy).__name__, copy.shape_type.name, copy.relative_scale_width, frame.shape_lock.crop_locked,
              frame.picture_format.dpi, copy.shape_lock.no_locks, copy.picture_format.dpi,
              copy.picture_format.picture.image == image)
        p.save({str(tmp_path / "frames.pptx")!r}, z.export.SaveFormat.PPTX)
        with z.Presentation({str(tmp_path / "frames.pptx")!r}) as again:
            read = again.zeduva[0].shapes[-2]
            print(type(read).__name__, read.shape_type.name, read.relative_scale_width, read.shape_lock.crop_locked,
                  read.picture_format.dpi, read.x, read.picture_format.picture.image == again.images[0],
                  read.picture_format.picture.image.content_type)
    """).stdout.splitlines()
    assert out == ["PictureFrame ELLIPSE 1.5 True 150 True 72 True",
                   "PictureFrame ELLIPSE 1.5 True 150 10.0 True image/png"]


@pytest.mark.parametrize("target, name, value, error", [
    ("frame", "shape_type", "1", "TypeError: can't build ShapeType value from 'int'"),
    ("frame", "shape_type", "z.LineStyle.SINGLE", "TypeError: can't build ShapeType value from 'LineStyle'"),
    ("frame", "relative_scale_width", "True", "TypeError: can't build 'Single' from 'bool'"),
    ("frame", "relative_scale_height", "'2'", "TypeError: can't build 'Single' from 'str'"),
    ("frame", "picture_format", "None",
     "AttributeError: attribute 'picture_format' of 'zelkor.zeduva.PictureFrame' objects is not writable"),
    ("lock", "crop_locked", "1", "TypeError: can't build bool from 'int'"),
    ("lock", "grouping_locked", "None", "TypeError: can't build bool from 'NoneType'"),
    ("lock", "no_locks", "True",
     "AttributeError: attribute 'no_locks' of 'zelkor.zeduva.BaseShapeLock' objects is not writable"),
    ("lock", "as_i_base_shape_lock", "None",
     "AttributeError: attribute 'as_i_base_shape_lock' of 'zelkor.zeduva.PictureFrameLock' objects is not writable"),
])
def test_refused_values_leave_the_frame_unchanged(build, target, name, value, error):
    out = build.run(prelude=PRELUDE, code=f"""
        frame = shapes.add_picture_frame(ST.ELLIPSE, 0, 0, 10, 10, None)
        lock = frame.shape_lock
        before = {target}.{name}
        print(attempt(lambda: setattr({target}, "{name}", {value})))
        print({target}.{name} == before)
    """).stdout.splitlines()
    assert out == [error, "True"]


def test_deleting_and_reinterpreting_are_refused(build):
    out = build.run(prelude=PRELUDE, code="""
        frame = shapes.add_picture_frame(ST.ELLIPSE, 0, 0, 10, 10, None)
        for call in (lambda: delattr(frame, "relative_scale_width"), lambda: delattr(frame.shape_lock, "crop_locked"),
                     lambda: z.IPictureFrame._reinterpret_obj(frame), lambda: z.IPictureFrameLock._reinterpret_obj(1)):
            print(attempt(call))
    """).stdout.splitlines()
    assert out == [
        "TypeError: can't delete the 'relative_scale_width' attribute of 'zelkor.zeduva.PictureFrame' objects",
        "TypeError: can't delete the 'crop_locked' attribute of 'zelkor.zeduva.PictureFrameLock' objects",
        "TypeError: cannot convert from  'zelkor.zeduva.PictureFrame' to 'zelkor.zeduva.IPictureFrame'",
        "TypeError: cannot convert from  'int' to 'zelkor.zeduva.IPictureFrameLock'",
    ]


FRAME, IFRAME = "WrpCs_PictureF_4313AF92", "WrpCs_IPicture_128A42EE"
LOCK, ILOCK = "WrpCs_PictureF_48DDA291", "WrpCs_IPicture_397A4780"
TYPES = ["PictureFrame", "IPictureFrame", "VideoFrame", "AudioFrame", "PictureFrameLock", "IPictureFrameLock"]


@pytest.mark.parametrize("refused, outcomes", [
    ((FRAME, "set_RelativeScaleWidth"), [False, None, True, True, None, None]),
    ((IFRAME, "get_AsIGeometryShape"), [True, False, True, True, None, None]),
    (("WrpCs_Geometry_6FD4D426", "btp_TypeOf"), [True, None, True, True, None, None]),
    (("WrpCs_IGeometr_7639E79C", "get_AsIShape"), [True, True, True, True, None, None]),
    ((LOCK, "get_CropLocked"), [None, None, None, None, False, None]),
    ((ILOCK, "set_CropLocked"), [None, None, None, None, True, False]),
    (("WrpCs_BaseShap_DBD9866F", "get_NoLocks"), [None, None, None, None, True, None]),
    (("WrpCs_IBaseSha_52DCB609", "get_NoLocks"), [None, None, None, None, None, True]),
])
def test_host_states_ask_their_bindings(build, refused, outcomes):
    expected = [None if referenced is None else (*refused, referenced) for referenced in outcomes]
    assert probe.host_states(build, TYPES, [refused]) == probe.binding_outcomes(expected)
