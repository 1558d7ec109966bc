/*
 * Picks a Python wrapper type for a managed handle and wraps the handle in it. A key lookup goes
 * from a small cache of recent answers to a mutex-guarded map, and last to the host, whose type
 * name is searched among the registered names. `ids` keeps the types found this way, while `weak`
 * also keeps null for an unregistered type, so registering a name has to drop those nulls. The
 * fn_conv converters turn a null handle into None.
 */
#include "type_registry.h"

#include <iterator>
#include <memory>

#include "../host/services.h"
#include "clr_object.h"
#include "markers.h"

PyWrpTypesMap::PyWrpTypesMap() {
    names.max_load_factor(1.0f);
    ids.max_load_factor(1.0f);
    weak.max_load_factor(1.0f);
}

PyWrpTypesMap* PyWrpTypesMap::get_instance() {
    static PyWrpTypesMap map;
    return &map;
}

void PyWrpTypesMap::add(const std::u16string& name, PyTypeObject* type) {
    names[name] = type;
    forget_choices();
    // A managed type looked up before its entry existed (an import that failed before it
    // registered its types, a type a test build adds later) is remembered as unregistered; the
    // new entry may name it now.
    recent_weak.clear();
    std::lock_guard<std::mutex> lock(weak_mutex);
    // Erases just the null entries; erase returns the following iterator, so the loop advances
    // once on either path. With {A: T, B: null}, A stays and B is resolved by name again at its
    // next lookup.
    for (auto it = weak.begin(); it != weak.end();) it = it->second ? std::next(it) : weak.erase(it);
}

bool PyWrpTypesMap::find(const std::u16string& name, PyTypeObject*& type) const {
    auto it = names.find(name);
    if (it == names.end()) return false;
    type = it->second;
    return true;
}

void PyWrpTypesMap::add(int64_t key, PyTypeObject* type) {
    recent_ids.store(key, type);
    std::lock_guard<std::mutex> lock(ids_mutex);
    ids[key] = type;
}

// A map hit is copied into the cache because slots are shared: keys 0x10 and 0x1000 both index
// slot 2, so one evicts the other and the map still answers for both.
bool PyWrpTypesMap::find(int64_t key, PyTypeObject*& type) {
    if (recent_ids.find(key, type)) return true;
    std::lock_guard<std::mutex> lock(ids_mutex);
    auto it = ids.find(key);
    if (it == ids.end()) return false;
    type = it->second;
    recent_ids.store(key, type);
    return true;
}

void PyWrpTypesMap::add_weak(int64_t key, PyTypeObject* type) {
    recent_weak.store(key, type);
    std::lock_guard<std::mutex> lock(weak_mutex);
    weak[key] = type;
}

// True means the key was looked up before, not that a wrapper exists: `type` comes back null for a
// managed type remembered as unregistered.
bool PyWrpTypesMap::find_weak(int64_t key, PyTypeObject*& type) {
    if (recent_weak.find(key, type)) return true;
    std::lock_guard<std::mutex> lock(weak_mutex);
    auto it = weak.find(key);
    if (it == weak.end()) return false;
    type = it->second;
    recent_weak.store(key, type);
    return true;
}

void PyWrpTypesMap::reserve(int n) {
    names.reserve(static_cast<size_t>(n));
    ids.reserve(static_cast<size_t>(n));
}

namespace {

// The registered wrapper type of the handle's own managed type, or null.
PyTypeObject* resolve_by_name(void* handle) {
    // The name string is owned here and deleted on return. A null or unregistered name leaves
    // `type` null, since find writes it on a hit alone.
    std::unique_ptr<std::u16string> name(ExchangeHost::get_instance()->get_type_name(handle));
    PyTypeObject* type = nullptr;
    if (name) PyWrpTypesMap::get_instance()->find(*name, type);
    return type;
}

// The common tail of every converter: a new wrapper of `type` owning the handle.
PyObject* wrap(void* handle, PyTypeObject* type) { return fn_py_clr_type_generic_new(handle, type); }

}  // namespace

PyTypeObject* get_py_type_object_by_obj(void* handle, int64_t key) {
    PyWrpTypesMap* map = PyWrpTypesMap::get_instance();
    PyTypeObject* type = nullptr;
    if (map->find(key, type)) return type;
    type = resolve_by_name(handle);
    // A miss is not stored, so an unregistered type costs a host call each time but is found as
    // soon as its name is added.
    if (type) map->add(key, type);
    return type;
}

PyTypeObject* get_py_type_weak_object_by_arg(const PyObjectOutArg& out) {
    PyWrpTypesMap* map = PyWrpTypesMap::get_instance();
    PyTypeObject* type = nullptr;
    if (map->find_weak(out.type_key, type)) return type;
    type = resolve_by_name(out.value);
    map->add_weak(out.type_key, type);
    return type;
}

namespace {

// The wrapper type of an interface result: the object's own registered type when that type
// lists the declared interface among its implicit interfaces, else the declared interface.
PyWrpTypesMap::Choice interface_choice(const PyObjectOutArg& out, PyTypeObject* declared) {
    PyWrpTypesMap* map = PyWrpTypesMap::get_instance();
    PyWrpTypesMap::Choice choice{declared, false};
    if (map->find_choice(out.type_key, declared, choice)) return choice;
    PyTypeObject* type = get_py_type_weak_object_by_arg(out);
    if (type && fn_contains_implicit_ifc_markattr(type, declared)) choice = {type, true};
    // One heap type among the two is enough to keep the choice out of the cache; a null `type`
    // adds no flags, so then `declared` alone decides.
    const unsigned long heap = declared->tp_flags | (type ? type->tp_flags : 0);
    if (!(heap & Py_TPFLAGS_HEAPTYPE)) map->add_choice(out.type_key, declared, choice);
    return choice;
}

}  // namespace

PyObject* fn_conv_clr_clsobj_to_py_clsobj(void* handle, PyTypeObject* declared) {
    if (!handle) Py_RETURN_NONE;
    return wrap(handle, declared);
}

PyObject* fn_conv_clr_clsobj_to_py_derived(void* handle, PyTypeObject* declared) {
    if (!handle) Py_RETURN_NONE;
    PyTypeObject* type = resolve_by_name(handle);
    return wrap(handle, type && PyType_IsSubtype(type, declared) ? type : declared);
}

PyObject* fn_conv_clr_ifcimpl_to_py_ifcimpl(const PyObjectOutArg& out, PyTypeObject* declared_interface) {
    if (!out.value) Py_RETURN_NONE;
    return wrap(out.value, interface_choice(out, declared_interface).type);
}

PyObject* fn_conv_clr_ifcimpl_to_py_ifcimpl_wps(const PyCollectionArg& arg, PyTypeObject* declared) {
    void* handle = arg.out.value;
    if (!handle) Py_RETURN_NONE;
    // Kind 2 carries a Python object rather than a managed handle; it goes back as a new
    // reference, with no wrapper.
    if (arg.kind == 2) {
        PyObject* object = static_cast<PyObject*>(handle);
        Py_INCREF(object);
        return object;
    }
    const PyWrpTypesMap::Choice choice = interface_choice(arg.out, declared);
    PyTypeObject* type = choice.type;
    // A struct keeps its handle when its own wrapper type was chosen; under the declared interface
    // a kind 1 handle has to be boxed first.
    if (!choice.own) {
        if (arg.kind == 1) {
            // The wrapper owns the boxed copy; the struct handle is released.
            void* boxed = ExchangeHost::get_instance()->box_stc_target(handle);
            ExchangeHost::get_instance()->free_struct(handle);
            // Tested after the struct handle is released, so that handle is freed on both paths.
            // An exception already pending on entry would be taken for a boxing failure.
            if (PyErr_Occurred()) {
                if (boxed) ExchangeHost::get_instance()->free_instance(boxed);
                return nullptr;
            }
            handle = boxed;
        }
    }
    return wrap(handle, type);
}

PyObject* fn_conv_clr_absobj_to_py_absobj(const PyCollectionArg& arg, PyTypeObject* declared) {
    if (!arg.out.value) Py_RETURN_NONE;
    if (arg.kind == 2) {
        PyObject* object = static_cast<PyObject*>(arg.out.value);
        Py_INCREF(object);
        return object;
    }
    PyTypeObject* type = get_py_type_weak_object_by_arg(arg.out);
    return wrap(arg.out.value, type ? type : declared);
}

PyObject* fn_conv_clr_btpobj_to_py_btpobj(const PyCollectionArg& arg, PyTypeObject* declared) {
    if (!arg.out.value) Py_RETURN_NONE;
    // Kind 1 alone is looked up by key; other kinds take `declared` directly.
    PyTypeObject* type = arg.kind == 1 ? get_py_type_weak_object_by_arg(arg.out) : nullptr;
    return wrap(arg.out.value, type ? type : declared);
}

PyObject* fn_conv_clr_vlarr_to_py_vlarr(const VariantArg& arg, PyTypeObject* class_type, PyTypeObject* struct_type) {
    void* handle = reinterpret_cast<void*>(arg.value);
    if (!handle) Py_RETURN_NONE;
    return wrap(handle, arg.kind == 0 ? class_type : struct_type);
}

PyObject* fn_py_return_none() { Py_RETURN_NONE; }

int fn_py_unknown_to_clr_unknown(PyObject* obj, void** handle) {
    *handle = reinterpret_cast<PyClrObject*>(obj)->handle;
    return 1;
}

PyObject* fn_write_py_tpo(void* handle, int64_t key) {
    PyTypeObject* type = get_py_type_object_by_obj(handle, key);
    if (!type) {
        ExchangeHost::get_instance()->free_instance(handle);
        PyErr_SetString(PyExc_TypeError, "unknown wrapper type");
        return nullptr;
    }
    return wrap(handle, type);
}

// Returns 1 with a wrapper in `out`, -1 when wrapping failed, and 0 for an unregistered type, with
// the handle freed and no exception set here. fn_write_py_tpo raises TypeError in that last case.
int32_t fn_try_write_py_tpo(void* handle, int64_t key, PyObject** out) {
    *out = nullptr;
    PyTypeObject* type = get_py_type_object_by_obj(handle, key);
    if (!type) {
        ExchangeHost::get_instance()->free_instance(handle);
        return 0;
    }
    *out = wrap(handle, type);
    return *out ? 1 : -1;
}
