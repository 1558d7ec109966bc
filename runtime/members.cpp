/*
 * Carries the parts of calling managed members from Python that do not depend on a member's shape:
 * matching arguments, choosing among the overloads of a group, and reading and writing collection
 * items and slices. A group tries its overloads in order; a refusal comes back as kNoMatch, its
 * error is set aside in a list, and when none fits a TypeError carries one message per overload.
 * The collection functions turn an index or slice into int32 positions for the type's entries.
 * Python's error indicator is the shared state: a pending error outranks a nonzero status from the
 * managed side.
 */
#include "members_impl.h"

#include <vector>

#include "errors.h"
#include "guarded.h"

#include "slices.h"

// The leading null alone marks an empty list, so code that tests keywords[0] and the argument
// parser, which reads up to a null, both accept it.
const char* const zk::kNoKeywords[] = {nullptr};

// Fills `values` with borrowed references, positional arguments first, then keywords by name. With
// three parameters, one positional and two keywords, slot 0 comes from the tuple and slots 1 and 2
// from the dict. On false, `values` may be partly filled and must not be read.
bool zk::match_arguments(PyObject* args, PyObject* kwds, const char* const* keywords, size_t count,
                         PyObject** values) {
    const size_t given = args ? static_cast<size_t>(PyTuple_GET_SIZE(args)) : 0;
    const size_t named = kwds ? static_cast<size_t>(PyDict_GET_SIZE(kwds)) : 0;
    // An exact count is required, since a member has no optional parameters here. It also keeps
    // the copy below within the `count` slots of `values`.
    if (given + named != count) return false;
    for (size_t i = 0; i < given; ++i) values[i] = PyTuple_GET_ITEM(args, static_cast<Py_ssize_t>(i));
    if (named == 0) return true;
    // Each keyword names one parameter after the positional ones; with as many keywords as
    // parameters left, every one of them is then given.
    Py_ssize_t position = 0;
    PyObject *key, *value;
    while (PyDict_Next(kwds, &position, &key, &value)) {
        if (!PyUnicode_Check(key)) return false;
        // The search starts after the positional arguments, so a keyword that repeats one of them
        // finds no match and the call is refused.
        size_t i = given;
        while (i < count && PyUnicode_CompareWithASCIIString(key, keywords[i]) != 0) ++i;
        if (i == count) return false;
        values[i] = value;
    }
    return true;
}

// Two parameters and the name "save" give "O&O&:save": 2 * 2 + 1 + 4 = 9 characters, which is what
// is reserved.
std::string zk::parser_format(const Member& member, size_t count) {
    // An empty parser name gives a bare format, whose messages name "function".
    const char* name = member.parser_name ? member.parser_name : member.name;
    std::string format;
    format.reserve(2 * count + 1 + std::strlen(name));
    for (size_t i = 0; i < count; ++i) format += "O&";
    if (*name) {
        format += ':';
        format += name;
    }
    return format;
}

// In a forked child no entry is handed out, bound or not: the refusal is the fork guard's.
void zk::raise_unbound(const TypeSpec& type) {
    if (in_forked_child()) {
        raise_forked_child();
        return;
    }
    const std::string& message = type.proxy()->error_msg();
    PyErr_SetString(PyExc_TypeError, message.empty() ? "the managed entry is not bound" : message.c_str());
}

// Parses the arguments a second time, only for the message. The caller can rely on an error being
// pending afterwards, because a parse that leaves none is covered by the general message.
void zk::explain_refusal(const Member& member, PyObject* args, PyObject* kwds) {
    member.shape->explain(member, args, kwds);
    if (!PyErr_Occurred()) raise_unexplained();
}

void zk::raise_unexplained() {
    PyErr_SetString(PyExc_TypeError, "the arguments do not fit this overload");
}

namespace {

// The pending error's value, normalised, as an overload's failure value (or null).
PyObject* take_failure() {
    PyObject *type, *value, *traceback;
    // Fetching clears the error indicator, so the next overload starts without an error. The
    // caller owns the returned value; type and traceback are dropped here.
    PyErr_Fetch(&type, &value, &traceback);
    PyErr_NormalizeException(&type, &value, &traceback);
    Py_XDECREF(type);
    Py_XDECREF(traceback);
    return value;
}

// Every overload refused the call: TypeError whose value is the list of their messages, in
// overload order. Overloads refused before converting are parsed again for their message.
[[gnu::cold, gnu::noinline]] void raise_no_overload(const zk::Group& group, PyObject* args, PyObject* kwds,
                                                    std::vector<PyObject*>& failures) {
    // The vector is still empty when no trial left an error. Null slots mark the overloads that
    // have yet to be explained.
    failures.resize(group.count, nullptr);
    for (size_t k = 0; k < group.count; ++k) {
        if (failures[k]) continue;
        // Only overloads with a record get this far with an empty slot: a split one either filled
        // its slot or ended the group call.
        const zk::Member& overload = *group.overloads[k].member;
        overload.shape->explain(overload, args, kwds);
        if (!PyErr_Occurred()) zk::raise_unexplained();
        failures[k] = take_failure();
    }
    PyObject* messages = PyList_New(static_cast<Py_ssize_t>(group.count));
    for (size_t k = 0; k < group.count; ++k) {
        // Once a text cannot be made, the list is dropped and `messages` stays null, but the loop
        // runs on so that the remaining failures are still released.
        PyObject* text = messages && failures[k] ? PyObject_Str(failures[k]) : nullptr;
        Py_CLEAR(failures[k]);
        if (messages && !text) Py_CLEAR(messages);
        // The list takes over the reference to `text`, so it is not released here.
        if (messages) PyList_SET_ITEM(messages, static_cast<Py_ssize_t>(k), text);
    }
    if (messages) {
        PyErr_SetObject(PyExc_TypeError, messages);
        Py_DECREF(messages);
    } else if (!PyErr_Occurred()) {
        PyErr_NoMemory();
    }
}

void release(std::vector<PyObject*>& failures) {
    for (PyObject* failure : failures) Py_XDECREF(failure);
}

}  // namespace

// Runs one overload as a trial for a group of another type. A null `*failure` on return means that
// the outcome is final, be it a result or an error raised by the call itself; a filled one means
// that the arguments did not fit and the group should go on.
PyObject* zk::attempt(const Member& member, PyObject* self, PyObject* args, PyObject* kwds,
                      PyObject** failure) noexcept {
    PyObject* result = member.shape->invoke(member, self, args, kwds, true);
    if (result != kNoMatch) return result;
    // A refusal before conversion leaves no error. Its message is made at once, because the group
    // that called has only the function and could not ask for it later.
    if (!PyErr_Occurred()) explain_refusal(member, args, kwds);
    PyObject *type, *value, *traceback;
    PyErr_Fetch(&type, &value, &traceback);
    PyErr_NormalizeException(&type, &value, &traceback);
    if (!value) {
        // An error without a value stands as it is; the slot stays empty.
        PyErr_Restore(type, value, traceback);
        return nullptr;
    }
    Py_XDECREF(type);
    Py_XDECREF(traceback);
    *failure = value;
    return nullptr;
}

PyObject* zk::call_group(const Group& group, PyObject* self, PyObject* args, PyObject* kwds) noexcept {
    // The vector can throw when it allocates, and an exception leaving a noexcept function would
    // end the process, so it is turned into a Python error.
    try {
        const Member* first = group.overloads[0].member;
        // Method::call skips the guard of a static member during a trial, so it runs once here,
        // before the first overload.
        if (first && first->is_static && first->type.guard()) return nullptr;
        std::vector<PyObject*> failures;
        for (size_t k = 0; k < group.count; ++k) {
            const Overload& overload = group.overloads[k];
            if (overload.split) {
                PyObject* failure = nullptr;
                PyObject* result = overload.split(self, args, kwds, &failure);
                if (!failure) {
                    release(failures);
                    return result;
                }
                // Sized at the first failure, so a group whose first overload fits allocates
                // nothing; later calls change nothing.
                failures.resize(group.count, nullptr);
                failures[k] = failure;
                continue;
            }
            PyObject* result = overload.member->shape->invoke(*overload.member, self, args, kwds, true);
            // A null result is also final: the arguments fitted and the call itself failed, so its
            // error stays pending and no other overload is tried.
            if (result != kNoMatch) {
                release(failures);
                return result;
            }
            // The error must be moved aside before the next trial, because the result conversions
            // take any pending error for a failure of their own call. A refusal without an error
            // keeps an empty slot, and its message is made only if every overload refuses.
            if (PyErr_Occurred()) {
                failures.resize(group.count, nullptr);
                failures[k] = take_failure();
                if (!failures[k]) failures[k] = PyUnicode_FromString("the arguments do not fit this overload");
                if (!failures[k]) {
                    release(failures);
                    return nullptr;
                }
            }
        }
        raise_no_overload(group, args, kwds, failures);
        return nullptr;
    } catch (...) {
        return fail_from_exception();
    }
}

int zk::init_group(const Group& group, PyObject* self, PyObject* args, PyObject* kwds) noexcept {
    // Without arguments only an overload without parameters fits, and the trials would refuse
    // every other one on its count: it is called directly.
    const Member* bare = nullptr;
    if (no_arguments(args, kwds)) {
        // The search ends at the first split overload, whose parameters cannot be seen here, so no
        // later record is called ahead of it.
        for (size_t k = 0; k < group.count && !bare && !group.overloads[k].split; ++k) {
            if (!group.overloads[k].member->keywords[0]) bare = group.overloads[k].member;
        }
    }
    PyObject* result = bare ? bare->shape->invoke(*bare, self, args, kwds, false) : call_group(group, self, args, kwds);
    // Turns the object result into the 0 or -1 of an init slot; the object returned on success
    // carries no information and is released.
    if (!result) return -1;
    Py_DECREF(result);
    return 0;
}

namespace {

// An index the managed side can take; false with IndexError otherwise.
bool index_fits(Py_ssize_t index) {
    // Without this test the cast to int32 would wrap: index 4294967296 would read item 0.
    if (index >= INT32_MIN && index <= INT32_MAX) return true;
    PyErr_SetString(PyExc_IndexError, "list index out of range");
    return false;
}

using ItemEntry = int32_t (*)(void* handle, int32_t index, PyObjectOutArg* out);
using ItemNoCheckEntry = void (*)(void* handle, int32_t index, PyObjectOutArg* out);
using ItemConvert = PyObject* (*)(const PyObjectOutArg& out);

// An element fetched into `out`: converted, or its handle released when the call failed.
PyObject* converted_item(PyObjectOutArg& out, const zk::Member& member) {
    if (PyErr_Occurred()) {
        if (out.value) ExchangeHost::get_instance()->free_instance(out.value);
        return nullptr;
    }
    // The record holds the converter as an untyped pointer, so nothing checks the cast: a record
    // used for items must carry a function of exactly this signature.
    return reinterpret_cast<ItemConvert>(const_cast<void*>(member.result))(out);
}

}  // namespace

PyObject* zk::collection_item(const Member& member, PyObject* self, Py_ssize_t index) noexcept {
    return guarded([&]() -> PyObject* {
        void* handle = handle_of(self);
        if (!handle || !index_fits(index)) return nullptr;
        auto entry = reinterpret_cast<ItemEntry>(entry_of(member.type, member.entry));
        if (!entry) return nullptr;
        PyObjectOutArg out{nullptr, 0};
        int32_t status = entry(handle, static_cast<int32_t>(index), &out);
        // Status 2 means out of range. IndexError matters beyond the message, since it is what
        // ends Python's iteration by index.
        if (status == 2 && !PyErr_Occurred()) {
            PyErr_SetString(PyExc_IndexError, "list index out of range");
            return nullptr;
        }
        // The error set here also steers converted_item to its failure path, which releases a
        // handle that came back.
        if (status != 0 && !PyErr_Occurred())
            PyErr_Format(PyExc_SystemError, "btp_SqGetItem failed without an error (%d)", static_cast<int>(status));
        return converted_item(out, member);
    });
}

PyObject* zk::collection_str_item(const Member& member, PyObject* self, Py_ssize_t index) noexcept {
    using StrItemEntry = int32_t (*)(void* handle, int32_t index, PyObject** out);
    return guarded([&]() -> PyObject* {
        void* handle = handle_of(self);
        if (!handle || !index_fits(index)) return nullptr;
        auto entry = reinterpret_cast<StrItemEntry>(entry_of(member.type, member.entry));
        if (!entry) return nullptr;
        PyObject* item = nullptr;
        int32_t status = entry(handle, static_cast<int32_t>(index), &item);
        if (status == 0) return result_object(item);
        // On a nonzero status the item is not handed on, so a str that came back anyway is
        // released here.
        Py_XDECREF(item);
        if (!PyErr_Occurred()) {
            if (status == 2) {
                PyErr_SetString(PyExc_IndexError, "list index out of range");
            } else {
                PyErr_Format(PyExc_SystemError, "btp_SqGetItem failed without an error (%d)", static_cast<int>(status));
            }
        }
        return nullptr;
    });
}

PyObject* zk::collection_subscript(const Member& member, PyObject* self, PyObject* key, lenfunc length) noexcept {
    return guarded([&]() -> PyObject* {
        // The length is read first because both an index key and a slice are resolved against it.
        Py_ssize_t size = length(self);
        if (size < 0) return nullptr;
        if (PyIndex_Check(key)) {
            Py_ssize_t index = 0;
            if (!lists::index_key(key, size, &index)) return nullptr;
            return collection_item(member, self, index);
        }
        if (!PySlice_Check(key)) return lists::bad_key(key);
        lists::Slice slice;
        if (!lists::unpack_slice(key, size, &slice)) return nullptr;
        void* handle = handle_of(self);
        if (!handle) return nullptr;
        // For this record `setter` holds the unchecked item entry. The positions come from a slice
        // already fitted to the length.
        auto no_check = reinterpret_cast<ItemNoCheckEntry>(entry_of(member.type, member.setter));
        if (!no_check) return nullptr;
        PyObject* list = lists::new_list(slice.count, 0);
        if (!list) return nullptr;
        for (Py_ssize_t j = 0; j < slice.count; ++j) {
            PyObjectOutArg out{nullptr, 0};
            // For c[8:0:-3] on ten items, start 8, step -3 and count 3 read positions 8, 5 and 2.
            no_check(handle, lists::clamp32(slice.start + j * slice.step), &out);
            PyObject* item = converted_item(out, member);
            if (!item) {
                // The list owns the items stored so far, so dropping it releases them too.
                Py_DECREF(list);
                return nullptr;
            }
            PyList_SET_ITEM(list, j, item);
        }
        return list;
    });
}

int zk::collection_ass_item(const Member& member, PyObject* self, Py_ssize_t index, PyObject* value) noexcept {
    using SetEntry = int32_t (*)(void* handle, int32_t index, const VariantArg* value);
    try {
        // Python calls the assignment slot with a null value for `del c[i]`.
        if (!value) {
            PyErr_SetString(PyExc_ValueError, "elements removing not supported");
            return -1;
        }
        VariantArg item{0, 0};
        // The value is converted before the index is tested and the handle taken, so an unsuitable
        // value is reported even when the index is out of range as well.
        if (!member.converters[0](value, &item) || !index_fits(index)) return -1;
        void* handle = handle_of(self);
        if (!handle) return -1;
        auto entry = reinterpret_cast<SetEntry>(entry_of(member.type, member.entry));
        if (!entry) return -1;
        int32_t status = entry(handle, static_cast<int32_t>(index), &item);
        if (PyErr_Occurred()) return -1;
        if (status == 0) return 0;
        if (status == 2) {
            PyErr_SetString(PyExc_IndexError, "list index out of range");
        } else {
            PyErr_Format(PyExc_SystemError, "btp_SqSetItem failed without an error (%d)", static_cast<int>(status));
        }
        return -1;
    } catch (...) {
        fail_from_exception();
        return -1;
    }
}

int zk::collection_ass_subscript(const Member& store, const Member& offer, PyObject* self, PyObject* key,
                                 PyObject* value, lenfunc length) noexcept {
    using StoreEntry = int32_t (*)(void* handle, int32_t index, const VariantArg* value);
    using OfferEntry = int32_t (*)(void* handle, const VariantArg* source, int32_t start, int32_t count, int32_t step,
                                   int32_t length);
    try {
        Py_ssize_t size = length(self);
        if (size < 0) return -1;
        if (PyIndex_Check(key)) {
            Py_ssize_t index = 0;
            if (!lists::index_key(key, size, &index)) return -1;
            return collection_ass_item(store, self, index, value);
        }
        if (!PySlice_Check(key)) {
            lists::bad_key(key);
            return -1;
        }
        lists::Slice slice;
        if (!lists::unpack_slice(key, size, &slice)) return -1;
        if (!value) {
            PyErr_SetString(PyExc_ValueError, "elements removing not supported");
            return -1;
        }
        const bool exact = PyList_CheckExact(value) || PyTuple_CheckExact(value);
        // A length is needed up front to compare with the slice, so a generator, or an object with
        // __getitem__ but no __len__, is refused here.
        if (!exact && !(PySequence_Check(value) && Py_TYPE(value)->tp_as_sequence->sq_length)) {
            PyErr_SetString(PyExc_TypeError, "must assign iterable to extended slice");
            return -1;
        }
        Py_ssize_t given = PySequence_Size(value);
        if (given < 0) return -1;
        // Sizes must agree even for a step of 1: c[0:2] = [1, 2, 3] raises ValueError, where a
        // list would grow.
        if (given != slice.count) {
            PyErr_Format(PyExc_ValueError, "attempt to assign sequence of size %zd to extended slice of size %zd",
                         given, slice.count);
            return -1;
        }
        void* handle = handle_of(self);
        if (!handle) return -1;
        VariantArg source{0, 0};
        if (!exact && fn_conv_py_obj_to_clr_gen_not_null_handle(value, &source)) {
            // A wrapper: the managed side may do the whole assignment.
            auto whole = reinterpret_cast<OfferEntry>(entry_of(offer.type, offer.entry));
            if (!whole) return -1;
            int32_t done = whole(handle, &source, lists::clamp32(slice.start), lists::clamp32(slice.count),
                                 lists::clamp32(slice.step), lists::clamp32(size));
            if (PyErr_Occurred()) return -1;
            // Any other answer without an error means that the managed side declined, and the
            // items are stored one by one below.
            if (done == 1) return 0;
        }
        // The value's items, read and converted before anything is stored.
        PyObject* items = PySequence_Tuple(value);
        if (!items) return -1;
        std::vector<VariantArg> converted(static_cast<size_t>(slice.count), VariantArg{0, 0});
        int status = 0;
        for (Py_ssize_t k = 0; k < slice.count && status == 0; ++k) {
            // The tuple is built by iterating, which may yield fewer items than the length
            // reported earlier; this keeps the read inside the tuple. Surplus items are ignored.
            if (k >= PyTuple_GET_SIZE(items)) {
                PyErr_SetString(PyExc_ValueError, "the collection was modified during the operation");
                status = -1;
            } else if (!store.converters[0](PyTuple_GET_ITEM(items, k), &converted[static_cast<size_t>(k)])) {
                status = -1;
            }
        }
        if (status == 0) {
            auto put = reinterpret_cast<StoreEntry>(entry_of(store.type, store.setter));
            if (!put) status = -1;
            for (Py_ssize_t k = 0; k < slice.count && status == 0; ++k) {
                put(handle, lists::clamp32(slice.start + k * slice.step), &converted[static_cast<size_t>(k)]);
                if (PyErr_Occurred()) status = -1;
            }
        }
        // The tuple is held until the last store, as the converted records may refer to objects
        // that it keeps alive.
        Py_DECREF(items);
        return status;
    } catch (...) {
        fail_from_exception();
        return -1;
    }
}
