"""A group's frame is the box of the shapes it holds, at any depth, as they are added, moved or
removed; moving or resizing the group moves or scales them with it, and a clone placed elsewhere
moves them by the same offset. Each is read live and once the deck is saved and opened again."""

PRELUDE = """
import io
import zelkor.zeduva as z
from decks import reloaded
S = z.ShapeType
def frame(s):
    return tuple(round(v, 3) for v in (s.x, s.y, s.width, s.height))
def frames(group):
    return [frame(group)] + [frames(s) if isinstance(s, z.GroupShape) else frame(s) for s in group.shapes]
def deck():
    p = z.Presentation()
    p.zeduva[0].shapes.clear()
    return p
def grouped():
    p = deck()
    g = p.zeduva[0].shapes.add_group_shape()
    g.shapes.add_auto_shape(S.ELLIPSE, 100, 200, 40, 40)
    inner = g.shapes.add_group_shape()
    inner.shapes.add_auto_shape(S.RECTANGLE, 200, 300, 60, 20)
    return p, g
def live_and_reopened(p, index=0):
    return frames(p.zeduva[0].shapes[index]), frames(reloaded(p).zeduva[0].shapes[index])
"""


def test_the_frame_is_the_box_of_the_shapes_as_they_change(build):
    out = build.run(prelude=PRELUDE, code="""
        p = deck()
        g = p.zeduva[0].shapes.add_group_shape()
        print(frame(g))
        e = g.shapes.add_auto_shape(S.ELLIPSE, 100, 200, 40, 40)
        print(frame(g))
        inner = g.shapes.add_group_shape()
        r = inner.shapes.add_auto_shape(S.RECTANGLE, 200, 300, 60, 20)
        print(frame(g), frame(inner))
        r.x, e.height = 20, 200
        print(frame(g), frame(inner))
        g.shapes.remove(e)
        print(frame(g), *live_and_reopened(p))
    """).stdout.splitlines()
    assert out == [
        "(0.0, 0.0, 0.0, 0.0)",
        "(100.0, 200.0, 40.0, 40.0)",
        "(100.0, 200.0, 160.0, 120.0) (200.0, 300.0, 60.0, 20.0)",
        "(20.0, 200.0, 120.0, 200.0) (20.0, 300.0, 60.0, 20.0)",
        "(20.0, 300.0, 60.0, 20.0) [(20.0, 300.0, 60.0, 20.0), [(20.0, 300.0, 60.0, 20.0), (20.0, 300.0, 60.0, 20.0)]] "
        "[(20.0, 300.0, 60.0, 20.0), [(20.0, 300.0, 60.0, 20.0), (20.0, 300.0, 60.0, 20.0)]]",
    ]


def test_moving_resizing_and_cloning_the_group_take_its_shapes_along(build):
    out = build.run(prelude=PRELUDE, code="""
        cases = [
            ("x, y", lambda p, g: (setattr(g, "x", 0), setattr(g, "y", 50))),
            ("width, height", lambda p, g: (setattr(g, "width", 320), setattr(g, "height", 60))),
            ("frame", lambda p, g: setattr(g, "frame", z.ShapeFrame(10, 20, 80, 240, z.NullableBool.TRUE,
                                                                   z.NullableBool.FALSE, 45))),
            ("clone at", lambda p, g: p.zeduva[0].shapes.add_clone(g, 100, 350)),
            ("clone sized", lambda p, g: p.zeduva[0].shapes.add_clone(g, 0, 0, 80, 60)),
            ("clone", lambda p, g: p.zeduva[0].shapes.add_clone(g)),
        ]
        for name, change in cases:
            p, g = grouped()
            change(p, g)
            index = len(p.zeduva[0].shapes) - 1
            live, back = live_and_reopened(p, index)
            print(name, live, live == back, frames(g) if index else "")
        p, g = grouped()
        first = frames(g)
        g.frame = z.ShapeFrame(100, 200, 160, 120, z.NullableBool.TRUE, z.NullableBool.FALSE, 45)
        print(g.rotation, g.frame.flip_h.name, reloaded(p).zeduva[0].shapes[0].rotation, frames(g) == first)
        # What keeps the box moves no shape, not even by a rounding (the box's left edge plus the
        # shape's offset from it is not the shape's left edge again in single precision).
        p = deck()
        g = p.zeduva[0].shapes.add_group_shape()
        for x in (158.23800659179688, 722.2494506835938):
            g.shapes.add_auto_shape(S.ELLIPSE, x, x, x, x)
        exact = lambda: [(s.x, s.y, s.width, s.height) for s in g.shapes]
        before = exact()
        for change in (lambda: setattr(g, "rotation", 30), lambda: setattr(g, "x", g.x),
                       lambda: setattr(g, "width", g.width)):
            change()
        print(exact() == before)
    """).stdout.splitlines()
    source = "[(100.0, 200.0, 160.0, 120.0), (100.0, 200.0, 40.0, 40.0), [(200.0, 300.0, 60.0, 20.0), (200.0, 300.0, 60.0, 20.0)]]"
    assert out == [
        "x, y [(0.0, 50.0, 160.0, 120.0), (0.0, 50.0, 40.0, 40.0), [(100.0, 150.0, 60.0, 20.0), "
        "(100.0, 150.0, 60.0, 20.0)]] True ",
        "width, height [(100.0, 200.0, 320.0, 60.0), (100.0, 200.0, 80.0, 20.0), [(300.0, 250.0, 120.0, 10.0), "
        "(300.0, 250.0, 120.0, 10.0)]] True ",
        "frame [(10.0, 20.0, 80.0, 240.0), (10.0, 20.0, 20.0, 80.0), [(60.0, 220.0, 30.0, 40.0), "
        "(60.0, 220.0, 30.0, 40.0)]] True ",
        "clone at [(100.0, 350.0, 160.0, 120.0), (100.0, 350.0, 40.0, 40.0), [(200.0, 450.0, 60.0, 20.0), "
        f"(200.0, 450.0, 60.0, 20.0)]] True {source}",
        "clone sized [(0.0, 0.0, 80.0, 60.0), (0.0, 0.0, 20.0, 20.0), [(50.0, 50.0, 30.0, 10.0), "
        f"(50.0, 50.0, 30.0, 10.0)]] True {source}",
        f"clone {source} True {source}",
        "45.0 TRUE 45.0 True",
        "True",
    ]


def test_a_group_moved_after_reads_is_saved_moved(build):
    # Reads made parts first, so that the group's setter meets the rule for setters that land
    # alone: the shapes it moves are saved too, and reads left the saved bytes as they were.
    out = build.run(prelude=PRELUDE, code="""
        from decks import bytes_of
        p, g = grouped()
        p = reloaded(p)
        before = bytes_of(p)
        g = p.zeduva[0].shapes[0]
        _ = (g.fill_format.fill_type, g.shapes[0].fill_format.fill_type, p.zeduva[0].background.type, frame(g))
        print(bytes_of(p) == before)
        g.x = 0
        print(frames(reloaded(p).zeduva[0].shapes[0]))
    """).stdout.splitlines()
    assert out == ["True", "[(0.0, 200.0, 160.0, 120.0), (0.0, 200.0, 40.0, 40.0), [(100.0, 300.0, 60.0, 20.0), "
                           "(100.0, 300.0, 60.0, 20.0)]]"]


def test_a_frame_that_cannot_scale_the_shapes_is_refused_and_changes_nothing(build):
    # A size that is not finite, or a box of shapes that is not (a shape given an infinite
    # height), cannot scale the shapes: the group and its shapes keep their frames, live and
    # reopened, and a finite size given next scales them as it would have.
    out = build.run(prelude=PRELUDE, code="""
        from probe import attempt
        p, g = grouped()
        before = frames(g)
        for name, value in (("height", 1e308), ("height", float("inf")), ("width", float("nan")), ("x", float("-inf"))):
            told = attempt(lambda: setattr(g, name, value))
            print(name, value, told.split(")")[0] if told else told, frames(g) == before)
        g.height = 10.0
        print(live_and_reopened(p))
        p, g = grouped()
        g.shapes[0].height = float("inf")
        print(attempt(lambda: setattr(g, "height", 10.0)).split(")")[0], g.shapes[1].shapes[0].height)
    """).stdout.splitlines()
    refused = "RuntimeError: Proxy error(System.ArgumentException"
    assert out[:4] == [f"height 1e+308 {refused} True", f"height inf {refused} True", f"width nan {refused} True",
                       f"x -inf {refused} True"]
    scaled = str([(100.0, 200.0, 160.0, 10.0), (100.0, 200.0, 40.0, 3.333), [(200.0, 208.333, 60.0, 1.667), (200.0, 208.333, 60.0, 1.667)]])
    assert out[4] == f"({scaled}, {scaled})"
    assert out[5] == f"{refused} 20.0"


# (the group, made by `grouped` or at the origin by `cornered`; a size it cannot be scaled back
# from: none, below zero, one its shapes would span none of, or one whose way back is not finite,
# given to it or to its clone)
UNSIZED = [
    ("grouped", "g.width = 0"), ("grouped", "g.width = 1e-300"), ("grouped", "g.width = -300"),
    ("grouped", "g.width = 1e-40"), ("grouped", "g.width = 1e-6"), ("grouped", "g.height = 0"),
    ("grouped", "g.height = -1"), ("cornered", "g.width = 1e-40"), ("cornered", "g.height = 1e-40"),
    ("grouped", "g.frame = z.ShapeFrame(0, 0, 0, 10, z.NullableBool.FALSE, z.NullableBool.FALSE, 0)"),
    ("grouped", "p.zeduva[0].shapes.add_clone(g, 0, 0, 0, 60)"),
    ("grouped", "p.zeduva[0].shapes.insert_clone(0, g, 10, 10, 320, 1e-9)"),
]


def test_a_size_the_shapes_cannot_be_scaled_back_from_is_refused(build):
    # The group and its shapes keep their frames, live and reopened, and a size given next scales
    # them from there; a tiny size they can be scaled back from is taken, and they come back.
    out = build.run(prelude=PRELUDE + f"CASES = {UNSIZED!r}\n", code="""
        from probe import attempt
        def cornered():
            p = deck()
            g = p.zeduva[0].shapes.add_group_shape()
            g.shapes.add_auto_shape(S.ELLIPSE, 0, 0, 40, 40)
            g.shapes.add_auto_shape(S.RECTANGLE, 100, 100, 60, 20)
            return p, g
        for make, change in CASES:
            p, g = eval(make)()
            before = frames(g)
            told = attempt(lambda: exec(change))
            kept = live_and_reopened(p) == (before, before) and len(p.zeduva[0].shapes) == 1
            g.width, g.height = 320, 240
            print(make, change, told, kept, frames(g))
        p, g = cornered()
        before = frames(g)
        g.width, g.height = 1e-30, 1e-6
        print(frame(g), frames(g)[1:] != before[1:])
        g.width, g.height = 160, 120
        print(frames(g) == before)
    """).stdout.splitlines()
    refused = ("RuntimeError: Proxy error(System.ArgumentException): The group's shapes cannot be scaled to the size given: "
               "a width or height below zero, or one the shapes would span none of or could not be scaled back from, is refused.")
    scaled = {"grouped": [(100.0, 200.0, 320.0, 240.0), (100.0, 200.0, 80.0, 80.0), [(300.0, 400.0, 120.0, 40.0),
                                                                                    (300.0, 400.0, 120.0, 40.0)]],
              "cornered": [(0.0, 0.0, 320.0, 240.0), (0.0, 0.0, 80.0, 80.0), (200.0, 200.0, 120.0, 40.0)]}
    assert out[:-2] == [f"{make} {change} {refused} True {scaled[make]}" for make, change in UNSIZED]
    assert out[-2:] == ["(0.0, 0.0, 0.0, 0.0) True", "True"]


def test_a_side_the_shapes_do_not_span_takes_the_size_given(build):
    # Lines of no width grow to the width given, as a line would, and are scaled from there; a
    # move keeps them lines, and a width below zero is refused.
    out = build.run(prelude=PRELUDE, code="""
        from probe import attempt
        p = deck()
        g = p.zeduva[0].shapes.add_group_shape()
        g.shapes.add_auto_shape(S.LINE, 10, 50, 0, 100)
        g.shapes.add_auto_shape(S.LINE, 10, 200, 0, 50)
        g.x = 20
        print(frames(g))
        g.width = 300
        print(*live_and_reopened(p))
        g.width = 30
        print(frames(g))
        p = deck()
        g = p.zeduva[0].shapes.add_group_shape()
        g.shapes.add_auto_shape(S.LINE, 10, 50, 0, 100)
        print(attempt(lambda: setattr(g, "width", -1)).split(")")[0], frames(g))
    """).stdout.splitlines()
    wide = "[(20.0, 50.0, 300.0, 200.0), (20.0, 50.0, 300.0, 100.0), (20.0, 200.0, 300.0, 50.0)]"
    assert out == [
        "[(20.0, 50.0, 0.0, 200.0), (20.0, 50.0, 0.0, 100.0), (20.0, 200.0, 0.0, 50.0)]",
        f"{wide} {wide}",
        "[(20.0, 50.0, 30.0, 200.0), (20.0, 50.0, 30.0, 100.0), (20.0, 200.0, 30.0, 50.0)]",
        "RuntimeError: Proxy error(System.ArgumentException [(10.0, 50.0, 0.0, 100.0), (10.0, 50.0, 0.0, 100.0)]",
    ]


def test_a_size_single_precision_cannot_bring_the_shapes_back_from_is_refused(build):
    # Side-by-side boxes away from the page's corner: a width so small that single precision loses
    # where the boxes lie is refused, and they keep their frames; one they come back from within a
    # hundredth of a point is taken, and the width given back brings them back.
    out = build.run(prelude=PRELUDE, code="""
        from probe import attempt
        p = deck()
        g = p.zeduva[0].shapes.add_group_shape()
        for i in range(5):
            g.shapes.add_auto_shape(S.RECTANGLE, 10 + 52 * i, 10, 50, 20)
        before = frames(g)
        for width in (0.001, 0.01, 0.1, 1):
            told = attempt(lambda: setattr(g, 'width', width))
            g.width = 258
            off = max(abs(a - b) for now, was in zip(frames(g), before) for a, b in zip(now, was))
            print(width, told is None, off < 0.01)
    """).stdout.splitlines()
    assert out == ["0.001 False True", "0.01 False True", "0.1 True True", "1 True True"]


def test_a_group_made_large_or_small_takes_every_size_its_shapes_come_back_from(build):
    # Three boxes spanning 10-346 pt, made half a million points wide and back, a million, ten
    # million: each size is taken (single precision holds less than a hundredth of a point out
    # there), the size the group had among them, and the boxes come back, live and reopened, as
    # closely as the frames out there held them; a size so small that the boxes would collapse is
    # still refused, with nothing changed.
    widths = (5e5, 300, 1e6, 300, 5e5, 336, 1e7, 336)
    out = build.run(prelude=PRELUDE + f"WIDTHS = {widths!r}\n", code="""
        from probe import attempt
        p = deck()
        g = p.zeduva[0].shapes.add_group_shape()
        for x, w in ((10, 33.3), (141.7, 27.9), (287.1, 58.9)):
            g.shapes.add_auto_shape(S.RECTANGLE, x, 20, w, 40)
        before = frames(g)
        def off():
            return max(abs(a - b) for now, was in zip(frames(g), before) for a, b in zip(now, was))
        for width in WIDTHS:
            print(width, attempt(lambda: setattr(g, 'width', width)), round(g.width))
        # (ten million points out, single precision holds a point)
        print(off() < 2, live_and_reopened(p)[0] == live_and_reopened(p)[1])
        g.width = 5e5
        g.width = 336
        print(off() < 0.5)
        kept = frames(g)
        print(attempt(lambda: setattr(g, 'width', 1e-30)) is not None, frames(g) == kept)
    """).stdout.splitlines()
    assert out == [f"{width} None {round(width)}" for width in widths] + ["True True", "True", "True True"]


def test_a_group_moved_where_its_shapes_cannot_come_back_from_is_refused(build):
    # Three boxes at fractional places: a move so far out that single precision loses where they lie
    # is refused with nothing changed, live and reopened; a move they come back from is taken, and
    # the place given back brings them back within a hundredth of a point.
    out = build.run(prelude=PRELUDE, code="""
        from probe import attempt
        p = deck()
        g = p.zeduva[0].shapes.add_group_shape()
        for x, y, w in ((10.3, 20.7, 33.3), (141.7, 52.1, 27.9), (287.1, 90.9, 58.9)):
            g.shapes.add_auto_shape(S.RECTANGLE, x, y, w, 40)
        before = frames(g)
        for name in ('x', 'y'):
            was = getattr(g, name)
            for far in (1e4, 1e6, 1e7, 1e9):
                told = attempt(lambda: setattr(g, name, far))
                if told is None:
                    setattr(g, name, was)
                off = max(abs(a - b) for now, then in zip(frames(g), before) for a, b in zip(now, then))
                print(name, far, told, off < 0.01, live_and_reopened(p) == (before, before))
    """).stdout.splitlines()
    refused = ("RuntimeError: Proxy error(System.ArgumentException): The group's shapes cannot be moved to the place given: "
               "single precision out there could not bring them back to where they lie.")
    assert out == [f"{name} {far} {refused if far > 1e4 else None} True True" for name in "xy" for far in (1e4, 1e6, 1e7, 1e9)]
