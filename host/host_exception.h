// Host-level failures: an error code with an optional prefix or message.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

// Carries a failure as a code plus either a finished message or a prefix. The two constructors
// that take both differ in argument order: code first stores a finished message, string first
// stores a prefix that what() later joins to the system's text for the code.
class BaseException : public std::exception {
public:
    explicit BaseException(uint32_t code) : error_code_(code) {}
    BaseException(uint32_t code, std::string message) : error_code_(code), message_(std::move(message)) {}
    explicit BaseException(std::string message) : error_code_(0), message_(std::move(message)) {}
    BaseException(std::string prefix, uint32_t code) : prefix_(std::move(prefix)), error_code_(code) {}
    ~BaseException() override = default;

    uint32_t error_code() const { return error_code_; }
    const char* what() const noexcept override;

private:
    std::string prefix_;
    uint32_t error_code_ = 0;
    mutable std::string message_;
};

class HostException : public BaseException {
public:
    using BaseException::BaseException;
    ~HostException() override = default;
};
