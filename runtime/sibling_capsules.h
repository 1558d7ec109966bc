// Converters taken from the sibling modules' capsules at start-up, and helpers to take them.
#pragma once

#include <Python.h>

using ConvPyToClr = int (*)(PyObject* obj, void* out);
using ConvClrToPy = PyObject* (*)(const void* value);
using TranPyToClr = int (*)(PyObject* obj, void** handle);
using CastOpResultNew = PyObject* (*)(int status, PyObject* obj);

extern CastOpResultNew PyShCastOpResult_New;
extern ConvPyToClr wrpPyl_convcaps_py_to_clr_C08ECFAB_Type;
extern ConvClrToPy wrpPyl_convcaps_clr_to_py_C08ECFAB_Type;
extern TranPyToClr wrpPyl_trancaps_py_to_clr_C08ECFAB_Type;
extern ConvClrToPy wrpPyl_convcaps_clr_to_py_359C4ED8_Object;
extern TranPyToClr wrpPyl_trancaps_py_to_clr_359C4ED8_Object;
extern ConvClrToPy wrpPyl_convcaps_clr_to_py_738AFABA_Enum;
// The companion module's enumerations (zelkor.zeduva takes them).
extern ConvPyToClr wrpPyl_convcaps_py_to_clr_54938D61_FileMode;
extern ConvPyToClr wrpPyl_convcaps_py_to_clr_8B64AC59_FileAccess;
extern ConvPyToClr wrpPyl_convcaps_py_to_clr_D5FD382E_SeekOrigin;
// The drawing sibling's converters that zelkor.zeduva takes: both ways, except ImageFormat,
// Graphics, PrinterSettings and FontStyle (to the managed side only) and RectangleF (from it
// only). The value records are those of contracts/zelkor_drawing_records.h.
extern ConvPyToClr wrpPyl_convcaps_py_to_clr_52DA2AC5_Color;
extern ConvClrToPy wrpPyl_convcaps_clr_to_py_52DA2AC5_Color;
extern ConvPyToClr wrpPyl_convcaps_py_to_clr_EDE1485C_PointF;
extern ConvClrToPy wrpPyl_convcaps_clr_to_py_EDE1485C_PointF;
extern ConvPyToClr wrpPyl_convcaps_py_to_clr_3C9568BB_SizeF;
extern ConvClrToPy wrpPyl_convcaps_clr_to_py_3C9568BB_SizeF;
extern ConvPyToClr wrpPyl_convcaps_py_to_clr_9AEB81BC_Size;
extern ConvClrToPy wrpPyl_convcaps_clr_to_py_9AEB81BC_Size;
extern ConvClrToPy wrpPyl_convcaps_clr_to_py_9003D9E4_RectangleF;
extern ConvPyToClr wrpPyl_convcaps_py_to_clr_38F75AAE_Image;
extern ConvClrToPy wrpPyl_convcaps_clr_to_py_38F75AAE_Image;
extern ConvPyToClr wrpPyl_convcaps_py_to_clr_0C548EAB_Bitmap;
extern ConvClrToPy wrpPyl_convcaps_clr_to_py_0C548EAB_Bitmap;
extern ConvPyToClr wrpPyl_convcaps_py_to_clr_A73C31DF_ImageFormat;
extern ConvPyToClr wrpPyl_convcaps_py_to_clr_5A729016_Graphics;
extern ConvPyToClr wrpPyl_convcaps_py_to_clr_9FD5C346_GraphicsPath;
extern ConvClrToPy wrpPyl_convcaps_clr_to_py_9FD5C346_GraphicsPath;
extern ConvPyToClr wrpPyl_convcaps_py_to_clr_AB15B619_PrinterSettings;
extern ConvPyToClr wrpPyl_convcaps_py_to_clr_9BAFC424_FontStyle;

namespace zk {

// One capsule and the slots to copy out of it; a null destination skips the slot.
struct CapsuleSlots {
    const char* name;
    void** slot0;
    void** slot1;
    void** slot2;
};

// Imports the sibling with the version test and copies the slots of each capsule in order.
// Returns 0, or -1 with the error set; slots copied before a failure keep their values.
int import_capsules(const char* importer, const char* sibling, const int32_t referenced[4],
                    const CapsuleSlots* capsules, size_t count);

// Takes slot 0 of "zelkor.heapward._C_APIF" into PyShCastOpResult_New. Returns 0 or -1.
int import_heapward(const char* importer, const int32_t referenced[4]);

// A converter of the argument parser's form over a converter taken from a capsule at start-up.
template <ConvPyToClr* Capsule>
int capsule_converter(PyObject* obj, void* out) {
    return (*Capsule)(obj, out);
}

template <typename F>
void** slot(F& pointer) {
    return reinterpret_cast<void**>(&pointer);
}

}  // namespace zk
