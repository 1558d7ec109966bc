#include "clr_object.h"

#include "../host/services.h"
#include "interned.h"
#include "markers.h"
#include "sibling_capsules.h"

namespace {

PyClrObject* as_clr(PyObject* o) { return reinterpret_cast<PyClrObject*>(o); }

void dealloc(PyObject* self, void (ExchangeHost::*release)(void*)) {
    PyClrObject* object = as_clr(self);
    if (object->handle) {
        (ExchangeHost::get_instance()->*release)(object->handle);
        object->handle = nullptr;
    }
    Py_TYPE(self)->tp_free(self);
}

Py_hash_t hash(PyObject* self, int32_t (ObjectHost::*managed_hash)(void*)) {
    void* handle = zk::handle_of(self);
    if (!handle) return -1;
    int32_t value = (ObjectHost::get_instance()->*managed_hash)(handle);
    if (PyErr_Occurred()) return -1;
    return value == -1 ? -2 : static_cast<Py_hash_t>(value);
}

PyObject* richcompare(PyObject* self, PyObject* other, int op,
                      int32_t (ObjectHost::*equals)(void*, const VariantArg*)) {
    if (op != Py_EQ && op != Py_NE) Py_RETURN_NOTIMPLEMENTED;
    if (self == other) return PyBool_FromLong(op == Py_EQ);
    VariantArg operand;
    if (!fn_conv_py_obj_to_clr_gen_handle(other, &operand)) Py_RETURN_NOTIMPLEMENTED;
    void* handle = zk::handle_of(self);
    if (!handle) return nullptr;
    const bool equal = ((ObjectHost::get_instance()->*equals)(handle, &operand) & 0xff) != 0;
    if (PyErr_Occurred()) return nullptr;
    return PyBool_FromLong(equal == (op == Py_EQ));
}

PyObject* string_form(PyObject* self, int32_t (ObjectHost::*to_string)(void*, PyObject**)) {
    PyObject *held_type, *held_value, *held_tb;
    PyErr_Fetch(&held_type, &held_value, &held_tb);
    PyObject* result = nullptr;
    void* handle = as_clr(self)->handle;
    if (handle && zk::in_forked_child()) {
        zk::raise_forked_child();
    } else if (!handle || (ObjectHost::get_instance()->*to_string)(handle, &result) != 1 || !result) {
        Py_CLEAR(result);
        if (!PyErr_Occurred()) result = PyUnicode_FromFormat("<%s object at %p>", Py_TYPE(self)->tp_name, self);
    }
    if (held_type) {
        if (PyErr_Occurred()) PyErr_WriteUnraisable(PyWrpIdTraceBack_FormatExceptionWarning);
        PyErr_Restore(held_type, held_value, held_tb);
    }
    return result;
}

}  // namespace

void wrapClrObject_tp_dealloc(PyObject* self) { dealloc(self, &ExchangeHost::free_instance); }
void wrapClrStruct_tp_dealloc(PyObject* self) { dealloc(self, &ExchangeHost::free_struct); }
Py_hash_t wrapClrObject_hash(PyObject* self) { return hash(self, &ObjectHost::get_hash_code_of_obj); }
Py_hash_t wrapClrStruct_hash(PyObject* self) { return hash(self, &ObjectHost::get_hash_code_of_stc); }

PyObject* wrapClrObject_tp_richcompare(PyObject* self, PyObject* other, int op) {
    return richcompare(self, other, op, &ObjectHost::equals_of_obj);
}
PyObject* wrapClrStruct_tp_richcompare(PyObject* self, PyObject* other, int op) {
    return richcompare(self, other, op, &ObjectHost::equals_of_stc);
}

PyObject* wrapClrObject_str(PyObject* self) { return string_form(self, &ObjectHost::to_string_of_obj); }
PyObject* wrapClrStruct_str(PyObject* self) { return string_form(self, &ObjectHost::to_string_of_stc); }

int wrapClrObject_tp_init_fault(PyObject*, PyObject*, PyObject*) {
    PyErr_SetString(PyExc_TypeError, "type has no available constructor");
    return -1;
}

PyObject* wrapClrObject_get_type(PyObject* self, PyObject*) {
    void* handle = zk::handle_of(self);
    if (!handle) return nullptr;
    void* type = nullptr;
    int32_t status = ObjectHost::get_instance()->get_obj_type(handle, &type);
    if (status == 0 && PyErr_Occurred()) return nullptr;
    if (PyErr_Occurred()) return nullptr;
    return wrpPyl_convcaps_clr_to_py_C08ECFAB_Type(type);
}

PyObject* fn_py_clr_type_generic_new(void* handle, PyTypeObject* type) {
    PyObject* object = type->tp_new(type, nullptr, nullptr);
    if (!object) {
        ExchangeHost::get_instance()->free_instance(handle);
        return nullptr;
    }
    as_clr(object)->handle = handle;
    return object;
}

bool fn_is_this_module_clr_object(PyObject* obj) { return Py_TYPE(obj)->tp_dealloc == wrapClrObject_tp_dealloc; }

bool fn_is_this_module_clr_instance(PyObject* obj, int* kind) {
    destructor dealloc = Py_TYPE(obj)->tp_dealloc;
    if (dealloc == wrapClrObject_tp_dealloc) {
        *kind = 0;
        return true;
    }
    if (dealloc == wrapClrStruct_tp_dealloc) {
        *kind = 1;
        return true;
    }
    return false;
}

void* zk::raise_unusable(PyObject* self) {
    if (in_forked_child()) return raise_forked_child();
    PyErr_Format(PyExc_ValueError, "'%.200s' object is not initialized: it holds no .Net object",
                 Py_TYPE(self)->tp_name);
    return nullptr;
}

void zk::store_handle(PyObject* self, void* handle) {
    PyClrObject* object = as_clr(self);
    void* previous = object->handle;
    object->handle = handle;
    if (previous) ExchangeHost::get_instance()->free_instance(previous);
}
