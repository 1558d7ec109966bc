#include "callback_tables.h"

#include <Python.h>

#include <cstdint>

#include "bytes.h"
#include "datetimes.h"
#include "rawio.h"
#include "records.h"
#include "strings.h"
#include "type_registry.h"

// The slot functions of the read and write tables. Each is defined where its conversion is;
// a slot whose conversion is not built yet resolves to null (weak reference), and the managed
// side refuses to call a null slot.
#define ZK_SLOT extern "C" __attribute__((weak))
ZK_SLOT int32_t fn_read_py_bool(PyObject* obj);
ZK_SLOT int32_t fn_read_py_vers_long(PyObject* obj, int64_t* out);
ZK_SLOT int32_t fn_read_py_double(PyObject* obj, double* out);
ZK_SLOT int32_t fn_read_py_decimal(PyObject* obj, uint32_t* out);
ZK_SLOT int32_t fn_read_py_decimal_tuple(PyObject* obj, uint32_t* out);
ZK_SLOT int32_t fn_read_py_vers_datetime(PyObject* obj, int64_t* out);
ZK_SLOT int32_t fn_read_py_vers_date(PyObject* obj, int64_t* out);
ZK_SLOT int32_t fn_read_py_vers_time(PyObject* obj, int64_t* out);
ZK_SLOT int32_t fn_read_py_datetimedelta(PyObject* obj, int64_t* out);
ZK_SLOT void fn_read_py_guid(PyObject* obj, uint8_t* out);
ZK_SLOT PyObject* fn_write_py_bool(int32_t value);
ZK_SLOT PyObject* fn_write_py_long(int32_t value);
ZK_SLOT PyObject* fn_write_py_ulong(uint32_t value);
ZK_SLOT PyObject* fn_write_py_longlong(int64_t value);
ZK_SLOT PyObject* fn_write_py_ulonglong(uint64_t value);
ZK_SLOT PyObject* fn_write_py_double(double value);
ZK_SLOT PyObject* fn_write_py_decimal(const uint32_t* value);
ZK_SLOT PyObject* fn_write_py_datetimedelta(int64_t ticks);
ZK_SLOT PyObject* fn_write_py_timezone(const char16_t* name, int32_t count, int64_t offset_ticks);
ZK_SLOT PyObject* fn_write_py_guid(const uint8_t* value);
ZK_SLOT int32_t fn_clbk_iter_next(PyObject* iterator, PyObject** keep, VariantArg* out);
ZK_SLOT int32_t fn_clbk_ucol_list_length(PyObject* list);
ZK_SLOT int64_t fn_clbk_ucol_list_longlength(PyObject* list);
ZK_SLOT int32_t fn_clbk_ucol_remove_at(PyObject* list, int32_t index);
ZK_SLOT int32_t fn_clbk_ucol_clear(PyObject* list);
ZK_SLOT int32_t fn_clbk_ucol_sequence_length(PyObject* sequence);
ZK_SLOT int64_t fn_clbk_ucol_sequence_longlength(PyObject* sequence);
ZK_SLOT PyObject* fn_clbk_ucol_get_enumerator(PyObject* object);
ZK_SLOT int32_t fn_clbk_ucol_object_length(PyObject* object);
ZK_SLOT PyObject** fn_clbk_ucol_create_fast_list(int32_t count, PyObject** list);
ZK_SLOT PyObject** fn_clbk_ucol_create_fast_longlist(int64_t count, PyObject** list);
ZK_SLOT int32_t fn_clbk_ucol_get_unicode_bytes(PyObject* str, PyObject** keep, int32_t* count, const char16_t** data);
ZK_SLOT int32_t fn_clbk_olist_get_item(PyObject* list, int32_t index, VariantArg* out);
ZK_SLOT int32_t fn_clbk_olist_set_item(PyObject* list, int32_t index, PyObject* item);
ZK_SLOT int32_t fn_clbk_olist_add(PyObject* list, PyObject* item);
ZK_SLOT int32_t fn_clbk_olist_insert(PyObject* list, int32_t index, PyObject* item);
ZK_SLOT int32_t fn_clbk_olist_remove(PyObject* list, PyObject* item);
ZK_SLOT int32_t fn_clbk_olist_contains(PyObject* list, PyObject* item);
ZK_SLOT int32_t fn_clbk_olist_index_of(PyObject* list, PyObject* item);
ZK_SLOT void fn_clbk_olist_set_fast_item(PyObject** items, int32_t index, PyObject* item);
ZK_SLOT PyObject* fn_clbk_olist_write_clr_ilist(void* handle);
ZK_SLOT PyObject* fn_clbk_olist_write_clr_arrlist(void* handle);
ZK_SLOT PyObject* fn_clbk_olist_write_clr_array(void* handle);
ZK_SLOT int32_t fn_clbk_oseq_get_item(PyObject* sequence, int32_t index, VariantArg* out);
ZK_SLOT int32_t fn_clbk_oseq_contains(PyObject* sequence, PyObject* item);
ZK_SLOT int32_t fn_clbk_oseq_index_of(PyObject* sequence, PyObject* item);

#define ZK_FN(f) reinterpret_cast<void*>(f)

namespace {

void* const m_py_read_callbacks[12] = {
    ZK_FN(fn_read_py_string),         ZK_FN(fn_read_py_bool),        ZK_FN(fn_read_py_vers_long),
    ZK_FN(fn_read_py_double),         ZK_FN(fn_read_py_decimal),     ZK_FN(fn_read_py_decimal_tuple),
    ZK_FN(fn_read_py_vers_datetime),  ZK_FN(fn_read_py_vers_date),   ZK_FN(fn_read_py_vers_time),
    ZK_FN(fn_read_py_datetimedelta),  ZK_FN(fn_read_py_guid),        nullptr,
};
void* const m_py_write_callbacks[14] = {
    ZK_FN(fn_write_py_tpo),           ZK_FN(fn_write_py_bool),          ZK_FN(fn_write_py_long),
    ZK_FN(fn_write_py_ulong),         ZK_FN(fn_write_py_longlong),      ZK_FN(fn_write_py_ulonglong),
    ZK_FN(fn_write_py_double),        ZK_FN(fn_write_py_decimal),       ZK_FN(fn_write_py_date_time),
    ZK_FN(fn_write_py_date_time_offset), ZK_FN(fn_write_py_datetimedelta), ZK_FN(fn_write_py_timezone),
    ZK_FN(fn_write_py_guid),          ZK_FN(fn_write_py_char),
};
void* const m_py_buffer_callbacks[4] = {ZK_FN(fn_get_sizeof_py_byffer), ZK_FN(fn_create_py_byffer),
                                        ZK_FN(fn_read_py_buffer_view), ZK_FN(fn_release_py_buffer)};
void* const m_py_tpo_api_callbacks[1] = {ZK_FN(fn_try_write_py_tpo)};
void* const m_py_iter_callbacks[1] = {ZK_FN(fn_clbk_iter_next)};
void* const m_py_ucol_callbacks[12] = {
    ZK_FN(fn_clbk_ucol_list_length),      ZK_FN(fn_clbk_ucol_list_longlength),     ZK_FN(fn_clbk_ucol_remove_at),
    ZK_FN(fn_clbk_ucol_clear),            ZK_FN(fn_clbk_ucol_sequence_length),     ZK_FN(fn_clbk_ucol_sequence_longlength),
    ZK_FN(fn_clbk_ucol_get_enumerator),   ZK_FN(fn_clbk_ucol_object_length),       ZK_FN(fn_clbk_ucol_create_fast_list),
    ZK_FN(fn_clbk_ucol_create_fast_longlist), ZK_FN(fn_clbk_ucol_get_unicode_bytes), nullptr,
};
void* const m_py_olist_callbacks[12] = {
    ZK_FN(fn_clbk_olist_get_item),        ZK_FN(fn_clbk_olist_set_item),   ZK_FN(fn_clbk_olist_add),
    ZK_FN(fn_clbk_olist_insert),          ZK_FN(fn_clbk_olist_remove),     ZK_FN(fn_clbk_olist_contains),
    ZK_FN(fn_clbk_olist_index_of),        ZK_FN(fn_clbk_olist_set_fast_item), ZK_FN(fn_clbk_olist_write_clr_ilist),
    ZK_FN(fn_clbk_olist_write_clr_arrlist), ZK_FN(fn_clbk_olist_write_clr_array), nullptr,
};
void* const m_py_oseq_callbacks[4] = {ZK_FN(fn_clbk_oseq_get_item), ZK_FN(fn_clbk_oseq_contains),
                                      ZK_FN(fn_clbk_oseq_index_of), nullptr};
void* const m_py_rawio_callbacks[12] = {
    ZK_FN(fn_clbk_rawio_write),    ZK_FN(fn_clbk_rawio_write_byte), ZK_FN(fn_clbk_rawio_read),
    ZK_FN(fn_clbk_rawio_readbyte), ZK_FN(fn_clbk_rawio_seek),       ZK_FN(fn_clbk_rawio_flush),
    ZK_FN(fn_clbk_rawio_close),    ZK_FN(fn_clbk_rawio_readable),   ZK_FN(fn_clbk_rawio_writable),
    ZK_FN(fn_clbk_rawio_seekable), ZK_FN(fn_clbk_rawio_tell),       ZK_FN(fn_clbk_rawio_length),
};

#define ZK_TABLE(t) const_cast<void**>(t)
void* const m_all_py_wrapper_callbacks[10] = {
    ZK_TABLE(m_py_read_callbacks),    ZK_TABLE(m_py_write_callbacks), ZK_TABLE(m_py_buffer_callbacks),
    ZK_TABLE(m_py_tpo_api_callbacks), ZK_TABLE(m_py_iter_callbacks),  ZK_TABLE(m_py_ucol_callbacks),
    ZK_TABLE(m_py_olist_callbacks),   ZK_TABLE(m_py_oseq_callbacks),  ZK_TABLE(m_py_rawio_callbacks),
    nullptr,
};

}  // namespace

void* const* get_all_py_wrapper_callbacks() { return m_all_py_wrapper_callbacks; }
