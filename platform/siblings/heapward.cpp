// zelkor.heapward stand-in: the CastResult type and the capsule that builds one.
#define STANDIN_LEAF "heapward"
#define STANDIN_NAME "HEAPWARD"
#include "standin_common.h"

namespace {

// Takes part in garbage collection because `value` can be any object, including one that leads
// back to the result.
struct CastResultObject {
    PyObject_HEAD
    int status;
    PyObject* value;  // never NULL outside tp_clear: None stands for "no object"
};

PyTypeObject cast_result_type;

CastResultObject* as_result(PyObject* o) { return reinterpret_cast<CastResultObject*>(o); }

// Slot 0 of _C_APIF: a new CastResult with its own reference to obj (None for NULL).
PyObject* cast_result_new(int status, PyObject* obj) {
    // PyObject_GC_New leaves the fields uninitialised, so both are set before tracking lets the
    // collector visit the object.
    CastResultObject* result = PyObject_GC_New(CastResultObject, &cast_result_type);
    if (!result) return nullptr;
    result->status = status;
    result->value = Py_NewRef(obj ? obj : Py_None);
    PyObject_GC_Track(result);
    return reinterpret_cast<PyObject*>(result);
}

void cast_result_dealloc(PyObject* self) {
    // Untracked first: releasing the value can run other code and start a collection, which must
    // not visit a half-destroyed object.
    PyObject_GC_UnTrack(self);
    Py_CLEAR(as_result(self)->value);
    PyObject_GC_Del(self);
}

int cast_result_traverse(PyObject* self, visitproc visit, void* arg) {
    Py_VISIT(as_result(self)->value);
    return 0;
}

// Breaks a reference cycle through `value`. The object may still be used briefly afterwards, which
// is why the repr checks for NULL.
int cast_result_clear(PyObject* self) {
    Py_CLEAR(as_result(self)->value);
    return 0;
}

PyObject* cast_result_repr(PyObject* self) {
    const CastResultObject* result = as_result(self);
    return PyUnicode_FromFormat("<CastResult status=%d value=%R>", result->status,
                                result->value ? result->value : Py_None);
}

// T_OBJECT reads a NULL value as None, so attribute access also holds after tp_clear.
PyMemberDef cast_result_members[] = {
    {"status", T_INT, offsetof(CastResultObject, status), READONLY, nullptr},
    {"value", T_OBJECT, offsetof(CastResultObject, value), READONLY, nullptr},
    {},
};

// No tp_new is filled in: cast_result_new is the function here that builds instances.
void fill_cast_result(PyTypeObject* type) {
    type->tp_dealloc = cast_result_dealloc;
    type->tp_traverse = cast_result_traverse;
    type->tp_clear = cast_result_clear;
    type->tp_repr = cast_result_repr;
    type->tp_members = cast_result_members;
}

// Only slot 0 carries a function. The table has static storage, so the address given to
// add_capsule stays valid.
void* heapward_api[3] = {standin::slot(cast_result_new), nullptr, nullptr};

PyModuleDef heapward_module = {
    PyModuleDef_HEAD_INIT, STANDIN_MODULE, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr,
};

}  // namespace

// The type is readied before the module is made, and a failure in a later step drops the module
// with whatever was already added.
PyMODINIT_FUNC PyInit_heapward() {
    if (standin::check_fail() < 0) return nullptr;
    if (standin::ready_type(&cast_result_type, STANDIN_MODULE ".CastResult", sizeof(CastResultObject),
                            Py_TPFLAGS_HAVE_GC, fill_cast_result) < 0) {
        return nullptr;
    }
    PyObject* module = PyModule_Create(&heapward_module);
    if (!module) return nullptr;
    if (PyModule_AddType(module, &cast_result_type) < 0 ||
        standin::add_capsule(module, STANDIN_MODULE "._C_APIF", heapward_api) < 0 ||
        standin::add_version_attrs(module) < 0) {
        Py_DECREF(module);
        return nullptr;
    }
    return module;
}
