"""A presentation's protection manager keeps its state: encryption and write protection with their
passwords (kept as salted hashes only), the read-only recommendation and the encryption of the
document properties, read back through the presentation; and a signature keeps no private key."""

import pathlib

PRELUDE = """
import ctypes, probe
from probe import attempt
import zelkor.zeduva as z
# What these tests check of sealing does not depend on the work factor of an encryption: a small
# one keeps them quick (the full one is checked on its own below).
probe.managed("WorkFactor", None, ctypes.c_int, cls="Zelkor.WrpGen.Testing.DocumentInfoProbe")(1000)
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


def test_a_new_encryption_takes_the_full_work_factor_which_its_file_names(build):
    out = build.run(code="""
        import io
        import zelkor.zeduva as z
        p = z.Presentation()
        p.protection_manager.encrypt("pw")
        out = io.BytesIO()
        p.save(out, z.export.SaveFormat.PPTX)
        data = out.getvalue()
        at = data.index(b"sealed 2\\n") + len("sealed 2\\n") + 2  # after the format and the flags
        print(int.from_bytes(data[at:at + 4], "little"))
    """).stdout.splitlines()
    assert out == ["600000"]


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
        hashes = [f[name][1] for f, name in ((first, "encryptionCheck"), (first, "writeProtectionHash"),
                                             (again, "writeProtectionHash"))]
        print(len(set(salts)), len(set(hashes)), [len(s) // 2 for s in salts], [len(h) // 2 for h in hashes])
        m.remove_encryption()
        m.remove_write_protection()
        print(sorted(name for name, (kind, value) in fields().items() if value == "null"))
    """).stdout.splitlines()
    # (and the link to the deck it protects)
    assert out[0] == "['Boolean', 'Byte[]', 'IPresentation', 'Int32']"
    assert out[1] == "[False, False, False]"
    # Every password gets a salt of its own, so equal passwords never hash alike.
    assert out[2] == "3 3 [16, 16, 16] [32, 32, 32]"
    assert out[3] == "['encryptionCheck', 'encryptionKey', 'encryptionSalt', 'writeProtectionHash', 'writeProtectionSalt']"


SIGNED = pathlib.Path(__file__).parent / "data" / "signed"

KEYS = """
import io, os
SF = z.export.SaveFormat
_make = probe.managed("Make", ctypes.c_int, ctypes.c_char_p, ctypes.c_int, ctypes.c_char_p, ctypes.c_int,
                      cls="Zelkor.WrpGen.Testing.KeyStoreProbe")
def key_store(path, password):
    # a new key and its certificate; the store, its certificate (DER) and the key's secret scalar
    encoded = password.encode() if password is not None else None
    _make(path.encode(), len(path.encode()), encoded, -1 if encoded is None else len(encoded))
    return [open(path + suffix, "rb").read() for suffix in ("", ".cer", ".key")]
def saves(deck):
    # the bytes of each way a deck is saved: whole in each format that keeps it, and some slides
    out = {}
    for name, args in (("pptx", (SF.PPTX,)), ("ppt", (SF.PPT,)), ("odp", (SF.ODP,)), ("some slides", ([1], SF.PPTX))):
        buffer = io.BytesIO()
        deck.save(buffer, *args)
        out[name] = buffer.getvalue()
    return out
"""


def test_a_signature_keeps_the_certificate_its_key_store_opens_to_and_refuses_a_wrong_password(build, tmp_path):
    folder = str(tmp_path)
    out = build.run(prelude=PRELUDE + KEYS, code=f"""
        store, certificate, _ = key_store(os.path.join({folder!r}, "signer.pfx"), "Cert-Pass-7")
        open_store, open_certificate, _ = key_store(os.path.join({folder!r}, "open.pfx"), None)
        other = os.path.join({folder!r}, "notes.txt")
        open(other, "wb").write(b"certificate bytes")
        made = [
            ("store, its password", lambda: z.DigitalSignature(os.path.join({folder!r}, "signer.pfx"), "Cert-Pass-7"), certificate),
            ("store, a wrong password", lambda: z.DigitalSignature(os.path.join({folder!r}, "signer.pfx"), "cert-pass-7"), None),
            ("store, no password", lambda: z.DigitalSignature(os.path.join({folder!r}, "signer.pfx"), None), None),
            ("store, an empty password", lambda: z.DigitalSignature(os.path.join({folder!r}, "signer.pfx"), ""), None),
            ("open store, no password", lambda: z.DigitalSignature(os.path.join({folder!r}, "open.pfx"), None), open_certificate),
            ("certificate file", lambda: z.DigitalSignature(os.path.join({folder!r}, "signer.pfx.cer"), "x"), certificate),
            ("other file", lambda: z.DigitalSignature(other, "x"), None),
            ("bytes of an open store", lambda: z.DigitalSignature(open_store), open_certificate),
            ("bytes of a sealed store", lambda: z.DigitalSignature(store), None),
            ("other bytes", lambda: z.DigitalSignature(b"\x07"), b"\x07"),
        ]
        for case, make, want in made:
            signature = attempt(make)
            if isinstance(signature, str):
                print(case, signature.replace({folder!r}, "<dir>"))
            else:
                print(case, bytes(signature.certificate) == want, signature.is_valid)
    """).stdout.splitlines()
    wrong = ("RuntimeError: Proxy error(Zelkor.Zeduva.InvalidPasswordException): The password does not open the key "
             "store '<dir>/signer.pfx'.")
    assert out == [
        "store, its password True True",
        f"store, a wrong password {wrong}",
        f"store, no password {wrong}",
        f"store, an empty password {wrong}",
        "open store, no password True True",
        "certificate file True True",
        "other file RuntimeError: Proxy error(System.ArgumentException): The file '<dir>/notes.txt' holds neither a key "
        "store nor a certificate. (Parameter 'filePath')",
        "bytes of an open store True True",
        "bytes of a sealed store RuntimeError: Proxy error(System.ArgumentException): The certificate data is a key "
        "store that opens only with its password: make the signature from its file and password. "
        "(Parameter 'certificate')",
        "other bytes True True",
    ]


def test_a_signature_made_from_bytes_keeps_the_certificate_alone_as_one_made_from_their_file(build, tmp_path):
    # A certificate with its private key, in PEM or as a store, and a key alone: the data read from
    # a file and the same bytes given give the same certificate, or are refused; no save holds the key.
    folder = str(tmp_path)
    out = build.run(prelude=PRELUDE + KEYS, code=f"""
        import base64
        store, certificate, scalar = key_store(os.path.join({folder!r}, "signer.pfx"), "Cert-Pass-7")
        pem = open(os.path.join({folder!r}, "signer.pfx.pem"), "rb").read()
        cut = pem.index(b"-----BEGIN PRIVATE KEY-----")
        certificate_pem, key_pem = pem[:cut], pem[cut:]
        key = base64.b64decode(b"".join(key_pem.split()[3:-3]))
        given = [("certificate and key", pem), ("key and certificate", key_pem + certificate_pem),
                 ("certificate", certificate_pem), ("certificate, DER", certificate), ("sealed store", store),
                 ("key", key_pem), ("key, DER", key)]
        def told(made):
            if isinstance(made, str):
                return made.replace({folder!r}, "<dir>").replace("RuntimeError: Proxy error(System.", "")
            p.digital_signatures.add(made)
            return bytes(made.certificate) == certificate
        p.zeduva.add_empty_slide(p.layout_zeduva[0])
        for case, data in given:
            path = os.path.join({folder!r}, case)
            open(path, "wb").write(data)
            print(case, "|", told(attempt(lambda: z.DigitalSignature(path, "Cert-Pass-7"))),
                  "|", told(attempt(lambda: z.DigitalSignature(data))))
        secrets = (b"PRIVATE KEY", key_pem.split()[3], key, scalar)
        print(scalar in key, [secret in pem for secret in secrets])
        for route, data in saves(p).items():
            again = z.Presentation(io.BytesIO(data))
            print(route, [secret in data for secret in secrets],
                  {{bytes(s.certificate) == certificate for s in again.digital_signatures}})
    """).stdout.splitlines()
    neither = "ArgumentException): The {} holds neither a key store nor a certificate. (Parameter '{}')"
    refused = [neither.format("file '<dir>/key'", "filePath"), neither.format("certificate data", "certificate"),
               neither.format("file '<dir>/key, DER'", "filePath")]
    sealed = ("ArgumentException): The certificate data is a key store that opens only with its password: make "
              "the signature from its file and password. (Parameter 'certificate')")
    assert out == [
        "certificate and key | True | True",
        "key and certificate | True | True",
        "certificate | True | True",
        "certificate, DER | True | True",
        f"sealed store | True | {sealed}",
        f"key | {refused[0]} | {refused[1]}",
        f"key, DER | {refused[2]} | {refused[1]}",
        "True [True, True, False, False]",
    ] + [f"{route} [False, False, False, False] {{True}}" for route in ("pptx", "ppt", "odp", "some slides")]


def test_no_save_of_a_signed_deck_holds_the_private_key_or_the_password(build, tmp_path):
    folder = str(tmp_path)
    out = build.run(prelude=PRELUDE + KEYS, code=f"""
        password = "Cert-Pass-7"
        store, certificate, scalar = key_store(os.path.join({folder!r}, "signer.pfx"), password)
        p.zeduva.add_empty_slide(p.layout_zeduva[0])
        signature = z.DigitalSignature(os.path.join({folder!r}, "signer.pfx"), password)
        signature.comments = "Approved-marker"
        p.digital_signatures.add(signature)
        secrets = (store, scalar, password.encode(), password.encode("utf-16-le"))
        for route, data in saves(p).items():
            again = z.Presentation(io.BytesIO(data))
            kept = [(bytes(s.certificate) == certificate, s.is_valid, s.comments) for s in again.digital_signatures]
            print(route, [secret in data for secret in secrets], kept)
        print(bytes(signature.certificate) == certificate)
    """).stdout.splitlines()
    held = "[False, False, False, False] [(True, True, 'Approved-marker')]"
    assert out == [f"{route} {held}" for route in ("pptx", "ppt", "odp", "some slides")] + ["True"]


def test_a_signed_deck_of_model_2_opens_and_its_next_save_holds_no_key_store(build):
    # 4a15ae0 (model 2) kept the whole key store file of a signature and no password: the store
    # that opens without one gives its certificate, the other leaves a signature with no
    # certificate, and neither store nor key is in the next save.
    out = build.run(prelude=PRELUDE + KEYS, code=f"""
        import json
        told = json.load(open({str(SIGNED / "signed.json")!r}))
        path = {str(SIGNED / "signed.pptx")!r}
        stores = [open(os.path.join({str(SIGNED)!r}, name), "rb").read() for name in ("sealed-signer.pfx", "open-signer.pfx")]
        old = open(path, "rb").read()
        print(old[:15], [store in old for store in stores])
        deck = z.Presentation(path)
        for reopened in (False, True):
            data = saves(deck)["pptx"]
            print(reopened, [store in data for store in stores],
                  [bytes.fromhex(t["private_scalar"]) in data for t in told["signatures"]])
            for signature, t in zip(deck.digital_signatures, told["signatures"]):
                want = bytes.fromhex(t["certificate"]) if t["opens_without_password"] else b""
                print(bytes(signature.certificate) == want, signature.is_valid, signature.comments)
            deck = z.Presentation(io.BytesIO(data))
        print(saves(deck)["pptx"] == data, deck.zeduva[0].shapes[0].text_frame.text)
    """).stdout.splitlines()
    signatures = ["True False Signed-by-sealed-signer.pfx", "True True Signed-by-open-signer.pfx"]
    assert out == [repr(b"ZKPRES\x00model 2\n") + " [True, True]",
                   "False [False, False] [False, False]", *signatures,
                   "True [False, False] [False, False]", *signatures,
                   "True Title-marker"]



def test_a_signed_deck_that_kept_a_certificate_with_its_key_in_pem_keeps_the_certificate_alone(build):
    # 8093035 kept the bytes a signature was made from as given: a certificate and its private key
    # in PEM, and a key alone. Once loaded, the first keeps the certificate and the second none,
    # and no save holds a key.
    out = build.run(prelude=PRELUDE + KEYS, code=f"""
        import base64, json
        told = json.load(open({str(SIGNED / "pem-signed.json")!r}))["signatures"]
        keys = [bytes.fromhex(t["private_key"]) for t in told]
        secrets = [b"PRIVATE KEY"] + keys + [base64.b64encode(key)[:64] for key in keys]
        old = open({str(SIGNED / "pem-signed.pptx")!r}, "rb").read()
        print(old[:15], [secret in old for secret in secrets])
        deck = z.Presentation(io.BytesIO(old))
        for reopened in (False, True):
            every = saves(deck)
            print(reopened, {{route: [secret in data for secret in secrets] for route, data in every.items()}})
            for signature, t in zip(deck.digital_signatures, told):
                print(bytes(signature.certificate) == bytes.fromhex(t["certificate"]), signature.is_valid, signature.comments)
            deck = z.Presentation(io.BytesIO(every["pptx"]))
        print(deck.zeduva[0].shapes[0].text_frame.text)
    """).stdout.splitlines()
    none = "[False, False, False, False, False]"
    signatures = ["True True Signed-by-pem-signer", "True False Signed-by-key-alone"]
    routes = "{" + ", ".join(f"'{route}': {none}" for route in ("pptx", "ppt", "odp", "some slides")) + "}"
    assert out == [repr(b"ZKPRES\x00model 2\n") + " [True, False, False, True, True]",
                   f"False {routes}", *signatures, f"True {routes}", *signatures, "Title-marker"]

SEALED = """
import io
SF, F = z.export.SaveFormat, z.PresentationFactory.instance
def saved(deck, *slides):
    out = io.BytesIO()
    deck.save(out, *slides, SF.PPTX) if slides else deck.save(out, SF.PPTX)
    return out.getvalue()
def opened(data, password=None, props=False):
    options = z.LoadOptions()
    options.password = password
    return F.read_presentation(data, options)
def text(deck):
    # the texts of the slides' shapes (their empty placeholders aside)
    return [x.text_frame.text for s in deck.zeduva for x in s.shapes if x.text_frame.text]
def secret_deck():
    d = z.Presentation()
    d.zeduva[0].shapes[0].text_frame.text = "Merger with Fabrikam"  # the title slide's title
    d.document_properties.title = "Board pack"
    return d
SECRET, TITLE = "Merger with Fabrikam".encode("utf-16-le"), "Board pack".encode("utf-16-le")
def refusal(f):
    return attempt(f).replace("RuntimeError: Proxy error(", "").replace("): ", " ")
"""


def test_an_encrypted_deck_is_sealed_and_opens_with_its_password_only(build):
    out = build.run(prelude=PRELUDE + SEALED, code="""
        d = secret_deck()
        plain = saved(d)
        d.protection_manager.encrypt("correct horse")
        data = saved(d)
        # The document properties stay readable unless they are encrypted too (below).
        print(SECRET in plain, [part in data for part in (SECRET, TITLE, b"correct horse", "correct horse".encode("utf-16-le"))])
        print(saved(d) != data)  # a new nonce every save
        for password in (None, "", "correct Horse"):
            print(refusal(lambda: opened(data, password)))
        print(refusal(lambda: z.Presentation(io.BytesIO(data))))
        q = opened(data, "correct horse")
        print(text(q), q.document_properties.title, q.protection_manager.is_encrypted)
        # The loaded deck is sealed again with the same password, also a save of chosen slides.
        q.zeduva.add_empty_slide(q.layout_zeduva[0])
        again = saved(q, [1])
        print(SECRET in again, text(opened(again, "correct horse")), len(opened(saved(q), "correct horse").zeduva))
        q.protection_manager.remove_encryption()
        print(SECRET in saved(q), text(F.read_presentation(saved(q))), opened(saved(q), "anything").protection_manager.is_encrypted)
        # Any change of the sealed bytes is refused, also with the right password.
        body = len(data) // 2
        for changed in (data[:body] + bytes([data[body] ^ 1]) + data[body + 1:], data[:-1], data[:60]):
            print(refusal(lambda: opened(changed, "correct horse")))
    """).stdout.splitlines()
    wrong = "Zelkor.Zeduva.InvalidPasswordException The password does not open the presentation."
    assert out == [
        "True [False, True, False, False]",
        "True",
        "Zelkor.Zeduva.InvalidPasswordException The presentation is encrypted: its password must be given in the load options.",
        wrong,
        wrong,
        "Zelkor.Zeduva.InvalidPasswordException The presentation is encrypted: its password must be given in the load options.",
        "['Merger with Fabrikam'] Board pack True",
        "False ['Merger with Fabrikam'] 2",
        "True ['Merger with Fabrikam'] False",
        "System.IO.InvalidDataException The saved presentation is damaged: its encrypted part does not match its seal.",
        "System.IO.InvalidDataException The saved presentation is damaged: its encrypted part does not match its seal.",
        "System.IO.InvalidDataException The saved presentation is damaged: it ends too early.",
    ]


# The regions of a sealed deck's header, by where they begin after its mark and their length
# (the document properties, kept in the clear, follow them; then the header's digest).
HEADER = [("format", 0, 1), ("flags", 1, 1), ("work factor", 2, 4), ("salt", 6, 16), ("check value", 22, 32),
          ("nonce", 54, 12), ("length of the properties", 66, 4), ("properties", 70, 8)]


def test_a_changed_header_byte_is_damage_and_a_wrong_password_stays_wrong(build):
    out = build.run(prelude=PRELUDE + SEALED, code=f"""
        d = secret_deck()
        d.protection_manager.encrypt("pw")
        data = saved(d)
        start = data.index(b"sealed 2\\n") + len(b"sealed 2\\n")
        def changed(at):
            return data[:at] + bytes([data[at] ^ 0x10]) + data[at + 1:]
        head = start + 70 + int.from_bytes(data[start + 66:start + 70], "little")
        for region, begin, length in {HEADER!r} + [("digest", head - start, 32)]:
            refusals = set()
            for at in range(start + begin, start + begin + length):
                refusals.add(refusal(lambda: opened(changed(at), "pw")))
                refusals.add(refusal(lambda: opened(changed(at), "wrong")))
                refusals.add(refusal(lambda: F.get_presentation_info(io.BytesIO(changed(at))).check_password("pw")))
            print(region, sorted(refusals))
        print(refusal(lambda: opened(data, "wrong")), text(opened(data, "pw")))
    """).stdout.splitlines()
    damaged = "System.IO.InvalidDataException The saved presentation is damaged: "
    seal = damaged + "its encrypted part does not match its seal."
    regions = [name for name, _, _ in HEADER] + ["digest"]
    expected = {name: [seal] for name in regions}
    # a length that runs past the end is found before the digest is looked for
    expected["length of the properties"] = sorted([damaged + "it ends too early.", seal])
    assert out == [f"{name} {expected[name]}" for name in regions] + [
        "Zelkor.Zeduva.InvalidPasswordException The password does not open the presentation. ['Merger with Fabrikam']"]


def test_the_information_of_a_sealed_deck_tells_its_state_without_the_password(build):
    out = build.run(prelude=PRELUDE + SEALED, code="""
        d = secret_deck()
        d.protection_manager.encrypt("pw")
        for hidden in (False, True):
            d.protection_manager.encrypt_document_properties = hidden
            data = saved(d)
            info = F.get_presentation_info(io.BytesIO(data))
            print(TITLE in data, info.is_encrypted, info.is_password_protected, info.load_format.name,
                  info.is_write_protected.name, [info.check_password(c) for c in ("pw", "PW", "", None)])
            print(attempt(lambda: info.read_document_properties().title))
            print(opened(data, "pw").document_properties.title, opened(data, "pw").protection_manager.encrypt_document_properties)
        plain = F.get_presentation_info(io.BytesIO(saved(secret_deck())))
        print(plain.is_encrypted, plain.is_password_protected, plain.check_password("pw"))
    """).stdout.splitlines()
    assert out == [
        "True True True PPTX NOT_DEFINED [True, False, False, False]",
        "Board pack",
        "Board pack False",
        "False True True PPTX NOT_DEFINED [True, False, False, False]",
        "RuntimeError: Proxy error(Zelkor.Zeduva.InvalidPasswordException): The document properties are encrypted "
        "with the presentation.",
        "Board pack True",
        "False False False",
    ]


def test_a_load_of_the_properties_alone_reads_them_without_the_password(build):
    # Of an encrypted deck whose properties are in the clear, the option reads them with no
    # password and nothing else (its protection says so; a save is refused, writing nothing);
    # with the password, or of a deck that is not encrypted, the load is whole; properties that
    # are encrypted too still need the password.
    out = build.run(prelude=PRELUDE + SEALED, code="""
        import os, tempfile
        def only(data, password=None):
            options = z.LoadOptions()
            options.password, options.only_load_document_properties = password, True
            return F.read_presentation(data, options)
        d = secret_deck()
        plain = saved(d)
        d.protection_manager.encrypt("correct horse")
        sealed = saved(d)
        d.protection_manager.encrypt_document_properties = True
        hidden = saved(d)
        q = only(sealed)
        m = q.protection_manager
        target = os.path.join(tempfile.mkdtemp(), "q.pptx")
        print(q.document_properties.title, m.is_only_document_properties_loaded, m.is_encrypted, text(q),
              refusal(lambda: q.save(target, SF.PPTX)), os.path.exists(target))
        for deck in (only(sealed, "correct horse"), only(plain)):
            print(deck.document_properties.title, deck.protection_manager.is_only_document_properties_loaded, text(deck))
        print(refusal(lambda: only(hidden)))
    """).stdout.splitlines()
    assert out == [
        "Board pack True True [] System.InvalidOperationException The presentation holds only the document properties of "
        "the encrypted deck it was loaded from: load it with its password to save it. False",
        "Board pack False ['Merger with Fabrikam']",
        "Board pack False ['Merger with Fabrikam']",
        "Zelkor.Zeduva.InvalidPasswordException The presentation is encrypted: its password must be given in the load options.",
    ]
