"""Helpers that the math tests' code imports in its interpreter: the math module and its text type,
and what those tests read of elements, blocks and the managed entries a call reaches."""
import io

import zelkor.zeduva as z
from probe import attempt, calls, recorded

m = z.mathtext
T = m.MathematicalText


def entries(call):
    """attempt(call) and the managed entries of the API classes it reached, without their
    "WrpCs_" prefix and argument lists."""
    return calls(call, arguments=False)


def values(elements):
    """Each element's value where it is text, else the name of its type."""
    return [e.value if isinstance(e, T) else type(e).__name__ for e in elements]


def shape(e):
    """Text as its value, a construct as its class and its children's shapes, in order."""
    if e is None or isinstance(e, T):
        return repr(None if e is None else e.value)
    return type(e).__name__ + "(" + ", ".join(shape(c) for c in e.get_children()) + ")"


def put(target, index, value):
    target[index] = value


def drop(target, index):
    del target[index]


def mathml(target):
    """What write_as_math_ml returns and the MathML it wrote."""
    stream = io.BytesIO()
    done = target.write_as_math_ml(stream)
    return done, stream.getvalue().decode()
