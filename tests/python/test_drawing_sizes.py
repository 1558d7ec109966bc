"""The size of every drawing: a slide's and a shape's thumbnails, a deck's thumbnails, rendering on a
drawing surface, the SVG of a slide and of a shape, with the room a notes and comments layout takes,
an animation's frames and an image's drawing image.
Each is the size in points scaled first and rounded once, at least a pixel a side; a scale that is
not a finite number above zero, a pixel size that is not above zero, and a drawing past what a
bitmap holds are refused, naming them. The drawings past that bound are asked for in a process
whose runtime heap is held small, so that one that were drawn would fail there, not be refused."""
import pytest

PRELUDE = """
import io, math, re, struct
import zelkor.zeduva as z
import zelkor.pictura as P
from probe import attempt
e = z.export
def deck(width=None, height=None):
    p = z.Presentation()
    if width is not None:
        p.slide_size.set_size(width, height, z.ZeduvAizeScaleType.DO_NOT_SCALE)
    return p, p.zeduva[0]
def png(width, height):
    return b"\\x89PNG\\r\\n\\x1a\\n" + struct.pack(">I4sII", 13, b"IHDR", width, height) + bytes(5)
def layouts(notes, comments, area):
    # one layout as each route takes it: alone, in rendering options, in TIFF options (no image size)
    n, r, t = e.NotesCommentsLayoutingOptions(), e.RenderingOptions(), e.TiffOptions()
    for each in (n, r.notes_comments_layouting, t.notes_comments_layouting):
        each.notes_position = getattr(e.NotesPositions, notes)
        each.comments_position = getattr(e.CommentsPositions, comments)
        each.comments_area_width = area
    return n, r, t
def svg_size(write):
    buffer = io.BytesIO()
    write(buffer)
    return "x".join(re.match(r'<svg [^>]*width="(\\d+)" height="(\\d+)"', buffer.getvalue().decode()).groups())
def told(f):
    # "WxH" of the bitmap a route gives, None where it gives nothing, else the refusal's message
    out = attempt(f)
    if isinstance(out, str) and out.startswith("RuntimeError: Proxy error"):
        return re.sub(r"RuntimeError: Proxy error\\(System\\.(\\w+)\\): ", r"\\1: ", out).replace("\\n", " ")
    return out if out is None or isinstance(out, str) else f"{out.width}x{out.height}"
def slide_routes(p, s, layout, sx, sy):
    # every route that draws the whole slide at a scale, with the layout (names, then callables)
    n, r, t = layout
    g = P.Graphics()
    routes = {
        "thumbnail(n, sx, sy)": lambda: s.get_thumbnail(n, sx, sy),
        "thumbnail(r, sx, sy)": lambda: s.get_thumbnail(r, sx, sy),
        "thumbnails(n, sx, sy)": lambda: p.get_thumbnails(n, sx, sy)[0],
        "thumbnails(r, [1], sx, sy)": lambda: p.get_thumbnails(r, [1], sx, sy)[0],
        "render(r, g, sx, sy)": lambda: s.render_to_graphics(r, g, sx, sy),
    }
    if sx == sy:
        routes["render(n, g, s)"] = lambda: s.render_to_graphics(n, g, sx)
    if sx == sy == 1:
        routes.update({
            "thumbnail(n)": lambda: s.get_thumbnail(n),
            "thumbnail(r)": lambda: s.get_thumbnail(r),
            "thumbnail(t)": lambda: s.get_thumbnail(t),
            "thumbnails(n)": lambda: p.get_thumbnails(n)[0],
            "thumbnails(r, [1])": lambda: p.get_thumbnails(r, [1])[0],
            "render(n, g)": lambda: s.render_to_graphics(n, g),
            "render(r, g)": lambda: s.render_to_graphics(r, g),
        })
    return routes
def no_layout_routes(p, s, sx, sy):
    # the slide's routes that take no layout
    routes = {"thumbnail(sx, sy)": lambda: s.get_thumbnail(sx, sy),
              "thumbnails(None, sx, sy)": lambda: p.get_thumbnails(None, sx, sy)[0]}
    if sx == sy == 1:
        routes.update({"thumbnail()": lambda: s.get_thumbnail(), "svg": lambda: P.Size(*map(int, svg_size(s.write_as_svg).split("x"))),
                       "frames": lambda: e.PresentationAnimationsGenerator(p).FRAME_SIZE})
    return routes
def outcomes(routes):
    # the outcomes of the routes, each with the routes that gave it
    found = {}
    for name, route in routes.items():
        found.setdefault(told(route), []).append(name)
    return found
"""

# (slide width and height in points, scale across and down, the size of every drawing route)
SCALED = [
    ((960, 540), (0.5, 0.25), "480x135"),
    ((720.6, 405.3), (10, 10), "7206x4053"),
    ((720.6, 405.3), (1, 1), "721x405"),
    ((2.5, 1.5), (10, 10), "25x15"),
    ((2.5, 1.5), (1, 1), "2x2"),        # a half goes to the even pixel
    ((0.4, 0.4), (1, 1), "1x1"),
    ((0.4, 0.4), (10, 10), "4x4"),
    ((960, 540), (1e-30, 1e-30), "1x1"),     # at least a pixel a side
    ((1, 1), (65535, 8192), "65535x8192"),  # at the bound
]


def test_every_route_scales_the_slide_first_and_rounds_once(build):
    out = build.run(prelude=PRELUDE + f"SCALED = {SCALED!r}\n", code="""
        for (width, height), (sx, sy), _ in SCALED:
            p, s = deck(width, height)
            routes = slide_routes(p, s, layouts("NONE", "NONE", 0), sx, sy)
            drawn = {name: f for name, f in routes.items() if not name.startswith("render")}
            drawn.update(no_layout_routes(p, s, sx, sy))
            rendered = {name: f for name, f in routes.items() if name.startswith("render")}
            print(list(outcomes(drawn)), list(outcomes(rendered)))
    """).stdout.splitlines()
    assert out == [f"['{size}'] [None]" for *_, size in SCALED]


# (slide size, notes position, comments position, comments area width, scale, the size of every route)
LAID = [
    ((960, 540), "BOTTOM_TRUNCATED", "NONE", 0, 1, "960x675"),
    ((960, 540), "BOTTOM_FULL", "RIGHT", 100, 1, "1060x810"),
    ((960, 540), "NONE", "BOTTOM", 60, 0.5, "480x300"),
    ((960, 540), "NONE", "RIGHT", -50, 1, "960x540"),            # an area below nothing takes no room
    ((720.6, 405.3), "BOTTOM_TRUNCATED", "NONE", 0, 1, "721x507"),
    ((2.5, 1.5), "BOTTOM_TRUNCATED", "BOTTOM", 2, 10, "25x39"),
]


def test_the_notes_and_comments_room_is_laid_in_points_before_the_size_is_scaled_and_rounded(build):
    out = build.run(prelude=PRELUDE + f"LAID = {LAID!r}\n", code="""
        for (width, height), notes, comments, area, scale, _ in LAID:
            p, s = deck(width, height)
            print(list(outcomes(slide_routes(p, s, layouts(notes, comments, area), scale, scale))))
    """).stdout.splitlines()
    assert out == [f"['{size}', None]" for *_, size in LAID]


BAD_SCALES = ["0", "-1", "nan", "inf", "-inf"]


def test_a_scale_that_is_not_a_finite_number_above_zero_is_refused_naming_it(build):
    # Each scale route refuses a bad scale across as scale_x and one down as scale_y (the one scale
    # of a render as scale); the bad value is told.
    out = build.run(prelude=PRELUDE + f"BAD = {BAD_SCALES!r}\n", code="""
        p, s = deck()
        shape = s.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 30, 20)
        none = layouts("NONE", "NONE", 0)
        for bad in map(float, BAD):
            for sx, sy in ((bad, 1.0), (1.0, bad)):
                routes = dict(slide_routes(p, s, none, sx, sy), **no_layout_routes(p, s, sx, sy))
                routes["shape(bounds, sx, sy)"] = lambda: shape.get_thumbnail(z.ShapeThumbnailBounds.SHAPE, sx, sy)
                print(sorted(outcomes(routes)))
            print(sorted(outcomes({"render(n, g, s)": lambda: s.render_to_graphics(none[0], P.Graphics(), bad)})))
    """).stdout.splitlines()
    def refused(name, value):
        shown = {"nan": "NaN", "inf": "Infinity", "-inf": "-Infinity"}.get(value, value)
        return [f"ArgumentOutOfRangeException: A drawing's scale is a finite number above zero. "
                f"(Parameter '{name}') Actual value was {shown}."]
    expected = []
    for bad in BAD_SCALES:
        expected += [str(refused("scale_x", bad)), str(refused("scale_y", bad)), str(refused("scale", bad))]
    assert out == expected


def test_a_pixel_size_asked_is_the_drawings_size_and_one_not_above_zero_is_refused_naming_it(build):
    out = build.run(prelude=PRELUDE, code="""
        p, s = deck()
        n, r, t = layouts("BOTTOM_FULL", "RIGHT", 100)
        g = P.Graphics()
        for w, h in ((40, 30), (1, 1), (65535, 8192), (0, 0), (-5, 10), (10, -1)):
            size = P.Size(w, h)
            t.image_size = size
            print(w, h, sorted(outcomes({
                "thumbnail(size)": lambda: s.get_thumbnail(size),
                "thumbnail(n, size)": lambda: s.get_thumbnail(n, size),
                "thumbnail(r, size)": lambda: s.get_thumbnail(r, size),
                "thumbnails(n, size)": lambda: p.get_thumbnails(n, size)[0],
                "thumbnails(r, [1], size)": lambda: p.get_thumbnails(r, [1], size)[0],
                "render(r, g, size)": lambda: s.render_to_graphics(r, g, size) or f"{w}x{h}",
            }).items()), told(lambda: s.render_to_graphics(n, g, w, h)), told(lambda: s.get_thumbnail(t)))
    """).stdout.splitlines()
    def refused(name, w, h):
        return f"ArgumentOutOfRangeException: A drawing's width and height are pixels above zero, not {w} by {h}. (Parameter '{name}')"
    routes = ["thumbnail(size)", "thumbnail(n, size)", "thumbnail(r, size)", "thumbnails(n, size)", "thumbnails(r, [1], size)"]
    # TIFF options take their image size where both its sides are above zero, else the slide's with the layout
    assert out == [f"{w} {h} {[(f'{w}x{h}', routes + ['render(r, g, size)'])]} None {w}x{h}"
                   for w, h in ((40, 30), (1, 1), (65535, 8192))] + [
        f"{w} {h} {[(refused('image_size', w, h), routes), (refused('rendering_size', w, h), ['render(r, g, size)'])]}"
        f" {refused('width' if w <= 0 else 'height', w, h)} 1060x810"
        for w, h in ((0, 0), (-5, 10), (10, -1))]


def test_a_shapes_thumbnails_and_svg_have_its_size_scaled_and_rounded_once(build):
    out = build.run(prelude=PRELUDE, code="""
        p, s = deck()
        for width, height in ((30.6, 20.4), (0, 12.5), (0.2, 0.2), (float("nan"), 20), (-5, 20)):
            shape = s.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 30, 20)
            shape.width, shape.height = width, height
            print(told(shape.get_thumbnail), told(lambda: shape.get_thumbnail(z.ShapeThumbnailBounds.SHAPE, 10, 0.5)),
                  told(lambda: svg_size(shape.write_as_svg)))
    """).stdout.splitlines()
    def cannot(width, height):
        return (f"ArgumentException: A drawing of {width} by {height} pixels cannot be made: "
                "its width and height are finite numbers of zero or more.")
    assert out == ["31x20 306x10 31x20", "1x12 1x6 1x12", "1x1 2x1 1x1",
                   f"{cannot('NaN', 20)} {cannot('NaN', 10)} {cannot('NaN', 20)}",
                   f"{cannot(-5, 20)} {cannot(-50, 10)} {cannot(-5, 20)}"]


PAST = "ArgumentException: A drawing of {} by {} pixels is past what a bitmap holds: at most 65535 pixels a side and 536870884 in all."

# (the deck's slide size or None, the call on its first slide s, deck p, a rectangle on it `shape`, the sizes refused)
LARGE = [
    ((30000, 30000), "s.get_thumbnail(10, 10)", (300000, 300000)),
    ((30000, 30000), "s.get_thumbnail()", (30000, 30000)),
    ((30000, 30000), "p.get_thumbnails(None, 1, 1)[0]", (30000, 30000)),
    ((30000, 30000), "s.get_thumbnail(e.RenderingOptions())", (30000, 30000)),
    ((30000, 30000), "s.render_to_graphics(e.RenderingOptions(), P.Graphics())", (30000, 30000)),
    ((3.4e38, 3.4e38), "s.get_thumbnail(1, 1)", ("3.4E+38", "3.4E+38")),
    ((3.4e38, 3.4e38), "s.get_thumbnail(1e-30, 1e-30)", (339999996, 339999996)),
    ((3.4e38, 3.4e38), "s.write_as_svg(io.BytesIO())", ("3.4E+38", "3.4E+38")),
    (None, "s.get_thumbnail(312.5, 312.5)", (300000, 168750)),
    (None, "s.get_thumbnail(1e30, 1e30)", ("9.6E+32", "5.4E+32")),
    (None, "s.get_thumbnail(69, 1)", (66240, 540)),                    # one side past its bound
    (None, "s.get_thumbnail(P.Size(65535, 8193))", (65535, 8193)),     # the pixels past theirs
    (None, "s.get_thumbnail(P.Size(65536, 1))", (65536, 1)),
    (None, "p.get_thumbnails(None, [1], P.Size(23171, 23171))[0]", (23171, 23171)),
    (None, "s.render_to_graphics(None, P.Graphics(), 2 ** 31 - 1, 2 ** 31 - 1)", (2147483647, 2147483647)),
    ((100, 1.5e9), "s.get_thumbnail(layouts('BOTTOM_FULL', 'NONE', 0)[0])", (100, 2250000000)),
    ((100, 1.5e9), "s.get_thumbnail(layouts('NONE', 'NONE', 0)[0], 1, 0.001)", (100, 1500000)),
    (None, "s.get_thumbnail(layouts('NONE', 'RIGHT', 2 ** 31 - 1)[1])", (2147484607, 540)),
    (None, "p.get_thumbnails(layouts('NONE', 'BOTTOM', 2 ** 31 - 1)[0])[0]", (960, 2147484187)),
    (None, "shape.get_thumbnail(z.ShapeThumbnailBounds.SHAPE, 1e6, 1e6)", (30000000, 20000000)),
    (None, "setattr(shape, 'width', 1e9) or shape.write_as_svg(io.BytesIO())", (1000000000, 20)),
    (None, "setattr(shape, 'width', math.inf) or shape.get_thumbnail()", None),
    ((30000, 30000), "e.PresentationAnimationsGenerator(p)", (30000, 30000)),
    (None, "e.PresentationAnimationsGenerator(P.Size(70000, 1))", (70000, 1)),
    (None, "p.images.add_image(png(70000, 70000)).system_image", (70000, 70000)),
    (None, "z.ImageWrapperFactory().create_image_wrapper(io.BytesIO(png(2 ** 31 - 1, 1))).image", (2147483647, 1)),
]


@pytest.mark.fresh_process
def test_a_drawing_past_what_a_bitmap_holds_is_refused_at_once(build, tmp_path):
    # With the runtime's heap held to 256 MB, each drawing too large for a bitmap is refused before
    # it is made: what a route gives is saved, so one that were made would fail on the heap instead.
    out = build.run(prelude=PRELUDE + f"LARGE = {LARGE!r}\n", code=f"""
        import os
        for size, call, _ in LARGE:
            p, s = deck(*(size or (None, None)))
            shape = s.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 30, 20)
            def drawn():
                got = eval(call)
                if hasattr(got, "save"):
                    got.save(os.path.join({str(tmp_path)!r}, "drawn.png"))
            print(told(drawn))
        print(os.listdir({str(tmp_path)!r}))
    """, env=build.env(DOTNET_GCHeapHardLimit="0x10000000"), timeout=300).stdout.splitlines()
    infinite = ("ArgumentException: A drawing of Infinity by 20 pixels cannot be made: "
                "its width and height are finite numbers of zero or more.")
    assert out == [PAST.format(*sizes) if sizes else infinite for *_, sizes in LARGE] + ["[]"]
