"""What the deepest trees cost through the Python API: groups nested 10,000 and 30,000 deep (built,
searched, their copies refused, saved and loaded), math nested 100,000 deep (written, saved and
loaded, and a block deep inside refusing what holds it), and math of 2^40 elements through shared
parts (refused before anything is written).

    . build/production/env.sh && /usr/bin/python3 bench/deep_graphs.py

On the production tree, as a program runs. Each figure is the best of three rounds, in seconds.
The walks are linear in the depth: groups 30,000 deep cost about three times what groups 10,000
deep cost (the line "30,000 over 10,000"), and the refusal of the shared math costs about nothing.
"""
import io
import pathlib
import sys
import time

import zelkor.zeduva as z

# The decks are the tests' own (test_deep_and_cyclic_graphs.py), which check what this times.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tests" / "python"))
from decks import bytes_of as saved, math_deck, nested_groups  # noqa: E402

M = z.mathtext


def refused(f):
    try:
        f()
    except RuntimeError:
        return True
    return False


def groups_round(groups):
    p = z.Presentation()
    s, layout = p.zeduva[0], p.layout_zeduva[0]
    s.shapes.clear()
    top = nested_groups(s.shapes, groups)
    nested_groups(layout.shapes, groups)
    assert s.find_shape_by_alt_text("leaf").alternative_text == "leaf"
    z.util.SlideUtil.get_all_text_frames(p, False)
    for copy in (lambda: s.shapes.add_clone(top), lambda: p.zeduva.add_clone(s),
                 lambda: p.layout_zeduva.add_clone(layout), lambda: p.masters.add_clone(p.masters[0])):
        assert refused(copy)
    data = saved(p)
    z.Presentation(io.BytesIO(data)).zeduva[0].find_shape_by_alt_text("leaf")
    z.PresentationFactory().get_presentation_text(io.BytesIO(data), z.TextExtractionArrangingMode.UNARRANGED)


def math_round():
    inner = M.MathematicalText("x")
    for i in range(100_000):
        inner = M.MathBlock(inner) if i % 2 else inner.accent("~")
    M.MathParagraph(inner).write_as_math_ml(io.BytesIO())
    z.Presentation(io.BytesIO(saved(math_deck(inner))))
    deepest = inner
    for _ in range(50_000):
        deepest = deepest.get_children()[0]
    assert refused(lambda: deepest.add(inner))


def shared_round():
    huge = M.MathematicalText("x")
    for _ in range(40):
        huge = M.MathBlock([huge, huge])
    assert refused(lambda: huge.write_as_math_ml(io.BytesIO()))


def best(round, rounds=3):
    times = []
    for _ in range(rounds):
        start = time.perf_counter()
        round()
        times.append(time.perf_counter() - start)
    return min(times)


def main():
    ten, thirty = best(lambda: groups_round(10_000)), best(lambda: groups_round(30_000))
    print(f"groups 10,000 deep      {ten:8.3f} s")
    print(f"groups 30,000 deep      {thirty:8.3f} s")
    print(f"30,000 over 10,000      {thirty / ten:8.2f}")
    print(f"math 100,000 deep       {best(math_round):8.3f} s")
    print(f"shared math refused     {best(shared_round):8.3f} s")


if __name__ == "__main__":
    main()
