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

#include "../runtime/records.h"
#include "pattern.h"

namespace zk {

// The entries of a managed list-like class (list, array, array list). The array has no entries
// that change the length (null here); only the array list asks for capacity.
struct ListEntries {
    int32_t (*length)(void* handle) = nullptr;
    int32_t (*contains)(void* handle, VariantArg* value) = nullptr;
    // 0 with a new reference in `out`, 2 out of range, other: failure.
    int32_t (*get_item)(void* handle, int32_t index, PyObject** out) = nullptr;
    PyObject* (*get_item_no_check)(void* handle, int32_t index) = nullptr;
    int32_t (*set_item)(void* handle, int32_t index, VariantArg* value) = nullptr;
    void (*set_item_no_check)(void* handle, int32_t index, VariantArg* value) = nullptr;
    int32_t (*set_items)(void* handle, VariantArg* source, int32_t start, int32_t count, int32_t step) = nullptr;
    void (*reverse)(void* handle) = nullptr;
    void (*sort)(void* handle, int32_t reverse) = nullptr;
    int32_t (*index_by)(void* handle, int32_t has_start, int32_t start, int32_t has_stop, int32_t stop,
                        VariantArg* value) = nullptr;
    int32_t (*count_of)(void* handle, VariantArg* value) = nullptr;

    void (*add)(void* handle, VariantArg* value) = nullptr;
    void (*insert)(void* handle, int32_t index, VariantArg* value) = nullptr;
    int32_t (*remove)(void* handle, VariantArg* value) = nullptr;
    int32_t (*remove_at)(void* handle, int32_t index) = nullptr;
    // 0 with the removed item in `out`, 1 empty, 2 out of range, other: failure.
    int32_t (*pop)(void* handle, int32_t has_index, int32_t index, PyObject** out) = nullptr;
    void (*clear)(void* handle) = nullptr;
    int32_t (*inplace_concat)(void* handle, VariantArg* source) = nullptr;
    void (*inplace_repeat)(void* handle, int32_t count) = nullptr;
    // From `start` by `step` (negative); a step of -1 with `lowest_first` names the lowest index
    // of the run instead of the highest.
    void (*remove_items)(void* handle, int32_t start, int32_t count, int32_t step) = nullptr;
    void (*ensure_capacity)(void* handle, int32_t count) = nullptr;
    bool lowest_first = false;
};

}  // namespace zk

class PyHost_ph_ICol : public zk::InteropProxy {
public:
    static PyHost_ph_ICol* get_instance();
    int32_t (*sq_length)(void*) = nullptr;
    int32_t (*sq_contains)(void*, VariantArg*) = nullptr;
    int32_t (*count_of)(void*, VariantArg*) = nullptr;
    void* (*create_instance_from_py_list)(PyObject*) = nullptr;
    void* (*create_instance_from_py_iterable)(PyObject*) = nullptr;

private:
    PyHost_ph_ICol();
};

// A proxy over a list-like managed class.
class PyHost_ph_ListLike : public zk::InteropProxy {
public:
    zk::ListEntries entries;
    void* (*create_instance_from_py_list)(PyObject*) = nullptr;
    void* (*create_instance_from_py_sequence)(PyObject*) = nullptr;
};

class PyHost_ph_IList : public PyHost_ph_ListLike {
public:
    static PyHost_ph_IList* get_instance();

private:
    PyHost_ph_IList();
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
