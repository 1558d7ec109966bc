"""The animation module as its initialisation builds it: its enumerations and its classes and
interfaces checked against the module's tables (type IDs, interface sets, markers, bases, registry
entries, the order of creation and registration), the other modules' types readied before its
own, every failing step with its code and chained message followed by a successful import, and
the static fields installed right after their class.

The tables name every type of the module; the types that this tree does not describe yet are left
out of the checks, and the checks that need them wait for them."""
import ast

import pytest

import module_checks
from module_checks import ROOT, type_error

# The classes and interfaces in the order of their registration: (name, kind, type ID, both
# interface sets).
REGISTRATIONS = [
    ("AnimationTimeLine", "class", "DF26DF0A", "IAnimationTimeLine"),
    ("Behavior", "class", "B6093EC2", "IBehavior"),
    ("BehaviorCollection", "class", "58C4A881", "IBehaviorCollection _IterableWrapper"),
    ("BehaviorFactory", "class", "5A067C2A", "IBehaviorFactory"),
    ("BehaviorProperty", "class", "E936FBC9", "IBehaviorProperty"),
    ("BehaviorPropertyCollection", "class", "771018C8", "IBehaviorPropertyCollection _IterableWrapper"),
    ("ColorEffect", "class", "58C3DEA8", "IBehavior IColorEffect"),
    ("ColorOffset", "class", "22146842", "IColorOffset"),
    ("CommandEffect", "class", "E29D4050", "IBehavior ICommandEffect"),
    ("Effect", "class", "CDD19AAD", "IEffect"),
    ("FilterEffect", "class", "856FA490", "IBehavior IFilterEffect"),
    ("IBehavior", "interface", "F78B1F7A", ""),
    ("IBehaviorCollection", "interface", "39E03420", "_IterableWrapper"),
    ("IBehaviorFactory", "interface", "439AF624", ""),
    ("IBehaviorProperty", "interface", "48E65CEF", ""),
    ("IBehaviorPropertyCollection", "interface", "B67A132C", "_IterableWrapper"),
    ("IColorEffect", "interface", "D1A792EB", "IBehavior"),
    ("IColorOffset", "interface", "EB8ACDB4", ""),
    ("ICommandEffect", "interface", "1B8FB730", "IBehavior"),
    ("IEffect", "interface", "2C45E9D3", ""),
    ("IFilterEffect", "interface", "B4634CE9", "IBehavior"),
    ("IMotionCmdPath", "interface", "A2E4C705", ""),
    ("IMotionEffect", "interface", "329E3955", "IBehavior"),
    ("IMotionPath", "interface", "58175F84", "_IterableWrapper"),
    ("IPoint", "interface", "DFB271BB", ""),
    ("IPointCollection", "interface", "C1B788AC", "_IterableWrapper"),
    ("IPropertyEffect", "interface", "A319E962", "IBehavior"),
    ("IRotationEffect", "interface", "508DFFB3", "IBehavior"),
    ("IScaleEffect", "interface", "244B5406", "IBehavior"),
    ("ISequence", "interface", "E4F07F21", "_IterableWrapper"),
    ("ISequenceCollection", "interface", "6AFCB763", "_IterableWrapper"),
    ("ISetEffect", "interface", "1E6F2775", "IBehavior"),
    ("ITextAnimation", "interface", "80D9FDF5", ""),
    ("ITextAnimationCollection", "interface", "0E4993B9", "_IterableWrapper _IColWrapper"),
    ("ITiming", "interface", "FBCFE027", ""),
    ("MotionCmdPath", "class", "1BFA013F", "IMotionCmdPath"),
    ("MotionEffect", "class", "D332828B", "IBehavior IMotionEffect"),
    ("MotionPath", "class", "79F9D533", "IMotionPath _IterableWrapper"),
    ("Point", "class", "86C4DB18", "IPoint"),
    ("PointCollection", "class", "C87B85AC", "IPointCollection _IterableWrapper"),
    ("PropertyEffect", "class", "02620329", "IBehavior IPropertyEffect"),
    ("RotationEffect", "class", "519764CA", "IBehavior IRotationEffect"),
    ("ScaleEffect", "class", "1DCCAB4D", "IBehavior IScaleEffect"),
    ("Sequence", "class", "85CADAE5", "ISequence _IterableWrapper"),
    ("SequenceCollection", "class", "6BE08E33", "ISequenceCollection _IterableWrapper"),
    ("SetEffect", "class", "B7E8374A", "IBehavior ISetEffect"),
    ("TextAnimation", "class", "69B65F39", "ITextAnimation"),
    ("TextAnimationCollection", "class", "F7E79126", "ITextAnimationCollection _IterableWrapper _IColWrapper"),
    ("Timing", "class", "FA221CC6", "ITiming"),
]

# The enumerations in the order of their creation: (name, type ID).
ENUMERATIONS = [
    ("AfterAnimationType", "00618663"), ("BehaviorAccumulateType", "A6866D67"), ("BehaviorAdditiveType", "503DE7D8"),
    ("BuildType", "B43BBEC9"), ("ColorDirection", "BAF71A80"), ("ColorSpace", "23A9E268"),
    ("CommandEffectType", "4ACC3DD0"), ("EffectChartMajorGroupingType", "8DC3A6CA"),
    ("EffectChartMinorGroupingType", "714799F1"), ("EffectFillType", "120E3D73"), ("EffectPresetClassType", "BE46ADCB"),
    ("EffectRestartType", "3ABF2EB1"), ("EffectSubtype", "21B881CC"), ("EffectTriggerType", "2549057C"),
    ("EffectType", "759311E0"), ("FilterEffectRevealType", "F456BD8C"), ("FilterEffectSubtype", "89E37123"),
    ("FilterEffectType", "DD80D357"), ("MotionCommandPathType", "9E403C92"), ("MotionOriginType", "88734E3F"),
    ("MotionPathEditMode", "B63181F7"), ("MotionPathPointsType", "BEF274B6"), ("PropertyCalcModeType", "4B2EEB29"),
    ("PropertyValueType", "2E3432EB"),
]

# The Python bases other than object: the eight behaviour classes derive from Behavior.
BASES = {name: "Behavior" for name in ("ColorEffect", "CommandEffect", "FilterEffect", "MotionEffect", "PropertyEffect",
                                      "RotationEffect", "ScaleEffect", "SetEffect")}

# The Python names of the other modules' types that the interface sets name.
FOREIGN = {"IAnimationTimeLine": "zelkor.zeduva.IAnimationTimeLine",
           "_IterableWrapper": "zelkor.zeduva._wrpgen._interop._IterableWrapper",
           "_IColWrapper": "zelkor.zeduva._wrpgen._interop._IColWrapper"}

PRELUDE = module_checks.prelude("zelkor.zeduva.animation") + """
from probe import attempt
REGISTRATIONS, ENUMERATIONS = %r, %r
def handed(name, declared):
    return element("AnimationProbe", name, declared)
""" % (REGISTRATIONS, ENUMERATIONS)


def present(build):
    """The classes and interfaces this tree describes, in registration order, each with the names
    of its interface sets as the module holds them."""
    out = build.run(prelude=PRELUDE, code="""
        a = load().animation
        print([(n, sorted(i.__name__ for i in vars(a)[n].__dict__.get("_additional_interfaces", ())))
               for n, *_ in REGISTRATIONS if n in vars(a)])
    """).stdout
    return ast.literal_eval(out)


def test_the_module_holds_its_enumerations_and_types_in_order_with_their_markers(build):
    out = build.run(prelude=PRELUDE, code="""
        import enum
        z = load()
        a = z.animation
        lib = ctypes.PyDLL(z.__file__)
        print(a.__name__, a.__doc__, z.animation is a, type(a).__name__)
        # The module's dictionary keeps the order of creation and registration.
        print([n for n in vars(a) if not (n.startswith("__") and n.endswith("__"))])
        print_markers(a, REGISTRATIONS, type_of_symbol)
        for name, type_id in ENUMERATIONS:
            E = vars(a)[name]
            symbol = f"wrpPy_eypi_{type_id}_{name}"
            print(name, issubclass(E, enum.IntFlag), hasattr(lib, f"_Z{len(symbol)}{symbol}v"),
                  [m for m in ("_zelkor_clr_host", "_additional_interfaces", "_implicit_interfaces") if m in vars(E)],
                  vars(E)["_zelkor_clr_castable_obj"])
    """).stdout.splitlines()
    assert out[0] == "zelkor.zeduva.animation None True module"
    names = ast.literal_eval(out[1])
    types = [n for n in names if n not in dict(ENUMERATIONS)]
    # The enumerations first, all of them in their order, then the types of the table in theirs.
    assert names[:len(ENUMERATIONS)] == [e[0] for e in ENUMERATIONS]
    assert types == [r[0] for r in REGISTRATIONS if r[0] in types]
    expected = module_checks.markers("zelkor.zeduva.animation", REGISTRATIONS, BASES, types)
    expected += [f"{name} True True [] Ellipsis" for name, _ in ENUMERATIONS]
    assert out[2:] == expected


def test_the_module_holds_all_its_names(build):
    names = {name for name, _ in present(build)}
    missing = [r[0] for r in REGISTRATIONS if r[0] not in names]
    assert not missing
    out = module_checks.names(build, PRELUDE, "zelkor.zeduva.animation")
    assert out == [str(sorted([r[0] for r in REGISTRATIONS] + [e[0] for e in ENUMERATIONS]))]


def test_the_registry_gives_an_object_of_a_class_its_wrapper(build):
    # An object of each class, handed back as the first interface of its sets, comes back as the
    # class that the registry holds under "Zelkor.Zeduva.Animation." and the class name.
    out = build.run(prelude=PRELUDE, code="""
        z = load()
        a = z.animation
        for name, kind, _, sets in REGISTRATIONS:
            if kind != "class":
                continue
            first = sets.split()[0]
            made = attempt(lambda: handed(name, getattr(a, first, None) or getattr(z, first)))
            print(name, made if isinstance(made, str) else type(made).__name__)
    """).stdout.splitlines()
    assert len(out) == sum(1 for r in REGISTRATIONS if r[1] == "class")
    assert all(line.split(" ", 1)[1] == line.split(" ", 1)[0] for line in out), out


@pytest.mark.fresh_process
def test_the_other_modules_types_are_readied_first_then_the_own_in_registration_order(build):
    # A failure to ready one type stops the import there; the types readied before it stay ready
    # and show among the subclasses of object, the module's own in the order they were readied.
    types = present(build)
    foreign = []
    for _, sets in types:
        foreign += [name for name in sets if name in FOREIGN and name not in foreign]
    own = [name for name, _ in types]
    middle = own[len(own) // 2]
    faults = [FOREIGN[name] for name in foreign] + [f"zelkor.zeduva.animation.{middle}"]
    out = build.run(prelude=PRELUDE, code="""
        for fault in %r:
            os.environ["ZELKOR_INIT_FAULT"] = "ready:" + fault
            print(import_failure()[1], readied(), [n for n in %r if n in readied("zelkor.zeduva") + readied(
                "zelkor.zeduva._wrpgen._interop")])
    """ % (faults, list(FOREIGN))).stdout.splitlines()
    # The foreign types in the order the sets first name them, before any own type.
    assert out[:-1] == [f"{type_error(-1015, FOREIGN[name])} [] {foreign[:k]}" for k, name in enumerate(foreign)]
    before = [name for name in own[:own.index(middle)] if name not in BASES]
    assert out[-1] == f"{type_error(-1015, 'zelkor.zeduva.animation.' + middle)} {before} {foreign}"


A = "zelkor.zeduva.animation"
TYPE = "ITextAnimationCollection"

# (the step that fails, for which type or module, the chain below the root's error)
FAILURES = [
    ("create", A, [("ImportError", f"Module initialization internal error (-1003) <{A}>")]),
    ("ready", f"{A}.{TYPE}", [type_error(-1015, f"{A}.{TYPE}")]),
    ("build", f"{A}.AfterAnimationType", [type_error(-1013, f"{A}.AfterAnimationType")]),
    ("build", f"{A}.PropertyValueType", [type_error(-1013, f"{A}.PropertyValueType")]),
    # the builder's own steps name the class by its bare name, the module's by its dotted one
    ("castable", f"{A}.EffectType", [type_error(-1013, f"{A}.EffectType"), type_error(-1021, "EffectType")]),
    ("builtin", f"{A}.CommandEffectType",
     [type_error(-1013, f"{A}.CommandEffectType"), type_error(-1020, "CommandEffectType", "_type_of")]),
    ("add", f"{A}.CommandEffectType", [type_error(-1014, A, f"{A}.CommandEffectType")]),
    ("additional", f"{A}.{TYPE}", [type_error(-1017, f"{A}.{TYPE}")]),
    ("implicit", f"{A}.{TYPE}", [type_error(-1018, f"{A}.{TYPE}")]),
    ("host", f"{A}.{TYPE}", [type_error(-1016, f"{A}.{TYPE}")]),
    ("castable", f"{A}.{TYPE}", [type_error(-1021, f"{A}.{TYPE}")]),
    ("add", f"{A}.{TYPE}", [type_error(-1014, A, f"{A}.{TYPE}")]),
    ("static", f"{A}.BehaviorProperty", [type_error(-1020, f"{A}.BehaviorProperty", "ppt_x")]),
    # the root's own static fields come through the same installer
    ("static", "zelkor.zeduva.InterruptionToken", [type_error(-1020, "zelkor.zeduva.InterruptionToken", "none")]),
]


@pytest.mark.fresh_process
def test_each_failing_step_raises_its_chained_import_error_and_a_later_import_succeeds(build):
    types = dict(present(build))
    # A step of a type that this tree does not describe, or of an interface set it does not have yet, waits.
    rows = [(step, name, chain) for step, name, chain in FAILURES
            if not (name == f"{A}.BehaviorProperty" and "BehaviorProperty" not in types)
            and not (step in ("additional", "implicit") and not types.get(TYPE))]
    out, expected = module_checks.failing_steps(build, PRELUDE, rows, """
        os.environ["ZELKOR_INIT_FAULT"] = "key:%s.%s"
        print(import_failure())
        del os.environ["ZELKOR_INIT_FAULT"]
        z = load()
        T = vars(z.animation)["%s"]
        print(T.__name__, T._zelkor_clr_host, z.InterruptionToken.none == z.InterruptionToken.none,
              repr(z.animation.EffectType.FADE), z.animation.CommandEffectType.VERB._cast_from(None))
    """ % (A, TYPE, TYPE), linked=True)
    assert out[:-2] == expected
    # Exhausted memory while the registry key is made ends the import as a failing step does.
    assert out[-2] == str([ROOT, ("MemoryError", "")])
    assert out[-1] == f"{TYPE} None True <EffectType.FADE: 39> <CastResult status=0 value=None>"


@pytest.mark.fresh_process
def test_a_failing_builder_fails_the_import_with_its_own_error_as_the_cause(build):
    # The builder's own error: the enum module's IntFlag refuses to make EffectSubtype.
    out = build.run(prelude=PRELUDE, code="""
        import enum
        real = refuse_enumeration("EffectSubtype")
        print(import_failure(linked=True))
        enum.IntFlag = real
        a = load().animation
        print(repr(a.EffectSubtype.WHEEL8), a.EffectSubtype.__bases__ == (real,))
    """).stdout.splitlines()
    assert out == [str(([ROOT, type_error(-1013, f"{A}.EffectSubtype"), ("ValueError", "no EffectSubtype")], True)),
                   "<EffectSubtype.WHEEL8: 49> True"]
