"""Works with OLE object frames: embeds a spreadsheet's bytes in a frame and links another frame
to a file, names the objects and shows one as an icon, replaces the embedded data, gives the
picture that stands in for the object an image and a fill mode, and reads the frames back from
a saved deck."""
import io

import zelkor.zeduva as z

OleEmbeddedDataInfo = z.dom.ole.OleEmbeddedDataInfo

presentation = z.Presentation()
shapes = presentation.zeduva[0].shapes
shapes.clear()  # the title slide's placeholders are not wanted here

sheet = shapes.add_ole_object_frame(50, 50, 300, 200, OleEmbeddedDataInfo(b"PK\3\4 cells", "xlsx"))
data = sheet.embedded_data
print("embedded", type(sheet).__name__, sheet.embedded_file_name, bytes(data.embedded_file_data), sheet.is_object_link)

report = shapes.add_ole_object_frame(400, 50, 200, 100, "Document.Class", "/shared/report.docx")
print("linked", report.object_prog_id, report.link_file_name, report.is_object_link)

sheet.object_name = "Budget"
sheet.is_object_icon = True
sheet.substitute_picture_title = "Budget sheet"
print("icon", sheet.is_object_icon, sheet.embedded_file_label, sheet.substitute_picture_title)

sheet.set_embedded_data(OleEmbeddedDataInfo(b"PK\3\4 newer cells", "xlsx"))
print("replaced", bytes(sheet.embedded_data.embedded_file_data))

picture = sheet.substitute_picture_format
picture.picture_fill_mode = z.PictureFillMode.TILE
picture.picture.image = presentation.images.add_image(b"GIF89a\x20\x00\x10\x00")
print("substitute picture", type(picture).__name__, picture.picture_fill_mode.name, picture.picture.image.content_type)

frame = z.IOleObjectFrame._cast_to(report).value
frame.update_automatic = True
print("through the interface", type(frame).__name__, frame.update_automatic, frame.link_path_long)

saved = io.BytesIO()
presentation.save(saved, z.export.SaveFormat.PPTX)
loaded = z.Presentation(io.BytesIO(saved.getvalue())).zeduva[0].shapes
print("read back", [(type(s).__name__, s.object_name, s.is_object_link) for s in loaded])
