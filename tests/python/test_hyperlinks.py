"""Hyperlinks, their manager and queries, and text fields over real managed objects: the types'
tables, the order in which the hyperlink constructors are tried, the predefined hyperlinks and
field kinds, what the manager sets and the queries then report, the links that a text frame's,
a slide's and a presentation's queries find in a deck (also after a save and a load) and remove,
and the refusals before anything
reaches the managed side."""
import probe
from interpreter_messages import missing_argument

PRELUDE = """
import ctypes, probe
from probe import attempt, Out
import zelkor.zeduva as z
def _probe(name, *args):
    return probe.managed(name, ctypes.c_int, *args, ctypes.POINTER(Out), cls="Zelkor.WrpGen.Testing.HyperlinksProbe")
_queries, _manager = _probe("Queries", ctypes.c_int), _probe("Manager", ctypes.c_int)
_slide, _field = _probe("Slide"), _probe("Field")
def handed(f, declared, *args):
    return probe.handed(f, declared, *args)
def entries(call):
    return probe.calls(call, prefix="WrpCs_Hyperlin_3C15586B.", form="member")
"""

PREDEFINED = ["no_action", "media", "next_slide", "previous_slide", "first_slide", "last_slide",
              "last_vieved_slide", "end_show"]
FIELD_KINDS = ["slide_number", "footer", "header", "date_time"] + [f"date_time{i}" for i in range(1, 14)]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for T in (z.Hyperlink, z.HyperlinkManager, z.HyperlinkQueries, z.FieldType, z.Field, z.IField):
            print(T.__name__, T.__bases__[0].__name__, sorted(i.__name__ for i in T._additional_interfaces),
                  T._additional_interfaces == T._implicit_interfaces)
            print([n for n in vars(T) if not n.startswith("_")])
        print([attempt(T) for T in (z.HyperlinkManager, z.HyperlinkQueries, z.Field, z.IField)])
    """).stdout.splitlines()
    assert out == [
        "Hyperlink PVIObject ['IHyperlink', 'IPresentationComponent', 'ISlideComponent'] True",
        str(["equals", "get_type", "action_type", "external_url", "target_slide", "target_frame", "tooltip",
             "history", "highlight_click", "stop_sound_on_click", "sound", "color_source", "slide",
             "presentation"] + PREDEFINED),
        "HyperlinkManager object ['IHyperlinkManager'] True",
        str(["set_external_hyperlink_click", "set_internal_hyperlink_click", "remove_hyperlink_click",
             "set_external_hyperlink_mouse_over", "set_internal_hyperlink_mouse_over",
             "remove_hyperlink_mouse_over", "set_macro_hyperlink_click", "get_type"]),
        "HyperlinkQueries object ['IHyperlinkQueries'] True",
        str(["get_hyperlink_clicks", "get_hyperlink_mouse_overs", "get_any_hyperlinks", "remove_all_hyperlinks",
             "get_type"]),
        "FieldType object ['IFieldType'] True",
        str(["get_type", "internal_string"] + FIELD_KINDS),
        "Field object ['IField', 'IPresentationComponent', 'ISlideComponent'] True",
        str(["get_type", "type", "as_i_slide_component", "slide", "as_i_presentation_component", "presentation"]),
        "IField object ['IPresentationComponent', 'ISlideComponent'] True",
        str(["get_type", "type", "as_i_slide_component", "slide", "as_i_presentation_component", "presentation"]),
        str(["TypeError: type has no available constructor"] * 4),
    ]


def test_constructor_overloads_are_tried_in_order(build):
    out = build.run(prelude=PRELUDE, code="""
        s, h = handed(_slide, z.ISlide), z.Hyperlink("http://a")
        for call in (
            lambda: z.Hyperlink(None).action_type,
            lambda: z.Hyperlink(url="http://b").external_url,
            lambda: z.Hyperlink(s).target_slide == s,
            lambda: z.Hyperlink(slide=s).action_type,
            lambda: z.Hyperlink(h, None, None, True, False, True).external_url,
            lambda: z.Hyperlink(source=h, target_frame="f", tooltip="t", history=False,
                                stop_sounds_on_click=True, highlight_click=False).stop_sound_on_click,
        ):
            print(entries(call))
        for call in (
            lambda: z.Hyperlink(h, "f", "t", 1, 0, 0),
            lambda: z.Hyperlink(5),
            lambda: z.Hyperlink(),
            lambda: z.Hyperlink(h, "f", "t", True, False, True, stop_sound_on_click=True),
        ):
            print(entries(call))
    """).stdout.splitlines()
    assert out == [
        "(<HyperlinkActionType.NO_ACTION: 0>, ['ctor_000_Hyperlink(null)', 'get_ActionType()'])",
        str(("http://b", ["ctor_000_Hyperlink('http://b')", "get_ExternalUrl()"])),
        "(True, ['ctor_001_Hyperlink(Slide)', 'get_TargetSlide()'])",
        "(<HyperlinkActionType.JUMP_SPECIFIC_SLIDE: 8>, ['ctor_001_Hyperlink(Slide)', 'get_ActionType()'])",
        "('http://a', ['ctor_002_Hyperlink(Hyperlink, null, null, True, False, True)', 'get_ExternalUrl()'])",
        str((True, ["ctor_002_Hyperlink(Hyperlink, 'f', 't', False, True, False)", "get_StopSoundOnClick()"])),
        str(("TypeError: " + str(["function takes at most 1 argument (6 given)"] * 2
                                 + ["can't build bool from 'int'"]), [])),
        str(("TypeError: " + str(["can't build String from 'int'", "can't build ISlide value from 'int'",
                                  "can't build Hyperlink value from 'int'"]), [])),
        str(("TypeError: " + str([f"{missing_argument(None, 'url', 1)}",
                                  f"{missing_argument(None, 'slide', 1)}",
                                  f"{missing_argument(None, 'source', 1)}"]), [])),
        str(("TypeError: " + str(["function takes at most 1 argument (7 given)"] * 2
                                 + ["function takes at most 6 arguments (7 given)"]), [])),
    ]


def test_properties_and_the_predefined_hyperlinks(build):
    out = build.run(prelude=PRELUDE, code="""
        h = z.Hyperlink("http://a")
        def assign(name, value):
            return lambda: setattr(h, name, value)
        for call in (
            assign("target_frame", None), assign("tooltip", "tip"), assign("history", True),
            assign("color_source", z.HyperlinkColorSource.PORTION_FORMAT), assign("sound", None),
            assign("history", 1), assign("color_source", 1), assign("sound", "s"), assign("tooltip", 2),
            lambda: delattr(h, "tooltip"),
        ):
            print(entries(call))
        print(h.target_frame, h.tooltip, h.history, repr(h.color_source), h.sound, h.target_slide)
        print([getattr(z.Hyperlink, n).action_type.name for n in %r])
        a, b = z.Hyperlink.no_action, h.no_action
        print(type(a).__name__, a is b, entries(lambda: a.equals(b)), a.equals(z.Hyperlink.end_show), a.equals(None))
        print(hasattr(z.Hyperlink, "last_viewed_slide"), attempt(lambda: setattr(z.Hyperlink, "media", 1)))
        print(attempt(lambda: h.equals("x")), attempt(lambda: h.equals(hlink=h, other=h)))
    """ % PREDEFINED).stdout.splitlines()
    assert out == [
        "(None, ['set_TargetFrame(null)'])",
        str((None, ["set_Tooltip('tip')"])),
        "(None, ['set_History(True)'])",
        "(None, ['set_ColorSource(HyperlinkColorSource.PORTION_FORMAT)'])",
        "(None, ['set_Sound(null)'])",
        "(\"TypeError: can't build bool from 'int'\", [])",
        "(\"TypeError: can't build HyperlinkColorSource value from 'int'\", [])",
        "(\"TypeError: can't build IAudio value from 'str'\", [])",
        "(\"TypeError: can't build String from 'int'\", [])",
        "(\"TypeError: can't delete the 'tooltip' attribute of 'zelkor.zeduva.Hyperlink' objects\", [])",
        "None tip True <HyperlinkColorSource.PORTION_FORMAT: 1> None None",
        str(["NO_ACTION", "START_STOP_MEDIA", "JUMP_NEXT_SLIDE", "JUMP_PREVIOUS_SLIDE", "JUMP_FIRST_SLIDE",
             "JUMP_LAST_SLIDE", "JUMP_LAST_VIEWED_SLIDE", "JUMP_END_SHOW"]),
        "Hyperlink False (True, ['call_000_Equals(Hyperlink)']) False False",
        f"False TypeError: {build.static_type_setattr_error('media', 'zelkor.zeduva.Hyperlink')}",
        "TypeError: can't build IHyperlink value from 'str' TypeError: function takes at most 1 keyword argument (2 given)",
    ]


def test_the_manager_sets_what_the_queries_report(build):
    out = build.run(prelude=PRELUDE, code="""
        q = handed(_queries, z.IHyperlinkQueries, 3)
        m0, m1, m2 = (handed(_manager, z.IHyperlinkManager, i) for i in range(3))
        s = handed(_slide, z.ISlide)
        def report():
            return [len(q.get_hyperlink_clicks()), len(q.get_hyperlink_mouse_overs()), len(q.get_any_hyperlinks())]
        print(type(q).__name__, type(m0).__name__, report())
        r = m0.set_external_hyperlink_click("http://a")
        print(type(r).__name__, r.external_url, r.action_type.name, report())
        r = m1.set_internal_hyperlink_mouse_over(target_slide=s)
        print(r.target_slide == s, r.action_type.name, report())
        print(m2.set_macro_hyperlink_click(macro_name="M").action_type.name, m2.set_external_hyperlink_mouse_over(None).action_type.name, report())
        clicks = q.get_hyperlink_clicks()
        print(type(clicks).__name__, [type(c).__name__ for c in clicks], clicks[0] in q.get_any_hyperlinks())
        m0.remove_hyperlink_click(); m2.remove_hyperlink_mouse_over()
        print(report())
        print(m1.set_internal_hyperlink_click(s).target_slide == s, report())
        q.remove_all_hyperlinks()
        print(report())
        for call in (lambda: m0.remove_hyperlink_click(1), lambda: q.remove_all_hyperlinks(None),
                     lambda: m0.set_internal_hyperlink_click("s"), lambda: m0.set_external_hyperlink_click(url=1),
                     lambda: m0.set_macro_hyperlink_click()):
            print(attempt(call))
        p = z.Presentation()
        print(type(p.hyperlink_queries).__name__, len(p.hyperlink_queries.get_any_hyperlinks()))
    """).stdout.splitlines()
    assert out == [
        "HyperlinkQueries HyperlinkManager [0, 0, 0]",
        "Hyperlink http://a HYPERLINK [1, 0, 1]",
        "True JUMP_SPECIFIC_SLIDE [1, 1, 2]",
        "START_MACRO NO_ACTION [2, 2, 3]",
        "_IListWrapper_0A61B97E ['AutoShape', 'AutoShape'] True",
        "[1, 1, 2]",
        "True [2, 1, 2]",
        "[0, 0, 0]",
        "TypeError: function takes at most 0 arguments (1 given)",
        "TypeError: function takes at most 0 arguments (1 given)",
        "TypeError: can't build ISlide value from 'str'",
        "TypeError: can't build String from 'int'",
        f"TypeError: {missing_argument(None, 'macro_name', 1)}",
        "HyperlinkQueries 0",
    ]


def test_the_queries_find_every_link_under_them_in_document_order(build):
    out = build.run(prelude=PRELUDE, code="""
        import io
        ST = z.ShapeType
        def portion(frame, text):
            frame.text = text
            return frame.paragraphs[0].portions[0].portion_format.hyperlink_manager
        p = z.Presentation()
        s1 = p.zeduva[0]
        s1.shapes.clear()
        s2 = p.zeduva.add_empty_slide(s1.layout_slide)
        a = s1.shapes.add_auto_shape(ST.RECTANGLE, 0, 0, 10, 10)
        a.hyperlink_manager.set_external_hyperlink_click("http://a")
        portion(a.text_frame, "one\\rtwo").set_external_hyperlink_click("http://a1")
        second = a.text_frame.paragraphs[1].portions[0]
        second.portion_format.hyperlink_manager.set_external_hyperlink_mouse_over("http://a2")
        group = s1.shapes.add_group_shape()
        group.hyperlink_manager.set_external_hyperlink_mouse_over("http://g")
        inner = group.shapes.add_group_shape().shapes.add_auto_shape(ST.RECTANGLE, 0, 0, 10, 10)
        portion(inner.text_frame, "deep").set_external_hyperlink_click("http://g1")
        table = s1.shapes.add_table(0, 0, [10, 10], [10, 10])
        portion(table.rows[0][1].text_frame, "cell").set_external_hyperlink_click("http://t01")
        portion(table.rows[1][0].text_frame, "cell").set_external_hyperlink_click("http://t10")
        node = s1.shapes.add_smart_art(0, 0, 10, 10, z.smartart.SmartArtLayoutType.BASIC_BLOCK_LIST).nodes.add_node()
        portion(node.text_frame, "node").set_external_hyperlink_click("http://n")
        plain = s1.shapes.add_auto_shape(ST.RECTANGLE, 0, 0, 10, 10)
        plain.text_frame.text = "no link"
        portion(s2.shapes.add_auto_shape(ST.RECTANGLE, 0, 0, 10, 10).text_frame, "2").set_external_hyperlink_click("http://s2")
        def where(container):
            link = container.hyperlink_click or container.hyperlink_mouse_over
            return link.external_url.split("//")[1]
        def found(q):
            return [[where(c) for c in links] for links in (q.get_hyperlink_clicks(), q.get_hyperlink_mouse_overs())]
        def report(deck):
            s1 = deck.zeduva[0]
            return [found(q) for q in (s1.shapes[0].text_frame.hyperlink_queries, s1.hyperlink_queries, deck.hyperlink_queries)]
        print(*report(p))
        saved = io.BytesIO()
        p.save(saved, z.export.SaveFormat.PPTX)
        back = z.Presentation(io.BytesIO(saved.getvalue()))
        print(report(back) == report(p))
        s1.hyperlink_queries.remove_all_hyperlinks()
        print(*report(p), a.text_frame.paragraphs[0].portions[0].portion_format.hyperlink_click)
        back.hyperlink_queries.remove_all_hyperlinks()
        print(*report(back))
    """).stdout.splitlines()
    clicks = ["a", "a1", "g1", "t01", "t10", "n"]
    assert out == [
        "[['a1'], ['a2']] " + f"[{clicks}, ['a2', 'g']] [{clicks + ['s2']}, ['a2', 'g']]",
        "True",
        "[[], []] [[], []] [['s2'], []] None",
        "[[], []] [[], []] [[], []]",
    ]


def test_field_types_and_fields(build):
    out = build.run(prelude=PRELUDE, code="""
        F = z.FieldType
        print(F(None).internal_string, F(str="k").internal_string, attempt(lambda: F(1)), attempt(lambda: F(s="k")),
              attempt(lambda: F("a", "b")))
        print([getattr(F, n).internal_string for n in ("slide_number", "date_time", "date_time1", "date_time13")])
        print(F.slide_number is F.slide_number, type(F("x").footer).__name__, hasattr(F, "date_time0"),
              hasattr(F, "date_time14"))
        t = F("x")
        t.internal_string = None
        print(t.internal_string, attempt(lambda: setattr(t, "internal_string", 3)))
        f = handed(_field, z.IField)
        print(type(f).__name__, type(f.type).__name__, f.type.internal_string, type(f.as_i_slide_component).__name__)
        f.type = F.footer
        print(f.type.internal_string, attempt(lambda: setattr(f, "type", "x")), f.type.internal_string)
        f.type = None
        print(f.type, attempt(lambda: delattr(f, "type")))
    """).stdout.splitlines()
    assert out == [
        f"None k TypeError: can't build String from 'int' TypeError: {missing_argument(None, 'str', 1)} "
        "TypeError: function takes at most 1 argument (2 given)",
        "['slidenum', 'datetime', 'datetime1', 'datetime13']",
        "False FieldType False False",
        "None TypeError: can't build String from 'int'",
        "Field FieldType slidenum Field",
        "ftr TypeError: can't build IFieldType value from 'str' ftr",
        "None TypeError: can't delete the 'type' attribute of 'zelkor.zeduva.Field' objects",
    ]


def test_a_failed_binding_refuses_creation_and_the_class_attributes(build):
    refuse = ("WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_Hyperlin_3C15586B.getsa_EndShow,"
              "WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_ISlideCo_432D516C.get_Slide")
    out = build.run(prelude=PRELUDE, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=refuse), code="""
        chain = probe.made_or_refused
        for f in (lambda: z.Hyperlink("u"), lambda: z.Hyperlink.no_action, lambda: z.FieldType("k"),
                  lambda: z.FieldType.footer, lambda: handed(_field, z.IField), lambda: z.Hyperlink._type_of()):
            print(chain(f))
    """).stdout.splitlines()
    own = [probe.binding_failure("WrpCs_Hyperlin_3C15586B", "getsa_EndShow")]
    # A field asks the slide component's binding, which failed: the message is chained.
    referenced = ["one or more refereced type is not initialized",
                  probe.binding_failure("WrpCs_ISlideCo_432D516C", "get_Slide")]
    assert out == [str(own), str(own), "FieldType", "FieldType", str(referenced), str(own)]


def test_a_link_leads_only_to_a_slide_of_its_own_deck(build):
    # A shape's or a text's hyperlink to a slide of another deck is refused, through the manager (which
    # lies in the deck of its shape or text, and refuses the slide it is given) or set; a link to a
    # slide of its own deck is taken, and the refusal leaves that link in place.
    out = build.run(prelude=PRELUDE, code="""
        p, q = z.Presentation(), z.Presentation()
        s, t = p.zeduva[0], q.zeduva[0]
        box = t.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 1, 1)
        box.add_text_frame("x")
        text = box.text_frame.paragraphs[0].portions[0].portion_format
        for holder in (box, text):
            own = holder.hyperlink_manager.set_internal_hyperlink_click(t)
            print(attempt(lambda: holder.hyperlink_manager.set_internal_hyperlink_click(s)),
                  attempt(lambda: holder.hyperlink_manager.set_internal_hyperlink_mouse_over(s)),
                  attempt(lambda: setattr(holder, "hyperlink_click", z.Hyperlink(s))),
                  holder.hyperlink_click == own, holder.hyperlink_click.target_slide == t, holder.hyperlink_mouse_over)
    """).stdout.splitlines()
    refused = "RuntimeError: Proxy error(System.ArgumentException): The slide is in another presentation. (Parameter '{}')".format
    assert out == [f"{refused('targetSlide')} {refused('targetSlide')} {refused('value')} True True None"] * 2


# (the page a shape is cloned onto, by the deck p of its source and a deck q of none of it; the
# page of the reopened deck; where the clone's links to the source's own slide lead: the slide of
# that index in the clone's deck, or None)
CLONED_ONTO = [
    ("p.layout_zeduva[1]", "d.layout_zeduva[1]", 0),
    ("p.masters[0]", "d.masters[0]", 0),
    ("q.layout_zeduva[1]", "d.layout_zeduva[1]", None),
    ("q.masters[0]", "d.masters[0]", None),
    # onto a slide, a link to the source's own slide names the clone's
    ("p.zeduva.add_empty_slide(p.layout_zeduva[5])", "d.zeduva[1]", 1),
]


def test_a_clone_onto_a_layout_or_master_keeps_its_jumps_to_slides_of_its_deck(build):
    # The jumps of a shape, of its text and of a zoom to the shape's own slide, cloned onto a page
    # that no slide link can name: each leads to that slide where it lies in the clone's deck, else
    # to none, with the action type kept.
    out = build.run(prelude=PRELUDE + "from decks import reloaded\n" + f"CASES = {CLONED_ONTO!r}\n", code="""
        def links(page, deck):
            box, zoom = page.shapes[len(page.shapes) - 2], page.shapes[len(page.shapes) - 1]
            slides = list(deck.zeduva)
            def at(slide):
                return None if slide is None else slides.index(slide)
            text = box.text_frame.paragraphs[0].portions[0].portion_format.hyperlink_click
            return (box.hyperlink_click.action_type.name, text.action_type.name, at(box.hyperlink_click.target_slide),
                    at(text.target_slide), at(zoom.target_slide))
        for onto, back, leads in CASES:
            p, q = z.Presentation(), z.Presentation()
            s = p.zeduva[0]
            box = s.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 1, 1)
            box.add_text_frame("x")
            box.hyperlink_click = z.Hyperlink(s)
            box.text_frame.paragraphs[0].portions[0].portion_format.hyperlink_click = z.Hyperlink(s)
            zoom = s.shapes.add_zoom_frame(0, 0, 1, 1, s)
            page = eval(onto)
            page.shapes.add_clone(box)
            page.shapes.add_clone(zoom)
            d = page.presentation
            live = links(page, d)
            d = reloaded(d)
            print(live, links(eval(back), d) == live, box.hyperlink_click.target_slide == s)
    """).stdout.splitlines()
    assert out == [f"{('JUMP_SPECIFIC_SLIDE',) * 2 + (leads,) * 3} True True" for _, _, leads in CLONED_ONTO]


# (the deck the copy goes into, p of the run or another q; how the run of `tf`, or its paragraph,
# is copied into the empty frame `b` of that deck, or split in place)
COPIED = [
    ("p", "b.paragraphs[0].portions.add(z.Portion(a))"),
    ("p", "b.paragraphs[0].portions.add(z.PortionFactory().create_portion(a))"),
    ("p", "b.paragraphs.add(z.Paragraph(para))"),
    ("p", "b.paragraphs.add(para)"),
    ("p", "b.paragraphs.insert(0, para)"),
    ("p", "b.paragraphs[0].portions.add(a)"),
    ("p", "b.paragraphs[0].portions.insert(0, a)"),
    ("p", "b.paragraphs.add(para); tf.paragraphs.remove(para)"),
    ("p", "b = tf; tf.highlight_text('in', Color(0xFFFFFF00))"),
    ("q", "b.paragraphs.add(para)"),
    ("q", "b.paragraphs[0].portions.add(a)"),
    # the run's shape, or its slide, removed first
    ("q", "s.shapes.remove_at(0); b.paragraphs.add(para)"),
    ("q", "p.zeduva.remove(s); b.paragraphs.add(para)"),
]


def test_a_copy_of_a_run_keeps_its_hyperlinks(build):
    # Each copy of a run with a click (to a slide, playing a sound) and a mouse-over has copies of
    # its own of both, with its font, live and reopened; in another deck the jump reads no slide and
    # the sound is that deck's.
    out = build.run(prelude=PRELUDE + "from decks import WAVE, reloaded\nfrom zelkor.pictura import Color\n"
                    + f"CASES = {COPIED!r}\n", code="""
        def runs(deck, frame):
            slides, out = list(deck.zeduva), []
            for paragraph in frame.paragraphs:
                for run in paragraph.portions:
                    f = run.portion_format
                    click, over = f.hyperlink_click, f.hyperlink_mouse_over
                    out.append((run.text, f.font_bold.name, click.action_type.name,
                                click.target_slide and slides.index(click.target_slide),
                                any(click.sound == clip for clip in deck.audios), over.external_url))
            return out
        for deck, route in CASES:
            p = z.Presentation()
            s, t = p.zeduva[0], p.zeduva.add_empty_slide(p.layout_zeduva[0])
            s.shapes.clear()
            tf = s.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 100, 50).text_frame
            tf.text = "link"
            para = tf.paragraphs[0]
            a = para.portions[0]
            f = a.portion_format
            f.font_bold = z.NullableBool.TRUE
            f.hyperlink_manager.set_internal_hyperlink_click(t).sound = p.audios.add_audio(WAVE)
            f.hyperlink_manager.set_external_hyperlink_mouse_over("http://example.com/")
            d = p if deck == "p" else z.Presentation()
            b = d.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 60, 100, 50).text_frame
            b.paragraphs[0].portions.clear()
            exec(route)
            live = runs(d, b)
            # a copy's hyperlink is its own
            for paragraph in b.paragraphs:
                for run in paragraph.portions:
                    if run != a:
                        run.portion_format.hyperlink_click.tooltip = "copy"
            e = reloaded(d)
            print(live, runs(e, e.zeduva[0].shapes[0 if b == tf else -1].text_frame) == live, f.hyperlink_click.tooltip,
                  len(d.audios))
    """).stdout.splitlines()
    run = "('link', 'TRUE', 'JUMP_SPECIFIC_SLIDE', {}, True, 'http://example.com/')".format
    split = ", ".join(f"('{text}', 'TRUE', 'JUMP_SPECIFIC_SLIDE', 1, True, 'http://example.com/')" for text in ("l", "in", "k"))
    assert out == [f"[{run(1)}] True None 1"] * 8 + [f"[{split}] True None 1"] + [f"[{run(None)}] True None 1"] * 4


def test_runs_join_only_where_their_hyperlinks_say_the_same(build):
    # Runs of one font join where they lead to the same place (or neither leads anywhere); a run
    # with a link keeps its text apart from its neighbours without one or with another.
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        frame = p.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 100, 50).text_frame
        paragraph = frame.paragraphs[0]
        paragraph.portions.clear()
        for text, url, over in [("a", None, None), ("b", "http://x/", None), ("c", "http://x/", None),
                                ("d", "http://y/", None), ("e", None, "http://y/"), ("f", None, None), ("g", None, None)]:
            run = z.Portion(text)
            paragraph.portions.add(run)
            manager = paragraph.portions[paragraph.portions.count - 1].portion_format.hyperlink_manager
            if url: manager.set_external_hyperlink_click(url)
            if over: manager.set_external_hyperlink_mouse_over(over)
        paragraph.join_portions_with_same_formatting()
        print([(r.text, r.portion_format.hyperlink_click and r.portion_format.hyperlink_click.external_url)
               for r in paragraph.portions])
    """).stdout.splitlines()
    assert out == ["[('a', None), ('bc', 'http://x/'), ('d', 'http://y/'), ('e', None), ('fg', None)]"]


def test_runs_join_only_where_their_links_are_alike_in_all_a_user_reads(build):
    # Two runs of one font whose links go to one address join only where the links also show and
    # sound alike; the second run keeps its own tooltip, flags and sound, live and reopened, and
    # its sound stays in the deck.
    out = build.run(prelude=PRELUDE, code="""
        from decks import reloaded
        CHANGES = [("nothing", None), ("tooltip", "other"), ("history", True), ("highlight_click", True),
                   ("stop_sound_on_click", True), ("color_source", z.HyperlinkColorSource.PORTION_FORMAT), ("sound", "own")]
        for name, value in CHANGES:
            p = z.Presentation()
            ding, dong = (p.audios.add_audio(bytes([n]) * 64) for n in (1, 2))
            frame = p.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 100, 50).text_frame
            paragraph = frame.paragraphs[0]
            paragraph.portions.clear()
            for text in ("first ", "second"):
                paragraph.portions.add(z.Portion(text))
                link = paragraph.portions[paragraph.portions.count - 1].portion_format.hyperlink_manager.set_external_hyperlink_click("http://x/")
                link.sound = ding
            if name != "nothing":
                setattr(paragraph.portions[1].portion_format.hyperlink_click, name, dong if name == "sound" else value)
            paragraph.join_portions_with_same_formatting()
            def told(deck):
                runs = deck.zeduva[0].shapes[-1].text_frame.paragraphs[0].portions
                last = runs[runs.count - 1].portion_format.hyperlink_click
                said = None if name == "nothing" else getattr(last, name)
                said = said.binary_data[0] if name == "sound" else str(getattr(said, "name", said))
                return [r.text for r in runs], said, len(deck.audios)
            print(name, told(p), told(reloaded(p)) == told(p))
    """).stdout.splitlines()
    assert out == [
        "nothing (['first second'], 'None', 2) True",
        "tooltip (['first ', 'second'], 'other', 2) True",
        "history (['first ', 'second'], 'True', 2) True",
        "highlight_click (['first ', 'second'], 'True', 2) True",
        "stop_sound_on_click (['first ', 'second'], 'True', 2) True",
        "color_source (['first ', 'second'], 'PORTION_FORMAT', 2) True",
        "sound (['first ', 'second'], 2, 2) True",
    ]
