"""The test side's runs of code as a user other than root (65534, through setpriv).

The run's temporary folders lie in a folder that is root's alone (pytest's), so the other user sees
the test's folder in its place: in a mount namespace of its own, the folder is bound over the
shallowest of its ancestors that the user may not search, and the user works there. Nothing is made
outside the test's folder, no one else sees the folder there, and what lies outside that ancestor
(a checkout under /tmp, say) stays where it is. The code finds the path through `OTHER_VIEW` in
its environment (and HOME and TMPDIR are that folder)."""
import os
import pathlib
import shutil
import stat
import subprocess

import pytest

OTHER = 65534

# Run first as the other user: asks to be killed when the process that started the command ends
# (a change of user clears what the parent asked), then runs the command.
ENDS_WITH_ITS_PARENT = """import ctypes, os, sys
ctypes.CDLL(None).prctl(1, 9)  # PR_SET_PDEATHSIG, SIGKILL
if os.getppid() != int(sys.argv[1]):
    os._exit(1)
os.execvp(sys.argv[2], sys.argv[2:])
"""


def _searchable(folder, uid=OTHER, gid=OTHER):
    """Whether the user may search the folder by its mode (its ACL aside)."""
    info = os.stat(folder)
    if info.st_uid == uid:
        return bool(info.st_mode & stat.S_IXUSR)
    if info.st_gid == gid:
        return bool(info.st_mode & stat.S_IXGRP)
    return bool(info.st_mode & stat.S_IXOTH)


def seen_at(base):
    """The path at which the other user sees base: the shallowest ancestor it may not search, over
    which base is bound, or base itself where it may search them all."""
    base = pathlib.Path(base).resolve()
    for folder in reversed(base.parents):
        if not _searchable(folder):
            return folder
    return base


def as_other_user_command(base, argv, folder=".", *, interpreter):
    """The command that runs argv as the other user in base's `folder` (base seen at seen_at(base)),
    ending with the process that runs the command (through the interpreter, a Python's)."""
    if shutil.which("unshare") is None:
        pytest.skip("unshare (Debian package util-linux) is not installed")
    base, view = pathlib.Path(base).resolve(), seen_at(base)
    bind = "" if view == base else 'mount --bind "$0" "$1" && '
    return ["unshare", "-m", "--propagation", "private", "sh", "-c",
            bind + 'cd "$1/$2" && shift 3 && exec "$@"', str(base), str(view), folder, "--",
            "setpriv", f"--reuid={OTHER}", f"--regid={OTHER}", "--clear-groups",
            interpreter, "-c", ENDS_WITH_ITS_PARENT, str(os.getpid())] + list(argv)


def other_user_env(build, base):
    view = str(seen_at(base))
    return dict(build.env(), HOME=view, TMPDIR=view, OTHER_VIEW=view)


# Run as the other user before the test's code: ends with a message where the build is out of reach.
REACH = """import importlib.util, os, sys
folders = [os.environ[name] for name in ('NETCORE_WRAPPER_NETCORE_DIR_zelkor', 'NETCORE_WRAPPER_ASSEMBLY_DIR_zelkor')]
try:
    found = importlib.util.find_spec('zelkor.zeduva') is not None
except ImportError:
    found = False
if not found or not all(os.access(f, os.R_OK | os.X_OK) for f in folders):
    sys.exit('out of reach: zelkor.zeduva, or its runtime and assemblies in ' + ', '.join(folders))
"""


def as_other_user(build, base, code):
    """The run of the code as the other user in base (its working folder, HOME and TMPDIR, at
    `OTHER_VIEW`); skips where that user cannot run the build's interpreter or reach the build."""
    env = other_user_env(build, base)

    def run(source, timeout):
        return subprocess.run(as_other_user_command(base, [build.interpreter, "-c", source], interpreter=build.interpreter),
                              env=env, capture_output=True, text=True, timeout=timeout)
    # An interpreter installed in root's home (a version manager's) is no other user's to run, and
    # a build in a folder of root's alone (or under the folder bound over) no other user's to import.
    can = run(REACH, 60)
    if can.returncode != 0:
        if "unshare failed" in can.stderr:
            pytest.skip(f"no mount namespace here: {can.stderr.strip()}")
        if "out of reach:" in can.stderr:
            pytest.skip(f"the other user cannot reach the build in {build.root} (the test's folder seen at "
                        f"{seen_at(base)}): {can.stderr.strip()}")
        pytest.skip(f"the other user cannot run {build.interpreter}: {can.stderr.strip()}")
    return run(code, 120)
