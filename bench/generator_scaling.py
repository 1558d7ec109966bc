"""What the generator costs and what a member call costs, for the working tree beside a baseline
revision, in one run, so that a change of the generator shows as ratios.

    /usr/bin/python3 bench/generator_scaling.py [--baseline REV] [--keep DIR]

The baseline (default 91e8868) is checked out with `git worktree add --detach` into a work
folder (a temporary one, removed at the end, unless --keep DIR names one to use and keep). Each
tree is built as scripts/test builds build/, the test tree (scripts/setup.sh's zk_build, ZK_JOBS
honoured; both trees alike, so that their call figures carry the same call record), into a
build folder of its own in the work folder, with a probe description written into its
api/zeduva/ for the time of the run. The probe is one class: a constructor, eight properties
(four read-write) over str, int32, bool and double, six methods of 0 to 3 parameters and an
overload group of 3.

Figures (lower is better in every row):
- generated C++ per API type: lines and bytes of build/generated/cpp/{api,modules,bytepipe}
  (the probe's files left out) divided by the number of types the descriptions describe;
- probe class, generated C++: lines and bytes of the probe's .cpp and .h;
- probe unit, compile CPU: user+sys seconds of the compiler on the probe's .cpp, with the
  build's own command (ninja -t commands -s) and ccache disabled, best of 3;
- incremental rebuild: wall seconds and compile steps of `cmake --build` (ccache disabled) after
  one property is added to the probe description (removed again afterwards);
- call costs, ns per call, best of 5 timeit repeats in a process of the tree's build/env.sh: a
  bool property get, a two-argument method taking its first overload, its second (an int: bool
  refuses it), its fifth (a float: bool, int32, datetime and str refuse it, Single takes it; no
  argument gets to the sixth, Double, since Single accepts whatever Double does), and
  int.bit_length() as the CPython reference; derived from them, one failed overload trial
  ((fifth - second) / 3: both store a number) and the property get over int.bit_length().
The compile and call figures are taken in three rounds that alternate between the trees, so that
a change of the machine's load falls on both: the compile CPU is the best of the three runs, a
call figure the best of the three processes.
The targets are printed beside the ratios; nothing is asserted.
"""
import argparse
import glob
import json
import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PROBE = "api/zeduva/bench_probe.zkd"
PROBE_TEXT = """\
# Written by bench/generator_scaling.py for the time of its run.
module zelkor.zeduva
assembly zeduva
namespace Zelkor.Zeduva

class GeneratorProbe 5EB0C4A1 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_Generato_5EB0C4A1
    ctor ctor_000_GeneratorProbe ()
    property label get_Label set_Label -> str
    property count get_Count set_Count -> int32
    property enabled get_Enabled set_Enabled -> bool
    property ratio get_Ratio set_Ratio -> double
    property name get_Name -> str
    property index get_Index -> int32
    property is_ready get_IsReady -> bool
    property scale get_Scale -> double
    method reset call_000_Reset () -> void
    method find call_000_Find (text: str) -> int32
    method contains call_000_Contains (text: str) -> bool
    method move_by call_000_MoveBy (x: double, y: double) -> void
    method pad call_000_Pad (text: str, width: int32, upper: bool) -> str
    method measure call_000_Measure (value: double) -> double
    method put call_000_Put (name: str, value: bool) -> void
    method put call_001_Put (name: str, value: int32) -> void
    method put call_002_Put (name: str, value: double) -> void
"""
# The change made for the incremental rebuild: one more property of the probe class.
TOUCH = "    property extra get_Extra set_Extra -> int32\n"
TYPE_LINE = re.compile(r"^(enum|class|interface|static)\s+\w+\s+[0-9A-F]{8}\s", re.M)
COMPILE_STEP = re.compile(r"Building CX* object")

CALLS = """
import json, sys, timeit
import zelkor.zeduva as z
source = z.InterruptionTokenSource()
properties = z.DocumentProperties()
number = 12345
cases = {"property": "source.is_interruption_requested",
         "first": "properties.set_custom_property_value('n', True)",
         "second": "properties.set_custom_property_value('n', 5)",
         "fifth": "properties.set_custom_property_value('n', 2.5)",
         "bit_length": "number.bit_length()"}
count = int(sys.argv[1])
print(json.dumps({name: min(timeit.repeat(stmt, number=count, repeat=5, globals=globals())) / count * 1e9
                  for name, stmt in cases.items()}))
"""


def say(text):
    print(text, file=sys.stderr, flush=True)


def run(args, cwd, log=None, env=None):
    """Runs a command; its output goes to the log (or is returned); a failure ends the benchmark."""
    done = subprocess.run(args, cwd=cwd, env=env, text=True, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if log:
        with open(log, "a") as handle:
            handle.write(done.stdout)
    if done.returncode:
        sys.exit(f"failed ({done.returncode}): {' '.join(args)}\n" + "\n".join(done.stdout.splitlines()[-40:]))
    return done.stdout


def build(tree, folder, log):
    """Builds the tree as scripts/test does, into the folder."""
    return run(["bash", "-c", "source scripts/setup.sh && zk_build"], tree, log, dict(os.environ, ZK_BUILD=folder))


def count_text(paths):
    lines = size = 0
    for path in paths:
        with open(path, "rb") as handle:
            data = handle.read()
        lines, size = lines + data.count(b"\n"), size + len(data)
    return lines, size


def generated_per_type(tree, folder):
    """Generated C++ lines and bytes per described type (the probe left out), and the probe's own."""
    cpp = os.path.join(folder, "generated", "cpp")
    probe = [os.path.join(cpp, PROBE[:-4] + suffix) for suffix in (".cpp", ".h")]
    files = [p for part in ("api", "modules", "bytepipe")
             for p in glob.glob(os.path.join(cpp, part, "**", "*"), recursive=True)
             if os.path.isfile(p) and p not in probe]
    descriptions = glob.glob(os.path.join(tree, "api", "**", "*.zkd"), recursive=True)
    descriptions += glob.glob(os.path.join(tree, "bytepipe", "*.zkd"))
    types = 0
    for path in descriptions:
        relative = os.path.relpath(path, tree)
        if relative != PROBE and not relative.startswith("api/generic/"):  # the generic element table
            with open(path, encoding="utf-8") as handle:
                types += len(TYPE_LINE.findall(handle.read()))
    lines, size = count_text(files)
    return lines / types, size / types, count_text(probe)


def compile_command(folder):
    """The build's own command for the probe's object."""
    targets = run(["ninja", "-t", "targets", "all"], folder)
    (target,) = {line.split(":")[0] for line in targets.splitlines()
                 if line.split(":")[0].endswith(os.path.basename(PROBE)[:-4] + ".cpp.o")}
    return run(["ninja", "-t", "commands", "-s", target], folder).strip()


def compile_cpu(command, folder):
    """User+sys CPU seconds of one run of the compile command, ccache disabled."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run(command, shell=True, cwd=folder, env=dict(os.environ, CCACHE_DISABLE="1"), check=True)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime


def incremental(tree, folder, log):
    """Wall seconds and compile steps of the rebuild after a property is added to the probe."""
    path = os.path.join(tree, PROBE)
    with open(path, "rb") as handle:
        original = handle.read()
    jobs = os.environ.get("ZK_JOBS", "2")
    try:
        with open(path, "ab") as handle:
            handle.write(TOUCH.encode())
        start = time.perf_counter()
        output = run(["cmake", "--build", folder, "-j", jobs], tree, log, dict(os.environ, CCACHE_DISABLE="1"))
        seconds = time.perf_counter() - start
    finally:
        with open(path, "wb") as handle:
            handle.write(original)
    build(tree, folder, log)
    return seconds, len(COMPILE_STEP.findall(output))


def call_costs(folder, count=200000):
    script = '. "$1/env.sh" && exec /usr/bin/python3 -c "$2" "$3"'
    return json.loads(run(["bash", "-c", script, "calls", folder, CALLS, str(count)], ROOT))


def measure_build(name, tree, folder, log):
    """Builds the tree with the probe and takes the figures of the generated code and the rebuild."""
    probe = os.path.join(tree, PROBE)
    with open(probe, "w", encoding="utf-8") as handle:
        handle.write(PROBE_TEXT)
    try:
        say(f"{name}: building {tree} into {folder} (log: {log})")
        build(tree, folder, log)
        per_type_lines, per_type_bytes, (probe_lines, probe_bytes) = generated_per_type(tree, folder)
        say(f"{name}: incremental rebuild after adding a property to the probe")
        rebuild_wall, rebuild_steps = incremental(tree, folder, log)
    finally:
        os.remove(probe)
    return dict(per_type_lines=per_type_lines, per_type_bytes=per_type_bytes, probe_lines=probe_lines,
                probe_bytes=probe_bytes, rebuild_wall=rebuild_wall, rebuild_steps=rebuild_steps)


def measure_times(trees, rounds=3):
    """The compile CPU (best of 3) and the call costs of the trees, taken in turns so that a change of
    the machine's load falls on both; a call figure is the best of the rounds' processes."""
    commands = {name: compile_command(folder) for name, folder in trees.items()}
    figures = {name: {} for name in trees}
    for turn in range(rounds):
        say(f"compiling the probe unit and timing the calls, round {turn + 1} of {rounds}")
        for name, folder in trees.items():
            found = dict(compile_cpu=compile_cpu(commands[name], folder), **call_costs(folder))
            for key, value in found.items():
                figures[name][key] = min(value, figures[name].get(key, value))
    for calls in figures.values():
        calls["failed_trial"] = (calls["fifth"] - calls["second"]) / 3
        calls["property_over_bit_length"] = calls["property"] / calls["bit_length"]
    return figures


# (key, label, format, target): the target is on the ratio current/baseline ("ratio") or on the
# current figure itself ("current"); None: a reference without a target.
ROWS = [
    ("per_type_lines", "generated C++ lines per API type", "{:.0f}", ("ratio", 0.2)),
    ("per_type_bytes", "generated C++ bytes per API type", "{:.0f}", ("ratio", 0.2)),
    ("probe_lines", "probe class: generated lines (.cpp+.h)", "{:.0f}", ("ratio", 0.2)),
    ("probe_bytes", "probe class: generated bytes (.cpp+.h)", "{:.0f}", ("ratio", 0.2)),
    ("compile_cpu", "probe unit: compile CPU s (best of 3)", "{:.2f}", ("ratio", 0.2)),
    ("rebuild_wall", "one property added: rebuild wall s", "{:.1f}", ("ratio", 1.0)),
    ("rebuild_steps", "one property added: compile steps", "{:.0f}", ("ratio", 1.0)),
    ("property", "bool property get, ns", "{:.1f}", ("ratio", 1.0)),
    ("first", "set_custom_property_value first overload, ns", "{:.1f}", ("ratio", 1.0)),
    ("second", "set_custom_property_value second overload, ns", "{:.1f}", ("ratio", 1.0)),
    ("fifth", "set_custom_property_value fifth overload, ns", "{:.1f}", ("ratio", 1.0)),
    ("failed_trial", "one failed overload trial, ns", "{:.1f}", ("ratio", 0.2)),
    ("bit_length", "int.bit_length() (CPython reference), ns", "{:.1f}", None),
    ("property_over_bit_length", "property get / int.bit_length()", "{:.2f}", ("current", 2.0)),
]


def report(baseline_rev, current_rev, baseline, current):
    print(f"baseline: {baseline_rev}    current: {ROOT} at {current_rev}")
    print(f"{'figure':46} {'baseline':>10} {'current':>10} {'cur/base':>9}  target")
    for key, label, form, target in ROWS:
        base, cur = baseline[key], current[key]
        ratio = cur / base if base else None
        shown = f"{ratio:.2f}" if ratio is not None else "-"
        goal = ""
        if target:
            on, bound = target
            met = "met" if cur <= (bound * base if on == "ratio" else bound) else "not met"
            goal = f"{on} <= {bound:g} ({met})"
        print(f"{label:46} {form.format(base):>10} {form.format(cur):>10} {shown:>9}  {goal}")
    print("every row: no worse than the baseline (ratio <= 1); the timed rows move with the machine's load")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--baseline", default="91e8868", help="the revision to compare with (default 91e8868)")
    parser.add_argument("--keep", metavar="DIR", help="work in DIR and keep the baseline tree and both builds there")
    args = parser.parse_args()
    baseline_rev = run(["git", "rev-parse", "--short", "--verify", args.baseline + "^{commit}"], ROOT).strip()
    current_rev = run(["git", "rev-parse", "--short", "HEAD"], ROOT).strip()
    if run(["git", "status", "--porcelain"], ROOT).strip():
        current_rev += " with uncommitted changes"
    work = os.path.abspath(args.keep) if args.keep else tempfile.mkdtemp(prefix="zk-bench-")
    os.makedirs(work, exist_ok=True)
    tree = os.path.join(work, "baseline")
    try:
        if os.path.isdir(tree):
            run(["git", "checkout", "--detach", "-q", baseline_rev], tree)
        else:
            run(["git", "worktree", "add", "--detach", tree, baseline_rev], ROOT)
        folders = {"baseline": os.path.join(work, "build-baseline"), "current": os.path.join(work, "build-current")}
        baseline = measure_build("baseline", tree, folders["baseline"], os.path.join(work, "baseline.log"))
        current = measure_build("current", ROOT, folders["current"], os.path.join(work, "current.log"))
        times = measure_times(folders)
        baseline.update(times["baseline"])
        current.update(times["current"])
    finally:
        if not args.keep:
            subprocess.run(["git", "worktree", "remove", "--force", tree], cwd=ROOT, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
            shutil.rmtree(work, ignore_errors=True)
    report(baseline_rev, current_rev, baseline, current)
    if args.keep:
        print(f"kept in {work} (git worktree remove --force {tree} to drop the baseline tree)")


if __name__ == "__main__":
    main()
