"""The companion module's file enumerations and the capsules through which other extensions
convert them."""

CAPSULES = """
import ctypes, probe
import zelkor.bytepipe as bp
ctypes.pythonapi.PyCapsule_Import.restype = ctypes.c_void_p
ctypes.pythonapi.PyCapsule_Import.argtypes = [ctypes.c_char_p, ctypes.c_int]
def slots(name):
    record = ctypes.cast(ctypes.pythonapi.PyCapsule_Import(name.encode(), 0), ctypes.POINTER(ctypes.c_void_p))
    to_clr = ctypes.PYFUNCTYPE(ctypes.c_int, ctypes.py_object, ctypes.POINTER(ctypes.c_int32))(record[0])
    to_py = ctypes.PYFUNCTYPE(ctypes.py_object, ctypes.c_int32)(record[1])
    return to_clr, to_py
def attempt(f):
    try:
        return f()
    except Exception as e:
        return f"{type(e).__name__}: {e}"
"""


def test_enumerations(build):
    out = build.run("""
        import enum
        import zelkor.bytepipe as bp
        for e in (bp.FileAccess, bp.FileMode, bp.SeekOrigin):
            print(e.__name__, e.__bases__[0].__name__, [(n, m.value) for n, m in e.__members__.items()], e._zelkor_clr_castable_obj)
        print(bp.FileAccess.READ | bp.FileAccess.WRITE == bp.FileAccess.READ_WRITE)
        public = [n for n in vars(bp) if not n.startswith("__")]
        print(public)
        print([n for n in vars(bp._wrpgen._generic) if not n.startswith("__")])
    """).stdout.splitlines()
    assert out[0] == "FileAccess IntFlag [('READ', 1), ('WRITE', 2), ('READ_WRITE', 3)] Ellipsis"
    assert out[1] == ("FileMode IntEnum [('CREATE_NEW', 1), ('CREATE', 2), ('OPEN', 3), ('OPEN_OR_CREATE', 4), "
                      "('TRUNCATE', 5), ('APPEND', 6)] Ellipsis")
    assert out[2] == "SeekOrigin IntEnum [('BEGIN', 0), ('CURRENT', 1), ('END', 2)] Ellipsis"
    assert out[3] == "True"
    assert out[4] == str(["_FieldDescrType", "_MixMethodDescrType", "FileAccess", "_C_APIT_FileAccess", "FileMode",
                          "_C_APIT_FileMode", "SeekOrigin", "_C_APIT_SeekOrigin", "_wrpgen", "_ModuleVersionType",
                          "VERSION", "_BACKWARD_COMPATIBILITY_THRESHOLD"])
    assert out[5] == "[]"


def test_capsule_converters(build):
    out = build.run(prelude=CAPSULES, code="""
        value = ctypes.c_int32(-7)
        to_clr, to_py = slots("zelkor.bytepipe._C_APIT_FileMode")
        print(attempt(lambda: to_clr(3, ctypes.byref(value))), value.value)
        print(attempt(lambda: to_clr(bp.SeekOrigin.END, ctypes.byref(value))))
        print(to_clr(bp.FileMode.OPEN, ctypes.byref(value)), value.value)
        to_clr, to_py = slots("zelkor.bytepipe._C_APIT_SeekOrigin")
        print(repr(to_py(0)), repr(to_py(1)), repr(to_py(2)), attempt(lambda: to_py(7)))
        to_clr, to_py = slots("zelkor.bytepipe._C_APIT_FileAccess")
        print(repr(to_py(0)), to_py(3) is bp.FileAccess.READ_WRITE)
        print(attempt(lambda: to_clr(None, ctypes.byref(value))))
    """).stdout.splitlines()
    assert out[0] == "TypeError: can't build FileMode value from 'int' -7"
    assert out[1] == "TypeError: can't build FileMode value from 'SeekOrigin'"
    assert out[2] == "1 3"
    assert out[3] == "<SeekOrigin.BEGIN: 0> <SeekOrigin.CURRENT: 1> <SeekOrigin.END: 2> ValueError: 7 is not a valid SeekOrigin"
    assert out[4] == "<FileAccess: 0> True"
    assert out[5] == "TypeError: can't build FileAccess value from 'NoneType'"


def test_converters_outlive_the_module_attribute(build):
    out = build.run(prelude=CAPSULES, code="""
        import gc
        to_clr, to_py = slots("zelkor.bytepipe._C_APIT_SeekOrigin")
        del bp.SeekOrigin
        gc.collect()
        print(repr(to_py(2)))
    """).stdout.splitlines()
    assert out == ["<SeekOrigin.END: 2>"]
