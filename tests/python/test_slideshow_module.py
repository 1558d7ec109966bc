"""The slideshow module as its initialisation builds it: its twelve enumerations with their members
and converters, its classes and interfaces checked against the module's table (kind and type ID by
their generated symbols, base, both interface sets, markers, members in table order), the order in
which it readies its types, and the failing steps with the module's own names."""
from enum_checks import pairs
import pytest

import module_checks
from module_checks import ROOT, type_error
from probe import BUILT_INS

# The classes and interfaces in the order of their registration: (name, kind, type ID, Python
# base, both interface sets, public members in table order).
UPCAST = ["as_i_transition_value_base"]
VALUES = [
    ("CornerDirection", "CD8ECEC2", "546F92D3", ["direction"]),
    ("EightDirection", "E5087639", "A4928536", ["direction"]),
    ("Empty", "6AD06FCB", "533E87E5", []),
    ("FlyThrough", "EFCAA97F", "CE0B52D8", ["direction", "has_bounce"]),
    ("Glitter", "8A9FE0A1", "639C9334", ["direction", "pattern"]),
    ("InOut", "86AC8170", "EF6E3452", ["direction"]),
    ("LeftRightDirection", "21E8C0EF", "101940E8", ["direction"]),
    ("Morph", "BF5BD305", "5664E577", ["morph_type"]),
    ("OptionalBlack", "8E05DD73", "772AE05F", ["from_black"]),
    ("Orientation", "C9D3BC3A", "80D23FA8", ["direction"]),
    ("Reveal", "36CC6CCB", "97848C68", ["direction", "through_black"]),
    ("Ripple", "5D3DFFA4", "BCBCB3EE", ["direction"]),
    ("Shred", "0FE187FA", "C68C9500", ["direction", "pattern"]),
    ("SideDirection", "59DD5D1B", "F07749A2", ["direction"]),
    ("Split", "B5F96483", "ACF116ED", ["direction", "orientation"]),
    ("Wheel", "ACA222C8", "75EBBDC0", ["spokes"]),
]
TRANSITION = ["sound", "sound_mode", "sound_loop", "advance_on_click", "advance_after", "advance_after_time", "speed",
              "value", "type", "sound_is_built_in", "sound_name"]
TYPES = sorted(
    [(f"{v}Transition", "class", cid, "TransitionValueBase", ["ITransitionValueBase", f"I{v}Transition"],
      BUILT_INS + props + UPCAST) for v, cid, _, props in VALUES]
    + [(f"I{v}Transition", "interface", iid, "object", ["ITransitionValueBase"], BUILT_INS + props + UPCAST)
       for v, _, iid, props in VALUES]
    + [("ITransitionValueBase", "interface", "3899C1C6", "object", None, BUILT_INS),
       ("TransitionValueBase", "class", "B1EBFE30", "object", ["ITransitionValueBase"], BUILT_INS),
       ("ZeduvAhowTransition", "class", "5B114EB7", "object", ["IZeduvAhowTransition"], BUILT_INS + TRANSITION)])


TRANSITION_TYPES = [(name, value) for value, name in enumerate(
    "NONE BLINDS CHECKER CIRCLE COMB COVER CUT DIAMOND DISSOLVE FADE NEWSFLASH PLUS PULL PUSH RANDOM RANDOM_BAR SPLIT "
    "STRIPS WEDGE WHEEL WIPE ZOOM VORTEX SWITCH FLIP RIPPLE HONEYCOMB CUBE BOX ROTATE ORBIT DOORS WINDOW FERRIS GALLERY "
    "CONVEYOR PAN GLITTER WARP FLYTHROUGH FLASH SHRED REVEAL WHEEL_REVERSE FALL_OVER DRAPE CURTAINS WIND PRESTIGE "
    "FRACTURE CRUSH PEEL_OFF PAGE_CURL_DOUBLE PAGE_CURL_SINGLE AIRPLANE ORIGAMI MORPH".split())]
CORNERS = "LEFT_DOWN=0 LEFT_UP=1 RIGHT_DOWN=2 RIGHT_UP=3"
# (enumeration, type ID, members in builder order), in the order of their creation.
ENUMS = [
    ("TransitionCornerAndCenterDirectionType", "DDF17C07", pairs(CORNERS + " CENTER=4")),
    ("TransitionCornerDirectionType", "2DD41D52", pairs(CORNERS)),
    ("TransitionEightDirectionType", "4D71DA67", pairs(CORNERS + " LEFT=4 UP=5 DOWN=6 RIGHT=7")),
    ("TransitionInOutDirectionType", "63A4537D", pairs("IN=0 OUT=1")),
    ("TransitionLeftRightDirectionType", "29FC76A3", pairs("LEFT=0 RIGHT=1")),
    ("TransitionMorphType", "DFA0A596", pairs("BY_OBJECT=0 BY_WORD=1 BY_CHAR=2")),
    ("TransitionPattern", "C70AE122", pairs("DIAMOND=0 HEXAGON=1")),
    ("TransitionShredPattern", "6F22EC37", pairs("STRIP=0 RECTANGLE=1")),
    ("TransitionSideDirectionType", "D94A5B3B", pairs("LEFT=0 UP=1 DOWN=2 RIGHT=3")),
    ("TransitionSoundMode", "07681D08", pairs("NOT_DEFINED=-1 START_SOUND=0 STOP_PREVOIUS_SOUND=1")),
    ("TransitionSpeed", "2055F632", pairs("FAST=0 MEDIUM=1 SLOW=2")),
    ("TransitionType", "07506AC3", TRANSITION_TYPES),
]

# The types as module_checks tables them: (name, kind, type ID, interface sets as one string).
TABLE = [(name, kind, type_id, " ".join(sets or ())) for name, kind, type_id, _, sets, _ in TYPES]

PRELUDE = module_checks.prelude("zelkor.zeduva.slideshow") + """
import enum
from probe import attempt
TYPES, ENUMS, TABLE = %r, %r, %r
""" % (TYPES, ENUMS, TABLE)


def test_the_module_holds_its_enumerations_and_types_as_its_tables_say(build):
    out = build.run(prelude=PRELUDE, code="""
        z = load()
        ss = z.slideshow
        print(ss.__name__, ss.__doc__, sorted(n for n in vars(ss) if not n.startswith("__")))
        print_markers(ss, TABLE, host_state_symbol)
        for name, *_ in TYPES:
            T = getattr(ss, name)
            print([n for n in vars(T) if not n.startswith(("__", "_zelkor")) and not n.endswith("_interfaces")], attempt(T))
        print(vars(ss.ZeduvAhowTransition)["_implicit_interfaces"] == {z.IZeduvAhowTransition}, hasattr(ss, "IZeduvAhowTransition"))
    """).stdout.splitlines()
    names = sorted([t[0] for t in TYPES] + [e[0] for e in ENUMS])
    assert len(names) == 47
    assert out[0] == f"zelkor.zeduva.slideshow None {names}"
    assert out[1:-1] == module_checks.markers("zelkor.zeduva.slideshow", TABLE, {t[0]: t[3] for t in TYPES}) + [
        f"{members} TypeError: type has no available constructor" for *_, members in TYPES]
    assert out[-1] == "True False"


def test_the_enumerations_have_their_members_and_convert_only_their_own(build):
    out = build.run(prelude=PRELUDE, code="""
        ss = load().slideshow
        print([n for n, v in vars(ss).items() if isinstance(v, enum.EnumMeta)])
        for name, type_id, members in ENUMS:
            E = getattr(ss, name)
            print(name, E.__bases__ == (enum.IntFlag,), vars(E)["_zelkor_clr_castable_obj"],
                  *probe.enum_exported(module_file(), type_id, name, "i"), [(n, m.value) for n, m in E.__members__.items()])
        z = load()
        E8, S = ss.TransitionEightDirectionType, ss.TransitionSideDirectionType
        print(probe.enum_to_clr(z, "4D71DA67", "TransitionEightDirectionType", "i", E8.LEFT),
              attempt(lambda: probe.enum_to_clr(z, "4D71DA67", "TransitionEightDirectionType", "i", S.LEFT)),
              attempt(lambda: probe.enum_to_clr(z, "4D71DA67", "TransitionEightDirectionType", "i", 4)),
              probe.enum_to_clr(z, "2055F632", "TransitionSpeed", "i", ss.TransitionSpeed.MEDIUM | ss.TransitionSpeed.SLOW),
              repr(probe.enum_to_py(z, "07681D08", "TransitionSoundMode", "i", -1)),
              repr(probe.enum_to_py(z, "07506AC3", "TransitionType", "i", 32)))
    """).stdout.splitlines()
    assert out[0] == str([e[0] for e in ENUMS])
    assert out[1:-1] == [f"{name} True Ellipsis True True {members}" for name, _, members in ENUMS]
    assert out[-1] == ("1 4 TypeError: can't build TransitionEightDirectionType value from 'TransitionSideDirectionType' "
                       "TypeError: can't build TransitionEightDirectionType value from 'int' 1 3 "
                       "<TransitionSoundMode.NOT_DEFINED: -1> <TransitionType.WINDOW: 32>")


@pytest.mark.fresh_process
def test_the_root_interface_is_readied_first_then_the_own_types_in_registration_order(build):
    out = build.run(prelude=PRELUDE, code="""
        os.environ["ZELKOR_INIT_FAULT"] = "ready:zelkor.zeduva.slideshow.InOutTransition"
        print(import_failure()[:2])
        print("IZeduvAhowTransition" in readied("zelkor.zeduva"), readied("zelkor.zeduva.slideshow"))
    """).stdout.splitlines()
    assert out[0] == str([ROOT, type_error(-1015, "zelkor.zeduva.slideshow.InOutTransition")])
    # The value classes before it were readied on their base, which comes first.
    names = [t[0] for t in TYPES]
    before = [n for n, _, _, base, _, _ in TYPES[:names.index("InOutTransition")] if base == "object"]
    assert out[1] == f"True {['TransitionValueBase'] + before}"


ADD = "Type initialization internal error (-1014) <zelkor.zeduva.slideshow,zelkor.zeduva.slideshow.{}>"
FAILURES = [
    ("create", "zelkor.zeduva.slideshow", "Module initialization internal error (-1003) <zelkor.zeduva.slideshow>"),
    ("ready", "zelkor.zeduva.IZeduvAhowTransition",
     "Type initialization internal error (-1015) <zelkor.zeduva.IZeduvAhowTransition>"),
    ("build", "zelkor.zeduva.slideshow.TransitionType",
     "Type initialization internal error (-1013) <zelkor.zeduva.slideshow.TransitionType>"),
    ("add", "zelkor.zeduva.slideshow.TransitionSpeed", ADD.format("TransitionSpeed")),
    ("additional", "zelkor.zeduva.slideshow.ZeduvAhowTransition",
     "Type initialization internal error (-1017) <zelkor.zeduva.slideshow.ZeduvAhowTransition>"),
    ("host", "zelkor.zeduva.slideshow.ITransitionValueBase",
     "Type initialization internal error (-1016) <zelkor.zeduva.slideshow.ITransitionValueBase>"),
    ("add", "zelkor.zeduva.slideshow.WheelTransition", ADD.format("WheelTransition")),
]


@pytest.mark.fresh_process
def test_a_failing_step_fails_the_import_with_the_modules_names_and_a_later_import_succeeds(build):
    out, expected = module_checks.failing_steps(build, PRELUDE, FAILURES, """
        print(load().slideshow.WheelTransition.__name__)
    """)
    assert out == expected + ["WheelTransition"]
