"""What a deck sends of the slides it leaves out: a save of some slides holds the sections that
hold them, the media they and every master and layout use, their comments and those comments'
authors, and nothing of the other slides; a slide removed takes its comments with it (a reply to
one of them answers none) and the media only it used. The saved bytes are searched for each
slide's marked texts and bytes."""
import pytest

PRELUDE = """
import datetime, io
import zelkor.zeduva as z
from zelkor.pictura import PointF
from decks import MP4, PNG, WAVE, bytes_of, reloaded
SF = z.export.SaveFormat
T = datetime.datetime(2026, 2, 3)

def mark(text):
    return text.encode('utf-16-le')

p = z.Presentation()
one = p.zeduva[0]
two = p.zeduva.add_empty_slide(p.layout_zeduva[0])
p.sections.add_section('Opening Section', one)
p.sections.add_section('Second Only Section', two)
one.shapes.add_picture_frame(z.ShapeType.RECTANGLE, 0, 0, 10, 10, p.images.add_image(PNG + b'FIRST-IMAGE'))
two.shapes.add_picture_frame(z.ShapeType.RECTANGLE, 0, 0, 10, 10, p.images.add_image(PNG + b'SECOND-IMAGE'))
two.shapes.add_video_frame(0, 0, 10, 10, p.videos.add_video(MP4 + b'SECOND-VIDEO'))
two.shapes.add_audio_frame_embedded(0, 0, 10, 10, io.BytesIO(WAVE + b'SECOND-SOUND'))
layout = p.layout_zeduva[3]
layout.background.type = z.BackgroundType.OWN_BACKGROUND
layout.background.fill_format.fill_type = z.FillType.PICTURE
layout.background.fill_format.picture_fill_format.picture.image = p.images.add_image(PNG + b'LAYOUT-IMAGE')
p.images.add_image(PNG + b'UNUSED-IMAGE')
kept = p.comment_authors.add_author('Kai Berg', 'KB').comments.add_comment('Opening remark', one, PointF(1, 1), T)
hana = p.comment_authors.add_author('Hana Ruiz', 'HR')
remark = hana.comments.add_comment('Internal remark', two, PointF(1, 1), T)
reply = p.comment_authors[0].comments.add_comment('Reply remark', one, PointF(2, 2), T)
reply.parent_comment = remark

MARKS = {'first': b'FIRST-IMAGE', 'layout': b'LAYOUT-IMAGE', 'unused': b'UNUSED-IMAGE', 'image': b'SECOND-IMAGE',
         'video': b'SECOND-VIDEO', 'sound': b'SECOND-SOUND', 'opening': mark('Opening Section'),
         'section': mark('Second Only Section'), 'remark': mark('Internal remark'), 'author': mark('Hana Ruiz'),
         'kept': mark('Opening remark'), 'kai': mark('Kai Berg')}

def held(data):
    return sorted(name for name, marked in MARKS.items() if marked in data)

def read(deck):
    return ([s.name for s in deck.sections], [a.name for a in deck.comment_authors],
            [(c.text, c.slide.slide_number if c.slide else None, c.parent_comment.text if c.parent_comment else None)
             for a in deck.comment_authors for c in a.comments],
            len(deck.images), len(deck.videos), len(deck.audios))
"""

BOTH = ['first', 'kai', 'kept', 'layout', 'opening']
SECOND = ['author', 'image', 'remark', 'section', 'sound', 'video']


@pytest.mark.parametrize("numbers, held, reads", [
    ([1], BOTH, "(['Opening Section'], ['Kai Berg'], [('Opening remark', 1, None), ('Reply remark', 1, None)], 2, 0, 0)"),
    ([2], ['author', 'image', 'layout', 'remark', 'section', 'sound', 'video'],
     "(['Second Only Section'], ['Hana Ruiz'], [('Internal remark', 1, None)], 2, 1, 1)"),
    # Slide 1 moved behind slide 2 joins its section, which then holds both.
    ([2, 1], sorted(set(BOTH + SECOND) - {'section'}),
     "(['Opening Section'], ['Kai Berg', 'Hana Ruiz'], [('Opening remark', 2, None), ('Reply remark', 2, 'Internal remark'), "
     "('Internal remark', 1, None)], 3, 1, 1)"),
])
@pytest.mark.parametrize("fmt", ["PPTX", "ODP"])
def test_a_save_of_some_slides_holds_only_what_they_use(build, numbers, held, reads, fmt):
    out = build.run(prelude=PRELUDE, code=f"""
        buffer = io.BytesIO()
        p.save(buffer, {numbers!r}, SF.{fmt})
        print(held(buffer.getvalue()))
        print(read(z.Presentation(io.BytesIO(buffer.getvalue()))))
        # The deck saved from keeps all it had.
        print(held(bytes_of(p)) == sorted(MARKS), read(p))
    """).stdout.splitlines()
    assert out[:2] == [str(held), reads]
    assert out[2] == ("True (['Opening Section', 'Second Only Section'], ['Kai Berg', 'Hana Ruiz'], [('Opening remark', 1, None), "
                      "('Reply remark', 1, 'Internal remark'), ('Internal remark', 2, None)], 4, 1, 1)")


@pytest.mark.parametrize("removal, sections", [
    ("two.remove()", ['Opening Section', 'Second Only Section']),
    ("p.zeduva.remove_at(1)", ['Opening Section', 'Second Only Section']),
    ("p.sections.remove_section_with_zeduva(p.sections[1])", ['Opening Section']),
])
def test_a_removed_slide_takes_its_comments_and_media(build, removal, sections):
    out = build.run(prelude=PRELUDE, code=f"""
        {removal}
        print(read(p), [c.text for c in hana.comments], remark.slide)
        print(read(reloaded(p)))
        print(held(bytes_of(p)))
    """).stdout.splitlines()
    whole = f"({sections!r}, ['Kai Berg', 'Hana Ruiz'], [('Opening remark', 1, None), ('Reply remark', 1, None)], 3, 0, 0)"
    left = sorted(['author', 'first', 'kai', 'kept', 'layout', 'opening', 'unused'] + ['section'] * (len(sections) > 1))
    assert out == [whole + " [] None", whole, str(left)]
