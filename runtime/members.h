// The members of generated types as data. Each member is a record (its entry, keywords,
// converters, result conversion); one dispatcher per member shape (the kinds of its parameters
// and result) reads it. The generated functions that the method and property tables point to
// are one-line calls of these dispatchers, whose bodies (members_impl.h) are instantiated once
// for every shape in one generated unit.
#pragma once

#include <Python.h>

#include <cstdint>

#include "wrapper_types.h"

namespace zk {

// Value kinds: a parameter or result type as it crosses to the managed side. A kind is a tag;
// members_impl.h says how each one is held, converted, passed and returned.
struct Void;
struct Bool;
struct Int8;
struct Int16;
struct Int32;
struct Int64;
struct UInt8;
struct UInt16;
struct UInt32;
struct UInt64;
struct Char;      // one UTF-16 code unit, a one-character str
struct Guid;      // a uuid.UUID, as its 16 bytes in memory order
struct Float;
struct Double;
struct ExactFloat;  // parameters only: a float, or an int that the managed type holds exactly
struct ExactDouble;
struct Str;
struct Object;    // parameter: any value, lent as a variant; result: a finished Python object
struct Bytes;     // parameter: a bytes-like object lent; result: a bytearray finished by the managed side
struct Buffer;    // parameters only: the caller's writable buffer, filled in place
struct DateTime;
struct TimeSpan;
struct Enum32;    // an enumeration by its managed width
struct EnumSByte;
struct EnumByte;
struct Class;     // parameter: the class's converter; result: a wrapper of the declared class
struct DerivedClass;  // the same, but a result is wrapped as the registered subclass of the object's own class
struct Interface; // parameter: the interface's converter; result: its result converter
struct InteropAs; // results only: an interface declared as an interop wrapper type
struct Collection;// results only: a managed collection, or a Python object handed back
struct Stream;    // parameter: a stream lent for the call; result: a managed stream, or a lent one handed back
struct Sequence;  // parameters only: a generic array or enumerable, a Python sequence lent for the call
struct Generic;   // results only: a generic array, list or enumerable as its generic wrapper type
template <typename K> struct Ref;  // a by-reference parameter: a list carrying the value in and out

struct Member;
// What an overload group asks of a member's shape: a trial of the call, and the argument
// parser's message for a call the trial refused.
struct Shape {
    PyObject* (*invoke)(const Member& member, PyObject* self, PyObject* args, PyObject* kwds, bool trial) noexcept;
    void (*explain)(const Member& member, PyObject* args, PyObject* kwds) noexcept;
};

// One managed overload of a method or constructor, one property or one static property.
struct Member {
    const TypeSpec& type;             // its proxy and its guard
    uint16_t entry;                   // the entry among the type's own entries
    uint16_t setter;                  // a property's setter, a collection's unchecked item entry, or kNoEntry
    const char* name;                 // the Python name
    const char* parser_name;          // the parser's function name in its messages, if not `name` ("": none)
    const char* const* keywords;      // the parameters' names, null-terminated
    const ParseConverter* converters; // one per parameter
    const void* result;               // the result's converter or declared type, by its kind
    bool is_static;
    const Shape* shape;               // methods and constructors
};
constexpr uint16_t kNoEntry = 0xFFFF;
// The keyword list of a member without parameters.
extern const char* const kNoKeywords[];

// Methods and constructors of one shape: R the result kind, P the parameter kinds.
template <typename R, typename... P>
struct Method {
    // A call: the result, or NULL with the error set. In a trial (an overload group), a call
    // whose arguments do not fit returns kNoMatch, with the converter's error pending or, when
    // the argument count, the keywords or a type test refused it, with no error.
    static PyObject* call(const Member& member, PyObject* self, PyObject* args, PyObject* kwds,
                          bool trial = false) noexcept;
    static void explain(const Member& member, PyObject* args, PyObject* kwds) noexcept;
    static const Shape shape;
};

template <typename... P>
struct Ctor {
    static PyObject* call(const Member& member, PyObject* self, PyObject* args, PyObject* kwds,
                          bool trial = false) noexcept;
    static void explain(const Member& member, PyObject* args, PyObject* kwds) noexcept;
    static int init(const Member& member, PyObject* self, PyObject* args, PyObject* kwds) noexcept;
    static const Shape shape;
};

template <typename R>
struct Getter {
    static PyObject* get(const Member& member, PyObject* self) noexcept;
    static PyObject* get_static(const Member& member) noexcept;
};

template <typename P>
struct Setter {
    static int set(const Member& member, PyObject* self, PyObject* value) noexcept;
};

// An overload split out of its group: it runs its overload and, when the arguments do not fit,
// hands the parse error's value out through `failure` (a new reference) and returns NULL.
using SplitAttempt = PyObject* (*)(PyObject* self, PyObject* args, PyObject* kwds, PyObject** failure) noexcept;
PyObject* attempt(const Member& member, PyObject* self, PyObject* args, PyObject* kwds, PyObject** failure) noexcept;

// One overload of a group: a record of the type's own, or another type's split-out attempt.
struct Overload {
    const Member* member;
    SplitAttempt split;
};

// An overload group: its overloads in trial order. The first whose arguments fit is called
// (also when its call then fails); when none fits, TypeError with the list of their messages.
struct Group {
    const Overload* overloads;
    uint16_t count;
};
PyObject* call_group(const Group& group, PyObject* self, PyObject* args, PyObject* kwds) noexcept;
int init_group(const Group& group, PyObject* self, PyObject* args, PyObject* kwds) noexcept;

// Collection types: items through the type's "btp_SqGetItem" (member.entry) and
// "btp_SqGetItemNoCheck" (member.setter) entries, converted by the element type's result
// converter (member.result); the length from the given slot.
PyObject* collection_item(const Member& member, PyObject* self, Py_ssize_t index) noexcept;
// The same for str elements, which the managed side hands back as finished str objects.
PyObject* collection_str_item(const Member& member, PyObject* self, Py_ssize_t index) noexcept;
PyObject* collection_subscript(const Member& member, PyObject* self, PyObject* key, lenfunc length) noexcept;
// Item assignment through the type's "btp_SqSetItem" entry (member.entry), the value converted by
// the element type's converter (member.converters[0]); deletion raises ValueError.
int collection_ass_item(const Member& member, PyObject* self, Py_ssize_t index, PyObject* value) noexcept;
// Subscript assignment: an index as item assignment; a slice of the same length as the value,
// item by item through "btp_SqSetItemNoChek" (store.setter) after the managed side declined the
// whole of a wrapper through "btp_MpSetItemsSizable" (offer.entry). Every item of the value is read
// and converted before the first is stored, so that a failure stores nothing and a value that
// reads the target itself (`c[::-1] = c`) sees it unchanged. Deletion raises ValueError.
int collection_ass_subscript(const Member& store, const Member& offer, PyObject* self, PyObject* key, PyObject* value,
                             lenfunc length) noexcept;

// The built-ins of a class, interface or static class, and their rows in its method table.
#define ZK_TYPE_BUILTINS(S)                                                                                   \
    PyObject* wrpPy_blts_##S##_000_type_of(PyObject*, PyObject*) { return zk::builtin_type_of(spec_##S); }   \
    PyObject* wrpPy_blts_##S##_000_cast_to(PyObject*, PyObject* arg) { return zk::builtin_cast_to(spec_##S, arg); } \
    PyObject* wrpPy_blts_##S##_000_reinterpret_obj(PyObject*, PyObject* arg) {                               \
        return zk::builtin_reinterpret_obj(spec_##S, arg);                                                   \
    }                                                                                                         \
    PyObject* wrpPy_blts_##S##_000_cast_as(PyObject*, PyObject* arg) { return zk::builtin_cast_as(spec_##S, arg); } \
    PyObject* wrpPy_blts_##S##_000_is_assignable(PyObject*, PyObject* arg) {                                 \
        return zk::builtin_is_assignable(spec_##S, arg);                                                     \
    }
#define ZK_TYPE_BUILTIN_ROWS(S)                                                                   \
    {"get_type", wrapClrObject_get_type, METH_NOARGS, nullptr},                                   \
        {"_type_of", wrpPy_blts_##S##_000_type_of, METH_NOARGS | METH_STATIC, nullptr},           \
        {"_cast_to", wrpPy_blts_##S##_000_cast_to, METH_O | METH_STATIC, nullptr},                \
        {"_cast_from", zk::builtin_cast_from, METH_O, nullptr},                                   \
        {"_reinterpret_obj", wrpPy_blts_##S##_000_reinterpret_obj, METH_O | METH_STATIC, nullptr}, \
        {"_cast_as", wrpPy_blts_##S##_000_cast_as, METH_O | METH_STATIC, nullptr},                \
        {"_is_assignable", wrpPy_blts_##S##_000_is_assignable, METH_O | METH_STATIC, nullptr},    \
        {nullptr, nullptr, 0, nullptr}

// A method table row for a function of any of the table's signatures.
#define ZK_ROW(NAME, FUNCTION, FLAGS) \
    {NAME, reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(FUNCTION)), FLAGS, nullptr}

}  // namespace zk
