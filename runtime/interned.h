// Attribute and type names that the runtime looks up, interned once at start-up.
#pragma once

#include <Python.h>

#define ZK_INTERNED_NAMES(X)                                            \
    X(PyWrpIdStr_Empty, "")                                             \
    X(PyWrpIdRawIo_Write, "write")                                      \
    X(PyWrpIdRawIo_ReadInto, "readinto")                                \
    X(PyWrpIdRawIo_Seek, "seek")                                        \
    X(PyWrpIdRawIo_Flush, "flush")                                      \
    X(PyWrpIdRawIo_Close, "close")                                      \
    X(PyWrpIdRawIo_Closed, "closed")                                    \
    X(PyWrpIdRawIo_Readable, "readable")                                \
    X(PyWrpIdRawIo_Writable, "writable")                                \
    X(PyWrpIdRawIo_Seekable, "seekable")                                \
    X(PyWrpIdRawIo_Tell, "tell")                                        \
    X(PyWrpIdMarkattr_ZelkorClrHost, "_zelkor_clr_host")                \
    X(PyWrpIdMarkattr_ZelkorClrCastableObj, "_zelkor_clr_castable_obj") \
    X(PyWrpIdMarkattr_ExternalAncestor, "_external_ancestor")           \
    X(PyWrpIdMarkattr_AdditionalInterfaces, "_additional_interfaces")   \
    X(PyWrpIdMarkattr_ImplicitInterfaces, "_implicit_interfaces")       \
    X(PyWrpIdTypeName_EnumType, "EnumType")                             \
    X(PyWrpIdTypeName_IntEnum, "IntEnum")                               \
    X(PyWrpIdTypeName_IntFlag, "IntFlag")                               \
    X(PyWrpIdTypeName_Uuid, "UUID")                                     \
    X(PyWrpIdTypeName_Decimal, "Decimal")                               \
    X(PyWrpIdTypeName_DecimalTuple, "DecimalTuple")                     \
    X(PyWrpIdTypeName_RawIOBase, "RawIOBase")                           \
    X(PyWrpIdTypeName_BufferedIOBase, "BufferedIOBase")                 \
    X(PyWrpIdTypeName_BytesAsStream, "BytesAsStream")                   \
    X(PyWrpIdTypeName_DateTime, "datetime")                             \
    X(PyWrpIdTypeName_TimeZone, "timezone")                             \
    X(PyWrpIdUuid_BytesLe, "bytes_le")                                  \
    X(PyWrpIdDecimal_Exponent, "exponent")                              \
    X(PyWrpIdDecimal_Sign, "sign")                                      \
    X(PyWrpIdDecimal_Digits, "digits")                                  \
    X(PyWrpIdDecimal_AsTuple, "as_tuple")                               \
    X(PyWrpIdDateTime_Tzinfo, "tzinfo")                                 \
    X(PyWrpIdDateTime_UtcOffset, "utcoffset")                           \
    X(PyWrpIdDateTime_Utc, "utc")                                       \
    X(PyWrpIdList_Extend, "extend")                                     \
    X(PyWrpIdList_Pop, "pop")                                           \
    X(PyWrpIdList_Clear, "clear")                                       \
    X(PyWrpIdList_Remove, "remove")                                     \
    X(PyWrpIdList_Index, "index")                                       \
    X(PyWrpIdTraceBack_FormatException, "format_exception")             \
    X(PyWrpIdTraceBack_FormatExceptionOnly, "format_exception_only")    \
    X(PyWrpIdTraceBack_FormatExceptionWarning, "FormatCallbackException") \
    X(PyWrpIdTraceBack_Unknown, "<unknown>")                            \
    X(PyWrpIdType_Qualname, "__qualname__")                             \
    X(PyWrpIdWeakref_Finalize, "finalize")                              \
    X(PyWrpIdOwn_Version, "VERSION")                                    \
    X(PyWrpIdOwn_BackwardCompatibilityThreshold, "_BACKWARD_COMPATIBILITY_THRESHOLD") \
    X(PyWrpIdCastMeth_TypeOf, "_type_of")                               \
    X(PyWrpIdCastMeth_AsUniEnum, "_as_uni_enum")                        \
    X(PyWrpIdTypeName_PurePath, "PurePath")

#define ZK_DECLARE_INTERNED(name, text) extern PyObject* name;
ZK_INTERNED_NAMES(ZK_DECLARE_INTERNED)
#undef ZK_DECLARE_INTERNED

// Creates every interned name. Returns 0, or -1 with MemoryError set when one could not be made
// (the names made so far stay).
int fn_intern_identifiers();
