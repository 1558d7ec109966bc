"""Walks the math text road: a formula put into a slide's text as a math portion, built from
mathematical text by the element operations and by the constructs' classes and factories, its
parts read back, a matrix grown, and the paragraph written as MathML."""
import io

import zelkor.zeduva as z

m = z.mathtext


def parts(element):
    """The kinds of an element's parts, and of theirs, as nested lists."""
    children = element.get_children()
    if children is None or len(children) == 0:
        return type(element).__name__
    return [type(element).__name__, [parts(child) for child in children]]


with z.Presentation() as presentation:
    slide = presentation.zeduva[0]
    box = slide.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 40, 40, 400, 80)
    box.text_frame.text = "Area: "
    portion = m.MathPortion()
    box.text_frame.paragraphs[0].portions.add(portion)
    formula = box.text_frame.paragraphs[0].portions[1]
    print("the portion is math:", type(formula).__name__, formula.slide == slide)

    # pi r squared, over two: element operations make the constructs.
    r = m.MathematicalText("r")
    area = m.MathematicalText("\u03c0").join(r.set_superscript("2")).divide("2")
    print("area", parts(area), area.fraction_type.name)

    # the square root of a sum, by classes and factories alike.
    total = m.MathematicalText("x").nary(m.MathNaryOperatorTypes.SUMMATION, m.MathematicalText("i=1"), m.MathematicalText("n"))
    root = m.MathRadicalFactory().create_math_radical(total, None)
    print("root", parts(root), root.hide_degree)

    # a 2 by 2 matrix, grown by a column.
    matrix = m.MathMatrix(2, 2)
    matrix.insert_column_after(1)
    matrix.set_column_alignment(2, m.MathHorizontalAlignment.LEFT)
    print("matrix", matrix.row_count, matrix.column_count, matrix.get_column_alignment(2).name)

    block = m.MathBlock([area, m.MathematicalText("+"), root.enclose()])
    formula.math_paragraph.add(block)
    paragraph = portion.math_paragraph
    print("paragraph blocks", paragraph.count, [type(e).__name__ for e in paragraph[0]])

    out = io.BytesIO()
    paragraph.write_as_math_ml(out)
    text = out.getvalue().decode("utf-8")
    print("MathML", text.startswith("<math") or text.startswith("<?xml"), text.count("<mi>r</mi>"), "<mn>2</mn>" in text)
