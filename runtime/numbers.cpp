#include "numbers.h"

#include <limits>

namespace {

// The metaclass of every enumeration. EnumMeta is its name in every supported version (later
// versions call it EnumType as well).
PyObject* enum_metaclass() {
    static PyObject* metaclass = nullptr;
    if (!metaclass) {
        PyObject* module = PyImport_ImportModule("enum");
        if (!module) return nullptr;
        metaclass = PyObject_GetAttrString(module, "EnumMeta");
        Py_DECREF(module);
    }
    return metaclass;
}

// The integer test with the managed type's name for the refusal; true when obj is an integer.
bool check_integer(PyObject* obj, const char* managed) {
    int is_integer = PyShLong_Check(obj);
    if (is_integer < 0) return false;
    if (is_integer == 0) {
        PyErr_Format(PyExc_TypeError, "can't build '%s' from '%s'", managed, Py_TYPE(obj)->tp_name);
        return false;
    }
    return true;
}

template <typename T>
int convert_signed(PyObject* obj, T* out, const char* managed) {
    if (!check_integer(obj, managed)) return 0;
    long long value = PyLong_AsLongLong(obj);
    if (value == -1 && PyErr_Occurred()) return 0;
    if (value < std::numeric_limits<T>::min()) {
        PyErr_Format(PyExc_OverflowError, "%s too small to convert to '%s'", "value", managed);
        return 0;
    }
    if (value > std::numeric_limits<T>::max()) {
        PyErr_Format(PyExc_OverflowError, "%s too big to convert to '%s'", "value", managed);
        return 0;
    }
    *out = static_cast<T>(value);
    return 1;
}

template <typename T>
int convert_unsigned(PyObject* obj, T* out, const char* managed) {
    if (!check_integer(obj, managed)) return 0;
    unsigned long long value = PyLong_AsUnsignedLongLong(obj);
    if (value == static_cast<unsigned long long>(-1) && PyErr_Occurred()) return 0;
    if (value > std::numeric_limits<T>::max()) {
        PyErr_Format(PyExc_OverflowError, "%s too big to convert to '%s'", "value", managed);
        return 0;
    }
    *out = static_cast<T>(value);
    return 1;
}

}  // namespace

int PyShLong_Check(PyObject* obj) {
    PyTypeObject* type = Py_TYPE(obj);
    if (type == &PyLong_Type) return 1;
    if (!PyLong_Check(obj) || PyBool_Check(obj)) return 0;
    PyObject* metaclass = enum_metaclass();
    if (!metaclass) return -1;
    return PyObject_IsInstance(reinterpret_cast<PyObject*>(type), metaclass);
}

int fn_conv_py_long_to_clr_int8(PyObject* obj, int8_t* out) { return convert_signed(obj, out, "SByte"); }
int fn_conv_py_long_to_clr_int16(PyObject* obj, int16_t* out) { return convert_signed(obj, out, "Int16"); }
int fn_conv_py_long_to_clr_int32(PyObject* obj, int32_t* out) { return convert_signed(obj, out, "Int32"); }
int fn_conv_py_long_to_clr_int64(PyObject* obj, int64_t* out) { return convert_signed(obj, out, "Int64"); }
int fn_conv_py_ulong_to_clr_uint8(PyObject* obj, uint8_t* out) { return convert_unsigned(obj, out, "Byte"); }
int fn_conv_py_ulong_to_clr_uint16(PyObject* obj, uint16_t* out) { return convert_unsigned(obj, out, "UInt16"); }
int fn_conv_py_ulong_to_clr_uint32(PyObject* obj, uint32_t* out) { return convert_unsigned(obj, out, "UInt32"); }
int fn_conv_py_ulong_to_clr_uint64(PyObject* obj, uint64_t* out) { return convert_unsigned(obj, out, "UInt64"); }
