#include "variants.h"

#include <datetime.h>

#include "clr_object.h"
#include "interned.h"
#include "markers.h"
#include "numbers.h"
#include "version.h"

namespace {

int set_kind(VariantArg* out, int32_t kind) {
    out->kind = kind;
    return 1;
}

int unknown() {
    PyErr_SetString(PyExc_TypeError, "unknown variant type");
    return 0;
}

// isinstance(obj, <module>.<name>): 1, 0, or -1 with the import or test error set. The type is
// looked up again every time (through the interpreter's module cache).
int is_instance_of(PyObject* obj, const char* module, PyObject* name) {
    PyObject* type = PyShImport_ImportType(module, name);
    if (!type) return -1;
    int found = PyObject_IsInstance(obj, type);
    Py_DECREF(type);
    return found;
}

// 1 with the kind of the first date or time type obj is an instance of, 0 for none of them, -1
// when the datetime C interface cannot be imported.
int datetime_kind(PyObject* obj, int32_t* kind) {
    PyDateTime_IMPORT;
    if (!PyDateTimeAPI) return -1;
    // datetime before date: a datetime is a date too.
    if (PyDelta_Check(obj)) *kind = kVariantTimeDelta;
    else if (PyDateTime_Check(obj)) *kind = kVariantDateTime;
    else if (PyDate_Check(obj)) *kind = kVariantDate;
    else if (PyTime_Check(obj)) *kind = kVariantTime;
    else return 0;
    return 1;
}

bool is_bytes_like(PyObject* obj) {
    PyTypeObject* type = Py_TYPE(obj);
    return (PyBytes_Check(obj) || PyByteArray_Check(obj) || type == &PyMemoryView_Type) && PyObject_CheckBuffer(obj);
}

}  // namespace

int fn_conv_py_variant_to_clr_variant(PyObject* obj, VariantArg* out) {
    out->value = reinterpret_cast<int64_t>(obj);
    if (obj == Py_None) return set_kind(out, kVariantNone);

    PyTypeObject* type = Py_TYPE(obj);
    if (type == &PyBool_Type) return set_kind(out, kVariantBool);
    if (type == &PyLong_Type) return set_kind(out, kVariantLong);
    if (PyType_FastSubclass(type, Py_TPFLAGS_LONG_SUBCLASS)) {
        // Enumeration members are integers; any other int subclass is classified further on.
        int member = PyShLong_Check(obj);
        if (member < 0) return 0;
        if (member) return set_kind(out, kVariantLong);
    }
    if (PyFloat_Check(obj)) return set_kind(out, kVariantDouble);

    // DecimalTuple before the exact tuple test below: it is a tuple too.
    int found = is_instance_of(obj, "decimal", PyWrpIdTypeName_DecimalTuple);
    if (found < 0) return 0;
    if (found) return set_kind(out, kVariantDecimalTuple);
    found = is_instance_of(obj, "decimal", PyWrpIdTypeName_Decimal);
    if (found < 0) return 0;
    if (found) return set_kind(out, kVariantDecimal);
    found = is_instance_of(obj, "uuid", PyWrpIdTypeName_Uuid);
    if (found < 0) return 0;
    if (found) return set_kind(out, kVariantGuid);

    int32_t kind = 0;
    found = datetime_kind(obj, &kind);
    if (found < 0) return 0;
    if (found) return set_kind(out, kind);

    if (PyUnicode_Check(obj)) return set_kind(out, kVariantString);
    if (is_bytes_like(obj)) return set_kind(out, kVariantBytes);
    // Subclasses of list and tuple may change what items they show; they are not taken.
    if (type == &PyList_Type) return set_kind(out, kVariantList);
    if (type == &PyTuple_Type) return set_kind(out, kVariantTuple);

    // A wrapper: a class or struct wrapper of this module by its release slot, or a wrapper of
    // another module built on this framework by its host marker.
    int wrapper = 0;
    if (!fn_is_this_module_clr_instance(obj, &wrapper) && !fn_is_instance_has_host_markattr(obj, &wrapper)) {
        return unknown();
    }
    void* handle = reinterpret_cast<PyClrObject*>(obj)->handle;
    if (!handle) return unknown();
    out->value = reinterpret_cast<int64_t>(handle);
    return set_kind(out, wrapper == 0 ? kVariantClass : kVariantStruct);
}

int fn_conv_py_obj_to_clr_variant(PyObject* obj, VariantArg* out) { return fn_conv_py_variant_to_clr_variant(obj, out); }
