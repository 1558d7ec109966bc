"""Walks the shape road: shapes drawn on a slide, moved and locked; a connector joining two of
them; a custom geometry path; a group; a shape cloned, reordered and removed; an ActiveX control;
and a shape's hyperlink found through the presentation; the slide cloned with its shapes, and the
deck saved and read back."""
import os
import tempfile

import zelkor.pictura as pictura
import zelkor.zeduva as z

with z.Presentation() as presentation:
    slide = presentation.zeduva[0]
    slide.shapes.clear()  # the title slide's placeholders are not wanted here
    shapes = slide.shapes
    box = shapes.add_auto_shape(z.ShapeType.RECTANGLE, 50, 50, 200, 100)
    circle = shapes.add_auto_shape(z.ShapeType.ELLIPSE, 400, 50, 100, 100)
    box.name, circle.name = "box", "circle"
    print("shapes", [(type(shape).__name__, shape.name, shape.shape_type.name) for shape in shapes])

    box.x, box.rotation = 80, 15
    print("box at", box.frame.x, box.frame.y, "turned", box.rotation, "on its slide:", box.slide == slide)
    box.auto_shape_lock.size_locked = True
    print("box size locked:", box.shape_lock.size_locked, "no locks:", box.shape_lock.no_locks)

    line = shapes.add_connector(z.ShapeType.BENT_CONNECTOR3, 0, 0, 10, 10)
    line.start_shape_connected_to, line.end_shape_connected_to = box, circle
    line.name = "line"
    line.reroute()
    print("connector from", line.start_shape_connected_to.name, "to", line.end_shape_connected_to.name)

    path = z.GeometryPath()
    path.move_to(0, 0)
    path.line_to(pictura.PointF(100, 0))
    path.cubic_bezier_to(120, 20, 120, 80, 100, 100)
    path.arc_to(width=50, heigth=50, start_angle=0, sweep_angle=90)
    path.close_figure()
    circle.set_geometry_path(path)
    print("circle path", [segment.path_command.name for segment in circle.get_geometry_paths()[0].path_data])

    group = shapes.add_group_shape()
    group.name = "group"
    inner = group.shapes.add_auto_shape(z.ShapeType.FIVE_POINTED_STAR, 0, 0, 20, 20)
    print("grouped:", inner.is_grouped, inner.parent_group == group, "outside the group:", len(shapes))

    copy = shapes.add_clone(box, 300, 200)
    copy.name = "copy"
    shapes.reorder(0, copy)
    print("after cloning", [shape.name for shape in shapes], "the copy at", copy.x, copy.y)
    shapes.remove(copy)

    player = slide.controls.add_control(z.ControlType.WINDOWS_MEDIA_PLAYER, 10, 300, 160, 90)
    player.properties.add("URL", "clip.mp4")
    print("controls", [control.name for control in slide.controls], "with", player.properties.count, "property,",
          "on the slide:", player.slide == slide)
    slide.controls.remove(player)

    box.hyperlink_manager.set_external_hyperlink_click("https://example.org/box")
    clicks = presentation.hyperlink_queries.get_hyperlink_clicks()
    print("links", box.hyperlink_click.external_url, [type(shape).__name__ for shape in clicks])

    clone = presentation.zeduva.add_clone(slide)
    print("the slide's clone holds", [shape.name for shape in clone.shapes],
          "its own:", clone.shapes[0] != box and clone.shapes[0].slide == clone)
    path = os.path.join(tempfile.mkdtemp(), "shapes.pptx")
    presentation.save(path, z.export.SaveFormat.PPTX)
    with z.Presentation(path) as reloaded:
        first = reloaded.zeduva[0]
        print("read back", [(type(shape).__name__, shape.name) for shape in first.shapes],
              "the box at", first.shapes[0].x, first.shapes[0].y, "linked to", first.shapes[0].hyperlink_click.external_url)
