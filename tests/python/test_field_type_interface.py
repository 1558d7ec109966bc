"""The field-type interface over real managed objects: its table, its string read and set through
its own entries, the field-type class coming back as itself, and the refusals before anything
reaches the managed side."""
PRELUDE = """
import ctypes, decks, probe
from probe import attempt, Out
import zelkor.zeduva as z
def plain_kind():
    # a field type of a managed type without a wrapper of its own: it comes back as IFieldType
    return decks.text_body(8, z.IFieldType)
def entries(call):
    return probe.calls(call)
"""


def test_the_interface_reads_and_sets_the_kinds_string(build):
    out = build.run(prelude=PRELUDE, code="""
        T = z.IFieldType
        print(T.__base__.__name__, vars(T).get("_additional_interfaces"), attempt(T),
              [n for n in vars(T) if not n.startswith("_")])
        kind = plain_kind()
        print(type(kind).__name__, kind.internal_string)
        for call in (lambda: setattr(kind, "internal_string", "slidenum"), lambda: kind.internal_string,
                     lambda: setattr(kind, "internal_string", None), lambda: kind.internal_string,
                     lambda: setattr(kind, "internal_string", 1), lambda: delattr(kind, "internal_string")):
            print(*entries(call))
        # a portion's field takes the interface's objects; the field-type class comes back as itself
        portion = z.Portion("n")
        kind.internal_string = "ftr"
        portion.add_field(kind)
        print(type(portion.field.type).__name__, portion.field.type.internal_string)
        portion.add_field("slidenum")
        print(type(portion.field.type).__name__, portion.field.type.internal_string)
    """).stdout.splitlines()
    entry = "IFieldTy_712FFE93."
    assert out == [
        "object None TypeError: type has no available constructor ['get_type', 'internal_string']",
        "IFieldType None",
        f"None [\"{entry}set_InternalString('slidenum')\"]",
        f"slidenum ['{entry}get_InternalString()']",
        f"None ['{entry}set_InternalString(null)']",
        f"None ['{entry}get_InternalString()']",
        "TypeError: can't build String from 'int' []",
        "TypeError: can't delete the 'internal_string' attribute of 'zelkor.zeduva.IFieldType' objects []",
        "IFieldType ftr",
        "FieldType slidenum",
    ]
