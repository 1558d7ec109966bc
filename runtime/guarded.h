// Keeps C++ exceptions out of CPython: a body that may throw (exhausted memory while binding a
// proxy, say) runs inside a catch-all that turns the exception into the Python error.
#pragma once

#include <Python.h>

#include "errors.h"

namespace zk {

template <typename F>
PyObject* guarded(F body) noexcept {
    try {
        return body();
    } catch (...) {
        zk_set_error_from_current_exception();
        return nullptr;
    }
}

// The managed object of a typeview Object for `_reinterpret_obj`; false with the TypeError set
// when the value is no such object.
bool reinterpret_source(PyObject* value, void** handle);

}  // namespace zk
