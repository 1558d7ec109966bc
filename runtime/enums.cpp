#include "enums.h"

#include <cstring>

#include "casts.h"
#include "descriptors.h"
#include "enum_classes.h"
#include "errors.h"
#include "guarded.h"
#include "markers.h"
#include "sibling_capsules.h"
#include "version.h"
#include "wrapper_types.h"

namespace {

using zk::EnumSpec;
using zk::EnumWidth;

PyObject* member_tuple(const EnumSpec& spec) {
    PyObject* members = PyTuple_New(static_cast<Py_ssize_t>(spec.count));
    if (!members) return nullptr;
    for (size_t i = 0; i < spec.count; ++i) {
        PyObject* pair = Py_BuildValue("(sL)", spec.members[i].name, spec.members[i].value);
        if (!pair) {
            Py_DECREF(members);
            return nullptr;
        }
        PyTuple_SET_ITEM(members, static_cast<Py_ssize_t>(i), pair);
    }
    return members;
}

// Sets a class attribute as the metaclass's __setattr__ does. That refuses a member's name and
// passes any other to type.__setattr__, which is called directly for a name no member has.
int set_attribute(PyTypeObject* type, const EnumSpec& spec, const char* name, PyObject* value) {
    auto* object = reinterpret_cast<PyObject*>(type);
    for (size_t i = 0; i < spec.count; ++i) {
        if (strcmp(spec.members[i].name, name) == 0) return PyObject_SetAttrString(object, name, value);
    }
    PyObject* key = PyUnicode_InternFromString(name);
    int stored = key ? PyType_Type.tp_setattro(object, key, value) : -1;
    Py_XDECREF(key);
    return stored;
}

bool install_builtins(PyTypeObject* type, const EnumSpec& spec) {
    for (PyMethodDef* def = spec.builtins; def != spec.builtins + 8; ++def) {
        PyObject* descr = (def->ml_flags & METH_STATIC) ? PyShDescr_NewStaticMethod(type, def)
                                                         : PyShDescr_NewInstanceMethod(type, def);
        if (!descr) return false;
        int stored = zk::init_fault("builtin", spec.qualified) ? -1 : set_attribute(type, spec, def->ml_name, descr);
        Py_DECREF(descr);
        if (stored < 0) {
            // The class is named by its own name, the bare enumeration name.
            PyShlErr_TypeInitializationInternalError(-1020, type->tp_name, def->ml_name);
            return false;
        }
    }
    return true;
}

struct Range {
    long long low, high;
    const char* managed;
};

Range range_of(EnumWidth width) {
    switch (width) {
        case EnumWidth::SByte:
            return {INT8_MIN, INT8_MAX, "SByte"};
        case EnumWidth::Byte:
            return {0, UINT8_MAX, "Byte"};
        default:
            return {INT32_MIN, INT32_MAX, "Int32"};
    }
}

// The member's value when it is a member of the enumeration (or of a subclass) that fits the
// managed width; false with the error set otherwise.
bool checked_value(const EnumSpec& spec, PyObject* value, long long* number) {
    PyTypeObject* type = *spec.type;
    if (!type || !PyObject_TypeCheck(value, type)) {
        PyErr_Format(PyExc_TypeError, "can't build %s value from '%s'", spec.name, Py_TYPE(value)->tp_name);
        return false;
    }
    *number = PyLong_AsLongLong(value);
    if (*number == -1 && PyErr_Occurred()) return false;
    const Range range = range_of(spec.width);
    if (*number < range.low || *number > range.high) {
        PyErr_Format(PyExc_OverflowError, *number < range.low ? "%s too small to convert to '%s'"
                                                              : "%s too big to convert to '%s'",
                     "value", range.managed);
        return false;
    }
    return true;
}

// The 32-bit value of a member (self of the instance built-ins); a value outside the managed
// width is refused as the argument converter refuses it.
bool member_value(const EnumSpec& spec, PyObject* self, int32_t* value) {
    long long number = 0;
    if (!checked_value(spec, self, &number)) return false;
    *value = static_cast<int32_t>(number);
    return true;
}

// The wrap function of the casts: the member for the value.
auto member_of(const EnumSpec& spec) {
    return [&spec](int32_t value) { return zk::enum_to_py(spec, value); };
}

PyObject* type_result(void* handle) {
    if (PyErr_Occurred()) return nullptr;
    return wrpPyl_convcaps_clr_to_py_C08ECFAB_Type(handle);
}


}  // namespace

zk::EnumProxy::EnumProxy(const char* managed_class) {
    const MethodSlot slots[] = {
        {"btp_TypeOf", slot_of(btp_TypeOf)},
        {"btp_CastTo", slot_of(btp_CastTo)},
        {"btp_ReInterpretObj", slot_of(btp_ReInterpretObj)},
        {"btp_AsUniEnum", slot_of(btp_AsUniEnum)},
        {"btp_CastAs", slot_of(btp_CastAs)},
        {"btp_IsAssignable", slot_of(btp_IsAssignable)},
        {"btp_GetType", slot_of(btp_GetType)},
    };
    bind(managed_class, slots, sizeof slots / sizeof slots[0]);
}

PyObject* zk::build_enum(const EnumSpec& spec) {
    PyObject* base = PyShImport_ImportType("enum", *spec.base);
    if (!base) return nullptr;
    // The class the functional form makes, made directly where it can be.
    PyObject* object = zk::direct_enum_class(base, spec.name, spec.members, spec.count);
    if (!object && !PyErr_Occurred()) {
        PyObject* members = member_tuple(spec);
        object = members ? PyObject_CallFunction(base, "sO", spec.name, members) : nullptr;
        Py_XDECREF(members);
    }
    Py_DECREF(base);
    if (!object) return nullptr;
    auto* type = reinterpret_cast<PyTypeObject*>(object);
    if (zk::init_fault("castable", spec.qualified) || !fn_set_castable_type_markattr(type, Py_Ellipsis)) {
        PyShlErr_TypeInitializationInternalError(-1021, type->tp_name);
        Py_DECREF(object);
        return nullptr;
    }
    if (!install_builtins(type, spec)) {
        Py_DECREF(object);
        return nullptr;
    }
    // The converters keep the class alive whatever happens to the module attribute.
    PyTypeObject* previous = *spec.type;
    Py_INCREF(object);
    *spec.type = type;
    Py_XDECREF(previous);
    return object;
}

int zk::enum_to_clr(const EnumSpec& spec, PyObject* value, int32_t* out) {
    long long number = 0;
    if (!checked_value(spec, value, &number)) return 0;
    *out = static_cast<int32_t>(static_cast<uint32_t>(static_cast<unsigned long long>(number)));
    return 1;
}

int zk::enum_to_clr(const EnumSpec& spec, PyObject* value, int8_t* out) {
    long long number = 0;
    if (!checked_value(spec, value, &number)) return 0;
    *out = static_cast<int8_t>(number);
    return 1;
}

int zk::enum_to_clr(const EnumSpec& spec, PyObject* value, uint8_t* out) {
    long long number = 0;
    if (!checked_value(spec, value, &number)) return 0;
    *out = static_cast<uint8_t>(number);
    return 1;
}

PyObject* zk::enum_to_py(const EnumSpec& spec, long long value) {
    PyObject* number = PyLong_FromLongLong(value);
    if (!number) return nullptr;
    PyObject* member = PyObject_CallOneArg(reinterpret_cast<PyObject*>(*spec.type), number);
    Py_DECREF(number);
    return member;
}

PyObject* zk::enum_type_of(const EnumSpec& spec, PyObject*, PyObject*) noexcept {
    return zk::guarded([&]() -> PyObject* {
        if (spec.invalidate()) return nullptr;
        void* handle = nullptr;
        spec.proxy()->btp_TypeOf(&handle);
        return type_result(handle);
    });
}

PyObject* zk::enum_cast_to(const EnumSpec& spec, PyObject*, PyObject* value) noexcept {
    return zk::guarded([&]() -> PyObject* {
        if (spec.invalidate()) return nullptr;
        VariantArg source;
        if (!fn_conv_py_obj_to_clr_gen_handle(value, &source)) return empty_cast();
        return managed_cast<int32_t>([&](int32_t* out) { return spec.proxy()->btp_CastTo(&source, out); },
                                     member_of(spec));
    });
}

PyObject* zk::enum_cast_from(const EnumSpec&, PyObject*, PyObject*) noexcept { return empty_cast(); }

PyObject* zk::enum_reinterpret_obj(const EnumSpec& spec, PyObject*, PyObject* value) noexcept {
    return zk::guarded([&]() -> PyObject* {
        if (spec.invalidate()) return nullptr;
        void* handle = nullptr;
        if (!reinterpret_source(value, &handle)) return nullptr;
        return managed_reinterpret<int32_t>(
            [&](int32_t* out) { return spec.proxy()->btp_ReInterpretObj(handle, out); }, member_of(spec));
    });
}

PyObject* zk::enum_as_uni_enum(const EnumSpec& spec, PyObject* self, PyObject*) noexcept {
    return zk::guarded([&]() -> PyObject* {
        if (spec.invalidate()) return nullptr;
        int32_t value = 0;
        if (!member_value(spec, self, &value)) return nullptr;
        void* handle = nullptr;
        spec.proxy()->btp_AsUniEnum(value, &handle);
        if (PyErr_Occurred()) return nullptr;
        return wrpPyl_convcaps_clr_to_py_738AFABA_Enum(handle);
    });
}

PyObject* zk::enum_cast_as(const EnumSpec& spec, PyObject*, PyObject* value) noexcept {
    return zk::guarded([&]() -> PyObject* {
        if (spec.invalidate()) return nullptr;
        void* handle = nullptr;
        if (!fn_conv_py_obj_to_clr_refobj_not_null_handle(value, &handle)) return empty_cast();
        return managed_cast<int32_t>([&](int32_t* out) { return spec.proxy()->btp_CastAs(handle, out); },
                                     member_of(spec));
    });
}

PyObject* zk::enum_is_assignable(const EnumSpec& spec, PyObject*, PyObject* value) noexcept {
    return zk::guarded([&]() -> PyObject* {
        if (spec.invalidate()) return nullptr;
        void* handle = nullptr;
        if (!fn_conv_py_obj_to_clr_refobj_not_null_handle(value, &handle)) Py_RETURN_FALSE;
        int32_t assignable = spec.proxy()->btp_IsAssignable(handle);
        if (PyErr_Occurred()) return nullptr;
        return PyBool_FromLong(assignable != 0);
    });
}

PyObject* zk::enum_get_type(const EnumSpec& spec, PyObject* self, PyObject*) noexcept {
    return zk::guarded([&]() -> PyObject* {
        if (spec.invalidate()) return nullptr;
        int32_t value = 0;
        if (!member_value(spec, self, &value)) return nullptr;
        void* handle = nullptr;
        spec.proxy()->btp_GetType(value, &handle);
        return type_result(handle);
    });
}
