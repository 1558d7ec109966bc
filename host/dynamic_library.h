// The owner of one handle of the dynamic loader.
#pragma once

#include <string>

#include "pal.h"

class DynamicLibrary {
public:
    DynamicLibrary() = default;
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;
    DynamicLibrary(DynamicLibrary&& other) noexcept;
    DynamicLibrary& operator=(DynamicLibrary&& other) noexcept;
    ~DynamicLibrary() { free(); }

    // Closes the handle if one is held and may be closed; true when a handle was held.
    bool free();
    void set_can_free(bool can_free) { can_free_ = can_free; }
    bool is_first_load() const { return first_load_; }
    bool is_loaded() const { return handle_ != nullptr; }

    const std::string& path() const { return path_; }

    // On failure, `error` (when given) receives the text naming the path and the loader's error.
    static bool try_load(const std::string& path, const std::string& name, DynamicLibrary& library,
                         std::string* error = nullptr);
    // Throws a HostException with that text when the library cannot be loaded.
    static DynamicLibrary load(const std::string& path, const std::string& name);

    // Throws a HostException naming the export and the library when the export is missing.
    template <typename F>
    F get_symbol(const char* name) const {
        return reinterpret_cast<F>(require_symbol(name));
    }

private:
    void* require_symbol(const char* name) const;

    bool can_free_ = true;
    void* handle_ = nullptr;
    std::string path_;
    bool first_load_ = false;
};
