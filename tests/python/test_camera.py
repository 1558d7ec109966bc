"""The camera of a 3-D format: the camera class, its interface, its effective view and its preset
enumeration as Python sees them, a camera set through the class and the interface and read back
(its values as 32-bit floats), the refusals before the managed side is called, and the host
states."""
import pytest

import probe
from interpreter_messages import missing_argument

PRELUDE = """
import probe
from probe import attempt
import zelkor.zeduva as z
import decks
_, slide, new_shape = decks.rectangles()
def new_camera():
    return new_shape().three_d_format.camera
from probe import calls
C = z.CameraPresetType
"""

NONE = "TypeError: type has no available constructor"
MEMBERS = ["set_rotation", "get_rotation", "get_type", "camera_type", "field_of_view_angle", "zoom"]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        probe.print_surfaces(z.Camera, z.ICamera, z.ICameraEffectiveData)
        print(len(C.__members__), [(m.name, m.value) for m in (C.NOT_DEFINED, C.ISOMETRIC_OFF_AXIS_1_LEFT, C.LEGACY_OBLIQUE_BOTTOM,
                                                   C.OBLIQUE_BOTTOM, C.ORTHOGRAPHIC_FRONT, C.PERSPECTIVE_RIGHT)])
        for value in (C.PERSPECTIVE_FRONT, C.NOT_DEFINED | C.OBLIQUE_TOP, 53, z.LightRigPresetType.FLAT):
            print(attempt(lambda: probe.enum_to_clr(z, "1E6A92F8", "CameraPresetType", "i", value)))
        print(hasattr(new_camera(), "as_i_presentation_component"))
    """).stdout.splitlines()
    sets = ["ICamera", "IPresentationComponent", "ISlideComponent"]
    assert out == [
        f"Camera PVIObject {[sets, sets]} {NONE}", str(MEMBERS + ["slide", "presentation"]),
        f"ICamera object [[], []] {NONE}", str(MEMBERS),
        f"ICameraEffectiveData object [[], []] {NONE}", str([m for m in MEMBERS if m != "set_rotation"]),
        "63 [('NOT_DEFINED', -1), ('ISOMETRIC_OFF_AXIS_1_LEFT', 4), ('LEGACY_OBLIQUE_BOTTOM', 20), "
        "('OBLIQUE_BOTTOM', 38), ('ORTHOGRAPHIC_FRONT', 46), ('PERSPECTIVE_RIGHT', 61)]",
        "1 53", "1 -1",
        "TypeError: can't build CameraPresetType value from 'int'",
        "TypeError: can't build CameraPresetType value from 'LightRigPresetType'",
        "True",
    ]


def test_a_camera_is_set_and_read_back(build):
    # Through the class and through the interface alike; the values cross as 32-bit floats.
    out = build.run(prelude=PRELUDE, code="""
        for view in (lambda c: c, lambda c: z.ICamera._cast_to(c).value):
            c = view(new_camera())
            print(type(c).__name__, repr(c.camera_type), c.field_of_view_angle, c.zoom, c.get_rotation())
            c.camera_type, c.field_of_view_angle, c.zoom = C.PERSPECTIVE_FRONT, 45, 0.1
            for call in (lambda: c.set_rotation(10, 20, 30), lambda: c.set_rotation(revolution=3, latitude=1.5, longitude=2)):
                print(*calls(call))
                r = c.get_rotation()
                print(type(r).__name__, len(r), list(r))
            e = c.get_rotation()
            e[0] = 99
            print(repr(c.camera_type), c.field_of_view_angle, c.zoom, list(c.get_rotation()))
    """).stdout.splitlines()
    def road(name, cls):
        return [
            f"{name} <CameraPresetType.NOT_DEFINED: -1> 0.0 100.0 None",
            f"None ['{cls}.call_000_SetRotation(Single, Single, Single)']",
            "_ArrayWrapper_FCB07591 3 [10.0, 20.0, 30.0]",
            f"None ['{cls}.call_000_SetRotation(Single, Single, Single)']",
            "_ArrayWrapper_FCB07591 3 [1.5, 2.0, 3.0]",
            "<CameraPresetType.PERSPECTIVE_FRONT: 53> 45.0 0.10000000149011612 [1.5, 2.0, 3.0]",
        ]
    assert out == road("Camera", "Camera_BB01C0D0") + road("ICamera", "ICamera_4A5C0A43")


def test_refusals_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE, code="""
        c = new_camera()
        e = z.Presentation().zeduva[0].shapes.add_auto_shape(z.ShapeType.ELLIPSE, 0, 0, 1, 1).three_d_format.get_effective().camera
        for call in (lambda: c.set_rotation(1, 2), lambda: c.set_rotation(1, 2, True), lambda: c.set_rotation(1, 2, 3, 4),
                     lambda: c.set_rotation(1, 2, angle=3), lambda: setattr(c, "zoom", True),
                     lambda: setattr(c, "field_of_view_angle", None), lambda: setattr(c, "camera_type", 53),
                     lambda: delattr(c, "camera_type"), lambda: delattr(c, "zoom"), lambda: setattr(e, "zoom", 1.0),
                     lambda: z.ICamera._reinterpret_obj(c)):
            print(*calls(call))
    """).stdout.splitlines()
    assert out == [
        f"TypeError: {missing_argument('set_rotation', 'revolution', 3)} []",
        "TypeError: can't build 'Single' from 'bool' []",
        "TypeError: set_rotation() takes at most 3 arguments (4 given) []",
        f"TypeError: {missing_argument('set_rotation', 'revolution', 3)} []",
        "TypeError: can't build 'Single' from 'bool' []",
        "TypeError: can't build 'Single' from 'NoneType' []",
        "TypeError: can't build CameraPresetType value from 'int' []",
        "TypeError: can't delete the 'camera_type' attribute of 'zelkor.zeduva.Camera' objects []",
        "TypeError: can't delete the 'zoom' attribute of 'zelkor.zeduva.Camera' objects []",
        "AttributeError: attribute 'zoom' of 'zelkor.zeduva.ICameraEffectiveData' objects is not writable []",
        "TypeError: cannot convert from  'zelkor.zeduva.Camera' to 'zelkor.zeduva.ICamera' []",
    ]


CAMERA, CAMERA_INTERFACE, EFFECTIVE = "WrpCs_Camera_BB01C0D0", "WrpCs_ICamera_4A5C0A43", "WrpCs_ICameraE_378FDC2A"
PRESENTATION_COMPONENT = "WrpCs_IPresent_E2607843"
# refused entries: per type of Camera, ICamera and ICameraEffectiveData, None when it can be
# made, else (wrapper, entry, referenced)
BINDING_CASES = [
    ([(CAMERA, "call_000_GetRotation")], [(CAMERA, "call_000_GetRotation", False), None, None]),
    # The class does not ask its interface.
    ([(CAMERA_INTERFACE, "set_Zoom")], [None, (CAMERA_INTERFACE, "set_Zoom", False), None]),
    ([(EFFECTIVE, "get_Zoom")], [None, None, (EFFECTIVE, "get_Zoom", False)]),
    ([(PRESENTATION_COMPONENT, "get_Presentation")], [(PRESENTATION_COMPONENT, "get_Presentation", True), None, None]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    assert probe.host_states(build, ["Camera", "ICamera", "ICameraEffectiveData"], refused) == \
        probe.binding_outcomes(outcomes)
