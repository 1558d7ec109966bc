"""Animation sequences, effects, text animations and the time line through Python: the eleven types'
outside against their tables (IDs, interface sets, members in table order, entries in binding
order, host states), then a sequence's roads: the four ways of adding an effect, finding, counting,
indexing, iterating and removing effects."""
import re

import pytest

import binding_checks
from interpreter_messages import missing_argument
from probe import BUILT_INS

BARE = """
import ctypes
import probe
from probe import attempt, chain
import zelkor.zeduva as z
a = z.animation
lib = ctypes.PyDLL(z.__file__)
def symbol(stem, tail):
    return hasattr(lib, f"_Z{len(stem)}{stem}{tail}")
"""
PRELUDE = BARE + """
p = z.Presentation()
s = p.zeduva[0]
box = s.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 200, 100)
box.add_text_frame("first\\rsecond")
other = s.shapes.add_auto_shape(z.ShapeType.ELLIPSE, 300, 10, 50, 50)
chart = s.shapes.add_chart(z.charts.ChartType.PIE, 10, 200, 300, 200)
seq = s.timeline.main_sequence
E, S, T = a.EffectType, a.EffectSubtype, a.EffectTriggerType
"""

CLASS_ENTRIES = ["btp_TypeOf", "btp_CastTo", "btp_ReInterpretObj", "btp_CastAs", "btp_IsAssignable"]
INTERFACE_ENTRIES = ["btp_TypeOf", "btp_CastTo", "btp_CastAs", "btp_IsAssignable"]
SEQUENCE_METHODS = ["add_effect", "remove", "remove_at", "clear", "remove_by_shape", "get_effects_by_shape",
                    "get_effects_by_paragraph", "get_count"]
SEQUENCE_ENTRIES = ["call_000_AddEffect", "call_001_AddEffect", "call_002_AddEffect", "call_003_AddEffect",
                    "call_000_Remove", "call_000_RemoveAt", "call_000_Clear", "call_000_RemoveByShape",
                    "call_000_GetEffectsByShape", "call_000_GetEffectsByParagraph", "call_000_GetCount",
                    "get_Count", "get_TriggerShape", "set_TriggerShape"]
COLLECTION_ENTRIES = ["call_000_Add", "call_000_Remove", "call_000_RemoveAt", "call_000_Clear", "get_Count"]
EFFECT_PROPERTIES = ["sequence", "text_animation", "preset_class_type", "type", "subtype", "behaviors", "timing",
                     "target_shape", "sound", "stop_previous_sound", "after_animation_type", "after_animation_color"]
EFFECT_ENTRIES = ["get_Sequence", "get_TextAnimation", "get_PresetClassType", "set_PresetClassType", "get_Type",
                  "set_Type", "get_Subtype", "set_Subtype", "get_Behaviors", "set_Behaviors", "get_Timing",
                  "set_Timing", "get_TargetShape", "get_Sound", "set_Sound", "get_StopPreviousSound",
                  "set_StopPreviousSound", "get_AfterAnimationType", "set_AfterAnimationType",
                  "get_AfterAnimationColor", "set_AfterAnimationColor"]
TEXT_ENTRIES = ["call_000_AddEffect", "get_BuildType", "set_BuildType", "get_EffectAnimateBackgroundShape",
                "set_EffectAnimateBackgroundShape"]
NO_CONSTRUCTOR = "TypeError: type has no available constructor"
ITER, ICOL = "_IterableWrapper", "_IColWrapper"

# name, type ID, managed class (after "WrpNs_Animation."), interface set, converters (py_to_clr,
# clr_to_py), what calling it gives, public members in table order, entries in binding order.
TYPES = [
    ("Sequence", "85CADAE5", "WrpCs_Sequence_E50B5FDB", ["ISequence", ITER], (False, False), NO_CONSTRUCTOR,
     SEQUENCE_METHODS + BUILT_INS + ["count", "trigger_shape", "as_i_enumerable"],
     SEQUENCE_ENTRIES + ["btp_SqGetItem"] + CLASS_ENTRIES),
    ("ISequence", "E4F07F21", "WrpCs_ISequenc_C47C3DE4", [ITER], (True, True), NO_CONSTRUCTOR,
     SEQUENCE_METHODS + BUILT_INS + ["count", "trigger_shape", "as_i_enumerable"],
     SEQUENCE_ENTRIES + ["get_AsIEnumerable", "btp_SqGetItem"] + INTERFACE_ENTRIES),
    ("SequenceCollection", "6BE08E33", "WrpCs_Sequence_8B80B25A", ["ISequenceCollection", ITER], (False, False),
     NO_CONSTRUCTOR, ["add", "remove", "remove_at", "clear"] + BUILT_INS + ["count", "as_i_enumerable"],
     COLLECTION_ENTRIES + ["btp_SqGetItem"] + CLASS_ENTRIES),
    ("ISequenceCollection", "6AFCB763", "WrpCs_ISequenc_8A12B00B", [ITER], (False, True), NO_CONSTRUCTOR,
     ["add", "remove", "remove_at", "clear"] + BUILT_INS + ["count", "as_i_enumerable"],
     COLLECTION_ENTRIES + ["get_AsIEnumerable", "btp_SqGetItem"] + INTERFACE_ENTRIES),
    ("Effect", "CDD19AAD", "WrpCs_Effect_2D33D166", ["IEffect"], (False, False), NO_CONSTRUCTOR,
     BUILT_INS + EFFECT_PROPERTIES, EFFECT_ENTRIES + CLASS_ENTRIES),
    ("IEffect", "2C45E9D3", "WrpCs_IEffect_0CD08794", None, (True, True), NO_CONSTRUCTOR,
     BUILT_INS + EFFECT_PROPERTIES, EFFECT_ENTRIES + INTERFACE_ENTRIES),
    ("TextAnimation", "69B65F39", "WrpCs_TextAnim_C9336767", ["ITextAnimation"], (False, True), "TextAnimation",
     ["add_effect"] + BUILT_INS + ["build_type", "effect_animate_background_shape"],
     ["ctor_000_TextAnimation"] + TEXT_ENTRIES + CLASS_ENTRIES),
    ("ITextAnimation", "80D9FDF5", "WrpCs_ITextAni_E03D0B90", None, (False, True), NO_CONSTRUCTOR,
     ["add_effect"] + BUILT_INS + ["build_type", "effect_animate_background_shape"], TEXT_ENTRIES + INTERFACE_ENTRIES),
    ("AnimationTimeLine", "DF26DF0A", "WrpCs_Animatio_7FC231DD", ["IAnimationTimeLine"], (False, False),
     NO_CONSTRUCTOR, BUILT_INS + ["interactive_sequences", "main_sequence", "text_animation_collection"],
     ["get_InteractiveSequences", "get_MainSequence", "get_TextAnimationCollection"] + CLASS_ENTRIES),
    ("TextAnimationCollection", "F7E79126", "WrpCs_TextAnim_97E5D16E", ["ITextAnimationCollection", ICOL, ITER],
     (False, False), "TextAnimationCollection",
     ["contains", "count", "copy", "add"] + BUILT_INS + ["length", "as_i_collection", "as_i_enumerable"],
     ["ctor_000_TextAnimationCollection", "call_000_Add", "btp_SqGetItem", "btp_SqGetItemNoCheck"] + CLASS_ENTRIES),
    ("ITextAnimationCollection", "0E4993B9", "WrpCs_ITextAni_2E6C0AEF", [ICOL, ITER], (False, True), NO_CONSTRUCTOR,
     ["contains", "count", "copy"] + BUILT_INS + ["length", "as_i_collection", "as_i_enumerable"],
     ["get_AsICollection", "get_AsIEnumerable", "btp_SqGetItem", "btp_SqGetItemNoCheck"] + INTERFACE_ENTRIES),
]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for name, type_id, _, _, _, _, _, _ in {TYPES!r}:
            T = getattr(a, name)
            sets = [vars(T).get(n) for n in ("_additional_interfaces", "_implicit_interfaces")]
            made = attempt(T)
            stem = f"{{type_id}}_{{name}}"
            converts = (symbol(f"wrpPy_conv_py_to_clr_{{stem}}", "P7_objectP10VariantArg"),
                        symbol(f"wrpPy_conv_clr_to_py_{{stem}}", "RK14PyObjectOutArg" if name.startswith("I") else "Pv"))
            print(T.__qualname__, T.__module__, T.__base__.__name__, symbol(f"wrpPy_blts_{{stem}}_000_type_of", "P7_objectS0_"),
                  sorted(i.__name__ for i in sets[0]) if sets[0] else sets, sets[0] == sets[1],
                  converts, made if isinstance(made, str) else type(made).__name__,
                  [n for n in vars(T) if not n.startswith(("__", "_zelkor")) and not n.endswith("_interfaces")],
                  T._zelkor_clr_host, T._zelkor_clr_castable_obj)
        print(attempt(lambda: a.TextAnimation(1)), attempt(lambda: a.TextAnimationCollection(None)))
        print(attempt(lambda: a.ITextAnimation._reinterpret_obj(a.TextAnimation())))
    """).stdout.splitlines()
    assert out[:-2] == [
        f"{name} zelkor.zeduva.animation object True {sorted(sets) if sets else [None, None]} True {converts} {made} "
        f"{members} None None"
        for name, _, _, sets, converts, made, members, _ in TYPES]
    assert out[-2:] == [
        "TypeError: TextAnimation() takes at most 0 arguments (1 given) "
        "TypeError: TextAnimationCollection() takes at most 0 arguments (1 given)",
        "TypeError: cannot convert from  'zelkor.zeduva.animation.TextAnimation' to "
        "'zelkor.zeduva.animation.ITextAnimation'"]


MISSING = re.compile(r"host for the '(?:WrpNs_Zelkor\.WrpNs_Zeduva\.WrpNs_Animation\.)?(\S+) \(Assembly=WrpInterop"
                     r"\.Zelkor\.Zeduva\)' type, an error occurred - Method '(\w+)' not found")


def refusals(build, refused, names):
    """What making each named type gives while the entries are refused: None, or whether the
    failure is another binding's, with the managed class and entry of the binding message."""
    out = build.run(prelude=BARE, code=f"""
        for name in {list(names)!r}:
            T = getattr(a, name)
            try:
                T.__new__(T)
                print(None)
            except TypeError as error:
                outer = chain(error)
                print(len(outer) > 1, outer[-1][1])
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=",".join(refused))).stdout.splitlines()
    return [line if line == "None" else "{} {}.{}".format(line.split()[0], *MISSING.search(line).groups())
            for line in out]


# Refusing a type's entries from the k-th on makes its binding message name the k-th entry
# exactly when every entry before it is bound first.
test_every_type_binds_its_entries_in_order = binding_checks.stop_test(
    "zelkor.zeduva.animation", "WrpNs_Animation",
    [(name, cls, entries) for name, _, cls, *_, entries in TYPES])


GENERIC = "Zelkor.WrpGen.Generic.SiApiEnumerable_{}.GetEnumerator"
ANIMATION = "WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Animation.{}.btp_IsAssignable"
ORDER = ["Sequence", "ISequence", "SequenceCollection", "ISequenceCollection", "Effect", "TextAnimation",
         "AnimationTimeLine", "TextAnimationCollection", "ITextAnimationCollection"]


@pytest.mark.parametrize("refused, outcomes", [
    # The sequence asks the enumeration of its effects before its interface.
    ([GENERIC.format("0CD08794"), ANIMATION.format("WrpCs_ISequenc_C47C3DE4")],
     ["True Zelkor.WrpGen.Generic.SiApiEnumerable_0CD08794.GetEnumerator", "False WrpCs_ISequenc_C47C3DE4.btp_IsAssignable",
      "None", "None", "None", "None", "None", "None", "None"]),
    ([ANIMATION.format("WrpCs_ISequenc_C47C3DE4")],
     ["True WrpCs_ISequenc_C47C3DE4.btp_IsAssignable", "False WrpCs_ISequenc_C47C3DE4.btp_IsAssignable"]
     + ["None"] * 7),
    ([GENERIC.format("C47C3DE4"), ANIMATION.format("WrpCs_ISequenc_8A12B00B")],
     ["None", "None", "True Zelkor.WrpGen.Generic.SiApiEnumerable_C47C3DE4.GetEnumerator",
      "False WrpCs_ISequenc_8A12B00B.btp_IsAssignable"] + ["None"] * 5),
    # Classes that use no other type's functions ask their own binding only.
    ([ANIMATION.format(c) for c in ("WrpCs_IEffect_0CD08794", "WrpCs_ITextAni_E03D0B90")]
     + ["WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_IAnimati_2E8FB32D.get_MainSequence"], ["None"] * 9),
    # The text animations' collection: their enumeration, the interop collection, then its interface.
    ([GENERIC.format("E03D0B90"), "Zelkor.WrpGen.Interop.SiApiCntCollection.SqLength"],
     ["None"] * 7 + ["True Zelkor.WrpGen.Generic.SiApiEnumerable_E03D0B90.GetEnumerator"] * 2),
    (["Zelkor.WrpGen.Interop.SiApiCntCollection.SqLength", ANIMATION.format("WrpCs_ITextAni_2E6C0AEF")],
     ["None"] * 7 + ["True Zelkor.WrpGen.Interop.SiApiCntCollection.SqLength",
                     "False WrpCs_ITextAni_2E6C0AEF.btp_IsAssignable"]),
    ([ANIMATION.format("WrpCs_ITextAni_2E6C0AEF")],
     ["None"] * 7 + ["True WrpCs_ITextAni_2E6C0AEF.btp_IsAssignable", "False WrpCs_ITextAni_2E6C0AEF.btp_IsAssignable"]),
])
def test_host_states_ask_their_bindings_in_order(build, refused, outcomes):
    assert refusals(build, refused, ORDER) == outcomes


def test_effects_are_added_for_shapes_paragraphs_and_charts(build):
    out = build.run(prelude=PRELUDE, code="""
        first = box.text_frame.paragraphs[0]
        second = box.text_frame.paragraphs[1]
        made = [seq.add_effect(box, E.FADE, S.NONE, T.ON_CLICK),
                seq.add_effect(second, E.FLY, S.LEFT, T.WITH_PREVIOUS),
                seq.add_effect(paragraph=first, effect_type=E.WIPE, subtype=S.DOWN, trigger_type=T.AFTER_PREVIOUS),
                seq.add_effect(chart, a.EffectChartMajorGroupingType.BY_CATEGORY, 2, E.APPEAR, S.NONE, T.ON_CLICK),
                seq.add_effect(chart, a.EffectChartMinorGroupingType.BY_ELEMENT_IN_SERIES, 1, 3, E.ZOOM, S.IN,
                               T.ON_CLICK)]
        for e in made:
            print(type(e).__name__, repr(e), e.type.name, e.subtype.name, e.target_shape == box, e.target_shape == chart,
                  e.sequence == seq, type(e.sequence).__name__)
        print(seq.count, [seq[i] == e for i, e in enumerate(made)], [e == m for e, m in zip(seq, made)])
        print(seq.get_count(box), seq.get_count(chart), seq.get_count(other), seq.get_count(None))
        found = seq.get_effects_by_shape(box)
        print(type(found).__name__, len(found), list(found) == made[:3], seq.get_effects_by_shape(other).length)
        print([list(seq.get_effects_by_paragraph(p)) == [m] for p, m in ((first, made[2]), (second, made[1]))],
              len(seq.get_effects_by_paragraph(other.text_frame.paragraphs[0])))
    """).stdout.splitlines()
    assert out == [
        "Effect FADE NONE ON_CLICK FADE NONE True False True Sequence",
        "Effect FLY LEFT WITH_PREVIOUS FLY LEFT True False True Sequence",
        "Effect WIPE DOWN AFTER_PREVIOUS WIPE DOWN True False True Sequence",
        "Effect APPEAR NONE ON_CLICK by BY_CATEGORY 2 APPEAR NONE False True True Sequence",
        "Effect ZOOM IN ON_CLICK by BY_ELEMENT_IN_SERIES 1 3 ZOOM IN False True True Sequence",
        "5 [True, True, True, True, True] [True, True, True, True, True]",
        "3 2 0 0",
        "_ArrayWrapper_0CD08794 3 True 0",
        "[True, True] 0",
    ]


def test_add_effect_refusals(build):
    out = build.run(prelude=PRELUDE, code="""
        major = a.EffectChartMajorGroupingType.BY_SERIES
        for call in (lambda: seq.add_effect(chart, major, 0, E.FADE, S.NONE),
                     lambda: seq.add_effect(box, 39, S.NONE, T.ON_CLICK),
                     lambda: seq.add_effect(None, E.FADE, S.NONE, T.ON_CLICK),
                     lambda: seq.add_effect(box.text_frame, E.FADE, S.NONE, T.ON_CLICK),
                     lambda: seq.add_effect(chart, major, -1, E.FADE, S.NONE, T.ON_CLICK)):
            print(" | ".join(attempt(call).splitlines()))
        print(seq.count)
    """).stdout.splitlines()
    assert out == [
        "TypeError: " + str(["add_effect() takes at most 4 arguments (5 given)"] * 2 + [
            missing_argument("add_effect", "trigger_type", 6),
            "can't build EffectChartMinorGroupingType value from 'EffectChartMajorGroupingType'"]),
        "TypeError: [\"can't build EffectType value from 'int'\", \"can't build IParagraph value from 'zelkor.zeduva.AutoShape'\", "
        "\"can't build IChart value from 'zelkor.zeduva.AutoShape'\", \"can't build IChart value from 'zelkor.zeduva.AutoShape'\"]",
        # None passes the shape converter, so the shape overload decides.
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'shape')",
        # The given values convert before the parser misses the chart overloads' further ones.
        "TypeError: [\"can't build IShape value from 'zelkor.zeduva.TextFrame'\", "
        "\"can't build IParagraph value from 'zelkor.zeduva.TextFrame'\", "
        "\"can't build IChart value from 'zelkor.zeduva.TextFrame'\", \"can't build IChart value from 'zelkor.zeduva.TextFrame'\"]",
        "RuntimeError: Proxy error(System.ArgumentOutOfRangeException): The index cannot be negative. "
        "(Parameter 'index') | Actual value was -1.",
        "0",
    ]


def test_effects_are_indexed_iterated_and_removed(build):
    out = build.run(prelude=PRELUDE, code="""
        made = [seq.add_effect(shape, t, S.NONE, T.ON_CLICK)
                for shape, t in ((box, E.FADE), (other, E.FLY), (box, E.WIPE), (other, E.ZOOM), (box, E.SPIN))]
        print(attempt(lambda: seq[5]), attempt(lambda: seq[-1]), attempt(lambda: seq[2 ** 40]),
              attempt(lambda: seq[0:2]), attempt(lambda: len(seq)))
        print([e.type.name for e in seq], made[1] in seq, type(iter(seq)).__name__)
        seq.remove(made[1])
        print([e.type.name for e in seq], made[1].sequence, made[0].sequence == seq)
        seq.remove_at(0)
        print([e.type.name for e in seq], attempt(lambda: seq.remove_at(9)).split(":")[0])
        seq.remove_by_shape(box)
        print([e.type.name for e in seq], attempt(lambda: seq.remove(box)))
        seq.clear()
        print(seq.count, list(seq), made[3].sequence)
        it = seq.as_i_enumerable
        print(type(it).__name__, it == seq)
    """).stdout.splitlines()
    assert out == [
        "IndexError: list index out of range IndexError: list index out of range IndexError: list index out of range "
        "TypeError: sequence index must be integer, not 'slice' TypeError: object of type 'zelkor.zeduva.animation.Sequence' has no len()",
        "['FADE', 'FLY', 'WIPE', 'ZOOM', 'SPIN'] True _IterWrapper_0CD08794",
        "['FADE', 'WIPE', 'ZOOM', 'SPIN'] None True",
        "['WIPE', 'ZOOM', 'SPIN'] RuntimeError",
        "['ZOOM'] TypeError: can't build IEffect value from 'zelkor.zeduva.AutoShape'",
        "0 [] None",
        "Sequence True",
    ]


# Each step changes the main sequence or what it animates after its effects were found by shape;
# the finds and counts by shape after it agree with a walk of the effects in order.
BY_SHAPE_STEPS = [
    "pass",
    "seq.add_effect(other, E.SPIN, S.NONE, T.ON_CLICK); seq.add_effect(box.text_frame.paragraphs[1], E.FLY, S.LEFT, T.ON_CLICK)",
    "seq.remove(seq[1]); seq.remove_at(0)",
    "seq.remove_by_shape(other); seq.add_effect(other, E.ZOOM, S.NONE, T.ON_CLICK)",
    "s.timeline.text_animation_collection.add().add_effect(E.DISSOLVE, S.NONE, T.ON_CLICK)",
    "box.text_frame.paragraphs.remove_at(1)",
    "s.shapes.remove(chart)",
    "p = reloaded(p); s = p.zeduva[0]; seq = s.timeline.main_sequence; box, other = s.shapes[0], s.shapes[1]",
    "seq.add_effect(box, E.WIPE, S.DOWN, T.ON_CLICK); seq.remove_at(0)",
    "s.shapes.remove(other)",
    "seq.clear(); seq.add_effect(box, E.FADE, S.NONE, T.ON_CLICK)",
]


def test_effects_found_by_shape_follow_every_change_of_the_sequence(build):
    out = build.run(prelude=PRELUDE + "from decks import reloaded\n", code=f"""
        for shape, t in ((box, E.FADE), (other, E.FLY), (box, E.WIPE), (chart, E.ZOOM), (other, E.SPIN), (box, E.BLINK)):
            seq.add_effect(shape, t, S.NONE, T.ON_CLICK)
        seq.add_effect(box.text_frame.paragraphs[0], E.FLY, S.LEFT, T.ON_CLICK)
        for step in {BY_SHAPE_STEPS!r}:
            exec(step)
            shapes = list(s.shapes)
            found = [[e.type.name for e in seq.get_effects_by_shape(x)] for x in shapes]
            walked = [[e.type.name for e in seq if e.target_shape == x] for x in shapes]
            counts = [seq.get_count(x) for x in shapes]
            print(found == walked and counts == [len(w) for w in walked], found, counts)
    """).stdout.splitlines()
    assert [line.split(" ")[0] for line in out] == ["True"] * len(BY_SHAPE_STEPS), out


def test_the_interfaces_serve_the_same_roads(build):
    out = build.run(prelude=PRELUDE, code="""
        view = a.ISequence._cast_to(seq).value
        e = view.add_effect(paragraph=box.text_frame.paragraphs[0], effect_type=E.FADE, subtype=S.NONE,
                            trigger_type=T.ON_CLICK)
        view.add_effect(chart, a.EffectChartMinorGroupingType.BY_ELEMENT_IN_CATEGORY, 0, 1, E.FLY, S.UP, T.ON_CLICK)
        print(type(view).__name__, view.count, seq.count, view[0] == e, [x.type.name for x in view], view.get_count(box),
              len(view.get_effects_by_shape(chart)), attempt(lambda: view[2]), type(view.as_i_enumerable).__name__)
        view.trigger_shape = other
        view.remove(e)
        print(seq.trigger_shape == other, seq.count, repr(seq[0]))
        view.remove_by_shape(chart)
        view.add_effect(box, E.FADE, S.NONE, T.ON_CLICK)
        view.remove_at(0)
        print(seq.count)
        view.add_effect(box, E.FADE, S.NONE, T.ON_CLICK)
        view.clear()
        print(seq.count)
        sequences = a.ISequenceCollection._cast_to(s.timeline.interactive_sequences).value
        made = sequences.add(other)
        print(type(sequences).__name__, type(made).__name__, sequences.count, sequences[0] == made,
              [q == made for q in sequences])
        sequences.remove(made)
        sequences.add(box)
        sequences.remove_at(0)
        sequences.add(box)
        sequences.clear()
        print(sequences.count)
        texts = a.ITextAnimationCollection._cast_to(s.timeline.text_animation_collection).value
        first = s.timeline.text_animation_collection.add()
        print(type(texts).__name__, len(texts), texts.length, texts[-1] == first, texts[0:1] == [first], first in texts,
              texts.count(first), type(texts.as_i_collection).__name__)
    """).stdout.splitlines()
    assert out == [
        "ISequence 2 2 True ['FADE', 'FLY'] 1 1 IndexError: list index out of range Sequence",
        "True 1 FLY UP ON_CLICK by BY_ELEMENT_IN_CATEGORY 0 1",
        "0",
        "0",
        "ISequenceCollection Sequence 1 True [True]",
        "0",
        "ITextAnimationCollection 1 1 True True True 1 TextAnimationCollection",
    ]


# (how slide s's time line is given a shape of slide t: `shape`, or a paragraph or chart of t)
OTHER_SLIDES = [
    "seq.add_effect(shape, a.EffectType.FLY, a.EffectSubtype.NONE, a.EffectTriggerType.ON_CLICK)",
    "seq.add_effect(shape.text_frame.paragraphs[0], a.EffectType.FLY, a.EffectSubtype.NONE, a.EffectTriggerType.ON_CLICK)",
    "seq.add_effect(pie, a.EffectChartMajorGroupingType.BY_SERIES, 0, a.EffectType.FADE, a.EffectSubtype.NONE, "
    "a.EffectTriggerType.ON_CLICK)",
    "seq.add_effect(node.text_frame.paragraphs[0], a.EffectType.FLY, a.EffectSubtype.NONE, a.EffectTriggerType.ON_CLICK)",
    "s.timeline.interactive_sequences.add(shape)",
    "setattr(clicked, 'trigger_shape', shape)",
]


def test_a_shape_of_another_slide_is_refused_by_effects_and_triggers(build):
    # Each route refuses a shape of slide t for slide s's time line, with nothing changed, and a
    # clone of s animates its own shapes alone; a shape of s is taken by each route.
    out = build.run(prelude=PRELUDE + f"CASES = {OTHER_SLIDES!r}\n", code="""
        t = p.zeduva.add_empty_slide(p.layout_zeduva[0])
        clicked = s.timeline.interactive_sequences.add(box)
        def state():
            return (seq.count, s.timeline.interactive_sequences.count, clicked.trigger_shape.name)
        for case in CASES:
            shape = t.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10)
            shape.add_text_frame("t")
            pie = t.shapes.add_chart(z.charts.ChartType.PIE, 10, 200, 300, 200)
            node = t.shapes.add_smart_art(0, 0, 100, 100, z.smartart.SmartArtLayoutType.BASIC_BLOCK_LIST).all_nodes.add_node()
            node.text_frame.text = "node"
            before = state()
            print(attempt(lambda: eval(case)), state() == before)
        clone = p.zeduva.add_clone(s)
        print({e.target_shape.name for e in clone.timeline.main_sequence} <= {x.name for x in clone.shapes})
        node = s.shapes.add_smart_art(0, 0, 100, 100, z.smartart.SmartArtLayoutType.BASIC_BLOCK_LIST).all_nodes.add_node()
        node.text_frame.text = "node"
        for case in CASES:
            shape, pie = other, chart
            print(type(attempt(lambda: eval(case))).__name__)
    """).stdout.splitlines()
    refused = "RuntimeError: Proxy error(System.ArgumentException): The shape is on another slide. (Parameter '{}')"
    assert out[:len(OTHER_SLIDES)] == [f"{refused.format(name)} True"
                                       for name in ("shape", "paragraph", "chart", "paragraph", "shape_trigger", "value")]
    assert out[len(OTHER_SLIDES):] == ["True", "Effect", "Effect", "Effect", "Effect", "Sequence", "NoneType"]
