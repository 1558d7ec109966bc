#include "numbers.h"

#include <cmath>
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

namespace {

// A float, or an integer by the integer rule, as the nearest double.
bool to_double(PyObject* obj, const char* managed, double* out) {
    if (PyFloat_Check(obj)) {
        double value = PyFloat_AsDouble(obj);
        if (value == -1.0 && PyErr_Occurred()) return false;
        *out = value;
        return true;
    }
    if (!check_integer(obj, managed)) return false;
    long long value = PyLong_AsLongLong(obj);
    if (value == -1 && PyErr_Occurred()) {
        PyErr_Clear();
        unsigned long long unsigned_value = PyLong_AsUnsignedLongLong(obj);
        if (unsigned_value == static_cast<unsigned long long>(-1) && PyErr_Occurred()) return false;
        *out = static_cast<double>(unsigned_value);
        return true;
    }
    *out = static_cast<double>(value);
    return true;
}

}  // namespace

int fn_conv_py_float_to_clr_double(PyObject* obj, double* out) { return to_double(obj, "Double", out) ? 1 : 0; }

int fn_conv_py_float_to_clr_float(PyObject* obj, float* out) {
    double value = 0;
    if (!to_double(obj, "Single", &value)) return 0;
    *out = static_cast<float>(value);
    return 1;
}

namespace {

// 1 when `T` holds `value` exactly: NaN and the infinities count as held, a finite value must
// lie within the range of `T` (a narrowing cast outside it is undefined) and survive the round trip.
template <typename T>
bool holds(double value) {
    if (std::isnan(value) || std::isinf(value)) return true;
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max())) return false;
    return static_cast<double>(static_cast<T>(value)) == value;
}

// The float or int `obj` as `T`, when `T` holds its value exactly: a float by the round trip, an
// int by the comparison of the two (exact in Python). Anything else is refused with OverflowError,
// so that an overload trial never rounds a number on its way to a narrower type.
template <typename T>
int to_exact(PyObject* obj, const char* managed, T* out) {
    if (PyFloat_Check(obj)) {
        const double value = PyFloat_AsDouble(obj);
        if (value == -1.0 && PyErr_Occurred()) return 0;
        if (!holds<T>(value)) {
            PyErr_Format(PyExc_OverflowError, "value cannot be held exactly by '%s'", managed);
            return 0;
        }
        *out = static_cast<T>(value);
        return 1;
    }
    if (!check_integer(obj, managed)) return 0;
    const double wide = PyLong_AsDouble(obj);
    if (wide == -1.0 && PyErr_Occurred()) return 0;
    int exact = 0;
    if (holds<T>(wide)) {
        PyObject* held = PyFloat_FromDouble(static_cast<double>(static_cast<T>(wide)));
        exact = held ? PyObject_RichCompareBool(obj, held, Py_EQ) : -1;
        Py_XDECREF(held);
    }
    if (exact < 0) return 0;
    if (exact == 0) {
        PyErr_Format(PyExc_OverflowError, "value cannot be held exactly by '%s'", managed);
        return 0;
    }
    *out = static_cast<T>(wide);
    return 1;
}

}  // namespace

int fn_conv_py_number_to_clr_double_exact(PyObject* obj, double* out) { return to_exact(obj, "Double", out); }

int fn_conv_py_number_to_clr_float_exact(PyObject* obj, float* out) { return to_exact(obj, "Single", out); }

bool fn_check_args_count_out_of_range(Py_ssize_t given, const char* name, Py_ssize_t min, Py_ssize_t max) {
    if (given >= min && given <= max) return false;
    const bool below = given < min;
    const Py_ssize_t bound = below ? min : max;
    PyErr_Format(PyExc_TypeError, "%.150s%s takes %s %d argument%s (%zd given)", name ? name : "function",
                 name ? "()" : "", min == max ? "exactly" : (below ? "at least" : "at most"),
                 static_cast<int>(bound), bound == 1 ? "" : "s", given);
    return true;
}

int fn_conv_py_obj_to_ssize_t(PyObject* obj, Py_ssize_t* out) {
    if (!PyIndex_Check(obj)) {
        PyErr_Format(PyExc_TypeError, "argument should be integer or None, not '%.200s'", Py_TYPE(obj)->tp_name);
        return 0;
    }
    Py_ssize_t value = PyNumber_AsSsize_t(obj, PyExc_OverflowError);
    if (value == -1 && PyErr_Occurred()) return 0;
    *out = value;
    return 1;
}

bool fn_conv_py_optional_to_ssize_t(PyObject* args, Py_ssize_t* out) {
    PyObject* item = PyTuple_GET_ITEM(args, 0);
    if (item == Py_None) return true;
    return fn_conv_py_obj_to_ssize_t(item, out) == 1;
}

int32_t fn_read_py_bool(PyObject* obj) { return PyObject_IsTrue(obj) > 0 ? 1 : 0; }

int32_t fn_read_py_vers_long(PyObject* obj, int64_t* out) {
    int overflow = 0;
    long long value = PyLong_AsLongLongAndOverflow(obj, &overflow);
    if (value == -1 && PyErr_Occurred()) {
        PyErr_Clear();
        PyErr_Format(PyExc_TypeError, "can't build integer value from '%s'", Py_TYPE(obj)->tp_name);
        return 0;
    }
    if (overflow == 0) {
        *out = value;
        return value >= INT32_MIN && value <= INT32_MAX ? 1 : 2;
    }
    if (overflow > 0) {
        unsigned long long unsigned_value = PyLong_AsUnsignedLongLong(obj);
        if (!(unsigned_value == static_cast<unsigned long long>(-1) && PyErr_Occurred())) {
            *out = static_cast<int64_t>(unsigned_value);
            return 3;
        }
        PyErr_Clear();
    }
    PyErr_Format(PyExc_TypeError, "can't build integer value from '%s'", Py_TYPE(obj)->tp_name);
    return 0;
}

int32_t fn_read_py_double(PyObject* obj, double* out) {
    double value = PyFloat_AsDouble(obj);
    if (value == -1.0 && PyErr_Occurred()) return 0;
    *out = value;
    return 1;
}

PyObject* fn_write_py_bool(int32_t value) { return PyBool_FromLong(value != 0); }
PyObject* fn_write_py_long(int32_t value) { return PyLong_FromLong(value); }
PyObject* fn_write_py_ulong(uint32_t value) { return PyLong_FromUnsignedLong(value); }
PyObject* fn_write_py_longlong(int64_t value) { return PyLong_FromLongLong(value); }
PyObject* fn_write_py_ulonglong(uint64_t value) { return PyLong_FromUnsignedLongLong(value); }
PyObject* fn_write_py_double(double value) { return PyFloat_FromDouble(value); }
