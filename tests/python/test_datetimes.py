"""Dates, times and time spans crossing to the managed side and back: the parameter converters,
the read and write slots, and the DateTime, DateTimeOffset and TimeSpan values .NET makes of them.

Each table runs in one fresh interpreter: every case is an expression evaluated there, and its
repr (or "Type: message" of what it raised) is compared with the expected value's repr."""
import datetime as datetime_module
import json
import re
from datetime import date, datetime, time, timedelta, timezone

import pytest

# Constants and helpers of the cases, defined both here and in the test interpreter.
HELPERS = """
EPOCH = datetime(1, 1, 1)
HOUR = 36_000_000_000
DAY = 24 * HOUR
MAX_TICKS = 3155378975999999999
UTC_KIND, LOCAL_KIND, LOCAL_AMBIGUOUS_KIND = 1 << 62, 2 << 62, 3 << 62
LONGEST = timedelta(days=10675199, seconds=10085, microseconds=477580)  # TimeSpan.MaxValue in whole microseconds

def ticks(*fields):
    return (datetime(*fields) - EPOCH) // timedelta(microseconds=1) * 10

def zone_of(hours=0, minutes=0):
    return timezone(timedelta(hours=hours, minutes=minutes))
"""
exec(HELPERS)

PRELUDE = """
import ctypes, json, probe
from datetime import date, datetime, time, timedelta, timezone, tzinfo
import zelkor.zeduva
""" + HELPERS + """
lib = ctypes.PyDLL(zelkor.zeduva.__file__)
MASK = (1 << 62) - 1
WORD = (1 << 64) - 1

def two_words(name):
    f = getattr(lib, name)
    f.restype = ctypes.c_int
    f.argtypes = [ctypes.py_object, ctypes.POINTER(ctypes.c_int64)]
    def call(value):
        words = (ctypes.c_int64 * 2)(-7, -7)
        return f(value, words), words[0], words[1]
    return call

def split(word):
    word &= WORD
    return word >> 62, word & MASK

_dt, _dto, _span = (two_words("fn_conv_py_datetime_to_clr_datetime"),
                    two_words("fn_conv_py_datetime_to_clr_datetimeoffset"),
                    two_words("fn_conv_py_datetimedelta_to_clr_timespan"))
def conv_datetime(value):         # a DateTime parameter: (kind, ticks)
    return split(_dt(value)[1])
def conv_offset(value):           # a DateTimeOffset parameter: (clock ticks, offset ticks)
    return _dto(value)[1:]
def conv_span(value):             # a TimeSpan parameter: ticks
    return _span(value)[1]

def reader(name):                 # a read slot: (result, word 0[, word 1 when aware])
    f = two_words(name)
    def call(value):
        result, first, second = f(value)
        return (result, first, second) if result == 2 else (result, first)
    return call
read_datetime, read_date, read_time = map(reader, ("fn_read_py_vers_datetime", "fn_read_py_vers_date",
                                                   "fn_read_py_vers_time"))
def read_span(value):
    return two_words("fn_read_py_datetimedelta")(value)[:2]

def writer(name):
    f = getattr(lib, name)
    f.restype = ctypes.py_object
    f.argtypes = [ctypes.POINTER(ctypes.c_int64)]
    return lambda first, second: f((ctypes.c_int64 * 2)(first, second))
write_datetime = writer("fn_write_py_date_time")
write_offset = writer("fn_write_py_date_time_offset")
lib.fn_write_py_datetimedelta.restype = ctypes.py_object
lib.fn_write_py_datetimedelta.argtypes = [ctypes.c_int64]
write_span = lib.fn_write_py_datetimedelta

def shifted(answer, *fields, kind=datetime):
    # An aware value whose own utcoffset() gives `answer`, past the checks of the datetime module.
    class Shifted(kind):
        def utcoffset(self):
            return answer
    return Shifted(*fields, tzinfo=timezone.utc)

class Broken(tzinfo):
    def utcoffset(self, dt):
        raise ZeroDivisionError("no offset")

class Stamp(datetime):
    pass

class Gap(timedelta):
    pass

PROBE = "Zelkor.WrpGen.Testing.DateTimeProbe"
describe = probe.managed("Describe", ctypes.py_object, ctypes.py_object, ctypes.c_int, cls=PROBE)
round_trip = probe.managed("RoundTrip", ctypes.py_object, ctypes.py_object, ctypes.c_int, cls=PROBE)
_parse = probe.managed("Parse", ctypes.py_object, ctypes.c_char_p, ctypes.c_int, ctypes.c_int, cls=PROBE)
new_local = probe.managed("NewLocal", ctypes.py_object, ctypes.c_int64, cls=PROBE)
_zone = probe.managed("NewTimeZone", ctypes.py_object, ctypes.c_char_p, ctypes.c_int, ctypes.c_int64, cls=PROBE)
def parse(text, which):
    return _parse(*probe.utf16(text), which)
def zone(name, offset):
    return _zone(None, -1, offset) if name is None else _zone(*probe.utf16(name), offset)
AS_DATETIME, AS_DATE, AS_TIME, AS_SPAN = range(4)
"""

DATETIME_OVERFLOW = "OverflowError: value too large or too small for .Net DateTime"
TIMESPAN_OVERFLOW = "OverflowError: value too large or too small for .Net TimeSpan"


class Raises(str):
    """The "Type: message" a case is expected to raise."""


def raised(action):
    try:
        action()
    except Exception as e:
        return Raises(f"{type(e).__name__}: {e}")
    raise AssertionError("no exception")


def shown(text):
    """repr of the value that a repr names, as this interpreter writes it; in other text (a
    message), each time span's repr."""
    try:
        return repr(eval(text, {"datetime": datetime_module}))
    except Exception:
        return re.sub(r"datetime\.timedelta\([^()]*\)", lambda m: repr(eval(m.group(0), {"datetime": datetime_module})),
                      text)


def check(build, cases, env=None):
    texts = [text for text, _ in cases]
    out = build.run(prelude=PRELUDE, env=env, code=f"""
        out = []
        for text in {texts!r}:
            try:
                out.append(repr(eval(text)))
            except Exception as e:
                out.append(f"{{type(e).__name__}}: {{e}}")
        print(json.dumps(out))
    """).stdout.splitlines()
    # A repr is rewritten as this interpreter writes the value it shows: older interpreters write
    # time spans positionally ("timedelta(0, 3)" for "timedelta(seconds=3)").
    got = [shown(text) for text in json.loads(out[-1])]
    want = [value if isinstance(value, Raises) else repr(value) for _, value in cases]
    assert list(zip(texts, got)) == list(zip(texts, want))


def test_datetime_parameter_takes_datetimes_dates_and_times(build):
    check(build, [
        ("conv_datetime(datetime(2020, 5, 17, 10, 30, 0, 5))", (0, ticks(2020, 5, 17, 10, 30, 0, 5))),
        ("conv_datetime(datetime(9999, 12, 31, 23, 59, 59, 999999))", (0, 3155378975999999990)),
        ("conv_datetime(datetime(1, 1, 1))", (0, 0)),
        ("conv_datetime(Stamp(2020, 1, 1))", (0, ticks(2020, 1, 1))),
        # Aware: UTC kind and UTC ticks; the range applies after the shift.
        ("conv_datetime(datetime(2020, 5, 17, 10, 30, tzinfo=zone_of(2)))", (1, ticks(2020, 5, 17, 8, 30))),
        ("conv_datetime(datetime(2020, 5, 17, 10, 30, tzinfo=zone_of(-5, -30)))", (1, ticks(2020, 5, 17, 16))),
        ("conv_datetime(datetime(1, 1, 1, 1, 0, tzinfo=zone_of(1)))", (1, 0)),
        ("conv_datetime(datetime(1, 1, 1, 0, 30, tzinfo=zone_of(1)))", Raises(DATETIME_OVERFLOW)),
        ("conv_datetime(datetime(9999, 12, 31, 22, 59, 59, 999999, tzinfo=zone_of(-1)))", (1, 3155378975999999990)),
        ("conv_datetime(datetime(9999, 12, 31, 23, 0, tzinfo=zone_of(-1)))", Raises(DATETIME_OVERFLOW)),
        ("conv_datetime(date(2024, 2, 29))", (0, ticks(2024, 2, 29))),
        # Times fall on 0001-01-01; aware ones become the UTC time of day, wrapped around midnight.
        ("conv_datetime(time(13, 14, 15, 16))", (0, ticks(1, 1, 1, 13, 14, 15, 16))),
        ("conv_datetime(time(0, 30, tzinfo=zone_of(1)))", (1, 846000000000)),
        ("conv_datetime(time(23, 30, tzinfo=zone_of(-1)))", (1, 18000000000)),
        ("conv_datetime(time(12, tzinfo=timezone.utc))", (1, 12 * HOUR)),
        ("conv_datetime(shifted(timedelta(hours=25), 0, 30, kind=time))", (1, 23 * HOUR + HOUR // 2)),
        ("conv_datetime('2020-01-01')", Raises("TypeError: can't build DateTime from 'str'")),
        ("conv_datetime(timedelta(0))", Raises("TypeError: can't build DateTime from 'datetime.timedelta'")),
        ("conv_datetime(None)", Raises("TypeError: can't build DateTime from 'NoneType'")),
    ])


def test_datetimeoffset_parameter_keeps_the_clock_and_needs_an_offset(build):
    check(build, [
        ("conv_offset(datetime(2020, 5, 17, 10, 30, tzinfo=zone_of(2)))", (ticks(2020, 5, 17, 10, 30), 2 * HOUR)),
        ("conv_offset(datetime(1, 1, 1, 0, 30, tzinfo=zone_of(1)))", (18000000000, HOUR)),
        ("conv_offset(datetime(9999, 12, 31, 23, 59, 59, 999999, tzinfo=zone_of(-14)))",
         (3155378975999999990, -14 * HOUR)),
        ("conv_offset(time(0, 30, tzinfo=zone_of(1)))", (18000000000, HOUR)),
        ("conv_offset(time(10, tzinfo=zone_of(-5, -30)))", (10 * HOUR, -(5 * HOUR + HOUR // 2))),
        ("conv_offset(datetime(2020, 1, 1))",
         Raises("ValueError: The tzinfo property of a given datetime should not be None")),
        ("conv_offset(time(10))", Raises("ValueError: The tzinfo property of a given time should not be None")),
        ("conv_offset(date(2020, 1, 1))", Raises("TypeError: can't build DateTime from 'datetime.date'")),
        ("conv_offset(0)", Raises("TypeError: can't build DateTime from 'int'")),
    ])


def test_utc_offset_comes_from_the_objects_own_utcoffset(build):
    check(build, [
        ("conv_datetime(shifted(None, 2020, 1, 1))", (0, ticks(2020, 1, 1))),
        ("conv_datetime(shifted(5, 2020, 1, 1))", Raises("TypeError: instance utcoffset() return wrong value")),
        ("read_datetime(shifted(5, 2020, 1, 1))", Raises("TypeError: instance utcoffset() return wrong value")),
        ("conv_offset(shifted(timedelta(days=999999999), 2020, 1, 1))",
         Raises("OverflowError: value too large or too small utc offset")),
        # An offset inside the TimeSpan range but far beyond any date.
        ("conv_datetime(shifted(timedelta(days=-10_000_000), 9999, 1, 1))", Raises(DATETIME_OVERFLOW)),
        ("conv_datetime(datetime(2020, 1, 1, tzinfo=Broken()))", Raises("ZeroDivisionError: no offset")),
        ("conv_offset(time(1, tzinfo=Broken()))", Raises("ZeroDivisionError: no offset")),
    ])


def test_timespan_truncates_toward_zero_both_ways(build):
    check(build, [
        ("conv_span(timedelta(0))", 0),
        ("conv_span(timedelta(microseconds=-1))", -10),
        ("conv_span(timedelta(days=-1))", -DAY),
        ("conv_span(timedelta(days=-1, seconds=1))", -DAY + 10_000_000),
        ("conv_span(timedelta(days=-3, hours=5, microseconds=7))", -3 * DAY + 5 * HOUR + 70),
        ("conv_span(timedelta(days=1, seconds=1, microseconds=1))", DAY + 10_000_010),
        ("conv_span(Gap(seconds=1))", 10_000_000),
        ("conv_span(timedelta(seconds=922337203685, microseconds=477580))", 9223372036854775800),
        ("conv_span(timedelta(seconds=922337203685, microseconds=477581))", Raises(TIMESPAN_OVERFLOW)),
        ("conv_span(timedelta(seconds=922337203686))", Raises(TIMESPAN_OVERFLOW)),
        ("conv_span(timedelta(seconds=-922337203685, microseconds=-477580))", -9223372036854775800),
        ("conv_span(timedelta(seconds=-922337203685, microseconds=-477581))", Raises(TIMESPAN_OVERFLOW)),
        ("conv_span(timedelta.min)", Raises(TIMESPAN_OVERFLOW)),
        ("conv_span(1.5)", Raises("TypeError: can't build TimeSpan from 'float'")),
        ("read_span(timedelta(hours=-1))", (1, -HOUR)),
        ("read_span(timedelta.max)", Raises(TIMESPAN_OVERFLOW)),
        ("read_span(5)", Raises("TypeError: can't build TimeSpan from 'int'")),
        ("write_span(15)", timedelta(microseconds=1)),
        ("write_span(5)", timedelta(0)),
        ("write_span(-5)", timedelta(0)),
        ("write_span(-15)", timedelta(microseconds=-1)),
        ("write_span(-DAY - 1)", timedelta(days=-1)),
        ("write_span(-DAY - 10)", timedelta(days=-1, microseconds=-1)),
        ("write_span(9223372036854775807)", LONGEST),
        ("write_span(-9223372036854775808)", -LONGEST),
    ])


def test_read_slots_give_the_clock_and_the_offset_apart(build):
    check(build, [
        ("read_datetime(datetime(2020, 5, 17, 10, 30))", (1, ticks(2020, 5, 17, 10, 30))),
        ("read_datetime(datetime(2020, 5, 17, 10, 30, tzinfo=zone_of(2)))", (2, ticks(2020, 5, 17, 10, 30), 2 * HOUR)),
        # No UTC shift, so no range failure at the edges either.
        ("read_datetime(datetime(1, 1, 1, 0, 30, tzinfo=zone_of(1)))", (2, 18000000000, HOUR)),
        ("read_datetime(datetime(9999, 12, 31, 23, 59, 59, 999999, tzinfo=zone_of(-1)))",
         (2, 3155378975999999990, -HOUR)),
        ("read_date(date(2024, 2, 29))", (1, ticks(2024, 2, 29))),
        ("read_time(time(23, 59, 59, 999999))", (1, 863999999990)),
        ("read_time(time(0, 30, tzinfo=zone_of(1)))", (2, 18000000000, HOUR)),
        ("read_datetime(date(2020, 1, 1))", Raises("TypeError: can't build DateTime from 'datetime.date'")),
        ("read_time(datetime(2020, 1, 1))", Raises("TypeError: can't build DateTime from 'datetime.datetime'")),
    ])


def test_calendar_agrees_with_python_over_the_whole_range(build):
    out = build.run(prelude=PRELUDE, code="""
        days = {date(1, 1, 1) + timedelta(days=n) for n in range(0, 3652059, 997)}
        for year in (1, 2, 3, 4, 5, 99, 100, 101, 399, 400, 401, 1600, 1700, 1900, 2000, 2001, 2100, 9999):
            start = date(year, 1, 1)
            days.update(start + timedelta(days=n) for n in range((date(year, 12, 31) - start).days + 1))
        bad = []
        for day in sorted(days):
            value = datetime.combine(day, time(23, 59, 59, 999999))
            expected = (value - datetime(1, 1, 1)) // timedelta(microseconds=1) * 10
            if conv_datetime(value) != (0, expected) or write_datetime(expected + 9, 0) != value:
                bad.append(str(day))
            if conv_datetime(day) != (0, expected - 863999999990) or write_datetime(expected - 863999999990, 0) != value.replace(hour=0, minute=0, second=0, microsecond=0):
                bad.append(str(day) + " midnight")
        print(len(days), bad[:5])
    """).stdout.split(" ", 1)
    assert int(out[0]) > 9000
    assert out[1].strip() == "[]"


def test_datetime_results_follow_the_kind(build):
    check(build, [
        ("write_datetime(3155378975999999999, 0)", datetime(9999, 12, 31, 23, 59, 59, 999999)),
        ("write_datetime(ticks(2020, 5, 17, 8, 30), 12345)", datetime(2020, 5, 17, 8, 30)),
        ("write_datetime(UTC_KIND | ticks(2020, 5, 17, 8, 30), 12345)", datetime(2020, 5, 17, 8, 30, tzinfo=timezone.utc)),
        ("write_datetime(UTC_KIND | ticks(2020, 5, 17, 8, 30), 0).tzinfo is timezone.utc", True),
        ("write_datetime(LOCAL_KIND | ticks(2020, 5, 17, 8, 30), -180000000000)",
         datetime(2020, 5, 17, 8, 30, tzinfo=zone_of(-5))),
        ("write_datetime(LOCAL_AMBIGUOUS_KIND | ticks(2020, 11, 1, 1, 30), 5 * HOUR + HOUR // 2)",
         datetime(2020, 11, 1, 1, 30, tzinfo=zone_of(5, 30))),
        # DateTimeOffset: the clock's kind bits mean nothing.
        ("write_offset(UTC_KIND | ticks(2020, 1, 1), HOUR)", datetime(2020, 1, 1, tzinfo=zone_of(1))),
        ("write_offset(0, 0)", datetime(1, 1, 1, tzinfo=timezone.utc)),
        ("write_offset(MAX_TICKS, -14 * HOUR)", datetime(9999, 12, 31, 23, 59, 59, 999999, tzinfo=zone_of(-14))),
        ("write_datetime(MAX_TICKS + 1, 0)", raised(lambda: datetime(10000, 1, 1))),
        ("write_offset(0, DAY)", raised(lambda: timezone(timedelta(days=1)))),
    ])


def test_timezone_slot(build):
    check(build, [
        ("zone(None, 0)", timezone.utc),
        ("zone(None, 0) is timezone.utc", True),
        ("zone(None, -5 * HOUR - HOUR // 2 - 7)", zone_of(-5, -30)),
        ("zone('Z', 0).tzname(None)", "Z"),
        ("zone('EST', -5 * HOUR)", timezone(timedelta(hours=-5), "EST")),
        ("zone('', HOUR)", timezone(timedelta(hours=1), "")),
        ("zone(None, DAY)", raised(lambda: timezone(timedelta(days=1)))),
        ("zone('\\udc00', 0)", timezone(timedelta(0), "\udc00")),
    ])


def test_the_dotnet_values_agree_with_python(build):
    check(build, [
        ("describe(datetime(2020, 5, 17, 10, 30, 0, 5), AS_DATETIME)",
         "DateTime 2020-05-17T10:30:00.0000050 Unspecified"),
        ("describe(datetime(9999, 12, 31, 23, 59, 59, 999999), AS_DATETIME)",
         "DateTime 9999-12-31T23:59:59.9999990 Unspecified"),
        ("describe(datetime(2020, 5, 17, 10, 30, tzinfo=zone_of(2)), AS_DATETIME)",
         "DateTimeOffset 2020-05-17T10:30:00.0000000+02:00"),
        ("describe(datetime(2020, 5, 17, 10, 30, tzinfo=timezone.utc), AS_DATETIME)",
         "DateTimeOffset 2020-05-17T10:30:00.0000000+00:00"),
        ("describe(date(2024, 2, 29), AS_DATE)", "DateTime 2024-02-29T00:00:00.0000000 Unspecified"),
        ("describe(time(13, 14, 15, 16), AS_TIME)", "DateTime 0001-01-01T13:14:15.0000160 Unspecified"),
        ("describe(time(10, tzinfo=zone_of(-5)), AS_TIME)", "DateTimeOffset 0001-01-01T10:00:00.0000000-05:00"),
        ("describe(timedelta(microseconds=-1), AS_SPAN)", "TimeSpan -00:00:00.0000010 -10"),
        ("describe(timedelta(days=-1, seconds=1), AS_SPAN)", "TimeSpan -23:59:59 -863990000000"),
        ("describe(timedelta(seconds=922337203685, microseconds=477580), AS_SPAN)",
         "TimeSpan 10675199.02:48:05.4775800 9223372036854775800"),
        # A Python error of the read slot reaches the caller untouched.
        ("describe(timedelta.max, AS_SPAN)", Raises(TIMESPAN_OVERFLOW)),
        ("describe(shifted(5, 2020, 1, 1), AS_DATETIME)", Raises("TypeError: instance utcoffset() return wrong value")),
        # Values .NET makes itself, written to Python.
        ("parse('9999-12-31T23:59:59.9999999', 0)", datetime(9999, 12, 31, 23, 59, 59, 999999)),
        ("parse('0001-01-01T00:00:00', 0)", datetime(1, 1, 1)),
        ("parse('2020-05-17T10:30:00.0000015Z', 0)", datetime(2020, 5, 17, 10, 30, 0, 1, tzinfo=timezone.utc)),
        ("parse('2020-05-17T10:30:00-05:00', 1)", datetime(2020, 5, 17, 10, 30, tzinfo=zone_of(-5))),
        ("parse('0001-01-01T00:30:00+00:30', 1)", datetime(1, 1, 1, 0, 30, tzinfo=zone_of(0, 30))),
        ("parse('-00:00:00.0000015', 2)", timedelta(microseconds=-1)),
        ("parse('-00:00:00.0000005', 2)", timedelta(0)),
        ("parse('10675199.02:48:05.4775807', 2)", LONGEST),
        ("parse('-10675199.02:48:05.4775808', 2)", -LONGEST),
    ])


def test_values_read_by_dotnet_come_back_equal(build):
    check(build, [
        ("round_trip(datetime(2020, 5, 17, 10, 30, 0, 5), AS_DATETIME)", datetime(2020, 5, 17, 10, 30, 0, 5)),
        ("round_trip(datetime(2020, 5, 17, 10, 30, tzinfo=zone_of(-5, -30)), AS_DATETIME)",
         datetime(2020, 5, 17, 10, 30, tzinfo=zone_of(-5, -30))),
        ("round_trip(date(2024, 2, 29), AS_DATE)", datetime(2024, 2, 29)),
        ("round_trip(time(13, 14, 15, 16), AS_TIME)", datetime(1, 1, 1, 13, 14, 15, 16)),
        ("round_trip(time(10, tzinfo=zone_of(-5)), AS_TIME)", datetime(1, 1, 1, 10, tzinfo=zone_of(-5))),
        ("round_trip(timedelta(days=-3, microseconds=7), AS_SPAN)", timedelta(days=-3, microseconds=7)),
        ("round_trip(timedelta(seconds=-922337203685, microseconds=-477580), AS_SPAN)",
         timedelta(seconds=-922337203685, microseconds=-477580)),
    ])


@pytest.mark.fresh_process
def test_a_local_dotnet_datetime_carries_its_offset_at_that_time(build):
    check(build, [
        ("new_local(ticks(2021, 7, 1, 12))", datetime(2021, 7, 1, 12, tzinfo=zone_of(-4))),
        ("new_local(ticks(2021, 1, 1, 12))", datetime(2021, 1, 1, 12, tzinfo=zone_of(-5))),
    ], env=build.env(TZ="America/New_York"))
