"""Decimals and GUIDs across the boundary: Decimal and DecimalTuple into the 96-bit managed decimal
(rounded to nearest, ties to even, on every dropped digit), managed decimals back into Decimal, and
UUIDs into Guids and back in the byte order of bytes_le. Values read by the managed side are checked
against the .NET value's own text form."""
import json

import pytest

PRELUDE = """
import ctypes, decimal, json, sys, types, uuid, probe
import zelkor.zeduva as z
from decimal import Decimal as D, DecimalTuple as T
lib = ctypes.PyDLL(z.__file__)
Words = ctypes.c_uint32 * 4
Bytes16 = ctypes.c_ubyte * 16
def bind(name, restype, *argtypes):
    function = getattr(lib, name)
    function.restype, function.argtypes = restype, list(argtypes)
    return function
to_words = bind("fn_conv_py_decimal_to_clr_decimal", ctypes.c_int, ctypes.py_object, Words)
from_words = bind("fn_conv_clr_decimal_to_py_decimal", ctypes.py_object, Words)
to_guid = bind("fn_conv_py_uuid_to_clr_guid", ctypes.c_int, ctypes.py_object, Bytes16)
from_guid = bind("fn_conv_clr_guid_to_py_uuid", ctypes.py_object, Bytes16)
def managed(name):
    return probe.managed(name, ctypes.py_object, ctypes.py_object, cls="Zelkor.WrpGen.Testing.DecimalGuidProbe")
decimal_text, tuple_text, guid_text = managed("DecimalText"), managed("DecimalTupleText"), managed("GuidText")
write_decimal, write_guid = managed("WriteDecimal"), managed("WriteGuid")
from probe import attempt
"""

TOO_LARGE = "OverflowError: value too large for .Net decimal"
R28 = "1.2345678901234567890123456788"
R28_UP = "1.2345678901234567890123456789"

# A Python value read by the managed side, and the text of the .NET decimal it becomes.
READ_CASES = [
    # Exact values keep their scale and sign.
    ("D('1.5')", "1.5"), ("D('-1.50')", "-1.50"), ("D('0.1234567890123456789012345678')", "0.1234567890123456789012345678"),
    ("D('1.2345678901234567890123456789')", "1.2345678901234567890123456789"),
    ("D('-79228162514264337593543950335')", "-79228162514264337593543950335"),
    ("D('1E+28')", "10000000000000000000000000000"), ("D('7E+28')", "70000000000000000000000000000"),
    # Zero, whatever its sign and exponent, is zero with scale 0.
    ("D('-0.00')", "0"), ("D('0E+100')", "0"), ("D('0E-100')", "0"), ("D('-1E-29')", "0"),
    # Beyond 28 decimal places: half a unit of the 28th place and below is zero, above it is one.
    ("D('1E-29')", "0"), ("D('5E-29')", "0"), ("D('5.01E-29')", "0.0000000000000000000000000001"),
    ("D('6E-29')", "0.0000000000000000000000000001"), ("D('-6E-29')", "-0.0000000000000000000000000001"),
    ("D('1.5E-28')", "0.0000000000000000000000000002"), ("D('2.5E-28')", "0.0000000000000000000000000002"),
    ("D('0.12345678901234567890123456785')", "0.1234567890123456789012345678"),
    ("D('0.12345678901234567890123456775')", "0.1234567890123456789012345678"),
    ("D('0.123456789012345678901234567851')", "0.1234567890123456789012345679"),
    ("D('0.' + '3' * 60)", "0.3333333333333333333333333333"),
    # Beyond 29 significant digits: a tie goes to the even digit, anything above half goes up, however
    # far down the digit that makes it more than half.
    ("D('1.23456789012345678901234567885')", R28), ("D('1.234567890123456789012345678851')", R28_UP),
    ("D('1.23456789012345678901234567885' + '0' * 40)", R28),
    ("D('1.23456789012345678901234567885' + '0' * 40 + '1')", R28_UP),
    ("D('1.23456789012345678901234567884999')", R28),
    ("D('12345678901234567890123456789.5')", "12345678901234567890123456790"),
    # 29 digits above 2^96 - 1 keep 28, rounded once from all the dropped digits.
    ("D('9.9999999999999999999999999999')", "10.000000000000000000000000000"),
    ("D('7.9228162514264337593543950345')", "7.922816251426433759354395034"),
    ("D('7.9228162514264337593543950355')", "7.922816251426433759354395036"),
    ("D('7.922816251426433759354395034546')", "7.922816251426433759354395035"),
    ("D('7.9228162514264337593543950335')", "7.9228162514264337593543950335"),
    # The integer part must fit.
    ("D('79228162514264337593543950335.4')", "79228162514264337593543950335"),
    ("D('79228162514264337593543950335.5')", TOO_LARGE), ("D('79228162514264337593543950336')", TOO_LARGE),
    ("D('1E+29')", TOO_LARGE), ("D('8E+28')", TOO_LARGE), ("D('80E+27')", TOO_LARGE),
    ("D('-123456789012345678901234567890')", TOO_LARGE),
    ("D('Infinity')", "OverflowError: value too large for .Net 'Decimal'"),
    ("D('-Infinity')", "OverflowError: value too large for .Net 'Decimal'"),
    ("D('NaN')", "OverflowError: value is not a number"), ("D('-sNaN12')", "OverflowError: value is not a number"),
    # Type dispatch: a Decimal subclass and a DecimalTuple are read, nothing else.
    ("type('Money', (D,), {})('2.50')", "2.50"), ("T(0, (1, 2), -1)", "1.2"), ("D('-3.25').as_tuple()", "-3.25"),
    ("1.5", "TypeError: can't build Decimal from 'float'"), ("1", "TypeError: can't build Decimal from 'int'"),
    ("'1.5'", "TypeError: can't build Decimal from 'str'"), ("(0, (1,), 0)", "TypeError: can't build Decimal from 'tuple'"),
]


def test_decimals_read_by_the_managed_side(build):
    code = "print(json.dumps([attempt(lambda: decimal_text(eval(v))) for v in %r]))" % [v for v, _ in READ_CASES]
    results = json.loads(build.run(code, prelude=PRELUDE).stdout)
    assert list(zip([v for v, _ in READ_CASES], results)) == READ_CASES


# The tuple read slot takes any object with sign, digits and exponent.
TUPLE_CASES = [
    ("T(0, (1, 2), -1)", "1.2"), ("T(1, (0, 0, 1, 5), -1)", "-1.5"), ("T(0, [4, 2], 0)", "42"),
    ("types.SimpleNamespace(sign=0, digits=(7,), exponent=-28)", "0.0000000000000000000000000007"),
    ("T(0, (1,), 10**30)", TOO_LARGE), ("T(0, (1,), -10**30)", "0"), ("T(0, (0,), 10**30)", "0"),
    ("T(0, (), 0)", "0"),
    ("T(0, (), 'F')", "OverflowError: value too large for .Net 'Decimal'"),
    ("T(0, (), 'n')", "OverflowError: value is not a number"),
    ("T(0, (1,), 'x')", "TypeError: can't build 'Decimal' from exponent value 'x'"),
    ("T(0, (1,), 1.0)", "TypeError: unknown exponent type 'float'"),
    ("T(0, (1,), True)", "TypeError: unknown exponent type 'bool'"),
    ("T(2, (1,), 0)", "ValueError: sign must be an integer with the value 0 or 1"),
    ("T('0', (1,), 0)", "ValueError: sign must be an integer with the value 0 or 1"),
    ("T(0, (1, 10), 0)", "ValueError: coefficient must be a tuple of digits"),
    ("T(0, (1, -1), 0)", "ValueError: coefficient must be a tuple of digits"),
    ("T(0, '12', 0)", "ValueError: coefficient must be a tuple of digits"),
    ("types.SimpleNamespace(sign=0, digits=(1,))", "AttributeError: 'types.SimpleNamespace' object has no attribute 'exponent'"),
]


def test_decimal_tuples_read_by_the_managed_side(build):
    code = "print(json.dumps([attempt(lambda: tuple_text(eval(v))) for v in %r]))" % [v for v, _ in TUPLE_CASES]
    results = json.loads(build.run(code, prelude=PRELUDE).stdout)
    assert list(zip([v for v, _ in TUPLE_CASES], results)) == TUPLE_CASES


def test_decimal_words(build):
    out = build.run(prelude=PRELUDE, code="""
        def words(value):
            out = Words(7, 7, 7, 7)
            result = attempt(lambda: to_words(value, out))
            return [result] + ["%x" % w for w in out]
        for text in ("1.5", "-1.50", "-0.00", "79228162514264337593543950335", "9.9999999999999999999999999999",
                     "-6E-29", "1E+29"):
            print(*words(D(text)))
        print(*words("1.5"))
    """).stdout.splitlines()
    assert out == [
        "1 f 0 0 10000",
        "1 96 0 0 80020000",
        "1 0 0 0 0",
        "1 ffffffff ffffffff ffffffff 0",
        "1 10000000 3e250261 204fce5e 1b0000",  # 10^28 with scale 27
        "1 1 0 0 801c0000",
        TOO_LARGE + " 0 0 0 0",
        "TypeError: can't build Decimal from 'str' 7 7 7 7",
    ]


def test_managed_decimals_become_decimals(build):
    out = build.run(prelude=PRELUDE, code="""
        for words in ([150, 0, 0, 0x20000], [150, 0, 0, 0x80020000], [0, 0, 0, 0], [0, 0, 0, 0x80000000],
                      [0xFFFFFFFF] * 3 + [0], [0x10000000, 0x3E250261, 0x204FCE5E, 0x1C0000]):
            source = Words(*words)
            print(repr(from_words(source)), list(source) == words)
        # .NET values, parsed from text, written through the write slot.
        for text in ("-1.50", "0.00", "0.0000000000000000000000000001", "-79228162514264337593543950335", "1E28"):
            print(repr(write_decimal(text)))
        # Every exact value survives the trip to .NET and back, scale and sign included.
        values = [D("1.5"), D("-1.50"), D("100"), D("0.1234567890123456789012345678"),
                  D("-7.9228162514264337593543950335"), D("79228162514264337593543950335")]
        print(all(repr(write_decimal(decimal_text(v))) == repr(v) for v in values))
    """).stdout.splitlines()
    assert out == [
        "Decimal('1.50') True",
        "Decimal('-1.50') True",
        "Decimal('0') True",
        "Decimal('-0') True",
        "Decimal('79228162514264337593543950335') True",
        "Decimal('1.0000000000000000000000000000') True",
        "Decimal('-1.50')",
        "Decimal('0.00')",
        "Decimal('1E-28')",
        "Decimal('-79228162514264337593543950335')",
        "Decimal('10000000000000000000000000000')",
        "True",
    ]


GUID_TEXT = "00112233-4455-6677-8899-aabbccddeeff"
GUID_BYTES = "33221100554477668899aabbccddeeff"


def test_guids_keep_the_byte_order_of_bytes_le(build):
    out = build.run(prelude=PRELUDE, code=f"""
        made = from_guid(Bytes16(*bytes.fromhex("{GUID_BYTES}")))
        back = Bytes16()
        print(type(made).__name__, made, to_guid(made, back), bytes(back).hex())
        print(from_guid(Bytes16()))
        # The managed side reads the UUID as the Guid of the same text and writes it back unchanged.
        samples = [made, uuid.UUID(int=0), uuid.UUID(int=2**128 - 1)] + [uuid.uuid4() for _ in range(20)]
        print(all(guid_text(u) == str(u) and write_guid(str(u)) == u for u in samples))
        print(guid_text(type("Sub", (uuid.UUID,), {{}})("{GUID_TEXT}")))
    """).stdout.splitlines()
    assert out == [
        f"UUID {GUID_TEXT} 1 {GUID_BYTES}",
        "00000000-0000-0000-0000-000000000000",
        "True",
        GUID_TEXT,
    ]


def test_guid_refusals(build):
    out = build.run(prelude=PRELUDE, code=f"""
        class Broken(uuid.UUID):
            bytes_le = property(lambda self: b"short")
        class Raising(uuid.UUID):
            bytes_le = property(lambda self: 1 / 0)
        for value in ("{GUID_TEXT}", None, Broken("{GUID_TEXT}"), Raising("{GUID_TEXT}")):
            out = Bytes16(7)
            print(attempt(lambda: to_guid(value, out)), out[0])
        # The read slot has no failure result: the error stays pending for the caller.
        print(attempt(lambda: guid_text(Raising("{GUID_TEXT}"))))
    """).stdout.splitlines()
    assert out == [
        "TypeError: can't build Guid from 'str' 7",
        "TypeError: can't build Guid from 'NoneType' 7",
        "TypeError: can't build Guid from 'Broken' 0",
        "ZeroDivisionError: division by zero 0",
        "ZeroDivisionError: division by zero",
    ]


@pytest.mark.parametrize("module, call", [
    ("decimal", "decimal_text(value)"),
    ("decimal", "from_words(Words(1, 0, 0, 0))"),
    ("uuid", "to_guid(value, Bytes16())"),
    ("uuid", "from_guid(Bytes16())"),
])
def test_a_missing_module_gives_the_import_error(build, module, call):
    out = build.run(prelude=PRELUDE, code=f"""
        value = D("1") if "{module}" == "decimal" else uuid.UUID(int=1)
        sys.modules["{module}"] = None
        print(attempt(lambda: {call}))
    """).stdout.splitlines()
    assert out == [f"ImportError: Unable to import the specified module {module}. The module not found or errors "
                   "occurred while initializing it."]
