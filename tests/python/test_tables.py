"""Tables: the table, cell, row and column types and their collections as Python sees them, the
bindings their host states ask, and the road of a table added to a slide: its grid read through
rows, columns and cells, item access and slices, cells merged and split, rows and columns cloned,
inserted and removed, the text of cells formatted at once, and a copied or saved table carrying
its cells' text; the refusals of bad arguments before the managed side is called."""
import pytest

import probe
from interpreter_messages import missing_argument

PRELUDE = """
import os, tempfile
from probe import attempt
import zelkor.zeduva as z
def table(widths=(10, 20, 30), heights=(5, 6)):
    # a table on the first slide of a new deck, with its placeholders taken off
    shapes = z.Presentation().zeduva[0].shapes
    shapes.clear()
    return shapes.add_table(1, 2, list(widths), list(heights))
def texts(lines):
    return [[cell.text_frame.text for cell in line] for line in lines]
def fill(t):
    for r, row in enumerate(t.rows):
        for c, cell in enumerate(row):
            cell.text_frame.text = f"{r}{c}"
    return t
"""

NONE = "TypeError: type has no available constructor"
BUILTINS = ["get_type"]
CELL_PROPS = ["offset_x", "offset_y", "first_row_index", "first_column_index", "width", "height", "minimal_height",
              "margin_left", "margin_right", "margin_top", "margin_bottom", "text_vertical_type", "text_anchor_type",
              "anchor_center"]
CELL_TAIL = ["col_span", "row_span", "text_frame", "table", "is_merged_cell", "cell_format"]
SEQ = ["contains", "count", "copy"]
SPLITS = ["split_by_col_span", "split_by_row_span", "split_by_height", "split_by_width"]
SHAPE = ["is_text_holder", "placeholder", "custom_data", "raw_frame", "frame", "line_format", "three_d_format",
         "effect_format", "fill_format", "hidden", "z_order_position", "connection_site_count", "rotation", "x", "y",
         "width", "height", "alternative_text", "alternative_text_title", "name", "unique_id",
         "office_interop_shape_id", "is_grouped", "black_white_mode", "parent_group", "as_i_hyperlink_container",
         "as_i_slide_component"]
STYLE = ["rows", "columns", "table_format", "style_preset", "right_to_left", "first_row", "first_col", "last_row",
         "last_col", "horizontal_banding", "vertical_banding"]
COMPONENT = ["ICellCollection", "IPresentationComponent", "ISlideComponent"]
SHAPE_SETS = ["IBulkTextFormattable", "IGraphicalObject", "IHyperlinkContainer", "IPresentationComponent", "IShape",
              "ISlideComponent"]
ROW_SETS = sorted(COMPONENT + ["IBulkTextFormattable", "_IColWrapper", "_IterableWrapper"])

# name: (Python base, additional interfaces, members in table order)
SURFACES = {
    "Table": ("GraphicalObject", sorted(SHAPE_SETS + ["ITable"]),
              ["set_text_format", "merge_cells"] + BUILTINS + STYLE +
              ["fill_format", "as_i_hyperlink_container", "as_i_slide_component", "as_i_presentation_component",
               "as_i_shape", "as_i_graphical_object", "as_i_bulk_text_formattable"]),
    "ITable": ("object", SHAPE_SETS,
               ["get_thumbnail", "write_as_svg", "set_text_format", "merge_cells", "add_placeholder",
                "remove_placeholder", "get_base_placeholder"] + BUILTINS + STYLE +
               ["as_i_graphical_object", "as_i_bulk_text_formattable", "shape_lock", "graphical_object_lock",
                "as_i_shape"] + SHAPE + ["slide", "as_i_presentation_component", "presentation", "hyperlink_click",
                                         "hyperlink_mouse_over", "hyperlink_manager"]),
    "Cell": ("object", ["ICell", "IPresentationComponent", "ISlideComponent"],
             SPLITS + BUILTINS + CELL_PROPS + ["first_row", "first_column"] + CELL_TAIL +
             ["slide", "presentation", "as_i_slide_component", "as_i_presentation_component"]),
    "ICell": ("object", ["IPresentationComponent", "ISlideComponent"],
              SPLITS + BUILTINS + CELL_PROPS + ["first_column", "first_row"] + CELL_TAIL +
              ["as_i_slide_component", "slide", "as_i_presentation_component", "presentation"]),
    "CellCollection": ("object", sorted(COMPONENT + ["_IColWrapper", "_IterableWrapper"]),
                       SEQ + BUILTINS + ["length", "slide", "presentation", "as_i_slide_component",
                                         "as_i_presentation_component", "as_i_collection", "as_i_enumerable"]),
    "ICellCollection": ("object", ["IPresentationComponent", "ISlideComponent", "_IColWrapper", "_IterableWrapper"],
                        SEQ + BUILTINS + ["length", "as_i_slide_component", "slide", "as_i_presentation_component",
                                          "presentation", "as_i_collection", "as_i_enumerable"]),
    "Row": ("CellCollection", sorted(ROW_SETS + ["IRow"]),
            SEQ + ["set_text_format"] + BUILTINS +
            ["length", "height", "minimal_height", "row_format", "as_i_slide_component", "as_i_presentation_component",
             "as_i_collection", "as_i_enumerable", "as_i_cell_collection", "as_i_bulk_text_formattable"]),
    "IRow": ("object", ROW_SETS,
             SEQ + ["set_text_format"] + BUILTINS +
             ["length", "height", "minimal_height", "row_format", "as_i_cell_collection", "as_i_bulk_text_formattable",
              "as_i_slide_component", "slide", "as_i_presentation_component", "presentation", "as_i_collection",
              "as_i_enumerable"]),
    "Column": ("CellCollection", sorted(ROW_SETS + ["IColumn"]),
               SEQ + ["set_text_format"] + BUILTINS +
               ["length", "width", "column_format", "as_i_slide_component", "as_i_presentation_component",
                "as_i_collection", "as_i_enumerable", "as_i_cell_collection", "as_i_bulk_text_formattable"]),
    "IColumn": ("object", ROW_SETS,
                SEQ + ["set_text_format"] + BUILTINS +
                ["length", "width", "column_format", "as_i_cell_collection", "as_i_bulk_text_formattable",
                 "as_i_slide_component", "slide", "as_i_presentation_component", "presentation", "as_i_collection",
                 "as_i_enumerable"]),
    **{name: ("object", sorted(sets + ["_IColWrapper", "_IterableWrapper"]),
              SEQ + ["add_clone", "insert_clone", "remove_at"] + BUILTINS + ["length", "as_i_collection", "as_i_enumerable"])
       for name, sets in (("RowCollection", ["IRowCollection"]), ("IRowCollection", []),
                          ("ColumnCollection", ["IColumnCollection"]), ("IColumnCollection", []))},
}


def test_the_types_as_python_sees_them(build):
    out = probe.type_surfaces(build, SURFACES)
    assert out == [str(base) + " " + str(sets) + " True " + NONE + " " + str(members)
                   for base, sets, members in SURFACES.values()]


@pytest.mark.parametrize("refused, outcomes", [
    # the interface's own upcast: the class that lists it reports a referenced failure
    ([("WrpCs_ICell_E5308196", "get_AsISlideComponent")],
     {"Cell": ("WrpCs_ICell_E5308196", "get_AsISlideComponent", True),
      "ICell": ("WrpCs_ICell_E5308196", "get_AsISlideComponent", False)}),
    # rows and columns ask the cell collection they take their items from
    ([("WrpCs_CellColl_7A03B6CC", "btp_SqGetItem")],
     {"CellCollection": ("WrpCs_CellColl_7A03B6CC", "btp_SqGetItem", False),
      "Row": ("WrpCs_CellColl_7A03B6CC", "btp_SqGetItem", True),
      "Column": ("WrpCs_CellColl_7A03B6CC", "btp_SqGetItem", True), "IRow": None}),
    ([("WrpCs_ITable_E584A8BE", "get_AsIBulkTextFormattable")],
     {"Table": ("WrpCs_ITable_E584A8BE", "get_AsIBulkTextFormattable", True),
      "ITable": ("WrpCs_ITable_E584A8BE", "get_AsIBulkTextFormattable", False), "Cell": None}),
    ([("WrpCs_IRowColl_2F39E8C8", "get_AsIEnumerable")],
     {"RowCollection": ("WrpCs_IRowColl_2F39E8C8", "get_AsIEnumerable", True),
      "IRowCollection": ("WrpCs_IRowColl_2F39E8C8", "get_AsIEnumerable", False), "ColumnCollection": None}),
    ([("WrpCs_IColumn_ED2ECF23", "get_Width")],
     {"Column": ("WrpCs_IColumn_ED2ECF23", "get_Width", True), "Row": None}),
])
def test_host_states_ask_their_bindings(build, refused, outcomes):
    assert probe.host_states(build, outcomes, refused) == probe.binding_outcomes(outcomes.values())


def test_a_table_added_to_a_slide_gives_its_grid(build):
    out = build.run(prelude=PRELUDE, code="""
        t = fill(table())
        print(type(t).__name__, isinstance(t, z.GraphicalObject), t.x, t.y, t.width, t.height)
        rows, columns = t.rows, t.columns
        print(type(rows).__name__, len(rows), [type(r).__name__ for r in rows], type(columns).__name__, len(columns))
        print(texts(rows), texts(columns), [c.width for c in columns], [r.height for r in rows])
        cell = rows[1][2]
        print(type(cell).__name__, cell.first_row_index, cell.first_column_index, cell.offset_x, cell.offset_y,
              cell.width, cell.height, cell.minimal_height, cell.col_span, cell.row_span, cell.is_merged_cell)
        print(cell.table == t, cell.first_row == rows[1], cell.first_column == columns[2], type(cell.first_row).__name__,
              type(cell.first_column).__name__, cell.slide == t.slide, cell.presentation == t.presentation,
              rows[0].slide == t.slide)
        print(type(cell.text_frame).__name__, cell.text_frame.paragraphs[0].portions[0].text)
        # a cell keeps what is set; a row's minimal height and a column's width size the frame
        cell.margin_left, cell.margin_top, cell.anchor_center = 2, 1.5, True
        cell.text_anchor_type, cell.text_vertical_type = z.TextAnchorType.BOTTOM, z.TextVerticalType.VERTICAL
        print(cell.margin_left, cell.margin_right, cell.margin_top, cell.margin_bottom, cell.anchor_center,
              cell.text_anchor_type.name, cell.text_vertical_type.name)
        rows[0].minimal_height, columns[0].width = 2, 3
        print(rows[0].height, columns[0].width, t.width, t.height)
        # upcasts of a row or column give the same managed object under its own class
        r = rows[0]
        print([type(v).__name__ for v in (r.as_i_cell_collection, r.as_i_collection, r.as_i_enumerable,
                                          columns[1].as_i_cell_collection, rows.as_i_collection, t.as_i_graphical_object)])
        print(r.copy() == list(r), rows[1][0] in r, r.count(r[1]), type(r + [1]).__name__, len(r * 2))
    """).stdout.splitlines()
    assert out == [
        "Table True 1.0 2.0 60.0 11.0",
        "RowCollection 2 ['Row', 'Row'] ColumnCollection 3",
        "[['00', '01', '02'], ['10', '11', '12']] [['00', '10'], ['01', '11'], ['02', '12']] [10.0, 20.0, 30.0] [5.0, 6.0]",
        "Cell 1 2 30.0 5.0 30.0 6.0 6.0 1 1 False",
        "True True True Row Column True True True",
        "TextFrame 12",
        "2.0 7.2 1.5 3.6 True BOTTOM VERTICAL",
        "2.0 3.0 53.0 8.0",
        "['Row', 'Row', 'Row', 'Column', 'RowCollection', 'Table']",
        "True False 1 list 6",
    ]


SEQUENCE_CASES = [
    ("row[-1].first_column_index", "2"),
    ("row[-3].first_column_index", "0"),
    ("row[-4]", "IndexError: list index out of range"),
    ("row[3]", "IndexError: list index out of range"),
    ("row[2 ** 40]", "IndexError: list index out of range"),
    ("row[2 ** 70]", "IndexError: cannot fit 'int' into an index-sized integer"),
    ("row[1.0]", "TypeError: list indices must be integers or slices, not float"),
    ("row['1']", "TypeError: list indices must be integers or slices, not str"),
    ("row[Index()].first_column_index", "1"),
    ("[c.first_column_index for c in row[::-1]]", "[2, 1, 0]"),
    ("row[5:2]", "[]"),
    ("row[::0]", "ValueError: slice step cannot be zero"),
    ("texts(t.rows[::-1])", "[['10', '11', '12'], ['00', '01', '02']]"),
    ("texts([t.rows[-1]])", "[['10', '11', '12']]"),
    ("t.rows[2]", "IndexError: list index out of range"),
    ("t.columns['a']", "TypeError: list indices must be integers or slices, not str"),
    ("[c.text_frame.text for c in t.columns[-1]]", "['02', '12']"),
    ("row.contains(object())", "TypeError: unknown variant type"),
    ("len(t)", "TypeError: object of type 'zelkor.zeduva.Table' has no len()"),
    ("t[0]", "TypeError: 'zelkor.zeduva.Table' object is not subscriptable"),
    ("iter(t)", "TypeError: 'zelkor.zeduva.Table' object is not iterable"),
]


def test_the_sequences_index_slice_and_iterate(build):
    out = build.run(prelude=PRELUDE, code=f"""
        class Index:
            def __index__(self): return 1
        t = fill(table())
        row = t.rows[0]
        for case in {[c for c, _ in SEQUENCE_CASES]!r}:
            print(attempt(lambda: eval(case)))
    """).stdout.splitlines()
    assert out == [expected for _, expected in SEQUENCE_CASES]


def test_cells_merge_and_split(build):
    out = build.run(prelude=PRELUDE, code="""
        t = fill(table((10, 20, 30, 40), (5, 6, 7)))
        rows = t.rows
        def areas():
            return [[(c.first_row_index, c.first_column_index, c.row_span, c.col_span) if c.is_merged_cell else None
                     for c in row] for row in rows]
        m = t.merge_cells(rows[1][2], rows[0][1], False)
        print(type(m).__name__, m.text_frame.text, m.width, m.height, m.offset_x, m == rows[0][1], areas())
        # a merge that would cut that area needs splitting allowed
        print(attempt(lambda: t.merge_cells(rows[1][3], rows[2][2], False)))
        print(t.merge_cells(cell1=rows[1][3], cell2=rows[2][2], allow_splitting=True).text_frame.text, areas())
        t.merge_cells(rows[0][0], rows[0][1], False)
        print(areas())
        rows[0][0].split_by_col_span(1)
        print(areas())
        rows[1][2].split_by_row_span(index=1)
        print(areas())
        print(attempt(lambda: rows[0][0].split_by_col_span(1)), attempt(lambda: rows[1][2].split_by_row_span(3)).splitlines()[0])
        # a split at a column edge splits the area; within a column, the column is divided and the
        # other rows' cells span both parts
        rows[1][2].split_by_width(30)
        print(areas(), [c.width for c in t.columns])
        rows[0][0].split_by_width(4)
        print(areas(), [c.width for c in t.columns], t.width, rows[0][0].width, rows[1][0].width)
        rows[2][0].split_by_height(2)
        print(len(rows), [r.height for r in rows], rows[2][0].height, rows[2][1].row_span, rows[2][2].row_span, rows[2][3].row_span)
        print(attempt(lambda: rows[2][0].split_by_width(100)).splitlines()[0])
        print(attempt(lambda: t.merge_cells(rows[0][0], t.slide.shapes.add_table(1, 2, [10], [5]).rows[0][0], True)))
    """).stdout.splitlines()
    assert out == [
        "Cell 01 50.0 11.0 10.0 True "
        "[[None, (0, 1, 2, 2), (0, 1, 2, 2), None], [None, (0, 1, 2, 2), (0, 1, 2, 2), None], [None, None, None, None]]",
        "RuntimeError: Proxy error(System.InvalidOperationException): "
        "The cells cannot be merged without splitting a merged cell.",
        "12 [[None, None, None, None], [None, None, (1, 2, 2, 2), (1, 2, 2, 2)], [None, None, (1, 2, 2, 2), (1, 2, 2, 2)]]",
        "[[(0, 0, 1, 2), (0, 0, 1, 2), None, None], [None, None, (1, 2, 2, 2), (1, 2, 2, 2)], "
        "[None, None, (1, 2, 2, 2), (1, 2, 2, 2)]]",
        "[[None, None, None, None], [None, None, (1, 2, 2, 2), (1, 2, 2, 2)], [None, None, (1, 2, 2, 2), (1, 2, 2, 2)]]",
        "[[None, None, None, None], [None, None, (1, 2, 1, 2), (1, 2, 1, 2)], [None, None, (2, 2, 1, 2), (2, 2, 1, 2)]]",
        "RuntimeError: Proxy error(System.InvalidOperationException): The cell is not merged. "
        "RuntimeError: Proxy error(System.ArgumentOutOfRangeException): The cell cannot be split there. "
        "(Parameter 'span')",
        "[[None, None, None, None], [None, None, None, None], [None, None, (2, 2, 1, 2), (2, 2, 1, 2)]] "
        "[10.0, 20.0, 30.0, 40.0]",
        "[[None, None, None, None, None], [(1, 0, 1, 2), (1, 0, 1, 2), None, None, None], "
        "[(2, 0, 1, 2), (2, 0, 1, 2), None, (2, 3, 1, 2), (2, 3, 1, 2)]] [4.0, 6.0, 20.0, 30.0, 40.0] 100.0 4.0 10.0",
        "4 [5.0, 6.0, 2.0, 5.0] 2.0 1 2 2",
        "RuntimeError: Proxy error(System.ArgumentOutOfRangeException): The cell cannot be split there. "
        "(Parameter 'distance')",
        "RuntimeError: Proxy error(System.ArgumentException): The cell is not one of this table's. (Parameter 'cell2')",
    ]


def test_rows_and_columns_are_cloned_inserted_and_removed(build):
    out = build.run(prelude=PRELUDE, code="""
        t = fill(table())
        rows, columns = t.rows, t.columns
        added = rows.add_clone(rows[0], False)
        print(type(added).__name__, [type(r).__name__ for r in added], texts(rows), t.height)
        added[0][0].text_frame.text = "new"
        print(rows[0][0].text_frame.text, rows[2][0].text_frame.text)
        print(texts(rows.insert_clone(0, templ=rows[1], with_attached_rows=False)), texts(rows))
        print(rows.remove_at(first_row_index=0, with_attached_rows=False), texts(rows))
        inserted = columns.insert_clone(1, columns[2], with_attached_columns=False)
        print(type(inserted).__name__, texts(inserted), texts(rows), [c.width for c in columns], t.width)
        print(columns.remove_at(first_column_index=0, with_attached_rows=False), texts(rows))
        # the rows a merged cell ties together are cloned and removed with the template when asked
        t.merge_cells(rows[0][0], rows[1][0], False)
        print(texts(rows.add_clone(rows[0], True)), [r[0].first_row_index for r in rows], [r[0].row_span for r in rows])
        rows.remove_at(3, True)
        print(texts(rows), [r[0].row_span for r in rows])
        # a template from another table of as many cells is taken; None and one of another size are refused
        other = fill(table((1, 2, 3), (4,)))
        other.rows[0][0].text_frame.text = "other"
        print(texts(rows.add_clone(other.rows[0], False)), len(other.rows))
        for call in (lambda: rows.add_clone(None, False), lambda: columns.add_clone(other.columns[0], False),
                     lambda: rows.insert_clone(9, rows[0], False), lambda: columns.remove_at(-1, False)):
            print(attempt(call))
    """).stdout.splitlines()
    assert out == [
        "_ArrayWrapper_81E9BF8B ['Row'] [['00', '01', '02'], ['10', '11', '12'], ['00', '01', '02']] 16.0",
        "00 new",
        "[['10', '11', '12']] [['10', '11', '12'], ['00', '01', '02'], ['10', '11', '12'], ['new', '01', '02']]",
        "None [['00', '01', '02'], ['10', '11', '12'], ['new', '01', '02']]",
        "_ArrayWrapper_ED2ECF23 [['02', '12', '02']] "
        "[['00', '02', '01', '02'], ['10', '12', '11', '12'], ['new', '02', '01', '02']] [10.0, 30.0, 20.0, 30.0] 90.0",
        "None [['02', '01', '02'], ['12', '11', '12'], ['02', '01', '02']]",
        "[['02', '01', '02'], ['12', '11', '12']] [0, 0, 2, 3, 3] [2, 2, 1, 2, 2]",
        "[['02', '01', '02'], ['12', '11', '12'], ['02', '01', '02']] [2, 2, 1]",
        "[['other', '01', '02']] 1",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'templ')",
        "RuntimeError: Proxy error(System.ArgumentException): The template has 1 cells, the table 4. (Parameter 'templ')",
        "RuntimeError: Proxy error(System.ArgumentOutOfRangeException): "
        "Specified argument was out of the range of valid values. (Parameter 'index')",
        "RuntimeError: Proxy error(System.ArgumentOutOfRangeException): "
        "Specified argument was out of the range of valid values. (Parameter 'index')",
    ]


def test_text_formats_and_style_options(build):
    out = build.run(prelude=PRELUDE, code="""
        t = fill(table())
        def bold(cell):
            return cell.text_frame.paragraphs[0].portions[0].portion_format.font_bold.name
        f = z.PortionFormat()
        f.font_bold = z.NullableBool.TRUE
        t.rows[1].set_text_format(f)
        print([[bold(c) for c in row] for row in t.rows])
        t.columns[0].set_text_format(source=f)
        p = z.ParagraphFormat()
        p.alignment = z.TextAlignment.CENTER
        t.set_text_format(p)
        print([[bold(c) for c in row] for row in t.rows],
              {c.text_frame.paragraphs[0].paragraph_format.alignment.name for row in t.rows for c in row})
        # what the format does not set stays as the cell has it
        f2 = z.PortionFormat()
        f2.font_height = 30
        t.set_text_format(f2)
        print(bold(t.rows[1][1]), t.rows[1][1].text_frame.paragraphs[0].portions[0].portion_format.font_height)
        print(attempt(lambda: t.set_text_format(None)).split(":")[0], attempt(lambda: t.rows[0].set_text_format(1)))
        print(t.style_preset.name, t.first_row, t.horizontal_banding, t.right_to_left, t.first_col, t.last_row,
              t.last_col, t.vertical_banding)
        t.style_preset = z.TableStylePreset.MEDIUM_STYLE2
        t.right_to_left = t.first_col = t.last_row = t.last_col = t.vertical_banding = True
        t.first_row = t.horizontal_banding = False
        print(t.style_preset.name, t.first_row, t.horizontal_banding, t.right_to_left, t.first_col, t.last_row,
              t.last_col, t.vertical_banding, type(t.fill_format).__name__)
    """).stdout.splitlines()
    assert out == [
        "[['NOT_DEFINED', 'NOT_DEFINED', 'NOT_DEFINED'], ['TRUE', 'TRUE', 'TRUE']]",
        "[['TRUE', 'NOT_DEFINED', 'NOT_DEFINED'], ['TRUE', 'TRUE', 'TRUE']] {'CENTER'}",
        "TRUE 30.0",
        "RuntimeError TypeError: [\"can't build IPortionFormat value from 'int'\", "
        "\"can't build IParagraphFormat value from 'int'\", \"can't build ITextFrameFormat value from 'int'\"]",
        "MEDIUM_STYLE_2_ACCENT_1 True True False False False False False",
        "MEDIUM_STYLE2 False False True True True True True FillFormat",
    ]


def test_a_text_format_gives_its_fill_to_every_cell_as_a_copy(build):
    out = build.run(prelude=PRELUDE + "from zelkor.pictura import Color\n", code="""
        t = fill(table())
        def shown(cell):
            f = cell.text_frame.paragraphs[0].portions[0].portion_format
            return f"{f.fill_format.fill_type.name} {f.fill_format.solid_fill_color.color.argb:08X} {f.font_bold.name}"
        f = z.PortionFormat()
        f.fill_format.fill_type = z.FillType.SOLID
        f.fill_format.solid_fill_color.color = Color(0xFFFF0000)
        f.font_bold = z.NullableBool.TRUE
        t.rows[0].set_text_format(f)
        t.columns[2].set_text_format(f)
        print([[shown(c) for c in row] for row in t.rows])
        # Each cell's text has a fill of its own: changing the source or one cell changes no other.
        f.fill_format.solid_fill_color.color = Color(0xFF00FF00)
        t.rows[0][0].text_frame.paragraphs[0].portions[0].portion_format.fill_format.solid_fill_color.color = Color(0xFF0000FF)
        print(shown(t.rows[0][0]), shown(t.rows[0][1]), shown(t.rows[1][2]))
        # A format that says no fill leaves the cells' fills as they are.
        g = z.PortionFormat()
        g.font_italic = z.NullableBool.TRUE
        t.set_text_format(g)
        print(shown(t.rows[0][1]), shown(t.rows[1][0]))
    """).stdout.splitlines()
    red, none = "SOLID FFFF0000 TRUE", "NOT_DEFINED 00000000 NOT_DEFINED"
    assert out == [
        str([[red, red, red], [none, none, red]]),
        f"SOLID FF0000FF TRUE {red} {red}",
        f"{red} {none}",
    ]


def test_a_copied_or_saved_table_carries_its_cells_text(build):
    out = build.run(prelude=PRELUDE, code="""
        t = fill(table())
        t.merge_cells(t.rows[0][0], t.rows[0][1], False)
        shapes = t.slide.shapes
        copy = shapes.add_clone(t, 100, 100)
        copy.rows[0][2].text_frame.text = "changed"
        copy.rows.add_clone(copy.rows[0], False)
        print(type(copy).__name__, copy.x, copy.width, texts(copy.rows), copy.rows[0][1].col_span)
        print(texts(t.rows), len(t.rows), t.rows[0][1].table == t, copy.rows[0][1].table == copy)
        path = os.path.join(tempfile.mkdtemp(), "t.pptx")
        t.presentation.save(path, z.export.SaveFormat.PPTX)
        with z.Presentation(path) as again:
            read = again.zeduva[0].shapes[0]
            print(type(read).__name__, texts(read.rows), [c.width for c in read.columns], read.rows[0][1].col_span)
    """).stdout.splitlines()
    assert out == [
        "Table 100.0 60.0 [['00', '01', 'changed'], ['10', '11', '12'], ['00', '01', 'changed']] 2",
        "[['00', '01', '02'], ['10', '11', '12']] 2 True True",
        "Table [['00', '01', '02'], ['10', '11', '12']] [10.0, 20.0, 30.0] 2",
    ]


def test_every_cell_knows_its_place_after_the_grid_changes(build):
    # Each cell's first row and column and spans, row by row, after rows and columns are cloned
    # in and removed, cells merged and split, and in a copy and a saved and loaded table.
    out = build.run(prelude=PRELUDE, code="""
        def grid(t):
            return " / ".join(" ".join(f"{c.first_row_index}{c.first_column_index}{c.row_span}{c.col_span}" for c in row)
                              for row in t.rows)
        t = table((10, 20, 30), (5, 6, 7))
        rows, columns = t.rows, t.columns
        t.merge_cells(rows[1][1], rows[2][2], False)
        print(grid(t))
        rows.insert_clone(0, rows[2], False)
        print(grid(t))
        gone = rows[0][0]
        columns.remove_at(0, False)
        print(grid(t), attempt(lambda: gone.first_row_index))
        rows[2][0].split_by_col_span(1)
        rows[2][1].split_by_row_span(1)
        rows.remove_at(0, False)
        columns.add_clone(columns[0], False)
        print(grid(t), rows[2][0].first_row.minimal_height, rows[2][2].first_column.width)
        copy = t.slide.shapes.add_clone(t, 100, 100)
        path = os.path.join(tempfile.mkdtemp(), "t.pptx")
        t.presentation.save(path, z.export.SaveFormat.PPTX)
        with z.Presentation(path) as again:
            print(grid(copy) == grid(t) == grid(again.zeduva[0].shapes[0]))
    """).stdout.splitlines()
    assert out == [
        "0011 0111 0211 / 1011 1122 1122 / 2011 1122 1122",
        "0011 0111 0211 / 1011 1111 1211 / 2011 2122 2122 / 3011 2122 2122",
        "0011 0111 / 1011 1111 / 2022 2022 / 2022 2022 "
        "RuntimeError: Proxy error(System.InvalidOperationException): The cell is no longer in its table.",
        "0011 0111 0211 / 1021 1111 1221 / 1021 2111 1221 6.0 20.0",
        "True",
    ]


# (what is done to a 4 x 4 table whose cells from [1][1] to [2][2] are merged; each cell's first row and
# column and spans after it, row by row, and the frame's width and height)
GRID_CHANGES = [
    ("rows.add_clone(rows[3], False)",
     "0011 0111 0211 0311 / 1011 1122 1122 1311 / 2011 1122 1122 2311 / 3011 3111 3211 3311 / 4011 4111 4211 4311 "
     "100.0 14.0"),
    # at the front every row after it moves on; inside the merged area it grows
    ("rows.insert_clone(0, rows[3], False)",
     "0011 0111 0211 0311 / 1011 1111 1211 1311 / 2011 2122 2122 2311 / 3011 2122 2122 3311 / 4011 4111 4211 4311 "
     "100.0 14.0"),
    ("rows.insert_clone(2, rows[0], False)",
     "0011 0111 0211 0311 / 1011 1132 1132 1311 / 2011 1132 1132 2311 / 3011 1132 1132 3311 / 4011 4111 4211 4311 "
     "100.0 11.0"),
    # with the rows the area ties it to, and a copy of the area
    ("rows.add_clone(rows[1], True)",
     "0011 0111 0211 0311 / 1011 1122 1122 1311 / 2011 1122 1122 2311 / 3011 3111 3211 3311 / 4011 4122 4122 4311 / "
     "5011 4122 4122 5311 100.0 15.0"),
    ("rows.remove_at(1, False)", "0011 0111 0211 0311 / 1011 1112 1112 1311 / 2011 2111 2211 2311 100.0 8.0"),
    ("rows.remove_at(2, True)", "0011 0111 0211 0311 / 1011 1111 1211 1311 100.0 5.0"),
    # down to one cell: it is merged no more
    ("rows.remove_at(2, False); columns.remove_at(1, False)",
     "0011 0111 0211 / 1011 1111 1211 / 2011 2111 2211 80.0 7.0"),
    ("columns.insert_clone(0, columns[3], False); columns.add_clone(columns[2], True)",
     "0011 0111 0211 0311 0411 0511 0611 / 1011 1111 1222 1222 1411 1522 1522 / "
     "2011 2111 1222 1222 2411 1522 1522 / 3011 3111 3211 3311 3411 3511 3611 190.0 10.0"),
    ("columns.insert_clone(2, columns[2], False); columns.remove_at(0, False)",
     "0011 0111 0211 0311 / 1023 1023 1023 1311 / 1023 1023 1023 2311 / 3011 3111 3211 3311 120.0 10.0"),
    ("columns.remove_at(1, True)", "0011 0111 / 1011 1111 / 2011 2111 / 3011 3111 50.0 10.0"),
    # a row that took another height is in the height, and after the next change too
    ("rows[0].minimal_height = 50; rows.remove_at(3, False)",
     "0011 0111 0211 0311 / 1011 1122 1122 1311 / 2011 1122 1122 2311 100.0 55.0"),
    ("columns[3].width = 5; rows[1].minimal_height = 0; columns.add_clone(columns[0], False)",
     "0011 0111 0211 0311 0411 / 1011 1122 1122 1311 1411 / 2011 1122 1122 2311 2411 / "
     "3011 3111 3211 3311 3411 75.0 8.0"),
]


@pytest.mark.parametrize("change, after", GRID_CHANGES)
def test_each_cell_keeps_its_place_as_lines_come_and_go_live_and_reopened(build, change, after):
    # The cells read through the columns are those read through the rows; the places and spans they keep
    # are those the table works out afresh for every cell (a merge of a lone cell), and the table's reopened.
    out = build.run(prelude=PRELUDE, code=f"""
        from decks import reloaded
        def grid(t):
            return " / ".join(" ".join(f"{{c.first_row_index}}{{c.first_column_index}}{{c.row_span}}{{c.col_span}}"
                                       for c in row) for row in t.rows) + f" {{t.width}} {{t.height}}"
        def by_columns(t):
            return [[(c.first_row_index, c.first_column_index, c.text_frame.text) for c in column] for column in t.columns]
        def by_rows(t):
            rows = [[(c.first_row_index, c.first_column_index, c.text_frame.text) for c in row] for row in t.rows]
            return [list(column) for column in zip(*rows)]
        t = fill(table((10, 20, 30, 40), (1, 2, 3, 4)))
        rows, columns = t.rows, t.columns
        t.merge_cells(rows[1][1], rows[2][2], False)
        exec({change!r})
        print(grid(t))
        print(by_columns(t) == by_rows(t))
        again = reloaded(t.presentation).zeduva[0].shapes[0]
        print(grid(again) == grid(t))
        t.merge_cells(rows[0][0], rows[0][0], False)
        print(grid(t) == grid(again))
    """).stdout.splitlines()
    assert out == [after, "True", "True", "True"]


def test_lines_cloned_from_another_table_bring_merged_areas_of_the_new_tables_grid(build):
    # A column cloned with the columns that a merged area ties to it, from a table of another deck and from one
    # of the same deck that is then taken off its slide: the areas copied are the new table's, which saves them
    # and reads them reopened (a save of an area that still named the template's table is a fault the build tells).
    out = build.run(prelude=PRELUDE, code="""
        from decks import reloaded
        def spans(t):
            return " ".join(f"{c.first_column_index}{c.row_span}{c.col_span}" for row in t.rows for c in row)
        source = fill(table((10, 20), (5, 6)))
        source.merge_cells(source.rows[0][0], source.rows[0][1], False)
        elsewhere = table((30,), (5, 6))
        here = source.slide.shapes.add_table(0, 0, [30], [5, 6])
        for t in (elsewhere, here):
            t.columns.insert_clone(1, source.columns[0], True)
        source.slide.shapes.remove(source)
        for t in (elsewhere, here):
            print(spans(t), texts(t.rows), spans(reloaded(t.presentation).zeduva[0].shapes[-1]))
    """).stdout.splitlines()
    assert out == ["011 112 112 011 111 211 [['', '00', '01'], ['', '10', '11']] 011 112 112 011 111 211"] * 2


REFUSALS = [
    ("setattr(t, 'first_row', 1)", "TypeError: can't build bool from 'int'"),
    ("setattr(t, 'style_preset', 2)", "TypeError: can't build TableStylePreset value from 'int'"),
    ("delattr(t, 'first_row')", "TypeError: can't delete the 'first_row' attribute of 'zelkor.zeduva.Table' objects"),
    ("t.merge_cells(row[0], row[1])", f"TypeError: {missing_argument('merge_cells', 'allow_splitting', 3)}"),
    ("t.merge_cells(row[0], 1, True)", "TypeError: can't build ICell value from 'int'"),
    ("t.merge_cells(row[0], row[1], 1)", "TypeError: can't build bool from 'int'"),
    ("setattr(row, 'minimal_height', True)", "TypeError: can't build 'Double' from 'bool'"),
    ("setattr(row, 'height', 3)", "AttributeError: attribute 'height' of 'zelkor.zeduva.Row' objects is not writable"),
    ("delattr(row, 'minimal_height')",
     "TypeError: can't delete the 'minimal_height' attribute of 'zelkor.zeduva.Row' objects"),
    ("setattr(t.columns[0], 'width', True)", "TypeError: can't build 'Double' from 'bool'"),
    ("t.columns[0].height", "AttributeError: 'zelkor.zeduva.Column' object has no attribute 'height'"),
    ("row.width", "AttributeError: 'zelkor.zeduva.Row' object has no attribute 'width'"),
    ("t.rows.add_clone(row, 1)", "TypeError: can't build bool from 'int'"),
    ("t.rows.insert_clone(True, row, False)", "TypeError: can't build 'Int32' from 'bool'"),
    ("t.rows.add_clone(row)", f"TypeError: {missing_argument('add_clone', 'with_attached_rows', 2)}"),
    ("t.rows.add_clone(t.columns[0], False)", "TypeError: can't build IRow value from 'zelkor.zeduva.Column'"),
    ("t.columns.add_clone(row, False)", "TypeError: can't build IColumn value from 'zelkor.zeduva.Row'"),
    ("t.columns.remove_at(0, with_attached_columns=False)",
     f"TypeError: {missing_argument('remove_at', 'with_attached_rows', 2)}"),
    ("t.columns.add_clone(t.columns[0], with_attached_rows=False)",
     f"TypeError: {missing_argument('add_clone', 'with_attached_columns', 2)}"),
    ("cell.split_by_col_span(True)", "TypeError: can't build 'Int32' from 'bool'"),
    ("cell.split_by_row_span(span=1)", f"TypeError: {missing_argument('split_by_row_span', 'index', 1)}"),
    ("cell.split_by_height(True)", "TypeError: can't build 'Double' from 'bool'"),
    ("setattr(cell, 'margin_left', True)", "TypeError: can't build 'Double' from 'bool'"),
    ("setattr(cell, 'anchor_center', 1)", "TypeError: can't build bool from 'int'"),
    ("setattr(cell, 'text_vertical_type', 1)", "TypeError: can't build TextVerticalType value from 'int'"),
    ("setattr(cell, 'text_anchor_type', 1)", "TypeError: can't build TextAnchorType value from 'int'"),
    ("setattr(cell, 'width', 1)", "AttributeError: attribute 'width' of 'zelkor.zeduva.Cell' objects is not writable"),
    ("z.Table()", "TypeError: type has no available constructor"),
    ("z.ICell()", "TypeError: type has no available constructor"),
    ("z.Row()", "TypeError: type has no available constructor"),
    ("z.IColumnCollection()", "TypeError: type has no available constructor"),
]


def test_bad_arguments_are_refused(build):
    out = build.run(prelude=PRELUDE, code=f"""
        t = table()
        row, cell = t.rows[0], t.rows[0][0]
        for case in {[c for c, _ in REFUSALS]!r}:
            print(attempt(lambda: eval(case)))
        print(len(t.rows), len(t.columns), row.minimal_height, cell.margin_left, t.first_row)
    """).stdout.splitlines()
    assert out == [expected for _, expected in REFUSALS] + ["2 3 5.0 7.2 True"]


def test_a_row_height_set_sizes_the_frame_at_once(build):
    # The frame is the sums of the column widths and row heights after each height set, as after a
    # width set, live and reopened; a row taken out of the table sizes nothing.
    out = build.run(prelude=PRELUDE, code="""
        from decks import reloaded
        t = table((10, 20), (5, 6))
        rows = t.rows
        t.rows[0].minimal_height = 30
        print(t.width, t.height)
        again = reloaded(t.presentation).zeduva[0].shapes[0]
        print(again.width, again.height)
        again.rows[1].minimal_height = 1.5
        again.columns[0].width = 40
        print(again.width, again.height, reloaded(again.presentation).zeduva[0].shapes[0].height)
        gone = rows[1]
        rows.remove_at(1, False)
        print(t.height)
        gone.minimal_height = 100
        print(t.height)
    """).stdout.splitlines()
    assert out == ["30.0 36.0", "30.0 36.0", "60.0 31.5 31.5", "30.0", "30.0"]


def test_a_line_out_of_its_table_sizes_nothing_and_a_line_size_is_a_finite_number(build):
    # A row or column taken out and then given a size leaves the frame the table was given since;
    # a size that is no finite number in the frame's single precision, alone or added to the
    # others (a line given, or a line cloned), or is below zero, is refused, in a group too, where
    # the group keeps its frame and still scales its shapes.
    out = build.run(prelude=PRELUDE, code="""
        from decks import reloaded
        t = table((10, 20), (5, 6))
        row, column = t.rows[0], t.columns[0]
        t.rows.remove_at(0, False)
        t.columns.remove_at(0, False)
        t.width, t.height = 400, 500
        row.minimal_height, column.width = 99, 7
        print(t.width, t.height, reloaded(t.presentation).zeduva[0].shapes[0].height)
        g = t.presentation.zeduva[0].shapes.add_group_shape()
        box = g.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 100, 100, 10, 10)
        inner = g.shapes.add_table(10, 10, [10, 20], [5, 6])
        # (past single precision, below zero, and sizes that add up past single precision)
        for bad in (float('nan'), float('inf'), 1e39, -50):
            print(attempt(lambda: setattr(inner.columns[0], 'width', bad)), attempt(lambda: setattr(inner.rows[0], 'minimal_height', bad)))
        inner.columns[0].width = 3e38
        print(attempt(lambda: setattr(inner.columns[1], 'width', 3e38)))
        inner.columns[0].width = 10
        print(attempt(lambda: g.shapes.add_table(0, 0, [float('nan')], [1])))
        print(attempt(lambda: g.shapes.add_table(0, 0, [1], [3e38, 3e38])))
        print(len(g.shapes))
        inner.rows[1].minimal_height = 3e38
        print(attempt(lambda: inner.rows.add_clone(inner.rows[1], False)), len(inner.rows))
        inner.rows[1].minimal_height = 6
        print([c.width for c in inner.columns], [r.height for r in inner.rows], inner.width, inner.height)
        g.width = 300
        print(g.x, g.y, g.width, g.height, box.x, box.width)
    """).stdout.splitlines()
    said = "RuntimeError: Proxy error(System.ArgumentOutOfRangeException): A {} {} (Parameter 'value')\nActual value was {}."
    refused = lambda line, value: said.format(line, "must be a finite number.", value)
    WIDTH, HEIGHT = "column's width", "row's height"
    assert out == [
        "400.0 500.0 500.0",
        *f"{refused(WIDTH, 'NaN')} {refused(HEIGHT, 'NaN')}".split("\n"),
        *f"{refused(WIDTH, 'Infinity')} {refused(HEIGHT, 'Infinity')}".split("\n"),
        *f"{refused(WIDTH, '1E+39')} {refused(HEIGHT, '1E+39')}".split("\n"),
        *f"{said.format(WIDTH, 'cannot be below zero.', -50)} {said.format(HEIGHT, 'cannot be below zero.', -50)}".split("\n"),
        *said.format(WIDTH, "must keep the table's size a finite number.", "3E+38").split("\n"),
        *refused(WIDTH, "NaN").split("\n"),
        *said.format(HEIGHT, "must keep the table's size a finite number.", "6E+38").split("\n"), "2",
        *said.format(HEIGHT, "must keep the table's size a finite number.", "3E+38").split("\n")[:-1],
        "Actual value was 3E+38. 2",
        "[10.0, 20.0] [5.0, 6.0] 30.0 11.0",
        "10.0 10.0 300.0 100.0 280.0 30.0",
    ]


def test_a_group_size_that_a_table_in_it_cannot_take_changes_nothing(build):
    # A table of one column of no width beside a line of none in a group that spans no width: a
    # width given grows each shape by it, which no column of the table can make. It is refused
    # before any shape moves, live and reopened, and the group takes the next size.
    out = build.run(prelude=PRELUDE, code="""
        from decks import reloaded
        shapes = table().presentation.zeduva[0].shapes
        shapes.clear()
        g = shapes.add_group_shape()
        line = g.shapes.add_auto_shape(z.ShapeType.LINE, 100, 200, 0, 40)
        t = g.shapes.add_table(100, 260, [0], [10, 20])
        def frames(g):
            line, t = g.shapes
            return [(s.x, s.y, s.width, s.height) for s in (g, line, t)], [r.height for r in t.rows]
        before = frames(g)
        print(attempt(lambda: setattr(g, 'width', 300)).split('): ', 1)[1])
        print(frames(g) == before, frames(reloaded(g.presentation).zeduva[0].shapes[0]) == before)
        g.height = 180
        print(round(g.height, 3), [round(h / r, 3) for h, r in zip(frames(g)[1], before[1])])
    """).stdout.splitlines()
    assert out == ["The group's shapes cannot be scaled to the frame given: a table's columns or rows could not make the size "
                   "it would have.", "True True", "180.0 [2.0, 2.0]"]


def test_a_table_scaled_with_its_group_scales_its_lines(build):
    # The columns and rows of a table in a group given a new size still make the table's frame,
    # live and reopened, and a line size set next keeps the table where the group put it.
    out = build.run(prelude=PRELUDE, code="""
        from decks import reloaded
        shapes = table().presentation.zeduva[0].shapes
        shapes.clear()
        g = shapes.add_group_shape()
        t = g.shapes.add_table(10, 10, [10, 20], [5, 6])
        g.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 40, 10, 10, 17)
        g.width, g.height = 80, 34
        def lines(t):
            return t.width, t.height, [c.width for c in t.columns], [r.height for r in t.rows]
        print(lines(t), lines(reloaded(t.presentation).zeduva[0].shapes[0].shapes[0]))
        t.columns[1].width = t.columns[1].width
        print(lines(t), g.width)
    """).stdout.splitlines()
    assert out == ["(60.0, 22.0, [20.0, 40.0], [10.0, 12.0]) (60.0, 22.0, [20.0, 40.0], [10.0, 12.0])",
                   "(60.0, 22.0, [20.0, 40.0], [10.0, 12.0]) 80.0"]


# (the cells merged in a 4 x 4 table, as first row, first column, rows, columns)
MERGES = [(1, 1, 2, 1), (1, 1, 1, 2), (1, 1, 2, 2), (0, 0, 4, 1), (2, 1, 2, 3)]


@pytest.mark.parametrize("merge", MERGES, ids=[f"{r}{c} {h}x{w}" for r, c, h, w in MERGES])
def test_a_merged_area_keeps_its_text_whichever_line_goes(build, merge):
    # Each row and each column taken out in turn (from a fresh table): every cell left reads the
    # text it had, and the area reads "M" wherever it keeps a cell, live and reopened.
    out = build.run(prelude=PRELUDE, code=f"""
        from decks import reloaded
        r0, c0, h, w = {merge!r}
        def made():
            t = fill(table((10, 20, 30, 40), (5, 6, 7, 8)))
            first = t.merge_cells(t.rows[r0][c0], t.rows[r0 + h - 1][c0 + w - 1], False)
            first.text_frame.text = "M"
            return t
        def expected(axis, gone):
            # The texts the cells left had; the area's first cell reads M, its other cells what they hid.
            keep = [r for r in range(4) if axis == 1 or r != gone], [c for c in range(4) if axis == 0 or c != gone]
            top = min(r for r in keep[0] if r0 <= r < r0 + h) if any(r0 <= r < r0 + h for r in keep[0]) else None
            left = min(c for c in keep[1] if c0 <= c < c0 + w) if any(c0 <= c < c0 + w for c in keep[1]) else None
            return [["M" if (r, c) == (top, left) else f"{{r}}{{c}}" for c in keep[1]] for r in keep[0]]
        for axis, lines in ((0, "rows"), (1, "columns")):
            for gone in range(4):
                t = made()
                getattr(t, lines).remove_at(gone, False)
                back = reloaded(t.presentation).zeduva[0].shapes[0]
                if texts(t.rows) != expected(axis, gone) or texts(back.rows) != texts(t.rows):
                    print(lines, gone, texts(t.rows), texts(back.rows))
        # rows taken from the front of the area one by one
        t = made()
        for _ in range(h - 1):
            t.rows.remove_at(r0, False)
            print(t.rows[r0][c0].text_frame.text, end=" ")
        print("done")
    """).stdout.splitlines()
    assert out == [("M " * (merge[2] - 1)) + "done"]
