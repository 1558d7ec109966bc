"""The image transforms of a picture: the four list types against their tables, their bindings and
host states; the list protocol over a picture's transforms; the add methods, each making its
transform from its arguments on the picture's slide; the list in effect; and a cloned slide's
picture with transforms of its own."""
import re

import pytest

import binding_checks
from interpreter_messages import missing_argument, noargs
from probe import BUILT_INS, CLASS_TAIL, INTERFACE_TAIL

PRELUDE = """
import zelkor.zeduva as z
import probe
from probe import attempt, chain
E = z.effects
PNG = b"\\x89PNG\\r\\n\\x1a\\n\\0\\0\\0\\rIHDR" + (20).to_bytes(4, "big") + (10).to_bytes(4, "big") + b"\\x08\\x02\\0\\0\\0"
def deck():
    # A presentation whose first slide holds a picture frame; the frame's list of transforms.
    p = z.Presentation()
    frame = p.zeduva[0].shapes.add_picture_frame(z.ShapeType.RECTANGLE, 10, 10, 20, 10, p.images.add_image(PNG))
    return p, frame, frame.picture_format.picture.image_transform
def another(p):
    # The list of transforms of a picture frame on a new slide of the presentation.
    slide = p.zeduva.add_empty_slide(p.zeduva[0].layout_slide)
    frame = slide.shapes.add_picture_frame(z.ShapeType.RECTANGLE, 10, 10, 20, 10, p.images[0])
    return slide, frame.picture_format.picture.image_transform
def op():
    # A plain transform, standing alone.
    return probe.effect("ImageTransformOperation", E.IImageTransformOperation)
"""

KINDS = ["AlphaBiLevel", "AlphaCeiling", "AlphaFloor", "AlphaInverse", "AlphaModulate", "AlphaModulateFixed",
         "AlphaReplace", "BiLevel", "Blur", "ColorChange", "ColorReplace", "Duotone", "FillOverlay", "GrayScale", "HSL",
         "Luminance", "Tint"]
ADDS = ["add_alpha_bi_level_effect", "add_alpha_ceiling_effect", "add_alpha_floor_effect", "add_alpha_inverse_effect",
        "add_alpha_modulate_effect", "add_alpha_modulate_fixed_effect", "add_alpha_replace_effect", "add_bi_level_effect",
        "add_blur_effect", "add_color_change_effect", "add_color_replace_effect", "add_duotone_effect",
        "add_fill_overlay_effect", "add_gray_scale_effect", "add_hsl_effect", "add_luminance_effect", "add_tint_effect"]
ADD_ENTRIES = [f"call_000_Add{kind}Effect" for kind in KINDS]
LIST_METHODS = ["append", "remove", "clear", "extend", "contains", "count", "copy", "remove_at"] + ADDS
ITEMS = ["btp_SqGetItem", "btp_SqGetItemNoCheck"]

# (type, own name of its binding class, base, interfaces, what calling it gives, members in table
# order, entries in binding order)
SURFACES = [
    ("IImageTransformOperationCollection", "WrpCs_IImageTr_497D3F9E", "object", ["_IterableWrapper"],
     "TypeError: type has no available constructor", LIST_METHODS + BUILT_INS + ["length", "as_i_enumerable"],
     ["call_000_RemoveAt"] + ADD_ENTRIES + ["get_AsIEnumerable"] + ITEMS + INTERFACE_TAIL),
    ("ImageTransformOperationCollection", "WrpCs_ImageTra_80ED29F1", "PVIObject",
     ["IImageTransformOperationCollection", "IPresentationComponent", "ISlideComponent", "_IterableWrapper"],
     "TypeError: type has no available constructor",
     LIST_METHODS + BUILT_INS + ["length", "slide", "presentation", "as_i_enumerable"],
     ["call_000_RemoveAt"] + ADD_ENTRIES + ITEMS + CLASS_TAIL),
    ("IImageTransformOCollectionEffectiveData", "WrpCs_IImageTr_EEE68F33", "object", ["_IColWrapper", "_IterableWrapper"],
     "TypeError: type has no available constructor",
     ["contains", "count", "copy"] + BUILT_INS + ["length", "as_i_collection", "as_i_enumerable"],
     ["get_AsICollection", "get_AsIEnumerable"] + ITEMS + INTERFACE_TAIL),
    ("ImageTransformOCollectionEffectiveData", "WrpCs_ImageTra_8F66CBB5", "object",
     ["IImageTransformOCollectionEffectiveData", "_IColWrapper", "_IterableWrapper"],
     "ImageTransformOCollectionEffectiveData",
     ["contains", "count", "copy"] + BUILT_INS + ["length", "as_i_collection", "as_i_enumerable"],
     ["ctor_000_ImageTransformOCollectionEffectiveData"] + ITEMS + CLASS_TAIL),
]


def test_each_type_has_its_base_interfaces_and_members_in_table_order(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for name in {[s[0] for s in SURFACES]!r}:
            T = getattr(E, name)
            made = attempt(T)
            print(T.__name__, T.__base__.__name__, sorted(i.__name__ for i in vars(T)["_additional_interfaces"]),
                  vars(T)["_additional_interfaces"] == vars(T)["_implicit_interfaces"],
                  made if isinstance(made, str) else type(made).__name__)
            print(probe.members(T))
    """).stdout.splitlines()
    assert out == [line for name, _, base, interfaces, made, members, _ in SURFACES
                   for line in (f"{name} {base} {interfaces} True {made}", str(members))]


test_each_binding_stops_at_its_first_missing_entry = binding_checks.stop_test(
    "zelkor.zeduva.effects", "WrpNs_Effects",
    [(name, wrapper, entries) for name, wrapper, *_, entries in SURFACES])


GENERIC = "Zelkor.WrpGen.Generic.{}"
EFFECTS = "WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Effects.{}"
ROOT = "WrpNs_Zelkor.WrpNs_Zeduva.{}"
# Per type, the bindings its host state asks after its own, in order: an entry that each binds.
REFERENCES = {
    "IImageTransformOperationCollection": [GENERIC.format("SiApiCntCollection_E74219A4.CountOf"),
                                           GENERIC.format("SiApiEnumerable_E74219A4.GetEnumerator")],
    "ImageTransformOperationCollection": [ROOT.format("WrpCs_PVIObjec_40CEE1FE.btp_IsAssignable"),
                                          GENERIC.format("SiApiCntCollection_E74219A4.CountOf"),
                                          GENERIC.format("SiApiEnumerable_E74219A4.GetEnumerator"),
                                          ROOT.format("WrpCs_ISlideCo_432D516C.btp_IsAssignable"),
                                          ROOT.format("WrpCs_IPresent_E2607843.btp_IsAssignable"),
                                          EFFECTS.format("WrpCs_IImageTr_497D3F9E.btp_IsAssignable")],
    "IImageTransformOCollectionEffectiveData": [GENERIC.format("SiApiEnumerable_9BC33311.GetEnumerator"),
                                                "Zelkor.WrpGen.Interop.SiApiCntCollection.SqLength"],
    "ImageTransformOCollectionEffectiveData": [GENERIC.format("SiApiEnumerable_9BC33311.GetEnumerator"),
                                               "Zelkor.WrpGen.Interop.SiApiCntCollection.SqLength",
                                               EFFECTS.format("WrpCs_IImageTr_EEE68F33.btp_IsAssignable")],
}
MISSING = re.compile(r"host for the '(\S+) \(Assembly=WrpInterop\.Zelkor\.Zeduva\)' type, an error occurred - "
                     r"Method '(\w+)' not found")


def pairs(references, shadowed=()):
    """Each reference broken together with the one after it, which must not be reported; a
    reference in `shadowed` is asked by the base too, which then reports it first."""
    cases = [((first, second), first) for first, second in zip(references, references[1:]) if second not in shadowed]
    return cases + [((references[-1],), references[-1])]


CASES = [(name, refused, reported) for name, refs in REFERENCES.items()
         for refused, reported in pairs(refs, REFERENCES["ImageTransformOperationCollection"][3:5])]


@pytest.mark.parametrize("name, refused, reported", CASES)
def test_host_states_ask_their_references_in_order(build, name, refused, reported):
    out = build.run(prelude=PRELUDE, code=f"""
        T = getattr(E, {name!r})
        try:
            T.__new__(T)
            print(None)
        except TypeError as error:
            print([n for n, _ in chain(error)], chain(error)[-1][1])
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=",".join(refused))).stdout.splitlines()
    names, _, message = out[0].partition("] ")
    assert (names, ".".join(MISSING.search(message).groups())) == ("['TypeError', 'TypeError'", reported)


def test_a_picture_lists_its_transforms_like_a_python_list(build):
    out = build.run(prelude=PRELUDE, code="""
        p, frame, ts = deck()
        a, b, c = op(), op(), op()
        ts.extend((a, b, c))
        print(type(ts).__name__, len(ts), ts.length, [type(t).__name__ for t in ts], ts.slide == p.zeduva[0])
        print(ts[-1] == c, ts[True] == b, ts[::-1] == [c, b, a], ts[0:3:2] == [a, c], ts[5:2])
        for key in (-4, 3, 2 ** 40, 1.5, "0"):
            print(attempt(lambda: ts[key]))
        print(attempt(lambda: ts[::0]))
        print(a in ts, ts.contains(a), ts.count(a), attempt(lambda: 1 in ts), attempt(lambda: ts.count(1)))
        print(ts.copy() == ts * 1 == [a, b, c], ts * 0, ts * -2, ts + (a,) == [a, b, c, a], ts.copy() is not ts.copy())
        same = ts
        same += [a]
        print(same is ts, len(ts), ts.count(a))
        ts *= 2
        print(len(ts), list(ts) == [a, b, c, a] * 2)
        ts.clear()
        print(len(ts), attempt(lambda: ts.remove(a)))
        ts.append(a)
        ts.append(b)
        ts.remove(a)
        print(list(ts) == [b])
    """).stdout.splitlines()
    assert out == [
        "ImageTransformOperationCollection 3 3 ['ImageTransformOperation', 'ImageTransformOperation', "
        "'ImageTransformOperation'] True",
        "True True True True []",
        "IndexError: list index out of range",
        "IndexError: list index out of range",
        "IndexError: list index out of range",
        "TypeError: list indices must be integers or slices, not float",
        "TypeError: list indices must be integers or slices, not str",
        "ValueError: slice step cannot be zero",
        "True True 1 TypeError: can't build IImageTransformOperation value from 'int' "
        "TypeError: can't build IImageTransformOperation value from 'int'",
        "True [] [] True True",
        "True 4 2",
        "8 True",
        "0 ValueError: list.remove(x): x not in list",
        "True",
    ]


def test_extend_keeps_what_it_added_before_a_refused_item_and_remove_at_counts_from_the_start(build):
    out = build.run(prelude=PRELUDE, code="""
        p, frame, ts = deck()
        a, b = op(), op()
        print(attempt(lambda: ts.extend([a, b, 1])), list(ts) == [a, b])
        print(attempt(lambda: ts.extend(5)), attempt(lambda: ts.append("a")), len(ts))
        ts.extend(iter([b]))
        print(list(ts) == [a, b, b])
        # Another list's transforms, and the list's own, taken as they were before.
        other = another(p)[1]
        c = other.add_gray_scale_effect()
        ts.extend(other)
        ts.extend(ts)
        print(len(ts), ts[3] == c, ts[-1] == c, len(other))
        for _ in range(5):
            ts.remove_at(3)
        # -1 reaches the list as it is: it names no transform, and the last one stays.
        print(attempt(lambda: ts.remove_at(-1)).split(":")[0], len(ts))
        ts.remove_at(0)
        print(list(ts) == [b, b], attempt(lambda: ts.remove_at(2)).split(":")[0], attempt(lambda: ts.remove_at("0")))
    """).stdout.splitlines()
    assert out == [
        "TypeError: can't build IImageTransformOperation value from 'int' True",
        "ValueError: argument must be iterable or sequence "
        "TypeError: can't build IImageTransformOperation value from 'str' 2",
        "True",
        "8 True True 1",
        "RuntimeError 3",
        "True RuntimeError TypeError: can't build 'Int32' from 'str'",
    ]


def test_the_interface_view_answers_through_its_own_binding(build):
    out = build.run(prelude=PRELUDE, code="""
        p, frame, ts = deck()
        view = E.IImageTransformOperationCollection._cast_to(ts).value
        a = op()
        view.append(a)
        made = view.add_gray_scale_effect()
        print(type(view).__name__, len(view), view[0] == a, ts[1] == made, type(view[-1]).__name__,
              type(view.as_i_enumerable).__name__, type(ts.as_i_enumerable).__name__, list(view) == list(ts))
        view.remove_at(0)
        print(len(ts), ts[0] == made, a.slide)
    """).stdout.splitlines()
    assert out == ["IImageTransformOperationCollection 2 True True GrayScale ImageTransformOperationCollection "
                   "ImageTransformOperationCollection True", "1 True None"]


def test_transforms_lie_on_the_pictures_slide_while_they_are_in_its_list(build):
    out = build.run(prelude=PRELUDE, code="""
        p, frame, ts = deck()
        a, b = op(), op()
        print(a.slide, a.presentation)
        ts.append(a)
        ts += [b]
        print(a.slide == p.zeduva[0], b.presentation == p)
        ts.remove(a)
        ts.clear()
        print(a.slide, b.slide)
    """).stdout.splitlines()
    assert out == ["None None", "True True", "None None"]


def test_a_transform_held_twice_lies_where_it_is_still_held(build):
    # In two pictures' lists, or twice in one, a transform lies on a slide until the last place
    # that holds it lets it go.
    out = build.run(prelude=PRELUDE, code="""
        p, _, first = deck()
        slide, second = another(p)
        t = first.add_blur_effect(2, False)
        second.append(t)
        first.append(t)
        where = lambda: (t.slide == p.zeduva[0], t.slide == slide, t.slide is None)
        print(where())
        first.remove(t)
        print(where())
        first.clear()
        print(where(), len(second))
        second.remove(t)
        print(where())
    """).stdout.splitlines()
    assert out == ["(True, False, False)", "(True, False, False)", "(False, True, False) 1", "(False, False, True)"]


# add method, its arguments, the class made, what its settings read back, and what its view in
# effect reads back (the view cast to its own interface)
ADDED = [
    ("add_alpha_bi_level_effect", "0.25", "AlphaBiLevel", "t.threshold", "v.threshold", "0.25 0.25"),
    ("add_alpha_ceiling_effect", "", "AlphaCeiling", "''", "''", " "),
    ("add_alpha_floor_effect", "", "AlphaFloor", "''", "''", " "),
    ("add_alpha_inverse_effect", "", "AlphaInverse", "''", "''", " "),
    ("add_alpha_modulate_effect", "", "AlphaModulate", "''", "''", " "),
    ("add_alpha_modulate_fixed_effect", "amount=40", "AlphaModulateFixed", "t.amount", "v.amount", "40.0 40.0"),
    ("add_alpha_replace_effect", "0.1", "AlphaReplace", "''", "v.alpha", " 0.10000000149011612"),
    ("add_bi_level_effect", "threshold=0.75", "BiLevel", "''", "v.threshold", " 0.75"),
    ("add_blur_effect", "2, True", "Blur", "(t.radius, t.grow)", "(v.radius, v.grow)", "(2.0, True) (2.0, True)"),
    ("add_color_change_effect", "", "ColorChange", "type(t.from_color).__name__", "''", "ColorFormat "),
    ("add_color_replace_effect", "", "ColorReplace", "type(t.color).__name__", "''", "ColorFormat "),
    ("add_duotone_effect", "", "Duotone", "type(t.color1).__name__", "''", "ColorFormat "),
    ("add_fill_overlay_effect", "", "FillOverlay", "type(t.fill_format).__name__", "''", "FillFormat "),
    ("add_gray_scale_effect", "", "GrayScale", "''", "''", " "),
    ("add_hsl_effect", "10, saturation=0.5, luminance=-0.5", "HSL", "''", "(v.hue, v.saturation, v.luminance)",
     " (10.0, 0.5, -0.5)"),
    ("add_luminance_effect", "0.5, 0.25", "Luminance", "''", "(v.brightness, v.contrast)", " (0.5, 0.25)"),
    ("add_tint_effect", "amount=0.5, hue=90", "Tint", "''", "(v.hue, v.amount)", " (90.0, 0.5)"),
]


def test_each_add_method_makes_its_transform_from_its_arguments_at_the_end_of_the_list(build):
    out = build.run(prelude=PRELUDE, code=f"""
        p, frame, ts = deck()
        ts.append(op())
        box = p.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10)
        box.fill_format.fill_type = z.FillType.PICTURE
        filled = box.fill_format.picture_fill_format.picture.image_transform
        for method, args, kind, settings, seen, _ in {ADDED!r}:
            t = eval("ts." + method + "(" + args + ")")
            eval("filled." + method + "(" + args + ")")
            views = box.fill_format.get_effective().picture_fill_format.picture.image_transform
            v = getattr(E, "I" + kind + "EffectiveData")._cast_to(views[-1]).value
            print(type(t).__name__, ts[-1] == t, t.slide == p.zeduva[0], type(views[-1]).__name__, eval(settings), eval(seen))
        print(len(ts), [type(t).__name__ for t in ts][1:] == {KINDS!r}, len(views))
    """).stdout.splitlines()
    assert out == [f"{kind} True True IEffectEffectiveData {readback}" for _, _, kind, _, _, readback in ADDED] + [
        "18 True 17"]


def test_add_methods_refuse_what_their_parameters_do_not_take(build):
    out = build.run(prelude=PRELUDE, code="""
        p, frame, ts = deck()
        for call in (lambda: ts.add_alpha_ceiling_effect(1), lambda: ts.add_blur_effect(1.5, 1),
                     lambda: ts.add_hsl_effect(1, 2), lambda: ts.add_bi_level_effect("x"),
                     lambda: ts.add_tint_effect(True, 1), lambda: ts.add_blur_effect(radius=None, grow=False)):
            print(attempt(call))
        print(len(ts))
    """).stdout.splitlines()
    assert out == [
        f"TypeError: {noargs('ImageTransformOperationCollection.add_alpha_ceiling_effect')} (1 given)",
        "TypeError: can't build bool from 'int'",
        f"TypeError: {missing_argument('add_hsl_effect', 'luminance', 3)}",
        "TypeError: can't build 'Single' from 'str'",
        "TypeError: can't build 'Single' from 'bool'",
        "TypeError: can't build 'Double' from 'NoneType'",
        "0",
    ]


def test_the_list_in_effect_is_read_only_and_follows_the_transforms(build):
    out = build.run(prelude=PRELUDE, code="""
        p, frame, ts = deck()
        box = p.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10)
        box.fill_format.fill_type = z.FillType.PICTURE
        filled = box.fill_format.picture_fill_format.picture.image_transform
        empty = box.fill_format.get_effective().picture_fill_format.picture.image_transform
        filled.add_blur_effect(3, False)
        filled.add_gray_scale_effect()
        views = box.fill_format.get_effective().picture_fill_format.picture.image_transform
        print(type(empty).__name__, len(empty), type(views).__name__, len(views), views.length)
        first = E.IBlurEffectiveData._cast_to(views[0]).value
        print(first.radius, first.grow, [type(v).__name__ for v in views[::-1]], views[-1] in views, 1 in views,
              views.count(views[0]), attempt(lambda: views[2]))
        print(len(views + [1]), views * 2 == views.copy() * 2, views * 0, type(views.as_i_collection).__name__,
              type(views.as_i_enumerable).__name__)
        same = views
        same += [1]
        print(same is views, type(same).__name__, len(views))
        def assign():
            views[0] = None
        print([hasattr(views, n) for n in ("append", "remove", "clear", "extend", "remove_at")], attempt(assign))
        made = E.ImageTransformOCollectionEffectiveData()
        print(len(made), made.copy(), attempt(lambda: E.ImageTransformOCollectionEffectiveData(1)))
    """).stdout.splitlines()
    assert out == [
        "ImageTransformOCollectionEffectiveData 0 ImageTransformOCollectionEffectiveData 2 2",
        "3.0 False ['IEffectEffectiveData', 'IEffectEffectiveData'] True False 1 IndexError: list index out of range",
        "3 True [] ImageTransformOCollectionEffectiveData ImageTransformOCollectionEffectiveData",
        "False list 2",
        "[False, False, False, False, False] TypeError: "
        "'zelkor.zeduva.effects.ImageTransformOCollectionEffectiveData' object does not support item assignment",
        "0 [] TypeError: ImageTransformOCollectionEffectiveData() takes at most 0 arguments (1 given)",
    ]


def test_a_cloned_slide_keeps_copies_of_its_pictures_transforms(build):
    out = build.run(prelude=PRELUDE, code="""
        p, frame, ts = deck()
        ts.add_blur_effect(2.5, True)
        ts.add_alpha_bi_level_effect(0.5)
        clone = p.zeduva.add_clone(p.zeduva[0])
        copied = [s for s in clone.shapes if type(s).__name__ == "PictureFrame"][0].picture_format.picture.image_transform
        print([type(t).__name__ for t in copied], copied[0].radius, copied[0].grow, copied[1].threshold,
              copied[0].slide == clone, copied[0] != ts[0])
        copied[0].radius = 9
        copied.remove_at(1)
        print(ts[0].radius, len(ts), len(copied))
    """).stdout.splitlines()
    assert out == ["['Blur', 'AlphaBiLevel'] 2.5 True 0.5 True True", "2.5 2 1"]
