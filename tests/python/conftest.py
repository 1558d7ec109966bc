"""The tests run their code (`build.run`) in an interpreter of the build tree's own Python
(--python, one of the options that the checkout's root conftest.py registers), which need not be
the one running pytest.

Importing the modules starts the runtime, which happens once per process, so the code runs in a
warm worker (warm_worker.py) that imported them once and runs each piece of code as `python -c`
would, in a fresh __main__, putting back what the code changed before the next. A run that
refuses bindings (the stand-in's ZELKOR_STANDIN_CORECLRWRAP_REFUSE) runs there too: the worker
binds anew what the refusals change, for that run alone. A test that needs a process of its own
(another environment or module path, a failing start-up or initialisation step, fork, signals,
exit) says so with the marker `fresh_process`; each of its runs then starts a fresh interpreter,
as every run does with --fresh."""
import functools
import json
import os
import pathlib
import select
import signal
import subprocess
import sys
import tempfile
import textwrap
import time

import pytest

import ending
import interpreter_messages

HERE = pathlib.Path(__file__).resolve().parent
# The stand-in's hook that refuses bindings, which the warm worker applies to one run.
REFUSE = "ZELKOR_STANDIN_CORECLRWRAP_REFUSE"
# What the modules read once, at import: a warm worker started with it serves the runs that set it.
AT_IMPORT = ("ZELKOR_SCRATCH",)


def interpreter_version(interpreter):
    """(major, minor) of an interpreter."""
    out = subprocess.run([interpreter, "-c", "import sys; print(*sys.version_info[:2])"],
                         capture_output=True, text=True, check=True).stdout
    return tuple(int(part) for part in out.split())


def pytest_configure(config):
    ending.install()
    config.addinivalue_line("markers", "fresh_process: each run of the test's code starts a fresh interpreter")
    interpreter_messages.VERSION = interpreter_version(config.getoption("--python"))


# Tests whose expectations still hold messages and reprs as Python 3.7 and later word them (the
# argument parser's, a time span's); on 3.6 they are skipped, on every other version they run.
WORDED_FROM_3_7 = set("""
test_chart_data_cells.py::test_a_cell_keeps_a_value_of_each_kind
test_chart_exceptions.py::test_refusals_and_what_the_classes_are_not
test_custom_data.py::test_refusals_reach_no_managed_entry
test_document_exceptions.py::test_refusals_and_what_the_classes_are_not
test_document_properties.py::test_overloads_match_keywords_and_positions_as_the_argument_parser_does
test_document_properties.py::test_properties_of_every_kind
test_font_rules.py::test_a_fall_back_rule_keeps_its_range_and_names
test_fonts_and_factory.py::test_the_factory_creates_formats_and_is_reached_through_instance
test_generated_members.py::test_overloaded_constructor_reaches_the_entry_of_the_first_overload_that_parses
test_gradient_stops.py::test_refusals_of_the_overloads_and_setters
test_graphical_objects.py::test_locks_upcasts_and_conversions
test_header_footer.py::test_arguments_are_refused_before_the_managed_side
test_hyperlinks.py::test_properties_and_the_predefined_hyperlinks
test_image_wrappers.py::test_save_picks_its_overload_and_keeps_to_the_data_format
test_images.py::test_an_image_is_replaced_in_place
test_layout_slides.py::test_refusals_before_the_managed_side
test_member_forms.py::test_bare_constructors_alone_give_the_parsers_messages_for_function
test_notes_slides.py::test_the_notes_size
test_paragraph_format.py::test_the_types_as_python_sees_them
test_pattern_format.py::test_refusals_before_the_managed_side
test_shape_base.py::test_overloads_are_tried_in_order
test_shape_interfaces.py::test_paths_segments_and_controls_through_the_interfaces
test_slide_show.py::test_the_types_as_python_sees_them
test_slides.py::test_refusals_before_the_managed_side
test_svg_image.py::test_the_group_refuses_what_no_overload_takes
test_svg_image.py::test_the_types_as_python_sees_them
test_text_frame.py::test_the_types_as_python_sees_them
test_text_frame_format.py::test_refusals_come_before_the_managed_side
test_wrapper_types.py::test_construction
""".split())



def pytest_collection_modifyitems(config, items):
    if interpreter_messages.VERSION < (3, 7):
        skip = pytest.mark.skip(reason="expects the wording of Python 3.7 and later")
        for item in items:
            if item.nodeid.rpartition("/")[2].partition("[")[0] in WORDED_FROM_3_7:
                item.add_marker(skip)
    if hasattr(config, "workerinput"):
        items[:] = spread(items)


def spread(items):
    """The tests in the order the workers of pytest-xdist take them: each file's spread evenly over
    the run, each test at its rank within its file as a fraction of the file's count (ties in the
    order collected, so that every worker collects the same order, as xdist requires). A worker is
    handed hundreds of consecutive tests at a time: in the order of the files, the costly cases of
    one file (the setters' audits) landed together on one worker while the others ran out of work."""
    counts, ranks = {}, {}
    for item in items:
        counts[item.location[0]] = counts.get(item.location[0], 0) + 1
    placed = []
    for item in items:
        rank = ranks[item.location[0]] = ranks.get(item.location[0], -1) + 1
        placed.append((rank + 0.5) / counts[item.location[0]])
    return [item for _, item in sorted(zip(placed, items), key=lambda pair: pair[0])]


class WarmWorker:
    """One warm_worker.py process and the two pipes to it."""

    START_TIMEOUT = 120

    def __init__(self, interpreter, env):
        self.folder = tempfile.TemporaryDirectory(prefix="zk-worker-")
        self.stdout = os.path.join(self.folder.name, "stdout")
        self.stderr = os.path.join(self.folder.name, "stderr")
        self.log = os.path.join(self.folder.name, "log")
        for path in (self.stdout, self.stderr):
            open(path, "wb").close()
        requests, self.requests = os.pipe()
        self.answers, answers = os.pipe()
        with open(self.log, "wb") as log:
            self.process = subprocess.Popen(
                [interpreter, "-c", f"import warm_worker; warm_worker.serve({requests}, {answers})"],
                env=env, pass_fds=(requests, answers), stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                start_new_session=True)
        os.close(requests)
        os.close(answers)
        self.pending = b""
        ready = self.answer(self.START_TIMEOUT)
        if not (ready and ready.get("ready")):
            with open(self.log, "rb") as log:
                output = log.read().decode("utf-8", "replace")
            self.close()
            raise RuntimeError(f"the warm worker did not start: {ready}\n{output}")

    def answer(self, timeout):
        """The next answer, or None when the worker ended; raises TimeoutError past the timeout."""
        deadline = time.monotonic() + timeout
        while b"\n" not in self.pending:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.answers], [], [], left)[0]:
                raise TimeoutError
            chunk = os.read(self.answers, 65536)
            if not chunk:
                return None
            self.pending += chunk
        line, _, self.pending = self.pending.partition(b"\n")
        return json.loads(line)

    def run(self, source, timeout, refusals=None):
        """(exit status, stdout, stderr, whether the worker is fit for more, the faults its saves
        told of); raises TimeoutError."""
        request = {"code": source, "stdout": self.stdout, "stderr": self.stderr}
        if refusals is not None:
            request["refuse"] = refusals
        request = memoryview((json.dumps(request) + "\n").encode())
        try:
            while request:
                request = request[os.write(self.requests, request):]
            answer = self.answer(timeout)
        except BrokenPipeError:
            answer = None
        if answer is None:
            status, fit, faults = self.process.wait(), False, ""
        else:
            status, fit, faults = answer["status"], not answer["unfit"], answer.get("faults", "")
        with open(self.stdout, "rb") as out, open(self.stderr, "rb") as err:
            return status, out.read(), err.read(), fit, faults

    def close(self):
        for fd in (self.requests, self.answers):
            try:
                os.close(fd)
            except OSError:
                pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.kill()
        self.folder.cleanup()

    def kill(self):
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.process.wait()


class Build:
    def __init__(self, root, interpreter=sys.executable, fresh=False):
        self.root = pathlib.Path(root).resolve()
        self.interpreter = interpreter
        # Every run in a fresh interpreter (--fresh), or the running test's marker says so.
        self.always_fresh = fresh
        self.test_wants_fresh = False
        # The warm workers by what of AT_IMPORT they were started with: the tests' own and at most one other.
        self.workers = {}
        self.python = self.root / "python"
        self.package = self.python / "zelkor"
        self.netcore = self.root / "netcore"
        self.assemblies = self.root / "assemblies"
        (self.runtime_folder,) = self.netcore.glob("netcore*.*")

    @functools.cached_property
    def version(self):
        """The (major, minor) version of the interpreter that runs the tests' code."""
        return interpreter_version(self.interpreter)

    # The interpreter's own messages that changed between the versions built for.
    def static_type_setattr_error(self, attribute, type_name):
        """Setting an attribute of a static type."""
        if self.version >= (3, 10):
            return f"cannot set '{attribute}' attribute of immutable type '{type_name}'"
        return f"can't set attributes of built-in/extension type '{type_name}'"

    def float_index_error(self):
        """A float where an integer argument is parsed."""
        if self.version >= (3, 10):
            return "'float' object cannot be interpreted as an integer"
        return "integer argument expected, got float"

    def module_file(self, leaf):
        (path,) = self.package.glob(leaf + ".*.so")
        return path

    def env(self, **overrides):
        """The environment of a test interpreter: the build tree, tracing off, no stand-in hooks."""
        env = {k: v for k, v in os.environ.items() if not k.startswith(("ZELKOR_STANDIN_", "COREHOST_TRACE"))}
        env.update(
            PYTHONPATH=os.pathsep.join([str(self.python), str(HERE)]),
            NETCORE_WRAPPER_NETCORE_DIR_zelkor=str(self.netcore),
            NETCORE_WRAPPER_ASSEMBLY_DIR_zelkor=str(self.assemblies),
            PYTHONDONTWRITEBYTECODE="1",
        )
        for key, value in overrides.items():
            if value is None:
                env.pop(key, None)
            else:
                env[key] = str(value)
        return env

    def package_without(self, tmp_path, *leaves):
        """A copy of the package (by links) that lacks the given modules; returns its python folder."""
        root = tmp_path / "python"
        package = root / "zelkor"
        package.mkdir(parents=True)
        for item in self.package.iterdir():
            if item.name.split(".")[0] not in leaves:
                (package / item.name).symlink_to(item)
        return root

    def run(self, code, env=None, pythonpath=None, check=True, timeout=120, prelude=""):
        """Runs prelude and code as `python -c` would; returns the completed process."""
        source = textwrap.dedent(prelude) + textwrap.dedent(code)
        # Refused bindings and what the modules read at import are the changes of the environment
        # that a warm worker can take.
        default = self.env()
        refusals = None if env is None else env.get(REFUSE)
        started = () if env is None else tuple((k, env.get(k)) for k in AT_IMPORT if env.get(k) != default.get(k))
        own_process = env is not None and {k: v for k, v in env.items() if k != REFUSE and k not in AT_IMPORT} != \
            {k: v for k, v in default.items() if k not in AT_IMPORT} or pythonpath is not None
        if own_process and not self.test_wants_fresh:
            pytest.fail("a run with another environment or module path needs a process of its own: "
                        "mark the test with @pytest.mark.fresh_process")
        if self.always_fresh or self.test_wants_fresh:
            env = env or self.env()
            if pythonpath is not None:
                env = dict(env, PYTHONPATH=os.pathsep.join([str(pythonpath), str(HERE)]))
            result = subprocess.run([self.interpreter, "-c", source], env=env, capture_output=True, timeout=timeout)
        else:
            result = self.run_warm(source, timeout, refusals, started)
        # Decoded by hand: the host's lines end in "\r\n", which text mode would fold.
        result.stdout = result.stdout.decode("utf-8", "replace")
        result.stderr = result.stderr.decode("utf-8", "replace")
        # A sanitizer's report (scripts/sanitize) fails the test, also one that expects a failure.
        if "runtime error:" in result.stderr or "ERROR: AddressSanitizer" in result.stderr:
            pytest.fail(f"sanitizer report:\n{result.stderr}")
        # So does a fault of where an object lies (a save that wrote an object lying outside its
        # presentation, an object of the model that cannot say where it lies met by a change or a
        # save: the test build tells each on standard error), in a process of its own too.
        if "a fault of where an object lies:" in result.stderr:
            pytest.fail(f"faults of where objects lie:\n{result.stderr}")
        if check and result.returncode != 0:
            pytest.fail(f"interpreter failed ({result.returncode}):\n{result.stdout}\n{result.stderr}")
        return result


    def run_warm(self, source, timeout, refusals=None, started=()):
        """Runs the source in the warm worker started with `started` (pairs of AT_IMPORT), which a
        run that leaves it unfit (crashed, hung, with state it cannot put back) has replaced for the
        next one."""
        if started not in self.workers:
            for other in [key for key in self.workers if key not in ((), started)]:
                self.close(other)
            env = {k: v for k, v in self.env().items() if k not in dict(started)}
            env.update((k, v) for k, v in started if v is not None)
            self.workers[started] = WarmWorker(self.interpreter, env)
        worker = self.workers[started]
        args = [self.interpreter, "-c", source]
        try:
            status, out, err, fit, faults = worker.run(source, timeout, refusals)
        except TimeoutError:
            worker.kill()
            self.close(started)
            raise subprocess.TimeoutExpired(args, timeout) from None
        if not fit:
            worker.kill()
            self.close(started)
        # A save that wrote an object lying outside its presentation is a fault of the model,
        # whatever the code checked.
        assert not faults, f"faults of where objects lie:\n{faults}"
        return subprocess.CompletedProcess(args, status, out, err)

    def close(self, *keys):
        """Ends the warm workers started with the given keys, or every one."""
        for key in keys or list(self.workers):
            self.workers.pop(key).close()


@pytest.fixture(scope="session", autouse=True)
def _temporary_files_in_the_runs_folder(tmp_path_factory):
    """What the tests and their interpreters make in the temporary folder (tempfile's) lies in a
    folder of pytest's own for the run, which pytest removes in its turn."""
    folder = str(tmp_path_factory.mktemp("tmp"))
    os.environ["TMPDIR"], tempfile.tempdir = folder, folder
    yield


@pytest.fixture(scope="session")
def build(request):
    build = Build(request.config.getoption("--build-dir"), request.config.getoption("--python"),
                  request.config.getoption("--fresh"))
    yield build
    build.close()


@pytest.fixture(autouse=True)
def _process_of_its_own(request):
    """Tells the build whether the running test's code wants a fresh interpreter per run."""
    if "build" not in request.fixturenames:
        yield
        return
    build = request.getfixturevalue("build")
    build.test_wants_fresh = request.node.get_closest_marker("fresh_process") is not None
    yield
    build.test_wants_fresh = False
