#include "rawio.h"

#include "bytes.h"
#include "errors.h"
#include "interned.h"
#include "numbers.h"

namespace {

// Calls stream.<method>(memoryview) over the lent memory and ends the loan when the method
// returns, so that a memoryview (or a slice of it) that the stream kept no longer reaches the
// memory. The stream gets a memoryview of bytes, as io's own streams do, so that len, slicing and
// slice assignment work. Returns the answer (new reference) or NULL with the error pending.
PyObject* call_with_view(PyObject* stream, PyObject* method, void* data, int32_t count, bool readonly) {
    PyObject* view = fn_create_shlbuffer_view(data, count, readonly ? 1 : 0);
    if (!view) return nullptr;
    PyObject* bytes = PyMemoryView_FromObject(view);
    PyObject* answer = bytes ? PyObject_CallMethodOneArg(stream, method, bytes) : nullptr;
    Py_XDECREF(bytes);
    // Ending the loan runs Python code (a memoryview the failed call's traceback keeps is found
    // through gc), which must not start with an error pending; the call's own error is the one
    // reported, also when ending the loan fails too.
    PyObject *type = nullptr, *value = nullptr, *traceback = nullptr;
    if (!answer) PyErr_Fetch(&type, &value, &traceback);
    const bool ended = fn_release_shlbuffer_view(view) >= 0;
    if (!answer) {
        if (!ended) PyErr_Clear();
        PyErr_Restore(type, value, traceback);
    } else if (!ended) {
        Py_CLEAR(answer);
    }
    Py_DECREF(view);
    return answer;
}

// The byte count a write or readinto of `requested` bytes answered: 0 for None, -1 on a failure.
// A count outside 0 .. requested is refused with OSError, in the words of io's buffered streams.
int32_t count_of(PyObject* answer, int32_t requested, const char* method) {
    if (!answer) return -1;
    int64_t count = 0;
    bool converted = answer == Py_None || fn_conv_py_long_to_clr_int64(answer, &count);
    Py_DECREF(answer);
    if (!converted) return -1;
    if (count < 0 || count > requested) {
        PyErr_Format(PyExc_OSError, "raw %s() returned invalid length %lld (should have been between 0 and %d)",
                     method, static_cast<long long>(count), static_cast<int>(requested));
        return -1;
    }
    return static_cast<int32_t>(count);
}

int64_t int64_of(PyObject* answer) {
    if (!answer) return -1;
    int64_t value = 0;
    if (!fn_conv_py_long_to_clr_int64(answer, &value)) value = -1;
    Py_DECREF(answer);
    return value;
}

// Exactly a bool: 1 or 0; -1 with TypeError "can't build bool from '%s'" otherwise.
int exact_bool(PyObject* value) {
    if (!PyBool_Check(value)) {
        PyErr_Format(PyExc_TypeError, "can't build bool from '%s'", Py_TYPE(value)->tp_name);
        return -1;
    }
    return value == Py_True ? 1 : 0;
}

// 1 closed, 0 open, -1 with the chained error.
int closed_test(PyObject* stream) {
    PyObject* closed = PyObject_GetAttr(stream, PyWrpIdRawIo_Closed);
    int result = closed ? exact_bool(closed) : -1;
    Py_XDECREF(closed);
    if (result < 0) PyShlErr_ChainFormat(PyExc_TypeError, "An error occurred while checking if the stream is closed");
    return result;
}

int32_t ask(PyObject* stream, PyObject* method) {
    int closed = closed_test(stream);
    if (closed != 0) return closed > 0 ? 0 : -1;
    PyObject* answer = PyObject_CallMethodNoArgs(stream, method);
    if (!answer) return -1;
    int result = exact_bool(answer);
    Py_DECREF(answer);
    return result;
}

}  // namespace

int32_t fn_clbk_rawio_write(PyObject* stream, const void* data, int32_t count) {
    return count_of(call_with_view(stream, PyWrpIdRawIo_Write, const_cast<void*>(data), count, true), count, "write");
}

int32_t fn_clbk_rawio_write_byte(PyObject* stream, int32_t byte) {
    unsigned char one = static_cast<unsigned char>(byte & 0xff);
    return fn_clbk_rawio_write(stream, &one, 1);
}

int32_t fn_clbk_rawio_read(PyObject* stream, void* buffer, int32_t count) {
    return count_of(call_with_view(stream, PyWrpIdRawIo_ReadInto, buffer, count, false), count, "readinto");
}

int32_t fn_clbk_rawio_readbyte(PyObject* stream) {
    unsigned char one = 0;
    PyObject* answer = call_with_view(stream, PyWrpIdRawIo_ReadInto, &one, 1, false);
    if (!answer) return -2;
    if (answer == Py_None) {
        Py_DECREF(answer);
        PyErr_SetString(PyExc_OSError, "no bytes are available for reading");
        return -2;
    }
    int32_t count = count_of(answer, 1, "readinto");
    if (count < 0) return -2;
    return count == 0 ? -1 : one;
}

int64_t fn_clbk_rawio_seek(PyObject* stream, int64_t offset, int32_t whence) {
    return int64_of(PyObject_CallMethod(stream, "seek", "Li", static_cast<long long>(offset), whence));
}

int32_t fn_clbk_rawio_flush(PyObject* stream) {
    PyObject* answer = PyObject_CallMethodNoArgs(stream, PyWrpIdRawIo_Flush);
    if (!answer) return -1;
    Py_DECREF(answer);
    return 0;
}

void fn_clbk_rawio_close(PyObject* stream) {
    PyObject *type, *value, *tb;
    PyErr_Fetch(&type, &value, &tb);
    PyObject* answer = PyObject_CallMethodNoArgs(stream, PyWrpIdRawIo_Close);
    if (answer) {
        Py_DECREF(answer);
    } else {
        PyErr_WriteUnraisable(stream);
    }
    PyErr_Restore(type, value, tb);
}

int32_t fn_clbk_rawio_readable(PyObject* stream) { return ask(stream, PyWrpIdRawIo_Readable); }
int32_t fn_clbk_rawio_writable(PyObject* stream) { return ask(stream, PyWrpIdRawIo_Writable); }
int32_t fn_clbk_rawio_seekable(PyObject* stream) { return ask(stream, PyWrpIdRawIo_Seekable); }

int64_t fn_clbk_rawio_tell(PyObject* stream) { return int64_of(PyObject_CallMethodNoArgs(stream, PyWrpIdRawIo_Tell)); }

int64_t fn_clbk_rawio_length(PyObject* stream) {
    int closed = closed_test(stream);
    if (closed != 0) return closed > 0 ? -3 : -1;
    int64_t length = -1;
    PyObject* seekable = PyObject_CallMethodNoArgs(stream, PyWrpIdRawIo_Seekable);
    int can_seek = seekable ? exact_bool(seekable) : -1;
    Py_XDECREF(seekable);
    if (can_seek == 0) return -2;
    if (can_seek > 0) {
        PyObject* current = PyObject_CallMethod(stream, "seek", "ii", 0, 1);
        PyObject* end = current ? PyObject_CallMethod(stream, "seek", "ii", 0, 2) : nullptr;
        PyObject* back = end ? PyObject_CallMethodOneArg(stream, PyWrpIdRawIo_Seek, current) : nullptr;
        if (back) {
            length = int64_of(end);
        } else {
            Py_XDECREF(end);
        }
        Py_XDECREF(back);
        Py_XDECREF(current);
    }
    if (length < 0) {
        PyShlErr_ChainFormat(PyExc_TypeError, "While calculating the length of the stream, an error occurred.");
        return -1;
    }
    return length;
}
