// The types of the generic wrappers module, in the order the module readies and registers them
// (generated from the element table).
#pragma once

#include <Python.h>

namespace zk::gen {

// Which interop types a generic type passes for: an iterator for an enumerator and a disposable,
// an enumerable for an enumerable, an array for a list, a collection and an enumerable, a list for
// an enumerable.
enum class Family { Iter, Iterable, Array, List };

struct Registration {
    const char* name;
    PyTypeObject* type;
    Family family;
};

}  // namespace zk::gen

extern const zk::gen::Registration zk_generic_types[];

// The element readers of the generic conversions, one one-slot table each, in the order that the
// managed side knows (generated).
extern void* const m_all_py_generic_callbacks[30];
