"""Comments and comment collections over real managed objects: the read-only sequence protocol,
the overloads and keywords of the collection's methods, a comment's properties, and the
refusals before anything reaches the managed side."""
import pytest

import probe
from interpreter_messages import missing_argument

PRELUDE = """
import ctypes, datetime, probe
from probe import attempt, Out
import zelkor.zeduva as z
from zelkor.pictura import PointF
_comments = probe.managed("Comments", ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out),
                          cls="Zelkor.WrpGen.Testing.CommentsProbe")
def comments(count=5, modern=-1):
    return probe.handed(_comments, z.ICommentCollection, count, modern)
def entries(call):
    return probe.calls(call, prefix="WrpCs_CommentC_9F9E3F3E.", form="member")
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
        f"\"{missing_argument('to_array', 'count', 2)}\"] []",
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


BUILTINS = ["get_type", "_type_of", "_cast_to", "_cast_from", "_reinterpret_obj", "_cast_as", "_is_assignable"]
COMMENT = ["text", "created_time", "slide", "author", "position", "parent_comment"]
MODERN = ["shape", "text_selection_start", "text_selection_length", "status"]
COLLECTION = ["contains", "count", "copy", "to_array", "add_comment", "add_modern_comment", "insert_comment",
              "insert_modern_comment", "remove_at", "remove", "clear"] + BUILTINS + ["length", "as_i_collection",
                                                                                    "as_i_enumerable"]
# (type, its Python base, its interfaces, its members)
INTERFACE_TYPES = [
    ("IComment", "object", [], ["remove"] + BUILTINS + COMMENT),
    ("IModernComment", "object", ["IComment"], ["remove"] + BUILTINS + MODERN + ["as_i_comment"] + COMMENT),
    ("ModernComment", "Comment", ["IComment", "IModernComment"], BUILTINS + MODERN + ["as_i_comment"]),
    ("ICommentCollection", "object", ["_IColWrapper", "_IterableWrapper"], COLLECTION),
]


def test_the_interfaces_and_the_modern_comment_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE + f"NAMES = {[t for t, _, _, _ in INTERFACE_TYPES]!r}\n", code="""
        markers = probe.MARKERS
        for name in NAMES:
            T = getattr(z, name)
            own = vars(T)
            print(repr((T.__base__.__name__, sorted(t.__name__ for t in own.get("_additional_interfaces", ())),
                        own.get("_additional_interfaces") == own.get("_implicit_interfaces"),
                        [n for n in own if not n.startswith("__") and n not in markers], attempt(T))))
    """).stdout.splitlines()
    refused = "TypeError: type has no available constructor"
    assert out == [repr((base, interfaces, True, members, refused)) for _, base, interfaces, members in INTERFACE_TYPES]


def test_a_comment_on_a_shape_is_a_modern_comment(build):
    out = build.run(prelude=PRELUDE, code="""
        c = comments(3, modern=1)
        m = c[1]
        print(type(m).__name__, isinstance(m, z.Comment), m.text, m.author.name, m.shape, repr(m.status),
              m.text_selection_start, type(m.as_i_comment).__name__, m.as_i_comment == m)
        m.status, m.text_selection_start, m.text_selection_length = z.ModernCommentStatus.RESOLVED, 4, 2
        print(repr(m.status), m.text_selection_start, m.text_selection_length, repr(c[1].status))
        for call in (lambda: setattr(m, "status", 2), lambda: setattr(m, "status", z.SlideLayoutType.TITLE),
                     lambda: setattr(m, "text_selection_start", 2**31), lambda: setattr(m, "shape", None)):
            print(attempt(call))
        print(repr(m.status))
        i = c.insert_modern_comment(0, "first", None, None, position=PointF(1, 2), creation_time=T)
        print(type(i).__name__, [x.text for x in c], type(c.to_array()[2]).__name__)
    """).stdout.splitlines()
    assert out == [
        "ModernComment True c1 author None <ModernCommentStatus.NOT_DEFINED: 0> 0 ModernComment True",
        "<ModernCommentStatus.RESOLVED: 2> 4 2 <ModernCommentStatus.RESOLVED: 2>",
        "TypeError: can't build ModernCommentStatus value from 'int'",
        "TypeError: can't build ModernCommentStatus value from 'SlideLayoutType'",
        "OverflowError: value too big to convert to 'Int32'",
        "AttributeError: attribute 'shape' of 'zelkor.zeduva.ModernComment' objects is not writable",
        "<ModernCommentStatus.RESOLVED: 2>",
        "ModernComment ['first', 'c0', 'c1', 'c2'] ModernComment",
    ]


def test_a_comment_removes_itself_from_its_authors_comments(build):
    out = build.run(prelude=PRELUDE, code="""
        c = comments(4, modern=2)
        author = c[0].author
        c[2].remove()
        c[0].remove()
        print([x.text for x in c], author.comments == c, len(author.comments))
        gone = c[0]
        c.remove(gone)
        gone.remove()
        print([x.text for x in c], gone.author)
        c.clear()
        print(len(c), len(author.comments))
    """).stdout.splitlines()
    assert out == ["['c1', 'c3'] True 2", "['c3'] None", "0 0"]


MODERN_CLASS, MODERN_INTERFACE = "WrpCs_ModernCo_46174F24", "WrpCs_IModernC_6F27944B"
COMMENT_CLASS, COMMENT_INTERFACE = "WrpCs_Comment_51F838E7", "WrpCs_IComment_B84FC619"

# refused entry: the outcome for IComment, IModernComment, ModernComment and ICommentCollection,
# None when the type can be made, else (wrapper, entry, referenced)
BINDING_CASES = [
    ((COMMENT_INTERFACE, "set_ParentComment"),
     [(COMMENT_INTERFACE, "set_ParentComment", False), (COMMENT_INTERFACE, "set_ParentComment", True), None, None]),
    ((COMMENT_CLASS, "get_Author"), [None, None, (COMMENT_CLASS, "get_Author", True), None]),
    ((MODERN_INTERFACE, "get_AsIComment"),
     [None, (MODERN_INTERFACE, "get_AsIComment", False), (MODERN_INTERFACE, "get_AsIComment", True), None]),
    ((MODERN_CLASS, "set_Status"), [None, None, (MODERN_CLASS, "set_Status", False), None]),
    (("WrpCs_IComment_C67EDFFE", "call_001_ToArray"),
     [None, None, None, ("WrpCs_IComment_C67EDFFE", "call_001_ToArray", False)]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    names = ['IComment', 'IModernComment', 'ModernComment', 'ICommentCollection']
    assert probe.host_states(build, names, [refused]) == probe.binding_outcomes(outcomes)


# Steps between slide removals that change the lists of comments or authors, each a route by
# which a comment could come or go while the comments of the slides are known.
BETWEEN_REMOVALS = [
    "pass",
    "ann.comments.add_comment('late on 2', s[2], PointF(0, 0), T)",
    "ann.comments.insert_comment(0, 'first on 3', s[3], PointF(0, 0), T)",
    "bob.comments[0].remove()",
    "p.comment_authors.remove(bob)",
    "p.comment_authors.add_author('Cy', 'C').comments.add_comment('cy on 2', s[2], PointF(0, 0), T)",
    "ann.comments.clear()",
    "s.append(p.zeduva.add_clone(other.zeduva[1]))",
]


@pytest.mark.parametrize("between", BETWEEN_REMOVALS)
def test_the_comments_of_each_removed_slide_go_with_it_whatever_came_between(build, between):
    out = build.run(prelude=PRELUDE, code=f"""
        import io
        def deck():
            d = z.Presentation()
            slides = [d.zeduva[0]] + [d.zeduva.add_empty_slide(d.layout_zeduva[5]) for _ in range(4)]
            return d, slides
        def on(d):
            return sorted((a.name, c.text, c.slide.slide_number if c.slide else None)
                          for a in d.comment_authors for c in a.comments)
        def saved(d):
            b = io.BytesIO()
            d.save(b, z.export.SaveFormat.PPTX)
            return b.getvalue()
        other, o = deck()
        other.comment_authors.add_author('Dee', 'D').comments.add_comment('dee on cloned', o[1], PointF(0, 0), T)
        p, s = deck()
        ann, bob = p.comment_authors.add_author('Ann', 'A'), p.comment_authors.add_author('Bob', 'B')
        for i, slide in enumerate(s):
            ann.comments.add_comment('ann on %d' % i, slide, PointF(0, 0), T)
            bob.comments.add_comment('bob on %d' % i, slide, PointF(0, 0), T)
        p.zeduva.remove(s[4])
        {between}
        for slide in (s[-1], s[1], s[2]):
            if slide in list(p.zeduva):
                p.zeduva.remove(slide)
        live = on(p)
        back = z.Presentation(io.BytesIO(saved(p)))
        print(all(n is not None for _, _, n in live), on(back) == live, saved(back) == saved(p), live)
    """).stdout.splitlines()
    ok, reopened, same, live = out[0].split(" ", 3)
    assert (ok, reopened, same) == ("True", "True", "True"), out
    texts = [text for _, text, _ in eval(live)]
    assert not any(text.endswith(("on 1", "on 2", "on 4", "cloned")) for text in texts), texts


def test_slides_removed_in_any_order_take_each_of_their_comments_and_no_other(build):
    # Each author has several comments on some slides, none on others, in no order of the slides;
    # the slides go in a scrambled order with nothing between, by remove and remove_at in turn.
    out = build.run(prelude=PRELUDE, code="""
        import io
        p = z.Presentation()
        s = [p.zeduva[0]] + [p.zeduva.add_empty_slide(p.layout_zeduva[5]) for _ in range(7)]
        on = {'Ann': [0, 3, 3, 5, 1, 7, 3, 2, 6, 0, 5], 'Bob': [7, 7, 1, 4, 0, 5, 4]}
        for name, slides in on.items():
            author = p.comment_authors.add_author(name, name[0])
            for k, i in enumerate(slides):
                author.comments.add_comment('%s%d on %d' % (name, k, i), s[i], PointF(0, 0), T)
        def texts(d):
            return [[c.text for c in a.comments] for a in d.comment_authors]
        for turn, i in enumerate([3, 7, 0, 5, 2, 4]):
            p.zeduva.remove(s[i]) if turn % 2 else p.zeduva.remove_at(list(p.zeduva).index(s[i]))
            print(texts(p))
        b = io.BytesIO()
        p.save(b, z.export.SaveFormat.PPTX)
        print(texts(z.Presentation(io.BytesIO(b.getvalue()))) == texts(p))
    """).stdout.splitlines()
    on = {'Ann': [0, 3, 3, 5, 1, 7, 3, 2, 6, 0, 5], 'Bob': [7, 7, 1, 4, 0, 5, 4]}
    expected, gone = [], set()
    for i in [3, 7, 0, 5, 2, 4]:
        gone.add(i)
        expected.append(str([['%s%d on %d' % (name, k, at) for k, at in enumerate(slides) if at not in gone]
                             for name, slides in on.items()]))
    assert out == expected + ["True"]
