#include "arguments.h"

int fn_conv_py_parbyref_to_clr_parbyref(PyObject* obj, PyParamByRef* ref) {
    if (!PyList_CheckExact(obj)) {
        PyErr_Format(PyExc_TypeError, "argument should be empty list or list contains default value, not '%.200s'",
                     Py_TYPE(obj)->tp_name);
        return 0;
    }
    ref->list = obj;
    if (PyList_GET_SIZE(obj) == 0 || PyList_GET_ITEM(obj, 0) == Py_None) return 1;
    return ref->convert(PyList_GET_ITEM(obj, 0), ref->user_data) == 1 ? 1 : 0;
}

int fn_push_parbyref_outvalue(PyObject* list, PyObject* value) {
    if (PyList_GET_SIZE(list) == 0) {
        if (PyList_Append(list, value) < 0) return -1;
        Py_DECREF(value);
        return 0;
    }
    return PyList_SetItem(list, 0, value) < 0 ? -1 : 0;  // steals the reference on success
}

int fn_conv_py_nullable_to_clr_nullable(PyObject* obj, PyNullableArg* arg) {
    if (obj == Py_None) return 1;
    if (arg->convert(obj, arg->user_data) != 1) return 0;
    arg->has_value = 1;
    return 1;
}

int fn_conv_py_tuple_to_clr_version(PyObject* obj, PySysVersionArg* out) {
    if (obj == Py_None) {
        out->count = -1;
        return 1;
    }
    if (!PyTuple_Check(obj)) {
        PyErr_Format(PyExc_TypeError, "a tuple or None is required, not '%.200s'", Py_TYPE(obj)->tp_name);
        return 0;
    }
    const Py_ssize_t size = PyTuple_GET_SIZE(obj);
    if (size < 2 || size > 4) {
        PyErr_Format(PyExc_ValueError,
                     "a version number tuple must contains at least 2 and at most %zd elements (%zd given)",
                     Py_ssize_t{4}, size);
        return 0;
    }
    int32_t parts[4] = {0, 0, 0, 0};
    for (Py_ssize_t i = 0; i < size; ++i) {
        PyObject* item = PyTuple_GET_ITEM(obj, i);
        if (!PyLong_Check(item)) {
            PyErr_Format(PyExc_ValueError, "an element of a version number tuple must be integer, not %.200s",
                         Py_TYPE(item)->tp_name);
            return 0;
        }
        long long value = PyLong_AsLongLong(item);
        if (value == -1 && PyErr_Occurred()) return 0;
        if (value < 0) {
            PyErr_Format(PyExc_ValueError, "an element of a version number tuple must be greater or equal zero, not %zd",
                         static_cast<Py_ssize_t>(value));
            return 0;
        }
        // The managed parts are 32 bits wide.
        if (value > INT32_MAX) {
            PyErr_Format(PyExc_OverflowError, "%s too big to convert to '%s'", "value", "Int32");
            return 0;
        }
        parts[i] = static_cast<int32_t>(value);
    }
    out->count = static_cast<int32_t>(size);
    for (int i = 0; i < 4; ++i) out->parts[i] = parts[i];
    return 1;
}

PyObject* fn_conv_clr_version_to_py_tuple(const PySysVersionArg& version) {
    if (version.count < 0) Py_RETURN_NONE;
    const Py_ssize_t count = version.count > 4 ? 4 : version.count;
    PyObject* tuple = PyTuple_New(count);
    if (!tuple) return nullptr;
    for (Py_ssize_t i = 0; i < count; ++i) {
        PyObject* part = PyLong_FromLong(version.parts[i]);
        if (!part) {
            Py_DECREF(tuple);
            return nullptr;
        }
        PyTuple_SET_ITEM(tuple, i, part);
    }
    return tuple;
}
