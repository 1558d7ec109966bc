// Managed Guid values and uuid.UUID.
//
// A Guid crosses as its 16 bytes in memory order: a 32-bit, a 16-bit and a 16-bit field, each
// little-endian, then 8 single bytes. That is exactly a UUID's "bytes_le", so no byte is
// reordered here.
#pragma once

#include <Python.h>

#include <cstdint>

extern "C" {
// A new UUID, or null with an exception set.
PyObject* fn_conv_clr_guid_to_py_uuid(const uint8_t* bytes);
// "O&" converter: a UUID (subclasses included) into 16 bytes.
int fn_conv_py_uuid_to_clr_guid(PyObject* obj, uint8_t* out);
// A known UUID into 16 bytes. When its bytes_le cannot be read as 16 bytes the output is zero
// and the exception stays pending for the caller's pending-error test.
void fn_conv_py_uuid_to_clr_guid_value(PyObject* uuid, uint8_t* out);

void fn_read_py_guid(PyObject* obj, uint8_t* out);
PyObject* fn_write_py_guid(const uint8_t* value);
}
