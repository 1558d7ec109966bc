"""The wrapper generator's description parser: every description error names its file and line."""

import pytest

import generators

HEAD = "module zelkor.zeduva\nassembly zeduva\nnamespace Zelkor.Zeduva\n"
ENUM = "enum E 0123ABCD WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_E_01234567\n"


def write_modules(tmp_path):
    path = tmp_path / "modules.list"
    path.write_text("root zelkor.zeduva 148E3D00\n")
    return path


def generate(tmp_path, *texts):
    files = []
    for i, text in enumerate(texts):
        path = tmp_path / f"d{i}.zkd"
        path.write_text(text)
        files.append(str(path))
    return generators.wrapgen("--root", tmp_path, "--cpp-out", tmp_path / "cpp", "--cs-out", tmp_path / "cs",
                              "--modules", write_modules(tmp_path), *files)


@pytest.mark.parametrize("text, line, message", [
    (ENUM, 1, "'module', 'assembly' and 'namespace' must come before the first type"),
    (HEAD + "enum E 0123abcd WrpNs_X.WrpCs_E\n    members A=1\n", 4, "bad type ID '0123abcd'"),
    (HEAD + ENUM, 4, "enum 'E' has no members"),
    (HEAD + ENUM + "    members A=1 a=2\n", 5, "bad member 'a=2'"),
    (HEAD + ENUM + "    members A=1 A=2\n", 5, "member 'A' is listed twice"),
    (HEAD + ENUM + "    width SByte\n    members A=200\n", 6, "member 'A' = 200 does not fit SByte"),
    (HEAD + ENUM + "    colour red\n", 5, "unknown enum directive 'colour'"),
    (HEAD + "    members A=1\n", 4, "an indented line must belong to a type"),
    (HEAD + "struct S\n", 4, "unknown directive 'struct'"),
    (HEAD + "assembly other\n", 4, "unknown assembly 'other'"),
    (HEAD + ENUM + "\tmembers A=1\n", 5, "tabs are not allowed"),
    (HEAD + ENUM + "    members A=1\n" + ENUM + "    members B=1\n", 6, "type 'E' is described twice"),
    (HEAD + "interface I 0123ABCD WrpNs_X.WrpCs_I\n    ctor ctor_000_I ()\n", 5, "only a class has constructors"),
    (HEAD + "interface I 0123ABCD WrpNs_X.WrpCs_I\n    results derived\n", 5, "'results' takes 'derived', on a class"),
    (HEAD + "class C 0123ABCD WrpNs_X.WrpCs_C\n    property p get_P -> Missing\n", 5,
     "result type 'Missing' is not a described enum or class or interface"),
    (HEAD + "class C 0123ABCD WrpNs_X.WrpCs_C\n    method m call_000_M (x: Nope) -> void\n", 5,
     "parameter type 'Nope' is not a described enum or class or interface"),
    (HEAD + "class C 0123ABCD WrpNs_X.WrpCs_C\n    method m call_000_M (x: str, x: str) -> void\n", 5,
     "parameter 'x' is listed twice"),
    (HEAD + "class C 0123ABCD WrpNs_X.WrpCs_C\n    method m call_000_M () -> void\n    smethod m call_001_M () -> void\n",
     6, "'m' mixes static and instance overloads"),
    (HEAD + "class C 0123ABCD WrpNs_X.WrpCs_C\n    interfaces C\n", 4, "interface 'C' is not a described interface"),
    (HEAD + "class C 0123ABCD WrpNs_X.WrpCs_C\n    static X get_X -> str\n", 5, "expected 'static <NAME> getsa_<Entry>"),
    (HEAD + "class C 0123ABCD WrpNs_X.WrpCs_C\n    shared property p get_P -> str\n", 5, "only an interface shares members"),
    (HEAD + "interface I 0123ABCD WrpNs_X.WrpCs_I\n    property p get_P -> str\n"
     "class C 0123ABCD WrpNs_X.WrpCs_C\n    uses I.p\n", 7, "'I' shares no member 'p'"),
    (HEAD + "interface I 0123ABCD WrpNs_X.WrpCs_I\n    property p get_P -> str\n"
     "class C 0123ABCE WrpNs_X.WrpCs_C\n    uses I.*\n", 7, "'I' shares no member"),
    (HEAD + "interface I 0123ABCD WrpNs_X.WrpCs_I\n    shared property p get_P -> str\n"
     "class C 0123ABCD WrpNs_X.WrpCs_C\n    property p get_P -> str\n    uses I.p\n", 8, "'p' is also a member of 'C'"),
    (HEAD + "class C 0123ABCD WrpNs_X.WrpCs_C\n    uses I\n", 5, "'uses' takes <Interface>.<member>"),
    (HEAD + "class C 0123ABCD WrpNs_X.WrpCs_C\nmodule zelkor.zeduva.charts\nclass C 0123ABCE WrpNs_X.WrpCs_C\n"
     "class D 0123ABCF WrpNs_X.WrpCs_D\n    property c get_C -> C\n", 8,
     "result type 'C' could be the type of zelkor.zeduva or of zelkor.zeduva.charts"),
    (HEAD + "class C 0123ABCD WrpNs_X.WrpCs_C\n    method m call_000_M () -> void\n"
     "class D 0123ABCE WrpNs_X.WrpCs_D\n    tries C.m.000\n", 7, "'C' has no split-out overload 000 of 'm'"),
    (HEAD + "class C 0123ABCD WrpNs_X.WrpCs_C\n    method m call_000_M () -> void\n    bind get_X\n", 6,
     "'bind' must list every entry of the type once: call_000_M"),
    # A drawing kind goes only the ways its sibling's capsule offers.
    (HEAD + "class C 0123ABCD WrpNs_X.WrpCs_C\n    property f get_F -> imageformat\n", 5,
     "imageformat is a parameter type only"),
    (HEAD + "class C 0123ABCD WrpNs_X.WrpCs_C\n    property r get_R set_R -> rectanglef\n", 5,
     "rectanglef is a result type only"),
    # A view takes each property from the viewed model: none has this one.
    (HEAD + "class C 0123ABCD WrpNs_X.WrpCs_C\ninterface IV 0123ABCE WrpNs_X.WrpCs_IV\n    model view C\n"
     "    property hue get_Hue -> float\n", 7, "the view cannot take 'Hue' from 'C'"),
    ("module zelkor.zeduva.nowhere\nassembly zeduva\nnamespace Zelkor.Zeduva\n" + ENUM + "    members A=1\n", 4,
     "module 'zelkor.zeduva.nowhere' is not one the root module builds"),
])
def test_description_errors_name_the_file_and_line(tmp_path, text, line, message):
    result = generate(tmp_path, text)
    assert result.returncode == 1
    assert result.stderr.startswith(f"d0.zkd:{line}: {message}"), result.stderr


def test_a_type_described_in_two_files(tmp_path):
    body = HEAD + ENUM + "    members A=1\n"
    result = generate(tmp_path, body, body)
    assert result.returncode == 1
    assert result.stderr.strip() == "d1.zkd:4: type 'E' is also described at d0.zkd:4"


def test_outputs_are_rewritten_only_when_they_change(tmp_path):
    body = HEAD + ENUM + "    converters py_to_clr\n    members B=2 A=-1\n"
    assert generate(tmp_path, body).returncode == 0
    outputs = sorted(p for p in tmp_path.rglob("*") if p.is_file() and p.suffix in (".cpp", ".h", ".cs"))
    assert [p.relative_to(tmp_path).as_posix() for p in outputs] == [
        "cpp/d0.cpp", "cpp/d0.h", *(f"cpp/modules/shapes_{n}.cpp" for n in range(4)), "cpp/modules/tables.cpp", "cs/zeduva/d0.cs"]
    stamps = [p.stat().st_mtime_ns for p in outputs]
    assert generate(tmp_path, body).returncode == 0
    assert [p.stat().st_mtime_ns for p in outputs] == stamps
    source = (tmp_path / "cpp" / "d0.cpp").read_text()
    assert "wrpPy_conv_py_to_clr_0123ABCD_E" in source and "wrpPy_conv_clr_to_py_0123ABCD_E" not in source
    assert "B = 2,\n        A = -1," in (tmp_path / "cs" / "zeduva" / "d0.cs").read_text()


TABLE_HEAD = "module zelkor.zeduva._wrpgen._generic\ntypes\n    _IterWrapper_0123ABCD\n"


@pytest.mark.parametrize("text, line, message", [
    (TABLE_HEAD + "element 0123abcd IX\n", 4, "bad generic ID '0123abcd'"),
    (TABLE_HEAD + "element 0123ABCD IX\n    kind string\n    families array\n", 3,
     "'_IterWrapper_0123ABCD': element 0123ABCD has no family 'iter'"),
    (TABLE_HEAD + "element 0123ABCD IX\n    families iter\n", 4,
     "element 0123ABCD has no kind and 'IX' is not a described class or interface"),
    (TABLE_HEAD + "element 0123ABCD IDescribed\n    kind string\n    families iter\n", 4,
     "element 0123ABCD is described; its kind comes from there"),
    (TABLE_HEAD + "element 0123ABCD IDescribed\n    families iter\n    enumerable plain\n", 6,
     "'enumerable' takes 'assignable'"),
    (TABLE_HEAD + "element 0123ABCD IX\n    kind string\n    families iter\n    feed list 1\n", 1,
     "the feed entries must number 0 to 0 once each"),
    (TABLE_HEAD + "element 0123ABCD IX\n    colour red\n", 5, "unknown element directive 'colour'"),
])
def test_element_table_errors_name_the_file_and_line(tmp_path, text, line, message):
    table = tmp_path / "elements.zkd"
    table.write_text(text)
    described = tmp_path / "described.zkd"
    described.write_text(HEAD + "interface IDescribed 0123ABCD WrpNs_X.WrpCs_IDescribed\n")
    result = generators.genericgen("--root", tmp_path, "--table", table, "--cpp-out", tmp_path / "cpp",
                                   "--cs-out", tmp_path / "cs", described)
    assert result.returncode == 1
    assert result.stderr.startswith(f"elements.zkd:{line}: {message}"), result.stderr
