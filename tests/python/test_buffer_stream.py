"""BufferStream: a binary file object over the caller's own memory."""

PRELUDE = """
import sys
from zelkor.bytepipe import BufferStream as B
from probe import attempt_repr as attempt
"""


def run(build, code):
    return build.run(code, prelude=PRELUDE).stdout.splitlines()


def test_the_module_publishes_a_plain_type(build):
    out = run(build, """
        import zelkor.bytepipe as bp
        names = [n for n in vars(bp) if not n.startswith("__")]
        print(names[names.index("_wrpgen"):names.index("_ModuleVersionType")])
        print(B.__name__, B.__module__, B.__bases__, attempt(lambda: type("Sub", (B,), {})))
        s = B.__new__(B)
        print(s.closed, s.readable(), s.writable(), s.tell(), attempt(s.read), attempt(lambda: s.write(b"x")))
    """)
    assert out == [
        "['_wrpgen', 'BufferStream']",
        "BufferStream zelkor.bytepipe (<class 'object'>,) "
        "TypeError: type 'zelkor.bytepipe.BufferStream' is not an acceptable base type",
        "False False False 0 ValueError: Stream does not support reading "
        "ValueError: Stream does not support writing",
    ]


def test_round_trip(build):
    out = run(build, """
        data = bytearray(12)
        s = B(data, "rw")
        print(s.readable(), s.writable(), s.seekable(), s.isatty(), s.closed)
        print(s.write(b"ab\\n"), s.write(memoryview(b"cd\\nef")), s.tell(), s.writelines([b"\\n", bytearray(b"gh")]))
        print(bytes(data))
        print(s.seek(0), s.read(2), s.readline(), s.tell(), s.seek(-3, 1), s.read(1), s.seek(-2, 2), s.readall())
        s.seek(0)
        print(s.readline(1), s.readline(0), s.readline(99), s.readline(), s.readlines())
        s.seek(0)
        print(list(s), iter(s) is s, attempt(lambda: next(s)))
        s.seek(3)
        target = bytearray(4)
        print(s.readinto(target), target, s.readinto(memoryview(bytearray(100))), s.tell(), s.read(), s.read(5))
        with s as entered:
            print(entered is s, s.closed)
        print(s.closed, s.close(), s.closed)
    """)
    assert out == [
        "True True True False False",
        "3 5 8 None",
        "b'ab\\ncd\\nef\\ngh\\x00'",
        "0 b'ab' b'\\n' 3 0 b'a' 10 b'h\\x00'",
        "b'a' b'' b'b\\n' b'cd\\n' [b'ef\\n', b'gh\\x00']",
        "[b'ab\\n', b'cd\\n', b'ef\\n', b'gh\\x00'] True StopIteration: ",
        "4 bytearray(b'cd\\ne') 5 12 b'' b''",
        "True False",
        "True None True",
    ]


def test_line_limits_and_hints(build):
    out = run(build, """
        fresh = lambda: B(bytearray(b"a\\nbb\\nc\\n"))
        print([fresh().readlines(h) for h in (None, -5, 0, 1, 2, 3, 4, 5, 99)])
        print([fresh().readline(n) for n in (None, -1, 0, 1, 2, 3)])
        print([fresh().read(n) for n in (None, -2, 0, 3, 99)])
        s = B(bytearray(b"ab\\ncd"))
        print(s.readline(), s.readline(), s.readline(), list(B(bytearray(b"ab\\ncd"))), list(B(bytearray())))
    """)
    whole = ["b'a\\n'", "b'bb\\n'", "b'c\\n'"]
    one, two = f"[{whole[0]}]", f"[{whole[0]}, {whole[1]}]"
    full = f"[{', '.join(whole)}]"
    assert out == [
        f"[{full}, {full}, {full}, {one}, {two}, {two}, {two}, {full}, {full}]",
        "[b'a\\n', b'a\\n', b'', b'a', b'a\\n', b'a\\n']",
        "[b'a\\nbb\\nc\\n', b'a\\nbb\\nc\\n', b'', b'a\\nb', b'a\\nbb\\nc\\n']",
        "b'ab\\n' b'cd' b'' [b'ab\\n', b'cd'] []",
    ]


def test_a_full_stream_cuts_writes_and_never_grows(build):
    out = run(build, """
        data = bytearray(4)
        s = B(data, "w")
        print(s.write(b"abcdef"), s.write(b"x"), s.flush(), bytes(data), s.tell(), attempt(s.read))
        s.seek(1)
        print(s.writelines([b"12", b"345", b"6"]), bytes(data), len(data))
    """)
    assert out == [
        "4 0 None b'abcd' 4 ValueError: Stream does not support reading",
        "None b'a123' 4",
    ]


def test_construction_refusals(build):
    out = run(build, """
        class Text(str):
            pass
        cases = [
            (), (bytearray(1), None, 1), (None,), (1,), (b"ab", "w"), (b"ab", "rw"), (memoryview(b"ab"), "w"),
            (memoryview(bytearray(4))[::2],),
            (bytearray(1), 5), (bytearray(1), b"r"), (bytearray(1), "rr"), (bytearray(1), "ww"),
            (bytearray(1), "rw+"), (bytearray(1), "a"), (bytearray(1), ""), (bytearray(1), "r\\0"),
            (bytearray(1), "\\udc80"), (bytearray(1), "é" * 300),
        ]
        for args in cases:
            print(attempt(lambda: B(*args)))
        for args, kwargs in (((bytearray(1),), {"mode": "w"}), ((b"ab", None), {}), ((bytearray(1), Text("wr")), {})):
            s = B(*args, **kwargs)
            print(s.readable(), s.writable())
    """)
    bytes_like = "TypeError: BufferStream() argument must be read-write bytes-like object, not '{}'"
    invalid = "ValueError: invalid mode: '{}'"
    assert out == [
        "TypeError: BufferStream() takes at least 1 argument (0 given)",
        "TypeError: BufferStream() takes at most 2 arguments (3 given)",
        bytes_like.format("None"),
        bytes_like.format("int"),
        bytes_like.format("bytes"),
        bytes_like.format("bytes"),
        bytes_like.format("memoryview"),
        bytes_like.format("memoryview"),
        "TypeError: BufferStream() argument 'mode' must be str, not 'int'",
        "TypeError: BufferStream() argument 'mode' must be str, not 'bytes'",
        invalid.format("rr"),
        invalid.format("ww"),
        invalid.format("rw+"),
        invalid.format("a"),
        invalid.format(""),
        "ValueError: embedded null character",
        "UnicodeEncodeError: 'utf-8' codec can't encode character '\\udc80' in position 0: surrogates not allowed",
        invalid.format(("é" * 100)),
        "True False",
        "True False",
        "True True",
    ]


def test_operation_refusals_and_their_order(build):
    out = run(build, """
        class Lines:
            def __iter__(self):
                yield b"ab"
                raise KeyError("lines")
        wdata = bytearray(3)
        r, w = B(bytearray(b"abc")), B(wdata, "w")
        checks = [
            lambda: r.read(1, 2), lambda: r.readline(1, 2), lambda: r.readlines(1, 2),
            lambda: r.read(2.5), lambda: r.read("1"), lambda: r.read(2**70),
            lambda: r.readinto(b"xy"), lambda: r.readinto(None), lambda: r.readinto(memoryview(bytearray(4))[::2]),
            lambda: w.write("ab"), lambda: w.write(None), lambda: w.write(memoryview(bytearray(4))[::2]),
            lambda: w.writelines(5), lambda: w.writelines([b"a", 5, b"b"]), lambda: w.writelines(Lines()),
            lambda: r.write(b"x"), lambda: r.writelines([]), lambda: w.readinto(None), w.readall,
            w.readlines, lambda: iter(w), lambda: next(w),
            lambda: r.seek(0, 3), lambda: r.seek(0, -1), lambda: r.seek(-1), lambda: r.seek(4), lambda: r.seek(1, 2),
            lambda: r.seek(-4, 2), lambda: r.seek(1.0), lambda: r.seek(), lambda: r.seek(1, 2, 3),
            r.fileno, r.truncate, lambda: r.truncate(0, 1, 2),
        ]
        for check in checks:
            print(attempt(check))
        print(r.tell(), w.tell(), bytes(wdata))
    """)
    assert out == [
        "TypeError: read() takes at most 1 argument (2 given)",
        "TypeError: readline() takes at most 1 argument (2 given)",
        "TypeError: readlines() takes at most 1 argument (2 given)",
        "TypeError: argument should be integer or None, not 'float'",
        "TypeError: argument should be integer or None, not 'str'",
        "OverflowError: cannot fit 'int' into an index-sized integer",
        "TypeError: readinto argument must be read-write bytes-like object, not 'bytes'",
        "TypeError: readinto argument must be read-write bytes-like object, not 'None'",
        "TypeError: readinto argument must be read-write bytes-like object, not 'memoryview'",
        "TypeError: write argument must be bytes-like object, not 'str'",
        "TypeError: write argument must be bytes-like object, not 'None'",
        "TypeError: write argument must be bytes-like object, not 'memoryview'",
        "TypeError: 'int' object is not iterable",
        "TypeError: write argument must be bytes-like object, not 'int'",
        "KeyError: 'lines'",
        "ValueError: Stream does not support writing",
        "ValueError: Stream does not support writing",
        "ValueError: Stream does not support reading",
        "ValueError: Stream does not support reading",
        "ValueError: Stream does not support reading",
        "ValueError: Stream does not support reading",
        "ValueError: Stream does not support reading",
        "ValueError: invalid whence (3, should be 0, 1 or 2)",
        "ValueError: invalid whence (-1, should be 0, 1 or 2)",
        "ValueError: Seeking is attempted before the beginning of the stream -1",
        "ValueError: Seeking is attempted after the ending of the stream 4",
        "ValueError: Seeking is attempted after the ending of the stream 4",
        "ValueError: Seeking is attempted before the beginning of the stream -1",
        "TypeError: " + build.float_index_error(),
        "TypeError: seek() takes at least 1 argument (0 given)",
        "TypeError: seek() takes at most 2 arguments (3 given)",
        "ValueError: fileno method is not supported",
        "ValueError: truncate method is not supported",
        "ValueError: truncate method is not supported",
        # Failed calls leave the position alone; writelines keeps what it wrote before failing.
        "0 3 b'aab'",
    ]


def test_io_wrappers_over_a_read_only_stream_flush_and_close(build):
    out = run(build, """
        import io
        text = io.TextIOWrapper(B(b"caf\\xc3\\xa9\\nzwei\\n"), encoding="utf-8")
        print(text.readlines(), text.flush(), text.close(), text.closed, text.buffer.closed)
        buffered = io.BufferedReader(B(bytearray(b"xyz")))
        print(buffered.read(2), buffered.close(), buffered.raw.closed)
    """)
    assert out == ["['caf\u00e9\\n', 'zwei\\n'] None None True True", "b'xy' None True"]


def test_a_closed_stream(build):
    out = run(build, """
        data = bytearray(b"ab\\ncd")
        s = B(data, "rw")
        print(attempt(lambda: data.extend(b"!")))
        print(s.close(), s.closed, s.close(), s.__exit__(1, 2, 3), s.__enter__() is s)
        data.extend(b"!")
        calls = [
            s.read, s.readall, s.readline, s.readlines, lambda: s.readinto(bytearray(2)), lambda: s.write(b"x"),
            lambda: s.write(None), lambda: s.writelines([]), s.flush, lambda: s.seek(0), s.tell, s.readable,
            s.writable, s.seekable, s.isatty, lambda: iter(s), lambda: next(s),
        ]
        print({attempt(call) for call in calls})
        # Argument checks come first, and a few members answer whatever the state.
        print(attempt(lambda: s.read(2.5)), attempt(lambda: s.seek(0, 3)), attempt(s.fileno), attempt(s.truncate))
    """)
    assert out == [
        "BufferError: Existing exports of data: object cannot be re-sized",
        "None True None None True",
        "{'ValueError: I/O operation on closed stream'}",
        "TypeError: argument should be integer or None, not 'float' "
        "ValueError: invalid whence (3, should be 0, 1 or 2) ValueError: fileno method is not supported "
        "ValueError: truncate method is not supported",
    ]


def test_context_manager_closes_and_never_suppresses(build):
    out = run(build, """
        data = bytearray(b"xyz")
        with B(data) as s:
            print(type(s).__name__, s.read(2), attempt(lambda: data.append(0)))
        print(s.closed, data.append(0), data)
        try:
            with B(data) as s:
                raise KeyError("inside")
        except KeyError as e:
            print("raised", e, s.closed)
        s = B(data)
        del s
        print(data.append(1), len(data))
    """)
    assert out == [
        "BufferStream b'xy' BufferError: Existing exports of data: object cannot be re-sized",
        "True None bytearray(b'xyz\\x00')",
        "raised 'inside' True",
        "None 5",
    ]


def test_a_repeated_init_lets_go_of_the_old_buffer(build):
    out = run(build, """
        first, raw = bytearray(4), b"abcd"
        s = B(first, "w")
        s.write(b"xy")
        s.__init__(raw)
        print(s.readable(), s.writable(), s.tell(), attempt(lambda: s.write(b"x")), raw)
        print(attempt(lambda: first.extend(b"!")), s.read())
        before = sys.getrefcount(raw)
        for _ in range(10):
            s.__init__(raw)
        print(sys.getrefcount(raw) - before)
        # A closed stream opens again over the new buffer.
        s.close()
        second = bytearray(b"12")
        s.__init__(second, "rw")
        print(s.closed, s.readable(), s.writable(), s.read(), attempt(lambda: second.append(0)))
        # A refused call leaves the stream as it was.
        s.seek(1)
        for args in ((b"zz", "w"), (bytearray(1), "x"), ()):
            print(attempt(lambda: s.__init__(*args)))
        print(s.tell(), s.readable(), s.writable(), attempt(lambda: second.append(0)))
    """)
    assert out == [
        "True False 0 ValueError: Stream does not support writing b'abcd'",
        "None b'abcd'",
        "0",
        "False True True b'12' BufferError: Existing exports of data: object cannot be re-sized",
        "TypeError: BufferStream() argument must be read-write bytes-like object, not 'bytes'",
        "ValueError: invalid mode: 'x'",
        "TypeError: BufferStream() takes at least 1 argument (0 given)",
        "1 True True BufferError: Existing exports of data: object cannot be re-sized",
    ]


def test_seek_refuses_targets_beyond_the_index_range(build):
    out = run(build, """
        s = B(bytearray(5))
        s.seek(2)
        for offset, whence in ((sys.maxsize, 1), (sys.maxsize - 2, 1), (sys.maxsize, 2), (sys.maxsize - 5, 2),
                               (sys.maxsize, 0), (sys.maxsize + 1, 0), (-sys.maxsize - 1, 1), (-sys.maxsize - 1, 2)):
            print(attempt(lambda: s.seek(offset, whence)))
        print(s.tell())
    """)
    big = 2**63 - 1
    assert out == [
        "OverflowError: new position too large",
        f"ValueError: Seeking is attempted after the ending of the stream {big}",
        "OverflowError: new position too large",
        f"ValueError: Seeking is attempted after the ending of the stream {big}",
        f"ValueError: Seeking is attempted after the ending of the stream {big}",
        "OverflowError: Python int too large to convert to C ssize_t",
        f"ValueError: Seeking is attempted before the beginning of the stream {-big + 1}",
        f"ValueError: Seeking is attempted before the beginning of the stream {-big + 4}",
        "2",
    ]


def test_copies_within_the_streams_own_buffer(build):
    out = run(build, """
        size = 1 << 20
        original = bytes(range(256)) * (size // 256)
        results = []
        for shift in (1, 7, 4096, -1, -4096):
            data = bytearray(original)
            view = memoryview(data)
            s = B(data, "rw")
            if shift > 0:
                # readinto: from the stream's start into the same memory further on.
                count = s.readinto(view[shift:])
                expected = original[:shift] + original[:size - shift]
            else:
                # write: from the same memory further on to the stream's start.
                count = s.write(view[-shift:])
                expected = original[-shift:] + original[size + shift:]
            results.append((count == size - abs(shift), s.tell() == count, data == expected))
        print(results)
    """)
    assert out == [str([(True, True, True)] * 5)]
