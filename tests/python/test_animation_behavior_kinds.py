"""The colour, command, filter, set and rotation behaviours, the colour offset and the behaviour
factory as Python sees them: each class and interface against its table, the managed entries each
binds in order and the bindings each host state asks; then the behaviours built and read back."""
import pytest

import binding_checks
import probe
from interpreter_messages import timedelta_repr, too_many_keywords
from probe import BUILT_INS

PRELUDE = """
import zelkor.zeduva as z
import probe
from probe import attempt
a = z.animation
def colour():
    return z.Presentation().slide_show_settings.pen_color
"""

CREATE = ["create_color_effect", "create_command_effect", "create_filter_effect", "create_motion_effect",
          "create_property_effect", "create_rotation_effect", "create_scale_effect", "create_set_effect"]
NONE = "TypeError: type has no available constructor"
BEHAVIOR_MEMBERS = ["accumulate", "additive", "properties", "timing"]

# (type, Python base, interface sets, what calling it makes, members in table order)
TYPES = [
    ("ColorEffect", "Behavior", ["IBehavior", "IColorEffect"], "ColorEffect",
     BUILT_INS + ["from_address", "to", "by", "color_space", "direction", "as_i_behavior"]),
    ("IColorEffect", "object", ["IBehavior"], NONE,
     BUILT_INS + ["from_address", "to", "by", "color_space", "direction", "as_i_behavior"] + BEHAVIOR_MEMBERS),
    ("ColorOffset", "object", ["IColorOffset"], "ColorOffset", BUILT_INS + ["value0", "value1", "value2"]),
    ("IColorOffset", "object", None, NONE, BUILT_INS + ["value0", "value1", "value2"]),
    ("CommandEffect", "Behavior", ["IBehavior", "ICommandEffect"], "CommandEffect",
     BUILT_INS + ["type", "command_string", "shape_target", "as_i_behavior"]),
    ("ICommandEffect", "object", ["IBehavior"], NONE,
     BUILT_INS + ["type", "command_string", "shape_target", "as_i_behavior"] + BEHAVIOR_MEMBERS),
    ("FilterEffect", "Behavior", ["IBehavior", "IFilterEffect"], "FilterEffect",
     BUILT_INS + ["reveal", "type", "subtype", "as_i_behavior"]),
    ("IFilterEffect", "object", ["IBehavior"], NONE,
     BUILT_INS + ["reveal", "type", "subtype", "as_i_behavior"] + BEHAVIOR_MEMBERS),
    ("SetEffect", "Behavior", ["IBehavior", "ISetEffect"], "SetEffect", BUILT_INS + ["to", "as_i_behavior"]),
    ("ISetEffect", "object", ["IBehavior"], NONE, BUILT_INS + ["to", "as_i_behavior"] + BEHAVIOR_MEMBERS),
    ("RotationEffect", "Behavior", ["IBehavior", "IRotationEffect"], "RotationEffect",
     BUILT_INS + ["from_address", "to", "by", "as_i_behavior"]),
    ("IRotationEffect", "object", ["IBehavior"], NONE,
     BUILT_INS + ["from_address", "to", "by", "as_i_behavior"] + BEHAVIOR_MEMBERS),
    ("BehaviorFactory", "object", ["IBehaviorFactory"], "BehaviorFactory", CREATE + BUILT_INS),
    ("IBehaviorFactory", "object", None, NONE, CREATE + BUILT_INS),
]
NAMES = [t[0] for t in TYPES]
READ_ONLY = {"as_i_behavior"}


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for name in {NAMES!r}:
            T = getattr(a, name)
            sets = [vars(T).get(s) for s in ("_additional_interfaces", "_implicit_interfaces")]
            made = attempt(T)
            print(T.__module__ + "." + T.__name__, T.__base__.__name__, sets[0] and sorted(i.__name__ for i in sets[0]),
                  sets[0] == sets[1], made if isinstance(made, str) else type(made).__name__,
                  [n for n in vars(T) if not n.startswith("_") or n in {BUILT_INS!r}])
            if not isinstance(made, str):
                print(sorted(n for n, v in vars(T).items() if hasattr(v, "__set__")
                             and "not writable" in str(attempt(lambda: setattr(made, n, None)))))
    """).stdout.splitlines()
    expected = []
    for name, base, sets, made, members in TYPES:
        expected.append(f"zelkor.zeduva.animation.{name} {base} {sets} True {made} {members}")
        if made != NONE:
            expected.append(str(sorted(READ_ONLY & set(members))))
    assert out == expected


CLASS_BUILT_INS = ["btp_TypeOf", "btp_CastTo", "btp_ReInterpretObj", "btp_CastAs", "btp_IsAssignable"]
INTERFACE_BUILT_INS = ["btp_TypeOf", "btp_CastTo", "btp_CastAs", "btp_IsAssignable"]


def pairs(*names):
    return [f"{verb}_{n}" for n in names for verb in ("get", "set")]


COLOR = pairs("From", "To", "By", "ColorSpace", "Direction")
OFFSET = pairs("Value0", "Value1", "Value2")
COMMAND = pairs("Type", "CommandString", "ShapeTarget")
FILTER = pairs("Reveal", "Type", "Subtype")
ROTATION = pairs("From", "To", "By")
CALLS = ["call_000_CreateColorEffect", "call_000_CreateCommandEffect", "call_000_CreateFilterEffect",
         "call_000_CreateMotionEffect", "call_000_CreatePropertyEffect", "call_000_CreateRotationEffect",
         "call_000_CreateScaleEffect", "call_000_CreateSetEffect"]

# type: (its managed class, its entries in binding order)
ENTRIES = {
    "ColorEffect": ("WrpCs_ColorEff_38C78F9D", ["ctor_000_ColorEffect"] + COLOR + CLASS_BUILT_INS),
    "IColorEffect": ("WrpCs_IColorEf_31C9AAAF", COLOR + ["get_AsIBehavior"] + INTERFACE_BUILT_INS),
    "ColorOffset": ("WrpCs_ColorOff_0295477D", ["ctor_000_ColorOffset"] + OFFSET + CLASS_BUILT_INS),
    "IColorOffset": ("WrpCs_IColorOf_4B8B8617", OFFSET + INTERFACE_BUILT_INS),
    "CommandEffect": ("WrpCs_CommandE_C2A7EDE0", ["ctor_000_CommandEffect"] + COMMAND + CLASS_BUILT_INS),
    "ICommandEffect": ("WrpCs_ICommand_7BC604B8", COMMAND + ["get_AsIBehavior"] + INTERFACE_BUILT_INS),
    "FilterEffect": ("WrpCs_FilterEf_2589B249", ["ctor_000_FilterEffect"] + FILTER + CLASS_BUILT_INS),
    "IFilterEffect": ("WrpCs_IFilterE_548E5345", FILTER + ["get_AsIBehavior"] + INTERFACE_BUILT_INS),
    "SetEffect": ("WrpCs_SetEffec_97F2B25C", ["ctor_000_SetEffect"] + pairs("To") + CLASS_BUILT_INS),
    "ISetEffect": ("WrpCs_ISetEffe_FEA85006", pairs("To") + ["get_AsIBehavior"] + INTERFACE_BUILT_INS),
    "RotationEffect": ("WrpCs_Rotation_F12BB8CC", ["ctor_000_RotationEffect"] + ROTATION + CLASS_BUILT_INS),
    "IRotationEffect": ("WrpCs_IRotatio_70AD2687", ROTATION + ["get_AsIBehavior"] + INTERFACE_BUILT_INS),
    "BehaviorFactory": ("WrpCs_Behavior_BA6105F8", ["ctor_000_BehaviorFactory"] + CALLS + CLASS_BUILT_INS),
    "IBehaviorFactory": ("WrpCs_IBehavio_23F0F693", CALLS + INTERFACE_BUILT_INS),
}


def wrapper(name):
    return "WrpNs_Animation." + ENTRIES[name][0]


# Every type misses its entries from the k-th on, so its binding fails at the k-th: the one
# that comes first of those in binding order. A class's host state asks its own binding first.
test_each_type_binds_its_entries_in_order = binding_checks.stop_test(
    "zelkor.zeduva.animation", "WrpNs_Animation",
    [(n, *ENTRIES[n]) for n in NAMES], whole=True)


BEHAVIOR = ("WrpNs_Animation.WrpCs_Behavior_16EDDEB2", "btp_CastAs")
IBEHAVIOR = ("WrpNs_Animation.WrpCs_IBehavio_D72F2413", "btp_TypeOf")
KINDS = ["Color", "Command", "Filter", "Set", "Rotation"]
OWN_INTERFACES = [(wrapper(f"I{k}Effect"), "get_AsIBehavior") for k in KINDS]


def per_kind(cls, interface):
    """The outcomes of the five kinds' classes and interfaces, in NAMES order, around the offset's
    and the factory's (which ask no one else)."""
    kinds = [outcome for k in range(5) for outcome in (cls(k), interface(k))]
    return kinds[:2] + [None, None] + kinds[2:] + [None, None]


@pytest.mark.parametrize("refused, outcomes", [
    # The classes ask Behavior; the interfaces IBehavior; nobody else asks either.
    ([BEHAVIOR], per_kind(lambda k: BEHAVIOR + (True,), lambda k: None)),
    ([IBEHAVIOR], per_kind(lambda k: None, lambda k: IBEHAVIOR + (True,))),
    # A class asks Behavior before its interface.
    ([BEHAVIOR] + OWN_INTERFACES,
     per_kind(lambda k: BEHAVIOR + (True,), lambda k: OWN_INTERFACES[k] + (False,))),
    ([IBEHAVIOR] + OWN_INTERFACES,
     per_kind(lambda k: OWN_INTERFACES[k] + (True,), lambda k: OWN_INTERFACES[k] + (False,))),
    # The colour offset and the factory do not ask their interfaces.
    ([(wrapper("IColorOffset"), "get_Value0"), (wrapper("IBehaviorFactory"), "btp_CastTo")],
     [None, None, None, (wrapper("IColorOffset"), "get_Value0", False)] + [None] * 9
     + [(wrapper("IBehaviorFactory"), "btp_CastTo", False)]),
])
def test_host_states_ask_their_bindings(build, refused, outcomes):
    assert probe.host_states(build, NAMES, refused, module="zelkor.zeduva.animation") == probe.binding_outcomes(outcomes)


def test_the_shared_behaviour_settings_reach_each_kind_through_behavior_and_ibehavior(build):
    out = build.run(prelude=PRELUDE, code="""
        for kind in ("Color", "Command", "Filter", "Set", "Rotation"):
            b = getattr(a, kind + "Effect")()
            view = getattr(a, "I" + kind + "Effect")._cast_to(b).value
            _, entries = probe.recorded(lambda: (setattr(view, "accumulate", z.NullableBool.TRUE),
                                                 setattr(b, "additive", a.BehaviorAdditiveType.SUM)), prefix="WrpCs_")
            print(isinstance(b, a.Behavior), type(view).__name__, entries)
            print(b.accumulate.name, view.additive.name, type(b.timing).__name__, b.timing == view.timing,
                  type(view.properties).__name__, attempt(lambda: setattr(view, "additive", 2)))
    """).stdout.splitlines()
    expected = []
    for kind in ("Color", "Command", "Filter", "Set", "Rotation"):
        expected += [f"True I{kind}Effect ['WrpCs_IBehavio_D72F2413.set_Accumulate(NullableBool.TRUE)', "
                     "'WrpCs_Behavior_16EDDEB2.set_Additive(BehaviorAdditiveType.SUM)']",
                     "TRUE SUM Timing True BehaviorPropertyCollection "
                     "TypeError: can't build BehaviorAdditiveType value from 'int'"]
    assert out == expected


def test_a_colour_behaviour_keeps_its_colours_offset_space_and_direction(build):
    out = build.run(prelude=PRELUDE, code="""
        e = a.ColorEffect()
        print(e.from_address, e.to, e.by, repr(e.color_space), repr(e.direction))
        start, end, offset = colour(), colour(), a.ColorOffset()
        e.from_address, e.to = start, end
        # A deck's colours given to an effect of no deck: the effect holds copies of its own.
        print(e.from_address == start, e.to == end, e.from_address.color == start.color)
        start, end = e.from_address, e.to
        offset.value0, offset.value1 = 0.1, 3
        print(probe.entries_of(lambda: setattr(e, "by", offset)))
        e.color_space, e.direction = a.ColorSpace.HSL, a.ColorDirection.COUNTER_CLOCKWISE
        print([type(v).__name__ for v in (e.from_address, e.to, e.by)], e.from_address == start, e.to == end,
              e.from_address == end, e.by == offset, e.by.value0, e.by.value1, e.by.value2,
              repr(e.color_space), repr(e.direction))
        i = a.IColorEffect._cast_to(e).value
        i.from_address, i.by = None, None
        i.color_space = a.ColorSpace.NOT_DEFINED
        print(type(i).__name__, e.from_address, e.by, e.to == end, e.color_space.name, i.direction.name,
              type(i.as_i_behavior).__name__, i.as_i_behavior == e, type(e.as_i_behavior).__name__)
        view = a.IColorOffset._cast_to(offset).value
        view.value2 = -2.5
        print(type(view).__name__, offset.value2, view.value0)
    """).stdout.splitlines()
    assert out == [
        "None None None <ColorSpace.RGB: 0> <ColorDirection.CLOCKWISE: 0>",
        "False False True",
        "(None, ['set_By(ColorOffset)'])",
        "['ColorFormat', 'ColorFormat', 'ColorOffset'] True True False True 0.10000000149011612 3.0 0.0 "
        "<ColorSpace.HSL: 1> <ColorDirection.COUNTER_CLOCKWISE: 1>",
        "IColorEffect None None True NOT_DEFINED COUNTER_CLOCKWISE ColorEffect True ColorEffect",
        "IColorOffset -2.5 0.10000000149011612",
    ]


# (type, property, a value it keeps, a refused value, the refusal)
REFUSALS = [
    ("ColorEffect", "from_address", "colour()", "5", "TypeError: can't build IColorFormat value from 'int'"),
    ("ColorEffect", "by", "a.ColorOffset()", "colour()",
     "TypeError: can't build IColorOffset value from 'zelkor.zeduva.ColorFormat'"),
    ("ColorEffect", "color_space", "a.ColorSpace.HSL", "1", "TypeError: can't build ColorSpace value from 'int'"),
    ("ColorEffect", "direction", "a.ColorDirection.CLOCKWISE", "a.ColorSpace.RGB",
     "TypeError: can't build ColorDirection value from 'ColorSpace'"),
    ("ColorOffset", "value2", "1.5", "True", "TypeError: can't build 'Single' from 'bool'"),
    ("CommandEffect", "type", "a.CommandEffectType.VERB", "2", "TypeError: can't build CommandEffectType value from 'int'"),
    ("CommandEffect", "command_string", "'play'", "b'play'", "TypeError: can't build String from 'bytes'"),
    ("CommandEffect", "shape_target", "shape()", "object()", "TypeError: can't build IShape value from 'object'"),
    ("FilterEffect", "reveal", "a.FilterEffectRevealType.IN", "a.FilterEffectType.FADE",
     "TypeError: can't build FilterEffectRevealType value from 'FilterEffectType'"),
    ("FilterEffect", "type", "a.FilterEffectType.WIPE", "a.FilterEffectSubtype.IN",
     "TypeError: can't build FilterEffectType value from 'FilterEffectSubtype'"),
    ("FilterEffect", "subtype", "a.FilterEffectSubtype.SPOKES8", "8",
     "TypeError: can't build FilterEffectSubtype value from 'int'"),
    ("SetEffect", "to", "'visible'", "object()", "TypeError: unknown variant type"),
    ("RotationEffect", "from_address", "90", "True", "TypeError: can't build 'Single' from 'bool'"),
    ("RotationEffect", "by", "0.5", "'90'", "TypeError: can't build 'Single' from 'str'"),
]


def test_refused_values_leave_the_behaviour_unchanged_without_a_call(build):
    out = build.run(prelude=PRELUDE, code=f"""
        def shape():
            return z.Presentation().zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 1, 1)
        for name, prop, good, bad, _ in {REFUSALS!r}:
            b = getattr(a, name)()
            kept, refused = eval(good), eval(bad)
            setattr(b, prop, kept)
            kept = getattr(b, prop)
            refusal, entries = probe.entries_of(lambda: setattr(b, prop, refused))
            print(name, prop, refusal, entries, getattr(b, prop) == kept, attempt(lambda: delattr(b, prop)))
    """).stdout.splitlines()
    assert out == [f"{name} {prop} {refusal} [] True TypeError: can't delete the '{prop}' attribute of "
                   f"'zelkor.zeduva.animation.{name}' objects" for name, prop, _, _, refusal in REFUSALS]


def test_the_behaviour_classes_are_made_without_arguments_only(build):
    out = build.run(prelude=PRELUDE, code="""
        for name in ("ColorEffect", "ColorOffset", "CommandEffect", "FilterEffect", "SetEffect", "RotationEffect"):
            T = getattr(a, name)
            made = T(), T()
            print(name, made[0] != made[1], isinstance(made[0], a.Behavior), attempt(lambda: T(1)), attempt(lambda: T(x=1)))
    """).stdout.splitlines()
    behaviours = {"ColorEffect", "CommandEffect", "FilterEffect", "SetEffect", "RotationEffect"}
    assert out == [f"{name} True {name in behaviours} TypeError: {name}() takes at most 0 arguments (1 given) "
                   f"TypeError: {too_many_keywords(name, 0, 1)}"
                   for name in ("ColorEffect", "ColorOffset", "CommandEffect", "FilterEffect", "SetEffect",
                                "RotationEffect")]


def test_command_and_filter_behaviours_keep_their_settings(build):
    out = build.run(prelude=PRELUDE, code="""
        c = a.CommandEffect()
        print(repr(c.type), c.command_string, c.shape_target)
        shape = z.Presentation().zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 1, 1)
        c.type, c.command_string = a.CommandEffectType.NOT_DEFINED, "playFrom(2.0)"
        print(probe.entries_of(lambda: setattr(c, "shape_target", shape)))
        print(repr(c.type), repr(c.command_string), type(c.shape_target).__name__, c.shape_target == shape)
        i = a.ICommandEffect._cast_to(c).value
        i.type, i.command_string, i.shape_target = a.CommandEffectType.VERB, None, None
        print(type(i).__name__, repr(c.type), c.command_string, c.shape_target, type(i.as_i_behavior).__name__)
        f = a.FilterEffect()
        print(repr(f.reveal), repr(f.type), repr(f.subtype))
        f.reveal, f.type, f.subtype = a.FilterEffectRevealType.OUT, a.FilterEffectType.FADE, a.FilterEffectSubtype.SPOKES8
        i = a.IFilterEffect._cast_to(f).value
        print(type(i).__name__, repr(i.reveal), repr(i.type), repr(i.subtype))
        i.subtype = a.FilterEffectSubtype.IN
        print(f.subtype.name, type(f.as_i_behavior).__name__, type(i.as_i_behavior).__name__)
    """).stdout.splitlines()
    assert out == [
        "<CommandEffectType.EVENT: 0> None None",
        "(None, ['set_ShapeTarget(AutoShape)'])",
        "<CommandEffectType.NOT_DEFINED: -1> 'playFrom(2.0)' AutoShape True",
        "ICommandEffect <CommandEffectType.VERB: 2> None None CommandEffect",
        "<FilterEffectRevealType.NONE: 0> <FilterEffectType.NONE: 0> <FilterEffectSubtype.NONE: 0>",
        "IFilterEffect <FilterEffectRevealType.OUT: 2> <FilterEffectType.FADE: 8> <FilterEffectSubtype.SPOKES8: 22>",
        "IN FilterEffect FilterEffect",
    ]


def test_set_and_rotation_behaviours_keep_their_values(build):
    out = build.run(prelude=PRELUDE, code="""
        import datetime, decimal
        s = a.SetEffect()
        offset = a.ColorOffset()
        kept = []
        for value in (5, "visible", 2.5, True, None, b"on", decimal.Decimal("1.5"), datetime.timedelta(seconds=3), offset):
            s.to = value
            kept.append(s.to)
        print(kept[:-1], type(kept[-1]).__name__, kept[-1] == offset)
        # A list and a tuple are lent as such and read by the managed side item by item.
        for value in ([1, "two", None], (3.5, [4])):
            s.to = value
            print(type(s.to).__name__, [list(v) if type(v).__name__ == "_IListWrapper" else v for v in s.to])
        i = a.ISetEffect._cast_to(s).value
        i.to = "hidden"
        print(type(i).__name__, s.to, type(i.as_i_behavior).__name__)
        r = a.RotationEffect()
        print(r.from_address, r.to, r.by)
        r.from_address, r.to, r.by = 90, -45.5, 0.1
        i = a.IRotationEffect._cast_to(r).value
        print(type(i).__name__, i.from_address, i.to, i.by)
        i.to = 360
        print(r.to, type(r.as_i_behavior).__name__)
    """).stdout.splitlines()
    assert out == [
        f"[5, 'visible', 2.5, True, None, bytearray(b'on'), Decimal('1.5'), {timedelta_repr(seconds=3)}] ColorOffset True",
        "_IListWrapper [1, 'two', None]",
        "_ArrayWrapper [3.5, [4]]",
        "ISetEffect hidden SetEffect",
        "0.0 0.0 0.0",
        "IRotationEffect 90.0 -45.5 0.10000000149011612",
        "360.0 RotationEffect",
    ]
