// The interpreter's API as the newest supported version has it, on every version the modules are
// built for. The build puts this header in front of every source compiled against an
// interpreter's headers (the compiler's -include, or first in a precompiled header), so no source
// includes it and this is the only place that tests PY_VERSION_HEX: what an older version lacks
// is defined here from what it has, with the behaviour of the later function.
#pragma once

#ifndef PY_SSIZE_T_CLEAN
#define PY_SSIZE_T_CLEAN
#endif
#include <Python.h>

#ifdef __cplusplus

// ---- declarations

// The module entry point is exported also from a library built with hidden visibility.
#if PY_VERSION_HEX < 0x03090000
#undef PyMODINIT_FUNC
#define PyMODINIT_FUNC extern "C" __attribute__((visibility("default"))) PyObject*
#endif

// Member, getter and method tables name their entries with string literals; the older headers
// declare those names as plain char*. (A precompiled header does not carry the pragma: the
// generated units turn the warning off by their compile options.)
#if PY_VERSION_HEX < 0x03070000
#pragma GCC diagnostic ignored "-Wwrite-strings"
#endif

// ---- references and object headers

#if PY_VERSION_HEX < 0x030A0000
static inline PyObject* Py_NewRef(PyObject* obj) {
    Py_INCREF(obj);
    return obj;
}
static inline PyObject* Py_XNewRef(PyObject* obj) {
    Py_XINCREF(obj);
    return obj;
}
// Leaves the caller's reference alone, where PyModule_AddObject steals it on success.
static inline int PyModule_AddObjectRef(PyObject* module, const char* name, PyObject* value) {
    if (!value) {
        if (!PyErr_Occurred()) {
            PyErr_SetString(PyExc_SystemError,
                            "PyModule_AddObjectRef() must be called with an exception raised if value is NULL");
        }
        return -1;
    }
    Py_INCREF(value);
    if (PyModule_AddObject(module, name, value) < 0) {
        Py_DECREF(value);
        return -1;
    }
    return 0;
}
#endif

#if PY_VERSION_HEX < 0x03090000
static inline void zk_compat_set_refcnt(PyObject* obj, Py_ssize_t count) { obj->ob_refcnt = count; }
static inline void zk_compat_set_type(PyObject* obj, PyTypeObject* type) { obj->ob_type = type; }
static inline void zk_compat_set_size(PyVarObject* obj, Py_ssize_t size) { obj->ob_size = size; }
#define Py_SET_REFCNT(obj, count) zk_compat_set_refcnt(reinterpret_cast<PyObject*>(obj), (count))
#define Py_SET_TYPE(obj, type) zk_compat_set_type(reinterpret_cast<PyObject*>(obj), (type))
#define Py_SET_SIZE(obj, size) zk_compat_set_size(reinterpret_cast<PyVarObject*>(obj), (size))
#define Py_IS_TYPE(obj, type) (Py_TYPE(obj) == (type))

// ---- calls

static inline PyObject* PyObject_CallNoArgs(PyObject* callable) {
    return PyObject_CallObject(callable, nullptr);
}
static inline PyObject* PyObject_CallOneArg(PyObject* callable, PyObject* arg) {
    return PyObject_CallFunctionObjArgs(callable, arg, nullptr);
}
static inline PyObject* PyObject_CallMethodNoArgs(PyObject* obj, PyObject* name) {
    return PyObject_CallMethodObjArgs(obj, name, nullptr);
}
static inline PyObject* PyObject_CallMethodOneArg(PyObject* obj, PyObject* name, PyObject* arg) {
    return PyObject_CallMethodObjArgs(obj, name, arg, nullptr);
}

// ---- modules

// Readies the type and adds it under the part of its name after the last dot, with a reference
// of the module's own.
static inline int PyModule_AddType(PyObject* module, PyTypeObject* type) {
    if (PyType_Ready(type) < 0) return -1;
    const char* name = strrchr(type->tp_name, '.');
    name = name ? name + 1 : type->tp_name;
    return PyModule_AddObjectRef(module, name, reinterpret_cast<PyObject*>(type));
}
#endif

// ---- the interpreter's own state

#if PY_VERSION_HEX < 0x03090000
static inline PyInterpreterState* PyInterpreterState_Get(void) {
    return PyThreadState_Get()->interp;
}
#endif
#if PY_VERSION_HEX < 0x03080000
// Before the interpreter had a dictionary for its extensions' state, its sys module's dictionary
// is the one place per interpreter that every extension reaches.
static inline PyObject* PyInterpreterState_GetDict(PyInterpreterState* interp) {
    return interp->sysdict;
}
#endif

#if PY_VERSION_HEX < 0x03070000
#ifndef PyDict_GET_SIZE
#define PyDict_GET_SIZE(mp) PyDict_Size(mp)
#endif
#endif

#if PY_VERSION_HEX < 0x03070000
#ifndef Py_UNREACHABLE
#define Py_UNREACHABLE() abort()
#endif
#define Py_RETURN_RICHCOMPARE(val1, val2, op)                     \
    do {                                                          \
        bool zk_compat_result_;                                   \
        switch (op) {                                             \
        case Py_EQ: zk_compat_result_ = (val1) == (val2); break;  \
        case Py_NE: zk_compat_result_ = (val1) != (val2); break;  \
        case Py_LT: zk_compat_result_ = (val1) < (val2); break;   \
        case Py_GT: zk_compat_result_ = (val1) > (val2); break;   \
        case Py_LE: zk_compat_result_ = (val1) <= (val2); break;  \
        case Py_GE: zk_compat_result_ = (val1) >= (val2); break;  \
        default: Py_UNREACHABLE();                                \
        }                                                         \
        if (zk_compat_result_) Py_RETURN_TRUE;                    \
        Py_RETURN_FALSE;                                          \
    } while (0)
#endif

// ---- enumerations

// How the enum module's metaclass lays out a class that its functional form makes, which
// runtime/enum_classes.cpp repeats: 1 up to 3.10 (EnumMeta.__new__ makes the members after the
// class and its member tables), 2 on 3.11 (EnumType.__new__ puts the tables in the namespace and
// makes the members in __set_name__ of placeholders); 0 on a later version, whose enumerations
// the functional form alone makes.
#if PY_VERSION_HEX >= 0x030C0000
#define ZK_ENUM_LAYOUT 0
#elif PY_VERSION_HEX >= 0x030B0000
#define ZK_ENUM_LAYOUT 2
#else
#define ZK_ENUM_LAYOUT 1
#endif

// ---- slices

// An interpreter built before PySlice_Unpack and PySlice_AdjustIndices were published (the 3.6.0
// interpreter among those a 3.6 build must load into) cannot be relied on to have them: such a
// build carries its own, with the same behaviour and messages (runtime/slices.cpp), and the
// slicing code calls them through these names.
#if PY_VERSION_HEX < 0x03070000
#define ZK_OWN_SLICE_UTILITIES 1
extern "C" int PyShlSlice_Unpack35(PyObject* slice, Py_ssize_t* start, Py_ssize_t* stop, Py_ssize_t* step);
extern "C" Py_ssize_t PyShlSlice_AdjustIndices35(Py_ssize_t length, Py_ssize_t* start, Py_ssize_t* stop,
                                                 Py_ssize_t step);
#define ZK_SLICE_UNPACK PyShlSlice_Unpack35
#define ZK_SLICE_ADJUST_INDICES PyShlSlice_AdjustIndices35
#else
#define ZK_SLICE_UNPACK PySlice_Unpack
#define ZK_SLICE_ADJUST_INDICES PySlice_AdjustIndices
#endif

#endif  // __cplusplus
