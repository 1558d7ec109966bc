"""The formatting of text frames: the format class, its interface and its effective view as
Python sees them, what is set is read back at its managed width and shows in the effective view
(with the defaults of a text frame where the format says nothing), a format taken where a text
frame format is expected, the refusals before the managed side is called, and which bindings the
host states ask."""
import pytest

import probe
from interpreter_messages import noargs, nokeywords


PRELUDE = """
import ctypes, probe
from probe import attempt, Out
import zelkor.zeduva as z
def entries(call):
    return probe.calls(call, form="hash")
"""

TYPES = ["TextFrameFormat", "ITextFrameFormat", "ITextFrameFormatEffectiveData"]
EDITABLE = ["margin_left", "margin_right", "margin_top", "margin_bottom", "wrap_text", "anchoring_type", "center_text",
            "text_vertical_type", "autofit_type", "column_count", "column_spacing"]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for name in %r:
            T = getattr(z, name)
            sets = probe.interface_sets(T)
            print(name, T.__bases__[0].__name__, sets, attempt(lambda: type(T()).__name__))
            print([n for n in vars(T) if not n.startswith("_")])
        f = z.TextFrameFormat()
        print(type(f.get_effective()).__name__, type(z.FormatFactory().create_text_frame_format()).__name__,
              z.charts.IChartTextBlockFormat in z.TextFrameFormat._implicit_interfaces)
        print(attempt(lambda: z.TextFrameFormat._reinterpret_obj(1)))
        print(attempt(lambda: z.ITextFrameFormat._reinterpret_obj(1)))
    """ % TYPES).stdout.splitlines()
    none = "TypeError: type has no available constructor"
    sets = ["IChartTextBlockFormat", "IPresentationComponent", "ISlideComponent", "ITextFrameFormat"]
    assert out == [
        f"TextFrameFormat PVIObject {[sets, sets]} TextFrameFormat",
        str(["get_effective", "get_type", "three_d_format"] + EDITABLE
            + ["rotation_angle", "transform", "keep_text_flat", "slide", "presentation", "text_style"]),
        f"ITextFrameFormat object [[], []] {none}",
        str(["get_effective", "get_type", "text_style"] + EDITABLE
            + ["three_d_format", "keep_text_flat", "rotation_angle", "transform"]),
        f"ITextFrameFormatEffectiveData object [[], []] {none}",
        str(["get_type", "text_style"] + EDITABLE),
        "ITextFrameFormatEffectiveData TextFrameFormat True",
        "TypeError: _reinterpret_obj() expects a .Net Object argument, got a int object",
        "TypeError: cannot convert from  'int' to 'zelkor.zeduva.ITextFrameFormat'",
    ]


def test_what_is_set_is_read_back_and_takes_effect(build):
    # Through the class and through the interface alike: a new format says nothing and its
    # effective view gives the defaults; what is set reads back at its managed width and shows
    # in a view read afterwards, while a view read before keeps what it saw.
    out = build.run(prelude=PRELUDE, code="""
        import enum
        N, A, V, F, S = z.NullableBool, z.TextAnchorType, z.TextVerticalType, z.TextAutofitType, z.TextShapeType
        names = %r
        def show(x, *more):
            values = (getattr(x, n) for n in names + list(more))
            return [repr(v) if isinstance(v, (bool, enum.Enum)) else v for v in values]
        for f in (z.TextFrameFormat(), z.ITextFrameFormat._cast_to(z.TextFrameFormat()).value):
            print(type(f).__name__, show(f, "rotation_angle", "transform", "keep_text_flat"),
                  type(f.three_d_format).__name__)
            before = f.get_effective()
            print(show(before))
            values = [3, 0.1, 2.5, 0, N.FALSE, A.BOTTOM, N.TRUE, V.VERTICAL270, F.SHAPE, 2147483647, 0.1]
            for name, value in zip(names, values):
                setattr(f, name, value)
            f.rotation_angle, f.transform, f.keep_text_flat = 2.3, S.CUSTOM, True
            print(show(f, "rotation_angle", "transform", "keep_text_flat"))
            print(show(f.get_effective()), show(before)[4])
            style = f.text_style
            print(type(style).__name__, style == f.text_style, style.slide, style.presentation,
                  type(f.get_effective().text_style).__name__)
    """ % EDITABLE).stdout.splitlines()
    unset = ("[nan, nan, nan, nan, '<NullableBool.NOT_DEFINED: -1>', '<TextAnchorType.NOT_DEFINED: -1>', "
             "'<NullableBool.NOT_DEFINED: -1>', '<TextVerticalType.NOT_DEFINED: -1>', "
             "'<TextAutofitType.NOT_DEFINED: -1>', 0, nan, 0.0, '<TextShapeType.NOT_DEFINED: -1>', 'False'] ThreeDFormat")
    defaults = ("[7.2, 7.2, 3.6, 3.6, 'True', '<TextAnchorType.TOP: 0>', 'False', '<TextVerticalType.HORIZONTAL: 0>', "
                "'<TextAutofitType.NONE: 0>', 1, 0.0]")
    set_ = ("[3.0, 0.1, 2.5, 0.0, '<NullableBool.FALSE: 0>', '<TextAnchorType.BOTTOM: 2>', '<NullableBool.TRUE: 1>', "
            "'<TextVerticalType.VERTICAL270: 2>', '<TextAutofitType.SHAPE: 2>', 2147483647, 0.1, 2.299999952316284, "
            "'<TextShapeType.CUSTOM: 41>', 'True']")
    in_effect = ("[3.0, 0.1, 2.5, 0.0, 'False', '<TextAnchorType.BOTTOM: 2>', 'True', "
                 "'<TextVerticalType.VERTICAL270: 2>', '<TextAutofitType.SHAPE: 2>', 2147483647, 0.10000000149011612] True")
    styles = "TextStyle True None None ITextStyleEffectiveData"
    assert out == [f"TextFrameFormat {unset}", defaults, set_, in_effect, styles,
                   f"ITextFrameFormat {unset}", defaults, set_, in_effect, styles]


def test_a_format_is_taken_where_a_text_frame_format_is_expected(build):
    out = build.run(prelude=PRELUDE, code="""
        made = probe.managed("Formattable", ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out),
                             cls="Zelkor.WrpGen.Testing.FontsAndFormatsProbe")
        t = probe.handed(made, z.IBulkTextFormattable, 0)
        f = z.TextFrameFormat()
        print(*entries(lambda: t.set_text_format(f)))
        print(*entries(lambda: t.set_text_format(z.FormatFactory().create_text_frame_format())))
        p = z.Presentation()
        print(*entries(lambda: t.set_text_format(p)))
    """).stdout.splitlines()
    assert out == [
        "None ['93193C5E.call_002_SetTextFormat(TextFrameFormat)']",
        "None ['5DC56D1D.ctor_000_FormatFactory()', '5DC56D1D.call_000_CreateTextFrameFormat()', "
        "'93193C5E.call_002_SetTextFormat(TextFrameFormat)']",
        "TypeError: [\"can't build IPortionFormat value from 'zelkor.zeduva.Presentation'\", "
        "\"can't build IParagraphFormat value from 'zelkor.zeduva.Presentation'\", "
        "\"can't build ITextFrameFormat value from 'zelkor.zeduva.Presentation'\"] []",
    ]


# (object, call, message): each refused before any managed entry is called
REFUSALS = [
    ("f", "setattr(f, 'keep_text_flat', 1)", "TypeError: can't build bool from 'int'"),
    ("i", "setattr(i, 'keep_text_flat', None)", "TypeError: can't build bool from 'NoneType'"),
    ("f", "setattr(f, 'wrap_text', True)", "TypeError: can't build NullableBool value from 'bool'"),
    ("i", "setattr(i, 'center_text', 1)", "TypeError: can't build NullableBool value from 'int'"),
    ("f", "setattr(f, 'anchoring_type', 1)", "TypeError: can't build TextAnchorType value from 'int'"),
    ("f", "setattr(f, 'text_vertical_type', z.TextAnchorType.TOP)",
     "TypeError: can't build TextVerticalType value from 'TextAnchorType'"),
    ("i", "setattr(i, 'autofit_type', 2)", "TypeError: can't build TextAutofitType value from 'int'"),
    ("f", "setattr(f, 'transform', 41)", "TypeError: can't build TextShapeType value from 'int'"),
    ("f", "setattr(f, 'margin_left', True)", "TypeError: can't build 'Double' from 'bool'"),
    ("i", "setattr(i, 'column_spacing', '1')", "TypeError: can't build 'Double' from 'str'"),
    ("f", "setattr(f, 'rotation_angle', None)", "TypeError: can't build 'Single' from 'NoneType'"),
    ("f", "setattr(f, 'column_count', 2147483648)", "OverflowError: value too big to convert to 'Int32'"),
    ("i", "setattr(i, 'column_count', -2147483649)", "OverflowError: value too small to convert to 'Int32'"),
    ("f", "setattr(f, 'column_count', True)", "TypeError: can't build 'Int32' from 'bool'"),
    ("f", "delattr(f, 'margin_top')",
     "TypeError: can't delete the 'margin_top' attribute of 'zelkor.zeduva.TextFrameFormat' objects"),
    ("i", "delattr(i, 'margin_top')",
     "TypeError: can't delete the 'margin_top' attribute of 'zelkor.zeduva.ITextFrameFormat' objects"),
    ("f", "setattr(f, 'text_style', None)",
     "AttributeError: attribute 'text_style' of 'zelkor.zeduva.TextFrameFormat' objects is not writable"),
    ("f", "setattr(f, 'slide', None)",
     "AttributeError: attribute 'slide' of 'zelkor.zeduva.TextFrameFormat' objects is not writable"),
    ("i", "setattr(i, 'three_d_format', None)",
     "AttributeError: attribute 'three_d_format' of 'zelkor.zeduva.ITextFrameFormat' objects is not writable"),
    ("e", "setattr(e, 'wrap_text', False)",
     "AttributeError: attribute 'wrap_text' of 'zelkor.zeduva.ITextFrameFormatEffectiveData' objects is not writable"),
    ("f", "f.get_effective(1)", f"TypeError: {noargs('TextFrameFormat.get_effective')} (1 given)"),
    ("i", "i.get_effective(x=1)", f"TypeError: {nokeywords('ITextFrameFormat.get_effective')}"),
    ("f", "z.TextFrameFormat(1)", "TypeError: function takes at most 0 arguments (1 given)"),
    ("f", "z.TextFrameFormat(margin_left=1)", "TypeError: function takes at most 0 keyword arguments (1 given)"),
]


def test_refusals_come_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE, code="""
        f = z.TextFrameFormat()
        f.margin_top = 1.5
        objects = dict(f=f, i=z.ITextFrameFormat._cast_to(z.TextFrameFormat()).value, e=f.get_effective())
        for name, call in %r:
            print(*entries(lambda: eval(call, dict(objects, z=z))))
        print(f.margin_top)
    """ % [(name, call) for name, call, _ in REFUSALS]).stdout.splitlines()
    assert out == [f"{message} []" for _, _, message in REFUSALS] + ["1.5"]


FORMAT, INTERFACE, EFFECTIVE = "WrpCs_TextFram_09C302D7", "WrpCs_ITextFra_80E71040", "WrpCs_ITextFra_EDEC67A3"

# refused entry: per type in TYPES, None when it can be made, else (wrapper, entry, referenced)
BINDING_CASES = [
    ((FORMAT, "set_KeepTextFlat"), [(FORMAT, "set_KeepTextFlat", False), None, None]),
    # The class asks the interface whose text style it lists ...
    ((INTERFACE, "get_TextStyle"), [(INTERFACE, "get_TextStyle", True), (INTERFACE, "get_TextStyle", False), None]),
    (("WrpCs_IPresent_E2607843", "get_Presentation"),
     [("WrpCs_IPresent_E2607843", "get_Presentation", True), None, None]),
    # ... but not the chart interface in its sets, nor its effective view.
    (("WrpNs_Charts.WrpCs_IChartTe_49A61373", "btp_CastTo"), [None, None, None]),
    ((EFFECTIVE, "get_ColumnSpacing"), [None, None, (EFFECTIVE, "get_ColumnSpacing", False)]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    assert probe.host_states(build, TYPES, [refused]) == probe.binding_outcomes(outcomes)


def test_a_view_in_effect_reads_the_text_style_without_making_it(build):
    # A frame on a slide whose theme names its minor font: the view of its format, and of its
    # paragraph's and run's formats, shows the same whether or not the frame's text style and
    # the formats' bullets, lines, fills and effects were made first; set values show at their
    # level; and once dropped, the views leave no part behind on the managed heap.
    out = build.run(prelude=PRELUDE, code="""
        from probe import heap
        deck = z.Presentation()
        deck.master_theme.font_scheme.minor.latin_font = z.FontData("Minor Face")
        slide = deck.zeduva[0]
        def box(text):
            return slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 100, 40).add_text_frame(text)
        def portion(p):
            return (p.font_height, p.latin_font.font_name, p.east_asian_font.font_name, p.font_bold,
                    p.fill_format.fill_type.name, p.line_format.width, p.line_format.sketch_format.sketch_type.name,
                    p.effect_format.is_no_effects, p.highlight_color, p.underline_fill_format.fill_type.name)
        def paragraph(p):
            b = p.bullet
            return (p.alignment.name, p.depth, p.space_within, p.default_tab_size, b.type.name, b.char, b.height,
                    b.color, b.picture.link_path_long, portion(p.default_portion_format))
        def frame(f):
            view = f.text_frame_format.get_effective()
            style = view.text_style
            return ([paragraph(style.get_level(i)) for i in range(9)], paragraph(style.default_paragraph_format),
                    view.margin_left, paragraph(f.paragraphs[0].paragraph_format.get_effective()),
                    portion(f.paragraphs[0].portions[0].portion_format.get_effective()))
        def make_parts(f):
            def of_paragraph(p):
                p.bullet.color, p.bullet.picture.image_transform
                c = p.default_portion_format
                c.line_format.sketch_format, c.fill_format, c.effect_format, c.highlight_color
                c.underline_line_format, c.underline_fill_format
            style = f.text_frame_format.text_style
            for level in [style.default_paragraph_format] + [style.get_level(i) for i in range(9)]:
                of_paragraph(level)
            of_paragraph(f.paragraphs[0].paragraph_format)
        fresh, made = box("x"), box("x")
        make_parts(made)
        print(frame(fresh) == frame(made), frame(fresh)[0][3][-1][1])
        made.text_frame_format.text_style.get_level(3).alignment = z.TextAlignment.RIGHT
        made.text_frame_format.text_style.get_level(3).default_portion_format.font_height = 30
        levels = frame(made)[0]
        print([level[0] for level in levels], [level[-1][0] for level in levels])

        frames = [box("x") for _ in range(300)]
        for f in frames:
            f.text_frame_format, f.paragraphs[0].paragraph_format, f.paragraphs[0].portions[0].portion_format
        frame(box("x"))
        before = heap()
        for f in frames:
            f.text_frame_format.get_effective()
            f.paragraphs[0].paragraph_format.get_effective()
            f.paragraphs[0].portions[0].portion_format.get_effective()
        kept = (heap() - before) / len(frames)
        print(kept < 256 or kept)
    """).stdout.splitlines()
    assert out == [
        "True Minor Face",
        "%s %s" % (["LEFT"] * 3 + ["RIGHT"] + ["LEFT"] * 5, [18.0] * 3 + [30.0] + [18.0] * 5),
        "True",
    ]
