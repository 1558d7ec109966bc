// The generic arrays, collections and lists, one instantiation per element type: element
// policies for the list protocol (interop/list_protocol.h), the proxies of "SiApiArray_<ID>",
// "SiApiCntCollection_<ID>" and "SiApiCntList_<ID>", the array types `_ArrayWrapper_<ID>` (bases:
// the interop `_ArrayWrapper`) and the list type `_IListWrapper_<ID>`.
//
// Beyond the enumeration traits (enumeration.h), an element type's traits record G names:
//   using Policy = <an element policy below>;
//   static PyTypeObject* array_type();          its `_ArrayWrapper_<ID>` (arrays with a type)
//   static PyTypeObject* list_type();           its `_IListWrapper_<ID>` (the typed list)
#pragma once

#include <Python.h>

#include <string>
#include <vector>

#include "../interop/list_protocol.h"
#include "../interop/lists.h"
#include "../runtime/bytes.h"
#include "../runtime/strings.h"
#include "enumeration.h"

namespace zk::gen {

// -- element policies

template <int (*ToClr)(PyObject*, VariantArg*), PyObject* (*ToPy)(const PyObjectOutArg&)>
struct InterfacePolicy {
    using Arg = const VariantArg*;
    struct In {
        VariantArg record{0, 0};
        bool set(PyObject* value) { return ToClr(value, &record) != 0; }
        Arg arg() { return &record; }
    };
    using Out = PyObjectOutArg;
    static PyObject* to_python(Out& out) { return ToPy(out); }
    static void discard(Out& out) { release_handle(out.value); }
    using NoCheck = void (*)(void*, int32_t, Out*);
    static PyObject* fetch(NoCheck entry, void* handle, int32_t index) {
        Out out{nullptr, 0};
        entry(handle, index, &out);
        if (PyErr_Occurred()) {
            discard(out);
            return nullptr;
        }
        return ToPy(out);
    }
};

// Elements that the managed side hands over as finished Python objects (str, bytearray).
struct FinishedOut {
    using Out = PyObject*;
    static PyObject* to_python(Out& out) { return FinishedElement::to_python(out); }
    static void discard(Out& out) { Py_XDECREF(out); }
    using NoCheck = PyObject* (*)(void*, int32_t);
    static PyObject* fetch(NoCheck entry, void* handle, int32_t index) {
        PyObject* item = entry(handle, index);
        if (PyErr_Occurred()) {
            Py_XDECREF(item);
            return nullptr;
        }
        return to_python(item);
    }
};

struct StringPolicy : FinishedOut {
    using Arg = const PyStringArg*;
    struct In {
        PyStringArg record{-1, 0, nullptr};
        bool set(PyObject* value) { return fn_conv_py_string_to_clr_string(value, &record) != 0; }
        Arg arg() { return &record; }
    };
};

// A bytes-like value is lent for the one managed call: the builder releases its view afterwards.
struct BytesPolicy : FinishedOut {
    using Arg = const PyBytesArg*;
    struct In {
        PyBytesArgBuilder builder;
        bool set(PyObject* value) { return fn_conv_py_bytes_to_clr_bytes(value, &builder) != 0; }
        Arg arg() { return builder.get_info(); }
    };
};

struct SinglePolicy {
    using Arg = float;
    struct In {
        float record = 0;
        bool set(PyObject* value) { return fn_conv_py_float_to_clr_float(value, &record) != 0; }
        Arg arg() { return record; }
    };
    using Out = float;
    static PyObject* to_python(Out& out) { return PyFloat_FromDouble(out); }
    static void discard(Out&) {}
    using NoCheck = float (*)(void*, int32_t);
    static PyObject* fetch(NoCheck entry, void* handle, int32_t index) {
        float value = entry(handle, index);
        return PyErr_Occurred() ? nullptr : PyFloat_FromDouble(value);
    }
};

struct PointFPolicy {
    using Arg = const ShlPointFObject*;
    struct In {
        ShlPointFObject record{0, 0};
        bool set(PyObject* value) { return wrpPyl_convcaps_py_to_clr_EDE1485C_PointF(value, &record) != 0; }
        Arg arg() { return &record; }
    };
    using Out = ShlPointFObject;
    static PyObject* to_python(Out& out) { return PointFElement::to_python(out); }
    static void discard(Out&) {}
    using NoCheck = void (*)(void*, int32_t, Out*);
    static PyObject* fetch(NoCheck entry, void* handle, int32_t index) {
        Out out{0, 0};
        entry(handle, index, &out);
        return PyErr_Occurred() ? nullptr : to_python(out);
    }
};

struct BitmapPolicy {
    using Arg = void*;
    struct In {
        void* record = nullptr;
        bool set(PyObject* value) { return wrpPyl_convcaps_py_to_clr_0C548EAB_Bitmap(value, &record) != 0; }
        Arg arg() { return record; }
    };
    using Out = void*;
    static PyObject* to_python(Out& out) { return BitmapElement::to_python(out); }
    static void discard(Out& out) { release_handle(out); }
    using NoCheck = void* (*)(void*, int32_t);
    static PyObject* fetch(NoCheck entry, void* handle, int32_t index) {
        void* out = entry(handle, index);
        if (PyErr_Occurred()) {
            discard(out);
            return nullptr;
        }
        return to_python(out);
    }
};

// -- proxies

template <typename G>
class ArrayProxy : public TypeProxy {
public:
    static ArrayProxy* get_instance() {
        static ArrayProxy proxy;
        return &proxy;
    }
    ListEntries<typename G::Policy> entries;

private:
    ArrayProxy() {
        auto& e = entries;
        bind_type(generic_class("SiApiArray_", G::id).c_str(), TypeKind::Class,
                  {{"SqLength", slot_of(e.length)},
                   {"SqContains", slot_of(e.contains)},
                   {"SqGetItem", slot_of(e.get_item)},
                   {"SqGetItemNoCheck", slot_of(e.get_item_no_check)},
                   {"SqSetItem", slot_of(e.set_item)},
                   {"SqSetItemNoChek", slot_of(e.set_item_no_check)},
                   {"MpSetItems", slot_of(e.set_items)},
                   {"Reverse", slot_of(e.reverse)},
                   {"Sort", slot_of(e.sort)},
                   {"IndexBy", slot_of(e.index_by)},
                   {"CountOf", slot_of(e.count_of)}});
    }
};

template <typename G>
class CollectionProxy : public TypeProxy {
public:
    static CollectionProxy* get_instance() {
        static CollectionProxy proxy;
        return &proxy;
    }
    ListEntries<typename G::Policy> entries;

private:
    CollectionProxy() {
        auto& e = entries;
        MethodSlot slots[] = {{"SqLength", slot_of(e.length)},
                              {"Add", slot_of(e.add)},
                              {"Remove", slot_of(e.remove)},
                              {"Clear", slot_of(e.clear)},
                              {"SqInplaceConcat", slot_of(e.inplace_concat)},
                              {"SqInplaceRepeat", slot_of(e.inplace_repeat)},
                              {"SqContains", slot_of(e.contains)},
                              {"CountOf", slot_of(e.count_of)}};
        bind(generic_class("SiApiCntCollection_", G::id).c_str(), slots, 8);
    }
};

// A list's own entries; its length, additions, removals and membership are the collection's.
template <typename G>
class ListProxy : public TypeProxy {
public:
    static ListProxy* get_instance() {
        static ListProxy proxy;
        return &proxy;
    }
    ListEntries<typename G::Policy> entries;

private:
    ListProxy() {
        auto& e = entries;
        std::vector<MethodSlot> slots{{"SqGetItem", slot_of(e.get_item)},
                                      {"SqGetItemNoCheck", slot_of(e.get_item_no_check)},
                                      {"SqSetItem", slot_of(e.set_item)},
                                      {"SqSetItemNoChek", slot_of(e.set_item_no_check)},
                                      {"Insert", slot_of(e.insert)},
                                      {"RemoveAt", slot_of(e.remove_at)},
                                      {"Pop", slot_of(e.pop)},
                                      {"SqInplaceConcat", slot_of(e.inplace_concat)},
                                      {"SqInplaceRepeat", slot_of(e.inplace_repeat)},
                                      {"MpSetItems", slot_of(e.set_items)},
                                      {"MpRemoveItems", slot_of(e.remove_items)},
                                      {"Reverse", slot_of(e.reverse)},
                                      {"Sort", slot_of(e.sort)},
                                      {"IndexBy", slot_of(e.index_by)},
                                      {"CountOf", slot_of(e.count_of)}};
        if (G::typed_list) {
            slots.push_back({"btp_TypeOf", slot_of(btp_TypeOf)});
            slots.push_back({"btp_CastTo", slot_of(btp_CastTo)});
            slots.push_back({"btp_CastAs", slot_of(btp_CastAs_variant)});
            slots.push_back({"btp_IsAssignable", slot_of(btp_IsAssignable_variant)});
        }
        bind(generic_class("SiApiCntList_", G::id).c_str(), slots.data(), slots.size());
        copy_collection_entries();
        ZK_COPY_ON_REBIND(ListProxy, copy_collection_entries);
    }

    void copy_collection_entries() {
        auto& e = entries;
        const auto& collection = CollectionProxy<G>::get_instance()->entries;
        e.length = collection.length;
        e.add = collection.add;
        e.remove = collection.remove;
        e.clear = collection.clear;
        e.contains = collection.contains;
    }
};

// An array binding without a Python type: only its assignability, for converters.
template <typename G>
class ConversionArrayProxy : public TypeProxy {
public:
    static ConversionArrayProxy* get_instance() {
        static ConversionArrayProxy proxy;
        return &proxy;
    }

private:
    ConversionArrayProxy() {
        MethodSlot slots[] = {{"btp_IsAssignable", slot_of(btp_IsAssignable_handle)}};
        bind(generic_class("SiApiArray_", G::id).c_str(), slots, 1);
    }
};

// -- arrays

template <typename G>
struct Array {
    using P = typename G::Policy;
    static const ListEntries<P>& entries() { return ArrayProxy<G>::get_instance()->entries; }
    using Protocol = lists::ListProtocol<P, entries>;

    static const PyHostState& state() {
        ZK_HOST_STATE(state, aggregate_host_state(
            *ArrayProxy<G>::get_instance(), {wrpPye_bltp_array_is_not_valid, G::iterable_is_not_valid}));
        return state;
    }
    static bool is_not_valid(std::string& message) { return state_is_not_valid(state(), message); }
    using Type = Binding<ArrayProxy<G>, state, G::array_type, TypeKind::Class>;
    using Casts = typename Type::Casts;

    static inline PyMethodDef methods[] = {
        ZK_GENERIC_CAST_BUILTINS(Casts),
        {"get_type", wrapClrObject_get_type, METH_NOARGS, nullptr},
        ZK_LIST_METHOD(Protocol, index),
        ZK_LIST_METHOD(Protocol, count),
        ZK_LIST_METHOD(Protocol, sort),
        ZK_LIST_METHOD(Protocol, reverse),
        ZK_LIST_METHOD(Protocol, copy),
        ZK_LIST_METHOD(Protocol, contains),
        {nullptr, nullptr, 0, nullptr},
    };
    static inline PyGetSetDef getset[] = {{"length", Protocol::length_get, nullptr, nullptr, nullptr}, {}};
    static inline PySequenceMethods sequence = Protocol::sequence(false);
    static inline PyMappingMethods mapping = Protocol::mapping();

    static PyTypeObject make_type(const char* name) {
        PyTypeObject type = make_wrapper_type(name, &wrpPye_tyds_FFFFFFFF_ArrayWrapper, methods, getset, Type::tp_new,
                                              wrapClrObject_tp_init_fault);
        type.tp_repr = nullptr;
        type.tp_iter = G::iterable_iter;
        type.tp_as_sequence = &sequence;
        type.tp_as_mapping = &mapping;
        return type;
    }
};

// An array binding without a Python type.
template <typename G>
struct ConversionArray {
    static const PyHostState& state() {
        ZK_HOST_STATE(state, host_state_of(*ConversionArrayProxy<G>::get_instance()));
        return state;
    }
    static bool is_not_valid(std::string& message) { return state_is_not_valid(state(), message); }
};

// -- collections and lists

template <typename G>
struct Collection {
    using P = typename G::Policy;
    static const ListEntries<P>& entries() { return CollectionProxy<G>::get_instance()->entries; }
    using Protocol = lists::ListProtocol<P, entries>;
    static bool is_not_valid(std::string& message) {
        return proxy_is_not_valid(*CollectionProxy<G>::get_instance(), message);
    }
};

template <typename G>
struct List {
    using P = typename G::Policy;
    static const ListEntries<P>& entries() { return ListProxy<G>::get_instance()->entries; }
    using Protocol = lists::ListProtocol<P, entries>;
    static bool is_not_valid(std::string& message) { return proxy_is_not_valid(*ListProxy<G>::get_instance(), message); }
};

// The list type of the element types that have one.
template <typename G>
struct ListType {
    using Protocol = typename List<G>::Protocol;
    static const PyHostState& state() {
        ZK_HOST_STATE(state, aggregate_host_state(
            *ListProxy<G>::get_instance(), {Collection<G>::is_not_valid, G::iterable_is_not_valid}));
        return state;
    }
    using Type = Binding<ListProxy<G>, state, G::list_type, TypeKind::Interface>;
    using Casts = typename Type::Casts;

    static inline PyMethodDef methods[] = {
        ZK_GENERIC_CAST_BUILTINS(Casts),
        {"get_type", wrapClrObject_get_type, METH_NOARGS, nullptr},
        ZK_LIST_METHOD(Protocol, extend),
        ZK_LIST_METHOD(Protocol, insert),
        ZK_LIST_METHOD(Protocol, pop),
        ZK_LIST_METHOD(Protocol, index),
        ZK_LIST_METHOD(Protocol, count),
        ZK_LIST_METHOD(Protocol, sort),
        ZK_LIST_METHOD(Protocol, reverse),
        ZK_LIST_METHOD(Protocol, copy),
        ZK_LIST_METHOD(Protocol, append),
        ZK_LIST_METHOD(Protocol, remove),
        ZK_LIST_METHOD(Protocol, clear),
        ZK_LIST_METHOD(Protocol, contains),
        {nullptr, nullptr, 0, nullptr},
    };
    static inline PyGetSetDef getset[] = {{"length", Protocol::length_get, nullptr, nullptr, nullptr}, {}};
    static inline PySequenceMethods sequence = Protocol::sequence(true);
    static inline PyMappingMethods mapping = Protocol::mapping();

    static PyTypeObject make_type(const char* name) {
        PyTypeObject type = make_wrapper_type(name, nullptr, methods, getset, Type::tp_new, wrapClrObject_tp_init_fault);
        type.tp_repr = nullptr;
        type.tp_iter = G::iterable_iter;
        type.tp_as_sequence = &sequence;
        type.tp_as_mapping = &mapping;
        return type;
    }
};

}  // namespace zk::gen
