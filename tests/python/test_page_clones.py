"""Clones of slides, layouts and masters, in their own and in another presentation, read back
through the API: the copies of the source's shapes (a group's too) on the clone, its notes, header
and footer settings, custom data and comments, and where the clone's layout and master come from;
a clone that changes leaves its source as it was; the comments a slide gives by author."""
import pytest


PRELUDE = """
import datetime
import zelkor.zeduva as z
from zelkor.pictura import PointF
from probe import attempt
T, S = z.SlideLayoutType, z.ShapeType
WHEN = datetime.datetime(2026, 3, 4)
def bare(p):
    # p with the placeholders taken off every page, so that a page holds what the test puts there
    for page in [*p.masters, *p.layout_zeduva, *p.zeduva]:
        page.shapes.clear()
    return p
def source():
    # p: a master with a logo, its own layout "Custom" with a banner and the date shown (which puts
    # the date placeholder on it), and on that layout the slide s: a box (text, lock, link), a group
    # with a circle (a path), a control, notes, the footer shown, a tag, and comments of Ada and Bob
    # (a reply, a comment on the box, one elsewhere); the footer shown puts the footer placeholder
    # on s
    p = bare(z.Presentation())
    master = p.masters[0]
    master.shapes.add_auto_shape(S.RECTANGLE, 900, 500, 40, 20).name = "logo"
    layout = p.layout_zeduva.add(master, T.CUSTOM, "Custom")
    layout.shapes.clear()
    layout.shapes.add_auto_shape(S.RECTANGLE, 0, 0, 960, 80).name = "banner"
    layout.header_footer_manager.set_date_time_visibility(True)
    s = p.zeduva.add_empty_slide(layout)
    s.name = "source"
    box = s.shapes.add_auto_shape(S.RECTANGLE, 10, 20, 300, 40)
    box.name = "box"
    box.add_text_frame("hello")
    box.auto_shape_lock.size_locked = True
    box.hyperlink_manager.set_external_hyperlink_click("https://example.org")
    group = s.shapes.add_group_shape()
    group.name = "group"
    circle = group.shapes.add_auto_shape(S.ELLIPSE, 50, 60, 70, 80)
    circle.name = "circle"
    path = z.GeometryPath()
    path.line_to(PointF(10, 10))
    circle.set_geometry_path(path)
    s.controls.add_control(z.ControlType.WINDOWS_MEDIA_PLAYER, 1, 2, 3, 4).properties.add("URL", "clip.mp4")
    notes = s.notes_slide_manager.add_notes_slide()
    notes.shapes.add_auto_shape(S.RECTANGLE, 0, 0, 100, 20).add_text_frame("say hello")
    s.header_footer_manager.set_footer_visibility(True)
    s.custom_data.tags.add("owner", "ada")
    ada, bob = p.comment_authors.add_author("Ada", "A"), p.comment_authors.add_author("Bob", "B")
    asked = ada.comments.add_comment("why?", s, PointF(1, 2), WHEN)
    bob.comments.add_comment("because", s, PointF(3, 4), WHEN).parent_comment = asked
    bob.comments.add_comment("elsewhere", p.zeduva[0], PointF(5, 6), WHEN)
    ada.comments.add_modern_comment("nice box", s, box, PointF(7, 8), WHEN)
    return p, s, layout, master
def target():
    # q: a new presentation that already has an author named Bob
    q = bare(z.Presentation())
    q.comment_authors.add_author("Bob", "Bb")
    return q
def shapes(page):
    # each shape: name, kind, frame, text, size lock, link, paths; a group with its shapes
    out = []
    for x in page.shapes:
        f, item = x.frame, f"{x.name}:{type(x).__name__}"
        item += f"({f.x:g},{f.y:g},{f.width:g},{f.height:g})"
        if isinstance(x, z.AutoShape):
            link = getattr(x.hyperlink_click, "external_url", None)
            item += f" {x.text_frame} {x.auto_shape_lock.size_locked} {link} {len(x.get_geometry_paths())}"
        if isinstance(x, z.GroupShape):
            item += str(shapes(x))
        out.append(item)
    return out
def on(page):
    # every shape, a group's too, is on the page and in its presentation
    def walk(c):
        for x in c:
            yield x
            if isinstance(x, z.GroupShape):
                yield from walk(x.shapes)
    return all(x.slide == page and x.presentation == page.presentation for x in walk(page.shapes))
def comments(q, c):
    def one(m):
        parent = m.parent_comment
        return (m.text, parent and (parent.text, parent.slide == c), getattr(m, "shape", None) and m.shape == c.shapes[0])
    return [(a.name, a.initials, [one(m) for m in c.get_slide_comments(a)]) for a in q.comment_authors]
def read_slide(q, c):
    notes, hf, layout = c.notes_slide_manager.notes_slide, c.header_footer_manager, c.layout_slide
    masters = list(q.masters)
    return [
        (c.name, q.zeduva.index_of(c), shapes(c), on(c),
         [(x.name, list(x.properties), x.slide == c, x.presentation == q) for x in c.controls]),
        ([str(x.text_frame) for x in notes.shapes], notes.parent_slide == c, on(notes), hf.is_footer_visible,
         hf.is_slide_number_visible, c.custom_data.tags.get_value_by_index(0)),
        comments(q, c),
        (layout.name, masters.index(layout.master_slide), len(masters), len(q.layout_zeduva), shapes(layout)),
    ]
def read_layout(q, l):
    masters = list(q.masters)
    return [
        (l.name, l.layout_type.name, shapes(l), on(l), l.header_footer_manager.is_date_time_visible, l in q.layout_zeduva),
        (masters.index(l.master_slide), len(masters), list(l.master_slide.layout_zeduva).index(l), len(q.layout_zeduva),
         shapes(l.master_slide)),
    ]
def read_master(q, m):
    return [
        (m.name, shapes(m), on(m), list(q.masters).index(m), len(q.masters), len(q.layout_zeduva)),
        [(l.name, shapes(l), on(l), l in q.layout_zeduva) for l in m.layout_zeduva if len(l.shapes)],
    ]
"""

BOX = "box:AutoShape(10,20,300,40) hello True https://example.org 0"
GROUP = "group:GroupShape(50,60,70,80)['circle:AutoShape(50,60,70,80)  False None 1']"
LOGO = "logo:AutoShape(900,500,40,20)  False None 0"
BANNER = "banner:AutoShape(0,0,960,80)  False None 0"
# the source's layout: the banner, and the date placeholder that showing the date put on it
CUSTOM = [BANNER, "Date Placeholder 2:AutoShape(66,500,216,29)  False None 0"]
# the footer placeholder that showing the footer put on the slide (where the layout has none, where
# a layout's footer stands)
FOOTER = "Footer Placeholder 3:AutoShape(318,500,324,29)  False None 0"
CONTENT = ("source", [BOX, GROUP, FOOTER], True, [("WINDOWS_MEDIA_PLAYER0", ["URL=clip.mp4"], True, True)])
NOTES = (["say hello"], True, True, True, False, "ada")
# the comments in the source presentation's authors, and in the target's (Bob was there)
OWN_COMMENTS = [("Ada", "A", [("why?", None, None), ("nice box", None, True)]),
                ("Bob", "B", [("because", ("why?", True), None)])]
OTHER_COMMENTS = [("Bob", "Bb", [("because", ("why?", True), None)]),
                  ("Ada", "A", [("why?", None, None), ("nice box", None, True)])]


# a slide's clone at the index reads back its content, notes, comments and layout (its name, its
# master's place, the numbers of masters and layouts, the layout's shapes)
def clone(index, comments, layout):
    return [CONTENT[:1] + (index,) + CONTENT[1:], NOTES, comments, layout]


# (the target q and what it holds before, the clone, how it reads back: read_slide, read_layout or
# read_master)
CASES = [
    # slides in their own presentation keep their layout
    ("q = p", "p.zeduva.add_clone(s)", clone(2, OWN_COMMENTS, ("Custom", 0, 1, 7, CUSTOM))),
    ("q = p", "p.zeduva.insert_clone(0, s)", clone(0, OWN_COMMENTS, ("Custom", 0, 1, 7, CUSTOM))),
    # into another presentation: the source's layout comes along with its master, even where the
    # target has a layout of the same type and name
    ("q = target(); q.layout_zeduva.add(q.masters[0], T.CUSTOM, 'Custom')", "q.zeduva.add_clone(s)",
     clone(1, OTHER_COMMENTS, ("Custom", 1, 2, 14, CUSTOM))),
    ("q = target()", "q.zeduva.add_clone(s)", clone(1, OTHER_COMMENTS, ("Custom", 1, 2, 13, CUSTOM))),
    ("q = target()", "q.zeduva.insert_clone(0, s, q.layout_zeduva[5])",
     clone(0, OTHER_COMMENTS, ("Blank", 0, 1, 6, []))),
    # a master given: its layout of that type and name, else a clone of the source's layout under it
    ("q = target()", "q.zeduva.add_clone(s, q.masters[0], True)", clone(1, OTHER_COMMENTS, ("Custom", 0, 1, 7, CUSTOM))),
    ("q = target()", "q.zeduva.insert_clone(0, s, dest_master=q.masters[0], allow_clone_missing_layout=False)",
     "RuntimeError: Proxy error(System.InvalidOperationException): The master has no layout of type CUSTOM named "
     "\"Custom\", and cloning it is not allowed."),
    # layouts: under the given master, else the source's when it is in the presentation, else
    # the source's master comes along with its layouts
    ("q = p", "p.layout_zeduva.add_clone(layout)", [("Custom", "CUSTOM", CUSTOM, True, True, True), (0, 1, 7, 8, [LOGO])]),
    ("q = target()", "q.layout_zeduva.add_clone(layout)",
     [("Custom", "CUSTOM", CUSTOM, True, True, True), (1, 2, 6, 13, [LOGO])]),
    ("q = target()", "q.layout_zeduva.add_clone(layout, q.masters[0])",
     [("Custom", "CUSTOM", CUSTOM, True, True, True), (0, 1, 6, 7, [])]),
    ("q = target()", "q.masters[0].layout_zeduva.insert_clone(1, layout)",
     [("Custom", "CUSTOM", CUSTOM, True, True, True), (0, 1, 1, 7, [])]),
    # masters: their content and their layouts with theirs
    ("q = target()", "q.masters.add_clone(master)",
     [("Master", [LOGO], True, 1, 2, 13), [("Custom", CUSTOM, True, True)]]),
    ("q = p", "p.masters.insert_clone(0, master)", [("Master", [LOGO], True, 0, 2, 14), [("Custom", CUSTOM, True, True)]]),
]


def test_a_clone_carries_the_content_of_its_page(build):
    out = build.run(prelude=PRELUDE + f"CASES = {[(before, call) for before, call, _ in CASES]!r}\n", code="""
        for before, call in CASES:
            p, s, layout, master = source()
            exec(before)
            c = attempt(lambda: eval(call))
            if isinstance(c, str):
                print(repr(c))
            else:
                read = {z.Slide: read_slide, z.LayoutSlide: read_layout, z.MasterSlide: read_master}[type(c)]
                print(repr(read(q, c)))
    """).stdout.splitlines()
    assert out == [repr(expected) for _, _, expected in CASES]


def test_a_clone_and_its_source_change_apart(build):
    out = build.run(prelude=PRELUDE, code="""
        p, s, layout, _ = source()
        q = target()
        c = q.zeduva.add_clone(s)
        box, group, _ = c.shapes
        box.x, box.auto_shape_lock.size_locked, box.name = 99, False, "moved"
        box.hyperlink_manager.remove_hyperlink_click()
        group.shapes[0].name = "renamed"
        added = group.shapes.add_auto_shape(S.RECTANGLE, 0, 0, 1, 1)
        c.notes_slide_manager.notes_slide.shapes[0].add_text_frame("other")
        c.header_footer_manager.set_footer_visibility(False)
        c.custom_data.tags.add("more", "x")
        c.get_slide_comments(None)[0].text = "changed"
        c.layout_slide.shapes[0].name = "own banner"
        print(shapes(s), shapes(c))
        print(added.slide == c, added.presentation == q, added.parent_group == group)
        print(str(s.notes_slide_manager.notes_slide.shapes[0].text_frame), s.header_footer_manager.is_footer_visible,
              len(s.custom_data.tags), [m.text for m in s.get_slide_comments(None)], shapes(layout))
    """).stdout.splitlines()
    # the clone's footer hidden takes its footer placeholder off it alone
    assert out == [
        f"{[BOX, GROUP, FOOTER]} ['moved:AutoShape(99,20,300,40) hello False None 0', "
        "\"group:GroupShape(0,0,120,140)['renamed:AutoShape(50,60,70,80)  False None 1', "
        "'None:AutoShape(0,0,1,1)  False None 0']\"]",
        "True True True",
        f"say hello True 1 ['why?', 'nice box', 'because'] {CUSTOM}",
    ]


def test_a_slide_gives_its_comments_by_author(build):
    out = build.run(prelude=PRELUDE, code="""
        p, s, _, _ = source()
        ada, bob = p.comment_authors
        eve = p.comment_authors.add_author("Eve", "E")
        texts = lambda got: [m.text for m in got]
        print(texts(s.get_slide_comments(ada)), texts(s.get_slide_comments(bob)), texts(s.get_slide_comments(eve)))
        print(texts(s.get_slide_comments(None)), texts(p.zeduva[0].get_slide_comments(None)))
        print(type(s.get_slide_comments(None)).__name__, attempt(lambda: s.get_slide_comments(1)))
    """).stdout.splitlines()
    assert out == [
        "['why?', 'nice box'] ['because'] []",
        # every author in order, each author's comments in theirs
        "['why?', 'nice box', 'because'] ['elsewhere']",
        "_ArrayWrapper_B84FC619 TypeError: can't build ICommentAuthor value from 'int'",
    ]


# Slides of p cloned into q by each overload, then q read back from its saved form: for each clone
# (in q, then in q read back) its layout's name, its master's place in q's masters and the number
# of masters; then whether q's saved form holds the text that only p's slide "kept" holds.
MERGES = [
    # the slides bring their layouts and master, one copy of the master for all three, which an
    # insert, a clone into a section and a clone onto a master given from p reuse
    ("q.zeduva.add_clone(s); q.zeduva.add_clone(other); q.zeduva.add_clone(default)",
     [("Custom", 1, 2), ("Custom", 1, 2), ("Title Slide", 1, 2)]),
    ("q.zeduva.insert_clone(0, s); q.zeduva.add_clone(s, None); q.zeduva.add_clone(s, master, True)",
     [("Custom", 1, 2)] * 3),
    # a layout the source master was given after it came to q comes under the copy there
    ("q.zeduva.add_clone(s); late = p.layout_zeduva.add(master, T.CUSTOM, 'Late'); "
     "q.zeduva.add_clone(p.zeduva.add_empty_slide(late))", [("Custom", 1, 2), ("Late", 1, 2)]),
    # a master cloned into q before is the one the slides come to
    ("q.masters.add_clone(master); q.zeduva.add_clone(s); q.zeduva.add_clone(s, dest_layout=layout)",
     [("Custom", 1, 2)] * 2),
    # what q names is kept: its own layout, its own master (and a copy of the layout under it)
    ("q.zeduva.add_clone(s, q.layout_zeduva[0]); q.zeduva.insert_clone(1, s, q.masters[0], True)",
     [("Custom", 0, 1), ("Title Slide", 0, 1)]),
]


@pytest.mark.parametrize("merge, clones", MERGES)
def test_slides_cloned_into_another_deck_keep_their_look(build, merge, clones):
    out = build.run(prelude=PRELUDE, code="""
        import io
        p, s, layout, master = source()
        other = p.zeduva.add_clone(s)
        default = p.zeduva.add_empty_slide(master.layout_zeduva.get_by_type(T.TITLE))
        p.zeduva.add_empty_slide(layout).shapes.add_auto_shape(S.RECTANGLE, 0, 0, 1, 1).add_text_frame("kept in p")
        q = bare(z.Presentation())
        q.zeduva[0].name = "own"
        %s
        def read(q):
            for c in [c for c in q.zeduva if c.name != "own"]:
                m = c.layout_slide.master_slide
                print((c.layout_slide.name, list(q.masters).index(m), len(q.masters)),
                      c.layout_slide in q.layout_zeduva, m.presentation == q, [x.name for x in m.shapes])
        read(q)
        saved = io.BytesIO()
        q.save(saved, z.export.SaveFormat.PPTX)
        read(z.Presentation(io.BytesIO(saved.getvalue())))
        print(any(t in saved.getvalue() for t in ("kept in p".encode("utf-16-le"), b"kept in p")))
    """ % merge).stdout.splitlines()
    # a brought master carries the source's logo
    lines = [f"{c} True True {['logo'] if c[1] else []}" for c in clones]
    assert out == lines * 2 + ["False"]


# What a deck q that clones pages or shapes of p saves holds nothing of p: p's slide "kept" holds a
# text and an image of 200 kB that only p has, and the source's pages link to it every way the API
# allows (a connector, a hyperlink, a zoom, a section zoom, a reply, the master's theme).
LEAKS = """
import datetime, io, os
from zelkor.pictura import PointF
p, s, layout, master = source()
kept = p.zeduva.add_empty_slide(layout)
far = kept.shapes.add_auto_shape(S.RECTANGLE, 0, 0, 1, 1)
far.add_text_frame("only in p")
kept.shapes.add_picture_frame(S.RECTANGLE, 0, 0, 1, 1, p.images.add_image(os.urandom(200000)))
joint = s.shapes.add_connector(S.BENT_CONNECTOR2, 0, 0, 1, 1)
joint.end_shape_connected_to = far
s.shapes[0].hyperlink_manager.set_internal_hyperlink_mouse_over(kept)
s.shapes.add_zoom_frame(0, 0, 1, 1, kept)
s.shapes.add_section_zoom_frame(0, 0, 1, 1, p.sections.add_section("far", kept))
ada = p.comment_authors[0]
ada.comments.add_comment("reply", s, PointF(0, 0), WHEN).parent_comment = ada.comments.add_comment("far", kept, PointF(0, 0), WHEN)
s.shapes.add_chart(z.charts.ChartType.PIE, 0, 0, 1, 1).user_shapes.shapes.add_auto_shape(S.RECTANGLE, 0, 0, 1, 1)
master.theme_manager.override_theme = p.master_theme
q = target()
"""


@pytest.mark.parametrize("clone", [
    "q.zeduva.add_clone(s)",
    "[q.zeduva[0].shapes.add_clone(x) for x in s.shapes]",
    "q.masters.add_clone(master)",
    "q.layout_zeduva.add_clone(layout)",
])
def test_a_deck_saves_nothing_of_the_deck_it_cloned_from(build, clone):
    out = build.run(prelude=PRELUDE + LEAKS, code=f"""
        {clone}
        saved = io.BytesIO()
        q.save(saved, z.export.SaveFormat.PPTX)
        data = saved.getvalue()
        print(len(data) < 200000, any(t in data for t in ("only in p".encode("utf-16-le"), b"only in p")))
    """).stdout.splitlines()
    assert out == ["True False"]


def test_a_link_into_the_source_deck_names_the_slide_brought_before_or_none(build):
    # s's box links to p's slide "next" and a zoom shows it: a clone of s into q before "next" came
    # there drops both; one after it came names its clone, also once q is read back
    out = build.run(prelude=PRELUDE, code="""
        import io
        p, s, layout, master = source()
        nxt = p.zeduva.add_empty_slide(layout)
        nxt.name = "next"
        s.shapes[0].hyperlink_manager.set_internal_hyperlink_mouse_over(nxt)
        s.shapes.add_zoom_frame(0, 0, 1, 1, nxt)
        q = target()
        def links(c):
            return [getattr(c.shapes[0].hyperlink_mouse_over.target_slide, "name", None), getattr(c.shapes[-1].target_slide, "name", None)]
        early = q.zeduva.add_clone(s)
        brought = q.zeduva.add_clone(nxt)
        late = q.zeduva.add_clone(s)
        print(links(early), links(late), late.shapes[0].hyperlink_mouse_over.target_slide == brought)
        saved = io.BytesIO()
        q.save(saved, z.export.SaveFormat.PPTX)
        back = z.Presentation(io.BytesIO(saved.getvalue()))
        print(links(back.zeduva[3]), back.zeduva[3].shapes[-1].target_slide == back.zeduva[2])
    """).stdout.splitlines()
    assert out == ["[None, None] ['next', 'next'] True", "['next', 'next'] True"]
