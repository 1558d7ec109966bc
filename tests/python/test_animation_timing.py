"""The timing of a behaviour through Python: its thirteen properties read and written through the
class and through the interface, each at its managed width (single-precision floats, bytes for
the flags, the restart and trigger enumerations), the refusals that leave a value unchanged, and
the entries each property reaches."""
import pytest

PRELUDE = """
import ctypes, probe
from probe import attempt, Out, recorded
import zelkor.zeduva as z
a = z.animation
def make(which, declared):
    return probe.made("AnimationBehaviorsProbe", which, declared)
def entries(call):
    return probe.calls(call, form="recorded", arguments=False)
def timings():
    # a behaviour's own timing, and one of a type of its own, which comes back as the interface
    return make(0, a.IBehavior).timing, make(3, a.ITiming)
"""

FLOATS = ["accelerate", "decelerate", "duration", "repeat_count", "repeat_duration", "speed", "trigger_delay_time"]
FLAGS = ["auto_reverse", "repeat_until_end_slide", "repeat_until_next_click", "rewind"]


def test_float_properties_hold_single_precision(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for t in timings():
            for name in {FLOATS!r}:
                setattr(t, name, 0.1)
                first = getattr(t, name)
                setattr(t, name, 2)
                print(type(t).__name__, name, first, getattr(t, name), attempt(lambda: setattr(t, name, True)),
                      attempt(lambda: setattr(t, name, "1")), getattr(t, name))
    """).stdout.splitlines()
    assert out == [f"{kind} {name} 0.10000000149011612 2.0 TypeError: can't build 'Single' from 'bool' "
                   "TypeError: can't build 'Single' from 'str' 2.0" for kind in ("Timing", "ITiming") for name in FLOATS]


def test_flags_take_only_true_and_false(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for t in timings():
            for name in {FLAGS!r}:
                before = getattr(t, name)
                setattr(t, name, True)
                print(type(t).__name__, name, before, getattr(t, name), attempt(lambda: setattr(t, name, 1)),
                      attempt(lambda: setattr(t, name, None)), getattr(t, name))
    """).stdout.splitlines()
    assert out == [f"{kind} {name} False True TypeError: can't build bool from 'int' "
                   "TypeError: can't build bool from 'NoneType' True" for kind in ("Timing", "ITiming") for name in FLAGS]


def test_restart_and_trigger_take_their_enumerations(build):
    out = build.run(prelude=PRELUDE, code="""
        R, T = a.EffectRestartType, a.EffectTriggerType
        for t in timings():
            t.restart, t.trigger_type = R.NEVER, T.ON_CLICK
            print(t.restart is R.NEVER, t.trigger_type is T.ON_CLICK, attempt(lambda: setattr(t, "trigger_type", 1)),
                  attempt(lambda: setattr(t, "restart", T.WITH_PREVIOUS)), t.restart is R.NEVER, t.trigger_type is T.ON_CLICK)
        print(make(2, a.IBehavior).timing.restart is R.NOT_DEFINED)
    """).stdout.splitlines()
    line = ("True True TypeError: can't build EffectTriggerType value from 'int' "
            "TypeError: can't build EffectRestartType value from 'EffectTriggerType' True True")
    assert out == [line, line, "True"]


# (property, managed entry) in the class's table order; the interface lists rewind last
ENTRIES = [(n, "".join(w.title() for w in n.split("_"))) for n in
           FLOATS[:2] + ["auto_reverse", "duration", "repeat_count", "repeat_until_end_slide", "repeat_until_next_click",
                         "repeat_duration", "restart", "rewind", "speed", "trigger_delay_time", "trigger_type"]]


@pytest.mark.parametrize("which, wrapper", [(0, "WrpCs_Timing_5A2E7068"), (1, "WrpCs_ITiming_DB6BBE14")])
def test_each_property_reaches_its_own_entries(build, which, wrapper):
    out = build.run(prelude=PRELUDE, code=f"""
        t = timings()[{which}]
        for name, _ in {ENTRIES!r}:
            value = getattr(t, name)
            print(entries(lambda: getattr(t, name))[1] + entries(lambda: setattr(t, name, value))[1],
                  attempt(lambda: delattr(t, name)).split(":")[0])
    """).stdout.splitlines()
    assert out == [f"['{wrapper}.get_{entry}', '{wrapper}.set_{entry}'] TypeError" for _, entry in ENTRIES]
