/*
 * Provides a read-only version object of four integers and a display string, and uses it to decide
 * whether an imported sibling module fits the version its importer references. The check imports
 * the sibling, reads its version and its backward-compatibility threshold, and accepts a
 * referenced version from the threshold up to the version, both included. The type import helpers
 * build on one another: a plain attribute lookup, one that insists on a type, and a walk down
 * nested types.
 */
#include "version.h"

#include <cstdarg>
#include <cstring>

#include "errors.h"
#include "interned.h"
#include "module_names.h"

namespace {

PyShVersionObject* as_version(PyObject* o) { return reinterpret_cast<PyShVersionObject*>(o); }

void version_dealloc(PyObject* self) {
    Py_CLEAR(as_version(self)->view);
    Py_TYPE(self)->tp_free(self);
}

PyObject* version_repr(PyObject* self) {
    return PyUnicode_FromFormat("<%s: %U>", Py_TYPE(self)->tp_name, as_version(self)->view);
}

PyObject* version_str(PyObject* self) {
    Py_INCREF(as_version(self)->view);
    return as_version(self)->view;
}

// Mixes the sixteen bytes of the four parts, taking the low byte of each first by shifting, so the
// result does not depend on the machine's byte order. The view is left out, as it is in
// compare_parts, so versions that compare equal hash alike even when their texts differ.
Py_hash_t version_hash(PyObject* self) {
    const PyShVersionObject* v = as_version(self);
    const int32_t parts[4] = {v->major, v->minor, v->patch, v->sub};
    uint32_t hash = 0x811c9dc5u;
    for (int32_t part : parts) {
        uint32_t word = static_cast<uint32_t>(part);
        for (int byte = 0; byte < 4; ++byte) {
            hash ^= (word >> (8 * byte)) & 0xffu;
            hash *= 0x01000193u;
        }
    }
    Py_hash_t result = static_cast<int32_t>(hash);
    // -1 is CPython's error signal for tp_hash, so a computed hash of -1 is moved to -2.
    return result == -1 ? -2 : result;
}

int compare_parts(const PyShVersionObject* a, const PyShVersionObject* b) {
    const int32_t x[4] = {a->major, a->minor, a->patch, a->sub};
    const int32_t y[4] = {b->major, b->minor, b->patch, b->sub};
    for (int i = 0; i < 4; ++i) {
        if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
    }
    return 0;
}

PyObject* version_richcompare(PyObject* a, PyObject* b, int op) {
    // This is an exact type test: a version object of another module has a different type, so
    // ordering operators refuse it and `==` falls back to identity. PyShVersionAttr_Compare works
    // across modules.
    if (Py_TYPE(a) != &wrpPye_tyds_FFFFFFFF_ModuleVersion || Py_TYPE(b) != &wrpPye_tyds_FFFFFFFF_ModuleVersion) {
        Py_RETURN_NOTIMPLEMENTED;
    }
    Py_RETURN_RICHCOMPARE(compare_parts(as_version(a), as_version(b)), 0, op);
}

PyObject* get_major(PyObject* self, void*) { return PyLong_FromLong(as_version(self)->major); }
PyObject* get_minor(PyObject* self, void*) { return PyLong_FromLong(as_version(self)->minor); }
PyObject* get_patch(PyObject* self, void*) { return PyLong_FromLong(as_version(self)->patch); }
PyObject* get_sub(PyObject* self, void*) { return PyLong_FromLong(as_version(self)->sub); }
PyObject* get_view(PyObject* self, void*) { return version_str(self); }

// Null setters make the attributes read-only, which keeps an object's hash stable.
PyGetSetDef version_getset[] = {
    {"major", get_major, nullptr, nullptr, nullptr}, {"minor", get_minor, nullptr, nullptr, nullptr},
    {"patch", get_patch, nullptr, nullptr, nullptr}, {"sub", get_sub, nullptr, nullptr, nullptr},
    {"view", get_view, nullptr, nullptr, nullptr},   {nullptr, nullptr, nullptr, nullptr, nullptr},
};

PyTypeObject make_version_type() {
    PyTypeObject type = {PyVarObject_HEAD_INIT(nullptr, 0)};
    type.tp_name = ZK_QUALIFIED("_ModuleVersionType");
    type.tp_basicsize = sizeof(PyShVersionObject);
    type.tp_dealloc = version_dealloc;
    type.tp_repr = version_repr;
    type.tp_hash = version_hash;
    type.tp_str = version_str;
    // Without Py_TPFLAGS_BASETYPE Python code cannot subclass the type, and without a tp_new it
    // cannot call it, so instances come from PyShVersionAttr_Create.
    type.tp_flags = Py_TPFLAGS_DEFAULT;
    type.tp_richcompare = version_richcompare;
    type.tp_getset = version_getset;
    return type;
}

// A sibling's version attribute must have the record layout of a version object before it can
// be read as one: a version type of the family (any module's `_ModuleVersionType` of this
// size) whose view is a str.
bool is_version_record(PyObject* o) {
    PyTypeObject* type = Py_TYPE(o);
    if (type == &wrpPye_tyds_FFFFFFFF_ModuleVersion) return true;
    const char* name = type->tp_name;
    // The part after the last dot is compared, as in `pkg.mod._ModuleVersionType`; a name without
    // a dot is rejected.
    const char* dot = std::strrchr(name, '.');
    if (!dot || std::strcmp(dot + 1, "_ModuleVersionType") != 0) return false;
    // The size is tested before `view` is read, so that the read stays inside the object.
    if (type->tp_basicsize != static_cast<Py_ssize_t>(sizeof(PyShVersionObject)) || type->tp_itemsize != 0) return false;
    PyObject* view = as_version(o)->view;
    return view && PyUnicode_Check(view);
}

// The sibling's version attribute, or NULL with the missing-attribute error set.
PyObject* read_version_attr(PyObject* module, PyObject* attr_name, const char* sibling, const char* missing_format,
                            const char* attr_label) {
    // `missing_format` has to take exactly two %s, both filled with the sibling's name. Whatever
    // error the lookup raised is replaced by ImportError. Success gives the caller a new
    // reference.
    PyObject* value = PyObject_GetAttr(module, attr_name);
    if (!value) {
        PyErr_Clear();
        PyErr_Format(PyExc_ImportError, missing_format, sibling, sibling);
        return nullptr;
    }
    if (!is_version_record(value)) {
        PyErr_Format(PyExc_ImportError,
                     "Unable to import module dependencies. Cannot import the %s module. The %s attribute of the %s "
                     "module found is a '%.200s' object, not a version object.",
                     sibling, attr_label, sibling, Py_TYPE(value)->tp_name);
        Py_DECREF(value);
        return nullptr;
    }
    return value;
}

}  // namespace

PyTypeObject wrpPye_tyds_FFFFFFFF_ModuleVersion = make_version_type();

PyObject* PyShVersionAttr_Create(int32_t major, int32_t minor, int32_t patch, int32_t sub, const char* text) {
    if (PyType_Ready(&wrpPye_tyds_FFFFFFFF_ModuleVersion) < 0) return nullptr;
    // The string is made before the object, so no failure here leaves an instance with a null
    // view, which version_repr and version_str rely on being set.
    PyObject* view = PyUnicode_FromString(text);
    if (!view) return nullptr;
    PyObject* self = PyType_GenericAlloc(&wrpPye_tyds_FFFFFFFF_ModuleVersion, 0);
    if (!self) {
        Py_DECREF(view);
        return nullptr;
    }
    PyShVersionObject* v = as_version(self);
    v->major = major;
    v->minor = minor;
    v->patch = patch;
    v->sub = sub;
    v->view = view;
    return self;
}

// The sign tells where `referenced` stands: 1 means it is newer than `version`. The object's type
// is not tested here, so it must be one made by PyShVersionAttr_Create or accepted by
// is_version_record.
int PyShVersionAttr_Compare(const int32_t referenced[4], PyObject* version) {
    const PyShVersionObject* v = as_version(version);
    const int32_t other[4] = {v->major, v->minor, v->patch, v->sub};
    for (int i = 0; i < 4; ++i) {
        if (referenced[i] != other[i]) return referenced[i] < other[i] ? -1 : 1;
    }
    return 0;
}

// Borrowed reference, valid while `version` is alive.
PyObject* PyShVersionAttr_GetView(PyObject* version) { return as_version(version)->view; }

PyObject* PyShImport_ImportRefModule(const char* importer, const char* sibling, const int32_t referenced[4]) {
    PyObject* module = PyImport_ImportModule(sibling);
    if (!module) {
        PyShlErr_DependencyImportError(sibling);
        return nullptr;
    }
    PyObject* version = read_version_attr(module, PyWrpIdOwn_Version, sibling,
                                          "Unable to import module dependencies. Cannot import the %s module. The %s "
                                          "module found does not have 'VERSION' attribute to check version "
                                          "compatibility.",
                                          "'VERSION'");
    if (!version) {
        Py_DECREF(module);
        return nullptr;
    }
    if (PyShVersionAttr_Compare(referenced, version) > 0) {
        PyErr_Format(PyExc_ImportError,
                     "Unable to import module dependencies. Cannot import the %s module. The %s module found has a "
                     "version ('%U') that is lower than the referenced version of that module ('%i.%i.%i.%i').",
                     sibling, sibling, PyShVersionAttr_GetView(version), referenced[0], referenced[1], referenced[2],
                     referenced[3]);
        // Released after the message is formatted, since the view in it is borrowed from
        // `version`.
        Py_DECREF(version);
        Py_DECREF(module);
        return nullptr;
    }
    PyObject* threshold = read_version_attr(module, PyWrpIdOwn_BackwardCompatibilityThreshold, sibling,
                                            "Unable to import module dependencies. Cannot import the %s module. The %s "
                                            "module found does not have 'BACKWARD_COMPATIBILITY_THRESHOLD' attribute "
                                            "to check version compatibility.",
                                            "'_BACKWARD_COMPATIBILITY_THRESHOLD'");
    if (!threshold) {
        Py_DECREF(version);
        Py_DECREF(module);
        return nullptr;
    }
    if (PyShVersionAttr_Compare(referenced, threshold) < 0) {
        PyErr_Format(PyExc_ImportError,
                     "Unable to import module dependencies. Cannot import the %s module. The installed version of the "
                     "module ('%U') is not compatible with the referenced vesion of the module ('%i.%i.%i.%i'). The "
                     "installed version of the module is not compatible with the module versions < '%U'. Update "
                     "dendend module '%s' to a latest version.",
                     sibling, PyShVersionAttr_GetView(version), referenced[0], referenced[1], referenced[2],
                     referenced[3], PyShVersionAttr_GetView(threshold), importer);
        Py_DECREF(threshold);
        Py_DECREF(version);
        Py_DECREF(module);
        return nullptr;
    }
    Py_DECREF(threshold);
    Py_DECREF(version);
    return module;
}

PyObject* PyShImport_ImportType(const char* module_name, PyObject* name) {
    PyObject* module = PyImport_ImportModule(module_name);
    if (!module) {
        PyShlErr_UnableToImportModule(module_name);
        return nullptr;
    }
    // The result holds its own reference, so the module can be released first. An attribute of any
    // kind is returned; PyShImport_ImportTypeEx adds the type test.
    PyObject* value = PyObject_GetAttr(module, name);
    Py_DECREF(module);
    if (!value) PyShlErr_UnableToImportType(name, module_name);
    return value;
}

namespace {
// Takes over the caller's reference: a non-type is released, and null passes through with its
// error untouched, so a lookup can be wrapped directly.
PyObject* require_type(PyObject* value) {
    if (value && !PyType_Check(value)) {
        PyErr_Format(PyExc_TypeError, "Attribute must be %.200s object, not '%.200s'", "type", Py_TYPE(value)->tp_name);
        Py_DECREF(value);
        return nullptr;
    }
    return value;
}
}  // namespace

PyObject* PyShImport_ImportTypeEx(const char* module, PyObject* name) {
    return require_type(PyShImport_ImportType(module, name));
}

PyObject* PyShImport_ImportTypeExV(const char* module, int count, PyObject* name, ...) {
    PyObject* current = PyShImport_ImportTypeEx(module, name);
    va_list args;
    va_start(args, name);
    // `count` includes `name`, so count - 1 more names are read: with count 3 and names A, B, C
    // the result is A.B.C. The extra arguments must be PyObject pointers, since varargs carry no
    // type.
    for (int i = 1; current && i < count; ++i) {
        PyObject* nested_name = va_arg(args, PyObject*);
        PyObject* nested = PyObject_GetAttr(current, nested_name);
        if (!nested) PyShlErr_UnableToImportNestedType(reinterpret_cast<PyTypeObject*>(current)->tp_name, nested_name);
        Py_DECREF(current);
        current = require_type(nested);
    }
    va_end(args);
    return current;
}

int PyShModule_AddType(PyObject* module, PyTypeObject* type, const char* name) {
    if (PyType_Ready(type) < 0) {
        PyShlErr_TypeInitializationInternalError(-1015, type->tp_name);
        return -1;
    }
    // PyModule_AddObject takes over a reference on success alone, hence the incref before it and
    // the decref on the failure path.
    Py_INCREF(type);
    if (PyModule_AddObject(module, name, reinterpret_cast<PyObject*>(type)) < 0) {
        PyModuleDef* def = PyModule_GetDef(module);
        PyShlErr_TypeInitializationInternalError(-1014, def && def->m_name ? def->m_name : "?", type->tp_name);
        Py_DECREF(type);
        return -1;
    }
    return 0;
}
