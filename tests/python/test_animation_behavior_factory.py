"""The behaviour factory: a new behaviour of each kind, resolved to the kind's class, from the
factory and from its interface view, and what a broken binding of a kind or of the factory's
interface leaves working."""
import probe
from interpreter_messages import noargs, nokeywords

PRELUDE = """
import zelkor.zeduva as z
import probe
from probe import attempt
a = z.animation
"""

# create method: the class of what it makes
KINDS = {
    "create_color_effect": "ColorEffect", "create_command_effect": "CommandEffect",
    "create_filter_effect": "FilterEffect", "create_motion_effect": "MotionEffect",
    "create_property_effect": "PropertyEffect", "create_rotation_effect": "RotationEffect",
    "create_scale_effect": "ScaleEffect", "create_set_effect": "SetEffect",
}


def test_each_create_method_makes_a_new_behaviour_of_its_own_kind(build):
    out = build.run(prelude=PRELUDE, code=f"""
        f = a.BehaviorFactory()
        view = a.IBehaviorFactory._cast_to(f).value
        print(type(view).__name__)
        for factory in (f, view):
            made = {{m: getattr(factory, m)() for m in {list(KINDS)!r}}}
            print([type(b).__name__ for b in made.values()])
            lists = [{{a.IBehavior, getattr(a, "I" + type(b).__name__)}} <= type(b)._implicit_interfaces for b in made.values()]
            print([isinstance(b, a.Behavior) and listed for b, listed in zip(made.values(), lists)],
                  [type(b.timing).__name__ for b in made.values()] == ["Timing"] * 8)
        first, second = f.create_rotation_effect(), f.create_rotation_effect()
        first.by = 15
        print(first != second, first.by, second.by)
        print(attempt(lambda: a.BehaviorFactory(1)), attempt(lambda: f.create_color_effect(1)),
              attempt(lambda: view.create_set_effect(kind=1)))
    """).stdout.splitlines()
    assert out == [
        "IBehaviorFactory",
        str(list(KINDS.values())), f"{[True] * 8} True",
        str(list(KINDS.values())), f"{[True] * 8} True",
        "True 15.0 0.0",
        "TypeError: BehaviorFactory() takes at most 0 arguments (1 given) "
        f"TypeError: {noargs('BehaviorFactory.create_color_effect')} (1 given) "
        f"TypeError: {nokeywords('IBehaviorFactory.create_set_effect')}",
    ]


def test_made_behaviours_are_set_up_as_their_kind(build):
    out = build.run(prelude=PRELUDE, code="""
        f = a.BehaviorFactory()
        e = f.create_color_effect()
        e.color_space, e.by = a.ColorSpace.HSL, a.ColorOffset()
        e.by.value1 = 0.5
        print(e.color_space.name, e.by.value1, type(e.as_i_behavior).__name__)
        motion, prop = f.create_motion_effect(), f.create_property_effect()
        motion.angle, prop.to = 30, "#ff0000"
        prop.additive = a.BehaviorAdditiveType.SUM
        print(motion.angle, prop.to, prop.additive.name, type(prop.as_i_behavior).__name__)
    """).stdout.splitlines()
    assert out == ["HSL 0.5 ColorEffect", "30.0 #ff0000 SUM PropertyEffect"]


def test_a_broken_kind_fails_its_own_method_alone(build):
    out = build.run(prelude=PRELUDE, code="""
        f = a.BehaviorFactory()
        try:
            f.create_color_effect()
        except TypeError as error:
            print(probe.chain(error))
        print(type(f.create_set_effect()).__name__, type(a.IBehaviorFactory._cast_to(f).value.create_filter_effect()).__name__)
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=(
        "WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Animation.WrpCs_ColorEff_38C78F9D.set_Direction"))).stdout.splitlines()
    assert out == [str([("TypeError", probe.binding_failure("WrpNs_Animation.WrpCs_ColorEff_38C78F9D", "set_Direction"))]),
                   "SetEffect FilterEffect"]


def test_the_factory_works_while_its_interface_binding_is_broken(build):
    out = build.run(prelude=PRELUDE, code="""
        f = a.BehaviorFactory()
        print(type(f.create_scale_effect()).__name__, type(f.create_set_effect()).__name__)
        print(attempt(lambda: a.IBehaviorFactory._cast_to(f)))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=(
        "WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Animation.WrpCs_IBehavio_23F0F693.call_000_CreateSetEffect"))).stdout.splitlines()
    assert out == ["ScaleEffect SetEffect", "TypeError: " + probe.binding_failure(
        "WrpNs_Animation.WrpCs_IBehavio_23F0F693", "call_000_CreateSetEffect")]
