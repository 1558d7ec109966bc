"""The disposable, enumerator and enumerable wrappers of `_wrpgen._interop` over real managed
objects: registration and markers, refused construction and subclassing, iteration with the
elements converted by the managed side, the context manager, the converters to managed
arguments (Python iterables included) and the cast built-ins."""

PRELUDE = """
import ctypes, probe
from probe import attempt, recorded
import zelkor.zeduva as z
I = z._wrpgen._interop
D, It, Ib = I._IDisposableWrapper, I._IterWrapper, I._IterableWrapper
lib = ctypes.PyDLL(z.__file__)
from probe import Out, VariantArg
# The result wrapping of an interface-typed managed result.
wrap = lib.fn_conv_clr_ifcimpl_to_py_ifcimpl
wrap.restype, wrap.argtypes = ctypes.py_object, [ctypes.POINTER(Out), ctypes.py_object]
P = "Zelkor.WrpGen.Testing.InteropProbe"
_enumerable = probe.managed("Enumerable", ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out), cls=P)
_enumerator = probe.managed("Enumerator", ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out), cls=P)
_disposable = probe.managed("Disposable", ctypes.c_int, ctypes.c_wchar_p, ctypes.c_int, ctypes.POINTER(Out), cls=P)
log = probe.managed("Log", ctypes.py_object, cls=P)
_describe = probe.managed("Describe", ctypes.py_object, ctypes.POINTER(VariantArg), cls=P)
MIXED, EMPTY, NULL_ENUMERATOR, FAILING, UNWRAPPABLE = range(5)

def _result(fill, declared):
    out = Out()
    fill(ctypes.byref(out))
    return wrap(ctypes.byref(out), declared)
def enumerable(which):
    return _result(lambda out: _enumerable(which, out), Ib)
def enumerator(which):
    return _result(lambda out: _enumerator(which, out), It)
def disposable(name):
    return _result(lambda out: _disposable(name, len(name), out), D)
def convert(name, value):
    return _describe(ctypes.byref(probe.converter(z, "wrpPye_conv_py_to_clr_" + name)(value)))
"""

NAMES = ["_IDisposableWrapper", "_IterWrapper", "_IterableWrapper"]
CASTS = ["_type_of", "_cast_to", "_cast_from", "_is_assignable", "_reinterpret_obj", "_cast_as"]


def test_registration_markers_and_refused_construction(build):
    out = build.run(prelude=PRELUDE, code="""
        print(sorted(n for n in vars(I) if not n.startswith("__")))
        for name in %r:
            T = getattr(I, name)
            d = T.__dict__
            print(name, T.__name__, T.__module__, T.__bases__ == (object,), T.__doc__,
                  d.get("_zelkor_clr_host", "-"), d.get("_zelkor_clr_castable_obj", "-"),
                  "_additional_interfaces" in d, "_implicit_interfaces" in d,
                  [k for k, v in d.items() if type(v).__name__ in ("method_descriptor", "staticmethod")],
                  "__iter__" in d, "__next__" in d)
            print(attempt(T), attempt(lambda: T(1, x=2)), attempt(lambda: type("Sub", (T,), {})))
        bare = It.__new__(It)
        print(attempt(lambda: next(bare)), attempt(lambda: iter(Ib.__new__(Ib))),
              attempt(lambda: D.__new__(D).__exit__(None, None, None)))
        print(I._ShlBufferView.__dict__.get("_zelkor_clr_host", "-"))
    """ % NAMES).stdout.splitlines()
    assert out[0].startswith("['_ArrListWrapper', '_ArrayWrapper', '_ColBaseWrapper', '_IColWrapper', "
                             "'_IDisposableWrapper', '_IListWrapper', '_IterWrapper', '_IterableWrapper'")
    methods = {
        "_IDisposableWrapper": f"{['__enter__', '__exit__', 'get_type'] + CASTS} False False",
        "_IterWrapper": f"{['get_type'] + CASTS} True True",
        "_IterableWrapper": f"{['get_type'] + CASTS} True False",
    }
    refusal = "TypeError: type has no available constructor"
    for i, name in enumerate(NAMES):
        assert out[1 + 2 * i] == (f"{name} {name} zelkor.zeduva._wrpgen._interop True None None None False False "
                                  f"{methods[name]}")
        construction, subclass = out[2 + 2 * i].rsplit(" TypeError: type ", 1)
        assert construction == f"{refusal} {refusal}"
        assert subclass == f"'zelkor.zeduva._wrpgen._interop.{name}' is not an acceptable base type"
    uninitialized = "ValueError: 'zelkor.zeduva._wrpgen._interop.{}' object is not initialized: it holds no .Net object"
    assert out[7] == " ".join(uninitialized.format(n) for n in ("_IterWrapper", "_IterableWrapper",
                                                                "_IDisposableWrapper"))
    assert out[8] == "-"


def test_managed_enumerators_iterate_with_converted_elements(build):
    out = build.run(prelude=PRELUDE, code="""
        items = enumerable(MIXED)
        print(type(items).__name__, list(items) == list(items))
        values = list(items)
        print(values[:-1], [type(v).__name__ for v in values])
        print(values[-1].is_interruption_requested)
        steps = iter(items)
        print(type(steps).__name__, iter(steps) is steps, attempt(lambda: [next(steps) for _ in range(8)]),
              attempt(lambda: next(steps)), attempt(lambda: next(steps)))
        direct = enumerator(MIXED)
        print(type(direct).__name__, list(direct), list(direct))
        print(list(enumerable(EMPTY)), attempt(lambda: iter(enumerable(NULL_ENUMERATOR))))
        failing = iter(enumerable(FAILING))
        print(next(failing), attempt(lambda: next(failing)))
        print(attempt(lambda: list(enumerable(UNWRAPPABLE))))
    """).stdout.splitlines()
    assert out[0] == "_IterableWrapper True"
    assert out[1] == ("[1, 'two', None, True, 2.5, 10000000000] "
                      "['int', 'str', 'NoneType', 'bool', 'float', 'int', 'InterruptionToken']")
    assert out[2] == "False"
    # Past the end every further step raises StopIteration again.
    assert out[3] == "_IterWrapper True StopIteration:  StopIteration:  StopIteration: "
    # A managed enumerator is used up once.
    assert out[4].startswith("_IterWrapper [1, 'two', None, True, 2.5, 10000000000, ") and out[4].endswith(" []")
    assert out[5] == "[] TypeError: iter() returned non-iterator of type 'NoneType'"
    assert out[6] == "1 RuntimeError: Proxy error(System.InvalidOperationException): broken at the second element"
    assert out[7] == "TypeError: unknown wrapper type"


def test_disposables_are_context_managers_that_dispose_on_exit(build):
    out = build.run(prelude=PRELUDE, code="""
        first = disposable("a")
        with first as target:
            print(target is first, repr(log()))
        print(repr(log()))
        second = disposable("b")
        try:
            with second:
                raise KeyError("inside")
        except KeyError as e:
            print("propagated", e)
        print(repr(log()))
        print(second.__exit__(), second.__exit__(1, 2, 3, 4), repr(log()))
        print(type(second.get_type()).__name__, second == second, second != disposable("b"))
    """).stdout.splitlines()
    assert out[0] == "True ''"
    assert out[1] == "'a.Dispose'"
    assert out[2] == "propagated 'inside'"
    assert out[3] == "'a.Dispose b.Dispose'"
    assert out[4] == "None None 'a.Dispose b.Dispose b.Dispose b.Dispose'"
    assert out[5] == "Type True True"


def test_converters_to_managed_arguments(build):
    out = build.run(prelude=PRELUDE, code="""
        class Seq:
            def __len__(self):
                return 2
            def __getitem__(self, i):
                if i >= 2:
                    raise IndexError(i)
                return i * 10
        def failing():
            yield 1
            raise ValueError("boom")
        token = z.InterruptionTokenSource().token
        cases = [
            ("iterable", None), ("iterable", [1, "a", None, 2.5]), ("iterable", (x for x in (True, b"hi"))),
            ("iterable", "ab"), ("iterable", Seq()), ("iterable", enumerable(MIXED)), ("iterable", 5),
            ("iterable", token), ("iterable", enumerator(MIXED)), ("iterable", failing()),
            ("iter", (x for x in [3])), ("iter", [3]), ("iter", enumerator(MIXED)), ("iter", enumerable(MIXED)),
            ("idisposable", None), ("idisposable", disposable("c")), ("idisposable", iter(enumerable(EMPTY))),
            ("idisposable", token), ("idisposable", open(__import__("os").devnull)),
        ]
        for name, value in cases:
            print(name, *recorded(lambda: convert(name, value)))
    """).stdout.splitlines()
    # The enumerator of a generic collection (its type depends on the runtime) is a disposable:
    # the managed side says so.
    disposable_enumerator = out.pop(16)
    assert disposable_enumerator.startswith("idisposable 0:")
    assert disposable_enumerator.endswith(" ['SiApiDisposable.btp_IsAssignable']")
    assert out == [
        "iterable 0:null []",
        "iterable 2:[Int64 1, 'a', None, 2.5] ['SiApiEnumerable.CreateInstanceFromPyIterable']",
        "iterable 2:[Boolean True, Byte[] System.Byte[]] ['SiApiEnumerable.CreateInstanceFromPyIterable']",
        "iterable 2:['a', 'b'] ['SiApiEnumerable.CreateInstanceFromPyIterable']",
        "iterable 2:[Int64 0, Int64 10] ['SiApiEnumerable.CreateInstanceFromPyIterable']",
        # A wrapper of the type itself passes without asking the managed side.
        "iterable 0:ArrayList []",
        "iterable TypeError: can't build IEnumerable value from 'int' []",
        "iterable TypeError: can't build IEnumerable value from 'zelkor.zeduva.InterruptionToken' ['SiApiEnumerable.btp_IsAssignable']",
        # A wrapper is never lent as a Python iterable, even when Python can iterate it.
        "iterable TypeError: can't build IEnumerable value from 'zelkor.zeduva._wrpgen._interop._IterWrapper' ['SiApiEnumerable.btp_IsAssignable']",
        "iterable ValueError: boom ['SiApiEnumerable.CreateInstanceFromPyIterable']",
        "iter 2:[Int64 3] ['SiApiEnumerable.CreateInstanceFromPyIterable']",
        "iter TypeError: can't build IEnumerator value from 'list' []",
        "iter 0:ArrayListEnumeratorSimple []",
        "iter TypeError: can't build IEnumerator value from 'zelkor.zeduva._wrpgen._interop._IterableWrapper' ['SiApiEnumerator.btp_IsAssignable']",
        "idisposable 0:null []",
        "idisposable 0:Tracked []",
        "idisposable TypeError: can't build IDisposable value from 'zelkor.zeduva.InterruptionToken' ['SiApiDisposable.btp_IsAssignable']",
        "idisposable TypeError: can't build IDisposable value from '_io.TextIOWrapper' []",
    ]


def test_cast_builtins(build):
    out = build.run(prelude=PRELUDE, code="""
        items, steps, closing, token = enumerable(MIXED), iter(enumerable(EMPTY)), disposable("d"), z.InterruptionToken.none
        def show(result):
            if isinstance(result, str):
                return result
            return f"{result.status}:{type(result.value).__name__}"
        for T, good, bad in ((Ib, items, token), (It, steps, items), (D, steps, token)):
            print(T.__name__, *(show(r) for r in (T._cast_to(good), T._cast_to(bad), T._cast_to(5),
                                                  T._cast_as(good), T._cast_as(bad), good._cast_from(good))))
            print(recorded(lambda: T._cast_to(None))[1], recorded(lambda: T._cast_as(None))[1],
                  recorded(lambda: T._cast_as(5))[1])
            print(T._is_assignable(good), T._is_assignable(bad), T._is_assignable(None), T._is_assignable([1]),
                  attempt(lambda: T._reinterpret_obj(good)))
            print(type(T._type_of()).__name__, type(good.get_type()).__name__)
    """).stdout.splitlines()
    for i, (name, good, entries) in enumerate([("_IterableWrapper", "_IterableWrapper", "SiApiEnumerable"),
                                               ("_IterWrapper", "_IterWrapper", "SiApiEnumerator"),
                                               ("_IDisposableWrapper", "_IterWrapper", "SiApiDisposable")]):
        block = out[4 * i:4 * i + 4]
        # A cast wraps its result in the interop type itself.
        assert block[0] == f"{name} 1:{name} 0:NoneType 0:NoneType 1:{name} 0:NoneType 0:NoneType"
        assert block[1] == f"['{entries}.btp_CastTo'] ['{entries}.btp_CastAs'] []"
        assert block[2] == (f"True False False False TypeError: cannot convert from  "
                            f"'zelkor.zeduva._wrpgen._interop.{good}' to "
                            f"'zelkor.zeduva._wrpgen._interop.{name}'")
        assert block[3] == "Type Type"
