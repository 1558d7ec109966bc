/*
 * Wraps the operating system's environment, file, path and dynamic-loader calls, and picks runtime
 * folders by version. The version search runs in stages: a directory is listed, names of the form
 * netcoreX.Y are parsed and sorted, and the newest folder that holds the wanted file wins. Loader
 * failures are read back through dlerror, so with_load_error belongs straight after the call that
 * failed.
 */
#include "pal.h"

#include <dirent.h>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace pal {

// An unset variable and one set to empty text both give false and leave `value` empty.
bool getenv(const char* name, std::string& value) {
    const char* text = ::getenv(name);
    value = text ? text : "";
    return !value.empty();
}

// Text without a leading number gives 0, the same as "0" does; "12abc" gives 12.
int to_int(const std::string& text) { return std::atoi(text.c_str()); }

std::string to_error_string(int error_number) { return std::strerror(error_number); }

std::string to_error_string_with_status_code(const std::string& prefix, int32_t status, const std::string& suffix) {
    char hex[16];
    // The cast prints a negative status as its 32-bit pattern: -1 gives 0xffffffff, which fits the
    // buffer with its end zero.
    std::snprintf(hex, sizeof hex, "0x%x", static_cast<uint32_t>(status));
    return prefix + hex + suffix;
}

namespace {
void vprint_line(FILE* stream, const char* format, va_list args) {
    std::vfprintf(stream, format, args);
    std::fputs("\r\n", stream);
    std::fflush(stream);
}
}  // namespace

void out_vprintf(const char* format, va_list args) { vprint_line(stdout, format, args); }
void err_vprintf(const char* format, va_list args) { vprint_line(stderr, format, args); }

// Tests by opening for reading, so a file that exists but cannot be read counts as absent.
bool is_file_exists(const std::string& path) {
    std::ifstream stream(path);
    return stream.good();
}

// A non-empty path gets a '/' whatever it ends with: "a/" and "b" give "a//b". An empty path takes
// the part as it is, so no leading '/' appears.
void path_append(std::string& path, const std::string& part) {
    if (path.empty()) {
        path = part;
    } else {
        path += '/';
        path += part;
    }
}

// "/a/b" gives "/a"; both "a" and "/a" give empty text.
std::string path_get_directory(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool path_is_relative(const std::string& path) { return path.empty() || path[0] != '/'; }

std::string get_entry_point_exe() {
    // The link's target is read into a buffer that grows until the whole path fits.
    std::string path(256, '\0');
    for (;;) {
        ssize_t n = readlink("/proc/self/exe", &path[0], path.size());
        if (n < 0) return std::string();
        // readlink cuts a long target silently and adds no end zero. A count equal to the buffer
        // size may therefore be a cut: 256 of 256 bytes leads to another try with 512.
        if (static_cast<size_t>(n) < path.size()) {
            path.resize(static_cast<size_t>(n));
            break;
        }
        path.resize(path.size() * 2);
    }
    // With a null buffer realpath allocates the result, which is freed here. If it fails, the
    // link's own text is returned.
    if (char* resolved = realpath(path.c_str(), nullptr)) {
        path.assign(resolved);
        std::free(resolved);
    }
    return path;
}

// load_library and get_symbol clear the loader's error text first, so that a failure's text is its own.
void* load_library(const std::string& path) {
    dlerror();
    // RTLD_NOW makes unresolved functions fail here and not at their first call; RTLD_GLOBAL
    // offers the symbols to libraries loaded later.
    return dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
}

bool get_module(const std::string& path, void*& handle) {
    // RTLD_NOLOAD finds only a library that is already loaded, but success still adds a reference
    // that a free_library has to balance.
    handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    return handle != nullptr;
}

void free_library(void* handle) { dlclose(handle); }

void* get_symbol(void* handle, const char* name) {
    dlerror();
    return dlsym(handle, name);
}

std::string with_load_error(std::string what) {
    // dlerror clears the text it returns, so a second call in a row adds nothing.
    if (const char* text = dlerror()) {
        what += ": ";
        what += text;
    }
    return what;
}

std::string join(const std::vector<std::string>& list, char separator, bool unique) {
    std::string result;
    // Pointers suffice because `list` does not change during the loop. The first of equal items
    // keeps its place: a, b, a joined with ':' gives a:b.
    std::vector<const std::string*> seen;
    bool first = true;
    for (const std::string& item : list) {
        if (unique) {
            if (std::any_of(seen.begin(), seen.end(), [&](const std::string* s) { return *s == item; })) continue;
            seen.push_back(&item);
        }
        // A flag is used because an empty `result` does not prove that no item was added: "" and
        // "a" give ":a".
        if (!first) result += separator;
        result += item;
        first = false;
    }
    return result;
}

std::string join_to_full_path(const std::string& base, const std::vector<std::string>& list, char separator) {
    std::string result;
    for (const std::string& item : list) {
        // With base "/r" and separator ':', the items "a" and "/b" give "/r/a:/b" once the
        // trailing separator is removed.
        result += path_is_relative(item) ? build_path(base, item) : item;
        result += separator;
    }
    while (!result.empty() && result.back() == separator) result.pop_back();
    return result;
}

std::string join_folder(const std::string& root, const std::string& name) {
    if (!root.empty() && root.back() == '/') return root + name;
    return root + "/" + name;
}

namespace {
// Lists the sub-folders of a folder in the order the directory yields them; false when the
// folder cannot be opened.
bool list_folders(const std::string& root, std::vector<std::string>& names) {
    DIR* dir = opendir(root.c_str());
    if (!dir) return false;
    while (dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        bool is_dir = entry->d_type == DT_DIR;
        // Some file systems report no entry type, and a link reports itself. stat follows the
        // link, so a link to a folder counts as a folder and a dangling one is left out.
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            struct stat info;
            is_dir = ::stat(join_folder(root, entry->d_name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
        }
        if (is_dir) names.emplace_back(entry->d_name);
    }
    closedir(dir);
    return true;
}
}  // namespace

// `folder` is written only on success; names that are not versions are ignored.
bool get_major_netcore_path(const std::string& root, const std::string& file_name, std::string& folder) {
    std::vector<std::string> names;
    if (!list_folders(root, names)) return false;
    std::vector<NetcoreFolder> candidates;
    for (const std::string& name : names) {
        NetcoreVersion version;
        if (try_parse(name, version)) candidates.push_back(NetcoreFolder{version, name});
    }
    std::stable_sort(candidates.begin(), candidates.end());
    // The ascending order is walked backwards to try the newest first. Versions compare as
    // numbers, so 3.10 comes before 3.9. Of two equal versions, such as netcore3.1 and
    // netcore3.01, the one listed later is tried first.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        std::string candidate = join_folder(root, it->name);
        if (is_file_exists(build_path(candidate, file_name))) {
            folder = candidate;
            return true;
        }
    }
    return false;
}

void get_app_folders(const std::string& root, bool debug, std::vector<std::string>& folders) {
    std::vector<std::string> names;
    if (!list_folders(root, names)) return;
    for (const std::string& name : names) {
        std::string folder = join_folder(root, name);
        if (debug) {
            folder = join_folder(folder, "debug");
            if (!is_file_exists(folder)) continue;
        }
        // This one name goes to the back and the others to the front, so a, pictura, b ends as b,
        // a, pictura. Entries already in `folders` are kept.
        if (name == "pictura") {
            folders.push_back(folder);
        } else {
            folders.insert(folders.begin(), folder);
        }
    }
}

}  // namespace pal

std::string cxxaw_substr(const std::string& text, size_t start, long count) {
    // substr throws for a start beyond the end, so that case is answered here.
    if (start >= text.size()) return std::string();
    std::string part = count < 0 ? text.substr(start) : text.substr(start, static_cast<size_t>(count));
    return std::string(part.c_str());
}

bool cxxaw_isdigitstr(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Accepts exactly one dot: "3.1" gives "3" and "1", while "3" and "3.1.2" are refused. "3." passes
// with an empty second part, which try_parse_int then refuses.
bool split(const std::string& text, std::pair<std::string, std::string>& parts) {
    size_t dot = text.find('.');
    if (dot == std::string::npos || text.find('.', dot + 1) != std::string::npos) return false;
    parts.first = text.substr(0, dot);
    parts.second = text.substr(dot + 1);
    return true;
}

bool try_parse_int(const std::string& text, int32_t& value) {
    if (!cxxaw_isdigitstr(text)) return false;
    value = std::stoi(text);
    return true;
}

// "netcore3.1" leaves "3.1" and gives 3 and 1. "netcoreapp3.1" leaves "app3" before the dot, which
// is not a number, so it is refused. `version` is unchanged on a false result.
bool try_parse(const std::string& folder_name, NetcoreVersion& version) {
    static const std::string prefix = "netcore";
    if (folder_name.size() < prefix.size() || folder_name.compare(0, prefix.size(), prefix) != 0) return false;
    std::pair<std::string, std::string> parts;
    if (!split(cxxaw_substr(folder_name, prefix.size(), -1), parts)) return false;
    int32_t major = 0, minor = 0;
    if (!try_parse_int(parts.first, major) || !try_parse_int(parts.second, minor)) return false;
    version = NetcoreVersion(major, minor);
    return true;
}
