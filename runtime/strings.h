// Strings and characters: str lent to the managed side in place, UTF-16 text decoded back.
#pragma once

#include <Python.h>

#include <string>

#include "../contracts/records.h"

// A str-or-path argument: the lent string and the str decoded from a path-like argument, which
// must outlive the managed call.
struct PyEphStrArg {
    PyStringArg str;
    PyObject* temporary;
};

class PyEphStrArgBuilder {
public:
    PyEphStrArgBuilder() : arg_{{0, 0, nullptr}, nullptr} {}
    ~PyEphStrArgBuilder() { Py_XDECREF(arg_.temporary); }
    PyEphStrArgBuilder(const PyEphStrArgBuilder&) = delete;
    PyEphStrArgBuilder& operator=(const PyEphStrArgBuilder&) = delete;
    PyEphStrArg* get() { return &arg_; }
    const PyStringArg* get_info() const { return &arg_.str; }

private:
    PyEphStrArg arg_;
};

int fn_conv_py_string_to_clr_string_value(PyObject* str, PyStringArg* out);
int fn_conv_py_string_to_clr_string(PyObject* obj, PyStringArg* out);
int fn_conv_py_strorpath_to_clr_string(PyObject* obj, PyEphStrArg* out);
int fn_conv_py_string_to_clr_char(PyObject* obj, uint16_t* out);
// Managed Boolean parameters take exactly a bool.
int fn_conv_py_bool_to_clr_bool(PyObject* obj, uint8_t* out);
PyObject* fn_conv_clr_string_to_py_string_value(const char16_t* data, int64_t count);
PyObject* fn_conv_clr_char_to_py_string(uint16_t unit);

extern "C" {
int fn_read_py_string(PyObject* str, PyStringArg* out);
PyObject* fn_write_py_char(uint16_t unit);
PyObject* fn_conv_clr_string_to_py_string(const char16_t* data, int32_t count);
PyObject* fn_conv_clr_string_to_py_unraisable(const char16_t* data, int32_t count);
std::u16string* fn_create_u16_buffer(const char16_t* src, int32_t count);
}
