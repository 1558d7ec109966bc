// Python values for managed parameters of a generic array or enumerable type, and the element
// callbacks through which the managed side reads a lent Python list, sequence or iterator one
// element at a time, each element converted by its element type's converter.
#pragma once

#include <Python.h>

#include "../interop/pattern.h"
#include "../runtime/bytes.h"
#include "../runtime/errors.h"
#include "../runtime/markers.h"
#include "../runtime/wrapper_types.h"
#include "collections.h"

namespace zk::gen {

// An element converter in "O&" form: 1 with the record filled, 0 with the error set.
template <typename Record>
using ElementConverter = int (*)(PyObject*, Record*);

inline int pointf_to_clr(PyObject* obj, ShlPointFObject* out) {
    return wrpPyl_convcaps_py_to_clr_EDE1485C_PointF(obj, out);
}

inline int32_t missing_item() { return PyErr_ExceptionMatches(PyExc_IndexError) ? -2 : -1; }

// The three readers of one element type: 0 converted, -2 index out of range (IndexError
// pending), -1 any other failure; the iterator reader gives 0, 1 at the end, 2 on failure.
template <typename Record, ElementConverter<Record> Convert>
struct Feed {
    // A list item is borrowed: what the converter lent stays valid while the list holds it.
    static int32_t list_get_item(PyObject* list, int32_t index, Record* out) {
        PyObject* item = PyList_GetItem(list, index);
        if (!item) return missing_item();
        return Convert(item, out) == 1 ? 0 : -1;
    }
    // A sequence item is kept (a new reference) for the managed side to release.
    static int32_t seq_get_item(PyObject* sequence, int32_t index, PyObject** keep, Record* out) {
        PyObject* item = PySequence_GetItem(sequence, index);
        if (!item) return missing_item();
        if (Convert(item, out) != 1) {
            Py_DECREF(item);
            return -1;
        }
        *keep = item;
        return 0;
    }
    static int32_t iter_next(PyObject* iterator, PyObject** keep, Record* out) {
        PyObject* item = PyIter_Next(iterator);
        if (!item) return PyErr_Occurred() ? 2 : 1;
        if (!Convert(item, out)) {
            Py_DECREF(item);
            return 2;
        }
        *keep = item;
        return 0;
    }
};

// Byte-array elements: the converter opens a view on the element, which the managed side
// releases through the buffer table.
struct BytesFeed {
    static int32_t list_get_item(PyObject* list, int32_t index, Py_buffer* view, PyBytesArg* out) {
        PyObject* item = PyList_GetItem(list, index);
        if (!item) return missing_item();
        return fn_conv_py_bytes_to_clr_bytes_value(item, view, out) == 1 ? 0 : -1;
    }
    static int32_t seq_get_item(PyObject* sequence, int32_t index, PyObject** keep, Py_buffer* view, PyBytesArg* out) {
        PyObject* item = PySequence_GetItem(sequence, index);
        if (!item) return missing_item();
        if (fn_conv_py_bytes_to_clr_bytes_value(item, view, out) != 1) {
            Py_DECREF(item);
            return -1;
        }
        *keep = item;
        return 0;
    }
};

inline int refuse(const char* format, PyObject* obj) {
    PyErr_Format(PyExc_TypeError, format, Py_TYPE(obj)->tp_name);
    return 0;
}

// The array converter of an element type: None, the element type's own array wrapper, a class
// wrapper whose managed object is such an array, a list (lent whole) or a sized sequence (read by
// index), but not a str or bytes object where the elements are strings or byte arrays. `Typed`
// says whether the element type has an array wrapper type.
template <typename G, bool Typed, typename Proxy, const PyHostState& (*State)()>
int array_to_clr(PyObject* obj, VariantArg* out) noexcept {
    out->kind = kReferenceClass;
    out->value = 0;
    if (obj == Py_None) return 1;
    if constexpr (Typed) {
        if (PyObject_TypeCheck(obj, G::array_type())) {
            out->value = reinterpret_cast<int64_t>(reinterpret_cast<PyClrObject*>(obj)->handle);
            return 1;
        }
    }
    void* handle = nullptr;
    if (fn_conv_py_obj_to_clr_refobj_not_null_handle(obj, &handle)) {
        // A managed object is never read as a Python sequence.
        try {
            if (raise_if_invalid(State())) return 0;
        } catch (...) {
            zk_set_error_from_current_exception();
            return 0;
        }
        int32_t assignable = Proxy::get_instance()->btp_IsAssignable_handle(handle);
        if (PyErr_Occurred()) return 0;
        if (!assignable) return refuse("can't build Array value from '%s'", obj);
        out->value = reinterpret_cast<int64_t>(handle);
        return 1;
    }
    // A str or bytes object is a sequence, but no array of strings (or of byte arrays): it would
    // be read as its single characters (or numbers).
    if constexpr (G::text_elements) {
        if (PyUnicode_Check(obj) || PyBytes_Check(obj) || PyByteArray_Check(obj))
            return refuse("can't build Array value from '%s'", obj);
    }
    int kind = lend_list_or_sequence(obj);
    if (!kind) return refuse("can't build Array value from '%s'", obj);
    out->kind = kind;
    out->value = reinterpret_cast<int64_t>(obj);
    return 1;
}

// The enumerable converter of an element type: None, a wrapper whose managed object is such an
// enumerable (the managed side decides), or any Python object that can be iterated (lent whole).
template <typename G>
int iterable_to_clr(PyObject* obj, VariantArg* out) noexcept {
    out->kind = kReferenceClass;
    out->value = 0;
    if (obj == Py_None) return 1;
    if (fn_conv_py_obj_to_clr_gen_not_null_handle(obj, out)) {
        if (raise_if_invalid(Enumeration<G>::iterable_state())) return 0;
        int32_t assignable = EnumerableProxy<G>::get_instance()->btp_IsAssignable_variant(out);
        if (PyErr_Occurred()) return 0;
        return assignable ? 1 : refuse("can't build IEnumerable value from '%s'", obj);
    }
    if (!PyShlObject_HasIter(obj)) return refuse("can't build IEnumerable value from '%s'", obj);
    out->kind = kReferencePulled;
    out->value = reinterpret_cast<int64_t>(obj);
    return 1;
}

}  // namespace zk::gen
