"""Time of `import zelkor.zeduva`, split into the runtime's own start and the rest, beside
`python3 -c pass`, all in one run.

    . build/production/env.sh && /usr/bin/python3 bench/import_time.py [runs]

On the production tree, as a program runs (the test tree's assemblies also hold the call record
and the probes, which its import would load).

Figures are medians over fresh interpreters:
- "python -c pass": the whole process of the bare interpreter;
- "import zelkor.zeduva": the whole process that imports the module, and, timed inside it, the
  import statement alone (the start-up road of both modules: the companion module starts the
  runtime, the main module joins it);
- "runtime start": timed inside a process that only has the runtime-wrapper library load the
  runtime and create the domain with the properties the host uses (through ctypes);
- "the rest": the import statement less the runtime start: sibling imports, binding the
  services, registering the callbacks, building the modules.
"""
import glob
import os
import statistics
import subprocess
import sys
import time

RUNTIME_ONLY = r"""
import ctypes, glob, os, time
(folder,) = glob.glob(os.path.join(os.environ["NETCORE_WRAPPER_NETCORE_DIR_zelkor"], "netcore*.*"))
lib = ctypes.CDLL(os.path.join(folder, "libzelkor.embed.coreclrwrap.so"))
start = time.perf_counter()
assert lib.coreclr_wrap_load(os.path.join(folder, "libcoreclr.so").encode())
root = os.environ["NETCORE_WRAPPER_ASSEMBLY_DIR_zelkor"]
paths = ":".join([os.path.join(root, d) for d in os.listdir(root)] + [folder]).encode()
keys = [b"TRUSTED_PLATFORM_ASSEMBLIES", b"APP_PATHS", b"APP_NI_PATHS", b"NATIVE_DLL_SEARCH_DIRECTORIES",
        b"AppDomainCompatSwitch"]
values = [b"", paths, paths, paths, b"UseLatestBehaviorWhenTFMNotSpecified"]
array = ctypes.c_char_p * 5
status = lib.coreclr_wrap_initialize(os.path.realpath(os.sys.executable).encode(), b"ZelkorCLRHostDomain", 5,
                                     array(*keys), array(*values))
assert status == 0, hex(status & 0xffffffff)
print(time.perf_counter() - start)
"""

IMPORT_ONLY = """
import time
start = time.perf_counter()
import zelkor.zeduva
print(time.perf_counter() - start)
"""


def medians(args, runs):
    """Median wall time of the whole process and median of the time it printed itself."""
    walls, inner = [], []
    for i in range(runs + 1):
        start = time.perf_counter()
        out = subprocess.run(args, check=True, capture_output=True, text=True).stdout
        if i:  # the first run warms the caches
            walls.append(time.perf_counter() - start)
            inner.append(float(out) if out.strip() else 0.0)
    return statistics.median(walls), statistics.median(inner)


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 10
    for name in ("PYTHONPATH", "NETCORE_WRAPPER_NETCORE_DIR_zelkor", "NETCORE_WRAPPER_ASSEMBLY_DIR_zelkor"):
        if name not in os.environ:
            sys.exit("source build/production/env.sh first")
    python = sys.executable
    bare, _ = medians([python, "-c", "pass"], runs)
    _, runtime = medians([python, "-c", RUNTIME_ONLY], runs)
    full, statement = medians([python, "-c", IMPORT_ONLY], runs)
    print(f"medians of {runs} runs")
    print(f"  python -c pass (process)              {bare * 1000:8.1f} ms")
    print(f"  python -c 'import zelkor.zeduva'      {full * 1000:8.1f} ms  ({full / bare:.1f}x)")
    print(f"    the import statement                {statement * 1000:8.1f} ms")
    print(f"      runtime start (load + domain)     {runtime * 1000:8.1f} ms")
    print(f"      the rest                          {(statement - runtime) * 1000:8.1f} ms")


if __name__ == "__main__":
    main()
