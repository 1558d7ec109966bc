// The root module zelkor.zeduva and its namespace modules. Their definitions, tables and the
// initialisation function of each namespace module are generated from the module list.
#pragma once

#include <Python.h>

#include "runtime/enums.h"
#include "runtime/wrapper_types.h"

namespace zk {

struct Namespace;

// A module nested in a namespace module: its attribute there and its record.
struct Nested {
    const char* attribute;
    const Namespace* space;
};

// A module the root builds: its definition, its enumerations and its classes and interfaces (each
// in ascending ordinal order of their names), and the modules nested in it (null-terminated).
struct Namespace {
    PyModuleDef* def;
    const EnumEntry* enums;
    const Registration* types;
    const Nested* nested;
    bool foreign_first;  // ready the other modules' types of the interface sets first
};

// A namespace module of the root: its attribute and its initialisation function.
struct Submodule {
    const char* attribute;
    PyObject* (*init)();
};

extern PyMethodDef kNoModuleMethods[];

// Creates a namespace module with its nested modules and its types; NULL with the error set.
PyObject* create_namespace(const Namespace& space);

}  // namespace zk

// Builds zelkor.zeduva with its descriptor types and namespace sub-modules.
PyObject* wrpPy_mlit_148E3D00_zeduva();
