// The runtime host of one extension module: finds the runtime and the assembly folders, loads
// the runtime-wrapper library and through it the runtime, creates or joins the default domain,
// and binds managed static methods to native function pointers.
#pragma once

#include <string>
#include <vector>

#include "dynamic_library.h"

extern "C" const char* ZelkorDomainName;

class HostEnvironment {
public:
    using wrap_load_fn = int (*)(const char* runtime_library_path);
    using wrap_initialize_fn = int (*)(const char* exe_path, const char* domain_name, int property_count,
                                       const char** keys, const char** values);
    using wrap_create_delegate_fn = int (*)(const char* assembly, const char* type, const char* method,
                                            void** out);
    using wrap_shutdown_fn = int (*)();
    using wrap_is_domain_initialized_fn = int (*)();

    // The host of this extension; the first call that finds no wrapper library starts it (and
    // throws when that fails). Later calls return it at once and ignore their arguments, which
    // may then be null.
    static HostEnvironment* instance(const char* version = nullptr, bool debug = false, const char* package = nullptr,
                                     const char* module = nullptr, const char* netcore_dir_override = nullptr,
                                     const char* assembly_dir_override = nullptr);

    // 0 when the static method was bound to *out; any other value is the runtime's error number.
    int try_create_delegate(const char* assembly, const char* type, const char* method, void** out) const;

    bool create_default_app_domain();
    int try_shutdown_default_app_domain();
    const char* get_libcoreclr_wrap_name() const;
    static void complete_app_folders(std::vector<std::string>& folders, const std::string& folder);

    const std::string& get_netcore_dir() const { return netcore_dir; }
    const std::string& get_app_paths() const { return app_paths; }
    bool is_domain_initialized() const { return domain_initialized; }

    ~HostEnvironment();

private:
    HostEnvironment() = default;
    void initialize(bool debug, const char* package, const char* netcore_dir_override,
                    const char* assembly_dir_override);

    std::string entry_point_exe;
    std::string netcore_dir;
    std::string app_paths;
    DynamicLibrary wrapper_library;
    wrap_initialize_fn coreclr_wrap_initialize = nullptr;
    wrap_create_delegate_fn coreclr_wrap_create_delegate = nullptr;
    wrap_shutdown_fn coreclr_wrap_shutdown = nullptr;
    wrap_is_domain_initialized_fn coreclr_wrap_is_domain_initialized = nullptr;
    bool domain_initialized = false;
    bool is_debug = false;
};
