"""The cell exception classes of the spreadsheet namespace: plain wrappers below the root's edit
exception, made with no argument, a message, or a message and a reference (which the three
reference-carrying kinds give back), the refusals of their constructor groups, and their bindings."""
import pytest

import module_checks
import binding_checks
import probe
from module_checks import type_error
from interpreter_messages import missing_argument
from probe import BUILT_INS

TAIL = ["btp_TypeOf", "btp_CastTo", "btp_ReInterpretObj", "btp_CastAs", "btp_IsAssignable"]
# (type, own name of its binding class, members in table order, entries in binding order)
WITH_REFERENCE = [("CellCircularReferenceException", "WrpCs_CellCirc_B172978B"),
                  ("CellInvalidFormulaException", "WrpCs_CellInva_9C824091"),
                  ("CellInvalidReferenceException", "WrpCs_CellInva_B9DA3578")]
SURFACES = [(name, wrapper, BUILT_INS + ["reference"],
             [f"ctor_00{i}_{name}" for i in range(3)] + ["get_Reference"] + TAIL) for name, wrapper in WITH_REFERENCE]
SURFACES.append(("CellUnsupportedDataException", "WrpCs_CellUnsu_6E47EC9A", BUILT_INS,
                 ["ctor_000_CellUnsupportedDataException", "ctor_001_CellUnsupportedDataException"] + TAIL))
NAMES = [s[0] for s in SURFACES]

PRELUDE = """
import zelkor.zeduva as z
from probe import attempt
s = z.spreadsheet
"""


def test_the_module_holds_the_four_classes_below_the_edit_exception(build):
    out = build.run(prelude=PRELUDE, code=f"""
        print(sorted(n for n in vars(s) if not n.startswith("__")), s.__name__)
        for name in {NAMES!r}:
            T = getattr(s, name)
            print(T.__module__, [c.__name__ for c in T.__mro__[1:]], issubclass(T, BaseException),
                  [n for n in vars(T) if not n.startswith("__")])
    """).stdout.splitlines()
    markers = ["_zelkor_clr_host", "_zelkor_clr_castable_obj"]
    assert out[0] == f"{sorted(NAMES)} zelkor.zeduva.spreadsheet"
    assert out[1:] == [f"zelkor.zeduva.spreadsheet ['PptxEditException', 'PptxException', 'OOXMLException', 'object'] "
                       f"False {members + markers}" for _, _, members, _ in SURFACES]


test_each_binding_stops_at_its_first_missing_entry_in_binding_order = binding_checks.stop_test(
    "zelkor.zeduva.spreadsheet", "WrpNs_Spreadsheet",
    [(name, wrapper, entries) for name, wrapper, _, entries in SURFACES])


def test_a_failed_base_binding_is_a_referenced_failure(build):
    got = probe.host_states(build, NAMES, [("WrpCs_OOXMLExc_1C2B514D", "btp_IsAssignable")], "zelkor.zeduva.spreadsheet")
    assert got == probe.binding_outcomes([("WrpCs_OOXMLExc_1C2B514D", "btp_IsAssignable", True)] * 4)


def test_each_constructor_keeps_its_message_and_reference(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for name in {[n for n, _ in WITH_REFERENCE]!r}:
            T = getattr(s, name)
            for made in (T(), T("Loop in B2"), T("Loop in B2", "Sheet1!B2"), T(message="m", reference="C3"),
                         T(None, None), T("m", reference=None)):
                print(repr(made), repr(made.reference))
        U = s.CellUnsupportedDataException
        print(repr(U()), repr(U("No images")), repr(U(message=None)))
        e = s.CellInvalidFormulaException("m", "A1")
        print(isinstance(e, z.PptxEditException), z.PptxEditException._is_assignable(e), attempt(lambda: setattr(e, "reference", "B1")))
    """).stdout.splitlines()
    defaults = ["The cell's formula refers to the cell itself.", "The cell's formula is not valid.",
                "The cell's formula refers to no cell."]
    expected = []
    for (name, _), default in zip(WITH_REFERENCE, defaults):
        full = f"Zelkor.Zeduva.Spreadsheet.{name}"
        expected += [f"{full}: {default} None", f"{full}: Loop in B2 None", f"{full}: Loop in B2 'Sheet1!B2'",
                     f"{full}: m 'C3'", f"{full} None", f"{full}: m None"]
    unsupported = "Zelkor.Zeduva.Spreadsheet.CellUnsupportedDataException"
    expected += [f"{unsupported}: The cell's data is not supported. {unsupported}: No images {unsupported}"]
    assert out[:-1] == expected
    assert out[-1].startswith("True True AttributeError: ")


def test_arguments_that_fit_no_constructor_list_every_overloads_message(build):
    out = build.run(prelude=PRELUDE, code="""
        C, U = s.CellCircularReferenceException, s.CellUnsupportedDataException
        for call in (lambda: C(5), lambda: C("m", 5), lambda: C("m", "r", "x"), lambda: U("m", "r"),
                     lambda: U(b"m"), lambda: C(text="m")):
            error = attempt(call)
            print(error)
        def throw():
            raise C()
        print(attempt(throw))
    """).stdout.splitlines()
    name = "CellCircularReferenceException"
    assert out[:5] == [
        "TypeError: " + str([f"{name}() takes at most 0 arguments (1 given)", "can't build String from 'int'",
                             "can't build String from 'int'"]),
        "TypeError: " + str([f"{name}() takes at most 0 arguments (2 given)",
                             f"{name}() takes at most 1 argument (2 given)", "can't build String from 'int'"]),
        "TypeError: " + str([f"{name}() takes at most 0 arguments (3 given)",
                             f"{name}() takes at most 1 argument (3 given)",
                             f"{name}() takes at most 2 arguments (3 given)"]),
        "TypeError: " + str(["CellUnsupportedDataException() takes at most 0 arguments (2 given)",
                             "CellUnsupportedDataException() takes at most 1 argument (2 given)"]),
        "TypeError: " + str(["CellUnsupportedDataException() takes at most 0 arguments (1 given)",
                             "can't build String from 'bytes'"]),
    ]
    assert out[5].startswith("TypeError: [") and out[5].count("'") + out[5].count('"') >= 6
    assert out[6] == "TypeError: exceptions must derive from BaseException"


MODULE = "zelkor.zeduva.spreadsheet"
FAILURES = [
    ("create", MODULE, [("ImportError", f"Module initialization internal error (-1003) <{MODULE}>")]),
    ("ready", f"{MODULE}.CellInvalidFormulaException", [type_error(-1015, f"{MODULE}.CellInvalidFormulaException")]),
    ("host", f"{MODULE}.CellCircularReferenceException",
     [type_error(-1016, f"{MODULE}.CellCircularReferenceException")]),
    ("castable", f"{MODULE}.CellUnsupportedDataException", [type_error(-1021, f"{MODULE}.CellUnsupportedDataException")]),
    ("add", f"{MODULE}.CellInvalidReferenceException",
     [type_error(-1014, MODULE, f"{MODULE}.CellInvalidReferenceException")]),
]


@pytest.mark.fresh_process
def test_a_failing_step_of_the_initialisation_fails_the_import_with_the_modules_names(build):
    out, expected = module_checks.failing_steps(build, module_checks.prelude(MODULE), FAILURES, """
        print(load().spreadsheet.CellUnsupportedDataException.__name__)
    """)
    assert out == expected + ["CellUnsupportedDataException"]
