// Descriptor types of the generated wrappers. The root module publishes the field descriptor
// (static properties) and the mixed method descriptor (static on the class, bound on instances).
#pragma once

#include <Python.h>

struct PyShFieldDescrObject {
    PyObject_HEAD
    PyTypeObject* owner;
    PyGetSetDef* getter;
};

struct PyShMixMethodDescrObject {
    PyObject_HEAD
    PyTypeObject* owner;
    PyObject* class_method;
    PyMethodDef* instance_method;
};

extern PyTypeObject wrpPye_tyds_FFFFFFFF_FieldDescr;
extern PyTypeObject wrpPye_tyds_FFFFFFFF_MixMethodDescr;
