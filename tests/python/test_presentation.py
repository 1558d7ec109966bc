"""The presentation component and the presentation types: members that an interface shares with
the types carrying it (they always reach the declaring interface's entry), interface results
wrapped as the most derived registered type, the context manager, and a failed binding of the
shared interface making every type that carries it unusable."""

PRELUDE = """
import ctypes, probe
import zelkor.zeduva as z
probe.managed("Enable", None, ctypes.c_int)(1)
def entries():
    calls = [e for e in probe.call_record() if e.startswith(("WrpCs_", "Presentation."))]
    probe.managed("Clear", None)()
    return calls
def attempt(f):
    try:
        return f()
    except Exception as e:
        return probe.chain(e)
"""


def test_shared_members_reach_the_declaring_interface(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        entries()
        owner = p.presentation
        print(type(owner).__name__, owner == p, owner is p, hash(owner) == hash(p), entries())
        component = p.as_i_presentation_component
        print(type(component).__name__, type(component.presentation).__name__, entries())
        print(type(owner.as_i_presentation_component.presentation).__name__, entries())
        print(type(p.as_i_disposable).__name__, p.as_i_disposable == p, entries()[0])
        for T in (z.Presentation, z.IPresentation, z.IPresentationComponent):
            d = T.__dict__
            print(T.__name__, [k for k, v in d.items() if type(v).__name__ == "getset_descriptor"],
                  [k for k, v in d.items() if type(v).__name__ == "method_descriptor"][:3],
                  sorted(t.__name__ for t in d.get("_additional_interfaces", ())))
        print(z.Presentation.presentation is z.IPresentation.presentation, attempt(lambda: setattr(p, "presentation", p)))
    """).stdout.splitlines()
    # The class's object answers through the interface's managed class.
    assert out[0] == ("Presentation True False True ['WrpCs_IPresent_E2607843.get_Presentation()']")
    assert out[1] == ("Presentation Presentation ['WrpCs_IPresent_15EC3F5D.get_AsIPresentationComponent()', "
                      "'WrpCs_IPresent_E2607843.get_Presentation()']")
    assert out[2] == ("Presentation ['WrpCs_IPresent_15EC3F5D.get_AsIPresentationComponent()', "
                      "'WrpCs_IPresent_E2607843.get_Presentation()']")
    # An interop upcast comes back as the object's registered type, which lists the interop type.
    assert out[3] == "Presentation True WrpCs_IPresent_15EC3F5D.get_AsIDisposable()"
    assert out[4] == ("Presentation ['current_date_time', 'digital_signatures', 'as_i_disposable', 'as_i_presentation_component', 'presentation'] "
                      "['__enter__', '__exit__', 'join_portions_with_same_formatting'] "
                      "['IPresentation', 'IPresentationComponent', '_IDisposableWrapper']")
    assert out[5] == ("IPresentation ['current_date_time', 'digital_signatures', 'as_i_disposable', 'as_i_presentation_component', 'presentation'] "
                      "['__enter__', '__exit__', 'join_portions_with_same_formatting'] "
                      "['IPresentationComponent', '_IDisposableWrapper']")
    assert out[6] == "IPresentationComponent ['presentation'] ['get_type', '_cast_from'] []"
    # Each type lists the shared function under its own descriptor; none of them has a setter.
    assert out[7].startswith("False [('AttributeError', ")


def test_presentations_are_context_managers(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        entries()
        with p as inside:
            print(inside is p, entries())
        print(entries(), p.current_date_time.year)
        try:
            with p.as_i_presentation_component.presentation:
                raise KeyError("inside")
        except KeyError as e:
            print("propagated", e, entries()[-1])
    """).stdout.splitlines()
    assert out == ["True []", "['Presentation.Dispose'] 2026",
                   "propagated 'inside' Presentation.Dispose"]


def test_a_failed_shared_interface_binding_stops_the_types_that_carry_it(build):
    out = build.run(prelude=PRELUDE, code="""
        for T in (z.IPresentationComponent, z.IPresentation, z.Presentation):
            print(T.__name__, attempt(T))
        print(attempt(lambda: z.Presentation._cast_to(None)))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE="WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_IPresent_E2607843.btp_CastAs")
    ).stdout.splitlines()
    unbound = ("TypeError", "While initializing the host for the 'WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_IPresent_E2607843 "
               "(Assembly=WrpInterop.Zelkor.Zeduva)' type, an error occurred - Method 'btp_CastAs' not found "
               "(error=-2146233069)")
    chained = [("TypeError", "one or more refereced type is not initialized"), unbound]
    assert out == [f"IPresentationComponent {[unbound]}", f"IPresentation {chained}", f"Presentation {chained}",
                   str(chained)]
