#include "start_up.h"

#include <string>

#include "../interop/common_wrappers.h"
#include "../runtime/errors.h"
#include "../runtime/interned.h"
#include "../runtime/sibling_capsules.h"
#include "../runtime/version.h"
#include "clr_host.h"

const int32_t zk::kReferencedVersion[4] = {23, 5, 0, 0};

namespace {

bool add_version(PyObject* module, const char* name, int32_t major, int32_t minor, const char* text) {
    PyObject* version = PyShVersionAttr_Create(major, minor, 0, 0, text);
    if (!version) return false;
    if (PyModule_AddObject(module, name, version) < 0) {
        Py_DECREF(version);
        return false;
    }
    return true;
}

// Each step sets `code` before it runs, so that a failure (or an exception) reports it.
PyObject* road(const zk::StartUp& road, int& code, PyObject*& module) {
    fn_intern_identifiers();
    code = -1009;
    if (road.import_capsules() < 0) return nullptr;
    code = -1008;
    if (zk::import_heapward(road.module_name, zk::kReferencedVersion) < 0) return nullptr;
    code = -1007;
    if (initialize_clr_host(std::string("3.1"), road.assembly, false, std::string("zelkor"),
                            std::string(road.module_word)) < 0) {
        return nullptr;
    }
    code = -1006;
    module = road.build_module();
    if (!module) return nullptr;
    code = -1005;
    if (!wrpPye_mlit_FFFFFFFF_common_wrappers(module)) return nullptr;
    if (road.add_ons) {
        code = 0;
        if (road.add_ons(module) < 0) return nullptr;
    }
    code = -1004;
    if (PyShModule_AddType(module, &wrpPye_tyds_FFFFFFFF_ModuleVersion, "_ModuleVersionType") < 0) return nullptr;
    code = -1001;
    if (!add_version(module, "VERSION", 23, 5, "23.5.0.0")) return nullptr;
    code = -1019;
    if (!add_version(module, "_BACKWARD_COMPATIBILITY_THRESHOLD", 22, 6, "22.6.0.0")) return nullptr;
    PyObject* result = module;
    module = nullptr;
    return result;
}

}  // namespace

PyObject* zk::run_start_up(const StartUp& start) {
    int code = 0;
    PyObject* module = nullptr;
    PyObject* result = nullptr;
    try {
        result = road(start, code, module);
    } catch (...) {
        zk_set_error_from_current_exception();
        result = nullptr;
    }
    if (!result) {
        // An add-on's failure stands as raised; every other step is wrapped with its code.
        if (code != 0) PyShlErr_ModulePyInitError(start.module_name, code);
        Py_XDECREF(module);
    }
    return result;
}
