"""Delimiters: the four types as Python sees them, where each binding stops and which failures lie
in a referenced type; delimiters made by the class, the factories, enclose and delimit, holding the
arguments and characters they were made with; the overloads of enclose and create_math_delimiter;
the settings kept and refused; and the arguments edited as the delimiter's own collection."""
import binding_checks
import math_checks
import probe
from interpreter_messages import missing_argument
from probe import CLASS_TAIL, INTERFACE_TAIL

PRELUDE = """
import io
from math_probe import z, m, attempt, recorded, entries, values
T, S = m.MathematicalText, m.MathDelimiterShape
def held(d):
    # what a delimiter holds: its arguments, characters, growth and shape
    return (values(d.get_children()), d.beginning_character + d.separator_character + d.ending_character,
            d.grow_to_match_operand_height, d.delimiter_shape.name)
"""

NONE = "TypeError: type has no available constructor"
GROUPS = ["join", "divide", "enclose", "function", "as_argument_of_function", "set_subscript", "set_superscript",
          "set_sub_superscript_on_the_right", "set_sub_superscript_on_the_left", "radical", "set_upper_limit",
          "set_lower_limit", "nary", "integral", "group", "to_border_box"]
SINGLES = ["get_children", "to_math_array", "accent", "overbar", "underbar", "to_box"]
PROPERTIES = ["arguments", "beginning_character", "separator_character", "ending_character",
              "grow_to_match_operand_height", "delimiter_shape", "as_i_math_element"]
ACCESSORS = ["get_Arguments", "get_BeginningCharacter", "set_BeginningCharacter", "get_SeparatorCharacter",
             "set_SeparatorCharacter", "get_EndingCharacter", "set_EndingCharacter", "get_GrowToMatchOperandHeight",
             "set_GrowToMatchOperandHeight", "get_DelimiterShape", "set_DelimiterShape"]
CREATE = ["call_000_CreateMathDelimiter", "call_001_CreateMathDelimiter"]

# (type, Python base, both interface sets, what calling it gives, public members in table order,
#  its binding class, its entries in binding order)
TYPES = [
    ("IMathDelimiter", "object", ["IMathElement"], NONE, GROUPS + ["delimit"] + SINGLES + ["get_type"] + PROPERTIES,
     "WrpCs_IMathDel_8B6EE2D6", ["call_000_Delimit"] + ACCESSORS + ["get_AsIMathElement"] + INTERFACE_TAIL),
    ("IMathDelimiterFactory", "object", [], NONE, ["create_math_delimiter", "get_type"], "WrpCs_IMathDel_DF399EB2",
     CREATE + INTERFACE_TAIL),
    ("MathDelimiter", "MathElementBase", ["IMathDelimiter", "IMathElement"],
     "TypeError: " + missing_argument(None, "element", 1),
     ["enclose", "delimit", "get_children", "get_type"] + PROPERTIES, "WrpCs_MathDeli_7A811DBF",
     ["ctor_000_MathDelimiter", "call_000_Enclose", "call_000_Delimit", "call_000_GetChildren"] + ACCESSORS
     + CLASS_TAIL),
    ("MathDelimiterFactory", "object", ["IMathDelimiterFactory"], "MathDelimiterFactory",
     ["create_math_delimiter", "get_type"], "WrpCs_MathDeli_C6F26D2B",
     ["ctor_000_MathDelimiterFactory"] + CREATE + CLASS_TAIL),
]


def test_the_delimiter_types_as_python_sees_them(build):
    got, expected = math_checks.surfaces(build, TYPES)
    assert got == expected
    out = build.run(prelude=PRELUDE, code="""
        print(attempt(lambda: m.MathDelimiterFactory(1)), attempt(m.MathDelimiter))
        print(m.MathDelimiter.__base__ is m.MathElementBase)
    """).stdout.splitlines()
    assert out == ["TypeError: function takes at most 0 arguments (1 given) TypeError: "
                   + missing_argument(None, "element", 1), "True"]


test_each_binding_stops_at_its_first_missing_entry = binding_checks.stop_test(
    "zelkor.zeduva.mathtext", "WrpNs_MathText",
    [(t[0], t[5], t[6]) for t in TYPES])


BASE = ("WrpNs_MathText.WrpCs_MathElem_22BE9F3F", "call_000_Join")
INTERFACE = ("WrpNs_MathText.WrpCs_IMathDel_8B6EE2D6", "get_AsIMathElement")
ELEMENT_BINDING = ("WrpNs_MathText.WrpCs_IMathEle_2652F50E", "call_000_Join")
# (type, the entries refused, the one reported: it lies in a type it refers to, the first asked)
REFERENCED = [
    ("MathDelimiter", [ELEMENT_BINDING], ELEMENT_BINDING),
    ("MathDelimiter", [BASE], BASE),
    ("MathDelimiter", [INTERFACE], INTERFACE),
    ("MathDelimiter", [INTERFACE, BASE], BASE),
    ("IMathDelimiter", [ELEMENT_BINDING], ELEMENT_BINDING),
]


def test_a_failing_referenced_binding_is_reported_as_such_and_spares_the_factory(build):
    for name, refused, (wrapper, entry) in REFERENCED:
        got = probe.host_states(build, [name, "MathDelimiterFactory"], refused, "zelkor.zeduva.mathtext")
        assert got == probe.binding_outcomes([(wrapper, entry, True), None]), (name, refused)
    refused = ("WrpNs_MathText.WrpCs_IMathDel_DF399EB2", "btp_IsAssignable")
    got = probe.host_states(build, ["MathDelimiterFactory", "IMathDelimiterFactory"], [refused], "zelkor.zeduva.mathtext")
    assert got == probe.binding_outcomes([None, refused + (False,)])


# (call, what the delimiter holds, the entry it reaches); `a` is text, `blk` a block of p and q,
# `d` a delimiter of a between square brackets parted by a comma, not growing and matched
MADE = [
    ("m.MathDelimiter(a)", (["a"], "(|)", True, "CENTERED"), "MathDeli_7A811DBF.ctor_000_MathDelimiter"),
    ("m.MathDelimiter(element=blk)", (["MathBlock"], "(|)", True, "CENTERED"), "MathDeli_7A811DBF.ctor_000_MathDelimiter"),
    ("f.create_math_delimiter(a)", (["a"], "(|)", True, "CENTERED"), "MathDeli_C6F26D2B.call_000_CreateMathDelimiter"),
    ("f.create_math_delimiter(blk)", (["MathBlock"], "(|)", True, "CENTERED"),
     "MathDeli_C6F26D2B.call_000_CreateMathDelimiter"),
    ("f.create_math_delimiter(math_elements=blk)", (["p", "q"], "(|)", True, "CENTERED"),
     "MathDeli_C6F26D2B.call_001_CreateMathDelimiter"),
    ("i_f.create_math_delimiter(math_elements=args)", (["a"], "(|)", True, "CENTERED"),
     "IMathDel_DF399EB2.call_001_CreateMathDelimiter"),
    ("i_f.create_math_delimiter(element=a)", (["a"], "(|)", True, "CENTERED"),
     "IMathDel_DF399EB2.call_000_CreateMathDelimiter"),
    ("a.enclose()", (["a"], "(|)", True, "CENTERED"), "MathElem_22BE9F3F.call_000_Enclose"),
    ("a.enclose('[', ']')", (["a"], "[|]", True, "CENTERED"), "MathElem_22BE9F3F.call_001_Enclose"),
    ("ia.enclose('{', '}')", (["a"], "{|}", True, "CENTERED"), "IMathEle_2652F50E.call_001_Enclose"),
    ("blk.enclose('<', '>')", (["MathBlock"], "<|>", True, "CENTERED"), "MathBloc_28D70D14.call_000_Enclose"),
    ("blk.enclose('<', '>', ';')", (["p", "q"], "<;>", True, "CENTERED"), "MathBloc_28D70D14.call_001_Enclose"),
    ("iblk.enclose('<', '>', ';')", (["p", "q"], "<;>", True, "CENTERED"), "IMathBlo_6910A274.call_000_Enclose"),
    ("blk.delimit(';')", (["p", "q"], "(;)", True, "CENTERED"), "MathBloc_28D70D14.call_000_Delimit"),
    ("iblk.delimit(separator_character=';')", (["p", "q"], "(;)", True, "CENTERED"),
     "IMathBlo_6910A274.call_000_Delimit"),
    # a delimiter enclosed is the one argument of a new one; delimited, its arguments are parted anew
    ("d.enclose('<', '>')", (["MathDelimiter"], "<|>", True, "CENTERED"), "MathDeli_7A811DBF.call_000_Enclose"),
    ("d.enclose()", (["MathDelimiter"], "(|)", True, "CENTERED"), "MathElem_22BE9F3F.call_000_Enclose"),
    ("id.enclose('<', '>')", (["MathDelimiter"], "<|>", True, "CENTERED"), "IMathEle_2652F50E.call_001_Enclose"),
    ("d.delimit(';')", (["a"], "[;]", False, "MATCH"), "MathDeli_7A811DBF.call_000_Delimit"),
    ("id.delimit(';')", (["a"], "[;]", False, "MATCH"), "IMathDel_8B6EE2D6.call_000_Delimit"),
]


def test_delimiters_are_made_by_class_factories_enclose_and_delimit_holding_what_they_were_given(build):
    out = build.run(prelude=PRELUDE, code="""
        a, blk = T("a"), m.MathBlock([T("p"), T("q")])
        d = m.MathDelimiter(a)
        d.beginning_character, d.separator_character, d.ending_character = "[", ",", "]"
        d.grow_to_match_operand_height, d.delimiter_shape = False, S.MATCH
        f, args = m.MathDelimiterFactory(), d.arguments
        i_f, ia, iblk, id = (I._cast_to(o).value for I, o in ((m.IMathDelimiterFactory, f), (m.IMathElement, a),
                                                            (m.IMathBlock, blk), (m.IMathDelimiter, d)))
        for call, _, _ in %r:
            made, reached = entries(lambda: eval(call))
            print(type(made).__name__, held(made), reached)
        # the delimiter re-delimited, the block and the element stay as they were
        print(held(d), values(blk), a.value)
    """ % (MADE,)).stdout.splitlines()
    assert out == [f"MathDelimiter {given} {[entry]}" for _, given, entry in MADE] + [
        "(['a'], '[,]', False, 'MATCH') ['p', 'q'] a"]


def test_calls_that_fit_no_overload_are_refused_with_each_overloads_message(build):
    refused = [
        ("f.create_math_delimiter('x')", "TypeError: [\"can't build IMathElement value from 'str'\", "
         "\"can't build IMathElementCollection value from 'str'\"]"),
        ("f.create_math_delimiter([a])", "TypeError: [\"can't build IMathElement value from 'list'\", "
         "\"can't build IMathElementCollection value from 'list'\"]"),
        ("d.enclose('(')", "TypeError: " + str([missing_argument(None, "ending_character", 2),
                                                 "function takes at most 0 arguments (1 given)"])),
        ("d.enclose('((', ')')", "TypeError: ['string must contain one UTF-16 code unit', "
         "'function takes at most 0 arguments (2 given)']"),
        ("d.delimit(1)", "TypeError: can't build Char from 'int'"),
        ("d.delimit('')", "TypeError: string must contain one UTF-16 code unit"),
        ("m.MathDelimiter(1)", "TypeError: can't build IMathElement value from 'int'"),
        ("m.IMathDelimiter()", NONE),
        ("m.IMathDelimiterFactory()", NONE),
    ]
    out = build.run(prelude=PRELUDE, code="""
        a, f = T("a"), m.MathDelimiterFactory()
        d = m.MathDelimiter(a)
        for call, _ in %r:
            print(attempt(lambda: eval(call)))
        # None selects the element overload, which the managed side refuses as no element
        for call in ("f.create_math_delimiter(None)", "m.MathDelimiter(None)"):
            got, reached = entries(lambda: attempt(lambda: eval(call)))
            print(got.split(":")[0], "ArgumentNullException" in got, reached)
    """ % (refused,)).stdout.splitlines()
    assert out == [given for _, given in refused] + [
        "RuntimeError True ['MathDeli_C6F26D2B.call_000_CreateMathDelimiter']",
        "RuntimeError True ['MathDeli_7A811DBF.ctor_000_MathDelimiter']"]


def test_the_settings_are_kept_and_refused_through_class_and_interface(build):
    out = build.run(prelude=PRELUDE, code="""
        d = m.MathDelimiter(T("a"))
        view = m.IMathDelimiter._cast_to(d).value
        d.beginning_character = "\\u27e8"
        view.ending_character = "\\u27e9"
        view.separator_character = "/"
        d.grow_to_match_operand_height = False
        view.delimiter_shape = S.MATCH
        print(held(view) == held(d), held(d), repr(view.delimiter_shape))
        for target in (d, view):
            for name in ("beginning_character", "separator_character", "ending_character"):
                print(name, [attempt(lambda: setattr(target, name, v)) for v in ("ab", "", "\\U0001F600", 1)],
                      attempt(lambda: delattr(target, name)).split(":")[0])
            print(attempt(lambda: setattr(target, "grow_to_match_operand_height", 1)),
                  attempt(lambda: setattr(target, "delimiter_shape", 1)),
                  [attempt(lambda: delattr(target, p)).split(":")[0] for p in ("grow_to_match_operand_height", "delimiter_shape")],
                  [attempt(lambda: setattr(target, p, None)).split(":")[0] for p in ("arguments", "as_i_math_element")])
        print(held(d))
        up = d.as_i_math_element
        print(type(view).__name__, type(up).__name__, up == d, type(view.as_i_math_element).__name__)
    """).stdout.splitlines()
    chars = ["TypeError: string must contain one UTF-16 code unit"] * 3 + ["TypeError: can't build Char from 'int'"]
    per_target = [f"{name} {chars} TypeError" for name in ("beginning_character", "separator_character",
                                                           "ending_character")] + [
        "TypeError: can't build bool from 'int' TypeError: can't build MathDelimiterShape value from 'int' "
        "['TypeError', 'TypeError'] ['AttributeError', 'AttributeError']"]
    assert out == ["True (['a'], '\u27e8/\u27e9', False, 'MATCH') <MathDelimiterShape.MATCH: 1>"] + per_target * 2 + [
        "(['a'], '\u27e8/\u27e9', False, 'MATCH')", "IMathDelimiter MathDelimiter True MathDelimiter"]


def test_the_arguments_are_the_delimiters_own_collection(build):
    out = build.run(prelude=PRELUDE, code="""
        b = T("b")
        d = m.MathDelimiter(T("a"))
        args = d.arguments
        args.add(b)
        args.insert(0, T("z"))
        print(type(args).__name__, args.count, values(args), values(d.get_children()), args.index_of(b))
        print(values(m.IMathDelimiter._cast_to(d).value.arguments), args.contains(b), args.remove(b), args.count)
        args.remove_at(0)
        print(values(d.get_children()), attempt(lambda: args.add(None)).split(":")[0], args.count)
        # a block of it writes the arguments, in order
        blk = m.MathBlock([d, T("c")])
        args.add(T("2"))
        stream = io.BytesIO()
        blk.write_as_math_ml(stream)
        print(stream.getvalue().decode())
        args.clear()
        print(d.get_children() is not None, len(d.get_children()))
    """).stdout.splitlines()
    assert out == [
        "IMathElementCollection 3 ['z', 'a', 'b'] ['z', 'a', 'b'] 2",
        "['z', 'a', 'b'] True True 2",
        "['a'] RuntimeError 1",
        '<math xmlns="http://www.w3.org/1998/Math/MathML"><mrow><mi>a</mi><mn>2</mn></mrow><mi>c</mi></math>',
        "True 0",
    ]
