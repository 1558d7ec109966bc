"""The test side's runs of code as a user other than root (65534, through setpriv).

The run's temporary folders are root's alone, so the other user reaches the test's folder as /tmp,
bound there in a mount namespace of its own: nothing is made outside the test's folder, and no one
else sees the folder at /tmp."""
import shutil
import subprocess

import pytest

OTHER = 65534


def as_other_user_command(base, argv, folder="."):
    """The command that runs argv as the other user in base's `folder`, base seen as /tmp."""
    if shutil.which("unshare") is None:
        pytest.skip("unshare (Debian package util-linux) is not installed")
    return ["unshare", "-m", "--propagation", "private", "sh", "-c",
            'mount --bind "$0" /tmp && cd "/tmp/$1" && shift 2 && exec "$@"', str(base), folder, "--",
            "setpriv", f"--reuid={OTHER}", f"--regid={OTHER}", "--clear-groups"] + list(argv)


def other_user_env(build):
    return dict(build.env(), HOME="/tmp", TMPDIR="/tmp")


def as_other_user(build, base, code):
    """The run of the code as the other user in base (its working folder, and /tmp); skips where
    that user cannot run the build's interpreter."""
    env = other_user_env(build)
    # An interpreter installed in root's home (a version manager's) is no other user's to run.
    can = subprocess.run(as_other_user_command(base, [build.interpreter, "-c", "pass"]), env=env,
                         capture_output=True, text=True, timeout=60)
    if can.returncode != 0:
        if "unshare failed" in can.stderr:
            pytest.skip(f"no mount namespace here: {can.stderr.strip()}")
        pytest.skip(f"the other user cannot run {build.interpreter}: {can.stderr.strip()}")
    return subprocess.run(as_other_user_command(base, [build.interpreter, "-c", code]), env=env,
                          capture_output=True, text=True, timeout=120)
