"""Audio frames as Python sees them: the class on the picture frame and its interface, the frames
the shape collection makes (embedded, linked, CD) read back through their members, the play
settings kept, and the refusals of the enumeration, Int32, bool, string and clip converters."""
import pytest

import probe

PRELUDE = """
import probe
import io
import zelkor.zeduva as z
from probe import attempt
p = z.Presentation()
shapes = p.zeduva[0].shapes
from decks import WAVE
"""

OWN = ['audio_cd_start_track', 'audio_cd_start_track_time', 'audio_cd_end_track', 'audio_cd_end_track_time',
       'volume', 'play_mode', 'hide_at_showing', 'play_loop_mode', 'play_across_zeduva', 'rewind_audio', 'embedded',
       'link_path_long', 'embedded_audio']


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for T in (z.AudioFrame, z.IAudioFrame):
            probe.print_surface(T, [c.__name__ for c in T.__mro__])
    """).stdout.splitlines()
    interfaces = ['IGeometryShape', 'IHyperlinkContainer', 'IPictureFrame', 'IPresentationComponent', 'IShape',
                  'ISlideComponent']
    none = "TypeError: type has no available constructor"
    assert out[0] == f"['AudioFrame', 'PictureFrame', 'GeometryShape', 'Shape', 'object'] {sorted(interfaces + ['IAudioFrame'])} True {none}"
    assert out[1] == str(['get_type'] + OWN + ['as_i_hyperlink_container', 'as_i_slide_component',
                                              'as_i_presentation_component', 'as_i_shape', 'as_i_geometry_shape',
                                              'as_i_picture_frame'])
    assert out[2] == f"['IAudioFrame', 'object'] {interfaces} True {none}"
    members = out[3]
    assert members.startswith(str(['get_thumbnail', 'write_as_svg', 'get_geometry_paths', 'set_geometry_path',
                                   'set_geometry_paths', 'create_shape_elements', 'add_placeholder',
                                   'remove_placeholder', 'get_base_placeholder', 'get_type'] + OWN
                                  + ['as_i_picture_frame', 'shape_lock', 'picture_frame_lock', 'picture_format',
                                     'relative_scale_height', 'relative_scale_width', 'as_i_geometry_shape',
                                     'shape_style'])[:-1])
    assert members.endswith("'slide', 'as_i_presentation_component', 'presentation', 'hyperlink_click', "
                            "'hyperlink_mouse_over', 'hyperlink_manager']")


def test_frames_made_and_read_back(build):
    out = build.run(prelude=PRELUDE, code="""
        clip = p.audios.add_audio(WAVE)
        made = [shapes.add_audio_frame_embedded(10, 20, 30, 40, io.BytesIO(WAVE)),
                shapes.add_audio_frame_embedded(10, 20, 30, 40, clip),
                shapes.add_audio_frame_linked(10, 20, 30, 40, "song.mp3"),
                shapes.add_audio_frame_cd(10, 20, 30, 40)]
        for frame in made:
            audio = frame.embedded_audio
            print(type(frame).__name__, frame.embedded, audio and audio.content_type, frame.link_path_long,
                  frame.volume.name, frame.play_mode.name, frame.x, frame.width)
        print(made[1].embedded_audio == clip, [type(s).__name__ for s in shapes][-4:],
              type(made[0].as_i_picture_frame).__name__, type(made[0].as_i_shape).__name__)
        cd = made[3]
        cd.audio_cd_start_track, cd.audio_cd_start_track_time, cd.audio_cd_end_track, cd.audio_cd_end_track_time = 2, 15, 4, -1
        cd.volume, cd.play_mode = z.AudioVolumeMode.MIXED, z.AudioPlayModePreset.IN_CLICK_SEQUENCE
        cd.hide_at_showing = cd.play_loop_mode = cd.play_across_zeduva = cd.rewind_audio = True
        cd.embedded_audio = clip
        again = shapes[-1]
        print(again.audio_cd_start_track, again.audio_cd_start_track_time, again.audio_cd_end_track,
              again.audio_cd_end_track_time, again.volume.name, int(again.play_mode), again.hide_at_showing,
              again.play_loop_mode, again.play_across_zeduva, again.rewind_audio, again.embedded)
        made[2].link_path_long, made[1].embedded_audio = None, None
        print(made[2].link_path_long, made[1].embedded, made[1].embedded_audio)
        # The picture frame's members, through the class and through the interface.
        frame = z.IAudioFrame._cast_to(cd).value
        frame.relative_scale_width, frame.shape_lock.crop_locked = 0.5, True
        print(cd.relative_scale_width, cd.picture_frame_lock.crop_locked, type(frame.shape_lock).__name__,
              type(frame.as_i_geometry_shape).__name__, type(cd.as_i_geometry_shape).__name__,
              type(frame.picture_format).__name__)
    """).stdout.splitlines()
    assert out == [
        "AudioFrame True audio/wav None MEDIUM ON_CLICK 10.0 30.0",
        "AudioFrame True audio/wav None MEDIUM ON_CLICK 10.0 30.0",
        "AudioFrame False None song.mp3 MEDIUM ON_CLICK 10.0 30.0",
        "AudioFrame False None None MEDIUM ON_CLICK 10.0 30.0",
        "True ['AudioFrame', 'AudioFrame', 'AudioFrame', 'AudioFrame'] AudioFrame AudioFrame",
        "2 15 4 -1 MIXED 3 True True True True True",
        "None False None",
        "0.5 True PictureFrameLock AudioFrame AudioFrame PictureFillFormat",
    ]


@pytest.mark.parametrize("name, value, error", [
    ("volume", "2", "TypeError: can't build AudioVolumeMode value from 'int'"),
    ("play_mode", "z.VideoPlayModePreset.AUTO", "TypeError: can't build AudioPlayModePreset value from 'VideoPlayModePreset'"),
    ("play_mode", "1", "TypeError: can't build AudioPlayModePreset value from 'int'"),
    ("audio_cd_start_track", "True", "TypeError: can't build 'Int32' from 'bool'"),
    ("audio_cd_end_track", "2**31", "OverflowError: value too big to convert to 'Int32'"),
    ("hide_at_showing", "1", "TypeError: can't build bool from 'int'"),
    ("link_path_long", "3", "TypeError: can't build String from 'int'"),
    ("embedded_audio", "b'RIFF'", "TypeError: can't build IAudio value from 'bytes'"),
    ("embedded", "True", "AttributeError: attribute 'embedded' of 'zelkor.zeduva.AudioFrame' objects is not writable"),
])
def test_refused_values_leave_the_frame_unchanged(build, name, value, error):
    out = build.run(prelude=PRELUDE, code=f"""
        frame = shapes.add_audio_frame_cd(0, 0, 10, 10)
        before = frame.{name}
        print(attempt(lambda: setattr(frame, "{name}", {value})))
        print(frame.{name} == before)
    """).stdout.splitlines()
    assert out == [error, "True"]


FRAME, PICTURE = "WrpCs_IAudioFr_A0EA51E6", "WrpCs_PictureF_4313AF92"


@pytest.mark.parametrize("refused, outcomes", [
    ([(FRAME, "get_AsIPictureFrame")], [(FRAME, "get_AsIPictureFrame", True), (FRAME, "get_AsIPictureFrame", False)]),
    ([(PICTURE, "btp_TypeOf")], [(PICTURE, "btp_TypeOf", True), None]),
    ([("WrpCs_AudioFra_51F2C7D2", "set_Volume")], [("WrpCs_AudioFra_51F2C7D2", "set_Volume", False), None]),
])
def test_host_states_ask_their_bindings(build, refused, outcomes):
    assert probe.host_states(build, ["AudioFrame", "IAudioFrame"], refused) == probe.binding_outcomes(outcomes)
