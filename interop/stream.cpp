#include "stream.h"

#include <algorithm>
#include <cstring>

#include "../host/services.h"
#include "../runtime/errors.h"
#include "../runtime/interned.h"
#include "../runtime/module_names.h"
#include "../runtime/numbers.h"
#include "../runtime/variants.h"
#include "../runtime/version.h"
#include "../runtime/wrapper_types.h"

// ---------------------------------------------------------------------------------------------
// Proxy, host state, spec and converter

PyHost_ph_Stream* PyHost_ph_Stream::get_instance() {
    static PyHost_ph_Stream proxy;
    return &proxy;
}

PyHost_ph_Stream::PyHost_ph_Stream() {
    bind_interop("Zelkor.WrpGen.Interop.SiApiStream",
                 {{"CanRead", zk::slot_of(m_can_read)},
                  {"CanSeek", zk::slot_of(m_can_seek)},
                  {"CanWrite", zk::slot_of(m_can_write)},
                  {"Length", zk::slot_of(m_length)},
                  {"Position", zk::slot_of(m_position)},
                  {"Close", zk::slot_of(m_close)},
                  {"Flush", zk::slot_of(m_flush)},
                  {"Read", zk::slot_of(m_read)},
                  {"Seek", zk::slot_of(m_seek)},
                  {"SetLength", zk::slot_of(m_set_length)},
                  {"Write", zk::slot_of(m_write)}},
                 zk::InteropForm::Class);
}

bool wrpPye_bltp_stream_is_not_valid(std::string& message) {
    return zk::proxy_is_not_valid(*PyHost_ph_Stream::get_instance(), message);
}

bool wrpPye_uafn_stream_invalidate() {
    ZK_HOST_STATE(state, zk::host_state_of(*PyHost_ph_Stream::get_instance()));
    return zk::raise_if_invalid(state);
}

namespace {

zk::InteropProxy* stream_proxy() { return PyHost_ph_Stream::get_instance(); }

// Python binary streams are lent as the object itself: an instance of io.RawIOBase,
// io.BufferedIOBase or the basekit byte stream, each type imported only when the previous one
// did not match.
int lend_stream(PyObject* obj) {
    struct Candidate {
        const char* module;
        PyObject** name;
    };
    static const Candidate candidates[] = {
        {"io", &PyWrpIdTypeName_RawIOBase},
        {"io", &PyWrpIdTypeName_BufferedIOBase},
        {"zelkor.basekit", &PyWrpIdTypeName_BytesAsStream},
    };
    for (const Candidate& candidate : candidates) {
        PyObject* type = PyShImport_ImportType(candidate.module, *candidate.name);
        if (!type) return -1;
        const int match = PyObject_IsInstance(obj, type);
        Py_DECREF(type);
        if (match < 0) return -1;
        if (match) return kReferencePulled;
    }
    return 0;
}

const zk::InteropSpec stream_spec{&wrpPye_tyds_FFFFFFFF_StreamWrapper, stream_proxy, wrpPye_uafn_stream_invalidate,
                                  zk::InteropForm::Class, "can't build Stream from '%s'", lend_stream};

}  // namespace

PyObject* wrpPye_tpsb_stream_tp_new(PyTypeObject* type, PyObject*, PyObject*) {
    PyObject* object = zk::interop_type_new(stream_spec, type);
    if (object) wrpPye_init_fields_stream(object);
    return object;
}

void wrpPye_init_fields_stream(PyObject* self) { reinterpret_cast<PyShStreamObject*>(self)->closed = 0; }

int wrpPye_conv_py_to_clr_stream(PyObject* obj, VariantArg* out) { return zk::interop_to_clr(stream_spec, obj, out); }

// ---------------------------------------------------------------------------------------------
// Reading

namespace {

// Every managed transfer moves at most this many bytes.
constexpr Py_ssize_t kMaxTransfer = INT32_MAX;
// The first block of an unlimited read and of a line read.
constexpr Py_ssize_t kFirstBlock = 1024;

PyHost_ph_Stream* proxy() { return PyHost_ph_Stream::get_instance(); }

// One managed Read of up to `count` bytes (at most kMaxTransfer) into `data`: the count stored,
// or -1 with the error set.
Py_ssize_t read_some(void* handle, char* data, Py_ssize_t count) {
    const int32_t request = static_cast<int32_t>(std::min(count, kMaxTransfer));
    const int32_t stored = proxy()->read(handle, data, request);
    if (PyErr_Occurred()) return -1;
    if (stored < 0 || stored > request) {
        // The buffer holds only `request` bytes: a larger answer cannot be believed.
        PyErr_Format(PyExc_SystemError, "the managed stream reported %d bytes read of %d requested",
                     static_cast<int>(stored), static_cast<int>(request));
        return -1;
    }
    return stored;
}

// The next size of a full buffer of `filled` bytes, at most `cap`: 4096-byte steps up to
// 8 KiB, tripling up to 64 KiB, then by an eighth but at least 64 KiB. -1 with OverflowError
// when the buffer already has the largest size.
Py_ssize_t grown_size(Py_ssize_t filled, Py_ssize_t cap) {
    if (filled == PY_SSIZE_T_MAX) {
        PyErr_SetString(PyExc_OverflowError,
                        "unbounded read returned more bytes than a Python bytes buffer can hold");
        return -1;
    }
    Py_ssize_t step = 0;
    if (filled <= 8192) {
        step = 4096;
    } else if (filled <= 65536) {
        step = 2 * filled;
    } else {
        step = std::max(filled / 8, Py_ssize_t{65536});
    }
    const Py_ssize_t size = filled > PY_SSIZE_T_MAX - step ? PY_SSIZE_T_MAX : filled + step;
    return std::min(size, cap);
}

// Gives the bytes object `size` bytes in place; false when that failed (the object is then
// released and *bytes null).
bool resize(PyObject** bytes, Py_ssize_t size) {
    if (PyBytes_GET_SIZE(*bytes) == size) return true;
    return _PyBytes_Resize(bytes, size) == 0;
}

// Grows a full buffer of `filled` bytes, at most to `cap`; false with the error set and the
// buffer released.
bool grow(PyObject** buffer, Py_ssize_t filled, Py_ssize_t cap) {
    const Py_ssize_t size = grown_size(filled, cap);
    if (size < 0) {
        Py_CLEAR(*buffer);
        return false;
    }
    return resize(buffer, size);
}

}  // namespace

PyObject* fn_stream_read_bytes_impl(void* handle, Py_ssize_t limit) {
    PyObject* buffer = PyBytes_FromStringAndSize(nullptr, limit < 0 ? kFirstBlock : limit);
    if (!buffer) return nullptr;
    Py_ssize_t filled = 0;
    for (;;) {
        const Py_ssize_t size = PyBytes_GET_SIZE(buffer);
        const Py_ssize_t stored = read_some(handle, PyBytes_AS_STRING(buffer) + filled, size - filled);
        if (stored < 0) {
            Py_DECREF(buffer);
            return nullptr;
        }
        if (stored == 0) break;
        filled += stored;
        if (filled == limit) break;
        if (filled == size && !grow(&buffer, filled, PY_SSIZE_T_MAX)) return nullptr;
    }
    return resize(&buffer, filled) ? buffer : nullptr;
}

PyObject* fn_stream_read_line_impl(void* handle, Py_ssize_t limit) {
    const Py_ssize_t cap = limit >= 0 && limit < PY_SSIZE_T_MAX ? limit : PY_SSIZE_T_MAX;
    PyObject* buffer = PyBytes_FromStringAndSize(nullptr, std::min(cap, kFirstBlock));
    if (!buffer) return nullptr;
    Py_ssize_t filled = 0;
    for (;;) {
        const Py_ssize_t size = PyBytes_GET_SIZE(buffer);
        char* data = PyBytes_AS_STRING(buffer);
        const Py_ssize_t stored = read_some(handle, data + filled, size - filled);
        if (stored < 0) {
            Py_DECREF(buffer);
            return nullptr;
        }
        if (stored == 0) break;
        const void* newline = std::memchr(data + filled, '\n', static_cast<size_t>(stored));
        if (newline) {
            const Py_ssize_t end = static_cast<const char*>(newline) - data + 1;
            const Py_ssize_t excess = filled + stored - end;
            filled = end;
            // Hand what follows the newline back to the stream.
            if (excess > 0) proxy()->seek(handle, -static_cast<int64_t>(excess), 1);
            if (PyErr_Occurred()) {
                Py_DECREF(buffer);
                return nullptr;
            }
            break;
        }
        filled += stored;
        if (filled == limit) break;
        if (filled == size && !grow(&buffer, filled, cap)) return nullptr;
    }
    return resize(&buffer, filled) ? buffer : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Members and slots

namespace {

PyShStreamObject* as_stream(PyObject* self) { return reinterpret_cast<PyShStreamObject*>(self); }

// The handle of an open stream; null with ValueError for a closed one (or a wrapper without a
// managed object).
void* open_handle(PyObject* self) {
    if (as_stream(self)->closed) {
        PyErr_SetString(PyExc_ValueError, "I/O operation on closed stream");
        return nullptr;
    }
    return zk::handle_of(self);
}

// The handle of an open stream whose managed side can seek: line reading gives back what it
// read past the newline.
void* seekable_handle(PyObject* self) {
    void* handle = open_handle(self);
    if (!handle) return nullptr;
    const int32_t answer = proxy()->can_seek(handle);
    if (PyErr_Occurred()) {
        PyShlErr_ChainFormat(PyExc_TypeError,
                             "the operation supported only for seekable inner streams. an exception was thrown "
                             "during 'CanSeek' check");
        return nullptr;
    }
    if ((answer & 0xff) == 0) {
        PyErr_SetString(PyExc_TypeError,
                        "the operation supported only for seekable inner streams. the inner stream is not seekable");
        return nullptr;
    }
    return handle;
}

// The optional size of read, readline and readlines: -1 when absent or None. False with the
// TypeError (or OverflowError) set.
bool optional_size(PyObject* args, const char* name, Py_ssize_t* size) {
    *size = -1;
    const Py_ssize_t given = PyTuple_GET_SIZE(args);
    if (fn_check_args_count_out_of_range(given, name, 0, 1)) return false;
    return given == 0 || fn_conv_py_optional_to_ssize_t(args, size);
}

const char* shown_type_name(PyObject* obj) { return obj == Py_None ? "None" : Py_TYPE(obj)->tp_name; }

// A contiguous buffer of a bytes-like object (strides are asked for, so that a non-contiguous
// one is told apart from an object without the buffer protocol). False with the TypeError set.
bool get_contiguous(PyObject* obj, Py_buffer* view, int flags, const char* not_buffer, const char* not_contiguous) {
    if (PyObject_GetBuffer(obj, view, flags | PyBUF_STRIDES) < 0) {
        PyErr_Clear();
        PyErr_Format(PyExc_TypeError, not_buffer, shown_type_name(obj));
        return false;
    }
    if (!PyBuffer_IsContiguous(view, 'C')) {
        PyBuffer_Release(view);
        PyErr_Format(PyExc_TypeError, not_contiguous, shown_type_name(obj));
        return false;
    }
    return true;
}

PyObject* result_int64(int64_t value) { return PyErr_Occurred() ? nullptr : PyLong_FromLongLong(value); }

PyObject* stream_close(PyObject* self, PyObject*) {
    PyShStreamObject* stream = as_stream(self);
    if (!stream->closed) {
        void* handle = zk::handle_of(self);
        if (!handle) return nullptr;
        proxy()->close(handle);
        stream->closed = 1;
    }
    return zk::result_none();
}

PyObject* stream_flush(PyObject* self, PyObject*) {
    void* handle = open_handle(self);
    if (!handle) return nullptr;
    proxy()->flush(handle);
    return zk::result_none();
}

template <int32_t (PyHost_ph_Stream::*Query)(void*)>
PyObject* stream_capability(PyObject* self, PyObject*) {
    void* handle = open_handle(self);
    if (!handle) return nullptr;
    const int32_t answer = (proxy()->*Query)(handle);
    return zk::result_bool(static_cast<uint8_t>(answer & 0xff));
}

PyObject* stream_tell(PyObject* self, PyObject*) {
    void* handle = open_handle(self);
    if (!handle) return nullptr;
    return result_int64(proxy()->position(handle));
}

PyObject* stream_seek(PyObject* self, PyObject* args) {
    Py_ssize_t offset = 0;
    int whence = 0;
    if (!PyArg_ParseTuple(args, "n|i:seek", &offset, &whence)) return nullptr;
    if (whence < 0 || whence > 2) {
        return PyErr_Format(PyExc_ValueError, "invalid whence (%i, should be 0, 1 or 2)", whence);
    }
    if (whence == 0 && offset < 0) return PyErr_Format(PyExc_ValueError, "negative seek value %zd", offset);
    void* handle = open_handle(self);
    if (!handle) return nullptr;
    return result_int64(proxy()->seek(handle, offset, whence));
}

// truncate(size=None): cuts at the current position, or at the given size.
PyObject* stream_truncate(PyObject* self, PyObject* args) {
    const Py_ssize_t given = PyTuple_GET_SIZE(args);
    if (fn_check_args_count_out_of_range(given, "truncate", 0, 1)) return nullptr;
    int32_t use_position = 1;
    Py_ssize_t length = 0;
    if (given == 1 && PyTuple_GET_ITEM(args, 0) != Py_None) {
        if (!fn_conv_py_obj_to_ssize_t(PyTuple_GET_ITEM(args, 0), &length)) return nullptr;
        use_position = 0;
    }
    void* handle = open_handle(self);
    if (!handle) return nullptr;
    return result_int64(proxy()->set_length(handle, use_position, length));
}

// Writes a bytes-like object in transfers of at most kMaxTransfer bytes (one also for an empty
// one); its length, or -1 with the error set. A failure leaves the transfers before it written.
Py_ssize_t write_object(void* handle, PyObject* source) {
    Py_buffer view;
    if (!get_contiguous(source, &view, PyBUF_SIMPLE, "write argument must be bytes-like object, not '%s'",
                        "write argument must be contiguous buffer, not '%s'")) {
        return -1;
    }
    const char* data = static_cast<const char*>(view.buf);
    Py_ssize_t done = 0;
    do {
        const Py_ssize_t chunk = std::min(view.len - done, kMaxTransfer);
        proxy()->write(handle, data + done, static_cast<int32_t>(chunk));
        if (PyErr_Occurred()) {
            PyBuffer_Release(&view);
            return -1;
        }
        done += chunk;
    } while (done < view.len);
    PyBuffer_Release(&view);
    return done;
}

PyObject* stream_write(PyObject* self, PyObject* source) {
    void* handle = open_handle(self);
    if (!handle) return nullptr;
    const Py_ssize_t written = write_object(handle, source);
    return written < 0 ? nullptr : PyLong_FromSsize_t(written);
}

PyObject* stream_writelines(PyObject* self, PyObject* lines) {
    void* handle = open_handle(self);
    if (!handle) return nullptr;
    PyObject* iterator = PyObject_GetIter(lines);
    if (!iterator) return nullptr;
    while (PyObject* line = PyIter_Next(iterator)) {
        const Py_ssize_t written = write_object(handle, line);
        Py_DECREF(line);
        if (written < 0) break;
    }
    Py_DECREF(iterator);
    return zk::result_none();
}

PyObject* stream_readline(PyObject* self, PyObject* args) {
    Py_ssize_t size = -1;
    if (!optional_size(args, "readline", &size)) return nullptr;
    void* handle = seekable_handle(self);
    if (!handle) return nullptr;
    return fn_stream_read_line_impl(handle, size);
}

// readlines(hint=-1): every line, or the lines up to the one that brings their total length to
// hint or more.
PyObject* stream_readlines(PyObject* self, PyObject* args) {
    Py_ssize_t hint = -1;
    if (!optional_size(args, "readlines", &hint)) return nullptr;
    void* handle = seekable_handle(self);
    if (!handle) return nullptr;
    PyObject* lines = PyList_New(0);
    if (!lines) return nullptr;
    Py_ssize_t total = 0;
    for (;;) {
        PyObject* line = fn_stream_read_line_impl(handle, -1);
        if (!line) {
            Py_DECREF(lines);
            return nullptr;
        }
        const Py_ssize_t length = PyBytes_GET_SIZE(line);
        const int appended = length == 0 ? 0 : PyList_Append(lines, line);
        Py_DECREF(line);
        if (appended < 0) {
            Py_DECREF(lines);
            return nullptr;
        }
        if (length == 0) break;
        total += length;
        if (hint > 0 && total >= hint) break;
    }
    return lines;
}

PyObject* stream_readinto(PyObject* self, PyObject* target) {
    void* handle = open_handle(self);
    if (!handle) return nullptr;
    Py_buffer view;
    if (!get_contiguous(target, &view, PyBUF_WRITABLE, "readinto argument must be read-write bytes-like object, not '%s'",
                        "readinto argument must be read-write contiguous buffer, not '%s'")) {
        return nullptr;
    }
    char* data = static_cast<char*>(view.buf);
    Py_ssize_t total = 0;
    for (;;) {
        const Py_ssize_t chunk = std::min(view.len - total, kMaxTransfer);
        const Py_ssize_t stored = read_some(handle, data + total, chunk);
        if (stored < 0) {
            PyBuffer_Release(&view);
            return nullptr;
        }
        total += stored;
        if (stored != chunk || total >= view.len) break;
    }
    PyBuffer_Release(&view);
    return PyLong_FromSsize_t(total);
}

// read(size=-1): one managed Read for a size that one transfer can take, else the bulk read.
PyObject* stream_read(PyObject* self, PyObject* args) {
    Py_ssize_t size = -1;
    if (!optional_size(args, "read", &size)) return nullptr;
    void* handle = open_handle(self);
    if (!handle) return nullptr;
    if (size < 0 || size > kMaxTransfer) return fn_stream_read_bytes_impl(handle, size);
    PyObject* buffer = PyBytes_FromStringAndSize(nullptr, size);
    if (!buffer) return nullptr;
    const Py_ssize_t stored = read_some(handle, PyBytes_AS_STRING(buffer), size);
    if (stored < 0) {
        Py_DECREF(buffer);
        return nullptr;
    }
    return resize(&buffer, stored) ? buffer : nullptr;
}

PyObject* stream_readall(PyObject* self, PyObject*) {
    void* handle = open_handle(self);
    if (!handle) return nullptr;
    return fn_stream_read_bytes_impl(handle, -1);
}

PyObject* stream_fileno(PyObject*, PyObject*) {
    PyErr_SetString(PyExc_ValueError, "fileno method is not supported");
    return nullptr;
}

PyObject* stream_isatty(PyObject* self, PyObject*) {
    if (!open_handle(self)) return nullptr;
    Py_RETURN_FALSE;
}

PyObject* stream_enter(PyObject* self, PyObject*) {
    Py_INCREF(self);
    return self;
}

// Disposes and returns None, so that an exception raised in the block propagates; the stream is
// closed afterwards also when Dispose failed.
PyObject* stream_exit(PyObject* self, PyObject*) {
    void* handle = zk::handle_of(self);
    if (!handle) return nullptr;
    ObjectHost::get_instance()->dispose(handle);
    as_stream(self)->closed = 1;
    return zk::result_none();
}

PyObject* stream_closed(PyObject* self, void*) { return PyBool_FromLong(as_stream(self)->closed != 0); }

PyMethodDef stream_methods[] = {
    {"close", stream_close, METH_NOARGS, nullptr},
    {"flush", stream_flush, METH_NOARGS, nullptr},
    {"readable", stream_capability<&PyHost_ph_Stream::can_read>, METH_NOARGS, nullptr},
    {"seekable", stream_capability<&PyHost_ph_Stream::can_seek>, METH_NOARGS, nullptr},
    {"writable", stream_capability<&PyHost_ph_Stream::can_write>, METH_NOARGS, nullptr},
    {"tell", stream_tell, METH_NOARGS, nullptr},
    {"seek", stream_seek, METH_VARARGS, nullptr},
    {"truncate", stream_truncate, METH_VARARGS, nullptr},
    {"write", stream_write, METH_O, nullptr},
    {"writelines", stream_writelines, METH_O, nullptr},
    {"readline", stream_readline, METH_VARARGS, nullptr},
    {"readlines", stream_readlines, METH_VARARGS, nullptr},
    {"readinto", stream_readinto, METH_O, nullptr},
    {"read", stream_read, METH_VARARGS, nullptr},
    {"readall", stream_readall, METH_NOARGS, nullptr},
    {"fileno", stream_fileno, METH_NOARGS, nullptr},
    {"isatty", stream_isatty, METH_NOARGS, nullptr},
    {"get_type", wrapClrObject_get_type, METH_NOARGS, nullptr},
    {"__enter__", stream_enter, METH_NOARGS, nullptr},
    {"__exit__", stream_exit, METH_VARARGS, nullptr},
    ZK_INTEROP_CAST_BUILTINS(stream_spec),
    {nullptr, nullptr, 0, nullptr},
};

PyGetSetDef stream_getset[] = {
    {"closed", stream_closed, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

PyTypeObject make_stream_type() {
    PyTypeObject type = zk::make_interop_type(ZK_QUALIFIED("_wrpgen._interop._StreamWrapper"), stream_methods,
                                              wrpPye_tpsb_stream_tp_new);
    type.tp_basicsize = sizeof(PyShStreamObject);
    type.tp_getset = stream_getset;
    type.tp_iter = wrpPye_bltp_stream_iter;
    type.tp_iternext = wrpPye_bltp_stream_iternext;
    return type;
}

}  // namespace

PyTypeObject wrpPye_tyds_FFFFFFFF_StreamWrapper = make_stream_type();

PyObject* wrpPye_bltp_stream_iter(PyObject* self) {
    if (!seekable_handle(self)) return nullptr;
    Py_INCREF(self);
    return self;
}

PyObject* wrpPye_bltp_stream_iternext(PyObject* self) {
    void* handle = open_handle(self);
    if (!handle) return nullptr;
    PyObject* line = fn_stream_read_line_impl(handle, -1);
    if (line && PyBytes_GET_SIZE(line) == 0) {
        // The end: NULL without an error stops the iteration.
        Py_DECREF(line);
        return nullptr;
    }
    return line;
}
