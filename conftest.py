"""The options of the test suites (tests/python), registered here, at the root of the checkout,
so that pytest knows them wherever in the checkout it is started; and, for the same reason, the
suite's plugin that ends a run at a test file that cannot be collected (collection_errors.py):
the controller of a run with workers collects nothing, and loads tests/python/conftest.py only
when the run names that folder or a file in it."""
import pathlib
import sys

SUITE = pathlib.Path(__file__).resolve().parent / "tests" / "python"


def pytest_addoption(parser):
    parser.addoption("--build-dir", default=str(pathlib.Path(__file__).resolve().parent / "build"),
                     help="the CMake build folder")
    parser.addoption("--python", default=sys.executable,
                     help="the interpreter that runs the tests' code (the one the build was made for)")
    parser.addoption("--fresh", action="store_true",
                     help="run every test's code in a fresh interpreter, none in a warm worker")


def pytest_configure(config):
    if str(SUITE) not in sys.path:
        sys.path.append(str(SUITE))
    config.pluginmanager.import_plugin("collection_errors")
