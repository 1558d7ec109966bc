"""The value kinds: how each value type of the descriptions crosses between Python and the
managed side (its dispatcher tag, its converter and header, its C# forms), as a parameter, a
by-reference value or a result; the scalars, the drawing values of the sibling modules, the
interop and generic wrapper types, and the described enumerations, classes and interfaces."""
import re

from described import INTEROP, WIDTHS, DescriptionError, model_interface
from elements import cs_element_type


class ValueKind:
    """One value kind, as it crosses on both sides.

    C++: the dispatchers' tag (runtime/members.h), the "O&" converter of a parameter and the
    header that declares it. C#: the model's type, a parameter's native form and how it becomes
    the model's value ({} is the parameter's name), and a result's native type, how a model value
    ({}) is returned, what a failure returns and the out record the result comes back in."""

    def __init__(self, name, tag, converter=None, header=None, cs_type=None, cs_param=None, cs_value="{}",
                 cs_result=None, cs_returns="return {};", cs_failure="return 0;", cs_out=None, result=True,
                 cs_ref_out=None, cs_ref_write="*{out} = {value};", cs_before=None, result_aux=None,
                 cs_summary="{}"):
        self.name, self.tag, self.converter, self.header = name, tag, converter, header
        self.result_tag = tag   # the tag in a result's place, where it differs
        self.cs_type, self.cs_param, self.cs_value = cs_type, cs_param, cs_value
        self.cs_result, self.cs_returns, self.cs_failure, self.cs_out = cs_result, cs_returns, cs_failure, cs_out
        self.result = result
        # As a by-reference value: the native out pointer and how the value is written back.
        self.cs_ref_out, self.cs_ref_write = cs_ref_out, cs_ref_write
        # A statement before the model call ({} the parameter's name), and the result's declared type.
        self.cs_before = cs_before
        # What the entry hook is told of a parameter's value ({} the value).
        self.cs_summary = cs_summary
        if result_aux:
            self.result_aux = result_aux
        self.target = None

    @property
    def param(self):
        return self.converter is not None


KINDS = {k.name: k for k in [
    ValueKind("void", "zk::Void", cs_type="void", cs_result="void", cs_returns="{};", cs_failure="return;"),
    ValueKind("bool", "zk::Bool", "fn_conv_py_bool_to_clr_bool", "runtime/strings.h", "bool", "byte {}", "{} != 0",
              "byte", "return {} ? (byte)1 : (byte)0;", cs_ref_out="byte*",
              cs_ref_write="*{out} = {value} ? (byte)1 : (byte)0;"),
    ValueKind("int32", "zk::Int32", "fn_conv_py_long_to_clr_int32", "runtime/numbers.h", "int", "int {}", cs_result="int",
              cs_ref_out="int*"),
    ValueKind("int8", "zk::Int8", "fn_conv_py_long_to_clr_int8", "runtime/numbers.h", "sbyte", "sbyte {}", cs_result="sbyte"),
    ValueKind("int16", "zk::Int16", "fn_conv_py_long_to_clr_int16", "runtime/numbers.h", "short", "short {}", cs_result="short"),
    ValueKind("int64", "zk::Int64", "fn_conv_py_long_to_clr_int64", "runtime/numbers.h", "long", "long {}", cs_result="long"),
    ValueKind("uint8", "zk::UInt8", "fn_conv_py_ulong_to_clr_uint8", "runtime/numbers.h", "byte", "byte {}", cs_result="byte"),
    ValueKind("uint16", "zk::UInt16", "fn_conv_py_ulong_to_clr_uint16", "runtime/numbers.h", "ushort", "ushort {}",
              cs_result="ushort"),
    ValueKind("uint32", "zk::UInt32", "fn_conv_py_ulong_to_clr_uint32", "runtime/numbers.h", "uint", "uint {}",
              cs_result="uint"),
    ValueKind("char", "zk::Char", "fn_conv_py_string_to_clr_char", "runtime/strings.h", "char", "ushort {}", "(char){}",
              "ushort", "return (ushort){};"),
    ValueKind("guid", "zk::Guid", "fn_conv_py_uuid_to_clr_guid", "runtime/guids.h", "Guid", "byte* {}",
              "DecimalGuidCodec.DecodeGuid({})", "void", "DecimalGuidCodec.EncodeGuid({}, outGuid);", "return;",
              "byte* outGuid"),
    ValueKind("uint64", "zk::UInt64", "fn_conv_py_ulong_to_clr_uint64", "runtime/numbers.h", "ulong", "ulong {}",
              cs_result="ulong"),
    ValueKind("float", "zk::Float", "fn_conv_py_float_to_clr_float", "runtime/numbers.h", "float", "float {}",
              cs_result="float", cs_ref_out="float*"),
    ValueKind("double", "zk::Double", "fn_conv_py_float_to_clr_double", "runtime/numbers.h", "double", "double {}",
              cs_result="double", cs_ref_out="double*"),
    ValueKind("exact_float", "zk::ExactFloat", "fn_conv_py_number_to_clr_float_exact", "runtime/numbers.h", "float",
              "float {}", result=False, cs_ref_out="float*"),
    ValueKind("exact_double", "zk::ExactDouble", "fn_conv_py_number_to_clr_double_exact", "runtime/numbers.h",
              "double", "double {}", result=False, cs_ref_out="double*"),
    ValueKind("str", "zk::Str", "fn_conv_py_string_to_clr_string", "runtime/strings.h", "string", "PyStringArg* {}",
              "Marshalling.ReadString({})", "IntPtr", "return Results.Str({});", "return IntPtr.Zero;",
              cs_ref_out="IntPtr*", cs_ref_write="*{out} = Results.Str({value});"),
    ValueKind("bytes", "zk::Bytes", "fn_conv_py_bytes_to_clr_bytes", "runtime/bytes.h", "byte[]", "PyBytesArg* {}",
              "Marshalling.ReadBytes({})", "IntPtr", "return Results.Bytes({});", "return IntPtr.Zero;"),
    ValueKind("buffer", "zk::Buffer", "fn_conv_py_wbuffer_to_clr_bytes", "runtime/bytes.h", "System.Span<byte>",
              "PyBytesArg* {}", "Marshalling.WritableBytes({})", result=False, cs_summary="{}.Length"),
    ValueKind("object", "zk::Object", "fn_conv_py_variant_to_clr_variant", "runtime/variants.h", "object",
              "VariantArg* {}", "Elements.FromPython({})", "IntPtr", "return Elements.ToPython({});",
              "return IntPtr.Zero;"),
    ValueKind("stream", "zk::Stream", "wrpPye_conv_py_to_clr_stream", "interop/stream.h", "System.IO.Stream",
              "VariantArg* {}", "{}Arg.Stream", "void", "Results.OutCollection({}, outArg);", "return;",
              "PyCollectionArg* outArg", cs_before="using var {0}Arg = new StreamArgument({0});",
              result_aux="&wrpPye_tyds_FFFFFFFF_StreamWrapper"),
    ValueKind("datetime", "zk::DateTime", "fn_conv_py_datetime_to_clr_datetime", "runtime/datetimes.h", "DateTime",
              "long {}", "DateTimeCodec.DecodeDateTime({})", "void", "DateTimeCodec.EncodeDateTime({}, outWords);",
              "return;", "long* outWords", cs_ref_out="long*",
              cs_ref_write="DateTimeCodec.EncodeDateTime({value}, {out});"),
    ValueKind("timespan", "zk::TimeSpan", "fn_conv_py_datetimedelta_to_clr_timespan", "runtime/datetimes.h", "TimeSpan",
              "long {}", "DateTimeCodec.DecodeTimeSpan({})", "long", "return {}.Ticks;"),
]}


def drawing_kinds():
    """The drawing values of zelkor.pictura and zelkor.typeview's Type: they cross through the
    converters of their sibling's capsules (runtime/drawing_kinds.h), only the ways those capsules
    offer; on the managed side as the records and model types of platform/managed/shared/Drawing.cs."""
    header = "runtime/drawing_kinds.h"

    def capsule(symbol):
        return f"zk::capsule_converter<&wrpPyl_convcaps_py_to_clr_{symbol}>"

    kinds = []
    # By value, as a record read through a pointer and filled through an out record.
    for name, tag, symbol, record, param in [
            ("color", "Color", "52DA2AC5_Color", "ShlColorObject", True),
            ("pointf", "PointF", "EDE1485C_PointF", "ShlPointFObject", True),
            ("sizef", "SizeF", "3C9568BB_SizeF", "ShlSizeFObject", True),
            ("size", "Size", "9AEB81BC_Size", "ShlSizeObject", True),
            ("rectanglef", "RectangleF", "9003D9E4_RectangleF", "ShlRectangleFObject", False)]:
        kinds.append(ValueKind(name, f"zk::{tag}", capsule(symbol) if param else None, header, f"System.Drawing.{tag}",
                               f"{record}* {{}}", "DrawingValues.Read({})", "void", "DrawingValues.Out({}, outRecord);",
                               "return;", f"{record}* outRecord"))
    # By handle: a null handle is None both ways.
    for name, tag, symbol, model, result in [
            ("image", "Image", "38F75AAE_Image", "System.Drawing.Image", True),
            ("bitmap", "Bitmap", "0C548EAB_Bitmap", "System.Drawing.Bitmap", True),
            ("imageformat", "ImageFormat", "A73C31DF_ImageFormat", "System.Drawing.Imaging.ImageFormat", False),
            ("graphics", "Graphics", "5A729016_Graphics", "System.Drawing.Graphics", False),
            ("graphicspath", "GraphicsPath", "9FD5C346_GraphicsPath", "System.Drawing.Drawing2D.GraphicsPath", True),
            ("printersettings", "PrinterSettings", "AB15B619_PrinterSettings", "System.Drawing.Printing.PrinterSettings",
             False)]:
        kinds.append(ValueKind(name, f"zk::{tag}", capsule(symbol), header, model, "IntPtr {}",
                               f"({model})Handles.TargetOrNull({{}})", "IntPtr", "return Handles.NewOrZero({});",
                               "return IntPtr.Zero;", result=result))
    kinds.append(ValueKind("fontstyle", "zk::FontStyle", capsule("9BAFC424_FontStyle"), header, "System.Drawing.FontStyle",
                           "int {}", "(System.Drawing.FontStyle){}", result=False))
    kinds.append(ValueKind("type", "zk::ReflectionType", capsule("C08ECFAB_Type"), header, "System.Type", "IntPtr {}",
                           "(System.Type)Handles.TargetOrNull({})", "IntPtr", "return DrawingValues.TypeHandle({});",
                           "return IntPtr.Zero;"))
    return kinds


KINDS.update((kind.name, kind) for kind in drawing_kinds())
SCALARS = tuple(KINDS)
ENUM_TAGS = {"Int32": "zk::Enum32", "SByte": "zk::EnumSByte", "Byte": "zk::EnumByte"}


def interop_header(name):
    return "interop/lists.h" if name in ("_IColWrapper", "_IListWrapper") else "interop/iteration.h"


class KindError(Exception):
    """A value type that names no kind it can be."""


# The generic wrapper types as value types: `_ArrayWrapper_<ID>` (a managed T[]),
# `_IListWrapper_<ID>` (IList<T>) and `_IterableWrapper_<ID>` (IEnumerable<T>) of the element
# type of generic ID <ID> in the element table (api/generic/elements.zkd).
GENERIC_NAME = re.compile(r"^_(ArrayWrapper|IListWrapper|IterableWrapper)_([0-9A-F]{8})$")


# How an element crosses as an item of a lent Python sequence: (the reader's record, how the
# model value is made of the record at p).
GENERIC_FEEDS = {
    "string": ("PyStringArg", "Marshalling.ReadString((PyStringArg*)p)"),
    "interface": ("VariantArg", "({type})Handles.Target((VariantArg*)p)"),
    "int32": ("int", "*(int*)p"), "double": ("double", "*(double*)p"), "single": ("float", "*(float*)p"),
    "char": ("ushort", "(char)*(ushort*)p"),
    "pointf": ("ShlPointFObject", "DrawingValues.Read((ShlPointFObject*)p)"),
}


def generic_kind(type_name, elements):
    form, generic_id = GENERIC_NAME.match(type_name).groups()
    element = elements.get(generic_id)
    if element is None:
        raise KindError(f"'{type_name}': no element {generic_id} in the element table")
    family = {"ArrayWrapper": "array", "IListWrapper": "list", "IterableWrapper": "iterable"}[form]
    item = cs_element_type(element)
    model = {"array": f"{item}[]", "list": f"System.Collections.Generic.IList<{item}>",
             "iterable": f"System.Collections.Generic.IEnumerable<{item}>"}[family]
    kind = ValueKind(type_name, "zk::Sequence", cs_type=model, cs_param="VariantArg* {}", cs_result="void",
                     cs_returns="Results.OutCollection({}, outArg);", cs_failure="return;",
                     cs_out="PyCollectionArg* outArg", result=family in element.families,
                     result_aux=f"&wrpPygn_tyds_{generic_id}_{form}")
    kind.result_tag, kind.header = "zk::Generic", "generic/generic_types.h"
    # A parameter where the element table gives a converter for it.
    parameter = {"array": "array", "iterable": "iterable"}.get(family)
    if parameter == "array" and "array" in element.parameters and element.kind == "bytes":
        # Byte-array items are read through a buffer view each (GenericFeeds.BytesArray).
        feed = f"Zelkor.WrpGen.Generic.Feed_{generic_id}"
        kind.converter = f"wrpPygn_conv_py_to_clr_array_{generic_id}"
        kind.cs_value = f"Zelkor.WrpGen.Generic.GenericFeeds.BytesArray({{0}}, {feed}.List, {feed}.Sequence)"
        kind.cs_summary = "{}"
    elif parameter in element.parameters and element.kind in GENERIC_FEEDS:
        record, decode = GENERIC_FEEDS[element.kind]
        feed = f"Zelkor.WrpGen.Generic.Feed_{generic_id}"
        decode = "p => " + decode.format(type=item)
        kind.converter = f"wrpPygn_conv_py_to_clr_{parameter}_{generic_id}"
        kind.cs_value = (f"Zelkor.WrpGen.Generic.GenericFeeds.Array<{item}, {record}>({{0}}, {feed}.List, {feed}.Sequence, {decode})"
                         if parameter == "array" else
                         f"Zelkor.WrpGen.Generic.GenericFeeds.Enumerable<{item}, {record}>({{0}}, {feed}.Iterator, {decode})")
        kind.cs_summary = "{}"
    if kind.param and kind.cs_value != "{}":
        # Read the items once into a local: the entry hook and the model call both see that one
        # value, so an iterator lent for the call is not drained by the hook's summary.
        kind.cs_before = f"var {{0}}Items = {kind.cs_value};"
        kind.cs_value = "{0}Items"
    if not kind.result and not kind.param:
        raise KindError(f"'{type_name}' is neither a result nor a parameter of element {generic_id}")
    return kind


def value_kind(type_name, by_name):
    """The kind of a described value type: a scalar, a by-reference value, a generic wrapper type,
    or a described or interop type with the converters of that type."""
    if GENERIC_NAME.match(type_name):
        return generic_kind(type_name, by_name.elements)
    if type_name.startswith("ref:"):
        inner = value_kind(type_name[4:], by_name)
        kind = ValueKind(type_name, f"zk::Ref<{inner.tag}>", "fn_conv_py_parbyref_to_clr_parbyref", "runtime/arguments.h",
                         result=False)
        kind.inner = inner
        kind.cs_type = "ref " + inner.cs_type
        return kind
    if type_name in KINDS:
        return KINDS[type_name]
    if type_name in INTEROP:
        collection = type_name != "_IDisposableWrapper"
        header = interop_header(type_name)
        kind = ValueKind(type_name, "zk::Collection" if collection else "zk::InteropAs", header=header,
                         cs_result="void", cs_returns=("Results.OutCollection({}, outArg);" if collection
                                                      else "Results.Out({}, outArg);"), cs_failure="return;",
                         cs_out="PyCollectionArg* outArg" if collection else "PyObjectOutArg* outArg")
        kind.result_aux = f"&{INTEROP[type_name][0]}"
        kind.cs_type = INTEROP[type_name][2]
        return kind
    target = by_name[type_name]
    s = target.symbol
    if target.kind == "enum" and target.assembly != "zeduva":
        # The companion module's enumerations reach the main module through its capsules, as
        # parameters only.
        kind = ValueKind(type_name, ENUM_TAGS[target.width], f"zk::capsule_converter<&wrpPyl_convcaps_py_to_clr_{s}>",
                         "runtime/sibling_capsules.h", cs_param=f"{WIDTHS[target.width][2]} {{}}",
                         cs_value=f"({target.model_type}){{}}", result=False)
        kind.target = None
        kind.cs_type = target.model_type
        return kind
    if target.kind == "enum":
        # The entries pass the value in the managed enumeration's own width.
        cs = WIDTHS[target.width][2]
        kind = ValueKind(type_name, ENUM_TAGS[target.width], f"wrpPy_conv_py_to_clr_{s}", cs_param=f"{cs} {{}}",
                         cs_value=f"({target.model_type}){{}}", cs_result=cs, cs_returns=f"return ({cs}){{}};")
        kind.result_aux = f"reinterpret_cast<const void*>(wrpPy_conv_clr_to_py_{s})"
    elif target.kind == "class":
        tag = "zk::DerivedClass" if target.derived_results else "zk::Class"
        kind = ValueKind(type_name, tag, f"wrpPy_conv_py_to_clr_{s}", cs_param="IntPtr {}",
                         cs_value=f"({target.model_type})Handles.TargetOrNull({{}})", cs_result="IntPtr",
                         cs_returns="return Handles.NewOrZero({});", cs_failure="return IntPtr.Zero;")
        kind.result_aux = f"&wrpPy_tyds_{s}"
    else:
        kind = ValueKind(type_name, "zk::Interface", f"wrpPy_conv_py_to_clr_{s}", cs_param="VariantArg* {}",
                         cs_value=f"({target.model_type})Handles.Target({{0}}, \"{{1}}\")", cs_result="void",
                         cs_returns="Results.Out({}, outArg);", cs_failure="return;", cs_out="PyObjectOutArg* outArg")
        kind.result_aux = f"reinterpret_cast<const void*>(wrpPy_conv_clr_to_py_{s})"
    kind.target = target
    kind.cs_type = model_interface(type_name, by_name)
    return kind


def check_param_types(item, by_name):
    """Each value kind goes only the ways it can cross."""
    for member in item.members:
        try:
            for _, type_name in member.params + ([("value", member.result)] if member.setter else []):
                if member.kind == "mpsetitems":
                    continue
                if not value_kind(type_name, by_name).param:
                    raise KindError(f"{type_name} is a result type only")
            if member.kind not in ("ctor", "sqitem", "sqsetitem", "mpsetitems") and not value_kind(member.result, by_name).result:
                raise KindError(f"{member.result} is a parameter type only")
        except KindError as error:
            raise DescriptionError(*member.where, str(error)) from None


def cs_type(type_name, by_name):
    """The model's type for a described value type."""
    if type_name.startswith("ref:"):
        return "ref " + cs_type(type_name[4:], by_name)
    return value_kind(type_name, by_name).cs_type
