// `_StreamWrapper`: a managed Stream presented as a Python binary file object (read, readinto,
// readline(s), iteration by lines, write(lines), seek, tell, truncate, flush, close, the context
// manager and the capability queries), of the class form of the interop pattern. Its converter
// also lends Python binary streams, which the managed side then uses through the raw I/O
// callbacks.
#pragma once

#include <Python.h>

#include <cstdint>
#include <string>

#include "../contracts/records.h"
#include "../runtime/clr_object.h"
#include "pattern.h"

// A stream wrapper: the wrapper record (its handle released by wrapClrObject_tp_dealloc), then
// the closed flag (0 open, 1 closed; set by close and __exit__, never cleared).
struct PyShStreamObject {
    PyClrObject object;
    uint32_t closed;
};

class PyHost_ph_Stream : public zk::InteropProxy {
public:
    static PyHost_ph_Stream* get_instance();

    // Each call leaves a Python error pending when the managed side failed.
    int32_t can_read(void* handle) { return m_can_read(handle); }    // low byte: bool
    int32_t can_seek(void* handle) { return m_can_seek(handle); }    // low byte: bool
    int32_t can_write(void* handle) { return m_can_write(handle); }  // low byte: bool
    int64_t length(void* handle) { return m_length(handle); }
    int64_t position(void* handle) { return m_position(handle); }
    void close(void* handle) { m_close(handle); }
    void flush(void* handle) { m_flush(handle); }
    // The bytes stored at `data`, at most `count`; 0 at the end of the stream.
    int32_t read(void* handle, void* data, int32_t count) { return m_read(handle, data, count); }
    // origin: 0 start, 1 current, 2 end; the new position.
    int64_t seek(void* handle, int64_t offset, int32_t origin) { return m_seek(handle, offset, origin); }
    // use_position 1 cuts at the current position (length ignored); the resulting length.
    int64_t set_length(void* handle, int32_t use_position, int64_t length) {
        return m_set_length(handle, use_position, length);
    }
    void write(void* handle, const void* data, int32_t count) { m_write(handle, data, count); }

private:
    PyHost_ph_Stream();
    int32_t (*m_can_read)(void*) = nullptr;
    int32_t (*m_can_seek)(void*) = nullptr;
    int32_t (*m_can_write)(void*) = nullptr;
    int64_t (*m_length)(void*) = nullptr;
    int64_t (*m_position)(void*) = nullptr;
    void (*m_close)(void*) = nullptr;
    void (*m_flush)(void*) = nullptr;
    int32_t (*m_read)(void*, void*, int32_t) = nullptr;
    int64_t (*m_seek)(void*, int64_t, int32_t) = nullptr;
    int64_t (*m_set_length)(void*, int32_t, int64_t) = nullptr;
    void (*m_write)(void*, const void*, int32_t) = nullptr;
};

extern PyTypeObject wrpPye_tyds_FFFFFFFF_StreamWrapper;

// The binding of the proxy: true with its message copied when it failed.
bool wrpPye_bltp_stream_is_not_valid(std::string& message);
// The host state: true with the binding TypeError set when the type is unusable.
bool wrpPye_uafn_stream_invalidate();

PyObject* wrpPye_tpsb_stream_tp_new(PyTypeObject* type, PyObject* args, PyObject* kwds);
// Marks the stream open.
void wrpPye_init_fields_stream(PyObject* self);

// iter(stream): the stream itself once it is open and seekable; next(stream): the next line,
// the end of the iteration at the end of the stream.
PyObject* wrpPye_bltp_stream_iter(PyObject* self);
PyObject* wrpPye_bltp_stream_iternext(PyObject* self);

// A new bytes object with up to `limit` bytes (all to the end of the stream when negative),
// filled in place and grown geometrically; NULL with the error set.
PyObject* fn_stream_read_bytes_impl(void* handle, Py_ssize_t limit);
// The next line, its newline included, of at most `limit` bytes (no limit when negative). Reads
// ahead in blocks and seeks back over what follows the newline; NULL with the error set.
PyObject* fn_stream_read_line_impl(void* handle, Py_ssize_t limit);

extern "C" {
// Converter ("O&" shape) to a managed Stream argument: None, stream wrappers, class wrappers the
// managed side accepts as a Stream (kind 0), and Python binary streams (kind 2, the object).
int wrpPye_conv_py_to_clr_stream(PyObject* obj, VariantArg* out);
}
