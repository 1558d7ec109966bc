// The root module zelkor.zeduva: its descriptor types and its sixteen namespace sub-modules,
// which the API types of each namespace fill.
#include "root_module.h"

#include <initializer_list>

#include "runtime/descriptors.h"
#include "runtime/enums.h"
#include "runtime/errors.h"
#include "runtime/version.h"

#include "runtime/wrapper_types.h"

// The root namespace's enumerations and its classes and interfaces, each in ascending ordinal
// order of their names (generated).
extern const zk::EnumEntry zk_enums_zeduva[];
extern const zk::Registration zk_types_zeduva[];

namespace {

PyMethodDef no_methods[] = {{nullptr, nullptr, 0, nullptr}};

#define ZK_MODULE_DEF(var, name) PyModuleDef var = {PyModuleDef_HEAD_INIT, name, nullptr, -1, no_methods};

ZK_MODULE_DEF(wrpPy_mlds_148E3D00_zeduva, "zelkor.zeduva")
ZK_MODULE_DEF(animation_def, "zelkor.zeduva.animation")
ZK_MODULE_DEF(charts_def, "zelkor.zeduva.charts")
ZK_MODULE_DEF(dom_def, "zelkor.zeduva.dom")
ZK_MODULE_DEF(dom_ole_def, "zelkor.zeduva.dom.ole")
ZK_MODULE_DEF(effects_def, "zelkor.zeduva.effects")
ZK_MODULE_DEF(export_def, "zelkor.zeduva.export")
ZK_MODULE_DEF(export_web_def, "zelkor.zeduva.export.web")
ZK_MODULE_DEF(export_xaml_def, "zelkor.zeduva.export.xaml")
ZK_MODULE_DEF(importing_def, "zelkor.zeduva.importing")
ZK_MODULE_DEF(ink_def, "zelkor.zeduva.ink")
ZK_MODULE_DEF(lowcode_def, "zelkor.zeduva.lowcode")
ZK_MODULE_DEF(mathtext_def, "zelkor.zeduva.mathtext")
ZK_MODULE_DEF(slideshow_def, "zelkor.zeduva.slideshow")
ZK_MODULE_DEF(smartart_def, "zelkor.zeduva.smartart")
ZK_MODULE_DEF(spreadsheet_def, "zelkor.zeduva.spreadsheet")
ZK_MODULE_DEF(theme_def, "zelkor.zeduva.theme")
ZK_MODULE_DEF(util_def, "zelkor.zeduva.util")
ZK_MODULE_DEF(vba_def, "zelkor.zeduva.vba")
ZK_MODULE_DEF(warnings_def, "zelkor.zeduva.warnings")

struct Nested {
    const char* attribute;
    PyModuleDef* def;
};

// Creates a namespace module and its nested modules; NULL with the error set and the module
// released on failure.
PyObject* create_namespace(PyModuleDef* def, std::initializer_list<Nested> nested = {}) {
    PyObject* module = PyModule_Create2(def, 1013);
    if (!module) {
        PyShlErr_ModuleInitializationInternalError(-1003, def->m_name);
        return nullptr;
    }
    for (const Nested& child : nested) {
        PyObject* sub = create_namespace(child.def);
        if (!sub) {
            Py_DECREF(module);
            return nullptr;
        }
        if (PyModule_AddObject(module, child.attribute, sub) < 0) {
            PyShlErr_ModuleInitializationInternalError(-1002, def->m_name, child.def->m_name);
            Py_DECREF(sub);
            Py_DECREF(module);
            return nullptr;
        }
    }
    return module;
}

}  // namespace

PyObject* wrpPy_mlit_FCF9FB4A_animation() { return create_namespace(&animation_def); }
PyObject* wrpPy_mlit_5DC23A17_charts() { return create_namespace(&charts_def); }
PyObject* wrpPy_mlit_942964A7_dom() { return create_namespace(&dom_def, {{"ole", &dom_ole_def}}); }
PyObject* wrpPy_mlit_D667CEBD_effects() { return create_namespace(&effects_def); }
PyObject* wrpPy_mlit_B6CE111B_export() {
    return create_namespace(&export_def, {{"web", &export_web_def}, {"xaml", &export_xaml_def}});
}
PyObject* wrpPy_mlit_AF5D836D_importing() { return create_namespace(&importing_def); }
PyObject* wrpPy_mlit_46AC4434_ink() { return create_namespace(&ink_def); }
PyObject* wrpPy_mlit_BB8A7CA3_lowcode() { return create_namespace(&lowcode_def); }
PyObject* wrpPy_mlit_B7B842FC_mathtext() { return create_namespace(&mathtext_def); }
PyObject* wrpPy_mlit_9E030F59_slideshow() { return create_namespace(&slideshow_def); }
PyObject* wrpPy_mlit_54DD1178_smartart() { return create_namespace(&smartart_def); }
PyObject* wrpPy_mlit_D4E7C261_spreadsheet() { return create_namespace(&spreadsheet_def); }
PyObject* wrpPy_mlit_AB7A101D_theme() { return create_namespace(&theme_def); }
PyObject* wrpPy_mlit_9E3E66AE_util() { return create_namespace(&util_def); }
PyObject* wrpPy_mlit_E7373FA0_vba() { return create_namespace(&vba_def); }
PyObject* wrpPy_mlit_E3B5973D_warnings() { return create_namespace(&warnings_def); }

PyObject* wrpPy_mlit_148E3D00_zeduva() {
    PyObject* module = PyModule_Create2(&wrpPy_mlds_148E3D00_zeduva, 1013);
    if (!module) {
        PyShlErr_ModuleInitializationInternalError(-1003, wrpPy_mlds_148E3D00_zeduva.m_name);
        return nullptr;
    }
    if (PyShModule_AddType(module, &wrpPye_tyds_FFFFFFFF_FieldDescr, "_FieldDescrType") < 0 ||
        PyShModule_AddType(module, &wrpPye_tyds_FFFFFFFF_MixMethodDescr, "_MixMethodDescrType") < 0) {
        Py_DECREF(module);
        return nullptr;
    }
    static const struct {
        const char* attribute;
        PyObject* (*init)();
    } submodules[] = {
        {"animation", wrpPy_mlit_FCF9FB4A_animation},     {"charts", wrpPy_mlit_5DC23A17_charts},
        {"dom", wrpPy_mlit_942964A7_dom},                 {"effects", wrpPy_mlit_D667CEBD_effects},
        {"export", wrpPy_mlit_B6CE111B_export},           {"importing", wrpPy_mlit_AF5D836D_importing},
        {"ink", wrpPy_mlit_46AC4434_ink},                 {"lowcode", wrpPy_mlit_BB8A7CA3_lowcode},
        {"mathtext", wrpPy_mlit_B7B842FC_mathtext},       {"slideshow", wrpPy_mlit_9E030F59_slideshow},
        {"smartart", wrpPy_mlit_54DD1178_smartart},       {"spreadsheet", wrpPy_mlit_D4E7C261_spreadsheet},
        {"theme", wrpPy_mlit_AB7A101D_theme},             {"util", wrpPy_mlit_9E3E66AE_util},
        {"vba", wrpPy_mlit_E7373FA0_vba},                 {"warnings", wrpPy_mlit_E3B5973D_warnings},
    };
    for (const auto& sub : submodules) {
        PyObject* child = sub.init();
        if (!child) {
            Py_DECREF(module);
            return nullptr;
        }
        if (PyModule_AddObject(module, sub.attribute, child) < 0) {
            PyShlErr_ModuleInitializationInternalError(-1002, wrpPy_mlds_148E3D00_zeduva.m_name,
                                                       PyModule_GetName(child));
            Py_DECREF(child);
            Py_DECREF(module);
            return nullptr;
        }
    }
    if (zk::ready_types(zk_types_zeduva) < 0) {
        Py_DECREF(module);
        return nullptr;
    }
    for (const zk::EnumEntry* entry = zk_enums_zeduva; entry->attribute; ++entry) {
        PyObject* type = entry->builder();
        if (!type) {
            PyShlErr_TypeInitializationInternalError(-1013, entry->qualified);
            Py_DECREF(module);
            return nullptr;
        }
        if (PyModule_AddObject(module, entry->attribute, type) < 0) {
            PyShlErr_TypeInitializationInternalError(-1014, wrpPy_mlds_148E3D00_zeduva.m_name, entry->qualified);
            Py_DECREF(type);
            Py_DECREF(module);
            return nullptr;
        }
    }
    if (zk::register_types(module, zk_types_zeduva) < 0) {
        Py_DECREF(module);
        return nullptr;
    }
    return module;
}
