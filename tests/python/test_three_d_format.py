"""The 3-D format of a shape: the format class, its interface, its effective view and the
parameter source as Python sees them, a format configured through the class and the interface
and read back in effect, a clone's and a saved deck's format, the refusals before the managed
side is called, and the host states."""
import io

import pytest

import probe
from interpreter_messages import noargs


PRELUDE = """
import io
import probe
from probe import attempt
import zelkor.zeduva as z
from zelkor.pictura import Color
import decks
presentation, slide, new_shape = decks.rectangles()
from probe import calls
M = z.MaterialPresetType
"""

NONE = "TypeError: type has no available constructor"
OWN = ["contour_width", "extrusion_height", "depth", "bevel_top", "bevel_bottom", "contour_color",
       "extrusion_color", "camera", "light_rig", "material"]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        probe.print_surfaces(z.ThreeDFormat, z.IThreeDFormat, z.IThreeDFormatEffectiveData, z.IThreeDParamSource)
        f = new_shape().three_d_format
        e = f.get_effective()
        print(*(type(x).__name__ for x in (f, f.bevel_top, f.bevel_bottom, f.contour_color, f.extrusion_color, f.camera,
                                           f.light_rig, f.as_i_three_d_param_source, e, e.bevel_top, e.camera,
                                           e.light_rig, e.contour_color, e.as_i_three_d_param_source)))
        print(f.slide == slide, f.presentation == presentation, f.bevel_top == f.bevel_bottom,
              f.contour_color == f.extrusion_color)
    """).stdout.splitlines()
    sets = ["IPresentationComponent", "ISlideComponent", "IThreeDFormat", "IThreeDParamSource"]
    assert out == [
        f"ThreeDFormat PVIObject {[sets, sets]} {NONE}",
        str(["get_effective", "get_type"] + OWN + ["slide", "presentation", "as_i_three_d_param_source"]),
        f"IThreeDFormat object {[['IThreeDParamSource']] * 2} {NONE}",
        str(["get_effective", "get_type"] + OWN + ["as_i_three_d_param_source"]),
        f"IThreeDFormatEffectiveData object {[['IThreeDParamSource']] * 2} {NONE}",
        str(["get_type"] + OWN + ["as_i_three_d_param_source"]),
        f"IThreeDParamSource object [[], []] {NONE}",
        "['get_type']",
        "ThreeDFormat ShapeBevel ShapeBevel ColorFormat ColorFormat Camera LightRig ThreeDFormat "
        "IThreeDFormatEffectiveData IShapeBevelEffectiveData ICameraEffectiveData ILightRigEffectiveData Color "
        "IThreeDParamSource",
        "True True False False",
    ]


def test_the_material_enumeration(build):
    out = build.run(prelude=PRELUDE, code="""
        import enum
        print(M.__bases__ == (enum.IntFlag,), [(m.name, m.value) for m in (M.NOT_DEFINED, M.SOFT_EDGE, M.SOFTMETAL, M.WARM_MATTE)])
        for value in (M.MATTE, M.FLAT | M.DK_EDGE, M.NOT_DEFINED | M.PLASTIC, 7, True, z.BevelPresetType.ANGLE):
            print(attempt(lambda: probe.enum_to_clr(z, "FCDE6B80", "MaterialPresetType", "i", value)))
        print(repr(probe.enum_to_py(z, "FCDE6B80", "MaterialPresetType", "i", 12)))
    """).stdout.splitlines()
    assert out == [
        "True [('NOT_DEFINED', -1), ('SOFT_EDGE', 11), ('SOFTMETAL', 12), ('WARM_MATTE', 14)]",
        "1 7", "1 3", "1 -1",
        "TypeError: can't build MaterialPresetType value from 'int'",
        "TypeError: can't build MaterialPresetType value from 'bool'",
        "TypeError: can't build MaterialPresetType value from 'BevelPresetType'",
        "<MaterialPresetType.SOFTMETAL: 12>",
    ]


def test_a_format_is_configured_and_read_back_in_effect(build):
    # Through the class and through the interface alike; an effective view is read when asked for
    # and fills in what was not given: black colours, warm matte, a circle bevel, the front camera
    # and three-point light from the top, no turn.
    out = build.run(prelude=PRELUDE, code="""
        def effect(f):
            e = f.get_effective()
            return (e.contour_width, e.extrusion_height, e.depth, e.contour_color, e.extrusion_color, e.material.name,
                    [(b.bevel_type.name, b.width, b.height) for b in (e.bevel_top, e.bevel_bottom)],
                    e.camera.camera_type.name, list(e.camera.get_rotation()), e.camera.zoom,
                    e.light_rig.light_type.name, e.light_rig.direction.name, list(e.light_rig.get_rotation()))
        for view in (lambda f: f, lambda f: z.IThreeDFormat._cast_to(f).value):
            f = view(new_shape().three_d_format)
            before = f.get_effective()
            print(type(f).__name__, f.contour_width, f.material.name, f.camera.get_rotation(), effect(f))
            f.contour_width, f.extrusion_height, f.depth = 2, 1.5, M.MATTE
            f.material = M.METAL
            f.contour_color.color = Color(0xFF102030)
            f.extrusion_color.preset_color = z.PresetColor.RED
            f.bevel_top.bevel_type, f.bevel_top.width, f.bevel_top.height = z.BevelPresetType.RIBLET, 3, 4.5
            f.camera.camera_type = z.CameraPresetType.PERSPECTIVE_FRONT
            f.camera.set_rotation(10, longitude=20, revolution=0.1)
            f.light_rig.light_type, f.light_rig.direction = z.LightRigPresetType.SUNSET, z.LightingDirection.LEFT
            print(f.contour_width, f.extrusion_height, f.depth, f.material.name, effect(f))
            print(before.material.name, before.contour_color, before.bevel_top.bevel_type.name)
            print(f.camera == f.camera, f.camera.slide == slide, f.bevel_top.presentation == presentation)
    """).stdout.splitlines()
    fresh = ("(0.0, 0.0, 0.0, Color(argb=0xFF000000), Color(argb=0xFF000000), 'WARM_MATTE', "
             "[('CIRCLE', 0.0, 0.0), ('CIRCLE', 0.0, 0.0)], 'ORTHOGRAPHIC_FRONT', [0.0, 0.0, 0.0], 100.0, "
             "'THREE_PT', 'TOP', [0.0, 0.0, 0.0])")
    made = ("2.0 1.5 7.0 METAL (2.0, 1.5, 7.0, Color(argb=0xFF102030), Color(argb=0xFFFF0000), 'METAL', "
            "[('RIBLET', 3.0, 4.5), ('CIRCLE', 0.0, 0.0)], 'PERSPECTIVE_FRONT', [10.0, 20.0, 0.10000000149011612], "
            "100.0, 'SUNSET', 'LEFT', [0.0, 0.0, 0.0])")
    for name in ("ThreeDFormat", "IThreeDFormat"):
        assert out[:4] == [f"{name} 0.0 NOT_DEFINED None {fresh}", made,
                           "WARM_MATTE Color(argb=0xFF000000) CIRCLE", "True True True"]
        out = out[4:]
    assert out == []


def test_members_reach_their_entries(build):
    # The parameter-source upcast of the class goes through the interface's proxy.
    out = build.run(prelude=PRELUDE, code="""
        f = new_shape().three_d_format
        i = z.IThreeDFormat._cast_to(f).value
        e = f.get_effective()
        for call in (lambda: f.as_i_three_d_param_source, lambda: i.as_i_three_d_param_source,
                     lambda: e.as_i_three_d_param_source, lambda: f.get_effective(), lambda: i.depth,
                     lambda: setattr(f, "depth", 3), lambda: e.contour_color, lambda: setattr(i, "material", M.CLEAR)):
            result, names = calls(call)
            print(type(result).__name__, names)
    """).stdout.splitlines()
    assert out == [
        "ThreeDFormat ['IThreeDF_AA52CB09.get_AsIThreeDParamSource()']",
        "ThreeDFormat ['IThreeDF_AA52CB09.get_AsIThreeDParamSource()']",
        "IThreeDParamSource ['IThreeDF_D7B0BDE8.get_AsIThreeDParamSource()']",
        "IThreeDFormatEffectiveData ['ThreeDFo_1B494888.call_000_GetEffective()']",
        "float ['IThreeDF_AA52CB09.get_Depth()']",
        "NoneType ['ThreeDFo_1B494888.set_Depth(Double)']",
        "Color ['IThreeDF_D7B0BDE8.get_ContourColor()']",
        "NoneType ['IThreeDF_AA52CB09.set_Material(MaterialPresetType.CLEAR)']",
    ]


def test_refusals_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE, code="""
        f = new_shape().three_d_format
        e = f.get_effective()
        for call in (lambda: setattr(f, "contour_width", True), lambda: setattr(f, "depth", "1"),
                     lambda: setattr(f, "material", 7), lambda: setattr(f, "material", z.BevelPresetType.ANGLE),
                     lambda: delattr(f, "extrusion_height"), lambda: delattr(f, "material"),
                     lambda: setattr(f, "camera", None), lambda: setattr(f, "as_i_three_d_param_source", None),
                     lambda: setattr(e, "depth", 1.0), lambda: f.get_effective(1),
                     lambda: z.IThreeDFormat._reinterpret_obj(f)):
            print(*calls(call))
    """).stdout.splitlines()
    read_only = "AttributeError: attribute '{}' of 'zelkor.zeduva.{}' objects is not writable []"
    assert out == [
        "TypeError: can't build 'Double' from 'bool' []",
        "TypeError: can't build 'Double' from 'str' []",
        "TypeError: can't build MaterialPresetType value from 'int' []",
        "TypeError: can't build MaterialPresetType value from 'BevelPresetType' []",
        "TypeError: can't delete the 'extrusion_height' attribute of 'zelkor.zeduva.ThreeDFormat' objects []",
        "TypeError: can't delete the 'material' attribute of 'zelkor.zeduva.ThreeDFormat' objects []",
        read_only.format("camera", "ThreeDFormat"),
        read_only.format("as_i_three_d_param_source", "ThreeDFormat"),
        read_only.format("depth", "IThreeDFormatEffectiveData"),
        f"TypeError: {noargs('ThreeDFormat.get_effective')} (1 given) []",
        "TypeError: cannot convert from  'zelkor.zeduva.ThreeDFormat' to 'zelkor.zeduva.IThreeDFormat' []",
    ]


def test_a_clone_and_a_saved_deck_keep_the_format(build):
    # A clone's format is its own, with parts of its own; a deck read back has the same settings.
    out = build.run(prelude=PRELUDE, code="""
        shape = new_shape()
        f = shape.three_d_format
        f.depth, f.material = 4, M.PLASTIC
        f.bevel_bottom.bevel_type = z.BevelPresetType.SLOPE
        f.contour_color.color = Color(0xFF0000FF)
        f.camera.set_rotation(1, 2, 3)
        f.light_rig.direction = z.LightingDirection.BOTTOM
        def show(f):
            return (f.depth, f.material.name, f.bevel_bottom.bevel_type.name, f.get_effective().contour_color,
                    list(f.camera.get_rotation()), f.light_rig.direction.name)
        clone = slide.shapes.add_clone(shape).three_d_format
        print(clone == f, show(clone) == show(f), clone.camera == f.camera, clone.bevel_bottom == f.bevel_bottom)
        clone.depth, clone.bevel_bottom.bevel_type = 9, z.BevelPresetType.CROSS
        clone.camera.set_rotation(0, 0, 0)
        clone.contour_color.color = Color(0xFFFFFFFF)
        print(show(f))
        buffer = io.BytesIO()
        presentation.save(buffer, z.export.SaveFormat.PPTX)
        again = z.Presentation(io.BytesIO(buffer.getvalue()))
        shapes = again.zeduva[0].shapes
        print(show(shapes[len(shapes) - 2].three_d_format), shapes[len(shapes) - 1].three_d_format.depth)
    """).stdout.splitlines()
    original = "(4.0, 'PLASTIC', 'SLOPE', Color(argb=0xFF0000FF), [1.0, 2.0, 3.0], 'BOTTOM')"
    assert out == ["False True False False", original, f"{original} 9.0"]


TDF, TDF_INTERFACE, EFFECTIVE = "WrpCs_ThreeDFo_1B494888", "WrpCs_IThreeDF_AA52CB09", "WrpCs_IThreeDF_D7B0BDE8"
SOURCE, PVI, MATERIAL = "WrpCs_IThreeDP_8BB7F11B", "WrpCs_PVIObjec_40CEE1FE", "WrpCs_Material_FC68F1C9"
# refused entries: per type of ThreeDFormat, IThreeDFormat, IThreeDFormatEffectiveData and
# IThreeDParamSource, None when it can be made, else (wrapper, entry, referenced)
BINDING_CASES = [
    ([(TDF, "set_Material")], [(TDF, "set_Material", False), None, None, None]),
    # The class asks its interface, which is how a missing upcast entry stops it.
    ([(TDF_INTERFACE, "get_AsIThreeDParamSource")],
     [(TDF_INTERFACE, "get_AsIThreeDParamSource", True), (TDF_INTERFACE, "get_AsIThreeDParamSource", False), None,
      None]),
    ([(EFFECTIVE, "get_Material")], [None, None, (EFFECTIVE, "get_Material", False), None]),
    # Nothing asks the parameter source, nor the material's enumeration.
    ([(SOURCE, "btp_IsAssignable"), (MATERIAL, "btp_GetType")], [None, None, None, (SOURCE, "btp_IsAssignable", False)]),
    # Its own binding, then its base, then its interface.
    ([(PVI, "get_AsIPresentationComponent"), (TDF_INTERFACE, "get_Camera")],
     [(PVI, "get_AsIPresentationComponent", True), (TDF_INTERFACE, "get_Camera", False), None, None]),
    ([(TDF, "btp_TypeOf"), (PVI, "get_AsIPresentationComponent")], [(TDF, "btp_TypeOf", False), None, None, None]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    names = ["ThreeDFormat", "IThreeDFormat", "IThreeDFormatEffectiveData", "IThreeDParamSource"]
    assert probe.host_states(build, names, refused) == probe.binding_outcomes(outcomes)


def test_a_missing_interface_binding_stops_a_shape_handing_out_its_format(build):
    out = build.run(prelude=PRELUDE, code="""
        try:
            new_shape().three_d_format
        except TypeError as error:
            print(probe.chain(error))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=f"WrpNs_Zelkor.WrpNs_Zeduva.{TDF_INTERFACE}.get_Depth"))
    assert out.stdout.splitlines() == probe.binding_outcomes([(TDF_INTERFACE, "get_Depth", True)])
