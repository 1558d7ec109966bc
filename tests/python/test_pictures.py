"""Pictures as Python sees them: the picture class, its interface and the picture in effect; the
picture of a picture fill given an image and a link path and read back, in effect too, through a
clone and a saved deck; the refusals and the host states."""
import pytest

import probe

PRELUDE = """
import io
import zelkor.zeduva as z
from probe import attempt
import decks
presentation, slide, new_shape = decks.rectangles()
def new_fill():
    return decks.filled(new_shape(), z.FillType.PICTURE)
image = presentation.images.add_image(b"GIF89a\\x07\\x00\\x09\\x00")
"""


def test_the_types_as_python_sees_them(build):
    none = "TypeError: type has no available constructor"
    own = ["get_type", "image", "link_path_long", "image_transform"]
    assert probe.type_surfaces(build, ["Picture", "IZeduvaPicture", "IPictureEffectiveData"]) == [
        f"object ['IPresentationComponent', 'ISlideComponent', 'IZeduvaPicture'] True {none} "
        f"{['get_type', 'as_i_presentation_component'] + own[1:] + ['presentation', 'slide', 'as_i_slide_component']}",
        f"object ['IPresentationComponent', 'ISlideComponent'] True {none} "
        f"{own + ['as_i_slide_component', 'slide', 'as_i_presentation_component', 'presentation']}",
        f"object [] True {none} {own}",
    ]


def test_a_fill_picture_is_given_an_image_and_read_back_in_effect(build):
    out = build.run(prelude=PRELUDE, code="""
        fill = new_fill()
        picture = fill.picture_fill_format.picture
        def effective():
            return fill.get_effective().picture_fill_format.picture
        for p in (picture, z.IZeduvaPicture._cast_to(picture).value):
            print(type(p).__name__, p.image, repr(p.link_path_long), type(p.image_transform).__name__,
                  p.slide == slide, p.presentation == presentation,
                  type(p.as_i_slide_component).__name__, type(p.as_i_presentation_component).__name__)
        e = effective()
        print(type(e).__name__, e.image, repr(e.link_path_long), type(e.image_transform).__name__)
        picture.image = image
        picture.link_path_long = "pictures/chart.gif"
        e = effective()
        print(type(picture.image).__name__, picture.image == image, picture.image.width, picture.link_path_long,
              type(e.image).__name__, e.image == image, e.link_path_long)
        # No link path is an empty one in effect.
        picture.link_path_long = None
        print(picture.link_path_long, repr(effective().link_path_long))
        picture.image = None
        print(picture.image, effective().image)
    """).stdout.splitlines()
    transforms = "ImageTransformOperationCollection"
    assert out == [
        f"Picture None '' {transforms} True True Picture Picture",
        f"IZeduvaPicture None '' {transforms} True True Picture Picture",
        "IPictureEffectiveData None '' ImageTransformOCollectionEffectiveData",
        "PPImage True 7 pictures/chart.gif PPImage True pictures/chart.gif",
        "None ''",
        "None None",
    ]


def test_a_cloned_or_saved_fill_keeps_a_picture_of_its_own(build):
    out = build.run(prelude=PRELUDE, code="""
        fill = new_fill()
        picture = fill.picture_fill_format.picture
        picture.image, picture.link_path_long = image, "a.gif"
        clone = presentation.zeduva.add_clone(slide).shapes[0].fill_format.picture_fill_format.picture
        picture.link_path_long = "b.gif"
        print(clone.image == image, clone.link_path_long, clone.slide == slide)
        saved = io.BytesIO()
        presentation.save(saved, z.export.SaveFormat.PPTX)
        saved.seek(0)
        read = z.Presentation(saved)
        back = read.zeduva[0].shapes[0].fill_format.picture_fill_format.picture
        print(back.image == read.images[0], back.image.content_type, back.link_path_long)
    """).stdout.splitlines()
    assert out == ["True a.gif False", "True image/gif b.gif"]


def test_refusals(build):
    out = build.run(prelude=PRELUDE, code="""
        fill = new_fill()
        picture = fill.picture_fill_format.picture
        effective = fill.get_effective().picture_fill_format.picture
        for call in (lambda: setattr(picture, "image", b"GIF"), lambda: setattr(picture, "link_path_long", 1),
                     lambda: delattr(picture, "image"), lambda: delattr(picture, "link_path_long"),
                     lambda: setattr(picture, "image_transform", None), lambda: setattr(picture, "slide", None),
                     lambda: setattr(effective, "image", image), lambda: z.IZeduvaPicture._reinterpret_obj(picture)):
            print(attempt(call))
    """).stdout.splitlines()
    assert out == [
        "TypeError: can't build IPPImage value from 'bytes'",
        "TypeError: can't build String from 'int'",
        "TypeError: can't delete the 'image' attribute of 'zelkor.zeduva.Picture' objects",
        "TypeError: can't delete the 'link_path_long' attribute of 'zelkor.zeduva.Picture' objects",
        "AttributeError: attribute 'image_transform' of 'zelkor.zeduva.Picture' objects is not writable",
        "AttributeError: attribute 'slide' of 'zelkor.zeduva.Picture' objects is not writable",
        "AttributeError: attribute 'image' of 'zelkor.zeduva.IPictureEffectiveData' objects is not writable",
        "TypeError: cannot convert from  'zelkor.zeduva.Picture' to 'zelkor.zeduva.IZeduvaPicture'",
    ]


PICTURE, INTERFACE, EFFECTIVE = "WrpCs_Picture_1EEF74D5", "WrpCs_IZeduvaP_BB656C55", "WrpCs_IPicture_6200470B"
SLIDE_COMPONENT = "WrpCs_ISlideCo_432D516C"


@pytest.mark.parametrize("refused, outcomes", [
    # The picture asks the interface's own binding only, not the interface's references.
    ([(SLIDE_COMPONENT, "get_Slide")], [None, (SLIDE_COMPONENT, "get_Slide", True), None]),
    ([(INTERFACE, "get_AsISlideComponent")],
     [(INTERFACE, "get_AsISlideComponent", True), (INTERFACE, "get_AsISlideComponent", False), None]),
    ([(PICTURE, "get_Slide"), (EFFECTIVE, "get_ImageTransform")],
     [(PICTURE, "get_Slide", False), None, (EFFECTIVE, "get_ImageTransform", False)]),
])
def test_host_states_ask_their_bindings(build, refused, outcomes):
    names = ["Picture", "IZeduvaPicture", "IPictureEffectiveData"]
    assert probe.host_states(build, names, refused) == probe.binding_outcomes(outcomes)
