#include "clr_host.h"

#include <Python.h>

#include "../host/host_environment.h"
#include "../host/services.h"
#include "../interop/common_wrappers.h"
#include "../runtime/bytes.h"
#include "../runtime/callback_tables.h"
#include "../runtime/exception_bridge.h"
#include "../runtime/strings.h"

int initialize_clr_host(const std::string& version, const char* assembly, bool debug, const std::string& package,
                        const std::string& module) {
    if (!zk::enter_runtime_process()) return -1;
    HostEnvironment::instance(version.c_str(), debug, package.c_str(), module.c_str(), nullptr, nullptr);

    ExchangeHost* exchange = ExchangeHost::get_instance();
    if (!exchange->initialize(assembly)) {
        PyErr_SetString(PyExc_TypeError, exchange->error_msg().c_str());
        return -1;
    }
    exchange->set_exception_callback(on_clr_exception);
    exchange->set_catch_and_clear_error_callback(fn_catch_and_clear_py_error);
    exchange->set_u16_bytes_builder_callback(reinterpret_cast<U16BufferBuilder>(fn_create_u16_buffer));
    exchange->set_py_str_builder_callback(fn_conv_clr_string_to_py_string);
    exchange->set_py_unraisable_str_builder(fn_conv_clr_string_to_py_unraisable);
    exchange->set_py_obj_api_callbacks(m_py_obj_api_callbacks);
    zk::register_interop_callbacks();
    exchange->set_py_static_callbacks(get_all_py_wrapper_callbacks());
    exchange->set_py_generic_callbacks(get_all_pygn_generic_callbacks());
    exchange->set_py_bytes_builder_callback(fn_conv_clr_bytes_to_py_bytes);
    exchange->init_services();

    ObjectHost* object = ObjectHost::get_instance();
    if (object->is_not_valid()) {
        PyErr_SetString(PyExc_TypeError, object->error_msg().c_str());
        return -1;
    }
    return 0;
}
