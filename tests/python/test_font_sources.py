"""Font sources and the font loader: the folders and in-memory fonts a font-sources object keeps,
the loader's static operations and the folders and bytes it keeps, and the refusals of the array
and bytes converters."""
import probe
from interpreter_messages import missing_argument

PRELUDE = "import zelkor.zeduva as z\nfrom probe import attempt"


def test_the_types_as_python_sees_them(build):
    assert probe.type_surfaces(build, ["FontSources", "FontsLoader", "IFontSources", "IFontsLoader"]) == [
        "object ['IFontSources'] True FontSources ['get_type', 'font_folders', 'memory_fonts']",
        "object ['IFontsLoader'] True TypeError: type has no available constructor "
        "['load_external_fonts', 'load_external_font', 'get_font_folders', 'clear_cache', 'get_type']",
        "object [] True TypeError: type has no available constructor ['get_type', 'font_folders', 'memory_fonts']",
        "object [] True TypeError: type has no available constructor ['get_type']",
    ]


def test_sources_keep_folders_and_fonts(build):
    out = build.run(prelude=PRELUDE, code="""
        sources = z.FontSources()
        print(sources.font_folders, sources.memory_fonts)
        sources.font_folders = ["/fonts", "/more"]
        sources.memory_fonts = [b"font one", bytearray(b"two"), memoryview(b"three")]
        print(type(sources.font_folders).__name__, list(sources.font_folders), [bytes(f) for f in sources.memory_fonts])
        sources.font_folders = ("/t",)
        print(list(sources.font_folders))
        # Load options take the sources and give them back as font sources.
        options = z.LoadOptions()
        options.document_level_font_sources = sources
        print(type(options.document_level_font_sources).__name__, list(options.document_level_font_sources.font_folders))
        for call in (lambda: setattr(sources, "font_folders", "/fonts"), lambda: setattr(sources, "font_folders", 3),
                     lambda: setattr(sources, "memory_fonts", b"bytes"), lambda: setattr(sources, "memory_fonts", [1]),
                     lambda: delattr(sources, "font_folders"), lambda: z.FontSources(1)):
            print(attempt(call))
        print(list(sources.font_folders), [bytes(f) for f in sources.memory_fonts])
    """).stdout.splitlines()
    assert out == [
        "None None",
        "_ArrayWrapper_CBE911FC ['/fonts', '/more'] [b'font one', b'two', b'three']",
        "['/t']",
        "FontSources ['/t']",
        "TypeError: can't build Array value from 'str'",
        "TypeError: can't build Array value from 'int'",
        "TypeError: can't build Array value from 'bytes'",
        "TypeError: can't build byte[] from 'int'",
        "TypeError: can't delete the 'font_folders' attribute of 'zelkor.zeduva.FontSources' objects",
        "TypeError: FontSources() takes at most 0 arguments (1 given)",
        "['/t'] [b'font one', b'two', b'three']",
    ]


def test_the_loader_keeps_what_it_is_given(build):
    out = build.run(prelude=PRELUDE, code="""
        L = z.FontsLoader
        print(list(L.get_font_folders()))
        L.load_external_fonts(["/a", "/b"])
        L.load_external_fonts(directories=("/b", "/c"))
        L.load_external_fonts(L.get_font_folders())
        L.load_external_font(b"\\0\\1\\0\\0")
        L.load_external_font(data=b"")
        print(list(L.get_font_folders()))
        for call in (lambda: L.load_external_fonts("/a"), lambda: L.load_external_fonts(None),
                     lambda: L.load_external_font("x"), lambda: L.load_external_font(None), lambda: L.load_external_font()):
            print(attempt(call))
        L.clear_cache()
        print(list(L.get_font_folders()))
    """).stdout.splitlines()
    assert out == [
        "[]",
        "['/a', '/b', '/c']",
        "TypeError: can't build Array value from 'str'",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'directories')",
        "TypeError: can't build byte[] from 'str'",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'data')",
        f"TypeError: {missing_argument('load_external_font', 'data', 1)}",
        "[]",
    ]
