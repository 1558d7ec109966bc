"""The chart combination exception classes: plain wrappers of the chart model's exceptions, made
from Python with or without a message (which the managed exception keeps), with the built-ins of
every class wrapper and no Python exception behaviour; a failed binding stops creation unchained."""
from probe import binding_failure
from interpreter_messages import missing_argument

# class: managed wrapper class
CLASSES = {
    "AxesCompositionNotCombinableException": "WrpNs_Charts.WrpCs_AxesComp_00B75CB5",
    "CannotCombine2DAnd3DChartsException": "WrpNs_Charts.WrpCs_CannotCo_4984FF7D",
}
BUILTINS = ["get_type", "_type_of", "_cast_to", "_cast_from", "_reinterpret_obj", "_cast_as", "_is_assignable"]

PRELUDE = """
import zelkor.zeduva as z
from probe import attempt, chain, recorded
c = z.charts
"""


def test_each_class_is_made_with_or_without_a_message(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for name in {list(CLASSES)!r}:
            T = getattr(c, name)
            print(T.__mro__ == (T, object), T.__module__, [k for k in vars(T) if not k.startswith("__")],
                  vars(T)["_zelkor_clr_host"], vars(T)["_zelkor_clr_castable_obj"],
                  hasattr(T, "_additional_interfaces"), hasattr(T, "_implicit_interfaces"))
            print(*recorded(lambda: repr(T()), prefix="WrpCs"))
            print(*recorded(lambda: repr(T("Axes differ")), prefix="WrpCs"))
            print(*recorded(lambda: repr(T(message="Mixed")), prefix="WrpCs"))
            print(repr(T(None)).endswith("was thrown."))
    """).stdout.splitlines()
    for number, (name, wrapper) in enumerate(CLASSES.items()):
        shape, bare, positional, keyword, null = out[5 * number:5 * number + 5]
        full, entry = f"Zelkor.Zeduva.Charts.{name}", f"{wrapper.split('.')[1]}.ctor_00"
        assert shape == f"True zelkor.zeduva.charts {BUILTINS + ['_zelkor_clr_host', '_zelkor_clr_castable_obj']} " \
                        "None None False False"
        assert bare.startswith(f"{full}: ") and bare.endswith(f"combined. ['{entry}0_{name}()']")
        assert positional == f"{full}: Axes differ [\"{entry}1_{name}('Axes differ')\"]"
        assert keyword == f"{full}: Mixed [\"{entry}1_{name}('Mixed')\"]"
        assert null == "True"


def test_refusals_and_what_the_classes_are_not(build):
    out = build.run(prelude=PRELUDE, code="""
        A, B = c.AxesCompositionNotCombinableException, c.CannotCombine2DAnd3DChartsException
        print(attempt(lambda: A(5)))
        print(attempt(lambda: B("a", "b")))
        print(attempt(lambda: B(text="a")))
        def throw():
            raise A()
        print(attempt(throw), issubclass(A, BaseException))
        try:
            class Mine(B):
                pass
        except TypeError as error:
            print(error)
        a, b = A("x"), B()
        print(a == a, a == A("x"), hash(a) == hash(a), A._is_assignable(a), A._is_assignable(b), B._is_assignable(1))
        print(type(a.get_type()).__name__, type(A._type_of()).__name__, a._cast_from(5))
        cast = A._cast_to(a)
        print(cast.status != 0, type(cast.value).__name__, cast.value == a, A._cast_as(b), A._cast_as(None))
        print(attempt(lambda: A._reinterpret_obj(1)))
    """).stdout.splitlines()
    assert out == [
        "TypeError: ['AxesCompositionNotCombinableException() takes at most 0 arguments (1 given)', "
        "\"can't build String from 'int'\"]",
        "TypeError: ['CannotCombine2DAnd3DChartsException() takes at most 0 arguments (2 given)', "
        "'CannotCombine2DAnd3DChartsException() takes at most 1 argument (2 given)']",
        "TypeError: ['CannotCombine2DAnd3DChartsException() takes at most 0 keyword arguments (1 given)', "
        f"\"{missing_argument('CannotCombine2DAnd3DChartsException', 'message', 1)}\"]",
        "TypeError: exceptions must derive from BaseException False",
        "type 'zelkor.zeduva.charts.CannotCombine2DAnd3DChartsException' is not an acceptable base type",
        "True False True True False False",
        "Type Type <CastResult status=0 value=None>",
        "True AxesCompositionNotCombinableException True <CastResult status=0 value=None> "
        "<CastResult status=0 value=None>",
        "TypeError: _reinterpret_obj() expects a .Net Object argument, got a int object",
    ]


def test_a_failed_binding_stops_creation_and_the_guarded_built_ins(build):
    wrapper = CLASSES["CannotCombine2DAnd3DChartsException"]
    refuse = f"WrpNs_Zelkor.WrpNs_Zeduva.{wrapper}.btp_IsAssignable"
    out = build.run(prelude=PRELUDE, code="""
        B = c.CannotCombine2DAnd3DChartsException
        for f in (B, lambda: B("m"), B._type_of, lambda: B._cast_to(None), lambda: B._is_assignable(1)):
            try:
                f()
            except TypeError as error:
                print(chain(error))
        print(repr(c.AxesCompositionNotCombinableException("ok")))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=refuse)).stdout.splitlines()
    failure = str([("TypeError", binding_failure(wrapper, "btp_IsAssignable"))])
    assert out == [failure] * 5 + ["Zelkor.Zeduva.Charts.AxesCompositionNotCombinableException: ok"]
