"""A read-only audit of what a deck's API reaches, as an audit tool would walk it: every property
of every object met (what it gives walked in turn), the items of every collection, and the
methods that only read without arguments (get_..., create_..._effective, to_array). Nothing is
set and nothing is added; a read that is refused is passed by."""
import enum
import inspect

# Methods without arguments that read: their names begin or end so.
READING = ("get_", "create_theme_effective", "to_array")
# Reads that give what is not the deck's (a bitmap drawn, a new object of the framework) or walk
# out of it into the runtime's own objects.
LEFT_OUT = {"get_type", "get_thumbnail", "get_image", "instance", "_zelkor_clr_host", "_zelkor_clr_castable_obj"}


def _ours(value):
    kind = type(value)
    return kind.__module__.startswith("zelkor.") and not isinstance(value, enum.Enum)


def _reads(kind):
    for name in dir(kind):
        if name.startswith("_") or name in LEFT_OUT:
            continue
        member = inspect.getattr_static(kind, name)
        if type(member).__name__ == "getset_descriptor":
            yield name, False
        elif type(member).__name__ == "method_descriptor" and (name.startswith(READING) or name.endswith("_effective")):
            yield name, True


def walk(root, limit=200000, items=64, trace=None):
    """Reads everything reachable from the root, each object once; the number of objects read.
    `trace(path)` is told the path of each object as it is met."""
    seen = set()
    pending = [(root, "root")]
    count = 0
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
        for name, call in _reads(kind):
            try:
                got = getattr(value, name)
                if call:
                    got = got()
            except Exception:
                continue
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
    return count
