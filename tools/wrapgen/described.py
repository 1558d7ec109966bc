"""The described types: what a description file says of its enumerations, classes, interfaces and
static classes once it is read, the names and widths those refer to, and the line format that
every directive file of the generator shares."""
import os
import re

TYPE_ID = re.compile(r"^[0-9A-F]{8}$")
IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
DOTTED = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*(\.[A-Za-z_][A-Za-z0-9_]*)*$")

WIDTHS = {
    # width: (C type, managed integer name, C# underlying type, min, max)
    "Int32": ("int32_t", "Int32", "int", -2**31, 2**31 - 1),
    "SByte": ("int8_t", "SByte", "sbyte", -2**7, 2**7 - 1),
    "Byte": ("uint8_t", "Byte", "byte", 0, 2**8 - 1),
}
ENUM_BASES = {"IntFlag": "PyWrpIdTypeName_IntFlag", "IntEnum": "PyWrpIdTypeName_IntEnum"}
CONVERTERS = ("py_to_clr", "clr_to_py")
ASSEMBLIES = ("zeduva", "bytepipe")

# Interop types a description may name in interface sets and references: (type object, validity,
# the managed interface).
INTEROP = {
    "_IDisposableWrapper": ("wrpPye_tyds_FFFFFFFF_IDisposableWrapper", "wrpPye_bltp_idisposable_is_not_valid",
                            "System.IDisposable"),
    "_IterableWrapper": ("wrpPye_tyds_FFFFFFFF_IterableWrapper", "wrpPye_bltp_iterable_is_not_valid",
                         "System.Collections.IEnumerable"),
    "_IColWrapper": ("wrpPye_tyds_FFFFFFFF_IColWrapper", "wrpPye_bltp_icollection_is_not_valid",
                     "System.Collections.ICollection"),
    "_IListWrapper": ("wrpPye_tyds_FFFFFFFF_IListWrapper", "wrpPye_bltp_ilist_is_not_valid",
                      "System.Collections.IList"),
}

# A generic binding that a type's host state may refer to: <family>:<generic ID>.
GENERIC_REF = re.compile(r"^(iterable|iter|array|icol|ilist):([0-9A-F]{8})$")


def model_interface(name, by_name):
    """The managed interface of a described or interop type."""
    return INTEROP[name][2] if name in INTEROP else by_name[name].model_type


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


class Member:
    """One managed entry and what the Python side makes of it."""

    def __init__(self, kind, name, entry, params, result, where, setter=None):
        self.kind, self.name, self.entry = kind, name, entry
        self.params, self.result, self.where, self.setter = params, result, where, setter
        self.shared = False
        self.split = False   # an overload also exported as an attempt other groups can run
        self.reads = False   # a method declared as reading: its call changes nothing a save writes

    @property
    def managed_name(self):
        """The model member behind the entry: call_000_Interrupt -> Interrupt, get_Token -> Token."""
        return re.sub(r"^(call_[0-9]{3}_|getsa_|get_|set_|ctor_[0-9]{3}_)", "", self.entry)


class Attempt:
    """A split-out overload of another type's group that this type's group of the name tries, in
    its place among the group's own overloads."""
    kind = "attempt"

    def __init__(self, name, owner, index, where):
        self.name, self.owner, self.index, self.where = name, owner, index, where
        self.shared = False
        self.target = None   # the owner's overload, once resolved


class Wrapper:
    """A class, interface or static class."""

    def __init__(self, kind, module, assembly, namespace, name, type_id, managed, where):
        self.kind, self.module, self.assembly, self.namespace = kind, module, assembly, namespace
        self.name, self.type_id, self.managed, self.where = name, type_id, managed, where
        self.key = f"{namespace}.{name}"
        self.base = None
        self.interfaces = []
        self.refs = []
        self.converters = []
        self.custom_model = False
        self.custom_made = False    # a hand-written model that generated models make as a child
        self.model_base = None
        self.hand_members = set()  # managed members of the generated model written by hand
        self.ctors = []
        self.methods = []       # methods and static methods, in line order
        self.properties = []
        self.statics = []
        self.members = []       # every entry in binding order
        self.uses = []          # (interface name, member name, where), in line order
        self.used = []          # the same resolved: (interface, member)
        self.used_lines = []    # the line of each, where the shared member stands in its table
        self.disposable = False
        self.derived_results = False   # the result converter wraps the most derived registered subclass
        self.bare_formats = False  # methods and constructors parse without ":name"
        self.bare_ctors = False    # the constructors alone parse without ":name"
        self.bare_noargs = False   # bare formats, but a method without parameters takes no arguments
        self.binding = None        # (entries in binding order, where), when not the lines' order
        self.model_list = None     # the element type of a list-backed model class
        self.model_view = None     # (an interface) the type whose state its generated view copies
        self.collection = None   # (generic ID, element type name)
        self.held = False        # some described collection holds objects of this type
        self.assign = False      # the collection's items and slices are assignable
        self.items = None        # item slot alone: (element type name, assignable, generic ID of iteration)
        self.iterates = None     # iteration alone: a generic ID or "interop"
        self.slots_of = None     # (type whose slots this type installs, where)

    symbol = Enum.symbol
    qualified = Enum.qualified

    @property
    def model_type(self):
        return self.key

    def groups_by_name(self):
        """The methods by Python name, in the order of their first line."""
        groups = {}
        for method in self.methods:
            groups.setdefault(method.name, []).append(method)
        return groups

    def groups(self):
        return list(self.groups_by_name().values())


class Description:
    """One parsed .zkd file."""

    def __init__(self, path, relpath):
        self.path, self.relpath = path, relpath
        self.types = []

    @property
    def stem(self):
        return os.path.splitext(self.relpath)[0]


class TypesByName(dict):
    """The described types by name, as resolve() finds them, with the element table of the generic
    wrappers (generic ID -> element) that the generic value kinds read: empty when the generator
    is given no table."""

    def __init__(self, types, elements):
        super().__init__(types)
        self.elements = elements


def directive_lines(path):
    """The lines of a directive file that hold more than a comment: (number, line, its text
    without the comment and trailing space)."""
    with open(path, encoding="utf-8") as handle:
        lines = handle.read().splitlines()
    for number, raw in enumerate(lines, 1):
        text = raw.split("#", 1)[0].rstrip()
        if text.strip():
            yield number, raw, text
