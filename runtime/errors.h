// Error reporting: one chaining primitive and the fixed wordings built on it.
#pragma once

#include <Python.h>

// Raises a new exception of `type` whose cause and context are the pending one.
void PyShlErr_ChainFormat(PyObject* type, const char* format, ...);

void PyShlErr_ModulePyInitError(const char* module, int code);
void PyShlErr_ModuleInitializationInternalError(int code);
void PyShlErr_ModuleInitializationInternalError(int code, const char* name);
void PyShlErr_ModuleInitializationInternalError(int code, const char* name1, const char* name2);
void PyShlErr_TypeInitializationInternalError(int code, const char* name);
void PyShlErr_TypeInitializationInternalError(int code, const char* name1, const char* name2);
void PyShlErr_CapsuleImportError(const char* capsule);
void PyShlErr_UnableToImportModule(const char* module);
void PyShlErr_UnableToImportType(PyObject* type_name, const char* module);
void PyShlErr_UnableToImportNestedType(const char* owner, PyObject* name);
void PyShlErr_DependencyImportError(const char* module);
void PyShlErr_ChainOrFormat(PyObject* type, const char* text);
void PyShlErr_EnumTypeInitialization(const char* message, const char* enum_name);

// Sets the Python error for the C++ exception being handled: MemoryError for exhausted memory,
// RuntimeError with the exception's text otherwise. Call only inside a catch block.
void zk_set_error_from_current_exception();
