"""The motion, property and scale behaviours, motion paths and animation points as Python sees
their types: bases, interface sets, type IDs, converters, member tables, the managed entries each
proxy binds in its order, and which other bindings each host state asks."""
import pytest

import binding_checks
import probe
from probe import BUILT_INS

PRELUDE = """
import ctypes
import zelkor.zeduva as z
import probe
from probe import attempt
a = z.animation
lib = ctypes.PyDLL(z.__file__)
def symbol(stem, tail):
    return hasattr(lib, f"_Z{len(stem)}{stem}{tail}")
"""

CLASS_BUILT_INS = ["btp_TypeOf", "btp_CastTo", "btp_ReInterpretObj", "btp_CastAs", "btp_IsAssignable"]
INTERFACE_BUILT_INS = ["btp_TypeOf", "btp_CastTo", "btp_CastAs", "btp_IsAssignable"]


def accessors(*names, read_only=()):
    entries = []
    for name in names:
        entries += [f"get_{name}"] + ([] if name in read_only else [f"set_{name}"])
    return entries


MOTION = ["from_address", "to", "by", "rotation_center", "origin", "path", "path_edit_mode", "angle"]
MOTION_ENTRIES = accessors("From", "To", "By", "RotationCenter", "Origin", "Path", "PathEditMode", "Angle")
PROPERTY = ["from_address", "to", "by", "value_type", "calc_mode", "points"]
PROPERTY_ENTRIES = accessors("From", "To", "By", "ValueType", "CalcMode", "Points")
SCALE = ["zoom_content", "from_address", "to", "by"]
SCALE_ENTRIES = accessors("ZoomContent", "From", "To", "By")
PATH_METHODS = ["add", "insert", "clear", "remove", "remove_at"]
PATH_CALLS = ["call_000_Add", "call_000_Insert", "call_000_Clear", "call_000_Remove", "call_000_RemoveAt", "get_Count"]
COMMAND = ["points", "command_type", "is_relative", "points_type"]
COMMAND_ENTRIES = accessors("Points", "CommandType", "IsRelative", "PointsType")
POINT = ["time", "value", "formula"]
POINT_ENTRIES = accessors("Time", "Value", "Formula")
MADE = "TypeError: type has no available constructor"
# IBehavior's shared members, which the behaviour interfaces list after their own.
SHARED = ["accumulate", "additive", "properties", "timing"]

# (type, kind, type ID, managed class, Python base, interface set, what calling it makes,
#  public members in table order, managed entries in binding order)
TYPES = [
    ("MotionEffect", "class", "D332828B", "WrpCs_MotionEf_F3ED8692", "Behavior", ["IBehavior", "IMotionEffect"],
     "MotionEffect", BUILT_INS + MOTION + ["as_i_behavior"],
     ["ctor_000_MotionEffect"] + MOTION_ENTRIES + CLASS_BUILT_INS),
    ("IMotionEffect", "interface", "329E3955", "WrpCs_IMotionE_526FE32C", "object", ["IBehavior"], MADE,
     BUILT_INS + MOTION + ["as_i_behavior"] + SHARED, MOTION_ENTRIES + ["get_AsIBehavior"] + INTERFACE_BUILT_INS),
    ("PropertyEffect", "class", "02620329", "WrpCs_Property_22ACD30E", "Behavior", ["IBehavior", "IPropertyEffect"],
     "PropertyEffect", BUILT_INS + PROPERTY + ["as_i_behavior"],
     ["ctor_000_PropertyEffect"] + PROPERTY_ENTRIES + CLASS_BUILT_INS),
    ("IPropertyEffect", "interface", "A319E962", "WrpCs_IPropert_C3FFD45F", "object", ["IBehavior"], MADE,
     BUILT_INS + PROPERTY + ["as_i_behavior"] + SHARED, PROPERTY_ENTRIES + ["get_AsIBehavior"] + INTERFACE_BUILT_INS),
    ("ScaleEffect", "class", "1DCCAB4D", "WrpCs_ScaleEff_7D21C257", "Behavior", ["IBehavior", "IScaleEffect"],
     "ScaleEffect", BUILT_INS + SCALE + ["as_i_behavior"], ["ctor_000_ScaleEffect"] + SCALE_ENTRIES + CLASS_BUILT_INS),
    ("IScaleEffect", "interface", "244B5406", "WrpCs_IScaleEf_042425FB", "object", ["IBehavior"], MADE,
     BUILT_INS + SCALE + ["as_i_behavior"] + SHARED, SCALE_ENTRIES + ["get_AsIBehavior"] + INTERFACE_BUILT_INS),
    ("MotionPath", "class", "79F9D533", "WrpCs_MotionPa_99DDD8CA", "object", ["IMotionPath", "_IterableWrapper"],
     "MotionPath", PATH_METHODS + BUILT_INS + ["count", "as_i_enumerable"],
     ["ctor_000_MotionPath"] + PATH_CALLS + ["btp_SqGetItem"] + CLASS_BUILT_INS),
    ("IMotionPath", "interface", "58175F84", "WrpCs_IMotionP_78E93A93", "object", ["_IterableWrapper"], MADE,
     PATH_METHODS + BUILT_INS + ["count", "as_i_enumerable"],
     PATH_CALLS + ["get_AsIEnumerable", "btp_SqGetItem"] + INTERFACE_BUILT_INS),
    ("MotionCmdPath", "class", "1BFA013F", "WrpCs_MotionCm_3BD708D2", "object", ["IMotionCmdPath"], MADE,
     BUILT_INS + COMMAND, COMMAND_ENTRIES + CLASS_BUILT_INS),
    ("IMotionCmdPath", "interface", "A2E4C705", "WrpCs_IMotionC_C2EBD71C", "object", [], MADE,
     BUILT_INS + COMMAND, COMMAND_ENTRIES + INTERFACE_BUILT_INS),
    ("Point", "class", "86C4DB18", "WrpCs_Point_2639C412", "object", ["IPoint"], "Point", BUILT_INS + POINT,
     ["ctor_000_Point", "ctor_001_Point"] + POINT_ENTRIES + CLASS_BUILT_INS),
    ("IPoint", "interface", "DFB271BB", "WrpCs_IPoint_FF549F02", "object", [], MADE, BUILT_INS + POINT,
     POINT_ENTRIES + INTERFACE_BUILT_INS),
    ("PointCollection", "class", "C87B85AC", "WrpCs_PointCol_28217EC5", "object",
     ["IPointCollection", "_IterableWrapper"], "PointCollection", BUILT_INS + ["count", "as_i_enumerable"],
     ["ctor_000_PointCollection", "get_Count", "btp_SqGetItem"] + CLASS_BUILT_INS),
    ("IPointCollection", "interface", "C1B788AC", "WrpCs_IPointCo_A16B1E52", "object", ["_IterableWrapper"], MADE,
     BUILT_INS + ["count", "as_i_enumerable"], ["get_Count", "get_AsIEnumerable", "btp_SqGetItem"] + INTERFACE_BUILT_INS),
]
# Interfaces with an argument converter; every interface here has a result converter.
ARGUMENT_CONVERTERS = {"IMotionPath", "IMotionCmdPath", "IPointCollection"}
# Types with an item slot and iteration; none has a length.
ITEMS = {"MotionPath", "IMotionPath", "PointCollection", "IPointCollection"}


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for name, kind, type_id in %r:
            T = getattr(a, name)
            sets = [vars(T).get(n) for n in ("_additional_interfaces", "_implicit_interfaces")]
            stem = f"{type_id}_{name}"
            made = attempt(T)
            print(name, T.__base__.__name__, sorted(i.__name__ for i in sets[0] or ()),
                  sets[0] == sets[1] if sets[0] else sets, vars(T)["_zelkor_clr_host"], vars(T)["_zelkor_clr_castable_obj"],
                  symbol(f"wrpPy_blts_{stem}_000_type_of", "P7_objectS0_"),
                  symbol(f"wrpPy_conv_clr_to_py_{stem}", "RK14PyObjectOutArg"),
                  symbol(f"wrpPy_conv_py_to_clr_{stem}", "P7_objectP10VariantArg"),
                  made if isinstance(made, str) else type(made).__name__,
                  [hasattr(T, n) for n in ("__len__", "__getitem__", "__iter__")])
            print([n for n in vars(T) if not n.startswith(("__", "_zelkor")) and not n.endswith("_interfaces")])
    """ % [t[:3] for t in TYPES]).stdout.splitlines()
    expected = []
    for name, kind, _, _, base, sets, made, members, _ in TYPES:
        expected += [f"{name} {base} {sorted(sets)} {True if sets else [None, None]} None None True "
                     f"{kind == 'interface'} {name in ARGUMENT_CONVERTERS} {made} "
                     f"{[False, name in ITEMS, name in ITEMS]}",
                     str(members)]
    assert out == expected


MOST = max(len(t[-1]) for t in TYPES)


# With every entry from the position on refused, each type's binding fails at the entry of
# that position, which shows that it comes before all that follow it.
test_each_proxy_binds_its_entries_in_order = binding_checks.stop_test(
    "zelkor.zeduva.animation", "WrpNs_Animation",
    [(t[0], t[3], t[-1]) for t in TYPES])


ORDER = [t[0] for t in TYPES]


def outcomes(**failing):
    """Per type of ORDER: None, or the (wrapper, entry, referenced) its creation fails with."""
    return [failing.get(name) for name in ORDER]


def animation(wrapper, entry, referenced):
    return (f"WrpNs_Animation.{wrapper}", entry, referenced)


BINDING_CASES = [
    # The behaviours ask Behavior, then their own interface; the interfaces ask IBehavior.
    ("WrpCs_Behavior_16EDDEB2.btp_IsAssignable",
     outcomes(**{n: animation("WrpCs_Behavior_16EDDEB2", "btp_IsAssignable", True)
                 for n in ("MotionEffect", "PropertyEffect", "ScaleEffect")})),
    ("WrpCs_IBehavio_D72F2413.btp_IsAssignable",
     outcomes(**{n: animation("WrpCs_IBehavio_D72F2413", "btp_IsAssignable", True)
                 for n in ("IMotionEffect", "IPropertyEffect", "IScaleEffect")})),
    ("WrpCs_IMotionE_526FE32C.get_AsIBehavior",
     outcomes(MotionEffect=animation("WrpCs_IMotionE_526FE32C", "get_AsIBehavior", True),
              IMotionEffect=animation("WrpCs_IMotionE_526FE32C", "get_AsIBehavior", False))),
    ("WrpCs_IPropert_C3FFD45F.get_AsIBehavior",
     outcomes(PropertyEffect=animation("WrpCs_IPropert_C3FFD45F", "get_AsIBehavior", True),
              IPropertyEffect=animation("WrpCs_IPropert_C3FFD45F", "get_AsIBehavior", False))),
    ("WrpCs_IScaleEf_042425FB.get_AsIBehavior",
     outcomes(ScaleEffect=animation("WrpCs_IScaleEf_042425FB", "get_AsIBehavior", True),
              IScaleEffect=animation("WrpCs_IScaleEf_042425FB", "get_AsIBehavior", False))),
    # A path asks its interface; commands and points ask nobody else.
    ("WrpCs_IMotionP_78E93A93.get_AsIEnumerable",
     outcomes(MotionPath=animation("WrpCs_IMotionP_78E93A93", "get_AsIEnumerable", True),
              IMotionPath=animation("WrpCs_IMotionP_78E93A93", "get_AsIEnumerable", False))),
    ("WrpCs_IMotionC_C2EBD71C.btp_IsAssignable",
     outcomes(IMotionCmdPath=animation("WrpCs_IMotionC_C2EBD71C", "btp_IsAssignable", False))),
    ("WrpCs_IPoint_FF549F02.btp_IsAssignable",
     outcomes(IPoint=animation("WrpCs_IPoint_FF549F02", "btp_IsAssignable", False))),
    ("WrpCs_IPointCo_A16B1E52.get_AsIEnumerable",
     outcomes(PointCollection=animation("WrpCs_IPointCo_A16B1E52", "get_AsIEnumerable", True),
              IPointCollection=animation("WrpCs_IPointCo_A16B1E52", "get_AsIEnumerable", False))),
]


@pytest.mark.parametrize("refused, expected", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, expected):
    out = probe.host_states(build, ORDER, [f"WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Animation.{refused}"],
                            module="zelkor.zeduva.animation")
    assert out == probe.binding_outcomes(expected)


@pytest.mark.parametrize("element, failing", [
    ("C2EBD71C", ["MotionPath", "IMotionPath"]),
    ("FF549F02", ["PointCollection", "IPointCollection"]),
])
def test_the_collections_ask_the_enumeration_of_their_elements(build, element, failing):
    # The elements' own types stay usable.
    out = probe.enumeration_states(build, ORDER, [element], module="zelkor.zeduva.animation")
    assert out == [probe.enumeration_missing(element) if name in failing else "None" for name in ORDER]
