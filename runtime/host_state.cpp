#include "host_state.h"

#include "../host/host_environment.h"
#include "errors.h"

void zk::raise_host_state_error(const PyHostState& state) {
    if (in_forked_child()) {
        raise_forked_child();
        return;
    }
    PyErr_SetString(PyExc_TypeError, state.message.c_str());
    if (state.referenced) PyShlErr_ChainFormat(PyExc_TypeError, "one or more refereced type is not initialized");
}

zk::ProxyBase::ProxyBase() : assembly(ExchangeHost::get_instance()->get_assembly_name()) {}

void zk::ProxyBase::bind(const char* managed_class, const MethodSlot* slots, size_t count) {
    not_valid = !bind_methods(HostEnvironment::instance(), assembly, managed_class, slots, count, error_text);
}

PyHostState zk::host_state_of(const ProxyBase& proxy) {
    PyHostState state;
    if (proxy.is_not_valid()) {
        state.invalid = true;
        state.message = proxy.error_msg();
    }
    return state;
}
