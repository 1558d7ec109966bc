#include "descriptors.h"

#include <cstddef>

#include "module_names.h"

namespace {

enum Variant { kNoArgsLinked, kOneArgLinked, kTupleLinked, kNoArgsUnbound, kOneArgUnbound, kTupleUnbound };

template <typename T>
T* as(PyObject* o) {
    return reinterpret_cast<T*>(o);
}

bool ensure_ready(PyTypeObject* type) { return (type->tp_flags & Py_TPFLAGS_READY) || PyType_Ready(type) == 0; }

PyObject* doc_of(const char* doc) {
    if (doc && *doc) return PyUnicode_FromString(doc);
    Py_RETURN_NONE;
}

// The type argument of a descriptor access must be a type.
bool check_type_argument(PyObject* type, const char* name) {
    if (type && PyType_Check(type)) return true;
    PyErr_Format(PyExc_TypeError, "descriptor '%s' needs a type, not '%s', as arg 2", name,
                 type ? Py_TYPE(type)->tp_name : "NULL");
    return false;
}

bool check_instance(PyObject* obj, PyTypeObject* owner, const char* name) {
    if (PyObject_TypeCheck(obj, owner)) return true;
    PyErr_Format(PyExc_TypeError, "descriptor '%s' for '%.100s' objects doesn't apply to a '%.100s' object", name,
                 owner->tp_name, Py_TYPE(obj)->tp_name);
    return false;
}

// --- method objects ---------------------------------------------------------------------------

int variant_of(const PyMethodDef* method, bool linked) {
    const int flags = method->ml_flags & ~(METH_STATIC | METH_CLASS | METH_COEXIST);
    if (flags == METH_NOARGS) return linked ? kNoArgsLinked : kNoArgsUnbound;
    if (flags == METH_O) return linked ? kOneArgLinked : kOneArgUnbound;
    return linked ? kTupleLinked : kTupleUnbound;
}

bool no_keywords(const PyMethodDef* method, PyObject* kwargs) {
    if (!kwargs || PyDict_GET_SIZE(kwargs) == 0) return true;
    PyErr_Format(PyExc_TypeError, "%.200s() takes no keyword arguments", method->ml_name);
    return false;
}

PyObject* call_with_tuple(const PyMethodDef* method, PyObject* self, PyObject* args, PyObject* kwargs) {
    if (method->ml_flags & METH_KEYWORDS) {
        return reinterpret_cast<PyCFunctionWithKeywords>(reinterpret_cast<void (*)()>(method->ml_meth))(self, args,
                                                                                                         kwargs);
    }
    if (!no_keywords(method, kwargs)) return nullptr;
    return method->ml_meth(self, args);
}

PyObject* method_call(PyObject* callable, PyObject* args, PyObject* kwargs) {
    auto* m = as<PyShCMethodObject>(callable);
    const PyMethodDef* def = m->method;
    const Py_ssize_t n = PyTuple_GET_SIZE(args);
    PyObject* self = m->self;
    Py_ssize_t first = 0;  // index of the first argument after the bound object

    switch (m->variant) {
        case kNoArgsUnbound:
        case kOneArgUnbound:
        case kTupleUnbound:
            if (n < 1) {
                PyErr_Format(PyExc_TypeError, "unbound method %.200s() needs a 'self' argument", def->ml_name);
                return nullptr;
            }
            self = PyTuple_GET_ITEM(args, 0);
            if (!check_instance(self, m->owner, def->ml_name)) return nullptr;
            first = 1;
            break;
        default:
            break;
    }
    const Py_ssize_t given = n - first;
    switch (m->variant) {
        case kNoArgsLinked:
        case kNoArgsUnbound:
            if (given > 0) {
                PyErr_Format(PyExc_TypeError, "%.200s() takes no arguments (%zd given)", def->ml_name, given);
                return nullptr;
            }
            if (!no_keywords(def, kwargs)) return nullptr;
            return def->ml_meth(self, nullptr);
        case kOneArgLinked:
        case kOneArgUnbound:
            if (given != 1) {
                PyErr_Format(PyExc_TypeError, "%.200s() takes exactly one argument (%zd given)", def->ml_name, given);
                return nullptr;
            }
            if (!no_keywords(def, kwargs)) return nullptr;
            return def->ml_meth(self, PyTuple_GET_ITEM(args, first));
        case kTupleLinked:
            return call_with_tuple(def, self, args, kwargs);
        default: {
            PyObject* rest = PyTuple_GetSlice(args, 1, n);
            if (!rest) return nullptr;
            PyObject* result = call_with_tuple(def, self, rest, kwargs);
            Py_DECREF(rest);
            return result;
        }
    }
}

void method_dealloc(PyObject* o) {
    auto* m = as<PyShCMethodObject>(o);
    PyObject_GC_UnTrack(o);
    if (m->weakreflist) PyObject_ClearWeakRefs(o);
    Py_CLEAR(m->owner);
    Py_CLEAR(m->self);
    PyObject_GC_Del(o);
}

int method_traverse(PyObject* o, visitproc visit, void* arg) {
    auto* m = as<PyShCMethodObject>(o);
    Py_VISIT(m->owner);
    Py_VISIT(m->self);
    return 0;
}

PyObject* method_repr(PyObject* o) {
    auto* m = as<PyShCMethodObject>(o);
    if (m->self) {
        return PyUnicode_FromFormat("<extension method %s of %s object at %p>", m->method->ml_name,
                                    Py_TYPE(m->self)->tp_name, m->self);
    }
    return PyUnicode_FromFormat("<extension method %s of %s objects>", m->method->ml_name, m->owner->tp_name);
}

Py_hash_t method_hash(PyObject* o) {
    auto* m = as<PyShCMethodObject>(o);
    Py_hash_t hash = (m->self ? _Py_HashPointer(m->self) : 0) ^
                     _Py_HashPointer(reinterpret_cast<void*>(m->method->ml_meth));
    return hash == -1 ? -2 : hash;
}

PyObject* method_richcompare(PyObject* a, PyObject* b, int op) {
    if ((op != Py_EQ && op != Py_NE) || Py_TYPE(a) != &wrpPye_tyds_FFFFFFFF_MethodObject ||
        Py_TYPE(b) != &wrpPye_tyds_FFFFFFFF_MethodObject) {
        Py_RETURN_NOTIMPLEMENTED;
    }
    auto* x = as<PyShCMethodObject>(a);
    auto* y = as<PyShCMethodObject>(b);
    const bool equal = x->self == y->self && x->method->ml_meth == y->method->ml_meth;
    return PyBool_FromLong(equal == (op == Py_EQ));
}

PyObject* method_doc(PyObject* o, void*) { return doc_of(as<PyShCMethodObject>(o)->method->ml_doc); }

// --- descriptors ------------------------------------------------------------------------------

PyObject* field_get(PyObject* self, PyObject*, PyObject* type) {
    auto* d = as<PyShFieldDescrObject>(self);
    if (!check_type_argument(type, d->getter->name)) return nullptr;
    return d->getter->get(nullptr, d->getter->closure);
}

PyObject* static_get(PyObject* self, PyObject*, PyObject* type) {
    auto* d = as<PyShStaticMethodDescrObject>(self);
    if (!check_type_argument(type, d->method->ml_name)) return nullptr;
    Py_INCREF(d->method_object);
    return d->method_object;
}

PyObject* instance_get(PyObject* self, PyObject* obj, PyObject* type) {
    auto* d = as<PyShInstanceMethodDescrObject>(self);
    if (obj && obj != Py_None) {
        if (!check_instance(obj, d->owner, d->method->ml_name)) return nullptr;
        return PyShCMethod_New(d->owner, d->method, obj);
    }
    if (!check_type_argument(type, d->method->ml_name)) return nullptr;
    return PyShCMethod_New(d->owner, d->method, nullptr);
}

PyObject* mixed_get(PyObject* self, PyObject* obj, PyObject* type) {
    auto* d = as<PyShMixMethodDescrObject>(self);
    if (obj && obj != Py_None) {
        if (!check_instance(obj, d->owner, d->instance_method->ml_name)) return nullptr;
        return PyShCMethod_New(d->owner, d->instance_method, obj);
    }
    if (!check_type_argument(type, d->instance_method->ml_name)) return nullptr;
    Py_INCREF(d->class_method);
    return d->class_method;
}

PyObject* field_repr(PyObject* self) {
    auto* d = as<PyShFieldDescrObject>(self);
    return PyUnicode_FromFormat("<attribute '%s' of '%s' objects>", d->getter->name, d->owner->tp_name);
}

PyObject* method_descr_repr(const char* name, PyTypeObject* owner) {
    return PyUnicode_FromFormat("<method '%s' of '%s' objects>", name, owner->tp_name);
}
PyObject* static_repr(PyObject* self) {
    auto* d = as<PyShStaticMethodDescrObject>(self);
    return method_descr_repr(d->method->ml_name, d->owner);
}
PyObject* instance_repr(PyObject* self) {
    auto* d = as<PyShInstanceMethodDescrObject>(self);
    return method_descr_repr(d->method->ml_name, d->owner);
}
PyObject* mixed_repr(PyObject* self) {
    auto* d = as<PyShMixMethodDescrObject>(self);
    return method_descr_repr(d->instance_method->ml_name, d->owner);
}

PyObject* field_doc(PyObject* self, void*) { return doc_of(as<PyShFieldDescrObject>(self)->getter->doc); }
PyObject* static_doc(PyObject* self, void*) { return doc_of(as<PyShStaticMethodDescrObject>(self)->method->ml_doc); }
PyObject* instance_doc(PyObject* self, void*) {
    return doc_of(as<PyShInstanceMethodDescrObject>(self)->method->ml_doc);
}
PyObject* mixed_doc(PyObject* self, void*) {
    return doc_of(as<PyShMixMethodDescrObject>(self)->instance_method->ml_doc);
}

// Every descriptor holds its owner and, for the static and mixed kinds, a method object.
template <typename Record>
PyObject** held_object(Record*) {
    return nullptr;
}
template <>
PyObject** held_object(PyShStaticMethodDescrObject* d) {
    return &d->method_object;
}
template <>
PyObject** held_object(PyShMixMethodDescrObject* d) {
    return &d->class_method;
}

template <typename Record>
void descr_dealloc(PyObject* o) {
    auto* d = as<Record>(o);
    PyObject_GC_UnTrack(o);
    Py_CLEAR(d->owner);
    if (PyObject** held = held_object(d)) Py_CLEAR(*held);
    PyObject_GC_Del(o);
}

template <typename Record>
int descr_traverse(PyObject* o, visitproc visit, void* arg) {
    auto* d = as<Record>(o);
    Py_VISIT(d->owner);
    if (PyObject** held = held_object(d)) Py_VISIT(*held);
    return 0;
}

template <getter Doc>
PyGetSetDef* doc_getset() {
    static PyGetSetDef defs[] = {{"__doc__", Doc, nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr, nullptr, nullptr}};
    return defs;
}

template <typename Record>
PyTypeObject make_descr_type(const char* name, descrgetfunc get, reprfunc repr, PyGetSetDef* getset) {
    PyTypeObject type = {PyVarObject_HEAD_INIT(nullptr, 0)};
    type.tp_name = name;
    type.tp_basicsize = sizeof(Record);
    type.tp_dealloc = descr_dealloc<Record>;
    type.tp_repr = repr;
    type.tp_flags = Py_TPFLAGS_DEFAULT | Py_TPFLAGS_HAVE_GC;
    type.tp_traverse = descr_traverse<Record>;
    type.tp_getset = getset;
    type.tp_descr_get = get;
    return type;
}

PyTypeObject make_method_type() {
    PyTypeObject type = {PyVarObject_HEAD_INIT(nullptr, 0)};
    type.tp_name = ZK_QUALIFIED("_MethodObjectType");
    type.tp_basicsize = sizeof(PyShCMethodObject);
    type.tp_dealloc = method_dealloc;
    type.tp_repr = method_repr;
    type.tp_hash = method_hash;
    type.tp_call = method_call;
    type.tp_flags = Py_TPFLAGS_DEFAULT | Py_TPFLAGS_HAVE_GC;
    type.tp_traverse = method_traverse;
    type.tp_richcompare = method_richcompare;
    type.tp_weaklistoffset = offsetof(PyShCMethodObject, weakreflist);
    type.tp_getset = doc_getset<method_doc>();
    return type;
}

template <typename Record>
Record* new_descr(PyTypeObject* type, PyTypeObject* owner) {
    if (!ensure_ready(type)) return nullptr;
    Record* d = PyObject_GC_New(Record, type);
    if (!d) return nullptr;
    Py_INCREF(owner);
    d->owner = owner;
    return d;
}

}  // namespace

PyTypeObject wrpPye_tyds_FFFFFFFF_FieldDescr = make_descr_type<PyShFieldDescrObject>(
    ZK_QUALIFIED("_FieldDescrType"), field_get, field_repr, doc_getset<field_doc>());
PyTypeObject wrpPye_tyds_FFFFFFFF_MixMethodDescr = make_descr_type<PyShMixMethodDescrObject>(
    ZK_QUALIFIED("_MixMethodDescrType"), mixed_get, mixed_repr, doc_getset<mixed_doc>());
PyTypeObject wrpPye_tyds_FFFFFFFF_InstanceMethodDescr = make_descr_type<PyShInstanceMethodDescrObject>(
    ZK_QUALIFIED("_InstanceMethodDescrType"), instance_get, instance_repr, doc_getset<instance_doc>());
PyTypeObject wrpPye_tyds_FFFFFFFF_StaticMethodDescr = make_descr_type<PyShStaticMethodDescrObject>(
    ZK_QUALIFIED("_StaticMethodDescrType"), static_get, static_repr, doc_getset<static_doc>());
PyTypeObject wrpPye_tyds_FFFFFFFF_MethodObject = make_method_type();

PyObject* PyShCMethod_New(PyTypeObject* owner, PyMethodDef* method, PyObject* self) {
    if (!ensure_ready(&wrpPye_tyds_FFFFFFFF_MethodObject)) return nullptr;
    auto* m = PyObject_GC_New(PyShCMethodObject, &wrpPye_tyds_FFFFFFFF_MethodObject);
    if (!m) return nullptr;
    m->method = method;
    Py_XINCREF(self);
    m->self = self;
    m->weakreflist = nullptr;
    Py_INCREF(owner);
    m->owner = owner;
    m->variant = variant_of(method, self || (method->ml_flags & METH_STATIC));
    PyObject_GC_Track(m);
    return reinterpret_cast<PyObject*>(m);
}

PyObject* PyShDescr_NewStaticField(PyTypeObject* owner, PyGetSetDef* getter) {
    auto* d = new_descr<PyShFieldDescrObject>(&wrpPye_tyds_FFFFFFFF_FieldDescr, owner);
    if (!d) return nullptr;
    d->getter = getter;
    PyObject_GC_Track(d);
    return reinterpret_cast<PyObject*>(d);
}

PyObject* PyShDescr_NewInstanceMethod(PyTypeObject* owner, PyMethodDef* method) {
    auto* d = new_descr<PyShInstanceMethodDescrObject>(&wrpPye_tyds_FFFFFFFF_InstanceMethodDescr, owner);
    if (!d) return nullptr;
    d->method = method;
    PyObject_GC_Track(d);
    return reinterpret_cast<PyObject*>(d);
}

PyObject* PyShDescr_NewStaticMethod(PyTypeObject* owner, PyMethodDef* method) {
    auto* d = new_descr<PyShStaticMethodDescrObject>(&wrpPye_tyds_FFFFFFFF_StaticMethodDescr, owner);
    if (!d) return nullptr;
    d->method = method;
    d->method_object = PyShCMethod_New(owner, method, nullptr);
    PyObject_GC_Track(d);
    if (!d->method_object) {
        Py_DECREF(d);
        return nullptr;
    }
    return reinterpret_cast<PyObject*>(d);
}

PyObject* PyShDescr_NewMixedMethod(PyTypeObject* owner, PyMethodDef* static_method, PyMethodDef* instance_method) {
    auto* d = new_descr<PyShMixMethodDescrObject>(&wrpPye_tyds_FFFFFFFF_MixMethodDescr, owner);
    if (!d) return nullptr;
    d->instance_method = instance_method;
    d->class_method = PyShCMethod_New(owner, static_method, nullptr);
    PyObject_GC_Track(d);
    if (!d->class_method) {
        Py_DECREF(d);
        return nullptr;
    }
    return reinterpret_cast<PyObject*>(d);
}
