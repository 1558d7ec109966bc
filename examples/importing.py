"""Brings outside content into a deck: a newsletter's HTML read into a text box, paragraph by
paragraph, with the resolver that its relative links would be found through; that resolver
joining the links onto the page's address and opening the local files they name; an SVG logo
whose external parts are found through the plain resolver, added to the deck's images; and the
deck saved and read back."""
import io
import pathlib
import tempfile

import zelkor.zeduva as z

i = z.importing
folder = pathlib.Path(tempfile.mkdtemp())
(folder / "notes.txt").write_text("Opening hours: 9 to 5")
page = folder.as_uri() + "/newsletter.html"

HTML = """<html><body>
<h1>Spring &amp; summer news</h1>
<p>Our new office opens in <b>May</b>.</p>
<ul><li>Parking behind the building</li><li>See <a href="notes.txt">the notes</a></li></ul>
<img src="images/map.png">
</body></html>"""

resolver = i.HtmlExternalResolver()
with z.Presentation() as deck:
    slide = deck.zeduva.add_empty_slide(deck.layout_zeduva.get_by_type(z.SlideLayoutType.BLANK))
    box = slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 40, 40, 640, 300)
    box.add_text_frame("")
    paragraphs = box.text_frame.paragraphs
    paragraphs.clear()
    paragraphs.add_from_html(HTML, resolver, page)
    print("paragraphs", [paragraph.text for paragraph in paragraphs])
    print("as html", paragraphs.export_to_html(0, 2, None))

    # What the page's links point at, and what the resolver opens of them: a local file, as a
    # stream; nothing for a file that is missing or a resource on the network.
    for link in ("notes.txt", "images/map.png", "https://example.org/logo.svg"):
        where = resolver.resolve_uri(page, link)
        entity = resolver.get_entity(where)
        if entity is None:
            opened = None
        else:
            with entity:
                opened = entity.read().decode()
        print("link", link, "->", where.replace(folder.as_uri(), "file://<folder>"), "opened:", opened)

    plain = i.ExternalResourceResolver()
    print("joined", plain.resolve_uri("https://example.org/a/b/", "../style.css"),
          resolver.as_i_external_resource_resolver.resolve_uri("https://example.org/a/", "fonts/x.woff"))

    svg = '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><image href="parts/wing.png"/></svg>'
    logo = deck.images.add_image(z.SvgImage(svg, plain, folder.as_uri() + "/"))
    print("logo", logo.content_type, "found through", type(logo.svg_image.external_resource_resolver).__name__,
          "from", logo.svg_image.base_uri.replace(folder.as_uri(), "file://<folder>"))

    saved = io.BytesIO()
    deck.save(saved, z.export.SaveFormat.PPTX)
    saved.seek(0)
    with z.Presentation(saved) as again:
        print("read back", [paragraph.text for paragraph in again.zeduva[1].shapes[0].text_frame.paragraphs][:2],
              [image.content_type for image in again.images])
