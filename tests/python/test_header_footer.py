"""The header and footer managers: the six types as Python sees them (names, bases, interface sets,
their tables, no constructor), the refusals of their arguments before anything reaches the managed
side, and which bindings each type's host state asks."""
import pytest

import probe

NAMES = ["BaseHeaderFooterManager", "IBaseHeaderFooterManager", "BaseSlideHeaderFooterManager",
         "IBaseSlideHeaderFooterManager", "BaseHandoutNotesSlideHeaderFooterManager",
         "IBaseHandoutNotesSlideHeaderFooterManag"]
PRELUDE = f"NAMES = {NAMES!r}\n" + """
import zelkor.zeduva as z
from probe import attempt, chain, recorded
BUILTINS = {"get_type", "_type_of", "_cast_to", "_cast_from", "_reinterpret_obj", "_cast_as", "_is_assignable"}
"""

SLIDE_METHODS = ["set_footer_visibility", "set_slide_number_visibility", "set_date_time_visibility",
                 "set_footer_text", "set_date_time_text"]
SLIDE_FLAGS = ["is_footer_visible", "is_slide_number_visible", "is_date_time_visible"]
HEADER_METHODS = ["set_header_visibility", "set_header_text"]
TO_BASE = "as_i_base_header_footer_manager"
TO_SLIDE = "as_i_base_slide_header_footer_manager"

# type: (Python base, both interface sets, own methods, properties), in table order
TYPES = {
    "BaseHeaderFooterManager": ("object", ["IBaseHeaderFooterManager"], [], []),
    "IBaseHeaderFooterManager": ("object", None, [], []),
    "BaseSlideHeaderFooterManager": ("BaseHeaderFooterManager", ["IBaseHeaderFooterManager"], SLIDE_METHODS,
                                     SLIDE_FLAGS),
    "IBaseSlideHeaderFooterManager": ("object", ["IBaseHeaderFooterManager"], SLIDE_METHODS,
                                      SLIDE_FLAGS + [TO_BASE]),
    "BaseHandoutNotesSlideHeaderFooterManager": (
        "BaseSlideHeaderFooterManager",
        ["IBaseHandoutNotesSlideHeaderFooterManag", "IBaseHeaderFooterManager", "IBaseSlideHeaderFooterManager"],
        HEADER_METHODS, ["is_header_visible", TO_SLIDE, TO_BASE]),
    "IBaseHandoutNotesSlideHeaderFooterManag": (
        "object", ["IBaseHeaderFooterManager", "IBaseSlideHeaderFooterManager"],
        HEADER_METHODS + SLIDE_METHODS, ["is_header_visible", TO_SLIDE] + SLIDE_FLAGS + [TO_BASE]),
}


def members(name):
    """The methods and properties of a type, its base's included."""
    base, _, methods, properties = TYPES[name]
    if base == "object":
        return methods, properties
    inherited = members(base)
    return methods + inherited[0], properties + inherited[1]


def test_the_six_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for name in NAMES:
            T = getattr(z, name)
            own = vars(T)
            sets = [sorted(t.__name__ for t in own[s]) if s in own else None
                    for s in ("_additional_interfaces", "_implicit_interfaces")]
            methods = [n for n, v in own.items() if type(v).__name__ == "method_descriptor" and n not in BUILTINS]
            properties = [n for n, v in own.items() if type(v).__name__ == "getset_descriptor"]
            print(repr((T.__module__ + "." + T.__qualname__, T.__bases__[0].__name__, sets[0], sets[0] == sets[1],
                        methods, properties, BUILTINS <= set(own), attempt(T), attempt(lambda: T(1)))))
        print(hasattr(z, "IBaseHandoutNotesSlideHeaderFooterManager"))
    """).stdout.splitlines()
    refused = "TypeError: type has no available constructor"
    assert out[:-1] == [repr((f"zelkor.zeduva.{name}", base, sets, True, methods, properties, True, refused, refused))
                        for name, (base, sets, methods, properties) in TYPES.items()]
    # The interface's name is cut to 39 letters; there is nothing under the full one.
    assert out[-1] == "False"


def test_arguments_are_refused_before_the_managed_side(build):
    # An object made by __new__ holds no managed object: an argument that converts reaches the test
    # of the handle, one that does not fails with the converter's or the parser's message.
    out = build.run(prelude=PRELUDE, code="""
        cases = [
            ("set_footer_visibility", (1,), {}), ("set_slide_number_visibility", (None,), {}),
            ("set_date_time_visibility", (), {"is_visible": True}), ("set_footer_visibility", (), {"visible": True}),
            ("set_footer_text", (b"x",), {}), ("set_date_time_text", ("a", "b"), {}),
            ("set_footer_text", (None,), {}), ("set_date_time_text", (), {"text": ""}),
            ("set_header_visibility", (), {"is_visible": 0}), ("set_header_visibility", (False,), {}),
            ("set_header_text", (3,), {}), ("set_header_text", ("header",), {}),
        ]
        for name in NAMES:
            T = getattr(z, name)
            o = T.__new__(T)
            for method, args, kwargs in cases:
                if hasattr(o, method):
                    result, entries = recorded(lambda: getattr(o, method)(*args, **kwargs), prefix="WrpCs_")
                    print(name, method, result, entries)
            for flag in ("is_footer_visible", "is_header_visible", "as_i_base_header_footer_manager"):
                if hasattr(T, flag):
                    print(name, flag, attempt(lambda: setattr(o, flag, True)))
    """).stdout.splitlines()

    def expected(name):
        empty = f"ValueError: 'zelkor.zeduva.{name}' object is not initialized: it holds no .Net object"
        slide = [
            ("set_footer_visibility", "TypeError: can't build bool from 'int'"),
            ("set_slide_number_visibility", "TypeError: can't build bool from 'NoneType'"),
            ("set_date_time_visibility", empty),
            ("set_footer_visibility", "TypeError: set_footer_visibility() missing required argument 'is_visible' "
                                      "(pos 1)"),
            ("set_footer_text", "TypeError: can't build String from 'bytes'"),
            ("set_date_time_text", "TypeError: set_date_time_text() takes at most 1 argument (2 given)"),
            ("set_footer_text", empty), ("set_date_time_text", empty),
        ]
        header = [("set_header_visibility", "TypeError: can't build bool from 'int'"),
                  ("set_header_visibility", empty), ("set_header_text", "TypeError: can't build String from 'int'"),
                  ("set_header_text", empty)]
        methods, properties = members(name)
        calls = (slide if "set_footer_text" in methods else []) + (header if "set_header_text" in methods else [])
        flags = [f for f in ("is_footer_visible", "is_header_visible", TO_BASE) if f in properties]
        # An inherited property is the base's own descriptor, and names the base.
        owners = [name if flag in TYPES[name][3] else TYPES[name][0] for flag in flags]
        return ([f"{name} {method} {result} []" for method, result in calls] +
                [f"{name} {flag} AttributeError: attribute '{flag}' of 'zelkor.zeduva.{owner}' objects is not writable"
                 for flag, owner in zip(flags, owners)])

    assert out == [line for name in TYPES for line in expected(name)]


WRAPPERS = {
    "BaseHeaderFooterManager": "WrpCs_BaseHead_6E43186A",
    "IBaseHeaderFooterManager": "WrpCs_IBaseHea_77EFE24C",
    "BaseSlideHeaderFooterManager": "WrpCs_BaseSlid_3191B50A",
    "IBaseSlideHeaderFooterManager": "WrpCs_IBaseSli_50D72603",
    "BaseHandoutNotesSlideHeaderFooterManager": "WrpCs_BaseHand_F7E3E40A",
    "IBaseHandoutNotesSlideHeaderFooterManag": "WrpCs_IBaseHan_D14A042F",
}
ORDER = list(WRAPPERS)


# refused entries (wrapper, entry): per type in ORDER, None when it can be made, else the failing
# binding (wrapper, entry) and whether it is a referenced one
BINDING_CASES = [
    ([("WrpCs_BaseHead_6E43186A", "btp_CastAs")],
     [("WrpCs_BaseHead_6E43186A", "btp_CastAs", False), None, ("WrpCs_BaseHead_6E43186A", "btp_CastAs", True),
      None, ("WrpCs_BaseHead_6E43186A", "btp_CastAs", True), None]),
    ([("WrpCs_IBaseSli_50D72603", "get_AsIBaseHeaderFooterManager")],
     [None, None, None, ("WrpCs_IBaseSli_50D72603", "get_AsIBaseHeaderFooterManager", False),
      ("WrpCs_IBaseSli_50D72603", "get_AsIBaseHeaderFooterManager", True),
      ("WrpCs_IBaseSli_50D72603", "get_AsIBaseHeaderFooterManager", True)]),
    # The handout class asks the handout interface before the slide interface.
    ([("WrpCs_IBaseSli_50D72603", "btp_TypeOf"), ("WrpCs_IBaseHan_D14A042F", "btp_CastAs")],
     [None, None, None, ("WrpCs_IBaseSli_50D72603", "btp_TypeOf", False),
      ("WrpCs_IBaseHan_D14A042F", "btp_CastAs", True), ("WrpCs_IBaseHan_D14A042F", "btp_CastAs", False)]),
    # The binding stops at the first entry missing in binding order; nothing asks the root interface.
    ([("WrpCs_BaseSlid_3191B50A", "get_IsFooterVisible"), ("WrpCs_BaseSlid_3191B50A", "call_000_SetDateTimeText"),
      ("WrpCs_IBaseHea_77EFE24C", "btp_CastTo")],
     [None, ("WrpCs_IBaseHea_77EFE24C", "btp_CastTo", False), ("WrpCs_BaseSlid_3191B50A", "call_000_SetDateTimeText",
                                                                 False),
      None, ("WrpCs_BaseSlid_3191B50A", "call_000_SetDateTimeText", True), None]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    assert probe.host_states(build, NAMES, refused) == probe.binding_outcomes(outcomes)
