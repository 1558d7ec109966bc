// The start-up road shared by the extension modules' entry points.
#pragma once

#include <Python.h>

#include <cstdint>

namespace zk {

// The referenced version of every sibling, and this family's own version and threshold.
extern const int32_t kReferencedVersion[4];

struct StartUp {
    const char* module_name;      // "zelkor.zeduva"
    const char* assembly;         // the interop assembly, a constant
    const char* module_word;      // "zeduva"
    int (*import_capsules)();     // -1009 step
    PyObject* (*build_module)();  // -1006 step
    int (*add_ons)(PyObject*);    // after the common wrappers, no code of its own; may be null
};

// Runs the road and returns the module, or NULL with the start-up ImportError set. No C++
// exception leaves it.
PyObject* run_start_up(const StartUp& road);

}  // namespace zk
