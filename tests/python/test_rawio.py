"""Python byte streams used by the managed side through the stream callbacks: writes and reads
in chunks over io.BytesIO and a raw file, single bytes, seeking, the length, the closed test,
close keeping a pending error, and managed memory that a stream keeps after its call."""
import pytest

PRELUDE = """
import ctypes, io, probe, sys
import zelkor.zeduva
P = "Zelkor.WrpGen.Testing.StreamProbe"
def entry(name, restype, *argtypes):
    return probe.managed(name, restype, ctypes.py_object, *argtypes, cls=P)
write_chunks = entry("WriteChunks", ctypes.c_int64, ctypes.c_char_p, ctypes.c_int, ctypes.c_int)
read_all = entry("ReadAll", ctypes.py_object, ctypes.c_int)
read_byte = entry("ReadByte", ctypes.c_int)
write_byte = entry("WriteByte", ctypes.c_int, ctypes.c_int)
seek = entry("Seek", ctypes.c_int64, ctypes.c_int64, ctypes.c_int)
tell = entry("Tell", ctypes.c_int64)
length = entry("Length", ctypes.c_int64)
close = entry("Close", None)
abilities = entry("Abilities", ctypes.py_object)
def attempt(f):
    try:
        return repr(f())
    except Exception as e:
        chain = []
        while e is not None:
            chain.append(f"{type(e).__name__}: {e}")
            e = e.__cause__
        return " <- ".join(chain)
"""


def test_chunked_writes_and_reads_on_bytesio_and_a_raw_file(build, tmp_path):
    path = tmp_path / "data.bin"
    out = build.run(prelude=PRELUDE, code=f"""
        data = bytes(range(256)) * 40
        for stream in (io.BytesIO(), open({str(path)!r}, "w+b", buffering=0)):
            print(type(stream).__name__, write_chunks(stream, data, len(data), 4096), tell(stream), length(stream))
            print(seek(stream, 0, 0), read_all(stream, 1000) == data, tell(stream))
            stream.close()
    """).stdout.splitlines()
    assert out == ["BytesIO 10240 10240 10240", "0 True 10240", "FileIO 10240 10240 10240", "0 True 10240"]


def test_single_bytes_seek_and_length(build):
    out = build.run(prelude=PRELUDE, code="""
        s = io.BytesIO(b"\\xff\\x00")
        print(read_byte(s), read_byte(s), read_byte(s))
        print(write_byte(s, 0x141), s.getvalue())
        s.seek(1)
        print(length(s), s.tell(), seek(s, -1, 2), seek(s, 0, 1))
        class NoneWriter(io.RawIOBase):
            def writable(self): return True
            def write(self, b): return None
            def readinto(self, b): return None
        print(write_chunks(NoneWriter(), b"abc", 3, 3), attempt(lambda: read_byte(NoneWriter())))
    """).stdout.splitlines()
    assert out[0] == "255 0 -1"
    assert out[1] == "1 b'\\xff\\x00A'"
    assert out[2] == "3 1 2 2"
    assert out[3] == "0 OSError: no bytes are available for reading"


def test_counts_outside_the_request_are_refused_as_io_does(build):
    out = build.run(prelude=PRELUDE, code="""
        class Miscounting(io.RawIOBase):
            def __init__(self, answer): self.answer = answer
            def readable(self): return True
            def writable(self): return True
            def write(self, b): return self.answer(memoryview(b).nbytes)
            def readinto(self, b): return self.answer(memoryview(b).nbytes)
        for answer in (lambda n: -1, lambda n: -5, lambda n: n + 1, lambda n: 2**40):
            s = Miscounting(answer)
            print(attempt(lambda: write_chunks(s, b"abc", 3, 3)), "|", attempt(lambda: read_all(s, 4)), "|",
                  attempt(lambda: read_byte(s)))
    """).stdout.splitlines()
    ranges = ("(should have been between 0 and 3)", "(should have been between 0 and 4)",
              "(should have been between 0 and 1)")
    for line, count in zip(out, (["-1"] * 3, ["-5"] * 3, ["4", "5", "2"], ["1099511627776"] * 3)):
        assert line == " | ".join(f"OSError: raw {method}() returned invalid length {n} {bounds}" for method, n, bounds
                                  in zip(("write", "readinto", "readinto"), count, ranges))


def test_closed_and_unseekable_streams(build):
    out = build.run(prelude=PRELUDE, code="""
        closed = io.BytesIO(); closed.close()
        print(abilities(io.BytesIO()), abilities(closed), length(closed))
        class Unseekable(io.RawIOBase):
            def seekable(self): return False
            def seek(self, *a): raise AssertionError("seek called")
        print(length(Unseekable()))
        class IntClosed(io.BytesIO):
            closed = 0
        print(attempt(lambda: length(IntClosed())))
        class BadSeek(io.BytesIO):
            def seek(self, *a): raise ValueError("no seeking today")
        print(attempt(lambda: length(BadSeek())))
    """).stdout.splitlines()
    assert out[0] == "111 000 -3"
    assert out[1] == "-2"
    assert out[2] == ("TypeError: An error occurred while checking if the stream is closed <- "
                      "TypeError: can't build bool from 'int'")
    assert out[3] == ("TypeError: While calculating the length of the stream, an error occurred. <- "
                      "ValueError: no seeking today")


def test_close_keeps_the_pending_error_and_reports_its_own_as_unraisable(build):
    result = build.run(prelude=PRELUDE, code="""
        seen = []
        probe.hook_unraisable(lambda u: seen.append((type(u.exc_value).__name__, type(u.object).__name__)))
        class BadClose(io.BytesIO):
            def close(self): raise OSError("disk gone")
        s = BadClose()
        close(s)
        print(seen)
    """)
    if build.version >= (3, 8):
        assert result.stdout.splitlines() == ["[('OSError', 'BadClose')]"]
    else:
        assert result.stdout.splitlines() == ["[]"]
        assert "Exception ignored in: <__main__.BadClose object" in result.stderr
        assert "OSError: disk gone" in result.stderr


def test_managed_memory_kept_by_a_stream_is_unreachable_after_its_call(build):
    out = build.run(prelude=PRELUDE, code="""
        class Keeper(io.RawIOBase):
            kept = []
            def writable(self): return True
            def readable(self): return True
            def write(self, b):
                view = memoryview(b)
                self.kept += [view, view[1:], b]
                return len(view)
            def readinto(self, b):
                memoryview(b)[0:1] = b"Z"
                self.kept.append(memoryview(b))
                return 1
        k = Keeper()
        print(write_chunks(k, b"secret", 6, 6), read_byte(k))
        for item in k.kept:
            print(attempt(lambda: bytes(item)))
    """).stdout.splitlines()
    assert out[0] == "6 90"
    assert out[1:] == ["ValueError: operation forbidden on released memoryview object"] * 4


def test_a_stream_gets_memoryviews_of_bytes_that_slice_as_ios_own_streams_do(build):
    # readinto fills its buffer by slice assignment and write slices what it is given, as the
    # pure-Python streams of io do; write's memoryview refuses to be written.
    out = build.run(prelude=PRELUDE, code="""
        class Sliced(io.RawIOBase):
            def __init__(self, data): self.data, self.seen = bytearray(data), []
            def readable(self): return True
            def writable(self): return True
            def readinto(self, b):
                n = min(len(b), len(self.data))
                b[:n] = self.data[:n]
                del self.data[:n]
                self.seen.append((type(b).__name__, b.format, b.readonly))
                return n
            def write(self, b):
                self.seen.append((type(b).__name__, b.format, b.readonly, attempt(lambda: b.__setitem__(0, 65))))
                self.data += b[:len(b)]
                return len(b)
        s = Sliced(b"abcdefgh")
        print(read_all(s, 3), s.seen[0])
        s.seen.clear()
        print(write_chunks(s, b"xyz", 3, 2), bytes(s.data), s.seen[0])
    """).stdout.splitlines()
    assert out == [
        "bytearray(b'abcdefgh') ('memoryview', 'B', False)",
        "3 b'xyz' ('memoryview', 'B', True, 'TypeError: cannot modify read-only memory')",
    ]


@pytest.mark.parametrize("setup", ["", "sys.modules['gc'] = None"])
def test_a_failed_read_reports_the_streams_own_error(build, setup):
    # The traceback of the failure keeps the memoryview of the lent memory, so ending the loan
    # looks for it: with the read's error set aside, and kept even when that search fails too.
    out = build.run(prelude=PRELUDE, code=f"""
        class Broken(io.RawIOBase):
            def readable(self): return True
            def readinto(self, b): raise ValueError("boom")
        {setup}
        print(attempt(lambda: read_all(Broken(), 8)))
    """).stdout.splitlines()
    assert out == ["ValueError: boom"]
