"""The wrapper generators of tools/wrapgen, run as the build runs them (`python wrapgen.py args...`)
but within the test's own process: a run then costs a millisecond, not an interpreter's start. The
generators use the standard library only and keep nothing from one run to the next."""
import contextlib
import io
import pathlib
import subprocess
import sys

TOOLS = pathlib.Path(__file__).resolve().parents[2] / "tools" / "wrapgen"
if str(TOOLS) not in sys.path:
    sys.path.insert(0, str(TOOLS))

import genericgen as _genericgen  # noqa: E402
import wrapgen as _wrapgen  # noqa: E402


def _run(tool, args, check):
    """The completed process that `python tool.py args...` gives: its exit status and its output as text."""
    args = [str(arg) for arg in args]
    out, err = io.StringIO(), io.StringIO()
    with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
        try:
            status = tool.main(args)
        except SystemExit as stop:  # argparse's refusals
            status = stop.code if stop.code is None or isinstance(stop.code, int) else 1
    result = subprocess.CompletedProcess([tool.__file__, *args], status or 0, out.getvalue(), err.getvalue())
    if check:
        result.check_returncode()
    return result


def wrapgen(*args, check=False):
    return _run(_wrapgen, args, check)


def genericgen(*args, check=False):
    return _run(_genericgen, args, check)
