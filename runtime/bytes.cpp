#include "bytes.h"

#include <cstring>

#include "module_names.h"

namespace {

// The record of a view just acquired (the caller releases it): 1, or 0 with BufferError.
int lend_view(Py_buffer* view, PyBytesArg* out) {
    out->acquired = 1;
    if (!PyBuffer_IsContiguous(view, 'C')) {
        PyErr_SetString(PyExc_BufferError, "buffer is not contiguous");
        return 0;
    }
    if (view->len >= (Py_ssize_t{1} << 31)) {
        PyErr_SetString(PyExc_BufferError, "buffer is too long");
        return 0;
    }
    out->data = view->buf;
    out->length = static_cast<int32_t>(view->len);
    return 1;
}

}  // namespace

// The view is asked with its strides, so that a strided exporter (a sliced memoryview) hands one
// over and is refused as not contiguous, rather than failing the request.
int fn_read_py_buffer(PyObject* obj, Py_buffer* view, PyBytesArg* out) {
    if (PyObject_GetBuffer(obj, view, PyBUF_STRIDES) < 0) {
        PyErr_Clear();
        PyErr_SetString(PyExc_BufferError, "can't get internal buffer");
        return 0;
    }
    return lend_view(view, out);
}

int fn_conv_py_bytes_to_clr_bytes_value(PyObject* obj, Py_buffer* view, PyBytesArg* out) {
    if (obj == Py_None) {
        out->length = -1;
        return 1;
    }
    if (!PyObject_CheckBuffer(obj)) {
        PyErr_Format(PyExc_TypeError, "can't build byte[] from '%s'", Py_TYPE(obj)->tp_name);
        return 0;
    }
    return fn_read_py_buffer(obj, view, out);
}

int fn_conv_py_wbuffer_to_clr_bytes(PyObject* obj, PyBytesArgBuilder* builder) {
    Py_buffer* view = builder->get_view();
    PyBytesArg* out = builder->get_info();
    if (!PyObject_CheckBuffer(obj) || PyObject_GetBuffer(obj, view, PyBUF_WRITABLE) < 0) {
        PyErr_Clear();
        PyErr_Format(PyExc_TypeError, "a read-write bytes-like object is required, not '%.100s'", Py_TYPE(obj)->tp_name);
        return 0;
    }
    return lend_view(view, out);
}

int fn_conv_py_bytes_to_clr_bytes(PyObject* obj, PyBytesArgBuilder* builder) {
    return fn_conv_py_bytes_to_clr_bytes_value(obj, builder->get_view(), builder->get_info());
}

int32_t fn_get_sizeof_py_byffer() { return static_cast<int32_t>(sizeof(Py_buffer)); }

void fn_create_py_byffer(void* view) { std::memset(view, 0, sizeof(Py_buffer)); }

int32_t fn_read_py_buffer_view(PyObject* obj, Py_buffer* view, PyBytesArg* out) {
    return fn_read_py_buffer(obj, view, out);
}

void fn_release_py_buffer(Py_buffer* view) {
    if (view->obj) PyBuffer_Release(view);
}

PyObject* fn_conv_clr_bytes_to_py_bytes(const char* data, int32_t length) {
    if (length < 0) {
        PyErr_SetString(PyExc_ValueError, "negative byte array length");
        return nullptr;
    }
    return PyByteArray_FromStringAndSize(length ? data : "", length);
}

// --- _ShlBufferView ---------------------------------------------------------------------------

namespace {

constexpr const char* kReleasedMessage = "operation forbidden on released memoryview object";

void shl_buffer_release(PyShlBufferView* self, Py_buffer*) { --self->exports; }

// Releases every memoryview base (managed buffer) that still holds the view, so that all
// memoryviews over it, slices included, refuse further use. Returns the number released, -1 on
// error.
Py_ssize_t release_memoryview_bases(PyObject* view) {
    PyObject* gc = PyImport_ImportModule("gc");
    if (!gc) return -1;
    PyObject* referrers = PyObject_CallMethod(gc, "get_referrers", "O", view);
    Py_DECREF(gc);
    if (!referrers) return -1;
    Py_ssize_t released = 0;
    const Py_ssize_t n = PyList_GET_SIZE(referrers);
    for (Py_ssize_t i = 0; i < n; ++i) {
        PyObject* item = PyList_GET_ITEM(referrers, i);
        if (Py_TYPE(item) != &_PyManagedBuffer_Type) continue;
        auto* base = reinterpret_cast<_PyManagedBufferObject*>(item);
        if ((base->flags & _Py_MANAGED_BUFFER_RELEASED) || base->master.obj != view) continue;
        base->flags |= _Py_MANAGED_BUFFER_RELEASED;
        PyObject_GC_UnTrack(item);
        PyBuffer_Release(&base->master);
        ++released;
    }
    Py_DECREF(referrers);
    return released;
}

PyBufferProcs shl_buffer_procs = {
    reinterpret_cast<getbufferproc>(wrpPye_blpt_shl_buffer_getbuffer),
    reinterpret_cast<releasebufferproc>(shl_buffer_release),
};

PyTypeObject make_shl_buffer_view_type() {
    PyTypeObject type = {PyVarObject_HEAD_INIT(nullptr, 0)};
    type.tp_name = ZK_QUALIFIED("_wrpgen._interop._ShlBufferView");
    type.tp_basicsize = sizeof(PyShlBufferView);
    type.tp_as_buffer = &shl_buffer_procs;
    type.tp_flags = 0;
    return type;
}

}  // namespace

PyTypeObject wrpPye_tyds_FFFFFFFF_ShlBufferView = make_shl_buffer_view_type();

int wrpPye_blpt_shl_buffer_getbuffer(PyShlBufferView* self, Py_buffer* view, int flags) {
    if (self->released) {
        view->obj = nullptr;
        PyErr_SetString(PyExc_ValueError, kReleasedMessage);
        return -1;
    }
    if (PyBuffer_FillInfo(view, reinterpret_cast<PyObject*>(self), self->buf, self->len, self->readonly, flags) < 0) {
        return -1;
    }
    ++self->exports;
    return 0;
}

PyObject* fn_create_shlbuffer_view(void* buf, Py_ssize_t len, int readonly) {
    if (PyType_Ready(&wrpPye_tyds_FFFFFFFF_ShlBufferView) < 0) return nullptr;
    PyObject* object = PyType_GenericAlloc(&wrpPye_tyds_FFFFFFFF_ShlBufferView, 0);
    if (!object) return nullptr;
    auto* self = reinterpret_cast<PyShlBufferView*>(object);
    self->buf = buf;
    self->len = len;
    self->readonly = readonly ? 1 : 0;
    self->released = 0;
    self->exports = 0;
    return object;
}

int fn_release_shlbuffer_view(PyObject* view) {
    auto* self = reinterpret_cast<PyShlBufferView*>(view);
    self->released = 1;
    self->buf = nullptr;
    self->len = 0;
    if (self->exports > 0 && release_memoryview_bases(view) < 0) return -1;
    if (self->exports > 0) {
        PyErr_SetString(PyExc_BufferError, "a buffer lent for the duration of a call is still exported");
        return -1;
    }
    return 0;
}
