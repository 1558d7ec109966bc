"""Every audio clip, video and image that a frame of a deck holds is an item of the deck's
collection (audios, videos, images), each distinct content once: frames made of the same bytes
share the one item, whose bytes the saved form holds once, live and reopened; a slide cloned into
another deck plays that deck's item of the same data; and each item tells that it lies in its
deck until it is taken out of its collection."""
import pytest

PRELUDE = """
import ctypes, io
import probe
import zelkor.zeduva as z
from decks import MP4, PNG, WAVE, box, bytes_of, reloaded
MARK = b'MEDIA-MARK-7f3a'
CLIP, MOVIE, IMAGE = WAVE + MARK, MP4 + MARK, PNG + MARK
p = z.Presentation()
s = p.zeduva[0]
sh = s.shapes

def shapes(within):
    for shape in within:
        yield shape
        if type(shape).__name__ == 'GroupShape':
            yield from shapes(shape.shapes)

def held(slide):
    '''The clip or image of each audio, video and picture frame on the slide.'''
    kinds = {'AudioFrame': lambda f: f.embedded_audio, 'VideoFrame': lambda f: f.embedded_video,
             'PictureFrame': lambda f: f.picture_format.picture.image}
    return [kinds[type(f).__name__](f) for f in shapes(slide.shapes) if type(f).__name__ in kinds]

_lies = probe.managed('Lies', ctypes.py_object, ctypes.c_void_p, ctypes.c_int, cls='Zelkor.WrpGen.Testing.DecksProbe')
_handles = {name: probe.converter(z, f'_Z{30 + len(name)}wrpPy_conv_py_to_clr_{code}_{name}P7_objectP10VariantArg')
            for name, code in (('IAudio', 'C5612705'), ('IVideo', 'BADE4885'), ('IPPImage', '4C8F7DD7'))}

def lies(item, take_out=False):
    '''How the item lies (Deck, Removed, ...), and once taken out of its collection.'''
    kind = {'Audio': 'IAudio', 'Video': 'IVideo', 'PPImage': 'IPPImage'}[type(item).__name__]
    return _lies(_handles[kind](item).value, int(take_out))

def told(deck, collection):
    '''What the deck's collection holds and where each frame's item lies, and how often the saved
    form holds the bytes.'''
    items = list(getattr(deck, collection))
    frames = [item for slide in deck.zeduva for item in held(slide)]
    return (len(items), all(item == items[0] for item in frames), sorted({lies(item) for item in frames}),
            bytes_of(deck).count(MARK))
"""

# The frames a deck is given, made in every way, all of the same bytes, and the collection that
# then holds their one item.
FRAMES = [
    ("audios", "sh.add_audio_frame_embedded(0, 0, 10, 10, io.BytesIO(CLIP)); "
               "sh.insert_audio_frame_embedded(0, 0, 0, 10, 10, io.BytesIO(CLIP))"),
    ("audios", "sh.add_audio_frame_embedded(0, 0, 10, 10, p.audios.add_audio(CLIP)); "
               "sh.add_audio_frame_embedded(0, 0, 10, 10, io.BytesIO(CLIP)); "
               "sh.add_group_shape().shapes.add_audio_frame_embedded(0, 0, 10, 10, io.BytesIO(CLIP)); "
               "sh.add_audio_frame_cd(0, 0, 10, 10).embedded_audio = p.audios.add_audio(io.BytesIO(CLIP))"),
    ("videos", "sh.add_video_frame(0, 0, 10, 10, p.videos.add_video(MOVIE)); "
               "sh.add_video_frame(0, 0, 10, 10, p.videos.add_video(io.BytesIO(MOVIE))); "
               "sh.add_video_frame(0, 0, 10, 10, 'movie.mp4').embedded_video = p.videos.add_video(MOVIE)"),
    ("images", "sh.add_picture_frame(z.ShapeType.RECTANGLE, 0, 0, 10, 10, p.images.add_image(IMAGE)); "
               "sh.add_group_shape().shapes.add_picture_frame(z.ShapeType.ELLIPSE, 0, 0, 10, 10, "
               "p.images.add_image(io.BytesIO(IMAGE)))"),
]


@pytest.mark.parametrize("collection, made", FRAMES)
def test_the_frames_of_the_same_bytes_hold_one_item_of_the_collection_saved_once(build, collection, made):
    out = build.run(prelude=PRELUDE, code=f"""
        {made}
        print(told(p, {collection!r}))
        print(told(reloaded(p), {collection!r}))
        # Cloned into another deck, twice and then from a copy already there: the other deck's own item.
        other = z.Presentation()
        other.zeduva.add_clone(s)
        other.zeduva.add_clone(s)
        other.zeduva.add_clone(other.zeduva[1])
        print(told(other, {collection!r}), all(item != mine for item in held(other.zeduva[1]) for mine in held(s)))
        print(told(reloaded(other), {collection!r}))
        # Cloned within the deck: the same item.
        p.zeduva.add_clone(s)
        print(told(p, {collection!r}))
    """).stdout.splitlines()
    one = "(1, True, ['Deck'], 1)"
    assert out == [one, one, one + " True", one, one]


def test_a_frame_refused_adds_no_clip(build):
    out = build.run(prelude=PRELUDE, code="""
        before = bytes_of(p)
        try:
            sh.insert_audio_frame_embedded(5, 0, 0, 10, 10, io.BytesIO(CLIP))
        except Exception as error:
            print(type(error).__name__, str(error).split(')')[0])
        print(len(sh), len(p.audios), bytes_of(p) == before)
    """).stdout.splitlines()
    assert out == ["RuntimeError Proxy error(System.ArgumentOutOfRangeException", "2 0 True"]


def test_an_item_taken_out_of_its_collection_lies_in_no_deck(build):
    out = build.run(prelude=PRELUDE, code="""
        items = [p.audios.add_audio(CLIP), p.videos.add_video(MOVIE), p.images.add_image(IMAGE)]
        print([lies(item, take_out=True) for item in items], len(p.audios), len(p.videos), len(p.images))
        print([lies(item) for item in reloaded(p).audios])
    """).stdout.splitlines()
    assert out == ["['Deck Removed', 'Deck Removed', 'Deck Removed'] 0 0 0", "[]"]


def test_a_sound_given_from_no_deck_is_the_decks_own_item(build):
    # A hyperlink made on its own that plays another deck's clip, given to this deck's shape: it
    # plays this deck's item of the same data, which the saved form holds once.
    out = build.run(prelude=PRELUDE, code="""
        other = z.Presentation()
        link = z.Hyperlink('http://example.com/')
        link.sound = other.audios.add_audio(CLIP)
        box(p, 'b').hyperlink_click = link
        sound = sh[-1].hyperlink_click.sound
        print(len(p.audios), sound == p.audios[0], lies(sound), bytes_of(p).count(MARK))
        again = reloaded(p)
        print(again.zeduva[0].shapes[-1].hyperlink_click.sound == again.audios[0], len(other.audios))
    """).stdout.splitlines()
    assert out == ["1 True Deck 1", "True 1"]


def test_data_is_found_once_whatever_changed_the_clips_it_is_looked_for_among(build):
    # The clip holding some data is looked up by a key of that data: each route that changes
    # what a collection holds, or what a clip's data is, must leave the lookup right. Clips of one
    # length differ only in bytes the key may pass over (the middle of 1 MB).
    out = build.run(prelude=PRELUDE, code="""
        def big(i):
            data = bytearray(PNG + bytes(1 << 20))
            data[len(PNG) + (1 << 19) + 3] = i
            return bytes(data)
        images = p.images
        alike = [images.add_image(big(i)) for i in range(1, 41)]
        print('alike', len(images), all(images.add_image(big(i)) == alike[i - 1] for i in range(1, 41)))
        # A replace moves an image to its new data; the data it held is no longer found.
        a, b = alike[0], alike[1]
        a.replace_image(IMAGE)
        print('replaced', images.add_image(IMAGE) == a, images.add_image(big(1)) not in (a, b), len(images))
        # Two images of the same data (one replaced with the other's): the first is found.
        b.replace_image(IMAGE)
        print('same data', images.add_image(IMAGE) == a)
        # An image whose last user went left the collection: its data makes a new image.
        frame = sh.add_picture_frame(z.ShapeType.RECTANGLE, 0, 0, 10, 10, images.add_image(PNG + b'gone'))
        gone = frame.picture_format.picture.image
        sh.remove(frame)
        again = images.add_image(PNG + b'gone')
        print('left', again != gone, images.add_image(PNG + b'gone') == again)
        # Reopened: the data finds the deck's own.
        q = reloaded(p)
        print('reloaded', all(q.images.add_image(big(i)) == q.images[i - 1] for i in range(3, 41)), len(q.images) == len(images))
        clips = [p.audios.add_audio(CLIP + bytes([i])) for i in range(30)] + [p.videos.add_video(MOVIE + bytes([i])) for i in range(30)]
        q = reloaded(p)
        print('clips', all(p.audios.add_audio(CLIP + bytes([i])) == clips[i] for i in range(30)),
              all(q.videos.add_video(MOVIE + bytes([i])) == q.videos[i] for i in range(30)), len(q.audios), len(q.videos))
    """).stdout.splitlines()
    assert out == ["alike 40 True", "replaced True True 41", "same data True", "left True True",
                   "reloaded True True", "clips True True 30 30"]
