"""A presentation holds no object of another: a change given an object of another deck brings
it (content as a copy of its own, an image or clip as its own of the same data) or refuses it (a
place of the other deck: a slide, a shape, a comment, a chart's or table's cell, an effect, ...),
so a saved deck never holds the other deck's text and an edit of one deck changes no byte that
another saves."""
import pathlib
import re

PRELUDE = """
import datetime, io
from decks import MP4, PNG, WAVE, box, bytes_of as saved, effect, reloaded
import zelkor.zeduva as z
from zelkor.pictura import Color, PointF
A = z.animation
def transforms(p):
    frame = p.zeduva[0].shapes.add_picture_frame(z.ShapeType.RECTANGLE, 0, 0, 20, 10, p.images.add_image(PNG))
    return frame.picture_format.picture.image_transform
"""

# What deck a is made with (its text "only in a"), what a change of deck b is given of it, what b
# reads of that afterwards (live, then after a save and reopen), and an edit of a's object after
# b's save, which b's bytes do not show.
CASES = [
    # a setter of a format: b holds a copy of its own
    ("x = box(a, 'only in a').effect_format; x.enable_outer_shadow_effect(); x.outer_shadow_effect.blur_radius = 7",
     "y = box(b, 'b').effect_format; y.outer_shadow_effect = x.outer_shadow_effect",
     "b.zeduva[0].shapes[-1].effect_format.outer_shadow_effect.blur_radius",
     "x.outer_shadow_effect.blur_radius = 9"),
    # a setter of a colour that lies in a shape's fill of the other deck
    ("x = box(a, 'only in a').fill_format; x.fill_type = z.FillType.SOLID; x.solid_fill_color.color = Color(0xFF102030)",
     "effect(b, box(b, 'b')).after_animation_color = x.solid_fill_color",
     "hex(b.zeduva[0].timeline.main_sequence[0].after_animation_color.color.argb & 0xFFFFFFFF)",
     "x.solid_fill_color.color = Color(0xFF405060)"),
    # an item added to a list: a copy
    ("box(a, 'only in a'); x = transforms(a).add_blur_effect(3, False)",
     "y = transforms(b); y.append(x); print(y[0] == x, end=' ')",
     "b.zeduva[0].shapes[-1].picture_format.picture.image_transform[0].radius",
     "x.radius = 5"),
    # the other deck's image: b's own of the same data
    ("box(a, 'only in a'); x = a.images.add_image(PNG)",
     "f = b.zeduva[0].shapes.add_picture_frame(z.ShapeType.RECTANGLE, 0, 0, 20, 10, x); print(f.picture_format.picture.image == b.images[0], end=' ')",
     "len(b.images), b.images[0].width",
     "a.images.add_image(PNG[:-1] + b'!')"),
    # the other deck's master theme as a page's override: a copy of its own
    ("box(a, 'only in a'); x = a.master_theme; x.name = 'theme of a'",
     "m = b.masters[0].theme_manager; m.override_theme = x; m.is_override_theme_enabled = True",
     "b.masters[0].theme_manager.override_theme.name",
     "x.name = 'changed in a'"),
    # an effect's timing, and a behaviour made in Python that a's list took, with its timing
    ("x = effect(a, box(a, 'only in a')).timing; x.duration = 7",
     "effect(b, box(b, 'b')).timing = x",
     "b.zeduva[0].timeline.main_sequence[0].timing.duration",
     "x.duration = 9"),
    ("x = A.MotionEffect(); x.timing.duration = 7; effect(a, box(a, 'only in a')).behaviors.add(x)",
     "effect(b, box(b, 'b')).behaviors.add(x)",
     "b.zeduva[0].timeline.main_sequence[0].behaviors[0].timing.duration",
     "x.timing.duration = 9"),
    # a hyperlink made in Python and given to a, a tab stop, a fall-back rule, a VBA project
    ("x = z.Hyperlink('http://a.example/'); box(a, 'only in a').hyperlink_click = x; x.tooltip = 'tip of a'",
     "box(b, 'b').hyperlink_click = x",
     "b.zeduva[0].shapes[-1].hyperlink_click.tooltip",
     "x.tooltip = 'changed'"),
    ("x = box(a, 'only in a').text_frame.paragraphs[0].paragraph_format.tabs.add(10, z.TabAlignment.LEFT)",
     "box(b, 'b').text_frame.paragraphs[0].paragraph_format.tabs.add(x)",
     "b.zeduva[0].shapes[-1].text_frame.paragraphs[0].paragraph_format.tabs[0].position",
     "x.position = 20"),
    ("box(a, 'only in a'); x = z.FontFallBackRule(0x400, 0x4FF, 'Arial'); a.fonts_manager.font_fall_back_rules_collection.add(x)",
     "b.fonts_manager.font_fall_back_rules_collection.add(x)",
     "hex(b.fonts_manager.font_fall_back_rules_collection[0].range_end_index)",
     "x.range_end_index = 0x500"),
    ("box(a, 'only in a'); a.vba_project = z.vba.VbaProject(); x = a.vba_project.modules.add_empty_module('m'); x.source_code = 'of a'",
     "b.vba_project = a.vba_project",
     "b.vba_project.modules[0].source_code",
     "x.source_code = 'changed'"),
    # places of the other deck are refused
    ("x = box(a, 'only in a')", "effect(b, x)", "b.zeduva[0].timeline.main_sequence.count", "x.name = 'x'"),
    ("x = box(a, 'only in a')",
     "b.zeduva[0].shapes.add_connector(z.ShapeType.BENT_CONNECTOR3, 0, 0, 10, 10).start_shape_connected_to = x",
     "b.zeduva[0].shapes[-1].start_shape_connected_to", "x.name = 'x'"),
    ("box(a, 'only in a'); x = a.zeduva[0]",
     "b.comment_authors.add_author('Ann', 'AN').comments.add_comment('hi', x, PointF(1, 2), datetime.datetime(2026, 1, 2))",
     "len(b.comment_authors[0].comments)", "x.name = 'x'"),
    ("box(a, 'only in a'); x = a.zeduva[0]", "b.sections.add_section('s', x)", "len(b.sections)", "x.name = 'x'"),
    ("box(a, 'only in a'); x = a.zeduva[0].shapes.add_chart(z.charts.ChartType.CLUSTERED_COLUMN, 0, 0, 40, 30)"
     ".chart_data.chart_data_workbook.get_cell(0, 'A9', 'cell of a')",
     "b.zeduva[0].shapes.add_chart(z.charts.ChartType.CLUSTERED_COLUMN, 0, 0, 40, 30).chart_data.categories.add(x)",
     "len(b.zeduva[0].shapes[-1].chart_data.categories)", "x.value = 'changed'"),
    ("x = box(a, 'only in a').text_frame.paragraphs[0]",
     "b.zeduva[0].timeline.main_sequence.add_effect(x, A.EffectType.FLY, A.EffectSubtype.NONE, A.EffectTriggerType.ON_CLICK)",
     "b.zeduva[0].timeline.main_sequence.count", "x.text = 'only in a, changed'"),
]


def test_a_change_given_an_object_of_another_deck_brings_a_copy_or_refuses_it(build):
    code = "\n".join(f"""
a, b = z.Presentation(), z.Presentation()
{made}
before = saved(b)
try:
    {given}
    print('taken', end=' ')
except RuntimeError as error:
    print(str(error).split('(', 1)[1], end=' ')
data = saved(b)
{edit}
print({read}, not b'o\\0n\\0l\\0y\\0 \\0i\\0n\\0 \\0a\\0' in data, saved(b) == data, data == before, end=' ')
b = reloaded(b)
print({read})
""" for made, given, read, edit in CASES)
    out = build.run(prelude=PRELUDE, code=code).stdout.splitlines()
    refused = "System.ArgumentException): The {} is in another presentation. (Parameter '{}')"
    assert out == [
        "taken 7.0 True True False 7.0",
        "taken 0xff102030 True True False 0xff102030",
        "False taken 3.0 True True False 3.0",
        "True taken 1 1 True True False 1 1",
        "taken theme of a True True False theme of a",
        "taken 7.0 True True False 7.0",
        "taken 7.0 True True False 7.0",
        "taken tip of a True True False tip of a",
        "taken 10.0 True True False 10.0",
        "taken 0x4ff True True False 0x4ff",
        "taken of a True True False of a",
        f"{refused.format('object', 'shape')} 0 True True True 0",
        f"{refused.format('object', 'value')} None True True False None",
        f"{refused.format('slide', 'slide')} 0 True True False 0",
        f"{refused.format('slide', 'startedFromSlide')} 0 True True True 0",
        f"{refused.format('object', 'chartDataCell')} 3 True True False 3",
        # a paragraph is content, brought as a copy, which lies in no shape's text
        "System.ArgumentException): The paragraph is in no shape's text. (Parameter 'paragraph') 0 True True True 0",
    ]


def test_every_change_that_takes_a_model_object_admits_it(build):
    # Over the generated entries: each model object (or array of them, or value of any type) that
    # a change is given passes the admission, but in the clones, which copy their source, and CopyTo, which fills
    # the array it is given; what a removal is given passes the removal's own, and is handed over
    # to nothing.
    taken = re.compile(r"\(Zelkor\.Zeduva\.[\w.]+\)Handles\.Target(?:OrNull)?\(|Items = Zelkor\.WrpGen\.Generic\."
                       r"GenericFeeds\.Array<global::Zelkor\.Zeduva\.|Elements\.FromPython\(")
    admitted = re.compile(r"Zelkor\.Zeduva\.Decks\.Admitted(?:Items|Value)?\(")
    sought = re.compile(r"Zelkor\.Zeduva\.Decks\.Sought\(")
    unchecked, checked, removals = [], 0, 0
    for source in sorted((pathlib.Path(build.root) / "generated" / "cs" / "zeduva").glob("*.cs")):
        for line in source.read_text().splitlines():
            work = re.search(r"private static \S+ (\w+)_\(IntPtr handle[^)]*\) \{ (.*) \}$", line)
            if not work or "Changes.Begin(Handles.Target(handle)" not in work.group(2):
                continue
            entry, body = work.groups()
            if re.search(r"Clone|^call_\d+_CopyTo$|^call_\d+_ReplaceImage$", entry):
                continue
            given = len(taken.findall(body))
            checked += given
            if re.search(r"^call_\d+_Remove", entry):
                removals += given
                if len(sought.findall(body)) != given or admitted.search(body) or "Decks.Stored" in body:
                    unchecked.append(f"{source.name}: {entry}")
            elif len(admitted.findall(body)) != given:
                unchecked.append(f"{source.name}: {entry}")
    assert unchecked == [] and checked > 0 and removals > 0


# A deck of every kind of content: every object in it tells that it lies in that deck, so that
# another deck given it brings or refuses it and a save writes it.
EVERY_KIND = """
import ctypes, probe
from zelkor.pictura import PointF
C = z.charts
p = z.Presentation()
s = p.zeduva[0]
sh = s.shapes
x = box(p, 'box')
x.text_frame.paragraphs[0].paragraph_format.tabs.add(10, z.TabAlignment.LEFT)
x.hyperlink_manager.set_external_hyperlink_click('http://example.com/')
e = effect(p, x)
e.behaviors.add(A.MotionEffect())
chart = sh.add_chart(C.ChartType.CLUSTERED_COLUMN, 0, 0, 400, 300)
chart.chart_data.series[0].trend_lines.add(C.TrendlineType.LINEAR)
sh.add_table(0, 0, [50, 50], [20, 20]).rows[0][0].text_frame.text = 'cell'
sh.add_group_shape().shapes.add_auto_shape(z.ShapeType.ELLIPSE, 1, 1, 5, 5)
transforms(p).add_blur_effect(3, False)
sh.add_video_frame(0, 0, 10, 10, 'clip.mp4')
sh.add_video_frame(0, 0, 10, 10, p.videos.add_video(MP4))
sh.add_audio_frame_embedded(0, 0, 10, 10, io.BytesIO(WAVE))
sh.add_smart_art(1, 2, 3, 4, z.smartart.SmartArtLayoutType.BASIC_BLOCK_LIST).all_nodes.add_node().text_frame.text = 'node'
sh.add_math_shape(1, 2, 3, 4)
s.notes_slide_manager.add_notes_slide().notes_text_frame.text = 'notes'
p.comment_authors.add_author('Ann', 'AN').comments.add_comment('hi', s, PointF(1, 2), datetime.datetime(2026, 1, 2))
p.sections.add_section('section', s)
p.fonts_manager.font_fall_back_rules_collection.add(z.FontFallBackRule(0x400, 0x4FF, 'Arial'))
p.fonts_manager.font_subst_rule_list.add(z.FontSubstRule(z.FontData('A'), z.FontData('B')))
p.vba_project = z.vba.VbaProject()
p.vba_project.modules.add_empty_module('m')
e.text_animation.build_type = A.BuildType.BY_LEVEL_PARAGRAPHS1
chart.chart_data.series[0].error_bars_y_format.is_visible = True
path = z.GeometryPath()
path.line_to(5, 5)
sh.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10).set_geometry_path(path)
x.text_frame.paragraphs[0].portions[0].add_field('slidenum')
sh.add_summary_zoom_frame(0, 0, 1, 1).summary_zoom_collection.add_summary_zoom_section(p.sections[0])
math = z.mathtext.MathPortion()
x.text_frame.paragraphs[0].portions.add(math)
math.math_paragraph.add(z.mathtext.MathBlock(z.mathtext.MathematicalText('x').join('y')))
audit.walk(p)
strays = probe.managed('Strays', ctypes.py_object, ctypes.c_void_p, cls='Zelkor.WrpGen.Testing.DecksProbe')
deck_of = probe.converter(z, '_Z43wrpPy_conv_py_to_clr_15325932_IPresentationP7_objectP10VariantArg')
print(strays(deck_of(p).value))
"""


def test_every_object_of_a_deck_tells_its_deck(build):
    out = build.run(prelude=PRELUDE + "import audit\n", code=EVERY_KIND).stdout
    strays = sorted(line.split(" :: ")[0] for line in out.splitlines())
    # Only values that no change alters, which any deck may share: a font's name, a substitution
    # rule, a segment of a geometry path, a placeholder's kind, a frame.
    assert strays == ["FontData", "FontSubstRule", "PathSegment", "Placeholder", "ShapeFrame"]
