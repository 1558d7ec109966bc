"""The host's search for the runtime and assembly folders, its tracing, and its failures, seen
through the trace lines and the coded ImportError of a real import."""
import ctypes
import os
import shutil

import pytest

# Each test starts the runtime in a process of its own, found as the environment says.
pytestmark = pytest.mark.fresh_process

WRAPPER = "libzelkor.embed.coreclrwrap.so"
START_FAILED = "ImportError: One or more errors occurred while loading the module 'zelkor.bytepipe' (-1007)"


def traced_import(build, module="zelkor.bytepipe", **env):
    """Imports a module with tracing on; returns (stdout lines, stderr, the printed error chain)."""
    result = build.run(f"""
        import probe
        try:
            import {module}
        except ImportError as error:
            print("=== failed")
            probe.print_chain(error)
            print("=== end")
    """, env=build.env(COREHOST_TRACE=1, **env))
    out, _, rest = result.stdout.partition("=== failed\n")
    return out.split("\r\n"), result.stderr, rest.partition("=== end\n")[0].splitlines()


def loader_error(path):
    """The dynamic loader's own text for a library that does not load."""
    try:
        ctypes.CDLL(str(path))
    except OSError as error:
        return str(error)
    raise AssertionError(f"{path} loads")


def make_runtime_root(tmp_path, folders, holding):
    root = tmp_path / "netcore"
    for name in folders:
        (root / name).mkdir(parents=True)
    for name in holding:
        (root / name / WRAPPER).write_bytes(b"not a library")
    return root


@pytest.mark.parametrize("folders, holding, expected", [
    (["netcore6.0", "netcore7.0", "netcore7.1"], ["netcore7.0"], "netcore7.0"),
    (["netcore7.0", "netcore10.0"], ["netcore7.0", "netcore10.0"], "netcore10.0"),
    (["netcore7.0", "netcorex.y", "netcore8", "other"], ["netcore7.0"], "netcore7.0"),
])
def test_the_highest_runtime_folder_holding_the_wrapper_is_chosen(build, tmp_path, folders, holding, expected):
    root = make_runtime_root(tmp_path, folders, holding)
    for value in (str(root), str(root) + "/"):
        lines, _, chain = traced_import(build, NETCORE_WRAPPER_NETCORE_DIR_zelkor=value)
        assert f"NETCORE_DIR: '{root}/{expected}'" in lines
        # The fake wrapper cannot be loaded: the host fails, naming it, and the interpreter lives on.
        wrapper = root / expected / WRAPPER
        message = f"Failed to load the library '{wrapper}': {loader_error(wrapper)}"
        assert chain == [START_FAILED, "RuntimeError: " + message]
        assert message in lines


@pytest.mark.parametrize("value", [None, "", "/nonexistent/folder", "relative/nothing", "/etc/hostname", "\x01"])
def test_without_a_runtime_folder_the_executable_folder_is_used(build, value):
    lines, _, chain = traced_import(build, NETCORE_WRAPPER_NETCORE_DIR_zelkor=value)
    exe_folder = os.path.dirname(os.path.realpath(build.interpreter))
    assert f"NETCORE_DIR: '{exe_folder}'" in lines
    wrapper = os.path.join(exe_folder, WRAPPER)
    assert chain[-1] == f"RuntimeError: Failed to load the library '{wrapper}': {loader_error(wrapper)}"


@pytest.mark.parametrize("copy_of", ["stand-in module", "wrapper library"])
def test_a_wrapper_that_loads_but_cannot_start_names_what_failed(build, tmp_path, copy_of):
    folder = tmp_path / "netcore" / "netcore7.0"
    folder.mkdir(parents=True)
    wrapper = folder / WRAPPER
    if copy_of == "stand-in module":
        # A library without the wrapper's entry points: the first one looked up is missing.
        shutil.copy(build.module_file("heapward"), wrapper)
        message = (f"Failed to find the export 'coreclr_wrap_initialize' in the library '{wrapper}': "
                   f"{wrapper}: undefined symbol: coreclr_wrap_initialize")
    else:
        # The real wrapper in a folder without the runtime.
        shutil.copy(build.runtime_folder / WRAPPER, wrapper)
        runtime = folder / "libcoreclr.so"
        message = (f"Failed to load the runtime '{runtime}' through the wrapper library '{wrapper}': "
                   f"{loader_error(runtime)}")
    lines, _, chain = traced_import(build, NETCORE_WRAPPER_NETCORE_DIR_zelkor=folder.parent)
    assert chain == [START_FAILED, "RuntimeError: " + message]
    assert message in lines


def test_a_runtime_folder_number_too_large_is_reported(build, tmp_path):
    root = make_runtime_root(tmp_path, ["netcore99999999999.0"], [])
    _, _, chain = traced_import(build, NETCORE_WRAPPER_NETCORE_DIR_zelkor=root)
    assert chain == [START_FAILED, "RuntimeError: stoi"]


def test_assembly_folders_reverse_the_listing_put_pictura_last_and_end_with_the_runtime(build, tmp_path):
    root = tmp_path / "assemblies"
    for name in ("a", "pictura", "b"):
        (root / name).mkdir(parents=True)
    (root / "file").write_text("not a folder")
    lines, _, chain = traced_import(build, NETCORE_WRAPPER_ASSEMBLY_DIR_zelkor=root)
    listed = [n for n in os.listdir(root) if n in ("a", "b")]
    expected = [str(root / n) for n in reversed(listed)] + [str(root / "pictura"), str(build.runtime_folder)]
    assert f"PRODUCT_ASSEMBLY_DIR: '{':'.join(expected)}'" in lines
    # No interop assembly in those folders: the service binding fails.
    assert "Method 'GetTypeName' not found" in chain[-1]


def test_without_an_assembly_folder_the_executable_folder_comes_first(build):
    lines, _, _ = traced_import(build, NETCORE_WRAPPER_ASSEMBLY_DIR_zelkor="")
    exe_folder = os.path.dirname(os.path.realpath(build.interpreter))
    assert f"PRODUCT_ASSEMBLY_DIR: '{exe_folder}:{build.runtime_folder}'" in lines


def test_a_successful_start_traces_each_step_on_stdout_with_crlf(build):
    lines, stderr, chain = traced_import(build)
    assert chain == []
    assert lines[0] == "CLR host tracing enabled"
    for line in ("Initializing .NET Core host...", f"NETCORE_DIR: '{build.runtime_folder}'", "wrap dll loaded",
                 ".NET Core host ready.", "Creating default AppDomain...", "Default AppDomain ready."):
        assert line in lines
    assert f"Loading2: '{build.runtime_folder}/libcoreclr.so'" in lines
    assert stderr == ""


@pytest.mark.parametrize("value", [None, "0", "-1", "yes"])
def test_tracing_off_prints_nothing(build, value):
    result = build.run("import zelkor.zeduva", env=build.env(COREHOST_TRACE=value))
    assert result.stdout == "" and result.stderr == ""


@pytest.mark.parametrize("value", ["/nonexistent/folder", "/etc/hostname"])
def test_an_unusable_assembly_folder_leaves_only_the_runtime_folder(build, value):
    lines, _, chain = traced_import(build, NETCORE_WRAPPER_ASSEMBLY_DIR_zelkor=value)
    assert f"PRODUCT_ASSEMBLY_DIR: '{build.runtime_folder}'" in lines
    # The interop assembly is nowhere: the first service method cannot be bound.
    assert chain[-1] == ("TypeError: While initializing the host for the 'Zelkor.WrpGen.Interop.ExchangeHost "
                         "(Assembly=WrpInterop.Zelkor.BytePipe)' type, an error occurred - Method 'GetTypeName' not "
                         "found (error=-2147024894)")
