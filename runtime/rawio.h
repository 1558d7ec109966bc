// Callbacks through which the managed side reads, writes, seeks and closes a Python byte stream
// during a call. Managed memory is lent to the stream as a `_ShlBufferView` for one method call.
#pragma once

#include <Python.h>

#include <cstdint>

extern "C" {
int32_t fn_clbk_rawio_write(PyObject* stream, const void* data, int32_t count);
int32_t fn_clbk_rawio_write_byte(PyObject* stream, int32_t byte);
int32_t fn_clbk_rawio_read(PyObject* stream, void* buffer, int32_t count);
int32_t fn_clbk_rawio_readbyte(PyObject* stream);
int64_t fn_clbk_rawio_seek(PyObject* stream, int64_t offset, int32_t whence);
int32_t fn_clbk_rawio_flush(PyObject* stream);
void fn_clbk_rawio_close(PyObject* stream);
int32_t fn_clbk_rawio_readable(PyObject* stream);
int32_t fn_clbk_rawio_writable(PyObject* stream);
int32_t fn_clbk_rawio_seekable(PyObject* stream);
int64_t fn_clbk_rawio_tell(PyObject* stream);
int64_t fn_clbk_rawio_length(PyObject* stream);
}
