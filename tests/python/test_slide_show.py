"""The slide size, the slide-show settings and a slide's transition settings: the types as Python
sees them, the roads through a presentation's model (what is set is read back), the overload
choice of set_size, the shapes of every page scaled to a new size as the scale type says (also
after a save and a load), and the refusals before the managed side is called."""
import probe
from interpreter_messages import missing_argument

PRELUDE = """
import ctypes, probe
from probe import attempt, Out
import zelkor.zeduva as z
from zelkor.zeduva import slideshow as ss
def entries(call):
    return probe.calls(call, form="member")
"""


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for T in (z.ZeduvAize, z.IZeduvAize, z.ZeduvAhowSettings, z.ZeduvAhowType, z.PresentedBySpeaker,
                  z.ZeduvaRange, z.IZeduvAhowTransition):
            sets = probe.interface_sets(T)
            print(T.__name__, T.__base__.__name__, sets, [n for n in vars(T) if not n.startswith("_")])
        for T in (z.ZeduvAize, z.IZeduvAize, z.ZeduvAhowSettings, z.ZeduvAhowType, z.IZeduvAhowTransition):
            print(attempt(T))
        print(type(z.PresentedBySpeaker()).__name__, type(z.ZeduvaRange()).__name__)
        print(attempt(lambda: z.PresentedBySpeaker(1)), "|", attempt(lambda: z.ZeduvaRange(start=1)))
    """).stdout.splitlines()
    size = "['set_size', 'get_type', 'size', 'type', 'orientation']"
    assert out == [
        f"ZeduvAize object [['IZeduvAize'], ['IZeduvAize']] {size}",
        f"IZeduvAize object [[], []] {size}",
        "ZeduvAhowSettings object [[], []] ['get_type', 'slide_show_type', 'loop', 'show_narration', "
        "'show_animation', 'pen_color', 'zeduva', 'use_timings']",
        "ZeduvAhowType object [[], []] ['get_type']",
        "PresentedBySpeaker ZeduvAhowType [[], []] ['get_type']",
        "ZeduvaRange object [[], []] ['get_type', 'start', 'end']",
        "IZeduvAhowTransition object [[], []] ['get_type', 'sound', 'sound_mode', 'sound_loop', 'advance_on_click', "
        "'advance_after', 'advance_after_time', 'speed', 'value', 'type', 'sound_is_built_in', 'sound_name']",
    ] + ["TypeError: type has no available constructor"] * 5 + [
        "PresentedBySpeaker ZeduvaRange",
        "TypeError: PresentedBySpeaker() takes at most 0 arguments (1 given) | "
        "TypeError: ZeduvaRange() takes at most 0 keyword arguments (1 given)",
    ]


def test_the_slide_size_is_set_by_preset_or_by_width_and_height(build):
    out = build.run(prelude=PRELUDE, code="""
        s = z.Presentation().slide_size
        T, S = z.ZeduvAizeType, z.ZeduvAizeScaleType
        print(type(s).__name__, s.size, repr(s.type), repr(s.orientation))
        for call in (lambda: s.set_size(T.A4_PAPER, S.ENSURE_FIT),
                     lambda: s.set_size(720, 540, S.DO_NOT_SCALE),
                     lambda: s.set_size(width=720.0, height=960.0, scale_type=S.MAXIMIZE),
                     lambda: s.set_size(type=T.LETTER_PAPER, scale_type=S.ENSURE_FIT),
                     lambda: s.set_size(2, 1),
                     lambda: s.set_size(T.A4_PAPER, 1)):
            result, names = entries(call)
            print(result, names, s.size, repr(s.type), repr(s.orientation))
        for value in (1, z.SlideOrientation.LANDSCAPE):
            print(attempt(lambda: setattr(s, "orientation", value)), s.size, repr(s.orientation))
        print(attempt(lambda: setattr(s, "size", None)), "|", attempt(lambda: setattr(s, "type", T.CUSTOM)))
    """).stdout.splitlines()
    call0 = "call_000_SetSize(ZeduvAizeType.{}, ZeduvAizeScaleType.{})"
    call1 = "call_001_SetSize(Single, Single, ZeduvAizeScaleType.{})"
    custom, portrait = "<ZeduvAizeType.CUSTOM: 6>", "<SlideOrientation.PORTRAIT: 1>"
    assert out == [
        "ZeduvAize SizeF(width=960.0, height=540.0) <ZeduvAizeType.ON_SCREEN_16X9: 14> <SlideOrientation.LANDSCAPE: 0>",
        f"None ['{call0.format('A4_PAPER', 'ENSURE_FIT')}'] SizeF(width=841.9000244140625, height=595.2999877929688) "
        "<ZeduvAizeType.A4_PAPER: 2> <SlideOrientation.LANDSCAPE: 0>",
        f"None ['{call1.format('DO_NOT_SCALE')}'] SizeF(width=720.0, height=540.0) {custom} "
        "<SlideOrientation.LANDSCAPE: 0>",
        f"None ['{call1.format('MAXIMIZE')}'] SizeF(width=720.0, height=960.0) {custom} {portrait}",
        # A preset keeps the orientation the slides had.
        f"None ['{call0.format('LETTER_PAPER', 'ENSURE_FIT')}'] SizeF(width=612.0, height=792.0) "
        f"<ZeduvAizeType.LETTER_PAPER: 1> {portrait}",
        "TypeError: [\"can't build ZeduvAizeType value from 'int'\", "
        f"\"{missing_argument('set_size', 'scale_type', 3)}\"] [] SizeF(width=612.0, height=792.0) "
        f"<ZeduvAizeType.LETTER_PAPER: 1> {portrait}",
        "TypeError: [\"can't build ZeduvAizeScaleType value from 'int'\", "
        f"\"{missing_argument('set_size', 'scale_type', 3)}\"] [] SizeF(width=612.0, height=792.0) "
        f"<ZeduvAizeType.LETTER_PAPER: 1> {portrait}",
        f"TypeError: can't build SlideOrientation value from 'int' SizeF(width=612.0, height=792.0) {portrait}",
        "None SizeF(width=792.0, height=612.0) <SlideOrientation.LANDSCAPE: 0>",
        "AttributeError: attribute 'size' of 'zelkor.zeduva.ZeduvAize' objects is not writable | "
        "AttributeError: attribute 'type' of 'zelkor.zeduva.ZeduvAize' objects is not writable",
    ]


def test_a_new_size_scales_every_pages_shapes_as_the_scale_type_says(build):
    out = build.run(prelude=PRELUDE, code="""
        import io
        T, S, ST = z.ZeduvAizeType, z.ZeduvAizeScaleType, z.ShapeType
        p = z.Presentation()
        # the pages read hold only the shapes put there (the placeholders are taken off)
        for page in (p.zeduva[0], p.layout_zeduva[2], p.masters[0]):
            page.shapes.clear()
        slide = p.zeduva[0].shapes
        slide.add_auto_shape(ST.RECTANGLE, 96, 54, 192, 108)
        group = slide.add_group_shape()
        group.frame = z.ShapeFrame(480, 270, 200, 100, z.NullableBool.TRUE, z.NullableBool.FALSE, 30)
        inner = group.shapes.add_group_shape()
        inner.frame = z.ShapeFrame(490, 275, 100, 60, z.NullableBool.FALSE, z.NullableBool.FALSE, 0)
        inner.shapes.add_auto_shape(ST.ELLIPSE, 500, 280, 50, 40)
        # the groups read the box of the ellipse; an empty one the frame it keeps, which scales too
        slide.add_group_shape().frame = z.ShapeFrame(480, 270, 200, 100, z.NullableBool.FALSE, z.NullableBool.FALSE, 0)
        p.layout_zeduva[2].shapes.add_auto_shape(ST.RECTANGLE, 0, 0, 960, 540)
        p.masters[0].shapes.add_auto_shape(ST.RECTANGLE, 900, 500, 60, 40)
        def frames(deck):
            pages = [deck.zeduva[0], deck.layout_zeduva[2], deck.masters[0]]
            shapes, pending = [], [s for page in pages for s in page.shapes][::-1]
            while pending:
                shape = pending.pop()
                shapes.append(shape)
                pending.extend(list(getattr(shape, "shapes", []))[::-1])
            return " ".join("(%g %g %g %g)" % tuple(round(v, 3) for v in (s.x, s.y, s.width, s.height)) for s in shapes)
        def size(deck):
            return "%gx%g" % (deck.slide_size.size.width, deck.slide_size.size.height)
        print(size(p), frames(p))
        # fitting 720 by 540: by three quarters, centred down; filling 960 by 540 again: by four thirds, centred down,
        # which gives back the first frames; not scaled; filling a slide twice as large: by two
        for step in (lambda: p.slide_size.set_size(720, 540, S.ENSURE_FIT),
                     lambda: p.slide_size.set_size(T.ON_SCREEN_16X9, S.MAXIMIZE),
                     lambda: p.slide_size.set_size(T.ON_SCREEN, S.DO_NOT_SCALE),
                     lambda: p.slide_size.set_size(1440, 1080, S.MAXIMIZE)):
            print(attempt(step), size(p), frames(p))
        group = p.zeduva[0].shapes[1]
        print(group.frame.flip_h.name, group.frame.flip_v.name, group.rotation)
        # refused sizes change nothing
        before = frames(p)
        for width, height in ((0, 540), (720, -1), (float("nan"), 540), (720, float("inf"))):
            print(attempt(lambda: p.slide_size.set_size(width, height, S.ENSURE_FIT)), size(p), frames(p) == before)
        saved = io.BytesIO()
        p.save(saved, z.export.SaveFormat.PPTX)
        back = z.Presentation(io.BytesIO(saved.getvalue()))
        print(size(back), frames(back) == frames(p))
        for deck in (p, back):
            deck.slide_size.set_size(T.A4_PAPER, S.ENSURE_FIT)
        print(size(back), frames(back) == frames(p), frames(back))
    """).stdout.splitlines()
    start = "(96 54 192 108) " + "(500 280 50 40) " * 3 + "(480 270 200 100) (0 0 960 540) (900 500 60 40)"
    refused = "RuntimeError: Proxy error(System.ArgumentOutOfRangeException): A slide's width and height are positive " \
              "numbers of points, not {} by {}. (Parameter '{}') 1440x1080 True"
    assert out == [
        f"960x540 {start}",
        "None 720x540 (72 108 144 81) " + "(375 277.5 37.5 30) " * 3 + "(360 270 150 75) (0 67.5 720 405) (675 442.5 45 30)",
        f"None 960x540 {start}",
        f"None 720x540 {start}",
        "None 1440x1080 (192 108 384 216) " + "(1000 560 100 80) " * 3 + "(960 540 400 200) (0 0 1920 1080) "
        "(1800 1000 120 80)",
        "TRUE FALSE 30.0",
        refused.format(0, 540, "width"), refused.format(720, -1, "height"), refused.format("NaN", 540, "width"),
        refused.format(720, "Infinity", "height"),
        "1440x1080 True",
        # fitting 1440 by 1080 into A4: by 595.3 / 1080, centred across
        "841.9x595.3 True (129.914 59.53 211.662 119.06) " + "(575.287 308.674 55.12 44.096) " * 3 +
        "(553.239 297.65 220.481 110.241) (24.083 0 1058.31 595.3) (1016.25 551.204 66.144 44.096)",
    ]


def test_how_the_presentation_is_shown_is_read_and_set(build):
    out = build.run(prelude=PRELUDE, code="""
        settings = z.Presentation().slide_show_settings
        print(type(settings).__name__, type(settings.slide_show_type).__name__, settings.zeduva,
              type(settings.pen_color).__name__, settings.loop, settings.show_narration, settings.show_animation,
              settings.use_timings)
        # A show kind of any class passes as the base, and comes back as its own class.
        for kind in (z.BrowsedAtKiosk(), z.BrowsedByIndividual(), z.PresentedBySpeaker()):
            settings.slide_show_type = kind
            cast = z.BrowsedAtKiosk._cast_as(settings.slide_show_type)
            print(type(settings.slide_show_type).__name__, cast.status, type(cast.value).__name__, end=" ")
        print()
        r = z.ZeduvaRange()
        r.start, r.end = 4294967295, 3
        settings.zeduva = r
        settings.loop, settings.show_narration, settings.show_animation, settings.use_timings = True, False, False, False
        back = settings.zeduva
        print(type(back).__name__, back.start, back.end, settings.loop, settings.show_narration,
              settings.show_animation, settings.use_timings)
        print(*entries(lambda: setattr(settings, "zeduva", None)), settings.zeduva)
        print(*entries(lambda: setattr(settings, "slide_show_type", None)), settings.slide_show_type)
    """).stdout.splitlines()
    assert out == [
        "ZeduvAhowSettings PresentedBySpeaker None ColorFormat False True True True",
        "BrowsedAtKiosk 1 BrowsedAtKiosk BrowsedByIndividual 0 NoneType PresentedBySpeaker 0 NoneType ",
        "ZeduvaRange 4294967295 3 True False False False",
        "None ['set_Zeduva(null)'] None",
        "None ['set_ZeduvAhowType(null)'] None",
    ]


def test_refused_show_settings_leave_them_unchanged(build):
    out = build.run(prelude=PRELUDE, code="""
        settings = z.Presentation().slide_show_settings
        r = z.ZeduvaRange()
        for target, name, value in [
                (settings, "slide_show_type", 0), (settings, "slide_show_type", settings),
                (settings, "slide_show_type", r), (settings, "zeduva", (1, 2)),
                (settings, "zeduva", z.PresentedBySpeaker()), (settings, "loop", 1), (settings, "use_timings", None),
                (r, "start", -1), (r, "start", 4294967296), (r, "start", True), (r, "end", 1.0)]:
            print(*entries(lambda: setattr(target, name, value)))
        print(attempt(lambda: delattr(settings, "loop")), "|", attempt(lambda: setattr(settings, "pen_color", None)))
        print(type(settings.slide_show_type).__name__, settings.zeduva, settings.loop, settings.use_timings, r.start, r.end)
    """).stdout.splitlines()
    assert out == [
        "TypeError: can't build ZeduvAhowType value from 'int' []",
        # The managed side is asked whether it takes another class's object, and refuses.
        "TypeError: can't build ZeduvAhowType value from 'zelkor.zeduva.ZeduvAhowSettings' []",
        "TypeError: can't build ZeduvAhowType value from 'zelkor.zeduva.ZeduvaRange' []",
        "TypeError: can't build ZeduvaRange value from 'tuple' []",
        "TypeError: can't build ZeduvaRange value from 'zelkor.zeduva.PresentedBySpeaker' []",
        "TypeError: can't build bool from 'int' []",
        "TypeError: can't build bool from 'NoneType' []",
        "OverflowError: can't convert negative int to unsigned []",
        "OverflowError: value too big to convert to 'UInt32' []",
        "TypeError: can't build 'UInt32' from 'bool' []",
        "TypeError: can't build 'UInt32' from 'float' []",
        "TypeError: can't delete the 'loop' attribute of 'zelkor.zeduva.ZeduvAhowSettings' objects | "
        "AttributeError: attribute 'pen_color' of 'zelkor.zeduva.ZeduvAhowSettings' objects is not writable",
        "PresentedBySpeaker None False True 0 0",
    ]


TRANSITION = """
name = "wrpPy_conv_clr_to_py_8801B78F_IZeduvAhowTransition"
to_py = getattr(ctypes.PyDLL(z.__file__), f"_Z{len(name)}{name}RK14PyObjectOutArg")
to_py.restype, to_py.argtypes = ctypes.py_object, [ctypes.POINTER(Out)]
_make = probe.managed("Transition", ctypes.c_int, ctypes.POINTER(Out), cls="Zelkor.WrpGen.Testing.SlideTransitionProbe")
def transition():
    # The settings come back as their own class; the cast gives the root interface's own members.
    out = Out()
    assert _make(ctypes.byref(out)) == 0
    made = to_py(ctypes.byref(out))
    assert type(made) is ss.ZeduvAhowTransition
    return z.IZeduvAhowTransition._cast_to(made).value
"""


def test_a_slides_transition_is_read_and_set(build):
    out = build.run(prelude=PRELUDE + TRANSITION, code="""
        t = transition()
        names = [n for n in vars(z.IZeduvAhowTransition) if not n.startswith("_") and n != "get_type"]
        print(type(t).__name__, [repr(getattr(t, n)) for n in names])
        for n, v in [("sound", None), ("sound_mode", ss.TransitionSoundMode.STOP_PREVOIUS_SOUND), ("sound_loop", True),
                     ("advance_on_click", False), ("advance_after", True), ("advance_after_time", 4294967295),
                     ("speed", ss.TransitionSpeed.MEDIUM | ss.TransitionSpeed.SLOW), ("type", ss.TransitionType.MORPH),
                     ("sound_is_built_in", True), ("sound_name", "chime")]:
            setattr(t, n, v)
        print([repr(getattr(t, n)) for n in names])
        print(*entries(lambda: setattr(t, "sound", None)))
        t.sound_name = None
        print(t.sound_name, repr(t.speed), int(t.speed))
        # How a combination prints is the interpreter's IntFlag's own.
        print(repr(ss.TransitionSpeed(3)))
    """).stdout.splitlines()
    medium_slow = out.pop()
    assert out == [
        "IZeduvAhowTransition ['None', '<TransitionSoundMode.NOT_DEFINED: -1>', 'False', 'True', 'False', '0', "
        "'<TransitionSpeed.FAST: 0>', 'None', '<TransitionType.NONE: 0>', 'False', 'None']",
        "['None', '<TransitionSoundMode.STOP_PREVOIUS_SOUND: 1>', 'True', 'False', 'True', '4294967295', "
        f"'{medium_slow}', 'Zelkor.Zeduva.ZeduvAhow.MorphTransition', '<TransitionType.MORPH: 56>', "
        "'True', \"'chime'\"]",
        "None ['set_Sound(null)']",
        f"None {medium_slow} 3",
    ]


def test_refused_transition_values_leave_it_unchanged(build):
    out = build.run(prelude=PRELUDE + TRANSITION, code="""
        t = transition()
        for n, v in [("sound", 1), ("sound_mode", -1), ("sound_loop", 1), ("advance_after_time", True),
                     ("advance_after_time", -1), ("speed", 0), ("type", ss.TransitionSpeed.FAST),
                     ("sound_is_built_in", "yes"), ("sound_name", b"chime"), ("value", None)]:
            print(*entries(lambda: setattr(t, n, v)))
        t.sound_mode = ss.TransitionSoundMode.NOT_DEFINED
        print(attempt(lambda: delattr(t, "speed")), repr(t.sound_mode), t.sound_loop, t.advance_after_time, repr(t.type))
    """).stdout.splitlines()
    assert out == [
        "TypeError: can't build IAudio value from 'int' []",
        "TypeError: can't build TransitionSoundMode value from 'int' []",
        "TypeError: can't build bool from 'int' []",
        "TypeError: can't build 'UInt32' from 'bool' []",
        "OverflowError: can't convert negative int to unsigned []",
        "TypeError: can't build TransitionSpeed value from 'int' []",
        "TypeError: can't build TransitionType value from 'TransitionSpeed' []",
        "TypeError: can't build bool from 'str' []",
        "TypeError: can't build String from 'bytes' []",
        "AttributeError: attribute 'value' of 'zelkor.zeduva.IZeduvAhowTransition' objects is not writable []",
        "TypeError: can't delete the 'speed' attribute of 'zelkor.zeduva.IZeduvAhowTransition' objects "
        "<TransitionSoundMode.NOT_DEFINED: -1> False 0 <TransitionType.NONE: 0>",
    ]


def test_a_failed_binding_stops_only_its_own_type(build):
    # The slide size works while its interface's proxy is refused; the speaker kind fails with its
    # base's message; a range does not depend on the show kinds.
    out = build.run(prelude=PRELUDE, code="""
        s = z.Presentation().slide_size
        s.set_size(640, 480, z.ZeduvAizeScaleType.ENSURE_FIT)
        print(type(s).__name__, s.size)
        for make in (z.IZeduvAize, z.PresentedBySpeaker, z.ZeduvaRange):
            try:
                make()
                print(None)
            except TypeError as e:
                print(probe.chain(e))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE="WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_IZeduvAi_A99D8870.btp_CastAs,"
                                                         "WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_ZeduvAho_B6619729.btp_CastTo")
    ).stdout.splitlines()
    assert out == ["ZeduvAize SizeF(width=640.0, height=480.0)"] + probe.binding_outcomes([
        ("WrpCs_IZeduvAi_A99D8870", "btp_CastAs", False), ("WrpCs_ZeduvAho_B6619729", "btp_CastTo", True), None])


# (a slide size and how the shapes are scaled, whether the shapes can be scaled back from it: 960
# by 1e-6 and 3e38 by 540 would be taken filled, but not fitted from the size given back, which
# loses where the shapes lie)
EDGE_SIZES = [
    (1e-40, 540, "ENSURE_FIT", False), (1e-6, 540, "ENSURE_FIT", False), (960, 1e-6, "MAXIMIZE", False),
    (960e-44, 540e-44, "ENSURE_FIT", False), (960e-9, 540e-9, "ENSURE_FIT", True), (960e6, 540e6, "MAXIMIZE", True),
    (960e30, 540e30, "ENSURE_FIT", True), (3e38, 540, "MAXIMIZE", False),
]


def test_a_slide_size_the_shapes_cannot_be_scaled_back_from_is_refused(build):
    # A rectangle at a fractional place: a size that would lose where it lies, or make a frame that
    # is not finite, is refused with the size and every frame as they were, live and reopened; a
    # size taken keeps the frames finite, and one of the same shape scales them back within a
    # hundredth of a point.
    out = build.run(prelude=PRELUDE + f"SIZES = {EDGE_SIZES!r}\n", code="""
        import io, math
        from decks import reloaded
        S = z.ZeduvAizeScaleType
        for width, height, scaling, _ in SIZES:
            p = z.Presentation()
            p.zeduva[0].shapes.clear()
            box = p.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 50.3, 50.7, 100.1, 40.9)
            def state(deck):
                s = deck.zeduva[0].shapes[0]
                return (deck.slide_size.size.width, deck.slide_size.size.height, s.x, s.y, s.width, s.height)
            before = state(p)
            told = attempt(lambda: p.slide_size.set_size(width, height, getattr(S, scaling)))
            if told is not None:
                print("refused", told.split(":")[0], state(p) == before and state(reloaded(p)) == before)
                continue
            finite = all(math.isfinite(v) for v in state(p))
            if width / height == 960 / 540:
                p.slide_size.set_size(960, 540, getattr(S, scaling))
                back = max(abs(a - b) for a, b in zip(state(p)[2:], before[2:])) < 0.01
            else:
                back = True
            print("taken", finite, back)
    """).stdout.splitlines()
    assert out == ["taken True True" if taken else "refused RuntimeError True" for *_, taken in EDGE_SIZES]
