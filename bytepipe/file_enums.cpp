#include "file_enums.h"

#include "../runtime/descriptors.h"
#include "../runtime/errors.h"
#include "../runtime/host_state.h"
#include "../runtime/interned.h"
#include "../runtime/markers.h"
#include "../runtime/sibling_capsules.h"
#include "../runtime/version.h"

PyTypeObject* wrpPy_tyds_8B64AC59_FileAccess = nullptr;
PyTypeObject* wrpPy_tyds_54938D61_FileMode = nullptr;
PyTypeObject* wrpPy_tyds_D5FD382E_SeekOrigin = nullptr;

namespace {

struct Member {
    const char* name;
    long value;
};

struct EnumSpec {
    const char* name;           // "FileAccess"
    const char* qualified;      // "zelkor.bytepipe.FileAccess", for messages
    PyObject* const* base;      // interned name of the enum base
    const Member* members;
    size_t count;
    PyTypeObject** type;
    const char* managed_class;
};

const Member file_access_members[] = {{"READ", 1}, {"WRITE", 2}, {"READ_WRITE", 3}};
const Member file_mode_members[] = {{"CREATE_NEW", 1}, {"CREATE", 2},   {"OPEN", 3},
                                    {"OPEN_OR_CREATE", 4}, {"TRUNCATE", 5}, {"APPEND", 6}};
const Member seek_origin_members[] = {{"BEGIN", 0}, {"CURRENT", 1}, {"END", 2}};

constexpr EnumSpec file_access = {"FileAccess", "zelkor.bytepipe.FileAccess", &PyWrpIdTypeName_IntFlag,
                                  file_access_members, 3, &wrpPy_tyds_8B64AC59_FileAccess,
                                  "WrpNs_Zelkor.WrpNs_BytePipe.WrpCs_FileAcce_0457C63F"};
constexpr EnumSpec file_mode = {"FileMode", "zelkor.bytepipe.FileMode", &PyWrpIdTypeName_IntEnum,
                                file_mode_members, 6, &wrpPy_tyds_54938D61_FileMode,
                                "WrpNs_Zelkor.WrpNs_BytePipe.WrpCs_FileMode_BB20295C"};
constexpr EnumSpec seek_origin = {"SeekOrigin", "zelkor.bytepipe.SeekOrigin", &PyWrpIdTypeName_IntEnum,
                                  seek_origin_members, 3, &wrpPy_tyds_D5FD382E_SeekOrigin,
                                  "WrpNs_Zelkor.WrpNs_BytePipe.WrpCs_SeekOrig_EA28BD48"};

// The managed class of an enumeration, bound on first use.
class EnumProxy : public zk::ProxyBase {
public:
    explicit EnumProxy(const char* managed_class) {
        const zk::MethodSlot slots[] = {
            {"btp_TypeOf", zk::slot_of(btp_TypeOf)},
            {"btp_CastTo", zk::slot_of(btp_CastTo)},
            {"btp_ReInterpretObj", zk::slot_of(btp_ReInterpretObj)},
            {"btp_AsUniEnum", zk::slot_of(btp_AsUniEnum)},
            {"btp_CastAs", zk::slot_of(btp_CastAs)},
            {"btp_IsAssignable", zk::slot_of(btp_IsAssignable)},
            {"btp_GetType", zk::slot_of(btp_GetType)},
        };
        bind(managed_class, slots, sizeof slots / sizeof slots[0]);
    }
    int32_t (*btp_TypeOf)(void** type) = nullptr;
    int32_t (*btp_CastTo)(const VariantArg* source, int32_t* value) = nullptr;
    int32_t (*btp_ReInterpretObj)(void* handle, int32_t* value) = nullptr;
    int32_t (*btp_AsUniEnum)(int32_t value, void** handle) = nullptr;
    int32_t (*btp_CastAs)(void* handle, int32_t* value) = nullptr;
    int32_t (*btp_IsAssignable)(void* handle) = nullptr;
    int32_t (*btp_GetType)(int32_t value, void** type) = nullptr;
};

template <const EnumSpec& S>
EnumProxy& proxy() {
    static EnumProxy instance(S.managed_class);
    return instance;
}

// True with the binding TypeError set when the enumeration's managed class could not be bound.
template <const EnumSpec& S>
bool invalidate() {
    static const PyHostState state = [] {
        PyHostState computed;
        const EnumProxy& p = proxy<S>();
        if (p.is_not_valid()) {
            computed.invalid = true;
            computed.message = p.error_msg();
        }
        return computed;
    }();
    if (!state.invalid) return false;
    zk::raise_host_state_error(state);
    return true;
}

PyObject* to_py(const EnumSpec& spec, int32_t value) {
    PyObject* number = PyLong_FromLong(value);
    if (!number) return nullptr;
    PyObject* member = PyObject_CallOneArg(reinterpret_cast<PyObject*>(*spec.type), number);
    Py_DECREF(number);
    return member;
}

int to_clr(const EnumSpec& spec, PyObject* value, int32_t* out) {
    PyTypeObject* type = *spec.type;
    if (!type || !PyObject_TypeCheck(value, type)) {
        PyErr_Format(PyExc_TypeError, "can't build %s value from '%s'", spec.name, Py_TYPE(value)->tp_name);
        return 0;
    }
    long long number = PyLong_AsLongLong(value);
    if (number == -1 && PyErr_Occurred()) return 0;
    *out = static_cast<int32_t>(static_cast<uint32_t>(static_cast<unsigned long long>(number)));
    return 1;
}

// The 32-bit value of a member (self of the instance built-ins).
bool member_value(PyObject* self, int32_t* value) {
    long long number = PyLong_AsLongLong(self);
    if (number == -1 && PyErr_Occurred()) return false;
    *value = static_cast<int32_t>(static_cast<uint32_t>(static_cast<unsigned long long>(number)));
    return true;
}

// A cast result: status 0 means not castable; otherwise the member for the value.
template <const EnumSpec& S>
PyObject* cast_result(int32_t status, int32_t value) {
    if (PyErr_Occurred()) return nullptr;
    if (status == 0) return PyShCastOpResult_New(0, nullptr);
    PyObject* member = to_py(S, value);
    if (!member) return nullptr;
    PyObject* result = PyShCastOpResult_New(status, member);
    Py_DECREF(member);
    return result;
}

PyObject* type_result(void* handle) {
    if (PyErr_Occurred()) return nullptr;
    return wrpPyl_convcaps_clr_to_py_C08ECFAB_Type(handle);
}

template <const EnumSpec& S>
PyObject* builtin_type_of(PyObject*, PyObject*) {
    if (invalidate<S>()) return nullptr;
    void* handle = nullptr;
    proxy<S>().btp_TypeOf(&handle);
    return type_result(handle);
}

template <const EnumSpec& S>
PyObject* builtin_cast_to(PyObject*, PyObject* value) {
    if (invalidate<S>()) return nullptr;
    VariantArg source;
    if (!fn_conv_py_obj_to_clr_gen_handle(value, &source)) return PyShCastOpResult_New(0, nullptr);
    int32_t out = 0;
    int32_t status = proxy<S>().btp_CastTo(&source, &out);
    return cast_result<S>(status, out);
}

PyObject* builtin_cast_from(PyObject*, PyObject*) { return PyShCastOpResult_New(0, nullptr); }

template <const EnumSpec& S>
PyObject* builtin_reinterpret_obj(PyObject*, PyObject* value) {
    if (invalidate<S>()) return nullptr;
    void* handle = nullptr;
    if (!wrpPyl_trancaps_py_to_clr_359C4ED8_Object(value, &handle)) {
        PyErr_Clear();
        PyErr_Format(PyExc_TypeError, "_reinterpret_obj() expects a .Net Object argument, got a %.100s object",
                     Py_TYPE(value)->tp_name);
        return nullptr;
    }
    int32_t out = 0;
    proxy<S>().btp_ReInterpretObj(handle, &out);
    if (PyErr_Occurred()) return nullptr;
    return to_py(S, out);
}

template <const EnumSpec& S>
PyObject* builtin_as_uni_enum(PyObject* self, PyObject*) {
    if (invalidate<S>()) return nullptr;
    int32_t value = 0;
    if (!member_value(self, &value)) return nullptr;
    void* handle = nullptr;
    proxy<S>().btp_AsUniEnum(value, &handle);
    if (PyErr_Occurred()) return nullptr;
    return wrpPyl_convcaps_clr_to_py_738AFABA_Enum(handle);
}

template <const EnumSpec& S>
PyObject* builtin_cast_as(PyObject*, PyObject* value) {
    if (invalidate<S>()) return nullptr;
    void* handle = nullptr;
    if (!fn_conv_py_obj_to_clr_refobj_not_null_handle(value, &handle)) return PyShCastOpResult_New(0, nullptr);
    int32_t out = 0;
    int32_t status = proxy<S>().btp_CastAs(handle, &out);
    return cast_result<S>(status, out);
}

template <const EnumSpec& S>
PyObject* builtin_is_assignable(PyObject*, PyObject* value) {
    if (invalidate<S>()) return nullptr;
    void* handle = nullptr;
    if (!fn_conv_py_obj_to_clr_refobj_not_null_handle(value, &handle)) Py_RETURN_FALSE;
    int32_t assignable = proxy<S>().btp_IsAssignable(handle);
    if (PyErr_Occurred()) return nullptr;
    return PyBool_FromLong(assignable != 0);
}

template <const EnumSpec& S>
PyObject* builtin_get_type(PyObject* self, PyObject*) {
    if (invalidate<S>()) return nullptr;
    int32_t value = 0;
    if (!member_value(self, &value)) return nullptr;
    void* handle = nullptr;
    proxy<S>().btp_GetType(value, &handle);
    return type_result(handle);
}

// A built-in as the interpreter calls it: no C++ exception (exhausted memory while binding, say)
// leaves it.
template <PyObject* (*F)(PyObject*, PyObject*)>
PyObject* guarded(PyObject* self, PyObject* arg) noexcept {
    try {
        return F(self, arg);
    } catch (...) {
        zk_set_error_from_current_exception();
        return nullptr;
    }
}

#define ZK_PYCF(f) guarded<f>

// The built-ins in the order they are installed; METH_STATIC marks the static ones.
template <const EnumSpec& S>
struct Builtins {
    static inline PyMethodDef defs[] = {
        {"_type_of", ZK_PYCF(builtin_type_of<S>), METH_NOARGS | METH_STATIC, nullptr},
        {"_cast_to", ZK_PYCF(builtin_cast_to<S>), METH_O | METH_STATIC, nullptr},
        {"_cast_from", ZK_PYCF(builtin_cast_from), METH_O, nullptr},
        {"_reinterpret_obj", ZK_PYCF(builtin_reinterpret_obj<S>), METH_O | METH_STATIC, nullptr},
        {"_as_uni_enum", ZK_PYCF(builtin_as_uni_enum<S>), METH_NOARGS, nullptr},
        {"_cast_as", ZK_PYCF(builtin_cast_as<S>), METH_O | METH_STATIC, nullptr},
        {"_is_assignable", ZK_PYCF(builtin_is_assignable<S>), METH_O | METH_STATIC, nullptr},
        {"get_type", ZK_PYCF(builtin_get_type<S>), METH_NOARGS, nullptr},
    };
};

PyObject* member_tuple(const EnumSpec& spec) {
    PyObject* members = PyTuple_New(static_cast<Py_ssize_t>(spec.count));
    if (!members) return nullptr;
    for (size_t i = 0; i < spec.count; ++i) {
        PyObject* pair = Py_BuildValue("(sl)", spec.members[i].name, spec.members[i].value);
        if (!pair) {
            Py_DECREF(members);
            return nullptr;
        }
        PyTuple_SET_ITEM(members, static_cast<Py_ssize_t>(i), pair);
    }
    return members;
}

bool install_builtins(PyTypeObject* type, const EnumSpec& spec, PyMethodDef* defs, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        PyMethodDef* def = &defs[i];
        PyObject* descr = (def->ml_flags & METH_STATIC) ? PyShDescr_NewStaticMethod(type, def)
                                                         : PyShDescr_NewInstanceMethod(type, def);
        if (!descr) return false;
        int stored = PyObject_SetAttrString(reinterpret_cast<PyObject*>(type), def->ml_name, descr);
        Py_DECREF(descr);
        if (stored < 0) {
            PyShlErr_TypeInitializationInternalError(-1020, spec.qualified, def->ml_name);
            return false;
        }
    }
    return true;
}

// Builds the enumeration class with its marker and built-ins. The process-wide type pointer
// keeps a reference of its own, so the converters stay valid whatever happens to the module
// attribute.
template <const EnumSpec& S>
PyObject* build() {
    PyObject* base = PyShImport_ImportType("enum", *S.base);
    if (!base) return nullptr;
    PyObject* members = member_tuple(S);
    PyObject* object = members ? PyObject_CallFunction(base, "sO", S.name, members) : nullptr;
    Py_XDECREF(members);
    Py_DECREF(base);
    if (!object) return nullptr;
    auto* type = reinterpret_cast<PyTypeObject*>(object);
    if (!fn_set_castable_type_markattr(type, Py_Ellipsis)) {
        PyShlErr_TypeInitializationInternalError(-1021, S.qualified);
        Py_DECREF(object);
        return nullptr;
    }
    auto& defs = Builtins<S>::defs;
    if (!install_builtins(type, S, defs, sizeof defs / sizeof defs[0])) {
        Py_DECREF(object);
        return nullptr;
    }
    PyTypeObject* previous = *S.type;
    Py_INCREF(object);
    *S.type = type;
    Py_XDECREF(previous);
    return object;
}

}  // namespace

PyObject* wrpPy_eypi_8B64AC59_FileAccess() { return build<file_access>(); }
PyObject* wrpPy_eypi_54938D61_FileMode() { return build<file_mode>(); }
PyObject* wrpPy_eypi_D5FD382E_SeekOrigin() { return build<seek_origin>(); }

int wrpPy_conv_py_to_clr_8B64AC59_FileAccess(PyObject* value, int32_t* out) { return to_clr(file_access, value, out); }
int wrpPy_conv_py_to_clr_54938D61_FileMode(PyObject* value, int32_t* out) { return to_clr(file_mode, value, out); }
int wrpPy_conv_py_to_clr_D5FD382E_SeekOrigin(PyObject* value, int32_t* out) { return to_clr(seek_origin, value, out); }
PyObject* wrpPy_conv_clr_to_py_8B64AC59_FileAccess(int32_t value) { return to_py(file_access, value); }
PyObject* wrpPy_conv_clr_to_py_54938D61_FileMode(int32_t value) { return to_py(file_mode, value); }
PyObject* wrpPy_conv_clr_to_py_D5FD382E_SeekOrigin(int32_t value) { return to_py(seek_origin, value); }
