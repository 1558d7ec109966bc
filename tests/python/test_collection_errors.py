"""A test file that cannot be collected ends scripts/test, and scripts/test-versions, at once, with
the status of an interrupted suite, with workers or without, naming the file; failed tests still go
on to the production tree and the further Python versions."""
import os
import pathlib
import subprocess
import sys

import pytest

from run_marks import as_a_terminal_job, finished, stand_in_build

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent

SUITES = {
    "does not parse": {"test_broken.py": "def test_broken(:\n    pass\n",
                       "test_passes.py": "def test_passes():\n    pass\n"},
    "fails": {"test_fails.py": "def test_fails():\n    assert False\n"},
}


@pytest.mark.parametrize("script, suite, workers, status", [
    ("test", "does not parse", "0", 2),
    ("test", "does not parse", "2", 2),
    ("test-versions", "does not parse", "2", 2),
    ("test", "fails", "2", 1),
])
def test_a_file_that_does_not_collect_ends_the_scripts_at_once(tmp_path, script, suite, workers, status):
    # The scripts on a suite of their own, with the checkout's options and plugins, stand-ins for
    # cmake and the C++ unit tests, and this interpreter as the one further version.
    bin_folder, tree = stand_in_build(tmp_path)
    (tmp_path / "conftest.py").symlink_to(ROOT / "conftest.py")
    (tmp_path / "pytest.ini").write_text("[pytest]\n")
    for name, source in SUITES[suite].items():
        (tmp_path / name).write_text(source)
    env = dict(os.environ, PATH=f"{bin_folder}{os.pathsep}{os.environ['PATH']}", ZK_BUILD=str(tree),
               ZK_PYTHON=sys.executable, ZK_TEST_JOBS=workers, ZK_PYTHONS=sys.executable)
    run = subprocess.Popen([str(ROOT / "scripts" / script), *(str(tmp_path / name) for name in SUITES[suite]),
                            "-c", str(tmp_path / "pytest.ini")],
                           cwd=str(tmp_path), env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, start_new_session=True, preexec_fn=as_a_terminal_job())
    output = finished(run, 120)
    assert run.returncode == status, output
    if suite == "fails":
        # On to the production tree, then the version's suite.
        assert "production tree" in output and "FAILED: 1 failed" in output, output
    else:
        # No test ran, and pytest's summary names the file (test-versions prints that line of the
        # version's log); scripts/test built no other tree.
        assert "ERROR test_broken.py" in output and "passed" not in output, output
        assert ("building" in output) == (script == "test-versions"), output
