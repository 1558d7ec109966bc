/*
 * Starts the .NET runtime for an extension, or joins one that is already running in the process.
 * The first call to instance() settles the folders, loads the wrapper library and resolves its
 * entry points; whichever host actually loaded the wrapper also loads the runtime and creates the
 * domain, while the others just ask whether a domain exists. Delegates can be bound after that,
 * and the destructor attempts the shutdown.
 */
#include "host_environment.h"

#include "fork_guard.h"
#include "host_exception.h"
#include "trace.h"

const char* ZelkorDomainName = "ZelkorCLRHostDomain";

namespace {
constexpr const char* kWrapperName = "libzelkor.embed.coreclrwrap.so";
constexpr const char* kWrapperDebugName = "libzelkor.embed.coreclrwrap.debug.so";
constexpr const char* kRuntimeName = "libcoreclr.so";
}  // namespace

HostEnvironment* HostEnvironment::instance(const char* version, bool debug, const char* package, const char* module,
                                           const char* netcore_dir_override, const char* assembly_dir_override) {
    static HostEnvironment host;
    // If loading the wrapper throws, the next call tries again. Once the wrapper is loaded, a
    // later failure is not retried and the same host is returned as it stands.
    if (!host.wrapper_library.is_loaded()) {
        trace::initialize();
        host.initialize(debug, package, netcore_dir_override, assembly_dir_override);
        if (host.wrapper_library.is_first_load()) {
            host.create_default_app_domain();
        } else {
            // Another host loaded the wrapper first, so creating the domain is left to it and only
            // its state is read.
            host.domain_initialized = host.coreclr_wrap_is_domain_initialized() != 0;
        }
    }
    return &host;
}

void HostEnvironment::initialize(bool debug, const char* package, const char* netcore_dir_override,
                                 const char* assembly_dir_override) {
    trace::info("Initializing .NET Core host...");
    entry_point_exe = pal::get_entry_point_exe();
    is_debug = debug;
    const std::string wrapper_name = get_libcoreclr_wrap_name();
    const std::string exe_folder = pal::path_get_directory(entry_point_exe);
    // A null package gives an empty suffix; a package "abc" makes the lookup below read
    // NETCORE_WRAPPER_NETCORE_DIR_abc.
    const std::string package_word = package ? package : "";

    std::string value;
    // The override wins unchecked. Otherwise the variable must be set and also lead to a usable
    // directory; if either fails, the executable's folder is used.
    if (netcore_dir_override) {
        netcore_dir = netcore_dir_override;
    } else if (!pal::getenv(("NETCORE_WRAPPER_NETCORE_DIR_" + package_word).c_str(), value) ||
               !pal::get_major_netcore_path(value, kWrapperName, netcore_dir)) {
        netcore_dir = exe_folder;
    }
    trace::info("NETCORE_DIR: '%s'", netcore_dir.c_str());

    std::vector<std::string> folders;
    // An override counts as one folder, while the variable may expand to several.
    if (assembly_dir_override) {
        folders.emplace_back(assembly_dir_override);
    } else if (pal::getenv(("NETCORE_WRAPPER_ASSEMBLY_DIR_" + package_word).c_str(), value)) {
        pal::get_app_folders(value, debug, folders);
    } else {
        folders.push_back(exe_folder);
    }
    // The runtime's folder goes last, after the application's own: {"/app"} with netcore_dir "/rt"
    // becomes {"/app", "/rt"}. If both are the executable's folder, it appears once.
    complete_app_folders(folders, netcore_dir);
    app_paths = pal::join(folders, ':', false);
    trace::info("PRODUCT_ASSEMBLY_DIR: '%s'", app_paths.c_str());

    const std::string wrapper_path = pal::build_path(netcore_dir, wrapper_name);
    trace::verbose("Loading: '%s'", wrapper_path.c_str());
    wrapper_library = DynamicLibrary::load(wrapper_path, wrapper_name);
    trace::info("wrap dll loaded");
    // Keeps the library mapped for the rest of the process, since the function pointers resolved
    // below point into it. The flag is set after the assignment because moving a DynamicLibrary
    // does not carry it over.
    wrapper_library.set_can_free(false);

    // Each lookup throws if its export is missing, leaving the later pointers null; hence the null
    // checks in the methods that call them.
    coreclr_wrap_initialize = wrapper_library.get_symbol<wrap_initialize_fn>("coreclr_wrap_initialize");
    coreclr_wrap_create_delegate = wrapper_library.get_symbol<wrap_create_delegate_fn>("coreclr_wrap_create_delegate");
    coreclr_wrap_shutdown = wrapper_library.get_symbol<wrap_shutdown_fn>("coreclr_wrap_shutdown");
    coreclr_wrap_is_domain_initialized =
        wrapper_library.get_symbol<wrap_is_domain_initialized_fn>("coreclr_wrap_is_domain_initialized");

    if (wrapper_library.is_first_load()) {
        auto coreclr_wrap_load = wrapper_library.get_symbol<wrap_load_fn>("coreclr_wrap_load");
        const std::string runtime_path = pal::build_path(netcore_dir, kRuntimeName);
        trace::verbose("Loading2: '%s'", runtime_path.c_str());
        // Zero means failure here, the reverse of coreclr_wrap_initialize, where zero is success.
        if (coreclr_wrap_load(runtime_path.c_str()) == 0) {
            const std::string message = pal::with_load_error("Failed to load the runtime '" + runtime_path +
                                                             "' through the wrapper library '" + wrapper_path + "'");
            trace::verbose("%s", message.c_str());
            throw HostException(message);
        }
    }
    trace::info(".NET Core host ready.");
}

bool HostEnvironment::create_default_app_domain() {
    if (domain_initialized) return false;
    trace::info("Creating default AppDomain...");
    trace::verbose("APP_PATH: '%s'", app_paths.c_str());
    trace::verbose("APP_NI_PATHS: '%s'", app_paths.c_str());
    trace::verbose("NATIVE_DLL_SEARCH_DIRECTORIES: '%s'", app_paths.c_str());
    // Keys and values are matched by position, and the 5 passed below must equal the length of
    // both arrays.
    const char* keys[] = {"TRUSTED_PLATFORM_ASSEMBLIES", "APP_PATHS", "APP_NI_PATHS", "NATIVE_DLL_SEARCH_DIRECTORIES",
                          "AppDomainCompatSwitch"};
    const char* values[] = {"", app_paths.c_str(), app_paths.c_str(), app_paths.c_str(),
                            "UseLatestBehaviorWhenTFMNotSpecified"};
    int status = coreclr_wrap_initialize(entry_point_exe.c_str(), ZelkorDomainName, 5, keys, values);
    if (status != 0) {
        // The cast keeps the bit pattern of a negative status: -1 becomes 4294967295.
        throw HostException(static_cast<uint32_t>(status),
                            pal::to_error_string_with_status_code("coreclr_initialize failed - status:", status, ""));
    }
    domain_initialized = true;
    // Must follow a successful initialize, since it records the signal handlers the runtime has
    // just installed. It has no effect unless arm_fork_guard noted the earlier ones.
    zk::note_runtime_started();
    trace::info("Default AppDomain ready.");
    return true;
}

int HostEnvironment::try_create_delegate(const char* assembly, const char* type, const char* method,
                                         void** out) const {
    // A start that failed half-way leaves the entry unresolved; report that as a binding error.
    if (!coreclr_wrap_create_delegate) return -1;
    return coreclr_wrap_create_delegate(assembly, type, method, out);
}

int HostEnvironment::try_shutdown_default_app_domain() {
    // A forked child leaves the parent's runtime alone: its shutdown would wait for threads that
    // only the parent has.
    if (!coreclr_wrap_shutdown || !domain_initialized || zk::in_forked_child()) return -1;
    // Stays -1 for a host that merely joined the domain; only the one that first loaded the
    // wrapper shuts the runtime down. The result is then 0 whatever status the runtime returned,
    // which is only traced.
    int result = -1;
    if (wrapper_library.is_loaded() && wrapper_library.is_first_load()) {
        trace::info("Shutdowning .NET Core host...");
        int status = coreclr_wrap_shutdown();
        trace::info(".NET Core host is down: %d", status);
        result = 0;
    }
    // Cleared for joined hosts too, so a second call, such as the destructor's after an explicit
    // shutdown, returns -1 at the check above.
    domain_initialized = false;
    return result;
}

const char* HostEnvironment::get_libcoreclr_wrap_name() const { return is_debug ? kWrapperDebugName : kWrapperName; }

void HostEnvironment::complete_app_folders(std::vector<std::string>& folders, const std::string& folder) {
    for (const std::string& existing : folders) {
        // Compares exact text, so "/rt" and "/rt/" count as different folders.
        if (existing == folder) return;
    }
    folders.push_back(folder);
}

// Runs at process exit for the static host. An exception leaving a destructor would terminate the
// process, so all are swallowed.
HostEnvironment::~HostEnvironment() {
    try {
        try_shutdown_default_app_domain();
    } catch (...) {
    }
}
