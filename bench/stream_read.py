"""Reading a 10 MB managed MemoryStream through `_StreamWrapper` in 64 KB chunks, beside the same
reads on an io.BytesIO in the same run.

    . build/env.sh && /usr/bin/python3 bench/stream_read.py

On the test tree: it calls the stream maker (StreamWrapperProbe) of the test build's probes, which the production tree
does not hold.

Each figure is the best of seven repeats of one pass over the whole stream.
"""
import ctypes
import io
import os
import sys
import timeit

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "python"))
import probe  # noqa: E402
import zelkor.zeduva as z  # noqa: E402

SIZE = 10 * 1024 * 1024
CHUNK = 64 * 1024
PLAIN = 8  # a plain MemoryStream, without the test recording


class Out(ctypes.Structure):
    _fields_ = [("value", ctypes.c_void_p), ("key", ctypes.c_int64)]


def managed_stream(data):
    memory = probe.managed("Memory", ctypes.c_int, ctypes.c_char_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                           ctypes.POINTER(Out), cls="Zelkor.WrpGen.Testing.StreamWrapperProbe")
    wrap = ctypes.PyDLL(z.__file__).fn_conv_clr_clsobj_to_py_clsobj
    wrap.restype, wrap.argtypes = ctypes.py_object, [ctypes.c_void_p, ctypes.py_object]
    out = Out()
    memory(data, len(data), PLAIN, 0, ctypes.byref(out))
    return wrap(out.value, z._wrpgen._interop._StreamWrapper)


def read_all(stream):
    stream.seek(0)
    read = stream.read
    total = 0
    while chunk := read(CHUNK):
        total += len(chunk)
    return total


def best(stream):
    return min(timeit.repeat(lambda: read_all(stream), number=1, repeat=7))


def main():
    data = os.urandom(SIZE)
    wrapper, plain = managed_stream(data), io.BytesIO(data)
    assert read_all(wrapper) == read_all(plain) == SIZE
    wrapper.seek(0)
    assert wrapper.read() == data
    for name, stream in (("_StreamWrapper over MemoryStream", wrapper), ("io.BytesIO", plain)):
        seconds = best(stream)
        print(f"{name:34} {seconds * 1e3:8.3f} ms  {SIZE / seconds / 1e9:6.2f} GB/s  "
              f"{seconds / (SIZE // CHUNK) * 1e6:6.2f} us per read")


if __name__ == "__main__":
    main()
