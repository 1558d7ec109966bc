"""The cost of reading the number in effect of every numbered paragraph of a text, for texts of
200, 1,000 and 2,000 paragraphs: a read should cost the same in a long list as in a short one.

    . build/production/env.sh && /usr/bin/python3 bench/bullet_numbers.py

On the production tree, as a program runs (the test tree's assemblies also record every call,
which would be in the figures). Each figure is the best of three walks, per paragraph, in
microseconds; the last line sets the largest over the smallest beside its bound.
"""
import time

import zelkor.zeduva as z

BOUND = 2.5


def numbered(count):
    slide = z.Presentation().zeduva[0]
    slide.shapes.clear()
    paragraphs = slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 300, 300).text_frame.paragraphs
    paragraphs.clear()
    for i in range(count):
        paragraph = z.Paragraph()
        paragraph.text = f"step {i}"
        paragraph.paragraph_format.bullet.type = z.BulletType.NUMBERED
        paragraphs.add(paragraph)
    return paragraphs


def per_read(paragraphs):
    best = float("inf")
    for _ in range(3):
        start = time.perf_counter()
        for paragraph in paragraphs:
            paragraph.paragraph_format.get_effective().bullet.actual_bullet_value
        best = min(best, (time.perf_counter() - start) / paragraphs.count)
    return best * 1e6


def main():
    print(f"{'paragraphs':>10} us per read")
    figures = {}
    for count in (200, 1000, 2000):
        figures[count] = per_read(numbered(count))
        print(f"{count:>10} {figures[count]:8.2f}")
    print(f"2,000 over 200: {figures[2000] / figures[200]:.2f} (bound {BOUND:.2f})")


if __name__ == "__main__":
    main()
