// Sibling import with the version test, type import, the version type and type publication.
#pragma once

#include <Python.h>

#include <cstdint>

// The record of a version object. Sibling modules publish theirs with this same layout.
struct PyShVersionObject {
    PyObject_HEAD
    int32_t major;
    int32_t minor;
    int32_t patch;
    int32_t sub;
    PyObject* view;
};

extern PyTypeObject wrpPye_tyds_FFFFFFFF_ModuleVersion;

PyObject* PyShVersionAttr_Create(int32_t major, int32_t minor, int32_t patch, int32_t sub, const char* text);
// -1 when the referenced version is lower than the object's, 0 when equal, 1 when higher.
int PyShVersionAttr_Compare(const int32_t referenced[4], PyObject* version);
PyObject* PyShVersionAttr_GetView(PyObject* version);

PyObject* PyShImport_ImportRefModule(const char* importer, const char* sibling, const int32_t referenced[4]);
PyObject* PyShImport_ImportType(const char* module, PyObject* name);
PyObject* PyShImport_ImportTypeEx(const char* module, PyObject* name);
PyObject* PyShImport_ImportTypeExV(const char* module, int count, PyObject* name, ...);

int PyShModule_AddType(PyObject* module, PyTypeObject* type, const char* name);
