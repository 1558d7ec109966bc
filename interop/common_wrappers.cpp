/*
 * Builds the `_wrpgen` module with its `_interop` and `_generic` children, and registers the
 * writers for object lists. The outer module is attached to the root first and then filled, each
 * child being built whole before it is attached. Ownership moves to the parent on attaching, so
 * later failures release nothing that is already attached. A null result at any stage ends the
 * build.
 */
#include "common_wrappers.h"

#include <initializer_list>

#include "../runtime/bytes.h"
#include "../runtime/callback_tables.h"
#include "../runtime/errors.h"
#include "../runtime/interned.h"
#include "../runtime/markers.h"
#include "../runtime/module_names.h"
#include "../runtime/wrapper_types.h"
#include "iteration.h"
#include "lists.h"
#include "stream.h"

namespace {

// The null entry ends the table; both modules share it, as they expose types and child modules but
// no functions.
PyMethodDef no_methods[] = {{nullptr, nullptr, 0, nullptr}};

// The size of -1 declares that the module keeps its state in globals, here static types, and not
// in memory of its own.
PyModuleDef interop_def = {PyModuleDef_HEAD_INIT, ZK_QUALIFIED("_wrpgen._interop"), nullptr, -1, no_methods};
PyModuleDef wrpgen_def = {PyModuleDef_HEAD_INIT, ZK_QUALIFIED("_wrpgen"), nullptr, -1, no_methods};

// One type of `_interop`, in the order of the module. A managed-object wrapper carries the
// host and castable markers and, when it names interfaces, both interface sets; the buffer view
// carries none of them.
struct InteropType {
    const char* name;
    PyTypeObject* type;
    bool managed;
    // This only views an array that lives as long as the `types` table, so an entry must not be
    // kept after the building function returns.
    std::initializer_list<PyTypeObject*> interfaces;
};

// Readies the type, marks it and adds it to the module under its name.
bool add_interop_type(PyObject* module, const InteropType& entry) {
    PyTypeObject* type = entry.type;
    if (PyType_Ready(type) < 0) {
        PyShlErr_TypeInitializationInternalError(-1015, type->tp_name);
        return false;
    }
    if (entry.managed) {
        return zk::mark_and_add_type(module, interop_def.m_name, entry.name, type, entry.interfaces.begin(),
                                     entry.interfaces.size());
    }
    // PyModule_AddObject takes over a reference only on success. The type is static, so the module
    // is given a reference of its own, which is taken back if adding fails.
    Py_INCREF(type);
    if (PyModule_AddObject(module, entry.name, reinterpret_cast<PyObject*>(type)) < 0) {
        Py_DECREF(type);
        PyShlErr_TypeInitializationInternalError(-1014, interop_def.m_name, type->tp_name);
        return false;
    }
    return true;
}

// Attaches `child` to `parent` under `name`, handing over the reference; releases it on failure.
bool attach(PyObject* parent, const char* name, PyObject* child) {
    if (PyModule_AddObject(parent, name, child) < 0) {
        // Reported before the release below, because the child's name may go away with the child.
        PyShlErr_ModuleInitializationInternalError(-1002, PyModule_GetName(parent), PyModule_GetName(child));
        Py_DECREF(child);
        return false;
    }
    return true;
}

}  // namespace

PyObject* wrpPye_mlit_FFFFFFFF_interop_wrappers() {
    PyObject* module = PyModule_Create2(&interop_def, 1013);
    if (!module) {
        PyShlErr_ModuleInitializationInternalError(-1003, interop_def.m_name);
        return nullptr;
    }
    PyTypeObject* const iterable = &wrpPye_tyds_FFFFFFFF_IterableWrapper;
    PyTypeObject* const collection = &wrpPye_tyds_FFFFFFFF_IColWrapper;
    PyTypeObject* const list = &wrpPye_tyds_FFFFFFFF_IListWrapper;
    // Order matters: a wrapper used as an interface stands before the entries that name it, so it
    // is ready when they are marked. `_IColWrapper`, for example, needs `_IterableWrapper` first.
    const InteropType types[] = {
        {"_IDisposableWrapper", &wrpPye_tyds_FFFFFFFF_IDisposableWrapper, true, {}},
        {"_IterWrapper", &wrpPye_tyds_FFFFFFFF_IterWrapper, true, {}},
        {"_IterableWrapper", iterable, true, {}},
        {"_IColWrapper", collection, true, {iterable}},
        {"_IListWrapper", list, true, {iterable, collection}},
        {"_RoColBaseWrapper", &wrpPye_tyds_FFFFFFFF_RoColBaseWrapper, true, {iterable, collection}},
        {"_ColBaseWrapper", &wrpPye_tyds_FFFFFFFF_ColBaseWrapper, true, {iterable, collection, list}},
        {"_ArrayWrapper", &wrpPye_tyds_FFFFFFFF_ArrayWrapper, true, {iterable, collection, list}},
        {"_ArrListWrapper", &wrpPye_tyds_FFFFFFFF_ArrListWrapper, true, {iterable, collection, list}},
        {"_ShlBufferView", &wrpPye_tyds_FFFFFFFF_ShlBufferView, false, {}},
        {"_StreamWrapper", &wrpPye_tyds_FFFFFFFF_StreamWrapper, true, {&wrpPye_tyds_FFFFFFFF_IDisposableWrapper}},
    };
    for (const InteropType& entry : types) {
        if (!add_interop_type(module, entry)) {
            // One failed type drops the whole module, and with it the module's references to the
            // types added before.
            Py_DECREF(module);
            return nullptr;
        }
    }
    return module;
}

PyObject* wrpPye_mlit_FFFFFFFF_common_wrappers(PyObject* root) {
    PyObject* wrpgen = PyModule_Create2(&wrpgen_def, 1013);
    if (!wrpgen) {
        PyShlErr_ModuleInitializationInternalError(-1003, wrpgen_def.m_name);
        return nullptr;
    }
    // On failure attach has already released the module. On success the root owns it, so the
    // returns below need no release, and the pointer returned at the end is borrowed from the
    // root.
    if (!attach(root, "_wrpgen", wrpgen)) return nullptr;
    PyObject* interop = wrpPye_mlit_FFFFFFFF_interop_wrappers();
    // A null child has to be caught before attach, which reads the child's name and releases it
    // without a null test.
    if (!interop || !attach(wrpgen, "_interop", interop)) return nullptr;
    PyObject* generic = wrpPygn_mlit_FFFFFFFF_generic_wrappers();
    if (!generic || !attach(wrpgen, "_generic", generic)) return nullptr;
    return wrpgen;
}

void zk::register_interop_callbacks() {
    // The writers are passed by position, so their order has to match the parameters of
    // set_olist_wrapper_writers.
    set_olist_wrapper_writers(fn_clbk_olist_write_clr_ilist, fn_clbk_olist_write_clr_arrlist,
                              fn_clbk_olist_write_clr_array);
}
