"""The test side's runs of code as a user other than root (65534, through setpriv)."""
import subprocess

import pytest


def as_other_user(build, base, code):
    """The run of the code as the other user (65534) in base, a folder that the user can reach;
    skips where that user cannot run the build's interpreter."""
    env = dict(build.env(), HOME=str(base))
    other = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", build.interpreter, "-c"]
    # An interpreter installed in root's home (a version manager's) is no other user's to run.
    can = subprocess.run(other + ["pass"], env=env, capture_output=True, text=True, timeout=60, cwd=str(base))
    if can.returncode != 0:
        pytest.skip(f"the other user cannot run {build.interpreter}: {can.stderr.strip()}")
    return subprocess.run(other + [code], env=env, capture_output=True, text=True, timeout=120, cwd=str(base))
