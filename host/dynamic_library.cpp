/*
 * Loads shared libraries through the pal layer and keeps each handle with a single owner that
 * closes it on destruction unless closing was switched off. Loading prefers a module already
 * present in the process and records whether this object brought it in, which callers use to
 * decide who initializes it. The throwing load builds on try_load, and exports are looked up only
 * once a handle is held.
 */
#include "dynamic_library.h"

#include <stdexcept>

#include "host_exception.h"
#include "trace.h"

DynamicLibrary::DynamicLibrary(DynamicLibrary&& other) noexcept
    : handle_(other.handle_), path_(std::move(other.path_)), first_load_(other.first_load_) {
    // Without this the source's destructor would close the handle that the new object now owns.
    other.handle_ = nullptr;
}

DynamicLibrary& DynamicLibrary::operator=(DynamicLibrary&& other) noexcept {
    // On self-assignment, free() would close the very handle about to be kept.
    if (this != &other) {
        free();
        handle_ = other.handle_;
        path_ = std::move(other.path_);
        first_load_ = other.first_load_;
        other.handle_ = nullptr;
    }
    return *this;
}

bool DynamicLibrary::free() {
    // The result says whether a handle was held, not whether it was closed: with can_free_ false
    // it returns true and the handle stays in place.
    if (!handle_) return false;
    if (can_free_) {
        pal::free_library(handle_);
        handle_ = nullptr;
    }
    return true;
}

bool DynamicLibrary::try_load(const std::string& path, const std::string& name, DynamicLibrary& library,
                              std::string* error) {
    // A reused object gives up its previous handle first, even if the new load then fails.
    if (library.handle_ && library.can_free_) {
        pal::free_library(library.handle_);
        library.handle_ = nullptr;
    }
    trace::info("Try get module...");
    void* handle = nullptr;
    // first_load_ is left alone on this path, so a fresh object reports false: someone else loaded
    // the module earlier.
    if (pal::get_module(path, handle)) {
        library.handle_ = handle;
        library.path_ = path;
        trace::info("Using existed module...");
        return true;
    }
    trace::info("No existed module...");
    handle = pal::load_library(path);
    if (handle) {
        library.handle_ = handle;
        library.path_ = path;
        library.first_load_ = true;
        return true;
    }
    const std::string message = pal::with_load_error("Failed to load the library '" + path + "'");
    trace::info("No module...");
    trace::verbose("%s", message.c_str());
    if (error) *error = message;
    return false;
}

DynamicLibrary DynamicLibrary::load(const std::string& path, const std::string& name) {
    DynamicLibrary library;
    std::string error;
    if (!try_load(path, path, library, &error)) {
        library.free();
        throw HostException(error);
    }
    return library;
}

void* DynamicLibrary::require_symbol(const char* name) const {
    // Asking before a load is a caller's mistake and raises logic_error, whereas a missing export
    // raises HostException.
    if (!handle_) throw std::logic_error("Library was not opened!");
    void* symbol = pal::get_symbol(handle_, name);
    if (!symbol) {
        const std::string message =
            pal::with_load_error(std::string("Failed to find the export '") + name + "' in the library '" + path_ + "'");
        trace::verbose("%s", message.c_str());
        throw HostException(message);
    }
    return symbol;
}
