"""Save and rendering options: the notes and comments layout made, read, set and passed; the
settings every save format shares, through the base class and through the interfaces; the
rendering options' layout and upcast; the factory; and what a presentation's save and rendering
make of the options they are given."""
from interpreter_messages import too_many_keywords
from probe import binding_failure

PRELUDE = """
import ctypes, io
import zelkor.zeduva as z
import probe
from probe import attempt, Out
from zelkor.pictura import Color
e = z.export
lib = ctypes.PyDLL(z.__file__)
def handed(which, declared):
    # 0 rendering options of an unregistered class, 1 a layout, 2 save options of an unregistered
    # class, 3 the base class itself (ExportProbe.Make).
    return probe.made("ExportProbe", which, declared)
def hollow(declared):
    # A wrapper whose handle holds no managed object.
    exact = probe.module_function(z, "fn_conv_clr_clsobj_to_py_clsobj", ctypes.py_object, ctypes.c_void_p, ctypes.py_object)
    return exact(probe.managed("Hollow", ctypes.c_void_p, cls="Zelkor.WrpGen.Testing.ExportProbe")(), declared)
from decks import saved, size
"""


def test_a_layout_is_made_without_arguments_and_keeps_what_is_set(build):
    out = build.run(prelude=PRELUDE, code="""
        N = e.NotesCommentsLayoutingOptions
        n = N()
        print(repr(n.notes_position), repr(n.comments_position), n.comments_area_color, n.comments_area_width,
              n.show_comments_by_no_author)
        n.notes_position, n.comments_position = e.NotesPositions.BOTTOM_TRUNCATED, e.CommentsPositions.RIGHT
        n.comments_area_color, n.comments_area_width, n.show_comments_by_no_author = Color(0xFF0000FF), 250, True
        view = e.INotesCommentsLayoutingOptions._cast_to(n).value
        for o in (n, view):
            print(type(o).__name__, repr(o.notes_position), repr(o.comments_position), o.comments_area_color,
                  o.comments_area_width, o.show_comments_by_no_author)
        view.comments_area_width = -3
        print(n.comments_area_width)
        print(attempt(lambda: N(1)), attempt(lambda: N(x=1)), attempt(e.INotesCommentsLayoutingOptions))
    """).stdout.splitlines()
    assert out == [
        "<NotesPositions.NONE: 0> <CommentsPositions.NONE: 0> Color(argb=0x00000000) 0 False",
        "NotesCommentsLayoutingOptions <NotesPositions.BOTTOM_TRUNCATED: 2> <CommentsPositions.RIGHT: 2> "
        "Color(argb=0xFF0000FF) 250 True",
        "INotesCommentsLayoutingOptions <NotesPositions.BOTTOM_TRUNCATED: 2> <CommentsPositions.RIGHT: 2> "
        "Color(argb=0xFF0000FF) 250 True",
        "-3",
        "TypeError: NotesCommentsLayoutingOptions() takes at most 0 arguments (1 given) "
        f"TypeError: {too_many_keywords('NotesCommentsLayoutingOptions', 0, 1)} "
        "TypeError: type has no available constructor",
    ]


# (property, refused value, its refusal)
LAYOUT_REFUSALS = [
    ("notes_position", "1", "TypeError: can't build NotesPositions value from 'int'"),
    ("notes_position", "e.CommentsPositions.BOTTOM", "TypeError: can't build NotesPositions value from 'CommentsPositions'"),
    ("comments_position", "2", "TypeError: can't build CommentsPositions value from 'int'"),
    ("comments_area_width", "True", "TypeError: can't build 'Int32' from 'bool'"),
    ("comments_area_width", "2**31", "OverflowError: value too big to convert to 'Int32'"),
    ("show_comments_by_no_author", "1", "TypeError: can't build bool from 'int'"),
    ("comments_area_color", "0xff0000", "TypeError: can't build Color value from 'int'"),
]


def test_a_layout_refuses_other_kinds_and_deletion_and_keeps_its_values(build):
    out = build.run(prelude=PRELUDE, code="""
        for o in (e.NotesCommentsLayoutingOptions(), handed(1, e.INotesCommentsLayoutingOptions)):
            before = [repr(getattr(o, name)) for name, _, _ in %r]
            for name, value, _ in %r:
                print(attempt(lambda: setattr(o, name, eval(value))))
            print(type(attempt(lambda: delattr(o, "notes_position"))).__name__,
                  [repr(getattr(o, name)) for name, _, _ in %r] == before)
    """ % (LAYOUT_REFUSALS, LAYOUT_REFUSALS, LAYOUT_REFUSALS)).stdout.splitlines()
    assert out == ([r[2] for r in LAYOUT_REFUSALS] + ["str True"]) * 2


def test_the_shared_settings_reach_the_entries_of_the_type_that_declares_them(build):
    # The base class's properties call its own entries with a derived object's handle; an
    # interface view calls the interface's.
    out = build.run(prelude=PRELUDE, code="""
        own = e.SaveOptions._cast_to(handed(2, e.ISaveOptions)).value
        view, rendering = handed(2, e.ISaveOptions), handed(0, e.IRenderingOptions)
        for o in (own, view, rendering):
            def change():
                o.default_regular_font = "Times New Roman"
                o.warning_callback = None
                return o.default_regular_font, o.warning_callback, o.progress_callback
            print(type(o).__name__, probe.entries_of(change))
            o.default_regular_font = None
            print(repr(o.default_regular_font))
        print(isinstance(own, e.SaveOptions), e.ISaveOptions._cast_to(own).value == own, attempt(e.SaveOptions), attempt(e.ISaveOptions))
    """).stdout.splitlines()
    own = ["set_DefaultRegularFont('Times New Roman')", "set_WarningCallback(null)", "get_DefaultRegularFont()",
           "get_WarningCallback()", "get_ProgressCallback()"]
    assert out == [
        f"SaveOptions {(('Times New Roman', None, None), own)}", "None",
        f"ISaveOptions {(('Times New Roman', None, None), own)}", "None",
        f"IRenderingOptions {(('Times New Roman', None, None), own)}", "None",
        "True True TypeError: type has no available constructor TypeError: type has no available constructor",
    ]
    # entries_of drops the classes; the class names show in the record itself
    out = build.run(prelude=PRELUDE, code="""
        own = e.SaveOptions._cast_to(handed(2, e.ISaveOptions)).value
        print(probe.recorded(lambda: own.default_regular_font, prefix="WrpCs_")[1],
              probe.recorded(lambda: handed(0, e.IRenderingOptions).default_regular_font, prefix="WrpCs_")[1])
    """).stdout.splitlines()
    assert out == ["['WrpCs_SaveOpti_79788831.get_DefaultRegularFont()'] ['WrpCs_ISaveOpt_F01A5463.get_DefaultRegularFont()']"]


def test_the_shared_settings_refuse_what_is_no_managed_implementation(build):
    out = build.run(prelude=PRELUDE, code="""
        class Callback:
            def reporting(self, value):
                pass
        for o in (e.SaveOptions._cast_to(handed(2, e.ISaveOptions)).value, handed(0, e.IRenderingOptions)):
            o.default_regular_font = "Arial"
            for name, value in (("warning_callback", object()), ("progress_callback", Callback()),
                                ("progress_callback", e.NotesCommentsLayoutingOptions()), ("default_regular_font", b"x"),
                                ("default_regular_font", 5)):
                print(attempt(lambda: setattr(o, name, value)))
            print(type(attempt(lambda: delattr(o, "default_regular_font"))).__name__, o.default_regular_font)
    """).stdout.splitlines()
    assert out == [
        "TypeError: can't build IWarningCallback value from 'object'",
        "TypeError: can't build IProgressCallback value from 'Callback'",
        "TypeError: can't build IProgressCallback value from 'zelkor.zeduva.export.NotesCommentsLayoutingOptions'",
        "TypeError: can't build String from 'bytes'", "TypeError: can't build String from 'int'", "str Arial",
    ] * 2


def test_rendering_options_hand_out_their_layout_and_upcast(build):
    out = build.run(prelude=PRELUDE, code="""
        r = handed(0, e.IRenderingOptions)
        layout = r.notes_comments_layouting
        layout.notes_position = e.NotesPositions.BOTTOM_FULL
        print(type(layout).__name__, layout == r.notes_comments_layouting, layout is r.notes_comments_layouting,
              repr(r.notes_comments_layouting.notes_position))
        up = r.as_i_save_options
        up.default_regular_font = "Arial"
        print(type(up).__name__, up == r, r.default_regular_font)
        print(attempt(lambda: setattr(r, "as_i_save_options", up)).split(":")[0],
              attempt(lambda: setattr(r, "notes_comments_layouting", layout)).split(":")[0])
        print(type(e.SaveOptions._cast_to(handed(3, e.ISaveOptions)).value.default_regular_font).__name__)
    """).stdout.splitlines()
    assert out == ["NotesCommentsLayoutingOptions True False <NotesPositions.BOTTOM_FULL: 1>",
                   "ISaveOptions True Arial", "AttributeError AttributeError", "NoneType"]


def test_the_factory_makes_new_pptx_options_each_time(build):
    out = build.run(prelude=PRELUDE, code="""
        f = e.SaveOptionsFactory()
        first, second = f.create_pptx_options(), f.create_pptx_options()
        # the result is the registered class when that class lists the interface
        lists = e.IPptxOptions in vars(e.PptxOptions).get("_implicit_interfaces", ())
        print(type(first).__name__ == ("PptxOptions" if lists else "IPptxOptions"), repr(first), first == second)
        print(attempt(lambda: e.SaveOptionsFactory(1)), attempt(e.ISaveOptionsFactory))
    """).stdout.splitlines()
    assert out == ["True Zelkor.Zeduva.Export.PptxOptions False",
                   "TypeError: SaveOptionsFactory() takes at most 0 arguments (1 given) "
                   "TypeError: type has no available constructor"]


def test_a_save_writes_the_settings_of_its_options(build):
    # A format the model cannot render is written as a line naming the format, the slides asked for
    # and the options' settings; a format it loads from keeps the deck, whatever the options.
    out = build.run(prelude=PRELUDE, code="""
        r = handed(0, e.IRenderingOptions)
        r.default_regular_font = 'Times "New" Roman'
        layout = r.notes_comments_layouting
        layout.notes_position, layout.comments_position = e.NotesPositions.BOTTOM_FULL, e.CommentsPositions.RIGHT
        layout.comments_area_width, layout.comments_area_color = 200, Color(0xFFFF0000)
        print(saved(e.SaveFormat.PDF, r).decode(), end="")
        own = handed(2, e.ISaveOptions)
        own.default_regular_font = "Arial"
        buffer = io.BytesIO()
        z.Presentation().save(buffer, [1], e.SaveFormat.XPS, own)
        print(buffer.getvalue().decode() + saved(e.SaveFormat.HTML, None).decode(), end="")
        # one deck saved with options and without (the shapes of each new deck have identifiers of their own)
        deck = z.Presentation()
        def kept(*args):
            buffer = io.BytesIO()
            deck.save(buffer, *args)
            return buffer.getvalue()
        print(kept(e.SaveFormat.PPTX, r) == kept(e.SaveFormat.PPTX), saved(e.SaveFormat.PPTX, own)[:6])
        # a layout is no save options: the overload that takes options names the refusal
        print("can't build ISaveOptions value from 'zelkor.zeduva.export.NotesCommentsLayoutingOptions'" in
              attempt(lambda: saved(e.SaveFormat.PDF, layout)))
        print("can't build SaveFormat value from 'int'" in attempt(lambda: saved(1, r)))
    """).stdout.splitlines()
    assert out == [
        'ZKPRES PDF OwnRenderingOptions DefaultRegularFont="Times \\"New\\" Roman" '
        "NotesCommentsLayouting.CommentsAreaColor=#FFFF0000 NotesCommentsLayouting.CommentsAreaWidth=200 "
        "NotesCommentsLayouting.CommentsPosition=RIGHT NotesCommentsLayouting.NotesPosition=BOTTOM_FULL "
        "NotesCommentsLayouting.ShowCommentsByNoAuthor=false",
        'ZKPRES XPS 1 OwnSaveOptions DefaultRegularFont="Arial"',
        "ZKPRES HTML",
        "True b'ZKPRES'",
        "True",
        "True",
    ]


def test_rendering_makes_room_for_the_notes_and_comments_that_a_layout_asks_for(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        slide = p.zeduva[0]
        n = e.NotesCommentsLayoutingOptions()
        shown = [size(slide.get_thumbnail(n))]
        for notes, comments, width in ((e.NotesPositions.BOTTOM_TRUNCATED, e.CommentsPositions.NONE, 100),
                                       (e.NotesPositions.BOTTOM_FULL, e.CommentsPositions.RIGHT, 100),
                                       (e.NotesPositions.NONE, e.CommentsPositions.BOTTOM, 60)):
            n.notes_position, n.comments_position, n.comments_area_width = notes, comments, width
            shown.append(size(slide.get_thumbnail(n)))
        shown.append(size(slide.get_thumbnail(n, 0.5, 0.5)))
        from zelkor.pictura import Size
        shown.append(size(slide.get_thumbnail(n, Size(40, 30))))
        r = handed(0, e.IRenderingOptions)
        r.notes_comments_layouting.notes_position = e.NotesPositions.BOTTOM_FULL
        shown += [size(slide.get_thumbnail(r)), size(slide.get_thumbnail(None))]
        shown += [size(b) for b in p.get_thumbnails(n)] + [size(b) for b in p.get_thumbnails(r, 0.5, 0.5)]
        print(shown)
    """).stdout.splitlines()
    assert out == [str(["960x540", "960x675", "1060x810", "960x600", "480x300", "40x30", "960x810", "960x540",
                        "960x600", "480x405"])]


def test_a_thumbnail_answers_its_size_and_saves_as_a_blank_png(build, tmp_path):
    out = build.run(prelude=PRELUDE, code=f"""
        import io, pathlib, struct, zlib
        from zelkor.pictura import Bitmap, Size
        def png(data):
            # The chunks of a PNG file, each checked against its CRC; the header's fields and the pixels' rows.
            assert data[:8] == b"\\x89PNG\\r\\n\\x1a\\n"
            at, chunks = 8, {{}}
            while at < len(data):
                length, kind = struct.unpack(">I4s", data[at:at + 8])
                body = data[at + 8:at + 8 + length]
                assert struct.unpack(">I", data[at + 8 + length:at + 12 + length])[0] == zlib.crc32(kind + body)
                chunks[kind.decode()] = chunks.get(kind.decode(), b"") + body
                at += 12 + length
            width, height, depth, colour = struct.unpack(">IIBB", chunks["IHDR"][:10])
            rows = zlib.decompress(chunks["IDAT"])
            white = rows == (b"\\0" + b"\\xff" * 3 * width) * height
            return width, height, depth, colour, white, list(chunks)
        p = z.Presentation()
        slide = p.zeduva[0]
        for bitmap in (slide.get_thumbnail(), slide.get_thumbnail(0.5, 0.25), slide.get_thumbnail(None, Size(40, 30)),
                       p.get_thumbnails(None, [1], 2, 1)[0], slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 30, 20)
                       .get_thumbnail()):
            stream = io.BytesIO()
            bitmap.save(stream)
            print(type(bitmap).__name__, bitmap.width, bitmap.height, png(stream.getvalue()))
        path = pathlib.Path({str(tmp_path)!r}) / "slide.png"
        slide.get_thumbnail(0.1, 0.1).save(path)
        slide.get_thumbnail(0.1, 0.1).save(target=str(path) + "2")
        print(png(path.read_bytes())[:2], path.read_bytes() == open(str(path) + "2", "rb").read())
        print(attempt(lambda: Bitmap().width), attempt(lambda: slide.get_thumbnail().save(3)))
    """).stdout.splitlines()
    blank = "8, 2, True, ['IHDR', 'IDAT', 'IEND'])"
    assert out == [
        f"Bitmap 960 540 (960, 540, {blank}",
        f"Bitmap 480 135 (480, 135, {blank}",
        f"Bitmap 40 30 (40, 30, {blank}",
        f"Bitmap 1920 540 (1920, 540, {blank}",
        f"Bitmap 30 20 (30, 20, {blank}",
        "(96, 54) True",
        "ValueError: the image holds no managed image TypeError: save() takes a path or a writable stream, not 'int'",
    ]


# Paths that open() takes, given to a thumbnail's save in a folder that holds b"caf\xe9.png" (mode
# 0o640) and the symbolic link b"link\xe7" to it, b"twin\xe9" and its hard link b"hard\xe9", the folder
# b"dir\xff" and the FIFO b"pipe\xe9": as bytes, as a str with surrogate escapes (as os.listdir gives
# it) and as a path-like; and what the save then told, what the file, the hard link and the FIFO's
# reader read, the file's mode, whether the link is one still, and what names the folder holds anew.
THUMBNAIL_PATHS = [
    ("b'caf\\xe9.png'", "None b'\\x89PNG' 0o640 b'old' None True []"),
    ("os.fsdecode(b'caf\\xe9.png')", "None b'\\x89PNG' 0o640 b'old' None True []"),
    ("pathlib.Path(os.getcwd(), os.fsdecode(b'dir\\xff'), os.fsdecode(b'new\\xe9.png'))",
     "None b'old' 0o640 b'old' None True [b'dir\\xff/new\\xe9.png']"),
    ("b'link\\xe7'", "None b'\\x89PNG' 0o640 b'old' None True []"),
    ("b'twin\\xe9'", "None b'old' 0o640 b'\\x89PNG' None True []"),
    ("b'pipe\\xe9'", "None b'old' 0o640 b'old' b'\\x89PNG' True []"),
    # refused as open() refuses them, or naming the path given
    ("'\\ud800.png'", "UnicodeEncodeError: 'utf-8' codec can't encode character '\\ud800' in position 0: surrogates "
                      "not allowed b'old' 0o640 b'old' None True []"),
    ("b'a\\0b.png'", "ValueError: embedded null byte b'old' 0o640 b'old' None True []"),
    ("os.fsdecode(b'gone\\xe9/x.png')", "RuntimeError: Proxy error(System.IO.DirectoryNotFoundException): Could not "
                                       "find a part of the path 'gone\\udce9/x.png'. b'old' 0o640 b'old' None True []"),
]


def test_a_thumbnail_is_saved_at_every_path_that_open_takes(build, tmp_path):
    # The very file named is written, replaced whole or written into as any save writes, keeping its
    # mode and links; no file whose name holds U+FFFD in place of a byte that is not UTF-8, and
    # nothing beside it.
    out = build.run(prelude=PRELUDE, code=f"""
        import os, pathlib, stat
        image = z.Presentation().zeduva[0].get_thumbnail(0.1, 0.1)
        def listed():
            return set(os.listdir(b'.')) | set(b'dir\\xff/' + name for name in os.listdir(b'dir\\xff'))
        def head(name):
            with open(name, 'rb') as f:
                return f.read(4)
        for case, (name, _) in enumerate({THUMBNAIL_PATHS!r}):
            os.mkdir(os.path.join({str(tmp_path)!r}, str(case)))
            os.chdir(os.path.join({str(tmp_path)!r}, str(case)))
            for old in (b'caf\\xe9.png', b'twin\\xe9'):
                with open(old, 'wb') as f:
                    f.write(b'old')
            os.chmod(b'caf\\xe9.png', 0o640)
            os.symlink(b'caf\\xe9.png', b'link\\xe7')
            os.link(b'twin\\xe9', b'hard\\xe9')
            os.mkdir(b'dir\\xff')
            os.mkfifo(b'pipe\\xe9')
            before = listed()
            # The FIFO's reader, there before the save (which writes less than a pipe holds).
            reader = os.open(b'pipe\\xe9', os.O_RDONLY | os.O_NONBLOCK)
            # (a name in a refusal with its escapes written out)
            told = str(attempt(lambda: image.save(eval(name)))).encode('utf-8', 'backslashreplace').decode()
            try:
                read = os.read(reader, 4)
            except BlockingIOError:
                read = b''
            os.close(reader)
            print(told, head(b'caf\\xe9.png'), oct(stat.S_IMODE(os.stat(b'caf\\xe9.png').st_mode)), head(b'hard\\xe9'),
                  read or None, os.path.islink(b'link\\xe7'), sorted(listed() - before))
    """).stdout.splitlines()
    assert out == [expected for _, expected in THUMBNAIL_PATHS]


def test_a_failed_binding_of_the_shared_settings_stops_the_interfaces_that_list_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for make in (lambda: handed(0, e.IRenderingOptions), lambda: e.IRenderingOptions.__new__(e.IRenderingOptions),
                     lambda: e.ISaveOptions.__new__(e.ISaveOptions)):
            try:
                make()
            except TypeError as error:
                print(probe.chain(error))
        n = e.NotesCommentsLayoutingOptions()
        print(type(n).__name__, type(e.SaveOptions.__new__(e.SaveOptions)).__name__)
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=(
        "WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Export.WrpCs_ISaveOpt_F01A5463.get_DefaultRegularFont,"
        "WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Export.WrpCs_INotesCo_100778E2.btp_CastTo"))).stdout.splitlines()
    failure = ("TypeError", binding_failure("WrpNs_Export.WrpCs_ISaveOpt_F01A5463", "get_DefaultRegularFont"))
    chained = str([("TypeError", "one or more refereced type is not initialized"), failure])
    assert out == [chained, chained, str([failure]), "NotesCommentsLayoutingOptions SaveOptions"]


def test_a_failed_binding_of_the_base_class_leaves_the_factory(build):
    out = build.run(prelude=PRELUDE, code="""
        for make in (lambda: e.SaveOptions.__new__(e.SaveOptions), lambda: handed(3, e.ISaveOptions)):
            print(attempt(make))
        print(type(e.SaveOptionsFactory()).__name__, type(handed(2, e.ISaveOptions)).__name__)
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=(
        "WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Export.WrpCs_SaveOpti_79788831.btp_CastAs"))).stdout.splitlines()
    failure = binding_failure("WrpNs_Export.WrpCs_SaveOpti_79788831", "btp_CastAs")
    assert out == [f"TypeError: {failure}"] * 2 + ["SaveOptionsFactory ISaveOptions"]


def test_the_built_ins_of_the_classes_and_interfaces(build):
    out = build.run(prelude=PRELUDE, code="""
        n = e.NotesCommentsLayoutingOptions()
        N, I, S = e.NotesCommentsLayoutingOptions, e.INotesCommentsLayoutingOptions, e.ISlideImageFormat
        print(type(I._cast_to(n).value).__name__, I._is_assignable(n), S._is_assignable(n), I._is_assignable(42),
              N._cast_as(None), S._cast_as(n), N.get_type(n) == N._type_of(), n._cast_from(None))
        print(attempt(lambda: S._reinterpret_obj(5)), attempt(S), attempt(lambda: N._reinterpret_obj(5)))
        print(type(N._cast_to(I._cast_to(n).value).value).__name__)
        # a managed failure while the assignability is asked is an error, not an answer
        # (an interface asks of the object only whether it is one)
        print([str(attempt(lambda: T._is_assignable(hollow(N)))).split(":")[0] for T in (N, I, e.SaveOptions)])
    """).stdout.splitlines()
    empty = "<CastResult status=0 value=None>"
    assert out == [
        f"INotesCommentsLayoutingOptions True False False {empty} {empty} True {empty}",
        "TypeError: cannot convert from  'int' to 'zelkor.zeduva.export.ISlideImageFormat' "
        "TypeError: type has no available constructor "
        "TypeError: _reinterpret_obj() expects a .Net Object argument, got a int object",
        "NotesCommentsLayoutingOptions",
        "['RuntimeError', 'False', 'RuntimeError']",
    ]
