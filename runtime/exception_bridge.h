// How the managed side and Python exchange errors and references during a managed call.
#pragma once

#include <Python.h>

#include "../contracts/records.h"

extern "C" {
void on_clr_exception(PyObject* first, PyObject* second);
int fn_catch_and_clear_py_error(PyObject** text, PyStringArg* arg);
PyObject* fn_get_py_none();
void fn_xinc_ref(PyObject* o);
void fn_xdec_ref(PyObject* o);
}

// None, add reference, drop reference, then a null entry.
extern void* const m_py_obj_api_callbacks[4];
