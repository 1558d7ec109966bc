"""Videos as Python sees them: the video, its interface, the presentation's collection and its
interface; videos added from a video, a stream (with or without a loading behaviour) or bytes and
read back (content type, data, stream), the collection's indexing, slices and iteration, saved
decks, and the overload group's refusals."""
import pytest

import probe

PRELUDE = """
import io
import zelkor.zeduva as z
from probe import attempt
p = z.Presentation()
videos = p.videos
from decks import MP4
"""

COLLECTION = ['contains', 'count', 'copy', 'add_video', 'get_type', 'length', 'as_i_collection', 'as_i_enumerable']


def test_the_types_as_python_sees_them(build):
    none = "TypeError: type has no available constructor"
    assert probe.type_surfaces(build, ["Video", "IVideo", "VideoCollection", "IVideoCollection"]) == [
        f"object ['IVideo'] True {none} ['get_stream', 'get_type', 'content_type', 'binary_data']",
        f"object [] True {none} ['get_stream', 'get_type', 'content_type', 'binary_data']",
        f"object ['IVideoCollection', '_IColWrapper', '_IterableWrapper'] True {none} {COLLECTION}",
        f"object ['_IColWrapper', '_IterableWrapper'] True {none} {COLLECTION}",
    ]


def test_an_empty_collection(build):
    out = build.run(prelude=PRELUDE, code="""
        print(type(videos).__name__, len(videos), videos.length, videos[:], list(videos), videos.copy())
        print(attempt(lambda: videos[0]), attempt(lambda: videos[-1]))
    """).stdout.splitlines()
    assert out == ["VideoCollection 0 0 [] [] []",
                   "IndexError: list index out of range IndexError: list index out of range"]


def test_videos_added_and_read_back(build, tmp_path):
    movie = tmp_path / "movie.webm"
    movie.write_bytes(b"\x1a\x45\xdf\xa3 webm")
    out = build.run(prelude=PRELUDE, code=f"""
        mp4 = videos.add_video(MP4)
        with open({str(movie)!r}, "rb") as file:
            webm = videos.add_video(stream=file)
        avi = videos.add_video(io.BytesIO(b"RIFF\\0\\0\\0\\0AVI LIST"), z.LoadingStreamBehavior.KEEP_LOCKED)
        raw = videos.add_video(video_data=bytearray(b"\\1\\2\\3"))
        print([type(v).__name__ for v in videos], [v.content_type for v in videos])
        # The same video, or the same data, is kept once.
        print(videos.add_video(mp4) == mp4, videos.add_video(memoryview(MP4)) == mp4, len(videos), videos.length)
        data = mp4.binary_data
        data[0] = 1
        stream = mp4.get_stream()
        print(type(data).__name__, bytes(mp4.binary_data) == MP4, type(stream).__name__, stream.read() == MP4)
        print(videos[-1] == raw, [v.content_type for v in videos[::-1]], videos[4:], videos[0] == videos[0],
              videos[0] is videos[0])
        print(webm in videos, videos.contains(avi), videos.count(raw), type(videos.as_i_collection).__name__,
              type(videos.as_i_enumerable).__name__, [v.content_type for v in videos.copy()][1:2])
        print(type(z.IVideoCollection._cast_to(videos).value.add_video(b"OggS")).__name__, len(videos))
        path = {str(tmp_path / "videos.pptx")!r}
        p.save(path, z.export.SaveFormat.PPTX)
        with z.Presentation(path) as again:
            print([(v.content_type, len(v.binary_data)) for v in again.videos])
    """).stdout.splitlines()
    assert out == [
        "['Video', 'Video', 'Video', 'Video'] ['video/mp4', 'video/webm', 'video/x-msvideo', 'application/octet-stream']",
        "True True 4 4",
        "bytearray True _StreamWrapper True",
        "True ['application/octet-stream', 'video/x-msvideo', 'video/webm', 'video/mp4'] [] True False",
        "True True 1 VideoCollection VideoCollection ['video/webm']",
        "Video 5",
        "[('video/mp4', 16), ('video/webm', 9), ('video/x-msvideo', 16), ('application/octet-stream', 3), "
        "('video/ogg', 4)]",
    ]


NO_FORM = ("can't build IVideo value from '{0}'", "can't build Stream from '{0}'", "can't build Stream from '{0}'",
           "can't build byte[] from '{0}'")


@pytest.mark.parametrize("call, error", [
    ("videos.add_video(1)", "TypeError: " + str([m.format("int") for m in NO_FORM])),
    ("videos.add_video(io.BytesIO(b'x'), 1)",
     "TypeError: ['add_video() takes at most 1 argument (2 given)', 'add_video() takes at most 1 argument (2 given)', "
     "\"can't build LoadingStreamBehavior value from 'int'\", 'add_video() takes at most 1 argument (2 given)']"),
    ("videos.add_video(memoryview(b'abcd')[::2])",
     "TypeError: [\"can't build IVideo value from 'memoryview'\", \"can't build Stream from 'memoryview'\", "
     "\"can't build Stream from 'memoryview'\", 'buffer is not contiguous']"),
    ("videos.add_video(None)",
     "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'video')"),
    ("videos.add_video(stream=None)",
     "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'stream')"),
    ("videos[1]", "IndexError: list index out of range"),
    ("videos['a']", "TypeError: list indices must be integers or slices, not str"),
    ("setattr(video, 'content_type', 'video/mp4')",
     "AttributeError: attribute 'content_type' of 'zelkor.zeduva.Video' objects is not writable"),
    ("z.IVideo._reinterpret_obj(video)", "TypeError: cannot convert from  'zelkor.zeduva.Video' to 'zelkor.zeduva.IVideo'"),
])
def test_refusals(build, call, error):
    out = build.run(prelude=PRELUDE, code=f"""
        video = videos.add_video(MP4)
        print(attempt(lambda: {call}), len(videos))
    """).stdout.splitlines()
    assert out == [f"{error} 1"]


@pytest.mark.parametrize("refused, outcomes", [
    (("WrpCs_IVideoCo_442BF566", "get_AsIEnumerable"), [True, False, None, None]),
    (("WrpCs_VideoCol_EDD46548", "call_002_AddVideo"), [False, None, None, None]),
    (("WrpCs_IVideo_BAA808A4", "get_BinaryData"), [None, None, None, False]),
    (("WrpCs_Video_837EA191", "btp_CastAs"), [None, None, False, None]),
])
def test_host_states_ask_their_bindings(build, refused, outcomes):
    expected = [None if referenced is None else (*refused, referenced) for referenced in outcomes]
    assert probe.host_states(build, ["VideoCollection", "IVideoCollection", "Video", "IVideo"],
                             [refused]) == probe.binding_outcomes(expected)
