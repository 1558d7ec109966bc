// Parameter shapes beyond a plain converter: by-reference, nullable and version arguments, and
// the builders that keep a temporary object alive for the duration of a managed call.
#pragma once

#include <Python.h>

#include <cstddef>
#include <cstdint>

using ItemConverter = int (*)(PyObject* item, void* out);

// A by-reference parameter: the caller's list carries the value in and out.
struct PyParamByRef {
    PyObject* list;
    ItemConverter convert;
    void* user_data;
};

struct PyNullableArg {
    int32_t has_value;
    ItemConverter convert;
    void* user_data;
};

// A managed version: count -1 for a null version, else 2 to 4 meaningful parts.
struct PySysVersionArg {
    int32_t count;
    int32_t parts[4];
};
static_assert(sizeof(PySysVersionArg) == 20, "PySysVersionArg layout");

// The value handed to a managed call and the temporary object it may point into.
class PyInterimArgBuilder {
public:
    PyInterimArgBuilder() = default;
    ~PyInterimArgBuilder() { Py_XDECREF(temporary); }
    PyInterimArgBuilder(const PyInterimArgBuilder&) = delete;
    PyInterimArgBuilder& operator=(const PyInterimArgBuilder&) = delete;

    void* value = nullptr;
    PyObject* temporary = nullptr;
};

// N owned references; released on destruction unless the count was raised (handed on).
template <size_t N>
class PyTrPyObjStack {
public:
    PyTrPyObjStack() = default;
    ~PyTrPyObjStack() {
        if (count == 0) Py_XDECREF(slots[0]);
    }
    PyTrPyObjStack(const PyTrPyObjStack&) = delete;
    PyTrPyObjStack& operator=(const PyTrPyObjStack&) = delete;

    PyObject*& operator[](size_t i) { return slots[i]; }
    PyObject** get_buffer() { return slots; }
    PyTrPyObjStack& operator++() {
        ++count;
        return *this;
    }

private:
    PyObject* slots[N] = {};
    uint64_t count = 0;
};

extern "C" {
int fn_conv_py_parbyref_to_clr_parbyref(PyObject* obj, PyParamByRef* ref);
int fn_push_parbyref_outvalue(PyObject* list, PyObject* value);
int fn_conv_py_nullable_to_clr_nullable(PyObject* obj, PyNullableArg* arg);
int fn_conv_py_tuple_to_clr_version(PyObject* obj, PySysVersionArg* out);
}
PyObject* fn_conv_clr_version_to_py_tuple(const PySysVersionArg& version);
