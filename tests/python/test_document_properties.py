"""Document properties: by-reference custom values whose overload is picked by the value in the
list, property round trips of every value kind, and results of the object and interface kinds."""
from interpreter_messages import missing_argument

PRELUDE = """
import ctypes, datetime, probe
import zelkor.zeduva as z
probe.managed("Enable", None, ctypes.c_int)(1)
def calls():
    return [e.split(".", 1)[1] for e in probe.taken("WrpCs_Document_DCB978DD.")]
from probe import attempt_repr as attempt
"""


def test_custom_values_pick_their_overload_and_come_back_through_the_list(build):
    out = build.run(prelude=PRELUDE, code="""
        d = z.DocumentProperties()
        values = [("b", True), ("i", -5), ("d", datetime.datetime(2020, 1, 2, 3, 4, 5)), ("s", "text"), ("n", None),
                  ("f", 0.25), ("big", 2**40)]
        for name, value in values:
            d.set_custom_property_value(name, value)
        print(calls())
        for name, first in [("b", []), ("b", [None]), ("i", [0, "ignored"]), ("d", [datetime.date(1, 1, 1)]),
                            ("s", [""]), ("n", [""]), ("f", [0.0]), ("big", [2**40])]:
            box = list(first)
            result = d.get_custom_property_value(name, box)
            print(name, result, box)
        print(calls())
        print(attempt(lambda: d.get_custom_property_value("i", (0,))))
        print(attempt(lambda: d.get_custom_property_value("i", [True])))
    """).stdout.splitlines()
    assert out[0] == str(["ctor_000_DocumentProperties()", "call_000_SetCustomPropertyValue('b', True)",
                          "call_001_SetCustomPropertyValue('i', -5)", "call_002_SetCustomPropertyValue('d', DateTime)", "call_003_SetCustomPropertyValue('s', 'text')",
                          "call_003_SetCustomPropertyValue('n', null)", "call_004_SetCustomPropertyValue('f', Single)",
                          "call_004_SetCustomPropertyValue('big', Single)"])
    assert out[1:9] == ["b None [True]", "b None [True]", "i None [-5, 'ignored']",
                        "d None [datetime.datetime(2020, 1, 2, 3, 4, 5)]", "s None ['text']", "n None [None]",
                        "f None [0.25]", "big None [1099511627776.0]"]
    assert out[9] == str(["call_000_GetCustomPropertyValue('b', False)", "call_000_GetCustomPropertyValue('b', False)",
                          "call_001_GetCustomPropertyValue('i', 0)", "call_002_GetCustomPropertyValue('d', DateTime)",
                          "call_003_GetCustomPropertyValue('s', '')", "call_003_GetCustomPropertyValue('n', '')",
                          "call_005_GetCustomPropertyValue('f', Double)",
                          "call_005_GetCustomPropertyValue('big', Double)"])
    refusal = "argument should be empty list or list contains default value, not 'tuple'"
    assert out[10] == "TypeError: " + str([refusal] * 6)
    # The Boolean overload parses first and decides, although the stored value is an integer.
    assert out[11] == "RuntimeError: Proxy error(System.InvalidCastException): The custom property 'i' holds a Int32."


def test_set_refuses_a_value_of_no_kind_with_every_overload_message(build):
    out = build.run(prelude=PRELUDE, code="""
        print(attempt(lambda: z.DocumentProperties().set_custom_property_value("x", object())))
    """).stdout.splitlines()
    assert out == ["TypeError: [\"can't build bool from 'object'\", \"can't build 'Int32' from 'object'\", "
                   "\"can't build DateTime from 'object'\", \"can't build String from 'object'\", "
                   "\"can't build 'Single' from 'object'\", \"can't build 'Double' from 'object'\"]"]


def test_properties_of_every_kind(build):
    out = build.run(prelude=PRELUDE, code="""
        d = z.DocumentProperties()
        values = {"title": "Deck \\u20ac", "shared_doc": True, "revision_number": -3,
                  "total_editing_time": datetime.timedelta(hours=2, microseconds=7),
                  "created_time": datetime.datetime(2024, 2, 29, 12, 30, 1, 999999),
                  "last_printed": datetime.datetime(2020, 5, 1, tzinfo=datetime.timezone.utc)}
        for name, value in values.items():
            setattr(d, name, value)
            print(name, repr(getattr(d, name)))
        print(d.app_version, d.count_of_custom_properties, attempt(lambda: setattr(d, "app_version", "x")).split(":")[0])
        for name, value in (("revision_number", 2**31), ("total_editing_time", 5), ("created_time", "2020")):
            print(attempt(lambda: setattr(d, name, value)))
        c, o = d.clone_t(), d.clone()
        print(type(c).__name__, type(o).__name__, c.title == d.title == o.title, c == d, o == c)
    """).stdout.splitlines()
    assert out[:6] == ["title 'Deck \u20ac'", "shared_doc True", "revision_number -3",
                       "total_editing_time datetime.timedelta(seconds=7200, microseconds=7)",
                       "created_time datetime.datetime(2024, 2, 29, 12, 30, 1, 999999)",
                       "last_printed datetime.datetime(2020, 5, 1, 0, 0, tzinfo=datetime.timezone.utc)"]
    assert out[6] == "23.5 0 AttributeError"
    assert out[7] == "OverflowError: value too big to convert to 'Int32'"
    assert out[8] == "TypeError: can't build TimeSpan from 'int'"
    assert out[9] == "TypeError: can't build DateTime from 'str'"
    assert out[10] == "DocumentProperties DocumentProperties True False False"


def test_a_copy_keeps_the_custom_properties_and_goes_its_own_way(build):
    out = build.run(prelude=PRELUDE, code="""
        d = z.Presentation().document_properties
        d.set_custom_property_value("kept", 1)
        for copy in (d.clone_t(), d.clone()):
            copied = copy.contains_custom_property("kept")
            copy.set_custom_property_value("own", 2)
            copy.remove_custom_property("kept")
            print(copied, d.count_of_custom_properties, d.get_custom_property_name(0), copy.get_custom_property_name(0))
    """).stdout.splitlines()
    assert out == ["True 1 kept own"] * 2


def test_overloads_match_keywords_and_positions_as_the_argument_parser_does(build):
    # Each call: the overload it reaches, or the message list (one message for every overload).
    out = build.run(prelude=PRELUDE, code="""
        d = z.DocumentProperties()
        calls()
        for call in (lambda: d.set_custom_property_value(name="n", value=5),
                     lambda: d.set_custom_property_value(value=True, name="b"),
                     lambda: d.set_custom_property_value("f", value=2.5),
                     lambda: d.set_custom_property_value("n", 2**40),
                     lambda: d.set_custom_property_value("n", val=1),
                     lambda: d.set_custom_property_value("n", 1, name="x"),
                     lambda: d.set_custom_property_value(value=1),
                     lambda: d.contains_custom_property(nme="n"),
                     lambda: d.get_custom_property_value("n", (1,))):
            result = attempt(call)
            print(" ".join(calls()) or result)
    """).stdout.splitlines()
    assert out[:4] == ["call_001_SetCustomPropertyValue('n', 5)", "call_000_SetCustomPropertyValue('b', True)",
                       "call_004_SetCustomPropertyValue('f', Single)",
                       # Too big for the Int32 overload: the Single overload takes it.
                       "call_004_SetCustomPropertyValue('n', Single)"]
    set_name = "set_custom_property_value()"
    assert out[4] == "TypeError: " + str([f"{set_name} missing required argument 'value' (pos 2)"] * 6)
    assert out[5] == "TypeError: " + str([f"{set_name} takes at most 2 arguments (3 given)"] * 6)
    assert out[6] == "TypeError: " + str([f"{set_name} missing required argument 'name' (pos 1)"] * 6)
    assert out[7] == f"TypeError: {missing_argument('contains_custom_property', 'name', 1)}"
    assert out[8] == "TypeError: " + str(["argument should be empty list or list contains default value, not 'tuple'"] * 6)


def test_integers_wider_than_32_bits_keep_their_exact_value(build):
    # An int that Int32 refuses goes to Single or Double only where that type holds it exactly;
    # one that neither holds is refused rather than rounded.
    out = build.run(prelude=PRELUDE, code="""
        d = z.DocumentProperties()
        calls()
        for name, value in (("single", 2**40), ("double", 2**40 + 1), ("far", 2**70), ("none", 2**60 + 1)):
            print(attempt(lambda: d.set_custom_property_value(name, value)), calls())
        box = [2**40 + 1]
        d.get_custom_property_value("double", box)
        print(box[0] == 2**40 + 1, calls())
    """).stdout.splitlines()
    assert out == [
        "None [\"call_004_SetCustomPropertyValue('single', Single)\"]",
        "None [\"call_005_SetCustomPropertyValue('double', Double)\"]",
        "None [\"call_004_SetCustomPropertyValue('far', Single)\"]",
        "TypeError: [\"can't build bool from 'int'\", \"value too big to convert to 'Int32'\", "
        "\"can't build DateTime from 'int'\", \"can't build String from 'int'\", "
        "\"value cannot be held exactly by 'Single'\", \"value cannot be held exactly by 'Double'\"] []",
        "True [\"call_005_GetCustomPropertyValue('double', Double)\"]",
    ]


def test_floats_keep_their_exact_value_and_read_back_through_a_float_list(build):
    # A float reaches Single only where Single holds it exactly; any other goes to Double. A float
    # list reads through the Double overload, which gives Single and Double values alike exactly.
    out = build.run(prelude=PRELUDE, code="""
        import math
        d = z.DocumentProperties()
        values = [0.5, 1.25, float("inf"), float("-inf"), float("nan"), 0.1, 1e300, 2.2e-311, -3.4e38]
        calls()
        for k, value in enumerate(values):
            d.set_custom_property_value(str(k), value)
        print([e.split("(")[0][5:8] for e in calls()])
        for k, value in enumerate(values):
            for first in (0.0, 0.1, 2**40 + 1):
                box = [first]
                d.get_custom_property_value(str(k), box)
                assert type(box[0]) is float and (box[0] == value or math.isnan(value) and math.isnan(box[0])), (k, first, box)
        print(set(e.split("(")[0] for e in calls()))
        print(attempt(lambda: d.get_custom_property_value("0", [2**60 + 1])))
        print(attempt(lambda: d.get_custom_property_value("0", [0])))
    """).stdout.splitlines()
    assert out[0] == str(["004", "004", "004", "004", "004", "005", "005", "005", "005"])
    assert out[1] == str({"call_005_GetCustomPropertyValue"})
    assert out[2] == ("TypeError: [\"can't build bool from 'int'\", \"value too big to convert to 'Int32'\", "
                      "\"can't build DateTime from 'int'\", \"can't build String from 'int'\", "
                      "\"value cannot be held exactly by 'Single'\", \"value cannot be held exactly by 'Double'\"]")
    # An int asks for an Int32 value: the stored Single is not one.
    assert out[3] == "RuntimeError: Proxy error(System.InvalidCastException): The custom property '0' holds a Single."


def test_custom_properties_keep_their_order_and_values_through_removals_clears_and_copies(build):
    # Names found by their place: after a removal, a clear, a copy and a reopening each name reads
    # its own value, the names keep the order they were first set in, and a copy is its own.
    out = build.run(prelude=PRELUDE, code="""
        from decks import reloaded
        p = z.Presentation()
        d = p.document_properties
        for i, name in enumerate("abcde"):
            d.set_custom_property_value(name, i)
        d.remove_custom_property("b")
        d.set_custom_property_value("d", 30)
        d.set_custom_property_value("f", 5)
        copy = d.clone()
        copy.set_custom_property_value("a", 100)
        copy.remove_custom_property("c")
        def value(props, name):
            box = [0]
            props.get_custom_property_value(name, box)
            return box[0]
        def shown(props):
            names = [props.get_custom_property_name(i) for i in range(props.count_of_custom_properties)]
            return names, [value(props, n) for n in names], props.contains_custom_property("b")
        print(shown(d), shown(copy), shown(reloaded(p).document_properties) == shown(d))
        d.clear_custom_properties()
        d.set_custom_property_value("e", 7)
        print(shown(d), d.remove_custom_property("a"), attempt(lambda: value(d, "a")).split(":")[0])
    """).stdout.splitlines()
    assert out == [
        "(['a', 'c', 'd', 'e', 'f'], [0, 2, 30, 4, 5], False) (['a', 'd', 'e', 'f'], [100, 30, 4, 5], False) True",
        "(['e'], [7], False) False RuntimeError",
    ]
