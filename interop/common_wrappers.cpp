#include "common_wrappers.h"

#include "../runtime/bytes.h"
#include "../runtime/errors.h"
#include "../runtime/module_names.h"

namespace {

PyMethodDef no_methods[] = {{nullptr, nullptr, 0, nullptr}};

PyModuleDef interop_def = {PyModuleDef_HEAD_INIT, ZK_QUALIFIED("_wrpgen._interop"), nullptr, -1, no_methods};
PyModuleDef wrpgen_def = {PyModuleDef_HEAD_INIT, ZK_QUALIFIED("_wrpgen"), nullptr, -1, no_methods};

// Readies a type and adds it to the module under its name.
bool add_interop_type(PyObject* module, PyTypeObject* type, const char* name) {
    if (PyType_Ready(type) < 0) {
        PyShlErr_TypeInitializationInternalError(-1015, type->tp_name);
        return false;
    }
    Py_INCREF(type);
    if (PyModule_AddObject(module, name, reinterpret_cast<PyObject*>(type)) < 0) {
        Py_DECREF(type);
        PyShlErr_TypeInitializationInternalError(-1014, interop_def.m_name, type->tp_name);
        return false;
    }
    return true;
}

// Attaches `child` to `parent` under `name`, handing over the reference; releases it on failure.
bool attach(PyObject* parent, const char* name, PyObject* child) {
    if (PyModule_AddObject(parent, name, child) < 0) {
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
    // The managed-object wrappers join the buffer view here as they are built; the view carries
    // no markers, so it is never taken for a wrapper of a managed object.
    if (!add_interop_type(module, &wrpPye_tyds_FFFFFFFF_ShlBufferView, "_ShlBufferView")) {
        Py_DECREF(module);
        return nullptr;
    }
    return module;
}

PyObject* wrpPye_mlit_FFFFFFFF_common_wrappers(PyObject* root) {
    PyObject* wrpgen = PyModule_Create2(&wrpgen_def, 1013);
    if (!wrpgen) {
        PyShlErr_ModuleInitializationInternalError(-1003, wrpgen_def.m_name);
        return nullptr;
    }
    if (!attach(root, "_wrpgen", wrpgen)) return nullptr;
    PyObject* interop = wrpPye_mlit_FFFFFFFF_interop_wrappers();
    if (!interop || !attach(wrpgen, "_interop", interop)) return nullptr;
    PyObject* generic = wrpPygn_mlit_FFFFFFFF_generic_wrappers();
    if (!generic || !attach(wrpgen, "_generic", generic)) return nullptr;
    return wrpgen;
}
