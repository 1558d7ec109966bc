"""Folders are layers: a source includes from its own folder and the folders below it only."""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]

# From the bottom up; the folders of one entry are one level.
LAYERS = [("contracts",), ("host",), ("runtime",), ("interop",), ("generic",), ("api", "bytepipe", "startup")]
# The stand-ins share the contract records with the modules, nothing else.
STAND_INS = {"platform": {"platform", "contracts"}}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def allowed_folders():
    allowed, below = dict(STAND_INS), set()
    for level in LAYERS:
        below |= set(level)
        allowed.update((folder, set(below)) for folder in level)
    return allowed


def folder_of_include(source, name):
    """The top folder of the included file, found beside the source or from the root; None for a
    generated header."""
    for base in (source.parent, ROOT):
        target = (base / name).resolve()
        if target.is_file():
            return target.relative_to(ROOT).parts[0]
    return None


def test_no_source_includes_from_a_folder_above_its_own():
    upward = []
    for folder, allowed in allowed_folders().items():
        for source in sorted((ROOT / folder).rglob("*")):
            if source.suffix not in (".h", ".cpp"):
                continue
            path = source.relative_to(ROOT).as_posix()
            for name in INCLUDE.findall(source.read_text()):
                target = folder_of_include(source, name)
                if target and target not in allowed:
                    upward.append(f"{path}: {name}")
    assert upward == []
