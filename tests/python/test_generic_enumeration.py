"""The generic enumeration wrappers of `_wrpgen._generic` over closed generic managed enumerables:
the types and their markers, iteration with each element kind converted (API interfaces and
classes, str, float, bytearray, drawing points), the two enumerable types, the cast built-ins,
and a failed binding stopping the types that depend on it."""

PRELUDE = """
import ctypes, probe
from probe import attempt
import zelkor.zeduva as z
G, I = z._wrpgen._generic, z._wrpgen._interop
lib = ctypes.PyDLL(z.__file__)
from probe import Out
wrap = lib.fn_conv_clr_ifcimpl_to_py_ifcimpl
wrap.restype, wrap.argtypes = ctypes.py_object, [ctypes.POINTER(Out), ctypes.py_object]
_enumerable = probe.managed("Enumerable", ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out),
                            cls="Zelkor.WrpGen.Testing.GenericProbe")
STRINGS, FLOATS, BYTES, POINTS, SHAPES, SIGNATURES, FAILING = range(7)
def enumerable(which, declared=None):
    out = Out()
    _enumerable(which, ctypes.byref(out))
    return wrap(ctypes.byref(out), declared or I._IterableWrapper)
def iterate(generic_id, obj):
    slot = getattr(lib, f"wrpPygn_bltp_{generic_id}_iterable_iter")
    slot.restype, slot.argtypes = ctypes.py_object, [ctypes.py_object]
    return slot(obj)
"""


def test_types_and_markers(build):
    out = build.run(prelude=PRELUDE, code="""
        names = [n for n in vars(G) if not n.startswith("__")]
        print(len(names), names[:3], G.__doc__)
        for T in (G._IterWrapper_4D3484D7, G._IterableWrapper_58A30D0C):
            d = T.__dict__
            print(T.__name__, T.__module__, T.__bases__ == (object,), sorted(t.__name__ for t in d["_additional_interfaces"]),
                  d["_additional_interfaces"] == d["_implicit_interfaces"], d["_zelkor_clr_host"], d["_zelkor_clr_castable_obj"],
                  [k for k, v in d.items() if type(v).__name__ in ("method_descriptor", "staticmethod")],
                  "__iter__" in d, "__next__" in d,
                  attempt(T), attempt(lambda: type("Sub", (T,), {})))
    """).stdout.splitlines()
    assert out[0] == "94 ['_IListWrapper_0A61B97E', '_ArrayWrapper_2652F50E', '_ArrayWrapper_FCB07591'] None"
    refusal = "TypeError: type has no available constructor"
    assert out[1] == ("_IterWrapper_4D3484D7 zelkor.zeduva._wrpgen._generic True ['_IDisposableWrapper', '_IterWrapper'] "
                      "True None None ['_type_of', '_cast_to', '_cast_from', '_reinterpret_obj', "
                      "'_cast_as', '_is_assignable', 'get_type', '__enter__', '__exit__'] True True "
                      f"{refusal} TypeError: type 'zelkor.zeduva._wrpgen._generic._IterWrapper_4D3484D7' is not an "
                      "acceptable base type")
    assert out[2] == ("_IterableWrapper_58A30D0C zelkor.zeduva._wrpgen._generic True ['_IterableWrapper'] True None None "
                      "['_type_of', '_cast_to', '_cast_from', '_reinterpret_obj', '_cast_as', '_is_assignable', "
                      f"'get_type'] True False {refusal} TypeError: type "
                      "'zelkor.zeduva._wrpgen._generic._IterableWrapper_58A30D0C' is not an acceptable base type")


def test_iteration_converts_each_element_kind(build):
    out = build.run(prelude=PRELUDE, code="""
        for which, generic_id in ((STRINGS, "CBE911FC"), (FLOATS, "FCB07591"), (BYTES, "8A028265"), (POINTS, "2A1D6ECF"),
                                  (SHAPES, "AD806D64"), (SIGNATURES, "152EE9E6"), (FAILING, "CBE911FC")):
            items = enumerable(which)
            steps = iterate(generic_id, items)
            print(type(steps).__name__, iter(steps) is steps, attempt(lambda: [(type(v).__name__, v) for v in steps]),
                  attempt(lambda: next(steps)) if which != FAILING else "", iterate(generic_id, items) is not steps)
        steps = iterate("CBE911FC", enumerable(STRINGS))
        with steps as inside:
            print(inside is steps, next(steps))
    """).stdout.splitlines()
    assert out == [
        "_IterWrapper_CBE911FC True [('str', 'a'), ('NoneType', None), ('str', '\u20ac')] StopIteration:  True",
        "_IterWrapper_FCB07591 True [('float', 1.5), ('float', -2.0)] StopIteration:  True",
        "_IterWrapper_8A028265 True [('bytearray', bytearray(b'\\x01\\x02')), ('NoneType', None)] StopIteration:  True",
        "_IterWrapper_2A1D6ECF True [('PointF', PointF(x=1.5, y=2.0))] StopIteration:  True",
        # Class elements are wrapped as exactly that class; interface elements as their registered class.
        "_IterWrapper_AD806D64 True [('Shape', Zelkor.Zeduva.Shape), ('NoneType', None)] StopIteration:  True",
        "_IterWrapper_152EE9E6 True [('DigitalSignature', Zelkor.Zeduva.DigitalSignature)] StopIteration:  True",
        "_IterWrapper_CBE911FC True RuntimeError: Proxy error(System.InvalidOperationException): broken at the second "
        "element  True",
        "True a",
    ]


def test_enumerable_types_and_casts(build):
    out = build.run(prelude=PRELUDE, code="""
        def show(result):
            return result if isinstance(result, str) else f"{result.status}:{type(result.value).__name__}"
        T = G._IterableWrapper_AD806D64
        shapes = enumerable(SHAPES)
        typed = T._cast_to(shapes).value
        print(type(typed).__name__, [type(s).__name__ for s in typed], iter(typed) is not iter(typed), attempt(lambda: next(typed)))
        print(show(T._cast_to(enumerable(STRINGS))), show(T._cast_as(shapes)), show(T._cast_as(None)), show(typed._cast_from(typed)),
              T._is_assignable(shapes), T._is_assignable(enumerable(STRINGS)), type(T._type_of()).__name__)
        print(attempt(lambda: T._reinterpret_obj(typed)))
        S = G._IterWrapper_CBE911FC
        steps = iterate("CBE911FC", enumerable(STRINGS))
        print(show(S._cast_to(steps)), show(S._cast_to(iterate("FCB07591", enumerable(FLOATS)))), S._is_assignable(steps),
              type(S._cast_to(steps).value).__name__)
    """).stdout.splitlines()
    assert out[0] == ("_IterableWrapper_AD806D64 ['Shape', 'NoneType'] True TypeError: "
                      "'zelkor.zeduva._wrpgen._generic._IterableWrapper_AD806D64' object is not an iterator")
    assert out[1] == "0:NoneType 1:_IterableWrapper_AD806D64 0:NoneType 0:NoneType True False Type"
    assert out[2] == ("TypeError: cannot convert from  'zelkor.zeduva._wrpgen._generic._IterableWrapper_AD806D64' to "
                      "'zelkor.zeduva._wrpgen._generic._IterableWrapper_AD806D64'")
    assert out[3] == "1:_IterWrapper_CBE911FC 0:NoneType True _IterWrapper_CBE911FC"


def test_a_failed_binding_stops_the_types_that_depend_on_it(build):
    out = build.run(prelude=PRELUDE, code="""
        print(attempt(lambda: iterate("CBE911FC", enumerable(STRINGS))))
        print(list(iterate("FCB07591", enumerable(FLOATS))))
        print(attempt(lambda: G._IterableWrapper_AD806D64._cast_to(enumerable(SHAPES))))
        print([type(s).__name__ for s in iterate("AD806D64", enumerable(SHAPES))])
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=(
        "Zelkor.WrpGen.Generic.SiApiEnumerator_CBE911FC.btp_CastAs,Zelkor.WrpGen.Generic.SiApiEnumerable_AD806D64.btp_CastAs"))).stdout.splitlines()
    unbound = ("TypeError: While initializing the host for the 'Zelkor.WrpGen.Generic.{} (Assembly=WrpInterop.Zelkor.Zeduva)' "
               "type, an error occurred - Method 'btp_CastAs' not found (error=-2146233069)")
    # The enumerator type cannot be made, so the iteration fails; other element types are untouched.
    assert out == [unbound.format("SiApiEnumerator_CBE911FC"), "[1.5, -2.0]", unbound.format("SiApiEnumerable_AD806D64"),
                   "['Shape', 'NoneType']"]
