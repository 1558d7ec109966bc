"""API collection types on the real runtime, proven on the digital signatures of a presentation:
length, membership, counting and copies from the interop collection, item access and slices
through the type's own entries, iteration through the element type's generic enumeration, the
collection upcasts, and a failed collection binding stopping the collection types."""
from interpreter_messages import missing_argument

PRELUDE = """
import ctypes, probe
from probe import attempt
import zelkor.zeduva as z
probe.managed("Enable", None, ctypes.c_int)(1)
entries = probe.taken
"""


def test_a_collection_type(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        c = p.digital_signatures
        first, second = z.DigitalSignature(b"a"), z.DigitalSignature(b"b")
        entries()
        c.add(first)
        c.add(signature=second)
        c.add(None)
        print(type(c).__name__, len(c), c.length, entries())
        print(c[0] == first, c[-2] == second, c[2], type(c[1]).__name__, [x == first for x in c[0:2]], c[5:1])
        def assign():
            c[0] = first
        print(attempt(lambda: c[3]), attempt(lambda: c[2**32]), attempt(lambda: c["a"]), attempt(assign))
        steps = iter(c)
        print(type(steps).__name__, [type(x).__name__ for x in steps])
        print(first in c, c.count(second), c.contains(5), len(c + [1]), c * 0, len(c.copy()), attempt(lambda: [1] + c))
        print(type(c.as_i_collection).__name__, type(c.as_i_enumerable).__name__, entries())
        c.remove_at(2)
        c.clear()
        print(len(c), entries())
        ic = p.as_i_presentation_component.presentation.digital_signatures
        print(attempt(lambda: c.add(digital_signature=first)), attempt(lambda: c.add(5)))
        d = z.DigitalSignatureCollection.__dict__
        print([k for k, v in d.items() if type(v).__name__ in ("method_descriptor", "getset_descriptor")][:7],
              sorted(t.__name__ for t in d["_additional_interfaces"]))
    """).stdout.splitlines()
    assert out[0] == ("DigitalSignatureCollection 3 3 ['WrpCs_DigitalS_4AE0626A.call_000_Add(DigitalSignature)', "
                      "'WrpCs_DigitalS_4AE0626A.call_000_Add(DigitalSignature)', 'WrpCs_DigitalS_4AE0626A.call_000_Add(null)']")
    assert out[1] == "True True None DigitalSignature [True, False] []"
    assert out[2] == ("IndexError: list index out of range IndexError: list index out of range "
                      "TypeError: list indices must be integers or slices, not str "
                      "TypeError: 'zelkor.zeduva.DigitalSignatureCollection' object does not support item assignment")
    # Iteration goes through the element type's generic enumerator.
    assert out[3] == "_IterWrapper_152EE9E6 ['DigitalSignature', 'DigitalSignature', 'NoneType']"
    assert out[4] == ("True 1 False 4 [] 3 TypeError: can only concatenate list (not \"zelkor.zeduva.DigitalSignatureCollection\") "
                      "to list")
    # The upcasts come back as the registered collection type, through the interface's entries.
    assert out[5] == ("DigitalSignatureCollection DigitalSignatureCollection "
                      "['WrpCs_IDigital_9BB2C41D.get_AsICollection()', 'WrpCs_IDigital_9BB2C41D.get_AsIEnumerable()']")
    assert out[6] == ("0 ['WrpCs_DigitalS_4AE0626A.call_000_RemoveAt(2)', 'WrpCs_DigitalS_4AE0626A.call_000_Clear()']")
    # The class's keyword is `signature`, the interface's `digital_signature`.
    assert out[7] == (f"TypeError: {missing_argument('add', 'signature', 1)} "
                      "TypeError: can't build IDigitalSignature value from 'int'")
    assert out[8] == ("['contains', 'count', 'copy', 'add', 'remove_at', 'clear', 'get_type'] "
                      "['IDigitalSignatureCollection', '_IColWrapper', '_IterableWrapper']")


def test_a_failed_collection_binding_stops_the_collection_types(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        print(attempt(lambda: p.digital_signatures), type(z.DigitalSignature(b"x")).__name__)
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE="WrpInterop.Zelkor.Zeduva:Zelkor.WrpGen.Interop.SiApiCntCollection.btp_CastAs")).stdout
    assert out == "TypeError: one or more refereced type is not initialized DigitalSignature\n"
