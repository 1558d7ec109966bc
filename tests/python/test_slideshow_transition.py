"""A slide's transition and its values through a presentation's model: the transition comes back as
its own class and reads and sets its settings through its own entries; its kind gives it a value of
the class that kind takes; every value class, and its interface after a cast, reads and sets its
options through its own binding and upcasts to the value's class; refused options leave the value
as it was; values come back as their registered class, or as the base interface; copies and saved
decks keep a transition of their own; and failed bindings stop only the types that depend on them."""
import pytest

import probe

PRELUDE = """
import ctypes, io
import probe
from probe import attempt, Out
import zelkor.zeduva as z
from zelkor.zeduva import slideshow as ss
def entries(call):
    return probe.calls(call)
def transition():
    p = z.Presentation()
    return p, p.zeduva[0].slide_show_transition
def value(kind):
    p, t = transition()
    t.type = getattr(ss.TransitionType, kind)
    return t
def enum_or_plain(enum, item):
    if enum is None:
        return item
    return getattr(getattr(ss, enum, None) or getattr(z, enum), item[0])
"""

# Per value class: a kind that takes it, its binding class, its interface's binding class, and per
# own property: the enumeration (None for bool and uint32), the new value's default, a value set
# through the class and one set through the interface (member name and value, or a plain value).
VALUES = [
    ("STRIPS", "CornerDirectionTransition", "CornerDi_CD1A86E1", "ICornerD_54DB92FD",
     [("direction", "TransitionCornerDirectionType", ("LEFT_DOWN", 0), ("LEFT_UP", 1), ("RIGHT_UP", 3))]),
    ("COVER", "EightDirectionTransition", "EightDir_E5B40781", "IEightDi_A41E3D55",
     [("direction", "TransitionEightDirectionType", ("LEFT_DOWN", 0), ("LEFT", 4), ("DOWN", 6))]),
    ("DISSOLVE", "EmptyTransition", "EmptyTra_6A9CFB87", "IEmptyTr_53EA1572", []),
    ("FLYTHROUGH", "FlyThroughTransition", "FlyThrou_EFF6E1BB", "IFlyThro_CE1754A8",
     [("direction", "TransitionInOutDirectionType", ("IN", 0), ("OUT", 1), ("IN", 0)),
      ("has_bounce", None, False, True, False)]),
    ("GLITTER", "GlitterTransition", "GlitterT_8A2B5D9E", "IGlitter_63086136",
     [("direction", "TransitionSideDirectionType", ("LEFT", 0), ("RIGHT", 3), ("UP", 1)),
      ("pattern", "TransitionPattern", ("DIAMOND", 0), ("HEXAGON", 1), ("DIAMOND", 0))]),
    ("ZOOM", "InOutTransition", "InOutTra_86780D2D", "IInOutTr_EF1AC3DE",
     [("direction", "TransitionInOutDirectionType", ("IN", 0), ("OUT", 1), ("IN", 0))]),
    ("FLIP", "LeftRightDirectionTransition", "LeftRigh_21145C64", "ILeftRig_1025DD06",
     [("direction", "TransitionLeftRightDirectionType", ("LEFT", 0), ("RIGHT", 1), ("LEFT", 0))]),
    ("MORPH", "MorphTransition", "MorphTra_BF275FC2", "IMorphTr_56107404",
     [("morph_type", "TransitionMorphType", ("BY_OBJECT", 0), ("BY_CHAR", 2), ("BY_WORD", 1))]),
    ("FADE", "OptionalBlackTransition", "Optional_8ED1F3D4", "IOptiona_77D671A7",
     [("from_black", None, False, True, False)]),
    ("BLINDS", "OrientationTransition", "Orientat_C9DFBE0A", "IOrienta_80BECE0A",
     [("direction", "Orientation", ("HORIZONTAL", 0), ("VERTICAL", 1), ("HORIZONTAL", 0))]),
    ("REVEAL", "RevealTransition", "RevealTr_3678FB57", "IRevealT_97100965",
     [("direction", "TransitionLeftRightDirectionType", ("LEFT", 0), ("RIGHT", 1), ("LEFT", 0)),
      ("through_black", None, False, True, False)]),
    ("RIPPLE", "RippleTransition", "RippleTr_5DE98D31", "IRippleT_BC4830EB",
     [("direction", "TransitionCornerAndCenterDirectionType", ("LEFT_DOWN", 0), ("CENTER", 4), ("RIGHT_DOWN", 2))]),
    ("SHRED", "ShredTransition", "ShredTra_0FAD13B7", "IShredTr_C638248D",
     [("direction", "TransitionInOutDirectionType", ("IN", 0), ("OUT", 1), ("IN", 0)),
      ("pattern", "TransitionShredPattern", ("STRIP", 0), ("RECTANGLE", 1), ("STRIP", 0))]),
    ("PUSH", "SideDirectionTransition", "SideDire_59A9747C", "ISideDir_F023DBE9",
     [("direction", "TransitionSideDirectionType", ("LEFT", 0), ("DOWN", 2), ("UP", 1))]),
    ("SPLIT", "SplitTransition", "SplitTra_B5C5F03F", "ISplitTr_AC9DA579",
     [("direction", "TransitionInOutDirectionType", ("IN", 0), ("OUT", 1), ("IN", 0)),
      ("orientation", "Orientation", ("HORIZONTAL", 0), ("VERTICAL", 1), ("HORIZONTAL", 0))]),
    ("WHEEL", "WheelTransition", "WheelTra_AC6EAE84", "IWheelTr_75974C4D",
     [("spokes", None, 1, 4294967295, 8)]),
]


def shown(enum, item):
    """What a test interpreter prints of a value: an enumeration member's repr, or the plain value."""
    return f"<{enum}.{item[0]}: {item[1]}>" if enum else str(item)


def sent(enum, item):
    """How the call record shows a value sent to a setter."""
    if enum:
        return f"{enum}.{item[0]}"
    return "UInt32" if type(item) is int else str(item)


def managed(name):
    return "".join(part.title() for part in name.split("_"))


def test_a_slides_transition_reads_and_sets_its_settings_through_its_own_entries(build):
    out = build.run(prelude=PRELUDE, code="""
        p, t = transition()
        names = [n for n in vars(ss.ZeduvAhowTransition) if not n.startswith("_") and n != "get_type"]
        print(type(t).__name__, [repr(getattr(t, n)) for n in names])
        audio = p.audios.add_audio(b"RIFF....WAVE")
        S = ss.TransitionSpeed
        for n, v in [("sound", audio), ("sound_mode", ss.TransitionSoundMode.START_SOUND), ("sound_loop", True),
                     ("advance_on_click", False), ("advance_after", True), ("advance_after_time", 4294967295),
                     ("speed", S.SLOW), ("type", ss.TransitionType.MORPH), ("sound_is_built_in", True),
                     ("sound_name", "chime")]:
            print(entries(lambda: setattr(t, n, v)), entries(lambda: getattr(t, n))[1])
        print(entries(lambda: t.value))
        again = p.zeduva[0].slide_show_transition
        print(type(again).__name__, again is not t, [repr(getattr(again, n)) for n in names if n not in ("sound", "value")],
              type(again.sound).__name__, again.sound == audio)
        t.speed, t.sound, t.sound_name = S.MEDIUM | S.SLOW, None, None
        # a combination of members (its repr orders them differently from one version to another)
        print(type(again.speed).__name__, int(again.speed), again.sound, again.sound_name)
    """).stdout.splitlines()
    own = "ZeduvAho_5B5D0732"
    assert out[0] == (
        "ZeduvAhowTransition ['None', '<TransitionSoundMode.NOT_DEFINED: -1>', 'False', 'True', 'False', '0', "
        "'<TransitionSpeed.FAST: 0>', 'None', '<TransitionType.NONE: 0>', 'False', 'None']")
    sends = [("Sound", "Audio"), ("SoundMode", "TransitionSoundMode.START_SOUND"), ("SoundLoop", "True"),
             ("AdvanceOnClick", "False"), ("AdvanceAfter", "True"), ("AdvanceAfterTime", "UInt32"),
             ("Speed", "TransitionSpeed.SLOW"), ("Type", "TransitionType.MORPH"), ("SoundIsBuiltIn", "True"),
             ("SoundName", "'chime'")]
    assert out[1:11] == [f"{(None, [f'{own}.set_{name}({arg})'])} ['{own}.get_{name}()']" for name, arg in sends]
    assert out[11:] == [
        f"(Zelkor.Zeduva.ZeduvAhow.MorphTransition, ['{own}.get_Value()'])",
        "ZeduvAhowTransition True ['<TransitionSoundMode.START_SOUND: 0>', 'True', 'False', 'True', '4294967295', "
        "'<TransitionSpeed.SLOW: 2>', '<TransitionType.MORPH: 56>', 'True', \"'chime'\"] Audio True",
        "TransitionSpeed 3 None None",
    ]


def test_refused_settings_leave_the_transition_as_it_was_and_call_nothing(build):
    out = build.run(prelude=PRELUDE, code="""
        p, t = transition()
        for n, v in [("sound", "chime.wav"), ("sound_mode", -1), ("sound_loop", 1), ("advance_after_time", -1),
                     ("advance_after_time", 2 ** 32), ("speed", 2), ("type", ss.TransitionSpeed.SLOW),
                     ("sound_name", b"chime"), ("value", None)]:
            before = repr(getattr(t, n))
            print(entries(lambda: setattr(t, n, v)), repr(getattr(t, n)) == before)
        print(entries(lambda: delattr(t, "speed")))
    """).stdout.splitlines()
    cls = "'zelkor.zeduva.slideshow.ZeduvAhowTransition' objects"
    assert out == [f"{(refusal, [])} True" for refusal in [
        "TypeError: can't build IAudio value from 'str'",
        "TypeError: can't build TransitionSoundMode value from 'int'",
        "TypeError: can't build bool from 'int'",
        "OverflowError: can't convert negative int to unsigned",
        "OverflowError: value too big to convert to 'UInt32'",
        "TypeError: can't build TransitionSpeed value from 'int'",
        "TypeError: can't build TransitionType value from 'TransitionSpeed'",
        "TypeError: can't build String from 'bytes'",
        f"AttributeError: attribute 'value' of {cls} is not writable"]] + [
        str((f"TypeError: can't delete the 'speed' attribute of {cls}", []))]


# Each kind and the value class it gives; no value for no transition.
KINDS = [(kind, cls) for kind, cls, *_ in VALUES] + [
    ("NONE", None), ("PULL", "EightDirectionTransition"), ("WIPE", "SideDirectionTransition"),
    ("WHEEL_REVERSE", "WheelTransition"), ("CUT", "OptionalBlackTransition"), ("CHECKER", "OrientationTransition"),
    ("WARP", "InOutTransition"), ("CIRCLE", "EmptyTransition")]


def test_the_kind_gives_a_value_of_the_class_that_kind_takes(build):
    out = build.run(prelude=PRELUDE, code="""
        p, t = transition()
        for kind, _ in %r:
            t.type = getattr(ss.TransitionType, kind)
            v = t.value
            if v is None:
                print(kind, None)
                continue
            own = getattr(ss, "I" + type(v).__name__)
            print(kind, type(v).__name__, isinstance(v, ss.TransitionValueBase), isinstance(v, (ss.ITransitionValueBase, own)),
                  t.value is not v and t.value == v)
        # The kind it has keeps its value; another kind of the same class gives a new one.
        t.type = ss.TransitionType.PUSH
        t.value.direction = ss.TransitionSideDirectionType.DOWN
        t.type = ss.TransitionType.PUSH
        kept = t.value
        t.type = ss.TransitionType.WIPE
        print(repr(kept.direction), repr(t.value.direction), kept == t.value)
    """ % KINDS).stdout.splitlines()
    assert out[:-1] == [f"{kind} {cls} True False True" if cls else f"{kind} None" for kind, cls in KINDS]
    assert out[-1] == "<TransitionSideDirectionType.DOWN: 2> <TransitionSideDirectionType.LEFT: 0> False"


def test_every_value_and_its_interface_read_and_set_their_options_through_their_own_bindings(build):
    out = build.run(prelude=PRELUDE, code="""
        for kind, cls, _, _, props in %r:
            p, t = transition()
            t.type = getattr(ss.TransitionType, kind)
            v = t.value
            names = [n for n in vars(type(v)) if not n.startswith("_") and n != "get_type"]
            print(cls, names, [repr(getattr(v, n)) for n, *_ in props])
            i = getattr(ss, "I" + cls)._cast_to(v).value
            for name, enum, _, first, second in props:
                done = entries(lambda: setattr(v, name, enum_or_plain(enum, first)))
                print(done, entries(lambda: getattr(i, name))[1], repr(getattr(t.value, name)))
                done = entries(lambda: setattr(i, name, enum_or_plain(enum, second)))
                print(done, entries(lambda: getattr(v, name))[1], repr(getattr(t.value, name)))
            for source in (v, i):
                up, reached = entries(lambda: source.as_i_transition_value_base)
                print(type(source).__name__, type(up).__name__, up == v, reached)
    """ % VALUES).stdout.splitlines()
    expected = []
    for kind, cls, own, interface, props in VALUES:
        expected.append(f"{cls} {[p[0] for p in props] + ['as_i_transition_value_base']} "
                        f"{[shown(enum, default) for _, enum, default, _, _ in props]}")
        for name, enum, _, first, second in props:
            entry = managed(name)
            for setter, getter, item in ((own, interface, first), (interface, own, second)):
                expected.append(f"(None, ['{setter}.set_{entry}({sent(enum, item)})']) ['{getter}.get_{entry}()'] "
                                f"{shown(enum, item)}")
        expected += [f"{source} {cls} True ['{interface}.get_AsITransitionValueBase()']" for source in (cls, f"I{cls}")]
    assert out == expected


# (kind, property, refused value, the refusal)
REFUSALS = [
    ("STRIPS", "direction", "1", "TypeError: can't build TransitionCornerDirectionType value from 'int'"),
    ("STRIPS", "direction", "ss.TransitionSideDirectionType.UP",
     "TypeError: can't build TransitionCornerDirectionType value from 'TransitionSideDirectionType'"),
    ("COVER", "direction", "ss.TransitionSideDirectionType.LEFT",
     "TypeError: can't build TransitionEightDirectionType value from 'TransitionSideDirectionType'"),
    ("BLINDS", "direction", "ss.TransitionInOutDirectionType.OUT",
     "TypeError: can't build Orientation value from 'TransitionInOutDirectionType'"),
    ("SPLIT", "orientation", "1", "TypeError: can't build Orientation value from 'int'"),
    ("MORPH", "morph_type", "None", "TypeError: can't build TransitionMorphType value from 'NoneType'"),
    ("FLYTHROUGH", "has_bounce", "1", "TypeError: can't build bool from 'int'"),
    ("FADE", "from_black", "0", "TypeError: can't build bool from 'int'"),
    ("REVEAL", "through_black", "1", "TypeError: can't build bool from 'int'"),
    ("WHEEL", "spokes", "-1", "OverflowError: can't convert negative int to unsigned"),
    ("WHEEL", "spokes", "True", "TypeError: can't build 'UInt32' from 'bool'"),
    ("WHEEL", "spokes", "2 ** 32", "OverflowError: value too big to convert to 'UInt32'"),
    ("WHEEL", "as_i_transition_value_base", "None",
     "AttributeError: attribute 'as_i_transition_value_base' of 'zelkor.zeduva.slideshow.WheelTransition' objects "
     "is not writable"),
]


def test_refused_options_leave_the_value_as_it_was_and_call_nothing(build):
    out = build.run(prelude=PRELUDE, code="""
        for kind, name, refused, _ in %r:
            t = value(kind)
            v, before = t.value, repr(getattr(t.value, name))
            print(entries(lambda: setattr(v, name, eval(refused))), repr(getattr(t.value, name)) == before)
        t = value("SHRED")
        i = ss.IShredTransition._cast_to(t.value).value
        for target in (t.value, i):
            print(entries(lambda: delattr(target, "direction")))
        print(entries(lambda: setattr(i, "pattern", ss.TransitionPattern.HEXAGON)))
        print(attempt(ss.WheelTransition), "|", attempt(lambda: ss.ITransitionValueBase._reinterpret_obj(t.value)))
    """ % REFUSALS).stdout.splitlines()
    assert out[:-4] == [f"{(refusal, [])} True" for *_, refusal in REFUSALS]
    assert out[-4:] == [
        "(\"TypeError: can't delete the 'direction' attribute of 'zelkor.zeduva.slideshow.ShredTransition' objects\", [])",
        "(\"TypeError: can't delete the 'direction' attribute of 'zelkor.zeduva.slideshow.IShredTransition' objects\", [])",
        "(\"TypeError: can't build TransitionShredPattern value from 'TransitionPattern'\", [])",
        "TypeError: type has no available constructor | TypeError: cannot convert from  "
        "'zelkor.zeduva.slideshow.ShredTransition' to 'zelkor.zeduva.slideshow.ITransitionValueBase'",
    ]


HANDED = """
name = "wrpPy_conv_clr_to_py_3899C1C6_ITransitionValueBase"
to_py = getattr(ctypes.PyDLL(z.__file__), f"_Z{len(name)}{name}RK14PyObjectOutArg")
to_py.restype, to_py.argtypes = ctypes.py_object, [ctypes.POINTER(Out)]
_make = probe.managed("Value", ctypes.c_int, ctypes.c_char_p, ctypes.POINTER(Out), cls="Zelkor.WrpGen.Testing.SlideTransitionProbe")
def handed(name):
    # A new model object of the named class (of an unregistered one for "Unlisted", null for ""),
    # converted as a transition value result.
    out = Out()
    assert _make(name.encode(), ctypes.byref(out)) == 0
    return to_py(ctypes.byref(out))
"""


def test_values_come_back_as_their_registered_class_or_as_the_base_interface(build):
    classes = ["TransitionValueBase"] + [cls for _, cls, *_ in VALUES]
    out = build.run(prelude=PRELUDE + HANDED, code="""
        for name in %r + ["Unlisted", ""]:
            v = handed(name)
            print(name, type(v).__name__, isinstance(v, ss.TransitionValueBase))
        u = handed("Unlisted")
        print([n for n in vars(type(u)) if not n.startswith(("__", "_zelkor"))], attempt(lambda: ss.ITransitionValueBase._reinterpret_obj(u)))
    """ % classes).stdout.splitlines()
    assert out[:-1] == [f"{name} {name} True" for name in classes] + [
        "Unlisted ITransitionValueBase False", " NoneType False"]
    assert out[-1] == ("['get_type', '_type_of', '_cast_to', '_cast_from', '_reinterpret_obj', '_cast_as', '_is_assignable'] "
                       "TypeError: cannot convert from  'zelkor.zeduva.slideshow.ITransitionValueBase' to "
                       "'zelkor.zeduva.slideshow.ITransitionValueBase'")


def test_a_copied_slide_and_a_saved_deck_keep_a_transition_of_their_own(build):
    out = build.run(prelude=PRELUDE, code="""
        p, t = transition()
        t.type, t.speed, t.advance_after_time = ss.TransitionType.SPLIT, ss.TransitionSpeed.SLOW, 1500
        t.value.orientation = z.Orientation.VERTICAL
        copy = p.zeduva.add_clone(p.zeduva[0]).slide_show_transition
        copy.value.orientation, copy.speed = z.Orientation.HORIZONTAL, ss.TransitionSpeed.FAST
        show = lambda t: (repr(t.type), repr(t.speed), t.advance_after_time, type(t.value).__name__, repr(t.value.orientation))
        print(show(t), show(copy))
        buffer = io.BytesIO()
        p.save(buffer, z.export.SaveFormat.PPTX)
        q = z.Presentation(io.BytesIO(buffer.getvalue()))
        print(show(q.zeduva[0].slide_show_transition), show(q.zeduva[1].slide_show_transition)[4])
    """).stdout.splitlines()
    split = "'<TransitionType.SPLIT: 16>', '<TransitionSpeed.{}>', {}, 'SplitTransition', '<Orientation.{}>'"
    source = "(" + split.format("SLOW: 2", 1500, "VERTICAL: 1") + ")"
    assert out == [f"{source} ({split.format('FAST: 0', 1500, 'HORIZONTAL: 0')})", f"{source} <Orientation.HORIZONTAL: 0>"]


def binding(wrapper, entry):
    return f"WrpNs_ZeduvAhow.{wrapper}", entry


WHEEL, IWHEEL = "WrpCs_WheelTra_AC6EAE84", "WrpCs_IWheelTr_75974C4D"
BASE, IBASE = "WrpCs_Transiti_B137B8AB", "WrpCs_ITransit_38C5F902"
EMPTY, TRANSITION = "WrpCs_EmptyTra_6A9CFB87", "WrpCs_ZeduvAho_5B5D0732"
# What reading the value of a wheel, an empty and an unlisted value gives, what a wheel cast to its
# interface gives, and the wheel interface's type, while entries are refused.
BINDINGS = [
    ([(IWHEEL, "btp_IsAssignable")],
     [(IWHEEL, "btp_IsAssignable", True), "EmptyTransition", "ITransitionValueBase", (IWHEEL, "btp_IsAssignable", True),
      (IWHEEL, "btp_IsAssignable", False)]),
    ([(WHEEL, "set_Spokes")],
     [(WHEEL, "set_Spokes", False), "EmptyTransition", "ITransitionValueBase", (WHEEL, "set_Spokes", False), "Type"]),
    ([(BASE, "btp_CastTo")],
     [(BASE, "btp_CastTo", True), (BASE, "btp_CastTo", True), "ITransitionValueBase", (BASE, "btp_CastTo", True), "Type"]),
    # A failed base interface stops only the values that fall back to it, not the value interfaces.
    ([(IBASE, "btp_CastAs")],
     ["WheelTransition", "EmptyTransition", (IBASE, "btp_CastAs", False), "IWheelTransition", "Type"]),
    ([(EMPTY, "btp_TypeOf")],
     ["WheelTransition", (EMPTY, "btp_TypeOf", False), "ITransitionValueBase", "IWheelTransition", "Type"]),
]


@pytest.mark.parametrize("refused, outcomes", BINDINGS)
def test_a_failed_binding_stops_only_the_values_that_depend_on_it(build, refused, outcomes):
    out = build.run(prelude=PRELUDE + HANDED, code="""
        for make in (lambda: value("WHEEL").value, lambda: value("DISSOLVE").value, lambda: handed("Unlisted"),
                     lambda: ss.IWheelTransition._cast_to(value("WHEEL").value).value, ss.IWheelTransition._type_of):
            try:
                print(type(make()).__name__)
            except TypeError as error:
                print(probe.chain(error))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=",".join(
        f"WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_ZeduvAhow.{wrapper}.{entry}" for wrapper, entry in refused))).stdout.splitlines()
    assert out == [o if isinstance(o, str) else probe.binding_outcomes([(f"WrpNs_ZeduvAhow.{o[0]}",) + o[1:]])[0]
                   for o in outcomes]


def test_a_failed_transition_binding_keeps_a_slide_from_handing_out_its_transition(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        print(attempt(lambda: p.zeduva[0].slide_show_transition), "|", attempt(ss.ZeduvAhowTransition._type_of))
        print(type(p.zeduva[0]).__name__)
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=f"WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_ZeduvAhow.{TRANSITION}.get_SoundName"
                       )).stdout.splitlines()
    message = probe.binding_failure(f"WrpNs_ZeduvAhow.{TRANSITION}", "get_SoundName")
    assert out == [f"TypeError: {message} | TypeError: {message}", "Slide"]
