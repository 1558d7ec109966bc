"""The identifiers of a presentation's shapes and pages are drawn from counts of that presentation
alone: what it saves depends on what it was made of and how it was edited, not on what other decks
the process made or opened before, and its identifiers stay unique in it through loads, clones
between decks and reopening. Masters and layouts draw slide ids of their own, apart from the
slides'."""

PRELUDE = """
import datetime, io
from decks import reloaded
import zelkor.zeduva as z
from zelkor.pictura import PointF
C, A = z.charts, z.animation
SF = z.export.SaveFormat
def saved(p):
    buffer = io.BytesIO()
    p.save(buffer, SF.PPTX)
    return buffer.getvalue()
def edited(p):
    # Shapes of most kinds, parts made on read and set, a clone of a slide and of a master.
    s = p.zeduva[0]
    sh = s.shapes
    box = sh.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 200, 100)
    box.text_frame.text = "box"
    chart = sh.add_chart(C.ChartType.CLUSTERED_COLUMN, 0, 0, 400, 300)
    chart.user_shapes.shapes.add_auto_shape(z.ShapeType.ELLIPSE, 1, 2, 3, 4)
    sh.add_table(0, 0, [50, 50], [20, 20]).rows[0][0].text_frame.text = "cell"
    sh.add_group_shape().shapes.add_auto_shape(z.ShapeType.ELLIPSE, 1, 1, 5, 5)
    sh.add_smart_art(1, 2, 3, 4, z.smartart.SmartArtLayoutType.BASIC_BLOCK_LIST).all_nodes.add_node().text_frame.text = "n"
    s.notes_slide_manager.add_notes_slide().notes_text_frame.text = "notes"
    p.comment_authors.add_author("Ann", "AN").comments.add_comment("hi", s, PointF(1, 2), datetime.datetime(2026, 1, 2))
    s.timeline.main_sequence.add_effect(box, A.EffectType.SPIN, A.EffectSubtype.NONE, A.EffectTriggerType.ON_CLICK)
    p.zeduva.add_clone(s)
    p.masters.add_clone(p.masters[0])
    p.layout_zeduva.add(p.masters[1], z.SlideLayoutType.BLANK, "own")
    p.zeduva.add_empty_slide(p.layout_zeduva[0]).shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 1, 1)
    return p
def busy():
    # Another deck, new and reopened, with shapes drawn in it.
    other = z.Presentation()
    for i in range(50):
        other.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, i, i, 5, 5)
    reopened = reloaded(other)
    reopened.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 5, 5).unique_id
    return reopened
def pages(p):
    for s in p.zeduva:
        yield s
        if s.notes_slide_manager.notes_slide is not None:
            yield s.notes_slide_manager.notes_slide
    yield from p.layout_zeduva
    yield from p.masters
def identified(p):
    # Every shape's identifier by where it lies, with a group's shapes, a chart's user shapes and a
    # diagram node's shapes (parts made on read, whose shapes take what their holder keeps).
    ids = {}
    def walk(shapes, at):
        for i, x in enumerate(shapes):
            ids[at + (i,)] = x.unique_id
            kind = type(x).__name__
            if kind == "GroupShape":
                walk(x.shapes, at + (i,))
            elif kind == "Chart":
                walk([x.user_shapes], at + (i, "user"))
            elif kind == "SmartArt":
                for n, node in enumerate(x.all_nodes):
                    walk(node.shapes, at + (i, "node", n))
    kinds = {}
    for page in pages(p):
        kind = type(page).__name__
        kinds[kind] = kinds.get(kind, -1) + 1
        walk(page.shapes, (kind, kinds[kind]))
    return ids
def shape_ids(p):
    return list(identified(p).values())
def unique(ids):
    return len(ids) == len(set(ids)) and 0 not in ids
def page_ids(p):
    return [m.slide_id for m in p.masters], [l.slide_id for l in p.layout_zeduva], [s.slide_id for s in p.zeduva]
"""


def test_equal_edits_save_equal_bytes_whatever_other_decks_came_before(build, tmp_path):
    path = str(tmp_path / "deck.pptx")
    out = build.run(prelude=PRELUDE, code=f"""
        first = saved(edited(z.Presentation()))
        busy()
        print(saved(edited(z.Presentation())) == first)
        edited(z.Presentation()).save({path!r}, SF.PPTX)
        def opened():
            p = z.Presentation({path!r})
            p.zeduva[1].shapes.add_auto_shape(z.ShapeType.ELLIPSE, 5, 5, 5, 5)
            p.zeduva.add_clone(p.zeduva[0])
            p.masters.add_clone(p.masters[1])
            return saved(p)
        once = opened()
        busy()
        z.Presentation(io.BytesIO(first)).zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 1, 1)
        print(opened() == once)
    """).stdout.splitlines()
    assert out == ["True", "True"]


def test_shape_identifiers_stay_unique_in_a_deck_through_loads_clones_and_reopening(build):
    out = build.run(prelude=PRELUDE, code="""
        deck = edited(z.Presentation())
        shape_ids(deck)   # so that every identifier is drawn, and saved
        data = saved(deck)
        busy()
        p = z.Presentation(io.BytesIO(data))
        loaded = shape_ids(p)
        # New shapes are numbered past the loaded ones of this deck, not past those of others.
        added = p.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 1, 1)
        print(unique(loaded), added.unique_id == max(loaded) + 1, added.office_interop_shape_id == added.unique_id)
        # Clones from a deck whose identifiers are the same numbers draw theirs here.
        other = edited(z.Presentation())
        print(len(set(shape_ids(other)) & set(loaded)) > 20)
        target = p.zeduva[0].shapes
        for shape in list(other.zeduva[0].shapes):
            target.add_clone(shape)
        p.zeduva.add_clone(other.zeduva[0])
        p.masters.add_clone(other.masters[1])
        p.zeduva[0].shapes[0].text_frame.text = "edited"
        ids = shape_ids(p)
        print(unique(ids), unique(shape_ids(other)), len(ids) > len(loaded))
        # A reopened deck reads the identifiers that were saved, and goes on past them.
        back = reloaded(p)
        again = shape_ids(back)
        print(again == ids, back.zeduva[2].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 1, 1).unique_id == max(ids) + 1)
        print(unique(shape_ids(back)))
    """).stdout.splitlines()
    assert out == ["True True True", "True", "True True True", "True True", "True"]


def test_masters_and_layouts_draw_slide_ids_of_their_own_in_their_deck(build):
    out = build.run(prelude=PRELUDE, code="""
        def apart(p):
            masters, layouts, slides = page_ids(p)
            every = masters + layouts + slides
            return unique(every) and min(masters + layouts) > max(slides)
        p = z.Presentation()
        print(*page_ids(p))
        p = edited(p)
        print(apart(p), page_ids(reloaded(p)) == page_ids(p))
        # Into another deck, a master, a layout and a slide that brings its master and layouts
        # draw their ids there.
        q = z.Presentation()
        master = q.masters.add_clone(p.masters[1])
        layout = q.layout_zeduva.add_clone(p.layout_zeduva[2], q.masters[0])
        q.zeduva.add_clone(p.zeduva[1])
        print(apart(q), len(q.masters), master.slide_id == q.masters[0].slide_id + 7,
              layout.slide_id != p.layout_zeduva[2].slide_id)
        # They are kept over a save and reopening, and new pages there go on past them (a master
        # with its seven layouts, and one layout more).
        back = reloaded(q)
        print(page_ids(back) == page_ids(q), apart(back))
        back.masters.add_clone(back.masters[0])
        back.layout_zeduva.add(back.masters[0], z.SlideLayoutType.BLANK, "more")
        print(apart(back), max(page_ids(back)[0] + page_ids(back)[1]) - max(page_ids(q)[0] + page_ids(q)[1]))
    """).stdout.splitlines()
    assert out == [
        "[2147483648] [2147483649, 2147483650, 2147483651, 2147483652, 2147483653, 2147483654] [256]",
        "True True",
        "True 3 True True",
        "True True",
        "True 9",
    ]


def test_the_shapes_a_copy_brings_have_their_ids_when_it_lands(build):
    # The ids of a copy's shapes are saved by a save that comes before any read of them, and
    # reads after it change nothing: a deck reopened from that save reads the live ids, also when
    # it reads them in the other order.
    out = build.run(prelude=PRELUDE, code="""
        def shapes_of(p):
            found = []
            def walk(shapes):
                for x in shapes:
                    found.append(x)
                    if isinstance(x, z.GroupShape):
                        walk(x.shapes)
            for page in pages(p):
                walk(page.shapes)
            return found
        def backwards(p):
            return [x.unique_id for x in reversed(shapes_of(p))][::-1]
        def grouped(p):
            group = p.zeduva[0].shapes.add_group_shape()
            for i in range(2):
                group.shapes.add_auto_shape(z.ShapeType.ELLIPSE, i, i, 5, 5)
            return group
        def slide_in_its_deck():
            p = z.Presentation()
            p.zeduva.add_clone(p.zeduva[0])
            return p
        def slide_of_another_deck():
            other = z.Presentation()
            grouped(other)
            p = z.Presentation()
            p.zeduva.add_clone(other.zeduva[0])
            return p
        def master():
            p = z.Presentation()
            p.masters.add_clone(p.masters[0])
            return p
        def group():
            p = z.Presentation()
            p.zeduva[0].shapes.add_clone(grouped(p))
            return p
        for made in (slide_in_its_deck, slide_of_another_deck, master, group):
            p = made()
            before = saved(p)
            live = [x.unique_id for x in shapes_of(p)]
            after = saved(p)
            print(made.__name__, after == before, backwards(z.Presentation(io.BytesIO(before))) == live, unique(live))
    """).stdout.splitlines()
    assert out == [f"{name} True True True" for name in ("slide_in_its_deck", "slide_of_another_deck", "master", "group")]


def test_every_page_is_found_by_its_id(build):
    out = build.run(prelude=PRELUDE, code="""
        p = edited(z.Presentation())
        def found(p):
            every = list(p.masters) + list(p.layout_zeduva) + list(p.zeduva)
            return all(p.get_slide_by_id(page.slide_id) == page for page in every) and \\
                [type(p.get_slide_by_id(page.slide_id)).__name__ for page in (p.masters[0], p.layout_zeduva[0], p.zeduva[0])]
        print(found(p), found(reloaded(p)))
        print(p.get_slide_by_id(0), p.get_slide_by_id(255), p.get_slide_by_id(2147483647), p.get_slide_by_id(4294967295))
    """).stdout.splitlines()
    kinds = "['MasterSlide', 'LayoutSlide', 'Slide']"
    assert out == [f"{kinds} {kinds}", "None None None None"]


def test_a_page_found_by_its_id_follows_the_pages_that_come_and_go(build):
    # Each step comes after every page was found by its id: the pages of the deck are found, those
    # taken out are not.
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        gone = []
        def found():
            every = list(p.masters) + list(p.layout_zeduva) + list(p.zeduva)
            return all(p.get_slide_by_id(page.slide_id) == page for page in every) and \\
                [p.get_slide_by_id(i) for i in gone] == [None] * len(gone)
        steps = [
            lambda: p.zeduva.add_empty_slide(p.layout_zeduva[0]),
            lambda: p.zeduva.insert_clone(0, p.zeduva[1]),
            lambda: p.masters.add_clone(p.masters[0]),
            lambda: p.layout_zeduva.add(p.masters[1], z.SlideLayoutType.TITLE, "more"),
            lambda: (gone.append(p.zeduva[0].slide_id), p.zeduva.remove_at(0)),
            lambda: (gone.append(p.zeduva[0].slide_id), p.zeduva[0].remove()),
            lambda: (gone.extend([p.masters[1].slide_id] + [x.slide_id for x in p.masters[1].layout_zeduva]),
                     p.masters.remove_at(1)),
        ]
        print(found(), end=" ")
        for step in steps:
            step()
            print(found(), end=" ")
        print()
    """).stdout.splitlines()
    assert out == ["True " * 8]


def test_reads_of_shapes_made_on_read_change_no_saved_byte_and_a_reopened_deck_reads_the_same(build):
    # A chart's user shapes and a diagram node's shape are parts made on read. The same edits of two
    # decks (a chart and a diagram in one, its slide cloned into the other, shapes added after) are
    # made with every shape of both decks read before one step, or before none or all of them: the
    # reads change no byte either deck saves, nor any identifier a later shape draws, and every
    # identifier read at any point is the one the deck reads at the end and after a reopening.
    out = build.run(prelude=PRELUDE, code="""
        def kind(slide, name):
            return next(x for x in slide.shapes if type(x).__name__ == name)
        def edits(src, dst):
            box = lambda slide: slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 1, 1)
            def diagram():
                art = src.zeduva[0].shapes.add_smart_art(1, 2, 3, 4, z.smartart.SmartArtLayoutType.BASIC_BLOCK_LIST)
                art.all_nodes.add_node().child_nodes.add_node()
            return [
                lambda: src.zeduva[0].shapes.add_chart(C.ChartType.CLUSTERED_COLUMN, 0, 0, 400, 300),
                lambda: box(src.zeduva[0]),
                diagram,
                lambda: dst.zeduva.add_clone(src.zeduva[0]),
                lambda: box(dst.zeduva[0]),
                lambda: src.zeduva.add_clone(src.zeduva[0]),
                lambda: kind(dst.zeduva[1], "Chart").user_shapes.shapes.add_auto_shape(z.ShapeType.ELLIPSE, 1, 2, 3, 4),
                lambda: box(kind(src.zeduva[1], "Chart").user_shapes),
                lambda: box(dst.zeduva[1]),
                lambda: setattr(kind(dst.zeduva[1], "SmartArt").all_nodes[0].shapes[0], "name", "set"),
                # The part alone, cloned: a shape of its own.
                lambda: dst.zeduva[0].shapes.add_clone(kind(dst.zeduva[1], "Chart").user_shapes),
                lambda: src.zeduva[0].shapes.add_clone(kind(src.zeduva[0], "SmartArt").all_nodes[1].shapes[0]),
            ]
        def run(reads):
            src, dst = z.Presentation(), z.Presentation()
            steps = edits(src, dst)
            seen = []
            for i, step in enumerate(steps + [None]):
                if i in reads:
                    seen.append((identified(src), identified(dst)))
                if step:
                    step()
            data = saved(src), saved(dst)
            now = identified(src), identified(dst)
            again = data == (saved(src), saved(dst))
            back = tuple(identified(z.Presentation(io.BytesIO(d))) for d in data)
            same = all(earlier.items() <= final.items() for read in seen for earlier, final in zip(read, now))
            return data, again, now == back, same, all(unique(list(ids.values())) for ids in now)
        plain = run(())
        print(*plain[1:])
        points = len(edits(None, None)) + 1
        for reads in [{i} for i in range(points)] + [set(range(points))]:
            data, *rest = run(reads)
            print(sorted(reads), data == plain[0], *rest)
    """).stdout.splitlines()
    assert out[0] == "True True True True"
    assert out[1:] == [f"{reads} True True True True True" for reads in [[i] for i in range(13)] + [list(range(13))]]
