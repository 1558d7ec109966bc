// The registry from managed type names to wrapper types, and the converters that turn a
// returned handle into the wrapper of its most derived registered type.
#pragma once

#include <Python.h>

#include <mutex>
#include <string>
#include <unordered_map>

#include "../contracts/records.h"

class PyWrpTypesMap {
public:
    static PyWrpTypesMap* get_instance();

    void add(const std::u16string& name, PyTypeObject* type);
    bool find(const std::u16string& name, PyTypeObject*& type) const;
    void add(int64_t key, PyTypeObject* type);
    bool find(int64_t key, PyTypeObject*& type);
    void add_weak(int64_t key, PyTypeObject* type);
    bool find_weak(int64_t key, PyTypeObject*& type);
    void reserve(int n);

private:
    // A direct-mapped copy of the latest answers for type keys, read before the maps and their
    // mutexes. Every reader and writer holds the interpreter lock, as every converter does.
    class KeyCache {
    public:
        bool find(int64_t key, PyTypeObject*& type) const {
            const Slot& slot = slots[index(key)];
            if (!slot.filled || slot.key != key) return false;
            type = slot.type;
            return true;
        }
        void store(int64_t key, PyTypeObject* type) { slots[index(key)] = {key, type, true}; }
        void clear() {
            for (Slot& slot : slots) slot.filled = false;
        }

    private:
        struct Slot {
            int64_t key;
            PyTypeObject* type;
            bool filled;
        };
        static constexpr size_t kSlots = 256;
        // Type keys are addresses of managed type records: the low bits carry no information.
        static size_t index(int64_t key) {
            const uint64_t bits = static_cast<uint64_t>(key);
            return static_cast<size_t>((bits >> 3) ^ (bits >> 11)) & (kSlots - 1);
        }
        Slot slots[kSlots] = {};
    };

    PyWrpTypesMap();
    std::unordered_map<std::u16string, PyTypeObject*> names;
    std::unordered_map<int64_t, PyTypeObject*> ids;
    std::unordered_map<int64_t, PyTypeObject*> weak;
    std::mutex ids_mutex;
    std::mutex weak_mutex;
    KeyCache recent_ids;
    KeyCache recent_weak;
};

PyTypeObject* get_py_type_object_by_obj(void* handle, int64_t key);
PyTypeObject* get_py_type_weak_object_by_arg(const PyObjectOutArg& out);

extern "C" {
PyObject* fn_conv_clr_clsobj_to_py_clsobj(void* handle, PyTypeObject* declared);
PyObject* fn_conv_clr_ifcimpl_to_py_ifcimpl(const PyObjectOutArg& out, PyTypeObject* declared_interface);
}
// A class result that other classes derive from: the wrapper of the object's own registered type
// when that type derives from `declared` (asked of the managed side by name), else of `declared`.
PyObject* fn_conv_clr_clsobj_to_py_derived(void* handle, PyTypeObject* declared);
PyObject* fn_conv_clr_ifcimpl_to_py_ifcimpl_wps(const PyCollectionArg& arg, PyTypeObject* declared);
PyObject* fn_conv_clr_absobj_to_py_absobj(const PyCollectionArg& arg, PyTypeObject* declared);
PyObject* fn_conv_clr_btpobj_to_py_btpobj(const PyCollectionArg& arg, PyTypeObject* declared);
PyObject* fn_conv_clr_vlarr_to_py_vlarr(const VariantArg& arg, PyTypeObject* class_type, PyTypeObject* struct_type);
PyObject* fn_py_return_none();
int fn_py_unknown_to_clr_unknown(PyObject* obj, void** handle);

extern "C" {
PyObject* fn_write_py_tpo(void* handle, int64_t key);
int32_t fn_try_write_py_tpo(void* handle, int64_t key, PyObject** out);
}
