"""A read-only audit of what a deck's API reaches, as an audit tool would walk it: every property
of every object met (what it gives walked in turn), the items of every collection, and the
methods that only read without arguments (get_..., create_..._effective, to_array), and, where
asked, every overload that the descriptions declare as reading, with arguments of its parameters'
types. Nothing is set and nothing is added; a read that is refused is passed by."""
import collections
import enum
import glob
import inspect
import io
import os
import re
import zlib

# Methods without arguments that read: their names begin or end so.
READING = ("get_", "create_theme_effective", "to_array")
# Reads that give what is not the deck's (a bitmap drawn, a new object of the framework) or walk
# out of it into the runtime's own objects.
LEFT_OUT = {"get_type", "get_thumbnail", "get_image", "instance", "_zelkor_clr_host", "_zelkor_clr_castable_obj"}


def _ours(value):
    kind = type(value)
    return kind.__module__.startswith("zelkor.") and not isinstance(value, enum.Enum)


# The reads of each type met, found once: a walk meets the same few types many thousands of times.
_READS_OF = {}


def _reads(kind):
    found = _READS_OF.get(kind)
    if found is None:
        found = _READS_OF[kind] = tuple(_reads_of(kind))
    return found


def _reads_of(kind):
    for name in dir(kind):
        if name.startswith("_") or name in LEFT_OUT:
            continue
        member = inspect.getattr_static(kind, name)
        if type(member).__name__ == "getset_descriptor":
            yield name, False
        elif type(member).__name__ == "method_descriptor" and (name.startswith(READING) or name.endswith("_effective")):
            yield name, True


API = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "api")
_TYPE = re.compile(r"^(class|interface|static) (\w+) ")
_LINKS = re.compile(r"^\s+(base|interfaces) (.+)$")
_READS = re.compile(r"^\s+(?:(?:shared|split)\s+)*s?method (\w+) \w+ \((.*)\) -> \S+ reads$")


Declared = collections.namedtuple("Declared", "reads kinds")


def _described_lines():
    """The lines of the descriptions (comments cut off): (type name, None) where a type begins,
    (type name, line) for each line of its block, (None, line) for a line outside any."""
    for path in sorted(glob.glob(os.path.join(API, "**", "*.zkd"), recursive=True)):
        name = None
        with open(path) as lines:
            for line in lines:
                line = line.split("#", 1)[0].rstrip()
                match = _TYPE.match(line)
                if match:
                    name = match.group(2)
                    yield name, None
                    continue
                if name is not None and not line.startswith(" "):
                    name = None if line else name
                yield (name, line) if name is not None and line else (None, line)


def _params(declared):
    """The types of a member's parameters, as its description lists them."""
    return [p.split(":")[1].strip() for p in declared.split(",") if p.strip()]


def group(table, which, groups):
    """The entries of a table of types whose names fall into group `which` of `groups` (by a hash
    of the name), so that a sweep over the table runs as cases that parallel workers share."""
    return {name: found for name, found in table.items() if zlib.crc32(name.encode()) % groups == which}


def declared_reads():
    """What the descriptions declare: `reads`, {type name: [(method, [parameter types])]}, the
    overloads declared as reading, a type's own with those of its bases and interfaces; `kinds`,
    {type name: the names of the type, its bases and its interfaces}."""
    own, links = {}, {}
    for name, line in _described_lines():
        if line is None:
            own.setdefault(name, [])
            links.setdefault(name, [])
            continue
        if name is None:
            continue
        match = _LINKS.match(line)
        if match:
            links[name] += match.group(2).split()
            continue
        match = _READS.match(line)
        if match:
            own[name].append((match.group(1), _params(match.group(2))))

    def kinds(name, seen):
        if name not in seen and name in own:
            seen.append(name)
            for other in links[name]:
                kinds(other, seen)
        return seen
    every = {name: kinds(name, []) for name in own}
    reads = {name: [read for kind in every[name] for read in own[kind]] for name in own}
    return Declared({name: found for name, found in reads.items() if found}, every)


_CHANGE_SETTER = re.compile(r"^\s+(?:shared\s+)?property (\w+) get_\w+ set_\w+ -> (\S+)$")
_CHANGE_METHOD = re.compile(r"^\s+(?:(?:shared|split)\s+)*method (\w+) (\w+) \((.*)\) -> \S+$")
_CHANGE_ITEMS = re.compile(r"^\s+(?:items (\w+) assign|collection \S+ (\w+) assign)\b")
_GENERIC_ELEMENT = re.compile(r"^element ([0-9A-F]{8}) (\w+)$")
# The members that copy what they are given (the clones, CopyTo) admit nothing.
_COPIES = re.compile(r"Clone|CopyTo$")


def declared_changes():
    """{type name: [(member, [parameter types])]}, a setter as [its type], an item store named
    "[]"; and {generic ID: element type name}; and the names of the model's described types."""
    members, elements, types = {}, {}, set()
    for name, line in _described_lines():
        if line is None:
            types.add(name)
            members.setdefault(name, [])
            continue
        if name is None:
            element = _GENERIC_ELEMENT.match(line)
            if element:
                elements[element.group(1)] = element.group(2)
            continue
        setter, method, items = _CHANGE_SETTER.match(line), _CHANGE_METHOD.match(line), _CHANGE_ITEMS.match(line)
        if setter:
            members[name].append((setter.group(1), [setter.group(2)]))
        elif method and not _COPIES.search(method.group(2)):
            members[name].append((method.group(1), _params(method.group(3))))
        elif items:
            members[name].append(("[]", [items.group(1) or items.group(2)]))
    return members, elements, types


# Two values a parameter of each kind is given (where none is named, None).
_VALUES = {"int32": (0, 2), "uint32": (0, 2), "uint64": (0, 2), "float": (0.0, 1.5), "double": (0.0, 1.5),
           "exact_float": (0.0, 1.5), "exact_double": (0.0, 1.5), "str": ("Sheet1", "B2"), "bool": (False, True),
           "object": (None, 1.0), "bytes": (b"", b"x")}


def _argument(kind, second, met, named):
    """An argument for a parameter of the kind: a value, a list for a by-reference one, a stream, a
    member of an enumeration, or an object met in the walk whose type has or lists that name."""
    if kind.startswith("ref "):
        return [_argument(kind[4:], second, met, named)]
    if kind in _VALUES:
        return _VALUES[kind][second]
    if kind == "stream":
        return io.BytesIO()
    found = named.get(kind)
    if isinstance(found, type) and issubclass(found, enum.Enum):
        return list(found.__members__.values())[second % len(found.__members__)]
    for value in met.get(kind, ()):
        return value
    return None


def _call_reads(value, declared, met, named):
    for name, params in declared.reads.get(type(value).__name__, ()):
        for second in (0, 1):
            try:
                getattr(value, name)(*[_argument(kind, second, met, named) for kind in params])
            except Exception:
                pass


def _names(module, found, seen):
    """Every type of the modules under `module`, by name."""
    if id(module) in seen:
        return
    seen.add(id(module))
    for name in dir(module):
        value = getattr(module, name, None)
        if isinstance(value, type):
            found.setdefault(name, value)
        elif type(value).__name__ == "module" and value.__name__.startswith("zelkor."):
            _names(value, found, seen)


def walk(root, limit=200000, items=64, trace=None, declared=None, met=None, texts=None, paths=None):
    """Reads everything reachable from the root, each object once; the number of objects read.
    `trace(path)` is told the path of each object as it is met. With `declared` (declared_reads()),
    each object met is also given every reading overload of its type, once the walk is over (its
    arguments may be objects met anywhere). `met`, a dict, is filled with the objects met by the
    names of their types, bases and interfaces (`declared` must then be given, for those names).
    `texts`, a set, is given every text read; `paths`, a dict, the path of the first object of each
    type met, by the type's name (see `reach`)."""
    seen = set()
    pending = [(root, "root")]
    count = 0
    calls = met is None
    met, objects = {} if met is None else met, []
    while pending and count < limit:
        value, path = pending.pop()
        if not _ours(value):
            continue
        try:
            if value in seen:
                continue
            seen.add(value)
        except TypeError:
            pass
        count += 1
        if trace:
            trace(path)
        kind = type(value)
        if paths is not None:
            paths.setdefault(kind.__name__, path)
        if declared is not None:
            objects.append(value)
            for name in declared.kinds.get(kind.__name__, ()):
                met.setdefault(name, []).append(value)
        for name, call in _reads(kind):
            try:
                got = getattr(value, name)
                if call:
                    got = got()
            except Exception:
                continue
            if texts is not None and isinstance(got, str):
                texts.add(got)
            pending.append((got, path + "." + name))
        try:
            length = len(value)
        except Exception:
            continue
        for i in range(min(length, items)):
            try:
                pending.append((value[i], f"{path}[{i}]"))
            except Exception:
                break
    if declared is not None and calls:
        named = {}
        import zelkor.zeduva
        _names(zelkor.zeduva, named, set())
        for value in objects:
            _call_reads(value, declared, met, named)
    return count


_STEP = re.compile(r"\.(\w+)|\[(\d+)\]")


def reach(root, path):
    """The object at a path that `walk` gave (from "root"), read again from the root."""
    value = root
    for name, index in _STEP.findall(path[len("root"):]):
        if index:
            value = value[int(index)]
            continue
        got = getattr(value, name)
        value = got() if dict(_reads(type(value))).get(name) else got
    return value
