#include "wrapper_types.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "../host/host_environment.h"
#include "casts.h"
#include "descriptors.h"
#include "errors.h"
#include "guarded.h"
#include "interned.h"
#include "markers.h"
#include "sibling_capsules.h"
#include "type_registry.h"


namespace {

using zk::TypeKind;
using zk::TypeSpec;


PyObject* cannot_convert(const TypeSpec& spec, PyObject* value) {
    PyErr_Format(PyExc_TypeError, "cannot convert from  '%.100s' to '%.100s'", Py_TYPE(value)->tp_name,
                 spec.type->tp_name);
    return nullptr;
}

// The wrap function of the casts: a new wrapper of this very type (None for a null handle).
auto wrap_in(const TypeSpec& spec) {
    return [&spec](void* handle) { return fn_conv_clr_clsobj_to_py_clsobj(handle, spec.type); };
}

}  // namespace

void zk::TypeProxy::bind_type(const char* managed_class, TypeKind kind, std::initializer_list<MethodSlot> entries) {
    std::vector<MethodSlot> slots(entries);
    bind_type_slots(managed_class, kind, slots);
}

void zk::TypeProxy::bind_type_slots(const char* managed_class, TypeKind kind, std::vector<MethodSlot>& slots) {
    slots.push_back({"btp_TypeOf", slot_of(btp_TypeOf)});
    if (kind == TypeKind::Class) {
        slots.push_back({"btp_CastTo", slot_of(btp_CastTo)});
        slots.push_back({"btp_ReInterpretObj", slot_of(btp_ReInterpretObj)});
        slots.push_back({"btp_CastAs", slot_of(btp_CastAs_handle)});
        slots.push_back({"btp_IsAssignable", slot_of(btp_IsAssignable_handle)});
    } else if (kind == TypeKind::Interface) {
        slots.push_back({"btp_CastTo", slot_of(btp_CastTo)});
        slots.push_back({"btp_CastAs", slot_of(btp_CastAs_variant)});
        slots.push_back({"btp_IsAssignable", slot_of(btp_IsAssignable_variant)});
    }
    bind(managed_class, slots.data(), slots.size());
}

void zk::TypeProxy::bind_entries(const char* managed_class, TypeKind kind, const char* const* names, void** entries,
                                 size_t count) {
    own_entries = entries;
    std::vector<MethodSlot> slots;
    slots.reserve(count);
    for (size_t i = 0; i < count; ++i) slots.push_back({names[i], &entries[i]});
    bind_type_slots(managed_class, kind, slots);
}

PyHostState zk::aggregate_host_state(const ProxyBase& proxy, std::initializer_list<IsNotValid> references) {
    PyHostState state = host_state_of(proxy);
    if (state.invalid) return state;
    for (IsNotValid reference : references) {
        if (reference(state.message)) {
            state.invalid = true;
            state.referenced = true;
            break;
        }
    }
    return state;
}

bool zk::state_is_not_valid(const PyHostState& state, std::string& message) {
    if (state.invalid) message = state.message;
    return state.invalid;
}

bool zk::proxy_is_not_valid(const ProxyBase& proxy, std::string& message) {
    if (proxy.is_not_valid()) message = proxy.error_msg();
    return proxy.is_not_valid();
}

PyObject* zk::type_new(const TypeSpec& spec, PyTypeObject* type, PyObject* args, PyObject* kwds) noexcept {
    return zk::guarded([&]() -> PyObject* {
        if (spec.guard()) return nullptr;
        PyObject* object = PyType_GenericNew(type, args, kwds);
        if (object) reinterpret_cast<PyClrObject*>(object)->handle = nullptr;
        return object;
    });
}

PyObject* zk::builtin_type_of(const TypeSpec& spec) noexcept {
    return zk::guarded([&]() -> PyObject* {
        if (spec.guard()) return nullptr;
        void* handle = nullptr;
        spec.proxy()->btp_TypeOf(&handle);
        if (PyErr_Occurred()) return nullptr;
        return wrpPyl_convcaps_clr_to_py_C08ECFAB_Type(handle);
    });
}

PyObject* zk::builtin_cast_to(const TypeSpec& spec, PyObject* value) noexcept {
    if (spec.kind == TypeKind::StaticClass) return empty_cast();
    return zk::guarded([&]() -> PyObject* {
        if (spec.guard()) return nullptr;
        VariantArg source;
        if (!fn_conv_py_obj_to_clr_gen_handle(value, &source)) return empty_cast();
        return zk::managed_cast<void*>([&](void** out) { return spec.proxy()->btp_CastTo(&source, out); },
                                       wrap_in(spec));
    });
}

PyObject* zk::builtin_cast_from(PyObject*, PyObject*) { return empty_cast(); }

PyObject* zk::builtin_reinterpret_obj(const TypeSpec& spec, PyObject* value) noexcept {
    if (spec.kind != TypeKind::Class) return cannot_convert(spec, value);
    return zk::guarded([&]() -> PyObject* {
        if (spec.guard()) return nullptr;
        void* object = nullptr;
        if (!reinterpret_source(value, &object)) return nullptr;
        return zk::managed_reinterpret<void*>(
            [&](void** out) { return spec.proxy()->btp_ReInterpretObj(object, out); }, wrap_in(spec));
    });
}

PyObject* zk::builtin_cast_as(const TypeSpec& spec, PyObject* value) noexcept {
    if (spec.kind == TypeKind::StaticClass) return empty_cast();
    return zk::guarded([&]() -> PyObject* {
        if (spec.guard()) return nullptr;
        if (spec.kind == TypeKind::Class) {
            void* source = nullptr;
            if (!fn_conv_py_obj_to_clr_refobj_not_null_handle(value, &source)) return empty_cast();
            return zk::managed_cast<void*>([&](void** out) { return spec.proxy()->btp_CastAs_handle(source, out); },
                                           wrap_in(spec));
        }
        VariantArg source;
        if (!fn_conv_py_obj_to_clr_gen_not_null_handle(value, &source)) return empty_cast();
        return zk::managed_cast<void*>([&](void** out) { return spec.proxy()->btp_CastAs_variant(&source, out); },
                                       wrap_in(spec));
    });
}

PyObject* zk::builtin_is_assignable(const TypeSpec& spec, PyObject* value) noexcept {
    if (spec.kind == TypeKind::StaticClass) Py_RETURN_FALSE;
    return zk::guarded([&]() -> PyObject* {
        if (spec.guard()) return nullptr;
        int32_t assignable = 0;
        if (spec.kind == TypeKind::Class) {
            void* source = nullptr;
            if (!fn_conv_py_obj_to_clr_refobj_not_null_handle(value, &source)) Py_RETURN_FALSE;
            assignable = spec.proxy()->btp_IsAssignable_handle(source);
        } else {
            VariantArg source;
            if (!fn_conv_py_obj_to_clr_gen_not_null_handle(value, &source)) Py_RETURN_FALSE;
            assignable = spec.proxy()->btp_IsAssignable_variant(&source);
        }
        if (PyErr_Occurred()) return nullptr;
        return PyBool_FromLong(assignable != 0);
    });
}

int zk::class_to_clr(const TypeSpec& spec, const char* name, PyObject* value, void** out) noexcept {
    if (value == Py_None) {
        *out = nullptr;
        return 1;
    }
    if (PyObject_TypeCheck(value, spec.type)) {
        *out = reinterpret_cast<PyClrObject*>(value)->handle;
        return 1;
    }
    void* handle = nullptr;
    if (fn_conv_py_obj_to_clr_refobj_not_null_handle(value, &handle)) {
        try {
            if (spec.guard()) return 0;
        } catch (...) {
            zk_set_error_from_current_exception();
            return 0;
        }
        int32_t assignable = spec.proxy()->btp_IsAssignable_handle(handle);
        if (PyErr_Occurred()) return 0;
        if (assignable) {
            *out = handle;
            return 1;
        }
    }
    PyErr_Format(PyExc_TypeError, "can't build %s value from '%s'", name, Py_TYPE(value)->tp_name);
    return 0;
}

int zk::interface_to_clr(const TypeSpec& spec, const char* name, PyObject* value, VariantArg* out) noexcept {
    if (value == Py_None) {
        out->kind = 0;
        out->value = 0;
        return 1;
    }
    int kind = 0;
    if (Py_TYPE(value) == spec.type ||
        (fn_is_this_module_clr_instance(value, &kind) && fn_contains_additional_ifc_markattr(value, spec.type))) {
        out->kind = kind;
        out->value = reinterpret_cast<int64_t>(reinterpret_cast<PyClrObject*>(value)->handle);
        return 1;
    }
    VariantArg source;
    if (fn_conv_py_obj_to_clr_gen_not_null_handle(value, &source)) {
        try {
            if (spec.guard()) return 0;
        } catch (...) {
            zk_set_error_from_current_exception();
            return 0;
        }
        int32_t assignable = spec.proxy()->btp_IsAssignable_variant(&source);
        if (PyErr_Occurred()) return 0;
        if (assignable) {
            *out = source;
            return 1;
        }
    }
    PyErr_Format(PyExc_TypeError, "can't build %s value from '%s'", name, Py_TYPE(value)->tp_name);
    return 0;
}

PyObject* zk::result_object(PyObject* value) {
    if (PyErr_Occurred()) {
        Py_XDECREF(value);
        return nullptr;
    }
    if (!value) Py_RETURN_NONE;
    return value;
}

int zk::refuse_delete(PyObject* self, const char* name) {
    PyErr_Format(PyExc_TypeError, "can't delete the '%s' attribute of '%.100s' objects", name, Py_TYPE(self)->tp_name);
    return -1;
}

namespace {
char no_match_marker;
}  // namespace

PyObject* const zk::kNoMatch = reinterpret_cast<PyObject*>(&no_match_marker);

namespace {

bool ready(PyTypeObject* type) {
    if (!zk::init_fault("ready", type->tp_name) && PyType_Ready(type) >= 0) return true;
    PyShlErr_TypeInitializationInternalError(-1015, type->tp_name);
    return false;
}

bool is_own(const zk::Registration* registrations, PyTypeObject* type) {
    for (const zk::Registration* r = registrations; r->attribute; ++r)
        if (r->type == type) return true;
    return false;
}

}  // namespace

#ifdef ZK_INIT_FAULTS
bool zk::init_fault(const char* step, const char* name) {
    const char* fault = std::getenv("ZELKOR_INIT_FAULT");
    if (!fault) return false;
    size_t length = std::strlen(step);
    if (std::strncmp(fault, step, length) != 0 || fault[length] != ':' || std::strcmp(fault + length + 1, name) != 0)
        return false;
    PyErr_Format(PyExc_RuntimeError, "injected failure of the %s step for %s", step, name);
    return true;
}
#else
bool zk::init_fault(const char*, const char*) { return false; }
#endif

int zk::ready_types(const Registration* registrations, bool foreign_first) {
    // The interface sets may name types of other modules (the interop wrappers among them), which
    // must be ready before they go into a set; readying a ready type succeeds at once.
    if (foreign_first) {
        // The other modules' types first, in the order they first occur, then the module's own.
        for (const Registration* r = registrations; r->attribute; ++r)
            for (size_t i = 0; i < r->interface_count; ++i)
                if (!is_own(registrations, r->interfaces[i]) && !ready(r->interfaces[i])) return -1;
    }
    for (const Registration* r = registrations; r->attribute; ++r) {
        if (!ready(r->type)) return -1;
        if (foreign_first) continue;
        for (size_t i = 0; i < r->interface_count; ++i)
            if (!ready(r->interfaces[i])) return -1;
    }
    return 0;
}

bool zk::mark_and_add_type(PyObject* module, const char* module_name, const char* attribute, PyTypeObject* type,
                           PyTypeObject* const* interfaces, size_t count) {
    if (count != 0) {
        if (init_fault("additional", type->tp_name) ||
            !set_interface_set(type, PyWrpIdMarkattr_AdditionalInterfaces, interfaces, count)) {
            PyShlErr_TypeInitializationInternalError(-1017, type->tp_name);
            return false;
        }
        if (init_fault("implicit", type->tp_name) ||
            !set_interface_set(type, PyWrpIdMarkattr_ImplicitInterfaces, interfaces, count)) {
            PyShlErr_TypeInitializationInternalError(-1018, type->tp_name);
            return false;
        }
    }
    if (init_fault("host", type->tp_name) || !fn_set_obj_type_host_markattr(type)) {
        PyShlErr_TypeInitializationInternalError(-1016, type->tp_name);
        return false;
    }
    if (init_fault("castable", type->tp_name) || !fn_set_castable_type_markattr(type, Py_None)) {
        PyShlErr_TypeInitializationInternalError(-1021, type->tp_name);
        return false;
    }
    Py_INCREF(type);
    if (init_fault("add", type->tp_name) || PyModule_AddObject(module, attribute, reinterpret_cast<PyObject*>(type)) < 0) {
        Py_DECREF(type);
        PyShlErr_TypeInitializationInternalError(-1014, module_name, type->tp_name);
        return false;
    }
    return true;
}

int zk::register_types(PyObject* module, const Registration* registrations) {
    const char* module_name = PyModule_GetName(module);
    if (!module_name) return -1;
    for (const Registration* r = registrations; r->attribute; ++r) {
        PyTypeObject* type = r->type;
        // The key is a temporary copy; the registry keeps its own. Exhausted memory ends the
        // initialisation like a failing step.
        try {
            if (init_fault("key", type->tp_name)) throw std::bad_alloc();
            PyWrpTypesMap::get_instance()->add(std::u16string(r->key), type);
        } catch (const std::bad_alloc&) {
            PyErr_NoMemory();
            return -1;
        }
        if (!mark_and_add_type(module, module_name, r->attribute, type, r->interfaces, r->interface_count)) return -1;
        if (r->install_static && r->install_static() < 0) return -1;
    }
    return 0;
}

int zk::init_result(PyObject* self, void* handle) {
    if (PyErr_Occurred()) {
        if (handle) ExchangeHost::get_instance()->free_instance(handle);
        return -1;
    }
    store_handle(self, handle);
    return 0;
}

PyObject* zk::result_class(void* handle, PyTypeObject* declared, bool derived) {
    if (PyErr_Occurred()) {
        if (handle) ExchangeHost::get_instance()->free_instance(handle);
        return nullptr;
    }
    return derived ? fn_conv_clr_clsobj_to_py_derived(handle, declared) : fn_conv_clr_clsobj_to_py_clsobj(handle, declared);
}

PyObject* zk::result_interface(const PyObjectOutArg& out, PyObject* (*convert)(const PyObjectOutArg&)) {
    if (PyErr_Occurred()) {
        if (out.value) ExchangeHost::get_instance()->free_instance(out.value);
        return nullptr;
    }
    return convert(out);
}

PyObject* zk::result_interface_as(const PyObjectOutArg& out, PyTypeObject* declared) {
    if (PyErr_Occurred()) {
        if (out.value) ExchangeHost::get_instance()->free_instance(out.value);
        return nullptr;
    }
    return fn_conv_clr_ifcimpl_to_py_ifcimpl(out, declared);
}

PyObject* zk::result_collection(const PyCollectionArg& out, PyTypeObject* declared) {
    if (PyErr_Occurred()) {
        if (out.out.value && out.kind != 2) ExchangeHost::get_instance()->free_instance(out.out.value);
        return nullptr;
    }
    return fn_conv_clr_ifcimpl_to_py_ifcimpl_wps(out, declared);
}

PyTypeObject zk::make_collection_type(PyTypeObject type, PySequenceMethods* sequence, PyMappingMethods* mapping,
                                      getiterfunc iter) {
    type.tp_as_sequence = sequence;
    type.tp_as_mapping = mapping;
    type.tp_iter = iter;
    return type;
}

PyObject* zk::fail_from_exception() noexcept {
    zk_set_error_from_current_exception();
    return nullptr;
}

PyTypeObject zk::make_wrapper_type(const char* name, PyTypeObject* base, PyMethodDef* methods, PyGetSetDef* getset,
                                   newfunc tp_new, initproc tp_init) {
    PyTypeObject type = {PyVarObject_HEAD_INIT(nullptr, 0)};
    type.tp_name = name;
    type.tp_basicsize = sizeof(PyClrObject);
    type.tp_dealloc = wrapClrObject_tp_dealloc;
    type.tp_repr = wrapClrObject_str;
    type.tp_hash = wrapClrObject_hash;
    type.tp_flags = Py_TPFLAGS_DEFAULT;
    type.tp_richcompare = wrapClrObject_tp_richcompare;
    type.tp_methods = methods;
    type.tp_getset = getset;
    type.tp_base = base;
    type.tp_init = tp_init;
    type.tp_alloc = PyType_GenericAlloc;
    type.tp_new = tp_new;
    return type;
}

int zk::install_static_fields(PyTypeObject* type, PyGetSetDef* const* fields, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        PyObject* descr = init_fault("static", type->tp_name) ? nullptr : PyShDescr_NewStaticField(type, fields[i]);
        if (!descr || PyDict_SetItemString(type->tp_dict, fields[i]->name, descr) < 0) {
            Py_XDECREF(descr);
            PyShlErr_TypeInitializationInternalError(-1020, type->tp_name, fields[i]->name);
            return -1;
        }
        Py_DECREF(descr);
    }
    PyType_Modified(type);
    return 0;
}

bool zk::reinterpret_source(PyObject* value, void** handle) {
    if (wrpPyl_trancaps_py_to_clr_359C4ED8_Object(value, handle)) return true;
    PyErr_Clear();
    PyErr_Format(PyExc_TypeError, "_reinterpret_obj() expects a .Net Object argument, got a %.100s object",
                 Py_TYPE(value)->tp_name);
    return false;
}
