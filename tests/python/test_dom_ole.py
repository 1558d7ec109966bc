"""The embedded data of the dom.ole namespace beyond the OLE frames' own tests: what the modules
hold, the buffers its constructor takes and refuses, its read-only properties, and its binding,
which asks nothing but its own class."""
import pytest

import module_checks
import binding_checks
import probe
from module_checks import type_error

ENTRIES = ["ctor_000_OleEmbeddedDataInfo", "ctor_001_OleEmbeddedDataInfo", "get_EmbeddedFileData",
           "get_EmbeddedFileExtension", "btp_TypeOf", "btp_CastTo", "btp_ReInterpretObj", "btp_CastAs", "btp_IsAssignable"]

PRELUDE = """
import zelkor.zeduva as z
from probe import attempt
Data = z.dom.ole.OleEmbeddedDataInfo
"""


def test_the_modules_hold_only_the_embedded_data(build):
    out = build.run(prelude=PRELUDE, code="""
        print(sorted(n for n in vars(z.dom) if not n.startswith("__")), z.dom.__name__, z.dom.ole.__name__)
        print(sorted(n for n in vars(z.dom.ole) if not n.startswith("__")), Data.__module__)
    """).stdout.splitlines()
    assert out == ["['ole'] zelkor.zeduva.dom zelkor.zeduva.dom.ole",
                   "['OleEmbeddedDataInfo'] zelkor.zeduva.dom.ole"]


def test_the_data_is_a_copy_of_any_contiguous_buffer_and_reads_only(build):
    out = build.run(prelude=PRELUDE, code="""
        source = bytearray(b"cells")
        made = [Data(source, "xlsx"), Data(memoryview(b"slides")[1:], ".pptx"),
                Data(embedded_file_extension="bin", embedded_file_data=b"\\x00\\x01")]
        source[0:1] = b"X"
        for d in made:
            print(repr(d.embedded_file_data), d.embedded_file_extension)
        print(attempt(lambda: Data(memoryview(b"abcdef")[::2], "x")))
        d = made[0]
        for name in ("embedded_file_data", "embedded_file_extension"):
            print(attempt(lambda: setattr(d, name, b"x")), attempt(lambda: delattr(d, name)))
        print(repr(d.embedded_file_data), d.embedded_file_extension)
    """).stdout.splitlines()
    written = "AttributeError: attribute '{}' of 'zelkor.zeduva.dom.ole.OleEmbeddedDataInfo' objects is not writable"
    assert out == [
        "bytearray(b'cells') xlsx", "bytearray(b'lides') .pptx", "bytearray(b'\\x00\\x01') bin",
        "TypeError: ['OleEmbeddedDataInfo() takes at most 0 arguments (2 given)', 'buffer is not contiguous']",
        f"{written.format('embedded_file_data')} {written.format('embedded_file_data')}",
        f"{written.format('embedded_file_extension')} {written.format('embedded_file_extension')}",
        "bytearray(b'cells') xlsx",
    ]


test_the_binding_stops_at_its_first_missing_entry_in_binding_order = binding_checks.stop_test(
    "zelkor.zeduva.dom.ole", "WrpNs_DOM.WrpNs_Ole",
    [("OleEmbeddedDataInfo", "WrpCs_OleEmbed_5CFE914C", ENTRIES)])


def test_the_data_does_not_ask_the_interface_it_implements(build):
    assert probe.host_states(build, ["OleEmbeddedDataInfo"], [("WrpCs_IOleEmbe_0DF6AA8B", "btp_IsAssignable")],
                             "zelkor.zeduva.dom.ole") == ["None"]


OLE = "zelkor.zeduva.dom.ole"
DATA = f"{OLE}.OleEmbeddedDataInfo"
FAILURES = [
    ("create", "zelkor.zeduva.dom", [("ImportError", "Module initialization internal error (-1003) <zelkor.zeduva.dom>")]),
    ("create", OLE, [("ImportError", f"Module initialization internal error (-1003) <{OLE}>")]),
    ("ready", DATA, [type_error(-1015, DATA)]),
    ("additional", DATA, [type_error(-1017, DATA)]),
    ("implicit", DATA, [type_error(-1018, DATA)]),
    ("host", DATA, [type_error(-1016, DATA)]),
    ("castable", DATA, [type_error(-1021, DATA)]),
    ("add", DATA, [type_error(-1014, OLE, DATA)]),
]


@pytest.mark.fresh_process
def test_a_failing_step_of_the_initialisations_fails_the_import_with_the_modules_names(build):
    out, expected = module_checks.failing_steps(build, module_checks.prelude(OLE), FAILURES, """
        print(load().dom.ole.OleEmbeddedDataInfo.__name__)
    """)
    assert out == expected + ["OleEmbeddedDataInfo"]
