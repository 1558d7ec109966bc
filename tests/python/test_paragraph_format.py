"""The formatting of a paragraph: the paragraph format class, its interface and its effective view
as Python sees them; what is set is read back and shows in the effective view (with defaults where
the format says nothing), the bullet, tab stops and default character format the format keeps, the
members that the interfaces' entries serve, the conversions and refusals before the managed side,
and which bindings each type's host state asks."""
import pytest

import probe
from interpreter_messages import noargs


PRELUDE = """
import zelkor.zeduva as z
import probe
from probe import attempt, chain
N, T = z.NullableBool, z.TextAlignment
def entries(call):
    return probe.calls(call, arguments=False)
"""

VALUES = ["alignment", "space_within", "space_before", "space_after", "east_asian_line_break", "right_to_left",
          "latin_line_break", "hanging_punctuation", "margin_left", "margin_right", "indent", "default_tab_size",
          "tabs", "font_alignment"]
NONE = "TypeError: type has no available constructor"

# type: (Python base, both interface sets, the names of its tables in order, what calling it gives)
TYPES = {
    "ParagraphFormat": ("PVIObject", ["IParagraphFormat", "IPresentationComponent", "ISlideComponent",
                                      "charts.IChartParagraphFormat"],
                        ["get_effective", "get_type"] + VALUES
                        + ["slide", "presentation", "bullet", "depth", "default_portion_format"], "ParagraphFormat"),
    "IParagraphFormat": ("object", [], ["get_effective", "get_type", "bullet", "depth"] + VALUES
                         + ["default_portion_format"], NONE),
    "IParagraphFormatEffectiveData": ("object", [], ["get_type", "bullet", "depth"] + VALUES
                                      + ["default_portion_format"], NONE),
}


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        def name(t):
            full = f"{t.__module__}.{t.__name__}"
            return full[len("zelkor.zeduva."):] if full.startswith("zelkor.zeduva.") else full
        for n in NAMES:
            T = getattr(z, n)
            sets = [sorted(name(i) for i in vars(T).get(a, ())) for a in ("_additional_interfaces", "_implicit_interfaces")]
            made = attempt(T)
            print(T.__base__.__name__, sets[0], sets[0] == sets[1], [m for m in vars(T) if not m.startswith("_")],
                  made if isinstance(made, str) else type(made).__name__)
        print(attempt(lambda: z.ParagraphFormat(1)), "|", attempt(lambda: z.ParagraphFormat(x=1)))
        print(attempt(lambda: z.IParagraphFormat._reinterpret_obj(1)))
    """.replace("NAMES", repr(list(TYPES)))).stdout.splitlines()
    assert out == [f"{base} {sets} True {members} {made}" for base, sets, members, made in TYPES.values()] + [
        "TypeError: function takes at most 0 arguments (1 given) | "
        "TypeError: function takes at most 0 keyword arguments (1 given)",
        "TypeError: cannot convert from  'int' to 'zelkor.zeduva.IParagraphFormat'",
    ]


def test_what_is_set_is_read_back_and_takes_effect(build):
    # A new format says nothing and its effective view gives the defaults; what is set shows in
    # the format and in an effective view read afterwards, the flags there as plain booleans.
    out = build.run(prelude=PRELUDE, code="""
        names = [n for n in VALUES if n != "tabs"] + ["depth"]
        def show(x):
            return [repr(getattr(x, n)) for n in names]
        f = z.ParagraphFormat()
        print(show(f))
        before = f.get_effective()
        print(type(before).__name__, show(before))
        f.alignment, f.space_within, f.space_before, f.space_after = T.JUSTIFY, 150, 0.1, -12
        f.east_asian_line_break, f.right_to_left, f.latin_line_break, f.hanging_punctuation = N.FALSE, N.TRUE, N.TRUE, N.FALSE
        f.margin_left, f.margin_right, f.indent, f.default_tab_size = 36, 18.5, -18, 36
        f.font_alignment, f.depth = z.FontAlignment.BASELINE, 4
        print(show(f))
        print(show(f.get_effective()))
        print(repr(before.alignment), before.depth)
        f.depth = -32768
        print(f.depth, f.get_effective().depth)
    """.replace("VALUES", repr(VALUES))).stdout.splitlines()
    assert out == [
        "['<TextAlignment.NOT_DEFINED: -1>', 'nan', 'nan', 'nan', '<NullableBool.NOT_DEFINED: -1>', "
        "'<NullableBool.NOT_DEFINED: -1>', '<NullableBool.NOT_DEFINED: -1>', '<NullableBool.NOT_DEFINED: -1>', "
        "'nan', 'nan', 'nan', 'nan', '<FontAlignment.DEFAULT: -1>', '-1']",
        "IParagraphFormatEffectiveData ['<TextAlignment.LEFT: 0>', '100.0', '0.0', '0.0', 'True', 'False', 'False', "
        "'False', '0.0', '0.0', '0.0', '72.0', '<FontAlignment.AUTOMATIC: 0>', '0']",
        "['<TextAlignment.JUSTIFY: 3>', '150.0', '0.10000000149011612', '-12.0', '<NullableBool.FALSE: 0>', "
        "'<NullableBool.TRUE: 1>', '<NullableBool.TRUE: 1>', '<NullableBool.FALSE: 0>', '36.0', '18.5', '-18.0', "
        "'36.0', '<FontAlignment.BASELINE: 4>', '4']",
        "['<TextAlignment.JUSTIFY: 3>', '150.0', '0.10000000149011612', '-12.0', 'False', 'True', 'True', 'False', "
        "'36.0', '18.5', '-18.0', '36.0', '<FontAlignment.BASELINE: 4>', '4']",
        "<TextAlignment.LEFT: 0> 0",
        "-32768 0",
    ]


def test_the_bullet_tab_stops_and_default_character_format_are_kept_and_take_effect(build):
    out = build.run(prelude=PRELUDE, code="""
        f = z.ParagraphFormat()
        print(type(f.bullet).__name__, type(f.tabs).__name__, type(f.default_portion_format).__name__,
              f.bullet == f.bullet, f.tabs == f.tabs, f.default_portion_format == f.default_portion_format)
        print(f.get_effective().tabs.length, type(f.get_effective().bullet).__name__)
        f.bullet.type = z.BulletType.SYMBOL
        f.tabs.add(72, z.TabAlignment.DECIMAL)
        f.tabs.add(z.Tab(36, z.TabAlignment.RIGHT))
        f.default_portion_format.font_bold = N.TRUE
        e = f.get_effective()
        tabs = e.tabs
        print(type(tabs).__name__, [(type(t).__name__, t.position, t.alignment.name) for t in tabs])
        print(e.bullet.type.name, e.default_portion_format.font_bold, e.default_portion_format.font_height,
              type(e.default_portion_format).__name__)
        f.tabs.clear()
        print(len(tabs), f.get_effective().tabs.length)
    """).stdout.splitlines()
    assert out == [
        "BulletFormat TabCollection PortionFormat True True True",
        "0 IBulletFormatEffectiveData",
        "_ArrayWrapper_F9556718 [('ITabEffectiveData', 36.0, 'RIGHT'), ('ITabEffectiveData', 72.0, 'DECIMAL')]",
        "SYMBOL True 18.0 IPortionFormatEffectiveData",
        "2 0",
    ]


def test_the_interfaces_entries_serve_their_members(build):
    # The class reads the bullet, the depth and the default character format through the
    # interface's entries, the slide and presentation through the component interfaces'; the
    # interface wrapper of the same object calls only its own.
    out = build.run(prelude=PRELUDE, code="""
        f = z.ParagraphFormat()
        i = z.IParagraphFormat._cast_to(f).value
        for call in (lambda: (f.alignment, f.tabs.length), lambda: setattr(f, "depth", 2),
                     lambda: (type(f.bullet).__name__, f.depth, type(f.default_portion_format).__name__),
                     lambda: (f.slide, f.presentation), lambda: type(f.get_effective()).__name__,
                     lambda: (type(i).__name__, i.alignment, i.depth, type(i.default_portion_format).__name__),
                     lambda: setattr(i, "indent", 1.5), lambda: f.indent):
            print(*entries(call))
    """).stdout.splitlines()
    own, ifc = "Paragrap_A72B0042", "IParagra_4E5F21C7"
    assert out == [
        f"(<TextAlignment.NOT_DEFINED: -1>, 0) ['{own}.get_Alignment', '{own}.get_Tabs']",
        f"None ['{ifc}.set_Depth']",
        f"('BulletFormat', 2, 'PortionFormat') ['{ifc}.get_Bullet', '{ifc}.get_Depth', '{ifc}.get_DefaultPortionFormat']",
        "(None, None) ['ISlideCo_432D516C.get_Slide', 'IPresent_E2607843.get_Presentation']",
        f"IParagraphFormatEffectiveData ['{own}.call_000_GetEffective']",
        f"('IParagraphFormat', <TextAlignment.NOT_DEFINED: -1>, 2, 'PortionFormat') "
        f"['{ifc}.get_Alignment', '{ifc}.get_Depth', '{ifc}.get_DefaultPortionFormat']",
        f"None ['{ifc}.set_Indent']",
        f"1.5 ['{own}.get_Indent']",
    ]


# what is done -> what comes back; none of these reaches the managed side
REFUSALS = [
    ("setattr(f, 'alignment', 1)", "TypeError: can't build TextAlignment value from 'int'"),
    ("setattr(f, 'right_to_left', True)", "TypeError: can't build NullableBool value from 'bool'"),
    ("setattr(f, 'font_alignment', T.CENTER)", "TypeError: can't build FontAlignment value from 'TextAlignment'"),
    ("setattr(f, 'space_before', True)", "TypeError: can't build 'Single' from 'bool'"),
    ("setattr(f, 'indent', '1')", "TypeError: can't build 'Single' from 'str'"),
    ("setattr(f, 'depth', 32768)", "OverflowError: value too big to convert to 'Int16'"),
    ("setattr(f, 'depth', -32769)", "OverflowError: value too small to convert to 'Int16'"),
    ("setattr(f, 'depth', 1.0)", "TypeError: can't build 'Int16' from 'float'"),
    ("setattr(f, 'tabs', None)", "AttributeError: attribute 'tabs' of 'zelkor.zeduva.ParagraphFormat' objects is not writable"),
    ("setattr(f, 'bullet', None)", "AttributeError: attribute 'bullet' of 'zelkor.zeduva.ParagraphFormat' objects is not writable"),
    ("delattr(f, 'indent')", "TypeError: can't delete the 'indent' attribute of 'zelkor.zeduva.ParagraphFormat' objects"),
    ("delattr(f, 'depth')", "TypeError: can't delete the 'depth' attribute of 'zelkor.zeduva.ParagraphFormat' objects"),
    ("setattr(e, 'right_to_left', True)",
     "AttributeError: attribute 'right_to_left' of 'zelkor.zeduva.IParagraphFormatEffectiveData' objects is not writable"),
    ("f.get_effective(1)", f"TypeError: {noargs('ParagraphFormat.get_effective')} (1 given)"),
]


def test_values_are_refused_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE, code="""
        f = z.ParagraphFormat()
        e = f.get_effective()
        for call in CALLS:
            print(*entries(lambda: eval(call)))
        f.depth, f.right_to_left = 32767, N.TRUE
        print(f.depth, repr(f.right_to_left), f.indent)
    """.replace("CALLS", repr([call for call, _ in REFUSALS]))).stdout.splitlines()
    assert out == [f"{result} []" for _, result in REFUSALS] + ["32767 <NullableBool.TRUE: 1> nan"]


FORMAT, INTERFACE, EFFECTIVE = "WrpCs_Paragrap_A72B0042", "WrpCs_IParagra_4E5F21C7", "WrpCs_IParagra_D35EE33C"
# refused entry: per type of TYPES, None when it can be made, else (wrapper, entry, referenced)
BINDING_CASES = [
    ((FORMAT, "get_Tabs"), [(FORMAT, "get_Tabs", False), None, None]),
    ((INTERFACE, "get_DefaultPortionFormat"),
     [(INTERFACE, "get_DefaultPortionFormat", True), (INTERFACE, "get_DefaultPortionFormat", False), None]),
    (("WrpCs_PVIObjec_40CEE1FE", "get_AsIPresentationComponent"),
     [("WrpCs_PVIObjec_40CEE1FE", "get_AsIPresentationComponent", True), None, None]),
    (("WrpCs_IPresent_E2607843", "get_Presentation"), [("WrpCs_IPresent_E2607843", "get_Presentation", True), None, None]),
    # The chart paragraph format is in the sets only.
    (("WrpNs_Charts.WrpCs_IChartPa_33490654", "btp_CastAs"), [None, None, None]),
    ((EFFECTIVE, "get_Tabs"), [None, None, (EFFECTIVE, "get_Tabs", False)]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    assert probe.host_states(build, list(TYPES), [refused]) == probe.binding_outcomes(outcomes)


def test_a_paragraphs_format_in_effect_follows_the_styles(build):
    # A paragraph's settings in effect come from its own format, then its frame's text style, its
    # placeholder's bases, the master's styles, the notes master's notes style for notes text and
    # the deck's default style, level by level, as a portion's characters do. The same reopened.
    out = build.run(prelude=PRELUDE + "from decks import reloaded\n", code="""
        p = z.Presentation()
        slide = p.zeduva[0]
        slide.shapes.clear()
        texts = []
        for name in ("styled", "plain", "own"):
            box = slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 100, 50)
            box.name = name
            box.text_frame.text = name + "\\ndeep"
            box.text_frame.paragraphs[1].paragraph_format.depth = 1
        styled, plain, own = slide.shapes
        styled.text_frame.text_frame_format.text_style.get_level(0).alignment = T.CENTER
        own.text_frame.paragraphs[0].paragraph_format.alignment = T.DISTRIBUTED
        notes = slide.notes_slide_manager.add_notes_slide().notes_text_frame
        notes.text = "notes"
        deck = p.default_text_style
        level, deeper, default = deck.get_level(0), deck.get_level(1), deck.default_paragraph_format
        level.alignment, level.space_before, level.margin_left, level.right_to_left = T.RIGHT, 6, 12, N.TRUE
        level.bullet.type, level.bullet.char = z.BulletType.SYMBOL, "*"
        level.tabs.add(48, z.TabAlignment.CENTER)
        level.default_portion_format.font_height = 30
        deeper.alignment, deeper.indent = T.JUSTIFY_LOW, -9
        default.space_within, default.font_alignment, default.east_asian_line_break = 90, z.FontAlignment.TOP, N.FALSE
        default.bullet.height = 80
        p.master_notes_slide_manager.set_default_master_notes_slide().notes_style.get_level(0).alignment = T.JUSTIFY
        def shown(deck):
            page = deck.zeduva[0]
            frames = [shape.text_frame for shape in page.shapes] + [page.notes_slide_manager.notes_slide.notes_text_frame]
            views = [paragraph.paragraph_format.get_effective() for frame in frames for paragraph in frame.paragraphs]
            return [f"{v.alignment.name} {v.space_before:g} {v.space_within:g} {v.margin_left:g} {v.indent:g} "
                    f"{v.right_to_left} {v.east_asian_line_break} {v.font_alignment.name} "
                    f"{v.bullet.type.name} {v.bullet.char} {v.bullet.height:g} {[t.position for t in v.tabs]} "
                    f"{v.default_portion_format.font_height:g}" for v in views]
        for line in shown(p):
            print(line)
        print(shown(reloaded(p)) == shown(p))
    """).stdout.splitlines()
    first = "6 90 12 0 True False TOP SYMBOL * 80 [48.0] 30"
    deep = "0 90 0 -9 False False TOP NONE \u2022 80 [] 18"
    assert out == [
        f"CENTER {first}", f"JUSTIFY_LOW {deep}",
        f"RIGHT {first}", f"JUSTIFY_LOW {deep}",
        f"DISTRIBUTED {first}", f"JUSTIFY_LOW {deep}",
        # notes text: the notes style comes before the deck's default style
        f"JUSTIFY {first}",
        "True",
    ]


def test_a_placeholders_paragraphs_take_their_bases_and_keep_them_in_clones(build):
    # The title's paragraph takes the alignment of its layout placeholder's text and the spacing
    # of the master's title style; a clone into a group, where no base reaches it, keeps both.
    out = build.run(prelude=PRELUDE + "from decks import reloaded\n", code="""
        p = z.Presentation()
        slide = p.zeduva[0]
        title = slide.shapes[0]
        slide.layout_slide.shapes[0].text_frame.paragraphs[0].paragraph_format.alignment = T.CENTER
        slide.layout_slide.master_slide.title_style.get_level(0).space_after = 4
        title.text_frame.text = "Title"
        def shown(shape):
            v = shape.text_frame.paragraphs[0].paragraph_format.get_effective()
            return f"{v.alignment.name} {v.space_after:g}"
        clone = slide.shapes.add_group_shape().shapes.add_clone(title)
        print(title.placeholder.type.name, shown(title), shown(clone), shown(reloaded(p).zeduva[0].shapes[0]),
              shown(z.Presentation().zeduva.add_clone(slide).shapes[0]))
    """).stdout.splitlines()
    assert out == ["CENTERED_TITLE CENTER 4 CENTER 4 CENTER 4 CENTER 4"]
