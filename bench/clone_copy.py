"""What a clone costs through the Python API: one auto shape, one auto shape with a paragraph
of text and a solid fill, a 4x4 table (each by shapes.add_clone onto another slide), and a slide
of about 200 mixed shapes (by slides.add_clone).

    . build/production/env.sh && /usr/bin/python3 bench/clone_copy.py

On the production tree, as a program runs (the test tree's assemblies also record every call,
which would be in the figures).

Each figure is the best of five rounds, in microseconds per clone, after two seconds of rounds
that are not counted; every round clones into a slide (or a presentation) of its own, so that no
round pays for a collection the others filled.
"""
import time

import zelkor.zeduva as z
from zelkor.pictura import Color

ST = z.ShapeType


def auto_shape(shapes):
    return shapes.add_auto_shape(ST.RECTANGLE, 10, 10, 100, 50)


def dressed_shape(shapes):
    shape = shapes.add_auto_shape(ST.ELLIPSE, 10, 10, 100, 50)
    shape.add_text_frame("A paragraph of text in the shape")
    shape.fill_format.fill_type = z.FillType.SOLID
    shape.fill_format.solid_fill_color.color = Color(0xFFC81E1E)
    return shape


def table(shapes):
    shape = shapes.add_table(10, 10, [40] * 4, [20] * 4)
    for row in shape.rows:
        for cell in row:
            cell.text_frame.text = "cell"
    return shape


def mixed_slide(slide):
    """About 200 shapes: plain and dressed auto shapes, connectors, groups and a few tables."""
    shapes = slide.shapes
    for i in range(50):
        auto_shape(shapes)
        dressed_shape(shapes)
        shapes.add_connector(ST.BENT_CONNECTOR3, i, i, 20, 20)
        group = shapes.add_group_shape()
        auto_shape(group.shapes)
        if i % 10 == 0:
            table(shapes)
    return slide


def shape_round(make, count):
    """One round's time per clone of the shape that `make` puts on a slide, into a slide of its own."""
    slides = z.Presentation().zeduva
    source = make(slides[0].shapes)
    target = slides.add_empty_slide(slides[0].layout_slide).shapes
    start = time.perf_counter()
    for _ in range(count):
        target.add_clone(source)
    return (time.perf_counter() - start) / count


def slide_round(count):
    """One round's time per clone of a slide of mixed shapes, into a presentation of its own."""
    slides = z.Presentation().zeduva
    source = mixed_slide(slides[0])
    start = time.perf_counter()
    for _ in range(count):
        slides.add_clone(source)
    return (time.perf_counter() - start) / count


def best(round, warm=2.0, rounds=5):
    """The best of the rounds, after rounds not counted for `warm` seconds: the runtime compiles
    what runs often again, optimised, only after a while."""
    until = time.perf_counter() + warm
    while time.perf_counter() < until:
        round()
    return min(round() for _ in range(rounds))


def main():
    slide_shapes = len(mixed_slide(z.Presentation().zeduva[0]).shapes)
    cases = [
        ("one auto shape", lambda: shape_round(auto_shape, 2000)),
        ("auto shape with a paragraph and a solid fill", lambda: shape_round(dressed_shape, 1000)),
        ("4x4 table with text in each cell", lambda: shape_round(table, 200)),
        (f"slide of {slide_shapes} shapes (slides.add_clone)", lambda: slide_round(20)),
    ]
    print(f"{'clone of':52} {'us':>10}")
    for name, timed in cases:
        print(f"{name:52} {best(timed) * 1e6:10.1f}")


if __name__ == "__main__":
    main()
