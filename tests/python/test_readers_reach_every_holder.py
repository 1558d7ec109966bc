"""Every reader of a deck's shapes, text or links reaches each place that holds them: a shape in a
group, a shape drawn over a chart, a chart title's overriding text, a diagram's node (and the shape
that draws it), a table's cell, a summary zoom's section, on a slide, its notes page, a layout and a
master alike, and a notes page's notes text."""

PRELUDE = """
import io
import zelkor.zeduva as z
from decks import bytes_of, reloaded
C = z.charts
R = z.ShapeType.RECTANGLE
LINK = "http://x/"
def chart(shapes, y):
    return shapes.add_chart(C.ChartType.CLUSTERED_COLUMN, 0, y, 10, 10)
def group(shapes, y):
    g = shapes.add_group_shape()
    g.shapes.add_auto_shape(R, 0, y, 10, 10)
    return g
def user(shapes, y):
    c = chart(shapes, y)
    c.user_shapes.shapes.add_auto_shape(R, 0, y, 10, 10)
    return c
def title(shapes, y):
    c = chart(shapes, y)
    c.has_title = True
    c.chart_title.add_text_frame_for_overriding("")
    return c
def diagram(shapes, y):
    d = shapes.add_smart_art(0, y, 10, 10, z.smartart.SmartArtLayoutType.BASIC_BLOCK_LIST)
    d.nodes.add_node()
    return d
def table(shapes, y):
    return shapes.add_table(0, y, [10], [10])
def zoom(shapes, y):
    f = shapes.add_summary_zoom_frame(0, y, 10, 10)
    f.summary_zoom_collection.add_summary_zoom_section(f.presentation.sections[0])
    return f
def boxed(box):
    return box, box.text_frame
# Each place that holds text: what adds it to a page's shapes at a height (as one shape on the
# page), and what finds in that shape the shape that the place is (None where it is no shape) and
# the text frame of its text (None where it holds none).
HOLDERS = {
    "group": (group, lambda top: boxed(top.shapes[0])),
    "user": (user, lambda top: boxed(top.user_shapes.shapes[0])),
    "title": (title, lambda top: (None, top.chart_title.text_frame_for_overriding)),
    "node": (diagram, lambda top: (top.nodes[0].shapes[0], top.nodes[0].text_frame)),
    "cell": (table, lambda top: (None, top.rows[0][0].text_frame)),
    "zoom": (zoom, lambda top: (top.summary_zoom_collection[0], None)),
}
def pages(p):
    s = p.zeduva[0]
    return {"slide": s, "notes": s.notes_slide_manager.notes_slide, "layout": s.layout_slide,
            "master": s.layout_slide.master_slide}
def held(p):
    # "<page>-<holder>": (its shape or None, its text frame or None); "notes-text": the notes page's
    # notes text, a holder of its own
    found = {f"{name}-{holder}": find(page.shapes[i])
             for name, page in pages(p).items() for i, (holder, (_, find)) in enumerate(HOLDERS.items())}
    found["notes-text"] = (None, pages(p)["notes"].notes_text_frame)
    return found
def deck(links=True):
    # Every holder on every page and nothing else there, each higher on its page than the one before
    # it. A holder's text is two runs of one format, "<page> " and "<holder>"; a holder that is a
    # shape is named <page>-<holder> by its alternative text and holds the custom XML part
    # <<page>-<holder>/>. With links, the first run links to LINK<page>-<holder> and a holder that is
    # a shape to LINK<page>-<holder>-shape on a mouse-over.
    p = z.Presentation()
    p.zeduva[0].notes_slide_manager.add_notes_slide()
    p.sections.add_section("all", p.zeduva[0])
    for page in pages(p).values():
        page.shapes.clear()
        for i, (add, _) in enumerate(HOLDERS.values()):
            add(page.shapes, 100 - 10 * i)
    for name, (shape, frame) in held(p).items():
        if frame is not None:
            frame.text = name.split("-")[0] + " "
            frame.paragraphs[0].portions.add(z.Portion(name.split("-")[1]))
            if links:
                frame.paragraphs[0].portions[0].portion_format.hyperlink_manager.set_external_hyperlink_click(LINK + name)
        if shape is not None:
            shape.alternative_text = name
            shape.custom_data.custom_xml_parts.add(f"<{name}/>")
            if links:
                shape.hyperlink_manager.set_external_hyperlink_mouse_over(LINK + name + "-shape")
    return p
def runs(frame):
    return [portion.text for portion in frame.paragraphs[0].portions]
"""

HOLDERS = ("group", "user", "title", "node", "cell", "zoom")
TEXTS = ("group", "user", "title", "node", "cell")
SHAPES = ("group", "user", "node", "zoom")
PAGES = ("slide", "notes", "layout", "master")


def texts(page):
    # The holders of text on a page, in order, the notes text last on the notes page.
    return [f"{page}-{h}" for h in TEXTS] + (["notes-text"] if page == "notes" else [])


def test_a_shape_is_found_collected_and_its_custom_xml_listed_wherever_it_lies(build):
    out = build.run(prelude=PRELUDE, code="""
        p = deck()
        for name, page in pages(p).items():
            names = [f"{name}-{h}" for h in %r]
            print([page.find_shape_by_alt_text(n).alternative_text for n in names])
            print([z.util.SlideUtil.find_shape(page, n).alternative_text for n in names])
        print([z.util.SlideUtil.find_shape(p, "slide-" + h).alternative_text for h in %r])
        print([s.alternative_text for s in z.lowcode.Collect.shapes(p) if s.alternative_text])
        print([x.xml_as_string[1:-2] for x in p.all_custom_xml_parts])
    """ % (SHAPES, SHAPES)).stdout.splitlines()
    def shapes(page):
        return [f"{page}-{h}" for h in SHAPES]
    assert out[:8] == [str(shapes(page)) for page in PAGES for _ in range(2)]
    assert out[8:] == [str(shapes("slide")), str(shapes("slide")), str([n for page in PAGES for n in shapes(page)])]


def test_the_hyperlink_queries_find_and_remove_every_link(build):
    out = build.run(prelude=PRELUDE, code="""
        def urls(q):
            return ([c.hyperlink_click.external_url[len(LINK):] for c in q.get_hyperlink_clicks()],
                    [c.hyperlink_mouse_over.external_url[len(LINK):] for c in q.get_hyperlink_mouse_overs()],
                    len(q.get_any_hyperlinks()))
        def kept(deck):
            # The holders that still hold a link, as they hold it, not as the queries find it.
            return sorted(name for name, (shape, frame) in held(deck).items()
                          if frame is not None and frame.paragraphs[0].portions[0].portion_format.hyperlink_click is not None
                          or shape is not None and shape.hyperlink_mouse_over is not None)
        p = deck()
        for page in pages(p).values():
            print(urls(page.hyperlink_queries))
        print(urls(p.hyperlink_queries), urls(reloaded(p).hyperlink_queries) == urls(p.hyperlink_queries))
        p.hyperlink_queries.remove_all_hyperlinks()
        print(kept(p))
        for page in pages(p).values():
            page.hyperlink_queries.remove_all_hyperlinks()
        print(kept(p), kept(reloaded(p)))
    """).stdout.splitlines()
    def found(page):
        return str((texts(page), [f"{page}-{h}-shape" for h in SHAPES], len(texts(page)) + len(SHAPES)))
    assert out[:4] == [found(page) for page in PAGES]
    assert out[4] == found("slide") + " True"
    # the presentation's queries are those of its slides
    assert out[5] == str(sorted([f"{page}-{h}" for page in PAGES[1:] for h in HOLDERS] + ["notes-text"]))
    assert out[6] == "[] []"


def test_the_text_of_a_presentation_holds_every_holder_s_text(build):
    out = build.run(prelude=PRELUDE, code="""
        data = bytes_of(deck())
        M = z.TextExtractionArrangingMode
        for mode in (M.UNARRANGED, M.ARRANGED):
            t = z.PresentationFactory().get_presentation_text(io.BytesIO(data), mode).zeduva_text[0]
            print([text.split("\\n") for text in (t.text, t.notes_text, t.layout_text, t.master_text)])
    """).stdout.splitlines()
    def unarranged(page):
        return [f"{page} {h}" for h in TEXTS] + (["notes text"] if page == "notes" else [])
    # each holder lies higher on its page than the one before it
    def arranged(page):
        return [f"{page} {h}" for h in reversed(TEXTS)] + (["notes text"] if page == "notes" else [])
    assert out == [str([unarranged(page) for page in PAGES]), str([arranged(page) for page in PAGES])]


def test_joining_runs_joins_those_of_every_holder(build):
    # A page's join is that of its shapes: a notes page's leaves its notes text as it is.
    out = build.run(prelude=PRELUDE, code="""
        p = deck(links=False)
        for page in pages(p).values():
            page.join_portions_with_same_formatting()
        print({name: runs(frame) for name, (_, frame) in held(p).items() if frame is not None and len(runs(frame)) != 1})
        q = deck(links=False)
        q.join_portions_with_same_formatting()
        print([runs(frame) for name, (_, frame) in held(q).items() if name.startswith("slide") and frame is not None])
    """).stdout.splitlines()
    assert out == [str({"notes-text": ["notes ", "text"]}), str([[f"slide {h}"] for h in TEXTS])]


def test_the_text_boxes_of_a_page_are_those_of_every_auto_shape_on_it(build):
    out = build.run(prelude=PRELUDE, code="""
        p = deck()
        for page in pages(p).values():
            print([frame.text for frame in z.util.SlideUtil.get_all_text_boxes(page)])
    """).stdout.splitlines()
    assert out == [str([f"{page} group", f"{page} user"]) for page in PAGES]


def test_readers_make_nothing_where_nothing_was_made(build):
    # A chart whose shapes drawn over it were never read, a diagram whose nodes' shapes were never
    # read, and a notes page whose notes text was never read, hold none for every reader, nor does a
    # summary zoom's section hold links or custom data it was never given, and the readers leave the
    # deck's bytes as they were.
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        s = p.zeduva[0]
        n = s.notes_slide_manager.add_notes_slide()
        s.shapes.clear()
        c = chart(s.shapes, 0)
        d = s.shapes.add_smart_art(0, 0, 10, 10, z.smartart.SmartArtLayoutType.BASIC_BLOCK_LIST)
        d.nodes.add_node().text_frame.text = "node"
        p.sections.add_section("all", s)
        zoom(s.shapes, 0)
        data = bytes_of(p)
        u = z.util.SlideUtil
        M = z.TextExtractionArrangingMode
        reads = [len(s.hyperlink_queries.get_any_hyperlinks()), len(p.hyperlink_queries.get_any_hyperlinks()),
                 len(n.hyperlink_queries.get_any_hyperlinks()), len(p.all_custom_xml_parts),
                 len(u.get_all_text_boxes(s)), len(u.get_all_text_frames(p, False)), s.find_shape_by_alt_text("x"),
                 z.PresentationFactory().get_presentation_text(io.BytesIO(data), M.ARRANGED).zeduva_text[0].text,
                 # last, so that it meets what any read before it made
                 len(list(z.lowcode.Collect.shapes(p)))]
        print(reads, bytes_of(p) == data)
    """).stdout.splitlines()
    # the text frames: the node's and the notes page's notes text
    assert out == ["[0, 0, 0, 0, 0, 2, None, 'node', 4] True"]
