#include "file_enums.h"

#include "../runtime/errors.h"
#include "../runtime/interned.h"
#include "../runtime/version.h"

PyTypeObject* wrpPy_tyds_8B64AC59_FileAccess = nullptr;
PyTypeObject* wrpPy_tyds_54938D61_FileMode = nullptr;
PyTypeObject* wrpPy_tyds_D5FD382E_SeekOrigin = nullptr;

namespace {

struct Member {
    const char* name;
    long value;
};

struct EnumSpec {
    const char* name;           // "FileAccess"
    const char* qualified;      // "zelkor.bytepipe.FileAccess", for messages
    PyObject* const* base;      // interned name of the enum base
    const Member* members;
    size_t count;
    PyTypeObject** type;
};

const Member file_access_members[] = {{"READ", 1}, {"WRITE", 2}, {"READ_WRITE", 3}};
const Member file_mode_members[] = {{"CREATE_NEW", 1}, {"CREATE", 2},   {"OPEN", 3},
                                    {"OPEN_OR_CREATE", 4}, {"TRUNCATE", 5}, {"APPEND", 6}};
const Member seek_origin_members[] = {{"BEGIN", 0}, {"CURRENT", 1}, {"END", 2}};

const EnumSpec file_access = {"FileAccess", "zelkor.bytepipe.FileAccess", &PyWrpIdTypeName_IntFlag,
                              file_access_members, 3, &wrpPy_tyds_8B64AC59_FileAccess};
const EnumSpec file_mode = {"FileMode", "zelkor.bytepipe.FileMode", &PyWrpIdTypeName_IntEnum,
                            file_mode_members, 6, &wrpPy_tyds_54938D61_FileMode};
const EnumSpec seek_origin = {"SeekOrigin", "zelkor.bytepipe.SeekOrigin", &PyWrpIdTypeName_IntEnum,
                              seek_origin_members, 3, &wrpPy_tyds_D5FD382E_SeekOrigin};

PyObject* member_tuple(const EnumSpec& spec) {
    PyObject* members = PyTuple_New(static_cast<Py_ssize_t>(spec.count));
    if (!members) return nullptr;
    for (size_t i = 0; i < spec.count; ++i) {
        PyObject* pair = Py_BuildValue("(sl)", spec.members[i].name, spec.members[i].value);
        if (!pair) {
            Py_DECREF(members);
            return nullptr;
        }
        PyTuple_SET_ITEM(members, static_cast<Py_ssize_t>(i), pair);
    }
    return members;
}

// Builds the enumeration class. The process-wide type pointer keeps a reference of its own, so
// the converters stay valid whatever happens to the module attribute.
PyObject* build(const EnumSpec& spec) {
    PyObject* base = PyShImport_ImportType("enum", *spec.base);
    if (!base) return nullptr;
    PyObject* members = member_tuple(spec);
    PyObject* type = members ? PyObject_CallFunction(base, "sO", spec.name, members) : nullptr;
    Py_XDECREF(members);
    Py_DECREF(base);
    if (!type) return nullptr;
    if (PyObject_SetAttr(type, PyWrpIdMarkattr_ZelkorClrCastableObj, Py_Ellipsis) < 0) {
        PyShlErr_TypeInitializationInternalError(-1021, spec.qualified);
        Py_DECREF(type);
        return nullptr;
    }
    PyTypeObject* previous = *spec.type;
    Py_INCREF(type);
    *spec.type = reinterpret_cast<PyTypeObject*>(type);
    Py_XDECREF(previous);
    return type;
}

int to_clr(const EnumSpec& spec, PyObject* value, int32_t* out) {
    PyTypeObject* type = *spec.type;
    if (!type || !PyObject_TypeCheck(value, type)) {
        PyErr_Format(PyExc_TypeError, "can't build %s value from '%s'", spec.name, Py_TYPE(value)->tp_name);
        return 0;
    }
    long long number = PyLong_AsLongLong(value);
    if (number == -1 && PyErr_Occurred()) return 0;
    *out = static_cast<int32_t>(static_cast<uint32_t>(static_cast<unsigned long long>(number)));
    return 1;
}

PyObject* to_py(const EnumSpec& spec, int32_t value) {
    PyObject* number = PyLong_FromLong(value);
    if (!number) return nullptr;
    PyObject* member = PyObject_CallOneArg(reinterpret_cast<PyObject*>(*spec.type), number);
    Py_DECREF(number);
    return member;
}

}  // namespace

PyObject* wrpPy_eypi_8B64AC59_FileAccess() { return build(file_access); }
PyObject* wrpPy_eypi_54938D61_FileMode() { return build(file_mode); }
PyObject* wrpPy_eypi_D5FD382E_SeekOrigin() { return build(seek_origin); }

int wrpPy_conv_py_to_clr_8B64AC59_FileAccess(PyObject* value, int32_t* out) { return to_clr(file_access, value, out); }
int wrpPy_conv_py_to_clr_54938D61_FileMode(PyObject* value, int32_t* out) { return to_clr(file_mode, value, out); }
int wrpPy_conv_py_to_clr_D5FD382E_SeekOrigin(PyObject* value, int32_t* out) { return to_clr(seek_origin, value, out); }
PyObject* wrpPy_conv_clr_to_py_8B64AC59_FileAccess(int32_t value) { return to_py(file_access, value); }
PyObject* wrpPy_conv_clr_to_py_54938D61_FileMode(int32_t value) { return to_py(file_mode, value); }
PyObject* wrpPy_conv_clr_to_py_D5FD382E_SeekOrigin(int32_t value) { return to_py(seek_origin, value); }
