"""Works with the fonts and sounds of a presentation: names a font folder and a font held in
memory for loading, writes text in two faces and lists the faces in use, replaces one face by
another, keeps a substitution rule and a fall-back rule, embeds faces (also through the fonts
manager's interface), and adds a sound clip from bytes and from a stream."""
import io

import zelkor.zeduva as z

sources = z.FontSources()
sources.font_folders = ["/usr/share/fonts/truetype"]
sources.memory_fonts = [b"\0\1\0\0 font bytes"]
options = z.LoadOptions()
options.document_level_font_sources = sources
print("font sources", list(options.document_level_font_sources.font_folders), len(sources.memory_fonts))

z.FontsLoader.load_external_fonts(["/opt/fonts"])
print("loader folders", list(z.FontsLoader.get_font_folders()))

presentation = z.Presentation()
shapes = presentation.zeduva[0].shapes
for face, words in (("Arial", "Hello"), ("Courier New", "code")):
    box = shapes.add_auto_shape(z.ShapeType.RECTANGLE, 50, 50, 200, 40)
    box.text_frame.text = words
    box.text_frame.paragraphs[0].portions[0].portion_format.latin_font = z.FontData(face)

fonts = presentation.fonts_manager
print("fonts", [font.font_name for font in fonts.get_fonts()])
fonts.replace_font(z.FontData("Courier New"), z.FontData("Consolas"))
print("after replacing", [font.font_name for font in fonts.get_fonts()])

rules = z.FontSubstRuleCollection()
rules.add(z.FontSubstRule(z.FontData("Consolas"), z.FontData("DejaVu Sans Mono"), z.FontSubstCondition.WHEN_INACCESSIBLE))
fonts.font_subst_rule_list = rules
print("substitutions", [(s.original_font_name, s.substituted_font_name) for s in fonts.get_substitutions()])

fall_back = z.FontFallBackRulesCollection()
fall_back.add(z.FontFallBackRule(0x0400, 0x04FF, "Times New Roman,Arial"))
fonts.font_fall_back_rules_collection = fall_back
rule = fonts.font_fall_back_rules_collection[0]
print("fall-back", hex(rule.range_start_index), hex(rule.range_end_index), list(rule))

fonts.add_embedded_font(z.FontData("Arial"), z.export.EmbedFontCharacters.ONLY_USED)
print("embedded", [font.font_name for font in fonts.get_embedded_fonts()])

manager = z.IFontsManager._cast_to(fonts).value
manager.add_embedded_font(z.FontData("Consolas"), z.export.EmbedFontCharacters.ALL)
manager.remove_embedded_font(z.FontData("Arial"))
print("through the interface", type(manager).__name__, [font.font_name for font in manager.get_embedded_fonts()])

audios = presentation.audios
chime = audios.add_audio(b"RIFF\0\0\0\0WAVEfmt ")
audios.add_audio(io.BytesIO(b"ID3 a song"))
print("audio", [(clip.content_type, len(clip.binary_data)) for clip in audios], audios[0] == chime)
