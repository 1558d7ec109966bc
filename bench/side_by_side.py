"""What the benchmarks that set two trees side by side share: running one round's code in fresh
interpreters of a tree, and the table of both trees' best rounds."""
import json
import os
import subprocess
import sys


def best_rounds(tree, code, rounds, *args):
    """Runs the code in `rounds` fresh interpreters of the tree (a build folder: its python,
    netcore and assemblies), each printing a JSON object of figures on its last line; the least
    of each figure."""
    env = dict(os.environ)
    env.update(PYTHONPATH=os.path.join(tree, "python"), NETCORE_WRAPPER_NETCORE_DIR_zelkor=os.path.join(tree, "netcore"),
               NETCORE_WRAPPER_ASSEMBLY_DIR_zelkor=os.path.join(tree, "assemblies"))
    best = {}
    for _ in range(rounds):
        out = subprocess.run([sys.executable, "-c", code, *args], env=env, check=True, capture_output=True,
                             text=True).stdout
        for name, value in json.loads(out.splitlines()[-1]).items():
            best[name] = min(best.get(name, value), value)
    return best


def table(mine, theirs, shown):
    """Prints a row a figure: this tree's, the other's (where it has one) and their ratio;
    `shown(name, value)` writes a figure."""
    width = max(map(len, mine))
    print("%-*s  %12s  %12s  %6s" % (width, "operation", "this tree", "other", "ratio"))
    for name, value in mine.items():
        their = theirs.get(name)
        ratio = "%.2f" % (value / their) if their else "-"
        print("%-*s  %12s  %12s  %6s" % (width, name, shown(name, value), shown(name, their), ratio))
