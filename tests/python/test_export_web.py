"""The web export module: its nine types checked against their table (type IDs, kinds, interface
sets, markers, members in table order, entries in binding order), the module's initialisation, and
what a user does with it: options made, read and set; files added to a document's output under
paths, bound to objects and written into streams; a document saved through its output saver;
templates compiled against models; a store asked for keys."""
import pytest

import module_checks
import binding_checks
from interpreter_messages import missing_argument, too_many_keywords
from probe import BUILT_INS, CLASS_TAIL, INTERFACE_TAIL

NO_CONSTRUCTOR = "TypeError: type has no available constructor"

# (name, kind, type ID, both interface sets, binding class, members in table order, entries in
# binding order, what calling the type without arguments gives)
TYPES = [
    ("IOutputFile", "interface", "5E1245F9", "", "WrpCs_IOutputF_9E77C8E4", ["write"] + BUILT_INS,
     ["call_000_Write"] + INTERFACE_TAIL, NO_CONSTRUCTOR),
    ("IOutputSaver", "interface", "937D2B41", "", "WrpCs_IOutputS_539FB60C", ["save"] + BUILT_INS,
     ["call_000_Save"] + INTERFACE_TAIL, NO_CONSTRUCTOR),
    ("ITemplateEngine", "interface", "59CB03F2", "", "WrpCs_ITemplat_99CB7348", ["add_template", "compile"] + BUILT_INS,
     ["call_000_AddTemplate", "call_000_Compile"] + INTERFACE_TAIL, NO_CONSTRUCTOR),
    ("Input", "class", "90830417", "", "WrpCs_Input_D0BD9587", BUILT_INS, CLASS_TAIL, NO_CONSTRUCTOR),
    ("Output", "class", "E9733AC4", "", "WrpCs_Output_A97C84E9", ["add", "bind_resource", "get_resource_path"] + BUILT_INS,
     ["call_000_Add", "call_001_Add", "call_002_Add", "call_003_Add", "call_004_Add", "call_000_BindResource",
      "call_000_GetResourcePath"] + CLASS_TAIL, NO_CONSTRUCTOR),
    ("OutputFile", "class", "BF17C0F7", "IOutputFile", "WrpCs_OutputFi_7F59D840", ["write"] + BUILT_INS,
     ["call_000_Write"] + CLASS_TAIL, NO_CONSTRUCTOR),
    ("Storage", "class", "07B163C1", "", "WrpCs_Storage_47619157", ["contains_key"] + BUILT_INS,
     ["ctor_000_Storage", "call_000_ContainsKey"] + CLASS_TAIL, "Storage"),
    ("WebDocument", "class", "41AD5084", "", "WrpCs_WebDocum_811DFDA8", ["save"] + BUILT_INS + ["input", "output"],
     ["ctor_000_WebDocument", "call_000_Save", "get_Input", "get_Output"] + CLASS_TAIL,
     f"TypeError: {missing_argument('WebDocument', 'options', 1)}"),
    ("WebDocumentOptions", "class", "919B6FDA", "", "WrpCs_WebDocum_5111CB1D",
     BUILT_INS + ["template_engine", "output_saver", "embed_images", "animate_transitions", "animate_shapes"],
     ["ctor_000_WebDocumentOptions", "get_TemplateEngine", "set_TemplateEngine", "get_OutputSaver", "set_OutputSaver",
      "get_EmbedImages", "set_EmbedImages", "get_AnimateTransitions", "set_AnimateTransitions", "get_AnimateShapes",
      "set_AnimateShapes"] + CLASS_TAIL, "WebDocumentOptions"),
]

PRELUDE = """
import ctypes, io, os
import zelkor.zeduva as z
import probe
from probe import attempt
w = z.export.web
def image(data=b"\\x89PNG\\r\\n\\x1a\\n" + bytes(16)):
    return z.Presentation().images.add_image(data)
def written(f):
    buffer = io.BytesIO()
    f.write(buffer)
    return buffer.getvalue()
"""


def test_the_module_holds_its_nine_types_as_their_table_gives(build):
    table = [t[:4] for t in TYPES]
    out = build.run(prelude=module_checks.prelude("zelkor.zeduva.export.web") + PRELUDE, code="""
        print(sorted(n for n in vars(w) if not n.startswith("__")), w.__name__, w.__doc__, "web" in __import__("sys").modules)
        print_markers(w, %r, host_state_symbol)
        for name in %r:
            T = getattr(w, name)
            made = attempt(T)
            print(made if isinstance(made, str) else type(made).__name__, probe.members(T))
        print(attempt(lambda: type("Own", (w.Storage,), {})).split(":")[0])
    """ % (table, [t[0] for t in TYPES])).stdout.splitlines()
    assert out[0] == f"{sorted(t[0] for t in TYPES)} zelkor.zeduva.export.web None False"
    assert out[1:-1] == module_checks.markers("zelkor.zeduva.export.web", table, {}) + [
        f"{made} {members}" for name, kind, type_id, sets, _, members, _, made in TYPES]
    assert out[-1] == "TypeError"


# With every entry from `position` on missing, the binding message names the entry there; no
# type's message is chained, as none takes its host state from another type.
test_each_binding_stops_at_its_first_missing_entry_in_binding_order = binding_checks.stop_test(
    "zelkor.zeduva.export.web", "WrpNs_Export.WrpNs_Web",
    [(t[0], t[4], t[6]) for t in TYPES])


@pytest.mark.fresh_process
def test_the_module_readies_its_types_in_registration_order_and_reports_failing_steps(build):
    out = build.run(code="""
        import os, probe
        def failure(fault):
            os.environ["ZELKOR_INIT_FAULT"] = fault
            try:
                import zelkor.zeduva
            except ImportError as error:
                return probe.chain(error)[1][1]
            return "imported"
        for fault in ("ready:zelkor.zeduva.export.web.WebDocument", "additional:zelkor.zeduva.export.web.OutputFile",
                      "implicit:zelkor.zeduva.export.web.OutputFile", "host:zelkor.zeduva.export.web.Input",
                      "castable:zelkor.zeduva.export.web.IOutputSaver", "add:zelkor.zeduva.export.web.Storage"):
            print(failure(fault), [t.__name__ for t in object.__subclasses__() if t.__module__ == "zelkor.zeduva.export.web"])
    """).stdout.splitlines()
    web = "zelkor.zeduva.export.web"
    readied = str(["IOutputFile", "IOutputSaver", "ITemplateEngine", "Input", "Output", "OutputFile", "Storage"])
    every = str([t[0] for t in TYPES])
    assert out == [
        f"Type initialization internal error (-1015) <{web}.WebDocument> {readied}",
        f"Type initialization internal error (-1017) <{web}.OutputFile> {every}",
        f"Type initialization internal error (-1018) <{web}.OutputFile> {every}",
        f"Type initialization internal error (-1016) <{web}.Input> {every}",
        f"Type initialization internal error (-1021) <{web}.IOutputSaver> {every}",
        f"Type initialization internal error (-1014) <{web},{web}.Storage> {every}",
    ]


def test_options_keep_their_settings_and_refuse_other_kinds(build):
    out = build.run(prelude=PRELUDE, code="""
        o = w.WebDocumentOptions()
        engine, saver = o.template_engine, o.output_saver
        print(type(engine).__name__, type(saver).__name__, o.embed_images, o.animate_transitions, o.animate_shapes)
        o.embed_images, o.animate_transitions, o.animate_shapes = True, False, True
        print(o.embed_images, o.animate_transitions, o.animate_shapes)
        o.template_engine, o.output_saver = None, None
        print(o.template_engine, o.output_saver)
        # interface views of the managed objects are taken back
        o.template_engine, o.output_saver = w.ITemplateEngine._cast_to(engine).value, saver
        print(type(o.template_engine).__name__, o.output_saver == saver, o.output_saver is saver)
        class Saver:
            def save(self, path, output_file):
                pass
        for name, value in (("embed_images", 0), ("animate_shapes", None), ("output_saver", Saver()),
                            ("template_engine", saver), ("output_saver", o)):
            print(attempt(lambda: setattr(o, name, value)))
        print(o.embed_images, o.animate_shapes, o.output_saver == saver, o.template_engine == engine,
              type(attempt(lambda: delattr(o, "embed_images"))).__name__)
        print(attempt(lambda: w.WebDocumentOptions(1)), attempt(lambda: w.Storage(key="a")))
    """).stdout.splitlines()
    assert out == [
        "ITemplateEngine IOutputSaver False False False",
        "True False True",
        "None None",
        "ITemplateEngine True False",
        "TypeError: can't build bool from 'int'",
        "TypeError: can't build bool from 'NoneType'",
        "TypeError: can't build IOutputSaver value from 'Saver'",
        "TypeError: can't build ITemplateEngine value from 'zelkor.zeduva.export.web.IOutputSaver'",
        "TypeError: can't build IOutputSaver value from 'zelkor.zeduva.export.web.WebDocumentOptions'",
        "True True True True str",
        "TypeError: WebDocumentOptions() takes at most 0 arguments (1 given) "
        f"TypeError: {too_many_keywords('Storage', 0, 1)}",
    ]


def test_a_document_is_made_of_options_and_hands_out_new_wrappers_of_its_input_and_output(build):
    out = build.run(prelude=PRELUDE, code="""
        d = w.WebDocument(w.WebDocumentOptions())
        print(type(d.input).__name__, type(d.output).__name__, d.input is d.input, d.output is d.output,
              d.input == d.input, d.output == d.output)
        d.output.add("a.txt", "kept")
        print(d.output.get_resource_path("x"), written(w.WebDocument(options=w.WebDocumentOptions()).output.add("a.txt", "")))
        print(attempt(lambda: setattr(d, "output", None)).split(":")[0])
        print(attempt(lambda: w.WebDocument(None)))
        print(attempt(lambda: w.WebDocument(z.Presentation())), attempt(lambda: w.WebDocument(w.WebDocumentOptions(), 1)))
    """).stdout.splitlines()
    assert out == [
        "Input Output False False True True",
        "None b''",
        "AttributeError",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'options')",
        "TypeError: can't build WebDocumentOptions value from 'zelkor.zeduva.Presentation' "
        "TypeError: WebDocument() takes at most 1 argument (2 given)",
    ]


def test_the_output_adds_each_kind_of_file_through_its_overload(build):
    out = build.run(prelude=PRELUDE, code="""
        from zelkor.pictura import Bitmap, FontStyle
        p = z.Presentation()
        picture = image()
        video = p.videos.add_video(b"\\x1a\\x45\\xdf\\xa3 clip")
        output = w.WebDocument(w.WebDocumentOptions()).output
        files = [
            output.add("a.png", picture),
            output.add("b.png", image=picture.system_image),
            output.add("c.webm", video=video),
            output.add("d.font", z.FontData("Arial"), FontStyle(3)),
            output.add(path="e.font", font_data=z.FontData("Serif"), font_style=0),
            output.add(path="f.html", text_content="<p>\\u00e9</p>"),
        ]
        print([type(f).__name__ for f in files])
        print([written(f) for f in files[2:]], written(files[0]) == written(files[1]) == picture.binary_data)
        drawn = picture.system_image
        print(probe.entries_of(lambda: output.add("g.png", picture))[1], probe.entries_of(lambda: output.add("h.png", drawn))[1])
        # a drawing image made in Python crosses as no image
        print(attempt(lambda: output.add("i.png", Bitmap())))
        for args, kwargs in (((), {"path": "j", "font_data": z.FontData("Arial")}), (("k", 5), {}), (("a.png", "again"), {})):
            print(attempt(lambda: output.add(*args, **kwargs)))
    """).stdout.splitlines()
    assert out[0] == str(["OutputFile"] * 6)
    assert out[1] == str([b"\x1a\x45\xdf\xa3 clip", b"Arial Bold, Italic", b"Serif Regular", "<p>\u00e9</p>".encode()]) + " True"
    assert out[2] == str(["call_000_Add('g.png', PPImage)"]) + " " + str(["call_001_Add('h.png', Bitmap)"])
    assert out[3:] == [
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'image')",
        "TypeError: " + str([missing_argument("add", "image", 2)] * 2 + [
            missing_argument("add", "video", 2), missing_argument("add", "font_style", 3),
            missing_argument("add", "text_content", 2)]),
        "TypeError: " + str(["can't build IPPImage value from 'int'", "can't build Image value from 'int'",
                             "can't build IVideo value from 'int'", "can't build IFontData value from 'int'",
                             "can't build String from 'int'"]),
        "RuntimeError: Proxy error(System.ArgumentException): The output already has a file under 'a.png'. (Parameter 'path')",
    ]


def test_objects_are_bound_to_output_files_and_give_their_paths(build):
    out = build.run(prelude=PRELUDE, code="""
        output = w.WebDocument(w.WebDocumentOptions()).output
        picture, font = image(), z.FontData("Arial")
        page = output.add("index.html", "<html/>")
        output.add("img/a.png", picture)
        output.add("fonts/arial", font, 0)
        print(output.get_resource_path(picture), output.get_resource_path(z.FontData("Arial")), output.get_resource_path(image(b"other")))
        # an interface view of a file passes as itself; the values are the managed side's
        output.bind_resource(w.IOutputFile._cast_to(page).value, "start")
        output.bind_resource(output_file=page, obj=7)
        output.bind_resource(page, picture)
        print(output.get_resource_path("start"), output.get_resource_path(7), output.get_resource_path(7.0),
              output.get_resource_path(obj=picture), output.get_resource_path("index.html"))
        other = w.WebDocument(w.WebDocumentOptions()).output.add("index.html", "")
        for args in ((other, 1), (None, 1), (page, None), ("index.html", 1), (page, {})):
            print(attempt(lambda: output.bind_resource(*args)))
        print(attempt(lambda: output.get_resource_path({})), attempt(lambda: output.get_resource_path(None)))
    """).stdout.splitlines()
    assert out == [
        "img/a.png fonts/arial None",
        "index.html index.html None index.html None",
        "RuntimeError: Proxy error(System.ArgumentException): The file is not one of this output's files. (Parameter 'outputFile')",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'outputFile')",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'obj')",
        "TypeError: can't build IOutputFile value from 'str'",
        "TypeError: unknown variant type",
        "TypeError: unknown variant type "
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'obj')",
    ]


def test_an_output_file_writes_itself_into_python_and_managed_streams(build, tmp_path):
    out = build.run(prelude=PRELUDE, code="""
        f = w.WebDocument(w.WebDocumentOptions()).output.add("a.txt", "text")
        view = w.IOutputFile._cast_to(f).value
        with open(%r, "wb") as handle:
            f.write(handle)
            view.write(stream=handle)
        print(open(%r, "rb").read(), written(view), written(f))
        print(attempt(lambda: f.write("a.txt")), attempt(lambda: view.write(b"")))
        print(attempt(lambda: f.write(None)))
    """ % (str(tmp_path / "out"), str(tmp_path / "out"))).stdout.splitlines()
    assert out == [
        "b'texttext' b'text' b'text'",
        "TypeError: can't build Stream from 'str' TypeError: can't build Stream from 'bytes'",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'stream')",
    ]


def test_a_saved_document_hands_every_file_to_its_saver(build, tmp_path):
    out = build.run(prelude=PRELUDE, code="""
        os.chdir(%r)
        o = w.WebDocumentOptions()
        d = w.WebDocument(o)
        d.output.add("index.html", "<html/>")
        d.output.add("img/a.png", image(b"png data"))
        d.output.add("deep/er/notes.txt", "notes")
        d.save()
        print(sorted((os.path.relpath(os.path.join(r, n)), open(os.path.join(r, n), "rb").read())
                     for r, _, names in os.walk(".") for n in names))
        # the saver is the options' at the time of saving
        o.output_saver = None
        print(attempt(d.save))
        # the saver also stores a single file when asked
        saver = w.WebDocumentOptions().output_saver
        saver.save("single.txt", d.output.add("x", "single"))
        saver.save(path="view.txt", output_file=w.IOutputFile._cast_to(d.output.add("y", "view")).value)
        print(open("single.txt").read(), open("view.txt").read())
        for args in ((None, d.output.add("z", "")), ("none.txt", None), ("x.txt", "text"), (5, None)):
            print(attempt(lambda: saver.save(*args)))
        print(os.path.exists("none.txt"))
    """ % str(tmp_path)).stdout.splitlines()
    assert out == [
        str([("deep/er/notes.txt", b"notes"), ("img/a.png", b"png data"), ("index.html", b"<html/>")]),
        "RuntimeError: Proxy error(System.InvalidOperationException): The web document's options name no output saver.",
        "single view",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'path')",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'outputFile')",
        "TypeError: can't build IOutputFile value from 'str'",
        "TypeError: can't build String from 'int'",
        "False",
    ]


def test_the_template_engine_compiles_its_templates_against_models(build):
    out = build.run(prelude=PRELUDE, code="""
        import datetime, decimal
        engine = w.WebDocumentOptions().template_engine
        p = z.Presentation()
        engine.add_template("plain", "<b>{{model}}</b>{{ model }}", None)
        engine.add_template(key="deck", template="first {{model.FirstSlideNumber}} of {{model}}", model_type=p.get_type())
        print([engine.compile("plain", m) for m in (5, "text", None, 2.5, True, decimal.Decimal("1.5"),
                                                   datetime.date(2026, 3, 1))])
        print(engine.compile(key="deck", model=p))
        # a template added again under its key replaces the earlier one
        engine.add_template("plain", "again {{model}}", None)
        print(engine.compile("plain", 1))
        print(engine.compile("plain", [1, "two", (3.5, None)]))
        for args in (("deck", 3), ("missing", 1), ("plain", {}), (None, 1), (5, 1)):
            print(attempt(lambda: engine.compile(*args)))
        engine.add_template("bad", "{{model.Missing}}", None)
        print(attempt(lambda: engine.compile("bad", p)))
        for args in ((None, "t", None), ("k", None, None), ("k", "t", "Presentation")):
            print(attempt(lambda: engine.add_template(*args)))
    """).stdout.splitlines()
    assert out == [
        str(["<b>5</b>5", "<b>text</b>text", "<b></b>", "<b>2.5</b>2.5", "<b>true</b>true", "<b>1.5</b>1.5",
             "<b>03/01/2026 00:00:00</b>03/01/2026 00:00:00"]),
        "first 1 of Zelkor.Zeduva.Presentation",
        "again 1",
        "again 1, two, 3.5, ",
        "RuntimeError: Proxy error(System.ArgumentException): The template 'deck' takes a model of the type "
        "Zelkor.Zeduva.Presentation. (Parameter 'model')",
        "RuntimeError: Proxy error(System.Collections.Generic.KeyNotFoundException): No template is held under 'missing'.",
        "TypeError: unknown variant type",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'key')",
        "TypeError: can't build String from 'int'",
        "RuntimeError: Proxy error(System.ArgumentException): The model has no property 'Missing'. (Parameter 'model')",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'key')",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'template')",
        "TypeError: can't build Type value from 'str'",
    ]


def test_a_new_store_holds_no_key(build):
    out = build.run(prelude=PRELUDE, code="""
        s = w.Storage()
        print(s.contains_key("a"), s.contains_key(key=""), s.contains_key(None), attempt(lambda: s.contains_key(5)),
              attempt(lambda: s.contains_key()).split(":")[0])
    """).stdout.splitlines()
    assert out == ["False False False TypeError: can't build String from 'int' TypeError"]
