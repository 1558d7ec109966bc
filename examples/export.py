"""Writes a deck out for the web and for other programs: an HTML page of its slides' text with
the speaker notes below each slide and a style sheet of its own, the one slide hidden from the
audience left out; one slide as SVG with the settings of a preset; and every slide as a XAML file
in a folder of its own."""
import datetime
import html as markup
import io
import os
import re
import tempfile

import zelkor.pictura as pictura
import zelkor.zeduva as z

e = z.export

with z.Presentation() as deck:
    slides = deck.zeduva
    slides[0].shapes[0].text_frame.text = "Quarterly review"
    blank = deck.layout_zeduva.get_by_type(z.SlideLayoutType.BLANK)
    for name, title, note in (("Results", "Sales grew 12 %", "Mention the new region"), ("Backup", "Backup figures", None)):
        slide = slides.add_empty_slide(blank)
        slide.name = name
        slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 40, 40, 600, 80).add_text_frame(title)
        if note:
            slide.notes_slide_manager.add_notes_slide().notes_text_frame.text = note
    slides[2].hidden = True
    author = deck.comment_authors.add_author("Ada", "AL")
    author.comments.add_comment("Add last year's figure", slides[1], pictura.PointF(10, 10), datetime.date(2026, 12, 19))

    # HTML: the notes under each slide, the comments at its right, slide titles from the formatter.
    options = e.HtmlOptions()
    options.html_formatter = e.HtmlFormatter.create_document_formatter("body { font-family: sans-serif }", True)
    options.notes_comments_layouting.notes_position = e.NotesPositions.BOTTOM_FULL
    options.notes_comments_layouting.comments_position = e.CommentsPositions.RIGHT
    page = io.BytesIO()
    deck.save(page, e.SaveFormat.HTML, options)
    html = page.getvalue().decode("utf-8")
    print("html slides", re.findall(r'<div class="slide" id="([^"]+)"><h1>([^<]*)</h1>', html),
          "style sheet:", "<style>body { font-family: sans-serif }</style>" in html)
    print("html text", [markup.unescape(text) for text in re.findall(r"<p>([^<]*)</p>", html) if text])
    print("html comments", [tuple(map(markup.unescape, found))
                            for found in re.findall(r'<p class="comment"><b>([^<]*)</b> ([^<]*)</p>', html)])
    options.show_hidden_zeduva = True
    page = io.BytesIO()
    deck.save(page, e.SaveFormat.HTML, options)
    print("with the hidden slide", re.findall(r'<div class="slide" id="([^"]+)">', page.getvalue().decode("utf-8")))

    # SVG: one slide, a group per shape and a span per run of text.
    drawing = io.BytesIO()
    slides[1].write_as_svg(drawing, e.SVGOptions.simple)
    svg = drawing.getvalue().decode("utf-8")
    print("svg", re.match(r'<svg [^>]*width="(\d+)" height="(\d+)"', svg).groups(), svg.count("<g"), "groups",
          re.findall(r"<tspan>([^<]*)</tspan>", svg), "simple:", "Disable3DText=true" in svg)

    # XAML: one file per slide that is shown, written by the options' own saver.
    folder = tempfile.mkdtemp()
    here = os.getcwd()
    os.chdir(folder)
    try:
        deck.save(e.xaml.XamlOptions())
    finally:
        os.chdir(here)
    print("xaml", sorted(os.listdir(folder)), open(os.path.join(folder, "slide1.xaml")).read().split()[:3])
