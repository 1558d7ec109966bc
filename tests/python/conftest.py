"""Every test runs its code in a fresh interpreter: importing the modules starts the runtime,
which happens once per process. That interpreter is the one the build tree was made for
(--python), which need not be the one running pytest."""
import functools
import os
import pathlib
import subprocess
import sys
import textwrap

import pytest

import interpreter_messages

HERE = pathlib.Path(__file__).resolve().parent


def interpreter_version(interpreter):
    """(major, minor) of an interpreter."""
    out = subprocess.run([interpreter, "-c", "import sys; print(*sys.version_info[:2])"],
                         capture_output=True, text=True, check=True).stdout
    return tuple(int(part) for part in out.split())


def pytest_configure(config):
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
    if interpreter_messages.VERSION >= (3, 7):
        return
    skip = pytest.mark.skip(reason="expects the wording of Python 3.7 and later")
    for item in items:
        if item.nodeid.rpartition("/")[2].partition("[")[0] in WORDED_FROM_3_7:
            item.add_marker(skip)


def pytest_addoption(parser):
    parser.addoption("--build-dir", default=str(HERE.parents[1] / "build"), help="the CMake build folder")
    parser.addoption("--python", default=sys.executable,
                     help="the interpreter that runs the tests' code (the one the build was made for)")


class Build:
    def __init__(self, root, interpreter=sys.executable):
        self.root = pathlib.Path(root).resolve()
        self.interpreter = interpreter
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
        """Runs prelude and code in a fresh interpreter; returns the completed process."""
        env = env or self.env()
        if pythonpath is not None:
            env = dict(env, PYTHONPATH=os.pathsep.join([str(pythonpath), str(HERE)]))
        result = subprocess.run(
            [self.interpreter, "-c", textwrap.dedent(prelude) + textwrap.dedent(code)],
            env=env,
            capture_output=True,
            timeout=timeout,
        )
        # Decoded by hand: the host's lines end in "\r\n", which text mode would fold.
        result.stdout = result.stdout.decode("utf-8", "replace")
        result.stderr = result.stderr.decode("utf-8", "replace")
        # A sanitizer's report (scripts/sanitize) fails the test, also one that expects a failure.
        if "runtime error:" in result.stderr or "ERROR: AddressSanitizer" in result.stderr:
            pytest.fail(f"sanitizer report:\n{result.stderr}")
        if check and result.returncode != 0:
            pytest.fail(f"interpreter failed ({result.returncode}):\n{result.stdout}\n{result.stderr}")
        return result


@pytest.fixture(scope="session")
def build(request):
    return Build(request.config.getoption("--build-dir"), request.config.getoption("--python"))
