"""Behaviour properties through Python: the 119 predefined properties as class attributes, each
read asking its own static getter anew, properties made from their value strings, and a
behaviour's properties as a Python list (added, found, inserted, replaced, removed, sorted and
iterated), through the class and the interface."""
import pytest

from interpreter_messages import missing_argument
from test_animation_behaviors import STATICS

PRELUDE = """
import ctypes, probe
from probe import attempt, Out
import zelkor.zeduva as z
a = z.animation
P = a.BehaviorProperty
def make(which, declared):
    return probe.made("AnimationBehaviorsProbe", which, declared)
def entries(call):
    return probe.calls(call, form="member", arguments=False)
def values(c):
    return [p.value for p in c]
"""


def getter(name):
    """The managed static getter of a class attribute: the words of its name joined in title case."""
    return {"shadow_offset_2x": "ShadowOffset2X", "shadow_offset_2y": "ShadowOffset2Y"}.get(
        name, "".join(w[:1].upper() + w[1:] for w in name.split("_")))


def test_each_predefined_property_is_read_anew_through_its_own_getter(build):
    out = build.run(prelude=PRELUDE, code=f"""
        names = {STATICS!r}
        print([n for n in vars(P) if n in names] == names, len(set(names)))
        for name in names:
            result, called = entries(lambda: getattr(P, name))
            print(name, called, type(result).__name__, result.is_custom, result.value is not None)
        first, second = P.ppt_x, P.ppt_x
        p = P.get_or_create_by_value("x")
        print(first is second, first == second, first == P.ppt_y, p.ppt_x == first, p.ppt_x is not first)
        print(attempt(lambda: setattr(P, "ppt_x", None)).split(":")[0], attempt(lambda: setattr(p, "value", "y")).split(":")[0])
        print(repr(vars(P)["ppt_x"]), type(vars(P)["ppt_x"]).__name__, P.__dict__["ppt_x"].__doc__)
        print(P.ppt_x.value, P.style_opacity.value, P.shadow_offset_2x.value, P.r.value)
    """).stdout.splitlines()
    assert out[0] == "True 119"
    assert out[1:120] == [f"{name} ['getsa_{getter(name)}'] BehaviorProperty False True" for name in STATICS]
    assert out[120:] == [
        "False True False True True",
        "TypeError AttributeError",
        "<attribute 'ppt_x' of 'zelkor.zeduva.animation.BehaviorProperty' objects> _FieldDescrType None",
        # the value strings are the managed library's own
        "ppt_x style.opacity shadow.offset2X r",
    ]


def test_properties_are_made_from_their_value_strings(build):
    out = build.run(prelude=PRELUDE, code="""
        made = P.get_or_create_by_value("my.glow")
        again = P.get_or_create_by_value(property_value="my.glow")
        print(type(made).__name__, made.value, made.is_custom, made == again, made.get_or_create_by_value("my.glow") == made)
        # a predefined value gives the predefined property, not a custom one
        known = P.get_or_create_by_value(P.fill_color2.value)
        print(known == P.fill_color2, known.is_custom)
        print(*entries(lambda: P.get_or_create_by_value(None)))
        for call in (lambda: P.get_or_create_by_value(1), lambda: P.get_or_create_by_value(),
                     lambda: P.get_or_create_by_value("a", "b"), lambda: P.get_or_create_by_value(value="a")):
            print(attempt(call))
        print(attempt(lambda: a.IBehaviorProperty._reinterpret_obj(made)))
    """).stdout.splitlines()
    assert out == [
        "BehaviorProperty my.glow True True True",
        "True False",
        "None ['call_000_GetOrCreateByValue']",
        "TypeError: can't build String from 'int'",
        f"TypeError: {missing_argument('get_or_create_by_value', 'property_value', 1)}",
        "TypeError: get_or_create_by_value() takes at most 1 argument (2 given)",
        f"TypeError: {missing_argument('get_or_create_by_value', 'property_value', 1)}",
        "TypeError: cannot convert from  'zelkor.zeduva.animation.BehaviorProperty' to "
        "'zelkor.zeduva.animation.IBehaviorProperty'",
    ]


def test_a_failed_binding_leaves_the_attributes_in_place_and_refuses_each_read(build):
    out = build.run(prelude=PRELUDE, code="""
        print(len([n for n in vars(P) if not n.startswith("_")]))
        for call in (lambda: P.ppt_x, lambda: P.extrusion_color_mode, lambda: P.get_or_create_by_value("a")):
            try:
                call()
            except TypeError as error:
                print(probe.chain(error))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE="WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Animation."
                       "WrpCs_Behavior_89E1D321.getsa_StyleColor")).stdout.splitlines()
    message = ("While initializing the host for the 'WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Animation.WrpCs_Behavior_89E1D321 "
               "(Assembly=WrpInterop.Zelkor.Zeduva)' type, an error occurred - Method 'getsa_StyleColor' not found "
               "(error=-2146233069)")
    assert out == ["123"] + [str([("TypeError", message)])] * 3


@pytest.mark.parametrize("which", [0, 4])
def test_a_behaviours_properties_work_as_a_python_list(build, which):
    # 0: a behaviour of the class; 4: a collection's behaviour of a type of its own, whose
    # properties come back through the interface's converter all the same.
    out = build.run(prelude=PRELUDE, code=f"""
        b = make({which}, a.IBehavior) if {which} == 0 else make({which}, a.IBehaviorCollection)[1]
        c = b.properties
        print(type(b).__name__, type(c).__name__, b.properties == c, len(c), c.length)
        print(*entries(lambda: c.add("style.opacity")), *entries(lambda: c.add(property_value="my.glow")))
        c.append(P.ppt_x)
        c.insert(0, P.r)
        print(values(c), len(c), c.length, c.index_of("my.glow"), c.index_of("nothing"), c.index(P.ppt_x))
        print(type(c[0]).__name__, c[-1] == P.ppt_x, P.style_opacity in c, c.contains(P.fill_on), c.count(P.r))
        c[1] = P.fill_on
        c[2:4] = [P.ppt_y, P.r]
        print(values(c), values(c[::2]), [type(x).__name__ for x in c.copy()], type(c.copy()).__name__)
        del c[0]
        c.remove(P.r)
        print(values(c), c.pop().value, values(c), attempt(lambda: c.remove(P.r)))
        c.extend([P.scale_x, P.image])
        c += (P.x_shear,)
        print(values(c), values(c + [P.ppt_w]), values(c * 2)[:4])
        c.sort(reverse=True)
        print(values(c), attempt(lambda: c.sort(key=str)))
        c.reverse()
        print(values(c), type(c.as_i_enumerable).__name__, c.as_i_enumerable == c)
        for call in (lambda: c.append(1), lambda: c.add(1), lambda: c.index_of(None), lambda: c.add(None),
                     lambda: c.__setitem__(0, "fill.on"), lambda: c[len(c)], lambda: c["a"]):
            print(attempt(call))
        c.clear()
        print(len(c), list(c))
    """).stdout.splitlines()
    kinds = ["Behavior", "BehaviorPropertyCollection"] if which == 0 else ["IBehavior", "BehaviorPropertyCollection"]
    assert out == [
        f"{kinds[0]} {kinds[1]} True 0 0",
        "None ['call_000_Add'] None ['call_000_Add']",
        "['r', 'style.opacity', 'my.glow', 'ppt_x'] 4 4 2 -1 3",
        "BehaviorProperty True True False 1",
        "['r', 'fill.on', 'ppt_y', 'r'] ['r', 'ppt_y'] ['BehaviorProperty', 'BehaviorProperty', 'BehaviorProperty', "
        "'BehaviorProperty'] list",
        "['fill.on', 'ppt_y'] ppt_y ['fill.on'] ValueError: list.remove(x): x not in list",
        "['fill.on', 'scaleX', 'image', 'xShear'] ['fill.on', 'scaleX', 'image', 'xShear', 'ppt_w'] ['fill.on', "
        "'scaleX', 'image', 'xShear']",
        # properties sort by their value strings
        "['xShear', 'scaleX', 'image', 'fill.on'] ValueError: custom sorting key is not supported",
        "['fill.on', 'image', 'scaleX', 'xShear'] BehaviorPropertyCollection True",
        "TypeError: can't build IBehaviorProperty value from 'int'",
        "TypeError: can't build String from 'int'",
        "-1",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'propertyValue')",
        "TypeError: can't build IBehaviorProperty value from 'str'",
        "IndexError: list index out of range",
        "TypeError: list indices must be integers or slices, not str",
        "0 []",
    ]


def test_the_interface_adds_and_finds_through_its_own_entries(build):
    out = build.run(prelude=PRELUDE, code="""
        c = make(5, a.IBehaviorPropertyCollection)
        print(type(c).__name__, len(c), values(c))
        print(*entries(lambda: c.add("my.glow")), *entries(lambda: c.index_of(property_value="my.glow")))
        c[0:2] = [c[1], c[0]]
        print(values(c), type(c[2]).__name__, [type(x).__name__ for x in c], type(c.as_i_enumerable).__name__)
    """).stdout.splitlines()
    assert out == [
        "IBehaviorPropertyCollection 2 ['ppt_x', 'my.own']",
        "None ['call_000_Add'] 2 ['call_000_IndexOf']",
        "['my.own', 'ppt_x', 'my.glow'] BehaviorProperty ['IBehaviorProperty', 'BehaviorProperty', 'BehaviorProperty'] "
        "_IterableWrapper",
    ]
