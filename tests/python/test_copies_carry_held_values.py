"""A copy, a split and a clone give what a deck holds as the deck holds it. A deck saved before a
font height was checked holds heights that a setter refuses today (below zero, infinite); each
road that copies text formats (the copies of portions and paragraphs, their adds from another
frame, the splits of highlighting, a chart's text format from and to a frame, a table's text
format, a replacement's format, the clone of a shape, of a slide and of a placeholder that leaves
its chain) carries such a height as it was, live and after a save and reopening, while a setter
given one still refuses it and changes nothing."""
import pytest

PRELUDE = """
import hashlib, io, struct
import zelkor.zeduva as z
from zelkor.pictura import Color
from decks import reloaded
from probe import attempt
YELLOW = Color(0xFFFFFF00)
# Heights the deck is built with, each of one place, which its saved form then holds otherwise:
# the form an earlier build wrote of what it was given, with its checksum made again.
PLACES = {"run": 1234.5, "end": 1235.5, "default": 1236.5, "style": 1237.5, "layout": 1238.5}

def held_deck(held):
    p = z.Presentation()
    layout_title = p.layout_zeduva[1].shapes[0]
    layout_title.text_frame.text = "Click to edit"
    layout_title.text_frame.paragraphs[0].portions[0].portion_format.font_height = PLACES["layout"]
    s = p.zeduva.add_empty_slide(p.layout_zeduva[1])
    s.shapes[0].text_frame.text = "Plan"
    box = s.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 300, 60)
    box.name, box.text_frame.text = "held", "hello world"
    para = box.text_frame.paragraphs[0]
    para.portions[0].portion_format.font_height = PLACES["run"]
    para.end_paragraph_portion_format.font_height = PLACES["end"]
    para.paragraph_format.default_portion_format.font_height = PLACES["default"]
    box.text_frame.text_frame_format.text_style.get_level(0).default_portion_format.font_height = PLACES["style"]
    other = s.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 80, 300, 60)
    other.name, other.text_frame.text = "other", "x"
    s.shapes.add_chart(z.charts.ChartType.CLUSTERED_COLUMN, 10, 150, 300, 200).name = "chart"
    table = s.shapes.add_table(320, 10, [50, 50], [20, 20])
    table.name, table.rows[0][0].text_frame.text = "table", "c"
    out = io.BytesIO()
    p.save(out, z.export.SaveFormat.PPTX)
    body = out.getvalue()[:-32]
    for height in PLACES.values():
        assert body.count(struct.pack("<f", height)) == 1
        body = body.replace(struct.pack("<f", height), struct.pack("<f", held))
    return z.Presentation(io.BytesIO(body + hashlib.sha256(body[7:]).digest()))

def named(d, name, page=1):
    return next(x for x in d.zeduva[page].shapes if x.name == name)

def frame(d, name, page=1):
    return named(d, name, page).text_frame

def carried(shape):
    # The heights of the four places of the held box's text, as a copy of the box reads them.
    para = shape.text_frame.paragraphs[0]
    return [para.portions[0].portion_format.font_height, para.end_paragraph_portion_format.font_height,
            para.paragraph_format.default_portion_format.font_height,
            shape.text_frame.text_frame_format.text_style.get_level(0).default_portion_format.font_height]

def paragraph_heights(para):
    return [para.portions[0].portion_format.font_height, para.end_paragraph_portion_format.font_height,
            para.paragraph_format.default_portion_format.font_height]
"""

# What a road copies on the held deck `d` (its slide `s`, the held box `box` with its first
# paragraph `para` and run `run`, the box `other`, the chart and the table), and the heights read
# where the copy lies, in `d` (the deck the road leaves the copy in), with how many it reads (a
# split one a run): each is the held one.
ROADS = {
    "a portion's copy": ("frame(d, 'other').paragraphs[0].portions.add(z.Portion(run))",
                         "[frame(d, 'other').paragraphs[0].portions[1].portion_format.font_height]", 1),
    "a portion of another frame": ("frame(d, 'other').paragraphs[0].portions.add(run)",
                                   "[frame(d, 'other').paragraphs[0].portions[1].portion_format.font_height]", 1),
    "a portion of the factory": ("frame(d, 'other').paragraphs[0].portions.insert(0, z.PortionFactory().create_portion(run))",
                                 "[frame(d, 'other').paragraphs[0].portions[0].portion_format.font_height]", 1),
    "a paragraph's copy": ("frame(d, 'other').paragraphs.add(z.Paragraph(para))",
                           "paragraph_heights(frame(d, 'other').paragraphs[1])", 3),
    "a paragraph of another frame": ("frame(d, 'other').paragraphs.add(para)",
                                     "paragraph_heights(frame(d, 'other').paragraphs[1])", 3),
    "a paragraph of the factory": ("frame(d, 'other').paragraphs.add(z.ParagraphFactory().create_paragraph(para))",
                                   "paragraph_heights(frame(d, 'other').paragraphs[1])", 3),
    # a split run's tail is a copy of it
    "a highlighted text": ("box.text_frame.highlight_text('world', YELLOW)",
                           "[r.portion_format.font_height for r in frame(d, 'held').paragraphs[0].portions]", 2),
    "a highlighted pattern": ("box.text_frame.highlight_regex('o w', YELLOW, None)",
                              "[r.portion_format.font_height for r in frame(d, 'held').paragraphs[0].portions]", 3),
    # the chart takes the frame's formats (its text style too) and gives them to another frame: to
    # its run, its paragraph's default characters and its text style, not to its end mark
    "a chart's text format": ("named(d, 'chart').text_format.copy_from(box.text_frame); "
                              "named(d, 'chart').text_format.copy_to(frame(d, 'other'))",
                              "[named(d, 'chart').text_format.portion_format.font_height, "
                              "*(h for i, h in enumerate(carried(named(d, 'other'))) if i != 1)]", 4),
    "a table's text format": ("named(d, 'table').set_text_format(run.portion_format)",
                              "[named(d, 'table').rows[0][0].text_frame.paragraphs[0].portions[0].portion_format.font_height]", 1),
    "a replacement's format": ("z.util.SlideUtil.find_and_replace_text(d, False, 'x', 'y', run.portion_format)",
                               "[frame(d, 'other').paragraphs[0].portions[0].portion_format.font_height]", 1),
    "a shape's clone": ("s.shapes.add_clone(box).name = 'clone'", "carried(named(d, 'clone'))", 4),
    "a slide's clone into another deck": ("d = z.Presentation(); d.zeduva.add_clone(s)", "carried(named(d, 'held'))", 4),
    # the title's clone finds no base in a group, nor on a layout with no title, and takes what its
    # layout's title text gives
    "a placeholder's clone out of its chain": (
        "s.shapes.add_group_shape().shapes.add_clone(s.shapes[0])",
        "[d.zeduva[1].shapes[-1].shapes[0].text_frame.text_frame_format.text_style.get_level(0)"
        ".default_portion_format.font_height]", 1),
    "a slide's clone onto a layout with no title": (
        "d = z.Presentation(); d.zeduva.add_clone(s, d.layout_zeduva[5])",
        "[d.zeduva[1].shapes[0].text_frame.text_frame_format.text_style.get_level(0).default_portion_format.font_height, "
        "*carried(named(d, 'held'))]", 5),
}


# A height held, and as a refusal of it writes it.
HELD = [("-1.0", "-1"), ("float('inf')", "Infinity")]


@pytest.mark.parametrize("held, written", HELD, ids=[written for _, written in HELD])
@pytest.mark.parametrize("road", ROADS)
def test_a_copy_carries_a_height_the_deck_holds_and_a_setter_still_refuses_it(build, road, held, written):
    copy, read, count = ROADS[road]
    out = build.run(prelude=PRELUDE, code=f"""
        held = {held}
        d = held_deck(held)
        s = d.zeduva[1]
        box = named(d, 'held')
        para = box.text_frame.paragraphs[0]
        run = para.portions[0]
        print(carried(box) == [held] * 4)
        {copy}
        live = {read}
        print(len(live), live == [held] * len(live))
        d = reloaded(d)
        print({read} == live)
        # the setters refuse the held height after the copy as before it, and change nothing
        print(attempt(lambda: setattr(run.portion_format, 'font_height', held)), run.portion_format.font_height == held)
    """).stdout.splitlines()
    refused = (f"RuntimeError: Proxy error(System.ArgumentOutOfRangeException): A font height is a finite number of "
               f"zero or more (or NaN, not set), not {written}. (Parameter 'value') True")
    assert out[:3] == ["True", f"{count} True", "True"], out
    assert out[3] == refused


def test_every_format_that_holds_a_height_still_refuses_one_from_a_caller(build):
    # The held deck's formats, one of a copy and a new one: each refuses a height below zero or
    # infinite, keeping what it held, and takes zero and NaN (not set).
    out = build.run(prelude=PRELUDE, code="""
        d = held_deck(-1.0)
        box = named(d, 'held')
        para = box.text_frame.paragraphs[0]
        formats = {"run": para.portions[0].portion_format, "end": para.end_paragraph_portion_format,
                   "default": para.paragraph_format.default_portion_format,
                   "style": box.text_frame.text_frame_format.text_style.get_level(0).default_portion_format,
                   "copy": z.Portion(para.portions[0]).portion_format,
                   "chart": named(d, 'chart').text_format.portion_format, "new": z.PortionFormat()}
        for name, form in formats.items():
            before = repr(form.font_height)
            refused = [attempt(lambda: setattr(form, 'font_height', value)).split(': ')[-1] for value in (-0.5, float('-inf'))]
            kept = repr(form.font_height) == before
            taken = []
            for value in (0.0, float('nan')):
                form.font_height = value
                taken.append(repr(form.font_height))
            print(name, refused, kept, taken)
    """).stdout.splitlines()
    refused = ["A font height is a finite number of zero or more (or NaN, not set), not {}. (Parameter 'value')".format(v)
               for v in ("-0.5", "-Infinity")]
    assert out == [f"{name} {refused!r} True ['0.0', 'nan']" for name in
                   ("run", "end", "default", "style", "copy", "chart", "new")]
