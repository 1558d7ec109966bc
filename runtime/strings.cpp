#include "strings.h"

#include <cstring>
#include <new>

#include "interned.h"

int fn_conv_py_string_to_clr_string_value(PyObject* str, PyStringArg* out) {
    if (PyUnicode_READY(str) < 0) {
        PyErr_SetString(PyExc_TypeError, "unicode object is not ready");
        return 0;
    }
    const int kind = PyUnicode_KIND(str);
    if (kind != PyUnicode_1BYTE_KIND && kind != PyUnicode_2BYTE_KIND && kind != PyUnicode_4BYTE_KIND) {
        PyErr_Format(PyExc_TypeError, "unknown unicode encoding '%i'", kind);
        return 0;
    }
    const Py_ssize_t length = PyUnicode_GET_LENGTH(str);
    if (length > INT32_MAX) {
        PyErr_SetString(PyExc_OverflowError, "string is too long to pass to .Net");
        return 0;
    }
    out->length = static_cast<int32_t>(length);
    out->width = static_cast<uint32_t>(kind);
    out->data = PyUnicode_DATA(str);
    return 1;
}

int fn_conv_py_string_to_clr_string(PyObject* obj, PyStringArg* out) {
    if (obj == Py_None) {
        out->length = -1;
        return 1;
    }
    if (!PyUnicode_Check(obj)) {
        PyErr_Format(PyExc_TypeError, "can't build String from '%s'", Py_TYPE(obj)->tp_name);
        return 0;
    }
    return fn_conv_py_string_to_clr_string_value(obj, out);
}

int fn_read_py_string(PyObject* str, PyStringArg* out) { return fn_conv_py_string_to_clr_string_value(str, out); }

int fn_conv_py_strorpath_to_clr_string(PyObject* obj, PyEphStrArg* out) {
    out->temporary = nullptr;
    if (obj == Py_None) {
        out->str.length = -1;
        return 1;
    }
    if (PyUnicode_Check(obj)) return fn_conv_py_string_to_clr_string_value(obj, &out->str);
    PyObject* decoded = nullptr;
    if (!PyUnicode_FSDecoder(obj, &decoded)) return 0;
    if (!fn_conv_py_string_to_clr_string_value(decoded, &out->str)) {
        Py_DECREF(decoded);
        return 0;
    }
    out->temporary = decoded;
    return 1;
}

int fn_conv_py_string_to_clr_char(PyObject* obj, uint16_t* out) {
    if (!PyUnicode_Check(obj)) {
        PyErr_Format(PyExc_TypeError, "can't build Char from '%s'", Py_TYPE(obj)->tp_name);
        return 0;
    }
    if (PyUnicode_READY(obj) < 0) {
        PyErr_SetString(PyExc_TypeError, "unicode object is not ready");
        return 0;
    }
    PyObject* encoded = PyUnicode_AsUTF16String(obj);
    if (!encoded) {
        if (!PyErr_Occurred()) PyErr_SetString(PyExc_TypeError, "cannot convert unicode object to byte string");
        return 0;
    }
    if (PyBytes_GET_SIZE(encoded) != 4) {
        Py_DECREF(encoded);
        PyErr_SetString(PyExc_TypeError, "string must contain one UTF-16 code unit");
        return 0;
    }
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(PyBytes_AS_STRING(encoded));
    *out = static_cast<uint16_t>(bytes[2] | (bytes[3] << 8));
    Py_DECREF(encoded);
    return 1;
}

namespace {

bool holds_surrogate(const char16_t* data, Py_ssize_t count) {
    for (Py_ssize_t i = 0; i < count; ++i) {
        if ((data[i] & 0xF800) == 0xD800) return true;
    }
    return false;
}

// Copies the code units into a new str of the kind their widest one needs, or, when a surrogate
// comes up, hands the text to the UTF-16 decoder, which joins a pair into one code point and
// keeps a lone surrogate as that code point. A leading U+FEFF stays a character.
PyObject* narrow_text(const char16_t* data, Py_ssize_t count) {
    char16_t bits = 0;
    for (Py_ssize_t i = 0; i < count; ++i) bits |= data[i];
    // The units OR-ed together stay below U+D800 unless one of them is a surrogate or above.
    if (bits >= 0xD800 && holds_surrogate(data, count)) {
        // Little-endian with the marks kept: a .NET string may hold any sequence of code units.
        int byteorder = -1;
        return PyUnicode_DecodeUTF16(reinterpret_cast<const char*>(data), count * 2, "surrogatepass", &byteorder);
    }
    const Py_UCS4 widest = bits < 0x80 ? 0x7F : bits < 0x100 ? 0xFF : 0xFFFF;
    PyObject* text = PyUnicode_New(count, widest);
    if (!text || count == 0) return text;
    if (widest == 0xFFFF) {
        std::memcpy(PyUnicode_2BYTE_DATA(text), data, static_cast<size_t>(count) * 2);
    } else {
        Py_UCS1* units = PyUnicode_1BYTE_DATA(text);
        for (Py_ssize_t i = 0; i < count; ++i) units[i] = static_cast<Py_UCS1>(data[i]);
    }
    return text;
}

}  // namespace

PyObject* fn_conv_clr_string_to_py_string_value(const char16_t* data, int64_t count) {
    if (count < 0 || count > PY_SSIZE_T_MAX / 2) {
        PyErr_SetString(PyExc_ValueError, "invalid UTF-16 length");
        return nullptr;
    }
    return narrow_text(data, static_cast<Py_ssize_t>(count));
}

PyObject* fn_conv_clr_string_to_py_string(const char16_t* data, int32_t count) {
    return fn_conv_clr_string_to_py_string_value(data, count);
}

PyObject* fn_conv_clr_string_to_py_unraisable(const char16_t* data, int32_t count) {
    PyObject* text = fn_conv_clr_string_to_py_string_value(data, count);
    if (!text) PyErr_WriteUnraisable(PyWrpIdTraceBack_FormatExceptionWarning);
    return text;
}

PyObject* fn_conv_clr_char_to_py_string(uint16_t unit) {
    const char16_t data = static_cast<char16_t>(unit);
    return fn_conv_clr_string_to_py_string_value(&data, 1);
}

PyObject* fn_write_py_char(uint16_t unit) { return fn_conv_clr_char_to_py_string(unit); }

std::u16string* fn_create_u16_buffer(const char16_t* src, int32_t count) {
    if (count < 0 || (!src && count > 0)) return nullptr;
    try {
        return count == 0 ? new std::u16string() : new std::u16string(src, static_cast<size_t>(count));
    } catch (...) {
        return nullptr;
    }
}

int fn_conv_py_bool_to_clr_bool(PyObject* obj, uint8_t* out) {
    if (!PyBool_Check(obj)) {
        PyErr_Format(PyExc_TypeError, "can't build bool from '%s'", Py_TYPE(obj)->tp_name);
        return 0;
    }
    *out = obj == Py_True ? 1 : 0;
    return 1;
}
