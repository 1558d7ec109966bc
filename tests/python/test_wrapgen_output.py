"""What the wrapper generator makes of each member kind and value kind: tiny descriptions and the
C++ and C# lines they must give, so that a change to the generator shows its effect here."""
import re

import pytest

import generators

HEAD = "module zelkor.zeduva\nassembly zeduva\nnamespace Zelkor.Zeduva\n"
TYPES = """
enum E 0123ABCD WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_E_01234567
    members A=1
enum N8 0123ABCE WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_N8_01234568
    width SByte
    members A=-1
interface I 11111111 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_I_22222222
    converters py_to_clr clr_to_py
    shared property owner get_Owner -> I
class K 55555555 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_K_66666666
    converters py_to_clr
"""


def write_modules(tmp_path):
    path = tmp_path / "modules.list"
    path.write_text("root zelkor.zeduva 148E3D00\n")
    return path


def generate(tmp_path, body):
    (tmp_path / "d0.zkd").write_text(HEAD + TYPES + body)
    generators.wrapgen("--root", tmp_path, "--cpp-out", tmp_path / "cpp", "--cs-out", tmp_path / "cs",
                       "--modules", write_modules(tmp_path), tmp_path / "d0.zkd", check=True)
    cpp = (tmp_path / "cpp" / "d0.cpp").read_text()
    shapes = {line for unit in (tmp_path / "cpp" / "modules").glob("shapes_*.cpp")
              for line in unit.read_text().splitlines() if line.startswith("template struct")}
    cs = (tmp_path / "cs" / "zeduva" / "d0.cs").read_text()
    return cpp, shapes, cs


def test_each_member_kind_is_a_record_and_a_one_line_function_over_its_shape(tmp_path):
    cpp, shapes, cs = generate(tmp_path, """
class C 33333333 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_C_44444444
    interfaces I
    ctor ctor_000_C (name: str)
    method reset call_000_Reset () -> void
    method scale call_000_Scale (factor: double, mode: E) -> I
    method put call_000_Put (value: bool) -> void reads
    method put call_001_Put (value: int32) -> void
    property title get_Title set_Title -> str
    static LIMIT getsa_Limit -> int32
    uses I.owner
""")
    S, R = "33333333_C", "members_33333333_C"
    for line in [
        # the proxy binds the type's entries in the description's order
        f'const char* const entries_{S}[] = {{"ctor_000_C", "call_000_Reset", "call_000_Scale", "call_000_Put", '
        '"call_001_Put", "get_Title", "set_Title", "getsa_Limit"};',
        f"class PyHost_cs_{S} final : public zk::ApiProxy<8> {{",
        # records: entry, second entry, name (and the parser's, when another), keywords, converters,
        # result, static, shape
        f'    {{spec_{S}, 0, zk::kNoEntry, "__init__", "C", kw_d0_0, cv_d0_0, nullptr, false, &zk::Ctor<zk::Str>::shape}},',
        f'    {{spec_{S}, 2, zk::kNoEntry, "scale", nullptr, kw_d0_1, cv_d0_1, '
        "reinterpret_cast<const void*>(wrpPy_conv_clr_to_py_11111111_I), false, "
        "&zk::Method<zk::Interface, zk::Double, zk::Enum32>::shape},",
        f'    {{spec_{S}, 5, 6, "title", nullptr, zk::kNoKeywords, cv_d0_0, nullptr, false, nullptr}},',
        'const char* const kw_d0_1[] = {"factor", "mode", nullptr};',
        "const zk::ParseConverter cv_d0_1[] = {reinterpret_cast<zk::ParseConverter>(fn_conv_py_float_to_clr_double), "
        "reinterpret_cast<zk::ParseConverter>(wrpPy_conv_py_to_clr_0123ABCD_E)};",
        # the functions the tables point to
        f"int wrpPy_tpsb_{S}_tp_init(PyObject* self, PyObject* args, PyObject* kwds) "
        f"{{ return zk::Ctor<zk::Str>::init({R}[0], self, args, kwds); }}",
        f"PyObject* wrpPy_mtfn_{S}_000_reset(PyObject* self, PyObject*) noexcept "
        f"{{ return zk::Method<zk::Void>::call({R}[1], self, nullptr, nullptr); }}",
        f"PyObject* wrpPy_mtfn_{S}_000_scale(PyObject* self, PyObject* args, PyObject* kwds) noexcept "
        f"{{ return zk::Method<zk::Interface, zk::Double, zk::Enum32>::call({R}[2], self, args, kwds); }}",
        f"const zk::Overload group_{S}_put_overloads[] = {{{{&{R}[3], nullptr}}, {{&{R}[4], nullptr}}}};",
        f"const zk::Group group_{S}_put = {{group_{S}_put_overloads, 2}};",
        f"PyObject* wrpPy_mgfn_{S}_000_put(PyObject* self, PyObject* args, PyObject* kwds) noexcept "
        f"{{ return zk::call_group(group_{S}_put, self, args, kwds); }}",
        f"PyObject* wrpPy_pafn_{S}_000_get_title(PyObject* self, void*) noexcept "
        f"{{ return zk::Getter<zk::Str>::get({R}[5], self); }}",
        f"int wrpPy_pafn_{S}_000_set_title(PyObject* self, PyObject* value, void*) noexcept "
        f"{{ return zk::Setter<zk::Str>::set({R}[5], self, value); }}",
        f"PyObject* wrpPy_spvg_{S}_000_get_LIMIT(PyObject*, void*) noexcept "
        f"{{ return zk::Getter<zk::Int32>::get_static({R}[6]); }}",
        # the tables: own members, then the shared member the class lists, then the built-ins
        f'    ZK_ROW("put", wrpPy_mgfn_{S}_000_put, METH_VARARGS | METH_KEYWORDS),',
        f"    ZK_TYPE_BUILTIN_ROWS({S}),",
        '    {"owner", wrpPy_phfn_11111111_I_000_get_owner, nullptr, nullptr, nullptr},',
    ]:
        assert line in cpp.splitlines(), line
    assert {"template struct zk::Method<zk::Interface, zk::Double, zk::Enum32>;",
            "template struct zk::Method<zk::Void, zk::Bool>;", "template struct zk::Method<zk::Void, zk::Int32>;",
            "template struct zk::Ctor<zk::Str>;", "template struct zk::Setter<zk::Str>;",
            "template struct zk::Getter<zk::Int32>;"} <= shapes
    # each managed entry is a line that calls its work and a catch that reports the failure and
    # returns the failure value, and a line of the work, which no caller inlines: its arguments made
    # once, the call hook told them, the model call (a constructor's new object handed to the
    # model's marks of what Python made, with its arguments that may hold an object, here none); a
    # call that may change the model (a
    # constructor, a setter, a method not declared as reading) runs between the begin and the end
    # of a change, and is counted once it is over; a setter of a scalar asks, as it begins, whether
    # the model takes it as landing in its object alone, and is then not counted
    lines = [text.strip() for text in cs.splitlines()]
    assert 'private const string N = "WrpCs_C_44444444.";' in lines
    assert 'private static readonly Setter set_TitleSetter = new Setter(typeof(Zelkor.Zeduva.C), "Title");' in lines
    catch = "catch (Exception e) { Failure.Report(e);"
    for signature, failure, work in [
        ("IntPtr ctor_000_C(PyStringArg* name)", " return IntPtr.Zero;",
         'var a0 = Marshalling.ReadString(name); EntryHooks.Record(N + "ctor_000_C", a0); try { Changes.Begin(); return Handles.New(Zelkor.Zeduva.Pristine.Made(new Zelkor.Zeduva.C(a0))); } finally { Changes.End(); }'),
        ("void call_000_Reset(IntPtr handle)", "", 'EntryHooks.Record(N + "call_000_Reset"); try { Changes.Begin(Handles.Target(handle)); Target(handle).Reset(); } finally { Changes.End(); }'),
        ("void call_000_Scale(IntPtr handle, double factor, int mode, PyObjectOutArg* outArg)", "",
         'var a1 = (Zelkor.Zeduva.E)mode; EntryHooks.Record(N + "call_000_Scale", factor, a1); '
         "try { Changes.Begin(Handles.Target(handle)); Results.Out(Target(handle).Scale(factor, a1), outArg); } finally { Changes.End(); }"),
        # a method declared as reading is not counted
        ("void call_000_Put(IntPtr handle, byte value)", "", 'var a0 = value != 0; EntryHooks.Record(N + "call_000_Put", a0); Target(handle).Put(a0);'),
        ("void call_001_Put(IntPtr handle, int value)", "", 'EntryHooks.Record(N + "call_001_Put", value); try { Changes.Begin(Handles.Target(handle)); Target(handle).Put(value); } finally { Changes.End(); }'),
        ("IntPtr get_Title(IntPtr handle)", " return IntPtr.Zero;",
         'EntryHooks.Record(N + "get_Title"); return Results.Str(Target(handle).Title);'),
        ("void set_Title(IntPtr handle, PyStringArg* value)", "",
         'var a0 = Marshalling.ReadString(value); EntryHooks.Record(N + "set_Title", a0); bool alone = false; '
         "try { alone = Changes.Begin(Handles.Target(handle), set_TitleSetter); Target(handle).Title = a0; } finally { Changes.End(alone); }"),
        ("int getsa_Limit()", " return 0;", 'EntryHooks.Record(N + "getsa_Limit"); return Zelkor.Zeduva.C.Limit;'),
    ]:
        result, name, params = re.fullmatch(r"(\S+) (\w+)\((.*)\)", signature).groups()
        args = ", ".join(param.split()[-1] for param in params.split(", ")) if params else ""
        call = f"{name}_({args});" if result == "void" else f"return {name}_({args});"
        entry = f"[UnmanagedCallersOnly] public static {signature} {{ try {{ {call} }} {catch}{failure} }} }}"
        body = f"[MethodImpl(MethodImplOptions.NoInlining)] private static {result} {name}_({params}) {{ {work} }}"
        assert entry in lines, entry
        assert body in lines, body


# kind: (C++ tag, parameter converter or None, C# native parameter or None, C# native result or None)
KINDS = {
    "bool": ("zk::Bool", "fn_conv_py_bool_to_clr_bool", "byte v", "byte"),
    "int32": ("zk::Int32", "fn_conv_py_long_to_clr_int32", "int v", "int"),
    "uint64": ("zk::UInt64", "fn_conv_py_ulong_to_clr_uint64", "ulong v", "ulong"),
    "float": ("zk::Float", "fn_conv_py_float_to_clr_float", "float v", "float"),
    "double": ("zk::Double", "fn_conv_py_float_to_clr_double", "double v", "double"),
    "str": ("zk::Str", "fn_conv_py_string_to_clr_string", "PyStringArg* v", "IntPtr"),
    "datetime": ("zk::DateTime", "fn_conv_py_datetime_to_clr_datetime", "long v", "void"),
    "timespan": ("zk::TimeSpan", "fn_conv_py_datetimedelta_to_clr_timespan", "long v", "long"),
    "bytes": ("zk::Bytes", "fn_conv_py_bytes_to_clr_bytes", "PyBytesArg* v", "IntPtr"),
    "int8": ("zk::Int8", "fn_conv_py_long_to_clr_int8", "sbyte v", "sbyte"),
    "int16": ("zk::Int16", "fn_conv_py_long_to_clr_int16", "short v", "short"),
    "int64": ("zk::Int64", "fn_conv_py_long_to_clr_int64", "long v", "long"),
    "uint8": ("zk::UInt8", "fn_conv_py_ulong_to_clr_uint8", "byte v", "byte"),
    "uint16": ("zk::UInt16", "fn_conv_py_ulong_to_clr_uint16", "ushort v", "ushort"),
    "uint32": ("zk::UInt32", "fn_conv_py_ulong_to_clr_uint32", "uint v", "uint"),
    "char": ("zk::Char", "fn_conv_py_string_to_clr_char", "ushort v", "ushort"),
    "guid": ("zk::Guid", "fn_conv_py_uuid_to_clr_guid", "byte* v", "void"),
    "buffer": ("zk::Buffer", "fn_conv_py_wbuffer_to_clr_bytes", "PyBytesArg* v", None),
    "stream": ("zk::Stream", "wrpPye_conv_py_to_clr_stream", "VariantArg* v", "void"),
    "object": ("zk::Object", "fn_conv_py_variant_to_clr_variant", "VariantArg* v", "IntPtr"),
    "E": ("zk::Enum32", "wrpPy_conv_py_to_clr_0123ABCD_E", "int v", "int"),
    # an enumeration crosses in its managed width
    "N8": ("zk::EnumSByte", "wrpPy_conv_py_to_clr_0123ABCE_N8", "sbyte v", "sbyte"),
    "I": ("zk::Interface", "wrpPy_conv_py_to_clr_11111111_I", "VariantArg* v", "void"),
    "K": ("zk::Class", "wrpPy_conv_py_to_clr_55555555_K", "IntPtr v", "IntPtr"),
    "ref int32": ("zk::Ref<zk::Int32>", "fn_conv_py_parbyref_to_clr_parbyref", "int v, int* vOut", None),
    "ref str": ("zk::Ref<zk::Str>", "fn_conv_py_parbyref_to_clr_parbyref", "PyStringArg* v, IntPtr* vOut", None),
}
# The drawing values and zelkor.typeview's Type, through their siblings' capsules the ways those offer.
CAPSULE = "zk::capsule_converter<&wrpPyl_convcaps_py_to_clr_{}>"
KINDS.update({
    "color": ("zk::Color", CAPSULE.format("52DA2AC5_Color"), "ShlColorObject* v", "void"),
    "pointf": ("zk::PointF", CAPSULE.format("EDE1485C_PointF"), "ShlPointFObject* v", "void"),
    "sizef": ("zk::SizeF", CAPSULE.format("3C9568BB_SizeF"), "ShlSizeFObject* v", "void"),
    "size": ("zk::Size", CAPSULE.format("9AEB81BC_Size"), "ShlSizeObject* v", "void"),
    "rectanglef": ("zk::RectangleF", None, None, "void"),
    "image": ("zk::Image", CAPSULE.format("38F75AAE_Image"), "IntPtr v", "IntPtr"),
    "bitmap": ("zk::Bitmap", CAPSULE.format("0C548EAB_Bitmap"), "IntPtr v", "IntPtr"),
    "imageformat": ("zk::ImageFormat", CAPSULE.format("A73C31DF_ImageFormat"), "IntPtr v", None),
    "graphics": ("zk::Graphics", CAPSULE.format("5A729016_Graphics"), "IntPtr v", None),
    "graphicspath": ("zk::GraphicsPath", CAPSULE.format("9FD5C346_GraphicsPath"), "IntPtr v", "IntPtr"),
    "printersettings": ("zk::PrinterSettings", CAPSULE.format("AB15B619_PrinterSettings"), "IntPtr v", None),
    "fontstyle": ("zk::FontStyle", CAPSULE.format("9BAFC424_FontStyle"), "int v", None),
    "type": ("zk::ReflectionType", CAPSULE.format("C08ECFAB_Type"), "IntPtr v", "IntPtr"),
})
DRAWING_OUTS = {kind: f", {record}* outRecord" for kind, record in [
    ("color", "ShlColorObject"), ("pointf", "ShlPointFObject"), ("sizef", "ShlSizeFObject"), ("size", "ShlSizeObject"),
    ("rectanglef", "ShlRectangleFObject")]}


@pytest.mark.parametrize("kind", KINDS)
def test_each_value_kind_crosses_as_its_tag_converter_and_managed_form(tmp_path, kind):
    tag, converter, cs_param, cs_result = KINDS[kind]
    lines = ["class C 33333333 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_C_44444444"]
    if converter:
        lines.append(f"    method take call_000_Take (v: {kind}) -> void")
    if cs_result:
        lines.append(f"    method give call_000_Give () -> {kind}")
    cpp, shapes, cs = generate(tmp_path, "\n".join(lines) + "\n")
    if converter:
        assert f"template struct zk::Method<zk::Void, {tag}>;" in shapes
        assert f"reinterpret_cast<zk::ParseConverter>({converter})" in cpp
        assert f"public static void call_000_Take(IntPtr handle, {cs_param})" in cs
    if cs_result:
        assert f"template struct zk::Method<{tag}>;" in shapes
        out = {"datetime": ", long* outWords", "I": ", PyObjectOutArg* outArg", "guid": ", byte* outGuid", "stream": ", PyCollectionArg* outArg", **DRAWING_OUTS}.get(kind, "")
        assert f"public static {cs_result} call_000_Give(IntPtr handle{out})" in cs


ELEMENTS = """module zelkor.zeduva._wrpgen._generic
types
    _ArrayWrapper_0123ABCD
element 0123ABCD String
    kind string
    families iter array
    parameter array
    feed list 0 sequence 1
"""


@pytest.mark.parametrize("member, error", [
    ("method take call_000_Take (v: _ArrayWrapper_0123ABCD) -> _ArrayWrapper_0123ABCD", None),
    ("method take call_000_Take (v: _ArrayWrapper_89ABCDEF) -> void", "'_ArrayWrapper_89ABCDEF': no element 89ABCDEF in the element table"),
    ("method take call_000_Take (v: _IterableWrapper_0123ABCD) -> void",
     "'_IterableWrapper_0123ABCD' is neither a result nor a parameter of element 0123ABCD"),
])
def test_generic_wrapper_types_are_value_kinds_of_their_element(tmp_path, member, error):
    (tmp_path / "elements.zkd").write_text(ELEMENTS)
    (tmp_path / "d0.zkd").write_text(HEAD + "class C 33333333 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_C_44444444\n    " + member + "\n")
    (tmp_path / "modules.list").write_text("root zelkor.zeduva 148E3D00\n")
    result = generators.wrapgen("--root", tmp_path, "--cpp-out", tmp_path / "cpp", "--cs-out", tmp_path / "cs",
                                "--modules", tmp_path / "modules.list", "--elements", tmp_path / "elements.zkd",
                                tmp_path / "d0.zkd")
    if error:
        assert result.returncode == 1 and result.stderr.startswith(f"d0.zkd:5: {error}"), result.stderr
        return
    assert result.returncode == 0, result.stderr
    cpp = (tmp_path / "cpp" / "d0.cpp").read_text()
    assert "reinterpret_cast<zk::ParseConverter>(wrpPygn_conv_py_to_clr_array_0123ABCD)" in cpp
    assert "&wrpPygn_tyds_0123ABCD_ArrayWrapper, false, &zk::Method<zk::Generic, zk::Sequence>::shape}" in cpp
    cs = (tmp_path / "cs" / "zeduva" / "d0.cs").read_text()
    assert "public static void call_000_Take(IntPtr handle, VariantArg* v, PyCollectionArg* outArg)" in cs
    assert ("Zelkor.WrpGen.Generic.GenericFeeds.Array<string, PyStringArg>(v, Zelkor.WrpGen.Generic.Feed_0123ABCD.List, "
            "Zelkor.WrpGen.Generic.Feed_0123ABCD.Sequence, p => Marshalling.ReadString((PyStringArg*)p))") in cs


def test_a_type_lists_every_shared_member_of_an_interface_and_upper_case_properties(tmp_path):
    cpp, _, cs = generate(tmp_path, """
interface J 77777777 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_J_88888888
    shared property first get_First -> str
    shared method reset call_000_Reset () -> void
    shared property second get_Second -> int32
class C 33333333 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_C_44444444
    property FRAME_SIZE get_FrameSize -> int32
    uses I.*
    uses J.*
""")
    def table(name):
        body = cpp.split(f"{name}[] = {{\n", 1)[1].split("\n};", 1)[0]
        return [row.strip() for row in body.splitlines() if not row.strip().startswith(("ZK_TYPE_BUILTIN_ROWS", "{nullptr"))]
    assert table("wrpPy_tymd_33333333_C") + table("wrpPy_typd_33333333_C") == [
        'ZK_ROW("reset", wrpPy_htfn_77777777_J_000_reset, METH_NOARGS),',
        '{"FRAME_SIZE", wrpPy_pafn_33333333_C_000_get_FRAME_SIZE, nullptr, nullptr, nullptr},',
        '{"owner", wrpPy_phfn_11111111_I_000_get_owner, nullptr, nullptr, nullptr},',
        '{"first", wrpPy_phfn_77777777_J_000_get_first, nullptr, nullptr, nullptr},',
        '{"second", wrpPy_phfn_77777777_J_000_get_second, nullptr, nullptr, nullptr},']


def test_an_interface_described_by_identity_alone_lends_nothing_yet_but_is_referred_to(tmp_path):
    cpp, _, _ = generate(tmp_path, """
interface J 77777777 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_J_88888888
class C 33333333 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_C_44444444
    uses J.*
    uses I.*
    method close call_000_Close () -> void
""")
    body = cpp.split("wrpPy_tymd_33333333_C[] = {\n", 1)[1].split("\n};", 1)[0]
    assert [row.strip().split(",")[0] for row in body.splitlines() if row.strip().startswith("ZK_ROW")] == ['ZK_ROW("close"']
    assert ("aggregate_host_state(*PyHost_cs_33333333_C::get_instance(), {wrpPy_bltp_77777777_J_is_not_valid, "
            "wrpPy_bltp_11111111_I_is_not_valid})") in cpp


def test_a_shared_member_stands_where_its_uses_line_stands(tmp_path):
    # An interface's table may begin with the members of its base and go on with its own.
    cpp, _, _ = generate(tmp_path, """
interface J 77777777 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_J_88888888
    shared method reset call_000_Reset () -> void
    shared property first get_First -> str
interface C 33333333 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_C_44444444
    uses J.reset
    method close call_000_Close () -> void
    uses I.owner
    property size get_Size -> int32
    uses J.first
""")
    def table(name):
        body = cpp.split(f"{name}[] = {{\n", 1)[1].split("\n};", 1)[0]
        return [row.strip() for row in body.splitlines() if not row.strip().startswith(("ZK_TYPE_BUILTIN_ROWS", "{nullptr"))]
    assert [row.split(",")[0] for row in table("wrpPy_tymd_33333333_C") + table("wrpPy_typd_33333333_C")] == [
        'ZK_ROW("reset"', 'ZK_ROW("close"', '{"owner"', '{"size"', '{"first"']


def test_bind_sets_the_binding_order_apart_from_the_tables_order(tmp_path):
    cpp, _, cs = generate(tmp_path, """
class C 33333333 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_C_44444444
    property first get_First set_First -> str
    method reset call_000_Reset () -> void
    bind call_000_Reset get_First set_First
""")
    assert 'const char* const entries_33333333_C[] = {"call_000_Reset", "get_First", "set_First"};' in cpp
    assert '{spec_33333333_C, 1, 2, "first", nullptr, zk::kNoKeywords, cv_d0_0, nullptr, false, nullptr},' in cpp


def test_a_list_backed_model_leaves_the_lists_members_to_the_list(tmp_path):
    _, _, cs = generate(tmp_path, """
class C 33333333 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_C_44444444
    model list I
    ctor ctor_000_C ()
    method add call_000_Add (item: I) -> void
    method add call_001_Add (name: str) -> I
    method remove_at call_000_RemoveAt (index: int32) -> void
    method remove call_000_Remove (item: I) -> void
    method first call_000_First () -> I
    property count get_Count -> int32
""")
    model = cs.split("public partial class C", 1)[1].split("\n    }", 1)[0]
    assert model.startswith(" : System.Collections.Generic.List<Zelkor.Zeduva.I>")
    assert "public Zelkor.Zeduva.I First() => default;" in model and " Count " not in model
    # The list answers the Add of an element and RemoveAt; an Add of another value is the model's,
    # and a Remove declared void hides the list's, which tells whether it removed.
    assert [line.strip() for line in model.splitlines() if " Add(" in line or " Remove" in line] == [
        "public Zelkor.Zeduva.I Add(string name) => default;",
        "public new void Remove(Zelkor.Zeduva.I item) => base.Remove(item);"]


def test_a_generated_models_read_only_object_properties(tmp_path):
    # Read-only, an object property gives the object itself where the model is of the type; a
    # child of the generated class named after the interface, or of the only one implementing
    # it, or of a hand-written model that says it is made so; and nothing for a collection's
    # element or another hand-written model, which refer to objects of their own. Read-write, it
    # keeps what was set.
    _, _, cs = generate(tmp_path, """
interface IPart 77777777 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_IPart_88888888
interface IThing 99999999 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_IThing_AAAAAAAA
interface IHeld 56565656 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_IHeld_78787878
interface IOwn 13131313 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_IOwn_24242424
class Part BBBBBBBB WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_Part_CCCCCCCC
    interfaces IPart
class Spare DEDEDEDE WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_Spare_F0F0F0F0
    interfaces IPart
class Widget 9A9A9A9A WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_Widget_BCBCBCBC
    interfaces IThing
class Held 35353535 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_Held_46464646
    interfaces IHeld
class Helds 12121212 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_Helds_34343434
    collection interop IHeld
class Own DDDDDDDD WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_Own_EEEEEEEE
    interfaces IOwn
    model custom
interface IMade 57575757 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_IMade_68686868
interface IShape 91919191 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_IShape_92929292
interface IGroupShape 93939393 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_IGroupShape_94949494
    interfaces IShape
class Made 79797979 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_Made_8A8A8A8A
    interfaces IMade
    model custom made
class C 33333333 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_C_44444444
    interfaces I
    property part get_Part -> IPart
    property thing get_Thing -> IThing
    property as_i get_AsI -> I
    property held get_Held -> IHeld
    property own get_Own -> IOwn
    property made get_Made -> IMade
    property kept get_Kept set_Kept -> IPart
    property group get_Group set_Group -> IGroupShape
    property anything get_Anything set_Anything -> object
""")
    model = cs.split("public partial class C", 1)[1].split("\n    }", 1)[0]
    # (every generated class without a base knows what holds it: a child takes its maker)
    # (and keeps it through the one store of parts)
    assert ("public Zelkor.Zeduva.IPart Part => childPart ?? global::Zelkor.Zeduva.Parts.Store(this, ref childPart, "
            "global::Zelkor.Zeduva.MadeOnRead.Made(() => new Zelkor.Zeduva.Part { Owner = this }));") in model
    assert ("public Zelkor.Zeduva.IThing Thing => childThing ?? global::Zelkor.Zeduva.Parts.Store(this, ref childThing, "
            "global::Zelkor.Zeduva.MadeOnRead.Made(() => new Zelkor.Zeduva.Widget { Owner = this }));") in model
    assert "public Zelkor.Zeduva.I AsI => this;" in model
    assert "public Zelkor.Zeduva.IHeld Held { get; }" in model
    assert "public Zelkor.Zeduva.IOwn Own { get; }" in model
    # (a hand-written child that knows what holds it takes its maker as its owner)
    assert ("public Zelkor.Zeduva.IMade Made => childMade ?? global::Zelkor.Zeduva.Parts.Store(this, ref childMade, "
            "global::Zelkor.Zeduva.MadeOnRead.Made(() => global::Zelkor.Zeduva.Parts.Owned(new Zelkor.Zeduva.Made(), this)));") in model
    assert "public partial class Made" not in cs
    # A child made on read is held in a field that a save leaves out until something is set on it.
    assert "[global::Zelkor.Zeduva.MadeOnRead] private Zelkor.Zeduva.IPart childPart;" in model
    # A part that is set is stored through the one store of parts; a place of a deck (a shape, or
    # what derives from one) or an object is a link, stored as it is.
    assert ("public Zelkor.Zeduva.IPart Kept { get => global::Zelkor.Zeduva.Links.Read(this, field); "
            "set => global::Zelkor.Zeduva.Parts.Store(this, ref field, value); }") in model
    assert "public Zelkor.Zeduva.IGroupShape Group { get => global::Zelkor.Zeduva.Links.Read(this, field); set; }" in model
    assert "public object Anything { get => global::Zelkor.Zeduva.Links.Read(this, field); set; }" in model


def test_a_class_with_derived_results_is_its_own_kind_where_members_return_it(tmp_path):
    cpp, shapes, _ = generate(tmp_path, """
class D 33333333 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_D_44444444
    results derived
    converters py_to_clr clr_to_py
class C 77777777 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_C_88888888
    property d get_D set_D -> D
    property k get_K -> K
""")
    assert {"template struct zk::Getter<zk::DerivedClass>;", "template struct zk::Setter<zk::DerivedClass>;",
            "template struct zk::Getter<zk::Class>;"} <= shapes
    assert "return fn_conv_clr_clsobj_to_py_derived(handle, &wrpPy_tyds_33333333_D); }" in cpp


def test_bare_formats_parse_even_an_empty_parameter_list(tmp_path):
    # So that a call with arguments gets the parser's own message, naming "function".
    cpp, _, _ = generate(tmp_path, """
class C 33333333 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_C_44444444
    formats bare
    method clear call_000_Clear () -> void
class D 55555550 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_D_66666660
    method clear call_000_Clear () -> void
""")
    assert 'ZK_ROW("clear", wrpPy_mtfn_33333333_C_000_clear, METH_VARARGS | METH_KEYWORDS),' in cpp
    assert 'ZK_ROW("clear", wrpPy_mtfn_55555550_D_000_clear, METH_NOARGS),' in cpp


def test_bare_constructors_leave_the_methods_their_names_and_flags(tmp_path):
    cpp, _, _ = generate(tmp_path, """
class C 33333333 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_C_44444444
    formats bare constructors
    ctor ctor_000_C ()
    method clear call_000_Clear () -> void
    method put call_000_Put (value: int32) -> void
""")
    assert '{spec_33333333_C, 0, zk::kNoEntry, "__init__", "", zk::kNoKeywords,' in cpp
    assert 'ZK_ROW("clear", wrpPy_mtfn_33333333_C_000_clear, METH_NOARGS),' in cpp
    assert '{spec_33333333_C, 2, zk::kNoEntry, "put", nullptr,' in cpp


def test_bare_formats_may_keep_methods_without_parameters_taking_no_arguments(tmp_path):
    cpp, _, _ = generate(tmp_path, """
interface J 33333333 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_J_44444444
    formats bare noargs
    shared method clear call_000_Clear () -> void
    shared method put call_000_Put (value: int32) -> void
    shared method put call_001_Put () -> void
class C 55555550 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_C_66666660
    uses J.clear
""")
    assert 'ZK_ROW("clear", wrpPy_htfn_33333333_J_000_clear, METH_NOARGS),' in cpp
    assert 'PyObject* wrpPy_htfn_33333333_J_000_clear(PyObject* self, PyObject*) noexcept' in cpp
    # the group's overloads, the one without parameters too, parse without a name
    assert '{spec_33333333_J, 1, zk::kNoEntry, "put", "",' in cpp
    assert '{spec_33333333_J, 2, zk::kNoEntry, "put", "", zk::kNoKeywords,' in cpp
    assert 'ZK_ROW("put", wrpPy_hgfn_33333333_J_000_put, METH_VARARGS | METH_KEYWORDS),' in cpp
    assert 'ZK_ROW("clear", wrpPy_htfn_33333333_J_000_clear, METH_NOARGS),' in cpp.split("wrpPy_tymd_55555550_C", 1)[1]


def test_an_array_of_byte_arrays_is_fed_through_buffer_views(tmp_path):
    elements = ELEMENTS.replace("_ArrayWrapper_0123ABCD", "_ArrayWrapper_0123ABCD\n    _ArrayWrapper_0A0B0C0D") + """
element 0A0B0C0D byte[]
    kind bytes
    families iter array
    parameter array
    feed list 2 sequence 3
"""
    (tmp_path / "elements.zkd").write_text(elements)
    (tmp_path / "d0.zkd").write_text(HEAD + "class C 33333333 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_C_44444444\n"
                                     "    property fonts get_Fonts set_Fonts -> _ArrayWrapper_0A0B0C0D\n")
    (tmp_path / "modules.list").write_text("root zelkor.zeduva 148E3D00\n")
    generators.wrapgen("--root", tmp_path, "--cpp-out", tmp_path / "cpp", "--cs-out", tmp_path / "cs",
                       "--modules", tmp_path / "modules.list", "--elements", tmp_path / "elements.zkd",
                       tmp_path / "d0.zkd", check=True)
    assert "wrpPygn_conv_py_to_clr_array_0A0B0C0D" in (tmp_path / "cpp" / "d0.cpp").read_text()
    cs = (tmp_path / "cs" / "zeduva" / "d0.cs").read_text()
    assert ("Zelkor.WrpGen.Generic.GenericFeeds.BytesArray(value, Zelkor.WrpGen.Generic.Feed_0A0B0C0D.List, "
            "Zelkor.WrpGen.Generic.Feed_0A0B0C0D.Sequence)") in cs


def test_a_generated_model_hides_the_members_its_base_model_has(tmp_path):
    # A component class lists its base's shared members again; its model says `new` for them only.
    _, _, cs = generate(tmp_path, """
class B 33333333 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_B_44444444
    interfaces I
    uses I.owner
class C 77777777 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_C_88888888
    base B
    interfaces I
    property title get_Title set_Title -> str
    uses I.owner
""")
    b = cs.split("public partial class B", 1)[1].split("\n    }", 1)[0]
    c = cs.split("public partial class C", 1)[1].split("\n    }", 1)[0]
    assert "public Zelkor.Zeduva.I Owner" in b and "new" not in b
    assert "public new Zelkor.Zeduva.I Owner" in c and "public string Title { get; set; }" in c


def test_a_model_method_hides_a_base_method_only_of_the_same_parameters(tmp_path):
    # A method of the base's name and parameters hides it; one of other parameters is an overload
    # beside it, in a class model as in an interface model.
    _, _, cs = generate(tmp_path, """
interface J 99999999 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_J_99999990
    shared method wrap call_000_Wrap () -> I
    shared method wrap call_001_Wrap (text: str) -> I
interface L 12121212 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_L_12121210
    interfaces J
    method wrap call_000_Wrap (text: str, count: int32) -> I
    method wrap call_001_Wrap (text: str) -> I
class B 33333333 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_B_44444444
    interfaces J
    uses J.wrap
class C 77777777 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_C_88888888
    base B
    interfaces J
    method wrap call_000_Wrap () -> I
    method wrap call_001_Wrap (text: str, count: int32) -> I
""")
    def model(kind, name):
        body = cs.split(f"public partial {kind} {name}", 1)[1].split("\n    }", 1)[0]
        return [line.strip() for line in body.splitlines() if "Wrap(" in line]
    assert model("interface", "L") == ["Zelkor.Zeduva.I Wrap(string text, int count);", "new Zelkor.Zeduva.I Wrap(string text);"]
    assert model("class", "B") == ["public Zelkor.Zeduva.I Wrap() => default;", "public Zelkor.Zeduva.I Wrap(string text) => default;"]
    assert model("class", "C") == ["public new Zelkor.Zeduva.I Wrap() => default;",
                                   "public Zelkor.Zeduva.I Wrap(string text, int count) => default;"]


def test_a_generated_model_leaves_its_hand_written_members_out(tmp_path):
    # The members named by `model hand`, own or shared, come from a hand-written part of the
    # partial class; the others keep the generic behaviour, and the wrapper still calls them all.
    _, _, cs = generate(tmp_path, """
class C 33333333 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_C_44444444
    interfaces I
    model hand Right Owner
    property width get_Width set_Width -> float
    property right get_Right -> float
    uses I.owner
""")
    model = cs.split("public partial class C", 1)[1].split("\n    }", 1)[0]
    assert [line.strip() for line in model.splitlines()[2:]] == ["public float Width { get; set; }"]
    assert "return Target(handle).Right;" in cs


def test_a_view_keeps_what_the_viewed_model_reads_its_hand_written_settings_included(tmp_path):
    # The view of a class copies each property of its name: a described one, a setting the
    # class's model (or its base's) keeps by hand, and is its own upcast; the class's
    # effective-value query makes one of it.
    _, _, cs = generate(tmp_path, """
class B 33333333 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_B_44444444
    model hand Depth
class C 77777777 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_C_88888888
    base B
    model hand Hue
    property width get_Width set_Width -> float
    method get_effective call_000_GetEffective () -> IV
interface IV 99999999 WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_IV_AAAAAAAA
    interfaces I
    model view C
    property width get_Width -> float
    property hue get_Hue -> float
    property depth get_Depth -> double
    property as_i get_AsI -> IV
""")
    view = cs.split("public sealed partial class V", 1)[1].split("\n    }", 1)[0]
    assert [line.strip() for line in view.splitlines() if "= source." in line] == [
        "Width = source.Width;", "Hue = source.Hue;", "Depth = source.Depth;"]
    assert "public Zelkor.Zeduva.IV AsI => this;" in view
    assert "public Zelkor.Zeduva.IV GetEffective() => new Zelkor.Zeduva.V(this);" in cs


def test_units_that_no_description_makes_any_more_are_removed(tmp_path):
    # A unit left from a deleted description goes; the units of the descriptions and the module
    # tables stay.
    (tmp_path / "cpp").mkdir()
    for stale in ("gone.cpp", "gone.h"):
        (tmp_path / "cpp" / stale).write_text("// left over\n")
    generate(tmp_path, "")
    names = sorted(p.name for p in (tmp_path / "cpp").iterdir())
    assert "gone.cpp" not in names and "gone.h" not in names
    assert {"d0.cpp", "d0.h", "modules"} <= set(names)


def test_the_arrays_of_units_of_one_file_name_in_two_folders_are_named_apart(tmp_path):
    # Units are compiled in batches, one batch a translation unit: what a unit keeps to itself
    # must not be named as in another, also one of the same file name.
    for folder, type_id in (("a", "33333333"), ("b", "77777777")):
        (tmp_path / folder).mkdir()
        (tmp_path / folder / "d0.zkd").write_text(
            HEAD + f"class C{folder} {type_id} WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_C_44444444\n"
            "    method scale call_000_Scale (factor: double) -> void\n")
    generators.wrapgen("--root", tmp_path, "--cpp-out", tmp_path / "cpp", "--cs-out", tmp_path / "cs",
                       "--modules", write_modules(tmp_path), tmp_path / "a" / "d0.zkd", tmp_path / "b" / "d0.zkd",
                       check=True)
    for folder in ("a", "b"):
        lines = (tmp_path / "cpp" / folder / "d0.cpp").read_text().splitlines()
        assert f'const char* const kw_{folder}_d0_0[] = {{"factor", nullptr}};' in lines
        assert any(line.startswith(f"const zk::ParseConverter cv_{folder}_d0_0[] = ") for line in lines)
