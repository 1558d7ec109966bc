// The slice functions of a build whose interpreter may lack PySlice_Unpack and
// PySlice_AdjustIndices: the same results, errors and messages as the interpreter's own.
#include "slices.h"

#ifdef ZK_OWN_SLICE_UTILITIES

namespace {

// A slice bound or step as an index: None leaves *value as it is; an object with __index__ gives
// its value clamped to the index range; anything else is a TypeError. False with the error set.
bool slice_index(PyObject* bound, Py_ssize_t* value) {
    if (bound == Py_None) return true;
    if (!PyIndex_Check(bound)) {
        PyErr_SetString(PyExc_TypeError, "slice indices must be integers or None or have an __index__ method");
        return false;
    }
    const Py_ssize_t index = PyNumber_AsSsize_t(bound, nullptr);
    if (index == -1 && PyErr_Occurred()) return false;
    *value = index;
    return true;
}

// One bound moved into [0, length] (stepping forwards) or [-1, length - 1] (backwards).
void clip_bound(Py_ssize_t length, Py_ssize_t* bound, Py_ssize_t step) {
    if (*bound < 0) {
        *bound += length;
        if (*bound < 0) *bound = step < 0 ? -1 : 0;
    } else if (*bound >= length) {
        *bound = step < 0 ? length - 1 : length;
    }
}

}  // namespace

extern "C" int PyShlSlice_Unpack35(PyObject* slice, Py_ssize_t* start, Py_ssize_t* stop, Py_ssize_t* step) {
    PySliceObject* s = reinterpret_cast<PySliceObject*>(slice);
    // Each output is written once its value is known, the zero step included; a bound that
    // fails leaves its output as it was.
    if (s->step == Py_None) {
        *step = 1;
    } else {
        if (!slice_index(s->step, step)) return -1;
        if (*step == 0) {
            PyErr_SetString(PyExc_ValueError, "slice step cannot be zero");
            return -1;
        }
        // The lowest value has no negation: reversing code may negate the step.
        if (*step < -PY_SSIZE_T_MAX) *step = -PY_SSIZE_T_MAX;
    }
    Py_ssize_t bound = *step < 0 ? PY_SSIZE_T_MAX : 0;
    if (!slice_index(s->start, &bound)) return -1;
    *start = bound;
    bound = *step < 0 ? PY_SSIZE_T_MIN : PY_SSIZE_T_MAX;
    if (!slice_index(s->stop, &bound)) return -1;
    *stop = bound;
    return 0;
}

extern "C" Py_ssize_t PyShlSlice_AdjustIndices35(Py_ssize_t length, Py_ssize_t* start, Py_ssize_t* stop,
                                                 Py_ssize_t step) {
    clip_bound(length, start, step);
    clip_bound(length, stop, step);
    if (step < 0) return *stop < *start ? (*start - *stop - 1) / -step + 1 : 0;
    return *start < *stop ? (*stop - *start - 1) / step + 1 : 0;
}

#endif
