"""The XAML export module: its three types checked against their table (type IDs, kinds, bases,
interface sets, members in table order, entries in binding order, the references of their host
states), the module's initialisation, and what a user does with it: options made, read and set,
a presentation saved as XAML through the options' saver, the converter that the save takes its
options through, and the saver's own save with each kind of data."""
import pytest

import module_checks
import binding_checks
from interpreter_messages import missing_argument, too_many_keywords
from probe import binding_failure
from probe import BUILT_INS, CLASS_TAIL, INTERFACE_TAIL

OWN = ["get_ExportHiddenZeduva", "set_ExportHiddenZeduva", "get_OutputSaver", "set_OutputSaver"]

# (name, kind, type ID, Python base, both interface sets, binding class, members in table order,
# entries in binding order, what calling the type gives)
TYPES = [
    ("IXamlOptions", "interface", "373D607B", "object", "ISaveOptions", "WrpCs_IXamlOpt_77BA6506",
     BUILT_INS + ["export_hidden_zeduva", "output_saver", "as_i_save_options", "warning_callback", "progress_callback",
                  "default_regular_font"],
     OWN + ["get_AsISaveOptions"] + INTERFACE_TAIL, "TypeError: type has no available constructor"),
    ("IXamlOutputSaver", "interface", "7B2CF3FC", "object", "", "WrpCs_IXamlOut_BB2F753B", ["save"] + BUILT_INS,
     ["call_000_Save"] + INTERFACE_TAIL, "TypeError: type has no available constructor"),
    ("XamlOptions", "class", "2E238008", "SaveOptions", "ISaveOptions IXamlOptions", "WrpCs_XamlOpti_EEAA09D6",
     BUILT_INS + ["export_hidden_zeduva", "output_saver", "as_i_save_options"],
     ["ctor_000_XamlOptions"] + OWN + CLASS_TAIL, "XamlOptions"),
]
XAML = "WrpNs_Export.WrpNs_Xaml."

PRELUDE = """
import ctypes, io, os
import zelkor.zeduva as z
import probe
from probe import attempt, Out
e, x = z.export, z.export.xaml
convert = probe.converter(z, "_Z42wrpPy_conv_py_to_clr_373D607B_IXamlOptionsP7_objectP10VariantArg")
def converted(value):
    # What the converter the save takes its options through makes of the value.
    try:
        record = convert(value)
    except TypeError as error:
        return probe.chain(error)
    return record.kind, record.value != 0
def plain_save_options():
    # Options of the save-options base class itself, as a managed member would hand them over.
    return probe.made("ExportProbe", 3, e.ISaveOptions)
def deck():
    # Three slides, the second hidden.
    p = z.Presentation()
    for _ in range(2):
        p.zeduva.add_empty_slide(p.layout_zeduva[0])
    p.zeduva[1].hidden = True
    return p
def files():
    # The files written into the current folder, by name with their text; taken away.
    found = {}
    for name in sorted(os.listdir(".")):
        with open(name) as handle:
            found[name] = handle.read()
        os.remove(name)
    return found
"""


def test_the_module_holds_its_three_types_as_their_table_gives(build):
    table = [(name, kind, type_id, sets) for name, kind, type_id, _, sets, *_ in TYPES]
    out = build.run(prelude=module_checks.prelude("zelkor.zeduva.export.xaml") + PRELUDE, code="""
        import sys
        print(sorted(n for n in vars(x) if not n.startswith("__")), x.__name__, x.__doc__, e.xaml is x,
              "zelkor.zeduva.export.xaml" in sys.modules)
        print_markers(x, %r, host_state_symbol)
        for name in %r:
            T = getattr(x, name)
            made = attempt(T)
            print(made if isinstance(made, str) else type(made).__name__, probe.members(T))
        print(attempt(lambda: type("Own", (x.XamlOptions,), {})).split(":")[0])
    """ % (table, [t[0] for t in TYPES])).stdout.splitlines()
    assert out[0] == "['IXamlOptions', 'IXamlOutputSaver', 'XamlOptions'] zelkor.zeduva.export.xaml None True False"
    assert out[1:-1] == module_checks.markers("zelkor.zeduva.export.xaml", table, {t[0]: t[3] for t in TYPES}) + [
        f"{made} {members}" for name, kind, type_id, base, sets, _, members, _, made in TYPES]
    assert out[-1] == "TypeError"


test_each_binding_stops_at_its_first_missing_entry_in_binding_order = binding_checks.stop_test(
    "zelkor.zeduva.export.xaml", XAML.rstrip("."),
    [(t[0], t[5], t[7]) for t in TYPES])


# (the binding class and entry refused, what making IXamlOptions, IXamlOutputSaver and XamlOptions
# then gives: None, or the failing binding and whether it is another type's)
REFERENCES = [
    ("WrpNs_Export.WrpCs_ISaveOpt_F01A5463", "get_DefaultRegularFont", [True, None, None]),
    ("WrpNs_Export.WrpCs_SaveOpti_79788831", "btp_CastAs", [None, None, True]),
    (XAML + "WrpCs_IXamlOpt_77BA6506", "get_AsISaveOptions", [False, None, True]),
]


@pytest.mark.parametrize("wrapper, entry, outcomes", REFERENCES)
def test_each_host_state_asks_the_types_its_members_reach(build, wrapper, entry, outcomes):
    out = build.run(prelude=PRELUDE, code="""
        for T in (x.IXamlOptions, x.IXamlOutputSaver, x.XamlOptions):
            try:
                T.__new__(T)
                print(None)
            except TypeError as error:
                print(probe.chain(error))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=f"WrpNs_Zelkor.WrpNs_Zeduva.{wrapper}.{entry}")).stdout.splitlines()
    own = [("TypeError", binding_failure(wrapper, entry))]
    chained = [("TypeError", "one or more refereced type is not initialized")] + own
    assert out == ["None" if o is None else str(chained if o else own) for o in outcomes]


def test_with_the_shared_settings_unbound_options_are_still_made_and_passed(build, tmp_path):
    # XamlOptions pass the converter by their interface set, without asking the unbound
    # interface; save options of another class must ask it and are refused with its error.
    out = build.run(prelude=PRELUDE, code="""
        os.chdir(%r)
        o = x.XamlOptions()
        deck().save(o)
        print(list(files()), converted(o))
        print(converted(e.SaveOptions._cast_to(o).value))
    """ % str(tmp_path), env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=(
        "WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Export.WrpCs_ISaveOpt_F01A5463.btp_IsAssignable"))).stdout.splitlines()
    failure = ("TypeError", binding_failure("WrpNs_Export.WrpCs_ISaveOpt_F01A5463", "btp_IsAssignable"))
    assert out == ["['slide1.xaml', 'slide3.xaml'] (0, True)",
                   str([("TypeError", "one or more refereced type is not initialized"), failure])]


@pytest.mark.fresh_process
def test_the_module_readies_the_shared_interface_first_and_reports_failing_steps(build):
    out = build.run(code="""
        import os, probe
        def readied(module):
            # The module's ready types: those on object and the classes on the save options' base.
            found = object.__subclasses__()
            found += [t for base in found if base.__name__ == "SaveOptions" for t in base.__subclasses__()]
            return sorted(t.__name__ for t in found if t.__module__ == module)
        for fault in ("ready:zelkor.zeduva.export.xaml.IXamlOptions", "ready:zelkor.zeduva.export.xaml.XamlOptions",
                      "additional:zelkor.zeduva.export.xaml.XamlOptions", "implicit:zelkor.zeduva.export.xaml.IXamlOptions",
                      "host:zelkor.zeduva.export.xaml.IXamlOutputSaver", "castable:zelkor.zeduva.export.xaml.XamlOptions",
                      "add:zelkor.zeduva.export.xaml.IXamlOutputSaver"):
            os.environ["ZELKOR_INIT_FAULT"] = fault
            try:
                import zelkor.zeduva
            except ImportError as error:
                print(probe.chain(error)[1][1], readied("zelkor.zeduva.export.xaml"), readied("zelkor.zeduva.export"))
    """).stdout.splitlines()
    xaml = "zelkor.zeduva.export.xaml"
    # the base class is readied with the class that derives from it
    shared, both = ["ISaveOptions"], ["ISaveOptions", "SaveOptions"]
    every = ["IXamlOptions", "IXamlOutputSaver", "XamlOptions"]
    assert out == [
        f"Type initialization internal error (-1015) <{xaml}.IXamlOptions> [] {shared}",
        f"Type initialization internal error (-1015) <{xaml}.XamlOptions> {every[:2]} {shared}",
        f"Type initialization internal error (-1017) <{xaml}.XamlOptions> {every} {both}",
        f"Type initialization internal error (-1018) <{xaml}.IXamlOptions> {every} {both}",
        f"Type initialization internal error (-1016) <{xaml}.IXamlOutputSaver> {every} {both}",
        f"Type initialization internal error (-1021) <{xaml}.XamlOptions> {every} {both}",
        f"Type initialization internal error (-1014) <{xaml},{xaml}.IXamlOutputSaver> {every} {both}",
    ]


def test_options_keep_their_settings_and_refuse_other_kinds(build):
    out = build.run(prelude=PRELUDE, code="""
        o = x.XamlOptions()
        saver = o.output_saver
        print(isinstance(o, e.SaveOptions), o.export_hidden_zeduva, type(saver).__name__, o.default_regular_font)
        o.export_hidden_zeduva, o.default_regular_font = True, "Arial"
        view = x.IXamlOptions._cast_to(o).value
        print(type(view).__name__, view.export_hidden_zeduva, view.default_regular_font, view.warning_callback,
              view.progress_callback)
        view.export_hidden_zeduva, view.output_saver, view.default_regular_font = False, None, None
        print(o.export_hidden_zeduva, o.output_saver, o.default_regular_font)
        o.output_saver = x.IXamlOutputSaver._cast_to(saver).value
        print(o.output_saver == saver, o.output_saver is saver)
        class Saver:
            def save(self, path, data):
                pass
        for target in (o, view):
            for name, value in (("export_hidden_zeduva", 1), ("output_saver", Saver()), ("output_saver", o),
                                ("default_regular_font", 5)):
                print(attempt(lambda: setattr(target, name, value)))
            print(target.export_hidden_zeduva, target.output_saver == saver,
                  type(attempt(lambda: delattr(target, "output_saver"))).__name__)
        # the upcast is a new wrapper of the options' own class each time
        ups = [o.as_i_save_options, o.as_i_save_options, view.as_i_save_options]
        print([type(u).__name__ for u in ups], ups[0] is ups[1], ups[0] == ups[1] == ups[2] == o)
        print(attempt(lambda: x.XamlOptions(True)), attempt(lambda: x.XamlOptions(x=1)))
    """).stdout.splitlines()
    refusals = ["TypeError: can't build bool from 'int'", "TypeError: can't build IXamlOutputSaver value from 'Saver'",
                "TypeError: can't build IXamlOutputSaver value from 'zelkor.zeduva.export.xaml.XamlOptions'",
                "TypeError: can't build String from 'int'", "False True str"]
    assert out == [
        "True False IXamlOutputSaver None",
        "IXamlOptions True Arial None None",
        "False None None",
        "True False",
    ] + refusals * 2 + [
        "['XamlOptions', 'XamlOptions', 'XamlOptions'] False True",
        "TypeError: XamlOptions() takes at most 0 arguments (1 given) "
        f"TypeError: {too_many_keywords('XamlOptions', 0, 1)}",
    ]


def test_a_presentation_saved_as_xaml_hands_each_slide_to_the_saver(build, tmp_path):
    out = build.run(prelude=PRELUDE, code="""
        os.chdir(%r)
        p = deck()
        o = x.XamlOptions()
        o.default_regular_font = "Arial"
        p.save(o)
        print(files())
        # through the interface's overload, by keyword, and with the options as the interface and
        # as the save options' interface (asked of the managed side)
        o.export_hidden_zeduva = True
        z.IPresentation._cast_to(p).value.save(options=x.IXamlOptions._cast_to(o).value)
        print(list(files()))
        p.save(e.ISaveOptions._cast_to(o).value)
        print(files()["slide2.xaml"], end="")
        o.output_saver = None
        print(attempt(lambda: p.save(o)), files())
        print(attempt(lambda: p.save(None)))
    """ % str(tmp_path)).stdout.splitlines()
    line = 'ZKPRES XAML {} XamlOptions DefaultRegularFont="Arial" ExportHiddenZeduva={}\n'
    assert out == [
        str({"slide1.xaml": line.format(1, "false"), "slide3.xaml": line.format(3, "false")}),
        "['slide1.xaml', 'slide2.xaml', 'slide3.xaml']",
        line.format(2, "true").rstrip(),
        "RuntimeError: Proxy error(System.InvalidOperationException): The XAML options name no output saver. {}",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'options')",
    ]


def test_the_options_converter_takes_xaml_options_and_what_the_managed_side_accepts(build):
    out = build.run(prelude=PRELUDE, code="""
        o = x.XamlOptions()
        for value in (None, o, x.IXamlOptions._cast_to(o).value, e.ISaveOptions._cast_to(o).value, plain_save_options(),
                      e.NotesCommentsLayoutingOptions(), 5):
            print(converted(value))
        # the save names the refusal among those of its overloads
        print([m for m in eval(attempt(lambda: z.Presentation().save(plain_save_options())).split(": ", 1)[1])
               if "IXamlOptions" in m])
    """).stdout.splitlines()
    assert out == [
        "(0, False)", "(0, True)", "(0, True)", "(0, True)",
        str([("TypeError", "can't build IXamlOptions value from 'zelkor.zeduva.export.SaveOptions'")]),
        str([("TypeError", "can't build IXamlOptions value from 'zelkor.zeduva.export.NotesCommentsLayoutingOptions'")]),
        str([("TypeError", "can't build IXamlOptions value from 'int'")]),
        "[\"can't build IXamlOptions value from 'zelkor.zeduva.export.SaveOptions'\"]",
    ]


def test_the_saver_stores_data_of_each_kind_under_its_path(build, tmp_path):
    out = build.run(prelude=PRELUDE, code="""
        os.chdir(%r)
        saver = x.XamlOptions().output_saver
        for path, data in (("empty", b""), ("array", bytearray(b"ab")), ("view", memoryview(b"cd")), ("none", None),
                           (None, b"x"), ("text", "text"), ("strided", memoryview(b"abcd")[::2]), ("number", 5), (5, b"")):
            print(path, attempt(lambda: saver.save(path, data)))
        saver.save(path="sub/keyword.xaml", data=b"kw")
        print(attempt(lambda: saver.save("missing")))
        print(sorted((os.path.relpath(os.path.join(r, n)), open(os.path.join(r, n), "rb").read())
                     for r, _, names in os.walk(".") for n in names))
    """ % str(tmp_path)).stdout.splitlines()
    assert out == [
        "empty None", "array None", "view None",
        "none RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'data')",
        "None RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'path')",
        "text TypeError: can't build byte[] from 'str'",
        "strided BufferError: buffer is not contiguous",
        "number TypeError: can't build byte[] from 'int'",
        "5 TypeError: can't build String from 'int'",
        f"TypeError: {missing_argument('save', 'data', 2)}",
        str([("array", b"ab"), ("empty", b""), ("sub/keyword.xaml", b"kw"), ("view", b"cd")]),
    ]
