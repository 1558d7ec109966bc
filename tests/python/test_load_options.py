"""Load options and the loading callbacks: construction, every option through the managed side,
the refusals of each value kind, and the interruption token that stops a presentation's work."""

PRELUDE = """
import zelkor.zeduva as z
from probe import attempt
L = z.LoadOptions
"""


def test_construction_picks_the_overload_of_its_arguments(build):
    out = build.run(prelude=PRELUDE, code="""
        for make in (lambda: L(), lambda: L(z.LoadFormat.PPTX), lambda: L(load_format=z.LoadFormat.ODP)):
            print(repr(make().load_format))
        print(attempt(lambda: L(0)))
        for t in (z.ILoadOptions, z.IProgressCallback, z.IResourceLoadingCallback, z.IResourceLoadingArgs):
            print(attempt(t))
        print(L.__bases__, L._additional_interfaces, "_additional_interfaces" in vars(z.ILoadOptions))
    """).stdout.splitlines()
    assert out[1:3] == ["<LoadFormat.PPTX: 3>", "<LoadFormat.ODP: 5>"]
    assert out[3] == ("TypeError: ['LoadOptions() takes at most 0 arguments (1 given)', "
                      "\"can't build LoadFormat value from 'int'\"]")
    assert out[4:8] == ["TypeError: type has no available constructor"] * 4
    assert out[8] == "(<class 'object'>,) {<class 'zelkor.zeduva.ILoadOptions'>} False"


def test_options_keep_what_is_set_and_refuse_other_kinds(build):
    out = build.run(prelude=PRELUDE, code="""
        o = L()
        blob, sheet, token = z.BlobManagementOptions(), z.SpreadsheetOptions(), z.InterruptionTokenSource().token
        for name, value in (("default_regular_font", "Arial"), ("default_symbol_font", None), ("password", "secret"),
                            ("only_load_document_properties", True), ("load_format", z.LoadFormat.AUTO)):
            setattr(o, name, value)
            print(name, repr(getattr(o, name)))
        o.blob_management_options, o.spreadsheet_options, o.interruption_token = blob, sheet, token
        print(type(o.blob_management_options).__name__, type(o.spreadsheet_options).__name__,
              type(o.interruption_token).__name__, o.blob_management_options == blob)
        o.blob_management_options = None
        print(o.blob_management_options, o.warning_callback, o.document_level_font_sources, o.resource_loading_callback)
        class Callback:
            def resource_loading(self, args):
                return 0
        for name, value in (("password", b"x"), ("only_load_document_properties", 1), ("load_format", 3),
                            ("warning_callback", object()), ("resource_loading_callback", Callback()),
                            ("document_level_font_sources", "fonts"), ("spreadsheet_options", blob)):
            print(attempt(lambda: setattr(o, name, value)))
        print(attempt(lambda: delattr(o, "password")), repr(o.password))
    """).stdout.splitlines()
    assert out[:5] == ["default_regular_font 'Arial'", "default_symbol_font None", "password 'secret'",
                       "only_load_document_properties True", "load_format <LoadFormat.AUTO: 0>"]
    assert out[5] == "BlobManagementOptions SpreadsheetOptions InterruptionToken True"
    assert out[6] == "None None None None"
    assert out[7:14] == ["TypeError: can't build String from 'bytes'", "TypeError: can't build bool from 'int'",
                         "TypeError: can't build LoadFormat value from 'int'",
                         "TypeError: can't build IWarningCallback value from 'object'",
                         "TypeError: can't build IResourceLoadingCallback value from 'Callback'",
                         "TypeError: can't build IFontSources value from 'str'",
                         "TypeError: can't build ISpreadsheetOptions value from 'zelkor.zeduva.BlobManagementOptions'"]
    assert out[14] == ("TypeError: can't delete the 'password' attribute of 'zelkor.zeduva.LoadOptions' objects "
                       "'secret'")


def test_the_interface_carries_the_same_options_in_the_same_order(build):
    out = build.run(prelude=PRELUDE, code="""
        def options(t):
            return [p for p, v in vars(t).items() if type(v).__name__ == "getset_descriptor"]
        print(options(z.ILoadOptions) == options(L), len(options(L)))
    """).stdout.splitlines()
    assert out == ["True 12"]


def test_an_interrupted_token_stops_the_load_and_every_save_and_export_before_anything_is_written(build, tmp_path):
    out = build.run(code=f"""
        import io, os
        import zelkor.zeduva as z
        from probe import attempt
        SF, E = z.export.SaveFormat, z.export
        os.chdir({str(tmp_path)!r})
        deck = z.Presentation()
        for _ in range(3):
            deck.zeduva.add_empty_slide(deck.layout_zeduva[0])
        data = io.BytesIO()
        deck.save(data, SF.PPTX)
        source = z.InterruptionTokenSource()
        options = z.LoadOptions()
        options.interruption_token = source.token
        loaded = z.PresentationFactory.instance.read_presentation(data.getvalue(), options)
        made = z.Presentation(options)
        created = z.PresentationFactory.instance.create_presentation(options)
        open("kept.pptx", "wb").write(b"the user's file")
        source.interrupt()
        stream = io.BytesIO()
        xaml = E.xaml.XamlOptions()
        for name, call in (
            ("load", lambda: z.PresentationFactory.instance.read_presentation(data.getvalue(), options)),
            ("load from a path", lambda: open("deck.pptx", "wb").write(data.getvalue()) and z.Presentation("deck.pptx", options)),
            ("save to a new path", lambda: loaded.save("new.pptx", SF.PPTX)),
            ("save over a file", lambda: loaded.save("kept.pptx", SF.PPTX)),
            ("save of slides", lambda: loaded.save(stream, [2, 1], SF.PPTX)),
            ("save to a stream", lambda: made.save(stream, SF.ODP)),
            ("save of the factory's deck", lambda: created.save(stream, SF.PPTX)),
            ("export", lambda: loaded.save(stream, SF.PDF)),
            ("HTML", lambda: loaded.save(stream, SF.HTML, E.HtmlOptions())),
            ("XAML", lambda: loaded.save(xaml)),
            ("SVG", lambda: loaded.zeduva[0].write_as_svg(stream)),
        ):
            print(name, attempt(call))
        print(os.path.exists("new.pptx"), open("kept.pptx", "rb").read(), stream.getvalue(), sorted(os.listdir(".")))
        # A presentation loaded without a token, and one whose token was not interrupted, work on.
        z.Presentation(io.BytesIO(data.getvalue())).save(stream, SF.PPTX)
        print(len(stream.getvalue()) == len(data.getvalue()))
    """).stdout.splitlines()
    stopped = "RuntimeError: Proxy error(System.OperationCanceledException): The operation was interrupted."
    names = ["load", "load from a path", "save to a new path", "save over a file", "save of slides", "save to a stream",
             "save of the factory's deck", "export", "HTML", "XAML", "SVG"]
    assert out == [f"{name} {stopped}" for name in names] + [
        "False b\"the user's file\" b'' ['deck.pptx', 'kept.pptx']", "True"]
