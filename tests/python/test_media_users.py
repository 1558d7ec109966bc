"""An image, video or audio clip leaves its deck's collection when the last thing in the deck that
uses it goes (a frame, a fill of a shape, cell, series, point or diagram node, a bullet, a
background, a transition's, an effect's or a hyperlink's sound), by whatever route it goes, so no save writes its bytes; one that something
left still uses, and one added to the collection and never used, stays. What is read live is read
reopened."""
import pathlib

import pytest

PRELUDE = """
import io
import zelkor.zeduva as z
from decks import MP4, PNG, WAVE, box, bytes_of, effect, reloaded
lc = z.lowcode
MARK = b'USED-MEDIA-9c41'
CLIP, MOVIE, IMAGE = WAVE + MARK, MP4 + MARK, PNG + MARK
p = z.Presentation()
s = p.zeduva[0]
sh = s.shapes
t = p.zeduva.add_empty_slide(p.layout_zeduva[0])

# The names given, with a new deck as p, its slide as s, the slide's shapes as sh and a second slide as t.
def fresh(names):
    scope = dict(names)
    scope['p'] = p = z.Presentation()
    scope['s'] = p.zeduva[0]
    scope['sh'] = p.zeduva[0].shapes
    scope['t'] = p.zeduva.add_empty_slide(p.layout_zeduva[0])
    return scope

def frame(shapes, image):
    return shapes.add_picture_frame(z.ShapeType.RECTANGLE, 0, 0, 10, 10, image)

def picture_fill(fill, image):
    fill.fill_type = z.FillType.PICTURE
    fill.picture_fill_format.picture.image = image

def background(page, image):
    page.background.type = z.BackgroundType.OWN_BACKGROUND
    picture_fill(page.background.fill_format, image)

def marked(deck, collection):
    '''How many items of the deck's collection hold the marked bytes, and whether its save does.'''
    return sum(MARK in item.binary_data for item in getattr(deck, collection)), MARK in bytes_of(deck)
"""

# The users a deck is given, each of the marked clip, and what takes the last of them away.
GONE = [
    ("images", "f = frame(sh, p.images.add_image(IMAGE))", "sh.remove(f)"),
    ("images", "f = frame(sh, p.images.add_image(IMAGE))", "f.picture_format.picture.image = p.images.add_image(PNG)"),
    ("images", "frame(t.shapes, p.images.add_image(IMAGE)); picture_fill(box(p, 'x').fill_format, p.images[0])",
     "t.remove(); sh.remove_at(len(sh) - 1)"),
    ("images", "b = box(p, 'x').text_frame.paragraphs[0].paragraph_format.bullet; b.type = z.BulletType.PICTURE; "
               "b.picture.image = p.images.add_image(IMAGE)", "sh[-1].text_frame.text = 'y'"),
    ("images", "background(t, p.images.add_image(IMAGE))", "p.zeduva.remove(t)"),
    ("images", "frame(s.notes_slide_manager.add_notes_slide().shapes, p.images.add_image(IMAGE))",
     "s.notes_slide_manager.remove_notes_slide()"),
    ("images", "frame(p.master_notes_slide_manager.set_default_master_notes_slide().shapes, p.images.add_image(IMAGE))",
     "p.master_notes_slide_manager.remove_master_notes_slide()"),
    ("images", "background(p.layout_zeduva[-1], p.images.add_image(IMAGE))", "lc.Compress.remove_unused_layout_zeduva(p)"),
    ("images", "m = p.masters.add_clone(p.masters[0]); background(m, p.images.add_image(IMAGE)); "
               "frame(m.layout_zeduva[0].shapes, p.images[0])", "lc.Compress.remove_unused_master_zeduva(p)"),
    ("images", "tb = sh.add_table(0, 0, [50, 50], [20, 20]); "
               "picture_fill(tb.rows[0][1].cell_format.fill_format, p.images.add_image(IMAGE))", "tb.rows.remove_at(0, False)"),
    ("images", "tb = sh.add_table(0, 0, [50, 50], [20, 20]); "
               "picture_fill(tb.rows[1][1].cell_format.fill_format, p.images.add_image(IMAGE))", "tb.columns.remove_at(1, False)"),
    ("images", "c = sh.add_chart(z.charts.ChartType.CLUSTERED_COLUMN, 0, 0, 100, 100); "
               "picture_fill(c.chart_data.series[0].format.fill, p.images.add_image(IMAGE))", "c.chart_data.series.remove_at(0)"),
    ("images", "c = sh.add_chart(z.charts.ChartType.CLUSTERED_COLUMN, 0, 0, 100, 100); c.chart_data.set_range('A1:C3'); "
               "picture_fill(c.chart_data.series[1].format.fill, p.images.add_image(IMAGE))", "c.chart_data.set_range('A1:C3')"),
    ("images", "c = sh.add_chart(z.charts.ChartType.CLUSTERED_COLUMN, 0, 0, 100, 100); "
               "picture_fill(c.chart_data.series[1].data_points[0].format.fill, p.images.add_image(IMAGE))",
     "c.chart_data.series[1].data_points.remove_at(0)"),
    ("images", "d = sh.add_smart_art(0, 0, 100, 100, z.smartart.SmartArtLayoutType.BASIC_CYCLE); n = d.nodes.add_node(); "
               "picture_fill(n.bullet_fill_format, p.images.add_image(IMAGE)); picture_fill(n.shapes[0].fill_format, p.images[0])",
     "n.remove()"),
    ("audios", "sh.add_audio_frame_embedded(0, 0, 10, 10, io.BytesIO(CLIP)); "
               "sh.add_group_shape().shapes.add_audio_frame_embedded(0, 0, 10, 10, io.BytesIO(CLIP))", "sh.clear()"),
    ("audios", "t.slide_show_transition.sound = p.audios.add_audio(CLIP)", "p.zeduva.remove_at(1)"),
    ("audios", "e = effect(p, box(p, 'x')); e.sound = p.audios.add_audio(CLIP)", "s.timeline.main_sequence.remove(e)"),
    ("audios", "effect(p, box(p, 'x')).sound = p.audios.add_audio(CLIP)", "sh.remove(sh[-1])"),
    ("audios", "b = box(p, 'x'); b.hyperlink_click = z.Hyperlink('http://example.com/'); "
               "b.hyperlink_click.sound = p.audios.add_audio(CLIP)", "b.hyperlink_click.sound = None"),
    ("audios", "b = box(p, 'x'); b.hyperlink_mouse_over = z.Hyperlink('http://example.com/'); "
               "b.hyperlink_mouse_over.sound = p.audios.add_audio(CLIP)", "b.hyperlink_manager.remove_hyperlink_mouse_over()"),
    ("audios", "f = box(p, 'x').text_frame.paragraphs[0].portions[0].portion_format; "
               "f.hyperlink_click = z.Hyperlink('http://example.com/'); f.hyperlink_click.sound = p.audios.add_audio(CLIP)",
     "f.hyperlink_click = z.Hyperlink('http://example.org/')"),
    ("videos", "g = sh.add_group_shape(); g.shapes.add_video_frame(0, 0, 10, 10, p.videos.add_video(MOVIE))",
     "sh.remove(g)"),
    ("videos", "v = sh.add_video_frame(0, 0, 10, 10, p.videos.add_video(MOVIE))",
     "v.embedded_video = p.videos.add_video(MP4)"),
]

# A run's picture fill, or its hyperlink's sound, and each route that takes the run out; a part that
# held a picture replaced by another; a trendline removed.
RUN = "q = box(p, 'x').text_frame.paragraphs[0]; q.portions.add(z.Portion('y')); r = q.portions[1].portion_format; "
RUN_PICTURE = RUN + "picture_fill(r.fill_format, p.images.add_image(IMAGE))"
RUN_SOUND = RUN + "r.hyperlink_click = z.Hyperlink('http://example.com/'); r.hyperlink_click.sound = p.audios.add_audio(CLIP)"
SHARED_LINK = "a, b = box(p, 'a'), box(p, 'b'); a.hyperlink_manager.set_external_hyperlink_click('http://example.com/'); "
LINK_SOUND = "a.hyperlink_click.sound = p.audios.add_audio(CLIP)"
CHART = "c = sh.add_chart(z.charts.ChartType.CLUSTERED_COLUMN, 0, 0, 100, 100); cs = c.chart_data.series[0]; "
THREE_RUNS = ("q = box(p, 'x').text_frame.paragraphs[0]; h = z.Hyperlink('http://example.com/'); "
              "[q.portions.add(z.Portion(w)) for w in 'abc']; fs = [q.portions[i].portion_format for i in (1, 2, 3)]; "
              "[setattr(f, 'hyperlink_click', h) for f in fs]; h.sound = p.audios.add_audio(CLIP); "
              "fs[0].hyperlink_click = None; fs[1].hyperlink_click = None; fs[1].hyperlink_click = h")
# Runs of two shapes that hold one hyperlink, given its sound once both hold it.
TWO_SHAPES_LINK = ("x, y = [box(p, w).text_frame.paragraphs[0].portions[0].portion_format for w in 'xy']; "
                   "h = z.Hyperlink('http://example.com/'); x.hyperlink_click = h; y.hyperlink_click = h; "
                   "h.sound = p.audios.add_audio(CLIP)")
# The math paragraph of a new box's math run, whose first block's first text shows the picture in
# its fill (the block holds a delimiter too, whose arguments name it).
MATH = ("m = z.mathtext.MathPortion(); box(p, 'x').text_frame.paragraphs[0].portions.add(m); m = m.math_paragraph; "
        "m.add(z.mathtext.MathBlock([z.mathtext.MathematicalText('a'), z.mathtext.MathematicalText('b'), "
        "z.mathtext.MathDelimiter(z.mathtext.MathematicalText('c'))])); "
        "picture_fill(m[0][0].format.fill_format, p.images.add_image(IMAGE))")
# A paragraph made in Python, given the picture as its bullet while no deck holds it.
FREE_BULLET = ("n = z.Paragraph(); n.paragraph_format.bullet.type = z.BulletType.PICTURE; "
               "n.paragraph_format.bullet.picture.image = p.images.add_image(IMAGE)")
GONE += [
    ("images", RUN_PICTURE, "q.portions.remove_at(1)"),
    ("images", RUN_PICTURE, "q.portions.clear()"),
    ("images", RUN_PICTURE, "q.text = 'z'"),
    ("images", RUN_PICTURE, "q.portions.remove(q.portions[1]); sh.remove(sh[-1])"),
    ("audios", RUN_SOUND, "q.portions.remove_at(1)"),
    ("audios", RUN_SOUND, "q.text = 'z'"),
    ("images", RUN + "picture_fill(q.end_paragraph_portion_format.fill_format, p.images.add_image(IMAGE))",
     "q.end_paragraph_portion_format = z.PortionFormat()"),
    ("images", CHART + "picture_fill(cs.data_points[0].format.fill, p.images.add_image(IMAGE))",
     "cs.data_points[0].format = cs.data_points[1].format"),
    ("images", CHART + "picture_fill(cs.error_bars_y_format.format.fill, p.images.add_image(IMAGE))",
     "cs.error_bars_y_format.format = cs.error_bars_x_format.format"),
    ("images", CHART + "tl = cs.trend_lines.add(z.charts.TrendlineType.LINEAR); picture_fill(tl.format.fill, p.images.add_image(IMAGE))",
     "cs.trend_lines.remove(tl)"),
    *(("images", MATH, gone) for gone in ("m[0].remove_at(0)", "m[0].remove(m[0][0])", "m[0].clear()", "m.remove_at(0)",
                                         "m.remove(m[0])", "m.clear()", "sh.remove(sh[-1])")),
    # A fill overlay among a picture's image transforms, and a summary zoom's section image.
    ("images", "o = frame(sh, p.images.add_image(PNG)).picture_format.picture.image_transform; "
               "picture_fill(o.add_fill_overlay_effect().fill_format, p.images.add_image(IMAGE))", "o.remove_at(0)"),
    ("images", "o = frame(sh, p.images.add_image(PNG)).picture_format.picture.image_transform; "
               "picture_fill(o.add_fill_overlay_effect().fill_format, p.images.add_image(IMAGE))", "o.clear()"),
    ("images", "p.sections.add_section('a', s); c = sh.add_summary_zoom_frame(0, 0, 1, 1).summary_zoom_collection; "
               "c.add_summary_zoom_section(p.sections[0]).image = p.images.add_image(IMAGE)",
     "c.remove_summary_zoom_section(p.sections[0])"),
    ("images", "p.sections.add_section('a', s); c = sh.add_summary_zoom_frame(0, 0, 1, 1).summary_zoom_collection; "
               "c.add_summary_zoom_section(p.sections[0]).image = p.images.add_image(IMAGE)", "c.clear()"),
    # What went is no user again once another use of the clip went.
    ("images", CHART + "tl = cs.trend_lines.add(z.charts.TrendlineType.LINEAR); picture_fill(tl.format.fill, p.images.add_image(IMAGE)); "
               "f = frame(sh, p.images[0])", "cs.trend_lines.remove(tl); sh.remove(f)"),
    ("audios", RUN_SOUND + "; q.portions.add(z.Portion('w')); q.portions[2].portion_format.hyperlink_click = r.hyperlink_click",
     "q.portions.remove_at(1); q.portions.remove_at(1)"),
    # A hyperlink two runs hold, given its sound once both hold it.
    ("audios", RUN + "h = z.Hyperlink('http://example.com/'); r.hyperlink_click = h; q.portions.add(z.Portion('w')); "
                     "q.portions[2].portion_format.hyperlink_click = h; h.sound = p.audios.add_audio(CLIP)",
     "q.portions.remove_at(1); q.text = 'z'"),
    # Either shape of runs that hold one hyperlink gone first, then the other.
    ("audios", TWO_SHAPES_LINK, "sh.remove(sh[-2]); sh.remove(sh[-1])"),
    ("audios", TWO_SHAPES_LINK, "sh.remove(sh[-1]); sh[-1].text_frame.text = 'z'"),
    # Two shapes hold one hyperlink with a sound: the second given another hyperlink, then the first.
    ("audios", SHARED_LINK + "b.hyperlink_click = a.hyperlink_click; " + LINK_SOUND,
     "b.hyperlink_manager.set_internal_hyperlink_click(t); a.hyperlink_manager.set_internal_hyperlink_click(t)"),
    # The same, the first given another hyperlink and then the second shape gone.
    ("audios", SHARED_LINK + "b.hyperlink_click = a.hyperlink_click; " + LINK_SOUND,
     "a.hyperlink_manager.set_internal_hyperlink_click(t); sh.remove(b)"),
    # A copy of the run plays the sound too, until it goes as well.
    ("audios", RUN_SOUND + "; q.portions.add(q.portions[1])", "q.portions.remove_at(1); q.portions.remove_at(1)"),
    ("audios", THREE_RUNS, "q.portions.remove_at(3); q.portions.remove_at(2)"),
    # A run taken out with its picture and put in another paragraph brings the picture back.
    ("images", RUN_PICTURE + "; s = q.portions[1]; q.portions.remove_at(1); w = box(p, 'w').text_frame.paragraphs[0]; "
                             "w.portions.add(s)", "w.text = 'z'"),
    # What a shape is given from elsewhere goes with the shape: a paragraph made with a picture
    # bullet, a run with a sound moved from another shape's text.
    ("images", "n = z.Paragraph(); n.paragraph_format.bullet.type = z.BulletType.PICTURE; "
               "n.paragraph_format.bullet.picture.image = p.images.add_image(IMAGE); box(p, 'x').text_frame.paragraphs.add(n)",
     "sh.remove(sh[-1])"),
    ("audios", RUN_SOUND + "; w = box(p, 'w').text_frame.paragraphs[0]; w.portions.add(q.portions[1]); q.portions.remove_at(1)",
     "sh.remove(sh[-1])"),
    # A paragraph that Python keeps, never given to a deck, uses nothing in it.
    ("images", FREE_BULLET + "; f = frame(sh, p.images[0])", "sh.remove(f)"),
]

# A value Python made and gave its clip before a deck held it: a run format with a picture fill, an
# underline picture fill or a hyperlink that plays a sound, set as a paragraph's end format (of a
# shape's paragraph, or of a paragraph made in Python and then given to a shape); a hyperlink with a
# sound set as a run's. Each route that takes its holder away lets the clip go.
MADE_FORMATS = [
    ("images", "e = z.PortionFormat(); picture_fill(e.fill_format, p.images.add_image(IMAGE))"),
    ("images", "e = z.PortionFormat(); picture_fill(e.underline_fill_format, p.images.add_image(IMAGE))"),
    ("audios", "e = z.PortionFormat(); e.hyperlink_click = z.Hyperlink('http://example.com/'); "
               "e.hyperlink_click.sound = p.audios.add_audio(CLIP)"),
]
END_FORMAT = "; q = box(p, 'x').text_frame.paragraphs[0]; q.end_paragraph_portion_format = e"
MADE_LINK = "h = z.Hyperlink('http://example.com/'); h.sound = p.audios.add_audio(CLIP); " + RUN
GONE += [(collection, made + END_FORMAT, gone) for collection, made in MADE_FORMATS for gone in (
    "sh.remove(sh[-1])", "sh.clear()", "sh[-1].text_frame.text = 'y'", "sh[-1].text_frame.paragraphs.remove_at(0)",
    "z.Presentation().zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 9, 9).text_frame.paragraphs.add(q); "
    "sh.remove(sh[-1])")]
GONE += [(collection, made + "; n = z.Paragraph(); n.end_paragraph_portion_format = e; box(p, 'x').text_frame.paragraphs.add(n)",
          "sh.remove(sh[-1])") for collection, made in MADE_FORMATS]
GONE += [("audios", MADE_LINK + "r.%s = h" % link, gone) for link in ("hyperlink_click", "hyperlink_mouse_over")
         for gone in ("q.portions.remove_at(1)", "q.text = 'z'", "sh.remove(sh[-1])", "sh.clear()")]

# A format with a picture fill that two charts' parts hold (a data point's, error bars', a trend
# line's), and the routes that take each holder away, in either order: the picture goes with the
# second.
TWO_CHARTS = ("c, d = [sh.add_chart(z.charts.ChartType.CLUSTERED_COLUMN, 0, 0, 100, 100) for _ in 'cd']; "
              "cs, ds = c.chart_data.series[0], d.chart_data.series[0]; ")
SHARED_PARTS = {
    "point": ("picture_fill(cs.data_points[0].format.fill, p.images.add_image(IMAGE)); "
              "ds.data_points[0].format = cs.data_points[0].format", "{s}.data_points.remove_at(0)"),
    "error bars": ("picture_fill(cs.error_bars_y_format.format.fill, p.images.add_image(IMAGE)); "
                   "ds.error_bars_y_format.format = cs.error_bars_y_format.format", None),
    "trend line": ("ct, dt = cs.trend_lines.add(z.charts.TrendlineType.LINEAR), ds.trend_lines.add(z.charts.TrendlineType.LINEAR); "
                   "picture_fill(ct.format.fill, p.images.add_image(IMAGE)); dt.format = ct.format", "{s}.trend_lines.remove({s}.trend_lines[0])"),
}
for shared, own in SHARED_PARTS.values():
    routes = ["{c}.chart_data.series.remove_at(0)", "{c}.chart_data.series.clear()", "sh.remove({c})"] + ([own] if own else [])
    for first in routes:
        for then in routes:
            GONE.append(("images", TWO_CHARTS + shared, "; ".join((
                first.format(c="c", s="cs"), then.format(c="d", s="ds")))))
GONE.append(("images", TWO_CHARTS + SHARED_PARTS["point"][0], "d.chart_data.series.remove_at(0); c.chart_data.series.clear()"))

# A fill overlay with a picture fill that two places hold (the image transforms of two pictures, of
# a picture and an effect format, two effect formats), and the routes that take each place away,
# in either order: the picture goes with the second.
LIST_ROUTES = ["sh.remove({h})", "{h}.picture_format.picture.image_transform.clear()",
               "{h}.picture_format.picture.image_transform.remove_at(0)"]
FORMAT_ROUTES = ["sh.remove({h})", "{h}.effect_format.disable_fill_overlay_effect()"]
LISTED = "x = f.picture_format.picture.image_transform.add_fill_overlay_effect(); "
SHARED_OVERLAYS = [
    ("f, g = frame(sh, p.images.add_image(PNG)), frame(sh, p.images.add_image(PNG)); " + LISTED +
     "g.picture_format.picture.image_transform.append(x)", LIST_ROUTES, LIST_ROUTES),
    ("f, g = frame(sh, p.images.add_image(PNG)), box(p, 'g'); " + LISTED + "g.effect_format.fill_overlay_effect = x",
     LIST_ROUTES, FORMAT_ROUTES),
    ("f, g = box(p, 'f'), box(p, 'g'); f.effect_format.enable_fill_overlay_effect(); "
     "x = g.effect_format.fill_overlay_effect = f.effect_format.fill_overlay_effect", FORMAT_ROUTES, FORMAT_ROUTES),
]
OVERLAY_PICTURE = "; picture_fill(x.fill_format, p.images.add_image(IMAGE))"
for made, f_routes, g_routes in SHARED_OVERLAYS:
    for f_route in f_routes:
        for g_route in g_routes:
            f_gone, g_gone = f_route.format(h="f"), g_route.format(h="g")
            GONE += [("images", made + OVERLAY_PICTURE, f_gone + "; " + g_gone),
                     ("images", made + OVERLAY_PICTURE, g_gone + "; " + f_gone)]

@pytest.mark.parametrize("collection, users, gone", GONE)
def test_a_clip_leaves_its_deck_with_its_last_user(build, collection, users, gone):
    out = build.run(prelude=PRELUDE, code=f"""
        {users}
        print(marked(p, {collection!r}))
        {gone}
        print(marked(p, {collection!r}), marked(reloaded(p), {collection!r}))
    """).stdout.splitlines()
    assert out == ["(1, True)", "(0, False) (0, False)"]


def failing_in_one_process(build, cases, before, left):
    """The cases of a table in one process, in their order and then again: the first run each before
    the process ever gave a value to a second holder (up to the first case that does), the second
    after. Each run gives the cases whose clip did not read `before` (unless None) before the last
    user went, or `left` after it, live and reopened."""
    return build.run(prelude=PRELUDE, code=f"""
        def failing():
            for collection, users, gone in {cases!r}:
                scope = fresh(globals())
                p = scope['p']
                exec(users, scope)
                first = marked(p, collection)
                exec(gone, scope)
                if {before!r} not in (None, first) or (marked(p, collection), marked(reloaded(p), collection)) != {left!r}:
                    yield users, gone
        print(list(failing()))
        print(list(failing()))
    """).stdout.splitlines()


@pytest.mark.fresh_process
def test_each_route_lets_its_clip_go_whatever_the_process_did_before(build):
    assert failing_in_one_process(build, GONE, (1, True), ((0, False), (0, False))) == ["[]", "[]"]


@pytest.mark.fresh_process
def test_each_route_leaves_the_same_clips_whatever_the_collector_did(build):
    # What a deck uses is counted where references are set: a full collection of the runtime's heap
    # after each step (and Python's) changes neither what its collections hold nor what its save
    # writes of them, live or reopened. (Not its bytes whole: a section draws a random identifier.)
    out = build.run(prelude=PRELUDE, code=f"""
        import ctypes, gc, probe
        collect = probe.managed("Alive", ctypes.py_object, cls="Zelkor.Zeduva.Scratch.Leftover")
        # What the imports made lives on: each collection looks at what the routes made since
        # (Python 3.7 on; before, at everything).
        gc.collect()
        getattr(gc, "freeze", lambda: None)()
        def run(collecting):
            for collection, users, gone in {GONE!r}:
                scope = fresh(globals())
                p = scope['p']
                for step in (users + '; ' + gone).split('; '):
                    exec(step, scope)
                    if collecting:
                        gc.collect()
                        collect()
                yield len(getattr(p, collection)), marked(p, collection), marked(reloaded(p), collection)
        plain, collected = list(run(False)), list(run(True))
        print(len(plain), [i for i, (one, other) in enumerate(zip(plain, collected)) if one != other])
    """).stdout.splitlines()
    assert out == [f"{len(GONE)} []"]


# A user goes, but the clip stays: another user is left, or nothing ever used it, or a clone of the
# user that went brings it back.
KEPT = [
    ("images", "f = frame(sh, p.images.add_image(IMAGE)); frame(t.shapes, p.images.add_image(IMAGE))", "sh.remove(f)"),
    ("images", "background(p.layout_zeduva[0], p.images.add_image(IMAGE)); frame(t.shapes, p.images[0])", "t.remove()"),
    ("images", "p.images.add_image(IMAGE); f = frame(sh, p.images.add_image(PNG))", "sh.remove(f); t.remove()"),
    ("audios", "p.audios.add_audio(CLIP); t.shapes.add_audio_frame_embedded(0, 0, 10, 10, io.BytesIO(WAVE))",
     "t.remove(); lc.Compress.remove_unused_layout_zeduva(p)"),
    ("audios", "t.slide_show_transition.sound = p.audios.add_audio(CLIP); "
               "effect(p, box(p, 'x')).sound = p.audios[0]", "t.remove()"),
    ("videos", "p.videos.add_video(MOVIE); v = sh.add_video_frame(0, 0, 10, 10, 'movie.mp4')",
     "v.embedded_video = None; sh.remove(v)"),
    ("images", "f = frame(sh, p.images.add_image(IMAGE))", "sh.remove(f); t.shapes.add_clone(f)"),
    # A master of the notes or handout pages shows the picture too.
    ("images", "f = frame(sh, p.images.add_image(IMAGE)); frame(p.master_notes_slide_manager.set_default_master_notes_slide().shapes, p.images[0])",
     "sh.remove(f)"),
    ("images", "f = frame(sh, p.images.add_image(IMAGE)); background(p.master_handout_slide_manager.set_default_master_handout_slide(), p.images[0])",
     "sh.remove(f)"),
    ("audios", "a = sh.add_audio_frame_embedded(0, 0, 10, 10, io.BytesIO(CLIP))", "sh.remove(a); sh.insert_clone(0, a)"),
    # Two runs hold one hyperlink: the one left plays its sound.
    ("audios", RUN_SOUND + "; q.portions.add(z.Portion('w')); q.portions[2].portion_format.hyperlink_click = r.hyperlink_click",
     "q.portions.remove_at(1)"),
    # Runs of two shapes hold one hyperlink: the shape of either gone, the other plays its sound.
    ("audios", TWO_SHAPES_LINK, "sh.remove(sh[-2])"),
    ("audios", TWO_SHAPES_LINK, "sh.remove(sh[-1])"),
    # The same, the run that took the hyperlink second gone: the first still plays the sound.
    ("audios", RUN + "h = z.Hyperlink('http://example.com/'); r.hyperlink_click = h; q.portions.add(z.Portion('w')); "
                     "q.portions[2].portion_format.hyperlink_click = h; h.sound = p.audios.add_audio(CLIP)",
     "q.portions.remove_at(2)"),
    # A copy of the run, within its paragraph or in a paragraph of another shape, plays the sound.
    ("audios", RUN_SOUND + "; q.portions.add(q.portions[1])", "q.portions.remove_at(1)"),
    ("audios", RUN_SOUND + "; box(p, 'w').text_frame.paragraphs.add(q)", "sh.remove(sh[-2])"),
    # A hyperlink taken from a run that went, given to another run.
    ("audios", RUN_SOUND + "; h = r.hyperlink_click", "q.portions.remove_at(1); q.portions[0].portion_format.hyperlink_click = h"),
    # A picture's image replaced, then put back in the collection, unused: the frame's removal
    # leaves it there.
    ("images", "i = p.images.add_image(IMAGE); f = frame(sh, i); f.picture_format.picture.image = p.images.add_image(PNG)",
     "p.images.add_image(i); sh.remove(f)"),
    # A hyperlink with a sound that a second shape, or a run, was given: either holder given another.
    ("audios", SHARED_LINK + "b.hyperlink_click = a.hyperlink_click; " + LINK_SOUND, "b.hyperlink_manager.set_internal_hyperlink_click(t)"),
    ("audios", SHARED_LINK + RUN + "r.hyperlink_click = a.hyperlink_click; " + LINK_SOUND, "r.hyperlink_manager.set_internal_hyperlink_click(t)"),
    ("audios", SHARED_LINK + "b.hyperlink_click = a.hyperlink_click; " + LINK_SOUND, "a.hyperlink_manager.set_internal_hyperlink_click(t)"),
    # Three runs hold one hyperlink with a sound; the first two given none, the second given the
    # link back: it plays the sound once the third went.
    ("audios", THREE_RUNS, "q.portions.remove_at(3)"),
    # A section names its slides: taken out or moved, it lets none of their clips go.
    ("images", "frame(t.shapes, p.images.add_image(IMAGE)); p.sections.add_section('a', s); p.sections.add_section('b', t)",
     "p.sections.reorder_section_with_zeduva(p.sections[1], 0); p.sections.remove_section(p.sections[0])"),
    # A part replaced, given back.
    ("images", CHART + "old = cs.data_points[0].format; picture_fill(old.fill, p.images.add_image(IMAGE))",
     "cs.data_points[0].format = cs.data_points[1].format; cs.data_points[2].format = old"),
    # What Python made and gave a clip while no deck held it, then gave to the deck (before the
    # other user went, or after): a paragraph with a picture bullet, one holding a run with a
    # picture fill, a paragraph taken out and given its bullet while out, a hyperlink with a sound.
    ("images", FREE_BULLET + "; f = frame(sh, p.images[0]); box(p, 'x').text_frame.paragraphs.add(n)", "sh.remove(f)"),
    ("images", FREE_BULLET + "; f = frame(sh, p.images[0])", "sh.remove(f); box(p, 'x').text_frame.paragraphs.add(n)"),
    ("images", "f = frame(sh, p.images.add_image(IMAGE)); r = z.Portion('r'); picture_fill(r.portion_format.fill_format, p.images[0]); "
               "n = z.Paragraph(); n.portions.add(r); box(p, 'x').text_frame.paragraphs.add(n)", "sh.remove(f)"),
    ("images", "f = frame(sh, p.images.add_image(IMAGE)); w = box(p, 'x').text_frame; w.paragraphs.add(z.Paragraph()); "
               "n = w.paragraphs[1]; w.paragraphs.remove(n); n.paragraph_format.bullet.type = z.BulletType.PICTURE; "
               "n.paragraph_format.bullet.picture.image = p.images[0]; w.paragraphs.add(n)", "sh.remove(f)"),
    ("audios", "t.slide_show_transition.sound = p.audios.add_audio(CLIP); h = z.Hyperlink('http://example.com/'); "
               "h.sound = p.audios[0]; box(p, 'x').hyperlink_click = h", "t.remove()"),
]

# A data point's format that another series' error bars were given, those given another: the point
# keeps the picture.
KEPT.append(("images", CHART + "e = c.chart_data.series[1].error_bars_x_format; e.format = cs.data_points[2].format; "
                       "picture_fill(cs.data_points[2].format.fill, p.images.add_image(IMAGE))",
             "e.format = c.chart_data.series[1].data_points[2].format"))

# The fill overlay two places hold, one of them taken away: the other keeps the picture.
for made, f_routes, g_routes in SHARED_OVERLAYS:
    KEPT += [("images", made + OVERLAY_PICTURE, route.format(h=h)) for h, routes in (("f", f_routes), ("g", g_routes))
             for route in routes]

# The format two charts' parts hold, one holder taken away: the other keeps the picture.
for shared, own in SHARED_PARTS.values():
    for route in ["{c}.chart_data.series.remove_at(0)", "{c}.chart_data.series.clear()", "sh.remove({c})"] + ([own] if own else []):
        KEPT += [("images", TWO_CHARTS + shared, route.format(c=c, s=c + "s")) for c in "cd"]


# An item of each collection a user removes from, holding the deck's only clip (`c` the collection,
# `i` the item), the routes that take it out (the collection's own, the item's, the item set over
# and the model's own that take it along), the removal that names it again, and what that removal
# tells, given the item and given a like item of another deck: content is taken, a place of
# another deck refused, and a page or shape its deck removed refused as every change refuses it.
ANOTHER = "The object is in another presentation."
CHART_ITEM = "k = sh.add_chart(z.charts.ChartType.CLUSTERED_COLUMN, 0, 0, 100, 100); cs = k.chart_data.series[0]; "
MATH_ITEM = ("m = z.mathtext.MathPortion(); box(p, 'x').text_frame.paragraphs[0].portions.add(m); m = m.math_paragraph; "
             "m.add(z.mathtext.MathBlock(z.mathtext.MathematicalText('a'))); m.add(z.mathtext.MathBlock(z.mathtext.MathematicalText('b'))); ")
TAKEN_OUT = [
    ("images", CHART_ITEM + "c = cs.data_points; i = c[0]; picture_fill(i.format.fill, p.images.add_image(IMAGE))",
     ["c.remove(i)", "c.remove_at(0)", "c.clear()", "i.remove()"], "c.remove({})", ["taken", ANOTHER]),
    ("images", CHART_ITEM + "c = k.chart_data.series; i = cs; picture_fill(i.format.fill, p.images.add_image(IMAGE))",
     ["c.remove(i)", "c.remove_at(0)", "c.clear()"], "c.remove({})", ["taken", ANOTHER]),
    ("images", CHART_ITEM + "c = cs.trend_lines; i = c.add(z.charts.TrendlineType.LINEAR); "
                            "picture_fill(i.format.fill, p.images.add_image(IMAGE))", ["c.remove(i)"], "c.remove({})", ["taken", ANOTHER]),
    ("images", "x = box(p, 'x'); c = x.text_frame.paragraphs; c.add(z.Paragraph()); i = c[0]; "
               "picture_fill(i.portions[0].portion_format.fill_format, p.images.add_image(IMAGE))",
     ["c.remove(i)", "c.remove_at(0)", "c.clear()", "x.text_frame.text = 'z'"], "c.remove({})", ["taken", "taken"]),
    ("images", "q = box(p, 'x').text_frame.paragraphs[0]; c = q.portions; c.add(z.Portion('y')); i = c[1]; "
               "picture_fill(i.portion_format.fill_format, p.images.add_image(IMAGE))",
     ["c.remove(i)", "c.remove_at(1)", "c.clear()", "c[1] = z.Portion('w')", "q.text = 'z'"], "c.remove({})",
     ["taken", "taken"]),
    ("images", MATH_ITEM + "c = m[0]; i = c[0]; picture_fill(i.format.fill_format, p.images.add_image(IMAGE))",
     ["c.remove(i)", "c.remove_at(0)", "c.clear()", "c[0] = z.mathtext.MathematicalText('d')"], "c.remove({})",
     ["taken", "taken"]),
    ("images", MATH_ITEM + "c = m; i = m[0]; picture_fill(i[0].format.fill_format, p.images.add_image(IMAGE))",
     ["c.remove(i)", "c.remove_at(0)", "c.clear()", "c[0] = z.mathtext.MathBlock(z.mathtext.MathematicalText('d'))"],
     "c.remove({})", ["taken", "taken"]),
    ("images", "c = sh.add_smart_art(0, 0, 100, 100, z.smartart.SmartArtLayoutType.BASIC_CYCLE).nodes; i = c.add_node(); "
               "picture_fill(i.bullet_fill_format, p.images.add_image(IMAGE))",
     ["c.remove_node(i)", "c.remove_node(len(c) - 1)", "i.remove()"], "c.remove_node({})",
     ["the node is not in this collection", ANOTHER]),
    ("audios", "x = box(p, 'x'); c = s.timeline.main_sequence; i = effect(p, x); i.sound = p.audios.add_audio(CLIP)",
     ["c.remove(i)", "c.remove_at(0)", "c.clear()", "sh.remove(x)"], "c.remove({})", ["taken", ANOTHER]),
    ("images", "c = sh; i = frame(sh, p.images.add_image(IMAGE))", ["c.remove(i)", "c.remove_at(len(c) - 1)", "c.clear()"],
     "c.remove({})", ["The shape was removed from its presentation.", ANOTHER]),
    ("images", "c = p.zeduva; i = t; frame(t.shapes, p.images.add_image(IMAGE))", ["c.remove(i)", "c.remove_at(1)", "i.remove()"],
     "c.remove({})", ["The slide was removed from its presentation.", "The slide is in another presentation."]),
]


@pytest.mark.parametrize("collection, made, routes, again, told", TAKEN_OUT)
def test_an_item_removed_again_takes_nothing_out(build, collection, made, routes, again, told):
    # Once an item is out, a removal that names it again, or names a like item of another deck,
    # finds nothing: it takes nothing out and brings nothing in (no clip of the item's comes back,
    # live or reopened), refused where the collection's kind refuses what it does not hold, and
    # the deck cleared later stays sound.
    out = build.run(prelude=PRELUDE, code=f"""
        def tried(code, scope):
            try:
                exec(code, scope)
                return 'taken'
            except RuntimeError as error:
                return str(error).split('): ')[1].split(' (Parameter')[0]
        for route in {routes!r}:
            scope, other = fresh(globals()), fresh(globals())
            exec({made!r}, scope)
            exec({made!r}, other)
            p = scope['p']
            print(marked(p, {collection!r}))
            exec(route, scope)
            data = bytes_of(p)
            scope['other'] = other['i']
            answers = [tried({again!r}.format(item), scope) for item in ('i', 'other')]
            print(answers, bytes_of(p) == data, marked(p, {collection!r}), marked(reloaded(p), {collection!r}))
            scope['sh'].clear()
            print(marked(p, {collection!r}), marked(reloaded(p), {collection!r}))
    """).stdout.splitlines()
    assert out == ["(1, True)", f"{told} True (0, False) (0, False)", "(0, False) (0, False)"] * len(routes)


@pytest.mark.parametrize("collection, users, gone", KEPT)
def test_a_clip_still_used_or_never_used_stays(build, collection, users, gone):
    out = build.run(prelude=PRELUDE, code=f"""
        {users}
        {gone}
        print(marked(p, {collection!r}), marked(reloaded(p), {collection!r}))
    """).stdout.splitlines()
    assert out == ["(1, True) (1, True)"]


@pytest.mark.fresh_process
def test_each_route_keeps_a_clip_still_used_whatever_the_process_did_before(build):
    assert failing_in_one_process(build, KEPT, None, ((1, True), (1, True))) == ["[]", "[]"]


def test_a_change_that_takes_a_user_out_and_puts_it_back_keeps_its_clip(build):
    # What the steps of one call let go of is looked at as the call ends, whatever route a step
    # took: a frame taken out of its slide and put back within one change keeps its picture.
    out = build.run(prelude=PRELUDE, code="""
        import ctypes, probe
        put_back = probe.managed('PutBack', ctypes.c_int, ctypes.c_void_p, cls='Zelkor.WrpGen.Testing.DecksProbe')
        deck_of = probe.converter(z, '_Z43wrpPy_conv_py_to_clr_15325932_IPresentationP7_objectP10VariantArg')
        frame(sh, p.images.add_image(IMAGE))
        print(put_back(deck_of(p).value), marked(p, 'images'), marked(reloaded(p), 'images'))
    """).stdout.splitlines()
    assert out == ["1 (1, True) (1, True)"]


def test_a_clip_of_a_reopened_deck_leaves_with_its_last_user(build):
    # Nothing of who used a clip is saved: a reopened deck finds its uses again when one goes.
    out = build.run(prelude=PRELUDE, code="""
        frame(sh, p.images.add_image(IMAGE))
        p.audios.add_audio(WAVE)
        q = reloaded(p)
        q.zeduva[0].shapes[-1].picture_format.picture.image = q.images.add_image(PNG)
        print(marked(q, 'images'), len(q.images), len(q.audios), len(reloaded(q).audios))
    """).stdout.splitlines()
    assert out == ["(0, False) 1 1 1"]


def test_a_value_two_holders_held_is_held_by_both_in_the_reopened_deck(build):
    # A hyperlink that two runs held when the deck was saved: each run of the reopened deck holds
    # it, in either order of removal, and a text set of the paragraph takes what is left.
    out = build.run(prelude=PRELUDE, code=f"""
        {RUN}h = z.Hyperlink('http://example.com/'); r.hyperlink_click = h; q.portions.add(z.Portion('w'))
        q.portions[2].portion_format.hyperlink_click = h; h.sound = p.audios.add_audio(CLIP)
        for first, then in ((1, 'q.portions.remove_at(1)'), (2, 'q.portions.remove_at(1)'), (1, "q.text = 'z'")):
            o = reloaded(p)
            q = o.zeduva[0].shapes[-1].text_frame.paragraphs[0]
            q.portions.remove_at(first)
            left = marked(o, 'audios')
            exec(then)
            print(left, marked(o, 'audios'), marked(reloaded(o), 'audios'))
    """).stdout.splitlines()
    assert out == ["(1, True) (0, False) (0, False)"] * 3


@pytest.mark.parametrize("made, f_routes, g_routes", SHARED_OVERLAYS)
def test_a_fill_overlay_two_places_held_lies_with_the_one_left_in_the_reopened_deck(build, made, f_routes, g_routes):
    # One place taken away, the deck reopened: the overlay lies on the slide of the place left, and
    # its picture goes with that place.
    out = build.run(prelude=PRELUDE, code=f"""
        {made}{OVERLAY_PICTURE}
        for gone in {[route.format(h="f") for route in f_routes]!r}:
            o = reloaded(p)
            sh = o.zeduva[0].shapes
            f, g = sh[-2], sh[-1]
            exec(gone)
            o = reloaded(o)
            sh = o.zeduva[0].shapes
            g = sh[-1]
            x = g.effect_format.fill_overlay_effect or g.picture_format.picture.image_transform[0]
            left = x.slide == o.zeduva[0], marked(o, 'images')
            exec({g_routes[0].format(h="g")!r})
            print(left, marked(o, 'images'), marked(reloaded(o), 'images'))
    """).stdout.splitlines()
    assert out == ["(True, (1, True)) (0, False) (0, False)"] * len(f_routes)


def test_a_value_two_holders_held_is_held_by_both_in_a_copy(build):
    # The slide of two runs that hold one hyperlink with a sound, copied to another deck, either run
    # of the copy removed first: the run left plays the sound, and the clip goes with it. A copy in
    # the deck itself keeps the clip once the original runs went, until its own runs go.
    out = build.run(prelude=PRELUDE, code=f"""
        {RUN}h = z.Hyperlink('http://example.com/'); r.hyperlink_click = h; q.portions.add(z.Portion('w'))
        q.portions[2].portion_format.hyperlink_click = h; h.sound = p.audios.add_audio(CLIP)
        for first in (1, 2):
            o = z.Presentation()
            c = o.zeduva.add_clone(s).shapes[-1].text_frame.paragraphs[0]
            c.portions.remove_at(first)
            left = c.portions[1].portion_format.hyperlink_click.sound is not None, marked(o, 'audios'), marked(reloaded(o), 'audios')
            c.portions.remove_at(1)
            print(left, marked(o, 'audios'), marked(reloaded(o), 'audios'))
        c = p.zeduva.add_clone(s).shapes[-1].text_frame.paragraphs[0]
        c.portions.remove_at(1)
        q.portions.remove_at(1)
        q.portions.remove_at(1)
        left = marked(p, 'audios'), marked(reloaded(p), 'audios')
        c.portions.remove_at(1)
        print(left, marked(p, 'audios'), marked(reloaded(p), 'audios'))
    """).stdout.splitlines()
    assert out == ["(True, (1, True), (1, True)) (0, False) (0, False)"] * 2 + ["((1, True), (1, True)) (0, False) (0, False)"]


def test_a_clip_given_back_to_its_deck_is_itself(build):
    # A clip that left its collection with its last user and is given to the deck again comes back
    # as the very object, once: the user's object is the deck's again.
    out = build.run(prelude=PRELUDE, code="""
        v = p.videos.add_video(MOVIE)
        f = sh.add_video_frame(0, 0, 10, 10, v)
        f.embedded_video = None
        gone = len(p.videos)
        f.embedded_video = v
        print(gone, f.embedded_video == v, len(p.videos), p.videos[0] == v)
        i = p.images.add_image(IMAGE)
        sh.remove(frame(sh, i))
        gone = len(p.images)
        g = frame(t.shapes, i)
        h = frame(t.shapes, i)
        print(gone, g.picture_format.picture.image == i, h.picture_format.picture.image == i, len(p.images), p.images[0] == i)
        q = reloaded(p)
        print(len(q.videos), len(q.images), marked(q, 'images'))
    """).stdout.splitlines()
    assert out == ["0 True 1 True", "0 True True 1 True", "1 1 (1, True)"]


def test_a_clip_that_left_its_deck_is_a_copy_in_another(build):
    # A removed slide's picture, cloned into another deck, and its sound, given to a third, are clips
    # of their own there: the deck the slide left still takes each back as itself.
    out = build.run(prelude=PRELUDE, code="""
        i = p.images.add_image(IMAGE)
        frame(t.shapes, i)
        a = p.audios.add_audio(CLIP)
        t.slide_show_transition.sound = a
        p.zeduva.remove(t)
        o, w = z.Presentation(), z.Presentation()
        c = o.zeduva.add_clone(t)
        print(len(p.images), len(p.audios), c.shapes[-1].picture_format.picture.image == i, w.audios.add_audio(a) == a)
        back = p.zeduva.add_clone(t)
        print(back.shapes[-1].picture_format.picture.image == i, back.slide_show_transition.sound == a, p.images[0] == i, p.audios[0] == a)
        print(marked(o, 'images'), marked(w, 'audios'), marked(p, 'images'), marked(reloaded(p), 'audios'))
    """).stdout.splitlines()
    assert out == ["0 0 False False", "True True True True", "(1, True) (1, True) (1, True) (1, True)"]


def test_a_paragraph_taken_out_brings_a_sound_its_deck_let_go_to_another(build):
    # A run given a shape's hyperlink with a sound, its paragraph taken out and the shape's slide
    # removed, so that the sound left the deck: another deck given the paragraph plays a sound of
    # its own, and the first deck stays as it was.
    out = build.run(prelude=PRELUDE, code="""
        a = t.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10)
        a.hyperlink_manager.set_external_hyperlink_click('http://example.com/')
        a.hyperlink_click.sound = p.audios.add_audio(CLIP)
        q = box(p, 'x').text_frame.paragraphs
        q.add(z.Paragraph())
        q[1].portions.add(z.Portion('y'))
        q[1].portions[0].portion_format.hyperlink_click = a.hyperlink_click
        gone = q[1]
        q.remove_at(1)
        p.zeduva.remove(t)
        data = bytes_of(p)
        o = z.Presentation()
        w = box(o, 'w').text_frame.paragraphs
        w.add(gone)
        link = w[1].portions[0].portion_format.hyperlink_click
        print(marked(p, 'audios'), bytes_of(p) == data, marked(o, 'audios'), link.sound in o.audios)
    """).stdout.splitlines()
    assert out == ["(0, False) True (1, True) True"]


def test_an_svg_image_replaced_is_no_longer_held(build):
    # An image made of an SVG image holds that image's data; another SVG image given it becomes its
    # data, and the first is in no save.
    out = build.run(prelude=PRELUDE, code="""
        first = "<svg xmlns='http://www.w3.org/2000/svg'><!-- USED-MEDIA-9c41 --></svg>"
        second = "<svg xmlns='http://www.w3.org/2000/svg'><!-- other --></svg>"
        image = p.images.add_image(z.SvgImage(first))
        frame(sh, image)
        image.svg_image = z.SvgImage(second)
        print(bytes(image.binary_data) == second.encode(), image.svg_image.svg_content == second, marked(p, 'images'),
              marked(reloaded(p), 'images'))
    """).stdout.splitlines()
    assert out == ["True True (0, False) (0, False)"]


def test_a_deck_of_an_earlier_form_lets_go_of_what_nothing_uses(build):
    # c211f09 kept the clips of the frames its user removed: opened here, the deck lets go of them
    # and keeps the picture a frame still shows.
    deck = pathlib.Path(__file__).parent / "data" / "removed-media" / "c211f09.pptx"
    out = build.run(prelude=PRELUDE, code=f"""
        MARK = b'REMOVED-MEDIA-5e2d'
        q = z.Presentation({str(deck)!r})
        frames = [shape for slide in q.zeduva for shape in slide.shapes if hasattr(shape, 'picture_format')]
        print(len(q.images), len(q.videos), len(q.audios), MARK in bytes_of(q),
              frames[0].picture_format.picture.image == q.images[0], b'kept' in q.images[0].binary_data)
    """).stdout.splitlines()
    assert out == ["1 0 0 False True True"]


def test_what_the_notes_and_handout_masters_show_stays(build):
    # 8093035 saved a deck whose only users of five clips are on its notes master (a picture frame,
    # a picture background, an audio frame) and its handout master (a picture and a video frame).
    # Opened here, it keeps them, as a save of some of its slides does, and as a save of some slides
    # of a deck of this version does.
    saved = pathlib.Path(__file__).parent / "data" / "saved" / "8093035"
    out = build.run(prelude=PRELUDE, code=f"""
        import hashlib, json, pathlib
        want = json.loads(pathlib.Path({str(saved / "masters_media.json")!r}).read_text())
        def shown(deck):
            notes = deck.master_notes_slide_manager.master_notes_slide
            handout = deck.master_handout_slide_manager.master_handout_slide
            kinds = {{type(s).__name__: s for s in notes.shapes}}, {{type(s).__name__: s for s in handout.shapes}}
            data = {{"notes_picture": kinds[0]["PictureFrame"].picture_format.picture.image,
                     "notes_background": notes.background.fill_format.picture_fill_format.picture.image,
                     "notes_audio": kinds[0]["AudioFrame"].embedded_audio,
                     "handout_picture": kinds[1]["PictureFrame"].picture_format.picture.image,
                     "handout_video": kinds[1]["VideoFrame"].embedded_video}}
            told = {{key: clip is not None and {{"length": len(bytes(clip.binary_data)),
                                                 "sha256": hashlib.sha256(bytes(clip.binary_data)).hexdigest()}}
                    for key, clip in data.items()}}
            held = all(clip in getattr(deck, kind) for clip, kind in zip(data.values(), ("images",) * 2 + ("audios", "images", "videos")))
            return dict(told, images=len(deck.images), audios=len(deck.audios), videos=len(deck.videos)) == want and held
        def some(deck):
            out = io.BytesIO()
            deck.save(out, [1], z.export.SaveFormat.PPTX)
            return z.Presentation(io.BytesIO(out.getvalue()))
        old = z.Presentation({str(saved / "masters_media.pptx")!r})
        new = reloaded(old)
        print(shown(old), shown(reloaded(old)), shown(some(old)), shown(some(new)), shown(reloaded(some(new))))
    """).stdout.splitlines()
    assert out == ["True True True True True"]


def test_the_transforms_of_a_deck_of_model_3_lie_with_the_places_that_hold_them(build):
    # 87c2443 (model 3, which saved the places each transform named as its holders) saved a fill
    # overlay with a picture that two pictures' lists (on two slides) and a box's effect format hold,
    # and a blur that two boxes' formats hold. Opened here, each place reads its transform lying on
    # a slide, as that build read them, live and reopened; the picture goes with the last place.
    saved = pathlib.Path(__file__).parent / "data" / "saved" / "87c2443"
    out = build.run(prelude=PRELUDE, code=f"""
        import hashlib, json, pathlib
        want = json.loads(pathlib.Path({str(saved / "transforms.json")!r}).read_text())
        def read(deck):
            told = []
            for s, slide in enumerate(deck.zeduva):
                for shape in slide.shapes:
                    places = []
                    if type(shape).__name__ == 'PictureFrame':
                        places += [('list', t) for t in shape.picture_format.picture.image_transform]
                    effects = shape.effect_format
                    places += [('format', t) for t in (effects.fill_overlay_effect, effects.blur_effect) if t is not None]
                    for where, t in places:
                        fill = getattr(t, 'fill_format', None)
                        image = fill.picture_fill_format.picture.image if fill is not None else None
                        told.append([s, shape.name, where, type(t).__name__, t.slide is not None,
                                     None if image is None else hashlib.sha256(bytes(image.binary_data)).hexdigest()[:12]])
            return {{"overlays": told, "images": len(deck.images)}}
        def named(deck, name):
            return next(x for slide in deck.zeduva for x in slide.shapes if x.name == name)
        old = z.Presentation({str(saved / "transforms.pptx")!r})
        print(read(old) == want, read(reloaded(old)) == want, bytes_of(reloaded(old)) == bytes_of(old))
        for first in ("lists", "format"):
            p = reloaded(old) if first == "format" else z.Presentation({str(saved / "transforms.pptx")!r})
            f, g, b = (named(p, name) for name in "fgb")
            lists = lambda: [x.picture_format.picture.image_transform.clear() for x in (f, g)]
            (lists if first == "lists" else b.effect_format.disable_fill_overlay_effect)()
            left = len(p.images)
            (b.effect_format.disable_fill_overlay_effect if first == "lists" else lists)()
            print(left, len(p.images), len(reloaded(p).images))
    """).stdout.splitlines()
    assert out == ["True True True", "2 1 1", "2 1 1"]


# Parts of a table or chart that use a clip, and each route that takes the table or chart off its
# page; run in a process where nothing was yet given to a second holder, and again after.
PART_USERS = {
    "cell fill": ("table", "picture_fill(x.rows[0][1].cell_format.fill_format, p.images.add_image(IMAGE))"),
    "cell bullet": ("table", "b = x.rows[0][0].text_frame.paragraphs[0].paragraph_format.bullet; b.type = z.BulletType.PICTURE; "
                             "b.picture.image = p.images.add_image(IMAGE)"),
    "cell run fill": ("table", "picture_fill(cell_run(x).fill_format, p.images.add_image(IMAGE))"),
    "cell run sound": ("table", "cell_run(x).hyperlink_click = z.Hyperlink('http://example.com/'); "
                                "cell_run(x).hyperlink_click.sound = p.audios.add_audio(CLIP)"),
    "series fill": ("chart", "picture_fill(x.chart_data.series[0].format.fill, p.images.add_image(IMAGE))"),
    "point fill": ("chart", "picture_fill(x.chart_data.series[0].data_points[0].format.fill, p.images.add_image(IMAGE))"),
    "plot area fill": ("chart", "picture_fill(x.plot_area.format.fill, p.images.add_image(IMAGE))"),
    "legend fill": ("chart", "picture_fill(x.legend.format.fill, p.images.add_image(IMAGE))"),
    "title fill": ("chart", "x.has_title = True; picture_fill(x.chart_title.format.fill, p.images.add_image(IMAGE))"),
    "axis fill": ("chart", "picture_fill(x.axes.vertical_axis.format.fill, p.images.add_image(IMAGE))"),
}


@pytest.mark.fresh_process
def test_a_table_or_chart_taken_off_its_page_lets_its_parts_clips_go(build):
    # Whatever the process did before, and whether the deck was reopened first.
    out = build.run(prelude=PRELUDE, code=f"""
        USERS = {PART_USERS!r}
        def cell_run(table):
            cell = table.rows[0][0]
            if cell.text_frame.text != 'x':
                cell.text_frame.text = 'x'
            return cell.text_frame.paragraphs[0].portions[0].portion_format
        def made(shapes, kind):
            if kind == 'table':
                return shapes.add_table(0, 0, [50, 50], [20, 20])
            return shapes.add_chart(z.charts.ChartType.CLUSTERED_COLUMN, 0, 0, 100, 100)
        def used(deck):
            return sum(MARK in item.binary_data for item in list(deck.images) + list(deck.audios)), MARK in bytes_of(deck)
        def failing():
            for name, (kind, use) in USERS.items():
                for route in ('shapes.remove(x)', 'shapes.clear()', 'shapes.remove(g)'):
                    for reopen in (False, True):
                        p = z.Presentation()
                        shapes = p.zeduva[0].shapes
                        g = shapes.add_group_shape()
                        x = made(g.shapes if 'g)' in route else shapes, kind)
                        exec(use)
                        if reopen:
                            p = reloaded(p)
                            shapes = p.zeduva[0].shapes
                            g = next(shape for shape in shapes if type(shape).__name__ == 'GroupShape')
                            x = (g.shapes if 'g)' in route else shapes)[-1]
                        before = used(p)
                        exec(route)
                        if (before, used(p), used(reloaded(p))) != ((1, True), (0, False), (0, False)):
                            yield name, route, reopen
        print(list(failing()))
        a, b = box(p, 'a'), box(p, 'b')
        a.hyperlink_manager.set_external_hyperlink_click('http://example.com/')
        b.hyperlink_click = a.hyperlink_click
        print(list(failing()))
    """).stdout.splitlines()
    assert out == ["[]", "[]"]


@pytest.mark.parametrize("users, gone", [
    # A data point's format given to a point of a second chart: both charts removed, in either order.
    ("c, d = (sh.add_chart(z.charts.ChartType.CLUSTERED_COLUMN, 0, 0, 100, 100) for _ in '12'); "
     "f = c.chart_data.series[0].data_points[0].format; picture_fill(f.fill, p.images.add_image(IMAGE)); "
     "d.chart_data.series[0].data_points[0].format = f", "sh.remove(sh[-1]); sh.remove(sh[-1])"),
    ("c, d = (sh.add_chart(z.charts.ChartType.CLUSTERED_COLUMN, 0, 0, 100, 100) for _ in '12'); "
     "f = c.chart_data.series[0].data_points[0].format; picture_fill(f.fill, p.images.add_image(IMAGE)); "
     "d.chart_data.series[0].data_points[0].format = f", "sh.remove(sh[-2]); sh.remove(sh[-1])"),
    # A diagram node's bullet fill, the node removed.
    ("d = sh.add_smart_art(0, 0, 100, 100, z.smartart.SmartArtLayoutType.BASIC_CYCLE); n = d.nodes.add_node(); "
     "picture_fill(n.bullet_fill_format, p.images.add_image(IMAGE))", "d = sh[-1]; d.nodes[len(d.nodes) - 1].remove()"),
    # A fill overlay's picture, the overlay disabled.
    ("b = box(p, 'x'); b.effect_format.enable_fill_overlay_effect(); "
     "picture_fill(b.effect_format.fill_overlay_effect.fill_format, p.images.add_image(IMAGE))",
     "sh[-1].effect_format.disable_fill_overlay_effect()"),
])
def test_a_clip_of_a_live_or_reopened_deck_leaves_with_its_last_user(build, users, gone):
    out = build.run(prelude=PRELUDE, code=f"""
        {users}
        for deck in (p, reloaded(p)):
            sh = deck.zeduva[0].shapes
            before = marked(deck, 'images')
            {gone}
            print(before, marked(deck, 'images'), marked(reloaded(deck), 'images'))
    """).stdout.splitlines()
    assert out == ["(1, True) (0, False) (0, False)"] * 2


def test_many_clips_that_leave_at_once_keep_the_collection_they_left(build):
    # Frames each with a picture of their own, cleared together, and one picture still shown: those
    # let go leave in one pass, and each comes back as itself where a frame given it is cloned back.
    out = build.run(prelude=PRELUDE, code="""
        kept = frame(t.shapes, p.images.add_image(PNG))
        images = [p.images.add_image(PNG + bytes([n]) * n + MARK) for n in range(1, 7)]
        frames = [frame(sh, image) for image in images]
        frame(sh, kept.picture_format.picture.image)
        sh.clear()
        back = t.shapes.add_clone(frames[3]).picture_format.picture.image
        print(len(p.images), p.images[0] == kept.picture_format.picture.image, back == images[3], p.images[1] == images[3],
              marked(reloaded(p), 'images'))
    """).stdout.splitlines()
    assert out == ["2 True True True (1, True)"]
