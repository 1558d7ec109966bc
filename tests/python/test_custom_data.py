"""Custom data and its tags through the real runtime: the result conversion of custom data (the
registered class or the interface), the tag operations and the collection protocol of the tag
collection, and the refusals of names, values and indexes before any managed call."""

import probe
from interpreter_messages import missing_argument, noargs


PRELUDE = """
import ctypes, probe
from probe import attempt, Out
import zelkor.zeduva as z
lib = ctypes.PyDLL(z.__file__)
# The result converter of every `custom_data` property (a C++ symbol).
to_py = getattr(lib, "_Z41wrpPy_conv_clr_to_py_2884BAA2_ICustomDataRK14PyObjectOutArg")
to_py.restype, to_py.argtypes = ctypes.py_object, [ctypes.POINTER(Out)]
_make = probe.managed("Make", ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out), cls="Zelkor.WrpGen.Testing.CustomDataProbe")
REGISTERED, UNREGISTERED = 0, 1
def custom_data(which=REGISTERED):
    out = Out()
    assert _make(which, ctypes.byref(out)) == 0
    return to_py(ctypes.byref(out))
probe.managed("Enable", None, ctypes.c_int)(1)
calls = probe.taken
"""


def test_custom_data_comes_back_as_its_registered_class_or_as_the_interface(build):
    out = build.run(prelude=PRELUDE, code="""
        for which in (REGISTERED, UNREGISTERED):
            d = custom_data(which)
            t = d.tags
            print(type(d).__name__, type(t).__name__, d.custom_xml_parts, t is d.tags, t == d.tags)
        for T in (z.CustomData, z.ICustomData, z.TagCollection, z.ITagCollection):
            print(T.__name__, T.__bases__ == (object,), attempt(T),
                  sorted(i.__name__ for i in vars(T).get("_additional_interfaces", ())))
        t = custom_data().tags
        print(type(t.as_i_collection).__name__, type(t.as_i_enumerable).__name__, t.as_i_collection == t)
        calls()
        t.as_i_collection
        print(calls())
    """).stdout.splitlines()
    assert out[0] == "CustomData TagCollection Zelkor.Zeduva.CustomXmlPartCollection False True"
    # Custom data of a type without a wrapper of its own comes back as the interface.
    assert out[1] == "ICustomData ITagCollection None False True"
    assert out[2:6] == [
        "CustomData True TypeError: type has no available constructor ['ICustomData']",
        "ICustomData True TypeError: type has no available constructor []",
        "TagCollection True TypeError: type has no available constructor ['ITagCollection', '_IColWrapper', '_IterableWrapper']",
        "ITagCollection True TypeError: type has no available constructor ['_IColWrapper', '_IterableWrapper']"]
    assert out[6] == "TagCollection TagCollection True"
    # The upcast of a class instance calls the interface's entry.
    assert out[7] == "['WrpCs_ITagColl_C769A3EE.get_AsICollection()']"


def test_tag_operations_pass_names_values_and_indexes_through(build):
    out = build.run(prelude=PRELUDE, code="""
        t = custom_data().tags
        calls()
        print(t.add("author", "Ann"), t.add(name="draft", value="yes"), t.add(None, None), t.add("euro", "\\u20ac"))
        print(len(t), t.length, len(t.copy()), t.index_of_name("draft"), t.index_of_name(name="none"))
        print([(t.get_name_by_index(i), t.get_value_by_index(index=i)) for i in range(len(t))])
        names = t.get_names_of_tags()
        print(type(names).__name__, list(names), list(t), "draft" in t, t.contains("x"), t.count("euro"))
        print(t + ["x"], t * 0, len(t))
        t.remove("author")
        t.remove_at(index=0)
        print(list(t), calls())
        print(attempt(lambda: t.get_value_by_index(9)).split(":")[0], attempt(lambda: t.remove_at(-1)).split("(")[0])
        t.clear()
        print(len(t), list(t.get_names_of_tags()))
    """).stdout.splitlines()
    assert out[0] == "0 1 2 3"
    assert out[1] == "4 4 4 1 -1"
    assert out[2] == "[('author', 'Ann'), ('draft', 'yes'), (None, None), ('euro', '\u20ac')]"
    assert out[3] == "_ArrayWrapper_CBE911FC ['author', 'draft', None, 'euro'] ['author', 'draft', None, 'euro'] True False 1"
    # Concatenation and repetition make new Python lists and leave the collection as it was.
    assert out[4] == "['author', 'draft', None, 'euro', 'x'] [] 4"
    assert out[5] == "[None, 'euro'] " + str([
        "WrpCs_TagColle_EE153EC9.call_000_Add('author', 'Ann')", "WrpCs_TagColle_EE153EC9.call_000_Add('draft', 'yes')",
        "WrpCs_TagColle_EE153EC9.call_000_Add(null, null)", "WrpCs_TagColle_EE153EC9.call_000_Add('euro', '\u20ac')",
        "WrpCs_TagColle_EE153EC9.call_000_IndexOfName('draft')", "WrpCs_TagColle_EE153EC9.call_000_IndexOfName('none')",
        "WrpCs_TagColle_EE153EC9.call_000_GetNameByIndex(0)", "WrpCs_TagColle_EE153EC9.call_000_GetValueByIndex(0)",
        "WrpCs_TagColle_EE153EC9.call_000_GetNameByIndex(1)", "WrpCs_TagColle_EE153EC9.call_000_GetValueByIndex(1)",
        "WrpCs_TagColle_EE153EC9.call_000_GetNameByIndex(2)", "WrpCs_TagColle_EE153EC9.call_000_GetValueByIndex(2)",
        "WrpCs_TagColle_EE153EC9.call_000_GetNameByIndex(3)", "WrpCs_TagColle_EE153EC9.call_000_GetValueByIndex(3)",
        "WrpCs_TagColle_EE153EC9.call_000_GetNamesOfTags()",
        "WrpCs_TagColle_EE153EC9.call_000_Remove('author')", "WrpCs_TagColle_EE153EC9.call_000_RemoveAt(0)"])
    # A managed refusal arrives as the proxy error.
    assert out[6] == "RuntimeError RuntimeError: Proxy error"
    assert out[7] == "0 []"


def test_refusals_reach_no_managed_entry(build):
    out = build.run(prelude=PRELUDE, code="""
        for t in (custom_data().tags, custom_data(UNREGISTERED).tags):
            calls()
            for f in (lambda: t.add("a", 5), lambda: t.add(b"a", "v"), lambda: t.add("a"), lambda: t.add("a", "v", value="w"),
                      lambda: t.remove_at(True), lambda: t.remove_at(2**31), lambda: t.get_name_by_index("0"),
                      lambda: t.index_of_name(1.5), lambda: t[0], lambda: t[0:1], lambda: t.clear(1)):
                print(attempt(f))
            print(calls())
        print(attempt(lambda: delattr(custom_data(), "tags")).split(":")[0])
    """).stdout.splitlines()
    refusals = lambda name: [
        "TypeError: can't build String from 'int'",
        "TypeError: can't build String from 'bytes'",
        f"TypeError: {missing_argument('add', 'value', 2)}",
        "TypeError: add() takes at most 2 arguments (3 given)",
        "TypeError: can't build 'Int32' from 'bool'",
        "OverflowError: value too big to convert to 'Int32'",
        "TypeError: can't build 'Int32' from 'str'",
        "TypeError: can't build String from 'float'",
        f"TypeError: 'zelkor.zeduva.{name}' object is not subscriptable",
        f"TypeError: 'zelkor.zeduva.{name}' object is not subscriptable",
        f"TypeError: {noargs(name + '.clear')} (1 given)", "[]"]
    assert out[:12] == refusals("TagCollection")
    assert out[12:24] == refusals("ITagCollection")
    assert out[24] == "AttributeError"


def test_a_failed_binding_stops_only_the_types_that_aggregate_it(build):
    refuse = ("WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_ITagColl_C769A3EE.get_AsIEnumerable,"
              "WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_ICustomD_289E49F5.get_CustomXmlParts")
    out = build.run(prelude=PRELUDE, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=refuse), code="""
        chain = probe.made_or_refused
        for f in (lambda: custom_data(), lambda: custom_data(UNREGISTERED), lambda: custom_data().tags):
            print(chain(f))
    """).stdout.splitlines()
    # The class's host state does not ask its interface; the tag collection class's asks it.
    assert out == ["CustomData", str([probe.binding_failure("WrpCs_ICustomD_289E49F5", "get_CustomXmlParts")]),
                   str(["one or more refereced type is not initialized",
                        probe.binding_failure("WrpCs_ITagColl_C769A3EE", "get_AsIEnumerable")])]
