"""The managed library's stream wrappers and their factory: memory and file wrappers, every
operation reaching the wrapped stream, and the refusals of each argument."""

PRELUDE = """
import os, pathlib, tempfile
import zelkor.zeduva as z, zelkor.bytepipe as bp
from probe import attempt
f = z.StreamWrapperFactory()
"""


def test_a_memory_wrapper_reads_writes_and_seeks_its_stream(build):
    out = build.run(prelude=PRELUDE, code="""
        w = f.create_memory_stream_wrapper(b"hello")
        print(type(w).__name__, w.length, w.position, w.can_read, w.can_seek, w.can_write)
        target = bytearray(3)
        # read fills the caller's writable buffer and gives the count.
        print(w.read(target, 0, 3), bytes(target), w.position, attempt(lambda: w.read(b"xyz", 0, 3)))
        print(w.read_byte(), w.seek(0, origin=bp.SeekOrigin.BEGIN), attempt(lambda: w.seek(0, 0)))
        w.write(b"AB", 0, 2)
        w.write_byte(255)
        print(attempt(lambda: w.write_byte(256)), attempt(lambda: w.write_byte(True)))
        w.seek(0, bp.SeekOrigin.BEGIN)
        print(type(w.stream).__name__, w.stream.read(), type(w.as_i_disposable).__name__)
        print(attempt(lambda: setattr(w, "position", 1)).split(":")[0])
        with f.create_memory_stream_wrapper() as m:
            print(type(m).__name__, m.length)
        print(attempt(lambda: m.length))
    """).stdout.splitlines()
    assert out == ["StreamWrapper 5 0 True True True",
                   "3 b'hel' 3 TypeError: a read-write bytes-like object is required, not 'bytes'",
                   "108 0 TypeError: can't build SeekOrigin value from 'int'",
                   "OverflowError: value too big to convert to 'Byte' TypeError: can't build 'Byte' from 'bool'",
                   "_StreamWrapper b'AB\\xfflo' StreamWrapper", "AttributeError", "StreamWrapper 0",
                   "RuntimeError: Proxy error(System.ObjectDisposedException): Cannot access a closed Stream."]


def test_the_factory_picks_its_overload_by_the_arguments(build, tmp_path):
    out = build.run(prelude=PRELUDE, code=f"""
        p = {str(tmp_path / "x.bin")!r}
        w = f.create_file_stream_wrapper(p, bp.FileMode.CREATE, bp.FileAccess.READ_WRITE)
        w.write(b"abc", 0, 3)
        w.close()
        print(os.path.getsize(p), f.create_file_stream_wrapper(file_name=p, file_mode=bp.FileMode.OPEN).length)
        print(f.create_memory_stream_wrapper(buffer=bytearray(b"q")).length, f.create_memory_stream_wrapper(None).length)
        print(attempt(lambda: f.create_file_stream_wrapper(p, 3)))
        print(attempt(lambda: f.create_file_stream_wrapper(pathlib.Path(p), bp.FileMode.OPEN)))
        print(attempt(lambda: f.create_memory_stream_wrapper(12)))
        for make in (z.StreamWrapper, z.IStreamWrapper, z.IStreamWrapperFactory, lambda: z.StreamWrapperFactory(1)):
            print(attempt(make))
    """).stdout.splitlines()
    assert out[:2] == ["3 3", "1 0"]
    assert out[2] == "TypeError: [\"can't build FileMode value from 'int'\", \"can't build FileMode value from 'int'\"]"
    assert out[3] == "TypeError: [\"can't build String from 'PosixPath'\", \"can't build String from 'PosixPath'\"]"
    assert out[4] == ("TypeError: ['create_memory_stream_wrapper() takes at most 0 arguments (1 given)', "
                      "\"can't build byte[] from 'int'\"]")
    assert out[5:] == ["TypeError: type has no available constructor"] * 3 + [
        "TypeError: StreamWrapperFactory() takes at most 0 arguments (1 given)"]
