"""The presentation's layout slide collection over real managed objects: the types as Python sees
them, the read-only sequence borrowed from the base collection, the overloads and keywords of
add_clone and add, and the refusals before anything reaches the managed side."""

PRELUDE = """
import ctypes, probe
from probe import attempt, Out, recorded
import zelkor.zeduva as z
wrap = ctypes.PyDLL(z.__file__).fn_conv_clr_ifcimpl_to_py_ifcimpl
wrap.restype, wrap.argtypes = ctypes.py_object, [ctypes.POINTER(Out), ctypes.py_object]
_layouts = probe.managed("Layouts", ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out),
                         cls="Zelkor.WrpGen.Testing.LayoutSlidesProbe")
def layouts(count=4):
    out = Out()
    assert _layouts(count, ctypes.byref(out)) == 0
    return wrap(ctypes.byref(out), z.IGlobalLayoutSlideCollection)
def entries(call):
    result, names = recorded(call, prefix="WrpCs_")
    return result, [n.split("(", 1)[0] for n in names]
"""


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for T_ in (z.LayoutSlideCollection, z.GlobalLayoutSlideCollection, z.ILayoutSlideCollection,
                   z.IGlobalLayoutSlideCollection):
            print(T_.__name__, [b.__name__ for b in T_.__bases__],
                  sorted(i.__name__ for i in T_._additional_interfaces), attempt(T_))
        for T_ in (z.LayoutSlideCollection, z.GlobalLayoutSlideCollection, z.IGlobalLayoutSlideCollection):
            print([n for n in vars(T_) if not n.startswith("_")])
    """).stdout.splitlines()
    assert out == [
        "LayoutSlideCollection ['object'] ['ILayoutSlideCollection', '_IColWrapper', '_IterableWrapper'] "
        "TypeError: type has no available constructor",
        "GlobalLayoutSlideCollection ['LayoutSlideCollection'] ['IGlobalLayoutSlideCollection', "
        "'ILayoutSlideCollection', '_IColWrapper', '_IterableWrapper'] TypeError: type has no available constructor",
        "ILayoutSlideCollection ['object'] ['_IColWrapper', '_IterableWrapper'] "
        "TypeError: type has no available constructor",
        "IGlobalLayoutSlideCollection ['object'] ['ILayoutSlideCollection', '_IColWrapper', '_IterableWrapper'] "
        "TypeError: type has no available constructor",
        "['contains', 'count', 'copy', 'get_by_type', 'remove', 'remove_unused', 'get_type', 'length', "
        "'as_i_collection', 'as_i_enumerable']",
        "['contains', 'count', 'copy', 'add_clone', 'add', 'get_type', 'length', 'as_i_collection', "
        "'as_i_enumerable', 'as_i_layout_slide_collection']",
        "['contains', 'count', 'copy', 'add_clone', 'add', 'get_by_type', 'remove', 'remove_unused', 'get_type', "
        "'length', 'as_i_layout_slide_collection', 'as_i_collection', 'as_i_enumerable']",
    ]


def test_the_collection_is_a_read_only_sequence_of_the_base(build):
    out = build.run(prelude=PRELUDE, code="""
        c = layouts(4)
        print(type(c).__name__, len(c), c.length, len(c.copy()), [type(x).__name__ for x in c])
        print(c[-1] == c[3], c[0:2] == [c[0], c[1]], c[2:2], c[0] in c, c.count(c[1]), len(c + c), len(c * 2))
        for key in (4, -5, "a"):
            print(attempt(lambda: c[key]))
        def assign(): c[0] = c[1]
        print(attempt(assign))
        print(type(c.as_i_collection).__name__, type(c.as_i_layout_slide_collection).__name__)
    """).stdout.splitlines()
    assert out == [
        "GlobalLayoutSlideCollection 4 4 4 ['LayoutSlide', 'LayoutSlide', 'LayoutSlide', 'LayoutSlide']",
        "True True [] True 1 8 8",
        "IndexError: list index out of range",
        "IndexError: list index out of range",
        "TypeError: list indices must be integers or slices, not str",
        "TypeError: 'zelkor.zeduva.GlobalLayoutSlideCollection' object does not support item assignment",
        "GlobalLayoutSlideCollection GlobalLayoutSlideCollection",
    ]


def test_methods_reach_their_entries(build):
    out = build.run(prelude=PRELUDE, code="""
        c = layouts(3)
        T = z.SlideLayoutType
        for call in (
            lambda: c.get_by_type(T.TEXT) == c[1],
            lambda: c.get_by_type(type=T.BLANK),
            lambda: c.add_clone(c[0]) == c[3],
            lambda: c.add_clone(source_layout=c[1]) == c[-1],
            lambda: c.add_clone(c[0], None) == c[-1],
            lambda: c.add_clone(c[0], dest_master=None) == c[-1],
            lambda: c.add(None, T.CUSTOM, "x") == c.get_by_type(T.CUSTOM),
            lambda: c.add(master=None, layout_type=T.TITLE, layout_name=None) is not None,
            lambda: c.add_clone(None),
            lambda: c.remove(c[0]),
            lambda: len(c),
            lambda: c.remove_unused(),
            lambda: len(c),
        ):
            result, names = entries(call)
            print(result, *names, sep=" | ")
    """).stdout.splitlines()
    assert out == [
        'True | WrpCs_LayoutSl_611D0BFD.call_000_GetByType',
        'None | WrpCs_LayoutSl_611D0BFD.call_000_GetByType',
        'True | WrpCs_GlobalLa_329DA2C2.call_000_AddClone',
        'True | WrpCs_GlobalLa_329DA2C2.call_000_AddClone',
        'True | WrpCs_GlobalLa_329DA2C2.call_001_AddClone',
        'True | WrpCs_GlobalLa_329DA2C2.call_001_AddClone',
        'True | WrpCs_GlobalLa_329DA2C2.call_000_Add | WrpCs_LayoutSl_611D0BFD.call_000_GetByType',
        'True | WrpCs_GlobalLa_329DA2C2.call_000_Add',
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'source_layout') | WrpCs_GlobalLa_329DA2C2.call_000_AddClone",
        'None | WrpCs_LayoutSl_611D0BFD.call_000_Remove',
        '8',
        'None | WrpCs_LayoutSl_611D0BFD.call_000_RemoveUnused',
        '0',
    ]


def test_refusals_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE, code="""
        c = layouts(2)
        T = z.SlideLayoutType
        for call in (
            lambda: c.add_clone(),
            lambda: c.add_clone(c[0], 1),
            lambda: c.add_clone(1),
            lambda: c.add(None, -1, "x"),
            lambda: c.add(1, T.TITLE, "x"),
            lambda: c.add(None, T.TITLE, 5),
            lambda: c.get_by_type(0),
            lambda: c.remove(1),
            lambda: c.remove_unused(1),
        ):
            result, names = entries(call)
            print(result, *names, sep=" | ")
    """).stdout.splitlines()
    assert out == [
        'TypeError: ["add_clone() missing required argument \'source_layout\' (pos 1)", "add_clone() missing required argument \'source_layout\' (pos 1)"]',
        'TypeError: [\'add_clone() takes at most 1 argument (2 given)\', "can\'t build IMasterSlide value from \'int\'"]',
        'TypeError: ["can\'t build ILayoutSlide value from \'int\'", "can\'t build ILayoutSlide value from \'int\'"]',
        "TypeError: can't build SlideLayoutType value from 'int'",
        "TypeError: can't build IMasterSlide value from 'int'",
        "TypeError: can't build String from 'int'",
        "TypeError: can't build SlideLayoutType value from 'int'",
        "TypeError: can't build ILayoutSlide value from 'int'",
        'TypeError: LayoutSlideCollection.remove_unused() takes no arguments (1 given)',
    ]
