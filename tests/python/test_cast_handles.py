"""No cast built-in keeps or loses a managed handle: whatever a cast gives back is held by its
result alone, and once the result and the source are dropped the source's object is gone. Shown on
the scratch class Leftover, whose Alive tells which of its objects are still held, cast by a
generated class, an interface, an enumeration and the interop wrappers, with casts that succeed,
casts to the wrong type, and casts whose allocations fail one by one."""
import pytest

PRELUDE = """
import ctypes
import probe
from probe import attempt
import zelkor.typeview as tv
import zelkor.zeduva as z
S, I = z._scratch, z._wrpgen._interop
alive = probe.managed("Alive", ctypes.py_object, cls="Zelkor.Zeduva.Scratch.Leftover")

# A typeview Object over a wrapper's handle, for _reinterpret_obj; it keeps the handle without
# owning it, and the wrapper stays alive as long as it.
_get = ctypes.pythonapi.PyCapsule_GetPointer
_get.restype, _get.argtypes = ctypes.c_void_p, [ctypes.py_object, ctypes.c_char_p]
_object_api = (ctypes.c_void_p * 3).from_address(_get(tv._C_APIT_Object, b"zelkor.typeview._C_APIT_Object"))
_to_object = ctypes.PYFUNCTYPE(ctypes.py_object, ctypes.c_void_p)(_object_api[1])
def as_object(wrapper):
    # A wrapper is the object header followed by its handle.
    return _to_object(ctypes.c_void_p.from_address(id(wrapper) + object.__basicsize__).value)

def show(result):
    if isinstance(result, str):
        return result.split(":")[0]
    if type(result).__name__ == "CastResult":
        return f"{result.status}:{type(result.value).__name__}"
    return repr(result) if isinstance(result, bool) else type(result).__name__
"""

TYPES = "S.Leftover S.ILeftover z.InterruptionToken z.IInterruptionToken z.LoadFormat I._IDisposableWrapper " \
        "I._IterableWrapper I._StreamWrapper".split()
CASTS = ["_cast_to", "_cast_as", "_reinterpret_obj", "_is_assignable"]
# The casts that wrap a handle they get back.
CASES = [("Leftover", "_cast_to"), ("Leftover", "_cast_as"), ("Leftover", "_reinterpret_obj"), ("ILeftover", "_cast_to"),
         ("ILeftover", "_cast_as"), ("_IDisposableWrapper", "_cast_to"), ("_IDisposableWrapper", "_cast_as")]


def test_every_cast_leaves_the_handles_as_it_found_them(build):
    # Per type, per cast of a new Leftover: what the cast gave, whether a wrapped result reaches
    # the same object, whether the object was held while the source lived, and which objects are
    # held once the source and the result are dropped (none).
    out = build.run(prelude=PRELUDE, env=build.env(ZELKOR_SCRATCH="1"), code="""
        for name in %r:
            T = eval(name)
            line = []
            for cast in %r:
                x = S.Leftover(False)
                argument = as_object(x) if cast == "_reinterpret_obj" else x
                result = attempt(lambda: getattr(T, cast)(argument))
                shown = show(result)
                value = getattr(result, "value", result)
                if type(value).__name__ in ("Leftover", "ILeftover", "_IDisposableWrapper"):
                    shown += "=" + str(S.Leftover._cast_to(value).value.serial == x.serial)
                held = alive() == str(x.serial)
                del x, argument, result, value
                line.append(f"{shown} {held} {alive()!r}")
            print(name, *line, sep=" | ")
        x = S.Leftover(False)
        print(show(x._cast_from(x)), show(z.LoadFormat.PPT._cast_from(x)), show(I._IDisposableWrapper._cast_to(x).value._cast_from(x)))
        del x
        print(repr(alive()))
    """ % (TYPES, CASTS)).stdout.splitlines()
    ok, empty, no = "{}=True True ''", "0:NoneType True ''", "{} True ''"
    cannot, invalid = no.format("TypeError"), no.format("RuntimeError")
    assert out == [
        " | ".join(["S.Leftover", ok.format("1:Leftover"), ok.format("1:Leftover"), ok.format("Leftover"),
                    no.format("True")]),
        " | ".join(["S.ILeftover", ok.format("1:ILeftover"), ok.format("1:ILeftover"), cannot, no.format("True")]),
        " | ".join(["z.InterruptionToken", empty, empty, invalid, no.format("False")]),
        " | ".join(["z.IInterruptionToken", empty, empty, cannot, no.format("False")]),
        " | ".join(["z.LoadFormat", empty, empty, invalid, no.format("False")]),
        " | ".join(["I._IDisposableWrapper", ok.format("1:_IDisposableWrapper"), ok.format("1:_IDisposableWrapper"),
                    cannot, no.format("True")]),
        " | ".join(["I._IterableWrapper", empty, empty, cannot, no.format("False")]),
        " | ".join(["I._StreamWrapper", empty, empty, invalid, no.format("False")]),
        "0:NoneType 0:NoneType 0:NoneType", "''",
    ]


def test_a_cast_whose_allocations_fail_keeps_no_handle(build):
    # Each allocation of a successful cast fails in turn: the one of the result's wrapper, of the
    # cast result, and the interpreter's own around the call. Whatever the cast got to, it gives a
    # MemoryError or its result, and the object goes with the source.
    out = build.run(prelude=PRELUDE, env=build.env(ZELKOR_SCRATCH="1"), code="""
        import sys
        try:
            from _testcapi import remove_mem_hooks, set_nomemory
        except ImportError:
            set_nomemory = None
        if set_nomemory is None:
            print("unavailable")
            sys.exit()
        for name, cast in %r:
            T = getattr(S if name in ("Leftover", "ILeftover") else I, name)
            failures, left = 0, set()
            call = getattr(T, cast)
            for n in range(200):
                x = S.Leftover(False)
                argument = as_object(x) if cast == "_reinterpret_obj" else x
                set_nomemory(n, n + 1)
                try:
                    result = call(argument)
                except MemoryError:
                    result = None
                finally:
                    remove_mem_hooks()
                del x, argument
                if result is None:
                    failures += 1
                    left.add(alive())
                    continue
                # The first run that met no failure ends the sweep.
                value = result.value if type(result).__name__ == "CastResult" else result
                assert S.Leftover._cast_to(value).value.serial > 0
                del result, value
                break
            print(name, cast, failures, left, repr(alive()), n < 199)
    """ % (CASES,)).stdout.splitlines()
    if out == ["unavailable"]:
        pytest.skip("the interpreter cannot fail its allocations on request")
    # A cast fails twice (its wrapper, its result), a reinterpretation once (its wrapper), or more
    # where the interpreter allocates around the call; each sweep ends in a success.
    assert len(out) == len(CASES)
    for line, (name, cast) in zip(out, CASES):
        shown_name, shown_cast, failures, rest = line.split(" ", 3)
        assert (shown_name, shown_cast, rest) == (name, cast, "{''} '' True"), line
        assert int(failures) >= (1 if cast == "_reinterpret_obj" else 2), line
