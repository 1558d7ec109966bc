"""Walks the picture and video road: a picture frame added to a slide showing an image of the
presentation, with its shape type, scale and locks; a video added to the presentation from bytes,
a video frame that plays it with its playback settings and trims, another linked to a file; and
the deck saved and read back."""
import os
import tempfile

import zelkor.zeduva as z

with z.Presentation() as presentation:
    shapes = presentation.zeduva[0].shapes
    shapes.clear()  # the title slide's placeholders are not wanted here
    # The signature and header of a 200 x 150 PNG image.
    png = b"\x89PNG\r\n\x1a\n\0\0\0\rIHDR" + (200).to_bytes(4, "big") + (150).to_bytes(4, "big") + b"\x08\x02\0\0\0"
    image = presentation.images.add_image(png)
    picture = shapes.add_picture_frame(z.ShapeType.ROUND_CORNER_RECTANGLE, 40, 40, 200, 150, image)
    picture.relative_scale_width = picture.relative_scale_height = 0.5
    lock = picture.picture_frame_lock
    lock.crop_locked = lock.aspect_ratio_locked = True
    shown = picture.picture_format.picture.image
    print("picture", type(picture).__name__, picture.shape_type.name, picture.relative_scale_width,
          "shows", shown.content_type, shown.width, shown.height, shown == image)
    print("locked: crop", picture.shape_lock.crop_locked, "aspect ratio", lock.aspect_ratio_locked,
          "none:", lock.no_locks)

    video = presentation.videos.add_video(b"\0\0\0\x18ftypmp42" + bytes(8))
    print("videos", [(v.content_type, len(v.binary_data)) for v in presentation.videos],
          "stream", len(video.get_stream().read()))

    player = shapes.add_video_frame(300, 40, 320, 180, video)
    player.play_mode, player.volume = z.VideoPlayModePreset.AUTO, z.AudioVolumeMode.LOUD
    player.play_loop_mode = player.rewind_video = True
    player.trim_from_start, player.trim_from_end = 1.5, 2
    print("player", player.play_mode.name, player.volume.name, "loops:", player.play_loop_mode,
          "trimmed", player.trim_from_start, player.trim_from_end, "plays the video:", player.embedded_video == video)
    linked = shapes.add_video_frame(300, 240, 320, 180, "intro.mp4")
    linked.full_screen_mode = True
    print("linked", linked.link_path_long, "full screen:", linked.full_screen_mode, linked.embedded_video)

    path = os.path.join(tempfile.mkdtemp(), "media.pptx")
    presentation.save(path, z.export.SaveFormat.PPTX)
    with z.Presentation(path) as reloaded:
        frames = reloaded.zeduva[0].shapes
        print("read back", [type(s).__name__ for s in frames], frames[0].shape_lock.crop_locked,
              frames[0].picture_format.picture.image.width, frames[1].volume.name,
              frames[1].embedded_video.content_type, len(reloaded.images), len(reloaded.videos))
