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
