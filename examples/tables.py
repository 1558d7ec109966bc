"""Walks the table road: a table added to a slide, its cells written and read through rows and
columns, two cells merged and split again, rows and columns cloned and removed, the text of every
cell formatted at once, the table shape cloned with its text, and the deck saved and read back."""
import os
import tempfile

import zelkor.zeduva as z

with z.Presentation() as presentation:
    slide = presentation.zeduva[0]
    slide.shapes.clear()  # the title slide's placeholders are not wanted here
    table = slide.shapes.add_table(50, 40, [120, 80, 80], [30, 30])
    print("table at", table.x, table.y, "size", table.width, table.height,
          "rows", len(table.rows), "columns", len(table.columns))

    for row, texts in zip(table.rows, [("Item", "Q1", "Q2"), ("Pens", "12", "15")]):
        for cell, text in zip(row, texts):
            cell.text_frame.text = text
    print("first column", [cell.text_frame.text for cell in table.columns[0]])
    print("last cell", table.rows[-1][-1].text_frame.text, "at", table.rows[-1][-1].offset_x, table.rows[-1][-1].offset_y)

    merged = table.merge_cells(table.rows[0][1], table.rows[0][2], False)
    print("merged", merged.text_frame.text, "spans", merged.col_span, "columns of width", merged.width,
          "; its neighbour belongs to it:", table.rows[0][2].is_merged_cell, table.rows[0][2].first_column_index)
    merged.split_by_col_span(1)
    print("split again:", merged.col_span, table.rows[0][2].is_merged_cell)

    added = table.rows.add_clone(table.rows[1], False)
    added[0][0].text_frame.text = "Ink"
    table.columns.insert_clone(1, table.columns[2], False)
    table.columns.remove_at(3, False)
    print("rows", [[cell.text_frame.text for cell in row] for row in table.rows], "height", table.height)

    bold = z.PortionFormat()
    bold.font_bold = z.NullableBool.TRUE
    table.rows[0].set_text_format(bold)
    table.first_row, table.style_preset = True, z.TableStylePreset.MEDIUM_STYLE2
    print("header bold:", table.rows[0][0].text_frame.paragraphs[0].portions[0].portion_format.font_bold.name,
          "style", table.style_preset.name)

    copy = slide.shapes.add_clone(table)
    copy.rows[1][0].text_frame.text = "Chalk"
    print("the copy", type(copy).__name__, [cell.text_frame.text for cell in copy.columns[0]],
          "the table", [cell.text_frame.text for cell in table.columns[0]])

    path = os.path.join(tempfile.mkdtemp(), "tables.pptx")
    presentation.save(path, z.export.SaveFormat.PPTX)
    with z.Presentation(path) as reloaded:
        again = reloaded.zeduva[0].shapes[0]
        print("read back", type(again).__name__, [[cell.text_frame.text for cell in row] for row in again.rows])
