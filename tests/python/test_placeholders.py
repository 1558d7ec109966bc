"""Placeholders through the real runtime: those a new deck's master and layouts hold, those a slide
made on a layout gets, the base placeholder each reads what it leaves unsaid from (its frame, the
formats of its text, its fill and line), the footer, date and slide number that follow a slide's
header and footer settings, and all of it after a save and a load and in clones."""
import pytest

PRELUDE = """
import math
import zelkor.zeduva as z
P, L, F = z.PlaceholderType, z.SlideLayoutType, z.FillType
from decks import reloaded
def kind(x):
    # a placeholder shape: its kind, type, index, size, orientation and frame in effect
    h = x.placeholder
    return (type(x).__name__, h.type.name, h.index, h.size.name, h.orientation.name, x.x, x.y, x.width, x.height)
def kinds(page):
    return [kind(x) for x in page.shapes]
def where(x):
    # the page a shape lies on and its place there
    return (x.slide.name, list(x.slide.shapes).index(x)) if x is not None else None
def bases_say(p):
    # the titles of layout 1 and of the master, each saying part of the text, fill, line and frame
    # format; the two titles
    from zelkor.pictura import Color
    layout_title, master_title = p.layout_zeduva[1].shapes[0], p.masters[0].shapes[0]
    # text: the layout title's own text before the master title's, before the master's title style
    p.masters[0].title_style.get_level(0).default_portion_format.font_height = 44
    master_title.text_frame.text_frame_format.text_style.get_level(0).default_portion_format.font_bold = z.NullableBool.TRUE
    layout_title.text_frame.text = "Click to edit"
    layout_title.text_frame.paragraphs[0].portions[0].portion_format.font_italic = z.NullableBool.TRUE
    layout_title.text_frame.paragraphs[0].portions[0].portion_format.font_height = 40
    # fill and line: the nearest base's that says them
    master_title.fill_format.fill_type = F.SOLID
    master_title.fill_format.solid_fill_color.color = Color(0xFF112233)
    master_title.line_format.width, master_title.line_format.dash_style = 3, z.LineDashStyle.DASH
    layout_title.line_format.width = 5
    # the text frame's format: the nearest base frame's that says each value
    master_title.text_frame.text_frame_format.anchoring_type = z.TextAnchorType.BOTTOM
    master_title.text_frame.text_frame_format.margin_left = 9
    layout_title.text_frame.text_frame_format.margin_left = 20
    return layout_title, master_title
"""

TITLE = ("AutoShape", "TITLE", 0, "FULL", "HORIZONTAL", 66.0, 29.0, 828.0, 104.0)
BODY = ("AutoShape", "BODY", 1, "FULL", "HORIZONTAL", 66.0, 144.0, 828.0, 343.0)
CONTENT = ("AutoShape", "OBJECT", 1, "FULL", "HORIZONTAL", 66.0, 144.0, 828.0, 343.0)


def footers(first):
    return [("AutoShape", "DATE_AND_TIME", first, "QUARTER", "HORIZONTAL", 66.0, 500.0, 216.0, 29.0),
            ("AutoShape", "FOOTER", first + 1, "QUARTER", "HORIZONTAL", 318.0, 500.0, 324.0, 29.0),
            ("AutoShape", "SLIDE_NUMBER", first + 2, "QUARTER", "HORIZONTAL", 678.0, 500.0, 216.0, 29.0)]


# each page of a new deck: what it holds of its own, then its date, footer and slide number
PAGES = [
    ("Master", [TITLE, BODY] + footers(2)),
    ("Title Slide", [("AutoShape", "CENTERED_TITLE", 0, "FULL", "HORIZONTAL", 120.0, 88.0, 720.0, 188.0),
                     ("AutoShape", "SUBTITLE", 1, "FULL", "HORIZONTAL", 120.0, 284.0, 720.0, 130.0)] + footers(10)),
    ("Title and Content", [TITLE, CONTENT] + footers(10)),
    ("Section Header", [("AutoShape", "TITLE", 0, "FULL", "HORIZONTAL", 66.0, 135.0, 828.0, 224.0),
                        ("AutoShape", "BODY", 1, "FULL", "HORIZONTAL", 66.0, 361.0, 828.0, 118.0)] + footers(10)),
    ("Two Content", [TITLE, ("AutoShape", "OBJECT", 1, "HALF", "HORIZONTAL", 66.0, 144.0, 408.0, 343.0),
                     ("AutoShape", "OBJECT", 2, "HALF", "HORIZONTAL", 486.0, 144.0, 408.0, 343.0)] + footers(10)),
    ("Title Only", [TITLE] + footers(10)),
    ("Blank", footers(10)),
]


def test_a_new_decks_master_and_layouts_hold_the_placeholders_of_their_kind(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        for deck in (p, reloaded(p)):
            pages = [deck.masters[0]] + list(deck.layout_zeduva)
            print([(page.name, kinds(page)) for page in pages])
            # each an auto shape with an empty text frame, on the 960 by 540 slide
            print(all(x.text_frame.text == "" and x.x + x.width <= 960 and x.y + x.height <= 540
                      for page in pages for x in page.shapes))
        # a layout added by type holds that type's placeholders; one of a type the table does not name, a title
        master = p.masters[0]
        print([kind(x)[1:3] for x in master.layout_zeduva.add(L.TEXT, "text").shapes],
              [kind(x)[1:3] for x in p.layout_zeduva.add(master, L.CUSTOM, "own").shapes])
    """).stdout.splitlines()
    assert out[:4] == [repr(PAGES), "True"] * 2
    assert out[4] == ("[('TITLE', 0), ('BODY', 1), ('DATE_AND_TIME', 10), ('FOOTER', 11), ('SLIDE_NUMBER', 12)] "
                      "[('TITLE', 0), ('DATE_AND_TIME', 10), ('FOOTER', 11), ('SLIDE_NUMBER', 12)]")


def test_a_slide_holds_its_layouts_placeholders_and_stands_where_they_stand(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        slides = [p.zeduva[0]] + [p.zeduva.add_empty_slide(layout) for layout in list(p.layout_zeduva)[1:]]
        slides.append(p.zeduva.insert_empty_slide(0, p.layout_zeduva[3]))
        for i, s in enumerate(slides):
            s.name = str(i)
        for deck in (p, reloaded(p)):
            for s in sorted(deck.zeduva, key=lambda s: s.name):
                # each takes its base's frame and has none of its own; its base is the layout's, whose base is the master's
                print(s.name, kinds(s), all(math.isnan(x.raw_frame.x) for x in s.shapes),
                      [(where(x.get_base_placeholder()), where(x.get_base_placeholder().get_base_placeholder()))
                       for x in s.shapes])
        print(p.masters[0].shapes[0].get_base_placeholder())
    """).stdout.splitlines()
    own = [kinds[:len(kinds) - 3] for _, kinds in PAGES[1:]]
    bases = [
        [(("Title Slide", 0), ("Master", 0)), (("Title Slide", 1), ("Master", 1))],
        [(("Title and Content", 0), ("Master", 0)), (("Title and Content", 1), ("Master", 1))],
        [(("Section Header", 0), ("Master", 0)), (("Section Header", 1), ("Master", 1))],
        [(("Two Content", 0), ("Master", 0)), (("Two Content", 1), ("Master", 1)), (("Two Content", 2), ("Master", 1))],
        [(("Title Only", 0), ("Master", 0))],
        [],
    ]
    rows = [f"{i} {own[i]!r} True {bases[i]!r}" for i in range(6)] + [f"6 {own[3]!r} True {bases[3]!r}"]
    assert out == rows * 2 + ["None"]


def test_a_placeholder_follows_its_base_until_it_says_its_own(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        s = p.zeduva.add_empty_slide(p.layout_zeduva[1])
        title, content = s.shapes
        layout_title = p.layout_zeduva[1].shapes[0]
        layout_title.x, layout_title.height = 100, 50
        print(kind(title)[5:])
        # a value set gives the placeholder a frame of its own, the others as they were in effect
        title.y = 10
        layout_title.x = 200
        print(kind(title)[5:], title.raw_frame.x)
        # a shape given another's placeholder fills the layout's of its type and index, else of its type
        box = s.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 1, 2, 3, 4)
        box.add_placeholder(p.layout_zeduva[3].shapes[2].placeholder)
        print(where(box.get_base_placeholder()), kind(box)[1:3], box.x)
        box.remove_placeholder()
        print(box.get_base_placeholder(), box.x)
        # a new layout brings new bases; one without a placeholder of the type leaves none
        s.layout_slide = p.layout_zeduva[5]
        print(title.get_base_placeholder(), content.get_base_placeholder(), kind(content)[5:])
        # a new slide size moves the layout's placeholders, and the slide's with them
        s.layout_slide = p.layout_zeduva[1]
        p.slide_size.set_size(480, 270, z.ZeduvAizeScaleType.ENSURE_FIT)
        print(kind(content)[5:], kind(title)[5:])
    """).stdout.splitlines()
    assert out == [
        "(100.0, 29.0, 828.0, 50.0)",
        "(100.0, 10.0, 828.0, 50.0) 100.0",
        "('Title and Content', 1) ('OBJECT', 2) 1.0",
        "None 1.0",
        "None None (0.0, 0.0, 0.0, 0.0)",
        "(33.0, 72.0, 414.0, 171.5) (50.0, 5.0, 414.0, 25.0)",
    ]


CLONES = [
    # in its own deck and into another: the clone fills its own layout's placeholders (the target's copy)
    ("q = p", "q.zeduva.add_clone(s)", "Title and Content"),
    ("q = z.Presentation()", "q.zeduva.add_clone(s)", "Title and Content"),
    # onto another layout: the placeholders it lacks of the layout's are put on it too
    ("q = z.Presentation()", "q.zeduva.add_clone(s, q.layout_zeduva[3])", "Two Content"),
    ("q = z.Presentation()", "q.zeduva.insert_clone(0, s, q.masters[0], True)", "Title and Content"),
]


@pytest.mark.parametrize("before, call, layout", CLONES)
def test_a_clones_placeholders_fill_the_layout_of_the_clone(build, before, call, layout):
    out = build.run(prelude=PRELUDE, code=f"""
        p = z.Presentation()
        s = p.zeduva.add_empty_slide(p.layout_zeduva[1])
        s.shapes[0].text_frame.text = "Plan"
        {before}
        c = {call}
        for deck in (q, reloaded(q)):
            c = [x for x in deck.zeduva if x.shapes and x.shapes[0].text_frame.text == "Plan"][-1]
            bases = [x.get_base_placeholder() for x in c.shapes]
            print(c.layout_slide.name, [kind(x)[1:3] for x in c.shapes], [where(b) for b in bases],
                  all(b.slide == c.layout_slide and b.presentation == deck for b in bases), kind(c.shapes[1])[5:])
    """).stdout.splitlines()
    shapes = {"Title and Content": "[('TITLE', 0), ('OBJECT', 1)]",
              "Two Content": "[('TITLE', 0), ('OBJECT', 1), ('OBJECT', 2)]"}[layout]
    bases = {"Title and Content": [(layout, 0), (layout, 1)], "Two Content": [(layout, 0), (layout, 1), (layout, 2)]}[layout]
    frame = {"Title and Content": "(66.0, 144.0, 828.0, 343.0)", "Two Content": "(66.0, 144.0, 408.0, 343.0)"}[layout]
    assert out == [f"{layout} {shapes} {bases!r} True {frame}"] * 2


def test_the_footer_date_and_number_follow_the_slides_settings(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        s = p.zeduva[0]
        hf = s.header_footer_manager
        hf.set_footer_text("Acme")
        hf.set_footer_visibility(True)
        hf.set_date_time_visibility(True)
        footer = s.shapes[2]
        print(kinds(s)[2:], footer.text_frame.text, where(footer.get_base_placeholder()), hf.is_footer_visible)
        hf.set_date_time_text("May")
        hf.set_footer_visibility(True)
        print(len(s.shapes), s.shapes[3].text_frame.text)
        hf.set_footer_visibility(False)
        print([kind(x)[1] for x in s.shapes], hf.is_footer_visible, hf.is_date_time_visible)
        # a date placeholder taken off by hand is no date shown
        s.shapes.remove(s.shapes[2])
        print(hf.is_date_time_visible)
        # the presentation's settings reach every slide; a save keeps them
        other = p.zeduva.add_empty_slide(p.layout_zeduva[5])
        p.header_footer_manager.set_all_slide_numbers_visibility(True)
        for deck in (p, reloaded(p)):
            print([([kind(x)[1] for x in t.shapes], t.header_footer_manager.is_slide_number_visible) for t in deck.zeduva])
        # the placeholder alone holds whether it shows: one cloned onto the slide from its layout shows
        t = p.zeduva.add_empty_slide(p.layout_zeduva[4])
        t.shapes.add_clone(p.layout_zeduva[4].shapes[2])
        shown = [reloaded(p).zeduva[2].header_footer_manager.is_footer_visible]
        t.header_footer_manager.set_footer_visibility(False)
        shown += [t.header_footer_manager.is_footer_visible, reloaded(p).zeduva[2].header_footer_manager.is_footer_visible]
        print(shown, [kind(x)[1] for x in t.shapes])
    """).stdout.splitlines()
    date = ("AutoShape", "DATE_AND_TIME", 10, "QUARTER", "HORIZONTAL", 66.0, 500.0, 216.0, 29.0)
    footer = ("AutoShape", "FOOTER", 11, "QUARTER", "HORIZONTAL", 318.0, 500.0, 324.0, 29.0)
    shown = "[(['CENTERED_TITLE', 'SUBTITLE', 'SLIDE_NUMBER'], True), (['SLIDE_NUMBER'], True)]"
    assert out == [
        f"{[footer, date]!r} Acme ('Title Slide', 3) True",
        "4 May",
        "['CENTERED_TITLE', 'SUBTITLE', 'DATE_AND_TIME'] False True",
        "False",
        shown,
        shown,
        "[True, False, False] ['TITLE']",
    ]


def test_what_a_placeholder_leaves_unsaid_is_read_through_its_bases(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        s = p.zeduva.add_empty_slide(p.layout_zeduva[1])
        title, content = s.shapes
        title.text_frame.text = "Plan"
        layout_title, master_title = bases_say(p)
        def read(slide):
            t = slide.shapes[0]
            e = t.text_frame.paragraphs[0].portions[0].portion_format.get_effective()
            fill, line = t.fill_format.get_effective(), t.line_format.get_effective()
            frame = t.text_frame.text_frame_format.get_effective()
            return (e.font_height, e.font_bold, e.font_italic, fill.fill_type.name, fill.solid_fill_color, line.width,
                    line.dash_style.name, slide.shapes[1].fill_format.get_effective().fill_type.name,
                    frame.anchoring_type.name, frame.margin_left, slide.shapes[1].text_frame.text_frame_format.get_effective().margin_left)
        print(read(s))
        print(read(reloaded(p).zeduva[1]))
        # what the placeholder says itself wins
        title.text_frame.paragraphs[0].portions[0].portion_format.font_height = 20
        title.fill_format.fill_type = F.NO_FILL
        title.line_format.dash_style = z.LineDashStyle.SOLID
        title.text_frame.text_frame_format.anchoring_type = z.TextAnchorType.CENTER
        print(read(s))
        # the master title's text comes next where the layout's says nothing; the master's style last
        layout_title.text_frame.paragraphs[0].portions[0].portion_format.font_height = float("nan")
        title.text_frame.paragraphs[0].portions[0].portion_format.font_height = float("nan")
        print(read(s)[:2])
        master_title.text_frame.text_frame_format.text_style.get_level(0).default_portion_format.font_height = 36
        print(read(s)[:2])
    """).stdout.splitlines()
    fill = "Color(argb=0xFF112233)"
    assert out == [
        f"(40.0, True, True, 'SOLID', {fill}, 5.0, 'DASH', 'NO_FILL', 'BOTTOM', 20.0, 7.2)",
        f"(40.0, True, True, 'SOLID', {fill}, 5.0, 'DASH', 'NO_FILL', 'BOTTOM', 20.0, 7.2)",
        "(20.0, True, True, 'NO_FILL', Color(argb=0x00000000), 5.0, 'SOLID', 'NO_FILL', 'CENTER', 20.0, 7.2)",
        "(44.0, True)",
        "(36.0, True)",
    ]


def test_a_title_and_a_centred_title_fill_each_other_at_both_steps(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        title_layout, content_layout = p.layout_zeduva[0], p.layout_zeduva[1]
        s = p.zeduva.add_empty_slide(content_layout)
        s.shapes[0].text_frame.text = "Plan"
        # a title slide's own title given a plain title's placeholder still finds the centred title
        box = p.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10)
        box.add_placeholder(s.shapes[0].placeholder)
        box.raw_frame = None
        # a slide with a title cloned onto the title slide layout: its title serves the centred
        # title (no second title is added), the subtitle is added
        c = p.zeduva.add_clone(s, title_layout)
        for deck in (p, reloaded(p)):
            slides = list(deck.zeduva)
            centred = deck.layout_zeduva[0].shapes[0]
            print(where(slides[0].shapes[-1].get_base_placeholder()), kind(slides[0].shapes[-1])[5:],
                  where(centred.get_base_placeholder()),
                  [kind(x)[1:3] for x in slides[-1].shapes], where(slides[-1].shapes[0].get_base_placeholder()),
                  kind(slides[-1].shapes[0])[5:])
    """).stdout.splitlines()
    assert out == ["('Title Slide', 0) (120.0, 88.0, 720.0, 188.0) ('Master', 0) "
                   "[('TITLE', 0), ('OBJECT', 1), ('SUBTITLE', 1)] ('Title Slide', 0) (120.0, 88.0, 720.0, 188.0)"] * 2


# the layouts with a piece of content: what each holds besides its date, footer and slide number
PIECES = [
    ("TABLE", [("TITLE", 0), ("TABLE", 1)]),
    ("CHART", [("TITLE", 0), ("CHART", 1)]),
    ("TEXT_AND_CHART", [("TITLE", 0), ("BODY", 1), ("CHART", 2)]),
    ("CHART_AND_TEXT", [("TITLE", 0), ("BODY", 2), ("CHART", 1)]),
    ("DIAGRAM", [("TITLE", 0), ("DIAGRAM", 1)]),
    ("TEXT_AND_CLIP_ART", [("TITLE", 0), ("BODY", 1), ("CLIP_ART", 2)]),
    ("CLIP_ART_AND_TEXT", [("TITLE", 0), ("BODY", 2), ("CLIP_ART", 1)]),
    ("CLIP_ART_AND_VERTICAL_TEXT", [("TITLE", 0), ("BODY", 2), ("CLIP_ART", 1)]),
    ("TEXT_AND_MEDIA", [("TITLE", 0), ("BODY", 1), ("MEDIA", 2)]),
    ("MEDIA_AND_TEXT", [("TITLE", 0), ("BODY", 2), ("MEDIA", 1)]),
    ("VERTICAL_TITLE_AND_TEXT_OVER_CHART", [("TITLE", 0), ("BODY", 1), ("CHART", 2)]),
    ("PICTURE_AND_CAPTION", [("TITLE", 0), ("PICTURE", 1), ("BODY", 2)]),
    ("TITLE_OBJECT_AND_CAPTION", [("TITLE", 0), ("OBJECT", 1), ("BODY", 2)]),
]


def test_a_layout_with_a_piece_of_content_holds_its_placeholder(build):
    out = build.run(prelude=PRELUDE, code=f"""
        p = z.Presentation()
        types = [L[name] for name in {[name for name, _ in PIECES]!r}]
        for t in types:
            p.layout_zeduva.add(p.masters[0], t, t.name)
        picture = p.zeduva.add_empty_slide(p.layout_zeduva.get_by_type(L.PICTURE_AND_CAPTION))
        for deck in (p, reloaded(p)):
            print([[kind(x)[1:3] for x in deck.layout_zeduva.get_by_type(t).shapes][:-3] for t in types])
            layout = deck.layout_zeduva.get_by_type(L.PICTURE_AND_CAPTION)
            # each stands on the slide and, beside the title, fills the master's body
            print(all(x.x + x.width <= 960 and x.y + x.height <= 540 for t in types for x in deck.layout_zeduva.get_by_type(t).shapes),
                  kinds(layout)[:3], where(layout.shapes[1].get_base_placeholder()))
            # a slide on it holds a picture placeholder that stands where the layout's does
            s = deck.zeduva[1]
            print([kind(x) for x in s.shapes], [where(x.get_base_placeholder()) for x in s.shapes])
    """).stdout.splitlines()
    picture = [("AutoShape", "TITLE", 0, "FULL", "HORIZONTAL", 66.0, 36.0, 311.0, 126.0),
               ("AutoShape", "PICTURE", 1, "FULL", "HORIZONTAL", 410.0, 78.0, 484.0, 384.0),
               ("AutoShape", "BODY", 2, "HALF", "HORIZONTAL", 66.0, 162.0, 311.0, 324.0)]
    assert out == [repr([kinds for _, kinds in PIECES]),
                   f"True {picture!r} ('Master', 1)",
                   f"{picture!r} {[('PICTURE_AND_CAPTION', i) for i in range(3)]!r}"] * 2


# where a slide's title is cloned, and whether the clone still finds a base there
LEAVING = [
    # into a group shape on its own slide: a grouped shape fills no placeholder
    ("g = s.shapes.add_group_shape(); c = g.shapes.add_clone(title)", False),
    # onto a slide of a layout with no title
    ("c = p.zeduva.add_empty_slide(p.layout_zeduva[5]).shapes.add_clone(title)", False),
    # into another deck's slide that has none
    ("q = z.Presentation(); c = q.zeduva.add_empty_slide(q.layout_zeduva[5]).shapes.add_clone(title)", False),
    # the whole slide cloned onto a layout without a title
    ("q = z.Presentation(); c = q.zeduva.add_clone(s, q.layout_zeduva[5]).shapes[0]", False),
    # where the chain reaches, the clone keeps inheriting: onto a slide of the same layout, and its
    # slide into another deck, which brings the layout along
    ("c = p.zeduva.add_empty_slide(p.layout_zeduva[1]).shapes.add_clone(title)", True),
    ("q = z.Presentation(); c = q.zeduva.add_clone(s).shapes[0]", True),
]


@pytest.mark.parametrize("clone, reached", LEAVING)
def test_a_clone_that_leaves_its_chain_reads_what_its_source_read(build, clone, reached):
    out = build.run(prelude=PRELUDE, code=f"""
        p = z.Presentation()
        s = p.zeduva.add_empty_slide(p.layout_zeduva[1])
        title = s.shapes[0]
        title.text_frame.text = "Plan"
        title.text_frame.paragraphs[0].portions[0].portion_format.font_underline = z.TextUnderlineType.SINGLE
        layout_title, master_title = bases_say(p)
        layout_title.x, layout_title.height = 100, 50
        def read(t):
            e = t.text_frame.paragraphs[0].portions[0].portion_format.get_effective()
            fill, line = t.fill_format.get_effective(), t.line_format.get_effective()
            frame = t.text_frame.text_frame_format.get_effective()
            return ((t.x, t.y, t.width, t.height), e.font_height, e.font_bold, e.font_underline.name, fill.fill_type.name,
                    fill.solid_fill_color, line.width, line.dash_style.name, frame.anchoring_type.name, frame.margin_left)
        source = read(title)
        {clone}
        deck = c.presentation
        at = (list(deck.zeduva).index(c.slide), list(c.slide.shapes).index(c) if c.parent_group is None else None)
        print(read(c) == source, c.get_base_placeholder() is not None, c.text_frame.text)
        # a clone that left its chain holds what it read; one that did not follows its base's change
        for under in (layout_title, c.get_base_placeholder()):
            if under is not None:
                under.x = 300
        def found(deck):
            page = deck.zeduva[at[0]]
            return page.shapes[at[1]] if at[1] is not None else page.shapes[-1].shapes[0]
        again = found(deck)
        print(read(again)[0][0], read(again)[1:] == source[1:])
        print(read(found(reloaded(deck))) == read(again))
    """).stdout.splitlines()
    assert out == [f"True {reached} Plan", f"{300.0 if reached else 100.0} True", "True"]
