"""The line of a shape and of a run of text: the line format class, its interface, its effective
view and the line parameter source as Python sees them; what is set is read back (the width in
double and the miter limit in single precision, the custom dash pattern as a float array) and shows
in the effective view, with defaults where the format says nothing; equality; the refusals before
the managed side is called; a clone's and a copied run's line of their own; and the host states."""
import pytest

import probe
from interpreter_messages import missing_argument, noargs
from probe import BUILT_INS


PRELUDE = """
import probe
from probe import attempt
import zelkor.zeduva as z
from zelkor.pictura import Color
import decks
presentation, slide, new_shape = decks.rectangles()
def calls(f):
    return probe.calls(f, form="member")
"""

LINE = ["fill_format", "sketch_format", "width", "dash_style", "custom_dash_pattern", "cap_style", "style",
        "alignment", "join_style", "miter_limit", "begin_arrowhead_style", "end_arrowhead_style",
        "begin_arrowhead_width", "end_arrowhead_width", "begin_arrowhead_length", "end_arrowhead_length"]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for T in (z.LineFormat, z.ILineFormat, z.ILineFormatEffectiveData, z.ILineParamSource):
            sets = probe.interface_sets(T)
            print(T.__name__, T.__base__.__name__, sets, attempt(T))
            print([n for n in vars(T) if not n.startswith("__") and n not in ("_additional_interfaces", "_implicit_interfaces",
                                                                                  "_zelkor_clr_host", "_zelkor_clr_castable_obj")])
        line = new_shape().line_format
        as_interface = z.ILineFormat._cast_to(line).value
        effective = line.get_effective()
        print(type(line).__name__, type(as_interface).__name__, type(effective).__name__,
              type(as_interface.get_effective()).__name__, type(line.as_i_line_param_source).__name__,
              type(as_interface.as_i_line_param_source).__name__, type(effective.as_i_line_param_source).__name__)
        print(line.slide == slide, line.presentation == presentation, type(line.as_i_presentation_component).__name__,
              [hasattr(as_interface, n) for n in ("slide", "presentation", "as_i_presentation_component")])
        print(attempt(lambda: line.get_effective(1)), attempt(lambda: z.ILineFormat._reinterpret_obj(line)))
    """).stdout.splitlines()
    none = "TypeError: type has no available constructor"
    sets = ["ILineFormat", "ILineParamSource", "IPresentationComponent", "ISlideComponent"]
    assert out == [
        f"LineFormat PVIObject {[sets, sets]} {none}",
        str(["equals", "get_effective"] + BUILT_INS + ["is_format_not_defined"] + LINE
            + ["slide", "presentation", "as_i_line_param_source"]),
        f"ILineFormat object {[['ILineParamSource']] * 2} {none}",
        str(["equals", "get_effective"] + BUILT_INS + ["is_format_not_defined"] + LINE + ["as_i_line_param_source"]),
        f"ILineFormatEffectiveData object {[['ILineParamSource']] * 2} {none}",
        str(["equals"] + BUILT_INS + LINE + ["as_i_line_param_source"]),
        f"ILineParamSource object {[[], []]} {none}",
        str(BUILT_INS),
        "LineFormat ILineFormat ILineFormatEffectiveData ILineFormatEffectiveData LineFormat LineFormat ILineParamSource",
        "True True LineFormat [False, False, False]",
        f"TypeError: {noargs('LineFormat.get_effective')} (1 given) "
        "TypeError: cannot convert from  'zelkor.zeduva.LineFormat' to 'zelkor.zeduva.ILineFormat'",
    ]


# (property, value set, what reads back from the format, what reads back in effect)
SETTINGS = [
    ("width", "3", "3.0", "3.0"),
    ("width", "0.1", "0.1", "0.1"),
    ("miter_limit", "0.1", "0.10000000149011612", "0.10000000149011612"),
    ("dash_style", "z.LineDashStyle.DASH_DOT", "<LineDashStyle.DASH_DOT: 4>", "<LineDashStyle.DASH_DOT: 4>"),
    ("cap_style", "z.LineCapStyle.ROUND", "<LineCapStyle.ROUND: 0>", "<LineCapStyle.ROUND: 0>"),
    ("style", "z.LineStyle.THICK_THIN", "<LineStyle.THICK_THIN: 2>", "<LineStyle.THICK_THIN: 2>"),
    ("alignment", "z.LineAlignment.INSET", "<LineAlignment.INSET: 1>", "<LineAlignment.INSET: 1>"),
    ("join_style", "z.LineJoinStyle.MITER", "<LineJoinStyle.MITER: 2>", "<LineJoinStyle.MITER: 2>"),
    ("begin_arrowhead_style", "z.LineArrowheadStyle.OVAL", "<LineArrowheadStyle.OVAL: 4>", "<LineArrowheadStyle.OVAL: 4>"),
    ("end_arrowhead_style", "z.LineArrowheadStyle.STEALTH", "<LineArrowheadStyle.STEALTH: 2>",
     "<LineArrowheadStyle.STEALTH: 2>"),
    ("begin_arrowhead_width", "z.LineArrowheadWidth.WIDE", "<LineArrowheadWidth.WIDE: 2>", "<LineArrowheadWidth.WIDE: 2>"),
    ("end_arrowhead_width", "z.LineArrowheadWidth.NARROW", "<LineArrowheadWidth.NARROW: 0>",
     "<LineArrowheadWidth.NARROW: 0>"),
    ("begin_arrowhead_length", "z.LineArrowheadLength.LONG", "<LineArrowheadLength.LONG: 2>",
     "<LineArrowheadLength.LONG: 2>"),
    ("end_arrowhead_length", "z.LineArrowheadLength.SHORT", "<LineArrowheadLength.SHORT: 0>",
     "<LineArrowheadLength.SHORT: 0>"),
    # Set to NOT_DEFINED, a setting says nothing again, and the default is in effect.
    ("begin_arrowhead_style", "z.LineArrowheadStyle.NOT_DEFINED", "<LineArrowheadStyle.NOT_DEFINED: -1>",
     "<LineArrowheadStyle.NONE: 0>"),
]


def test_what_is_set_reads_back_and_shows_in_effect(build):
    # The class and the interface alike; a new line says nothing and is a default line in effect.
    out = build.run(prelude=PRELUDE, code="""
        e = new_shape().line_format.get_effective()
        print(e.width, e.miter_limit, *(repr(getattr(e, n)) for n in %r), e.custom_dash_pattern)
        for line in (new_shape().line_format, z.ILineFormat._cast_to(new_shape().line_format).value):
            print(line.is_format_not_defined, line.width, line.miter_limit, repr(line.dash_style))
            for name, value in %r:
                setattr(line, name, eval(value))
                print(name, repr(getattr(line, name)), repr(getattr(line.get_effective(), name)), line.is_format_not_defined)
    """ % ([n for n in LINE[3:] if n not in ("custom_dash_pattern", "miter_limit")], [s[:2] for s in SETTINGS])
    ).stdout.splitlines()
    defaults = ("<LineDashStyle.SOLID: 0> <LineCapStyle.FLAT: 2> <LineStyle.SINGLE: 0> <LineAlignment.CENTER: 0> "
                "<LineJoinStyle.ROUND: 0> <LineArrowheadStyle.NONE: 0> <LineArrowheadStyle.NONE: 0> "
                "<LineArrowheadWidth.MEDIUM: 1> <LineArrowheadWidth.MEDIUM: 1> <LineArrowheadLength.MEDIUM: 1> "
                "<LineArrowheadLength.MEDIUM: 1>")
    assert out == [f"0.75 8.0 {defaults} None"] + (
        ["True nan nan <LineDashStyle.NOT_DEFINED: -1>"]
        + [f"{name} {own} {in_effect} False" for name, _, own, in_effect in SETTINGS]) * 2


def test_the_custom_dash_pattern_is_a_float_array_in_effect_only_when_custom(build):
    out = build.run(prelude=PRELUDE, code="""
        line = new_shape().line_format
        def show():
            own, e = line.custom_dash_pattern, line.get_effective()
            return (own if own is None else (type(own).__name__, list(own)), e.custom_dash_pattern and list(e.custom_dash_pattern))
        for value in ([3.0, 1.0], (3, 1.5, 0.1), range(2), None):
            line.custom_dash_pattern = value
            print(show())
        line.custom_dash_pattern = [4, 2]
        line.dash_style = z.LineDashStyle.CUSTOM
        print(show())
        # The format's own array: editing an item edits the line.
        line.custom_dash_pattern[0] = 8
        print(show(), line.get_effective().dash_style.name)
    """).stdout.splitlines()
    assert out == [
        "(('_ArrayWrapper_FCB07591', [3.0, 1.0]), None)",
        "(('_ArrayWrapper_FCB07591', [3.0, 1.5, 0.10000000149011612]), None)",
        "(('_ArrayWrapper_FCB07591', [0.0, 1.0]), None)",
        "(None, None)",
        "(('_ArrayWrapper_FCB07591', [4.0, 2.0]), [4.0, 2.0])",
        "(('_ArrayWrapper_FCB07591', [8.0, 2.0]), [8.0, 2.0]) CUSTOM",
    ]


def test_equals_compares_what_two_lines_say(build):
    out = build.run(prelude=PRELUDE, code="""
        a, b = new_shape().line_format, new_shape().line_format
        print(a.equals(b), a.equals(line_format=b), a.equals(None), a == b, a.equals(a))
        a.width = 2
        print(a.equals(b), b.equals(z.ILineFormat._cast_to(a).value))
        b.width = 2.0
        b.custom_dash_pattern = [1]
        # The pattern is not in effect while the dash style is not custom.
        print(a.equals(b), a.get_effective().equals(b.get_effective()))
        a.custom_dash_pattern = (1,)
        b.fill_format.fill_type = z.FillType.SOLID
        print(a.equals(b), a.get_effective().equals(lf=b.get_effective()))
        a.fill_format.fill_type = z.FillType.SOLID
        print(a.equals(b), a.get_effective().equals(b.get_effective()), a.get_effective().equals(None))
        e = a.get_effective()
        for call in (lambda: a.equals(new_shape()), lambda: a.equals(3), lambda: a.equals(e),
                     lambda: e.equals(a), lambda: e.equals(line_format=e), lambda: a.equals(lf=b)):
            print(attempt(call))
    """).stdout.splitlines()
    assert out == [
        "True True False False True",
        "False False",
        "False True",
        "False False",
        "True True False",
        "TypeError: can't build ILineFormat value from 'zelkor.zeduva.AutoShape'",
        "TypeError: can't build ILineFormat value from 'int'",
        "TypeError: can't build ILineFormat value from 'zelkor.zeduva.ILineFormatEffectiveData'",
        "TypeError: can't build ILineFormatEffectiveData value from 'zelkor.zeduva.LineFormat'",
        f"TypeError: {missing_argument('equals', 'lf', 1)}",
        f"TypeError: {missing_argument('equals', 'line_format', 1)}",
    ]


def test_setters_refuse_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE, code="""
        line = new_shape().line_format
        effective = line.get_effective()
        for target, name, value in [(line, "width", 2), (line, "width", True), (line, "width", "1"),
                                    (line, "miter_limit", False), (line, "width", 2**64),
                                    (line, "dash_style", 0), (line, "join_style", z.LineCapStyle.ROUND),
                                    (line, "custom_dash_pattern", (x for x in [1.0])),
                                    (line, "custom_dash_pattern", 1.5),
                                    (line, "fill_format", None), (line, "is_format_not_defined", False),
                                    (effective, "width", 1.0)]:
            print(*calls(lambda: setattr(target, name, value)))
        print(attempt(lambda: setattr(line, "custom_dash_pattern", [1.0, "a"])))
        print(*calls(lambda: delattr(line, "width")))
        print(line.width, line.custom_dash_pattern)
    """).stdout.splitlines()
    assert out == [
        "None ['set_Width(Double)']",
        "TypeError: can't build 'Double' from 'bool' []",
        "TypeError: can't build 'Double' from 'str' []",
        "TypeError: can't build 'Single' from 'bool' []",
        "OverflowError: int too big to convert []",
        "TypeError: can't build LineDashStyle value from 'int' []",
        "TypeError: can't build LineJoinStyle value from 'LineCapStyle' []",
        "TypeError: can't build Array value from 'generator' []",
        "TypeError: can't build Array value from 'float' []",
        "AttributeError: attribute 'fill_format' of 'zelkor.zeduva.LineFormat' objects is not writable []",
        "AttributeError: attribute 'is_format_not_defined' of 'zelkor.zeduva.LineFormat' objects is not writable []",
        "AttributeError: attribute 'width' of 'zelkor.zeduva.ILineFormatEffectiveData' objects is not writable []",
        "TypeError: can't build 'Single' from 'str'",
        "TypeError: can't delete the 'width' attribute of 'zelkor.zeduva.LineFormat' objects []",
        "2.0 None",
    ]


def test_a_clone_and_a_copied_run_have_lines_of_their_own(build):
    out = build.run(prelude=PRELUDE, code="""
        shape = new_shape()
        line = shape.line_format
        line.width, line.dash_style, line.custom_dash_pattern = 4, z.LineDashStyle.CUSTOM, [2, 1]
        line.fill_format.fill_type = z.FillType.SOLID
        line.fill_format.solid_fill_color.color = Color(0xFF336699)
        clone = slide.shapes.add_clone(shape).line_format
        def show(l):
            return (l.width, l.dash_style.name, list(l.custom_dash_pattern), l.fill_format.fill_type.name,
                    l.get_effective().fill_format.solid_fill_color, l.slide == slide)
        print(clone == line, clone.equals(line), show(clone))
        clone.width = 1
        clone.custom_dash_pattern[0] = 9
        clone.fill_format.solid_fill_color.color = Color(0xFF000000)
        print(show(line))
        shape.text_frame.text = "one"
        run = shape.text_frame.paragraphs[0].portions[0]
        run.portion_format.line_format.width = 1.5
        run.portion_format.underline_line_format.dash_style = z.LineDashStyle.DOT
        effective = run.portion_format.get_effective()
        print(type(run.portion_format.line_format).__name__, effective.line_format.width, effective.underline_line_format.dash_style.name,
              effective.underline_line_format.width)
    """).stdout.splitlines()
    assert out == [
        "False True (4.0, 'CUSTOM', [2.0, 1.0], 'SOLID', Color(argb=0xFF336699), True)",
        "(4.0, 'CUSTOM', [2.0, 1.0], 'SOLID', Color(argb=0xFF336699), True)",
        "LineFormat 1.5 DOT 0.75",
    ]


def test_runs_join_when_their_lines_say_the_same(build):
    # A run whose line was only read says what one never read does; a line set apart keeps it apart.
    out = build.run(prelude=PRELUDE, code="""
        frame = new_shape().text_frame
        frame.text = "ab"
        paragraph = frame.paragraphs[0]
        paragraph.portions.add(z.Portion("cd"))
        paragraph.portions.add(z.Portion("ef"))
        paragraph.portions[1].portion_format.line_format.is_format_not_defined
        paragraph.portions[2].portion_format.underline_line_format.width = 2
        paragraph.join_portions_with_same_formatting()
        print([p.text for p in paragraph.portions], paragraph.portions[1].portion_format.underline_line_format.width)
    """).stdout.splitlines()
    assert out == ["['abcd', 'ef'] 2.0"]


LINE_CLASS, LINE_INTERFACE, EFFECTIVE = "WrpCs_LineForm_17C29F85", "WrpCs_ILineFor_C6DFF84E", "WrpCs_ILineFor_BBD4848E"
SOURCE, PVI, SLIDE_COMPONENT = "WrpCs_ILinePar_C778C692", "WrpCs_PVIObjec_40CEE1FE", "WrpCs_ISlideCo_432D516C"
# refused entries: per type of LineFormat, ILineFormat, ILineFormatEffectiveData and ILineParamSource,
# None when it can be made, else (wrapper, entry, referenced)
BINDING_CASES = [
    ([(LINE_CLASS, "set_EndArrowheadLength")], [(LINE_CLASS, "set_EndArrowheadLength", False), None, None, None]),
    ([(LINE_INTERFACE, "get_AsILineParamSource")],
     [(LINE_INTERFACE, "get_AsILineParamSource", True), (LINE_INTERFACE, "get_AsILineParamSource", False), None, None]),
    ([(EFFECTIVE, "get_AsILineParamSource")], [None, None, (EFFECTIVE, "get_AsILineParamSource", False), None]),
    # No line format asks the line parameter source.
    ([(SOURCE, "btp_IsAssignable")], [None, None, None, (SOURCE, "btp_IsAssignable", False)]),
    # The class asks its own binding, then its base, the slide component and its interface.
    ([(PVI, "get_AsIPresentationComponent"), (LINE_INTERFACE, "call_000_Equals")],
     [(PVI, "get_AsIPresentationComponent", True), (LINE_INTERFACE, "call_000_Equals", False), None, None]),
    ([(SLIDE_COMPONENT, "get_Slide"), (LINE_INTERFACE, "call_000_Equals")],
     [(SLIDE_COMPONENT, "get_Slide", True), (LINE_INTERFACE, "call_000_Equals", False), None, None]),
    ([(LINE_CLASS, "btp_ReInterpretObj"), (PVI, "get_AsIPresentationComponent")],
     [(LINE_CLASS, "btp_ReInterpretObj", False), None, None, None]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    names = ["LineFormat", "ILineFormat", "ILineFormatEffectiveData", "ILineParamSource"]
    assert probe.host_states(build, names, refused) == probe.binding_outcomes(outcomes)


def test_a_refused_line_parameter_source_leaves_the_lines_working(build):
    out = build.run(prelude=PRELUDE, code="""
        line = new_shape().line_format
        line.width = 2
        effective = line.get_effective()
        print(type(line.as_i_line_param_source).__name__, effective.width)
        for call in (lambda: effective.as_i_line_param_source, lambda: z.ILineParamSource._type_of()):
            try:
                call()
            except TypeError as error:
                print(probe.chain(error))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=f"WrpNs_Zelkor.WrpNs_Zeduva.{SOURCE}.btp_TypeOf")
    ).stdout.splitlines()
    assert out == ["LineFormat 2.0"] + probe.binding_outcomes([(SOURCE, "btp_TypeOf", False)]) * 2
