// The file enumerations FileAccess, FileMode and SeekOrigin and their converters.
#pragma once

#include <Python.h>

#include <cstdint>

extern PyTypeObject* wrpPy_tyds_8B64AC59_FileAccess;
extern PyTypeObject* wrpPy_tyds_54938D61_FileMode;
extern PyTypeObject* wrpPy_tyds_D5FD382E_SeekOrigin;

PyObject* wrpPy_eypi_8B64AC59_FileAccess();
PyObject* wrpPy_eypi_54938D61_FileMode();
PyObject* wrpPy_eypi_D5FD382E_SeekOrigin();

int wrpPy_conv_py_to_clr_8B64AC59_FileAccess(PyObject* value, int32_t* out);
int wrpPy_conv_py_to_clr_54938D61_FileMode(PyObject* value, int32_t* out);
int wrpPy_conv_py_to_clr_D5FD382E_SeekOrigin(PyObject* value, int32_t* out);
PyObject* wrpPy_conv_clr_to_py_8B64AC59_FileAccess(int32_t value);
PyObject* wrpPy_conv_clr_to_py_54938D61_FileMode(int32_t value);
PyObject* wrpPy_conv_clr_to_py_D5FD382E_SeekOrigin(int32_t value);
