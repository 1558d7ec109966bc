"""SIGTERM ends a pytest process (the main one or an xdist worker) as SIGINT does: as a
KeyboardInterrupt raised in the running test, so that its finally blocks put back what it changed
and subprocess.run kills the child it waits for. conftest installs it; a run of pytest that the
suite starts takes it with `-p ending`."""
import signal


def _interrupted(signum, frame):
    raise KeyboardInterrupt(f"ended by signal {signum}")


def install():
    try:
        signal.signal(signal.SIGTERM, _interrupted)
    except ValueError:
        pass  # not the main thread: the process's signals are not this code's to take


def pytest_configure(config):
    install()
