"""Behaviours, behaviour collections, timing and behaviour properties of zelkor.zeduva.animation:
the ten types as Python sees them (identity, base, interface sets, tables, slots), the bindings
their host states ask and the order they bind in, a behaviour's settings read and written through
the class and through its interface, and an effect's behaviours listed, indexed, replaced, added,
inserted and removed."""
import pytest

import probe
from interpreter_messages import missing_argument, noargs
from probe import BUILT_INS

PRELUDE = """
import ctypes, probe
from probe import attempt, Out
import zelkor.zeduva as z
a = z.animation
BEHAVIOR, BEHAVIORS, UNDEFINED, OWN_TIMING, OWN_BEHAVIORS = range(5)
def make(which, declared):
    # what AnimationBehaviorsProbe.Make hands over, converted as a result declared `declared`
    return probe.made("AnimationBehaviorsProbe", which, declared)
def entries(call):
    return probe.calls(call, form="member", arguments=False)
"""

TIMING = ["accelerate", "decelerate", "auto_reverse", "duration", "repeat_count", "repeat_until_end_slide",
          "repeat_until_next_click", "repeat_duration", "restart", "rewind", "speed", "trigger_delay_time",
          "trigger_type"]
ITIMING = [n for n in TIMING if n != "rewind"] + ["rewind"]
BEHAVIOR = ["accumulate", "additive", "properties", "timing"]
COLLECTION = ["add", "index_of", "insert", "copy_to", "remove", "remove_at", "clear", "contains"]
LIST = ["extend", "insert", "pop", "index", "count", "sort", "reverse", "copy", "append", "remove", "clear", "contains"]
STATICS = [
    "ppt_x", "ppt_y", "ppt_w", "ppt_h", "ppt_c", "ppt_r", "x_shear", "y_shear", "image", "scale_x", "scale_y", "r",
    "style_opacity", "style_rotation", "style_visibility", "style_color", "style_font_size", "style_font_weight",
    "style_font_style", "style_font_family", "style_text_effect_emboss", "style_text_shadow", "style_text_transform",
    "style_text_decoration_underline", "style_text_effect_outline", "style_text_decoration_line_through",
    "style_s_rotation", "image_data_crop_top", "image_data_crop_bottom", "image_data_crop_left",
    "image_data_crop_right", "image_data_gain", "image_data_blacklevel", "image_data_gamma", "image_data_grayscale",
    "image_data_chromakey", "fill_on", "fill_type", "fill_opacity", "fill_color2", "fill_method", "fill_opacity2",
    "fill_angle", "fill_focus", "fill_focus_position_x", "fill_focus_position_y", "fill_focus_size_x",
    "fill_focus_size_y", "stroke_on", "stroke_color", "stroke_weight", "stroke_opacity", "stroke_line_style",
    "stroke_dash_style", "stroke_fill_type", "stroke_src", "stroke_color2", "stroke_image_size_x",
    "stroke_image_size_y", "stroke_start_arrow", "stroke_end_arrow", "stroke_start_arrow_width",
    "stroke_start_arrow_length", "stroke_end_arrow_width", "stroke_end_arrow_length", "shadow_on", "shadow_type",
    "shadow_color", "shadow_color2", "shadow_opacity", "shadow_offset_x", "shadow_offset_y", "shadow_offset_2x",
    "shadow_offset_2y", "shadow_origin_x", "shadow_origin_y", "shadow_matrix_xto_x", "shadow_matrix_xto_y",
    "shadow_matrix_yto_x", "shadow_matrix_yto_y", "shadow_matrix_perspective_x", "shadow_matrix_perspective_y",
    "skew_on", "skew_offset_x", "skew_offset_y", "skew_origin_x", "skew_origin_y", "skew_matrix_xto_x",
    "skew_matrix_xto_y", "skew_matrix_yto_x", "skew_matrix_yto_y", "skew_matrix_perspective_x",
    "skew_matrix_perspective_y", "extrusion_on", "extrusion_type", "extrusion_render",
    "extrusion_view_point_origin_x", "extrusion_view_point_origin_y", "extrusion_view_point_x",
    "extrusion_view_point_y", "extrusion_view_point_z", "extrusion_plane", "extrusion_skew_angle",
    "extrusion_skew_amt", "extrusion_back_depth", "extrusion_fore_depth", "extrusion_orientation_x",
    "extrusion_orientation_y", "extrusion_orientation_z", "extrusion_orientation_angle", "extrusion_color",
    "extrusion_rotation_angle_x", "extrusion_rotation_angle_y", "extrusion_lock_rotation_center",
    "extrusion_auto_rotation_center", "extrusion_rotation_center_x", "extrusion_rotation_center_y",
    "extrusion_rotation_center_z", "extrusion_color_mode"]

# name: (kind, type ID, both interface sets, tables in order, (len, iter, getitem, setitem) slots)
TYPES = {
    "Timing": ("class", "FA221CC6", ["ITiming"], BUILT_INS + TIMING, "----"),
    "ITiming": ("interface", "FBCFE027", None, BUILT_INS + ITIMING, "----"),
    "Behavior": ("class", "B6093EC2", ["IBehavior"], BUILT_INS + BEHAVIOR, "----"),
    "IBehavior": ("interface", "F78B1F7A", None, BUILT_INS + BEHAVIOR, "----"),
    "BehaviorCollection": ("class", "58C4A881", ["IBehaviorCollection", "_IterableWrapper"],
                           COLLECTION + BUILT_INS + ["count", "is_read_only", "as_i_enumerable"], "-iga"),
    "IBehaviorCollection": ("interface", "39E03420", ["_IterableWrapper"],
                            [n for n in COLLECTION if n != "copy_to"] + BUILT_INS + ["count", "as_i_enumerable"], "-iga"),
    "BehaviorProperty": ("class", "E936FBC9", ["IBehaviorProperty"],
                         ["get_or_create_by_value"] + BUILT_INS + ["value", "is_custom"] + STATICS, "----"),
    "IBehaviorProperty": ("interface", "48E65CEF", None, BUILT_INS + ["value", "is_custom"], "----"),
    "BehaviorPropertyCollection": ("class", "771018C8", ["IBehaviorPropertyCollection", "_IterableWrapper"],
                                   LIST + ["add", "index_of"] + BUILT_INS + ["length", "as_i_enumerable"], "liga"),
    "IBehaviorPropertyCollection": ("interface", "B67A132C", ["_IterableWrapper"],
                                    LIST + ["add", "index_of"] + BUILT_INS + ["length", "as_i_enumerable"], "liga"),
}


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code=f"""
        lib = ctypes.PyDLL(z.__file__)
        for name, (kind, type_id, _, _, _) in {TYPES!r}.items():
            T = getattr(a, name)
            sets = [vars(T).get(n) for n in ("_additional_interfaces", "_implicit_interfaces")]
            stem = f"wrpPy_blts_{{type_id}}_{{name}}_000_type_of"
            # only an interface refuses every reinterpretation before looking at the binding
            reinterprets = "cannot convert" not in str(attempt(lambda: T._reinterpret_obj(1)))
            print(T.__module__, T.__qualname__, T.__base__.__name__, hasattr(lib, f"_Z{{len(stem)}}{{stem}}P7_objectS0_"),
                  "class" if reinterprets else "interface", sorted(i.__name__ for i in sets[0]) if sets[0] else sets,
                  sets[0] == sets[1], attempt(T),
                  "".join(c if hasattr(T, slot) else "-" for c, slot in zip("liga", ("__len__", "__iter__", "__getitem__", "__setitem__"))))
            print([n for n in vars(T) if not n.startswith("__") and not n.startswith("_zelkor") and not n.endswith("_interfaces")])
    """).stdout.splitlines()
    expected = []
    for name, (kind, _, sets, members, slots) in TYPES.items():
        expected += [f"zelkor.zeduva.animation {name} object True {kind} {sorted(sets) if sets else [None, None]} True "
                     f"TypeError: type has no available constructor {slots}", str(members)]
    assert out == expected


ORDER = list(TYPES)
WRAPPERS = dict(zip(ORDER, [
    "WrpCs_Timing_5A2E7068", "WrpCs_ITiming_DB6BBE14", "WrpCs_Behavior_16EDDEB2", "WrpCs_IBehavio_D72F2413",
    "WrpCs_Behavior_F8A0D9F9", "WrpCs_IBehavio_595C8511", "WrpCs_Behavior_89E1D321", "WrpCs_IBehavio_686AC273",
    "WrpCs_Behavior_5793B873", "WrpCs_IBehavio_961EA158"]))


def full(name):
    """The managed class of a type, or a generic binding as it stands."""
    return f"WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Animation.{WRAPPERS[name]}" if name in WRAPPERS else name


# (refused (type or generic binding, entry) pairs, per type in ORDER: None when it can be made, else
# the failing (binding, entry) and whether it is another type's)
BINDING_CASES = [
    # Each type binds its own entries in its tables' order: the interface of timing binds rewind last.
    ([("Timing", "get_Speed"), ("Timing", "set_Rewind"), ("ITiming", "set_Rewind"), ("ITiming", "get_Speed"),
      ("Behavior", "set_Timing"), ("Behavior", "get_Properties"), ("IBehavior", "btp_TypeOf"), ("IBehavior", "set_Timing"),
      ("BehaviorCollection", "call_000_Remove"), ("BehaviorCollection", "btp_SqGetItem"),
      ("BehaviorCollection", "call_000_CopyTo"), ("IBehaviorCollection", "btp_SqGetItem"),
      ("IBehaviorCollection", "get_AsIEnumerable"), ("BehaviorProperty", "getsa_PptX"),
      ("BehaviorProperty", "get_IsCustom"), ("IBehaviorProperty", "btp_TypeOf"), ("IBehaviorProperty", "get_IsCustom"),
      ("BehaviorPropertyCollection", "btp_TypeOf"), ("BehaviorPropertyCollection", "call_000_IndexOf"),
      ("IBehaviorPropertyCollection", "btp_TypeOf"), ("IBehaviorPropertyCollection", "get_AsIEnumerable")],
     [("Timing", "set_Rewind", False), ("ITiming", "get_Speed", False), ("Behavior", "get_Properties", False),
      ("IBehavior", "set_Timing", False), ("BehaviorCollection", "call_000_CopyTo", False),
      ("IBehaviorCollection", "get_AsIEnumerable", False), ("BehaviorProperty", "get_IsCustom", False),
      ("IBehaviorProperty", "get_IsCustom", False), ("BehaviorPropertyCollection", "call_000_IndexOf", False),
      ("IBehaviorPropertyCollection", "get_AsIEnumerable", False)]),
    # The later entries: the items behind the properties, the static fields behind the getters,
    # the built-ins last; an interface binds no btp_ReInterpretObj.
    ([("Timing", "btp_TypeOf"), ("Timing", "set_TriggerType"), ("ITiming", "btp_ReInterpretObj"),
      ("ITiming", "btp_IsAssignable"), ("Behavior", "btp_CastAs"), ("Behavior", "btp_ReInterpretObj"),
      ("IBehavior", "btp_IsAssignable"), ("IBehavior", "btp_CastAs"), ("BehaviorCollection", "btp_SqGetItem"),
      ("BehaviorCollection", "get_IsReadOnly"), ("IBehaviorCollection", "btp_TypeOf"),
      ("IBehaviorCollection", "btp_SqSetItem"), ("BehaviorProperty", "btp_TypeOf"),
      ("BehaviorProperty", "getsa_ExtrusionColorMode"), ("IBehaviorProperty", "btp_IsAssignable"),
      ("IBehaviorProperty", "btp_ReInterpretObj"), ("BehaviorPropertyCollection", "btp_CastAs"),
      ("BehaviorPropertyCollection", "btp_ReInterpretObj"), ("IBehaviorPropertyCollection", "btp_CastTo"),
      ("IBehaviorPropertyCollection", "btp_ReInterpretObj")],
     [("Timing", "set_TriggerType", False), ("ITiming", "btp_IsAssignable", False),
      ("Behavior", "btp_ReInterpretObj", False), ("IBehavior", "btp_CastAs", False),
      ("BehaviorCollection", "get_IsReadOnly", False), ("IBehaviorCollection", "btp_SqSetItem", False),
      ("BehaviorProperty", "getsa_ExtrusionColorMode", False), ("IBehaviorProperty", "btp_IsAssignable", False),
      ("BehaviorPropertyCollection", "btp_ReInterpretObj", False), ("IBehaviorPropertyCollection", "btp_CastTo", False)]),
    ([("BehaviorCollection", "btp_TypeOf"), ("BehaviorCollection", "btp_SqSetItem"),
      ("BehaviorProperty", "getsa_PptX"), ("BehaviorProperty", "get_Value"),
      ("BehaviorProperty", "call_000_GetOrCreateByValue")],
     [None, None, None, None, ("BehaviorCollection", "btp_SqSetItem", False), None,
      ("BehaviorProperty", "call_000_GetOrCreateByValue", False), None, None, None]),
    # The classes of timing, behaviours and behaviour properties ask no interface; the
    # collections ask theirs.
    ([("ITiming", "get_Accelerate"), ("IBehavior", "get_Accumulate"), ("IBehaviorProperty", "get_Value"),
      ("IBehaviorCollection", "call_000_Add"), ("IBehaviorPropertyCollection", "call_000_Add")],
     [None, ("ITiming", "get_Accelerate", False), None, ("IBehavior", "get_Accumulate", False),
      ("IBehaviorCollection", "call_000_Add", True), ("IBehaviorCollection", "call_000_Add", False), None,
      ("IBehaviorProperty", "get_Value", False), ("IBehaviorPropertyCollection", "call_000_Add", True),
      ("IBehaviorPropertyCollection", "call_000_Add", False)]),
    # The generic bindings: the behaviours' enumeration; the property list, collection and enumeration
    # in that order, before the collection's interface.
    ([("Zelkor.WrpGen.Generic.SiApiEnumerable_D72F2413", "GetEnumerator"),
      ("Zelkor.WrpGen.Generic.SiApiCntList_686AC273", "Sort"),
      ("Zelkor.WrpGen.Generic.SiApiEnumerable_686AC273", "GetEnumerator"), ("IBehaviorPropertyCollection", "call_000_Add")],
     [None] * 4 + [("Zelkor.WrpGen.Generic.SiApiEnumerable_D72F2413", "GetEnumerator", True)] * 2 + [None] * 2
     + [("Zelkor.WrpGen.Generic.SiApiCntList_686AC273", "Sort", True), ("IBehaviorPropertyCollection", "call_000_Add", False)]),
    ([("Zelkor.WrpGen.Generic.SiApiCntCollection_686AC273", "Clear"),
      ("Zelkor.WrpGen.Generic.SiApiEnumerable_686AC273", "GetEnumerator"), ("IBehaviorCollection", "btp_CastTo")],
     [None] * 4 + [("IBehaviorCollection", "btp_CastTo", True), ("IBehaviorCollection", "btp_CastTo", False)]
     + [None] * 2 + [("Zelkor.WrpGen.Generic.SiApiCntCollection_686AC273", "Clear", True)] * 2),
    ([("Zelkor.WrpGen.Generic.SiApiEnumerable_686AC273", "GetEnumerator"), ("IBehaviorPropertyCollection", "btp_CastTo")],
     [None] * 8 + [("Zelkor.WrpGen.Generic.SiApiEnumerable_686AC273", "GetEnumerator", True),
                   ("IBehaviorPropertyCollection", "btp_CastTo", False)]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    out = probe.host_states(build, ORDER, [f"{full(n)}.{e}" for n, e in refused], module="zelkor.zeduva.animation")
    assert out == probe.binding_outcomes([o and (full(o[0]), o[1], o[2]) for o in outcomes], space="")


def test_broken_interface_bindings_leave_the_classes_working(build):
    # Behaviours and timing come back as their classes and work while their interfaces cannot bind.
    out = build.run(prelude=PRELUDE, code="""
        c = make(BEHAVIORS, a.IBehaviorCollection)
        b = c[0]
        b.timing.speed = 2
        print(type(c).__name__, type(b).__name__, type(b.timing).__name__, b.timing.speed, type(a.Timing._type_of()).__name__)
        print(attempt(lambda: a.ITiming._type_of()).split(" - ")[1], attempt(lambda: c[1]).split(" - ")[1])
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=f"{full('ITiming')}.btp_TypeOf,{full('IBehavior')}.get_Accumulate"))
    assert out.stdout.splitlines() == [
        "BehaviorCollection Behavior Timing 2.0 Type",
        # a behaviour known only by its interface cannot be made
        "Method 'btp_TypeOf' not found (error=-2146233069) Method 'get_Accumulate' not found (error=-2146233069)"]


def test_a_behaviours_settings_through_the_class_and_the_interface(build):
    out = build.run(prelude=PRELUDE, code="""
        c = make(BEHAVIORS, a.IBehaviorCollection)
        for b in (c[0], c[1]):
            print(type(b).__name__, b.accumulate is z.NullableBool.FALSE, b.additive is a.BehaviorAdditiveType.NONE)
            b.accumulate, b.additive = z.NullableBool.TRUE, a.BehaviorAdditiveType.SUM
            print(entries(lambda: b.accumulate)[1], b.accumulate is z.NullableBool.TRUE, b.additive is a.BehaviorAdditiveType.SUM)
            for name, value in (("accumulate", True), ("accumulate", 1), ("additive", 2), ("additive", z.NullableBool.TRUE),
                                ("timing", b), ("timing", 3)):
                print(name, *entries(lambda: setattr(b, name, value)))
            print(b.accumulate is z.NullableBool.TRUE, b.additive is a.BehaviorAdditiveType.SUM, type(b.timing).__name__,
                  attempt(lambda: delattr(b, "accumulate")).split(":")[0], b.accumulate is z.NullableBool.TRUE)
            print(type(b.properties).__name__, attempt(lambda: setattr(b, "properties", None)))
        print(make(UNDEFINED, a.IBehavior).accumulate is z.NullableBool.NOT_DEFINED)
    """).stdout.splitlines()
    refusals = [
        "accumulate TypeError: can't build NullableBool value from 'bool' []",
        "accumulate TypeError: can't build NullableBool value from 'int' []",
        "additive TypeError: can't build BehaviorAdditiveType value from 'int' []",
        "additive TypeError: can't build BehaviorAdditiveType value from 'NullableBool' []",
    ]
    assert out == [
        "Behavior True True", "['get_Accumulate'] True True", *refusals,
        # a behaviour is no timing: the managed side says so
        "timing TypeError: can't build ITiming value from 'zelkor.zeduva.animation.Behavior' []",
        "timing TypeError: can't build ITiming value from 'int' []",
        "True True Timing TypeError True",
        "BehaviorPropertyCollection AttributeError: attribute 'properties' of 'zelkor.zeduva.animation.Behavior' objects is not writable",
        # the interface's own entries, for an object of a type of its own
        "IBehavior True True", "['get_Accumulate'] True True", *refusals,
        "timing TypeError: can't build ITiming value from 'zelkor.zeduva.animation.IBehavior' []",
        "timing TypeError: can't build ITiming value from 'int' []",
        "True True Timing TypeError True",
        "BehaviorPropertyCollection AttributeError: attribute 'properties' of 'zelkor.zeduva.animation.IBehavior' objects is not writable",
        "True",
    ]


def test_a_timing_is_handed_from_one_behaviour_to_another(build):
    out = build.run(prelude=PRELUDE, code="""
        c = make(BEHAVIORS, a.IBehaviorCollection)
        first, own = c[0], c[1]
        first.timing.duration = 3
        t = first.timing
        # the class crosses by its handle without asking the managed side
        print(*entries(lambda: setattr(own, "timing", t)))
        print(own.timing == first.timing, own.timing.duration, c[2].timing == first.timing)
        own.timing.speed = 0.5
        print(first.timing.speed)
        own.timing = None
        print(own.timing, first.timing.duration)
        own.timing = make(OWN_TIMING, a.ITiming)
        print(type(own.timing).__name__, own.timing.duration)
    """).stdout.splitlines()
    assert out == ["None ['set_Timing']", "True 3.0 False", "0.5", "None 3.0", "ITiming 0.0"]


def test_an_effects_behaviours_are_listed_indexed_and_replaced(build):
    out = build.run(prelude=PRELUDE, code="""
        c = make(BEHAVIORS, a.IBehaviorCollection)
        b0, b1, b2 = c[0], c[1], c[2]
        print(c.count, [type(b).__name__ for b in c], [x == y for x, y in zip(c, (b0, b1, b2))], b1 in c)
        c[0] = b2
        print(c[0] == b2, c.count, c.index_of(b2), c.index_of(b0))
        # a refused value changes nothing; del and len are refused, a negative index reaches the managed side
        for call in (lambda: c.__setitem__(0, 5), lambda: c.__delitem__(0), lambda: len(c), lambda: c[0:1],
                     lambda: c[-1], lambda: c[3], lambda: c[2 ** 32], lambda: c.__setitem__(2 ** 32, b0),
                     lambda: c.__setitem__(-1, b0)):
            print(*entries(call))
        print(c[0] == b2, c.count)
        print(type(c.as_i_enumerable).__name__, c.as_i_enumerable == c, c.is_read_only)
    """).stdout.splitlines()
    assert out == [
        "3 ['Behavior', 'IBehavior', 'Behavior'] [True, True, True] True",
        "True 3 0 -1",
        "TypeError: can't build IBehavior value from 'int' []",
        "ValueError: elements removing not supported []",
        "TypeError: object of type 'zelkor.zeduva.animation.BehaviorCollection' has no len() []",
        "TypeError: sequence index must be integer, not 'slice' []",
        "IndexError: list index out of range []",
        "IndexError: list index out of range []",
        "IndexError: list index out of range []",
        "IndexError: list index out of range []",
        "IndexError: list index out of range []",
        "True 3",
        "BehaviorCollection True False",
    ]


@pytest.mark.parametrize("declared", ["BehaviorCollection", "IBehaviorCollection"])
def test_behaviours_are_added_inserted_and_removed(build, declared):
    # A managed object of a type of its own comes back as the interface, whose own entries serve it.
    which = "BEHAVIORS" if declared == "BehaviorCollection" else "OWN_BEHAVIORS"
    out = build.run(prelude=PRELUDE, code=f"""
        c = make({which}, a.IBehaviorCollection)
        b0, b1, b2 = c[0], c[1], c[2]
        print(type(c).__name__, *entries(lambda: c.add(b1)))
        print(c.count, c.index_of(b1), c[3] == b1)
        c.insert(0, b2)
        print(c.count, [x == b2 for x in c])
        print(attempt(lambda: c.insert(b2, 0)), attempt(lambda: c.insert(index=1, item=None)), c[1])
        print(c.remove(b2), c.remove(b2), c.contains(b2), c.contains(b0), c.count)
        c.remove_at(0)
        print(c.count, c[0] == b0, attempt(lambda: c.remove_at(9)).split(":")[0])
        print(attempt(lambda: c.add(3)), attempt(lambda: c.contains()), attempt(lambda: c.remove(item=c)))
        c.clear()
        print(c.count, attempt(lambda: c.clear(1)), list(c))
    """).stdout.splitlines()
    name = declared
    assert out == [
        f"{name} None ['call_000_Add']",
        "4 1 True",
        "5 [True, False, False, True, False]",
        "TypeError: can't build 'Int32' from 'zelkor.zeduva.animation.Behavior' None None",
        "True True False True 4",
        "3 True RuntimeError",
        f"TypeError: can't build IBehavior value from 'int' TypeError: {missing_argument('contains', 'item', 1)} "
        f"TypeError: can't build IBehavior value from 'zelkor.zeduva.animation.{name}'",
        f"0 TypeError: {noargs(name + '.clear')} (1 given) []",
    ]


def test_behaviours_are_copied_into_an_array_of_the_given_length(build):
    out = build.run(prelude=PRELUDE, code="""
        c = make(BEHAVIORS, a.BehaviorCollection)
        for args in (([None] * 3, 0), ([None] * 5, 2), ([None] * 5, 3), ((None, None, None, None), 1), (None, 0),
                     (3, 0), ([1, 2, 3], 0), ([None] * 3, None)):
            print(attempt(lambda: c.copy_to(*args)))
    """).stdout.splitlines()
    assert out == [
        "None", "None",
        "RuntimeError: Proxy error(System.ArgumentException): Destination array was not long enough. Check the "
        "destination index, length, and the array's lower bounds. (Parameter 'destinationArray')",
        "None",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'destinationArray')",
        "TypeError: can't build Array value from 'int'",
        "TypeError: can't build IBehavior value from 'int'",
        "TypeError: can't build 'Int32' from 'NoneType'",
    ]
