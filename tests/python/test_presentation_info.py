"""Presentation information and the protection manager over real managed objects: which wrapper
a returned object gets, the overload trial of writing the bound presentation, the three-valued
write protection, property round trips and the refusals of their converters."""

from interpreter_messages import missing_argument, noargs

PRELUDE = """
import ctypes, io, probe
from probe import attempt, Out
import zelkor.zeduva as z
probe.managed("Enable", None, ctypes.c_int)(1)
wrap = ctypes.PyDLL(z.__file__).fn_conv_clr_ifcimpl_to_py_ifcimpl
wrap.restype, wrap.argtypes = ctypes.py_object, [ctypes.POINTER(Out), ctypes.py_object]
_new = probe.managed("New", ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out), cls="Zelkor.WrpGen.Testing.DocumentInfoProbe")
INFO, FOREIGN_INFO, MANAGER, NULL = range(4)
def returned(which, declared):
    out = Out()
    _new(which, ctypes.byref(out))
    return wrap(ctypes.byref(out), declared)
def calls(f):
    probe.taken()
    result = attempt(f)
    return result, " ".join(probe.taken()) or "-"
"""


def test_types_are_registered_and_refuse_construction(build):
    out = build.run(prelude=PRELUDE, code="""
        for c, i in ((z.PresentationInfo, z.IPresentationInfo), (z.ProtectionManager, z.IProtectionManager)):
            print(attempt(c), attempt(i), c.__bases__, c._additional_interfaces == {i}, c._implicit_interfaces == {i},
                  "_additional_interfaces" in vars(i))
            members = lambda t: [n for n in vars(t) if not n.startswith("_") and n != "get_type"]
            print(members(c) == members(i), members(c))
        print(attempt(lambda: z.IProtectionManager._reinterpret_obj(1)))
        print(attempt(lambda: z.IPresentationInfo._reinterpret_obj(1)))
        print([(n, m.value) for n, m in z.NullableBool.__members__.items()], repr(z.NullableBool(-1)))
    """).stdout.splitlines()
    refused = "TypeError: type has no available constructor"
    assert out[0] == f"{refused} {refused} (<class 'object'>,) True True False"
    assert out[1] == ("True ['write_binded_presentation', 'check_password', 'check_write_protection', "
                      "'read_document_properties', 'update_document_properties', 'is_encrypted', "
                      "'is_password_protected', 'is_write_protected', 'load_format']")
    assert out[2] == f"{refused} {refused} (<class 'object'>,) True True False"
    assert out[3] == ("True ['encrypt', 'remove_encryption', 'set_write_protection', 'remove_write_protection', "
                      "'check_write_protection', 'encrypt_document_properties', 'is_encrypted', "
                      "'is_only_document_properties_loaded', 'is_write_protected', 'encryption_password', "
                      "'read_only_recommended']")
    assert out[4] == "TypeError: cannot convert from  'int' to 'zelkor.zeduva.IProtectionManager'"
    assert out[5] == "TypeError: cannot convert from  'int' to 'zelkor.zeduva.IPresentationInfo'"
    assert out[6] == "[('NOT_DEFINED', -1), ('FALSE', 0), ('TRUE', 1)] <NullableBool.NOT_DEFINED: -1>"


def test_information_arrives_as_the_class_or_the_interface_and_reports_what_the_managed_side_says(build):
    out = build.run(prelude=PRELUDE, code="""
        print(returned(NULL, z.IPresentationInfo))
        for which in (INFO, FOREIGN_INFO):
            info = returned(which, z.IPresentationInfo)
            print(type(info).__name__, repr(info.is_encrypted), repr(info.is_password_protected),
                  repr(info.is_write_protected), repr(info.load_format))
            print(repr(info.check_password(None)), repr(info.check_write_protection("secret")),
                  repr(info.check_write_protection(password="other")), type(info.read_document_properties()).__name__)
            print(attempt(lambda: setattr(info, "is_encrypted", True)))
    """).stdout.splitlines()
    assert out[0] == "None"
    assert out[1:4] == ["PresentationInfo False False <NullableBool.NOT_DEFINED: -1> <LoadFormat.UNKNOWN: 255>",
                        "False False False NoneType",
                        "AttributeError: attribute 'is_encrypted' of 'zelkor.zeduva.PresentationInfo' objects "
                        "is not writable"]
    assert out[4:7] == ["IPresentationInfo True True <NullableBool.NOT_DEFINED: -1> <LoadFormat.UNKNOWN: 255>",
                        "True True False DocumentProperties",
                        "AttributeError: attribute 'is_encrypted' of 'zelkor.zeduva.IPresentationInfo' objects "
                        "is not writable"]


def test_writing_the_bound_presentation_tries_the_stream_then_the_file(build):
    out = build.run(prelude=PRELUDE, code="""
        for which in (INFO, FOREIGN_INFO):
            w = returned(which, z.IPresentationInfo).write_binded_presentation
            for args, kwargs in (((None,), {}), (("out.pptx",), {}), ((), {"file": "out.pptx"}),
                                 ((io.BytesIO(),), {}), ((), {"stream": io.BytesIO()}), ((b"x",), {}),
                                 ((), {"file": None}), ((), {"path": "out.pptx"})):
                print(*calls(lambda: w(*args, **kwargs)))
    """).stdout.splitlines()
    # The information of no saved deck has nothing to write (see test_presentation_info_writes.py);
    # the other one writes nothing and returns.
    no_deck = "RuntimeError: Proxy error(System.InvalidOperationException): The source is no saved presentation: " \
              "there is none to be written."
    null = "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter '{}')"
    for prefix, lines, ours in (("WrpCs_Presenta_C2A315B5", out[:8], True), ("WrpCs_IPresent_03BD36D7", out[8:], False)):
        results = ([null.format("stream")] + [no_deck] * 4 + [null.format("file")]) if ours else ["None"] * 6
        assert lines[:5] == [f"{results[0]} {prefix}.call_000_WriteBindedPresentation(null)",
                             f"{results[1]} {prefix}.call_001_WriteBindedPresentation('out.pptx')",
                             f"{results[2]} {prefix}.call_001_WriteBindedPresentation('out.pptx')",
                             f"{results[3]} {prefix}.call_000_WriteBindedPresentation(PythonStream)",
                             f"{results[4]} {prefix}.call_000_WriteBindedPresentation(PythonStream)"]
        assert lines[5] == ("TypeError: [\"can't build Stream from 'bytes'\", \"can't build String from 'bytes'\"] -")
        assert lines[6] == f"{results[5]} {prefix}.call_001_WriteBindedPresentation(null)"
        assert lines[7] == (f"TypeError: [\"{missing_argument('write_binded_presentation', 'stream', 1)}\", "
                            f"\"{missing_argument('write_binded_presentation', 'file', 1)}\"] -")


def test_information_refuses_values_its_converters_cannot_build(build):
    out = build.run(prelude=PRELUDE, code="""
        info = returned(FOREIGN_INFO, z.IPresentationInfo)
        props = z.DocumentProperties()
        for f in (lambda: info.check_password(b"x"), lambda: info.check_write_protection(1),
                  lambda: info.update_document_properties(1), lambda: info.update_document_properties(info),
                  lambda: info.read_document_properties(1)):
            print(*calls(f))
        for value in (None, props):
            print(*calls(lambda: info.update_document_properties(document_properties=value)))
    """).stdout.splitlines()
    assert out[:5] == ["TypeError: can't build String from 'bytes' -",
                       "TypeError: can't build String from 'int' -",
                       "TypeError: can't build IDocumentProperties value from 'int' -",
                       "TypeError: can't build IDocumentProperties value from 'zelkor.zeduva.IPresentationInfo' -",
                       f"TypeError: {noargs('IPresentationInfo.read_document_properties')} (1 given) -"]
    assert out[5] == "None WrpCs_IPresent_03BD36D7.call_000_UpdateDocumentProperties(null)"
    assert out[6] == "None WrpCs_IPresent_03BD36D7.call_000_UpdateDocumentProperties(DocumentProperties)"


def test_protection_manager_keeps_its_settings_and_refuses_what_is_not_bool_or_str(build):
    out = build.run(prelude=PRELUDE, code="""
        m = returned(MANAGER, z.IProtectionManager)
        print(type(m).__name__, isinstance(m, z.IProtectionManager), returned(NULL, z.IProtectionManager))
        for name in ("encrypt_document_properties", "read_only_recommended"):
            setattr(m, name, True)
            print(name, repr(getattr(m, name)), attempt(lambda: setattr(m, name, 1)),
                  attempt(lambda: delattr(m, name)).split(" ")[0], repr(getattr(m, name)))
        print(repr(m.is_encrypted), repr(m.is_only_document_properties_loaded), repr(m.is_write_protected),
              repr(m.encryption_password))
        for f in (lambda: m.encrypt("pw"), lambda: m.encrypt(encryption_password=""), lambda: m.remove_encryption(),
                  lambda: m.set_write_protection(password="pw"), lambda: m.remove_write_protection(),
                  lambda: m.check_write_protection(None), lambda: m.encrypt(b"pw"), lambda: m.set_write_protection(3),
                  lambda: m.encrypt(password="pw"), lambda: m.remove_encryption(1)):
            print(*calls(f))
    """).stdout.splitlines()
    assert out[0] == "ProtectionManager False None"
    assert out[1:3] == [f"{name} True TypeError: can't build bool from 'int' TypeError: True"
                        for name in ("encrypt_document_properties", "read_only_recommended")]
    assert out[3] == "False False False None"
    entry = "WrpCs_Protecti_2261C16A."
    assert out[4:10] == [f"None {entry}call_000_Encrypt('pw')", f"None {entry}call_000_Encrypt('')",
                         f"None {entry}call_000_RemoveEncryption()",
                         f"None {entry}call_000_SetWriteProtection('pw')",
                         f"None {entry}call_000_RemoveWriteProtection()",
                         f"False {entry}call_000_CheckWriteProtection(null)"]
    assert out[10:14] == ["TypeError: can't build String from 'bytes' -", "TypeError: can't build String from 'int' -",
                          f"TypeError: {missing_argument('encrypt', 'encryption_password', 1)} -",
                          f"TypeError: {noargs('ProtectionManager.remove_encryption')} (1 given) -"]
