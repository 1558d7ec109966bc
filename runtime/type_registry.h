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

    // The wrapper type chosen for an interface result, by its type key and declared interface:
    // `own` when it is the object's own registered type, which lists the interface.
    struct Choice {
        PyTypeObject* type;
        bool own;
    };
    bool find_choice(int64_t key, PyTypeObject* declared, Choice& choice) const {
        return recent_choices.find(key, declared, choice);
    }
    void add_choice(int64_t key, PyTypeObject* declared, Choice choice) { recent_choices.store(key, declared, choice); }
    // A registration or a new interface set may change what a key resolves to or what a type lists.
    void forget_choices() { recent_choices.clear(); }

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

    // The latest choices of interface results, direct-mapped by key and declared interface, so
    // that a result of a type seen before takes neither the maps nor the interface set's lookup.
    // Only static types are remembered: their interface sets are written at registration and
    // never change afterwards, and their addresses are never reused. The interpreter lock guards
    // it, as it does the key caches.
    class ChoiceCache {
    public:
        bool find(int64_t key, PyTypeObject* declared, Choice& choice) const {
            const Slot& slot = slots[index(key, declared)];
            if (slot.declared != declared || slot.key != key) return false;
            choice = slot.choice;
            return true;
        }
        void store(int64_t key, PyTypeObject* declared, Choice choice) {
            slots[index(key, declared)] = {key, declared, choice};
            used = true;
        }
        void clear() {
            if (!used) return;
            for (Slot& slot : slots) slot.declared = nullptr;
            used = false;
        }

    private:
        struct Slot {
            int64_t key;
            PyTypeObject* declared;  // null: empty
            Choice choice;
        };
        static constexpr size_t kSlots = 256;
        static size_t index(int64_t key, PyTypeObject* declared) {
            const uint64_t bits = static_cast<uint64_t>(key) ^ reinterpret_cast<uintptr_t>(declared);
            return static_cast<size_t>((bits >> 3) ^ (bits >> 11)) & (kSlots - 1);
        }
        Slot slots[kSlots] = {};
        bool used = false;
    };

    PyWrpTypesMap();
    std::unordered_map<std::u16string, PyTypeObject*> names;
    std::unordered_map<int64_t, PyTypeObject*> ids;
    std::unordered_map<int64_t, PyTypeObject*> weak;
    std::mutex ids_mutex;
    std::mutex weak_mutex;
    KeyCache recent_ids;
    KeyCache recent_weak;
    ChoiceCache recent_choices;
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
