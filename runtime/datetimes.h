// Managed DateTime and DateTimeOffset values coming back to Python as datetime objects.
#pragma once

#include <Python.h>

#include <cstdint>

// words[0]: ticks of 100 ns since 0001-01-01 in bits 0 to 61, the kind in bits 62 and 63
// (0 unspecified, 1 UTC, 2 and 3 local); words[1]: the local offset from UTC in ticks.
PyObject* fn_conv_clr_datetime_to_py_datetime(const int64_t* words);
// words[0]: the clock ticks (kind bits ignored); words[1]: the offset from UTC in ticks.
PyObject* fn_conv_clr_datetimeoffset_to_py_datetime(const int64_t* words);

extern "C" {
PyObject* fn_write_py_date_time(const int64_t* words);
PyObject* fn_write_py_date_time_offset(const int64_t* words);
}
