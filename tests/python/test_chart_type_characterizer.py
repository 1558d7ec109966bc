"""The chart type characterizer: a static class of 21 predicates over chart types, each taking one
ChartType member under its own keyword; no instances; its answers for every chart type; and a
failed binding stopping the predicates but not the built-ins that never reach the managed side."""
from interpreter_messages import method_wrong_self, missing_argument, unbound_needs_argument
from probe import binding_failure

# (predicate, keyword, managed entry)
PREDICATES = [(name, "chart_type" if number < 14 else "series_type", entry) for number, (name, entry) in enumerate([
    ("is_bar_3d_chart", "IsBar3DChart"), ("is_2d_chart", "Is2DChart"), ("is_3d_chart", "Is3DChart"),
    ("is_chart_type_column", "IsChartTypeColumn"), ("is_chart_type_line", "IsChartTypeLine"),
    ("is_chart_type_pie", "IsChartTypePie"), ("is_chart_type_bar", "IsChartTypeBar"),
    ("is_chart_type_area", "IsChartTypeArea"), ("is_chart_type_scatter", "IsChartTypeScatter"),
    ("is_chart_type_stock", "IsChartTypeStock"), ("is_chart_type_surface", "IsChartTypeSurface"),
    ("is_chart_type_doughnut", "IsChartTypeDoughnut"), ("is_chart_type_bubble", "IsChartTypeBubble"),
    ("is_chart_type_radar", "IsChartTypeRadar"), ("is_series_uses_x_value_coordinate", "IsSeriesUsesXValueCoordinate"),
    ("is_series_uses_y_value_coordinate", "IsSeriesUsesYValueCoordinate"),
    ("is_series_uses_value_coordinate", "IsSeriesUsesValueCoordinate"),
    ("is_series_uses_bubble_size_coordinate", "IsSeriesUsesBubbleSizeCoordinate"),
    ("has_series_trend_lines", "HasSeriesTrendLines"), ("is_error_bars_x_allowed", "IsErrorBarsXAllowed"),
    ("is_error_bars_y_allowed", "IsErrorBarsYAllowed")])]
BUILTINS = ["get_type", "_type_of", "_cast_to", "_cast_from", "_reinterpret_obj", "_cast_as", "_is_assignable"]
WRAPPER = "WrpNs_Charts.WrpCs_ChartTyp_0AC75B78"

PRELUDE = """
import zelkor.zeduva as z
from probe import attempt, chain
c = z.charts
C, CT = c.ChartTypeCharacterizer, c.ChartType
"""


def test_a_static_class_of_predicates_with_their_keywords(build):
    out = build.run(prelude=PRELUDE, code=f"""
        print(C.__mro__, C.__module__, [k for k in vars(C) if not k.startswith("__")])
        print(attempt(C), attempt(lambda: C(CT.PIE)), type(C.__new__(C)).__name__)
        for name, keyword, _ in {PREDICATES!r}:
            p = getattr(C, name)
            other = "series_type" if keyword == "chart_type" else "chart_type"
            print(name, p(CT.PIE), p(**{{keyword: CT.PIE}}), attempt(lambda: p(**{{other: CT.PIE}})),
                  attempt(lambda: p(0)), attempt(p), attempt(lambda: p(CT.PIE, CT.PIE)))
    """).stdout.splitlines()
    assert out[0] == ("(<class 'zelkor.zeduva.charts.ChartTypeCharacterizer'>, <class 'object'>) zelkor.zeduva.charts "
                      + str([name for name, _, _ in PREDICATES] + BUILTINS
                            + ["_zelkor_clr_host", "_zelkor_clr_castable_obj"]))
    assert out[1] == "TypeError: type has no available constructor TypeError: type has no available constructor ChartTypeCharacterizer"
    pie = {"is_2d_chart", "is_chart_type_pie", "is_series_uses_value_coordinate"}
    for line, (name, keyword, _) in zip(out[2:], PREDICATES):
        answer = name in pie
        assert line == (f"{name} {answer} {answer} TypeError: {missing_argument(name, keyword, 1)} "
                        f"TypeError: can't build ChartType value from 'int' "
                        f"TypeError: {missing_argument(name, keyword, 1)} "
                        f"TypeError: {name}() takes at most 1 argument (2 given)")
    assert len(out) == 2 + len(PREDICATES)


def test_built_ins_of_a_class_without_instances(build):
    out = build.run(prelude=PRELUDE, code="""
        shape = z.Presentation().zeduva[0].shapes.add_auto_shape(z.ShapeType.LINE, 0, 0, 1, 1)
        print(type(C._type_of()).__name__, C._cast_to(shape), C._cast_as(shape), C._cast_to(None))
        print(C._is_assignable(shape), C._is_assignable(5), attempt(lambda: C._reinterpret_obj(shape)))
        print(attempt(lambda: C.get_type()), attempt(lambda: C._cast_from(5)))
    """).stdout.splitlines()
    assert out == [
        "Type <CastResult status=0 value=None> <CastResult status=0 value=None> <CastResult status=0 value=None>",
        "False False TypeError: cannot convert from  'zelkor.zeduva.AutoShape' to "
        "'zelkor.zeduva.charts.ChartTypeCharacterizer'",
        "TypeError: " + unbound_needs_argument("zelkor.zeduva.charts.ChartTypeCharacterizer", "get_type") + " "
        "TypeError: " + method_wrong_self("_cast_from", "zelkor.zeduva.charts.ChartTypeCharacterizer", "int"),
    ]


# The families by value: column 0-18 (columns, then vertical cylinders, cones and pyramids), line
# 19-25, pie 26-31, bar 32-46 (bars, then horizontal cylinders, cones and pyramids), area 47-52,
# scatter 53-57, stock 58-61, surface 62-65, doughnut 66-67, bubble 68-69, radar 70-72; the mixed
# type 73 and the later kinds 74-81 belong to none.
FAMILIES = {"column": range(0, 19), "line": range(19, 26), "pie": range(26, 32), "bar": range(32, 47),
            "area": range(47, 53), "scatter": range(53, 58), "stock": range(58, 62), "surface": range(62, 66),
            "doughnut": range(66, 68), "bubble": range(68, 70), "radar": range(70, 73)}
# 3-D: the 3-D columns and bars with every cylinder, cone and pyramid, and the 3-D line, pies,
# areas and surfaces; the contours and the shaded bubbles are drawn flat.
SOLID = {*range(3, 19), 25, 27, 30, 33, 36, 37, *range(38, 47), 50, 51, 52, 62, 63}
MIXED, BUBBLE_WITH_3D = 73, 69


def expected_answers(names):
    def family(value):
        return next((f for f, values in FAMILIES.items() if value in values), None)

    def answers(value):
        name, kind = names[value], family(value)
        flat = value not in SOLID and value != MIXED
        xy = kind in ("scatter", "bubble")
        simple = flat and "STACKED" not in name and value != BUBBLE_WITH_3D
        table = {
            "is_bar_3d_chart": value in SOLID and kind in ("column", "bar"),
            "is_2d_chart": flat,
            "is_3d_chart": value in SOLID,
            "is_series_uses_x_value_coordinate": xy,
            "is_series_uses_y_value_coordinate": xy,
            "is_series_uses_value_coordinate": not xy and value != MIXED,
            "is_series_uses_bubble_size_coordinate": kind == "bubble",
            "has_series_trend_lines": simple and kind in ("column", "line", "bar", "area", "scatter", "stock", "bubble"),
            "is_error_bars_x_allowed": xy and value != BUBBLE_WITH_3D,
            "is_error_bars_y_allowed": flat and value != BUBBLE_WITH_3D
            and kind in ("column", "line", "bar", "area", "scatter", "bubble"),
        }
        table.update((f"is_chart_type_{f}", kind == f) for f in FAMILIES)
        return table

    return {predicate: [names[v] for v in range(len(names)) if answers(v)[predicate]]
            for predicate, _, _ in PREDICATES}


def test_every_chart_type_is_answered_from_its_traits(build):
    out = build.run(prelude=PRELUDE, code=f"""
        print([m.name for m in CT.__members__.values()])
        print({{name: [m.name for m in CT.__members__.values() if getattr(C, name)(m)] for name, _, _ in {PREDICATES!r}}})
        odd = [CT(100), CT.STACKED_COLUMN | CT.PERCENTS_STACKED_COLUMN]
        print([[name for name, _, _ in {PREDICATES!r} if getattr(C, name)(t)] for t in odd])
    """).stdout.splitlines()
    names = eval(out[0])
    assert len(names) == 82
    assert eval(out[1]) == expected_answers(names)
    # a value no member declares has no traits; a combination answers as the type of its value
    assert eval(out[2]) == [[], ["is_bar_3d_chart", "is_3d_chart", "is_chart_type_column",
                                 "is_series_uses_value_coordinate"]]


def test_a_failed_binding_stops_the_predicates_and_creation(build):
    refuse = f"WrpNs_Zelkor.WrpNs_Zeduva.{WRAPPER}.call_000_IsErrorBarsYAllowed"
    out = build.run(prelude=PRELUDE, code="""
        for f in (lambda: C.is_2d_chart(CT.PIE), C, C._type_of, lambda: C.is_2d_chart(0)):
            try:
                f()
            except TypeError as error:
                print(chain(error))
        print(C._cast_to(None), C._is_assignable(None), attempt(lambda: C._reinterpret_obj(1)).split(":")[0])
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=refuse)).stdout.splitlines()
    failure = str([("TypeError", binding_failure(WRAPPER, "call_000_IsErrorBarsYAllowed"))])
    assert out == [failure] * 4 + ["<CastResult status=0 value=None> False TypeError"]
