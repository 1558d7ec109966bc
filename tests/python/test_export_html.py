"""HTML output: the HTML and HTML5 save options made, read, set and passed to a save; the
formatters that the factory methods make and what a save writes with each; the generator's
overloads and slide facts; the formatting controller's hooks; the text-to-HTML options and what a
paragraph collection's conversion makes of them; and the surfaces and binding orders of these
types."""
import pytest

import binding_checks
from interpreter_messages import missing_argument, too_many_keywords
from probe import binding_failure
from probe import BUILT_INS, CLASS_TAIL, INTERFACE_TAIL

PRELUDE = """
import ctypes, io
import zelkor.zeduva as z
import probe
from probe import attempt, Out
e = z.export
lib = ctypes.PyDLL(z.__file__)
def handed(which, declared):
    # 0 a generator for the second of three slides, 1 a formatting controller of an unregistered
    # class, 2 a link-embedding controller of one, 3 a generator for the only slide (HtmlProbe.Make).
    return probe.made("HtmlProbe", which, declared)
generated = probe.managed("Generated", ctypes.py_object, cls="Zelkor.WrpGen.Testing.HtmlProbe")
def deck():
    # Three slides, the second hidden and holding two named shapes with text, the second's in two
    # paragraphs; the others empty (the first's placeholders taken off, the others blank).
    p = z.Presentation()
    p.zeduva[0].shapes.clear()
    layout = p.layout_zeduva[5]
    p.zeduva.add_empty_slide(layout)
    p.zeduva.add_empty_slide(layout)
    p.zeduva[1].hidden = True
    for name, text in (("a<b", "1 < 2 & 3"), ('say "hi"', "one\\n'two'")):
        shape = p.zeduva[1].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10)
        shape.name = name
        shape.add_text_frame(text)
    return p
def saved(p, options, slides=None):
    buffer = io.BytesIO()
    if slides is None:
        p.save(buffer, e.SaveFormat.HTML, options)
    else:
        p.save(buffer, slides, e.SaveFormat.HTML, options)
    return buffer.getvalue().decode()
"""


def test_html_options_are_made_with_or_without_a_link_embedding_controller(build):
    out = build.run(prelude=PRELUDE, code="""
        H = e.HtmlOptions
        link = handed(2, e.ILinkEmbedController)
        for make in (lambda: H(), lambda: H(None), lambda: H(link_embed_controller=None), lambda: H(link)):
            result, entries = probe.entries_of(make)
            print(type(result).__name__, isinstance(result, e.SaveOptions), entries)
        print(saved(z.Presentation(), H(link)).splitlines()[0])
        error = attempt(lambda: H(1))
        print(repr(error))
        try:
            H(1)
        except TypeError as failure:
            print(type(failure.args[0]).__name__, failure.args[0])
        class Lookalike:
            def get_url(self, id, referrer):
                return ""
        print("can't build ILinkEmbedController value from 'Lookalike'" in attempt(lambda: H(Lookalike())))
        print(attempt(e.IHtmlOptions), attempt(e.IHtml5Options), attempt(e.Html5Options), attempt(lambda: e.Html5Options(True)),
              attempt(lambda: e.Html5Options(animate_shapes=True)))
    """).stdout.splitlines()
    assert out[:4] == [
        "HtmlOptions True ['ctor_001_HtmlOptions()']",
        "HtmlOptions True ['ctor_000_HtmlOptions(null)']",
        "HtmlOptions True ['ctor_000_HtmlOptions(null)']",
        "HtmlOptions True ['ctor_000_HtmlOptions(OwnLinkEmbedController)']",
    ]
    assert out[4].startswith("ZKPRES HTML HtmlOptions ") and 'LinkEmbedding="OwnLinkEmbedController"' in out[4]
    assert out[6:] == [
        "list [\"can't build ILinkEmbedController value from 'int'\", "
        "'HtmlOptions() takes at most 0 arguments (1 given)']",
        "True",
        "TypeError: type has no available constructor TypeError: type has no available constructor "
        "Zelkor.Zeduva.Export.Html5Options "
        "TypeError: Html5Options() takes at most 0 arguments (1 given) "
        f"TypeError: {too_many_keywords('Html5Options', 0, 1)}",
    ]


def test_html_options_keep_their_settings_through_the_class_and_the_interface(build):
    out = build.run(prelude=PRELUDE, code="""
        o = e.HtmlOptions()
        print(o.show_hidden_zeduva, o.jpeg_quality, repr(o.pictures_compression), o.delete_pictures_cropped_areas,
              o.svg_responsive_layout, o.html_formatter, o.slide_image_format, type(o.notes_comments_layouting).__name__)
        view = e.IHtmlOptions._cast_to(o).value
        f = e.HtmlFormatter.create_document_formatter("p {}", True)
        o.show_hidden_zeduva, o.jpeg_quality, o.pictures_compression = True, 255, e.PicturesCompression.DPI150
        view.delete_pictures_cropped_areas, view.svg_responsive_layout, view.html_formatter = True, True, f
        view.default_regular_font = "Arial"
        for x in (o, view):
            print(type(x).__name__, x.show_hidden_zeduva, x.jpeg_quality, repr(x.pictures_compression),
                  x.delete_pictures_cropped_areas, x.svg_responsive_layout, type(x.html_formatter).__name__,
                  x.default_regular_font, type(x.as_i_save_options).__name__, x.as_i_save_options == o)
        o.jpeg_quality = 0
        view.html_formatter = None
        print(view.jpeg_quality, o.html_formatter, o.notes_comments_layouting == o.notes_comments_layouting)
        o.notes_comments_layouting.notes_position = e.NotesPositions.BOTTOM_FULL
        print(repr(view.notes_comments_layouting.notes_position))
        h5 = e.Html5Options()
        print(h5.animate_transitions, h5.animate_shapes)
        h5.animate_shapes = True
        v5 = e.IHtml5Options._cast_to(h5).value
        v5.animate_transitions = True
        print(h5.animate_transitions, v5.animate_shapes, type(h5.as_i_save_options).__name__, type(v5.as_i_save_options).__name__)
        buffer = io.BytesIO()
        z.Presentation().save(buffer, e.SaveFormat.HTML5, v5)
        print(buffer.getvalue().decode(), end="")
    """).stdout.splitlines()
    assert out == [
        "False 0 <PicturesCompression.DPI330: 0> False False None None NotesCommentsLayoutingOptions",
        "HtmlOptions True 255 <PicturesCompression.DPI150: 2> True True HtmlFormatter Arial HtmlOptions True",
        "IHtmlOptions True 255 <PicturesCompression.DPI150: 2> True True HtmlFormatter Arial HtmlOptions True",
        "0 None True",
        "<NotesPositions.BOTTOM_FULL: 1>",
        "False False",
        "True True Html5Options Html5Options",
        "ZKPRES HTML5 Html5Options AnimateShapes=true AnimateTransitions=true",
    ]


# (property, refused value, its refusal)
REFUSALS = [
    ("show_hidden_zeduva", "1", "TypeError: can't build bool from 'int'"),
    ("delete_pictures_cropped_areas", "None", "TypeError: can't build bool from 'NoneType'"),
    ("jpeg_quality", "256", "OverflowError: value too big to convert to 'Byte'"),
    ("jpeg_quality", "-1", "OverflowError: can't convert negative int to unsigned"),
    ("jpeg_quality", "True", "TypeError: can't build 'Byte' from 'bool'"),
    ("jpeg_quality", "7.0", "TypeError: can't build 'Byte' from 'float'"),
    ("pictures_compression", "2", "TypeError: can't build PicturesCompression value from 'int'"),
    ("html_formatter", "object()", "TypeError: can't build IHtmlFormatter value from 'object'"),
    ("html_formatter", "e.HtmlOptions()", "TypeError: can't build IHtmlFormatter value from 'zelkor.zeduva.export.HtmlOptions'"),
    ("slide_image_format", "'svg'", "TypeError: can't build ISlideImageFormat value from 'str'"),
]


def test_html_options_refuse_other_kinds_and_deletion_and_keep_their_values(build):
    out = build.run(prelude=PRELUDE, code="""
        for o in (e.HtmlOptions(), e.IHtmlOptions._cast_to(e.HtmlOptions()).value):
            o.jpeg_quality = 80
            before = [repr(getattr(o, name)) for name, _, _ in %r]
            for name, value, _ in %r:
                print(attempt(lambda: setattr(o, name, eval(value))))
            print(type(attempt(lambda: delattr(o, "jpeg_quality"))).__name__,
                  [repr(getattr(o, name)) for name, _, _ in %r] == before,
                  attempt(lambda: setattr(o, "as_i_save_options", None)).split(":")[0],
                  attempt(lambda: setattr(o, "notes_comments_layouting", None)).split(":")[0])
        h5 = e.Html5Options()
        print(attempt(lambda: setattr(h5, "animate_shapes", 1)), type(attempt(lambda: delattr(h5, "animate_shapes"))).__name__)
    """ % (REFUSALS, REFUSALS, REFUSALS)).stdout.splitlines()
    assert out == ([r[2] for r in REFUSALS] + ["str True AttributeError AttributeError"]) * 2 + [
        "TypeError: can't build bool from 'int' str"]


def test_the_factory_methods_make_formatters_that_a_save_writes_with(build):
    out = build.run(prelude=PRELUDE, code="""
        F = e.HtmlFormatter
        p = deck()
        o = e.HtmlOptions()
        o.jpeg_quality = 90
        print(saved(p, o), end="")
        for f in (F.create_document_formatter("h1 { color: red }", True), F.create_slide_show_formatter(None, False),
                  F.create_document_formatter(css="", show_slide_title=False)):
            print(type(f).__name__, end=" ")
            o.html_formatter = f
            print(saved(p, o), end="")
        o.show_hidden_zeduva = True
        print(saved(p, o, [2, 1]), end="")
        # a static method is called on the class or on an instance alike
        print(type(o.html_formatter.create_slide_show_formatter("", True)).__name__,
              attempt(lambda: F.create_document_formatter("", 1)), attempt(lambda: F.create_document_formatter(b"", True)),
              attempt(lambda: F.create_document_formatter("")), attempt(F), attempt(e.IHtmlFormatter))
        print(type(e.IHtmlFormatter._cast_to(o.html_formatter).value).__name__)
        print(attempt(lambda: saved(p, o, [4])).split(": ")[0])
    """).stdout.splitlines()
    assert out[0] == (
        "ZKPRES HTML HtmlOptions DeletePicturesCroppedAreas=false JpegQuality=90 "
        "NotesCommentsLayouting.CommentsAreaColor=#00000000 NotesCommentsLayouting.CommentsAreaWidth=0 "
        "NotesCommentsLayouting.CommentsPosition=NONE NotesCommentsLayouting.NotesPosition=NONE "
        "NotesCommentsLayouting.ShowCommentsByNoAuthor=false PicturesCompression=DPI330 ShowHiddenZeduva=false "
        "SvgResponsiveLayout=false")
    assert out[1] == ('<!DOCTYPE html><html><head></head><body><div class="slide" id="slide1"></div>'
                      '<div class="slide" id="slide3"></div></body></html>')
    assert out[2].startswith("HtmlFormatter ZKPRES HTML HtmlOptions ")
    assert 'HtmlFormatter.Css="h1 { color: red }" HtmlFormatter.Kind="Document" HtmlFormatter.ShowSlideTitle=true' in out[2]
    assert out[3] == ('<!DOCTYPE html><html><head><style>h1 { color: red }</style></head><body><div class="slide" id="slide1">'
                      '<h1>Slide 1</h1></div><div class="slide" id="slide3"><h1>Slide 3</h1></div></body></html>')
    assert 'HtmlFormatter.Kind="SlideShow" HtmlFormatter.ShowSlideTitle=false' in out[4]
    assert out[5] == ('<!DOCTYPE html><html><head></head><body class="slideshow"><section class="slide" data-index="0">'
                      '</section><section class="slide" data-index="1"></section></body></html>')
    assert 'HtmlFormatter.Css="" HtmlFormatter.Kind="Document"' in out[6]
    assert out[7] == ('<!DOCTYPE html><html><head></head><body><div class="slide" id="slide1"></div>'
                      '<div class="slide" id="slide3"></div></body></html>')
    assert "ShowHiddenZeduva=true" in out[8]
    # A shape's part holds its text, not its name, a paragraph element per paragraph.
    assert out[9] == ('<!DOCTYPE html><html><head></head><body><div class="slide" id="slide2"><div class="shape">'
                      '<p>1 &lt; 2 &amp; 3</p></div><div class="shape"><p>one</p><p>&#39;two&#39;</p></div></div>'
                      '<div class="slide" id="slide1"></div></body></html>')
    assert out[10:] == [
        "HtmlFormatter TypeError: can't build bool from 'int' TypeError: can't build String from 'bytes' "
        f"TypeError: {missing_argument('create_document_formatter', 'show_slide_title', 2)} "
        "TypeError: type has no available constructor TypeError: type has no available constructor",
        "IHtmlFormatter",
        "RuntimeError",
    ]


# (a formatter's style sheet, the sheet it writes, whether that lies in a CDATA section)
STYLE_SHEETS = [
    ("h1 > p { color: red }", "h1 > p { color: red }", False),
    ("p{color:red}\x01\ufffe", "p{color:red}", False),
    ('p{font-family:"A&B"}', 'p{font-family:"A&B"}', True),
    (".a{&:hover{color:red}}", ".a{&:hover{color:red}}", True),
    ('p::after{content:"1 < 2"}', 'p::after{content:"1 < 2"}', True),
    ('p::after{content:"]]>"}', 'p::after{content:"]]\\3e "}', True),
    ("p{}</style><b>x</b>", "p{}<\\/style><b>x<\\/b>", True),
]


@pytest.mark.parametrize("css, sheet, section", STYLE_SHEETS)
def test_a_formatters_style_sheet_parses_as_xml_and_as_the_same_sheet_in_html(build, css, sheet, section):
    # Each formatter's document parses as XML after the first line; its style element holds the
    # sheet as it was written (what XML cannot hold left out) both to an XML reader and to an HTML
    # reader, which ends the element where the XML reader does; each export gives equal bytes twice.
    out = build.run(prelude=PRELUDE + f"CSS = {css!r}\n", code="""
        import html.parser
        import xml.etree.ElementTree as ET
        class Styles(html.parser.HTMLParser):
            def __init__(self):
                super().__init__(convert_charrefs=True)
                self.at, self.read = None, []
            def handle_starttag(self, tag, attributes):
                self.at = tag
            def handle_data(self, data):
                if self.at == "style":
                    self.read.append(data)
            def handle_endtag(self, tag):
                self.at = None
        for make in (e.HtmlFormatter.create_document_formatter, e.HtmlFormatter.create_slide_show_formatter):
            o = e.HtmlOptions()
            o.html_formatter = make(CSS, False)
            written = saved(deck(), o)
            line, document = written.split("\\n", 1)
            styles = Styles()
            styles.feed(document)
            print(written == saved(deck(), o), ascii(document[document.index("<head>") + 6:document.index("</head>")]),
                  ascii([s.text for s in ET.fromstring(document).iter("style")]), ascii(styles.read))
    """).stdout.splitlines()
    raw = "/*<![CDATA[*/" + sheet + "/*]]>*/" if section else sheet
    read = "/**/" + sheet + "/**/" if section else sheet
    assert out == [f"True {ascii('<style>' + raw + '</style>')} {ascii([read])} {ascii([raw])}"] * 2


def test_notes_and_comments_are_written_where_the_layout_says(build):
    out = build.run(prelude=PRELUDE, code="""
        import datetime
        from zelkor.pictura import PointF, Color
        p = z.Presentation()
        slide = p.zeduva[0]
        slide.shapes.clear()
        slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10).add_text_frame("body")
        slide.notes_slide_manager.add_notes_slide().notes_text_frame.text = "say <this>\\nthen that"
        p.comment_authors.add_author("Ann", "A").comments.add_comment("check & fix", slide, PointF(1, 2),
                                                                      datetime.datetime(2026, 1, 2))
        p.zeduva.add_empty_slide(p.layout_zeduva[5])  # blank: no shapes, no notes, no comments
        o = e.HtmlOptions()
        layout = o.notes_comments_layouting
        for notes, comments in ((e.NotesPositions.NONE, e.CommentsPositions.NONE),
                                (e.NotesPositions.BOTTOM_FULL, e.CommentsPositions.RIGHT),
                                (e.NotesPositions.BOTTOM_TRUNCATED, e.CommentsPositions.BOTTOM)):
            layout.notes_position, layout.comments_position = notes, comments
            layout.comments_area_width, layout.comments_area_color = 200, Color(0xFFFFFFCC)
            print(saved(p, o).splitlines()[1])
    """).stdout.splitlines()
    head, empty = '<!DOCTYPE html><html><head></head><body><div class="slide" id="slide1">', \
        '</div><div class="slide" id="slide2"></div></body></html>'
    shape = '<div class="shape"><p>body</p></div>'
    notes = '<p>say &lt;this&gt;</p><p>then that</p></div>'
    comment = '<p class="comment"><b>Ann</b> check &amp; fix</p></aside>'
    assert out == [
        head + shape + empty,
        head + '<aside class="comments right" style="float:right;width:200px;background-color:#FFFFCC">' + comment +
        shape + '<div class="notes">' + notes + empty,
        head + shape + '<div class="notes truncated" style="max-height:135px;overflow:hidden">' + notes +
        '<aside class="comments bottom" style="min-height:200px;background-color:#FFFFCC">' + comment + empty,
    ]


@pytest.mark.parametrize("width, height, drawn, notes", [
    (960, 540, "960/540", 135),
    (960, 1000, "960/1000", 250),
    (841.9, 595.3, "842/595", 149),
])
def test_the_html_of_a_deck_is_drawn_at_its_slide_size(build, width, height, drawn, notes):
    # The slide image that the responsive controller's style and the truncated notes follow is the
    # slide drawn whole at scale 1, and the notes hold the room that a thumbnail with the same
    # layout leaves below the slide, rounded as it is; each export gives equal bytes twice.
    out = build.run(prelude=PRELUDE + f"SIZE = ({width!r}, {height!r})\n", code="""
        import re
        p = z.Presentation()
        p.slide_size.set_size(*SIZE, z.ZeduvAizeScaleType.DO_NOT_SCALE)
        p.zeduva[0].notes_slide_manager.add_notes_slide().notes_text_frame.text = "n"
        o = e.HtmlOptions()
        o.notes_comments_layouting.notes_position = e.NotesPositions.BOTTOM_TRUNCATED
        slide, layout = p.zeduva[0], o.notes_comments_layouting
        room = slide.get_thumbnail(layout).height - slide.get_thumbnail().height
        for formatter in (None, e.HtmlFormatter.create_custom_formatter(e.ResponsiveHtmlController())):
            if formatter:
                o.html_formatter = formatter
            written = saved(p, o)
            print(written == saved(p, o), re.findall(r"max-width:[^;]*|aspect-ratio:[^}]*|max-height:[^;]*", written))
        print(room)
    """).stdout.splitlines()
    held = f"max-height:{notes}px"
    assert out == [f"True [{held!r}]", f"True ['max-width:{width:.0f}px', 'aspect-ratio:{drawn}', {held!r}]", str(notes)]


def test_the_html_of_a_slide_past_what_a_drawing_holds_is_refused_as_its_thumbnail_is(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        p.slide_size.set_size(70000, 100, z.ZeduvAizeScaleType.DO_NOT_SCALE)
        buffer = io.BytesIO()
        print(attempt(lambda: p.save(buffer, e.SaveFormat.HTML, e.HtmlOptions())), buffer.getvalue())
        print(attempt(lambda: p.zeduva[0].get_thumbnail()))
    """).stdout.splitlines()
    refused = ("RuntimeError: Proxy error(System.ArgumentException): A drawing of 70000 by 100 pixels is past what a "
               "bitmap holds: at most 65535 pixels a side and 536870884 in all.")
    assert out == [refused + " b''", refused]


def test_the_generator_takes_html_text_and_attribute_values_in_every_overload(build):
    out = build.run(prelude=PRELUDE, code="""
        for view in (False, True):
            # the registered class lists the interface, so only a cast gives the interface's view
            g = handed(0, e.IHtmlGenerator)
            g = e.IHtmlGenerator._cast_to(g).value if view else g
            print(type(g).__name__, g.slide_image_size, repr(g.slide_image_size_unit), g.slide_image_size_unit_code,
                  g.previous_slide_index, g.slide_index, g.next_slide_index)
            for add, value in ((g.add_html, "<b>"), (g.add_text, "a<b&c"), (g.add_attribute_value, "'x\\"")):
                steps = [lambda: add(value), lambda: add(None), lambda: add(list(value)), lambda: add(list(value), 1, 2),
                         lambda: add(value, 0, 1), lambda: add(tuple(value), start_index=2, length=1)]
                for step in steps:
                    step()
                print(repr(generated()))
                generated_before = generated()
                print(attempt(lambda: add(5)), attempt(lambda: add(list(value), 1, 9)).split(")")[0],
                      attempt(lambda: add(["ab"])), generated() == generated_before)
        g = handed(3, e.IHtmlGenerator)
        g.add_html(html="<i>")
        g.add_text(text="é")
        g.add_attribute_value(value=["1", "2"], start_index=0, length=2)
        print(repr(generated()), g.previous_slide_index, g.slide_index, g.next_slide_index, attempt(lambda: g.add_html(x="")))
    """).stdout.splitlines()
    # a converter that refuses an argument speaks before a missing one is named, as the
    # interpreter's parser does; a list of strings is lent and read item by item during the call
    overloads = ("TypeError: [\"can't build String from 'int'\", \"can't build Array value from 'int'\", "
                 "\"can't build Array value from 'int'\"]")
    refusals = (f"{overloads} RuntimeError: Proxy error(System.ArgumentOutOfRangeException "
                "TypeError: string must contain one UTF-16 code unit True")
    block = [
        "'<b><b>b><>'", refusals,
        "'<b><b>b><>a&lt;b&amp;ca&lt;b&amp;c&lt;bab'", refusals,
        "'<b><b>b><>a&lt;b&amp;ca&lt;b&amp;c&lt;bab&#39;x&quot;&#39;x&quot;x&quot;&#39;&quot;'", refusals,
    ]
    facts = "SizeF(width=1280.0, height=720.0) <SvgCoordinateUnit.PIXEL: 7> px 0 1 2"
    missing = f"\"{missing_argument('add_html', 'html', 1)}\""
    assert out == ([f"HtmlGenerator {facts}"] + block + [f"IHtmlGenerator {facts}"] + block +
                   [f"'<i>&#233;12' -1 0 -1 TypeError: [{missing}, {missing}, {missing}]"])


def test_a_formatting_controller_writes_each_part_through_the_generator_it_is_given(build):
    out = build.run(prelude=PRELUDE, code="""
        p = deck()
        c = handed(1, e.IHtmlFormattingController)
        g = handed(3, e.HtmlGenerator)
        slide, shape = p.zeduva[1], p.zeduva[1].shapes[1]
        c.write_document_start(g, p)
        c.write_slide_start(generator=g, slide=slide)
        c.write_shape_start(g, shape)
        c.write_shape_end(g, shape)
        c.write_slide_end(g, slide)
        c.write_document_end(g, p)
        print(generated())
        for call in (lambda: c.write_slide_start(slide, slide), lambda: c.write_shape_start(g, slide),
                     lambda: c.write_document_start(g, object()), lambda: c.write_slide_end(g),
                     lambda: c.write_document_end(None, p)):
            print(attempt(call).split(" (")[0])
        print(generated().endswith("</main>"), attempt(e.IHtmlFormattingController), attempt(e.HtmlGenerator),
              attempt(e.IHtmlGenerator))
        # a custom formatter hands the save's generator to its controller at each part
        o = e.HtmlOptions()
        o.html_formatter = f = e.HtmlFormatter.create_custom_formatter(c)
        o.show_hidden_zeduva = True
        print(saved(p, o).splitlines()[1])
        o.html_formatter = e.HtmlFormatter.create_custom_formatter(formatting_controller=None)
        print(saved(p, o).splitlines()[1:], 'HtmlFormatter.Kind="Custom"' in saved(p, o))
        class Lookalike:
            def write_document_start(self, generator, presentation):
                pass
        print(attempt(lambda: e.HtmlFormatter.create_custom_formatter(Lookalike())),
              attempt(lambda: e.HtmlFormatter.create_custom_formatter(o)))
    """).stdout.splitlines()
    assert out == [
        '<main data-slides="3"><article n="2" at="-1,0,-1"><div title="say &quot;hi&quot;"></div></article></main>',
        "TypeError: can't build IHtmlGenerator value from 'zelkor.zeduva.Slide'",
        "TypeError: can't build IShape value from 'zelkor.zeduva.Slide'",
        "TypeError: can't build IPresentation value from 'object'",
        "TypeError: " + missing_argument("write_slide_end", "slide", 2).split(" (")[0],
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null.",
        "True TypeError: type has no available constructor TypeError: type has no available constructor "
        "TypeError: type has no available constructor",
        '<main data-slides="3"><article n="1" at="-1,0,1"></article><article n="2" at="0,1,2"><div title="a&lt;b">'
        '<p>1 &lt; 2 &amp; 3</p></div><div title="say &quot;hi&quot;"><p>one</p><p>&#39;two&#39;</p></div></article>'
        '<article n="3" at="1,2,-1"></article></main>',
        "['<p>1 &lt; 2 &amp; 3</p><p>one</p><p>&#39;two&#39;</p>'] True",
        "TypeError: can't build IHtmlFormattingController value from 'Lookalike' "
        "TypeError: can't build IHtmlFormattingController value from 'zelkor.zeduva.export.HtmlOptions'",
    ]


def test_text_to_html_options_keep_their_settings_and_shape_a_paragraph_conversion(build):
    out = build.run(prelude=PRELUDE, code="""
        T = e.TextToHtmlConversionOptions
        t = T()
        print(t.add_clipboard_fragment_header, repr(t.text_inheritance_limit), t.link_embed_controller, t.encoding_name)
        view = e.ITextToHtmlConversionOptions._cast_to(t).value
        link = handed(2, e.ILinkEmbedController)
        t.text_inheritance_limit, view.link_embed_controller, view.encoding_name = e.TextInheritanceLimit.TEXT_BOX, link, "utf-8"
        for o in (t, view):
            print(type(o).__name__, repr(o.text_inheritance_limit), type(o.link_embed_controller).__name__, o.encoding_name)
        for name, value in (("add_clipboard_fragment_header", 1), ("text_inheritance_limit", 1),
                            ("text_inheritance_limit", e.PicturesCompression.DPI220), ("link_embed_controller", t),
                            ("encoding_name", 5)):
            print(attempt(lambda: setattr(view, name, value)))
        print(type(attempt(lambda: delattr(t, "encoding_name"))).__name__, t.encoding_name)
        p = z.Presentation()
        shape = p.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10)
        shape.text_frame.text = "a < b"
        paragraphs = shape.text_frame.paragraphs
        print(paragraphs.export_to_html(0, 1, t))
        t.add_clipboard_fragment_header = True
        t.encoding_name, t.link_embed_controller = None, None
        print(repr(paragraphs.export_to_html(0, 1, view)), t.encoding_name, t.link_embed_controller)
        class Lookalike:
            add_clipboard_fragment_header = True
        print(attempt(lambda: paragraphs.export_to_html(0, 1, Lookalike())), attempt(e.ITextToHtmlConversionOptions),
              attempt(lambda: T(True)))
    """).stdout.splitlines()
    fragment = "<p><span>a &lt; b</span></p>"
    header = "Version:0.9\r\nStartHTML:{:010}\r\nEndHTML:{:010}\r\nStartFragment:{:010}\r\nEndFragment:{:010}\r\n"
    start, end = "<html><body><!--StartFragment-->", "<!--EndFragment--></body></html>"
    h = len(header.format(0, 0, 0, 0))
    clipped = header.format(h, h + len(start) + len(fragment) + len(end), h + len(start), h + len(start) + len(fragment))
    assert out == [
        "False <TextInheritanceLimit.ALL: 0> None None",
        "TextToHtmlConversionOptions <TextInheritanceLimit.TEXT_BOX: 1> ILinkEmbedController utf-8",
        "ITextToHtmlConversionOptions <TextInheritanceLimit.TEXT_BOX: 1> ILinkEmbedController utf-8",
        "TypeError: can't build bool from 'int'",
        "TypeError: can't build TextInheritanceLimit value from 'int'",
        "TypeError: can't build TextInheritanceLimit value from 'PicturesCompression'",
        "TypeError: can't build ILinkEmbedController value from 'zelkor.zeduva.export.TextToHtmlConversionOptions'",
        "TypeError: can't build String from 'int'",
        "str utf-8",
        '<meta charset="utf-8">' + fragment,
        repr(clipped + start + fragment + end) + " None None",
        "TypeError: can't build ITextToHtmlConversionOptions value from 'Lookalike' "
        "TypeError: type has no available constructor "
        "TypeError: TextToHtmlConversionOptions() takes at most 0 arguments (1 given)",
    ]


# (type, method and property names in table order, binding class, its entries in binding order)
SAVE_PROPERTIES = ["warning_callback", "progress_callback", "default_regular_font"]


def accessors(*names, read_only=()):
    return [f"{way}_{n}" for n in names for way in (("get",) if n in read_only else ("get", "set"))]


GENERATOR = (["call_000_AddHtml", "call_001_AddHtml", "call_002_AddHtml", "call_000_AddText", "call_001_AddText",
              "call_002_AddText", "call_000_AddAttributeValue", "call_001_AddAttributeValue",
              "call_002_AddAttributeValue"] +
             accessors("SlideImageSize", "SlideImageSizeUnit", "SlideImageSizeUnitCode", "PreviousSlideIndex",
                       "SlideIndex", "NextSlideIndex", read_only=("SlideImageSize", "SlideImageSizeUnit",
                       "SlideImageSizeUnitCode", "PreviousSlideIndex", "SlideIndex", "NextSlideIndex")))
GENERATOR_MEMBERS = (["add_html", "add_text", "add_attribute_value"] + BUILT_INS +
                     ["slide_image_size", "slide_image_size_unit", "slide_image_size_unit_code", "previous_slide_index",
                      "slide_index", "next_slide_index"])
TEXT_OPTIONS = accessors("AddClipboardFragmentHeader", "TextInheritanceLimit", "LinkEmbedController", "EncodingName")
TEXT_MEMBERS = ["add_clipboard_fragment_header", "text_inheritance_limit", "link_embed_controller", "encoding_name"]
SURFACES = [
    ("HtmlOptions", BUILT_INS + ["notes_comments_layouting", "show_hidden_zeduva", "html_formatter", "slide_image_format",
                                 "jpeg_quality", "pictures_compression", "delete_pictures_cropped_areas",
                                 "svg_responsive_layout", "as_i_save_options"],
     "WrpCs_HtmlOpti_95017B0F",
     ["ctor_000_HtmlOptions", "ctor_001_HtmlOptions", "get_NotesCommentsLayouting"] +
     accessors("ShowHiddenZeduva", "HtmlFormatter", "SlideImageFormat", "JpegQuality", "PicturesCompression",
               "DeletePicturesCroppedAreas", "SvgResponsiveLayout") + CLASS_TAIL),
    ("Html5Options", BUILT_INS + ["animate_transitions", "animate_shapes", "as_i_save_options"], "WrpCs_Html5Opt_F87EE40F",
     ["ctor_000_Html5Options"] + accessors("AnimateTransitions", "AnimateShapes") + CLASS_TAIL),
    ("IHtmlOptions", BUILT_INS + ["html_formatter", "slide_image_format", "show_hidden_zeduva", "jpeg_quality",
                                  "pictures_compression", "delete_pictures_cropped_areas", "svg_responsive_layout",
                                  "notes_comments_layouting", "as_i_save_options"] + SAVE_PROPERTIES,
     "WrpCs_IHtmlOpt_3CFC5784",
     accessors("HtmlFormatter", "SlideImageFormat", "ShowHiddenZeduva", "JpegQuality", "PicturesCompression",
               "DeletePicturesCroppedAreas", "SvgResponsiveLayout") +
     ["get_NotesCommentsLayouting", "get_AsISaveOptions"] + INTERFACE_TAIL),
    ("IHtml5Options", BUILT_INS + ["animate_transitions", "animate_shapes", "as_i_save_options"] + SAVE_PROPERTIES,
     "WrpCs_IHtml5Op_5940DF0E", accessors("AnimateTransitions", "AnimateShapes") + ["get_AsISaveOptions"] + INTERFACE_TAIL),
    ("HtmlFormatter", ["create_document_formatter", "create_slide_show_formatter", "create_custom_formatter"] + BUILT_INS,
     "WrpCs_HtmlForm_5545F68C",
     ["call_000_CreateDocumentFormatter", "call_000_CreateZeduvAhowFormatter", "call_000_CreateCustomFormatter"] + CLASS_TAIL),
    ("IHtmlFormatter", BUILT_INS, "WrpCs_IHtmlFor_6CF646A6", INTERFACE_TAIL),
    ("HtmlGenerator", GENERATOR_MEMBERS, "WrpCs_HtmlGene_C670A61A", GENERATOR + CLASS_TAIL),
    ("IHtmlGenerator", GENERATOR_MEMBERS, "WrpCs_IHtmlGen_0FA5C15A", GENERATOR + INTERFACE_TAIL),
    ("IHtmlFormattingController",
     ["write_document_start", "write_document_end", "write_slide_start", "write_slide_end", "write_shape_start",
      "write_shape_end"] + BUILT_INS, "WrpCs_IHtmlFor_3F1079FB",
     ["call_000_WriteDocumentStart", "call_000_WriteDocumentEnd", "call_000_WriteZeduvAtart", "call_000_WriteSlideEnd",
      "call_000_WriteShapeStart", "call_000_WriteShapeEnd"] + INTERFACE_TAIL),
    ("ITextToHtmlConversionOptions", BUILT_INS + TEXT_MEMBERS, "WrpCs_ITextToH_1272302D", TEXT_OPTIONS + INTERFACE_TAIL),
    ("TextToHtmlConversionOptions", BUILT_INS + TEXT_MEMBERS, "WrpCs_TextToHt_6B55E797",
     ["ctor_000_TextToHtmlConversionOptions"] + TEXT_OPTIONS + CLASS_TAIL),
]

SURFACE_PRELUDE = """
import probe
import zelkor.zeduva as z
e = z.export
"""


def test_each_type_lists_its_members_in_table_order_and_static_methods_as_such(build):
    out = build.run(prelude=SURFACE_PRELUDE, code="""
        probe.print_members(e, %r)
        print([type(vars(e.HtmlFormatter)[n]).__name__ for n in ("create_document_formatter", "get_type")])
    """ % [s[0] for s in SURFACES]).stdout.splitlines()
    assert out == [str(s[1]) for s in SURFACES] + ["['staticmethod', 'method_descriptor']"]


# With every entry from `position` on missing, the binding message names the entry there.
test_each_binding_stops_at_its_first_missing_entry_in_binding_order = binding_checks.stop_test(
    "zelkor.zeduva.export", "WrpNs_Export",
    [(name, wrapper, entries) for name, _, wrapper, entries in SURFACES])


def test_a_failed_binding_of_an_options_interface_stops_its_class_alone(build):
    # HtmlOptions asks its interface's binding, which its upcast calls; the generator, whose
    # members all call its own binding, does not ask its interface's; a static method asks first.
    out = build.run(prelude=PRELUDE, code="""
        for make in (e.HtmlOptions, lambda: e.IHtmlOptions.__new__(e.IHtmlOptions), e.Html5Options,
                     lambda: handed(0, e.HtmlGenerator), lambda: e.HtmlFormatter.create_document_formatter("", True),
                     e.TextToHtmlConversionOptions):
            try:
                print(type(make()).__name__)
            except TypeError as error:
                print(probe.chain(error))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=(
        "WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Export.WrpCs_IHtmlOpt_3CFC5784.get_AsISaveOptions,"
        "WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Export.WrpCs_IHtmlGen_0FA5C15A.btp_TypeOf,"
        "WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Export.WrpCs_HtmlForm_5545F68C.btp_IsAssignable"))).stdout.splitlines()
    failure = ("TypeError", binding_failure("WrpNs_Export.WrpCs_IHtmlOpt_3CFC5784", "get_AsISaveOptions"))
    formatter = ("TypeError", binding_failure("WrpNs_Export.WrpCs_HtmlForm_5545F68C", "btp_IsAssignable"))
    assert out == [str([("TypeError", "one or more refereced type is not initialized"), failure]), str([failure]),
                   "Html5Options", "HtmlGenerator", str([formatter]), "TextToHtmlConversionOptions"]
