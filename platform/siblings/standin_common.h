// What the stand-in sibling modules share: the version type and attributes, the environment
// hooks tests use to make a module misbehave, capsule publication and the handle record.
//
// A module defines STANDIN_LEAF ("pictura") and STANDIN_NAME ("PICTURA") before including this
// header. Everything here has internal linkage, so each module carries its own copy (its own
// version type above all) and no module ever binds to another one's symbols.
#pragma once

#ifndef STANDIN_LEAF
#error "define STANDIN_LEAF and STANDIN_NAME before including standin_common.h"
#endif

#define PY_SSIZE_T_CLEAN
#include <Python.h>
#include <structmember.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#define STANDIN_MODULE "zelkor." STANDIN_LEAF
#define STANDIN_ENV(hook) "ZELKOR_STANDIN_" STANDIN_NAME "_" hook

namespace standin {
namespace {

static_assert(sizeof(int) == sizeof(int32_t), "T_INT members describe int32_t fields");

// Capsule slot forms. Tables are built through these so a converter of the wrong shape does
// not compile.
using ToClr = int (*)(PyObject* obj, void* out);
using ToPy = PyObject* (*)(const void* value);
using Transfer = int (*)(PyObject* obj, void** handle);
using CastResultNew = PyObject* (*)(int status, PyObject* obj);

inline void* slot(ToClr f) { return reinterpret_cast<void*>(f); }
inline void* slot(ToPy f) { return reinterpret_cast<void*>(f); }
inline void* slot(Transfer f) { return reinterpret_cast<void*>(f); }
inline void* slot(CastResultNew f) { return reinterpret_cast<void*>(f); }

// Fills a zero-initialised static type the first time through and readies it; `fill` sets the
// slots beyond name, size and flags. Returns what PyType_Ready returns.
inline int ready_type(PyTypeObject* type, const char* name, Py_ssize_t size, unsigned long flags,
                      void (*fill)(PyTypeObject*)) {
    if (!(type->tp_flags & Py_TPFLAGS_READY)) {
        Py_SET_REFCNT(reinterpret_cast<PyObject*>(type), 1);
        type->tp_name = name;
        type->tp_basicsize = size;
        type->tp_flags = Py_TPFLAGS_DEFAULT | flags;
        if (fill) fill(type);
    }
    return PyType_Ready(type);
}

inline const char* short_name(const PyTypeObject* type) {
    const char* dot = std::strrchr(type->tp_name, '.');
    return dot ? dot + 1 : type->tp_name;
}

// The refusal of a Python-to-managed converter: 0 with the TypeError set.
inline int refuse(PyObject* obj, const PyTypeObject* target) {
    PyErr_Format(PyExc_TypeError, "can't build %s value from '%.200s'", short_name(target), Py_TYPE(obj)->tp_name);
    return 0;
}

// ---- hooks

// The value of a hook variable; unset and empty are both "no hook".
inline const char* hook_value(const char* var) {
    const char* value = std::getenv(var);
    return value && *value ? value : nullptr;
}

inline int bad_hook(const char* var, const char* value, const char* expected) {
    PyErr_Format(PyExc_ImportError, STANDIN_MODULE " stand-in: %s='%.200s' is not %s", var, value, expected);
    return -1;
}

// <NAME>_FAIL: "1" makes the init fail, "0" does not. Returns 0, or -1 with ImportError set.
inline int check_fail() {
    const char* value = hook_value(STANDIN_ENV("FAIL"));
    if (!value || std::strcmp(value, "0") == 0) return 0;
    if (std::strcmp(value, "1") == 0) {
        PyErr_SetString(PyExc_ImportError, STANDIN_MODULE " stand-in told to fail");
        return -1;
    }
    return bad_hook(STANDIN_ENV("FAIL"), value, "'0' or '1'");
}

// Whether <NAME>_OMIT, a comma-separated list of attribute names, holds `attr`.
inline bool omitted(const char* attr) {
    const char* p = std::getenv(STANDIN_ENV("OMIT"));
    if (!p) return false;
    const size_t length = std::strlen(attr);
    for (;;) {
        while (*p == ' ') ++p;
        const char* end = p;
        while (*end && *end != ',') ++end;
        const char* last = end;
        while (last > p && last[-1] == ' ') --last;
        if (static_cast<size_t>(last - p) == length && std::strncmp(p, attr, length) == 0) return true;
        if (!*end) return false;
        p = end + 1;
    }
}

// ---- capsules

// Publishes a capsule over `table` under its full dotted name, as the attribute named by the
// last part, unless the OMIT hook lists that attribute. The table must outlive the module.
inline int add_capsule(PyObject* module, const char* full_name, void** table) {
    const char* dot = std::strrchr(full_name, '.');
    const char* attr = dot ? dot + 1 : full_name;
    if (omitted(attr)) return 0;
    PyObject* capsule = PyCapsule_New(table, full_name, nullptr);
    if (!capsule) return -1;
    const int rc = PyModule_AddObjectRef(module, attr, capsule);
    Py_DECREF(capsule);
    return rc;
}

// ---- version attributes

// Other modules read this record as raw memory once the type's name and size look right:
// the fields and their order are fixed.
struct VersionObject {
    PyObject_HEAD
    int32_t major;
    int32_t minor;
    int32_t patch;
    int32_t sub;
    PyObject* view;  // a str, the display text
};

inline VersionObject* as_version(PyObject* o) { return reinterpret_cast<VersionObject*>(o); }

inline PyTypeObject* version_type() {
    static PyTypeObject type;
    return &type;
}

inline void version_dealloc(PyObject* self) {
    Py_CLEAR(as_version(self)->view);
    Py_TYPE(self)->tp_free(self);
}

inline PyObject* version_repr(PyObject* self) {
    return PyUnicode_FromFormat("<%s: %U>", Py_TYPE(self)->tp_name, as_version(self)->view);
}

inline PyObject* version_str(PyObject* self) { return Py_NewRef(as_version(self)->view); }

inline void fill_version_type(PyTypeObject* type) {
    static PyMemberDef members[] = {
        {"major", T_INT, offsetof(VersionObject, major), READONLY, nullptr},
        {"minor", T_INT, offsetof(VersionObject, minor), READONLY, nullptr},
        {"patch", T_INT, offsetof(VersionObject, patch), READONLY, nullptr},
        {"sub", T_INT, offsetof(VersionObject, sub), READONLY, nullptr},
        {"view", T_OBJECT, offsetof(VersionObject, view), READONLY, nullptr},
        {},
    };
    // No tp_new and no Py_TPFLAGS_BASETYPE: not constructible from Python, not subclassable.
    type->tp_dealloc = version_dealloc;
    type->tp_repr = version_repr;
    type->tp_str = version_str;
    type->tp_members = members;
}

inline PyObject* new_version(const int32_t parts[4], const char* text) {
    if (ready_type(version_type(), STANDIN_MODULE "._ModuleVersionType", sizeof(VersionObject), 0,
                   fill_version_type) < 0) {
        return nullptr;
    }
    PyObject* view = PyUnicode_FromString(text);
    if (!view) return nullptr;
    VersionObject* version = PyObject_New(VersionObject, version_type());
    if (!version) {
        Py_DECREF(view);
        return nullptr;
    }
    version->major = parts[0];
    version->minor = parts[1];
    version->patch = parts[2];
    version->sub = parts[3];
    version->view = view;
    return reinterpret_cast<PyObject*>(version);
}

// "a.b.c.d": four decimal integers, each fitting int32, nothing around them.
inline bool parse_version(const char* text, int32_t parts[4]) {
    const char* p = text;
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (*p != '.') return false;
            ++p;
        }
        const bool negative = *p == '-';
        if (negative) ++p;
        if (*p < '0' || *p > '9') return false;
        int64_t value = 0;
        while (*p >= '0' && *p <= '9') {
            value = value * 10 + (*p++ - '0');
            if (value > int64_t{INT32_MAX} + 1) return false;
        }
        if (negative) value = -value;
        if (value > INT32_MAX) return false;
        parts[i] = static_cast<int32_t>(value);
    }
    return *p == '\0';
}

// Publishes `attr` as the hook variable `var` says: unset, the default version; "a.b.c.d", that
// version with the text as given for its view; "none", no attribute; "str", the default text
// as a plain str.
inline int add_version_attr(PyObject* module, const char* attr, const char* var, const int32_t defaults[4],
                            const char* default_text) {
    const char* value = hook_value(var);
    PyObject* version;
    if (!value) {
        version = new_version(defaults, default_text);
    } else if (std::strcmp(value, "none") == 0) {
        return 0;
    } else if (std::strcmp(value, "str") == 0) {
        version = PyUnicode_FromString(default_text);
    } else {
        int32_t parts[4];
        if (!parse_version(value, parts)) return bad_hook(var, value, "'a.b.c.d', 'none' or 'str'");
        version = new_version(parts, value);
    }
    if (!version) return -1;
    const int rc = PyModule_AddObjectRef(module, attr, version);
    Py_DECREF(version);
    return rc;
}

// VERSION 23.5.0.0 and _BACKWARD_COMPATIBILITY_THRESHOLD 22.6.0.0, or what the hooks say.
inline int add_version_attrs(PyObject* module) {
    static const int32_t version[4] = {23, 5, 0, 0};
    static const int32_t threshold[4] = {22, 6, 0, 0};
    if (add_version_attr(module, "VERSION", STANDIN_ENV("VERSION"), version, "23.5.0.0") < 0) return -1;
    return add_version_attr(module, "_BACKWARD_COMPATIBILITY_THRESHOLD", STANDIN_ENV("THRESHOLD"), threshold,
                            "22.6.0.0");
}

// ---- handle types

// A Python object standing for a managed one: an opaque handle that this module only keeps.
struct HandleObject {
    PyObject_HEAD
    void* handle;
};

inline void*& handle_of(PyObject* o) { return reinterpret_cast<HandleObject*>(o)->handle; }

inline PyObject* get_handle(PyObject* self, void*) { return PyLong_FromVoidPtr(handle_of(self)); }

// The read-only `handle` attribute: the pointer value as an int.
inline PyGetSetDef* handle_getset() {
    static PyGetSetDef getset[] = {
        {"handle", get_handle, nullptr, nullptr, nullptr},
        {},
    };
    return getset;
}

// Slot 0 of a handle type: an instance (of the type or a subtype) gives its handle, None a null
// one, in *(void**)out.
template <PyTypeObject* Type>
int handle_to_clr(PyObject* obj, void* out) {
    if (obj == Py_None) {
        *static_cast<void**>(out) = nullptr;
        return 1;
    }
    if (!PyObject_TypeCheck(obj, Type)) return refuse(obj, Type);
    *static_cast<void**>(out) = handle_of(obj);
    return 1;
}

// Slot 1 of a handle type: the handle itself comes in; a new instance holds it, and a null
// handle gives None.
template <PyTypeObject* Type>
PyObject* handle_to_py(const void* handle) {
    if (!handle) Py_RETURN_NONE;
    PyObject* obj = Type->tp_alloc(Type, 0);
    if (obj) handle_of(obj) = const_cast<void*>(handle);
    return obj;
}

}  // namespace
}  // namespace standin
