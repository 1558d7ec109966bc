"""A data label's text in effect is what it shows: its overriding text, else the parts its format in
effect shows (those its own format or its series' default one shows), joined by the separator,
numbers in the number format or the source's."""
import pytest

PRELUDE = """
from decks import reloaded
import zelkor.zeduva as z
C = z.charts
def texts(p):
    chart = [x for x in p.zeduva[0].shapes if hasattr(x, 'chart_data')][0]
    return [pt.label.get_actual_label_text() for pt in chart.chart_data.series[0].data_points]
"""

# (settings of the series' default label format, of the first point's own, the texts in effect)
CASES = [
    ("f.show_value = True", "", ["11", "12", "13"]),
    ("f.show_category_name = True; f.show_percentage = True; f.separator = ' | '", "",
     ["Category 1 | 31%", "Category 2 | 33%", "Category 3 | 36%"]),
    ("f.show_series_name = True; f.show_value = True", "", ["Series 1, 11", "Series 1, 12", "Series 1, 13"]),
    ("f.show_value = True; f.is_number_format_linked_to_source = False; f.number_format = '0.00'", "",
     ["11.00", "12.00", "13.00"]),
    ("f.show_value = True; s.number_format_of_values = '0.0'", "", ["11.0", "12.0", "13.0"]),
    # a point's own format, then an overriding text
    ("f.show_value = True", "own.show_category_name = True", ["Category 1, 11", "12", "13"]),
    ("f.show_value = True", "own.separator = ' / '; own.show_category_name = True", ["Category 1 / 11", "12", "13"]),
    ("f.show_value = True", "first.add_text_frame_for_overriding('mine')", ["mine", "12", "13"]),
    # the point's own format says how its numbers are written where it links them to the source or
    # names a format, before the default one
    ("f.show_value = True; f.is_number_format_linked_to_source = False; f.number_format = '0.00'",
     "own.is_number_format_linked_to_source = True", ["11", "12.00", "13.00"]),
    ("f.show_value = True; f.is_number_format_linked_to_source = True; f.number_format = '0.00'",
     "own.number_format = '0.0'", ["11.0", "12", "13"]),
    ("", "", ["", "", ""]),
    # a percentage in the label's number format; a part with nothing to show takes no separator; a
    # number format that cannot be applied gives the general form
    ("f.show_percentage = True; f.is_number_format_linked_to_source = False; f.number_format = '0.0%'", "",
     ["30.6%", "33.3%", "36.1%"]),
    ("f.show_series_name = True; f.show_value = True; s.data_points[0].value.as_cell.value = None", "",
     ["Series 1", "Series 1, 12", "Series 1, 13"]),
    ("f.show_value = True; f.is_number_format_linked_to_source = False; f.number_format = 'X'", "", ["11", "12", "13"]),
]


@pytest.mark.parametrize("kind", ["SCATTER_WITH_MARKERS", "BUBBLE"])
def test_a_scatter_or_bubble_label_shows_the_y_value(build, kind):
    # Their points have no value of a category chart's kind: a label shows the Y value (in the
    # series' number format of Y values), and no bubble size where the point has none.
    out = build.run(prelude=PRELUDE, code=f"""
        p = z.Presentation()
        s = p.zeduva[0].shapes.add_chart(C.ChartType.{kind}, 0, 0, 400, 300).chart_data.series[0]
        f = s.labels.default_data_label_format
        f.show_value = True
        print(texts(p))
        f.show_bubble_size = True
        s.number_format_of_y_values = '0.0'
        print(texts(p), texts(reloaded(p)))
    """).stdout.splitlines()
    assert out == [str(["11", "12", "13"]), f"{['11.0', '12.0', '13.0']} {['11.0', '12.0', '13.0']}"]


@pytest.mark.parametrize("series, point, expected", CASES)
def test_a_labels_text_in_effect_is_what_it_shows(build, series, point, expected):
    out = build.run(prelude=PRELUDE, code=f"""
        p = z.Presentation()
        s = p.zeduva[0].shapes.add_chart(C.ChartType.PIE, 0, 0, 400, 300).chart_data.series[0]
        f = s.labels.default_data_label_format
        {series}
        first = s.data_points[0].label
        own = first.data_label_format
        {point}
        print(texts(p))
        print(texts(reloaded(p)))
    """).stdout.splitlines()
    assert out == [str(expected)] * 2
