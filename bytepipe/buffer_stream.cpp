#include "buffer_stream.h"

#include <cstring>

#include "../runtime/errors.h"
#include "../runtime/numbers.h"

namespace {

using Stream = PyShlBufferStreamObject;

Stream* as_buffer_stream(PyObject* obj) { return reinterpret_cast<Stream*>(obj); }

char* data_of(Stream* self) { return static_cast<char*>(self->view.buf); }

Py_ssize_t remaining_of(Stream* self) { return self->view.len - self->position; }

// The name of an argument's type in messages; None is named as itself.
const char* type_name_or_none(PyObject* obj) { return obj == Py_None ? "None" : Py_TYPE(obj)->tp_name; }

bool holds_view(Stream* self) { return self->buffer_acquired && !self->closed; }

// --- guards --------------------------------------------------------------------------------

bool refuse_closed(Stream* self) {
    if (!self->closed) return false;
    PyErr_SetString(PyExc_ValueError, "I/O operation on closed stream");
    return true;
}

bool refuse_unreadable(Stream* self) {
    if (refuse_closed(self)) return true;
    if (self->readable) return false;
    PyErr_SetString(PyExc_ValueError, "Stream does not support reading");
    return true;
}

bool refuse_unwritable(Stream* self) {
    if (refuse_closed(self)) return true;
    if (self->writable) return false;
    PyErr_SetString(PyExc_ValueError, "Stream does not support writing");
    return true;
}

// Acquires a C-contiguous view of `obj`. Any failure of the exporter is replaced by a TypeError
// with `not_buffer`; a view that is not C-contiguous is released and refused with
// `not_contiguous`. Both formats take the argument's type name.
bool acquire_view(PyObject* obj, Py_buffer* view, int flags, const char* not_buffer, const char* not_contiguous) {
    if (PyObject_GetBuffer(obj, view, flags) < 0) {
        PyErr_Clear();
        PyErr_Format(PyExc_TypeError, not_buffer, type_name_or_none(obj));
        return false;
    }
    if (!PyBuffer_IsContiguous(view, 'C')) {
        PyBuffer_Release(view);
        PyErr_Format(PyExc_TypeError, not_contiguous, type_name_or_none(obj));
        return false;
    }
    return true;
}

// The optional size of read, readline and readlines: at most one positional argument, None or
// an integer. `size` keeps its default when the argument is absent or None.
bool parse_optional_size(PyObject* args, const char* name, Py_ssize_t* size) {
    const Py_ssize_t count = PyTuple_GET_SIZE(args);
    if (fn_check_args_count_out_of_range(count, name, 0, 1)) return false;
    return count == 0 || fn_conv_py_optional_to_ssize_t(args, size);
}

// The end of the line that starts at the position: just past the next 0x0A before `limit`, or
// `limit` itself.
Py_ssize_t line_end(Stream* self, Py_ssize_t limit) {
    if (limit <= self->position) return self->position;
    const char* start = data_of(self) + self->position;
    const void* newline = std::memchr(start, '\n', static_cast<size_t>(limit - self->position));
    return newline ? (static_cast<const char*>(newline) - data_of(self)) + 1 : limit;
}

// Returns the bytes from the position up to `end` and moves the position there.
PyObject* take_bytes(Stream* self, Py_ssize_t end) {
    PyObject* result = PyBytes_FromStringAndSize(data_of(self) + self->position, end - self->position);
    if (result) self->position = end;
    return result;
}

// --- creation, initialisation, destruction -------------------------------------------------

PyObject* buffer_stream_new(PyTypeObject* type, PyObject*, PyObject*) {
    PyObject* obj = type->tp_alloc(type, 0);
    if (!obj) return nullptr;
    Stream* self = as_buffer_stream(obj);
    self->closed = 0;
    self->buffer_acquired = 0;
    self->readable = 0;
    self->writable = 0;
    self->position = 0;
    return obj;
}

// Reads a mode text into the two flags: each of 'r' and 'w' at most once, nothing else, and at
// least one of them.
bool parse_mode(PyObject* mode, int32_t* readable, int32_t* writable) {
    if (!PyUnicode_Check(mode)) {
        PyErr_Format(PyExc_TypeError, "BufferStream() argument 'mode' must be str, not '%s'", Py_TYPE(mode)->tp_name);
        return false;
    }
    Py_ssize_t size = 0;
    const char* text = PyUnicode_AsUTF8AndSize(mode, &size);
    if (!text) return false;
    if (std::strlen(text) != static_cast<size_t>(size)) {
        PyErr_SetString(PyExc_ValueError, "embedded null character");
        return false;
    }
    bool valid = true;
    for (const char* c = text; *c && valid; ++c) {
        int32_t* flag = *c == 'r' ? readable : *c == 'w' ? writable : nullptr;
        if (!flag || *flag) {
            valid = false;
        } else {
            *flag = 1;
        }
    }
    if (!valid || (!*readable && !*writable)) {
        PyErr_Format(PyExc_ValueError, "invalid mode: '%.200s'", text);
        return false;
    }
    return true;
}

// BufferStream(buffer, mode=None). Keywords are not examined. The new state is built aside and
// installed only when complete, so a failing call leaves the stream as it was; a repeated call
// lets go of the buffer held so far and takes every flag from the new arguments.
int buffer_stream_init(PyObject* obj, PyObject* args, PyObject*) {
    Stream* self = as_buffer_stream(obj);
    const Py_ssize_t count = PyTuple_GET_SIZE(args);
    if (fn_check_args_count_out_of_range(count, "BufferStream", 1, 2)) return -1;
    int32_t readable = 0;
    int32_t writable = 0;
    PyObject* mode = count == 2 ? PyTuple_GET_ITEM(args, 1) : Py_None;
    if (mode == Py_None) {
        readable = 1;
    } else if (!parse_mode(mode, &readable, &writable)) {
        return -1;
    }
    Py_buffer view;
    if (!acquire_view(PyTuple_GET_ITEM(args, 0), &view, writable ? PyBUF_WRITABLE : PyBUF_SIMPLE,
                      "BufferStream() argument must be read-write bytes-like object, not '%s'",
                      "BufferStream() argument must be read-write contiguous buffer, not '%s'")) {
        return -1;
    }
    const bool release_old = holds_view(self);
    Py_buffer old = self->view;
    self->view = view;
    self->closed = 0;
    self->buffer_acquired = 1;
    self->readable = readable;
    self->writable = writable;
    self->position = 0;
    if (release_old) PyBuffer_Release(&old);
    return 0;
}

void buffer_stream_dealloc(PyObject* obj) {
    Stream* self = as_buffer_stream(obj);
    if (holds_view(self)) PyBuffer_Release(&self->view);
    Py_TYPE(obj)->tp_free(obj);
}

// --- methods -------------------------------------------------------------------------------

PyObject* buffer_stream_readable(PyObject* obj, PyObject*) {
    if (refuse_closed(as_buffer_stream(obj))) return nullptr;
    return PyBool_FromLong(as_buffer_stream(obj)->readable);
}

PyObject* buffer_stream_seekable(PyObject* obj, PyObject*) {
    if (refuse_closed(as_buffer_stream(obj))) return nullptr;
    Py_RETURN_TRUE;
}

PyObject* buffer_stream_writable(PyObject* obj, PyObject*) {
    if (refuse_closed(as_buffer_stream(obj))) return nullptr;
    return PyBool_FromLong(as_buffer_stream(obj)->writable);
}

PyObject* buffer_stream_fileno(PyObject*, PyObject*) {
    PyErr_SetString(PyExc_ValueError, "fileno method is not supported");
    return nullptr;
}

PyObject* buffer_stream_isatty(PyObject* obj, PyObject*) {
    if (refuse_closed(as_buffer_stream(obj))) return nullptr;
    Py_RETURN_FALSE;
}

PyObject* buffer_stream_read(PyObject* obj, PyObject* args) {
    Stream* self = as_buffer_stream(obj);
    Py_ssize_t size = -1;
    if (!parse_optional_size(args, "read", &size)) return nullptr;
    if (refuse_unreadable(self)) return nullptr;
    const Py_ssize_t remaining = remaining_of(self);
    const Py_ssize_t count = size < 0 || size > remaining ? remaining : size;
    return take_bytes(self, self->position + count);
}

PyObject* buffer_stream_readline(PyObject* obj, PyObject* args) {
    Stream* self = as_buffer_stream(obj);
    Py_ssize_t size = -1;
    if (!parse_optional_size(args, "readline", &size)) return nullptr;
    if (refuse_unreadable(self)) return nullptr;
    const Py_ssize_t limit = size >= 0 && remaining_of(self) > size ? self->position + size : self->view.len;
    return take_bytes(self, line_end(self, limit));
}

PyObject* buffer_stream_readall(PyObject* obj, PyObject*) {
    Stream* self = as_buffer_stream(obj);
    if (refuse_unreadable(self)) return nullptr;
    return take_bytes(self, self->view.len);
}

// The target may be a view of the stream's own buffer, so the copy allows overlap.
PyObject* buffer_stream_readinto(PyObject* obj, PyObject* target) {
    Stream* self = as_buffer_stream(obj);
    if (refuse_unreadable(self)) return nullptr;
    Py_buffer into;
    if (!acquire_view(target, &into, PyBUF_WRITABLE, "readinto argument must be read-write bytes-like object, not '%s'",
                      "readinto argument must be read-write contiguous buffer, not '%s'")) {
        return nullptr;
    }
    const Py_ssize_t remaining = remaining_of(self);
    const Py_ssize_t count = into.len < remaining ? into.len : remaining;
    PyObject* result = PyLong_FromSsize_t(count);
    if (result && count > 0) {
        std::memmove(into.buf, data_of(self) + self->position, static_cast<size_t>(count));
        self->position += count;
    }
    PyBuffer_Release(&into);
    return result;
}

PyObject* buffer_stream_readlines(PyObject* obj, PyObject* args) {
    Stream* self = as_buffer_stream(obj);
    Py_ssize_t hint = -1;
    if (!parse_optional_size(args, "readlines", &hint)) return nullptr;
    if (refuse_unreadable(self)) return nullptr;
    PyObject* lines = PyList_New(0);
    if (!lines) return nullptr;
    PyObject* iterator = PyObject_GetIter(obj);
    if (!iterator) {
        Py_DECREF(lines);
        return nullptr;
    }
    Py_ssize_t total = 0;
    while (PyObject* line = PyIter_Next(iterator)) {
        total += PyBytes_GET_SIZE(line);
        const int appended = PyList_Append(lines, line);
        Py_DECREF(line);
        if (appended < 0) break;
        if (hint > 0 && total > hint) break;
    }
    Py_DECREF(iterator);
    if (PyErr_Occurred()) {
        Py_DECREF(lines);
        return nullptr;
    }
    return lines;
}

// The data may be a view of the stream's own buffer, so the copy allows overlap.
PyObject* buffer_stream_write(PyObject* obj, PyObject* data) {
    Stream* self = as_buffer_stream(obj);
    if (refuse_unwritable(self)) return nullptr;
    Py_buffer from;
    if (!acquire_view(data, &from, PyBUF_SIMPLE, "write argument must be bytes-like object, not '%s'",
                      "write argument must be contiguous buffer, not '%s'")) {
        return nullptr;
    }
    const Py_ssize_t remaining = remaining_of(self);
    const Py_ssize_t count = from.len < remaining ? from.len : remaining;
    PyObject* result = PyLong_FromSsize_t(count);
    if (result && count > 0) {
        std::memmove(data_of(self) + self->position, from.buf, static_cast<size_t>(count));
        self->position += count;
    }
    PyBuffer_Release(&from);
    return result;
}

PyObject* buffer_stream_writelines(PyObject* obj, PyObject* lines) {
    if (refuse_unwritable(as_buffer_stream(obj))) return nullptr;
    PyObject* iterator = PyObject_GetIter(lines);
    if (!iterator) return nullptr;
    while (PyObject* item = PyIter_Next(iterator)) {
        PyObject* written = buffer_stream_write(obj, item);
        Py_DECREF(item);
        if (!written) {
            Py_DECREF(iterator);
            return nullptr;
        }
        Py_DECREF(written);
    }
    Py_DECREF(iterator);
    if (PyErr_Occurred()) return nullptr;
    Py_RETURN_NONE;
}

PyObject* buffer_stream_seek(PyObject* obj, PyObject* args) {
    Stream* self = as_buffer_stream(obj);
    Py_ssize_t offset = 0;
    int whence = 0;
    if (!PyArg_ParseTuple(args, "n|i:seek", &offset, &whence)) return nullptr;
    if (whence < 0 || whence > 2) {
        PyErr_Format(PyExc_ValueError, "invalid whence (%i, should be 0, 1 or 2)", whence);
        return nullptr;
    }
    if (refuse_closed(self)) return nullptr;
    const Py_ssize_t base = whence == 0 ? 0 : whence == 1 ? self->position : self->view.len;
    // The base is never negative, so only a positive offset can leave the range.
    if (offset > PY_SSIZE_T_MAX - base) {
        PyErr_SetString(PyExc_OverflowError, "new position too large");
        return nullptr;
    }
    const Py_ssize_t target = base + offset;
    if (target < 0) {
        PyErr_Format(PyExc_ValueError, "Seeking is attempted before the beginning of the stream %zd", target);
        return nullptr;
    }
    if (target > self->view.len) {
        PyErr_Format(PyExc_ValueError, "Seeking is attempted after the ending of the stream %zd", target);
        return nullptr;
    }
    self->position = target;
    return PyLong_FromSsize_t(target);
}

PyObject* buffer_stream_tell(PyObject* obj, PyObject*) {
    if (refuse_closed(as_buffer_stream(obj))) return nullptr;
    return PyLong_FromSsize_t(as_buffer_stream(obj)->position);
}

PyObject* buffer_stream_truncate(PyObject*, PyObject*) {
    PyErr_SetString(PyExc_ValueError, "truncate method is not supported");
    return nullptr;
}

// Nothing is ever buffered: a no-op on any open stream, also one that cannot write.
PyObject* buffer_stream_flush(PyObject* obj, PyObject*) {
    if (refuse_closed(as_buffer_stream(obj))) return nullptr;
    Py_RETURN_NONE;
}

// close() and __exit__(...): the arguments of __exit__ are ignored, so an exception leaving a
// with block is never suppressed.
PyObject* buffer_stream_close(PyObject* obj, PyObject*) {
    Stream* self = as_buffer_stream(obj);
    if (!self->closed) {
        if (self->buffer_acquired) PyBuffer_Release(&self->view);
        self->closed = 1;
    }
    Py_RETURN_NONE;
}

PyObject* buffer_stream_enter(PyObject* obj, PyObject*) { return Py_NewRef(obj); }

PyObject* buffer_stream_get_closed(PyObject* obj, void*) { return PyBool_FromLong(as_buffer_stream(obj)->closed); }

// --- iteration -----------------------------------------------------------------------------

PyObject* buffer_stream_iter(PyObject* obj) {
    if (refuse_unreadable(as_buffer_stream(obj))) return nullptr;
    return Py_NewRef(obj);
}

// The next line, up to and including 0x0A; the end of the stream ends the iteration.
PyObject* buffer_stream_next(PyObject* obj) {
    Stream* self = as_buffer_stream(obj);
    if (refuse_unreadable(self)) return nullptr;
    const Py_ssize_t end = line_end(self, self->view.len);
    if (end == self->position) return nullptr;
    return take_bytes(self, end);
}

PyMethodDef buffer_stream_methods[] = {
    {"readable", buffer_stream_readable, METH_NOARGS, nullptr},
    {"seekable", buffer_stream_seekable, METH_NOARGS, nullptr},
    {"writable", buffer_stream_writable, METH_NOARGS, nullptr},
    {"fileno", buffer_stream_fileno, METH_NOARGS, nullptr},
    {"isatty", buffer_stream_isatty, METH_NOARGS, nullptr},
    {"read", buffer_stream_read, METH_VARARGS, nullptr},
    {"readline", buffer_stream_readline, METH_VARARGS, nullptr},
    {"readall", buffer_stream_readall, METH_NOARGS, nullptr},
    {"readinto", buffer_stream_readinto, METH_O, nullptr},
    {"readlines", buffer_stream_readlines, METH_VARARGS, nullptr},
    {"write", buffer_stream_write, METH_O, nullptr},
    {"writelines", buffer_stream_writelines, METH_O, nullptr},
    {"seek", buffer_stream_seek, METH_VARARGS, nullptr},
    {"tell", buffer_stream_tell, METH_NOARGS, nullptr},
    {"truncate", buffer_stream_truncate, METH_VARARGS, nullptr},
    {"flush", buffer_stream_flush, METH_NOARGS, nullptr},
    {"close", buffer_stream_close, METH_NOARGS, nullptr},
    {"__enter__", buffer_stream_enter, METH_NOARGS, nullptr},
    {"__exit__", buffer_stream_close, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyGetSetDef buffer_stream_getset[] = {
    {"closed", buffer_stream_get_closed, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

PyTypeObject make_buffer_stream_type() {
    PyTypeObject type = {PyVarObject_HEAD_INIT(nullptr, 0)};
    type.tp_name = "zelkor.bytepipe.BufferStream";
    type.tp_basicsize = sizeof(PyShlBufferStreamObject);
    type.tp_dealloc = buffer_stream_dealloc;
    type.tp_flags = 0;
    type.tp_iter = buffer_stream_iter;
    type.tp_iternext = buffer_stream_next;
    type.tp_methods = buffer_stream_methods;
    type.tp_getset = buffer_stream_getset;
    type.tp_init = buffer_stream_init;
    type.tp_new = buffer_stream_new;
    return type;
}

}  // namespace

PyTypeObject wrpPye_tyds_FFFFFFFF_BufferStream = make_buffer_stream_type();

int PyShAddOn_Init(PyObject* module) {
    PyTypeObject* type = &wrpPye_tyds_FFFFFFFF_BufferStream;
    if (PyType_Ready(type) < 0) {
        PyShlErr_TypeInitializationInternalError(-1015, "zelkor.bytepipe.BufferStream");
        return -1;
    }
    Py_INCREF(type);
    if (PyModule_AddObject(module, "BufferStream", reinterpret_cast<PyObject*>(type)) < 0) {
        PyShlErr_TypeInitializationInternalError(-1014, "zelkor.bytepipe", "zelkor.bytepipe.BufferStream");
        Py_DECREF(type);
        return -1;
    }
    return 0;
}
