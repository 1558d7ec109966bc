"""The HTML controllers: the link-embedding, responsive and video player hooks with the video
player's factory, and the font-embedding controllers. Their surfaces and binding orders, the host
states that name the interfaces they lend members from, the overload trials of their
constructors, the values they take and refuse, their upcasts, and what a video player controller
decides, saves and answers for the external objects of an HTML document."""
import pytest

import binding_checks
from interpreter_messages import missing_argument
from probe import binding_outcomes, host_states
from probe import BUILT_INS, CLASS_TAIL, INTERFACE_TAIL

PRELUDE = """
import probe
from probe import attempt
import zelkor.zeduva as z
e = z.export
from probe import members as names
def convert(name, type_id, value):
    # What the interface's argument converter makes of the value: (kind, a handle given) or the error.
    symbol = f"wrpPy_conv_py_to_clr_{type_id}_{name}"
    arg = probe.converter(z, f"_Z{len(symbol)}{symbol}P7_objectP10VariantArg")
    return attempt(lambda: (lambda a: (a.kind, a.value != 0))(arg(value)))
"""

# The members that the formatting and the SVG shape controller lend, as (lender, names); they
# stand in a table only once the lender describes them.
WRITES = ("IHtmlFormattingController", ["write_document_start", "write_document_end", "write_slide_start",
                                        "write_slide_end", "write_shape_start", "write_shape_end"])
FORMAT_SHAPE = ("ISvgShapeFormattingController", ["format_shape"])
LINKS = ["get_object_storing_location", "get_url", "save_external"]
UPCAST = ["as_i_html_formatting_controller"]
UPCASTS = UPCAST + ["as_i_svg_shape_formatting_controller", "as_i_link_embed_controller"]
CREATE = ["create_video_player_html_controller"]
OWN_WRITES = ["call_000_WriteDocumentStart", "call_000_WriteDocumentEnd", "call_000_WriteZeduvAtart",
              "call_000_WriteSlideEnd", "call_000_WriteShapeStart", "call_000_WriteShapeEnd"]

# (type, its binding class, its members in table order, its entries in binding order)
SURFACES = [
    ("ILinkEmbedController", "WrpCs_ILinkEmb_2ED1680A", LINKS + BUILT_INS,
     ["call_000_GetObjectStoringLocation", "call_000_GetUrl", "call_000_SaveExternal"] + INTERFACE_TAIL),
    ("IResponsiveHtmlController", "WrpCs_IRespons_FC4C04B8", [WRITES] + BUILT_INS + UPCAST,
     ["get_AsIHtmlFormattingController"] + INTERFACE_TAIL),
    ("IVideoPlayerHtmlController", "WrpCs_IVideoPl_32079263", [WRITES, FORMAT_SHAPE] + LINKS + BUILT_INS + UPCASTS,
     ["get_AsIHtmlFormattingController", "get_AsISvgShapeFormattingController", "get_AsILinkEmbedController"]
     + INTERFACE_TAIL),
    ("IVideoPlayerHtmlControllerFactory", "WrpCs_IVideoPl_BEF6892C", CREATE + BUILT_INS,
     ["call_000_CreateVideoPlayerHtmlController"] + INTERFACE_TAIL),
    ("ResponsiveHtmlController", "WrpCs_Responsi_4D92067D", [WRITES] + BUILT_INS + UPCAST,
     ["ctor_000_ResponsiveHtmlController", "ctor_001_ResponsiveHtmlController"] + CLASS_TAIL),
    ("VideoPlayerHtmlController", "WrpCs_VideoPla_3B327A09", [WRITES, FORMAT_SHAPE] + LINKS + BUILT_INS + UPCASTS,
     ["ctor_000_VideoPlayerHtmlController"] + CLASS_TAIL),
    ("VideoPlayerHtmlControllerFactory", "WrpCs_VideoPla_EF550587", CREATE + BUILT_INS,
     ["ctor_000_VideoPlayerHtmlControllerFactory", "call_000_CreateVideoPlayerHtmlController"] + CLASS_TAIL),
    ("EmbedAllFontsHtmlController", "WrpCs_EmbedAll_53B5AD3F", WRITES[1] + ["write_all_fonts", "write_font"] + BUILT_INS,
     ["ctor_000_EmbedAllFontsHtmlController", "ctor_001_EmbedAllFontsHtmlController"] + OWN_WRITES
     + ["call_000_WriteAllFonts", "call_000_WriteFont"] + CLASS_TAIL),
    ("EmbeddedEotFontsHtmlController", "WrpCs_Embedded_09D1D7D3", [WRITES] + BUILT_INS + UPCAST,
     ["ctor_000_EmbeddedEotFontsHtmlController", "ctor_001_EmbeddedEotFontsHtmlController"] + CLASS_TAIL),
    ("EmbeddedWoffFontsHtmlController", "WrpCs_Embedded_8F7443A8", [WRITES] + BUILT_INS + UPCAST,
     ["ctor_000_EmbeddedWoffFontsHtmlController", "ctor_001_EmbeddedWoffFontsHtmlController"] + CLASS_TAIL),
    ("IEmbeddedEotFontsHtmlController", "WrpCs_IEmbedde_E8965329", [WRITES] + BUILT_INS + UPCAST,
     ["get_AsIHtmlFormattingController"] + INTERFACE_TAIL),
    ("IEmbeddedWoffFontsHtmlController", "WrpCs_IEmbedde_D66DF9C2", [WRITES] + BUILT_INS + UPCAST,
     ["get_AsIHtmlFormattingController"] + INTERFACE_TAIL),
]


def test_each_type_lists_its_members_in_table_order(build):
    out = build.run(prelude=PRELUDE, code="""
        lent = set()
        for lender, members in %r:
            lent.update(n for n in members if n in vars(getattr(e, lender)))
        print(sorted(lent))
        for name in %r:
            print(names(getattr(e, name)))
    """ % ([WRITES, FORMAT_SHAPE], [s[0] for s in SURFACES])).stdout.splitlines()
    lent = set(eval(out[0]))
    expected = [[n for item in members for n in ((m for m in item[1] if m in lent) if isinstance(item, tuple) else [item])]
                for _, _, members, _ in SURFACES]
    assert out[1:] == [str(e) for e in expected]


test_each_binding_stops_at_its_first_missing_entry_in_binding_order = binding_checks.stop_test(
    "zelkor.zeduva.export", "WrpNs_Export",
    [(name, wrapper, entries) for name, wrapper, _, entries in SURFACES])


HTML = "WrpNs_Export.WrpCs_IHtmlFor_3F1079FB"
SVG = "WrpNs_Export.WrpCs_ISvgShap_970F2EE2"
LINK = "WrpNs_Export.WrpCs_ILinkEmb_2ED1680A"
VIDEO = "WrpNs_Export.WrpCs_IVideoPl_32079263"
EOT = "WrpNs_Export.WrpCs_IEmbedde_E8965329"
HOSTED = ["ResponsiveHtmlController", "VideoPlayerHtmlController", "VideoPlayerHtmlControllerFactory",
          "EmbedAllFontsHtmlController", "EmbeddedEotFontsHtmlController", "EmbeddedWoffFontsHtmlController",
          "IResponsiveHtmlController", "IVideoPlayerHtmlController", "IEmbeddedEotFontsHtmlController"]


# (the interface whose binding fails, the outcome for each of HOSTED: "." made, "o" its own
# binding message, "r" that message behind the referenced-type error)
@pytest.mark.parametrize("wrapper, outcomes", [
    # The font controller for every font calls only its own entries; the factory names no controller.
    (HTML, "rr..rrrrr"),
    (SVG, ".r.....r."),
    (LINK, ".r.....r."),
    (VIDEO, ".r.....o."),
    (EOT, "....r...o"),
])
def test_a_controller_is_made_only_while_every_interface_it_lends_from_is_bound(build, wrapper, outcomes):
    out = host_states(build, HOSTED, [(wrapper, "btp_TypeOf")], module="zelkor.zeduva.export")
    assert out == binding_outcomes(None if o == "." else (wrapper, "btp_TypeOf", o == "r") for o in outcomes)


def test_constructors_try_their_overloads_in_order(build):
    # The form without arguments first; a controller (or None) for the second form passes as
    # a wrapper whose type lists the interface, without asking the managed side.
    out = build.run(prelude=PRELUDE, code="""
        video = e.VideoPlayerHtmlController("folder", "clip", "http://host/")
        for T in (e.ResponsiveHtmlController, e.EmbeddedEotFontsHtmlController, e.EmbeddedWoffFontsHtmlController):
            made = [T(), T(None), T(video), T(controller=T()), T(e.EmbedAllFontsHtmlController())]
            print(T.__name__, {type(m).__name__ for m in made}, probe.entries_of(lambda: T(controller=video))[1])
            for args in ((5,), (object(),), (video, None)):
                try:
                    T(*args)
                except TypeError as error:
                    print(error.args)
        A = e.EmbedAllFontsHtmlController
        print({type(o).__name__ for o in (A(), A(None), A(font_name_exclude_list=None), A(["Arial", "Verdana"]),
                                          A(("Arial",)))})
        print(probe.entries_of(A)[1], probe.entries_of(lambda: A(None))[1], probe.entries_of(lambda: A(["Arial"]))[1])
        # A single name is no list of names (it would be read as its letters).
        for value in (3, "Arial"):
            try:
                A(value)
            except TypeError as error:
                print(error.args)
    """).stdout.splitlines()
    expected = []
    for name in ("ResponsiveHtmlController", "EmbeddedEotFontsHtmlController", "EmbeddedWoffFontsHtmlController"):
        expected += [
            f"{name} {{'{name}'}} ['ctor_001_{name}(VideoPlayerHtmlController)']",
            str(([f"{name}() takes at most 0 arguments (1 given)", "can't build IHtmlFormattingController value from 'int'"],)),
            str(([f"{name}() takes at most 0 arguments (1 given)",
                  "can't build IHtmlFormattingController value from 'object'"],)),
            str(([f"{name}() takes at most 0 arguments (2 given)", f"{name}() takes at most 1 argument (2 given)"],)),
        ]
    assert out == expected + [
        "{'EmbedAllFontsHtmlController'}",
        "['ctor_000_EmbedAllFontsHtmlController()'] ['ctor_001_EmbedAllFontsHtmlController(null)'] "
        "['ctor_001_EmbedAllFontsHtmlController(String[])']",
        str((["EmbedAllFontsHtmlController() takes at most 0 arguments (1 given)", "can't build Array value from 'int'"],)),
        str((["EmbedAllFontsHtmlController() takes at most 0 arguments (1 given)", "can't build Array value from 'str'"],)),
    ]


def test_a_video_player_links_media_saves_them_under_its_folder_and_gives_their_addresses(build, tmp_path):
    # Made by the factory or directly; the interface views call the same managed object.
    out = build.run(prelude=PRELUDE, code="""
        import os
        folder = %r
        c = e.VideoPlayerHtmlControllerFactory().create_video_player_html_controller(folder, "clip", "http://host/media/")
        print(type(c).__name__)
        link = e.ILinkEmbedController._cast_to(c).value
        video = e.IVideoPlayerHtmlController._cast_to(e.VideoPlayerHtmlController(folder, "film", "/")).value
        print(type(link).__name__, type(video).__name__)
        for o, args in ((c, (7, b"movie", "video", "video/mp4", "mp4")), (c, (8, bytearray(b"png"), "image", "image/png", ".png")),
                        (c, (9, None, "video", "video/mp4", "mp4")), (link, (10, memoryview(b"tune"), "audio", "audio/mpeg", ".mp3")),
                        (video, (1, b"x", None, "video/webm", None)), (video, (2, b"x", "video", None, ".avi")),
                        (video, (3, b"x", "picture", None, ".avi"))):
            print(repr(o.get_object_storing_location(*args)))
        data = bytearray(b"the movie")
        print(c.save_external(7, data), link.save_external(10, b"the tune"), video.save_external(1, memoryview(b"film")))
        data += b"!"  # the buffer was lent for the call only
        print(sorted(os.listdir(folder)), [open(os.path.join(folder, n), "rb").read() for n in sorted(os.listdir(folder))])
        # From the document through the base address; from another linked object by name alone.
        print(c.get_url(7, -1), link.get_url(10, 7), c.get_url(id=7, referrer=8), video.get_url(1, 0))
        # Embedded and left-out objects have no address and are not saved apart.
        print(attempt(lambda: c.get_url(8, -1)))
        print(attempt(lambda: c.save_external(9, b"late")))
        print(attempt(lambda: c.save_external(7, None)))
        print(attempt(lambda: e.VideoPlayerHtmlController(None, None, None).get_url(1, 0)))
        n = e.VideoPlayerHtmlController(None, None, None)
        print(repr(n.get_object_storing_location(3, b"x", None, "video/mp4", None)), n.get_url(3, 0),
              attempt(lambda: n.save_external(3, b"x")))
    """ % str(tmp_path)).stdout.splitlines()
    assert out == [
        "VideoPlayerHtmlController",
        "ILinkEmbedController IVideoPlayerHtmlController",
        "<LinkEmbedDecision.LINK: 0>", "<LinkEmbedDecision.EMBED: 1>", "<LinkEmbedDecision.IGNORE: 2>",
        "<LinkEmbedDecision.LINK: 0>", "<LinkEmbedDecision.LINK: 0>", "<LinkEmbedDecision.LINK: 0>",
        "<LinkEmbedDecision.EMBED: 1>",
        "None None None",
        "['clip_10.mp3', 'clip_7.mp4', 'film_1'] [b'the tune', b'the movie', b'film']",
        "http://host/media/clip_7.mp4 clip_10.mp3 http://host/media/clip_7.mp4 /film_1",
        "RuntimeError: Proxy error(System.ArgumentException): The object 8 is not linked. (Parameter 'id')",
        "RuntimeError: Proxy error(System.ArgumentException): The object 9 is not linked. (Parameter 'id')",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'entity_data')",
        "RuntimeError: Proxy error(System.ArgumentException): The object 1 is not linked. (Parameter 'id')",
        "<LinkEmbedDecision.LINK: 0> _3 "
        "RuntimeError: Proxy error(System.InvalidOperationException): The controller has no folder to save to.",
    ]


# (call on a video player controller `c`, its refusal); nothing reaches the managed side
REFUSALS = [
    ("c.save_external(7, 'movie')", "TypeError: can't build byte[] from 'str'"),
    ("c.save_external(7, memoryview(b'abcd')[::2])", "BufferError: buffer is not contiguous"),
    ("c.get_object_storing_location(7, 3, 'video', 'video/mp4', 'mp4')", "TypeError: can't build byte[] from 'int'"),
    ("c.get_object_storing_location(7, b'', 'video', 'video/mp4')",
     f"TypeError: {missing_argument('get_object_storing_location', 'recomended_extension', 5)}"),
    ("c.get_object_storing_location(7, b'', 'video', 4, 'mp4')", "TypeError: can't build String from 'int'"),
    ("c.get_url(2**40, 0)", "OverflowError: value too big to convert to 'Int32'"),
    ("c.get_url(True, 0)", "TypeError: can't build 'Int32' from 'bool'"),
    ("c.get_url('7', 0)", "TypeError: can't build 'Int32' from 'str'"),
    ("c.get_url(7)", f"TypeError: {missing_argument('get_url', 'referrer', 2)}"),
    ("e.VideoPlayerHtmlController(path='x')",
     f"TypeError: {missing_argument('VideoPlayerHtmlController', 'file_name', 2)}"),
    ("e.VideoPlayerHtmlController(1, 'a', 'b')", "TypeError: can't build String from 'int'"),
    ("f.create_video_player_html_controller('a', 'b')",
     f"TypeError: {missing_argument('create_video_player_html_controller', 'base_uri', 3)}"),
    ("e.VideoPlayerHtmlControllerFactory(1)", "TypeError: VideoPlayerHtmlControllerFactory() takes at most 0 arguments (1 given)"),
    ("a.write_font(None, None, None, 'italic', '700')",
     f"TypeError: {missing_argument('write_font', 'font_data', 6)}"),
    ("a.write_font(None, None, None, 'italic', 700, b'')", "TypeError: can't build String from 'int'"),
    ("a.write_font(c, None, None, None, None, None)",
     "TypeError: can't build IHtmlGenerator value from 'zelkor.zeduva.export.VideoPlayerHtmlController'"),
    ("a.write_all_fonts(None, c)",
     "TypeError: can't build IPresentation value from 'zelkor.zeduva.export.VideoPlayerHtmlController'"),
    ("a.write_slide_start(None, p)",
     "TypeError: can't build ISlide value from 'zelkor.zeduva.Presentation'"),
]


def test_members_refuse_values_of_other_kinds_before_any_managed_call(build):
    out = build.run(prelude=PRELUDE, code="""
        c = e.VideoPlayerHtmlController("folder", "clip", "http://host/")
        f, a, p = e.VideoPlayerHtmlControllerFactory(), e.EmbedAllFontsHtmlController(), z.Presentation()
        for call, _ in %r:
            print(probe.entries_of(lambda: eval(call)))
    """ % REFUSALS).stdout.splitlines()
    assert out == [str((refusal, [])) for _, refusal in REFUSALS]


def test_controllers_pass_where_their_interfaces_are_asked_and_upcast_to_themselves(build):
    out = build.run(prelude=PRELUDE, code="""
        c = e.VideoPlayerHtmlController("folder", "clip", "http://host/")
        r = e.ResponsiveHtmlController(c)
        fonts = [e.EmbedAllFontsHtmlController(["Arial"]), e.EmbeddedEotFontsHtmlController(), e.EmbeddedWoffFontsHtmlController(r)]
        # The upcasts are the object itself, as its own class (also read through an interface view).
        for o, names in ((c, ("as_i_html_formatting_controller", "as_i_svg_shape_formatting_controller", "as_i_link_embed_controller")),
                         (e.IVideoPlayerHtmlController._cast_to(c).value, ("as_i_link_embed_controller",)),
                         (r, ("as_i_html_formatting_controller",)), (fonts[1], ("as_i_html_formatting_controller",)),
                         (e.IEmbeddedWoffFontsHtmlController._cast_to(fonts[2]).value, ("as_i_html_formatting_controller",))):
            print([(type(getattr(o, n)).__name__, getattr(o, n) == o) for n in names], attempt(lambda: setattr(o, names[0], None)))
        print(hasattr(fonts[0], "as_i_html_formatting_controller"))
        # Types that list the interface pass; others only when the managed side finds them assignable.
        for name, type_id, values in (("ILinkEmbedController", "4E302955", (None, c, r, 3)),
                                      ("IHtmlFormattingController", "9F2C79CA", [c, r] + fonts),
                                      ("ISvgShapeFormattingController", "B7B3C777", (c, r))):
            print(name, [convert(name, type_id, v) for v in values])
    """).stdout.splitlines()
    refused = "TypeError: can't build ILinkEmbedController value from 'zelkor.zeduva.export.ResponsiveHtmlController'"
    not_svg = "TypeError: can't build ISvgShapeFormattingController value from 'zelkor.zeduva.export.ResponsiveHtmlController'"
    assert out == [
        "[('VideoPlayerHtmlController', True), ('VideoPlayerHtmlController', True), ('VideoPlayerHtmlController', True)] "
        "AttributeError: attribute 'as_i_html_formatting_controller' of 'zelkor.zeduva.export.VideoPlayerHtmlController' "
        "objects is not writable",
        "[('VideoPlayerHtmlController', True)] AttributeError: attribute 'as_i_link_embed_controller' of "
        "'zelkor.zeduva.export.IVideoPlayerHtmlController' objects is not writable",
        "[('ResponsiveHtmlController', True)] AttributeError: attribute 'as_i_html_formatting_controller' of "
        "'zelkor.zeduva.export.ResponsiveHtmlController' objects is not writable",
        "[('EmbeddedEotFontsHtmlController', True)] AttributeError: attribute 'as_i_html_formatting_controller' of "
        "'zelkor.zeduva.export.EmbeddedEotFontsHtmlController' objects is not writable",
        "[('EmbeddedWoffFontsHtmlController', True)] AttributeError: attribute 'as_i_html_formatting_controller' of "
        "'zelkor.zeduva.export.IEmbeddedWoffFontsHtmlController' objects is not writable",
        "False",
        "ILinkEmbedController " + str([(0, False), (0, True), refused, "TypeError: can't build ILinkEmbedController value from 'int'"]),
        "IHtmlFormattingController " + str([(0, True)] * 5),
        "ISvgShapeFormattingController " + str([(0, True), not_svg]),
    ]


WRITING = PRELUDE + """
import ctypes, io, struct
from probe import Out
lib = ctypes.PyDLL(z.__file__)
def handed(which, declared):
    # 1 a formatting controller that writes its own markup, 3 a generator for the only slide.
    return probe.made("HtmlProbe", which, declared)
generated = probe.managed("Generated", ctypes.py_object, cls="Zelkor.WrpGen.Testing.HtmlProbe")
def font_file(family):
    # A font file whose naming table holds one family name.
    name = family.encode("utf-16-be")
    table = struct.pack(">HHH", 0, 1, 18) + struct.pack(">HHHHHH", 3, 1, 0x409, 1, len(name), 0) + name
    return struct.pack(">IHHHH", 0x10000, 1, 16, 0, 0) + b"name" + struct.pack(">III", 0, 28, len(table)) + table
def deck(*faces):
    # One slide with a shape per face, its text in that face (and no placeholders).
    p = z.Presentation()
    p.zeduva[0].shapes.clear()
    for face in faces:
        shape = p.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10)
        shape.name = face
        shape.text_frame.text = "in " + face
        shape.text_frame.paragraphs[0].portions[0].portion_format.latin_font = z.FontData(face)
    return p
def saved(p, controller):
    o = e.HtmlOptions()
    o.html_formatter = e.HtmlFormatter.create_custom_formatter(controller)
    buffer = io.BytesIO()
    p.save(buffer, e.SaveFormat.HTML, o)
    return buffer.getvalue().decode().splitlines()[1]
"""


def test_the_font_controllers_take_their_writing_arguments(build):
    # The font data is lent as bytes, a bytearray or a contiguous view, or passed as a null
    # array; what the rule's source is follows from it.
    out = build.run(prelude=WRITING, code="""
        p = deck("Arial")
        slide, shape = p.zeduva[0], p.zeduva[0].shapes[0]
        a = e.EmbedAllFontsHtmlController(("Verdana",))
        g = handed(3, e.HtmlGenerator)
        arial, sans = z.FontData("Arial"), z.FontData('Sans "x" </style>')
        for data in (None, b"font", bytearray(b"font"), memoryview(b"xwOFF")[1:]):
            print(probe.entries_of(lambda: a.write_font(generator=g, original_font=arial, substituted_font=sans,
                                                        font_style="italic", font_weight=None, font_data=data)))
        a.write_font(g, sans, None, None, "700", None)
        print(generated())
        print([getattr(a, n)(g, o) for n, o in (("write_document_start", p), ("write_slide_start", slide),
                                                ("write_shape_start", shape), ("write_shape_end", shape),
                                                ("write_slide_end", slide), ("write_document_end", p))])
        print(generated().split("</style>")[-1])
        # Nothing is written without a generator or a font, nor with a descriptor that is no value.
        for call in (lambda: a.write_font(None, arial, None, None, None, None), lambda: a.write_font(g, None, arial, None, None, None),
                     lambda: a.write_font(g, arial, None, "italic}</style><script>", None, None),
                     lambda: a.write_all_fonts(g, None), lambda: a.write_slide_start(None, slide)):
            print(attempt(call))
        print(generated().endswith('<div class="slide" id="slide1"><div class="shape"></div></div></body></html>'))
    """).stdout.splitlines()
    rule = '@font-face{font-family:"Arial";src:%s;font-style:italic}'
    null = "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter '%s')"
    assert out == [str((None, [f"call_000_WriteFont(HtmlGenerator, FontData, FontData, 'italic', null, {data})"]))
                   for data in ("null", "byte[4]", "byte[4]", "byte[4]")] + [
        (rule % 'local("Sans \\"x\\" \\3c /style>")') + (rule % 'url(data:font/ttf;base64,Zm9udA==) format("truetype")') * 2
        + (rule % 'url(data:font/woff;base64,d09GRg==) format("woff")')
        + '@font-face{font-family:"Sans \\"x\\" \\3c /style>";src:local("Sans \\"x\\" \\3c /style>");font-weight:700}',
        str([None] * 6),
        '</head><body><div class="slide" id="slide1"><div class="shape"></div></div></body></html>',
        null % "generator", null % "original_font",
        "RuntimeError: Proxy error(System.ArgumentException): 'italic}</style><script>' is no font descriptor value. "
        "(Parameter 'font_style')",
        null % "presentation", null % "generator", "True",
    ]


def test_a_save_with_a_font_controller_writes_the_fonts_of_the_text(build):
    # Every font the text uses, but those left out (whatever their case); a font substituted by
    # a rule is reached by the face it is substituted by, one loaded from a file goes in with
    # the file's data. The EOT and WOFF controllers name the fonts and their format.
    out = build.run(prelude=WRITING, code="""
        import base64
        p = deck("Arial", "Courier", "Verdana")
        rules = z.FontSubstRuleCollection(); rules.add(z.FontSubstRule(z.FontData("Courier"), z.FontData("Mono")))
        p.fonts_manager.font_subst_rule_list = rules
        z.FontsLoader.load_external_font(font_file("Verdana"))
        print(saved(p, e.EmbedAllFontsHtmlController(["arial"])).replace(base64.b64encode(font_file("Verdana")).decode(), "DATA"))
        print(saved(deck(), e.EmbedAllFontsHtmlController()))
        print(saved(deck("Arial"), e.EmbeddedEotFontsHtmlController()))
        print(saved(p, e.EmbeddedWoffFontsHtmlController(controller=None)))
        # Around another controller: it writes the document, the font controller adds its rules.
        print(saved(deck("Arial"), e.EmbeddedEotFontsHtmlController(e.EmbedAllFontsHtmlController(["Arial"]))))
    """).stdout.splitlines()
    frame = '<!DOCTYPE html><html><head>%s</head><body><div class="slide" id="slide1">%s</div></body></html>'
    shapes = lambda *faces: "".join(f'<div class="shape"><p>in {face}</p></div>' for face in faces)
    local = lambda *faces: "".join('@font-face{font-family:"%s";src:local("%s")}' % f for f in faces)
    assert out == [
        frame % ('<style>@font-face{font-family:"Courier";src:local("Mono")}@font-face{font-family:"Verdana";'
                 'src:url(data:font/ttf;base64,DATA) format("truetype")}</style>', shapes("Arial", "Courier", "Verdana")),
        frame % ("", ""),
        frame % ('<style data-font-format="embedded-opentype">' + local(("Arial", "Arial")) + "</style>", shapes("Arial")),
        frame % ('<style data-font-format="woff">' + local(("Arial", "Arial"), ("Courier", "Mono"), ("Verdana", "Verdana"))
                 + "</style>", shapes("Arial", "Courier", "Verdana")),
        (frame % ("", shapes("Arial"))).replace(
            "<body>", '<body><style data-font-format="embedded-opentype">' + local(("Arial", "Arial")) + "</style>"),
    ]


def test_responsive_and_video_player_controllers_write_around_an_inner_controller(build):
    # The responsive controller adds its viewport and slide style after the start of the
    # document and passes every write on to the controller it was made with; the video player
    # plays each linked video frame.
    out = build.run(prelude=WRITING, code="""
        p = deck("Arial")
        p.zeduva[0].shapes.add_video_frame(0, 0, 10, 10, "clips/a&b.mp4").name = "film"
        video = e.VideoPlayerHtmlController("folder", "clip", "http://host/")
        for controller in (e.ResponsiveHtmlController(), e.ResponsiveHtmlController(handed(1, e.IHtmlFormattingController)),
                           e.ResponsiveHtmlController(controller=video), video,
                           e.EmbeddedWoffFontsHtmlController(e.ResponsiveHtmlController(handed(1, e.IHtmlFormattingController)))):
            print(saved(p, controller))
        g = handed(3, e.HtmlGenerator)
        r = e.ResponsiveHtmlController(handed(1, e.IHtmlFormattingController))
        print(attempt(lambda: r.write_shape_start(None, p.zeduva[0].shapes[0])), attempt(lambda: r.write_slide_end(g, None)))
    """).stdout.splitlines()
    responsive = ('<meta name="viewport" content="width=device-width, initial-scale=1"/>'
                  '<style>.slide{width:100%;max-width:960px;aspect-ratio:960/540}</style>')
    # The video frame holds no text.
    slide = '<div class="slide" id="slide1"><div class="shape"><p>in Arial</p></div><div class="shape">%s</div></div>'
    page = "<!DOCTYPE html><html><head>%s</head><body>%s</body></html>"
    played = slide % '<video controls="controls" src="clips/a&amp;b.mp4"></video>'
    markup = ('<main data-slides="1">%s<article n="1" at="-1,0,-1"><div title="Arial"><p>in Arial</p></div>'
              '<div title="film"></div></article></main>')
    null = "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter '%s')"
    assert out == [
        page % (responsive, slide % ""),
        markup % responsive,
        (page % ("", "")).replace("<body>", "<body>" + responsive).replace("</body>", played + "</body>"),
        page % ("", played),
        markup % (responsive + '<style data-font-format="woff">@font-face{font-family:"Arial";src:local("Arial")}</style>'),
        f"{null % 'generator'} {null % 'slide'}",
    ]
