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

// The width in which a member's value crosses to the managed side. Int32Low keeps the low 32
// bits of any value without a range check.
enum class EnumWidth { Int32, Int32Low, SByte, Byte };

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
