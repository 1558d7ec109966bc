"""A presentation's VBA project: set and read through the presentation, its modules added, read by
index, slice and iteration, edited and removed, its references added and read back as their own
classes, its bytes read back into a project (also through the project factory) and kept in a
saved presentation; and the conversions and refusals of every way in."""
import probe
from interpreter_messages import missing_argument

PRELUDE = """
import io
import zelkor.zeduva as z
from probe import attempt
V = z.vba
p = z.Presentation()
"""


def test_a_presentation_takes_a_project_and_its_modules_are_added_read_and_removed(build):
    out = build.run(prelude=PRELUDE, code="""
        print(p.vba_project, V.VbaProject().name)
        p.vba_project = V.VbaProject()
        project = p.vba_project
        modules = project.modules
        print(type(project).__name__, type(modules).__name__, len(modules), list(modules))
        first = modules.add_empty_module("Module1")
        first.source_code = "Sub Hello()\\nEnd Sub"
        second = V.IVbaModuleCollection._cast_to(modules).value.add_empty_module(name="Sheet")
        third = modules.add_empty_module("Module3")
        print(type(first).__name__, type(second).__name__, len(p.vba_project.modules), modules.length)
        print([(m.name, m.source_code) for m in p.vba_project.modules], type(iter(modules)).__name__)
        print(modules[-1] == third, [type(m).__name__ for m in modules[0:2]], modules[1:] == [second, third],
              modules.contains(second), attempt(lambda: modules[3]), attempt(lambda: modules["0"]))
        modules.remove(second)
        V.IVbaModuleCollection._cast_to(modules).value.remove(value=first)
        print([m.name for m in modules], modules[0] == third, type(modules.as_i_collection).__name__,
              len(modules.as_i_collection), [m.name for m in modules.as_i_enumerable])
        p.vba_project = None
        print(p.vba_project, [m.name for m in project.modules])
    """).stdout.splitlines()
    assert out == [
        "None VBAProject",
        "VbaProject VbaModuleCollection 0 []",
        "VbaModule VbaModule 3 3",
        "[('Module1', 'Sub Hello()\\nEnd Sub'), ('Sheet', ''), ('Module3', '')] _IterWrapper_275C4254",
        "True ['VbaModule', 'VbaModule'] True True IndexError: list index out of range "
        "TypeError: list indices must be integers or slices, not str",
        "['Module3'] True VbaModuleCollection 1 ['Module3']",
        "None ['Module3']",
    ]


def test_modules_refuse_what_they_cannot_hold(build):
    out = build.run(prelude=PRELUDE, code="""
        project = V.VbaProject()
        other = V.VbaProject().modules.add_empty_module("Elsewhere")
        modules = project.modules
        module = modules.add_empty_module("Module1")
        def assign(value):
            module.source_code = value
        def delete():
            del module.source_code
        def rename():
            module.name = "Other"
        for call in (lambda: modules.add_empty_module("module1"), lambda: modules.add_empty_module(None),
                     lambda: modules.add_empty_module(""), lambda: modules.add_empty_module(1),
                     lambda: modules.remove(None), lambda: modules.remove(value=1), lambda: modules.remove(other),
                     lambda: assign(1), delete, rename, lambda: V.VbaModule(), lambda: V.IVbaModuleCollection()):
            print(attempt(call))
        assign(None)
        print(module.source_code, [m.name for m in modules], [m.name for m in modules])
    """).stdout.splitlines()
    assert out[0].startswith("RuntimeError: Proxy error(System.ArgumentException): The project already has a module "
                             "named 'module1'.")
    assert out[1].startswith("RuntimeError: Proxy error(System.ArgumentNullException)")
    assert out[2].startswith("RuntimeError: Proxy error(System.ArgumentException): A module needs a name.")
    assert out[3] == "TypeError: can't build String from 'int'"
    assert out[4].startswith("RuntimeError: Proxy error(System.ArgumentNullException)")
    assert out[5] == "TypeError: can't build IVbaModule value from 'int'"
    assert out[6].startswith("RuntimeError: Proxy error(System.ArgumentException): The module is not one of this "
                             "project's.")
    assert out[7] == "TypeError: can't build String from 'int'"
    assert out[8].startswith("TypeError")
    assert out[9].startswith("AttributeError")
    assert out[10:12] == ["TypeError: type has no available constructor"] * 2
    assert out[12] == "None ['Module1'] ['Module1']"


def test_references_are_added_once_and_come_back_as_their_own_class(build):
    out = build.run(prelude=PRELUDE, code="""
        project = V.VbaProject()
        refs = project.references
        stdole = V.VbaReferenceOleTypeLib("stdole", libid="*\\\\G{00020430-0000-0000-C000-000000000046}#2.0#0")
        made = V.VbaReferenceFactory.instance.create_ole_type_lib_reference(name="Office", libid=None)
        view = V.IVbaReferenceFactory._cast_to(V.VbaReferenceFactory()).value
        third = view.create_ole_type_lib_reference("MSForms", "x")
        refs.add(stdole)
        refs.add(value=made)
        V.IVbaReferenceCollection._cast_to(refs).value.add(third)
        refs.add(stdole)
        print(type(refs).__name__, len(refs), [type(r).__name__ for r in refs], type(iter(refs)).__name__)
        print([(r.name, r.libid) for r in project.references], refs[-1] == third, refs[0] == stdole,
              attempt(lambda: refs[3]), attempt(lambda: refs["a"]))
        stdole.libid = "changed"
        refs[1].name = "Office 16"
        print(refs[0].libid, made.name, stdole.as_i_vba_reference == stdole,
              type(stdole.as_i_vba_reference).__name__)
        # The interface's name is the reference interface's; a type library is no project reference.
        as_lib = V.IVbaReferenceOleTypeLib._cast_to(made).value
        as_lib.name = "Renamed"
        print(type(as_lib).__name__, as_lib.name, made.name, V.IVbaReferenceProject._cast_to(made).value,
              V.IVbaReferenceOleTwiddledTypeLib._cast_to(made).value)
        print(attempt(lambda: refs.add(None)).split(":")[:2], attempt(lambda: refs.add(object())),
              attempt(lambda: refs.add(project)), hasattr(refs, "remove"))
        print(attempt(lambda: V.VbaReferenceOleTypeLib("only")), attempt(lambda: V.VbaReferenceOleTypeLib(1, "x")),
              attempt(lambda: V.VbaReferenceCollection()), attempt(lambda: V.IVbaReference()))
        def delete():
            del stdole.libid
        print(attempt(delete).split(":")[0], len(refs), type(refs.as_i_enumerable).__name__,
              [r.name for r in refs.as_i_enumerable], len(refs.as_i_collection))
    """).stdout.splitlines()
    assert out == [
        "VbaReferenceCollection 3 ['VbaReferenceOleTypeLib', 'VbaReferenceOleTypeLib', 'VbaReferenceOleTypeLib'] "
        "_IterWrapper_BEC351F5",
        "[('stdole', '*\\\\G{00020430-0000-0000-C000-000000000046}#2.0#0'), ('Office', None), ('MSForms', 'x')] "
        "True True IndexError: list index out of range TypeError: list indices must be integers or slices, not str",
        "changed Office 16 True VbaReferenceOleTypeLib",
        "IVbaReferenceOleTypeLib Renamed Renamed None None",
        "['RuntimeError', ' Proxy error(System.ArgumentNullException)'] "
        "TypeError: can't build IVbaReference value from 'object' "
        "TypeError: can't build IVbaReference value from 'zelkor.zeduva.vba.VbaProject' False",
        f"TypeError: {missing_argument('VbaReferenceOleTypeLib', 'libid', 2)} "
        "TypeError: can't build String from 'int' TypeError: type has no available constructor "
        "TypeError: type has no available constructor",
        "TypeError 3 VbaReferenceCollection ['stdole', 'Renamed', 'MSForms'] 3",
    ]


def test_a_projects_bytes_read_back_into_an_equal_project(build):
    out = build.run(prelude=PRELUDE, code="""
        project = V.VbaProject()
        project.modules.add_empty_module("Module1").source_code = "' \\u00e9t\\u00e9\\nSub A()\\nEnd Sub"
        project.modules.add_empty_module("Module2")
        project.references.add(V.VbaReferenceOleTypeLib("stdole", "lib"))
        data = project.to_binary()
        def shown(q):
            return ([(m.name, m.source_code) for m in q.modules], [(type(r).__name__, r.name, r.libid) for r in q.references])
        f = V.VbaProjectFactory.instance
        view = V.IVbaProjectFactory._cast_to(V.VbaProjectFactory()).value
        copies = [V.VbaProject(data), V.VbaProject(data=bytes(data)), f.read_vba_project(data),
                  view.read_vba_project(data=memoryview(data))]
        print(type(data).__name__, [type(q).__name__ for q in copies], all(shown(q) == shown(project) for q in copies))
        print(ascii(shown(copies[0])))
        copies[0].modules.add_empty_module("Module3")
        print(len(project.modules), len(V.VbaProject(copies[0].to_binary()).modules))
        print(type(f.create_vba_project()).__name__, len(view.create_vba_project().modules))
        p.vba_project = project
        saved = io.BytesIO()
        p.save(saved, z.export.SaveFormat.PPTX)
        print(shown(z.Presentation(io.BytesIO(saved.getvalue())).vba_project) == shown(project))
    """).stdout.splitlines()
    assert out == [
        "bytearray ['VbaProject', 'VbaProject', 'VbaProject', 'VbaProject'] True",
        "([('Module1', \"' \\xe9t\\xe9\\nSub A()\\nEnd Sub\"), ('Module2', '')], "
        "[('VbaReferenceOleTypeLib', 'stdole', 'lib')])",
        "2 3",
        "VbaProject 0",
        "True",
    ]


def test_bytes_that_are_not_a_project_are_refused(build):
    out = build.run(prelude=PRELUDE, code="""
        saved = io.BytesIO()
        p.save(saved, z.export.SaveFormat.PPTX)
        data = V.VbaProject().to_binary()
        for call in (lambda: V.VbaProject(None), lambda: V.VbaProject(b"junk"), lambda: V.VbaProject(saved.getvalue()),
                     lambda: V.VbaProject(data[:-3]), lambda: V.VbaProjectFactory().read_vba_project(None),
                     lambda: V.VbaProjectFactory.instance.read_vba_project(b"")):
            print(attempt(call).split(":")[:2])
        print(attempt(lambda: V.VbaProject(1)), attempt(lambda: V.VbaProject(data, 1)).split(":")[0])
        print(attempt(lambda: V.VbaProjectFactory(1)), attempt(lambda: V.VbaProjectFactory.instance.read_vba_project(1)))
    """).stdout.splitlines()
    null = str(["RuntimeError", " Proxy error(System.ArgumentNullException)"])
    damaged = str(["RuntimeError", " Proxy error(System.IO.InvalidDataException)"])
    assert out == [null, damaged, damaged, damaged, null, damaged,
                   "TypeError: ['VbaProject() takes at most 0 arguments (1 given)', \"can't build byte[] from 'int'\"] "
                   "TypeError",
                   "TypeError: VbaProjectFactory() takes at most 0 arguments (1 given) "
                   "TypeError: can't build byte[] from 'int'"]
