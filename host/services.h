// The bound exchange and object services of the interop assembly.
#pragma once

#include <Python.h>

#include <string>

#include "../contracts/records.h"
#include "fork_guard.h"

class HostEnvironment;

// The one wording for a managed entry point that cannot be bound.
std::string missing_method_error_message(const char* assembly, const char* type, const char* method, int error);

namespace zk {
// Binds the methods of one managed class in order, stopping at the first that cannot be bound;
// false with the binding message in `error` then.
struct MethodSlot {
    const char* method;
    void** slot;
};
bool bind_methods(const HostEnvironment* host, const char* assembly, const char* type, const MethodSlot* slots,
                  size_t count, std::string& error);
// The RuntimeError of a process forked from the runtime's (fork_guard.h); null.
void* raise_forked_child();
// At the start of a module, before the runtime is started or joined: records the process that
// starts it where both modules see it (the interpreter's own dictionary, which a forked child
// inherits) and arms the fork guard with it. False with the RuntimeError set in a child forked
// from that process, which must not join the runtime.
bool enter_runtime_process();
template <typename F>
void** slot_of(F& function_pointer) {
    static_assert(sizeof(F) == sizeof(void*), "function pointers are data-pointer sized");
    return reinterpret_cast<void**>(&function_pointer);
}
}  // namespace zk

using ExceptionCallback = void (*)(PyObject* first, PyObject* second);
using CatchAndClearCallback = int (*)(PyObject** text, PyStringArg* arg);
using U16BufferBuilder = void* (*)(const char16_t* data, int32_t count);
using StrBuilder = PyObject* (*)(const char16_t* data, int32_t count);
using BytesBuilder = PyObject* (*)(const char* data, int32_t length);

class ExchangeHost {
public:
    static ExchangeHost* get_instance();
    bool initialize(const char* assembly);
    bool set_method_ptr(const HostEnvironment* host, const char* method, void** slot);
    const char* get_assembly_name() const { return assembly_name; }
    const std::string& error_msg() const { return error_message; }

    std::u16string* get_type_name(void* handle) { return static_cast<std::u16string*>(m_get_type_name(handle)); }
    void set_exception_callback(ExceptionCallback f) { m_set_exception_callback(f); }
    void set_catch_and_clear_error_callback(CatchAndClearCallback f) { m_set_catch_and_clear_error_callback(f); }
    void set_u16_bytes_builder_callback(U16BufferBuilder f) { m_set_u16_bytes_builder_callback(f); }
    void set_py_str_builder_callback(StrBuilder f) { m_set_py_str_builder_callback(f); }
    void set_py_unraisable_str_builder(StrBuilder f) { m_set_py_unraisable_str_builder(f); }
    void set_py_bytes_builder_callback(BytesBuilder f) { m_set_py_bytes_builder_callback(f); }
    void set_py_obj_api_callbacks(void* const* table) { m_set_py_obj_api_callbacks(table); }
    void set_py_static_callbacks(void* const* tables) { m_set_py_static_callbacks(tables); }
    void set_py_generic_callbacks(void* const* tables) { m_set_py_generic_callbacks(tables); }
    void free_pending_args(VariantArg* args, int32_t count) { m_free_pending_args(args, count); }
    // A forked child keeps the parent's objects alive: it cannot reach the runtime to release them.
    void free_instance(void* handle) {
        if (!zk::in_forked_child()) m_free_instance(handle);
    }
    void free_struct(void* handle) {
        if (!zk::in_forked_child()) m_free_struct(handle);
    }
    void init_services() { m_init_services(); }
    void* box_stc_target(void* handle) { return m_box_stc_target(handle); }

private:
    ExchangeHost() = default;
    void* (*m_get_type_name)(void*) = nullptr;
    void (*m_set_exception_callback)(ExceptionCallback) = nullptr;
    void (*m_set_catch_and_clear_error_callback)(CatchAndClearCallback) = nullptr;
    void (*m_set_u16_bytes_builder_callback)(U16BufferBuilder) = nullptr;
    void (*m_set_py_str_builder_callback)(StrBuilder) = nullptr;
    void (*m_set_py_unraisable_str_builder)(StrBuilder) = nullptr;
    void (*m_set_py_bytes_builder_callback)(BytesBuilder) = nullptr;
    void (*m_set_py_obj_api_callbacks)(void* const*) = nullptr;
    void (*m_set_py_static_callbacks)(void* const*) = nullptr;
    void (*m_set_py_generic_callbacks)(void* const*) = nullptr;
    void (*m_free_pending_args)(VariantArg*, int32_t) = nullptr;
    void (*m_free_instance)(void*) = nullptr;
    void (*m_free_struct)(void*) = nullptr;
    void (*m_init_services)() = nullptr;
    void* (*m_box_stc_target)(void*) = nullptr;
    const char* assembly_name = nullptr;
    std::string error_message;
};

class ObjectHost {
public:
    static ObjectHost* get_instance();
    bool set_method_ptr(const HostEnvironment* host, const char* method, void** slot);
    bool is_not_valid() const { return not_valid; }
    const std::string& error_msg() const { return error_message; }

    int32_t to_string_of_obj(void* handle, PyObject** out) { return m_to_string_of_obj(handle, out); }
    int32_t to_string_of_stc(void* handle, PyObject** out) { return m_to_string_of_stc(handle, out); }
    int32_t get_hash_code_of_obj(void* handle) { return m_get_hash_of_obj(handle); }
    int32_t get_hash_code_of_stc(void* handle) { return m_get_hash_of_stc(handle); }
    int32_t equals_of_obj(void* handle, const VariantArg* other) { return m_equals_of_obj(handle, other); }
    int32_t equals_of_stc(void* handle, const VariantArg* other) { return m_equals_of_stc(handle, other); }
    int32_t is_type_of(void* handle, void* type_handle) { return m_is_type_of(handle, type_handle); }
    int32_t get_type_name(const VariantArg* arg, PyObject** out) { return m_get_type_name(arg, out); }
    int32_t get_obj_type(void* handle, void** out) { return m_get_obj_type(handle, out); }
    int32_t get_stc_type(void* handle, void** out) { return m_get_stc_type(handle, out); }
    int32_t dispose(void* handle) { return m_dispose(handle); }

private:
    ObjectHost();
    int32_t (*m_to_string_of_obj)(void*, PyObject**) = nullptr;
    int32_t (*m_to_string_of_stc)(void*, PyObject**) = nullptr;
    int32_t (*m_get_hash_of_obj)(void*) = nullptr;
    int32_t (*m_get_hash_of_stc)(void*) = nullptr;
    int32_t (*m_equals_of_obj)(void*, const VariantArg*) = nullptr;
    int32_t (*m_equals_of_stc)(void*, const VariantArg*) = nullptr;
    int32_t (*m_is_type_of)(void*, void*) = nullptr;
    int32_t (*m_get_type_name)(const VariantArg*, PyObject**) = nullptr;
    int32_t (*m_get_obj_type)(void*, void**) = nullptr;
    int32_t (*m_get_stc_type)(void*, void**) = nullptr;
    int32_t (*m_dispose)(void*) = nullptr;
    const char* assembly_name = nullptr;
    bool not_valid = false;
    std::string error_message;
};
