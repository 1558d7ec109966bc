"""Comment authors and their collection: the two types as Python sees them (tables, interface
sets, no constructor), the refusals of their arguments before anything reaches the managed side,
and which bindings each type's host state asks."""
import pytest

import probe
from interpreter_messages import missing_argument, noargs, nokeywords


PRELUDE = """
import zelkor.zeduva as z
from probe import attempt, chain, recorded
"""

BUILTINS = ["get_type", "_type_of", "_cast_to", "_cast_from", "_reinterpret_obj", "_cast_as", "_is_assignable"]
MARKERS = ["_additional_interfaces", "_implicit_interfaces", "_zelkor_clr_host", "_zelkor_clr_castable_obj"]


def test_the_two_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for T in (z.CommentAuthor, z.CommentAuthorCollection):
            own = vars(T)
            print(repr((T.__bases__, sorted(t.__name__ for t in own["_additional_interfaces"]),
                        own["_additional_interfaces"] == own["_implicit_interfaces"],
                        [n for n in own if not n.startswith("__")], attempt(T), attempt(lambda: T("a")))))
    """).stdout.splitlines()
    refused = "TypeError: type has no available constructor"
    assert out == [
        repr(((object,), ["ICommentAuthor"], True,
              ["remove"] + BUILTINS + ["name", "initials", "comments"] + MARKERS, refused, refused)),
        repr(((object,), ["ICommentAuthorCollection", "_IColWrapper", "_IterableWrapper"], True,
              ["contains", "count", "copy", "add_author", "to_array", "find_by_name", "find_by_name_and_initials",
               "remove_at", "remove", "clear"] + BUILTINS + ["length", "as_i_collection", "as_i_enumerable"] + MARKERS, refused, refused)),
    ]


EMPTY = "ValueError: 'zelkor.zeduva.{}' object is not initialized: it holds no .Net object"

# (type, what is called, what comes back): an object made by __new__ holds no managed object, so an
# argument that converts reaches the test of the handle and one that does not fails before it.
REFUSALS = [
    ("CommentAuthorCollection", "c.add_author('Ann', 'A')", EMPTY),
    ("CommentAuthorCollection", "c.add_author(name='Ann', initials=None)", EMPTY),
    ("CommentAuthorCollection", "c.add_author('Ann')",
     f"TypeError: {missing_argument('add_author', 'initials', 2)}"),
    ("CommentAuthorCollection", "c.add_author(1, 'A')", "TypeError: can't build String from 'int'"),
    ("CommentAuthorCollection", "c.add_author('Ann', b'A')", "TypeError: can't build String from 'bytes'"),
    ("CommentAuthorCollection", "c.add_author(name='Ann', initial='A')",
     f"TypeError: {missing_argument('add_author', 'initials', 2)}"),
    ("CommentAuthorCollection", "c.to_array()", EMPTY),
    ("CommentAuthorCollection", "c.to_array(0, 1)",
     f"TypeError: {noargs('CommentAuthorCollection.to_array')} (2 given)"),
    ("CommentAuthorCollection", "c.to_array(full=True)",
     f"TypeError: {nokeywords('CommentAuthorCollection.to_array')}"),
    ("CommentAuthorCollection", "c.clear(1)", f"TypeError: {noargs('CommentAuthorCollection.clear')} (1 given)"),
    ("CommentAuthorCollection", "c.find_by_name(None)", EMPTY),
    ("CommentAuthorCollection", "c.find_by_name(3)", "TypeError: can't build String from 'int'"),
    ("CommentAuthorCollection", "c.find_by_name_and_initials('Ann')",
     f"TypeError: {missing_argument('find_by_name_and_initials', 'initials', 2)}"),
    ("CommentAuthorCollection", "c.find_by_name_and_initials(initials='A', name='Ann')", EMPTY),
    ("CommentAuthorCollection", "c.remove_at(index=-1)", EMPTY),
    ("CommentAuthorCollection", "c.remove_at(True)", "TypeError: can't build 'Int32' from 'bool'"),
    ("CommentAuthorCollection", "c.remove_at(1.0)", "TypeError: can't build 'Int32' from 'float'"),
    ("CommentAuthorCollection", "c.remove_at(2**31)", "OverflowError: value too big to convert to 'Int32'"),
    ("CommentAuthorCollection", "c.remove(None)", EMPTY),
    ("CommentAuthorCollection", "c.remove(author=None)", EMPTY),
    ("CommentAuthorCollection", "c.remove(1)", "TypeError: can't build ICommentAuthor value from 'int'"),
    ("CommentAuthorCollection", "c.remove(c)",
     "TypeError: can't build ICommentAuthor value from 'zelkor.zeduva.CommentAuthorCollection'"),
    ("CommentAuthorCollection", "len(c)", EMPTY),
    ("CommentAuthor", "c.remove()", EMPTY),
    ("CommentAuthor", "c.remove(1)", f"TypeError: {noargs('CommentAuthor.remove')} (1 given)"),
    ("CommentAuthor", "c.name", EMPTY),
    ("CommentAuthor", "setattr(c, 'initials', None)", EMPTY),
    ("CommentAuthor", "delattr(c, 'name')", "TypeError: can't delete the 'name' attribute of 'zelkor.zeduva.CommentAuthor' objects"),
    ("CommentAuthor", "setattr(c, 'comments', None)",
     "AttributeError: attribute 'comments' of 'zelkor.zeduva.CommentAuthor' objects is not writable"),
]


def test_arguments_are_refused_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE + f"CASES = {[(t, call) for t, call, _ in REFUSALS]!r}\n", code="""
        for name, call in CASES:
            T = getattr(z, name)
            c = T.__new__(T)
            print(*recorded(lambda: eval(call), prefix="WrpCs_"))
    """).stdout.splitlines()
    assert out == [f"{result.format(name)} []" for name, _, result in REFUSALS]


AUTHOR, COLLECTION = "WrpCs_CommentA_7C642A00", "WrpCs_CommentA_C2D8647F"
INTERFACE = "WrpCs_IComment_7BB0FCC9"


# refused entry: the outcome for CommentAuthor and for CommentAuthorCollection, None when the type
# can be made, else (wrapper, entry, referenced)
BINDING_CASES = [
    ((AUTHOR, "get_Comments"), [(AUTHOR, "get_Comments", False), None]),
    # The author's host state does not ask its interface.
    (("WrpCs_IComment_35C513C9", "btp_CastAs"), [None, None]),
    ((COLLECTION, "call_000_FindByNameAndInitials"), [None, (COLLECTION, "call_000_FindByNameAndInitials", False)]),
    ((COLLECTION, "btp_SqGetItemNoCheck"), [None, (COLLECTION, "btp_SqGetItemNoCheck", False)]),
    ((INTERFACE, "btp_IsAssignable"), [None, (INTERFACE, "btp_IsAssignable", True)]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    names = ['CommentAuthor', 'CommentAuthorCollection']
    assert probe.host_states(build, names, [refused]) == probe.binding_outcomes(outcomes)


def test_an_author_collection_over_real_authors(build):
    out = build.run(code="""
        import ctypes, probe
        from probe import attempt, Out
        import zelkor.zeduva as z
        make = probe.managed("Authors", ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out),
                             cls="Zelkor.WrpGen.Testing.CommentsProbe")
        c = probe.handed(make, z.ICommentAuthorCollection, 3)
        print(type(c).__name__, len(c), [(a.name, a.initials) for a in c], c[-1].name, [a.name for a in c[::-1]])
        new = c.add_author("new", None)
        print(type(new).__name__, new.name, new.initials, len(c), type(new.comments).__name__)
        print([a.name for a in c.find_by_name("a1")], len(c.find_by_name_and_initials("a1", "X")), len(c.to_array()))
        print(attempt(lambda: c[4]), type(c.as_i_collection).__name__, c.as_i_collection == c)
        c.remove(c[0])
        c.remove_at(0)
        print([a.name for a in c])
    """).stdout.splitlines()
    assert out == [
        "CommentAuthorCollection 3 [('a0', 'A'), ('a1', 'B'), ('a2', 'C')] a2 ['a2', 'a1', 'a0']",
        "CommentAuthor new None 4 CommentCollection",
        "['a1'] 0 4",
        "IndexError: list index out of range CommentAuthorCollection True",
        "['a2', 'new']",
    ]


def test_the_two_interfaces_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for T in (z.ICommentAuthor, z.ICommentAuthorCollection):
            own = vars(T)
            print(repr((T.__bases__, sorted(t.__name__ for t in own.get("_additional_interfaces", ())),
                        own.get("_additional_interfaces") == own.get("_implicit_interfaces"),
                        [n for n in own if not n.startswith("__") and n not in MARKERS], attempt(T))))
    """.replace("MARKERS", repr(MARKERS))).stdout.splitlines()
    refused = "TypeError: type has no available constructor"
    assert out == [
        repr(((object,), [], True, ["remove"] + BUILTINS + ["name", "initials", "comments"], refused)),
        repr(((object,), ["_IColWrapper", "_IterableWrapper"], True,
              ["contains", "count", "copy", "add_author", "to_array", "find_by_name", "find_by_name_and_initials",
               "remove_at", "remove", "clear"] + BUILTINS + ["length", "as_i_collection", "as_i_enumerable"], refused)),
    ]


def test_an_author_removes_itself_from_the_presentations_authors(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        authors = p.comment_authors
        ann, bob = authors.add_author("Ann", "A"), authors.add_author("Bob", "B")
        ann.remove()
        print(type(authors).__name__, [a.name for a in authors], type(authors.to_array()[0]).__name__)
        authors.remove(bob)
        bob.remove()
        print(len(authors), len(p.comment_authors))
    """).stdout.splitlines()
    assert out == ["CommentAuthorCollection ['Bob'] CommentAuthor", "0 0"]


@pytest.mark.parametrize("refused, outcomes", [
    (("WrpCs_IComment_35C513C9", "set_Initials"), [("WrpCs_IComment_35C513C9", "set_Initials", False), None]),
    ((INTERFACE, "call_000_Clear"), [None, (INTERFACE, "call_000_Clear", False)]),
])
def test_the_interfaces_bind_their_own_entries(build, refused, outcomes):
    names = ['ICommentAuthor', 'ICommentAuthorCollection']
    assert probe.host_states(build, names, [refused]) == probe.binding_outcomes(outcomes)
