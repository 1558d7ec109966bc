"""What the enumeration tests check the same way, each from its own table: the values that the
argument converters pass and refuse; and how their tables write members."""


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
