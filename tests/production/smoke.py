"""The smoke test of a production tree (ZELKOR_TESTS off, build/production/): both modules import,
a deck with text, a table, a chart, a picture and math is built, saved, read back and written as
HTML and SVG, and the tree holds nothing of the tests: the extension modules export no test entry
and the interop assemblies define no type of the tests' namespaces. The assemblies carry ReadyToRun
code where the tree's build says it compiled them ahead of time (and only there).

    /usr/bin/python3 tests/production/smoke.py build/production [build]

Run by scripts/test with the production tree's environment (its env.sh). The optional second tree,
a test build, is checked the other way round, so that the checks are seen to find what they look
for. Prints one line per check and ends with "N passed, N failed".
"""
import glob
import io
import os
import re
import subprocess
import sys

# The namespaces of the tests' managed types: the call record and the probes
# (platform/managed/testing/, zeduva/testing/) and the scratch model.
TEST_NAMESPACES = ("Zelkor.WrpGen.Testing", "Zelkor.Zeduva.Charts.Testing", "Zelkor.Zeduva.Scratch")
TEST_SYMBOL = "zk_test_"
# The header of an image's native code compiled ahead of time: the signature "RTR", a NUL, then the
# format's major version as a 16-bit little-endian number. An assembly of IL alone has no such bytes.
READYTORUN_HEADER = re.compile(rb"RTR\0[\x01-\xff]\0")

results = []


def check(name, ok, detail=""):
    results.append(ok)
    print(("ok     " if ok else "FAILED ") + name + ("" if ok else ": " + detail))


def exported(library):
    """The names of the dynamic symbols the library defines."""
    out = subprocess.run(["nm", "-D", "--defined-only", library], check=True, capture_output=True, text=True).stdout
    return {line.split()[-1] for line in out.splitlines() if line.strip()}


def compiled_ahead(tree):
    """What the tree's build says: whether it compiled the interop assemblies ahead of time (the
    record each build of them writes beside its stamp), or None where it says nothing."""
    try:
        with open(os.path.join(tree, "platform", "managed", "readytorun.txt"), encoding="utf-8") as f:
            said = dict(line.strip().split("=", 1) for line in f if "=" in line and not line.startswith("#"))
    except OSError:
        return None
    return {"true": True, "false": False}.get(said.get("compiled"))


def deck_round(z):
    """A deck with text, a table, a chart, a picture and math: saved, read back, written as HTML and SVG."""
    charts, m = z.charts, z.mathtext
    png = b"\x89PNG\r\n\x1a\n\0\0\0\rIHDR" + (64).to_bytes(4, "big") + (48).to_bytes(4, "big") + b"\x08\x02\0\0\0"
    with z.Presentation() as presentation:
        slide = presentation.zeduva[0]
        shapes = slide.shapes
        shapes.clear()  # the title slide's placeholders
        box = shapes.add_auto_shape(z.ShapeType.RECTANGLE, 40, 40, 400, 80)
        box.text_frame.text = "Area: "
        portion = m.MathPortion()
        box.text_frame.paragraphs[0].portions.add(portion)
        r = m.MathematicalText("r")
        portion.math_paragraph.add(m.MathBlock([m.MathematicalText("\u03c0").join(r.set_superscript("2"))]))
        table = shapes.add_table(40, 140, [120, 80], [30, 30])
        table.rows[0][0].text_frame.text = "Pens"
        shapes.add_chart(charts.ChartType.CLUSTERED_COLUMN, 40, 220, 300, 200)
        image = presentation.images.add_image(png)
        shapes.add_picture_frame(z.ShapeType.RECTANGLE, 360, 220, 64, 48, image)
        saved = io.BytesIO()
        presentation.save(saved, z.export.SaveFormat.PPTX)
        html = io.BytesIO()
        presentation.save(html, z.export.SaveFormat.HTML)
        svg = io.BytesIO()
        slide.write_as_svg(svg)
    saved.seek(0)
    with z.Presentation(saved) as loaded:
        kinds = [type(shape).__name__ for shape in loaded.zeduva[0].shapes]
        paragraph = loaded.zeduva[0].shapes[0].text_frame.paragraphs[0]
        texts = [paragraph.portions[0].text, loaded.zeduva[0].shapes[1].rows[0][0].text_frame.text]
        math = type(paragraph.portions[1]).__name__
        pictures = (len(loaded.images), loaded.zeduva[0].shapes[3].picture_format.picture.image.width)
    return kinds, texts, math, pictures, html.getvalue(), svg.getvalue()


def production_checks(tree):
    import zelkor.bytepipe as bp
    import zelkor.zeduva as z
    check("both modules import", bool(z.__file__ and bp.__file__ and bp.SeekOrigin.BEGIN == 0))
    for module in (z, bp):
        if not os.path.realpath(module.__file__).startswith(os.path.realpath(tree) + os.sep):
            check("the modules come from " + tree, False, module.__file__)
            return
    kinds, texts, math, pictures, html, svg = deck_round(z)
    check("the deck comes back", kinds == ["AutoShape", "Table", "Chart", "PictureFrame"]
          and texts == ["Area: ", "Pens"] and math == "MathPortion" and pictures == (1, 64),
          repr((kinds, texts, math, pictures)))
    # The stand-in writes HTML as a marked text of the format's name.
    check("the deck is written as HTML and SVG", b"HTML" in html[:32] and svg.startswith(b"<svg"),
          repr((html[:60], svg[:60])))


def tree_checks(tree, expect_tests):
    """The tree's extension modules and interop assemblies hold no test entry and no type of the
    tests' namespaces (or, for a test build, hold them), and its assemblies carry ReadyToRun code as
    its build says."""
    what = "holds" if expect_tests else "holds no"
    for library in sorted(glob.glob(os.path.join(tree, "python", "zelkor", "*.so"))):
        if not os.path.basename(library).startswith(("zeduva.", "bytepipe.")):
            continue
        found = sorted(name for name in exported(library) if name.startswith(TEST_SYMBOL))
        check(f"{os.path.relpath(library, tree)} {what} {TEST_SYMBOL}* export", bool(found) == expect_tests, repr(found))
    ahead = compiled_ahead(tree)
    check(f"{tree} says whether its assemblies were compiled ahead of time", ahead is not None)
    for assembly in sorted(glob.glob(os.path.join(tree, "assemblies", "*", "*.dll"))):
        with open(assembly, "rb") as f:
            data = f.read()
        name = os.path.relpath(assembly, tree)
        # The names of the metadata (namespaces among them) are NUL-terminated UTF-8 strings.
        found = sorted(space for space in TEST_NAMESPACES if space.encode() + b"\0" in data)
        check(f"{name} {what} type of the tests", bool(found) == expect_tests, repr(found))
        if ahead is not None:
            carries = READYTORUN_HEADER.search(data) is not None
            check(f"{name} {'carries' if ahead else 'carries no'} ReadyToRun code", carries == ahead,
                  "the build says it was " + ("" if ahead else "not ") + "compiled ahead of time")


def main():
    tree = os.path.abspath(sys.argv[1])
    production_checks(tree)
    tree_checks(tree, expect_tests=False)
    if len(sys.argv) > 2:
        tree_checks(os.path.abspath(sys.argv[2]), expect_tests=True)
    failed = results.count(False)
    print(f"{len(results) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
