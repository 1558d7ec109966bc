"""What a deck takes with an object made in Python: it looks into all of it, as if each link and
each content were given directly. Another deck's place is refused with the error a direct set
gives, another deck's content becomes a copy of the deck's own, an image the deck's own; an
operation or constructor given a deck's content holds a copy of it. A member that takes a value of
any kind refuses an object that is no value, where it would drop it; a category or point is made
of its own chart's cells only."""

PRELUDE = r"""
from decks import PNG, box, bytes_of as saved, math_deck, reloaded
import zelkor.zeduva as z
A, C, M = z.animation, z.charts, z.mathtext
def math(deck):
    return deck.zeduva[0].shapes[0].text_frame.paragraphs[0].portions[0].math_paragraph
def chart(p):
    return p.zeduva[0].shapes.add_chart(C.ChartType.CLUSTERED_COLUMN, 0, 0, 40, 30)
def attempt(call):
    try:
        call()
        return 'taken'
    except RuntimeError as error:
        return str(error).split('): ', 1)[1].split(' (Parameter')[0]
"""

# Deck b's math element `e` (its text "B") put into deck a by an operation or a constructor made
# in Python: a's bytes hold a copy, which b's later edit leaves as it was.
MATH_ROUTES = [
    "M.MathBlock([M.MathematicalText('y').divide(e)])",
    "M.MathBlock([e])",
    "M.MathBlock(e)",
    "M.MathBlock([M.MathematicalText('y').join(e)])",
    "M.MathBlock([M.MathematicalText('y').set_subscript(e)])",
    "M.MathBlock([M.MathematicalText('y').radical(e)])",
    "M.MathBlock([M.MathematicalText('y').set_upper_limit(e)])",
]


def test_math_made_in_python_holds_a_copy_of_another_decks_elements(build):
    code = "\n".join(f"""
a, b = math_deck(M.MathBlock(M.MathematicalText('A'))), math_deck(M.MathBlock(M.MathematicalText('B')))
e = math(b)[0][0]
math(a).add({route})
before, theirs = saved(a), saved(b)
e.value = 'EDITED'
print(saved(a) == before, saved(b) != theirs, saved(reloaded(a)) == before)
""" for route in MATH_ROUTES)
    out = build.run(code, prelude=PRELUDE).stdout.split("\n")
    assert out[:-1] == ["True True True"] * len(MATH_ROUTES), list(zip(MATH_ROUTES, out))


def test_what_python_made_brings_no_other_decks_content_nor_places(build):
    code = r"""
a, b = math_deck(M.MathBlock(M.MathematicalText('A'))), math_deck(M.MathBlock(M.MathematicalText('B')))
# a math text made with b's run format holds its own copy of it
f = box(b, 'b').text_frame.paragraphs[0].portions[0].portion_format
f.font_height = 30
t = M.MathematicalText('x', f)
math(a).add(M.MathBlock(t))
t.format.font_height = 12
print(f.font_height, t.format.font_height)
# a math portion made in Python given b's block
portion = M.MathPortion()
portion.math_paragraph.add(math(b)[0])
box(a, 'a').text_frame.paragraphs[0].portions.add(portion)
before = saved(a)
math(b)[0][0].value = 'EDITED'
print(saved(a) == before, b'EDITED' not in saved(a))

# links to another deck's places are refused where the deck takes them, and change nothing
shape = box(b, 'b')
target = a.zeduva[0].timeline.main_sequence.add_effect(box(a, 'a'), A.EffectType.FLY, A.EffectSubtype.NONE,
                                                       A.EffectTriggerType.ON_CLICK)
before = saved(a)
s = A.SetEffect(); s.to = shape
c = A.CommandEffect(); c.shape_target = shape
slide = b.zeduva.add_empty_slide(b.layout_zeduva[0])
p = z.Paragraph(); r = z.Portion('jump'); r.portion_format.hyperlink_click = z.Hyperlink(slide); p.portions.add(r)
print(attempt(lambda: target.behaviors.add(s)), attempt(lambda: target.behaviors.add(c)),
      attempt(lambda: a.zeduva[0].shapes[0].text_frame.paragraphs.add(p)), saved(a) == before)
# a place of the deck itself is taken
s.to = a.zeduva[0].shapes[0]
print(attempt(lambda: target.behaviors.add(s)))
"""
    assert build.run(code, prelude=PRELUDE).stdout.split("\n")[:-1] == [
        "30.0 12.0",
        "True True",
        "The object is in another presentation. The object is in another presentation. "
        "The slide is in another presentation. True",
        "taken",
    ]


def test_a_picture_bullet_made_in_python_brings_its_image_as_the_decks_own(build):
    code = r"""
a, b = z.Presentation(), z.Presentation()
image = b.images.add_image(PNG)
p = z.Paragraph()
p.text = 'pictured'
p.paragraph_format.bullet.type = z.BulletType.PICTURE
p.paragraph_format.bullet.picture.image = image
frame = box(a, 'a').text_frame
frame.paragraphs.add(p)
own = frame.paragraphs[1].paragraph_format.bullet.picture.image
again = reloaded(a).zeduva[0].shapes[-1].text_frame.paragraphs[1].paragraph_format.bullet.picture.image
print(len(a.images), own == a.images[0], own.binary_data == PNG, again is not None and again.binary_data == PNG)
# a replacement takes the other image's bytes and adds nothing
mine = a.images.add_image(b'GIF89a\x01\x00\x01\x00')
mine.replace_image(image)
print(len(a.images), mine.binary_data == PNG)
"""
    assert build.run(code, prelude=PRELUDE).stdout.split("\n")[:-1] == ["1 True True True", "2 True"]


# A paragraph made in Python that something of deck b gets into, at any step of its making, or
# while it lay in b: deck a looks into it as it takes it (its run's picture, its bullet's picture
# as a's own image; a link to b's slide refused).
FROM_B = [
    # a run given b's image, then put into the paragraph, and the same the other way round
    ("r = z.Portion('r'); fill(r); p = z.Paragraph(); p.portions.add(r)", "run"),
    ("r = z.Portion('r'); p = z.Paragraph(); p.portions.add(r); fill(r)", "run"),
    # a run given a link to b's slide before or after it joins the paragraph
    ("r = z.Portion('r'); link(r); p = z.Paragraph(); p.portions.add(r)", "refused"),
    ("r = z.Portion('r'); p = z.Paragraph(); p.portions.add(r); link(r)", "refused"),
    # its own part given a's image and b's in turn
    ("p = z.Paragraph(); bullet(p, mine); bullet(p, image)", "bullet"),
    # taken out of b, where it took b's image (which then left b's images, as nothing else uses it)
    ("p = z.Paragraph(); frame_b.paragraphs.add(p); bullet(p, image); frame_b.paragraphs.remove(p)", "bullet"),
    ("p = z.Paragraph(); bullet(p, image); frame_b.paragraphs.add(p); frame_b.paragraphs.remove(p)", "bullet"),
]


def test_a_paragraph_made_in_python_is_looked_into_once_anything_of_another_deck_got_in(build):
    code = "\n".join(f"""
a, b = z.Presentation(), z.Presentation()
image, frame_b = b.images.add_image(PNG), box(b, 'b').text_frame
mine = a.images.add_image(b'GIF89a\\x01\\x00\\x01\\x00')
slide = b.zeduva.add_empty_slide(b.layout_zeduva[0])
def fill(r):
    r.portion_format.fill_format.fill_type = z.FillType.PICTURE
    r.portion_format.fill_format.picture_fill_format.picture.image = image
def link(r):
    r.portion_format.hyperlink_click = z.Hyperlink(slide)
def bullet(p, picture):
    p.paragraph_format.bullet.type = z.BulletType.PICTURE
    p.paragraph_format.bullet.picture.image = picture
{steps}
frame = box(a, 'a').text_frame
outcome = attempt(lambda: frame.paragraphs.add(p))
if outcome == 'taken':
    taken = frame.paragraphs[1]
    run = taken.portions[0].portion_format.fill_format.picture_fill_format.picture.image if {kind!r} == 'run' else None
    shown = run or taken.paragraph_format.bullet.picture.image
    outcome = [x.binary_data == PNG for x in a.images] == [False] * (len(a.images) - 1) + [True] and shown == a.images[-1]
print(outcome)
""" for steps, kind in FROM_B)
    out = build.run(code, prelude=PRELUDE).stdout.split("\n")[:-1]
    expected = {"run": "True", "bullet": "True", "refused": "The slide is in another presentation."}
    assert out == [expected[kind] for _, kind in FROM_B], list(zip(FROM_B, out))


# A member that takes a value of any kind, given an object of the model that is no value.
NO_VALUES = [
    ("t = chart(a).chart_data.chart_data_workbook.get_cell(0, 'B2')", "setattr(t, 'value', x)", "t.value"),
    ("t = chart(a).chart_data.categories[0]", "setattr(t, 'as_literal', x)", "t.as_literal"),
    ("t = chart(a).chart_data.categories", "t.add(x)", "len(t)"),
    ("t = A.SetEffect()", "setattr(t, 'to', x)", "t.to"),
]
GIVEN = ["z.Paragraph()", "z.Portion('p')", "box(b, 'b').text_frame.paragraphs[0]"]


def test_a_member_of_any_value_refuses_an_object_that_is_no_value(build):
    code = "\n".join(f"""
a, b = z.Presentation(), z.Presentation()
{setup}
before, read = saved(a), {read}
x = {given}
print(attempt(lambda: {call}), saved(a) == before, {read} == read)
""" for setup, call, read in NO_VALUES for given in GIVEN)
    out = build.run(code, prelude=PRELUDE).stdout.split("\n")[:-1]
    kind = {"z.Paragraph()": "Paragraph", "z.Portion('p')": "Portion", "box(b, 'b').text_frame.paragraphs[0]": "Paragraph"}
    assert out == [f"A {kind[given]} is not a value: give a number, a text, a date or a place of a presentation (a cell). True True"
                   for _ in NO_VALUES for given in GIVEN]


def test_categories_and_points_take_their_own_charts_cells_only(build):
    code = r"""
a = z.Presentation()
mine, other = chart(a), chart(a)
cell = other.chart_data.chart_data_workbook.get_cell(0, 'A9', 'THEIRS')
series = mine.chart_data.series[0]
before = saved(a)
print(attempt(lambda: mine.chart_data.categories.add(cell)),
      attempt(lambda: series.data_points.add_data_point_for_bar_series(cell)), saved(a) == before)
own = mine.chart_data.chart_data_workbook.get_cell(0, 'A9', 'MINE')
print(mine.chart_data.categories.add(own).value, series.data_points.add_data_point_for_bar_series(own).value.data)
"""
    assert build.run(code, prelude=PRELUDE).stdout.split("\n")[:-1] == [
        "The cell is of another chart's workbook. The cell is of another chart's workbook. True",
        "MINE MINE",
    ]
