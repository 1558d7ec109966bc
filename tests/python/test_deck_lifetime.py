"""What a dropped deck or a removed slide leaves behind: nothing that a full collection of the
managed heap keeps. Each loop makes and drops many decks (or adds and removes many slides) and
reads the bytes the managed heap still holds after a full collection (HeapProbe.Reachable)
before and after; what it grew by is compared with what one deck (or slide) kept alive costs, so
that a deck or slide kept shows many times over and the allocator's own noise does not. A table
that settles late (grows once to what it needs) grows in one round and what is kept grows in
every round, so where a round is cheap the least of a few rounds is read."""

PRELUDE = """
import io
import zelkor.zeduva as z
from probe import heap
def growth(step, count, warm=5, rounds=1):
    # what `count` runs of step leave on the managed heap, after `warm` runs that warm it up (the
    # runtime's own tables, compiled code and weak tables settle in the first thousands of calls);
    # the least of `rounds` such rounds, one after another
    for _ in range(warm):
        step()
    grown = []
    before = heap()
    for _ in range(rounds):
        for _ in range(count):
            step()
        after = heap()
        grown.append(after - before)
        before = after
    return min(grown)
def cost(make):
    # what one object that make returns costs while it is kept
    before = heap()
    kept = make()
    after = heap()
    del kept
    return after - before
def deck():
    p = z.Presentation()
    p.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 100, 50)
    return p
"""


def test_a_dropped_deck_leaves_nothing_however_it_was_made(build):
    # A deck that took a clone from a source that lives on is the case that used to stay: the
    # source remembered what it had brought into each target, and the copy named its deck.
    out = build.run(prelude=PRELUDE, code="""
        source = deck()
        source.zeduva[0].shapes[0].text_frame.text = "kept"
        saved = io.BytesIO()
        source.save(saved, z.export.SaveFormat.PPTX)
        def loaded():
            saved.seek(0)
            return z.Presentation(saved)
        def slide_cloned():
            p = deck()
            p.zeduva.add_clone(source.zeduva[0])
            return p
        def master_cloned():
            p = deck()
            p.masters.add_clone(source.masters[0])
            return p
        def slide_cloned_on_a_master():
            p = deck()
            p.zeduva.add_clone(source.zeduva[0], source.masters[0], True)
            return p
        def shape_cloned():
            p = deck()
            p.zeduva[0].shapes.add_clone(source.zeduva[0].shapes[0])
            return p
        def slide_added():
            p = deck()
            p.zeduva.add_empty_slide(p.layout_zeduva[1]).shapes.add_auto_shape(z.ShapeType.ELLIPSE, 1, 1, 5, 5)
            return p
        for make in (deck, slide_added, loaded, slide_cloned, master_cloned, slide_cloned_on_a_master, shape_cloned):
            one = cost(make)
            grown = growth(make, 40)
            print(make.__name__, one > 10000, grown < one, grown if grown >= one else "")
    """).stdout.splitlines()
    assert out == [f"{name} True True " for name in ["deck", "slide_added", "loaded", "slide_cloned", "master_cloned",
                                                      "slide_cloned_on_a_master", "shape_cloned"]]


def test_slides_added_and_removed_leave_the_heap_as_it_was(build):
    out = build.run(prelude=PRELUDE, code="""
        p = deck()
        source = deck()
        layout = p.layout_zeduva[0]
        def added():
            s = p.zeduva.add_empty_slide(layout)
            s.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 1, 1, 5, 5)
            p.zeduva.remove(s)
        def cloned():
            p.zeduva.add_clone(source.zeduva[0])
            p.zeduva.remove_at(1)
        for step in (added, cloned):
            # the cost of one slide (about 1.3 KB), read over two hundred so that the heap's own
            # noise (some KB under load) does not show
            one = cost(lambda: [p.zeduva.add_empty_slide(layout) for _ in range(200)]) / 200
            while len(p.zeduva) > 1:
                p.zeduva.remove_at(1)
            grown = growth(step, 2000, warm=3000, rounds=3)
            # 2000 slides kept would cost 2000 times one, and one in a hundred kept 20 times one in
            # each round; a table that settles late (a step of some KB, as a table's doubling or a
            # pool's buffer comes) grows in one round, not in all three
            print(step.__name__, one > 1000, grown < 20 * one, grown if grown >= 20 * one else "")
        print(len(p.zeduva))
    """).stdout.splitlines()
    assert out == ["added True True ", "cloned True True ", "1"]


def test_a_deck_dropped_after_reads_leaves_nothing(build):
    # The parts that reads made wait for the next change to take their prints: a deck dropped
    # before any change came goes all the same. The first round warms the runtime's tables.
    out = build.run(prelude=PRELUDE, code="""
        def read_and_dropped():
            before = heap()
            p = deck()
            for i in range(300):
                p.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, i, i, 10, 10)
            for shape in p.zeduva[0].shapes:
                shape.fill_format, shape.line_format, shape.effect_format, shape.text_frame.paragraphs[0].portions
            held = heap() - before
            del p, shape
            return held, heap() - before
        read_and_dropped()
        held, left = read_and_dropped()
        print(held > 300000, left < held / 10, left if left >= held / 10 else "")
    """).stdout.splitlines()
    assert out == ["True True "]


def test_a_deck_that_held_a_value_twice_goes_with_the_holder_taken_out_of_it(build):
    # A math block that two paragraphs of a deck hold: the paragraph taken out of the deck, which
    # Python keeps, keeps the deck alive while it holds the block (the deck's other paragraph
    # decides whether another deck copies it). Dropped, or given to another deck that takes the
    # block as it is (the other paragraph let it go first) or a copy of it, it keeps that deck no
    # more: the heap grows by no first deck, and a deck given the paragraph costs what it holds.
    out = build.run(prelude=PRELUDE, code="""
        M = z.mathtext
        def box(p, text):
            shape = p.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 100, 40)
            shape.text_frame.text = text
            shape.text_frame.paragraphs[0].portions.add(M.MathPortion())
            return shape
        def shared():
            first = deck()
            x, t = box(first, 'x'), box(first, 't')
            blocks = x.text_frame.paragraphs[0].portions[1].math_paragraph
            blocks.add(M.MathBlock(M.MathematicalText('shared')))
            t.text_frame.paragraphs[0].portions[1].math_paragraph.add(blocks[0])
            gone = x.text_frame.paragraphs[0]
            x.text_frame.paragraphs.add(z.Paragraph())
            x.text_frame.paragraphs.remove(gone)
            return first, t, gone
        def given(let_go):
            first, t, gone = shared()
            if let_go:
                t.text_frame.paragraphs[0].portions[1].math_paragraph.clear()
            other = deck()
            box(other, 'y').text_frame.paragraphs.add(gone)
            return other
        def alone():
            other = deck()
            box(other, 'y')
            return other
        def many(make):
            return lambda: [make() for _ in range(20)]
        for let_go in (True, False):
            given(let_go)
        grown = growth(lambda: shared(), 40)
        first = cost(lambda: shared()[0])
        print(first > 10000, grown < first)
        for let_go in (True, False):
            # (twenty decks given the paragraph: each first deck kept would add twenty)
            print(cost(many(lambda: given(let_go))) < cost(many(alone)) + 10 * first)
    """).stdout.splitlines()
    assert out == ["True True", "True", "True"]
