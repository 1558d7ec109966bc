"""The C++ of one description file (a .h and a .cpp): its enumerations and its classes,
interfaces and static classes (proxy, host state, records, functions, method and property tables,
converters and type object), and the units that instantiate every member shape."""
import os
import zlib

from cpp_members import MEMBER_EMITTERS
from cpp_records import Needs, TypeSource, cpp_string, method_flags, parses_empty_lists, shared_function, split_function
from described import ENUM_BASES, GENERIC_REF, INTEROP, WIDTHS, DescriptionError
from kinds import check_param_types, interop_header
from output import GENERATED, write_if_changed

TYPE_KINDS_CPP = {"class": "Class", "interface": "Interface", "static class": "StaticClass"}


def emit_enum_header(item):
    ctype = WIDTHS[item.width][0]
    s = item.symbol
    lines = [f"extern PyTypeObject* wrpPy_tyds_{s};", f"PyObject* wrpPy_eypi_{s}();", f"bool wrpPy_uafn_{s}_invalidate();"]
    if "py_to_clr" in item.converters:
        lines.append(f"int wrpPy_conv_py_to_clr_{s}(PyObject* value, {ctype}* out);")
    if "clr_to_py" in item.converters:
        lines.append(f"PyObject* wrpPy_conv_clr_to_py_{s}({ctype} value);")
    return lines


def emit_enum_source(item):
    s = item.symbol
    ctype = WIDTHS[item.width][0]
    members = ", ".join(f"{{{cpp_string(n)}, {v}LL}}" for n, v in item.members)
    proxy = f"PyHost_cs_{s}"
    out = [f"// {item.qualified} ({item.where[0]}:{item.where[1]})",
           f"PyTypeObject* wrpPy_tyds_{s} = nullptr;",
           f"class {proxy} final : public zk::EnumProxy {{", "public:",
           f"    static {proxy}* get_instance() {{", f"        static {proxy} instance;", "        return &instance;",
           "    }", "", "private:", f"    {proxy}() : zk::EnumProxy({cpp_string(item.managed)}) {{}}", "};",
           f"bool wrpPy_uafn_{s}_invalidate() {{",
           f"    ZK_HOST_STATE(state, zk::host_state_of(*{proxy}::get_instance()));",
           "    return zk::raise_if_invalid(state);", "}",
           "namespace {",
           f"zk::EnumProxy* proxy_{s}() {{ return {proxy}::get_instance(); }}",
           f"const zk::EnumMember members_{s}[] = {{{members}}};",
           f"extern const zk::EnumSpec spec_{s};",
           "}  // namespace",
           f"ZK_ENUM_BUILTINS({s})",
           "namespace {",
           f"const zk::EnumSpec spec_{s} = {{{cpp_string(item.name)}, {cpp_string(item.qualified)}, "
           f"&{ENUM_BASES[item.base]}, members_{s}, {len(item.members)}, &wrpPy_tyds_{s}, proxy_{s}, "
           f"wrpPy_uafn_{s}_invalidate, wrpPy_amml_{s}, zk::EnumWidth::{item.width}}};",
           "}  // namespace",
           f"PyObject* wrpPy_eypi_{s}() {{ return zk::build_enum(spec_{s}); }}"]
    if "py_to_clr" in item.converters:
        out.append(f"int wrpPy_conv_py_to_clr_{s}(PyObject* value, {ctype}* out) {{ "
                   f"return zk::enum_to_clr(spec_{s}, value, out); }}")
    if "clr_to_py" in item.converters:
        out.append(f"PyObject* wrpPy_conv_clr_to_py_{s}({ctype} value) {{ return zk::enum_to_py(spec_{s}, value); }}")
    return out


def emit_cpp(description, cpp_out, by_name, shapes, written):
    header_lines = []
    source_lines = []
    needs = Needs(description)
    for item in description.types:
        if item.kind == "enum":
            header_lines += emit_enum_header(item)
            source_lines += emit_enum_source(item) + [""]
            needs.headers.update(["runtime/enums.h", "runtime/interned.h"])
        else:
            header_lines += emit_wrapper_header(item, by_name)
            source_lines += emit_wrapper_source(item, by_name, needs, shapes) + [""]
    stem = description.stem
    header = GENERATED.format(source=description.relpath)
    header += "#pragma once\n\n#include <Python.h>\n\n#include <cstdint>\n#include <string>\n\n"
    header += '#include "contracts/records.h"\n\n'
    header += "\n".join(header_lines) + "\n"
    source = GENERATED.format(source=description.relpath)
    source += f'#include "{stem}.h"\n\n'
    source += "".join(f'#include "{h}"\n' for h in sorted(needs.headers_for(description)))
    arrays = needs.array_lines()
    if arrays:
        source += "\nnamespace {\n" + "\n".join(arrays) + "\n}  // namespace\n"
    source += "\n" + "\n".join(source_lines)
    for path, text in ((os.path.join(cpp_out, stem + ".h"), header), (os.path.join(cpp_out, stem + ".cpp"), source)):
        write_if_changed(path, text)
        written.add(os.path.abspath(path))


def emit_wrapper_header(item, by_name):
    s = item.symbol
    lines = [f"extern PyTypeObject wrpPy_tyds_{s};", f"bool wrpPy_bltp_{s}_is_not_valid(std::string& message);"]
    if item.kind == "interface":
        lines.append(f"bool wrpPy_uafn_{s}_invalidate();")
    if item.statics:
        lines.append(f"int wrpPy_eypi_{s}();")
    for member in item.members:
        if not member.shared:
            continue
        if member.kind == "property":
            lines.append(f"PyObject* {shared_function(item, member)}(PyObject* self, void*) noexcept;")
            if member.setter:
                lines.append(f"int {shared_function(item, member, setter=True)}(PyObject* self, PyObject* value, void*) noexcept;")
        elif member is item.groups_by_name()[member.name][0]:
            group = item.groups_by_name()[member.name]
            params = ("PyObject* self, PyObject*" if method_flags(group, parses_empty_lists(item)) == "METH_NOARGS"
                      else "PyObject* self, PyObject* args, PyObject* kwds")
            lines.append(f"PyObject* {shared_function(item, member)}({params}) noexcept;")
    if item.collection or item.items:
        lines.append(f"extern PySequenceMethods wrpPy_tysd_{s};")
    if item.collection and (item.collection[1] or item.collection[0].startswith("ilist:")):
        lines.append(f"extern PyMappingMethods wrpPy_tygd_{s};")
    for group in item.groups():
        own = [m for m in group if m.kind != "attempt"]
        for index, overload in enumerate(own):
            if overload.split:
                lines.append(f"PyObject* {split_function(item, overload.name, index)}(PyObject* self, PyObject* args, "
                             "PyObject* kwds, PyObject** failure) noexcept;")
    if "py_to_clr" in item.converters:
        out = "void**" if item.kind == "class" else "VariantArg*"
        lines.append(f"int wrpPy_conv_py_to_clr_{s}(PyObject* value, {out} out);")
    if "clr_to_py" in item.converters:
        arg = "void* handle" if item.kind == "class" else "const PyObjectOutArg& out"
        lines.append(f"PyObject* wrpPy_conv_clr_to_py_{s}({arg});")
    return lines


def emit_proxy(src):
    item, s = src.item, src.s
    proxy = f"PyHost_cs_{s}"
    kind = TYPE_KINDS_CPP[item.kind]
    entries = ", ".join(cpp_string(e) for e in src.records.entries)
    return ["namespace {", f"const char* const entries_{s}[] = {{{entries or 'nullptr'}}};", "}  // namespace",
            f"class {proxy} final : public zk::ApiProxy<{len(src.records.entries)}> {{", "public:",
            f"    static {proxy}* get_instance() {{", f"        static {proxy} instance;", "        return &instance;",
            "    }", "", "private:",
            f"    {proxy}() : ApiProxy({cpp_string(item.managed)}, zk::TypeKind::{kind}, entries_{s}) {{}}", "};", ""]


GENERIC_REF_FAMILY = {"iterable": "iter", "iter": "iter", "array": "array", "icol": "collection", "ilist": "list"}


def validity_function(name, item, by_name):
    """The validity function of a type the host state refers to: a described type, an interop
    wrapper, or a generic binding (<family>:<ID>)."""
    if name in INTEROP:
        return INTEROP[name][1]
    match = GENERIC_REF.match(name)
    if match:
        family, generic_id = match.groups()
        element = by_name.elements.get(generic_id)
        if by_name.elements and (element is None or not any(f.startswith(GENERIC_REF_FAMILY[family]) for f in element.families)):
            raise DescriptionError(*item.where, f"reference '{name}': element {generic_id} has no such binding")
        return f"wrpPygn_bltp_{generic_id}_{family}_is_not_valid"
    return f"wrpPy_bltp_{by_name[name].symbol}_is_not_valid"


def emit_host_state(src):
    """The host state over the type's own proxy and the types it refers to, its validity function,
    its guard and its spec."""
    item, s, by_name = src.item, src.s, src.by_name
    proxy = f"PyHost_cs_{s}"
    # The base, then a collection's generic enumerable and interop collection, then the references,
    # unless the references name them in a place of their own.
    implicit = [item.base] if item.base else []
    if item.collection:
        source = item.collection[0]
        if source.startswith("ilist:"):
            generic_id = source[len("ilist:"):]
            implicit += [source, f"icol:{generic_id}", f"iterable:{generic_id}"]
        elif source.startswith("icol:"):
            implicit += [source, f"iterable:{source[len('icol:'):]}"]
        else:
            implicit += ([f"iterable:{source}"] if source != "interop" else []) + ["_IColWrapper"]
    references = [validity_function(r, item, by_name) for r in implicit if r not in item.refs]
    references += [validity_function(r, item, by_name) for r in item.refs]
    aggregate = f"zk::aggregate_host_state(*{proxy}::get_instance(), {{{', '.join(references)}}})"
    if item.kind == "interface":
        out = [f"bool wrpPy_uafn_{s}_invalidate() {{", f"    ZK_HOST_STATE(state, {aggregate});",
               "    return zk::raise_if_invalid(state);", "}",
               f"bool wrpPy_bltp_{s}_is_not_valid(std::string& message) {{",
               f"    return zk::proxy_is_not_valid(*{proxy}::get_instance(), message);", "}", "",
               "namespace {", f"bool guard_{s}() {{ return wrpPy_uafn_{s}_invalidate(); }}"]
    else:
        out = [f"const PyHostState& wrpPy_uafn_{s}_get_aggregate_host_state() {{",
               f"    ZK_HOST_STATE(state, {aggregate});", "    return state;", "}",
               f"bool wrpPy_bltp_{s}_is_not_valid(std::string& message) {{",
               f"    return zk::state_is_not_valid(wrpPy_uafn_{s}_get_aggregate_host_state(), message);", "}", "",
               "namespace {",
               f"bool guard_{s}() {{ return zk::raise_if_invalid(wrpPy_uafn_{s}_get_aggregate_host_state()); }}"]
    kind = TYPE_KINDS_CPP[item.kind]
    return out + [f"const zk::TypeSpec spec_{s} = {{&wrpPy_tyds_{s}, zk::TypeKind::{kind}, zk::proxy_of<{proxy}>, guard_{s}}};"]


def emit_converters(src):
    item, s = src.item, src.s
    out = []
    if "py_to_clr" in item.converters:
        out_type, convert = ("void**", "class_to_clr") if item.kind == "class" else ("VariantArg*", "interface_to_clr")
        out.append(f"int wrpPy_conv_py_to_clr_{s}(PyObject* value, {out_type} out) {{ "
                   f"return zk::{convert}(spec_{s}, {cpp_string(item.name)}, value, out); }}")
    if "clr_to_py" in item.converters:
        src.needs.headers.add("runtime/type_registry.h")
        if item.kind == "class":
            convert = "fn_conv_clr_clsobj_to_py_derived" if item.derived_results else "fn_conv_clr_clsobj_to_py_clsobj"
            out.append(f"PyObject* wrpPy_conv_clr_to_py_{s}(void* handle) {{ "
                       f"return {convert}(handle, &wrpPy_tyds_{s}); }}")
        else:
            out.append(f"PyObject* wrpPy_conv_clr_to_py_{s}(const PyObjectOutArg& out) {{ "
                       f"return fn_conv_clr_ifcimpl_to_py_ifcimpl(out, &wrpPy_tyds_{s}); }}")
    return out


def emit_wrapper_source(item, by_name, needs, shapes):
    check_param_types(item, by_name)
    src = TypeSource(item, by_name, needs, shapes)
    s = src.s
    needs.headers.add("runtime/members.h")
    for name in [item.base] + item.refs + item.interfaces + [i for i, _, _ in item.uses]:
        if name in INTEROP:
            needs.headers.add(interop_header(name))
        elif name and GENERIC_REF.match(name):
            needs.headers.add("generic/generic_types.h")
        elif name:
            needs.type(by_name[name])
    for emit in MEMBER_EMITTERS:
        emit(src)
    out = [f"// {item.qualified} ({item.where[0]}:{item.where[1]})"] + emit_proxy(src) + emit_host_state(src)
    if src.records.rows:
        out += [f"const zk::Member {src.records_name}[] = {{"] + [f"    {row}" for row in src.records.rows] + ["};"]
    out += ["}  // namespace", "",
            f"PyObject* wrpPy_tpsb_{s}_tp_new(PyTypeObject* type, PyObject* args, PyObject* kwds) {{ "
            f"return zk::type_new(spec_{s}, type, args, kwds); }}"]
    out += src.functions + ["", f"ZK_TYPE_BUILTINS({s})", f"PyMethodDef wrpPy_tymd_{s}[] = {{"]
    out += [f"    ZK_ROW({cpp_string(name)}, {function}, {flags})," for name, function, flags in src.method_rows]
    out += [f"    ZK_TYPE_BUILTIN_ROWS({s}),", "};"]
    getset = "nullptr"
    if src.property_rows:
        getset = f"wrpPy_typd_{s}"
        out += [f"PyGetSetDef {getset}[] = {{"] + src.property_rows + ["    {nullptr, nullptr, nullptr, nullptr, nullptr},", "};"]
    out += emit_converters(src)
    base = f"&wrpPy_tyds_{by_name[item.base].symbol}" if item.base else "nullptr"
    make = f"zk::make_wrapper_type({cpp_string(item.qualified)}, {base}, wrpPy_tymd_{s}, {getset}, wrpPy_tpsb_{s}_tp_new, {src.init})"
    if src.sequence_slots:
        make = f"zk::make_collection_type({make}, {', '.join(src.sequence_slots)})"
    return out + [f"PyTypeObject wrpPy_tyds_{s} = {make};"]


SHAPE_UNITS = 4


def emit_shapes(shapes, cpp_out):
    """The units that instantiate every member shape the descriptions use, each shape in the unit
    its name falls to, so that a new shape recompiles one of them and they build side by side."""
    units = [[] for _ in range(SHAPE_UNITS)]
    for shape in sorted(shapes):
        units[zlib.crc32(shape.encode()) % SHAPE_UNITS].append(shape)
    for number, unit in enumerate(units):
        text = GENERATED.format(source="every description") + '#include "runtime/members_impl.h"\n\n'
        text += "".join(f"template struct {shape};\n" for shape in unit)
        write_if_changed(os.path.join(cpp_out, "modules", f"shapes_{number}.cpp"), text)
