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
