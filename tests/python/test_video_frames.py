"""Video frames as Python sees them: the class on the picture frame and its interface, the frames
the shape collection makes (embedded or linked) read back through the class and the interface,
the playback settings, trims, link and embedded video kept, copies and saved decks, and the
refusals of the bool, enumeration, string, video and Single converters."""
import pytest

import probe

PRELUDE = """
import probe
import pathlib
import zelkor.zeduva as z
from probe import attempt
p = z.Presentation()
shapes = p.zeduva[0].shapes
shapes.clear()
from decks import MP4
"""

OWN = ['rewind_video', 'play_loop_mode', 'hide_at_showing', 'volume', 'play_mode', 'full_screen_mode', 'link_path_long',
       'embedded_video', 'trim_from_start', 'trim_from_end']
INTERFACES = ['IGeometryShape', 'IHyperlinkContainer', 'IPictureFrame', 'IPresentationComponent', 'IShape',
              'ISlideComponent']


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for T in (z.VideoFrame, z.IVideoFrame):
            probe.print_surface(T, [c.__name__ for c in T.__mro__])
    """).stdout.splitlines()
    none = "TypeError: type has no available constructor"
    assert out[0] == (f"['VideoFrame', 'PictureFrame', 'GeometryShape', 'Shape', 'object'] "
                      f"{sorted(INTERFACES + ['IVideoFrame'])} True {none}")
    assert out[1] == str(['get_type'] + OWN + ['as_i_hyperlink_container', 'as_i_slide_component',
                                              'as_i_presentation_component', 'as_i_shape', 'as_i_geometry_shape',
                                              'as_i_picture_frame'])
    assert out[2] == f"['IVideoFrame', 'object'] {INTERFACES} True {none}"
    members = out[3]
    assert members.startswith(str(['get_thumbnail', 'write_as_svg', 'get_geometry_paths', 'set_geometry_path',
                                   'set_geometry_paths', 'create_shape_elements', 'add_placeholder',
                                   'remove_placeholder', 'get_base_placeholder', 'get_type'] + OWN
                                  + ['as_i_picture_frame', 'shape_lock', 'picture_frame_lock', 'picture_format',
                                     'relative_scale_height', 'relative_scale_width', 'as_i_geometry_shape',
                                     'shape_style', 'shape_type', 'adjustments', 'as_i_shape', 'is_text_holder'])[:-1])
    assert members.endswith("'slide', 'as_i_presentation_component', 'presentation', 'hyperlink_click', "
                            "'hyperlink_mouse_over', 'hyperlink_manager']")


def test_frames_made_and_read_back(build):
    out = build.run(prelude=PRELUDE, code="""
        video = p.videos.add_video(MP4)
        made = [shapes.add_video_frame(10, 20, 30, 40, video), shapes.add_video_frame(10, 20, 30, 40, fname="clip.mp4"),
                shapes.insert_video_frame(0, 1, 2, 3, 4, "first.avi"), shapes.add_video_frame(10, 20, 30, 40, None),
                shapes.add_video_frame(10, 20, 30, 40, z.IVideo._cast_to(video).value)]
        print([type(s).__name__ for s in shapes], shapes[0] == made[2])
        for frame in made:
            print(type(frame.embedded_video).__name__, frame.embedded_video == video, frame.link_path_long,
                  frame.volume.name, frame.play_mode.name, frame.rewind_video, frame.trim_from_end, frame.x, frame.width)
        frame = made[0]
        print(isinstance(frame, z.PictureFrame), frame.relative_scale_width, type(frame.shape_lock).__name__,
              type(frame.picture_format).__name__, type(frame.as_i_picture_frame).__name__,
              type(frame.as_i_geometry_shape).__name__)
    """).stdout.splitlines()
    assert out == [
        "['VideoFrame', 'VideoFrame', 'VideoFrame', 'VideoFrame', 'VideoFrame'] True",
        "Video True None MUTE AUTO False 0.0 10.0 30.0",
        "NoneType False clip.mp4 MUTE AUTO False 0.0 10.0 30.0",
        "NoneType False first.avi MUTE AUTO False 0.0 1.0 3.0",
        "NoneType False None MUTE AUTO False 0.0 10.0 30.0",
        "Video True None MUTE AUTO False 0.0 10.0 30.0",
        "True 1.0 PictureFrameLock PictureFillFormat VideoFrame VideoFrame",
    ]


def test_settings_kept_through_the_class_and_the_interface(build):
    out = build.run(prelude=PRELUDE, code="""
        for view in (lambda f: f, lambda f: z.IVideoFrame._cast_to(f).value):
            # The video leaves the deck with its last frame (below), so each view is given its own.
            video = p.videos.add_video(MP4)
            frame = view(shapes.add_video_frame(0, 0, 10, 10, "a.mp4"))
            frame.rewind_video = frame.play_loop_mode = frame.hide_at_showing = frame.full_screen_mode = True
            frame.volume, frame.play_mode = z.AudioVolumeMode.MEDIUM, z.VideoPlayModePreset.MIXED
            frame.link_path_long, frame.embedded_video = None, video
            frame.trim_from_start, frame.trim_from_end = 1.25, 3
            frame.relative_scale_height = 0.5
            again = shapes[-1]
            print(type(frame).__name__, again.rewind_video, again.play_loop_mode, again.hide_at_showing,
                  again.full_screen_mode, again.volume.name, again.play_mode.name, int(again.play_mode),
                  again.link_path_long, again.embedded_video == video, type(again.embedded_video).__name__,
                  again.trim_from_start, again.trim_from_end, again.relative_scale_height)
            frame.embedded_video, frame.link_path_long = None, "b.mp4"
            print(again.embedded_video, again.link_path_long)
    """).stdout.splitlines()
    assert out == [
        "VideoFrame True True True True MEDIUM MIXED -1 None True Video 1.25 3.0 0.5",
        "None b.mp4",
        "IVideoFrame True True True True MEDIUM MIXED -1 None True Video 1.25 3.0 0.5",
        "None b.mp4",
    ]


def test_copies_and_saved_decks_keep_the_settings(build, tmp_path):
    out = build.run(prelude=PRELUDE, code=f"""
        frame = shapes.add_video_frame(10, 20, 30, 40, p.videos.add_video(MP4))
        frame.play_mode, frame.trim_from_start = z.VideoPlayModePreset.ON_CLICK, 2
        frame.shape_lock.crop_locked = True
        copy = shapes.add_clone(frame)
        copy.trim_from_start, copy.shape_lock.crop_locked = 5, False
        print(type(copy).__name__, copy.play_mode.name, copy.embedded_video == frame.embedded_video,
              frame.trim_from_start, frame.shape_lock.crop_locked)
        path = {str(tmp_path / "video.pptx")!r}
        p.save(path, z.export.SaveFormat.PPTX)
        with z.Presentation(path) as again:
            read = again.zeduva[0].shapes[-2]
            print(type(read).__name__, read.play_mode.name, read.trim_from_start, read.shape_lock.crop_locked,
                  read.embedded_video.content_type, read.embedded_video == again.videos[0])
    """).stdout.splitlines()
    assert out == ["VideoFrame ON_CLICK True 2.0 True", "VideoFrame ON_CLICK 2.0 True video/mp4 True"]


@pytest.mark.parametrize("name, value, error", [
    ("rewind_video", "1", "TypeError: can't build bool from 'int'"),
    ("full_screen_mode", "None", "TypeError: can't build bool from 'NoneType'"),
    ("volume", "2", "TypeError: can't build AudioVolumeMode value from 'int'"),
    ("play_mode", "z.AudioPlayModePreset.AUTO", "TypeError: can't build VideoPlayModePreset value from 'AudioPlayModePreset'"),
    ("link_path_long", "pathlib.Path('a.mp4')", "TypeError: can't build String from 'PosixPath'"),
    ("embedded_video", "MP4", "TypeError: can't build IVideo value from 'bytes'"),
    ("embedded_video", "shapes", "TypeError: can't build IVideo value from 'zelkor.zeduva.ShapeCollection'"),
    ("trim_from_end", "True", "TypeError: can't build 'Single' from 'bool'"),
    ("trim_from_start", "'1'", "TypeError: can't build 'Single' from 'str'"),
])
def test_refused_values_leave_the_frame_unchanged(build, name, value, error):
    out = build.run(prelude=PRELUDE, code=f"""
        frame = shapes.add_video_frame(0, 0, 10, 10, "a.mp4")
        before = frame.{name}
        print(attempt(lambda: setattr(frame, "{name}", {value})), attempt(lambda: delattr(frame, "{name}")))
        print(frame.{name} == before)
    """).stdout.splitlines()
    assert out == [f"{error} TypeError: can't delete the '{name}' attribute of 'zelkor.zeduva.VideoFrame' objects",
                   "True"]


FRAME, IFRAME = "WrpCs_VideoFra_16221B03", "WrpCs_IVideoFr_C749C385"


@pytest.mark.parametrize("refused, outcomes", [
    ((FRAME, "set_TrimFromEnd"), [False, None]),
    ((IFRAME, "get_AsIPictureFrame"), [True, False]),
    (("WrpCs_PictureF_4313AF92", "get_PictureFormat"), [True, None]),
    (("WrpCs_IPicture_128A42EE", "get_PictureFormat"), [True, True]),
    (("WrpCs_IPresent_E2607843", "get_Presentation"), [None, True]),
])
def test_host_states_ask_their_bindings(build, refused, outcomes):
    expected = [None if referenced is None else (*refused, referenced) for referenced in outcomes]
    assert probe.host_states(build, ["VideoFrame", "IVideoFrame"], [refused]) == probe.binding_outcomes(expected)
