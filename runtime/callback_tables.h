// The tables of callbacks through which the managed side reads and builds Python values. The
// slot order of every table is shared with the interop assembly.
#pragma once

#include <Python.h>

// The table of tables: read, write, buffer, tpo api, iter, ucol, olist, oseq, rawio, then null.
void* const* get_all_py_wrapper_callbacks();

// The olist slots 8 to 10, through which the managed side hands a list, an array list or an array
// to Python as its interop wrapper (the handle is owned by the result, or released when it cannot
// be made). The interop layer fills them before the tables are registered.
using OlistWriter = PyObject* (*)(void* handle);
void set_olist_wrapper_writers(OlistWriter ilist, OlistWriter arrlist, OlistWriter array);

// The generic element callback tables of this extension.
void* const* get_all_pygn_generic_callbacks();
