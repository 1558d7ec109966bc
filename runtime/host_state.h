// Proxies of managed classes and the cached validity of a wrapper type's binding.
#pragma once

#include <Python.h>

#include <string>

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
};

}  // namespace zk
