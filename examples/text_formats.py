"""Formats text the way a slide's paragraphs take it: a character format with a font, size, bold
face, language and a hyperlink, read back in effect; a paragraph format centred, spaced and
indented, with tab stops added out of order and kept in order, and its bullet and default
character format; the same formats made through the format factory."""
import zelkor.zeduva as z

N = z.NullableBool

chars = z.PortionFormat()
chars.font_height, chars.font_bold, chars.language_id = 28, N.TRUE, "de-DE"
chars.font_underline = z.TextUnderlineType.SINGLE
chars.hyperlink_manager.set_external_hyperlink_click("https://example.org")
in_effect = chars.get_effective()
print("characters", in_effect.font_height, in_effect.font_bold, in_effect.font_italic, in_effect.language_id,
      in_effect.font_underline.name, in_effect.latin_font, in_effect.hyperlink_click.external_url)

paragraph = z.FormatFactory.instance.create_paragraph_format()
paragraph.alignment, paragraph.space_before, paragraph.margin_left = z.TextAlignment.CENTER, 6, 36
paragraph.tabs.add(144, z.TabAlignment.RIGHT)
paragraph.tabs.add(z.TabFactory().create_tab(72, z.TabAlignment.LEFT))
paragraph.tabs.add(z.Tab(108, z.TabAlignment.DECIMAL))
paragraph.bullet.type = z.BulletType.SYMBOL
paragraph.default_portion_format.font_italic = N.TRUE
print("tab stops", [(tab.position, tab.alignment.name) for tab in paragraph.tabs])
in_effect = paragraph.get_effective()
print("paragraph", type(paragraph).__name__, in_effect.alignment.name, in_effect.space_before,
      in_effect.margin_left, in_effect.right_to_left, in_effect.default_tab_size, len(in_effect.tabs),
      in_effect.bullet.type.name, in_effect.default_portion_format.font_italic)

paragraph.tabs.remove_at(0)
print("after removing the first stop", [tab.position for tab in paragraph.tabs])
print("made by the factory", type(z.FormatFactory().create_portion_format()).__name__)
