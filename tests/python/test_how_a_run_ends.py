"""How a run of the suite ends, as a person running it meets it: what a test starts through
subprocess lives until the test's process ends, whichever thread started it, and not after,
however the process ends; a child of a thread starts as it would without the suite's plugin (with
its thread's signal mask, not waiting for another thread's start); an interruption's report names
the test that was running; and scripts/test ends with its suite when the suite is interrupted."""
import concurrent.futures
import os
import pathlib
import select
import signal
import subprocess
import sys
import textwrap
import time
import uuid

import pytest

from run_marks import MARK, as_a_terminal_job, finished, left_when_ended, marked, stand_in_build, start_pytest, until

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent


CHILDREN_OF_THREADS = """
import concurrent.futures, subprocess, sys, threading, time

def sleeper():
    return subprocess.Popen([sys.executable, '-c', 'import time; time.sleep(600)'])

def test_children_of_threads_that_returned():
    children = []
    thread = threading.Thread(target=lambda: children.append(sleeper()))
    thread.start()
    thread.join()
    with concurrent.futures.ThreadPoolExecutor(1) as pool:
        children.append(pool.submit(sleeper).result())
    time.sleep(0.5)
    assert [child.poll() for child in children] == [None, None]
"""


@pytest.mark.parametrize("workers", ["0", "1"])
def test_a_child_started_from_a_thread_lives_until_its_process_ends_and_not_after(tmp_path, workers):
    (tmp_path / "test_threads.py").write_text(textwrap.dedent(CHILDREN_OF_THREADS))
    mark = uuid.uuid4().hex
    run = start_pytest(tmp_path, mark, "-n", workers, str(tmp_path / "test_threads.py"))
    try:
        left = left_when_ended(run, mark, 120)
    finally:
        output = finished(run, 30)
    assert "1 passed" in output, output
    # The sleepers went with the run's process, though nothing waited for them.
    assert not left, (left, output)


# A test that starts a sleeper from the main thread, one from a thread that returns, and a run of
# pytest with the plugin whose test starts one in its turn, then fails when asked or waits.
STARTS = """
import os, pathlib, subprocess, sys, threading, time

SLEEPER = [sys.executable, '-c', 'import time; time.sleep(600)']

def test_starts_children(tmp_path):
    here = pathlib.Path(__file__).parent
    subprocess.Popen(SLEEPER)
    thread = threading.Thread(target=subprocess.Popen, args=(SLEEPER,))
    thread.start()
    thread.join()
    subprocess.Popen([sys.executable, '-m', 'pytest', '-c', str(here / 'pytest.ini'), '-p', 'ending', '-p', 'no:cacheprovider',
                      '-q', '--basetemp', str(tmp_path / 'nested'), str(here / 'nested' / 'test_sleeps.py')])
    stop = pathlib.Path(os.environ['STOP'])
    while not stop.exists():
        time.sleep(0.05)
    assert False
"""

NESTED = """
import subprocess, sys, time

def test_sleeps():
    subprocess.Popen([sys.executable, '-c', 'import time; time.sleep(600)'])
    time.sleep(600)
"""


@pytest.mark.parametrize("end, workers", [
    ("fails", "0"),
    (signal.SIGINT, "0"),
    (signal.SIGHUP, "0"),
    (signal.SIGTERM, "1"),
    (signal.SIGKILL, "0"),
    (signal.SIGKILL, "1"),
], ids=lambda value: value.name if isinstance(value, signal.Signals) else None)
def test_what_a_run_starts_through_subprocess_ends_with_it_however_it_ends(tmp_path, end, workers):
    (tmp_path / "test_starts.py").write_text(textwrap.dedent(STARTS))
    (tmp_path / "nested").mkdir()
    (tmp_path / "nested" / "test_sleeps.py").write_text(textwrap.dedent(NESTED))
    mark, stop = uuid.uuid4().hex, tmp_path / "stop"
    run = start_pytest(tmp_path, mark, "-n", workers, str(tmp_path / "test_starts.py"), STOP=str(stop))
    try:
        assert until(lambda: sum("time.sleep(600)" in command for _, _, command in marked(mark).values()) == 3, 60), \
            marked(mark)
        if end == "fails":
            stop.touch()
        else:
            # To the run's own process alone: what it started is the plugin's to end.
            os.kill(run.pid, end)
        left = left_when_ended(run, mark, 30)
    finally:
        output = finished(run, 30)
    assert run.returncode != 0, output
    assert not left, (left, output)


def blocked_in_a_child(block):
    """(the signals that a new thread blocks, those that a child it starts through subprocess
    starts with), the thread blocking SIGTERM first where asked."""
    def start():
        if block:
            signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGTERM})
        own = {int(number) for number in signal.pthread_sigmask(signal.SIG_BLOCK, [])}
        status = subprocess.run(["cat", "/proc/self/status"], capture_output=True, text=True, check=True).stdout
        (bits,) = [int(line.split()[1], 16) for line in status.splitlines() if line.startswith("SigBlk:")]
        return own, {number for number in range(1, 65) if bits >> (number - 1) & 1}
    with concurrent.futures.ThreadPoolExecutor(1) as pool:
        return pool.submit(start).result(60)


@pytest.mark.parametrize("order", [(True, False), (False, True)], ids=["blocking first", "blocking last"])
def test_a_child_of_a_thread_starts_with_that_threads_signal_mask(order):
    for block in order:
        own, child = blocked_in_a_child(block)
        assert (signal.SIGTERM in own) == block
        assert child == own


def test_a_start_from_a_thread_does_not_wait_for_another_threads():
    # The first child's step before its program says it runs, then waits for a byte that the test
    # writes once the second child has started and ended.
    running, said = os.pipe()
    held, release = os.pipe()
    try:
        with concurrent.futures.ThreadPoolExecutor(2) as pool:
            first = pool.submit(subprocess.run, ["true"], preexec_fn=lambda: (os.write(said, b"."), os.read(held, 1)))
            try:
                assert select.select([running], [], [], 60)[0]
                assert pool.submit(subprocess.run, ["true"]).result(30).returncode == 0
                assert not first.done()
            finally:
                os.write(release, b".")
            assert first.result(60).returncode == 0
    finally:
        for fd in (running, said, held, release):
            os.close(fd)


# A process that takes the plugin, whose thread starts a child before and after a fork: the forked
# child has none of the threads that fork for the others, and makes its own.
FORKS = """
import os, subprocess, threading
import ending

def from_a_thread():
    done = []
    thread = threading.Thread(target=lambda: done.append(subprocess.run(['true']).returncode), daemon=True)
    thread.start()
    thread.join(30)
    return done == [0]

ending.install()
assert from_a_thread()
child = os.fork()
if child == 0:
    os._exit(0 if from_a_thread() else 1)
print(os.waitpid(child, 0)[1])
"""


def test_a_forked_child_starts_children_from_its_threads():
    done = subprocess.run([sys.executable, "-c", FORKS], env=dict(os.environ, PYTHONPATH=str(HERE)),
                          capture_output=True, text=True, timeout=120)
    assert (done.returncode, done.stdout) == (0, "0\n"), done.stderr


def test_a_warm_worker_started_from_a_thread_serves_the_main_thread_after_it(build):
    own = type(build)(build.root, build.interpreter)
    try:
        with concurrent.futures.ThreadPoolExecutor(1) as pool:
            assert pool.submit(own.run, "print('from a thread')").result().stdout.strip() == "from a thread"
        time.sleep(0.3)
        assert own.run("print('from the main thread')").stdout.strip() == "from the main thread"
    finally:
        own.close()


WAITS = """
import os, pathlib, time

def test_waits():
    pathlib.Path(os.environ['READY']).touch()
    time.sleep(600)
"""


def test_an_interruption_is_reported_at_the_line_of_the_test_that_ran(tmp_path):
    (tmp_path / "test_waits.py").write_text(textwrap.dedent(WAITS))
    ready = tmp_path / "ready"
    run = start_pytest(tmp_path, uuid.uuid4().hex, "-n", "0", str(tmp_path / "test_waits.py"), READY=str(ready))
    try:
        assert until(ready.exists, 60)
        os.killpg(run.pid, signal.SIGINT)
    finally:
        output = finished(run, 30)
    assert run.returncode == 2, output
    assert f"{tmp_path / 'test_waits.py'}:6: KeyboardInterrupt" in output, output
    assert "ending.py" not in output, output


# scripts/test on a selection of its own, with stand-ins for cmake and the C++ unit tests, and a
# suite of one test that waits to be interrupted.
SUITE_OPTIONS = """
def pytest_addoption(parser):
    parser.addoption("--build-dir")
"""


@pytest.mark.parametrize("signum, workers, status", [
    (signal.SIGINT, "0", 2),
    (signal.SIGINT, "1", 2),
    (signal.SIGHUP, "0", -signal.SIGHUP),
    (signal.SIGTERM, "1", -signal.SIGTERM),
], ids=lambda value: value.name if isinstance(value, signal.Signals) else None)
def test_scripts_test_ends_with_its_interrupted_suite(tmp_path, signum, workers, status):
    bin_folder, tree = stand_in_build(tmp_path)
    (tmp_path / "conftest.py").write_text(textwrap.dedent(SUITE_OPTIONS))
    (tmp_path / "test_waits.py").write_text(textwrap.dedent(WAITS))
    (tmp_path / "pytest.ini").write_text("[pytest]\n")
    ready, mark = tmp_path / "ready", uuid.uuid4().hex
    env = dict(os.environ, PATH=f"{bin_folder}{os.pathsep}{os.environ['PATH']}", PYTHONPATH=str(HERE),
               ZK_BUILD=str(tree), ZK_PYTHON=sys.executable, ZK_TEST_JOBS=workers, ZK_PYTHONS="", READY=str(ready),
               **{MARK: mark})
    run = subprocess.Popen([str(ROOT / "scripts" / "test"), str(tmp_path / "test_waits.py"), "-c",
                            str(tmp_path / "pytest.ini"), "-p", "ending", "--basetemp", str(tmp_path / "temp")],
                           cwd=str(tmp_path), env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, start_new_session=True, preexec_fn=as_a_terminal_job())
    try:
        assert until(ready.exists, 60)
        time.sleep(0.2)
        # As a terminal sends it: to the whole foreground group.
        os.killpg(run.pid, signum)
        left = left_when_ended(run, mark, 30)
    finally:
        output = finished(run, 30)
    assert run.returncode == status, output
    assert "production tree" not in output, output
    assert not left, (left, output)
