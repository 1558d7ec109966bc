"""Walks the text road as far as these types reach: hyperlinks made, compared and set on shapes
through their managers, then queried and removed for the whole presentation; the predefined
hyperlinks and field types; and the format factory."""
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
