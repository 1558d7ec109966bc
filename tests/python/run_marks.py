"""The processes of a run that a test starts, found by a mark in their environment, which every
process the run starts inherits: what is left of the run once it has ended, whatever its parents."""
import os
import time

MARK = "ZELKOR_TESTS_RUN_MARK"


def marked(mark):
    """{pid: (parent, uid, command line)} of the processes whose environment holds the mark."""
    found, needle = {}, f"{MARK}={mark}".encode()
    for entry in os.scandir("/proc"):
        if not entry.name.isdigit():
            continue
        try:
            with open(f"/proc/{entry.name}/environ", "rb") as environ:
                if needle not in environ.read().split(b"\0"):
                    continue
            with open(f"/proc/{entry.name}/status") as status:
                fields = dict(line.split(":", 1) for line in status if ":" in line)
            with open(f"/proc/{entry.name}/cmdline", "rb") as cmdline:
                command = cmdline.read().replace(b"\0", b" ").decode("utf-8", "replace")
        except OSError:
            continue  # gone, or a kernel thread's
        found[int(entry.name)] = (int(fields["PPid"]), int(fields["Uid"].split()[0]), command)
    return found


def until(condition, timeout):
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True
