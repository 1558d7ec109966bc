// Enumeration classes made as the enum module's functional form makes them, without its work in
// Python for every member.
#pragma once

#include <Python.h>

#include <cstddef>

#include "enums.h"

namespace zk {

// The class that the functional form base(name, [(member name, value), ...]) gives when the
// running Python frame calls it: a new reference; nullptr with an error set on failure; nullptr
// with none when only the functional form can make it (no calling frame or module name, a member
// name the metaclass treats specially, an interpreter whose enum module builds its classes
// otherwise than this file knows).
PyObject* direct_enum_class(PyObject* base, const char* name, const EnumMember* members, size_t count);

}  // namespace zk
