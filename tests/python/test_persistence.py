"""A deck saved in the model's own form and loaded back through a path, a stream and bytes: what
a user reads of it, how its loaded objects know one another, the slides that a save may choose,
the refusal of damaged or foreign input, the information of a saved file, and (through a probe)
each kind of value that the saved form keeps or leaves out, and the build's writes of the saved
fields, which the build fails without."""
import compiled_models

PRELUDE = """
import datetime, hashlib, io, os, random, tempfile
import zelkor.zeduva as z
import zelkor.pictura as pictura
from probe import attempt
SF = z.export.SaveFormat
F = z.PresentationFactory.instance
MARK = b"ZKPRES\\0model 5\\n"
def sealed(body):
    # A saved form as the model closes one: its checksum, of all after the mark's NUL, after what it holds.
    return MARK + body + hashlib.sha256(MARK[7:] + body).digest()
CUSTOM = [("b", True, []), ("i", -5, [0]), ("d", datetime.datetime(2020, 1, 2, 3, 4, 5), [datetime.date(1, 1, 1)]),
          ("s", "text", [""]), ("f", 0.25, [0.0])]
os.chdir(tempfile.mkdtemp())

def deck():
    p = z.Presentation()
    first = p.zeduva[0]
    first.name = "cover"
    second = p.zeduva.add_empty_slide(p.layout_zeduva[5])
    second.name, second.hidden = "body", True
    own = p.masters[0].layout_zeduva.add(z.SlideLayoutType.CUSTOM, "own")
    p.zeduva.add_empty_slide(own).name = "end"
    box = second.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 50, 60, 200, 100)
    box.name, box.alternative_text, box.rotation = "box", "a box", 15
    box.auto_shape_lock.size_locked = True
    box.hyperlink_manager.set_external_hyperlink_click("https://example.org/box")
    ring = second.shapes.add_auto_shape(z.ShapeType.ELLIPSE, 400, 50, 100, 100)
    path = z.GeometryPath()
    path.move_to(0, 0)
    path.line_to(pictura.PointF(100, 0))
    path.close_figure()
    ring.set_geometry_path(path)
    ring.hyperlink_manager.set_internal_hyperlink_mouse_over(first)
    group = second.shapes.add_group_shape()
    group.name = "group"
    group.shapes.add_auto_shape(z.ShapeType.FIVE_POINTED_STAR, 1, 2, 20, 20).name = "star"
    second.notes_slide_manager.add_notes_slide()
    second.header_footer_manager.set_footer_visibility(True)
    author = p.comment_authors.add_author("Ann", "AN")
    author.comments.add_comment("looks good", second, pictura.PointF(3, 4), datetime.datetime(2026, 2, 3, 4, 5))
    p.sections.add_section("intro", first)
    p.sections.add_section("rest", second)
    props = p.document_properties
    props.title, props.author, props.revision_number = "Plan", "Ann", 7
    for name, value, _ in CUSTOM:
        props.set_custom_property_value(name, value)
    p.custom_data.custom_xml_parts.add("<deck/>")
    p.custom_data.tags.add("k", "v")
    second.custom_data.custom_xml_parts.add("<slide/>")
    p.slide_size.set_size(720, 405, z.ZeduvAizeScaleType.DO_NOT_SCALE)
    p.slide_size.orientation = z.SlideOrientation.PORTRAIT
    p.first_slide_number = 3
    p.protection_manager.read_only_recommended = True
    return p

def shape(x):
    out = [type(x).__name__, x.name, x.alternative_text, x.x, x.y, x.width, x.height, x.rotation, x.unique_id,
           x.shape_lock.no_locks, x.hyperlink_click and x.hyperlink_click.external_url,
           x.hyperlink_mouse_over and x.hyperlink_mouse_over.target_slide.name]
    if type(x) is z.AutoShape:
        out += [x.shape_type.name, x.auto_shape_lock.size_locked,
                [[s.path_command.name for s in g.path_data] for g in x.get_geometry_paths()]]
    if type(x) is z.GroupShape:
        out.append([shape(child) for child in x.shapes])
    return out

def custom(props, name, box):
    box = list(box)  # the value comes back in the list
    props.get_custom_property_value(name, box)
    return box[0]

def describe(p):
    props = p.document_properties
    return [
        [(s.slide_id, s.name, s.slide_number, s.hidden, s.layout_slide.name, s.layout_slide.master_slide.name,
          s.notes_slide_manager.notes_slide is not None, s.header_footer_manager.is_footer_visible,
          [shape(x) for x in s.shapes]) for s in p.zeduva],
        [(m.name, [layout.name for layout in m.layout_zeduva]) for m in p.masters],
        [layout.name for layout in p.layout_zeduva],
        [(s.name, [x.name for x in s.get_zeduva_list_of_section()]) for s in p.sections],
        [(a.name, a.initials, [(c.text, c.slide.name, c.created_time, c.position.x, c.position.y) for c in a.comments])
         for a in p.comment_authors],
        [props.title, props.author, props.revision_number] +
        [custom(props, name, box) for name, _, box in CUSTOM if props.contains_custom_property(name)],
        [x.xml_as_string for x in p.all_custom_xml_parts], [(n, p.custom_data.tags.get_value_by_index(i)) for i, n in enumerate(p.custom_data.tags)],
        [p.slide_size.size.width, p.slide_size.size.height, p.slide_size.orientation.name],
        p.protection_manager.read_only_recommended,
    ]

def saved(p, fmt=SF.PPTX):
    buffer = io.BytesIO()
    p.save(buffer, fmt)
    return buffer.getvalue()

def refusal(f):
    return attempt(f).replace("RuntimeError: Proxy error(System.IO.InvalidDataException): ", "")
"""


def test_a_saved_deck_comes_back_through_a_path_a_stream_and_bytes(build):
    out = build.run(prelude=PRELUDE, code="""
        p = deck()
        print(describe(p))
        p.save("deck.pptx", SF.PPTX)
        print(describe(z.Presentation("deck.pptx")))
        print(describe(z.Presentation(io.BytesIO(saved(p, SF.ODP)))))
        print(describe(F.read_presentation(saved(p, SF.FODP))))
        print(describe(F.read_presentation("deck.pptx")), describe(F.read_presentation(io.BytesIO(saved(p)))) == describe(p))
    """).stdout.splitlines()
    assert out[1:4] == [out[0]] * 3
    assert out[4] == out[0] + " True"
    # The description reads what was built, not empty lists. The placeholders are the first shapes
    # made: 33 on the master and layouts, the cover's 34 and 35 (where its layout's stand), then
    # those of the layout "own" and its slide (a title, 40); the footer shown puts the Blank
    # layout's footer placeholder on the body, where the layout's stands.
    assert ("[(256, 'cover', 3, False, 'Title Slide', 'Master', False, False, [['AutoShape', 'Title 1', None, 120.0, 88.0, "
            "720.0, 188.0, 0.0, 34, True, None, None, 'RECTANGLE', False, []], ['AutoShape', 'Subtitle 2', None, 120.0, "
            "284.0, 720.0, 130.0, 0.0, 35, True, None, None, 'RECTANGLE', False, []]]), (257, 'body', 4, True, 'Blank', "
            "'Master', True, True, [['AutoShape', 'box', 'a box', 50.0, 60.0, 200.0, 100.0, 15.0, 41, False, "
            "'https://example.org/box', None, 'RECTANGLE', True, []], ['AutoShape', None, None, 400.0, 50.0, 100.0, 100.0, "
            "0.0, 42, True, None, 'cover', 'ELLIPSE', False, [['MOVE_TO', 'LINE_TO', 'CLOSE']]], ['GroupShape', 'group', "
            "None, 1.0, 2.0, 20.0, 20.0, 0.0, 43, True, None, None, [['AutoShape', 'star', None, 1.0, 2.0, 20.0, 20.0, 0.0, "
            "44, True, None, None, 'FIVE_POINTED_STAR', False, []]]], ['AutoShape', 'Footer Placeholder 2', None, 318.0, "
            "500.0, 324.0, 29.0, 0.0, 45, True, None, None, 'RECTANGLE', False, []]]), (258, 'end', 5, False, 'own', "
            "'Master', False, False, [['AutoShape', 'Title 1', None, 66.0, 29.0, 828.0, 104.0, 0.0, 40, True, None, None, "
            "'RECTANGLE', False, []]])]") in out[0]
    assert out[0].endswith(
        "[('intro', ['cover']), ('rest', ['body', 'end'])], [('Ann', 'AN', [('looks good', 'body', "
        "datetime.datetime(2026, 2, 3, 4, 5), 3.0, 4.0)])], ['Plan', 'Ann', 7, True, -5, "
        "datetime.datetime(2020, 1, 2, 3, 4, 5), 'text', 0.25], ['<deck/>', '<slide/>'], [('k', 'v')], "
        "[405.0, 720.0, 'PORTRAIT'], True]")

def test_the_loaded_objects_know_one_another(build):
    out = build.run(prelude=PRELUDE, code="""
        q = F.read_presentation(saved(deck()))
        cover, body, end = q.zeduva
        box, ring, group, footer = body.shapes
        star = group.shapes[0]
        comment = q.comment_authors[0].comments[0]
        print(body.layout_slide == q.layout_zeduva[5], end.layout_slide == q.masters[0].layout_zeduva[6],
              end.layout_slide.master_slide == q.masters[0], body.presentation == q, box.presentation == q)
        print(box.slide == body, star.slide == body, star.parent_group == group, ring.hyperlink_mouse_over.target_slide == cover,
              comment.slide == body, comment.author == q.comment_authors[0],
              q.sections[1].get_zeduva_list_of_section()[0] == body, q.sections[0].started_from_slide == cover)
        print(body.notes_slide_manager.notes_slide.parent_slide == body, q.get_slide_by_id(body.slide_id) == body,
              [type(x).__name__ for x in q.layout_zeduva[5].get_depending_zeduva()], q.masters[0].has_depending_zeduva,
              footer.get_base_placeholder() == q.layout_zeduva[5].shapes[1])
    """).stdout.splitlines()
    assert out == ["True True True True True", "True True True True True True True True", "True True ['Slide'] True True"]


def test_a_loaded_deck_is_changed_and_saved_again(build, tmp_path):
    path = str(tmp_path / "deck.pptx")
    build.run(prelude=PRELUDE, code=f"""
        p = deck()
        p.hyperlink_queries.get_any_hyperlinks()
        p.zeduva[1].hyperlink_queries.get_any_hyperlinks()
        p.save({path!r}, SF.PPTX)
    """)
    out = build.run(prelude=PRELUDE, code=f"""
        q = z.Presentation({path!r})
        # the hyperlink queries hold code of their owner, so they are built again after a load
        print(len(q.hyperlink_queries.get_any_hyperlinks()), len(q.zeduva[1].hyperlink_queries.get_hyperlink_clicks()))
        # new shapes are numbered past the loaded ones (the new deck that a load replaces made fewer)
        body = q.zeduva[1].shapes
        old = [x.unique_id for x in body] + [body[2].shapes[0].unique_id]
        added = q.zeduva[0].shapes.add_auto_shape(z.ShapeType.ELLIPSE, 1, 2, 3, 4)
        added.name = "new"
        print(old, added.unique_id, q.zeduva.add_empty_slide(q.layout_zeduva[0]).slide_id)
        q.zeduva.remove_at(2)
        q.sections.append_empty_section("empty")
        q.document_properties.title = "Plan B"
        r = F.read_presentation(saved(q))
        print(describe(r) == describe(q), [s.name for s in r.zeduva], [s.name for s in r.sections],
              [x.name for x in r.zeduva[0].shapes], r.document_properties.title)
    """).stdout.splitlines()
    # the body's box, ring, group, footer placeholder (shown after the star was made) and star
    assert out == ["2 1", "[41, 42, 43, 45, 44] 46 259",
                   "True ['cover', 'body', None] ['intro', 'rest', 'empty'] ['Title 1', 'Subtitle 2', 'new'] Plan B"]


def test_a_save_keeps_the_slides_asked_for_in_their_order(build):
    out = build.run(prelude=PRELUDE, code="""
        p = deck()
        p.save("two.pptx", [3, 1], SF.PPTX)
        q = z.Presentation("two.pptx")
        print([s.name for s in q.zeduva], [(s.name, [x.name for x in s.get_zeduva_list_of_section()]) for s in q.sections])
        p.save("none.pptx", [], SF.POTX)
        print(len(z.Presentation("none.pptx").zeduva), len(p.zeduva))
        for numbers in ([4], [0], [1, 1]):
            print(attempt(lambda: p.save("bad.pptx", numbers, SF.PPTX)))
    """).stdout.splitlines()
    # the slides are put in the order asked as a user moves them: each takes the section of its place;
    # a section left holding none of them is not saved
    assert out[:2] == ["['end', 'cover'] [('intro', ['end', 'cover'])]", "0 3"]
    assert out[2:] == [
        "RuntimeError: Proxy error(System.ArgumentOutOfRangeException): The presentation has no slide 4. "
        "(Parameter 'zeduva')",
        "RuntimeError: Proxy error(System.ArgumentOutOfRangeException): The presentation has no slide 0. "
        "(Parameter 'zeduva')",
        "RuntimeError: Proxy error(System.ArgumentException): The slide 1 is asked for twice. (Parameter 'zeduva')",
    ]


def test_every_format_refuses_slides_the_deck_does_not_have_and_writes_nothing(build):
    # Each format, HTML with its options too, to a stream and to a path: a slide the deck lacks
    # and one asked for twice are refused as the deck's own format refuses them, before anything
    # is written.
    out = build.run(prelude=PRELUDE, code="""
        p = deck()
        told = {}
        for fmt in (SF.PPTX, SF.PPT, SF.ODP, SF.POTX, SF.PDF, SF.XPS, SF.TIFF, SF.HTML, SF.HTML5, SF.SWF, SF.GIF, "HTML options"):
            options = (z.export.HtmlOptions(),) if fmt == "HTML options" else ()
            fmt = SF.HTML if options else fmt
            for numbers in ([4], [0], [2, 2]):
                stream = io.BytesIO()
                refused = attempt(lambda: p.save(stream, numbers, fmt, *options))
                told.setdefault((str(numbers), refused, stream.getvalue()), []).append(str(fmt))
                refused = attempt(lambda: p.save("bad.out", numbers, fmt, *options))
                told.setdefault((str(numbers), refused, os.path.exists("bad.out")), []).append(str(fmt))
        for (numbers, refused, written), formats in sorted(told.items(), key=str):
            print(numbers, "|", refused, "|", written, "|", len(formats))
    """).stdout.splitlines()
    refusal = "RuntimeError: Proxy error(System.{}): {} (Parameter 'zeduva')"
    assert [tuple(part.strip() for part in line.split("|")) for line in out] == [
        ("[0]", refusal.format("ArgumentOutOfRangeException", "The presentation has no slide 0."), "False", "12"),
        ("[0]", refusal.format("ArgumentOutOfRangeException", "The presentation has no slide 0."), "b''", "12"),
        ("[2, 2]", refusal.format("ArgumentException", "The slide 2 is asked for twice."), "False", "12"),
        ("[2, 2]", refusal.format("ArgumentException", "The slide 2 is asked for twice."), "b''", "12"),
        ("[4]", refusal.format("ArgumentOutOfRangeException", "The presentation has no slide 4."), "False", "12"),
        ("[4]", refusal.format("ArgumentOutOfRangeException", "The presentation has no slide 4."), "b''", "12"),
    ]


def test_other_formats_stay_marker_texts(build):
    out = build.run(prelude=PRELUDE, code="""
        p = deck()
        for fmt in (SF.PPT, SF.PPTX, SF.PPSX, SF.ODP, SF.PPTM, SF.PPSM, SF.POTX, SF.POTM, SF.OTP, SF.PPS, SF.POT, SF.FODP):
            assert saved(p, fmt).startswith(MARK), fmt
        print([saved(p, fmt) for fmt in (SF.PDF, SF.XPS, SF.TIFF, SF.HTML, SF.HTML5, SF.SWF, SF.GIF)])
        print(attempt(lambda: z.Presentation("missing.pptx")))
    """).stdout.splitlines()
    assert out[0] == str([f"ZKPRES {name}\n".encode() for name in ("PDF", "XPS", "TIFF", "HTML", "HTML5", "SWF", "GIF")])
    assert out[1].startswith("RuntimeError: Proxy error(System.IO.FileNotFoundException): Could not find file ")


def test_reads_leave_the_saved_form_as_it_was_and_what_is_set_on_a_part_made_on_read_is_kept(build):
    out = build.run(prelude=PRELUDE, code="""
        import audit
        p = deck()
        box = p.zeduva[1].shapes[0]
        box.text_frame.text = "boxed"
        first = saved(p)
        box.text_frame.paragraphs[0].portions[0].portion_format.get_effective()
        p.zeduva[0].notes_slide_manager.notes_slide
        print(saved(p) == first)
        print(audit.walk(p) > 1000, saved(p) == first)
        loaded = z.Presentation(io.BytesIO(first))
        print(saved(loaded) == first)
        audit.walk(loaded)
        print(saved(loaded) == first)
        # Something set on a part made on read is saved, and so is what lies under it.
        portion = box.text_frame.paragraphs[0].portions[0].portion_format
        portion.fill_format.fill_type = z.FillType.SOLID
        portion.fill_format.solid_fill_color.color = pictura.Color(0xFFFF0000)
        p.zeduva[0].shapes[0].three_d_format.bevel_top.width = 7
        again = z.Presentation(io.BytesIO(saved(p)))
        print(saved(p) != first,
              again.zeduva[1].shapes[0].text_frame.paragraphs[0].portions[0].portion_format.fill_format.fill_type == z.FillType.SOLID,
              again.zeduva[1].shapes[0].text_frame.paragraphs[0].portions[0].portion_format.fill_format.solid_fill_color.color.argb,
              again.zeduva[0].shapes[0].three_d_format.bevel_top.width)
    """).stdout.splitlines()
    assert out == ["True", "True True", "True", "True", "True True 4294901760 7.0"]


def test_bytes_that_are_no_saved_deck_are_refused_by_every_loader_and_the_source_stays(build):
    out = build.run(prelude=PRELUDE, code="""
        import zipfile
        kept = deck()
        good = saved(kept)
        archive = io.BytesIO()
        with zipfile.ZipFile(archive, "w") as z_file:
            z_file.writestr("word/document.xml", "<w/>")
        end = io.BytesIO()
        deck().save(end, SF.PPTX)  # the stream is left at its end
        size = end.tell()
        print(size)
        L = z.LoadFormat
        def options(fmt):
            o = z.LoadOptions()
            o.load_format = fmt
            return o
        for name, load in (
            ("stream at its end", lambda: z.Presentation(end)),
            ("empty stream", lambda: z.Presentation(io.BytesIO())),
            ("empty bytes", lambda: F.read_presentation(b"")),
            ("empty file", lambda: F.read_presentation(open("empty.pptx", "wb").close() or "empty.pptx")),
            ("text file", lambda: z.Presentation(open("notes.txt", "w").write("my notes") and "notes.txt")),
            ("zip of another program", lambda: F.read_presentation(io.BytesIO(archive.getvalue()), None)),
            ("random bytes", lambda: F.read_presentation(bytes(random.Random(3).getrandbits(8) for _ in range(500)))),
            ("cut in the mark", lambda: F.read_presentation(good[:5])),
            ("an export", lambda: z.Presentation(io.BytesIO(saved(deck(), SF.PDF)), z.LoadOptions())),
            ("asked as PPT", lambda: F.read_presentation(b"text", options(L.PPT))),
            ("asked as ODP", lambda: F.read_presentation(io.BytesIO(b"text"), options(L.ODP))),
            ("asked as POTX", lambda: F.read_presentation(b"text", options(L.POTX))),
        ):
            print(name, "|", attempt(load))
        # A batch that opens, edits and saves back leaves the user's file as it was.
        open("user.pptx", "w").write("my notes")
        print(attempt(lambda: z.Presentation("user.pptx").save("user.pptx", SF.PPTX)).split(":")[0],
              open("user.pptx").read())
        end.seek(0)
        print(len(z.Presentation(end).zeduva), describe(F.read_presentation(good)) == describe(kept))
    """).stdout.splitlines()
    size = out.pop(0)
    pptx = "RuntimeError: Proxy error(Zelkor.Zeduva.PptxUnsupportedFormatException): The bytes are not a saved presentation: "
    assert out == [
        f"stream at its end | {pptx}the stream is at its end (position {size} of {size}): seek back to where the deck "
        "begins before loading.",
        f"empty stream | {pptx}the stream is empty.",
        f"empty bytes | {pptx}there are none.",
        f"empty file | {pptx}the file is empty.",
        f"text file | {pptx}they do not begin with its mark.",
        f"zip of another program | {pptx}they are a zip archive, which the model does not read.",
        f"random bytes | {pptx}they do not begin with its mark.",
        f"cut in the mark | {pptx}they end inside its mark.",
        f"an export | {pptx}they are the model's export in a format that cannot be loaded.",
        "asked as PPT | RuntimeError: Proxy error(Zelkor.Zeduva.PptUnsupportedFormatException): The bytes are not a "
        "saved presentation: they do not begin with its mark.",
        "asked as ODP | RuntimeError: Proxy error(Zelkor.Zeduva.OdpReadException): The bytes are not a saved "
        "presentation: they do not begin with its mark.",
        f"asked as POTX | {pptx}they do not begin with its mark.",
        "RuntimeError my notes",
        "3 True",
    ]


def test_damaged_or_foreign_input_is_refused_and_the_process_lives_on(build):
    out = build.run(prelude=PRELUDE, code="""
        def name(text):
            return bytes([len(text)]) + text.encode("utf-16-le")
        data = saved(deck())
        body = data[len(MARK):-32]
        before = describe(F.read_presentation(data))
        print(data == sealed(body))
        # Any change of the bytes after the mark is caught by the checksum: a cut, an added byte, an
        # old form that has none.
        print(sorted({refusal(lambda: F.read_presentation(data[:cut])) for cut in range(len(MARK), len(data), 41)}))
        print(refusal(lambda: z.Presentation(io.BytesIO(data + b"\\0"))), refusal(lambda: F.read_presentation(MARK + body)))
        # What a form that is whole says is still read with care.
        print(sorted({refusal(lambda: F.read_presentation(sealed(body[:cut]))) for cut in range(0, len(body), 41)}))
        print(refusal(lambda: F.read_presentation(sealed(body + b"\\0"))))
        root = b"\\3\\2\\0\\0"  # a PPTX deck's kind, then the root object
        for bad in (root + name("System.IO.FileInfo") + b"\\0",
                    root + name("System.Collections.Generic.List`1") + b"\\1\\1\\0" + name("System.Diagnostics.Process") + b"\\0",
                    root + name("Zelkor.Zeduva.Section") + b"\\0\\0"):
            print(refusal(lambda: F.read_presentation(sealed(bad))))
        # Bytes changed at random are refused, and the process lives on.
        rng = random.Random(5)
        outcomes = set()
        for _ in range(300):
            changed = bytearray(data)
            for _ in range(rng.randint(1, 3)):
                at = rng.randrange(len(MARK), len(changed))
                changed[at] = (changed[at] + rng.randrange(1, 256)) % 256
            result = attempt(lambda: F.read_presentation(bytes(changed)))
            outcomes.add(type(result).__name__ if not isinstance(result, str) else result.split(":")[0])
        print(sorted(outcomes), describe(F.read_presentation(data)) == before)
    """).stdout.splitlines()
    mismatch = "The saved presentation is damaged: its checksum does not match what it holds."
    assert out[:3] == ["True", str(["The saved presentation is damaged: it ends too early.", mismatch]),
                       f"{mismatch} {mismatch}"]
    assert out[3] in (str([f"The saved presentation is damaged: {reason}." for reason in reasons])
                      for reasons in (["a count runs past its end", "it ends too early"], ["it ends too early"]))
    assert out[4] == "The saved presentation is damaged: bytes follow its end."
    assert out[5:8] == [
        "The saved presentation is damaged: the type 'System.IO.FileInfo' is not the model's.",
        "The saved presentation is damaged: the type 'System.Diagnostics.Process' is not the model's.",
        "The saved presentation is damaged: it does not hold a Presentation.",
    ]
    assert out[8] == "['RuntimeError'] True"


def test_the_digest_that_closes_a_form_is_sha256_on_either_side_of_the_hand_over(build):
    # A process hashes with the model's own SHA-256 until it has hashed about 1 MB, then with the
    # platform's library: each length that the padding treats apart, and a form past the hand-over
    # with small ones before and after it, give the digest that hashlib gives.
    out = build.run(code="""
        import ctypes, hashlib, os, probe
        digest = probe.managed("Digest", None, ctypes.c_char_p, ctypes.c_int, ctypes.c_char_p, ctypes.c_int,
                               cls="Zelkor.WrpGen.Testing.PersistenceProbe")
        def sum_of(data, own_only):
            into = ctypes.create_string_buffer(32)
            digest(data, len(data), into, own_only)
            return into.raw
        lengths = [0, 1, 3, 55, 56, 57, 63, 64, 65, 119, 120, 127, 128, 129, 1000, 4096, 100_003]
        print([n for n in lengths for data in [os.urandom(n)] if sum_of(data, 1) != hashlib.sha256(data).digest()])
        forms = [os.urandom(n) for n in (10, 2 << 20, 10, 1 << 20, 10)]
        print([sum_of(data, 0) == hashlib.sha256(data).digest() for data in forms])
    """).stdout.splitlines()
    assert out == ["[]", "[True, True, True, True, True]"]


def test_the_information_of_a_source_reads_its_format_and_document_properties(build):
    out = build.run(prelude=PRELUDE, code="""
        p = deck()
        p.protection_manager.set_write_protection("wp")
        p.save("deck.pptx", SF.PPTX)
        for info in (F.get_presentation_info("deck.pptx"), F.get_presentation_info(io.BytesIO(saved(p, SF.PPTM))),
                     F.get_presentation_info(io.BytesIO(saved(p, SF.ODP))), F.get_presentation_info(None)):
            props = info.read_document_properties()
            print(type(info).__name__, type(props).__name__, repr(props.title), repr(props.author), props.revision_number,
                  props.count_of_custom_properties, info.is_encrypted, info.load_format.name, info.is_write_protected.name,
                  info.check_write_protection("wp"))
        for data in (b"x", b"", saved(p, SF.PDF)):
            info = F.get_presentation_info(io.BytesIO(data))
            print(info.load_format.name, info.is_encrypted, info.read_document_properties(), info.is_write_protected.name)
        print(refusal(lambda: F.get_presentation_info(io.BytesIO(saved(p)[:-1]))))
    """).stdout.splitlines()
    assert out == [
        f"PresentationInfo DocumentProperties 'Plan' 'Ann' 7 5 False {fmt} TRUE True" for fmt in ("PPTX", "PPTM", "ODP")] + [
        "PresentationInfo DocumentProperties '' '' 0 0 False AUTO FALSE False"] + [
        "UNKNOWN False None NOT_DEFINED"] * 3 + [
        "The saved presentation is damaged: its checksum does not match what it holds."]


def test_every_kind_of_value_comes_back_and_what_is_not_kept_comes_back_empty(build):
    out = build.run(code="""
        import ctypes, probe
        import zelkor.zeduva
        print(probe.managed("RoundTrip", ctypes.py_object, cls="Zelkor.WrpGen.Testing.PersistenceProbe")())
    """).stdout.splitlines()
    assert out == [
        "a=1,b=2",
        "00112233-4455-6677-8899-aabbccddeeff 12.345 01:30:00 2026-03-04T05:06:07.0000000Z",
        "5 True 18446744073709551615 é True {X=1.5, Y=2.5}",
        "1,two,3,null,self,Color [Red]",
        "[key, ELLIPSE] Color [A=10, R=20, G=30, B=40] {X=1,Y=2,Width=3,Height=4} transient",
        "auto 7 null",
        # cycles: the other keepsake refers back to the loaded one and to itself
        "True True True",
        # a multi-dimensional array, a delegate, a stream, a Type, a handle, a bitmap and objects holding a
        # delegate are not kept
        "True True True True 0 True True True",
        # the load ran no constructor
        "made 0",
    ]


def test_the_builds_writes_of_the_fields_save_what_reflection_saves(build):
    # The build writes, for every type a save keeps, the write of its saved fields, and a save
    # takes nothing else. Reflection is the reference: a deck with text, formats, a table, a chart,
    # a group and notes, the same deck loaded, a rich deck, a keepsake with a value of each kind and
    # objects with a scalar of each kind save the same bytes both ways; so does an object of every
    # model type and framework struct that a save keeps, each of its fields holding a value of its
    # own; a write that writes one field too short is caught; and the scalars come back.
    out = build.run(prelude=PRELUDE, code="""
        import ctypes, probe
        from decks import rich
        entry = lambda name, *args: probe.managed(name, ctypes.py_object, *args, cls="Zelkor.WrpGen.Testing.PersistenceProbe")
        deck_of = probe.converter(z, "_Z43wrpPy_conv_py_to_clr_15325932_IPresentationP7_objectP10VariantArg")
        p = deck()
        slide = p.zeduva[1]
        box = slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 300, 50)
        box.text_frame.text = "first\\rsecond"
        box.fill_format.fill_type = z.FillType.SOLID
        portion = box.text_frame.paragraphs[1].portions[0]
        portion.portion_format.font_bold = z.NullableBool.TRUE
        portion.portion_format.font_height = 28
        box.text_frame.paragraphs[0].paragraph_format.alignment = z.TextAlignment.RIGHT
        table = slide.shapes.add_table(10, 100, [100, 60], [20, 20])
        table.rows[1][0].text_frame.text = "cell"
        slide.shapes.add_chart(z.charts.ChartType.CLUSTERED_COLUMN, 10, 200, 300, 200)
        slide.notes_slide_manager.notes_slide.notes_text_frame.text = "notes"
        both = entry("SavedBothWays", ctypes.c_void_p)
        print([both(deck_of(q).value) for q in (p, z.Presentation(io.BytesIO(saved(p))), rich("m"))])
        compared, *wrong = entry("BuildWrites", ctypes.c_int)(0).split("\\n")
        print(int(compared) > 500, wrong)
        print(entry("BuildWrites", ctypes.c_int)(1).split("\\n")[1:])
        print(entry("ValuesSaved")().split("\\n"))
    """).stdout.splitlines()
    assert out == [
        "['same', 'same', 'same']",
        "True []",
        "[\"Zelkor.Zeduva.Scratch.Scalars: the build's write saves other bytes than reflection\"]",
        "['True', 'True', '']",
    ]


def test_a_type_without_the_builds_write_or_with_other_fields_is_a_fault(build):
    # The build writes every type a save keeps, and a save writes no other way: an object of a type
    # it wrote none of (an exception, which no model object holds) fails the save, and so does a
    # write whose fields are not the form's.
    out = build.run(code="""
        import ctypes, probe
        import zelkor.zeduva
        print(probe.managed("Faults", ctypes.py_object, cls="Zelkor.WrpGen.Testing.PersistenceProbe")())
    """).stdout.splitlines()
    assert out[0] == ("InvalidOperationException: The build wrote no write of the saved fields of "
                      "Zelkor.Zeduva.PptException, which a save keeps.")
    assert out[1].startswith("InvalidOperationException: The build's write of the saved fields of Zelkor.Zeduva.Scratch.Scalars "
                             "writes Scalars.Flag,Scalars.Letter,")
    assert out[1].endswith("but its saved form holds Scalars.Next,Scalars.Fixed,Scalars.Auto,Scalars.Some,"
                           "Scalars.Wide,Scalars.Kind,Scalars.Price,Scalars.Double,Scalars.Single,Scalars.Big,Scalars.Long,"
                           "Scalars.Unsigned,Scalars.Int,Scalars.Word,Scalars.Short,Scalars.Octet,Scalars.Tiny,Scalars.Letter,"
                           "Scalars.Flag.")


# Model types of each kind, compiled with the build's compiler extension over a stand-in of the
# save's writer (compiled_models.WRITER): those it writes compile, those it cannot write fail the build.
MODEL = """
using System.Collections.Generic;
using System.Collections.ObjectModel;

namespace Zelkor.Zeduva
{
    // Written: partial types, nested and generic ones, bases and fields of every kind of read.
    public interface INamed { string Name { get; } }
    public partial class Base { public int Count; internal virtual object Owner { get; set; } }
    public sealed partial class Kept : Base, INamed
    {
        public string Text { get => field ?? ""; set => field = value; }
        string INamed.Name { get; } = "named";
        internal override object Owner { get; set; }
        public System.DayOfWeek Day;
        public System.IntPtr Handle;
        public (int, int) Pair;
    }
    public sealed class OnlyBase : Base { }
    internal static partial class Outer
    {
        private sealed partial class Inner<T> { internal T Value; internal List<T> Values; }
        private readonly partial record struct Point(int X, int Y);
    }
    public sealed partial class Shapes : Collection<INamed> { public int Next; }
    public sealed class Names : List<string> { }
    // Not written, and no fault: nothing to write, or nothing a save keeps.
    public sealed class Empty { }
    public sealed class Told { public System.Action Call; public int Count; }
    public sealed class Ticking { public int Count; public event System.EventHandler Tick; }
    public sealed class Refused : System.Exception { public int Code; }
    internal static class Tools { internal static int Count; }

    // Not written: the build fails.
    public sealed class Plain { public int Count; }
    public class Shared { protected string name; }
    public sealed partial class Derived : Shared { }
    internal static class Closed { internal sealed partial class Nested { internal string Name; } }
    public sealed partial class Listed : System.Collections.ArrayList { }
    public sealed partial class Made(int size) { public int Size => size; }
}

namespace Elsewhere
{
    public sealed class Plain { public int Count; }
}
"""


def test_the_build_fails_on_a_model_type_whose_saved_fields_it_cannot_write(build, tmp_path):
    found, _ = compiled_models.errors(build, tmp_path, MODEL)
    assert found == [
        ("ZKSF001", "Zelkor.Zeduva.Plain declares fields that a saved form holds but is not partial, so the build cannot "
                    "write them: make it partial"),
        ("ZKSF001", "Zelkor.Zeduva.Shared declares fields that a saved form holds but is not partial, so the build cannot "
                    "write them: make it partial"),
        ("ZKSF001", "Zelkor.Zeduva.Shared declares fields that a saved form of a Zelkor.Zeduva.Derived holds but is not "
                    "partial, so the build cannot write them: make it partial"),
        ("ZKSF002", "Zelkor.Zeduva.Closed is not partial, so the build cannot write the saved fields of "
                    "Zelkor.Zeduva.Closed.Nested, which is nested in it: make it partial"),
        ("ZKSF003", "Zelkor.Zeduva.Listed derives from System.Collections.ArrayList, a framework class whose fields the "
                    "build does not know, so it cannot write the saved fields of a Zelkor.Zeduva.Listed"),
        ("ZKSF004", "The build cannot write the saved fields of Zelkor.Zeduva.Made: it has a primary constructor, whose "
                    "parameters it may hold in fields of the compiler's"),
    ]
