"""What a resize takes can be given back: a slide size, from which the size the slides had is taken
again with either scale type; a group of lines of no width or height, given one and then none; a
table, whose frame is the sums of its columns and rows by every route that sizes it."""

PRELUDE = """
import zelkor.zeduva as z
from probe import attempt
from decks import reloaded
S = z.ZeduvAizeScaleType
def leaves(shapes):
    for s in shapes:
        yield s
        if isinstance(s, z.GroupShape):
            yield from leaves(s.shapes)
def state(p):
    # The slide size and every frame of every page, with a table's lines.
    pages = list(p.zeduva) + list(p.layout_zeduva) + list(p.masters)
    frames = []
    for page in pages:
        for s in leaves(page.shapes):
            frames.append((s.x, s.y, s.width, s.height))
            if isinstance(s, z.Table):
                frames.append(tuple(c.width for c in s.columns) + tuple(r.height for r in s.rows))
    return (p.slide_size.size.width, p.slide_size.size.height), frames
def off(a, b):
    return max(abs(x - y) for fa, fb in zip(a[1], b[1]) for x, y in zip(fa, fb))
def refusal(told):
    return told.split("): ", 1)[1] if told else told
"""


# (a slide size, given as its width and height or as a preset, and the scale type: whether it is
# taken; the 16 presets and custom sizes from 1 to 56 inches are, with either scale type)
PRESETS = ("ON_SCREEN LETTER_PAPER A4_PAPER SLIDE_35MM OVERHEAD BANNER LEDGER A3_PAPER B4_ISO_PAPER B5_ISO_PAPER "
           "B4_JIS_PAPER B5_JIS_PAPER HAGAKI_CARD ON_SCREEN_16X9 ON_SCREEN_16X10 WIDESCREEN").split()
EVERYDAY = [(w, h) for w, h in ((72, 72), (72, 4032), (4032, 72), (4032, 4032), (540, 960), (1000.5, 300.25), (1920, 1080))]
SIZES = [(size, scaling, True) for size in PRESETS + EVERYDAY for scaling in ("ENSURE_FIT", "MAXIMIZE")] + [
    # far out: shapes a factor puts so far from where the size given back would scale them from
    # that single precision loses their places, one way or the other
    ((1e8, 540), "MAXIMIZE", False), ((1e15, 540), "MAXIMIZE", False), ((1e30, 540), "MAXIMIZE", False),
    ((1e6, 540), "ENSURE_FIT", False), ((1e6, 540), "MAXIMIZE", False), ((960, 1e-6), "MAXIMIZE", False),
    ((1e-6, 540), "ENSURE_FIT", False), ((3e38, 540), "MAXIMIZE", False),
    # far out in proportion: every shape scales with the slide, and back
    ((960e6, 540e6), "MAXIMIZE", True), ((960e-9, 540e-9), "ENSURE_FIT", True), ((960e30, 540e30), "ENSURE_FIT", True),
]


def test_a_slide_size_is_taken_where_the_size_it_came_from_is_taken_back(build):
    # A deck of layouts and masters whose first slide holds a rectangle at a fractional place, a
    # group and a table: a size refused changes nothing, live and reopened; a size taken puts the
    # rectangle where the factor does, and from it the size the slides had is taken with either
    # scale type, the one that undoes the factor bringing every shape back within a hundredth of
    # a point (a table's lines too).
    out = build.run(prelude=PRELUDE + f"SIZES = {SIZES!r}\n", code="""
        def deck():
            p = z.Presentation()
            shapes = p.zeduva[0].shapes
            shapes.add_auto_shape(z.ShapeType.RECTANGLE, 50.3, 50.7, 100.1, 40.9).name = "box"
            g = shapes.add_group_shape()
            g.shapes.add_auto_shape(z.ShapeType.ELLIPSE, 300, 200, 40, 40)
            g.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 400.5, 260, 60, 20)
            shapes.add_table(600, 300, [10, 20], [5, 6])
            return p
        def resize(p, size, scaling):
            if isinstance(size, str):
                return attempt(lambda: p.slide_size.set_size(getattr(z.ZeduvAizeType, size), getattr(S, scaling)))
            return attempt(lambda: p.slide_size.set_size(*size, getattr(S, scaling)))
        for size, scaling, _ in SIZES:
            p = deck()
            before = state(p)
            told = resize(p, size, scaling)
            if told is not None:
                print(size, scaling, "refused", state(p) == before and state(reloaded(p)) == before)
                continue
            (w, h), r = state(p)[0], next(s for s in p.zeduva[0].shapes if s.name == "box")
            pick = max if scaling == "MAXIMIZE" else min
            k = pick(w / 960, h / 540)
            placed = max(abs(r.x - (50.3 * k + (w - 960 * k) / 2)), abs(r.y - (50.7 * k + (h - 540 * k) / 2)),
                         abs(r.width - 100.1 * k), abs(r.height - 40.9 * k)) < max(0.01, 1e-6 * max(w, h))
            undoes = "MAXIMIZE" if scaling == "ENSURE_FIT" else "ENSURE_FIT"
            other = reloaded(p)
            back = resize(p, (960, 540), undoes), resize(other, (960, 540), scaling)
            print(size, scaling, "taken", placed, back, off(state(p), before) < 0.01)
    """).stdout.splitlines()
    assert out == [f"{size} {scaling} taken True (None, None) True" if taken else f"{size} {scaling} refused True"
                   for size, scaling, taken in SIZES]


def test_one_frame_that_cannot_be_given_back_refuses_the_size_for_every_slide(build):
    # Four slides of frames that a slide 1 point wide and 1000 high, filled, gives back, and on the
    # third a box at a fractional place that it would not (taken there and back again with either
    # scale type, it stays; taken back fitted and there again fitted, it does not): the size is
    # refused, and no frame of any page changes, live and reopened, before the box or after it.
    # Without the box the size is taken, and the first slide's shapes move as the factor says.
    out = build.run(prelude=PRELUDE, code="""
        def deck(odd):
            p = z.Presentation()
            for _ in range(3):
                p.zeduva.add_empty_slide(p.layout_zeduva[5])
            for i, slide in enumerate(p.zeduva):
                slide.shapes.clear()
                slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 100, 100, 200, 100)
                g = slide.shapes.add_group_shape()
                g.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 960, 540)
                g.shapes.add_auto_shape(z.ShapeType.ELLIPSE, 400, 300, 0, 0)
                if i == 2 and odd:
                    slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 50.3, 50.7, 100.1, 40.9)
            return p
        p = deck(True)
        before = state(p)
        print(refusal(attempt(lambda: p.slide_size.set_size(1, 1000, S.MAXIMIZE))))
        print(state(p) == before, state(reloaded(p)) == before)
        p = deck(False)
        print(attempt(lambda: p.slide_size.set_size(1, 1000, S.MAXIMIZE)), state(p)[0])
        k = 1000 / 540
        box = p.zeduva[0].shapes[0]
        print(abs(box.x - (100 * k + (1 - 960 * k) / 2)) < 0.01, abs(box.width - 200 * k) < 0.01)
    """).stdout.splitlines()
    assert out == [
        "The slides' shapes cannot be scaled to a size of 1 by 1000 points: they could not be scaled back from it.",
        "True True",
        "None (1.0, 1000.0)",
        "True True",
    ]


GROUPS = """
F = z.NullableBool.FALSE
def grouped(lines):
    p = z.Presentation()
    p.zeduva[0].shapes.clear()
    g = p.zeduva[0].shapes.add_group_shape()
    for size in {"vertical": [(0, 100), (0, 150)], "horizontal": [(100, 0), (50, 0)], "dot": [(0, 0)],
                 "apart": [(0, 100), None]}[lines]:
        if size is None:
            g.shapes.add_auto_shape(z.ShapeType.LINE, 200, 50, 0, 150)
        else:
            g.shapes.add_auto_shape(z.ShapeType.LINE, 10, 50, *size)
    return p, g
def frames(g):
    return [(s.x, s.y, s.width, s.height) for s in [g] + list(g.shapes)]
"""

# (the lines in a group, at 10, 50: "vertical" ones of no width, "horizontal" ones of no height,
# a "dot" of neither; the changes given in turn, each taken, whose last gives back the group's frame)
GIVEN_BACK = [
    ("vertical", ["g.width = 300", "g.width = 0.0"]),
    ("vertical", ["g.width = 1e6", "g.width = 0.0"]),
    ("vertical", ["g.width = 1e38", "g.width = 0.0"]),
    ("vertical", ["g.width, g.height = 300, 30", "g.width, g.height = 0.0, 150"]),
    ("vertical", ["g.x = 1e20", "g.x = 10"]),
    ("horizontal", ["g.height = 300", "g.height = 0.0"]),
    ("horizontal", ["g.height = 1e6", "g.height = 0.0"]),
    ("horizontal", ["g.height = 1e38", "g.height = 0.0"]),
    ("dot", ["g.frame = z.ShapeFrame(10, 50, 300, 200, F, F, 0)", "g.frame = z.ShapeFrame(10, 50, 0, 0, F, F, 0)"]),
]


def test_lines_of_no_width_given_one_are_given_none_back(build):
    # Each line grows by the width given, and comes back to none, live and reopened; the frame they
    # had comes back exactly.
    out = build.run(prelude=PRELUDE + GROUPS + f"CASES = {GIVEN_BACK!r}\n", code="""
        for lines, changes in CASES:
            p, g = grouped(lines)
            before = frames(g)
            told = [attempt(lambda: exec(change)) for change in changes]
            print(lines, told, frames(g) == before, frames(reloaded(p).zeduva[0].shapes[0]) == before)
    """).stdout.splitlines()
    assert out == [f"{lines} {[None] * len(changes)} True True" for lines, changes in GIVEN_BACK]



SIZED = "The group's shapes cannot be scaled to the size given: "
MOVED = "The group's shapes cannot be moved to the place given: "
# (the lines, a change that cannot be given back, and how its refusal begins)
REFUSED = [
    ("horizontal", "g.x = 1e20", MOVED), ("horizontal", "g.x = 1e38", MOVED), ("horizontal", "g.x = -1e20", MOVED),
    ("vertical", "g.y = 1e20", MOVED), ("vertical", "g.y = -1e20", MOVED),
    # lines apart, each of no width: at none they would come back each as wide as the group
    ("apart", "g.width = 0.0", SIZED), ("vertical", "g.width = -1", SIZED),
]


def test_what_lines_of_no_width_cannot_be_given_back_is_refused_as_what_was_given(build):
    # A move that single precision would lose the lines' lengths to is refused as a move, and a
    # width they could not come back from as a size; nothing changes, live and reopened.
    out = build.run(prelude=PRELUDE + GROUPS + f"CASES = {REFUSED!r}\n", code="""
        for lines, change, said in CASES:
            p, g = grouped(lines)
            before = frames(g)
            told = refusal(attempt(lambda: exec(change)))
            print(lines, change, told.startswith(said), frames(g) == before, frames(reloaded(p).zeduva[0].shapes[0]) == before)
    """).stdout.splitlines()
    assert out == [f"{lines} {change} True True True" for lines, change, _ in REFUSED]


# (a route that sizes a table of columns 10, 20 and rows 5, 6 at 10, 10)
ROUTES = [
    "t.width, t.height = 60, 22",
    "t.frame = z.ShapeFrame(0, 0, 60, 22, z.NullableBool.FALSE, z.NullableBool.FALSE, 0)",
    "g = shapes.add_group_shape(); g.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 10, 10); "
    "g.shapes.add_clone(t); shapes.remove(t); t = g.shapes[1]; g.width, g.height = 60, 22",
    "t = shapes.add_clone(t, 0, 0, 60, 22)",
    "p.slide_size.set_size(1920, 1080, S.ENSURE_FIT)",
]


def test_a_table_is_sized_by_its_lines_by_every_route(build):
    # Each route doubles the table: its columns and rows double with its frame, live and reopened,
    # and a move leaves them.
    out = build.run(prelude=PRELUDE + f"ROUTES = {ROUTES!r}\n", code="""
        def lines(t):
            return t.width, t.height, [c.width for c in t.columns], [r.height for r in t.rows]
        for route in ROUTES:
            p = z.Presentation()
            shapes = p.zeduva[0].shapes
            shapes.clear()
            t = shapes.add_table(10, 10, [10, 20], [5, 6])
            exec(route)
            t = next(s for s in leaves(p.zeduva[0].shapes) if isinstance(s, z.Table) and s.width == 60)
            t.x = 200
            again = next(s for s in leaves(reloaded(p).zeduva[0].shapes) if isinstance(s, z.Table) and s.x == 200)
            print(lines(t), lines(again) == lines(t))
    """).stdout.splitlines()
    assert out == ["(60.0, 22.0, [20.0, 40.0], [10.0, 12.0]) True"] * len(ROUTES)


# (a size of a table's frame that its lines refuse, given by its setters or its frame)
UNFIT = [
    ("t.width = 1e39", "width", "Infinity"), ("t.width = -5", "width", "-5"), ("t.height = -5", "height", "-5"),
    ("t.height = float('nan')", "height", "NaN"),
    ("t.frame = z.ShapeFrame(0, 0, float('inf'), 11, z.NullableBool.FALSE, z.NullableBool.FALSE, 0)", "width", "Infinity"),
]


def test_a_size_a_tables_lines_refuse_is_refused_whole(build):
    # Nothing changes, live and reopened, and a group that holds the table still takes a size and
    # a move; a table of no columns takes no width, and one of a column of no width none either.
    out = build.run(prelude=PRELUDE + f"CASES = {UNFIT!r}\n", code="""
        def lines(t):
            return t.x, t.y, t.width, t.height, [c.width for c in t.columns], [r.height for r in t.rows]
        p = z.Presentation()
        shapes = p.zeduva[0].shapes
        shapes.clear()
        g = shapes.add_group_shape()
        t = g.shapes.add_table(10, 10, [10, 20], [5, 6])
        g.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 40, 10, 10, 11)
        before = lines(t)
        for change, side, value in CASES:
            told = refusal(attempt(lambda: exec(change)))
            print(told.startswith(f"A table's {side} is the sum of its ") and f"not {value}." in told,
                  lines(t) == before, lines(reloaded(p).zeduva[0].shapes[0].shapes[0]) == before)
        g.width, g.x = 80, 100
        print(lines(t))
        empty = shapes.add_table(0, 0, [0], [5])
        print(refusal(attempt(lambda: setattr(empty, "width", 10))), empty.width, empty.columns[0].width)
    """).stdout.splitlines()
    assert out[:len(UNFIT)] == ["True True True"] * len(UNFIT)
    assert out[len(UNFIT):] == [
        "(100.0, 10.0, 60.0, 11.0, [20.0, 40.0], [5.0, 6.0])",
        "A table's width is the sum of its columns' widths, which are none or of no size: it cannot be 10. "
        "(Parameter 'value') 0.0 0.0",
    ]
