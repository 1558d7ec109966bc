/*
 * Writes printf-style lines through pal, gated by one shared flag except for error(), which writes
 * to stderr regardless. initialize() can turn the flag on from the environment but does not turn
 * it off.
 */
#include "trace.h"

#include <cstdarg>
#include <string>

#include "pal.h"

namespace trace {
namespace {
bool g_enabled = false;
}

void initialize() {
    std::string value;
    if (g_enabled || !pal::getenv("COREHOST_TRACE", value)) return;
    if (pal::to_int(value) > 0) {
        g_enabled = true;
        info("%s", "CLR host tracing enabled");
    }
}

void enable() { g_enabled = true; }
void disable() { g_enabled = false; }
bool is_enabled() { return g_enabled; }

// A macro, because va_start needs the variadic function's own `format`; the do-while keeps it one
// statement after an `if`.
#define ZK_TRACE_LINE(sink)          \
    do {                             \
        va_list args;                \
        va_start(args, format);      \
        pal::sink(format, args);     \
        va_end(args);                \
    } while (0)

void info(const char* format, ...) {
    if (g_enabled) ZK_TRACE_LINE(out_vprintf);
}
void warning(const char* format, ...) {
    if (g_enabled) ZK_TRACE_LINE(out_vprintf);
}
void verbose(const char* format, ...) {
    if (g_enabled) ZK_TRACE_LINE(out_vprintf);
}
void error(const char* format, ...) { ZK_TRACE_LINE(err_vprintf); }

}  // namespace trace
