"""Walks the slide road: a new presentation's master, layouts and title slide; slides added,
numbered and reordered; speaker notes; a clone that carries the slide's shapes and notes;
sections; headers and footers set once for the whole presentation; the slide size, a transition
and how the show runs; the deck saved and read back."""
import io

import zelkor.zeduva as z

with z.Presentation() as presentation:
    slides, layouts = presentation.zeduva, presentation.layout_zeduva
    master = presentation.masters[0]
    print("master", master.name, "with", [layout.name for layout in master.layout_zeduva])

    content = layouts.get_by_type(z.SlideLayoutType.TITLE_AND_OBJECT)
    agenda = slides.add_empty_slide(content)
    agenda.name = "Agenda"
    title, body = agenda.shapes  # the placeholders of the layout, which stand where the layout's stand
    title.text_frame.text, body.text_frame.text = "Agenda", "Plan for today"
    notes = agenda.notes_slide_manager.add_notes_slide()
    notes.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 40, 300, 880, 200).add_text_frame("Welcome everyone")
    print("notes of", notes.parent_slide.name)

    details = slides.add_clone(agenda)
    details.name = "Details"
    copied = details.notes_slide_manager.notes_slide
    print("the clone carries", [str(shape.text_frame) for shape in details.shapes], "and notes",
          [str(shape.text_frame) for shape in copied.shapes], "of", copied.parent_slide.name)
    slides.reorder(1, details)
    print("slides", [(slide.slide_number, slide.name or "(title)") for slide in slides])
    print("the content layout is followed by", [slide.name for slide in content.get_depending_zeduva()])

    presentation.sections.add_section("Opening", slides[0])
    presentation.sections.add_section("Body", details)
    print("sections", [(section.name, len(section.get_zeduva_list_of_section())) for section in presentation.sections])

    presentation.header_footer_manager.set_all_slide_numbers_visibility(True)
    print("slide numbers shown", all(slide.header_footer_manager.is_slide_number_visible for slide in slides))

    presentation.slide_size.set_size(z.ZeduvAizeType.A4_PAPER, z.ZeduvAizeScaleType.ENSURE_FIT)
    print("slide size", presentation.slide_size.type.name, presentation.slide_size.orientation.name)

    transition = agenda.slide_show_transition
    transition.advance_on_click = False
    transition.advance_after_time = 3000
    show = presentation.slide_show_settings
    show.loop = True
    print("agenda advances after", transition.advance_after_time, "ms; the show loops:", show.loop)

    details.remove()
    print("after removing the details", [slide.name or "(title)" for slide in slides])

    saved = io.BytesIO()
    presentation.save(saved, z.export.SaveFormat.PPTX)
    saved.seek(0)
    with z.Presentation(saved) as reloaded:
        print("read back", [(slide.name or "(title)", len(slide.shapes)) for slide in reloaded.zeduva],
              "in sections", [section.name for section in reloaded.sections])
