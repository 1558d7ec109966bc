// The instance record of every wrapper of a managed object: the header and one owned handle.
#pragma once

#include <Python.h>

struct PyClrObject {
    PyObject_HEAD
    void* handle;
};
