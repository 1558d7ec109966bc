"""Custom XML parts and their collection through the real runtime: the four types as Python sees
them, the add overloads of the class and the interface (which number them differently), the item
and slice access, removal, a part's properties with the refusals of their values, and the parts of
a whole presentation."""

PRELUDE = """
import ctypes, io, uuid, probe
from probe import attempt, Out
import zelkor.zeduva as z
lib = ctypes.PyDLL(z.__file__)
to_py = getattr(lib, "_Z41wrpPy_conv_clr_to_py_2884BAA2_ICustomDataRK14PyObjectOutArg")
to_py.restype, to_py.argtypes = ctypes.py_object, [ctypes.POINTER(Out)]
_make = probe.managed("Make", ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out), cls="Zelkor.WrpGen.Testing.CustomDataProbe")
def parts():
    out = Out()
    assert _make(0, ctypes.byref(out)) == 0
    return to_py(ctypes.byref(out)).custom_xml_parts
def as_interface(c):
    return z.ICustomXmlPartCollection._cast_to(c).value
probe.managed("Enable", None, ctypes.c_int)(1)
calls = probe.taken
"""

BUILTINS = ["get_type", "_type_of", "_cast_to", "_cast_from", "_reinterpret_obj", "_cast_as", "_is_assignable"]
MARKERS = ["_additional_interfaces", "_implicit_interfaces", "_zelkor_clr_host", "_zelkor_clr_castable_obj"]
COLLECTION = ["contains", "count", "copy", "add", "remove_at", "remove", "clear"] + BUILTINS + [
    "length", "as_i_collection", "as_i_enumerable"]
REFUSED = "TypeError: type has no available constructor"


def test_the_four_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for T in (z.CustomXmlPart, z.ICustomXmlPart, z.CustomXmlPartCollection, z.ICustomXmlPartCollection):
            own = vars(T)
            print(repr((T.__bases__, sorted(t.__name__ for t in own.get("_additional_interfaces", ())),
                        [n for n in own if not n.startswith("__")], attempt(T))))
    """).stdout.splitlines()
    assert out == [
        repr(((object,), ["ICustomXmlPart"],
              ["remove"] + BUILTINS + ["xml_data", "xml_as_string", "item_id", "namespace_schemas"] + MARKERS, REFUSED)),
        repr(((object,), [],
              ["remove"] + BUILTINS + ["xml_as_string", "xml_data", "item_id", "namespace_schemas"] + MARKERS[2:], REFUSED)),
        repr(((object,), ["ICustomXmlPartCollection", "_IColWrapper", "_IterableWrapper"], COLLECTION + MARKERS, REFUSED)),
        repr(((object,), ["_IColWrapper", "_IterableWrapper"], COLLECTION + MARKERS, REFUSED)),
    ]


def test_add_tries_the_overloads_in_each_types_own_order(build):
    out = build.run(prelude=PRELUDE, code="""
        c = parts()
        i = as_interface(c)
        for coll in (c, i):
            print(type(coll).__name__)
            calls()
            made = [coll.add("<a/>"), coll.add(b"<b/>"), coll.add(bytearray(b"<c/>")), coll.add(io.BytesIO(b"<d/>")),
                    coll.add(xml_data=memoryview(b"<e/>")), coll.add(xml_string="<f/>"), coll.add(input_stream=io.BytesIO(b"<g/>"))]
            print([type(p).__name__ for p in made], [p.xml_as_string for p in made])
            print(attempt(lambda: coll.add(None)).split("(")[0])
            print(attempt(lambda: coll.add(5)))
            print([e for e in calls() if "_Add(" in e])
    """).stdout.splitlines()
    klass, iface = "WrpCs_CustomXm_59489706", "WrpCs_ICustomX_1077937C"
    texts = str(["<a/>", "<b/>", "<c/>", "<d/>", "<e/>", "<f/>", "<g/>"])
    assert out[0:2] == ["CustomXmlPartCollection", str(["CustomXmlPart"] * 7) + " " + texts]
    assert out[2] == "RuntimeError: Proxy error"
    assert out[3] == "TypeError: " + str([
        "can't build String from 'int'", "can't build byte[] from 'int'", "can't build Stream from 'int'"])
    # The class numbers its string add 000 and its bytes add 001; None reaches the string add, and an
    # argument that no overload takes reaches nothing.
    assert out[4] == str([
        f"{klass}.call_000_Add('<a/>')", f"{klass}.call_001_Add(byte[4])", f"{klass}.call_001_Add(byte[4])",
        f"{klass}.call_002_Add(PythonStream)", f"{klass}.call_001_Add(byte[4])", f"{klass}.call_000_Add('<f/>')",
        f"{klass}.call_002_Add(PythonStream)", f"{klass}.call_000_Add(null)"])
    assert out[5:7] == ["ICustomXmlPartCollection", str(["CustomXmlPart"] * 7) + " " + texts]
    assert out[7] == "RuntimeError: Proxy error"
    assert out[8] == "TypeError: " + str([
        "can't build byte[] from 'int'", "can't build String from 'int'", "can't build Stream from 'int'"])
    # The interface numbers them the other way round; None reaches its bytes add.
    assert out[9] == str([
        f"{iface}.call_001_Add('<a/>')", f"{iface}.call_000_Add(byte[4])", f"{iface}.call_000_Add(byte[4])",
        f"{iface}.call_002_Add(PythonStream)", f"{iface}.call_000_Add(byte[4])", f"{iface}.call_001_Add('<f/>')",
        f"{iface}.call_002_Add(PythonStream)", f"{iface}.call_000_Add(null)"])


def test_items_slices_iteration_and_removal(build):
    out = build.run(prelude=PRELUDE, code="""
        for c in (parts(), as_interface(parts())):
            for text in ("<p0/>", "<p1/>", "<p2/>", "<p3/>"):
                c.add(text)
            print(len(c), c.length, c[-1].xml_as_string, [p.xml_as_string for p in c[::2]], c[4:], c[1:1])
            print(type(iter(c)).__name__, [p.xml_as_string for p in c] == [c[k].xml_as_string for k in range(4)])
            for key in (4, 2**32, -5, "0"):
                print(attempt(lambda: c[key]))
            print(attempt(lambda: c.__setitem__(0, c[0])).split(":")[0], attempt(lambda: c.__delitem__(0)).split(":")[0])
            first = c[0]
            print(c.remove(first), c.remove(first), c.remove(None), attempt(lambda: c.remove(5)), attempt(lambda: c.remove(c)))
            c[0].remove()
            c.remove_at(index=0)
            print([p.xml_as_string for p in c.copy()])
            c.clear()
            print(len(c))
    """).stdout.splitlines()
    for n, name in ((0, "CustomXmlPartCollection"), (10, "ICustomXmlPartCollection")):
        assert out[n:n + 10] == [
            "4 4 <p3/> ['<p0/>', '<p2/>'] [] []",
            "_IterWrapper_6EFC3F25 True",
            "IndexError: list index out of range", "IndexError: list index out of range",
            "IndexError: list index out of range", "TypeError: list indices must be integers or slices, not str",
            # No item assignment or deletion: the collection changes only through its methods.
            "AttributeError AttributeError",
            "True False False TypeError: can't build ICustomXmlPart value from 'int' "
            f"TypeError: can't build ICustomXmlPart value from 'zelkor.zeduva.{name}'",
            "['<p3/>']",
            "0"]

def test_a_parts_properties_and_the_refusals_of_their_values(build):
    out = build.run(prelude=PRELUDE, code="""
        c = parts()
        p = c.add("<r xmlns='urn:one' xmlns:b='urn:two'/>")
        for part in (p, z.ICustomXmlPart._cast_to(p).value):
            print(type(part).__name__, type(part.item_id).__name__, type(part.namespace_schemas).__name__, list(part.namespace_schemas))
            u = uuid.UUID("00112233-4455-6677-8899-aabbccddeeff")
            part.item_id = u
            print(part.item_id == u, part.item_id.bytes_le == u.bytes_le)
            for data in (b"<x/>", bytearray(b"<y/>"), memoryview(b"<z/>")):
                part.xml_data = data
                print(repr(part.xml_data), part.xml_as_string)
            part.xml_as_string = "<\\u20ac/>"
            print(repr(part.xml_data))
            for name, value in (("item_id", str(u)), ("item_id", None), ("xml_data", 1), ("xml_as_string", 1),
                                ("xml_as_string", b"<b/>")):
                print(attempt(lambda: setattr(part, name, value)))
            print(attempt(lambda: setattr(part, "xml_data", memoryview(b"abcd")[::2])).split(":")[0])
            print(attempt(lambda: delattr(part, "xml_data")).split(":")[0], part.xml_as_string)
    """).stdout.splitlines()
    per_part = lambda name, schemas: [
        f"{name} UUID _ArrayWrapper_CBE911FC {schemas}",
        # The UUID comes back from the 16 bytes the managed side wrote, in bytes_le order.
        "True True",
        "bytearray(b'<x/>') <x/>", "bytearray(b'<y/>') <y/>", "bytearray(b'<z/>') <z/>",
        "bytearray(b'<\\xe2\\x82\\xac/>')",
        "TypeError: can't build Guid from 'str'", "TypeError: can't build Guid from 'NoneType'",
        "TypeError: can't build byte[] from 'int'", "TypeError: can't build String from 'int'",
        "TypeError: can't build String from 'bytes'",
        # A strided view is refused before any call.
        "BufferError",
        # Deleting a property is refused and leaves the part as it was.
        "TypeError <\u20ac/>"]
    assert out == per_part("CustomXmlPart", "['urn:one', 'urn:two']") + per_part("ICustomXmlPart", "[]")


def test_all_custom_xml_parts_are_the_presentations_then_those_of_its_slides_layouts_and_masters(build):
    # Each page's parts come with those of the shapes on it, at any depth (in a group too), a
    # slide's notes page after it and the notes and handout masters last, live and reopened.
    out = build.run(prelude=PRELUDE, code="""
        from decks import reloaded
        p = z.Presentation()
        second = p.zeduva.add_empty_slide(p.layout_zeduva[1])
        box = second.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10)
        inner = p.masters[0].shapes.add_group_shape().shapes.add_auto_shape(z.ShapeType.ELLIPSE, 0, 0, 5, 5)
        notes = p.zeduva[0].notes_slide_manager.add_notes_slide()
        notes_master = p.master_notes_slide_manager.set_default_master_notes_slide()
        handout = p.master_handout_slide_manager.set_default_master_handout_slide()
        drawn = handout.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10)
        for owner, xml in ((p.masters[0], "<master/>"), (p.layout_zeduva[2], "<layout2/>"), (second, "<slide2/>"),
                           (p.layout_zeduva[0], "<layout0/>"), (p.zeduva[0], "<slide1/>"), (p, "<deck/>"),
                           (p, "<deck2/>"), (box, "<box/>"), (inner, "<inner/>"), (notes, "<notes/>"),
                           (notes_master, "<notes-master/>"), (drawn, "<handout-box/>")):
            owner.custom_data.custom_xml_parts.add(xml)
        print([x.xml_as_string for x in p.all_custom_xml_parts], len(z.Presentation().all_custom_xml_parts))
        print([x.xml_as_string for x in reloaded(p).all_custom_xml_parts] == [x.xml_as_string for x in p.all_custom_xml_parts])
        second.custom_data.custom_xml_parts[0].remove()
        box.custom_data.custom_xml_parts[0].remove()
        print([x.xml_as_string for x in p.all_custom_xml_parts])
    """).stdout.splitlines()
    assert out == [
        "['<deck/>', '<deck2/>', '<slide1/>', '<notes/>', '<slide2/>', '<box/>', '<layout0/>', '<layout2/>', '<master/>', "
        "'<inner/>', '<notes-master/>', '<handout-box/>'] 0",
        "True",
        "['<deck/>', '<deck2/>', '<slide1/>', '<notes/>', '<layout0/>', '<layout2/>', '<master/>', '<inner/>', '<notes-master/>', "
        "'<handout-box/>']",
    ]


def test_text_that_utf8_cannot_hold_is_refused_and_the_part_keeps_its_data(build):
    # A lone surrogate has no UTF-8 form: the text is refused, naming its position, not replaced.
    out = build.run(prelude=PRELUDE, code="""
        c = parts()
        p = c.add("<a/>")
        for text in ("<\\ud800/>", "<b>\\udfff</b>", "\\udc80"):
            print(attempt(lambda: setattr(p, "xml_as_string", text)), repr(p.xml_data))
            print(attempt(lambda: c.add(text)), len(c))
        p.xml_as_string = "<\\U0001f600/>"
        print(p.xml_as_string == "<\\U0001f600/>", len(p.xml_data))
        print(attempt(lambda: z.SvgImage("<svg>\\ud800</svg>")))
    """).stdout.splitlines()
    refusal = "RuntimeError: Proxy error(System.Text.EncoderFallbackException): Unable to translate Unicode character "
    assert out[:6] == [
        refusal + "\\\\uD800 at index 1 to specified code page. bytearray(b'<a/>')",
        refusal + "\\\\uD800 at index 1 to specified code page. 1",
        refusal + "\\\\uDFFF at index 3 to specified code page. bytearray(b'<a/>')",
        refusal + "\\\\uDFFF at index 3 to specified code page. 1",
        refusal + "\\\\uDC80 at index 0 to specified code page. bytearray(b'<a/>')",
        refusal + "\\\\uDC80 at index 0 to specified code page. 1",
    ]
    assert out[6] == "True 7"
    assert out[7] == refusal + "\\\\uD800 at index 5 to specified code page."
