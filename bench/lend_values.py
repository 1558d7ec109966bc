"""Values lent to the managed side are not copied: a 10 MB bytes object and a 1 MB str reach a
managed entry, which reads them in place, beside a memcpy of the same size in the same run.

    . build/env.sh && /usr/bin/python3 bench/lend_values.py

On the test tree: it calls the managed entries (LendProbe) of the test build's probes, which the production tree
does not hold.
"""
import ctypes
import os
import sys
import timeit

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "python"))
import probe  # noqa: E402
import zelkor.zeduva  # noqa: E402,F401

P = "Zelkor.WrpGen.Testing.LendProbe"
touch_buffer = probe.managed("TouchBuffer", ctypes.c_int64, ctypes.py_object, cls=P)
touch_string = probe.managed("TouchString", ctypes.c_int64, ctypes.py_object, cls=P)

data = os.urandom(10 * 1024 * 1024)
text = "\u20ac" * (1024 * 1024 // 2)  # 1 MB of UCS-2 storage
target = ctypes.create_string_buffer(len(data))
source = ctypes.create_string_buffer(data, len(data))


def best(call, number=200):
    return min(timeit.repeat(call, number=number, repeat=5)) / number


assert touch_buffer(data) == len(data) + data[-1]
assert touch_string(text) == len(text) * 10 + 2
lend_bytes = best(lambda: touch_buffer(data))
lend_str = best(lambda: touch_string(text))
copy_bytes = best(lambda: ctypes.memmove(target, source, len(data)), number=50)
copy_str = best(lambda: ctypes.memmove(target, source, 1024 * 1024))
print(f"10 MB bytes lent to the managed side  {lend_bytes * 1e6:10.2f} us")
print(f"10 MB memcpy                           {copy_bytes * 1e6:10.2f} us   ({copy_bytes / lend_bytes:.0f}x the lending)")
print(f"1 MB str lent to the managed side      {lend_str * 1e6:10.2f} us")
print(f"1 MB memcpy                            {copy_str * 1e6:10.2f} us   ({copy_str / lend_str:.0f}x the lending)")
