"""The faces a presentation's text uses are those of every text its pages show, wherever it lies,
its runs', its paragraphs' end marks' and bullets': listed by the fonts manager and replaced there
by each form of replace_font, live and in the deck saved and reopened; the routes that take the
same list (compressing the embedded faces, the fonts of an HTML export) follow it."""

import pytest

PRELUDE = """
import zelkor.zeduva as z
from decks import bytes_of, reloaded
C = z.charts
# The three forms of replace_font, each replacing the faces named by Verdana.
V = z.FontData("Verdana")
def rules(faces):
    each = z.FontSubstRuleCollection()
    for face in faces:
        each.add(z.FontSubstRule(z.FontData(face), V, z.FontSubstCondition.ALWAYS))
    return each
FORMS = {
    "faces": lambda fm, faces: [fm.replace_font(z.FontData(face), V) for face in faces],
    "rule": lambda fm, faces: [fm.replace_font(z.FontSubstRule(z.FontData(face), V)) for face in faces],
    "rules": lambda fm, faces: fm.replace_font(rules(faces)),
}
def first(frame):
    return frame.paragraphs[0].portions[0].portion_format
def chart(p):
    return p.zeduva[0].shapes[4]
def last(page):
    return page.shapes[len(page.shapes) - 1]
# Each place that holds text, with the character format of its text in a deck built by deck(): a
# face given there is used there only.
HOLDERS = {
    "Box": lambda p: first(p.zeduva[0].shapes[0].text_frame),
    "Deep": lambda p: first(p.zeduva[0].shapes[1].shapes[0].shapes[0].shapes[0].text_frame),
    "Cell": lambda p: first(p.zeduva[0].shapes[2].rows[0][1].text_frame),
    "Node": lambda p: first(p.zeduva[0].shapes[3].nodes[0].child_nodes[0].text_frame),
    "Title": lambda p: first(chart(p).chart_title.text_frame_for_overriding),
    "AxisTitle": lambda p: first(chart(p).axes.vertical_axis.title.text_frame_for_overriding),
    "Label": lambda p: first(chart(p).chart_data.series[0].data_points[1].label.text_frame_for_overriding),
    "User": lambda p: first(chart(p).user_shapes.shapes[0].text_frame),
    "Legend": lambda p: chart(p).legend.text_format.portion_format,
    "AxisLabels": lambda p: chart(p).axes.horizontal_axis.text_format.portion_format,
    "ChartText": lambda p: chart(p).text_format.portion_format,
    "SeriesLabels": lambda p: chart(p).chart_data.series[0].labels.default_data_label_format.text_format.portion_format,
    "NotesShape": lambda p: first(last(p.zeduva[0].notes_slide_manager.notes_slide).text_frame),
    "Notes": lambda p: first(p.zeduva[0].notes_slide_manager.notes_slide.notes_text_frame),
    "Master": lambda p: first(last(p.masters[0]).text_frame),
    "Layout": lambda p: first(last(p.layout_zeduva[1]).text_frame),
    "NotesMaster": lambda p: first(last(p.master_notes_slide_manager.master_notes_slide).text_frame),
    "Handout": lambda p: first(last(p.master_handout_slide_manager.master_handout_slide).text_frame),
}
def deck():
    p = z.Presentation()
    s = p.zeduva[0]
    s.shapes.clear()
    def box(shapes):
        shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 1, 1).text_frame.text = "text"
    box(s.shapes)
    box(s.shapes.add_group_shape().shapes.add_group_shape().shapes.add_group_shape().shapes)
    s.shapes.add_table(0, 0, [10, 10], [10]).rows[0][1].text_frame.text = "cell"
    s.shapes.add_smart_art(0, 0, 10, 10, z.smartart.SmartArtLayoutType.BASIC_BLOCK_LIST) \\
        .nodes.add_node().child_nodes.add_node().text_frame.text = "child"
    c = s.shapes.add_chart(C.ChartType.CLUSTERED_COLUMN, 0, 0, 10, 10)
    c.has_title = c.has_legend = c.axes.vertical_axis.has_title = True
    c.chart_title.add_text_frame_for_overriding("title")
    c.axes.vertical_axis.title.add_text_frame_for_overriding("axis")
    c.chart_data.series[0].data_points[1].label.add_text_frame_for_overriding("label")
    box(c.user_shapes.shapes)
    notes = s.notes_slide_manager.add_notes_slide()
    notes.notes_text_frame.text = "notes"
    box(notes.shapes)
    box(p.masters[0].shapes)
    box(p.layout_zeduva[1].shapes)
    box(p.master_notes_slide_manager.set_default_master_notes_slide().shapes)
    box(p.master_handout_slide_manager.set_default_master_handout_slide().shapes)
    for face, where in HOLDERS.items():
        where(p).latin_font = z.FontData(face)
    return p
def names(p):
    return sorted(f.font_name for f in p.fonts_manager.get_fonts())
"""


def test_each_holder_s_face_is_listed_live_and_reopened(build):
    out = build.run(prelude=PRELUDE, code="""
        p = deck()
        before = bytes_of(p)
        print(names(p))
        print(names(reloaded(p)), bytes_of(p) == before)
        # A slide's text that names no face lists none: the default theme gives no minor face.
        print(names(z.Presentation()))
    """).stdout.splitlines()
    from_holders = str(sorted(["Box", "Deep", "Cell", "Node", "Title", "AxisTitle", "Label", "User", "Legend",
                               "AxisLabels", "ChartText", "SeriesLabels", "NotesShape", "Notes", "Master", "Layout",
                               "NotesMaster", "Handout"]))
    assert out == [from_holders, from_holders + " True", "[]"]


def test_each_form_of_replace_font_replaces_each_holder_s_face(build):
    out = build.run(prelude=PRELUDE, code="""
        for form, replace in FORMS.items():
            p = deck()
            replace(p.fonts_manager, list(HOLDERS))
            for deck_now in (p, reloaded(p)):
                kept = [face for face, where in HOLDERS.items() if where(deck_now).latin_font.font_name != "Verdana"]
                print(form, names(deck_now), kept)
    """).stdout.splitlines()
    assert out == [f"{form} ['Verdana'] []" for form in ("faces", "rule", "rules") for _ in range(2)]


def test_a_face_only_a_chart_shows_through_the_theme_is_listed_and_replaced(build):
    # The chart's text names no face, so it shows the theme's minor face, as an axis's labels do.
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        p.zeduva[0].shapes.clear()
        minor = p.master_theme.font_scheme.minor
        minor.latin_font = z.FontData("Georgia")
        print(names(p))
        p.zeduva[0].shapes.add_chart(C.ChartType.PIE, 0, 0, 10, 10)
        print(names(p))
        p.fonts_manager.replace_font(z.FontData("Georgia"), z.FontData("Verdana"))
        print(names(p), minor.latin_font.font_name, names(reloaded(p)))
    """).stdout.splitlines()
    assert out == ["[]", "['Georgia']", "['Verdana'] Verdana ['Verdana']"]


def test_the_routes_that_take_the_list_follow_it(build):
    # Compressing keeps the embedded faces that the text uses; an HTML export writes a rule for
    # each face of the text.
    out = build.run(prelude=PRELUDE, code="""
        import io, re
        e = z.export
        p = deck()
        fm = p.fonts_manager
        for face in ("Cell", "Legend", "Notes", "Layout", "Unused"):
            fm.add_embedded_font(z.FontData(face), e.EmbedFontCharacters.ALL)
        z.lowcode.Compress.compress_embedded_fonts(p)
        print([f.font_name for f in fm.get_embedded_fonts()])
        o = e.HtmlOptions()
        o.html_formatter = e.HtmlFormatter.create_custom_formatter(e.EmbedAllFontsHtmlController())
        html = io.BytesIO()
        p.save(html, e.SaveFormat.HTML, o)
        print(sorted(re.findall(r'@font-face[{]font-family:"([^"]+)"', html.getvalue().decode())) == sorted(HOLDERS))
    """).stdout.splitlines()
    assert out == ["['Cell', 'Legend', 'Notes', 'Layout']", "True"]


def test_a_paragraph_s_end_mark_and_bullet_faces_are_listed_and_replaced(build):
    # Each holder's first paragraph names a face by its end mark and by its bullet; its frame's
    # style names one by the bullet of the paragraph's level too, which the paragraph's own bullet
    # hides: that face is not in use, but replacing it replaces it all the same.
    out = build.run(prelude=PRELUDE, code="""
        FRAMES = {
            "Box": lambda p: p.zeduva[0].shapes[0].text_frame,
            "Cell": lambda p: p.zeduva[0].shapes[2].rows[0][1].text_frame,
            "Node": lambda p: p.zeduva[0].shapes[3].nodes[0].child_nodes[0].text_frame,
            "Title": lambda p: chart(p).chart_title.text_frame_for_overriding,
            "Notes": lambda p: p.zeduva[0].notes_slide_manager.notes_slide.notes_text_frame,
            "Master": lambda p: last(p.masters[0]).text_frame,
        }
        PLACES = {
            "End": (lambda frame: frame.paragraphs[0].end_paragraph_portion_format, "latin_font"),
            "Bullet": (lambda frame: frame.paragraphs[0].paragraph_format.bullet, "font"),
            "Level": (lambda frame: frame.text_frame_format.text_style.get_level(0).bullet, "font"),
        }
        def marked():
            p = deck()
            for holder, frame in FRAMES.items():
                for place, (at, face) in PLACES.items():
                    setattr(at(frame(p)), face, z.FontData(holder + "." + place))
            return p
        def faces(p):
            return {f"{holder}.{place}": getattr(at(frame(p)), face).font_name
                    for holder, frame in FRAMES.items() for place, (at, face) in PLACES.items()}
        p = marked()
        before = bytes_of(p)
        listed = set(names(p)) - set(HOLDERS)
        print(sorted(listed) == sorted(f"{h}.{place}" for h in FRAMES for place in ("End", "Bullet")),
              set(names(reloaded(p))) - set(HOLDERS) == listed, bytes_of(p) == before)
        for form, replace in FORMS.items():
            p = marked()
            replace(p.fonts_manager, list(faces(p)))
            for deck_now in (p, reloaded(p)):
                kept = [name for name, face in faces(deck_now).items() if face != "Verdana"]
                print(form, set(names(deck_now)) - set(HOLDERS), kept)
    """).stdout.splitlines()
    assert out == ["True True True"] + [f"{form} {{'Verdana'}} []" for form in ("faces", "rule", "rules") for _ in range(2)]


def test_a_chart_s_points_faces_are_found_by_every_route_that_brings_the_points(build):
    # Of a series' many points, three hold text formats (two labels, a legend entry): their faces
    # come in the walk's order, on a deck reopened or copied too, with a label made after a
    # listing, and not once their point is removed.
    out = build.run(prelude=PRELUDE, code="""
        def order(p):
            return [f.font_name for f in p.fonts_manager.get_fonts()]
        def labelled(points, index, face):
            points[index].label.text_format.portion_format.latin_font = z.FontData(face)
        p = z.Presentation()
        s = p.zeduva[0]
        s.shapes.clear()
        points = s.shapes.add_chart(C.ChartType.CLUSTERED_COLUMN, 0, 0, 10, 10).chart_data.series[0].data_points
        for i in range(300):
            points.add_data_point_for_bar_series(i)
        labelled(points, 40, "P40")
        points[3].related_legend_entry.text_format.portion_format.latin_font = z.FontData("E3")
        labelled(points, 250, "P250")
        print(order(p))
        reopened = reloaded(p)
        copied = z.Presentation()
        copied.zeduva.add_clone(s)
        print(order(reopened), order(copied))
        labelled(points, 7, "P7")
        labelled(copied.zeduva[1].shapes[0].chart_data.series[0].data_points, 100, "P100")
        print(order(p), order(copied))
        points.remove_at(250)
        reopened.fonts_manager.replace_font(z.FontData("P40"), z.FontData("Verdana"))
        print(order(p), order(reopened))
    """).stdout.splitlines()
    assert out == ["['P250', 'P40', 'E3']",
                   "['P250', 'P40', 'E3'] ['P250', 'P40', 'E3']",
                   "['P250', 'P40', 'P7', 'E3'] ['P250', 'P100', 'P40', 'E3']",
                   "['P40', 'P7', 'E3'] ['P250', 'Verdana', 'E3']"]


@pytest.mark.fresh_process
def test_every_text_format_of_a_chart_is_listed_in_the_walk_s_order_by_a_process_s_first_listing(build):
    # Each place of a chart's own text names a face of its own. The process's first listing, whose
    # walk meets every class of the chart for the first time, lists each, in the walk's order; so
    # do the deck reopened and a copy of its slide.
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        s = p.zeduva[0]
        s.shapes.clear()
        c = s.shapes.add_chart(C.ChartType.CLUSTERED_COLUMN, 0, 0, 10, 10)
        c.has_title = c.has_legend = c.has_data_table = c.axes.vertical_axis.has_title = True
        axes, series = c.axes, c.chart_data.series
        trend = series[1].trend_lines.add(C.TrendlineType.LINEAR)
        PLACES = {
            "Chart": c.text_format,
            "Title": c.chart_title.text_format,
            "Legend": c.legend.text_format,
            "Entry": c.legend.entries[1].text_format,
            "Table": c.chart_data_table.text_format,
            "Horizontal": axes.horizontal_axis.text_format,
            "Vertical": axes.vertical_axis.text_format,
            "AxisTitle": axes.vertical_axis.title.text_format,
            "Labels": series[0].labels.default_data_label_format.text_format,
            "Label": series[2].data_points[1].label.text_format,
            "Trend": trend.text_format,
            "TrendEntry": trend.related_legend_entry.text_format,
        }
        for face, format in PLACES.items():
            format.portion_format.latin_font = z.FontData(face)
        def order(p):
            return [f.font_name for f in p.fonts_manager.get_fonts()]
        print(order(p))
        copied = z.Presentation()
        copied.zeduva.add_clone(s)
        print(order(reloaded(p)) == order(p), order(copied) == order(p))
    """).stdout.splitlines()
    assert out == [str(["Label", "Entry", "TrendEntry", "Trend", "Labels", "Chart", "AxisTitle", "Vertical", "Horizontal", "Table",
                        "Legend", "Title"]), "True True"]
