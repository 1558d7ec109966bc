"""The hyperlink interfaces: their tables, the entries their own functions call on objects that
only promise them, hyperlinks set, read and removed on the shapes of a deck and queried for a
slide and the whole presentation, the refusals before anything reaches the managed side, and
which types a refused binding of each interface takes down."""
import pytest

import probe
from interpreter_messages import missing_argument, noargs


PRELUDE = """
import ctypes, probe
from probe import attempt, Out
import zelkor.zeduva as z
_made = probe.managed("Unregistered", ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out),
                      cls="Zelkor.WrpGen.Testing.TextStylesProbe")
def made(declared):
    which = ["IHyperlink", "IHyperlinkManager", "IHyperlinkQueries", "IHyperlinkContainer"].index(declared.__name__)
    return probe.handed(_made, declared, which)
def entries(call):
    return probe.calls(call, prefix="WrpCs_IHyperli_", form="hash")
"""

INTERFACES = ["IHyperlink", "IHyperlinkContainer", "IHyperlinkManager", "IHyperlinkQueries"]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for name in %r:
            T = getattr(z, name)
            print(name, T.__bases__[0].__name__, "_additional_interfaces" in vars(T), attempt(T),
                  attempt(lambda: T._reinterpret_obj(1)), type(made(T)).__name__)
            print([n for n in vars(T) if not n.startswith("_")])
        for name in ("Hyperlink", "HyperlinkManager", "HyperlinkQueries", "AutoShape"):
            print(name, sorted(i.__name__ for i in getattr(z, name)._implicit_interfaces if i.__name__ in %r))
    """ % (INTERFACES, INTERFACES)).stdout.splitlines()
    refused = "TypeError: cannot convert from  'int' to 'zelkor.zeduva.{}'"
    assert out == [
        "IHyperlink object False TypeError: type has no available constructor "
        f"{refused.format('IHyperlink')} IHyperlink",
        str(["equals", "get_type", "action_type", "external_url", "target_slide", "target_frame", "tooltip", "history",
             "highlight_click", "stop_sound_on_click", "sound", "color_source"]),
        "IHyperlinkContainer object False TypeError: type has no available constructor "
        f"{refused.format('IHyperlinkContainer')} IHyperlinkContainer",
        str(["get_type", "hyperlink_click", "hyperlink_mouse_over", "hyperlink_manager"]),
        "IHyperlinkManager object False TypeError: type has no available constructor "
        f"{refused.format('IHyperlinkManager')} IHyperlinkManager",
        str(["set_external_hyperlink_click", "set_internal_hyperlink_click", "remove_hyperlink_click",
             "set_external_hyperlink_mouse_over", "set_internal_hyperlink_mouse_over", "remove_hyperlink_mouse_over",
             "set_macro_hyperlink_click", "get_type"]),
        "IHyperlinkQueries object False TypeError: type has no available constructor "
        f"{refused.format('IHyperlinkQueries')} IHyperlinkQueries",
        str(["get_hyperlink_clicks", "get_hyperlink_mouse_overs", "get_any_hyperlinks", "remove_all_hyperlinks",
             "get_type"]),
        "Hyperlink ['IHyperlink']",
        "HyperlinkManager ['IHyperlinkManager']",
        "HyperlinkQueries ['IHyperlinkQueries']",
        "AutoShape ['IHyperlinkContainer']",
    ]


def test_the_interfaces_call_their_own_entries(build):
    # Objects of types without a wrapper of their own come back as the interfaces, whose
    # functions call the interfaces' entries; what those hand back is of the registered classes.
    out = build.run(prelude=PRELUDE, code="""
        h, c, m, q = (made(getattr(z, n)) for n in %r)
        slide = z.Presentation().zeduva[0]
        for call in (
            lambda: (h.action_type, h.external_url, h.target_slide, h.target_frame, h.history, h.color_source),
            lambda: [h.equals(h), h.equals(hlink=z.Hyperlink("https://example.org")), h.equals(None)],
            lambda: setattr(h, "tooltip", "tip"),
            lambda: setattr(h, "target_frame", None),
            lambda: setattr(h, "color_source", z.HyperlinkColorSource.PORTION_FORMAT),
            lambda: (setattr(h, "stop_sound_on_click", True), h.stop_sound_on_click),
            lambda: setattr(h, "sound", None),
            lambda: type(m.set_external_hyperlink_click(url=None)).__name__,
            lambda: m.set_internal_hyperlink_mouse_over(target_slide=slide).action_type.name,
            lambda: m.set_macro_hyperlink_click("Run").action_type.name,
            lambda: (m.remove_hyperlink_click(), m.remove_hyperlink_mouse_over()),
            lambda: setattr(c, "hyperlink_click", h),
            lambda: c.hyperlink_click.tooltip,
            lambda: setattr(c, "hyperlink_mouse_over", None),
            lambda: type(c.hyperlink_manager).__name__,
            lambda: [type(l).__name__ for l in (q.get_hyperlink_clicks(), q.get_hyperlink_mouse_overs(),
                                                q.get_any_hyperlinks())],
        ):
            print(*entries(call))
    """ % INTERFACES).stdout.splitlines()
    link, manager, container = "A5D1518A.", "EE7D3F45.call_000_", "0A61B97E."
    queries = "A1541D8C.call_000_"
    reads = ["get_ActionType", "get_ExternalUrl", "get_TargetSlide", "get_TargetFrame", "get_History",
             "get_ColorSource"]
    compared = ["UnregisteredHyperlink", "Hyperlink", "null"]
    assert out == [
        "(<HyperlinkActionType.HYPERLINK: 1>, 'https://example.org', None, None, False, "
        f"<HyperlinkColorSource.STYLES: 0>) {[link + e + '()' for e in reads]}",
        f"[True, True, False] {[link + 'call_000_Equals(' + a + ')' for a in compared]}",
        f"None [\"{link}set_Tooltip('tip')\"]",
        f"None ['{link}set_TargetFrame(null)']",
        f"None ['{link}set_ColorSource(HyperlinkColorSource.PORTION_FORMAT)']",
        f"(None, True) ['{link}set_StopSoundOnClick(True)', '{link}get_StopSoundOnClick()']",
        f"None ['{link}set_Sound(null)']",
        f"Hyperlink ['{manager}SetExternalHyperlinkClick(null)']",
        f"JUMP_SPECIFIC_SLIDE ['{manager}SetInternalHyperlinkMouseOver(Slide)']",
        f"START_MACRO [\"{manager}SetMacroHyperlinkClick('Run')\"]",
        f"(None, None) ['{manager}RemoveHyperlinkClick()', '{manager}RemoveHyperlinkMouseOver()']",
        f"None ['{container}set_HyperlinkClick(UnregisteredHyperlink)']",
        f"tip ['{container}get_HyperlinkClick()', '{link}get_Tooltip()']",
        f"None ['{container}set_HyperlinkMouseOver(null)']",
        f"IHyperlinkManager ['{container}get_HyperlinkManager()']",
        "['_IListWrapper_0A61B97E', '_IListWrapper_0A61B97E', '_IListWrapper_0A61B97E'] "
        f"{[queries + e + '()' for e in ('GetHyperlinkClicks', 'GetHyperlinkMouseOvers', 'GetAnyHyperlinks')]}",
    ]


def test_queries_list_the_carriers_and_remove_their_hyperlinks(build):
    # Through objects that only promise the interfaces: the queries' carriers come back as
    # containers, whose managers change what the queries then report.
    out = build.run(prelude=PRELUDE, code="""
        q = made(z.IHyperlinkQueries)
        def report():
            return [len(q.get_hyperlink_clicks()), len(q.get_hyperlink_mouse_overs()), len(q.get_any_hyperlinks())]
        (first,), (second,) = q.get_hyperlink_clicks(), q.get_hyperlink_mouse_overs()
        print(type(first).__name__, str(first), first.hyperlink_click.external_url, first.hyperlink_mouse_over,
              report())
        second.hyperlink_manager.set_external_hyperlink_click("https://example.org/b")
        first.hyperlink_manager.remove_hyperlink_click()
        print(report(), second.hyperlink_click.external_url, q.get_any_hyperlinks()[0] == second)
        q.remove_all_hyperlinks()
        print(report(), second.hyperlink_click, second.hyperlink_mouse_over)
    """).stdout.splitlines()
    assert out == [
        "IHyperlinkContainer container https://example.org None [1, 1, 2]",
        "[1, 1, 1] https://example.org/b True",
        "[0, 0, 0] None None",
    ]


def test_hyperlinks_of_a_deck_are_set_read_queried_and_removed(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        first, second = p.zeduva[0], p.zeduva.add_empty_slide(p.layout_zeduva[1])
        a = first.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10)
        b = first.shapes.add_auto_shape(z.ShapeType.ELLIPSE, 20, 0, 10, 10)
        c = second.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10)
        a.hyperlink_manager.set_external_hyperlink_click("https://example.org/a")
        b.as_i_hyperlink_container.hyperlink_mouse_over = z.Hyperlink(second)
        c.hyperlink_manager.set_internal_hyperlink_click(first)
        def report(q):
            return [[x.name for x in f()] for f in (q.get_hyperlink_clicks, q.get_hyperlink_mouse_overs,
                                                     q.get_any_hyperlinks)]
        a.name, b.name, c.name = "a", "b", "c"
        print(report(first.hyperlink_queries), report(p.hyperlink_queries))
        print(a.hyperlink_click.external_url, b.hyperlink_mouse_over.target_slide == second,
              c.hyperlink_click.target_slide == first, type(p.hyperlink_queries.get_any_hyperlinks()[1]).__name__)
        first.hyperlink_queries.remove_all_hyperlinks()
        print(a.hyperlink_click, b.hyperlink_mouse_over, report(p.hyperlink_queries))
        c.hyperlink_manager.remove_hyperlink_click()
        print(c.hyperlink_click, report(p.hyperlink_queries))
    """).stdout.splitlines()
    assert out == [
        "[['a'], ['b'], ['a', 'b']] [['a', 'c'], ['b'], ['a', 'b', 'c']]",
        "https://example.org/a True True AutoShape",
        "None None [['c'], [], ['c']]",
        "None [[], [], []]",
    ]


# (object, call, message): each refused before any managed entry is called
REFUSALS = [
    ("c", "setattr(c, 'hyperlink_click', 1)", "TypeError: can't build IHyperlink value from 'int'"),
    ("c", "setattr(c, 'hyperlink_mouse_over', z.Presentation())",
     "TypeError: can't build IHyperlink value from 'zelkor.zeduva.Presentation'"),
    ("c", "delattr(c, 'hyperlink_click')",
     "TypeError: can't delete the 'hyperlink_click' attribute of 'zelkor.zeduva.IHyperlinkContainer' objects"),
    ("c", "setattr(c, 'hyperlink_manager', None)",
     "AttributeError: attribute 'hyperlink_manager' of 'zelkor.zeduva.IHyperlinkContainer' objects is not writable"),
    ("h", "setattr(h, 'history', 1)", "TypeError: can't build bool from 'int'"),
    ("h", "setattr(h, 'color_source', 1)", "TypeError: can't build HyperlinkColorSource value from 'int'"),
    ("h", "setattr(h, 'tooltip', b'tip')", "TypeError: can't build String from 'bytes'"),
    ("h", "setattr(h, 'sound', 'song')", "TypeError: can't build IAudio value from 'str'"),
    ("h", "delattr(h, 'sound')", "TypeError: can't delete the 'sound' attribute of 'zelkor.zeduva.IHyperlink' objects"),
    ("h", "setattr(h, 'external_url', 'u')",
     "AttributeError: attribute 'external_url' of 'zelkor.zeduva.IHyperlink' objects is not writable"),
    ("h", "h.equals('x')", "TypeError: can't build IHyperlink value from 'str'"),
    ("m", "m.set_external_hyperlink_click(b'u')", "TypeError: can't build String from 'bytes'"),
    ("m", "m.set_external_hyperlink_click()",
     f"TypeError: {missing_argument('set_external_hyperlink_click', 'url', 1)}"),
    ("m", "m.set_internal_hyperlink_click('s')", "TypeError: can't build ISlide value from 'str'"),
    ("m", "m.remove_hyperlink_click(1)",
     f"TypeError: {noargs('IHyperlinkManager.remove_hyperlink_click')} (1 given)"),
    ("q", "q.remove_all_hyperlinks(None)",
     f"TypeError: {noargs('IHyperlinkQueries.remove_all_hyperlinks')} (1 given)"),
]


def test_refusals_come_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE, code="""
        objects = dict(zip("hcmq", (made(getattr(z, n)) for n in %r)))
        for name, call in %r:
            print(*entries(lambda: eval(call, dict(objects, z=z))))
    """ % (INTERFACES, [(name, call) for name, call, _ in REFUSALS])).stdout.splitlines()
    assert out == [f"{message} []" for _, _, message in REFUSALS]


CONTAINER, LINK = "WrpCs_IHyperli_0A61B97E", "WrpCs_IHyperli_A5D1518A"
MANAGER, QUERIES = "WrpCs_IHyperli_EE7D3F45", "WrpCs_IHyperli_A1541D8C"
NAMES = INTERFACES + ["IShape", "IAutoShape", "AutoShape", "Hyperlink"]

# refused entry: per type in NAMES, None when it can be made, else (wrapper, entry, referenced)
BINDING_CASES = [
    # Every type that lists the container's properties asks its binding; the shape classes have
    # hyperlink properties of their own.
    ((CONTAINER, "get_HyperlinkManager"),
     [None, (CONTAINER, "get_HyperlinkManager", False), None, None, (CONTAINER, "get_HyperlinkManager", True),
      (CONTAINER, "get_HyperlinkManager", True), None, None]),
    # The hyperlink class does not ask its interface.
    ((LINK, "set_ColorSource"), [(LINK, "set_ColorSource", False), None, None, None, None, None, None, None]),
    ((MANAGER, "btp_IsAssignable"), [None, None, (MANAGER, "btp_IsAssignable", False), None, None, None, None, None]),
    ((QUERIES, "call_000_RemoveAllHyperlinks"),
     [None, None, None, (QUERIES, "call_000_RemoveAllHyperlinks", False), None, None, None, None]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    assert probe.host_states(build, NAMES, [refused]) == probe.binding_outcomes(outcomes)
