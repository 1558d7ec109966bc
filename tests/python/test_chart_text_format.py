"""Chart text formats through Python: the six types' outside against their tables, the host states'
bindings, and the road from a chart element's text format to its character, paragraph and
text-block levels, with their conversions and the copies to and from a slide's text frame."""
import pytest

import probe

PRELUDE = """
import element_handing
import ctypes
import probe
from probe import attempt, chain, Out
import zelkor.zeduva as z
c = z.charts
from element_handing import handed
def text_format():
    return handed("ChartTextFormat", c.IChartTextFormat)
"""

PORTION = ["line_format", "fill_format", "effect_format", "highlight_color", "underline_line_format",
           "underline_fill_format", "font_bold", "font_italic", "kumimoji", "normalise_height", "proof_disabled",
           "font_underline", "text_cap_type", "strikethrough_type", "is_hard_underline_line", "is_hard_underline_fill",
           "font_height", "latin_font", "east_asian_font", "complex_script_font", "symbol_font", "escapement",
           "kerning_minimal_size", "language_id", "alternative_language_id", "spacing"]
PARAGRAPH = ["alignment", "space_within", "space_before", "space_after", "east_asian_line_break", "right_to_left",
             "latin_line_break", "hanging_punctuation", "margin_left", "margin_right", "indent", "default_tab_size",
             "tabs", "font_alignment"]
BLOCK = ["anchoring_type", "center_text", "text_vertical_type", "margin_left", "margin_right", "margin_top",
         "margin_bottom", "wrap_text", "autofit_type", "rotation_angle"]
TEXT = ["copy_to", "copy_from", "get_type", "text_block_format", "paragraph_format", "portion_format"]

# (type, Python base, both interface sets, own members in table order)
SURFACES = [
    ("ChartTextFormat", "object", ["IChartTextFormat"], TEXT),
    ("IChartTextFormat", "object", None, TEXT),
    ("ChartPortionFormat", "BasePortionFormat",
     ["IBasePortionFormat", "IChartPortionFormat", "IPresentationComponent", "ISlideComponent"],
     ["get_type", "slide", "presentation", "as_i_base_portion_format"]),
    ("IChartPortionFormat", "object", ["IBasePortionFormat"], ["get_type", "as_i_base_portion_format"] + PORTION),
    ("IChartParagraphFormat", "object", None, ["get_type"] + PARAGRAPH),
    ("IChartTextBlockFormat", "object", None, ["get_type"] + BLOCK),
]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        element_handing.print_surfaces(%r)
        # The root classes carry every member of the two interfaces they implement.
        print(all(hasattr(z.ParagraphFormat, n) for n in %r), all(hasattr(z.TextFrameFormat, n) for n in %r))
    """ % ([s[0] for s in SURFACES], PARAGRAPH, BLOCK)).stdout.splitlines()
    expected = []
    for name, base, sets, members in SURFACES:
        expected += [f"{name} {base} {sets} True TypeError: type has no available constructor", str(members)]
    assert out == expected + ["True True"]


TEXT_WRAPPER = "WrpNs_Charts.WrpCs_ChartTex_094B245B"
TEXT_INTERFACE = "WrpNs_Charts.WrpCs_IChartTe_E8B0AC07"
PORTION_WRAPPER = "WrpNs_Charts.WrpCs_ChartPor_DD2DCD99"
PORTION_INTERFACE = "WrpNs_Charts.WrpCs_IChartPo_44FFE2DC"
BASE_PORTION = "WrpCs_BasePort_2DC1E9C9"
BASE_PORTION_INTERFACE = "WrpCs_IBasePor_C455B6D0"
ORDER = ["ChartTextFormat", "IChartTextFormat", "ChartPortionFormat", "IChartPortionFormat"]


@pytest.mark.parametrize("wrapper, entry, outcomes", [
    # The class asks its own binding alone, not its interface's.
    (TEXT_INTERFACE, "get_PortionFormat", [None, False, None, None]),
    (TEXT_WRAPPER, "call_000_CopyFrom", [False, None, None, None]),
    (PORTION_WRAPPER, "btp_IsAssignable", [None, None, False, None]),
    # The portion format asks its Python base's whole state and its interface; the interface asks
    # the root portion-format interface.
    (BASE_PORTION, "set_Spacing", [None, None, True, None]),
    (PORTION_INTERFACE, "get_AsIBasePortionFormat", [None, None, True, False]),
    (BASE_PORTION_INTERFACE, "get_LineFormat", [None, None, None, True]),
])
def test_host_states_ask_their_bindings(build, wrapper, entry, outcomes):
    out, expected = probe.refused_states(build, ORDER, wrapper, entry, outcomes, "zelkor.zeduva.charts")
    assert out == expected


def test_an_elements_text_format_gives_its_three_levels_as_their_classes(build):
    out = build.run(prelude=PRELUDE, code="""
        t = text_format()
        p, para, block = t.portion_format, t.paragraph_format, t.text_block_format
        print(type(t).__name__, type(p).__name__, isinstance(p, z.BasePortionFormat),
              type(p.as_i_base_portion_format).__name__, type(para).__qualname__, type(para).__module__,
              type(block).__qualname__, type(block).__module__)
        # Each level is the element's own: what is set on it reads back through the element.
        p.font_bold = z.NullableBool.TRUE
        p.latin_font = z.FontData("Arial")
        p.spacing = 1.5
        para.alignment = z.TextAlignment.CENTER
        para.margin_left = 0.1
        block.margin_left = 0.1
        block.anchoring_type = z.TextAnchorType.BOTTOM
        again = t
        print(repr(again.portion_format.font_bold), again.portion_format.latin_font.font_name,
              again.portion_format.spacing, repr(again.paragraph_format.alignment), again.paragraph_format.margin_left,
              again.text_block_format.margin_left, repr(again.text_block_format.anchoring_type))
        print(type(p.fill_format).__name__, p.slide, p.presentation, type(p.as_i_presentation_component).__name__)
    """).stdout.splitlines()
    assert out == [
        "ChartTextFormat ChartPortionFormat True ChartPortionFormat ParagraphFormat zelkor.zeduva "
        "TextFrameFormat zelkor.zeduva",
        # A paragraph margin is a Single, a block margin a Double.
        "<NullableBool.TRUE: 1> Arial 1.5 <TextAlignment.CENTER: 1> 0.10000000149011612 0.1 "
        "<TextAnchorType.BOTTOM: 2>",
        "FillFormat None None ChartPortionFormat",
    ]


@pytest.mark.parametrize("level, member, value, error", [
    ("paragraph_format", "alignment", "1", "TypeError: can't build TextAlignment value from 'int'"),
    ("paragraph_format", "right_to_left", "True", "TypeError: can't build NullableBool value from 'bool'"),
    ("paragraph_format", "space_before", "'x'", "TypeError: can't build 'Single' from 'str'"),
    ("text_block_format", "autofit_type", "z.TextAnchorType.TOP", "TypeError: can't build TextAutofitType value from 'TextAnchorType'"),
    ("text_block_format", "margin_top", "None", "TypeError: can't build 'Double' from 'NoneType'"),
    ("portion_format", "font_italic", "1", "TypeError: can't build NullableBool value from 'int'"),
])
def test_the_levels_refuse_values_of_other_kinds(build, level, member, value, error):
    out = build.run(prelude=PRELUDE, code=f"""
        target = getattr(text_format(), {level!r})
        print(attempt(lambda: setattr(target, {member!r}, {value})))
        print(attempt(lambda: delattr(target, {member!r})).split(":")[0])
    """).stdout.splitlines()
    assert out == [error, "TypeError"]


def test_the_text_format_copies_to_and_from_a_slides_text_frame(build):
    out = build.run(prelude=PRELUDE, code="""
        with z.Presentation() as presentation:
            shape = presentation.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 200, 50)
            frame = shape.add_text_frame("first\\rsecond")
            t = text_format()
            t.portion_format.font_bold = z.NullableBool.TRUE
            t.paragraph_format.alignment = z.TextAlignment.RIGHT
            t.text_block_format.wrap_text = z.NullableBool.FALSE
            t.copy_to(frame)
            print([(p.paragraph_format.alignment.name, [r.portion_format.font_bold.name for r in p.portions])
                   for p in frame.paragraphs], frame.text_frame_format.wrap_text.name)
            # Taken back from the frame: its block format, its first paragraph and first portion.
            frame.paragraphs[0].portions[0].portion_format.font_height = 30.0
            frame.paragraphs[0].paragraph_format.indent = 4.0
            frame.text_frame_format.margin_top = 2.0
            other = text_format()
            other.copy_from(source_text_frame=frame)
            print(other.portion_format.font_height, other.portion_format.font_bold.name,
                  other.paragraph_format.indent, other.paragraph_format.alignment.name, other.text_block_format.margin_top)
            print(attempt(lambda: t.copy_to(3)), attempt(lambda: t.copy_from(shape)))
            print(attempt(lambda: t.copy_to(dest_text_frame=None)))
    """).stdout.splitlines()
    assert out == [
        "[('RIGHT', ['TRUE']), ('RIGHT', ['TRUE'])] FALSE",
        "30.0 TRUE 4.0 RIGHT 2.0",
        "TypeError: can't build ITextFrame value from 'int' TypeError: can't build ITextFrame value from 'zelkor.zeduva.AutoShape'",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'dest_text_frame')",
    ]


def test_a_copy_either_way_leaves_the_frames_links_and_takes_none(build):
    # A chart's text has no hyperlinks: copied to a frame, its format leaves the links of the
    # frame's runs and paragraph defaults as they were, live and reopened; taken from a frame whose
    # run jumps to a slide, it takes no link, so a copy to a frame of another deck is whole.
    out = build.run(prelude=PRELUDE, code="""
        from decks import reloaded
        p = z.Presentation()
        slide = p.zeduva[0]
        chart = slide.shapes.add_chart(c.ChartType.PIE, 10, 10, 400, 300)
        frame = slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 200, 50).add_text_frame("jump")
        frame.paragraphs[0].portions[0].portion_format.hyperlink_manager.set_internal_hyperlink_click(slide)
        frame.paragraphs[0].paragraph_format.default_portion_format.hyperlink_manager.set_external_hyperlink_click("http://x/")
        chart.text_format.portion_format.font_bold = z.NullableBool.TRUE
        chart.text_format.copy_to(frame)
        def links(deck):
            paragraph = deck.zeduva[0].shapes[-1].text_frame.paragraphs[0]
            run = paragraph.portions[0].portion_format
            return (run.font_bold.name, run.hyperlink_click.target_slide is not None,
                    paragraph.paragraph_format.default_portion_format.hyperlink_click.external_url)
        print(links(p), links(reloaded(p)))
        chart.text_format.copy_from(frame)
        q = z.Presentation()
        other = q.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 100, 50).add_text_frame("there")
        chart.text_format.paragraph_format.alignment = z.TextAlignment.RIGHT
        print(attempt(lambda: chart.text_format.copy_to(other)), other.paragraphs[0].paragraph_format.alignment.name,
              other.paragraphs[0].portions[0].portion_format.font_bold.name,
              other.paragraphs[0].portions[0].portion_format.hyperlink_click)
    """).stdout.splitlines()
    assert out == ["('TRUE', True, 'http://x/') ('TRUE', True, 'http://x/')", "None RIGHT TRUE None"]


def test_pictures_a_copy_gives_a_frame_of_another_deck_are_that_decks_own(build):
    # Taken from a frame of deck q, a picture bullet and a picture fill join the chart's deck p;
    # given to a frame of a third deck r, they are r's own images of the same data, which its
    # frame shows live and reopened (a save that meets a link to another deck's image fails the
    # test), and p keeps its two. So are they where the chart was taken off its slide.
    out = build.run(prelude=PRELUDE, code="""
        from decks import PNG, box, reloaded
        def picture_fill(fill, image):
            fill.fill_type = z.FillType.PICTURE
            fill.picture_fill_format.picture.image = image
        def shown(frame):
            paragraph = frame.paragraphs[0]
            return (bytes(paragraph.paragraph_format.bullet.picture.image.binary_data)[-6:],
                    bytes(paragraph.portions[0].portion_format.fill_format.picture_fill_format.picture.image.binary_data)[-4:])
        p, q, r = z.Presentation(), z.Presentation(), z.Presentation()
        chart = p.zeduva[0].shapes.add_chart(c.ChartType.PIE, 10, 10, 400, 300)
        source = box(q, "q").text_frame
        source.paragraphs[0].paragraph_format.bullet.type = z.BulletType.PICTURE
        source.paragraphs[0].paragraph_format.bullet.picture.image = q.images.add_image(PNG + b"bullet")
        picture_fill(source.paragraphs[0].portions[0].portion_format.fill_format, q.images.add_image(PNG + b"fill"))
        chart.text_format.copy_from(source)
        given = box(r, "r").text_frame
        chart.text_format.copy_to(given)
        print(len(p.images), len(r.images), shown(given), shown(reloaded(r).zeduva[0].shapes[-1].text_frame))
        # Taken off its slide, the chart lies in no deck: a fourth deck's frame is given its own too.
        p.zeduva[0].shapes.remove(chart)
        s = z.Presentation()
        given = box(s, "s").text_frame
        chart.text_format.copy_to(given)
        print(len(s.images), shown(given), shown(reloaded(s).zeduva[0].shapes[-1].text_frame))
    """).stdout.splitlines()
    assert out == ["2 2 (b'bullet', b'fill') (b'bullet', b'fill')", "2 (b'bullet', b'fill') (b'bullet', b'fill')"]


def test_a_charts_text_format_is_its_own_and_copied_with_it(build):
    out = build.run(prelude=PRELUDE, code="""
        with z.Presentation() as presentation:
            slide = presentation.zeduva[0]
            chart = slide.shapes.add_chart(c.ChartType.PIE, 10, 10, 400, 300)
            chart.text_format.portion_format.font_height = 14.0
            chart.text_format.paragraph_format.alignment = z.TextAlignment.CENTER
            chart.text_format.text_block_format.rotation_angle = 90.0
            clone = slide.shapes.add_clone(chart)
            copied = clone.text_format
            print(copied.portion_format.font_height, copied.paragraph_format.alignment.name,
                  copied.text_block_format.rotation_angle)
            copied.portion_format.font_height = 20.0
            copied.paragraph_format.alignment = z.TextAlignment.LEFT
            print(chart.text_format.portion_format.font_height, chart.text_format.paragraph_format.alignment.name)
    """).stdout.splitlines()
    assert out == ["14.0 CENTER 90.0", "14.0 CENTER"]
