"""Every value kind through the real runtime: a property of each kind on the scratch class `Kinds`
(tests/scratch/kinds.zkd) keeps what is set, refuses what its converter refuses, and reads back its
zero value before anything is set."""
import pytest

from interpreter_messages import timedelta_repr

PRELUDE = """
import datetime, math, uuid
import zelkor.zeduva as z
k = z._scratch.Kinds()
from probe import attempt_repr as attempt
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
                     ("datetime.timedelta(seconds=3)", timedelta_repr(seconds=3)), (U, "UUID('12345678-1234-5678-1234-567812345678')"),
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


DRAWING_PRELUDE = PRELUDE + """
import zelkor.pictura as P
from probe import recorded
maker = z._scratch.Sketch()
maker.draw(3, 4)
made = {"bitmap": maker.picture, "path": maker.path, "type": maker.get_type()}
s = z._scratch.Sketch()
HANDLES = (P.Image, P.drawing2d.GraphicsPath, type(made["type"]))
def shown(value):
    # A sibling's handle object by its type (its repr holds an address), anything else by its repr.
    return type(value).__name__ if isinstance(value, HANDLES) else repr(value)
def set_and_show(name, value):
    try:
        setattr(s, name, value)
        return shown(getattr(s, name))
    except Exception as e:
        return f"{type(e).__name__}: {e}"
"""

# Sketch property (tests/scratch/drawing.zkd): (zero value, [(value set, what reads back or the error)])
DRAWING_CASES = {
    "color": ("Color(argb=0x00000000)",
              [("P.Color(0xFF102030)", "Color(argb=0xFF102030)"), ("P.Color(-1)", "Color(argb=0xFFFFFFFF)"),
               ("None", "TypeError: can't build Color value from 'NoneType'"),
               ("0xFF102030", "TypeError: can't build Color value from 'int'")]),
    "point": ("PointF(x=0.0, y=0.0)",
              [("P.PointF(1.5, -2)", "PointF(x=1.5, y=-2.0)"), ("P.PointF(float('inf'), 0.1)", "PointF(x=inf, y=0.10000000149011612)"),
               ("(1, 2)", "TypeError: can't build PointF value from 'tuple'")]),
    "extent": ("SizeF(width=0.0, height=0.0)",
               [("P.SizeF(3, 4.25)", "SizeF(width=3.0, height=4.25)"),
                ("P.PointF(3, 4)", "TypeError: can't build SizeF value from 'zelkor.pictura.PointF'")]),
    "size": ("Size(width=0, height=0)",
             [("P.Size(-2**31, 2**31 - 1)", "Size(width=-2147483648, height=2147483647)"),
              ("P.SizeF(1, 2)", "TypeError: can't build Size value from 'zelkor.pictura.SizeF'")]),
    # A handle: a managed object comes back as a new sibling object, a null one (None, or an
    # object made from Python) as None.
    "picture": ("None", [("made['bitmap']", "Bitmap"), ("None", "None"), ("P.Bitmap()", "None"),
                         ("P.Image()", "TypeError: can't build Bitmap value from 'zelkor.pictura.Image'")]),
    "image": ("None", [("made['bitmap']", "Image"), ("P.Image()", "None"),
                       ("P.Graphics()", "TypeError: can't build Image value from 'zelkor.pictura.Graphics'")]),
    "path": ("None", [("made['path']", "GraphicsPath"), ("None", "None"),
                      ("'x'", "TypeError: can't build GraphicsPath value from 'str'")]),
    "kind": ("None", [("made['type']", "Type"), ("None", "None"), ("int", "TypeError: can't build Type value from 'type'")]),
}


def test_each_drawing_kind_keeps_what_is_set_and_refuses_as_its_capsule_does(build):
    # The zero values come first: the sibling's handle converters refuse a null handle, so the
    # handle kinds read None without calling them.
    lines = ["print([shown(getattr(s, n)) for n in " + repr(list(DRAWING_CASES)) + "])"]
    for name, (_, values) in DRAWING_CASES.items():
        lines += [f"print(set_and_show({name!r}, {value}))" for value, _ in values]
    out = build.run(prelude=DRAWING_PRELUDE, code="\n".join(lines), env=build.env(ZELKOR_SCRATCH="1")).stdout.splitlines()
    assert out[0] == str([zero for zero, _ in DRAWING_CASES.values()])
    assert out[1:] == [result for _, values in DRAWING_CASES.values() for _, result in values]


def test_handles_reach_the_same_managed_objects_and_one_way_kinds_go_their_way(build):
    out = build.run(prelude=DRAWING_PRELUDE, env=build.env(ZELKOR_SCRATCH="1"), code="""
        s.point, s.extent = P.PointF(1, 2), P.SizeF(3, 4)
        print(s.bounds, attempt(lambda: setattr(s, "bounds", P.RectangleF())))
        # The image property hands back the sibling's Image of the managed Bitmap it keeps.
        s.image, s.kind = made["bitmap"], made["type"]
        print(s.describe(s.image, made["path"], None, None, None, P.FontStyle(3)), s.kind == made["type"])
        print(s.describe(P.Bitmap(), P.drawing2d.GraphicsPath(), P.imaging.ImageFormat(), P.Graphics(),
                         P.printing.PrinterSettings(), 8))
        for args in [(None, None, P.Graphics(), None, None, 0), (None, None, None, 1, None, 0),
                     (None, None, None, None, "x", 0), (None, None, None, None, None, 1.5),
                     (None, None, None, None, None, 2**31), (made["path"], None, None, None, None, 0)]:
            print(attempt(lambda: s.describe(*args)))
    """).stdout.splitlines()
    assert out == ["RectangleF(x=1.0, y=2.0, width=3.0, height=4.0) "
                   "AttributeError: attribute 'bounds' of 'zelkor.zeduva._scratch.Sketch' objects is not writable",
                   "Bitmap(3x4) GraphicsPath(2) null null null Bold, Italic True",
                   "null null null null null Strikeout",
                   "TypeError: can't build ImageFormat value from 'zelkor.pictura.Graphics'",
                   "TypeError: can't build Graphics value from 'int'",
                   "TypeError: can't build PrinterSettings value from 'str'",
                   "TypeError: can't build FontStyle value from 'float'",
                   "OverflowError: FontStyle value does not fit int32",
                   "TypeError: can't build Image value from 'zelkor.pictura.drawing2d.GraphicsPath'"]


def test_drawing_out_records_arrive_cleared_also_after_a_read_of_a_set_value(build):
    # Each read runs on the stack of the one before: a record not cleared would arrive holding
    # the value that read returned.
    out = build.run(prelude=DRAWING_PRELUDE, env=build.env(ZELKOR_SCRATCH="1"), code="""
        s.color, s.point, s.extent, s.size = P.Color(-1), P.PointF(-1, -1), P.SizeF(-1, -1), P.Size(-1, -1)
        names = ["color", "point", "extent", "size", "bounds"]
        print(recorded(lambda: [getattr(s, n) for n in names for _ in range(2)], prefix="out ")[1])
    """).stdout.splitlines()
    assert out == [str(["out " + "00" * 8] * 8 + ["out " + "00" * 16] * 2)]
