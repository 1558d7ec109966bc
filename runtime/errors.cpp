#include "errors.h"

#include <exception>
#include <new>

namespace {

void chain_vformat(PyObject* type, const char* format, va_list args) {
    PyObject *old_type, *old_value, *old_tb;
    PyErr_Fetch(&old_type, &old_value, &old_tb);
    PyErr_NormalizeException(&old_type, &old_value, &old_tb);
    if (old_tb && old_value) {
        PyException_SetTraceback(old_value, old_tb);
    }
    Py_XDECREF(old_tb);
    Py_XDECREF(old_type);

    PyErr_FormatV(type, format, args);

    PyObject *new_type, *new_value, *new_tb;
    PyErr_Fetch(&new_type, &new_value, &new_tb);
    PyErr_NormalizeException(&new_type, &new_value, &new_tb);
    if (new_value && old_value) {
        Py_INCREF(old_value);
        PyException_SetCause(new_value, old_value);   // steals; also marks the context suppressed
        PyException_SetContext(new_value, old_value); // steals the fetched reference
    } else {
        Py_XDECREF(old_value);
    }
    PyErr_Restore(new_type, new_value, new_tb);
}

// Chains when an error is pending, else raises plainly.
void chain_or_vformat(PyObject* type, const char* format, va_list args) {
    if (PyErr_Occurred()) {
        chain_vformat(type, format, args);
    } else {
        PyErr_FormatV(type, format, args);
    }
}

void chain_or_format(PyObject* type, const char* format, ...) {
    va_list args;
    va_start(args, format);
    chain_or_vformat(type, format, args);
    va_end(args);
}

}  // namespace

void PyShlErr_ChainFormat(PyObject* type, const char* format, ...) {
    va_list args;
    va_start(args, format);
    chain_vformat(type, format, args);
    va_end(args);
}

void PyShlErr_ModulePyInitError(const char* module, int code) {
    chain_or_format(PyExc_ImportError, "One or more errors occurred while loading the module '%s' (%i)", module, code);
}

void PyShlErr_ModuleInitializationInternalError(int code) {
    chain_or_format(PyExc_ImportError, "Module initialization internal error (%i)", code);
}

void PyShlErr_ModuleInitializationInternalError(int code, const char* name) {
    chain_or_format(PyExc_ImportError, "Module initialization internal error (%i) <%s>", code, name);
}

void PyShlErr_ModuleInitializationInternalError(int code, const char* name1, const char* name2) {
    chain_or_format(PyExc_ImportError, "Module initialization internal error (%i) <%s,%s>", code, name1, name2);
}

void PyShlErr_TypeInitializationInternalError(int code, const char* name) {
    chain_or_format(PyExc_ImportError, "Type initialization internal error (%i) <%s>", code, name);
}

void PyShlErr_TypeInitializationInternalError(int code, const char* name1, const char* name2) {
    chain_or_format(PyExc_ImportError, "Type initialization internal error (%i) <%s,%s>", code, name1, name2);
}

void PyShlErr_CapsuleImportError(const char* capsule) {
    chain_or_format(PyExc_ImportError, "can't import capsule '%s'", capsule);
}

void PyShlErr_UnableToImportModule(const char* module) {
    chain_or_format(PyExc_ImportError,
                    "Unable to import the specified module %s. The module not found or errors occurred while "
                    "initializing it.",
                    module);
}

void PyShlErr_UnableToImportType(PyObject* type_name, const char* module) {
    chain_or_format(PyExc_ImportError,
                    "Unable to import the specified type %U from the module %s. The type not found or errors "
                    "occurred while initializing it.",
                    type_name, module);
}

void PyShlErr_UnableToImportNestedType(const char* owner, PyObject* name) {
    chain_or_format(PyExc_ImportError, "%s does not contain nested type %U", owner, name);
}

void PyShlErr_DependencyImportError(const char* module) {
    chain_or_format(PyExc_ImportError,
                    "Unable to import module dependencies. Cannot import the %s module. The module not found or "
                    "errors occurred while initializing it.",
                    module);
}

void PyShlErr_ChainOrFormat(PyObject* type, const char* text) { chain_or_format(type, text); }

void PyShlErr_EnumTypeInitialization(const char* message, const char* enum_name) {
    PyErr_SetString(PyExc_TypeError, message);
    PyShlErr_ChainFormat(PyExc_ImportError, "enum type '%s' is not initialized", enum_name);
}

void zk_set_error_from_current_exception() {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        PyErr_NoMemory();
    } catch (const std::exception& e) {
        PyErr_SetString(PyExc_RuntimeError, e.what());
    } catch (...) {
        PyErr_SetString(PyExc_RuntimeError, "unknown C++ exception");
    }
}
