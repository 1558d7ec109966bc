"""Fixtures that the tests' code builds in its interpreter: decks, and shapes and text on their
slides."""
import zelkor.zeduva as z


def rectangles():
    """A new presentation, its first slide with its placeholders taken off, and a function that
    adds a rectangle (at 10, 10, 100 by 50) to that slide and returns it."""
    presentation = z.Presentation()
    slide = presentation.zeduva[0]
    slide.shapes.clear()
    return presentation, slide, lambda: slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 100, 50)


def box(presentation, text):
    """A rectangle added to the presentation's first slide, holding the text."""
    shape = presentation.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 100, 50)
    shape.text_frame.text = text
    return shape


def effect(presentation, shape):
    """A fly-in effect on the shape, added to the main sequence of the presentation's first slide."""
    a = z.animation
    return presentation.zeduva[0].timeline.main_sequence.add_effect(shape, a.EffectType.FLY, a.EffectSubtype.NONE,
                                                                    a.EffectTriggerType.ON_CLICK)


def filled(shape, fill_type):
    """The shape's fill format, switched to the fill type."""
    fill = shape.fill_format
    fill.fill_type = fill_type
    return fill


def framed(text=None):
    """A new presentation, its first slide with its placeholders taken off, a rectangle on it (at
    10, 20, 300 by 60) and the rectangle's text frame, which holds `text` where given."""
    presentation = z.Presentation()
    slide = presentation.zeduva[0]
    slide.shapes.clear()
    shape = slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 20, 300, 60)
    if text is not None:
        shape.text_frame.text = text
    return presentation, slide, shape, shape.text_frame


def text_body(kind, declared):
    """What TextBodyProbe.Plain makes of `kind` (an object of a managed type without a wrapper of
    its own, or of a registered class that no shape holds), as a result of the interface `declared`."""
    import ctypes
    import probe
    plain = probe.managed("Plain", ctypes.c_int, ctypes.c_int, ctypes.POINTER(probe.Out),
                          cls="Zelkor.WrpGen.Testing.TextBodyProbe")
    return probe.handed(plain, declared, kind)


def texts(items):
    """The text of each item (paragraphs, portions)."""
    return [x.text for x in items]


# The first bytes of a wave sound and of an MP4 video, which is all the media collections read.
WAVE = b"RIFF\0\0\0\0WAVEfmt "
MP4 = b"\0\0\0\x18ftypmp42\0\0\0\0"


def masters(count=2, layouts=3):
    """A presentation of `count` master slides, each with `layouts` layout slides, as
    MasterSlidesProbe.Presentation makes it."""
    import ctypes
    import probe
    presentation = probe.managed("Presentation", ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.POINTER(probe.Out),
                                 cls="Zelkor.WrpGen.Testing.MasterSlidesProbe")
    return probe.handed(presentation, z.IPresentation, count, layouts)


def names(items):
    """The name of each item."""
    return [x.name for x in items]


def saved(*args):
    """The bytes of a new presentation saved with the arguments that follow the stream."""
    import io
    buffer = io.BytesIO()
    z.Presentation().save(buffer, *args)
    return buffer.getvalue()


# A 1x1 PNG image.
PNG = bytes.fromhex("89504e470d0a1a0a0000000d49484452000000010000000108060000001f15c4890000000d49444154"
                    "78da63f8cfc0f01f0005000201a7d0c8a40000000049454e44ae426082")


def bytes_of(deck):
    """The bytes of the deck saved into memory."""
    import io
    buffer = io.BytesIO()
    deck.save(buffer, z.export.SaveFormat.PPTX)
    return buffer.getvalue()


def reloaded(deck):
    """The deck saved into memory and read back."""
    import io
    return z.Presentation(io.BytesIO(bytes_of(deck)))


def nested_groups(shapes, groups):
    """Groups nested `groups` deep in the shapes, the innermost holding a rectangle whose
    alternative text is "leaf" and whose text is "deep text"; the outermost group."""
    top = group = shapes.add_group_shape()
    for _ in range(groups - 1):
        group = group.shapes.add_group_shape()
    leaf = group.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 1, 1)
    leaf.alternative_text, leaf.text_frame.text = "leaf", "deep text"
    return top


def math_deck(block):
    """A new presentation whose first slide holds only a rectangle, with the math block in a math
    portion of its first paragraph."""
    p = z.Presentation()
    p.zeduva[0].shapes.clear()
    portion = z.mathtext.MathPortion()
    p.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 1, 1).text_frame.paragraphs[0].portions.add(portion)
    portion.math_paragraph.add(block)
    return p


def size(bitmap):
    """"WIDTHxHEIGHT" of the image that a presentation makes of the bitmap."""
    image = z.Presentation().images.add_image(bitmap)
    return f"{image.width}x{image.height}"


# Where rich() puts its text: each place holds the mark and then the place's name.
PLACES = ('box', 'second slide', 'series', 'cell', 'grouped', 'node', 'notes', 'comment', 'section', 'layout')


def rich(mark):
    """A presentation with content of every kind a change can be given: a box with a tab stop and
    a hyperlink to a second slide, an animation with a behaviour, a chart with a trend line, a
    table, a group, a picture with an image transform, a diagram, math, a connector, notes, a
    comment, a section, a layout's shape and a fall-back font rule. Each place of text among them
    holds `mark` followed by the place's name (see PLACES)."""
    import datetime
    from zelkor.pictura import PointF
    A, C = z.animation, z.charts
    p = z.Presentation()
    s = p.zeduva[0]
    sh = s.shapes
    x = sh.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 100, 50)
    x.text_frame.text = mark + ' box'
    x.text_frame.paragraphs[0].paragraph_format.tabs.add(10, z.TabAlignment.LEFT)
    x.hyperlink_manager.set_internal_hyperlink_click(p.zeduva.add_empty_slide(p.layout_zeduva[0]))
    p.zeduva[1].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10).text_frame.text = mark + ' second slide'
    e = s.timeline.main_sequence.add_effect(x, A.EffectType.FLY, A.EffectSubtype.NONE, A.EffectTriggerType.ON_CLICK)
    e.behaviors.add(A.MotionEffect())
    chart = sh.add_chart(C.ChartType.CLUSTERED_COLUMN, 0, 0, 400, 300)
    chart.chart_data.chart_data_workbook.get_cell(0, 'B1', mark + ' series')
    chart.chart_data.series[0].trend_lines.add(C.TrendlineType.LINEAR)
    sh.add_table(0, 0, [50, 50], [20, 20]).rows[0][0].text_frame.text = mark + ' cell'
    sh.add_group_shape().shapes.add_auto_shape(z.ShapeType.ELLIPSE, 1, 1, 5, 5).text_frame.text = mark + ' grouped'
    frame = sh.add_picture_frame(z.ShapeType.RECTANGLE, 0, 0, 20, 10, p.images.add_image(PNG))
    frame.picture_format.picture.image_transform.add_blur_effect(3, False)
    sh.add_smart_art(1, 2, 3, 4, z.smartart.SmartArtLayoutType.BASIC_BLOCK_LIST).all_nodes.add_node().text_frame.text = mark + ' node'
    sh.add_math_shape(1, 2, 3, 4)
    connector = sh.add_connector(z.ShapeType.BENT_CONNECTOR3, 0, 0, 10, 10)
    connector.start_shape_connected_to = x
    s.notes_slide_manager.add_notes_slide().notes_text_frame.text = mark + ' notes'
    p.comment_authors.add_author('Ann', 'AN').comments.add_comment(mark + ' comment', s, PointF(1, 2), datetime.datetime(2026, 1, 2))
    p.sections.add_section(mark + ' section', s)
    p.layout_zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10).text_frame.text = mark + ' layout'
    p.fonts_manager.font_fall_back_rules_collection.add(z.FontFallBackRule(0x400, 0x4FF, 'Arial'))
    return p
