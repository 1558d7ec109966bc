"""A numbered bullet in effect counts: its number is where the run of numbered paragraphs it is in
starts, plus the numbered paragraphs before it at its depth in that run (deeper ones pass over it,
one of less depth or one at its depth that is not numbered ends it), written in the style's form."""
import pytest

PRELUDE = """
from decks import framed, reloaded
import zelkor.zeduva as z
N = z.NumberedBulletStyle
def numbered(frame, texts, start=1, style=N.BULLET_ARABIC_PERIOD):
    # One paragraph per (text, depth, numbered) in the frame, numbered ones in the style.
    frame.paragraphs.clear()
    for text, depth, is_numbered in texts:
        paragraph = z.Paragraph()
        paragraph.text = text
        f = paragraph.paragraph_format
        f.depth = depth
        if is_numbered:
            f.bullet.type = z.BulletType.NUMBERED
            f.bullet.numbered_bullet_style = style
            f.bullet.numbered_bullet_start_with = start
        else:
            f.bullet.type = z.BulletType.NONE
        frame.paragraphs.add(paragraph)
def values(frame):
    return [p.paragraph_format.get_effective().bullet.actual_bullet_value for p in frame.paragraphs]
"""

# (paragraphs as (depth, numbered), start, style, the values in effect)
CASES = [
    ([(0, True)] * 3, 3, "BULLET_ARABIC_PERIOD", ["3.", "4.", "5."]),
    ([(0, True)] * 3, 1, "BULLET_ROMAN_UC_PERIOD", ["I.", "II.", "III."]),
    ([(0, True)] * 4, 8, "BULLET_ROMAN_LC_PAREN_RIGHT", ["viii)", "ix)", "x)", "xi)"]),
    ([(0, True)] * 3, 25, "BULLET_ALPHA_UC_PAREN_BOTH", ["(Y)", "(Z)", "(AA)"]),
    ([(0, True)] * 2, 1, "BULLET_ALPHA_LC_PERIOD", ["a.", "b."]),
    ([(0, True)] * 2, 9, "BULLET_ARABIC_PLAIN", ["9", "10"]),
    # deeper paragraphs pass over the count; a shallower one or an unnumbered one ends the run
    ([(0, True), (1, True), (1, True), (0, True), (0, False), (0, True)], 1, "BULLET_ARABIC_PERIOD",
     ["1.", "1.", "2.", "2.", "", "1."]),
    ([(1, True), (0, True), (1, True)], 1, "BULLET_ARABIC_PAREN_RIGHT", ["1)", "1)", "1)"]),
]


@pytest.mark.parametrize("paragraphs, start, style, expected", CASES)
def test_numbered_paragraphs_count_in_their_run_and_style(build, paragraphs, start, style, expected):
    out = build.run(prelude=PRELUDE, code=f"""
        p, slide, shape, frame = framed()
        numbered(frame, [(str(i), depth, is_numbered) for i, (depth, is_numbered) in enumerate({paragraphs!r})],
                 {start}, N.{style})
        print(values(frame))
        print(values(reloaded(p).zeduva[0].shapes[0].text_frame))
    """).stdout.splitlines()
    assert out == [str(expected)] * 2


# (each numbered paragraph's start value and style, the values in effect)
RUNS = [
    ([(1, "BULLET_ARABIC_PERIOD")] * 2 + [(10, "BULLET_ARABIC_PERIOD")] * 2, ["1.", "2.", "10.", "11."]),
    ([(1, "BULLET_ARABIC_PERIOD")] * 2 + [(1, "BULLET_ALPHA_LC_PERIOD")] * 2, ["1.", "2.", "a.", "b."]),
    ([(1, "BULLET_ARABIC_PERIOD"), (5, "BULLET_ARABIC_PERIOD"), (1, "BULLET_ARABIC_PERIOD")], ["1.", "5.", "1."]),
]


@pytest.mark.parametrize("bullets, expected", RUNS)
def test_a_run_has_one_scheme_and_one_start_value(build, bullets, expected):
    # Another scheme or start value begins a new run, live and reopened; an edit of a bullet read
    # before is read after it.
    out = build.run(prelude=PRELUDE, code=f"""
        p, slide, shape, frame = framed()
        numbered(frame, [(str(i), 0, True) for i in range({len(bullets)})])
        print(values(frame))
        for paragraph, (start, style) in zip(frame.paragraphs, {bullets!r}):
            paragraph.paragraph_format.bullet.numbered_bullet_start_with = start
            paragraph.paragraph_format.bullet.numbered_bullet_style = getattr(N, style)
        print(values(frame))
        print(values(reloaded(p).zeduva[0].shapes[0].text_frame))
    """).stdout.splitlines()
    assert out == [str([f"{i + 1}." for i in range(len(bullets))])] + [str(expected)] * 2
