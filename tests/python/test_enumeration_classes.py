"""Every enumeration of both modules is the class that the enum module's functional form makes of
its members on the interpreter in use: compared with one made by it in the same process, entry
by entry and member by member, in what each member prints and does. The modules make them
without the functional form, unless the enum module makes its probe otherwise."""
import pytest

# Collects the enumeration classes of both modules and their namespace modules.
PRELUDE = """
import copy, enum, pickle, sys, types

def enumerations():
    import zelkor.bytepipe, zelkor.zeduva
    found, seen, modules = [], set(), [zelkor.bytepipe, zelkor.zeduva]
    while modules:
        module = modules.pop(0)
        for value in vars(module).values():
            if isinstance(value, types.ModuleType) and value.__name__.startswith(module.__name__ + "."):
                modules.append(value)
            elif isinstance(value, enum.EnumMeta) and value not in seen:
                seen.add(value)
                found.append(value)
    return found
"""

# What the modules add to the class the functional form makes: the castable marker, then the
# eight built-ins.
ADDED = ["_zelkor_clr_castable_obj", "_type_of", "_cast_to", "_cast_from", "_reinterpret_obj", "_as_uni_enum",
         "_cast_as", "_is_assignable", "get_type"]


# Each compares the classes as the import made them, before any use adds to their tables.
@pytest.mark.fresh_process
def test_every_enumeration_is_the_class_the_functional_form_makes(build):
    out = build.run(prelude=PRELUDE, code=f"""
        ADDED = {ADDED!r}

        def shape(cls, value):
            # A value of the class's namespace, the class and its members by mark.
            if value is cls:
                return "<class>"
            if isinstance(value, cls):
                return ("<member>", type(value) is cls, value._name_)
            if type(value) in (list, tuple):
                return (type(value), [shape(cls, item) for item in value])
            if isinstance(value, dict):
                return (type(value), [(shape(cls, k), shape(cls, v)) for k, v in value.items()])
            if isinstance(value, types.MethodType):
                return ("<method>", value.__func__, shape(cls, value.__self__))
            return (type(value), value)

        def outcome(cls, action):
            # What an action gives: a result by its type, value and texts, or the exception raised.
            try:
                result = action()
            except Exception as error:
                return ("raised", type(error), str(error))
            if isinstance(result, cls):
                return ("member", type(result) is cls, int(result), repr(result), str(result))
            return ("value", type(result), result if not hasattr(result, "__next__") else list(result))

        def behaviour(cls):
            # The class's own texts and protocols, then each member's, with its neighbour and its
            # value combined as a Flag combines them.
            members = list(cls.__members__.values())
            values = [m._value_ for m in members]
            found = [("class", repr(cls), str(cls), len(cls), [m._name_ for m in cls], [m._name_ for m in reversed(cls)],
                      list(cls.__members__), sorted(set(dir(cls)) - set(ADDED)))]
            strangers = [0, -5, max(values) + 1, max(values) * 2 + 1, (1 << 31) - 1, 1 << 40]
            for value in values + strangers:
                found.append(("value", value, outcome(cls, lambda: cls(value))))
            for index, m in enumerate(members):
                n = members[(index + 1) % len(members)]
                found.append((m._name_, [outcome(cls, action) for action in (
                    lambda: m, lambda: cls[m._name_], lambda: m.name, lambda: m.value, lambda: hash(m),
                    lambda: m in cls, lambda: format(m), lambda: format(m, ">40"), lambda: format(m, "d"),
                    lambda: "%s|%r|%d" % (m, m, m), lambda: "{{}}".format(m), lambda: m | n, lambda: m & n,
                    lambda: m ^ n, lambda: ~m, lambda: m | 1 << 20, lambda: cls(m._value_ | n._value_),
                    lambda: n in m if isinstance(m, enum.Flag) else None, lambda: copy.copy(m) is m,
                    lambda: copy.deepcopy(m) is m, lambda: pickle.loads(pickle.dumps(m)),
                    lambda: list(m) if sys.version_info >= (3, 11) and isinstance(m, enum.Flag) else None,
                    lambda: len(m) if sys.version_info >= (3, 11) and isinstance(m, enum.Flag) else None)]))
            return found

        # The functional form names the module by the globals of the frame that runs an extension
        # module's initialisation: the import system's.
        import_module = sys.modules["_frozen_importlib"].__name__
        classes = enumerations()
        made_by_import = {{c for base in (enum.IntEnum, enum.IntFlag) for c in base.__subclasses__()
                          if c.__module__ == import_module}}
        print(set(classes) == made_by_import, sorted(set(c.__bases__[0].__name__ for c in classes)))
        mismatches = []
        for cls in classes:
            base = cls.__bases__[0]
            reference = base(cls.__name__, [(n, m._value_) for n, m in cls.__members__.items()], module=cls.__module__)
            own = list(vars(cls).items())
            made = [(k, shape(cls, v)) for k, v in own if k not in ADDED]
            wanted = [(k, shape(reference, v)) for k, v in vars(reference).items()]
            checks = [
                ("metaclass, base, names", (type(cls), cls.__bases__, cls.__name__, cls.__qualname__, cls.__module__),
                 (type(reference), (base,), reference.__name__, reference.__qualname__, import_module)),
                ("namespace", made, wanted),
                ("added last", [k for k, v in own[len(wanted):]], ADDED),
                ("castable marker", vars(cls)["_zelkor_clr_castable_obj"], Ellipsis),
                ("members' namespaces", [[(k, shape(cls, v)) for k, v in vars(m).items()] for m in cls.__members__.values()],
                 [[(k, shape(reference, v)) for k, v in vars(m).items()] for m in reference.__members__.values()]),
                ("behaviour", behaviour(cls), behaviour(reference)),
            ]
            for what, got, expected in checks:
                if got != expected:
                    mismatches.append((cls.__name__, what))
        print(sorted(c.__name__ for c in classes if c.__name__ in ("LoadFormat", "FileMode", "SeekOrigin", "ShapeType")))
        print(mismatches)
    """).stdout.splitlines()
    assert out[0] == "True ['IntEnum', 'IntFlag']"
    assert out[1] == "['FileMode', 'LoadFormat', 'SeekOrigin', 'ShapeType']"
    assert out[2] == "[]"


@pytest.mark.fresh_process
@pytest.mark.parametrize("changed", [False, True], ids=["as-is", "changed"])
def test_the_functional_form_makes_the_probe_and_only_a_changed_one_makes_every_class(build, changed):
    out = build.run(prelude=PRELUDE, code=f"""
        made, create = [], enum.EnumMeta._create_

        def _create_(cls, class_name, *args, **kwargs):
            made.append(class_name)
            result = create(cls, class_name, *args, **kwargs)
            if {changed}:
                type.__setattr__(result, "changed", True)
            return result

        enum.EnumMeta._create_ = _create_
        classes = enumerations()
        print(sorted(set(made)) == sorted(set(["LayoutProbe"] + [c.__name__ for c in classes] * {changed})),
              [c.__name__ for c in classes if vars(c).get("changed") != ({changed} or None)])
    """).stdout
    assert out == "True []\n"
