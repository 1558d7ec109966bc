// Proxies of managed classes and the cached validity of a wrapper type's binding.
#pragma once

#include <Python.h>

#include <string>
#ifdef ZK_REBINDING
#include <vector>
#endif

#include "../host/services.h"

// Whether a wrapper type can be used: its own binding, or one of a type it refers to, failed.
struct PyHostState {
    bool invalid = false;
    bool referenced = false;
    std::string message;
};

namespace zk {

// Raises the binding TypeError of an invalid state, chained with "one or more refereced type is
// not initialized" when the failure lies in a referenced type; in a forked child, whatever the
// state, the fork guard's RuntimeError.
void raise_host_state_error(const PyHostState& state);

// Raises as above and returns true when the state is invalid or the process a forked child.
inline bool raise_if_invalid(const PyHostState& state) {
    if (!state.invalid && !in_forked_child()) return false;
    raise_host_state_error(state);
    return true;
}

class ProxyBase;
// The state of a type that refers to nothing: its own proxy's binding.
PyHostState host_state_of(const ProxyBase& proxy);

// The common part of every proxy: the assembly, the binding result and its message. A proxy
// binds its entries in order once, in its constructor, and stops at the first that fails.
class ProxyBase {
public:
    bool is_not_valid() const { return not_valid; }
    const std::string& error_msg() const { return error_text; }

protected:
    ProxyBase();
    void bind(const char* managed_class, const MethodSlot* slots, size_t count);

private:
    const char* assembly;
    bool not_valid = false;
    std::string error_text;
#ifdef ZK_REBINDING
    friend void rebind_proxies();
    bool registered = false;
    std::string bound_class;
    std::vector<MethodSlot> bound_slots;
    ProxyBase* next_bound = nullptr;

protected:
    // What a proxy copies from another's entries once bound, done again after every rebinding.
    void (*copy_on_rebind)(ProxyBase& self) = nullptr;
#endif
};

// A proxy that copies entries of another once bound names how, so that a test build copies them
// again when it binds anew (a no-op in other builds).
#ifdef ZK_REBINDING
#define ZK_COPY_ON_REBIND(Proxy, copy) \
    (copy_on_rebind = [](zk::ProxyBase& self) { static_cast<Proxy&>(self).copy(); })
#else
#define ZK_COPY_ON_REBIND(Proxy, copy) ((void)0)
#endif

#ifdef ZK_REBINDING
// A test build lets a process bind again what it bound, so that the tests' warm workers can run a
// test that refuses entries (ZELKOR_STANDIN_CORECLRWRAP_REFUSE) as a fresh process would: every
// proxy that failed, or that the variable's value names, binds its entries anew under the refusals
// in force now, and every host state is worked out anew on its next use.
void rebind_proxies();
// Counts the rebindings: a cached host state belongs to the count it was worked out in.
extern unsigned binding_epoch;
struct CachedHostState {
    unsigned epoch = 0;
    PyHostState state;
};
#define ZK_HOST_STATE(name, ...)                                                   \
    static zk::CachedHostState name##_cache;                                       \
    if (name##_cache.epoch != zk::binding_epoch) {                                 \
        name##_cache.state = __VA_ARGS__;                                          \
        name##_cache.epoch = zk::binding_epoch;                                    \
    }                                                                              \
    const PyHostState& name = name##_cache.state
#else
// A type's host state, worked out on its first use.
#define ZK_HOST_STATE(name, ...) static const PyHostState name = __VA_ARGS__
#endif

}  // namespace zk
