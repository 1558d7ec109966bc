"""The picture of a fill: the picture fill class, its interface and its effective view as Python
sees them, a picture fill configured (mode, resolution, crops, stretch offsets) and read back in
effect, the refusals before the managed side is called, and the host states."""
import pytest

import probe

PRELUDE = """
import probe
from probe import attempt
import zelkor.zeduva as z
import decks
presentation, slide, new_shape = decks.rectangles()
def new_fill():
    return decks.filled(new_shape(), z.FillType.PICTURE)
def calls(f):
    return probe.calls(f, form="member")
"""

EDGES = ["crop_left", "crop_top", "crop_right", "crop_bottom"]
OFFSETS = ["stretch_offset_left", "stretch_offset_top", "stretch_offset_right", "stretch_offset_bottom"]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        probe.print_surfaces(z.PictureFillFormat, z.IPictureFillFormat, z.IPictureFillFormatEffectiveData)
        fill = new_fill()
        p = fill.picture_fill_format
        print(type(p).__name__, type(fill.get_effective().picture_fill_format).__name__,
              type(p.as_i_fill_param_source).__name__, p.slide == slide, p.presentation == presentation)
    """).stdout.splitlines()
    none = "TypeError: type has no available constructor"
    sets = ["IFillParamSource", "IPictureFillFormat", "IPresentationComponent", "ISlideComponent"]
    members = ["get_type", "dpi", "picture_fill_mode", "picture"] + EDGES
    assert out == [
        f"PictureFillFormat PVIObject {[sets, sets]} {none}",
        str(members + OFFSETS + ["slide", "presentation", "as_i_fill_param_source"]),
        f"IPictureFillFormat object {[['IFillParamSource']] * 2} {none}",
        str(members + OFFSETS + ["as_i_fill_param_source"]),
        f"IPictureFillFormatEffectiveData object {[['IFillParamSource']] * 2} {none}",
        str(members + ["as_i_fill_param_source"]),
        "PictureFillFormat IPictureFillFormatEffectiveData PictureFillFormat True True",
    ]


def test_a_picture_fill_is_configured_and_read_back_in_effect(build):
    # Through the class and through the interface alike: a new picture fill stretches at the
    # picture's own resolution, which is the screen's in effect; crops and offsets cross as
    # single-precision numbers.
    out = build.run(prelude=PRELUDE, code="""
        names = ["dpi", "picture_fill_mode", "picture"] + EDGES
        def show(p, more=()):
            shown = {"picture_fill_mode": lambda v: v.name, "picture": lambda v: type(v).__name__}
            return " ".join(shown.get(n, str)(getattr(p, n)) for n in names + list(more))
        for view in (lambda p: p, lambda p: z.IPictureFillFormat._cast_to(p).value):
            fill = new_fill()
            p = view(fill.picture_fill_format)
            print(type(p).__name__, show(p, OFFSETS), "|", show(fill.get_effective().picture_fill_format))
            p.dpi, p.picture_fill_mode = 300, z.PictureFillMode.TILE
            p.crop_left, p.crop_top, p.crop_right, p.crop_bottom = 2, 0.1, -3.5, 1e-3
            p.stretch_offset_left, p.stretch_offset_top, p.stretch_offset_right, p.stretch_offset_bottom = 1, 2, 3.25, -4
            print(show(p, OFFSETS), "|", show(fill.get_effective().picture_fill_format))
    """.replace("EDGES", repr(EDGES)).replace("OFFSETS", repr(OFFSETS))).stdout.splitlines()
    def road(view):
        return [f"{view} 0 STRETCH Picture 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 | 96 STRETCH IPictureEffectiveData 0.0 0.0 0.0 0.0",
                "300 TILE Picture 2.0 0.10000000149011612 -3.5 0.0010000000474974513 1.0 2.0 3.25 -4.0 | "
                "300 TILE IPictureEffectiveData 2.0 0.10000000149011612 -3.5 0.0010000000474974513"]
    assert out == road("PictureFillFormat") + road("IPictureFillFormat")


def test_refusals_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE, code="""
        fill = new_fill()
        p, e = fill.picture_fill_format, fill.get_effective().picture_fill_format
        for name, value in [("dpi", 96.0), ("dpi", 2**31), ("dpi", True), ("picture_fill_mode", 1),
                            ("picture_fill_mode", z.FillType.SOLID), ("crop_left", True), ("stretch_offset_top", "1"),
                            ("picture", None)]:
            print(*calls(lambda: setattr(p, name, value)))
        print(*calls(lambda: delattr(p, "crop_bottom")))
        print(attempt(lambda: setattr(e, "crop_left", 1.0)), "|", attempt(lambda: e.stretch_offset_left))
        print(p.dpi, p.picture_fill_mode.name, p.crop_left, p.stretch_offset_top)
    """).stdout.splitlines()
    assert out == [
        "TypeError: can't build 'Int32' from 'float' []",
        "OverflowError: value too big to convert to 'Int32' []",
        "TypeError: can't build 'Int32' from 'bool' []",
        "TypeError: can't build PictureFillMode value from 'int' []",
        "TypeError: can't build PictureFillMode value from 'FillType' []",
        "TypeError: can't build 'Single' from 'bool' []",
        "TypeError: can't build 'Single' from 'str' []",
        "AttributeError: attribute 'picture' of 'zelkor.zeduva.PictureFillFormat' objects is not writable []",
        "TypeError: can't delete the 'crop_bottom' attribute of 'zelkor.zeduva.PictureFillFormat' objects []",
        "AttributeError: attribute 'crop_left' of 'zelkor.zeduva.IPictureFillFormatEffectiveData' objects is not "
        "writable | AttributeError: 'zelkor.zeduva.IPictureFillFormatEffectiveData' object has no attribute "
        "'stretch_offset_left'",
        "0 STRETCH 0.0 0.0",
    ]


PICTURE, PICTURE_INTERFACE, EFFECTIVE = "WrpCs_PictureF_7A932EEA", "WrpCs_IPicture_D36C8FD9", "WrpCs_IPicture_56BDC5AE"
# refused entries: per type of PictureFillFormat, IPictureFillFormat and
# IPictureFillFormatEffectiveData, None when it can be made, else (wrapper, entry, referenced)
BINDING_CASES = [
    ([(PICTURE, "set_StretchOffsetBottom")], [(PICTURE, "set_StretchOffsetBottom", False), None, None]),
    ([(PICTURE_INTERFACE, "get_AsIFillParamSource")],
     [(PICTURE_INTERFACE, "get_AsIFillParamSource", True), (PICTURE_INTERFACE, "get_AsIFillParamSource", False), None]),
    ([(EFFECTIVE, "get_CropBottom")], [None, None, (EFFECTIVE, "get_CropBottom", False)]),
    ([(PICTURE, "get_Dpi"), (PICTURE_INTERFACE, "get_Dpi")],
     [(PICTURE, "get_Dpi", False), (PICTURE_INTERFACE, "get_Dpi", False), None]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    names = ["PictureFillFormat", "IPictureFillFormat", "IPictureFillFormatEffectiveData"]
    assert probe.host_states(build, names, refused) == probe.binding_outcomes(outcomes)
