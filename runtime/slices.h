// Index and slice keys adjusted against a length, and new lists of a checked size: shared by the
// list protocol of the wrappers and the item access of the generated collection types.
#pragma once

#include <Python.h>

#include <climits>
#include <cstdint>

namespace zk::lists {

inline int32_t clamp32(Py_ssize_t value) {
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

// After a managed call: a pending Python error is its failure, whatever it returned.
inline bool failed() { return PyErr_Occurred() != nullptr; }

// A new list of `own + more` empty slots; MemoryError when the size does not fit.
inline PyObject* new_list(Py_ssize_t own, Py_ssize_t more) {
    if (own < 0 || more < 0 || own > PY_SSIZE_T_MAX - more) return PyErr_NoMemory();
    return PyList_New(own + more);
}

inline PyObject* bad_key(PyObject* key) {
    PyErr_Format(PyExc_TypeError, "list indices must be integers or slices, not %.200s", Py_TYPE(key)->tp_name);
    return nullptr;
}

// An index key, adjusted once against the length: false with the error set.
inline bool index_key(PyObject* key, Py_ssize_t length, Py_ssize_t* index) {
    *index = PyNumber_AsSsize_t(key, PyExc_IndexError);
    if (*index == -1 && failed()) return false;
    if (*index < 0) *index += length;
    return true;
}

struct Slice {
    Py_ssize_t start, stop, step, count;
};

// The interpreter's slice functions, or the build's own where the interpreter may lack them.
inline bool unpack_slice(PyObject* key, Py_ssize_t length, Slice* slice) {
    if (ZK_SLICE_UNPACK(key, &slice->start, &slice->stop, &slice->step) < 0) return false;
    slice->count = ZK_SLICE_ADJUST_INDICES(length, &slice->start, &slice->stop, slice->step);
    return true;
}

}  // namespace zk::lists
