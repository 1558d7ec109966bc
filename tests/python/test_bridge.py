"""What crosses the boundary during a managed call: strings built from UTF-16, errors handed to
the managed side as text, bytes copied out, and managed memory lent to Python."""
import textwrap

import pytest

PRELUDE = """
import ctypes, probe, sys
import zelkor.zeduva
"""


def test_str_builders(build):
    result = build.run(prelude=PRELUDE, code="""
        probe_str = probe.managed("ProbeStrBuilder", ctypes.c_int, ctypes.c_char_p, ctypes.c_int, ctypes.c_int)
        seen = []
        probe.hook_unraisable(lambda u: seen.append((type(u.exc_value).__name__, u.object)))
        for text in ("", "A\\u00e9", "\\u20ac", "\\U0001F600", "\\ufeffbom", "a\\ud800"):
            print(probe_str(*probe.utf16(text), 0), probe_str(*probe.utf16(text), 1))
        units, _ = probe.utf16("x")
        try:
            probe_str(units, -1, 0)
        except ValueError as e:
            print("ValueError", e)
        print(probe_str(units, -1, 1), seen)
    """)
    out = result.stdout.splitlines()
    assert out[:6] == ["1 1"] * 6
    assert out[6] == "ValueError invalid UTF-16 length"
    # The unraisable builder reports its failure itself and leaves nothing pending.
    if build.version >= (3, 8):
        assert out[7] == "0 [('ValueError', 'FormatCallbackException')]"
    else:
        assert out[7] == "0 []"
        assert "Exception ignored in: 'FormatCallbackException'" in result.stderr
        assert "ValueError: invalid UTF-16 length" in result.stderr


def test_lone_surrogates_come_back_as_stored(build):
    # A .NET string holds any UTF-16; a str keeps a lone surrogate as its code point. A high and a
    # low surrogate code point in a row make one UTF-16 character, which comes back joined.
    cases = [("a\ud800b", "a\ud800b"), ("\udfff", "\udfff"), ("x\ud83d", "x\ud83d"), ("\udc00\ud800", "\udc00\ud800"),
             ("\ufeff\ud800", "\ufeff\ud800"), ("\U0001F600\ude00", "\U0001F600\ude00"), ("\ud83d\ude00", "\U0001F600")]
    out = build.run(prelude=PRELUDE, code=f"""
        d = zelkor.zeduva.DocumentProperties()
        for text in {[text for text, _ in cases]!r}:
            d.title = text
            print(ascii(d.title))
        write_char = probe.module_function(zelkor.zeduva, "fn_write_py_char", ctypes.py_object, ctypes.c_uint16)
        print(ascii([write_char(unit) for unit in (0xD800, 0xDFFF, 0x41)]))
    """).stdout.splitlines()
    assert out == [ascii(back) for _, back in cases] + [ascii(["\ud800", "\udfff", "A"])]


def test_str_property_reads_back_every_width_of_text_exactly(build):
    # A str compares equal only to one of the same kind, so each text must come back in the
    # narrowest kind that holds it; a surrogate anywhere, the last unit too, takes the decoder,
    # and units whose bits together look like one do not.
    texts = ["", "signed", "\x00", "\x7f", "\x80", "caf\xe9", "\xff", "\u0100", "\u20ac", "\ud7ff", "\ue000", "\uffff",
             "\u8000\u5800", "\ufeff", "\ufeffbom", "\ufeff\xe9", "\U00010000", "\U0010ffff", "a\U0001F600b", "\ud800",
             "\udbff", "\udc00", "\udfff", "\ud800\U0001F600", "\xe9\udc00"]
    for prefix in ("a" * 1001, "\xe9" * 70001, "\u20ac" * 4097):
        texts += [prefix, prefix + "\x7f", prefix + "\xff", prefix + "\u0100", prefix + "\U0001F600", prefix + "\udfff"]
    out = build.run(prelude=PRELUDE, code=f"""
        d = zelkor.zeduva.DocumentProperties()
        texts = {texts!r}
        wrong = []
        for text in texts:
            d.title = text
            if d.title != text:
                wrong.append(ascii(text[-3:]))
        print(len(texts), wrong)
    """).stdout.splitlines()
    assert out == [f"{len(texts)} []"]


def test_object_service_string_form_goes_through_the_str_builder(build):
    out = build.run(prelude=PRELUDE, code="""
        new = probe.managed("NewTestObject", ctypes.c_void_p, ctypes.c_int)
        to_string = probe.managed("ToStringOfObj", ctypes.c_int, ctypes.c_void_p, ctypes.POINTER(ctypes.py_object),
                                  cls="Zelkor.WrpGen.Interop.ObjectHost")
        free = probe.managed("FreeInstance", None, ctypes.c_void_p, cls="Zelkor.WrpGen.Interop.ExchangeHost")
        handle = new(1)
        text = ctypes.py_object()
        print(to_string(handle, ctypes.byref(text)), text.value)
        free(handle)
    """).stdout.splitlines()
    assert out == ["1 text"]


@pytest.mark.parametrize("setup, expected", [
    ("", "ValueError: invalid UTF-16 length\n"),
    # Without the traceback module the text falls back to the type's qualified name.
    ("sys.modules['traceback'] = None", "ValueError: invalid UTF-16 length"),
])
def test_catch_and_clear_hands_the_error_to_the_managed_side_as_text(build, setup, expected):
    result = build.run(prelude=PRELUDE, code=f"""
        catch = probe.managed("ProbeCatchAndClear", ctypes.c_int, ctypes.c_char_p, ctypes.c_int,
                              ctypes.c_char_p, ctypes.c_int)
        seen = []
        probe.hook_unraisable(lambda u: seen.append(type(u.exc_value).__name__))
        {setup}
        out = ctypes.create_string_buffer(4096)
        n = catch(probe.utf16("x")[0], -1, out, 4096)
        print(repr(out.raw[:n].decode()), sys.exc_info()[0], seen)
    """)
    if build.version >= (3, 8):
        unraisable = "['ModuleNotFoundError']" if setup else "[]"
    else:
        unraisable = "[]"
        assert ("ModuleNotFoundError" in result.stderr) == bool(setup)
    assert result.stdout.splitlines() == [f"{expected!r} None {unraisable}"]


def test_bytes_builder_copies_into_a_bytearray(build):
    out = build.run(prelude=PRELUDE, code="""
        make = probe.managed("ProbeBytesBuilder", ctypes.py_object, ctypes.c_char_p, ctypes.c_int)
        source = ctypes.create_string_buffer(b"\\x00abc", 4)
        made = make(source, 4)
        source[1] = b"z"
        print(type(made).__name__, bytes(made), make(None, 0))
    """).stdout.splitlines()
    assert out == ["bytearray b'\\x00abc' bytearray(b'')"]


BUFFER_VIEW = PRELUDE + textwrap.dedent("""
    lib = ctypes.PyDLL(zelkor.zeduva.__file__)
    lib.fn_create_shlbuffer_view.restype = ctypes.py_object
    lib.fn_create_shlbuffer_view.argtypes = [ctypes.c_void_p, ctypes.c_ssize_t, ctypes.c_int]
    lib.fn_release_shlbuffer_view.restype = ctypes.c_int
    lib.fn_release_shlbuffer_view.argtypes = [ctypes.py_object]
    memory = ctypes.create_string_buffer(b"abcdef", 6)
    from probe import attempt
""")


def test_buffer_view_lends_memory_read_only_or_writable(build):
    out = build.run(prelude=BUFFER_VIEW, code="""
        ro = lib.fn_create_shlbuffer_view(ctypes.addressof(memory), 6, 1)
        rw = lib.fn_create_shlbuffer_view(ctypes.addressof(memory), 6, 0)
        print(bytes(memoryview(ro)), memoryview(ro).readonly, type(ro).__name__, type(ro).__module__)
        print(attempt(lambda: memoryview(ro).__setitem__(0, 65)))
        memoryview(rw)[0] = ord("A")
        print(memory.raw)
        print(attempt(lambda: type(ro)()), attempt(lambda: type("S", (type(ro),), {})))
        print(hasattr(type(ro), "_zelkor_clr_host"))
    """).stdout.splitlines()
    assert out[0] == "b'abcdef' True _ShlBufferView zelkor.zeduva._wrpgen._interop"
    assert out[1] == "TypeError: cannot modify read-only memory"
    assert out[2] == "b'Abcdef'"
    assert out[3].startswith("TypeError: cannot create") and "TypeError" in out[3].split(" ", 3)[3]
    assert out[4] == "False"


def test_a_buffer_view_kept_after_its_callback_no_longer_reaches_the_memory(build):
    out = build.run(prelude=BUFFER_VIEW, code="""
        view = lib.fn_create_shlbuffer_view(ctypes.addressof(memory), 6, 0)
        kept = memoryview(view)
        kept_slice = kept[2:]
        second = memoryview(kept)
        print(lib.fn_release_shlbuffer_view(view))
        del memory
        for use in (lambda: kept[0], lambda: bytes(kept_slice), lambda: second.tobytes(),
                    lambda: kept_slice.__setitem__(0, 1), lambda: memoryview(view), lambda: bytes(view)):
            print(attempt(use))
        kept.release()
        del kept, kept_slice, second
        import gc; gc.collect()
        print(sys.getrefcount(view))
    """).stdout.splitlines()
    assert out[0] == "0"
    assert out[1:7] == ["ValueError: operation forbidden on released memoryview object"] * 6
    assert out[7] == "2"  # nothing holds the view any more
