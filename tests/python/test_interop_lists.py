"""The collection, list, array, array-list and collection-base wrappers of `_wrpgen._interop`
over real managed collections: Python list semantics checked against a plain Python list, the
places where the wrappers deliberately differ, the managed calls that slice deletion and
extension make, the collection protocol with its modification check, the converters to managed
arguments, the cast built-ins and the failure of a binding."""
from interpreter_messages import not_subscriptable

PRELUDE = """
import ctypes, probe
import zelkor.zeduva as z
I = z._wrpgen._interop
lib = ctypes.PyDLL(z.__file__)
from probe import Out, VariantArg
wrap = lib.fn_conv_clr_ifcimpl_to_py_ifcimpl
wrap.restype, wrap.argtypes = ctypes.py_object, [ctypes.POINTER(Out), ctypes.py_object]
P = "Zelkor.WrpGen.Testing.ListProbe"
make = probe.managed("Make", ctypes.py_object, ctypes.c_int, ctypes.py_object, cls=P)
_make_collection = probe.managed("MakeCollection", ctypes.c_int, ctypes.c_int, ctypes.py_object, ctypes.POINTER(Out),
                                 cls=P)
_describe = probe.managed("Describe", ctypes.py_object, ctypes.POINTER(VariantArg),
                          cls="Zelkor.WrpGen.Testing.InteropProbe")
record_on = probe.managed("Enable", None, ctypes.c_int)
record_clear = probe.managed("Clear", None)
LIST, ARRAY, ARRAYLIST = range(3)
COLLECTION, ONE_MORE, ONE_LESS, COLBASE, ROCOLBASE, READONLY_LIST = range(3, 9)

def collection(kind, items, declared=None):
    out = Out()
    _make_collection(kind, items, ctypes.byref(out))
    return wrap(ctypes.byref(out), declared or I._IColWrapper)
def convert(name, value):
    return _describe(ctypes.byref(probe.converter(z, "wrpPye_conv_py_to_clr_" + name)(value)))
def recorded(f):
    record_clear()
    record_on(1)
    try:
        result = attempt(f)
    finally:
        record_on(0)
    return result, [e for e in probe.call_record() if e.startswith("SiApi")]
from probe import attempt
"""

NAMES = ["_IDisposableWrapper", "_IterWrapper", "_IterableWrapper", "_IColWrapper", "_IListWrapper",
         "_RoColBaseWrapper", "_ColBaseWrapper", "_ArrayWrapper", "_ArrListWrapper", "_ShlBufferView"]


def test_registration_markers_and_refused_construction(build):
    out = build.run(prelude=PRELUDE, code="""
        print([n for n in vars(I) if not n.startswith("__")])
        for name in ["_IColWrapper", "_IListWrapper", "_RoColBaseWrapper", "_ColBaseWrapper", "_ArrayWrapper",
                     "_ArrListWrapper"]:
            T = getattr(I, name)
            d = T.__dict__
            print(name, sorted(t.__name__ for t in d["_additional_interfaces"]),
                  d["_additional_interfaces"] == d["_implicit_interfaces"], d["_zelkor_clr_host"],
                  [k for k, v in d.items() if type(v).__name__ in ("method_descriptor", "staticmethod")],
                  [k for k in ("length", "__getitem__", "__delitem__", "__iadd__", "__iter__") if k in d],
                  attempt(T), attempt(lambda: type("Sub", (T,), {})))
    """).stdout.splitlines()
    # The stream wrapper, when present, follows the buffer view.
    assert out[0].startswith(str(NAMES)[:-1])
    casts = ["get_type", "_type_of", "_cast_to", "_cast_from", "_is_assignable", "_reinterpret_obj", "_cast_as"]
    growing = ["append", "insert", "extend", "remove", "pop", "clear", "index", "count", "contains", "sort",
               "reverse", "copy"]
    every = ["length", "__getitem__", "__delitem__", "__iadd__", "__iter__"]
    expected = {
        "_IColWrapper": (["_IterableWrapper"], ["count", "copy", "contains"], ["length", "__iter__"]),
        "_IListWrapper": (["_IColWrapper", "_IterableWrapper"], growing, every),
        "_RoColBaseWrapper": (["_IColWrapper", "_IterableWrapper"], ["count", "copy", "contains"],
                              ["length", "__iter__"]),
        "_ColBaseWrapper": (["_IColWrapper", "_IListWrapper", "_IterableWrapper"], growing, every),
        "_ArrayWrapper": (["_IColWrapper", "_IListWrapper", "_IterableWrapper"],
                          ["index", "count", "sort", "reverse", "copy", "contains"],
                          ["length", "__getitem__", "__delitem__", "__iter__"]),
        "_ArrListWrapper": (["_IColWrapper", "_IListWrapper", "_IterableWrapper"],
                            ["extend", "append", "insert", "remove", "pop", "clear", "index", "count", "sort",
                             "reverse", "copy", "contains"], every),
    }
    for line, (name, (interfaces, methods, slots)) in zip(out[1:], expected.items()):
        assert line == (f"{name} {interfaces} True None {methods + casts} {slots} "
                        f"TypeError: type has no available constructor "
                        f"TypeError: type 'zelkor.zeduva._wrpgen._interop.{name}' is not an acceptable base type")


# Operations run on a plain Python list and on each managed kind, from the same five items; the
# outcome (the result, or the exception's type and message, and the items afterwards) must agree.
# "type" compares only the exception's type: there the wording is the wrappers' own.
SAME_LENGTH = [
    ("r = l[0]", ""), ("r = l[-1]", ""), ("r = l[-5]", ""), ("r = l[5]", ""), ("r = l[-6]", ""),
    ("r = l[2**40]", ""), ("r = l[10**20]", ""), ("r = l['a']", ""), ("r = l[1.0]", ""),
    ("r = l[1:4]", ""), ("r = l[::-2]", ""), ("r = l[5:1]", ""), ("r = l[::2]", ""), ("r = l[-3:]", ""),
    ("r = l[::-1]", ""),
    ("l[0] = 9", ""), ("l[-1] = 'x'", ""), ("l[2] = 2.5", ""), ("l[5] = 1", "type"), ("l[-6] = 1", "type"),
    ("l[0:2] = (1, 2)", ""), ("l[::-1] = [1, 2, 3, 4, 5]", ""), ("l[::2] = 'abc'", ""),
    ("l[::2] = [1]", ""), ("l[::2] = 5", ""), ("l[::-1] = list(l)", ""), ("l[1:1] = []", ""),
    ("r = l + [1]", ""), ("r = l + []", ""),
    ("r = l * 2", ""), ("r = l * 0", ""), ("r = l * -3", ""), ("r = 2 * l", ""), ("r = l * 1", ""),
    ("r = 3 in l", ""), ("r = 4 in l", ""), ("r = 3.0 in l", ""), ("r = 'x' in l", ""),
    ("r = l.index(3)", ""), ("r = l.index(3, 2)", ""), ("r = l.index(3, -2)", ""), ("r = l.index(3, 0, 1)", "type"),
    ("r = l.index(8, 1, 3)", ""), ("r = l.index(9)", "type"), ("r = l.index(5, -100, 100)", ""),
    ("r = l.count(3)", ""), ("r = l.count(9)", ""),
    ("r = l.sort()", ""), ("r = l.sort(reverse=True)", ""), ("r = l.sort(key=None)", ""),
    ("r = l.reverse()", ""), ("r = l.copy()", ""), ("r = len(l)", ""), ("r = list(l)", ""), ("r = list(iter(l))", ""),
]
GROWING = [
    ("r = l.append(4)", ""), ("r = l.append(None)", ""), ("r = l.insert(0, 9)", ""), ("r = l.insert(-1, 9)", ""),
    ("r = l.insert(100, 9)", ""), ("r = l.insert(-100, 9)", ""),
    ("r = l.remove(3)", ""), ("r = l.remove(9)", ""),
    ("r = l.pop()", ""), ("r = l.pop(0)", ""), ("r = l.pop(-2)", ""), ("r = l.pop(9)", ""), ("r = l.pop(-9)", ""),
    ("l.clear(); r = l.pop()", ""), ("r = l.pop(1, 2)", "type"), ("r = l.pop('x')", "type"),
    ("r = l.clear()", ""),
    ("r = l.extend([1, 2])", ""), ("r = l.extend((1,))", ""), ("r = l.extend(iter([4, 5]))", ""),
    ("r = l.extend('ab')", ""), ("r = l.extend(x * 2 for x in range(3))", ""), ("r = l.extend({7: 0})", ""),
    ("r = l.extend(l)", ""),
    ("del l[0]", ""), ("del l[-1]", ""), ("del l[9]", "type"), ("del l[::2]", ""), ("del l[1:3]", ""),
    ("del l[:]", ""), ("del l[3:1]", ""), ("del l[::-2]", ""), ("del l[-2:]", ""), ("del l[5:5]", ""),
    ("del l[1::3]", ""),
    ("l += [1]", ""), ("l += iter([1, 2])", ""), ("l += 'ab'", ""), ("l *= 2", ""), ("l *= 0", ""), ("l *= -1", ""),
    ("l.insert(1, 'x'); l.append(2); del l[0]; l += [5]; r = l.pop(2)", ""),
]

COMPARE = """
import json
def outcome(subject, code, types_only):
    scope = {"l": subject, "r": None}
    try:
        exec(code, scope)
    except Exception as e:
        result = type(e).__name__ if types_only else f"{type(e).__name__}: {e}"
    else:
        r = scope["r"]
        result = "self" if r is subject else r
    after = scope["l"]
    return [repr(result), "self" if after is subject else "other", list(after)]
def compare(kinds, ops):
    bad = []
    for kind in kinds:
        for code, flag in ops:
            expected = outcome([5, 3, 8, 3, 1], code, flag == "type")
            got = outcome(make(kind, [5, 3, 8, 3, 1]), code, flag == "type")
            if expected != got:
                bad.append([kind, code, expected, got])
    print(json.dumps(bad, indent=1))
"""


def test_lists_arrays_and_array_lists_behave_as_python_lists(build):
    out = build.run(prelude=PRELUDE + COMPARE, code="""
        compare([LIST, ARRAY, ARRAYLIST], %r)
        compare([LIST, ARRAYLIST], %r)
    """ % (SAME_LENGTH, GROWING)).stdout
    assert out == "[]\n[]\n"


def test_where_the_wrappers_differ_from_python_lists(build):
    out = build.run(prelude=PRELUDE, code="""
        for kind in (LIST, ARRAY, ARRAYLIST):
            w = make(kind, [5, 3, 8])
            def run(code):
                scope = {"w": w, "make": make, "LIST": LIST}
                result = attempt(lambda: exec(code, scope) or scope.get("r"))
                return result, type(scope["w"]).__name__
            print(type(w).__name__)
            for code in ("w[0:2] = [1]", "w[0:2] = {1, 2}", "w.sort(key=len)", "r = w.index(9)", "r = w + 5",
                         "r = w + iter([1])", "r = w + (1, 2)", "r = [1] + w", "r = w + make(LIST, [7])", "r = w.copy()",
                         "r = w[0:2]", "w.sort(None, True); r = list(w)", "del w[0]", "del w[0:2]", "r = list(w)", "w.pop(None); r = list(w)",
                         "w.extend(5)", "w += make(LIST, [6]); r = list(w)", "w *= 2**31", "w *= 2; r = list(w)"):
                result, after = run(code)
                print(" ", code, "->", result, after)
    """).stdout.split("\n")
    blocks = {}
    for line in out:
        if line and not line.startswith(" "):
            blocks[line] = current = []
        elif line:
            current.append(line.strip())
    common = [
        # A slice assignment never changes the length, whatever the step.
        "w[0:2] = [1] -> ValueError: attempt to assign sequence of size 1 to extended slice of size 2",
        "w[0:2] = {{1, 2}} -> TypeError: must assign iterable to extended slice",
        "w.sort(key=len) -> ValueError: custom sorting key is not supported",
        "r = w.index(9) -> ValueError: value is not in list",
        "r = w + 5 -> ValueError: argument must be iterable or sequence",
        "r = w + iter([1]) -> [5, 3, 8, 1]",
        "r = w + (1, 2) -> [5, 3, 8, 1, 2]",
        "r = [1] + w -> TypeError: can only concatenate list (not \"{}\") to list",
        "r = w + make(LIST, [7]) -> [5, 3, 8, 7]",
        "r = w.copy() -> [5, 3, 8]",
        "r = w[0:2] -> [5, 3]",
        # Python's list.sort takes its arguments by keyword only.
        "w.sort(None, True); r = list(w) -> [8, 5, 3]",
    ]
    assert [line.rsplit(" ", 1)[0] for line in blocks["_IListWrapper"][:12]] == [
        c.format("zelkor.zeduva._wrpgen._interop._IListWrapper") for c in common]
    assert [line.rsplit(" ", 1)[0] for line in blocks["_ArrayWrapper"][:12]] == [
        c.format("zelkor.zeduva._wrpgen._interop._ArrayWrapper") for c in common]
    growing = [
        "del w[0] -> None",
        "del w[0:2] -> None",
        "r = list(w) -> []",
        # An explicit None is an index argument of 0: the first item goes.
        "w.pop(None); r = list(w) -> IndexError: pop from empty list",
        "w.extend(5) -> ValueError: argument must be iterable or sequence",
        "w += make(LIST, [6]); r = list(w) -> [6]",
        "w *= 2**31 -> OverflowError: repeat count does not fit a 32-bit integer",
        "w *= 2; r = list(w) -> [6, 6]",
    ]
    for name in ("_IListWrapper", "_ArrListWrapper"):
        assert [line.rsplit(" ", 1)[0] for line in blocks[name][12:]] == growing
        # In-place operators give the wrapper itself back.
        assert all(line.endswith(" " + name) for line in blocks[name])
    assert [line.rsplit(" ", 1)[0] for line in blocks["_ArrayWrapper"][12:]] == [
        "del w[0] -> ValueError: elements removing not supported",
        "del w[0:2] -> ValueError: elements removing not supported",
        "r = list(w) -> [8, 5, 3]",
        "w.pop(None); r = list(w) -> AttributeError: 'zelkor.zeduva._wrpgen._interop._ArrayWrapper' object has no "
        "attribute 'pop'",
        "w.extend(5) -> AttributeError: 'zelkor.zeduva._wrpgen._interop._ArrayWrapper' object has no attribute "
        "'extend'",
        "w += make(LIST, [6]); r = list(w) -> [8, 5, 3, 6]",
        "w *= 2**31 -> MemoryError: ",
        "w *= 2; r = list(w) -> [8, 5, 3, 8, 5, 3]",
    ]
    # Without in-place slots, += and *= on an array build new Python lists.
    assert [line.rsplit(" ", 1)[1] for line in blocks["_ArrayWrapper"][-3:]] == ["list", "_ArrayWrapper", "list"]


def test_managed_calls_of_deletion_and_extension(build):
    out = build.run(prelude=PRELUDE, code="""
        for code in ("del w[1:3]", "del w[::2]", "del w[5:5]", "del w[::-1]", "w.extend([])", "w.extend((1, 2))",
                     "w.extend(x for x in (1, 2))", "w.extend('ab')", "w += make(ARRAYLIST, [1])",
                     "w.extend(make(LIST, [1]))", "w[::-1] = w", "w[0:2] = make(ARRAY, [7, 6])"):
            w = make(ARRAYLIST, [0, 1, 2, 3, 4])
            result, calls = recorded(lambda: exec(code))
            print(code, "->", result, list(w), [c for c in calls if not c.startswith("SiApiArrayList.btp")])
    """).stdout.splitlines()
    assert out == [
        "del w[1:3] -> None [0, 3, 4] ['SiApiArrayList.MpRemoveItems 1 2 -1']",
        "del w[::2] -> None [1, 3] ['SiApiArrayList.MpRemoveItems 4 3 -2']",
        "del w[5:5] -> None [0, 1, 2, 3, 4] ['SiApiArrayList.MpRemoveItems 5 0 -1']",
        "del w[::-1] -> None [] ['SiApiArrayList.MpRemoveItems 0 5 -1']",
        "w.extend([]) -> None [0, 1, 2, 3, 4] ['SiApiArrayList.EnsureCapacity 0']",
        "w.extend((1, 2)) -> None [0, 1, 2, 3, 4, 1, 2] ['SiApiArrayList.EnsureCapacity 2']",
        "w.extend(x for x in (1, 2)) -> None [0, 1, 2, 3, 4, 1, 2] []",
        "w.extend('ab') -> None [0, 1, 2, 3, 4, 'a', 'b'] ['SiApiArrayList.EnsureCapacity 2']",
        # A managed source is handed over whole.
        "w += make(ARRAYLIST, [1]) -> None [0, 1, 2, 3, 4, 1] []",
        "w.extend(make(LIST, [1])) -> None [0, 1, 2, 3, 4, 1] []",
        "w[::-1] = w -> None [4, 3, 2, 1, 0] []",
        "w[0:2] = make(ARRAY, [7, 6]) -> None [7, 6, 2, 3, 4] []",
    ]


def test_growth_is_checked_before_the_managed_side_grows(build):
    out = build.run(prelude=PRELUDE, code="""
        class Claims:
            # A sequence that says it holds far more than it gives.
            def __len__(self):
                return 2**31 - 1
            def __getitem__(self, index):
                raise LookupError("only a length")
        # A read-only list refuses growth at once: only a count that reaches the managed side fails there.
        for count in (2**30, 2**31 // 3 + 1, 2**31 // 3):
            w = collection(READONLY_LIST, [5, 3, 8], I._IListWrapper)
            print(attempt(lambda: w.__imul__(count)), list(w))
        for code in ("w.extend(Claims())", "w.extend(range(70000))"):
            w = make(ARRAYLIST, [0, 1])
            result, calls = recorded(lambda: exec(code))
            print(code, "->", result, len(w), [c for c in calls if not c.startswith("SiApiArrayList.btp")])
    """).stdout.splitlines()
    assert out == [
        "OverflowError: repeated length does not fit a 32-bit integer [5, 3, 8]",
        "OverflowError: repeated length does not fit a 32-bit integer [5, 3, 8]",
        # Three times 2**31 // 3 still fits.
        "RuntimeError: Proxy error(System.NotSupportedException): Collection is read-only. [5, 3, 8]",
        # A length only sizes the reservation, and never beyond a bounded amount.
        "w.extend(Claims()) -> LookupError: only a length 2 ['SiApiArrayList.EnsureCapacity 65536']",
        "w.extend(range(70000)) -> None 70002 ['SiApiArrayList.EnsureCapacity 65536']",
    ]


def test_collections(build):
    out = build.run(prelude=PRELUDE, code="""
        w, w2 = collection(COLLECTION, ["a", "b"]), collection(COLLECTION, [1])
        print(type(w).__name__, len(w), w.length, list(w), w * 2, w * 0, w * -3, 0 * w, w * 1, w.copy())
        print(w + ["x"], w + ("x",), w + w2, w + "yz", attempt(lambda: w + 5), attempt(lambda: [1] + w))
        print("a" in w, "z" in w, w.contains("a"), w.contains(1), w.count("a"), w.count("z"), attempt(lambda: w[0]))
        print(attempt(lambda: w.count(object())))
        for kind in (ONE_MORE, ONE_LESS):
            bad = collection(kind, [1, 2])
            print(len(bad), attempt(lambda: bad * 2), attempt(lambda: bad + []), attempt(lambda: bad.copy()))
        r = collection(ROCOLBASE, [1, 2], I._RoColBaseWrapper)
        print(type(r).__name__, len(r), list(r), r + [1], attempt(lambda: r[0]), 2 in r, r.count(2))
        c = collection(COLBASE, [1, 2], I._ColBaseWrapper)
        del c[0]
        c.append(3)
        c += [4]
        print(type(c).__name__, list(c), c[::-1], c.pop(), list(c), c.length)
    """).stdout.splitlines()
    assert out == [
        "_IColWrapper 2 2 ['a', 'b'] ['a', 'b', 'a', 'b'] [] [] [] ['a', 'b'] ['a', 'b']",
        "['a', 'b', 'x'] ['a', 'b', 'x'] ['a', 'b', 1] ['a', 'b', 'y', 'z'] "
        "ValueError: argument must be iterable or sequence "
        "TypeError: can only concatenate list (not \"zelkor.zeduva._wrpgen._interop._IColWrapper\") to list",
        "True False True False 1 0 TypeError: " + not_subscriptable("zelkor.zeduva._wrpgen._interop._IColWrapper"),
        "TypeError: unknown variant type",
        "3 ValueError: the collection was modified during the operation "
        "ValueError: the collection was modified during the operation "
        "ValueError: the collection was modified during the operation",
        "1 ValueError: the collection was modified during the operation "
        "ValueError: the collection was modified during the operation "
        "ValueError: the collection was modified during the operation",
        "_RoColBaseWrapper 2 [1, 2] [1, 2, 1] TypeError: "
        + not_subscriptable("zelkor.zeduva._wrpgen._interop._RoColBaseWrapper") + " True 1",
        "_ColBaseWrapper [2, 3, 4] [4, 3, 2] 4 [2, 3] 2",
    ]


def test_converters(build):
    out = build.run(prelude=PRELUDE, code="""
        class Sub(list):
            pass
        arr, lst = make(ARRAY, [1]), make(LIST, [2])
        col = collection(COLLECTION, [3])
        cases = [
            ("array", None), ("array", arr), ("array", I._ArrayWrapper.__new__(I._ArrayWrapper)),
            ("ilist", I._IListWrapper.__new__(I._IListWrapper)), ("array", [1, "a"]), ("array", Sub([2])), ("array", (3,)),
            ("array", "ab"), ("array", lst), ("array", {1}), ("array", 5), ("array", z.InterruptionToken.none),
            ("arrlist", make(ARRAYLIST, [1])), ("arrlist", arr), ("arrlist", [1]), ("arrlist", {1}),
            ("ilist", lst), ("ilist", arr), ("ilist", col), ("ilist", [1]), ("ilist", (1,)), ("ilist", (x for x in [1])),
            ("icollection", arr), ("icollection", col), ("icollection", {"k": 1}), ("icollection", {2}),
            ("icollection", (x for x in [1])),
            ("colbase", collection(COLBASE, [1], I._ColBaseWrapper)), ("colbase", [1]), ("colbase", {1}),
            ("rocolbase", [1]), ("rocolbase", {1}),
        ]
        for name, value in cases:
            print(name, attempt(lambda: convert(name, value)))
    """).stdout.splitlines()
    assert out == [
        "array 0:null",
        "array 0:Object[]",
        # An instance made by __new__ alone passes as a null reference, as None does.
        "array 0:null",
        "ilist 0:null",
        "array 2:[Int64 1, 'a']",
        "array 2:[Int64 2]",
        "array 3:[Int64 3]",
        "array 3:['a', 'b']",
        "array TypeError: can't build Array value from 'zelkor.zeduva._wrpgen._interop._IListWrapper'",
        "array TypeError: can't build Array value from 'set'",
        "array TypeError: can't build Array value from 'int'",
        "array TypeError: can't build Array value from 'zelkor.zeduva.InterruptionToken'",
        "arrlist 0:ArrayList",
        "arrlist TypeError: can't build ArrayList value from 'zelkor.zeduva._wrpgen._interop._ArrayWrapper'",
        "arrlist 2:[Int64 1]",
        "arrlist TypeError: can't build ArrayList value from 'set'",
        "ilist 0:List`1",
        # An array is an IList through its additional interfaces.
        "ilist 0:Object[]",
        "ilist TypeError: can't build List value from 'zelkor.zeduva._wrpgen._interop._IColWrapper'",
        "ilist 2:[Int64 1]",
        "ilist 3:[Int64 1]",
        "ilist TypeError: can't build List value from 'generator'",
        "icollection 0:Object[]",
        "icollection 0:Bag",
        # A dictionary lends itself whole; the managed side walks its keys.
        "icollection 2:['k']",
        "icollection 2:[Int64 2]",
        "icollection TypeError: can't build List value from 'generator'",
        "colbase 0:PyItemCollection",
        "colbase 2:[Int64 1]",
        "colbase TypeError: can't build CollectionBase value from 'set'",
        "rocolbase 2:[Int64 1]",
        "rocolbase TypeError: can't build ReadOnlyCollectionBase value from 'set'",
    ]


def test_cast_builtins(build):
    out = build.run(prelude=PRELUDE, code="""
        arr, lst = make(ARRAY, [1]), make(LIST, [2])
        base = collection(COLBASE, [1], I._IListWrapper)
        def show(result):
            return result if isinstance(result, str) else f"{result.status}:{type(result.value).__name__}"
        print(type(base).__name__, show(I._ColBaseWrapper._cast_as(base)), show(I._ColBaseWrapper._cast_to(lst)))
        print(recorded(lambda: show(I._ColBaseWrapper._cast_as(5))), recorded(lambda: show(I._ColBaseWrapper._cast_as(None))))
        print(show(I._ArrayWrapper._cast_to(lst)), show(I._ArrayWrapper._cast_to(arr)), show(I._IListWrapper._cast_to(arr)),
              show(I._ArrListWrapper._cast_as(arr)))
        print(I._ArrayWrapper._is_assignable(arr), I._ArrayWrapper._is_assignable(lst), I._ArrayWrapper._is_assignable([1]),
              I._IListWrapper._is_assignable(arr), I._IColWrapper._is_assignable(lst))
        print(attempt(lambda: I._ArrayWrapper._reinterpret_obj(arr)), attempt(lambda: I._IListWrapper._reinterpret_obj(arr)))
        print(type(I._ArrayWrapper._type_of()).__name__, type(arr.get_type()).__name__, show(arr._cast_from(arr)))
    """).stdout.splitlines()
    assert out == [
        "_IListWrapper 1:_ColBaseWrapper 0:NoneType",
        "('0:NoneType', []) ('0:NoneType', ['SiApiCollectionBase.btp_CastAs'])",
        "0:NoneType 1:_ArrayWrapper 1:_IListWrapper 0:NoneType",
        "True False False True True",
        "TypeError: _reinterpret_obj() expects a .Net Object argument, got a "
        "zelkor.zeduva._wrpgen._interop._ArrayWrapper object "
        "TypeError: cannot convert from  'zelkor.zeduva._wrpgen._interop._ArrayWrapper' to "
        "'zelkor.zeduva._wrpgen._interop._IListWrapper'",
        "Type Type 0:NoneType",
    ]


def test_failed_bindings(build):
    code = """
        for name in ("_IColWrapper", "_IListWrapper", "_RoColBaseWrapper", "_ColBaseWrapper", "_ArrayWrapper",
                     "_ArrListWrapper"):
            try:
                getattr(I, name)()
            except TypeError as e:
                print(name, probe.chain(e))
        for f in (lambda: make(LIST, [1]), lambda: make(ARRAY, [1]), lambda: convert("ilist", z.InterruptionToken.none),
                  lambda: convert("array", z.InterruptionToken.none), lambda: I._IListWrapper._cast_to(None)):
            print(attempt(lambda: type(f()).__name__))
    """
    unbound = ("While initializing the host for the 'Zelkor.WrpGen.Interop.{} (Assembly=WrpInterop.Zelkor.Zeduva)' "
               "type, an error occurred - Method 'btp_CastAs' not found (error=-2146233069)")
    refused = "[('TypeError', 'type has no available constructor')]"
    referenced = "TypeError: one or more refereced type is not initialized"

    out = build.run(prelude=PRELUDE, code=code, env=build.env(
        ZELKOR_STANDIN_CORECLRWRAP_REFUSE="WrpInterop.Zelkor.Zeduva:Zelkor.WrpGen.Interop.SiApiCntCollection.btp_CastAs")).stdout.splitlines()
    own = [("TypeError", unbound.format("SiApiCntCollection"))]
    chained = [("TypeError", "one or more refereced type is not initialized")] + own
    assert out == [
        f"_IColWrapper {own}",
        # Every type whose list operations go through the collection binding fails with it.
        f"_IListWrapper {chained}", f"_RoColBaseWrapper {chained}", f"_ColBaseWrapper {chained}",
        f"_ArrayWrapper {refused}", f"_ArrListWrapper {refused}",
        # A managed list handed to Python cannot be wrapped; an array can.
        referenced, "_ArrayWrapper", referenced,
        "TypeError: can't build Array value from 'zelkor.zeduva.InterruptionToken'", referenced,
    ]

    out = build.run(prelude=PRELUDE, code=code, env=build.env(
        ZELKOR_STANDIN_CORECLRWRAP_REFUSE="WrpInterop.Zelkor.Zeduva:Zelkor.WrpGen.Interop.SiApiArray.btp_CastAs")).stdout.splitlines()
    assert out[4] == f"_ArrayWrapper {[('TypeError', unbound.format('SiApiArray'))]}"
    assert out[7] == "TypeError: " + unbound.format("SiApiArray")
    assert out[9] == "TypeError: " + unbound.format("SiApiArray")


# Hostile values lent where any object is taken: each shape is given to a chart cell's value and
# to item 0 of a managed list, array and array list. The lists and tuples nested in it are read
# by recursion on the managed side; a cycle, and a nesting deeper than 1,000 levels or than the
# thread's stack holds, are refused before anything changes.
HOSTILE = """
import sys, threading
def nest(levels):
    value = 0
    for _ in range(levels):
        value = [value]
    return value
def self_cycle():
    l = []
    l.append(l)
    return l
def longer_cycle():
    a = []
    a.append([a])
    return a
def tuple_cycle():
    t = ([],)
    t[0].append(t)
    return t
def shared():
    s = [1]
    return [s, (s, [s])]
SHAPES = {"self": self_cycle, "a in b in a": longer_cycle, "tuple through a list": tuple_cycle,
          "shared, no cycle": shared,
          "at the bound": lambda: nest(1000), "over the bound": lambda: nest(1001),
          "far over the bound": lambda: nest(10**5)}
def cell():
    c = z.Presentation().zeduva[0].shapes.add_chart(z.charts.ChartType.CLUSTERED_COLUMN, 0, 0, 400, 300) \\
        .chart_data.chart_data_workbook.get_cell(0, "A1")
    c.value = "kept"
    return lambda v: setattr(c, "value", v), lambda: c.value
def item(kind):
    w = make(kind, ["kept", 2])
    return lambda v: w.__setitem__(0, v), lambda: w[0] if isinstance(w[0], str) else type(w[0]).__name__
ROADS = {"cell": cell, "list": lambda: item(LIST), "array": lambda: item(ARRAY), "array list": lambda: item(ARRAYLIST)}
def lend(road, shape):
    assign, state = ROADS[road]()
    return attempt(lambda: assign(SHAPES[shape]())), state()
def in_thread(road, shape, stack=0):
    out = []
    threading.stack_size(stack)
    t = threading.Thread(target=lambda: out.append(lend(road, shape)))
    t.start()
    threading.stack_size(0)
    t.join()
    return out[0]
"""


def test_cycles_and_deep_nesting_are_refused_and_change_nothing(build):
    out = build.run(prelude=PRELUDE + HOSTILE, code="""
        for road in ROADS:
            for shape in SHAPES:
                print(road, "|", shape, "|", *lend(road, shape))
            for shape in ("at the bound", "over the bound"):
                print(road, "|", shape, "in a thread |", *in_thread(road, shape))
            # A thread whose stack holds fewer levels than the bound.
            print(road, "| at the bound on a small stack |", *in_thread(road, "at the bound", 256 * 1024))
    """).stdout.splitlines()
    proxy = "RuntimeError: Proxy error(System.{}): {} kept"
    cycle = proxy.format("ArgumentException", "A {} that contains itself cannot be lent.")
    too_deep = proxy.format("InsufficientExecutionStackException", "Lists and sequences nested deeper than 1000 levels, "
                            "or than the stack holds, cannot be lent.")
    expected = []
    for road in ("cell", "list", "array", "array list"):
        # A cell takes one value; a list of them, once read, is refused by the cell itself.
        lent = ("RuntimeError: Proxy error(System.ArgumentException): A cell holds one value, not a list of values. kept"
                if road == "cell" else "None _IListWrapper")
        expected += [f"{road} | {shape} | {result}" for shape, result in [
            ("self", cycle.format("list")), ("a in b in a", cycle.format("list")),
            ("tuple through a list", cycle.format("sequence")), ("shared, no cycle", lent),
            ("at the bound", lent), ("over the bound", too_deep), ("far over the bound", too_deep),
            ("at the bound in a thread", lent), ("over the bound in a thread", too_deep),
            ("at the bound on a small stack", too_deep)]]
    assert out == expected
