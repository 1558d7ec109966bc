"""Load options and the loading callbacks: construction, every option through the managed side,
and the refusals of each value kind."""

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
