#include "datetimes.h"

#include <datetime.h>

#include <algorithm>

#include "interned.h"
#include "version.h"

namespace {

constexpr int64_t kTicksPerMicrosecond = 10;
constexpr int64_t kTicksPerSecond = 10000000;
constexpr int64_t kTicksPerDay = 864000000000;
constexpr uint64_t kTickMask = (uint64_t{1} << 62) - 1;

struct Calendar {
    int year, month, day, hour, minute, second, microsecond;
};

// The proleptic Gregorian date and time of a tick count.
Calendar unpack(int64_t ticks) {
    int64_t days = ticks / kTicksPerDay;
    int64_t rest = ticks % kTicksPerDay;
    const int64_t cycles400 = days / 146097;
    days %= 146097;
    const int64_t centuries = std::min<int64_t>(days / 36524, 3);
    days -= centuries * 36524;
    const int64_t cycles4 = days / 1461;
    days %= 1461;
    const int64_t years = std::min<int64_t>(days / 365, 3);
    days -= years * 365;
    Calendar c{};
    c.year = static_cast<int>(cycles400 * 400 + centuries * 100 + cycles4 * 4 + years + 1);
    const bool leap = c.year % 4 == 0 && (c.year % 100 != 0 || c.year % 400 == 0);
    static const int month_days[2][12] = {{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                                          {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};
    int month = 0;
    while (days >= month_days[leap][month]) days -= month_days[leap][month++];
    c.month = month + 1;
    c.day = static_cast<int>(days) + 1;
    c.hour = static_cast<int>(rest / (3600 * kTicksPerSecond));
    rest %= 3600 * kTicksPerSecond;
    c.minute = static_cast<int>(rest / (60 * kTicksPerSecond));
    rest %= 60 * kTicksPerSecond;
    c.second = static_cast<int>(rest / kTicksPerSecond);
    c.microsecond = static_cast<int>((rest % kTicksPerSecond) / kTicksPerMicrosecond);
    return c;
}

bool import_datetime_api() {
    PyDateTime_IMPORT;
    return PyDateTimeAPI != nullptr;
}

// A timedelta of the ticks, truncated toward zero to whole microseconds.
PyObject* delta_of(int64_t ticks) {
    const int64_t micros = ticks / kTicksPerMicrosecond;
    const int64_t per_day = kTicksPerDay / kTicksPerMicrosecond;
    return PyDelta_FromDSU(static_cast<int>(micros / per_day), static_cast<int>(micros % per_day / 1000000),
                           static_cast<int>(micros % 1000000));
}

// datetime(year, ..., microsecond, tzinfo) called on the class datetime of the module datetime.
PyObject* aware(const Calendar& c, PyObject* tzinfo) {
    PyObject* type = PyShImport_ImportTypeEx("datetime", PyWrpIdTypeName_DateTime);
    if (!type) return nullptr;
    PyObject* result = PyObject_CallFunction(type, "iiiiiiiO", c.year, c.month, c.day, c.hour, c.minute, c.second,
                                             c.microsecond, tzinfo);
    Py_DECREF(type);
    return result;
}

PyObject* fixed_zone(int64_t offset_ticks) {
    PyObject* zone_type = PyShImport_ImportTypeEx("datetime", PyWrpIdTypeName_TimeZone);
    if (!zone_type) return nullptr;
    PyObject* delta = delta_of(offset_ticks);
    PyObject* zone = delta ? PyObject_CallOneArg(zone_type, delta) : nullptr;
    Py_XDECREF(delta);
    Py_DECREF(zone_type);
    return zone;
}

PyObject* aware_with_offset(const Calendar& c, int64_t offset_ticks) {
    PyObject* zone = fixed_zone(offset_ticks);
    if (!zone) return nullptr;
    PyObject* result = aware(c, zone);
    Py_DECREF(zone);
    return result;
}

}  // namespace

PyObject* fn_conv_clr_datetime_to_py_datetime(const int64_t* words) {
    const uint64_t word = static_cast<uint64_t>(words[0]);
    const int kind = static_cast<int>(word >> 62);
    const Calendar c = unpack(static_cast<int64_t>(word & kTickMask));
    if (kind == 0) {
        if (!import_datetime_api()) return nullptr;
        return PyDateTime_FromDateAndTime(c.year, c.month, c.day, c.hour, c.minute, c.second, c.microsecond);
    }
    if (kind == 1) {
        PyObject* zone_type = PyShImport_ImportTypeEx("datetime", PyWrpIdTypeName_TimeZone);
        if (!zone_type) return nullptr;
        PyObject* utc = PyObject_GetAttr(zone_type, PyWrpIdDateTime_Utc);
        Py_DECREF(zone_type);
        if (!utc) return nullptr;
        PyObject* result = aware(c, utc);
        Py_DECREF(utc);
        return result;
    }
    return aware_with_offset(c, words[1]);
}

PyObject* fn_conv_clr_datetimeoffset_to_py_datetime(const int64_t* words) {
    const Calendar c = unpack(static_cast<int64_t>(static_cast<uint64_t>(words[0]) & kTickMask));
    return aware_with_offset(c, words[1]);
}

PyObject* fn_write_py_date_time(const int64_t* words) { return fn_conv_clr_datetime_to_py_datetime(words); }
PyObject* fn_write_py_date_time_offset(const int64_t* words) { return fn_conv_clr_datetimeoffset_to_py_datetime(words); }
