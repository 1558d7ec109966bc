"""Member forms of the description language through the real runtime, on the scratch classes of
tests/scratch/forms.zkd."""

from interpreter_messages import missing_argument, noargs

PRELUDE = """
import zelkor.zeduva as z
from probe import attempt
"""


def test_bare_formats_give_the_parsers_messages_for_function(build):
    out = build.run(prelude=PRELUDE, env=build.env(ZELKOR_SCRATCH="1"), code="""
        b = z._scratch.BareForms()
        print(attempt(lambda: b.put()))
        print(attempt(lambda: z._scratch.BareForms(1)))
        b.FRAME_SIZE = 7
        print(b.FRAME_SIZE, attempt(lambda: b.put(1)), attempt(lambda: b.put("x", 2)))
    """).stdout.splitlines()
    missing = f"{missing_argument(None, 'value', 1)}"
    assert out == ["TypeError: " + str([missing, missing]),
                   "TypeError: function takes at most 0 arguments (1 given)",
                   "7 None None"]


def test_bare_constructors_alone_give_the_parsers_messages_for_function(build):
    out = build.run(prelude=PRELUDE, env=build.env(ZELKOR_SCRATCH="1"), code="""
        B = z._scratch.BareConstructors
        b = B()
        print(attempt(lambda: B(1)), "|", attempt(lambda: B(x=1)))
        print(attempt(lambda: b.clear(1)), "|", attempt(lambda: b.put()), "|", b.put(3))
    """).stdout.splitlines()
    assert out == [
        "TypeError: function takes at most 0 arguments (1 given) | "
        "TypeError: function takes at most 0 keyword arguments (1 given)",
        f"TypeError: {noargs('BareConstructors.clear')} (1 given) | "
        f"TypeError: {missing_argument('put', 'value', 1)} | None",
    ]


def test_a_group_tries_another_types_split_out_overload_after_its_own(build):
    out = build.run(prelude=PRELUDE, env=build.env(ZELKOR_SCRATCH="1"), code="""
        import ctypes, probe
        probe.managed("Enable", None, ctypes.c_int)(1)
        u, b = z._scratch.SplitUser(), z._scratch.SplitBase()
        probe.managed("Clear", None)()
        u.join(3)
        u.join("x")
        b.join("y")
        print([e for e in probe.call_record() if e.startswith("WrpCs_Split")])
        print(attempt(lambda: u.join()))
        print(attempt(lambda: b.join(1)))
    """).stdout.splitlines()
    assert out[0] == str(["WrpCs_SplitUse_5C2A7C17.call_000_Join(3)", "WrpCs_SplitBas_5C2A7C16.call_001_Join('x')",
                          "WrpCs_SplitBas_5C2A7C16.call_001_Join('y')"])
    # The messages of the type's own overloads come first, then the split-out one's.
    assert out[1] == (f"TypeError: [\"{missing_argument('join', 'count', 1)}\", "
                      f"\"{missing_argument('join', 'text', 1)}\"]")
    assert out[2] == "TypeError: ['join() takes at most 0 arguments (1 given)', \"can't build String from 'int'\"]"


def test_a_host_state_asks_its_references_in_the_descriptions_order(build):
    refuse = ("Zelkor.WrpGen.Generic.SiApiEnumerable_CBE911FC.GetEnumerator,"
              "WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Scratch.WrpCs_SplitBas_5C2A7C16.ctor_000_SplitBase")
    out = build.run(prelude=PRELUDE, env=build.env(ZELKOR_SCRATCH="1", ZELKOR_STANDIN_CORECLRWRAP_REFUSE=refuse), code="""
        for make in (z._scratch.RefsFirst, z._scratch.RefsLast):
            try:
                make()
            except TypeError as e:
                print(e, "|", str(e.__cause__).split("'")[1].split(" ")[0])
    """).stdout.splitlines()
    assert out == ["one or more refereced type is not initialized | Zelkor.WrpGen.Generic.SiApiEnumerable_CBE911FC",
                   "one or more refereced type is not initialized | WrpNs_Zelkor.WrpNs_Zeduva.WrpNs_Scratch.WrpCs_SplitBas_5C2A7C16"]


def test_an_item_slot_alone_passes_the_index_unchanged_and_assigns_items(build):
    out = build.run(prelude=PRELUDE, env=build.env(ZELKOR_SCRATCH="1"), code="""
        c = z._scratch.Signatures()
        a, b = z.DigitalSignature(b"a"), z.DigitalSignature(b"b")
        c.add(a)
        c.add(b)
        # No length slot: -1 reaches the managed side as it is, which has no item -1.
        print(c.count, c[0] == a, c[1] == b, attempt(lambda: c[-1]), attempt(lambda: c[2]))
        print(attempt(lambda: c[0:1]), attempt(lambda: len(c)))
        c[0] = b
        print(c[0] == b, [x == b for x in c], a in c, attempt(lambda: c.__delitem__(0)))
        print(attempt(lambda: c.__setitem__(0, 3)), attempt(lambda: c.__setitem__(5, a)))
    """).stdout.splitlines()
    assert out == ["2 True True IndexError: list index out of range IndexError: list index out of range",
                   "TypeError: sequence index must be integer, not 'slice' "
                   "TypeError: object of type 'zelkor.zeduva._scratch.Signatures' has no len()",
                   "True [True, True] False ValueError: elements removing not supported",
                   "TypeError: can't build IDigitalSignature value from 'int' IndexError: list index out of range"]


def test_a_collection_without_item_access_and_iteration_alone(build):
    out = build.run(prelude=PRELUDE, env=build.env(ZELKOR_SCRATCH="1"), code="""
        a, b = z.DigitalSignature(b"a"), z.DigitalSignature(b"b")
        for cls in (z._scratch.Bag, z._scratch.Walk):
            c = cls()
            c.add(a)
            c.add(b)
            print(attempt(lambda: len(c)), attempt(lambda: c[0]).split(":")[0], a in c, [x == a for x in c])
        bag = z._scratch.Bag()
        bag.add(a)
        print(bag.count(a), bag.contains(b), bag.length, bag + [1] == [a, 1])
    """).stdout.splitlines()
    # Bag: the interop collection's length and membership, the interop enumerable's iteration;
    # Walk: iteration only (membership walks it).
    assert out == ["2 TypeError True [True, False]",
                   "TypeError: object of type 'zelkor.zeduva._scratch.Walk' has no len() TypeError True [True, False]",
                   "1 False 1 True"]


def test_a_collection_over_the_generic_collection_family(build):
    out = build.run(prelude=PRELUDE, env=build.env(ZELKOR_SCRATCH="1"), code="""
        p, q = z._scratch.ScratchPoint(), z._scratch.ScratchPoint()
        c = z._scratch.Points()
        c.append(p)
        c.extend([q, p])
        print(len(c), c.length, c.count(p), c.contains(q), p in c, c[0] == p, c[-1] == p, attempt(lambda: c[3]))
        c.remove(p)
        print(len(c), [x == q for x in c], attempt(lambda: c.remove(z._scratch.ScratchPoint())), attempt(lambda: c.append(3)))
        c += [p]
        c *= 2
        print(len(c), type(c).__name__, len(c.copy()))
        c.clear()
        print(len(c), [n for n in type(c).__dict__ if n in ("append", "remove", "clear", "extend", "contains", "count", "copy")])
    """).stdout.splitlines()
    assert out == ["3 3 2 True True True True IndexError: list index out of range",
                   "2 [True, False] ValueError: list.remove(x): x not in list "
                   "TypeError: can't build IChartDataPoint value from 'int'",
                   "6 Points 6",
                   "0 ['append', 'remove', 'clear', 'extend', 'contains', 'count', 'copy']"]


def test_a_type_installs_another_types_item_slots(build):
    out = build.run(prelude=PRELUDE, env=build.env(ZELKOR_SCRATCH="1"), code="""
        m, a = z._scratch.MoreSignatures(), z.DigitalSignature(b"a")
        m.add(a)
        m[0] = a
        print(m[0] == a, attempt(lambda: m[1]), [x == a for x in m], attempt(lambda: m.__delitem__(0)))
    """).stdout.splitlines()
    assert out == ["True IndexError: list index out of range [True] ValueError: elements removing not supported"]


def test_items_and_slices_are_assigned_from_a_snapshot_and_never_deleted(build):
    out = build.run(prelude=PRELUDE, env=build.env(ZELKOR_SCRATCH="1"), code="""
        sig = [z.DigitalSignature(bytes([i])) for i in range(3)]
        c = z._scratch.Slots()
        for s in sig:
            c.add(s)
        def order():
            return [[x == s for s in sig].index(True) for x in c]
        def assign(key, value):
            c[key] = value
        c[-1] = sig[0]
        print(order())
        c[0:3] = (sig[0], sig[1], sig[2])
        c[::-1] = c  # the value's items are read before any is stored
        print(order())
        # A conversion that fails leaves every item in place.
        print(attempt(lambda: assign(slice(0, 2), [sig[1], 3])), order())
        for key, value in ((slice(0, 2), [sig[0]]), (slice(0, 2), 5), (slice(0, 1), None), (0, None)):
            print(attempt(lambda: assign(key, value) if value is not None else c.__delitem__(key)))
    """).stdout.splitlines()
    assert out == ["[0, 1, 0]", "[2, 1, 0]",
                   "TypeError: can't build IDigitalSignature value from 'int' [2, 1, 0]",
                   "ValueError: attempt to assign sequence of size 1 to extended slice of size 2",
                   "TypeError: must assign iterable to extended slice",
                   "ValueError: elements removing not supported", "ValueError: elements removing not supported"]


def test_a_collection_over_the_generic_list_family(build):
    out = build.run(prelude=PRELUDE, env=build.env(ZELKOR_SCRATCH="1"), code="""
        p = [z._scratch.ScratchProperty() for _ in range(3)]
        c = z._scratch.Properties()
        for x in p:
            c.append(x)
        def order():
            return [[x == q for q in p].index(True) for x in c]
        print(len(c), c.length, order(), c[-1] == p[2])
        c.reverse()
        c.insert(0, p[1])
        print(order(), c.index(p[1]), c.count(p[1]), c.pop() == p[0], order())
        del c[0]
        c[0:1] = [p[0]]
        c += [p[2]]
        print(order(), p[2] in c, c.contains(p[0]))
        print([n for n in type(c).__dict__ if not n.startswith("_") and n != "get_type"])
    """).stdout.splitlines()
    assert out == ["3 3 [0, 1, 2] True", "[1, 2, 1, 0] 0 2 True [1, 2, 1]", "[0, 1, 2] True True",
                   "['extend', 'insert', 'pop', 'index', 'count', 'sort', 'reverse', 'copy', 'append', 'remove', "
                   "'clear', 'contains', 'length']"]


def test_str_elements_come_back_as_the_managed_sides_finished_str(build):
    out = build.run(prelude=PRELUDE, env=build.env(ZELKOR_SCRATCH="1"), code="""
        n = z._scratch.Names()
        for name in ("a", None, "\\u20ac"):
            n.add(name)
        print([n[i] for i in range(3)], attempt(lambda: n[3]), attempt(lambda: n[-1]))
    """).stdout.splitlines()
    assert out == ["['a', None, '\u20ac'] IndexError: list index out of range IndexError: list index out of range"]
