"""The script constructs: the fifteen types as Python sees them, where each binding stops and which
failures lie in a referenced type; subscripts, superscripts and both sub-superscript forms made
through their classes, their factories and the element operations, read back through the class
and the interface; the shared base, the scripts' alignment and the refusals."""
import binding_checks
import math_checks
import probe
from interpreter_messages import missing_argument, too_many_keywords
from probe import CLASS_TAIL, INTERFACE_TAIL, ELEMENT_OPERATIONS as ELEMENT

PRELUDE = """
import io
from math_probe import z, m, T, attempt
def values(elements):
    return [e.value for e in elements]
"""

NONE = "TypeError: type has no available constructor"
NO_BASE = "TypeError: " + missing_argument(None, "base_arg", 1)
RIGHT = "call_000_CreateMathRightSubSuperscriptElement"
SUB = "call_000_CreateMathSubscriptElement"
SUPER = "call_000_CreateMathSuperscriptElement"

# (type, Python base, both interface sets, what calling it without arguments gives, public members
#  in table order, its binding class, its entries in binding order)
TYPES = [
    ("BaseScript", "MathElementBase", ["IMathElement"], NONE, ["get_children", "get_type", "base"],
     "WrpCs_BaseScri_CBE8DE0C", ["get_Base"] + CLASS_TAIL),
    ("IMathLeftSubSuperscriptElement", "object", ["IMathElement"], NONE,
     ELEMENT + ["get_type", "base", "subscript", "superscript", "as_i_math_element"], "WrpCs_IMathLef_27791C07",
     ["get_Base", "get_Subscript", "get_Superscript", "get_AsIMathElement"] + INTERFACE_TAIL),
    ("MathLeftSubSuperscriptElement", "BaseScript", ["IMathElement", "IMathLeftSubSuperscriptElement"], NO_BASE,
     ["get_children", "get_type", "subscript", "superscript", "as_i_math_element"], "WrpCs_MathLeft_C680FA14",
     ["ctor_000_MathLeftSubSuperscriptElement", "call_000_GetChildren", "get_Subscript", "get_Superscript"]
     + CLASS_TAIL),
    ("IMathRightSubSuperscriptElement", "object", ["IMathElement"], NONE,
     ELEMENT + ["get_type", "base", "subscript", "superscript", "align_scripts", "as_i_math_element"],
     "WrpCs_IMathRig_24AC757B", ["get_Base", "get_Subscript", "get_Superscript", "get_AlignScripts",
                                 "set_AlignScripts", "get_AsIMathElement"] + INTERFACE_TAIL),
    ("IMathRightSubSuperscriptElementFactory", "object", [], NONE,
     ["create_math_right_sub_superscript_element", "get_type"], "WrpCs_IMathRig_987F4613", [RIGHT] + INTERFACE_TAIL),
    ("MathRightSubSuperscriptElement", "BaseScript", ["IMathElement", "IMathRightSubSuperscriptElement"], NO_BASE,
     ["get_children", "get_type", "subscript", "superscript", "align_scripts", "as_i_math_element"],
     "WrpCs_MathRigh_CDAA555F", ["ctor_000_MathRightSubSuperscriptElement", "call_000_GetChildren", "get_Subscript",
                                 "get_Superscript", "get_AlignScripts", "set_AlignScripts"] + CLASS_TAIL),
    ("MathRightSubSuperscriptElementFactory", "object", ["IMathRightSubSuperscriptElementFactory"],
     "MathRightSubSuperscriptElementFactory", ["create_math_right_sub_superscript_element", "get_type"],
     "WrpCs_MathRigh_29119B84", ["ctor_000_MathRightSubSuperscriptElementFactory", RIGHT] + CLASS_TAIL),
    ("IMathSubscriptElement", "object", ["IMathElement"], NONE,
     ELEMENT + ["get_type", "base", "subscript", "as_i_math_element"], "WrpCs_IMathSub_ED1F4BB9",
     ["get_Base", "get_Subscript", "get_AsIMathElement"] + INTERFACE_TAIL),
    ("IMathSubscriptElementFactory", "object", [], NONE, ["create_math_subscript_element", "get_type"],
     "WrpCs_IMathSub_49EA8527", [SUB] + INTERFACE_TAIL),
    ("MathSubscriptElement", "BaseScript", ["IMathElement", "IMathSubscriptElement"], NO_BASE,
     ["get_children", "get_type", "subscript", "as_i_math_element"], "WrpCs_MathSubs_74A50C8E",
     ["ctor_000_MathSubscriptElement", "call_000_GetChildren", "get_Subscript"] + CLASS_TAIL),
    ("MathSubscriptElementFactory", "object", ["IMathSubscriptElementFactory"], "MathSubscriptElementFactory",
     ["create_math_subscript_element", "get_type"], "WrpCs_MathSubs_08D8BAE8",
     ["ctor_000_MathSubscriptElementFactory", SUB] + CLASS_TAIL),
    ("IMathSuperscriptElement", "object", ["IMathElement"], NONE,
     ELEMENT + ["get_type", "base", "superscript", "as_i_math_element"], "WrpCs_IMathSup_606EDDC1",
     ["get_Base", "get_Superscript", "get_AsIMathElement"] + INTERFACE_TAIL),
    ("IMathSuperscriptElementFactory", "object", [], NONE, ["create_math_superscript_element", "get_type"],
     "WrpCs_IMathSup_3CF6C35B", [SUPER] + INTERFACE_TAIL),
    ("MathSuperscriptElement", "BaseScript", ["IMathElement", "IMathSuperscriptElement"], NO_BASE,
     ["get_children", "get_type", "superscript", "as_i_math_element"], "WrpCs_MathSupe_897F1816",
     ["ctor_000_MathSuperscriptElement", "call_000_GetChildren", "get_Superscript"] + CLASS_TAIL),
    ("MathSuperscriptElementFactory", "object", ["IMathSuperscriptElementFactory"], "MathSuperscriptElementFactory",
     ["create_math_superscript_element", "get_type"], "WrpCs_MathSupe_4D3E366D",
     ["ctor_000_MathSuperscriptElementFactory", SUPER] + CLASS_TAIL),
]


def test_the_script_types_as_python_sees_them(build):
    got, expected = math_checks.surfaces(build, TYPES)
    assert got == expected
    out = build.run(prelude=PRELUDE, code="""
        print([hasattr(m, n) for n in ("MathLeftSubSuperscriptElementFactory", "IMathLeftSubSuperscriptElementFactory")])
        print([T.__base__.__name__ for T in (m.BaseScript, m.MathSubscriptElement)])
    """).stdout.splitlines()
    assert out == ["[False, False]", "['MathElementBase', 'BaseScript']"]


test_each_binding_stops_at_its_first_missing_entry = binding_checks.stop_test(
    "zelkor.zeduva.mathtext", "WrpNs_MathText",
    [(t[0], t[5], t[6]) for t in TYPES])


SPACE = "WrpNs_MathText."
# (the binding class and entry refused, then per type of CHECKED: made (None), or refused with the
#  binding message of that entry, behind the referenced-type error where it is True)
CHECKED = ["MathSubscriptElement", "MathSuperscriptElement", "MathRightSubSuperscriptElement",
           "MathLeftSubSuperscriptElement", "BaseScript", "IMathSubscriptElement", "MathSubscriptElementFactory"]
REFERENCED = [
    ("WrpCs_BaseScri_CBE8DE0C", "get_Base", [True, True, True, True, False, None, None]),
    ("WrpCs_MathElem_22BE9F3F", "call_000_Join", [True, True, True, True, True, None, None]),
    ("WrpCs_IMathEle_2652F50E", "call_000_Join", [True, True, True, True, True, True, None]),
    ("WrpCs_IMathSub_ED1F4BB9", "get_AsIMathElement", [True, None, None, None, None, False, None]),
    ("WrpCs_IMathRig_24AC757B", "get_AlignScripts", [None, None, True, None, None, None, None]),
    ("WrpCs_IMathSub_49EA8527", SUB, [None, None, None, None, None, None, None]),
]


def test_a_failing_referenced_binding_is_reported_as_such(build):
    for wrapper, entry, outcomes in REFERENCED:
        got, expected = probe.refused_states(build, CHECKED, SPACE + wrapper, entry, outcomes, "zelkor.zeduva.mathtext")
        assert got == expected, entry


# (how the construct is made, its class, base value, subscript value, superscript value); the
# elements at hand are a = T("a"), b = T("b"), c = T("c").
MADE = [
    ("m.MathSubscriptElement(a, b)", "MathSubscriptElement", "a", "b", None),
    ("m.MathSubscriptElement(sub_script=b, base_arg=a)", "MathSubscriptElement", "a", "b", None),
    ("m.MathSubscriptElementFactory().create_math_subscript_element(a, b)", "MathSubscriptElement", "a", "b", None),
    ("isf.create_math_subscript_element(base_arg=a, sub_script=b)", "MathSubscriptElement", "a", "b", None),
    ("a.set_subscript(b)", "MathSubscriptElement", "a", "b", None),
    ("a.set_subscript('b')", "MathSubscriptElement", "a", "b", None),
    ("ia.set_subscript(b)", "MathSubscriptElement", "a", "b", None),
    ("m.MathSuperscriptElement(a, c)", "MathSuperscriptElement", "a", None, "c"),
    ("m.MathSuperscriptElement(base_arg=a, super_script=c)", "MathSuperscriptElement", "a", None, "c"),
    ("m.MathSuperscriptElementFactory().create_math_superscript_element(a, c)", "MathSuperscriptElement", "a", None, "c"),
    ("isp.create_math_superscript_element(a, super_script=c)", "MathSuperscriptElement", "a", None, "c"),
    ("a.set_superscript('c')", "MathSuperscriptElement", "a", None, "c"),
    ("ia.set_superscript(c)", "MathSuperscriptElement", "a", None, "c"),
    ("m.MathRightSubSuperscriptElement(a, b, c)", "MathRightSubSuperscriptElement", "a", "b", "c"),
    ("m.MathRightSubSuperscriptElementFactory().create_math_right_sub_superscript_element(a, b, c)",
     "MathRightSubSuperscriptElement", "a", "b", "c"),
    ("irf.create_math_right_sub_superscript_element(super_script=c, sub_script=b, base_arg=a)",
     "MathRightSubSuperscriptElement", "a", "b", "c"),
    ("a.set_sub_superscript_on_the_right(b, c)", "MathRightSubSuperscriptElement", "a", "b", "c"),
    ("ia.set_sub_superscript_on_the_right('b', 'c')", "MathRightSubSuperscriptElement", "a", "b", "c"),
    ("m.MathLeftSubSuperscriptElement(a, b, c)", "MathLeftSubSuperscriptElement", "a", "b", "c"),
    ("m.MathLeftSubSuperscriptElement(base_arg=a, sub_script=b, super_script=c)", "MathLeftSubSuperscriptElement",
     "a", "b", "c"),
    ("a.set_sub_superscript_on_the_left(superscript=c, subscript=b)", "MathLeftSubSuperscriptElement", "a", "b", "c"),
    ("ia.set_sub_superscript_on_the_left('b', 'c')", "MathLeftSubSuperscriptElement", "a", "b", "c"),
]

VIEWS = {"MathSubscriptElement": "IMathSubscriptElement", "MathSuperscriptElement": "IMathSuperscriptElement",
         "MathRightSubSuperscriptElement": "IMathRightSubSuperscriptElement",
         "MathLeftSubSuperscriptElement": "IMathLeftSubSuperscriptElement"}


def test_each_road_makes_a_construct_that_keeps_its_base_and_scripts(build):
    out = build.run(prelude=PRELUDE, code="""
        a, b, c = T("a"), T("b"), T("c")
        ia = m.IMathElement._cast_to(a).value
        isf = m.IMathSubscriptElementFactory._cast_to(m.MathSubscriptElementFactory()).value
        isp = m.IMathSuperscriptElementFactory._cast_to(m.MathSuperscriptElementFactory()).value
        irf = m.IMathRightSubSuperscriptElementFactory._cast_to(m.MathRightSubSuperscriptElementFactory()).value
        def read(s, name):
            part = getattr(s, name, None)
            return None if part is None else part.value
        for call, cls, _, _, _ in %r:
            s = eval(call)
            view = getattr(m, %r[cls])._cast_to(s).value
            # the class and its interface give the same parts, and the parts are the elements given
            # where elements were given
            same = [read(s, n) == read(view, n) for n in ("base", "subscript", "superscript")]
            kept = s.base == a and (s.base is not a)
            print(type(s).__name__, read(s, "base"), read(s, "subscript"), read(s, "superscript"), all(same), kept,
                  values(s.get_children()) == values(view.get_children()))
    """ % (MADE, VIEWS)).stdout.splitlines()
    assert out == [f"{cls} {base} {sub} {sup} True True True" for _, cls, base, sub, sup in MADE]


def test_the_children_are_the_base_then_the_scripts_and_a_block_writes_them(build):
    out = build.run(prelude=PRELUDE, code="""
        a, b, c = T("x"), T("2"), T("n")
        made = [m.MathSubscriptElement(a, b), m.MathSuperscriptElement(a, c), m.MathRightSubSuperscriptElement(a, b, c),
                m.MathLeftSubSuperscriptElement(a, b, c)]
        for s in made:
            children = s.get_children()
            print(type(children).__name__, values(children), type(m.BaseScript.get_children(s)).__name__,
                  values(m.BaseScript.get_children(s)), values(m.IMathElement._cast_to(s).value.get_children()),
                  children[0] == a)
        stream = io.BytesIO()
        m.MathBlock(m.MathSubscriptElement(a, b).set_superscript("n")).write_as_math_ml(stream)
        print(stream.getvalue().decode())
    """).stdout.splitlines()
    assert out[:4] == [
        "_ArrayWrapper_2652F50E ['x', '2'] _ArrayWrapper_2652F50E ['x', '2'] ['x', '2'] True",
        "_ArrayWrapper_2652F50E ['x', 'n'] _ArrayWrapper_2652F50E ['x', 'n'] ['x', 'n'] True",
        "_ArrayWrapper_2652F50E ['x', '2', 'n'] _ArrayWrapper_2652F50E ['x', '2', 'n'] ['x', '2', 'n'] True",
        "_ArrayWrapper_2652F50E ['x', '2', 'n'] _ArrayWrapper_2652F50E ['x', '2', 'n'] ['x', '2', 'n'] True",
    ]
    assert out[4] == ('<math xmlns="http://www.w3.org/1998/Math/MathML"><mrow><mrow><mi>x</mi><mn>2</mn></mrow>'
                      '<mi>n</mi></mrow></math>')


def test_joining_an_element_gives_a_block_of_it_and_what_is_joined(build):
    out = build.run(prelude=PRELUDE, code="""
        a, b = T("a"), T("b")
        s = m.MathSubscriptElement(a, b)
        for joined in (a.join(b), a.join("c"), m.IMathElement._cast_to(a).value.join(s), s.join("d")):
            print(type(joined).__name__, joined.count, [type(e).__name__ for e in joined])
        print(a.join(s)[1] == s, s.join(a)[0] == s, attempt(lambda: a.join(None)).split("(")[0])
    """).stdout.splitlines()
    assert out == ["MathBlock 2 ['MathematicalText', 'MathematicalText']",
                   "MathBlock 2 ['MathematicalText', 'MathematicalText']",
                   "MathBlock 2 ['MathematicalText', 'MathSubscriptElement']",
                   "MathBlock 2 ['MathSubscriptElement', 'MathematicalText']",
                   "True True RuntimeError: Proxy error"]


def test_the_scripts_alignment_is_kept_and_only_a_bool_is_taken(build):
    out = build.run(prelude=PRELUDE, code="""
        s = m.MathRightSubSuperscriptElement(T("a"), T("b"), T("c"))
        fresh = s.as_i_math_element.set_sub_superscript_on_the_right("b", "c")
        i = m.IMathRightSubSuperscriptElement._cast_to(s).value
        print(repr(s.align_scripts), repr(i.align_scripts))
        s.align_scripts = True
        print(repr(i.align_scripts))
        i.align_scripts = False
        print(repr(s.align_scripts))
        for target in (s, i):
            target.align_scripts = True
            print(attempt(lambda: setattr(target, "align_scripts", 1)), attempt(lambda: delattr(target, "align_scripts")).split(":")[0],
                  repr(target.align_scripts))
        print(repr(fresh.align_scripts))
    """).stdout.splitlines()
    assert out == ["False False", "True", "False",
                   "TypeError: can't build bool from 'int' TypeError True",
                   "TypeError: can't build bool from 'int' TypeError True",
                   "False"]


# (call, its refusal; a prefix ending in "(" where the managed wording follows)
REFUSED = [
    ("m.MathSubscriptElement(a)", "TypeError: " + missing_argument(None, "sub_script", 2)),
    ("m.MathSubscriptElement(a, b, c)", "TypeError: function takes at most 2 arguments (3 given)"),
    ("m.MathSubscriptElement(a, 1)", "TypeError: can't build IMathElement value from 'int'"),
    ("m.MathSuperscriptElement(a, sub_script=b)", "TypeError: " + missing_argument(None, "super_script", 2)),
    ("m.MathLeftSubSuperscriptElement(a, b, 'c')", "TypeError: can't build IMathElement value from 'str'"),
    ("m.MathRightSubSuperscriptElementFactory().create_math_right_sub_superscript_element(a, b)",
     "TypeError: " + missing_argument(None, "super_script", 3)),
    ("m.MathSubscriptElementFactory(a)", "TypeError: function takes at most 0 arguments (1 given)"),
    ("m.MathSuperscriptElementFactory(base_arg=a)", "TypeError: " + too_many_keywords(None, 0, 1)),
    ("m.BaseScript()", NONE),
    ("m.IMathSuperscriptElementFactory()", NONE),
    # a construct needs its base and every script
    ("m.MathSubscriptElement(None, b)", "RuntimeError: Proxy error("),
    ("m.MathLeftSubSuperscriptElement(a, b, None)", "RuntimeError: Proxy error("),
    ("m.MathSuperscriptElementFactory().create_math_superscript_element(a, None)", "RuntimeError: Proxy error("),
    ("a.set_subscript(None)", "RuntimeError: Proxy error("),
]


def test_calls_that_do_not_fit_are_refused_with_the_parser_or_converter_error(build):
    out = build.run(prelude=PRELUDE, code="""
        a, b, c = T("a"), T("b"), T("c")
        for call, _ in %r:
            print(attempt(lambda: eval(call)))
    """ % (REFUSED,)).stdout.splitlines()
    assert [line[:len(r)] if r.endswith("(") else line for line, (_, r) in zip(out, REFUSED)] == [r for _, r in REFUSED]


def test_the_shared_base_and_the_read_only_parts(build):
    out = build.run(prelude=PRELUDE, code="""
        a, b = T("a"), T("b")
        sub, sup = m.MathSubscriptElement(a, b), m.MathSuperscriptElement(a, b)
        print(m.BaseScript.base.__get__(sub).value, "base" in vars(m.MathSubscriptElement), "base" in vars(m.BaseScript))
        print([isinstance(sub, t) for t in (m.BaseScript, m.MathElementBase, m.IMathSubscriptElement, m.IMathElement)])
        print(attempt(lambda: sup.subscript).split(":")[0], attempt(lambda: sub.superscript).split(":")[0])
        i = m.IMathSubscriptElement._cast_to(sub).value
        for target, name in ((sub, "base"), (sub, "subscript"), (i, "base"), (i, "subscript"), (sub, "as_i_math_element")):
            print(name, attempt(lambda: setattr(target, name, a)).split(":")[0], target.base == a)
        up = sub.as_i_math_element
        print(type(up).__name__, up == sub, type(i.as_i_math_element).__name__)
    """).stdout.splitlines()
    assert out == ["a False True", "[True, True, False, False]", "AttributeError AttributeError",
                   "base AttributeError True", "subscript AttributeError True", "base AttributeError True",
                   "subscript AttributeError True", "as_i_math_element AttributeError True",
                   "MathSubscriptElement True MathSubscriptElement"]
