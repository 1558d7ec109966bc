"""The user scripts under examples/ run to their end and print what their road reaches."""
import pathlib

import pytest

EXAMPLES = pathlib.Path(__file__).resolve().parents[2] / "examples"

EXPECTED = {
    "presentation_document.py": [
        "created Presentation 2026-12-19 09:00:00",
        "read Presentation with PPTX interrupted: False",
        "signatures 1",
        "stream 6 b'slides'",
        "product Zelkor.Zeduva",
    ],
    "shapes.py": [
        "shapes [('AutoShape', 'box', 'RECTANGLE'), ('AutoShape', 'circle', 'ELLIPSE')]",
        "box at 80.0 50.0 turned 15.0 on its slide: True",
        "box size locked: True no locks: False",
        "connector from box to circle",
        "circle path ['MOVE_TO', 'LINE_TO', 'CUBIC_BEZIER_TO', 'ARC_TO', 'CLOSE']",
        "grouped: True True outside the group: 4",
        "after cloning ['copy', 'box', 'circle', 'line', 'group']",
        "controls ['WINDOWS_MEDIA_PLAYER0'] with 1 property, on the slide: True",
        "links https://example.org/box ['AutoShape']",
    ],
    "slides.py": [
        "master Master with ['Title Slide', 'Title and Content', 'Section Header', 'Two Content', 'Title Only', 'Blank']",
        "slides [(1, '(title)'), (2, 'Details'), (3, 'Agenda')]",
        "the content layout is followed by ['Details', 'Agenda']",
        "notes of Agenda",
        "sections [('Opening', 1), ('Body', 2)]",
        "slide numbers shown True",
        "slide size A4_PAPER LANDSCAPE",
        "agenda advances after 3000 ms; the show loops: True",
        "after removing the details ['(title)', 'Agenda']",
    ],
    "text.py": [
        "hyperlinks HYPERLINK https://example.org _blank equal: True False",
        "next slide JUMP_NEXT_SLIDE end of show JUMP_END_SHOW",
        "clicks 1 mouse-overs 1 any 2",
        "after removing None None 0",
        "fields slidenum datetime3 custom",
        "formats FormatFactory IPortionFormat",
        "kinds CENTER 1 3",
    ],
    # A deck read back is a new presentation, whose title slide holds no text.
    "text_frames_and_styles.py": [
        "frame margins 12.0 7.2 6.5 3.6",
        "frame CENTER SHAPE wrapped: False columns: 2 18.0 turned: 90.0",
        "styles TextStyle TextStyle levels: 9 of the master: True",
        "a level kept: True in effect: IParagraphFormatEffectiveData",
        "slides read back 1 with the texts ['']",
    ],
    "slides_and_comments.py": [
        "layouts 9 of which two columns: True",
        "comments [('Check the title', '2026-12-19'), ('Done', '2026-12-20')] reply to Check the title",
        "authors ['Ada']",
    ],
}


@pytest.mark.parametrize("script", sorted(p.name for p in EXAMPLES.glob("*.py")))
def test_example_runs(build, script):
    out = build.run((EXAMPLES / script).read_text()).stdout.splitlines()
    if script in EXPECTED:
        assert out == EXPECTED[script]
    else:
        assert out
