#include "dynamic_library.h"

#include "trace.h"

DynamicLibrary::DynamicLibrary(DynamicLibrary&& other) noexcept
    : handle_(other.handle_), first_load_(other.first_load_) {
    other.handle_ = nullptr;
}

DynamicLibrary& DynamicLibrary::operator=(DynamicLibrary&& other) noexcept {
    if (this != &other) {
        free();
        handle_ = other.handle_;
        first_load_ = other.first_load_;
        other.handle_ = nullptr;
    }
    return *this;
}

bool DynamicLibrary::free() {
    if (!handle_) return false;
    if (can_free_) {
        pal::free_library(handle_);
        handle_ = nullptr;
    }
    return true;
}

bool DynamicLibrary::try_load(const std::string& path, const std::string& name, DynamicLibrary& library) {
    if (library.handle_ && library.can_free_) {
        pal::free_library(library.handle_);
        library.handle_ = nullptr;
    }
    trace::info("Try get module...");
    void* handle = nullptr;
    if (pal::get_module(path, handle)) {
        library.handle_ = handle;
        trace::info("Using existed module...");
        return true;
    }
    trace::info("No existed module...");
    handle = pal::load_library(path);
    if (handle) {
        library.handle_ = handle;
        library.first_load_ = true;
        return true;
    }
    trace::info("No module...");
    trace::verbose("No: '%s'", path.c_str());
    return false;
}

DynamicLibrary DynamicLibrary::load(const std::string& path, const std::string& name) {
    DynamicLibrary library;
    if (!try_load(path, path, library)) {
        library.free();
        throw std::runtime_error("DynamicLibrary::load");
    }
    return library;
}
