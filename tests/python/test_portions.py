"""Portions over real managed objects: the types as Python sees them (the portion, its collection
and its factory, with their interfaces), the road of a paragraph's portions (read, replaced,
inserted and removed by index and by value), a portion's text, format and field, its copies and
its place on the slide, the overloads that decide a call and the refusals before anything
reaches the managed side."""
import probe

PRELUDE = """
import ctypes, decks, probe
from probe import attempt, Out
import zelkor.zeduva as z
from decks import texts
# an object of a managed type without a wrapper of its own, which comes back as the interface
from decks import text_body as plain
def paragraph(text):
    p, slide, _, tf = decks.framed(text)
    return p, slide, tf.paragraphs[0]
def entries(call):
    return probe.calls(call, arguments=False)
"""

NONE = "TypeError: type has no available constructor"
PORTION = ["add_field", "remove_field", "get_rect", "get_coordinates", "get_type", "portion_format", "text", "field",
           "as_i_slide_component", "slide", "as_i_presentation_component", "presentation"]
COMPONENT = ["IPresentationComponent", "ISlideComponent"]

# type: (both interface sets, what calling the type gives, its tables in order)
TYPES = {
    "Portion": (["IPortion"] + COMPONENT, "Portion", PORTION),
    "IPortion": (COMPONENT, NONE, PORTION),
    "PortionCollection": (["IPortionCollection", "_IterableWrapper"], NONE,
                          ["add", "index_of", "insert", "clear", "contains", "copy_to", "remove", "remove_at",
                           "get_type", "count", "is_read_only", "as_i_enumerable"]),
    "IPortionCollection": (["_IterableWrapper"], NONE,
                           ["add", "index_of", "insert", "clear", "contains", "remove", "remove_at", "get_type",
                            "count", "as_i_enumerable"]),
    "PortionFactory": (["IPortionFactory"], "PortionFactory", ["create_portion", "get_type"]),
    "IPortionFactory": ([], NONE, ["create_portion", "get_type"]),
}


def test_the_types_as_python_sees_them(build):
    got, expected = probe.object_surfaces(build, TYPES)
    assert got == expected
    out = build.run(prelude=PRELUDE, code="""
        print(attempt(lambda: z.PortionFactory(1)))
    """).stdout.splitlines()
    assert out == [
        "TypeError: PortionFactory() takes at most 0 arguments (1 given)"]


def test_a_paragraphs_portions_are_replaced_inserted_and_removed(build):
    out = build.run(prelude=PRELUDE, code="""
        p, slide, para = paragraph("first")
        c = para.portions
        a = c[0]
        print(type(c).__name__, c.count, texts(c), type(a).__name__, a.slide == slide, a.presentation == p,
              c.is_read_only, type(c.as_i_enumerable).__name__, type(a.as_i_slide_component).__name__)
        # reading: no length, a negative index reaches the managed side, membership walks the items
        print(attempt(lambda: len(c)), attempt(lambda: c[-1]), attempt(lambda: c[1]), attempt(lambda: c[2 ** 40]),
              attempt(lambda: c[0:1]), a in c, z.Portion() in c, c.contains(a), c.index_of(z.Portion()))
        # the road: a portion's text shows in its paragraph's and its frame's text
        c[0].text = "changed"
        print(para.text, repr(para.text), c[0] == a)
        b, d = z.Portion(" second"), z.PortionFactory().create_portion(" third")
        c.add(b)
        c.insert(0, d)
        c.add(value=a)
        print(texts(c), c.index_of(b), c.index_of(item=a), c[3] == a, b.slide == slide, para.text)
        # replacing: the new portion takes the old one's place, a held one goes in as a copy
        e = z.Portion("new")
        c[0] = e
        c[1] = c[2]
        print(texts(c), c[0] == e, c[1] == b, e.slide == slide, d.slide, c.contains(d))
        # removing
        print(c.remove(b), c.remove(b), b.slide, attempt(lambda: c.remove_at(9)))
        c.remove_at(0)
        print(texts(c), e.slide)
        c.clear()
        print(c.count, repr(para.text), a.slide)
    """).stdout.splitlines()
    oor = "IndexError: list index out of range"
    assert out == [
        "PortionCollection 1 ['first'] Portion True True False PortionCollection Portion",
        f"TypeError: object of type 'zelkor.zeduva.PortionCollection' has no len() {oor} {oor} {oor} "
        "TypeError: sequence index must be integer, not 'slice' True False True -1",
        "changed 'changed' True",
        "[' third', 'changed', ' second', 'changed'] 2 1 False True  thirdchanged secondchanged",
        "['new', ' second', ' second', 'changed'] True False True None False",
        "True False None RuntimeError: Proxy error(System.ArgumentOutOfRangeException): Index was out of range. "
        "Must be non-negative and less than the size of the collection. (Parameter 'index')",
        "[' second', 'changed'] None",
        "0 '' None",
    ]


def test_constructors_copies_and_the_factory(build):
    out = build.run(prelude=PRELUDE, code="""
        p, slide, para = paragraph("bold")
        a = para.portions[0]
        a.portion_format.font_bold = z.NullableBool.TRUE
        a.add_field("slidenum")
        f = z.PortionFactory()
        for made in (z.Portion(), z.Portion("x"), z.Portion(str="x"), z.Portion(None), z.Portion(a), z.Portion(portion=a),
                     f.create_portion(), f.create_portion("x"), f.create_portion(None), f.create_portion(a),
                     f.create_portion(portion=a)):
            print(type(made).__name__, repr(made.text), made.portion_format.font_bold.name,
                  made.field.type.internal_string if made.field else None, made.slide, made == a)
        for call in (lambda: z.Portion(5), lambda: z.Portion(portion=None), lambda: f.create_portion(5),
                     lambda: f.create_portion(portion=None), lambda: z.Portion("a", "b")):
            print(attempt(call))
        # a copy is a portion of its own
        copy = z.Portion(a)
        copy.text = "copy"
        copy.portion_format.font_bold = z.NullableBool.FALSE
        print(a.text, a.portion_format.font_bold.name, copy.portion_format == a.portion_format)
    """).stdout.splitlines()
    empty = "'' NOT_DEFINED None None False"
    copy = "'bold' TRUE slidenum None False"
    nulls = "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null."
    assert out == [
        f"Portion {empty}", "Portion 'x' NOT_DEFINED None None False", "Portion 'x' NOT_DEFINED None None False",
        f"Portion {empty}", f"Portion {copy}", f"Portion {copy}",
        f"Portion {empty}", "Portion 'x' NOT_DEFINED None None False", f"Portion {empty}", f"Portion {copy}",
        f"Portion {copy}",
        "TypeError: ['Portion() takes at most 0 arguments (1 given)', \"can't build String from 'int'\", "
        "\"can't build Portion value from 'int'\"]",
        f"{nulls} (Parameter 'portion')",
        "TypeError: ['create_portion() takes at most 0 arguments (1 given)', \"can't build String from 'int'\", "
        "\"can't build IPortion value from 'int'\"]",
        f"{nulls} (Parameter 'source')",
        "TypeError: ['Portion() takes at most 0 arguments (2 given)', 'Portion() takes at most 1 argument (2 given)', "
        "'Portion() takes at most 1 argument (2 given)']",
        "bold TRUE False",
    ]


def test_a_portions_field_and_text(build):
    out = build.run(prelude=PRELUDE, code="""
        a, kind = z.Portion("date"), z.FieldType.date_time1
        print(a.field, *entries(lambda: a.add_field(kind)))
        print(type(a.field).__name__, type(a.field.type).__name__, a.field.type.internal_string)
        print(*entries(lambda: a.add_field(internal_string="custom")))
        print(a.field.type.internal_string, a.text)
        field = a.field
        field.type = z.FieldType.footer
        print(a.field.type.internal_string, *entries(a.remove_field), a.field, field.type.internal_string)
        for call in (lambda: a.add_field(None), lambda: a.add_field(1), lambda: a.add_field(internal_string=None),
                     lambda: setattr(a, "text", 1), lambda: delattr(a, "text"), lambda: setattr(a, "field", None)):
            print(*entries(call))
        class Text(str):
            pass
        a.text = Text("sub")
        b = z.Portion("b")
        b.text = None
        print(a.text, repr(b.text))
    """).stdout.splitlines()
    nulls = "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null."
    assert out == [
        "None None ['Portion_D3AD78E7.call_000_AddField']",
        "Field FieldType datetime1",
        "None ['Portion_D3AD78E7.call_001_AddField']",
        "custom date",
        "ftr None ['Portion_D3AD78E7.call_000_RemoveField'] None ftr",
        f"{nulls} (Parameter 'field_type') ['Portion_D3AD78E7.call_000_AddField']",
        "TypeError: [\"can't build IFieldType value from 'int'\", \"can't build String from 'int'\"] []",
        f"{nulls} (Parameter 'internal_string') ['Portion_D3AD78E7.call_001_AddField']",
        "TypeError: can't build String from 'int' []",
        "TypeError: can't delete the 'text' attribute of 'zelkor.zeduva.Portion' objects []",
        "AttributeError: attribute 'field' of 'zelkor.zeduva.Portion' objects is not writable []",
        "sub ''",
    ]


def test_item_assignment(build):
    out = build.run(prelude=PRELUDE, code="""
        p, slide, para = paragraph("a")
        c = para.portions
        i = plain(4, z.IPortionCollection)
        i.add(z.Portion("i"))
        def put(collection, index, value):
            collection[index] = value
        def delete(collection, index):
            del collection[index]
        for call in (
            lambda: put(c, 0, z.Portion("b")),
            lambda: put(c, 1, z.Portion("c")),
            lambda: put(c, -1, z.Portion("c")),
            lambda: put(c, 2 ** 40, z.Portion("c")),
            lambda: put(c, 0, None),
            lambda: put(c, 0, 1),
            lambda: delete(c, 0),
            lambda: put(i, 0, z.Portion("c")),
            lambda: texts(c),
        ):
            print(*entries(call))
    """).stdout.splitlines()
    oor = "IndexError: list index out of range"
    ctor = "Portion_D3AD78E7.ctor_001_Portion"
    assert out == [
        f"None ['{ctor}']",
        f"{oor} ['{ctor}']",
        f"{oor} ['{ctor}']",
        f"{oor} ['{ctor}']",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'value') []",
        "TypeError: can't build IPortion value from 'int' []",
        "ValueError: elements removing not supported []",
        f"TypeError: 'zelkor.zeduva.IPortionCollection' object does not support item assignment ['{ctor}']",
        f"['b'] {['Portion_D3AD78E7.get_Text']}",
    ]


def test_a_portion_stands_on_its_paragraphs_line(build):
    # A character is half its font height wide (18 points by default) and a line 1.2 times the
    # largest font height high; the frame's text starts at its shape's position (10, 20).
    out = build.run(prelude=PRELUDE, code="""
        p, slide, para = paragraph("ab\\rxy")
        para.portions.add(z.Portion("cde"))
        para.portions[1].portion_format.font_height = 24
        second = para.portions[0].slide.shapes[0].text_frame.paragraphs[1].portions[0]
        for portion in (*para.portions, second, z.Portion("free")):
            r, at = portion.get_rect(), portion.get_coordinates()
            print([round(v, 3) for v in (r.x, r.y, r.width, r.height)], (round(at.x, 3), round(at.y, 3)))
    """).stdout.splitlines()
    assert out == [
        "[10.0, 20.0, 18.0, 28.8] (10.0, 20.0)",
        "[28.0, 20.0, 36.0, 28.8] (28.0, 20.0)",
        "[10.0, 48.8, 18.0, 21.6] (10.0, 48.8)",
        "[0.0, 0.0, 36.0, 21.6] (0.0, 0.0)",
    ]


def test_the_interfaces_call_their_own_entries(build):
    out = build.run(prelude=PRELUDE, code="""
        c, portion, f = plain(4, z.IPortionCollection), plain(2, z.IPortion), plain(6, z.IPortionFactory)
        print(type(c).__name__, type(portion).__name__, type(f).__name__, c.count, portion.slide)
        for call in (
            lambda: setattr(portion, "text", "p"),
            lambda: c.add(portion),
            lambda: c.insert(0, f.create_portion("q")),
            lambda: c.index_of(portion),
            lambda: c.contains(portion),
            lambda: portion.add_field("k"),
            lambda: portion.field.type.internal_string,
            lambda: portion.remove_field(),
            lambda: round(portion.get_rect().width, 3),
            lambda: texts(c),
            lambda: type(c[0]).__name__,
            lambda: c.remove(portion),
            lambda: c.remove_at(0),
            lambda: c.count,
        ):
            print(*entries(call))
        print(attempt(lambda: c[-1]), attempt(lambda: len(c)), attempt(lambda: c.copy_to))
    """).stdout.splitlines()
    coll, entry = "IPortion_7498A33E.", "IPortion_CA80CAA3."
    assert out == [
        "IPortionCollection IPortion IPortionFactory 0 None",
        f"None ['{entry}set_Text']",
        f"None ['{coll}call_000_Add']",
        f"None ['IPortion_B6CDBA26.call_001_CreatePortion', '{coll}call_000_Insert']",
        f"1 ['{coll}call_000_IndexOf']",
        f"True ['{coll}call_000_Contains']",
        f"None ['{entry}call_001_AddField']",
        f"k ['{entry}get_Field', 'Field_00A27E39.get_Type', 'FieldTyp_8869C4E0.get_InternalString']",
        f"None ['{entry}call_000_RemoveField']",
        f"9.0 ['{entry}call_000_GetRect']",
        f"['q', 'p'] {['Portion_D3AD78E7.get_Text', entry + 'get_Text']}",
        "Portion []",
        f"True ['{coll}call_000_Remove']",
        f"None ['{coll}call_000_RemoveAt']",
        f"0 ['{coll}get_Count']",
        "IndexError: list index out of range "
        "TypeError: object of type 'zelkor.zeduva.IPortionCollection' has no len() "
        "AttributeError: 'zelkor.zeduva.IPortionCollection' object has no attribute 'copy_to'",
    ]
