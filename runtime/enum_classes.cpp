// The functional form base(name, members) runs the metaclass's namespace preparation and __new__
// in Python, at tens of microseconds a member. For plain members (names that mean nothing to the
// metaclass, integer values of an int-based enumeration) what they leave behind is always the
// same: a class that type.__new__ makes from a small namespace; members that the data type's
// __new__ makes, carrying _value_, _name_, __objclass__ (and from 3.11 _sort_order_); the member
// tables; a few class attributes. This file makes the same objects in the same order, so that the
// class's dictionary and its members' come out entry for entry as the metaclass leaves them:
// - up to 3.10 (EnumMeta.__new__, then _create_ sets __module__): the class from
//   _generate_next_value_, __doc__ and __module__; then _member_names_, _member_map_,
//   _member_type_, _value2member_map_; the members (an alias is the earlier member of its
//   value); __new__;
// - on 3.11 (EnumType.__new__, to which _create_ hands __module__ in the namespace): the class
//   from a namespace that holds the member tables, the data type's constructor and repr and, for
//   a Flag, the boundary and the bit masks; the members, after what type.__new__ adds; __format__,
//   the Flag operators and __new__; for a Flag whose members in iteration order do not ascend,
//   iteration by definition. A Flag's member that is not a single bit is a member of its own
//   but not one of _member_names_. The 3.11 releases differ in the masks: the later ones keep
//   _singles_mask_ and update the masks member by member, the earlier ones compute _flag_mask_
//   and _all_bits_ before the class is made and leave the single bits in _flag_mask_ at the end.
// What the metaclass takes from the base alone (the data type and its constructor, the members'
// __init__, the attributes it copies onto every class) is taken once, from the base as it is when
// its first class is made. Before that first class, a probe enumeration is made both ways and the
// two classes are compared entry by entry, down to their members' own dictionaries; if they differ
// (an enum module that builds otherwise), the functional form makes every class of that base.
#include "enum_classes.h"

#include <initializer_list>
#include <vector>

#include "module_names.h"

#ifndef ZK_ENUM_LAYOUT
#error "the compatibility header names the enum module's layout"
#endif

#if ZK_ENUM_LAYOUT != 0
namespace {

using zk::EnumMember;

// A reference owned until the end of the scope.
class Owned {
public:
    explicit Owned(PyObject* object = nullptr) : object_(object) {}
    Owned(Owned&& other) noexcept : object_(other.release()) {}
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { Py_XDECREF(object_); }
    PyObject* get() const { return object_; }
    PyObject* release() {
        PyObject* object = object_;
        object_ = nullptr;
        return object;
    }
    void reset(PyObject* object) {
        Py_XDECREF(object_);
        object_ = object;
    }
    explicit operator bool() const { return object_ != nullptr; }

private:
    PyObject* object_;
};

// The names the builder stores under, interned once.
#define ZK_ENUM_KEYS(X)                               \
    X(GenerateNextValue, "_generate_next_value_")     \
    X(Doc, "__doc__")                                 \
    X(Module, "__module__")                           \
    X(NewMember, "_new_member_")                      \
    X(UseArgs, "_use_args_")                          \
    X(MemberNames, "_member_names_")                  \
    X(MemberMap, "_member_map_")                      \
    X(ValueMap, "_value2member_map_")                 \
    X(UnhashableValues, "_unhashable_values_")        \
    X(MemberType, "_member_type_")                    \
    X(ValueRepr, "_value_repr_")                      \
    X(Boundary, "_boundary_")                         \
    X(FlagMask, "_flag_mask_")                        \
    X(SinglesMask, "_singles_mask_")                  \
    X(AllBits, "_all_bits_")                          \
    X(Inverted, "_inverted_")                         \
    X(New, "__new__")                                 \
    X(IterMember, "_iter_member_")                    \
    X(Value, "_value_")                               \
    X(Name, "_name_")                                 \
    X(Objclass, "__objclass__")                       \
    X(SortOrder, "_sort_order_")

#define ZK_KEY_ID(id, text) k##id,
#define ZK_KEY_TEXT(id, text) text,
enum Key { ZK_ENUM_KEYS(ZK_KEY_ID) kKeyCount };
const char* const kKeyNames[kKeyCount] = {ZK_ENUM_KEYS(ZK_KEY_TEXT)};
#undef ZK_KEY_ID
#undef ZK_KEY_TEXT
PyObject* keys[kKeyCount];

bool intern_keys() {
    for (int i = 0; i < kKeyCount; ++i) {
        if (!keys[i] && !(keys[i] = PyUnicode_InternFromString(kKeyNames[i]))) return false;
    }
    return true;
}

// What the builder takes of an enum module's base class (IntFlag, IntEnum), once per process.
// All references are the record's own.
struct Base {
    PyObject* type = nullptr;         // the base class
    PyObject* reserved = nullptr;     // the names of its and its ancestors' attributes, and "mro"
    PyObject* member_type = nullptr;  // its _member_type_ (int)
    PyObject* next_value = nullptr;   // getattr(base, "_generate_next_value_", None)
    PyObject* make = nullptr;         // the data type's constructor that _find_new_ names
    PyObject* use_args = nullptr;     // what _find_new_ answers for use_args (True)
    PyObject* init = nullptr;         // the members' __init__
    PyObject* map_type = nullptr;     // up to 3.10: the member map's type (OrderedDict up to 3.7)
    PyObject* value_repr = nullptr;   // 3.11: _find_data_repr_
    PyObject* boundary = nullptr;     // 3.11, a Flag: getattr(base, "_boundary_", None)
    PyObject* overrides = nullptr;    // (name, value) pairs the metaclass sets after the members
    PyObject* enum_new = nullptr;     // Enum.__new__, which every enumeration class ends with
    bool is_flag = false;
    bool singles = false;  // Flag keeps _singles_mask_ (the later 3.11 releases)
    bool direct = false;   // the members are made by the data type's constructor and the probe
                           // came out the same both ways
};

Base bases[4];
size_t base_count = 0;

// A member ready to be made: its name and value as Python objects, and the value as a number.
struct Member {
    Owned key;
    Owned value;
    long long number;
};

// getattr(object, name, None).
PyObject* attribute_or_none(PyObject* object, const char* name) {
    PyObject* value = PyObject_GetAttrString(object, name);
    if (!value && PyErr_ExceptionMatches(PyExc_AttributeError)) {
        PyErr_Clear();
        value = Py_NewRef(Py_None);
    }
    return value;
}

// type.__setattr__: what the metaclass's __setattr__ does for a name that is not a member's.
bool set_class_attribute(PyObject* cls, PyObject* key, PyObject* value) {
    return value && PyType_Type.tp_setattro(cls, key, value) == 0;
}

bool set_item(PyObject* dict, Key key, PyObject* value) { return value && PyDict_SetItem(dict, keys[key], value) == 0; }

#if ZK_ENUM_LAYOUT == 2
bool single_bit(long long value) { return value > 0 && (value & (value - 1)) == 0; }

// 2 ** mask.bit_length() - 1.
PyObject* all_bits(long long mask) {
    unsigned long long magnitude =
        mask < 0 ? 0ULL - static_cast<unsigned long long>(mask) : static_cast<unsigned long long>(mask);
    int bits = magnitude ? 64 - __builtin_clzll(magnitude) : 0;
    return PyLong_FromUnsignedLongLong(bits == 64 ? ~0ULL : (1ULL << bits) - 1);
}
#endif

// The members as objects when every one is plain: a name that is not empty, starts with no
// underscore, is no attribute of the base or its ancestors, is not "mro" and comes once. 1 when
// plain, 0 when not, -1 with the error set.
int plain_members(const Base& base, const EnumMember* members, size_t count, std::vector<Member>* out) {
    Owned seen(PySet_New(nullptr));
    if (!seen) return -1;
    out->resize(count);
    for (size_t i = 0; i < count; ++i) {
        const char* name = members[i].name;
        if (!name[0] || name[0] == '_') return 0;
        Member& member = (*out)[i];
        member.key.reset(PyUnicode_FromString(name));
        if (!member.key) return -1;
        int reserved = PySet_Contains(base.reserved, member.key.get());
        int repeated = reserved ? reserved : PySet_Contains(seen.get(), member.key.get());
        if (repeated) return repeated < 0 ? -1 : 0;
        if (PySet_Add(seen.get(), member.key.get()) < 0) return -1;
        member.number = members[i].value;
        member.value.reset(PyLong_FromLongLong(member.number));
        if (!member.value) return -1;
    }
    return 1;
}

// type.__new__(metacls, name, (base,), ns).
PyObject* new_class(PyObject* base, PyObject* name, PyObject* ns) {
    Owned parents(PyTuple_Pack(1, base));
    Owned args(parents ? PyTuple_Pack(3, name, parents.get(), ns) : nullptr);
    return args ? PyType_Type.tp_new(Py_TYPE(base), args.get(), nullptr) : nullptr;
}

// A member as the metaclass makes it: make(cls, value), then _value_ = member_type(value),
// _name_, __objclass__, __init__(value) and, when given, _sort_order_. Its _value_ is left in
// *value.
PyObject* make_member(const Base& base, PyObject* cls, const Member& from, PyObject* sort_order, Owned* value) {
    Owned member(PyObject_CallFunctionObjArgs(base.make, cls, from.value.get(), nullptr));
    if (!member) return nullptr;
    value->reset(PyObject_CallOneArg(base.member_type, from.value.get()));
    if (!*value || PyObject_SetAttr(member.get(), keys[kValue], value->get()) < 0 ||
        PyObject_SetAttr(member.get(), keys[kName], from.key.get()) < 0 ||
        PyObject_SetAttr(member.get(), keys[kObjclass], cls) < 0) {
        return nullptr;
    }
    Owned init(PyObject_CallFunctionObjArgs(base.init, member.get(), from.value.get(), nullptr));
    if (!init) return nullptr;
    if (sort_order && PyObject_SetAttr(member.get(), keys[kSortOrder], sort_order) < 0) return nullptr;
    return member.release();
}

// Sets the attributes the metaclass sets on every class of the base after its members, then
// __new__.
bool set_overrides(const Base& base, PyObject* cls) {
    for (Py_ssize_t i = 0; i < PyTuple_GET_SIZE(base.overrides); ++i) {
        PyObject* pair = PyTuple_GET_ITEM(base.overrides, i);
        if (!set_class_attribute(cls, PyTuple_GET_ITEM(pair, 0), PyTuple_GET_ITEM(pair, 1))) return false;
    }
    return set_class_attribute(cls, keys[kNew], base.enum_new);
}

#if ZK_ENUM_LAYOUT == 1
// EnumMeta.__new__ of 3.6 to 3.10 with _create_.
PyObject* make_class(const Base& base, PyObject* name, PyObject* module, const std::vector<Member>& members) {
    Owned ns(PyDict_New()), doc(PyUnicode_FromString("An enumeration."));
    if (!ns || !set_item(ns.get(), kGenerateNextValue, base.next_value) || !set_item(ns.get(), kDoc, doc.get()) ||
        !set_item(ns.get(), kModule, module)) {
        return nullptr;
    }
    Owned cls(new_class(base.type, name, ns.get()));
    Owned names(PyList_New(0)), by_name(PyObject_CallNoArgs(base.map_type)), by_value(PyDict_New());
    if (!cls || !names || !by_name || !by_value || !set_class_attribute(cls.get(), keys[kMemberNames], names.get()) ||
        !set_class_attribute(cls.get(), keys[kMemberMap], by_name.get()) ||
        !set_class_attribute(cls.get(), keys[kMemberType], base.member_type) ||
        !set_class_attribute(cls.get(), keys[kValueMap], by_value.get())) {
        return nullptr;
    }
    std::vector<PyObject*> stored;  // borrowed from by_name
    for (const Member& from : members) {
        Owned value;
        Owned member(make_member(base, cls.get(), from, nullptr, &value));
        if (!member) return nullptr;
        PyObject* canonical = PyDict_GetItemWithError(by_value.get(), value.get());
        if (canonical) {
            member.reset(Py_NewRef(canonical));
        } else if (PyErr_Occurred() || PyList_Append(names.get(), from.key.get()) < 0) {
            return nullptr;
        }
        if (PyObject_SetItem(by_name.get(), from.key.get(), member.get()) < 0 ||
            PyDict_SetItem(by_value.get(), value.get(), member.get()) < 0) {
            return nullptr;
        }
        stored.push_back(member.get());
    }
    for (size_t i = 0; i < members.size(); ++i) {
        if (!set_class_attribute(cls.get(), members[i].key.get(), stored[i])) return nullptr;
    }
    return set_overrides(base, cls.get()) ? cls.release() : nullptr;
}
#elif ZK_ENUM_LAYOUT == 2
// EnumType.__new__ of 3.11 with _create_.
PyObject* make_class(const Base& base, PyObject* name, PyObject* module, const std::vector<Member>& members) {
    const bool flag = base.is_flag;
    long long mask = 0, singles = 0;
    for (const Member& from : members) {
        mask |= from.number;
        if (single_bit(from.number)) singles |= from.number;
    }
    Owned ns(PyDict_New());
    Owned names(PyList_New(0)), by_name(PyDict_New()), by_value(PyDict_New()), unhashable(PyList_New(0));
    if (!ns || !names || !by_name || !by_value || !unhashable ||
        !set_item(ns.get(), kGenerateNextValue, base.next_value) || !set_item(ns.get(), kModule, module) ||
        !set_item(ns.get(), kNewMember, base.make) || !set_item(ns.get(), kUseArgs, base.use_args) ||
        !set_item(ns.get(), kMemberNames, names.get()) || !set_item(ns.get(), kMemberMap, by_name.get()) ||
        !set_item(ns.get(), kValueMap, by_value.get()) || !set_item(ns.get(), kUnhashableValues, unhashable.get()) ||
        !set_item(ns.get(), kMemberType, base.member_type) || !set_item(ns.get(), kValueRepr, base.value_repr)) {
        return nullptr;
    }
    if (flag) {
        Owned zero(PyLong_FromLong(0)), flag_mask(PyLong_FromLongLong(mask)), bits(all_bits(mask));
        if (!set_item(ns.get(), kBoundary, base.boundary) ||
            !(base.singles ? set_item(ns.get(), kFlagMask, zero.get()) && set_item(ns.get(), kSinglesMask, zero.get()) &&
                                 set_item(ns.get(), kAllBits, zero.get())
                           : set_item(ns.get(), kFlagMask, flag_mask.get()) && set_item(ns.get(), kAllBits, bits.get())) ||
            !set_item(ns.get(), kInverted, Py_None)) {
            return nullptr;
        }
    }
    Owned cls(new_class(base.type, name, ns.get()));
    if (!cls) return nullptr;

    std::vector<PyObject*> stored;  // borrowed from by_name
    bool ascending = true;
    long long last = 0;
    for (const Member& from : members) {
        Owned sort_order(PyLong_FromSsize_t(PyList_GET_SIZE(names.get())));
        Owned value;
        Owned member(sort_order ? make_member(base, cls.get(), from, sort_order.get(), &value) : nullptr);
        if (!member) return nullptr;
        PyObject* canonical = PyDict_GetItemWithError(by_value.get(), value.get());
        if (canonical) {
            member.reset(Py_NewRef(canonical));
        } else if (PyErr_Occurred()) {
            return nullptr;
        } else if (!flag || single_bit(from.number)) {
            if (PyList_Append(names.get(), from.key.get()) < 0) return nullptr;
            ascending = ascending && (PyList_GET_SIZE(names.get()) == 1 || last <= from.number);
            last = from.number;
        }
        if (PyDict_SetItem(by_name.get(), from.key.get(), member.get()) < 0 ||
            !PyDict_SetDefault(by_value.get(), value.get(), member.get())) {
            return nullptr;
        }
        stored.push_back(member.get());
    }
    for (size_t i = 0; i < members.size(); ++i) {
        if (!set_class_attribute(cls.get(), members[i].key.get(), stored[i])) return nullptr;
    }
    if (flag && base.singles && !members.empty()) {
        Owned flag_mask(PyLong_FromLongLong(mask)), single_mask(PyLong_FromLongLong(singles)), bits(all_bits(mask));
        if (!set_class_attribute(cls.get(), keys[kFlagMask], flag_mask.get()) ||
            !set_class_attribute(cls.get(), keys[kSinglesMask], single_mask.get()) ||
            !set_class_attribute(cls.get(), keys[kAllBits], bits.get())) {
            return nullptr;
        }
    }
    if (!set_overrides(base, cls.get())) return nullptr;
    if (flag) {
        if (!base.singles && !set_class_attribute(cls.get(), keys[kFlagMask], Owned(PyLong_FromLongLong(singles)).get())) {
            return nullptr;
        }
        if (!ascending && !set_class_attribute(cls.get(), keys[kIterMember],
                                               Owned(PyObject_GetAttrString(cls.get(), "_iter_member_by_def_")).get())) {
            return nullptr;
        }
    }
    return cls.release();
}
#endif

// Whether x, an object reached from class a, stands for what y stands for in class b: the class
// itself, a member of the same name, a list, tuple or dictionary of alike items in the same
// order, a method of the same function bound to alike objects, or an equal value of the same
// type. 1, 0 or -1 with the error set.
int alike(PyObject* a, PyObject* b, PyObject* x, PyObject* y) {
    if (x == a || y == b) return x == a && y == b;
    auto* a_type = reinterpret_cast<PyTypeObject*>(a);
    auto* b_type = reinterpret_cast<PyTypeObject*>(b);
    if (PyObject_TypeCheck(x, a_type) || PyObject_TypeCheck(y, b_type)) {
        if (Py_TYPE(x) != a_type || Py_TYPE(y) != b_type) return 0;
        Owned x_name(PyObject_GetAttr(x, keys[kName]));
        Owned y_name(x_name ? PyObject_GetAttr(y, keys[kName]) : nullptr);
        return y_name ? PyObject_RichCompareBool(x_name.get(), y_name.get(), Py_EQ) : -1;
    }
    if (Py_TYPE(x) != Py_TYPE(y)) return 0;
    if (PyList_Check(x) || PyTuple_Check(x)) {
        Py_ssize_t size = PySequence_Fast_GET_SIZE(x);
        if (size != PySequence_Fast_GET_SIZE(y)) return 0;
        for (Py_ssize_t i = 0; i < size; ++i) {
            int same = alike(a, b, PySequence_Fast_GET_ITEM(x, i), PySequence_Fast_GET_ITEM(y, i));
            if (same <= 0) return same;
        }
        return 1;
    }
    if (PyDict_Check(x)) {
        if (PyDict_Size(x) != PyDict_Size(y)) return 0;
        Py_ssize_t i = 0, j = 0;
        PyObject *x_key, *x_value, *y_key, *y_value;
        while (PyDict_Next(x, &i, &x_key, &x_value) && PyDict_Next(y, &j, &y_key, &y_value)) {
            int same = alike(a, b, x_key, y_key);
            if (same > 0) same = alike(a, b, x_value, y_value);
            if (same <= 0) return same;
        }
        return 1;
    }
    if (PyMethod_Check(x)) {
        if (PyMethod_GET_FUNCTION(x) != PyMethod_GET_FUNCTION(y)) return 0;
        return alike(a, b, PyMethod_GET_SELF(x), PyMethod_GET_SELF(y));
    }
    return PyObject_RichCompareBool(x, y, Py_EQ);
}

// Whether two enumeration classes are made alike: metaclass, bases, names, their dictionaries
// entry by entry and their members' dictionaries. 1, 0 or -1 with the error set.
int same_class(PyObject* a, PyObject* b) {
    if (Py_TYPE(a) != Py_TYPE(b)) return 0;
    for (const char* attribute : {"__bases__", "__name__", "__qualname__", "__module__"}) {
        Owned x(PyObject_GetAttrString(a, attribute));
        Owned y(x ? PyObject_GetAttrString(b, attribute) : nullptr);
        int same = y ? PyObject_RichCompareBool(x.get(), y.get(), Py_EQ) : -1;
        if (same <= 0) return same;
    }
    int same = alike(a, b, reinterpret_cast<PyTypeObject*>(a)->tp_dict, reinterpret_cast<PyTypeObject*>(b)->tp_dict);
    if (same <= 0) return same;
    Owned x_members(PyObject_GetAttr(a, keys[kMemberMap]));
    Owned y_members(x_members ? PyObject_GetAttr(b, keys[kMemberMap]) : nullptr);
    Owned x_list(y_members ? PyMapping_Values(x_members.get()) : nullptr);
    Owned y_list(x_list ? PyMapping_Values(y_members.get()) : nullptr);
    if (!y_list) return -1;
    if (PyList_GET_SIZE(x_list.get()) != PyList_GET_SIZE(y_list.get())) return 0;
    for (Py_ssize_t i = 0; i < PyList_GET_SIZE(x_list.get()); ++i) {
        Owned x(PyObject_GetAttrString(PyList_GET_ITEM(x_list.get(), i), "__dict__"));
        Owned y(x ? PyObject_GetAttrString(PyList_GET_ITEM(y_list.get(), i), "__dict__") : nullptr);
        same = y ? alike(a, b, x.get(), y.get()) : -1;
        if (same <= 0) return same;
    }
    return 1;
}

// Members of every kind the builder meets: single bits out of order, an alias, zero, negative
// values, a value of several bits and values wider than 32 bits.
const EnumMember kProbe[] = {{"B", 2},  {"A", 1},           {"C", 3},        {"Z", 0}, {"N", -1},
                             {"D", 2},  {"H", 1LL << 30},   {"L", -(1LL << 31)}, {"W", 1LL << 40}};
const size_t kProbeCount = sizeof kProbe / sizeof kProbe[0];

// Makes the probe both ways; true when the classes are alike. Raises nothing.
bool probe(const Base& base) {
    std::vector<Member> members;
    Owned name(PyUnicode_FromString("LayoutProbe"));
    Owned module(PyUnicode_FromString(ZK_MODULE_NAME));
    Owned pairs(PyTuple_New(static_cast<Py_ssize_t>(kProbeCount)));
    bool same = false;
    if (name && module && pairs && plain_members(base, kProbe, kProbeCount, &members) == 1) {
        bool filled = true;
        for (size_t i = 0; filled && i < kProbeCount; ++i) {
            PyObject* pair = PyTuple_Pack(2, members[i].key.get(), members[i].value.get());
            filled = pair != nullptr;
            if (pair) PyTuple_SET_ITEM(pairs.get(), static_cast<Py_ssize_t>(i), pair);
        }
        Owned args(filled ? PyTuple_Pack(2, name.get(), pairs.get()) : nullptr);
        Owned kwargs(args ? Py_BuildValue("{s:O}", "module", module.get()) : nullptr);
        Owned reference(kwargs ? PyObject_Call(base.type, args.get(), kwargs.get()) : nullptr);
        Owned made(reference ? make_class(base, name.get(), module.get(), members) : nullptr);
        same = made && same_class(made.get(), reference.get()) == 1;
    }
    PyErr_Clear();
    return same;
}

// The attributes the metaclass sets on every class of the base after its members, as (name,
// value) pairs. Their names are no member's, so a class has them from the base: what the
// metaclass reads from the class it reads here from the base.
PyObject* overrides_of(PyObject* base, PyObject* member_type, PyObject* flag, bool is_flag) {
    Owned pairs(PyList_New(0));
    if (!pairs) return nullptr;
    for (const char* method : {"__repr__", "__str__", "__format__", "__reduce_ex__"}) {
        Owned own(PyObject_GetAttrString(base, method));
#if ZK_ENUM_LAYOUT == 1
        // The data type's own repr and the like are replaced by the base's.
        Owned of_type(own ? attribute_or_none(member_type, method) : nullptr);
        if (!of_type) return nullptr;
        bool replaced = of_type.get() != Py_None && of_type.get() == own.get();
#else
        // The data type's own or object's are replaced by the base's.
        Owned of_type(own ? PyObject_GetAttrString(member_type, method) : nullptr);
        Owned of_object(of_type ? PyObject_GetAttrString(reinterpret_cast<PyObject*>(&PyBaseObject_Type), method)
                                : nullptr);
        if (!of_object) return nullptr;
        int replaced = PyObject_RichCompareBool(of_type.get(), own.get(), Py_EQ);
        if (replaced == 0) replaced = PyObject_RichCompareBool(of_object.get(), own.get(), Py_EQ);
        if (replaced < 0) return nullptr;
#endif
        if (replaced) {
            Owned pair(Py_BuildValue("(sN)", method, attribute_or_none(base, method)));
            if (!pair || PyList_Append(pairs.get(), pair.get()) < 0) return nullptr;
        }
    }
#if ZK_ENUM_LAYOUT == 2
    // A Flag class has the operators of Flag itself.
    for (const char* method : {"__or__", "__and__", "__xor__", "__ror__", "__rand__", "__rxor__", "__invert__"}) {
        Owned pair(is_flag ? Py_BuildValue("(sN)", method, PyObject_GetAttrString(flag, method)) : nullptr);
        if (is_flag && (!pair || PyList_Append(pairs.get(), pair.get()) < 0)) return nullptr;
    }
#endif
    return PyList_AsTuple(pairs.get());
}

// Fills the record of a base; false with the error set.
bool fill_record(PyObject* type, Base* base) {
    PyObject* metacls = reinterpret_cast<PyObject*>(Py_TYPE(type));
    Owned module(PyImport_ImportModule("enum"));
    Owned enum_type(module ? PyObject_GetAttrString(module.get(), "Enum") : nullptr);
    Owned flag(enum_type ? PyObject_GetAttrString(module.get(), "Flag") : nullptr);
    Owned enum_new(flag ? PyObject_GetAttrString(enum_type.get(), "__new__") : nullptr);
    Owned member_type(enum_new ? PyObject_GetAttr(type, keys[kMemberType]) : nullptr);
    Owned next_value(member_type ? attribute_or_none(type, "_generate_next_value_") : nullptr);
    Owned ns(next_value ? PyDict_New() : nullptr);
    if (!ns || !set_item(ns.get(), kGenerateNextValue, next_value.get())) return false;
    int is_flag = PyObject_IsSubclass(type, flag.get());
    if (is_flag < 0) return false;

    // The names a member must not have.
    Owned mro(PyObject_GetAttrString(type, "__mro__"));
    Owned reserved(mro ? PySet_New(nullptr) : nullptr);
    Owned mro_name(reserved ? PyUnicode_FromString("mro") : nullptr);
    if (!mro_name || PySet_Add(reserved.get(), mro_name.get()) < 0) return false;
    for (Py_ssize_t i = 0; PyTuple_Check(mro.get()) && i < PyTuple_GET_SIZE(mro.get()); ++i) {
        PyObject* ancestor = PyTuple_GET_ITEM(mro.get(), i);
        Py_ssize_t position = 0;
        PyObject *key, *value;
        while (PyType_Check(ancestor) &&
               PyDict_Next(reinterpret_cast<PyTypeObject*>(ancestor)->tp_dict, &position, &key, &value)) {
            if (PySet_Add(reserved.get(), key) < 0) return false;
        }
    }

    // The members are made by the data type's constructor from their value, when the base is an
    // int-based enumeration without a __new__ of its own.
    Owned found(PyObject_CallMethod(metacls, "_find_new_", "OOO", ns.get(), member_type.get(), type));
    if (!found) return false;
    bool constructed = PyTuple_Check(found.get()) && PyTuple_GET_SIZE(found.get()) == 3 &&
                       member_type.get() == reinterpret_cast<PyObject*>(&PyLong_Type);
    if (constructed) {
        int save_new = PyObject_IsTrue(PyTuple_GET_ITEM(found.get(), 1));
        int use_args = PyObject_IsTrue(PyTuple_GET_ITEM(found.get(), 2));
        if (save_new < 0 || use_args < 0) return false;
        constructed = !save_new && use_args;
    }
#if ZK_ENUM_LAYOUT == 1
    // The metaclass makes a class unpicklable whose data type cannot pickle itself.
    bool picklable = false;
    for (const char* method : {"__getnewargs_ex__", "__getnewargs__", "__reduce_ex__", "__reduce__"}) {
        picklable = picklable || PyDict_GetItemString(PyLong_Type.tp_dict, method);
    }
    constructed = constructed && picklable;
    Owned map(PyObject_GetAttr(type, keys[kMemberMap]));
    if (!map) return false;
    base->map_type = Py_NewRef(reinterpret_cast<PyObject*>(Py_TYPE(map.get())));
#else
    Owned parents(PyTuple_Pack(1, type));
    Owned value_repr(parents ? PyObject_CallMethod(metacls, "_find_data_repr_", "sO",
                                                   reinterpret_cast<PyTypeObject*>(type)->tp_name, parents.get())
                             : nullptr);
    Owned boundary(value_repr ? attribute_or_none(type, "_boundary_") : nullptr);
    if (!boundary) return false;
    base->value_repr = value_repr.release();
    base->boundary = boundary.release();
#endif
    Owned init(PyObject_GetAttrString(type, "__init__"));
    Owned overrides(init ? overrides_of(type, member_type.get(), flag.get(), is_flag != 0) : nullptr);
    if (!overrides) return false;

    base->type = Py_NewRef(type);
    base->reserved = reserved.release();
    base->member_type = member_type.release();
    base->next_value = next_value.release();
    base->make = Py_NewRef(constructed ? PyTuple_GET_ITEM(found.get(), 0) : Py_None);
    base->use_args = Py_NewRef(constructed ? PyTuple_GET_ITEM(found.get(), 2) : Py_None);
    base->init = init.release();
    base->overrides = overrides.release();
    base->enum_new = enum_new.release();
    base->is_flag = is_flag != 0;
    base->singles = PyDict_GetItem(reinterpret_cast<PyTypeObject*>(flag.get())->tp_dict, keys[kSinglesMask]) != nullptr;
    base->direct = constructed && probe(*base);
    return true;
}

// The builder's record of a base, made on first use; null when no more bases fit or the interned
// names cannot be made (with the error set). A base whose record cannot be filled (an enum module
// without what the builder reads) keeps a record that sends its classes to the functional form.
Base* base_record(PyObject* type) {
    for (size_t i = 0; i < base_count; ++i) {
        if (bases[i].type == type) return &bases[i];
    }
    if (base_count == sizeof bases / sizeof bases[0] || !intern_keys()) return nullptr;
    Base& base = bases[base_count++];
    if (!fill_record(type, &base)) {
        PyErr_Clear();
        for (PyObject** field : {&base.type, &base.reserved, &base.member_type, &base.next_value, &base.make,
                                 &base.use_args, &base.init, &base.map_type, &base.value_repr, &base.boundary,
                                 &base.overrides, &base.enum_new}) {
            Py_CLEAR(*field);
        }
        base.type = Py_NewRef(type);
        base.direct = false;
    }
    return &base;
}

}  // namespace
#endif

PyObject* zk::direct_enum_class(PyObject* base, const char* name, const EnumMember* members, size_t count) {
#if ZK_ENUM_LAYOUT == 0
    return nullptr;
#else
    // _create_ names the module by the globals of its caller's caller: the frame that calls here.
    PyObject* globals = PyEval_GetGlobals();
    PyObject* module = globals && PyDict_CheckExact(globals) ? PyDict_GetItemString(globals, "__name__") : nullptr;
    if (!module || !PyType_Check(base)) return nullptr;
    Owned module_ref(Py_NewRef(module));
    Base* record = base_record(base);
    if (!record || !record->direct) return nullptr;
    std::vector<Member> plain;
    if (plain_members(*record, members, count, &plain) <= 0) return nullptr;
    Owned class_name(PyUnicode_FromString(name));
    return class_name ? make_class(*record, class_name.get(), module, plain) : nullptr;
#endif
}
