"""What a save writes is what the deck holds and what was set: reads of every kind leave the saved
form (and the identifiers later shapes draw) as they were, a part made on read that something
outside it names is written with it, and what was removed (a slide, a comment author) is written
through no link that named it, which reads as having no target."""
import pytest

PRELUDE = """
import datetime, io, audit
from decks import PNG, bytes_of as saved, reloaded
import zelkor.zeduva as z
from zelkor.pictura import PointF
C, A = z.charts, z.animation
SF = z.export.SaveFormat
def one_of(slide, kind):
    return next(shape for shape in slide.shapes if type(shape).__name__ == kind)
def holds(data, text):
    return text.encode("utf-16-le") in data
def every_kind():
    p = z.Presentation()
    s = p.zeduva[0]
    s.shapes[0].text_frame.text = "title"
    sh = s.shapes
    box = sh.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 200, 100)
    box.text_frame.text = "box"
    sh.add_chart(C.ChartType.CLUSTERED_COLUMN, 0, 0, 400, 300).has_title = True
    sh.add_table(0, 0, [50, 50], [20, 20]).rows[0][0].text_frame.text = "cell"
    sh.add_group_shape().shapes.add_auto_shape(z.ShapeType.ELLIPSE, 1, 1, 5, 5)
    sh.add_picture_frame(z.ShapeType.RECTANGLE, 10, 10, 20, 10, p.images.add_image(PNG))
    sh.add_video_frame(0, 0, 10, 10, "clip.mp4")
    sh.add_smart_art(1, 2, 3, 4, z.smartart.SmartArtLayoutType.BASIC_BLOCK_LIST).all_nodes.add_node().text_frame.text = "node"
    sh.add_math_shape(1, 2, 3, 4)
    s.notes_slide_manager.add_notes_slide().notes_text_frame.text = "notes"
    p.comment_authors.add_author("Ann", "AN").comments.add_comment("hi", s, PointF(1, 2), datetime.datetime(2026, 1, 2))
    s.timeline.main_sequence.add_effect(box, A.EffectType.SPIN, A.EffectSubtype.NONE, A.EffectTriggerType.ON_CLICK)
    return p
"""


# Setting every scalar property of the objects given to another value, under the audit of what
# changed (see the tests of setters below).
SETTING = """
import ctypes, enum, inspect, probe
from zelkor import pictura
audited = probe.managed("Audit", None, ctypes.c_int, cls="Zelkor.WrpGen.Testing.ReadsProbe")
changed = probe.managed("Changed", ctypes.py_object, cls="Zelkor.WrpGen.Testing.ReadsProbe")
faults = probe.managed("Faults", ctypes.py_object, cls="Zelkor.WrpGen.Testing.ReadsProbe")
def shapes_under(shapes):
    # With a group's shapes, a chart's user shapes and a diagram node's shapes.
    for shape in shapes:
        yield shape
        kind = type(shape).__name__
        if kind == "GroupShape":
            yield from shapes_under(shape.shapes)
        elif kind == "Chart":
            yield shape.user_shapes
            yield from shapes_under(shape.user_shapes.shapes)
        elif kind == "SmartArt":
            for node in shape.all_nodes:
                yield from node.shapes
# What the audit found after each object's setters, named by its type and properties.
FAULTS = []
def setter_faults():
    found = FAULTS + [fault for fault in changed().splitlines() if "setter" in fault]
    FAULTS.clear()
    return found or "none"
# The properties of each type that can be set, found once: the objects are of a few types.
SETTABLE = {}
def settable(kind):
    if kind not in SETTABLE:
        SETTABLE[kind] = [name for name in dir(kind) if not name.startswith("_") and hasattr(inspect.getattr_static(kind, name), "__set__")]
    return SETTABLE[kind]
def scalars(item):
    for name in settable(type(item)):
        try:
            value = getattr(item, name)
        except Exception:
            continue
        if value is None or isinstance(value, (str, int, float, *MOVED)):
            yield name, value
# The values of the drawing kinds, each with another one.
MOVED = {pictura.Color: lambda c: pictura.Color(c.argb ^ 0x00FFFFFF),
         pictura.PointF: lambda p: pictura.PointF(p.x + 1, p.y + 1),
         pictura.SizeF: lambda s: pictura.SizeF(s.width + 1, s.height + 1),
         pictura.Size: lambda s: pictura.Size(s.width + 1, s.height + 1),
         pictura.RectangleF: lambda r: pictura.RectangleF(r.x + 1, r.y + 1, r.width + 1, r.height + 1)}
def other(value):
    if type(value) in MOVED:
        return MOVED[type(value)](value)
    if isinstance(value, enum.Enum):
        return next((member for member in type(value) if member != value), value)
    if isinstance(value, bool):
        return not value
    if isinstance(value, (int, float)):
        return 1.0 if value != value else value + 1
    return (value or "") + "set"
def set_all(items, share=0, shares=1):
    # Sets each scalar property of the items in the share to another value: of the objects met in
    # the items (listed before any is set), every `shares`-th one from the `share`-th on. An object
    # met twice is set twice, and a setter may take a value only once another of its object was set
    # (a colour's red part, once it is a colour of its own): an object's setters all fall in one
    # share, in their order. The number set.
    items = list(items)
    objects = {}
    for item in items:
        objects.setdefault(item, len(objects))
    # The audit checks the setters of one object together, once the last ran: a fault names them.
    count = 0
    for item in items:
        if objects[item] % shares != share:
            continue
        names = []
        for name, value in list(scalars(item)):
            try:
                setattr(item, name, other(value))
                count += 1
                names.append(name)
            except Exception:
                pass
        FAULTS.extend(f"{type(item).__name__}.{'/'.join(names)}: {fault}" for fault in faults().splitlines())
    return count
def values(items):
    # A value that is not a number stands for itself.
    return [{name: "NaN" if value != value else value for name, value in scalars(item)} for item in items]
def reopened():
    return z.Presentation(io.BytesIO(saved(every_kind())))
"""

# The setters' audits below share their setters among cases that parallel workers take, each on a
# deck of its own: under the model's audit, which compares every part's print after each object's
# setters, a case sets one share of them (see set_all), and without it, which costs little, all of them.
SHARES = [(1, share, 3) for share in range(3)] + [(0, 0, 1)]
SHARE_IDS = [f"audited-{share + 1}-of-{shares}" if audit_on else "unaudited" for audit_on, share, shares in SHARES]


def test_a_read_only_walk_leaves_the_saved_form_and_the_identifiers_drawn_as_they_were(build):
    out = build.run(prelude=PRELUDE, code="""
        p = every_kind()
        # Shapes in parts made on read, which draw their identifiers when first asked.
        one_of(p.zeduva[0], "Chart").user_shapes.shapes.add_auto_shape(z.ShapeType.ELLIPSE, 1, 2, 3, 4)
        one_of(p.zeduva[0], "SmartArt").all_nodes[0].shapes[0].name = "node shape"
        first = saved(p)
        print(audit.walk(p) > 10000, saved(p) == first)
        loaded = z.Presentation(io.BytesIO(first))
        print(saved(loaded) == first)
        audit.walk(loaded)
        print(saved(loaded) == first)
        # Parts made on read that hold shapes (a chart's user shapes, a diagram node's shapes) draw
        # no identifier that a later shape would miss.
        q = every_kind()
        shapes = q.zeduva[0].shapes
        before = shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 1, 1).unique_id
        one_of(q.zeduva[0], "Chart").user_shapes
        one_of(q.zeduva[0], "SmartArt").all_nodes[0].shapes
        print(shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 1, 1).unique_id - before)
        # What is set on such a part is saved, and comes back.
        one_of(q.zeduva[0], "Chart").user_shapes.shapes.add_auto_shape(z.ShapeType.ELLIPSE, 1, 2, 3, 4).name = "drawn"
        one_of(q.zeduva[0], "SmartArt").all_nodes[0].shapes[0].fill_format.fill_type = z.FillType.SOLID
        back = reloaded(q).zeduva[0]
        node = one_of(back, "SmartArt").all_nodes[0]
        print(one_of(back, "Chart").user_shapes.shapes[0].name, node.shapes[0].fill_format.fill_type == z.FillType.SOLID,
              node.shapes[0].text_frame.text)
    """).stdout.splitlines()
    assert out == ["True True", "True", "True", "1", "drawn True node"]


def test_no_overload_declared_as_reading_changes_a_part_made_on_read_or_the_saved_form(build):
    # Each object the walk meets is given every reading overload of its type, twice, with arguments
    # of its parameters' types; the audit also checks, as each change begins, that what reads made
    # was left as made.
    out = build.run(prelude=PRELUDE, code="""
        import ctypes, os, tempfile, probe
        audited = probe.managed("Audit", None, ctypes.c_int, cls="Zelkor.WrpGen.Testing.ReadsProbe")
        changed = probe.managed("Changed", ctypes.py_object, cls="Zelkor.WrpGen.Testing.ReadsProbe")
        declared = audit.declared_reads()
        print(len(declared.reads) > 100)
        here = os.getcwd()
        audited(1)
        try:
            with tempfile.TemporaryDirectory() as folder:
                os.chdir(folder)   # where a read that saves to a path writes
                for deck in (every_kind, lambda: z.Presentation(io.BytesIO(saved(every_kind())))):
                    p = deck()
                    first = saved(p)
                    audit.walk(p, declared=declared)
                    print(changed() or "none", saved(p) == first)
                os.chdir(here)
        finally:
            audited(0)
    """, timeout=600).stdout.splitlines()
    assert out == ["True", "none True", "none True"]


def test_a_chart_cell_set_through_get_cell_is_saved_whatever_came_before(build):
    # get_cell with a value sets the cell; without one it reads, and an empty cell read makes
    # nothing that a save writes.
    out = build.run(prelude=PRELUDE, code="""
        def chart(p):
            return one_of(p.zeduva[0], "Chart")
        def cell(p, *at):
            return chart(p).chart_data.chart_data_workbook.get_cell(0, *at).value
        p = every_kind()
        book = chart(p).chart_data.chart_data_workbook
        size = len(saved(p))
        book.get_cell(0, 10, 10)
        book.get_cell(0, "K12")
        print(len(saved(p)) == size, cell(p, 10, 10))
        book.get_cell(0, "B2", 99.0)
        book.get_cell(0, 2, 2, 98.0)
        back = reloaded(p)
        print(cell(back, "B2"), cell(back, 2, 2), cell(reloaded(back), "B2"))
        # On a deck opened from bytes, and with a clone of the chart's slide made after the edit.
        opened = reloaded(every_kind())
        chart(opened).chart_data.chart_data_workbook.get_cell(0, 1, 1, 97.0)
        opened.zeduva.add_clone(opened.zeduva[0])
        back = reloaded(opened)
        print(cell(back, "B2"), one_of(back.zeduva[1], "Chart").chart_data.chart_data_workbook.get_cell(0, "B2").value)
    """).stdout.splitlines()
    assert out == ["True None", "99.0 98.0 99.0", "97.0 97.0"]


# The ways a cell that get_cell made without a value (below or beside the sample data) comes to be
# named by a chart's data, each with the cell's place; `cell` reads a cell of the first worksheet,
# or sets it where given a value.
CELL_ROUTES = """
T = C.ChartType
def chart(p):
    return one_of(p.zeduva[0], "Chart")
def point(d):
    return d.series[0].data_points[0]
def cells(d, at):
    return d.chart_data_workbook.get_cell_collection(at, False)
ROUTES = [
    ("category", "A9", lambda d, cell: d.categories.add(cell("A9"))),
    ("category's cell", "A9", lambda d, cell: setattr(d.categories[0], "as_cell", cell("A9"))),
    ("series named by a cell", "A9", lambda d, cell: d.series.add(cell("A9"), T.CLUSTERED_COLUMN)),
    ("series named by cells", "B9", lambda d, cell: d.series.add(cells(d, "A9:B9"), T.CLUSTERED_COLUMN)),
    ("series of a type", "E1", lambda d, cell: d.series.add(T.CLUSTERED_COLUMN)),
    ("name from one cell", "A9", lambda d, cell: d.series[0].name.set_from_one_cell(cell("A9"))),
    ("name's cells", "B9", lambda d, cell: setattr(d.series[0].name, "as_cells", cells(d, "A9:B9"))),
    ("point", "A9", lambda d, cell: d.series[0].data_points.add_data_point_for_bar_series(cell("A9"))),
    ("point value's cell", "A9", lambda d, cell: setattr(point(d).value, "as_cell", cell("A9"))),
    ("label's cell", "A9", lambda d, cell: setattr(point(d).label, "value_from_cell", cell("A9"))),
    ("error value's cell", "A9", lambda d, cell: setattr(point(d).error_bars_custom_values.x_minus, "as_cell", cell("A9"))),
    # The level below the one set is the cell between it and the category's.
    ("grouping level", "B9", lambda d, cell: d.categories.add(cell("C9", "c")).grouping_levels.set_grouping_item(1, "a")),
    ("range", "B10", lambda d, cell: d.set_range("Sheet1!$A$9:$C$11")),
    ("switched", "A9", lambda d, cell: (d.categories.add(cell("A9")), d.switch_row_column())),
    ("formula", "A9", lambda d, cell: setattr(cell("B9"), "formula", "=A9+1")),
    ("category and series name", "A9",
     lambda d, cell: (d.categories.add(cell("A9")), d.series.add(cell("A9"), T.CLUSTERED_COLUMN))),
]
def routed(route):
    p = z.Presentation()
    p.zeduva[0].shapes.add_chart(T.CLUSTERED_COLUMN, 0, 0, 400, 300)
    book = chart(p).chart_data.chart_data_workbook
    route(chart(p).chart_data, lambda at, *value: book.get_cell(0, at, *value))
    return p
def reads(p, at):
    d = chart(p).chart_data
    return (d.chart_data_workbook.get_cell(0, at).value, d.get_range(), [str(c.value) for c in d.categories],
            [str(s.name) for s in d.series], [[str(point.value.data) for point in s.data_points] for s in d.series])
"""


def test_a_chart_cell_made_by_a_read_is_saved_alike_from_the_deck_reopened_whatever_names_it(build):
    # The reopened deck writes the bytes it was read from; the cell is still the one that its place
    # gives, so a value set there reads through what names it; and it is the workbook's only once
    # something is set on it, so once nothing names it no save writes it.
    out = build.run(prelude=PRELUDE + CELL_ROUTES, code="""
        for name, at, route in ROUTES:
            live = routed(route)
            first = saved(live)
            reopened = z.Presentation(io.BytesIO(first))
            unchanged = saved(reopened) == first
            for p in (live, reopened):
                chart(p).chart_data.chart_data_workbook.get_cell(0, at, 7.0)
            set_alike = saved(live) == saved(reopened) and reads(live, at) == reads(reopened, at)
            live, reopened = routed(route), z.Presentation(io.BytesIO(first))
            for p in (live, reopened):
                chart(p).chart_data.series.clear()
                chart(p).chart_data.categories.clear()
            print(name, unchanged, set_alike, saved(live) == saved(reopened))
    """).stdout.splitlines()
    assert out == [f"{name} True True True" for name in [
        "category", "category's cell", "series named by a cell", "series named by cells", "series of a type",
        "name from one cell", "name's cells", "point", "point value's cell", "label's cell", "error value's cell",
        "grouping level", "range", "switched", "formula", "category and series name"]]


def test_a_clone_of_a_chart_holds_a_cell_made_by_a_read_as_its_source_does(build):
    # The clone's cell is its own, which its place gives; and once nothing names it no save writes
    # it, so the deck saves as one whose source named no such cell when it was cloned.
    out = build.run(prelude=PRELUDE + CELL_ROUTES, code="""
        def charts(p):
            return [shape.chart_data for slide in p.zeduva for shape in slide.shapes if type(shape).__name__ == "Chart"]
        def clear(data):
            data.series.clear()
            data.categories.clear()
        def cloned(into_another, cleared_first=False):
            source = routed(lambda d, cell: d.categories.add(cell("A9")))
            if cleared_first:
                clear(charts(source)[0])
            target = z.Presentation() if into_another else source
            target.zeduva.add_clone(source.zeduva[0])
            return source, target
        for into_another in (False, True):
            source, target = cloned(into_another)
            data = charts(target)[-1]
            book = data.chart_data_workbook
            own = data.categories[3].as_cell == book.get_cell(0, "A9")
            book.get_cell(0, "A9", "clone's")
            print(own, charts(source)[0].categories[3].value, data.categories[3].value)
            _, target = cloned(into_another)
            for data in charts(target):
                clear(data)
            print(saved(target) == saved(cloned(into_another, cleared_first=True)[1]))
    """).stdout.splitlines()
    assert out == ["True None clone's", "True"] * 2

def test_an_edit_of_a_part_only_read_since_its_deck_opened_is_saved_whatever_its_route(build):
    # On a reopened deck, nothing of the part exists until it is read; the edit is then the only
    # change before the save, through a setter, a method or a change of a list through its wrapper.
    out = build.run(prelude=PRELUDE, code="""
        import probe
        data = saved(every_kind())
        routes = [
            ("setter", lambda s: setattr(one_of(s, "AutoShape").fill_format, "fill_type", z.FillType.SOLID),
             lambda s: one_of(s, "AutoShape").fill_format.fill_type == z.FillType.SOLID),
            ("method", lambda s: one_of(s, "AutoShape").three_d_format.camera.set_rotation(10, 20, 30),
             lambda s: list(one_of(s, "AutoShape").three_d_format.camera.get_rotation())),
            ("list", lambda s: one_of(s, "PictureFrame").picture_format.picture.image_transform.append(op),
             lambda s: len(one_of(s, "PictureFrame").picture_format.picture.image_transform)),
        ]
        for name, edit, read in routes:
            op = probe.effect("ImageTransformOperation", z.effects.IImageTransformOperation)
            p = z.Presentation(io.BytesIO(data))
            edit(p.zeduva[0])
            print(name, read(reloaded(p).zeduva[0]))
    """).stdout.splitlines()
    assert out == ["setter True", "method [10.0, 20.0, 30.0]", "list 1"]


def test_a_clone_of_what_was_only_read_is_saved_as_a_clone_of_what_was_never_read(build):
    out = build.run(prelude=PRELUDE, code="""
        def cloned(walked):
            p = every_kind()
            if walked:
                audit.walk(p)
            target = p.zeduva.add_empty_slide(p.layout_zeduva[5])
            for shape in list(p.zeduva[0].shapes):
                target.shapes.add_clone(shape)
            return p
        walked, fresh = saved(cloned(True)), saved(cloned(False))
        print(len(walked) == len(fresh), [len(s.shapes) for s in z.Presentation(io.BytesIO(walked)).zeduva])
    """).stdout.splitlines()
    assert out == ["True [10, 10]"]


def test_a_part_made_on_read_that_an_effect_names_is_written_with_it(build):
    # The effects come after the shapes in the saved form: the frames they name are found to be
    # needed only once their fields were written.
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        s = p.zeduva[0]
        s.shapes.clear()
        frames = [s.shapes.add_auto_shape(z.ShapeType.RECTANGLE, i, i, 10, 10) for i in range(30)]
        sequence = s.timeline.main_sequence
        for shape in frames:
            sequence.add_effect(shape.text_frame.paragraphs[0], A.EffectType.FADE, A.EffectSubtype.NONE,
                                A.EffectTriggerType.ON_CLICK)
        loaded = reloaded(p)
        ls = loaded.zeduva[0]
        seq = ls.timeline.main_sequence
        print(seq.count, sorted({len(seq.get_effects_by_paragraph(shape.text_frame.paragraphs[0])) for shape in ls.shapes}))
        list(seq)[3].target_shape.text_frame.paragraphs[0].text = "third"
        print(ls.shapes[3].text_frame.text, saved(reloaded(loaded)) == saved(reloaded(reloaded(loaded))))
    """).stdout.splitlines()
    assert out == ["30 [1]", "third True"]


def test_a_save_with_no_change_since_the_last_writes_the_same_bytes(build):
    # Also where a change made something outside a part made on read name an object inside it,
    # and whatever was saved or changed in between (a save of some slides, another deck changed):
    # the part is written with what names it each time, and a reopened deck keeps them one.
    out = build.run(prelude=PRELUDE, code="""
        from zelkor.pictura import Color
        def insides(p):
            s = p.zeduva[0]
            table = s.shapes.add_table(0, 0, [50, 50], [20, 20])
            box = s.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10)
            sequence = s.timeline.main_sequence
            def effect(target):
                return sequence.add_effect(target, A.EffectType.SPIN, A.EffectSubtype.NONE, A.EffectTriggerType.ON_CLICK)
            effect(table).after_animation_color = table.table_format.fill_format.solid_fill_color
            effect(box).after_animation_color = box.line_format.fill_format.solid_fill_color
            effect(box.text_frame.paragraphs[0])
            return p
        def between(p, how):
            if how == "some slides":
                p.save(io.BytesIO(), [1], SF.PPTX)
            elif how == "another deck changed":
                z.Presentation().zeduva[0].name = "other"
            elif how == "walked":
                audit.walk(p)
        for made in (every_kind, lambda: insides(z.Presentation()), lambda: insides(every_kind())):
            for how in ("nothing", "some slides", "another deck changed", "walked"):
                p = made()
                first = saved(p)
                between(p, how)
                print(first == saved(p) == saved(p), end=" ")
            print()
        p = insides(z.Presentation())
        saved(p)
        back = z.Presentation(io.BytesIO(saved(p)))
        s = back.zeduva[0]
        table, box = s.shapes[-2], s.shapes[-1]
        for shape, effect, color in ((table, 0, table.table_format.fill_format.solid_fill_color),
                                     (box, 1, box.line_format.fill_format.solid_fill_color)):
            s.timeline.main_sequence[effect].after_animation_color.color = Color(0xFF010203)
            print(color.color.argb == 0xFF010203, end=" ")
        print()
    """).stdout.splitlines()
    assert out == ["True True True True "] * 3 + ["True True "]


def test_a_part_saves_left_out_whole_is_written_once_a_change_names_an_object_inside_it(build):
    # Saves with no change in between trust what the last one found: that nothing outside the
    # table's format names what it holds. The change that names its colour ends that trust.
    out = build.run(prelude=PRELUDE, code="""
        from zelkor.pictura import Color
        p = z.Presentation()
        s = p.zeduva[0]
        table = s.shapes.add_table(0, 0, [50, 50], [20, 20])
        color = table.table_format.fill_format.solid_fill_color
        effect = s.timeline.main_sequence.add_effect(table, A.EffectType.SPIN, A.EffectSubtype.NONE,
                                                     A.EffectTriggerType.ON_CLICK)
        before = saved(p)
        print(before == saved(p), end=" ")
        effect.after_animation_color = color
        after = saved(p)
        print(after != before, after == saved(p), end=" ")
        back = z.Presentation(io.BytesIO(after)).zeduva[0]
        back.timeline.main_sequence[0].after_animation_color.color = Color(0xFF010203)
        print(back.shapes[-1].table_format.fill_format.solid_fill_color.color.argb == 0xFF010203)
    """).stdout.splitlines()
    assert out == ["True True True True"]


@pytest.mark.parametrize("audit_on, share, shares", SHARES, ids=SHARE_IDS)
@pytest.mark.parametrize("deck", ["every_kind", "reopened"])
def test_a_setter_of_a_shapes_or_a_pages_own_value_is_saved_and_leaves_every_other_part_as_made(build, deck, audit_on,
                                                                                                share, shares):
    # Such a setter may land in its object alone, and then marks as changed the parts made on read
    # that hold the object: after a walk made every part a read makes, each scalar property of
    # every shape and page (a diagram node's shapes and a chart's user shapes too) is set, and the
    # audit finds after each object's setters taken as landing alone no part changed that they did
    # not mark (where the holders are not known, the setter is counted as any change); every value
    # set comes back after a save and a reopen, in a clone made after them too, and two saves in a
    # row are equal. On a built deck and a reopened one, with the model's audit and without.
    case = f"deck, audit_on, share, shares = {deck}, {audit_on}, {share}, {shares}\n"
    out = build.run(prelude=PRELUDE + SETTING + case, code="""
        def items(p):
            for page in [*p.zeduva, *p.layout_zeduva, *p.masters]:
                yield page
                yield from shapes_under(page.shapes)
        p = deck()
        one_of(p.zeduva[0], "Chart").user_shapes.shapes.add_auto_shape(z.ShapeType.ELLIPSE, 1, 2, 3, 4)
        saved(p)
        audited(audit_on)
        try:
            audit.walk(p)
            count = set_all(items(p), share, shares)
            print(setter_faults(), end=" ")
            # A clone made after such setters takes what they set.
            p.zeduva.add_clone(p.zeduva[0])
        finally:
            audited(0)
        first = saved(p)
        back = z.Presentation(io.BytesIO(first))
        print(first == saved(p), values(items(back)) == values(items(p)), count > 200 / shares)
    """, timeout=600).stdout.splitlines()
    assert out == ["none True True True"]


def test_the_setters_audit_finds_a_part_changed_unmarked_wherever_it_falls_among_an_objects_setters(build):
    # The audit that the setters' tests rely on checks the setters of one object together: a part
    # changed by a probe (as a faulty setter would change it, marking nothing) after any of a
    # shape's setters, or before another shape's setter follows, is found; with none changed,
    # nothing is. What the audit found is no longer listed once it is turned off.
    out = build.run(prelude=PRELUDE + SETTING, code="""
        meddle = probe.managed("Meddle", ctypes.py_object, ctypes.c_void_p, cls="Zelkor.WrpGen.Testing.ReadsProbe")
        line_of = probe.converter(z, "_Z41wrpPy_conv_py_to_clr_C6C569FC_ILineFormatP7_objectP10VariantArg")
        for at in (None, 0, 1, 2, "other"):
            p = z.Presentation()
            saved(p)
            audited(1)
            try:
                # The title's line format, made on read here, which the title's setters do not
                # mark: they climb to what holds the title.
                title, subtitle = p.zeduva[0].shapes[0], p.zeduva[0].shapes[1]
                line = title.line_format
                for i, name in enumerate(("x", "y", "width")):
                    setattr(title, name, getattr(title, name) + 1)
                    if i == at:
                        meddle(line_of(line).value)
                if at == "other":
                    meddle(line_of(line).value)
                    subtitle.name = "other"
                print(at, faults().splitlines())
            finally:
                audited(0)
        # Turned on again, the audit holds nothing of before: a part changed then is not listed.
        audited(1)
        line = z.Presentation().zeduva[0].shapes[0].line_format
        meddle(line_of(line).value)
        audited(0)
        audited(1)
        print(changed().splitlines(), faults().splitlines())
        audited(0)
    """).stdout.splitlines()
    found = ["LineFormat changed by a setter taken as landing in its object alone"]
    assert out == ["None []"] + [f"{at} {found}" for at in (0, 1, 2, "other")] + ["[] []"]


def test_a_setter_on_a_shape_a_read_just_made_is_saved_as_the_only_change_since_the_deck_opened(build):
    out = build.run(prelude=PRELUDE, code="""
        back = z.Presentation(io.BytesIO(saved(every_kind())))
        one_of(back.zeduva[0], "SmartArt").all_nodes[0].shapes[0].name = "node shape"
        one_of(back.zeduva[0], "Chart").user_shapes.name = "user shapes"
        again = reloaded(back).zeduva[0]
        print(one_of(again, "SmartArt").all_nodes[0].shapes[0].name, "/", one_of(again, "Chart").user_shapes.name)
    """).stdout.splitlines()
    assert out == ["node shape / user shapes"]


@pytest.mark.parametrize("audit_on, share, shares", SHARES, ids=SHARE_IDS)
def test_a_setter_of_a_formats_or_a_texts_own_value_is_saved_and_leaves_every_other_part_as_made(build, audit_on, share,
                                                                                                 shares):
    # A format or a run of text lies under its shape, page or deck: its setter lands in its object
    # alone where each holder up to the page or deck holds the one below it itself. One that lies
    # with an object that does not hold it (a table format's fill lies with the table, the format
    # holds it) is counted. Every scalar property of every object a chain of reads leads to from the
    # deck, a page or a shape (one object for each chain of types) is set: under the audit on a
    # built deck, and after a walk that made every part a read makes on a reopened deck; two saves
    # in a row are equal and every value comes back after a reopen.
    case = f"audit_on, share, shares = {audit_on}, {share}, {shares}\n"
    out = build.run(prelude=PRELUDE + SETTING + case, code="""
        # Links to what holds an object or stands on its own, which the chains do not follow.
        BACK = {"slide", "presentation", "parent_group", "layout_slide", "master_slide", "placeholder", "shapes",
                "theme_manager", "zeduva", "layout_zeduva", "masters", "parent", "owner", "chart", "target_shape"}
        def ours(value):
            return type(value).__module__.startswith("zelkor.zeduva") and not isinstance(value, enum.Enum)
        # The properties of each type that the chains follow, found once.
        FOLLOWED = {}
        def followed(kind):
            if kind not in FOLLOWED:
                FOLLOWED[kind] = [name for name in dir(kind) if not name.startswith("_") and name not in BACK and
                                  type(inspect.getattr_static(kind, name)).__name__ == "getset_descriptor"]
            return FOLLOWED[kind]
        def reached(value, kinds, seen, depth):
            kinds += (type(value).__name__,)
            if kinds in seen or depth == 0:
                return
            seen.add(kinds)
            yield value
            for name in followed(type(value)):
                try:
                    got = getattr(value, name)
                    if ours(got) and hasattr(type(got), "__len__"):
                        got = got[0] if len(got) else None
                except Exception:
                    continue
                if ours(got):
                    yield from reached(got, kinds, seen, depth - 1)
        def items(p, depth):
            seen = set()
            for root in [p, *p.zeduva, *p.layout_zeduva, *p.masters, *shapes_under(p.zeduva[0].shapes)]:
                yield from reached(root, (), seen, depth)
        # The audit compares every part's print after each object's setters: it looks at shorter chains.
        deck, walked, depth = (every_kind, False, 5) if audit_on else (reopened, True, 6)
        p = deck()
        saved(p)
        audited(audit_on)
        try:
            if walked:
                audit.walk(p)
            count = set_all(items(p, depth), share, shares)
            print(setter_faults(), end=" ")
        finally:
            audited(0)
        first = saved(p)
        back = z.Presentation(io.BytesIO(first))
        print(first == saved(p), values(items(back, depth)) == values(items(p, depth)), count > 10000 / shares)
    """, timeout=600).stdout.splitlines()
    assert out == ["none True True True"]


def test_what_was_removed_is_written_through_no_link_and_reads_as_having_no_target(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        cover = p.zeduva[0]
        gone = p.zeduva.add_empty_slide(p.layout_zeduva[5])
        gone.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10).text_frame.text = "secret slide"
        cover.shapes.clear()
        link = cover.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10)
        link.hyperlink_manager.set_internal_hyperlink_click(gone)
        zoom = cover.shapes.add_zoom_frame(1, 2, 3, 4, gone)
        ann, bob = p.comment_authors.add_author("Ann", "A"), p.comment_authors.add_author("Bob", "B")
        said = ann.comments.add_comment("secret comment", cover, PointF(0, 0), datetime.datetime(2026, 1, 1))
        reply = bob.comments.add_comment("a reply", cover, PointF(0, 0), datetime.datetime(2026, 1, 2))
        reply.parent_comment = said
        on_gone = bob.comments.add_comment("on a removed slide", gone, PointF(0, 0), datetime.datetime(2026, 1, 3))
        print(link.hyperlink_click.target_slide is not None, zoom.target_slide is not None,
              reply.parent_comment.text, on_gone.slide is not None)
        gone.remove()
        ann.remove()
        def reads(deck):
            cover = deck.zeduva[0]
            bob = deck.comment_authors[0]
            return (len(deck.zeduva), len(deck.comment_authors), cover.shapes[0].hyperlink_click.target_slide,
                    cover.shapes[1].target_slide, bob.comments[0].parent_comment, [c.text for c in bob.comments])
        print(*reads(p), on_gone.slide)
        data = saved(p)
        print(holds(data, "secret slide"), holds(data, "secret comment"), holds(data, "a reply"),
              holds(data, "on a removed slide"))
        print(*reads(reloaded(p)))
    """).stdout.splitlines()
    # The comment on the removed slide went with it.
    assert out == [
        "True True secret comment True",
        "1 1 None None None ['a reply'] None",
        "False False True False",
        "1 1 None None None ['a reply']",
    ]


def test_a_call_that_raises_or_sets_the_value_held_leaves_the_saved_bytes_as_they_were(build):
    # Each call meets parts made on read and only read till then; the edit after it, on the same
    # part, is saved and read back.
    out = build.run(prelude=PRELUDE, code="""
        CALLS = [
            ("remove_at on no shapes", lambda box, cell, group: group.shapes.remove_at(0),
             lambda box, cell, group: group.shapes.add_auto_shape(z.ShapeType.ELLIPSE, 1, 1, 5, 5),
             lambda s: len(s.shapes[-1].shapes)),
            ("a fill's kind as held", lambda box, cell, group: setattr(box.fill_format, "fill_type", box.fill_format.fill_type),
             lambda box, cell, group: setattr(box.fill_format, "fill_type", z.FillType.SOLID),
             lambda s: s.shapes[-3].fill_format.fill_type),
            ("a cell fill's kind as held",
             lambda box, cell, group: setattr(cell.cell_format.fill_format, "fill_type", cell.cell_format.fill_format.fill_type),
             lambda box, cell, group: setattr(cell.cell_format.fill_format, "fill_type", z.FillType.SOLID),
             lambda s: s.shapes[-2].rows[0][0].cell_format.fill_format.fill_type),
            ("a line's width as held", lambda box, cell, group: setattr(box.line_format, "width", box.line_format.width),
             lambda box, cell, group: setattr(box.line_format, "width", 3),
             lambda s: s.shapes[-3].line_format.width),
        ]
        for name, call, edit, read in CALLS:
            p = z.Presentation()
            s = p.zeduva[0]
            box = s.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10)
            cell = s.shapes.add_table(0, 0, [50, 50], [20, 20]).rows[0][0]
            group = s.shapes.add_group_shape()
            box.fill_format, box.line_format, cell.cell_format.fill_format, group.shapes
            first = saved(p)
            try:
                call(box, cell, group)
            except Exception:
                pass
            same = saved(p) == first
            edit(box, cell, group)
            print(name, same, read(s) == read(reloaded(p).zeduva[0]), saved(p) == saved(p))
    """).stdout.splitlines()
    assert out == [f"{name} True True True" for name in
                   ["remove_at on no shapes", "a fill's kind as held", "a cell fill's kind as held", "a line's width as held"]]


def test_a_format_made_on_read_that_a_setter_shares_stays_shared_over_a_reopen(build):
    # The second holder is given the first one's format, never set; an edit through the first,
    # after a save and reopen, shows through the second.
    out = build.run(prelude=PRELUDE, code="""
        HOLDERS = {
            "points": lambda s: list(s.data_points)[:2],
            "trend lines": lambda s: list(s.trend_lines),
            "error bars": lambda s: [s.error_bars_x_format, s.error_bars_y_format],
        }
        for name, holders in HOLDERS.items():
            p = z.Presentation()
            series = p.zeduva[0].shapes.add_chart(C.ChartType.CLUSTERED_COLUMN, 0, 0, 400, 300).chart_data.series[0]
            series.trend_lines.add(C.TrendlineType.LINEAR), series.trend_lines.add(C.TrendlineType.EXPONENTIAL)
            first, second = holders(series)
            second.format = first.format
            data = saved(p)
            back = reloaded(p)
            first, second = holders(back.zeduva[0].shapes[-1].chart_data.series[0])
            first.format.fill.fill_type = z.FillType.SOLID
            print(name, second.format.fill.fill_type == z.FillType.SOLID, data == saved(p))
    """).stdout.splitlines()
    assert out == [f"{name} True True" for name in ("points", "trend lines", "error bars")]
