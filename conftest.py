"""The options of the test suites (tests/python), registered here, at the root of the checkout,
so that pytest knows them wherever in the checkout it is started."""
import pathlib
import sys


def pytest_addoption(parser):
    parser.addoption("--build-dir", default=str(pathlib.Path(__file__).resolve().parent / "build"),
                     help="the CMake build folder")
    parser.addoption("--python", default=sys.executable,
                     help="the interpreter that runs the tests' code (the one the build was made for)")
    parser.addoption("--fresh", action="store_true",
                     help="run every test's code in a fresh interpreter, none in a warm worker")
