// The classification of any Python value for a managed parameter of type object, and the kind
// codes a VariantArg carries.
//
// A VariantArg is read in one of two vocabularies, chosen by the managed parameter's declared
// type (the record has no tag for it): the variant vocabulary for parameters that take any value,
// the reference vocabulary for interface, array, enumerable and collection parameters.
#pragma once

#include <Python.h>

#include <cstdint>

#include "../contracts/records.h"

// Variant vocabulary. `value` holds the object itself (borrowed) except for kinds 1 and 2, which
// hold the wrapper's managed handle.
enum VariantKind : int32_t {
    kVariantNone = 0,          // None (value: the None object)
    kVariantClass = 1,         // class wrapper (value: its handle)
    kVariantStruct = 2,        // struct wrapper (value: its handle)
    kVariantString = 3,        // str or a subclass
    kVariantBytes = 4,         // bytes, bytearray (or subclasses) or exactly memoryview, with a buffer
    kVariantBool = 5,          // exactly bool
    kVariantLong = 6,          // exactly int, or a member of an int-derived enumeration
    kVariantDouble = 7,        // float or a subclass
    kVariantDecimal = 8,       // decimal.Decimal
    kVariantDecimalTuple = 9,  // decimal.DecimalTuple
    kVariantDateTime = 10,     // datetime.datetime or a subclass
    kVariantDate = 11,         // datetime.date or a subclass, not a datetime
    kVariantTime = 12,         // datetime.time or a subclass
    kVariantTimeDelta = 13,    // datetime.timedelta or a subclass
    kVariantGuid = 14,         // uuid.UUID
    kVariantList = 15,         // exactly list
    kVariantTuple = 16,        // exactly tuple
};

// Reference vocabulary.
enum ReferenceKind : int32_t {
    kReferenceClass = 0,     // managed class object (handle), or None (null handle)
    kReferenceStruct = 1,    // managed struct (handle)
    kReferencePulled = 2,    // a Python object whose items the managed side pulls one by one
    kReferenceSequence = 3,  // a Python sequence with a length, read by index
};

extern "C" {
// "O&" converter: 1 with `out` filled, or 0 with an exception set. `out->value` is written with
// `obj` before any test, so after a failure it still points at the object (`kind` unspecified).
// Every lent object stays owned by the caller, which keeps it alive for the managed call.
int fn_conv_py_variant_to_clr_variant(PyObject* obj, VariantArg* out);
// The same classifier under the name the object converters use.
int fn_conv_py_obj_to_clr_variant(PyObject* obj, VariantArg* out);
}
