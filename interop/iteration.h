// The interop wrapper pattern, shared by every managed-object type of `_interop`, and its first
// three types: `_IDisposableWrapper` (a managed IDisposable, a context manager),
// `_IterWrapper` (a managed IEnumerator, a Python iterator) and `_IterableWrapper` (a managed
// IEnumerable, a Python iterable).
//
// The pattern, per type:
// - a proxy `PyHost_ph_<X>`: one process-wide instance, built on first use, that binds the
//   type's own entries and then the four built-ins of InteropProxy, in that order;
// - a host state, computed once from the proxy (and the proxies the type refers to);
// - a guarded tp_new that raises the binding error and otherwise makes an instance with a null
//   handle (tp_init refuses construction from Python);
// - an "O&" converter to a VariantArg of the reference vocabulary;
// - the cast built-ins, in the interface form, over an InteropSpec.
#pragma once

#include <Python.h>

#include <initializer_list>
#include <string>

#include "../runtime/host_state.h"
#include "../runtime/records.h"

namespace zk {

// The proxy of an interop type: the type's own entries (declared by the subclass) and the four
// built-ins every interface-form interop class answers.
class InteropProxy : public ProxyBase {
public:
    int32_t btp_IsAssignable(VariantArg* source) { return m_is_assignable(source); }
    int32_t btp_TypeOf(void** type) { return m_type_of(type); }
    int32_t btp_CastTo(const VariantArg* source, void** out) { return m_cast_to(source, out); }
    int32_t btp_CastAs(const VariantArg* source, void** out) { return m_cast_as(source, out); }

protected:
    // Binds `own` in order, then the built-ins; stops at the first entry that cannot be bound.
    void bind_interop(const char* managed_class, std::initializer_list<MethodSlot> own);

private:
    int32_t (*m_is_assignable)(VariantArg*) = nullptr;
    int32_t (*m_type_of)(void**) = nullptr;
    int32_t (*m_cast_to)(const VariantArg*, void**) = nullptr;
    int32_t (*m_cast_as)(const VariantArg*, void**) = nullptr;
};

// What the shared functions need of one interop type.
struct InteropSpec {
    PyTypeObject* type;
    InteropProxy* (*proxy)();
    bool (*invalidate)();   // the host state: true with the binding TypeError set
    const char* interface;  // the managed interface in converter messages ("IEnumerator")
    // Which plain Python objects the converter lends as kind 2 (null: none).
    bool (*accepts_plain)(PyObject*);
};

// The static type object of a managed-object interop type: no base, no subclassing, the
// interpreter's default representation, the wrapper slots and the refused tp_init.
PyTypeObject make_interop_type(const char* name, PyMethodDef* methods, newfunc tp_new);

PyObject* interop_type_new(const InteropSpec& spec, PyTypeObject* type) noexcept;
// The interface-form converter ("O&" shape): 1 with `out` filled, 0 with the TypeError set.
int interop_to_clr(const InteropSpec& spec, PyObject* obj, VariantArg* out) noexcept;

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

}  // namespace zk

// The six cast built-ins of the type of `spec` (an InteropSpec with linkage), in method-table
// order: _type_of, _cast_to, _cast_from, _is_assignable, _reinterpret_obj, _cast_as.
#define ZK_INTEROP_CAST_BUILTINS(spec)                                                                      \
    {"_type_of", zk::InteropBuiltins<spec>::type_of, METH_NOARGS | METH_STATIC, nullptr},                   \
        {"_cast_to", zk::InteropBuiltins<spec>::cast_to, METH_O | METH_STATIC, nullptr},                    \
        {"_cast_from", zk::builtin_cast_from, METH_O, nullptr},                                             \
        {"_is_assignable", zk::InteropBuiltins<spec>::is_assignable, METH_O | METH_STATIC, nullptr},        \
        {"_reinterpret_obj", zk::InteropBuiltins<spec>::reinterpret_obj, METH_O | METH_STATIC, nullptr},    \
        {"_cast_as", zk::InteropBuiltins<spec>::cast_as, METH_O | METH_STATIC, nullptr}

class PyHost_ph_Disposable : public zk::InteropProxy {
public:
    static PyHost_ph_Disposable* get_instance();

private:
    PyHost_ph_Disposable();
};

class PyHost_ph_Iter : public zk::InteropProxy {
public:
    static PyHost_ph_Iter* get_instance();
    // 0 with the next element (a new reference) in `out`, 1 at the end, else a Python error.
    int32_t move_next(void* handle, void** out) { return m_move_next(handle, out); }

private:
    PyHost_ph_Iter();
    int32_t (*m_move_next)(void*, void**) = nullptr;
};

class PyHost_ph_Iterable : public zk::InteropProxy {
public:
    static PyHost_ph_Iterable* get_instance();
    // Negative with a Python error pending; otherwise `out` holds the enumerator (or null).
    int32_t get_enumerator(void* handle, PyObjectOutArg* out) { return m_get_enumerator(handle, out); }
    void* create_instance_from_py_iterable(void* object) { return m_create_instance_from_py_iterable(object); }

private:
    PyHost_ph_Iterable();
    int32_t (*m_get_enumerator)(void*, PyObjectOutArg*) = nullptr;
    void* (*m_create_instance_from_py_iterable)(void*) = nullptr;
};

extern PyTypeObject wrpPye_tyds_FFFFFFFF_IDisposableWrapper;
extern PyTypeObject wrpPye_tyds_FFFFFFFF_IterWrapper;
extern PyTypeObject wrpPye_tyds_FFFFFFFF_IterableWrapper;

// The binding of a type's proxy: true with its message copied when it failed.
bool wrpPye_bltp_idisposable_is_not_valid(std::string& message);
bool wrpPye_bltp_iter_is_not_valid(std::string& message);
bool wrpPye_bltp_iterable_is_not_valid(std::string& message);

// The host state of a type: true with the TypeError set when the type is unusable.
bool wrpPye_uafn_idisposable_invalidate();
bool wrpPye_uafn_iter_invalidate();
bool wrpPye_uafn_iterable_invalidate();

PyObject* wrpPye_tpsb_idisposable_tp_new(PyTypeObject* type, PyObject* args, PyObject* kwds);
PyObject* wrpPye_tpsb_iter_tp_new(PyTypeObject* type, PyObject* args, PyObject* kwds);
PyObject* wrpPye_tpsb_iterable_tp_new(PyTypeObject* type, PyObject* args, PyObject* kwds);

// The iteration slot of `_IterableWrapper` and of every collection-like interop type: an
// `_IterWrapper` (or the enumerator's own registered type, when it lists `_IterWrapper` among
// its implicit interfaces) over the managed enumerator.
PyObject* wrpPye_tpsl_iterable_tp_iter(PyObject* self);

// True when the object's type has an iteration slot or the object is a sequence.
bool PyShlObject_HasIter(PyObject* obj);

extern "C" {
// Converters ("O&" shape) to a managed IDisposable, IEnumerator or IEnumerable argument.
int wrpPye_conv_py_to_clr_idisposable(PyObject* obj, VariantArg* out);
int wrpPye_conv_py_to_clr_iter(PyObject* obj, VariantArg* out);
int wrpPye_conv_py_to_clr_iterable(PyObject* obj, VariantArg* out);
}
