"""The slice functions that a build for an interpreter older than 3.7 carries in place of
PySlice_Unpack and PySlice_AdjustIndices: the same bounds, counts, errors and messages as the
interpreter's own over a table of slices. Newer builds call the interpreter's and carry none."""
import json

CODE = """
import ctypes, json, sys
import zelkor.zeduva as z

lib = ctypes.PyDLL(z.__file__)
if not hasattr(lib, "PyShlSlice_Unpack35"):
    print(json.dumps(None))
    raise SystemExit
S = ctypes.c_ssize_t
P = ctypes.POINTER(S)
def bind(f, restype, *argtypes):
    f.restype, f.argtypes = restype, list(argtypes)
    return f
ours = (bind(lib.PyShlSlice_Unpack35, ctypes.c_int, ctypes.py_object, P, P, P),
        bind(lib.PyShlSlice_AdjustIndices35, S, S, P, P, S))
api = ctypes.pythonapi
theirs = (bind(api.PySlice_Unpack, ctypes.c_int, ctypes.py_object, P, P, P),
          bind(api.PySlice_AdjustIndices, S, S, P, P, S))

class Index:
    def __init__(self, value):
        self.value = value
    def __index__(self):
        return self.value

class Broken:
    def __index__(self):
        raise ZeroDivisionError("no index")

def run(functions, key, length):
    unpack, adjust = functions
    start, stop, step = S(-11), S(-12), S(-13)
    try:
        rc = unpack(key, ctypes.byref(start), ctypes.byref(stop), ctypes.byref(step))
    except Exception as e:
        return ["raised", type(e).__name__, str(e), start.value, stop.value, step.value]
    unpacked = [rc, start.value, stop.value, step.value]
    count = adjust(length, ctypes.byref(start), ctypes.byref(stop), step.value)
    return unpacked + [count, start.value, stop.value]

big = 2 ** 100
M = sys.maxsize
bounds = [None, 0, 1, 3, -1, -3, 7, -7, 100, -100, big, -big, M, -M - 1, True, Index(2), Index(-big)]
steps = [None, 1, 2, 3, -1, -2, -3, 100, -100, big, -big, M, -M - 1, Index(-2)]
keys = [slice(a, b, c) for a in bounds for b in bounds[::3] for c in steps]
keys += [slice(0, 5, 0), slice(0, 5, Index(0)), slice(1.5, 5), slice(0, "5"), slice(0, 5, 2.0),
         slice(Broken(), 5), slice(0, Broken()), slice(0, 5, Broken()), slice(Broken(), 1.5, 0)]
results = []
for key in keys:
    for length in (0, 1, 5, 10):
        results.append([repr(key), length, run(ours, key, length), run(theirs, key, length)])
print(json.dumps(results))
"""


def test_the_own_slice_functions_match_the_interpreters(build):
    results = json.loads(build.run(CODE).stdout)
    if build.version >= (3, 7):
        assert results is None
        return
    differ = [(key, length, ours, theirs) for key, length, ours, theirs in results if ours != theirs]
    assert differ == []
    outcomes = {tuple(ours[:3]) for _, _, ours, _ in results if ours[0] == "raised"}
    # Every kind of failure occurs in the table, with the interpreter's messages.
    assert outcomes >= {
        ("raised", "ValueError", "slice step cannot be zero"),
        ("raised", "TypeError", "slice indices must be integers or None or have an __index__ method"),
        ("raised", "ZeroDivisionError", "no index"),
    }
