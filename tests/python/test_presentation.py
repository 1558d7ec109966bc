"""The presentation component and the presentation types: members that an interface shares with
the types carrying it (they always reach the declaring interface's entry), interface results
wrapped as the most derived registered type, the context manager, and a failed binding of the
shared interface making every type that carries it unusable."""
import pytest

PRELUDE = """
import ctypes, probe
import zelkor.zeduva as z
probe.managed("Enable", None, ctypes.c_int)(1)
def entries():
    return probe.taken(("WrpCs_", "Presentation."))
def attempt(f):
    try:
        return f()
    except Exception as e:
        return probe.chain(e)
"""

COMMON = ["current_date_time", "header_footer_manager", "protection_manager", "zeduva", "sections", "slide_size",
          "notes_size", "layout_zeduva", "masters", "master_notes_slide_manager", "master_handout_slide_manager", "fonts_manager",
          "default_text_style", "comment_authors", "document_properties", "images", "audios", "videos"]
CLASS_PROPERTIES = COMMON + ["slide_show_settings", "digital_signatures", "custom_data", "all_custom_xml_parts",
                             "vba_project", "hyperlink_queries", "view_properties", "first_slide_number",
                             "source_format", "master_theme"]
INTERFACE_PROPERTIES = COMMON + ["custom_data", "vba_project", "source_format", "master_theme", "hyperlink_queries",
                                 "view_properties", "first_slide_number", "all_custom_xml_parts", "digital_signatures"]
SHARED = ["as_i_disposable", "as_i_presentation_component", "presentation"]


def test_shared_members_reach_the_declaring_interface(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        entries()
        owner = p.presentation
        print(type(owner).__name__, owner == p, owner is p, hash(owner) == hash(p), entries())
        component = p.as_i_presentation_component
        print(type(component).__name__, type(component.presentation).__name__, entries())
        print(type(owner.as_i_presentation_component.presentation).__name__, entries())
        print(type(p.as_i_disposable).__name__, p.as_i_disposable == p, entries()[0])
        for T in (z.Presentation, z.IPresentation, z.IPresentationComponent):
            d = T.__dict__
            print(T.__name__, [k for k, v in d.items() if type(v).__name__ == "getset_descriptor"],
                  [k for k, v in d.items() if type(v).__name__ == "method_descriptor"][:3],
                  sorted(t.__name__ for t in d.get("_additional_interfaces", ())))
        print(z.Presentation.presentation is z.IPresentation.presentation, attempt(lambda: setattr(p, "presentation", p)))
    """).stdout.splitlines()
    # The class's object answers through the interface's managed class.
    assert out[0] == ("Presentation True False True ['WrpCs_IPresent_E2607843.get_Presentation()']")
    assert out[1] == ("Presentation Presentation ['WrpCs_IPresent_15EC3F5D.get_AsIPresentationComponent()', "
                      "'WrpCs_IPresent_E2607843.get_Presentation()']")
    assert out[2] == ("Presentation ['WrpCs_IPresent_15EC3F5D.get_AsIPresentationComponent()', "
                      "'WrpCs_IPresent_E2607843.get_Presentation()']")
    # An interop upcast comes back as the object's registered type, which lists the interop type.
    assert out[3] == "Presentation True WrpCs_IPresent_15EC3F5D.get_AsIDisposable()"
    assert out[4] == (f"Presentation {CLASS_PROPERTIES + SHARED} "
                      "['__enter__', '__exit__', 'save'] "
                      "['IPresentation', 'IPresentationComponent', '_IDisposableWrapper']")
    assert out[5] == (f"IPresentation {INTERFACE_PROPERTIES + SHARED} "
                      "['__enter__', '__exit__', 'save'] "
                      "['IPresentationComponent', '_IDisposableWrapper']")
    assert out[6] == "IPresentationComponent ['presentation'] ['get_type', '_cast_from'] []"
    # Each type lists the shared function under its own descriptor; none of them has a setter.
    assert out[7].startswith("False [('AttributeError', ")


def test_presentations_are_context_managers(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        entries()
        with p as inside:
            print(inside is p, entries())
        print(entries(), p.current_date_time.year)
        try:
            with p.as_i_presentation_component.presentation:
                raise KeyError("inside")
        except KeyError as e:
            print("propagated", e, entries()[-1])
    """).stdout.splitlines()
    assert out == ["True []", "['Presentation.Dispose'] 2026",
                   "propagated 'inside' Presentation.Dispose"]


def test_a_failed_shared_interface_binding_stops_the_types_that_carry_it(build):
    out = build.run(prelude=PRELUDE, code="""
        for T in (z.IPresentationComponent, z.IPresentation, z.Presentation):
            print(T.__name__, attempt(T))
        print(attempt(lambda: z.Presentation._cast_to(None)))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE="WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_IPresent_E2607843.btp_CastAs")
    ).stdout.splitlines()
    unbound = ("TypeError", "While initializing the host for the 'WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_IPresent_E2607843 "
               "(Assembly=WrpInterop.Zelkor.Zeduva)' type, an error occurred - Method 'btp_CastAs' not found "
               "(error=-2146233069)")
    chained = [("TypeError", "one or more refereced type is not initialized"), unbound]
    assert out == [f"IPresentationComponent {[unbound]}", f"IPresentation {chained}", f"Presentation {chained}",
                   str(chained)]


def test_constructors_and_methods_route_by_trial_order(build, tmp_path):
    out = build.run(prelude=PRELUDE, code=f"""
        import io
        SaveFormat = z.export.SaveFormat
        path = {str(tmp_path / "deck.pptx")!r}
        options = z.LoadOptions()
        saved = io.BytesIO()
        z.Presentation().save(saved, SaveFormat.PPTX)
        data = saved.getvalue()
        open(path, "wb").write(data)
        entries()
        for args in [(), (options,), (None,), (io.BytesIO(data),), (io.BufferedReader(io.BytesIO(data)), options),
                     (path,), (path, options)]:
            z.Presentation(*args)
            print([e.split("(")[0] for e in entries() if "ctor_" in e])
        p = z.Presentation()
        entries()
        p.save(path, SaveFormat.PPTX)
        print(entries(), open(path, "rb").read().startswith(b"ZKPRES\\0"), len(z.Presentation(path).zeduva))
        for _ in range(2):
            p.zeduva.add_empty_slide(p.layout_zeduva[0])
        entries()
        buffer = io.BytesIO()
        p.save(buffer, [3, 1], SaveFormat.PDF)
        p.save(path, (2,), SaveFormat.HTML5)
        print([e.split("(")[0] for e in entries()], buffer.getvalue(), open(path, "rb").read())
        # no XAML options are no options: the model refuses them
        print(attempt(lambda: p.save(options=None))[0][0], [e.split("(")[0] for e in entries()])
        from zelkor.pictura import Size
        thumbs = p.get_thumbnails(None, [1, 2], Size(40, 30))
        print(type(thumbs).__name__, [type(b).__name__ for b in thumbs],
              len(p.get_thumbnails(None)), [e.split("(")[0] for e in entries()])
        p.get_thumbnails(None, 2, 1)
        p.print(); p.print("office")
        print([e.split("(")[0] for e in entries()], p.get_slide_by_id(7))
    """).stdout.splitlines()
    assert out[:7] == [f"['WrpCs_Presenta_041D11ED.ctor_00{n}_Presentation']" for n in (0, 1, 1, 2, 3, 4, 5)]
    out = out[2:]
    assert out[5] == str([f"WrpCs_Presenta_041D11ED.call_000_Save('{tmp_path / 'deck.pptx'}', SaveFormat.PPTX)"]) + " True 1"
    assert out[6] == ("['WrpCs_Presenta_041D11ED.call_007_Save', 'WrpCs_Presenta_041D11ED.call_005_Save'] "
                      "b'ZKPRES PDF 3,1\\n' b'ZKPRES HTML5 2\\n'")
    assert out[7] == "RuntimeError ['WrpCs_Presenta_041D11ED.call_004_Save']"
    assert out[8] == ("_ArrayWrapper_DB30973A ['Bitmap', 'Bitmap'] 3 "
                      "['WrpCs_Presenta_041D11ED.call_005_GetThumbnails', 'WrpCs_Presenta_041D11ED.call_000_GetThumbnails']")
    assert out[9] == ("['WrpCs_Presenta_041D11ED.call_002_GetThumbnails', 'WrpCs_Presenta_041D11ED.call_000_Print', "
                      "'WrpCs_Presenta_041D11ED.call_002_Print'] None")


def test_refusals_carry_every_overloads_message(build):
    out = build.run(prelude=PRELUDE, code="""
        import datetime
        def refused(f):
            try:
                f()
            except Exception as e:
                return type(e).__name__, e.args[0]
        p = z.Presentation()
        for f in [lambda: z.Presentation(12), lambda: z.Presentation(b"x"), lambda: p.save("a.pptx", 3),
                  lambda: p.get_thumbnails(None, True, 1.0), lambda: p.get_slide_by_id(-1),
                  lambda: setattr(p, "first_slide_number", 2**31), lambda: setattr(p, "vba_project", 1),
                  lambda: setattr(p, "current_date_time", "today"), z.IPresentation,
                  lambda: z.IPresentation._reinterpret_obj(p)]:
            print(refused(f))
        p.current_date_time = datetime.date(2024, 5, 6)
        print(p.first_slide_number, p.current_date_time, p.vba_project)
    """).stdout.splitlines()
    parser = "Presentation() takes at most 0 arguments (1 given)"
    for line, name in ((out[0], "int"), (out[1], "bytes")):
        assert line == str(("TypeError", [parser, f"can't build LoadOptions value from '{name}'",
                                            f"can't build Stream from '{name}'", f"can't build Stream from '{name}'",
                                            f"can't build String from '{name}'", f"can't build String from '{name}'"]))
    assert out[2] == str(("TypeError", [
        "can't build SaveFormat value from 'int'", "can't build Stream from 'str'",
        "can't build SaveFormat value from 'int'", "can't build Stream from 'str'",
        "save() takes at most 1 argument (2 given)", "can't build Array value from 'int'",
        "can't build Array value from 'int'", "can't build Stream from 'str'", "can't build Stream from 'str'"]))
    half = ["get_thumbnails() takes at most 1 argument (3 given)", "get_thumbnails() takes at most 2 arguments (3 given)",
            "can't build 'Single' from 'bool'", "can't build Array value from 'bool'",
            "get_thumbnails() takes at most 2 arguments (3 given)", "can't build Array value from 'bool'"]
    assert out[3] == str(("TypeError", half + half))
    assert out[4].startswith("('OverflowError', ")
    assert out[5].startswith("('OverflowError', ")
    assert out[6] == str(("TypeError", "can't build IVbaProject value from 'int'"))
    assert out[7] == str(("TypeError", "can't build DateTime from 'str'"))
    assert out[8] == str(("TypeError", "type has no available constructor"))
    assert out[9] == str(("TypeError", "cannot convert from  'zelkor.zeduva.Presentation' to 'zelkor.zeduva.IPresentation'"))
    assert out[10] == "1 2024-05-06 00:00:00 None"


def test_parts_of_a_presentation_come_back_as_their_types(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        for name in ("header_footer_manager", "protection_manager", "zeduva", "slide_size", "fonts_manager",
                     "comment_authors", "document_properties", "slide_show_settings", "digital_signatures",
                     "custom_data", "all_custom_xml_parts", "master_theme", "source_format"):
            v = getattr(p, name)
            print(name, type(v).__module__ if hasattr(type(v), "__module__") else "", type(v).__name__)
        i = p.as_i_presentation_component
        print(hasattr(z.IPresentation, "slide_show_settings"), len(list(p.all_custom_xml_parts)), p.source_format.name)
    """).stdout.splitlines()
    kinds = [line.split()[-1] for line in out[:-1]]
    assert kinds == ["PresentationHeaderFooterManager", "ProtectionManager", "SlideCollection", "ZeduvAize",
                     "FontsManager", "CommentAuthorCollection", "DocumentProperties", "ZeduvAhowSettings",
                     "DigitalSignatureCollection", "CustomData", "_ArrayWrapper_6EFC3F25", "MasterTheme",
                     "SourceFormat"]
    assert out[-1] == "False 0 PPTX"


# The roads by which a file name reaches the file system, each writing (or opening) the file named.
FILE_ROADS = {
    "save": "p.save(name, z.export.SaveFormat.PPTX)",
    "open": "z.Presentation(name)",
    "factory read": "z.PresentationFactory().read_presentation(name)",
    "image wrapper save": "z.ImageWrapperFactory().create_image_wrapper(io.BytesIO(PNG)).save(name)",
    "stream wrapper": "z.StreamWrapperFactory().create_file_stream_wrapper(name, bp.FileMode.CREATE).close()",
}


@pytest.mark.parametrize("road", FILE_ROADS)
def test_a_file_name_reaches_the_file_it_names_or_is_refused(build, tmp_path, road):
    out = build.run(f"""
        import io, os
        import zelkor.zeduva as z
        import zelkor.bytepipe as bp
        from probe import attempt
        PNG = bytes.fromhex("89504e470d0a1a0a0000000d4948445200000001000000010806000000")
        p = z.Presentation()
        os.chdir({str(tmp_path)!r})
        if {road!r} in ("open", "factory read"):
            for raw in (b"caf\\xc3\\xa9.pptx", b"\\xef\\xbf\\xbd.pptx"):
                p.save(os.fsdecode(raw), z.export.SaveFormat.PPTX)
        for name in (os.fsdecode(b"caf\\xc3\\xa9.pptx"), os.fsdecode(b"\\xff.pptx"), "\\ud800.pptx"):
            got = attempt(lambda: {FILE_ROADS[road]})
            print(got.split(" (")[0] if isinstance(got, str) else "done")
        print(sorted(os.listdir(b".")))
    """).stdout.splitlines()
    refused = ("RuntimeError: Proxy error(System.ArgumentException): The file name cannot be given to the file "
               "system as it is: it holds the lone surrogate U+{} at 0.")
    # Nothing but the name that can be given is written; the names the refused ones would have
    # reached (U+FFFD) stay as they were.
    written = sorted([b"caf\xc3\xa9.pptx"] + ([b"\xef\xbf\xbd.pptx"] if road in ("open", "factory read") else []))
    assert out == ["done", refused.format("DCFF"), refused.format("D800"), str(written)]
