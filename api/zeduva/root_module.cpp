// The root module zelkor.zeduva: its descriptor types and its sixteen namespace sub-modules,
// which the API types of each namespace fill.
#include "root_module.h"

#include <cstdlib>

#include "runtime/descriptors.h"
#include "runtime/enums.h"
#include "runtime/errors.h"
#include "runtime/version.h"

#include "runtime/wrapper_types.h"

// Generated from the module lists: the root's record, the namespace modules it adds, in order, and
// the optional ones (the scratch module of a test build) that it adds only when ZELKOR_SCRATCH is set.
extern const zk::Namespace zk_root_namespace;
extern const zk::Submodule zk_submodules[];
extern const zk::Submodule zk_optional_submodules[];

PyMethodDef zk::kNoModuleMethods[] = {{nullptr, nullptr, 0, nullptr}};

namespace {

// Readies the namespace's types, adds its enumerations and registers its classes and interfaces;
// false with the error set.
bool populate(PyObject* module, const zk::Namespace& space) {
    const zk::EnumEntry* enums = space.enums;
    const zk::Registration* types = space.types;
    if (zk::ready_types(types, space.foreign_first) < 0) return false;
    for (const zk::EnumEntry* entry = enums; entry->attribute; ++entry) {
        PyObject* type = zk::init_fault("build", entry->qualified) ? nullptr : entry->builder();
        if (!type) {
            PyShlErr_TypeInitializationInternalError(-1013, entry->qualified);
            return false;
        }
        if (zk::init_fault("add", entry->qualified) || PyModule_AddObject(module, entry->attribute, type) < 0) {
            PyShlErr_TypeInitializationInternalError(-1014, PyModule_GetName(module), entry->qualified);
            Py_DECREF(type);
            return false;
        }
    }
    return zk::register_types(module, types) >= 0;
}

// Creates each namespace module of the list and adds it to the root; false with the error set.
bool add_submodules(PyObject* root, const zk::Submodule* submodules) {
    for (const zk::Submodule* sub = submodules; sub->attribute; ++sub) {
        PyObject* child = sub->init();
        if (!child) return false;
        if (PyModule_AddObject(root, sub->attribute, child) < 0) {
            PyShlErr_ModuleInitializationInternalError(-1002, PyModule_GetName(root), PyModule_GetName(child));
            Py_DECREF(child);
            return false;
        }
    }
    return true;
}

}  // namespace

PyObject* zk::create_namespace(const Namespace& space) {
    PyModuleDef* def = space.def;
    PyObject* module = zk::init_fault("create", def->m_name) ? nullptr : PyModule_Create2(def, 1013);
    if (!module) {
        PyShlErr_ModuleInitializationInternalError(-1003, def->m_name);
        return nullptr;
    }
    for (const Nested* child = space.nested; child && child->attribute; ++child) {
        PyObject* sub = create_namespace(*child->space);
        if (!sub) {
            Py_DECREF(module);
            return nullptr;
        }
        if (PyModule_AddObject(module, child->attribute, sub) < 0) {
            PyShlErr_ModuleInitializationInternalError(-1002, def->m_name, child->space->def->m_name);
            Py_DECREF(sub);
            Py_DECREF(module);
            return nullptr;
        }
    }
    if (!populate(module, space)) {
        Py_DECREF(module);
        return nullptr;
    }
    return module;
}

PyObject* wrpPy_mlit_148E3D00_zeduva() {
    PyModuleDef* def = zk_root_namespace.def;
    PyObject* module = PyModule_Create2(def, 1013);
    if (!module) {
        PyShlErr_ModuleInitializationInternalError(-1003, def->m_name);
        return nullptr;
    }
    if (PyShModule_AddType(module, &wrpPye_tyds_FFFFFFFF_FieldDescr, "_FieldDescrType") < 0 ||
        PyShModule_AddType(module, &wrpPye_tyds_FFFFFFFF_MixMethodDescr, "_MixMethodDescrType") < 0) {
        Py_DECREF(module);
        return nullptr;
    }
    const char* scratch = getenv("ZELKOR_SCRATCH");
    if (!add_submodules(module, zk_submodules) ||
        (scratch && *scratch && !add_submodules(module, zk_optional_submodules))) {
        Py_DECREF(module);
        return nullptr;
    }
    if (!populate(module, zk_root_namespace)) {
        Py_DECREF(module);
        return nullptr;
    }
    return module;
}
