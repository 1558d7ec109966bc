#!/usr/bin/env python3
"""The wrapper generator: reads type descriptions (.zkd files) and writes, per description file,
the C++ of the wrapper types (a .cpp and a .h) and the C# of the managed classes that answer
them (a .cs), plus the per-module tables that module initialisations walk.

    wrapgen.py --root <source root> --cpp-out <dir> --cs-out <dir> [--table <module>]... <file.zkd>...

Only the Python standard library is used. A description error stops the generator with
"<file>:<line>: <message>" and exit status 1.

Description format (one directive a line; "#" starts a comment; a type's body is indented):

    module zelkor.zeduva            Python module of the types that follow
    assembly zeduva                 interop assembly of their managed classes (zeduva, bytepipe)
    namespace Zelkor.Zeduva         managed namespace of the model types

    enum <Name> <TypeID> <managed class>
        base IntFlag|IntEnum        the enum base (default IntFlag)
        width Int32|SByte|Byte|Int32Low
                                    managed width; Int32Low keeps the low 32 bits unchecked
        converters py_to_clr clr_to_py   which converters exist (default: none)
        model <managed type>        the managed enum (default: a model enum <namespace>.<Name>)
        members NAME=value ...      in declared order; may repeat
"""
import argparse
import os
import re
import sys

TYPE_ID = re.compile(r"^[0-9A-F]{8}$")
IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
DOTTED = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*(\.[A-Za-z_][A-Za-z0-9_]*)*$")
MEMBER = re.compile(r"^([A-Z_][A-Z0-9_]*)=(-?[0-9]+)$")

WIDTHS = {
    # width: (C type, managed integer name, C# underlying type, min, max)
    "Int32": ("int32_t", "Int32", "int", -2**31, 2**31 - 1),
    "Int32Low": ("int32_t", "Int32", "int", None, None),
    "SByte": ("int8_t", "SByte", "sbyte", -2**7, 2**7 - 1),
    "Byte": ("uint8_t", "Byte", "byte", 0, 2**8 - 1),
}
ENUM_BASES = {"IntFlag": "PyWrpIdTypeName_IntFlag", "IntEnum": "PyWrpIdTypeName_IntEnum"}
CONVERTERS = ("py_to_clr", "clr_to_py")
ASSEMBLIES = ("zeduva", "bytepipe")

# The enumeration built-ins in the order of the enumeration's dictionary, with their kind.
ENUM_BUILTINS = [
    ("type_of", "_type_of", "METH_NOARGS | METH_STATIC"),
    ("cast_to", "_cast_to", "METH_O | METH_STATIC"),
    ("cast_from", "_cast_from", "METH_O"),
    ("reinterpret_obj", "_reinterpret_obj", "METH_O | METH_STATIC"),
    ("as_uni_enum", "_as_uni_enum", "METH_NOARGS"),
    ("cast_as", "_cast_as", "METH_O | METH_STATIC"),
    ("is_assignable", "_is_assignable", "METH_O | METH_STATIC"),
    ("get_type", "get_type", "METH_NOARGS"),
]
# The managed entries of an enumeration, in binding order, with their C# forms.
ENUM_ENTRIES = [
    ("btp_TypeOf", "IntPtr* outType", "TypeOf(outType)"),
    ("btp_CastTo", "VariantArg* src, int* outValue", "CastTo(src, outValue)"),
    ("btp_ReInterpretObj", "IntPtr handle, int* outValue", "ReInterpretObj(handle, outValue)"),
    ("btp_AsUniEnum", "int value, IntPtr* outEnum", "AsUniEnum(value, outEnum)"),
    ("btp_CastAs", "IntPtr handle, int* outValue", "CastAs(handle, outValue)"),
    ("btp_IsAssignable", "IntPtr handle", "IsAssignable(handle)"),
    ("btp_GetType", "int value, IntPtr* outType", "TypeOfValue(value, outType)"),
]


class DescriptionError(Exception):
    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line}: {message}")


class Enum:
    kind = "enum"

    def __init__(self, module, assembly, namespace, name, type_id, managed, where):
        self.module, self.assembly, self.namespace = module, assembly, namespace
        self.name, self.type_id, self.managed = name, type_id, managed
        self.where = where
        self.base = "IntFlag"
        self.width = "Int32"
        self.converters = []
        self.model = None
        self.members = []

    @property
    def symbol(self):
        return f"{self.type_id}_{self.name}"

    @property
    def qualified(self):
        return f"{self.module}.{self.name}"

    @property
    def model_type(self):
        return self.model or f"{self.namespace}.{self.name}"


class Description:
    """One parsed .zkd file."""

    def __init__(self, path, relpath):
        self.path, self.relpath = path, relpath
        self.types = []

    @property
    def stem(self):
        return os.path.splitext(self.relpath)[0]


def parse(path, relpath):
    description = Description(path, relpath)
    module = assembly = namespace = None
    current = None
    names = set()

    def fail(number, message):
        raise DescriptionError(relpath, number, message)

    with open(path, encoding="utf-8") as handle:
        lines = handle.read().splitlines()
    for number, raw in enumerate(lines, 1):
        text = raw.split("#", 1)[0].rstrip()
        if not text.strip():
            continue
        if "\t" in raw:
            fail(number, "tabs are not allowed; indent with spaces")
        indented = text.startswith(" ")
        words = text.split()
        keyword, args = words[0], words[1:]
        if not indented:
            current = None
            if keyword in ("module", "assembly", "namespace"):
                if len(args) != 1 or not DOTTED.match(args[0]):
                    fail(number, f"'{keyword}' takes one dotted name")
                if keyword == "assembly" and args[0] not in ASSEMBLIES:
                    fail(number, f"unknown assembly '{args[0]}' (known: {', '.join(ASSEMBLIES)})")
                if keyword == "module":
                    module = args[0]
                elif keyword == "assembly":
                    assembly = args[0]
                else:
                    namespace = args[0]
            elif keyword == "enum":
                if module is None or assembly is None or namespace is None:
                    fail(number, "'module', 'assembly' and 'namespace' must come before the first type")
                if len(args) != 3:
                    fail(number, "'enum' takes a name, a type ID and a managed class")
                name, type_id, managed = args
                if not IDENT.match(name):
                    fail(number, f"bad type name '{name}'")
                if not TYPE_ID.match(type_id):
                    fail(number, f"bad type ID '{type_id}' (eight upper-case hexadecimal digits)")
                if not DOTTED.match(managed):
                    fail(number, f"bad managed class '{managed}'")
                if (module, name) in names:
                    fail(number, f"type '{name}' is described twice")
                names.add((module, name))
                current = Enum(module, assembly, namespace, name, type_id, managed, (relpath, number))
                description.types.append(current)
            else:
                fail(number, f"unknown directive '{keyword}'")
            continue
        if current is None:
            fail(number, "an indented line must belong to a type")
        parse_enum_line(current, keyword, args, lambda message: fail(number, message))
    for item in description.types:
        if not item.members:
            raise DescriptionError(relpath, item.where[1], f"enum '{item.name}' has no members")
    return description


def parse_enum_line(item, keyword, args, fail):
    if keyword == "base":
        if len(args) != 1 or args[0] not in ENUM_BASES:
            fail(f"'base' is one of {', '.join(ENUM_BASES)}")
        item.base = args[0]
    elif keyword == "width":
        if len(args) != 1 or args[0] not in WIDTHS:
            fail(f"'width' is one of {', '.join(WIDTHS)}")
        item.width = args[0]
    elif keyword == "converters":
        for arg in args:
            if arg not in CONVERTERS or arg in item.converters:
                fail(f"bad or repeated converter '{arg}' (known: {', '.join(CONVERTERS)})")
            item.converters.append(arg)
    elif keyword == "model":
        if len(args) != 1 or not DOTTED.match(args[0]):
            fail("'model' takes one managed type name")
        item.model = args[0]
    elif keyword == "members":
        if not args:
            fail("'members' needs at least one NAME=value")
        _, _, _, low, high = WIDTHS[item.width]
        for arg in args:
            match = MEMBER.match(arg)
            if not match:
                fail(f"bad member '{arg}' (NAME=value, upper snake case)")
            name, value = match.group(1), int(match.group(2))
            if any(name == existing for existing, _ in item.members):
                fail(f"member '{name}' is listed twice")
            if low is not None and not low <= value <= high:
                fail(f"member '{name}' = {value} does not fit {item.width}")
            item.members.append((name, value))
    else:
        fail(f"unknown enum directive '{keyword}'")


# --- C++ -------------------------------------------------------------------------------------

def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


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
    members = ",\n    ".join(f"{{{cpp_string(n)}, {v}LL}}" for n, v in item.members)
    out = [f"// {item.qualified} ({item.where[0]}:{item.where[1]})",
           f"PyTypeObject* wrpPy_tyds_{s} = nullptr;",
           "",
           f"class PyHost_cs_{s} : public zk::EnumProxy {{",
           "public:",
           f"    static PyHost_cs_{s}* get_instance() {{",
           f"        static PyHost_cs_{s} instance;",
           "        return &instance;",
           "    }",
           "",
           "private:",
           f"    PyHost_cs_{s}() : zk::EnumProxy({cpp_string(item.managed)}) {{}}",
           "};",
           "",
           f"bool wrpPy_uafn_{s}_invalidate() {{",
           f"    static const PyHostState state = zk::host_state_of(*PyHost_cs_{s}::get_instance());",
           "    return zk::raise_if_invalid(state);",
           "}",
           "",
           "namespace {",
           f"zk::EnumProxy* proxy_{s}() {{ return PyHost_cs_{s}::get_instance(); }}",
           f"const zk::EnumMember members_{s}[] = {{\n    {members},\n}};",
           f"extern const zk::EnumSpec spec_{s};",
           "}  // namespace",
           ""]
    for builtin, _, _ in ENUM_BUILTINS:
        out.append(f"PyObject* wrpPy_blts_{s}_000_{builtin}(PyObject* self, PyObject* arg) {{ "
                   f"return zk::enum_{builtin}(spec_{s}, self, arg); }}")
    out.append("")
    out.append(f"PyMethodDef wrpPy_amml_{s}[] = {{")
    for builtin, python, flags in ENUM_BUILTINS:
        out.append(f"    {{{cpp_string(python)}, wrpPy_blts_{s}_000_{builtin}, {flags}, nullptr}},")
    out.append("};")
    out += ["",
            "namespace {",
            f"const zk::EnumSpec spec_{s} = {{",
            f"    {cpp_string(item.name)}, {cpp_string(item.qualified)}, &{ENUM_BASES[item.base]},",
            f"    members_{s}, {len(item.members)}, &wrpPy_tyds_{s}, proxy_{s}, wrpPy_uafn_{s}_invalidate,",
            f"    wrpPy_amml_{s}, zk::EnumWidth::{item.width},",
            "};",
            "}  // namespace",
            "",
            f"PyObject* wrpPy_eypi_{s}() {{ return zk::build_enum(spec_{s}); }}"]
    if "py_to_clr" in item.converters:
        out.append(f"int wrpPy_conv_py_to_clr_{s}(PyObject* value, {ctype}* out) {{ "
                   f"return zk::enum_to_clr(spec_{s}, value, out); }}")
    if "clr_to_py" in item.converters:
        out.append(f"PyObject* wrpPy_conv_clr_to_py_{s}({ctype} value) {{ return zk::enum_to_py(spec_{s}, value); }}")
    return out


GENERATED = "// Generated by tools/wrapgen from {source}; do not edit.\n"


def write_if_changed(path, text):
    """Writes only when the text changed, so that an unchanged output keeps its time stamp."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    try:
        with open(path, encoding="utf-8") as handle:
            if handle.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as handle:
        handle.write(text)


def emit_cpp(description, cpp_out):
    header_lines = []
    source_lines = []
    for item in description.types:
        header_lines += emit_enum_header(item)
        source_lines += emit_enum_source(item) + [""]
    stem = description.stem
    header = GENERATED.format(source=description.relpath) + "#pragma once\n\n#include <Python.h>\n\n#include <cstdint>\n\n"
    header += "\n".join(header_lines) + "\n"
    source = GENERATED.format(source=description.relpath)
    source += f'#include "{os.path.basename(stem)}.h"\n\n#include "runtime/enums.h"\n#include "runtime/interned.h"\n\n'
    source += "\n".join(source_lines)
    write_if_changed(os.path.join(cpp_out, stem + ".h"), header)
    write_if_changed(os.path.join(cpp_out, stem + ".cpp"), source)


def emit_module_table(module, descriptions, cpp_out, leaf):
    """The enumerations of a module, in ascending ordinal order of their names."""
    enums = sorted((t for d in descriptions for t in d.types if t.kind == "enum" and t.module == module),
                   key=lambda t: t.name)
    includes = sorted({d.stem for d in descriptions for t in d.types if t in enums})
    text = GENERATED.format(source="the descriptions of " + module)
    text += '#include "runtime/enums.h"\n'
    text += "".join(f'#include "{stem}.h"\n' for stem in includes)
    text += f"\nextern const zk::EnumEntry zk_enums_{leaf}[] = {{\n"
    text += "".join(f"    {{{cpp_string(t.name)}, {cpp_string(t.qualified)}, wrpPy_eypi_{t.symbol}}},\n" for t in enums)
    text += "    {nullptr, nullptr, nullptr},\n};\n"
    write_if_changed(os.path.join(cpp_out, "modules", f"{leaf}_tables.cpp"), text)


# --- C# --------------------------------------------------------------------------------------

def emit_cs(description, cs_out, written):
    by_assembly = {}
    for item in description.types:
        by_assembly.setdefault(item.assembly, []).append(item)
    for assembly, items in by_assembly.items():
        lines = [GENERATED.format(source=description.relpath).rstrip(), "using System;", "using Zelkor.WrpGen.Interop;", ""]
        for item in items:
            namespace, cls = item.managed.rsplit(".", 1)
            model = item.model_type
            lines += [f"namespace {namespace}", "{", f"    public static unsafe class {cls}", "    {"]
            for entry, params, call in ENUM_ENTRIES:
                guard = f"ZK_OMIT_{cls}_{entry}"
                lines += [f"#if !{guard}",
                          f"        public static int {entry}({params}) => EnumBridge<{model}>.{call};",
                          "#endif"]
            lines += ["    }", "}", ""]
            if item.model is None:
                model_ns, model_name = model.rsplit(".", 1)
                underlying = WIDTHS[item.width][2]
                lines += [f"namespace {model_ns}", "{", f"    public enum {model_name} : {underlying}", "    {"]
                lines += [f"        {n} = {v}," for n, v in item.members]
                lines += ["    }", "}", ""]
        path = os.path.join(cs_out, assembly, description.stem.replace("/", "_") + ".cs")
        write_if_changed(path, "\n".join(lines))
        written.add(os.path.abspath(path))


def remove_stale(cs_out, written):
    """Removes managed sources that no description makes any more."""
    for assembly in ASSEMBLIES:
        folder = os.path.join(cs_out, assembly)
        if os.path.isdir(folder):
            for name in os.listdir(folder):
                path = os.path.abspath(os.path.join(folder, name))
                if name.endswith(".cs") and path not in written:
                    os.remove(path)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--root", required=True, help="the source root the description paths are relative to")
    parser.add_argument("--cpp-out", required=True)
    parser.add_argument("--cs-out", required=True)
    parser.add_argument("--table", action="append", default=[], metavar="MODULE=LEAF",
                        help="write the tables of a module (zelkor.zeduva=zeduva)")
    parser.add_argument("files", nargs="+")
    args = parser.parse_args(argv)
    try:
        descriptions = [parse(path, os.path.relpath(path, args.root)) for path in args.files]
        seen = {}
        for description in descriptions:
            for item in description.types:
                key = (item.module, item.name)
                if key in seen:
                    raise DescriptionError(item.where[0], item.where[1],
                                           f"type '{item.name}' is also described at {seen[key][0]}:{seen[key][1]}")
                seen[key] = item.where
        written = set()
        for description in descriptions:
            emit_cpp(description, args.cpp_out)
            emit_cs(description, args.cs_out, written)
        remove_stale(args.cs_out, written)
        for table in args.table:
            module, _, leaf = table.partition("=")
            emit_module_table(module, descriptions, args.cpp_out, leaf)
    except DescriptionError as error:
        print(error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
