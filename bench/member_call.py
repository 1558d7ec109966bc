"""The cost of members of generated types through the bridge, beside plain CPython C methods
in the same run.

    . build/production/env.sh && /usr/bin/python3 bench/member_call.py

On the production tree, as a program runs (the test tree's assemblies also record every call,
which would be in the figures).

Each figure is the best of five timeit repeats, per call, in nanoseconds.
"""
import timeit

import zelkor.zeduva as z

source = z.InterruptionTokenSource()
signature = z.DigitalSignature(b"certificate")
signature.comments = "signed"
properties = z.DocumentProperties()
properties.set_custom_property_value("n", True)
text = "slide"
number = 12345

CASES = [
    ("bool property get (managed)", lambda: source.is_interruption_requested),
    ("str property get (managed)", lambda: signature.comments),
    ("str property set (managed)", lambda: setattr(signature, "comments", "signed")),
    ("method, no arguments (managed)", source.interrupt),
    ("method, one argument (managed)", lambda: properties.contains_custom_property("n")),
    ("method, two arguments, first overload (managed)", lambda: properties.set_custom_property_value("n", True)),
    ("method, two arguments, second overload (managed)", lambda: properties.set_custom_property_value("n", 5)),
    ("int.bit_length() (CPython C method)", number.bit_length),
    ("str.startswith(x) (CPython C method)", lambda: text.startswith("sl")),
    ("empty lambda (call overhead)", lambda: None),
]


def main(count=200000):
    print(f"{'case':50} ns per call")
    for name, call in CASES:
        best = min(timeit.repeat(call, number=count, repeat=5)) / count
        print(f"{name:50} {best * 1e9:8.1f}")


if __name__ == "__main__":
    main()
