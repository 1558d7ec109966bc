// Marker attributes in wrapper types' own dictionaries, the wrapper tests built on them, and
// the converters that take a wrapper's handle for a managed call.
#pragma once

#include <Python.h>

#include "../contracts/records.h"

bool fn_set_obj_type_host_markattr(PyTypeObject* type);
bool fn_set_stc_type_host_markattr(PyTypeObject* type);
bool fn_set_castable_type_markattr(PyTypeObject* type, PyObject* value);
bool fn_set_additional_ifcs_markattr(PyTypeObject* type, int n, ...);
bool fn_set_implicit_ifcs_markattr(PyTypeObject* type, int n, ...);
bool fn_set_any_ifcs_markattr(PyTypeObject* type, PyObject* key, int n, va_list interfaces);
bool fn_set_external_ancestor_markattr(PyTypeObject* type, PyTypeObject* ancestor);
namespace zk {
// Stores the set of the given interface types under the key.
bool set_interface_set(PyTypeObject* type, PyObject* key, PyTypeObject* const* interfaces, size_t count);
}

bool fn_contains_additional_ifc_markattr(PyObject* obj, PyTypeObject* ifc);
bool fn_contains_implicit_ifc_markattr(PyTypeObject* type, PyTypeObject* ifc);
bool fn_contains_any_ifc_markattr(PyTypeObject* type, PyObject* key, PyTypeObject* ifc);
bool fn_has_external_ancestor_markattr(PyObject* obj, PyTypeObject* type);
bool fn_is_refobj_has_host_markattr(PyObject* obj);
bool fn_is_instance_has_host_markattr(PyObject* obj, int* kind);

// Handle converters: 1 with the handle written, 0 without an error set (the caller raises).
int fn_conv_py_obj_to_clr_refobj_not_null_handle(PyObject* obj, void** handle);
int fn_conv_py_obj_to_clr_gen_not_null_handle(PyObject* obj, VariantArg* out);
int fn_conv_py_obj_to_clr_gen_handle(PyObject* obj, VariantArg* out);
