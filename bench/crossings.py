"""What a crossing to the managed side costs, as a ratio to a plain CPython C method call
(`int.bit_length()`) timed in the same run: a bool and a str property get, construction with no
arguments, iteration over a collection of interface results (and over a Python list of the same
wrappers), and a property get that returns an object.

    . build/production/env.sh && /usr/bin/python3 bench/crossings.py

On the production tree, as a program runs (the test tree's assemblies also record every call,
which would be in the figures).

Each figure is the best of seven timeit rounds, after half a second of the same calls, in
nanoseconds per call or per item, and its ratio to the floor timed in the same rounds.
"""
import time
import timeit

import zelkor.zeduva as z

ITEMS = 100_000

source = z.InterruptionTokenSource()
signature = z.DigitalSignature(b"certificate")
signature.comments = "signed"
shape = z.Presentation().zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10)
frame = shape.add_text_frame("")
paragraphs = frame.paragraphs
for _ in range(ITEMS - paragraphs.count):
    paragraphs.add(z.Paragraph())
wrappers = list(paragraphs)
number = 12345


def walk(items):
    for _ in items:
        pass


# (figure, what is timed, how many items one call covers)
CASES = [
    ("floor: int.bit_length()", number.bit_length, 1),
    ("property get -> bool", lambda: source.is_interruption_requested, 1),
    ("property get -> str (six characters)", lambda: signature.comments, 1),
    ("construction with no arguments", z.InterruptionTokenSource, 1),
    (f"for x in a collection of {ITEMS:,} interface results, per item", lambda: walk(paragraphs), ITEMS),
    ("the same items in a Python list, per item", lambda: walk(wrappers), ITEMS),
    ("property get -> object", lambda: shape.fill_format, 1),
]


def warmed(call, per, seconds=0.5):
    """Calls the call for a while first: the runtime replaces the code compiled ahead of time of
    what is called often by code it compiles optimized, a tenth of a second or so after the calls
    begin, and the figures are those of that code."""
    end = time.perf_counter() + seconds
    while time.perf_counter() < end:
        timeit.timeit(call, number=max(1, 1000 // per))


def best_ratio(call, per, count, rounds=7):
    """The best time of the call and of the floor, each timed in the same rounds, one after the
    other, so that a machine whose speed drifts moves both alike."""
    floor = number.bit_length
    floor_count = 200_000
    warmed(call, per)
    call_best = floor_best = float("inf")
    for _ in range(rounds):
        floor_best = min(floor_best, timeit.timeit(floor, number=floor_count) / floor_count)
        call_best = min(call_best, timeit.timeit(call, number=count) / count / per)
    return call_best * 1e9, call_best / floor_best


def main():
    print(f"{'figure':62} {'ns':>8} {'x floor':>8}")
    for name, call, per in CASES:
        ns, ratio = best_ratio(call, per, 20 if per > 1 else 200_000)
        print(f"{name:62} {ns:8.1f} {ratio:8.2f}")


if __name__ == "__main__":
    main()
