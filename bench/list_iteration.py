"""Walking managed collections from Python: a managed list of 100,000 ints iterated, indexed,
sliced and copied, beside the same work on a plain Python list in the same run.

    . build/env.sh && /usr/bin/python3 bench/list_iteration.py

On the test tree: it calls the list maker (ListProbe) of the test build's probes, which the production tree
does not hold.

Each figure is the best of five timeit repeats, per pass over the 100,000 items, in milliseconds.
"""
import ctypes
import os
import sys
import timeit

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "python"))
import probe  # noqa: E402
import zelkor.zeduva  # noqa: E402,F401

make = probe.managed("Make", ctypes.py_object, ctypes.c_int, ctypes.py_object, cls="Zelkor.WrpGen.Testing.ListProbe")
LIST, ARRAY, ARRAYLIST = range(3)

items = list(range(100_000))
managed = {"managed IList": make(LIST, items), "managed array": make(ARRAY, items),
           "managed ArrayList": make(ARRAYLIST, items)}


def best(call, number=5):
    return min(timeit.repeat(call, number=number, repeat=5)) / number


def walk(sequence):
    for _ in sequence:
        pass


def index(sequence):
    for i in range(len(sequence)):
        sequence[i]


CASES = [
    ("for item in w", walk),
    ("w[i] for every i", index),
    ("w[:] (slice into a new list)", lambda w: w[:]),
    ("w.copy()", lambda w: w.copy()),
]


def main():
    print(f"{'case':32} {'Python list':>12} " + " ".join(f"{name:>18}" for name in managed))
    for name, work in CASES:
        figures = [best(lambda: work(items))] + [best(lambda w=w: work(w)) for w in managed.values()]
        print(f"{name:32} " + " ".join(f"{f * 1e3:>12.2f}" if i == 0 else f"{f * 1e3:>18.2f}"
                                        for i, f in enumerate(figures)))


if __name__ == "__main__":
    main()
