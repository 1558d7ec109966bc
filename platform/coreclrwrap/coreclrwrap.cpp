// The runtime-wrapper library: five C entry points over CoreCLR's native hosting API.
//
// One copy of this library serves every extension module of a process (the hosts find it again
// with RTLD_NOLOAD under the same path), so the runtime's host handle and domain id live here.
// When the caller's trusted-platform list is empty, the list is built from the assemblies that
// lie beside the runtime library; everything else is probed through APP_PATHS.
//
// The runtime starts without profile-guided tiers (System.Runtime.TieredPGO false) unless the
// caller gives that key. A process of the modules calls into thousands of methods, new ones with
// each kind of edit, and with those tiers each hot method first ran instrumented, several times
// slower, until its final code came: 650 varied edits with three saves each took 2.9-3.3 s with
// them and 2.2 s without, the test suite 12% longer. A process that repeats one edit for minutes
// loses what the profile gives its final code (up to a third on the tightest loops); the
// environment (DOTNET_TieredPGO=1) still decides over this default.
//
// Like the sibling stand-ins, this library has an environment hook for the failure tests:
// ZELKOR_STANDIN_CORECLRWRAP_REFUSE, a comma-separated list of "<type>.<method>" or
// "<assembly>:<type>.<method>" entries, which coreclr_wrap_create_delegate refuses as the runtime
// refuses a method that does not exist. It is read at every binding.
#include <dirent.h>
#include <dlfcn.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#define ZK_WRAP_API extern "C" __attribute__((visibility("default")))

namespace {

using coreclr_initialize_fn = int (*)(const char* exe_path, const char* domain_name, int property_count,
                                      const char** keys, const char** values, void** host_handle,
                                      unsigned int* domain_id);
using coreclr_create_delegate_fn = int (*)(void* host_handle, unsigned int domain_id, const char* assembly,
                                           const char* type, const char* method, void** delegate);
using coreclr_shutdown_fn = int (*)(void* host_handle, unsigned int domain_id);

// HRESULTs this library reports for its own refusals.
constexpr int kNotLoaded = static_cast<int>(0x80004005u);        // E_FAIL
constexpr int kNotInitialized = static_cast<int>(0x8000FFFFu);   // E_UNEXPECTED
constexpr int kBadArgument = static_cast<int>(0x80070057u);      // E_INVALIDARG
// What the runtime reports for a method it cannot find (COR_E_MISSINGMETHOD).
constexpr int kMissingMethod = static_cast<int>(0x80131513u);

struct Runtime {
    void* library = nullptr;
    std::string folder;
    coreclr_initialize_fn initialize = nullptr;
    coreclr_create_delegate_fn create_delegate = nullptr;
    coreclr_shutdown_fn shutdown = nullptr;
    void* host_handle = nullptr;
    unsigned int domain_id = 0;
    bool domain_ready = false;
};

Runtime& runtime() {
    static Runtime instance;
    return instance;
}

bool ends_with(const char* text, const char* suffix) {
    size_t n = std::strlen(text), m = std::strlen(suffix);
    return n >= m && std::strcmp(text + n - m, suffix) == 0;
}

// Every managed assembly of the runtime folder, joined with ':'.
std::string framework_assemblies(const std::string& folder) {
    std::string list;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return list;
    while (dirent* entry = readdir(dir)) {
        if (!ends_with(entry->d_name, ".dll")) continue;
        if (!list.empty()) list += ':';
        list += folder;
        list += '/';
        list += entry->d_name;
    }
    closedir(dir);
    return list;
}

// One entry of the refusal hook; an empty assembly stands for every assembly.
struct Refusal {
    std::string assembly, type, method;
};

// The entries of ZELKOR_STANDIN_CORECLRWRAP_REFUSE. Spaces around an entry are ignored; an entry
// without a type and a method refuses nothing.
std::vector<Refusal> parse_refusals(const char* value) {
    std::vector<Refusal> refusals;
    std::string text = value ? value : "";
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        std::string entry = text.substr(start, end - start);
        start = end + 1;
        size_t first = entry.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        entry = entry.substr(first, entry.find_last_not_of(' ') - first + 1);
        Refusal refusal;
        size_t colon = entry.find(':');
        if (colon != std::string::npos) {
            refusal.assembly = entry.substr(0, colon);
            entry.erase(0, colon + 1);
        }
        size_t dot = entry.rfind('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == entry.size()) continue;
        refusal.type = entry.substr(0, dot);
        refusal.method = entry.substr(dot + 1);
        refusals.push_back(refusal);
    }
    return refusals;
}

// Read at every binding, so that a process may change the refusals between two bindings (the
// tests' warm workers do).
bool refused(const char* assembly, const char* type, const char* method) {
    static std::mutex gate;
    static std::string read;
    static std::vector<Refusal> refusals;
    std::lock_guard<std::mutex> lock(gate);
    const char* value = std::getenv("ZELKOR_STANDIN_CORECLRWRAP_REFUSE");
    if (read != (value ? value : "")) {
        read = value ? value : "";
        refusals = parse_refusals(value);
    }
    for (const Refusal& refusal : refusals) {
        if (refusal.method == method && refusal.type == type &&
            (refusal.assembly.empty() || refusal.assembly == assembly)) {
            return true;
        }
    }
    return false;
}

}  // namespace

ZK_WRAP_API int coreclr_wrap_load(const char* runtime_library_path) {
    Runtime& rt = runtime();
    if (rt.library) return 1;
    if (!runtime_library_path) return 0;
    void* library = dlopen(runtime_library_path, RTLD_NOW | RTLD_LOCAL);
    if (!library) return 0;
    auto initialize = reinterpret_cast<coreclr_initialize_fn>(dlsym(library, "coreclr_initialize"));
    auto create = reinterpret_cast<coreclr_create_delegate_fn>(dlsym(library, "coreclr_create_delegate"));
    auto shutdown = reinterpret_cast<coreclr_shutdown_fn>(dlsym(library, "coreclr_shutdown"));
    if (!initialize || !create || !shutdown) {
        dlclose(library);
        return 0;
    }
    std::string path(runtime_library_path);
    size_t slash = path.rfind('/');
    rt.folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
    rt.library = library;
    rt.initialize = initialize;
    rt.create_delegate = create;
    rt.shutdown = shutdown;
    return 1;
}

ZK_WRAP_API int coreclr_wrap_initialize(const char* exe_path, const char* domain_name, int property_count,
                                        const char** keys, const char** values) {
    Runtime& rt = runtime();
    if (!rt.library) return kNotLoaded;
    if (rt.domain_ready) return 0;
    if (property_count < 0 || (property_count > 0 && (!keys || !values))) return kBadArgument;

    std::vector<const char*> k(keys, keys + property_count);
    std::vector<const char*> v(values, values + property_count);
    std::string tpa;
    bool has_tpa = false, has_pgo = false;
    for (int i = 0; i < property_count; ++i) {
        if (!k[i] || !v[i]) return kBadArgument;
        if (std::strcmp(k[i], "System.Runtime.TieredPGO") == 0) has_pgo = true;
        if (std::strcmp(k[i], "TRUSTED_PLATFORM_ASSEMBLIES") == 0) {
            has_tpa = true;
            if (*v[i] == '\0') {
                tpa = framework_assemblies(rt.folder);
                v[i] = tpa.c_str();
            }
        }
    }
    if (!has_tpa) {
        tpa = framework_assemblies(rt.folder);
        k.push_back("TRUSTED_PLATFORM_ASSEMBLIES");
        v.push_back(tpa.c_str());
    }
    if (!has_pgo) {
        k.push_back("System.Runtime.TieredPGO");
        v.push_back("false");
    }
    int status = rt.initialize(exe_path ? exe_path : "", domain_name ? domain_name : "", static_cast<int>(k.size()),
                               k.data(), v.data(), &rt.host_handle, &rt.domain_id);
    if (status >= 0) {
        rt.domain_ready = true;
        return 0;
    }
    return status;
}

ZK_WRAP_API int coreclr_wrap_create_delegate(const char* assembly, const char* type, const char* method,
                                             void** delegate) {
    Runtime& rt = runtime();
    if (!delegate || !assembly || !type || !method) return kBadArgument;
    *delegate = nullptr;
    if (!rt.domain_ready) return kNotInitialized;
    if (refused(assembly, type, method)) return kMissingMethod;
    int status = rt.create_delegate(rt.host_handle, rt.domain_id, assembly, type, method, delegate);
    return status >= 0 ? 0 : status;
}

ZK_WRAP_API int coreclr_wrap_is_domain_initialized() {
    return runtime().domain_ready ? 1 : 0;
}

ZK_WRAP_API int coreclr_wrap_shutdown() {
    Runtime& rt = runtime();
    if (!rt.domain_ready) return kNotInitialized;
    rt.domain_ready = false;
    return rt.shutdown(rt.host_handle, rt.domain_id);
}
