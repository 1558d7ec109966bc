#include "callback_tables.h"

#include "bytes.h"
#include "datetimes.h"
#include "strings.h"
#include "type_registry.h"

#define ZK_FN(f) reinterpret_cast<void*>(f)

namespace {

// Slots whose callbacks are not built yet hold null; the managed side must not call them.
void* const m_py_read_callbacks[12] = {ZK_FN(fn_read_py_string)};
void* const m_py_write_callbacks[14] = {
    ZK_FN(fn_write_py_tpo), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    ZK_FN(fn_write_py_date_time), ZK_FN(fn_write_py_date_time_offset), nullptr, nullptr, nullptr, ZK_FN(fn_write_py_char)};
void* const m_py_buffer_callbacks[4] = {ZK_FN(fn_get_sizeof_py_byffer), ZK_FN(fn_create_py_byffer),
                                        ZK_FN(fn_read_py_buffer_view), ZK_FN(fn_release_py_buffer)};
void* const m_py_tpo_api_callbacks[1] = {ZK_FN(fn_try_write_py_tpo)};
void* const m_py_iter_callbacks[1] = {};
void* const m_py_ucol_callbacks[12] = {};
void* const m_py_olist_callbacks[12] = {};
void* const m_py_oseq_callbacks[4] = {};
void* const m_py_rawio_callbacks[12] = {};

#define ZK_TABLE(t) const_cast<void**>(t)
void* const m_all_py_wrapper_callbacks[10] = {
    ZK_TABLE(m_py_read_callbacks),    ZK_TABLE(m_py_write_callbacks), ZK_TABLE(m_py_buffer_callbacks),
    ZK_TABLE(m_py_tpo_api_callbacks), ZK_TABLE(m_py_iter_callbacks),  ZK_TABLE(m_py_ucol_callbacks),
    ZK_TABLE(m_py_olist_callbacks),   ZK_TABLE(m_py_oseq_callbacks),  ZK_TABLE(m_py_rawio_callbacks),
    nullptr,
};

}  // namespace

void* const* get_all_py_wrapper_callbacks() { return m_all_py_wrapper_callbacks; }
