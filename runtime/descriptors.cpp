#include "descriptors.h"

#include "module_names.h"

namespace {

template <typename Record>
void descr_dealloc(PyObject* self) {
    PyObject_GC_UnTrack(self);
    Record* record = reinterpret_cast<Record*>(self);
    Py_CLEAR(record->owner);
    if constexpr (sizeof(Record) == sizeof(PyShMixMethodDescrObject)) Py_CLEAR(record->class_method);
    PyObject_GC_Del(self);
}

int field_traverse(PyObject* self, visitproc visit, void* arg) {
    Py_VISIT(reinterpret_cast<PyShFieldDescrObject*>(self)->owner);
    return 0;
}

int mix_traverse(PyObject* self, visitproc visit, void* arg) {
    auto* record = reinterpret_cast<PyShMixMethodDescrObject*>(self);
    Py_VISIT(record->owner);
    Py_VISIT(record->class_method);
    return 0;
}

PyTypeObject make_descr_type(const char* name, Py_ssize_t size, destructor dealloc, traverseproc traverse) {
    PyTypeObject type = {PyVarObject_HEAD_INIT(nullptr, 0)};
    type.tp_name = name;
    type.tp_basicsize = size;
    type.tp_dealloc = dealloc;
    type.tp_flags = Py_TPFLAGS_DEFAULT | Py_TPFLAGS_HAVE_GC;
    type.tp_traverse = traverse;
    return type;
}

}  // namespace

PyTypeObject wrpPye_tyds_FFFFFFFF_FieldDescr =
    make_descr_type(ZK_QUALIFIED("_FieldDescrType"), sizeof(PyShFieldDescrObject),
                    descr_dealloc<PyShFieldDescrObject>, field_traverse);
PyTypeObject wrpPye_tyds_FFFFFFFF_MixMethodDescr =
    make_descr_type(ZK_QUALIFIED("_MixMethodDescrType"), sizeof(PyShMixMethodDescrObject),
                    descr_dealloc<PyShMixMethodDescrObject>, mix_traverse);
