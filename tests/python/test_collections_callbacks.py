"""Python values classified for managed object parameters, and Python lists, tuples, generators
and sequences used by the managed side through the collection callbacks: walks, edits and
searches with their codes, errors raised by Python code inside a callback, fast lists, the
UTF-16 view of a str, and the references that item reads take and give."""
import json

import pytest

PRELUDE = """
import collections, ctypes, datetime, decimal, enum, gc, json, probe, re, sys, uuid
import zelkor.zeduva as z
P = "Zelkor.WrpGen.Testing.CollectionProbe"
obj = ctypes.py_object
walk = probe.managed("Walk", obj, obj, ctypes.c_int, cls=P)
read_at = probe.managed("ReadAt", obj, obj, ctypes.c_int, ctypes.c_int, cls=P)
edit = probe.managed("Edit", ctypes.c_int, obj, ctypes.c_int, ctypes.c_int, obj, cls=P)
length = probe.managed("Length", ctypes.c_int64, obj, ctypes.c_int, cls=P)
enumerator = probe.managed("Enumerator", obj, obj, cls=P)
fast_range = probe.managed("Range", obj, ctypes.c_int64, ctypes.c_int, ctypes.c_int, cls=P)
utf16 = probe.managed("Utf16", obj, obj, cls=P)
last_code = probe.managed("LastCode", ctypes.c_int, cls=P)
LIST, SEQUENCE, ITERATOR = 0, 1, 2

def attempt(f, *args):
    try:
        return f(*args)
    except Exception as e:
        return [last_code(), f"{type(e).__name__}: {e}"]

class Seq:
    "A sequence by __len__ and __getitem__ over its own storage."
    def __init__(self, *items):
        self.items = list(items)
    def __len__(self):
        return len(self.items)
    def __getitem__(self, i):
        return self.items[i]
"""

CLASSIFY = """
lib = ctypes.PyDLL(z.__file__)
class VariantArg(ctypes.Structure):
    _fields_ = [("kind", ctypes.c_int32), ("value", ctypes.c_int64)]
def classify(value, name="fn_conv_py_variant_to_clr_variant"):
    function = getattr(lib, name)
    function.argtypes = [ctypes.py_object, ctypes.POINTER(VariantArg)]
    function.restype = ctypes.c_int
    out = VariantArg(-7, 0)
    try:
        function(value, ctypes.byref(out))
    except Exception as e:
        return f"{type(e).__name__}: {e}" + ("" if out.value == id(value) else " (value moved)")
    if out.kind in (1, 2):
        return f"{out.kind} handle" if out.value not in (0, id(value)) else f"{out.kind} bad {out.value}"
    return str(out.kind) if out.value == id(value) else f"{out.kind} not the object"
class Color(enum.IntEnum):
    RED = 1
class Mode(enum.IntFlag):
    READ = 1
class Sub(int): pass
class Real(float): pass
class Text(str): pass
class Raw(bytes): pass
class Stamp(datetime.datetime): pass
class Items(list): pass
class Pair(tuple): pass
class Marked:
    _zelkor_clr_host = None
"""

CASES = [
    ("None", "0"), ("True", "5"), ("False", "5"), ("1", "6"), ("2**100", "6"), ("1.0", "7"), ("Real(2)", "7"),
    ("Color.RED", "6"), ("Mode.READ", "6"), ("z.LoadFormat.UNKNOWN", "6"),
    ("Sub(3)", "TypeError: unknown variant type"),
    ("decimal.Decimal('1.5')", "8"), ("decimal.Decimal('1.5').as_tuple()", "9"), ("uuid.UUID(int=5)", "14"),
    ("datetime.datetime(2020, 1, 2)", "10"), ("Stamp(2020, 1, 2)", "10"), ("datetime.date(2020, 1, 2)", "11"),
    ("datetime.time(1, 2)", "12"), ("datetime.timedelta(1)", "13"),
    ("'x'", "3"), ("Text('x')", "3"), ("b''", "4"), ("Raw(b'a')", "4"), ("bytearray()", "4"),
    ("memoryview(b'ab')", "4"), ("[]", "15"), ("(1,)", "16"),
    ("Items()", "TypeError: unknown variant type"), ("Pair()", "TypeError: unknown variant type"),
    ("collections.namedtuple('P', 'a')(1)", "TypeError: unknown variant type"),
    ("{}", "TypeError: unknown variant type"), ("{1}", "TypeError: unknown variant type"),
    ("Marked()", "TypeError: unknown variant type"),
    ("z.InterruptionTokenSource()", "1 handle"),
    ("z.InterruptionTokenSource.__new__(z.InterruptionTokenSource)", "TypeError: unknown variant type"),
]


def test_values_are_classified_by_kind(build):
    code = "print(json.dumps([classify(eval(v)) for v in %r]))" % [v for v, _ in CASES]
    results = json.loads(build.run(code, prelude=PRELUDE + CLASSIFY).stdout)
    assert dict(zip([v for v, _ in CASES], results)) == dict(CASES)


def test_enumeration_members_and_module_lookups(build):
    out = build.run(prelude=PRELUDE + CLASSIFY, code="""
        print(classify(True, "fn_conv_py_obj_to_clr_variant"), classify(2.5, "fn_conv_py_obj_to_clr_variant"))
        if hasattr(enum, "EnumType"):
            del enum.EnumType  # enumeration members are told by enum.EnumMeta, which every version has
        print(classify(Color.RED), classify(Sub(1)))
        sys.modules["uuid"] = None
        print([classify(v) for v in (None, True, 7, 2.5, decimal.Decimal(1))])
        print(classify("text"))
    """).stdout.splitlines()
    assert out[0] == "5 7"
    assert out[1] == "6 TypeError: unknown variant type"
    assert out[2] == "['0', '5', '6', '7', '8']"
    assert out[3] == ("ImportError: Unable to import the specified module uuid. The module not found or errors "
                      "occurred while initializing it.")


def test_the_managed_side_walks_lists_tuples_generators_and_sequences(build):
    out = build.run(prelude=PRELUDE, code="""
        class Level(enum.IntEnum):
            HIGH = 7
        source = z.InterruptionTokenSource()
        items = [None, True, 2**64 - 1, -5, 1.5, "h\\u00e9\\U0001F600", b"ab", bytearray(b"\\x01"), [1, [2]],
                 (3, "x"), Level.HIGH, source]
        print(walk(items, LIST))
        print(walk(tuple(items), SEQUENCE) == walk(Seq(*items), SEQUENCE) == walk(items, ITERATOR) == walk(items, LIST))
        print(walk((n * n for n in range(4)), ITERATOR), walk(Seq("a", "b"), ITERATOR), walk({"k": 1}, ITERATOR))
        print(walk([], LIST), walk((), SEQUENCE), walk(iter(()), ITERATOR), str(source))
    """).stdout.splitlines()
    assert out[0] == ("['0:None', '5:True', '6:18446744073709551615', '6:-5', '7:1.5', '3:h\u00e9\U0001F600', "
                      "'4:6162', '4:01', '15:[6:1, 15:[6:2]]', '16:(6:3, 3:x)', '6:7', "
                      "'1:Zelkor.Zeduva.InterruptionTokenSource']")
    assert out[1] == "True"
    assert out[2] == "['6:0', '6:1', '6:4', '6:9'] ['3:a', '3:b'] ['3:k']"
    assert out[3] == "[] [] [] Zelkor.Zeduva.InterruptionTokenSource"


def test_python_errors_inside_callbacks_come_back_pending(build):
    out = build.run(prelude=PRELUDE, code="""
        def failing():
            yield 1
            raise ZeroDivisionError("generator failed")
        class Broken(Seq):
            def __getitem__(self, i):
                if i == 1:
                    raise KeyError("item 1")
                return super().__getitem__(i)
        class BadLength(Seq):
            def __len__(self):
                raise OSError("no length")
        class NotIterator:
            def __iter__(self):
                return 5
        class NoClass:
            @property
            def __class__(self):
                raise RuntimeError("no class")
        for source, mode in [(failing(), ITERATOR), (Broken(1, 2), SEQUENCE), (Seq(1), LIST), (BadLength(), SEQUENCE),
                             ([1, {}], LIST), (Seq({}), SEQUENCE), (iter([{}]), ITERATOR), ([NoClass()], LIST),
                             (NotIterator(), ITERATOR), (5, ITERATOR)]:
            print(re.sub(r"SystemError: .*: ", "SystemError: ", str(attempt(walk, source, mode))))
        # Reading past the end of a sequence that claims more items than it has.
        class Short(Seq):
            def __len__(self):
                return 3
        print(attempt(walk, Short(1, 2), SEQUENCE), attempt(read_at, [1, 2], LIST, -1), attempt(read_at, [1], LIST, 1))
        print(walk([1], LIST))
    """).stdout.splitlines()
    assert out[:10] == [
        "[2, 'ZeroDivisionError: generator failed']",
        "[-1, \"KeyError: 'item 1'\"]",
        "[-1, 'SystemError: bad argument to internal function']",
        "[-1, 'OSError: no length']",
        "[-1, 'TypeError: unknown variant type']",
        "[-1, 'TypeError: unknown variant type']",
        "[2, 'TypeError: unknown variant type']",
        "[-1, 'RuntimeError: no class']",
        "[-1, \"TypeError: No iterator in 'NotIterator'\"]",
        "[-1, \"TypeError: 'int' object is not iterable\"]",
    ]
    assert out[10] == ("[-2, 'IndexError: list index out of range'] [-2, 'IndexError: list index out of range'] "
                       "[-2, 'IndexError: list index out of range']")
    assert out[11] == "['6:1']"


def test_item_reads_leave_reference_counts_as_they_found_them(build):
    out = build.run(prelude=PRELUDE, code="""
        lib = ctypes.PyDLL(z.__file__)
        lib.fn_lent_items_mark.restype = ctypes.c_size_t
        lib.fn_lent_items_release.argtypes = [ctypes.c_size_t]
        lib.fn_lent_items_release.restype = None
        source = z.InterruptionTokenSource()
        items = [source, "text %d" % 5, 10**15, 2.5, (1, "x"), [2], b"raw"]
        holders = {"list": items, "tuple": tuple(items), "sequence": Seq(*items)}
        before = [sys.getrefcount(i) for i in items] + [sys.getrefcount(h) for h in holders.values()]
        for _ in range(300):
            walk(holders["list"], LIST), walk(holders["tuple"], SEQUENCE), walk(holders["sequence"], SEQUENCE)
            walk(holders["sequence"], ITERATOR), read_at(holders["sequence"], SEQUENCE, 0)
        after = [sys.getrefcount(i) for i in items] + [sys.getrefcount(h) for h in holders.values()]
        print([a - b for b, a in zip(before, after)], lib.fn_lent_items_mark())

        # Wrappers that a sequence makes on the fly live on until the lent items are released.
        class Tokens:
            def __len__(self):
                return 400
            def __getitem__(self, i):
                return source.token
        gc.collect()
        gc.disable()
        mark = lib.fn_lent_items_mark()
        seen = set(walk(Tokens(), SEQUENCE))
        lent = lib.fn_lent_items_mark() - mark
        blocks = sys.getallocatedblocks()
        lib.fn_lent_items_release(mark)
        print(seen, lent, blocks - sys.getallocatedblocks() >= 300, lib.fn_lent_items_mark() == mark)
    """).stdout.splitlines()
    assert out[0] == "[0, 0, 0, 0, 0, 0, 0, 0, 0, 0] 0"
    assert out[1] == "{'1:Zelkor.Zeduva.InterruptionToken'} 400 True True"


@pytest.mark.fresh_process
def test_list_reads_hold_the_item_while_python_code_edits_the_list(build):
    # The classification reads __class__ (isinstance); each item's reading of it edits the list,
    # here or in another thread, so that the list lets go of the item during the read.
    out = build.run(prelude=PRELUDE, code="""
        import threading
        lib = ctypes.PyDLL(z.__file__)
        lib.fn_lent_items_mark.restype = ctypes.c_size_t
        def clear():
            target.clear()
        def clear_in_thread():
            worker = threading.Thread(target=target.clear)
            worker.start()
            worker.join()
        def replace():
            target[0] = "other"
        class Edits(str):
            @property
            def __class__(self):
                edit, self.edit = self.edit, None
                if edit:
                    edit()
                return str
        for edit in (clear, clear_in_thread, replace):
            item = Edits("item read by " + edit.__name__)
            item.edit = edit
            target = [item, "second"]
            del item
            mark = lib.fn_lent_items_mark()
            print(attempt(read_at, target, LIST, 0), target, lib.fn_lent_items_mark() - mark)
    """, env=build.env(PYTHONMALLOC="debug")).stdout.splitlines()
    assert out == ["[-2, 'IndexError: list index out of range'] [] 0",
                   "[-2, 'IndexError: list index out of range'] [] 0",
                   # The list holds another item there now: the one read stays lent until the call ends.
                   "3:item read by replace ['other', 'second'] 1"]


LIST_EDITS = [
    # (list, op, index, item, code, list after or error)
    ("[]", 0, 0, "1009", 1, "[1009]"),
    ("[1001, 1002, 1003]", 0, 0, "1009", 4, "[1001, 1002, 1003, 1009]"),
    ("[1001, 1002, 1003]", 1, 1, "1009", 0, "[1001, 1009, 1002, 1003]"),
    ("[1001, 1002, 1003]", 1, 100, "1009", 0, "[1001, 1002, 1003, 1009]"),
    ("[1001, 1002, 1003]", 1, -100, "1009", 0, "[1009, 1001, 1002, 1003]"),
    ("[1001, 1002, 1003]", 2, 2, "1009", 0, "[1001, 1002, 1009]"),
    ("[1001, 1002, 1003]", 2, 3, "1009", -2, "IndexError: list assignment index out of range"),
    ("[1001, 1002, 1003]", 2, -1, "1009", -2, "IndexError: list assignment index out of range"),
    ("[1001, 1009, 1002, 1009]", 3, 0, "1009", 0, "[1001, 1002, 1009]"),
    ("[1001, 1002, 1003]", 3, 0, "1009", -1, "ValueError: list.remove(x): x not in list"),
    ("[1001, 1002, 1003]", 4, 0, "1002", 1, "[1001, 1002, 1003]"),
    ("[1001, 1002, 1003]", 4, 0, "1009", 0, "[1001, 1002, 1003]"),
    ("[1001, 1002, 1003]", 5, 0, "1003", 2, "[1001, 1002, 1003]"),
    ("[1001, 1002, 1003]", 5, 0, "1009", -1, "[1001, 1002, 1003]"),
    ("[1001, 1002, 1003]", 6, 0, "object()", 0, "[1002, 1003]"),
    ("[1001, 1002, 1003]", 6, -1, "object()", 0, "[1001, 1002]"),
    ("[1001, 1002, 1003]", 6, 3, "object()", -2, "IndexError: pop index out of range"),
    ("[1001, 1002, 1003]", 7, 0, "object()", 0, "[]"),
    ("Answer(2**40)", 5, 0, "1001", -2, "IndexError: index too big to convert to 'Int32'"),
    ("Answer(-2**40)", 5, 0, "1001", -2, "IndexError: index too small to convert to 'Int32'"),
    ("Answer('x')", 5, 0, "1001", -2, "TypeError: can't build 'Int64' from 'str'"),
    ("Answer(RuntimeError('no index'))", 5, 0, "1001", -2, "RuntimeError: no index"),
    ("Answer(RuntimeError('no index'))", 4, 0, "1001", -1, "RuntimeError: no index"),
    ("Answer(ValueError('absent'))", 4, 0, "1001", 0, "[]"),
    ("Logged([1001, 1002])", 6, 0, "object()", 0, "['pop', 0] [1002]"),
    ("Logged([1001, 1002])", 7, 0, "object()", 0, "['clear'] []"),
    ("Logged([1001, 1002])", 3, 0, "1002", 0, "['remove', 1002] [1001]"),
]

SEQUENCE_SEARCHES = [
    # (sequence, op, item, code, error)
    ("Seq(1001, 1002, 1003)", 8, "1003", 1, ""),
    ("Seq(1001, 1002, 1003)", 8, "1009", 0, ""),
    ("Seq(1001, 1002, 1003)", 9, "1003", 2, ""),
    ("Seq(1001, 1002, 1003)", 9, "1009", -1, ""),
    ("(1001, 'a b')", 9, "'a b'", 1, ""),
    ("Seq(Touchy())", 8, "1001", -1, "ArithmeticError: compared"),
    ("Seq(Touchy())", 9, "1001", -2, "ArithmeticError: compared"),
    ("Growing()", 8, "1099", 1, ""),
    ("Growing()", 9, "1099", -1, ""),
    ("Failing()", 8, "1009", -1, "LookupError: item 1"),
    ("Failing()", 9, "1009", -2, "LookupError: item 1"),
    ("5", 8, "1009", -1, "TypeError: object of type 'int' has no len()"),
]

EDIT_CLASSES = """
class Answer(list):
    "A list whose index() answers the given value, or raises it."
    def __init__(self, answer):
        self.answer = answer
    def index(self, item):
        if isinstance(self.answer, BaseException):
            raise type(self.answer)(*self.answer.args)  # a new one, whose traceback nobody keeps
        return self.answer
class Logged(list):
    def __init__(self, items):
        super().__init__(items)
        self.log = []
    def pop(self, *a):
        self.log += ["pop", *a]
        return super().pop(*a)
    def clear(self):
        self.log.append("clear")
        return super().clear()
    def remove(self, x):
        self.log += ["remove", x]
        return super().remove(x)
class Touchy:
    def __eq__(self, other):
        raise ArithmeticError("compared")
class Growing(Seq):
    "Appends 1099 when its last item is read."
    def __init__(self):
        super().__init__(1, 2)
    def __getitem__(self, i):
        if i == len(self.items) - 1:
            self.items.append(1099)
        return self.items[i]
class Failing(Seq):
    def __init__(self):
        super().__init__(1, 2)
    def __getitem__(self, i):
        if i == 1:
            raise LookupError("item 1")
        return self.items[i]
def show(target):
    return (f"{target.log} " if isinstance(target, Logged) else "") + repr(list(target))
"""


def test_list_edits_and_searches(build):
    out = build.run(prelude=PRELUDE + EDIT_CLASSES, code="""
        for target, op, index, item, _, _ in %r:
            target, item = eval(target), eval(item)
            before = sys.getrefcount(item)
            result = attempt(edit, target, op, index, item)
            code, error = result if isinstance(result, list) else (result, show(target))
            # What the list (and a logging list's log) still holds of the item.
            held = sum(x is item for x in [*list.__iter__(target), *getattr(target, "log", [])])
            print(json.dumps([code, error, sys.getrefcount(item) - before - held]))
    """ % LIST_EDITS).stdout.splitlines()
    got = [json.loads(line) for line in out]
    assert [c[:3] + (c[4], c[5]) for c in LIST_EDITS] == [c[:3] + tuple(g[:2]) for c, g in zip(LIST_EDITS, got)]
    assert [g[2] for g in got] == [0] * len(got), "a consumed item was not released exactly once"


def test_sequence_searches(build):
    out = build.run(prelude=PRELUDE + EDIT_CLASSES, code="""
        for target, op, item, _, _ in %r:
            target, item = eval(target), eval(item)
            before = sys.getrefcount(item)
            result = attempt(edit, target, op, 0, item)
            code, error = result if isinstance(result, list) else (result, "")
            print(json.dumps([code, error, sys.getrefcount(item) - before]))
    """ % SEQUENCE_SEARCHES).stdout.splitlines()
    got = [json.loads(line) for line in out]
    assert [c[3:] for c in SEQUENCE_SEARCHES] == [tuple(g[:2]) for g in got]
    assert [g[2] for g in got] == [0] * len(got), "a consumed item was not released exactly once"


def test_lengths_enumerators_fast_lists_and_utf16_views(build):
    out = build.run(prelude=PRELUDE, code="""
        class Huge:
            def __len__(self):
                return 2**40
            def __getitem__(self, i):
                return i
        print([attempt(length, o, w) for o, w in [([1, 2, 3], 0), ([1, 2, 3], 1), (Seq(1, 2), 2), ((1,), 3),
                                                   ({1: 2}, 4), (Huge(), 3), (Huge(), 2), (Huge(), 4), (5, 4)]])
        it = enumerator([1, 2])
        print(type(it).__name__, list(it), type(enumerator(Seq(1))).__name__, attempt(enumerator, 5)[1])
        print(fast_range(0, 0, 0), fast_range(3, 5, 0), fast_range(4, -1, 1), fast_range(0, 0, 1))
        print([attempt(utf16, s) for s in ("a\\U0001F600", "", "\\u00e9\\u20ac", 5)])
        print(attempt(utf16, "\\ud800")[0])
    """).stdout.splitlines()
    assert out[0] == ("[3, 3, 2, 1, 1, 1099511627776, [-1, \"OverflowError: length too big to convert to 'Int32'\"], "
                      "[-1, \"OverflowError: length too big to convert to 'Int32'\"], "
                      "[-1, \"TypeError: object of type 'int' has no len()\"]]")
    assert out[1] == "list_iterator [1, 2] iterator TypeError: 'int' object is not iterable"
    assert out[2] == "[] [5, 6, 7] [-1, 0, 1, 2] []"
    assert out[3] == "['3:0061 d83d de00', '0:', '2:00e9 20ac', [0, \"TypeError: can't build Char from 'int'\"]]"
    assert out[4] == "0"
