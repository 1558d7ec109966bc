// Callbacks through which the managed side counts, walks, reads, fills and edits a Python list,
// sequence, iterable or string during a call (the iter, ucol and olist/oseq tables).
//
// Codes: 0 success (or a size, index or count), -1 any error, -2 an index out of range; the index
// searches give -1 for an absent item and -2 for an error; an iterator step gives 0 with an item,
// 1 at the end and 2 on error. A failure leaves its Python exception pending.
//
// References: arguments are borrowed except the items of set_item, add, insert, remove, contains,
// index_of and set_fast_item, which are consumed on every path. Results and keep slots hold new
// references. An item read into a VariantArg:
// - from a list (olist get_item) is borrowed from the list, for every kind. Python code that the
//   read runs may edit the list: an index past its new end gives IndexError, and an item the list
//   let go of that nothing else holds is kept among the lent items (see LentItemsScope);
// - from an iterator is held by the keep slot;
// - from a sequence (oseq get_item) of kinds 3 to 16 is a new reference in `value`, released by the
//   managed side; of kinds 0 to 2 it is borrowed: None lives for ever, and a wrapper's handle stays
//   valid while the sequence (or anyone else) holds the wrapper. A wrapper that only the read itself
//   holds (a sequence that makes its items on the fly) is kept among the lent items until the
//   managed call that read it ends (see LentItemsScope).
#pragma once

#include <Python.h>

#include <cstddef>
#include <cstdint>

#include "../contracts/records.h"

extern "C" {
int32_t fn_clbk_iter_next(PyObject* iterator, PyObject** keep, VariantArg* out);

int32_t fn_clbk_ucol_list_length(PyObject* list);
int64_t fn_clbk_ucol_list_longlength(PyObject* list);
int32_t fn_clbk_ucol_remove_at(PyObject* list, int32_t index);
int32_t fn_clbk_ucol_clear(PyObject* list);
int32_t fn_clbk_ucol_sequence_length(PyObject* sequence);
int64_t fn_clbk_ucol_sequence_longlength(PyObject* sequence);
PyObject* fn_clbk_ucol_get_enumerator(PyObject* object);
int32_t fn_clbk_ucol_object_length(PyObject* object);
PyObject** fn_clbk_ucol_create_fast_list(int32_t count, PyObject** list);
PyObject** fn_clbk_ucol_create_fast_longlist(int64_t count, PyObject** list);
int32_t fn_clbk_ucol_get_unicode_bytes(PyObject* str, PyObject** keep, int32_t* count, const char16_t** data);

int32_t fn_clbk_olist_get_item(PyObject* list, int32_t index, VariantArg* out);
int32_t fn_clbk_olist_set_item(PyObject* list, int32_t index, PyObject* item);
int32_t fn_clbk_olist_add(PyObject* list, PyObject* item);
int32_t fn_clbk_olist_insert(PyObject* list, int32_t index, PyObject* item);
int32_t fn_clbk_olist_remove(PyObject* list, PyObject* item);
int32_t fn_clbk_olist_contains(PyObject* list, PyObject* item);
int32_t fn_clbk_olist_index_of(PyObject* list, PyObject* item);
void fn_clbk_olist_set_fast_item(PyObject** items, int32_t index, PyObject* item);

int32_t fn_clbk_oseq_get_item(PyObject* sequence, int32_t index, VariantArg* out);
int32_t fn_clbk_oseq_contains(PyObject* sequence, PyObject* item);
int32_t fn_clbk_oseq_index_of(PyObject* sequence, PyObject* item);

// The lent items as a C interface: the current mark, and the release of every item kept since a
// mark (for code that calls managed entries without LentItemsScope).
size_t fn_lent_items_mark();
void fn_lent_items_release(size_t mark);
}

namespace zk {

// Brackets one managed call: the wrapper items that its sequence reads had to keep alive are
// released when the scope ends (those of calls nested inside it included, none of an enclosing
// call). Open one around every managed entry that may read a Python sequence.
class LentItemsScope {
public:
    LentItemsScope() : mark_(fn_lent_items_mark()) {}
    ~LentItemsScope() { fn_lent_items_release(mark_); }
    LentItemsScope(const LentItemsScope&) = delete;
    LentItemsScope& operator=(const LentItemsScope&) = delete;

private:
    size_t mark_;
};

}  // namespace zk
