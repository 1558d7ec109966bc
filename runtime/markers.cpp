#include "markers.h"

#include <cstdarg>
#include <vector>

#include "clr_object.h"
#include "interned.h"
#include "type_registry.h"

namespace {

bool store(PyTypeObject* type, PyObject* key, PyObject* value) {
    if (PyDict_SetItem(type->tp_dict, key, value) < 0) return false;
    PyType_Modified(type);
    // Interface results choose their wrapper type by this set.
    if (key == PyWrpIdMarkattr_ImplicitInterfaces) PyWrpTypesMap::get_instance()->forget_choices();
    return true;
}

// The type's own entry under the key, borrowed; NULL when absent. Raises nothing.
PyObject* own_entry(PyTypeObject* type, PyObject* key) {
    if (!type->tp_dict || !key) return nullptr;
    PyObject* value = PyDict_GetItemWithError(type->tp_dict, key);
    if (!value) PyErr_Clear();
    return value;
}

bool set_contains(PyObject* set, PyTypeObject* ifc) {
    if (!set || !PyAnySet_Check(set)) return false;
    int found = PySet_Contains(set, reinterpret_cast<PyObject*>(ifc));
    if (found < 0) {
        PyErr_Clear();
        return false;
    }
    return found == 1;
}

// The host marker's kind (0 class, 1 struct) when the object is laid out as a wrapper: the
// first static type of its type's base chain carries the marker in its own dictionary and its
// instances are at least as large as a wrapper. A Python class that merely names the marker
// has no such static type and is refused before any memory of it is read as a handle.
bool host_marker_kind(PyObject* obj, int* kind) {
    PyTypeObject* type = Py_TYPE(obj);
    while (type && (type->tp_flags & Py_TPFLAGS_HEAPTYPE)) type = type->tp_base;
    if (!type || type->tp_basicsize < static_cast<Py_ssize_t>(sizeof(PyClrObject))) return false;
    PyObject* marker = own_entry(type, PyWrpIdMarkattr_ZelkorClrHost);
    if (marker == Py_None) {
        *kind = 0;
        return true;
    }
    if (marker == Py_Ellipsis) {
        *kind = 1;
        return true;
    }
    return false;
}

void* handle_of(PyObject* obj) { return reinterpret_cast<PyClrObject*>(obj)->handle; }

}  // namespace

bool fn_set_obj_type_host_markattr(PyTypeObject* type) {
    return store(type, PyWrpIdMarkattr_ZelkorClrHost, Py_None);
}

bool fn_set_stc_type_host_markattr(PyTypeObject* type) {
    return store(type, PyWrpIdMarkattr_ZelkorClrHost, Py_Ellipsis);
}

bool fn_set_castable_type_markattr(PyTypeObject* type, PyObject* value) {
    return store(type, PyWrpIdMarkattr_ZelkorClrCastableObj, value);
}

bool zk::set_interface_set(PyTypeObject* type, PyObject* key, PyTypeObject* const* interfaces, size_t count) {
    PyObject* set = PySet_New(nullptr);
    if (!set) return false;
    for (size_t i = 0; i < count; ++i) {
        if (PySet_Add(set, reinterpret_cast<PyObject*>(interfaces[i])) < 0) {
            Py_DECREF(set);
            return false;
        }
    }
    bool stored = store(type, key, set);
    Py_DECREF(set);
    return stored;
}

bool fn_set_any_ifcs_markattr(PyTypeObject* type, PyObject* key, int n, va_list interfaces) {
    try {
        std::vector<PyTypeObject*> types;
        for (int i = 0; i < n; ++i) types.push_back(va_arg(interfaces, PyTypeObject*));
        return zk::set_interface_set(type, key, types.data(), types.size());
    } catch (const std::bad_alloc&) {
        PyErr_NoMemory();
        return false;
    }
}

bool fn_set_additional_ifcs_markattr(PyTypeObject* type, int n, ...) {
    va_list interfaces;
    va_start(interfaces, n);
    bool stored = fn_set_any_ifcs_markattr(type, PyWrpIdMarkattr_AdditionalInterfaces, n, interfaces);
    va_end(interfaces);
    return stored;
}

bool fn_set_implicit_ifcs_markattr(PyTypeObject* type, int n, ...) {
    va_list interfaces;
    va_start(interfaces, n);
    bool stored = fn_set_any_ifcs_markattr(type, PyWrpIdMarkattr_ImplicitInterfaces, n, interfaces);
    va_end(interfaces);
    return stored;
}

bool fn_set_external_ancestor_markattr(PyTypeObject* type, PyTypeObject* ancestor) {
    return store(type, PyWrpIdMarkattr_ExternalAncestor, reinterpret_cast<PyObject*>(ancestor));
}

bool fn_contains_any_ifc_markattr(PyTypeObject* type, PyObject* key, PyTypeObject* ifc) {
    return set_contains(own_entry(type, key), ifc);
}

bool fn_contains_additional_ifc_markattr(PyObject* obj, PyTypeObject* ifc) {
    return fn_contains_any_ifc_markattr(Py_TYPE(obj), PyWrpIdMarkattr_AdditionalInterfaces, ifc);
}

bool fn_contains_implicit_ifc_markattr(PyTypeObject* type, PyTypeObject* ifc) {
    return fn_contains_any_ifc_markattr(type, PyWrpIdMarkattr_ImplicitInterfaces, ifc);
}

bool fn_has_external_ancestor_markattr(PyObject* obj, PyTypeObject* type) {
    return own_entry(Py_TYPE(obj), PyWrpIdMarkattr_ExternalAncestor) == reinterpret_cast<PyObject*>(type);
}

bool fn_is_refobj_has_host_markattr(PyObject* obj) {
    int kind = -1;
    return host_marker_kind(obj, &kind) && kind == 0;
}

bool fn_is_instance_has_host_markattr(PyObject* obj, int* kind) { return host_marker_kind(obj, kind); }

int fn_conv_py_obj_to_clr_refobj_not_null_handle(PyObject* obj, void** handle) {
    if (!fn_is_refobj_has_host_markattr(obj)) return 0;
    *handle = handle_of(obj);
    return 1;
}

int fn_conv_py_obj_to_clr_gen_not_null_handle(PyObject* obj, VariantArg* out) {
    int kind = 0;
    if (!fn_is_instance_has_host_markattr(obj, &kind)) return 0;
    out->kind = kind;
    out->value = reinterpret_cast<int64_t>(handle_of(obj));
    return 1;
}

int fn_conv_py_obj_to_clr_gen_handle(PyObject* obj, VariantArg* out) {
    if (obj == Py_None) {
        out->kind = 0;
        out->value = 0;
        return 1;
    }
    return fn_conv_py_obj_to_clr_gen_not_null_handle(obj, out);
}
