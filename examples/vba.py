"""Gives a deck its macros: a VBA project with a module that numbers the slides and one that
greets the audience, the type libraries they use, a module renamed by taking it out and adding
it again, the project kept as bytes and read back, and the deck saved macro-enabled and opened
again with its code."""
import io

import zelkor.zeduva as z

v = z.vba

NUMBERING = """Sub NumberSlides()
    Dim s As Slide
    For Each s In ActivePresentation.Slides
        s.Shapes(1).TextFrame.TextRange.Text = "Slide " & s.SlideIndex
    Next
End Sub
"""

# The type libraries the code uses, by name and library ID.
LIBRARIES = [
    ("stdole", "*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#C:\\Windows\\System32\\stdole2.tlb#OLE Automation"),
    ("Office", "*\\G{2DF8D04C-5BFA-101B-BDE5-00AA0044DE52}#2.0#0#office.dll#Microsoft Office"),
]

with z.Presentation() as deck:
    project = v.VbaProject()
    numbering = project.modules.add_empty_module("Numbering")
    numbering.source_code = NUMBERING
    project.modules.add_empty_module("Greeting").source_code = 'Sub Hello()\n    MsgBox "Welcome"\nEnd Sub\n'
    factory = v.VbaReferenceFactory.instance
    for name, libid in LIBRARIES:
        project.references.add(factory.create_ole_type_lib_reference(name, libid).as_i_vba_reference)
    project.references.add(project.references[0])  # a reference added again is kept once
    print("project", project.name, [module.name for module in project.modules],
          "references", [reference.name for reference in project.references])
    print("Numbering starts", numbering.source_code.splitlines()[0], "and holds", len(NUMBERING.splitlines()), "lines")

    try:
        project.modules.add_empty_module("numbering")  # VBA compares module names without regard to case
    except RuntimeError as error:  # Proxy error(<managed type>): <message>
        print("refused", str(error).split(" (Parameter")[0])

    # A module keeps the name it was added with: renaming is removing it and adding it again.
    greeting = project.modules[1]
    code = greeting.source_code
    project.modules.remove(greeting)
    project.modules.add_empty_module("Welcome").source_code = code
    print("modules", [(module.name, module.source_code.splitlines()[0]) for module in project.modules])

    kept = project.to_binary()
    copy = v.VbaProjectFactory.instance.read_vba_project(kept)
    print("from bytes", [module.name for module in copy.modules], copy.modules[0].source_code == NUMBERING,
          [reference.libid.split("#")[-1] for reference in copy.references])

    deck.vba_project = project
    saved = io.BytesIO()
    deck.save(saved, z.export.SaveFormat.PPTM)
    saved.seek(0)
    info = z.PresentationFactory.instance.get_presentation_info(saved)
    saved.seek(0)
    with z.Presentation(saved) as again:
        macros = again.vba_project
        print("read back", info.load_format.name, [module.name for module in macros.modules],
              macros.modules[1].source_code.strip().splitlines()[1].strip())
