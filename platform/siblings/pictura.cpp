// zelkor.pictura stand-in: the drawing value types (Color, PointF, SizeF, Size, RectangleF,
// FontStyle), the handle types (Image, Bitmap, Graphics and, in the sub-modules imaging,
// drawing2d and printing, ImageFormat, GraphicsPath and PrinterSettings) and their capsules. An
// image tells its width and height and saves as PNG.
#define STANDIN_LEAF "pictura"
#define STANDIN_NAME "PICTURA"
#include "standin_common.h"
#include "../../contracts/zelkor_drawing_records.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>

namespace {

using standin::handle_to_clr;
using standin::handle_to_py;
using standin::slot;

// ---- value types: a Python object around one record, immutable from Python

template <typename Record>
struct ValueObject {
    // The record lies inline after the object header, so an instance owns no other memory and
    // needs no cleanup of its own.
    PyObject_HEAD
    Record value;
};

// Does no type check: the caller must already know that the object holds this Record, or other
// bytes are read as one.
template <typename Record>
Record& record_of(PyObject* o) {
    return reinterpret_cast<ValueObject<Record>*>(o)->value;
}

// Offset of a record's field from the start of the Python object, as PyMemberDef needs it: the
// place of the record in the object plus the place of the field in the record.
#define RECORD_FIELD(Record, field) \
    static_cast<Py_ssize_t>(offsetof(ValueObject<Record>, value) + offsetof(Record, field))

// Goes through tp_alloc and not tp_new, so records that come from the managed side skip the
// argument parsing. NULL with the error set when the allocation fails.
template <typename Record>
PyObject* new_value(PyTypeObject* type, const Record& value) {
    PyObject* obj = type->tp_alloc(type, 0);
    if (obj) record_of<Record>(obj) = value;
    return obj;
}

// Both fields count: a color with a known_color differs from a plain one of equal argb. color_hash
// mixes the same two fields and has to stay in step.
bool same(const ShlColorObject& a, const ShlColorObject& b) {
    return a.argb == b.argb && a.known_color == b.known_color;
}
// Floats are compared by value, not by bits: 0.0 equals -0.0, and a point holding a NaN does not
// equal itself.
bool same(const ShlPointFObject& a, const ShlPointFObject& b) { return a.x == b.x && a.y == b.y; }
bool same(const ShlSizeObject& a, const ShlSizeObject& b) { return a.width == b.width && a.height == b.height; }
bool same(const ShlSizeFObject& a, const ShlSizeFObject& b) { return a.width == b.width && a.height == b.height; }
bool same(const ShlRectangleFObject& a, const ShlRectangleFObject& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
// The overload for FontStyle, whose record is a bare int32_t.
bool same(int32_t a, int32_t b) { return a == b; }

// Equality only, and only between objects of exactly the same type; otherwise NotImplemented lets
// Python try the other operand. record_of relies on that type check for `b`.
template <typename Record>
PyObject* value_richcompare(PyObject* a, PyObject* b, int op) {
    if ((op != Py_EQ && op != Py_NE) || Py_TYPE(a) != Py_TYPE(b)) Py_RETURN_NOTIMPLEMENTED;
    const bool equal = same(record_of<Record>(a), record_of<Record>(b));
    // Inverts the answer for !=: unequal records give false == false, so True for Py_NE, and false
    // == true, so False for Py_EQ.
    return PyBool_FromLong(equal == (op == Py_EQ));
}

// Slot 0 of a value type: an instance -> a copy of its record in *out.
template <typename Record, PyTypeObject* Type>
int value_to_clr(PyObject* obj, void* out) {
    // Must come before record_of, which reads the object unchecked. `out` is written only on
    // success.
    if (!PyObject_TypeCheck(obj, Type)) return standin::refuse(obj, Type);
    std::memcpy(out, &record_of<Record>(obj), sizeof(Record));
    return 1;
}

// Slot 1 of a value type: a pointer to a record -> a new instance holding a copy.
template <typename Record, PyTypeObject* Type>
PyObject* value_to_py(const void* value) {
    if (!value) {
        PyErr_Format(PyExc_SystemError, "no %s record to convert", standin::short_name(Type));
        return nullptr;
    }
    // Copied into a local first, so the caller's record need not outlive the call.
    Record record;
    std::memcpy(&record, value, sizeof(Record));
    return new_value(Type, record);
}

// "Name(a=1.5, b=2.0)", each float in its shortest repr as a double.
PyObject* repr_floats(const char* type_name, const char* const names[], const float values[], int count) {
    char text[256];  // 4 fields of at most ~35 characters each, with room to spare
    // snprintf returns the length it wanted, not what it stored, so `used` can exceed the buffer.
    // The tests against sizeof text keep the remaining size from wrapping round.
    size_t used = static_cast<size_t>(std::snprintf(text, sizeof text, "%s(", type_name));
    for (int i = 0; i < count && used < sizeof text; ++i) {
        // The float is widened to double first, so PointF(x=0.1) shows x=0.10000000149011612; the
        // flag keeps the ".0" of whole numbers. The string belongs to this function and is freed
        // in each round.
        char* number = PyOS_double_to_string(values[i], 'r', 0, Py_DTSF_ADD_DOT_0, nullptr);
        if (!number) return nullptr;
        used += static_cast<size_t>(
            std::snprintf(text + used, sizeof text - used, "%s%s=%s", i ? ", " : "", names[i], number));
        PyMem_Free(number);
    }
    if (used < sizeof text) std::snprintf(text + used, sizeof text - used, ")");
    return PyUnicode_FromString(text);
}

// The types are named objects at namespace scope because their addresses serve as template
// arguments of the converters and the capsule tables below.
PyTypeObject color_type;
PyTypeObject pointf_type;
PyTypeObject sizef_type;
PyTypeObject size_type;
PyTypeObject rectanglef_type;
PyTypeObject fontstyle_type;

// Color(argb=0): argb as an unsigned 32-bit value or as the signed int of the same bits.
PyObject* color_new(PyTypeObject* type, PyObject* args, PyObject* kwds) {
    static const char* keywords[] = {"argb", nullptr};
    PyObject* argb = nullptr;
    if (!PyArg_ParseTupleAndKeywords(args, kwds, "|O:Color", const_cast<char**>(keywords), &argb)) return nullptr;
    long long bits = 0;
    if (argb) {
        // Read as 64 bits so that both spellings fit: 0xFF0000FF (4278190335) and -16776961 pass
        // the range check and the cast below turns them into the same 32 bits.
        bits = PyLong_AsLongLong(argb);
        // -1 is a valid argument, meaning 0xFFFFFFFF, so the pending error decides.
        if (bits == -1 && PyErr_Occurred()) return nullptr;
        if (bits < INT32_MIN || bits > UINT32_MAX) {
            PyErr_SetString(PyExc_OverflowError, "Color argb does not fit 32 bits");
            return nullptr;
        }
    }
    // A color made from Python has known_color 0; a nonzero one arrives through value_to_py.
    ShlColorObject color = {static_cast<uint32_t>(bits), 0};
    return new_value(type, color);
}

// known_color is shown only when nonzero, so two colors with equal argb that compare unequal also
// print differently.
PyObject* color_repr(PyObject* self) {
    const ShlColorObject& color = record_of<ShlColorObject>(self);
    char text[64];
    if (color.known_color) {
        std::snprintf(text, sizeof text, "Color(argb=0x%08X, known_color=%d)", static_cast<unsigned>(color.argb),
                      static_cast<int>(color.known_color));
    } else {
        std::snprintf(text, sizeof text, "Color(argb=0x%08X)", static_cast<unsigned>(color.argb));
    }
    return PyUnicode_FromString(text);
}

Py_hash_t color_hash(PyObject* self) {
    const ShlColorObject& color = record_of<ShlColorObject>(self);
    // known_color fills the upper 32 bits and argb the lower. The cast through uint32_t keeps a
    // negative known_color from spreading its sign.
    const uint64_t bits = (static_cast<uint64_t>(static_cast<uint32_t>(color.known_color)) << 32) | color.argb;
    const Py_hash_t hash = static_cast<Py_hash_t>(bits);
    // Python reserves -1 as the error result of a hash, so that value is moved to -2.
    return hash == -1 ? -2 : hash;
}

// Read-only, as the hash depends on both fields: a change would lose a color that is already a
// dict key or set member.
PyMemberDef color_members[] = {
    {"argb", T_UINT, RECORD_FIELD(ShlColorObject, argb), READONLY, nullptr},
    {"known_color", T_INT, RECORD_FIELD(ShlColorObject, known_color), READONLY, nullptr},
    {},
};

PyObject* pointf_new(PyTypeObject* type, PyObject* args, PyObject* kwds) {
    static const char* keywords[] = {"x", "y", nullptr};
    // Arguments that are left out keep these zeros, since the parser writes only what was passed.
    ShlPointFObject point = {0.0f, 0.0f};
    // "f" narrows a Python float to single precision, so an attribute can read back slightly
    // different from the value given.
    if (!PyArg_ParseTupleAndKeywords(args, kwds, "|ff:PointF", const_cast<char**>(keywords), &point.x, &point.y)) {
        return nullptr;
    }
    return new_value(type, point);
}

PyObject* pointf_repr(PyObject* self) {
    static const char* const names[] = {"x", "y"};
    const ShlPointFObject& point = record_of<ShlPointFObject>(self);
    const float values[] = {point.x, point.y};
    return repr_floats("PointF", names, values, 2);
}

PyMemberDef pointf_members[] = {
    {"x", T_FLOAT, RECORD_FIELD(ShlPointFObject, x), READONLY, nullptr},
    {"y", T_FLOAT, RECORD_FIELD(ShlPointFObject, y), READONLY, nullptr},
    {},
};

// Same pattern as PointF: both arguments optional, by position or by name.
PyObject* sizef_new(PyTypeObject* type, PyObject* args, PyObject* kwds) {
    static const char* keywords[] = {"width", "height", nullptr};
    ShlSizeFObject size = {0.0f, 0.0f};
    if (!PyArg_ParseTupleAndKeywords(args, kwds, "|ff:SizeF", const_cast<char**>(keywords), &size.width,
                                     &size.height)) {
        return nullptr;
    }
    return new_value(type, size);
}

PyObject* sizef_repr(PyObject* self) {
    static const char* const names[] = {"width", "height"};
    const ShlSizeFObject& size = record_of<ShlSizeFObject>(self);
    const float values[] = {size.width, size.height};
    return repr_floats("SizeF", names, values, 2);
}

PyMemberDef sizef_members[] = {
    {"width", T_FLOAT, RECORD_FIELD(ShlSizeFObject, width), READONLY, nullptr},
    {"height", T_FLOAT, RECORD_FIELD(ShlSizeFObject, height), READONLY, nullptr},
    {},
};

PyObject* size_new(PyTypeObject* type, PyObject* args, PyObject* kwds) {
    static const char* keywords[] = {"width", "height", nullptr};
    // Parsed into plain ints, as the "i" format requires, and then moved into the record. "i"
    // refuses floats and raises OverflowError for values outside int.
    int width = 0;
    int height = 0;
    if (!PyArg_ParseTupleAndKeywords(args, kwds, "|ii:Size", const_cast<char**>(keywords), &width, &height)) {
        return nullptr;
    }
    ShlSizeObject size = {width, height};
    return new_value(type, size);
}

// Integers need no shortest-float formatting, so this one does without repr_floats.
PyObject* size_repr(PyObject* self) {
    const ShlSizeObject& size = record_of<ShlSizeObject>(self);
    return PyUnicode_FromFormat("Size(width=%d, height=%d)", static_cast<int>(size.width),
                                static_cast<int>(size.height));
}

PyMemberDef size_members[] = {
    {"width", T_INT, RECORD_FIELD(ShlSizeObject, width), READONLY, nullptr},
    {"height", T_INT, RECORD_FIELD(ShlSizeObject, height), READONLY, nullptr},
    {},
};

PyObject* rectanglef_new(PyTypeObject* type, PyObject* args, PyObject* kwds) {
    static const char* keywords[] = {"x", "y", "width", "height", nullptr};
    ShlRectangleFObject rect = {0.0f, 0.0f, 0.0f, 0.0f};
    // All four are optional in this order; RectangleF(1, 2) is a rectangle at (1, 2) with zero
    // width and height.
    if (!PyArg_ParseTupleAndKeywords(args, kwds, "|ffff:RectangleF", const_cast<char**>(keywords), &rect.x, &rect.y,
                                     &rect.width, &rect.height)) {
        return nullptr;
    }
    return new_value(type, rect);
}

PyObject* rectanglef_repr(PyObject* self) {
    static const char* const names[] = {"x", "y", "width", "height"};
    const ShlRectangleFObject& rect = record_of<ShlRectangleFObject>(self);
    // The order must match `names`, as repr_floats pairs the two arrays by index.
    const float values[] = {rect.x, rect.y, rect.width, rect.height};
    return repr_floats("RectangleF", names, values, 4);
}

PyMemberDef rectanglef_members[] = {
    {"x", T_FLOAT, RECORD_FIELD(ShlRectangleFObject, x), READONLY, nullptr},
    {"y", T_FLOAT, RECORD_FIELD(ShlRectangleFObject, y), READONLY, nullptr},
    {"width", T_FLOAT, RECORD_FIELD(ShlRectangleFObject, width), READONLY, nullptr},
    {"height", T_FLOAT, RECORD_FIELD(ShlRectangleFObject, height), READONLY, nullptr},
    {},
};

// FontStyle(value=0): the flags of a font style as one int32.
PyObject* fontstyle_new(PyTypeObject* type, PyObject* args, PyObject* kwds) {
    static const char* keywords[] = {"value", nullptr};
    int value = 0;
    if (!PyArg_ParseTupleAndKeywords(args, kwds, "|i:FontStyle", const_cast<char**>(keywords), &value)) {
        return nullptr;
    }
    // Record is spelled out so that the object layout is ValueObject<int32_t>, the one that the
    // members, the repr and the converter read.
    return new_value<int32_t>(type, value);
}

PyObject* fontstyle_repr(PyObject* self) {
    return PyUnicode_FromFormat("FontStyle(value=%d)", static_cast<int>(record_of<int32_t>(self)));
}

// The flags themselves are the hash. -1 and -2 both hash to -2, which is allowed: equality still
// tells them apart.
Py_hash_t fontstyle_hash(PyObject* self) {
    const Py_hash_t hash = record_of<int32_t>(self);
    return hash == -1 ? -2 : hash;
}

// The record is the value itself, so its offset needs no field part and RECORD_FIELD does not
// apply.
PyMemberDef fontstyle_members[] = {
    {"value", T_INT, static_cast<Py_ssize_t>(offsetof(ValueObject<int32_t>, value)), READONLY, nullptr},
    {},
};

// Slot 0 of FontStyle: a FontStyle or a plain int -> int32 in *out.
int fontstyle_to_clr(PyObject* obj, void* out) {
    // Tried first, since a FontStyle is not an int. A bool, however, passes the int test below:
    // True converts to 1.
    if (PyObject_TypeCheck(obj, &fontstyle_type)) {
        *static_cast<int32_t*>(out) = record_of<int32_t>(obj);
        return 1;
    }
    if (!PyLong_Check(obj)) return standin::refuse(obj, &fontstyle_type);
    // A number beyond long raises here. One that fits a 64-bit long but not int32, such as
    // 2147483648, is caught by the range check after it.
    const long value = PyLong_AsLong(obj);
    if (value == -1 && PyErr_Occurred()) return 0;
    if (value < INT32_MIN || value > INT32_MAX) {
        PyErr_SetString(PyExc_OverflowError, "FontStyle value does not fit int32");
        return 0;
    }
    *static_cast<int32_t*>(out) = static_cast<int32_t>(value);
    return 1;
}

// ---- handle types: made from Python they hold a null handle

PyTypeObject image_type;
// A subtype of Image: it shares the size attributes and save() through tp_base, set in
// ready_types.
PyTypeObject bitmap_type;
PyTypeObject graphics_type;
PyTypeObject imageformat_type;
PyTypeObject graphicspath_type;
PyTypeObject printersettings_type;

// Refuses every argument, positional or named. tp_alloc zeroes the new object, which is what makes
// its handle null.
PyObject* handle_new(PyTypeObject* type, PyObject* args, PyObject* kwds) {
    if (PyTuple_GET_SIZE(args) != 0 || (kwds && PyDict_GET_SIZE(kwds) != 0)) {
        PyErr_Format(PyExc_TypeError, "%s() takes no arguments", standin::short_name(type));
        return nullptr;
    }
    return type->tp_alloc(type, 0);
}

// For handle types that offer nothing beyond the shared attributes; Image has its own table.
void fill_handle_type(PyTypeObject* type) {
    type->tp_new = handle_new;
    type->tp_getset = standin::handle_getset();
}

// ---- what an image tells of itself: the managed side holds it, so its size and its PNG form
// are asked of the image host of the main module's interop assembly, bound through the
// runtime-wrapper library that the main module loaded.

struct ImageHost {
    int (*get_size)(void* handle, int32_t* width, int32_t* height) = nullptr;
    // On success the caller owns the buffer at `data` and releases it with free, as image_save
    // does.
    int (*get_png)(void* handle, uint8_t** data, int32_t* length) = nullptr;
    // Writes the PNG file to a path (the file system's bytes, NUL-terminated) through the main
    // module's replacing write of a file.
    int (*save_png)(void* handle, const char* path) = nullptr;
    // The process that did the binding; a forked child inherits the pointers but has another id.
    pid_t process = 0;
};

ImageHost image_host;

// The bound image host, or null with RuntimeError set: no runtime has been started in this
// process, or this process was forked from the one that started it.
const ImageHost* bound_image_host() {
    // get_png doubles as the mark that the host is bound: nothing is stored until all three
    // delegates exist, so a failed attempt leaves it null and the next call tries again.
    if (image_host.get_png && image_host.process == getpid()) return &image_host;
    if (image_host.get_png) {
        PyErr_SetString(PyExc_RuntimeError, "an image of the runtime cannot be read in a process forked from the one that holds it");
        return nullptr;
    }
    // RTLD_NOLOAD never loads the library, it only finds a copy that is already in the process.
    // Success still adds a reference, which the failure path below gives back with dlclose.
    void* wrapper = dlopen("libzelkor.embed.coreclrwrap.so", RTLD_NOW | RTLD_NOLOAD);
    using CreateDelegate = int (*)(const char*, const char*, const char*, void**);
    auto create = wrapper ? reinterpret_cast<CreateDelegate>(dlsym(wrapper, "coreclr_wrap_create_delegate")) : nullptr;
    void* size = nullptr;
    void* png = nullptr;
    void* save = nullptr;
    // Stops at the first delegate that cannot be made. The results stay in locals until all three
    // have succeeded.
    if (!create || create("WrpInterop.Zelkor.Zeduva", "Zelkor.WrpGen.Interop.ImageHost", "GetSize", &size) != 0 ||
        create("WrpInterop.Zelkor.Zeduva", "Zelkor.WrpGen.Interop.ImageHost", "GetPng", &png) != 0 ||
        create("WrpInterop.Zelkor.Zeduva", "Zelkor.WrpGen.Interop.ImageFiles", "SavePng", &save) != 0) {
        if (wrapper) dlclose(wrapper);
        PyErr_SetString(PyExc_RuntimeError, "the image is not held by a running runtime: import zelkor.zeduva first");
        return nullptr;
    }
    // The library stays loaded: the main module holds it for the life of the process.
    image_host.get_size = reinterpret_cast<decltype(image_host.get_size)>(size);
    image_host.get_png = reinterpret_cast<decltype(image_host.get_png)>(png);
    image_host.save_png = reinterpret_cast<decltype(image_host.save_png)>(save);
    // Remembered so that a later call in a forked child meets the error above instead of calling
    // into the parent's runtime.
    image_host.process = getpid();
    return &image_host;
}

// The managed image of a handle, or null with an error set (an image made from Python holds none).
void* image_handle(PyObject* self) {
    void* handle = standin::handle_of(self);
    if (!handle) PyErr_SetString(PyExc_ValueError, "the image holds no managed image");
    return handle;
}

// One getter for two attributes: the closure from image_getset is null for width and non-null for
// height.
PyObject* image_dimension(PyObject* self, void* which) {
    void* handle = image_handle(self);
    // Without a handle the host is not asked, so the ValueError from image_handle is the one
    // reported. With one, a null host means RuntimeError is already set.
    const ImageHost* host = handle ? bound_image_host() : nullptr;
    if (!host) return nullptr;
    int32_t width = 0;
    int32_t height = 0;
    if (host->get_size(handle, &width, &height) != 0) return nullptr;
    return PyLong_FromLong(which ? height : width);
}

// save(target): the image as a PNG file, written to a path (str, bytes or path-like: every path that
// open() takes, whatever its bytes) as every save of the main module to a path writes (whole or not
// at all), or through a stream's write().
PyObject* image_save(PyObject* self, PyObject* args, PyObject* kwds) {
    static const char* keywords[] = {"target", nullptr};
    PyObject* target = nullptr;
    if (!PyArg_ParseTupleAndKeywords(args, kwds, "O:save", const_cast<char**>(keywords), &target)) return nullptr;
    // An object that has both __fspath__ and write counts as a path. The target is judged before
    // the image, so a wrong argument raises TypeError even when the image holds no handle.
    const bool is_path = PyUnicode_Check(target) || PyBytes_Check(target) || PyObject_HasAttrString(target, "__fspath__");
    if (!is_path && !PyObject_HasAttrString(target, "write")) {
        PyErr_Format(PyExc_TypeError, "save() takes a path or a writable stream, not '%s'", Py_TYPE(target)->tp_name);
        return nullptr;
    }
    void* handle = image_handle(self);
    const ImageHost* host = handle ? bound_image_host() : nullptr;
    if (!host) return nullptr;
    if (is_path) {
        // The path's bytes as open() hands them to the file system: bytes as they are, a str
        // encoded as file names are (its surrogate escapes as the bytes they stand for).
        PyObject* path = nullptr;
        // Gives a new bytes object and refuses embedded null bytes, so the NUL-terminated string
        // passed on is the whole path.
        if (!PyUnicode_FSConverter(target, &path)) return nullptr;
        const int saved = host->save_png(handle, PyBytes_AS_STRING(path));
        Py_DECREF(path);
        if (saved != 0) {
            // An error already pending says more than the general one, so it is kept.
            if (!PyErr_Occurred()) PyErr_SetString(PyExc_RuntimeError, "the image could not be saved");
            return nullptr;
        }
        Py_RETURN_NONE;
    }
    uint8_t* data = nullptr;
    int32_t length = 0;
    if (host->get_png(handle, &data, &length) != 0) return nullptr;
    // The copy is made first and the host's buffer freed straight after, before the result is
    // tested, so no path leaks it.
    PyObject* bytes = PyBytes_FromStringAndSize(reinterpret_cast<const char*>(data), length);
    std::free(data);
    if (!bytes) return nullptr;
    // The stream gets the whole PNG in a single call; an exception raised by its write() passes
    // through unchanged.
    PyObject* result = PyObject_CallMethod(target, "write", "O", bytes);
    Py_DECREF(bytes);
    if (!result) return nullptr;
    Py_DECREF(result);
    Py_RETURN_NONE;
}

// A type takes one getset table, so the shared `handle` attribute is repeated here beside the
// image's own.
PyGetSetDef image_getset[] = {
    {"handle", standin::get_handle, nullptr, nullptr, nullptr},
    {"width", image_dimension, nullptr, nullptr, nullptr},
    {"height", image_dimension, nullptr, nullptr, reinterpret_cast<void*>(1)},
    {},
};

// METH_KEYWORDS makes Python pass the third argument that image_save declares. The cast by way of
// void (*)() is needed because PyCFunction itself takes two.
PyMethodDef image_methods[] = {
    {"save", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(image_save)), METH_VARARGS | METH_KEYWORDS, nullptr},
    {},
};

void fill_image_type(PyTypeObject* type) {
    type->tp_new = handle_new;
    type->tp_getset = image_getset;
    type->tp_methods = image_methods;
}

// Each pair of Record and Type gets its own table with static storage, so its address can be
// handed out in a capsule. The two must belong together, as the converters read the object through
// Record after checking only Type. Slot 2 stays null.
template <typename Record, PyTypeObject* Type>
void* value_api[3] = {slot(value_to_clr<Record, Type>), slot(value_to_py<Record, Type>), nullptr};

// Slot 1 of a handle type: a live handle -> a new instance holding it. There is no instance of a
// null handle: as a missing record, it is refused, and the caller makes None of it.
template <PyTypeObject* Type>
PyObject* live_handle_to_py(const void* handle) {
    // Tested here so that a null handle ends in an error and never in an object that looks live.
    if (!handle) {
        PyErr_Format(PyExc_SystemError, "no %s handle to convert", standin::short_name(Type));
        return nullptr;
    }
    return handle_to_py<Type>(handle);
}

// The counterpart of value_api for handles: slot 0 takes the handle out of an instance, slot 1
// wraps one.
template <PyTypeObject* Type>
void* handle_api[3] = {slot(handle_to_clr<Type>), slot(live_handle_to_py<Type>), nullptr};

// FontStyle converts in one direction only: slot 1 is null, so whoever uses the table must not
// call it.
void* fontstyle_api[3] = {slot(fontstyle_to_clr), nullptr, nullptr};

// Readies the types one after another and stops at the first failure, returning -1. Every type
// must be ready before populate adds it to a module. The lambdas capture nothing, so they convert
// to the plain function pointers that ready_type takes.
int ready_types() {
    const unsigned long none = 0;
    const Py_ssize_t handle_size = sizeof(standin::HandleObject);
    using standin::ready_type;
    if (ready_type(&color_type, STANDIN_MODULE ".Color", sizeof(ValueObject<ShlColorObject>), none,
                   [](PyTypeObject* t) {
                       t->tp_new = color_new;
                       t->tp_repr = color_repr;
                       t->tp_hash = color_hash;
                       t->tp_richcompare = value_richcompare<ShlColorObject>;
                       t->tp_members = color_members;
                   }) < 0 ||
        ready_type(&pointf_type, STANDIN_MODULE ".PointF", sizeof(ValueObject<ShlPointFObject>), none,
                   [](PyTypeObject* t) {
                       t->tp_new = pointf_new;
                       t->tp_repr = pointf_repr;
                       t->tp_richcompare = value_richcompare<ShlPointFObject>;
                       t->tp_members = pointf_members;
                   }) < 0 ||
        ready_type(&sizef_type, STANDIN_MODULE ".SizeF", sizeof(ValueObject<ShlSizeFObject>), none,
                   [](PyTypeObject* t) {
                       t->tp_new = sizef_new;
                       t->tp_repr = sizef_repr;
                       t->tp_richcompare = value_richcompare<ShlSizeFObject>;
                       t->tp_members = sizef_members;
                   }) < 0 ||
        ready_type(&size_type, STANDIN_MODULE ".Size", sizeof(ValueObject<ShlSizeObject>), none,
                   [](PyTypeObject* t) {
                       t->tp_new = size_new;
                       t->tp_repr = size_repr;
                       t->tp_richcompare = value_richcompare<ShlSizeObject>;
                       t->tp_members = size_members;
                   }) < 0 ||
        ready_type(&rectanglef_type, STANDIN_MODULE ".RectangleF", sizeof(ValueObject<ShlRectangleFObject>), none,
                   [](PyTypeObject* t) {
                       t->tp_new = rectanglef_new;
                       t->tp_repr = rectanglef_repr;
                       t->tp_richcompare = value_richcompare<ShlRectangleFObject>;
                       t->tp_members = rectanglef_members;
                   }) < 0 ||
        ready_type(&fontstyle_type, STANDIN_MODULE ".FontStyle", sizeof(ValueObject<int32_t>), none,
                   [](PyTypeObject* t) {
                       t->tp_new = fontstyle_new;
                       t->tp_repr = fontstyle_repr;
                       t->tp_hash = fontstyle_hash;
                       t->tp_richcompare = value_richcompare<int32_t>;
                       t->tp_members = fontstyle_members;
                   }) < 0 ||
        ready_type(&image_type, STANDIN_MODULE ".Image", handle_size, Py_TPFLAGS_BASETYPE, fill_image_type) < 0 ||
        ready_type(&bitmap_type, STANDIN_MODULE ".Bitmap", handle_size, none,
                   [](PyTypeObject* t) {
                       t->tp_new = handle_new;
                       // Image has to be readied before Bitmap, as Bitmap inherits its attributes
                       // and methods from it; keep the two calls in this order.
                       t->tp_base = &image_type;
                   }) < 0 ||
        ready_type(&graphics_type, STANDIN_MODULE ".Graphics", handle_size, none, fill_handle_type) < 0 ||
        ready_type(&imageformat_type, STANDIN_MODULE ".imaging.ImageFormat", handle_size, none, fill_handle_type) <
            0 ||
        ready_type(&graphicspath_type, STANDIN_MODULE ".drawing2d.GraphicsPath", handle_size, none,
                   fill_handle_type) < 0 ||
        ready_type(&printersettings_type, STANDIN_MODULE ".printing.PrinterSettings", handle_size, none,
                   fill_handle_type) < 0) {
        return -1;
    }
    return 0;
}

// A sub-module with its one type and one capsule, set as an attribute of the parent: capsule
// imports reach it by walking attributes, not through sys.modules.
int add_submodule(PyObject* parent, const char* leaf, const char* full_name, PyTypeObject* type,
                  const char* capsule, void** table) {
    PyObject* sub = PyModule_New(full_name);
    if (!sub) return -1;
    // Stays -1 unless every step succeeds, so the single exit below serves both outcomes.
    int rc = -1;
    if (PyModule_AddType(sub, type) == 0 && standin::add_capsule(sub, capsule, table) == 0) {
        // Takes its own reference to the sub-module, so the one from PyModule_New is released
        // afterwards in either case.
        rc = PyModule_AddObjectRef(parent, leaf, sub);
    }
    Py_DECREF(sub);
    return rc;
}

// Fills the new module: the types first, then the capsules, the sub-modules and the version
// attributes. A failure returns -1 and leaves the module partly filled, for PyInit_pictura to
// drop.
int populate(PyObject* module) {
    // The types of the sub-modules are absent here because add_submodule places each in its own
    // module.
    PyTypeObject* const types[] = {&color_type, &pointf_type, &sizef_type, &size_type,   &rectanglef_type,
                                   &fontstyle_type, &image_type, &bitmap_type, &graphics_type};
    for (PyTypeObject* type : types) {
        if (PyModule_AddType(module, type) < 0) return -1;
    }
    struct Capsule {
        const char* name;
        void** table;
    };
    // Each name must be paired with the table of the same type: nothing checks this, and a mix-up
    // would hand importers the converters of another type.
    const Capsule capsules[] = {
        {STANDIN_MODULE "._C_APITV1_Color", value_api<ShlColorObject, &color_type>},
        {STANDIN_MODULE "._C_APITV1_PointF", value_api<ShlPointFObject, &pointf_type>},
        {STANDIN_MODULE "._C_APITV1_SizeF", value_api<ShlSizeFObject, &sizef_type>},
        {STANDIN_MODULE "._C_APIT_Image", handle_api<&image_type>},
        {STANDIN_MODULE "._C_APIT_Bitmap", handle_api<&bitmap_type>},
        {STANDIN_MODULE "._C_APITV1_Size", value_api<ShlSizeObject, &size_type>},
        {STANDIN_MODULE "._C_APIT_FontStyle", fontstyle_api},
        {STANDIN_MODULE "._C_APITV1_RectangleF", value_api<ShlRectangleFObject, &rectanglef_type>},
        {STANDIN_MODULE "._C_APIT_Graphics", handle_api<&graphics_type>},
    };
    for (const Capsule& capsule : capsules) {
        if (standin::add_capsule(module, capsule.name, capsule.table) < 0) return -1;
    }
    if (add_submodule(module, "imaging", STANDIN_MODULE ".imaging", &imageformat_type,
                      STANDIN_MODULE ".imaging._C_APIT_ImageFormat", handle_api<&imageformat_type>) < 0 ||
        add_submodule(module, "drawing2d", STANDIN_MODULE ".drawing2d", &graphicspath_type,
                      STANDIN_MODULE ".drawing2d._C_APIT_GraphicsPath", handle_api<&graphicspath_type>) < 0 ||
        add_submodule(module, "printing", STANDIN_MODULE ".printing", &printersettings_type,
                      STANDIN_MODULE ".printing._C_APIT_PrinterSettings", handle_api<&printersettings_type>) < 0) {
        return -1;
    }
    return standin::add_version_attrs(module);
}

// The size -1 declares that the module keeps its state in globals, here the static types and the
// bound image host.
PyModuleDef pictura_module = {
    PyModuleDef_HEAD_INIT, STANDIN_MODULE, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr,
};

}  // namespace

// ready_types runs only after check_fail has passed, and the module is created only when every
// type is ready.
PyMODINIT_FUNC PyInit_pictura() {
    if (standin::check_fail() < 0 || ready_types() < 0) return nullptr;
    PyObject* module = PyModule_Create(&pictura_module);
    if (!module) return nullptr;
    if (populate(module) < 0) {
        Py_DECREF(module);
        return nullptr;
    }
    return module;
}
