"""View properties, the slide-show kinds and the animation timeline."""
import probe

PRELUDE = """
import probe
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


VIEW_TYPES = """
VIEW_TYPES = (z.ViewProperties, z.IViewProperties, z.ICommonSlideViewProperties, z.NormalViewProperties,
              z.INormalViewProperties, z.NormalViewRestoredProperties, z.INormalViewRestoredProperties)
"""


def test_the_view_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE + VIEW_TYPES, code="""
        for T in VIEW_TYPES:
            sets = probe.interface_sets(T)
            print(T.__name__, T.__base__.__name__, sets, [n for n in vars(T) if not n.startswith("_")], attempt(T))
    """).stdout.splitlines()
    none = "TypeError: type has no available constructor"
    normal = ("['get_type', 'show_outline_icons', 'snap_vertical_splitter', 'vertical_bar_state', "
              "'horizontal_bar_state', 'prefer_single_view', 'restored_left', 'restored_top']")
    restored = "['get_type', 'dimension_size', 'auto_adjust']"
    assert out == [
        "ViewProperties object [['IViewProperties'], ['IViewProperties']] ['get_type', 'last_view', 'show_comments', "
        f"'normal_view_properties', 'slide_view_properties', 'notes_view_properties'] {none}",
        "IViewProperties object [[], []] ['get_type', 'last_view', 'show_comments', 'slide_view_properties', "
        f"'notes_view_properties', 'normal_view_properties'] {none}",
        f"ICommonSlideViewProperties object [[], []] ['get_type', 'scale', 'variable_scale'] {none}",
        f"NormalViewProperties object [['INormalViewProperties'], ['INormalViewProperties']] {normal} {none}",
        f"INormalViewProperties object [[], []] {normal} {none}",
        "NormalViewRestoredProperties object [['INormalViewRestoredProperties'], ['INormalViewRestoredProperties']] "
        f"{restored} {none}",
        f"INormalViewRestoredProperties object [[], []] {restored} {none}",
    ]


def test_the_saved_view_state_is_read_and_set(build):
    out = build.run(prelude=PRELUDE, code="""
        v = z.Presentation().view_properties
        normal, slide, notes = v.normal_view_properties, v.slide_view_properties, v.notes_view_properties
        left, top = normal.restored_left, normal.restored_top
        print(*(type(o).__name__ for o in (v, normal, slide, notes, left)))
        print(repr(v.last_view), repr(v.show_comments), repr(normal.vertical_bar_state), slide.scale, left.dimension_size)
        v.last_view, v.show_comments = z.ViewType.SLIDE_VIEW, z.NullableBool.TRUE
        slide.scale, slide.variable_scale, notes.scale = -1, True, 2**31 - 1
        normal.show_outline_icons, normal.prefer_single_view = True, True
        normal.vertical_bar_state, normal.horizontal_bar_state = (z.SplitterBarStateType.MAXIMIZED,
                                                                  z.SplitterBarStateType.MINIMIZED)
        left.dimension_size, left.auto_adjust, top.dimension_size = 0.1, True, 3
        # Each read is a new wrapper over the object the view state keeps.
        a, b = v.slide_view_properties, v.slide_view_properties
        print(a is b, a == b, a == v.notes_view_properties)
        print(repr(v.last_view), repr(v.show_comments), a.scale, a.variable_scale, v.notes_view_properties.scale)
        n = v.normal_view_properties
        print(n.show_outline_icons, n.snap_vertical_splitter, n.prefer_single_view, repr(n.vertical_bar_state),
              repr(n.horizontal_bar_state))
        print(n.restored_left.dimension_size, n.restored_left.auto_adjust, n.restored_top.dimension_size,
              n.restored_top.auto_adjust)
    """).stdout.splitlines()
    assert out == [
        "ViewProperties NormalViewProperties CommonSlideViewProperties CommonSlideViewProperties "
        "NormalViewRestoredProperties",
        "<ViewType.NOT_DEFINED: 0> <NullableBool.NOT_DEFINED: -1> <SplitterBarStateType.RESTORED: 1> 0 0.0",
        "False True False",
        "<ViewType.SLIDE_VIEW: 1> <NullableBool.TRUE: 1> -1 True 2147483647",
        "True False True <SplitterBarStateType.MAXIMIZED: 2> <SplitterBarStateType.MINIMIZED: 0>",
        "0.10000000149011612 True 3.0 False",
    ]


def test_refused_view_values_leave_the_state_unchanged(build):
    out = build.run(prelude=PRELUDE, code="""
        v = z.Presentation().view_properties
        slide, normal = v.slide_view_properties, v.normal_view_properties
        left = normal.restored_left
        for target, name, value in [
                (v, "last_view", 1), (v, "last_view", z.SplitterBarStateType.RESTORED), (v, "show_comments", True),
                (slide, "scale", 2**31), (slide, "scale", True), (slide, "scale", 1.5), (slide, "variable_scale", 1),
                (normal, "vertical_bar_state", 1), (normal, "show_outline_icons", 0), (left, "dimension_size", "1"),
                (left, "auto_adjust", None), (v, "slide_view_properties", None), (normal, "restored_top", None)]:
            print(attempt(lambda: setattr(target, name, value)))
        print(attempt(lambda: delattr(slide, "scale")), "|", attempt(lambda: delattr(left, "dimension_size")))
        print(repr(v.last_view), repr(v.show_comments), slide.scale, slide.variable_scale, repr(normal.vertical_bar_state),
              normal.show_outline_icons, left.dimension_size, left.auto_adjust)
    """).stdout.splitlines()
    assert out == [
        "TypeError: can't build ViewType value from 'int'",
        "TypeError: can't build ViewType value from 'SplitterBarStateType'",
        "TypeError: can't build NullableBool value from 'bool'",
        "OverflowError: value too big to convert to 'Int32'",
        "TypeError: can't build 'Int32' from 'bool'",
        "TypeError: can't build 'Int32' from 'float'",
        "TypeError: can't build bool from 'int'",
        "TypeError: can't build SplitterBarStateType value from 'int'",
        "TypeError: can't build bool from 'int'",
        "TypeError: can't build 'Single' from 'str'",
        "TypeError: can't build bool from 'NoneType'",
        "AttributeError: attribute 'slide_view_properties' of 'zelkor.zeduva.ViewProperties' objects is not writable",
        "AttributeError: attribute 'restored_top' of 'zelkor.zeduva.NormalViewProperties' objects is not writable",
        "TypeError: can't delete the 'scale' attribute of 'zelkor.zeduva.CommonSlideViewProperties' objects | "
        "TypeError: can't delete the 'dimension_size' attribute of 'zelkor.zeduva.NormalViewRestoredProperties' objects",
        "<ViewType.NOT_DEFINED: 0> <NullableBool.NOT_DEFINED: -1> 0 False <SplitterBarStateType.RESTORED: 1> False 0.0 "
        "False",
    ]


def test_a_failed_interface_binding_leaves_the_view_classes_usable(build):
    refused = ["WrpCs_IViewPro_97106560.btp_TypeOf", "WrpCs_INormalV_74CA9E19.btp_CastTo",
               "WrpCs_INormalV_40453263.btp_IsAssignable", "WrpCs_ICommonS_55F72A1B.btp_CastAs"]
    out = build.run(prelude=PRELUDE + VIEW_TYPES, code="""
        import probe
        v = z.Presentation().view_properties
        v.normal_view_properties.restored_left.dimension_size = 2.5
        print(type(v).__name__, type(v.normal_view_properties.restored_left).__name__,
              v.normal_view_properties.restored_left.dimension_size, type(v.slide_view_properties).__name__)
        for T in VIEW_TYPES:
            try:
                T()
            except TypeError as e:
                print(probe.chain(e))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=",".join("WrpNs_Zelkor.WrpNs_Zeduva." + r for r in refused))
    ).stdout.splitlines()
    none = str([("TypeError", "type has no available constructor")])
    failed = {name: probe.binding_outcomes([tuple(r.split(".")) + (False,)])[0]
              for name, r in zip(("IViewProperties", "INormalViewProperties", "INormalViewRestoredProperties",
                                  "ICommonSlideViewProperties"), refused)}
    assert out == ["ViewProperties NormalViewRestoredProperties 2.5 CommonSlideViewProperties",
                   none, failed["IViewProperties"], failed["ICommonSlideViewProperties"], none,
                   failed["INormalViewProperties"], none, failed["INormalViewRestoredProperties"]]
