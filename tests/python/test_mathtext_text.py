"""Mathematical text: the four types as Python sees them, where each binding stops and which
failures lie in a referenced type; text made through the class and the factories by each
overload; its value and format kept, replaced and refused, through the class and its interface."""
import binding_checks
import math_checks
import probe
from probe import CLASS_TAIL, INTERFACE_TAIL, ELEMENT_OPERATIONS as ELEMENT

PRELUDE = """
from math_probe import z, m, T, attempt, recorded, entries
"""

NONE = "TypeError: type has no available constructor"
CREATE = ["call_000_CreateMathematicalText", "call_001_CreateMathematicalText", "call_002_CreateMathematicalText",
          "call_003_CreateMathematicalText"]

# (type, Python base, both interface sets, what calling it gives, public members in table order,
#  its binding class, its entries in binding order)
TYPES = [
    ("IMathematicalText", "object", ["IMathElement"], NONE, ELEMENT + ["get_type", "value", "format", "as_i_math_element"],
     "WrpCs_IMathema_0F3EE949", ["get_Value", "set_Value", "get_Format", "get_AsIMathElement"] + INTERFACE_TAIL),
    ("IMathematicalTextFactory", "object", [], NONE, ["create_mathematical_text", "get_type"], "WrpCs_IMathema_7B55BCC5",
     CREATE + INTERFACE_TAIL),
    ("MathematicalText", "MathElementBase", ["IMathElement", "IMathematicalText"], "MathematicalText",
     ["get_children", "get_type", "value", "format", "as_i_math_element"], "WrpCs_Mathemat_B6251509",
     ["ctor_000_MathematicalText", "ctor_001_MathematicalText", "ctor_002_MathematicalText", "ctor_003_MathematicalText",
      "get_Value", "set_Value", "get_Format"] + CLASS_TAIL),
    ("MathematicalTextFactory", "object", ["IMathematicalTextFactory"], "MathematicalTextFactory",
     ["create_mathematical_text", "get_type"], "WrpCs_Mathemat_5AC2C5A5",
     ["ctor_000_MathematicalTextFactory"] + CREATE + CLASS_TAIL),
]


def test_the_text_types_as_python_sees_them(build):
    got, expected = math_checks.surfaces(build, TYPES)
    assert got == expected
    out = build.run(prelude=PRELUDE, code="""
        print(attempt(lambda: m.MathematicalTextFactory(1)), T.__base__ is m.MathElementBase)
    """).stdout.splitlines()
    assert out == ["TypeError: function takes at most 0 arguments (1 given) True"]


test_each_binding_stops_at_its_first_missing_entry = binding_checks.stop_test(
    "zelkor.zeduva.mathtext", "WrpNs_MathText",
    [(t[0], t[5], t[6]) for t in TYPES])


# (type, the binding class and entry refused, which lies in a type it refers to)
REFERENCED = [
    ("MathematicalText", "WrpNs_MathText.WrpCs_MathElem_22BE9F3F", "call_000_Join"),
    ("MathematicalText", "WrpNs_MathText.WrpCs_IMathEle_2652F50E", "call_000_GetChildren"),
    ("MathematicalText", "WrpNs_MathText.WrpCs_IMathema_0F3EE949", "get_AsIMathElement"),
    ("IMathematicalText", "WrpNs_MathText.WrpCs_IMathEle_2652F50E", "call_000_Join"),
]


def test_a_failing_referenced_binding_is_reported_as_such(build):
    for name, wrapper, entry in REFERENCED:
        got = probe.host_states(build, [name, "MathematicalTextFactory"], [(wrapper, entry)], "zelkor.zeduva.mathtext")
        assert got == probe.binding_outcomes([(wrapper, entry, True), None]), name


# (call, the text it makes, the overload's entry)
MADE = [
    ("()", "''", 0),
    ("('x',)", "'x'", 1),
    ("('xy',)", "'xy'", 2),
    ("('',)", "''", 2),
    ("(None,)", "None", 2),
    ("('\\U0001d465',)", "'\\U0001d465'", 2),
    ("('\\u2211',)", "'\\u2211'", 1),
    ("(math_symbol='x')", "'x'", 1),
    ("(math_text='x')", "'x'", 2),
    ("('ab', fmt)", "'ab'", 3),
    ("('ab', None)", "'ab'", 3),
    ("(None, fmt)", "None", 3),
    ("(portion_format=fmt, math_text='x')", "'x'", 3),
]


def test_text_is_made_by_each_overload_of_the_class_and_the_factories(build):
    out = build.run(prelude=PRELUDE, code="""
        fmt = z.Portion().portion_format
        f = m.MathematicalTextFactory()
        i_f = m.IMathematicalTextFactory._cast_to(f).value
        makers = [("Mathemat_B6251509.ctor_00%%d_MathematicalText", lambda a: "T" + a),
                  ("Mathemat_5AC2C5A5.call_00%%d_CreateMathematicalText", lambda a: "f.create_mathematical_text" + a),
                  ("IMathema_7B55BCC5.call_00%%d_CreateMathematicalText", lambda a: "i_f.create_mathematical_text" + a)]
        for entry, call in makers:
            for args, text, overload in %r:
                made, reached = entries(lambda: eval(call(args)))
                print(type(made).__name__, made.value == eval(text), reached == [entry %% overload], made.format == fmt)
    """ % (MADE,)).stdout.splitlines()
    with_format = {"('ab', fmt)", "(None, fmt)", "(portion_format=fmt, math_text='x')"}
    assert out == [f"MathematicalText True True {args in with_format}" for args, _, _ in MADE] * 3


# (call, its refusal)
REFUSED = [
    ("T(1, 2)", "TypeError: ['function takes at most 0 arguments (2 given)', "
     "'function takes at most 1 argument (2 given)', 'function takes at most 1 argument (2 given)', "
     "\"can't build String from 'int'\"]"),
    ("T(1)", "TypeError: ['function takes at most 0 arguments (1 given)', \"can't build Char from 'int'\", "
     "\"can't build String from 'int'\", \"can't build String from 'int'\"]"),
    ("T('ab', 1)", "TypeError: ['function takes at most 0 arguments (2 given)', "
     "'function takes at most 1 argument (2 given)', 'function takes at most 1 argument (2 given)', "
     "\"can't build IPortionFormat value from 'int'\"]"),
    ("f.create_mathematical_text(b'x')", "TypeError: ['function takes at most 0 arguments (1 given)', "
     "\"can't build Char from 'bytes'\", \"can't build String from 'bytes'\", \"can't build String from 'bytes'\"]"),
    ("m.IMathematicalText()", "TypeError: type has no available constructor"),
    ("m.IMathematicalTextFactory()", "TypeError: type has no available constructor"),
]


def test_calls_that_fit_no_overload_are_refused_with_every_overloads_message(build):
    out = build.run(prelude=PRELUDE, code="""
        f = m.MathematicalTextFactory()
        for call, _ in %r:
            print(attempt(lambda: eval(call)))
    """ % (REFUSED,)).stdout.splitlines()
    assert out == [refusal for _, refusal in REFUSED]


def test_the_value_and_format_are_kept_replaced_and_refused_through_class_and_interface(build):
    out = build.run(prelude=PRELUDE, code="""
        t = T("ab")
        view = m.IMathematicalText._cast_to(t).value
        up = t.as_i_math_element
        print(type(view).__name__, type(up).__name__, up == t, up is t, type(view.as_i_math_element).__name__)
        print(type(t.format).__name__, t.format == t.format, view.format == t.format, len(t.get_children()))
        t.value = "cd"
        print(repr(view.value))
        view.value = "ef"
        print(repr(t.value))
        t.value = None
        print(repr(view.value))
        for target in (t, view):
            target.value = "kept"
            print(attempt(lambda: setattr(target, "value", 1)), attempt(lambda: setattr(target, "value", b"x")),
                  attempt(lambda: delattr(target, "value")).split(":")[0], repr(target.value),
                  attempt(lambda: setattr(target, "format", None)).split(":")[0],
                  attempt(lambda: setattr(target, "as_i_math_element", None)).split(":")[0])
        class Text(str):
            pass
        t.value = Text("sub")
        print(repr(t.value), type(t.value).__name__)
        print(attempt(lambda: m.IMathematicalText._reinterpret_obj(t)))
    """).stdout.splitlines()
    assert out[:8] == [
        "IMathematicalText MathematicalText True False MathematicalText",
        "PortionFormat True True 0",
        "'cd'",
        "'ef'",
        "None",
        "TypeError: can't build String from 'int' TypeError: can't build String from 'bytes' TypeError 'kept' "
        "AttributeError AttributeError",
        "TypeError: can't build String from 'int' TypeError: can't build String from 'bytes' TypeError 'kept' "
        "AttributeError AttributeError",
        "'sub' str",
    ]
    assert out[8].startswith("TypeError: cannot convert from  '")
