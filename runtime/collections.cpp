#include "collections.h"

#include <cstdint>
#include <limits>
#include <new>
#include <vector>

#include "interned.h"
#include "numbers.h"
#include "variants.h"

namespace {

constexpr int32_t kFailed = -1;
constexpr int32_t kOutOfRange = -2;

// Wrapper items lent by handle that nothing but the read held, oldest first. Guarded by the
// interpreter lock, like every callback.
std::vector<PyObject*>& lent_items() {
    static std::vector<PyObject*> items;
    return items;
}

// Keeps the read's own reference to the item among the lent items. False with MemoryError set
// (the reference is not taken).
bool keep_lent(PyObject* item) {
    try {
        lent_items().push_back(item);
        return true;
    } catch (const std::bad_alloc&) {
        PyErr_NoMemory();
        return false;
    }
}

// A size for an Int32 slot; -1 with the error of the length query or OverflowError.
int32_t narrow_size(Py_ssize_t size) {
    if (size < 0) return kFailed;
    if (size > std::numeric_limits<int32_t>::max()) {
        PyErr_Format(PyExc_OverflowError, "%s too big to convert to '%s'", "length", "Int32");
        return kFailed;
    }
    return static_cast<int32_t>(size);
}

bool pending(PyObject* type) { return PyErr_ExceptionMatches(type) != 0; }

// The code for a failed item access: -2 for an IndexError, -1 for any other error. An access
// that failed without raising gets IndexError "item is null".
int32_t missing_item_code() {
    if (!PyErr_Occurred()) {
        PyErr_SetString(PyExc_IndexError, "item is null");
        return kOutOfRange;
    }
    return pending(PyExc_IndexError) ? kOutOfRange : kFailed;
}

// list.<method>(item) with the item consumed; the answer (new) or NULL with the error pending.
PyObject* call_consuming(PyObject* list, PyObject* method, PyObject* item) {
    PyObject* answer = PyObject_CallMethodOneArg(list, method, item);
    Py_DECREF(item);
    return answer;
}

int32_t done(PyObject* answer) {
    if (!answer) return kFailed;
    Py_DECREF(answer);
    return 0;
}

// The Int32 form of a found index; -2 with IndexError when it does not fit.
int32_t found_index(int64_t index) {
    if (index < std::numeric_limits<int32_t>::min()) {
        PyErr_Format(PyExc_IndexError, "%s too small to convert to '%s'", "index", "Int32");
        return kOutOfRange;
    }
    if (index > std::numeric_limits<int32_t>::max()) {
        PyErr_Format(PyExc_IndexError, "%s too big to convert to '%s'", "index", "Int32");
        return kOutOfRange;
    }
    return static_cast<int32_t>(index);
}

// Scans the sequence for an item equal to `item` (borrowed): 1 with *at set, 0 when none is,
// -1 with the error pending. With `length_each_step` the length is asked again before every
// step, so a sequence that grows or shrinks during the scan is followed.
int scan_sequence(PyObject* sequence, PyObject* item, bool length_each_step, Py_ssize_t* at) {
    Py_ssize_t length = PySequence_Size(sequence);
    for (Py_ssize_t i = 0;; ++i) {
        if (length_each_step && i > 0) length = PySequence_Size(sequence);
        if (length < 0) return -1;
        if (i >= length) return 0;
        PyObject* current = PySequence_GetItem(sequence, i);
        if (!current) {
            if (!PyErr_Occurred()) PyErr_SetString(PyExc_IndexError, "item is null");
            return -1;
        }
        int equal = PyObject_RichCompareBool(current, item, Py_EQ);
        Py_DECREF(current);
        if (equal < 0) return -1;
        if (equal) {
            *at = i;
            return 1;
        }
    }
}

// A new list of `count` empty slots in *list, and its item storage; NULL with the error set.
PyObject** new_fast_list(Py_ssize_t count, PyObject** list) {
    // The storage of an empty list is null; this stands for it, so that null always means failure.
    static PyObject* no_items[1] = {nullptr};
    *list = PyList_New(count);
    if (!*list) return nullptr;
    return count == 0 ? no_items : reinterpret_cast<PyListObject*>(*list)->ob_item;
}

}  // namespace

int32_t fn_clbk_iter_next(PyObject* iterator, PyObject** keep, VariantArg* out) {
    if (!PyIter_Check(iterator)) {
        PyErr_Format(PyExc_TypeError, "'%.200s' object is not an iterator", Py_TYPE(iterator)->tp_name);
        return 2;
    }
    PyObject* item = PyIter_Next(iterator);
    if (!item) return PyErr_Occurred() ? 2 : 1;
    if (!fn_conv_py_variant_to_clr_variant(item, out)) {
        Py_DECREF(item);
        return 2;
    }
    *keep = item;
    return 0;
}

int32_t fn_clbk_ucol_list_length(PyObject* list) { return narrow_size(PyList_Size(list)); }

int64_t fn_clbk_ucol_list_longlength(PyObject* list) { return PyList_Size(list); }

int32_t fn_clbk_ucol_remove_at(PyObject* list, int32_t index) {
    PyObject* position = PyLong_FromLong(index);
    if (!position) return kFailed;
    PyObject* popped = PyObject_CallMethodOneArg(list, PyWrpIdList_Pop, position);
    Py_DECREF(position);
    if (!popped) return pending(PyExc_IndexError) ? kOutOfRange : kFailed;
    Py_DECREF(popped);
    return 0;
}

int32_t fn_clbk_ucol_clear(PyObject* list) { return done(PyObject_CallMethodNoArgs(list, PyWrpIdList_Clear)); }

int32_t fn_clbk_ucol_sequence_length(PyObject* sequence) { return narrow_size(PySequence_Size(sequence)); }

int64_t fn_clbk_ucol_sequence_longlength(PyObject* sequence) { return PySequence_Size(sequence); }

PyObject* fn_clbk_ucol_get_enumerator(PyObject* object) {
    // iter(object) by hand: the interpreter's own refusal of a non-iterator does not name the object.
    getiterfunc make = Py_TYPE(object)->tp_iter;
    if (!make) return PyObject_GetIter(object);  // the sequence protocol, or "not iterable"
    PyObject* iterator = make(object);
    if (!iterator) return nullptr;
    if (!PyIter_Check(iterator)) {
        Py_DECREF(iterator);
        PyErr_Format(PyExc_TypeError, "No iterator in '%s'", Py_TYPE(object)->tp_name);
        return nullptr;
    }
    return iterator;
}

int32_t fn_clbk_ucol_object_length(PyObject* object) { return narrow_size(PyObject_Size(object)); }

PyObject** fn_clbk_ucol_create_fast_list(int32_t count, PyObject** list) { return new_fast_list(count, list); }

PyObject** fn_clbk_ucol_create_fast_longlist(int64_t count, PyObject** list) {
    return new_fast_list(static_cast<Py_ssize_t>(count), list);
}

int32_t fn_clbk_ucol_get_unicode_bytes(PyObject* str, PyObject** keep, int32_t* count, const char16_t** data) {
    if (!PyUnicode_Check(str)) {
        PyErr_Format(PyExc_TypeError, "can't build Char from '%s'", Py_TYPE(str)->tp_name);
        return 0;
    }
    if (PyUnicode_READY(str) < 0) {
        PyErr_SetString(PyExc_TypeError, "unicode object is not ready");
        return 0;
    }
    // A byte-order mark, then the code units in the machine's order.
    PyObject* bytes = PyUnicode_AsUTF16String(str);
    if (!bytes) return 0;
    const Py_ssize_t units = (PyBytes_GET_SIZE(bytes) - 2) / 2;
    if (units > std::numeric_limits<int32_t>::max()) {
        Py_DECREF(bytes);
        PyErr_Format(PyExc_OverflowError, "%s too big to convert to '%s'", "length", "Int32");
        return 0;
    }
    *keep = bytes;
    *count = static_cast<int32_t>(units);
    *data = reinterpret_cast<const char16_t*>(PyBytes_AS_STRING(bytes) + 2);
    return 1;
}

int32_t fn_clbk_olist_get_item(PyObject* list, int32_t index, VariantArg* out) {
    PyObject* item = PyList_GetItem(list, index);  // no counting from the end
    if (!item) return pending(PyExc_IndexError) ? kOutOfRange : kFailed;
    // The classification may run Python code (an isinstance that reads __class__, a first import),
    // which may edit the list, here or in another thread: the read holds the item meanwhile.
    Py_INCREF(item);
    if (!fn_conv_py_variant_to_clr_variant(item, out)) {
        Py_DECREF(item);
        return kFailed;
    }
    if (index >= PyList_GET_SIZE(list)) {
        Py_DECREF(item);
        PyErr_SetString(PyExc_IndexError, "list index out of range");
        return kOutOfRange;
    }
    // Borrowed from the list from here on; an item that the list let go of during the read and
    // that only the read holds stays alive until the managed call ends.
    if (PyList_GET_ITEM(list, index) != item && Py_REFCNT(item) == 1) {
        if (keep_lent(item)) return 0;
        Py_DECREF(item);
        return kFailed;
    }
    Py_DECREF(item);
    return 0;
}

int32_t fn_clbk_olist_set_item(PyObject* list, int32_t index, PyObject* item) {
    // PyList_SetItem takes the item over on every path.
    if (PyList_SetItem(list, index, item) == 0) return 0;
    return pending(PyExc_IndexError) ? kOutOfRange : kFailed;
}

int32_t fn_clbk_olist_add(PyObject* list, PyObject* item) {
    int appended = PyList_Append(list, item);
    Py_DECREF(item);
    if (appended < 0) return kFailed;
    return narrow_size(PyList_GET_SIZE(list));
}

int32_t fn_clbk_olist_insert(PyObject* list, int32_t index, PyObject* item) {
    // Like list.insert, an index beyond either end inserts at that end.
    int inserted = PyList_Insert(list, index, item);
    Py_DECREF(item);
    if (inserted == 0) return 0;
    return pending(PyExc_IndexError) ? kOutOfRange : kFailed;
}

int32_t fn_clbk_olist_remove(PyObject* list, PyObject* item) {
    return done(call_consuming(list, PyWrpIdList_Remove, item));
}

int32_t fn_clbk_olist_contains(PyObject* list, PyObject* item) {
    PyObject* found = call_consuming(list, PyWrpIdList_Index, item);
    if (found) {
        Py_DECREF(found);
        return 1;
    }
    if (!pending(PyExc_ValueError)) return kFailed;
    PyErr_Clear();
    return 0;
}

int32_t fn_clbk_olist_index_of(PyObject* list, PyObject* item) {
    PyObject* found = call_consuming(list, PyWrpIdList_Index, item);
    if (!found) {
        if (!pending(PyExc_ValueError)) return kOutOfRange;
        PyErr_Clear();
        return -1;
    }
    int64_t index = 0;
    int converted = fn_conv_py_long_to_clr_int64(found, &index);
    Py_DECREF(found);
    if (!converted) return kOutOfRange;
    return found_index(index);
}

void fn_clbk_olist_set_fast_item(PyObject** items, int32_t index, PyObject* item) { items[index] = item; }

int32_t fn_clbk_oseq_get_item(PyObject* sequence, int32_t index, VariantArg* out) {
    PyObject* item = PySequence_GetItem(sequence, index);
    if (!item) return missing_item_code();
    if (!fn_conv_py_variant_to_clr_variant(item, out)) {
        Py_DECREF(item);
        return kFailed;
    }
    if (out->kind >= kVariantString) return 0;  // the managed side owns the reference in `value`
    // None, or a wrapper lent by its handle: borrowed. A wrapper that only this read holds would
    // take its handle with it, so it stays alive until the managed call ends.
    if (out->kind != kVariantNone && Py_REFCNT(item) == 1) {
        if (keep_lent(item)) return 0;
        Py_DECREF(item);
        return kFailed;
    }
    Py_DECREF(item);
    return 0;
}

int32_t fn_clbk_oseq_contains(PyObject* sequence, PyObject* item) {
    Py_ssize_t at = 0;
    int found = scan_sequence(sequence, item, true, &at);
    Py_DECREF(item);
    return found < 0 ? kFailed : found;
}

int32_t fn_clbk_oseq_index_of(PyObject* sequence, PyObject* item) {
    Py_ssize_t at = 0;
    int found = scan_sequence(sequence, item, false, &at);
    Py_DECREF(item);
    if (found < 0) return kOutOfRange;
    if (found == 0) return -1;
    return found_index(at);
}

size_t fn_lent_items_mark() { return lent_items().size(); }

void fn_lent_items_release(size_t mark) {
    std::vector<PyObject*>& items = lent_items();
    if (mark >= items.size()) return;
    PyObject *type, *value, *traceback;
    PyErr_Fetch(&type, &value, &traceback);
    // Newest first, each taken out before it is released (a release may run Python code).
    while (items.size() > mark) {
        PyObject* item = items.back();
        items.pop_back();
        Py_DECREF(item);
    }
    PyErr_Restore(type, value, traceback);
}
