// What every cast built-in does after converting its argument: one call of the managed entry
// ("btp_CastTo", "btp_CastAs" or "btp_ReInterpretObj"), then the value it handed back made into
// an object of the target type by the type's own wrap function. Classes, interfaces and the
// interop wrappers wrap a handle in a new wrapper; enumerations look up the member of a value.
//
// A handle the entry hands back goes to the wrap function exactly when the call succeeded, and
// the wrap function owns it from then on, also when it fails (the wrapper constructor releases it
// then). Any other handle is released here, so that no path keeps or releases one twice.
#pragma once

#include <Python.h>

#include <cstdint>

#include "sibling_capsules.h"

namespace zk {

// Gives a handle that no wrapper took back to the managed side (nothing for a null handle). An
// enumeration's value holds no managed object and needs nothing.
void release_unwrapped(void* handle);
inline void release_unwrapped(int32_t) {}

// The cast result with status 0 and no object.
inline PyObject* empty_cast() { return PyShCastOpResult_New(0, nullptr); }

// Calls `entry(&out)` and makes the cast result: NULL when an error is pending after the call
// (status -1), the empty result for status 0, otherwise the result of the status holding
// `wrap(out)`. A wrap that fails gives NULL with its error (the status and no object if it set
// none).
template <class Out, class Entry, class Wrap>
PyObject* managed_cast(Entry entry, Wrap wrap) {
    Out out{};
    const int32_t status = entry(&out);
    const bool failed = PyErr_Occurred() != nullptr;
    if (failed || status == 0) {
        release_unwrapped(out);
        return failed ? nullptr : empty_cast();
    }
    PyObject* object = wrap(out);
    if (!object) return PyErr_Occurred() ? nullptr : PyShCastOpResult_New(status, nullptr);
    PyObject* result = PyShCastOpResult_New(status, object);
    Py_DECREF(object);
    return result;
}

// `_reinterpret_obj`: calls `entry(&out)`; NULL when an error is pending after the call, otherwise
// `wrap(out)` itself, an instance of the target type rather than a cast result.
template <class Out, class Entry, class Wrap>
PyObject* managed_reinterpret(Entry entry, Wrap wrap) {
    Out out{};
    entry(&out);
    if (PyErr_Occurred()) {
        release_unwrapped(out);
        return nullptr;
    }
    return wrap(out);
}

}  // namespace zk
