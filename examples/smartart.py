"""Draws a team as a SmartArt organization chart: a head with an assistant and two leads, each
lead with the people who report to them, styled with a quick style and a colour set; the chart
walked level by level, a lead's team moved when a lead leaves, and the chart read back from the
saved deck."""
import io

import zelkor.zeduva as z

S = z.smartart


def outline(diagram):
    """Each node of the diagram as its level and text, depth first."""
    return [(node.level, node.text_frame.text) for node in diagram.all_nodes]


with z.Presentation() as deck:
    slide = deck.zeduva.add_empty_slide(deck.layout_zeduva.get_by_type(z.SlideLayoutType.BLANK))
    chart = slide.shapes.add_smart_art(40, 40, 640, 400, S.SmartArtLayoutType.ORGANIZATION_CHART)
    chart.quick_style = S.SmartArtQuickStyleType.MODERATE_EFFECT
    chart.color_style = S.SmartArtColorType.COLORFUL_ACCENT_COLORS

    head = chart.nodes.add_node()
    head.text_frame.text = "Grace (head)"
    assistant = head.child_nodes.add_node()
    assistant.text_frame.text = "Alan (assistant)"
    assistant.is_assistant = True
    for lead, team in (("Ada (design)", ["Edsger", "Barbara"]), ("Linus (build)", ["Ken"])):
        node = head.child_nodes.add_node()
        node.text_frame.text = lead
        node.organization_chart_layout = S.OrganizationChartLayoutType.LEFT_HANGING
        for person in team:
            node.child_nodes.add_node().text_frame.text = person
    print("chart", chart.layout.name, chart.quick_style.name, chart.color_style.name, "nodes", len(chart.all_nodes))
    print("outline", outline(chart))
    print("assistants", [node.text_frame.text for node in chart.all_nodes if node.is_assistant],
          "hanging", [node.text_frame.text for node in chart.all_nodes
                      if node.organization_chart_layout == S.OrganizationChartLayoutType.LEFT_HANGING])

    # Linus leaves: Ken now reports to Ada, ahead of her team.
    leads = head.child_nodes
    linus = leads[2]
    ada_team = leads[1].child_nodes
    ada_team.add_node_by_position(0).text_frame.text = linus.child_nodes[0].text_frame.text
    print("Linus removed:", linus.remove(), "leads", [node.text_frame.text for node in leads])
    print("outline", outline(chart))

    saved = io.BytesIO()
    deck.save(saved, z.export.SaveFormat.PPTX)
    saved.seek(0)
    with z.Presentation(saved) as again:
        read = again.zeduva[1].shapes[0]
        print("read back", type(read).__name__, read.layout.name, read.quick_style.name, outline(read) == outline(chart),
              [node.text_frame.text for node in read.all_nodes if node.is_assistant])
