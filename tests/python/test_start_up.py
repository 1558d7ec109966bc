"""The start-up road of both modules on the real runtime: versions, coded failures with their
cause chains, re-runs after a failure, and the two modules sharing one runtime."""
import os

import pytest

# Each test's code is the first import of the modules in its process, or its failure.
pytestmark = pytest.mark.fresh_process

REGISTRATIONS = [
    "SetExceptionCallback",
    "SetCatchAndClearErrorCallback",
    "SetU16StrBuilderCallback",
    "SetPyStrBuilderCallback",
    "SetPyUnraisableStrBuilderCallback",
    "SetPyObjApiCallbacks",
    "SetPyStaticCallbacks",
    "SetPyGenericCallbacks",
    "SetPyBytesBuilderCallback",
    "InitServices",
]

DEPENDENCY = ("Unable to import module dependencies. Cannot import the {} module. The module not found or "
              "errors occurred while initializing it.")


def startup_error(module, code):
    return f"One or more errors occurred while loading the module '{module}' ({code})"


def failing_import(build, module, env=None, pythonpath=None, before=""):
    """Imports `module` in a fresh interpreter, expecting failure; returns the cause chain."""
    result = build.run(
        f"""
        import probe, sys
        {before}
        try:
            import {module}
        except ImportError as error:
            probe.print_chain(error)
            print("alive")
        else:
            sys.exit("imported")
        """,
        env=env, pythonpath=pythonpath)
    lines = result.stdout.splitlines()
    assert lines[-1] == "alive"
    return [tuple(line.split(": ", 1)) for line in lines[:-1]]


def test_both_modules_import_with_their_versions_and_registrations(build):
    out = build.run("""
        import probe
        import zelkor.zeduva as z, zelkor.bytepipe as b
        for m in (z, b):
            v, t = m.VERSION, m._BACKWARD_COMPATIBILITY_THRESHOLD
            print(type(v) is type(t) is m._ModuleVersionType, type(v).__module__, type(v).__qualname__)
            print(str(v), repr(v), str(t), (v.major, v.minor, v.patch, v.sub, v.view))
            print(v == t, v > t, v == v, hash(v) == hash(m.VERSION), v != t)
        print(z.VERSION == b.VERSION)
        print(probe.call_record())
        print(probe.call_record("WrpInterop.Zelkor.BytePipe"))
    """).stdout.splitlines()
    for i, module in enumerate(["zelkor.zeduva", "zelkor.bytepipe"]):
        assert out[3 * i] == f"True {module} _ModuleVersionType"
        assert out[3 * i + 1] == (f"23.5.0.0 <{module}._ModuleVersionType: 23.5.0.0> 22.6.0.0 "
                                  "(23, 5, 0, 0, '23.5.0.0')")
        assert out[3 * i + 2] == "False True True True True"
    assert out[6] == "False"  # two modules' version types do not compare
    assert out[7] == str(REGISTRATIONS)
    assert out[8] == str(REGISTRATIONS)


def test_version_type_refuses_construction_subclassing_and_foreign_ordering(build):
    out = build.run("""
        import zelkor.zeduva as z
        V = type(z.VERSION)
        for attempt in (lambda: V(), lambda: type("Sub", (V,), {}), lambda: z.VERSION < (23, 5),
                        lambda: setattr(z.VERSION, "major", 1)):
            try:
                attempt()
            except (TypeError, AttributeError) as e:
                print(type(e).__name__)
    """).stdout.split()
    assert out == ["TypeError", "TypeError", "TypeError", "AttributeError"]


def test_module_layout(build):
    out = build.run("""
        import types
        import zelkor.zeduva as z
        subs = ["animation", "charts", "dom", "effects", "export", "importing", "ink", "lowcode", "mathtext",
                "slideshow", "smartart", "spreadsheet", "theme", "util", "vba", "warnings"]
        print(all(getattr(z, s).__name__ == "zelkor.zeduva." + s for s in subs))
        print(z.dom.ole.__name__, z.export.web.__name__, z.export.xaml.__name__, z.__doc__)
        print(z._FieldDescrType.__name__, z._MixMethodDescrType.__module__)
        public = lambda m: sorted(n for n in vars(m) if not n.startswith("__"))
        print(public(z._wrpgen), public(z._wrpgen._interop), len(public(z._wrpgen._generic)))
        print(z._wrpgen.__name__, z._wrpgen._interop.__name__, z._wrpgen._generic.__name__)
        import sys
        print([m for m in sys.modules if m.startswith("zelkor.zeduva.")])
    """).stdout.splitlines()
    assert out[0] == "True"
    assert out[1] == "zelkor.zeduva.dom.ole zelkor.zeduva.export.web zelkor.zeduva.export.xaml None"
    assert out[2] == "_FieldDescrType zelkor.zeduva"
    assert out[3] == ("['_generic', '_interop'] ['_ArrListWrapper', '_ArrayWrapper', '_ColBaseWrapper', '_IColWrapper', "
                      "'_IDisposableWrapper', '_IListWrapper', '_IterWrapper', '_IterableWrapper', '_RoColBaseWrapper', "
                      "'_ShlBufferView', '_StreamWrapper'] 94")
    assert out[4] == "zelkor.zeduva._wrpgen zelkor.zeduva._wrpgen._interop zelkor.zeduva._wrpgen._generic"
    assert out[5] == "[]"


@pytest.mark.parametrize("missing, module, code", [
    ("pictura", "zelkor.zeduva", -1009),
    ("typeview", "zelkor.zeduva", -1009),
    ("typeview", "zelkor.bytepipe", -1009),
    ("heapward", "zelkor.bytepipe", -1008),
])
def test_missing_sibling(build, tmp_path, missing, module, code):
    chain = failing_import(build, module, pythonpath=build.package_without(tmp_path, missing))
    assert chain[0] == ("ImportError", startup_error(module, code))
    assert chain[1] == ("ImportError", DEPENDENCY.format("zelkor." + missing))
    assert chain[2] == ("ModuleNotFoundError", f"No module named 'zelkor.{missing}'")


def test_missing_heapward_for_the_main_module_alone(build):
    # bytepipe imported first; then heapward becomes unimportable.
    chain = failing_import(build, "zelkor.zeduva", before="""
        import zelkor.bytepipe
        del sys.modules["zelkor.heapward"]
        sys.modules["zelkor.heapward"] = None
    """)
    assert chain[0] == ("ImportError", startup_error("zelkor.zeduva", -1008))
    assert chain[1] == ("ImportError", DEPENDENCY.format("zelkor.heapward"))


def test_a_failure_in_the_companion_module_reaches_the_main_module_as_its_dependency(build, tmp_path):
    chain = failing_import(build, "zelkor.zeduva", pythonpath=build.package_without(tmp_path, "heapward"))
    assert chain[0] == ("ImportError", startup_error("zelkor.zeduva", -1009))
    assert chain[1] == ("ImportError", DEPENDENCY.format("zelkor.bytepipe"))
    assert chain[2] == ("ImportError", startup_error("zelkor.bytepipe", -1008))


@pytest.mark.parametrize("module, variable, capsule", [
    ("zelkor.zeduva", "ZELKOR_STANDIN_PICTURA_OMIT", "zelkor.pictura._C_APIT_Graphics"),
    ("zelkor.zeduva", "ZELKOR_STANDIN_PICTURA_OMIT", "zelkor.pictura.imaging._C_APIT_ImageFormat"),
    ("zelkor.bytepipe", "ZELKOR_STANDIN_TYPEVIEW_OMIT", "zelkor.typeview._C_APIT_Enum"),
    ("zelkor.bytepipe", "ZELKOR_STANDIN_HEAPWARD_OMIT", "zelkor.heapward._C_APIF"),
])
def test_missing_capsule(build, module, variable, capsule):
    chain = failing_import(build, module, env=build.env(**{variable: capsule.rsplit(".", 1)[1]}))
    code = -1008 if "heapward" in capsule else -1009
    assert chain[0] == ("ImportError", startup_error(module, code))
    assert chain[1] == ("ImportError", f"can't import capsule '{capsule}'")


def test_a_failed_import_runs_the_whole_road_again(build):
    out = build.run("""
        import sys
        import zelkor.bytepipe
        saved = sys.modules.pop("zelkor.heapward")
        sys.modules["zelkor.heapward"] = None
        try:
            import zelkor.zeduva
        except ImportError as e:
            print(e)
        sys.modules["zelkor.heapward"] = saved
        import zelkor.zeduva
        print(zelkor.zeduva.VERSION, "zelkor.zeduva" in sys.modules)
    """).stdout.splitlines()
    assert out == [startup_error("zelkor.zeduva", -1008), "23.5.0.0 True"]


def test_the_companion_module_first_then_the_main_module_join_one_runtime(build):
    result = build.run("""
        import zelkor.bytepipe
        print("--- joined")
        import zelkor.zeduva
    """, env=build.env(COREHOST_TRACE=1))
    first, second = result.stdout.split("--- joined\n")
    assert "Creating default AppDomain..." in first and "Default AppDomain ready." in first
    assert "Using existed module..." in second
    assert "Creating default AppDomain" not in second and "Loading2" not in second
    assert second.count("CLR host tracing enabled") == 1  # each module has its own trace flag


def test_each_module_binds_its_own_framework_under_rtld_global(build):
    out = build.run("""
        import os, sys, probe
        sys.setdlopenflags(os.RTLD_GLOBAL | os.RTLD_NOW)
        import zelkor.bytepipe, zelkor.zeduva
        print(type(zelkor.zeduva.VERSION).__module__, type(zelkor.bytepipe.VERSION).__module__)
        print(zelkor.zeduva._wrpgen._interop._ShlBufferView.__module__)
        print(len(probe.call_record()), len(probe.call_record("WrpInterop.Zelkor.BytePipe")))
    """).stdout.splitlines()
    assert out == ["zelkor.zeduva zelkor.bytepipe", "zelkor.zeduva._wrpgen._interop", "10 10"]


@pytest.mark.parametrize("assembly, cls, method, also", [
    ("WrpInterop.Zelkor.Zeduva", "ExchangeHost", "GetTypeName", None),
    ("WrpInterop.Zelkor.Zeduva", "ExchangeHost", "InitServices", None),
    # Of two missing entries, the one bound first is reported.
    ("WrpInterop.Zelkor.Zeduva", "ExchangeHost", "SetPyUnraisableStrBuilderCallback", "SetPyStrBuilderCallback"),
    ("WrpInterop.Zelkor.Zeduva", "ObjectHost", "Dispose", None),
    ("WrpInterop.Zelkor.BytePipe", "ExchangeHost", "InitServices", None),
])
def test_a_missing_service_method_fails_with_the_binding_message(build, assembly, cls, method, also):
    module = "zelkor.bytepipe" if "BytePipe" in assembly else "zelkor.zeduva"
    refuse = ",".join(f"{assembly}:Zelkor.WrpGen.Interop.{cls}.{m}" for m in (method, also) if m)
    result = build.run(f"""
        import probe
        for attempt in range(2):
            try:
                import {module}
            except ImportError as error:
                probe.print_chain(error)
        print(probe.call_record("{assembly}"))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=refuse))
    lines = result.stdout.splitlines()
    message = (f"While initializing the host for the 'Zelkor.WrpGen.Interop.{cls} (Assembly={assembly})' type, "
               f"an error occurred - Method '{method}' not found (error=-2146233069)")
    expected = [f"ImportError: {startup_error(module, -1007)}", f"TypeError: {message}"]
    assert lines[:2] == expected
    assert lines[2:4] == expected  # the second attempt fails the same way
    # An exchange binding failure registers nothing; an object binding failure comes after the
    # registrations and the service start (once per attempt).
    assert lines[4] == str(REGISTRATIONS * 2 if cls == "ObjectHost" else [])


def test_refused_entries_fail_as_missing_methods_do(build):
    """The refusal hook answers with the runtime's own code for a missing method, for the entries
    it names (in every assembly, or in the one given), and is read at every binding."""
    out = build.run("""
        import ctypes, os, probe
        import zelkor.zeduva
        lib = probe.wrapper_library()
        def bind(assembly, method, cls="Zelkor.WrpGen.Testing.CallRecord"):
            out = ctypes.c_void_p()
            status = lib.coreclr_wrap_create_delegate(f"WrpInterop.Zelkor.{assembly}".encode(), cls.encode(),
                                                      method.encode(), ctypes.byref(out))
            return status if status else bool(out.value)
        print(bind("Zeduva", "NoSuchEntry"), bind("Zeduva", "Clear"), bind("BytePipe", "Clear"))
        print(bind("Zeduva", "Dump"), bind("BytePipe", "Dump"), bind("Zeduva", "Enable"))
        os.environ["ZELKOR_STANDIN_CORECLRWRAP_REFUSE"] = "Zelkor.WrpGen.Testing.CallRecord.Dump"
        print(bind("Zeduva", "Dump"), bind("Zeduva", "Clear"))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=(
        " Zelkor.WrpGen.Testing.CallRecord.Clear , WrpInterop.Zelkor.BytePipe:Zelkor.WrpGen.Testing.CallRecord.Dump,"
        "Enable,Zelkor.WrpGen.Testing.CallRecord.,.Enable"))).stdout.splitlines()
    missing = "-2146233069"
    assert out == [f"{missing} {missing} {missing}", f"True {missing} True", f"{missing} True"]


def test_a_managed_exception_arrives_as_runtime_error(build):
    out = build.run("""
        import ctypes, probe
        import zelkor.zeduva
        raise_error = probe.managed("RaiseProxyError", ctypes.c_int, ctypes.c_char_p, ctypes.c_int,
                                    ctypes.c_char_p, ctypes.c_int)
        for first, second in (("System.IO.IOException", "disk \u20ac full"), (None, None)):
            a, n = probe.utf16(first or "")
            b, m = probe.utf16(second or "")
            try:
                raise_error(a, n if first else -1, b, m if second else -1)
            except RuntimeError as error:
                print(error)
    """).stdout.splitlines()
    assert out == ["Proxy error(System.IO.IOException): disk \u20ac full", "Proxy error(<unknown>): <unknown>"]
