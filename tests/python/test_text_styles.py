"""Text styles and the text of presentations: the types' tables and the static level count, the
styles of a presentation and its masters with their level formats and effective views, the
entries the interfaces' own functions call, the text of each slide, its layout, master and notes
(arranged or in drawing order), the presentation text the factory reads, and the refusals before
anything reaches the managed side."""
import pytest

import probe
from interpreter_messages import missing_argument, noargs


PRELUDE = """
import ctypes, io, os, probe, tempfile
from probe import attempt, Out
import zelkor.zeduva as z
# "deck.pptx" holds a new presentation: one title slide without text
os.chdir(tempfile.mkdtemp())
z.Presentation().save("deck.pptx", z.export.SaveFormat.PPTX)
DECK = open("deck.pptx", "rb").read()
_cls = "Zelkor.WrpGen.Testing.TextStylesProbe"
_made = probe.managed("Unregistered", ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out), cls=_cls)
_text = probe.managed("Text", ctypes.c_int, ctypes.POINTER(probe.VariantArg), ctypes.c_int, ctypes.POINTER(Out),
                      cls=_cls)
_presentation = probe.converter(z, "_Z43wrpPy_conv_py_to_clr_15325932_IPresentationP7_objectP10VariantArg")
def made(which, declared):
    return probe.handed(_made, declared, which)
def text_of(presentation, mode):
    return probe.handed(_text, z.IPresentationText, ctypes.byref(_presentation(presentation)), int(mode))
def entries(call):
    return probe.calls(call, form="hash")
"""

TYPES = ["TextStyle", "ITextStyle", "ITextStyleEffectiveData", "PresentationText", "IPresentationText", "ISlideText"]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for name in %r:
            T = getattr(z, name)
            sets = probe.interface_sets(T)
            print(name, T.__bases__[0].__name__, sets, attempt(T))
            print([n for n in vars(T) if not n.startswith("_")])
        print(type(made(4, z.ITextStyle)).__name__, type(made(5, z.IPresentationText)).__name__)
        S, style = z.TextStyle, z.Presentation().default_text_style
        print(S.MAX_LEVEL_COUNT, style.MAX_LEVEL_COUNT, hasattr(z.ITextStyle, "MAX_LEVEL_COUNT"))
        print(attempt(lambda: setattr(S, "MAX_LEVEL_COUNT", 3)))
        print(attempt(lambda: setattr(style, "MAX_LEVEL_COUNT", 3)), S.MAX_LEVEL_COUNT)
        print(attempt(lambda: S._reinterpret_obj(1)))
        print(attempt(lambda: z.ISlideText._reinterpret_obj(1)))
    """ % TYPES).stdout.splitlines()
    none = "TypeError: type has no available constructor"
    style_sets = ["IPresentationComponent", "ISlideComponent", "ITextStyle"]
    assert out == [
        f"TextStyle PVIObject {[style_sets, style_sets]} {none}",
        str(["get_level", "get_effective", "get_type", "default_paragraph_format", "slide", "presentation",
             "MAX_LEVEL_COUNT"]),
        f"ITextStyle object [[], []] {none}",
        str(["get_level", "get_effective", "get_type", "default_paragraph_format"]),
        f"ITextStyleEffectiveData object [[], []] {none}",
        str(["get_level", "get_type", "default_paragraph_format"]),
        f"PresentationText object [['IPresentationText'], ['IPresentationText']] {none}",
        str(["get_type", "zeduva_text"]),
        f"IPresentationText object [[], []] {none}",
        str(["get_type", "zeduva_text"]),
        f"ISlideText object [[], []] {none}",
        str(["get_type", "text", "master_text", "layout_text", "notes_text"]),
        "ITextStyle IPresentationText",
        "9 9 False",
        "TypeError: " + build.static_type_setattr_error("MAX_LEVEL_COUNT", "zelkor.zeduva.TextStyle"),
        "AttributeError: 'zelkor.zeduva.TextStyle' object attribute 'MAX_LEVEL_COUNT' is read-only 9",
        "TypeError: _reinterpret_obj() expects a .Net Object argument, got a int object",
        "TypeError: cannot convert from  'int' to 'zelkor.zeduva.ISlideText'",
    ]


def test_the_styles_of_a_presentation_and_its_masters(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        master = p.masters[0]
        notes = p.master_notes_slide_manager.set_default_master_notes_slide()
        styles = [p.default_text_style, master.title_style, master.body_style, master.other_style, notes.notes_style]
        print([type(s).__name__ for s in styles], p.default_text_style == styles[0],
              [styles[i] == styles[j] for i, j in ((1, 2), (2, 3), (0, 1))])
        print(styles[0].slide, styles[0].presentation == p,
              [(s.slide == master, s.presentation == p) for s in styles[1:4]], styles[4].slide == notes)
        s = master.body_style
        levels = [s.get_level(i) for i in range(s.MAX_LEVEL_COUNT)]
        default = s.default_paragraph_format
        print(type(levels[0]).__name__, type(default).__name__, s.get_level(4) == levels[4],
              s.get_level(index=4) == levels[4], s.default_paragraph_format == default,
              sum(all(x != y for y in (levels + [default])[:i]) for i, x in enumerate(levels + [default])))
        levels[2].alignment = z.TextAlignment.CENTER
        e = s.get_effective()
        print(type(e).__name__, type(e.get_level(8)).__name__, type(e.default_paragraph_format).__name__,
              e.get_level(index=2) == e.get_level(2),
              (e.get_level(2).alignment, e.get_level(3).alignment) == (z.TextAlignment.CENTER, z.TextAlignment.LEFT))
        for call in (lambda: s.get_level(9), lambda: s.get_level(-1), lambda: e.get_level(9)):
            print(attempt(call))
    """).stdout.splitlines()
    outside = ("RuntimeError: Proxy error(System.ArgumentOutOfRangeException): "
               "Specified argument was out of the range of valid values. (Parameter 'index')")
    assert out == [
        "['TextStyle', 'TextStyle', 'TextStyle', 'TextStyle', 'TextStyle'] True [False, False, False]",
        "None True [(True, True), (True, True), (True, True)] True",
        "ParagraphFormat ParagraphFormat True True True 10",
        "ITextStyleEffectiveData IParagraphFormatEffectiveData IParagraphFormatEffectiveData True True",
        outside,
        outside,
        outside,
    ]


def test_the_interfaces_call_their_own_entries(build):
    out = build.run(prelude=PRELUDE, code="""
        s, t = made(4, z.ITextStyle), made(5, z.IPresentationText)
        e, f = s.get_effective(), z.PresentationFactory()
        texts = t.zeduva_text
        for call in (
            lambda: type(s.get_level(3)).__name__,
            lambda: type(s.get_level(index=3)).__name__,
            lambda: type(s.default_paragraph_format).__name__,
            lambda: type(s.get_effective()).__name__,
            lambda: type(e.get_level(2)).__name__,
            lambda: type(e.default_paragraph_format).__name__,
            lambda: (type(t.zeduva_text).__name__, len(texts)),
            lambda: type(f.get_presentation_text("deck.pptx", z.TextExtractionArrangingMode.ARRANGED)
                         .zeduva_text).__name__,
            lambda: [texts[0].text, texts[0].master_text, texts[0].layout_text, texts[0].notes_text],
        ):
            print(*entries(call))
    """).stdout.splitlines()
    style, effective, text = "C13D60AB.call_000_", "B434A3AC.", "89C90871.get_"
    assert out == [
        f"ParagraphFormat ['{style}GetLevel(3)']",
        f"ParagraphFormat ['{style}GetLevel(3)']",
        "ParagraphFormat ['C13D60AB.get_DefaultParagraphFormat()']",
        f"ITextStyleEffectiveData ['{style}GetEffective()']",
        f"IParagraphFormatEffectiveData ['{effective}call_000_GetLevel(2)']",
        f"IParagraphFormatEffectiveData ['{effective}get_DefaultParagraphFormat()']",
        "('_ArrayWrapper_89C90871', 1) ['80DD15AD.get_ZeduvaText()']",
        "_ArrayWrapper_89C90871 [\"7812BF55.call_000_GetPresentationText('deck.pptx', "
        "TextExtractionArrangingMode.ARRANGED)\", '61B88400.get_ZeduvaText()']",
        f"['', '', '', ''] {[text + e + '()' for e in ('Text', 'MasterText', 'LayoutText', 'NotesText')]}",
    ]


def test_the_text_of_each_slide_its_layout_master_and_notes(build):
    out = build.run(prelude=PRELUDE, code="""
        M = z.TextExtractionArrangingMode
        p = z.Presentation()
        first = p.zeduva[0]
        def put(shapes, x, y, text):
            shape = shapes.add_auto_shape(z.ShapeType.RECTANGLE, x, y, 10, 10)
            if text is not None:
                shape.add_text_frame(text)
        put(first.shapes, 100, 50, "right")
        put(first.shapes, 10, 50, "left")
        put(first.shapes, 300, 0, None)
        group = first.shapes.add_group_shape()
        put(group.shapes, 10, 5, "top")
        second = p.zeduva.add_empty_slide(p.layout_zeduva[1])
        put(second.layout_slide.shapes, 0, 0, "layout title")
        put(second.layout_slide.master_slide.shapes, 0, 0, "master footer")
        put(second.notes_slide_manager.add_notes_slide().shapes, 0, 0, "remember")
        for mode in (M.ARRANGED, M.UNARRANGED):
            texts = text_of(p, mode).zeduva_text
            print(mode.name, len(texts), [type(t).__name__ for t in texts])
            for t in texts:
                print([t.text, t.layout_text, t.master_text, t.notes_text])
        texts = text_of(p, M.UNARRANGED).zeduva_text
        print(attempt(lambda: texts.__setitem__(0, 5)), attempt(lambda: texts.__setitem__(1, "x")))
        texts[0] = texts[1]
        print(texts[0].text, texts.count(texts[1]), texts[1] in texts)
    """).stdout.splitlines()
    assert out == [
        "ARRANGED 2 ['ISlideText', 'ISlideText']",
        "['top\\nleft\\nright', '', 'master footer', '']",
        "['', 'layout title', 'master footer', 'remember']",
        "UNARRANGED 2 ['ISlideText', 'ISlideText']",
        "['right\\nleft\\ntop', '', 'master footer', '']",
        "['', 'layout title', 'master footer', 'remember']",
        "TypeError: can't build ISlideText value from 'int' TypeError: can't build ISlideText value from 'str'",
        " 2 True",
    ]


def test_the_factory_reads_the_text_of_a_deck(build):
    out = build.run(prelude=PRELUDE, code="""
        M, f = z.TextExtractionArrangingMode, z.PresentationFactory.instance
        for call in (
            lambda: f.get_presentation_text("deck.pptx", M.UNARRANGED),
            lambda: f.get_presentation_text(io.BytesIO(DECK), M.ARRANGED),
            lambda: f.get_presentation_text(stream=io.BytesIO(DECK), mode=M.ARRANGED, options=z.LoadOptions()),
        ):
            t = call()
            print(type(t).__name__, [(s.text, s.layout_text, s.master_text, s.notes_text) for s in t.zeduva_text])
        print(attempt(lambda: f.get_presentation_text(None, M.ARRANGED)))
    """).stdout.splitlines()
    assert out == ["PresentationText [('', '', '', '')]"] * 3 + [
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'source')"]


# (object, call, message): each refused before any managed entry is called
REFUSALS = [
    ("s", "s.get_level(True)", "TypeError: can't build 'Int32' from 'bool'"),
    ("s", "s.get_level(2**31)", "OverflowError: value too big to convert to 'Int32'"),
    ("s", "s.get_level(-2**31 - 1)", "OverflowError: value too small to convert to 'Int32'"),
    ("s", "s.get_level('1')", "TypeError: can't build 'Int32' from 'str'"),
    ("s", "s.get_level()", f"TypeError: {missing_argument('get_level', 'index', 1)}"),
    ("s", "s.get_level(level=1)", f"TypeError: {missing_argument('get_level', 'index', 1)}"),
    ("s", "s.get_effective(1)", f"TypeError: {noargs('TextStyle.get_effective')} (1 given)"),
    ("s", "setattr(s, 'default_paragraph_format', None)",
     "AttributeError: attribute 'default_paragraph_format' of 'zelkor.zeduva.TextStyle' objects is not writable"),
    ("i", "i.get_level(True)", "TypeError: can't build 'Int32' from 'bool'"),
    ("i", "i.get_effective(None)", f"TypeError: {noargs('ITextStyle.get_effective')} (1 given)"),
    ("e", "e.get_level(2**31)", "OverflowError: value too big to convert to 'Int32'"),
    ("e", "setattr(e, 'default_paragraph_format', None)",
     "AttributeError: attribute 'default_paragraph_format' of 'zelkor.zeduva.ITextStyleEffectiveData' objects "
     "is not writable"),
    ("x", "setattr(x, 'text', 'x')",
     "AttributeError: attribute 'text' of 'zelkor.zeduva.ISlideText' objects is not writable"),
    ("t", "setattr(t, 'zeduva_text', None)",
     "AttributeError: attribute 'zeduva_text' of 'zelkor.zeduva.PresentationText' objects is not writable"),
]


def test_refusals_come_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE, code="""
        s = z.Presentation().default_text_style
        t = z.PresentationFactory.instance.get_presentation_text("deck.pptx", z.TextExtractionArrangingMode.ARRANGED)
        objects = dict(s=s, i=made(4, z.ITextStyle), e=s.get_effective(), t=t, x=t.zeduva_text[0])
        for name, call in %r:
            print(*entries(lambda: eval(call, dict(objects, z=z))))
    """ % [(name, call) for name, call, _ in REFUSALS]).stdout.splitlines()
    assert out == [f"{message} []" for _, _, message in REFUSALS]


STYLE, STYLE_IFC = "WrpCs_TextStyl_68FD2388", "WrpCs_ITextSty_C13D60AB"
NAMES = TYPES

# refused entry: per type in NAMES, None when it can be made, else (wrapper, entry, referenced)
BINDING_CASES = [
    ((STYLE, "getsa_MaxLevelCount"), [(STYLE, "getsa_MaxLevelCount", False), None, None, None, None, None]),
    # A style asks the slide component's binding, but not its own interface's.
    (("WrpCs_ISlideCo_432D516C", "get_Slide"), [("WrpCs_ISlideCo_432D516C", "get_Slide", True), None, None, None,
                                               None, None]),
    ((STYLE_IFC, "btp_CastAs"), [None, (STYLE_IFC, "btp_CastAs", False), None, None, None, None]),
    # The presentation text does not ask its interface.
    (("WrpCs_IPresent_80DD15AD", "get_ZeduvaText"), [None, None, None, None,
                                                     ("WrpCs_IPresent_80DD15AD", "get_ZeduvaText", False), None]),
    (("WrpCs_ISlideTe_89C90871", "get_NotesText"), [None, None, None, None, None,
                                                    ("WrpCs_ISlideTe_89C90871", "get_NotesText", False)]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    assert probe.host_states(build, NAMES, [refused]) == probe.binding_outcomes(outcomes)
