#include "sibling_capsules.h"

#include "errors.h"
#include "version.h"

CastOpResultNew PyShCastOpResult_New = nullptr;
ConvPyToClr wrpPyl_convcaps_py_to_clr_C08ECFAB_Type = nullptr;
ConvClrToPy wrpPyl_convcaps_clr_to_py_C08ECFAB_Type = nullptr;
TranPyToClr wrpPyl_trancaps_py_to_clr_C08ECFAB_Type = nullptr;
ConvClrToPy wrpPyl_convcaps_clr_to_py_359C4ED8_Object = nullptr;
TranPyToClr wrpPyl_trancaps_py_to_clr_359C4ED8_Object = nullptr;
ConvClrToPy wrpPyl_convcaps_clr_to_py_738AFABA_Enum = nullptr;

int zk::import_capsules(const char* importer, const char* sibling, const int32_t referenced[4],
                        const CapsuleSlots* capsules, size_t count) {
    PyObject* module = PyShImport_ImportRefModule(importer, sibling, referenced);
    if (!module) return -1;
    for (size_t i = 0; i < count; ++i) {
        void* const* record = static_cast<void* const*>(PyCapsule_Import(capsules[i].name, 0));
        if (!record) {
            Py_DECREF(module);
            PyShlErr_CapsuleImportError(capsules[i].name);
            return -1;
        }
        void** destinations[3] = {capsules[i].slot0, capsules[i].slot1, capsules[i].slot2};
        for (int s = 0; s < 3; ++s) {
            if (destinations[s]) *destinations[s] = record[s];
        }
    }
    Py_DECREF(module);
    return 0;
}

int zk::import_heapward(const char* importer, const int32_t referenced[4]) {
    const CapsuleSlots capsule = {"zelkor.heapward._C_APIF", slot(PyShCastOpResult_New), nullptr, nullptr};
    return import_capsules(importer, "zelkor.heapward", referenced, &capsule, 1);
}
