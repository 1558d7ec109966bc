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
    ("", "", ["", "", ""]),
]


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
