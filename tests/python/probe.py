"""Helpers imported by the code that the tests run: in a warm worker interpreter that imported the
modules once (each piece of code with a fresh __main__), or in a fresh interpreter for a test marked
fresh_process.

`managed` binds a static method of an interop assembly through the runtime-wrapper library, the
way the modules themselves bind, so that a test can read what crossed the boundary.

A topic file keeps its tables and its checks of behaviour; the mechanics it shares with others
live here (the call record, objects the test probes make, converters, surfaces, host states under
refused bindings) and beside it: decks.py (fixture decks, shapes, text and media samples),
math_probe.py and element_handing.py (math and chart elements) for the interpreter's side, and
binding_checks.py, module_checks.py, math_checks.py and enum_checks.py for the test's side."""
import ctypes
import glob
import os
import traceback


# What every wrapper type's method table ends with, and the built-in entries its binding ends with.
BUILT_INS = ["get_type", "_type_of", "_cast_to", "_cast_from", "_reinterpret_obj", "_cast_as", "_is_assignable"]
CLASS_TAIL = ["btp_TypeOf", "btp_CastTo", "btp_ReInterpretObj", "btp_CastAs", "btp_IsAssignable"]
INTERFACE_TAIL = ["btp_TypeOf", "btp_CastTo", "btp_CastAs", "btp_IsAssignable"]
# The 22 operations that every math element offers, in table order.
ELEMENT_OPERATIONS = ["join", "divide", "enclose", "function", "as_argument_of_function", "set_subscript",
                      "set_superscript", "set_sub_superscript_on_the_right", "set_sub_superscript_on_the_left", "radical",
                      "set_upper_limit", "set_lower_limit", "nary", "integral", "group", "to_border_box", "get_children",
                      "to_math_array", "accent", "overbar", "underbar", "to_box"]


def wrapper_library():
    (folder,) = glob.glob(os.path.join(os.environ["NETCORE_WRAPPER_NETCORE_DIR_zelkor"], "netcore*.*"))
    path = os.path.join(folder, "libzelkor.embed.coreclrwrap.so")
    return ctypes.CDLL(path, mode=os.RTLD_NOLOAD | ctypes.RTLD_GLOBAL)


def managed(method, restype, *argtypes, cls="Zelkor.WrpGen.Testing.CallRecord",
            assembly="WrpInterop.Zelkor.Zeduva"):
    """A callable for a managed static method; it keeps the interpreter lock and raises a Python
    error that the call left pending."""
    library = wrapper_library()
    out = ctypes.c_void_p()
    status = library.coreclr_wrap_create_delegate(assembly.encode(), cls.encode(), method.encode(), ctypes.byref(out))
    if status != 0:
        raise LookupError(f"{cls}.{method}: error {status}")
    return ctypes.PYFUNCTYPE(restype, *argtypes)(out.value)


_reachable = []


def heap():
    """The bytes the managed heap still holds after a full collection (the test build's
    HeapProbe), read once collecting settles: what earlier code let go (a wrapper whose release
    lets go of more) is gone before the figure is read."""
    import gc
    if not _reachable:
        _reachable.append(managed("Reachable", ctypes.c_int64, cls="Zelkor.WrpGen.Testing.HeapProbe"))
    last = None
    for _ in range(8):
        gc.collect()
        now = _reachable[0]()
        if now == last:
            break
        last = now
    return now


def call_record(assembly="WrpInterop.Zelkor.Zeduva"):
    """The entries that the managed side recorded, in order."""
    dump = managed("Dump", ctypes.c_int, ctypes.c_char_p, ctypes.c_int, assembly=assembly)
    size = dump(None, 0)
    buffer = ctypes.create_string_buffer(size + 1)
    dump(buffer, size + 1)
    return buffer.value.decode().split("\n") if size else []


def hook_unraisable(record):
    """Hands each unraisable error to record (from 3.8 on, where the interpreter has a hook for them);
    an older interpreter writes them to standard error, which the test reads instead."""
    import sys
    if hasattr(sys, "unraisablehook"):
        sys.unraisablehook = record


def attempt(f):
    """What f returns, or "Type: message" of the exception it raises."""
    try:
        return f()
    except Exception as e:
        return f"{type(e).__name__}: {e}"


def attempt_repr(f):
    """The repr of what f returns, or "Type: message" of the exception it raises."""
    try:
        return repr(f())
    except Exception as e:
        return f"{type(e).__name__}: {e}"


def recorded(f, prefix="SiApi"):
    """attempt(f) and the entries of the interop classes (names starting with prefix) that the
    managed side recorded during the call, in order."""
    managed("Clear", None)()
    enable = managed("Enable", None, ctypes.c_int)
    enable(1)
    try:
        result = attempt(f)
    finally:
        enable(0)
    return result, [e for e in call_record() if e.startswith(prefix)]


# How `calls` gives an entry recorded as "WrpCs_Shape_AD806D64.get_Name(...)", by name.
CALL_FORMS = {
    "class": lambda n: n.replace("WrpCs_", ""),  # Shape_AD806D64.get_Name(...)
    "member": lambda n: n.split(".", 1)[1],  # get_Name(...)
    "hash": lambda n: n.split("_", 2)[2],  # AD806D64.get_Name(...)
    "recorded": lambda n: n,
}


def calls(f, prefix="WrpCs_", form="class", arguments=True):
    """attempt(f) and the managed entries of the API classes (names starting with prefix) that the
    call reached, in order, in the form of CALL_FORMS named; without their argument lists where
    `arguments` is false."""
    result, names = recorded(f, prefix=prefix)
    names = [CALL_FORMS[form](n) for n in names]
    return result, names if arguments else [n.split("(")[0] for n in names]


def taken(prefix="WrpCs_"):
    """The entries (names starting with prefix) recorded since the record was last cleared, which
    this clears; for code that keeps the record enabled."""
    entries = [e for e in call_record() if e.startswith(prefix)]
    managed("Clear", None)()
    return entries


# What the modules set in a wrapper type's dictionary beside its members.
MARKERS = ("_additional_interfaces", "_implicit_interfaces", "_zelkor_clr_host", "_zelkor_clr_castable_obj")


def members(T):
    """The names in T's own dictionary but the dunder names and MARKERS, in table order."""
    return [n for n in vars(T) if not n.startswith("__") and n not in MARKERS]


def print_members(namespace, names):
    """Prints the members of each named type of the namespace module, as `members` gives them."""
    for name in names:
        print(members(getattr(namespace, name)))


def interface_sets(T):
    """The sorted names of T's additional and of its implicit interfaces (empty where it has none)."""
    return [sorted(i.__name__ for i in vars(T).get(a, ())) for a in ("_additional_interfaces", "_implicit_interfaces")]


def print_surfaces(*types, shown=lambda name: not name.startswith("_")):
    """Prints a type's name, its Python base, its interface_sets and what calling it gives, then the
    names of its members that `shown` keeps (the public ones), in table order; type by type."""
    for T in types:
        print(T.__name__, T.__base__.__name__, interface_sets(T), attempt(T))
        print([n for n in vars(T) if shown(n)])


def print_surface(T, *head, shown=lambda name: not name.startswith("_"), by_name=False):
    """Prints `head`, the sorted names of T's additional interfaces, whether its implicit ones are
    the same (the same names, `by_name`), and what calling it gives; then the names of its members
    that `shown` keeps (the public ones), in table order."""
    additional = sorted(i.__name__ for i in T._additional_interfaces)
    same = (sorted(i.__name__ for i in T._implicit_interfaces) == additional if by_name
            else T._additional_interfaces == T._implicit_interfaces)
    print(*head, additional, same, attempt(T))
    print([n for n in vars(T) if shown(n)])


def made_or_refused(f):
    """The type name of what f returns, or the messages of the TypeError it raises and of its cause."""
    try:
        return type(f()).__name__
    except TypeError as e:
        return [str(x) for x in (e, e.__cause__) if x is not None]


def utf16(text):
    """A ctypes buffer of UTF-16 code units and their count; `text` may hold lone surrogates."""
    data = text.encode("utf-16-le", "surrogatepass")
    return ctypes.create_string_buffer(data, len(data)), len(data) // 2


def chain(error):
    """The exception and its causes, outermost first, as (type name, message) pairs."""
    items = []
    while error is not None:
        items.append((type(error).__name__, str(error)))
        error = error.__cause__
    return items


def print_chain(error):
    for name, message in chain(error):
        print(f"{name}: {message}")


class Out(ctypes.Structure):
    """A managed object handed back: its handle and the key of its managed type."""
    _fields_ = [("value", ctypes.c_void_p), ("key", ctypes.c_int64)]


class VariantArg(ctypes.Structure):
    """A value on its way to the managed side: a kind and one 64-bit value."""
    _fields_ = [("kind", ctypes.c_int32), ("value", ctypes.c_int64)]


def module_function(module, name, restype, *argtypes):
    """A function that a module exports, called with the interpreter lock held."""
    function = getattr(ctypes.PyDLL(module.__file__), name)
    function.restype, function.argtypes = restype, list(argtypes)
    return function


def converter(module, name):
    """An exported "O&" converter as a callable: the record it filled, or the Python error it set."""
    function = module_function(module, name, ctypes.c_int, ctypes.py_object, ctypes.POINTER(VariantArg))

    def convert(value):
        arg = VariantArg(-1, 0)
        function(value, ctypes.byref(arg))
        return arg
    return convert


# The value types of the enumerations' converters by the letter that a C++ symbol gives each.
ENUM_VALUES = {"a": ctypes.c_int8, "h": ctypes.c_uint8, "i": ctypes.c_int32}


def enum_symbol(direction, type_id, name, tail):
    """The symbol of an enumeration's converter ("py_to_clr" or "clr_to_py"): a C++ function whose
    name ends with its argument types (`tail`)."""
    symbol = f"wrpPy_conv_{direction}_{type_id}_{name}"
    return f"_Z{len(symbol)}{symbol}{tail}"


def enum_to_clr(module, type_id, name, width, value):
    """What an enumeration's argument converter makes of `value`: "<status> <value written>"."""
    out = ENUM_VALUES[width](99)
    convert = module_function(module, enum_symbol("py_to_clr", type_id, name, "P7_objectP" + width),
                              ctypes.c_int, ctypes.py_object, ctypes.POINTER(ENUM_VALUES[width]))
    return f"{convert(value, ctypes.byref(out))} {out.value}"


def enum_to_py(module, type_id, name, width, value):
    """What an enumeration's result converter makes of a managed value."""
    return module_function(module, enum_symbol("clr_to_py", type_id, name, width), ctypes.py_object,
                           ENUM_VALUES[width])(value)


def enum_exported(module, type_id, name, width):
    """Whether the module exports the enumeration's argument converter and its result converter of
    the width (its letter in ENUM_VALUES)."""
    library = ctypes.PyDLL(module.__file__)
    return (hasattr(library, enum_symbol("py_to_clr", type_id, name, "P7_objectP" + width)),
            hasattr(library, enum_symbol("clr_to_py", type_id, name, width)))


def enum_converters(widths):
    """convert(name, value) and result(name, value) for the root module's enumerations of `widths`
    (name: (type ID, width letter)): what the argument converter makes of value (see enum_to_clr),
    and the repr of the member the result converter makes of a managed value."""
    import zelkor.zeduva as z

    def convert(name, value):
        type_id, width = widths[name]
        return enum_to_clr(z, type_id, name, width, value)

    def result(name, value):
        type_id, width = widths[name]
        return repr(enum_to_py(z, type_id, name, width, value))
    return convert, result


def print_enumerations(namespace, widths, built_ins):
    """Prints the names of the enumerations that the namespace module holds, then a line per one of
    `widths` (name: (type ID, width letter)): its name, whether IntFlag is its only base, its name
    and qualified name, its castable marker, which of the wrapper types' markers it holds, which of
    `built_ins` it holds, whether both converters of its width are exported, and its members with
    their values."""
    import enum
    import zelkor.zeduva as z
    print([n for n, v in vars(namespace).items() if isinstance(v, enum.EnumMeta)])
    for name, (type_id, width) in widths.items():
        E = getattr(namespace, name)
        print(name, E.__bases__ == (enum.IntFlag,), E.__name__, E.__qualname__, vars(E)["_zelkor_clr_castable_obj"],
              [m for m in ("_zelkor_clr_host", "_additional_interfaces", "_implicit_interfaces") if m in vars(E)],
              [k for k in vars(E) if k in built_ins], *enum_exported(z, type_id, name, width),
              [(n, m.value) for n, m in E.__members__.items()])


def binding_failure(wrapper, entry, space="WrpNs_Zelkor.WrpNs_Zeduva."):
    """The binding message of a wrapper class (below the namespace `space`, the root's) whose
    managed entry is missing."""
    return (f"While initializing the host for the '{space}{wrapper} "
            f"(Assembly=WrpInterop.Zelkor.Zeduva)' type, an error occurred - Method '{entry}' not found "
            f"(error=-2146233069)")


def binding_outcomes(outcomes, space="WrpNs_Zelkor.WrpNs_Zeduva."):
    """What a test prints per type for outcomes None (made) or (wrapper, entry, referenced): the
    chain of the binding TypeError, behind the referenced-type error where the binding is another's;
    `space` as for binding_failure."""
    lines = []
    for outcome in outcomes:
        if outcome is None:
            lines.append("None")
            continue
        wrapper, entry, referenced = outcome
        own = [("TypeError", binding_failure(wrapper, entry, space))]
        lines.append(str([("TypeError", "one or more refereced type is not initialized")] + own if referenced else own))
    return lines


def namespace_prelude(module):
    """Code that imports the root module and names the namespace module (its dotted name) `z`."""
    # The namespace modules are attributes of the root, not entries of the interpreter's module table.
    return f"import probe, zelkor.zeduva\nz = zelkor\nfor part in {module.split('.')[1:]!r}: z = getattr(z, part)"


def _states(build, names, module, refusals, make, shown):
    """A line per named type of the module, asked by the code `make` while the managed entries of
    `refusals` (their full names) are missing: None, or `shown` (code) of the TypeError `error`."""
    return build.run(prelude=namespace_prelude(module), code=f"""
        for name in {list(names)!r}:
            T = getattr(z, name)
            try:
                {make}
                print(None)
            except TypeError as error:
                print({shown})
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=",".join(refusals))).stdout.splitlines()


def host_states(build, names, refused, module="zelkor.zeduva", make="T.__new__(T)"):
    """What making each named type of the module prints (None, or the chain of its binding
    TypeError) while the managed entries `refused` are missing: (wrapper, entry) pairs below the
    root's namespace, or the full names of entries (a generic binding's). `make` is the code that
    asks the type T for its binding."""
    return _states(build, names, module, [r if isinstance(r, str) else "WrpNs_Zelkor.WrpNs_Zeduva.{}.{}".format(*r)
                                          for r in refused], make, "probe.chain(error)")


def refused_states(build, names, wrapper, entry, outcomes, module="zelkor.zeduva"):
    """What host_states prints with the one entry (wrapper, entry) missing, and what it should
    print: per named type, None where its outcome is None, else the binding message of that entry,
    behind the referenced-type error where its outcome is true. `outcomes` lists them in the order
    of names, or gives them by name (a type it leaves out is made)."""
    if isinstance(outcomes, dict):
        outcomes = [outcomes.get(name) for name in names]
    got = host_states(build, names, [(wrapper, entry)], module)
    return got, binding_outcomes([None if o is None else (wrapper, entry, o) for o in outcomes])


def enumeration_states(build, names, elements, module="zelkor.zeduva"):
    """What making each named type of the module prints while the enumerations of the element
    types `elements` (their type IDs) are missing: None, or the message of its TypeError and the
    managed type that the error's cause names, split by " | "."""
    return _states(build, names, module, [f"Zelkor.WrpGen.Generic.SiApiEnumerable_{e}.GetEnumerator" for e in elements],
                   "T.__new__(T)", """error, "|", str(error.__cause__).split("'")[1]""")


def enumeration_missing(element):
    """What enumeration_states prints for a type that needs the missing enumeration of the element type."""
    return ("one or more refereced type is not initialized | "
            f"Zelkor.WrpGen.Generic.SiApiEnumerable_{element} (Assembly=WrpInterop.Zelkor.Zeduva)")


def binding_stops(build, module, space, surfaces, position, whole=False):
    """What making each type of `surfaces`, (name, own name of its binding class, its entries in
    binding order), prints while the entries from `position` on are missing, and what it should
    print: the binding message of the entry at `position`, the first one missing. `space` is the
    binding classes' namespace below the root's ("WrpNs_Effects"). With `whole`, the types with no
    entry at `position` are made as well, and should be made while the others' entries are missing."""
    cases = [(name, f"{space}.{wrapper}", entries) for name, wrapper, entries in surfaces
             if whole or position < len(entries)]
    refused = [(wrapper, entry) for _, wrapper, entries in cases for entry in entries[position:]]
    got = host_states(build, [name for name, _, _ in cases], refused, module)
    return got, binding_outcomes([(wrapper, entries[position], False) if position < len(entries) else None
                                  for _, wrapper, entries in cases])


def type_surfaces(build, names, module="zelkor.zeduva"):
    """One line per named type of the module: its Python base, its sorted additional interfaces,
    whether its implicit interfaces are the same set, what calling it gives (the error text, or
    the type name of what it made) and its public members in table order."""
    return build.run(prelude=namespace_prelude(module), code=f"""
        for name in {list(names)!r}:
            T = getattr(z, name)
            made = probe.attempt(T)
            print(T.__base__.__name__, sorted(i.__name__ for i in vars(T).get("_additional_interfaces", ())),
                  vars(T).get("_additional_interfaces") == vars(T).get("_implicit_interfaces"),
                  made if isinstance(made, str) else type(made).__name__, [n for n in vars(T) if not n.startswith("_")])
    """).stdout.splitlines()


def object_surfaces(build, types):
    """What type_surfaces prints for the root module's types of `types` (name: (both interface sets,
    what calling it gives, its public members in table order)), whose Python base is object, and
    what it should print."""
    return type_surfaces(build, types), [f"object {sets} True {made} {members}" for sets, made, members in types.values()]


def handed(make, declared, *args):
    """The object that a test probe's method `make` (see `managed`) makes, converted as a result of
    the interface `declared`: make takes args and then an Out to fill, and returns 0 where it made one."""
    import zelkor.zeduva as z
    out = Out()
    if make(*args, ctypes.byref(out)) != 0:
        raise RuntimeError("the probe made nothing")
    wrap = module_function(z, "fn_conv_clr_ifcimpl_to_py_ifcimpl", ctypes.py_object, ctypes.POINTER(Out), ctypes.py_object)
    return wrap(ctypes.byref(out), declared)


def made(probe_class, which, declared):
    """What the Make method of the test probe Zelkor.WrpGen.Testing.<probe_class> hands over for the
    number `which`, converted as a result of the interface `declared`."""
    make = managed("Make", ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out), cls="Zelkor.WrpGen.Testing." + probe_class)
    return handed(make, declared, which)


# What ChartSeriesProbe.Make hands over, by number.
(CHART_SERIES, CHART_POINT, CHART_POINTS, CHART_POINT_LEVELS, CHART_CATEGORY, CHART_CATEGORIES, CHART_CATEGORY_LEVELS,
 CHART_CELL, OWN_CHART_SERIES, OWN_CHART_POINT, WIDE_CHART_SERIES, WIDE_CHART_POINT) = range(12)


def chart_object(which, declared):
    """A chart series, point, category or one of their collections and levels as a chart's data
    hands it over (see ChartSeriesProbe.Make), converted as a result of the interface `declared`."""
    return made("ChartSeriesProbe", which, declared)


def effect(name, declared):
    """A new object of the effects namespace's model class `name` (AlphaBiLevel), converted as a
    result of the interface `declared`."""
    make = managed("Make", ctypes.c_int, ctypes.c_char_p, ctypes.c_int, ctypes.POINTER(Out),
                   cls="Zelkor.WrpGen.Testing.EffectsProbe")
    return handed(make, declared, *utf16(name))


def entries_of(call, prefix="WrpCs_"):
    """attempt(call) and the managed entries of the API classes it reached, without their classes."""
    return calls(call, prefix, form="member")
