// The root module zelkor.zeduva: its descriptor types and its sixteen namespace sub-modules,
// which the API types of each namespace fill.
#include "root_module.h"

#include "runtime/descriptors.h"
#include "runtime/enums.h"
#include "runtime/errors.h"
#include "runtime/version.h"

#include "runtime/wrapper_types.h"

// Generated from the module list: the root's record and the namespace modules it adds, in order.
extern const zk::Namespace zk_root_namespace;
extern const zk::Submodule zk_submodules[];

PyMethodDef zk::kNoModuleMethods[] = {{nullptr, nullptr, 0, nullptr}};

namespace {

// Readies the namespace's types, adds its enumerations and registers its classes and interfaces;
// false with the error set.
bool populate(PyObject* module, const zk::EnumEntry* enums, const zk::Registration* types) {
    if (zk::ready_types(types) < 0) return false;
    for (const zk::EnumEntry* entry = enums; entry->attribute; ++entry) {
        PyObject* type = entry->builder();
        if (!type) {
            PyShlErr_TypeInitializationInternalError(-1013, entry->qualified);
            return false;
        }
        if (PyModule_AddObject(module, entry->attribute, type) < 0) {
            PyShlErr_TypeInitializationInternalError(-1014, PyModule_GetName(module), entry->qualified);
            Py_DECREF(type);
            return false;
        }
    }
    return zk::register_types(module, types) >= 0;
}

}  // namespace

PyObject* zk::create_namespace(const Namespace& space) {
    PyModuleDef* def = space.def;
    PyObject* module = PyModule_Create2(def, 1013);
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
    if (!populate(module, space.enums, space.types)) {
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
    for (const zk::Submodule* sub = zk_submodules; sub->attribute; ++sub) {
        PyObject* child = sub->init();
        if (!child) {
            Py_DECREF(module);
            return nullptr;
        }
        if (PyModule_AddObject(module, sub->attribute, child) < 0) {
            PyShlErr_ModuleInitializationInternalError(-1002, def->m_name, PyModule_GetName(child));
            Py_DECREF(child);
            Py_DECREF(module);
            return nullptr;
        }
    }
    if (!populate(module, zk_root_namespace.enums, zk_root_namespace.types)) {
        Py_DECREF(module);
        return nullptr;
    }
    return module;
}
