"""The object graph of a deck that holds every kind of content, walked property by property from
the presentation, from cloned slides and shapes (in their deck, in another deck, and that deck
read back) and from the deck read back from its saved form: every object-valued property reads an
object unless it is one that reads None until something is set, and every part names the slide,
presentation and chart it was reached from."""
import json

import pytest

DECK = """
import io
import zelkor.zeduva as z
C, A, M = z.charts, z.animation, z.mathtext
PNG = bytes.fromhex("89504e470d0a1a0a0000000d49484452000000010000000108060000001f15c4890000000d49444154"
                    "78da63f8cfc0f01f0005000201a7d0c8a40000000049454e44ae426082")
p = z.Presentation()
s = p.zeduva[0]
sh = s.shapes
a = sh.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 200, 100)
a.add_text_frame("first")
a.text_frame.paragraphs.add(z.Paragraph())
mp = M.MathPortion()
a.text_frame.paragraphs[0].portions.add(mp)
mp.math_paragraph.add(M.MathBlock(M.MathematicalText("x").join("y")))
a.fill_format.fill_type = z.FillType.GRADIENT
a.effect_format.enable_outer_shadow_effect()
a.effect_format.enable_glow_effect()
ch = sh.add_chart(C.ChartType.CLUSTERED_COLUMN, 0, 0, 400, 300)
ch.has_title = True
ch.has_data_table = True
sr = ch.chart_data.series[0]
sr.error_bars_y_format.is_visible = True
sr.trend_lines.add(C.TrendlineType.LINEAR)
t = sh.add_table(0, 0, [50, 50], [20, 20])
t.rows[0][0].text_frame.text = "cell"
g = sh.add_group_shape()
inner = g.shapes.add_auto_shape(z.ShapeType.ELLIPSE, 1, 1, 5, 5)
c = sh.add_connector(z.ShapeType.BENT_CONNECTOR2, 0, 0, 10, 10)
c.start_shape_connected_to = a
c.end_shape_connected_to = inner
sh.add_picture_frame(z.ShapeType.RECTANGLE, 10, 10, 20, 10, p.images.add_image(PNG))
sh.add_video_frame(0, 0, 10, 10, "clip.mp4")
sh.add_smart_art(1, 2, 3, 4, z.smartart.SmartArtLayoutType.BASIC_BLOCK_LIST)
sh.add_ole_object_frame(10, 20, 30, 40, z.dom.ole.OleEmbeddedDataInfo(b"cells", "xlsx"))
sh.add_zoom_frame(1, 2, 3, 4, p.zeduva.add_empty_slide(p.layout_zeduva[0]))
sh.add_math_shape(1, 2, 3, 4)
s.timeline.main_sequence.add_effect(a, A.EffectType.SPIN, A.EffectSubtype.NONE, A.EffectTriggerType.ON_CLICK)
ch.user_shapes.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 5, 5, 20, 10)
ch.theme_manager.override_theme.init_color_scheme()
o = s.theme_manager.override_theme
o.init_color_scheme()
o.init_font_scheme()
o.init_format_scheme()
"""

# Walks the graph breadth first over properties and the items of collections, once for each kind
# of step (the type it starts from, the property, the type it reaches), and tells what read None,
# what failed and every owner link that names something other than the slide, presentation or
# chart the walk came through.
WALK = """
import collections
PAGES = {"Slide", "MasterSlide", "LayoutSlide", "NotesSlide", "MasterNotesSlide", "MasterHandoutSlide"}
LINKS = ("slide", "presentation", "chart")

def walk(root, presentation, slide=None, chart=None):
    def wraps(v):
        return (type(v).__module__.startswith("zelkor") and not hasattr(type(v), "__members__")
                and not isinstance(v, (bool, int, float, str, bytes)))
    nones, failed, wrong, steps = set(), set(), set(), set()
    queue = collections.deque([(root, type(root).__name__, slide, chart)])
    while queue:
        o, path, slide, chart = queue.popleft()
        kind = type(o).__name__
        slide = o if kind in PAGES else slide
        chart = o if kind == "Chart" else chart
        reached = []
        if hasattr(type(o), "__len__") and hasattr(type(o), "__getitem__"):
            try:
                reached += [("[]", o[i]) for i in range(min(len(o), 12))]
            except Exception as e:
                failed.add(f"{kind}[]: {type(e).__name__}")
        for name in dir(type(o)):
            # The upcasts are views of the same object, whose members the walk reads already.
            if name.startswith(("_", "as_i_")) or type(getattr(type(o), name)).__name__ not in ("getset_descriptor", "property"):
                continue
            try:
                v = getattr(o, name)
            except Exception as e:
                failed.add(f"{kind}.{name}: {type(e).__name__}")
                continue
            if name in LINKS:
                want = {"slide": slide, "presentation": presentation, "chart": chart}[name]
                if (v is None) != (want is None) or (v is not None and not v == want):
                    wrong.add(f"{path}.{name}: {type(v).__name__}")
            else:
                reached.append((name, v))
        for name, v in reached:
            if v is None:
                nones.add(f"{kind}.{name}")
            elif wraps(v) and (kind, name, type(v).__name__) not in steps:
                steps.add((kind, name, type(v).__name__))
                queue.append((v, f"{path}.{name}", slide, chart))
    return {"nones": sorted(nones), "failed": sorted(failed), "wrong": sorted(wrong), "steps": len(steps)}
"""

# What reads None until something is set: a text, a name or a format code; a link to another
# object (a hyperlink, a connected shape, a group, a placeholder, a cell); an effect that is off;
# a font or language the format does not name; what a deck, page or shape does not have yet.
# "*" stands for every type the walk meets (the members every shape has).
UNTIL_SET = {
    "texts and names": [
        "*.alternative_text", "*.alternative_text_title", "*.name",
        "MasterTheme.name", "FontScheme.name", "OleObjectFrame.object_name", "OleObjectFrame.object_prog_id",
        "OleObjectFrame.substitute_picture_title", "OleObjectFrame.link_file_name", "OleObjectFrame.link_path_long",
        "OleObjectFrame.link_path_relative",
        "Axis.number_format", "DataLabelFormat.number_format", "DataLabelFormat.separator",
        "ChartDataCell.custom_number_format", "ChartDataCell.formula", "ChartDataCell.r1c1_formula",
        "ChartSeries.number_format_of_bubble_sizes", "ChartSeries.number_format_of_values",
        "ChartSeries.number_format_of_x_values", "ChartSeries.number_format_of_y_values",
        "ChartData.external_workbook_path", "ProtectionManager.encryption_password",
        "ZeduvAhowTransition.sound_name",
    ],
    "links to other objects": [
        "*.hyperlink_click", "*.hyperlink_mouse_over", "*.parent_group", "*.placeholder",
        "Sequence.trigger_shape", "DataLabel.value_from_cell", "DoubleChartValue.as_cell",
        "StringOrDoubleChartValue.as_cell", "ChartCategory.as_literal",
    ],
    "effects that are off": [
        "EffectFormat.blur_effect", "EffectFormat.fill_overlay_effect", "EffectFormat.glow_effect",
        "EffectFormat.inner_shadow_effect", "EffectFormat.outer_shadow_effect", "EffectFormat.preset_shadow_effect",
        "EffectFormat.reflection_effect", "EffectFormat.soft_edge_effect",
    ],
    "fonts and languages not named": [
        "BulletFormat.font", "Fonts.complex_script_font", "Fonts.east_asian_font", "Fonts.latin_font",
        "*.alternative_language_id", "*.bookmark_id", "*.complex_script_font", "*.east_asian_font",
        "*.language_id", "*.latin_font", "*.symbol_font",
    ],
    "what is not there yet": [
        "DataLabel.text_frame_for_overriding", "ChartTitle.text_frame_for_overriding",
        "StringOrDoubleChartValue.as_literal_string", "StringOrDoubleChartValue.data",
        "LineFormat.custom_dash_pattern", "Picture.image", "PPImage.svg_image", "ZoomFrame.image",
        "VideoFrame.embedded_video", "Presentation.vba_project",
        "NotesSlideManager.notes_slide", "IMasterNotesSlideManager.master_notes_slide",
        "IMasterHandoutSlideManager.master_handout_slide", "MasterThemeManager.override_theme",
        "OverrideTheme.color_scheme", "OverrideTheme.font_scheme", "OverrideTheme.format_scheme",
        "ZeduvAhowSettings.zeduva", "ZeduvAhowTransition.sound", "ZeduvAhowTransition.value",
    ],
}
ALLOWED = {name for names in UNTIL_SET.values() for name in names}


# A copy in another deck drops its links to what lies in the source deck only: the slide a zoom
# frame shows, the shapes a connector cloned alone joins.
ACROSS = {"ZoomFrame.target_slide", "Connector.start_shape_connected_to", "Connector.end_shape_connected_to"}


def unexpected(nones, allowed=ALLOWED):
    """The properties that read None and are not among those that may."""
    return sorted(n for n in nones if n not in allowed and "*." + n.split(".")[1] not in allowed)


ROOTS = {
    "the deck": "found = walk(p, p)",
    "a cloned slide": "copy = p.zeduva.add_clone(s)\nfound = walk(copy, p, copy)",
    "a slide cloned into another deck": "q = z.Presentation()\ncopy = q.zeduva.add_clone(s)\nfound = walk(copy, q, copy)",
    "the shapes cloned to another slide": """
        t = p.zeduva.add_empty_slide(p.layout_zeduva[0])
        # (a connector cloned alone joins the shapes it joined, which lie on s)
        for x in s.shapes:
            if not isinstance(x, z.Connector):
                t.shapes.add_clone(x)
        found = walk(t, p, t)
    """,
    "the shapes cloned into another deck": """
        q = z.Presentation()
        for x in s.shapes:
            q.zeduva[0].shapes.add_clone(x)
        found = walk(q.zeduva[0], q, q.zeduva[0])
    """,
    "a slide cloned into another deck, read back": """
        q = z.Presentation()
        q.zeduva.add_clone(s)
        saved = io.BytesIO()
        q.save(saved, z.export.SaveFormat.PPTX)
        saved.seek(0)
        back = z.Presentation(saved)
        found = walk(back.zeduva[1], back, back.zeduva[1])
    """,
    "the deck read back": """
        saved = io.BytesIO()
        p.save(saved, z.export.SaveFormat.PPTX)
        saved.seek(0)
        back = z.Presentation(saved)
        found = walk(back, back)
    """,
}


@pytest.mark.parametrize("root", ROOTS)
def test_every_object_property_answers_and_every_part_names_where_it_lies(build, root):
    code = ROOTS[root].replace("\n        ", "\n") + "\nprint(json.dumps(found))"
    found = json.loads(build.run("import json\n" + code, prelude=DECK + WALK).stdout)
    assert found["steps"] > 300
    assert found["failed"] == []
    assert found["wrong"] == []
    assert unexpected(found["nones"], ALLOWED | ACROSS if "another deck" in root else ALLOWED) == []
    if root == "the deck":
        # Each exception is one the walk meets, so the table stays true.
        met = set(found["nones"]) | {"*." + n.split(".")[1] for n in found["nones"]}
        assert sorted(ALLOWED - met) == []
