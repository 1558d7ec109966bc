#include "exception_bridge.h"

#include "errors.h"
#include "interned.h"
#include "strings.h"

void on_clr_exception(PyObject* first, PyObject* second) {
    PyErr_Format(PyExc_RuntimeError, "Proxy error(%U): %U", first ? first : PyWrpIdTraceBack_Unknown,
                 second ? second : PyWrpIdTraceBack_Unknown);
    Py_XDECREF(first);
    Py_XDECREF(second);
}

namespace {

// The traceback module's text of an error, or NULL with the failure pending.
PyObject* traceback_text(PyObject* type, PyObject* value, PyObject* tb) {
    PyObject* module = PyImport_ImportModule("traceback");
    if (!module) {
        if (!PyErr_Occurred()) PyShlErr_UnableToImportModule("traceback");
        return nullptr;
    }
    PyObject* format = PyObject_GetAttr(
        module, tb ? PyWrpIdTraceBack_FormatException : PyWrpIdTraceBack_FormatExceptionOnly);
    Py_DECREF(module);
    if (!format) return nullptr;
    PyObject* lines = nullptr;
    if (PyCallable_Check(format)) {
        lines = tb ? PyObject_CallFunctionObjArgs(format, type, value, tb, nullptr)
                   : PyObject_CallFunctionObjArgs(format, type, value ? value : Py_None, nullptr);
    } else {
        PyErr_Format(PyExc_TypeError, "'%.200s' object is not callable", Py_TYPE(format)->tp_name);
    }
    Py_DECREF(format);
    if (!lines) return nullptr;
    PyObject* text = PyUnicode_Join(PyWrpIdStr_Empty, lines);
    Py_DECREF(lines);
    return text;
}

// "name: value" from the exception's type and value, or NULL when str() fails.
PyObject* fallback_text(PyObject* type, PyObject* value) {
    PyObject* name = PyObject_GetAttr(type, PyWrpIdType_Qualname);
    if (!name || !PyUnicode_Check(name)) {
        Py_XDECREF(name);
        PyErr_Clear();
        name = PyObject_Str(type);
        if (!name) return nullptr;
    }
    PyObject* text = nullptr;
    if (value) {
        PyObject* value_text = PyObject_Str(value);
        if (value_text) {
            text = PyUnicode_FromFormat("%U: %U", name, value_text);
            Py_DECREF(value_text);
        }
    } else {
        text = PyUnicode_FromFormat("%U:", name);
    }
    Py_DECREF(name);
    return text;
}

}  // namespace

int fn_catch_and_clear_py_error(PyObject** out_text, PyStringArg* out_arg) {
    if (!PyErr_Occurred()) return -1;
    PyObject *type, *value, *tb;
    PyErr_Fetch(&type, &value, &tb);
    PyErr_NormalizeException(&type, &value, &tb);
    if (tb && value) PyException_SetTraceback(value, tb);

    PyObject* text = traceback_text(type, value, tb);
    PyObject *aside_type = nullptr, *aside_value = nullptr, *aside_tb = nullptr;
    if (!text) {
        PyErr_Fetch(&aside_type, &aside_value, &aside_tb);
        text = fallback_text(type, value);
    }
    Py_XDECREF(type);
    Py_XDECREF(value);
    Py_XDECREF(tb);

    int result = -1;
    if (text) {
        if (fn_conv_py_string_to_clr_string_value(text, out_arg)) {
            *out_text = text;
            result = 0;
        } else {
            Py_DECREF(text);
        }
    }
    if (aside_type) {
        if (PyErr_Occurred()) {
            Py_XDECREF(aside_type);
            Py_XDECREF(aside_value);
            Py_XDECREF(aside_tb);
        } else {
            PyErr_Restore(aside_type, aside_value, aside_tb);
        }
    }
    if (PyErr_Occurred()) PyErr_WriteUnraisable(PyWrpIdTraceBack_FormatExceptionWarning);
    return result;
}

PyObject* fn_get_py_none() { Py_RETURN_NONE; }
void fn_xinc_ref(PyObject* o) { Py_XINCREF(o); }
void fn_xdec_ref(PyObject* o) { Py_XDECREF(o); }

void* const m_py_obj_api_callbacks[4] = {
    reinterpret_cast<void*>(fn_get_py_none),
    reinterpret_cast<void*>(fn_xinc_ref),
    reinterpret_cast<void*>(fn_xdec_ref),
    nullptr,
};
