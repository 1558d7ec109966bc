"""Paragraphs over real managed objects: the types as Python sees them (the paragraph, its
collection and its factory, with their interfaces), the road of a frame's paragraphs (read by
index and by iteration, added one by one and by collection, inserted, removed, cleared, read from
HTML and written as HTML), a paragraph's own members, the overloads that decide a call and the
refusals before anything reaches the managed side."""
import probe
from interpreter_messages import missing_argument

PRELUDE = """
import ctypes, decks, probe
from probe import attempt, Out
import zelkor.zeduva as z
from decks import texts
# an object of a managed type without a wrapper of its own, which comes back as the interface
from decks import text_body as plain
def frame(text):
    p, slide, _, tf = decks.framed(text)
    return p, slide, tf
def entries(call):
    return probe.calls(call, arguments=False)
"""

NONE = "TypeError: type has no available constructor"
UPCASTS = ["as_i_slide_component", "slide", "as_i_presentation_component", "presentation"]
PARAGRAPH = ["join_portions_with_same_formatting", "get_rect", "get_type", "portions", "paragraph_format", "text",
             "end_paragraph_portion_format"] + UPCASTS
COMPONENT = ["IPresentationComponent", "ISlideComponent"]

# type: (both interface sets, what calling the type gives, its tables in order)
TYPES = {
    "Paragraph": (["IParagraph"] + COMPONENT, "Paragraph", PARAGRAPH),
    "IParagraph": (COMPONENT, NONE, PARAGRAPH),
    "ParagraphCollection": (["IParagraphCollection"] + COMPONENT + ["_IterableWrapper"], NONE,
                            ["add", "insert", "add_from_html", "index_of", "clear", "contains", "copy_to", "remove_at",
                             "remove", "export_to_html", "get_type", "count", "is_read_only", "as_i_slide_component",
                             "as_i_enumerable"] + UPCASTS[1:]),
    "IParagraphCollection": (COMPONENT + ["_IterableWrapper"], NONE,
                             ["add", "insert", "add_from_html", "clear", "remove_at", "remove", "export_to_html",
                              "get_type", "count", "as_i_slide_component", "as_i_enumerable"] + UPCASTS[1:]),
    "ParagraphFactory": (["IParagraphFactory"], "ParagraphFactory", ["create_paragraph", "get_type"]),
    "IParagraphFactory": ([], NONE, ["create_paragraph", "get_type"]),
}


def test_the_types_as_python_sees_them(build):
    got, expected = probe.object_surfaces(build, TYPES)
    assert got == expected
    out = build.run(prelude=PRELUDE, code="""
        print(attempt(lambda: z.ParagraphFactory(1)))
    """).stdout.splitlines()
    assert out == [
        "TypeError: ParagraphFactory() takes at most 0 arguments (1 given)"]


def test_a_frames_paragraphs_are_read_added_inserted_and_removed(build):
    out = build.run(prelude=PRELUDE, code="""
        p, slide, tf = frame("a\\rb")
        c = tf.paragraphs
        a, b = c
        print(type(c).__name__, c.count, texts(c), type(a).__name__, a.slide == slide, a.presentation == p,
              c.slide == slide, c.is_read_only, type(c.as_i_enumerable).__name__, type(c.as_i_slide_component).__name__)
        # reading: no length, a negative index reaches the managed side, membership walks the items
        print(attempt(lambda: len(c)), attempt(lambda: c[-1]), attempt(lambda: c[2]), attempt(lambda: c[2 ** 40]),
              attempt(lambda: c[0:1]), a in c, z.Paragraph() in c, c.contains(b), c.index_of(b), c.index_of(None))
        # adding and inserting a new paragraph, one of the collection (a copy), and whole collections
        x = z.Paragraph()
        x.text = "x"
        c.add(x)
        c.insert(0, z.ParagraphFactory().create_paragraph())
        c.add(a)
        print(texts(c), c[1] == a, c[4] == a, c.index_of(x), x.slide == slide)
        other = frame("o1\\ro2")[2].paragraphs
        empty = frame("")[2].paragraphs
        empty.clear()
        print(c.add(other), c.add(value=empty), texts(c), texts(other))
        c.insert(1, other)
        c.insert(value=c, index=0)
        print(c.count, texts(c)[:9], texts(c)[9:])
        # removing
        print(c.remove(x), c.remove(x), x.slide, attempt(lambda: c.remove_at(99)))
        c.remove_at(0)
        print(c.count, repr(tf.text[:9]))
        c.clear()
        print(c.count, repr(tf.text), a.slide)
    """).stdout.splitlines()
    oor = "IndexError: list index out of range"
    assert out == [
        "ParagraphCollection 2 ['a', 'b'] Paragraph True True True False ParagraphCollection ParagraphCollection",
        f"TypeError: object of type 'zelkor.zeduva.ParagraphCollection' has no len() {oor} {oor} {oor} "
        "TypeError: sequence index must be integer, not 'slice' True False True 1 -1",
        "['', 'a', 'b', 'x', 'a'] True False 3 True",
        "6 -1 ['', 'a', 'b', 'x', 'a', 'o1', 'o2'] ['o1', 'o2']",
        "18 ['', 'o1', 'o2', 'a', 'b', 'x', 'a', 'o1', 'o2'] ['', 'o1', 'o2', 'a', 'b', 'x', 'a', 'o1', 'o2']",
        "True False None RuntimeError: Proxy error(System.ArgumentOutOfRangeException): Index was out of range. "
        "Must be non-negative and less than the size of the collection. (Parameter 'index')",
        "16 'o1\\ro2\\ra\\rb'",
        "0 '' None",
    ]


def test_html_is_read_as_plain_text_and_written_in_simple_markup(build):
    # (HTML added, the paragraphs' texts)
    cases = [
        ("plain text", ["plain text"]),
        ("<p>one</p><p>two</p>", ["one", "two"]),
        ("<h1>Title</h1>\n<div>body <b>bold</b>\n   and <i>more</i></div>", ["Title", "body bold and more"]),
        ("<ul><li>a &amp; b</li><li>&lt;c&gt;</li></ul>line<br/>break", ["a & b", "<c>", "line", "break"]),
        ("<p> </p><p></p>", []),
        ("", []),
        (None, []),
    ]
    out = build.run(prelude=PRELUDE, code=f"""
        for html, _ in {cases!r}:
            p, slide, tf = frame("")
            tf.paragraphs.clear()
            tf.paragraphs.add_from_html(html)
            print(texts(tf.paragraphs), [x.portions.count for x in tf.paragraphs])
        p, slide, tf = frame("a < b\\r\\rc")
        c = tf.paragraphs
        c.add_from_html("<p>d</p>", None, "https://example.org/")
        print(c.export_to_html(0, 4, None))
        print(repr(c.export_to_html(1, 1, None)), repr(c.export_to_html(4, 0, None)), repr(c.export_to_html(0, 0, None)))
        for first, count in ((0, 5), (-1, 1), (2, -1), (5, 0)):
            print(attempt(lambda: c.export_to_html(first, count, None)))
        print(attempt(lambda: c.export_to_html(0, 1, 1)))
    """).stdout.splitlines()
    oor = ("RuntimeError: Proxy error(System.ArgumentOutOfRangeException): Specified argument was out of the range of "
           "valid values. (Parameter 'paragraphs_count')")
    assert out == [f"{paragraphs} {[1] * len(paragraphs)}" for _, paragraphs in cases] + [
        "<p><span>a &lt; b</span></p><p></p><p><span>c</span></p><p><span>d</span></p>",
        "'<p></p>' '' ''",
        oor, oor, oor, oor,
        "TypeError: can't build ITextToHtmlConversionOptions value from 'int'",
    ]


def test_a_paragraph_its_copies_and_its_factory(build):
    out = build.run(prelude=PRELUDE, code="""
        p, slide, tf = frame("first")
        a = tf.paragraphs[0]
        a.portions.add(z.Portion(" run"))
        a.portions[1].portion_format.font_bold = z.NullableBool.TRUE
        end = a.end_paragraph_portion_format
        end.font_height = 30
        print(a.text, a.portions.count, type(a.paragraph_format).__name__, type(end).__name__,
              type(a.as_i_slide_component).__name__)
        # copies: by the constructor and by the factory, in no frame, with the runs and their formats
        f = z.ParagraphFactory()
        for copy in (z.Paragraph(a), z.Paragraph(para=a), f.create_paragraph(a), f.create_paragraph(paragraph=a)):
            print(type(copy).__name__, copy.text, [r.text for r in copy.portions], copy.portions[1].portion_format.font_bold.name,
                  copy.end_paragraph_portion_format.font_height, copy.end_paragraph_portion_format == end, copy.slide,
                  copy.portions[0] == a.portions[0])
        print(type(z.Paragraph()).__name__, repr(z.Paragraph().text), type(f.create_paragraph()).__name__)
        for call in (lambda: z.Paragraph(1), lambda: z.Paragraph(None), lambda: f.create_paragraph(None),
                     lambda: f.create_paragraph(1), lambda: z.Paragraph(a, a)):
            print(attempt(call))
        # setting the text leaves one new run; joining merges the runs of one format
        b = z.Paragraph()
        for text in ("x", "y", "z"):
            b.portions.add(z.Portion(text))
        b.portions[2].portion_format.font_italic = z.NullableBool.TRUE
        b.join_portions_with_same_formatting()
        print([r.text for r in b.portions])
        b.text = "new"
        print([r.text for r in b.portions], b.portions[0].portion_format.font_italic.name)
        b.text = ""
        print(b.portions.count, repr(b.text))
        # the end mark's format is kept as set
        b.end_paragraph_portion_format = None
        print(b.end_paragraph_portion_format, attempt(lambda: setattr(b, "end_paragraph_portion_format", "x")),
              attempt(lambda: delattr(b, "text")), attempt(lambda: setattr(b, "text", 1)))
        b.end_paragraph_portion_format = end
        # a paragraph of no deck holds a copy of a deck's format
        print(b.end_paragraph_portion_format == end, b.end_paragraph_portion_format.font_height)
    """).stdout.splitlines()
    copy = "first run ['first', ' run'] TRUE 30.0 False None False"
    assert out == [
        "first run 2 ParagraphFormat PortionFormat Paragraph",
        f"Paragraph {copy}", f"Paragraph {copy}", f"Paragraph {copy}", f"Paragraph {copy}",
        "Paragraph '' Paragraph",
        "TypeError: ['Paragraph() takes at most 0 arguments (1 given)', \"can't build Paragraph value from 'int'\"]",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'para')",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'source')",
        "TypeError: ['create_paragraph() takes at most 0 arguments (1 given)', "
        "\"can't build IParagraph value from 'int'\"]",
        "TypeError: ['Paragraph() takes at most 0 arguments (2 given)', 'Paragraph() takes at most 1 argument (2 given)']",
        "['xy', 'z']",
        "['new'] NOT_DEFINED",
        "0 ''",
        "None TypeError: can't build IPortionFormat value from 'str' "
        "TypeError: can't delete the 'text' attribute of 'zelkor.zeduva.Paragraph' objects "
        "TypeError: can't build String from 'int'",
        "False 30.0",
    ]


def test_a_paragraph_stands_on_one_line_of_its_frame(build):
    # A line is 1.2 times the largest font height high (18 points by default), and a character is
    # half its font height wide; the frame's text starts at its shape's position.
    out = build.run(prelude=PRELUDE, code="""
        p, slide, tf = frame("abcd\\r\\rxy")
        first, empty, last = tf.paragraphs
        last.portions[0].portion_format.font_height = 30
        for paragraph in (first, empty, last, z.Paragraph()):
            r = paragraph.get_rect()
            print(round(r.x, 3), round(r.y, 3), round(r.width, 3), round(r.height, 3))
    """).stdout.splitlines()
    assert out == ["10.0 20.0 36.0 21.6", "10.0 41.6 0.0 21.6", "10.0 63.2 30.0 36.0", "0.0 0.0 0.0 21.6"]


def test_overloads_and_refusals(build):
    out = build.run(prelude=PRELUDE, code="""
        p, slide, tf = frame("a")
        c, new = tf.paragraphs, z.Paragraph()
        for call in (
            lambda: c.add(None),
            lambda: c.add(1),
            lambda: c.add(c),
            lambda: c.insert(0, None),
            lambda: c.insert(2 ** 31, None),
            lambda: c.insert(5, c),
            lambda: c.insert(True, new),
            lambda: c.add_from_html("a", None),
            lambda: c.add_from_html(text="a", resolver=None, uri=None),
            lambda: c.add_from_html(1),
            lambda: c.copy_to(None, 0),
            lambda: c.copy_to(1, 0),
            lambda: c.remove(1),
            lambda: c.count,
        ):
            print(*entries(call))
    """).stdout.splitlines()
    coll = "Paragrap_BA0FDD64."
    assert out == [
        f"RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'value') "
        f"['{coll}call_000_Add']",
        "TypeError: [\"can't build IParagraph value from 'int'\", \"can't build IParagraphCollection value from 'int'\"] []",
        f"1 ['{coll}call_001_Add']",
        f"RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'value') "
        f"['{coll}call_000_Insert']",
        "TypeError: [\"value too big to convert to 'Int32'\", \"value too big to convert to 'Int32'\"] []",
        f"RuntimeError: Proxy error(System.ArgumentOutOfRangeException): Specified argument was out of the range of "
        f"valid values. (Parameter 'index') ['{coll}call_001_Insert']",
        "TypeError: [\"can't build 'Int32' from 'bool'\", \"can't build 'Int32' from 'bool'\"] []",
        "TypeError: ['add_from_html() takes at most 1 argument (2 given)', "
        f"\"{missing_argument('add_from_html', 'uri', 3)}\"] []",
        f"None ['{coll}call_001_AddFromHtml']",
        "TypeError: [\"can't build String from 'int'\", \"can't build String from 'int'\"] []",
        f"RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'destinationArray') "
        f"['{coll}call_000_CopyTo']",
        "TypeError: can't build Array value from 'int' []",
        "TypeError: can't build IParagraph value from 'int' []",
        f"3 ['{coll}get_Count']",
    ]


def test_the_interfaces_call_their_own_entries(build):
    out = build.run(prelude=PRELUDE, code="""
        c, para, f = plain(3, z.IParagraphCollection), plain(1, z.IParagraph), plain(5, z.IParagraphFactory)
        print(type(c).__name__, type(para).__name__, type(f).__name__, c.count, c.slide, para.slide)
        for call in (
            lambda: setattr(para, "text", "p"),
            lambda: c.add(para),
            lambda: c.insert(0, f.create_paragraph()),
            lambda: c.add(c),
            lambda: c.add_from_html("<p>h</p>"),
            lambda: c.remove_at(0),
            lambda: c.remove(para),
            lambda: c.export_to_html(0, 2, None),
            lambda: [x.text for x in c],
            lambda: type(c[0]).__name__,
            lambda: type(c.as_i_enumerable).__name__,
            lambda: round(para.get_rect().height, 3),
        ):
            print(*entries(call))
        print(attempt(lambda: c[-1]), attempt(lambda: len(c)), attempt(lambda: c.index_of), attempt(lambda: c.is_read_only))
    """).stdout.splitlines()
    coll, entry = "IParagra_537B3320.", "IParagra_4D3484D7."
    assert out == [
        "IParagraphCollection IParagraph IParagraphFactory 0 None None",
        f"None ['{entry}set_Text']",
        f"None ['{coll}call_000_Add']",
        f"None ['IParagra_A97E231C.call_000_CreateParagraph', '{coll}call_000_Insert']",
        f"3 ['{coll}call_001_Add']",
        f"None ['{coll}call_000_AddFromHtml']",
        f"None ['{coll}call_000_RemoveAt']",
        f"True ['{coll}call_000_Remove']",
        f"<p></p><p><span>p</span></p> ['{coll}call_000_ExportToHtml']",
        f"['', 'p', 'h'] {['Paragrap_143EA17E.get_Text'] * 3}",
        "Paragraph []",
        f"_IterableWrapper ['{coll}get_AsIEnumerable']",
        f"21.6 ['{entry}call_000_GetRect']",
        "IndexError: list index out of range "
        "TypeError: object of type 'zelkor.zeduva.IParagraphCollection' has no len() "
        "AttributeError: 'zelkor.zeduva.IParagraphCollection' object has no attribute 'index_of' "
        "AttributeError: 'zelkor.zeduva.IParagraphCollection' object has no attribute 'is_read_only'",
    ]
