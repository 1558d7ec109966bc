#include "host_state.h"

#ifdef ZK_REBINDING
#include <cstdlib>
#include <cstring>
#endif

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

#ifdef ZK_REBINDING
namespace {
zk::ProxyBase* bound_proxies = nullptr;
}
unsigned zk::binding_epoch = 1;
#endif

void zk::ProxyBase::bind(const char* managed_class, const MethodSlot* slots, size_t count) {
    not_valid = !bind_methods(HostEnvironment::instance(), assembly, managed_class, slots, count, error_text);
#ifdef ZK_REBINDING
    if (!registered) {
        registered = true;
        next_bound = bound_proxies;
        bound_proxies = this;
    }
    bound_class = managed_class;
    bound_slots.assign(slots, slots + count);
#endif
}

#ifdef ZK_REBINDING
void zk::rebind_proxies() {
    const char* refusals = std::getenv("ZELKOR_STANDIN_CORECLRWRAP_REFUSE");
    for (ProxyBase* proxy = bound_proxies; proxy; proxy = proxy->next_bound) {
        if (!proxy->not_valid && !(refusals && std::strstr(refusals, proxy->bound_class.c_str()))) continue;
        // As the proxy's first binding found them: nothing bound, then bound in order up to the first failure.
        for (const MethodSlot& slot : proxy->bound_slots) *slot.slot = nullptr;
        proxy->error_text.clear();
        proxy->not_valid = !bind_methods(HostEnvironment::instance(), proxy->assembly, proxy->bound_class.c_str(),
                                         proxy->bound_slots.data(), proxy->bound_slots.size(), proxy->error_text);
    }
    for (ProxyBase* proxy = bound_proxies; proxy; proxy = proxy->next_bound) {
        if (proxy->copy_on_rebind) proxy->copy_on_rebind(*proxy);
    }
    ++binding_epoch;
}

// The tests' warm workers call it through ctypes.
extern "C" __attribute__((visibility("default"))) void zk_test_rebind() { zk::rebind_proxies(); }
#endif

PyHostState zk::host_state_of(const ProxyBase& proxy) {
    PyHostState state;
    if (proxy.is_not_valid()) {
        state.invalid = true;
        state.message = proxy.error_msg();
    }
    return state;
}
