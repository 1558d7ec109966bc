"""`_StreamWrapper` over real managed streams: a binary file object that io code accepts (reads
filling one buffer, line reading with the read-ahead given back, writes, seeks, truncation, close
and the context manager, with the io error texts), the converter to managed Stream arguments,
which lends Python binary streams to the managed side, and the cast built-ins."""
PRELUDE = """
import ctypes, io, probe
from probe import attempt, recorded
import zelkor.zeduva as z
I = z._wrpgen._interop
S = I._StreamWrapper
lib = ctypes.PyDLL(z.__file__)
class Out(ctypes.Structure):
    _fields_ = [("value", ctypes.c_void_p), ("key", ctypes.c_int64)]
class VariantArg(ctypes.Structure):
    _fields_ = [("kind", ctypes.c_int32), ("value", ctypes.c_int64)]
# The result wrapping of a class-typed managed result.
wrap = lib.fn_conv_clr_clsobj_to_py_clsobj
wrap.restype, wrap.argtypes = ctypes.py_object, [ctypes.c_void_p, ctypes.py_object]
convert = lib.wrpPye_conv_py_to_clr_stream
convert.restype, convert.argtypes = ctypes.c_int, [ctypes.py_object, ctypes.POINTER(VariantArg)]
P = "Zelkor.WrpGen.Testing.StreamWrapperProbe"
_memory = probe.managed("Memory", ctypes.c_int, ctypes.c_char_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                        ctypes.POINTER(Out), cls=P)
log = probe.managed("TakeLog", ctypes.py_object, cls=P)
_describe = probe.managed("Describe", ctypes.py_object, ctypes.POINTER(VariantArg), cls=P)
_copy = probe.managed("Copy", ctypes.c_int64, ctypes.POINTER(VariantArg), ctypes.POINTER(VariantArg),
                      ctypes.c_int, ctypes.c_int, cls=P)
UNSEEKABLE, FAILING_DISPOSE, FAILING_CANSEEK, OVERCOUNT = 1, 2, 4, 16

def memory(data=b"", options=0, chunk=0, declared=S):
    '''A managed memory stream holding the data; chunk > 0 caps what one Read gives.'''
    out = Out()
    _memory(data, len(data), options, chunk, ctypes.byref(out))
    log()
    return wrap(out.value, declared)
def arg(value):
    a = VariantArg(-1, 0)
    convert(value, ctypes.byref(a))
    return a
def describe(value):
    return _describe(ctypes.byref(arg(value)))
def copy(source, target, block=8192, close=False):
    a, b = arg(source), arg(target)
    return _copy(ctypes.byref(a), ctypes.byref(b), block, int(close))
def show(f):
    '''The result and the managed stream calls it made.'''
    result = attempt(f)
    return f"{result!r} | {log()}"
"""

METHODS = ["close", "flush", "readable", "seekable", "writable", "tell", "seek", "truncate", "write", "writelines",
           "readline", "readlines", "readinto", "read", "readall", "fileno", "isatty", "get_type", "__enter__",
           "__exit__", "_type_of", "_cast_to", "_cast_from", "_is_assignable", "_reinterpret_obj", "_cast_as"]


def test_registration_layout_and_refused_construction(build):
    out = build.run(prelude=PRELUDE, code="""
        d = S.__dict__
        print(S.__name__, S.__module__, S.__bases__ == (object,), S.__doc__, d["_zelkor_clr_host"],
              d["_zelkor_clr_castable_obj"], d["_additional_interfaces"] == d["_implicit_interfaces"] == {I._IDisposableWrapper})
        print(S.__basicsize__ - I._IDisposableWrapper.__basicsize__, type(d["closed"]).__name__)
        print([k for k, v in d.items() if type(v).__name__ in ("method_descriptor", "staticmethod")])
        print(attempt(S), attempt(lambda: type("Sub", (S,), {})))
        bare = S.__new__(S)
        print(bare.closed, attempt(bare.read), attempt(lambda: next(bare)))
    """).stdout.splitlines()
    assert out[0] == "_StreamWrapper zelkor.zeduva._wrpgen._interop True None None None True"
    # One pointer-sized word more than other wrappers: the closed flag.
    assert out[1] == "8 getset_descriptor"
    assert out[2] == str(METHODS)
    assert out[3] == ("TypeError: type has no available constructor TypeError: type "
                      "'zelkor.zeduva._wrpgen._interop._StreamWrapper' is not an acceptable base type")
    uninitialized = ("ValueError: 'zelkor.zeduva._wrpgen._interop._StreamWrapper' object is not initialized: "
                     "it holds no .Net object")
    assert out[4] == f"False {uninitialized} {uninitialized}"


def test_reads_fill_one_buffer(build):
    out = build.run(prelude=PRELUDE, code="""
        s = memory(b"abcdefgh")
        print(show(lambda: s.read(0)))
        print(show(lambda: s.read(3)), show(lambda: s.read(None)), show(lambda: s.read()))
        s.seek(5), log()
        print(show(lambda: s.read(5)), show(lambda: s.read(-1)))
        # Only the unlimited read loops: one Read call gives what it gives.
        s = memory(b"0123456789", chunk=4)
        print(show(lambda: s.read(8)), show(s.read), show(s.readall))
        s = memory(bytes(range(256)) * 40 + b"tail")
        print(show(lambda: s.read() == bytes(range(256)) * 40 + b"tail"))
        print(attempt(lambda: s.read("x")), attempt(lambda: s.read(1, 2)), attempt(lambda: s.read(size=1)))
        # A count beyond the space offered is not believed.
        s = memory(b"abc", OVERCOUNT)
        print(attempt(lambda: s.read(2)), attempt(s.read), attempt(lambda: s.readinto(bytearray(9))))
    """).stdout.splitlines()
    assert out[0] == "b'' | Read 0=0"
    assert out[1] == ("b'abc' | Read 3=3 b'defgh' | Read 1024=5 Read 1019=0 b'' | Read 1024=0")
    assert out[2] == "b'fgh' | Read 5=3 b'' | Read 1024=0"
    assert out[3] == "b'0123' | Read 8=4 b'456789' | Read 1024=4 Read 1020=2 Read 1018=0 b'' | Read 1024=0"
    # 10244 bytes: the buffer grows 1024 -> 5120 -> 9216 -> 27648 and is trimmed at the end.
    assert out[4] == "True | Read 1024=1024 Read 4096=4096 Read 4096=4096 Read 18432=1028 Read 17404=0"
    assert out[5] == ("TypeError: argument should be integer or None, not 'str' "
                      "TypeError: read() takes at most 1 argument (2 given) "
                      f"TypeError: {'_StreamWrapper.' if build.version >= (3, 11) else ''}read() "
                      "takes no keyword arguments")
    assert out[6] == " ".join(f"SystemError: the managed stream reported {n} bytes read of {r} requested"
                              for n, r in ((3, 2), (1025, 1024), (10, 9)))


def test_readinto(build):
    out = build.run(prelude=PRELUDE, code="""
        import array
        s = memory(b"abcdefgh", chunk=3)
        target = bytearray(5)
        print(show(lambda: s.readinto(target)), target)
        print(show(lambda: s.readinto(bytearray())))
        numbers = array.array("H", [0, 0])
        print(show(lambda: s.readinto(numbers)), numbers.tobytes())
        for bad in (b"xx", None, "text", memoryview(bytearray(6))[::2]):
            print(show(lambda: s.readinto(bad)))
        s = memory(b"abc")
        target = bytearray(b"......")
        print(show(lambda: s.readinto(target)), target, show(lambda: s.readinto(target)))
    """).stdout.splitlines()
    assert out[0] == "3 | Read 5=3 bytearray(b'abc\\x00\\x00')"
    assert out[1] == "0 | Read 0=0"
    assert out[2] == "3 | Read 4=3 b'def\\x00'"
    assert out[3:7] == [
        "\"TypeError: readinto argument must be read-write bytes-like object, not 'bytes'\" | ",
        "\"TypeError: readinto argument must be read-write bytes-like object, not 'None'\" | ",
        "\"TypeError: readinto argument must be read-write bytes-like object, not 'str'\" | ",
        "\"TypeError: readinto argument must be read-write contiguous buffer, not 'memoryview'\" | ",
    ]
    assert out[7] == "3 | Read 6=3 bytearray(b'abc...') 0 | Read 6=0"


def test_line_reading_gives_back_what_it_read_ahead(build):
    out = build.run(prelude=PRELUDE, code="""
        s = memory(b"ab\\ncd")
        print(show(s.readline), s.tell())
        s.seek(0), log()
        print(show(lambda: s.readline(2)), show(lambda: s.readline(0)), show(lambda: s.readline(None)))
        print(list(memory(b"one\\ntwo\\n\\nlast")), list(memory(b"")), list(memory(b"x\\n")))
        lines = memory(b"a\\nbb\\nccc\\n")
        print(lines.readlines(1), lines.readlines(0), memory(b"a\\nbb\\nccc").readlines(3),
              memory(b"a\\nbb\\nccc").readlines())
        # A line longer than the first block: the buffer grows, the excess goes back.
        long = memory(b"x" * 3000 + b"\\nrest")
        print(show(lambda: len(long.readline())), long.tell(), long.readline())
        long.seek(0), log()
        print(show(lambda: len(long.readline(1500))), long.tell())
        it = iter(memory(b"p\\nq"))
        print(iter(it) is it, next(it), next(it), attempt(lambda: next(it)), attempt(lambda: next(it)))
        print(attempt(lambda: s.readline(1, 2)), attempt(lambda: s.readlines("x")))
    """).stdout.splitlines()
    assert out[0] == "b'ab\\n' | Read 1024=5 Seek -2 Current 3"
    assert out[1] == "b'ab' | Read 2=2 b'' | Read 0=0 b'\\n' | Read 1024=3 Seek -2 Current"
    assert out[2] == "[b'one\\n', b'two\\n', b'\\n', b'last'] [] [b'x\\n']"
    assert out[3] == "[b'a\\n'] [b'bb\\n', b'ccc\\n'] [b'a\\n', b'bb\\n'] [b'a\\n', b'bb\\n', b'ccc']"
    assert out[4] == "3001 | Read 1024=1024 Read 4096=1981 Seek -4 Current 3001 b'rest'"
    assert out[5] == "1500 | Read 1024=1024 Read 476=476 1500"
    assert out[6] == "True b'p\\n' b'q' StopIteration:  StopIteration: "
    assert out[7] == ("TypeError: readline() takes at most 1 argument (2 given) "
                      "TypeError: argument should be integer or None, not 'str'")


def test_line_reading_needs_a_seekable_stream(build):
    out = build.run(prelude=PRELUDE, code="""
        unseekable = memory(b"no newline", UNSEEKABLE)
        print(unseekable.seekable(), unseekable.read(2), log())
        for f in (unseekable.readline, unseekable.readlines, lambda: iter(unseekable)):
            print(show(f))
        failing = memory(b"x\\n", FAILING_CANSEEK)
        try:
            failing.readline()
        except TypeError as e:
            print(e.__cause__ is e.__context__, e.__suppress_context__)
            probe.print_chain(e)
    """).stdout.splitlines()
    assert out[0] == "False b'no' Read 2=2"
    refusal = ("'TypeError: the operation supported only for seekable inner streams. "
               "the inner stream is not seekable' | ")
    assert out[1:4] == [refusal] * 3
    assert out[4] == "True True"
    assert out[5:] == [
        "TypeError: the operation supported only for seekable inner streams. "
        "an exception was thrown during 'CanSeek' check",
        "RuntimeError: Proxy error(System.InvalidOperationException): no answer about seeking",
    ]


def test_writes_seeks_and_truncation(build):
    out = build.run(prelude=PRELUDE, code="""
        s = memory()
        print(show(lambda: s.write(b"hello")), show(lambda: s.write(b"")), show(lambda: s.write(memoryview(b" you"))))
        for bad in ("text", None, 5, memoryview(b"abcdef")[::2]):
            print(show(lambda: s.write(bad)))
        print(show(lambda: s.writelines([b"!", bytearray(b"?"), "no", b"never"])))
        print(s.writelines(iter([])), s.tell(), s.seek(0), s.read())
        print(s.seek(1), s.seek(2, 1), s.seek(-1, 2), s.seek(100), s.tell(), s.seek(0, 2))
        print(attempt(lambda: s.seek(-1)), attempt(lambda: s.seek(0, 3)), attempt(lambda: s.seek(0, -1)),
              attempt(lambda: s.seek(1.5)))
        s.seek(5)
        print(s.truncate(), s.tell(), s.truncate(None), s.truncate(3), s.tell(), s.seek(0), s.read())
        print(attempt(lambda: s.truncate("x")), attempt(lambda: s.truncate(1, 2)), attempt(lambda: s.truncate(2**70)))
        print(s.flush(), s.readable(), s.seekable(), s.writable(), s.isatty(), attempt(s.fileno))
    """).stdout.splitlines()
    assert out[0] == "5 | Write 5 0 | Write 0 4 | Write 4"
    assert out[1:5] == [
        "\"TypeError: write argument must be bytes-like object, not 'str'\" | ",
        "\"TypeError: write argument must be bytes-like object, not 'None'\" | ",
        "\"TypeError: write argument must be bytes-like object, not 'int'\" | ",
        "\"TypeError: write argument must be contiguous buffer, not 'memoryview'\" | ",
    ]
    # The first failure stops writelines; what came before stays written.
    assert out[5] == "\"TypeError: write argument must be bytes-like object, not 'str'\" | Write 1 Write 1"
    assert out[6] == "None 11 0 b'hello you!?'"
    assert out[7] == "1 3 10 100 100 11"
    assert out[8] == ("ValueError: negative seek value -1 ValueError: invalid whence (3, should be 0, 1 or 2) "
                      "ValueError: invalid whence (-1, should be 0, 1 or 2) "
                      "TypeError: " + build.float_index_error())
    assert out[9] == "5 5 5 3 3 0 b'hel'"
    assert out[10] == ("TypeError: argument should be integer or None, not 'str' "
                       "TypeError: truncate() takes at most 1 argument (2 given) "
                       "OverflowError: cannot fit 'int' into an index-sized integer")
    assert out[11] == "None True True True False ValueError: fileno method is not supported"


def test_close_and_the_context_manager(build):
    out = build.run(prelude=PRELUDE, code="""
        s = memory(b"data")
        print(s.closed, show(s.close), s.closed, show(s.close))
        closed_calls = [s.flush, s.readable, s.seekable, s.writable, s.tell, lambda: s.seek(0), s.truncate,
                        lambda: s.write(b""), lambda: s.writelines([]), s.readline, s.readlines, iter,
                        lambda: s.readinto(bytearray(1)), s.read, s.readall, s.isatty]
        print({attempt(f if f is not iter else lambda: iter(s)) for f in closed_calls})
        # The arguments are checked before the closed test.
        print(attempt(lambda: s.seek(-1)), attempt(lambda: s.read("x")), attempt(s.fileno))
        print(show(lambda: next(s)), type(s.get_type()).__name__)
        print(show(lambda: s.__exit__(None, None, None)), s.closed)

        with memory(b"abc") as t:
            print(t.closed, t.read())
        print(t.closed, log())
        try:
            with memory(b"abc") as t:
                raise KeyError("inside")
        except KeyError as e:
            print("propagated", e, t.closed)
        failing = memory(b"x", FAILING_DISPOSE)
        print(show(lambda: failing.__exit__()), failing.closed, show(failing.close))
        failing = memory(b"x", FAILING_DISPOSE)
        print(show(failing.close), failing.closed, show(failing.close))
    """).stdout.splitlines()
    assert out[0] == "False None | Dispose True None | "
    assert out[1] == "{'ValueError: I/O operation on closed stream'}"
    assert out[2] == ("ValueError: negative seek value -1 TypeError: argument should be integer or None, not 'str' "
                      "ValueError: fileno method is not supported")
    # next() refuses as read() does, before asking the managed stream.
    assert out[3] == "'ValueError: I/O operation on closed stream' |  Type"
    assert out[4] == "None | Dispose True"
    assert out[5] == "False b'abc'"
    assert out[6] == "True Read 1024=3 Read 1021=0 Dispose"
    assert out[7] == "propagated 'inside' True"
    dispose_failed = "'RuntimeError: Proxy error(System.InvalidOperationException): dispose failed' | Dispose"
    assert out[8] == f"{dispose_failed} True None | "
    assert out[9] == f"{dispose_failed} True None | "


def test_io_code_accepts_the_stream(build):
    out = build.run(prelude=PRELUDE, code="""
        import pickle, shutil
        s = memory()
        pickle.dump({"a": [1, 2.5, "x" * 5000]}, s)
        s.seek(0)
        print(pickle.load(s) == {"a": [1, 2.5, "x" * 5000]})
        s = memory("r\\u00e9sum\\u00e9\\nzwei\\n".encode())
        text = io.TextIOWrapper(s, encoding="utf-8")
        print(text.readlines())
        text.detach()
        s.seek(0)
        target = io.BytesIO()
        shutil.copyfileobj(s, target, 4)
        print(repr(target.getvalue().decode()))
        s.seek(0)
        buffered = io.BufferedReader(s, 4)
        print(buffered.read(3), buffered.peek(1)[:1], buffered.readline(), buffered.read())
    """).stdout.splitlines()
    assert out == ["True", "['r\u00e9sum\u00e9\\n', 'zwei\\n']", "'r\u00e9sum\u00e9\\nzwei\\n'", "b'r\\xc3\\xa9' b's' b'sum\\xc3\\xa9\\n' b'zwei\\n'"]


def test_conversion_to_managed_stream_arguments(build, tmp_path):
    path = tmp_path / "data.bin"
    path.write_bytes(b"file bytes")
    out = build.run(prelude=PRELUDE, code=f"""
        import zelkor.basekit as basekit
        path = {str(path)!r}
        wrapper = memory(b"abc")
        as_disposable = memory(b"abcd", declared=I._IDisposableWrapper)
        token = z.InterruptionToken.none
        cases = [None, wrapper, as_disposable, token, io.BytesIO(b"hello"), open(path, "rb", buffering=0),
                 open(path, "rb"), open(path + ".w", "wb"), basekit.BytesAsStream(b"12"), io.StringIO("x"),
                 b"bytes", 5]
        for value in cases:
            print(*recorded(lambda: describe(value)))
    """).stdout.splitlines()
    assert out == [
        "0:null []",
        # A wrapper of the type itself passes without asking the managed side.
        "0:Probed 111 3@0 []",
        "0:Probed 111 4@0 ['SiApiStream.btp_IsAssignable']",
        "TypeError: can't build Stream from 'zelkor.zeduva.InterruptionToken' ['SiApiStream.btp_IsAssignable']",
        "2:PythonStream 111 5@0 []",
        "2:PythonStream 101 10@0 []",
        "2:PythonStream 101 10@0 []",
        "2:PythonStream 011 0@0 []",
        "2:PythonStream 111 2@0 []",
        "TypeError: can't build Stream from '_io.StringIO' []",
        "TypeError: can't build Stream from 'bytes' []",
        "TypeError: can't build Stream from 'int' []",
    ]


def test_lent_python_streams_are_read_and_written_by_the_managed_side(build, tmp_path):
    out = build.run(prelude=PRELUDE, code=f"""
        import zelkor.basekit as basekit
        path = {str(tmp_path / "out.bin")!r}
        source, target = io.BytesIO(b"from python"), memory()
        source.seek(5)
        print(copy(source, target, 4), target.seek(0), target.read())
        target = io.BytesIO()
        print(copy(memory(b"from managed " * 1000), target), len(target.getvalue()), target.getvalue()[:13])
        # A managed Close closes the lent stream; a buffered writer flushes on it.
        with open(path, "wb") as f:
            print(copy(memory(b"to a file"), f, 3, close=True), f.closed, open(path, "rb").read())
        target = basekit.BytesAsStream()
        print(copy(io.BytesIO(b"kit"), target), target.seek(0), target.read())
        class Trickle(io.RawIOBase):
            '''Takes at most three bytes per write.'''
            def __init__(self):
                self.parts = []
            def writable(self):
                return True
            def write(self, b):
                with memoryview(b) as view:
                    self.parts.append(bytes(view[:3]))
                return len(self.parts[-1])
        trickle = Trickle()
        print(copy(memory(b"abcdefgh"), trickle), trickle.parts)
        class Broken(io.RawIOBase):
            def readable(self):
                return True
            def readinto(self, b):
                raise ValueError("boom")
        print(attempt(lambda: copy(Broken(), memory())))
        class Liar(io.RawIOBase):
            def readable(self):
                return True
            def readinto(self, b):
                with memoryview(b) as view:
                    return view.nbytes + 5
        class Blocked(io.RawIOBase):
            def writable(self):
                return True
            def write(self, b):
                return None
        print(attempt(lambda: copy(Liar(), memory(), 8)))
        print(attempt(lambda: copy(memory(b"abc"), Blocked())))
    """).stdout.splitlines()
    assert out == [
        "6 0 b'python'",
        "13000 13000 b'from managed '",
        "9 True b'to a file'",
        "3 0 b'kit'",
        "8 [b'abc', b'def', b'gh']",
        "ValueError: boom",
        # Counts the Python stream cannot have meant fail instead of overrunning or spinning.
        "OSError: raw readinto() returned invalid length 13 (should have been between 0 and 8)",
        "RuntimeError: Proxy error(System.IO.IOException): The Python stream reported 0 bytes written of 3.",
    ]


def test_the_sibling_byte_stream_type_is_looked_up_only_when_needed(build):
    out = build.run(prelude=PRELUDE, code="""
        import sys
        sys.modules["zelkor.basekit"] = None
        print(describe(io.BytesIO(b"io")))
        try:
            describe(io.StringIO())
        except ImportError as e:
            probe.print_chain(e)
    """).stdout.splitlines()
    assert out[0] == "2:PythonStream 111 2@0"
    assert out[1] == ("ImportError: Unable to import the specified module zelkor.basekit. The module not found or "
                      "errors occurred while initializing it.")
    assert out[2].startswith("ModuleNotFoundError: import of zelkor.basekit halted")


def test_cast_builtins(build):
    out = build.run(prelude=PRELUDE, code="""
        stream, token = memory(b"abc", declared=I._IDisposableWrapper), z.InterruptionToken.none
        def cast(result):
            return f"{result.status}:{type(result.value).__name__}"
        for name in ("_cast_to", "_cast_as"):
            f = getattr(S, name)
            result, calls = recorded(lambda: f(stream))
            print(cast(result), result.value.closed, result.value.read(), cast(f(token)), cast(f(5)), calls)
        print(S._is_assignable(stream), S._is_assignable(token), S._is_assignable(None),
              S._is_assignable(io.BytesIO()), type(S._type_of()).__name__)
        print(attempt(lambda: S._reinterpret_obj(5)))
        closed = memory(b"x")
        closed.close()
        print(cast(closed._cast_from(stream)), S._cast_to(closed).value.closed)
    """).stdout.splitlines()
    assert out[0] == "1:_StreamWrapper False b'abc' 0:NoneType 0:NoneType ['SiApiStream.btp_CastTo']"
    assert out[1] == "1:_StreamWrapper False b'' 0:NoneType 0:NoneType ['SiApiStream.btp_CastAs']"
    assert out[2] == "True False False False Type"
    assert out[3] == "TypeError: _reinterpret_obj() expects a .Net Object argument, got a int object"
    # A new wrapper starts open, also over a closed stream's object.
    assert out[4] == "0:NoneType False"


def test_a_failed_binding_makes_the_type_unusable(build):
    result = build.run(prelude=PRELUDE, code="""
        print(attempt(lambda: memory(b"x")))
        print(attempt(lambda: describe(memory(b"x", declared=I._IDisposableWrapper))))
        print(describe(None), describe(io.BytesIO(b"still lent")))
        print(attempt(S._type_of), attempt(lambda: S._cast_to(None)), attempt(lambda: S._is_assignable(None)))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE="WrpInterop.Zelkor.Zeduva:Zelkor.WrpGen.Interop.SiApiStream.btp_CastAs"))
    message = ("TypeError: While initializing the host for the 'Zelkor.WrpGen.Interop.SiApiStream "
               "(Assembly=WrpInterop.Zelkor.Zeduva)' type, an error occurred - Method 'btp_CastAs' not found "
               "(error=-2146233069)")
    out = result.stdout.splitlines()
    assert out[0] == message
    assert out[1] == message
    assert out[2] == "0:null 2:PythonStream 111 10@0"
    assert out[3] == " ".join([message] * 3)
