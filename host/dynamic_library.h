// The owner of one handle of the dynamic loader.
#pragma once

#include <stdexcept>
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

    static bool try_load(const std::string& path, const std::string& name, DynamicLibrary& library);
    static DynamicLibrary load(const std::string& path, const std::string& name);

    template <typename F>
    F get_symbol(const char* name) const {
        if (!handle_) throw std::logic_error("Library was not opened!");
        void* symbol = pal::get_symbol(handle_, name);
        if (!symbol) throw std::runtime_error(std::string("No such symbol: ") + name);
        return reinterpret_cast<F>(symbol);
    }

private:
    bool can_free_ = true;
    void* handle_ = nullptr;
    bool first_load_ = false;
};
