"""The steps that transform a colour: a step made in each of its forms, and a colour's list of
steps as a user reaches it (a presentation's pen colour), read, iterated, sliced, grown and
shrunk through its methods, edited through items and equal-length slices, and refusing deletion,
lengths that differ and values that do not convert, the last before anything is stored."""
import probe

PRELUDE = """
import probe
import collections
import zelkor.zeduva as z
from probe import attempt
Op = z.ColorTransformOperation
def steps():
    return z.Presentation().slide_show_settings.pen_color.color_transform
def kinds(t):
    return [None if o is None else (o.operation_type.name, o.parameter) for o in t]
def assign(t, key, value):
    t[key] = value
def delete(t, key):
    del t[key]
"""


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for T in (z.ColorOperation, z.IColorOperation, z.ColorOperationCollection, z.IColorOperationCollection):
            sets = probe.interface_sets(T)
            print(T.__name__, T.__base__.__name__, sets == [sets[0]] * 2, sets[0])
            print([n for n in vars(T) if not n.startswith("_")])
        print(attempt(z.IColorOperation), "|", attempt(z.ColorOperationCollection), "|", attempt(z.IColorOperationCollection))
        t = steps()
        print(type(t).__name__, type(iter(t)).__name__, type(t.as_i_collection).__name__,
              type(t.as_i_enumerable).__name__, type(t.clone()).__name__, type(t.clone_t()).__name__)
    """).stdout.splitlines()
    builtins = ["get_type"]
    collection = ["contains", "count", "copy", "add", "insert", "remove_at", "clear"]
    assert out == [
        "ColorOperation object True ['IColorOperation']", str(builtins + ["operation_type", "parameter"]),
        "IColorOperation object True []", str(builtins + ["operation_type", "parameter"]),
        "ColorOperationCollection object True ['IColorOperationCollection', '_IColWrapper', '_IterableWrapper']",
        str(collection + ["clone", "clone_t"] + builtins + ["length", "as_i_collection", "as_i_enumerable"]),
        "IColorOperationCollection object True ['_IColWrapper', '_IterableWrapper']",
        str(collection + ["clone_t"] + builtins + ["length", "as_i_collection", "as_i_enumerable"]),
        "TypeError: type has no available constructor | TypeError: type has no available constructor | "
        "TypeError: type has no available constructor",
        "ColorOperationCollection _IterWrapper_B365804E ColorOperationCollection ColorOperationCollection "
        "ColorOperationCollection ColorOperationCollection",
    ]


def test_a_step_is_made_with_or_without_its_parameter(build):
    out = build.run(prelude=PRELUDE, code="""
        for make in (lambda: z.ColorOperation(Op.COMPLEMENT), lambda: z.ColorOperation(Op.SHADE, 1),
                     lambda: z.ColorOperation(op=Op.SET_HUE, parameter=0.1), lambda: z.ColorOperation(0.5),
                     lambda: z.ColorOperation(Op.TINT, "x")):
            print(attempt(lambda: kinds([make()])))
    """).stdout.splitlines()
    assert out == [
        "[('COMPLEMENT', 0.0)]",
        "[('SHADE', 1.0)]",
        "[('SET_HUE', 0.10000000149011612)]",
        "TypeError: [\"can't build ColorTransformOperation value from 'float'\", "
        "\"can't build ColorTransformOperation value from 'float'\"]",
        "TypeError: ['ColorOperation() takes at most 1 argument (2 given)', \"can't build 'Single' from 'str'\"]",
    ]


def test_the_methods_grow_and_shrink_the_steps(build):
    out = build.run(prelude=PRELUDE, code="""
        t = steps()
        print(len(t), t.length, kinds(t))
        added = t.add(Op.TINT, 0.25)
        t.add(operation=Op.SHADE)
        t.insert(0, Op.INVERSE)
        inserted = t.insert(position=1, operation=Op.SET_ALPHA, parameter=1)
        print(kinds(t), type(added).__name__, added == t[2], inserted == t[1], len(t), t.length)
        print(attempt(lambda: t.add(0.5)))
        print(attempt(lambda: t.insert(2**31, Op.TINT)))
        print(attempt(lambda: t.insert(9, Op.TINT)).split(":")[0], len(t))
        t.remove_at(1)
        print(kinds(t), attempt(lambda: t.remove_at(3)).split(":")[0])
        t.clear()
        print(kinds(t), len(t))
    """).stdout.splitlines()
    assert out == [
        "0 0 []",
        "[('INVERSE', 0.0), ('SET_ALPHA', 1.0), ('TINT', 0.25), ('SHADE', 0.0)] ColorOperation True True 4 4",
        "TypeError: [\"can't build ColorTransformOperation value from 'float'\", "
        "\"can't build ColorTransformOperation value from 'float'\"]",
        "TypeError: [\"value too big to convert to 'Int32'\", \"value too big to convert to 'Int32'\"]",
        "RuntimeError 4",
        "[('INVERSE', 0.0), ('TINT', 0.25), ('SHADE', 0.0)] RuntimeError",
        "[] 0",
    ]


def test_items_and_slices_read_like_a_list(build):
    out = build.run(prelude=PRELUDE, code="""
        t = steps()
        for op in (Op.TINT, Op.SHADE, Op.GAMMA):
            t.add(op)
        for key in (-1, -3, True, slice(None, None, -1), slice(2, 0), slice(0, 9, 2), -4, 3, 2**40, "a", 1.0):
            r = attempt(lambda: t[key])
            print(r if isinstance(r, str) else kinds(r if isinstance(r, list) else [r]))
        a, b = z.ColorOperation(Op.SHADE), t[0]
        print(b in t, a in t, t.contains(b), t.count(b), t.count(a), kinds(t.copy()))
        print(kinds(t + [a]), len(t * 2), t * -1)
        u = t
        u += [a]
        v = t
        v *= 2
        print(type(u).__name__, len(u), type(v).__name__, len(v), len(t))
        print(kinds(x for x in t), attempt(lambda: t + 5))
    """).stdout.splitlines()
    out_of_range = "IndexError: list index out of range"
    assert out == [
        "[('GAMMA', 0.0)]", "[('TINT', 0.0)]", "[('SHADE', 0.0)]",
        "[('GAMMA', 0.0), ('SHADE', 0.0), ('TINT', 0.0)]", "[]", "[('TINT', 0.0), ('GAMMA', 0.0)]",
        out_of_range, out_of_range, out_of_range,
        "TypeError: list indices must be integers or slices, not str",
        "TypeError: list indices must be integers or slices, not float",
        "True False True 1 0 [('TINT', 0.0), ('SHADE', 0.0), ('GAMMA', 0.0)]",
        "[('TINT', 0.0), ('SHADE', 0.0), ('GAMMA', 0.0), ('SHADE', 0.0)] 6 []",
        "list 4 list 6 3",
        "[('TINT', 0.0), ('SHADE', 0.0), ('GAMMA', 0.0)] ValueError: argument must be iterable or sequence",
    ]


def test_items_and_slices_are_replaced_never_removed(build):
    out = build.run(prelude=PRELUDE, code="""
        t = steps()
        for op in (Op.TINT, Op.SHADE, Op.GAMMA):
            t.add(op)
        x, y = z.ColorOperation(Op.INVERSE), z.ColorOperation(Op.SET_RED, 0.5)
        t[0], t[-1] = x, None
        print(kinds(t))
        t[0:3] = (y, x, y)
        print(kinds(t))
        t[::-2] = t.clone_t()[0:2]
        print(kinds(t))
        t[1:2] = t.clone_t()[2:3]
        print(kinds(t))
        other = steps()
        other.add(Op.GRAYSCALE)
        other.add(Op.COMPLEMENT)
        t[1:] = other
        print(kinds(t))
        t[0:0] = []
        for key, value in ((0, 5), (5, x), (slice(0, 2), [x]), (slice(0, 0), [x]), (slice(0, 2), 5),
                           (slice(0, 2), {x, y}), (slice(0, 2), (v for v in (x, y))), ("a", x)):
            print(attempt(lambda: assign(t, key, value)))
        for key in (0, slice(0, 2), "a"):
            print(attempt(lambda: delete(t, key)))
        print(kinds(t))
    """).stdout.splitlines()
    assert out == [
        "[('INVERSE', 0.0), ('SHADE', 0.0), None]",
        "[('SET_RED', 0.5), ('INVERSE', 0.0), ('SET_RED', 0.5)]",
        "[('INVERSE', 0.0), ('INVERSE', 0.0), ('SET_RED', 0.5)]",
        "[('INVERSE', 0.0), ('SET_RED', 0.5), ('SET_RED', 0.5)]",
        "[('INVERSE', 0.0), ('GRAYSCALE', 0.0), ('COMPLEMENT', 0.0)]",
        "TypeError: can't build IColorOperation value from 'int'",
        "IndexError: list index out of range",
        "ValueError: attempt to assign sequence of size 1 to extended slice of size 2",
        "ValueError: attempt to assign sequence of size 1 to extended slice of size 0",
        "TypeError: must assign iterable to extended slice",
        "TypeError: must assign iterable to extended slice",
        "TypeError: must assign iterable to extended slice",
        "TypeError: list indices must be integers or slices, not str",
        "ValueError: elements removing not supported",
        "ValueError: elements removing not supported",
        "TypeError: list indices must be integers or slices, not str",
        "[('INVERSE', 0.0), ('GRAYSCALE', 0.0), ('COMPLEMENT', 0.0)]",
    ]


def test_a_slice_is_stored_only_when_every_item_converts(build):
    # The items are read and converted before the first is stored: a value that fails part way,
    # a list or any other sequence, leaves every step as it was.
    out = build.run(prelude=PRELUDE, code="""
        t = steps()
        for op in (Op.TINT, Op.SHADE, Op.GAMMA):
            t.add(op)
        x = z.ColorOperation(Op.INVERSE)
        for value in ([x, x, "red"], collections.UserList([x, 7, x]), (x, x, z.Presentation())):
            print(attempt(lambda: assign(t, slice(0, 3), value)), kinds(t))
    """).stdout.splitlines()
    unchanged = "[('TINT', 0.0), ('SHADE', 0.0), ('GAMMA', 0.0)]"
    assert out == [
        f"TypeError: can't build IColorOperation value from 'str' {unchanged}",
        f"TypeError: can't build IColorOperation value from 'int' {unchanged}",
        f"TypeError: can't build IColorOperation value from 'zelkor.zeduva.Presentation' {unchanged}",
    ]


def test_a_clone_has_steps_of_its_own(build):
    out = build.run(prelude=PRELUDE, code="""
        t = steps()
        t.add(Op.TINT, 0.5)
        typed, untyped = t.clone_t(), t.clone()
        typed.add(Op.SHADE)
        untyped.clear()
        t[0] = z.ColorOperation(Op.GAMMA)
        print(kinds(t), kinds(typed), kinds(untyped))
    """).stdout.splitlines()
    assert out == ["[('GAMMA', 0.0)] [('TINT', 0.5), ('SHADE', 0.0)] []"]


def test_host_states(build):
    # The collections ask their interface and the bindings whose slots they fill; a step asks
    # its own binding alone.
    names = ["ColorOperation", "IColorOperation", "ColorOperationCollection", "IColorOperationCollection"]
    own = probe.host_states(build, names, [("WrpCs_ColorOpe_E2C5EC85", "get_Parameter"),
                                           ("WrpCs_IColorOp_BDF4B6BD", "call_000_CloneT")])
    assert own == probe.binding_outcomes([("WrpCs_ColorOpe_E2C5EC85", "get_Parameter", False), None,
                                          ("WrpCs_IColorOp_BDF4B6BD", "call_000_CloneT", True),
                                          ("WrpCs_IColorOp_BDF4B6BD", "call_000_CloneT", False)])
    interface = probe.host_states(build, names, [("WrpCs_IColorOp_B365804E", "get_OperationType")])
    assert interface == probe.binding_outcomes([None, ("WrpCs_IColorOp_B365804E", "get_OperationType", False),
                                                None, None])
