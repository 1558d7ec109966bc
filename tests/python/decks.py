"""Fixtures that the tests' code builds in its interpreter: decks, and shapes and text on their
slides."""
import zelkor.zeduva as z


def rectangles():
    """A new presentation, its first slide, and a function that adds a rectangle (at 10, 10, 100
    by 50) to that slide and returns it."""
    presentation = z.Presentation()
    slide = presentation.zeduva[0]
    return presentation, slide, lambda: slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 100, 50)


def filled(shape, fill_type):
    """The shape's fill format, switched to the fill type."""
    fill = shape.fill_format
    fill.fill_type = fill_type
    return fill
