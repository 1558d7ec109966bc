"""Generated classes and interfaces on the real runtime, shown on the interruption tokens:
construction, members, result wrapping by implicit interface, static fields, registration,
markers, equality and the cast built-ins; and every object of a deck wrapped as its own class."""

from interpreter_messages import noargs

PRELUDE = """
import zelkor.zeduva as z
from probe import attempt_repr as attempt
"""

TYPES = ["IInterruptionToken", "IInterruptionTokenSource", "InterruptionToken", "InterruptionTokenSource"]


def test_types_are_registered_with_their_markers_and_tables(build):
    out = build.run(prelude=PRELUDE, code="""
        for name in %r:
            t = getattr(z, name)
            d = t.__dict__
            print(name, t.__module__, t.__doc__, t.__bases__ == (object,),
                  d.get("_zelkor_clr_host", "-"), d.get("_zelkor_clr_castable_obj", "-"),
                  sorted(i.__name__ for i in d.get("_additional_interfaces", ())),
                  d.get("_additional_interfaces") == d.get("_implicit_interfaces"),
                  [k for k in d if not k.startswith("__") and not k.startswith("_z") and k not in
                   ("_additional_interfaces", "_implicit_interfaces")])
        print(attempt(lambda: type("Sub", (z.InterruptionToken,), {})))
    """ % TYPES).stdout.splitlines()
    builtins = "'get_type', '_type_of', '_cast_to', '_cast_from', '_reinterpret_obj', '_cast_as', '_is_assignable'"
    assert out[0] == (f"IInterruptionToken zelkor.zeduva None True None None [] True "
                      f"['throw_if_interruption_requested', {builtins}, 'is_interruption_requested']")
    assert out[1] == (f"IInterruptionTokenSource zelkor.zeduva None True None None [] True "
                      f"['interrupt', {builtins}, 'token', 'is_interruption_requested']")
    assert out[2] == (f"InterruptionToken zelkor.zeduva None True None None ['IInterruptionToken'] True "
                      f"['throw_if_interruption_requested', {builtins}, 'is_interruption_requested', 'none']")
    assert out[3] == (f"InterruptionTokenSource zelkor.zeduva None True None None ['IInterruptionTokenSource'] True "
                      f"['interrupt', {builtins}, 'token', 'is_interruption_requested']")
    assert out[4].startswith("TypeError: type 'zelkor.zeduva.InterruptionToken' is not an acceptable base type")


def test_a_source_interrupts_its_token(build):
    out = build.run(prelude=PRELUDE, code="""
        source = z.InterruptionTokenSource()
        token = source.token
        print(type(token).__name__, source.is_interruption_requested, token.is_interruption_requested,
              token.throw_if_interruption_requested())
        print(source.interrupt(), source.is_interruption_requested, token.is_interruption_requested)
        print(attempt(token.throw_if_interruption_requested))
        # Every read makes a new wrapper of the same managed token.
        again = source.token
        print(again is token, again == token, hash(again) == hash(token), token != again)
        print(str(source), repr(token) == str(token))
        print(attempt(lambda: source.interrupt(1)), attempt(lambda: setattr(source, "token", None)))
    """).stdout.splitlines()
    assert out[0] == "InterruptionToken False False None"
    assert out[1] == "None True True"
    assert out[2] == "RuntimeError: Proxy error(System.OperationCanceledException): The operation was interrupted."
    assert out[3] == "False True True False"
    assert out[4] == "Zelkor.Zeduva.InterruptionTokenSource True"
    assert out[5] == (f"TypeError: {noargs('InterruptionTokenSource.interrupt')} (1 given) "
                      "AttributeError: attribute 'token' of 'zelkor.zeduva.InterruptionTokenSource' objects is not "
                      "writable")


def test_construction(build):
    out = build.run(prelude=PRELUDE, code="""
        for call in (z.InterruptionToken, z.IInterruptionToken, lambda: z.InterruptionTokenSource(1),
                     lambda: z.InterruptionTokenSource(x=1)):
            print(attempt(call))
        source = z.InterruptionTokenSource()
        source.__init__()  # a second construction replaces (and releases) the managed object
        print(source.is_interruption_requested)
        bare = z.InterruptionTokenSource.__new__(z.InterruptionTokenSource)
        print(attempt(lambda: bare.is_interruption_requested), attempt(bare.interrupt), attempt(lambda: hash(bare)))
        print(attempt(lambda: bare == bare), attempt(lambda: bare == source), repr(bare).startswith("<zelkor.zeduva."))
    """).stdout.splitlines()
    assert out[0] == "TypeError: type has no available constructor"
    assert out[1] == "TypeError: type has no available constructor"
    assert out[2] == "TypeError: InterruptionTokenSource() takes at most 0 arguments (1 given)"
    assert out[3].startswith("TypeError: ") and "keyword argument" in out[3]
    assert out[4] == "False"
    uninitialized = "ValueError: 'zelkor.zeduva.InterruptionTokenSource' object is not initialized: it holds no .Net object"
    assert out[5] == f"{uninitialized} {uninitialized} {uninitialized}"
    assert out[6] == f"True {uninitialized} True"


def test_construction_without_arguments_calls_the_constructor_without_parameters(build):
    # An empty keyword dictionary is no argument either, also in a group whose parameterless
    # overload comes second; any argument still goes through the matching of every overload.
    out = build.run(prelude=PRELUDE + "import probe\n", code="""
        H = z.export.HtmlOptions
        for make in (lambda: z.InterruptionTokenSource(**{}), lambda: H(*(), **{}),
                     lambda: H(**{"link_embed_controller": None}), lambda: H(other=None)):
            result, entries = probe.entries_of(make)
            print(result.split(":")[0] if isinstance(result, str) else type(result).__name__, entries)
    """).stdout.splitlines()
    assert out == ["InterruptionTokenSource ['ctor_000_InterruptionTokenSource()']",
                   "HtmlOptions ['ctor_001_HtmlOptions()']", "HtmlOptions ['ctor_000_HtmlOptions(null)']",
                   "TypeError []"]


def test_a_type_made_before_a_run_that_refuses_its_binding_is_refused_in_that_run(build):
    # Creation remembers that a type's host state passed; a run that binds anew under a refusal
    # (in the same warm worker) must still refuse the type, also as a result, and the run after it
    # make it again.
    refused = "WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_Interrup_FE9D941E.get_IsInterruptionRequested"
    code = """
        source = z.InterruptionTokenSource()
        print(attempt(lambda: type(source.token).__name__), attempt(lambda: type(z.InterruptionToken()).__name__))
    """
    out = [build.run(prelude=PRELUDE, code=code, **env).stdout.splitlines()
           for env in ({}, {"env": build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=refused)}, {})]
    made = ["'InterruptionToken' TypeError: type has no available constructor"]
    assert out[0] == made and out[2] == made
    first, second = out[1][0].split(" TypeError: ")
    assert first.startswith("TypeError: ") and "'get_IsInterruptionRequested' not found" in first
    assert "'get_IsInterruptionRequested' not found" in second


def test_static_field_reads_on_the_class_and_on_instances(build):
    out = build.run(prelude=PRELUDE, code="""
        T = z.InterruptionToken
        none = T.none
        print(type(none).__name__, none.is_interruption_requested, T.none == none, T.none is none,
              none.none == none, type(T.__dict__["none"]).__name__)
        print(attempt(lambda: setattr(T, "none", None)))
    """).stdout.splitlines()
    assert out[0] == "InterruptionToken False True False True _FieldDescrType"
    assert out[1] == "TypeError: " + build.static_type_setattr_error("none", "zelkor.zeduva.InterruptionToken")


def test_cast_builtins(build):
    out = build.run(prelude=PRELUDE, code="""
        source = z.InterruptionTokenSource()
        token, T, I = source.token, z.InterruptionToken, z.IInterruptionToken
        print(T._cast_to(token), I._cast_to(token), T._cast_to(source), T._cast_to(5), T._cast_to(None))
        print(T._cast_as(token), T._cast_as(None), I._cast_as(source), token._cast_from(token))
        print(T._is_assignable(token), T._is_assignable(source), I._is_assignable(token), I._is_assignable(None),
              z.IInterruptionTokenSource._is_assignable(source))
        print(attempt(lambda: I._reinterpret_obj(1)), attempt(lambda: T._reinterpret_obj(1)))
        print(type(T._type_of()).__name__, type(token.get_type()).__name__)
        cast = I._cast_to(token)
        print(type(cast.value).__name__)
    """).stdout.splitlines()
    ok = "<CastResult status=1 value=Zelkor.Zeduva.InterruptionToken>"
    empty = "<CastResult status=0 value=None>"
    assert out[0] == f"{ok} {ok} {empty} {empty} {empty}"
    assert out[1] == f"{ok} {empty} {empty} {empty}"
    assert out[2] == "True False True False True"
    assert out[3] == ("TypeError: cannot convert from  'int' to 'zelkor.zeduva.IInterruptionToken' "
                      "TypeError: _reinterpret_obj() expects a .Net Object argument, got a int object")
    assert out[4] == "Type Type"
    assert out[5] == "IInterruptionToken"  # a cast result is exactly the type asked for


def test_type_queries_hold_one_handle_per_type(build):
    # Every call used to leave a new GC handle behind; a leak shows as as many live handles as calls.
    out = build.run(prelude=PRELUDE, code="""
        import zelkor.bytepipe as bp
        I = z._wrpgen._interop
        token = z.InterruptionTokenSource().token
        queries = {"class": z.InterruptionToken._type_of, "interface": z.IInterruptionToken._type_of,
                   "instance": token.get_type, "enumeration": z.LoadFormat._type_of,
                   "member": z.LoadFormat.PPT.get_type, "interop": I._IListWrapper._type_of,
                   "stream": I._StreamWrapper._type_of, "companion": bp.FileMode._type_of,
                   "companion member": bp.FileMode.OPEN.get_type}
        first = {name: query() for name, query in queries.items()}
        for name, query in queries.items():
            print(name, len({query().handle for _ in range(10000)}), query() == first[name])
        # A type object kept from before still names its type.
        print(attempt(lambda: z.LoadFormat._reinterpret_obj(first["enumeration"]))[:54])
    """).stdout.splitlines()
    assert out[:-1] == [f"{name} 1 True" for name in ["class", "interface", "instance", "enumeration", "member",
                                                      "interop", "stream", "companion", "companion member"]]
    assert out[-1] == "RuntimeError: Proxy error(System.InvalidCastException)"


def test_every_object_of_a_deck_comes_back_as_its_own_class(build):
    # The wrapper type of each object is named after its managed class: a shape of every kind the
    # shape collection adds, read back by index, by iteration and inside a group, and every format
    # the format factory makes, through the class and through the interface.
    out = build.run(prelude=PRELUDE, code="""
        import ctypes, pathlib, probe
        type_name = probe.managed("TypeName", ctypes.py_object, ctypes.c_void_p, cls="Zelkor.WrpGen.Testing.HandleProbe")
        ST = z.ShapeType
        p = z.Presentation()
        c = p.zeduva[0].shapes
        c.clear()
        added = [
            c.add_auto_shape(ST.RECTANGLE, 1, 2, 3, 4), c.add_connector(ST.BENT_CONNECTOR3, 1, 2, 3, 4),
            c.add_math_shape(1, 2, 3, 4), c.add_chart(z.charts.ChartType.CLUSTERED_COLUMN, 1, 2, 3, 4),
            c.add_table(1, 2, [10], [5]), c.add_picture_frame(ST.RECTANGLE, 1, 2, 3, 4, None),
            c.add_video_frame(1, 2, 3, 4, "a.mp4"), c.add_audio_frame_cd(1, 2, 3, 4),
            c.add_audio_frame_linked(1, 2, 3, 4, "a.wav"), c.add_audio_frame_embedded(1, 2, 3, 4, None),
            c.add_ole_object_frame(1, 2, 3, 4, None), c.add_zoom_frame(1, 2, 3, 4, None),
            c.add_section_zoom_frame(1, 2, 3, 4, None, None), c.add_summary_zoom_frame(1, 2, 3, 4),
            c.add_smart_art(1, 2, 3, 4, z.smartart.SmartArtLayoutType.ALTERNATING_FLOW), c.add_group_shape(),
        ]
        group = added[-1]
        group.shapes.add_math_shape(1, 2, 3, 4)
        group.shapes.add_clone(added[0])
        math_text = c[2].text_frame
        factories = [z.FormatFactory(), z.IFormatFactory._cast_to(z.FormatFactory()).value]
        formats = [make() for f in factories
                   for make in (f.create_portion_format, f.create_paragraph_format, f.create_text_frame_format)]
        objects = added + [c[i] for i in range(len(c))] + list(c) + list(group.shapes) + [math_text] + formats
        print(len(objects), [(type(x).__name__, type_name(x.get_type().handle)) for x in objects
                             if type(x).__name__ != type_name(x.get_type().handle)])
    """).stdout.splitlines()
    assert out == ["57 []"]
