"""Math blocks: the five block types as Python sees them and where each binding stops; a block
made, edited item by item, iterated, joined and written as MathML; the item slots' edges; and the
overloads that decide the constructor, join, enclose and the factories' calls."""
import binding_checks
import math_checks
from interpreter_messages import missing_argument
from probe import CLASS_TAIL, INTERFACE_TAIL

PRELUDE = """
import io
from math_probe import z, m, T, attempt, recorded, entries, values, put, drop, mathml
"""

NONE = "TypeError: type has no available constructor"
NS = 'xmlns="http://www.w3.org/1998/Math/MathML"'
ELEMENT_GROUPS = ["join", "divide", "function", "as_argument_of_function", "set_subscript", "set_superscript",
                  "set_sub_superscript_on_the_right", "set_sub_superscript_on_the_left", "radical", "set_upper_limit",
                  "set_lower_limit", "nary", "integral", "group", "to_border_box"]
ELEMENT_SINGLES = ["get_children", "to_math_array", "accent", "overbar", "underbar", "to_box"]
COLLECTION = ["add", "index_of", "insert", "clear", "contains", "remove", "remove_at", "copy_to"]
FACTORY = ["call_000_CreateMathBlock", "call_001_CreateMathBlock", "call_002_CreateMathBlock"]

# (type, Python base, both interface sets, what calling it gives, public members in table order,
#  its binding class, its entries in binding order)
TYPES = [
    ("IMathBlock", "object", ["IMathElement", "IMathElementCollection", "_IterableWrapper"], NONE,
     ["enclose"] + ELEMENT_GROUPS + ["delimit", "join_block", "write_as_math_ml"] + COLLECTION + ELEMENT_SINGLES
     + ["get_type", "as_i_math_element_collection", "as_i_math_element", "count", "as_i_enumerable"],
     "WrpCs_IMathBlo_6910A274",
     ["call_000_Enclose", "call_000_Delimit", "call_000_JoinBlock", "call_000_WriteAsMathMl",
      "get_AsIMathElementCollection", "get_AsIMathElement"] + INTERFACE_TAIL),
    ("IMathBlockCollection", "object", ["_IterableWrapper"], NONE,
     ["add", "insert", "remove", "remove_at", "contains", "index_of", "clear", "get_type", "count", "as_i_enumerable"],
     "WrpCs_IMathBlo_F76192BC",
     ["call_000_Add", "call_000_Insert", "call_000_Remove", "call_000_RemoveAt", "call_000_Contains",
      "call_000_IndexOf", "call_000_Clear", "get_Count", "get_AsIEnumerable", "btp_SqGetItem", "btp_SqSetItem"]
     + INTERFACE_TAIL),
    ("IMathBlockFactory", "object", [], NONE, ["create_math_block", "get_type"], "WrpCs_IMathBlo_AD5D9FBB",
     FACTORY + INTERFACE_TAIL),
    ("MathBlock", "MathElementBase", ["IMathBlock", "IMathElement", "IMathElementCollection", "_IterableWrapper"],
     "MathBlock",
     ["join", "enclose", "get_children", "add", "clear", "contains", "copy_to", "remove", "index_of", "insert",
      "remove_at", "join_block", "delimit", "to_math_array", "write_as_math_ml", "get_type", "count", "is_read_only",
      "as_i_math_element_collection", "as_i_math_element", "as_i_enumerable"],
     "WrpCs_MathBloc_28D70D14",
     ["ctor_000_MathBlock", "ctor_001_MathBlock", "ctor_002_MathBlock", "call_000_Join", "call_001_Join",
      "call_000_Enclose", "call_001_Enclose", "call_000_GetChildren", "call_000_Add", "call_000_Clear",
      "call_000_Contains", "call_000_CopyTo", "call_000_Remove", "call_000_IndexOf", "call_000_Insert",
      "call_000_RemoveAt", "call_000_JoinBlock", "call_000_Delimit", "call_000_ToMathArray", "call_000_WriteAsMathMl",
      "get_Count", "get_IsReadOnly", "btp_SqGetItem", "btp_SqSetItem"] + CLASS_TAIL),
    ("MathBlockFactory", "object", ["IMathBlockFactory"], "MathBlockFactory", ["create_math_block", "get_type"],
     "WrpCs_MathBloc_C40380C5", ["ctor_000_MathBlockFactory"] + FACTORY + CLASS_TAIL),
]


def test_the_block_types_as_python_sees_them(build):
    got, expected = math_checks.surfaces(build, TYPES)
    assert got == expected
    out = build.run(prelude=PRELUDE, code="""
        print([T.__module__ + "." + T.__name__ for T in (m.IMathBlock, m.MathBlock, m.MathBlockFactory)])
        print(attempt(lambda: m.MathBlockFactory(1)), m.MathBlock.__base__ is m.MathElementBase)
    """).stdout.splitlines()
    assert out == [
        "['zelkor.zeduva.mathtext.IMathBlock', 'zelkor.zeduva.mathtext.MathBlock', 'zelkor.zeduva.mathtext.MathBlockFactory']",
        "TypeError: function takes at most 0 arguments (1 given) True"]


test_each_binding_stops_at_its_first_missing_entry = binding_checks.stop_test(
    "zelkor.zeduva.mathtext", "WrpNs_MathText",
    [(t[0], t[5], t[6]) for t in TYPES])


def test_a_block_is_made_edited_item_by_item_iterated_and_written_as_mathml(build):
    out = build.run(prelude=PRELUDE, code="""
        x, two, plus = T("x"), T("2"), T("+")
        b = m.MathBlock([x, two])
        print(b.count, values(b), values(m.MathBlock()), values(m.MathBlock(x)), values(m.MathBlock(iter([plus, x]))),
              values(m.MathBlock((two,))), values(m.MathBlock(m.MathBlock([x]))))
        b.add(plus)
        b.insert(0, T("y"))
        b[1] = T("z")
        print(values(b), b.index_of(plus), b.index_of(x), b.contains(two), plus in b, x in b)
        print(b.remove(two), b.remove(two), values(b), b.is_read_only)
        b.remove_at(0)
        # every wrapper of the block sees the change, and every read is a new wrapper
        view = b.as_i_math_element_collection
        view.add(T("w"))
        print(type(view).__name__, values(b), type(b[0]).__name__, b[0] == b[0], b[0] is b[0])
        print(mathml(b))
        nested = m.MathBlock([T("a"), T("="), m.MathBlock([T("1.5"), T("+"), T("b")])])
        print(mathml(nested)[1])
        print(mathml(m.MathBlock())[1])
        b.clear()
        print(b.count, values(b))
    """).stdout.splitlines()
    assert out == [
        "2 ['x', '2'] [] ['x'] ['+', 'x'] ['2'] ['MathBlock']",
        "['y', 'z', '2', '+'] 3 -1 True True False",
        "True False ['y', 'z', '+'] False",
        "MathBlock ['z', '+', 'w'] MathematicalText True False",
        f"(None, '<math {NS}><mi>z</mi><mo>+</mo><mi>w</mi></math>')",
        f"<math {NS}><mi>a</mi><mo>=</mo><mrow><mn>1.5</mn><mo>+</mo><mi>b</mi></mrow></math>",
        f"<math {NS} />",
        "0 []",
    ]


def test_joining_gives_a_new_block_and_leaves_the_block_as_it_was(build):
    out = build.run(prelude=PRELUDE, code="""
        a = m.MathBlock([T("a")])
        j, k = a.join("b"), a.join(T("c"))
        both = a.join_block(j)
        children = both.get_children()
        print(type(j).__name__, values(j), values(k), values(both), values(a))
        print(type(children).__name__, values(children), values(m.MathBlock().get_children()))
        print(attempt(lambda: a.join(None)), attempt(lambda: a.join_block(None)), values(a))
    """).stdout.splitlines()
    assert out == [
        "MathBlock ['a', 'b'] ['a', 'c'] ['a', 'a', 'b'] ['a']",
        "_ArrayWrapper_2652F50E ['a', 'a', 'b'] []",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'item') "
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'other') ['a']",
    ]


# Blocks whose elements another block took first (joined from a joined block or element, or made of
# a block's elements); that first block never lies in a deck.
JOINED = [
    ("T('x').join('y').join('z')", ["x", "y", "z"]),
    ("m.MathBlock([T('a')]).join('b').join(T('c'))", ["a", "b", "c"]),
    ("T('x').join('y').join_block(m.MathBlock([T('z')]))", ["x", "y", "z"]),
    ("m.MathBlock(list(T('x').join('y')))", ["x", "y"]),
    ("m.MathBlock([T('x').join('y')[0].divide('2')])", ["MathFraction"]),
]


def test_a_block_whose_elements_another_block_took_first_lies_where_it_is_put(build):
    # Each element lies in the deck with the block put there: the save writes none that lies in no
    # deck (which fails the test), and the deck read back holds the block and saves as it did.
    out = build.run(prelude=PRELUDE, code=f"""
        from decks import box, bytes_of
        p = z.Presentation()
        for made in {[made for made, _ in JOINED]!r}:
            portion = m.MathPortion()
            box(p, "t").text_frame.paragraphs[0].portions.add(portion)
            portion.math_paragraph.add(eval(made))
        data = bytes_of(p)
        back = z.Presentation(io.BytesIO(data))
        for shape in list(back.zeduva[0].shapes)[-{len(JOINED)}:]:
            portions = shape.text_frame.paragraphs[0].portions
            print(values(portions[portions.count - 1].math_paragraph[0]))
        print(bytes_of(back) == data)
    """).stdout.splitlines()
    assert out == [str(expected) for _, expected in JOINED] + ["True"]


def test_a_blocks_elements_are_copied_into_a_managed_array_from_an_index(build):
    out = build.run(prelude=PRELUDE, code="""
        a = m.MathBlock([T("a"), T("b")])
        target = m.MathBlock([T("x"), T("y"), T("z")]).get_children()
        print(a.copy_to(target, 1), values(target), attempt(lambda: a.copy_to(array=target, array_index=2)), values(target))
    """).stdout.splitlines()
    assert out == ["None ['x', 'a', 'b'] RuntimeError: Proxy error(System.ArgumentException): Destination array was not "
                   "long enough. Check the destination index, length, and the array's lower bounds. "
                   "(Parameter 'destinationArray') ['x', 'a', 'b']"]


# (expression on a block `b` of one element, what it gives)
ITEM_CASES = [
    ("m.MathBlock()[0]", "IndexError: list index out of range"),
    ("b[1]", "IndexError: list index out of range"),
    ("b[-1]", "IndexError: list index out of range"),
    ("b[2 ** 31]", "IndexError: list index out of range"),
    ("b[-2 ** 31 - 1]", "IndexError: list index out of range"),
    ("put(b, 1, T('y'))", "IndexError: list index out of range"),
    ("put(b, 2 ** 31, T('y'))", "IndexError: list index out of range"),
    ("put(b, 0, 1)", "TypeError: can't build IMathElement value from 'int'"),
    ("put(b, 0, None)",
     "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'item')"),
    ("drop(b, 0)", "ValueError: elements removing not supported"),
    ("b[0:1]", "TypeError: sequence index must be integer, not 'slice'"),
    ("b['a']", "TypeError: sequence index must be integer, not 'str'"),
    ("len(b)", "TypeError: object of type 'zelkor.zeduva.mathtext.MathBlock' has no len()"),
    ("view[0].value", "x"),
    ("put(view, 0, T('y'))", "TypeError: 'zelkor.zeduva.mathtext.IMathBlock' object does not support item assignment"),
    ("b.copy_to(1, 0)", "TypeError: can't build Array value from 'int'"),
    ("b.write_as_math_ml(1)", "TypeError: can't build Stream from 'int'"),
    ("b.delimit('ab')", "TypeError: string must contain one UTF-16 code unit"),
    ("b.delimit(1)", "TypeError: can't build Char from 'int'"),
    ("b.join_block(T('x'))", "TypeError: can't build IMathBlock value from 'zelkor.zeduva.mathtext.MathematicalText'"),
    ("setattr(b, 'count', 2)", "AttributeError"),
]


def test_item_access_edges_and_refusals(build):
    out = build.run(prelude=PRELUDE, code="""
        b = m.MathBlock(T("x"))
        view = m.IMathBlock._cast_to(b).value
        for expression, _ in %r:
            got = attempt(lambda: eval(expression))
            print(got.split(":")[0] if expression.startswith("setattr") else got)
        print(type(view).__name__, values(b), values(view), view.count)
    """ % (ITEM_CASES,)).stdout.splitlines()
    assert out == [str(given) for _, given in ITEM_CASES] + ["IMathBlock ['x'] ['x'] 1"]


# (expression, what it gives, the entries it reaches)
OVERLOADS = [
    ("m.MathBlock()", "MathBlock", ["MathBloc_28D70D14.ctor_000_MathBlock"]),
    ("m.MathBlock(a)", "MathBlock", ["MathBloc_28D70D14.ctor_001_MathBlock"]),
    ("m.MathBlock(blk)", "MathBlock", ["MathBloc_28D70D14.ctor_001_MathBlock"]),
    ("m.MathBlock([a, blk])", "MathBlock", ["MathBloc_28D70D14.ctor_002_MathBlock"]),
    ("m.MathBlock(math_elements=(a,))", "MathBlock", ["MathBloc_28D70D14.ctor_002_MathBlock"]),
    ("m.MathBlock(1)", "TypeError: ['function takes at most 0 arguments (1 given)', "
     "\"can't build IMathElement value from 'int'\", \"can't build IEnumerable value from 'int'\"]", []),
    ("blk.join('x')", "MathBlock", ["MathBloc_28D70D14.call_001_Join"]),
    ("blk.join(a)", "MathBlock", ["MathBloc_28D70D14.call_000_Join"]),
    ("blk.join(1)", "TypeError: [\"can't build IMathElement value from 'int'\", \"can't build String from 'int'\"]", []),
    ("blk.enclose()", "MathDelimiter", ["MathElem_22BE9F3F.call_000_Enclose"]),
    ("blk.enclose('(', ')')", "MathDelimiter", ["MathBloc_28D70D14.call_000_Enclose"]),
    ("blk.enclose('(', ')', ',')", "MathDelimiter", ["MathBloc_28D70D14.call_001_Enclose"]),
    ("iblk.enclose('(', ')', ',')", "MathDelimiter", ["IMathBlo_6910A274.call_000_Enclose"]),
    ("iblk.enclose()", "MathDelimiter", ["IMathEle_2652F50E.call_000_Enclose"]),
    ("iblk.enclose('(', ')')", "MathDelimiter", ["IMathEle_2652F50E.call_001_Enclose"]),
    ("iblk.enclose('((', ')')", "TypeError: ['string must contain one UTF-16 code unit', "
     "'function takes at most 0 arguments (2 given)', 'string must contain one UTF-16 code unit']", []),
    ("f.create_math_block()", "MathBlock", ["MathBloc_C40380C5.call_000_CreateMathBlock"]),
    ("f.create_math_block(blk)", "MathBlock", ["MathBloc_C40380C5.call_001_CreateMathBlock"]),
    ("f.create_math_block(math_elements=blk)", "MathBlock", ["MathBloc_C40380C5.call_002_CreateMathBlock"]),
    ("f.create_math_block([a])", "TypeError: ['function takes at most 0 arguments (1 given)', "
     "\"can't build IMathElement value from 'list'\", \"can't build IMathElementCollection value from 'list'\"]", []),
    ("i_f.create_math_block(a)", "MathBlock", ["IMathBlo_AD5D9FBB.call_001_CreateMathBlock"]),
    ("i_f.create_math_block(math_elements=blk)", "MathBlock", ["IMathBlo_AD5D9FBB.call_002_CreateMathBlock"]),
]


def test_the_overloads_that_decide_each_call(build):
    out = build.run(prelude=PRELUDE, code="""
        a, blk, f = T("a"), m.MathBlock([T("p"), T("q")]), m.MathBlockFactory()
        iblk, i_f = m.IMathBlock._cast_to(blk).value, m.IMathBlockFactory._cast_to(f).value
        for expression, _, _ in %r:
            got, reached = entries(lambda: eval(expression))
            print(got if isinstance(got, str) or got is None else type(got).__name__, reached)
        print(values(f.create_math_block(math_elements=blk)), values(m.MathBlock(blk)[0]))
    """ % (OVERLOADS,)).stdout.splitlines()
    enclose_one = [missing_argument(None, "ending_character", 2)] * 2 + ["function takes at most 0 arguments (1 given)"]
    assert out == [f"{given} {reached}" for _, given, reached in OVERLOADS] + ["['p', 'q'] ['p', 'q']"]
    out = build.run(prelude=PRELUDE, code="""
        print(attempt(lambda: m.MathBlock().enclose("(")))
    """).stdout.splitlines()
    assert out == [f"TypeError: {enclose_one}"]


def test_a_new_or_joined_block_holds_copies_of_what_lies_in_a_deck_or_another_block(build):
    # An edit through the new block changes nothing of the deck or block its elements came from,
    # live and saved; a block joined from one that goes into another deck shares nothing with it
    # (a save would write an element of another deck, which fails the test).
    out = build.run(prelude=PRELUDE, code="""
        from decks import box, reloaded
        def deck_with(block):
            p = z.Presentation()
            portion = m.MathPortion()
            box(p, "t").text_frame.paragraphs[0].portions.add(portion)
            portion.math_paragraph.add(block)
            return p, portion.math_paragraph
        def held(p):
            portions = p.zeduva[0].shapes[-1].text_frame.paragraphs[0].portions
            return values(portions[portions.count - 1].math_paragraph[0])
        p, paragraph = deck_with(m.MathBlock([T("x"), T("y")]))
        a = paragraph[0]
        for made in ("m.MathBlock([a[0]])", "m.MathBlock(list(a))", "m.MathBlock(a[0])", "m.MathBlockFactory().create_math_block(a[0])",
                     "a.join('z')", "a[0].join('z')", "m.MathBlock([T('w')]).join_block(a)"):
            block = eval(made)
            block[0].value = "edited"
            print(made, held(p), held(reloaded(p)))
        free = m.MathBlock([T("x")])
        joined = free.join("y")
        q, _ = deck_with(free)
        r, _ = deck_with(joined)
        in_q = q.zeduva[0].shapes[-1].text_frame.paragraphs[0].portions
        in_q[in_q.count - 1].math_paragraph[0][0].value = "q's"
        print(held(q), held(r), held(reloaded(r)))
    """).stdout.splitlines()
    kept = "['x', 'y'] ['x', 'y']"
    assert out == [f"{made} {kept}" for made in (
        "m.MathBlock([a[0]])", "m.MathBlock(list(a))", "m.MathBlock(a[0])", "m.MathBlockFactory().create_math_block(a[0])",
        "a.join('z')", "a[0].join('z')", "m.MathBlock([T('w')]).join_block(a)")] + ["[\"q's\"] ['x', 'y'] ['x', 'y']"]


# Each construct made of an element of a deck's block, or of the block itself.
CONSTRUCTS = [
    "x.divide('2')", "x.enclose()", "x.function('f')", "x.as_argument_of_function('sin')", "x.set_subscript('i')",
    "x.set_superscript('2')", "x.set_sub_superscript_on_the_right('i', '2')", "x.set_sub_superscript_on_the_left('i', '2')",
    "x.radical('3')", "x.set_upper_limit('n')", "x.set_lower_limit('0')", "x.nary(m.MathNaryOperatorTypes.SUMMATION, 'a', 'b')",
    "x.integral(m.MathIntegralTypes.SIMPLE, 'a', 'b')", "x.group()", "x.to_border_box()", "x.to_math_array()", "x.accent('^')",
    "x.overbar()", "x.underbar()", "x.to_box()", "a.delimit(',')", "a.enclose()",
]


def test_a_construct_of_a_decks_element_holds_a_copy_of_its_own(build):
    # The construct's x edited changes nothing of the deck, live and reopened; put in a new shape
    # of the deck, it shares nothing with the first shape, and the deck saves it (a save that
    # writes an element lying in no deck fails the test).
    out = build.run(prelude=PRELUDE + f"CONSTRUCTS = {CONSTRUCTS!r}\n", code="""
        from decks import box, reloaded
        def math_of(shape):
            portions = shape.text_frame.paragraphs[0].portions
            return portions[portions.count - 1].math_paragraph
        def put(p, block):
            portion = m.MathPortion()
            box(p, "t").text_frame.paragraphs[0].portions.add(portion)
            portion.math_paragraph.add(block)
        def xs(element, value='x'):
            found = [element] if isinstance(element, T) and element.value == value else []
            for child in ([] if isinstance(element, T) else element.get_children()):
                found += xs(child, value)
            return found
        for made in CONSTRUCTS:
            p = z.Presentation()
            put(p, m.MathBlock([T("x"), T("y")]))
            a = math_of(p.zeduva[0].shapes[-1])[0]
            x = a[0]
            construct = eval(made)
            for each in xs(construct):
                each.value = "edited"
            put(p, m.MathBlock(construct))
            mine = xs(math_of(p.zeduva[0].shapes[-1])[0], "edited")
            for each in mine:
                each.value = "mine"
            back = reloaded(p)
            print(made, values(a), values(math_of(back.zeduva[0].shapes[-2])[0]), len(mine))
    """).stdout.splitlines()
    assert out == [f"{made} ['x', 'y'] ['x', 'y'] 1" for made in CONSTRUCTS]


# (list, how it is made holding x twice in a deck that counts what it holds; each route then lets
#  one place of x go)
TWICE = {
    "block": "m.MathBlock([T('a'), x, x])",
    "arguments": "m.MathDelimiter(T('a'))",
    "paragraph": None,
}
TWICE_ROUTES = ["remove_at(last)", "remove(x)", "set last", "remove_at(last), then clear"]
# (a delimiter's arguments have no item to set)
ROUTES_OF = {kind: [r for r in TWICE_ROUTES if kind != "arguments" or r != "set last"] for kind in TWICE}


def test_an_item_a_math_list_holds_twice_stays_its_own_while_one_place_of_it_is_left(build):
    # The removal takes one place; the other keeps the item the list's, so the deck saves it (a save
    # of what lies in no deck fails the test), an edit of it after the removal is saved, and a
    # second removal lets it go. Live, after the deck was reopened, and in a clone of its slide.
    out = build.run(prelude=PRELUDE, code=f"""
        from decks import PNG, bytes_of, math_deck, reloaded
        def made(kind):
            x = T("x")
            if kind == "paragraph":
                x = m.MathBlock([T("x")])
                p = math_deck(x)
                listed = p.zeduva[0].shapes[0].text_frame.paragraphs[0].portions[0].math_paragraph
                listed.add(x)
            else:
                holder = eval({TWICE!r}[kind])
                p = math_deck(holder if kind == "block" else m.MathBlock([holder]))
                listed = holder if kind == "block" else holder.arguments
                if kind == "arguments":
                    listed.add(x)
                    listed.add(x)
            p.zeduva[0].shapes.add_picture_frame(z.ShapeType.RECTANGLE, 0, 0, 5, 5, p.images.add_image(PNG))
            return p
        def listed_of(p, slide, kind):
            para = p.zeduva[slide].shapes[0].text_frame.paragraphs[0].portions[0].math_paragraph
            return para if kind == "paragraph" else para[0] if kind == "block" else para[0][0].arguments
        def text_of(item):
            return item.value if isinstance(item, T) else item[0].value
        def edit(item):
            (item if isinstance(item, T) else item[0]).value = "edited"
        for kind in {list(TWICE)!r}:
            for where in ("live", "reopened", "clone"):
                for route in {ROUTES_OF!r}[kind]:
                    p = made(kind)
                    slide = 0
                    if where == "reopened":
                        p = reloaded(p)
                    elif where == "clone":
                        p.zeduva.add_clone(p.zeduva[0])
                        slide = 1
                    listed = listed_of(p, slide, kind)
                    x = listed[listed.count - 1]
                    if route == "remove_at(last)" or route.endswith("then clear"):
                        listed.remove_at(listed.count - 1)
                    elif route == "remove(x)":
                        listed.remove(x)
                    else:
                        listed[listed.count - 1] = T("y") if kind != "paragraph" else m.MathBlock([T("y")])
                    edit(x)
                    back = reloaded(p)
                    kept = [text_of(item) for item in listed_of(back, slide, kind)]
                    if route.endswith("then clear"):
                        listed.remove_at(listed.count - 1)
                        listed.clear()
                        kept.append(listed_of(reloaded(p), slide, kind).count)
                    print(kind, where, route, kept)
    """).stdout.splitlines()
    expected = []
    for kind in TWICE:
        before = ["a"] if kind != "paragraph" else []
        for where in ("live", "reopened", "clone"):
            for route in ROUTES_OF[kind]:
                kept = before + (["edited"] if route != "set last" else ["edited", "y"])
                if route.endswith("then clear"):
                    kept = kept + [0]
                expected.append(f"{kind} {where} {route} {kept}")
    assert out == expected


# Constructs over `x`, an element of the block `a` made in Python: constructors and the elements'
# operations, with x as the first argument, a later one, or the element operated on.
OVER_AN_ELEMENT = [
    "m.MathBlock([x])", "m.MathBlock(x)", "m.MathFraction(x, T('2'))", "m.MathFraction(T('1'), x)",
    "m.MathRadical(x, T('3'))", "m.MathDelimiter(m.MathBlock([x]))", "m.MathBox(x)", "m.MathBorderBox(x)",
    "m.MathBar(x)", "m.MathAccent(x)", "m.MathGroupingCharacter(x)", "m.MathSubscriptElement(x, T('i'))",
    "m.MathSuperscriptElement(x, T('2'))", "m.MathLimit(x, T('l'))", "m.MathFunction(x, T('a'))", "m.MathArray([x])",
    "x.divide('2')", "T('y').divide(x)", "x.join('y')", "T('y').join(x)", "x.function('f')",
    "x.as_argument_of_function('sin')", "x.set_subscript('i')", "T('y').set_subscript(x)", "x.set_superscript('2')",
    "x.set_sub_superscript_on_the_right('i', '2')", "x.set_sub_superscript_on_the_left('i', '2')", "x.radical('3')",
    "x.set_upper_limit('u')", "x.set_lower_limit('l')", "x.integral(m.MathIntegralTypes.SIMPLE)", "x.group()",
    "x.to_border_box()", "x.to_box()", "x.accent('~')", "x.overbar()", "x.underbar()", "x.to_math_array()",
    "x.enclose()", "m.MathBlock([x]).delimit(',')",
]


def test_an_element_two_constructs_hold_is_each_decks_own(build):
    # The construct given to one deck and the block to another, in either order: each deck holds
    # its own x, and an edit of it in one deck shows in that deck alone, live and reopened (the
    # test build tells of a save that meets the other deck's).
    out = build.run(prelude=PRELUDE + f"CASES = {OVER_AN_ELEMENT!r}\n", code="""
        from decks import math_deck, reloaded
        def text(p):
            return mathml(p.zeduva[0].shapes[0].text_frame.paragraphs[0].portions[0].math_paragraph)[1]
        for case in CASES:
            for first in ("construct", "block"):
                x = T("x")
                a = m.MathBlock([x])
                b = eval(case)
                b = b if isinstance(b, m.MathBlock) else m.MathBlock([b])
                if first == "construct":
                    q, p = math_deck(b), math_deck(a)
                else:
                    p, q = math_deck(a), math_deck(b)
                was = text(q)
                p.zeduva[0].shapes[0].text_frame.paragraphs[0].portions[0].math_paragraph[0][0].value = "edited"
                told = ["edited" in text(p), "edited" in text(reloaded(p)), text(q) == was, text(reloaded(q)) == was]
                if told != [True] * 4:
                    print(case, first, told)
        print("done")
    """).stdout.splitlines()
    assert out == ["done"]


def test_a_block_of_a_delimited_blocks_elements_lies_where_it_is_put(build):
    # The delimiter's arguments are the elements of a block that nothing else holds: they lie with
    # the delimiter, in the deck, and the save writes them there.
    out = build.run(prelude=PRELUDE, code="""
        from decks import math_deck, reloaded
        p = math_deck(m.MathBlock([m.MathBlock([T("a"), T("c")]).delimit(",")]))
        print(values(reloaded(p).zeduva[0].shapes[0].text_frame.paragraphs[0].portions[0].math_paragraph[0][0].arguments))
    """).stdout.splitlines()
    assert out == ["['a', 'c']"]
