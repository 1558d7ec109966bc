"""Members of generated types on the real runtime: overloaded constructors and the entry each
reaches (read from the managed call record), str, bytes, bool, datetime and object values, static
classes, and the binding TypeError of a type whose managed class lacks an entry."""
import datetime
from interpreter_messages import missing_argument

PRELUDE = """
import ctypes, datetime, probe
import zelkor.zeduva as z
from probe import attempt_repr as attempt
"""

RECORD = """
probe.managed("Enable", None, ctypes.c_int)(1)
probe.managed("Clear", None)()
def entries():
    return [e for e in probe.call_record() if e.startswith("WrpCs_")]
"""


def test_overloaded_constructor_reaches_the_entry_of_the_first_overload_that_parses(build, tmp_path):
    # a certificate file (which the password opens nothing of), beside the key store it came from
    certificate = tmp_path / "cert.cer"
    out = build.run(prelude=PRELUDE + RECORD, code=f"""
        store = {str(tmp_path / "cert")!r}.encode()
        probe.managed("Make", ctypes.c_int, ctypes.c_char_p, ctypes.c_int, ctypes.c_char_p, ctypes.c_int,
                      cls="Zelkor.WrpGen.Testing.KeyStoreProbe")(store, len(store), None, -1)
        a = z.DigitalSignature(b"ab")
        b = z.DigitalSignature(bytearray(b"abc"))
        d = z.DigitalSignature({str(certificate)!r}, "secret")
        e = z.DigitalSignature(file_path={str(certificate)!r}, password=None)
        print(entries())
        print(attempt(lambda: z.DigitalSignature(3)))
        print(attempt(lambda: z.DigitalSignature()))
        print(attempt(lambda: z.DigitalSignature(certificate=b"x", password="p")))
        print(attempt(lambda: z.DigitalSignature("/nonexistent-cert", "p")))
    """).stdout.splitlines()
    assert out[0] == str([
        "WrpCs_DigitalS_84C4444D.ctor_000_DigitalSignature(byte[2])",
        "WrpCs_DigitalS_84C4444D.ctor_000_DigitalSignature(byte[3])",
        f"WrpCs_DigitalS_84C4444D.ctor_001_DigitalSignature('{certificate}', 'secret')",
        f"WrpCs_DigitalS_84C4444D.ctor_001_DigitalSignature('{certificate}', null)",
    ])
    # No overload fits: the value of the TypeError is the list of the overloads' messages.
    assert out[1] == "TypeError: [\"can't build byte[] from 'int'\", \"can't build String from 'int'\"]"
    assert out[2].startswith(f"TypeError: [\"{missing_argument('DigitalSignature', 'certificate', 1)}\"")
    assert out[3] == ("TypeError: ['DigitalSignature() takes at most 1 keyword argument (2 given)', "
                      f"\"{missing_argument('DigitalSignature', 'file_path', 1)}\"]")
    # The first overload that parses decides: a managed failure is not followed by another try.
    assert out[4] == ("RuntimeError: Proxy error(System.IO.FileNotFoundException): "
                      "Could not find file '/nonexistent-cert'.")


def test_property_values_cross_both_ways(build):
    out = build.run(prelude=PRELUDE + RECORD, code="""
        s = z.DigitalSignature(b"\\x00\\xff")
        print(repr(s.certificate), s.is_valid, type(s.sign_time).__name__, s.sign_time.tzinfo, repr(s.comments))
        for value in ("text \\u20ac \\U0001F600", "", None):
            s.comments = value
            print(repr(s.comments))
        for value in (b"x", 5):
            print(attempt(lambda: setattr(s, "comments", value)))
        print(attempt(lambda: delattr(s, "comments")), repr(s.comments))
        print(attempt(lambda: setattr(s, "is_valid", True)))
        print(entries()[-7:])
    """).stdout.splitlines()
    assert out[0] == "bytearray(b'\\x00\\xff') True datetime UTC None"
    assert out[1:4] == ["'text \u20ac \U0001F600'", "''", "None"]
    assert out[4:6] == ["TypeError: can't build String from 'bytes'", "TypeError: can't build String from 'int'"]
    assert out[6] == "TypeError: can't delete the 'comments' attribute of 'zelkor.zeduva.DigitalSignature' objects None"
    assert out[7].startswith("AttributeError: attribute 'is_valid' of 'zelkor.zeduva.DigitalSignature' objects")
    get, set = "WrpCs_DigitalS_84C4444D.get_Comments()", "WrpCs_DigitalS_84C4444D.set_Comments"
    assert out[8] == str([f"{set}('text \u20ac \U0001F600')", get, f"{set}('')", get, f"{set}(null)", get, get])


def test_static_class_fields(build):
    out = build.run(prelude=PRELUDE + RECORD, code="""
        B = z.BuildVersionInfo
        values = [B.ASSEMBLY_VERSION, B.FILE_VERSION, B.PRODUCT, B.PRODUCT_MAJOR, B.PRODUCT_MINOR, B.RELEASE_DATE]
        print([type(v).__name__ for v in values], values[3:5], values[5].isoformat())
        print(B.PRODUCT_MAJOR, len([e for e in entries() if "getsa_ProductMajor" in e]))
        print(attempt(B), B._cast_to(None), B._cast_as(B), B._is_assignable(None), type(B._type_of()).__name__)
        print(attempt(lambda: B._reinterpret_obj(1)))
        print([k for k in vars(B) if k.isupper()])
    """).stdout.splitlines()
    assert out[0] == "['str', 'str', 'str', 'int', 'int', 'datetime'] [23, 5] 2023-05-12T00:00:00+00:00"
    assert out[1] == "23 2"  # every read asks the managed side again
    assert out[2] == ("'TypeError: type has no available constructor' <CastResult status=0 value=None> "
                      "<CastResult status=0 value=None> False Type").replace("'TypeError", "TypeError").replace(
                          "constructor'", "constructor")
    assert out[3] == "TypeError: cannot convert from  'int' to 'zelkor.zeduva.BuildVersionInfo'"
    assert out[4] == ["ASSEMBLY_VERSION", "FILE_VERSION", "PRODUCT", "PRODUCT_MAJOR", "PRODUCT_MINOR",
                      "RELEASE_DATE"].__repr__()


def test_a_type_whose_managed_class_lacks_an_entry(build):
    """The proxy stops at the missing entry; the type stays importable and raises the binding
    TypeError on creation, static members and guarded built-ins, the same each time."""
    out = build.run(prelude=PRELUDE, code="""
        T = z.InterruptionToken
        source = z.InterruptionTokenSource()
        print(attempt(lambda: T.none))
        print(attempt(lambda: T.none))
        # A token returned by the source resolves to InterruptionToken, whose creation now fails.
        print(attempt(lambda: source.token))
        print(attempt(T._type_of), attempt(lambda: T._is_assignable(source)), attempt(lambda: T._cast_to(None)))
        print(type(z.IInterruptionToken._type_of()).__name__, source.is_interruption_requested)
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE="WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_Interrup_FE9D941E.getsa_None"))
    lines = out.stdout.splitlines()
    message = ("TypeError: While initializing the host for the 'WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_Interrup_FE9D941E "
               "(Assembly=WrpInterop.Zelkor.Zeduva)' type, an error occurred - Method 'getsa_None' not found "
               "(error=-2146233069)")
    assert lines[0] == message and lines[1] == message
    assert lines[2] == message
    assert lines[3] == f"{message} {message} {message}"
    assert lines[4] == "Type False"


def test_a_missing_constructor_entry(build):
    out = build.run(prelude=PRELUDE, code="""
        print(attempt(lambda: z.DigitalSignature(b"x")))
        print(attempt(lambda: z.IDigitalSignature._is_assignable(None)))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE="WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_DigitalS_84C4444D.ctor_001_DigitalSignature"))
    lines = out.stdout.splitlines()
    assert lines[0] == ("TypeError: While initializing the host for the 'WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_DigitalS_84C4444D "
                        "(Assembly=WrpInterop.Zelkor.Zeduva)' type, an error occurred - Method "
                        "'ctor_001_DigitalSignature' not found (error=-2146233069)")
    assert lines[1] == "False"


def test_property_round_trips_and_refusals_by_value_kind(build):
    out = build.run(prelude=PRELUDE, code="""
        b = z.BlobManagementOptions()
        cases = [
            ("presentation_locking_behavior", [z.PresentationLockingBehavior.KEEP_LOCKED], [1, z.LoadFormat.PPT]),
            ("is_temporary_files_allowed", [True, False], [1, None]),
            ("temp_files_root_path", ["/tmp/\\u00e9", None], [b"/tmp", 3]),
            ("max_blobs_bytes_in_memory", [0, 2**64 - 1, z.LoadFormat.PPTX], [-1, 2**64, True, 1.0, "1"]),
        ]
        for name, good, bad in cases:
            print(name, [repr(getattr(b, name)) for v in good if setattr(b, name, v) is None],
                  [attempt(lambda: setattr(b, name, v)) for v in bad], repr(getattr(b, name)))
        s = z.SpreadsheetOptions()
        s.recover_workbook_from_chart_cache = True
        print(s.recover_workbook_from_chart_cache, z.ISpreadsheetOptions._is_assignable(s))
    """).stdout.splitlines()
    assert out[0] == ("presentation_locking_behavior ['<PresentationLockingBehavior.KEEP_LOCKED: 1>'] "
                      "[\"TypeError: can't build PresentationLockingBehavior value from 'int'\", "
                      "\"TypeError: can't build PresentationLockingBehavior value from 'LoadFormat'\"] "
                      "<PresentationLockingBehavior.KEEP_LOCKED: 1>")
    assert out[1] == ("is_temporary_files_allowed ['True', 'False'] [\"TypeError: can't build bool from 'int'\", "
                      "\"TypeError: can't build bool from 'NoneType'\"] False")
    assert out[2] == ("temp_files_root_path [\"'/tmp/\u00e9'\", 'None'] [\"TypeError: can't build String from 'bytes'\", "
                      "\"TypeError: can't build String from 'int'\"] None")
    assert out[3] == ("max_blobs_bytes_in_memory ['0', '18446744073709551615', '3'] "
                      "[\"OverflowError: can't convert negative int to unsigned\", 'OverflowError: int too big to convert', "
                      "\"TypeError: can't build 'UInt64' from 'bool'\", \"TypeError: can't build 'UInt64' from 'float'\", "
                      "\"TypeError: can't build 'UInt64' from 'str'\"] 3")
    assert out[4] == "True True"
