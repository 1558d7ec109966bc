// The generic wrappers module of zelkor.zeduva and its element callback table.
#include "../interop/common_wrappers.h"
#include "../runtime/callback_tables.h"
#include "../runtime/errors.h"
#include "../runtime/module_names.h"

namespace {
PyMethodDef wrpPygn_mlmd_FFFFFF_generic_wrappers[] = {{nullptr, nullptr, 0, nullptr}};
PyModuleDef wrpPygn_mlds_FFFFFF_generic_wrappers = {
    PyModuleDef_HEAD_INIT, ZK_QUALIFIED("_wrpgen._generic"), nullptr, -1, wrpPygn_mlmd_FFFFFF_generic_wrappers};

// Thirty element callback tables; each slot fills in as its element family is built.
void* const m_all_pygn_generic_callbacks[30] = {};
}  // namespace

PyObject* wrpPygn_mlit_FFFFFFFF_generic_wrappers() {
    PyObject* module = PyModule_Create2(&wrpPygn_mlds_FFFFFF_generic_wrappers, 1013);
    if (!module) PyShlErr_ModuleInitializationInternalError(-1003, wrpPygn_mlds_FFFFFF_generic_wrappers.m_name);
    return module;
}

void* const* get_all_pygn_generic_callbacks() { return m_all_pygn_generic_callbacks; }
