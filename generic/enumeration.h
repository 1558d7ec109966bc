// The generic enumeration wrappers, one instantiation per element type: the enumerable proxy and
// its iteration slot (installed by every collection type of the element type), the enumerator
// proxy and the iterator type `_IterWrapper_<ID>`, and for two element types the enumerable type
// `_IterableWrapper_<ID>`.
//
// An element type is described by a traits record G:
//   static constexpr const char* id;            the generic ID ("4D3484D7")
//   using Element = <an element kind of elements.h>;
//   static constexpr EnumerableForm form;       which built-ins the enumerable class answers
//   static PyTypeObject* iter_type();           its `_IterWrapper_<ID>`
//   static PyTypeObject* iterable_type();       its `_IterableWrapper_<ID>` (or null)
#pragma once

#include <Python.h>

#include <string>
#include <vector>

#include "../host/services.h"
#include "../interop/iteration.h"
#include "../runtime/clr_object.h"
#include "../runtime/guarded.h"
#include "../runtime/type_registry.h"
#include "../runtime/wrapper_types.h"
#include "elements.h"

namespace zk::gen {

// The entries of an enumerable class after "GetEnumerator": none, "btp_IsAssignable" (element
// types whose enumerables are converted from Python), or the four built-ins of an interface (the
// element types with an enumerable type of their own).
enum class EnumerableForm { Plain, Assignable, Full };

inline std::string generic_class(const char* kind, const char* id) {
    return std::string("Zelkor.WrpGen.Generic.") + kind + id;
}

template <typename G>
class EnumerableProxy : public TypeProxy {
public:
    static EnumerableProxy* get_instance() {
        static EnumerableProxy proxy;
        return &proxy;
    }
    int32_t get_enumerator(void* handle, PyObjectOutArg* out) const { return m_get_enumerator(handle, out); }

private:
    EnumerableProxy() {
        std::vector<MethodSlot> slots{{"GetEnumerator", slot_of(m_get_enumerator)}};
        if (G::form == EnumerableForm::Full) {
            slots.push_back({"btp_TypeOf", slot_of(btp_TypeOf)});
            slots.push_back({"btp_CastTo", slot_of(btp_CastTo)});
            slots.push_back({"btp_CastAs", slot_of(btp_CastAs_variant)});
        }
        if (G::form != EnumerableForm::Plain) slots.push_back({"btp_IsAssignable", slot_of(btp_IsAssignable_variant)});
        bind(generic_class("SiApiEnumerable_", G::id).c_str(), slots.data(), slots.size());
    }
    int32_t (*m_get_enumerator)(void*, PyObjectOutArg*) = nullptr;
};

template <typename G>
class EnumeratorProxy : public TypeProxy {
public:
    using Out = typename G::Element::Out;
    static EnumeratorProxy* get_instance() {
        static EnumeratorProxy proxy;
        return &proxy;
    }
    // 0 with the element in `out`, 1 at the end, any other value a failure (error pending).
    int32_t move_next(void* handle, Out* out) const { return m_move_next(handle, out); }

private:
    EnumeratorProxy() {
        MethodSlot slots[] = {{"MoveNext", slot_of(m_move_next)},
                              {"btp_TypeOf", slot_of(btp_TypeOf)},
                              {"btp_CastTo", slot_of(btp_CastTo)},
                              {"btp_CastAs", slot_of(btp_CastAs_variant)},
                              {"btp_IsAssignable", slot_of(btp_IsAssignable_variant)}};
        bind(generic_class("SiApiEnumerator_", G::id).c_str(), slots, 5);
    }
    int32_t (*m_move_next)(void*, Out*) = nullptr;
};

// Casts of the generic enumeration types: the interface form, over one type's spec.
template <const TypeSpec& (*Spec)()>
struct CastBuiltins {
    static PyObject* type_of(PyObject*, PyObject*) { return builtin_type_of(Spec()); }
    static PyObject* cast_to(PyObject*, PyObject* value) { return builtin_cast_to(Spec(), value); }
    static PyObject* reinterpret_obj(PyObject*, PyObject* value) { return builtin_reinterpret_obj(Spec(), value); }
    static PyObject* cast_as(PyObject*, PyObject* value) { return builtin_cast_as(Spec(), value); }
    static PyObject* is_assignable(PyObject*, PyObject* value) { return builtin_is_assignable(Spec(), value); }
};

// What a generic wrapper type binds to: its proxy and host state give the guard that its
// creation and its static built-ins run, the type spec, tp_new and the six cast built-ins.
template <typename Proxy, const PyHostState& (*State)(), PyTypeObject* (*Type)(), TypeKind Kind>
struct Binding {
    static bool guard() { return raise_if_invalid(State()); }
    static TypeProxy* proxy() { return Proxy::get_instance(); }
    static const TypeSpec& spec() {
        static const TypeSpec spec{Type(), Kind, proxy, guard};
        return spec;
    }
    static PyObject* tp_new(PyTypeObject* type, PyObject* args, PyObject* kwds) {
        return type_new(spec(), type, args, kwds);
    }
    using Casts = CastBuiltins<spec>;
};

// The six built-ins in the order of the generic types' method tables.
#define ZK_GENERIC_CAST_BUILTINS(B)                                                          \
    {"_type_of", B::type_of, METH_NOARGS | METH_STATIC, nullptr},                             \
        {"_cast_to", B::cast_to, METH_O | METH_STATIC, nullptr},                              \
        {"_cast_from", zk::builtin_cast_from, METH_O, nullptr},                               \
        {"_reinterpret_obj", B::reinterpret_obj, METH_O | METH_STATIC, nullptr},              \
        {"_cast_as", B::cast_as, METH_O | METH_STATIC, nullptr},                              \
        {"_is_assignable", B::is_assignable, METH_O | METH_STATIC, nullptr}

template <typename G>
struct Enumeration {
    using Element = typename G::Element;

    // -- the enumerable: iteration slot and validity

    static PyObject* iterable_iter(PyObject* self) {
        void* handle = handle_of(self);
        if (!handle) return nullptr;
        return guarded([&]() -> PyObject* {
            PyObjectOutArg out{nullptr, 0};
            int32_t status = EnumerableProxy<G>::get_instance()->get_enumerator(handle, &out);
            if (status < 0) {
                if (out.value) ExchangeHost::get_instance()->free_instance(out.value);
                if (!PyErr_Occurred()) PyErr_Format(PyExc_SystemError, "GetEnumerator failed without an error (%d)", status);
                return nullptr;
            }
            return fn_conv_clr_ifcimpl_to_py_ifcimpl(out, G::iter_type());
        });
    }

    static bool iterable_is_not_valid(std::string& message) {
        return proxy_is_not_valid(*EnumerableProxy<G>::get_instance(), message);
    }

    // -- the enumerator type

    static bool iter_is_not_valid(std::string& message) {
        return proxy_is_not_valid(*EnumeratorProxy<G>::get_instance(), message);
    }
    static const PyHostState& iter_state() {
        ZK_HOST_STATE(state, aggregate_host_state(*EnumeratorProxy<G>::get_instance(), {wrpPye_bltp_idisposable_is_not_valid}));
        return state;
    }
    using Iter = Binding<EnumeratorProxy<G>, iter_state, G::iter_type, TypeKind::Interface>;
    using IterCasts = typename Iter::Casts;
    static PyObject* iter_self(PyObject* self) {
        Py_INCREF(self);
        return self;
    }
    static PyObject* iter_next(PyObject* self) {
        void* handle = handle_of(self);
        if (!handle) return nullptr;
        typename Element::Out out{};
        int32_t status = EnumeratorProxy<G>::get_instance()->move_next(handle, &out);
        if (status == 0 && !PyErr_Occurred()) return Element::to_python(out);
        if (status == 0) Element::discard(out);
        if (status == 1 && !PyErr_Occurred()) {
            PyErr_SetNone(PyExc_StopIteration);
        } else if (!PyErr_Occurred()) {
            // Returning NULL without an error would read as the end of the iteration.
            PyErr_Format(PyExc_SystemError, "MoveNext failed without an error (%d)", status);
        }
        return nullptr;
    }
    static inline PyMethodDef iter_methods[] = {
        ZK_GENERIC_CAST_BUILTINS(IterCasts),
        {"get_type", wrapClrObject_get_type, METH_NOARGS, nullptr},
        {"__enter__", wrpPye_bltp_idisposable_enter, METH_NOARGS, nullptr},
        {"__exit__", wrpPye_bltp_idisposable_exit, METH_VARARGS, nullptr},
        {nullptr, nullptr, 0, nullptr},
    };
    static PyTypeObject make_iter_type(const char* name) {
        PyTypeObject type = make_wrapper_type(name, nullptr, iter_methods, nullptr, Iter::tp_new, wrapClrObject_tp_init_fault);
        type.tp_repr = nullptr;
        type.tp_iter = iter_self;
        type.tp_iternext = iter_next;
        return type;
    }

    // -- the enumerable type (element types of the full form)

    static const PyHostState& iterable_state() {
        ZK_HOST_STATE(state, host_state_of(*EnumerableProxy<G>::get_instance()));
        return state;
    }
    using Iterable = Binding<EnumerableProxy<G>, iterable_state, G::iterable_type, TypeKind::Interface>;
    using IterableCasts = typename Iterable::Casts;
    static inline PyMethodDef iterable_methods[] = {
        ZK_GENERIC_CAST_BUILTINS(IterableCasts),
        {"get_type", wrapClrObject_get_type, METH_NOARGS, nullptr},
        {nullptr, nullptr, 0, nullptr},
    };
    static PyTypeObject make_iterable_type(const char* name) {
        PyTypeObject type =
            make_wrapper_type(name, nullptr, iterable_methods, nullptr, Iterable::tp_new, wrapClrObject_tp_init_fault);
        type.tp_repr = nullptr;
        type.tp_iter = iterable_iter;
        return type;
    }
};

}  // namespace zk::gen
