"""What the enumeration tests check the same way, each from its own table: the values that the
argument converters pass and refuse, and the converters exported at each width; and how their
tables write members."""


def pairs(text):
    """The (name, value) pairs of members written "NAME=value NAME=value"."""
    return [(name, int(value)) for name, value in (item.split("=") for item in text.split())]


def arguments(build, prelude, cases, overflow_kind=False):
    """What the prelude's convert makes of each case's value and what it should make. A case is the
    arguments of convert before the value, the value as code, and what convert gives; an
    OverflowError is taken only by its kind where `overflow_kind`."""
    out = build.run(prelude=prelude, code=f"""
        for *args, value in {[case[:-1] for case in cases]!r}:
            r = attempt(lambda: convert(*args, eval(value)))
            print(r.split(":")[0] if {overflow_kind!r} and r.startswith("OverflowError") else r)
    """).stdout.splitlines()
    return out, [case[-1] for case in cases]


def converters_at_widths(build, prelude, rows):
    """A line per row (enumeration, width letter, whether it has an argument converter, whether it
    has a result converter): the enumeration, whether the root module exports an argument
    converter of the width just where the row says so, the same of the result converter, and the
    other widths of which it exports either. The prelude's IDS gives the type IDs."""
    return build.run(prelude=prelude, code="""
        for name, width, to_clr, to_py in %r:
            exported = probe.enum_exported(z, IDS[name], name, width)
            # a converter of another width would carry another letter
            others = [w for w in "ahi" if w != width and any(probe.enum_exported(z, IDS[name], name, w))]
            print(name, exported[0] == to_clr, exported[1] == to_py, others)
    """ % list(rows)).stdout.splitlines()
