#include "services.h"

#include "host_environment.h"

namespace {
constexpr const char* kExchangeType = "Zelkor.WrpGen.Interop.ExchangeHost";
constexpr const char* kObjectType = "Zelkor.WrpGen.Interop.ObjectHost";
}  // namespace

std::string missing_method_error_message(const char* assembly, const char* type, const char* method, int error) {
    std::string message = "While initializing the host for the '";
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
    for (size_t i = 0; i < count; ++i) {
        int status = host->try_create_delegate(assembly, type, slots[i].method, slots[i].slot);
        if (status != 0) {
            error = missing_method_error_message(assembly, type, slots[i].method, status);
            return false;
        }
    }
    return true;
}

ExchangeHost* ExchangeHost::get_instance() {
    static ExchangeHost exchange;
    return &exchange;
}

bool ExchangeHost::initialize(const char* assembly) {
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

bool ExchangeHost::set_method_ptr(const HostEnvironment* host, const char* method, void** slot) {
    const zk::MethodSlot one{method, slot};
    return zk::bind_methods(host, assembly_name, kExchangeType, &one, 1, error_message);
}

ObjectHost* ObjectHost::get_instance() {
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
    not_valid = !zk::bind_methods(host, assembly_name, kObjectType, slots, sizeof slots / sizeof slots[0], error_message);
}

bool ObjectHost::set_method_ptr(const HostEnvironment* host, const char* method, void** slot) {
    const zk::MethodSlot one{method, slot};
    if (zk::bind_methods(host, assembly_name, kObjectType, &one, 1, error_message)) return true;
    not_valid = true;
    return false;
}
