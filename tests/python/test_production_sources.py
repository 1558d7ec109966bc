"""The production interop assemblies never name what only the test build compiles: the call
record and the probes live in the testing folders, and production code reaches the record
through the hooks of EntryHooks alone."""
import pathlib
import re

MANAGED = pathlib.Path(__file__).resolve().parents[2] / "platform" / "managed"
TEST_ONLY = [MANAGED / "testing", MANAGED / "zeduva" / "testing"]


def test_production_sources_name_no_test_only_type(build):
    # The declarations, not the words of a comment ("the class named ...").
    names = {m.group(1) for folder in TEST_ONLY for path in folder.glob("*.cs")
             for m in re.finditer(r"\b(?:class|struct|interface|enum)\s+(\w+)", re.sub(r"//.*", "", path.read_text()))}
    assert {"CallRecord", "GenericProbe"} <= names
    names.add("Zelkor.WrpGen.Testing")
    production = [p for p in MANAGED.rglob("*.cs") if not any(folder in p.parents for folder in TEST_ONLY)]
    # The generated sources of the scratch descriptions (tests/scratch) are test-only too.
    production += [p for p in (build.root / "generated" / "cs").rglob("*.cs") if not p.name.startswith("tests_")]
    pattern = re.compile(r"\b(?:" + "|".join(re.escape(n) for n in sorted(names)) + r")\b")
    found = [f"{p.name}: {m.group(0)}" for p in production for m in pattern.finditer(p.read_text())]
    assert found == []


def test_production_sources_reach_paths_only_through_the_kernels_look_up():
    # The framework's calls that take a path resolve ".." in its text before the kernel sees it;
    # every read, write and folder made by a path goes through FilePaths, which the kernel decides.
    calls = re.compile(r"\bFile\.[A-Z]\w*\(|\bnew FileStream\(|\bDirectory\.(?!GetCurrentDirectory)[A-Z]\w*\(")
    production = [p for p in MANAGED.rglob("*.cs") if not any(folder in p.parents for folder in TEST_ONLY)]
    found = [f"{p.relative_to(MANAGED)}: {m.group(0)}" for p in production if p.name != "FilePaths.cs"
             for m in calls.finditer(re.sub(r"//.*", "", p.read_text()))]
    assert found == []
