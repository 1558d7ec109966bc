"""ActiveX controls over real managed controls: the three types' tables, the controls of a slide
as a read-only sequence that adds, removes and clears in order, a control's properties and
persisted data, its named properties (iterable, not indexable), the refusals before anything is
called, and the host states' bindings."""
import pytest

import probe
from interpreter_messages import missing_argument

PRELUDE = """
import ctypes, uuid, probe
from probe import attempt, Out
import zelkor.zeduva as z
_controls = probe.managed("Controls", ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out),
                          cls="Zelkor.WrpGen.Testing.ShapesProbe")
def controls(count=3):
    return probe.handed(_controls, z.IControlCollection, count)
def entries(call):
    return probe.calls(call)
WMP = z.ControlType.WINDOWS_MEDIA_PLAYER
"""

NAMES = ["Control", "ControlCollection", "ControlPropertiesCollection"]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for name in {NAMES!r}:
            T = getattr(z, name)
            probe.print_surface(T, name, T.__bases__)
        c = controls(1)
        print(type(c).__name__, type(c[0]).__name__, type(c[0].properties).__name__)
    """).stdout.splitlines()
    made = "TypeError: type has no available constructor"
    assert out == [
        f"Control (<class 'object'>,) ['IControl', 'IPresentationComponent', 'ISlideComponent'] True {made}",
        "['get_type', 'persistence', 'name', 'class_id', 'substitute_picture_format', 'frame', 'properties', "
        "'active_x_control_binary', 'as_i_slide_component', 'slide', 'as_i_presentation_component', 'presentation']",
        f"ControlCollection (<class 'object'>,) ['IControlCollection', '_IColWrapper', '_IterableWrapper'] True {made}",
        "['contains', 'count', 'copy', 'add_control', 'remove', 'remove_at', 'clear', 'get_type', 'length', "
        "'as_i_collection', 'as_i_enumerable']",
        "ControlPropertiesCollection (<class 'object'>,) ['IControlPropertiesCollection', '_IterableWrapper'] "
        f"True {made}",
        "['add', 'remove', 'clear', 'get_type', 'names_of_properties', 'count', 'as_i_enumerable']",
        "ControlCollection Control ControlPropertiesCollection",
    ]


def test_the_controls_of_a_slide_are_a_read_only_sequence(build):
    out = build.run(prelude=PRELUDE, code="""
        c = controls(5)
        print(len(c), c.length, [x.name for x in c], len(c.copy()), c[0] in c, c.count(c[1]), len(c + [1]))
        print(c[-1].name, [x.name for x in c[::2]], c[0:0], c[3:1], [x.name for x in c[-2:]])
        for key in (5, -6, 2**31, 2**63, "a"):
            print(attempt(lambda: c[key]))
        def assign(): c[0] = c[1]
        def delete(): del c[0]
        print(attempt(assign), attempt(delete))
        print(type(c.as_i_collection).__name__, c.as_i_collection == c, type(c.as_i_enumerable).__name__)
    """).stdout.splitlines()
    assert out == [
        "5 5 ['c0', 'c1', 'c2', 'c3', 'c4'] 5 True 1 6",
        "c4 ['c0', 'c2', 'c4'] [] [] ['c3', 'c4']",
        "IndexError: list index out of range",
        "IndexError: list index out of range",
        "IndexError: list index out of range",
        "IndexError: cannot fit 'int' into an index-sized integer",
        "TypeError: list indices must be integers or slices, not str",
        "TypeError: 'zelkor.zeduva.ControlCollection' object does not support item assignment "
        "TypeError: 'zelkor.zeduva.ControlCollection' object doesn't support item deletion",
        "ControlCollection True ControlCollection",
    ]


def test_controls_are_added_and_removed_in_order(build):
    out = build.run(prelude=PRELUDE, code="""
        c = controls(3)
        names = lambda: [x.name for x in c]
        def made(x):
            name, f = x.name, x.frame
            return type(x).__name__, name, type(f).__name__, f.x, f.y, f.width, f.height
        for call in (
            lambda: made(c.add_control(WMP, 1.5, 2, width=3, height=4.25)),
            lambda: c.add_control(control_type=WMP, x=0, y=0, width=0, height=0) in c,
            lambda: c.add_control(0, 1, 2, 3, 4),
            lambda: c.add_control(WMP, "1", 2, 3, 4),
            lambda: c.add_control(WMP, 1, 2, 3),
            names,
            lambda: c.remove(c[1]),
            names,
            lambda: c.remove(item=None),
            lambda: c.remove(1),
            lambda: c.remove_at(0),
            names,
            lambda: c.remove_at(10),
            lambda: c.clear(),
            lambda: len(c),
        ):
            print(*entries(call))
    """).stdout.splitlines()
    col = "ControlC_7BD7FA27.call_000_"
    name = "'Control_35BC81D9.get_Name()'"
    assert out == [
        # the frame is the shapes' frame class
        f"('Control', 'WINDOWS_MEDIA_PLAYER3', 'ShapeFrame', 1.5, 2.0, 3.0, 4.25) "
        f"['{col}AddControl(ControlType.WINDOWS_MEDIA_PLAYER, Single, Single, Single, Single)', {name}, "
        "'Control_35BC81D9.get_Frame()', 'ShapeFra_9843A84E.get_X()', 'ShapeFra_9843A84E.get_Y()', "
        "'ShapeFra_9843A84E.get_Width()', 'ShapeFra_9843A84E.get_Height()']",
        f"True ['{col}AddControl(ControlType.WINDOWS_MEDIA_PLAYER, Single, Single, Single, Single)']",
        "TypeError: can't build ControlType value from 'int' []",
        "TypeError: can't build 'Single' from 'str' []",
        f"TypeError: {missing_argument('add_control', 'height', 5)} []",
        f"['c0', 'c1', 'c2', 'WINDOWS_MEDIA_PLAYER3', 'WINDOWS_MEDIA_PLAYER4'] [{', '.join([name] * 5)}]",
        f"None ['{col}Remove(Control)']",
        f"['c0', 'c2', 'WINDOWS_MEDIA_PLAYER3', 'WINDOWS_MEDIA_PLAYER4'] [{', '.join([name] * 4)}]",
        f"None ['{col}Remove(null)']",
        "TypeError: can't build IControl value from 'int' []",
        f"None ['{col}RemoveAt(0)']",
        f"['c2', 'WINDOWS_MEDIA_PLAYER3', 'WINDOWS_MEDIA_PLAYER4'] [{', '.join([name] * 3)}]",
        "RuntimeError: Proxy error(System.ArgumentOutOfRangeException): Index was out of range. Must be "
        f"non-negative and less than the size of the collection. (Parameter 'index') ['{col}RemoveAt(10)']",
        f"None ['{col}Clear()']",
        "0 []",
    ]


def test_a_controls_properties_and_data(build):
    out = build.run(prelude=PRELUDE, code="""
        x = controls(2)[1]
        U = uuid.UUID("12345678-1234-5678-9abc-def012345678")
        for call in (
            lambda: (x.name, x.class_id, repr(x.persistence), x.frame, x.substitute_picture_format),
            lambda: (type(x.active_x_control_binary).__name__, list(x.active_x_control_binary)),
            lambda: setattr(x, "class_id", str(U)),
            lambda: setattr(x, "class_id", None),
            lambda: setattr(x, "class_id", U),
            lambda: x.class_id == U,
            lambda: setattr(x, "name", None),
            lambda: x.name,
            lambda: setattr(x, "name", 1),
            lambda: setattr(x, "frame", 1),
            lambda: setattr(x, "frame", None),
            lambda: delattr(x, "class_id"),
            lambda: setattr(x, "persistence", 0),
            lambda: (type(x.as_i_slide_component).__name__, type(x.as_i_presentation_component).__name__,
                     x.slide, x.presentation),
        ):
            print(*entries(call))
    """).stdout.splitlines()
    get = "Control_35BC81D9.get_"
    assert out == [
        f"('c1', UUID('00000000-0000-0000-0000-000000000000'), '<PersistenceType.NOT_DEFINED: -1>', None, None) "
        f"['{get}Name()', '{get}ClassId()', '{get}Persistence()', '{get}Frame()', '{get}SubstitutePictureFormat()']",
        f"('bytearray', [1, 255]) ['{get}ActiveXControlBinary()', '{get}ActiveXControlBinary()']",
        "TypeError: can't build Guid from 'str' []",
        "TypeError: can't build Guid from 'NoneType' []",
        "None ['Control_35BC81D9.set_ClassId(Guid)']",
        f"True ['{get}ClassId()']",
        "None ['Control_35BC81D9.set_Name(null)']",
        f"None ['{get}Name()']",
        "TypeError: can't build String from 'int' []",
        "TypeError: can't build IShapeFrame value from 'int' []",
        "None ['Control_35BC81D9.set_Frame(null)']",
        "TypeError: can't delete the 'class_id' attribute of 'zelkor.zeduva.Control' objects []",
        "AttributeError: attribute 'persistence' of 'zelkor.zeduva.Control' objects is not writable []",
        "('Control', 'Control', None, None) ['IControl_0C134CC2.get_AsISlideComponent()', "
        "'ISlideCo_432D516C.get_AsIPresentationComponent()', 'ISlideCo_432D516C.get_Slide()', "
        "'IPresent_E2607843.get_Presentation()']",
    ]


def test_named_properties_are_iterable_but_no_sequence(build):
    out = build.run(prelude=PRELUDE, code="""
        p = controls(1)[0].properties
        for call in (
            lambda: p.add("a", "1"),
            lambda: p.add(name="b", value=None),
            lambda: p.add("a", "2"),
            lambda: (p.count, list(p), "a=2" in p, type(iter(p)).__name__),
            lambda: (type(p.names_of_properties).__name__, list(p.names_of_properties)),
            lambda: len(p),
            lambda: p[0],
            lambda: p.add(1, "x"),
            lambda: p.add("c"),
            lambda: p.remove("a"),
            lambda: list(p),
            lambda: type(p.as_i_enumerable).__name__,
            lambda: p.clear(),
            lambda: (p.count, list(p)),
            lambda: setattr(p, "count", 1),
        ):
            print(*entries(call))
    """).stdout.splitlines()
    col = "ControlP_AA592F7D."
    assert out == [
        f"None [\"{col}call_000_Add('a', '1')\"]",
        f"None [\"{col}call_000_Add('b', null)\"]",
        f"None [\"{col}call_000_Add('a', '2')\"]",
        f"(2, ['a=2', 'b='], True, '_IterWrapper') ['{col}get_Count()']",
        f"('_IColWrapper', ['a', 'b']) ['{col}get_NamesOfProperties()', '{col}get_NamesOfProperties()']",
        "TypeError: object of type 'zelkor.zeduva.ControlPropertiesCollection' has no len() []",
        "TypeError: 'zelkor.zeduva.ControlPropertiesCollection' object is not subscriptable []",
        "TypeError: can't build String from 'int' []",
        f"TypeError: {missing_argument('add', 'value', 2)} []",
        f"None [\"{col}call_000_Remove('a')\"]",
        "['b='] []",
        "ControlPropertiesCollection ['IControl_63193629.get_AsIEnumerable()']",
        f"None ['{col}call_000_Clear()']",
        f"(0, []) ['{col}get_Count()']",
        "AttributeError: attribute 'count' of 'zelkor.zeduva.ControlPropertiesCollection' objects is not writable []",
    ]


# refused entries (wrapper, entry): per type in NAMES, None when it can be made, else the failing
# binding (wrapper, entry) and whether it is a referenced one
BINDING_CASES = [
    ([("WrpCs_IControl_0C134CC2", "btp_TypeOf")], [("WrpCs_IControl_0C134CC2", "btp_TypeOf", True), None, None]),
    # The control asks its interface before the slide component.
    ([("WrpCs_ISlideCo_432D516C", "get_Slide"), ("WrpCs_IControl_0C134CC2", "btp_CastTo")],
     [("WrpCs_IControl_0C134CC2", "btp_CastTo", True), None, None]),
    ([("WrpCs_IControl_B2E3E106", "get_AsIEnumerable")],
     [None, ("WrpCs_IControl_B2E3E106", "get_AsIEnumerable", True), None]),
    ([("WrpCs_ControlP_AA592F7D", "get_Count"), ("WrpCs_IControl_63193629", "btp_CastAs")],
     [None, None, ("WrpCs_ControlP_AA592F7D", "get_Count", False)]),
    ([("WrpCs_IControl_63193629", "btp_CastAs")], [None, None, ("WrpCs_IControl_63193629", "btp_CastAs", True)]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    assert probe.host_states(build, NAMES, refused) == probe.binding_outcomes(outcomes)
