"""The document exception classes: plain wrappers of the library's exception classes, with their
class tree, the two constructors and no Python exception behaviour; a refused binding takes the
classes below it down with it and leaves the other branches alone."""
from interpreter_messages import missing_argument
import pytest

PRELUDE = """
import zelkor.zeduva as z
from probe import attempt, chain, recorded
"""

# class: (Python base, managed wrapper class)
CLASSES = {
    "InvalidPasswordException": ("object", "WrpCs_InvalidP_8BC0ED22"),
    "OOXMLException": ("object", "WrpCs_OOXMLExc_1C2B514D"),
    "OOXMLCorruptFileException": ("OOXMLException", "WrpCs_OOXMLCor_E7A79A9B"),
    "OdpException": ("object", "WrpCs_OdpExcep_9E06A19B"),
    "OdpReadException": ("OdpException", "WrpCs_OdpReadE_5416473B"),
    "PptException": ("object", "WrpCs_PptExcep_71D28433"),
    "PptEditException": ("PptException", "WrpCs_PptEditE_2D61C499"),
    "PptReadException": ("PptException", "WrpCs_PptReadE_5B6BF0F5"),
    "PptCorruptFileException": ("PptReadException", "WrpCs_PptCorru_521E771E"),
    "PptUnsupportedFormatException": ("PptReadException", "WrpCs_PptUnsup_7F14DC44"),
    "PptxException": ("OOXMLException", "WrpCs_PptxExce_69C96D93"),
    "PptxEditException": ("PptxException", "WrpCs_PptxEdit_F506AAC1"),
    "PptxReadException": ("PptxException", "WrpCs_PptxRead_B36E8887"),
    "PptxCorruptFileException": ("PptxReadException", "WrpCs_PptxCorr_7A386246"),
    "PptxUnsupportedFormatException": ("PptxReadException", "WrpCs_PptxUnsu_D745751C"),
}
BUILTINS = ["get_type", "_type_of", "_cast_to", "_cast_from", "_reinterpret_obj", "_cast_as", "_is_assignable"]


def test_each_class_is_a_plain_wrapper_with_two_constructors(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for name in {list(CLASSES)!r}:
            T = getattr(z, name)
            own = [n for n in vars(T) if not n.startswith(("__", "_zelkor_"))]
            print(repr((T.__module__ + "." + T.__qualname__, T.__bases__[0].__name__, own,
                        hasattr(T, "_additional_interfaces"), hasattr(T, "_implicit_interfaces"),
                        issubclass(T, BaseException))))
            print(*recorded(T, prefix="WrpCs"), *recorded(lambda: T("text"), prefix="WrpCs"),
                  *recorded(lambda: T(message=None), prefix="WrpCs"))
    """).stdout.splitlines()
    for (name, (base, wrapper)), described, calls in zip(CLASSES.items(), out[::2], out[1::2]):
        assert described == repr((f"zelkor.zeduva.{name}", base, BUILTINS, False, False, False))
        assert calls == (f"Zelkor.Zeduva.{name} ['{wrapper}.ctor_000_{name}()'] "
                         f"Zelkor.Zeduva.{name}: text [\"{wrapper}.ctor_001_{name}('text')\"] "
                         f"Zelkor.Zeduva.{name} ['{wrapper}.ctor_001_{name}(null)']")


def test_refusals_and_what_the_classes_are_not(build):
    out = build.run(prelude=PRELUDE, code="""
        E = z.PptxEditException
        print(attempt(lambda: E(1)))
        print(attempt(lambda: E("a", "b")))
        print(attempt(lambda: E(text="a")))
        print([T.__name__ for T in z.PptxException.__mro__])
        print(isinstance(z.PptxUnsupportedFormatException(), z.OOXMLException),
              isinstance(z.PptEditException(), z.PptReadException))
        def throw():
            raise z.PptxException()
        print(attempt(throw))
        print(attempt(lambda: z.PptxException().message))
        print(str(z.OdpReadException("text")))
    """).stdout.splitlines()
    assert out == [
        "TypeError: ['PptxEditException() takes at most 0 arguments (1 given)', \"can't build String from 'int'\"]",
        "TypeError: ['PptxEditException() takes at most 0 arguments (2 given)', "
        "'PptxEditException() takes at most 1 argument (2 given)']",
        "TypeError: ['PptxEditException() takes at most 0 keyword arguments (1 given)', "
        f"\"{missing_argument('PptxEditException', 'message', 1)}\"]",
        "['PptxException', 'OOXMLException', 'object']",
        "True False",
        "TypeError: exceptions must derive from BaseException",
        "AttributeError: 'zelkor.zeduva.PptxException' object has no attribute 'message'",
        "Zelkor.Zeduva.OdpReadException: text",
    ]


def test_a_refused_binding_fails_the_classes_below_it(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for name in {list(CLASSES)!r}:
            T = getattr(z, name)
            try:
                T()
                print(name, "made")
            except TypeError as e:
                print(name, chain(e))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE="WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_OOXMLExc_1C2B514D.btp_CastAs"))
    lines = dict(line.split(" ", 1) for line in out.stdout.splitlines())
    below = {"OOXMLCorruptFileException", "PptxException", "PptxEditException", "PptxReadException",
             "PptxCorruptFileException", "PptxUnsupportedFormatException"}
    own = lines["OOXMLException"]
    assert own.startswith("[('TypeError', ") and "btp_CastAs" in own
    message = eval(own)[0][1]
    for name in CLASSES:
        if name in below:
            assert eval(lines[name]) == [("TypeError", "one or more refereced type is not initialized"),
                                         ("TypeError", message)], name
        elif name != "OOXMLException":
            assert lines[name] == "made", name
