"""The vba module as its initialisation builds it: its seventeen types against the module's table
(kind and type ID by their generated symbols, both interface sets, markers, members in table
order), the entries each binds in order, the bindings each type's host state asks, the static
`instance` of the two factories, the order in which the types are readied and the failing steps
with the module's own names."""
import pytest

import module_checks
import binding_checks
import probe
from module_checks import ROOT, type_error
from interpreter_messages import missing_argument
from probe import BUILT_INS, CLASS_TAIL, INTERFACE_TAIL

COLLECTION = ["contains", "count", "copy"]
SETS = ["_IColWrapper", "_IterableWrapper"]
NONE = "TypeError: type has no available constructor"
PROJECT = ["to_binary"] + BUILT_INS + ["name", "modules", "references"]
PROJECT_ENTRIES = ["call_000_ToBinary", "get_Name", "get_Modules", "get_References"]
MODULE = BUILT_INS + ["name", "source_code"]
MODULE_ENTRIES = ["get_Name", "get_SourceCode", "set_SourceCode"]
ITEMS = ["btp_SqGetItem", "btp_SqGetItemNoCheck"]
UPCASTS = ["get_AsICollection", "get_AsIEnumerable"]

# In registration order: (name, kind, type ID, own name of its binding class, both interface sets,
# what calling it gives, public members in table order, entries in binding order)
TYPES = [
    ("IVbaModule", "interface", "4715E4D1", "WrpCs_IVbaModu_275C4254", None, NONE, MODULE,
     MODULE_ENTRIES + INTERFACE_TAIL),
    ("IVbaModuleCollection", "interface", "E9C64258", "WrpCs_IVbaModu_898F103F", SETS, NONE,
     COLLECTION + ["add_empty_module", "remove"] + BUILT_INS + ["length", "as_i_collection", "as_i_enumerable"],
     ["call_000_AddEmptyModule", "call_000_Remove"] + UPCASTS + ITEMS + INTERFACE_TAIL),
    ("IVbaProject", "interface", "B8CEF387", "WrpCs_IVbaProj_D84F935C", None, NONE, PROJECT,
     PROJECT_ENTRIES + INTERFACE_TAIL),
    ("IVbaProjectFactory", "interface", "F478498E", "WrpCs_IVbaProj_946A801C", None, NONE,
     ["create_vba_project", "read_vba_project"] + BUILT_INS,
     ["call_000_CreateVbaProject", "call_000_ReadVbaProject"] + INTERFACE_TAIL),
    ("IVbaReference", "interface", "9E2026B8", "WrpCs_IVbaRefe_BEC351F5", None, NONE, BUILT_INS + ["name"],
     ["get_Name", "set_Name"] + INTERFACE_TAIL),
    ("IVbaReferenceCollection", "interface", "A0A82670", "WrpCs_IVbaRefe_80A3DFBC", SETS, NONE,
     COLLECTION + ["add"] + BUILT_INS + ["length", "as_i_collection", "as_i_enumerable"],
     ["call_000_Add"] + UPCASTS + ITEMS + INTERFACE_TAIL),
    ("IVbaReferenceFactory", "interface", "828B0379", "WrpCs_IVbaRefe_A2EC535D", None, NONE,
     ["create_ole_type_lib_reference"] + BUILT_INS, ["call_000_CreateOleTypeLibReference"] + INTERFACE_TAIL),
    ("IVbaReferenceOleTwiddledTypeLib", "interface", "F0C54086", "WrpCs_IVbaRefe_90F356D2", ["IVbaReference"], NONE,
     BUILT_INS + ["as_i_vba_reference", "name"], ["get_AsIVbaReference"] + INTERFACE_TAIL),
    ("IVbaReferenceOleTypeLib", "interface", "77BB1181", "WrpCs_IVbaRefe_D7E2C606", ["IVbaReference"], NONE,
     BUILT_INS + ["libid", "as_i_vba_reference", "name"],
     ["get_Libid", "set_Libid", "get_AsIVbaReference"] + INTERFACE_TAIL),
    ("IVbaReferenceProject", "interface", "BBF72347", "WrpCs_IVbaRefe_DB78A58B", ["IVbaReference"], NONE,
     BUILT_INS + ["as_i_vba_reference", "name"], ["get_AsIVbaReference"] + INTERFACE_TAIL),
    ("VbaModule", "class", "36F7875D", "WrpCs_VbaModul_165AA010", ["IVbaModule"], NONE, MODULE,
     MODULE_ENTRIES + CLASS_TAIL),
    ("VbaModuleCollection", "class", "D869A0B9", "WrpCs_VbaModul_F81D4E18", ["IVbaModuleCollection"] + SETS, NONE,
     COLLECTION + ["remove", "add_empty_module"] + BUILT_INS + ["length", "as_i_collection", "as_i_enumerable"],
     ["call_000_Remove", "call_000_AddEmptyModule"] + ITEMS + CLASS_TAIL),
    ("VbaProject", "class", "F1F0935D", "WrpCs_VbaProje_11017903", ["IVbaProject"], "VbaProject", PROJECT,
     ["ctor_000_VbaProject", "ctor_001_VbaProject"] + PROJECT_ENTRIES + CLASS_TAIL),
    ("VbaProjectFactory", "class", "957239C3", "WrpCs_VbaProje_3503A44A", ["IVbaProjectFactory"], "VbaProjectFactory",
     ["create_vba_project", "read_vba_project"] + BUILT_INS + ["instance"],
     ["ctor_000_VbaProjectFactory", "call_000_CreateVbaProject", "call_000_ReadVbaProject", "getsa_Instance"]
     + CLASS_TAIL),
    ("VbaReferenceCollection", "class", "09EC1FDE", "WrpCs_VbaRefer_694BAAAB", ["IVbaReferenceCollection"] + SETS,
     NONE, COLLECTION + ["add"] + BUILT_INS + ["length", "as_i_collection", "as_i_enumerable"],
     ["call_000_Add"] + ITEMS + CLASS_TAIL),
    ("VbaReferenceFactory", "class", "D37C5D8E", "WrpCs_VbaRefer_734E8F3F", ["IVbaReferenceFactory"],
     "VbaReferenceFactory", ["create_ole_type_lib_reference"] + BUILT_INS + ["instance"],
     ["ctor_000_VbaReferenceFactory", "call_000_CreateOleTypeLibReference", "getsa_Instance"] + CLASS_TAIL),
    ("VbaReferenceOleTypeLib", "class", "FEC7B08E", "WrpCs_VbaRefer_5E687A96",
     ["IVbaReference", "IVbaReferenceOleTypeLib"], None, BUILT_INS + ["name", "libid", "as_i_vba_reference"],
     ["ctor_000_VbaReferenceOleTypeLib", "get_Name", "set_Name", "get_Libid", "set_Libid"] + CLASS_TAIL),
]

# The types as module_checks tables them: (name, kind, type ID, interface sets as one string).
TABLE = [(name, kind, type_id, " ".join(sets or ())) for name, kind, type_id, _, sets, *_ in TYPES]

PRELUDE = module_checks.prelude("zelkor.zeduva.vba") + """
from probe import attempt
TYPES, TABLE = %r, %r
""" % (TYPES, TABLE)


def test_the_module_holds_its_types_as_its_table_says(build):
    out = build.run(prelude=PRELUDE, code="""
        z = load()
        V = z.vba
        print(V.__name__, V.__doc__, [n for n in vars(V) if not n.startswith("__")])
        print_markers(V, TABLE, host_state_symbol)
        for name, *_ in TYPES:
            T = getattr(V, name)
            made = attempt(T)
            print([n for n in vars(T) if not n.startswith(("__", "_zelkor")) and not n.endswith("_interfaces")],
                  made if isinstance(made, str) else type(made).__name__)
        print(sorted(t.__name__ for t in vars(V.VbaModuleCollection)["_additional_interfaces"]),
              [n for n in ("_additional_interfaces", "_implicit_interfaces") if n in vars(V.IVbaModule)])
    """).stdout.splitlines()
    assert out[0] == f"zelkor.zeduva.vba None {sorted(t[0] for t in TYPES)}"
    assert out[1:18] == module_checks.markers("zelkor.zeduva.vba", TABLE, {})
    made = f"TypeError: {missing_argument('VbaReferenceOleTypeLib', 'name', 1)}"
    assert out[18:35] == [f"{members} {called or made}" for *_, called, members, _ in TYPES]
    assert out[35] == "['IVbaModuleCollection', '_IColWrapper', '_IterableWrapper'] []"


test_each_binding_stops_at_its_first_missing_entry = binding_checks.stop_test(
    "zelkor.zeduva.vba", "WrpNs_Vba",
    [(name, wrapper, entries) for name, _, _, wrapper, *_, entries in TYPES])


def binding(name):
    return next(("WrpNs_Vba." + t[3], t[-1][-1]) for t in TYPES if t[0] == name)


def test_the_host_states_ask_the_interfaces_whose_members_they_list(build):
    # The reference interface, the collection interfaces and the type-library interface broken in
    # turn: the types that list their shared members cannot be made, the others can.
    cases = [("IVbaReference", ["IVbaReference", "IVbaReferenceOleTwiddledTypeLib", "IVbaReferenceOleTypeLib",
                                "IVbaReferenceProject"], ["VbaReferenceCollection", "IVbaReferenceCollection"]),
             ("IVbaReferenceOleTypeLib", ["IVbaReferenceOleTypeLib", "VbaReferenceOleTypeLib"], ["IVbaReference"]),
             ("IVbaModuleCollection", ["IVbaModuleCollection", "VbaModuleCollection"], ["IVbaModule", "VbaModule"]),
             ("IVbaReferenceCollection", ["IVbaReferenceCollection", "VbaReferenceCollection"],
              ["IVbaReference", "VbaReferenceOleTypeLib"]),
             ("IVbaProject", ["IVbaProject"], ["VbaProject", "VbaProjectFactory", "IVbaProjectFactory"]),
             ("IVbaProjectFactory", ["IVbaProjectFactory"], ["VbaProjectFactory"]),
             ("IVbaReferenceFactory", ["IVbaReferenceFactory"], ["VbaReferenceFactory"])]
    for broken, failing, made in cases:
        wrapper, entry = binding(broken)
        got = probe.host_states(build, failing + made, [(wrapper, entry)], "zelkor.zeduva.vba")
        assert got == probe.binding_outcomes(
            [("WrpNs_Vba." + wrapper.split(".")[1], entry, name != broken) for name in failing] + [None] * len(made))


def test_the_collections_ask_the_enumeration_of_their_elements(build):
    names = ["IVbaModuleCollection", "VbaModuleCollection", "IVbaReferenceCollection", "VbaReferenceCollection",
             "VbaProject"]
    assert probe.enumeration_states(build, names, ["275C4254"], "zelkor.zeduva.vba") == [
        probe.enumeration_missing("275C4254")] * 2 + ["None"] * 3
    assert probe.enumeration_states(build, names, ["BEC351F5"], "zelkor.zeduva.vba") == [
        "None"] * 2 + [probe.enumeration_missing("BEC351F5")] * 2 + ["None"]


def test_the_factories_static_instance_reads_on_the_class_and_on_an_object(build):
    out = build.run(prelude=PRELUDE, code="""
        V = load().vba
        for F in (V.VbaProjectFactory, V.VbaReferenceFactory):
            first, second = F.instance, F().instance
            print(type(first).__name__, type(second).__name__, first is not F.instance, "instance" in vars(F))
            def assign():
                F.instance = None
            print(attempt(assign).split(":")[0], type(F.instance).__name__)
        print([n for n, _, _, _, _, _, members, _ in TYPES if "instance" in members])
    """).stdout.splitlines()
    assert out == ["VbaProjectFactory VbaProjectFactory True True", "TypeError VbaProjectFactory",
                   "VbaReferenceFactory VbaReferenceFactory True True", "TypeError VbaReferenceFactory",
                   "['VbaProjectFactory', 'VbaReferenceFactory']"]


def test_a_factory_without_its_static_getter_fails_every_use_but_the_module_imports(build):
    wrapper, _ = binding("VbaProjectFactory")
    out = build.run(prelude=PRELUDE, code="""
        V = load().vba
        F = V.VbaProjectFactory
        for use in (lambda: F.instance, F, lambda: F._is_assignable(5), lambda: V.VbaReferenceFactory.instance):
            made = attempt(use)
            print(made if isinstance(made, str) else type(made).__name__)
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=f"WrpNs_Zelkor.WrpNs_Zeduva.{wrapper}.getsa_Instance"))
    message = probe.binding_failure(wrapper, "getsa_Instance")
    assert out.stdout.splitlines() == [f"TypeError: {message}"] * 3 + ["VbaReferenceFactory"]


@pytest.mark.fresh_process
def test_the_interop_types_are_readied_first_then_the_own_types_in_registration_order(build):
    out = build.run(prelude=PRELUDE, code="""
        os.environ["ZELKOR_INIT_FAULT"] = "ready:zelkor.zeduva.vba.IVbaReferenceCollection"
        print(import_failure()[:2])
        print(readied())
    """).stdout.splitlines()
    assert out[0] == str([ROOT, type_error(-1015, "zelkor.zeduva.vba.IVbaReferenceCollection")])
    assert out[1] == str([t[0] for t in TYPES[:5]])


ADD = "Type initialization internal error (-1014) <zelkor.zeduva.vba,zelkor.zeduva.vba.{}>"
FAILURES = [
    ("create", "zelkor.zeduva.vba", "Module initialization internal error (-1003) <zelkor.zeduva.vba>"),
    ("ready", "zelkor.zeduva.vba.VbaReferenceOleTypeLib",
     "Type initialization internal error (-1015) <zelkor.zeduva.vba.VbaReferenceOleTypeLib>"),
    ("additional", "zelkor.zeduva.vba.VbaModuleCollection",
     "Type initialization internal error (-1017) <zelkor.zeduva.vba.VbaModuleCollection>"),
    ("implicit", "zelkor.zeduva.vba.IVbaReferenceProject",
     "Type initialization internal error (-1018) <zelkor.zeduva.vba.IVbaReferenceProject>"),
    ("host", "zelkor.zeduva.vba.IVbaModule", "Type initialization internal error (-1016) <zelkor.zeduva.vba.IVbaModule>"),
    ("castable", "zelkor.zeduva.vba.VbaProject",
     "Type initialization internal error (-1021) <zelkor.zeduva.vba.VbaProject>"),
    ("add", "zelkor.zeduva.vba.VbaReferenceFactory", ADD.format("VbaReferenceFactory")),
    ("static", "zelkor.zeduva.vba.VbaProjectFactory",
     "Type initialization internal error (-1020) <zelkor.zeduva.vba.VbaProjectFactory,instance>"),
]


@pytest.mark.fresh_process
def test_a_failing_step_fails_the_import_with_the_modules_names_and_a_later_import_succeeds(build):
    out, expected = module_checks.failing_steps(build, PRELUDE, FAILURES, """
        print(type(load().vba.VbaReferenceFactory.instance).__name__)
    """)
    assert out == expected + ["VbaReferenceFactory"]
