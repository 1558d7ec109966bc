// The first three interop types: `_IDisposableWrapper` (a managed IDisposable, a context
// manager), `_IterWrapper` (a managed IEnumerator, a Python iterator) and `_IterableWrapper` (a
// managed IEnumerable, a Python iterable), all of the interface form.
#pragma once

#include <Python.h>

#include <initializer_list>
#include <string>

#include "../contracts/records.h"
#include "../runtime/host_state.h"
#include "pattern.h"

class PyHost_ph_Disposable : public zk::InteropProxy {
public:
    static PyHost_ph_Disposable* get_instance();

private:
    PyHost_ph_Disposable();
};

class PyHost_ph_Iter : public zk::InteropProxy {
public:
    static PyHost_ph_Iter* get_instance();
    // 0 with the next element (a new reference) in `out`, 1 at the end, else a Python error.
    int32_t move_next(void* handle, void** out) { return m_move_next(handle, out); }

private:
    PyHost_ph_Iter();
    int32_t (*m_move_next)(void*, void**) = nullptr;
};

class PyHost_ph_Iterable : public zk::InteropProxy {
public:
    static PyHost_ph_Iterable* get_instance();
    // Negative with a Python error pending; otherwise `out` holds the enumerator (or null).
    int32_t get_enumerator(void* handle, PyObjectOutArg* out) { return m_get_enumerator(handle, out); }
    void* create_instance_from_py_iterable(void* object) { return m_create_instance_from_py_iterable(object); }

private:
    PyHost_ph_Iterable();
    int32_t (*m_get_enumerator)(void*, PyObjectOutArg*) = nullptr;
    void* (*m_create_instance_from_py_iterable)(void*) = nullptr;
};

extern PyTypeObject wrpPye_tyds_FFFFFFFF_IDisposableWrapper;
extern PyTypeObject wrpPye_tyds_FFFFFFFF_IterWrapper;
extern PyTypeObject wrpPye_tyds_FFFFFFFF_IterableWrapper;

// The binding of a type's proxy: true with its message copied when it failed.
bool wrpPye_bltp_idisposable_is_not_valid(std::string& message);
bool wrpPye_bltp_iter_is_not_valid(std::string& message);
bool wrpPye_bltp_iterable_is_not_valid(std::string& message);

// The host state of a type: true with the TypeError set when the type is unusable.
bool wrpPye_uafn_idisposable_invalidate();
bool wrpPye_uafn_iter_invalidate();
bool wrpPye_uafn_iterable_invalidate();

PyObject* wrpPye_tpsb_idisposable_tp_new(PyTypeObject* type, PyObject* args, PyObject* kwds);
PyObject* wrpPye_tpsb_iter_tp_new(PyTypeObject* type, PyObject* args, PyObject* kwds);
PyObject* wrpPye_tpsb_iterable_tp_new(PyTypeObject* type, PyObject* args, PyObject* kwds);

// The context manager of a managed disposable (of `_IDisposableWrapper` and of every disposable API
// type): `__enter__` gives the object itself, `__exit__` disposes it and returns None.
PyObject* wrpPye_bltp_idisposable_enter(PyObject* self, PyObject* ignored);
PyObject* wrpPye_bltp_idisposable_exit(PyObject* self, PyObject* args);

// The iteration slot of `_IterableWrapper` and of every collection-like interop type: an
// `_IterWrapper` (or the enumerator's own registered type, when it lists `_IterWrapper` among
// its implicit interfaces) over the managed enumerator.
PyObject* wrpPye_tpsl_iterable_tp_iter(PyObject* self);


extern "C" {
// Converters ("O&" shape) to a managed IDisposable, IEnumerator or IEnumerable argument.
int wrpPye_conv_py_to_clr_idisposable(PyObject* obj, VariantArg* out);
int wrpPye_conv_py_to_clr_iter(PyObject* obj, VariantArg* out);
int wrpPye_conv_py_to_clr_iterable(PyObject* obj, VariantArg* out);
}
