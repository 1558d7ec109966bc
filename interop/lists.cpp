#include "lists.h"

#include <climits>

#include "../runtime/clr_object.h"
#include "../runtime/module_names.h"
#include "../runtime/numbers.h"
#include "../runtime/variants.h"
#include "../runtime/wrapper_types.h"
#include "iteration.h"

using zk::ListEntries;
using zk::slot_of;

// ---------------------------------------------------------------------------------------------
// Proxies

PyHost_ph_ICol* PyHost_ph_ICol::get_instance() {
    static PyHost_ph_ICol proxy;
    return &proxy;
}

PyHost_ph_ICol::PyHost_ph_ICol() {
    bind_interop("Zelkor.WrpGen.Interop.SiApiCntCollection",
                 {{"SqLength", slot_of(sq_length)},
                  {"SqContains", slot_of(sq_contains)},
                  {"CountOf", slot_of(count_of)},
                  {"CreateInstanceFromPyList", slot_of(create_instance_from_py_list)},
                  {"CreateInstanceFromPyIterable", slot_of(create_instance_from_py_iterable)}});
}

PyHost_ph_IList* PyHost_ph_IList::get_instance() {
    static PyHost_ph_IList proxy;
    return &proxy;
}

PyHost_ph_IList::PyHost_ph_IList() {
    ListEntries& e = entries;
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
    // The list's length is the collection's.
    e.length = PyHost_ph_ICol::get_instance()->sq_length;
}

PyHost_ph_Array* PyHost_ph_Array::get_instance() {
    static PyHost_ph_Array proxy;
    return &proxy;
}

PyHost_ph_Array::PyHost_ph_Array() {
    ListEntries& e = entries;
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
    ListEntries& e = entries;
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
    e.lowest_first = true;
}

PyHost_ph_ColBase* PyHost_ph_ColBase::get_instance() {
    static PyHost_ph_ColBase proxy;
    return &proxy;
}

PyHost_ph_ColBase::PyHost_ph_ColBase() {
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
    static const PyHostState state = zk::aggregate_host_state(*Proxy::get_instance(), {References...});
    return state;
}

template <typename Proxy>
zk::InteropProxy* proxy_of() {
    return Proxy::get_instance();
}

const PyHostState& icol_state() { return state_of<PyHost_ph_ICol, wrpPye_bltp_iterable_is_not_valid>(); }
const PyHostState& ilist_state() {
    return state_of<PyHost_ph_IList, wrpPye_bltp_icollection_is_not_valid, wrpPye_bltp_iterable_is_not_valid>();
}
const PyHostState& array_state() { return state_of<PyHost_ph_Array, wrpPye_bltp_iterable_is_not_valid>(); }
const PyHostState& arrlist_state() { return state_of<PyHost_ph_ArrList, wrpPye_bltp_iterable_is_not_valid>(); }
const PyHostState& colbase_state() {
    return state_of<PyHost_ph_ColBase, wrpPye_bltp_ilist_is_not_valid, wrpPye_bltp_icollection_is_not_valid,
                    wrpPye_bltp_iterable_is_not_valid>();
}
const PyHostState& rocolbase_state() {
    return state_of<PyHost_ph_RoColBase, wrpPye_bltp_icollection_is_not_valid, wrpPye_bltp_iterable_is_not_valid>();
}

bool icol_invalidate() { return zk::raise_if_invalid(icol_state()); }
bool ilist_invalidate() { return zk::raise_if_invalid(ilist_state()); }
bool array_invalidate() { return zk::raise_if_invalid(array_state()); }
bool arrlist_invalidate() { return zk::raise_if_invalid(arrlist_state()); }
bool colbase_invalidate() { return zk::raise_if_invalid(colbase_state()); }
bool rocolbase_invalidate() { return zk::raise_if_invalid(rocolbase_state()); }

constexpr auto kInterface = zk::InteropForm::Interface;
constexpr auto kClass = zk::InteropForm::Class;

const zk::InteropSpec icol_spec{&wrpPye_tyds_FFFFFFFF_IColWrapper, proxy_of<PyHost_ph_ICol>, icol_invalidate,
                                kInterface, "can't build List value from '%s'", zk::lend_sized};
const zk::InteropSpec ilist_spec{&wrpPye_tyds_FFFFFFFF_IListWrapper, proxy_of<PyHost_ph_IList>, ilist_invalidate,
                                 kInterface, "can't build List value from '%s'", zk::lend_list_or_sequence};
const zk::InteropSpec array_spec{&wrpPye_tyds_FFFFFFFF_ArrayWrapper, proxy_of<PyHost_ph_Array>, array_invalidate,
                                 kClass, "can't build Array value from '%s'", zk::lend_list_or_sequence};
const zk::InteropSpec arrlist_spec{&wrpPye_tyds_FFFFFFFF_ArrListWrapper, proxy_of<PyHost_ph_ArrList>,
                                   arrlist_invalidate, kClass, "can't build ArrayList value from '%s'",
                                   zk::lend_list_or_sequence};
const zk::InteropSpec colbase_spec{&wrpPye_tyds_FFFFFFFF_ColBaseWrapper, proxy_of<PyHost_ph_ColBase>,
                                   colbase_invalidate, kClass, "can't build CollectionBase value from '%s'",
                                   zk::lend_list_or_sequence};
const zk::InteropSpec rocolbase_spec{&wrpPye_tyds_FFFFFFFF_RoColBaseWrapper, proxy_of<PyHost_ph_RoColBase>,
                                     rocolbase_invalidate, kClass,
                                     "can't build ReadOnlyCollectionBase value from '%s'", zk::lend_list_or_sequence};

}  // namespace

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

PyObject* fn_clbk_olist_write_clr_ilist(void* handle) { return zk::interop_wrap(ilist_spec, handle); }
PyObject* fn_clbk_olist_write_clr_arrlist(void* handle) { return zk::interop_wrap(arrlist_spec, handle); }
PyObject* fn_clbk_olist_write_clr_array(void* handle) { return zk::interop_wrap(array_spec, handle); }

// ---------------------------------------------------------------------------------------------
// Shared steps

namespace {

int32_t clamp32(Py_ssize_t value) {
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

// After a managed call: a pending Python error is its failure, whatever it returned.
bool failed() { return PyErr_Occurred() != nullptr; }

void raise_silent_failure(const char* entry, int32_t status) {
    if (!failed()) PyErr_Format(PyExc_SystemError, "%s failed without an error (%d)", entry, static_cast<int>(status));
}

// A count the managed side reported: -1 with the error set when the call failed.
Py_ssize_t length_result(int32_t length) {
    if (failed()) return -1;
    if (length < 0) {
        raise_silent_failure("SqLength", length);
        return -1;
    }
    return length;
}

// The status of an item access: true for 0; 2 is an index out of range.
bool item_status(int32_t status, const char* entry) {
    if (failed()) return false;
    if (status == 0) return true;
    if (status == 2) {
        PyErr_SetString(PyExc_IndexError, "list index out of range");
    } else {
        raise_silent_failure(entry, status);
    }
    return false;
}

PyObject* modified() {
    PyErr_SetString(PyExc_ValueError, "the collection was modified during the operation");
    return nullptr;
}

bool has_sequence_length(PyObject* obj) {
    PySequenceMethods* sequence = Py_TYPE(obj)->tp_as_sequence;
    return sequence && sequence->sq_length;
}

bool is_sized_sequence(PyObject* obj) { return PySequence_Check(obj) && has_sequence_length(obj); }

// A new list of `own + more` empty slots; MemoryError when the size does not fit.
PyObject* new_list(Py_ssize_t own, Py_ssize_t more) {
    if (own < 0 || more < 0 || own > PY_SSIZE_T_MAX - more) return PyErr_NoMemory();
    return PyList_New(own + more);
}

// Repetition and concatenation into new lists, over the way a type fills a list with its own
// items: `fill(list, length, copies)` stores item k at k, k + length, ..., k + (copies - 1) *
// length, or walks and releases the items for no copies.
template <typename Fill>
PyObject* repeat_into_list(Py_ssize_t length, Py_ssize_t count, Fill fill) {
    if (count < 0) count = 0;
    if (length > 0 && count > PY_SSIZE_T_MAX / length) return PyErr_NoMemory();
    PyObject* list = new_list(length * count, 0);
    if (!list) return nullptr;
    if (!fill(list, length, count)) {
        Py_DECREF(list);
        return nullptr;
    }
    return list;
}

// Appends the items of `other` (an iterable) to `list`.
bool append_iterated(PyObject* list, PyObject* other) {
    PyObject* iterator = PyObject_GetIter(other);
    if (!iterator) {
        if (!failed()) PyErr_SetString(PyExc_ValueError, "argument must be iterable");
        return false;
    }
    PyObject* item = nullptr;
    while ((item = PyIter_Next(iterator))) {
        int appended = PyList_Append(list, item);
        Py_DECREF(item);
        if (appended < 0) break;
    }
    Py_DECREF(iterator);
    return !failed();
}

template <typename Fill>
PyObject* concat_into_list(Py_ssize_t length, PyObject* other, Fill fill) {
    PyObject* list = nullptr;
    if (PyList_CheckExact(other) || PyTuple_CheckExact(other)) {
        Py_ssize_t more = PySequence_Fast_GET_SIZE(other);
        if (!(list = new_list(length, more))) return nullptr;
        if (!fill(list, length, 1)) goto fail;
        PyObject** items = PySequence_Fast_ITEMS(other);
        for (Py_ssize_t i = 0; i < more; ++i) {
            Py_INCREF(items[i]);
            PyList_SET_ITEM(list, length + i, items[i]);
        }
    } else if (is_sized_sequence(other)) {
        Py_ssize_t more = PySequence_Size(other);
        if (more < 0) return nullptr;
        if (!(list = new_list(length, more))) return nullptr;
        if (!fill(list, length, 1)) goto fail;
        for (Py_ssize_t i = 0; i < more; ++i) {
            PyObject* item = PySequence_GetItem(other, i);
            if (!item) goto fail;
            PyList_SET_ITEM(list, length + i, item);
        }
    } else if (PyShlObject_HasIter(other)) {
        if (!(list = new_list(length, 0))) return nullptr;
        if (!fill(list, length, 1) || !append_iterated(list, other)) goto fail;
    } else {
        PyErr_SetString(PyExc_ValueError, "argument must be iterable or sequence");
        return nullptr;
    }
    return list;
fail:
    Py_DECREF(list);
    return nullptr;
}

void store_copies(PyObject* list, PyObject* item, Py_ssize_t k, Py_ssize_t length, Py_ssize_t copies) {
    for (Py_ssize_t c = 0; c < copies; ++c) {
        Py_INCREF(item);
        PyList_SET_ITEM(list, k + c * length, item);
    }
}

// ---------------------------------------------------------------------------------------------
// The collection

PyHost_ph_ICol* icol() { return PyHost_ph_ICol::get_instance(); }

// Fills a list with the collection's items through its own iteration slot; the walk must yield
// exactly `length` items.
bool collect(PyObject* self, PyObject* list, Py_ssize_t length, Py_ssize_t copies) {
    getiterfunc iter = Py_TYPE(self)->tp_iter;
    PyObject* iterator = iter ? iter(self) : nullptr;
    if (iterator && !PyIter_Check(iterator)) Py_CLEAR(iterator);
    if (!iterator) {
        if (!failed()) modified();
        return false;
    }
    Py_ssize_t k = 0;
    PyObject* item = nullptr;
    while ((item = PyIter_Next(iterator))) {
        if (k == length) {
            Py_DECREF(item);
            Py_DECREF(iterator);
            modified();
            return false;
        }
        store_copies(list, item, k++, length, copies);
        Py_DECREF(item);
    }
    Py_DECREF(iterator);
    if (failed()) return false;
    if (k != length) {
        modified();
        return false;
    }
    return true;
}

auto collector(PyObject* self) {
    return [self](PyObject* list, Py_ssize_t length, Py_ssize_t copies) { return collect(self, list, length, copies); };
}

using CountEntry = int32_t (*)(void*, VariantArg*);

// A count over one converted value: -1 with the error set.
Py_ssize_t count_value(CountEntry entry, PyObject* self, PyObject* value) {
    void* handle = zk::handle_of(self);
    if (!handle) return -1;
    VariantArg arg;
    if (!fn_conv_py_variant_to_clr_variant(value, &arg)) return -1;
    int32_t answer = entry(handle, &arg);
    return failed() ? -1 : answer;
}

}  // namespace

Py_ssize_t wrpPye_bltp_icol_sq_length(PyObject* self) {
    void* handle = zk::handle_of(self);
    if (!handle) return -1;
    return length_result(icol()->sq_length(handle));
}

PyObject* wrpPye_bltp_icol_length(PyObject* self, void*) {
    Py_ssize_t length = wrpPye_bltp_icol_sq_length(self);
    return length < 0 ? nullptr : PyLong_FromSsize_t(length);
}

int wrpPye_bltp_icol_sq_contains(PyObject* self, PyObject* value) {
    Py_ssize_t answer = count_value(icol()->sq_contains, self, value);
    return answer < 0 ? -1 : answer != 0;
}

PyObject* wrpPye_bltp_icol_contains(PyObject* self, PyObject* value) {
    int answer = wrpPye_bltp_icol_sq_contains(self, value);
    return answer < 0 ? nullptr : PyBool_FromLong(answer);
}

PyObject* wrpPye_bltp_icol_count(PyObject* self, PyObject* value) {
    Py_ssize_t count = count_value(icol()->count_of, self, value);
    return count < 0 ? nullptr : PyLong_FromSsize_t(count);
}

PyObject* wrpPye_bltp_icol_sq_repeat(PyObject* self, Py_ssize_t count) {
    Py_ssize_t length = wrpPye_bltp_icol_sq_length(self);
    if (length < 0) return nullptr;
    return repeat_into_list(length, count, collector(self));
}

PyObject* wrpPye_bltp_icol_sq_concat(PyObject* self, PyObject* other) {
    Py_ssize_t length = wrpPye_bltp_icol_sq_length(self);
    if (length < 0) return nullptr;
    return concat_into_list(length, other, collector(self));
}

PyObject* wrpPye_bltp_icol_copy(PyObject* self, PyObject*) { return wrpPye_bltp_icol_sq_repeat(self, 1); }

// ---------------------------------------------------------------------------------------------
// The list protocol, over the entries of a list, an array or an array list

namespace {

Py_ssize_t list_length(const ListEntries& e, void* handle) { return length_result(e.length(handle)); }

// An element handed over by an entry: null with the error set.
PyObject* element(PyObject* item, const char* entry) {
    if (failed()) {
        Py_XDECREF(item);
        return nullptr;
    }
    if (!item) raise_silent_failure(entry, -1);
    return item;
}

// Fills a list with the elements 0 .. length - 1, each fetched once.
auto by_index(const ListEntries& e, void* handle) {
    return [&e, handle](PyObject* list, Py_ssize_t length, Py_ssize_t copies) {
        for (Py_ssize_t k = 0; k < length; ++k) {
            PyObject* item = element(e.get_item_no_check(handle, static_cast<int32_t>(k)), "SqGetItemNoCheck");
            if (!item) return false;
            store_copies(list, item, k, length, copies);
            Py_DECREF(item);
        }
        return true;
    };
}

PyObject* removing_not_supported() {
    PyErr_SetString(PyExc_ValueError, "elements removing not supported");
    return nullptr;
}

PyObject* list_item(const ListEntries& e, PyObject* self, Py_ssize_t index) {
    void* handle = zk::handle_of(self);
    if (!handle) return nullptr;
    PyObject* out = nullptr;
    int32_t status = e.get_item(handle, clamp32(index), &out);
    if (!item_status(status, "SqGetItem")) {
        Py_XDECREF(out);
        return nullptr;
    }
    return element(out, "SqGetItem");
}

int list_ass_item(const ListEntries& e, PyObject* self, Py_ssize_t index, PyObject* value) {
    void* handle = zk::handle_of(self);
    if (!handle) return -1;
    if (!value) {
        if (!e.remove_at) {
            removing_not_supported();
            return -1;
        }
        return item_status(e.remove_at(handle, clamp32(index)), "RemoveAt") ? 0 : -1;
    }
    VariantArg arg;
    if (!fn_conv_py_variant_to_clr_variant(value, &arg)) return -1;
    return item_status(e.set_item(handle, clamp32(index), &arg), "SqSetItem") ? 0 : -1;
}

PyObject* bad_key(PyObject* key) {
    PyErr_Format(PyExc_TypeError, "list indices must be integers or slices, not %.200s", Py_TYPE(key)->tp_name);
    return nullptr;
}

// An index key, adjusted once against the length: false with the error set.
bool index_key(PyObject* key, Py_ssize_t length, Py_ssize_t* index) {
    *index = PyNumber_AsSsize_t(key, PyExc_IndexError);
    if (*index == -1 && failed()) return false;
    if (*index < 0) *index += length;
    return true;
}

struct Slice {
    Py_ssize_t start, stop, step, count;
};

bool unpack_slice(PyObject* key, Py_ssize_t length, Slice* slice) {
    if (PySlice_Unpack(key, &slice->start, &slice->stop, &slice->step) < 0) return false;
    slice->count = PySlice_AdjustIndices(length, &slice->start, &slice->stop, slice->step);
    return true;
}

PyObject* list_subscript(const ListEntries& e, PyObject* self, PyObject* key) {
    void* handle = zk::handle_of(self);
    if (!handle) return nullptr;
    Py_ssize_t length = list_length(e, handle);
    if (length < 0) return nullptr;
    if (PyIndex_Check(key)) {
        Py_ssize_t index = 0;
        if (!index_key(key, length, &index)) return nullptr;
        return list_item(e, self, index);
    }
    if (!PySlice_Check(key)) return bad_key(key);
    Slice slice;
    if (!unpack_slice(key, length, &slice)) return nullptr;
    PyObject* list = new_list(slice.count, 0);
    if (!list) return nullptr;
    for (Py_ssize_t j = 0; j < slice.count; ++j) {
        PyObject* item =
            element(e.get_item_no_check(handle, clamp32(slice.start + j * slice.step)), "SqGetItemNoCheck");
        if (!item) {
            Py_DECREF(list);
            return nullptr;
        }
        PyList_SET_ITEM(list, j, item);
    }
    return list;
}

// Writes one source item at a slice position: false with the error set.
bool write_at(const ListEntries& e, void* handle, Py_ssize_t index, PyObject* item) {
    VariantArg arg;
    if (!fn_conv_py_variant_to_clr_variant(item, &arg)) return false;
    e.set_item_no_check(handle, clamp32(index), &arg);
    return !failed();
}

bool size_matches(Py_ssize_t size, Py_ssize_t count) {
    if (size == count) return true;
    PyErr_Format(PyExc_ValueError, "attempt to assign sequence of size %zd to extended slice of size %zd", size,
                 count);
    return false;
}

int delete_slice(const ListEntries& e, void* handle, Slice slice) {
    if (!e.remove_items) {
        removing_not_supported();
        return -1;
    }
    // Walk from the highest index down, so that each removal leaves the others in place.
    if (slice.step > 0) {
        slice.start += (slice.count - 1) * slice.step;
        slice.step = -slice.step;
    }
    if (e.lowest_first && slice.step == -1) {
        slice.start = slice.start - slice.count + 1;
        if (slice.start < 0) slice.start = 0;
    } else if (slice.start < 0) {
        slice.start = 0;
    }
    e.remove_items(handle, clamp32(slice.start), clamp32(slice.count), clamp32(slice.step));
    return failed() ? -1 : 0;
}

int assign_slice(const ListEntries& e, void* handle, const Slice& slice, PyObject* value) {
    if (PyList_CheckExact(value) || PyTuple_CheckExact(value)) {
        if (!size_matches(PySequence_Fast_GET_SIZE(value), slice.count)) return -1;
        for (Py_ssize_t j = 0; j < slice.count; ++j) {
            // A list may change while its items are written (their conversion can run Python).
            if (j >= PySequence_Fast_GET_SIZE(value)) return (modified(), -1);
            PyObject* item = PySequence_Fast_GET_ITEM(value, j);
            Py_INCREF(item);
            bool written = write_at(e, handle, slice.start + j * slice.step, item);
            Py_DECREF(item);
            if (!written) return -1;
        }
        return 0;
    }
    if (!is_sized_sequence(value)) {
        PyErr_SetString(PyExc_TypeError, "must assign iterable to extended slice");
        return -1;
    }
    Py_ssize_t size = PySequence_Size(value);
    if (size < 0 || !size_matches(size, slice.count)) return -1;
    VariantArg source;
    if (zk::managed_wrapper(value, &source)) {
        int32_t done = e.set_items(handle, &source, clamp32(slice.start), clamp32(slice.count), clamp32(slice.step));
        if (failed()) return -1;
        if (done == 1) return 0;
    }
    for (Py_ssize_t j = 0; j < slice.count; ++j) {
        PyObject* item = PySequence_GetItem(value, j);
        if (!item) return -1;
        bool written = write_at(e, handle, slice.start + j * slice.step, item);
        Py_DECREF(item);
        if (!written) return -1;
    }
    return 0;
}

int list_ass_subscript(const ListEntries& e, PyObject* self, PyObject* key, PyObject* value) {
    void* handle = zk::handle_of(self);
    if (!handle) return -1;
    Py_ssize_t length = list_length(e, handle);
    if (length < 0) return -1;
    if (PyIndex_Check(key)) {
        Py_ssize_t index = 0;
        if (!index_key(key, length, &index)) return -1;
        return list_ass_item(e, self, index, value);
    }
    if (!PySlice_Check(key)) return (bad_key(key), -1);
    Slice slice;
    if (!unpack_slice(key, length, &slice)) return -1;
    return value ? assign_slice(e, handle, slice, value) : delete_slice(e, handle, slice);
}

PyObject* list_concat(const ListEntries& e, PyObject* self, PyObject* other) {
    void* handle = zk::handle_of(self);
    if (!handle) return nullptr;
    Py_ssize_t length = list_length(e, handle);
    if (length < 0) return nullptr;
    return concat_into_list(length, other, by_index(e, handle));
}

PyObject* list_repeat(const ListEntries& e, PyObject* self, Py_ssize_t count) {
    void* handle = zk::handle_of(self);
    if (!handle) return nullptr;
    Py_ssize_t length = list_length(e, handle);
    if (length < 0) return nullptr;
    return repeat_into_list(length, count, by_index(e, handle));
}

// Appends one item: false with the error set.
bool append_item(const ListEntries& e, void* handle, PyObject* item) {
    VariantArg arg;
    if (!fn_conv_py_variant_to_clr_variant(item, &arg)) return false;
    e.add(handle, &arg);
    return !failed();
}

bool ensure_capacity(const ListEntries& e, void* handle, Py_ssize_t count) {
    if (!e.ensure_capacity) return true;
    e.ensure_capacity(handle, clamp32(count));
    return !failed();
}

bool extend(const ListEntries& e, void* handle, PyObject* other) {
    VariantArg source;
    if (zk::managed_wrapper(other, &source)) {
        int32_t done = e.inplace_concat(handle, &source);
        if (failed()) return false;
        if (done == 1) return true;
    }
    if (PyList_CheckExact(other) || PyTuple_CheckExact(other)) {
        if (!ensure_capacity(e, handle, PySequence_Fast_GET_SIZE(other))) return false;
        // A list may change while its items are appended (its own items' conversion runs Python).
        for (Py_ssize_t i = 0; i < PySequence_Fast_GET_SIZE(other); ++i) {
            PyObject* item = PySequence_Fast_GET_ITEM(other, i);
            Py_INCREF(item);
            bool appended = append_item(e, handle, item);
            Py_DECREF(item);
            if (!appended) return false;
        }
        return true;
    }
    if (is_sized_sequence(other)) {
        Py_ssize_t size = PySequence_Size(other);
        if (size < 0 || !ensure_capacity(e, handle, size)) return false;
        for (Py_ssize_t i = 0; i < size; ++i) {
            PyObject* item = PySequence_GetItem(other, i);
            if (!item) return false;
            bool appended = append_item(e, handle, item);
            Py_DECREF(item);
            if (!appended) return false;
        }
        return true;
    }
    if (!PyShlObject_HasIter(other)) {
        PyErr_SetString(PyExc_ValueError, "argument must be iterable or sequence");
        return false;
    }
    PyObject* iterator = PyObject_GetIter(other);
    if (!iterator) {
        if (!failed()) PyErr_SetString(PyExc_ValueError, "argument must be iterable");
        return false;
    }
    PyObject* item = nullptr;
    while ((item = PyIter_Next(iterator))) {
        bool appended = append_item(e, handle, item);
        Py_DECREF(item);
        if (!appended) break;
    }
    Py_DECREF(iterator);
    return !failed();
}

PyObject* none_unless_failed() {
    if (failed()) return nullptr;
    Py_RETURN_NONE;
}

PyObject* list_pop(const ListEntries& e, PyObject* self, PyObject* args) {
    Py_ssize_t given = PyTuple_GET_SIZE(args);
    if (fn_check_args_count_out_of_range(given, "pop", 0, 1)) return nullptr;
    Py_ssize_t index = 0;
    if (given == 1 && !fn_conv_py_optional_to_ssize_t(args, &index)) return nullptr;
    void* handle = zk::handle_of(self);
    if (!handle) return nullptr;
    PyObject* out = nullptr;
    int32_t status = e.pop(handle, static_cast<int32_t>(given), clamp32(index), &out);
    if (failed() || status != 0) {
        Py_XDECREF(out);
        if (status == 1 && !failed()) PyErr_SetString(PyExc_IndexError, "pop from empty list");
        if (status == 2 && !failed()) PyErr_SetString(PyExc_IndexError, "pop index out of range");
        raise_silent_failure("Pop", status);
        return nullptr;
    }
    return element(out, "Pop");
}

PyObject* list_index(const ListEntries& e, PyObject* self, PyObject* args) {
    VariantArg value;
    Py_ssize_t start = 0, stop = 0;
    if (!PyArg_ParseTuple(args, "O&|nn:index", fn_conv_py_variant_to_clr_variant, &value, &start, &stop))
        return nullptr;
    void* handle = zk::handle_of(self);
    if (!handle) return nullptr;
    Py_ssize_t given = PyTuple_GET_SIZE(args);
    int32_t found = e.index_by(handle, given >= 2, clamp32(start), given == 3, clamp32(stop), &value);
    if (failed()) return nullptr;
    if (found < 0) {
        PyErr_SetString(PyExc_ValueError, "value is not in list");
        return nullptr;
    }
    return PyLong_FromLong(found);
}

PyObject* list_sort(const ListEntries& e, PyObject* self, PyObject* args, PyObject* kwds) {
    static const char* keywords[] = {"key", "reverse", nullptr};
    PyObject* key = Py_None;
    int reverse = 0;
    if (!PyArg_ParseTupleAndKeywords(args, kwds, "|Op:sort", const_cast<char**>(keywords), &key, &reverse))
        return nullptr;
    if (key != Py_None) {
        PyErr_SetString(PyExc_ValueError, "custom sorting key is not supported");
        return nullptr;
    }
    void* handle = zk::handle_of(self);
    if (!handle) return nullptr;
    e.sort(handle, reverse ? 1 : 0);
    return none_unless_failed();
}

using EntriesOf = const ListEntries& (*)();

// The slots and methods of one list-like type, over its entries.
template <EntriesOf E>
struct ListProtocol {
    static Py_ssize_t length(PyObject* self) {
        void* handle = zk::handle_of(self);
        return handle ? list_length(E(), handle) : -1;
    }
    static PyObject* length_get(PyObject* self, void*) {
        Py_ssize_t n = length(self);
        return n < 0 ? nullptr : PyLong_FromSsize_t(n);
    }
    static PyObject* item(PyObject* self, Py_ssize_t index) { return list_item(E(), self, index); }
    static int ass_item(PyObject* self, Py_ssize_t index, PyObject* value) {
        return list_ass_item(E(), self, index, value);
    }
    static PyObject* subscript(PyObject* self, PyObject* key) { return list_subscript(E(), self, key); }
    static int ass_subscript(PyObject* self, PyObject* key, PyObject* value) {
        return list_ass_subscript(E(), self, key, value);
    }
    static PyObject* concat(PyObject* self, PyObject* other) { return list_concat(E(), self, other); }
    static PyObject* repeat(PyObject* self, Py_ssize_t count) { return list_repeat(E(), self, count); }
    static PyObject* copy(PyObject* self, PyObject*) { return list_repeat(E(), self, 1); }
    static int contains(PyObject* self, PyObject* value) {
        Py_ssize_t answer = count_value(E().contains, self, value);
        return answer < 0 ? -1 : answer != 0;
    }
    static PyObject* contains_method(PyObject* self, PyObject* value) {
        int answer = contains(self, value);
        return answer < 0 ? nullptr : PyBool_FromLong(answer);
    }
    static PyObject* count(PyObject* self, PyObject* value) {
        Py_ssize_t n = count_value(E().count_of, self, value);
        return n < 0 ? nullptr : PyLong_FromSsize_t(n);
    }
    static PyObject* append(PyObject* self, PyObject* value) {
        void* handle = zk::handle_of(self);
        if (!handle || !append_item(E(), handle, value)) return nullptr;
        Py_RETURN_NONE;
    }
    static PyObject* insert(PyObject* self, PyObject* args) {
        Py_ssize_t index = 0;
        VariantArg value;
        if (!PyArg_ParseTuple(args, "nO&:insert", &index, fn_conv_py_variant_to_clr_variant, &value)) return nullptr;
        void* handle = zk::handle_of(self);
        if (!handle) return nullptr;
        E().insert(handle, clamp32(index), &value);
        return none_unless_failed();
    }
    static PyObject* extend_method(PyObject* self, PyObject* other) {
        void* handle = zk::handle_of(self);
        if (!handle || !extend(E(), handle, other)) return nullptr;
        Py_RETURN_NONE;
    }
    static PyObject* inplace_concat(PyObject* self, PyObject* other) {
        void* handle = zk::handle_of(self);
        if (!handle || !extend(E(), handle, other)) return nullptr;
        Py_INCREF(self);
        return self;
    }
    static PyObject* inplace_repeat(PyObject* self, Py_ssize_t count) {
        if (count > INT32_MAX) {
            PyErr_SetString(PyExc_OverflowError, "repeat count does not fit a 32-bit integer");
            return nullptr;
        }
        void* handle = zk::handle_of(self);
        if (!handle) return nullptr;
        E().inplace_repeat(handle, clamp32(count));
        if (failed()) return nullptr;
        Py_INCREF(self);
        return self;
    }
    static PyObject* remove(PyObject* self, PyObject* value) {
        Py_ssize_t removed = count_value(E().remove, self, value);
        if (removed < 0) return nullptr;
        if (removed == 0) {
            PyErr_SetString(PyExc_ValueError, "list.remove(x): x not in list");
            return nullptr;
        }
        Py_RETURN_NONE;
    }
    static PyObject* pop(PyObject* self, PyObject* args) { return list_pop(E(), self, args); }
    static PyObject* clear(PyObject* self, PyObject*) {
        void* handle = zk::handle_of(self);
        if (!handle) return nullptr;
        E().clear(handle);
        return none_unless_failed();
    }
    static PyObject* index(PyObject* self, PyObject* args) { return list_index(E(), self, args); }
    static PyObject* sort(PyObject* self, PyObject* args, PyObject* kwds) { return list_sort(E(), self, args, kwds); }
    static PyObject* reverse(PyObject* self, PyObject*) {
        void* handle = zk::handle_of(self);
        if (!handle) return nullptr;
        E().reverse(handle);
        return none_unless_failed();
    }

    // Growing lists have the in-place slots; arrays do not.
    static PySequenceMethods sequence(bool in_place) {
        PySequenceMethods methods{};
        methods.sq_length = length;
        methods.sq_concat = concat;
        methods.sq_repeat = repeat;
        methods.sq_item = item;
        methods.sq_ass_item = ass_item;
        methods.sq_contains = contains;
        if (in_place) {
            methods.sq_inplace_concat = inplace_concat;
            methods.sq_inplace_repeat = inplace_repeat;
        }
        return methods;
    }
    static PyMappingMethods mapping() { return {length, subscript, ass_subscript}; }
};

const ListEntries& ilist_entries() { return PyHost_ph_IList::get_instance()->entries; }
const ListEntries& array_entries() { return PyHost_ph_Array::get_instance()->entries; }
const ListEntries& arrlist_entries() { return PyHost_ph_ArrList::get_instance()->entries; }

using IList = ListProtocol<ilist_entries>;
using Array = ListProtocol<array_entries>;
using ArrList = ListProtocol<arrlist_entries>;

#define ZK_METHOD(function, flags) reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)(void)>(function)), flags

// The list methods of a type in the order of its table.
#define ZK_LIST_METHOD(P, name) ZK_LIST_METHOD_##name(P)
#define ZK_LIST_METHOD_append(P) {"append", ZK_METHOD(P::append, METH_O), nullptr}
#define ZK_LIST_METHOD_insert(P) {"insert", ZK_METHOD(P::insert, METH_VARARGS), nullptr}
#define ZK_LIST_METHOD_extend(P) {"extend", ZK_METHOD(P::extend_method, METH_O), nullptr}
#define ZK_LIST_METHOD_remove(P) {"remove", ZK_METHOD(P::remove, METH_O), nullptr}
#define ZK_LIST_METHOD_pop(P) {"pop", ZK_METHOD(P::pop, METH_VARARGS), nullptr}
#define ZK_LIST_METHOD_clear(P) {"clear", ZK_METHOD(P::clear, METH_NOARGS), nullptr}
#define ZK_LIST_METHOD_index(P) {"index", ZK_METHOD(P::index, METH_VARARGS), nullptr}
#define ZK_LIST_METHOD_count(P) {"count", ZK_METHOD(P::count, METH_O), nullptr}
#define ZK_LIST_METHOD_contains(P) {"contains", ZK_METHOD(P::contains_method, METH_O), nullptr}
#define ZK_LIST_METHOD_sort(P) {"sort", ZK_METHOD(P::sort, METH_VARARGS | METH_KEYWORDS), nullptr}
#define ZK_LIST_METHOD_reverse(P) {"reverse", ZK_METHOD(P::reverse, METH_NOARGS), nullptr}
#define ZK_LIST_METHOD_copy(P) {"copy", ZK_METHOD(P::copy, METH_NOARGS), nullptr}

#define ZK_GET_TYPE {"get_type", wrapClrObject_get_type, METH_NOARGS, nullptr}
#define ZK_END {nullptr, nullptr, 0, nullptr}

// The growing lists' methods, in the order of the list wrapper.
#define ZK_GROWING_LIST_METHODS(P)                                                                          \
    ZK_LIST_METHOD(P, append), ZK_LIST_METHOD(P, insert), ZK_LIST_METHOD(P, extend), ZK_LIST_METHOD(P, remove), \
        ZK_LIST_METHOD(P, pop), ZK_LIST_METHOD(P, clear), ZK_LIST_METHOD(P, index), ZK_LIST_METHOD(P, count),   \
        ZK_LIST_METHOD(P, contains), ZK_LIST_METHOD(P, sort), ZK_LIST_METHOD(P, reverse), ZK_LIST_METHOD(P, copy)

PyMethodDef icol_methods[] = {
    {"count", wrpPye_bltp_icol_count, METH_O, nullptr},
    {"copy", wrpPye_bltp_icol_copy, METH_NOARGS, nullptr},
    {"contains", wrpPye_bltp_icol_contains, METH_O, nullptr},
    ZK_GET_TYPE,
    ZK_INTEROP_CAST_BUILTINS(icol_spec),
    ZK_END,
};

PyMethodDef rocolbase_methods[] = {
    {"count", wrpPye_bltp_icol_count, METH_O, nullptr},
    {"copy", wrpPye_bltp_icol_copy, METH_NOARGS, nullptr},
    {"contains", wrpPye_bltp_icol_contains, METH_O, nullptr},
    ZK_GET_TYPE,
    ZK_INTEROP_CAST_BUILTINS(rocolbase_spec),
    ZK_END,
};

PyMethodDef ilist_methods[] = {
    ZK_GROWING_LIST_METHODS(IList),
    ZK_GET_TYPE,
    ZK_INTEROP_CAST_BUILTINS(ilist_spec),
    ZK_END,
};

PyMethodDef colbase_methods[] = {
    ZK_GROWING_LIST_METHODS(IList),
    ZK_GET_TYPE,
    ZK_INTEROP_CAST_BUILTINS(colbase_spec),
    ZK_END,
};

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

PyGetSetDef icol_getset[] = {{"length", wrpPye_bltp_icol_length, nullptr, nullptr, nullptr}, {}};
PyGetSetDef array_getset[] = {{"length", Array::length_get, nullptr, nullptr, nullptr}, {}};
PyGetSetDef arrlist_getset[] = {{"length", ArrList::length_get, nullptr, nullptr, nullptr}, {}};

PySequenceMethods icol_sequence = [] {
    PySequenceMethods methods{};
    methods.sq_length = wrpPye_bltp_icol_sq_length;
    methods.sq_concat = wrpPye_bltp_icol_sq_concat;
    methods.sq_repeat = wrpPye_bltp_icol_sq_repeat;
    methods.sq_contains = wrpPye_bltp_icol_sq_contains;
    return methods;
}();
PySequenceMethods ilist_sequence = IList::sequence(true);
PyMappingMethods ilist_mapping = IList::mapping();
PySequenceMethods array_sequence = Array::sequence(false);
PyMappingMethods array_mapping = Array::mapping();
PySequenceMethods arrlist_sequence = ArrList::sequence(true);
PyMappingMethods arrlist_mapping = ArrList::mapping();

PyObject* icol_new(PyTypeObject* type, PyObject*, PyObject*) { return zk::interop_type_new(icol_spec, type); }
PyObject* ilist_new(PyTypeObject* type, PyObject*, PyObject*) { return zk::interop_type_new(ilist_spec, type); }
PyObject* array_new(PyTypeObject* type, PyObject*, PyObject*) { return zk::interop_type_new(array_spec, type); }
PyObject* arrlist_new(PyTypeObject* type, PyObject*, PyObject*) { return zk::interop_type_new(arrlist_spec, type); }
PyObject* colbase_new(PyTypeObject* type, PyObject*, PyObject*) { return zk::interop_type_new(colbase_spec, type); }
PyObject* rocolbase_new(PyTypeObject* type, PyObject*, PyObject*) {
    return zk::interop_type_new(rocolbase_spec, type);
}

PyTypeObject make_collection_type(const char* name, PyMethodDef* methods, newfunc tp_new, PySequenceMethods* sequence,
                                  PyMappingMethods* mapping, PyGetSetDef* getset) {
    PyTypeObject type = zk::make_interop_type(name, methods, tp_new);
    type.tp_as_sequence = sequence;
    type.tp_as_mapping = mapping;
    type.tp_getset = getset;
    type.tp_iter = wrpPye_tpsl_iterable_tp_iter;
    return type;
}

}  // namespace

PyTypeObject wrpPye_tyds_FFFFFFFF_IColWrapper = make_collection_type(
    ZK_QUALIFIED("_wrpgen._interop._IColWrapper"), icol_methods, icol_new, &icol_sequence, nullptr, icol_getset);
PyTypeObject wrpPye_tyds_FFFFFFFF_IListWrapper =
    make_collection_type(ZK_QUALIFIED("_wrpgen._interop._IListWrapper"), ilist_methods, ilist_new, &ilist_sequence,
                         &ilist_mapping, icol_getset);
PyTypeObject wrpPye_tyds_FFFFFFFF_ArrayWrapper =
    make_collection_type(ZK_QUALIFIED("_wrpgen._interop._ArrayWrapper"), array_methods, array_new, &array_sequence,
                         &array_mapping, array_getset);
PyTypeObject wrpPye_tyds_FFFFFFFF_ArrListWrapper =
    make_collection_type(ZK_QUALIFIED("_wrpgen._interop._ArrListWrapper"), arrlist_methods, arrlist_new,
                         &arrlist_sequence, &arrlist_mapping, arrlist_getset);
PyTypeObject wrpPye_tyds_FFFFFFFF_ColBaseWrapper =
    make_collection_type(ZK_QUALIFIED("_wrpgen._interop._ColBaseWrapper"), colbase_methods, colbase_new,
                         &ilist_sequence, &ilist_mapping, icol_getset);
PyTypeObject wrpPye_tyds_FFFFFFFF_RoColBaseWrapper =
    make_collection_type(ZK_QUALIFIED("_wrpgen._interop._RoColBaseWrapper"), rocolbase_methods, rocolbase_new,
                         &icol_sequence, nullptr, icol_getset);
