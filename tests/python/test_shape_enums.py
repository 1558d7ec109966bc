"""The shape enumerations through the real runtime: the preset geometries and the other shape
value sets as IntFlag types, their widths at the boundary, and the values their converters refuse."""
import pytest

from probe import binding_failure

SHAPE_TYPE_EDGES = [("NOT_DEFINED", -1), ("CUSTOM", 0), ("LINE", 1), ("RECTANGLE", 5), ("ELLIPSE", 35),
                    ("STRAIGHT_CONNECTOR1", 96), ("CALLOUT_3_WITH_BORDER_AND_ACCENT", 116),
                    ("OFF_PAGE_CONNECTOR_FLOW", 160), ("CHART_PLUS", 187)]


def test_the_enumerations_as_python_sees_them(build):
    out = build.run("""
        import enum
        import zelkor.zeduva as z
        T = z.ShapeType
        print(issubclass(T, enum.IntFlag), len(T.__members__), [m.value for m in T.__members__.values()] == list(range(-1, 188)))
        print([(n, T[n].value) for n in %r] == %r, T(5) is T.RECTANGLE)
        for name in ("ControlType", "PathCommandType", "PathFillModeType", "PlaceholderSize", "PlaceholderType",
                     "ShapeElementFillSource", "ShapeElementStrokeSource", "ShapeThumbnailBounds",
                     "ShapesAlignmentType", "ZoomLayout"):
            E = getattr(z, name)
            print(name, issubclass(E, enum.IntFlag), vars(E)["_zelkor_clr_castable_obj"], [(n, m.value) for n, m in E.__members__.items()])
        print(z.ShapeElementFillSource.SHAPE is z.ShapeElementStrokeSource.SHAPE, z.ShapeThumbnailBounds.SHAPE == 1)
    """ % ([n for n, _ in SHAPE_TYPE_EDGES], SHAPE_TYPE_EDGES)).stdout.splitlines()
    assert out == [
        "True 189 True",
        "True True",
        "ControlType True Ellipsis [('WINDOWS_MEDIA_PLAYER', 0)]",
        "PathCommandType True Ellipsis [('CLOSE', 0), ('MOVE_TO', 1), ('LINE_TO', 2), ('ARC_TO', 3), "
        "('QUAD_BEZIER_TO', 4), ('CUBIC_BEZIER_TO', 5)]",
        "PathFillModeType True Ellipsis [('NONE', 0), ('NORMAL', 1), ('LIGHTEN', 2), ('LIGHTEN_LESS', 3), "
        "('DARKEN', 4), ('DARKEN_LESS', 5)]",
        "PlaceholderSize True Ellipsis [('FULL', 0), ('HALF', 1), ('QUARTER', 2)]",
        "PlaceholderType True Ellipsis [('TITLE', 0), ('BODY', 1), ('CENTERED_TITLE', 2), ('SUBTITLE', 3), "
        "('DATE_AND_TIME', 4), ('SLIDE_NUMBER', 5), ('FOOTER', 6), ('HEADER', 7), ('OBJECT', 8), ('CHART', 9), "
        "('TABLE', 10), ('CLIP_ART', 11), ('DIAGRAM', 12), ('MEDIA', 13), ('SLIDE_IMAGE', 14), ('PICTURE', 15)]",
        "ShapeElementFillSource True Ellipsis [('NO_FILL', 0), ('SHAPE', 1), ('LIGHTEN', 2), ('LIGHTEN_LESS', 3), "
        "('DARKEN', 4), ('DARKEN_LESS', 5)]",
        "ShapeElementStrokeSource True Ellipsis [('NO_STROKE', 0), ('SHAPE', 1), ('OWN_STROKE', 2)]",
        "ShapeThumbnailBounds True Ellipsis [('SLIDE', 0), ('SHAPE', 1), ('APPEARANCE', 2)]",
        "ShapesAlignmentType True Ellipsis [('ALIGN_LEFT', 0), ('ALIGN_RIGHT', 1), ('ALIGN_CENTER', 2), "
        "('ALIGN_TOP', 3), ('ALIGN_MIDDLE', 4), ('ALIGN_BOTTOM', 5), ('DISTRIBUTE_HORIZONTALLY', 6), "
        "('DISTRIBUTE_VERTICALLY', 7)]",
        "ZoomLayout True Ellipsis [('GRID_LAYOUT', 0), ('FIXED_LAYOUT', 1)]",
        "False True",
    ]


# (enumeration, converter's type ID, value, what the converter gives)
CONVERSIONS = [
    ("ShapeType", "153A89A4", "T.NOT_DEFINED", "1 -1"),
    ("ShapeType", "153A89A4", "T.CHART_PLUS", "1 187"),
    ("ShapeType", "153A89A4", "T.LINE | T.LINE_INVERSE", "1 3"),
    ("ShapeType", "153A89A4", "5", "TypeError: can't build ShapeType value from 'int'"),
    ("ShapeType", "153A89A4", "True", "TypeError: can't build ShapeType value from 'bool'"),
    ("ShapeType", "153A89A4", "z.ShapesAlignmentType.ALIGN_LEFT",
     "TypeError: can't build ShapeType value from 'ShapesAlignmentType'"),
    ("ShapeType", "153A89A4", "T(2**31)", "OverflowError"),
    ("ControlType", "2DFEEED5", "z.ControlType.WINDOWS_MEDIA_PLAYER", "1 0"),
    ("ControlType", "2DFEEED5", "0", "TypeError: can't build ControlType value from 'int'"),
    ("PathFillModeType", "A319B35C", "z.PathFillModeType.DARKEN_LESS", "1 5"),
    ("PathFillModeType", "A319B35C", "z.ShapeElementFillSource.DARKEN_LESS",
     "TypeError: can't build PathFillModeType value from 'ShapeElementFillSource'"),
    ("PathFillModeType", "A319B35C", "z.PathFillModeType(256)", "OverflowError"),
    ("ShapeThumbnailBounds", "084EE0B6", "z.ShapeThumbnailBounds.APPEARANCE", "1 2"),
    ("ShapesAlignmentType", "41C772B4", "z.ShapesAlignmentType.DISTRIBUTE_VERTICALLY", "1 7"),
]


def test_arguments_pass_only_members_of_their_own_enumeration(build):
    out = build.run("""
        import zelkor.zeduva as z
        import probe
        from probe import attempt
        T = z.ShapeType
        WIDTHS = {"153A89A4": "i", "2DFEEED5": "i", "A319B35C": "h", "084EE0B6": "i", "41C772B4": "i"}
        def convert(name, type_id, value):
            return probe.enum_to_clr(z, type_id, name, WIDTHS[type_id], value)
        for name, type_id, value in %r:
            result = attempt(lambda: convert(name, type_id, eval(value)))
            print(result.split(":")[0] if result.startswith("OverflowError") else result)
    """ % [c[:3] for c in CONVERSIONS]).stdout.splitlines()
    assert out == [c[3] for c in CONVERSIONS]


@pytest.mark.parametrize("name, type_id, ctype, values", [
    ("ShapeType", "153A89A4", "c_int32", [-1, 187]),
    ("PathFillModeType", "A319B35C", "c_uint8", [5, 200]),
    ("PathCommandType", "C001960C", "c_uint8", [0, 255]),
    # a managed -1 is sign-extended; from Python 3.11 on, the IntFlag call on -1 gives all its bits
    ("PlaceholderType", "D9EA9E29", "c_int8", [15, -1]),
    ("ZoomLayout", "C7D7815A", "c_int32", [1]),
])
def test_results_come_back_as_the_call_on_the_widened_value(build, name, type_id, ctype, values):
    # The converters are C++ functions: their symbols carry the value's width.
    width = {"c_int32": "i", "c_uint8": "h", "c_int8": "a"}[ctype]
    out = build.run(f"""
        import zelkor.zeduva as z
        import probe
        for v in {values}:
            r = probe.enum_to_py(z, "{type_id}", "{name}", "{width}", v)
            print(type(r) is z.{name}, r.value, r == z.{name}(v))
    """).stdout.splitlines()
    all_bits = build.version >= (3, 11)
    assert out == [f"True {15 if v == -1 and name == 'PlaceholderType' and all_bits else v} True" for v in values]


def test_builtins_and_a_failed_binding(build):
    code = """
        import zelkor.zeduva as z
        from probe import attempt
        T = z.ShapeType
        print(T.RECTANGLE._cast_from(None))
        print(attempt(lambda: T._is_assignable(5)), attempt(lambda: T._cast_as(None)))
        print(attempt(lambda: type(T._type_of()).__name__), attempt(lambda: type(T.RECTANGLE.get_type()).__name__))
        print(type(z.PlaceholderType.PICTURE._as_uni_enum()).__name__, T(T.CHART_PLUS) is T.CHART_PLUS)
    """
    assert build.run(code).stdout.splitlines() == [
        "<CastResult status=0 value=None>", "False <CastResult status=0 value=None>", "Type Type", "Enum True"]
    refused = build.run(code, env=build.env(
        ZELKOR_STANDIN_CORECLRWRAP_REFUSE="WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_ShapeTyp_15B4FAAA.btp_GetType"))
    message = "TypeError: " + binding_failure("WrpCs_ShapeTyp_15B4FAAA", "btp_GetType")
    assert refused.stdout.splitlines() == [
        "<CastResult status=0 value=None>", f"{message} {message}", f"{message} {message}", "Enum True"]
