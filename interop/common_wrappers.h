// The common wrapper modules: `_wrpgen` with `_interop` and `_generic`.
#pragma once

#include <Python.h>

PyObject* wrpPye_mlit_FFFFFFFF_interop_wrappers();
// Creates `_wrpgen` and attaches it to `root`; returns it (owned by root) or NULL.
PyObject* wrpPye_mlit_FFFFFFFF_common_wrappers(PyObject* root);
// Each extension builds its own generic module.
PyObject* wrpPygn_mlit_FFFFFFFF_generic_wrappers();

namespace zk {
// Writes the interop functions into the runtime's callback tables (the olist slots that hand a
// managed list, array list or array to Python); called before the host registers the tables.
void register_interop_callbacks();
}  // namespace zk
