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
from probe import attempt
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
                          "_C_APIT_FileMode", "SeekOrigin", "_C_APIT_SeekOrigin", "_wrpgen", "BufferStream",
                          "_ModuleVersionType",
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
        # A value no member names prints as the interpreter's IntFlag prints it.
        print(type(to_py(0)) is bp.FileAccess, repr(to_py(0)) == repr(bp.FileAccess(0)), int(to_py(0)),
              to_py(3) is bp.FileAccess.READ_WRITE)
        print(attempt(lambda: to_clr(None, ctypes.byref(value))))
        # A combined value outside the 32-bit range is refused (the output keeps the last value),
        # not cut to its low 32 bits.
        print(attempt(lambda: to_clr(bp.FileAccess(2**32 | 1), ctypes.byref(value))), value.value)
    """).stdout.splitlines()
    assert out[0] == "TypeError: can't build FileMode value from 'int' -7"
    assert out[1] == "TypeError: can't build FileMode value from 'SeekOrigin'"
    assert out[2] == "1 3"
    assert out[3] == "<SeekOrigin.BEGIN: 0> <SeekOrigin.CURRENT: 1> <SeekOrigin.END: 2> ValueError: 7 is not a valid SeekOrigin"
    assert out[4] == "True True 0 True"
    assert out[5] == "TypeError: can't build FileAccess value from 'NoneType'"
    assert out[6] == "OverflowError: value too big to convert to 'Int32' 3"


def test_converters_outlive_the_module_attribute(build):
    out = build.run(prelude=CAPSULES, code="""
        import gc
        to_clr, to_py = slots("zelkor.bytepipe._C_APIT_SeekOrigin")
        del bp.SeekOrigin
        gc.collect()
        print(repr(to_py(2)))
    """).stdout.splitlines()
    assert out == ["<SeekOrigin.END: 2>"]


BUILTINS = """
import zelkor.bytepipe as bp
from probe import attempt_repr as attempt
"""


def test_builtins_reach_the_managed_enumeration(build):
    out = build.run(prelude=BUILTINS, code="""
        F = bp.FileMode
        t = F._type_of()
        print(type(t).__name__, type(F.OPEN.get_type()).__name__, type(F.OPEN._as_uni_enum()).__name__)
        # A Type is a managed object but no enumeration value: the managed side refuses it.
        print(attempt(lambda: F._reinterpret_obj(t)))
        print(attempt(lambda: F._reinterpret_obj(3)))
        print(attempt(lambda: F._cast_to(None)), attempt(lambda: F._cast_as(5)), attempt(lambda: F._is_assignable(5)))
        print(attempt(lambda: F.OPEN._cast_from(object())), attempt(lambda: F._cast_from(F.OPEN, 1)))
        print(attempt(lambda: F._cast_from()), attempt(lambda: F._cast_from(1, 2)))
        print(attempt(lambda: F._type_of(1)), attempt(lambda: F._cast_to()))
    """).stdout.splitlines()
    assert out[0] == "Type Type Enum"
    assert out[1].startswith("RuntimeError: Proxy error(System.InvalidCastException): ")
    assert out[2] == "TypeError: _reinterpret_obj() expects a .Net Object argument, got a int object"
    assert out[3] == ("<CastResult status=0 value=None> <CastResult status=0 value=None> False")
    assert out[4] == "<CastResult status=0 value=None> <CastResult status=0 value=None>"
    assert out[5] == ("TypeError: unbound method _cast_from() needs a 'self' argument "
                      "TypeError: descriptor '_cast_from' for 'FileMode' objects doesn't apply to a 'int' object")
    assert out[6] == ("TypeError: _type_of() takes no arguments (1 given) "
                      "TypeError: _cast_to() takes exactly one argument (0 given)")


def test_a_class_that_only_names_the_wrapper_marker_is_no_wrapper(build):
    out = build.run(prelude=BUILTINS, code="""
        class Fake:
            _zelkor_clr_host = None
            _zelkor_clr_castable_obj = None
        for name in ("_cast_to", "_cast_as", "_is_assignable"):
            print(attempt(lambda: getattr(bp.SeekOrigin, name)(Fake())))
    """).stdout.splitlines()
    assert out == ["<CastResult status=0 value=None>", "<CastResult status=0 value=None>", "False"]


def test_builtin_descriptors(build):
    out = build.run(prelude=BUILTINS, code="""
        F, M = bp.FileMode, bp.FileMode.OPEN
        print(repr(F.__dict__["_type_of"]), repr(F.__dict__["get_type"]))
        print(repr(F._type_of), repr(F._cast_from))
        print(repr(M.get_type).startswith("<extension method get_type of FileMode object at 0x"))
        print(M.get_type == M.get_type, hash(M.get_type) == hash(M.get_type), M.get_type is M.get_type)
        print(M.get_type == bp.FileMode.CREATE.get_type, F._type_of.__doc__, F.__dict__["_cast_to"].__doc__)
        print(type(F.__dict__["_type_of"]).__name__, type(F.__dict__["get_type"]).__name__, type(F._type_of).__name__)
    """).stdout.splitlines()
    assert out[0] == "<method '_type_of' of 'FileMode' objects> <method 'get_type' of 'FileMode' objects>"
    assert out[1] == "<extension method _type_of of FileMode objects> <extension method _cast_from of FileMode objects>"
    assert out[2] == "True"
    assert out[3] == "True True False"
    assert out[4] == "False None None"
    assert out[5] == "_StaticMethodDescrType _InstanceMethodDescrType _MethodObjectType"


def test_a_failed_enumeration_binding_fails_the_builtins_but_not_the_converters(build):
    out = build.run(prelude=CAPSULES + BUILTINS.replace("import zelkor.bytepipe as bp\n", ""), code="""
        A = bp.FileAccess
        for call in (A._type_of, lambda: A.READ.get_type(), lambda: A._is_assignable(1), A._type_of):
            print(attempt(call))
        print(attempt(lambda: A.READ._cast_from(1)), attempt(lambda: bp.SeekOrigin._type_of() is not None))
        value = ctypes.c_int32()
        to_clr, to_py = slots("zelkor.bytepipe._C_APIT_FileAccess")
        print(to_clr(A.WRITE, ctypes.byref(value)), value.value, repr(to_py(1)))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE="WrpNs_Zelkor.WrpNs_BytePipe.WrpCs_FileAcce_0457C63F.btp_CastTo"))
    out = out.stdout.splitlines()
    message = ("TypeError: While initializing the host for the 'WrpNs_Zelkor.WrpNs_BytePipe.WrpCs_FileAcce_0457C63F "
               "(Assembly=WrpInterop.Zelkor.BytePipe)' type, an error occurred - Method 'btp_CastTo' not found "
               "(error=-2146233069)")
    assert out[:4] == [message] * 4
    assert out[4] == "<CastResult status=0 value=None> True"
    assert out[5] == "1 2 <FileAccess.READ: 1>"
