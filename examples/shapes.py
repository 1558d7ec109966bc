"""Walks the shape road as far as Python builds it itself: a custom geometry path drawn from a
start point, lines, a Bezier curve and an arc, then edited; and the kinds that name shapes and
their parts."""
import zelkor.pictura as pictura
import zelkor.zeduva as z

path = z.GeometryPath()
path.move_to(0, 0)
path.line_to(pictura.PointF(100, 0))
path.cubic_bezier_to(120, 20, 120, 80, 100, 100)
path.arc_to(width=50, heigth=50, start_angle=0, sweep_angle=90)
path.line_to(0, 100)
path.close_figure()
print("segments", len(path.path_data))

path.line_to(50, 50, 1)   # a corner put in after the start point
path.remove_at(len(path.path_data) - 2)
path.fill_mode = z.PathFillModeType.NONE
path.stroke = True
print("segments", len(path.path_data), "fill", path.fill_mode.name, "stroked", path.stroke)

print("a rectangle is", z.ShapeType(5).name, "and a title placeholder", z.PlaceholderType.TITLE.value)
try:
    path.fill_mode = 1
except TypeError as error:
    print("refused:", error)
