"""The stops of a gradient: the stop and stop collection classes, their interfaces and their
effective views as Python sees them, stops added in every colour form, inserted and removed and
read back in effect, the sequence protocol of the collections, the overloads' refusals, and the
host states."""
import pytest

import probe

PRELUDE = """
import probe
from probe import attempt
import zelkor.zeduva as z
from zelkor.pictura import Color
import decks
presentation, slide, new_shape = decks.rectangles()
def new_gradient():
    return decks.filled(new_shape(), z.FillType.GRADIENT)
def stops_in_effect(fill):
    return fill.get_effective().gradient_format.gradient_stops
def calls(f):
    return probe.calls(f, form="member")
RED, BLUE = Color(0xFFFF0000), Color(0xFF0000FF)
"""

NAMES = ["GradientStop", "IGradientStop", "GradientStopCollection", "IGradientStopCollection",
         "GradientStopEffectiveData", "IGradientStopEffectiveData", "GradientStopCollectionEffectiveData",
         "IGradientStopCollectionEffectiveData"]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for name in {NAMES!r}:
            T = getattr(z, name)
            sets = probe.interface_sets(T)
            print(name, T.__base__.__name__, sets[0], sets[0] == sets[1], attempt(T))
            print([n for n in vars(T) if not n.startswith("_")])
        fill = new_gradient()
        stops = fill.gradient_format.gradient_stops
        stop = stops.add(0.5, RED)
        print(type(stop).__name__, type(stop.color).__name__, stop.slide == slide, stop.presentation == presentation,
              stops.slide == slide, type(stops.as_i_collection).__name__, type(stops.as_i_enumerable).__name__)
        e = stops_in_effect(fill)
        print(type(e).__name__, type(e[0]).__name__, type(e.as_i_collection).__name__,
              type(e.as_i_enumerable).__name__, attempt(lambda: e.add))
    """).stdout.splitlines()
    none = "TypeError: type has no available constructor"
    components = ["IPresentationComponent", "ISlideComponent"]
    views = ["_IColWrapper", "_IterableWrapper"]
    read = ["contains", "count", "copy"]
    edits = ["add", "insert", "remove_at", "clear"]
    assert out == [
        f"GradientStop PVIObject {['IGradientStop'] + components} True {none}",
        "['get_type', 'position', 'color', 'slide', 'presentation']",
        f"IGradientStop object [] True {none}",
        "['get_type', 'position', 'color']",
        f"GradientStopCollection PVIObject {['IGradientStopCollection'] + components + views} True {none}",
        str(read + edits + ["get_type", "length", "slide", "presentation", "as_i_collection", "as_i_enumerable"]),
        f"IGradientStopCollection object {views} True {none}",
        str(read + edits + ["get_type", "length", "as_i_collection", "as_i_enumerable"]),
        f"GradientStopEffectiveData object ['IGradientStopEffectiveData'] True {none}",
        "['get_type', 'position', 'color']",
        f"IGradientStopEffectiveData object [] True {none}",
        "['get_type', 'position', 'color']",
        f"GradientStopCollectionEffectiveData object {['IGradientStopCollectionEffectiveData'] + views} True {none}",
        str(read + ["get_type", "length", "as_i_collection", "as_i_enumerable"]),
        f"IGradientStopCollectionEffectiveData object {views} True {none}",
        str(read + ["get_type", "length", "as_i_collection", "as_i_enumerable"]),
        "GradientStop ColorFormat True True True GradientStopCollection GradientStopCollection",
        "GradientStopCollectionEffectiveData GradientStopEffectiveData GradientStopCollectionEffectiveData "
        "GradientStopCollectionEffectiveData AttributeError: 'zelkor.zeduva.GradientStopCollectionEffectiveData' "
        "object has no attribute 'add'",
    ]


def test_stops_are_added_in_every_colour_form_inserted_and_removed(build):
    # The colour's keyword picks the form; a positional colour goes to the first form whose
    # converter takes it. The stops in effect give each stop's colour as a drawing colour.
    out = build.run(prelude=PRELUDE, code="""
        P, S = z.PresetColor, z.SchemeColor
        for view in (lambda c: c, lambda c: z.IGradientStopCollection._cast_to(c).value):
            fill = new_gradient()
            stops = view(fill.gradient_format.gradient_stops)
            added = [stops.add(0.5, RED), stops.add(position=0.75, preset_color=P.ALICE_BLUE),
                     stops.add(1, S.ACCENT1), stops.add(0.25, P.LIGHT_GOLDENROD_YELLOW)]
            print(type(stops).__name__, [type(s).__name__ for s in added])
            print(stops.insert(0, 0, BLUE), stops.insert(index=1, position=0.1, scheme_color=S.TEXT1),
                  stops.insert(2, 0.2, P.NOT_DEFINED))
            print([(s.position, s.color) for s in stops_in_effect(fill)])
            stops.remove_at(1)
            stops.remove_at(index=-1 + len(stops))
            print([s.position for s in stops], [s.position for s in stops_in_effect(fill)])
            stops[0].position = 0.1
            print(stops[0].position, stops_in_effect(fill)[0].position)
            stops.clear()
            print(len(stops), len(stops_in_effect(fill)))
    """).stdout.splitlines()
    def road(collection):
        return [
            f"{collection} ['GradientStop', 'GradientStop', 'GradientStop', 'GradientStop']",
            "None None None",
            "[(0.0, Color(argb=0xFF0000FF)), (0.10000000149011612, Color(argb=0xFF000000)), "
            "(0.20000000298023224, Color(argb=0x00000000)), (0.5, Color(argb=0xFFFF0000)), "
            "(0.75, Color(argb=0xFFF0F8FF)), (1.0, Color(argb=0xFF2E6FAC)), (0.25, Color(argb=0xFFFAFAD2))]",
            "[0.0, 0.20000000298023224, 0.5, 0.75, 1.0] [0.0, 0.20000000298023224, 0.5, 0.75, 1.0]",
            "0.10000000149011612 0.10000000149011612",
            "0 0",
        ]
    assert out == road("GradientStopCollection") + road("IGradientStopCollection")


def test_the_collections_are_read_only_sequences(build):
    # The stops and the stops in effect alike: one negative adjustment, slices as Python lists,
    # the interop collection's length, membership, concatenation and repetition.
    out = build.run(prelude=PRELUDE, code="""
        fill = new_gradient()
        stops = fill.gradient_format.gradient_stops
        for position in (0, 0.25, 0.5, 0.75, 1):
            stops.add(position, RED)
        for c in (stops, stops_in_effect(fill)):
            n = len(c)
            print(n, c.length, c[-1].position, [s.position for s in c[1:3]], [s.position for s in c[::-1]], c[5:2])
            print(attempt(lambda: c[n]), "|", attempt(lambda: c[-n - 1]), "|", attempt(lambda: c["a"]))
            def assign(): c[0] = c[1]
            def delete(): del c[0]
            print(attempt(assign), "|", attempt(delete))
            total, twice = c + [None], c * 2
            print(type(total).__name__, len(total), total[-1], len(twice), c * 0, c * -1,
                  [s.position for s in c.copy()] == [s.position for s in c])
            print(c[0] in c, c.contains(c[1]), c.count(c[2]), None in c, type(c.as_i_collection).__name__,
                  [type(s).__name__ for s in c][:1])
        stops.clear()
        print(stops[:], stops_in_effect(fill)[::2])
    """).stdout.splitlines()
    def sequence(collection, element):
        return [
            f"5 5 1.0 [0.25, 0.5] [1.0, 0.75, 0.5, 0.25, 0.0] []",
            "IndexError: list index out of range | IndexError: list index out of range | "
            "TypeError: list indices must be integers or slices, not str",
            f"TypeError: 'zelkor.zeduva.{collection}' object does not support item assignment | "
            f"TypeError: 'zelkor.zeduva.{collection}' object doesn't support item deletion",
            "list 6 None 10 [] [] True",
            f"True True 1 False {collection} ['{element}']",
        ]
    assert out == (sequence("GradientStopCollection", "GradientStop")
                   + sequence("GradientStopCollectionEffectiveData", "GradientStopEffectiveData") + ["[] []"])


def test_refusals_of_the_overloads_and_setters(build):
    out = build.run(prelude=PRELUDE, code="""
        fill = new_gradient()
        stops = fill.gradient_format.gradient_stops
        stop = stops.add(0.5, RED)
        e = stops_in_effect(fill)
        for call in (lambda: stops.add(0.5), lambda: stops.add(0.5, 1, 2), lambda: stops.add(True, RED),
                     lambda: stops.add(0.5, preset_color=z.SchemeColor.ACCENT1),
                     lambda: stops.insert(True, 0.5, RED), lambda: stops.insert(2**31, 0.5, RED),
                     lambda: stops.remove_at(True), lambda: stops.remove_at(2**31),
                     lambda: stops.insert(9, 0.5, RED), lambda: stops.remove_at(9),
                     lambda: setattr(stop, "position", True), lambda: setattr(stop, "position", 1),
                     lambda: delattr(stop, "position"), lambda: setattr(stop, "color", None),
                     lambda: setattr(e[0], "color", RED), lambda: setattr(e[0], "position", 0.5)):
            print(*calls(call))
        print(len(stops), stop.position)
    """).stdout.splitlines()
    missing = ["add() missing required argument '{}' (pos 2)".format(k) for k in ("color", "preset_color", "scheme_color")]
    three = ["add() takes at most 2 arguments (3 given)"] * 3
    single = ["can't build 'Single' from 'bool'"] * 3
    wrong_enum = "can't build PresetColor value from 'SchemeColor'"
    insert_bool = ["can't build 'Int32' from 'bool'"] * 3
    insert_big = ["value too big to convert to 'Int32'"] * 3
    read_only = "AttributeError: attribute '{}' of 'zelkor.zeduva.{}' objects is not writable []"
    assert out == [
        f"TypeError: {missing} []",
        f"TypeError: {three} []",
        f"TypeError: {single} []",
        f"TypeError: {[missing[0], wrong_enum, missing[2]]} []",
        f"TypeError: {insert_bool} []",
        f"TypeError: {insert_big} []",
        "TypeError: can't build 'Int32' from 'bool' []",
        "OverflowError: value too big to convert to 'Int32' []",
        "RuntimeError: Proxy error(System.ArgumentOutOfRangeException): Index must be within the bounds of the List. "
        "(Parameter 'index') ['call_000_Insert(9, Single, Color)']",
        "RuntimeError: Proxy error(System.ArgumentOutOfRangeException): Index was out of range. Must be non-negative "
        "and less than the size of the collection. (Parameter 'index') ['call_000_RemoveAt(9)']",
        "TypeError: can't build 'Single' from 'bool' []",
        "None ['set_Position(Single)']",
        "TypeError: can't delete the 'position' attribute of 'zelkor.zeduva.GradientStop' objects []",
        read_only.format("color", "GradientStop"),
        read_only.format("color", "GradientStopEffectiveData"),
        read_only.format("position", "GradientStopEffectiveData"),
        "1 1.0",
    ]


STOP, STOP_INTERFACE = "WrpCs_Gradient_2CA25BB7", "WrpCs_IGradien_4DEF136D"
STOPS, STOPS_INTERFACE = "WrpCs_Gradient_92333B83", "WrpCs_IGradien_53A63455"
EFFECTIVE, EFFECTIVE_INTERFACE = "WrpCs_Gradient_815B76EE", "WrpCs_IGradien_8885314B"
IN_EFFECT, IN_EFFECT_INTERFACE = "WrpCs_Gradient_8F416BA3", "WrpCs_IGradien_D6E25A3C"
# refused entry: per type of NAMES, None when it can be made, else (wrapper, entry, referenced)
BINDING_CASES = [
    ((STOP, "set_Position"), [(STOP, "set_Position", False)] + [None] * 7),
    # The stop does not ask its interface, nor the effective stop its own.
    ((STOP_INTERFACE, "get_Color"), [None, (STOP_INTERFACE, "get_Color", False)] + [None] * 6),
    ((STOPS, "btp_SqGetItemNoCheck"), [None, None, (STOPS, "btp_SqGetItemNoCheck", False)] + [None] * 5),
    ((STOPS_INTERFACE, "get_AsIEnumerable"),
     [None, None, (STOPS_INTERFACE, "get_AsIEnumerable", True), (STOPS_INTERFACE, "get_AsIEnumerable", False)]
     + [None] * 4),
    ((EFFECTIVE, "btp_IsAssignable"), [None] * 4 + [(EFFECTIVE, "btp_IsAssignable", False)] + [None] * 3),
    ((EFFECTIVE_INTERFACE, "get_Color"), [None] * 5 + [(EFFECTIVE_INTERFACE, "get_Color", False), None, None]),
    ((IN_EFFECT, "btp_SqGetItem"), [None] * 6 + [(IN_EFFECT, "btp_SqGetItem", False), None]),
    ((IN_EFFECT_INTERFACE, "get_AsICollection"),
     [None] * 6 + [(IN_EFFECT_INTERFACE, "get_AsICollection", True), (IN_EFFECT_INTERFACE, "get_AsICollection", False)]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    assert probe.host_states(build, NAMES, [refused]) == probe.binding_outcomes(outcomes)


def test_the_collections_ask_the_enumeration_of_their_elements(build):
    out = probe.enumeration_states(build, NAMES, ["4DEF136D", "8885314B"])
    first, second = probe.enumeration_missing("4DEF136D"), probe.enumeration_missing("8885314B")
    assert out == ["None", "None", first, first, "None", "None", second, second]
