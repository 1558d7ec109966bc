"""The generic arrays and the generic list of `_wrpgen._generic` over real managed T[] and
IList<T>: the list protocol with element-typed conversion both ways (a value of another type is
refused with the element converter's TypeError and changes nothing), the element kinds (str,
float, bytes, drawing points, API interfaces), the base and markers that let them pass where the
interop types are expected, and the cast built-ins."""

PRELUDE = """
import ctypes, probe
from probe import attempt
import zelkor.zeduva as z
G, I = z._wrpgen._generic, z._wrpgen._interop
lib = ctypes.PyDLL(z.__file__)
from probe import Out, VariantArg
wrap = lib.fn_conv_clr_clsobj_to_py_clsobj
wrap.restype, wrap.argtypes = ctypes.py_object, [ctypes.c_void_p, ctypes.py_object]
_collection = probe.managed("Collection", ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out),
                            cls="Zelkor.WrpGen.Testing.GenericProbe")
_describe = probe.managed("Describe", ctypes.py_object, ctypes.POINTER(VariantArg),
                          cls="Zelkor.WrpGen.Testing.InteropProbe")
STRINGS, FLOATS, POINTS, BYTES, SHAPES, HYPERLINKS = range(6)
TYPES = {STRINGS: "_ArrayWrapper_CBE911FC", FLOATS: "_ArrayWrapper_FCB07591", POINTS: "_ArrayWrapper_2A1D6ECF",
         BYTES: "_ArrayWrapper_8A028265", SHAPES: "_ArrayWrapper_E4915DEF", HYPERLINKS: "_IListWrapper_0A61B97E"}
def collection(which):
    out = Out()
    _collection(which, ctypes.byref(out))
    return wrap(out.value, getattr(G, TYPES[which]))
def convert(name, value):
    return _describe(ctypes.byref(probe.converter(z, "wrpPye_conv_py_to_clr_" + name)(value)))
"""


def test_arrays_follow_the_list_protocol_with_typed_elements(build):
    out = build.run(prelude=PRELUDE, code="""
        a = collection(STRINGS)
        for code in ("r = a[0], a[-1], a[::-1], a[5:1]", "r = a[3]", "r = a + ['x'], a * 2, a.copy()",
                     "r = 'a' in a, a.index('c'), a.count('b'), a.contains('q')", "a.sort(); r = list(a)",
                     "a.sort(reverse=True); r = list(a)", "a.reverse(); r = list(a)", "a[0] = None; r = list(a)",
                     "a[0:2] = ('p', 'q'); r = list(a)", "a[0:2] = ['p']", "del a[0]",
                     "a[1] = 5", "a[0:2] = ['ok', 5]; r = list(a)", "r = 5 in a", "r = a.index(5)", "r = a.count(5)",
                     "r = a.sort(key=len)", "r = len(a), a.length"):
            scope = {"a": a}
            print(code, "->", attempt(lambda: exec(code, scope) or scope.get("r")))
    """).stdout.splitlines()
    assert out == [
        "r = a[0], a[-1], a[::-1], a[5:1] -> ('b', 'c', ['c', 'a', 'b'], [])",
        "r = a[3] -> IndexError: list index out of range",
        "r = a + ['x'], a * 2, a.copy() -> (['b', 'a', 'c', 'x'], ['b', 'a', 'c', 'b', 'a', 'c'], ['b', 'a', 'c'])",
        "r = 'a' in a, a.index('c'), a.count('b'), a.contains('q') -> (True, 2, 1, False)",
        "a.sort(); r = list(a) -> ['a', 'b', 'c']",
        "a.sort(reverse=True); r = list(a) -> ['c', 'b', 'a']",
        "a.reverse(); r = list(a) -> ['a', 'b', 'c']",
        "a[0] = None; r = list(a) -> [None, 'b', 'c']",
        "a[0:2] = ('p', 'q'); r = list(a) -> ['p', 'q', 'c']",
        "a[0:2] = ['p'] -> ValueError: attempt to assign sequence of size 1 to extended slice of size 2",
        "del a[0] -> ValueError: elements removing not supported",
        # A value of another type is refused by the element converter, also where a Python list
        # would just answer False or "not found".
        "a[1] = 5 -> TypeError: can't build String from 'int'",
        "a[0:2] = ['ok', 5]; r = list(a) -> TypeError: can't build String from 'int'",
        "r = 5 in a -> TypeError: can't build String from 'int'",
        "r = a.index(5) -> TypeError: can't build String from 'int'",
        "r = a.count(5) -> TypeError: can't build String from 'int'",
        "r = a.sort(key=len) -> ValueError: custom sorting key is not supported",
        "r = len(a), a.length -> (3, 3)",
    ]


def test_element_kinds(build):
    out = build.run(prelude=PRELUDE, code="""
        f = collection(FLOATS)
        f[0] = 3
        print(list(f), attempt(lambda: f.__setitem__(1, "x")), attempt(lambda: f.__setitem__(1, True)), list(f))
        p = collection(POINTS)
        p[0] = p[1]
        print(list(p), attempt(lambda: p.__setitem__(0, 1.5)))
        b = collection(BYTES)
        b[1] = memoryview(b"xy")
        print(list(b), attempt(lambda: b.__setitem__(0, "text")))
        s = collection(SHAPES)
        s[0] = s[2]
        print([(type(x).__name__, str(x)) for x in s], attempt(lambda: s.__setitem__(1, f)), [str(x) for x in s])
        print(attempt(lambda: s.__setitem__(1, z.InterruptionToken.none)))
    """).stdout.splitlines()
    assert out == [
        "[3.0, 1.0] TypeError: can't build 'Single' from 'str' TypeError: can't build 'Single' from 'bool' [3.0, 1.0]",
        "[PointF(x=3.0, y=4.0), PointF(x=3.0, y=4.0)] TypeError: can't build PointF value from 'float'",
        "[bytearray(b'\\x01'), bytearray(b'xy')] TypeError: can't build byte[] from 'str'",
        "[('IShape', 's2'), ('IShape', 's1'), ('IShape', 's2')] TypeError: can't build IShape value from "
        "'zelkor.zeduva._wrpgen._generic._ArrayWrapper_FCB07591' ['s2', 's1', 's2']",
        "TypeError: can't build IShape value from 'zelkor.zeduva.InterruptionToken'",
    ]


def test_the_generic_list(build):
    out = build.run(prelude=PRELUDE, code="""
        l = collection(HYPERLINKS)
        # The function families that API collection types of the element install.
        length = lib.wrpPygn_bltp_0A61B97E_icol_sq_length
        length.restype, length.argtypes = ctypes.c_ssize_t, [ctypes.py_object]
        copy = lib.wrpPygn_bltp_0A61B97E_ilist_copy
        copy.restype, copy.argtypes = ctypes.py_object, [ctypes.py_object, ctypes.py_object]
        print(length(l), [str(x) for x in copy(l, None)])
        names = lambda: [str(x) for x in l]
        first = l[0]
        for code in ("r = l.pop()", "l.insert(0, first)", "del l[1]", "l.append(None)", "l.extend([first])",
                     "l += l", "l *= 2**30", "l *= 0", "l.append(5)", "r = l.pop()",
                     "l.extend((first, first, first)); del l[::2]"):
            scope = {"l": l, "first": first}
            result = attempt(lambda: exec(code, scope) or scope.get("r"))
            print(code, "->", str(result), names(), len(l))
        print(type(l).__name__, sorted(t.__name__ for t in type(l).__dict__["_additional_interfaces"]),
              attempt(lambda: l._reinterpret_obj(l)), l._cast_to(l).status, type(l._cast_to(l).value).__name__,
              l._is_assignable(collection(STRINGS)))
    """).stdout.splitlines()
    assert out == [
        "3 ['h0', 'h1', 'h2']",
        "r = l.pop() -> h2 ['h0', 'h1'] 2",
        "l.insert(0, first) -> None ['h0', 'h0', 'h1'] 3",
        "del l[1] -> None ['h0', 'h1'] 2",
        "l.append(None) -> None ['h0', 'h1', 'None'] 3",
        "l.extend([first]) -> None ['h0', 'h1', 'None', 'h0'] 4",
        # A managed source is handed over whole, also the list itself.
        "l += l -> None ['h0', 'h1', 'None', 'h0', 'h0', 'h1', 'None', 'h0'] 8",
        # The grown length is refused before anything is added.
        "l *= 2**30 -> OverflowError: repeated length does not fit a 32-bit integer "
        "['h0', 'h1', 'None', 'h0', 'h0', 'h1', 'None', 'h0'] 8",
        "l *= 0 -> None [] 0",
        "l.append(5) -> TypeError: can't build IHyperlinkContainer value from 'int' [] 0",
        "r = l.pop() -> IndexError: pop from empty list [] 0",
        "l.extend((first, first, first)); del l[::2] -> None ['h0'] 1",
        "_IListWrapper_0A61B97E ['_IterableWrapper'] TypeError: cannot convert from  "
        "'zelkor.zeduva._wrpgen._generic._IListWrapper_0A61B97E' to "
        "'zelkor.zeduva._wrpgen._generic._IListWrapper_0A61B97E' 1 _IListWrapper_0A61B97E False",
    ]


def test_generic_arrays_pass_where_interop_collections_are_expected(build):
    out = build.run(prelude=PRELUDE, code="""
        a = collection(STRINGS)
        T = type(a)
        print(T.__bases__ == (I._ArrayWrapper,), sorted(t.__name__ for t in T.__dict__["_additional_interfaces"]))
        for name in ("array", "ilist", "icollection", "iterable"):
            print(name, convert(name, a))
        print(convert("ilist", collection(HYPERLINKS)), attempt(lambda: convert("iterable", collection(HYPERLINKS))))
        print(T._cast_to(a).status, type(T._cast_to(a).value).__name__, T._cast_to(collection(FLOATS)).status,
              T._cast_as(a).status, T._cast_as(None).status, T._is_assignable(a), T._is_assignable(None),
              type(T._type_of()).__name__, attempt(lambda: T._reinterpret_obj(a)))
    """).stdout.splitlines()
    assert out == [
        "True ['_IColWrapper', '_IListWrapper', '_IterableWrapper']",
        "array 0:String[]", "ilist 0:String[]", "icollection 0:String[]", "iterable 0:String[]",
        # The generic list lists only the enumerable among its interfaces; as an IList it passes
        # by the managed assignability test.
        "0:List`1 0:List`1",
        "1 _ArrayWrapper_CBE911FC 0 1 0 True False Type TypeError: _reinterpret_obj() expects a .Net Object argument, "
        "got a zelkor.zeduva._wrpgen._generic._ArrayWrapper_CBE911FC object",
    ]


def test_python_values_for_generic_array_and_enumerable_parameters(build):
    out = build.run(prelude=PRELUDE, code="""
        read = probe.managed("Read", ctypes.py_object, ctypes.c_int, ctypes.POINTER(VariantArg),
                             cls="Zelkor.WrpGen.Testing.GenericProbe")
        _slide = probe.managed("Slide", ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out), cls="Zelkor.WrpGen.Testing.GenericProbe")
        ifc = lib.fn_conv_clr_ifcimpl_to_py_ifcimpl
        ifc.restype, ifc.argtypes = ctypes.py_object, [ctypes.POINTER(Out), ctypes.py_object]
        def slide(number):
            out = Out()
            _slide(number, ctypes.byref(out))
            return ifc(ctypes.byref(out), z.ISlide)
        STRINGS_IN, SHAPES_IN, INTS_IN, CHARS_IN, SLIDES_IN = range(5)
        def passed(converter, which, value):
            f = getattr(lib, "wrpPygn_conv_py_to_clr_" + converter)
            f.restype, f.argtypes = ctypes.c_int, [ctypes.py_object, ctypes.POINTER(VariantArg)]
            arg = VariantArg(-1, 0)
            if not f(value, ctypes.byref(arg)):
                raise AssertionError("refused without an error")
            return f"{arg.kind} {read(which, ctypes.byref(arg))}"
        one, two = slide(1), slide(2)
        shapes = collection(SHAPES)
        for converter, which, value in [
                ("array_CBE911FC", STRINGS_IN, ["a", None, "c"]), ("array_CBE911FC", STRINGS_IN, ("x", "y")),
                ("array_CBE911FC", STRINGS_IN, collection(STRINGS)), ("array_CBE911FC", STRINGS_IN, None),
                ("array_CBE911FC", STRINGS_IN, ["a", 5]), ("array_CBE911FC", STRINGS_IN, {"a"}),
                ("array_CBE911FC", STRINGS_IN, (s for s in "ab")), ("array_CBE911FC", STRINGS_IN, collection(FLOATS)),
                ("array_E4915DEF", SHAPES_IN, [shapes[2], shapes[0]]), ("array_E4915DEF", SHAPES_IN, shapes),
                ("array_E4915DEF", SHAPES_IN, [one]),
                ("array_A4A29720", INTS_IN, [1, 2, 3]), ("array_A4A29720", INTS_IN, range(3)), ("array_A4A29720", INTS_IN, [1, "x"]),
                ("array_A6D8D2A5", CHARS_IN, "h\\u20acy"), ("array_A6D8D2A5", CHARS_IN, "\\U0001F600"),
                ("iterable_5CF41E59", SLIDES_IN, (s for s in (one, two))), ("iterable_5CF41E59", SLIDES_IN, [two]),
                ("iterable_5CF41E59", SLIDES_IN, [one, 3]), ("iterable_5CF41E59", SLIDES_IN, 5),
                ("iterable_5CF41E59", SLIDES_IN, collection(STRINGS))]:
            print(converter, attempt(lambda: passed(converter, which, value)))
    """).stdout.splitlines()
    assert out == [
        # A list is lent whole (kind 2), another sized sequence read by index (kind 3); either way
        # the managed side pulls the elements through the element type's readers.
        "array_CBE911FC 2 3: a|None|c",
        "array_CBE911FC 3 2: x|y",
        "array_CBE911FC 0 3: b|a|c",
        "array_CBE911FC 0 None",
        "array_CBE911FC TypeError: can't build String from 'int'",
        "array_CBE911FC TypeError: can't build Array value from 'set'",
        "array_CBE911FC TypeError: can't build Array value from 'generator'",
        # A managed array of another element type is refused by the managed assignability test.
        "array_CBE911FC TypeError: can't build Array value from 'zelkor.zeduva._wrpgen._generic._ArrayWrapper_FCB07591'",
        "array_E4915DEF 2 2: s2|s0",
        "array_E4915DEF 0 3: s0|s1|s2",
        "array_E4915DEF 2 1: slide1",
        "array_A4A29720 2 3: 1|2|3",
        "array_A4A29720 3 3: 0|1|2",
        "array_A4A29720 TypeError: can't build 'Int32' from 'str'",
        "array_A6D8D2A5 3 3: h|\u20ac|y",
        "array_A6D8D2A5 TypeError: string must contain one UTF-16 code unit",
        "iterable_5CF41E59 2 2: slide1|slide2",
        "iterable_5CF41E59 2 1: slide2",
        "iterable_5CF41E59 TypeError: can't build ISlide value from 'int'",
        "iterable_5CF41E59 TypeError: can't build IEnumerable value from 'int'",
        "iterable_5CF41E59 TypeError: can't build IEnumerable value from 'zelkor.zeduva._wrpgen._generic._ArrayWrapper_CBE911FC'",
    ]


def test_the_element_reader_table(build):
    out = build.run(prelude=PRELUDE, code="""
        table = (ctypes.c_void_p * 30).in_dll(lib, "m_all_py_generic_callbacks")
        slots = [ctypes.c_void_p.from_address(entry).value for entry in table]
        order = ["D72F2413", "CCD332E7", "4D3484D7", "CA80CAA3", "E4915DEF", "5CF41E59", "2652F50E", "8A028265",
                 "A6D8D2A5", "1BA766B5", "2A1D6ECF", "A4A29720", "FCB07591", "CBE911FC"]
        names = []
        for generic_id in order:
            names.append(f"fn_clbk_pylist_{generic_id}_get_item")
            if generic_id in ("5CF41E59", "2652F50E"):
                names.append(f"fn_clbk_pyiter_{generic_id}_iter_next")
        names += [f"fn_clbk_pyseq_{generic_id}_get_item" for generic_id in order]
        print(len(names), [n for n, slot in zip(names, slots) if ctypes.cast(getattr(lib, n), ctypes.c_void_p).value != slot])
    """).stdout.splitlines()
    assert out == ["30 []"]


def test_a_failed_array_binding(build):
    out = build.run(prelude=PRELUDE, code="""
        print(attempt(lambda: collection(STRINGS)))
        print(attempt(lambda: G._ArrayWrapper_CBE911FC._type_of()))
        convert = probe.converter(z, "wrpPygn_conv_py_to_clr_array_CBE911FC")
        print(attempt(lambda: convert(z.InterruptionToken.none).kind), convert(["a"]).kind, list(collection(FLOATS)))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE="Zelkor.WrpGen.Generic.SiApiArray_CBE911FC.SqSetItemNoChek")).stdout.splitlines()
    unbound = ("TypeError: While initializing the host for the 'Zelkor.WrpGen.Generic.SiApiArray_CBE911FC "
               "(Assembly=WrpInterop.Zelkor.Zeduva)' type, an error occurred - Method 'SqSetItemNoChek' not found "
               "(error=-2146233069)")
    # The proxy stops at the missing entry; a lent Python list needs no managed array binding.
    assert out == [unbound, unbound, f"{unbound} 2 [2.5, 1.0]"]
