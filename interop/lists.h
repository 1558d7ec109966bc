// Managed collections as Python containers:
// - `_IColWrapper` (a managed ICollection): sized, iterable, membership, counting, and `+`/`*`
//   into new Python lists;
// - `_IListWrapper` (IList), `_ArrListWrapper` (ArrayList) and `_ColBaseWrapper`
//   (CollectionBase): the protocol of a Python list, with storage on the managed side;
// - `_ArrayWrapper` (a one-dimensional array): a Python list whose length is fixed;
// - `_RoColBaseWrapper` (ReadOnlyCollectionBase): a read-only collection.
// The collection, list and collection-base types are of the interface form, the array, array list
// and collection bases of the class form (their casts reinterpret). Lists, arrays and array lists
// share one implementation of the list protocol over the entries of their managed class; a slice
// assignment never changes the length, whatever the step.
#pragma once

#include <Python.h>

#include <cstdint>
#include <string>

#include "../contracts/records.h"
#include "../runtime/variants.h"
#include "list_protocol.h"
#include "pattern.h"

namespace zk {

// Elements of the interop collections: any Python value goes in through the variant conversion;
// the managed side hands elements back as finished Python objects.
struct VariantPolicy {
    using Arg = VariantArg*;
    struct In {
        VariantArg record{0, 0};
        bool set(PyObject* value) { return fn_conv_py_variant_to_clr_variant(value, &record) != 0; }
        Arg arg() { return &record; }
    };
    using Out = PyObject*;
    static PyObject* to_python(Out& out) {
        if (!out) lists::raise_silent_failure("the item access", -1);
        return out;
    }
    static void discard(Out& out) { Py_XDECREF(out); }
    using NoCheck = PyObject* (*)(void*, int32_t);
    static PyObject* fetch(NoCheck entry, void* handle, int32_t index) {
        PyObject* item = entry(handle, index);
        if (lists::failed()) {
            Py_XDECREF(item);
            return nullptr;
        }
        if (!item) lists::raise_silent_failure("SqGetItemNoCheck", -1);
        return item;
    }
};

using VariantEntries = ListEntries<VariantPolicy>;

}  // namespace zk

// A proxy over a collection or a list-like managed class.
class PyHost_ph_ListLike : public zk::InteropProxy {
public:
    zk::VariantEntries entries;
    void* (*create_instance_from_py_list)(PyObject*) = nullptr;
    void* (*create_instance_from_py_sequence)(PyObject*) = nullptr;
};

// The collection binds its length, containment and counting, and its creation entries.
class PyHost_ph_ICol : public PyHost_ph_ListLike {
public:
    static PyHost_ph_ICol* get_instance();
    void* (*create_instance_from_py_iterable)(PyObject*) = nullptr;

private:
    PyHost_ph_ICol();
};

class PyHost_ph_IList : public PyHost_ph_ListLike {
public:
    static PyHost_ph_IList* get_instance();

private:
    PyHost_ph_IList();
    // The list's length is the collection's.
    void copy_collection_length();
};

class PyHost_ph_Array : public PyHost_ph_ListLike {
public:
    static PyHost_ph_Array* get_instance();

private:
    PyHost_ph_Array();
};

class PyHost_ph_ArrList : public PyHost_ph_ListLike {
public:
    static PyHost_ph_ArrList* get_instance();

private:
    PyHost_ph_ArrList();
};

// The collection bases bind only their creation entries and the class built-ins.
class PyHost_ph_ColBase : public PyHost_ph_ListLike {
public:
    static PyHost_ph_ColBase* get_instance();

private:
    PyHost_ph_ColBase();
};

class PyHost_ph_RoColBase : public PyHost_ph_ListLike {
public:
    static PyHost_ph_RoColBase* get_instance();

private:
    PyHost_ph_RoColBase();
};

extern PyTypeObject wrpPye_tyds_FFFFFFFF_IColWrapper;
extern PyTypeObject wrpPye_tyds_FFFFFFFF_IListWrapper;
extern PyTypeObject wrpPye_tyds_FFFFFFFF_ArrayWrapper;
extern PyTypeObject wrpPye_tyds_FFFFFFFF_ArrListWrapper;
extern PyTypeObject wrpPye_tyds_FFFFFFFF_ColBaseWrapper;
extern PyTypeObject wrpPye_tyds_FFFFFFFF_RoColBaseWrapper;

bool wrpPye_bltp_icollection_is_not_valid(std::string& message);
bool wrpPye_bltp_ilist_is_not_valid(std::string& message);
bool wrpPye_bltp_array_is_not_valid(std::string& message);
bool wrpPye_bltp_arrlist_is_not_valid(std::string& message);
bool wrpPye_bltp_colbase_is_not_valid(std::string& message);
bool wrpPye_bltp_rocolbase_is_not_valid(std::string& message);

// The collection functions that the generated API collection classes install too.
Py_ssize_t wrpPye_bltp_icol_sq_length(PyObject* self);
PyObject* wrpPye_bltp_icol_length(PyObject* self, void* closure);
int wrpPye_bltp_icol_sq_contains(PyObject* self, PyObject* value);
PyObject* wrpPye_bltp_icol_contains(PyObject* self, PyObject* value);
PyObject* wrpPye_bltp_icol_count(PyObject* self, PyObject* value);
PyObject* wrpPye_bltp_icol_sq_concat(PyObject* self, PyObject* other);
PyObject* wrpPye_bltp_icol_sq_repeat(PyObject* self, Py_ssize_t count);
PyObject* wrpPye_bltp_icol_copy(PyObject* self, PyObject* ignored);

extern "C" {
// Converters ("O&" shape) to managed collection arguments.
int wrpPye_conv_py_to_clr_icollection(PyObject* obj, VariantArg* out);
int wrpPye_conv_py_to_clr_ilist(PyObject* obj, VariantArg* out);
int wrpPye_conv_py_to_clr_array(PyObject* obj, VariantArg* out);
int wrpPye_conv_py_to_clr_arrlist(PyObject* obj, VariantArg* out);
int wrpPye_conv_py_to_clr_colbase(PyObject* obj, VariantArg* out);
int wrpPye_conv_py_to_clr_rocolbase(PyObject* obj, VariantArg* out);

// The olist callbacks through which the managed side hands a list, an array list or an array to
// Python (the handle is owned by the result, or released when it cannot be made).
PyObject* fn_clbk_olist_write_clr_ilist(void* handle);
PyObject* fn_clbk_olist_write_clr_arrlist(void* handle);
PyObject* fn_clbk_olist_write_clr_array(void* handle);
}
