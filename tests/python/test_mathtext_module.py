"""The math text module as its initialisation builds it: its enumerations and its classes and
interfaces in the order of their registration, checked against the module's one table (type IDs,
kinds, bases, interface sets, markers, registry entries), the foreign types its interface sets name,
and failing steps with their codes and messages.

The table names every class and interface of the module; the types that this tree does not
describe yet are left out of the checks."""
import pytest

from probe import binding_failure

ENUMS = ["MathDelimiterShape", "MathFractionTypes", "MathFunctionsOfOneArgument", "MathFunctionsOfTwoArguments",
         "MathHorizontalAlignment", "MathIntegralTypes", "MathJustification", "MathLimitLocations",
         "MathNaryOperatorTypes", "MathRowSpacingRule", "MathSpacingRules", "MathTopBotPositions",
         "MathVerticalAlignment"]

# The classes and interfaces in the order of their registration: (name, kind, type ID, both
# interface sets in their order).
REGISTRATIONS = [
    ("BaseScript", "class", "8B0FBF73", "IMathElement"),
    ("IMathAccent", "interface", "8E04C4B6", "IMathElement"),
    ("IMathAccentFactory", "interface", "124DA222", ""),
    ("IMathArray", "interface", "A953934D", "IMathElement"),
    ("IMathArrayFactory", "interface", "6D8F79E4", ""),
    ("IMathBar", "interface", "B1D81396", "IMathElement"),
    ("IMathBarFactory", "interface", "D52B3D24", ""),
    ("IMathBlock", "interface", "2979BB02", "IMathElementCollection IMathElement _IterableWrapper"),
    ("IMathBlockCollection", "interface", "B7D25F64", "_IterableWrapper"),
    ("IMathBlockFactory", "interface", "ED38AA2B", ""),
    ("IMathBorderBox", "interface", "B1A900DC", "IMathElement"),
    ("IMathBorderBoxFactory", "interface", "D5941BD0", ""),
    ("IMathBox", "interface", "35E6C2B5", "IMathElement"),
    ("IMathBoxFactory", "interface", "715E9635", ""),
    ("IMathDelimiter", "interface", "4BEF04FC", "IMathElement"),
    ("IMathDelimiterFactory", "interface", "1F238E01", ""),
    ("IMathElement", "interface", "E68AD8A6", ""),
    ("IMathElementCollection", "interface", "E84C9491", "_IterableWrapper"),
    ("IMathFraction", "interface", "8A9899FE", "IMathElement"),
    ("IMathFractionFactory", "interface", "F6BEAA0B", ""),
    ("IMathFunction", "interface", "3A232098", "IMathElement"),
    ("IMathFunctionFactory", "interface", "062DA2C1", ""),
    ("IMathGroupingCharacter", "interface", "9E2E00F2", "IMathElement"),
    ("IMathGroupingCharacterFactory", "interface", "82E9727A", ""),
    ("IMathLeftSubSuperscriptElement", "interface", "E7E38F71", "IMathElement"),
    ("IMathLimit", "interface", "7DD2B405", "IMathElement"),
    ("IMathLimitFactory", "interface", "F918855F", ""),
    ("IMathMatrix", "interface", "236DC45F", "IMathElement"),
    ("IMathMatrixFactory", "interface", "37BCD574", ""),
    ("IMathNaryOperator", "interface", "64008066", "IMathElement IMathNaryOperatorProperties"),
    ("IMathNaryOperatorFactory", "interface", "58862974", ""),
    ("IMathNaryOperatorProperties", "interface", "D5937934", ""),
    ("IMathParagraph", "interface", "1E9D1E45", "IMathBlockCollection _IterableWrapper"),
    ("IMathParagraphFactory", "interface", "02B47E68", ""),
    ("IMathPortion", "interface", "49DE2A45", ""),
    ("IMathRadical", "interface", "C806807D", "IMathElement"),
    ("IMathRadicalFactory", "interface", "E4761E14", ""),
    ("IMathRightSubSuperscriptElement", "interface", "64684D24", "IMathElement"),
    ("IMathRightSubSuperscriptElementFactory", "interface", "58AE6821", ""),
    ("IMathSubscriptElement", "interface", "2DB02388", "IMathElement"),
    ("IMathSubscriptElementFactory", "interface", "09004AA0", ""),
    ("IMathSuperscriptElement", "interface", "A0CF9BD2", "IMathElement"),
    ("IMathSuperscriptElementFactory", "interface", "FCE31E5A", ""),
    ("IMathematicalText", "interface", "4FD0484B", "IMathElement"),
    ("IMathematicalTextFactory", "interface", "3BA55D8A", ""),
    ("MathAccent", "class", "A727A9F4", "IMathElement IMathAccent"),
    ("MathAccentFactory", "class", "D3FB5970", "IMathAccentFactory"),
    ("MathArray", "class", "F82890DC", "IMathElement IMathArray"),
    ("MathArrayFactory", "class", "B4A89898", "IMathArrayFactory"),
    ("MathBar", "class", "C07DB325", "IMathElement IMathBar"),
    ("MathBarFactory", "class", "9CC2183E", "IMathBarFactory"),
    ("MathBlock", "class", "688A78CB", "IMathElement IMathBlock IMathElementCollection _IterableWrapper"),
    ("MathBlockFactory", "class", "84B32084", "IMathBlockFactory"),
    ("MathBorderBox", "class", "106DA9FD", "IMathElement IMathBorderBox"),
    ("MathBorderBoxFactory", "class", "0C3A852D", "IMathBorderBoxFactory"),
    ("MathBox", "class", "D4C80FA3", "IMathElement IMathBox"),
    ("MathBoxFactory", "class", "68B92D03", "IMathBoxFactory"),
    ("MathDelimiter", "class", "BAEB6F90", "IMathElement IMathDelimiter"),
    ("MathDelimiterFactory", "class", "86C18B5E", "IMathDelimiterFactory"),
    ("MathElementBase", "class", "628084A7", "IMathElement"),
    ("MathFraction", "class", "13365107", "IMathElement IMathFraction"),
    ("MathFractionFactory", "class", "C7BD0BF7", "IMathFractionFactory"),
    ("MathFunction", "class", "832245C3", "IMathElement IMathFunction"),
    ("MathFunctionFactory", "class", "97F191D5", "IMathFunctionFactory"),
    ("MathGroupingCharacter", "class", "8F69C3D8", "IMathElement IMathGroupingCharacter"),
    ("MathGroupingCharacterFactory", "class", "FB94835F", "IMathGroupingCharacterFactory"),
    ("MathLeftSubSuperscriptElement", "class", "06BE81FB", "IMathElement IMathLeftSubSuperscriptElement"),
    ("MathLimit", "class", "2C5FDA46", "IMathElement IMathLimit"),
    ("MathLimitFactory", "class", "E0FBC402", "IMathLimitFactory"),
    ("MathMatrix", "class", "9A54BACF", "IMathElement IMathMatrix"),
    ("MathMatrixFactory", "class", "66FFDBE2", "IMathMatrixFactory"),
    ("MathNaryOperator", "class", "6DA905F8", "IMathElement IMathNaryOperator IMathNaryOperatorProperties"),
    ("MathNaryOperatorFactory", "class", "C957BA8A", "IMathNaryOperatorFactory"),
    ("MathParagraph", "class", "8FEAAC55", "IMathParagraph IMathBlockCollection _IterableWrapper"),
    ("MathParagraphFactory", "class", "FB2DAF42", "IMathParagraphFactory"),
    ("MathPortion", "class", "E8289507", "IPortion ISlideComponent IPresentationComponent IMathPortion"),
    ("MathRadical", "class", "F96F612E", "IMathElement IMathRadical"),
    ("MathRadicalFactory", "class", "5DE1047A", "IMathRadicalFactory"),
    ("MathRightSubSuperscriptElement", "class", "8DA5B7FE", "IMathElement IMathRightSubSuperscriptElement"),
    ("MathRightSubSuperscriptElementFactory", "class", "69730EF0", "IMathRightSubSuperscriptElementFactory"),
    ("MathSubscriptElement", "class", "3446DE80", "IMathElement IMathSubscriptElement"),
    ("MathSubscriptElementFactory", "class", "48814837", "IMathSubscriptElementFactory"),
    ("MathSuperscriptElement", "class", "495FE9BA", "IMathElement IMathSuperscriptElement"),
    ("MathSuperscriptElementFactory", "class", "8D9E6498", "IMathSuperscriptElementFactory"),
    ("MathematicalText", "class", "76DD5CBB", "IMathElement IMathematicalText"),
    ("MathematicalTextFactory", "class", "9A4B1EF9", "IMathematicalTextFactory"),
]

# The Python bases that are not MathElementBase (for the element classes) or none.
BASES = {"MathPortion": "Portion", "MathSubscriptElement": "BaseScript", "MathSuperscriptElement": "BaseScript",
         "MathLeftSubSuperscriptElement": "BaseScript", "MathRightSubSuperscriptElement": "BaseScript"}

BUILT_INS = {"get_type", "_type_of", "_cast_to", "_cast_from", "_reinterpret_obj", "_cast_as", "_is_assignable"}

PRELUDE = """
import ctypes, enum, os
import probe
from probe import attempt, Out
REGISTRATIONS = %r
BUILT_INS = %r
def load():
    import zelkor.zeduva as z
    return z
def library():
    import importlib.util
    return ctypes.PyDLL(importlib.util.find_spec("zelkor.zeduva").origin)
def has(symbol, tail):
    return hasattr(library(), f"_Z{len(symbol)}{symbol}{tail}")
def described(T):
    # A type described by its identity alone shows the built-ins and nothing else.
    return any(not n.startswith("__") and n not in BUILT_INS and not n.startswith("_zelkor") and
               n not in ("_additional_interfaces", "_implicit_interfaces") for n in vars(T))
def handed(which, declared):
    # What MathElementsProbe.Make hands over, converted as a result of the interface `declared`.
    return probe.made("MathElementsProbe", which, declared)
def import_failure():
    try:
        load()
    except BaseException as error:
        return probe.chain(error)
    return "imported"
""" % (REGISTRATIONS, sorted(BUILT_INS))


def test_the_module_holds_its_enumerations_then_its_types_with_their_markers_and_sets(build):
    out = build.run(prelude=PRELUDE, code="""
        z = load()
        m = z.mathtext
        names = [n for n in vars(m) if not (n.startswith("__") and n.endswith("__"))]
        print(m.__name__, z.mathtext is m, [n for n in names if isinstance(getattr(m, n), enum.EnumMeta)])
        print([n for n in names if not isinstance(getattr(m, n), type)])
        print([n for n in names if not isinstance(getattr(m, n), enum.EnumMeta)] == [r[0] for r in REGISTRATIONS if r[0] in names])
        for name, kind, type_id, sets in REGISTRATIONS:
            T = vars(m).get(name)
            if T is None or not described(T):
                continue
            own = vars(T)
            stored = [own.get(a) for a in ("_additional_interfaces", "_implicit_interfaces")]
            state = "get_aggregate_host_state" if kind == "class" else "invalidate"
            print(name, T.__qualname__, T.__module__, T.__base__.__name__, has(f"wrpPy_uafn_{type_id}_{name}_{state}", "v"),
                  sorted(i.__name__ for i in stored[0]) if stored[0] is not None else "-",
                  stored[0] == stored[1] and stored[0] is not stored[1] if stored[0] is not None else stored,
                  own["_zelkor_clr_host"], own["_zelkor_clr_castable_obj"], T.__flags__ & (1 << 10) == 0)
    """).stdout.splitlines()
    shown = [line.split()[0] for line in out[3:]]
    assert out[:3] == [f"zelkor.zeduva.mathtext True {ENUMS}", "[]", "True"]
    expected = []
    for name, kind, type_id, sets in REGISTRATIONS:
        if name in shown:
            base = BASES.get(name, "MathElementBase" if kind == "class" and "IMathElement" in sets.split()
                             and name != "MathElementBase" else "object")
            expected.append(f"{name} {name} zelkor.zeduva.mathtext {base} True {sorted(sets.split()) if sets else '-'} "
                            f"{True if sets else [None, None]} None None True")
    assert out[3:] == expected
    assert {"IMathElement", "MathElementBase", "IMathElementCollection"} <= set(shown)


def test_the_registry_gives_the_registered_classes_under_their_managed_names(build):
    # An element comes back as the class registered under its managed type name when that class
    # lists the declared interface, and as the interface when its managed type is not registered.
    out = build.run(prelude=PRELUDE, code="""
        m = load().mathtext
        for which, declared in ((0, m.IMathElement), (1, m.IMathElement), (3, m.IMathElementCollection),
                                (0, m.IMathElementCollection)):
            print(type(handed(which, declared)).__name__)
    """).stdout.splitlines()
    assert out == ["MathElementBase", "IMathElement", "IMathElementCollection", "IMathElementCollection"]


# What the root module's import makes of a failure of the math text module's initialisation.
ROOT = ("ImportError", "One or more errors occurred while loading the module 'zelkor.zeduva' (-1006)")
MT = "zelkor.zeduva.mathtext"

# (the step that fails, for which type or module, the chain below the root's ImportError)
FAILURES = [
    ("create", MT, [f"Module initialization internal error (-1003) <{MT}>"]),
    ("ready", f"{MT}.IMathElement", [f"Type initialization internal error (-1015) <{MT}.IMathElement>"]),
    ("build", f"{MT}.MathNaryOperatorTypes", [f"Type initialization internal error (-1013) <{MT}.MathNaryOperatorTypes>"]),
    # an enumeration's own marker names the class by its bare name, under the builder's failure
    ("castable", f"{MT}.MathFractionTypes", [f"Type initialization internal error (-1013) <{MT}.MathFractionTypes>",
                                              "Type initialization internal error (-1021) <MathFractionTypes>"]),
    ("add", f"{MT}.MathVerticalAlignment", [f"Type initialization internal error (-1014) <{MT},{MT}.MathVerticalAlignment>"]),
    ("additional", f"{MT}.MathElementBase", [f"Type initialization internal error (-1017) <{MT}.MathElementBase>"]),
    ("implicit", f"{MT}.IMathElementCollection", [f"Type initialization internal error (-1018) <{MT}.IMathElementCollection>"]),
    ("host", f"{MT}.IMathElement", [f"Type initialization internal error (-1016) <{MT}.IMathElement>"]),
    ("castable", f"{MT}.MathElementBase", [f"Type initialization internal error (-1021) <{MT}.MathElementBase>"]),
    ("add", f"{MT}.IMathElementCollection", [f"Type initialization internal error (-1014) <{MT},{MT}.IMathElementCollection>"]),
]


@pytest.mark.fresh_process
def test_each_failing_step_raises_its_chained_import_error_and_a_later_import_succeeds(build):
    out = build.run(prelude=PRELUDE, code="""
        for step, name, _ in %r:
            os.environ["ZELKOR_INIT_FAULT"] = f"{step}:{name}"
            print(import_failure())
        del os.environ["ZELKOR_INIT_FAULT"]
        m = load().mathtext
        print(m.MathElementBase.__name__, m.MathNaryOperatorTypes.UNION.name)
    """ % FAILURES).stdout.splitlines()
    assert out == [str([ROOT] + [("ImportError", message) for message in messages]
                       + [("RuntimeError", f"injected failure of the {step} step for {name}")])
                   for step, name, messages in FAILURES] + ["MathElementBase UNION"]


def test_a_type_whose_binding_fails_is_still_registered_and_fails_only_when_used(build):
    refused = "WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_MathText.WrpCs_IMathEle_2652F50E.call_000_Join"
    out = build.run(prelude=PRELUDE, code="""
        m = load().mathtext
        print(m.IMathElement.__name__, m.IMathElementCollection.__name__, type(handed(3, m.IMathElementCollection)).__name__)
        print(attempt(m.IMathElement._type_of))
        print(attempt(lambda: handed(0, m.IMathElement)))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=refused)).stdout.splitlines()
    assert out[0] == "IMathElement IMathElementCollection IMathElementCollection"
    assert out[1:] == ["TypeError: " + binding_failure("WrpNs_MathText.WrpCs_IMathEle_2652F50E", "call_000_Join"),
                       "TypeError: one or more refereced type is not initialized"]
