"""Walks the text road as far as these types reach: hyperlinks made, compared and set on shapes
through their managers, then queried and removed for the whole presentation; the predefined
hyperlinks and field types; the format factory; and a shape's text frame, whose text is split
into paragraphs and portions, edited run by run, joined, highlighted and written as HTML."""
import zelkor.pictura as pictura
import zelkor.zeduva as z

with z.Presentation() as presentation:
    slide = presentation.zeduva[0]
    title = slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 300, 60)
    note = slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 100, 300, 60)

    site = z.Hyperlink("https://example.org")
    site.tooltip = "the project's site"
    framed = z.Hyperlink(site, "_blank", "opens apart", False, True, True)
    print("hyperlinks", site.action_type.name, site.external_url, framed.target_frame,
          "equal:", site.equals(z.Hyperlink("https://example.org")), site.equals(framed))
    print("next slide", z.Hyperlink.next_slide.action_type.name, "end of show", z.Hyperlink.end_show.action_type.name)

    title.hyperlink_click = site
    note.hyperlink_manager.set_internal_hyperlink_mouse_over(slide)
    queries = presentation.hyperlink_queries
    print("clicks", len(queries.get_hyperlink_clicks()), "mouse-overs", len(queries.get_hyperlink_mouse_overs()),
          "any", len(queries.get_any_hyperlinks()))
    queries.remove_all_hyperlinks()
    print("after removing", title.hyperlink_click, note.hyperlink_mouse_over, len(queries.get_any_hyperlinks()))

    print("fields", z.FieldType.slide_number.internal_string, z.FieldType.date_time3.internal_string,
          z.FieldType("custom").internal_string)
    print("formats", type(z.FormatFactory.instance).__name__,
          type(z.FormatFactory.instance.create_portion_format()).__name__)
    print("kinds", z.TextAlignment.CENTER.name, z.NullableBool.TRUE.value, z.TextUnderlineType.DOUBLE.value)

    frame = title.add_text_frame("Quarterly report\rsales grew")
    first = frame.paragraphs[0]
    first.portions[0].text = "Yearly report"
    first.portions.add(z.PortionFactory().create_portion(" (draft)"))
    print("paragraphs", [p.text for p in frame.paragraphs], "runs", [r.text for r in first.portions])
    extra = z.Paragraph()
    extra.text = "costs fell"
    frame.paragraphs.insert(1, extra)
    frame.paragraphs.add_from_html("<p>more <b>to</b> come</p>")
    frame.paragraphs.remove_at(frame.paragraphs.count - 1)
    print("text", repr(frame.text))
    frame.join_portions_with_same_formatting()
    print("joined", [r.text for r in first.portions])
    frame.highlight_text("report", pictura.Color(0xFFFFFF00))
    print("highlighted", [r.text for r in first.portions])
    print("html", frame.paragraphs.export_to_html(0, 1, None))
    first.portions[0].add_field(z.FieldType.slide_number)
    print("field", first.portions[0].field.type.internal_string, "on the slide:", first.slide == slide)
