"""Text frames over real managed objects: the types as Python sees them (the frame and its
interface, the highlighting options and theirs), a shape's and a notes slide's frame whose text is
split into paragraphs and portions and joined back, highlighting that splits the matching runs and
colours them, joining runs of equal formatting, the overloads that decide a call, the refusals
before anything reaches the managed side, and which bindings the frame's host state asks."""
import json

import probe
from interpreter_messages import missing_argument, noargs


PRELUDE = """
import ctypes, decks, probe
from probe import attempt, chain, Out
import zelkor.zeduva as z
from zelkor.pictura import Color
def plain_frame(kind=0):
    # kind 0: a frame of a managed type without a wrapper of its own, which comes back as
    # ITextFrame; kind 7: a frame of the registered class that no shape holds
    return decks.text_body(kind, z.ITextFrame)
from decks import framed as shape_frame
def runs(frame):
    return [[r.text for r in paragraph.portions] for paragraph in frame.paragraphs]
def html(frame):
    return frame.paragraphs.export_to_html(0, frame.paragraphs.count, None)
def entries(call):
    return probe.calls(call, arguments=False)
YELLOW, RED = Color(0xFFFFFF00), Color(0xFFFF0000)
"""

NONE = "TypeError: type has no available constructor"
FRAME = ["highlight_text", "join_portions_with_same_formatting", "highlight_regex", "get_type", "paragraphs", "text",
         "text_frame_format", "hyperlink_queries"]
OPTIONS = ["get_type", "case_sensitive", "whole_words_only"]

# type: (both interface sets, what calling the type gives, its tables in order)
TYPES = {
    "TextFrame": (["IPresentationComponent", "ISlideComponent", "ITextFrame"], NONE,
                  FRAME + ["slide", "presentation", "as_i_slide_component", "as_i_presentation_component"]),
    "ITextFrame": (["IPresentationComponent", "ISlideComponent"], NONE,
                   FRAME + ["as_i_slide_component", "slide", "as_i_presentation_component", "presentation"]),
    "TextHighlightingOptions": (["ITextHighlightingOptions"], "TextHighlightingOptions", OPTIONS),
    "ITextHighlightingOptions": ([], NONE, OPTIONS),
}


def test_the_types_as_python_sees_them(build):
    got, expected = probe.object_surfaces(build, TYPES)
    assert got == expected
    out = build.run(prelude=PRELUDE, code="""
        print(attempt(lambda: z.TextHighlightingOptions(1)), "|", attempt(lambda: z.TextHighlightingOptions(x=1)))
    """).stdout.splitlines()
    assert out == [
        "TypeError: TextHighlightingOptions() takes at most 0 arguments (1 given) | "
        "TypeError: TextHighlightingOptions() takes at most 0 keyword arguments (1 given)"]


def test_the_text_is_split_into_paragraphs_and_joined_back(build):
    # (text set, text read, the portions' texts per paragraph)
    cases = [
        ("one", "one", [["one"]]),
        ("a\rb", "a\rb", [["a"], ["b"]]),
        ("a\nb\r\nc", "a\rb\rc", [["a"], ["b"], ["c"]]),
        ("a\r\rb\r", "a\r\rb\r", [["a"], [], ["b"], []]),
        ("", "", [[]]),
        (None, "", [[]]),
    ]
    out = build.run(prelude=PRELUDE, code=f"""
        p, slide, shape, frame = shape_frame()
        print(type(frame).__name__, repr(frame.text), runs(frame), frame == shape.text_frame)
        for text, _, _ in {cases!r}:
            frame.text = text
            print(repr(frame.text), runs(frame), frame.paragraphs.count)
        # a portion's text shows in its paragraph's and its frame's text
        frame.text = "first\\rsecond"
        frame.paragraphs[0].portions[0].text = "changed"
        frame.paragraphs[1].text = "last"
        print(repr(frame.text), repr(str(frame)))
        # adding a text frame sets the text of the shape's own frame
        added = shape.add_text_frame("added\\rtext")
        print(added == frame, repr(frame.text), runs(frame))
        print(frame.slide == slide, frame.presentation == p, type(frame.slide).__name__,
              type(frame.text_frame_format).__name__, type(frame.as_i_slide_component).__name__,
              frame.as_i_presentation_component == frame)
        # a clone of the shape has a frame of its own, on the clone's slide
        clone = slide.shapes.add_clone(shape)
        clone.text_frame.paragraphs[0].text = "clone"
        print(repr(frame.text), repr(clone.text_frame.text), clone.text_frame.slide == slide,
              clone.text_frame.paragraphs[0].slide == slide)
        # the speaker notes of a slide are a frame too
        notes = slide.notes_slide_manager.add_notes_slide()
        notes.notes_text_frame.text = "say this\\rthen that"
        print(type(notes.notes_text_frame).__name__, runs(notes.notes_text_frame), notes.notes_text_frame.slide == notes,
              slide.notes_slide_manager.notes_slide.notes_text_frame.text == "say this\\rthen that")
    """).stdout.splitlines()
    assert out == [
        "TextFrame '' [[]] True",
        *(f"{read!r} {paragraphs} {len(paragraphs)}" for _, read, paragraphs in cases),
        "'changed\\rlast' 'changed\\rlast'",
        "True 'added\\rtext' [['added'], ['text']]",
        "True True Slide TextFrameFormat TextFrame True",
        "'added\\rtext' 'clone\\rtext' True True",
        "TextFrame [['say this'], ['then that']] True True",
    ]


def test_highlighting_splits_the_matching_runs_and_colours_them(build):
    # (call, options as (case sensitive, whole words only) or None, the runs of the two paragraphs,
    # the runs that carry the highlight)
    cat = [["Cat", " ", "cat", "egory ", "cat"], ["a ", "cat"]]
    cases = [
        ("highlight_text('cat', YELLOW)", None, cat, ["Cat", "cat", "cat", "cat"]),
        ("highlight_text('cat', YELLOW, options)", (True, False), [["Cat ", "cat", "egory ", "cat"], ["a ", "cat"]],
         ["cat", "cat", "cat"]),
        ("highlight_text('cat', YELLOW, options)", (False, True), [["Cat", " category ", "cat"], ["a ", "cat"]],
         ["Cat", "cat", "cat"]),
        ("highlight_text('y c', YELLOW, options)", (False, True), [["Cat category cat"], ["a cat"]], []),
        ("highlight_text('y c', YELLOW, options)", (False, False), [["Cat categor", "y c", "at"], ["a cat"]], ["y c"]),
        ("highlight_regex('c.t', RED, None)", None, cat, ["Cat", "cat", "cat", "cat"]),
        ("highlight_regex(r'\\w+ \\w+', RED, options)", (True, False), [["Cat category", " cat"], ["a cat"]],
         ["Cat category", "a cat"]),
        ("highlight_regex('x*', RED, None)", None, [["Cat category cat"], ["a cat"]], []),
        ("highlight_text('', YELLOW)", None, [["Cat category cat"], ["a cat"]], []),
    ]
    out = build.run(prelude=PRELUDE, code=f"""
        import re
        for call, flags, _, _ in {cases!r}:
            p, slide, shape, frame = shape_frame("Cat category cat\\ra cat")
            options = z.TextHighlightingOptions()
            if flags:
                options.case_sensitive, options.whole_words_only = flags
            eval("frame." + call)
            marked = re.findall(r'<span style="background-color:#(\\w+)">([^<]*)</span>', html(frame))
            print(frame.text == "Cat category cat\\ra cat", runs(frame), [t for _, t in marked],
                  sorted({{c for c, _ in marked}}))
    """).stdout.splitlines()
    colour = {"highlight_text": "FFFF00", "highlight_regex": "FF0000"}
    assert out == [f"True {paragraphs} {marked} {[colour[call.split('(')[0]]] if marked else []}"
                   for call, _, paragraphs, marked in cases]


def test_highlighting_a_long_run_splits_it_at_every_match(build):
    # A paragraph of a run of 100,051 characters holding a match each 100, whose last begins in
    # it and ends in the bold run after it, an empty run, and an italic run of two matches side by
    # side: each match is its own run (the empty run where a match begins with them), highlighted,
    # every other part keeps its text, and every part the format of the run it was cut from.
    blocks = 1000
    out = build.run(prelude=PRELUDE, code=f"""
        import json
        for call in ("highlight_text('key', YELLOW)", "highlight_regex('k.y', YELLOW, None)"):
            p, slide, shape, frame = shape_frame("")
            portions = frame.paragraphs[0].portions
            for text, bold, italic in (("x" * 50 + ("key" + "." * 97) * {blocks} + "k", False, False),
                                       ("ey" + "." * 10, True, False), ("", False, False), ("keykeyz", False, True)):
                portions.add(z.Portion(text))
                portions[portions.count - 1].portion_format.font_bold = z.NullableBool.TRUE if bold else z.NullableBool.FALSE
                portions[portions.count - 1].portion_format.font_italic = z.NullableBool.TRUE if italic else z.NullableBool.FALSE
            before = frame.text
            eval("frame." + call)
            print(frame.text == before, json.dumps([
                (r.text, r.portion_format.highlight_color.color == YELLOW, r.portion_format.font_bold.name,
                 r.portion_format.font_italic.name) for r in portions]))
    """).stdout.splitlines()
    plain, marked = ("FALSE", "FALSE"), ("TRUE", "FALSE")
    expected = ([["x" * 50, False, *plain]] + [["key", True, *plain], ["." * 97, False, *plain]] * blocks
                + [["k", True, *plain], ["ey", True, *marked], ["." * 10, False, *marked], ["", True, *plain]]
                + [["key", True, "FALSE", "TRUE"]] * 2 + [["z", False, "FALSE", "TRUE"]])
    assert [line.split(" ", 1)[0] for line in out] == ["True", "True"]
    assert [json.loads(line.split(" ", 1)[1]) for line in out] == [expected, expected]


def test_joining_merges_neighbours_of_equal_format(build):
    out = build.run(prelude=PRELUDE, code="""
        p, slide, shape, frame = shape_frame("a\\rx")
        first, second = frame.paragraphs
        for text in ("b", "c", "d", "e"):
            first.portions.add(z.Portion(text))
        first.portions[2].portion_format.font_bold = z.NullableBool.TRUE
        first.portions[3].portion_format.font_bold = z.NullableBool.TRUE
        first.portions[4].add_field("slidenum")
        second.portions.add(z.Portion("y"))
        frame.join_portions_with_same_formatting()
        print(runs(frame), first.portions[1].portion_format.font_bold.name, type(first.portions[2].field).__name__)
        # highlighted runs differ from their neighbours until all of them carry the same colour
        frame.text = "one two"
        frame.highlight_text("two", YELLOW)
        frame.join_portions_with_same_formatting()
        print(runs(frame))
        frame.highlight_text("one ", YELLOW)
        frame.join_portions_with_same_formatting()
        print(runs(frame))
    """).stdout.splitlines()
    assert out == [
        "[['ab', 'cd', 'e'], ['xy']] TRUE Field",
        "[['one ', 'two']]",
        "[['one two']]",
    ]


def test_character_fills_take_part_and_pages_join_every_frame(build):
    out = build.run(prelude=PRELUDE, code="""
        p, slide, shape, frame = shape_frame("x")
        portions = frame.paragraphs[0].portions
        for text in ("y", "z"):
            portions.add(z.Portion(text))
        fills = [portion.portion_format.fill_format for portion in portions]
        for fill in fills[1:]:
            fill.fill_type = z.FillType.SOLID
            fill.solid_fill_color.color = YELLOW
        effective = portions[2].portion_format.get_effective().fill_format
        print(type(fills[0]).__name__, fills[0] == portions[0].portion_format.fill_format,
              effective.fill_type.name, effective.solid_fill_color == YELLOW)
        grouped = slide.shapes.add_group_shape().shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 9, 9)
        grouped.add_text_frame("a")
        grouped.text_frame.paragraphs[0].portions.add(z.Portion("b"))
        other = p.zeduva.add_empty_slide(p.layout_zeduva[5])  # blank
        other.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 9, 9).add_text_frame("c")
        other.shapes[0].text_frame.paragraphs[0].portions.add(z.Portion("d"))
        slide.join_portions_with_same_formatting()
        print(runs(frame), runs(grouped.text_frame), runs(other.shapes[0].text_frame))
        p.join_portions_with_same_formatting()
        print(runs(other.shapes[0].text_frame))
    """).stdout.splitlines()
    assert out == [
        "FillFormat True SOLID True",
        "[['x', 'yz']] [['ab']] [['c', 'd']]",
        "[['cd']]",
    ]


def test_a_copy_of_the_text_keeps_its_formats_apart_from_the_source(build):
    out = build.run(prelude=PRELUDE, code="""
        p, slide, shape, frame = shape_frame("one\\rtwo")
        para = frame.paragraphs[1]
        f = para.paragraph_format
        f.alignment, f.space_before, f.depth = z.TextAlignment.CENTER, 6, 2
        f.bullet.type, f.bullet.char = z.BulletType.SYMBOL, "*"
        f.tabs.add(36, z.TabAlignment.RIGHT)
        f.default_portion_format.font_bold = z.NullableBool.TRUE
        frame.text_frame_format.margin_left = 20
        frame.text_frame_format.text_style.get_level(1).alignment = z.TextAlignment.RIGHT
        def formats(tf):
            g = tf.paragraphs[1].paragraph_format
            return (g.alignment.name, g.space_before, g.depth, g.bullet.type.name, g.bullet.char,
                    [(t.position, t.alignment.name) for t in g.tabs], g.default_portion_format.font_bold.name,
                    tf.text_frame_format.margin_left, tf.text_frame_format.text_style.get_level(1).alignment.name)
        for clone in (slide.shapes.add_clone(shape), p.zeduva.add_clone(slide).shapes[0]):
            print(formats(clone.text_frame) == formats(frame), formats(clone.text_frame)[:2])
            clone.text_frame.paragraphs[1].paragraph_format.alignment = z.TextAlignment.LEFT
            clone.text_frame.text_frame_format.margin_left = 1
            print(formats(frame)[0], frame.text_frame_format.margin_left)
        master = p.masters.add_clone(p.masters[0])
        p.masters[0].title_style.get_level(0).alignment = z.TextAlignment.JUSTIFY
        copy = p.masters.add_clone(p.masters[0])
        print(copy.title_style.get_level(0).alignment.name, master.title_style.get_level(0).alignment.name)
    """).stdout.splitlines()
    assert out == ["True ('CENTER', 6.0)", "CENTER 20.0"] * 2 + ["JUSTIFY NOT_DEFINED"]


def test_overloads_and_refusals(build):
    out = build.run(prelude=PRELUDE, code="""
        p, slide, shape, frame = shape_frame("Cat")
        options = z.TextHighlightingOptions()
        for call in (
            lambda: frame.highlight_text("Cat", YELLOW),
            lambda: frame.highlight_text("Cat", YELLOW, None),
            lambda: frame.highlight_text(text="Cat", highlight_color=YELLOW, options=options),
            lambda: frame.highlight_text("Cat"),
            lambda: frame.highlight_text("Cat", 1, options),
            lambda: frame.highlight_text("Cat", YELLOW, 1),
            lambda: frame.highlight_text(None, YELLOW),
            lambda: frame.highlight_regex("C", YELLOW),
            lambda: frame.highlight_regex("(", YELLOW, None),
            lambda: frame.highlight_regex(regex="C", highlight_color=YELLOW, options=options),
            lambda: frame.join_portions_with_same_formatting(1),
            lambda: setattr(frame, "text", b"x"),
            lambda: delattr(frame, "text"),
            lambda: setattr(frame, "paragraphs", None),
        ):
            print(*entries(call))
        class Text(str):
            pass
        frame.text = Text("sub\\rclass")
        print(repr(frame.text), options.case_sensitive, options.whole_words_only)
        options.case_sensitive, options.whole_words_only = True, True
        print(options.case_sensitive, options.whole_words_only, attempt(lambda: setattr(options, "case_sensitive", 1)),
              attempt(lambda: setattr(options, "whole_words_only", None)), attempt(lambda: delattr(options, "case_sensitive")))
    """).stdout.splitlines()
    high, regex = "TextFram_DAB6F998.call_000_HighlightText", "TextFram_DAB6F998.call_000_HighlightRegex"
    assert out == [
        f"None ['{high}']",
        "None ['TextFram_DAB6F998.call_001_HighlightText']",
        "None ['TextFram_DAB6F998.call_001_HighlightText']",
        f"TypeError: [\"{missing_argument('highlight_text', 'highlight_color', 2)}\", "
        f"\"{missing_argument('highlight_text', 'highlight_color', 2)}\"] []",
        "TypeError: ['highlight_text() takes at most 2 arguments (3 given)', \"can't build Color value from 'int'\"] []",
        "TypeError: ['highlight_text() takes at most 2 arguments (3 given)', "
        "\"can't build ITextHighlightingOptions value from 'int'\"] []",
        f"RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'text') ['{high}']",
        f"TypeError: {missing_argument('highlight_regex', 'options', 3)} []",
        "RuntimeError: Proxy error(System.Text.RegularExpressions.RegexParseException): Invalid pattern '(' at offset 1. "
        f"Not enough )'s. ['{regex}']",
        f"None ['{regex}']",
        f"TypeError: {noargs('TextFrame.join_portions_with_same_formatting')} (1 given) []",
        "TypeError: can't build String from 'bytes' []",
        "TypeError: can't delete the 'text' attribute of 'zelkor.zeduva.TextFrame' objects []",
        "AttributeError: attribute 'paragraphs' of 'zelkor.zeduva.TextFrame' objects is not writable []",
        "'sub\\rclass' False False",
        "True True TypeError: can't build bool from 'int' TypeError: can't build bool from 'NoneType' "
        "TypeError: can't delete the 'case_sensitive' attribute of 'zelkor.zeduva.TextHighlightingOptions' objects",
    ]


def test_the_interface_calls_its_own_entries(build):
    out = build.run(prelude=PRELUDE, code="""
        frame, options = plain_frame(), z.TextHighlightingOptions()
        print(type(frame).__name__, runs(frame), frame.slide, frame.presentation)
        for call in (
            lambda: setattr(frame, "text", "Cat\\rcat"),
            lambda: frame.highlight_text("cat", YELLOW),
            lambda: frame.highlight_regex("a", RED, options),
            lambda: frame.join_portions_with_same_formatting(),
            lambda: type(frame.paragraphs).__name__,
            lambda: repr(frame.text),
        ):
            print(*entries(call))
        print(runs(frame), len(frame.hyperlink_queries.get_any_hyperlinks()))
    """).stdout.splitlines()
    entry = "ITextFra_835FDF64."
    assert out == [
        "ITextFrame [[]] None None",
        f"None ['{entry}set_Text']",
        f"None ['{entry}call_000_HighlightText']",
        f"None ['{entry}call_000_HighlightRegex']",
        f"None ['{entry}call_000_JoinPortionsWithSameFormatting']",
        f"ParagraphCollection ['{entry}get_Paragraphs']",
        f"'Cat\\rcat' ['{entry}get_Text']",
        "[['C', 'a', 't'], ['c', 'a', 't']] 0",
    ]


def test_a_refused_presentation_component_binding_leaves_the_class_working(build):
    out = build.run(prelude=PRELUDE, code="""
        frame = plain_frame(7)
        frame.text = "kept"
        print(type(frame).__name__, frame.text, frame.slide)
        try:
            plain_frame()
        except TypeError as e:
            print(chain(e))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE="WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_IPresent_E2607843.btp_TypeOf")
    ).stdout.splitlines()
    assert out == ["TextFrame kept None"] + probe.binding_outcomes([("WrpCs_IPresent_E2607843", "btp_TypeOf", True)])
