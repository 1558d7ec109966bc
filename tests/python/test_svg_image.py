"""SVG images as Python sees them: the class and its interface, the constructor's overload group
(bytes, text or a stream, each with or without a resolver and a base address) read back through
the properties, the group's refusals, and the host states."""
import pytest

import probe
from interpreter_messages import missing_argument

PRELUDE = """
import io
import zelkor.zeduva as z
from probe import attempt, recorded
SVG = "<svg xmlns='http://www.w3.org/2000/svg'/>"
def made(*args, **kwargs):
    result, names = recorded(lambda: z.SvgImage(*args, **kwargs), prefix="WrpCs_SvgImage")
    shown = result if isinstance(result, str) else (
        type(result).__name__, result.svg_content, bytes(result.svg_data), result.base_uri, result.external_resource_resolver)
    return shown, [n.split(".", 1)[1] for n in names if ".ctor_" in n]
"""


def test_the_types_as_python_sees_them(build):
    none = "TypeError: type has no available constructor"
    made = (f"TypeError: [\"{missing_argument('SvgImage', 'data', 1)}\", \"SvgImage() missing required "
            f"argument 'svg_content' (pos 1)\", \"{missing_argument('SvgImage', 'stream', 1)}\", \"SvgImage() "
            f"missing required argument 'data' (pos 1)\", \"{missing_argument('SvgImage', 'svg_content', 1)}\", "
            f"\"{missing_argument('SvgImage', 'stream', 1)}\"]")
    builtins = ["get_type"]
    assert probe.type_surfaces(build, ["SvgImage", "ISvgImage"]) == [
        f"object ['ISvgImage'] True {made} {builtins + ['svg_data', 'external_resource_resolver', 'base_uri', 'svg_content']}",
        f"object [] True {none} {builtins + ['svg_content', 'svg_data', 'external_resource_resolver', 'base_uri']}",
    ]


SVG = "<svg xmlns='http://www.w3.org/2000/svg'/>"
# (arguments, the entry the group calls with what it was given, the base address read back)
CONSTRUCTIONS = [
    ("SVG.encode()", "ctor_000_SvgImage(byte[41])", None),
    ("bytearray(SVG.encode())", "ctor_000_SvgImage(byte[41])", None),
    ("memoryview(SVG.encode())", "ctor_000_SvgImage(byte[41])", None),
    ("SVG", f"ctor_001_SvgImage('{SVG}')", None),
    ("io.BytesIO(SVG.encode())", "ctor_002_SvgImage(PythonStream)", None),
    ("SVG.encode(), None, 'http://example.org/art/'", "ctor_003_SvgImage(byte[41], null, 'http://example.org/art/')",
     "http://example.org/art/"),
    ("svg_content=SVG, external_res_resolver=None, base_uri='file:///art/'",
     f"ctor_004_SvgImage('{SVG}', null, 'file:///art/')", "file:///art/"),
    ("io.BytesIO(SVG.encode()), None, None", "ctor_005_SvgImage(PythonStream, null, null)", None),
]


@pytest.mark.parametrize("arguments, entry, base_uri", CONSTRUCTIONS)
def test_an_svg_image_reads_back_what_it_was_made_of(build, arguments, entry, base_uri):
    out = build.run(prelude=PRELUDE, code=f"""
        print(made({arguments}))
        view = z.ISvgImage._cast_to(z.SvgImage({arguments})).value
        print(type(view).__name__, view.svg_content == SVG, bytes(view.svg_data) == SVG.encode(), view.base_uri,
              view.external_resource_resolver)
    """).stdout.splitlines()
    assert out == [str((("SvgImage", SVG, SVG.encode(), base_uri, None), [entry])), f"ISvgImage True True {base_uri} None"]


def test_the_group_refuses_what_no_overload_takes(build):
    out = build.run(prelude=PRELUDE, code="""
        for args, kwargs in [((None,), {}), ((), {"svg_content": None}), ((), {"stream": None}),
                             ((SVG.encode(), None), {}), ((1,), {}), ((b"<svg/>", 1, None), {}),
                             ((b"<svg/>",), {"external_resource_resolver": None, "base_uri": None})]:
            print(made(*args, **kwargs))
        image = z.SvgImage(SVG)
        print([attempt(lambda: setattr(image, name, None)) for name in ("svg_data", "base_uri")])
        print(attempt(lambda: z.ISvgImage._reinterpret_obj(image)))
    """).stdout.splitlines()
    null = "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null."
    most = "'SvgImage() takes at most 1 argument (3 given)'"
    bytes_as = "\"can't build String from 'bytes'\", \"can't build Stream from 'bytes'\""
    assert out == [
        f"(\"{null} (Parameter 'data')\", ['ctor_000_SvgImage(null)'])",
        f"(\"{null} (Parameter 'svg_content')\", ['ctor_001_SvgImage(null)'])",
        f"(\"{null} (Parameter 'stream')\", ['ctor_002_SvgImage(null)'])",
        "('TypeError: [\\'SvgImage() takes at most 1 argument (2 given)\\', \\'SvgImage() takes at most 1 argument (2 "
        "given)\\', \\'SvgImage() takes at most 1 argument (2 given)\\', \"SvgImage() missing required argument "
        "\\'base_uri\\' (pos 3)\", \"can\\'t build String from \\'bytes\\'\", \"can\\'t build Stream from \\'bytes\\'\"]', [])",
        "('TypeError: [\"can\\'t build byte[] from \\'int\\'\", \"can\\'t build String from \\'int\\'\", \"can\\'t build "
        "Stream from \\'int\\'\", \"can\\'t build byte[] from \\'int\\'\", \"can\\'t build String from \\'int\\'\", "
        "\"can\\'t build Stream from \\'int\\'\"]', [])",
        repr((f"TypeError: [{most}, {most}, {most}, \"can't build IExternalResourceResolver value from 'int'\", {bytes_as}]",
              [])),
        repr((f"TypeError: [{most}, {most}, {most}, \"SvgImage() missing required argument 'external_res_resolver' "
              f"(pos 2)\", {bytes_as}]", [])),
        "[\"AttributeError: attribute 'svg_data' of 'zelkor.zeduva.SvgImage' objects is not writable\", "
        "\"AttributeError: attribute 'base_uri' of 'zelkor.zeduva.SvgImage' objects is not writable\"]",
        "TypeError: cannot convert from  'zelkor.zeduva.SvgImage' to 'zelkor.zeduva.ISvgImage'",
    ]


SVG_CLASS, SVG_INTERFACE = "WrpCs_SvgImage_57B19D0E", "WrpCs_ISvgImag_66E6DCD8"


@pytest.mark.parametrize("refused, outcomes", [
    ([(SVG_CLASS, "get_SvgContent")], [(SVG_CLASS, "get_SvgContent", False), None]),
    ([(SVG_INTERFACE, "get_BaseUri")], [None, (SVG_INTERFACE, "get_BaseUri", False)]),
])
def test_host_states_ask_their_own_bindings(build, refused, outcomes):
    assert probe.host_states(build, ["SvgImage", "ISvgImage"], refused) == probe.binding_outcomes(outcomes)
