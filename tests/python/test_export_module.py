"""The export module as its initialisation builds it: its classes and interfaces checked against
the module's one table (type IDs, kinds, bases, interface sets, markers, registry entries), its
nested web and xaml modules, the surfaces and binding orders of the save and rendering options
types, and failing steps with their codes and messages.

The table names every class and interface of the module; the types that this tree does not
describe yet are left out of the checks."""
import pytest

import module_checks
import binding_checks
from probe import BUILT_INS, CLASS_TAIL, INTERFACE_TAIL

# The classes and interfaces in the order of their registration: (name, kind, type ID, Python
# base, both interface sets).
REGISTRATIONS = [
    ("EmbedAllFontsHtmlController", "class", "F3FD0EFD", "", "IHtmlFormattingController"),
    ("EmbeddedEotFontsHtmlController", "class", "691AC02F", "", "IEmbeddedEotFontsHtmlController IHtmlFormattingController"),
    ("EmbeddedWoffFontsHtmlController", "class", "AF8F7FC2", "", "IEmbeddedWoffFontsHtmlController IHtmlFormattingController"),
    ("FrameTickEventArgs", "class", "436979B5", "", ""),
    ("GifOptions", "class", "70660649", "SaveOptions", "ISaveOptions IGifOptions"),
    ("Html5Options", "class", "18A1263B", "SaveOptions", "ISaveOptions IHtml5Options"),
    ("HtmlFormatter", "class", "35616370", "", "IHtmlFormatter"),
    ("HtmlGenerator", "class", "A66D67FB", "", "IHtmlGenerator"),
    ("HtmlOptions", "class", "75E45AF5", "SaveOptions", "ISaveOptions IHtmlOptions"),
    ("IEmbeddedEotFontsHtmlController", "interface", "48BB3A73", "", "IHtmlFormattingController"),
    ("IEmbeddedWoffFontsHtmlController", "interface", "76297E63", "", "IHtmlFormattingController"),
    ("IGifOptions", "interface", "B1160243", "", "ISaveOptions"),
    ("IHtml5Options", "interface", "F99AC735", "", "ISaveOptions"),
    ("IHtmlFormatter", "interface", "4C978447", "", ""),
    ("IHtmlFormattingController", "interface", "9F2C79CA", "", ""),
    ("IHtmlGenerator", "interface", "EF44F329", "", ""),
    ("IHtmlOptions", "interface", "1C74F3EF", "", "ISaveOptions"),
    ("ILinkEmbedController", "interface", "4E302955", "", ""),
    ("INotesCommentsLayoutingOptions", "interface", "F0AA149B", "", ""),
    ("IPdfOptions", "interface", "B37DC58D", "", "ISaveOptions"),
    ("IPptOptions", "interface", "75B69F00", "", "ISaveOptions"),
    ("IPptxOptions", "interface", "B557483A", "", "ISaveOptions"),
    ("IPresentationAnimationPlayer", "interface", "E2101976", "", ""),
    ("IRenderingOptions", "interface", "73F34F80", "", "ISaveOptions"),
    ("IResponsiveHtmlController", "interface", "DC48F699", "", "IHtmlFormattingController"),
    ("ISVGOptions", "interface", "C3E0A166", "", "ISaveOptions"),
    ("ISaveOptions", "interface", "D0827E03", "", ""),
    ("ISaveOptionsFactory", "interface", "4C740186", "", ""),
    ("ISlideImageFormat", "interface", "22D2085D", "", ""),
    ("ISvgShape", "interface", "9C3FE8DC", "", ""),
    ("ISvgShapeAndTextFormattingController", "interface", "B11B2D21", "", "ISvgShapeFormattingController"),
    ("ISvgShapeFormattingController", "interface", "B7B3C777", "", ""),
    ("ISvgTSpan", "interface", "93FD233B", "", ""),
    ("ISwfOptions", "interface", "4B64F889", "", "ISaveOptions"),
    ("ITextToHtmlConversionOptions", "interface", "B2E6EEB5", "", ""),
    ("ITiffOptions", "interface", "54D88D94", "", "ISaveOptions"),
    ("IVideoPlayerHtmlController", "interface", "1280DE07", "",
     "IHtmlFormattingController ISvgShapeFormattingController ILinkEmbedController"),
    ("IVideoPlayerHtmlControllerFactory", "interface", "9E234425", "", ""),
    ("IXpsOptions", "interface", "9A37E9C1", "", "ISaveOptions"),
    ("NotesCommentsLayoutingOptions", "class", "C90B1FEC", "", "INotesCommentsLayoutingOptions"),
    ("PdfOptions", "class", "122AE2B9", "SaveOptions", "ISaveOptions IPdfOptions"),
    ("PptOptions", "class", "1439E1E9", "SaveOptions", "ISaveOptions IPptOptions"),
    ("PptxOptions", "class", "BCC67FAC", "SaveOptions", "ISaveOptions IPptxOptions"),
    ("PresentationAnimationsGenerator", "class", "9820EDAC", "", "_IDisposableWrapper"),
    ("PresentationPlayer", "class", "9DD8905C", "", "_IDisposableWrapper"),
    ("RenderingOptions", "class", "02ADCBBB", "SaveOptions", "ISaveOptions IRenderingOptions"),
    ("ResponsiveHtmlController", "class", "AD8BC192", "", "IResponsiveHtmlController IHtmlFormattingController"),
    ("SVGOptions", "class", "2200B39E", "SaveOptions", "ISaveOptions ISVGOptions"),
    ("SaveOptions", "class", "D94E4A79", "", "ISaveOptions"),
    ("SaveOptionsFactory", "class", "3D3CA84F", "", "ISaveOptionsFactory"),
    ("SlideImageFormat", "class", "13DF0560", "", "ISlideImageFormat"),
    ("SvgShape", "class", "0D2F4E0A", "", "ISvgShape"),
    ("SvgTSpan", "class", "A2D19D44", "", "ISvgTSpan"),
    ("SwfOptions", "class", "BA6D5193", "SaveOptions", "ISaveOptions ISwfOptions"),
    ("TextToHtmlConversionOptions", "class", "8BC1382C", "", "ITextToHtmlConversionOptions"),
    ("TiffOptions", "class", "5DC68EFD", "SaveOptions", "ISaveOptions ITiffOptions"),
    ("VideoPlayerHtmlController", "class", "1B370DAB", "",
     "IVideoPlayerHtmlController IHtmlFormattingController ISvgShapeFormattingController ILinkEmbedController"),
    ("VideoPlayerHtmlControllerFactory", "class", "CFD6BC0B", "", "IVideoPlayerHtmlControllerFactory"),
    ("XpsOptions", "class", "FBC97CAE", "SaveOptions", "ISaveOptions IXpsOptions"),
]

# The Python bases other than object, and the table without them.
BASES = {name: base for name, _, _, base, _ in REGISTRATIONS if base}
TABLE = [(name, kind, type_id, sets) for name, kind, type_id, _, sets in REGISTRATIONS]

PRELUDE = module_checks.prelude("zelkor.zeduva.export") + """
import enum
TABLE = %r
def handed(which, declared):
    # An object that ExportProbe.Make hands over, converted as a result of the interface `declared`.
    return probe.made("ExportProbe", which, declared)
""" % (TABLE,)


def test_the_module_holds_its_types_with_their_markers_and_sets(build):
    out = build.run(prelude=PRELUDE, code="""
        z = load()
        e = z.export
        print_markers(e, TABLE, host_state_symbol)
        names = {n for n in vars(e) if not (n.startswith("__") and n.endswith("__"))}
        print(sorted(n for n in names - {r[0] for r in TABLE} if not isinstance(getattr(e, n), enum.EnumMeta)))
        print(e.web.__name__, e.xaml.__name__, type(e.web).__name__, "_IDisposableWrapper" in vars(e))
    """).stdout.splitlines()
    shown = {line.split()[0] for line in out[:-2]}
    assert out[:-2] == module_checks.markers("zelkor.zeduva.export", TABLE, BASES, shown)
    assert shown == {r[0] for r in REGISTRATIONS}
    assert out[-2:] == ["['web', 'xaml']", "zelkor.zeduva.export.web zelkor.zeduva.export.xaml module False"]


def test_the_registry_gives_the_registered_classes_under_their_managed_names(build):
    # An object comes back as the class the registry holds under its managed type name when the
    # class lists the declared interface, and as the interface otherwise.
    out = build.run(prelude=PRELUDE, code="""
        e = load().export
        for which, declared in ((1, e.INotesCommentsLayoutingOptions), (3, e.ISaveOptions), (2, e.ISaveOptions),
                                (0, e.IRenderingOptions), (0, e.ISaveOptions), (3, e.IRenderingOptions)):
            print(type(handed(which, declared)).__name__)
    """).stdout.splitlines()
    assert out == ["NotesCommentsLayoutingOptions", "SaveOptions", "ISaveOptions", "IRenderingOptions", "ISaveOptions",
                   "IRenderingOptions"]


# (type, method and property names in table order, entries of its binding class in binding order)
SAVE_ENTRIES = ["get_WarningCallback", "set_WarningCallback", "get_ProgressCallback", "set_ProgressCallback",
                "get_DefaultRegularFont", "set_DefaultRegularFont"]
SAVE_PROPERTIES = ["warning_callback", "progress_callback", "default_regular_font"]
SURFACES = [
    ("ISaveOptions", "WrpCs_ISaveOpt_F01A5463", BUILT_INS + SAVE_PROPERTIES, SAVE_ENTRIES + INTERFACE_TAIL),
    ("SaveOptions", "WrpCs_SaveOpti_79788831", BUILT_INS + SAVE_PROPERTIES, SAVE_ENTRIES + CLASS_TAIL),
    ("SaveOptionsFactory", "WrpCs_SaveOpti_DDB573EF", ["create_pptx_options"] + BUILT_INS,
     ["ctor_000_SaveOptionsFactory", "call_000_CreatePptxOptions"] + CLASS_TAIL),
    ("IRenderingOptions", "WrpCs_IRenderi_D3205BFA",
     BUILT_INS + ["notes_comments_layouting", "as_i_save_options"] + SAVE_PROPERTIES,
     ["get_NotesCommentsLayouting", "get_AsISaveOptions"] + INTERFACE_TAIL),
    ("INotesCommentsLayoutingOptions", "WrpCs_INotesCo_100778E2",
     BUILT_INS + ["notes_position", "comments_position", "comments_area_color", "comments_area_width",
                  "show_comments_by_no_author"],
     ["get_NotesPosition", "set_NotesPosition", "get_CommentsPosition", "set_CommentsPosition",
      "get_CommentsAreaColor", "set_CommentsAreaColor", "get_CommentsAreaWidth", "set_CommentsAreaWidth",
      "get_ShowCommentsByNoAuthor", "set_ShowCommentsByNoAuthor"] + INTERFACE_TAIL),
    ("NotesCommentsLayoutingOptions", "WrpCs_NotesCom_E9A2A4CF",
     BUILT_INS + ["show_comments_by_no_author", "notes_position", "comments_position", "comments_area_color",
                  "comments_area_width"],
     ["ctor_000_NotesCommentsLayoutingOptions", "get_ShowCommentsByNoAuthor", "set_ShowCommentsByNoAuthor",
      "get_NotesPosition", "set_NotesPosition", "get_CommentsPosition", "set_CommentsPosition",
      "get_CommentsAreaColor", "set_CommentsAreaColor", "get_CommentsAreaWidth", "set_CommentsAreaWidth"] + CLASS_TAIL),
    ("ISlideImageFormat", "WrpCs_ISlideIm_C20DBE51", BUILT_INS, INTERFACE_TAIL),
]


def test_each_type_lists_its_members_in_table_order(build):
    out = build.run(prelude=PRELUDE, code="""
        e = load().export
        probe.print_members(e, %r)
    """ % [s[0] for s in SURFACES]).stdout.splitlines()
    assert out == [str(s[2]) for s in SURFACES]


# With every entry from `position` on missing, the binding message names the entry there.
test_each_binding_stops_at_its_first_missing_entry_in_binding_order = binding_checks.stop_test(
    "zelkor.zeduva.export", "WrpNs_Export",
    [(name, wrapper, entries) for name, wrapper, _, entries in SURFACES])


# (the step that fails, for which type or module, the ImportError's message)
FAILURES = [
    ("create", "zelkor.zeduva.export", "Module initialization internal error (-1003) <zelkor.zeduva.export>"),
    # a nested module fails the export module with its own error
    ("create", "zelkor.zeduva.export.web", "Module initialization internal error (-1003) <zelkor.zeduva.export.web>"),
    ("create", "zelkor.zeduva.export.xaml", "Module initialization internal error (-1003) <zelkor.zeduva.export.xaml>"),
    ("ready", "zelkor.zeduva.export.ISaveOptions", "Type initialization internal error (-1015) <zelkor.zeduva.export.ISaveOptions>"),
    ("build", "zelkor.zeduva.export.SaveFormat", "Type initialization internal error (-1013) <zelkor.zeduva.export.SaveFormat>"),
    ("add", "zelkor.zeduva.export.TiffCompressionTypes",
     "Type initialization internal error (-1014) <zelkor.zeduva.export,zelkor.zeduva.export.TiffCompressionTypes>"),
    ("additional", "zelkor.zeduva.export.SaveOptions",
     "Type initialization internal error (-1017) <zelkor.zeduva.export.SaveOptions>"),
    ("implicit", "zelkor.zeduva.export.NotesCommentsLayoutingOptions",
     "Type initialization internal error (-1018) <zelkor.zeduva.export.NotesCommentsLayoutingOptions>"),
    ("host", "zelkor.zeduva.export.ISaveOptions", "Type initialization internal error (-1016) <zelkor.zeduva.export.ISaveOptions>"),
    ("castable", "zelkor.zeduva.export.IRenderingOptions",
     "Type initialization internal error (-1021) <zelkor.zeduva.export.IRenderingOptions>"),
    ("add", "zelkor.zeduva.export.SaveOptions",
     "Type initialization internal error (-1014) <zelkor.zeduva.export,zelkor.zeduva.export.SaveOptions>"),
]


@pytest.mark.fresh_process
def test_each_failing_step_raises_its_chained_import_error_and_a_later_import_succeeds(build):
    out, expected = module_checks.failing_steps(build, PRELUDE, FAILURES, """
        e = load().export
        print(e.SaveOptions.__name__, e.web.__name__, e.SaveFormat.PDF.name)
    """)
    assert out == expected + [
        "SaveOptions zelkor.zeduva.export.web PDF"]
