"""Every value kind through the real runtime: a property of each kind on the scratch class `Kinds`
(tests/scratch/kinds.zkd) keeps what is set, refuses what its converter refuses, and reads back its
zero value before anything is set."""
import pytest

PRELUDE = """
import datetime, math, uuid
import zelkor.zeduva as z
k = z._scratch.Kinds()
def attempt(f):
    try:
        return repr(f())
    except Exception as e:
        return f"{type(e).__name__}: {e}"
def set_and_get(name, value):
    return attempt(lambda: (setattr(k, name, value), getattr(k, name))[1])
"""

U = "uuid.UUID('12345678-1234-5678-1234-567812345678')"

# property: (zero value, [(value set, what reads back or the error)])
CASES = {
    "int8": ("0", [("-128", "-128"), ("127", "127"), ("128", "OverflowError: value too big to convert to 'SByte'"),
                   ("-129", "OverflowError: value too small to convert to 'SByte'")]),
    "int16": ("0", [("-32768", "-32768"), ("32768", "OverflowError: value too big to convert to 'Int16'"),
                    ("1.5", "TypeError: can't build 'Int16' from 'float'")]),
    "int32": ("0", [("-2**31", "-2147483648"), ("2**31", "OverflowError: value too big to convert to 'Int32'"),
                    ("True", "TypeError: can't build 'Int32' from 'bool'")]),
    "int64": ("0", [("-2**63", "-9223372036854775808"), ("2**63 - 1", "9223372036854775807"),
                    ("2**63", "OverflowError: int too big to convert")]),
    "uint8": ("0", [("255", "255"), ("256", "OverflowError: value too big to convert to 'Byte'"),
                    ("-1", "OverflowError: can't convert negative int to unsigned")]),
    "uint16": ("0", [("65535", "65535"), ("65536", "OverflowError: value too big to convert to 'UInt16'")]),
    "uint32": ("0", [("2**32 - 1", "4294967295"), ("2**32", "OverflowError: value too big to convert to 'UInt32'")]),
    "uint64": ("0", [("2**64 - 1", "18446744073709551615"), ("-1", "OverflowError: can't convert negative int to unsigned")]),
    "single": ("0.0", [("1.5", "1.5"), ("float('inf')", "inf"), ("float('nan')", "nan"), ("3", "3.0"),
                       ("'x'", "TypeError: can't build 'Single' from 'str'")]),
    "double": ("0.0", [("-0.1", "-0.1"), ("float('-inf')", "-inf"), ("2**63", "9.223372036854776e+18"), ("2**64", "OverflowError: int too big to convert")]),
    "unit": ("'\\x00'", [("'\\u00e9'", "'\u00e9'"), ("'\\uffff'", "'\\uffff'"),
                         ("''", "TypeError: string must contain one UTF-16 code unit"),
                         ("'\\U0001F600'", "TypeError: string must contain one UTF-16 code unit"),
                         ("65", "TypeError: can't build Char from 'int'")]),
    "id": ("UUID('00000000-0000-0000-0000-000000000000')",
           [(U, "UUID('12345678-1234-5678-1234-567812345678')"), ("None", "TypeError: can't build Guid from 'NoneType'"),
            ("str(" + U + ")", "TypeError: can't build Guid from 'str'")]),
    "text": ("None", [("''", "''"), ("'\\U0001F600'", "'\U0001F600'"), ("None", "None")]),
    # Any value: lent as a variant, decoded by the managed side, and handed back as Python made it.
    "any": ("None", [("True", "True"), ("2**63", "9223372036854775808"), ("'x'", "'x'"), ("b'ab'", "bytearray(b'ab')"),
                     ("__import__('decimal').Decimal('1.25')", "Decimal('1.25')"),
                     ("datetime.timedelta(seconds=3)", "datetime.timedelta(seconds=3)"), (U, "UUID('12345678-1234-5678-1234-567812345678')"),
                     ("datetime.datetime(2020, 1, 2, 3, 4, 5)", "datetime.datetime(2020, 1, 2, 3, 4, 5)"),
                     ("object()", "TypeError: unknown variant type")]),
    "data": ("None", [("b''", "bytearray(b'')"), ("memoryview(b'xy')", "bytearray(b'xy')"), ("None", "None"),
                      ("'xy'", "TypeError: can't build byte[] from 'str'")]),
}


def test_each_kind_keeps_what_is_set_and_refuses_as_its_converter_does(build):
    lines = []
    for name, (_, values) in CASES.items():
        lines += [f"print(set_and_get({name!r}, {value}))" for value, _ in values]
    zeros = "print([repr(getattr(z._scratch.Kinds(), n)) for n in " + repr(list(CASES)) + "])"
    out = build.run(prelude=PRELUDE, code="\n".join([zeros] + lines),
                    env=build.env(ZELKOR_SCRATCH="1")).stdout.splitlines()
    assert out[0] == str([zero for zero, _ in CASES.values()])
    expected = [result for _, values in CASES.values() for _, result in values]
    assert out[1:] == expected


@pytest.mark.parametrize("scratch, present", [(None, False), ("", False), ("1", True)])
def test_the_scratch_module_is_published_only_on_request(build, scratch, present):
    out = build.run(code="import zelkor.zeduva as z; print(hasattr(z, '_scratch'))",
                    env=build.env(ZELKOR_SCRATCH=scratch)).stdout.split()
    assert out == [str(present)]


def test_streams_are_lent_for_the_call_and_managed_streams_come_back_as_wrappers(build):
    out = build.run(prelude=PRELUDE, env=build.env(ZELKOR_SCRATCH="1"), code="""
        import io
        s = z._scratch.Streams()
        print(repr(s.read_all(io.BytesIO(b"abc"))), repr(s.read_all(s.open(b"xyz"))))
        w = s.open(b"123")
        print(type(w).__name__, w.read(), attempt(lambda: s.read_all(b"abc")))
        lent = io.BytesIO(b"q")
        s.keep(lent)
        kept = s.kept
        # The loan ended with the call: what the managed side kept cannot reach the Python stream.
        print(type(kept).__name__, lent.closed, attempt(kept.read).split(":")[0], lent.read())
    """).stdout.splitlines()
    assert out == ["bytearray(b'abc') bytearray(b'xyz')",
                   "_StreamWrapper b'123' TypeError: can't build Stream from 'bytes'",
                   "_StreamWrapper False RuntimeError b'q'"]


def test_a_writable_buffer_is_filled_in_place_and_a_read_only_one_refused(build):
    out = build.run(prelude=PRELUDE, env=build.env(ZELKOR_SCRATCH="1"), code="""
        s = z._scratch.Streams()
        target, view = bytearray(4), memoryview(bytearray(3))
        print(s.fill(target, 7), bytes(target), s.fill(view, 1), bytes(view))
        for value in (b"abc", memoryview(b"ab"), "x"):
            print(attempt(lambda: s.fill(value, 1)))
    """).stdout.splitlines()
    assert out == ["4 b'\\x07\\x07\\x07\\x07' 3 b'\\x01\\x01\\x01'",
                   "TypeError: a read-write bytes-like object is required, not 'bytes'",
                   "TypeError: a read-write bytes-like object is required, not 'memoryview'",
                   "TypeError: a read-write bytes-like object is required, not 'str'"]


def test_the_companion_modules_enumerations_cross_through_its_capsules(build):
    out = build.run(prelude=PRELUDE, env=build.env(ZELKOR_SCRATCH="1"), code="""
        import zelkor.bytepipe as bp
        s = z._scratch.Streams()
        print(s.seek(bp.SeekOrigin.END, bp.FileMode.OPEN, bp.FileAccess.READ_WRITE))
        print(attempt(lambda: s.seek(2, bp.FileMode.OPEN, bp.FileAccess.READ)))
        print(attempt(lambda: s.seek(bp.SeekOrigin.END, bp.FileMode.OPEN, bp.FileAccess(2**32 | 1))))
    """).stdout.splitlines()
    assert out == ["End Open ReadWrite", "TypeError: can't build SeekOrigin value from 'int'",
                   "OverflowError: value too big to convert to 'Int32'"]


def test_generic_arrays_read_lent_sequences_during_the_call_and_come_back_as_their_wrappers(build):
    out = build.run(prelude=PRELUDE, env=build.env(ZELKOR_SCRATCH="1"), code="""
        s = z._scratch.Sequences()
        print(s.total([1.5, 2, 3]), s.total((1.0,)), s.total(range(4)), repr(s.join(["a", "b"])), repr(s.join("ab")))
        words = s.split("a b c")
        print(type(words).__name__, list(words))
        lent = ["x"]
        s.names = lent
        lent.append("y")  # the managed side read the list during the call and kept none of it
        print(type(s.names).__name__, list(s.names))
        s.names = words
        print(list(s.names))
        for call in (lambda: s.total([1, "x"]), lambda: setattr(s, "names", "xy"), lambda: setattr(s, "names", b"xy"),
                     lambda: setattr(s, "names", ["a", 3]), lambda: s.total(5)):
            print(attempt(call))
    """).stdout.splitlines()
    assert out == ["6.5 1.0 6.0 'ab' 'ab'", "_ArrayWrapper_CBE911FC ['a', 'b', 'c']",
                   "_ArrayWrapper_CBE911FC ['x']", "['a', 'b', 'c']",
                   "TypeError: can't build 'Double' from 'str'", "TypeError: can't build Array value from 'str'",
                   "TypeError: can't build Array value from 'bytes'", "TypeError: can't build String from 'int'",
                   "TypeError: can't build Array value from 'int'"]
