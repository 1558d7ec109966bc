"""What the edits of a deck cost per item: removals that let pictures go, runs that share a
hyperlink or a math block, picture bullets in a deck of many images and slides with comments
removed, each at a small and at larger sizes in one process; and everyday edits at 200 items,
side by side with a second checkout's production tree (a build of another commit).

    . build/production/env.sh && taskset -c 0,1 /usr/bin/python3 bench/deck_edits.py [--parts=ABC] [OTHER_CHECKOUT] [ROUNDS]

The removals (A): picture frames each with a picture of its own, removed from the last and from the
first, the same with frames that all show one picture, and slides each showing a picture of its own
removed from the last, at 200, 2,000 and 8,000 items. The shared things (B): one hyperlink given to
each new run of a paragraph and one math block put into each new math run, at 200, 2,000 and 20,000
runs; the runs of a paragraph that share one hyperlink each given its own new link, none, or (a
fifth time) one new link for all, first to last, at 200, 2,000, 8,000 and 20,000 runs; a slide of
200 runs sharing a link that 200, 2,000 and 20,000 runs of another slide hold too, cloned within
its deck and into another; a slide of 200 runs holding 100 links in pairs, cloned within a deck of
20, 200 and 800 such slides (the deck made once a size); 200 frames that show one picture removed
while Python keeps 200, 2,000 and 8,000 paragraphs of no deck with that picture as their bullet;
a block of N texts and a math paragraph of N blocks, in a deck with a picture, emptied from the
last (and a block from the first, a row with no bound: the list shifts on each removal) at 200,
2,000 and 8,000; 500 frames with a picture each removed from the last in a new deck after 100, 500
and 2,000 paragraphs, each a math run with a block, were taken into a deck that holds a picture;
200 paragraphs with a picture bullet added to a frame in a deck of 200, 10,000 and 40,000 images; a
frame's image swapped between two in a deck of 200, 2,000 and 8,000 images; slides with a comment each removed from the first, at
200 and 5,000, beside slides with none (a row with no bound: the shift of the deck's list of slides
on each removal from the first, which grows with the deck on any tree). These run in this process,
on the tree that env.sh gave it; a row's ratio is its figure at the largest size over the one at
the smallest, beside the bound of 2.5. Each figure is the best of ROUNDS rounds (default 5), a
fresh deck each (the deck of images made once a size, a new frame each round), per item in
microseconds; a size whose rounds have taken more than 20 s stops there, so that a removal whose
cost grows with the deck is timed once at 8,000 rather than for minutes.

The everyday edits (C), only when OTHER_CHECKOUT is given: paragraphs and portions made in
Python added (in a deck of no clip and in one that holds a picture), elements added to a math
block, a text set in a deck that holds a picture and in one that holds a sound, the last section
moved to the front of 200 and of 2,000, 200 and 8,000 frames each with a picture of its own
cleared, one hyperlink stored on 200 runs, 200 runs of one link removed from the last in a deck
of 2,000 pictures, a frame's image swapped between two (small, and of 1 MB each), the text of
8,000 boxes set in a deck of 2,000 pictures, 200 data points and 200 effects removed from the
last, 200 effects cleared, a DocumentProperties made in Python, and a deck of 300 slides with 20
text boxes each (and some pictures, tables and charts) built, saved, reopened once, every box's
text set and saved again, its boxes' creation and its texts' edit timed apart. Fresh
interpreters of each checkout's build/production tree (its build/ where it has none) take turns,
ROUNDS times; each makes the 300-slide deck first, as a script would, and then times each other
edit three times, a fresh deck each. Their runtime compiles each method once, optimised, on its
first call (see SETTLED), so that both trees are timed on settled code. A row gives each tree's
best figure, per item in
microseconds, and this tree's over the other's, which must stay within 1.3; '-' where the other
tree cannot make the edit.

--parts picks the parts to run (default: all; C only with OTHER_CHECKOUT). Run pinned to two
cores, as CI runs; on the production tree (the test tree's assemblies also record every call,
which would be in the figures). The run ends with status 1 when a row is past its bound.
"""
import datetime
import os
import struct
import sys
import time
import zlib

import zelkor.zeduva as z

from first_deck import tree_of
from side_by_side import best_rounds, compare

BOUND = 2.5
BOUND_OTHER = 1.3
ROUNDS = 5
BUDGET = 20.0


# What both the in-process parts and the fresh interpreters of part C make decks with.
MAKERS = r'''
def png(i):
    """A 1 x 1 PNG whose text chunk holds the number, so that each number gives other bytes."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 1, 1, 8, 2, 0, 0, 0))
            + chunk(b"tEXt", b"n\0" + str(i).encode()) + chunk(b"IDAT", zlib.compress(b"\0\0\0\0"))
            + chunk(b"IEND", b""))


def blank(count):
    """A deck of `count` blank slides."""
    deck = z.Presentation()
    layout = deck.layout_zeduva[5]
    deck.zeduva[0].shapes.clear()
    for _ in range(count - 1):
        deck.zeduva.add_empty_slide(layout)
    return deck


def swapped(images, padding=b""):
    """A frame's image swapped between two (each its number's PNG with `padding`), 100 times each
    way, in a deck of `images` images: the run and its number of sets."""
    deck = blank(1)
    first, second = (deck.images.add_image(png(i) + padding) for i in range(2))
    for i in range(2, images):
        deck.images.add_image(png(i))
    picture = deck.zeduva[0].shapes.add_picture_frame(z.ShapeType.RECTANGLE, 10, 10, 10, 10, first).picture_format.picture

    def run():
        for _ in range(100):
            picture.image = second
            picture.image = first
    return run, 200
'''
exec(MAKERS)


# The in-process parts: each case's make(count) builds its deck outside the clock and gives the
# run to time and the number of items it handles.

def framed(count, shared):
    """A deck whose first slide holds `count` picture frames, each with a picture of its own or
    all with one."""
    deck = blank(1)
    shapes, images = deck.zeduva[0].shapes, deck.images
    one = images.add_image(png(0))
    for i in range(count):
        shapes.add_picture_frame(z.ShapeType.RECTANGLE, i % 700, i % 500, 10, 10, one if shared else images.add_image(png(i)))
    return deck


def remove_frames(shared, first):
    def make(count):
        shapes = framed(count, shared).zeduva[0].shapes

        def run():
            for _ in range(count):
                shapes.remove_at(0 if first else len(shapes) - 1)
        return run, count
    return make


def remove_pictured_slides(count):
    # (the deck's first slide stays: a deck keeps one)
    deck = blank(count + 1)
    for i, slide in enumerate(list(deck.zeduva)[1:]):
        slide.shapes.add_picture_frame(z.ShapeType.RECTANGLE, 10, 10, 10, 10, deck.images.add_image(png(i)))
    slides = deck.zeduva

    def run():
        for _ in range(count):
            slides.remove_at(len(slides) - 1)
    return run, count


def first_paragraph(deck):
    box = deck.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 400, 100)
    return box.text_frame.paragraphs[0]


def linked_runs(count):
    portions = first_paragraph(blank(1)).portions
    link = z.Hyperlink("http://example.com/")

    def run():
        for _ in range(count):
            portion = z.Portion("x")
            portions.add(portion)
            portion.portion_format.hyperlink_click = link
    return run, count


def math_runs(count):
    m = z.mathtext
    portions = first_paragraph(blank(1)).portions
    block = m.MathBlock([m.MathematicalText("x"), m.MathematicalText("+"), m.MathematicalText("1")])

    def run():
        for _ in range(count):
            portion = m.MathPortion()
            portions.add(portion)
            portion.math_paragraph.add(block)
    return run, count


IMAGED = {}


def picture_bullets(images):
    # (the deck of images is made once a size; each round adds its paragraphs to a new box)
    if images not in IMAGED:
        IMAGED.clear()
        deck = blank(1)
        for i in range(images):
            image = deck.images.add_image(png(i))
        IMAGED[images] = deck, image
    deck, image = IMAGED[images]
    paragraphs = deck.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 400, 100).text_frame.paragraphs
    made = []
    for i in range(200):
        paragraph = z.Paragraph()
        paragraph.text = f"point {i}"
        bullet = paragraph.paragraph_format.bullet
        bullet.type = z.BulletType.PICTURE
        bullet.picture.image = image
        made.append(paragraph)

    def run():
        for paragraph in made:
            paragraphs.add(paragraph)
    return run, len(made)


def shared_link_formats(count):
    """The formats of `count` runs of one paragraph that all hold one hyperlink, and their deck."""
    deck = blank(1)
    portions = first_paragraph(deck).portions
    link = z.Hyperlink("http://example.com/")
    formats = []
    for _ in range(count):
        portion = z.Portion("x")
        portions.add(portion)
        portion.portion_format.hyperlink_click = link
        formats.append(portion.portion_format)
    return formats, deck


def relinked_runs(link, passes=0):
    """Each run of a shared hyperlink given, first to last, what `link(n)` gives for pass n (a
    function called for each run); the pass timed comes after `passes` untimed ones."""
    def make(count):
        formats, _ = shared_link_formats(count)

        def relink(n):
            given = link(n)
            for portion_format in formats:
                portion_format.hyperlink_click = given()
        for n in range(passes):
            relink(n)
        return (lambda: relink(passes)), count
    return make


def own_links(_):
    return lambda: z.Hyperlink("http://example.org/")


def no_links(_):
    return lambda: None


def one_new_link(n):
    shared = z.Hyperlink(f"http://example.com/{n}")
    return lambda: shared


def cloned_link_holders(into_other):
    """A slide of 200 runs sharing a hyperlink that `count` runs of another slide hold too, cloned
    within its deck or into another deck, five times."""
    def make(count):
        formats, deck = shared_link_formats(200)
        link = formats[0].hyperlink_click
        others = deck.zeduva.add_empty_slide(deck.layout_zeduva[5]).shapes.add_auto_shape(
            z.ShapeType.RECTANGLE, 10, 10, 400, 100).text_frame.paragraphs[0].portions
        for _ in range(count):
            portion = z.Portion("y")
            others.add(portion)
            portion.portion_format.hyperlink_click = link
        slide = deck.zeduva[0]
        target = z.Presentation().zeduva if into_other else deck.zeduva

        def run():
            for _ in range(5):
                target.add_clone(slide)
        return run, 5
    return make


PAIRED_DECKS = {}


def cloned_paired_links(count):
    """A slide of 200 runs holding 100 hyperlinks in pairs, cloned five times within a deck of
    `count` such slides (made once a size)."""
    if count not in PAIRED_DECKS:
        deck = blank(count)
        for slide in deck.zeduva:
            portions = slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 400, 100).text_frame.paragraphs[0].portions
            for n in range(100):
                link = z.Hyperlink(f"http://example.com/{n}")
                for _ in range(2):
                    portion = z.Portion("x")
                    portions.add(portion)
                    portion.portion_format.hyperlink_click = link
        PAIRED_DECKS[count] = deck
    deck = PAIRED_DECKS[count]
    slide = deck.zeduva[0]

    def run():
        for _ in range(5):
            deck.zeduva.add_clone(slide)
    return run, 5


def frames_with_free_bullets(count):
    """200 frames that show one picture, removed from the last, while Python keeps `count`
    paragraphs that no deck holds, given that picture as their bullet before the frames were."""
    deck = blank(1)
    image = deck.images.add_image(png(0))
    kept = []
    for _ in range(count):
        paragraph = z.Paragraph()
        bullet = paragraph.paragraph_format.bullet
        bullet.type = z.BulletType.PICTURE
        bullet.picture.image = image
        kept.append(paragraph)
    shapes = deck.zeduva[0].shapes
    for i in range(200):
        shapes.add_picture_frame(z.ShapeType.RECTANGLE, i % 700, i % 500, 10, 10, image)

    def run():
        # (the paragraphs live until the round's deck goes, out of the clock)
        assert kept
        for _ in range(200):
            shapes.remove_at(len(shapes) - 1)
    return run, 200


def remove_slides(commented):
    def make(count):
        from zelkor.pictura import PointF
        # (a last slide without a comment stays: a deck keeps one)
        deck = blank(count + 1)
        if commented:
            comments = deck.comment_authors.add_author("Ann", "A").comments
            when = datetime.datetime(2024, 1, 1)
            for i, slide in enumerate(list(deck.zeduva)[:count]):
                comments.add_comment(f"note {i}", slide, PointF(0, 0), when)
        slides = deck.zeduva

        def run():
            for _ in range(count):
                slides.remove_at(0)
        return run, count
    return make


def in_pictured_deck():
    """A math portion in a box of a one-slide deck that holds a picture, and its paragraph."""
    deck = blank(1)
    deck.zeduva[0].shapes.add_picture_frame(z.ShapeType.RECTANGLE, 10, 10, 10, 10, deck.images.add_image(png(0)))
    portion = z.mathtext.MathPortion()
    first_paragraph(deck).portions.add(portion)
    return portion.math_paragraph


def math_block_emptied(first):
    """A block of `count` texts, in a deck that holds a picture, emptied from the last or the first."""
    def make(count):
        m = z.mathtext
        block = m.MathBlock([m.MathematicalText("x") for _ in range(count)])
        in_pictured_deck().add(block)

        def run():
            for _ in range(count):
                block.remove_at(0 if first else block.count - 1)
        return run, count
    return make


def math_paragraph_emptied(count):
    """A math paragraph of `count` blocks, in a deck that holds a picture, emptied from the last."""
    m = z.mathtext
    paragraph = in_pictured_deck()
    for _ in range(count):
        paragraph.add(m.MathBlock(m.MathematicalText("x")))

    def run():
        for _ in range(count):
            paragraph.remove_at(paragraph.count - 1)
    return run, count


TAKEN = {}


def frames_after_math_takes(count):
    """500 frames (20 a slide) with a picture each removed from the last in a new deck, after
    `count` paragraphs, each a math run with a block, were taken from one deck into a frame of
    another that holds a picture; both decks live on (made once a size)."""
    if count not in TAKEN:
        TAKEN.clear()
        m = z.mathtext
        source = blank(1)
        paragraphs = source.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 400, 100).text_frame.paragraphs
        for _ in range(count):
            paragraph = z.Paragraph()
            portion = m.MathPortion()
            paragraph.portions.add(portion)
            portion.math_paragraph.add(m.MathBlock([m.MathematicalText("x"), m.MathematicalText("1")]))
            paragraphs.add(paragraph)
        target = blank(1)
        shapes = target.zeduva[0].shapes
        shapes.add_picture_frame(z.ShapeType.RECTANGLE, 10, 10, 10, 10, target.images.add_image(png(0)))
        into = shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 400, 100).text_frame.paragraphs
        for paragraph in list(paragraphs):
            into.add(paragraph)
        TAKEN[count] = source, target
    deck = blank(25)
    frames = []
    for i in range(500):
        frames.append(deck.zeduva[i // 20].shapes)
        frames[-1].add_picture_frame(z.ShapeType.RECTANGLE, i % 700, i % 500, 10, 10, deck.images.add_image(png(i)))

    def run():
        for shapes in reversed(frames):
            shapes.remove_at(len(shapes) - 1)
    return run, len(frames)


FRAMES = (200, 2000, 8000)
RUNS = (200, 2000, 20000)

GROUPS = [
    ("A", "removals that let pictures go", FRAMES, [
        ("frames, own pictures: remove_at(last)", remove_frames(shared=False, first=False)),
        ("frames, own pictures: remove_at(0)", remove_frames(shared=False, first=True)),
        ("frames, one picture: remove_at(last)", remove_frames(shared=True, first=False)),
        ("frames, one picture: remove_at(0)", remove_frames(shared=True, first=True)),
        ("slides, own picture each: remove_at(last)", remove_pictured_slides),
    ]),
    ("B", "runs sharing one thing (runs)", RUNS, [
        ("one hyperlink on each new run", linked_runs),
        ("one math block in each new math run", math_runs),
    ]),
    ("B", "runs sharing one hyperlink, each given another (runs)", (200, 2000, 8000, 20000), [
        ("a link of its own each, first to last", relinked_runs(own_links)),
        ("none each, first to last", relinked_runs(no_links)),
        ("one new link for all, fifth pass", relinked_runs(one_new_link, passes=4)),
    ]),
    ("B", "a slide of 200 runs sharing a link with N more, cloned (N)", (200, 2000, 20000), [
        ("clone within its deck", cloned_link_holders(into_other=False)),
        ("clone into another deck", cloned_link_holders(into_other=True)),
    ]),
    ("B", "a slide of 200 runs holding 100 links in pairs, cloned in a deck of N such slides (N)", (20, 200, 800), [
        ("clone within its deck", cloned_paired_links),
    ]),
    ("B", "math lists in a deck with a picture, emptied one by one (items)", FRAMES, [
        ("block of N texts: remove_at(last)", math_block_emptied(first=False)),
        # (no bound: the shift of the block's list on each removal from the first, on any tree)
        ("block of N texts: remove_at(0)", math_block_emptied(first=True), None),
        ("math paragraph of N blocks: remove_at(last)", math_paragraph_emptied),
    ]),
    ("B", "500 frames of a picture each removed in a new deck, after N math paragraphs taken (N)", (100, 500, 2000), [
        ("frames remove_at(last), 20 a slide", frames_after_math_takes),
    ]),
    ("B", "200 frames of one picture removed, N free paragraphs with it as bullet (N)", (200, 2000, 8000), [
        ("frames remove_at(last)", frames_with_free_bullets),
    ]),
    ("B", "200 picture-bullet paragraphs added (images)", (200, 10000, 40000), [
        ("paragraphs.add, picture bullet", picture_bullets),
    ]),
    ("B", "a frame's image swapped A/B in a deck of N images (images)", FRAMES, [
        ("picture.image = B, then A", swapped),
    ]),
    ("B", "slides with a comment each (slides)", (200, 5000), [
        ("slides, a comment each: remove_at(0)", remove_slides(commented=True)),
        # (no bound: what the shift of the deck's list of slides costs alone, on any tree)
        ("slides, no comment: remove_at(0)", remove_slides(commented=False), None),
    ]),
]


def per_item(make, count, rounds):
    """The best of the rounds, per item, in microseconds; fewer rounds once they have taken BUDGET."""
    best, spent = float("inf"), 0.0
    for _ in range(rounds):
        run, items = make(count)
        start = time.perf_counter()
        run()
        took = time.perf_counter() - start
        best, spent = min(best, took / items), spent + took
        if spent > BUDGET:
            break
    return best * 1e6


def in_process(parts, rounds):
    """The groups of the parts asked for (of A and B): a row a case, its figures at each size, their
    ratio and the bound; the rows past it."""
    groups = [group[1:] for group in GROUPS if group[0] in parts]
    width = max(len(name) for _, title, _, cases in GROUPS for name in [title + ", us per item"] + [case[0] for case in cases])
    past = []
    for title, sizes, cases in groups:
        print(f"{title + ', us per item':<{width}} {' '.join(f'{size:>10,}' for size in sizes)} {'ratio':>7} {'bound':>6}")
        for name, make, *bound in cases:
            bound = bound[0] if bound else BOUND
            # A round at the smallest size first, untimed: the runtime compiles the hot code again
            # over its first thousands of calls, which would weigh on the first size alone.
            make(sizes[0])[0]()
            figures = [per_item(make, count, rounds) for count in sizes]
            ratio = figures[-1] / figures[0]
            mark = "  PAST" if bound is not None and ratio > bound else ""
            if mark:
                past.append(name)
            shown = "-" if bound is None else f"{bound:.2f}"
            print(f"{name:<{width}} {' '.join(f'{f:10.2f}' for f in figures)} {ratio:7.2f} {shown:>6}{mark}", flush=True)
    return past


# Part C: one round of each checkout, in a fresh interpreter, printing its figures (per item, in
# seconds) as JSON; an edit that the tree cannot make leaves its figure out.

ONE_ROUND = r"""
import io, json, struct, sys, time, zlib
import zelkor.zeduva as z

m = z.mathtext
RECT = z.ShapeType.RECTANGLE
WAVE = b"RIFF\0\0\0\0WAVEfmt "
INNER = 3

""" + MAKERS + r"""
def box(deck):
    return deck.zeduva[0].shapes.add_auto_shape(RECT, 10, 10, 400, 100)

def spent(run):
    start = time.perf_counter()
    run()
    return time.perf_counter() - start

# Each edit: make() builds its deck and gives the run to time and its number of items.

def paragraphs_made():
    paragraphs = box(blank(1)).text_frame.paragraphs
    def run():
        for i in range(200):
            paragraph = z.Paragraph()
            paragraph.text = "point %d" % i
            paragraphs.add(paragraph)
    return run, 200

def in_deck(holding):
    # A box on the first slide of a one-slide deck that holds what `holding` puts there, if any.
    deck = blank(1)
    if holding:
        holding(deck, deck.zeduva[0].shapes)
    return box(deck)

def paragraphs_ready(holding=None):
    paragraphs = in_deck(holding).text_frame.paragraphs
    made = []
    for i in range(200):
        paragraph = z.Paragraph()
        paragraph.text = "point %d" % i
        made.append(paragraph)
    def run():
        for paragraph in made:
            paragraphs.add(paragraph)
    return run, 200

def portions_made(holding=None):
    portions = in_deck(holding).text_frame.paragraphs[0].portions
    def run():
        for _ in range(200):
            portions.add(z.Portion("x"))
    return run, 200

def math_block_add():
    portion = m.MathPortion()
    box(blank(1)).text_frame.paragraphs[0].portions.add(portion)
    block = m.MathBlock([m.MathematicalText("x")])
    portion.math_paragraph.add(block)
    def run():
        for _ in range(200):
            block.add(m.MathematicalText("y"))
    return run, 200

def text_set(holding):
    def make():
        deck = blank(200)
        shapes = [slide.shapes for slide in deck.zeduva]
        holding(deck, shapes[0])
        frames = [page.add_auto_shape(RECT, 10, 100, 400, 60).text_frame for page in shapes]
        def run():
            for i, frame in enumerate(frames):
                frame.text = "text %d" % i
        return run, len(frames)
    return make

def with_picture(deck, shapes):
    shapes.add_picture_frame(RECT, 10, 10, 20, 20, deck.images.add_image(png(0)))

def with_sound(deck, shapes):
    shapes.add_audio_frame_embedded(10, 10, 20, 20, io.BytesIO(WAVE))

def sections_reorder(count):
    def make():
        deck = z.Presentation()
        slides, layout, sections = deck.zeduva, deck.layout_zeduva[5], deck.sections
        for i in range(count):
            sections.append_empty_section("s%d" % i)
            slides.add_empty_slide(layout)
        slides.remove_at(0)
        def run():
            for _ in range(count):
                sections.reorder_section_with_zeduva(sections[len(sections) - 1], 0)
        return run, count
    return make

def frames_cleared(count):
    def make():
        deck = blank(1)
        shapes = deck.zeduva[0].shapes
        for i in range(count):
            shapes.add_picture_frame(RECT, i % 700, i % 500, 10, 10, deck.images.add_image(png(i)))
        return shapes.clear, count
    return make

def link_on_runs():
    portions = box(blank(1)).text_frame.paragraphs[0].portions
    made = []
    for _ in range(200):
        portion = z.Portion("x")
        portions.add(portion)
        made.append(portion.portion_format)
    link = z.Hyperlink("http://example.com/")
    def run():
        for portion_format in made:
            portion_format.hyperlink_click = link
    return run, 200

def pictured(count):
    # A deck whose second slide holds `count` frames, each with a picture of its own.
    deck = blank(2)
    shapes = deck.zeduva[1].shapes
    for i in range(count):
        shapes.add_picture_frame(RECT, i % 700, i % 500, 10, 10, deck.images.add_image(png(i)))
    return deck

def linked_runs_removed():
    deck = pictured(2000)
    portions = box(deck).text_frame.paragraphs[0].portions
    link = z.Hyperlink("http://example.com/")
    for _ in range(200):
        portion = z.Portion("x")
        portions.add(portion)
        portion.portion_format.hyperlink_click = link
    def run():
        for _ in range(200):
            portions.remove_at(portions.count - 1)
    return run, 200

def texts_among_pictures():
    deck = pictured(2000)
    shapes = deck.zeduva[0].shapes
    frames = [shapes.add_auto_shape(RECT, 10, 10, 40, 20).text_frame for _ in range(8000)]
    def run():
        for i, frame in enumerate(frames):
            frame.text = "text %d" % i
    return run, len(frames)

def chart_points_removed():
    deck = blank(1)
    chart = deck.zeduva[0].shapes.add_chart(z.charts.ChartType.CLUSTERED_COLUMN, 0, 0, 400, 300)
    points = chart.chart_data.series[0].data_points
    while len(points) < 200:
        points.add_data_point_for_bar_series(chart.chart_data.chart_data_workbook.get_cell(0, len(points) + 1, 5, 1))
    def run():
        for _ in range(len(points)):
            points.remove_at(len(points) - 1)
    return run, 200

def effects_made():
    deck = blank(1)
    a = z.animation
    shape = box(deck)
    sequence = deck.zeduva[0].timeline.main_sequence
    for _ in range(200):
        sequence.add_effect(shape, a.EffectType.FLY, a.EffectSubtype.NONE, a.EffectTriggerType.ON_CLICK)
    return sequence

def effects_removed():
    sequence = effects_made()
    def run():
        for _ in range(200):
            sequence.remove_at(sequence.count - 1)
    return run, 200

def effects_cleared():
    sequence = effects_made()
    return sequence.clear, 200

def properties_made():
    def run():
        for _ in range(200):
            z.DocumentProperties()
    return run, 200

EDITS = [
    ("paragraphs.add(paragraph made in Python)", paragraphs_made),
    ("paragraphs.add, the paragraph made before", paragraphs_ready),
    ("portions.add(Portion made in Python)", portions_made),
    ("paragraphs.add, made before, deck with a picture", lambda: paragraphs_ready(with_picture)),
    ("portions.add(Portion made in Python), deck with a picture", lambda: portions_made(with_picture)),
    ("math block add(MathematicalText)", math_block_add),
    ("text_frame.text = ..., deck with a picture", text_set(with_picture)),
    ("text_frame.text = ..., deck with a sound", text_set(with_sound)),
    ("sections.reorder_section_with_zeduva(last, 0), 200", sections_reorder(200)),
    ("sections.reorder_section_with_zeduva(last, 0), 2,000", sections_reorder(2000)),
    ("shapes.clear(), 200 frames of a picture each", frames_cleared(200)),
    ("shapes.clear(), 8,000 frames of a picture each", frames_cleared(8000)),
    ("one hyperlink stored on 200 runs", link_on_runs),
    ("portions.remove_at(last), runs of one link, 2,000 pictures", linked_runs_removed),
    ("a frame's image swapped A/B", lambda: swapped(2)),
    ("a frame's image swapped A/B, images of 1 MB", lambda: swapped(2, bytes(1 << 20))),
    ("text_frame.text = ..., 8,000 boxes, 2,000 pictures", texts_among_pictures),
    ("data_points.remove_at(last), 200 points", chart_points_removed),
    ("effects remove_at(last), 200", effects_removed),
    ("effects clear(), 200", effects_cleared),
    ("z.DocumentProperties() made in Python", properties_made),
]

def realistic(rows):
    # 300 slides of 20 text boxes, a picture on every tenth, a table on every fifteenth and a chart
    # on every thirtieth; saved, reopened, every box's text set, saved.
    deck = blank(300)
    made = 0.0
    boxes = 0
    for n, slide in enumerate(deck.zeduva):
        shapes = slide.shapes
        start = time.perf_counter()
        for k in range(20):
            shapes.add_auto_shape(RECT, 10 + k % 4 * 170, 10 + k // 4 * 100, 160, 90).add_text_frame("slide %d box %d" % (n, k))
        made += time.perf_counter() - start
        boxes += 20
        if n % 10 == 0:
            shapes.add_picture_frame(RECT, 600, 10, 50, 50, deck.images.add_image(png(n)))
        if n % 15 == 0:
            table = shapes.add_table(10, 420, [80, 80, 80], [30, 30, 30])
            for row in table.rows:
                for cell in row:
                    cell.text_frame.text = "cell"
        if n % 30 == 0:
            shapes.add_chart(z.charts.ChartType.CLUSTERED_COLUMN, 300, 420, 300, 200)
    rows["300 x 20 deck: text boxes created"] = made / boxes
    saved = io.BytesIO()
    deck.save(saved, z.export.SaveFormat.PPTX)
    # Reopened once, as a script does, before any other edit of the process. The edit allocates
    # some 5 MB; where the collector's last pass of the load has left the young generation on
    # memory that earlier decks gave back to the system, each page of it is faulted in as the
    # edit first writes it (some 1,200 faults, half as much again as the edit's own time), by
    # what came before the edit in the process, not by what it does.
    again = z.Presentation(io.BytesIO(saved.getvalue()))
    start = time.perf_counter()
    edited = 0
    for slide in again.zeduva:
        for shape in slide.shapes:
            if type(shape).__name__ == "AutoShape":
                shape.text_frame.text = "edited"
                edited += 1
    rows["300 x 20 deck reopened: every text set"] = (time.perf_counter() - start) / edited
    again.save(io.BytesIO(), z.export.SaveFormat.PPTX)

rows = {}
try:
    realistic(rows)
except Exception as error:
    print("300 x 20 deck: %s" % error, file=sys.stderr)
for name, make in EDITS:
    try:
        for _ in range(INNER):
            run, items = make()
            figure = spent(run) / items
            rows[name] = min(rows.get(name, figure), figure)
    except Exception as error:
        print("%s: %s" % (name, error), file=sys.stderr)
print(json.dumps(rows))
"""


# The runtime of part C's interpreters compiles each method once, optimised, as it is first called
# (no tiers, nor precompiled code): timed with tiers, an edit ran on whatever tier each method had
# reached by then, which depends on how long the edits before it took, and with profiling ones
# ran up to three times slower for a while. So both trees are timed on the same, settled code.
SETTLED = {"DOTNET_TieredCompilation": "0", "DOTNET_ReadyToRun": "0"}


def side_by_side():
    """Part C: the table of both trees' figures; the rows past the bound."""
    os.environ.update(SETTLED)
    mine, theirs = compare(lambda checkout, rounds: best_rounds(tree_of(checkout), ONE_ROUND, rounds),
                           lambda name, value: "-" if value is None else "%.2f us" % (value * 1e6))
    past = [name for name, value in mine.items() if theirs.get(name) and value / theirs[name] > BOUND_OTHER]
    print(f"bound: within {BOUND_OTHER:.1f} times the other tree's figure")
    return past


def main():
    parts = "ABC"
    for argument in sys.argv[1:]:
        if argument.startswith("--parts="):
            parts = argument.split("=", 1)[1].upper()
            sys.argv.remove(argument)
    other = sys.argv[1] if len(sys.argv) > 1 else None
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else ROUNDS
    past = []
    if "A" in parts or "B" in parts:
        past += in_process(parts, rounds)
    if "C" in parts and other:
        if "A" in parts or "B" in parts:
            print()
        past += side_by_side()
    if past:
        print("past the bound: " + ", ".join(past))
        return 1
    print("every row within its bound")
    return 0


if __name__ == "__main__":
    sys.exit(main())
