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


CHAINED = PRELUDE + """
B = z.BulletType
def chained(setup):
    # A slide of the layout with content, its content placeholder holding two paragraphs, and the
    # steps given run on the master's body style (`master`), the layout's placeholder paragraph
    # (`layout`) and the slide's paragraphs (`slide`, a list).
    p = z.Presentation()
    page = p.zeduva.add_empty_slide(p.layout_zeduva[1])
    body = page.shapes[1]
    body.text_frame.text = "one\\rtwo"
    master = page.layout_slide.master_slide.body_style.get_level(0).bullet
    layout = page.layout_slide.shapes[1].text_frame.paragraphs[0].paragraph_format.bullet
    slide = [paragraph.paragraph_format.bullet for paragraph in body.text_frame.paragraphs]
    exec(setup)
    return p
def views(p):
    # Each paragraph's bullet in effect, through the paragraph's view and through its bullet's own.
    def told(v):
        return f"{v.type.name} {v.char} {v.height:g} {v.numbered_bullet_start_with} {v.actual_bullet_value!r}"
    paragraphs = p.zeduva[1].shapes[1].text_frame.paragraphs
    return [(told(q.paragraph_format.get_effective().bullet), told(q.paragraph_format.bullet.get_effective()))
            for q in paragraphs]
"""

# (steps on the master's body style, the layout's paragraph and the slide's, each paragraph's bullet in effect)
CHAIN_LEVELS = [
    ("master.type, master.char, master.height = B.SYMBOL, '\u25a0', 80", ["SYMBOL \u25a0 80 1 '\u25a0'"] * 2),
    ("master.type = B.SYMBOL; layout.char = '\u25a0'; slide[1].height = 50",
     ["SYMBOL \u25a0 100 1 '\u25a0'", "SYMBOL \u25a0 50 1 '\u25a0'"]),
    ("master.type = B.NUMBERED; slide[0].numbered_bullet_start_with = 10", ["NUMBERED \u2022 100 10 '10.'", "NUMBERED \u2022 100 1 '1.'"]),
    ("master.type = B.NUMBERED; layout.numbered_bullet_start_with = 5", ["NUMBERED \u2022 100 5 '5.'", "NUMBERED \u2022 100 5 '6.'"]),
    ("master.type, master.numbered_bullet_start_with = B.NUMBERED, 3; slide[1].type = B.NUMBERED",
     ["NUMBERED \u2022 100 3 '3.'", "NUMBERED \u2022 100 3 '4.'"]),
    # A start said is said, one of 1 too, wherever the kind is said.
    ("master.type, master.numbered_bullet_start_with = B.NUMBERED, 3; layout.numbered_bullet_start_with = 1",
     ["NUMBERED \u2022 100 1 '1.'", "NUMBERED \u2022 100 1 '2.'"]),
]


@pytest.mark.parametrize("setup, shown", CHAIN_LEVELS)
def test_a_bullet_in_effect_is_taken_setting_by_setting_through_the_chain(build, setup, shown):
    # Both views of each paragraph's bullet give what the paragraph shows, its start number taken
    # from the nearest level that says one, live and reopened.
    out = build.run(prelude=CHAINED, code=f"""
        p = chained({setup!r})
        print(views(p))
        print(views(reloaded(p)) == views(p))
    """).stdout.splitlines()
    assert out == [str([(each, each) for each in shown]), "True"]
