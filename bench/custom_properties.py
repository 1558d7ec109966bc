"""The cost of setting and reading a deck's custom properties, for 2,500, 5,000 and 10,000 of them:
a set or a read should cost the same at any count.

    . build/production/env.sh && /usr/bin/python3 bench/custom_properties.py

On the production tree, as a program runs (the test tree's assemblies also record every call,
which would be in the figures). Each figure is the best of three rounds, per property, in
microseconds: every property set anew in a fresh deck, then each read, by name; the last line
sets the largest count's over the smallest's beside its bound.
"""
import time

import zelkor.zeduva as z

BOUND = 1.5
COUNTS = (2500, 5000, 10000)


def per_property(count):
    names = [f"property {i}" for i in range(count)]
    best_set = best_read = float("inf")
    for _ in range(3):
        properties = z.Presentation().document_properties
        start = time.perf_counter()
        for i, name in enumerate(names):
            properties.set_custom_property_value(name, i)
        best_set = min(best_set, (time.perf_counter() - start) / count)
        start = time.perf_counter()
        for name in names:
            properties.contains_custom_property(name)
        best_read = min(best_read, (time.perf_counter() - start) / count)
    return best_set * 1e6, best_read * 1e6


def main():
    print(f"{'properties':>10} {'us a set':>9} {'us a read':>10}")
    per_property(200)  # (the first calls compile what they run)
    figures = {}
    for count in COUNTS:
        figures[count] = per_property(count)
        print(f"{count:>10} {figures[count][0]:9.2f} {figures[count][1]:10.2f}")
    for label, k in (("set", 0), ("read", 1)):
        print(f"{label}: {COUNTS[-1]:,} over {COUNTS[0]:,}: {figures[COUNTS[-1]][k] / figures[COUNTS[0]][k]:.2f} (bound {BOUND:.2f})")


if __name__ == "__main__":
    main()
