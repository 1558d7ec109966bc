/*
 * Converts between Python date, time, datetime and timedelta objects and the 64-bit tick words of
 * the managed side, in both directions. Python values are copied field by field into a builder,
 * which checks the calendar range and computes ticks; managed words are split back into fields and
 * handed to the datetime classes. A tick is 100 nanoseconds, and a date word carries a two-bit
 * kind above 62 bits of ticks. Functions that use the type checks of the datetime C API load it
 * first, because those checks read its pointer. Integer results of 0, and null objects, mean
 * failure.
 */
#include "datetimes.h"

#include <datetime.h>

#include "interned.h"
#include "strings.h"
#include "version.h"

namespace {

// Ten million ticks make a second, so a minute is 60 × 10,000,000 = 600,000,000 ticks.
constexpr int64_t kTicksPerMinute = 600000000;
constexpr int64_t kTicksPerHour = 36000000000;
constexpr int64_t kMicrosecondsPerSecond = 1000000;
constexpr int64_t kSecondsPerDay = 86400;
// The low 62 bits of a date word hold the ticks; the two bits above them hold the kind.
constexpr uint64_t kTickMask = (uint64_t{1} << 62) - 1;

// The TimeSpan range in whole seconds and, at either end, the microseconds still inside it.
constexpr int64_t kTimeSpanMaxSeconds = 922337203685;
// The largest Int64, 9223372036854775807 ticks, is 922337203685 seconds and 4775807 ticks. That
// remainder holds 477580 whole microseconds, with 7 ticks left over.
constexpr int64_t kTimeSpanMaxMicrosecondsAtEnd = 477580;

const char kDateTimeOverflow[] = "value too large or too small for .Net DateTime";
const char kDateTimeOffsetOverflow[] = "value too large or too small for .Net DateTimeOffSet";
const char kTimeSpanOverflow[] = "value too large or too small for .Net TimeSpan";

// Packs ticks and kind into one word. The ticks must be non-negative and below 2^62, or they would
// run into the kind bits. The work is done unsigned because kinds 2 and 3 set the sign bit, so
// their words read as negative numbers.
int64_t with_kind(int64_t ticks, int32_t kind) {
    return static_cast<int64_t>(static_cast<uint64_t>(ticks) | (static_cast<uint64_t>(kind & 3) << 62));
}

// The interpreter's datetime C API, looked up again for every conversion (the capsule lives in
// the module, which may have been reloaded).
bool import_datetime_api() {
    // Fills the pointer that PyDateTime_Check, PyDelta_Check and PyDelta_FromDSU read; on failure
    // it is null and the import error stays pending.
    PyDateTime_IMPORT;
    return PyDateTimeAPI != nullptr;
}

// Returns 0 so that a converter can set the error and leave in one return statement.
int fail_with(PyObject* type, const char* message) {
    PyErr_SetString(type, message);
    return 0;
}

int refuse(const char* managed, PyObject* obj) {
    PyErr_Format(PyExc_TypeError, "can't build %s from '%s'", managed, Py_TYPE(obj)->tp_name);
    return 0;
}

// A timedelta of the ticks; every part is truncated toward zero, so the part below one
// microsecond is dropped toward zero and the datetime C API normalises the rest.
PyObject* new_delta(int64_t ticks) {
    // Example: -15000000 ticks (minus 1.5 seconds) give days 0, seconds -1 and microseconds
    // -500000, which Python stores as -1 day, 86398 seconds and 500000 microseconds. The casts to
    // int fit: Int64 ticks span fewer than 11 million days, and the other two parts stay below a
    // day and a second.
    if (!import_datetime_api()) return nullptr;
    const int64_t days = ticks / kClrTicksPerDay;
    const int64_t whole_seconds = ticks / kClrTicksPerSecond;
    const int64_t seconds = whole_seconds - days * kSecondsPerDay;
    const int64_t microseconds = ticks / kClrTicksPerMicrosecond - whole_seconds * kMicrosecondsPerSecond;
    return PyDelta_FromDSU(static_cast<int>(days), static_cast<int>(seconds), static_cast<int>(microseconds));
}

// timezone(timedelta) of the offset.
PyObject* new_fixed_zone(int64_t offset_ticks) {
    // The timezone class accepts offsets strictly between minus and plus 24 hours; a larger one
    // makes the call fail with ValueError, which is passed on as null.
    PyObject* zone_type = PyShImport_ImportTypeEx("datetime", PyWrpIdTypeName_TimeZone);
    if (!zone_type) return nullptr;
    PyObject* delta = new_delta(offset_ticks);
    PyObject* zone = delta ? PyObject_CallOneArg(zone_type, delta) : nullptr;
    Py_XDECREF(delta);
    Py_DECREF(zone_type);
    return zone;
}

// datetime(year, ..., microsecond, tzinfo) called on the class datetime of the module datetime.
PyObject* new_aware(const DateTimeArgBuilder& c, PyObject* tzinfo) {
    // The class is called because PyDateTime_FromDateAndTime has no tzinfo parameter. The "O"
    // format takes its own reference, so the caller still owns tzinfo and releases it.
    PyObject* type = PyShImport_ImportTypeEx("datetime", PyWrpIdTypeName_DateTime);
    if (!type) return nullptr;
    PyObject* result = PyObject_CallFunction(type, "iiiiiiiO", c.year, c.month, c.day, c.hour, c.minute, c.second,
                                             c.microsecond, tzinfo);
    Py_DECREF(type);
    return result;
}

PyObject* new_aware_with_offset(const DateTimeArgBuilder& c, int64_t offset_ticks) {
    PyObject* zone = new_fixed_zone(offset_ticks);
    if (!zone) return nullptr;
    PyObject* result = new_aware(c, zone);
    Py_DECREF(zone);
    return result;
}

// Uses the shared timezone.utc object instead of building a zone of offset zero.
PyObject* new_utc(const DateTimeArgBuilder& c) {
    PyObject* zone_type = PyShImport_ImportTypeEx("datetime", PyWrpIdTypeName_TimeZone);
    if (!zone_type) return nullptr;
    PyObject* utc = PyObject_GetAttr(zone_type, PyWrpIdDateTime_Utc);
    Py_DECREF(zone_type);
    if (!utc) return nullptr;
    PyObject* result = new_aware(c, utc);
    Py_DECREF(utc);
    return result;
}

// The clock ticks of a known datetime (word 0) and, when aware, its offset (word 1): 1 naive,
// 2 aware, 0 with an exception set. The messages name the managed type the value becomes.
int32_t read_clock(PyObject* obj, bool is_datetime, int64_t* out) {
    DateTimeArgBuilder builder;
    if (is_datetime)
        copy_py_datetime(obj, builder);
    else
        copy_py_time(obj, builder);
    int64_t offset = 0;
    // The offset is reported beside the clock and not subtracted from it: 12:00 at +02:00 gives
    // the ticks of 12:00 in word 0 and 72000000000 in word 1. Asking for it may run Python code of
    // a tzinfo class.
    const int aware = get_utc_offset(obj, &offset);
    if (aware < 0) return 0;
    int64_t ticks = 0;
    if (!builder.to_ticks_non_kind(&ticks))
        return fail_with(PyExc_OverflowError, aware ? kDateTimeOffsetOverflow : kDateTimeOverflow);
    out[0] = ticks;
    out[1] = aware ? offset : 0;
    return aware ? 2 : 1;
}

}  // namespace

// --- Calendar ------------------------------------------------------------------------------

const int32_t DateTimeArgBuilder::m_days_to_month365[13] = {0,   31,  59,  90,  120, 151, 181,
                                                            212, 243, 273, 304, 334, 365};
// Entry m is the number of days before month m + 1, so the difference between entries m and m - 1
// is the length of month m. The leading 0 and the closing total make this work for January and
// December.
const int32_t DateTimeArgBuilder::m_days_to_month366[13] = {0,   31,  60,  91,  121, 152, 182,
                                                            213, 244, 274, 305, 335, 366};

bool DateTimeArgBuilder::is_leap_year(int32_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

void DateTimeArgBuilder::from_ticks(int64_t word) {
    const uint64_t bits = static_cast<uint64_t>(word);
    kind = static_cast<int32_t>(bits >> 62);
    const int64_t ticks = static_cast<int64_t>(bits & kTickMask);

    // Peels off 400-year cycles (146097 days), centuries (36524), 4-year cycles (1461) and years
    // (365), leaving the zero-based day of the year.
    int64_t days = ticks / kClrTicksPerDay;
    const int64_t cycles400 = days / 146097;
    days %= 146097;
    int64_t centuries = days / 36524;
    // The last century of a cycle has one day more than the others, so the division can give 4.
    // For day 146096, the last of year 400, centuries would be 4; held at 3, it leaves 36524 days.
    if (centuries > 3) centuries = 3;
    days -= centuries * 36524;
    const int64_t cycles4 = days / 1461;
    days %= 1461;
    int64_t years = days / 365;
    // Same limit for the leap day that ends a 4-year cycle. Continuing with day 146096: 24 cycles
    // leave 1460 days, 1460 / 365 is 4 and is held at 3, and day 365 of year 400 remains, which is
    // 31 December.
    if (years > 3) years = 3;
    days -= years * 365;
    year = static_cast<int32_t>(cycles400 * 400 + centuries * 100 + cycles4 * 4 + years + 1);
    const int32_t* to_month = is_leap_year(year) ? m_days_to_month366 : m_days_to_month365;
    // The search stops at 12 at the latest, as the day of the year is below the table's last
    // entry.
    int32_t m = 1;
    while (days >= to_month[m]) ++m;
    month = m;
    day = static_cast<int32_t>(days - to_month[m - 1]) + 1;

    hour = static_cast<int32_t>(ticks / kTicksPerHour % 24);
    minute = static_cast<int32_t>(ticks / kTicksPerMinute % 60);
    second = static_cast<int32_t>(ticks / kClrTicksPerSecond % 60);
    // Ticks below one microsecond are dropped, since Python's datetime has no finer field.
    microsecond = static_cast<int32_t>(ticks / kClrTicksPerMicrosecond % kMicrosecondsPerSecond);
}

bool DateTimeArgBuilder::to_ticks_non_kind(int64_t* out) const {
    // The month must be checked before it indexes the tables. The time fields are not checked
    // here; those copied from Python objects are already in range.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
    const int32_t* to_month = is_leap_year(year) ? m_days_to_month366 : m_days_to_month365;
    if (day < 1 || day > to_month[month] - to_month[month - 1]) return false;
    const int64_t y = year - 1;
    // Days since 1 January of year 1. For 1 March 2024, y is 2023: 738395 + 505 - 20 + 5 gives
    // 738885, and 60 days of January and February make 738945.
    const int64_t days = 365 * y + y / 4 - y / 100 + y / 400 + to_month[month - 1] + day - 1;
    // A second of 60 is folded into 59, so a leap second does not spill into the next minute.
    const int64_t s = second == 60 ? 59 : second;
    const int64_t ticks = days * kClrTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
                          s * kClrTicksPerSecond + microsecond * kClrTicksPerMicrosecond;
    if (ticks > kClrMaxDateTimeTicks) return false;
    *out = ticks;
    return true;
}

bool DateTimeArgBuilder::to_ticks(int64_t* out) const {
    int64_t ticks = 0;
    if (!to_ticks_non_kind(&ticks)) return false;
    *out = with_kind(ticks, kind);
    return true;
}

// Subtracts the offset from the local clock: 12:00 at +02:00 becomes 10:00. Near the calendar's
// ends the result can leave the range; midnight on 1 January of year 1 at +01:00 would be negative
// and is refused. The kind is added after the check, as with_kind needs ticks in range.
bool DateTimeArgBuilder::to_utc_ticks(int64_t offset, int64_t* out) const {
    int64_t local = 0;
    int64_t utc = 0;
    // An offset from an overridden utcoffset() may be far beyond a day.
    if (!to_ticks_non_kind(&local) || __builtin_sub_overflow(local, offset, &utc)) return false;
    if (utc < 0 || utc > kClrMaxDateTimeTicks) return false;
    *out = with_kind(utc, kind);
    return true;
}

// Keeps the time of day and wraps around midnight: 01:00 at +02:00 gives 1 - 2 + 24 = 23:00. The
// remainder of a negative offset is negative but smaller than a day, so adding one day keeps the
// sum positive before the last remainder.
bool DateTimeArgBuilder::to_time_ticks(int64_t offset, int64_t* out) const {
    int64_t local = 0;
    if (!to_ticks_non_kind(&local)) return false;
    *out = with_kind((local - offset % kClrTicksPerDay + kClrTicksPerDay) % kClrTicksPerDay, kind);
    return true;
}

// --- Time spans ----------------------------------------------------------------------------

void TimeSpanArgBuilder::normalize() {
    // Python stores a negative span as negative days with non-negative seconds and microseconds.
    // This moves one day across so that no part is positive: minus one microsecond, held as -1
    // day, 86399 seconds and 999999 microseconds, becomes 0, 0 and -1. The limit test in
    // is_overflow relies on the parts agreeing in sign.
    days += 1;
    const int64_t rest = int64_t{seconds} * kMicrosecondsPerSecond + microseconds - kSecondsPerDay * kMicrosecondsPerSecond;
    seconds = static_cast<int32_t>(rest / kMicrosecondsPerSecond);
    microseconds = static_cast<int32_t>(rest % kMicrosecondsPerSecond);
}

bool TimeSpanArgBuilder::is_overflow(int64_t seconds, int64_t microseconds) {
    if (seconds < -kTimeSpanMaxSeconds || seconds > kTimeSpanMaxSeconds) return true;
    if (seconds == -kTimeSpanMaxSeconds || seconds == kTimeSpanMaxSeconds)
        return microseconds < -kTimeSpanMaxMicrosecondsAtEnd || microseconds > kTimeSpanMaxMicrosecondsAtEnd;
    return false;
}

bool TimeSpanArgBuilder::to_ticks(int64_t* out) const {
    // Works on a copy, because normalize changes the fields and this method is const.
    TimeSpanArgBuilder span = *this;
    if (span.days < 0) span.normalize();
    const int64_t s = int64_t{span.days} * kSecondsPerDay + span.seconds;
    // Must come before the multiplication: a Python timedelta can reach 999999999 days, far more
    // than Int64 ticks hold.
    if (is_overflow(s, span.microseconds)) return false;
    *out = (s * kMicrosecondsPerSecond + span.microseconds) * kClrTicksPerMicrosecond;
    return true;
}

// --- Field copies and offsets --------------------------------------------------------------

void copy_py_date(PyObject* date, DateTimeArgBuilder& out) {
    // The macros read the object's memory directly, without a type check; callers must know that
    // it is a date.
    out.year = PyDateTime_GET_YEAR(date);
    out.month = PyDateTime_GET_MONTH(date);
    out.day = PyDateTime_GET_DAY(date);
    out.hour = out.minute = out.second = out.microsecond = 0;
}

void copy_py_time(PyObject* time, DateTimeArgBuilder& out) {
    // The date 1 January of year 1 is day zero, so the ticks computed from these fields are just
    // the time of day.
    out.year = out.month = out.day = 1;
    out.hour = PyDateTime_TIME_GET_HOUR(time);
    out.minute = PyDateTime_TIME_GET_MINUTE(time);
    out.second = PyDateTime_TIME_GET_SECOND(time);
    out.microsecond = PyDateTime_TIME_GET_MICROSECOND(time);
}

void copy_py_datetime(PyObject* datetime, DateTimeArgBuilder& out) {
    out.year = PyDateTime_GET_YEAR(datetime);
    out.month = PyDateTime_GET_MONTH(datetime);
    out.day = PyDateTime_GET_DAY(datetime);
    out.hour = PyDateTime_DATE_GET_HOUR(datetime);
    out.minute = PyDateTime_DATE_GET_MINUTE(datetime);
    out.second = PyDateTime_DATE_GET_SECOND(datetime);
    out.microsecond = PyDateTime_DATE_GET_MICROSECOND(datetime);
}

void copy_py_datetimedelta(PyObject* delta, TimeSpanArgBuilder& out) {
    out.days = PyDateTime_DELTA_GET_DAYS(delta);
    out.seconds = PyDateTime_DELTA_GET_SECONDS(delta);
    out.microseconds = PyDateTime_DELTA_GET_MICROSECONDS(delta);
}

// Returns 1 for an aware value with its offset in *out, 0 for a naive one and -1 for failure. *out
// is written only with 1, so callers preset it to 0.
int get_utc_offset(PyObject* obj, int64_t* out) {
    PyObject* tzinfo = PyObject_GetAttr(obj, PyWrpIdDateTime_Tzinfo);
    if (!tzinfo) return -1;
    const bool naive = tzinfo == Py_None;
    Py_DECREF(tzinfo);
    if (naive) return 0;

    PyObject* offset = PyObject_CallMethodNoArgs(obj, PyWrpIdDateTime_UtcOffset);
    // A pending exception counts as failure even if the call also returned an object, which then
    // has to be released.
    if (PyErr_Occurred()) {
        Py_XDECREF(offset);
        return -1;
    }
    if (!offset) return -1;
    int result = 0;
    if (offset == Py_None) {
        // By Python's own rule, a value whose utcoffset() is None is naive even though it has a
        // tzinfo.
        result = 0;
    } else if (!import_datetime_api()) {
        result = -1;
    } else if (PyDelta_Check(offset)) {
        TimeSpanArgBuilder span;
        copy_py_datetimedelta(offset, span);
        if (span.to_ticks(out)) {
            result = 1;
        } else {
            PyErr_SetString(PyExc_OverflowError, "value too large or too small utc offset");
            result = -1;
        }
    } else {
        PyErr_SetString(PyExc_TypeError, "instance utcoffset() return wrong value");
        result = -1;
    }
    Py_DECREF(offset);
    return result;
}

// --- Python to managed ---------------------------------------------------------------------

int fn_conv_py_datetime_ex_to_clr_datetime(PyObject* datetime, int64_t* out) {
    DateTimeArgBuilder builder;
    copy_py_datetime(datetime, builder);
    int64_t offset = 0;
    const int aware = get_utc_offset(datetime, &offset);
    if (aware < 0) return 0;
    // Kind 1 marks UTC and 0 an unspecified zone. An aware value is shifted to UTC, so its
    // original offset is not kept in the word.
    builder.kind = aware ? 1 : 0;
    const bool ok = aware ? builder.to_utc_ticks(offset, out) : builder.to_ticks(out);
    return ok ? 1 : fail_with(PyExc_OverflowError, kDateTimeOverflow);
}

int fn_conv_py_date_to_clr_datetime(PyObject* date, int64_t* out) {
    // A date has no tzinfo, so no offset is asked for and the result is midnight.
    DateTimeArgBuilder builder;
    copy_py_date(date, builder);
    return builder.to_ticks(out) ? 1 : fail_with(PyExc_OverflowError, kDateTimeOverflow);
}

int fn_conv_py_time_to_clr_datetime(PyObject* time, int64_t* out) {
    DateTimeArgBuilder builder;
    copy_py_time(time, builder);
    int64_t offset = 0;
    const int aware = get_utc_offset(time, &offset);
    if (aware < 0) return 0;
    builder.kind = aware ? 1 : 0;
    // An aware time wraps within its day instead of failing below zero, as to_utc_ticks would for
    // 01:00 at +02:00 on day zero.
    const bool ok = aware ? builder.to_time_ticks(offset, out) : builder.to_ticks(out);
    return ok ? 1 : fail_with(PyExc_OverflowError, kDateTimeOverflow);
}

int fn_conv_py_datetime_to_clr_datetime(PyObject* obj, int64_t* out) {
    if (!import_datetime_api()) return 0;
    // The datetime test must come first: datetime is a subclass of date, so the date test would
    // accept it and lose its time of day.
    if (PyDateTime_Check(obj)) return fn_conv_py_datetime_ex_to_clr_datetime(obj, out);
    if (PyDate_Check(obj)) return fn_conv_py_date_to_clr_datetime(obj, out);
    if (PyTime_Check(obj)) return fn_conv_py_time_to_clr_datetime(obj, out);
    return refuse("DateTime", obj);
}

namespace {
// The clock ticks and the offset of an aware value whose fields the builder holds; a naive
// value fails with the given message.
int aware_clock_and_offset(PyObject* value, const DateTimeArgBuilder& builder, const char* naive, int64_t* out) {
    int64_t offset = 0;
    const int aware = get_utc_offset(value, &offset);
    if (aware < 0) return 0;
    if (!aware) return fail_with(PyExc_ValueError, naive);
    int64_t clock = 0;
    // Both words are written only after the offset and the clock have been obtained, so a failure
    // leaves the output untouched.
    if (!builder.to_ticks_non_kind(&clock)) return fail_with(PyExc_OverflowError, kDateTimeOverflow);
    out[0] = clock;
    out[1] = offset;
    return 1;
}
}  // namespace

int fn_conv_py_datetime_ex_to_clr_datetimeoffset(PyObject* datetime, int64_t* out) {
    DateTimeArgBuilder builder;
    copy_py_datetime(datetime, builder);
    return aware_clock_and_offset(datetime, builder, "The tzinfo property of a given datetime should not be None", out);
}

int fn_conv_py_time_to_clr_datetimeoffset(PyObject* time, int64_t* out) {
    DateTimeArgBuilder builder;
    copy_py_time(time, builder);
    return aware_clock_and_offset(time, builder, "The tzinfo property of a given time should not be None", out);
}

int fn_conv_py_datetime_to_clr_datetimeoffset(PyObject* obj, int64_t* out) {
    if (!import_datetime_api()) return 0;
    if (PyDateTime_Check(obj)) return fn_conv_py_datetime_ex_to_clr_datetimeoffset(obj, out);
    // A plain date ends in the refusal below, unlike in the DateTime conversion, because it cannot
    // carry an offset.
    if (PyTime_Check(obj)) return fn_conv_py_time_to_clr_datetimeoffset(obj, out);
    return refuse("DateTime", obj);
}

int fn_conv_py_datetimedelta_to_clr_timespan_value(PyObject* delta, int64_t* out) {
    TimeSpanArgBuilder span;
    copy_py_datetimedelta(delta, span);
    return span.to_ticks(out) ? 1 : fail_with(PyExc_OverflowError, kTimeSpanOverflow);
}

// A quick test that sets no error and imports nothing. Until the C API has been loaded here it
// answers false, meaning only that the object could not be ruled out.
bool zk::refuses_datetime(PyObject* obj) {
    return PyDateTimeAPI && !PyDateTime_Check(obj) && !PyDate_Check(obj) && !PyTime_Check(obj);
}

bool zk::refuses_timedelta(PyObject* obj) { return PyDateTimeAPI && !PyDelta_Check(obj); }

int fn_conv_py_datetimedelta_to_clr_timespan(PyObject* obj, int64_t* out) {
    if (!import_datetime_api()) return 0;
    if (!PyDelta_Check(obj)) return refuse("TimeSpan", obj);
    return fn_conv_py_datetimedelta_to_clr_timespan_value(obj, out);
}

// --- Read callbacks ------------------------------------------------------------------------
// The managed side calls these for values the variant classifier identified; the type is
// checked again all the same, since reading the fields of another object would read garbage.

int32_t fn_read_py_vers_datetime(PyObject* obj, int64_t* out) {
    if (!import_datetime_api()) return 0;
    if (!PyDateTime_Check(obj)) return refuse("DateTime", obj);
    // Needs room for two words; the result tells naive (1) from aware (2).
    return read_clock(obj, true, out);
}

int32_t fn_read_py_vers_date(PyObject* obj, int64_t* out) {
    if (!import_datetime_api()) return 0;
    if (!PyDate_Check(obj)) return refuse("DateTime", obj);
    DateTimeArgBuilder builder;
    copy_py_date(obj, builder);
    return builder.to_ticks(out) ? 1 : fail_with(PyExc_OverflowError, kDateTimeOverflow);
}

int32_t fn_read_py_vers_time(PyObject* obj, int64_t* out) {
    if (!import_datetime_api()) return 0;
    if (!PyTime_Check(obj)) return refuse("DateTime", obj);
    return read_clock(obj, false, out);
}

int32_t fn_read_py_datetimedelta(PyObject* obj, int64_t* out) {
    return fn_conv_py_datetimedelta_to_clr_timespan(obj, out);
}

// --- Managed to Python ---------------------------------------------------------------------

PyObject* fn_conv_clr_datetime_to_py_datetime(const int64_t* words) {
    DateTimeArgBuilder c;
    c.from_ticks(words[0]);
    // The second word is read only in the default branch, so for kinds 0 and 1 the first is
    // enough.
    switch (c.kind) {
        case 0:
            if (!import_datetime_api()) return nullptr;
            return PyDateTime_FromDateAndTime(c.year, c.month, c.day, c.hour, c.minute, c.second, c.microsecond);
        case 1:
            return new_utc(c);
        default:
            return new_aware_with_offset(c, words[1]);
    }
}

PyObject* fn_conv_clr_datetimeoffset_to_py_datetime(const int64_t* words) {
    DateTimeArgBuilder c;
    // Separates any kind bits from the ticks; the kind is then ignored, and the clock is taken as
    // local time at the given offset.
    c.from_ticks(words[0]);
    return new_aware_with_offset(c, words[1]);
}

PyObject* fn_conv_clr_timespan_to_py_datetimedelta(int64_t ticks) { return new_delta(ticks); }

PyObject* fn_write_py_date_time(const int64_t* words) { return fn_conv_clr_datetime_to_py_datetime(words); }
PyObject* fn_write_py_date_time_offset(const int64_t* words) { return fn_conv_clr_datetimeoffset_to_py_datetime(words); }
PyObject* fn_write_py_datetimedelta(int64_t ticks) { return fn_conv_clr_timespan_to_py_datetimedelta(ticks); }

PyObject* fn_write_py_timezone(const char16_t* name, int32_t count, int64_t offset_ticks) {
    PyObject* zone_type = PyShImport_ImportTypeEx("datetime", PyWrpIdTypeName_TimeZone);
    if (!zone_type) return nullptr;
    PyObject* zone = nullptr;
    PyObject* delta = new_delta(offset_ticks);
    if (delta) {
        // A count of -1 means that no name is given, and Python then derives one from the offset,
        // such as UTC+02:00.
        if (count == -1) {
            zone = PyObject_CallOneArg(zone_type, delta);
        } else {
            PyObject* text = fn_conv_clr_string_to_py_string(name, count);
            // If the name could not be built, zone stays null and the string conversion's failure
            // is passed on.
            if (text) zone = PyObject_CallFunctionObjArgs(zone_type, delta, text, nullptr);
            Py_XDECREF(text);
        }
    }
    Py_XDECREF(delta);
    Py_DECREF(zone_type);
    return zone;
}
