// The root module zelkor.zeduva: its descriptor types and its sixteen namespace sub-modules,
// which the API types of each namespace fill.
#include "root_module.h"

#include <initializer_list>

#include "runtime/descriptors.h"
#include "runtime/enums.h"
#include "runtime/errors.h"
#include "runtime/version.h"

#include "runtime/wrapper_types.h"

// Each namespace's enumerations and its classes and interfaces, each in ascending ordinal order of
// their names (generated).
#define ZK_NAMESPACE_TABLES(leaf)                 \
    extern const zk::EnumEntry zk_enums_##leaf[]; \
    extern const zk::Registration zk_types_##leaf[];
ZK_NAMESPACE_TABLES(zeduva)
ZK_NAMESPACE_TABLES(animation)
ZK_NAMESPACE_TABLES(charts)
ZK_NAMESPACE_TABLES(dom)
ZK_NAMESPACE_TABLES(dom_ole)
ZK_NAMESPACE_TABLES(effects)
ZK_NAMESPACE_TABLES(export)
ZK_NAMESPACE_TABLES(export_web)
ZK_NAMESPACE_TABLES(export_xaml)
ZK_NAMESPACE_TABLES(importing)
ZK_NAMESPACE_TABLES(ink)
ZK_NAMESPACE_TABLES(lowcode)
ZK_NAMESPACE_TABLES(mathtext)
ZK_NAMESPACE_TABLES(slideshow)
ZK_NAMESPACE_TABLES(smartart)
ZK_NAMESPACE_TABLES(spreadsheet)
ZK_NAMESPACE_TABLES(theme)
ZK_NAMESPACE_TABLES(util)
ZK_NAMESPACE_TABLES(vba)
ZK_NAMESPACE_TABLES(warnings)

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

struct Namespace {
    PyModuleDef* def;
    const zk::EnumEntry* enums;
    const zk::Registration* types;
};

struct Nested {
    const char* attribute;
    Namespace space;
};

#define ZK_NAMESPACE(def, leaf) Namespace{&def, zk_enums_##leaf, zk_types_##leaf}

// Creates a namespace module with its types and its nested modules; NULL with the error set and
// the module released on failure.
PyObject* create_namespace(const Namespace& space, std::initializer_list<Nested> nested = {}) {
    PyModuleDef* def = space.def;
    PyObject* module = PyModule_Create2(def, 1013);
    if (!module) {
        PyShlErr_ModuleInitializationInternalError(-1003, def->m_name);
        return nullptr;
    }
    for (const Nested& child : nested) {
        PyObject* sub = create_namespace(child.space);
        if (!sub) {
            Py_DECREF(module);
            return nullptr;
        }
        if (PyModule_AddObject(module, child.attribute, sub) < 0) {
            PyShlErr_ModuleInitializationInternalError(-1002, def->m_name, child.space.def->m_name);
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

}  // namespace

PyObject* wrpPy_mlit_FCF9FB4A_animation() { return create_namespace(ZK_NAMESPACE(animation_def, animation)); }
PyObject* wrpPy_mlit_5DC23A17_charts() { return create_namespace(ZK_NAMESPACE(charts_def, charts)); }
PyObject* wrpPy_mlit_942964A7_dom() { return create_namespace(ZK_NAMESPACE(dom_def, dom), {{"ole", ZK_NAMESPACE(dom_ole_def, dom_ole)}}); }
PyObject* wrpPy_mlit_D667CEBD_effects() { return create_namespace(ZK_NAMESPACE(effects_def, effects)); }
PyObject* wrpPy_mlit_B6CE111B_export() {
    return create_namespace(ZK_NAMESPACE(export_def, export), {{"web", ZK_NAMESPACE(export_web_def, export_web)},
                                                                  {"xaml", ZK_NAMESPACE(export_xaml_def, export_xaml)}});
}
PyObject* wrpPy_mlit_AF5D836D_importing() { return create_namespace(ZK_NAMESPACE(importing_def, importing)); }
PyObject* wrpPy_mlit_46AC4434_ink() { return create_namespace(ZK_NAMESPACE(ink_def, ink)); }
PyObject* wrpPy_mlit_BB8A7CA3_lowcode() { return create_namespace(ZK_NAMESPACE(lowcode_def, lowcode)); }
PyObject* wrpPy_mlit_B7B842FC_mathtext() { return create_namespace(ZK_NAMESPACE(mathtext_def, mathtext)); }
PyObject* wrpPy_mlit_9E030F59_slideshow() { return create_namespace(ZK_NAMESPACE(slideshow_def, slideshow)); }
PyObject* wrpPy_mlit_54DD1178_smartart() { return create_namespace(ZK_NAMESPACE(smartart_def, smartart)); }
PyObject* wrpPy_mlit_D4E7C261_spreadsheet() { return create_namespace(ZK_NAMESPACE(spreadsheet_def, spreadsheet)); }
PyObject* wrpPy_mlit_AB7A101D_theme() { return create_namespace(ZK_NAMESPACE(theme_def, theme)); }
PyObject* wrpPy_mlit_9E3E66AE_util() { return create_namespace(ZK_NAMESPACE(util_def, util)); }
PyObject* wrpPy_mlit_E7373FA0_vba() { return create_namespace(ZK_NAMESPACE(vba_def, vba)); }
PyObject* wrpPy_mlit_E3B5973D_warnings() { return create_namespace(ZK_NAMESPACE(warnings_def, warnings)); }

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
    if (!populate(module, zk_enums_zeduva, zk_types_zeduva)) {
        Py_DECREF(module);
        return nullptr;
    }
    return module;
}
