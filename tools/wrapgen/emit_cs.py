"""The C# of one description file (a .cs per assembly): the managed class that answers each
type's entries, forwarding to the model, the enumerations' entries and model enums, and the
model types that emit_model writes."""
import os
import re

from described import WIDTHS
from emit_model import emit_cs_model
from kinds import KINDS, cs_type, value_kind
from output import GENERATED, write_if_changed

# The described value types that a setter stores as they are, naming no object (a number, a text,
# a colour, a point, size or rectangle, a font style): a setter of one of these (or of an
# enumeration) asks the model whether it lands in its object alone.
SCALARS = {"bool", "int8", "int16", "int32", "int64", "uint8", "uint16", "uint32", "uint64", "char", "float", "double",
           "exact_float", "exact_double", "str", "guid", "datetime", "timespan",
           "color", "pointf", "sizef", "size", "rectanglef", "fontstyle"}


def scalar(type_name, by_name):
    if type_name in SCALARS:
        return True
    target = by_name.get(type_name) if type_name not in KINDS else None
    return target is not None and target.kind == "enum"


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


class CsParam:
    """One entry parameter on the managed side: its native parameters as (C# type, name) pairs,
    the model value, and the statements around the model call (a by-reference value is decoded
    before and written back after)."""

    def __init__(self, natives, expression, before=(), after=(), summary=None):
        self.natives, self.expression = list(natives), expression
        self.before, self.after = list(before), list(after)
        self.summary = summary or expression.removeprefix("ref ")


def native_type(kind):
    """The C# type of a kind's native parameter (the kinds give it as "<type> {}")."""
    assert kind.cs_param.endswith(" {}"), (kind.name, kind.cs_param)
    return kind.cs_param.removesuffix(" {}")


def camel_case(name):
    """The C# name of a parameter: "source_shape" is "sourceShape"."""
    return re.sub(r"_([a-z0-9])", lambda m: m.group(1).upper(), name)


def cs_param(name, type_name, by_name):
    camel = camel_case(name)
    kind = value_kind(type_name, by_name)
    if type_name.startswith("ref:"):
        inner = kind.inner
        value = f"{camel}Value"
        decode = cs_param(name, inner.name, by_name)
        return CsParam(decode.natives + [(inner.cs_ref_out, f"{camel}Out")], f"ref {value}",
                       [f"{inner.cs_type} {value} = {decode.expression};"],
                       [inner.cs_ref_write.format(out=f"{camel}Out", value=value)])
    value = kind.cs_value.format(camel, camel)
    return CsParam([(native_type(kind), camel)], value, [kind.cs_before.format(camel)] if kind.cs_before else [],
                   summary=kind.cs_summary.format(value))


def cs_result(type_name, by_name):
    """(native result type, how a model value is returned, the failure value, the out record as
    a (C# type, name) pair or None)."""
    kind = value_kind(type_name, by_name)
    out = tuple(kind.cs_out.rsplit(" ", 1)) if kind.cs_out else None
    return kind.cs_result, kind.cs_returns, kind.cs_failure, out


# The methods that take an object of another presentation as what they copy (a clone's source),
# or copy into what they are given (CopyTo: an array, a text frame), or take only the bytes of
# what they are given (ReplaceImage: another image's), and admit nothing.
UNADMITTED = re.compile(r"Clone|^CopyTo$|^ReplaceImage$")
# The methods that take out what they are given (an item, a section, a node, the shape whose
# effects go), which they only look for: see `sought`.
REMOVALS = re.compile(r"^Remove")
GENERIC_ID = re.compile(r"_([0-9A-F]{8})$")


def held(type_name, by_name):
    """Whether a parameter of the type may carry an object of the model: one of an object of any
    kind, of a model class or interface, or a sequence of such."""
    if type_name.startswith("ref:"):
        return False
    kind = value_kind(type_name, by_name)
    if kind.tag == "zk::Sequence":
        return by_name.elements[GENERIC_ID.search(type_name).group(1)].kind in ("class", "interface")
    target = getattr(kind, "target", None)
    return type_name == "object" or (target is not None and target.kind in ("class", "interface"))


def lent(param, name, type_name, by_name, target="Handles.Target(handle)"):
    """The parameter of a change that admits nothing of it (a clone's source, a sequence): where
    it may carry an object of the model, told to the model, which takes off the marks of what
    holds nothing of a deck (platform/managed/model/core/Pristine.cs) from the target and it."""
    if not held(type_name, by_name):
        return param
    param.expression = f"Zelkor.Zeduva.Pristine.Lent({target}, {param.expression})"
    param.summary = param.expression
    return param


def admitted(param, name, type_name, by_name, ctor=False):
    """The parameter of a change called on an object, given a model object (or an array of them)
    through the model's admission, which brings or refuses an object of another presentation
    (platform/managed/model/core/Decks.cs); of a constructor (`ctor`), through what a new object
    takes, which copies another presentation's content. Any other that may carry an object of
    the model is lent (see `lent`)."""
    kind = value_kind(type_name, by_name)
    target = getattr(kind, "target", None)
    if type_name == "object":
        admit, stored = "Value", "Stored"
    elif target is not None and target.kind in ("class", "interface"):
        admit, stored = "", "Stored"
    elif kind.tag == "zk::Sequence" and kind.cs_type.endswith("[]") and \
            by_name.elements[GENERIC_ID.search(type_name).group(1)].kind in ("class", "interface"):
        admit, stored = "Items", "StoredItems"
    else:
        # (A constructor's other arguments are told to the new object's mark: see the ctor's `made`.)
        return param if ctor else lent(param, name, type_name, by_name)
    if ctor:
        # What a new object holds of its arguments, it takes itself.
        param.expression = f'Zelkor.Zeduva.Decks.Taken{admit}({param.expression}, "{camel_case(name)}")'
    else:
        param.stored = stored
        param.expression = f'Zelkor.Zeduva.Decks.Admitted{admit}(Handles.Target(handle), {param.expression}, "{camel_case(name)}")'
    param.summary = param.expression
    return param


def sought(param, name, type_name, by_name):
    """The parameter of a removal that names a model object to take out: taken as it is, never
    brought or copied, with a change's refusals (platform/managed/model/core/Decks.cs), and handed
    over to nothing, as nothing is stored. Any other is admitted as a change's (see `admitted`)."""
    target = getattr(value_kind(type_name, by_name), "target", None)
    if type_name == "object" or target is None or target.kind not in ("class", "interface"):
        return admitted(param, name, type_name, by_name)
    param.expression = f'Zelkor.Zeduva.Decks.Sought(Handles.Target(handle), {param.expression}, "{camel_case(name)}")'
    param.summary = param.expression
    return param


def stores(params, expressions):
    """The statements that hand each admitted argument over once the model call stored it
    (platform/managed/model/core/Decks.cs): not reached where the call raises."""
    return [f"Zelkor.Zeduva.Decks.{p.stored}(Handles.Target(handle), {expression});"
            for p, expression in zip(params, expressions) if getattr(p, "stored", None)]


def guarded(result, name, params, body, failure):
    """One entry (result type, name, parameters as (C# type, name) pairs): a call of its
    statements in a try whose catch reports the failure to the native side (nothing may escape
    an unmanaged entry) and returns the failure value. The statements lie in a method of their
    own (the entry's name and "_"): an unmanaged entry keeps the code it was first given, which
    in assemblies compiled ahead of time calls what it would inline, while the runtime compiles
    a method that is called often anew, optimized."""
    declared = ", ".join(f"{kind} {param}" for kind, param in params)
    args = ", ".join(param for _, param in params)
    call = f"{name}_({args});" if result == "void" else f"return {name}_({args});"
    failure = "" if failure == "return;" else f" {failure}"
    return [f"        [UnmanagedCallersOnly] public static {result} {name}({declared}) {{ try {{ {call} }} "
            f"catch (Exception e) {{ Failure.Report(e);{failure} }} }}",
            f"        [MethodImpl(MethodImplOptions.NoInlining)] private static {result} {name}_({declared}) {{ {' '.join(body)} }}"]


def bound(params):
    """The statements that make each argument's model value once (after what its kind does
    first), the expressions the model call takes and the values the call hook is told."""
    statements = [line for p in params for line in p.before]
    expressions, summaries = [], []
    for index, p in enumerate(params):
        expression = p.expression
        if not re.fullmatch(r"(ref )?\w+", expression):
            statements.append(f"var a{index} = {expression};")
            expression = f"a{index}"
        expressions.append(expression)
        summaries.append(p.summary.replace(p.expression.removeprefix("ref "), expression.removeprefix("ref "), 1))
    return statements, expressions, summaries


def record(entry, summaries):
    arguments = [f'N + "{entry}"'] + summaries
    return f"EntryHooks.Record({', '.join(arguments)});"


def emit_cs_wrapper(item, by_name):
    """The managed class that answers a wrapper type's entries, forwarding to the model."""
    namespace, cls = item.managed.rsplit(".", 1)
    model = item.model_type
    lines = [f"namespace {namespace}", "{", f"    public static unsafe class {cls}", "    {",
             f"        private const string N = \"{cls}.\";",
             "        [System.Runtime.CompilerServices.MethodImpl(System.Runtime.CompilerServices.MethodImplOptions.AggressiveInlining)]",
             f"        private static {model} Target(IntPtr handle) => ({model})Handles.Target(handle);"]

    def entry(name, params, result_type, call, instance, changes=False, setter=None):
        """call: the model call, given the argument expressions (joined, and as a list); changes:
        whether the call may change what the objects hold (every constructor, setter and method,
        but a method that its description declares as reading); setter: the property, for a setter
        of a scalar."""
        if result_type is None:   # a constructor: the new object's handle
            native, returns, failure, out_record = "IntPtr", "return Handles.New({});", "return IntPtr.Zero;", None
        else:
            native, returns, failure, out_record = cs_result(result_type, by_name)
        natives = ([("IntPtr", "handle")] if instance else []) + [native for p in params for native in p.natives]
        if out_record:
            natives.append(out_record)
        statements, expressions, summaries = bound(params)
        body = statements + [record(name, summaries)]
        handed = stores(params, expressions)
        made = call(", ".join(expressions), expressions)
        if not handed:
            work = [returns.format(made)]
        elif returns == "{};":
            work = [f"{made};", *handed]
        else:
            work = [f"var stored = {made};", *handed, returns.format("stored")]
        work += [line for p in params for line in p.after]
        # Counted once the call is over, so that a part the call made and then set is seen as set.
        if setter:
            body += ["bool alone = false;", "try {", f"alone = Changes.Begin(Handles.Target(handle), {name}Setter);", *work,
                     "} finally { Changes.End(alone); }"]
            return [f"        private static readonly Setter {name}Setter = new Setter(typeof({model}), \"{setter}\");",
                    *guarded(native, name, natives, body, failure)]
        begin = "Changes.Begin(Handles.Target(handle));" if instance else "Changes.Begin();"
        body += ["try {", begin, *work, "} finally { Changes.End(); }"] if changes else work
        return guarded(native, name, natives, body, failure)

    for member in item.members:
        if member.kind == "mpsetitems":
            # The managed side declines a whole assignment; the native side then stores item by item.
            lines += ["        [UnmanagedCallersOnly] "
                      f"public static int {member.entry}(IntPtr handle, VariantArg* source, int start, int count, int step, int length) => 0;"]
            continue
        if member.kind == "sqsetitem":
            element = cs_type(member.params[0][1], by_name)
            lines += guarded("int", member.entry, [("IntPtr", "handle"), ("int", "index"), ("VariantArg*", "value")],
                             ["try {", "Changes.Begin(Handles.Target(handle));", f"var items = (System.Collections.Generic.IList<{element}>)Handles.Target(handle);",
                              "if (index < 0 || index >= items.Count) return 2;",
                              f"items[index] = Zelkor.Zeduva.Decks.Admitted(items, ({element})Handles.Target(value, \"value\"), \"value\");",
                              "Zelkor.Zeduva.Decks.Stored(items, items[index]);", "return 0;",
                              "} finally { Changes.End(); }"], "return 3;")
            continue
        if member.kind == "sqitem":
            element = cs_type(member.result, by_name)
            check = member.entry == "btp_SqGetItem"
            out_item = ("IntPtr*" if member.result == "str" else "PyObjectOutArg*", "outItem")
            # Items reads the item as the collection's iteration orders it, whatever list form (if
            # any) the model's class has, so that an item, the count and iteration agree.
            body = ([f"if (!Items.TryAt(Handles.Target(handle), index, out {element} item)) return 2;"] if check
                    else [f"var item = Items.At<{element}>(Handles.Target(handle), index);"])
            body.append("*outItem = Results.Str(item);" if member.result == "str" else "Results.Out(item, outItem);")
            body += ["return 0;"] if check else []
            lines += guarded("int" if check else "void", member.entry, [("IntPtr", "handle"), ("int", "index"), out_item],
                             body, "return 3;" if check else "return;")
            continue
        params = [cs_param(n, t, by_name) for n, t in member.params]
        name = member.managed_name
        if member.kind == "ctor":
            params = [admitted(p, n, t, by_name, ctor=True) for p, (n, t) in zip(params, member.params)]
            given = [i for i, (_, t) in enumerate(member.params) if held(t, by_name)]

            def made(args, expressions, given=given):
                # The new object is marked where it holds nothing of a deck (see Pristine.Made).
                return f"Zelkor.Zeduva.Pristine.Made({', '.join([f'new {model}({args})'] + [expressions[i] for i in given])})"
            lines += entry(member.entry, params, None, made, False, True)
        elif member.kind in ("method", "smethod"):
            target = model if member.kind == "smethod" else "Target(handle)"
            if member.kind == "method" and not member.reads and REMOVALS.search(name):
                params = [sought(p, n, t, by_name) for p, (n, t) in zip(params, member.params)]
            elif member.kind == "method" and not member.reads and not UNADMITTED.search(name):
                params = [admitted(p, n, t, by_name) for p, (n, t) in zip(params, member.params)]
            elif not member.reads:
                on = "Handles.Target(handle)" if member.kind == "method" else "null"
                params = [lent(p, n, t, by_name, on) for p, (n, t) in zip(params, member.params)]
            lines += entry(member.entry, params, member.result, lambda args, _: f"{target}.{name}({args})",
                           member.kind == "method", not member.reads)
        elif member.kind == "property":
            lines += entry(member.entry, [], member.result, lambda args, _: f"Target(handle).{name}", True)
            if member.setter:
                # A model object stored in the target is handed over once the setter stored it, so
                # that a setter that raises hands nothing over.
                value = [admitted(cs_param("value", member.result, by_name), "value", member.result, by_name)]
                lines += entry(member.setter, value, "void", lambda args, _: f"Target(handle).{name} = {args}",
                               True, True, name if scalar(member.result, by_name) else None)
        else:
            lines += entry(member.entry, [], member.result, lambda args, _: f"{model}.{name}", False)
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
        lines += [f"        [UnmanagedCallersOnly] public static int {name}({params}) => {bridge}.{call};"]
    lines += ["    }", "}", ""]
    lines += emit_cs_model(item, by_name)
    return lines


def emit_cs(description, cs_out, written, by_name):
    by_assembly = {}
    for item in description.types:
        by_assembly.setdefault(item.assembly, []).append(item)
    for assembly, items in by_assembly.items():
        lines = [GENERATED.format(source=description.relpath).rstrip(), "using System;", "using System.Runtime.CompilerServices;", "using System.Runtime.InteropServices;", "using Zelkor.WrpGen.Interop;", ""]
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
