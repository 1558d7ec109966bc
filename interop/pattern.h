// The interop wrapper pattern, shared by every managed-object type of `_interop`.
//
// Per type:
// - a proxy `PyHost_ph_<X>`: one process-wide instance, built on first use, that binds the
//   type's own entries and then the built-ins of its form, in that order;
// - a host state, computed once from the proxy (and the proxies the type refers to);
// - a guarded tp_new that raises the binding error and otherwise makes an instance with a null
//   handle (tp_init refuses construction from Python);
// - an "O&" converter to a VariantArg of the reference vocabulary;
// - the cast built-ins, over an InteropSpec.
//
// Two forms exist. An interface form (enumerables, collections, lists) binds btp_IsAssignable
// over a VariantArg, btp_TypeOf, btp_CastTo and btp_CastAs, and refuses `_reinterpret_obj`. A
// class form (arrays, array lists, collection bases, streams) binds btp_IsAssignable over a
// handle, btp_TypeOf, btp_CastTo, btp_ReInterpretObj and btp_CastAs, and reinterprets typeview
// objects.
#pragma once

#include <Python.h>

#include <initializer_list>
#include <string>

#include "../contracts/records.h"
#include "../runtime/host_state.h"

namespace zk {

enum class InteropForm { Interface, Class };

class InteropProxy : public ProxyBase {
public:
    int32_t btp_IsAssignable(VariantArg* source) { return m_is_assignable_variant(source); }
    int32_t btp_IsAssignable(void* handle) { return m_is_assignable_handle(handle); }
    int32_t btp_TypeOf(void** type) { return m_type_of(type); }
    int32_t btp_CastTo(const VariantArg* source, void** out) { return m_cast_to(source, out); }
    int32_t btp_ReInterpretObj(void* handle, void** out) { return m_reinterpret(handle, out); }
    int32_t btp_CastAs(const VariantArg* source, void** out) { return m_cast_as(source, out); }

protected:
    // Binds `own` in order, then the built-ins of the form; stops at the first entry that cannot
    // be bound.
    void bind_interop(const char* managed_class, std::initializer_list<MethodSlot> own,
                      InteropForm form = InteropForm::Interface);

private:
    int32_t (*m_is_assignable_variant)(VariantArg*) = nullptr;
    int32_t (*m_is_assignable_handle)(void*) = nullptr;
    int32_t (*m_type_of)(void**) = nullptr;
    int32_t (*m_cast_to)(const VariantArg*, void**) = nullptr;
    int32_t (*m_reinterpret)(void*, void**) = nullptr;
    int32_t (*m_cast_as)(const VariantArg*, void**) = nullptr;
};

// What the shared functions need of one interop type.
struct InteropSpec {
    PyTypeObject* type;
    InteropProxy* (*proxy)();
    bool (*invalidate)();  // the host state: true with the binding TypeError set
    InteropForm form;
    // The converter's refusal, with one %s for the object's type name.
    const char* refusal;
    // The reference kind under which the converter lends a plain Python object: 0 none,
    // kReferencePulled or kReferenceSequence; -1 with a Python error set. Null: none.
    int (*lend_kind)(PyObject*);
};

// The static type object of a managed-object interop type: no base, no subclassing, the
// interpreter's default representation, the wrapper slots and the refused tp_init.
PyTypeObject make_interop_type(const char* name, PyMethodDef* methods, newfunc tp_new);

PyObject* interop_type_new(const InteropSpec& spec, PyTypeObject* type) noexcept;
// The converter ("O&" shape): 1 with `out` filled, 0 with the TypeError set.
int interop_to_clr(const InteropSpec& spec, PyObject* obj, VariantArg* out) noexcept;
// A new instance of the interop type holding `handle` (made through its tp_new, so the host state
// guards it); the handle is released when that fails.
PyObject* interop_wrap(const InteropSpec& spec, void* handle) noexcept;

PyObject* interop_type_of(const InteropSpec& spec) noexcept;
PyObject* interop_cast_to(const InteropSpec& spec, PyObject* value) noexcept;
PyObject* interop_cast_as(const InteropSpec& spec, PyObject* value) noexcept;
PyObject* interop_is_assignable(const InteropSpec& spec, PyObject* value) noexcept;
PyObject* interop_reinterpret_obj(const InteropSpec& spec, PyObject* value) noexcept;

// The static cast built-ins of one type, for ZK_INTEROP_CAST_BUILTINS.
template <const InteropSpec& S>
struct InteropBuiltins {
    static PyObject* type_of(PyObject*, PyObject*) { return interop_type_of(S); }
    static PyObject* cast_to(PyObject*, PyObject* value) { return interop_cast_to(S, value); }
    static PyObject* cast_as(PyObject*, PyObject* value) { return interop_cast_as(S, value); }
    static PyObject* is_assignable(PyObject*, PyObject* value) { return interop_is_assignable(S, value); }
    static PyObject* reinterpret_obj(PyObject*, PyObject* value) { return interop_reinterpret_obj(S, value); }
};

// Lend kinds shared by several converters.
int lend_iterator(PyObject* obj);   // iterators, pulled
int lend_iterable(PyObject* obj);   // anything with an iteration slot or a sequence, pulled
int lend_sized(PyObject* obj);      // sized containers that can be walked, pulled
int lend_list_or_sequence(PyObject* obj);  // lists pulled, other sized sequences by index

// A wrapper of a managed object (class or struct wrapper of this module, or a type carrying the
// host marker): true with its handle and kind (0 class, 1 struct).
bool managed_wrapper(PyObject* obj, VariantArg* out);

}  // namespace zk

// True when the object's type has an iteration slot or the object is a sequence.
bool PyShlObject_HasIter(PyObject* obj);
// True when the object's type has a sequence or a mapping length slot.
bool PyShlObject_HasLength(PyObject* obj);

// The six cast built-ins of the type of `spec` (an InteropSpec with linkage), in method-table
// order: _type_of, _cast_to, _cast_from, _is_assignable, _reinterpret_obj, _cast_as.
#define ZK_INTEROP_CAST_BUILTINS(spec)                                                                      \
    {"_type_of", zk::InteropBuiltins<spec>::type_of, METH_NOARGS | METH_STATIC, nullptr},                   \
        {"_cast_to", zk::InteropBuiltins<spec>::cast_to, METH_O | METH_STATIC, nullptr},                    \
        {"_cast_from", zk::builtin_cast_from, METH_O, nullptr},                                             \
        {"_is_assignable", zk::InteropBuiltins<spec>::is_assignable, METH_O | METH_STATIC, nullptr},        \
        {"_reinterpret_obj", zk::InteropBuiltins<spec>::reinterpret_obj, METH_O | METH_STATIC, nullptr},    \
        {"_cast_as", zk::InteropBuiltins<spec>::cast_as, METH_O | METH_STATIC, nullptr}
