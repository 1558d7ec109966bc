// The dispatchers of members.h and the value kinds they are made of. Only the generated unit
// that instantiates every shape in use includes this header.
//
// A parameter kind K has a ParamKind<K>: its Local (the record a converter fills, initialised
// before parsing and releasing what it holds when the call ends), target() (what the converter
// writes into), args() (what the entry is passed, as a tuple), refuses() (a test without side
// effects that is true only when the converter is sure to fail) and after() (work once the call
// succeeded, false with an error set).
//
// A result kind K has a ResultKind<K>: Ret (what the entry returns), Out (the out record, if
// any), outs() (the out record's pointers, as a tuple) and finish() (the Python result, or NULL
// when the call left an error, releasing what came back).
#pragma once

#include <Python.h>

#include <cstring>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "arguments.h"
#include "bytes.h"
#include "clr_object.h"
#include "collections.h"
#include "datetimes.h"
#include "drawing_kinds.h"
#include "guids.h"
#include "markers.h"
#include "members.h"
#include "numbers.h"
#include "strings.h"
#include "type_registry.h"
#include "variants.h"

namespace zk {

// --- shared by every shape (members.cpp) --------------------------------------------------

// The call's arguments in the parameters' order (borrowed), or false when their number or
// keywords do not fit the keyword list. Sets no error.
bool match_arguments(PyObject* args, PyObject* kwds, const char* const* keywords, size_t count, PyObject** values);
// The argument parser's format for a member: "O&" per parameter, then ":name".
std::string parser_format(const Member& member, size_t count);
// The binding error of a type whose entry is not bound; NULL.
void raise_unbound(const TypeSpec& type);
// A converter that refused without saying why: the parser's own message.
void explain_refusal(const Member& member, PyObject* args, PyObject* kwds);
// After a parse that unexpectedly succeeded in explaining a refusal.
void raise_unexplained();

inline void* entry_of(const TypeSpec& type, uint16_t index) {
    void* entry = in_forked_child() ? nullptr : type.proxy()->entry(index);
    if (!entry) raise_unbound(type);
    return entry;
}

// The same after a test that already refused a forked child (handle_of, a guard).
inline void* bound_entry(const TypeSpec& type, uint16_t index) {
    void* entry = type.proxy()->entry(index);
    if (!entry) raise_unbound(type);
    return entry;
}

// A call without positional or keyword arguments.
inline bool no_arguments(PyObject* args, PyObject* kwds) {
    return (!args || PyTuple_GET_SIZE(args) == 0) && (!kwds || PyDict_GET_SIZE(kwds) == 0);
}

template <typename Ret, typename Tuple>
struct EntryOf;
template <typename Ret, typename... A>
struct EntryOf<Ret, std::tuple<A...>> {
    using Type = Ret (*)(A...);
};

inline bool no_error_after(PyObject* result) {
    (void)result;
    return !PyErr_Occurred();
}

// --- parameter kinds ----------------------------------------------------------------------

template <typename K>
struct ParamKind;

template <typename T, typename Checker>
struct ScalarParam {
    struct Local {
        T value = 0;
    };
    static void* target(Local& local) { return &local.value; }
    static std::tuple<T> args(Local& local) { return std::tuple<T>(local.value); }
    static bool refuses(PyObject* value) { return Checker::refuses(value); }
    static bool after(Local&) { return true; }
};

struct NotBool {
    static bool refuses(PyObject* value) { return !PyBool_Check(value); }
};
struct NotInteger {
    static bool refuses(PyObject* value) { return !PyLong_Check(value) || PyBool_Check(value); }
};
struct NotNumber {
    static bool refuses(PyObject* value) { return !PyFloat_Check(value) && NotInteger::refuses(value); }
};
struct NotDateTime {
    static bool refuses(PyObject* value) { return refuses_datetime(value); }
};
struct NotTimeDelta {
    static bool refuses(PyObject* value) { return refuses_timedelta(value); }
};
// An enumeration member is an int; anything else is refused by every enumeration converter.
using NotEnumMember = NotInteger;

struct NotChar {
    static bool refuses(PyObject* value) {
        return !PyUnicode_Check(value) || (PyUnicode_IS_READY(value) && PyUnicode_GET_LENGTH(value) != 1);
    }
};

template <>
struct ParamKind<Bool> : ScalarParam<uint8_t, NotBool> {};
template <>
struct ParamKind<Int8> : ScalarParam<int8_t, NotInteger> {};
template <>
struct ParamKind<Int16> : ScalarParam<int16_t, NotInteger> {};
template <>
struct ParamKind<Int32> : ScalarParam<int32_t, NotInteger> {};
template <>
struct ParamKind<Int64> : ScalarParam<int64_t, NotInteger> {};
template <>
struct ParamKind<UInt8> : ScalarParam<uint8_t, NotInteger> {};
template <>
struct ParamKind<UInt16> : ScalarParam<uint16_t, NotInteger> {};
template <>
struct ParamKind<UInt32> : ScalarParam<uint32_t, NotInteger> {};
template <>
struct ParamKind<UInt64> : ScalarParam<uint64_t, NotInteger> {};
template <>
struct ParamKind<Char> : ScalarParam<uint16_t, NotChar> {};

template <>
struct ParamKind<Guid> {
    struct Local {
        uint8_t bytes[16] = {};
    };
    static void* target(Local& local) { return local.bytes; }
    static std::tuple<const uint8_t*> args(Local& local) { return {local.bytes}; }
    static bool refuses(PyObject*) { return false; }
    static bool after(Local&) { return true; }
};
template <>
struct ParamKind<Float> : ScalarParam<float, NotNumber> {};
template <>
struct ParamKind<Double> : ScalarParam<double, NotNumber> {};
template <>
struct ParamKind<ExactFloat> : ScalarParam<float, NotNumber> {};
template <>
struct ParamKind<ExactDouble> : ScalarParam<double, NotNumber> {};
template <>
struct ParamKind<DateTime> : ScalarParam<int64_t, NotDateTime> {};
template <>
struct ParamKind<TimeSpan> : ScalarParam<int64_t, NotTimeDelta> {};
template <>
struct ParamKind<Enum32> : ScalarParam<int32_t, NotEnumMember> {};
template <>
struct ParamKind<EnumSByte> : ScalarParam<int8_t, NotEnumMember> {};
template <>
struct ParamKind<EnumByte> : ScalarParam<uint8_t, NotEnumMember> {};

template <>
struct ParamKind<Str> {
    struct Local {
        PyStringArg value{-1, 0, nullptr};
    };
    static void* target(Local& local) { return &local.value; }
    static std::tuple<const PyStringArg*> args(Local& local) { return {&local.value}; }
    static bool refuses(PyObject* value) { return value != Py_None && !PyUnicode_Check(value); }
    static bool after(Local&) { return true; }
};

template <>
struct ParamKind<Bytes> {
    using Local = PyBytesArgBuilder;
    static void* target(Local& local) { return &local; }
    static std::tuple<const PyBytesArg*> args(Local& local) { return {local.get_info()}; }
    static bool refuses(PyObject* value) { return value != Py_None && !PyObject_CheckBuffer(value); }
    static bool after(Local&) { return true; }
};

template <>
struct ParamKind<Buffer> : ParamKind<Bytes> {
    static bool refuses(PyObject* value) { return !PyObject_CheckBuffer(value); }
};

// A wrapper of any module, or None; anything else is refused by the class and interface converters.
struct NotWrapper {
    static bool refuses(PyObject* value) {
        int kind = 0;
        return value != Py_None && !fn_is_instance_has_host_markattr(value, &kind);
    }
};

template <>
struct ParamKind<Class> {
    struct Local {
        void* value = nullptr;
    };
    static void* target(Local& local) { return &local.value; }
    static std::tuple<void*> args(Local& local) { return {local.value}; }
    static bool refuses(PyObject* value) { return NotWrapper::refuses(value); }
    static bool after(Local&) { return true; }
};

template <>
struct ParamKind<Interface> {
    struct Local {
        VariantArg value{0, 0};
    };
    static void* target(Local& local) { return &local.value; }
    static std::tuple<const VariantArg*> args(Local& local) { return {&local.value}; }
    static bool refuses(PyObject* value) { return NotWrapper::refuses(value); }
    static bool after(Local&) { return true; }
};

// Any value: the variant classification lends the object (or a wrapper's handle) for the call.
template <>
struct ParamKind<Object> {
    struct Local {
        VariantArg value{0, 0};
    };
    static void* target(Local& local) { return &local.value; }
    static std::tuple<const VariantArg*> args(Local& local) { return {&local.value}; }
    static bool refuses(PyObject*) { return false; }
    static bool after(Local&) { return true; }
};

// A stream: a wrapper of a managed stream (kind 0), or a Python binary stream lent for the call
// (kind 2), as the member's converter classifies it.
template <>
struct ParamKind<Stream> : ParamKind<Object> {};

// A generic array or enumerable: a managed one by handle, or a Python list, sequence or iterable
// whose items the managed side reads during the call (which then keeps the lent items).
template <>
struct ParamKind<Sequence> : ParamKind<Object> {
    static constexpr bool lends = true;
};

// Whether a call with these parameters must keep the items its sequences lend until it ends.
template <typename K, typename = void>
struct Lends : std::false_type {};
template <typename K>
struct Lends<K, std::void_t<decltype(ParamKind<K>::lends)>> : std::bool_constant<ParamKind<K>::lends> {};
struct NoScope {};
template <typename... P>
using CallScope = std::conditional_t<(false || ... || Lends<P>::value), LentItemsScope, NoScope>;

// By-reference values: what goes in (the inner kind's record) and what comes back.
template <typename K>
struct RefValue;
template <>
struct RefValue<Bool> {
    using Out = uint8_t;
    static constexpr auto convert = fn_conv_py_bool_to_clr_bool;
    static Out* pass(Out& out) { return &out; }
    static PyObject* value(Out& out) { return PyBool_FromLong(out); }
};
template <>
struct RefValue<Int32> {
    using Out = int32_t;
    static constexpr auto convert = fn_conv_py_long_to_clr_int32;
    static Out* pass(Out& out) { return &out; }
    static PyObject* value(Out& out) { return PyLong_FromLong(out); }
};
template <>
struct RefValue<Float> {
    using Out = float;
    static constexpr auto convert = fn_conv_py_float_to_clr_float;
    static Out* pass(Out& out) { return &out; }
    static PyObject* value(Out& out) { return PyFloat_FromDouble(out); }
};
template <>
struct RefValue<Double> {
    using Out = double;
    static constexpr auto convert = fn_conv_py_float_to_clr_double;
    static Out* pass(Out& out) { return &out; }
    static PyObject* value(Out& out) { return PyFloat_FromDouble(out); }
};
template <>
struct RefValue<ExactFloat> : RefValue<Float> {
    static constexpr auto convert = fn_conv_py_number_to_clr_float_exact;
};
template <>
struct RefValue<ExactDouble> : RefValue<Double> {
    static constexpr auto convert = fn_conv_py_number_to_clr_double_exact;
};
template <>
struct RefValue<DateTime> {
    struct Out {
        int64_t words[2] = {0, 0};
    };
    static constexpr auto convert = fn_conv_py_datetime_to_clr_datetime;
    static int64_t* pass(Out& out) { return out.words; }
    static PyObject* value(Out& out) { return fn_conv_clr_datetime_to_py_datetime(out.words); }
};
template <>
struct RefValue<Str> {
    // The str that came back is owned until it is handed to the list.
    struct Out {
        PyObject* object = nullptr;
        ~Out() { Py_XDECREF(object); }
    };
    static constexpr auto convert = fn_conv_py_string_to_clr_string;
    static PyObject** pass(Out& out) { return &out.object; }
    static PyObject* value(Out& out) {
        PyObject* object = out.object ? out.object : Py_None;
        if (!out.object) Py_INCREF(Py_None);
        out.object = nullptr;
        return object;
    }
};

template <typename K>
struct ParamKind<Ref<K>> {
    using Inner = ParamKind<K>;
    struct Local {
        typename Inner::Local in;
        typename RefValue<K>::Out out;
        PyParamByRef ref{nullptr, reinterpret_cast<ItemConverter>(RefValue<K>::convert), Inner::target(in)};
    };
    static void* target(Local& local) { return &local.ref; }
    static auto args(Local& local) {
        return std::tuple_cat(Inner::args(local.in), std::make_tuple(RefValue<K>::pass(local.out)));
    }
    static bool refuses(PyObject* value) {
        if (!PyList_CheckExact(value)) return true;
        if (PyList_GET_SIZE(value) == 0 || PyList_GET_ITEM(value, 0) == Py_None) return false;
        // A by-reference Single read leaves every number to the Double read that follows it, which
        // gives a Single value widened and a Double one exactly; the Single read could give a Double
        // value only rounded. Its converter still explains the refusal when no overload fits.
        if constexpr (std::is_same_v<K, ExactFloat>) return true;
        return Inner::refuses(PyList_GET_ITEM(value, 0));
    }
    // The list receives the value that came back.
    static bool after(Local& local) {
        PyObject* value = RefValue<K>::value(local.out);
        if (!value) return false;
        if (fn_push_parbyref_outvalue(local.ref.list, value) < 0) {
            Py_DECREF(value);
            return false;
        }
        return true;
    }
};

// --- result kinds -------------------------------------------------------------------------

struct NoOut {};

template <typename K>
struct ResultKind;

template <typename T, PyObject* (*Convert)(T)>
struct ScalarResult {
    using Ret = T;
    using Out = NoOut;
    static std::tuple<> outs(Out&) { return {}; }
    static PyObject* finish(T value, Out&, const void*) { return PyErr_Occurred() ? nullptr : Convert(value); }
};

inline PyObject* bool_object(uint8_t value) { return PyBool_FromLong(value); }
template <typename T>
PyObject* signed_object(T value) {
    return PyLong_FromLongLong(value);
}
template <typename T>
PyObject* unsigned_object(T value) {
    return PyLong_FromUnsignedLongLong(value);
}
inline PyObject* float_object(float value) { return PyFloat_FromDouble(value); }
inline PyObject* double_object(double value) { return PyFloat_FromDouble(value); }

template <>
struct ResultKind<Bool> : ScalarResult<uint8_t, bool_object> {};
template <>
struct ResultKind<Int8> : ScalarResult<int8_t, signed_object<int8_t>> {};
template <>
struct ResultKind<Int16> : ScalarResult<int16_t, signed_object<int16_t>> {};
template <>
struct ResultKind<Int32> : ScalarResult<int32_t, signed_object<int32_t>> {};
template <>
struct ResultKind<Int64> : ScalarResult<int64_t, signed_object<int64_t>> {};
template <>
struct ResultKind<UInt8> : ScalarResult<uint8_t, unsigned_object<uint8_t>> {};
template <>
struct ResultKind<UInt16> : ScalarResult<uint16_t, unsigned_object<uint16_t>> {};
template <>
struct ResultKind<UInt32> : ScalarResult<uint32_t, unsigned_object<uint32_t>> {};
template <>
struct ResultKind<UInt64> : ScalarResult<uint64_t, unsigned_object<uint64_t>> {};
template <>
struct ResultKind<Char> : ScalarResult<uint16_t, fn_conv_clr_char_to_py_string> {};
template <>
struct ResultKind<Float> : ScalarResult<float, float_object> {};
template <>
struct ResultKind<Double> : ScalarResult<double, double_object> {};
template <>
struct ResultKind<TimeSpan> : ScalarResult<int64_t, fn_conv_clr_timespan_to_py_datetimedelta> {};

template <>
struct ResultKind<Void> {
    using Ret = void;
    using Out = NoOut;
    static std::tuple<> outs(Out&) { return {}; }
    static PyObject* finish(Out&, const void*) {
        if (PyErr_Occurred()) return nullptr;
        Py_RETURN_NONE;
    }
};

// A str, bytearray or other object finished by the managed side.
template <>
struct ResultKind<Str> {
    using Ret = PyObject*;
    using Out = NoOut;
    static std::tuple<> outs(Out&) { return {}; }
    static PyObject* finish(PyObject* value, Out&, const void*) { return result_object(value); }
};
template <>
struct ResultKind<Object> : ResultKind<Str> {};
template <>
struct ResultKind<Bytes> : ResultKind<Str> {};

// A Guid into its 16 bytes, zero when the managed side leaves them untouched.
template <>
struct ResultKind<Guid> {
    using Ret = void;
    struct Out {
        uint8_t bytes[16] = {};
    };
    static std::tuple<uint8_t*> outs(Out& out) { return {out.bytes}; }
    static PyObject* finish(Out& out, const void*) {
        return PyErr_Occurred() ? nullptr : fn_conv_clr_guid_to_py_uuid(out.bytes);
    }
};

template <>
struct ResultKind<DateTime> {
    using Ret = void;
    struct Out {
        int64_t words[2] = {0, 0};
    };
    static std::tuple<int64_t*> outs(Out& out) { return {out.words}; }
    static PyObject* finish(Out& out, const void*) {
        return PyErr_Occurred() ? nullptr : fn_conv_clr_datetime_to_py_datetime(out.words);
    }
};

// An enumeration through its result converter (the member's `result`).
template <typename T>
struct EnumResult {
    using Ret = T;
    using Out = NoOut;
    static std::tuple<> outs(Out&) { return {}; }
    static PyObject* finish(T value, Out&, const void* convert) {
        if (PyErr_Occurred()) return nullptr;
        return reinterpret_cast<PyObject* (*)(T)>(const_cast<void*>(convert))(value);
    }
};
template <>
struct ResultKind<Enum32> : EnumResult<int32_t> {};
template <>
struct ResultKind<EnumSByte> : EnumResult<int8_t> {};
template <>
struct ResultKind<EnumByte> : EnumResult<uint8_t> {};

// A class result: a wrapper of the declared class (the member's `result`).
template <>
struct ResultKind<Class> {
    using Ret = void*;
    using Out = NoOut;
    static std::tuple<> outs(Out&) { return {}; }
    static PyObject* finish(void* handle, Out&, const void* declared) {
        return result_class(handle, static_cast<PyTypeObject*>(const_cast<void*>(declared)));
    }
};

// A class whose results take the registered subclass of the object's own managed class.
template <>
struct ParamKind<DerivedClass> : ParamKind<Class> {};
template <>
struct ResultKind<DerivedClass> : ResultKind<Class> {
    static PyObject* finish(void* handle, Out&, const void* declared) {
        return result_class(handle, static_cast<PyTypeObject*>(const_cast<void*>(declared)), true);
    }
};

// An interface result through the interface's result converter (the member's `result`).
template <>
struct ResultKind<Interface> {
    using Ret = void;
    struct Out {
        PyObjectOutArg value{nullptr, 0};
    };
    static std::tuple<PyObjectOutArg*> outs(Out& out) { return {&out.value}; }
    static PyObject* finish(Out& out, const void* convert) {
        using Convert = PyObject* (*)(const PyObjectOutArg&);
        return result_interface(out.value, reinterpret_cast<Convert>(const_cast<void*>(convert)));
    }
};

template <>
struct ResultKind<InteropAs> {
    using Ret = void;
    using Out = ResultKind<Interface>::Out;
    static std::tuple<PyObjectOutArg*> outs(Out& out) { return {&out.value}; }
    static PyObject* finish(Out& out, const void* declared) {
        return result_interface_as(out.value, static_cast<PyTypeObject*>(const_cast<void*>(declared)));
    }
};

template <>
struct ResultKind<Collection> {
    using Ret = void;
    struct Out {
        PyCollectionArg value{0, {nullptr, 0}};
    };
    static std::tuple<PyCollectionArg*> outs(Out& out) { return {&out.value}; }
    static PyObject* finish(Out& out, const void* declared) {
        return result_collection(out.value, static_cast<PyTypeObject*>(const_cast<void*>(declared)));
    }
};

// A managed object as the registered wrapper of its type or the declared type (the member's
// `result`), or the Python object the managed side hands back: streams, generic collections.
struct AbstractResult {
    using Ret = void;
    using Out = ResultKind<Collection>::Out;
    static std::tuple<PyCollectionArg*> outs(Out& out) { return {&out.value}; }
    static PyObject* finish(Out& out, const void* declared) {
        if (PyErr_Occurred()) {
            if (out.value.out.value && out.value.kind != 2) ExchangeHost::get_instance()->free_instance(out.value.out.value);
            return nullptr;
        }
        return fn_conv_clr_absobj_to_py_absobj(out.value, static_cast<PyTypeObject*>(const_cast<void*>(declared)));
    }
};
template <>
struct ResultKind<Stream> : AbstractResult {};

// A generic array, list or enumerable as exactly its generic wrapper type (the member's `result`).
template <>
struct ResultKind<Generic> {
    using Ret = void;
    using Out = ResultKind<Collection>::Out;
    static std::tuple<PyCollectionArg*> outs(Out& out) { return {&out.value}; }
    static PyObject* finish(Out& out, const void* declared) {
        if (PyErr_Occurred()) {
            if (out.value.out.value) ExchangeHost::get_instance()->free_instance(out.value.out.value);
            return nullptr;
        }
        return fn_conv_clr_btpobj_to_py_btpobj(out.value, static_cast<PyTypeObject*>(const_cast<void*>(declared)));
    }
};

// --- the dispatchers ----------------------------------------------------------------------

// Calls `entry` with the leading arguments and the result's out record, and finishes the result.
template <typename R, typename Leading>
PyObject* call_entry(void* entry, Leading&& leading, const void* result) {
    using Kind = ResultKind<R>;
    typename Kind::Out out{};
    auto arguments = std::tuple_cat(std::forward<Leading>(leading), Kind::outs(out));
    auto function = reinterpret_cast<typename EntryOf<typename Kind::Ret, decltype(arguments)>::Type>(entry);
    if constexpr (std::is_void_v<typename Kind::Ret>) {
        std::apply(function, arguments);
        return Kind::finish(out, result);
    } else {
        return Kind::finish(std::apply(function, arguments), out, result);
    }
}

// The parameters of one shape: matching, cheap refusal, conversion and the parser's message.
template <typename... P>
struct Parameters {
    static constexpr size_t count = sizeof...(P);
    using Locals = std::tuple<typename ParamKind<P>::Local...>;

    template <size_t... I>
    static bool refuse(PyObject* const* values, std::index_sequence<I...>) {
        return (false || ... || ParamKind<P>::refuses(values[I]));
    }
    template <size_t... I>
    static bool convert(const Member& member, PyObject* const* values, Locals& locals, std::index_sequence<I...>) {
        return (true && ... && member.converters[I](values[I], ParamKind<P>::target(std::get<I>(locals))));
    }
    template <size_t... I>
    static auto args(Locals& locals, std::index_sequence<I...>) {
        return std::tuple_cat(ParamKind<P>::args(std::get<I>(locals))...);
    }
    template <size_t... I>
    static bool after(Locals& locals, std::index_sequence<I...>) {
        return (true && ... && ParamKind<P>::after(std::get<I>(locals)));
    }
    // Runs the argument parser as the member's own parse would, for its message.
    template <size_t... I>
    static void explain(const Member& member, PyObject* args, PyObject* kwds, std::index_sequence<I...>) {
        Locals locals;
        const std::string format = parser_format(member, count);
        auto pairs = std::tuple_cat(std::make_tuple(member.converters[I], ParamKind<P>::target(std::get<I>(locals)))...);
        PyObject* empty = nullptr;
        if (!args) args = empty = PyTuple_New(0);
        if (!args) return;
        const int parsed = std::apply(
            [&](auto... pair) {
                return PyArg_ParseTupleAndKeywords(args, kwds, format.c_str(), const_cast<char**>(member.keywords),
                                                   pair...);
            },
            pairs);
        Py_XDECREF(empty);
        if (parsed) raise_unexplained();
    }

    // Matches and converts the call's arguments into `locals`: 1, 0 (kNoMatch in a trial: the
    // error pending when a converter failed, none when the call was refused before converting),
    // or -1 with the error set.
    static int prepare(const Member& member, PyObject* args, PyObject* kwds, bool trial, Locals& locals) {
        PyObject* values[count > 0 ? count : 1];
        const auto indexes = std::index_sequence_for<P...>{};
        if (!match_arguments(args, kwds, member.keywords, count, values)) {
            if (trial) return 0;
            explain(member, args, kwds, indexes);
            return -1;
        }
        if (trial && refuse(values, indexes)) return 0;
        if (convert(member, values, locals, indexes)) return 1;
        if (!PyErr_Occurred()) {
            if (trial) return 0;
            explain_refusal(member, args, kwds);
        }
        return trial ? 0 : -1;
    }
};

template <typename R, typename... P>
PyObject* Method<R, P...>::call(const Member& member, PyObject* self, PyObject* args, PyObject* kwds,
                                bool trial) noexcept {
    using Params = Parameters<P...>;
    try {
        if (member.is_static && !trial && member.type.guard()) return nullptr;
        typename Params::Locals locals;
        const int prepared = Params::prepare(member, args, kwds, trial, locals);
        if (prepared <= 0) return prepared == 0 ? kNoMatch : nullptr;
        void* entry = entry_of(member.type, member.entry);
        if (!entry) return nullptr;
        const auto indexes = std::index_sequence_for<P...>{};
        PyObject* result = nullptr;
        CallScope<P...> scope;
        (void)scope;
        if (member.is_static) {
            result = call_entry<R>(entry, Params::args(locals, indexes), member.result);
        } else {
            void* handle = handle_of(self);
            if (!handle) return nullptr;
            result = call_entry<R>(entry, std::tuple_cat(std::make_tuple(handle), Params::args(locals, indexes)),
                                   member.result);
        }
        if (result && !Params::after(locals, indexes)) Py_CLEAR(result);
        return result;
    } catch (...) {
        return fail_from_exception();
    }
}

template <typename R, typename... P>
void Method<R, P...>::explain(const Member& member, PyObject* args, PyObject* kwds) noexcept {
    try {
        Parameters<P...>::explain(member, args, kwds, std::index_sequence_for<P...>{});
    } catch (...) {
        fail_from_exception();
    }
}

template <typename R, typename... P>
const Shape Method<R, P...>::shape = {call, explain};

template <typename... P>
PyObject* Ctor<P...>::call(const Member& member, PyObject* self, PyObject* args, PyObject* kwds, bool trial) noexcept {
    using Params = Parameters<P...>;
    try {
        typename Params::Locals locals;
        // A constructor without parameters called without arguments has nothing to match.
        if (Params::count > 0 || !no_arguments(args, kwds)) {
            const int prepared = Params::prepare(member, args, kwds, trial, locals);
            if (prepared <= 0) return prepared == 0 ? kNoMatch : nullptr;
        }
        void* entry = entry_of(member.type, member.entry);
        if (!entry) return nullptr;
        auto arguments = Params::args(locals, std::index_sequence_for<P...>{});
        auto function = reinterpret_cast<typename EntryOf<void*, decltype(arguments)>::Type>(entry);
        CallScope<P...> scope;
        (void)scope;
        if (init_result(self, std::apply(function, arguments)) < 0) return nullptr;
        Py_RETURN_NONE;
    } catch (...) {
        return fail_from_exception();
    }
}

template <typename... P>
void Ctor<P...>::explain(const Member& member, PyObject* args, PyObject* kwds) noexcept {
    try {
        Parameters<P...>::explain(member, args, kwds, std::index_sequence_for<P...>{});
    } catch (...) {
        fail_from_exception();
    }
}

template <typename... P>
int Ctor<P...>::init(const Member& member, PyObject* self, PyObject* args, PyObject* kwds) noexcept {
    PyObject* result = call(member, self, args, kwds, false);
    if (!result) return -1;
    Py_DECREF(result);
    return 0;
}

template <typename... P>
const Shape Ctor<P...>::shape = {call, explain};

template <typename R>
PyObject* Getter<R>::get(const Member& member, PyObject* self) noexcept {
    try {
        void* handle = handle_of(self);
        if (!handle) return nullptr;
        void* entry = bound_entry(member.type, member.entry);
        if (!entry) return nullptr;
        return call_entry<R>(entry, std::make_tuple(handle), member.result);
    } catch (...) {
        return fail_from_exception();
    }
}

template <typename R>
PyObject* Getter<R>::get_static(const Member& member) noexcept {
    try {
        if (member.type.guard()) return nullptr;
        void* entry = bound_entry(member.type, member.entry);
        if (!entry) return nullptr;
        return call_entry<R>(entry, std::tuple<>(), member.result);
    } catch (...) {
        return fail_from_exception();
    }
}

template <typename P>
int Setter<P>::set(const Member& member, PyObject* self, PyObject* value) noexcept {
    using Kind = ParamKind<P>;
    try {
        if (!value) return refuse_delete(self, member.name);
        void* handle = handle_of(self);
        if (!handle) return -1;
        typename Kind::Local local;
        if (!member.converters[0](value, Kind::target(local))) return -1;
        // The conversion may have run Python code that forked: the entry's test refuses a child.
        void* entry = entry_of(member.type, member.setter);
        if (!entry) return -1;
        auto arguments = std::tuple_cat(std::make_tuple(handle), Kind::args(local));
        CallScope<P> scope;
        (void)scope;
        std::apply(reinterpret_cast<typename EntryOf<void, decltype(arguments)>::Type>(entry), arguments);
        return PyErr_Occurred() ? -1 : 0;
    } catch (...) {
        fail_from_exception();
        return -1;
    }
}

}  // namespace zk
