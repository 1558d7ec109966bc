// zelkor.typeview stand-in: Type, Object and Enum, each a wrapper around a GC handle made by
// another module. The wrappers only keep the handle; whoever made it frees it.
#define STANDIN_LEAF "typeview"
#define STANDIN_NAME "TYPEVIEW"
#include "standin_common.h"

namespace {

using standin::handle_of;

PyTypeObject type_type;
PyTypeObject object_type;
PyTypeObject enum_type;

PyObject* handle_richcompare(PyObject* a, PyObject* b, int op) {
    if ((op != Py_EQ && op != Py_NE) || Py_TYPE(a) != Py_TYPE(b)) Py_RETURN_NOTIMPLEMENTED;
    const bool same = handle_of(a) == handle_of(b);
    return PyBool_FromLong(same == (op == Py_EQ));
}

Py_hash_t handle_hash(PyObject* self) {
    // Handles are aligned: rotate the low bits away so that neighbours spread.
    const uintptr_t bits = reinterpret_cast<uintptr_t>(handle_of(self));
    const Py_hash_t hash = static_cast<Py_hash_t>((bits >> 4) | (bits << (8 * sizeof(bits) - 4)));
    return hash == -1 ? -2 : hash;
}

// No tp_new: instances only come from the capsules.
void fill_handle_type(PyTypeObject* type) {
    type->tp_richcompare = handle_richcompare;
    type->tp_hash = handle_hash;
    type->tp_getset = standin::handle_getset();
}

// Transfer slots: the handle of a live wrapper; None is refused, there is nothing to hand over.
int transfer_type(PyObject* obj, void** handle) {
    if (!PyObject_TypeCheck(obj, &type_type)) return standin::refuse(obj, &type_type);
    *handle = handle_of(obj);
    return 1;
}

int transfer_object(PyObject* obj, void** handle) {
    if (!PyObject_TypeCheck(obj, &object_type) && !PyObject_TypeCheck(obj, &type_type)) {
        return standin::refuse(obj, &object_type);
    }
    *handle = handle_of(obj);
    return 1;
}

using standin::slot;
void* type_api[3] = {slot(standin::handle_to_clr<&type_type>), slot(standin::handle_to_py<&type_type>),
                     slot(transfer_type)};
void* object_api[3] = {nullptr, slot(standin::handle_to_py<&object_type>), slot(transfer_object)};
void* enum_api[3] = {nullptr, slot(standin::handle_to_py<&enum_type>), nullptr};

PyModuleDef typeview_module = {
    PyModuleDef_HEAD_INIT, STANDIN_MODULE, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr,
};

}  // namespace

PyMODINIT_FUNC PyInit_typeview() {
    if (standin::check_fail() < 0) return nullptr;
    const Py_ssize_t size = sizeof(standin::HandleObject);
    if (standin::ready_type(&type_type, STANDIN_MODULE ".Type", size, 0, fill_handle_type) < 0 ||
        standin::ready_type(&object_type, STANDIN_MODULE ".Object", size, 0, fill_handle_type) < 0 ||
        standin::ready_type(&enum_type, STANDIN_MODULE ".Enum", size, 0, fill_handle_type) < 0) {
        return nullptr;
    }
    PyObject* module = PyModule_Create(&typeview_module);
    if (!module) return nullptr;
    if (PyModule_AddType(module, &type_type) < 0 || PyModule_AddType(module, &object_type) < 0 ||
        PyModule_AddType(module, &enum_type) < 0 ||
        standin::add_capsule(module, STANDIN_MODULE "._C_APIT_Type", type_api) < 0 ||
        standin::add_capsule(module, STANDIN_MODULE "._C_APIT_Object", object_api) < 0 ||
        standin::add_capsule(module, STANDIN_MODULE "._C_APIT_Enum", enum_api) < 0 ||
        standin::add_version_attrs(module) < 0) {
        Py_DECREF(module);
        return nullptr;
    }
    return module;
}
