#include "guids.h"

#include <cstring>

#include "interned.h"
#include "version.h"

namespace {

constexpr Py_ssize_t kGuidSize = 16;

PyObject* uuid_type() { return PyShImport_ImportTypeEx("uuid", PyWrpIdTypeName_Uuid); }

// Copies the UUID's bytes_le; false with an exception set.
bool copy_bytes_le(PyObject* uuid, uint8_t* out) {
    std::memset(out, 0, kGuidSize);
    PyObject* bytes = PyObject_GetAttr(uuid, PyWrpIdUuid_BytesLe);
    if (!bytes) return false;
    const bool valid = PyBytes_Check(bytes) && PyBytes_GET_SIZE(bytes) == kGuidSize;
    if (valid)
        std::memcpy(out, PyBytes_AS_STRING(bytes), kGuidSize);
    else
        // A subclass whose bytes_le is not the 16 bytes of a Guid.
        PyErr_Format(PyExc_TypeError, "can't build Guid from '%s'", Py_TYPE(uuid)->tp_name);
    Py_DECREF(bytes);
    return valid;
}

}  // namespace

PyObject* fn_conv_clr_guid_to_py_uuid(const uint8_t* bytes) {
    PyObject* type = uuid_type();
    if (!type) return nullptr;
    PyObject* result = nullptr;
    PyObject* args = PyTuple_New(0);
    PyObject* kwargs = PyDict_New();
    PyObject* value = PyBytes_FromStringAndSize(reinterpret_cast<const char*>(bytes), kGuidSize);
    if (args && kwargs && value && PyDict_SetItem(kwargs, PyWrpIdUuid_BytesLe, value) == 0)
        result = PyObject_Call(type, args, kwargs);
    Py_XDECREF(value);
    Py_XDECREF(kwargs);
    Py_XDECREF(args);
    Py_DECREF(type);
    return result;
}

int fn_conv_py_uuid_to_clr_guid(PyObject* obj, uint8_t* out) {
    PyObject* type = uuid_type();
    if (!type) return 0;
    const int found = PyObject_IsInstance(obj, type);
    Py_DECREF(type);
    if (found < 0) return 0;
    if (!found) {
        PyErr_Format(PyExc_TypeError, "can't build Guid from '%s'", Py_TYPE(obj)->tp_name);
        return 0;
    }
    return copy_bytes_le(obj, out) ? 1 : 0;
}

void fn_conv_py_uuid_to_clr_guid_value(PyObject* uuid, uint8_t* out) { copy_bytes_le(uuid, out); }

void fn_read_py_guid(PyObject* obj, uint8_t* out) { copy_bytes_le(obj, out); }

PyObject* fn_write_py_guid(const uint8_t* value) { return fn_conv_clr_guid_to_py_uuid(value); }
