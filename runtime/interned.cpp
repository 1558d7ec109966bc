#include "interned.h"

#define ZK_DEFINE_INTERNED(name, text) PyObject* name = nullptr;
ZK_INTERNED_NAMES(ZK_DEFINE_INTERNED)
#undef ZK_DEFINE_INTERNED

int fn_intern_identifiers() {
    struct Entry {
        PyObject** slot;
        const char* text;
    };
#define ZK_INTERNED_ENTRY(name, text) {&name, text},
    static const Entry entries[] = {ZK_INTERNED_NAMES(ZK_INTERNED_ENTRY)};
#undef ZK_INTERNED_ENTRY
    for (const Entry& entry : entries) {
        // The names live for the process; a new start-up attempt keeps the ones already made.
        if (*entry.slot) continue;
        *entry.slot = PyUnicode_InternFromString(entry.text);
        if (!*entry.slot) return -1;
    }
    return 0;
}
