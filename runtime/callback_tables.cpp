#include "callback_tables.h"

#include <Python.h>

#include <cstdint>

#include "bytes.h"
#include "collections.h"
#include "datetimes.h"
#include "decimals.h"
#include "guids.h"
#include "numbers.h"
#include "rawio.h"
#include "strings.h"
#include "type_registry.h"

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
// Slots 8 to 10 are the interop layer's (set_olist_wrapper_writers).
void* m_py_olist_callbacks[12] = {
    ZK_FN(fn_clbk_olist_get_item),        ZK_FN(fn_clbk_olist_set_item),   ZK_FN(fn_clbk_olist_add),
    ZK_FN(fn_clbk_olist_insert),          ZK_FN(fn_clbk_olist_remove),     ZK_FN(fn_clbk_olist_contains),
    ZK_FN(fn_clbk_olist_index_of),        ZK_FN(fn_clbk_olist_set_fast_item), nullptr,
    nullptr,                              nullptr,                         nullptr,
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

void set_olist_wrapper_writers(OlistWriter ilist, OlistWriter arrlist, OlistWriter array) {
    m_py_olist_callbacks[8] = ZK_FN(ilist);
    m_py_olist_callbacks[9] = ZK_FN(arrlist);
    m_py_olist_callbacks[10] = ZK_FN(array);
}
