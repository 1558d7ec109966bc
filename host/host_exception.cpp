#include "host_exception.h"

#include "pal.h"

// Builds the text from prefix and code on first use, then keeps it in `message_`.
const char* BaseException::what() const noexcept {
    if (message_.empty()) {
        message_ = prefix_;
        if (!prefix_.empty() && error_code_ != 0) message_ += ": ";
        message_ += pal::to_error_string(static_cast<int>(error_code_));
    }
    return message_.c_str();
}
