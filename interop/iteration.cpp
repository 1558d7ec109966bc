#include "iteration.h"

#include <vector>

#include "../host/services.h"
#include "../runtime/clr_object.h"
#include "../runtime/errors.h"
#include "../runtime/guarded.h"
#include "../runtime/markers.h"
#include "../runtime/module_names.h"
#include "../runtime/sibling_capsules.h"
#include "../runtime/type_registry.h"
#include "../runtime/variants.h"
#include "../runtime/wrapper_types.h"

// ---------------------------------------------------------------------------------------------
// Proxies

PyHost_ph_Disposable* PyHost_ph_Disposable::get_instance() {
    static PyHost_ph_Disposable proxy;
    return &proxy;
}

PyHost_ph_Disposable::PyHost_ph_Disposable() { bind_interop("Zelkor.WrpGen.Interop.SiApiDisposable", {}); }

PyHost_ph_Iter* PyHost_ph_Iter::get_instance() {
    static PyHost_ph_Iter proxy;
    return &proxy;
}

PyHost_ph_Iter::PyHost_ph_Iter() {
    bind_interop("Zelkor.WrpGen.Interop.SiApiEnumerator", {{"MoveNext", zk::slot_of(m_move_next)}});
}

PyHost_ph_Iterable* PyHost_ph_Iterable::get_instance() {
    static PyHost_ph_Iterable proxy;
    return &proxy;
}

PyHost_ph_Iterable::PyHost_ph_Iterable() {
    bind_interop("Zelkor.WrpGen.Interop.SiApiEnumerable",
                 {{"GetEnumerator", zk::slot_of(m_get_enumerator)},
                  {"CreateInstanceFromPyIterable", zk::slot_of(m_create_instance_from_py_iterable)}});
}

// ---------------------------------------------------------------------------------------------
// Host states, specs and converters

bool wrpPye_bltp_idisposable_is_not_valid(std::string& message) {
    return zk::proxy_is_not_valid(*PyHost_ph_Disposable::get_instance(), message);
}
bool wrpPye_bltp_iter_is_not_valid(std::string& message) {
    return zk::proxy_is_not_valid(*PyHost_ph_Iter::get_instance(), message);
}
bool wrpPye_bltp_iterable_is_not_valid(std::string& message) {
    return zk::proxy_is_not_valid(*PyHost_ph_Iterable::get_instance(), message);
}

bool wrpPye_uafn_idisposable_invalidate() {
    ZK_HOST_STATE(state, zk::host_state_of(*PyHost_ph_Disposable::get_instance()));
    return zk::raise_if_invalid(state);
}
bool wrpPye_uafn_iter_invalidate() {
    ZK_HOST_STATE(state, zk::host_state_of(*PyHost_ph_Iter::get_instance()));
    return zk::raise_if_invalid(state);
}
bool wrpPye_uafn_iterable_invalidate() {
    ZK_HOST_STATE(state, zk::host_state_of(*PyHost_ph_Iterable::get_instance()));
    return zk::raise_if_invalid(state);
}

namespace {

zk::InteropProxy* disposable_proxy() { return PyHost_ph_Disposable::get_instance(); }
zk::InteropProxy* iter_proxy() { return PyHost_ph_Iter::get_instance(); }
zk::InteropProxy* iterable_proxy() { return PyHost_ph_Iterable::get_instance(); }

const zk::InteropSpec disposable_spec{&wrpPye_tyds_FFFFFFFF_IDisposableWrapper, disposable_proxy,
                                      wrpPye_uafn_idisposable_invalidate, zk::InteropForm::Interface,
                                      "can't build IDisposable value from '%s'", nullptr};
const zk::InteropSpec iter_spec{&wrpPye_tyds_FFFFFFFF_IterWrapper, iter_proxy, wrpPye_uafn_iter_invalidate,
                                zk::InteropForm::Interface, "can't build IEnumerator value from '%s'",
                                zk::lend_iterator};
const zk::InteropSpec iterable_spec{&wrpPye_tyds_FFFFFFFF_IterableWrapper, iterable_proxy,
                                    wrpPye_uafn_iterable_invalidate, zk::InteropForm::Interface,
                                    "can't build IEnumerable value from '%s'", zk::lend_iterable};

}  // namespace

PyObject* wrpPye_tpsb_idisposable_tp_new(PyTypeObject* type, PyObject*, PyObject*) {
    return zk::interop_type_new(disposable_spec, type);
}
PyObject* wrpPye_tpsb_iter_tp_new(PyTypeObject* type, PyObject*, PyObject*) {
    return zk::interop_type_new(iter_spec, type);
}
PyObject* wrpPye_tpsb_iterable_tp_new(PyTypeObject* type, PyObject*, PyObject*) {
    return zk::interop_type_new(iterable_spec, type);
}

int wrpPye_conv_py_to_clr_idisposable(PyObject* obj, VariantArg* out) {
    return zk::interop_to_clr(disposable_spec, obj, out);
}
int wrpPye_conv_py_to_clr_iter(PyObject* obj, VariantArg* out) { return zk::interop_to_clr(iter_spec, obj, out); }
int wrpPye_conv_py_to_clr_iterable(PyObject* obj, VariantArg* out) {
    return zk::interop_to_clr(iterable_spec, obj, out);
}

// ---------------------------------------------------------------------------------------------
// Members and slots

PyObject* wrpPye_bltp_idisposable_enter(PyObject* self, PyObject*) {
    Py_INCREF(self);
    return self;
}

// Disposes and returns None, so that an exception raised in the block propagates.
PyObject* wrpPye_bltp_idisposable_exit(PyObject* self, PyObject*) {
    void* handle = zk::handle_of(self);
    if (!handle) return nullptr;
    ObjectHost::get_instance()->dispose(handle);
    if (PyErr_Occurred()) return nullptr;
    Py_RETURN_NONE;
}

namespace {

PyObject* iter_self(PyObject* self) {
    Py_INCREF(self);
    return self;
}

PyObject* iter_next(PyObject* self) {
    void* handle = zk::handle_of(self);
    if (!handle) return nullptr;
    void* out = nullptr;
    int32_t status = PyHost_ph_Iter::get_instance()->move_next(handle, &out);
    PyObject* item = static_cast<PyObject*>(out);
    if (PyErr_Occurred()) {
        Py_XDECREF(item);
        return nullptr;
    }
    if (status == 0 && item) return item;
    Py_XDECREF(item);
    if (status == 1) {
        PyErr_SetNone(PyExc_StopIteration);
    } else {
        // Returning NULL without an error would read as the end of the iteration.
        PyErr_Format(PyExc_SystemError, "MoveNext failed without an error (%d)", static_cast<int>(status));
    }
    return nullptr;
}

PyMethodDef disposable_methods[] = {
    {"__enter__", wrpPye_bltp_idisposable_enter, METH_NOARGS, nullptr},
    {"__exit__", wrpPye_bltp_idisposable_exit, METH_VARARGS, nullptr},
    {"get_type", wrapClrObject_get_type, METH_NOARGS, nullptr},
    ZK_INTEROP_CAST_BUILTINS(disposable_spec),
    {nullptr, nullptr, 0, nullptr},
};

PyMethodDef iter_methods[] = {
    {"get_type", wrapClrObject_get_type, METH_NOARGS, nullptr},
    ZK_INTEROP_CAST_BUILTINS(iter_spec),
    {nullptr, nullptr, 0, nullptr},
};

PyMethodDef iterable_methods[] = {
    {"get_type", wrapClrObject_get_type, METH_NOARGS, nullptr},
    ZK_INTEROP_CAST_BUILTINS(iterable_spec),
    {nullptr, nullptr, 0, nullptr},
};

PyTypeObject make_iter_type() {
    PyTypeObject type =
        zk::make_interop_type(ZK_QUALIFIED("_wrpgen._interop._IterWrapper"), iter_methods, wrpPye_tpsb_iter_tp_new);
    type.tp_iter = iter_self;
    type.tp_iternext = iter_next;
    return type;
}

PyTypeObject make_iterable_type() {
    PyTypeObject type = zk::make_interop_type(ZK_QUALIFIED("_wrpgen._interop._IterableWrapper"), iterable_methods,
                                              wrpPye_tpsb_iterable_tp_new);
    type.tp_iter = wrpPye_tpsl_iterable_tp_iter;
    return type;
}

}  // namespace

PyTypeObject wrpPye_tyds_FFFFFFFF_IDisposableWrapper = zk::make_interop_type(
    ZK_QUALIFIED("_wrpgen._interop._IDisposableWrapper"), disposable_methods, wrpPye_tpsb_idisposable_tp_new);
PyTypeObject wrpPye_tyds_FFFFFFFF_IterWrapper = make_iter_type();
PyTypeObject wrpPye_tyds_FFFFFFFF_IterableWrapper = make_iterable_type();

PyObject* wrpPye_tpsl_iterable_tp_iter(PyObject* self) {
    void* handle = zk::handle_of(self);
    if (!handle) return nullptr;
    return zk::guarded([&]() -> PyObject* {
        PyObjectOutArg out{nullptr, 0};
        int32_t status = PyHost_ph_Iterable::get_instance()->get_enumerator(handle, &out);
        if (status < 0 || PyErr_Occurred()) {
            if (out.value) ExchangeHost::get_instance()->free_instance(out.value);
            if (!PyErr_Occurred()) PyErr_Format(PyExc_SystemError, "GetEnumerator failed without an error (%d)", status);
            return nullptr;
        }
        // None: the interpreter refuses it as a non-iterator.
        if (!out.value) Py_RETURN_NONE;
        PyTypeObject* type = get_py_type_weak_object_by_arg(out);
        if (!type || !fn_contains_implicit_ifc_markattr(type, &wrpPye_tyds_FFFFFFFF_IterWrapper))
            type = &wrpPye_tyds_FFFFFFFF_IterWrapper;
        return fn_py_clr_type_generic_new(out.value, type);
    });
}
