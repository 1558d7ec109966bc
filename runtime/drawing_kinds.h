// The value kinds of the sibling modules' drawing values and of the reflection Type: each crosses
// through the converters of its sibling's capsule, taken at start-up (sibling_capsules.h). The
// units whose members use them include this header for the tags; members_impl.h includes it for
// the kinds themselves.
//
// By value (a record of contracts/zelkor_drawing_records.h): Color, PointF, SizeF and Size both
// ways, RectangleF as a result only. By handle: Image, Bitmap and GraphicsPath both ways,
// ImageFormat, Graphics and PrinterSettings as parameters only. FontStyle is an int32 enumeration
// value, parameters only. ReflectionType is zelkor.typeview's Type, both ways.
#pragma once

#include <Python.h>

#include <cstdint>
#include <tuple>

#include "../contracts/zelkor_drawing_records.h"
#include "../host/services.h"
#include "sibling_capsules.h"

namespace zk {

struct Color;
struct PointF;
struct SizeF;
struct Size;
struct RectangleF;  // results only
struct Image;
struct Bitmap;
struct ImageFormat;      // parameters only
struct Graphics;         // parameters only
struct GraphicsPath;
struct PrinterSettings;  // parameters only
struct FontStyle;        // parameters only
struct ReflectionType;

template <typename K>
struct ParamKind;
template <typename K>
struct ResultKind;

// --- parameters: the member's capsule converter fills the record, the handle or the value ---

// Only the sibling's converter knows its types, so no kind here refuses before it has run.

template <typename Record>
struct DrawingRecordParam {
    struct Local {
        Record record{};
    };
    static void* target(Local& local) { return &local.record; }
    static std::tuple<const Record*> args(Local& local) { return {&local.record}; }
    static bool refuses(PyObject*) { return false; }
    static bool after(Local&) { return true; }
};

// A handle of a sibling's object; None and an object made from Python give a null handle.
struct DrawingHandleParam {
    struct Local {
        void* handle = nullptr;
    };
    static void* target(Local& local) { return &local.handle; }
    static std::tuple<void*> args(Local& local) { return {local.handle}; }
    static bool refuses(PyObject*) { return false; }
    static bool after(Local&) { return true; }
};

template <>
struct ParamKind<Color> : DrawingRecordParam<ShlColorObject> {};
template <>
struct ParamKind<PointF> : DrawingRecordParam<ShlPointFObject> {};
template <>
struct ParamKind<SizeF> : DrawingRecordParam<ShlSizeFObject> {};
template <>
struct ParamKind<Size> : DrawingRecordParam<ShlSizeObject> {};
template <>
struct ParamKind<Image> : DrawingHandleParam {};
template <>
struct ParamKind<Bitmap> : DrawingHandleParam {};
template <>
struct ParamKind<ImageFormat> : DrawingHandleParam {};
template <>
struct ParamKind<Graphics> : DrawingHandleParam {};
template <>
struct ParamKind<GraphicsPath> : DrawingHandleParam {};
template <>
struct ParamKind<PrinterSettings> : DrawingHandleParam {};
template <>
struct ParamKind<ReflectionType> : DrawingHandleParam {};

// A FontStyle or an int, as the enumeration's int32.
template <>
struct ParamKind<FontStyle> {
    struct Local {
        int32_t value = 0;
    };
    static void* target(Local& local) { return &local.value; }
    static std::tuple<int32_t> args(Local& local) { return {local.value}; }
    static bool refuses(PyObject*) { return false; }
    static bool after(Local&) { return true; }
};

// --- results -------------------------------------------------------------------------------

// A record the managed side fills, turned into the sibling's value by its slot 1. The record is
// zero before the call, whatever the caller's initialisation: fields the managed side leaves
// untouched read as zero, never as what the stack held.
template <typename Record, ConvClrToPy* Convert>
struct DrawingRecordResult {
    using Ret = void;
    struct Out {
        Record record{};
    };
    static std::tuple<Record*> outs(Out& out) { return {&out.record}; }
    static PyObject* finish(Out& out, const void*) { return PyErr_Occurred() ? nullptr : (*Convert)(&out.record); }
};

// A handle the entry returns, wrapped by the sibling's slot 1. A null handle is None without a
// call of the converter, which takes only a live handle. Owned handles (a new one per result) are
// released when no wrapper takes them; the Type handles stay with the managed side for the process.
template <ConvClrToPy* Convert, bool Owned>
struct DrawingHandleResult {
    using Ret = void*;
    struct Out {};
    static std::tuple<> outs(Out&) { return {}; }
    static PyObject* finish(void* handle, Out&, const void*) {
        if (PyErr_Occurred()) {
            release(handle);
            return nullptr;
        }
        if (!handle) Py_RETURN_NONE;
        PyObject* object = (*Convert)(handle);
        if (!object) release(handle);
        return object;
    }
    static void release(void* handle) {
        if (Owned && handle) ExchangeHost::get_instance()->free_instance(handle);
    }
};

template <>
struct ResultKind<Color> : DrawingRecordResult<ShlColorObject, &wrpPyl_convcaps_clr_to_py_52DA2AC5_Color> {};
template <>
struct ResultKind<PointF> : DrawingRecordResult<ShlPointFObject, &wrpPyl_convcaps_clr_to_py_EDE1485C_PointF> {};
template <>
struct ResultKind<SizeF> : DrawingRecordResult<ShlSizeFObject, &wrpPyl_convcaps_clr_to_py_3C9568BB_SizeF> {};
template <>
struct ResultKind<Size> : DrawingRecordResult<ShlSizeObject, &wrpPyl_convcaps_clr_to_py_9AEB81BC_Size> {};
template <>
struct ResultKind<RectangleF>
    : DrawingRecordResult<ShlRectangleFObject, &wrpPyl_convcaps_clr_to_py_9003D9E4_RectangleF> {};
template <>
struct ResultKind<Image> : DrawingHandleResult<&wrpPyl_convcaps_clr_to_py_38F75AAE_Image, true> {};
template <>
struct ResultKind<Bitmap> : DrawingHandleResult<&wrpPyl_convcaps_clr_to_py_0C548EAB_Bitmap, true> {};
template <>
struct ResultKind<GraphicsPath> : DrawingHandleResult<&wrpPyl_convcaps_clr_to_py_9FD5C346_GraphicsPath, true> {};
template <>
struct ResultKind<ReflectionType> : DrawingHandleResult<&wrpPyl_convcaps_clr_to_py_C08ECFAB_Type, false> {};

}  // namespace zk
