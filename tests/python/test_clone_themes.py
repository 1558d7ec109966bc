"""The theme that slides cloned into another deck bring: each brought master takes a copy of the
theme it read in its own deck (colours, fonts, formats), once per source master, so that the clones
read what their sources read, also once the target is saved and read back, and whatever either
deck's master theme says later; the override themes of a slide and of a layout come along too."""

PRELUDE = """
import zelkor.zeduva as z
from zelkor.pictura import Color
from decks import reloaded
S, T = z.ShapeType, z.SlideLayoutType
RED = Color(0xFFFF0000)
def deck(accent1=None, font=None, width=None):
    # a deck whose master theme says the accent 1, font scheme name and first line width given
    # (a theme nothing touched where none is given); slides: "plain" on Title Slide, "other" on
    # Title Only, "own" with an override theme of its own colours (accent 2 given)
    p = z.Presentation()
    mt = p.master_theme
    if accent1 is not None:
        mt.color_scheme.accent1.color = Color(accent1)
    if font is not None:
        mt.font_scheme.name = font
        mt.font_scheme.minor.latin_font = z.FontData(font + " Body")
    if width is not None:
        mt.format_scheme.line_styles[0].width = width
    p.zeduva[0].name = "plain"
    p.zeduva.add_empty_slide(p.layout_zeduva.get_by_type(T.TITLE_ONLY)).name = "other"
    own = p.zeduva.add_empty_slide(p.layout_zeduva.get_by_type(T.TITLE))
    own.name = "own"
    own.theme_manager.override_theme.init_color_scheme()
    own.theme_manager.override_theme.color_scheme.accent2.color = Color(0xFF0000AA)
    for s in p.zeduva:
        box = s.shapes.add_auto_shape(S.RECTANGLE, 0, 0, 10, 10)
        box.name = "box"
        box.fill_format.fill_type = z.FillType.SOLID
        box.fill_format.solid_fill_color.scheme_color = z.SchemeColor.ACCENT1
    return p
def shown(s):
    # the box's fill, then the slide's theme in effect: accent 1, accent 2, font scheme name, minor
    # Latin font, first line style's width
    d = s.create_theme_effective()
    c = d.get_color_scheme(RED)
    box = [x for x in s.shapes if x.name == "box"][0]
    return (f"{box.fill_format.solid_fill_color.color.argb & 0xFFFFFFFF:08X}", f"{c.accent1.argb & 0xFFFFFFFF:08X}",
            f"{c.accent2.argb & 0xFFFFFFFF:08X}", d.font_scheme.name, str(d.font_scheme.minor.latin_font),
            d.format_scheme.get_line_styles(RED)[0].width)
"""


# each slide's box fill and theme in effect (see shown) in a, b and c: the slide "own" has its
# accent 2, b's "other" is on the layout with its own colours
ALPHA = ["'FFC00000', 'FFC00000', 'FFD9822B', 'Alpha', 'Alpha Body', 2.5"] * 2 + \
        ["'FFC00000', 'FFC00000', 'FF0000AA', 'Alpha', 'Alpha Body', 2.5"]
BETA = ["'FF00B050', 'FF00B050', 'FFD9822B', None, 'None', 0.5", "'FF7030A0', 'FF7030A0', 'FFD9822B', None, 'None', 0.5",
        "'FF00B050', 'FF00B050', 'FF0000AA', None, 'None', 0.5"]
UNTOUCHED = ["'FF2E6FAC', 'FF2E6FAC', 'FFD9822B', None, 'None', 0.5"] * 2 + \
            ["'FF2E6FAC', 'FF2E6FAC', 'FF0000AA', None, 'None', 0.5"]


def test_slides_merged_from_three_decks_read_the_themes_of_their_own_decks(build):
    # a deck with its own colours, fonts and line width, one with other colours and a layout that
    # overrides them, and one whose theme nothing touched: their 9 slides cloned into q, whose
    # master theme says other colours, fonts and width than all of them; then a's and q's master
    # themes change
    out = build.run(prelude=PRELUDE, code="""
        a = deck(0xFFC00000, "Alpha", 2.5)
        b = deck(0xFF00B050)
        b.zeduva[1].layout_slide.theme_manager.override_theme.init_color_scheme()
        b.zeduva[1].layout_slide.theme_manager.override_theme.color_scheme.accent1.color = Color(0xFF7030A0)
        c = deck()
        q = deck(0xFF123456, "Target", 9.0)
        print([shown(s) for d in (a, b, c) for s in d.zeduva])
        for d in (a, b, c):
            for s in d.zeduva:
                q.zeduva.add_clone(s)
        a.master_theme.color_scheme.accent1.color = RED
        q.master_theme.color_scheme.accent1.color = Color(0xFF654321)
        for q in (q, reloaded(q)):
            print(len(q.masters), [shown(s) for s in q.zeduva])
    """).stdout.splitlines()
    rows = [f"({row})" for row in ALPHA + BETA + UNTOUCHED]
    # q's slides follow q's theme (its slide "own" keeps the colours it copied when it was made)
    own = ["('FF654321', 'FF654321', 'FFD9822B', 'Target', 'Target Body', 9.0)"] * 2 + \
          ["('FF123456', 'FF123456', 'FF0000AA', 'Target', 'Target Body', 9.0)"]
    # one master brought for each deck's master
    assert out == [f"[{', '.join(rows)}]"] + [f"4 [{', '.join(own + rows)}]"] * 2


def test_a_master_or_layout_cloned_into_another_deck_brings_the_theme_it_read(build):
    # a's master cloned into q, a's layout into r: they and the layouts under the master read a's
    # theme; a master with a theme of its own in force brings that theme; the same once read back
    out = build.run(prelude=PRELUDE, code="""
        def theme(page):
            d = page.create_theme_effective()
            return f"{d.get_color_scheme(RED).accent1.argb & 0xFFFFFFFF:08X} {d.font_scheme.name}"
        a = deck(0xFFC00000, "Alpha", 2.5)
        q, r = deck(0xFF123456, "Target"), deck(0xFF123456, "Target")
        q.masters.add_clone(a.masters[0])
        r.layout_zeduva.add_clone(a.zeduva[1].layout_slide)
        own = deck()
        own.masters[0].theme_manager.override_theme = a.master_theme
        own.masters[0].theme_manager.is_override_theme_enabled = True
        q.zeduva.add_clone(own.zeduva[0])
        for q, r in ((q, r), (reloaded(q), reloaded(r))):
            print(theme(q.masters[1]), {theme(x) for x in q.masters[1].layout_zeduva}, theme(r.layout_zeduva[-1]),
                  theme(r.layout_zeduva[-1].master_slide), theme(q.masters[2]), theme(q.zeduva[-1]), theme(q.zeduva[0]))
    """).stdout.splitlines()
    assert out == ["FFC00000 Alpha {'FFC00000 Alpha'} FFC00000 Alpha FFC00000 Alpha FFC00000 Alpha FFC00000 Alpha "
                   "FF123456 Target"] * 2


def test_layouts_and_slides_cloned_from_one_master_bring_it_once(build):
    # the first layout clone brings a's master with its copy of the layout; a second clone of the
    # layout is a new layout under that master, and a slide on a's layouts reuses it too
    out = build.run(prelude=PRELUDE, code="""
        a, b = deck(0xFFC00000), deck()
        layout = a.zeduva[1].layout_slide
        b.layout_zeduva.add_clone(layout), b.layout_zeduva.add_clone(layout)
        b.zeduva.add_clone(a.zeduva[0])
        for deck_ in (b, reloaded(b)):
            brought = deck_.masters[1]
            print(len(deck_.masters), len(brought.layout_zeduva), deck_.zeduva[-1].layout_slide.master_slide == brought,
                  [x.name for x in brought.layout_zeduva].count(layout.name))
    """).stdout.splitlines()
    assert out == ["2 7 True 2"] * 2


def test_a_layout_whose_master_left_its_deck_brings_a_clone_of_that_master_back(build):
    out = build.run(prelude=PRELUDE, code="""
        p = deck()
        gone = p.masters.add_clone(p.masters[0])
        layout = gone.layout_zeduva[1]
        p.masters.remove(gone)
        clone = p.layout_zeduva.add_clone(layout)
        for deck_ in (p, reloaded(p)):
            print(len(deck_.masters), deck_.masters[1].layout_zeduva[1].name == layout.name)
        print(clone.master_slide == p.masters[1])
    """).stdout.splitlines()
    assert out == ["2 True"] * 2 + ["True"]
