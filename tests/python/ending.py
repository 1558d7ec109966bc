"""How a pytest process of the suite (the main one, an xdist worker, or a run that a test starts)
ends, and what it started with it.

- SIGINT, SIGTERM and SIGHUP (a terminal that goes) end it as a KeyboardInterrupt raised in the
  running test, so that its finally blocks put back what it changed and subprocess.run kills the
  child it waits for; the signal is passed on to the processes it started that still run. A
  signal that the process was started ignoring (a background job's SIGINT, nohup's SIGHUP) stays
  ignored.
- Every process it starts through subprocess (subprocess.run, Popen, and xdist's workers) is killed
  when it ends, however it ends, SIGKILL among the ways: the child asks the kernel for it
  (PR_SET_PDEATHSIG) before it runs its program. The kernel sends that signal when the thread that
  forked the child ends, not its process, so a child of any thread but the main one is forked by
  one of the plugin's threads, which last as long as the process, with the signal mask of the
  thread that asked (a child takes its mask from the thread that forks it): a child that a test
  starts from a thread that then returns lives on until the process ends. A start goes to one of
  those threads that is idle, or to a new one, so that the starts of different threads run side by
  side. So a run of pytest that a test starts with this plugin, and what that run starts through
  subprocess in its turn, ends with the test's process. Nothing else is killed: a process started
  otherwise (os.fork, os.posix_spawn, multiprocessing) or by a process without the plugin (a
  shell's background job) can outlive this one. A process that must outlive its starter (the keeper
  that puts a setting back) is started by `outliving`.

conftest installs it; a run of pytest that the suite starts takes it with `-p ending`."""
import ctypes
import os
import signal
import queue
import subprocess
import threading
import time

PR_SET_PDEATHSIG = 1

_prctl = ctypes.CDLL(None, use_errno=True).prctl
_plain_popen = subprocess.Popen


# The processes started through subprocess that were running when last looked at. The starts of
# several threads change it at once, each in one step, in place.
_started = set()


# When the last signal came: one that follows within a second is the same ending, reaching this
# process twice (from its starter, and to its whole group), and raises nothing more, so that it
# does not cut short the finally blocks that the first one runs. A later one (a second Ctrl-C)
# interrupts those as SIGINT does.
_last = None


def _interrupted(signum, frame):
    global _last
    # Passed on to what it started, as a terminal's SIGINT reaches its whole group: an xdist worker
    # ends its test as this process does, and the rest end at once. A process not yet reaped keeps
    # its pid, so the signal reaches no other.
    for child in list(_started):
        if child.returncode is None:
            try:
                os.kill(child.pid, signum)
            except OSError:
                pass
    now, last = time.monotonic(), _last
    _last = now
    # The report of the interruption names the line of the test that was running, not this one.
    __tracebackhide__ = True
    if last is None or now - last > 1.0:
        raise KeyboardInterrupt(f"ended by signal {signum}")


def _ending_with(parent, then):
    """The child's step before its program: the kernel kills it when the parent ends (at once if
    the parent ended already, between the fork and here)."""
    def step():
        _prctl(PR_SET_PDEATHSIG, signal.SIGKILL)
        if os.getppid() != parent:
            os.kill(os.getpid(), signal.SIGKILL)
        if then is not None:
            then()
    return step


class _LastingThreads:
    """The threads of one process that fork the children of every thread but the main one. Each
    waits for work for as long as the process runs, so that what it forks ends with the process,
    not with the thread that asked for it. A start goes to a thread that is idle, or to a new one
    when none is, so that no start waits for another's (a preexec_fn that never returns holds one
    thread)."""

    def __init__(self):
        self.pid = os.getpid()
        self.work = queue.Queue()
        # The threads that wait for work and have none coming: each start takes one, or makes one.
        self.idle = 0
        self.counted = threading.Lock()

    def run(self, job):
        with self.counted:
            new = self.idle == 0
            if not new:
                self.idle -= 1
        if new:
            threading.Thread(target=self.serve, name="ending: forks children", daemon=True).start()
        self.work.put(job)

    def serve(self):
        for job in iter(self.work.get, None):
            job()
            with self.counted:
                self.idle += 1


# A child process made by os.fork has none of its parent's threads: it makes its own when it first
# asks (and never touches its parent's, whose lock another thread may have held at the fork).
_lasting = _LastingThreads()


def _on_a_lasting_thread(start):
    """start(), run on the main thread or on a lasting thread, which this thread waits for, with
    this thread's signal mask (which a child takes from the thread that forks it); what it raises
    is raised here."""
    global _lasting
    if threading.current_thread() is threading.main_thread():
        return start()
    mask = signal.pthread_sigmask(signal.SIG_BLOCK, ())
    done, outcome = threading.Event(), []

    def job():
        own = signal.pthread_sigmask(signal.SIG_SETMASK, mask)
        try:
            outcome.append((start(), None))
        except BaseException as error:
            outcome.append((None, error))
        finally:
            signal.pthread_sigmask(signal.SIG_SETMASK, own)
            done.set()
    if _lasting.pid != os.getpid():
        _lasting = _LastingThreads()
    _lasting.run(job)
    done.wait()
    result, error = outcome[0]
    if error is not None:
        raise error
    return result


class _EndsWithItsStarter(_plain_popen):
    def __init__(self, *args, preexec_fn=None, **kwargs):
        step = _ending_with(os.getpid(), preexec_fn)
        _on_a_lasting_thread(lambda: super(_EndsWithItsStarter, self).__init__(*args, preexec_fn=step, **kwargs))
        _started.difference_update([child for child in list(_started) if child.returncode is not None])
        _started.add(self)


def outliving(*args, **kwargs):
    """A Popen that the kernel does not kill when this process ends."""
    return _plain_popen(*args, **kwargs)


def install():
    try:
        for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            if signal.getsignal(number) in (signal.SIG_DFL, signal.default_int_handler):
                signal.signal(number, _interrupted)
    except ValueError:
        return  # not the main thread: the process's signals are not this code's to take
    subprocess.Popen = _EndsWithItsStarter


def pytest_configure(config):
    install()
