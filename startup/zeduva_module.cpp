// The entry point of zelkor.zeduva and its capsule step.
#include <Python.h>

#include "../api/zeduva/root_module.h"
#include "../runtime/sibling_capsules.h"
#include "start_up.h"

// Holds the converter pointers that zelkor.zeduva takes from its sibling modules, the step that
// imports them, and the function Python calls to load the module. PyInit_zeduva hands a table of
// constants and callbacks to run_start_up, which gets wrpPyl_ciap_148E3D00_zeduva as its capsule
// step. That step lists, for each sibling, which capsule belongs to which pointer, and passes the
// lists on to zk::import_capsules. The pointers start out null and have external linkage, so code
// that converts through them depends on the capsule step having succeeded first.
ConvPyToClr wrpPyl_convcaps_py_to_clr_52DA2AC5_Color = nullptr;
ConvClrToPy wrpPyl_convcaps_clr_to_py_52DA2AC5_Color = nullptr;
ConvPyToClr wrpPyl_convcaps_py_to_clr_EDE1485C_PointF = nullptr;
ConvClrToPy wrpPyl_convcaps_clr_to_py_EDE1485C_PointF = nullptr;
ConvPyToClr wrpPyl_convcaps_py_to_clr_3C9568BB_SizeF = nullptr;
ConvClrToPy wrpPyl_convcaps_clr_to_py_3C9568BB_SizeF = nullptr;
ConvPyToClr wrpPyl_convcaps_py_to_clr_38F75AAE_Image = nullptr;
ConvClrToPy wrpPyl_convcaps_clr_to_py_38F75AAE_Image = nullptr;
ConvPyToClr wrpPyl_convcaps_py_to_clr_0C548EAB_Bitmap = nullptr;
ConvClrToPy wrpPyl_convcaps_clr_to_py_0C548EAB_Bitmap = nullptr;
ConvPyToClr wrpPyl_convcaps_py_to_clr_A73C31DF_ImageFormat = nullptr;
ConvPyToClr wrpPyl_convcaps_py_to_clr_9AEB81BC_Size = nullptr;
ConvClrToPy wrpPyl_convcaps_clr_to_py_9AEB81BC_Size = nullptr;
ConvPyToClr wrpPyl_convcaps_py_to_clr_9BAFC424_FontStyle = nullptr;
ConvPyToClr wrpPyl_convcaps_py_to_clr_9FD5C346_GraphicsPath = nullptr;
ConvClrToPy wrpPyl_convcaps_clr_to_py_9FD5C346_GraphicsPath = nullptr;
ConvPyToClr wrpPyl_convcaps_py_to_clr_AB15B619_PrinterSettings = nullptr;
// RectangleF has a pointer for the CLR to Python direction alone, so its table row below leaves
// the first slot null.
ConvClrToPy wrpPyl_convcaps_clr_to_py_9003D9E4_RectangleF = nullptr;
ConvPyToClr wrpPyl_convcaps_py_to_clr_5A729016_Graphics = nullptr;
ConvPyToClr wrpPyl_convcaps_py_to_clr_54938D61_FileMode = nullptr;
ConvPyToClr wrpPyl_convcaps_py_to_clr_8B64AC59_FileAccess = nullptr;
ConvPyToClr wrpPyl_convcaps_py_to_clr_D5FD382E_SeekOrigin = nullptr;

using zk::slot;

// Imports the capsules sibling by sibling: pictura, then typeview, then bytepipe. A negative
// result from one stops the step with -1, so later siblings are not tried. It has the signature
// that StartUp::import_capsules asks for.
int wrpPyl_ciap_148E3D00_zeduva() {
    // A row is the capsule's full dotted name, then the slots for Python to CLR, CLR to Python and
    // the trancaps pointer. A null slot marks a direction this module keeps no pointer for, as
    // with ImageFormat, which has just the first.
    static const zk::CapsuleSlots pictura[] = {
        {"zelkor.pictura._C_APITV1_Color", slot(wrpPyl_convcaps_py_to_clr_52DA2AC5_Color),
         slot(wrpPyl_convcaps_clr_to_py_52DA2AC5_Color), nullptr},
        {"zelkor.pictura._C_APITV1_PointF", slot(wrpPyl_convcaps_py_to_clr_EDE1485C_PointF),
         slot(wrpPyl_convcaps_clr_to_py_EDE1485C_PointF), nullptr},
        {"zelkor.pictura._C_APITV1_SizeF", slot(wrpPyl_convcaps_py_to_clr_3C9568BB_SizeF),
         slot(wrpPyl_convcaps_clr_to_py_3C9568BB_SizeF), nullptr},
        {"zelkor.pictura._C_APIT_Image", slot(wrpPyl_convcaps_py_to_clr_38F75AAE_Image),
         slot(wrpPyl_convcaps_clr_to_py_38F75AAE_Image), nullptr},
        {"zelkor.pictura._C_APIT_Bitmap", slot(wrpPyl_convcaps_py_to_clr_0C548EAB_Bitmap),
         slot(wrpPyl_convcaps_clr_to_py_0C548EAB_Bitmap), nullptr},
        {"zelkor.pictura.imaging._C_APIT_ImageFormat", slot(wrpPyl_convcaps_py_to_clr_A73C31DF_ImageFormat), nullptr,
         nullptr},
        {"zelkor.pictura._C_APITV1_Size", slot(wrpPyl_convcaps_py_to_clr_9AEB81BC_Size),
         slot(wrpPyl_convcaps_clr_to_py_9AEB81BC_Size), nullptr},
        {"zelkor.pictura._C_APIT_FontStyle", slot(wrpPyl_convcaps_py_to_clr_9BAFC424_FontStyle), nullptr, nullptr},
        {"zelkor.pictura.drawing2d._C_APIT_GraphicsPath", slot(wrpPyl_convcaps_py_to_clr_9FD5C346_GraphicsPath),
         slot(wrpPyl_convcaps_clr_to_py_9FD5C346_GraphicsPath), nullptr},
        {"zelkor.pictura.printing._C_APIT_PrinterSettings", slot(wrpPyl_convcaps_py_to_clr_AB15B619_PrinterSettings),
         nullptr, nullptr},
        {"zelkor.pictura._C_APITV1_RectangleF", nullptr, slot(wrpPyl_convcaps_clr_to_py_9003D9E4_RectangleF), nullptr},
        {"zelkor.pictura._C_APIT_Graphics", slot(wrpPyl_convcaps_py_to_clr_5A729016_Graphics), nullptr, nullptr},
    };
    // Unlike the pictura rows, two of these fill the last slot as well: Type and Object. Type uses
    // all three, Object lacks the Python to CLR one, and Enum has CLR to Python alone.
    static const zk::CapsuleSlots typeview[] = {
        {"zelkor.typeview._C_APIT_Type", slot(wrpPyl_convcaps_py_to_clr_C08ECFAB_Type),
         slot(wrpPyl_convcaps_clr_to_py_C08ECFAB_Type), slot(wrpPyl_trancaps_py_to_clr_C08ECFAB_Type)},
        {"zelkor.typeview._C_APIT_Object", nullptr, slot(wrpPyl_convcaps_clr_to_py_359C4ED8_Object),
         slot(wrpPyl_trancaps_py_to_clr_359C4ED8_Object)},
        {"zelkor.typeview._C_APIT_Enum", nullptr, slot(wrpPyl_convcaps_clr_to_py_738AFABA_Enum), nullptr},
    };
    static const zk::CapsuleSlots bytepipe[] = {
        {"zelkor.bytepipe._C_APIT_FileMode", slot(wrpPyl_convcaps_py_to_clr_54938D61_FileMode), nullptr, nullptr},
        {"zelkor.bytepipe._C_APIT_FileAccess", slot(wrpPyl_convcaps_py_to_clr_8B64AC59_FileAccess), nullptr, nullptr},
        {"zelkor.bytepipe._C_APIT_SeekOrigin", slot(wrpPyl_convcaps_py_to_clr_D5FD382E_SeekOrigin), nullptr, nullptr},
    };
    // The importing module's own name, the same text as module_name in the start-up table.
    const char* importer = "zelkor.zeduva";
    // The row count is written by hand: 12 must match the rows of pictura, as the 3s below must
    // match theirs. Adding or removing a row means changing the number too.
    if (zk::import_capsules(importer, "zelkor.pictura", zk::kReferencedVersion, pictura, 12) < 0) return -1;
    if (zk::import_capsules(importer, "zelkor.typeview", zk::kReferencedVersion, typeview, 3) < 0) return -1;
    // The last result is returned as it is, so a failure here reaches the caller with its own
    // negative value.
    return zk::import_capsules(importer, "zelkor.bytepipe", zk::kReferencedVersion, bytepipe, 3);
}

// Python finds this function by name: PyInit_ followed by the last part of the dotted module name,
// so the suffix must stay zeduva.
PyMODINIT_FUNC PyInit_zeduva() {
    // The values are matched to StartUp's fields by position, so their order must follow the
    // struct. The closing nullptr is add_ons, which may be null: this module has no extra step.
    static const zk::StartUp road = {
        "zelkor.zeduva", "WrpInterop.Zelkor.Zeduva", "zeduva", wrpPyl_ciap_148E3D00_zeduva,
        wrpPy_mlit_148E3D00_zeduva, nullptr,
    };
    return zk::run_start_up(road);
}
