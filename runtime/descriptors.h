// Descriptors and method objects of the wrapper types: static properties readable on the class,
// methods placed into the dictionary of a type not built from a method table (the enumerations),
// and names that are static on the class and bound on instances.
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

struct PyShInstanceMethodDescrObject {
    PyObject_HEAD
    PyTypeObject* owner;
    PyMethodDef* method;
};

struct PyShStaticMethodDescrObject {
    PyObject_HEAD
    PyTypeObject* owner;
    PyMethodDef* method;
    PyObject* method_object;
};

struct PyShCMethodObject {
    PyObject_HEAD
    PyMethodDef* method;
    PyObject* self;
    PyObject* weakreflist;
    PyTypeObject* owner;
    int variant;
};

extern PyTypeObject wrpPye_tyds_FFFFFFFF_FieldDescr;
extern PyTypeObject wrpPye_tyds_FFFFFFFF_MixMethodDescr;
extern PyTypeObject wrpPye_tyds_FFFFFFFF_InstanceMethodDescr;
extern PyTypeObject wrpPye_tyds_FFFFFFFF_StaticMethodDescr;
extern PyTypeObject wrpPye_tyds_FFFFFFFF_MethodObject;

PyObject* PyShDescr_NewStaticField(PyTypeObject* owner, PyGetSetDef* getter);
PyObject* PyShDescr_NewInstanceMethod(PyTypeObject* owner, PyMethodDef* method);
PyObject* PyShDescr_NewStaticMethod(PyTypeObject* owner, PyMethodDef* method);
PyObject* PyShDescr_NewMixedMethod(PyTypeObject* owner, PyMethodDef* static_method, PyMethodDef* instance_method);
PyObject* PyShCMethod_New(PyTypeObject* owner, PyMethodDef* method, PyObject* self);
