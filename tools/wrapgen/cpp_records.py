"""The C++ of a wrapper type's members as records: the member records of one type with the shapes
and arrays they use, what a generated unit must include, the names of the functions other units
call (shared members, split-out overloads), and the type's source as it is assembled."""
import re

from described import DescriptionError
from kinds import value_kind


def cpp_string(text):
    """The C++ string literal of the text."""
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


class Needs:
    """What one generated unit names: the headers of the types of other descriptions and of the
    runtime pieces it uses, so that it includes nothing else."""

    def __init__(self, description):
        self.description = description
        self.headers = set()
        self.arrays = {}    # (prefix, element type, items) -> name
        # The arrays' names carry the unit's path, so that units compiled together (a unity
        # build) name different arrays differently.
        self.tag = re.sub(r"\W", "_", description.stem)

    def array(self, prefix, element, items):
        """The name of a constant array of the unit with these items, shared by every record
        that needs the same."""
        key = (prefix, element, tuple(items))
        if key not in self.arrays:
            self.arrays[key] = f"{prefix}_{self.tag}_{sum(1 for k in self.arrays if k[0] == prefix)}"
        return self.arrays[key]

    def array_lines(self):
        return [f"{element} {name}[] = {{{', '.join(items)}}};" for (_, element, items), name in self.arrays.items()]

    def type(self, item):
        if item is not None and getattr(item, "stem", None) != self.description.stem:
            self.headers.add(item.stem + ".h")

    def headers_for(self, description):
        return self.headers - {description.stem + ".h"}


def shared_function(item, member, setter=False):
    """The exported name of a shared member's function: a property's getter or setter, a method,
    or a method's overload group."""
    s = item.symbol
    if member.kind == "property":
        return f"wrpPy_phfn_{s}_000_{'set' if setter else 'get'}_{member.name}"
    grouped = len(item.groups_by_name()[member.name]) > 1
    return f"wrpPy_{'hgfn' if grouped else 'htfn'}_{s}_000_{member.name}"


def split_function(item, name, index):
    """The exported attempt function of a split-out overload."""
    return f"wrpPy_htgn_{item.symbol}_{index:03d}_{name}"


def parses_empty_lists(item):
    """Whether the type's methods without parameters parse their (empty) argument lists."""
    return item.bare_formats and not item.bare_noargs


def method_flags(group, bare=False):
    """A single method without parameters takes no arguments, unless its type parses with bare
    formats: then even the empty list is parsed, so that the parser's messages name "function"."""
    return "METH_NOARGS" if len(group) == 1 and not group[0].params and not bare else "METH_VARARGS | METH_KEYWORDS"


class Records:
    """The member records of one type, in the order of its tables, with the shapes they use."""

    def __init__(self, item, by_name, needs, shapes):
        self.item, self.by_name, self.needs, self.shapes = item, by_name, needs, shapes
        self.rows = []        # the records' initialisers
        self.entries = {}     # entry name -> index in binding order
        for member in item.members:
            for entry in (member.entry, member.setter):
                if entry:
                    self.entries[entry] = len(self.entries)
        if item.binding:
            order, where = item.binding
            if sorted(order) != sorted(self.entries):
                raise DescriptionError(*where, "'bind' must list every entry of the type once: "
                                       + ", ".join(self.entries))
            self.entries = {entry: index for index, entry in enumerate(order)}

    def kind(self, type_name):
        kind = value_kind(type_name, self.by_name)
        for part in (kind, getattr(kind, "inner", None)):
            if part is not None:
                if part.header:
                    self.needs.headers.add(part.header)
                self.needs.type(part.target)
        return kind

    def add(self, member, shape=None, parser_name=None, params=(), result="nullptr", second=None, converters=()):
        """Adds a record; returns its index in the type's record array."""
        s = self.item.symbol
        index = len(self.rows)
        keywords = "zk::kNoKeywords"
        if params:
            keywords = self.needs.array("kw", "const char* const", [cpp_string(n) for n, _ in params] + ["nullptr"])
        converters = list(converters) + [self.kind(t).converter for _, t in params]
        table = "nullptr"
        if converters:
            table = self.needs.array("cv", "const zk::ParseConverter",
                                     [f"reinterpret_cast<zk::ParseConverter>({c})" for c in converters])
        invoke = "nullptr"
        if shape:
            self.shapes.add(shape)
            invoke = f"&{shape}::shape"
        second = str(self.entries[second]) if second else "zk::kNoEntry"
        static = "true" if member.kind in ("smethod", "static") else "false"
        if parser_name and (self.item.bare_formats or (member.kind == "ctor" and self.item.bare_ctors)):
            parser_name = ""
        parser = cpp_string(parser_name) if parser_name is not None and parser_name != member.name else "nullptr"
        self.rows.append(f"{{spec_{s}, {self.entries[member.entry]}, {second}, {cpp_string(member.name)}, {parser}, "
                         f"{keywords}, {table}, {result}, {static}, {invoke}}},")
        return index

    def result_aux(self, type_name):
        kind = self.kind(type_name)
        return getattr(kind, "result_aux", "nullptr")

    def method_shape(self, member):
        tags = [self.kind(member.result).result_tag] + [self.kind(t).tag for _, t in member.params]
        return f"zk::Method<{', '.join(tags)}>"


class TypeSource:
    """The C++ of one class, interface or static class as it is assembled: its records, the
    functions its tables point to, and the rows of those tables. Each member kind has its own
    emitter in cpp_members.py; emit_wrapper_source runs them in table order."""

    def __init__(self, item, by_name, needs, shapes):
        self.item, self.by_name, self.needs = item, by_name, needs
        self.s = item.symbol
        self.records = Records(item, by_name, needs, shapes)
        self.records_name = f"members_{self.s}"
        self.functions = []
        self.method_rows = []      # (Python name, function, flags)
        self.property_rows = []
        self.init = "wrapClrObject_tp_init_fault"
        self.sequence_slots = None  # (sequence table, mapping table, tp_iter) of other layouts

    def record(self, index):
        return f"{self.records_name}[{index}]"

    def shape(self, shape):
        self.records.shapes.add(shape)
        return shape
