"""The suite passes from a checkout wherever it lies: the tests that run code as the other user,
run from a checkout under /tmp (in a mount namespace whose /tmp is a fresh one, holding the
checkout read-only), reach the build as they do from here."""
import os
import pathlib
import shutil
import subprocess
import sys

import pytest

from other_user import seen_at

HERE = pathlib.Path(__file__).resolve().parent
CHECKOUT = HERE.parent.parent

SECOND_USER = [
    "tests/python/test_save_targets.py::test_the_files_own_rights_decide_and_where_no_new_file_can_take_its_place_it_is_written",
    "tests/python/test_save_targets.py::test_as_another_user_a_file_keeps_its_attributes_or_is_written_in_place",
] + [f"tests/python/test_paths_as_the_kernel_takes_them.py::test_the_kernels_guards_in_a_sticky_folder_refuse_a_save_as_they_"
     f"refuse_open[{setting}-second user]" for setting in ("protected_symlinks", "protected_regular", "protected_fifos")]

# Runs as root in the namespace: a fresh /tmp, the checkout (and a build outside it) bound there
# read-only at the paths given, then the command in the checkout. Both are held open before the
# fresh /tmp hides what lay there (a checkout under /tmp among it), and bound from what is held.
UNDER_TMP = """set -e
exec 3<"$0"
if [ "$2" != - ]; then exec 4<"$2"; fi
mount -t tmpfs -o mode=1777 zelkor-tests /tmp
mkdir -p "$1"
mount --no-canonicalize --bind /proc/self/fd/3 "$1" && mount -o remount,bind,ro "$1"
if [ "$2" != - ]; then
    mkdir -p "$3"
    mount --no-canonicalize --bind /proc/self/fd/4 "$3" && mount -o remount,bind,ro "$3"
fi
exec 3<&- 4<&-
cd "$1"
shift 3
exec "$@"
"""


def under_tmp(path, otherwise):
    """Where the namespace holds the folder: at its own path where that lies under /tmp (so that
    the links of a build into the checkout's build still lead there), else at `otherwise`."""
    return str(path) if pathlib.Path("/tmp") in path.parents else otherwise


@pytest.mark.skipif(os.geteuid() != 0, reason="needs root: a mount namespace, a second user")
def test_the_second_user_tests_pass_from_a_checkout_under_tmp(build):
    if shutil.which("unshare") is None:
        pytest.skip("unshare (Debian package util-linux) is not installed")
    checkout = under_tmp(CHECKOUT, "/tmp/checkout")
    try:
        inside = os.path.join(checkout, build.root.relative_to(CHECKOUT))
        built, held_at = "-", "-"
    except ValueError:
        built = str(build.root)
        inside = held_at = under_tmp(build.root, "/tmp/build")
    env = dict(os.environ, TMPDIR="/tmp", PYTHONDONTWRITEBYTECODE="1")
    run = subprocess.run(["unshare", "-m", "--propagation", "private", "sh", "-c", UNDER_TMP, str(CHECKOUT), checkout,
                          built, held_at, sys.executable, "-m", "pytest", "-p", "no:cacheprovider", "-n", "0", "-q", "-rs",
                          "--build-dir", inside, "--python", build.interpreter] + SECOND_USER,
                         env=env, capture_output=True, text=True, timeout=600)
    if run.returncode != 0 and "unshare failed" in run.stderr:
        pytest.skip(f"no mount namespace here: {run.stderr.strip()}")
    assert run.returncode == 0, run.stdout + run.stderr
    # Each passed, or skipped for a reason that a checkout elsewhere has too (an interpreter the
    # other user cannot run, a guard not asked for), never for a build out of reach; unless the
    # build links its runtime or assemblies (a version's tree, the full tree's) by a path that the
    # namespace does not hold for that user.
    def held(path):
        for folder, at in ((CHECKOUT, checkout), (build.root, held_at)):
            if (folder == path or folder in path.parents) and str(folder) == at:
                return True
        return pathlib.Path("/tmp") not in path.parents and seen_at(path) == path
    if all(held(link.resolve()) for link in (build.netcore, build.assemblies) if link.is_symlink()):
        assert "cannot reach the build" not in run.stdout, run.stdout
