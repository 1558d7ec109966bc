"""Models compiled with the build's compiler extension, as the interop assembly's model is: a stand-in
of the save's writer for them to be written against, and the compile, with the lists of saved
fields given."""
import pathlib
import re
import shutil
import subprocess

import pytest

# The save's writer and form, as the build's writes of the saved fields call them.
WRITER = """
namespace Zelkor.Zeduva
{
    internal static partial class Persistence
    {
        internal sealed class Writer
        {
            internal System.IO.BinaryWriter Output => null;
            internal bool Printing => false;
            internal void Field(Form form, int index, object value) { }
            internal void ListItems(Form form, object value) { }
            internal void Color(System.Drawing.Color color) { }
        }
        internal sealed class Form { }
    }
}
"""


def errors(build, folder, model, lists=()):
    """The errors (code, message) that compiling the model (with WRITER) reports, sorted, and all it
    printed; `lists` are the files of saved fields given to the compiler extension, and what it
    writes is left in the folder (see `written`). Only the tree
    that built the managed assemblies compiles: a tree of another Python version links to the same
    compiler and extension, which no Python runs, so its suite leaves the compile to that tree's."""
    # The tree that built the managed assemblies (a tree of another Python version links to them).
    managed = (build.root / "assemblies").resolve().parent
    if managed != build.root.resolve():
        pytest.skip("the compiler's own check, run by the suite of the tree that built the managed assemblies")
    dotnet = pathlib.Path(shutil.which("dotnet")).resolve().parent
    sdk = subprocess.run(["dotnet", "--version"], capture_output=True, text=True, check=True).stdout.strip()
    references = max((dotnet / "packs" / "Microsoft.NETCore.App.Ref").glob("*/ref/net*"),
                     key=lambda at: [int(part) for part in at.parent.parent.name.split(".") if part.isdigit()])
    extension = managed / "platform" / "managed" / "bin" / "Zelkor.Zeduva.SavedForms" / "Zelkor.Zeduva.SavedForms.dll"
    (folder / "model.cs").write_text(model + WRITER)
    (folder / "generated").mkdir(exist_ok=True)
    out = subprocess.run(
        ["dotnet", str(dotnet / "sdk" / sdk / "Roslyn" / "bincore" / "csc.dll"), "-nologo", "-noconfig", "-nostdlib",
         "-target:library", "-langversion:latest", "-nowarn:CS0067,CS0169,CS0414,CS0649,CS9113", f"-out:{folder / 'model.dll'}",
         f"-analyzer:{extension}", f"-generatedfilesout:{folder / 'generated'}",
         *(f"-r:{path}" for path in sorted(references.glob("*.dll"))),
         *(f"-additionalfile:{path}" for path in lists), str(folder / "model.cs")],
        capture_output=True, text=True).stdout
    return sorted(re.findall(r"error (\w+): (.*)", out)), out


def written(folder):
    """The code that the compiler extension wrote for the model last compiled in the folder."""
    (path,) = (folder / "generated").rglob("FieldWrites.g.cs")
    return path.read_text()
