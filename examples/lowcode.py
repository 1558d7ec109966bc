"""Tidies a deck and converts it in a few calls, as a batch job would: every shape of the deck
walked at once (a group's shapes included) to find the drafts' marks, the layouts and masters no
slide uses removed, and the deck's file turned into PDF, into an SVG file per slide, and into the
format an output name's extension asks for."""
import os
import tempfile

import zelkor.zeduva as z

lc = z.lowcode
folder = tempfile.mkdtemp()
source = os.path.join(folder, "deck.pptx")

with z.Presentation() as deck:
    deck.zeduva[0].shapes[0].text_frame.text = "Roadmap"
    slide = deck.zeduva.add_empty_slide(deck.layout_zeduva.get_by_type(z.SlideLayoutType.BLANK))
    group = slide.shapes.add_group_shape()
    group.name = "stamp"
    mark = group.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 600, 20, 120, 40)
    mark.name = "mark"
    mark.add_text_frame("DRAFT")
    body = slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 40, 120, 500, 200)
    body.name = "body"
    body.add_text_frame("Milestones")

    # Collect gives each shape as the base class Shape; _cast_as gives the shape as its own class,
    # or None where it is not of that class.
    shapes = list(lc.Collect.shapes(deck))
    print("shapes", [shape.name for shape in shapes])
    texts = [(shape.name, auto.text_frame.text) for shape in shapes
             for auto in [z.AutoShape._cast_as(shape).value] if auto is not None and auto.text_frame is not None]
    print("texts", texts)
    marks = [name for name, text in texts if text == "DRAFT"]
    print("draft marks", marks, "in the group:", [shape.name for shape in group.shapes] == marks)

    layouts = len(deck.layout_zeduva)
    lc.Compress.remove_unused_layout_zeduva(deck)
    lc.Compress.remove_unused_master_zeduva(deck)
    print("layouts", layouts, "->", [layout.name for layout in deck.layout_zeduva], "masters", len(deck.masters))
    deck.save(source, z.export.SaveFormat.PPTX)

lc.Convert.to_pdf(source, os.path.join(folder, "deck.pdf"))
lc.Convert.to_svg(source)  # deck_1.svg, deck_2.svg, ... beside the deck's file
lc.Convert.auto_by_extension(source, os.path.join(folder, "deck.xps"))
print("files", sorted(os.listdir(folder)))
with open(os.path.join(folder, "deck.pdf")) as pdf:
    print("pdf", pdf.read().split()[:2])
with open(os.path.join(folder, "deck_2.svg")) as svg:
    print("svg of slide 2 shows", [line for line in svg.read().splitlines() if "<tspan>" in line])
try:
    lc.Convert.auto_by_extension(source, os.path.join(folder, "deck.docx"))
except RuntimeError as error:
    print("refused", str(error).split(" (Parameter")[0].replace(folder, "<folder>"))
