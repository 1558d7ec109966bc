"""Animation export: the generator made from a presentation or a frame size, its settings and its
run over slides; the player at a frame rate, its frames and time position through the player
interface; both as context managers; the frame-tick arguments; and their bindings."""
import binding_checks
from interpreter_messages import missing_argument, nokeywords
from probe import BUILT_INS, CLASS_TAIL, INTERFACE_TAIL

PRELUDE = """
import ctypes, decks
import zelkor.zeduva as z
import probe
from probe import attempt, Out
from zelkor.pictura import Size
e = z.export
G, P, A = e.PresentationAnimationsGenerator, e.PresentationPlayer, e.IPresentationAnimationPlayer
lib = ctypes.PyDLL(z.__file__)
TICK, EMPTY_TICK = 4, 5
def handed(which, declared):
    # What SvgExportProbe.Make hands over, as a result declared as `declared`.
    return probe.made("SvgExportProbe", which, declared)
def size(bitmap):
    return None if bitmap is None else decks.size(bitmap)
def deck(count, hidden=()):
    # A presentation of `count` slides, those at the indices `hidden` hidden.
    p = z.Presentation()
    for _ in range(count - 1):
        p.zeduva.add_clone(p.zeduva[0])
    for i in hidden:
        p.zeduva[i].hidden = True
    return p
"""


# (type, members in table order, entries of its binding class in binding order)
SURFACES = [
    ("PresentationAnimationsGenerator", "WrpCs_Presenta_78AC74B3",
     ["__enter__", "__exit__", "run"] + BUILT_INS + ["default_delay", "include_hidden_zeduva", "exported_zeduva", "FRAME_SIZE"],
     ["ctor_000_PresentationAnimationsGenerator", "ctor_001_PresentationAnimationsGenerator", "call_000_Run",
      "get_DefaultDelay", "set_DefaultDelay", "get_IncludeHiddenZeduva", "set_IncludeHiddenZeduva", "get_ExportedZeduva",
      "get_FrameSize"] + CLASS_TAIL),
    ("PresentationPlayer", "WrpCs_Presenta_FDDA0AB3", ["__enter__", "__exit__"] + BUILT_INS + ["frame_index"],
     ["ctor_000_PresentationPlayer", "get_FrameIndex"] + CLASS_TAIL),
    ("IPresentationAnimationPlayer", "WrpCs_IPresent_42827378", ["set_time_position", "get_frame"] + BUILT_INS + ["duration"],
     ["call_000_SetTimePosition", "call_000_GetFrame", "get_Duration"] + INTERFACE_TAIL),
    ("FrameTickEventArgs", "WrpCs_FrameTic_A362BA0D", ["get_frame"] + BUILT_INS + ["player"],
     ["call_000_GetFrame", "get_Player"] + CLASS_TAIL),
]


def test_each_type_lists_its_members_in_table_order(build):
    out = build.run(prelude=PRELUDE, code="""
        for name in %r:
            T = getattr(e, name)
            print([n for n in vars(T) if n in ("__enter__", "__exit__") or not n.startswith("__") and n not in (
                "_additional_interfaces", "_implicit_interfaces", "_zelkor_clr_host", "_zelkor_clr_castable_obj")])
    """ % [s[0] for s in SURFACES]).stdout.splitlines()
    assert out == [str(s[2]) for s in SURFACES]


test_each_binding_stops_at_its_first_missing_entry_in_binding_order = binding_checks.stop_test(
    "zelkor.zeduva.export", "WrpNs_Export",
    [(name, wrapper, entries) for name, wrapper, _, entries in SURFACES])


def test_a_generator_is_made_from_a_presentation_or_a_frame_size(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        p.slide_size.set_size(z.ZeduvAizeType.ON_SCREEN, z.ZeduvAizeScaleType.DO_NOT_SCALE)
        for g in (G(p), G(presentation=p), G(Size(320, 200)), G(frame_size=Size(3, 4)), G(None)):
            print(g.FRAME_SIZE, g.default_delay, g.include_hidden_zeduva, g.exported_zeduva)
        print(G.FRAME_SIZE)
        print(attempt(lambda: G("x")))
        print(attempt(lambda: G(p, Size(1, 1))))
        print(attempt(G))
    """).stdout.splitlines()
    assert out == [
        "Size(width=720, height=540) 1000 False 0", "Size(width=720, height=540) 1000 False 0",
        "Size(width=320, height=200) 1000 False 0", "Size(width=3, height=4) 1000 False 0",
        "Size(width=0, height=0) 1000 False 0",
        "<attribute 'FRAME_SIZE' of 'zelkor.zeduva.export.PresentationAnimationsGenerator' objects>",
        "TypeError: " + str(["can't build Presentation value from 'str'", "can't build Size value from 'str'"]),
        "TypeError: " + str(["PresentationAnimationsGenerator() takes at most 1 argument (2 given)"] * 2),
        "TypeError: " + str([missing_argument("PresentationAnimationsGenerator", "presentation", 1),
                             missing_argument("PresentationAnimationsGenerator", "frame_size", 1)]),
    ]


def test_running_counts_the_slides_it_exports(build):
    # Hidden slides count only when included; no slides means every slide of the presentation.
    out = build.run(prelude=PRELUDE, code="""
        p = deck(4, hidden=[1])
        g = G(p)
        shown = []
        for slides in (list(p.zeduva), (s for s in p.zeduva), p.zeduva, None, [p.zeduva[1]], []):
            g.run(slides)
            shown.append(g.exported_zeduva)
        g.include_hidden_zeduva = True
        g.run(zeduva=None)
        shown.append(g.exported_zeduva)
        g.default_delay = 250
        print(shown, g.include_hidden_zeduva, g.default_delay)
        framed = G(Size(10, 10))
        framed.run(None)
        print(framed.exported_zeduva)
        for slides in (5, p.zeduva[0].shapes, p.masters, [p.zeduva[0], 3]):
            print(attempt(lambda: g.run(slides)))
        for name, value in (("default_delay", 1.5), ("include_hidden_zeduva", 1), ("exported_zeduva", 1)):
            print(attempt(lambda: setattr(g, name, value)))
        print(type(attempt(lambda: delattr(g, "default_delay"))).__name__, g.default_delay, g.exported_zeduva)
    """).stdout.splitlines()
    assert out[:2] == ["[3, 3, 3, 3, 0, 0, 4] True 250", "0"]
    assert out[2:5] == ["TypeError: can't build IEnumerable value from 'int'",
                        "TypeError: can't build IEnumerable value from 'zelkor.zeduva.ShapeCollection'",
                        "TypeError: can't build IEnumerable value from 'zelkor.zeduva.MasterSlideCollection'"]
    assert out[5:] == ["TypeError: can't build ISlide value from 'int'",
                       "TypeError: can't build 'Int32' from 'float'", "TypeError: can't build bool from 'int'",
                       "AttributeError: attribute 'exported_zeduva' of "
                       "'zelkor.zeduva.export.PresentationAnimationsGenerator' objects is not writable",
                       "str 250 4"]


def test_a_player_plays_the_frames_of_its_generator(build):
    out = build.run(prelude=PRELUDE, code="""
        g = G(deck(2))
        g.run(None)
        player = P(g, 30)
        view = A._cast_to(player).value
        print(type(view).__name__, player.frame_index, repr(view.duration))
        shown = []
        for time in (0, 999.9, 1500, 2000, -1):
            view.set_time_position(time)
            shown.append((player.frame_index, size(view.get_frame())))
        print(shown)
        view.set_time_position(time=100)
        print(P(generator=g, fps=12.5).frame_index, player.frame_index, A._cast_to(P(g, 12.5)).value.duration)
        for call in (lambda: P(g, True), lambda: P(g, "30"), lambda: P(z.Presentation(), 30), lambda: P(g),
                     lambda: view.set_time_position(True), lambda: view.set_time_position("1"), view.set_time_position,
                     lambda: setattr(view, "duration", 1.0), lambda: setattr(player, "frame_index", 1), A, e.FrameTickEventArgs):
            print(attempt(call))
        print(attempt(lambda: P(None, 30)).split(":")[0])
    """).stdout.splitlines()
    assert out == [
        "IPresentationAnimationPlayer 0 2000.0",
        str([(0, "960x540"), (29, "960x540"), (45, "960x540"), (60, None), (-1, None)]),
        "0 3 2000.0",
        "TypeError: can't build 'Double' from 'bool'",
        "TypeError: can't build 'Double' from 'str'",
        "TypeError: can't build PresentationAnimationsGenerator value from 'zelkor.zeduva.Presentation'",
        f"TypeError: {missing_argument('PresentationPlayer', 'fps', 2)}",
        "TypeError: can't build 'Double' from 'bool'",
        "TypeError: can't build 'Double' from 'str'",
        f"TypeError: {missing_argument('set_time_position', 'time', 1)}",
        "AttributeError: attribute 'duration' of 'zelkor.zeduva.export.IPresentationAnimationPlayer' objects is not writable",
        "AttributeError: attribute 'frame_index' of 'zelkor.zeduva.export.PresentationPlayer' objects is not writable",
        "TypeError: type has no available constructor",
        "TypeError: type has no available constructor",
        "RuntimeError",
    ]


def test_generator_and_player_are_context_managers_that_dispose(build):
    # After its block a disposed generator refuses to run and a disposed player has no frames;
    # an exception of the block is not suppressed.
    out = build.run(prelude=PRELUDE, code="""
        with G(z.Presentation()) as g:
            g.run(None)
            with P(g, 10) as player:
                view = A._cast_to(player).value
                view.set_time_position(10)
                print(type(g).__name__, type(player).__name__, size(view.get_frame()))
            print(view.get_frame(), player.frame_index)
        print(attempt(lambda: g.run(None)).split(":")[0], g.exported_zeduva)
        def failing():
            with G(Size(1, 1)) as inner:
                raise KeyError("inside")
        # keywords refused through the class's method, which every version names with its class from 3.9
        print(attempt(failing), G(Size(1, 1)).__exit__(None, None, None), attempt(lambda: G.__exit__(G(Size(1, 1)), a=1)))
        g = G(Size(1, 1))
        print(g.__enter__() is g)
    """).stdout.splitlines()
    assert out == ["PresentationAnimationsGenerator PresentationPlayer 960x540", "None 0", "RuntimeError 1",
                   f"KeyError: 'inside' None TypeError: {nokeywords('PresentationAnimationsGenerator.__exit__')}",
                   "True"]


def test_a_frame_tick_gives_its_frame_and_its_player(build):
    # A tick without a frame gives None, as one without a player does.
    out = build.run(prelude=PRELUDE, code="""
        tick = handed(TICK, e.FrameTickEventArgs)
        first, second = tick.player, tick.player
        print(type(tick).__name__, type(first).__name__, first is second, first == second, first.frame_index,
              size(tick.get_frame()))
        empty = handed(EMPTY_TICK, e.FrameTickEventArgs)
        print(empty.player, empty.get_frame(), attempt(lambda: setattr(empty, "player", None)).split(":")[0])
    """).stdout.splitlines()
    assert out == ["FrameTickEventArgs PresentationPlayer False True 1 960x540", "None None AttributeError"]


def test_failed_bindings_of_the_disposable_view_stop_generator_and_player(build):
    out = build.run(prelude=PRELUDE, code="""
        for make in (lambda: G(Size(1, 1)), lambda: P.__new__(P), lambda: A.__new__(A),
                     lambda: e.FrameTickEventArgs.__new__(e.FrameTickEventArgs)):
            try:
                print(type(make()).__name__)
            except TypeError as error:
                print(probe.chain(error))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE="Zelkor.WrpGen.Interop.SiApiDisposable.btp_CastTo")).stdout.splitlines()
    disposable = ("While initializing the host for the 'Zelkor.WrpGen.Interop.SiApiDisposable "
                  "(Assembly=WrpInterop.Zelkor.Zeduva)' type, an error occurred - Method 'btp_CastTo' not found "
                  "(error=-2146233069)")
    chained = str([("TypeError", "one or more refereced type is not initialized"), ("TypeError", disposable)])
    assert out == [chained, chained, "IPresentationAnimationPlayer", "FrameTickEventArgs"]
