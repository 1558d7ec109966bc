"""The text of every XML the model writes (SVG of a slide and of each shape, HTML with each kind of
formatter, a paragraphs' HTML, MathML, a web template's values), wherever it comes from (a run, a
table cell, a chart title, a diagram node, notes, a comment, a slide's name, the options written
into a comment), parses as XML whatever it holds and reads back as what XML can hold of it."""
import pytest

PRELUDE = """
import io, os
import xml.etree.ElementTree as ET
import xml.dom.minidom
import datetime
import zelkor.zeduva as z
from zelkor.pictura import PointF
from decks import bytes_of
e = z.export
SVG = "{http://www.w3.org/2000/svg}"
def put(frame, text):
    # The text as the frame's one portion, so that no line end in it makes a paragraph.
    frame.text = "x"
    frame.paragraphs[0].portions[0].text = text
def deck(text):
    # One slide named by the text, holding it in a run (and its font's name), a table cell, a
    # chart's title and a diagram's node, in its notes and in a comment by an author of that name.
    p = z.Presentation()
    slide = p.zeduva[0]
    slide.shapes.clear()
    slide.name = text
    shapes = slide.shapes
    run = shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 100, 50).text_frame
    put(run, text)
    run.paragraphs[0].portions[0].portion_format.latin_font = z.FontData(text)
    put(shapes.add_table(0, 60, [50], [20]).rows[0][0].text_frame, text)
    chart = shapes.add_chart(z.charts.ChartType.PIE, 0, 100, 300, 200)
    put(chart.chart_title.add_text_frame_for_overriding("x"), text)
    diagram = shapes.add_smart_art(0, 300, 100, 100, z.smartart.SmartArtLayoutType.BASIC_BLOCK_LIST)
    for node in list(diagram.all_nodes):
        diagram.all_nodes.remove_node(node)
    put(diagram.all_nodes.add_node().text_frame, text)
    put(slide.notes_slide_manager.add_notes_slide().notes_text_frame, text)
    p.comment_authors.add_author(text, "A").comments.add_comment(text, slide, PointF(1, 2), datetime.datetime(2026, 1, 2))
    return p
def twice(write):
    # What the write gives, once it gave the same bytes a second time.
    first, second = write(), write()
    assert first == second
    return first
def svg(target, options=None):
    buffer = io.BytesIO()
    target.write_as_svg(buffer, *([options] if options else []))
    return buffer.getvalue()
def html(p, options):
    buffer = io.BytesIO()
    p.save(buffer, e.SaveFormat.HTML, options)
    return buffer.getvalue()
def spans(data):
    return [span.text or "" for span in ET.fromstring(data).iter(SVG + "tspan")]
def paragraphs(data):
    # The marked line, then the document: its title, its paragraphs' text and each comment's
    # author and text, and whether it writes a rule of the run's font.
    line, document = data.decode().split("\\n", 1)
    root = ET.fromstring(document)
    fonts = "".join("".join(s.itertext()) for s in root.iter("style"))
    comments = root.findall(".//p[@class='comment']")
    texts = [h.text or "" for h in root.iter("h1")]
    texts += ["".join(p.itertext()) for p in root.iter("p") if p not in comments]
    texts += [t for c in comments for t in (c.find("b").text or "", (c.find("b").tail or "")[1:])]
    return texts, "@font-face" in fonts
"""

# (what the text holds between "a" and "b", what reads back of it, what a setting's quoted value
# holds of it where the options are written)
CHARACTERS = [
    ("\x00", "", "\\u0000"), ("\x01", "", "\\u0001"), ("\x0b", "", "\\u000B"), ("\x1f", "", "\\u001F"),
    ("\ufffe", "", "\\uFFFE"), ("\uffff", "", "\\uFFFF"), ("\ud800", "", "\\uD800"), ("\udfff", "", "\\uDFFF"),
    ("\udc00\ud800", "", "\\uDC00\\uD800"),
    ("\r", "\r", "\\r"), ("\r\n", "\r\n", "\\r\\n"), ("\n\r", "\n\r", "\\n\\r"), ("\t", "\t", "\t"),
    ("--", "--", "--"), ("-", "-", "-"), ("]]>", "]]>", "]]>"), ('"', '"', '\\"'), ("'", "'", "'"),
    ("&", "&", "&"), ("<>", "<>", "<>"), ("\u00e9", "\u00e9", "\u00e9"), ("\U0001f600", "\U0001f600", "\U0001f600"),
]

TABLE = f"CHARACTERS = {CHARACTERS!r}\n"


def test_every_export_of_a_deck_parses_as_xml_and_reads_its_text_back(build):
    # The slide's SVG and each shape's, and the HTML of each formatter, from every place the deck
    # holds text; each export gives equal bytes twice and leaves the deck's bytes as they were.
    out = build.run(prelude=PRELUDE + TABLE, code="""
        def options(formatter):
            o = e.HtmlOptions()
            o.html_formatter = formatter
            o.notes_comments_layouting.notes_position = e.NotesPositions.BOTTOM_FULL
            o.notes_comments_layouting.comments_position = e.CommentsPositions.RIGHT
            return o
        formatters = [e.HtmlFormatter.create_document_formatter("", True),
                      e.HtmlFormatter.create_slide_show_formatter("", True),
                      e.HtmlFormatter.create_custom_formatter(e.EmbedAllFontsHtmlController()),
                      e.HtmlFormatter.create_custom_formatter(e.ResponsiveHtmlController(e.EmbeddedWoffFontsHtmlController()))]
        for character, _, _ in CHARACTERS:
            text = "a" + character + "b"
            p = deck(text)
            before = bytes_of(p)
            slide = p.zeduva[0]
            read = [spans(twice(lambda: svg(slide)))]
            read += [spans(twice(lambda: svg(shape))) for shape in slide.shapes]
            read += [paragraphs(twice(lambda: html(p, options(f)))) for f in formatters]
            print(ascii(read), bytes_of(p) == before)
    """).stdout.splitlines()
    # the slide's spans, each shape's, and the title, four shapes' paragraphs, the notes and the
    # comment's author and text of the HTML (the custom formatters write no title, and the fonts)
    def read(text):
        return ascii([[text] * 4] + [[text]] * 4 + [([text] * 8, False)] * 2 + [([text] * 7, True)] * 2) + " True"
    assert out == [read("a" + expected + "b") for _, expected, _ in CHARACTERS]


def test_the_options_written_into_the_svg_comment_parse_and_stay_on_their_line(build, tmp_path):
    # The SVG's comment holds the settings as the marked line of an HTML or XAML export does, "--"
    # parted; that line stays one line, and what follows it parses.
    out = build.run(prelude=PRELUDE + TABLE, code="""
        import re
        def setting(written):
            # The font's setting: its name and its quoted value, where a backslash escapes.
            return re.search(r'DefaultRegularFont="(?:[^"\\\\]|\\\\.)*"', written).group()
        here = os.getcwd()
        os.chdir(%r)
        p = deck("t")
        for character, _, _ in CHARACTERS:
            text = "a" + character + "b"
            o = e.SVGOptions()
            o.default_regular_font = text
            comments = [n.data for n in xml.dom.minidom.parseString(svg(p.zeduva[0], o)).documentElement.childNodes
                        if n.nodeType == n.COMMENT_NODE]
            h = e.HtmlOptions()
            h.default_regular_font = text
            line, document = html(p, h).decode().split("\\n", 1)
            ET.fromstring(document)
            xo = e.xaml.XamlOptions()
            xo.default_regular_font = text
            p.save(xo)
            with open("slide1.xaml", encoding="utf-8", newline="") as handle:
                xaml = handle.read()
            os.remove("slide1.xaml")
            print(ascii([setting(c) for c in comments]), ascii(setting(line)), ascii(setting(xaml)), xaml.count("\\n"))
        os.chdir(here)
    """ % str(tmp_path)).stdout.splitlines()
    def read(written):
        setting = 'DefaultRegularFont="a' + written + 'b"'
        return f"{ascii([setting.replace('--', '- -')])} {ascii(setting)} {ascii(setting)} 1"
    assert out == [read(written) for _, _, written in CHARACTERS]


def test_the_other_xml_writers_parse_and_read_their_text_back(build):
    # A paragraphs' HTML, a math block's MathML, the values a web template puts in text and in an
    # attribute, and an SVG group's identifier and event script.
    out = build.run(prelude=PRELUDE + TABLE, code="""
        import probe
        m = z.mathtext
        engine = e.web.WebDocumentOptions().template_engine
        engine.add_template("page", '<p title="{{model}}">{{model}}</p>', None)
        for character, _, _ in CHARACTERS:
            text = "a" + character + "b"
            p = deck(text)
            fragment = p.zeduva[0].shapes[0].text_frame.paragraphs.export_to_html(0, 1, None)
            stream = io.BytesIO()
            m.MathBlock(m.MathematicalText(text)).write_as_math_ml(stream)
            page = ET.fromstring(engine.compile("page", text))
            group = probe.made("SvgExportProbe", 0, e.ISvgShape)
            group.id = text
            group.set_event_handler(e.SvgEvent.ON_CLICK, text)
            g = ET.fromstring(str(group) + "</g>")
            print(ascii(["".join(ET.fromstring("<r>" + fragment + "</r>").itertext()),
                         "".join(ET.fromstring(stream.getvalue()).itertext()), page.get("title"), page.text,
                         g.get("id"), g.get("onclick")]))
    """).stdout.splitlines()
    assert out == [ascii(["a" + expected + "b"] * 6) for _, expected, _ in CHARACTERS]


@pytest.mark.parametrize("text, html, svg", [
    ("plain words, 1 < 2 & \"3\"", "plain words, 1 &lt; 2 &amp; &quot;3&quot;", "plain words, 1 &lt; 2 &amp; &quot;3&quot;"),
    ("it's caf\u00e9 \U0001f600\n", "it&#39;s caf&#233; &#128512;\n", "it's caf\u00e9 \U0001f600\n"),
    ("a\rb\x07c\ud800", "a&#13;bc", "a&#13;bc"),
])
def test_each_export_writes_the_references_it_wrote_before(build, text, html, svg):
    # The HTML keeps the references it always wrote (apostrophes, Latin-1 letters, characters
    # beyond the basic plane); the SVG writes them as they are; both write a carriage return as a
    # reference and leave out what XML cannot hold.
    out = build.run(prelude=PRELUDE + f"TEXT = {text!r}\n", code="""
        p = z.Presentation()
        p.zeduva[0].shapes.clear()
        shape = p.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 100, 50)
        put(shape.text_frame, TEXT)
        written = html(p, e.HtmlOptions()).decode().split("\\n", 1)[1]
        print(ascii(written[written.index('<p>') + 3:written.index('</p>')]))
        written = svg(shape).decode()
        print(ascii(written[written.index('<tspan>') + 7:written.index('</tspan>')]))
    """).stdout.splitlines()
    assert out == [ascii(html), ascii(svg)]
