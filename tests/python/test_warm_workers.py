"""The warm worker that runs the tests' code: a run there gives what `python -c` gives in a fresh
interpreter, what one run leaves behind does not reach the next run on the same worker, and a run
that leaves the worker unfit (crashed, hung, still running a thread) gets a new one for the next."""
import re
import subprocess

import pytest

# Runs whose status, output and error output a fresh interpreter and the worker give alike.
ALIKE = [
    "print('out'); import sys; print('err', file=sys.stderr)",
    "import os; os.write(1, b'native out\\n'); os.write(2, b'native err\\n')",
    "import sys; print('before'); sys.exit(3)",
    "import sys; sys.exit('a message')",
    "raise SystemExit",
    "def f():\n    raise ValueError('deep')\nprint('partial')\nf()",
    "import warnings\nfor _ in range(2): warnings.warn('once per place')",
    "import warnings; warnings.warn('shown in __main__', DeprecationWarning)",
    "class Noisy:\n    def __del__(self): raise KeyError('gone')\nkept = Noisy()",
    "import sys; print(__name__, sys.argv, sys.path[0] == '', '__file__' in globals())",
    "import zelkor.zeduva as z; print(z.Presentation().zeduva[0].shapes.add_auto_shape("
    "z.ShapeType.RECTANGLE, 1, 2, 3, 4).unique_id)",
]


def test_a_run_gives_what_a_fresh_interpreter_gives(build):
    for code in ALIKE:
        fresh = subprocess.run([build.interpreter, "-c", code], env=build.env(), capture_output=True)
        warm = build.run(code, check=False)
        # (an object's address differs between the processes)
        def same(text):
            return re.sub("0x[0-9a-f]+", "0x", text)
        assert (warm.returncode, warm.stdout, same(warm.stderr)) == (
            fresh.returncode, fresh.stdout.decode(), same(fresh.stderr.decode())), code


LEAVE = """
import builtins, ctypes, io, os, sys, warnings
import probe
import zelkor.zeduva as z
print(os.getpid())
left_behind = rectangle = z.ShapeType.RECTANGLE
z.ShapeType = None
del z.charts.ChartType
probe.extra = 1
builtins.extra = 1
sys.path.append("/nowhere")
sys.modules["uuid"] = None
sys.modules["not_a_module"] = None
os.environ["ZK_LEFT_BEHIND"] = "1"
os.chdir("/")
os.umask(0o077)
probe.managed("Enable", None, ctypes.c_int)(1)
z.Presentation()
probe.managed("SetFactoryInstance", None, ctypes.c_int, cls="Zelkor.WrpGen.Testing.FontsAndFormatsProbe")(0)
z.FontsLoader.load_external_fonts(["/fonts"])
z.Presentation().zeduva[0].shapes.add_auto_shape(rectangle, 1, 2, 3, 4)
warnings.simplefilter("error")
sys.setrecursionlimit(77)
sys.excepthook = sys.displayhook = print
if hasattr(sys, "unraisablehook"):
    sys.unraisablehook = print
sys.stdout = io.StringIO()
"""

CHECK = """
import builtins, ctypes, os, sys, warnings
import probe
import zelkor.zeduva as z
print(os.getpid())
print("left_behind" in globals(), z.ShapeType.RECTANGLE.name, z.charts.ChartType.PIE.name)
print(hasattr(probe, "extra"), hasattr(builtins, "extra"), "/nowhere" in sys.path)
import uuid
print(sys.modules["uuid"] is uuid, "not_a_module" in sys.modules)
print(os.environ.get("ZK_LEFT_BEHIND"), os.getcwd() == start, os.umask(0o022) == 0o022)
print(repr(warnings.filters) == filters, sys.getrecursionlimit() == limit)
print(sys.excepthook is sys.__excepthook__, sys.displayhook is sys.__displayhook__,
      getattr(sys, "unraisablehook", None) is getattr(sys, "__unraisablehook__", None), sys.stdout is sys.__stdout__)
print(probe.call_record())
print(z.FormatFactory.instance is not None, list(z.FontsLoader.get_font_folders()))
print(z.Presentation().zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 1, 2, 3, 4).unique_id == first_id)
"""


def test_what_a_run_leaves_behind_does_not_reach_the_next_run_on_the_worker(build):
    # What a fresh interpreter finds, found in one.
    fresh = subprocess.run([build.interpreter, "-c", """if 1:
        import os, sys, warnings, zelkor.zeduva as z
        print(repr(os.getcwd()))
        print(repr(warnings.filters))
        print(sys.getrecursionlimit())
        print(z.Presentation().zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 1, 2, 3, 4).unique_id)
    """], env=build.env(), capture_output=True, text=True, check=True).stdout.splitlines()
    prelude = "start, filters, limit, first_id = %s, %r, %s, %s\n" % tuple(fresh)
    left = build.run(LEAVE)
    out = build.run(CHECK, prelude=prelude).stdout.splitlines()
    assert out[0] == left.stdout.split()[0], "the second run went to another worker"
    assert out[1:] == [
        "False RECTANGLE PIE",
        "False False False",
        "True False",
        "None True True",
        "True True",
        "True True True True",
        "[]",
        "True []",
        "True",
    ]


# Runs that leave the worker unfit, and how the run itself ends.
UNFIT = [
    ("import os; print('so far', flush=True); os.abort()", lambda result: result.returncode == -6
     and result.stdout == "so far\n"),
    ("import threading, time; threading.Thread(target=time.sleep, args=(60,), daemon=True).start()",
     lambda result: result.returncode == 0),
    ("import atexit; atexit.register(print, 'at exit')", lambda result: result.returncode == 0),
]


@pytest.mark.parametrize("code, ended", UNFIT, ids=["crash", "thread", "exit function"])
def test_a_run_that_leaves_the_worker_unfit_gets_a_new_one_for_the_next(build, code, ended):
    pid = build.run("import os; print(os.getpid())").stdout
    assert ended(build.run(code, check=False))
    assert build.run("import os; print(os.getpid())").stdout != pid


def test_a_run_past_its_timeout_fails_as_a_fresh_one_does_and_the_next_gets_a_new_worker(build):
    pid = build.run("import os; print(os.getpid())").stdout
    with pytest.raises(subprocess.TimeoutExpired):
        build.run("import time; time.sleep(60)", timeout=1)
    assert build.run("import os; print(os.getpid())").stdout != pid


@pytest.mark.fresh_process
def test_a_marked_test_runs_each_piece_of_code_in_a_fresh_interpreter(build):
    pids = {build.run("import os; print(os.getpid())").stdout for _ in range(2)}
    assert len(pids) == 2
    assert build.run("import os; print(os.environ['X'])", env=build.env(X="y")).stdout == "y\n"


def test_an_unmarked_test_cannot_ask_for_another_environment(build):
    with pytest.raises(pytest.fail.Exception, match="mark the test with @pytest.mark.fresh_process"):
        build.run("pass", env=build.env(X="y"))


FILL_TYPE = "WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_FillForm_6E597878.get_FillType"
TRANSFORM_ADD = "Zelkor.WrpGen.Generic.SiApiCntCollection_E74219A4.Add"
BINDINGS = """
import os, probe
import zelkor.zeduva as z
PNG = b"\\x89PNG\\r\\n\\x1a\\n\\0\\0\\0\\rIHDR" + (20).to_bytes(4, "big") + (10).to_bytes(4, "big") + b"\\x08\\x02\\0\\0\\0"
p = z.Presentation()
shapes = p.zeduva[0].shapes
frame = shapes.add_picture_frame(z.ShapeType.RECTANGLE, 10, 10, 20, 10, p.images.add_image(PNG))
transform = probe.effect("ImageTransformOperation", z.effects.IImageTransformOperation)
shape = shapes.add_auto_shape(z.ShapeType.RECTANGLE, 1, 2, 3, 4)
print(os.getpid())
print(probe.attempt(lambda: shape.fill_format.fill_type.name))
print(probe.attempt(lambda: frame.picture_format.picture.image_transform.append(transform)),
      probe.attempt(lambda: len(frame.picture_format.picture.image_transform)))
"""


def test_refused_bindings_hold_for_their_run_alone(build):
    # The worker binds what the refusals name anew for the run, then as before: a binding made in an
    # earlier run is refused, and one refused is made again in a later run, with what depends on it.
    plain = build.run(BINDINGS).stdout.splitlines()
    refused = build.run(BINDINGS, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=f"{FILL_TYPE},{TRANSFORM_ADD}"))
    again = build.run(BINDINGS).stdout.splitlines()
    pid, *refused = refused.stdout.splitlines()
    assert pid == plain[0] == again[0]
    assert plain[1:] == again[1:] == ["NOT_DEFINED", "None 1"]
    assert "Method 'get_FillType' not found" in refused[0]
    assert refused[1].count("TypeError: one or more refereced type is not initialized") == 2
