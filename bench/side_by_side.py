"""What the benchmarks that set two trees side by side share: running one round's code in fresh
interpreters of a tree, the table of both trees' best rounds, and the command line that asks for
them."""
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


def compare(run, shown):
    """Runs this checkout and the one the command line names (OTHER_CHECKOUT [ROUNDS], both
    optional), `run(checkout, rounds)` giving a checkout's best figures, and prints their table;
    both trees' figures (the other's empty where none is named). The two checkouts take turns,
    a round each, the one that goes first changing each round, so that neither a machine whose
    load drifts nor a process that follows another weighs on one tree more than the other."""
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    other = sys.argv[1] if len(sys.argv) > 1 else None
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    mine, theirs = {}, {}
    for turn in range(rounds):
        for best, checkout in ((mine, here), (theirs, other))[::1 if turn % 2 == 0 else -1]:
            if checkout:
                for name, value in run(checkout, 1).items():
                    best[name] = min(best.get(name, value), value)
    table(mine, theirs, shown)
    return mine, theirs
