"""A clone brings what it shows: a shape, chart or page that lies in no deck (taken off its page,
or on a page its deck removed) holds what it was given from any deck, and its clone, also into
the deck it last lay in, shows the target's own image of the same bytes, live and reopened (the
test build reports a save that meets another deck's image). A clone of a page animates the shapes
it copies: an effect or a trigger on a shape of another page, which decks of an earlier build hold,
is left out of the clone, into another deck and into its own, while the source keeps its own."""
import pathlib

import pytest

PRELUDE = """
import zelkor.zeduva as z
from decks import MP4, PNG, box, reloaded
c = z.charts

def picture_fill(fill, image):
    fill.fill_type = z.FillType.PICTURE
    fill.picture_fill_format.picture.image = image

def pictured(bullet, fill, deck):
    # A picture bullet and a picture fill of the deck's images "bullet" and "fill".
    bullet.type = z.BulletType.PICTURE
    bullet.picture.image = deck.images.add_image(PNG + b"bullet")
    picture_fill(fill, deck.images.add_image(PNG + b"fill"))

def tail(image):
    return None if image is None else bytes(image.binary_data)[-4:]

def shown(bullet, fill, deck):
    # The bytes the bullet's and the fill's pictures end with, and whether each is the deck's own.
    images = [bullet.picture.image, fill.picture_fill_format.picture.image]
    return [tail(image) for image in images], all(image is not None and image in deck.images for image in images)

def in_frame(frame, deck):
    paragraph = frame.paragraphs[0]
    return shown(paragraph.paragraph_format.bullet, paragraph.portions[0].portion_format.fill_format, deck)

def in_chart(chart, deck):
    text = chart.text_format
    return shown(text.paragraph_format.bullet, text.portion_format.fill_format, deck)
"""

# How a shape comes to show another deck's pictures while it lies in no deck, which deck it was
# taken from (`home`) and the deck it is cloned into (`target`, its home or a third deck): `taken`
# is the shape, `told` reads what its clone in a deck shows.
ROUTES = {
    # the text format of p's chart, whose bullet and fill show p's images, copied to a shape off r's slide
    "text format copied": """
        p, r = z.Presentation(), z.Presentation()
        chart = p.zeduva[0].shapes.add_chart(c.ChartType.PIE, 10, 10, 400, 300)
        pictured(chart.text_format.paragraph_format.bullet, chart.text_format.portion_format.fill_format, p)
        taken = box(r, "r")
        r.zeduva[0].shapes.remove(taken)
        chart.text_format.copy_to(taken.text_frame)
        home, told = r, lambda clone, deck: in_frame(clone.text_frame, deck)
    """,
    # p's images set on the bullet and the fill of a shape off r's slide
    "images set": """
        p, r = z.Presentation(), z.Presentation()
        taken = box(r, "r")
        r.zeduva[0].shapes.remove(taken)
        paragraph = taken.text_frame.paragraphs[0]
        pictured(paragraph.paragraph_format.bullet, paragraph.portions[0].portion_format.fill_format, p)
        home, told = r, lambda clone, deck: in_frame(clone.text_frame, deck)
    """,
    # a chart off p's slide that takes q's pictures by copy_from
    "chart copied from": """
        p, q = z.Presentation(), z.Presentation()
        taken = p.zeduva[0].shapes.add_chart(c.ChartType.PIE, 10, 10, 400, 300)
        p.zeduva[0].shapes.remove(taken)
        source = box(q, "q").text_frame
        pictured(source.paragraphs[0].paragraph_format.bullet, source.paragraphs[0].portions[0].portion_format.fill_format, q)
        taken.text_format.copy_from(source)
        home, told = p, in_chart
    """,
}


@pytest.mark.parametrize("route", ROUTES)
@pytest.mark.parametrize("into", ["its own deck", "a third deck"])
def test_a_clone_of_a_shape_in_no_deck_shows_the_targets_own_images(build, route, into):
    # Into the deck the shape was taken from, as into a third one, the clone shows both pictures,
    # each the target's own image of the same bytes, live and reopened; the target holds those two.
    out = build.run(prelude=PRELUDE, code=ROUTES[route] + f"""
        target = home if {into == "its own deck"} else z.Presentation()
        clone = target.zeduva[0].shapes.add_clone(taken)
        again = reloaded(target)
        print(told(clone, target), told(again.zeduva[0].shapes[-1], again), len(target.images), len(again.images))
    """).stdout.splitlines()
    assert out == ["([b'llet', b'fill'], True) ([b'llet', b'fill'], True) 2 2"]


def test_pages_and_clips_that_lie_in_no_deck_come_back_whole(build):
    # A removed slide and a removed layout, given another deck's image, and cloned back into their
    # deck, show that deck's image of the same bytes, live and reopened; a picture, video and audio
    # frame taken off their slide and cloned back show their deck's clip itself, which had left.
    out = build.run(prelude=PRELUDE, code="""
        from decks import WAVE
        def frames(page):
            return [x for x in page.shapes if hasattr(x, 'picture_format')]
        p, r = z.Presentation(), z.Presentation()
        slide = r.zeduva.add_empty_slide(r.layout_zeduva[0])
        frame = slide.shapes.add_picture_frame(z.ShapeType.RECTANGLE, 0, 0, 20, 10, r.images.add_image(PNG + b"slide"))
        r.zeduva.remove(slide)
        frame.picture_format.picture.image = p.images.add_image(PNG + b"from p")
        clone = r.zeduva.add_clone(slide)
        again = reloaded(r).zeduva[-1]
        print(tail(frames(clone)[0].picture_format.picture.image), frames(clone)[0].picture_format.picture.image in r.images,
              tail(frames(again)[0].picture_format.picture.image))
        layout = r.layout_zeduva[1]
        frame = layout.shapes.add_picture_frame(z.ShapeType.RECTANGLE, 0, 0, 20, 10, r.images.add_image(PNG + b"layout"))
        r.layout_zeduva.remove(layout)
        frame.picture_format.picture.image = p.images.add_image(PNG + b"of p")
        clone = r.masters[0].layout_zeduva.add_clone(layout)
        print(tail(frames(clone)[0].picture_format.picture.image), frames(clone)[0].picture_format.picture.image in r.images)
        r = z.Presentation()
        shapes = r.zeduva[0].shapes
        image, video, audio = r.images.add_image(PNG + b"back"), r.videos.add_video(MP4 + b"back"), r.audios.add_audio(WAVE + b"back")
        taken = [shapes.add_picture_frame(z.ShapeType.RECTANGLE, 0, 0, 10, 10, image), shapes.add_video_frame(0, 0, 10, 10, video),
                 shapes.add_audio_frame_embedded(0, 0, 10, 10, audio)]
        for shape in taken:
            shapes.remove(shape)
        print(len(r.images), len(r.videos), len(r.audios))
        back = [shapes.add_clone(shape) for shape in taken]
        print(back[0].picture_format.picture.image == image, back[1].embedded_video == video, back[2].embedded_audio == audio,
              len(r.images), len(r.videos), len(r.audios))
    """).stdout.splitlines()
    assert out == ["b'om p' True b'om p'", "b'of p' True", "0 0 0", "True True True 1 1 1"]


SAVED = pathlib.Path(__file__).parent / "data" / "saved" / "fd406f0"


def test_a_clone_of_a_page_animates_only_the_shapes_it_copies(build):
    # fd406f0 let a slide animate, and be started by, shapes of another slide, and a layout animate
    # a slide's shape. Its deck reads as that build read it and saves whole. A clone of the slide,
    # into another deck or its own, keeps the effects and the sequence of its own shapes (on the
    # clone's shapes) and the text animation's effect, which has no target; the effects on the other
    # slide's shape and the sequence it starts are left out, live and reopened. So does the layout
    # brought with the slide, and the layout's clone. The deck keeps all it had.
    deck = SAVED / "animation_across_slides"
    out = build.run(code=f"""
        import json
        import zelkor.zeduva as z
        import saved_decks as S
        from decks import bytes_of, reloaded
        def line(page):
            named = lambda effect: f"{{effect.type.name}}/{{getattr(effect.target_shape, 'name', None)}}"
            own = all(effect.target_shape is None or effect.target_shape in page.shapes
                      for sequence in [page.timeline.main_sequence, *page.timeline.interactive_sequences] for effect in sequence)
            return ([named(effect) for effect in page.timeline.main_sequence],
                    [(getattr(sequence.trigger_shape, 'name', None), [named(effect) for effect in sequence])
                     for sequence in page.timeline.interactive_sequences], own)
        p = z.Presentation({str(deck) + ".pptx"!r})
        with open({str(deck) + ".json"!r}) as told:
            want = json.load(told)
        print(json.loads(json.dumps(S.describe(p))) == want, S.describe(reloaded(p)) == S.describe(p), bytes_of(reloaded(p)) == bytes_of(p))
        source, layout = line(p.zeduva[0]), line(p.zeduva[0].layout_slide)
        q = z.Presentation()
        clones = [q.zeduva.add_clone(p.zeduva[0]), p.zeduva.add_clone(p.zeduva[0])]
        print(line(clones[0]) == line(reloaded(q).zeduva[-1]), line(clones[1]) == line(reloaded(p).zeduva[-1]))
        for clone in clones:
            print(line(clone))
        print(line(clones[0].layout_slide), line(p.layout_zeduva.add_clone(p.zeduva[0].layout_slide)))
        print(line(p.zeduva[0]) == source, line(p.zeduva[0].layout_slide) == layout, source)
    """).stdout.splitlines()
    kept = "(['FADE/Own-marker', 'DISSOLVE/None'], [('Own-button-marker', ['BOUNCE/Own-marker'])], True)"
    assert out == [
        "True True True",
        "True True",
        kept,
        kept,
        "(['BLINK/Layout-marker'], [], True) (['BLINK/Layout-marker'], [], True)",
        "True True (['FADE/Own-marker', 'FLY/Far-marker', 'DISSOLVE/None'], [('Own-button-marker', ['BOUNCE/Own-marker', "
        "'SPIN/Far-marker']), ('Far-button-marker', ['ZOOM/Own-marker'])], False)",
    ]
