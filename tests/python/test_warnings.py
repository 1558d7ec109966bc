"""The warnings namespace: its two enumerations, the warning callback and the warning kinds as
Python sees them, their bindings, and the roads of a managed callback: kept by load and save
options, asked about warnings of every kind, and given warnings that deliver themselves."""
import pytest

import module_checks
import binding_checks
import probe
from module_checks import type_error
from probe import BUILT_INS

ENUM_BUILT_INS = ["_type_of", "_cast_to", "_cast_from", "_reinterpret_obj", "_as_uni_enum", "_cast_as",
                  "_is_assignable", "get_type"]
TAIL = ["btp_TypeOf", "btp_CastTo", "btp_CastAs", "btp_IsAssignable"]
ENUM_ENTRIES = ["btp_TypeOf", "btp_CastTo", "btp_ReInterpretObj", "btp_AsUniEnum", "btp_CastAs", "btp_IsAssignable",
                "btp_GetType"]
KINDS = [("IKnownIssueWarningInfo", "WrpCs_IKnownIs_9219C5E7"), ("INotImplementedWarningInfo", "WrpCs_INotImpl_0BBA38D2"),
         ("IObsoletePresLockingBehaviorWarningInfo", "WrpCs_IObsolet_3AFB46BD"),
         ("IPresentationSignedWarningInfo", "WrpCs_IPresent_CC7B6694")]
# (type, own name of its binding class, public members in table order, entries in binding order)
SURFACES = [(name, wrapper, ["send_warning", "get_type", "as_i_warning_info", "warning_type", "description"],
             ["get_AsIWarningInfo"] + TAIL) for name, wrapper in KINDS] + [
    ("IWarningCallback", "WrpCs_IWarning_BF082805", ["warning", "get_type"], ["call_000_Warning"] + TAIL),
    ("IWarningInfo", "WrpCs_IWarning_C87ECC6C", ["send_warning", "get_type", "warning_type", "description"],
     ["call_000_SendWarning", "get_WarningType", "get_Description"] + TAIL),
]
ENUMS = [("ReturnAction", "WrpCs_ReturnAc_917CCA60", [("CONTINUE", 0), ("ABORT", 1)]),
         ("WarningType", "WrpCs_WarningT_97C7E6C1",
          [("SOURCE_FILE_CORRUPTION", 0), ("DATA_LOSS", 1), ("MAJOR_FORMATTING_LOSS", 2), ("MINOR_FORMATTING_LOSS", 3),
           ("COMPATIBILITY_ISSUE", 4), ("UNEXPECTED_CONTENT", 99)])]
INFO = "WrpNs_Warnings.WrpCs_IWarning_C87ECC6C"

PRELUDE = """
import ctypes, probe
from probe import attempt, Out
import zelkor.zeduva as z
w = z.warnings
received = probe.managed("Received", ctypes.c_int, ctypes.c_int, cls="Zelkor.WrpGen.Testing.WarningsProbe")
CALLBACK, KNOWN_ISSUE, NOT_IMPLEMENTED, OBSOLETE_LOCKING, SIGNED, PLAIN = range(6)
def make(which, declared):
    # What WarningsProbe.Make hands over, as a result declared as `declared`.
    return probe.made("WarningsProbe", which, declared)
def kinds():
    # One warning of each specific kind, as that kind, then one of no specific kind.
    return [make(KNOWN_ISSUE, w.IKnownIssueWarningInfo), make(NOT_IMPLEMENTED, w.INotImplementedWarningInfo),
            make(OBSOLETE_LOCKING, w.IObsoletePresLockingBehaviorWarningInfo),
            make(SIGNED, w.IPresentationSignedWarningInfo), make(PLAIN, w.IWarningInfo)]
"""


def test_the_module_and_its_enumerations(build):
    out = build.run(prelude=PRELUDE, code=f"""
        print(sorted(n for n in vars(w) if not n.startswith("__")))
        for name, _, members in {ENUMS!r}:
            E = getattr(w, name)
            print(E.__bases__[0].__name__, [(m.name, m.value) for m in E.__members__.values()] == members,
                  vars(E)["_zelkor_clr_castable_obj"], [n for n in {ENUM_BUILT_INS!r} if n not in vars(E)])
        print(repr(w.ReturnAction(1)), w.WarningType.UNEXPECTED_CONTENT == 99, repr(w.WarningType(99)))
    """).stdout.splitlines()
    assert out[0] == str(sorted([s[0] for s in SURFACES] + ["ReturnAction", "WarningType"]))
    assert out[1:3] == ["IntFlag True Ellipsis []"] * 2
    assert out[3] == "<ReturnAction.ABORT: 1> True <WarningType.UNEXPECTED_CONTENT: 99>"


def test_the_interfaces_as_python_sees_them(build):
    out = probe.type_surfaces(build, [s[0] for s in SURFACES], "zelkor.zeduva.warnings")
    none = "TypeError: type has no available constructor"
    assert out == [f"object {['IWarningInfo'] if i < 4 else []} True {none} {members}"
                   for i, (_, _, members, _) in enumerate(SURFACES)]
    tables = build.run(prelude=PRELUDE, code=f"""
        for name in {[s[0] for s in SURFACES]!r}:
            T = getattr(w, name)
            print([n for n in vars(T) if not n.startswith("__") and not n.startswith("_zelkor") and not n.endswith("_interfaces")])
    """).stdout.splitlines()
    assert tables == [str([m for m in members if m != "get_type"][:1] + BUILT_INS + [m for m in members if m != "get_type"][1:])
                      for _, _, members, _ in SURFACES]


test_each_binding_stops_at_its_first_missing_entry_in_binding_order = binding_checks.stop_test(
    "zelkor.zeduva.warnings", "WrpNs_Warnings",
    [(name, wrapper, entries) for name, wrapper, _, entries in SURFACES])


def test_the_warning_kinds_ask_the_warning_binding(build):
    got = probe.host_states(build, [s[0] for s in SURFACES], [(INFO, "btp_IsAssignable")], "zelkor.zeduva.warnings")
    assert got == probe.binding_outcomes([(INFO, "btp_IsAssignable", True)] * 4 + [None, (INFO, "btp_IsAssignable", False)])


@pytest.mark.parametrize("position", range(len(ENUM_ENTRIES)))
def test_an_enumerations_built_ins_stop_at_its_first_missing_entry(build, position):
    out = build.run(prelude="import probe, zelkor.zeduva as z", code=f"""
        for name in ("ReturnAction", "WarningType"):
            E = getattr(z.warnings, name)
            try:
                E._type_of()
                print(None)
            except TypeError as error:
                print(probe.chain(error))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=",".join(
        f"WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Warnings.{wrapper}.{entry}"
        for _, wrapper, _ in ENUMS for entry in ENUM_ENTRIES[position:]))).stdout.splitlines()
    assert out == probe.binding_outcomes([(f"WrpNs_Warnings.{wrapper}", ENUM_ENTRIES[position], False)
                                          for _, wrapper, _ in ENUMS])


def test_a_callback_answers_every_kind_of_warning_and_warnings_deliver_themselves(build):
    out = build.run(prelude=PRELUDE, code="""
        callback = make(CALLBACK, w.IWarningCallback)
        infos = kinds()
        for info in infos:
            before = received(int(info.warning_type))
            print(type(info).__name__, repr(info.warning_type), info.description, repr(callback.warning(info)),
                  info.send_warning(receiver=callback), received(int(info.warning_type)) - before)
        plain = infos[-1]
        print(type(callback.warning(warning=plain)).__name__)
        print([type(i.as_i_warning_info).__name__ for i in infos[:4]])
        known = w.IKnownIssueWarningInfo._cast_to(make(KNOWN_ISSUE, w.IWarningInfo)).value
        print(type(known).__name__, known.description, repr(w.IWarningInfo._cast_to(known).value.warning_type))
        print(attempt(lambda: callback.warning(None)))
        print(attempt(lambda: plain.send_warning(None)))
        print(attempt(lambda: callback.warning(object())))
        print(attempt(lambda: callback.warning(callback)))
        print(attempt(lambda: plain.send_warning(plain)))
        print(attempt(lambda: infos[0].send_warning(infos[1])))
    """).stdout.splitlines()
    assert out == [
        "IKnownIssueWarningInfo <WarningType.DATA_LOSS: 1> the chart's cache is dropped <ReturnAction.ABORT: 1> None 2",
        "INotImplementedWarningInfo <WarningType.COMPATIBILITY_ISSUE: 4> the 3-D model is not read "
        "<ReturnAction.CONTINUE: 0> None 2",
        "IObsoletePresLockingBehaviorWarningInfo <WarningType.MINOR_FORMATTING_LOSS: 3> the lock file is not made "
        "<ReturnAction.CONTINUE: 0> None 2",
        "IPresentationSignedWarningInfo <WarningType.UNEXPECTED_CONTENT: 99> the signatures are removed "
        "<ReturnAction.CONTINUE: 0> None 2",
        "IWarningInfo <WarningType.SOURCE_FILE_CORRUPTION: 0> a part is damaged <ReturnAction.ABORT: 1> None 2",
        "ReturnAction",
        # The warnings' classes are the library's own, which no module registers.
        "['IWarningInfo', 'IWarningInfo', 'IWarningInfo', 'IWarningInfo']",
        "IKnownIssueWarningInfo the chart's cache is dropped <WarningType.DATA_LOSS: 1>",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'warning')",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'receiver')",
        "TypeError: can't build IWarningInfo value from 'object'",
        "TypeError: can't build IWarningInfo value from 'zelkor.zeduva.warnings.IWarningCallback'",
        "TypeError: can't build IWarningCallback value from 'zelkor.zeduva.warnings.IWarningInfo'",
        "TypeError: can't build IWarningCallback value from 'zelkor.zeduva.warnings.INotImplementedWarningInfo'",
    ]


def test_load_and_save_options_keep_a_managed_callback(build):
    out = build.run(prelude=PRELUDE, code="""
        callback = make(CALLBACK, w.IWarningCallback)
        load, other, save = z.LoadOptions(), z.LoadOptions(), z.export.SVGOptions()
        print(load.warning_callback, save.warning_callback)
        load.warning_callback = callback
        other.warning_callback = load.warning_callback
        save.warning_callback = other.warning_callback
        kept = save.warning_callback
        print(type(kept).__name__, kept == callback, other.warning_callback == callback,
              repr(kept.warning(make(KNOWN_ISSUE, w.IKnownIssueWarningInfo))))
        for value in (object(), make(KNOWN_ISSUE, w.IKnownIssueWarningInfo), 1, "callback"):
            print(attempt(lambda: setattr(load, "warning_callback", value)), load.warning_callback == callback)
        print(type(attempt(lambda: delattr(load, "warning_callback"))).__name__, load.warning_callback == callback)
        load.warning_callback = None
        print(load.warning_callback)
    """).stdout.splitlines()
    assert out == [
        "None None",
        "IWarningCallback True True <ReturnAction.ABORT: 1>",
        "TypeError: can't build IWarningCallback value from 'object' True",
        "TypeError: can't build IWarningCallback value from 'zelkor.zeduva.warnings.IKnownIssueWarningInfo' True",
        "TypeError: can't build IWarningCallback value from 'int' True",
        "TypeError: can't build IWarningCallback value from 'str' True",
        "str True",
        "None",
    ]


MODULE = "zelkor.zeduva.warnings"
FAILURES = [
    ("create", MODULE, [("ImportError", f"Module initialization internal error (-1003) <{MODULE}>")]),
    ("ready", f"{MODULE}.IWarningCallback", [type_error(-1015, f"{MODULE}.IWarningCallback")]),
    ("build", f"{MODULE}.ReturnAction", [type_error(-1013, f"{MODULE}.ReturnAction")]),
    ("add", f"{MODULE}.WarningType", [type_error(-1014, MODULE, f"{MODULE}.WarningType")]),
    ("additional", f"{MODULE}.IKnownIssueWarningInfo", [type_error(-1017, f"{MODULE}.IKnownIssueWarningInfo")]),
    ("implicit", f"{MODULE}.INotImplementedWarningInfo", [type_error(-1018, f"{MODULE}.INotImplementedWarningInfo")]),
    ("host", f"{MODULE}.IWarningCallback", [type_error(-1016, f"{MODULE}.IWarningCallback")]),
    ("castable", f"{MODULE}.IWarningInfo", [type_error(-1021, f"{MODULE}.IWarningInfo")]),
    ("add", f"{MODULE}.IPresentationSignedWarningInfo",
     [type_error(-1014, MODULE, f"{MODULE}.IPresentationSignedWarningInfo")]),
]


@pytest.mark.fresh_process
def test_the_initialisation_readies_in_registration_order_and_fails_with_the_modules_names(build):
    out, expected = module_checks.failing_steps(build, module_checks.prelude(MODULE), FAILURES, """
        print(load().warnings.IWarningInfo.__name__)
    """, first="""
        os.environ["ZELKOR_INIT_FAULT"] = "ready:zelkor.zeduva.warnings.IWarningInfo"
        import_failure()
        print(readied())
    """)
    assert out == [str([s[0] for s in SURFACES[:5]])] + expected + ["IWarningInfo"]
