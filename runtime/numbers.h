// Integers and truth values for managed parameters: "O&" converters with the managed ranges.
#pragma once

#include <Python.h>

#include <cstdint>

// 1 when the object counts as an integer: exactly int, or a member of an enumeration derived
// from int (never bool); 0 when it does not; -1 with an exception set when the test fails.
int PyShLong_Check(PyObject* obj);

extern "C" {
int fn_conv_py_long_to_clr_int8(PyObject* obj, int8_t* out);
int fn_conv_py_long_to_clr_int16(PyObject* obj, int16_t* out);
int fn_conv_py_long_to_clr_int32(PyObject* obj, int32_t* out);
int fn_conv_py_long_to_clr_int64(PyObject* obj, int64_t* out);
int fn_conv_py_ulong_to_clr_uint8(PyObject* obj, uint8_t* out);
int fn_conv_py_ulong_to_clr_uint16(PyObject* obj, uint16_t* out);
int fn_conv_py_ulong_to_clr_uint32(PyObject* obj, uint32_t* out);
int fn_conv_py_ulong_to_clr_uint64(PyObject* obj, uint64_t* out);
int fn_conv_py_float_to_clr_double(PyObject* obj, double* out);
int fn_conv_py_float_to_clr_float(PyObject* obj, float* out);
// As the two above, but a float or an int is taken only when the managed type holds its value
// exactly (NaN and the infinities included); any other fails with OverflowError "value cannot be
// held exactly by '<Single|Double>'".
int fn_conv_py_number_to_clr_double_exact(PyObject* obj, double* out);
int fn_conv_py_number_to_clr_float_exact(PyObject* obj, float* out);
}

// Argument utilities of hand-written methods.
bool fn_check_args_count_out_of_range(Py_ssize_t given, const char* name, Py_ssize_t min, Py_ssize_t max);
int fn_conv_py_obj_to_ssize_t(PyObject* obj, Py_ssize_t* out);
bool fn_conv_py_optional_to_ssize_t(PyObject* args, Py_ssize_t* out);

extern "C" {
int32_t fn_read_py_bool(PyObject* obj);
int32_t fn_read_py_vers_long(PyObject* obj, int64_t* out);
int32_t fn_read_py_double(PyObject* obj, double* out);
PyObject* fn_write_py_bool(int32_t value);
PyObject* fn_write_py_long(int32_t value);
PyObject* fn_write_py_ulong(uint32_t value);
PyObject* fn_write_py_longlong(int64_t value);
PyObject* fn_write_py_ulonglong(uint64_t value);
PyObject* fn_write_py_double(double value);
}
