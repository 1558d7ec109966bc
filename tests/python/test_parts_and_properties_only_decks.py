"""The custom XML parts of every shape a page holds, those drawn over a chart and those that draw a
diagram's nodes among them, and a deck that holds only the document properties of an encrypted
deck: every writer and drawing of its pages refuses it, writing nothing."""

PRELUDE = """
import io, os
from probe import attempt
from decks import bytes_of, reloaded
import zelkor.zeduva as z
import zelkor.pictura as P
e, C, S = z.export, z.charts, z.smartart
SF = e.SaveFormat
def listed(deck):
    return [x.xml_as_string for x in deck.all_custom_xml_parts]
def math(deck):
    # A math paragraph of one block, put in a new math portion of the deck's first shape.
    portion = z.mathtext.MathPortion()
    deck.zeduva[0].shapes[0].text_frame.paragraphs[0].portions.add(portion)
    portion.math_paragraph.add(z.mathtext.MathBlock(z.mathtext.MathematicalText("x")))
    return portion.math_paragraph
def refusal(f):
    told = attempt(f)
    return told.replace("RuntimeError: Proxy error(", "").replace("): ", " ") if isinstance(told, str) else "not refused"
"""


def test_the_parts_of_shapes_drawn_over_a_chart_or_drawing_a_diagram_are_listed(build):
    # Each shape with the shapes in it right after: the group of the user shapes, a shape and a
    # group in it; a diagram's node shapes in node order; the page's next shape after them all.
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        s = p.zeduva[0]
        s.shapes.clear()
        chart = s.shapes.add_chart(C.ChartType.CLUSTERED_COLUMN, 0, 0, 400, 300)
        drawn = chart.user_shapes.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10)
        inner = chart.user_shapes.shapes.add_group_shape().shapes.add_auto_shape(z.ShapeType.ELLIPSE, 0, 0, 5, 5)
        box = s.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10)
        diagram = p.masters[0].shapes.add_smart_art(0, 0, 10, 10, S.SmartArtLayoutType.BASIC_BLOCK_LIST)
        top = diagram.all_nodes.add_node()
        child = top.child_nodes.add_node()
        for owner, xml in ((box, "<box/>"), (inner, "<inner/>"), (chart.user_shapes, "<user-shapes/>"), (drawn, "<drawn/>"),
                           (chart, "<chart/>"), (child.shapes[0], "<child/>"), (top.shapes[0], "<top/>")):
            owner.custom_data.custom_xml_parts.add(xml)
        print(listed(p))
        print(listed(reloaded(p)) == listed(p))
        drawn.custom_data.custom_xml_parts[0].remove()
        print(listed(p))
        # A chart and a diagram whose shapes were never read hold none, and the walk makes none.
        q = z.Presentation()
        q.zeduva[0].shapes.add_chart(C.ChartType.PIE, 0, 0, 100, 100)
        q.zeduva[0].shapes.add_smart_art(0, 0, 10, 10, S.SmartArtLayoutType.BASIC_BLOCK_LIST).all_nodes.add_node()
        before = bytes_of(q)
        print(listed(q), bytes_of(q) == before)
    """).stdout.splitlines()
    assert out == [
        "['<chart/>', '<user-shapes/>', '<drawn/>', '<inner/>', '<box/>', '<top/>', '<child/>']",
        "True",
        "['<chart/>', '<user-shapes/>', '<inner/>', '<box/>', '<top/>', '<child/>']",
        "[] True",
    ]


# Every route that writes or draws a deck's pages, as a call on the deck `d` with `out` a new
# stream; the folder holds the deck's file, and a file that the route writes lands beside it.
WRITERS = [
    ("save to a file", 'd.save("copy.pptx", SF.PPTX)'),
    ("save slides to a stream", "d.save(out, [1], SF.PPTX)"),
    ("save as HTML", "d.save(out, SF.HTML, e.HtmlOptions())"),
    ("save as XAML", "d.save(e.xaml.XamlOptions())"),
    ("thumbnails", "d.get_thumbnails(e.RenderingOptions())"),
    ("thumbnails sized", "d.get_thumbnails(None, [1], P.Size(40, 30))"),
    ("print", 'd.print("office")'),
    ("slide thumbnail", "d.zeduva[0].get_thumbnail()"),
    ("slide thumbnail sized", "d.zeduva[0].get_thumbnail(P.Size(4, 3))"),
    ("slide thumbnail scaled", "d.zeduva[0].get_thumbnail(e.RenderingOptions(), 0.5, 0.5)"),
    ("slide as TIFF", "d.zeduva[0].get_thumbnail(e.TiffOptions())"),
    ("slide drawn", "d.zeduva[0].render_to_graphics(None, P.Graphics())"),
    ("slide as SVG", "d.zeduva[0].write_as_svg(out)"),
    ("shape thumbnail", "d.zeduva[0].shapes[0].get_thumbnail()"),
    ("shape as SVG", "d.zeduva[0].shapes[0].write_as_svg(out, e.SVGOptions())"),
    ("paragraphs as HTML", "out.write(d.zeduva[0].shapes[0].text_frame.paragraphs.export_to_html(0, 1, None).encode())"),
    ("math paragraph as MathML", "math(d).write_as_math_ml(out)"),
    ("math block as MathML", "math(d)[0].write_as_math_ml(out)"),
    ("low-code SVG", "z.lowcode.Convert.to_svg(d, None)"),
    ("low-code PDF", 'z.lowcode.Convert.to_pdf(d, "copy.pdf")'),
    ("animations", "e.PresentationAnimationsGenerator(d).run(None)"),
    ("animations of its slides", "e.PresentationAnimationsGenerator(P.Size(10, 10)).run(list(d.zeduva))"),
]


def test_every_writer_and_drawing_refuses_a_deck_that_holds_only_its_properties(build, tmp_path):
    # Each is refused as a save is, with nothing written; the same call on the deck opened with its
    # password works, and the deck's properties read as before.
    table = "".join(f"    ({name!r}, lambda d, out: {call}),\n" for name, call in WRITERS)
    out = build.run(prelude=PRELUDE + "WRITERS = [\n" + table + "]\n", code="""
        os.chdir(%r)
        d = z.Presentation()
        d.zeduva.add_empty_slide(d.layout_zeduva[0])
        d.document_properties.title = "Board pack"
        d.protection_manager.encrypt("pw")
        d.save("deck.pptx", SF.PPTX)
        only, whole = z.LoadOptions(), z.LoadOptions()
        only.only_load_document_properties, whole.password = True, "pw"
        q, w = z.Presentation("deck.pptx", only), z.Presentation("deck.pptx", whole)
        for name, write in WRITERS:
            out = io.BytesIO()
            print(name, refusal(lambda: write(q, out)), out.getvalue(), sorted(os.listdir()))
            out = io.BytesIO()
            write(w, out)
            print(name, "written" if out.getvalue() or len(os.listdir()) > 1 else "drawn")
            for made in os.listdir():
                if made != "deck.pptx":
                    os.remove(made)
        print(q.document_properties.title, q.protection_manager.is_only_document_properties_loaded, len(q.zeduva))
    """ % str(tmp_path)).stdout.splitlines()
    refused = ("System.InvalidOperationException The presentation holds only the document properties of the "
               "encrypted deck it was loaded from: load it with its password to save it. b'' ['deck.pptx']")
    drawn = {"thumbnails", "thumbnails sized", "print", "slide drawn", "animations", "animations of its slides"}
    expected = []
    for name, _ in WRITERS:
        expected += [f"{name} {refused}",
                     f"{name} {'drawn' if name in drawn or 'thumbnail' in name or 'TIFF' in name else 'written'}"]
    assert out == expected + ["Board pack True 1"]
