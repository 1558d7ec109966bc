"""The runtime does not survive fork(): a child forked from a process that started it refuses
every managed call and binding with a RuntimeError, releases nothing, exits without shutting the
runtime down, and leaves the parent's runtime working; a "fork" pool's task fails with that error
instead of hanging, while a "spawn" pool works."""
import pytest

# Each test forks the process that runs its code, whose exit and children are part of what it checks.
pytestmark = pytest.mark.fresh_process

PRELUDE = """
import gc, os, sys, time
def describe(e):
    text = str(e)
    return type(e).__name__ + (" (fork)" if "forked from it" in text and "'spawn' or 'forkserver'" in text else "")
def attempt(f):
    try:
        return repr(f())
    except ImportError as e:
        return describe(e) + " from " + describe(e.__cause__)
    except Exception as e:
        return describe(e)
def wait(pid):
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        done, status = os.waitpid(pid, os.WNOHANG)
        if done:
            return os.WEXITSTATUS(status) if os.WIFEXITED(status) else -os.WTERMSIG(status)
        time.sleep(0.05)
    os.kill(pid, 9)
    os.waitpid(pid, 0)
    return "hung"
"""

REFUSED = "RuntimeError (fork)"


def test_a_forked_child_refuses_the_runtime_and_the_parent_goes_on(build):
    out = build.run(prelude=PRELUDE, code="""
        import zelkor.zeduva as z, zelkor.bytepipe as b
        p = z.Presentation()
        signatures = p.digital_signatures
        signatures.add(z.DigitalSignature(b"parent"))
        collection = signatures.as_i_collection
        touches = {
            "getter": lambda: p.current_date_time,
            "method": lambda: p.join_portions_with_same_formatting(),
            "constructor": z.Presentation,
            "first binding": lambda: z.BuildVersionInfo.PRODUCT,
            "built-in": lambda: z.Presentation._type_of(),
            "enumeration": lambda: b.FileMode.OPEN.get_type(),
            "interop collection": lambda: len(collection),
            "iteration": lambda: list(signatures),
            "str": lambda: str(p),
            "hash": lambda: hash(p),
            "dispose": lambda: p.__exit__(None, None, None),
        }
        pid = os.fork()
        if pid == 0:
            for name, touch in touches.items():
                print(name, attempt(touch), flush=True)
            # The wrappers made in the parent go; the exit finalizes the interpreter.
            del p, signatures, collection, touches
            gc.collect()
            sys.exit(0)
        print("child", wait(pid))
        print(p.current_date_time.year, len(collection), list(signatures), z.BuildVersionInfo.PRODUCT)
    """, timeout=90).stdout.splitlines()
    assert out[:-2] == [f"{name} {REFUSED}" for name in (
        "getter", "method", "constructor", "first binding", "built-in", "enumeration", "interop collection",
        "iteration", "str", "hash", "dispose")]
    assert out[-2:] == ["child 0", "2026 1 [Zelkor.Zeduva.DigitalSignature] Zelkor.Zeduva"]


def test_the_model_runs_no_thread_of_its_own_that_a_fork_could_cut(build):
    # A thread working in the runtime when the process forks may hold a lock that the child's exit
    # then waits for forever (the runtime's teardown of the forking thread takes it). The model does
    # its work on the caller's thread: making, saving and loading a deck start no thread of the
    # runtime's pool (the runtime's own threads come and go as it pleases).
    out = build.run(code="""
        import io, os
        import zelkor.zeduva as z
        p = z.Presentation()
        p.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10)
        saved = io.BytesIO()
        p.save(saved, z.export.SaveFormat.PPTX)
        z.Presentation(io.BytesIO(saved.getvalue()))
        names = [open(f"/proc/self/task/{t}/comm").read().strip() for t in os.listdir("/proc/self/task")]
        print([name for name in names if name.startswith(".NET TP")])
    """).stdout.splitlines()
    assert out == ["[]"]


def test_a_forked_child_cannot_join_the_runtime_through_the_other_module(build):
    # The parent started the runtime through the companion module only; the child's first import
    # of the main module would join it.
    out = build.run(prelude=PRELUDE, code="""
        import zelkor.bytepipe as b
        b.FileMode.OPEN.get_type()
        pid = os.fork()
        if pid == 0:
            print(attempt(lambda: __import__("zelkor.zeduva")), flush=True)
            sys.exit(0)
        print("child", wait(pid))
        import zelkor.zeduva as z
        print(z.Presentation().current_date_time.year, b.FileMode.OPEN.get_type() is not None)
    """, timeout=90).stdout.splitlines()
    assert out == ["ImportError from " + REFUSED, "child 0", "2026 True"]


def test_a_signal_sent_to_a_forked_child_stays_the_childs(build):
    # The runtime hands SIGTERM and SIGINT through a pipe to a thread of the process that started
    # it; a child that kept those handlers would end its parent. A handler the script set after
    # the runtime started is the child's own and stays.
    out = build.run(prelude=PRELUDE, code="""
        import signal
        # A suite run as a background job of a shell starts its interpreters with SIGINT and SIGQUIT
        # ignored, and Python then sets no SIGINT handler: the test starts from the usual ones.
        signal.signal(signal.SIGINT, signal.default_int_handler)
        signal.signal(signal.SIGQUIT, signal.SIG_DFL)
        import zelkor.zeduva as z
        z.Presentation()
        signal.signal(signal.SIGUSR1, lambda *_: sys.exit(7))
        for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGQUIT, signal.SIGUSR1):
            pid = os.fork()
            if pid == 0:
                try:
                    os.kill(os.getpid(), signum)
                    time.sleep(5)
                except KeyboardInterrupt:
                    os._exit(2)
                except SystemExit as e:
                    os._exit(e.code)
                os._exit(0)
            print(signal.Signals(signum).name, wait(pid), flush=True)
        time.sleep(0.5)
        print(z.Presentation().current_date_time.year)
    """, timeout=90).stdout.splitlines()
    assert out == ["SIGTERM -15", "SIGINT 2", "SIGQUIT -3", "SIGUSR1 7", "2026"]


def test_a_fork_pool_task_fails_and_a_spawn_pool_works(build, tmp_path):
    (tmp_path / "pool_tasks.py").write_text(
        "import zelkor.zeduva as z\n"
        "def year(_):\n"
        "    return z.Presentation().current_date_time.year\n")
    out = build.run(prelude=PRELUDE, code=f"""
        import multiprocessing
        sys.path.insert(0, {str(tmp_path)!r})
        import pool_tasks
        print(pool_tasks.year(0), flush=True)
        for method in ("fork", "spawn"):
            with multiprocessing.get_context(method).Pool(1) as pool:
                print(method, attempt(lambda: pool.apply_async(pool_tasks.year, (0,)).get(timeout=30)))
        print(pool_tasks.year(0))
    """, timeout=90).stdout.splitlines()
    assert out == ["2026", "fork " + REFUSED, "spawn 2026", "2026"]
