"""Audio clips as Python sees them: the clip, its interface, the presentation's collection and its
interface; clips added from a clip, a stream or bytes and read back (content type, data, stream),
the collection's indexing, slices and iteration, and the overload group's refusals."""
import probe

PRELUDE = """
import io
import zelkor.zeduva as z
from probe import attempt
p = z.Presentation()
audios = p.audios
from decks import WAVE
"""

COLLECTION = ['contains', 'count', 'copy', 'add_audio', 'get_type', 'length', 'as_i_collection', 'as_i_enumerable']


def test_the_types_as_python_sees_them(build):
    none = "TypeError: type has no available constructor"
    assert probe.type_surfaces(build, ["Audio", "IAudio", "AudioCollection", "IAudioCollection"]) == [
        f"object ['IAudio'] True {none} ['get_stream', 'get_type', 'content_type', 'binary_data']",
        f"object [] True {none} ['get_stream', 'get_type', 'content_type', 'binary_data']",
        f"object ['IAudioCollection', '_IColWrapper', '_IterableWrapper'] True {none} {COLLECTION}",
        f"object ['_IColWrapper', '_IterableWrapper'] True {none} {COLLECTION}",
    ]


def test_clips_added_and_read_back(build):
    out = build.run(prelude=PRELUDE, code="""
        print(type(audios).__name__, len(audios))
        wave = audios.add_audio(WAVE)
        mp3 = audios.add_audio(io.BytesIO(b"ID3 tagged"))
        ogg = audios.add_audio(stream=io.BytesIO(b"OggS..."), loading_stream_behavior=z.LoadingStreamBehavior.KEEP_LOCKED)
        raw = audios.add_audio(audio_data=memoryview(b"\\1\\2\\3"))
        print([type(c).__name__ for c in audios], [c.content_type for c in audios])
        # The same clip, or the same data, is kept once.
        print(audios.add_audio(wave) == wave, audios.add_audio(bytearray(WAVE)) == wave, len(audios), audios.length)
        data = wave.binary_data
        data[0] = 0
        print(type(data).__name__, bytes(wave.binary_data[:4]), wave.get_stream().read() == WAVE)
        raw.content_type = "audio/x-custom"
        print(raw.content_type, audios[-1].content_type, [c.content_type for c in audios[2:0:-1]], audios[5:])
        print(wave in audios, audios.contains(mp3), type(audios.as_i_collection).__name__, len(audios.copy()))
        raw.content_type = None
        print(raw.content_type)
    """).stdout.splitlines()
    assert out == [
        "AudioCollection 0",
        "['Audio', 'Audio', 'Audio', 'Audio'] ['audio/wav', 'audio/mpeg', 'audio/ogg', 'application/octet-stream']",
        "True True 4 4",
        "bytearray b'RIFF' True",
        "audio/x-custom audio/x-custom ['audio/ogg', 'audio/mpeg'] []",
        "True True AudioCollection 4",
        "None",
    ]


def test_refusals(build):
    out = build.run(prelude=PRELUDE, code="""
        clip = audios.add_audio(WAVE)
        for call in (lambda: audios.add_audio(1), lambda: audios.add_audio(io.BytesIO(b"x"), 1),
                     lambda: audios.add_audio(None), lambda: audios.add_audio(stream=None),
                     lambda: audios[1], lambda: audios["a"], lambda: setattr(clip, "content_type", 1),
                     lambda: delattr(clip, "content_type"), lambda: setattr(clip, "binary_data", b""),
                     lambda: z.IAudio._reinterpret_obj(1)):
            print(attempt(call))
    """).stdout.splitlines()
    null = "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null."
    # CPython converts the arguments given before it reports a missing one, so a single int fails
    # the two-argument overload on its stream.
    assert out == [
        "TypeError: [\"can't build IAudio value from 'int'\", \"can't build Stream from 'int'\", "
        "\"can't build Stream from 'int'\", \"can't build byte[] from 'int'\"]",
        "TypeError: ['add_audio() takes at most 1 argument (2 given)', 'add_audio() takes at most 1 argument (2 given)', "
        "\"can't build LoadingStreamBehavior value from 'int'\", 'add_audio() takes at most 1 argument (2 given)']",
        f"{null} (Parameter 'audio')",
        f"{null} (Parameter 'stream')",
        "IndexError: list index out of range",
        "TypeError: list indices must be integers or slices, not str",
        "TypeError: can't build String from 'int'",
        "TypeError: can't delete the 'content_type' attribute of 'zelkor.zeduva.Audio' objects",
        "AttributeError: attribute 'binary_data' of 'zelkor.zeduva.Audio' objects is not writable",
        "TypeError: cannot convert from  'int' to 'zelkor.zeduva.IAudio'",
    ]


def test_host_states_ask_their_bindings(build):
    refused = [("WrpCs_IAudioCo_AB76C44E", "get_AsIEnumerable")]
    assert probe.host_states(build, ["AudioCollection", "IAudioCollection", "Audio"], refused) == probe.binding_outcomes(
        [("WrpCs_IAudioCo_AB76C44E", "get_AsIEnumerable", True), ("WrpCs_IAudioCo_AB76C44E", "get_AsIEnumerable", False),
         None])
