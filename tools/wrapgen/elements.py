"""The element table of the generic wrappers (api/generic/elements.zkd): the element types by their
generic ID, with the kind, families, parameter converters and readers of each. The wrapper
generator reads it for the generic value kinds, the generic generator for the instantiations.

Table format (one directive a line; "#" starts a comment; bodies are indented):

    module <python module>          the module that holds the generic types
    types                           the module's types in registration order, one a line
        _IterWrapper_<ID> ...
    element <ID> <Name>             one element type, by its generic ID
        kind string|single|double|int32|char|bytes|pointf|bitmap      (types not described)
        families iter iterable array array-conversion collection list list-untyped
        enumerable assignable       its enumerable class answers "btp_IsAssignable" (element
                                    types whose enumerables are converted from Python)
        parameter array|iterable    a converter for managed parameters of the array or enumerable type
        feed list <n> [iterator <n>] sequence <n>
                                    the element readers' entries in the generic callback table
        note <text>                 free text
"""
import re

from described import directive_lines

KINDS = ("string", "single", "double", "int32", "char", "bytes", "pointf", "bitmap")
FAMILIES = ("iter", "iterable", "array", "array-conversion", "collection", "list", "list-untyped")
GENERIC_ID = re.compile(r"^[0-9A-F]{8}$")
TYPE_NAME = re.compile(r"^_(IterWrapper|IterableWrapper|ArrayWrapper|IListWrapper)_([0-9A-F]{8})$")
FAMILY_OF_TYPE = {"IterWrapper": "iter", "IterableWrapper": "iterable", "ArrayWrapper": "array", "IListWrapper": "list"}


class TableError(Exception):
    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line}: {message}")


class Element:
    def __init__(self, generic_id, name, where):
        self.id, self.name, self.where = generic_id, name, where
        self.kind = None
        self.described = None    # the description of an API element type
        self.assignable = False
        self.families = []
        self.parameters = []
        self.feeds = {}

    @property
    def symbol(self):
        """The element type's own symbol, as its converters are named: <type ID>_<Name>."""
        return self.described.symbol

    @property
    def key(self):
        return self.described.key


def parse_table(path, relpath, by_name):
    module = None
    types = []
    elements = {}
    current = None
    in_types = False
    for number, _, text in directive_lines(path):

        def fail(message):
            raise TableError(relpath, number, message)

        words = text.split()
        if not text.startswith(" "):
            current, in_types = None, False
            if words[0] == "module" and len(words) == 2:
                module = words[1]
            elif words == ["types"]:
                in_types = True
            elif words[0] == "element" and len(words) == 3:
                if not GENERIC_ID.match(words[1]):
                    fail(f"bad generic ID '{words[1]}'")
                if words[1] in elements:
                    fail(f"element {words[1]} is listed twice")
                current = elements[words[1]] = Element(words[1], words[2], (relpath, number))
            else:
                fail(f"unknown directive '{words[0]}'")
            continue
        if in_types:
            match = TYPE_NAME.match(words[0])
            if len(words) != 1 or not match:
                fail(f"bad type name '{text.strip()}'")
            types.append((words[0], FAMILY_OF_TYPE[match.group(1)], match.group(2), (relpath, number)))
            continue
        if current is None:
            fail("an indented line must belong to 'types' or to an element")
        keyword, args = words[0], words[1:]
        if keyword == "kind":
            if args not in ([k] for k in KINDS):
                fail(f"'kind' is one of {', '.join(KINDS)}")
            current.kind = args[0]
        elif keyword == "enumerable":
            if args != ["assignable"]:
                fail("'enumerable' takes 'assignable'")
            current.assignable = True
        elif keyword == "families":
            for family in args:
                if family not in FAMILIES:
                    fail(f"unknown family '{family}'")
            current.families = args
        elif keyword == "parameter":
            if args not in (["array"], ["iterable"]):
                fail("'parameter' is 'array' or 'iterable'")
            current.parameters.append(args[0])
        elif keyword == "feed":
            if len(args) % 2 or not args:
                fail("'feed' takes pairs of a reader and an entry number")
            for reader, entry in zip(args[::2], args[1::2]):
                if reader not in ("list", "iterator", "sequence") or not entry.isdigit():
                    fail(f"bad reader '{reader} {entry}'")
                current.feeds[reader] = int(entry)
        elif keyword != "note":
            fail(f"unknown element directive '{keyword}'")
    if module is None:
        raise TableError(relpath, 1, "the table names no module")
    for name, family, generic_id, where in types:
        element = elements.get(generic_id)
        if element is None or family not in element.families:
            raise TableError(*where, f"'{name}': element {generic_id} has no family '{family}'")
    entries = sorted(n for e in elements.values() for n in e.feeds.values())
    if entries and entries != list(range(len(entries))):
        raise TableError(relpath, 1, f"the feed entries must number 0 to {len(entries) - 1} once each")
    for element in elements.values():
        described = by_name.get(element.name)
        if described is not None and described.kind in ("interface", "class"):
            if element.kind is not None:
                raise TableError(*element.where, f"element {element.id} is described; its kind comes from there")
            element.described, element.kind = described, described.kind
        elif element.kind is None:
            raise TableError(*element.where, f"element {element.id} has no kind and '{element.name}' "
                             "is not a described class or interface")
    return module, types, elements


def cs_element_type(element):
    """The managed type of an element, as the generic classes and the generic value kinds name it."""
    if element.kind in ("interface", "class"):
        return "global::" + element.key
    return {"string": "string", "bytes": "byte[]", "single": "float", "double": "double", "int32": "int",
            "char": "char", "pointf": "global::System.Drawing.PointF", "bitmap": "object"}[element.kind]
