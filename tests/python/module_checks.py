"""What the tests of a namespace module's initialisation share: the code that they run (`prelude`,
in a warm worker, or in a fresh interpreter for the tests marked fresh_process, such as those that
make a step fail) and what that code should print.

The module's initialisation has a test-build hook: ZELKOR_INIT_FAULT="step:name" makes that step
fail for that type or module, and the import raises the root's ImportError, chained to the step's
own ImportError, chained to the injected RuntimeError."""
import textwrap

# What the root module's import makes of a failure of its initialisation.
ROOT = ("ImportError", "One or more errors occurred while loading the module 'zelkor.zeduva' (-1006)")

PRELUDE = """
import ctypes, os
import probe
MODULE = %r
def load():
    import zelkor.zeduva as z
    return z
def module_file():
    # The root module's library, for its exported functions also while its import fails.
    import importlib.util, types
    return types.SimpleNamespace(__file__=importlib.util.find_spec("zelkor.zeduva").origin)
def library():
    return ctypes.PyDLL(module_file().__file__)
def exported(symbol, tail):
    return hasattr(library(), f"_Z{len(symbol)}{symbol}{tail}")
def readied(module=MODULE):
    # The static types of the module that have object as their base, in the order they were readied.
    return [t.__name__ for t in object.__subclasses__() if t.__module__ == module]
def import_failure(linked=False):
    # The chain of what the import raised; `linked`, with whether every error of it that has a
    # cause has it as its context too.
    try:
        load()
    except BaseException as error:
        links = []
        while error is not None:
            links.append(error)
            error = error.__cause__
        chain = probe.chain(links[0])
        return (chain, all(e.__cause__ is e.__context__ for e in links[:-1])) if linked else chain
    return "imported"
def fail_steps(steps, linked=False):
    # Prints import_failure() with each (step, name) failing in turn.
    for step, name in steps:
        os.environ["ZELKOR_INIT_FAULT"] = f"{step}:{name}"
        print(import_failure(linked))
def element(cls, name, declared):
    # An object of the model class `name`, made by the test probe `cls` and handed to Python as
    # the declared interface; None where the probe makes none.
    make = probe.managed("Element", ctypes.c_int, ctypes.c_char_p, ctypes.POINTER(probe.Out),
                         cls="Zelkor.WrpGen.Testing." + cls)
    wrap = library().fn_conv_clr_ifcimpl_to_py_ifcimpl
    wrap.restype, wrap.argtypes = ctypes.py_object, [ctypes.POINTER(probe.Out), ctypes.py_object]
    out = probe.Out()
    if make(name.encode(), ctypes.byref(out)) != 0:
        return None
    return wrap(ctypes.byref(out), declared)
def type_of_symbol(kind, type_id, name):
    return f"wrpPy_blts_{type_id}_{name}_000_type_of", "P7_objectS0_"
def host_state_symbol(kind, type_id, name):
    state = "get_aggregate_host_state" if kind == "class" else "invalidate"
    return f"wrpPy_uafn_{type_id}_{name}_{state}", "v"
def print_markers(module, registrations, symbol):
    # A line per registered type that the module holds: see module_checks.markers.
    for name, kind, type_id, sets in registrations:
        T = vars(module).get(name)
        if T is None:
            continue
        own = vars(T)
        stored = [own.get(a) for a in ("_additional_interfaces", "_implicit_interfaces")]
        print(name, T.__qualname__, T.__module__, T.__base__.__name__, exported(*symbol(kind, type_id, name)),
              sorted(i.__name__ for i in stored[0]) if stored[0] is not None else "-",
              stored[0] == stored[1] and stored[0] is not stored[1] if stored[0] is not None else stored,
              own.get("_zelkor_clr_host", "-"), own.get("_zelkor_clr_castable_obj", "-"))
def refuse_enumeration(refused):
    # Makes the enum module's IntFlag refuse to build the enumeration `refused`; returns the real one.
    import enum
    real = enum.IntFlag
    class Refusing(type(real)):
        def __call__(cls, value, names=None, **kw):
            if value == refused:
                raise ValueError(f"no {refused}")
            return real(value, names, **kw)
    class Fake(real, metaclass=Refusing):
        pass
    enum.IntFlag = Fake
    return real
"""


def prelude(module):
    """The code that a test of the module (its dotted name) runs first."""
    return PRELUDE % module


def markers(module, registrations, bases, shown=None):
    """What print_markers should print for registrations (name, kind, type ID, interface sets as
    one string) of the module (its dotted name): the name twice, the module, the Python base
    (`bases`, by name, else object), the symbol exported, the sorted interface set, the implicit
    set equal to the additional one but another object, no host and no castable marker. `shown`,
    where given, keeps the names the module held."""
    return [f"{name} {name} {module} {bases.get(name, 'object')} True "
            f"{sorted(sets.split()) if sets else '-'} {True if sets else [None, None]} None None"
            for name, _, _, sets in registrations if shown is None or name in shown]


def injected(step, name):
    return ("RuntimeError", f"injected failure of the {step} step for {name}")


def type_error(code, *names):
    return ("ImportError", f"Type initialization internal error ({code}) <{','.join(names)}>")


def failed_steps(failures, linked=False):
    """What fail_steps prints for failures (step, name, the chain between the root's error and the
    injected one)."""
    lines = []
    for step, name, below in failures:
        chain = [ROOT] + below + [injected(step, name)]
        lines.append(str((chain, True) if linked else chain))
    return lines


def failing_steps(build, prelude, failures, then, linked=False, first=""):
    """Runs `first`, then fail_steps for failures (step, name, the chain between the root's error
    and the injected one, or the message of the one ImportError between), then `then` with no
    failure injected. Returns what the run printed and what fail_steps should print."""
    code = (textwrap.dedent(first) + f"fail_steps({[f[:2] for f in failures]!r}, linked={linked})\n"
            + 'del os.environ["ZELKOR_INIT_FAULT"]\n' + textwrap.dedent(then))
    out = build.run(prelude=prelude, code=code).stdout.splitlines()
    rows = [(step, name, [("ImportError", below)] if isinstance(below, str) else below) for step, name, below in failures]
    return out, failed_steps(rows, linked)


def names(build, prelude, module):
    """The line that the module (its dotted name) prints of its names but the dunder ones, sorted."""
    return build.run(prelude=prelude, code=f"""
        M = load()
        for part in {module.split(".")[2:]!r}:
            M = getattr(M, part)
        print(sorted(n for n in vars(M) if not (n.startswith("__") and n.endswith("__"))))
    """).stdout.splitlines()
