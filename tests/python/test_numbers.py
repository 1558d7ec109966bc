"""Numbers for managed parameters and from the managed side: the range of every integer width,
bool refused as a number, enumeration members accepted as integers, floats of both widths."""
import pytest

CONVERT = """
import ctypes, enum, json
import zelkor.zeduva as z
lib = ctypes.PyDLL(z.__file__)
TYPES = {"int8": ctypes.c_int8, "int16": ctypes.c_int16, "int32": ctypes.c_int32, "int64": ctypes.c_int64,
         "uint8": ctypes.c_uint8, "uint16": ctypes.c_uint16, "uint32": ctypes.c_uint32, "uint64": ctypes.c_uint64,
         "double": ctypes.c_double, "float": ctypes.c_float}
class Sub(int):
    pass
class Color(enum.IntFlag):
    RED = 1
def convert(name, value):
    ctype = TYPES[name]
    kind = "float" if name in ("double", "float") else ("ulong" if name.startswith("u") else "long")
    function = getattr(lib, f"fn_conv_py_{kind}_to_clr_{name}")
    function.argtypes = [ctypes.py_object, ctypes.POINTER(ctype)]
    function.restype = ctypes.c_int
    out = ctype(7)
    try:
        function(value, ctypes.byref(out))
        return repr(out.value)
    except Exception as e:
        return f"{type(e).__name__}: {e} (out {out.value!r})"
"""

CASES = [
    ("int8", "-128", "-128"), ("int8", "127", "127"), ("int8", "-1", "-1"),
    ("int8", "-129", "OverflowError: value too small to convert to 'SByte' (out 7)"),
    ("int8", "128", "OverflowError: value too big to convert to 'SByte' (out 7)"),
    ("uint8", "255", "255"), ("uint8", "256", "OverflowError: value too big to convert to 'Byte' (out 7)"),
    ("uint8", "-1", "OverflowError: can't convert negative int to unsigned (out 7)"),
    ("int16", "-32769", "OverflowError: value too small to convert to 'Int16' (out 7)"),
    ("uint16", "65536", "OverflowError: value too big to convert to 'UInt16' (out 7)"),
    ("int32", "-2**31", "-2147483648"), ("int32", "2**31 - 1", "2147483647"),
    ("int32", "2**31", "OverflowError: value too big to convert to 'Int32' (out 7)"),
    ("int32", "-2**31 - 1", "OverflowError: value too small to convert to 'Int32' (out 7)"),
    ("uint32", "2**32", "OverflowError: value too big to convert to 'UInt32' (out 7)"),
    ("int64", "-2**63", "-9223372036854775808"),
    ("int64", "2**63", "OverflowError: int too big to convert (out 7)"),
    ("uint64", "2**64 - 1", "18446744073709551615"),
    ("uint64", "2**64", "OverflowError: int too big to convert (out 7)"),
    ("int32", "True", "TypeError: can't build 'Int32' from 'bool' (out 7)"),
    ("int32", "1.0", "TypeError: can't build 'Int32' from 'float' (out 7)"),
    ("int32", "None", "TypeError: can't build 'Int32' from 'NoneType' (out 7)"),
    ("int32", "Sub(3)", "TypeError: can't build 'Int32' from 'Sub' (out 7)"),
    ("int32", "Color.RED", "1"), ("uint8", "z.LoadFormat.UNKNOWN", "255"),
    ("double", "2**63", "9.223372036854776e+18"),
    ("double", "2**64", "OverflowError: int too big to convert (out 7.0)"),
    ("double", "-2**63 - 1", "OverflowError: can't convert negative int to unsigned (out 7.0)"),
    ("double", "float('nan')", "nan"), ("double", "-float('inf')", "-inf"), ("double", "Color.RED", "1.0"),
    ("double", "False", "TypeError: can't build 'Double' from 'bool' (out 7.0)"),
    ("float", "1e300", "inf"), ("float", "0.1", "0.10000000149011612"),
    ("float", "'1'", "TypeError: can't build 'Single' from 'str' (out 7.0)"),
]


def test_parameter_converters(build):
    code = "print(json.dumps([convert(n, eval(v)) for n, v in %r]))" % [(n, v) for n, v, _ in CASES]
    import json
    results = json.loads(build.run(code, prelude=CONVERT).stdout)
    assert list(zip([c[:2] for c in CASES], results)) == [(c[:2], c[2]) for c in CASES]


def test_values_read_and_written_by_the_managed_side(build):
    out = build.run("""
        import ctypes, probe
        import zelkor.zeduva
        trip = probe.managed("RoundTripLong", ctypes.py_object, ctypes.py_object, cls="Zelkor.WrpGen.Testing.NumberProbe")
        double = probe.managed("RoundTripDouble", ctypes.py_object, ctypes.py_object,
                               cls="Zelkor.WrpGen.Testing.NumberProbe")
        for value in (-2**31, 2**31, 2**63, -2**63, 0):
            print(trip(value))
        try:
            trip(2**64)
        except TypeError as e:
            print(e)
        print(double(0.5), double(float("inf")), double(3))
    """).stdout.splitlines()
    assert out == ["(1, -2147483648)", "(2, 2147483648)", "(3, 9223372036854775808)", "(2, -9223372036854775808)",
                   "(1, 0)", "can't build integer value from 'int'", "0.5 inf 3.0"]
