// The generic wrappers module of zelkor.zeduva and its element callback table.
#include "../interop/common_wrappers.h"
#include "../interop/iteration.h"
#include "../interop/lists.h"
#include "../runtime/callback_tables.h"
#include "../runtime/errors.h"
#include "../runtime/interned.h"
#include "../runtime/markers.h"
#include "../runtime/module_names.h"
#include "../runtime/wrapper_types.h"
#include "registration.h"

namespace {
// The table holds only its terminator because the module exposes no functions, just the types
// added during initialization.
PyMethodDef wrpPygn_mlmd_FFFFFF_generic_wrappers[] = {{nullptr, nullptr, 0, nullptr}};
PyModuleDef wrpPygn_mlds_FFFFFF_generic_wrappers = {
    PyModuleDef_HEAD_INIT, ZK_QUALIFIED("_wrpgen._generic"), nullptr, -1, wrpPygn_mlmd_FFFFFF_generic_wrappers};


// Both interface sets of a type of the family.
struct Interfaces {
    PyTypeObject* const* types;
    // The count travels with the pointer because the arrays carry no terminator; it must match the
    // array that interfaces_of picks.
    size_t count;
};

// The arrays are static so that the returned pointer stays valid after the call.
Interfaces interfaces_of(zk::gen::Family family) {
    static PyTypeObject* const iter[] = {&wrpPye_tyds_FFFFFFFF_IDisposableWrapper, &wrpPye_tyds_FFFFFFFF_IterWrapper};
    static PyTypeObject* const iterable[] = {&wrpPye_tyds_FFFFFFFF_IterableWrapper};
    static PyTypeObject* const array[] = {&wrpPye_tyds_FFFFFFFF_IListWrapper, &wrpPye_tyds_FFFFFFFF_IColWrapper,
                                          &wrpPye_tyds_FFFFFFFF_IterableWrapper};
    switch (family) {
        case zk::gen::Family::Iter:
            return {iter, 2};
        case zk::gen::Family::Array:
            return {array, 3};
        // Covers Iterable and List, which both pass for an enumerable only. A new family would
        // land here silently, with one interface.
        default:
            return {iterable, 1};
    }
}

}  // namespace

// Builds the module in two passes over zk_generic_types, each ending at the entry whose name is
// null. On failure the module reference is dropped and NULL returned, so the caller never gets a
// partly filled module.
PyObject* wrpPygn_mlit_FFFFFFFF_generic_wrappers() {
    PyObject* module = PyModule_Create2(&wrpPygn_mlds_FFFFFF_generic_wrappers, 1013);
    if (!module) {
        PyShlErr_ModuleInitializationInternalError(-1003, wrpPygn_mlds_FFFFFF_generic_wrappers.m_name);
        return nullptr;
    }
    // Every type is ready before the first marker is written.
    for (const zk::gen::Registration* entry = zk_generic_types; entry->name; ++entry) {
        if (PyType_Ready(entry->type) < 0) {
            PyShlErr_TypeInitializationInternalError(-1015, entry->type->tp_name);
            Py_DECREF(module);
            return nullptr;
        }
    }
    for (const zk::gen::Registration* entry = zk_generic_types; entry->name; ++entry) {
        Interfaces sets = interfaces_of(entry->family);
        // Uses the entry's own name for registration, while the readiness error above reports
        // tp_name. The interface set depends on the family: an Array entry passes three types, an
        // Iter entry two.
        if (!zk::mark_and_add_type(module, wrpPygn_mlds_FFFFFF_generic_wrappers.m_name, entry->name, entry->type,
                                   sets.types, sets.count)) {
            Py_DECREF(module);
            return nullptr;
        }
    }
    return module;
}

// Hands out the table itself, not a copy. Its order is a contract with the managed side, so
// entries can't be rearranged here alone.
void* const* get_all_pygn_generic_callbacks() { return m_all_py_generic_callbacks; }
