"""The SVG and HTML exports write the text of every shape: a group's shapes at any depth, each
inside its group, and a table's cells row by row, from a live deck and from the same deck read
back."""

PRELUDE = """
import io
import zelkor.zeduva as z
from decks import reloaded
e = z.export
def deck():
    p = z.Presentation()
    shapes = p.zeduva[0].shapes
    shapes.clear()
    shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 50, 20).text_frame.text = "top"
    group = shapes.add_group_shape()
    group.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 50, 20).text_frame.text = "grouped"
    inner = group.shapes.add_group_shape()
    inner.shapes.add_auto_shape(z.ShapeType.ELLIPSE, 0, 0, 5, 5).text_frame.text = "deeper"
    group.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 50, 20).text_frame.text = "after"
    table = shapes.add_table(0, 100, [50, 50], [20, 20])
    for r, row in enumerate(table.rows):
        for c, cell in enumerate(row):
            cell.text_frame.text = f"cell {r}{c}"
    return p
def svg(target):
    buffer = io.BytesIO()
    target.write_as_svg(buffer)
    return buffer.getvalue().decode().splitlines()[1:-1]
def html(p):
    buffer = io.BytesIO()
    p.save(buffer, e.SaveFormat.HTML, e.HtmlOptions())
    return buffer.getvalue().decode().splitlines()[1]
"""


def test_grouped_and_table_text_is_exported(build):
    out = build.run(prelude=PRELUDE, code="""
        live = deck()
        for p in (live, reloaded(live)):
            slide = p.zeduva[0]
            print(svg(slide))
            print(svg(slide.shapes[1]) == svg(slide)[3:16])
            print(html(p))
    """).stdout.splitlines()
    def span(text):
        return f"<text><tspan>{text}</tspan></text>"
    slide_svg = ["<g>", span("top"), "</g>",
                 "<g>", "<g>", span("grouped"), "</g>", "<g>", "<g>", span("deeper"), "</g>", "</g>",
                 "<g>", span("after"), "</g>", "</g>",
                 "<g>"] + [span(f"cell {r}{c}") for r in range(2) for c in range(2)] + ["</g>"]
    shape = '<div class="shape">'
    slide_html = ('<!DOCTYPE html><html><head></head><body><div class="slide" id="slide1">'
                  f'{shape}<p>top</p></div>'
                  f'{shape}{shape}<p>grouped</p></div>{shape}{shape}<p>deeper</p></div></div>'
                  f'{shape}<p>after</p></div></div>'
                  f'{shape}<p>cell 00</p><p>cell 01</p><p>cell 10</p><p>cell 11</p></div>'
                  '</div></body></html>')
    assert out == [str(slide_svg), "True", slide_html] * 2
