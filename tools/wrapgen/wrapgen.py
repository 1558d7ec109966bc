#!/usr/bin/env python3
"""The wrapper generator: reads type descriptions (.zkd files) and writes, per description file,
the C++ of the wrapper types (a .cpp and a .h: member records and one-line functions over the
dispatchers of runtime/members.h) and the C# of the managed classes that answer them (a .cs),
plus one unit with every module's tables and the units that instantiate the member shapes.

    wrapgen.py --root <source root> --cpp-out <dir> --cs-out <dir> --modules <modules.list>... <file.zkd>...

Only the Python standard library is used. A description error stops the generator with
"<file>:<line>: <message>" and exit status 1; descriptions.py describes the description format.
"""
import argparse
import os
import re
import sys

from cpp_records import cpp_string
from described import DOTTED, IDENT, INTEROP, TYPE_ID, WIDTHS, DescriptionError, TypesByName, directive_lines, model_interface
from descriptions import parse, resolve
from elements import TableError, parse_table
from emit_cpp import emit_cpp, emit_shapes
from kinds import cs_type, value_kind
from output import GENERATED, remove_stale, remove_stale_units, write_if_changed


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


# --- C# --------------------------------------------------------------------------------------


class CsParam:
    """One entry parameter on the managed side: its native form(s), the model value, and the
    statements around the model call (a by-reference value is decoded before and written back
    after)."""

    def __init__(self, native, expression, before=(), after=(), summary=None):
        self.native, self.expression = native, expression
        self.before, self.after = list(before), list(after)
        self.summary = summary or expression.removeprefix("ref ")


def cs_param(name, type_name, by_name):
    camel = re.sub(r"_([a-z0-9])", lambda m: m.group(1).upper(), name)
    kind = value_kind(type_name, by_name)
    if type_name.startswith("ref:"):
        inner = kind.inner
        value = f"{camel}Value"
        decode = cs_param(name, inner.name, by_name)
        return CsParam(f"{decode.native}, {inner.cs_ref_out} {camel}Out", f"ref {value}",
                       [f"{inner.cs_type} {value} = {decode.expression};"],
                       [inner.cs_ref_write.format(out=f"{camel}Out", value=value)])
    value = kind.cs_value.format(camel, camel)
    return CsParam(kind.cs_param.format(camel), value, [kind.cs_before.format(camel)] if kind.cs_before else [],
                   summary=kind.cs_summary.format(value))


def cs_result(type_name, by_name):
    """(native result type, how a model value is returned, the failure value, the out record)."""
    kind = value_kind(type_name, by_name)
    return kind.cs_result, kind.cs_returns, kind.cs_failure, kind.cs_out


def emit_cs_wrapper(item, by_name):
    """The managed class that answers a wrapper type's entries, forwarding to the model."""
    namespace, cls = item.managed.rsplit(".", 1)
    model = item.model_type
    lines = [f"namespace {namespace}", "{", f"    public static unsafe class {cls}", "    {",
             f"        private static {model} Target(IntPtr handle) => ({model})Handles.Target(handle);", ""]

    def entry(name, params, result_type, expression, instance):
        native, returns, failure, out_record = cs_result(result_type, by_name)
        natives = (["IntPtr handle"] if instance else []) + [p.native for p in params]
        before = [line for p in params for line in p.before]
        after = [line for p in params for line in p.after]
        if out_record:
            natives.append(out_record)
        summary = record_summary(params)
        out = ["        [UnmanagedCallersOnly]", f"        public static {native} {name}({', '.join(natives)})", "        {", "            try", "            {"]
        out += [f"                {line}" for line in before]
        out += [f"                EntryHooks.Called?.Invoke(\"{cls}.{name}(\" + {summary} + \")\");",
                f"                {returns.format(expression)}"]
        out += [f"                {line}" for line in after]
        out += ["            }",
               "            catch (Exception e)", "            {", "                Failure.Report(e);"]
        if failure != "return;":
            out.append(f"                {failure}")
        out += ["            }", "        }"]
        return out

    for member in item.members:
        if member.kind == "mpsetitems":
            # The managed side declines a whole assignment; the native side then stores item by item.
            lines += ["        [UnmanagedCallersOnly]",
                      f"        public static int {member.entry}(IntPtr handle, VariantArg* source, int start, int count, int step, int length) => 0;"]
            continue
        if member.kind == "sqsetitem":
            element = cs_type(member.params[0][1], by_name)
            lines += ["        [UnmanagedCallersOnly]",
                      f"        public static int {member.entry}(IntPtr handle, int index, VariantArg* value)",
                      "        {", "            try", "            {",
                      f"                var items = (System.Collections.Generic.IList<{element}>)Handles.Target(handle);",
                      "                if (index < 0 || index >= items.Count) return 2;",
                      f"                items[index] = ({element})Handles.Target(value, \"value\");",
                      "                return 0;", "            }", "            catch (Exception e)", "            {",
                      "                Failure.Report(e);", "                return 3;", "            }", "        }"]
            continue
        if member.kind == "sqitem":
            element = cs_type(member.result, by_name)
            check = member.entry == "btp_SqGetItem"
            out_item = "IntPtr* outItem" if member.result == "str" else "PyObjectOutArg* outItem"
            lines += ["        [UnmanagedCallersOnly]",
                      f"        public static {'int' if check else 'void'} {member.entry}(IntPtr handle, int index, {out_item})",
                      "        {", "            try", "            {"]
            # Items.At reads the item as the collection's iteration orders it, whatever list form
            # (if any) the model's class has, so that an item, the count and iteration agree.
            if check:
                lines += [f"                if (!Items.TryAt(Handles.Target(handle), index, out {element} item)) return 2;"]
            else:
                lines += [f"                var item = Items.At<{element}>(Handles.Target(handle), index);"]
            lines += ["                *outItem = Results.Str(item);" if member.result == "str"
                      else "                Results.Out(item, outItem);"]
            lines += ["                return 0;"] if check else []
            lines += ["            }", "            catch (Exception e)", "            {", "                Failure.Report(e);"]
            lines += ["                return 3;"] if check else []
            lines += ["            }", "        }"]
            continue
        params = [cs_param(n, t, by_name) for n, t in member.params]
        args = ", ".join(p.expression for p in params)
        name = member.managed_name
        if member.kind == "ctor":
            lines += ctor_entry(cls, member, params, model)
        elif member.kind in ("method", "smethod"):
            target = model if member.kind == "smethod" else "Target(handle)"
            lines += entry(member.entry, params, member.result, f"{target}.{name}({args})", member.kind == "method")
        elif member.kind == "property":
            lines += entry(member.entry, [], member.result, f"Target(handle).{name}", True)
            if member.setter:
                value = [cs_param("value", member.result, by_name)]
                lines += entry(member.setter, value, "void", f"Target(handle).{name} = {value[0].expression}", True)
        else:
            lines += entry(member.entry, [], member.result, f"{model}.{name}", False)
    bridge = f"TypeBridge<{model}>"
    builtins = [("btp_TypeOf", "IntPtr* outType", "TypeOf(outType)")]
    if item.kind == "class":
        builtins += [("btp_CastTo", "VariantArg* src, IntPtr* outHandle", "CastTo(src, outHandle)"),
                     ("btp_ReInterpretObj", "IntPtr handle, IntPtr* outHandle", "ReInterpretObj(handle, outHandle)"),
                     ("btp_CastAs", "IntPtr handle, IntPtr* outHandle", "CastAs(handle, outHandle)"),
                     ("btp_IsAssignable", "IntPtr handle", "IsAssignable(handle)")]
    elif item.kind == "interface":
        builtins += [("btp_CastTo", "VariantArg* src, IntPtr* outHandle", "CastTo(src, outHandle)"),
                     ("btp_CastAs", "VariantArg* src, IntPtr* outHandle", "CastAs(src, outHandle)"),
                     ("btp_IsAssignable", "VariantArg* src", "IsAssignable(src)")]
    for name, params, call in builtins:
        lines += ["        [UnmanagedCallersOnly]", f"        public static int {name}({params}) => {bridge}.{call};"]
    lines += ["    }", "}", ""]
    lines += emit_cs_model(item, by_name)
    return lines


def ctor_entry(cls, member, params, model):
    natives = ", ".join(p.native for p in params)
    args = ", ".join(p.expression for p in params)
    before = [f"                {line}" for p in params for line in p.before]
    return ["        [UnmanagedCallersOnly]", f"        public static IntPtr {member.entry}({natives})", "        {",
            "            try", "            {", *before,
            f"                EntryHooks.Called?.Invoke(\"{cls}.{member.entry}(\" + {record_summary(params)} + \")\");",
            f"                return Handles.New(new {model}({args}));", "            }",
            "            catch (Exception e)", "            {", "                Failure.Report(e);",
            "                return IntPtr.Zero;", "            }", "        }"]


def record_summary(params):
    """The C# expression of an entry's arguments as the entry hook is told them."""
    if not params:
        return '""'
    return " + \", \" + ".join(f"EntryHooks.Summary({p.summary})" for p in params)


def pascal(name):
    """The managed name of a snake-case Python name: load_format -> LoadFormat."""
    return "".join(part[:1].upper() + part[1:] for part in name.split("_"))


# The members of a list-backed model class that its list gives, with the results the list gives.
LIST_MEMBERS = {"Add": "void", "Insert": "void", "Remove": "bool", "RemoveAt": "void", "Clear": "void",
                "Contains": "bool", "IndexOf": "int32", "Count": "int32", "CopyTo": "void"}


def list_gives(item, member):
    """Whether the list of a list-backed model answers the member: one of the list's names whose
    parameters are elements, indices or an array. Another member of such a name (an Add that makes
    the element from a value) is the model's own overload beside the list's."""
    if member.kind == "ctor" or member.managed_name not in LIST_MEMBERS:
        return False
    return all(t in (item.model_list, "int32") or t.startswith("_ArrayWrapper_") for _, t in member.params)


def model_is(item, name, by_name):
    """Whether the model of a class is, or derives from, the described type of that name."""
    while item is not None:
        if item.name == name or name in item.interfaces:
            return True
        item = by_name.get(item.base) if item.base else None
    return False


def child_model(type_name, by_name):
    """The generated model class whose new object a read-only property of the type gives: the
    class itself, or for an interface the generated class named after it (IFoo: Foo), else the
    only generated class that implements it. Hand-written models are not made here (whoever
    owns them wires them) unless their description says they are made so ("model custom made"). Nor are the elements of collections: those are objects of their own
    (a slide, an author), which a property refers to rather than owns. None when no class fits."""
    target = by_name.get(type_name)

    def makeable(c):
        return (c.kind == "class" and (not c.custom_model or c.custom_made) and c.assembly == target.assembly
                and (not c.ctors or any(not m.params for m in c.ctors)))
    if target is None or target.kind not in ("class", "interface") or target.held:
        return None
    if target.kind == "class":
        return target if makeable(target) else None
    fits = [c for c in by_name.values() if c.kind == "class" and type_name in c.interfaces and makeable(c)]
    named = [c for c in fits if c.name == type_name[1:]]
    return named[0] if named else fits[0] if len(fits) == 1 else None


# The read-only properties that say where a part lies, and the hand-written model's function
# (Owners) that reads each from what holds the part.
OWNER_LINKS = {("Slide", "IBaseSlide"): "SlideOf", ("Presentation", "IPresentation"): "PresentationOf",
               ("Chart", "IChart"): "ChartOf"}


def makes_children(item, by_name):
    """Whether a generated model class makes children of its own on first read."""
    return any(m.kind == "property" and not m.setter and not model_is(item, m.result, by_name)
               and child_model(m.result, by_name) is not None
               for m in item.members + [group[0] for _, group in item.used])


def owned_by_base(item, by_name):
    """Whether a model class is a format or property object, whose base (PVIObject) knows what
    holds it: by its Python base, or by its model's own ("model extends")."""
    return model_is(item, "PVIObject", by_name) or item.model_base == "Zelkor.Zeduva.PVIObject"


def is_part(item, by_name):
    """Whether a model class knows what holds it (an Owner, which the hand-written model's IPart
    reads): every format and property object, and every wholly generated class without a base
    that makes children, so that they lie where it lies."""
    return owned_by_base(item, by_name) or (
        item.kind == "class" and not item.custom_model and not item.model_list and not item.base
        and not item.model_base and not item.hand_members and makes_children(item, by_name))


def model_property(item, member, result, by_name, hides=""):
    """A generated model property: it keeps what was set; read-only, it gives the object itself
    when the object is of the type (an upcast), where a part lies (its owner's slide,
    presentation or chart), else a child of the fitting model made on first read and held by the
    object, else the default. `hides` is "new " where a base model class has a member of the name."""
    if member.setter:
        return f"        public {hides}{result} {member.managed_name} {{ get; set; }}"
    if model_is(item, member.result, by_name):
        return f"        public {hides}{result} {member.managed_name} => this;"
    link = OWNER_LINKS.get((member.managed_name, member.result))
    if link and owned_by_base(item, by_name):
        return f"        public {hides}{result} {member.managed_name} => Owners.{link}(Owner);"
    child = child_model(member.result, by_name)
    if child is None:
        return f"        public {hides}{result} {member.managed_name} {{ get; }}"
    field = "child" + member.managed_name
    made = f"new {child.model_type} {{ Owner = this }}" if is_part(child, by_name) else f"new {child.model_type}()"
    return (f"        private {result} {field};\n"
            f"        public {hides}{result} {member.managed_name} => {field} ??= {made};")


def base_model_members(item, by_name):
    """The managed names of the members that the model classes of the type's Python bases carry:
    their own and the shared ones they list (hand-written models answer the same members)."""
    names = set()
    base = item.base or model_base_type(item, by_name)
    while base:
        described = by_name[base]
        names |= {m.managed_name for m in described.members if m.kind != "ctor"}
        names |= {group[0].managed_name for _, group in described.used}
        base = described.base
    return names


def model_signature(member, by_name):
    """What a C# member hides a base's member by: a property its name, a method its name and
    parameter types (a method of the name with other parameters is an overload beside it)."""
    if member.kind == "property":
        return (member.managed_name,)
    return (member.managed_name, tuple(cs_type(t, by_name) for _, t in member.params))


def model_base_type(item, by_name):
    """The described type whose generated model class a model extends ("model extends"), or None."""
    if not item.model_base:
        return None
    return next((name for name, d in by_name.items() if d.kind == "class" and d.model_type == item.model_base), None)


def base_model_signatures(item, by_name):
    """The signatures of the methods and properties that the model classes of the type's Python
    bases carry, their own and the shared ones they list."""
    found = set()
    base = item.base
    while base:
        described = by_name[base]
        found |= {model_signature(m, by_name) for m in described.members if m.kind in ("method", "property")}
        found |= {model_signature(m, by_name) for _, group in described.used for m in group}
        base = described.base
    return found


def view_class(item):
    """The managed name of an interface's generated view: the interface's name without its I."""
    name = item.model_type
    namespace, bare = name.rsplit(".", 1)
    return f"{namespace}.{bare[1:] if bare.startswith('I') else bare + 'View'}"


def model_properties(item, by_name):
    """The properties a model of the type answers, its own and those of the interfaces it lists
    (shared ones included), by managed name; the first of a name stands."""
    found = {}
    for described in [item] + [by_name[i] for i in item.interfaces if i not in INTEROP]:
        for member in described.members + [group[0] for _, group in described.used]:
            if member.kind == "property":
                found.setdefault(member.managed_name, member)
    return found


def view_value(given, wanted, expression, by_name):
    """How a view takes a value of the type `wanted` from the viewed object's value of the type
    `given`: as it is, as that object's own view in effect, as the colour a colour format gives,
    or as the generated view of `wanted` made from it. None when no way fits."""
    if given == wanted:
        return expression
    described = by_name.get(given)
    if described is None or described.kind not in ("class", "interface"):
        return None
    for member in described.methods:
        if member.managed_name == "GetEffective" and not member.params and member.result == wanted:
            return f"{expression}?.GetEffective()"
    colour = model_properties(described, by_name).get("Color")
    if wanted == "color" and colour is not None and colour.result == "color":
        return f"{expression}?.Color ?? default"
    target = by_name.get(wanted)
    if target is not None and getattr(target, "model_view", None) == given:
        # A part that has a view of its own (a font set's faces): the view of what the part is then.
        return f"{expression} is null ? null : new {view_class(target)}({expression})"
    return None


def hand_members(item, by_name):
    """The managed members that the hand-written parts of a type's model and of its bases' give."""
    names = set()
    while item is not None:
        names |= item.hand_members
        item = by_name.get(item.base) if item.base else None
    return names


def emit_cs_view(item, by_name):
    """The view of an interface with 'model view': a class made from the viewed object that keeps
    what each of its properties read there when it was made, and is each of its upcasts itself."""
    source = by_name[item.model_view]
    namespace, name = view_class(item).rsplit(".", 1)
    offered = model_properties(source, by_name)
    properties, copies = [], []
    for managed, member in model_properties(item, by_name).items():
        result = cs_type(member.result, by_name)
        if model_is(item, member.result, by_name):
            properties.append(f"        public {result} {managed} => this;")
            continue
        properties.append(f"        public {result} {managed} {{ get; }}")
        given = offered.get(managed)
        if given is not None:
            value = view_value(given.result, member.result, f"source.{managed}", by_name)
        elif managed in hand_members(source, by_name):
            # A setting that the viewed model keeps beside its tables, of the view's own type.
            value = f"source.{managed}"
        else:
            value = None
        if value is None:
            raise DescriptionError(*member.where, f"the view cannot take '{managed}' from '{source.name}'")
        copies.append(f"            {managed} = {value};")
    return [f"namespace {namespace}", "{", f"    public sealed class {name} : {model_interface(item.name, by_name)}", "    {",
            f"        public {name}({cs_type(source.name, by_name)} source)", "        {", *copies, "        }",
            *properties, "    }", "}", ""]


def view_of(item, member, by_name):
    """The generated view that a method of a generated model gives: an effective-value query
    without parameters whose result is an interface viewing what the model is."""
    target = by_name.get(member.result)
    if (member.kind == "method" and not member.params and target is not None
            and getattr(target, "model_view", None) and model_is(item, target.model_view, by_name)):
        return view_class(target)
    return None


def emit_cs_model(item, by_name):
    """The model type: interfaces always; classes unless their model is written by hand, with
    the generic behaviour of the model (a property keeps what was set, a method returns a default)."""
    namespace, name = item.model_type.rsplit(".", 1)
    if item.kind == "interface":
        heritage = ", ".join(model_interface(i, by_name) for i in item.interfaces)
        heritage = f" : {heritage}" if heritage else ""
        lines = [f"namespace {namespace}", "{", f"    public partial interface {name}{heritage}", "    {"]
        # A member that a base interface declares too is redeclared here, often with a narrower
        # result (a shape lock), and hides the base's.
        inherited = {model_signature(m, by_name) for i in item.interfaces if i not in INTEROP
                     for m in by_name[i].members if m.kind in ("method", "property")}
        for member in item.members:
            hides = "new " if model_signature(member, by_name) in inherited else ""
            if member.kind == "method":
                params = ", ".join(f"{cs_type(t, by_name)} {n}" for n, t in member.params)
                lines.append(f"        {hides}{cs_type(member.result, by_name)} {member.managed_name}({params});")
            elif member.kind == "property":
                accessors = "get; set;" if member.setter else "get;"
                lines.append(f"        {hides}{cs_type(member.result, by_name)} {member.managed_name} {{ {accessors} }}")
        lines += ["    }", "}", ""]
        return lines + (emit_cs_view(item, by_name) if item.model_view else [])
    if item.custom_model:
        return []
    base = by_name[item.base].model_type if item.base else item.model_base
    if item.model_list:
        # A list of the elements: the list's own members answer the entries of the same names.
        base = f"System.Collections.Generic.List<{cs_type(item.model_list, by_name)}>"
    # A member that a base model class has too (a component's slide, listed again) hides it.
    hidden = base_model_members(item, by_name)
    signatures = base_model_signatures(item, by_name)
    bases = ([base] if base else []) + [model_interface(i, by_name) for i in item.interfaces]
    # A class that makes children and has no owner from a base knows what holds it itself.
    owned = is_part(item, by_name) and not owned_by_base(item, by_name)
    if owned:
        bases.append("Zelkor.Zeduva.IPart")
    heritage = f" : {', '.join(bases)}" if bases else ""
    # A static class is a sealed class that cannot be made, so that it can stand as a type argument.
    sealed = "sealed " if item.kind == "static class" else ""
    lines = [f"namespace {namespace}", "{", f"    public {sealed}partial class {name}{heritage}", "    {"]
    if owned:
        lines += ["        internal object Owner { get; set; }", "        object Zelkor.Zeduva.IPart.Owner { get => Owner; set => Owner = value; }"]
    if item.kind == "static class":
        lines.append(f"        private {name}() {{ }}")
    for member in item.members:
        if member.managed_name in item.hand_members:
            continue
        if item.model_list and list_gives(item, member):
            if member.kind == "method" and member.result == "void" != LIST_MEMBERS[member.managed_name]:
                # Declared without the list's result (a Remove that tells nothing): it hides the
                # list's member and calls it.
                params = ", ".join(f"{cs_type(t, by_name)} {n}" for n, t in member.params)
                args = ", ".join(n for n, _ in member.params)
                lines.append(f"        public new void {member.managed_name}({params}) => base.{member.managed_name}({args});")
            continue
        result = cs_type(member.result, by_name) if member.kind != "ctor" else None
        if member.kind == "ctor":
            params = ", ".join(f"{cs_type(t, by_name)} {n}" for n, t in member.params)
            # A model class with a base hands the arguments on to the base's constructor; one
            # without stores each argument that names one of its properties there.
            forward = f" : base({', '.join(n for n, _ in member.params)})" if base else ""
            names = {m.managed_name for m in item.members if m.kind == "property"}
            stores = [] if base else [f"{pascal(n)} = {n};" for n, _ in member.params if pascal(n) in names]
            lines.append(f"        public {name}({params}){forward} {{ {' '.join(stores) + ' ' if stores else ''}}}")
        elif member.kind in ("method", "smethod"):
            params = ", ".join(f"{cs_type(t, by_name)} {n}" for n, t in member.params)
            view = view_of(item, member, by_name)
            body = f"=> new {view}(this);" if view else "{ }" if result == "void" else "=> default;"
            mod = "static " if member.kind == "smethod" else ""
            hides = "new " if member.kind == "method" and model_signature(member, by_name) in signatures else ""
            lines.append(f"        public {hides}{mod}{result} {member.managed_name}({params}) {body}")
        elif member.kind == "property":
            lines.append(model_property(item, member, result, by_name, "new " if member.managed_name in hidden else ""))
        elif member.kind == "static":
            lines.append(f"        public static {result} {member.managed_name} => default;")
    # The shared members that the class carries, and disposal, with the same generic behaviour.
    for _, group in item.used:
        member = group[0]
        if member.managed_name in item.hand_members:
            continue
        if member.kind == "property":
            hides = "new " if member.managed_name in hidden else ""
            lines.append(model_property(item, member, cs_type(member.result, by_name), by_name, hides))
        else:
            for overload in group:
                params = ", ".join(f"{cs_type(t, by_name)} {n}" for n, t in overload.params)
                result = cs_type(overload.result, by_name)
                body = "{ }" if result == "void" else "=> default;"
                hides = "new " if model_signature(overload, by_name) in signatures else ""
                lines.append(f"        public {hides}{result} {overload.managed_name}({params}) {body}")
    if "_IDisposableWrapper" in item.interfaces:
        lines.append("        public void Dispose() { }")
    return lines + ["    }", "}", ""]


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


def emit_cs(description, cs_out, written, by_name):
    by_assembly = {}
    for item in description.types:
        by_assembly.setdefault(item.assembly, []).append(item)
    for assembly, items in by_assembly.items():
        lines = [GENERATED.format(source=description.relpath).rstrip(), "using System;", "using System.Runtime.InteropServices;", "using Zelkor.WrpGen.Interop;", ""]
        for item in items:
            if item.kind != "enum":
                lines += emit_cs_wrapper(item, by_name)
                continue
            namespace, cls = item.managed.rsplit(".", 1)
            model = item.model_type
            lines += [f"namespace {namespace}", "{", f"    public static unsafe class {cls}", "    {"]
            for entry, params, call in ENUM_ENTRIES:
                lines += ["        [UnmanagedCallersOnly]",
                          f"        public static int {entry}({params}) => EnumBridge<{model}>.{call};"]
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


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--root", required=True, help="the source root the description paths are relative to")
    parser.add_argument("--cpp-out", required=True)
    parser.add_argument("--cs-out", required=True)
    parser.add_argument("--modules", required=True, action="append",
                        help="the root module and its namespace modules (modules.list); a later list adds optional modules")
    parser.add_argument("--elements", help="the element table of the generic wrappers (elements.zkd)")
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
        types = [t for d in descriptions for t in d.types]
        by_name = resolve(types)
        for description in descriptions:
            for item in description.types:
                item.stem = description.stem
        elements = {}
        if args.elements:
            _, _, elements = parse_table(args.elements, os.path.relpath(args.elements, args.root), by_name)
        by_name = TypesByName(by_name, elements)
        written, units = set(), set()
        shapes = set()
        for description in descriptions:
            emit_cpp(description, args.cpp_out, by_name, shapes, units)
            emit_cs(description, args.cs_out, written, by_name)
        remove_stale(args.cs_out, written)
        remove_stale_units(units)
        emit_shapes(shapes, args.cpp_out)
        modules = parse_modules(args.modules, args.root)
        emit_module_tables(modules, types, args.cpp_out)
    except (DescriptionError, TableError) as error:
        print(error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
