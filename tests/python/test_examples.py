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
        "segments 6",
        "segments 6 fill NONE stroked True",
        "a rectangle is RECTANGLE and a title placeholder 0",
        "refused: can't build PathFillModeType value from 'int'",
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
