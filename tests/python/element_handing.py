"""Helpers for the chart element tests, imported by the code they run (in a warm worker, or in a
fresh interpreter for a test marked fresh_process): a chart element handed to Python as a
property's result would be, and what a type's host state makes of an attempt to create a wrapper."""
import ctypes

import probe


def handed(name, declared):
    """A new object of the chart model class `name`, converted as a result of the interface
    `declared`."""
    element = probe.managed("Element", ctypes.c_int, ctypes.c_char_p, ctypes.POINTER(probe.Out),
                            cls="Zelkor.WrpGen.Testing.ChartsProbe")
    return probe.handed(element, declared, name.encode())


def legend_with_entries(count):
    """A new legend with `count` entries, converted as a result of ILegend."""
    import zelkor.zeduva as z
    with_entries = probe.managed("WithEntries", ctypes.c_int, ctypes.c_int, ctypes.POINTER(probe.Out),
                                 cls="Zelkor.WrpGen.Testing.LegendProbe")
    return probe.handed(with_entries, z.charts.ILegend, count)


def print_surfaces(names):
    """Prints a line per named type of the charts namespace: its name, its Python base, its sorted
    additional interfaces (None where it has none), whether its implicit ones are the same and what
    calling it gives; then a line of its public members in table order."""
    import zelkor.zeduva as z
    for name in names:
        T = getattr(z.charts, name)
        sets = vars(T).get("_additional_interfaces")
        print(name, T.__base__.__name__, sorted(i.__name__ for i in sets) if sets else None,
              sets == vars(T).get("_implicit_interfaces"), probe.attempt(T))
        print([n for n in vars(T) if not n.startswith("_")])


def host_state(T):
    """"valid" when creating a wrapper of T fails only for want of a constructor; else "own" or
    "referenced" (the binding failure lies in another type) and the managed class that failed."""
    try:
        T()
    except TypeError as error:
        chain = probe.chain(error)
    if chain == [("TypeError", "type has no available constructor")]:
        return "valid"
    kind = "referenced" if chain[0][1] == "one or more refereced type is not initialized" else "own"
    return f"{kind} {chain[-1][1].split(chr(39))[1].split(' ')[0].rsplit('.', 1)[1]}"


def refused_host_states(build, prelude, names, wrappers, refused, states):
    """What host_state gives for each named type of the charts namespace (`c` of the prelude, which
    imports host_state) with the managed entries of `refused` missing, and what `states` says it
    should give. `wrappers` gives each key of `refused` its entry ("WrpCs_Legend_1A35C08D.get_X"
    below the charts namespace); `states` is "valid", "own KEY" or "referenced KEY" per type,
    comma-separated, a KEY standing for its entry's binding class."""
    env = build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=",".join(
        f"WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Charts.{wrappers[r]}" for r in refused))
    out = build.run(prelude=prelude, env=env, code="""
        print(", ".join(host_state(getattr(c, name)) for name in %r))
    """ % list(names)).stdout.splitlines()
    expected = [s.split(" ") for s in states.split(", ")]
    return out, [", ".join(" ".join(s[:1] + [wrappers[w].split(".")[0] for w in s[1:]]) for s in expected)]
