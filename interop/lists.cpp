/*
 * Gives six kinds of managed collection a Python type each, so that Python code can size, iterate
 * and search them and, where the kind allows it, index and change them in place. For each kind a
 * singleton proxy holds the managed entry points, a host state combines the proxy's validity with
 * that of the bindings it depends on, and a spec ties proxy, validity check and wrapper type
 * together for conversion, wrapping and construction. A Python operation enters through a type's
 * method or slot table, passes through a ListProtocol instantiation and ends in the entries of one
 * proxy. The two collection bases bind no element entries and borrow the tables of the list and of
 * the plain collection. Proxies are built on first use, which is why the static specs refer to
 * them through functions.
 */
#include "lists.h"

#include <climits>

#include "../runtime/clr_object.h"
#include "../runtime/module_names.h"
#include "../runtime/numbers.h"
#include "../runtime/variants.h"
#include "../runtime/wrapper_types.h"
#include "iteration.h"

using zk::VariantEntries;
using zk::slot_of;

// ---------------------------------------------------------------------------------------------
// Proxies

PyHost_ph_ICol* PyHost_ph_ICol::get_instance() {
    // A function-local static is constructed on the first call, and the language makes that
    // construction thread-safe. It also keeps one fixed address, which matters because the slots
    // bound by the constructor are fields of this object. The other proxies follow the same
    // pattern.
    static PyHost_ph_ICol proxy;
    return &proxy;
}

PyHost_ph_ICol::PyHost_ph_ICol() {
    // Each pair ties a managed entry name to the field that receives its pointer, so a rename on
    // the managed side has to be repeated here. A plain collection takes an iterable where the
    // other five proxies bind a sequence creator, so create_instance_from_py_sequence keeps its
    // null initializer in this proxy.
    bind_interop("Zelkor.WrpGen.Interop.SiApiCntCollection",
                 {{"SqLength", slot_of(entries.length)},
                  {"SqContains", slot_of(entries.contains)},
                  {"CountOf", slot_of(entries.count_of)},
                  {"CreateInstanceFromPyList", slot_of(create_instance_from_py_list)},
                  {"CreateInstanceFromPyIterable", slot_of(create_instance_from_py_iterable)}});
}

PyHost_ph_IList* PyHost_ph_IList::get_instance() {
    static PyHost_ph_IList proxy;
    return &proxy;
}

PyHost_ph_IList::PyHost_ph_IList() {
    VariantEntries& e = entries;
    // No length is bound here, because the managed list class supplies none under this binding;
    // the constructor fills entries.length from the collection proxy afterwards. Containment and
    // counting, in contrast, are bound separately for lists and do not come from the collection.
    bind_interop("Zelkor.WrpGen.Interop.SiApiCntList",
                 {{"SqGetItem", slot_of(e.get_item)},
                  {"SqGetItemNoCheck", slot_of(e.get_item_no_check)},
                  {"SqSetItem", slot_of(e.set_item)},
                  {"SqSetItemNoCheck", slot_of(e.set_item_no_check)},
                  {"Add", slot_of(e.add)},
                  {"Insert", slot_of(e.insert)},
                  {"Remove", slot_of(e.remove)},
                  {"RemoveAt", slot_of(e.remove_at)},
                  {"Pop", slot_of(e.pop)},
                  {"Clear", slot_of(e.clear)},
                  {"SqInplaceConcat", slot_of(e.inplace_concat)},
                  {"SqInplaceRepeat", slot_of(e.inplace_repeat)},
                  {"MpSetItems", slot_of(e.set_items)},
                  {"MpRemoveItems", slot_of(e.remove_items)},
                  {"Reverse", slot_of(e.reverse)},
                  {"Sort", slot_of(e.sort)},
                  {"IndexBy", slot_of(e.index_by)},
                  {"SqContains", slot_of(e.contains)},
                  {"CountOf", slot_of(e.count_of)},
                  {"CreateInstanceFromPyList", slot_of(create_instance_from_py_list)},
                  {"CreateInstanceFromPySequence", slot_of(create_instance_from_py_sequence)}});
    // This call constructs the collection proxy if nobody has asked for it yet. That nesting works
    // because the collection's constructor does not call back into this one; a dependency in both
    // directions would re-enter a static that is still being initialized.
    copy_collection_length();
    // The copied length is a plain value and does not follow later changes of the collection's
    // entry. Handing the same method to the rebind hook lets the copy be repeated instead of
    // leaving an old pointer in this proxy.
    ZK_COPY_ON_REBIND(PyHost_ph_IList, copy_collection_length);
}

// Overwrites just the length field, so it can run again at any time without disturbing the entries
// that the list bound for itself.
void PyHost_ph_IList::copy_collection_length() { entries.length = PyHost_ph_ICol::get_instance()->entries.length; }

PyHost_ph_Array* PyHost_ph_Array::get_instance() {
    static PyHost_ph_Array proxy;
    return &proxy;
}

PyHost_ph_Array::PyHost_ph_Array() {
    VariantEntries& e = entries;
    // An array has a fixed length, so nothing that adds, removes or repeats elements in place is
    // bound: no Add, Insert, Pop, Clear or SqInplaceConcat. Code that works on array entries must
    // not rely on those fields. Unlike the list, the array binds its own length and needs no copy
    // from the collection.
    bind_interop("Zelkor.WrpGen.Interop.SiApiArray",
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
                  {"CountOf", slot_of(e.count_of)},
                  {"CreateInstanceFromPyList", slot_of(create_instance_from_py_list)},
                  {"CreateInstanceFromPySequence", slot_of(create_instance_from_py_sequence)}},
                 zk::InteropForm::Class);
}

PyHost_ph_ArrList* PyHost_ph_ArrList::get_instance() {
    static PyHost_ph_ArrList proxy;
    return &proxy;
}

PyHost_ph_ArrList::PyHost_ph_ArrList() {
    VariantEntries& e = entries;
    // Binds the full set of a growing list plus its own length, so this proxy depends on neither
    // the collection nor the list proxy. EnsureCapacity is bound here and in no other proxy of
    // this file.
    bind_interop("Zelkor.WrpGen.Interop.SiApiArrayList",
                 {{"SqLength", slot_of(e.length)},
                  {"Add", slot_of(e.add)},
                  {"Remove", slot_of(e.remove)},
                  {"Clear", slot_of(e.clear)},
                  {"SqContains", slot_of(e.contains)},
                  {"SqGetItem", slot_of(e.get_item)},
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
                  {"CountOf", slot_of(e.count_of)},
                  {"EnsureCapacity", slot_of(e.ensure_capacity)},
                  {"CreateInstanceFromPyList", slot_of(create_instance_from_py_list)},
                  {"CreateInstanceFromPySequence", slot_of(create_instance_from_py_sequence)}},
                 zk::InteropForm::Class);
    // This is plain data in the entries, not a managed entry point, and no other proxy here sets
    // it. Protocol code instantiated over arrlist_entries sees it as true, so array lists can
    // behave differently from lists and arrays although all of them share one policy.
    e.lowest_first = true;
}

PyHost_ph_ColBase* PyHost_ph_ColBase::get_instance() {
    static PyHost_ph_ColBase proxy;
    return &proxy;
}

PyHost_ph_ColBase::PyHost_ph_ColBase() {
    // Creation is all that this class binds for itself. The element operations of its Python type
    // use the list proxy's entries, through ilist_sequence, ilist_mapping and the IList methods.
    bind_interop("Zelkor.WrpGen.Interop.SiApiCollectionBase",
                 {{"CreateInstanceFromPyList", slot_of(create_instance_from_py_list)},
                  {"CreateInstanceFromPySequence", slot_of(create_instance_from_py_sequence)}},
                 zk::InteropForm::Class);
}

PyHost_ph_RoColBase* PyHost_ph_RoColBase::get_instance() {
    static PyHost_ph_RoColBase proxy;
    return &proxy;
}

PyHost_ph_RoColBase::PyHost_ph_RoColBase() {
    // As with the other base, only creation is bound; sizing, searching and copying run through
    // the collection proxy's entries.
    bind_interop("Zelkor.WrpGen.Interop.SiApiReadOnlyCollectionBase",
                 {{"CreateInstanceFromPyList", slot_of(create_instance_from_py_list)},
                  {"CreateInstanceFromPySequence", slot_of(create_instance_from_py_sequence)}},
                 zk::InteropForm::Class);
}

// ---------------------------------------------------------------------------------------------
// Host states and specs

namespace {

// The host state of a type: its own proxy, then the bindings it refers to, first failure wins.
template <typename Proxy, zk::IsNotValid... References>
const PyHostState& state_of() {
    // Each combination of proxy and references instantiates its own function and therefore has a
    // state of its own. The state is returned by reference, so it has to outlive the call. For the
    // list, the aggregate receives the list proxy and then the checks of the collection and of the
    // iterable, in that order.
    ZK_HOST_STATE(state, zk::aggregate_host_state(*Proxy::get_instance(), {References...}));
    return state;
}

// A pointer to a function returning a derived proxy does not convert to a pointer to one returning
// InteropProxy, so this wrapper does the upcast. Storing its address in a spec also does not
// construct the proxy; that waits until the function is called.
template <typename Proxy>
zk::InteropProxy* proxy_of() {
    return Proxy::get_instance();
}

// Every type in this file iterates through wrpPye_tpsl_iterable_tp_iter, so each state refers to
// the iterable binding.
const PyHostState& icol_state() { return state_of<PyHost_ph_ICol, wrpPye_bltp_iterable_is_not_valid>(); }
// The list additionally depends on the collection, whose proxy supplies its length and whose
// functions serve its length attribute.
const PyHostState& ilist_state() {
    return state_of<PyHost_ph_IList, wrpPye_bltp_icollection_is_not_valid, wrpPye_bltp_iterable_is_not_valid>();
}
const PyHostState& array_state() { return state_of<PyHost_ph_Array, wrpPye_bltp_iterable_is_not_valid>(); }
const PyHostState& arrlist_state() { return state_of<PyHost_ph_ArrList, wrpPye_bltp_iterable_is_not_valid>(); }
// Names the list and the collection because this type borrows the tables of the first and the
// length getter of the second. If the list binding failed, for example, the collection base would
// be unusable even with its own two entries bound. A new reference must not lead back to the type
// itself, since the checks call each other's state functions.
const PyHostState& colbase_state() {
    return state_of<PyHost_ph_ColBase, wrpPye_bltp_ilist_is_not_valid, wrpPye_bltp_icollection_is_not_valid,
                    wrpPye_bltp_iterable_is_not_valid>();
}
const PyHostState& rocolbase_state() {
    return state_of<PyHost_ph_RoColBase, wrpPye_bltp_icollection_is_not_valid, wrpPye_bltp_iterable_is_not_valid>();
}

// These adapters take no arguments, so their addresses fit into the specs below while each one
// stays tied to its own state.
bool icol_invalidate() { return zk::raise_if_invalid(icol_state()); }
bool ilist_invalidate() { return zk::raise_if_invalid(ilist_state()); }
bool array_invalidate() { return zk::raise_if_invalid(array_state()); }
bool arrlist_invalidate() { return zk::raise_if_invalid(arrlist_state()); }
bool colbase_invalidate() { return zk::raise_if_invalid(colbase_state()); }
bool rocolbase_invalidate() { return zk::raise_if_invalid(rocolbase_state()); }

constexpr auto kInterface = zk::InteropForm::Interface;
constexpr auto kClass = zk::InteropForm::Class;

// Each spec must combine the wrapper type, proxy, check and form of the same kind; the compiler
// cannot notice a mix-up, because the fields have the same types for every kind. The last field
// chooses how a Python object is lent to the managed side: lend_sized here, matching the iterable
// creator, and lend_list_or_sequence for the kinds that bind a sequence creator.
const zk::InteropSpec icol_spec{&wrpPye_tyds_FFFFFFFF_IColWrapper, proxy_of<PyHost_ph_ICol>, icol_invalidate,
                                kInterface, "can't build List value from '%s'", zk::lend_sized};
const zk::InteropSpec ilist_spec{&wrpPye_tyds_FFFFFFFF_IListWrapper, proxy_of<PyHost_ph_IList>, ilist_invalidate,
                                 kInterface, "can't build List value from '%s'", zk::lend_list_or_sequence};
const zk::InteropSpec array_spec{&wrpPye_tyds_FFFFFFFF_ArrayWrapper, proxy_of<PyHost_ph_Array>, array_invalidate,
                                 kClass, "can't build Array value from '%s'", zk::lend_list_or_sequence};
const zk::InteropSpec arrlist_spec{&wrpPye_tyds_FFFFFFFF_ArrListWrapper, proxy_of<PyHost_ph_ArrList>,
                                   arrlist_invalidate, kClass, "can't build ArrayList value from '%s'",
                                   zk::lend_list_or_sequence};
// The class form is used here although the element operations go through the interface entries of
// the list. The form belongs to the conversion and casts of this type, not to the tables it
// borrows.
const zk::InteropSpec colbase_spec{&wrpPye_tyds_FFFFFFFF_ColBaseWrapper, proxy_of<PyHost_ph_ColBase>,
                                   colbase_invalidate, kClass, "can't build CollectionBase value from '%s'",
                                   zk::lend_list_or_sequence};
const zk::InteropSpec rocolbase_spec{&wrpPye_tyds_FFFFFFFF_RoColBaseWrapper, proxy_of<PyHost_ph_RoColBase>,
                                     rocolbase_invalidate, kClass,
                                     "can't build ReadOnlyCollectionBase value from '%s'", zk::lend_list_or_sequence};

}  // namespace

// These functions have external linkage and are declared in the header, which lets the state
// functions above use them as template arguments before their definitions. Each one forwards to
// its cached-by-reference state and passes the message string through for the text.
bool wrpPye_bltp_icollection_is_not_valid(std::string& message) {
    return zk::state_is_not_valid(icol_state(), message);
}
bool wrpPye_bltp_ilist_is_not_valid(std::string& message) { return zk::state_is_not_valid(ilist_state(), message); }
bool wrpPye_bltp_array_is_not_valid(std::string& message) { return zk::state_is_not_valid(array_state(), message); }
bool wrpPye_bltp_arrlist_is_not_valid(std::string& message) {
    return zk::state_is_not_valid(arrlist_state(), message);
}
bool wrpPye_bltp_colbase_is_not_valid(std::string& message) {
    return zk::state_is_not_valid(colbase_state(), message);
}
bool wrpPye_bltp_rocolbase_is_not_valid(std::string& message) {
    return zk::state_is_not_valid(rocolbase_state(), message);
}

// As a converter for the "O&" format of PyArg_Parse, this must return nonzero on success and zero
// with a Python exception set on failure. The converters differ in nothing but the spec they pass.
int wrpPye_conv_py_to_clr_icollection(PyObject* obj, VariantArg* out) {
    return zk::interop_to_clr(icol_spec, obj, out);
}
int wrpPye_conv_py_to_clr_ilist(PyObject* obj, VariantArg* out) { return zk::interop_to_clr(ilist_spec, obj, out); }
int wrpPye_conv_py_to_clr_array(PyObject* obj, VariantArg* out) { return zk::interop_to_clr(array_spec, obj, out); }
int wrpPye_conv_py_to_clr_arrlist(PyObject* obj, VariantArg* out) {
    return zk::interop_to_clr(arrlist_spec, obj, out);
}
int wrpPye_conv_py_to_clr_colbase(PyObject* obj, VariantArg* out) {
    return zk::interop_to_clr(colbase_spec, obj, out);
}
int wrpPye_conv_py_to_clr_rocolbase(PyObject* obj, VariantArg* out) {
    return zk::interop_to_clr(rocolbase_spec, obj, out);
}

// The callback, not an inspection of the handle here, decides which spec is passed on. The managed
// side therefore has to call the one that matches the kind of object it hands over.
PyObject* fn_clbk_olist_write_clr_ilist(void* handle) { return zk::interop_wrap(ilist_spec, handle); }
PyObject* fn_clbk_olist_write_clr_arrlist(void* handle) { return zk::interop_wrap(arrlist_spec, handle); }
PyObject* fn_clbk_olist_write_clr_array(void* handle) { return zk::interop_wrap(array_spec, handle); }

// ---------------------------------------------------------------------------------------------
// The collection and list protocols

namespace {

// These accessors are template arguments: each distinct function yields a distinct ListProtocol
// class, although the policy is the same. They return a reference to the live entries of the
// proxy, not a copy, so an entry that is bound again later is seen by the next call.
const VariantEntries& icol_entries() { return PyHost_ph_ICol::get_instance()->entries; }
const VariantEntries& ilist_entries() { return PyHost_ph_IList::get_instance()->entries; }
const VariantEntries& array_entries() { return PyHost_ph_Array::get_instance()->entries; }
const VariantEntries& arrlist_entries() { return PyHost_ph_ArrList::get_instance()->entries; }

using ICol = zk::lists::ListProtocol<zk::VariantPolicy, icol_entries>;
using IList = zk::lists::ListProtocol<zk::VariantPolicy, ilist_entries>;
using Array = zk::lists::ListProtocol<zk::VariantPolicy, array_entries>;
using ArrList = zk::lists::ListProtocol<zk::VariantPolicy, arrlist_entries>;

#define ZK_GET_TYPE {"get_type", wrapClrObject_get_type, METH_NOARGS, nullptr}
// CPython reads a method table until it meets a null name, so this entry has to stay last in each
// table.
#define ZK_END {nullptr, nullptr, 0, nullptr}

// The growing lists' methods, in the order of the list wrapper.
#define ZK_GROWING_LIST_METHODS(P)                                                                          \
    ZK_LIST_METHOD(P, append), ZK_LIST_METHOD(P, insert), ZK_LIST_METHOD(P, extend), ZK_LIST_METHOD(P, remove), \
        ZK_LIST_METHOD(P, pop), ZK_LIST_METHOD(P, clear), ZK_LIST_METHOD(P, index), ZK_LIST_METHOD(P, count),   \
        ZK_LIST_METHOD(P, contains), ZK_LIST_METHOD(P, sort), ZK_LIST_METHOD(P, reverse), ZK_LIST_METHOD(P, copy)

// Uses the external wpp-style functions defined at the end of the file instead of ICol members, so
// this table and other classes that install them share the same functions. With METH_O the second
// parameter is the single argument; with METH_NOARGS it is null.
PyMethodDef icol_methods[] = {
    {"count", wrpPye_bltp_icol_count, METH_O, nullptr},
    {"copy", wrpPye_bltp_icol_copy, METH_NOARGS, nullptr},
    {"contains", wrpPye_bltp_icol_contains, METH_O, nullptr},
    ZK_GET_TYPE,
    ZK_INTEROP_CAST_BUILTINS(icol_spec),
    ZK_END,
};

// Differs from icol_methods only in the spec given to the cast built-ins. The table cannot be
// shared, because casting must work with the type's own class.
PyMethodDef rocolbase_methods[] = {
    {"count", wrpPye_bltp_icol_count, METH_O, nullptr},
    {"copy", wrpPye_bltp_icol_copy, METH_NOARGS, nullptr},
    {"contains", wrpPye_bltp_icol_contains, METH_O, nullptr},
    ZK_GET_TYPE,
    ZK_INTEROP_CAST_BUILTINS(rocolbase_spec),
    ZK_END,
};

// Methods are instantiated over IList, so each of them reaches the managed side through
// ilist_entries.
PyMethodDef ilist_methods[] = {
    ZK_GROWING_LIST_METHODS(IList),
    ZK_GET_TYPE,
    ZK_INTEROP_CAST_BUILTINS(ilist_spec),
    ZK_END,
};

// The same list methods as above, still working on the list proxy's entries; only the casts use
// colbase_spec. A method added to the shared macro appears in the list, and here as well, but not
// in the array list, whose table is written out separately.
PyMethodDef colbase_methods[] = {
    ZK_GROWING_LIST_METHODS(IList),
    ZK_GET_TYPE,
    ZK_INTEROP_CAST_BUILTINS(colbase_spec),
    ZK_END,
};

// Leaves out append, insert, extend, remove, pop and clear, in line with the entries that the
// array proxy does not bind. Sorting and reversing stay, since they keep the length.
PyMethodDef array_methods[] = {
    ZK_LIST_METHOD(Array, index),   ZK_LIST_METHOD(Array, count), ZK_LIST_METHOD(Array, sort),
    ZK_LIST_METHOD(Array, reverse), ZK_LIST_METHOD(Array, copy),  ZK_LIST_METHOD(Array, contains),
    ZK_GET_TYPE,                    ZK_INTEROP_CAST_BUILTINS(array_spec),
    ZK_END,
};

PyMethodDef arrlist_methods[] = {
    ZK_LIST_METHOD(ArrList, extend), ZK_LIST_METHOD(ArrList, append),   ZK_LIST_METHOD(ArrList, insert),
    ZK_LIST_METHOD(ArrList, remove), ZK_LIST_METHOD(ArrList, pop),      ZK_LIST_METHOD(ArrList, clear),
    ZK_LIST_METHOD(ArrList, index),  ZK_LIST_METHOD(ArrList, count),    ZK_LIST_METHOD(ArrList, sort),
    ZK_LIST_METHOD(ArrList, reverse), ZK_LIST_METHOD(ArrList, copy),    ZK_LIST_METHOD(ArrList, contains),
    ZK_GET_TYPE,                     ZK_INTEROP_CAST_BUILTINS(arrlist_spec),
    ZK_END,
};

// The null setter makes the attribute read-only, so assigning to length raises AttributeError in
// Python. The empty braces give a zeroed entry whose null name ends the table. Lists and both
// collection bases use this table too, so their length comes from the collection's entry.
PyGetSetDef icol_getset[] = {{"length", wrpPye_bltp_icol_length, nullptr, nullptr, nullptr}, {}};
PyGetSetDef array_getset[] = {{"length", Array::length_get, nullptr, nullptr, nullptr}, {}};
PyGetSetDef arrlist_getset[] = {{"length", ArrList::length_get, nullptr, nullptr, nullptr}, {}};

// The lambda fills a zeroed struct field by field, leaving the other slots null. Without sq_item,
// and with no mapping table on the types that use this, an expression such as c[0] raises
// TypeError, while len(c), v in c, c + other and c * 2 have slots to run.
PySequenceMethods icol_sequence = [] {
    PySequenceMethods methods{};
    methods.sq_length = wrpPye_bltp_icol_sq_length;
    methods.sq_concat = wrpPye_bltp_icol_sq_concat;
    methods.sq_repeat = wrpPye_bltp_icol_sq_repeat;
    methods.sq_contains = wrpPye_bltp_icol_sq_contains;
    return methods;
}();
// The argument is true for the two kinds whose proxies bind SqInplaceConcat and SqInplaceRepeat,
// and false for the array, which binds neither. Keep the argument in step with the bindings when a
// kind changes.
PySequenceMethods ilist_sequence = IList::sequence(true);
PyMappingMethods ilist_mapping = IList::mapping();
PySequenceMethods array_sequence = Array::sequence(false);
PyMappingMethods array_mapping = Array::mapping();
PySequenceMethods arrlist_sequence = ArrList::sequence(true);
PyMappingMethods arrlist_mapping = ArrList::mapping();

// CPython calls tp_new with a fixed signature that has no place for a spec, so each type needs its
// own function. The positional and keyword arguments are dropped here; just the requested type is
// passed on, which may be a subclass if the type permits subclassing.
PyObject* icol_new(PyTypeObject* type, PyObject*, PyObject*) { return zk::interop_type_new(icol_spec, type); }
PyObject* ilist_new(PyTypeObject* type, PyObject*, PyObject*) { return zk::interop_type_new(ilist_spec, type); }
PyObject* array_new(PyTypeObject* type, PyObject*, PyObject*) { return zk::interop_type_new(array_spec, type); }
PyObject* arrlist_new(PyTypeObject* type, PyObject*, PyObject*) { return zk::interop_type_new(arrlist_spec, type); }
PyObject* colbase_new(PyTypeObject* type, PyObject*, PyObject*) { return zk::interop_type_new(colbase_spec, type); }
PyObject* rocolbase_new(PyTypeObject* type, PyObject*, PyObject*) {
    return zk::interop_type_new(rocolbase_spec, type);
}

// Stores the table pointers without copying the tables, so they must have static storage. The
// slots have to be set before PyType_Ready runs, because that call derives the special methods,
// such as __len__ and __iter__, from them. Returning the struct by value is fine at this stage,
// whereas a type that is ready must stay at its address.
PyTypeObject make_collection_type(const char* name, PyMethodDef* methods, newfunc tp_new, PySequenceMethods* sequence,
                                  PyMappingMethods* mapping, PyGetSetDef* getset) {
    PyTypeObject type = zk::make_interop_type(name, methods, tp_new);
    type.tp_as_sequence = sequence;
    type.tp_as_mapping = mapping;
    type.tp_getset = getset;
    // Set for all six types, so iteration is independent of the list protocol and its entries.
    type.tp_iter = wrpPye_tpsl_iterable_tp_iter;
    return type;
}

}  // namespace

// The null mapping table leaves this type without subscripting, as a plain collection has no order
// or index to offer through its bound entries.
PyTypeObject wrpPye_tyds_FFFFFFFF_IColWrapper = make_collection_type(
    ZK_QUALIFIED("_wrpgen._interop._IColWrapper"), icol_methods, icol_new, &icol_sequence, nullptr, icol_getset);
// Takes its length attribute from icol_getset, while len() goes through ilist_sequence. Both end
// in the same managed entry, because the list proxy copies the collection's length pointer.
PyTypeObject wrpPye_tyds_FFFFFFFF_IListWrapper =
    make_collection_type(ZK_QUALIFIED("_wrpgen._interop._IListWrapper"), ilist_methods, ilist_new, &ilist_sequence,
                         &ilist_mapping, icol_getset);
PyTypeObject wrpPye_tyds_FFFFFFFF_ArrayWrapper =
    make_collection_type(ZK_QUALIFIED("_wrpgen._interop._ArrayWrapper"), array_methods, array_new, &array_sequence,
                         &array_mapping, array_getset);
PyTypeObject wrpPye_tyds_FFFFFFFF_ArrListWrapper =
    make_collection_type(ZK_QUALIFIED("_wrpgen._interop._ArrListWrapper"), arrlist_methods, arrlist_new,
                         &arrlist_sequence, &arrlist_mapping, arrlist_getset);
// Reuses the list's sequence and mapping tables, so a change to either one affects this type as
// well.
PyTypeObject wrpPye_tyds_FFFFFFFF_ColBaseWrapper =
    make_collection_type(ZK_QUALIFIED("_wrpgen._interop._ColBaseWrapper"), colbase_methods, colbase_new,
                         &ilist_sequence, &ilist_mapping, icol_getset);
// Pairs the collection's sequence table with a null mapping, so neither reading by index nor
// assigning items is possible from Python.
PyTypeObject wrpPye_tyds_FFFFFFFF_RoColBaseWrapper =
    make_collection_type(ZK_QUALIFIED("_wrpgen._interop._RoColBaseWrapper"), rocolbase_methods, rocolbase_new,
                         &icol_sequence, nullptr, icol_getset);

// ICol is instantiated over a function in an unnamed namespace, so other translation units cannot
// name it. These forwarders give its operations external linkage. By the sq_length convention a
// negative result signals an error, with the exception set.
Py_ssize_t wrpPye_bltp_icol_sq_length(PyObject* self) { return ICol::length(self); }
PyObject* wrpPye_bltp_icol_length(PyObject* self, void* closure) { return ICol::length_get(self, closure); }
// The slot form answers the in operator with 1, 0 or -1 for an error, whereas the method form
// below returns a Python object or null. Both are needed, because a slot and a method table entry
// have different signatures.
int wrpPye_bltp_icol_sq_contains(PyObject* self, PyObject* value) { return ICol::contains(self, value); }
PyObject* wrpPye_bltp_icol_contains(PyObject* self, PyObject* value) { return ICol::contains_method(self, value); }
PyObject* wrpPye_bltp_icol_count(PyObject* self, PyObject* value) { return ICol::count(self, value); }
PyObject* wrpPye_bltp_icol_sq_concat(PyObject* self, PyObject* other) { return ICol::concat(self, other); }
PyObject* wrpPye_bltp_icol_sq_repeat(PyObject* self, Py_ssize_t count) { return ICol::repeat(self, count); }
// The second parameter exists for the METH_NOARGS signature and is passed along unchanged.
PyObject* wrpPye_bltp_icol_copy(PyObject* self, PyObject* ignored) { return ICol::copy(self, ignored); }
