// zelkor.basekit stand-in: BytesAsStream, a readable, writable and seekable stream over a
// private copy of some bytes.
#define STANDIN_LEAF "basekit"
#define STANDIN_NAME "BASEKIT"
#include "standin_common.h"

namespace {

// An open stream owns one reference to `data` and nothing else. No code here hands that bytearray
// to Python, so no outside buffer can pin it against a resize.
struct StreamObject {
    PyObject_HEAD
    PyObject* data;  // a bytearray of our own; NULL once closed
    Py_ssize_t pos;  // may lie past the end after a seek
};

// Filled through fill_stream_type when the module is initialised; no stream can exist before that.
PyTypeObject stream_type;

StreamObject* as_stream(PyObject* o) { return reinterpret_cast<StreamObject*>(o); }

// The stream when it is open, or NULL with the ValueError set. Called after the arguments are
// converted: a conversion can run Python code that closes the stream.
StreamObject* open_stream(PyObject* self) {
    StreamObject* stream = as_stream(self);
    if (!stream->data) {
        PyErr_SetString(PyExc_ValueError, "I/O operation on closed file.");
        return nullptr;
    }
    return stream;
}

// Bytes between the position and the end, never negative: with 10 bytes, position 4 gives 6 and
// position 15 gives 0. The stream must be open, since a closed one has no data to measure.
Py_ssize_t remaining(const StreamObject* stream) {
    const Py_ssize_t length = PyByteArray_GET_SIZE(stream->data);
    return stream->pos < length ? length - stream->pos : 0;
}

// Meaningful only while remaining() is above 0, and only until the next resize, which may move the
// bytes.
const char* at_pos(const StreamObject* stream) { return PyByteArray_AS_STRING(stream->data) + stream->pos; }

PyObject* stream_new(PyTypeObject* type, PyObject* args, PyObject* kwds) {
    static const char* keywords[] = {"data", nullptr};
    // Zeroed because `data` is optional: without it the buffer stays NULL with length 0, which
    // gives an empty bytearray, and releasing the untouched view does nothing.
    Py_buffer input = {};
    if (!PyArg_ParseTupleAndKeywords(args, kwds, "|y*:BytesAsStream", const_cast<char**>(keywords), &input)) {
        return nullptr;
    }
    // Copied before the view is released, so later changes to the caller's object do not reach the
    // stream.
    PyObject* data = PyByteArray_FromStringAndSize(static_cast<const char*>(input.buf), input.len);
    PyBuffer_Release(&input);
    if (!data) return nullptr;
    PyObject* self = type->tp_alloc(type, 0);
    if (!self) {
        Py_DECREF(data);
        return nullptr;
    }
    // The reference made above passes to the stream. tp_alloc zeroes the object, so the position
    // already stands at 0.
    as_stream(self)->data = data;
    return self;
}

// Works for open and closed streams alike, as Py_CLEAR skips NULL. A bytearray cannot refer back
// to the stream, so the type needs no garbage collector support.
void stream_dealloc(PyObject* self) {
    Py_CLEAR(as_stream(self)->data);
    Py_TYPE(self)->tp_free(self);
}

// read(size=-1): up to size bytes from the position; a negative size or None reads to the end.
PyObject* stream_read(PyObject* self, PyObject* args) {
    PyObject* size_arg = Py_None;
    if (!PyArg_ParseTuple(args, "|O:read", &size_arg)) return nullptr;
    Py_ssize_t size = -1;
    if (size_arg != Py_None) {
        // Takes whatever supports __index__; a number too large for Py_ssize_t raises
        // OverflowError instead of being clipped.
        size = PyNumber_AsSsize_t(size_arg, PyExc_OverflowError);
        // -1 is also a valid argument, so only a pending error tells failure apart.
        if (size == -1 && PyErr_Occurred()) return nullptr;
    }
    StreamObject* stream = open_stream(self);
    if (!stream) return nullptr;
    const Py_ssize_t available = remaining(stream);
    // With 6 bytes left, read(4) gives 4, while read(100) and read(-1) both give 6; at or past the
    // end the size becomes 0.
    if (size < 0 || size > available) size = available;
    // For an empty result the position may lie past the data, so at_pos must not be used then.
    PyObject* out = PyBytes_FromStringAndSize(size ? at_pos(stream) : "", size);
    // The position moves only once the bytes object exists; after a failed allocation the same
    // read can be repeated.
    if (out) stream->pos += size;
    return out;
}

// Fills a writable contiguous buffer in one copy and returns the count, which is 0 at the end of
// the data or for an empty buffer. From here on the view has to be released on every way out.
PyObject* stream_readinto(PyObject* self, PyObject* target) {
    Py_buffer view;
    if (!PyArg_Parse(target, "w*:readinto", &view)) return nullptr;
    StreamObject* stream = open_stream(self);
    if (!stream) {
        PyBuffer_Release(&view);
        return nullptr;
    }
    const Py_ssize_t available = remaining(stream);
    // The smaller of the two lengths: a buffer of 8 bytes with 3 remaining takes 3.
    const Py_ssize_t count = view.len < available ? view.len : available;
    if (count > 0) std::memcpy(view.buf, at_pos(stream), static_cast<size_t>(count));
    stream->pos += count;
    PyBuffer_Release(&view);
    return PyLong_FromSsize_t(count);
}

// Puts count bytes at the position, growing the data as needed; a gap left by a seek past
// the end reads as zeros. Returns 0, or -1 with the error set.
int put_bytes(StreamObject* stream, const void* bytes, Py_ssize_t count) {
    // An empty write changes nothing, even after a seek past the end: the gap is filled only when
    // real bytes follow it.
    if (count == 0) return 0;
    // Compared by subtraction, because pos + count itself could overflow.
    if (stream->pos > PY_SSIZE_T_MAX - count) {
        PyErr_SetString(PyExc_OverflowError, "write past the largest position");
        return -1;
    }
    const Py_ssize_t length = PyByteArray_GET_SIZE(stream->data);
    const Py_ssize_t end = stream->pos + count;
    // Only ever grows the data; overwriting in the middle keeps the tail. On failure the position
    // is unchanged.
    if (end > length && PyByteArray_Resize(stream->data, end) < 0) return -1;
    // Fetched after the resize, which may have moved the storage.
    char* base = PyByteArray_AS_STRING(stream->data);
    // With 3 bytes of data, position 5 and a write of 2, the data grows to 7: bytes 3 and 4 are
    // zeroed here, 5 and 6 take the new bytes, and the position ends at 7.
    if (stream->pos > length) std::memset(base + length, 0, static_cast<size_t>(stream->pos - length));
    std::memmove(base + stream->pos, bytes, static_cast<size_t>(count));
    stream->pos = end;
    return 0;
}

// Writes the whole buffer or fails, so the result is the full length. The closed check and
// put_bytes both set their own error, and every outcome meets at the single release.
PyObject* stream_write(PyObject* self, PyObject* source) {
    Py_buffer view;
    if (PyObject_GetBuffer(source, &view, PyBUF_SIMPLE) < 0) return nullptr;
    StreamObject* stream = open_stream(self);
    PyObject* result = nullptr;
    if (stream && put_bytes(stream, view.buf, view.len) == 0) result = PyLong_FromSsize_t(view.len);
    PyBuffer_Release(&view);
    return result;
}

// seek(offset, whence=0): from the start, the position or the end; a result before the start
// is the start.
PyObject* stream_seek(PyObject* self, PyObject* args) {
    Py_ssize_t offset;
    int whence = 0;
    if (!PyArg_ParseTuple(args, "n|i:seek", &offset, &whence)) return nullptr;
    StreamObject* stream = open_stream(self);
    if (!stream) return nullptr;
    Py_ssize_t base;
    switch (whence) {
        case 0:
            // Only an absolute seek refuses a negative offset; the relative forms clamp below.
            if (offset < 0) return PyErr_Format(PyExc_ValueError, "negative seek value %zd", offset);
            base = 0;
            break;
        case 1:
            base = stream->pos;
            break;
        case 2:
            base = PyByteArray_GET_SIZE(stream->data);
            break;
        default:
            return PyErr_Format(PyExc_ValueError, "invalid whence (%d, should be 0, 1 or 2)", whence);
    }
    // base is never negative, so only a positive offset can overflow the sum.
    if (offset > 0 && base > PY_SSIZE_T_MAX - offset) {
        PyErr_SetString(PyExc_OverflowError, "seek past the largest position");
        return nullptr;
    }
    const Py_ssize_t pos = base + offset;
    // With 10 bytes, seek(-20, 2) gives 0 and seek(5, 2) gives 15; the data does not grow until a
    // write.
    stream->pos = pos < 0 ? 0 : pos;
    return PyLong_FromSsize_t(stream->pos);
}

PyObject* stream_tell(PyObject* self, PyObject*) {
    StreamObject* stream = open_stream(self);
    return stream ? PyLong_FromSsize_t(stream->pos) : nullptr;
}

// Writes go straight to the bytearray, so there is nothing to flush beyond the closed check.
PyObject* stream_flush(PyObject* self, PyObject*) {
    if (!open_stream(self)) return nullptr;
    Py_RETURN_NONE;
}

// Shared by readable, writable and seekable, which raise on a closed stream rather than answer
// False.
PyObject* stream_true(PyObject* self, PyObject*) {
    if (!open_stream(self)) return nullptr;
    Py_RETURN_TRUE;
}

// May be called repeatedly. Dropping the data is what marks the stream closed for open_stream.
PyObject* stream_close(PyObject* self, PyObject*) {
    Py_CLEAR(as_stream(self)->data);
    Py_RETURN_NONE;
}

// Tests the data itself instead of calling open_stream, which would raise for a closed stream.
PyObject* stream_closed(PyObject* self, void*) { return PyBool_FromLong(as_stream(self)->data == nullptr); }

PyMethodDef stream_methods[] = {
    {"read", stream_read, METH_VARARGS, nullptr},
    {"readinto", stream_readinto, METH_O, nullptr},
    {"write", stream_write, METH_O, nullptr},
    {"seek", stream_seek, METH_VARARGS, nullptr},
    {"tell", stream_tell, METH_NOARGS, nullptr},
    {"flush", stream_flush, METH_NOARGS, nullptr},
    {"close", stream_close, METH_NOARGS, nullptr},
    {"readable", stream_true, METH_NOARGS, nullptr},
    {"writable", stream_true, METH_NOARGS, nullptr},
    {"seekable", stream_true, METH_NOARGS, nullptr},
    {},
};

PyGetSetDef stream_getset[] = {
    {"closed", stream_closed, nullptr, nullptr, nullptr},
    {},
};

void fill_stream_type(PyTypeObject* type) {
    type->tp_new = stream_new;
    type->tp_dealloc = stream_dealloc;
    type->tp_methods = stream_methods;
    type->tp_getset = stream_getset;
}

PyModuleDef basekit_module = {
    PyModuleDef_HEAD_INIT, STANDIN_MODULE, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr,
};

}  // namespace

PyMODINIT_FUNC PyInit_basekit() {
    if (standin::check_fail() < 0) return nullptr;
    if (standin::ready_type(&stream_type, STANDIN_MODULE ".BytesAsStream", sizeof(StreamObject), 0,
                            fill_stream_type) < 0) {
        return nullptr;
    }
    PyObject* module = PyModule_Create(&basekit_module);
    if (!module) return nullptr;
    if (PyModule_AddType(module, &stream_type) < 0) {
        Py_DECREF(module);
        return nullptr;
    }
    return module;
}
