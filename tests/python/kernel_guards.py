"""The kernel's guards of a sticky folder (fs.protected_symlinks, _regular, _fifos) for the tests
that need one on, and the swapping process that races a save.

A guard is the whole machine's setting, so a test changes one only where the run asks it to
(ZELKOR_TESTS_SET_KERNEL_GUARDS=1, which .ci/run sets); otherwise a test that needs a guard that is
off skips. While a test holds a guard on, a keeper process holds what the setting was: it puts it
back when the test's process ends, however it ends (a return, an exception, SIGTERM, SIGKILL). One
test at a time changes a guard, machine-wide: the tests take a lock that is an abstract socket
name, which no file backs and which is let go when its holders end."""
import contextlib
import errno
import os
import pathlib
import socket
import subprocess
import sys
import time

import pytest

import ending
from other_user import as_other_user_command, seen_at

# Lets the tests turn a guard on for the machine while they run.
ASKED = "ZELKOR_TESTS_SET_KERNEL_GUARDS"
# The lock's name; a run that a test starts and ends (test_the_suite_leaves_the_machine) takes another.
LOCK = "ZELKOR_TESTS_GUARD_LOCK"

# Runs as root in a session of its own, deaf to the terminal's signals: reads its standard input to
# its end, which comes when every process that holds the pipe's other end has ended, then writes
# the setting back and ends, letting the lock go (it holds it too, so that no test reads the
# setting before it is back).
KEEPER = """
import signal, sys
for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
    signal.signal(number, signal.SIG_IGN)
knob, before = sys.argv[1:]
sys.stdout.write('ready\\n')
sys.stdout.flush()
sys.stdin.buffer.read()
try:
    with open(knob, 'w') as setting:
        setting.write(before)
except OSError:
    pass  # never set: the test skipped
"""


@contextlib.contextmanager
def machine_lock():
    """Held by one process of the machine (of its network namespace) at a time."""
    name = "\0" + os.environ.get(LOCK, "zelkor-tests-kernel-guards")
    lock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        while True:
            try:
                lock.bind(name)
                break
            except OSError as error:
                if error.errno != errno.EADDRINUSE:
                    raise
                time.sleep(0.05)
        yield lock
    finally:
        lock.close()


@contextlib.contextmanager
def guarded(setting):
    """fs.<setting> on for the block. A guard that is on already is left alone; one that is off is
    turned on only where the run asks it, and put back when the block ends or its process does."""
    knob = pathlib.Path("/proc/sys/fs") / setting
    with machine_lock() as lock:
        before = knob.read_text().strip()
        if before != "0":
            yield
            return
        if os.environ.get(ASKED) != "1":
            pytest.skip(f"fs.{setting} is off, and only a run with {ASKED}=1 turns a setting of the whole machine on")
        # It outlives this process, to put the setting back once it has ended.
        keeper = ending.outliving([sys.executable, "-c", KEEPER, str(knob), before], stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, pass_fds=(lock.fileno(),), start_new_session=True)
        try:
            assert keeper.stdout.readline() == b"ready\n"
            try:
                knob.write_text("1")
            except OSError as error:
                pytest.skip(f"fs.{setting} cannot be set here: {error}")
            yield
        finally:
            keeper.stdin.close()
            keeper.wait()
            keeper.stdout.close()


# Exchanges its folder's 'name' and 'alt' again and again, until its parent (argv[1]) ends.
SWAP = """import ctypes, os, signal, sys
libc = ctypes.CDLL(None)
libc.prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG
if os.getppid() != int(sys.argv[1]):
    sys.exit()
while True:
    libc.renameat2(-100, b'name', -100, b'alt', 2)
"""


@contextlib.contextmanager
def swapping(interpreter, base, folder, user=None):
    """A process that swaps the names 'name' and 'alt' of base's folder while the block runs (as the
    other user where one is given), and ends with this process however it ends."""
    # The signal asked at the parent's end goes with a change of user: the swapper asks it itself.
    swapper = [interpreter, "-c", SWAP, str(os.getpid())]
    if user is None:
        command, env, cwd = swapper, None, base / folder
    else:
        view = str(seen_at(base))
        command, env, cwd = as_other_user_command(base, swapper, folder, interpreter=interpreter), \
            dict(os.environ, HOME=view, TMPDIR=view), None
        can = subprocess.run(as_other_user_command(base, [interpreter, "-c", "pass"], interpreter=interpreter), env=env,
                             capture_output=True, text=True, timeout=60)
        if can.returncode != 0:
            pytest.skip(f"the other user cannot run {interpreter}: {can.stderr.strip()}")
    process = subprocess.Popen(command, cwd=cwd, env=env)
    try:
        yield
    finally:
        process.kill()
        process.wait()
