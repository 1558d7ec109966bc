"""What an opened deck holds, as plain data: describe(deck) turns a presentation into a dict of
lists, strings, numbers and booleans that json writes as it is, so that a deck saved by an earlier
build (data/saved/<commit>/<kind>.pptx) can be checked against what that build read back from it
(<kind>.json beside it). It reads only members that every build which saved those decks has, and
writes what it reads in a form that does not depend on the build: enumeration members by name,
slides by their index, shapes by their name, bytes by their length and a short hash."""
import hashlib
import math

import zelkor.zeduva as z

# The decks each build saved, by kind: what the maker puts in them, and what opens or checks them.
KINDS = {
    "plain": {"holds": "a title and a rectangle with bold, sized and coloured text"},
    "table": {"holds": "a 3 by 2 table with a text in each cell and two cells merged"},
    "chart": {"holds": "a clustered column chart with named series, categories and values"},
    "animation": {"holds": "effects of several types and triggers on the main sequence and an interactive sequence"},
    "hyperlink": {"holds": "a shape's click to a URL, a text's click, a jump to another slide and a link with a sound"},
    "sections": {"holds": "two sections, a section zoom, a summary zoom over both and a slide zoom"},
    "comments": {"holds": "two authors with comments and a reply"},
    "media": {"holds": "a picture, a video and an audio frame made from bytes"},
    "protection": {"holds": "write protection and the read-only recommendation", "write_password": "wp-marker"},
    "sealed": {"holds": "an encrypted deck", "password": "pw"},
    # Decks of parts that 77020f4 saved otherwise than the builds after it, which only it saved;
    # the description of some reads those parts too (see describe).
    "masters": {"holds": "a box on the notes master and one on the handout master", "reads": ("masters", "ids"),
                "saved_by": ("77020f4",)},
    "smart_art": {"holds": "a diagram of three nodes, one of them a child, each with a text, whose shapes were read",
                  "reads": ("ids",), "saved_by": ("77020f4",)},
    "user_shapes": {"holds": "a chart with two shapes drawn over it", "reads": ("ids",), "saved_by": ("77020f4",)},
    # Its diagram's node shapes and its chart's user shapes were never read, so its form holds
    # none of them: the ids its build read of them came of the count of the process that read them.
    "unread_parts": {"holds": "a diagram of two nodes and a chart, whose nodes' shapes and user shapes were never read",
                     "saved_by": ("77020f4",)},
}


def kinds_saved_by(commit):
    """The kinds of deck that the build of the commit saved."""
    return sorted(kind for kind, said in KINDS.items() if commit in said.get("saved_by", (commit,)))


def open_deck(path, kind):
    """The deck saved at the path, opened as its kind needs (a sealed deck with its password)."""
    password = KINDS[kind].get("password")
    if password is None:
        return z.Presentation(path)
    options = z.LoadOptions()
    options.password = password
    return z.Presentation(path, options)


def digest(data):
    """The length of the bytes and the start of their SHA-256, or None for no bytes."""
    if data is None:
        return None
    data = bytes(data)
    return {"length": len(data), "sha256": hashlib.sha256(data).hexdigest()[:16]}


def _number(value):
    """A float as json writes it portably: rounded, and None for NaN (an unset font height)."""
    if value is None or math.isnan(value):
        return None
    return round(value, 3)


def _name(member):
    return None if member is None else member.name


def _index(slides, slide):
    if slide is None:
        return None
    return next((i for i, candidate in enumerate(slides) if candidate == slide), "elsewhere")


def _colour(fill):
    if fill.fill_type != z.FillType.SOLID:
        return _name(fill.fill_type)
    return "#%08X" % fill.solid_fill_color.color.argb


def _link(link, slides):
    if link is None:
        return None
    return {"action": _name(link.action_type), "url": link.external_url, "slide": _index(slides, link.target_slide),
            "tooltip": link.tooltip, "sound": digest(link.sound.binary_data) if link.sound is not None else None}


def _text(frame, slides):
    paragraphs = []
    for paragraph in frame.paragraphs:
        portions = []
        for portion in paragraph.portions:
            form = portion.portion_format
            portions.append({"text": portion.text, "bold": _name(form.font_bold), "height": _number(form.font_height),
                             "colour": _colour(form.fill_format), "click": _link(form.hyperlink_click, slides)})
        paragraphs.append(portions)
    return paragraphs


def _effect(effect):
    shape = effect.target_shape
    return {"type": _name(effect.type), "subtype": _name(effect.subtype), "trigger": _name(effect.timing.trigger_type),
            "target": None if shape is None else shape.name}


def _shape(shape, slides, ids=False):
    kind = type(shape).__name__
    told = {"class": kind, "name": shape.name,
            "frame": [_number(shape.x), _number(shape.y), _number(shape.width), _number(shape.height)]}
    if ids:
        told["unique_id"] = shape.unique_id
    if hasattr(shape, "shape_type"):
        told["shape_type"] = _name(shape.shape_type)
    for event in ("hyperlink_click", "hyperlink_mouse_over"):
        link = _link(getattr(shape, event), slides)
        if link is not None:
            told[event] = link
    frame = getattr(shape, "text_frame", None)
    if frame is not None and kind != "Table":
        told["text"] = _text(frame, slides)
    if kind == "Table":
        told["cells"] = [[{"text": cell.text_frame.text, "merged": cell.is_merged_cell, "span": [cell.row_span, cell.col_span]}
                          for cell in row] for row in shape.rows]
    elif kind == "Chart":
        data = shape.chart_data
        told["chart"] = {"type": _name(shape.type),
                         "categories": [category.value for category in data.categories],
                         "series": [{"name": series.name.data,
                                     "values": [_number(point.value.to_double()) for point in series.data_points]}
                                    for series in data.series]}
        if ids:
            # The group's frame is left out: this version reads it as the box of what it holds.
            group = shape.user_shapes
            told["user_shapes"] = {"unique_id": group.unique_id,
                                   "shapes": [_shape(drawn, slides, ids) for drawn in group.shapes]}
    elif kind == "SmartArt":
        told["nodes"] = []
        for node in shape.all_nodes:
            told["nodes"].append({"text": node.text_frame.text, "level": node.level})
            if ids:
                told["nodes"][-1]["shape_ids"] = [drawn.unique_id for drawn in node.shapes]
    elif kind == "PictureFrame":
        told["image"] = digest(shape.picture_format.picture.image.binary_data)
    elif kind == "VideoFrame":
        told["video"] = digest(shape.embedded_video.binary_data) if shape.embedded_video is not None else shape.link_path_long
    elif kind == "AudioFrame":
        told["audio"] = digest(shape.embedded_audio.binary_data) if shape.embedded_audio is not None else shape.link_path_long
    elif kind == "ZoomFrame":
        told["target_slide"] = _index(slides, shape.target_slide)
    elif kind in ("SectionZoomFrame", "SummaryZoomSection"):
        told["target_section"] = None if shape.target_section is None else shape.target_section.name
    elif kind == "SummaryZoomFrame":
        told["sections"] = [None if entry.target_section is None else entry.target_section.name
                            for entry in shape.summary_zoom_collection]
    return told


def _master(master, slides, ids):
    if master is None:
        return None
    return {"name": master.name, "shapes": [_shape(shape, slides, ids) for shape in master.shapes]}


def unique_ids(told):
    """The unique ids that a description holds (one read with "ids"), wherever they lie in it."""
    if isinstance(told, list):
        return [n for value in told for n in unique_ids(value)]
    if not isinstance(told, dict):
        return []
    found = []
    for key, value in told.items():
        found += [value] if key == "unique_id" else value if key == "shape_ids" else unique_ids(value)
    return found


def describe(deck, write_passwords=(), reads=()):
    """What the deck holds: its slides with their shapes (text, tables, charts, media, zooms and
    links), each slide's animation, the sections, the comments by author, the deck's media, and
    its protection, with the answer of the write protection check for each password given. What
    `reads` names is told as well: "ids", each shape's unique id, with those of the shapes of a
    diagram's nodes and of a chart's user shapes (parts that keep an id of their own); "masters",
    the notes master and the handout master with their shapes."""
    slides = list(deck.zeduva)
    ids = "ids" in reads
    told = {"slides": []}
    if "masters" in reads:
        told["notes_master"] = _master(deck.master_notes_slide_manager.master_notes_slide, slides, ids)
        told["handout_master"] = _master(deck.master_handout_slide_manager.master_handout_slide, slides, ids)
    for slide in slides:
        timeline = slide.timeline
        told["slides"].append({
            "shapes": [_shape(shape, slides, ids) for shape in slide.shapes],
            "main_sequence": [_effect(effect) for effect in timeline.main_sequence],
            "interactive_sequences": [{"trigger": None if sequence.trigger_shape is None else sequence.trigger_shape.name,
                                       "effects": [_effect(effect) for effect in sequence]}
                                      for sequence in timeline.interactive_sequences],
        })
    told["sections"] = [{"name": section.name, "starts_at": _index(slides, section.started_from_slide),
                         "slides": [_index(slides, slide) for slide in section.get_zeduva_list_of_section()]}
                        for section in deck.sections]
    told["comment_authors"] = [{"name": author.name, "initials": author.initials,
                                "comments": [{"text": comment.text, "slide": _index(slides, comment.slide),
                                              "position": [_number(comment.position.x), _number(comment.position.y)],
                                              "created": comment.created_time.isoformat(),
                                              "reply_to": None if comment.parent_comment is None else comment.parent_comment.text}
                                             for comment in author.comments]}
                               for author in deck.comment_authors]
    told["media"] = {"images": [digest(image.binary_data) for image in deck.images],
                     "videos": [digest(video.binary_data) for video in deck.videos],
                     "audios": [digest(audio.binary_data) for audio in deck.audios]}
    protection = deck.protection_manager
    told["protection"] = {"encrypted": protection.is_encrypted, "write_protected": protection.is_write_protected,
                          "read_only_recommended": protection.read_only_recommended,
                          "encrypt_document_properties": protection.encrypt_document_properties,
                          "write_password_checks": {password: protection.check_write_protection(password)
                                                    for password in write_passwords}}
    return told
