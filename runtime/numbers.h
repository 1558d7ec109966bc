// Integers and truth values for managed parameters: "O&" converters with the managed ranges.
#pragma once

#include <Python.h>

#include <cstdint>

// 1 when the object counts as an integer: exactly int, or a member of an enumeration derived
// from int (never bool); 0 when it does not; -1 with an exception set when the test fails.
int PyShLong_Check(PyObject* obj);

int fn_conv_py_long_to_clr_int8(PyObject* obj, int8_t* out);
int fn_conv_py_long_to_clr_int16(PyObject* obj, int16_t* out);
int fn_conv_py_long_to_clr_int32(PyObject* obj, int32_t* out);
int fn_conv_py_long_to_clr_int64(PyObject* obj, int64_t* out);
int fn_conv_py_ulong_to_clr_uint8(PyObject* obj, uint8_t* out);
int fn_conv_py_ulong_to_clr_uint16(PyObject* obj, uint16_t* out);
int fn_conv_py_ulong_to_clr_uint32(PyObject* obj, uint32_t* out);
int fn_conv_py_ulong_to_clr_uint64(PyObject* obj, uint64_t* out);
