"""View properties, the slide-show kinds and the animation timeline."""

PRELUDE = """
import zelkor.zeduva as z
from probe import attempt
"""


def test_slide_show_kinds_are_made_from_python_and_the_others_are_not(build):
    out = build.run(prelude=PRELUDE, code="""
        b = z.BrowsedByIndividual()
        b.show_scrollbar = True
        print(b.show_scrollbar, type(z.BrowsedAtKiosk()).__mro__[1].__name__, z.BrowsedByIndividual.__base__.__name__)
        print(attempt(lambda: z.BrowsedAtKiosk(1)))
        for t in (z.IAnimationTimeLine, z.CommonSlideViewProperties, z.ZeduvAhowType):
            print(attempt(t))
        print(z.CommonSlideViewProperties._additional_interfaces, "tp_getset" if vars(z.BrowsedAtKiosk).get("show_scrollbar") else "-")
        print([p for p in ("interactive_sequences", "main_sequence", "text_animation_collection") if p in vars(z.IAnimationTimeLine)])
    """).stdout.splitlines()
    assert out[0] == "True ZeduvAhowType ZeduvAhowType"
    assert out[1] == "TypeError: BrowsedAtKiosk() takes at most 0 arguments (1 given)"
    assert out[2:5] == ["TypeError: type has no available constructor"] * 3
    assert out[5] == "{<class 'zelkor.zeduva.ICommonSlideViewProperties'>} -"
    assert out[6] == "['interactive_sequences', 'main_sequence', 'text_animation_collection']"


def test_flags_take_exactly_a_bool(build):
    out = build.run(prelude=PRELUDE, code="""
        b = z.BrowsedByIndividual()
        for value in (1, None, "yes"):
            print(attempt(lambda: setattr(b, "show_scrollbar", value)))
        print(attempt(lambda: delattr(b, "show_scrollbar")), b.show_scrollbar)
    """).stdout.splitlines()
    assert out == ["TypeError: can't build bool from 'int'", "TypeError: can't build bool from 'NoneType'",
                   "TypeError: can't build bool from 'str'",
                   "TypeError: can't delete the 'show_scrollbar' attribute of 'zelkor.zeduva.BrowsedByIndividual' "
                   "objects False"]


def test_a_failed_binding_of_the_slide_show_base_stops_its_kinds(build):
    out = build.run(prelude=PRELUDE, code="""
        try:
            z.BrowsedAtKiosk()
        except TypeError as e:
            print(e, "|", "WrpCs_ZeduvAho_B6619729" in str(e.__cause__))
        print(type(z.BrowsedByIndividual).__name__)
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE="WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_ZeduvAho_B6619729.btp_TypeOf")
    ).stdout.splitlines()
    assert out == ["one or more refereced type is not initialized | True", "type"]


def test_a_show_kind_comes_back_as_its_own_kind(build):
    # The result converter of the show kind asks the object's own managed class: a kiosk show read
    # back is a BrowsedAtKiosk, and a kind without a wrapper of its own is the base.
    out = build.run(code="""
        import ctypes, probe
        from probe import Out
        import zelkor.zeduva as z
        name = "wrpPy_conv_clr_to_py_B6A7B0FE_ZeduvAhowType"
        to_py = getattr(ctypes.PyDLL(z.__file__), f"_Z{len(name)}{name}Pv")
        to_py.restype, to_py.argtypes = ctypes.py_object, [ctypes.c_void_p]
        kind = probe.managed("Kind", ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out),
                             cls="Zelkor.WrpGen.Testing.SlideShowProbe")
        for which in range(4):
            out = Out()
            assert kind(which, ctypes.byref(out)) == 0
            print(type(to_py(out.value)).__name__)
        print(to_py(None))
    """).stdout.splitlines()
    assert out == ["ZeduvAhowType", "BrowsedAtKiosk", "BrowsedByIndividual", "ZeduvAhowType", "None"]
