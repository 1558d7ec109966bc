"""The formats of a table, its cells, rows and columns: the types as Python sees them, the
converters and built-ins of the table style presets, a fill set on a table or a cell read back through the
effective views of cells, rows and columns, the six borders, where a cell format lies, the
refusals, and the host states."""
import pytest

import probe
from interpreter_messages import noargs


PRELUDE = """
import ctypes, probe
from probe import attempt, Out
import zelkor.zeduva as z
def _probe(name, *argtypes):
    return probe.managed(name, ctypes.c_int, *argtypes, ctypes.POINTER(Out), cls="Zelkor.WrpGen.Testing.TableFormatsProbe")
_table, _cell, _row, _column = (_probe("Table"), _probe("Cell", ctypes.c_int, ctypes.POINTER(probe.VariantArg)),
                                _probe("Row", ctypes.c_int), _probe("Column", ctypes.c_int))
_shape = probe.converter(z, "_Z36wrpPy_conv_py_to_clr_E4C79DD0_IShapeP7_objectP10VariantArg")
def handed(make, declared, *args):
    return probe.handed(make, declared, *args)
# Cells, rows and columns belong to the table format made last; which 1 is a managed type of no
# wrapper of its own.
def table(): return handed(_table, z.ITableFormat)
def cell(which=0, shape=None): return handed(_cell, z.ICellFormat, which, ctypes.byref(_shape(shape)))
def row(which=0): return handed(_row, z.IRowFormat, which)
def column(which=0): return handed(_column, z.IColumnFormat, which)
BORDERS = ["border_left", "border_top", "border_right", "border_bottom", "border_diagonal_down", "border_diagonal_up"]
"""

NONE = "TypeError: type has no available constructor"
EFFECTIVE = ["as_i_base_table_format_effective_data", "fill_format", "border_left", "border_top", "border_right",
             "border_bottom", "border_diagonal_down", "border_diagonal_up"]
CELL = ["get_effective", "get_type", "fill_format", "border_left", "border_top", "border_right", "border_bottom",
        "border_diagonal_down", "border_diagonal_up"]


def test_the_types_as_python_sees_them(build):
    names = ["TableFormat", "ITableFormat", "ITableFormatEffectiveData", "IBaseTableFormatEffectiveData",
             "CellFormat", "ICellFormat", "ICellFormatEffectiveData", "RowFormat", "IRowFormat",
             "IRowFormatEffectiveData", "ColumnFormat", "IColumnFormat", "IColumnFormatEffectiveData"]
    base = ["IBaseTableFormatEffectiveData"]
    expected = [
        ("object", ["ITableFormat"], ["get_effective", "get_type", "fill_format"]),
        ("object", [], ["get_effective", "get_type", "fill_format"]),
        ("object", base, ["get_type"] + EFFECTIVE),
        ("object", [], ["get_type"] + EFFECTIVE[1:]),
        ("PVIObject", ["ICellFormat", "IPresentationComponent", "ISlideComponent"], CELL + ["slide", "presentation"]),
        ("object", [], CELL),
        ("object", base, ["get_type"] + EFFECTIVE),
        ("object", ["IRowFormat"], ["get_effective", "get_type"]),
        ("object", [], ["get_effective", "get_type"]),
        ("object", base, ["get_type"] + EFFECTIVE),
        ("object", ["IColumnFormat"], ["get_effective", "get_type"]),
        ("object", [], ["get_effective", "get_type"]),
        ("object", base, ["get_type"] + EFFECTIVE),
    ]
    assert probe.type_surfaces(build, names) == [f"{b} {sets} True {NONE} {members}" for b, sets, members in expected]


def test_formats_arrive_as_their_class_and_views_as_interfaces(build):
    out = build.run(prelude=PRELUDE, code="""
        t = table()
        for which in (0, 1):
            print([type(f).__name__ for f in (cell(which), row(which), column(which))],
                  [type(f.get_effective()).__name__ for f in (cell(which), row(which), column(which))])
        e = t.get_effective()
        print(type(t).__name__, type(e).__name__, type(e.as_i_base_table_format_effective_data).__name__,
              type(t.fill_format).__name__, type(e.fill_format).__name__, type(e.border_left).__name__)
        for T in (z.TableFormat, z.CellFormat, z.ITableFormat, z.ICellFormatEffectiveData):
            print(attempt(lambda: T._reinterpret_obj(1)))
    """).stdout.splitlines()
    assert out == [
        "['CellFormat', 'RowFormat', 'ColumnFormat'] "
        "['ICellFormatEffectiveData', 'IRowFormatEffectiveData', 'IColumnFormatEffectiveData']",
        "['ICellFormat', 'IRowFormat', 'IColumnFormat'] "
        "['ICellFormatEffectiveData', 'IRowFormatEffectiveData', 'IColumnFormatEffectiveData']",
        "TableFormat ITableFormatEffectiveData IBaseTableFormatEffectiveData FillFormat "
        "IFillFormatEffectiveData ILineFormatEffectiveData",
        "TypeError: _reinterpret_obj() expects a .Net Object argument, got a int object",
        "TypeError: _reinterpret_obj() expects a .Net Object argument, got a int object",
        "TypeError: cannot convert from  'int' to 'zelkor.zeduva.ITableFormat'",
        "TypeError: cannot convert from  'int' to 'zelkor.zeduva.ICellFormatEffectiveData'",
    ]


# (value given to the argument converter, what it writes or raises)
PRESET_ARGUMENTS = [
    ("S.LIGHT_STYLE_1_ACCENT_5", "1 74"),
    ("S.LIGHT_STYLE_2_ACCENT_5", "1 22"),
    ("S.MEDIUM_STYLE2", "1 2"),
    ("S.MEDIUM_STYLE_2_ACCENT_2", "1 35"),
    ("S.CUSTOM", "1 -1"),
    ("S.LIGHT_STYLE_1_ACCENT_5 | S.MEDIUM_STYLE_2_ACCENT_4", "1 95"),
    ("2", "TypeError: can't build TableStylePreset value from 'int'"),
    ("z.FillType.SOLID", "TypeError: can't build TableStylePreset value from 'FillType'"),
    ("None", "TypeError: can't build TableStylePreset value from 'NoneType'"),
]


def test_the_table_style_presets(build):
    out = build.run(prelude=PRELUDE, code="""
        S = z.TableStylePreset
        print(S.__name__, S.__base__.__name__, S._zelkor_clr_castable_obj)
        print([n for n in vars(S) if n in ("_type_of", "_cast_to", "_cast_from", "_reinterpret_obj", "_as_uni_enum",
                                           "_cast_as", "_is_assignable", "get_type")])
        for value in %r:
            print(attempt(lambda: probe.enum_to_clr(z, "BE81C019", "TableStylePreset", "i", eval(value))))
        print([repr(probe.enum_to_py(z, "BE81C019", "TableStylePreset", "i", v)) for v in (-1, 22, 74)])
        print(type(S.MEDIUM_STYLE2.get_type()).__name__, attempt(lambda: S._reinterpret_obj(1)))
    """ % [value for value, _ in PRESET_ARGUMENTS]).stdout.splitlines()
    assert out == [
        "TableStylePreset IntFlag Ellipsis",
        str(["_type_of", "_cast_to", "_cast_from", "_reinterpret_obj", "_as_uni_enum", "_cast_as", "_is_assignable",
             "get_type"]),
    ] + [result for _, result in PRESET_ARGUMENTS] + [
        "['<TableStylePreset.CUSTOM: -1>', '<TableStylePreset.LIGHT_STYLE_2_ACCENT_5: 22>', "
        "'<TableStylePreset.LIGHT_STYLE_1_ACCENT_5: 74>']",
        "Type TypeError: _reinterpret_obj() expects a .Net Object argument, got a int object",
    ]


def test_fills_in_effect_fall_back_on_the_table(build):
    # A new table says nothing of its fill: no fill is in effect anywhere. Once the table says, the
    # cells that say nothing, the rows and the columns show its fill; a cell that says shows its
    # own. A view keeps what was in effect when it was read.
    out = build.run(prelude=PRELUDE, code="""
        from zelkor.pictura import Color
        F = z.FillType
        def shown(e):
            f = e.fill_format
            return f"{f.fill_type.name}:{f.solid_fill_color!r}"
        t = table()
        formats = [cell(0), cell(1), row(0), row(1), column(0), column(1)]
        before = [f.get_effective() for f in formats]
        print(shown(t.get_effective()), [shown(f.get_effective()) for f in formats])
        t.fill_format.fill_type = F.SOLID
        t.fill_format.solid_fill_color.color = Color(0xFF0000FF)
        print(shown(t.get_effective()), [shown(f.get_effective()) for f in formats])
        formats[0].fill_format.fill_type, formats[1].fill_format.fill_type = F.NO_FILL, F.SOLID
        formats[1].fill_format.solid_fill_color.color = Color(0xFFFF0000)
        print([shown(f.get_effective()) for f in formats[:2]], [shown(f) for f in before[:2]])
        print([shown(f.get_effective().as_i_base_table_format_effective_data) for f in formats[:3]])
        print(formats[0].fill_format.fill_type.name, t.fill_format.fill_type.name)
    """).stdout.splitlines()
    assert out == [
        "NO_FILL:Color(argb=0x00000000) " + str(["NO_FILL:Color(argb=0x00000000)"] * 6),
        "SOLID:Color(argb=0xFF0000FF) " + str(["SOLID:Color(argb=0xFF0000FF)"] * 6),
        "['NO_FILL:Color(argb=0x00000000)', 'SOLID:Color(argb=0xFFFF0000)'] ['NO_FILL:Color(argb=0x00000000)', 'NO_FILL:Color(argb=0x00000000)']",
        "['NO_FILL:Color(argb=0x00000000)', 'SOLID:Color(argb=0xFFFF0000)', 'SOLID:Color(argb=0xFF0000FF)']",
        "NO_FILL SOLID",
    ]


def test_copies_of_a_table_and_a_cell_format_have_fills_of_their_own(build):
    # As a clone of a table copies them: the copies say what the originals said, the copied cell
    # falls back on the copied table, and changing a copy leaves the original as it was.
    out = build.run(prelude=PRELUDE, code="""
        from zelkor.pictura import Color
        F = z.FillType
        _copy_table, _copy_cell = _probe("CopyTable"), _probe("CopyCell")
        t, c = table(), cell()
        t.fill_format.fill_type, c.fill_format.fill_type = F.SOLID, F.PATTERN
        t.fill_format.solid_fill_color.color = Color(0xFF0000FF)
        t2, c2 = handed(_copy_table, z.ITableFormat), handed(_copy_cell, z.ICellFormat)
        print(type(t2).__name__, type(c2).__name__, t2 == t, c2 == c, t2.fill_format.fill_type.name, c2.fill_format.fill_type.name,
              t2.fill_format.solid_fill_color.color, c2.border_left == c.border_left)
        t2.fill_format.solid_fill_color.color = Color(0xFF00FF00)
        c2.fill_format.fill_type = F.NOT_DEFINED
        print(c2.get_effective().fill_format.solid_fill_color, c.get_effective().fill_format.fill_type.name,
              t.get_effective().fill_format.solid_fill_color)
    """).stdout.splitlines()
    assert out == ["TableFormat CellFormat False False SOLID PATTERN Color(argb=0xFF0000FF) False",
                   "Color(argb=0xFF00FF00) PATTERN Color(argb=0xFF0000FF)"]


def test_a_cell_has_six_borders_of_its_own(build):
    out = build.run(prelude=PRELUDE, code="""
        table()
        for which in (0, 1):
            c, other = cell(which), cell(which)
            borders = [getattr(c, n) for n in BORDERS]
            again = [getattr(c, n) for n in BORDERS]
            print({type(b).__name__ for b in borders}, all(a == b and a is not b for a, b in zip(borders, again)),
                  sum(a == b for a in borders for b in borders), any(a == b for a, b in zip(borders, (getattr(other, n) for n in BORDERS))))
        views = [c.get_effective(), row().get_effective(), column().get_effective(), table().get_effective()]
        print({type(getattr(v, n)).__name__ for v in views for n in BORDERS})
    """).stdout.splitlines()
    assert out == ["{'LineFormat'} True 6 False"] * 2 + ["{'ILineFormatEffectiveData'}"]


def test_a_cell_format_lies_where_its_cell_lies(build):
    out = build.run(prelude=PRELUDE, code="""
        presentation = z.Presentation()
        slide = presentation.zeduva[0]
        shape = slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 100, 50)
        table()
        c = cell(0, shape)
        print(c.slide == slide, c.presentation == presentation, c.as_i_presentation_component.presentation == presentation,
              c.fill_format.slide == slide, c.fill_format.presentation == presentation)
        nowhere = cell(0)
        print(nowhere.slide, nowhere.presentation, nowhere.fill_format.slide)
        bare = cell(1, shape)
        print([hasattr(bare, n) for n in ("slide", "presentation", "as_i_presentation_component")],
              bare.fill_format.slide == slide)
    """).stdout.splitlines()
    assert out == ["True True True True True", "None None None", "[False, False, False] True"]


def test_formats_are_changed_only_through_what_they_return(build):
    out = build.run(prelude=PRELUDE, code="""
        t = table()
        c = cell()
        for target, name in [(c, "border_left"), (c, "fill_format"), (t, "fill_format"), (c.get_effective(), "fill_format"),
                             (row().get_effective(), "border_top"), (t.get_effective(), "as_i_base_table_format_effective_data")]:
            print(attempt(lambda: setattr(target, name, None)))
        for f in (t, c, row(), column(), cell(1)):
            print(attempt(lambda: f.get_effective(1)))
    """).stdout.splitlines()
    assert out == [
        "AttributeError: attribute 'border_left' of 'zelkor.zeduva.CellFormat' objects is not writable",
        "AttributeError: attribute 'fill_format' of 'zelkor.zeduva.CellFormat' objects is not writable",
        "AttributeError: attribute 'fill_format' of 'zelkor.zeduva.TableFormat' objects is not writable",
        "AttributeError: attribute 'fill_format' of 'zelkor.zeduva.ICellFormatEffectiveData' objects is not writable",
        "AttributeError: attribute 'border_top' of 'zelkor.zeduva.IRowFormatEffectiveData' objects is not writable",
        "AttributeError: attribute 'as_i_base_table_format_effective_data' of 'zelkor.zeduva.ITableFormatEffectiveData' "
        "objects is not writable",
    ] + [f"TypeError: {noargs(T + '.get_effective')} (1 given)"
         for T in ("TableFormat", "CellFormat", "RowFormat", "ColumnFormat", "ICellFormat")]


TYPES = ["TableFormat", "ITableFormat", "ITableFormatEffectiveData", "IBaseTableFormatEffectiveData", "CellFormat",
         "ICellFormat", "ICellFormatEffectiveData", "RowFormat", "IRowFormat", "IRowFormatEffectiveData",
         "ColumnFormat", "IColumnFormat", "IColumnFormatEffectiveData"]
BASE, PVI, CELL_CLASS = "WrpCs_IBaseTab_3E8B413E", "WrpCs_PVIObjec_40CEE1FE", "WrpCs_CellForm_6795F0D0"


def outcomes(**failing):
    """None per type of TYPES, but (wrapper, entry, referenced) for the types named."""
    return [failing.get(name) for name in TYPES]


# Only the effective views ask the binding of their shared base; the classes ask no interface of
# their own format, and the cell format asks its base and the page's and presentation's components.
BINDING_CASES = [
    ([(BASE, "get_BorderDiagonalUp")], outcomes(
        IBaseTableFormatEffectiveData=(BASE, "get_BorderDiagonalUp", False),
        **{n: (BASE, "get_BorderDiagonalUp", True) for n in TYPES if n.endswith("FormatEffectiveData")
           and n != "IBaseTableFormatEffectiveData"})),
    ([(PVI, "get_AsIPresentationComponent")], outcomes(CellFormat=(PVI, "get_AsIPresentationComponent", True))),
    ([("WrpCs_ICellFor_061963E6", "get_BorderBottom")],
     outcomes(ICellFormat=("WrpCs_ICellFor_061963E6", "get_BorderBottom", False))),
    ([("WrpCs_IRowForm_A2B94AEF", "btp_CastAs"), ("WrpCs_IColumnF_AE0B6F22", "call_000_GetEffective")],
     outcomes(IRowFormat=("WrpCs_IRowForm_A2B94AEF", "btp_CastAs", False),
              IColumnFormat=("WrpCs_IColumnF_AE0B6F22", "call_000_GetEffective", False))),
    ([("WrpCs_TableFor_3F629979", "btp_ReInterpretObj"), ("WrpCs_ICellFor_7B65E971", "get_AsIBaseTableFormatEffectiveData")],
     outcomes(TableFormat=("WrpCs_TableFor_3F629979", "btp_ReInterpretObj", False),
              ICellFormatEffectiveData=("WrpCs_ICellFor_7B65E971", "get_AsIBaseTableFormatEffectiveData", False))),
    ([(CELL_CLASS, "btp_IsAssignable"), (PVI, "get_AsIPresentationComponent")],
     outcomes(CellFormat=(CELL_CLASS, "btp_IsAssignable", False))),
]


@pytest.mark.parametrize("refused, outcome", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcome):
    assert probe.host_states(build, TYPES, refused) == probe.binding_outcomes(outcome)
