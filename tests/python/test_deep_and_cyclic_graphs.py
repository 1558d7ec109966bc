"""Hostile shapes of the model's trees: a math element put into itself (directly, through another
element or deep down) is refused and the target stays as it was; math nested 10^5 deep is written,
saved and loaded; math whose parts are shared is written out in full up to a bound and refused
past it, before anything is written; groups and diagram nodes nest to any depth for reading walks, and copying takes
them along up to 1,000 levels deep and refuses deeper ones before anything changes; a graph that
holds itself (made by a probe past the model's refusals, also after a save and a load) stops every
walk with a clean error. Every run must leave the interpreter alive."""
import pytest

PRELUDE = """
import ctypes, io
import probe
from probe import attempt, Out
from decks import math_deck as in_a_deck, nested_groups as nested
import zelkor.zeduva as z
M = z.mathtext
T = M.MathematicalText
SF = z.export.SaveFormat
def handed(cls, method, which, declared):
    make = probe.managed(method, ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out), cls="Zelkor.WrpGen.Testing." + cls)
    return probe.handed(make, declared, which)
def mathml(target):
    stream = io.BytesIO()
    target.write_as_math_ml(stream)
    return stream.getvalue().decode()
def saved(p):
    stream = io.BytesIO()
    p.save(stream, SF.PPTX)
    return stream.getvalue()
def reloaded(p):
    return z.Presentation(io.BytesIO(saved(p)))
def math_of(p):
    return p.zeduva[0].shapes[0].text_frame.paragraphs[0].portions[0].math_paragraph
def short(result):
    return result if isinstance(result, str) else type(result).__name__
"""

HOLDS = "RuntimeError: Proxy error(System.ArgumentException): The element is or holds the {} it would be put into. " \
        "(Parameter 'item')"
ITSELF = "RuntimeError: Proxy error(System.InvalidOperationException): The {} holds itself."
DEEP = "RuntimeError: Proxy error(System.InvalidOperationException): The {} lies more than 1000 levels deep."


def test_a_math_element_is_never_put_into_itself_and_the_refusal_changes_nothing(build):
    out = build.run(prelude=PRELUDE, code="""
        def chain(inner, depth):
            for _ in range(depth):
                inner = M.MathBlock(inner)
            return inner
        def put(target, index, value):
            target[index] = value
        b = M.MathBlock(T("x"))
        a = M.MathArray(T("x"))
        d = T("d").enclose()
        matrix = M.MathMatrix(1, 2)
        cell = matrix.get_children()[1]
        shared = T("s")
        # (what is tried, the target whose MathML must stay as it was)
        cases = [
            ("self", lambda: b.add(b), b),
            ("self by insert", lambda: b.insert(0, b), b),
            ("self by item", lambda: put(b, 0, b), b),
            ("a inside b inside a", lambda: b.add(M.MathBlock(b)), b),
            ("through a construct", lambda: b.add(b.divide("y").set_superscript("2")), b),
            ("through a join", lambda: b.add(T("q").join(b)), b),
            ("2000 blocks deep", lambda: b.add(chain(b, 2000)), b),
            ("array into its arguments", lambda: a.arguments.add(a), a),
            ("array under a block into its arguments", lambda: a.arguments.insert(0, M.MathBlock(a)), a),
            ("delimiter into its arguments", lambda: d.arguments.add(d.radical("3")), d),
            ("matrix into its cell", lambda: cell.add(M.MathBlock(matrix.accent("~"))), matrix),
        ]
        for name, attempt_it, target in cases:
            before = mathml(M.MathBlock(target))
            print(name, "|", attempt(attempt_it), "|", mathml(M.MathBlock(target)) == before)
        # what holds no cycle goes in: the same element in two places, a block joined with itself, a
        # joined block (which holds copies of the blocks' elements)
        print(short(attempt(lambda: b.add(shared))), short(attempt(lambda: b.add(M.MathBlock(shared)))),
              short(attempt(lambda: b.join(b))), short(attempt(lambda: b.add(b.join(T("z")).to_box()))),
              short(attempt(lambda: cell.add(M.MathMatrix(1, 1)))),
              short(attempt(lambda: b.add(M.MathBlock(T("q")).join_block(M.MathBlock(b.to_box()))))), b.count)
    """).stdout.splitlines()
    block, array, delimiter = (HOLDS.format(t) for t in ("MathBlock", "MathArray", "MathDelimiter"))
    assert out == [
        f"self | {block} | True",
        f"self by insert | {block} | True",
        f"self by item | {block} | True",
        f"a inside b inside a | {block} | True",
        f"through a construct | {block} | True",
        f"through a join | {block} | True",
        f"2000 blocks deep | {block} | True",
        f"array into its arguments | {array} | True",
        f"array under a block into its arguments | {array} | True",
        f"delimiter into its arguments | {delimiter} | True",
        f"matrix into its cell | {block} | True",
        "NoneType NoneType MathBlock NoneType NoneType NoneType 5",
    ]


def test_math_nested_a_hundred_thousand_deep_is_written_saved_and_loaded(build):
    out = build.run(prelude=PRELUDE, code="""
        inner = T("x")
        for i in range(100_000):
            inner = M.MathBlock(inner) if i % 2 else inner.accent("~")
        written = mathml(M.MathParagraph(inner))
        print(written.count("<mrow>"), written.endswith("<mi>x</mi>" + "</mrow>" * 100_000 + "</math>"))
        print(mathml(inner).count("<mrow>"), mathml(math_of(reloaded(in_a_deck(inner)))) == written)
        # a block deep inside still refuses what holds it
        deepest = inner
        for _ in range(50_000):
            deepest = deepest.get_children()[0]
        print(type(deepest).__name__, attempt(lambda: deepest.add(inner)) == HOLDS)
    """.replace("HOLDS", repr(HOLDS.format("MathBlock")))).stdout.splitlines()
    assert out == ["100000 True", "99999 True", "MathBlock True"]


TOO_LARGE = "RuntimeError: Proxy error(System.InvalidOperationException): The math is too large to write: " \
            "it would be more than 4000000 elements and characters."


def test_math_whose_parts_are_shared_is_written_up_to_the_bound_and_refused_past_it(build):
    out = build.run(prelude=PRELUDE, code="""
        def doubled(depth):
            inner = T("x")
            for _ in range(depth):
                inner = M.MathBlock([inner, inner])
            return inner
        def refused(target):
            stream = io.BytesIO()
            return attempt(lambda: target.write_as_math_ml(stream)), stream.getvalue()
        # 2^16 texts written out: the same as after a save and a load
        written = mathml(M.MathParagraph(doubled(16)))
        print(written.count("<mi>x</mi>"), written.count("<mrow>"), mathml(math_of(reloaded(in_a_deck(doubled(16))))) == written)
        # 2^40 elements written out: refused at once, also in a paragraph and in a deck saved and loaded
        huge = doubled(40)
        deck = reloaded(in_a_deck(huge))
        for target in (huge, M.MathParagraph(huge), math_of(deck), math_of(reloaded(deck))):
            print(*refused(target))
        # each element counts one and each character one more: a text of 3,999,999 characters is the most
        print(mathml(M.MathBlock(T("y" * 3_999_999))).count("y"), *refused(M.MathBlock(T("y" * 4_000_000))))
    """).stdout.splitlines()
    assert out == [f"{2 ** 16} {2 ** 16 - 1} True"] + [f"{TOO_LARGE} b''"] * 4 + [f"3999999 {TOO_LARGE} b''"]


@pytest.mark.parametrize("groups", [999, 1000, 10_000, 30_000])
def test_groups_nest_to_any_depth_and_a_copy_takes_them_up_to_the_bound(build, groups):
    out = build.run(prelude=PRELUDE, code=f"""
        p = z.Presentation()
        s, layout = p.zeduva[0], p.layout_zeduva[0]
        s.shapes.clear()
        top = nested(s.shapes, {groups})
        nested(layout.shapes, {groups})
        counts = lambda: (len(s.shapes), len(p.zeduva), len(p.layout_zeduva), len(p.masters[0].layout_zeduva))
        print(s.find_shape_by_alt_text("leaf").alternative_text,
              [t.text for t in z.util.SlideUtil.get_all_text_frames(p, False) if t.text], counts())
        copies = [lambda: s.shapes.add_clone(top), lambda: p.zeduva.add_clone(s), lambda: p.layout_zeduva.add_clone(layout)]
        # a master's copy brings its layouts along, the deep one among them (refused, so cheap)
        copies += [lambda: p.masters.add_clone(p.masters[0])] * ({groups} >= 1000)
        for copy in copies:
            print(short(attempt(copy)), counts())
        data = saved(p)
        print(z.Presentation(io.BytesIO(data)).zeduva[0].find_shape_by_alt_text("leaf").alternative_text,
              z.PresentationFactory().get_presentation_text(io.BytesIO(data),
                                                            z.TextExtractionArrangingMode.UNARRANGED).zeduva_text[0].text.split("\\n"))
    """).stdout.splitlines()
    if groups < 1000:
        copies = ["GroupShape (2, 1, 6, 6)", "Slide (2, 2, 6, 6)", "LayoutSlide (2, 2, 7, 7)"]
    else:
        copies = [f"{DEEP.format('AutoShape' if groups == 1000 else 'GroupShape')} (1, 1, 6, 6)"] * 4
    texts = ["deep text"] * (2 if groups < 1000 else 1)
    assert out == ["leaf ['deep text'] (1, 1, 6, 6)", *copies, f"leaf {texts}"]


def test_a_graph_that_holds_itself_stops_every_walk_with_a_clean_error(build):
    out = build.run(prelude=PRELUDE, code="""
        # blocks made past the refusal: 4 a block in itself, 5 a block in a block in the first
        for which in (4, 5):
            b = handed("MathElementsProbe", "Make", which, M.IMathElement)
            holder = M.MathBlock(T("h"))
            M.MathBlock(holder)
            print(attempt(lambda: mathml(b)), attempt(lambda: mathml(M.MathParagraph(b))),
                  attempt(lambda: mathml(math_of(reloaded(in_a_deck(b))))),
                  # a look for a cycle through it ends: it holds no cycle through the holder
                  short(attempt(lambda: holder.add(b))), attempt(lambda: mathml(holder)))
        # decks made past the model: 0 a group in itself, 1 a group in a group in the first
        for which in (0, 1):
            p = handed("GroupShapesProbe", "HoldingItself", which, z.IPresentation)
            for deck in (p, reloaded(p)):
                s = deck.zeduva[0]
                counts = (len(s.shapes), len(deck.zeduva))
                walks = [lambda: s.find_shape_by_alt_text("none"), lambda: s.join_portions_with_same_formatting(),
                         lambda: z.util.SlideUtil.get_all_text_frames(deck, False),
                         lambda: s.shapes.add_clone(s.shapes[0]), lambda: deck.zeduva.add_clone(s)]
                print(set(attempt(walk) for walk in walks), counts == (len(s.shapes), len(deck.zeduva)))
    """).stdout.splitlines()
    block, group = ITSELF.format("MathBlock"), ITSELF.format("GroupShape")
    assert out == [f"{block} {block} {block} NoneType {block}"] * 2 + [f"{{'{group}'}} True"] * 4


@pytest.mark.parametrize("levels, copied", [(999, True), (1000, False), (20_000, False)])
def test_diagram_nodes_nest_to_any_depth_and_a_copy_takes_them_up_to_the_bound(build, levels, copied):
    out = build.run(prelude=PRELUDE, code=f"""
        s = z.Presentation().zeduva[0]
        s.shapes.clear()
        diagram = s.shapes.add_smart_art(0, 0, 10, 10, z.smartart.SmartArtLayoutType.BASIC_BLOCK_LIST)
        node = diagram.nodes.add_node()
        for _ in range({levels} - 1):
            node = node.child_nodes.add_node()
        print(node.level, len(diagram.all_nodes), short(attempt(lambda: s.shapes.add_clone(diagram))), len(s.shapes))
    """).stdout.splitlines()
    # the diagram on the page is the first level that a copy goes into
    assert out == [f"{levels} {levels} " + ("SmartArt 2" if copied else DEEP.format("SmartArtNode") + " 1")]
