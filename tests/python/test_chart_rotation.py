"""The 3-D rotation of a chart through Python: the class and its interface against their table, and
the six settings kept at the managed widths, out-of-range and ill-typed values refused without a
managed call."""
import pytest

import probe

PRELUDE = """
import ctypes
import probe
from probe import attempt, Out
import zelkor.zeduva as z
c = z.charts
from element_handing import handed
"""

MEMBERS = ["get_type", "_type_of", "_cast_to", "_cast_from", "_reinterpret_obj", "_cast_as", "_is_assignable",
           "rotation_x", "rotation_y", "perspective", "right_angle_axes", "depth_percents", "height_percents"]


def test_the_rotation_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for T in (c.Rotation3D, c.IRotation3D):
            sets = vars(T).get("_additional_interfaces")
            print(T.__name__, T.__bases__[0].__name__, sets and [i.__name__ for i in sets],
                  sets == vars(T).get("_implicit_interfaces"), attempt(T),
                  [n for n in vars(T) if not n.startswith(("__", "_zelkor")) and not n.endswith("_interfaces")])
        print(type(handed("Rotation3D", c.IRotation3D)).__name__, type(handed("Testing.OwnRotation", c.IRotation3D)).__name__)
    """).stdout.splitlines()
    assert out == [
        f"Rotation3D object ['IRotation3D'] True TypeError: type has no available constructor {MEMBERS}",
        f"IRotation3D object None True TypeError: type has no available constructor {MEMBERS}",
        "Rotation3D IRotation3D",
    ]


@pytest.mark.parametrize("refused", ["get_HeightPercents", "btp_IsAssignable"])
def test_each_rotation_type_asks_its_own_binding_alone(build, refused):
    wrapper = "WrpNs_Charts.WrpCs_Rotation_C0B796D6"
    out = probe.host_states(build, ["Rotation3D", "IRotation3D"], [(wrapper, refused)], "zelkor.zeduva.charts",
                            make="T._type_of()")
    assert out == probe.binding_outcomes([(wrapper, refused, False), None])


# (property, accepted values, refused value, the refusal)
SETTERS = [
    ("rotation_x", [-90, -128, 127], 200, "OverflowError: value too big to convert to 'SByte'"),
    ("rotation_x", [0], -129, "OverflowError: value too small to convert to 'SByte'"),
    ("rotation_y", [360, 65535], -1, "OverflowError: can't convert negative int to unsigned"),
    ("perspective", [255, 0], 256, "OverflowError: value too big to convert to 'Byte'"),
    ("depth_percents", [500], 30.0, "TypeError: can't build 'UInt16' from 'float'"),
    ("height_percents", [65535], 65536, "OverflowError: value too big to convert to 'UInt16'"),
    ("rotation_y", [20], True, "TypeError: can't build 'UInt16' from 'bool'"),
    ("right_angle_axes", [True, False], 1, "TypeError: can't build bool from 'int'"),
]


def test_settings_keep_the_managed_widths_and_refuse_other_values_without_a_call(build):
    out = build.run(prelude=PRELUDE, code=f"""
        for T in ("Rotation3D", "Testing.OwnRotation"):
            r = handed(T, c.IRotation3D)
            for name, goods, bad, _ in {SETTERS!r}:
                read = []
                for good in goods:
                    setattr(r, name, good)
                    read.append(getattr(r, name))
                refusal, entries = probe.recorded(lambda: setattr(r, name, bad), prefix="WrpCs_")
                print(type(r).__name__, name, read, refusal, entries, getattr(r, name))
            print(attempt(lambda: delattr(r, "perspective")))
    """).stdout.splitlines()
    expected = []
    for T in ("Rotation3D", "IRotation3D"):
        expected += [f"{T} {name} {goods} {refusal} [] {goods[-1]}" for name, goods, _, refusal in SETTERS]
        expected.append(f"TypeError: can't delete the 'perspective' attribute of 'zelkor.zeduva.charts.{T}' objects")
    assert out == expected


def test_a_charts_3d_view_is_kept_and_a_clone_of_the_chart_turns_its_own(build):
    out = build.run(prelude=PRELUDE, code="""
        shapes = z.Presentation().zeduva[0].shapes
        chart = shapes.add_chart(c.ChartType.CLUSTERED_COLUMN_3D, 10, 10, 300, 200)
        view = chart.rotation_3d
        view.rotation_x, view.rotation_y, view.perspective, view.depth_percents = -90, 360, 255, 200
        view = chart.rotation_3d
        print(type(view).__name__, view == chart.rotation_3d, view.rotation_x, view.rotation_y, view.perspective,
              view.depth_percents)
        turned = shapes.add_clone(chart).rotation_3d
        turned.rotation_x, turned.right_angle_axes = 30, True
        print(turned.rotation_x, turned.rotation_y, turned.right_angle_axes, chart.rotation_3d.rotation_x,
              chart.rotation_3d.right_angle_axes)
    """).stdout.splitlines()
    assert out == ["Rotation3D True -90 360 255 200", "30 360 True -90 False"]
