"""The external resource resolvers of the importing namespace: the two library resolvers made from
Python, their URI resolution and the streams they open, the resolver interface's conversions where
the root takes and gives a resolver, and the types' tables and bindings."""
import pytest

import module_checks
import binding_checks
import probe
from module_checks import type_error
from probe import BUILT_INS, CLASS_TAIL, INTERFACE_TAIL

METHODS = ["resolve_uri", "get_entity"]
ENTRIES = ["call_000_ResolveUri", "call_000_GetEntity"]
# (type, own name of its binding class, members in table order, entries in binding order)
SURFACES = [
    ("ExternalResourceResolver", "WrpCs_External_5077691F", METHODS + BUILT_INS,
     ["ctor_000_ExternalResourceResolver"] + ENTRIES + CLASS_TAIL),
    ("HtmlExternalResolver", "WrpCs_HtmlExte_4F8D1CAF", METHODS + BUILT_INS + ["as_i_external_resource_resolver"],
     ["ctor_000_HtmlExternalResolver"] + ENTRIES + CLASS_TAIL),
    ("IExternalResourceResolver", "WrpCs_IExterna_4973DF85", METHODS + BUILT_INS, ENTRIES + INTERFACE_TAIL),
    ("IHtmlExternalResolver", "WrpCs_IHtmlExt_D6EB29B3", METHODS + BUILT_INS + ["as_i_external_resource_resolver"],
     ["get_AsIExternalResourceResolver"] + INTERFACE_TAIL),
]
NAMES = [s[0] for s in SURFACES]

PRELUDE = """
import zelkor.zeduva as z
from probe import attempt
i = z.importing
"""


def test_the_types_as_python_sees_them(build):
    out = probe.type_surfaces(build, NAMES, "zelkor.zeduva.importing")
    none = "TypeError: type has no available constructor"
    assert out == [
        f"object ['IExternalResourceResolver'] True ExternalResourceResolver {METHODS + ['get_type']}",
        f"object ['IExternalResourceResolver', 'IHtmlExternalResolver'] True HtmlExternalResolver "
        f"{METHODS + ['get_type', 'as_i_external_resource_resolver']}",
        f"object [] True {none} {METHODS + ['get_type']}",
        f"object ['IExternalResourceResolver'] True {none} {METHODS + ['get_type', 'as_i_external_resource_resolver']}",
    ]
    tables = build.run(prelude=PRELUDE, code=f"""
        print(sorted(n for n in vars(i) if not n.startswith("__")))
        for name in {NAMES!r}:
            T = getattr(i, name)
            print([n for n in vars(T) if not n.startswith("__") and not n.startswith("_zelkor") and not n.endswith("_interfaces")],
                  vars(T)["_zelkor_clr_host"], vars(T)["_zelkor_clr_castable_obj"])
    """).stdout.splitlines()
    assert tables == [str(sorted(NAMES))] + [f"{members} None None" for _, _, members, _ in SURFACES]


test_each_binding_stops_at_its_first_missing_entry_in_binding_order = binding_checks.stop_test(
    "zelkor.zeduva.importing", "WrpNs_Import",
    [(name, wrapper, entries) for name, wrapper, _, entries in SURFACES])


def test_the_html_types_ask_only_the_interface_they_use(build):
    # The HTML resolver asks its interface, which asks the general one; the general resolver asks nothing.
    html = ("WrpNs_Import.WrpCs_IHtmlExt_D6EB29B3", "btp_IsAssignable")
    general = ("WrpNs_Import.WrpCs_IExterna_4973DF85", "btp_IsAssignable")
    assert probe.host_states(build, NAMES, [html], "zelkor.zeduva.importing") == probe.binding_outcomes(
        [None, html + (True,), None, html + (False,)])
    assert probe.host_states(build, NAMES, [general], "zelkor.zeduva.importing") == probe.binding_outcomes(
        [None, None, general + (False,), general + (True,)])


# (base URI, relative URI, what resolving gives)
RESOLUTIONS = [
    ("file:///data/deck/page.html", "img/a.png", "file:///data/deck/img/a.png"),
    ("file:///data/deck/", "../b.svg", "file:///data/b.svg"),
    ("http://example.org/x/y.html", "z.css?v=1", "http://example.org/x/z.css?v=1"),
    ("https://example.org/a/", "/root.css", "https://example.org/root.css"),
    ("file:///data/deck/", "/etc/b.png", "file:///etc/b.png"),
    (None, "/data/c.png", "file:///data/c.png"),
    (None, "https://example.org/c.png", "https://example.org/c.png"),
    ("file:///data/", "http://example.org/d.png", "http://example.org/d.png"),
    (None, "c.png", "RuntimeError: Proxy error(System.ArgumentException): A relative URI needs a base URI. (Parameter 'base_uri')"),
    ("file:///data/", None, "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'relative_uri')"),
    ("file:///data/", 5, "TypeError: can't build String from 'int'"),
    (b"file:///", "c", "TypeError: can't build String from 'bytes'"),
]


def test_both_resolvers_resolve_uris_through_class_and_interface(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for r in (i.ExternalResourceResolver(), i.HtmlExternalResolver()):
            view = i.IExternalResourceResolver._cast_to(r).value
            for base, relative, _ in {RESOLUTIONS!r}:
                got = attempt(lambda: r.resolve_uri(base, relative))
                print(got, got == attempt(lambda: view.resolve_uri(base_uri=base, relative_uri=relative)))
    """).stdout.splitlines()
    assert out == [f"{expected} True" for _, _, expected in RESOLUTIONS] * 2


def test_get_entity_opens_the_file_behind_an_absolute_uri(build, tmp_path):
    picture = tmp_path / "a b.png"
    picture.write_bytes(b"\x89PNG-bytes")
    out = build.run(prelude=PRELUDE, code=f"""
        import pathlib
        uri = pathlib.Path({str(picture)!r}).as_uri()
        for r in (i.ExternalResourceResolver(), i.HtmlExternalResolver()):
            h = i.IHtmlExternalResolver._cast_to(r).value if isinstance(r, i.HtmlExternalResolver) else r
            with h.get_entity(r.resolve_uri(uri, "a%20b.png")) as stream:
                print(type(stream).__name__, stream.read())
            print(h.get_entity(uri + ".missing"), h.get_entity("http://example.org/a.png"))
            print(attempt(lambda: h.get_entity(None)), attempt(lambda: h.get_entity(1.5)))
            print(attempt(lambda: h.get_entity()))
    """).stdout.splitlines()
    assert out[:4] == [
        "_StreamWrapper b'\\x89PNG-bytes'", "None None",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'absolute_uri') "
        "TypeError: can't build String from 'float'",
        out[3],
    ]
    assert out[3].startswith("TypeError: ") and "absolute_uri" in out[3]
    assert out[4:] == out[:4]


def test_the_root_takes_and_gives_resolvers_through_the_interface(build):
    out = build.run(prelude=PRELUDE, code="""
        class Lookalike:
            def resolve_uri(self, base_uri, relative_uri): return relative_uri
            def get_entity(self, absolute_uri): return None
        for r in (i.ExternalResourceResolver(), i.HtmlExternalResolver(), None):
            image = z.SvgImage("<svg/>", r, "file:///data/")
            got = image.external_resource_resolver
            print(type(got).__name__, got == r)
        h = i.HtmlExternalResolver()
        up = h.as_i_external_resource_resolver
        print(type(up).__name__, up == h, type(i.IHtmlExternalResolver._cast_to(h).value.as_i_external_resource_resolver).__name__)
        print(attempt(lambda: z.SvgImage("<svg/>", Lookalike(), "file:///data/"))[-70:])
        print(attempt(lambda: i.IExternalResourceResolver()), attempt(lambda: i.IHtmlExternalResolver()))
        print(attempt(lambda: i.HtmlExternalResolver(h)))
        for T in (i.IExternalResourceResolver, i.IHtmlExternalResolver):
            print(attempt(lambda: T._reinterpret_obj(h)))
        print(attempt(lambda: setattr(h, "as_i_external_resource_resolver", None))[:15])
    """).stdout.splitlines()
    assert out == [
        "ExternalResourceResolver True",
        "HtmlExternalResolver True",
        "NoneType True",
        "HtmlExternalResolver True HtmlExternalResolver",
        "\"can't build IExternalResourceResolver value from 'Lookalike'\", \"can't build Stream from 'str'\"]"[-70:],
        "TypeError: type has no available constructor TypeError: type has no available constructor",
        "TypeError: HtmlExternalResolver() takes at most 0 arguments (1 given)",
        "TypeError: cannot convert from  'zelkor.zeduva.importing.HtmlExternalResolver' to "
        "'zelkor.zeduva.importing.IExternalResourceResolver'",
        "TypeError: cannot convert from  'zelkor.zeduva.importing.HtmlExternalResolver' to "
        "'zelkor.zeduva.importing.IHtmlExternalResolver'",
        "AttributeError:",
    ]


MODULE = "zelkor.zeduva.importing"
FAILURES = [
    ("create", MODULE, [("ImportError", f"Module initialization internal error (-1003) <{MODULE}>")]),
    ("ready", f"{MODULE}.HtmlExternalResolver", [type_error(-1015, f"{MODULE}.HtmlExternalResolver")]),
    ("additional", f"{MODULE}.HtmlExternalResolver", [type_error(-1017, f"{MODULE}.HtmlExternalResolver")]),
    ("implicit", f"{MODULE}.IHtmlExternalResolver", [type_error(-1018, f"{MODULE}.IHtmlExternalResolver")]),
    ("host", f"{MODULE}.IExternalResourceResolver", [type_error(-1016, f"{MODULE}.IExternalResourceResolver")]),
    ("castable", f"{MODULE}.ExternalResourceResolver", [type_error(-1021, f"{MODULE}.ExternalResourceResolver")]),
    ("add", f"{MODULE}.IHtmlExternalResolver", [type_error(-1014, MODULE, f"{MODULE}.IHtmlExternalResolver")]),
]


@pytest.mark.fresh_process
def test_the_initialisation_readies_in_registration_order_and_fails_with_the_modules_names(build):
    out, expected = module_checks.failing_steps(build, module_checks.prelude(MODULE), FAILURES, """
        print(load().importing.IHtmlExternalResolver.__name__)
    """, first="""
        os.environ["ZELKOR_INIT_FAULT"] = "ready:zelkor.zeduva.importing.IHtmlExternalResolver"
        import_failure()
        print(readied())
    """)
    assert out == [str(NAMES[:3])] + expected + ["IHtmlExternalResolver"]
