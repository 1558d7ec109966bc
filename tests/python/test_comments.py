"""Comments and comment collections over real managed objects: the read-only sequence protocol,
the overloads and keywords of the collection's methods, a comment's properties, and the
refusals before anything reaches the managed side."""

PRELUDE = """
import ctypes, datetime, probe
from probe import attempt, Out, recorded
import zelkor.zeduva as z
from zelkor.pictura import PointF
wrap = ctypes.PyDLL(z.__file__).fn_conv_clr_ifcimpl_to_py_ifcimpl
wrap.restype, wrap.argtypes = ctypes.py_object, [ctypes.POINTER(Out), ctypes.py_object]
_comments = probe.managed("Comments", ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out),
                          cls="Zelkor.WrpGen.Testing.CommentsProbe")
def comments(count=5, modern=-1):
    out = Out()
    assert _comments(count, modern, ctypes.byref(out)) == 0
    return wrap(ctypes.byref(out), z.ICommentCollection)
def entries(call):
    result, names = recorded(call, prefix="WrpCs_CommentC_9F9E3F3E.")
    return result, [n.split(".", 1)[1] for n in names]
T = datetime.datetime(2026, 2, 3)
"""


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for T_ in (z.Comment, z.CommentCollection):
            print(T_.__bases__, sorted(i.__name__ for i in T_._additional_interfaces), attempt(T_))
        print([n for n in vars(z.Comment) if not n.startswith("_")])
        print([n for n in vars(z.CommentCollection) if not n.startswith("_")])
    """).stdout.splitlines()
    assert out == [
        "(<class 'object'>,) ['IComment'] TypeError: type has no available constructor",
        "(<class 'object'>,) ['ICommentCollection', '_IColWrapper', '_IterableWrapper'] "
        "TypeError: type has no available constructor",
        "['remove', 'get_type', 'text', 'created_time', 'slide', 'author', 'position', 'parent_comment']",
        "['contains', 'count', 'copy', 'to_array', 'add_comment', 'add_modern_comment', 'insert_comment', "
        "'insert_modern_comment', 'remove_at', 'remove', 'clear', 'find_comment_by_idx', 'get_type', 'length', "
        "'as_i_collection', 'as_i_enumerable']",
    ]


def test_the_collection_is_a_read_only_sequence(build):
    out = build.run(prelude=PRELUDE, code="""
        c = comments(5, modern=3)
        print(type(c).__name__, len(c), c.length, len(c.copy()), [type(x).__name__ for x in c])
        print([x.text for x in c[::2]], [x.text for x in c[::-1] if type(x) is z.Comment], c[3:3], c[-1].text)
        for key in (5, 2**32, "a"):
            print(attempt(lambda: c[key]))
        def assign(): c[0] = c[1]
        def delete(): del c[0]
        print(attempt(assign), attempt(delete))
        print(type(c.as_i_collection).__name__, c.as_i_collection == c, c[0] in c)
    """).stdout.splitlines()
    assert out == [
        "CommentCollection 5 5 5 ['Comment', 'Comment', 'Comment', 'ModernComment', 'Comment']",
        "['c0', 'c2', 'c4'] ['c4', 'c2', 'c1', 'c0'] [] c4",
        "IndexError: list index out of range",
        "IndexError: list index out of range",
        "TypeError: list indices must be integers or slices, not str",
        "TypeError: 'zelkor.zeduva.CommentCollection' object does not support item assignment "
        "TypeError: 'zelkor.zeduva.CommentCollection' object doesn't support item deletion",
        "CommentCollection True True",
    ]


def test_methods_reach_their_entries(build):
    out = build.run(prelude=PRELUDE, code="""
        c = comments(2)
        for call in (
            lambda: type(c.to_array()).__name__,
            lambda: len(c.to_array(0, 2)),
            lambda: len(c.to_array(start_index=1, count=1)),
            lambda: c.to_array(0),
            lambda: c.add_comment("a", slide=None, position=PointF(1.5, 2.5), creation_time=T).position,
            lambda: type(c.add_modern_comment("m", None, None, PointF(0, 0), T)).__name__,
            lambda: c.insert_comment(0, "first", None, PointF(0, 0), datetime.date(2026, 5, 6)).created_time,
            lambda: c.find_comment_by_idx(0).text,
            lambda: c.find_comment_by_idx(100),
            lambda: c.remove_at(100),
            lambda: c.remove(c[0]),
            lambda: len(c),
            lambda: c.clear(),
        ):
            print(*entries(call))
    """).stdout.splitlines()
    assert out == [
        "_ArrayWrapper_B84FC619 ['call_000_ToArray()']",
        "2 ['call_001_ToArray(0, 2)']",
        "1 ['call_001_ToArray(1, 1)']",
        "TypeError: ['to_array() takes at most 0 arguments (1 given)', "
        "\"to_array() missing required argument 'count' (pos 2)\"] []",
        "PointF(x=1.5, y=2.5) [\"call_000_AddComment('a', null, PointF, DateTime)\"]",
        "ModernComment [\"call_000_AddModernComment('m', null, null, PointF, DateTime)\"]",
        "2026-05-06 00:00:00 [\"call_000_InsertComment(0, 'first', null, PointF, DateTime)\"]",
        "first ['call_000_FindCommentByIdx(0)']",
        "None ['call_000_FindCommentByIdx(100)']",
        "RuntimeError: Proxy error(System.ArgumentOutOfRangeException): Index was out of range. Must be "
        "non-negative and less than the size of the collection. (Parameter 'index') ['call_000_RemoveAt(100)']",
        "None ['call_000_Remove(Comment)']",
        "4 []",
        "None ['call_000_Clear()']",
    ]


def test_a_comments_properties_and_refusals(build):
    out = build.run(prelude=PRELUDE, code="""
        c = comments(2)
        x = c[0]
        print(x.text, x.position, x.created_time, x.slide, x.author.name, x.parent_comment)
        x.text, x.created_time, x.position, x.parent_comment = None, datetime.date(2026, 5, 6), PointF(3, 4), c[1]
        print(x.text, x.created_time, x.position, x.parent_comment.text, x.parent_comment is x.parent_comment)
        x.parent_comment = None
        print(x.parent_comment)
        def delete(): del x.text
        print(attempt(delete))
        for call in (
            lambda: setattr(x, "text", 1),
            lambda: setattr(x, "created_time", "2026"),
            lambda: setattr(x, "parent_comment", c),
            lambda: setattr(x, "author", None),
            lambda: c.add_comment(1, None, PointF(0, 0), T),
            lambda: c.add_comment("a", None, PointF(0, 0), 0),
            lambda: c.add_modern_comment("a", None, 1, PointF(0, 0), T),
            lambda: c.insert_comment(True, "a", None, PointF(0, 0), T),
            lambda: c.remove_at(2**31),
        ):
            print(*entries(call))
    """).stdout.splitlines()
    assert out == [
        "c0 PointF(x=0.0, y=0.0) 2026-01-01 00:00:00 None author None",
        "None 2026-05-06 00:00:00 PointF(x=3.0, y=4.0) c1 False",
        "None",
        "TypeError: can't delete the 'text' attribute of 'zelkor.zeduva.Comment' objects",
        "TypeError: can't build String from 'int' []",
        "TypeError: can't build DateTime from 'str' []",
        "TypeError: can't build IComment value from 'zelkor.zeduva.CommentCollection' []",
        "AttributeError: attribute 'author' of 'zelkor.zeduva.Comment' objects is not writable []",
        "TypeError: can't build String from 'int' []",
        "TypeError: can't build DateTime from 'int' []",
        "TypeError: can't build IShape value from 'int' []",
        "TypeError: can't build 'Int32' from 'bool' []",
        "OverflowError: value too big to convert to 'Int32' []",
    ]
