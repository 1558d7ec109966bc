"""Math paragraphs and portions: the six types as Python sees them, where each binding stops and
which failures lie in a referenced type; a paragraph's blocks read, replaced, added, removed and
iterated through the class and its interface, its justification and its MathML; a math portion in
a slide's text and its paragraph; and the overloads and refusals before the managed side."""
import binding_checks
import math_checks
import probe
from interpreter_messages import missing_argument
from probe import CLASS_TAIL, INTERFACE_TAIL

PRELUDE = """
import io
from math_probe import z, m, T, attempt, recorded, entries, put, drop
def block(*texts):
    return m.MathBlock([T(t) for t in texts])
def texts(paragraph):
    return [[e.value for e in b] for b in paragraph]
"""

NONE = "TypeError: type has no available constructor"
FACTORY = ["call_000_CreateMathParagraph", "call_001_CreateMathParagraph"]
UPCASTS = ["as_i_slide_component", "slide", "as_i_presentation_component", "presentation"]

# (type, Python base, both interface sets, what calling it gives, public members in table order,
#  its binding class, its entries in binding order)
TYPES = [
    ("IMathParagraph", "object", ["IMathBlockCollection", "_IterableWrapper"], NONE,
     ["write_as_math_ml", "add", "insert", "remove", "remove_at", "contains", "index_of", "clear", "get_type",
      "justification", "as_i_math_block_collection", "count", "as_i_enumerable"],
     "WrpCs_IMathPar_5E5452BE",
     ["call_000_WriteAsMathMl", "get_Justification", "set_Justification", "get_AsIMathBlockCollection"]
     + INTERFACE_TAIL),
    ("IMathParagraphFactory", "object", [], NONE, ["create_math_paragraph", "get_type"], "WrpCs_IMathPar_C2D877DB",
     FACTORY + INTERFACE_TAIL),
    ("IMathPortion", "object", [], NONE, ["get_type", "math_paragraph"], "WrpCs_IMathPor_89069F29",
     ["get_MathParagraph"] + INTERFACE_TAIL),
    ("MathParagraph", "object", ["IMathBlockCollection", "IMathParagraph", "_IterableWrapper"], "MathParagraph",
     ["clear", "add", "remove", "contains", "index_of", "insert", "remove_at", "write_as_math_ml", "get_type",
      "justification", "count", "as_i_math_block_collection", "as_i_enumerable"],
     "WrpCs_MathPara_4FA1B9E5",
     ["ctor_000_MathParagraph", "ctor_001_MathParagraph", "call_000_Clear", "call_000_Add", "call_000_Remove",
      "call_000_Contains", "call_000_IndexOf", "call_000_Insert", "call_000_RemoveAt", "call_000_WriteAsMathMl",
      "get_Justification", "set_Justification", "get_Count", "btp_SqGetItem", "btp_SqSetItem"] + CLASS_TAIL),
    ("MathParagraphFactory", "object", ["IMathParagraphFactory"], "MathParagraphFactory",
     ["create_math_paragraph", "get_type"], "WrpCs_MathPara_3B0E20EF",
     ["ctor_000_MathParagraphFactory"] + FACTORY + CLASS_TAIL),
    ("MathPortion", "Portion", ["IMathPortion", "IPortion", "IPresentationComponent", "ISlideComponent"], "MathPortion",
     ["get_type", "math_paragraph"] + UPCASTS, "WrpCs_MathPort_A8EEB671",
     ["ctor_000_MathPortion", "get_MathParagraph"] + CLASS_TAIL),
]


def test_the_paragraph_and_portion_types_as_python_sees_them(build):
    got, expected = math_checks.surfaces(build, TYPES)
    assert got == expected
    out = build.run(prelude=PRELUDE, code="""
        print(m.MathPortion.__base__ is z.Portion, m.MathParagraph.__module__)
        for call in (lambda: m.MathParagraphFactory(1), lambda: m.MathPortion("x")):
            print(attempt(call))
    """).stdout.splitlines()
    assert out == ["True zelkor.zeduva.mathtext",
                   "TypeError: function takes at most 0 arguments (1 given)",
                   "TypeError: function takes at most 0 arguments (1 given)"]


test_each_binding_stops_at_its_first_missing_entry = binding_checks.stop_test(
    "zelkor.zeduva.mathtext", "WrpNs_MathText",
    [(t[0], t[5], t[6]) for t in TYPES])


# (type, the binding class and entry refused, which lies in a type it refers to)
REFERENCED = [
    ("MathPortion", "WrpCs_Portion_D3AD78E7", "ctor_000_Portion"),
    ("MathPortion", "WrpCs_IPortion_CA80CAA3", "call_000_AddField"),
    ("MathPortion", "WrpCs_IPresent_E2607843", "get_Presentation"),
    ("MathParagraph", "WrpNs_MathText.WrpCs_IMathBlo_F76192BC", "call_000_Add"),
    ("IMathParagraph", "WrpNs_MathText.WrpCs_IMathBlo_F76192BC", "get_Count"),
]


def test_a_failing_referenced_binding_is_reported_as_such(build):
    for name, wrapper, entry in REFERENCED:
        got = probe.host_states(build, [name], [(wrapper, entry)], "zelkor.zeduva.mathtext")
        assert got == probe.binding_outcomes([(wrapper, entry, True)]), name
    # the math portion does not ask its own interface, which asks nobody
    got = probe.host_states(build, ["MathPortion", "IMathPortion"],
                            [("WrpCs_ISlideCo_432D516C", "get_Slide")], "zelkor.zeduva.mathtext")
    assert got[1] == "None"


def test_a_paragraphs_blocks_are_read_replaced_added_removed_and_iterated(build):
    out = build.run(prelude=PRELUDE, code="""
        b1, b2, b3 = block("a"), block("b"), block("c")
        p = m.MathParagraph(b1)
        p.add(b2)
        p.insert(0, b3)
        put(p, 1, block("d"))
        print(p.count, texts(p), p.index_of(b2), p.index_of(b1), p.contains(b3), b3 in p, b1 in p)
        print(p.remove(b2), p.remove(b2), texts(p))
        p.remove_at(0)
        # the interface's members and slots, named item and index, reach the same blocks
        view = m.IMathParagraph._cast_to(p).value
        view.add(item=b1)
        view.insert(index=0, item=b2)
        put(view, 2, b3)
        upcast = view.as_i_math_block_collection
        print(type(view).__name__, texts(p), view.count, texts(view), view.index_of(b3), view.contains(item=b1),
              type(upcast).__name__, upcast.count, type(p.as_i_enumerable).__name__)
        print([type(x).__name__ for x in p], type(view[0]).__name__, p[0] == p[0], p[0] is p[0])
        print(view.remove(b2), texts(p))
        view.remove_at(0)
        view.clear()
        print(p.count, texts(p))
    """).stdout.splitlines()
    assert out == [
        "3 [['c'], ['d'], ['b']] 2 -1 True True False",
        "True False [['c'], ['d']]",
        "IMathParagraph [['b'], ['d'], ['c']] 3 [['b'], ['d'], ['c']] 2 False MathParagraph 3 MathParagraph",
        "['MathBlock', 'MathBlock', 'MathBlock'] MathBlock True False",
        "True [['d'], ['c']]",
        "0 []",
    ]


def test_a_paragraph_refuses_an_empty_block_however_it_comes_and_stays_writable(build):
    out = build.run(prelude=PRELUDE, code="""
        p = m.MathParagraph(block("a"))
        view = m.IMathParagraph._cast_to(p).value
        blocks = view.as_i_math_block_collection
        for call in (lambda: p.add(None), lambda: p.insert(0, None), lambda: put(p, 0, None),
                     lambda: view.add(None), lambda: view.insert(0, None), lambda: put(view, 0, None),
                     lambda: put(blocks, 0, None)):
            print(attempt(call).split("(")[0])
        out = io.BytesIO()
        p.write_as_math_ml(out)
        print(p.count, texts(p), out.getvalue().count(b"<mi>a</mi>"))
    """).stdout.splitlines()
    assert out == ["RuntimeError: Proxy error"] * 7 + ["1 [['a']] 1"]


def test_justification_and_mathml(build):
    out = build.run(prelude=PRELUDE, code="""
        p = m.MathParagraph(block("x", "=", "1"))
        p.add(block("y"))
        view = m.IMathParagraph._cast_to(p).value
        print(repr(p.justification))
        p.justification = m.MathJustification.CENTERED
        print(repr(p.justification), repr(view.justification))
        view.justification = m.MathJustification.LEFT_JUSTIFIED
        print(repr(p.justification))
        for target in (p, view):
            print(attempt(lambda: setattr(target, "justification", 3)),
                  attempt(lambda: setattr(target, "justification", m.MathFractionTypes.BAR)),
                  attempt(lambda: delattr(target, "justification")).split(":")[0], repr(target.justification))
        for target in (p, view, m.MathParagraph()):
            stream = io.BytesIO()
            print(target.write_as_math_ml(stream), stream.getvalue().decode())
        print(attempt(lambda: p.write_as_math_ml("out.xml")))
    """).stdout.splitlines()
    written = ('<math display="block" xmlns="http://www.w3.org/1998/Math/MathML"><mrow><mi>x</mi><mo>=</mo><mn>1</mn>'
               '</mrow><mrow><mi>y</mi></mrow></math>')
    assert out == [
        "<MathJustification.CENTERED_AS_GROUP: 4>",
        "<MathJustification.CENTERED: 3> <MathJustification.CENTERED: 3>",
        "<MathJustification.LEFT_JUSTIFIED: 1>",
    ] + [
        "TypeError: can't build MathJustification value from 'int' "
        "TypeError: can't build MathJustification value from 'MathFractionTypes' TypeError "
        "<MathJustification.LEFT_JUSTIFIED: 1>"] * 2 + [
        f"None {written}", f"None {written}",
        'None <math display="block" xmlns="http://www.w3.org/1998/Math/MathML" />',
        "TypeError: can't build Stream from 'str'",
    ]


def test_a_math_portion_in_a_slides_text_gives_its_paragraph(build):
    out = build.run(prelude=PRELUDE, code="""
        pres = z.Presentation()
        slide = pres.zeduva[0]
        shape = slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 20, 300, 60)
        shape.text_frame.text = "a"
        portions = shape.text_frame.paragraphs[0].portions
        mp = m.MathPortion()
        portions.add(mp)
        got = portions[1]
        print(type(got).__name__, got == mp, isinstance(got, z.Portion), got.slide == slide, got.presentation == pres,
              type(got.as_i_slide_component).__name__, got.as_i_presentation_component == mp)
        math = got.math_paragraph
        math.add(block("x"))
        print(type(math).__name__, texts(mp.math_paragraph), math == mp.math_paragraph)
        mp.text = "t"
        print(repr(got.text), repr(shape.text_frame.text), type(got.portion_format).__name__)
        ip = m.IMathPortion._cast_to(mp).value
        print(type(ip).__name__, texts(ip.math_paragraph), [n for n in dir(ip) if not n.startswith("_")])
        print(m.MathPortion().slide, attempt(lambda: setattr(mp, "math_paragraph", None)).split(":")[0])
    """).stdout.splitlines()
    assert out == [
        "MathPortion True True True True MathPortion True",
        "MathParagraph [['x']] True",
        "'t' 'at' PortionFormat",
        "IMathPortion [['x']] ['get_type', 'math_paragraph']",
        "None AttributeError",
    ]


# (expression, what it gives, the entries it reaches)
OVERLOADS = [
    ("m.MathParagraph()", "MathParagraph", ["MathPara_4FA1B9E5.ctor_000_MathParagraph"]),
    ("m.MathParagraph(b)", "MathParagraph", ["MathPara_4FA1B9E5.ctor_001_MathParagraph"]),
    ("m.MathParagraph(math_block=b)", "MathParagraph", ["MathPara_4FA1B9E5.ctor_001_MathParagraph"]),
    ("m.MathParagraph(None)",
     "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'mathBlock')",
     ["MathPara_4FA1B9E5.ctor_001_MathParagraph"]),
    ("m.MathParagraph(1)", "TypeError: ['function takes at most 0 arguments (1 given)', "
     "\"can't build IMathBlock value from 'int'\"]", []),
    ("m.MathParagraph(t)", "TypeError: ['function takes at most 0 arguments (1 given)', "
     "\"can't build IMathBlock value from 'zelkor.zeduva.mathtext.MathematicalText'\"]", []),
    ("f.create_math_paragraph()", "MathParagraph", ["MathPara_3B0E20EF.call_000_CreateMathParagraph"]),
    ("f.create_math_paragraph(b)", "MathParagraph", ["MathPara_3B0E20EF.call_001_CreateMathParagraph"]),
    ("f.create_math_paragraph(1)", "TypeError: ['function takes at most 0 arguments (1 given)', "
     "\"can't build IMathBlock value from 'int'\"]", []),
    ("i_f.create_math_paragraph(b)", "MathParagraph", ["IMathPar_C2D877DB.call_001_CreateMathParagraph"]),
    ("p.add(math_block=b)", "None", ["MathPara_4FA1B9E5.call_000_Add"]),
    ("view.add(item=b)", "None", ["IMathBlo_F76192BC.call_000_Add"]),
    ("view.write_as_math_ml(io.BytesIO())", "None", ["IMathPar_5E5452BE.call_000_WriteAsMathMl"]),
    ("p.count", "2", ["MathPara_4FA1B9E5.get_Count"]),
    ("view.count", "2", ["IMathBlo_F76192BC.get_Count"]),
    ("m.MathPortion()", "MathPortion", ["MathPort_A8EEB671.ctor_000_MathPortion"]),
    ("mp.math_paragraph", "MathParagraph", ["MathPort_A8EEB671.get_MathParagraph"]),
    ("imp.math_paragraph", "MathParagraph", ["IMathPor_89069F29.get_MathParagraph"]),
]


def test_the_overloads_and_entries_that_each_call_reaches(build):
    out = build.run(prelude=PRELUDE, code="""
        b, t, f, p, mp = block("x"), T("x"), m.MathParagraphFactory(), m.MathParagraph(), m.MathPortion()
        i_f, view, imp = (m.IMathParagraphFactory._cast_to(f).value, m.IMathParagraph._cast_to(p).value,
                          m.IMathPortion._cast_to(mp).value)
        for expression, _, _ in %r:
            got, reached = entries(lambda: eval(expression))
            print(got if isinstance(got, (str, int)) or got is None else type(got).__name__, reached)
        # the class names the block math_block, the interface item
        print(attempt(lambda: p.add(item=b)))
        print(attempt(lambda: view.add(math_block=b)))
        # item slots: no length, a refused block, no deletion, the count as a property
        for target in (m.MathParagraph(), m.IMathParagraph._cast_to(m.MathParagraph()).value):
            print(attempt(lambda: target[0]), attempt(lambda: put(target, 0, 1)), attempt(lambda: drop(target, 0)),
                  attempt(lambda: len(target)).split(":")[0], attempt(lambda: target[2 ** 31]))
    """ % (OVERLOADS,)).stdout.splitlines()
    oor = "IndexError: list index out of range"
    assert out == [f"{given} {reached}" for _, given, reached in OVERLOADS] + [
        "TypeError: " + missing_argument(None, "math_block", 1), "TypeError: " + missing_argument(None, "item", 1),
        f"{oor} TypeError: can't build IMathBlock value from 'int' ValueError: elements removing not supported TypeError {oor}",
        f"{oor} TypeError: can't build IMathBlock value from 'int' ValueError: elements removing not supported TypeError {oor}",
    ]
