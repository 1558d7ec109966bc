// Enumerations: built at import as subclasses of the enum module's IntFlag or IntEnum from their
// member tables, with the eight built-ins, a proxy of their managed class and two converters.
// The generator describes each enumeration by an EnumSpec and thin functions over these helpers.
#pragma once

#include <Python.h>

#include <cstdint>

#include "host_state.h"

namespace zk {

struct EnumMember {
    const char* name;
    long long value;
};

// The width in which a member's value crosses to the managed side; a value outside it is refused
// with OverflowError.
enum class EnumWidth { Int32, SByte, Byte };

// The managed class of an enumeration, bound on first use.
class EnumProxy : public ProxyBase {
public:
    int32_t (*btp_TypeOf)(void** type) = nullptr;
    int32_t (*btp_CastTo)(const VariantArg* source, int32_t* value) = nullptr;
    int32_t (*btp_ReInterpretObj)(void* handle, int32_t* value) = nullptr;
    int32_t (*btp_AsUniEnum)(int32_t value, void** handle) = nullptr;
    int32_t (*btp_CastAs)(void* handle, int32_t* value) = nullptr;
    int32_t (*btp_IsAssignable)(void* handle) = nullptr;
    int32_t (*btp_GetType)(int32_t value, void** type) = nullptr;

protected:
    explicit EnumProxy(const char* managed_class);
};

struct EnumSpec {
    const char* name;         // "LoadFormat"
    const char* qualified;    // "zelkor.zeduva.LoadFormat", for messages
    PyObject* const* base;    // interned name of the enum module's base class
    const EnumMember* members;
    size_t count;
    PyTypeObject** type;      // the process-wide type pointer, holding a reference of its own
    EnumProxy* (*proxy)();
    bool (*invalidate)();     // true with the binding TypeError set
    PyMethodDef* builtins;    // the eight built-ins, in dictionary order
    EnumWidth width;
};

// An enumeration of a module, for the module's initialisation.
struct EnumEntry {
    const char* attribute;
    const char* qualified;
    PyObject* (*builder)();
};

PyObject* build_enum(const EnumSpec& spec);
int enum_to_clr(const EnumSpec& spec, PyObject* value, int32_t* out);
int enum_to_clr(const EnumSpec& spec, PyObject* value, int8_t* out);
int enum_to_clr(const EnumSpec& spec, PyObject* value, uint8_t* out);
PyObject* enum_to_py(const EnumSpec& spec, long long value);

PyObject* enum_type_of(const EnumSpec& spec, PyObject* self, PyObject* arg) noexcept;
PyObject* enum_cast_to(const EnumSpec& spec, PyObject* self, PyObject* arg) noexcept;
PyObject* enum_cast_from(const EnumSpec& spec, PyObject* self, PyObject* arg) noexcept;
PyObject* enum_reinterpret_obj(const EnumSpec& spec, PyObject* self, PyObject* arg) noexcept;
PyObject* enum_as_uni_enum(const EnumSpec& spec, PyObject* self, PyObject* arg) noexcept;
PyObject* enum_cast_as(const EnumSpec& spec, PyObject* self, PyObject* arg) noexcept;
PyObject* enum_is_assignable(const EnumSpec& spec, PyObject* self, PyObject* arg) noexcept;
PyObject* enum_get_type(const EnumSpec& spec, PyObject* self, PyObject* arg) noexcept;

}  // namespace zk

// The eight built-ins of an enumeration (over its `spec_<S>`) and their method records, in the
// order of the enumeration's dictionary.
#define ZK_ENUM_BUILTIN(S, NAME) \
    PyObject* wrpPy_blts_##S##_000_##NAME(PyObject* self, PyObject* arg) { return zk::enum_##NAME(spec_##S, self, arg); }
#define ZK_ENUM_BUILTINS(S)                                                                        \
    ZK_ENUM_BUILTIN(S, type_of)                                                                    \
    ZK_ENUM_BUILTIN(S, cast_to)                                                                    \
    ZK_ENUM_BUILTIN(S, cast_from)                                                                  \
    ZK_ENUM_BUILTIN(S, reinterpret_obj)                                                            \
    ZK_ENUM_BUILTIN(S, as_uni_enum)                                                                \
    ZK_ENUM_BUILTIN(S, cast_as)                                                                    \
    ZK_ENUM_BUILTIN(S, is_assignable)                                                              \
    ZK_ENUM_BUILTIN(S, get_type)                                                                   \
    PyMethodDef wrpPy_amml_##S[] = {                                                               \
        {"_type_of", wrpPy_blts_##S##_000_type_of, METH_NOARGS | METH_STATIC, nullptr},            \
        {"_cast_to", wrpPy_blts_##S##_000_cast_to, METH_O | METH_STATIC, nullptr},                 \
        {"_cast_from", wrpPy_blts_##S##_000_cast_from, METH_O, nullptr},                           \
        {"_reinterpret_obj", wrpPy_blts_##S##_000_reinterpret_obj, METH_O | METH_STATIC, nullptr}, \
        {"_as_uni_enum", wrpPy_blts_##S##_000_as_uni_enum, METH_NOARGS, nullptr},                  \
        {"_cast_as", wrpPy_blts_##S##_000_cast_as, METH_O | METH_STATIC, nullptr},                 \
        {"_is_assignable", wrpPy_blts_##S##_000_is_assignable, METH_O | METH_STATIC, nullptr},     \
        {"get_type", wrpPy_blts_##S##_000_get_type, METH_NOARGS, nullptr},                         \
    };

