/*
 * Binds the managed methods that two singletons call through, and keeps a forked child away from
 * the runtime. enter_runtime_process comes first: it records the runtime's process and arms the
 * guard that bind_methods consults. ExchangeHost::initialize then stores the assembly name, which
 * the ObjectHost constructor reads, so it has to run before the first ObjectHost::get_instance.
 * Binding writes function pointers straight into the singletons' fields, and a failure leaves its
 * text in `error_message`.
 */
#include "services.h"

#include <unistd.h>

#include "host_environment.h"

namespace {
constexpr const char* kExchangeType = "Zelkor.WrpGen.Interop.ExchangeHost";
constexpr const char* kObjectType = "Zelkor.WrpGen.Interop.ObjectHost";
// The key of the runtime's process in the interpreter's dictionary, shared by both modules.
constexpr const char* kRuntimeProcessKey = "zelkor.clr_host.process";
}  // namespace

std::string missing_method_error_message(const char* assembly, const char* type, const char* method, int error) {
    std::string message = "While initializing the host for the '";
    // Null names become empty text, because appending a null pointer to a std::string is
    // undefined.
    message += type ? type : "";
    message += " (Assembly=";
    message += assembly ? assembly : "";
    message += ")' type, an error occurred - Method '";
    message += method ? method : "";
    message += "' not found (error=";
    message += std::to_string(error);
    message += ")";
    return message;
}

bool zk::bind_methods(const HostEnvironment* host, const char* assembly, const char* type, const MethodSlot* slots,
                      size_t count, std::string& error) {
    // Tested before the first delegate is requested, since a forked child cannot reach the
    // runtime.
    if (in_forked_child()) {
        error = forked_child_message();
        return false;
    }
    // Slots bound before a failure stay bound: if the third of five fails, the first two are
    // filled and the last two are untouched.
    for (size_t i = 0; i < count; ++i) {
        int status = host->try_create_delegate(assembly, type, slots[i].method, slots[i].slot);
        if (status != 0) {
            error = missing_method_error_message(assembly, type, slots[i].method, status);
            return false;
        }
    }
    return true;
}

void* zk::raise_forked_child() {
    PyErr_SetString(PyExc_RuntimeError, forked_child_message().c_str());
    return nullptr;
}

bool zk::enter_runtime_process() {
    PyObject* shared = PyInterpreterState_GetDict(PyInterpreterState_Get());
    // PyInterpreterState_GetDict returns null without setting an exception, so one is raised here
    // for the caller.
    if (!shared) {
        PyErr_SetString(PyExc_RuntimeError, "the interpreter has no dictionary for its modules' state");
        return false;
    }
    long runtime_pid = getpid();
    // The reference is borrowed, so it is not released here.
    PyObject* recorded = PyDict_GetItemString(shared, kRuntimeProcessKey);
    if (recorded) {
        runtime_pid = PyLong_AsLong(recorded);
        // -1 is also a valid number, so only a pending exception makes it a failure.
        if (runtime_pid == -1 && PyErr_Occurred()) return false;
    } else {
        PyObject* pid = PyLong_FromLong(runtime_pid);
        const int stored = pid ? PyDict_SetItemString(shared, kRuntimeProcessKey, pid) : -1;
        // The dictionary takes its own reference, so this one is dropped whether or not storing
        // worked; the X form allows for a null `pid`.
        Py_XDECREF(pid);
        if (stored < 0) return false;
    }
    // The recorded process counts, not the current one: in a child 101 forked from process 100,
    // the inherited dictionary gives 100 and the guard is armed with that. Arming has to come
    // before the test below.
    arm_fork_guard(static_cast<pid_t>(runtime_pid), recorded == nullptr);
    if (in_forked_child()) {
        raise_forked_child();
        return false;
    }
    return true;
}

ExchangeHost* ExchangeHost::get_instance() {
    static ExchangeHost exchange;
    return &exchange;
}

bool ExchangeHost::initialize(const char* assembly) {
    // Only the pointer is kept, so the caller's text has to outlive both singletons' use of it.
    assembly_name = assembly;
    const HostEnvironment* host = HostEnvironment::instance();
    // The unraisable builder is bound before the plain one, and FreeInstance twice: once for
    // class handles, once for struct handles.
    const zk::MethodSlot slots[] = {
        {"GetTypeName", zk::slot_of(m_get_type_name)},
        {"SetExceptionCallback", zk::slot_of(m_set_exception_callback)},
        {"SetCatchAndClearErrorCallback", zk::slot_of(m_set_catch_and_clear_error_callback)},
        {"SetU16StrBuilderCallback", zk::slot_of(m_set_u16_bytes_builder_callback)},
        {"SetPyUnraisableStrBuilderCallback", zk::slot_of(m_set_py_unraisable_str_builder)},
        {"SetPyStrBuilderCallback", zk::slot_of(m_set_py_str_builder_callback)},
        {"SetPyBytesBuilderCallback", zk::slot_of(m_set_py_bytes_builder_callback)},
        {"SetPyObjApiCallbacks", zk::slot_of(m_set_py_obj_api_callbacks)},
        {"SetPyStaticCallbacks", zk::slot_of(m_set_py_static_callbacks)},
        {"SetPyGenericCallbacks", zk::slot_of(m_set_py_generic_callbacks)},
        {"FreePendingArgs", zk::slot_of(m_free_pending_args)},
        {"FreeInstance", zk::slot_of(m_free_instance)},
        {"FreeInstance", zk::slot_of(m_free_struct)},
        {"InitServices", zk::slot_of(m_init_services)},
        {"BoxStcTarget", zk::slot_of(m_box_stc_target)},
    };
    return zk::bind_methods(host, assembly, kExchangeType, slots, sizeof slots / sizeof slots[0], error_message);
}

// Binds one further method of the exchange class; initialize must have stored the assembly name
// before.
bool ExchangeHost::set_method_ptr(const HostEnvironment* host, const char* method, void** slot) {
    const zk::MethodSlot one{method, slot};
    return zk::bind_methods(host, assembly_name, kExchangeType, &one, 1, error_message);
}

ObjectHost* ObjectHost::get_instance() {
    // The first call runs the constructor and thus the binding, which later calls do not repeat
    // even if it failed.
    static ObjectHost object;
    return &object;
}

ObjectHost::ObjectHost() : assembly_name(ExchangeHost::get_instance()->get_assembly_name()) {
    const HostEnvironment* host = HostEnvironment::instance();
    const zk::MethodSlot slots[] = {
        {"ToStringOfObj", zk::slot_of(m_to_string_of_obj)}, {"ToStringOfStc", zk::slot_of(m_to_string_of_stc)},
        {"GetHashOfObj", zk::slot_of(m_get_hash_of_obj)},   {"GetHashOfStc", zk::slot_of(m_get_hash_of_stc)},
        {"IsEqualsOfObj", zk::slot_of(m_equals_of_obj)},    {"IsEqualsOfStc", zk::slot_of(m_equals_of_stc)},
        {"IsTypeOf", zk::slot_of(m_is_type_of)},            {"GetTypeName", zk::slot_of(m_get_type_name)},
        {"GetObjType", zk::slot_of(m_get_obj_type)},        {"GetStcType", zk::slot_of(m_get_stc_type)},
        {"Dispose", zk::slot_of(m_dispose)},
    };
    // A constructor returns nothing, so failure is kept in `not_valid`. Callers have to check it
    // before using the slots, some of which may still be null.
    not_valid = !zk::bind_methods(host, assembly_name, kObjectType, slots, sizeof slots / sizeof slots[0], error_message);
}

bool ObjectHost::set_method_ptr(const HostEnvironment* host, const char* method, void** slot) {
    const zk::MethodSlot one{method, slot};
    if (zk::bind_methods(host, assembly_name, kObjectType, &one, 1, error_message)) return true;
    // One failed late binding marks the whole object as not valid, and a later success does not
    // clear that.
    not_valid = true;
    return false;
}
