"""The suite passes from a checkout wherever it lies: the tests that run code as the other user,
run from a checkout under /tmp (in a mount namespace whose /tmp is a fresh one, holding the
checkout read-only), reach the build as they do from here."""
import os
import pathlib
import shutil
import subprocess
import sys

import pytest

HERE = pathlib.Path(__file__).resolve().parent
CHECKOUT = HERE.parent.parent

SECOND_USER = [
    "tests/python/test_save_targets.py::test_the_files_own_rights_decide_and_where_no_new_file_can_take_its_place_it_is_written",
    "tests/python/test_save_targets.py::test_as_another_user_a_file_keeps_its_attributes_or_is_written_in_place",
] + [f"tests/python/test_paths_as_the_kernel_takes_them.py::test_the_kernels_guards_in_a_sticky_folder_refuse_a_save_as_they_"
     f"refuse_open[{setting}-second user]" for setting in ("protected_symlinks", "protected_regular", "protected_fifos")]

# Runs as root in the namespace: a fresh /tmp, the checkout (and a build outside it) bound there
# read-only, then the command in the checkout. Both are held open before the fresh /tmp hides what
# lay there (a checkout under /tmp among it), and bound from what is held.
UNDER_TMP = """set -e
exec 3<"$0"
if [ "$1" != - ]; then exec 4<"$1"; fi
mount -t tmpfs -o mode=1777 zelkor-tests /tmp
mkdir /tmp/checkout /tmp/build
mount --no-canonicalize --bind /proc/self/fd/3 /tmp/checkout && mount -o remount,bind,ro /tmp/checkout
if [ "$1" != - ]; then mount --no-canonicalize --bind /proc/self/fd/4 /tmp/build && mount -o remount,bind,ro /tmp/build; fi
exec 3<&- 4<&-
shift
cd /tmp/checkout
exec "$@"
"""


@pytest.mark.skipif(os.geteuid() != 0, reason="needs root: a mount namespace, a second user")
def test_the_second_user_tests_pass_from_a_checkout_under_tmp(build):
    if shutil.which("unshare") is None:
        pytest.skip("unshare (Debian package util-linux) is not installed")
    try:
        inside = "/tmp/checkout/" + str(build.root.relative_to(CHECKOUT))
        outside = "-"
    except ValueError:
        inside, outside = "/tmp/build", str(build.root)
    env = dict(os.environ, TMPDIR="/tmp", PYTHONDONTWRITEBYTECODE="1")
    run = subprocess.run(["unshare", "-m", "--propagation", "private", "sh", "-c", UNDER_TMP, str(CHECKOUT), outside,
                          sys.executable, "-m", "pytest", "-p", "no:cacheprovider", "-n", "0", "-q", "-rs",
                          "--build-dir", inside, "--python", build.interpreter] + SECOND_USER,
                         env=env, capture_output=True, text=True, timeout=600)
    if run.returncode != 0 and "unshare failed" in run.stderr:
        pytest.skip(f"no mount namespace here: {run.stderr.strip()}")
    assert run.returncode == 0, run.stdout + run.stderr
    # Each passed, or skipped for a reason that a checkout elsewhere has too (an interpreter the
    # other user cannot run, a guard not asked for), never for a build out of reach.
    assert "cannot reach the build" not in run.stdout, run.stdout
