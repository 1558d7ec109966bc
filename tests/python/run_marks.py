"""A run of pytest that a test starts, and its processes, found by a mark in their environment,
which every process the run starts inherits: what is left of the run once it has ended, whatever
its parents."""
import os
import pathlib
import signal
import subprocess
import sys
import time

HERE = pathlib.Path(__file__).resolve().parent
MARK = "ZELKOR_TESTS_RUN_MARK"


def as_a_terminal_job(sigint_ignored=False):
    """The child's step before pytest: SIGINT as a terminal's job has it, or as a shell's background
    job (ignored), and SIGHUP and SIGTERM as they are by default (whatever this run was started
    with, nohup say)."""
    def step():
        signal.signal(signal.SIGINT, signal.SIG_IGN if sigint_ignored else signal.SIG_DFL)
        for number in (signal.SIGHUP, signal.SIGTERM):
            signal.signal(number, signal.SIG_DFL)
    return step


def start_pytest(folder, mark, *args, sigint_ignored=False, **variables):
    """A run of pytest in its own session on files in the folder, with the suite's ending plugin,
    its processes marked (and the variables given added to their environment)."""
    (folder / "pytest.ini").write_text("[pytest]\n")
    env = dict(os.environ, PYTHONPATH=str(HERE), **{MARK: mark}, **variables)
    return subprocess.Popen([sys.executable, "-m", "pytest", "-c", str(folder / "pytest.ini"), "-p", "ending",
                             "-p", "no:cacheprovider", "--basetemp", str(folder / "temp"), "-q", *args],
                            cwd=str(folder), env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            start_new_session=True, preexec_fn=as_a_terminal_job(sigint_ignored))


def finished(run, timeout):
    """The output of a run started in its own session, once it has ended (within the timeout); what
    is left of its session is killed then, however it ended."""
    try:
        return run.communicate(timeout=timeout)[0].decode("utf-8", "replace")
    finally:
        try:
            os.killpg(run.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        run.wait()


def left_when_ended(run, mark, timeout):
    """The marked processes (as marked() gives them) left once the run's own process has ended,
    within the timeout, and what it started has had ten seconds to go; the run's process is among
    them if it has not ended. Read before finished(), which kills all that is left of the run's
    session: the processes it started without a session of their own among them."""
    until(lambda: run.poll() is not None, timeout)
    until(lambda: not marked(mark), 10)
    return marked(mark)


def marked(mark):
    """{pid: (parent, uid, command line)} of the processes whose environment holds the mark."""
    found, needle = {}, f"{MARK}={mark}".encode()
    for entry in os.scandir("/proc"):
        if not entry.name.isdigit():
            continue
        try:
            with open(f"/proc/{entry.name}/environ", "rb") as environ:
                if needle not in environ.read().split(b"\0"):
                    continue
            with open(f"/proc/{entry.name}/status") as status:
                fields = dict(line.split(":", 1) for line in status if ":" in line)
            with open(f"/proc/{entry.name}/cmdline", "rb") as cmdline:
                command = cmdline.read().replace(b"\0", b" ").decode("utf-8", "replace")
        except OSError:
            continue  # gone, or a kernel thread's
        found[int(entry.name)] = (int(fields["PPid"]), int(fields["Uid"].split()[0]), command)
    return found


def until(condition, timeout):
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


def stand_in_build(folder):
    """(a folder to put in front of PATH, a build tree) with which the scripts take every tree as
    built: stand-ins for cmake, which does nothing, and for the C++ unit tests, which pass."""
    bin_folder, tree = folder / "bin", folder / "build"
    for stand_in in (bin_folder / "cmake", tree / "tests" / "cpp" / "zk_host_tests"):
        stand_in.parent.mkdir(parents=True, exist_ok=True)
        stand_in.write_text("#!/bin/sh\nexit 0\n")
        stand_in.chmod(0o755)
    (tree / "build.ninja").touch()
    return bin_folder, tree
