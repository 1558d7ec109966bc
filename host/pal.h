// The platform layer of the runtime host: environment, paths, files, dynamic loading, joining
// of path lists and error texts, written over the operating system's C interfaces.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pal {

bool getenv(const char* name, std::string& value);
int to_int(const std::string& text);
std::string to_error_string(int error_number);
std::string to_error_string_with_status_code(const std::string& prefix, int32_t status, const std::string& suffix);

void out_vprintf(const char* format, va_list args);
void err_vprintf(const char* format, va_list args);

bool is_file_exists(const std::string& path);
void path_append(std::string& path, const std::string& part);
std::string path_get_directory(const std::string& path);
bool path_is_relative(const std::string& path);
std::string get_entry_point_exe();

inline void build_path_into(std::string&) {}
template <typename Part, typename... Rest>
void build_path_into(std::string& path, const Part& part, const Rest&... rest) {
    path_append(path, std::string(part));
    build_path_into(path, rest...);
}
// A copy of the base with every part appended by path_append.
template <typename... Parts>
std::string build_path(const std::string& base, const Parts&... parts) {
    std::string path(base);
    build_path_into(path, parts...);
    return path;
}

void* load_library(const std::string& path);
bool get_module(const std::string& path, void*& handle);
void free_library(void* handle);
void* get_symbol(void* handle, const char* name);
// `what`, followed by ": " and the dynamic loader's text for its last failure, when it has one.
std::string with_load_error(std::string what);

std::string join(const std::vector<std::string>& list, char separator, bool unique);
inline std::string join_unique(const std::vector<std::string>& list, char separator) {
    return join(list, separator, true);
}
std::string join_to_full_path(const std::string& base, const std::vector<std::string>& list, char separator);

// Joins a root and a folder name with a single '/'.
std::string join_folder(const std::string& root, const std::string& name);

}  // namespace pal

// A copy of at most `count` characters from `start` (count -1: to the end), stopping at an
// embedded zero character.
std::string cxxaw_substr(const std::string& text, size_t start, long count);
bool cxxaw_isdigitstr(const std::string& text);

struct NetcoreVersion {
    int32_t major = -1;
    int32_t minor = -1;
    NetcoreVersion() = default;
    NetcoreVersion(int32_t major_, int32_t minor_) : major(major_), minor(minor_) {}
    bool operator<(const NetcoreVersion& other) const {
        return major != other.major ? major < other.major : minor < other.minor;
    }
};

struct NetcoreFolder {
    NetcoreVersion version;
    std::string name;
    bool operator<(const NetcoreFolder& other) const { return version < other.version; }
};

bool split(const std::string& text, std::pair<std::string, std::string>& parts);
// Throws std::out_of_range for a digit string too large for an int.
bool try_parse_int(const std::string& text, int32_t& value);
bool try_parse(const std::string& folder_name, NetcoreVersion& version);

namespace pal {
bool get_major_netcore_path(const std::string& root, const std::string& file_name, std::string& folder);
void get_app_folders(const std::string& root, bool debug, std::vector<std::string>& folders);
}  // namespace pal
