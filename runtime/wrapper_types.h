// What every generated class, interface and static class shares: its proxy's built-in entries,
// its host state, its creation guard, its cast built-ins, its converters, its members' result
// conversions and overload trials, and its registration in its module. The generator writes,
// per type, thin functions over these helpers.
#pragma once

#include <Python.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "clr_object.h"
#include "host_state.h"
#include "../contracts/records.h"

namespace zk {

enum class TypeKind { Class, Interface, StaticClass };

// The converter form of the argument parser's "O&".
using ParseConverter = int (*)(PyObject*, void*);

// The static type object of a generated class, interface or static class.
PyTypeObject make_wrapper_type(const char* name, PyTypeObject* base, PyMethodDef* methods, PyGetSetDef* getset,
                               newfunc tp_new, initproc tp_init);

// Installs the static fields of a class as field descriptors in its dictionary (-1020).
int install_static_fields(PyTypeObject* type, PyGetSetDef* const* fields, size_t count);

// A proxy of a class, interface or static class: the type's own entries (declared by the
// generated subclass) come first in binding order, then the built-ins of the type's kind.
class TypeProxy : public ProxyBase {
public:
    int32_t (*btp_TypeOf)(void** type) = nullptr;
    int32_t (*btp_CastTo)(const VariantArg* source, void** handle) = nullptr;
    int32_t (*btp_ReInterpretObj)(void* handle, void** result) = nullptr;
    int32_t (*btp_CastAs_handle)(void* handle, void** result) = nullptr;           // classes
    int32_t (*btp_CastAs_variant)(const VariantArg* source, void** result) = nullptr;  // interfaces
    int32_t (*btp_IsAssignable_handle)(void* handle) = nullptr;                    // classes
    int32_t (*btp_IsAssignable_variant)(const VariantArg* source) = nullptr;       // interfaces

    // The type's own entry `index` (binding order); null when the binding stopped before it.
    void* entry(uint16_t index) const { return own_entries[index]; }

protected:
    void bind_type(const char* managed_class, TypeKind kind, std::initializer_list<MethodSlot> entries);
    // Binds the type's own entries, named in binding order, into `entries`, then the built-ins.
    void bind_entries(const char* managed_class, TypeKind kind, const char* const* names, void** entries,
                      size_t count);

private:
    void bind_type_slots(const char* managed_class, TypeKind kind, std::vector<MethodSlot>& slots);
    void** own_entries = nullptr;
};

// The proxy of a generated type with N entries of its own.
template <size_t N>
class ApiProxy : public TypeProxy {
protected:
    ApiProxy(const char* managed_class, TypeKind kind, const char* const* names) {
        bind_entries(managed_class, kind, names, entries, N);
    }

private:
    void* entries[N > 0 ? N : 1] = {};
};

template <typename P>
TypeProxy* proxy_of() {
    return P::get_instance();
}

using IsNotValid = bool (*)(std::string& message);

// The state of a type: its own proxy, then, in order, the types it refers to.
PyHostState aggregate_host_state(const ProxyBase& proxy, std::initializer_list<IsNotValid> references);
bool state_is_not_valid(const PyHostState& state, std::string& message);
bool proxy_is_not_valid(const ProxyBase& proxy, std::string& message);

struct TypeSpec {
    PyTypeObject* type;
    TypeKind kind;
    TypeProxy* (*make_proxy)();  // the process-wide proxy, bound on its first call
    bool (*guard)();             // true with the binding TypeError set
    mutable TypeProxy* bound = nullptr;

    TypeProxy* proxy() const { return bound ? bound : (bound = make_proxy()); }

    // The guard of a new instance: a host state that passed once passes for good (in a test
    // build, until the next rebinding), so later instances test one flag here and the fork mark
    // instead of working through the type's guard.
    bool guard_creation() const {
        if (passed_guard() && !in_forked_child()) return false;
        if (guard()) return true;
        note_passed();
        return false;
    }

    // Written by guard_creation alone (members, not bases, so that TypeSpec stays an aggregate).
#ifdef ZK_REBINDING
    mutable unsigned passed_in = 0;  // the binding epoch in which the guard passed
    bool passed_guard() const { return passed_in == binding_epoch; }
    void note_passed() const { passed_in = binding_epoch; }
#else
    mutable bool passed = false;
    bool passed_guard() const { return passed; }
    void note_passed() const { passed = true; }
#endif
};

PyObject* type_new(const TypeSpec& spec, PyTypeObject* type, PyObject* args, PyObject* kwds) noexcept;

PyObject* builtin_type_of(const TypeSpec& spec) noexcept;
PyObject* builtin_cast_to(const TypeSpec& spec, PyObject* value) noexcept;
PyObject* builtin_cast_from(PyObject* self, PyObject* value);
PyObject* builtin_reinterpret_obj(const TypeSpec& spec, PyObject* value) noexcept;
PyObject* builtin_cast_as(const TypeSpec& spec, PyObject* value) noexcept;
PyObject* builtin_is_assignable(const TypeSpec& spec, PyObject* value) noexcept;

// Converters from Python ("O&" form) with the converter's own message text ("IAudio").
int class_to_clr(const TypeSpec& spec, const char* name, PyObject* value, void** out) noexcept;
int interface_to_clr(const TypeSpec& spec, const char* name, PyObject* value, VariantArg* out) noexcept;

// A constructor's new handle: stored in the wrapper (0), or released when the call left an error (-1).
int init_result(PyObject* self, void* handle);
// A class result: a wrapper of the declared class (with `derived`, of the registered subclass of
// the object's own class), None for a null handle, NULL (the handle released) when the call left
// an error.
PyObject* result_class(void* handle, PyTypeObject* declared, bool derived = false);

// An interface result through the interface's result converter.
PyObject* result_interface(const PyObjectOutArg& out, PyObject* (*convert)(const PyObjectOutArg&));
// An interface result declared as a type without a converter of its own (an interop wrapper).
PyObject* result_interface_as(const PyObjectOutArg& out, PyTypeObject* declared);
// A managed collection result, which may be a Python object the managed side hands back.
PyObject* result_collection(const PyCollectionArg& out, PyTypeObject* declared);

PyTypeObject make_collection_type(PyTypeObject type, PySequenceMethods* sequence, PyMappingMethods* mapping,
                                  getiterfunc iter);

// For the catch block of a generated function: the Python error for the C++ exception.
PyObject* fail_from_exception() noexcept;

// Results of a managed call: NULL when the call left a Python error.
inline PyObject* result_none() {
    if (PyErr_Occurred()) return nullptr;
    Py_RETURN_NONE;
}
inline PyObject* result_bool(uint8_t value) { return PyErr_Occurred() ? nullptr : PyBool_FromLong(value); }
inline PyObject* result_int32(int32_t value) { return PyErr_Occurred() ? nullptr : PyLong_FromLong(value); }
inline PyObject* result_double(double value) { return PyErr_Occurred() ? nullptr : PyFloat_FromDouble(value); }
inline PyObject* result_uint64(uint64_t value) {
    return PyErr_Occurred() ? nullptr : PyLong_FromUnsignedLongLong(value);
}
// A finished Python object built by the managed side (str, bytearray, object).
PyObject* result_object(PyObject* value);

int refuse_delete(PyObject* self, const char* name);

// What a member's trial returns when the call's arguments do not fit that overload.
extern PyObject* const kNoMatch;

// One class, interface or static class of a module, for its registration.
struct Registration {
    const char* attribute;
    PyTypeObject* type;
    const char16_t* key;                  // managed full type name
    PyTypeObject* const* interfaces;      // both interface sets, or null
    size_t interface_count;
    int (*install_static)();              // static fields, or null
};

// Marks a readied managed-object wrapper type and adds it to its module: both interface sets
// (-1017, -1018; none when `count` is 0), the host marker None (-1016), the castable marker None
// (-1021), the module attribute (-1014). False with the ImportError set.
bool mark_and_add_type(PyObject* module, const char* module_name, const char* attribute, PyTypeObject* type,
                       PyTypeObject* const* interfaces, size_t count);

// A failure that a test asks for at one step of a module's initialisation: the environment
// variable ZELKOR_INIT_FAULT names the step and the type or module, as in
// "add:zelkor.zeduva.charts.Axis" (steps: create, ready, build, add, additional, implicit, host,
// castable, key, static; in an enumeration's builder castable and builtin, by its dotted name).
// True with a RuntimeError set when both match, as if the step's call had failed.
// Only a test build reads the variable; any other build answers false.
bool init_fault(const char* step, const char* name);

// Readies the types of a module (-1015).
// With `foreign_first`, the other modules' types of the interface sets come first, in the order
// they first occur, then the module's own in the order of the registrations; without it each
// type is followed by the types of its interface sets.
int ready_types(const Registration* registrations, bool foreign_first = false);
// Registers each type: registry (exhausted memory: MemoryError), interface sets (-1017, -1018), host marker (-1016), castable
// marker (-1021), module attribute (-1014), static fields (-1020).
int register_types(PyObject* module, const Registration* registrations);

}  // namespace zk
