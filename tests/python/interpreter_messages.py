"""The interpreter's own messages that changed between the Python versions built for, as the
interpreter that runs the tests' code words them. conftest sets VERSION, (major, minor) of that
interpreter, before any test module is loaded."""

VERSION = None


def noargs(qualified_name):
    """A method that takes no arguments was given some: from 3.9 on the message names its class."""
    name = qualified_name if VERSION >= (3, 9) else qualified_name.rpartition(".")[2]
    return f"{name}() takes no arguments"


def nokeywords(qualified_name):
    """A method that takes no arguments was given keywords: from 3.9 on the message names its class."""
    name = qualified_name if VERSION >= (3, 9) else qualified_name.rpartition(".")[2]
    return f"{name}() takes no keyword arguments"


def too_many_keywords(function, most, given):
    """More keywords than the argument format takes, and no positional argument: from 3.7 on the
    message says they were keyword arguments; function is None where the format names none."""
    kind = "keyword " if VERSION >= (3, 7) else ""
    return (f"{function + '()' if function else 'function'} takes at most {most} {kind}argument"
            f"{'' if most == 1 else 's'} ({given} given)")


def unbound_needs_argument(type_name, method):
    """A method descriptor of the type (its full name) called without an instance."""
    if VERSION >= (3, 9):
        return f"unbound method {type_name.rpartition('.')[2]}.{method}() needs an argument"
    return f"descriptor '{method}' of '{type_name}' object needs an argument"


def method_wrong_self(method, type_name, other):
    """A method descriptor of one type applied to an object of another."""
    if VERSION >= (3, 8):
        return f"descriptor '{method}' for '{type_name}' objects doesn't apply to a '{other}' object"
    return f"descriptor '{method}' requires a '{type_name}' object but received a '{other}'"


def attribute_wrong_object(attribute, type_name, other):
    """A getter or setter of one type applied to an object of another."""
    article = "a " if VERSION >= (3, 8) else ""
    return f"descriptor '{attribute}' for '{type_name}' objects doesn't apply to {article}'{other}' object"


def missing_argument(function, argument, position):
    """A required argument was not given; function is None where the argument format names none."""
    if VERSION < (3, 7):
        return f"Required argument '{argument}' (pos {position}) not found"
    return f"{function + '()' if function else 'function'} missing required argument '{argument}' (pos {position})"


def not_subscriptable(type_name):
    """An object without item access was indexed."""
    if VERSION < (3, 7):
        return f"'{type_name}' object does not support indexing"
    return f"'{type_name}' object is not subscriptable"


def timedelta_repr(days=0, seconds=0, microseconds=0):
    """repr of a time span (normalised fields): positional before 3.7, by keyword from 3.7 on."""
    if VERSION < (3, 7):
        fields = [days, seconds, microseconds]
        while len(fields) > 1 and fields[-1] == 0:
            fields.pop()
        return f"datetime.timedelta({', '.join(map(str, fields))})"
    import datetime
    return repr(datetime.timedelta(days, seconds, microseconds))
