// Dates, times and time spans between Python's datetime module and the managed DateTime,
// DateTimeOffset and TimeSpan values.
//
// Managed encodings: a DateTime is one word with the ticks (100 ns since 0001-01-01) in bits 0 to
// 61 and the kind in bits 62 and 63 (0 unspecified, 1 UTC, 2 and 3 local); a DateTimeOffset is two
// words, the clock ticks (kind bits 0) and the offset from UTC in ticks; a TimeSpan is one signed
// tick count.
#pragma once

#include <Python.h>

#include <cstdint>

constexpr int64_t kClrTicksPerMicrosecond = 10;
constexpr int64_t kClrTicksPerSecond = 10000000;
constexpr int64_t kClrTicksPerDay = 864000000000;
constexpr int64_t kClrMaxDateTimeTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999

// A date and time in calendar form, with the DateTime kind.
class DateTimeArgBuilder {
public:
    int32_t kind = 0;
    int32_t year = 1;
    int32_t month = 1;
    int32_t day = 1;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    int32_t microsecond = 0;

    // Days before each month, then the days of the year.
    static const int32_t m_days_to_month365[13];
    static const int32_t m_days_to_month366[13];

    static bool is_leap_year(int32_t year);

    // The kind and calendar of a DateTime word; the part below one microsecond is dropped.
    void from_ticks(int64_t word);
    // The ticks of the calendar value with the kind bits; false when the value is not a valid
    // date or lies outside the DateTime range. out is written only on success.
    bool to_ticks(int64_t* out) const;
    bool to_ticks_non_kind(int64_t* out) const;
    // The ticks of the local value shifted to UTC (local minus offset), with the kind bits.
    bool to_utc_ticks(int64_t offset, int64_t* out) const;
    // The time of day (the date is 0001-01-01) shifted to UTC and wrapped around midnight.
    bool to_time_ticks(int64_t offset, int64_t* out) const;
};

// A time span in the fields of a Python timedelta.
class TimeSpanArgBuilder {
public:
    int32_t days = 0;
    int32_t seconds = 0;
    int32_t microseconds = 0;

    // Moves one day of a negative span into seconds and microseconds, so that all three carry the
    // sign of the whole span.
    void normalize();
    // Whether whole seconds and microseconds (same sign) lie outside the TimeSpan range.
    static bool is_overflow(int64_t seconds, int64_t microseconds);
    // The ticks of the span; false when it lies outside the TimeSpan range.
    bool to_ticks(int64_t* out) const;
};

// Field copies of known objects (no type test).
void copy_py_date(PyObject* date, DateTimeArgBuilder& out);
void copy_py_time(PyObject* time, DateTimeArgBuilder& out);
void copy_py_datetime(PyObject* datetime, DateTimeArgBuilder& out);
void copy_py_datetimedelta(PyObject* delta, TimeSpanArgBuilder& out);

// The UTC offset of a datetime or time: 1 with the offset ticks written, 0 when it has none,
// -1 with an exception set.
int get_utc_offset(PyObject* obj, int64_t* out);

// Managed results to Python; new references, or null with an exception set.
// words[0]: the DateTime word; words[1]: the offset from UTC in ticks of a local kind.
PyObject* fn_conv_clr_datetime_to_py_datetime(const int64_t* words);
// words[0]: the clock ticks (kind bits ignored); words[1]: the offset from UTC in ticks.
PyObject* fn_conv_clr_datetimeoffset_to_py_datetime(const int64_t* words);
PyObject* fn_conv_clr_timespan_to_py_datetimedelta(int64_t ticks);

namespace zk {
// Tests without side effects: true only when the converter is sure to refuse the object.
bool refuses_datetime(PyObject* obj);
bool refuses_timedelta(PyObject* obj);
}  // namespace zk

extern "C" {
// "O&" converters for managed parameters: 1 with the output written, 0 with an exception set.
// One DateTime word from a datetime, date or time.
int fn_conv_py_datetime_to_clr_datetime(PyObject* obj, int64_t* out);
// Two words (clock ticks, offset ticks) from an aware datetime or an aware time.
int fn_conv_py_datetime_to_clr_datetimeoffset(PyObject* obj, int64_t* out);
// TimeSpan ticks from a timedelta.
int fn_conv_py_datetimedelta_to_clr_timespan(PyObject* obj, int64_t* out);

// The same for an object already known to be of the type.
int fn_conv_py_datetime_ex_to_clr_datetime(PyObject* datetime, int64_t* out);
int fn_conv_py_date_to_clr_datetime(PyObject* date, int64_t* out);
int fn_conv_py_time_to_clr_datetime(PyObject* time, int64_t* out);
int fn_conv_py_datetime_ex_to_clr_datetimeoffset(PyObject* datetime, int64_t* out);
int fn_conv_py_time_to_clr_datetimeoffset(PyObject* time, int64_t* out);
int fn_conv_py_datetimedelta_to_clr_timespan_value(PyObject* delta, int64_t* out);

// Read callbacks: a lent (borrowed) object into managed words. The datetime and time readers
// give 1 for a naive value (word 0 the clock ticks) and 2 for an aware one (word 1 the offset);
// 0 with an exception set on failure.
int32_t fn_read_py_vers_datetime(PyObject* obj, int64_t* out);
int32_t fn_read_py_vers_date(PyObject* obj, int64_t* out);
int32_t fn_read_py_vers_time(PyObject* obj, int64_t* out);
int32_t fn_read_py_datetimedelta(PyObject* obj, int64_t* out);

// Write callbacks: new objects from managed values.
PyObject* fn_write_py_date_time(const int64_t* words);
PyObject* fn_write_py_date_time_offset(const int64_t* words);
PyObject* fn_write_py_datetimedelta(int64_t ticks);
// name: UTF-16 code units, count -1 for a zone without a name.
PyObject* fn_write_py_timezone(const char16_t* name, int32_t count, int64_t offset_ticks);
}
