"""The handles of the wrapper template: a wrapper constructed again lets its first managed object
go and holds the new one, and a constructor or a call that returns a new object while it leaves a
Python error pending releases that object instead of keeping or dropping it. The scratch class
Leftover counts which of the objects it made are still held."""
import pytest

PRELUDE = """
import ctypes
import probe
from probe import attempt
import zelkor.zeduva as z
S = z._scratch
alive = probe.managed("Alive", ctypes.py_object, cls="Zelkor.Zeduva.Scratch.Leftover")
"""

FAILED = "RuntimeError: Proxy error(System.InvalidOperationException): object {} made, but failed"


@pytest.mark.fresh_process
def test_a_second_construction_releases_the_first_object(build):
    out = build.run(prelude=PRELUDE, env=build.env(ZELKOR_SCRATCH="1"), code="""
        x = S.Leftover(False)
        print(x.serial, alive())
        x.__init__(False)
        print(x.serial, alive())
        x.__init__(fail=False)
        print(x.serial, alive())
        del x
        print(repr(alive()))
    """).stdout.splitlines()
    assert out == ["1 1", "2 2", "3 3", "''"]


@pytest.mark.fresh_process
def test_an_object_made_beside_a_pending_error_is_released(build):
    out = build.run(prelude=PRELUDE, env=build.env(ZELKOR_SCRATCH="1"), code="""
        x = S.Leftover(False)
        # A failed second construction releases what it made and leaves the first object in place.
        print(attempt(lambda: x.__init__(True)), x.serial, alive())
        print(attempt(lambda: S.Leftover(True)), alive())
        # A class result and an interface result alike.
        print(attempt(lambda: x.make(True)), alive())
        print(attempt(lambda: x.make_as(True)), alive())
        kept, as_interface = x.make(False), x.make_as(False)
        print(type(kept).__name__, type(as_interface).__name__, kept.serial, alive())
        del x, kept, as_interface
        print(repr(alive()))
    """).stdout.splitlines()
    assert out == [f"{FAILED.format(2)} 1 1", f"{FAILED.format(3)} 1", f"{FAILED.format(4)} 1", f"{FAILED.format(5)} 1",
                   "Leftover Leftover 6 1 6 7", "''"]


@pytest.mark.fresh_process
def test_released_wrappers_free_exactly_their_objects(build):
    # Many wrappers, released in an order unlike the making, free exactly the objects of the
    # released wrappers, none twice.
    out = build.run(prelude=PRELUDE, env=build.env(ZELKOR_SCRATCH="1"), code="""
        x = S.Leftover(False)
        made = [x.make(False) if i % 2 else x.make_as(False) for i in range(1000)]
        kept = made[::7]
        del made[::7]
        for i in range(0, len(made), 3):
            made[i] = None
        del made
        print(alive() == " ".join(str(k.serial) for k in [x] + kept))
        del kept
        print(alive())
        del x
        print(repr(alive()))
    """).stdout.splitlines()
    assert out == ["True", "1", "''"]
