// Element kinds of the generic wrappers: how one element of a closed generic managed type comes
// back to Python. A kind names the record the managed side fills (`Out`) and turns a filled record
// into a new reference (or NULL with the error set, the record's handle released).
#pragma once

#include <Python.h>

#include "../contracts/records.h"
#include "../contracts/zelkor_drawing_records.h"
#include "../host/services.h"
#include "../runtime/sibling_capsules.h"

namespace zk::gen {

// An API interface: the record carries the handle and the type key, and the interface's result
// converter picks the most derived registered wrapper.
// Releases a managed handle that a failed call left in a record.
inline void release_handle(void* handle) {
    if (handle) ExchangeHost::get_instance()->free_instance(handle);
}

template <PyObject* (*Convert)(const PyObjectOutArg&)>
struct InterfaceElement {
    using Out = PyObjectOutArg;
    static PyObject* to_python(Out& out) { return Convert(out); }
    static void discard(Out& out) { release_handle(out.value); }
};

// An API class: a handle wrapped as exactly that class.
template <PyObject* (*Convert)(void*)>
struct ClassElement {
    using Out = void*;
    static PyObject* to_python(Out& out) { return Convert(out); }
    static void discard(Out& out) { release_handle(out); }
};

// A str or a bytearray that the managed side has already built (null: None).
struct FinishedElement {
    using Out = PyObject*;
    static PyObject* to_python(Out& out) {
        if (out) return out;
        Py_RETURN_NONE;
    }
    static void discard(Out& out) { Py_XDECREF(out); }
};

struct SingleElement {
    using Out = float;
    static PyObject* to_python(Out& out) { return PyFloat_FromDouble(out); }
    static void discard(Out&) {}
};

struct PointFElement {
    using Out = ShlPointFObject;
    static PyObject* to_python(Out& out) { return wrpPyl_convcaps_clr_to_py_EDE1485C_PointF(&out); }
    static void discard(Out&) {}
};

// A bitmap's handle, wrapped by the sibling; a null handle is None, which the sibling does not make.
struct BitmapElement {
    using Out = void*;
    static PyObject* to_python(Out& out) {
        if (!out) Py_RETURN_NONE;
        return wrpPyl_convcaps_clr_to_py_0C548EAB_Bitmap(out);
    }
    static void discard(Out& out) { release_handle(out); }
};

}  // namespace zk::gen
