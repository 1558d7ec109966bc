"""Image wrappers as Python sees them: the wrapper and its factory, classes and interfaces; wrappers
made from a drawing image, a stream and a file, their drawing image and size, saved to files and
streams in their own format, disposed by a with block; the refusals and the host states."""
import pytest

import probe

PRELUDE = """
import io
import os
import pathlib
import struct
import tempfile
import zelkor.zeduva as z
from zelkor import pictura
import probe
from probe import attempt
def png(width, height):
    return b"\\x89PNG\\r\\n\\x1a\\n" + struct.pack(">I4sII", 13, b"IHDR", width, height) + bytes(5)
def calls(f):
    result, names = probe.calls(f, form="recorded")
    return result, " ".join(n.split(".", 1)[1] for n in names if "Save" in n or "Create" in n)
folder = tempfile.mkdtemp()
source = os.path.join(folder, "source.png")
with open(source, "wb") as f:
    f.write(png(5, 6))
factory = z.ImageWrapperFactory()
"""


def test_the_types_as_python_sees_them(build):
    none = "TypeError: type has no available constructor"
    wrapper = ["save", "get_type", "image", "size", "as_i_disposable"]
    assert probe.type_surfaces(build, ["ImageWrapper", "IImageWrapper", "ImageWrapperFactory", "IImageWrapperFactory"]) == [
        f"object ['IImageWrapper', '_IDisposableWrapper'] True {none} {wrapper}",
        f"object ['_IDisposableWrapper'] True {none} {wrapper}",
        "object ['IImageWrapperFactory'] True ImageWrapperFactory ['create_image_wrapper', 'get_type']",
        f"object [] True {none} ['create_image_wrapper', 'get_type']",
    ]
    out = build.run(prelude=PRELUDE, code="""
        print([n for n in vars(z.ImageWrapper) if n in ("__enter__", "__exit__") or not n.startswith("_")][:3],
              hasattr(z.IImageWrapper, "__enter__"), attempt(lambda: z.ImageWrapperFactory(1)))
    """).stdout.splitlines()
    assert out == ["['__enter__', '__exit__', 'save'] True "
                   "TypeError: ImageWrapperFactory() takes at most 0 arguments (1 given)"]


# (the source, the entry the factory calls, the size the wrapper reads)
SOURCES = [
    ("source", "call_002_CreateImageWrapper('{source}')", (5, 6)),
    ("io.BytesIO(png(1, 2))", "call_001_CreateImageWrapper(PythonStream)", (1, 2)),
    ("z.Presentation().images.add_image(png(3, 4)).system_image", "call_000_CreateImageWrapper(Bitmap)", (3, 4)),
    ("factory.create_image_wrapper(source).image", "call_000_CreateImageWrapper(Bitmap)", (5, 6)),
]


@pytest.mark.parametrize("made_of, entry, size", SOURCES)
def test_wrappers_are_made_and_saved(build, made_of, entry, size):
    out = build.run(prelude=PRELUDE, code=f"""
        for f in (factory, z.IImageWrapperFactory._cast_to(factory).value):
            value = {made_of}
            wrapper, entries = calls(lambda: f.create_image_wrapper(value))
            print(type(wrapper).__name__, entries.replace(source, "{{source}}"), wrapper.size, type(wrapper.image).__name__)
        saved = io.BytesIO()
        wrapper.save(saved, z.PPImageFormat.PNG)
        target = os.path.join(folder, "saved.png")
        wrapper.save(target)
        with open(target, "rb") as f:
            print(saved.getvalue() == f.read() == png(*{size}))
        wrapper.save(target, image_format=z.PPImageFormat.PNG)
        print(z.ImageWrapperFactory().create_image_wrapper(target).size == wrapper.size)
    """).stdout.splitlines()
    width, height = size
    assert out == [f"ImageWrapper {entry} Size(width={width}, height={height}) Image"] * 2 + ["True", "True"]


def test_save_picks_its_overload_and_keeps_to_the_data_format(build):
    out = build.run(prelude=PRELUDE, code="""
        wrapper = factory.create_image_wrapper(source)
        target = os.path.join(folder, "out.png")
        for call in ("wrapper.save(target, z.PPImageFormat.PNG)", "wrapper.save(io.BytesIO(), z.PPImageFormat.PNG)",
                     "wrapper.save(target, 7)", "wrapper.save(io.BytesIO())", "wrapper.save(None)",
                     "wrapper.save(None, z.PPImageFormat.PNG)", "wrapper.save(target, z.PPImageFormat.JPEG)"):
            result, entries = calls(lambda: eval(call))
            print(result, entries.replace(target, "{target}"))
    """).stdout.splitlines()
    null = "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null."
    assert out == [
        "None call_002_Save('{target}', PPImageFormat.PNG)",
        "None call_001_Save(PythonStream, PPImageFormat.PNG)",
        "TypeError: ['save() takes at most 1 argument (2 given)', \"can't build Stream from 'str'\", "
        "\"can't build PPImageFormat value from 'int'\"] ",
        "TypeError: [\"can't build String from '_io.BytesIO'\", \"save() missing required argument 'image_format' "
        "(pos 2)\", \"can't build String from '_io.BytesIO'\"] ",
        f"{null} (Parameter 'path') call_000_Save(null)",
        f"{null} (Parameter 'stream') call_001_Save(null, PPImageFormat.PNG)",
        "RuntimeError: Proxy error(System.NotSupportedException): The image is image/png; it cannot be saved as JPEG. "
        "call_002_Save('{target}', PPImageFormat.JPEG)",
    ]


@pytest.mark.parametrize("view", ["ImageWrapper", "IImageWrapper"])
def test_a_with_block_disposes_the_wrapper(build, view):
    out = build.run(prelude=PRELUDE, code=f"""
        wrapper = z.{view}._cast_to(factory.create_image_wrapper(source)).value
        print(type(wrapper.as_i_disposable).__name__, attempt(lambda: setattr(wrapper, "size", None)),
              attempt(lambda: delattr(wrapper, "image")))
        try:
            with wrapper as entered:
                print(entered is wrapper, entered.size)
                raise KeyError("inside")
        except KeyError as error:
            print("raised", error)
        print(attempt(lambda: wrapper.size).splitlines()[0], attempt(lambda: wrapper.save(source)).splitlines()[0])
    """).stdout.splitlines()
    disposed = "RuntimeError: Proxy error(System.ObjectDisposedException): Cannot access a disposed object."
    assert out == [
        f"ImageWrapper AttributeError: attribute 'size' of 'zelkor.zeduva.{view}' objects is not writable "
        f"AttributeError: attribute 'image' of 'zelkor.zeduva.{view}' objects is not writable",
        "True Size(width=5, height=6)",
        "raised 'inside'",
        f"{disposed} {disposed}",
    ]


def test_create_image_wrapper_refuses_what_no_overload_takes(build):
    out = build.run(prelude=PRELUDE, code="""
        for value in ("42", "pathlib.Path(source)", "None", "pictura.Image()", "os.path.join(folder, 'missing.png')"):
            print(calls(lambda: factory.create_image_wrapper(eval(value)))[0].replace(folder, "{folder}"))
    """).stdout.splitlines()
    null = "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'image')"
    assert out == [
        "TypeError: [\"can't build Image value from 'int'\", \"can't build Stream from 'int'\", "
        "\"can't build String from 'int'\"]",
        "TypeError: [\"can't build Image value from 'PosixPath'\", \"can't build Stream from 'PosixPath'\", "
        "\"can't build String from 'PosixPath'\"]",
        # None and a drawing image made in Python both cross as a null drawing image.
        null,
        null,
        "RuntimeError: Proxy error(System.IO.FileNotFoundException): Could not find file '{folder}/missing.png'.",
    ]


WRAPPER, WRAPPER_INTERFACE = "WrpCs_ImageWra_AE572845", "WrpCs_IImageWr_AFD9C7C0"
FACTORY, FACTORY_INTERFACE = "WrpCs_ImageWra_32555D4E", "WrpCs_IImageWr_1B92B87D"


@pytest.mark.parametrize("refused, outcomes", [
    ([(WRAPPER_INTERFACE, "get_AsIDisposable"), (FACTORY_INTERFACE, "call_002_CreateImageWrapper")],
     [(WRAPPER_INTERFACE, "get_AsIDisposable", True), (WRAPPER_INTERFACE, "get_AsIDisposable", False), None,
      (FACTORY_INTERFACE, "call_002_CreateImageWrapper", False)]),
    ([(WRAPPER, "get_Size"), (FACTORY, "ctor_000_ImageWrapperFactory")],
     [(WRAPPER, "get_Size", False), None, (FACTORY, "ctor_000_ImageWrapperFactory", False), None]),
])
def test_host_states_ask_their_bindings(build, refused, outcomes):
    names = ["ImageWrapper", "IImageWrapper", "ImageWrapperFactory", "IImageWrapperFactory"]
    assert probe.host_states(build, names, refused) == probe.binding_outcomes(outcomes)
