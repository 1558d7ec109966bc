"""Arrays and matrices: the eight types as Python sees them, where each binding stops and which
failures lie in a referenced type; arrays made through the class, the factories and to_math_array
and read back through their arguments and children; matrices made, grown and shrunk by rows and
columns, their columns aligned; the settings of both kept and refused."""
import pytest

import binding_checks
import math_checks
import probe
from interpreter_messages import missing_argument
from probe import CLASS_TAIL, INTERFACE_TAIL

PRELUDE = """
import io
from math_probe import z, m, T, attempt, recorded, entries, values
H, V = m.MathHorizontalAlignment, m.MathVerticalAlignment
def shape(x):
    return (x.row_count, x.column_count, len(x.get_children()),
            [x.get_column_alignment(c).name for c in range(x.column_count)])
"""

NONE = "TypeError: type has no available constructor"
GROUPS = ["join", "divide", "enclose", "function", "as_argument_of_function", "set_subscript", "set_superscript",
          "set_sub_superscript_on_the_right", "set_sub_superscript_on_the_left", "radical", "set_upper_limit",
          "set_lower_limit", "nary", "integral", "group", "to_border_box"]
SINGLES = ["get_children", "to_math_array", "accent", "overbar", "underbar", "to_box"]
ARRAY_PROPERTIES = ["arguments", "base_justification", "maximum_distribution", "object_distribution",
                    "row_spacing_rule", "row_spacing", "as_i_math_element"]
MATRIX_METHODS = ["get_column_alignment", "set_column_alignment", "set_columns_alignment", "insert_row_before",
                  "insert_row_after", "delete_row", "insert_column_before", "insert_column_after", "delete_column"]
MATRIX_PROPERTIES = ["row_count", "column_count", "hide_placeholders", "base_justification", "min_column_width",
                     "column_gap_rule", "column_gap", "row_gap_rule", "row_gap", "as_i_math_element"]
ARRAY_ENTRIES = ["get_Arguments", "get_BaseJustification", "set_BaseJustification", "get_MaximumDistribution",
                 "set_MaximumDistribution", "get_ObjectDistribution", "set_ObjectDistribution", "get_RowSpacingRule",
                 "set_RowSpacingRule", "get_RowSpacing", "set_RowSpacing"]
MATRIX_CALLS = ["call_000_GetColumnAlignment", "call_000_SetColumnAlignment", "call_000_SetColumnsAlignment",
                "call_000_InsertRowBefore", "call_000_InsertRowAfter", "call_000_DeleteRow",
                "call_000_InsertColumnBefore", "call_000_InsertColumnAfter", "call_000_DeleteColumn"]
MATRIX_ENTRIES = ["get_RowCount", "get_ColumnCount", "get_HidePlaceholders", "set_HidePlaceholders",
                  "get_BaseJustification", "set_BaseJustification", "get_MinColumnWidth", "set_MinColumnWidth",
                  "get_ColumnGapRule", "set_ColumnGapRule", "get_ColumnGap", "set_ColumnGap", "get_RowGapRule",
                  "set_RowGapRule", "get_RowGap", "set_RowGap"]
CREATE_ARRAY = ["call_000_CreateMathArray", "call_001_CreateMathArray"]
NO_ARRAY = f"TypeError: {[missing_argument(None, 'element', 1), missing_argument(None, 'elements', 1)]}"

# (type, Python base, both interface sets, what calling it gives, public members in table order,
#  its binding class, its entries in binding order)
TYPES = [
    ("IMathArray", "object", ["IMathElement"], NONE, GROUPS + SINGLES + ["get_type"] + ARRAY_PROPERTIES,
     "WrpCs_IMathArr_E9D93A93", ARRAY_ENTRIES + ["get_AsIMathElement"] + INTERFACE_TAIL),
    ("IMathArrayFactory", "object", [], NONE, ["create_math_array", "get_type"], "WrpCs_IMathArr_2D0B0857",
     CREATE_ARRAY + INTERFACE_TAIL),
    ("MathArray", "MathElementBase", ["IMathArray", "IMathElement"], NO_ARRAY,
     ["get_children", "get_type"] + ARRAY_PROPERTIES, "WrpCs_MathArra_B8A0BB08",
     ["ctor_000_MathArray", "ctor_001_MathArray", "call_000_GetChildren"] + ARRAY_ENTRIES + CLASS_TAIL),
    ("MathArrayFactory", "object", ["IMathArrayFactory"], "MathArrayFactory", ["create_math_array", "get_type"],
     "WrpCs_MathArra_F4FAE8D6", ["ctor_000_MathArrayFactory"] + CREATE_ARRAY + CLASS_TAIL),
    ("IMathMatrix", "object", ["IMathElement"], NONE,
     GROUPS + MATRIX_METHODS + SINGLES + ["get_type"] + MATRIX_PROPERTIES, "WrpCs_IMathMat_E3313255",
     MATRIX_CALLS + MATRIX_ENTRIES + ["get_AsIMathElement"] + INTERFACE_TAIL),
    ("IMathMatrixFactory", "object", [], NONE, ["create_math_matrix", "get_type"], "WrpCs_IMathMat_77E2E6FC",
     ["call_000_CreateMathMatrix"] + INTERFACE_TAIL),
    ("MathMatrix", "MathElementBase", ["IMathElement", "IMathMatrix"],
     f"TypeError: {missing_argument(None, 'row_count', 1)}",
     MATRIX_METHODS + ["get_children", "get_type"] + MATRIX_PROPERTIES, "WrpCs_MathMatr_DA9D9E8D",
     ["ctor_000_MathMatrix"] + MATRIX_CALLS + ["call_000_GetChildren"] + MATRIX_ENTRIES + CLASS_TAIL),
    ("MathMatrixFactory", "object", ["IMathMatrixFactory"], "MathMatrixFactory", ["create_math_matrix", "get_type"],
     "WrpCs_MathMatr_26043D1E", ["ctor_000_MathMatrixFactory", "call_000_CreateMathMatrix"] + CLASS_TAIL),
]


def test_the_array_and_matrix_types_as_python_sees_them(build):
    got, expected = math_checks.surfaces(build, TYPES)
    assert got == expected


test_each_binding_stops_at_its_first_missing_entry = binding_checks.stop_test(
    "zelkor.zeduva.mathtext", "WrpNs_MathText",
    [(t[0], t[5], t[6]) for t in TYPES])


# (type, the binding class and entry refused, which lies in a type it refers to; the factory beside
#  it is still made)
REFERENCED = [
    ("MathArray", "MathArrayFactory", "WrpNs_MathText.WrpCs_MathElem_22BE9F3F", "call_000_Join"),
    ("MathArray", "MathArrayFactory", "WrpNs_MathText.WrpCs_IMathArr_E9D93A93", "get_AsIMathElement"),
    ("IMathArray", "MathArrayFactory", "WrpNs_MathText.WrpCs_IMathEle_2652F50E", "call_000_Join"),
    ("MathMatrix", "MathMatrixFactory", "WrpNs_MathText.WrpCs_IMathEle_2652F50E", "call_000_Join"),
    ("MathMatrix", "MathMatrixFactory", "WrpNs_MathText.WrpCs_IMathMat_E3313255", "get_AsIMathElement"),
    ("IMathMatrix", "MathMatrixFactory", "WrpNs_MathText.WrpCs_IMathEle_2652F50E", "call_000_Join"),
]


def test_a_failing_referenced_binding_is_reported_as_such(build):
    for name, factory, wrapper, entry in REFERENCED:
        got = probe.host_states(build, [name, factory], [(wrapper, entry)], "zelkor.zeduva.mathtext")
        assert got == probe.binding_outcomes([(wrapper, entry, True), None]), (name, wrapper)
    # a factory class does not depend on its factory interface
    for interface, factory, wrapper, entry in [
            ("IMathArrayFactory", "MathArrayFactory", "WrpNs_MathText.WrpCs_IMathArr_2D0B0857", "call_000_CreateMathArray"),
            ("IMathMatrixFactory", "MathMatrixFactory", "WrpNs_MathText.WrpCs_IMathMat_77E2E6FC",
             "call_000_CreateMathMatrix")]:
        got = probe.host_states(build, [interface, factory], [(wrapper, entry)], "zelkor.zeduva.mathtext")
        assert got == probe.binding_outcomes([(wrapper, entry, False), None]), factory


# (call, the arguments it holds, the entry reached)
ARRAYS = [
    ("m.MathArray(x)", "['x']", "MathArra_B8A0BB08.ctor_000_MathArray"),
    ("m.MathArray(None)", "[]", "MathArra_B8A0BB08.ctor_000_MathArray"),
    ("m.MathArray(element=b)", "['MathBlock']", "MathArra_B8A0BB08.ctor_000_MathArray"),
    ("m.MathArray([x, y])", "['x', 'y']", "MathArra_B8A0BB08.ctor_001_MathArray"),
    ("m.MathArray((y, x))", "['y', 'x']", "MathArra_B8A0BB08.ctor_001_MathArray"),
    ("m.MathArray(e for e in (x, y))", "['x', 'y']", "MathArra_B8A0BB08.ctor_001_MathArray"),
    ("m.MathArray(elements=[y])", "['y']", "MathArra_B8A0BB08.ctor_001_MathArray"),
    ("m.MathArray([])", "[]", "MathArra_B8A0BB08.ctor_001_MathArray"),
    ("f.create_math_array(x)", "['x']", "MathArra_F4FAE8D6.call_000_CreateMathArray"),
    ("f.create_math_array(None)", "[]", "MathArra_F4FAE8D6.call_000_CreateMathArray"),
    ("f.create_math_array(elements=coll)", "['x', 'y']",
     "MathArra_F4FAE8D6.call_001_CreateMathArray"),
    ("i_f.create_math_array(y)", "['y']", "IMathArr_2D0B0857.call_000_CreateMathArray"),
    ("i_f.create_math_array(elements=yx)", "['y', 'x']",
     "IMathArr_2D0B0857.call_001_CreateMathArray"),
    ("x.to_math_array()", "['x']", "MathElem_22BE9F3F.call_000_ToMathArray"),
    ("x_view.to_math_array()", "['x']", "IMathEle_2652F50E.call_000_ToMathArray"),
    ("b.to_math_array()", "['x', 'y']", "MathBloc_28D70D14.call_000_ToMathArray"),
    ("b_view.to_math_array()", "['x', 'y']", "IMathEle_2652F50E.call_000_ToMathArray"),
    ("inner.to_math_array()", "['MathArray']", "MathElem_22BE9F3F.call_000_ToMathArray"),
]


def test_arrays_are_made_of_what_they_are_given_by_class_factory_and_element_operation(build):
    out = build.run(prelude=PRELUDE, code="""
        x, y = T("x"), T("y")
        b = m.MathBlock([x, y])
        f = m.MathArrayFactory()
        i_f = m.IMathArrayFactory._cast_to(f).value
        coll, yx = b.as_i_math_element_collection, m.MathArray([y, x]).arguments
        x_view, b_view = m.IMathElement._cast_to(x).value, m.IMathBlock._cast_to(b).value
        inner = m.MathArray([x])
        for call, _, _ in %r:
            made, reached = entries(lambda: eval(call))
            print(type(made).__name__, values(made.arguments), values(made.get_children()), reached)
        # the arguments are the array's own: what is added to them is among its children
        a = m.MathArray(x)
        a.arguments.add(y)
        args = a.arguments
        print(type(args).__name__, values(a.get_children()), args.count, type(a.get_children()).__name__)
        view = m.IMathArray._cast_to(a).value
        print(values(view.get_children()), values(view.arguments), type(view.as_i_math_element).__name__,
              a.as_i_math_element == a)
    """ % (ARRAYS,)).stdout.splitlines()
    assert out == [f"MathArray {held} {held} ['{entry}']" for _, held, entry in ARRAYS] + [
        "MathBlock ['x', 'y'] 2 _ArrayWrapper_2652F50E",
        "['x', 'y'] ['x', 'y'] MathArray True",
    ]


def test_an_array_in_a_block_is_written_as_a_row_of_its_arguments(build):
    out = build.run(prelude=PRELUDE, code="""
        stream = io.BytesIO()
        m.MathBlock([T("a"), m.MathArray([T("1"), T("b")])]).write_as_math_ml(stream)
        print(stream.getvalue().decode())
    """).stdout.splitlines()
    assert out == ['<math xmlns="http://www.w3.org/1998/Math/MathML"><mi>a</mi>'
                   '<mrow><mn>1</mn><mi>b</mi></mrow></math>']


# (call, its refusal)
REFUSED = [
    ("m.MathArray(5)", "TypeError: [\"can't build IMathElement value from 'int'\", "
     "\"can't build IEnumerable value from 'int'\"]"),
    ("f.create_math_array([x])", "TypeError: [\"can't build IMathElement value from 'list'\", "
     "\"can't build IMathElementCollection value from 'list'\"]"),
    ("i_f.create_math_array([x])", "TypeError: [\"can't build IMathElement value from 'list'\", "
     "\"can't build IMathElementCollection value from 'list'\"]"),
    ("m.MathArray([x, 1])", "TypeError: can't build IMathElement value from 'int'"),
    ("m.MathArray([x, None])", "RuntimeError"),
    ("m.MathMatrix(2)", f"TypeError: {missing_argument(None, 'column_count', 2)}"),
    ("m.MathMatrix(True, 3)", "TypeError: can't build 'Int32' from 'bool'"),
    ("m.MathMatrix(2, 3.0)", "TypeError: can't build 'Int32' from 'float'"),
    ("m.MathMatrix(2 ** 31, 3)", "OverflowError"),
    ("m.MathMatrix(0, 3)", "RuntimeError"),
    ("m.MathMatrix(2, -1)", "RuntimeError"),
    ("mf.create_math_matrix(2, 2 ** 31)", "OverflowError"),
    ("mf.create_math_matrix(row_count=1)", f"TypeError: {missing_argument(None, 'column_count', 2)}"),
    ("m.IMathArray()", NONE),
    ("m.IMathMatrixFactory()", NONE),
]


def test_an_arrays_arguments_lie_where_the_array_lies(build):
    # An array put in a deck's block: the save writes nothing that lies in no deck (which fails the
    # test), and an argument given to another deck's block is that deck's copy.
    out = build.run(prelude=PRELUDE, code="""
        from decks import box, reloaded
        def math(p, block):
            portion = m.MathPortion()
            box(p, "t").text_frame.paragraphs[0].portions.add(portion)
            portion.math_paragraph.add(block)
            return portion.math_paragraph[0]
        p, q = z.Presentation(), z.Presentation()
        array = math(p, m.MathBlock(T("x").to_math_array()))[0]
        given = math(q, m.MathBlock(array.arguments[0]))
        given[0].value = "q's"
        back = reloaded(p).zeduva[0].shapes[-1].text_frame.paragraphs[0].portions
        print(values(array.arguments), values(back[back.count - 1].math_paragraph[0][0].arguments), values(given))
    """).stdout.splitlines()
    assert out == ["['x'] ['x'] [\"q's\"]"]


def test_calls_that_do_not_fit_are_refused_and_make_nothing(build):
    out = build.run(prelude=PRELUDE, code="""
        x = T("x")
        f = m.MathArrayFactory()
        i_f = m.IMathArrayFactory._cast_to(f).value
        mf = m.MathMatrixFactory()
        for call, _ in %r:
            got, reached = entries(lambda: eval(call))
            print(got if got.startswith("TypeError") else got.split(":")[0], [e for e in reached if "Matr" in e])
    """ % (REFUSED,)).stdout.splitlines()
    made = {"m.MathMatrix(0, 3)": "['MathMatr_DA9D9E8D.ctor_000_MathMatrix']",
            "m.MathMatrix(2, -1)": "['MathMatr_DA9D9E8D.ctor_000_MathMatrix']"}
    assert out == [f"{refusal} {made.get(call, '[]')}" for call, refusal in REFUSED]


def test_a_matrix_grows_and_shrinks_by_rows_and_columns_and_aligns_its_columns(build):
    out = build.run(prelude=PRELUDE, code="""
        x = m.MathMatrix(2, 3)
        print(shape(x), values(x.get_children()))
        x.set_column_alignment(0, H.LEFT)
        x.set_columns_alignment(1, 2, val=H.RIGHT)
        print(shape(x))
        x.insert_column_before(1)
        x.insert_column_after(column_index=3)
        print(shape(x))
        x.delete_column(0)
        x.insert_row_before(0)
        x.insert_row_after(2)
        print(shape(x))
        x.delete_row(1)
        x.set_columns_alignment(0, 0, H.LEFT)
        print(shape(x))
        # the interface view and what the factories make work on the same grid
        view = m.IMathMatrix._cast_to(x).value
        view.delete_row(0)
        view.set_column_alignment(3, H.NOT_DEFINED)
        print(shape(view), shape(x), type(x.as_i_math_element).__name__, x.as_i_math_element == x)
        made = [m.MathMatrixFactory().create_math_matrix(1, 2),
                m.IMathMatrixFactory._cast_to(m.MathMatrixFactory()).value.create_math_matrix(row_count=3, column_count=1)]
        print([(type(y).__name__, shape(y)) for y in made])
        one = m.MathMatrix(1, 1)
        for call in ("one.delete_row(0)", "one.delete_column(0)", "x.delete_row(2)", "x.delete_row(-1)",
                     "x.insert_row_after(2)", "x.insert_column_before(4)", "x.get_column_alignment(4)",
                     "x.set_column_alignment(-1, H.LEFT)", "x.set_columns_alignment(2, 3, H.LEFT)"):
            print(attempt(lambda: eval(call)).split(":")[0], end=" ")
        print(shape(one), shape(x))
    """).stdout.splitlines()
    assert out == [
        "(2, 3, 6, ['CENTER', 'CENTER', 'CENTER']) " + str(["MathBlock"] * 6),
        "(2, 3, 6, ['LEFT', 'RIGHT', 'RIGHT'])",
        "(2, 5, 10, ['LEFT', 'CENTER', 'RIGHT', 'RIGHT', 'CENTER'])",
        "(4, 4, 16, ['CENTER', 'RIGHT', 'RIGHT', 'CENTER'])",
        "(3, 4, 12, ['CENTER', 'RIGHT', 'RIGHT', 'CENTER'])",
        "(2, 4, 8, ['CENTER', 'RIGHT', 'RIGHT', 'NOT_DEFINED']) (2, 4, 8, ['CENTER', 'RIGHT', 'RIGHT', 'NOT_DEFINED']) "
        "MathMatrix True",
        "[('MathMatrix', (1, 2, 2, ['CENTER', 'CENTER'])), ('MathMatrix', (3, 1, 3, ['CENTER']))]",
        "RuntimeError " * 9 + "(1, 1, 1, ['CENTER']) (2, 4, 8, ['CENTER', 'RIGHT', 'RIGHT', 'NOT_DEFINED'])",
    ]


# (call, its refusal): the matrix methods' own converters refuse before anything is called
METHOD_REFUSED = [
    ("x.set_columns_alignment(0, -1, H.LEFT)", "OverflowError"),
    ("x.set_columns_alignment(0, 2 ** 32, H.LEFT)", "OverflowError"),
    ("x.set_column_alignment(0, 1)", "TypeError: can't build MathHorizontalAlignment value from 'int'"),
    ("x.set_column_alignment(0, V.TOP)", "TypeError: can't build MathHorizontalAlignment value from 'MathVerticalAlignment'"),
    ("x.set_column_alignment(0, val=None)", "TypeError: can't build MathHorizontalAlignment value from 'NoneType'"),
    ("x.get_column_alignment('0')", "TypeError: can't build 'Int32' from 'str'"),
    ("x.insert_row_before(2 ** 31)", "OverflowError"),
    ("x.delete_column(False)", "TypeError: can't build 'Int32' from 'bool'"),
    ("x.delete_row(1, 2)", "TypeError: function takes at most 1 argument (2 given)"),
]


def test_matrix_methods_refuse_values_of_the_wrong_kind(build):
    out = build.run(prelude=PRELUDE, code="""
        x = m.MathMatrix(2, 2)
        for target in (x, m.IMathMatrix._cast_to(x).value):
            for call, _ in %r:
                got, reached = entries(lambda: eval(call, {"x": target, "H": H, "V": V}))
                print(got if got.startswith("TypeError") else got.split(":")[0], reached)
        print(shape(x))
    """ % (METHOD_REFUSED,)).stdout.splitlines()
    assert out == [f"{refusal} []" for _, refusal in METHOD_REFUSED] * 2 + ["(2, 2, 4, ['CENTER', 'CENTER'])"]


# (property, a value to keep, a value of the wrong kind and its refusal), per construct
U = 4294967295
ARRAY_SETTINGS = [
    ("base_justification", "V.BOTTOM", "H.CENTER", "TypeError: can't build MathVerticalAlignment value from 'MathHorizontalAlignment'"),
    ("maximum_distribution", "True", "1", "TypeError: can't build bool from 'int'"),
    ("object_distribution", "True", "None", "TypeError: can't build bool from 'NoneType'"),
    ("row_spacing_rule", "m.MathRowSpacingRule.MULTIPLE", "m.MathSpacingRules.MULTIPLE",
     "TypeError: can't build MathRowSpacingRule value from 'MathSpacingRules'"),
    ("row_spacing", str(U), "-1", "OverflowError"),
]
MATRIX_SETTINGS = [
    ("hide_placeholders", "True", "0", "TypeError: can't build bool from 'int'"),
    ("base_justification", "V.BOTTOM", "3", "TypeError: can't build MathVerticalAlignment value from 'int'"),
    ("min_column_width", str(U), "-1", "OverflowError"),
    ("column_gap_rule", "m.MathSpacingRules.EXACTLY", "m.MathRowSpacingRule.EXACTLY",
     "TypeError: can't build MathSpacingRules value from 'MathRowSpacingRule'"),
    ("column_gap", "7", "-1", "OverflowError"),
    ("row_gap_rule", "m.MathSpacingRules.DOUBLE_SPACING_GAP", "2", "TypeError: can't build MathSpacingRules value from 'int'"),
    ("row_gap", str(U), str(U + 1), "OverflowError"),
]


@pytest.mark.parametrize("made, view, settings", [
    ("m.MathArray(T('x'))", "m.IMathArray", ARRAY_SETTINGS),
    ("m.MathMatrix(1, 1)", "m.IMathMatrix", MATRIX_SETTINGS),
])
def test_the_settings_are_kept_through_class_and_interface_and_wrong_values_refused(build, made, view, settings):
    out = build.run(prelude=PRELUDE, code="""
        made = %s
        for target in (made, %s._cast_to(made).value):
            fresh = %s
            for name, good, bad, _ in %r:
                before = getattr(fresh, name)
                setattr(target, name, eval(good))
                other = made if target is not made else %s._cast_to(made).value
                got = attempt(lambda: setattr(target, name, eval(bad)))
                print(name, repr(getattr(other, name)) == repr(eval(good)), repr(before),
                      got if got.startswith("TypeError") else got.split(":")[0],
                      attempt(lambda: delattr(target, name)).split(":")[0], repr(getattr(target, name)) == repr(eval(good)))
                setattr(target, name, before)
    """ % (made, view, made, settings, view)).stdout.splitlines()
    defaults = {"base_justification": "<MathVerticalAlignment.NOT_DEFINED: 0>", "row_spacing_rule":
                "<MathRowSpacingRule.SINGLE_LINE_GAP: 0>", "column_gap_rule": "<MathSpacingRules.SINGLE_SPACING_GAP: 0>",
                "row_gap_rule": "<MathSpacingRules.SINGLE_SPACING_GAP: 0>"}
    assert out == [f"{name} True {defaults.get(name, 'False' if name.endswith(('distribution', 'placeholders')) else '0')}"
                   f" {refusal} TypeError True" for name, _, _, refusal in settings] * 2


def test_the_read_only_properties_refuse_assignment(build):
    out = build.run(prelude=PRELUDE, code="""
        a, x = m.MathArray(T("x")), m.MathMatrix(2, 3)
        for target, names in ((a, ["arguments", "as_i_math_element"]), (m.IMathArray._cast_to(a).value, ["arguments"]),
                              (x, ["row_count", "column_count", "as_i_math_element"]),
                              (m.IMathMatrix._cast_to(x).value, ["row_count", "column_count", "as_i_math_element"])):
            print([attempt(lambda: setattr(target, n, None)).split(":")[0] for n in names], end=" ")
        print(x.row_count, x.column_count, a.arguments.count)
    """).stdout.splitlines()
    assert out == ["['AttributeError', 'AttributeError'] ['AttributeError'] " + "['AttributeError', 'AttributeError', "
                   "'AttributeError'] " * 2 + "2 3 1"]
