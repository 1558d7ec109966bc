// The tables of callbacks through which the managed side reads and builds Python values. The
// slot order of every table is shared with the interop assembly.
#pragma once

// The table of tables: read, write, buffer, tpo api, iter, ucol, olist, oseq, rawio, then null.
void* const* get_all_py_wrapper_callbacks();
// The generic element callback tables of this extension.
void* const* get_all_pygn_generic_callbacks();
