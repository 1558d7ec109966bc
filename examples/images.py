"""Works with the images of a presentation: adds a PNG from bytes, a GIF from a stream and an SVG
image made from its text, reads back their content types and sizes, shows one on a shape through
a picture fill, replaces an image in place, and saves an image through an image wrapper."""
import io
import os
import struct
import tempfile

import zelkor.zeduva as z


def png(width, height):
    """The signature and header of a PNG file of that size: enough for the presentation to know it."""
    return b"\x89PNG\r\n\x1a\n" + struct.pack(">I4sII", 13, b"IHDR", width, height) + bytes(5)


presentation = z.Presentation()
images = presentation.images
logo = images.add_image(png(120, 40))
images.add_image(io.BytesIO(b"GIF89a\x20\x00\x10\x00"))
art = images.add_image(z.SvgImage("<svg xmlns='http://www.w3.org/2000/svg'/>", None, "https://example.org/art/"))
print("images", [(image.content_type, image.width, image.height) for image in images])
print("svg from", art.svg_image.base_uri, "adding the logo again:", images.add_image(logo) == logo, len(images))

box = presentation.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 50, 50, 240, 80)
box.fill_format.fill_type = z.FillType.PICTURE
picture = box.fill_format.picture_fill_format.picture
picture.image = logo
picture.link_path_long = "branding/logo.png"
shown = box.fill_format.get_effective().picture_fill_format.picture
print("the box shows", shown.image.content_type, shown.image.width, "linked to", shown.link_path_long)

logo.replace_image(png(240, 80))
print("replaced", logo.width, logo.height, "the box shows it too:", picture.image.width)

with z.ImageWrapperFactory().create_image_wrapper(logo.system_image) as wrapper:
    path = os.path.join(tempfile.mkdtemp(), "logo.png")
    wrapper.save(path, z.PPImageFormat.PNG)
    print("saved", wrapper.size.width, wrapper.size.height, os.path.getsize(path) == len(logo.binary_data))
