"""The images of a presentation as Python sees them: the image and the image collection, classes and
interfaces; images added from each kind of source through either overload order, their content
type and size told by their data, replaced in place, carrying an SVG image, used as context
managers, indexed, sliced and iterated, kept in a saved deck; the refusals and the host states."""
import pytest

import probe
from interpreter_messages import missing_argument

PRELUDE = """
import ctypes
import io
import struct
import zelkor.zeduva as z
import probe
from probe import attempt, recorded, managed, call_record
def png(width, height):
    return b"\\x89PNG\\r\\n\\x1a\\n" + struct.pack(">I4sII", 13, b"IHDR", width, height) + bytes(5)
def jpeg(width, height):
    app0 = b"\\xff\\xe0" + struct.pack(">H", 16) + bytes(14)
    return b"\\xff\\xd8" + app0 + b"\\xff\\xc0" + struct.pack(">HBHH", 17, 8, height, width) + bytes(10)
def bmp(width, height):
    return b"BM" + bytes(16) + struct.pack("<ii", width, height) + bytes(28)
def calls(f, word):
    result, names = probe.calls(f, form="recorded")
    return result, [n.split(".", 1)[1] for n in names if word in n]
def shown(image):
    return (type(image).__name__, image.content_type, image.width, image.height, image.x, image.y)
presentation = z.Presentation()
images = presentation.images
"""

COLLECTION = ["contains", "count", "copy", "add_image", "get_type", "length", "as_i_collection", "as_i_enumerable"]
IMAGE = ["replace_image", "get_type", "binary_data", "system_image", "svg_image", "content_type", "width", "height",
         "x", "y"]


def test_the_types_as_python_sees_them(build):
    none = "TypeError: type has no available constructor"
    assert probe.type_surfaces(build, ["ImageCollection", "IImageCollection", "PPImage", "IPPImage"]) == [
        f"object ['IImageCollection', '_IColWrapper', '_IterableWrapper'] True {none} {COLLECTION}",
        f"object ['_IColWrapper', '_IterableWrapper'] True {none} {COLLECTION}",
        f"object ['IPPImage', '_IDisposableWrapper'] True {none} {IMAGE}",
        f"object [] True {none} {IMAGE}",
    ]
    out = build.run(prelude=PRELUDE, code="""
        print(type(images).__name__, len(images), images[:], list(images), images.length)
        print([n for n in vars(z.PPImage) if n in ("__enter__", "__exit__") or not n.startswith("_")][:3])
    """).stdout.splitlines()
    assert out == ["ImageCollection 0 [] [] 0", "['__enter__', '__exit__', 'replace_image']"]


# (the source, the entry the class calls, the entry the interface calls); every source is new data
# but the first, which adds the image that is there already.
SOURCES = [
    ("first", "call_000_AddImage(PPImage)", "call_004_AddImage(PPImage)"),
    ("image_source=z.IPPImage._cast_to(first).value", "call_000_AddImage(PPImage)", "call_004_AddImage(PPImage)"),
    ("first.system_image", "call_001_AddImage(Bitmap)", "call_000_AddImage(Bitmap)"),
    ("io.BytesIO(jpeg(640, 480))", "call_002_AddImage(PythonStream)", "call_001_AddImage(PythonStream)"),
    ("io.BytesIO(b'GIF89a\\x10\\0\\x20\\0'), z.LoadingStreamBehavior.KEEP_LOCKED",
     "call_003_AddImage(PythonStream, LoadingStreamBehavior.KEEP_LOCKED)",
     "call_002_AddImage(PythonStream, LoadingStreamBehavior.KEEP_LOCKED)"),
    ("buffer=memoryview(bmp(4, 6))", "call_004_AddImage(byte[54])", "call_003_AddImage(byte[54])"),
    ("z.SvgImage('<svg/>')", "call_005_AddImage(SvgImage)", "call_005_AddImage(SvgImage)"),
]


@pytest.mark.parametrize("source, by_class, by_interface", SOURCES)
def test_images_are_added_through_either_overload_order(build, source, by_class, by_interface):
    out = build.run(prelude=PRELUDE, code=f"""
        first = images.add_image(png(2, 3))
        for collection in (images, z.IImageCollection._cast_to(images).value):
            added, entries = calls(lambda: collection.add_image({source}), "AddImage")
            print(type(added).__name__, entries, len(images), added == images[-1])
    """).stdout.splitlines()
    # The first image's own data is kept once; new data is added once, then found again.
    length = 1 if "first" in source else 2
    assert out == [f"PPImage {[by_class]} {length} True", f"PPImage {[by_interface]} {length} True"]


def test_an_image_tells_its_kind_and_size_from_its_data(build):
    out = build.run(prelude=PRELUDE, code="""
        for data in [png(2, 3), jpeg(640, 480), b"GIF87a\\x10\\x00\\x20\\x00", bmp(-4, -6), b"II*\\0", b"MM\\0*",
                     b"\\xd7\\xcd\\xc6\\x9a", bytes(40) + b" EMF", b"\\0\\0\\1\\0", b"<?xml version='1.0'?><svg/>",
                     b"\\xef\\xbb\\xbf <svg/>", b"\\x89PNG\\r\\n\\x1a\\n", b"\\xff\\xd8\\xff", b"text", b""]:
            print(*shown(images.add_image(data))[1:4])
        image = images[0]
        data = image.binary_data
        data[0] = 0
        print(type(data).__name__, image.binary_data == png(2, 3), image.binary_data is image.binary_data)
        print(type(image.system_image).__name__, images.add_image(image.system_image) == image)
        # A drawing image the images did not make is a blank bitmap file of its size.
        thumbnail = images.add_image(presentation.zeduva[0].get_thumbnail(0.5, 0.5))
        print(*shown(thumbnail)[1:4], len(thumbnail.binary_data) == 54 + 480 * 270 * 4)
    """).stdout.splitlines()
    assert out == [
        "image/png 2 3", "image/jpeg 640 480", "image/gif 16 32", "image/bmp -4 6", "image/tiff 0 0", "image/tiff 0 0",
        "image/x-wmf 0 0", "image/x-emf 0 0", "image/x-icon 0 0", "image/svg+xml 0 0", "image/svg+xml 0 0",
        "image/png 0 0", "image/jpeg 0 0", "application/octet-stream 0 0", "application/octet-stream 0 0",
        "bytearray True False",
        "Image True",
        "image/bmp 480 270 True",
    ]


def test_an_image_is_replaced_in_place(build):
    out = build.run(prelude=PRELUDE, code="""
        image, other = images.add_image(png(2, 3)), images.add_image(jpeg(64, 48))
        other.svg_image = z.SvgImage("<svg/>")
        for call in ["image.replace_image(b'GIF89a\\\\1\\\\0\\\\2\\\\0')", "image.replace_image(memoryview(bmp(5, 7)))",
                     "image.replace_image(new_image=other)", "image.replace_image(new_image=z.IPPImage._cast_to(other).value)",
                     "image.replace_image(images.add_image(png(9, 9)).system_image)",
                     "image.replace_image(None)", "image.replace_image(new_image=None)", "image.replace_image('text')",
                     "image.replace_image(new_image_data=other)"]:
            result, entries = calls(lambda: eval(call), "ReplaceImage")
            print(result, entries, shown(image)[1:4], image.svg_image is not None)
        print(images[0] == image, len(images))
    """).stdout.splitlines()
    null = "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null."
    assert out == [
        "None ['call_000_ReplaceImage(byte[10])'] ('image/gif', 1, 2) False",
        "None ['call_000_ReplaceImage(byte[54])'] ('image/bmp', 5, 7) False",
        "None ['call_002_ReplaceImage(PPImage)'] ('image/jpeg', 64, 48) True",
        "None ['call_002_ReplaceImage(PPImage)'] ('image/jpeg', 64, 48) True",
        "None ['call_001_ReplaceImage(Bitmap)'] ('image/png', 9, 9) False",
        f"{null} (Parameter 'new_image_data') ['call_000_ReplaceImage(null)'] ('image/png', 9, 9) False",
        # The drawing image's converter takes None, so the keyword of the last two overloads reaches the second.
        f"{null} (Parameter 'image') ['call_001_ReplaceImage(null)'] ('image/png', 9, 9) False",
        "TypeError: [\"can't build byte[] from 'str'\", \"can't build Image value from 'str'\", "
        "\"can't build IPPImage value from 'str'\"] [] ('image/png', 9, 9) False",
        "TypeError: [\"can't build byte[] from 'zelkor.zeduva.PPImage'\", \"replace_image() missing required argument "
        f"'new_image' (pos 1)\", \"{missing_argument('replace_image', 'new_image', 1)}\"] [] "
        "('image/png', 9, 9) False",
        "True 3",
    ]


def test_an_image_carries_an_svg_image_and_is_a_context_manager(build):
    out = build.run(prelude=PRELUDE, code="""
        image = images.add_image(z.SvgImage("<svg/>", None, "http://example.org/"))
        print(type(image.svg_image).__name__, image.svg_image.base_uri, bytes(image.binary_data), image.content_type)
        image.svg_image = z.SvgImage("<svg id='b'/>")
        print(image.svg_image.svg_content)
        image.svg_image = None
        print(image.svg_image, attempt(lambda: setattr(image, "svg_image", 1)),
              attempt(lambda: delattr(image, "svg_image")))
        print([attempt(lambda: setattr(image, name, 1)) for name in ("binary_data", "width", "y")])
        managed("Clear", None)()
        managed("Enable", None, ctypes.c_int)(1)
        try:
            with image as entered:
                print(entered is image)
                raise KeyError("inside")
        except KeyError as error:
            print("raised", error)
        image.__exit__(1, 2, 3)
        managed("Enable", None, ctypes.c_int)(0)
        print([e for e in call_record() if e.endswith("Dispose")], image.content_type)
        view = z.IPPImage._cast_to(image).value
        print(hasattr(view, "__enter__"), attempt(lambda: z.IPPImage._reinterpret_obj(image)))
    """).stdout.splitlines()
    assert out == [
        "SvgImage http://example.org/ b'<svg/>' image/svg+xml",
        "<svg id='b'/>",
        "None TypeError: can't build ISvgImage value from 'int' "
        "TypeError: can't delete the 'svg_image' attribute of 'zelkor.zeduva.PPImage' objects",
        "[\"AttributeError: attribute 'binary_data' of 'zelkor.zeduva.PPImage' objects is not writable\", "
        "\"AttributeError: attribute 'width' of 'zelkor.zeduva.PPImage' objects is not writable\", "
        "\"AttributeError: attribute 'y' of 'zelkor.zeduva.PPImage' objects is not writable\"]",
        "True",
        "raised 'inside'",
        # Disposing lets go of the drawing image only: the image stays in its presentation.
        "['PPImage.Dispose', 'PPImage.Dispose'] image/svg+xml",
        "False TypeError: cannot convert from  'zelkor.zeduva.PPImage' to 'zelkor.zeduva.IPPImage'",
    ]


def test_the_collection_is_indexed_sliced_and_iterated(build):
    out = build.run(prelude=PRELUDE, code="""
        for width in range(1, 6):
            images.add_image(png(width, 1))
        view = z.IImageCollection._cast_to(images).value
        for c in (images, view):
            print(c[-1].width, [i.width for i in c[::2]], c[5:1], [i.width for i in c[::-1]], [i.width for i in c])
            print([attempt(lambda: c[k]) for k in (5, -6, 2**40, "a")])
        print(images[0] in images, images.count(images[1]), len(images.copy()), len(images + [1]))
        print(type(images.as_i_collection).__name__, type(images.as_i_enumerable).__name__,
              type(view.as_i_collection).__name__)
        # A saved deck keeps its images.
        saved = io.BytesIO()
        presentation.save(saved, z.export.SaveFormat.PPTX)
        saved.seek(0)
        print([shown(i)[1:3] for i in z.Presentation(saved).images])
    """).stdout.splitlines()
    refusals = ["IndexError: list index out of range"] * 3 + ["TypeError: list indices must be integers or slices, not str"]
    assert out == [
        "5 [1, 3, 5] [] [5, 4, 3, 2, 1] [1, 2, 3, 4, 5]", str(refusals),
        "5 [1, 3, 5] [] [5, 4, 3, 2, 1] [1, 2, 3, 4, 5]", str(refusals),
        "True 1 5 6",
        "ImageCollection ImageCollection ImageCollection",
        str([("image/png", w) for w in range(1, 6)]),
    ]


def test_add_image_refuses_what_no_overload_takes(build):
    out = build.run(prelude=PRELUDE, code="""
        for collection in (images, z.IImageCollection._cast_to(images).value):
            for call in ("collection.add_image(42)", "collection.add_image(io.BytesIO(b'x'), 1)",
                         "collection.add_image(None)", "collection.add_image(stream=None)"):
                print(calls(lambda: eval(call), "AddImage"))
    """).stdout.splitlines()
    null = "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null."
    pp, image, stream, data, svg = ("\"can't build IPPImage value from 'int'\"", "\"can't build Image value from 'int'\"",
                                    "\"can't build Stream from 'int'\"", "\"can't build byte[] from 'int'\"",
                                    "\"can't build ISvgImage value from 'int'\"")
    most = "'add_image() takes at most 1 argument (2 given)'"
    behaviour = "\"can't build LoadingStreamBehavior value from 'int'\""
    assert out == [
        repr((f"TypeError: [{pp}, {image}, {stream}, {stream}, {data}, {svg}]", [])),
        repr((f"TypeError: [{most}, {most}, {most}, {behaviour}, {most}, {most}]", [])),
        repr((f"{null} (Parameter 'image_source')", ["call_000_AddImage(null)"])),
        repr((f"{null} (Parameter 'stream')", ["call_002_AddImage(null)"])),
        repr((f"TypeError: [{image}, {stream}, {stream}, {data}, {pp}, {svg}]", [])),
        repr((f"TypeError: [{most}, {most}, {behaviour}, {most}, {most}, {most}]", [])),
        # The drawing image's converter takes None, and the interface tries it first.
        repr((f"{null} (Parameter 'image')", ["call_000_AddImage(null)"])),
        repr((f"{null} (Parameter 'stream')", ["call_001_AddImage(null)"])),
    ]


COLLECTION_CLASS, COLLECTION_INTERFACE = "WrpCs_ImageCol_6B99ED88", "WrpCs_IImageCo_A23C2B83"
IMAGE_CLASS, IMAGE_INTERFACE = "WrpCs_PPImage_45235614", "WrpCs_IPPImage_4CF9EFCC"
NAMES = ["ImageCollection", "IImageCollection", "PPImage", "IPPImage"]


@pytest.mark.parametrize("refused, outcomes", [
    ([(COLLECTION_INTERFACE, "get_AsIEnumerable")],
     [(COLLECTION_INTERFACE, "get_AsIEnumerable", True), (COLLECTION_INTERFACE, "get_AsIEnumerable", False), None, None]),
    ([(COLLECTION_CLASS, "btp_SqGetItemNoCheck"), (IMAGE_CLASS, "btp_IsAssignable")],
     [(COLLECTION_CLASS, "btp_SqGetItemNoCheck", False), None, (IMAGE_CLASS, "btp_IsAssignable", False), None]),
    # The image class does not ask the interface's binding.
    ([(IMAGE_INTERFACE, "get_Y")], [None, None, None, (IMAGE_INTERFACE, "get_Y", False)]),
])
def test_host_states_ask_their_bindings(build, refused, outcomes):
    assert probe.host_states(build, NAMES, refused) == probe.binding_outcomes(outcomes)
