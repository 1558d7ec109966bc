#include "pattern.h"

#include <vector>

#include "../runtime/casts.h"
#include "../runtime/clr_object.h"
#include "../runtime/errors.h"
#include "../runtime/guarded.h"
#include "../runtime/markers.h"
#include "../runtime/sibling_capsules.h"
#include "../runtime/variants.h"
#include "../runtime/wrapper_types.h"

void zk::InteropProxy::bind_interop(const char* managed_class, std::initializer_list<MethodSlot> own,
                                    InteropForm form) {
    std::vector<MethodSlot> slots(own);
    if (form == InteropForm::Interface) {
        slots.push_back({"btp_IsAssignable", slot_of(m_is_assignable_variant)});
        slots.push_back({"btp_TypeOf", slot_of(m_type_of)});
        slots.push_back({"btp_CastTo", slot_of(m_cast_to)});
    } else {
        slots.push_back({"btp_IsAssignable", slot_of(m_is_assignable_handle)});
        slots.push_back({"btp_TypeOf", slot_of(m_type_of)});
        slots.push_back({"btp_CastTo", slot_of(m_cast_to)});
        slots.push_back({"btp_ReInterpretObj", slot_of(m_reinterpret)});
    }
    slots.push_back({"btp_CastAs", slot_of(m_cast_as)});
    bind(managed_class, slots.data(), slots.size());
}

PyTypeObject zk::make_interop_type(const char* name, PyMethodDef* methods, newfunc tp_new) {
    PyTypeObject type = make_wrapper_type(name, nullptr, methods, nullptr, tp_new, wrapClrObject_tp_init_fault);
    type.tp_repr = nullptr;  // the interpreter's default representation
    return type;
}

PyObject* zk::interop_type_new(const InteropSpec& spec, PyTypeObject* type) noexcept {
    return guarded([&]() -> PyObject* {
        if (spec.invalidate()) return nullptr;
        PyObject* object = PyType_GenericNew(type, nullptr, nullptr);
        if (object) reinterpret_cast<PyClrObject*>(object)->handle = nullptr;
        return object;
    });
}

PyObject* zk::interop_wrap(const InteropSpec& spec, void* handle) noexcept {
    if (!handle) Py_RETURN_NONE;
    return fn_py_clr_type_generic_new(handle, spec.type);
}

bool zk::managed_wrapper(PyObject* obj, VariantArg* out) {
    int kind = 0;
    if (!fn_is_this_module_clr_instance(obj, &kind) && !fn_is_instance_has_host_markattr(obj, &kind)) return false;
    out->kind = kind;
    out->value = reinterpret_cast<int64_t>(handle_of(obj));
    return true;
}

namespace {

// The host state, or true with the error set also when computing it threw.
bool invalid(const zk::InteropSpec& spec) noexcept {
    try {
        return spec.invalidate();
    } catch (...) {
        zk_set_error_from_current_exception();
        return true;
    }
}

// Whether the managed class takes the object's managed value: 1 yes, 0 no, -1 with an error.
int assignable(const zk::InteropSpec& spec, VariantArg* source) {
    if (invalid(spec)) return -1;
    int32_t answer = 0;
    if (spec.form == zk::InteropForm::Interface) {
        answer = spec.proxy()->btp_IsAssignable(source);
    } else {
        answer = spec.proxy()->btp_IsAssignable(reinterpret_cast<void*>(source->value));
    }
    if (PyErr_Occurred()) return -1;
    return answer != 0;
}

// The wrapper's own handle when it is an instance of the interop type (for the interface form:
// exactly, or through its additional interfaces; for the class form: or of a subtype).
bool own_instance(const zk::InteropSpec& spec, PyObject* obj, VariantArg* out) {
    int kind = 0;
    bool own = false;
    if (spec.form == zk::InteropForm::Interface) {
        own = Py_TYPE(obj) == spec.type ||
              (fn_is_this_module_clr_instance(obj, &kind) && fn_contains_additional_ifc_markattr(obj, spec.type));
    } else {
        own = PyObject_TypeCheck(obj, spec.type) != 0;
    }
    if (!own) return false;
    // An instance made by __new__ alone holds no handle and passes as a null reference.
    out->kind = kind;
    out->value = reinterpret_cast<int64_t>(reinterpret_cast<PyClrObject*>(obj)->handle);
    return true;
}

}  // namespace

int zk::interop_to_clr(const InteropSpec& spec, PyObject* obj, VariantArg* out) noexcept {
    if (obj == Py_None) {
        out->kind = kReferenceClass;
        out->value = 0;
        return 1;
    }
    if (own_instance(spec, obj, out)) return 1;
    VariantArg source;
    bool wrapper = false;
    if (spec.form == InteropForm::Interface) {
        wrapper = fn_conv_py_obj_to_clr_gen_not_null_handle(obj, &source) != 0;
    } else {
        void* handle = nullptr;
        wrapper = fn_conv_py_obj_to_clr_refobj_not_null_handle(obj, &handle) != 0;
        source.kind = kReferenceClass;
        source.value = reinterpret_cast<int64_t>(handle);
    }
    if (wrapper) {
        int answer = assignable(spec, &source);
        if (answer < 0) return 0;
        if (answer) {
            *out = source;
            return 1;
        }
    } else if (spec.lend_kind) {
        int kind = spec.lend_kind(obj);
        if (kind < 0) return 0;
        if (kind) {
            out->kind = kind;
            out->value = reinterpret_cast<int64_t>(obj);
            return 1;
        }
    }
    PyErr_Format(PyExc_TypeError, spec.refusal, Py_TYPE(obj)->tp_name);
    return 0;
}

namespace {

// The wrap function of the casts: a new wrapper of this interop type itself (None for a null
// handle).
auto wrap_in(const zk::InteropSpec& spec) {
    return [&spec](void* handle) { return zk::interop_wrap(spec, handle); };
}

using CastEntry = int32_t (zk::InteropProxy::*)(const VariantArg*, void**);

PyObject* cast(const zk::InteropSpec& spec, PyObject* value, CastEntry entry) noexcept {
    return zk::guarded([&]() -> PyObject* {
        if (spec.invalidate()) return nullptr;
        VariantArg source;
        if (!fn_conv_py_obj_to_clr_gen_handle(value, &source)) return zk::empty_cast();
        return zk::managed_cast<void*>([&](void** out) { return (spec.proxy()->*entry)(&source, out); },
                                       wrap_in(spec));
    });
}

}  // namespace

PyObject* zk::interop_type_of(const InteropSpec& spec) noexcept {
    return guarded([&]() -> PyObject* {
        if (spec.invalidate()) return nullptr;
        // The managed side keeps the type's handle (one per type), and the Type keeps it without
        // owning it: it is never released here.
        void* handle = nullptr;
        spec.proxy()->btp_TypeOf(&handle);
        if (PyErr_Occurred()) return nullptr;
        return wrpPyl_convcaps_clr_to_py_C08ECFAB_Type(handle);
    });
}

PyObject* zk::interop_cast_to(const InteropSpec& spec, PyObject* value) noexcept {
    return cast(spec, value, &InteropProxy::btp_CastTo);
}

PyObject* zk::interop_cast_as(const InteropSpec& spec, PyObject* value) noexcept {
    return cast(spec, value, &InteropProxy::btp_CastAs);
}

PyObject* zk::interop_is_assignable(const InteropSpec& spec, PyObject* value) noexcept {
    return guarded([&]() -> PyObject* {
        if (spec.invalidate()) return nullptr;
        VariantArg source;
        if (spec.form == InteropForm::Interface) {
            if (!fn_conv_py_obj_to_clr_gen_not_null_handle(value, &source)) Py_RETURN_FALSE;
        } else {
            void* handle = nullptr;
            if (!fn_conv_py_obj_to_clr_refobj_not_null_handle(value, &handle)) Py_RETURN_FALSE;
            source.kind = kReferenceClass;
            source.value = reinterpret_cast<int64_t>(handle);
        }
        int answer = assignable(spec, &source);
        if (answer < 0) return nullptr;
        return PyBool_FromLong(answer);
    });
}

PyObject* zk::interop_reinterpret_obj(const InteropSpec& spec, PyObject* value) noexcept {
    if (spec.form == InteropForm::Interface) {
        PyErr_Format(PyExc_TypeError, "cannot convert from  '%.100s' to '%.100s'", Py_TYPE(value)->tp_name,
                     spec.type->tp_name);
        return nullptr;
    }
    return guarded([&]() -> PyObject* {
        if (spec.invalidate()) return nullptr;
        void* object = nullptr;
        if (!reinterpret_source(value, &object)) return nullptr;
        return managed_reinterpret<void*>([&](void** out) { return spec.proxy()->btp_ReInterpretObj(object, out); },
                                          wrap_in(spec));
    });
}

int zk::lend_iterator(PyObject* obj) { return PyIter_Check(obj) ? kReferencePulled : 0; }

int zk::lend_iterable(PyObject* obj) { return PyShlObject_HasIter(obj) ? kReferencePulled : 0; }

int zk::lend_sized(PyObject* obj) {
    return PyShlObject_HasLength(obj) && PyShlObject_HasIter(obj) ? kReferencePulled : 0;
}

int zk::lend_list_or_sequence(PyObject* obj) {
    if (PyList_Check(obj)) return kReferencePulled;
    PySequenceMethods* sequence = Py_TYPE(obj)->tp_as_sequence;
    if (PySequence_Check(obj) && sequence && sequence->sq_length) return kReferenceSequence;
    return 0;
}

bool PyShlObject_HasIter(PyObject* obj) { return Py_TYPE(obj)->tp_iter != nullptr || PySequence_Check(obj); }

bool PyShlObject_HasLength(PyObject* obj) {
    PyTypeObject* type = Py_TYPE(obj);
    return (type->tp_as_sequence && type->tp_as_sequence->sq_length) ||
           (type->tp_as_mapping && type->tp_as_mapping->mp_length);
}
