"""By-reference and version arguments: the list that carries a value in and out, and the tuple
form of a managed version."""

PRELUDE = """
import ctypes
import zelkor.zeduva as z
lib = ctypes.PyDLL(z.__file__)
Converter = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.py_object, ctypes.c_void_p)
class ByRef(ctypes.Structure):
    _fields_ = [("list", ctypes.py_object), ("convert", ctypes.c_void_p), ("user_data", ctypes.c_void_p)]
class Version(ctypes.Structure):
    _fields_ = [("count", ctypes.c_int32), ("parts", ctypes.c_int32 * 4)]
def bind(name, *argtypes):
    f = getattr(lib, name)
    f.restype, f.argtypes = ctypes.c_int, list(argtypes)
    return f
by_ref = bind("fn_conv_py_parbyref_to_clr_parbyref", ctypes.py_object, ctypes.POINTER(ByRef))
push = bind("fn_push_parbyref_outvalue", ctypes.py_object, ctypes.py_object)
to_version = bind("fn_conv_py_tuple_to_clr_version", ctypes.py_object, ctypes.POINTER(Version))
int32 = ctypes.cast(lib.fn_conv_py_long_to_clr_int32, ctypes.c_void_p)
from probe import attempt
"""


def test_by_reference_lists(build):
    out = build.run(prelude=PRELUDE, code="""
        def read(value):
            target = ctypes.c_int32(-7)
            record = ByRef(None, int32.value, ctypes.cast(ctypes.pointer(target), ctypes.c_void_p))
            return attempt(lambda: (by_ref(value, ctypes.byref(record)), target.value))
        class Sub(list):
            pass
        for value in ([], [None], [5], [6, "ignored"], (5,), Sub([5]), ["x"]):
            print(read(value))
        empty, one = [], ["old"]
        push(empty, 10)
        push(one, 11)
        print(empty, one)
    """).stdout.splitlines()
    assert out[:4] == ["(1, -7)", "(1, -7)", "(1, 5)", "(1, 6)"]
    refusal = "TypeError: argument should be empty list or list contains default value, not '{}'"
    assert out[4:6] == [refusal.format("tuple"), refusal.format("Sub")]
    assert out[6] == "TypeError: can't build 'Int32' from 'str'"
    assert out[7] == "[10] [11]"


def test_versions(build):
    out = build.run(prelude=PRELUDE, code="""
        def version(value):
            v = Version(9)
            return attempt(lambda: (to_version(value, ctypes.byref(v)), v.count, list(v.parts)[:max(v.count, 0)]))
        for value in (None, (1, 2), (1, 2, 3, 4), (True, 0), (1,), (1, 2, 3, 4, 5), (1, -2), (1, 2.0), [1, 2],
                      (1, 2**31)):
            print(version(value))
    """).stdout.splitlines()
    size = "ValueError: a version number tuple must contains at least 2 and at most 4 elements ({} given)"
    assert out == ["(1, -1, [])", "(1, 2, [1, 2])", "(1, 4, [1, 2, 3, 4])", "(1, 2, [1, 0])", size.format(1),
                   size.format(5), "ValueError: an element of a version number tuple must be greater or equal zero, not -2",
                   "ValueError: an element of a version number tuple must be integer, not float",
                   "TypeError: a tuple or None is required, not 'list'",
                   "OverflowError: value too big to convert to 'Int32'"]
