"""Walks the slide road: add layouts to a presentation, clone one, and leave comments under an
author."""
import datetime

import zelkor.pictura as pictura
import zelkor.zeduva as z

with z.Presentation() as presentation:
    layouts = presentation.layout_zeduva
    title = layouts.add(None, z.SlideLayoutType.TITLE, "Title")
    layouts.add(None, z.SlideLayoutType.TWO_COLUMN_TEXT, "Two columns")
    layouts.add_clone(title)
    print("layouts", len(layouts), "of which two columns:",
          layouts.get_by_type(z.SlideLayoutType.TWO_COLUMN_TEXT) is not None)

    author = presentation.comment_authors.add_author("Ada", "AL")
    comments = author.comments
    first = comments.add_comment("Check the title", None, pictura.PointF(10, 20), datetime.datetime(2026, 12, 19))
    reply = comments.add_comment("Done", None, pictura.PointF(10, 20), datetime.date(2026, 12, 20))
    reply.parent_comment = first
    print("comments", [(c.text, c.created_time.date().isoformat()) for c in comments], "reply to", reply.parent_comment.text)
    print("authors", [a.name for a in presentation.comment_authors.find_by_name("Ada")])
