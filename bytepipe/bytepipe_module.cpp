// The entry point of zelkor.bytepipe, its module initialisation and its empty generic module.
#include <Python.h>

#include "../interop/common_wrappers.h"
#include "../runtime/callback_tables.h"
#include "../runtime/descriptors.h"
#include "../runtime/errors.h"
#include "../runtime/sibling_capsules.h"
#include "../runtime/version.h"
#include "../startup/start_up.h"
#include "bytepipe/file_enums.h"
#include "buffer_stream.h"

namespace {

PyMethodDef no_module_methods[] = {{nullptr, nullptr, 0, nullptr}};
PyModuleDef wrpPy_mlds_37FB89B0_bytepipe = {PyModuleDef_HEAD_INIT, "zelkor.bytepipe", nullptr, -1, no_module_methods};
PyModuleDef wrpPygn_mlds_FFFFFF_generic_wrappers = {PyModuleDef_HEAD_INIT, "zelkor.bytepipe._wrpgen._generic",
                                                    nullptr, -1, no_module_methods};

// This module instantiates no generic element types.
void* const m_all_pygn_generic_callbacks[1] = {nullptr};

// Capsule records of the enumeration converters: slot 0 Python to managed, slot 1 managed to
// Python. They live as long as the process.
void* capi_capsule_items_0[2];
void* capi_capsule_items_1[2];
void* capi_capsule_items_2[2];

struct EnumEntry {
    PyObject* (*builder)();
    const char* attribute;
    const char* qualified;
    void** record;
    void* to_clr;
    void* to_py;
    const char* capsule;
    const char* capsule_attribute;
};

int wrpPyl_ciap_37FB89B0_bytepipe() {
    using zk::slot;
    static const zk::CapsuleSlots typeview[] = {
        {"zelkor.typeview._C_APIT_Object", nullptr, slot(wrpPyl_convcaps_clr_to_py_359C4ED8_Object),
         slot(wrpPyl_trancaps_py_to_clr_359C4ED8_Object)},
        {"zelkor.typeview._C_APIT_Enum", nullptr, slot(wrpPyl_convcaps_clr_to_py_738AFABA_Enum), nullptr},
        {"zelkor.typeview._C_APIT_Type", nullptr, slot(wrpPyl_convcaps_clr_to_py_C08ECFAB_Type),
         slot(wrpPyl_trancaps_py_to_clr_C08ECFAB_Type)},
    };
    return zk::import_capsules("zelkor.bytepipe", "zelkor.typeview", zk::kReferencedVersion, typeview, 3);
}

PyObject* wrpPy_mlit_37FB89B0_bytepipe() {
    PyObject* module = PyModule_Create2(&wrpPy_mlds_37FB89B0_bytepipe, 1013);
    if (!module) {
        PyShlErr_ModuleInitializationInternalError(-1003, "zelkor.bytepipe");
        return nullptr;
    }
    if (PyShModule_AddType(module, &wrpPye_tyds_FFFFFFFF_FieldDescr, "_FieldDescrType") < 0 ||
        PyShModule_AddType(module, &wrpPye_tyds_FFFFFFFF_MixMethodDescr, "_MixMethodDescrType") < 0) {
        Py_DECREF(module);
        return nullptr;
    }
    const EnumEntry enums[] = {
        {wrpPy_eypi_8B64AC59_FileAccess, "FileAccess", "zelkor.bytepipe.FileAccess", capi_capsule_items_0,
         reinterpret_cast<void*>(wrpPy_conv_py_to_clr_8B64AC59_FileAccess),
         reinterpret_cast<void*>(wrpPy_conv_clr_to_py_8B64AC59_FileAccess), "zelkor.bytepipe._C_APIT_FileAccess",
         "_C_APIT_FileAccess"},
        {wrpPy_eypi_54938D61_FileMode, "FileMode", "zelkor.bytepipe.FileMode", capi_capsule_items_1,
         reinterpret_cast<void*>(wrpPy_conv_py_to_clr_54938D61_FileMode),
         reinterpret_cast<void*>(wrpPy_conv_clr_to_py_54938D61_FileMode), "zelkor.bytepipe._C_APIT_FileMode",
         "_C_APIT_FileMode"},
        {wrpPy_eypi_D5FD382E_SeekOrigin, "SeekOrigin", "zelkor.bytepipe.SeekOrigin", capi_capsule_items_2,
         reinterpret_cast<void*>(wrpPy_conv_py_to_clr_D5FD382E_SeekOrigin),
         reinterpret_cast<void*>(wrpPy_conv_clr_to_py_D5FD382E_SeekOrigin), "zelkor.bytepipe._C_APIT_SeekOrigin",
         "_C_APIT_SeekOrigin"},
    };
    for (const EnumEntry& entry : enums) {
        PyObject* type = entry.builder();
        if (!type) {
            PyShlErr_TypeInitializationInternalError(-1013, entry.qualified);
            Py_DECREF(module);
            return nullptr;
        }
        if (PyModule_AddObject(module, entry.attribute, type) < 0) {
            PyShlErr_TypeInitializationInternalError(-1014, "zelkor.bytepipe", entry.qualified);
            Py_DECREF(type);
            Py_DECREF(module);
            return nullptr;
        }
        entry.record[0] = entry.to_clr;
        entry.record[1] = entry.to_py;
        PyObject* capsule = PyCapsule_New(entry.record, entry.capsule, nullptr);
        if (!capsule || PyModule_AddObject(module, entry.capsule_attribute, capsule) < 0) {
            PyShlErr_ModuleInitializationInternalError(-1012, "zelkor.bytepipe", entry.capsule);
            Py_XDECREF(capsule);
            Py_DECREF(module);
            return nullptr;
        }
    }
    return module;
}

}  // namespace

PyObject* wrpPygn_mlit_FFFFFFFF_generic_wrappers() {
    PyObject* module = PyModule_Create2(&wrpPygn_mlds_FFFFFF_generic_wrappers, 1013);
    if (!module) PyShlErr_ModuleInitializationInternalError(-1003, wrpPygn_mlds_FFFFFF_generic_wrappers.m_name);
    return module;
}

void* const* get_all_pygn_generic_callbacks() { return m_all_pygn_generic_callbacks; }

PyMODINIT_FUNC PyInit_bytepipe() {
    static const zk::StartUp road = {
        "zelkor.bytepipe", "WrpInterop.Zelkor.BytePipe", "bytepipe", wrpPyl_ciap_37FB89B0_bytepipe,
        wrpPy_mlit_37FB89B0_bytepipe, PyShAddOn_Init,
    };
    return zk::run_start_up(road);
}
