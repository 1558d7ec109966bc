// Bytes and buffers: bytes-like objects lent in place, managed byte arrays copied into a new
// bytearray, and `_ShlBufferView`, which lends managed memory to Python for one callback.
#pragma once

#include <Python.h>

#include "../contracts/records.h"

class PyBytesArgBuilder {
public:
    PyBytesArgBuilder() : view_(), info_{0, -1, nullptr} {}
    ~PyBytesArgBuilder() {
        if (info_.acquired) PyBuffer_Release(&view_);
    }
    PyBytesArgBuilder(const PyBytesArgBuilder&) = delete;
    PyBytesArgBuilder& operator=(const PyBytesArgBuilder&) = delete;
    Py_buffer* get_view() { return &view_; }
    PyBytesArg* get_info() { return &info_; }

private:
    Py_buffer view_;
    PyBytesArg info_;
};

int fn_conv_py_bytes_to_clr_bytes(PyObject* obj, PyBytesArgBuilder* builder);
// A caller's writable buffer, which the managed side fills: TypeError for a read-only object.
int fn_conv_py_wbuffer_to_clr_bytes(PyObject* obj, PyBytesArgBuilder* builder);
int fn_conv_py_bytes_to_clr_bytes_value(PyObject* obj, Py_buffer* view, PyBytesArg* out);
int fn_read_py_buffer(PyObject* obj, Py_buffer* view, PyBytesArg* out);

// The record of a `_ShlBufferView`. It neither owns nor references the memory's owner; the
// lending callback releases the view when it returns (fn_release_shlbuffer_view), after which
// the memory is unreachable through the view and through every memoryview made of it.
struct PyShlBufferView {
    PyObject_HEAD
    void* buf;
    Py_ssize_t len;
    int32_t readonly;
    int32_t released;
    Py_ssize_t exports;
};

extern PyTypeObject wrpPye_tyds_FFFFFFFF_ShlBufferView;

int wrpPye_blpt_shl_buffer_getbuffer(PyShlBufferView* self, Py_buffer* view, int flags);

extern "C" {
PyObject* fn_create_shlbuffer_view(void* buf, Py_ssize_t len, int readonly);
// Ends the loan of a view. Returns 0; -1 with an error set when a consumer that is not a
// memoryview still holds the memory (it cannot be revoked).
int fn_release_shlbuffer_view(PyObject* view);
int32_t fn_get_sizeof_py_byffer();
void fn_create_py_byffer(void* view);
int32_t fn_read_py_buffer_view(PyObject* obj, Py_buffer* view, PyBytesArg* out);
void fn_release_py_buffer(Py_buffer* view);
PyObject* fn_conv_clr_bytes_to_py_bytes(const char* data, int32_t length);
}
