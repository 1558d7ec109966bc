"""The modules that the root module builds (modules.list: the root, its namespace modules and
their nested modules) and the one unit with every module's tables: enumerations, registrations,
module definitions, namespace records and initialisation functions."""
import os

from cpp_records import cpp_string
from described import DOTTED, IDENT, INTEROP, TYPE_ID, DescriptionError, directive_lines
from output import GENERATED, write_if_changed


class Module:
    """A module that the root module builds: its Python name, its leaf for the table names, the ID
    of its initialisation function (none for a nested module) and its nested modules."""

    def __init__(self, name, leaf, init_id):
        self.name, self.leaf, self.init_id = name, leaf, init_id
        self.nested = []
        self.optional = False
        self.foreign_first = False  # readies the other modules' types of its interface sets first


def parse_modules(paths, root_dir):
    """The root module and its namespace modules, in the order the root adds them. The first list
    names the root; a module of a later list is optional, added only on request (test builds)."""
    root, modules = None, []
    for path in paths:
        relpath = os.path.relpath(path, root_dir)
        optional = root is not None
        for number, _, text in directive_lines(path):
            words = text.split()
            foreign_first = words[-1] == "foreign-first"
            if foreign_first:
                words = words[:-1]
            if (words[0] == "root" and len(words) == 3 and root is None and DOTTED.match(words[1])
                    and TYPE_ID.match(words[2])):
                root = Module(words[1], words[1].rsplit(".", 1)[-1], words[2])
                root.foreign_first = foreign_first
                modules.append(root)
            elif (words[0] == "namespace" and len(words) == 3 and root and IDENT.match(words[1])
                  and TYPE_ID.match(words[2])):
                modules.append(Module(f"{root.name}.{words[1]}", words[1].lstrip("_"), words[2]))
                modules[-1].optional = optional
                modules[-1].foreign_first = foreign_first
            elif (words[0] == "nested" and len(words) == 2 and text.startswith(" ") and len(modules) > 1
                  and IDENT.match(words[1])):
                parent = modules[-1] if modules[-1].init_id else modules[-1].parent
                nested = Module(f"{parent.name}.{words[1]}", f"{parent.leaf}_{words[1]}", None)
                nested.parent = parent
                nested.foreign_first = foreign_first
                parent.nested.append(nested)
                modules.append(nested)
            else:
                raise DescriptionError(relpath, number, "expected 'root <module> <ID>', 'namespace <name> <ID>' or an "
                                       "indented 'nested <name>' (a root first)")
    if root is None:
        raise DescriptionError(os.path.relpath(paths[0], root_dir), 1, "no root module")
    return modules


def emit_module_tables(modules, types, cpp_out):
    """Every module's enumerations and its classes and interfaces, in ascending ordinal order of
    their names, and the module definitions, namespace records and initialisation functions that
    the root module walks: one unit for all of them."""
    by_name = {t.name: t for t in types}
    known = {m.name for m in modules}
    for item in types:
        if item.module.startswith(modules[0].name) and item.module not in known:
            raise DescriptionError(*item.where, f"module '{item.module}' is not one the root module builds")
    stems = sorted({t.stem for t in types if t.module in known})
    text = GENERATED.format(source="the descriptions of every module")
    text += "".join(f'#include "{stem}.h"\n' for stem in stems)
    text += '#include "api/zeduva/root_module.h"\n#include "interop/iteration.h"\n#include "interop/lists.h"\n'
    text += '#include "runtime/enums.h"\n#include "runtime/wrapper_types.h"\n'
    for module in modules:
        leaf = module.leaf
        ordered = sorted((t for t in types if t.module == module.name), key=lambda t: t.name)
        enums = [t for t in ordered if t.kind == "enum"]
        wrappers = [t for t in ordered if t.kind != "enum"]
        text += f"\n// {module.name}\nnamespace {{\nconst zk::EnumEntry enums_{leaf}[] = {{\n"
        text += "".join(f"    {{{cpp_string(t.name)}, {cpp_string(t.qualified)}, wrpPy_eypi_{t.symbol}}},\n" for t in enums)
        text += "    {nullptr, nullptr, nullptr},\n};\n"
        for t in wrappers:
            if t.interfaces:
                members = ", ".join(f"&{INTEROP[i][0]}" if i in INTEROP else f"&wrpPy_tyds_{by_name[i].symbol}"
                                    for i in t.interfaces)
                text += f"PyTypeObject* const interfaces_{t.symbol}[] = {{{members}}};\n"
        text += f"const zk::Registration types_{leaf}[] = {{\n"
        for t in wrappers:
            interfaces = f"interfaces_{t.symbol}, {len(t.interfaces)}" if t.interfaces else "nullptr, 0"
            install = f"wrpPy_eypi_{t.symbol}" if t.statics else "nullptr"
            text += (f"    {{{cpp_string(t.name)}, &wrpPy_tyds_{t.symbol}, u{cpp_string(t.key)}, {interfaces}, "
                     f"{install}}},\n")
        text += "    {nullptr, nullptr, nullptr, nullptr, 0, nullptr},\n};\n"
        nested = "nullptr"
        if module.nested:
            nested = f"nested_{leaf}"
            text += f"const zk::Nested {nested}[] = {{"
            text += ", ".join(f'{{{cpp_string(n.name.rsplit(".", 1)[1])}, &namespace_{n.leaf}}}' for n in module.nested)
            text += ", {nullptr, nullptr}};\n"
        text += "}  // namespace\n"
        if module is modules[0]:
            # The root's definition and record, for the root module's initialisation.
            define = f"wrpPy_mlds_{module.init_id}_{leaf}"
            text += (f"PyModuleDef {define} = {{PyModuleDef_HEAD_INIT, {cpp_string(module.name)}, nullptr, -1, "
                     "zk::kNoModuleMethods};\n")
            first = "true" if module.foreign_first else "false"
            text += (f"extern const zk::Namespace zk_root_namespace = {{&{define}, enums_{leaf}, types_{leaf}, {nested}, "
                     f"{first}}};\n")
            continue
        text += (f"namespace {{\nPyModuleDef def_{leaf} = {{PyModuleDef_HEAD_INIT, {cpp_string(module.name)}, nullptr, -1, "
                 "zk::kNoModuleMethods};\n")
        first = "true" if module.foreign_first else "false"
        text += f"const zk::Namespace namespace_{leaf} = {{&def_{leaf}, enums_{leaf}, types_{leaf}, {nested}, {first}}};\n"
        text += "}  // namespace\n"
        if module.init_id:
            text += f"PyObject* wrpPy_mlit_{module.init_id}_{leaf}() {{ return zk::create_namespace(namespace_{leaf}); }}\n"
    # Nested records refer to the namespaces defined after their parents: declare them first.
    declarations = "".join(f"extern const zk::Namespace namespace_{m.leaf};\n" for m in modules
                           if m is not modules[0] and not m.init_id)
    if declarations:
        text = text.replace('#include "runtime/wrapper_types.h"\n', '#include "runtime/wrapper_types.h"\n\nnamespace {\n'
                            + declarations + "}  // namespace\n", 1)
    for name, optional in (("zk_submodules", False), ("zk_optional_submodules", True)):
        text += f"\nextern const zk::Submodule {name}[] = {{\n"
        text += "".join(f"    {{{cpp_string(m.name.rsplit('.', 1)[1])}, wrpPy_mlit_{m.init_id}_{m.leaf}}},\n"
                        for m in modules[1:] if m.init_id and m.optional == optional)
        text += "    {nullptr, nullptr},\n};\n"
    write_if_changed(os.path.join(cpp_out, "modules", "tables.cpp"), text)
