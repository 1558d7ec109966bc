"""Walks the text road through frame formats and styles: a text-frame format set and read back
with its values in effect, the level formats of the presentation's and the master's text styles,
and the text of a deck saved and read back through the factory."""
import io

import zelkor.zeduva as z

frame = z.TextFrameFormat()
frame.margin_left, frame.margin_top = 12, 6.5
frame.anchoring_type = z.TextAnchorType.CENTER
frame.autofit_type = z.TextAutofitType.SHAPE
frame.wrap_text = z.NullableBool.FALSE
frame.column_count, frame.column_spacing = 2, 18
frame.rotation_angle = 90
effective = frame.get_effective()
print("frame margins", effective.margin_left, effective.margin_right, effective.margin_top, effective.margin_bottom)
print("frame", effective.anchoring_type.name, effective.autofit_type.name, "wrapped:", effective.wrap_text,
      "columns:", effective.column_count, effective.column_spacing, "turned:", frame.rotation_angle)

stream = io.BytesIO()
with z.Presentation() as presentation:
    master = presentation.masters[0]
    body = master.body_style
    print("styles", type(presentation.default_text_style).__name__, type(master.title_style).__name__,
          "levels:", z.TextStyle.MAX_LEVEL_COUNT, "of the master:", body.slide == master)
    print("a level kept:", body.get_level(0) == body.get_level(index=0),
          "in effect:", type(body.get_effective().get_level(0)).__name__)
    slide = presentation.zeduva[0]
    slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 300, 60).add_text_frame("Welcome")
    presentation.save(stream, z.export.SaveFormat.PPTX)

stream.seek(0)
text = z.PresentationFactory.instance.get_presentation_text(stream, z.TextExtractionArrangingMode.ARRANGED)
print("slides read back", len(text.zeduva_text), "with the texts", [s.text for s in text.zeduva_text])
