// The wrapper object: a Python object that owns one managed handle, and the slots every wrapper
// type installs for it (release, hash, equality, string form, refused construction, get_type).
#pragma once

#include <Python.h>

#include "../host/fork_guard.h"

struct PyClrObject {
    PyObject_HEAD
    void* handle;
};

void wrapClrObject_tp_dealloc(PyObject* self);
void wrapClrStruct_tp_dealloc(PyObject* self);
Py_hash_t wrapClrObject_hash(PyObject* self);
Py_hash_t wrapClrStruct_hash(PyObject* self);
PyObject* wrapClrObject_tp_richcompare(PyObject* self, PyObject* other, int op);
PyObject* wrapClrStruct_tp_richcompare(PyObject* self, PyObject* other, int op);
PyObject* wrapClrObject_str(PyObject* self);
PyObject* wrapClrStruct_str(PyObject* self);
int wrapClrObject_tp_init_fault(PyObject* self, PyObject* args, PyObject* kwds);
PyObject* wrapClrObject_get_type(PyObject* self, PyObject* ignored);

// A new instance of `type` around `handle`, which it then owns; NULL with the error of tp_new
// (the handle released) on failure.
PyObject* fn_py_clr_type_generic_new(void* handle, PyTypeObject* type);
bool fn_is_this_module_clr_object(PyObject* obj);
bool fn_is_this_module_clr_instance(PyObject* obj, int* kind);

namespace zk {

// The handle of a wrapper for a member call; an instance made by __new__ alone holds none, and
// using it raises ValueError instead of handing a null handle to the managed side. In a forked
// child no handle is handed out: that raises the fork guard's RuntimeError.
void* raise_unusable(PyObject* self);
inline void* handle_of(PyObject* self) {
    void* handle = reinterpret_cast<PyClrObject*>(self)->handle;
    return handle && !in_forked_child() ? handle : raise_unusable(self);
}

// Stores the handle a constructor made, releasing the one a previous construction left.
void store_handle(PyObject* self, void* handle);

}  // namespace zk
