"""Where an object lies decides what a deck takes and what its file holds: a change brings or
refuses another deck's object by what is given (whatever the member declares), hands an object
over only once it stored it, and copies what lies under something of no deck; a link that no
longer leads into its deck reads None, live and reopened; a deck's file holds no text of another
deck nor of what it removed."""

import pytest

PRELUDE = """
from decks import box, bytes_of as saved, effect, reloaded
import zelkor.zeduva as z
A, C = z.animation, z.charts
def holds(data, text):
    return text.encode('utf-16-le') in data or text.encode() in data
def chart(p):
    return p.zeduva[0].shapes.add_chart(C.ChartType.CLUSTERED_COLUMN, 0, 0, 40, 30)
def attempt(call):
    try:
        call()
        return 'taken'
    except RuntimeError as error:
        return str(error).split('(', 1)[1]
"""

# What deck a holds (its text "SECRET OF A"), the object t of deck b that is given some of it (as
# `given`), and what b reads of t afterwards; a's object is then edited, which no byte of b's file
# shows.
OTHER_DECK = [
    # a member typed `object` given another deck's shape
    ("x = box(a, 'SECRET OF A')", "t = chart(b).chart_data", "t.chart_data_workbook.get_cell(0, 'B2').value = x",
     "t.chart_data_workbook.get_cell(0, 'B2').value", "x.text_frame.text = 'EDITED'"),
    ("x = box(a, 'SECRET OF A')", "t = chart(b).chart_data.categories[0]", "t.as_literal = x", "t.as_literal",
     "x.text_frame.text = 'EDITED'"),
    # a composite argument: a range of another deck's cells
    ("w = chart(a).chart_data.chart_data_workbook; x = w.get_cell(0, 'B1', 'SECRET OF A');"
     "cells = w.get_cell_collection('Sheet1!B1', False)", "t = chart(b).chart_data.series",
     "t.add(cells, C.ChartType.CLUSTERED_COLUMN)", "len(t)", "x.value = 'EDITED'"),
    # a hyperlink of another deck that leads to one of its slides, given to a shape and to a run
    ("a.zeduva.add_empty_slide(a.layout_zeduva[0]).shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 1, 1)"
     ".text_frame.text = 'SECRET OF A'; x = box(a, 'x'); x.hyperlink_manager.set_internal_hyperlink_click(a.zeduva[1])",
     "t = box(b, 'b')", "t.hyperlink_click = x.hyperlink_click", "t.hyperlink_click",
     "a.zeduva[1].shapes[0].text_frame.text = 'EDITED'"),
    ("a.zeduva.add_empty_slide(a.layout_zeduva[0]).shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 1, 1)"
     ".text_frame.text = 'SECRET OF A'; x = box(a, 'x'); x.hyperlink_manager.set_internal_hyperlink_click(a.zeduva[1])",
     "t = box(b, 'b').text_frame.paragraphs[0].portions[0].portion_format",
     "t.hyperlink_mouse_over = x.hyperlink_click", "t.hyperlink_mouse_over",
     "a.zeduva[1].shapes[0].text_frame.text = 'EDITED'"),
    # a custom error value of a point given another deck's cell
    ("x = chart(a).chart_data.chart_data_workbook.get_cell(0, 'B1', 'SECRET OF A')",
     "s = chart(b).chart_data.series[0]; s.error_bars_y_format.value_type = C.ErrorBarValueType.CUSTOM;"
     "t = s.data_points[0].error_bars_custom_values.y_plus",
     "t.as_cell = x", "t.data_source_type", "x.value = 'EDITED'"),
    # the effect whose background an effect's text animation animates
    ("x = effect(a, box(a, 'SECRET OF A'))", "t = effect(b, box(b, 'b')).text_animation",
     "t.effect_animate_background_shape = x", "t.effect_animate_background_shape",
     "x.target_shape.text_frame.text = 'EDITED'"),
]


def test_a_deck_given_another_decks_object_by_any_member_refuses_or_copies_it(build):
    code = "\n".join(f"""
a, b = z.Presentation(), z.Presentation()
{made}
{target}
before, was = saved(b), {read}
told = attempt(lambda: exec({given!r}))
data = saved(b)
{edit}
print(told, {read} == was, holds(data, 'SECRET OF A'), saved(b) == data, data == before)
""" for made, target, given, read, edit in OTHER_DECK)
    out = build.run(prelude=PRELUDE, code=code).stdout.splitlines()
    refused = "System.ArgumentException): The {} is in another presentation. (Parameter '{}') True False True True"
    assert out == [
        refused.format("object", "value"),
        refused.format("object", "value"),
        refused.format("object", "cellsWithSeriesName"),
        refused.format("slide", "value"),
        refused.format("slide", "value"),
        refused.format("object", "value"),
        refused.format("object", "value"),
    ]


def test_a_refused_call_hands_nothing_over_and_a_part_of_a_free_object_is_copied(build):
    out = build.run(prelude=PRELUDE, code="""
        a, b = z.Presentation(), z.Presentation()
        ea, eb = effect(a, box(a, 'SECRET OF A')), effect(b, box(b, 'b'))
        # a refused insert leaves the behaviour made in Python free: b takes that very behaviour
        m = A.MotionEffect()
        print(attempt(lambda: ea.behaviors.insert(99, m)).split(')')[0])
        eb.behaviors.add(m)
        m.timing.duration = 42
        print(eb.behaviors[0] == m, eb.behaviors[0].timing.duration, reloaded(b).zeduva[0].timeline.main_sequence[0].behaviors[0].timing.duration)
        # the timing of a behaviour that lies in no deck is no deck's: b takes a copy of it
        free = A.MotionEffect()
        free.timing.duration = 5
        eb.timing = free.timing
        ea.behaviors.add(free)
        data = saved(b)
        free.timing.duration = 9
        print(eb.timing == free.timing, eb.timing.duration, saved(b) == data)
    """).stdout.splitlines()
    assert out == ["System.ArgumentOutOfRangeException", "True 42.0 42.0", "False 5.0 True"]


def test_a_part_of_a_removed_paragraph_is_copied_and_its_text_is_in_no_file(build):
    out = build.run(prelude=PRELUDE, code="""
        p, other = z.Presentation(), z.Presentation()
        frame = box(p, 'kept').text_frame
        frame.paragraphs.add(z.Paragraph())
        gone = frame.paragraphs[1]
        gone.text = 'REMOVED WORDS'
        tab = gone.paragraph_format.tabs.add(10, z.TabAlignment.LEFT)
        frame.paragraphs.remove(gone)
        for deck, tabs in ((p, frame.paragraphs[0].paragraph_format.tabs),
                           (other, box(other, 'o').text_frame.paragraphs[0].paragraph_format.tabs)):
            tabs.add(tab)
            data = saved(deck)
            tab.position = 30
            print(tabs[0] == tab, tabs[0].position, holds(data, 'REMOVED WORDS'), saved(deck) == data,
                  reloaded(deck).zeduva[0].shapes[-1].text_frame.paragraphs[0].paragraph_format.tabs[0].position)
            tab.position = 10
    """).stdout.splitlines()
    assert out == ["False 10.0 False True 10.0"] * 2


def test_a_link_to_a_shape_taken_off_its_page_reads_none_live_and_reopened(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        gone, kept = box(p, 'GONE SHAPE'), box(p, 'kept')
        joint = p.zeduva[0].shapes.add_connector(z.ShapeType.BENT_CONNECTOR3, 0, 0, 10, 10)
        joint.start_shape_connected_to, joint.end_shape_connected_to = gone, kept
        p.zeduva[0].shapes.remove(gone)
        data = saved(p)
        back = reloaded(p).zeduva[0].shapes[-1]
        print(joint.start_shape_connected_to, joint.end_shape_connected_to.name == kept.name, holds(data, 'GONE SHAPE'),
              back.start_shape_connected_to, back.end_shape_connected_to.text_frame.text)
    """).stdout.splitlines()
    assert out == ["None True False None kept"]


def test_an_effects_text_animation_lies_with_it_and_names_no_removed_effect(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        kept, gone = effect(p, box(p, 'kept')), effect(p, box(p, 'GONE EFFECT'))
        text = kept.text_animation
        text.build_type = A.BuildType.BY_LEVEL_PARAGRAPHS1
        text.effect_animate_background_shape = gone
        print(text.effect_animate_background_shape == gone)
        p.zeduva[0].timeline.main_sequence.remove(gone)
        back = reloaded(p).zeduva[0].timeline.main_sequence[0].text_animation
        print(text.effect_animate_background_shape, back.effect_animate_background_shape, back.build_type.name)
    """).stdout.splitlines()
    assert out == ["True", "None None BY_LEVEL_PARAGRAPHS1"]


def test_a_transition_given_another_decks_sound_takes_its_own_clip_of_it(build):
    out = build.run(prelude=PRELUDE + "from decks import WAVE\n", code="""
        a, b = z.Presentation(), z.Presentation()
        box(a, 'a')
        box(b, 'SECRET OF B')
        clip = b.audios.add_audio(WAVE)
        transition = a.zeduva[0].slide_show_transition
        transition.sound = clip
        data = saved(a)
        b.audios.add_audio(WAVE + b'more')
        back = reloaded(a)
        print(len(a.audios), transition.sound == a.audios[0], transition.sound == clip, holds(data, 'SECRET OF B'),
              saved(a) == data, len(back.audios), back.zeduva[0].slide_show_transition.sound == back.audios[0])
    """).stdout.splitlines()
    assert out == ["1 True False False True 1 True"]


# A rich deck whose shape locks, adjust values, colour steps, chart parts, error values, table
# format, text animation, transition and theme styles are set, so that a save writes them; `told`
# gives those of KINDS that a deck holds and that do not tell they lie in it.
PARTS = """
import ctypes, audit, probe
from decks import rich
p = rich('M')
s, sh = p.zeduva[0], p.zeduva[0].shapes
s.slide_show_transition.type = z.slideshow.TransitionType.FADE
s.slide_show_transition.value.from_black = True
s.timeline.main_sequence[0].text_animation.build_type = A.BuildType.BY_LEVEL_PARAGRAPHS1
x = sh[0]
x.shape_lock.size_locked = True
x.fill_format.fill_type = z.FillType.SOLID
x.fill_format.solid_fill_color.color_transform.add(z.ColorTransformOperation.TINT, 0.5)
[y for y in sh if type(y).__name__ == 'Connector'][0].adjustments[0].raw_value = 1
ch = [y for y in sh if hasattr(y, 'chart_data')][0]
series = ch.chart_data.series[0]
series.error_bars_y_format.value_type = C.ErrorBarValueType.CUSTOM
series.data_points[0].error_bars_custom_values.y_plus.as_literal_double = 3
sources = series.data_points.data_source_type_for_error_bars_custom_values
sources.data_source_type_for_y_plus_values = C.DataSourceType.DOUBLE_LITERALS
ch.rotation_3d.rotation_x = 10
ch.back_wall.thickness = 3
ch.axes.vertical_axis.format.fill.fill_type = z.FillType.SOLID
table = [y for y in sh if hasattr(y, 'rows')][0]
table.table_format.fill_format.fill_type = z.FillType.SOLID
p.master_theme.format_scheme.effect_styles[0].effect_format.enable_inner_shadow_effect()
strays = probe.managed('Strays', ctypes.py_object, ctypes.c_void_p, cls='Zelkor.WrpGen.Testing.DecksProbe')
deck_of = probe.converter(z, '_Z43wrpPy_conv_py_to_clr_15325932_IPresentationP7_objectP10VariantArg')
def told(deck):
    audit.walk(deck)
    return sorted({line.split(' :: ')[0] for line in strays(deck_of(deck).value).splitlines()} & KINDS)
"""

KINDS = ["AdjustValue", "AdjustValueCollection", "AutoShapeLock", "AxesManager", "AxisFormat", "BaseShapeLock",
         "ChartDataPointLevelsManager", "ChartDataWorksheetCollection", "ChartSeriesGroupCollection", "ChartWall",
         "ColorOperationCollection", "ColumnCollection", "ColumnFormat", "ConnectorLock",
         "DataSourceTypeForErrorBarsCustomValues", "DoubleChartValue", "EffectStyle", "EffectStyleCollection",
         "ErrorBarsCustomValues", "ExtraColorSchemeCollection", "FillFormatCollection", "GraphicalObjectLock",
         "GroupShapeLock", "LineFormatCollection", "OptionalBlackTransition", "PictureFrameLock",
         "PieSplitCustomPointCollection", "Rotation3D", "RowCollection", "RowFormat", "SmartArtShapeCollection",
         "TableFormat", "TextAnimation", "TextAnimationCollection", "ZeduvAhowTransition"]


def test_the_parts_of_a_deck_tell_they_lie_in_it_live_reopened_and_cloned(build):
    out = build.run(prelude=PRELUDE + PARTS.replace("KINDS", f"set({KINDS!r})"), code="""
        other = z.Presentation()
        other.zeduva.add_clone(s)
        print(told(p), told(reloaded(p)), told(other), told(reloaded(other)))
    """).stdout.splitlines()
    assert out == ["[] [] [] []"]


def test_a_layout_or_master_that_slides_follow_is_not_removed(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        used = p.zeduva[0].layout_slide
        used.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 1, 1).text_frame.text = 'LAYOUT TEXT'
        p.zeduva.add_empty_slide(used)
        before = saved(p)
        for remove in (lambda: p.layout_zeduva.remove(used), lambda: used.remove(),
                       lambda: p.masters[0].layout_zeduva.remove(used), lambda: p.masters.remove_at(0)):
            print(attempt(remove))
        print(len(p.layout_zeduva), len(p.masters), saved(p) == before, p.zeduva[1].layout_slide in p.layout_zeduva)
        # once no slide follows it, it goes, and its text with it
        unused = p.layout_zeduva[-1]
        unused.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 1, 1).text_frame.text = 'UNUSED TEXT'
        p.layout_zeduva.remove(unused)
        print(len(p.layout_zeduva), holds(saved(p), 'UNUSED TEXT'), holds(saved(p), 'LAYOUT TEXT'))
    """).stdout.splitlines()
    layout = "System.InvalidOperationException): The layout is used by slides 1, 2: give them another layout before removing it."
    master = layout.replace("layout is", "master is")
    assert out == [layout] * 3 + [master, "6 1 True True", "5 False True"]


def test_a_footer_replaced_in_its_placeholder_is_the_footer_text(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        slide = p.zeduva[0]
        manager = slide.header_footer_manager
        manager.set_footer_visibility(True)
        manager.set_footer_text('Client ACME-SECRET')
        z.util.SlideUtil.find_and_replace_text(p, True, 'ACME-SECRET', 'XYZ', None)
        def footer(s):
            return [x.text_frame.text for x in s.shapes if x.placeholder and x.placeholder.type == z.PlaceholderType.FOOTER]
        data = saved(p)
        manager.set_footer_visibility(False)
        hidden = saved(p)
        manager.set_footer_visibility(True)
        print(footer(slide), holds(data, 'ACME-SECRET'), holds(hidden, 'ACME-SECRET'), holds(hidden, 'Client XYZ'),
              footer(reloaded(p).zeduva[0]))
        manager.set_footer_visibility(False)
        manager.set_footer_text('later')
        manager.set_footer_visibility(True)
        print(footer(slide))
    """).stdout.splitlines()
    assert out == ["['Client XYZ'] False False True ['Client XYZ']", "['later']"]


# A link of each kind that the model's rule calls one (a field declared as a place, or as
# `object`): what holds it and the target made in deck p, the link set, how the target goes,
# and the link's read, live and on the deck read back.
LINKS = [
    ("e = effect(p, box(p, 'kept')); c = A.CommandEffect(); e.behaviors.add(c); gone = box(p, 'GONE TEXT')",
     "c.shape_target = gone", "p.zeduva[0].shapes.remove(gone)",
     "d.zeduva[0].timeline.main_sequence[0].behaviors[0].shape_target"),
    ("e = effect(p, box(p, 'kept')); c = A.SetEffect(); e.behaviors.add(c); gone = box(p, 'GONE TEXT')",
     "c.to = gone", "p.zeduva[0].shapes.remove(gone)",
     "d.zeduva[0].timeline.main_sequence[0].behaviors[0].to"),
    ("gone = box(p, 'GONE TEXT'); author = p.comment_authors.add_author('Ann', 'AN')",
     "author.comments.add_modern_comment('hi', p.zeduva[0], gone, PointF(1, 2), datetime.datetime(2026, 1, 2))",
     "p.zeduva[0].shapes.remove(gone)", "d.comment_authors[0].comments[0].shape"),
    ("kept = chart(p); gone = chart(p); cell = gone.chart_data.chart_data_workbook.get_cell(0, 'B9', 'GONE TEXT')",
     "kept.chart_data.series[0].data_points[0].label.value_from_cell = cell", "p.zeduva[0].shapes.remove(gone)",
     "d.zeduva[0].shapes[-1].chart_data.series[0].data_points[0].label.value_from_cell"),
]


def test_a_link_to_what_was_removed_reads_none_live_and_reopened_and_is_in_no_file(build):
    code = "\n".join(f"""
p = z.Presentation()
{made}
{linked}
{removed}
data = saved(p)
d = p
live = {read}
d = reloaded(p)
print(live, {read}, holds(data, 'GONE TEXT'))
""" for made, linked, removed, read in LINKS)
    out = build.run(prelude=PRELUDE + "import datetime\nfrom zelkor.pictura import PointF\n", code=code).stdout.splitlines()
    assert out == ["None None False"] * len(LINKS)


def test_the_header_and_footer_managers_and_their_pages_lie_in_their_deck(build):
    # Every page's manager asked for and set (a slide's and its notes', layouts', masters', the notes
    # and handout masters', the presentation's): none of them, nor any page they keep, is among the
    # objects of the deck that do not tell they lie in it, live, reopened, and in a deck that a
    # slide and a master were cloned into.
    out = build.run(prelude=PRELUDE, code="""
        import ctypes, probe
        strays = probe.managed('Strays', ctypes.py_object, ctypes.c_void_p, cls='Zelkor.WrpGen.Testing.DecksProbe')
        deck_of = probe.converter(z, '_Z43wrpPy_conv_py_to_clr_15325932_IPresentationP7_objectP10VariantArg')
        def managers(deck):
            return sorted(line.split(' :: ')[0] for line in strays(deck_of(deck).value).splitlines()
                          if 'HeaderFooter' in line.split(' :: ')[0])
        p = z.Presentation()
        slide = p.zeduva[0]
        slide.notes_slide_manager.add_notes_slide().header_footer_manager.set_header_text('notes')
        p.master_notes_slide_manager.set_default_master_notes_slide().header_footer_manager.set_header_text('notes master')
        p.master_handout_slide_manager.set_default_master_handout_slide().header_footer_manager.set_header_text('handout')
        p.header_footer_manager.set_all_footers_text('footer')
        p.header_footer_manager.set_all_date_times_visibility(True)
        other = z.Presentation()
        other.zeduva.add_clone(slide)
        other.masters.add_clone(p.masters[0])
        print(managers(p), managers(reloaded(p)), managers(other), managers(reloaded(other)))
    """).stdout.splitlines()
    assert out == ["[] [] [] []"]


# How a deck `a` comes to hold a master `m` that it then removes, which leaves nothing of it in a's
# file while the masters kept keep their themes. A master brought with a theme of its own (from
# another deck) shares it with no other master, nor does a clone of it, in any deck.
REMOVED_MASTERS = [
    # a slide of a cloned onto a layout of c brings c's master (which c brought from b with its
    # theme), then a takes a clone of that master of c again, after c renamed a placeholder of it
    ("c.zeduva.add_clone(b.zeduva[0]); layout = c.layout_zeduva[10];"
     "a.zeduva.add_clone(a.zeduva[0], layout);"
     "[x for x in layout.shapes if x.placeholder.type == z.PlaceholderType.FOOTER][0].name = 'MARKER1';"
     "m = a.masters.add_clone(c.masters[1])"),
    # a brought master cloned in its deck, and the first one, renamed, removed
    ("x = a.masters.add_clone(b.masters[0]); a.masters.add_clone(x); x.layout_zeduva[0].shapes[0].name = 'MARKER1';"
     "m = x"),
    # a master that takes the deck's own master theme, edited after: the theme stays the deck's
    ("m = a.masters.add_clone(a.masters[0]); m.layout_zeduva[0].shapes[0].name = 'MARKER1';"
     "m.theme_manager.is_override_theme_enabled, m.theme_manager.override_theme = True, a.master_theme;"
     "a.master_theme.name = 'KEPT'"),
    # two masters given the master theme of another deck, the first of them removed
    ("m = a.masters.add_clone(a.masters[0]); m.layout_zeduva[0].shapes[0].name = 'MARKER1'\n"
     "for x in (m, a.masters[0]): x.theme_manager.is_override_theme_enabled, x.theme_manager.override_theme = True, c.master_theme"),
]


def test_a_removed_master_leaves_nothing_of_it_in_the_file(build):
    code = "\n".join(f"""
a, b, c = z.Presentation(), z.Presentation(), z.Presentation()
{made}
a.masters.remove(m)
data = saved(a)
back = reloaded(a)
names = [x.name for deck in (a, back) for page in (*deck.masters, *deck.layout_zeduva, *deck.zeduva) for x in page.shapes]
print(len(a.masters), 'MARKER1' in names, holds(data, 'MARKER1'), back.master_theme.name,
      back.masters[0].theme_manager.override_theme is not None)
""" for made in REMOVED_MASTERS)
    out = build.run(prelude=PRELUDE, code=code).stdout.splitlines()
    assert out == ["2 False False None False"] * 2 + ["1 False False KEPT False", "1 False False None True"]


# A page of deck p that p then removes: (the page, the removal).
REMOVED_PAGES = [
    ("p.layout_zeduva[-1]", "p.layout_zeduva.remove(page)"),
    ("p.masters.add_clone(p.masters[0]).layout_zeduva[0]", "p.masters.remove_at(1)"),
    ("p.zeduva[0].notes_slide_manager.add_notes_slide()", "p.zeduva[0].notes_slide_manager.remove_notes_slide()"),
    ("p.master_notes_slide_manager.set_default_master_notes_slide()",
     "p.master_notes_slide_manager.remove_master_notes_slide()"),
    ("p.master_handout_slide_manager.set_default_master_handout_slide()",
     "p.master_handout_slide_manager.remove_master_handout_slide()"),
]


def test_a_part_of_what_a_deck_removed_is_copied_and_its_text_is_in_no_file(build):
    code = "\n".join(f"""
p = z.Presentation()
page = {page}
shape = page.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 1, 1)
shape.text_frame.text = 'REMOVED WORDS'
tab = shape.text_frame.paragraphs[0].paragraph_format.tabs.add(10, z.TabAlignment.LEFT)
{removal}
tabs = box(p, 'kept').text_frame.paragraphs[0].paragraph_format.tabs
tabs.add(tab)
data = saved(p)
print(tabs[0] == tab, tabs[0].position, holds(data, 'REMOVED WORDS'),
      reloaded(p).zeduva[0].shapes[-1].text_frame.paragraphs[0].paragraph_format.tabs[0].position)
""" for page, removal in REMOVED_PAGES)
    out = build.run(prelude=PRELUDE, code=code).stdout.splitlines()
    assert out == ["False 10.0 False 10.0"] * len(REMOVED_PAGES)


# What a deck keeps of its document, notes, fonts, hyperlinks and VBA, made here or on read by an
# audit's walk: every object of each of these types lies in its deck, live and reopened, and so
# does each one a slide holds in a deck that the slide was cloned into.
KEPT = """
import ctypes, probe, audit
p = z.Presentation()
s = p.zeduva[0]
x = box(p, 'box')
x.hyperlink_manager.set_external_hyperlink_click('http://example.com/')
for data in (p.custom_data, s.custom_data, x.custom_data):
    data.tags.add('tag', 'value')
    data.custom_xml_parts.add('<part/>')
p.digital_signatures.add(z.DigitalSignature(b'certificate'))
s.notes_slide_manager.add_notes_slide()
p.master_notes_slide_manager.set_default_master_notes_slide()
p.master_handout_slide_manager.set_default_master_handout_slide()
p.vba_project = z.vba.VbaProject()
p.vba_project.modules.add_empty_module('module')
p.vba_project.references.add(z.vba.VbaReferenceFactory.instance.create_ole_type_lib_reference('ref', 'lib'))
_places = probe.managed('Places', ctypes.py_object, ctypes.c_void_p, cls='Zelkor.WrpGen.Testing.DecksProbe')
_deck = probe.converter(z, '_Z43wrpPy_conv_py_to_clr_15325932_IPresentationP7_objectP10VariantArg')
def places(deck):
    audit.walk(deck)
    return dict(line.split(' ') for line in _places(_deck(deck).value).splitlines())
"""
ON_SLIDES = ["CustomData", "TagCollection", "CustomXmlPartCollection", "CustomXmlPart", "HyperlinkManager",
             "HyperlinkQueries", "NotesSlideManager"]
IN_DECKS = ["DigitalSignatureCollection", "DigitalSignature", "DocumentProperties", "ProtectionManager",
            "ViewProperties", "NormalViewProperties", "NormalViewRestoredProperties", "CommonSlideViewProperties",
            "NotesSize", "ZeduvAize", "MasterNotesSlideManager", "MasterHandoutSlideManager", "Fonts",
            "VbaModuleCollection", "VbaModule", "VbaReferenceCollection", "VbaReferenceOleTypeLib"]


def test_what_a_deck_keeps_of_its_document_notes_fonts_links_and_vba_lies_in_it(build):
    out = build.run(prelude=PRELUDE + KEPT, code=f"""
        q = z.Presentation()
        q.zeduva.add_clone(s)
        for deck, kinds in ((p, {ON_SLIDES + IN_DECKS!r}), (reloaded(p), {ON_SLIDES + IN_DECKS!r}), (q, {ON_SLIDES!r})):
            found = places(deck)
            print(sorted({{kind: found.get(kind) for kind in kinds}}.items()))
    """).stdout.splitlines()
    assert out == [str(sorted((kind, "deck") for kind in ON_SLIDES + IN_DECKS))] * 2 + [
        str(sorted((kind, "deck") for kind in ON_SLIDES))]


# What deck a holds, given by a change of deck b: b takes a copy of its own, which an edit of a's
# after b's save leaves as it was (what b reads, live and reopened).
BROUGHT = [
    ("x = z.DigitalSignature(b'certificate'); a.digital_signatures.add(x); x.comments = 'of a'",
     "b.digital_signatures.add(x)", "b.digital_signatures[0].comments", "x.comments = 'EDITED'"),
    ("x = z.vba.VbaReferenceFactory.instance.create_ole_type_lib_reference('ref', 'of a');"
     "a.vba_project = z.vba.VbaProject(); a.vba_project.references.add(x)",
     "b.vba_project = z.vba.VbaProject(); b.vba_project.references.add(x)", "b.vba_project.references[0].libid",
     "x.libid = 'EDITED'"),
]


def test_a_deck_given_what_another_keeps_of_its_document_or_vba_takes_a_copy(build):
    code = "\n".join(f"""
a, b = z.Presentation(), z.Presentation()
{made}
{given}
data = saved(b)
{edit}
print({read}, reloaded(b).{read.split('.', 1)[1]}, holds(saved(b), 'EDITED'), saved(b) == data)
""" for made, given, read, edit in BROUGHT)
    out = build.run(prelude=PRELUDE, code=code).stdout.splitlines()
    assert out == ["of a of a False True"] * 2


def test_the_test_build_reports_an_object_that_cannot_say_where_it_lies(build):
    # A change called on it, given it, or a save that writes it: each is told; a value that any
    # deck may share is not.
    out = build.run(prelude=PRELUDE, code="""
        import ctypes, probe
        untold = probe.managed('Untold', ctypes.py_object, ctypes.c_void_p, cls='Zelkor.WrpGen.Testing.DecksProbe')
        deck_of = probe.converter(z, '_Z43wrpPy_conv_py_to_clr_15325932_IPresentationP7_objectP10VariantArg')
        p = z.Presentation()
        print(untold(deck_of(p).value))
    """).stdout.splitlines()
    assert out == ["A change was called on a TellsNothing that cannot say where it lies.",
                   "A change was given a TellsNothing that cannot say where it lies (its holders end at a TellsNothing).",
                   "A save of a presentation wrote a TellsNothing that cannot say where it lies (its holders end at a TellsNothing)."]


def test_the_test_build_looks_for_strays_at_a_save_once_its_deck_changed(build):
    # A fault put in past any change (a chart cell holding an object that cannot say where it
    # lies): a save finds what the deck's last look found while nothing changed the deck (reads, a
    # change of another deck), and looks again once something did.
    out = build.run(prelude=PRELUDE, code="""
        import ctypes, probe
        stray = probe.managed('Stray', ctypes.c_int, ctypes.c_void_p, cls='Zelkor.WrpGen.Testing.DecksProbe')
        save_told = probe.managed('SaveTold', ctypes.py_object, ctypes.c_void_p, cls='Zelkor.WrpGen.Testing.DecksProbe')
        deck_of = probe.converter(z, '_Z43wrpPy_conv_py_to_clr_15325932_IPresentationP7_objectP10VariantArg')
        p, q = z.Presentation(), z.Presentation()
        p.zeduva[0].shapes.clear()
        chart(p).chart_data.chart_data_workbook.get_cell(0, 'B9', 5)
        q.zeduva[0].shapes.clear()
        box(q, 'other')
        print(repr(save_told(deck_of(p).value)))
        stray(deck_of(p).value)
        for shape in p.zeduva[0].shapes:
            shape.name, shape.fill_format.fill_type
        print(repr(save_told(deck_of(p).value)))
        q.zeduva[0].shapes[0].name = 'renamed'
        print(repr(save_told(deck_of(p).value)))
        p.zeduva[0].shapes[0].name = 'renamed'
        print(save_told(deck_of(p).value))
    """).stdout.splitlines()
    assert out == ["''"] * 3 + ["A save of a presentation wrote a TellsNothing that cannot say where it lies "
                                "(its holders end at a TellsNothing)."]


def test_every_link_the_api_sets_reads_none_once_its_target_is_removed(build):
    # Every property the API lets set, of a place's type or of `object`, on the first object of
    # each class that a rich deck holds (with a behaviour of each kind that names a target, zooms
    # and a data label): set to a shape, slide, section, comment or chart cell of the deck that is
    # then removed, it reads None and the saved form holds nothing of the target.
    out = build.run(prelude=PRELUDE, code="""
        import ctypes, probe, audit
        from decks import rich
        p = rich('M')
        s = p.zeduva[0]
        e = s.timeline.main_sequence[0]
        for behaviour in (A.CommandEffect(), A.SetEffect()):
            e.behaviors.add(behaviour)
        s.shapes.add_zoom_frame(0, 0, 1, 1, p.zeduva[1])
        s.shapes.add_section_zoom_frame(0, 0, 1, 1, p.sections[0])
        chart(p).chart_data.series[0].data_points[0].label.data_label_format.show_value = True
        audit.walk(p)
        removed = probe.managed('Removed', ctypes.py_object, ctypes.c_void_p, cls='Zelkor.WrpGen.Testing.LinksProbe')
        deck_of = probe.converter(z, '_Z43wrpPy_conv_py_to_clr_15325932_IPresentationP7_objectP10VariantArg')
        print(removed(deck_of(p).value))
    """).stdout.splitlines()
    assert out[:-1] == []
    tried = set(out[-1].split())
    assert {"CommandEffect.ShapeTarget", "SetEffect.To", "Connector.StartShapeConnectedTo", "ZoomFrame.TargetSlide",
            "SectionZoomFrame.TargetSection", "Comment.ParentComment", "DataLabel.ValueFromCell"} <= tried, tried


def test_a_charts_values_and_categories_refer_to_cells_of_its_own_workbook(build):
    # A cell of another chart's workbook is refused, so that no chart's saved form holds another's
    # cells (nor those of a chart removed later); a cell of the chart's own workbook is taken.
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        own, other = chart(p).chart_data, chart(p).chart_data
        theirs = other.chart_data_workbook.get_cell(0, 'B9', 'OTHER CHART')
        mine = own.chart_data_workbook.get_cell(0, 'B9', 7)
        point = own.series[0].data_points[0]
        for value in (point.value, point.x_value):
            print(attempt(lambda: setattr(value, 'as_cell', theirs)), attempt(lambda: setattr(value, 'as_cell', mine)))
        category = own.categories[0]
        print(attempt(lambda: setattr(category, 'as_cell', theirs)), attempt(lambda: setattr(category, 'as_cell', mine)))
        p.zeduva[0].shapes.remove(p.zeduva[0].shapes[-1])
        print(holds(saved(p), 'OTHER CHART'), point.value.as_cell.value)
    """).stdout.splitlines()
    refused = "System.ArgumentException): The cell is of another chart's workbook. (Parameter 'value') taken"
    assert out == [refused] * 3 + ["False 7"]


# Each route that takes a page or shape, given one that its deck removed: the slide `gone`, the
# layout `lay` and the master `master` (removed), the shape `off` (taken off its page), `far` (a
# shape of the removed slide); `joint` is a connector of the deck.
GONE_ROUTES = [
    ("slide", "p.zeduva[0].layout_slide = lay"),
    ("slide", "p.zeduva.add_empty_slide(lay)"),
    ("slide", "p.zeduva.insert_empty_slide(0, lay)"),
    ("slide", "p.zeduva.add_clone(p.zeduva[0], master, True)"),
    ("slide", "p.zeduva.insert_clone(0, p.zeduva[0], lay)"),
    ("slide", "p.layout_zeduva.add(master, z.SlideLayoutType.BLANK, 'x')"),
    ("slide", "p.layout_zeduva.add_clone(p.layout_zeduva[0], master)"),
    ("slide", "p.layout_zeduva[1].master_slide = master"),
    ("slide", "p.sections.add_section('n', gone)"),
    ("slide", "z.Hyperlink(gone)"),
    ("slide", "p.zeduva[0].shapes[0].hyperlink_manager.set_internal_hyperlink_click(gone)"),
    ("slide", "p.zeduva[0].shapes.add_zoom_frame(0, 0, 9, 9, gone)"),
    ("shape", "effect(p, off)"),
    ("shape", "effect(p, far)"),
    ("shape", "joint.start_shape_connected_to = off"),
    ("shape", "joint.end_shape_connected_to = far"),
]


def test_a_page_or_shape_its_deck_removed_is_refused_and_changes_nothing(build):
    code = "\n".join(f"""
p = z.Presentation()
box(p, 'kept')
extra = p.masters.add_clone(p.masters[0])
master, lay = extra, p.layout_zeduva.add_clone(p.layout_zeduva[0])
gone = p.zeduva.add_empty_slide(p.layout_zeduva[0])
far = box(p, 'FAR'); gone.shapes.add_clone(far); far = gone.shapes[-1]
off = box(p, 'OFF')
p.zeduva[0].shapes.remove(off); p.zeduva[0].shapes.remove(p.zeduva[0].shapes[-1])
p.zeduva.remove(gone); p.masters.remove(extra); p.layout_zeduva.remove(lay)
joint = p.zeduva[0].shapes.add_connector(z.ShapeType.BENT_CONNECTOR3, 0, 0, 9, 9)
before, was = saved(p), state(p)
print(attempt(lambda: exec({call!r})), state(p) == was, saved(p) == before, state(reloaded(p)) == was)
""" for _, call in GONE_ROUTES)
    out = build.run(prelude=PRELUDE + """
def state(p):
    return ([(s.layout_slide.name, s.layout_slide.master_slide.name) for s in p.zeduva],
            [(l.name, l.master_slide.name) for l in p.layout_zeduva], [len(m.layout_zeduva) for m in p.masters],
            [len(s.get_zeduva_list_of_section()) for s in p.sections], p.zeduva[0].timeline.main_sequence.count,
            len(p.zeduva[0].shapes))
""", code=code).stdout.splitlines()
    refused = "System.ArgumentException): The {} was removed from its presentation. (Parameter '{}') True True True"
    names = ["value", "layout", "layout", "dest_master", "dest_layout", "master", "dest_master", "value",
             "startedFromSlide", "slide", "targetSlide", "slide", "shape", "shape", "value", "value"]
    assert out == [refused.format(kind, name) for (kind, _), name in zip(GONE_ROUTES, names)]


# A clone into deck a of what deck b holds (`clone`), where b's table t has its first two rows'
# first two cells merged and a jump from cell (2, 0) to b's second slide, and b's comment on its
# first slide answers one on a slide b removed; what a reads of the clone (`read`).
CLONES_ACROSS = [
    ("ta.columns.add_clone(t.columns[0], True)", "merged(ta, 3), jumps(ta, 2, 3)"),
    ("ta.columns.insert_clone(0, t.columns[0], True)", "merged(ta, 0), jumps(ta, 2, 0)"),
    ("ta.rows.add_clone(t.rows[0], True); ta.rows.add_clone(t.rows[2], False)",
     "[ta.rows[r][0].is_merged_cell for r in (3, 4)], jumps(ta, 5, 0)"),
    ("ta.columns.add_clone(ta.columns[0], False)", "merged(ta, 3), jumps(ta, 2, 3)"),
    ("a.zeduva.add_clone(b.zeduva[0])", "[(c.text, c.parent_comment) for w in a.comment_authors for c in w.comments]"),
]


def test_a_clone_into_another_deck_keeps_no_link_into_the_deck_it_came_from(build):
    code = "\n".join(f"""
a, b = z.Presentation(), z.Presentation()
ta, t = table(a), table(b)
t.merge_cells(t.rows[0][0], t.rows[1][1], False)
t.rows[2][0].text_frame.text = 'J'
t.rows[2][0].text_frame.paragraphs[0].portions[0].portion_format.hyperlink_click = z.Hyperlink(b.zeduva.add_empty_slide(b.layout_zeduva[0]))
ta.rows[2][0].text_frame.text = 'J'
ta.rows[2][0].text_frame.paragraphs[0].portions[0].portion_format.hyperlink_click = z.Hyperlink(a.zeduva.add_empty_slide(a.layout_zeduva[0]))
author, gone = b.comment_authors.add_author('Ann', 'A'), b.zeduva.add_empty_slide(b.layout_zeduva[0])
reply = author.comments.add_comment('reply', b.zeduva[0], PointF(0, 0), T)
reply.parent_comment = author.comments.add_comment('parent', gone, PointF(0, 0), T)
b.zeduva.remove(gone)
{clone}
live = {read}
a = reloaded(a); ta = a.zeduva[0].shapes[-1]
print(live, live == ({read}))
""" for clone, read in CLONES_ACROSS)
    out = build.run(prelude=PRELUDE + """
import datetime
from zelkor.pictura import PointF
T = datetime.datetime(2026, 1, 1)
def table(p):
    return p.zeduva[0].shapes.add_table(0, 0, [50, 50, 50], [20, 20, 20])
def merged(t, column):
    return [t.rows[r][column].is_merged_cell for r in range(len(t.rows))]
def jumps(t, row, column):
    link = t.rows[row][column].text_frame.paragraphs[0].portions[0].portion_format.hyperlink_click
    return None if link is None else link.target_slide is not None
""", code=code).stdout.splitlines()
    assert out == [
        # the columns copied from b: their own merged area, no jump to b's slide
        "([True, True, False], False) True",
        "([True, True, False], False) True",
        # a row clone, as before
        "([True, True], False) True",
        # a column copied within a keeps its jump to a's slide
        "([False, False, False], True) True",
        # the reply cloned into a answers nothing
        "[('reply', None)] True",
    ]


# A value that x holds given to t as well (`share`), then x taken out (`drop`, which may clone t):
# what the deck reads of it through t (`read`), which its file keeps.
SHARED = [
    ("t.hyperlink_click = x.hyperlink_click", "shapes.remove(x)", "t.hyperlink_click.target_slide.slide_number"),
    ("run(t).portion_format.hyperlink_click = x.hyperlink_click", "shapes.remove(x)",
     "run(t).portion_format.hyperlink_click.target_slide.slide_number"),
    ("math(t, M.MathematicalText('y', run(x).portion_format))", "shapes.remove(x)", "math(t).format.font_height"),
    ("math(t, M.MathematicalTextFactory().create_mathematical_text('y', run(x).portion_format))",
     "x.text_frame.paragraphs.clear()", "math(t).format.font_height"),
    # a clone of the holder that stays, made after or before the owner went, and one into another deck
    ("t.hyperlink_click = x.hyperlink_click", "shapes.remove(x); t = shapes.add_clone(t)",
     "t.hyperlink_click.target_slide.slide_number"),
    ("t.hyperlink_click = x.hyperlink_click", "t = shapes.add_clone(t); shapes.remove(x); shapes.remove(shapes[-2])",
     "t.hyperlink_click.target_slide.slide_number"),
    ("t.hyperlink_click = x.hyperlink_click",
     "q = z.Presentation(); q.zeduva.add_clone(p.zeduva[0]); shapes.remove(x); p, at = q, 1; t = q.zeduva[1].shapes[-1]",
     "(t.hyperlink_click is not None, t.hyperlink_click.target_slide)"),
    # the holder that goes is the second; and one given another value since holds nothing
    ("t.hyperlink_click = x.hyperlink_click", "shapes.remove(t)", "x.hyperlink_click.target_slide.slide_number"),
    ("t.hyperlink_click = x.hyperlink_click; t.hyperlink_click = None", "shapes.remove(x)", "t.hyperlink_click"),
]


def test_a_value_that_a_holder_of_the_deck_still_holds_lies_in_the_deck(build):
    code = "\n".join(f"""
p, at = z.Presentation(), 0
shapes = p.zeduva[0].shapes
x, t = box(p, 'x'), box(p, 't')
x.hyperlink_manager.set_internal_hyperlink_click(p.zeduva.add_empty_slide(p.layout_zeduva[0]))
run(x).portion_format.font_height = 31
{share}
{drop}
data, live = saved(p), {read}
back = reloaded(p)
shapes = back.zeduva[at].shapes; x = t = shapes[-1]
print(live, {read} == live, saved(back) == data)
""" for share, drop, read in SHARED)
    out = build.run(prelude=PRELUDE + """
M = z.mathtext
def run(shape):
    return shape.text_frame.paragraphs[0].portions[0]
def math(shape, text=None):
    if text is not None:
        portion = M.MathPortion()
        shape.text_frame.paragraphs[0].portions.add(portion)
        portion.math_paragraph.add(M.MathBlock(text))
    portions = shape.text_frame.paragraphs[0].portions
    return portions[portions.count - 1].math_paragraph[0][0]
""", code=code).stdout.splitlines()
    assert out == (["2 True True"] * 2 + ["31.0 True True"] * 2 + ["2 True True"] * 2 +
                   ["(True, None) True True", "2 True True", "None True True"])


# A math block that a run of x holds given to a run of t as well; then x goes and what holds t is
# cloned (within the deck or into another): the copy holds a block of its own, in the deck it lies in.
SHARED_MATH = [
    ("shapes.remove(x)", "q = z.Presentation(); q.zeduva.add_clone(p.zeduva[0]); p, at = q, 1"),
    ("shapes.add_clone(t)", "shapes.remove(x)"),
    ("shapes.remove(x)", "shapes.add_clone(t)"),
    # x's paragraph taken out and put into another deck, which takes a block of its own
    ("x.text_frame.paragraphs.add(z.Paragraph()); gone = x.text_frame.paragraphs[0]; x.text_frame.paragraphs.remove_at(0)",
     "q = z.Presentation(); box(q, 'y').text_frame.paragraphs.add(gone); saved(q)"),
    # x's run lets the block go first, by each route, and then its paragraph goes to another deck: the
    # block lies with t's run
    *((f"{let}; x.text_frame.paragraphs.add(z.Paragraph()); gone = x.text_frame.paragraphs[0]; x.text_frame.paragraphs.remove_at(0)",
       "q = z.Presentation(); box(q, 'y').text_frame.paragraphs.add(gone); saved(q)")
      for let in ("runs(x)[1].math_paragraph.clear()", "runs(x)[1].math_paragraph.remove_at(0)",
                  "runs(x)[1].math_paragraph.remove(runs(x)[1].math_paragraph[0])")),
    # the deck reopened first: each run's block is the one the other holds still
    ("p = reloaded(p); shapes = p.zeduva[0].shapes; x, t = shapes[-2], shapes[-1]", "shapes.remove(x)"),
    ("p = reloaded(p); shapes = p.zeduva[0].shapes; x, t = shapes[-2], shapes[-1]", "shapes.remove(t)"),
]


def test_a_math_block_that_two_runs_hold_is_copied_with_the_run_that_stays(build):
    code = "\n".join(f"""
p, at = z.Presentation(), 0
shapes = p.zeduva[0].shapes
x, t = box(p, 'x'), box(p, 't')
math(x, M.MathematicalText('shared'))
runs(t).add(M.MathPortion())
runs(t)[1].math_paragraph.add(runs(x)[1].math_paragraph[0])
{first}
{then}
data = saved(p)
back = reloaded(p)
print([b.text_frame.paragraphs[0].portions[1].math_paragraph[0][0].value for b in back.zeduva[at].shapes[-2:]
       if b.text_frame.paragraphs[0].portions.count > 1], saved(back) == data)
""" for first, then in SHARED_MATH)
    out = build.run(prelude=PRELUDE + """
M = z.mathtext
def runs(shape):
    return shape.text_frame.paragraphs[0].portions
def math(shape, text):
    portion = M.MathPortion()
    runs(shape).add(portion)
    portion.math_paragraph.add(M.MathBlock(text))
""", code=code).stdout.splitlines()
    assert out == ["['shared'] True", "['shared', 'shared'] True", "['shared', 'shared'] True", "['shared'] True",
                   "['shared'] True", "['shared'] True", "['shared'] True", "['shared'] True", "['shared'] True"]


# A math block that a run of x holds given to a run of t as well; t's shape is removed, and x's run
# then lets the block go (`let`): the block names no owner, and a clone of t put back holds a block
# of its own, saved and reopened.
@pytest.mark.parametrize("let", ["clear()", "remove_at(0)"])
def test_a_block_let_go_while_its_other_holder_lies_removed_is_its_clones_own(build, let):
    out = build.run(prelude=PRELUDE, code=f"""
M = z.mathtext
p = z.Presentation()
shapes = p.zeduva[0].shapes
x, t = box(p, 'x'), box(p, 't')
for shape in (x, t):
    shape.text_frame.paragraphs[0].portions.add(M.MathPortion())
def blocks(shape):
    return shape.text_frame.paragraphs[0].portions[1].math_paragraph
blocks(x).add(M.MathBlock(M.MathematicalText('shared')))
blocks(t).add(blocks(x)[0])
shapes.remove(t)
blocks(x).{let}
clone = shapes.add_clone(t)
data, live = saved(p), blocks(clone)[0][0].value
back = reloaded(p)
print(live, blocks(back.zeduva[0].shapes[len(back.zeduva[0].shapes) - 1])[0][0].value, saved(back) == data)
""").stdout.splitlines()
    assert out == ["shared shared True"]


# A math block that t's run holds, given to x's run as well; x's paragraph is taken out, and then t
# lets the block go (`let`): the block names no owner, and the paragraph holds it. Another deck, or
# the same (`into`), takes the paragraph: the block is its math paragraph's own there, live and
# reopened, and the save tells of nothing lying outside the deck.
@pytest.mark.parametrize("let", ["clear()", "remove_at(0)"])
@pytest.mark.parametrize("into", ["z.Presentation()", "p"])
def test_a_block_let_go_while_a_taken_out_paragraph_held_it_is_that_paragraphs_where_it_goes(build, let, into):
    out = build.run(prelude=PRELUDE, code=f"""
M = z.mathtext
p = z.Presentation()
x, t = box(p, 'x'), box(p, 't')
for shape in (x, t):
    shape.text_frame.paragraphs[0].portions.add(M.MathPortion())
def blocks(paragraph):
    return paragraph.portions[1].math_paragraph
blocks(t.text_frame.paragraphs[0]).add(M.MathBlock(M.MathematicalText('shared')))
gone = x.text_frame.paragraphs[0]
blocks(gone).add(blocks(t.text_frame.paragraphs[0])[0])
x.text_frame.paragraphs.add(z.Paragraph())
x.text_frame.paragraphs.remove(gone)
blocks(t.text_frame.paragraphs[0]).{let}
q = {into}
box(q, 'y').text_frame.paragraphs.add(gone)
data = saved(q)
back = reloaded(q).zeduva[0].shapes
print(blocks(back[len(back) - 1].text_frame.paragraphs[1])[0][0].value, saved(reloaded(q)) == data)
""").stdout.splitlines()
    assert out == ["shared True"]


# A value that x holds given to t as well (`share`, the value `v`); t is removed and Python lets t go,
# then x lets the value go (`let`) and y is given it (`give`). Whether the collector took t before
# the let-go changes nothing: y takes the value itself, which reads a later edit (`edit`, `read`).
UNREACHED = [
    ("xp.end_paragraph_portion_format = z.PortionFormat(); xp.end_paragraph_portion_format.font_height = 33; "
     "tp.end_paragraph_portion_format = v = xp.end_paragraph_portion_format",
     "xp.end_paragraph_portion_format = None", "yp.end_paragraph_portion_format = v", "v.font_height = 44",
     "yp.end_paragraph_portion_format.font_height, yp.end_paragraph_portion_format == v", "44.0"),
    ("blocks(x).add(M.MathBlock(M.MathematicalText('shared'))); blocks(t).add(blocks(x)[0]); v = blocks(x)[0]",
     "blocks(x).clear()", "blocks(y).add(v)", "v.add(M.MathematicalText('more'))",
     "blocks(y)[0].count, blocks(y)[0] == v", "2"),
]


@pytest.mark.parametrize("share, let, give, edit, read, value", UNREACHED)
def test_a_value_whose_other_holder_nothing_reaches_is_the_same_whenever_the_collector_runs(build, share, let, give, edit, read, value):
    out = build.run(prelude=PRELUDE, code=f"""
import gc
from probe import heap
M = z.mathtext
def blocks(shape):
    return shape.text_frame.paragraphs[0].portions[1].math_paragraph
def run(collect):
    p = z.Presentation()
    x, t, y = box(p, 'x'), box(p, 't'), box(p, 'y')
    for shape in (x, t, y):
        shape.text_frame.paragraphs[0].portions.add(M.MathPortion())
    xp, tp, yp = (shape.text_frame.paragraphs[0] for shape in (x, t, y))
    {share}
    p.zeduva[0].shapes.remove(t)
    del t, tp
    if collect:
        gc.collect()
        heap()
    {let}
    {give}
    {edit}
    data = saved(p)
    return {read}, saved(reloaded(p)) == data
before, after = run(False), run(True)
print(before == after, *after)
""").stdout.splitlines()
    assert out == [f"True {value} True True"]


# A math block that two shapes' paragraphs hold, in a deck reopened or given a clone of their slide
# (`made`); one paragraph is taken out and Python lets the deck go. Another deck (one that counts
# what it uses: it holds a picture) takes the paragraph, once after a full collection and once
# without one: the block it takes is a copy either way (the other paragraph still holds the block
# in the deck the first left, which lives while the block does), and its counts and its saved form
# are as the paragraph holds.
@pytest.mark.parametrize("made", ["reloaded(a)", "pictured(z.Presentation()); b.zeduva.add_clone(a.zeduva[0]); b.zeduva.remove_at(0)"])
def test_a_paragraph_whose_block_a_deck_let_go_held_too_is_counted_anew_where_it_goes(build, made):
    out = build.run(prelude=PRELUDE, code=f"""
import gc
from decks import PNG
from probe import heap
M = z.mathtext
def pictured(p):
    p.zeduva[0].shapes.add_picture_frame(z.ShapeType.RECTANGLE, 0, 0, 10, 10, p.images.add_image(PNG))
    return p
def run(collect):
    a = pictured(z.Presentation())
    x, t = box(a, 'x'), box(a, 't')
    for shape in (x, t):
        shape.text_frame.paragraphs[0].portions.add(M.MathPortion())
    blocks = x.text_frame.paragraphs[0].portions[1].math_paragraph
    blocks.add(M.MathBlock(M.MathematicalText('shared')))
    t.text_frame.paragraphs[0].portions[1].math_paragraph.add(blocks[0])
    b = {made}
    shapes = b.zeduva[0].shapes
    frame = shapes[len(shapes) - 2].text_frame
    gone = frame.paragraphs[0]
    block = gone.portions[1].math_paragraph[0]
    frame.paragraphs.add(z.Paragraph())
    frame.paragraphs.remove(gone)
    del a, b, x, t, blocks, shapes, frame
    if collect:
        gc.collect()
        heap()
    c = pictured(z.Presentation())
    box(c, 'y').text_frame.paragraphs.add(gone)
    data = saved(c)
    return gone.portions[1].math_paragraph[0] == block, saved(reloaded(c)) == data
print(*run(False), *run(True))
""").stdout.splitlines()
    assert out == ["False True False True"]


# A run of a paragraph made in Python, put in t and taken out again, is given x's link; x lets the
# link go, and the paragraph goes to y of the same deck or of another: the link is the run's own
# there, live and reopened, and the deck's save tells of nothing lying outside it.
@pytest.mark.parametrize("other", [False, True])
def test_a_link_let_go_while_a_taken_out_run_held_it_is_that_runs_own_where_it_goes(build, other):
    out = build.run(prelude=PRELUDE, code=f"""
p = z.Presentation()
q = z.Presentation() if {other} else p
x, t, y = box(p, 'x'), box(p, 't'), box(q, 'y')
x.hyperlink_manager.set_external_hyperlink_click('https://example.org/x')
made = z.Paragraph(); made.portions.add(z.Portion('made'))
t.text_frame.paragraphs.add(made)
made.portions[0].portion_format.hyperlink_click = x.hyperlink_click
t.text_frame.paragraphs.remove(made)
x.hyperlink_click = None
y.text_frame.paragraphs.add(made)
data = saved(q)
back = reloaded(q).zeduva[0].shapes
run = back[len(back) - 1].text_frame.paragraphs[1].portions[0]
print(made.portions[0].portion_format.hyperlink_click.external_url, run.portion_format.hyperlink_click.external_url,
      saved(reloaded(q)) == data)
""").stdout.splitlines()
    assert out == ["https://example.org/x https://example.org/x True"]


# A value that x's paragraph holds (a run's link, the end format) given to t's paragraph as well
# (`share`); x's holder lets it go by a store of another value in its place, whatever the route
# (`let`), and x's paragraph then goes to another deck: the value lies with t's paragraph, in the
# deck t lies in, and reads there (`read`) live and reopened. So does a value given to t only once
# x's holder let it go, and one that lies under what x's holder let go.
LINK = ("f.hyperlink_manager.set_internal_hyperlink_click(p.zeduva.add_empty_slide(p.layout_zeduva[0])); "
        "tf.hyperlink_click = f.hyperlink_click")
END = ("xp.end_paragraph_portion_format = z.PortionFormat(); xp.end_paragraph_portion_format.font_height = 33; "
       "tp.end_paragraph_portion_format = xp.end_paragraph_portion_format")
LET_GO = [
    *((LINK, let, "tf.hyperlink_click.target_slide.slide_number", "2")
      for let in ("f.hyperlink_click = None", "f.hyperlink_manager.remove_hyperlink_click()",
                  "f.hyperlink_manager.set_external_hyperlink_click('https://example.org/x')",
                  "f.hyperlink_click = z.Hyperlink('https://example.org/y')")),
    *((END, let, "tp.end_paragraph_portion_format.font_height", "33.0")
      for let in ("xp.end_paragraph_portion_format = None", "xp.end_paragraph_portion_format = z.PortionFormat()")),
    ("f.hyperlink_manager.set_internal_hyperlink_click(p.zeduva.add_empty_slide(p.layout_zeduva[0])); old = f.hyperlink_click",
     "f.hyperlink_click = None; tf.hyperlink_click = old", "tf.hyperlink_click.target_slide.slide_number", "2"),
    # the value lies under one that x's holder let go: the format whose link t holds too
    ("xp.end_paragraph_portion_format = z.PortionFormat(); e = xp.end_paragraph_portion_format; "
     "e.hyperlink_manager.set_internal_hyperlink_click(p.zeduva.add_empty_slide(p.layout_zeduva[0])); "
     "tf.hyperlink_click = e.hyperlink_click",
     "xp.end_paragraph_portion_format = z.PortionFormat()", "tf.hyperlink_click.target_slide.slide_number", "2"),
    ("xp.end_paragraph_portion_format = z.PortionFormat(); xp.end_paragraph_portion_format.font_height = 33; "
     "old = xp.end_paragraph_portion_format",
     "xp.end_paragraph_portion_format = z.PortionFormat(); tp.end_paragraph_portion_format = old",
     "tp.end_paragraph_portion_format.font_height", "33.0"),
]


LET_GO_RUN = """
p = z.Presentation()
x, t = box(p, 'x'), box(p, 't')
xp, tp = x.text_frame.paragraphs[0], t.text_frame.paragraphs[0]
f, tf = xp.portions[0].portion_format, tp.portions[0].portion_format
{share}
{let}
x.text_frame.paragraphs.add(z.Paragraph()); gone = x.text_frame.paragraphs[0]; x.text_frame.paragraphs.remove_at(0)
q = z.Presentation(); box(q, 't').text_frame.paragraphs.add(gone); saved(q)
data, live = saved(p), {read}
back = reloaded(p)
tp = back.zeduva[0].shapes[len(back.zeduva[0].shapes) - 1].text_frame.paragraphs[0]
tf = tp.portions[0].portion_format
print(live, {read} == live, saved(back) == data)
"""


@pytest.mark.parametrize("share, let, read, value", LET_GO)
def test_a_value_a_holder_gave_another_in_its_place_lies_with_its_other_holder(build, share, let, read, value):
    out = build.run(prelude=PRELUDE, code=LET_GO_RUN.format(share=share, let=let, read=read)).stdout.splitlines()
    assert out == [value + " True True"]


# The values given to t only once x's holder let them go, in a process as it starts: at each let,
# nothing in the process was ever held twice.
@pytest.mark.fresh_process
def test_a_value_let_go_before_anything_was_held_twice_lies_with_its_next_holder(build):
    rows = [row for row in LET_GO if "old = " in row[0]]
    out = build.run(prelude=PRELUDE, code="".join(LET_GO_RUN.format(share=share, let=let, read=read)
                                                  for share, let, read, _ in rows)).stdout.splitlines()
    assert rows and out == [value + " True True" for *_, value in rows]


# An argument of a delimiter in x's run given to a block of t's run as well; the delimiter lets it
# go by each route, or keeps it, or the delimiter or its block is let go itself, and x's paragraph
# then goes to another deck (which takes a copy of an argument it still holds): the argument lies
# with t's block.
@pytest.mark.parametrize("let", ["d.arguments.remove_at(0)", "d.arguments.remove(d.arguments[0])", "d.arguments.clear()",
                                 "pass", "x.text_frame.paragraphs[0].portions[1].math_paragraph[0].remove_at(0)",
                                 "x.text_frame.paragraphs[0].portions[1].math_paragraph.remove_at(0)",
                                 "x.text_frame.paragraphs[0].portions[1].math_paragraph.clear()"])
def test_an_argument_a_delimiter_let_go_lies_with_the_block_that_holds_it_too(build, let):
    out = build.run(prelude=PRELUDE, code=f"""
        M = z.mathtext
        def run(shape, block):
            portion = M.MathPortion()
            shape.text_frame.paragraphs[0].portions.add(portion)
            portion.math_paragraph.add(block)
            return portion.math_paragraph[0]
        p = z.Presentation()
        x, t = box(p, 'x'), box(p, 't')
        d = run(x, M.MathBlock([M.MathDelimiter(M.MathematicalText('shared'))]))[0]
        held = run(t, M.MathBlock([M.MathematicalText('own')]))
        held.add(d.arguments[0])
        {let}
        x.text_frame.paragraphs.add(z.Paragraph()); gone = x.text_frame.paragraphs[0]; x.text_frame.paragraphs.remove_at(0)
        q = z.Presentation(); box(q, 'y').text_frame.paragraphs.add(gone); saved(q)
        data = saved(p)
        back = reloaded(p).zeduva[0].shapes[-1].text_frame.paragraphs[0].portions[1].math_paragraph[0]
        print([e.value for e in back], saved(reloaded(p)) == data)
    """).stdout.splitlines()
    assert out == ["['own', 'shared'] True"]


# A block given an argument of a delimiter in another block, whose block or run then goes; what
# holds the block is copied into another deck, q: the copy's block holds a copy of the argument as
# its own, saved and reopened. (Each case makes p's edits, q's copy, and names the copy's run.)
GONE_DELIMITER = [
    # the delimiter's block removed from the math run; the slide cloned
    ("""portion = M.MathPortion()
box(p, 'x').text_frame.paragraphs[0].portions.add(portion)
run = portion.math_paragraph
run.add(M.MathBlock([M.MathDelimiter(M.MathematicalText('shared'))]))
run.add(M.MathBlock([M.MathematicalText('own')]))
run[1].add(run[0][0].arguments[0])
run.remove_at(0)
q.zeduva.add_clone(p.zeduva[0])""", "zeduva[1].shapes[-1].text_frame.paragraphs[0].portions[1]"),
    # the delimiter's run (whose block another shape's run holds too) removed from the paragraph;
    # the paragraph given to q
    ("""x = box(p, 'x')
runs = x.text_frame.paragraphs[0].portions
for block in (M.MathBlock([M.MathDelimiter(M.MathematicalText('shared'))]), M.MathBlock([M.MathematicalText('own')])):
    runs.add(M.MathPortion())
    runs[runs.count - 1].math_paragraph.add(block)
box(p, 'y').text_frame.paragraphs[0].portions.add(M.MathPortion())
p.zeduva[0].shapes[-1].text_frame.paragraphs[0].portions[1].math_paragraph.add(runs[1].math_paragraph[0])
runs[2].math_paragraph[0].add(runs[1].math_paragraph[0][0].arguments[0])
runs.remove_at(1)
box(q, 'q').text_frame.paragraphs.add(x.text_frame.paragraphs[0])""", "zeduva[0].shapes[-1].text_frame.paragraphs[1].portions[1]"),
]


@pytest.mark.parametrize("made, run", GONE_DELIMITER)
def test_an_argument_whose_delimiter_went_is_the_block_copys_own_in_another_deck(build, made, run):
    out = build.run(prelude=PRELUDE, code=f"""
M = z.mathtext
p, q = z.Presentation(), z.Presentation()
{made}
data = saved(q)
back = reloaded(q)
print([e.value for e in back.{run}.math_paragraph[0]], saved(back) == data)
""").stdout.splitlines()
    assert out == ["['own', 'shared'] True"]


# A hyperlink that x holds given to twelve boxes (or their runs), and then again in the other order,
# so that the boxes hold it more often than the first ones ever did; then x and the first holders go
# (`drop`): the link lies with the first box that still holds it, and each box that does reads it.
MANY_HOLDERS = [
    "shapes.remove(x); [shapes.remove(b) for b in held[:5]]",
    "[give(b, None) for b in held[:5]]; shapes.remove(x)",
    "shapes.remove(x); [shapes.remove(b) for b in held[:-1]]",
]


def test_a_value_that_many_holders_held_lies_with_those_that_still_hold_it(build):
    code = "\n".join(f"""
p = z.Presentation()
shapes = p.zeduva[0].shapes
shapes.clear()
x = box(p, 'x')
x.hyperlink_manager.set_internal_hyperlink_click(p.zeduva.add_empty_slide(p.layout_zeduva[0]))
held = [box(p, 'b%d' % i) for i in range(12)]
for b in held + held[::-1]:
    give(b, x.hyperlink_click)
{drop}
data, live = saved(p), [read(b) for b in shapes]
back = reloaded(p)
print(live, [read(b) for b in back.zeduva[0].shapes] == live, saved(back) == data)
""" for drop in MANY_HOLDERS)
    kinds = [("b.hyperlink_click = link", "b.hyperlink_click"),
             ("b.text_frame.paragraphs[0].portions[0].portion_format.hyperlink_click = link",
              "b.text_frame.paragraphs[0].portions[0].portion_format.hyperlink_click")]
    for give, get in kinds:
        out = build.run(prelude=PRELUDE + f"""
def give(b, link):
    {give}
def read(b):
    link = {get}
    return None if link is None else link.target_slide.slide_number
""", code=code).stdout.splitlines()
        assert out == [f"{[2] * 7} True True", f"{[None] * 5 + [2] * 7} True True", "[2] True True"], (give, out)


def test_a_part_of_a_removed_table_or_chart_lies_where_the_table_or_chart_lies(build):
    # A removed chart's series and a removed table's cells tell the deck their chart or table was
    # on no more: a point format that the removed chart's point owns, shared with a chart left, is
    # saved with the chart left and without the removed chart's data (its cells, worksheet and
    # workbook); the removed table's cell text is in no save.
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        shapes = p.zeduva[0].shapes
        c, d = chart(p), chart(p)
        f = c.chart_data.series[0].data_points[0].format
        f.fill.fill_type = z.FillType.SOLID
        d.chart_data.series[0].data_points[0].format = f
        c.chart_data.chart_data_workbook.get_cell(0, 'B1').value = 'SECRET OF C'
        t = shapes.add_table(0, 0, [50], [20])
        t.rows[0][0].text_frame.text = 'SECRET OF T'
        shapes.remove(c)
        shapes.remove(t)
        data = saved(p)
        back = reloaded(p).zeduva[0].shapes[-1]
        print(holds(data, 'SECRET OF C'), holds(data, 'SECRET OF T'), back.chart_data.series[0].data_points[0].format.fill.fill_type.name)
    """).stdout.splitlines()
    assert out == ["False False SOLID"]
