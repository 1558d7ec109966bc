"""Walks the 3-D road: a shape given depth, an extrusion and a contour in colour, a material, bevels
at its top and bottom, a camera turned and zoomed and a light rig, each read back through the 3-D
look in effect; then a clone whose look is its own, and the deck saved and read back."""
import io

import zelkor.pictura as pictura
import zelkor.zeduva as z

with z.Presentation() as presentation:
    box = presentation.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 50, 50, 200, 100)
    look = box.three_d_format
    fresh = look.get_effective()
    print("fresh", fresh.material.name, fresh.bevel_top.bevel_type.name, fresh.camera.camera_type.name,
          fresh.light_rig.light_type.name, fresh.light_rig.direction.name)

    look.depth, look.extrusion_height, look.contour_width = 12, 6, 1.5
    look.extrusion_color.color = pictura.Color(0xFF336699)
    look.contour_color.preset_color = z.PresetColor.GOLD
    look.material = z.MaterialPresetType.METAL
    look.bevel_top.bevel_type, look.bevel_top.width, look.bevel_top.height = z.BevelPresetType.ART_DECO, 6, 3
    look.bevel_bottom.bevel_type = z.BevelPresetType.SLOPE
    look.camera.camera_type = z.CameraPresetType.PERSPECTIVE_ABOVE
    look.camera.set_rotation(latitude=20, longitude=30, revolution=0)
    look.camera.zoom = 150
    look.light_rig.light_type, look.light_rig.direction = z.LightRigPresetType.SUNRISE, z.LightingDirection.TOP_RIGHT
    look.light_rig.set_rotation(0, 0, 45)

    in_effect = look.get_effective()
    print("sizes", in_effect.depth, in_effect.extrusion_height, in_effect.contour_width)
    print("colours", hex(in_effect.extrusion_color.argb), hex(in_effect.contour_color.argb), in_effect.material.name)
    print("bevels", [(b.bevel_type.name, b.width, b.height) for b in (in_effect.bevel_top, in_effect.bevel_bottom)])
    print("camera", in_effect.camera.camera_type.name, list(in_effect.camera.get_rotation()), in_effect.camera.zoom)
    print("light", in_effect.light_rig.light_type.name, in_effect.light_rig.direction.name,
          list(in_effect.light_rig.get_rotation()))

    copy = presentation.zeduva[0].shapes.add_clone(box).three_d_format
    copy.material = z.MaterialPresetType.PLASTIC
    print("clone", copy.material.name, "original", look.material.name, "same camera:", copy.camera == look.camera)

    saved = io.BytesIO()
    presentation.save(saved, z.export.SaveFormat.PPTX)

with z.Presentation(io.BytesIO(saved.getvalue())) as again:
    look = again.zeduva[0].shapes[len(again.zeduva[0].shapes) - 2].three_d_format
    print("read back", look.depth, look.material.name, look.bevel_top.bevel_type.name,
          list(look.camera.get_rotation()), look.light_rig.light_type.name)
