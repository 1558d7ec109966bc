// Element kinds of the generic wrappers: how one element of a closed generic managed type comes
// back to Python. A kind names the record the managed side fills (`Out`) and turns a filled record
// into a new reference (or NULL with the error set, the record's handle released).
#pragma once

#include <Python.h>

#include "../platform/siblings/zelkor_drawing_records.h"
#include "../runtime/records.h"
#include "../runtime/sibling_capsules.h"

// The drawing sibling's converters of the element kinds PointF and Bitmap, taken at start-up.
extern ConvPyToClr wrpPyl_convcaps_py_to_clr_EDE1485C_PointF;
extern ConvClrToPy wrpPyl_convcaps_clr_to_py_EDE1485C_PointF;
extern ConvPyToClr wrpPyl_convcaps_py_to_clr_0C548EAB_Bitmap;
extern ConvClrToPy wrpPyl_convcaps_clr_to_py_0C548EAB_Bitmap;

namespace zk::gen {

// An API interface: the record carries the handle and the type key, and the interface's result
// converter picks the most derived registered wrapper.
template <PyObject* (*Convert)(const PyObjectOutArg&)>
struct InterfaceElement {
    using Out = PyObjectOutArg;
    static PyObject* to_python(Out& out) { return Convert(out); }
};

// An API class: a handle wrapped as exactly that class.
template <PyObject* (*Convert)(void*)>
struct ClassElement {
    using Out = void*;
    static PyObject* to_python(Out& out) { return Convert(out); }
};

// A str or a bytearray that the managed side has already built (null: None).
struct FinishedElement {
    using Out = PyObject*;
    static PyObject* to_python(Out& out) {
        if (out) return out;
        Py_RETURN_NONE;
    }
};

struct SingleElement {
    using Out = float;
    static PyObject* to_python(Out& out) { return PyFloat_FromDouble(out); }
};

struct PointFElement {
    using Out = ShlPointFObject;
    static PyObject* to_python(Out& out) { return wrpPyl_convcaps_clr_to_py_EDE1485C_PointF(&out); }
};

struct BitmapElement {
    using Out = void*;
    static PyObject* to_python(Out& out) { return wrpPyl_convcaps_clr_to_py_0C548EAB_Bitmap(out); }
};

}  // namespace zk::gen
