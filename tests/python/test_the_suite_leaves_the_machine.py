"""A run of the suite leaves the machine as it found it, however it ends: a run of pytest is ended
by a signal while its test holds a kernel guard on, with another user's swapper and a child running,
or while its test runs such a run of its own; after it, the guard is as it was and no process of
either run is left."""
import os
import pathlib
import signal
import textwrap
import time
import uuid

import pytest

import kernel_guards
from run_marks import finished, left_when_ended, marked, start_pytest, until

KNOB = pathlib.Path("/proc/sys/fs/protected_symlinks")

HELD = """
import os, subprocess, sys
from kernel_guards import guarded, swapping
def test_held_until_ended(tmp_path):
    base = tmp_path / 'reach'
    base.mkdir()
    os.chmod(base, 0o755)
    with guarded('protected_symlinks'), swapping(sys.executable, base, '.', user=65534):
        subprocess.run([sys.executable, '-c', 'import time; time.sleep(600)'])
"""

# A test that runs the run above, as this file's test does.
RUNS = """
import pathlib, subprocess, sys
def test_runs_a_run_that_holds_a_guard(tmp_path):
    here = pathlib.Path(__file__).parent
    subprocess.run([sys.executable, '-m', 'pytest', '-c', str(here / 'pytest.ini'), '-p', 'ending', '-p', 'no:cacheprovider',
                    '-n', '0', '--basetemp', str(tmp_path / 'temp'), '-q', str(here / 'test_held.py')], cwd=str(here))
"""


CASES = [
    # (the run ended: the one whose test holds the guard, or the one whose test runs that one;
    #  its workers, the signal, to whom, whether it was started with SIGINT ignored)
    ("holding", "0", signal.SIGTERM, "pytest", False),
    ("holding", "0", signal.SIGINT, "pytest", False),
    ("holding", "0", signal.SIGHUP, "pytest", False),
    ("holding", "1", signal.SIGTERM, "pytest", False),
    ("holding", "1", signal.SIGTERM, "worker", False),
    ("holding", "0", signal.SIGKILL, "pytest", False),
    ("running", "0", signal.SIGHUP, "pytest", False),
    ("running", "0", signal.SIGINT, "pytest", False),
    ("running", "0", signal.SIGTERM, "pytest", True),
    ("running", "1", signal.SIGKILL, "worker", False),
    ("running", "1", signal.SIGKILL, "group", False),
]


@pytest.mark.skipif(os.geteuid() != 0, reason="needs root: a kernel guard, a second user")
@pytest.mark.parametrize("run_ended, workers, signum, target, sigint_ignored", CASES, ids=[
    f"{signal.Signals(signum).name} to the {target} of the run {ended}" + (" with a worker" if workers == "1" else "") +
    (", SIGINT ignored" if ignored else "") for ended, workers, signum, target, ignored in CASES])
def test_a_run_ended_by_a_signal_mid_test_puts_the_guard_back_and_leaves_no_process(tmp_path, run_ended, workers, signum,
                                                                                    target, sigint_ignored):
    if os.environ.get(kernel_guards.ASKED) != "1":
        pytest.skip(f"only a run with {kernel_guards.ASKED}=1 turns a setting of the whole machine on")
    (tmp_path / "test_held.py").write_text(textwrap.dedent(HELD))
    (tmp_path / "test_runs.py").write_text(textwrap.dedent(RUNS))
    mark = uuid.uuid4().hex
    test = "test_held.py" if run_ended == "holding" else "test_runs.py"
    # The suite's own lock, held so that no other test turns a guard on or off meanwhile.
    with kernel_guards.machine_lock():
        if KNOB.read_text().strip() != "0":
            pytest.skip("fs.protected_symlinks is on already: no run changes it")
        run = start_pytest(tmp_path, mark, "-n", workers, str(tmp_path / test), sigint_ignored=sigint_ignored,
                           **{kernel_guards.LOCK: f"zelkor-tests-{mark}"})
        try:
            def holding():
                found = marked(mark)
                return KNOB.read_text().strip() == "1" and any(uid == 65534 for _, uid, _ in found.values()) and \
                    any("time.sleep(600)" in command for _, _, command in found.values())
            assert until(holding, 120), (KNOB.read_text(), marked(mark))
            time.sleep(0.5)
            found = marked(mark)
            if target == "pytest":
                os.kill(run.pid, signum)
            elif target == "group":
                os.killpg(run.pid, signum)
            else:
                # The process of the ended run that runs its test: the sleeper's parent, or the
                # parent of the run that its test started.
                if run_ended == "holding":
                    (child,) = [pid for pid, (_, _, command) in found.items() if "time.sleep(600)" in command]
                else:
                    (child,) = [pid for pid, (_, _, command) in found.items() if "test_held.py" in command]
                assert found[child][0] != run.pid
                os.kill(found[child][0], signum)
            left = left_when_ended(run, mark, 60)
        finally:
            output = finished(run, 60)
        assert not left, (left, output)
        assert until(lambda: KNOB.read_text().strip() == "0", 10), (KNOB.read_text(), output)
    assert sorted(os.listdir(tmp_path)) == ["pytest.ini", "temp", "test_held.py", "test_runs.py"]
