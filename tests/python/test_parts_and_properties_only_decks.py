"""The custom XML parts of every shape a page holds, those drawn over a chart and those that draw a
diagram's nodes among them."""

PRELUDE = """
from decks import bytes_of, reloaded
import zelkor.zeduva as z
C, S = z.charts, z.smartart
def listed(deck):
    return [x.xml_as_string for x in deck.all_custom_xml_parts]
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
