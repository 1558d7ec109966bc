"""A long-lived interpreter that runs test code as `python -c code` would, one snippet after the
other, with the modules imported once.

conftest starts it with the build's interpreter and the tests' environment and talks to it over
two pipes: each request names the code and two files, which become the snippet's file
descriptors 1 and 2, and each answer gives the exit status the snippet would have had and whether
the interpreter is still fit for the next one. Between snippets the process is put back as a fresh
one would find it: a new __main__, the interpreter's hooks, streams, paths, environment, working
folder, warning filters and signal handlers as they were, and the test build's managed state
reset. What cannot be put back (a thread still running, a function registered to run at exit)
makes the worker unfit, and conftest replaces it. A request may name bindings to refuse: the
worker has the modules bind anew what they change for that snippet, and again after it.

Runs on every Python version the modules are built for (3.6 on), so it keeps to their syntax."""
import builtins
import ctypes
import gc
import io
import json
import os
import signal
import sys
import threading
import traceback
import types
import warnings

# What the worker imports before its first snippet: what nearly every test's code imports.
WARM = ("zelkor.zeduva", "zelkor.bytepipe", "zelkor.pictura", "probe",
        # and what the modules look their types up in, so that each keeps to one copy of them
        "datetime", "decimal", "enum", "traceback", "uuid")

_libc = ctypes.CDLL(None)


class Snapshot:
    """The process-wide state that a snippet may change and the next one must not see."""

    def __init__(self):
        self.path = list(sys.path)
        self.argv = list(sys.argv)
        self.environ = dict(os.environ)
        self.cwd = os.getcwd()
        self.umask = os.umask(0o22)
        os.umask(self.umask)
        self.modules = dict(sys.modules)
        self.builtins = dict(vars(builtins))
        self.exit_functions = _exit_functions()
        self.filters = list(warnings.filters)
        self.hooks = {name: getattr(sys, name) for name in
                      ("excepthook", "displayhook", "breakpointhook", "unraisablehook")
                      if hasattr(sys, name)}
        self.streams = (sys.stdin, sys.stdout, sys.stderr)
        self.recursion_limit = sys.getrecursionlimit()
        self.switch_interval = sys.getswitchinterval()
        self.gc = (gc.isenabled(), gc.get_threshold())
        self.signals = {}
        for number in range(1, signal.NSIG):
            try:
                self.signals[number] = signal.getsignal(number)
            except (ValueError, OSError):
                pass
        self.main = sys.modules["__main__"]
        self.attributes = [(module, dict(vars(module))) for module in _held_modules()]

    def restore(self):
        """Puts the state back; returns what could not be (empty when the worker is fit)."""
        unfit = []
        sys.stdin, sys.stdout, sys.stderr = self.streams
        for name, hook in self.hooks.items():
            setattr(sys, name, hook)
        sys.path[:] = self.path
        sys.argv[:] = self.argv
        sys.path_importer_cache.clear()
        if dict(os.environ) != self.environ:
            os.environ.clear()
            os.environ.update(self.environ)
        if os.getcwd() != self.cwd:
            os.chdir(self.cwd)
        os.umask(self.umask)
        warnings.filters[:] = self.filters
        warnings.onceregistry.clear()
        getattr(warnings, "_filters_mutated", lambda: None)()
        sys.setrecursionlimit(self.recursion_limit)
        sys.setswitchinterval(self.switch_interval)
        enabled, threshold = self.gc
        (gc.enable if enabled else gc.disable)()
        gc.set_threshold(*threshold)
        for number, handler in self.signals.items():
            try:
                if signal.getsignal(number) is not handler:
                    signal.signal(number, handler)
            except (ValueError, OSError, TypeError):
                unfit.append("signal %d" % number)
        # The modules the worker holds are the ones the next snippet finds. One that a snippet
        # imported stays (extension modules and what they looked up keep to the first copy); an
        # entry that only blocks an import goes.
        for name, module in self.modules.items():
            if sys.modules.get(name) is not module:
                sys.modules[name] = module
        for name in [name for name, module in sys.modules.items() if module is None and name not in self.modules]:
            del sys.modules[name]
        now = vars(builtins)
        for key in set(now) - set(self.builtins):
            del now[key]
        now.update(self.builtins)
        for module, attributes in self.attributes:
            now = vars(module)
            if now != attributes:
                now.clear()
                now.update(attributes)
        # A submodule that stays imported stays an attribute of its package, as the import made it.
        for name, module in list(sys.modules.items()):
            parent, _, leaf = name.rpartition(".")
            if module is not None and parent in sys.modules and name not in self.modules:
                package = sys.modules[parent]
                if package is not None and not hasattr(package, leaf):
                    setattr(package, leaf, module)
        sys.modules["__main__"] = self.main
        if _exit_functions() != self.exit_functions:
            unfit.append("functions registered to run at exit")
        if threading.active_count() > 1:
            unfit.append("threads still running: %s" % [t.name for t in threading.enumerate()
                                                         if t is not threading.main_thread()])
        return unfit


def _held_modules():
    """The modules whose attributes a snippet may change: the package's, with the namespace
    modules that are attributes of the root rather than entries of the module table, and the
    tests' own helpers."""
    found, pending = [], [module for name, module in sys.modules.items()
                          if module is not None and (name == "zelkor" or name.startswith("zelkor.")
                                                     or name in ("probe", "module_checks", "interpreter_messages"))]
    while pending:
        module = pending.pop()
        if any(module is seen for seen in found):
            continue
        found.append(module)
        pending.extend(value for value in vars(module).values() if isinstance(value, types.ModuleType)
                       and getattr(value, "__name__", "").startswith("zelkor."))
    return found


def _exit_functions():
    import atexit
    return getattr(atexit, "_ncallbacks", lambda: 0)()


def _reset_managed():
    """The test build's managed state as a fresh process finds it: no call record, the model's
    counters and singletons anew."""
    import probe
    for assembly in ("WrpInterop.Zelkor.Zeduva", "WrpInterop.Zelkor.BytePipe"):
        probe.managed("Reset", None, cls="Zelkor.WrpGen.Testing.TestState", assembly=assembly)()


def _save_faults():
    """What the test build's saves told of objects they wrote that lie outside their
    presentation since the last run (DecksProbe), one per line."""
    import ctypes
    import probe
    return probe.managed("Faults", ctypes.py_object, cls="Zelkor.WrpGen.Testing.DecksProbe")()


def _exit_status(code):
    """What the interpreter exits with for SystemExit(code), writing a message code as it does."""
    if code is None:
        return 0
    if isinstance(code, int):
        return code & 0xff
    try:
        sys.stderr.write(str(code) + "\n")
    except Exception:
        pass
    return 1


def run(code):
    """Runs code as the body of a fresh __main__; returns the exit status `python -c` would give."""
    main = types.ModuleType("__main__")
    main.__dict__.update(__builtins__=builtins, __loader__=None, __spec__=None, __package__=None)
    sys.modules["__main__"] = main
    sys.argv[:] = ["-c"]
    status = 0
    try:
        exec(compile(code, "<string>", "exec"), main.__dict__)
    except SystemExit as stop:
        status = _exit_status(stop.code)
    except BaseException:
        kind, error, trace = sys.exc_info()
        # The worker's own frame is no part of the snippet's traceback.
        error.with_traceback(trace.tb_next)
        try:
            sys.excepthook(kind, error, trace.tb_next)
        except BaseException:
            traceback.print_exception(kind, error, trace.tb_next)
        del kind, error, trace
        status = 1
    finally:
        # The interpreter's exit waits for the threads that are not daemons.
        for thread in threading.enumerate():
            if thread is not threading.main_thread() and not thread.daemon:
                thread.join()
        # Left to the collector as the interpreter's exit would leave them: what a snippet holds
        # goes before its output is closed, so that a finaliser's complaint is its output too.
        # (the builtins last, as the interpreter clears a module: a finaliser may still need them)
        for name in [name for name in main.__dict__ if name != "__builtins__"]:
            del main.__dict__[name]
        sys.last_type = sys.last_value = sys.last_traceback = None
        gc.collect()
        main.__dict__.clear()
    return status


def _flush():
    for stream in (sys.stdout, sys.stderr):
        try:
            stream.flush()
        except Exception:
            pass
    _libc.fflush(None)


REFUSE = "ZELKOR_STANDIN_CORECLRWRAP_REFUSE"


def _rebind():
    """Has both modules bind anew what the refusals in force change (a test build's hook)."""
    for name in ("zelkor.zeduva", "zelkor.bytepipe"):
        ctypes.PyDLL(sys.modules[name].__file__).zk_test_rebind()


def _serve_one(request, snapshot):
    refusals = request.get("refuse")
    if refusals is not None:
        os.environ[REFUSE] = refusals
        _rebind()
    saved = os.dup(1), os.dup(2)
    out = os.open(request["stdout"], os.O_WRONLY | os.O_TRUNC)
    err = os.open(request["stderr"], os.O_WRONLY | os.O_TRUNC)
    os.dup2(out, 1)
    os.dup2(err, 2)
    os.close(out)
    os.close(err)
    faults = ""
    try:
        status = run(request["code"])
        faults = _save_faults()
        unfit = snapshot.restore()
        if refusals is not None:
            _rebind()
        _reset_managed()
    except BaseException as error:
        status, unfit = 1, ["reset failed: %r" % error]
        traceback.print_exc()
    finally:
        _flush()
        os.dup2(saved[0], 1)
        os.dup2(saved[1], 2)
        os.close(saved[0])
        os.close(saved[1])
    return {"status": status, "unfit": unfit, "faults": faults}


def serve(requests, answers):
    """Answers requests until the pipe closes; the first answer says whether the warm imports worked.
    The worker ends with the process that started it, however that one ends (mid-snippet too), as
    every child that the suite's processes start through subprocess does (ending.py)."""
    reader = io.open(requests, "r", encoding="utf-8", closefd=True)
    writer = io.open(answers, "w", encoding="utf-8", closefd=True)

    def answer(message):
        writer.write(json.dumps(message) + "\n")
        writer.flush()

    try:
        for name in WARM:
            __import__(name)
        _reset_managed()
    except BaseException as error:
        traceback.print_exc()
        answer({"ready": False, "error": "%s: %s" % (type(error).__name__, error)})
        return
    gc.collect()
    snapshot = Snapshot()
    # What the warm imports made (and the snapshot) stays for the worker's life: the collection
    # after each snippet looks only at what came since, not at the modules' many thousands of
    # objects (Python 3.7 on; before, it looks at everything).
    getattr(gc, "freeze", lambda: None)()
    answer({"ready": True})
    worker = os.getpid()
    for line in reader:
        answered = _serve_one(json.loads(line), snapshot)
        if os.getpid() != worker:
            # A child that the code forked ends with the code, as it would in a fresh interpreter.
            os._exit(answered["status"])
        answer(answered)
