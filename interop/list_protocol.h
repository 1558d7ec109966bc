// The protocol of a Python list over the entries of a managed list-like class, shared by the
// interop collections, lists, arrays and array lists and by the generic ones of every element
// type. An element policy P says how one element crosses:
//   P::In       the record of a Python value going in: `set(value)` converts (false with the
//               converter's error set), `arg()` is what the entries take (P::Arg);
//   P::Out      the record an entry fills with an element coming back: `to_python(out)` turns it
//               into a new reference, `discard(out)` releases what a failed call left in it;
//   P::NoCheck  the form of the entry that reads an element without an index test, and
//               `fetch(entry, handle, index)` the element as a new reference (NULL, error set).
// A collection without item access (no get_item_no_check) fills new lists by iterating itself,
// checking that it yields exactly as many items as its length said. A slice assignment never
// changes the length, whatever the step.
#pragma once

#include <Python.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "../contracts/records.h"
#include "../runtime/clr_object.h"
#include "../runtime/numbers.h"
#include "../runtime/slices.h"
#include "pattern.h"

namespace zk {

// The entries of a managed list-like class, in the forms of the element policy. A collection
// fills only the length, containment and counting (and, for the generic ones, the entries that
// add, remove and repeat); an array lacks the entries that change the length; only the array
// list asks for capacity.
template <typename P>
struct ListEntries {
    using Arg = typename P::Arg;
    using Out = typename P::Out;
    int32_t (*length)(void* handle) = nullptr;
    int32_t (*contains)(void* handle, Arg value) = nullptr;
    // 0 with the element in `out`, 2 out of range, other: failure.
    int32_t (*get_item)(void* handle, int32_t index, Out* out) = nullptr;
    typename P::NoCheck get_item_no_check = nullptr;
    int32_t (*set_item)(void* handle, int32_t index, Arg value) = nullptr;
    void (*set_item_no_check)(void* handle, int32_t index, Arg value) = nullptr;
    int32_t (*set_items)(void* handle, VariantArg* source, int32_t start, int32_t count, int32_t step) = nullptr;
    void (*reverse)(void* handle) = nullptr;
    void (*sort)(void* handle, int32_t reverse) = nullptr;
    int32_t (*index_by)(void* handle, int32_t has_start, int32_t start, int32_t has_stop, int32_t stop,
                        Arg value) = nullptr;
    int32_t (*count_of)(void* handle, Arg value) = nullptr;

    void (*add)(void* handle, Arg value) = nullptr;
    void (*insert)(void* handle, int32_t index, Arg value) = nullptr;
    int32_t (*remove)(void* handle, Arg value) = nullptr;
    int32_t (*remove_at)(void* handle, int32_t index) = nullptr;
    // 0 with the removed element in `out`, 1 empty, 2 out of range, other: failure.
    int32_t (*pop)(void* handle, int32_t has_index, int32_t index, Out* out) = nullptr;
    void (*clear)(void* handle) = nullptr;
    int32_t (*inplace_concat)(void* handle, VariantArg* source) = nullptr;
    void (*inplace_repeat)(void* handle, int32_t count) = nullptr;
    // From `start` by `step` (negative); a step of -1 with `lowest_first` names the lowest index
    // of the run instead of the highest.
    void (*remove_items)(void* handle, int32_t start, int32_t count, int32_t step) = nullptr;
    void (*ensure_capacity)(void* handle, int32_t count) = nullptr;
    bool lowest_first = false;
};

namespace lists {

inline void raise_silent_failure(const char* entry, int32_t status) {
    if (!failed()) PyErr_Format(PyExc_SystemError, "%s failed without an error (%d)", entry, static_cast<int>(status));
}

// A count the managed side reported: -1 with the error set when the call failed.
inline Py_ssize_t length_result(int32_t length) {
    if (failed()) return -1;
    if (length < 0) {
        raise_silent_failure("SqLength", length);
        return -1;
    }
    return length;
}

// The status of an item access: true for 0; 2 is an index out of range.
inline bool item_status(int32_t status, const char* entry) {
    if (failed()) return false;
    if (status == 0) return true;
    if (status == 2) {
        PyErr_SetString(PyExc_IndexError, "list index out of range");
    } else {
        raise_silent_failure(entry, status);
    }
    return false;
}

inline PyObject* modified() {
    PyErr_SetString(PyExc_ValueError, "the collection was modified during the operation");
    return nullptr;
}

inline bool has_sequence_length(PyObject* obj) {
    PySequenceMethods* sequence = Py_TYPE(obj)->tp_as_sequence;
    return sequence && sequence->sq_length;
}

inline bool is_sized_sequence(PyObject* obj) { return PySequence_Check(obj) && has_sequence_length(obj); }

// Repetition and concatenation into new lists, over the way a type fills a list with its own
// items: `fill(list, length, copies)` stores item k at k, k + length, ..., k + (copies - 1) *
// length, or walks and releases the items for no copies.
template <typename Fill>
inline PyObject* repeat_into_list(Py_ssize_t length, Py_ssize_t count, Fill fill) {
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
inline bool append_iterated(PyObject* list, PyObject* other) {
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
inline PyObject* concat_into_list(Py_ssize_t length, PyObject* other, Fill fill) {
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

inline void store_copies(PyObject* list, PyObject* item, Py_ssize_t k, Py_ssize_t length, Py_ssize_t copies) {
    for (Py_ssize_t c = 0; c < copies; ++c) {
        Py_INCREF(item);
        PyList_SET_ITEM(list, k + c * length, item);
    }
}

// Fills a list with the collection's items through its own iteration slot; the walk must yield
// exactly `length` items.
inline bool collect(PyObject* self, PyObject* list, Py_ssize_t length, Py_ssize_t copies) {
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

// A count over one converted value: -1 with the error set.
template <typename P>
Py_ssize_t count_value(int32_t (*entry)(void*, typename P::Arg), PyObject* self, PyObject* value) {
    void* handle = zk::handle_of(self);
    if (!handle) return -1;
    typename P::In arg;
    if (!arg.set(value)) return -1;
    int32_t answer = entry(handle, arg.arg());
    return failed() ? -1 : answer;
}

template <typename P>
Py_ssize_t list_length(const ListEntries<P>& e, void* handle) { return length_result(e.length(handle)); }

// Fills a list with the own elements: 0 .. length - 1 each fetched once, or, for a collection
// without item access, through its iteration.
template <typename P>
auto own_items(const ListEntries<P>& e, PyObject* self, void* handle) {
    return [&e, self, handle](PyObject* list, Py_ssize_t length, Py_ssize_t copies) {
        if (!e.get_item_no_check) return collect(self, list, length, copies);
        for (Py_ssize_t k = 0; k < length; ++k) {
            PyObject* item = P::fetch(e.get_item_no_check, handle, static_cast<int32_t>(k));
            if (!item) return false;
            store_copies(list, item, k, length, copies);
            Py_DECREF(item);
        }
        return true;
    };
}

inline PyObject* removing_not_supported() {
    PyErr_SetString(PyExc_ValueError, "elements removing not supported");
    return nullptr;
}

template <typename P>
PyObject* list_item(const ListEntries<P>& e, PyObject* self, Py_ssize_t index) {
    void* handle = zk::handle_of(self);
    if (!handle) return nullptr;
    typename P::Out out{};
    int32_t status = e.get_item(handle, clamp32(index), &out);
    if (!item_status(status, "SqGetItem")) {
        P::discard(out);
        return nullptr;
    }
    return P::to_python(out);
}

template <typename P>
int list_ass_item(const ListEntries<P>& e, PyObject* self, Py_ssize_t index, PyObject* value) {
    void* handle = zk::handle_of(self);
    if (!handle) return -1;
    if (!value) {
        if (!e.remove_at) {
            removing_not_supported();
            return -1;
        }
        return item_status(e.remove_at(handle, clamp32(index)), "RemoveAt") ? 0 : -1;
    }
    typename P::In arg;
    if (!arg.set(value)) return -1;
    return item_status(e.set_item(handle, clamp32(index), arg.arg()), "SqSetItem") ? 0 : -1;
}

template <typename P>
PyObject* list_subscript(const ListEntries<P>& e, PyObject* self, PyObject* key) {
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
        PyObject* item = P::fetch(e.get_item_no_check, handle, clamp32(slice.start + j * slice.step));
        if (!item) {
            Py_DECREF(list);
            return nullptr;
        }
        PyList_SET_ITEM(list, j, item);
    }
    return list;
}

// Writes one source item at a slice position: false with the error set.
template <typename P>
bool write_at(const ListEntries<P>& e, void* handle, Py_ssize_t index, PyObject* item) {
    typename P::In arg;
    if (!arg.set(item)) return false;
    e.set_item_no_check(handle, clamp32(index), arg.arg());
    return !failed();
}

inline bool size_matches(Py_ssize_t size, Py_ssize_t count) {
    if (size == count) return true;
    PyErr_Format(PyExc_ValueError, "attempt to assign sequence of size %zd to extended slice of size %zd", size,
                 count);
    return false;
}

template <typename P>
int delete_slice(const ListEntries<P>& e, void* handle, Slice slice) {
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

template <typename P>
int assign_slice(const ListEntries<P>& e, void* handle, const Slice& slice, PyObject* value) {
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

template <typename P>
int list_ass_subscript(const ListEntries<P>& e, PyObject* self, PyObject* key, PyObject* value) {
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

template <typename P>
PyObject* list_concat(const ListEntries<P>& e, PyObject* self, PyObject* other) {
    void* handle = zk::handle_of(self);
    if (!handle) return nullptr;
    Py_ssize_t length = list_length(e, handle);
    if (length < 0) return nullptr;
    return concat_into_list(length, other, own_items(e, self, handle));
}

template <typename P>
PyObject* list_repeat(const ListEntries<P>& e, PyObject* self, Py_ssize_t count) {
    void* handle = zk::handle_of(self);
    if (!handle) return nullptr;
    Py_ssize_t length = list_length(e, handle);
    if (length < 0) return nullptr;
    return repeat_into_list(length, count, own_items(e, self, handle));
}

// Appends one item: false with the error set.
template <typename P>
bool append_item(const ListEntries<P>& e, void* handle, PyObject* item) {
    typename P::In arg;
    if (!arg.set(item)) return false;
    e.add(handle, arg.arg());
    return !failed();
}

template <typename P>
bool ensure_capacity(const ListEntries<P>& e, void* handle, Py_ssize_t count) {
    if (!e.ensure_capacity) return true;
    e.ensure_capacity(handle, clamp32(count));
    return !failed();
}

// The most items reserved ahead on the word of a sequence's own length, which may not be true.
constexpr Py_ssize_t kMaxReservedFromLength = 65536;

template <typename P>
bool extend(const ListEntries<P>& e, void* handle, PyObject* other) {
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
        if (size < 0 || !ensure_capacity(e, handle, std::min(size, kMaxReservedFromLength))) return false;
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

inline PyObject* none_unless_failed() {
    if (failed()) return nullptr;
    Py_RETURN_NONE;
}

template <typename P>
PyObject* list_pop(const ListEntries<P>& e, PyObject* self, PyObject* args) {
    Py_ssize_t given = PyTuple_GET_SIZE(args);
    if (fn_check_args_count_out_of_range(given, "pop", 0, 1)) return nullptr;
    Py_ssize_t index = 0;
    if (given == 1 && !fn_conv_py_optional_to_ssize_t(args, &index)) return nullptr;
    void* handle = zk::handle_of(self);
    if (!handle) return nullptr;
    typename P::Out out{};
    int32_t status = e.pop(handle, static_cast<int32_t>(given), clamp32(index), &out);
    if (failed() || status != 0) {
        P::discard(out);
        if (status == 1 && !failed()) PyErr_SetString(PyExc_IndexError, "pop from empty list");
        if (status == 2 && !failed()) PyErr_SetString(PyExc_IndexError, "pop index out of range");
        raise_silent_failure("Pop", status);
        return nullptr;
    }
    return P::to_python(out);
}

template <typename P>
PyObject* list_index(const ListEntries<P>& e, PyObject* self, PyObject* args) {
    PyObject* item = nullptr;
    Py_ssize_t start = 0, stop = 0;
    if (!PyArg_ParseTuple(args, "O|nn:index", &item, &start, &stop)) return nullptr;
    typename P::In value;
    if (!value.set(item)) return nullptr;
    void* handle = zk::handle_of(self);
    if (!handle) return nullptr;
    Py_ssize_t given = PyTuple_GET_SIZE(args);
    int32_t found = e.index_by(handle, given >= 2, clamp32(start), given == 3, clamp32(stop), value.arg());
    if (failed()) return nullptr;
    if (found < 0) {
        PyErr_SetString(PyExc_ValueError, "value is not in list");
        return nullptr;
    }
    return PyLong_FromLong(found);
}

template <typename P>
PyObject* list_sort(const ListEntries<P>& e, PyObject* self, PyObject* args, PyObject* kwds) {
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

// The slots and methods of one list-like type, over its entries.
template <typename P, const ListEntries<P>& (*E)()>
struct ListProtocol {
    static Py_ssize_t length(PyObject* self) {
        void* handle = zk::handle_of(self);
        return handle ? list_length(E(), handle) : -1;
    }
    static PyObject* length_get(PyObject* self, void*) {
        Py_ssize_t n = length(self);
        return n < 0 ? nullptr : PyLong_FromSsize_t(n);
    }
    static PyObject* item(PyObject* self, Py_ssize_t index) { return list_item<P>(E(), self, index); }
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
        Py_ssize_t answer = count_value<P>(E().contains, self, value);
        return answer < 0 ? -1 : answer != 0;
    }
    static PyObject* contains_method(PyObject* self, PyObject* value) {
        int answer = contains(self, value);
        return answer < 0 ? nullptr : PyBool_FromLong(answer);
    }
    static PyObject* count(PyObject* self, PyObject* value) {
        Py_ssize_t n = count_value<P>(E().count_of, self, value);
        return n < 0 ? nullptr : PyLong_FromSsize_t(n);
    }
    static PyObject* append(PyObject* self, PyObject* value) {
        void* handle = zk::handle_of(self);
        if (!handle || !append_item(E(), handle, value)) return nullptr;
        Py_RETURN_NONE;
    }
    static PyObject* insert(PyObject* self, PyObject* args) {
        Py_ssize_t index = 0;
        PyObject* item = nullptr;
        if (!PyArg_ParseTuple(args, "nO:insert", &index, &item)) return nullptr;
        typename P::In value;
        if (!value.set(item)) return nullptr;
        void* handle = zk::handle_of(self);
        if (!handle) return nullptr;
        E().insert(handle, clamp32(index), value.arg());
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
        // The grown length is checked before the managed side starts adding copies.
        if (count > 1) {
            const Py_ssize_t length = list_length(E(), handle);
            if (length < 0) return nullptr;
            if (length > INT32_MAX / count) {
                PyErr_SetString(PyExc_OverflowError, "repeated length does not fit a 32-bit integer");
                return nullptr;
            }
        }
        E().inplace_repeat(handle, clamp32(count));
        if (failed()) return nullptr;
        Py_INCREF(self);
        return self;
    }
    static PyObject* remove(PyObject* self, PyObject* value) {
        Py_ssize_t removed = count_value<P>(E().remove, self, value);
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

}  // namespace lists
}  // namespace zk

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
