"""The presentation factory: its shared instance, construction, and which entry each argument
form reaches, through the overload order alone, with the refusals' lists in trial order."""

PRELUDE = """
import io
import zelkor.zeduva as z
from probe import attempt, recorded
F = z.PresentationFactory
f = F()
M = z.TextExtractionArrangingMode
def show(call):
    result, entries = recorded(call, prefix="WrpCs")
    print(result, [e.split(".", 1)[1] for e in entries if e.startswith("WrpCs_Presenta_7812BF55.")])
"""


def test_the_instance_and_construction(build):
    out = build.run(prelude=PRELUDE, code="""
        a, b = F.instance, F.instance
        print(type(a).__name__, a is b, type(a.create_presentation()).__name__)
        print(attempt(lambda: F(1)))
        print(attempt(z.IPresentationFactory))
        print([n for n, v in vars(F).items() if type(v).__name__ == "method_descriptor"][:4])
        print(vars(F).get("_additional_interfaces"), hasattr(z.IPresentationFactory, "_additional_interfaces"))
    """).stdout.splitlines()
    assert out == [
        "PresentationFactory False Presentation",
        "TypeError: PresentationFactory() takes at most 0 arguments (1 given)",
        "TypeError: type has no available constructor",
        "['create_presentation', 'get_presentation_info', 'read_presentation', 'get_presentation_text']",
        "{<class 'zelkor.zeduva.IPresentationFactory'>} False",
    ]


def test_arguments_reach_their_overloads(build, tmp_path):
    out = build.run(prelude=PRELUDE, code=f"""
        import os
        os.chdir({str(tmp_path)!r})
        # Every source holds a saved deck: the factory refuses bytes of any other form.
        saved = io.BytesIO()
        z.Presentation().save(saved, z.export.SaveFormat.PPTX)
        data = saved.getvalue()
        open("in.pptx", "wb").write(data)
        print(len(data))
        for call in (
            lambda: f.create_presentation(),
            lambda: f.create_presentation(z.LoadOptions()),
            lambda: f.create_presentation(None),
            lambda: f.get_presentation_info(None),
            lambda: f.get_presentation_info(stream=io.BytesIO(data)),
            lambda: f.read_presentation(bytearray(data)),
            lambda: f.read_presentation(data, z.LoadOptions()),
            lambda: f.read_presentation(io.BytesIO(data)),
            lambda: f.read_presentation(stream=io.BytesIO(data), options=None),
            lambda: f.read_presentation("in.pptx"),
            lambda: f.read_presentation(file="in.pptx", options=z.LoadOptions()),
            lambda: f.get_presentation_text("in.pptx", M.ARRANGED),
            lambda: f.get_presentation_text(io.BytesIO(data), M.UNARRANGED),
            lambda: f.get_presentation_text(io.BytesIO(data), M.UNARRANGED, None),
            lambda: F.instance.read_presentation(None),
        ):
            show(call)
    """).stdout.splitlines()
    size = out.pop(0)
    assert out == [
        "Zelkor.Zeduva.Presentation ['call_000_CreatePresentation()']",
        "Zelkor.Zeduva.Presentation ['call_001_CreatePresentation(LoadOptions)']",
        "Zelkor.Zeduva.Presentation ['call_001_CreatePresentation(null)']",
        "Zelkor.Zeduva.PresentationInfo ['call_000_GetPresentationInfo(null)']",
        "Zelkor.Zeduva.PresentationInfo ['call_001_GetPresentationInfo(PythonStream)']",
        f"Zelkor.Zeduva.Presentation ['call_000_ReadPresentation(byte[{size}])']",
        f"Zelkor.Zeduva.Presentation ['call_001_ReadPresentation(byte[{size}], LoadOptions)']",
        "Zelkor.Zeduva.Presentation ['call_002_ReadPresentation(PythonStream)']",
        "Zelkor.Zeduva.Presentation ['call_003_ReadPresentation(PythonStream, null)']",
        "Zelkor.Zeduva.Presentation [\"call_004_ReadPresentation('in.pptx')\"]",
        "Zelkor.Zeduva.Presentation [\"call_005_ReadPresentation('in.pptx', LoadOptions)\"]",
        "Zelkor.Zeduva.PresentationText [\"call_000_GetPresentationText('in.pptx', "
        "TextExtractionArrangingMode.ARRANGED)\"]",
        "Zelkor.Zeduva.PresentationText ['call_001_GetPresentationText(PythonStream, "
        "TextExtractionArrangingMode.UNARRANGED)']",
        "Zelkor.Zeduva.PresentationText ['call_002_GetPresentationText(PythonStream, "
        "TextExtractionArrangingMode.UNARRANGED, null)']",
        # A managed failure stops the trial: no later overload is tried.
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'source') "
        "['getsa_Instance()', 'call_000_ReadPresentation(null)']",
    ]


def test_refusals_list_every_overload_in_trial_order(build):
    out = build.run(prelude=PRELUDE, code="""
        for call in (
            lambda: f.create_presentation(1),
            lambda: f.get_presentation_info(1),
            lambda: f.read_presentation(memoryview(b"abcd")[::2]),
            lambda: f.get_presentation_text("in.pptx", 0),
            lambda: f.get_presentation_text("in.pptx", M.ARRANGED, z.LoadOptions()),
        ):
            show(call)
    """).stdout.splitlines()
    assert out == [
        "TypeError: ['create_presentation() takes at most 0 arguments (1 given)', "
        "\"can't build ILoadOptions value from 'int'\"] []",
        "TypeError: [\"can't build String from 'int'\", \"can't build Stream from 'int'\"] []",
        "TypeError: ['buffer is not contiguous', 'buffer is not contiguous', \"can't build Stream from "
        "'memoryview'\", \"can't build Stream from 'memoryview'\", \"can't build String from 'memoryview'\", "
        "\"can't build String from 'memoryview'\"] []",
        "TypeError: [\"can't build TextExtractionArrangingMode value from 'int'\", \"can't build Stream from 'str'\", "
        "\"can't build Stream from 'str'\"] []",
        "TypeError: ['get_presentation_text() takes at most 2 arguments (3 given)', "
        "'get_presentation_text() takes at most 2 arguments (3 given)', \"can't build Stream from 'str'\"] []",
    ]
