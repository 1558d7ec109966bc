"""The XML text writer takes a text in runs of characters written as they are, looked at one by one
and then searched for: a character that needs work anywhere in a run, and next to runs of other
characters, is written as a character at that place in a short text is; and the HTML a save writes
a part at a time is the document whole."""

PRELUDE = """
import io
import zelkor.zeduva as z
e = z.export
def put(frame, text):
    # The text as the frame's one portion, so that no line end in it makes a paragraph.
    frame.text = "x"
    frame.paragraphs[0].portions[0].text = text
def blank(count):
    # A deck of slides without shapes.
    p = z.Presentation()
    for _ in range(count - 1):
        p.zeduva.add_empty_slide(p.zeduva[0].layout_slide)
    for slide in p.zeduva:
        slide.shapes.clear()
    return p
def document(p):
    # The HTML document a save writes, after its marked line.
    buffer = io.BytesIO()
    p.save(buffer, e.SaveFormat.HTML, e.HtmlOptions())
    return buffer.getvalue().split(b"\\n", 1)[1]
"""


def written(text, html, attribute=False):
    """What the writer makes of the text, a character at a time: SVG escapes the markup's
    characters and a double quote, HTML an apostrophe, Latin-1 letters and characters beyond the
    basic plane too; an attribute's tab and line feed are references, as is every carriage return;
    what XML cannot hold is left out."""
    out = []
    for c in text:
        code = ord(c)
        if c in "&<>\"":
            out.append({"&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;"}[c])
        elif c == "'" and html or c == "\r" or c in "\t\n" and attribute:
            out.append("&#%d;" % code)
        elif code < 0x20 and c not in "\t\n" or 0xD800 <= code <= 0xDFFF or code in (0xFFFE, 0xFFFF):
            pass
        elif html and (0xA0 <= code <= 0xFF or code > 0xFFFF):
            out.append("&#%d;" % code)
        else:
            out.append(c)
    return "".join(out)


# Characters that need work (or may, as the export asks), each put into a run of letters at places
# about the runs that the writer looks at one by one and those it searches; then texts of long runs
# of other characters between them, and one of such characters only.
MARKS = ["&", "\"", "'", "\r", "\t", "\n", "\x01", "\x7f", "\x9f", "\xa0", "\xff", "\u0100", "\u4e2d",
         "\ud800", "\udc00", "\U0001f600", "\ufffd", "\ufffe", "\uffff"]
LETTERS = "The quick brown fox jumps over the lazy dog; 0123456789 (plain) letters, ok? "
TEXTS = [LETTERS[:at] + mark + LETTERS[at:] for mark in MARKS for at in (0, 15, 16, 17, 33, 70, len(LETTERS))]
TEXTS += [
    "\u4e2d\u6587" * 30 + "&" + "\u0430\xe9" * 20 + "\U0001f600" * 9 + "<" + "\ud800" + "x" * 40 + "\xe9",
    "&<>\"'\r\t\n" * 5 + "\x00\ufffe\U0001f600\xe9",
    LETTERS * 3,
]


def test_a_mark_anywhere_in_a_run_is_written_as_in_a_short_text(build):
    # An SVG run (escaping a double quote), an HTML paragraph and a text-to-HTML encoding name (an
    # attribute, as HTML writes them), and a web template's values (an attribute escaping both
    # quotes, which the template puts in an attribute and in text).
    out = build.run(prelude=PRELUDE + f"TEXTS = {TEXTS!r}\n", code="""
        p = blank(1)
        shapes = p.zeduva[0].shapes
        engine = e.web.WebDocumentOptions().template_engine
        engine.add_template("page", "{{model}}", None)
        for text in TEXTS:
            shapes.clear()
            put(shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 100, 50).text_frame, text)
            svg = io.BytesIO()
            shapes[0].write_as_svg(svg)
            svg = svg.getvalue().decode()
            html = document(p).decode()
            options = e.TextToHtmlConversionOptions()
            options.encoding_name = text
            meta = shapes[0].text_frame.paragraphs.export_to_html(0, 1, options)
            print(ascii([svg[svg.index("<tspan>") + 7:svg.index("</tspan>")], html[html.index("<p>") + 3:html.index("</p>")],
                         meta[len('<meta charset="'):meta.index('">')], engine.compile("page", text)]))
    """).stdout.splitlines()
    template = lambda text: written(text, False, True).replace("'", "&#39;")
    assert out == [ascii([written(t, False), written(t, True), written(t, True, True), template(t)]) for t in TEXTS]


def test_a_long_html_document_is_written_whole(build, tmp_path):
    # 300 slides of two boxes whose paragraphs hold letters of two and three bytes and marks, much
    # more than the save holds before it writes what it has into its bytes; the file a save to a
    # path writes holds the same bytes as the stream.
    out = build.run(prelude=PRELUDE + f"PATH = {str(tmp_path / 'deck.html')!r}\n", code="""
        p = blank(300)
        for n, slide in enumerate(p.zeduva):
            for b in range(2):
                frame = slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 100, 50).text_frame
                put(frame, "%d.%d \\u4e2d\\u0430 & \\U0001f600 " % (n, b) * 20)
        buffer = io.BytesIO()
        p.save(buffer, e.SaveFormat.HTML, e.HtmlOptions())
        p.save(PATH, e.SaveFormat.HTML, e.HtmlOptions())
        with open(PATH, "rb") as saved:
            print(ascii(document(p).decode()), buffer.getvalue() == saved.read())
    """).stdout.splitlines()
    paragraph = lambda n, b: written("%d.%d \u4e2d\u0430 & \U0001f600 " % (n, b) * 20, True)
    slides = "".join('<div class="slide" id="slide%d">' % (n + 1) +
                     "".join('<div class="shape"><p>%s</p></div>' % paragraph(n, b) for b in range(2)) + "</div>"
                     for n in range(300))
    assert out == [ascii("<!DOCTYPE html><html><head></head><body>" + slides + "</body></html>\n") + " True"]
