// Records shared with the managed side. Their layouts are a contract with the interop
// assemblies: fields, widths and offsets must not change.
#pragma once

#include <Python.h>

#include <cstddef>
#include <cstdint>

// A value on its way to the managed side: a kind and one 64-bit value (a handle or a lent
// Python object).
struct VariantArg {
    int32_t kind;
    int64_t value;
};
static_assert(sizeof(VariantArg) == 16 && offsetof(VariantArg, value) == 8, "VariantArg layout");

// A str lent to the managed side in the interpreter's own storage; length -1 is a null string.
struct PyStringArg {
    int32_t length;
    uint32_t width;
    const void* data;
};
static_assert(sizeof(PyStringArg) == 16, "PyStringArg layout");

// A bytes-like object lent to the managed side; length -1 is a null array.
struct PyBytesArg {
    uint32_t acquired;
    int32_t length;
    const void* data;
};
static_assert(sizeof(PyBytesArg) == 16, "PyBytesArg layout");

// A managed object coming back: its handle (or, inside a PyCollectionArg of kind 2, a Python
// object) and the key of its managed type.
struct PyObjectOutArg {
    void* value;
    int64_t type_key;
};
static_assert(sizeof(PyObjectOutArg) == 16, "PyObjectOutArg layout");

// A result that may be a managed object or a Python object: kind 0 class handle, 1 struct
// handle, 2 Python object.
struct PyCollectionArg {
    uint32_t kind;
    PyObjectOutArg out;
};
static_assert(sizeof(PyCollectionArg) == 24 && offsetof(PyCollectionArg, out) == 8, "PyCollectionArg layout");
