"""A presentation's protection manager keeps its state: encryption and write protection with their
passwords (kept as salted hashes only), the read-only recommendation and the encryption of the
document properties, read back through the presentation."""

PRELUDE = """
import ctypes, probe
from probe import attempt
import zelkor.zeduva as z
p = z.Presentation()
def state():
    m = p.protection_manager
    return (m.is_encrypted, m.is_write_protected, m.encryption_password, m.is_only_document_properties_loaded,
            m.read_only_recommended, m.encrypt_document_properties)
"""

# (step on the manager, the state after it: is_encrypted, is_write_protected, encryption_password,
# is_only_document_properties_loaded, read_only_recommended, encrypt_document_properties)
TRANSITIONS = [
    ("None", (False, False, None, False, False, False)),
    ("m.encrypt('pw1')", (True, False, None, False, False, False)),
    ("m.set_write_protection('wp')", (True, True, None, False, False, False)),
    ("m.encrypt(encryption_password='other')", (True, True, None, False, False, False)),
    ("m.remove_encryption()", (False, True, None, False, False, False)),
    ("m.remove_encryption()", (False, True, None, False, False, False)),
    ("m.encrypt('x')", (True, True, None, False, False, False)),
    # An empty password protects nothing: it removes the encryption.
    ("m.encrypt('')", (False, True, None, False, False, False)),
    ("m.remove_write_protection()", (False, False, None, False, False, False)),
    ("m.remove_write_protection()", (False, False, None, False, False, False)),
    ("m.set_write_protection('')", (False, True, None, False, False, False)),
    ("setattr(m, 'read_only_recommended', True)", (False, True, None, False, True, False)),
    ("setattr(m, 'encrypt_document_properties', True)", (False, True, None, False, True, True)),
    ("m.encrypt('y')", (True, True, None, False, True, True)),
    ("setattr(m, 'read_only_recommended', False)", (True, True, None, False, False, True)),
    ("m.remove_write_protection()", (True, False, None, False, False, True)),
]


def test_each_step_leaves_the_state_the_presentation_reports(build):
    steps = "\n".join(f"    m = p.protection_manager; {step}; print(state())" for step, _ in TRANSITIONS)
    out = build.run(prelude=PRELUDE, code="if True:\n" + steps).stdout.splitlines()
    assert out == [str(expected) for _, expected in TRANSITIONS]


def test_the_write_protection_check_answers_for_the_password_set_last(build):
    out = build.run(prelude=PRELUDE, code="""
        m = p.protection_manager
        candidates = ["Secret", "secret", "Secret ", "", None, "\\ud800", "\\ud801", "\\ufffd"]
        check = lambda: [m.check_write_protection(c) for c in candidates]
        print(check())
        for password in ("Secret", "\\ud800", ""):
            m.set_write_protection(password)
            print(check())
        m.encrypt("Secret")
        m.remove_write_protection()
        print(check(), m.is_encrypted)
    """).stdout.splitlines()
    nothing = [False] * 8
    assert out == [str(nothing),
                   str([True] + [False] * 7),
                   str([False] * 5 + [True, False, False]),
                   str([False, False, False, True] + [False] * 4),
                   f"{nothing} True"]


def test_null_passwords_are_refused_and_change_nothing(build):
    out = build.run(prelude=PRELUDE, code="""
        m = p.protection_manager
        m.encrypt("pw")
        m.set_write_protection("wp")
        for f in (lambda: m.encrypt(None), lambda: m.set_write_protection(password=None)):
            print(attempt(f))
        print(state(), m.check_write_protection("wp"))
    """).stdout.splitlines()
    assert out == [
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'encryptionPassword')",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'password')",
        "(True, True, None, False, False, False) True",
    ]


def test_the_fields_hold_salted_hashes_and_no_password_text(build):
    out = build.run(prelude=PRELUDE, code="""
        _fields = probe.managed("ProtectionFields", ctypes.py_object, ctypes.POINTER(probe.VariantArg),
                                cls="Zelkor.WrpGen.Testing.DocumentInfoProbe")
        convert = probe.converter(z, "_Z43wrpPy_conv_py_to_clr_15325932_IPresentationP7_objectP10VariantArg")
        def fields():
            return dict((name, (kind, value)) for name, kind, value in
                        (line.split(" ") for line in _fields(convert(p)).splitlines()))
        m = p.protection_manager
        password = "Geheim-1"
        m.encrypt(password)
        m.set_write_protection(password)
        first = fields()
        m.set_write_protection(password)
        again = fields()
        print(sorted({kind for kind, _ in first.values()}))
        text = repr(first) + repr(again)
        print([form in text.upper() for form in (password.upper(), password.encode().hex().upper(),
                                                 password.encode("utf-16-le").hex().upper())])
        salts = [f[name][1] for f, name in ((first, "encryptionSalt"), (first, "writeProtectionSalt"),
                                            (again, "writeProtectionSalt"))]
        hashes = [f[name][1] for f, name in ((first, "encryptionHash"), (first, "writeProtectionHash"),
                                             (again, "writeProtectionHash"))]
        print(len(set(salts)), len(set(hashes)), [len(s) // 2 for s in salts], [len(h) // 2 for h in hashes])
        m.remove_encryption()
        m.remove_write_protection()
        print(sorted(name for name, (kind, value) in fields().items() if value == "null"))
    """).stdout.splitlines()
    assert out[0] == "['Boolean', 'Byte[]']"
    assert out[1] == "[False, False, False]"
    # Every password gets a salt of its own, so equal passwords never hash alike.
    assert out[2] == "3 3 [16, 16, 16] [32, 32, 32]"
    assert out[3] == "['encryptionHash', 'encryptionSalt', 'writeProtectionHash', 'writeProtectionSalt']"
