"""Reading and checking the description files (.zkd): the parser, with a table of the directives
of a class, interface or static class, and the resolution that checks every type name used and
adds the converters that members need.

A description error stops the generator with "<file>:<line>: <message>".

Description format (one directive a line; "#" starts a comment; a type's body is indented):

    module zelkor.zeduva            Python module of the types that follow
    assembly zeduva                 interop assembly of their managed classes (zeduva, bytepipe)
    namespace Zelkor.Zeduva         managed namespace of the model types

    enum <Name> <TypeID> <managed class>
        base IntFlag|IntEnum        the enum base (default IntFlag)
        width Int32|SByte|Byte      managed width; a value outside it is refused with OverflowError
        converters py_to_clr clr_to_py   which converters exist (default: none)
        model <managed type>        the managed enum (default: a model enum <namespace>.<Name>)
        members NAME=value ...      in declared order; may repeat

    class|interface|static <Name> <TypeID> <managed class>
        key <managed full name>     the type-map key (default <namespace>.<Name>)
        base <Class>                the Python base (a class described here)
        interfaces <I> ...          both interface sets (interfaces described here)
        refs <Type> ...             further types whose binding this type's host state includes, in
                                    order; also interop wrappers and generic bindings
                                    (iterable:<ID>, iter:<ID>, array:<ID>, icol:<ID>, ilist:<ID>).
                                    The base and a collection's iterable:<ID> and _IColWrapper come
                                    first unless the list names them in a place of its own
        converters py_to_clr clr_to_py
        model custom [made]         the managed model class is written by hand (with made, it has a
                                    constructor without arguments and generated models make it as
                                    a child like a generated class); otherwise it is
                                    generated: a property keeps what was set, a read-only object
                                    property gives the object itself where it is of the type, else a
                                    child of the fitting generated class (see child_model), and a
                                    method returns a default
        model extends <type>        the managed base of a model class without a described base
        model hand <Member> ...     the generated model class leaves out these managed members (own
                                    or shared), which a hand-written part of the partial class in
                                    platform/managed/model/ gives, with any the managed interfaces
                                    need beyond the tables
        model view <Type>           (an interface) a generated class named without the I is its
                                    model: made from an object of the type, it keeps what that
                                    object's properties of the same names read then (a colour
                                    format as its colour, an object as its own view in effect,
                                    a part as the view that the part's type has of it),
                                    those its model has by hand ('model hand') as they are; a
                                    property that the object has not is an error. A generated
                                    model's query without parameters that gives the interface
                                    makes one of itself
        model list <Element>        the model class is a list of the element type's model, whose
                                    Add, Insert, Remove, RemoveAt, Clear, Contains, IndexOf, Count
                                    and CopyTo answer the entries of those names that take elements,
                                    indices or an array (another, such as an Add of a value, is a
                                    generated overload beside the list's)
        ctor <entry> (<params>)     one constructor overload; repeat for overloads, in trial order
        method <name> <entry> (<params>) -> <type> [reads]
                                    one overload; lines with one name form an overload group.
                                    With reads, the overload changes nothing that a save writes
                                    (a test calls each such overload and checks this), and its
                                    call is not counted as a change (Changes in the assemblies),
                                    as a getter's is not; every other method, constructor and
                                    setter is
        smethod ...                 the same for a static method
        property <name> <getter> [<setter>] -> <type>
        static <NAME> <entry> -> <type>
                                    a static field, read through a "getsa_" entry
        shared property|method ...  (interfaces) a member that the types carrying it list too; it
                                    always calls the entry of this interface's proxy
        split method ...            an overload also exported as an attempt function
                                    (wrpPy_htgn_<ID>_<Type>_<NNN>_<name>) that other groups can try
        tries <Type>.<name>.<NNN>   this type's group <name> tries that split-out overload of
                                    <Type> in the place of the line, after or among its own
        uses <Interface>.<member>   lists a shared member of an interface where the line stands
                                    among the own members of its table (<Interface>.* lists every
                                    one there, in the interface's order, and none of an interface
                                    described by its identity alone); the interface joins the
                                    host state's references
        disposable                  a context manager: __enter__ and __exit__ (dispose) come first
        results derived             (a class) its result converter, and every member's result of
                                    the class, wrap a handle as the registered type of the object's
                                    own managed class where that type derives from this one, else
                                    as this class
                                    in the method table
        bind <entry> ...            the type's own entries in binding order, where it is not the order
                                    of the lines (which is the tables' order)
        formats bare                methods and constructors parse without ":name" (the parser's
                                    messages then name "function")
        formats bare constructors   the constructors alone parse without ":name"; the methods keep
                                    their names and a method without parameters takes no arguments
        formats bare noargs         methods and constructors parse without ":name", while a method
                                    without parameters still takes no arguments (METH_NOARGS)
        collection <ID> <Element>   a collection of the element type (an interface described here)
                                    whose generic ID is <ID>: length, +, *, in, contains, count,
                                    copy and length from the interop collection, item access
                                    through "btp_SqGetItem" and "btp_SqGetItemNoCheck" (bound where
                                    the line stands), iteration through the generic enumeration.
                                    'interop' for <ID> iterates through the interop enumerable;
                                    a third word 'assign' makes items and slices assignable through
                                    "btp_SqSetItem", "btp_SqSetItemNoChek" and "btp_MpSetItemsSizable";
                                    'ilist:<ID>' with '-' takes every slot, the list and collection
                                    methods and the length of the generic list family;
                                    'icol:<ID>' takes the generic collection family of the element
                                    instead of the interop collection (append, remove, clear, extend,
                                    contains, count, copy, length, +=, *=); '-' for <Element> leaves
                                    item access out
        iterates <ID>|interop       iteration alone (tp_iter), through that generic enumeration or
                                    the interop enumerable
        slots <Type>                own sequence and mapping tables filled with the slot functions
                                    of <Type> (a base class or an interface), which call <Type>'s
                                    entries, and <Type>'s iteration

    items <Element> [assign] [iter <ID>]
                                an item slot alone (no length or mapping slots: the index, negative
                                too, reaches "btp_SqGetItem" unchanged); with assign, item
                                assignment through "btp_SqSetItem" (del raises ValueError); with
                                iter, iteration through the element's generic enumeration <ID>

    Entries bind in the order their lines stand, then the built-ins of the kind. <params> is a
    comma-separated list of "name: type"; a type is void or object (results only), bytes
    (parameters only), bool, int32, uint64, float, double, exact_float and exact_double (parameters
    only: an int only where the managed type holds it exactly), str, datetime, timespan, or a type
    described here (enum, class, interface). `interfaces` and `refs` also take the interop types
    _IDisposableWrapper, _IterableWrapper, _IColWrapper and _IListWrapper. "name: ref <type>" is a by-reference parameter: a list
    that carries the value in and out (bool, int32, datetime, str, float, double, exact_float or exact_double; the method's
    result is then void).

    The drawing values cross through the sibling modules' capsules, the ways those offer: color,
    pointf, sizef, size, image, bitmap, graphicspath and type (zelkor.typeview's Type) both ways,
    rectanglef as a result only, imageformat, graphics, printersettings and fontstyle as
    parameters only.
"""
import re

from described import (ASSEMBLIES, CONVERTERS, DOTTED, ENUM_BASES, GENERIC_REF, IDENT, INTEROP, TYPE_ID, WIDTHS,
                       Attempt, Description, DescriptionError, Enum, Member, Wrapper, directive_lines)
from kinds import GENERIC_NAME, SCALARS

MEMBER = re.compile(r"^([A-Z_][A-Z0-9_]*)=(-?[0-9]+)$")
# The value types a by-reference parameter may carry.
BYREF_KINDS = ("bool", "int32", "datetime", "str", "float", "double", "exact_float", "exact_double")
TYPE_KINDS = ("class", "interface", "static")
PARAM = re.compile(r"^([a-z_][a-z0-9_]*)\s*:\s*(ref\s+)?([A-Za-z_][A-Za-z0-9_]*)$")
SIGNATURE = re.compile(r"^(?P<entry>[A-Za-z_][A-Za-z0-9_]*)\s*\((?P<params>[^)]*)\)\s*(->\s*(?P<result>\S+)(\s+(?P<reads>reads))?)?$")


def parse(path, relpath):
    description = Description(path, relpath)
    module = assembly = namespace = None
    current = None
    names = set()

    def fail(number, message):
        raise DescriptionError(relpath, number, message)

    for number, raw, text in directive_lines(path):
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
            elif keyword in TYPE_KINDS:
                if module is None or assembly is None or namespace is None:
                    fail(number, "'module', 'assembly' and 'namespace' must come before the first type")
                if len(args) != 3:
                    fail(number, f"'{keyword}' takes a name, a type ID and a managed class")
                name, type_id, managed = args
                if not IDENT.match(name) or not TYPE_ID.match(type_id) or not DOTTED.match(managed):
                    fail(number, f"bad name, type ID or managed class in '{text.strip()}'")
                if (module, name) in names:
                    fail(number, f"type '{name}' is described twice")
                names.add((module, name))
                current = Wrapper({"static": "static class"}.get(keyword, keyword), module, assembly, namespace,
                                  name, type_id, managed, (relpath, number))
                description.types.append(current)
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
        if current.kind == "enum":
            parse_enum_line(current, keyword, args, lambda message: fail(number, message))
        else:
            parse_wrapper_line(current, keyword, text.strip()[len(keyword):].strip(), args,
                               (relpath, number), lambda message: fail(number, message))
    for item in description.types:
        if item.kind == "enum" and not item.members:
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


def parse_params(text, fail):
    params = []
    for part in filter(None, (p.strip() for p in text.split(","))):
        match = PARAM.match(part)
        if not match:
            fail(f"bad parameter '{part}' (name: type)")
        if any(match.group(1) == existing for existing, _ in params):
            fail(f"parameter '{match.group(1)}' is listed twice")
        type_name = match.group(3)
        if match.group(2):
            if type_name not in BYREF_KINDS:
                fail(f"a by-reference parameter carries one of {', '.join(BYREF_KINDS)}")
            type_name = "ref:" + type_name
        params.append((match.group(1), type_name))
    return params


def parse_wrapper_line(item, keyword, rest, args, where, fail):
    """One line of a class, interface or static class: `rest` is the line after the keyword, `args`
    its words; the keyword's handler in WRAPPER_LINES reads it."""
    handler = WRAPPER_LINES.get(keyword)
    if handler is None:
        fail(f"unknown {item.kind} directive '{keyword}'")
    handler(item, args, rest, where, fail)


def key_line(item, args, rest, where, fail):
    if len(args) != 1 or not DOTTED.match(args[0]):
        fail("'key' takes one managed type name")
    item.key = args[0]


def base_line(item, args, rest, where, fail):
    if len(args) != 1 or not IDENT.match(args[0]) or item.kind != "class":
        fail("'base' takes one class name, and only a class has a base")
    item.base = args[0]


def interfaces_line(item, args, rest, where, fail):
    if not args or not all(IDENT.match(a) for a in args):
        fail("'interfaces' takes type names")
    item.interfaces.extend(args)


def refs_line(item, args, rest, where, fail):
    if not args or not all(IDENT.match(a) or GENERIC_REF.match(a) for a in args):
        fail("'refs' takes type names and generic bindings (iterable:<ID>, ...)")
    item.refs.extend(args)


def shared_line(item, args, rest, where, fail):
    """A member that the types carrying the interface list too: the line after 'shared'."""
    if item.kind != "interface":
        fail("only an interface shares members")
    if not args or args[0] not in ("property", "method", "split"):
        fail("expected 'shared property ...' or 'shared method ...'")
    parse_wrapper_line(item, args[0], rest[len(args[0]):].strip(), args[1:], where, fail)
    item.members[-1].shared = True


def split_line(item, args, rest, where, fail):
    """An overload also exported as an attempt function: the method line after 'split'."""
    if not args or args[0] != "method":
        fail("expected 'split method ...'")
    parse_wrapper_line(item, args[0], rest[len(args[0]):].strip(), args[1:], where, fail)
    item.members[-1].split = True


def tries_line(item, args, rest, where, fail):
    if len(args) != 1 or not re.match(r"^[A-Za-z_][A-Za-z0-9_]*\.[a-z_][a-z0-9_]*\.[0-9]{3}$", args[0]):
        fail("'tries' takes <Type>.<method>.<NNN>")
    owner, name, index = args[0].split(".")
    item.methods.append(Attempt(name, owner, int(index), where))


def uses_line(item, args, rest, where, fail):
    if len(args) != 1 or not re.match(r"^[A-Za-z_][A-Za-z0-9_]*\.([A-Za-z_][A-Za-z0-9_]*|\*)$", args[0]):
        fail("'uses' takes <Interface>.<member> or <Interface>.*")
    interface, member = args[0].split(".")
    item.uses.append((interface, member, where))


def bind_line(item, args, rest, where, fail):
    if not args or not all(IDENT.match(a) for a in args) or len(set(args)) != len(args):
        fail("'bind' takes the type's entries, each once, in binding order")
    if item.binding:
        fail("'bind' is given twice")
    item.binding = (args, where)


def formats_line(item, args, rest, where, fail):
    if args not in (["bare"], ["bare", "constructors"], ["bare", "noargs"]):
        fail("'formats' takes 'bare', 'bare constructors' or 'bare noargs'")
    if args in (["bare"], ["bare", "noargs"]):
        item.bare_formats = True
        item.bare_noargs = args == ["bare", "noargs"]
    else:
        item.bare_ctors = True


def disposable_line(item, args, rest, where, fail):
    if args:
        fail("'disposable' takes no arguments")
    item.disposable = True


def results_line(item, args, rest, where, fail):
    if args != ["derived"] or item.kind != "class":
        fail("'results' takes 'derived', on a class")
    item.derived_results = True


def has_layout(item):
    """Whether the type has its sequence or iteration slots already: 'collection', 'items',
    'iterates' and 'slots' exclude each other."""
    return item.collection or item.items or item.iterates or item.slots_of


def items_line(item, args, rest, where, fail):
    usage = "'items' takes an element type, then 'assign' and 'iter <ID>' as wanted"
    if not args or not IDENT.match(args[0]) or has_layout(item):
        fail(usage + ", once, and not beside 'collection'")
    rest_words, assign, iterate = args[1:], False, None
    while rest_words:
        if rest_words[0] == "assign" and not assign:
            assign, rest_words = True, rest_words[1:]
        elif rest_words[0] == "iter" and len(rest_words) > 1 and TYPE_ID.match(rest_words[1]) and not iterate:
            iterate, rest_words = rest_words[1], rest_words[2:]
        else:
            fail(usage)
    if args[0] == "str" and assign:
        fail("str elements are read only")
    item.items = (args[0], assign, iterate)
    item.members.append(Member("sqitem", "btp_SqGetItem", "btp_SqGetItem", [], args[0], where))
    if assign:
        item.members.append(Member("sqsetitem", "btp_SqSetItem", "btp_SqSetItem", [("value", args[0])], "void", where))


def collection_line(item, args, rest, where, fail):
    if (len(args) not in (2, 3) or not (TYPE_ID.match(args[0]) or args[0] == "interop"
                                        or re.match(r"^(icol|ilist):[0-9A-F]{8}$", args[0]))
            or not (IDENT.match(args[1]) or args[1] == "-") or (len(args) == 3 and (args[2] != "assign" or args[1] == "-"))):
        fail("'collection' takes a generic ID (or 'interop', or 'icol:<ID>') and an element type (or '-')")
    if has_layout(item):
        fail("'collection' is given twice, or beside 'items', 'iterates' or 'slots'")
    if args[0].startswith("ilist:") and (args[1] != "-" or len(args) == 3):
        fail("a collection over a generic list family takes its item access from there: 'collection ilist:<ID> -'")
    item.collection = (args[0], None if args[1] == "-" else args[1])
    item.assign = len(args) == 3
    if args[1] != "-":
        for entry in ("btp_SqGetItem", "btp_SqGetItemNoCheck"):
            item.members.append(Member("sqitem", entry, entry, [], args[1], where))
    if item.assign:
        for kind, entry in (("sqsetitem", "btp_SqSetItem"), ("sqsetitem", "btp_SqSetItemNoChek"),
                            ("mpsetitems", "btp_MpSetItemsSizable")):
            item.members.append(Member(kind, entry, entry, [("value", args[1])], "void", where))


def slots_line(item, args, rest, where, fail):
    if len(args) != 1 or not IDENT.match(args[0]):
        fail("'slots' takes the type whose sequence, mapping and iteration slots this type installs")
    if has_layout(item):
        fail("'slots' is given twice, or beside 'collection', 'items' or 'iterates'")
    item.slots_of = (args[0], where)


def iterates_line(item, args, rest, where, fail):
    if len(args) != 1 or not (TYPE_ID.match(args[0]) or args[0] == "interop"):
        fail("'iterates' takes a generic ID or 'interop'")
    if has_layout(item):
        fail("'iterates' is given twice, or beside 'collection', 'items' or 'slots'")
    item.iterates = args[0]


def converters_line(item, args, rest, where, fail):
    for arg in args:
        if arg not in CONVERTERS or arg in item.converters:
            fail(f"bad or repeated converter '{arg}' (known: {', '.join(CONVERTERS)})")
        item.converters.append(arg)


def model_line(item, args, rest, where, fail):
    if args in (["custom"], ["custom", "made"]):
        item.custom_model = True
        item.custom_made = len(args) == 2
    elif len(args) == 2 and args[0] == "extends" and DOTTED.match(args[1]):
        item.model_base = args[1]
    elif len(args) == 2 and args[0] == "list" and IDENT.match(args[1]):
        item.model_list = args[1]
    elif len(args) >= 2 and args[0] == "hand" and all(IDENT.match(a) for a in args[1:]):
        item.hand_members.update(args[1:])
    elif len(args) == 2 and args[0] == "view" and IDENT.match(args[1]) and item.kind == "interface":
        item.model_view = args[1]
    else:
        fail("'model' takes 'custom', 'custom made', 'extends <managed type>', 'list <Element>', "
             "'hand <Member> ...' or (an interface) 'view <Type>'")


def signature(text, fail):
    """The parts of '<entry> (<params>) -> <type>'."""
    match = SIGNATURE.match(text.strip())
    if not match:
        fail("expected '<entry> (<params>) -> <type>'")
    return match


def ctor_line(item, args, rest, where, fail):
    if item.kind != "class":
        fail("only a class has constructors")
    match = signature(rest, fail)
    if match.group("result"):
        fail("a constructor has no result type")
    member = Member("ctor", "__init__", match.group("entry"), parse_params(match.group("params"), fail), "void", where)
    item.ctors.append(member)
    item.members.append(member)


def add_method(item, kind, rest, where, fail):
    """A method or static method overload: '<name> <entry> (<params>) -> <type>'."""
    name, _, text = rest.partition(" ")
    if not re.match(r"^[a-z_][a-z0-9_]*$", name):
        fail(f"bad method name '{name}'")
    match = signature(text, fail)
    member = Member(kind, name, match.group("entry"), parse_params(match.group("params"), fail),
                    match.group("result") or "void", where)
    member.reads = bool(match.group("reads"))
    if any(m.name == name and m.kind in ("method", "smethod") and m.kind != kind for m in item.methods):
        fail(f"'{name}' mixes static and instance overloads")
    if kind == "smethod" and item.kind == "interface":
        fail("an interface has no static methods")
    item.methods.append(member)
    item.members.append(member)


def method_line(item, args, rest, where, fail):
    add_method(item, "method", rest, where, fail)


def smethod_line(item, args, rest, where, fail):
    add_method(item, "smethod", rest, where, fail)


def arrow(rest, usage, fail):
    """The words before '->' and the type after it."""
    if "->" not in rest:
        fail(usage)
    head, result = (part.strip() for part in rest.split("->", 1))
    return head.split(), result


def property_line(item, args, rest, where, fail):
    usage = "expected 'property <name> <getter> [<setter>] -> <type>'"
    words, result = arrow(rest, usage, fail)
    # Property names are snake case, or upper case where the managed name is a constant's.
    if len(words) not in (2, 3) or not re.match(r"^([a-z_][a-z0-9_]*|[A-Z_][A-Z0-9_]*)$", words[0]):
        fail(usage)
    member = Member("property", words[0], words[1], [], result, where, setter=words[2] if len(words) == 3 else None)
    item.properties.append(member)
    item.members.append(member)


def static_line(item, args, rest, where, fail):
    usage = "expected 'static <NAME> getsa_<Entry> -> <type>'"
    words, result = arrow(rest, usage, fail)
    if len(words) != 2 or not IDENT.match(words[0]) or not words[1].startswith("getsa_"):
        fail(usage)
    member = Member("static", words[0], words[1], [], result, where)
    item.statics.append(member)
    item.members.append(member)


# The directives of a class, interface or static class: keyword -> the handler of its line.
WRAPPER_LINES = {
    "key": key_line, "base": base_line, "interfaces": interfaces_line, "refs": refs_line,
    "shared": shared_line, "split": split_line, "tries": tries_line, "uses": uses_line, "bind": bind_line,
    "formats": formats_line, "disposable": disposable_line, "results": results_line, "items": items_line,
    "collection": collection_line, "slots": slots_line, "iterates": iterates_line, "converters": converters_line,
    "model": model_line, "ctor": ctor_line, "method": method_line, "smethod": smethod_line,
    "property": property_line, "static": static_line,
}


def resolve(types):
    """Checks every type name used and adds the converters that members need."""
    # Names resolve across modules; a name that two modules describe resolves to neither.
    modules = {}
    for item in types:
        modules.setdefault(item.name, []).append(item.module)
    by_name = {item.name: item for item in types if len(modules[item.name]) == 1}

    def lookup(name, where, what, kinds=("enum", "class", "interface")):
        if name in SCALARS or GENERIC_NAME.match(name):
            return None
        if len(modules.get(name, ())) > 1:
            raise DescriptionError(where[0], where[1], f"{what} '{name}' could be the type of "
                                   + " or of ".join(sorted(modules[name])))
        target = by_name.get(name)
        if target is None or target.kind not in kinds:
            raise DescriptionError(where[0], where[1], f"{what} '{name}' is not a described {' or '.join(kinds)}")
        return target

    def need(target, converter):
        if target is not None and converter not in target.converters:
            target.converters.append(converter)

    for item in types:
        if item.kind == "enum":
            continue
        if item.base:
            lookup(item.base, item.where, "base", ("class",))
        if item.model_view:
            lookup(item.model_view, item.where, "viewed type", ("class", "interface"))
        for name in item.interfaces:
            if name not in INTEROP:
                lookup(name, item.where, "interface", ("interface",))
        uses = []
        for interface, member_name, where in item.uses:
            if member_name != "*":
                uses.append((interface, member_name, where))
                continue
            # Every shared member of the interface, in its declared order.
            # An interface described by its identity alone (its members come with its own
            # description) lends nothing yet, but is referred to all the same.
            declaring = lookup(interface, where, "interface", ("interface",))
            names = list(dict.fromkeys(m.name for m in declaring.members if m.shared))
            if not names and declaring.members:
                raise DescriptionError(*where, f"'{interface}' shares no member")
            uses += [(interface, name, where) for name in names] or [(interface, None, where)]
        for interface, member_name, where in uses:
            declaring = lookup(interface, where, "interface", ("interface",))
            if member_name is None:
                if declaring is not item and interface not in item.refs:
                    item.refs.append(interface)
                continue
            shared = [m for m in declaring.members if m.shared and m.name == member_name]
            if not shared:
                raise DescriptionError(*where, f"'{interface}' shares no member '{member_name}'")
            if any(m.name == member_name for m in item.members):
                raise DescriptionError(*where, f"'{member_name}' is also a member of '{item.name}'")
            item.used.append((declaring, shared))
            item.used_lines.append(where[1])
            if declaring is not item and interface not in item.refs:
                item.refs.append(interface)
        if item.slots_of:
            name, where = item.slots_of
            owner = lookup(name, where, "type", ("class", "interface"))
            if not (owner.collection or owner.items or owner.iterates):
                raise DescriptionError(*where, f"'{name}' has no sequence or iteration slots")
        for attempt in (m for m in item.methods if m.kind == "attempt"):
            owner = lookup(attempt.owner, attempt.where, "type", ("class", "interface"))
            group = owner.groups_by_name().get(attempt.name, [])
            own = [m for m in group if m.kind != "attempt"]
            if attempt.index >= len(own) or not own[attempt.index].split:
                raise DescriptionError(*attempt.where, f"'{attempt.owner}' has no split-out overload "
                                       f"{attempt.index:03d} of '{attempt.name}'")
            attempt.target = owner
        for name in item.refs:
            if name not in INTEROP and not GENERIC_REF.match(name):
                lookup(name, item.where, "referenced type", ("class", "interface", "static class"))
        for member in item.members:
            for _, type_name in member.params:
                if type_name == "void":
                    raise DescriptionError(*member.where, "a parameter cannot be void")
                if type_name.startswith("ref:"):
                    if member.result != "void":
                        raise DescriptionError(*member.where, "a method with a by-reference parameter returns void")
                    continue
                need(lookup(type_name, member.where, "parameter type"), "py_to_clr")
            if member.kind == "sqitem":
                if member.result == "str" and item.items:
                    continue
                element = lookup(member.result, member.where, "element type", ("interface",))
                need(element, "clr_to_py")
                continue
            if member.kind in ("sqsetitem", "mpsetitems"):
                need(lookup(member.params[0][1], member.where, "element type", ("interface",)), "py_to_clr")
                continue
            if member.kind != "ctor":
                if member.kind in ("property", "static") and member.result == "void":
                    raise DescriptionError(*member.where, "a property has a value type")
                if member.result in INTEROP:
                    if member.setter or member.kind == "static" or member.result == "_IListWrapper":
                        raise DescriptionError(*member.where, f"'{member.result}' is not a result here")
                    continue
                target = lookup(member.result, member.where, "result type")
                # Class results are wrapped as the declared class directly; enumeration and
                # interface results go through the type's result converter.
                if target is not None and target.kind != "class":
                    need(target, "clr_to_py")
            if member.setter:
                need(lookup(member.result, member.where, "property type"), "py_to_clr")
    for item in types:
        if item.kind == "enum":
            continue
        for held in (item.collection and item.collection[1], item.items and item.items[0], item.model_list):
            if held in by_name:
                by_name[held].held = True
    return by_name
