"""Font sets, the format factory and bulk text formatting over real managed objects: the types'
tables, font faces read and written, formats created through a new factory and the static
`instance`, a table's text formatted in bulk with the overload each source takes, the refusals
before anything is called, the interfaces of font sets and of the factory, and the host states'
bindings."""
import pytest

import probe
from interpreter_messages import missing_argument, noargs


PRELUDE = """
import ctypes, probe
from probe import attempt, chain, Out
import zelkor.zeduva as z
def made(name, T, *args):
    f = probe.managed(name, ctypes.c_int, *[ctypes.c_int] * len(args), ctypes.POINTER(Out),
                      cls="Zelkor.WrpGen.Testing.FontsAndFormatsProbe")
    return probe.handed(f, T, *args)
def entries(call):
    return probe.calls(call)
"""

BUILTINS = "'get_type', '_type_of', '_cast_to', '_cast_from', '_reinterpret_obj', '_cast_as', '_is_assignable'"
FACTORY = "FormatFa_5DC56D1D"
BULK = "IBulkTex_93193C5E"


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for T in (z.Fonts, z.FormatFactory, z.IBulkTextFormattable):
            print(T.__name__, T.__bases__[0].__name__, [i.__name__ for i in getattr(T, "_additional_interfaces", ())],
                  getattr(T, "_additional_interfaces", None) == getattr(T, "_implicit_interfaces", None),
                  attempt(lambda: type(T())))
            print([n for n in vars(T) if not n.startswith("__") and not n.startswith("_zelkor")
                   and not n.endswith("_interfaces")])
        print(type(made("Fonts", z.IFonts)).__name__, attempt(lambda: z.Fonts._reinterpret_obj(1)),
              attempt(lambda: z.IBulkTextFormattable._reinterpret_obj(1)))
    """).stdout.splitlines()
    made = "TypeError: type has no available constructor"
    assert out == [
        f"Fonts object ['IFonts'] True {made}",
        f"[{BUILTINS}, 'latin_font', 'east_asian_font', 'complex_script_font']",
        "FormatFactory object ['IFormatFactory'] True <class 'zelkor.zeduva.FormatFactory'>",
        f"['create_portion_format', 'create_paragraph_format', 'create_text_frame_format', {BUILTINS}, 'instance']",
        f"IBulkTextFormattable object [] True {made}",
        f"['set_text_format', {BUILTINS}]",
        "Fonts TypeError: _reinterpret_obj() expects a .Net Object argument, got a int object "
        "TypeError: cannot convert from  'int' to 'zelkor.zeduva.IBulkTextFormattable'",
    ]


def test_font_faces_are_read_and_written(build):
    out = build.run(prelude=PRELUDE, code="""
        f = made("Fonts", z.IFonts)
        for call in (
            lambda: (f.latin_font, f.east_asian_font, f.complex_script_font),
            lambda: setattr(f, "latin_font", made("FontData", z.IFontData, 1)),
            lambda: setattr(f, "complex_script_font", made("FontData", z.IFontData, 3)),
            lambda: (str(f.latin_font), f.east_asian_font, str(f.complex_script_font)),
            lambda: setattr(f, "latin_font", None),
            lambda: f.latin_font,
            lambda: setattr(f, "east_asian_font", 1),
            lambda: setattr(f, "east_asian_font", f),
            lambda: delattr(f, "complex_script_font"),
            lambda: str(f.complex_script_font),
        ):
            print(*entries(call))
    """).stdout.splitlines()
    get = [f"Fonts_F28F973D.get_{n}Font()" for n in ("Latin", "EastAsian", "ComplexScript")]
    assert out == [
        f"(None, None, None) {get}",
        "None ['Fonts_F28F973D.set_LatinFont(NamedFont)']",
        "None ['Fonts_F28F973D.set_ComplexScriptFont(NamedFont)']",
        f"('font 1', None, 'font 3') {get}",
        "None ['Fonts_F28F973D.set_LatinFont(null)']",
        f"None ['{get[0]}']",
        "TypeError: can't build IFontData value from 'int' []",
        "TypeError: can't build IFontData value from 'zelkor.zeduva.Fonts' []",
        "TypeError: can't delete the 'complex_script_font' attribute of 'zelkor.zeduva.Fonts' objects []",
        f"font 3 ['{get[2]}']",
    ]


def test_the_factory_creates_formats_and_is_reached_through_instance(build):
    out = build.run(prelude=PRELUDE, code="""
        F = z.FormatFactory
        f = F()
        setter = probe.managed("SetFactoryInstance", None, ctypes.c_int, cls="Zelkor.WrpGen.Testing.FontsAndFormatsProbe")
        for call in (
            lambda: [str(f.create_portion_format()), str(f.create_paragraph_format()), str(f.create_text_frame_format())],
            lambda: [type(x).__name__ for x in (f.create_portion_format(), f.create_paragraph_format(),
                                                f.create_text_frame_format())],
            lambda: type(F.instance).__name__,
            lambda: (F.instance is F.instance, type(f.instance).__name__),
            lambda: str(F.instance.create_portion_format()),
            lambda: F(1),
            lambda: F(x=1),
            lambda: f.create_portion_format(1),
            lambda: setattr(F, "instance", f),
            lambda: setattr(f, "instance", f),
            lambda: setter(0),
            lambda: F.instance,
        ):
            print(*entries(call))
        print("instance" in vars(F))
    """).stdout.splitlines()
    calls = [f"{FACTORY}.call_000_Create{n}Format()" for n in ("Portion", "Paragraph", "TextFrame")]
    instance = f"{FACTORY}.getsa_Instance()"
    assert out == [
        f"['Zelkor.Zeduva.PortionFormat', 'Zelkor.Zeduva.ParagraphFormat', 'Zelkor.Zeduva.TextFrameFormat'] {calls}",
        f"['PortionFormat', 'ParagraphFormat', 'TextFrameFormat'] {calls}",
        f"FormatFactory ['{instance}']",
        f"(False, 'FormatFactory') ['{instance}', '{instance}', '{instance}']",
        f"Zelkor.Zeduva.PortionFormat ['{instance}', '{calls[0]}']",
        "TypeError: function takes at most 0 arguments (1 given) []",
        "TypeError: function takes at most 0 keyword arguments (1 given) []",
        "TypeError: function takes at most 0 arguments (1 given) []",
        f"TypeError: {build.static_type_setattr_error('instance', 'zelkor.zeduva.FormatFactory')} []",
        "AttributeError: 'zelkor.zeduva.FormatFactory' object attribute 'instance' is read-only []",
        "None []",
        f"None ['{instance}']",
        "True",
    ]


def test_table_text_is_formatted_in_bulk_through_the_overload_of_its_source(build):
    out = build.run(prelude=PRELUDE, code="""
        t = made("Formattable", z.IBulkTextFormattable, 0)
        refusing = made("Formattable", z.IBulkTextFormattable, 1)
        f = z.FormatFactory()
        portion, paragraph, frame = f.create_portion_format(), f.create_paragraph_format(), f.create_text_frame_format()
        for call in (
            lambda: t.set_text_format(None),
            lambda: t.set_text_format(portion),
            lambda: t.set_text_format(source=paragraph),
            lambda: z.IBulkTextFormattable.set_text_format(t, frame),
            lambda: t.set_text_format(42),
            lambda: t.set_text_format(),
            lambda: t.set_text_format(paragraph, paragraph),
            lambda: t.set_text_format(format=paragraph),
            lambda: refusing.set_text_format(None),
            lambda: refusing.set_text_format(frame),
        ):
            print(*entries(call))
    """).stdout.splitlines()
    call = [f"{BULK}.call_00{i}_SetTextFormat" for i in range(3)]
    missing = f"{missing_argument(None, 'source', 1)}"
    assert out == [
        f"None ['{call[0]}(null)']",
        f"None ['{call[0]}(PortionFormat)']",
        f"None ['{call[1]}(ParagraphFormat)']",
        f"None ['{call[2]}(TextFrameFormat)']",
        "TypeError: [\"can't build IPortionFormat value from 'int'\", \"can't build IParagraphFormat value from 'int'\", "
        "\"can't build ITextFrameFormat value from 'int'\"] []",
        f"TypeError: {[missing] * 3} []",
        f"TypeError: {['function takes at most 1 argument (2 given)'] * 3} []",
        f"TypeError: {[missing] * 3} []",
        f"RuntimeError: Proxy error(System.InvalidOperationException): portion formats are refused ['{call[0]}(null)']",
        f"None ['{call[2]}(TextFrameFormat)']",
    ]


# refused entry -> what making a factory, reading `instance`, formatting a table and reading a
# font set give: None when it works, else the binding failure's (wrapper, entry)
BINDING_CASES = [
    ((FACTORY, "getsa_Instance"), [(FACTORY, "getsa_Instance"), (FACTORY, "getsa_Instance"), None, None]),
    ((BULK, "call_001_SetTextFormat"), [None, None, (BULK, "call_001_SetTextFormat"), None]),
    (("Fonts_F28F973D", "set_EastAsianFont"), [None, None, None, ("Fonts_F28F973D", "set_EastAsianFont")]),
    (("IFonts_AB8B9C40", "btp_TypeOf"), [None, None, None, None]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_own_bindings(build, refused, outcomes):
    out = build.run(prelude=PRELUDE, code="""
        for call in (lambda: z.FormatFactory(), lambda: z.FormatFactory.instance,
                     lambda: made("Formattable", z.IBulkTextFormattable, 0).set_text_format(None),
                     lambda: made("Fonts", z.IFonts).latin_font):
            try:
                call()
                print(None)
            except TypeError as error:
                print(chain(error))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE="WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_{}.{}".format(*refused))
    ).stdout.splitlines()
    assert out == probe.binding_outcomes([o and ("WrpCs_" + o[0], o[1], False) for o in outcomes])


def test_the_interfaces_of_font_sets_and_of_the_factory(build):
    # The font set's interface reads and writes the faces on its own entries; the factory's
    # interface, reached by a cast, creates a new format of the registered class on every call.
    out = build.run(prelude=PRELUDE, code="""
        for T in (z.IFonts, z.IFontsEffectiveData, z.IFormatFactory):
            print(T.__name__, T.__base__.__name__, vars(T).get("_additional_interfaces"), attempt(T),
                  [n for n in vars(T) if not n.startswith("_")])
        fonts = z.IFonts._cast_to(made("Fonts", z.IFonts)).value
        factory = z.IFormatFactory._cast_to(z.FormatFactory()).value
        for call in (lambda: setattr(fonts, "east_asian_font", made("FontData", z.IFontData, 2)),
                     lambda: (type(fonts).__name__, fonts.latin_font, str(fonts.east_asian_font)),
                     lambda: setattr(fonts, "latin_font", 1),
                     lambda: [type(factory.create_portion_format()).__name__,
                              type(factory.create_paragraph_format()).__name__, str(factory.create_text_frame_format())],
                     lambda: factory.create_portion_format() == factory.create_portion_format(),
                     lambda: factory.create_paragraph_format(None)):
            print(*entries(call))
    """).stdout.splitlines()
    made = "TypeError: type has no available constructor"
    faces = ["latin_font", "east_asian_font", "complex_script_font"]
    calls = [f"IFormatF_14EE1409.call_000_Create{n}Format()" for n in ("Portion", "Paragraph", "TextFrame")]
    assert out == [
        f"IFonts object None {made} {['get_type'] + faces}",
        f"IFontsEffectiveData object None {made} {['get_type'] + faces}",
        f"IFormatFactory object None {made} "
        "['create_portion_format', 'create_paragraph_format', 'create_text_frame_format', 'get_type']",
        "None ['IFonts_AB8B9C40.set_EastAsianFont(NamedFont)']",
        "('IFonts', None, 'font 2') ['IFonts_AB8B9C40.get_LatinFont()', 'IFonts_AB8B9C40.get_EastAsianFont()']",
        "TypeError: can't build IFontData value from 'int' []",
        f"['PortionFormat', 'ParagraphFormat', 'Zelkor.Zeduva.TextFrameFormat'] {calls}",
        f"False {[calls[0]] * 2}",
        f"TypeError: {noargs('IFormatFactory.create_paragraph_format')} (1 given) []",
    ]


@pytest.mark.parametrize("refused, outcomes", [
    # Neither the factory nor the font set asks its interface.
    (("WrpCs_IFormatF_14EE1409", "call_000_CreateTextFrameFormat"),
     [None, None, ("WrpCs_IFormatF_14EE1409", "call_000_CreateTextFrameFormat", False), None]),
    (("WrpCs_IFontsEf_3E62F3E2", "get_LatinFont"), [None, None, None, ("WrpCs_IFontsEf_3E62F3E2", "get_LatinFont", False)]),
])
def test_the_interfaces_host_states_ask_their_own_bindings(build, refused, outcomes):
    names = ["FormatFactory", "Fonts", "IFormatFactory", "IFontsEffectiveData"]
    assert probe.host_states(build, names, [refused]) == probe.binding_outcomes(outcomes)
