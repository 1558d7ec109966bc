"""The cost of members of generated types through the bridge, beside plain CPython C methods
in the same run.

    . build/env.sh && /usr/bin/python3 bench/member_call.py

Each figure is the best of five timeit repeats, per call, in nanoseconds.
"""
import timeit

import zelkor.zeduva as z

source = z.InterruptionTokenSource()
signature = z.DigitalSignature(b"certificate")
signature.comments = "signed"
text = "slide"
number = 12345

CASES = [
    ("bool property get (managed)", lambda: source.is_interruption_requested),
    ("str property get (managed)", lambda: signature.comments),
    ("str property set (managed)", lambda: setattr(signature, "comments", "signed")),
    ("method, no arguments (managed)", source.interrupt),
    ("int.bit_length() (CPython C method)", number.bit_length),
    ("str.startswith(x) (CPython C method)", lambda: text.startswith("sl")),
    ("empty lambda (call overhead)", lambda: None),
]


def main(count=200000):
    print(f"{'case':40} ns per call")
    for name, call in CASES:
        best = min(timeit.repeat(call, number=count, repeat=5)) / count
        print(f"{name:40} {best * 1e9:8.1f}")


if __name__ == "__main__":
    main()
