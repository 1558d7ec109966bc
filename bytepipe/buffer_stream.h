// BufferStream: a binary file object over memory that the caller owns, read, written and
// sought in place through the buffer protocol. It never copies the whole buffer, never grows it
// and calls no managed code.
#pragma once

#include <Python.h>

#include <cstdint>

struct PyShlBufferStreamObject {
    PyObject_HEAD
    Py_buffer view;           // the caller's buffer, held while the stream is open
    int32_t closed;           // the view has been released; final
    int32_t buffer_acquired;  // the initialiser acquired the view
    int32_t readable;
    int32_t writable;
    Py_ssize_t position;      // 0 .. view.len inclusive
};

extern PyTypeObject wrpPye_tyds_FFFFFFFF_BufferStream;

// Readies the type and adds it to `module` as "BufferStream". 0, or -1 with the ImportError set.
int PyShAddOn_Init(PyObject* module);
