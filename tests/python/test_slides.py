"""Slides of a presentation over real managed objects: the types as Python sees them (the slide
component interface, the slide and its interface, the property-value base, the slide collection
and its interface), the road of a presentation's slides (added, indexed, sliced, cloned,
inserted, reordered, removed), the overloads that decide a call, the refusals before anything
reaches the managed side, and which bindings each type's host state asks."""
import pytest

import probe
from interpreter_messages import missing_argument, noargs


PRELUDE = """
import io, operator
import zelkor.zeduva as z
import zelkor.pictura as P
import probe
from probe import attempt, chain, recorded
def slides(count=3):
    # a presentation of `count` slides of one new layout, without the title slide it starts with
    p = z.Presentation()
    p.zeduva.remove_at(0)
    layout = p.layout_zeduva.add(None, z.SlideLayoutType.TITLE, "title")
    for _ in range(count):
        p.zeduva.add_empty_slide(layout)
    return p, p.zeduva, layout
def entries(call):
    return probe.calls(call, arguments=False)
def ids(c):
    return [s.slide_id for s in c]
"""

SLIDE_IFCS = ["IBaseSlide", "IOverrideThemeable", "IPresentationComponent", "ISlideComponent", "IThemeable"]
COLLECTION = ["contains", "count", "copy", "add_clone", "insert_clone", "to_array", "reorder", "add_from_pdf",
              "add_from_html", "insert_from_html", "add_empty_slide", "insert_empty_slide", "remove", "remove_at",
              "index_of", "get_type", "length", "as_i_collection", "as_i_enumerable"]
SLIDE_METHODS = ["get_thumbnail", "render_to_graphics", "write_as_svg"]
BASE_SHARED = ["shapes", "controls", "name", "slide_id", "custom_data", "timeline", "slide_show_transition",
               "background", "hyperlink_queries", "show_master_shapes"]
UPCASTS = ["as_i_slide_component", "slide", "as_i_presentation_component"]

# type: (Python base, both interface sets, the names of its tables in order)
TYPES = {
    "ISlideComponent": ("object", ["IPresentationComponent"],
                        ["get_type", "slide", "as_i_presentation_component", "presentation"]),
    "Slide": ("BaseSlide", sorted(SLIDE_IFCS + ["ISlide"]),
              SLIDE_METHODS + ["join_portions_with_same_formatting", "remove", "reset", "get_slide_comments",
                               "get_type", "header_footer_manager", "theme_manager", "slide_number", "hidden",
                               "show_master_shapes", "layout_slide", "notes_slide_manager", *UPCASTS,
                               "as_i_base_slide", "as_i_override_themeable"]),
    "ISlide": ("object", SLIDE_IFCS,
               SLIDE_METHODS + ["get_slide_comments", "remove", "reset", "find_shape_by_alt_text",
                                "join_portions_with_same_formatting", "equals", "create_theme_effective", "get_type",
                                "header_footer_manager", "slide_number", "hidden", "layout_slide",
                                "notes_slide_manager", "as_i_base_slide", "as_i_override_themeable", *BASE_SHARED,
                                *UPCASTS, "presentation", "theme_manager"]),
    "PVIObject": ("object", ["IPresentationComponent", "ISlideComponent"],
                  ["get_type", "as_i_presentation_component", "slide", "presentation"]),
    "SlideCollection": ("object", ["ISlideCollection", "_IColWrapper", "_IterableWrapper"], COLLECTION),
    "ISlideCollection": ("object", ["_IColWrapper", "_IterableWrapper"], COLLECTION),
}


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for name in NAMES:
            T = getattr(z, name)
            print(T.__base__.__name__, sorted(i.__name__ for i in T._additional_interfaces),
                  T._additional_interfaces == T._implicit_interfaces, attempt(T),
                  [n for n in vars(T) if not n.startswith("_")])
        p, c, layout = slides(1)
        print(attempt(lambda: z.ISlideComponent._reinterpret_obj(1)), z.theme.IOverrideThemeable.__module__)
    """.replace("NAMES", repr(list(TYPES)))).stdout.splitlines()
    assert out == [f"{base} {ifcs} True TypeError: type has no available constructor {members}"
                   for base, ifcs, members in TYPES.values()] + [
        "TypeError: cannot convert from  'int' to 'zelkor.zeduva.ISlideComponent' zelkor.zeduva.theme"]


def test_a_presentations_slides_are_added_numbered_reordered_and_removed(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        c = p.zeduva
        # a new presentation holds one title slide; the road starts without it
        print(len(c), c[0].slide_id, c[0].layout_slide.layout_type.name, c[0].layout_slide.master_slide.name)
        c.remove_at(0)
        layout = p.layout_zeduva.add(None, z.SlideLayoutType.TITLE, "title")
        print(type(c).__name__, len(c), list(c), c[0:], attempt(lambda: c[0]))
        a = c.add_empty_slide(layout)
        b = c.add_empty_slide(layout=layout)
        first = c.insert_empty_slide(0, layout)
        print(type(a).__name__, ids(c), [s.slide_number for s in c], a.layout_slide == layout,
              a.presentation == p, type(a.slide).__name__, type(a.as_i_presentation_component).__name__)
        print(p.get_slide_by_id(258) == b, p.get_slide_by_id(7), c.index_of(b), b in c, c.count(b), c.length)
        # indices, slices and iteration
        print(c[-1] == b, c[True] == a, c[::-1] == [b, a, first], c[3:1], c[0:3:2] == [first, b],
              [type(s).__name__ for s in c], len(c + [1]), len(c * 2), list(reversed(c)) == [b, a, first])
        arr = c.to_array()
        print(type(arr).__name__, [s.slide_id for s in arr], [s.slide_id for s in c.to_array(1, 2)])
        # clones get fresh ids and keep what the source had
        a.hidden = True
        clone = c.add_clone(a)
        put = c.insert_clone(1, b)
        print(ids(c), clone.hidden, clone.layout_slide == layout, put.hidden, put.slide_number)
        # moving a slide: by reordering, or by setting its number
        c.reorder(0, b)
        print(ids(c))
        c.reorder(1, [clone, first])
        print(ids(c))
        a.slide_number = 1
        print(ids(c), a.slide_number)
        p.first_slide_number = 10
        print([s.slide_number for s in c])
        # removing: by the collection, by index and by the slide itself
        c.remove(first)
        c.remove_at(0)
        put.remove()
        print(ids(c), first in c, c.index_of(first), put.slide_number, attempt(put.remove))
        print(p.get_slide_by_id(259), p.get_slide_by_id(260) == clone)
    """).stdout.splitlines()
    assert out == [
        "1 256 TITLE Master",
        "SlideCollection 0 [] [] IndexError: list index out of range",
        "Slide [259, 257, 258] [1, 2, 3] True True Slide Slide",
        "True None 2 True 1 3",
        "True True True [] True ['Slide', 'Slide', 'Slide'] 4 6 True",
        "_ArrayWrapper_5CF41E59 [259, 257, 258] [257, 258]",
        "[259, 261, 257, 258, 260] True True False 2",
        "[258, 259, 261, 257, 260]",
        "[258, 260, 259, 261, 257]",
        "[257, 258, 260, 259, 261] 1",
        "[10, 11, 12, 13, 14]",
        "[258, 260] False -1 0 RuntimeError: Proxy error(System.InvalidOperationException): "
        "The slide has already been removed.",
        "None True",
    ]


# Each step changes the order of the slides or of the first slide's shapes (a group's among them)
# after their numbers and places were read; each read after it gives the order as it is now.
ORDER_STEPS = [
    "pass",
    "c.insert_empty_slide(0, layout)",
    "c.insert_clone(0, c[2]); c.add_clone(c[1])",
    "c.reorder(0, c[3]); c.reorder(1, [c[4], c[0]])",
    "c[3].slide_number = 1",
    "p.sections.add_section('one', c[2]); p.sections.add_section('two', c[5])",
    "p.sections.reorder_section_with_zeduva(p.sections[1], 0)",
    "c.remove_at(c.index_of(named('1'))); c.remove(named('2')); named('3').remove()",
    "shapes().insert_auto_shape(0, z.ShapeType.ELLIPSE, 0, 0, 5, 5); shapes().insert_clone(0, shapes()[2])",
    "shapes().reorder(0, shapes()[3]); shapes().reorder(1, [shapes()[-1], shapes()[0]])",
    "shapes().remove_at(0); shapes().remove(shapes()[1])",
    "group().shapes.insert_auto_shape(0, z.ShapeType.ELLIPSE, 0, 0, 5, 5); group().shapes.remove_at(2)",
    "group().shapes.reorder(0, group().shapes[2]); shapes().add_clone(group())",
    "p = reloaded(p); c = p.zeduva",
    "c.insert_empty_slide(0, c[1].layout_slide); shapes().insert_auto_shape(0, z.ShapeType.ELLIPSE, 0, 0, 5, 5)",
    "p.first_slide_number = 5",
]


def test_a_removed_slide_cloned_after_its_layout_went_takes_a_layout_like_it(build):
    # The layout of a removed slide removed with the unused ones: a clone of the slide follows the
    # deck's layout of the same type and name where there is one, else a copy of its own, live and
    # reopened; a clone of a slide whose layout is still the deck's follows that one.
    out = build.run(prelude=PRELUDE, code="""
        import io
        for kept in (False, True):
            p = z.Presentation()
            gone = p.zeduva.add_empty_slide(p.layout_zeduva[3])
            p.zeduva.remove(gone)
            z.lowcode.Compress.remove_unused_layout_zeduva(p)
            if kept:
                p.layout_zeduva.add(p.masters[0], z.SlideLayoutType.TWO_OBJECTS, "Two Content")
            layouts = len(p.layout_zeduva)
            clone = p.zeduva.add_clone(gone)
            saved = io.BytesIO()
            p.save(saved, z.export.SaveFormat.PPTX)
            again = z.Presentation(io.BytesIO(saved.getvalue())).zeduva[1].layout_slide
            print(gone.layout_slide, clone.layout_slide.name, clone.layout_slide in p.layout_zeduva,
                  len(p.layout_zeduva) - layouts, again.name)
    """).stdout.splitlines()
    assert out == ["None Two Content True 1 Two Content", "None Two Content True 0 Two Content"]


def test_slide_numbers_and_drawing_places_follow_every_change_of_the_order(build):
    out = build.run(prelude=PRELUDE, code=f"""
        from decks import reloaded
        p, c, layout = slides(5)
        for i, slide in enumerate(c):
            slide.name = str(i)
        def named(name):
            return next(s for s in c if s.name == name)
        def shapes():
            return named("0").shapes
        def group():
            return next(s for s in shapes() if s.name == "inner")
        for i in range(4):
            shapes().add_auto_shape(z.ShapeType.RECTANGLE, i, i, 10, 10)
        inner = shapes().add_group_shape()
        inner.name = "inner"
        for i in range(3):
            inner.shapes.add_auto_shape(z.ShapeType.RECTANGLE, i, i, 1, 1)
        for step in {ORDER_STEPS!r}:
            exec(step)
            first = p.first_slide_number
            numbers = [s.slide_number for s in c]
            places = [[s.z_order_position for s in owner] for owner in (shapes(), group().shapes)]
            print(numbers == list(range(first, first + len(c))) and
                  all(got == list(range(len(got))) for got in places), numbers, places)
    """).stdout.splitlines()
    assert [line.split(" ")[0] for line in out] == ["True"] * len(ORDER_STEPS), out


def test_a_slide_draws_blank_pictures_and_keeps_its_flags(build):
    out = build.run(prelude=PRELUDE, code="""
        p, c, layout = slides(1)
        s = c[0]
        buffer = io.BytesIO()
        for call in (
                lambda: type(s.get_thumbnail()).__name__,
                lambda: s.get_thumbnail(P.Size(40, 30)).__class__.__name__,
                lambda: s.write_as_svg(buffer),
                lambda: (type(s.header_footer_manager).__name__, s.theme_manager, type(s.notes_slide_manager).__name__, s.reset()),
                lambda: list(s.get_slide_comments(None)),
                lambda: type(s.as_i_base_slide).__name__ + " " + type(s.as_i_override_themeable).__name__):
            print(*entries(call))
        s.hidden, s.show_master_shapes = True, True
        print(s.hidden, s.show_master_shapes)
        s.layout_slide = None
        print(s.layout_slide, s.slide_number)
        for bad in (lambda: setattr(s, "slide_number", True), lambda: setattr(s, "hidden", 1),
                    lambda: setattr(s, "layout_slide", 1), lambda: delattr(s, "hidden"),
                    lambda: setattr(s, "notes_slide_manager", None)):
            print(attempt(bad))
        print(s.hidden, s.layout_slide, s.slide_number)
    """).stdout.splitlines()
    assert out == [
        "Bitmap ['Slide_052B1853.call_001_GetThumbnail']",
        "Bitmap ['Slide_052B1853.call_002_GetThumbnail']",
        "None ['Slide_052B1853.call_000_WriteAsSvg']",
        "('SlideHeaderFooterManager', Zelkor.Zeduva.Theme.SlideThemeManager, 'NotesSlideManager', None) ['Slide_052B1853.get_HeaderFooterManager', 'Slide_052B1853.get_ThemeManager', "
        "'Slide_052B1853.get_NotesSlideManager', 'Slide_052B1853.call_000_Reset']",
        "[] ['Slide_052B1853.call_000_GetSlideComments']",
        "Slide Slide ['ISlide_5CF41E59.get_AsIBaseSlide', 'ISlide_5CF41E59.get_AsIOverrideThemeable']",
        "True True",
        "None 1",
        "TypeError: can't build 'Int32' from 'bool'",
        "TypeError: can't build bool from 'int'",
        "TypeError: can't build ILayoutSlide value from 'int'",
        "TypeError: can't delete the 'hidden' attribute of 'zelkor.zeduva.Slide' objects",
        "AttributeError: attribute 'notes_slide_manager' of 'zelkor.zeduva.Slide' objects is not writable",
        "True None 1",
    ]


def test_the_slides_and_layouts_made_show_their_masters_shapes(build):
    # A logo put on the master shows on every page the model makes until one is told otherwise,
    # and a reopened deck keeps what was saved.
    out = build.run(prelude=PRELUDE, code="""
        from decks import reloaded
        p = z.Presentation()
        p.zeduva.add_empty_slide(p.layout_zeduva[5])
        p.zeduva.add_clone(p.zeduva[0])
        p.masters.add_clone(p.masters[0])
        p.layout_zeduva.add(p.masters[0], z.SlideLayoutType.BLANK, "own")
        def flags(p):
            return [[page.show_master_shapes for page in pages] for pages in (p.zeduva, p.layout_zeduva)]
        print(flags(p), p.masters[0].show_master_shapes)
        p.zeduva[1].show_master_shapes = p.layout_zeduva[2].show_master_shapes = False
        print(flags(reloaded(p)) == flags(p), flags(p)[0], flags(p)[1][:3])
    """).stdout.splitlines()
    assert out == [
        f"[[True, True, True], {[True] * 13}] False",
        "True [True, False, True] [True, True, False]",
    ]


# (call on the collection c, its first slide s, the layout l), what it gives and the entries it
# reaches on the collection's proxy
COLLECTION_OVERLOADS = [
    ("c.add_clone(s, None)", "Slide", ["call_001_AddClone"]),
    ("c.add_clone(s, l)", "Slide", ["call_002_AddClone"]),
    ("c.add_clone(s, dest_layout=None)", "Slide", ["call_002_AddClone"]),
    ("c.add_clone(s, None, False)", "Slide", ["call_003_AddClone"]),
    ("c.add_clone(source_slide=s)", "Slide", ["call_000_AddClone"]),
    ("c.insert_clone(0, s, None)", "Slide", ["call_001_InsertClone"]),
    ("c.insert_clone(0, s, dest_master=None, allow_clone_missing_layout=True)", "Slide", ["call_002_InsertClone"]),
    ("c.reorder(0, s)", "NoneType", ["call_000_Reorder"]),
    ("c.reorder(0, (s,))", "NoneType", ["call_001_Reorder"]),
    ("c.reorder(0, c.to_array())", "NoneType", ["call_000_ToArray", "call_001_Reorder"]),
    ("c.add_from_pdf(None)", "_ArrayWrapper_5CF41E59", ["call_000_AddFromPdf"]),
    ("c.add_from_pdf(io.BytesIO(b'%PDF'))", "_ArrayWrapper_5CF41E59", ["call_001_AddFromPdf"]),
    ("c.add_from_html('<p/>')", "_ArrayWrapper_5CF41E59", ["call_001_AddFromHtml"]),
    ("c.add_from_html(None)", "_ArrayWrapper_5CF41E59", ["call_001_AddFromHtml"]),
    ("c.add_from_html('<p/>', None, None)", "_ArrayWrapper_5CF41E59", ["call_000_AddFromHtml"]),
    ("c.add_from_html(io.BytesIO(b'<p/>'), None, 'u')", "_ArrayWrapper_5CF41E59", ["call_002_AddFromHtml"]),
    ("c.add_from_html(io.BytesIO(b'<p/>'))", "_ArrayWrapper_5CF41E59", ["call_003_AddFromHtml"]),
    ("c.insert_from_html(0, '<p/>')", "_ArrayWrapper_5CF41E59", ["call_001_InsertFromHtml"]),
    ("c.insert_from_html(0, html_stream=io.BytesIO())", "_ArrayWrapper_5CF41E59", ["call_003_InsertFromHtml"]),
    ("c.to_array()", "_ArrayWrapper_5CF41E59", ["call_000_ToArray"]),
    ("c.to_array(start_index=0, count=1)", "_ArrayWrapper_5CF41E59", ["call_001_ToArray"]),
]


def test_the_collections_overloads_decide_by_their_order(build):
    out = build.run(prelude=PRELUDE, code="""
        p, c, l = slides(2)
        s = c[0]
        for text in CALLS:
            result, names = entries(lambda: type(eval(text)).__name__)
            print(result, [n.split(".", 1)[1] for n in names if n.startswith("SlideCol_EBE8AC59.")])
        i = z.ISlideCollection._cast_as(c).value
        print(type(i).__name__, *entries(lambda: type(i.add_clone(s, None)).__name__))
    """.replace("CALLS", repr([call for call, _, _ in COLLECTION_OVERLOADS]))).stdout.splitlines()
    assert out == [f"{result} {names}" for _, result, names in COLLECTION_OVERLOADS] + [
        "ISlideCollection Slide ['ISlideCo_E2D8C223.call_001_AddClone']"]


# (call on the slide s, or on t, the same slide seen as ISlide), the entries it reaches
SLIDE_OVERLOADS = [
    ("s.get_thumbnail()", ["Slide_052B1853.call_001_GetThumbnail"]),
    ("s.get_thumbnail(2, 3)", ["Slide_052B1853.call_000_GetThumbnail"]),
    ("s.get_thumbnail(None)", ["Slide_052B1853.call_003_GetThumbnail"]),
    ("s.get_thumbnail(None, 0.5, 0.5)", ["Slide_052B1853.call_005_GetThumbnail"]),
    ("s.get_thumbnail(None, P.Size(4, 3))", ["Slide_052B1853.call_006_GetThumbnail"]),
    ("s.get_thumbnail(options=None, scale_x=1, scale_y=1)", ["Slide_052B1853.call_008_GetThumbnail"]),
    ("s.get_thumbnail(options=None, image_size=P.Size(4, 3))", ["Slide_052B1853.call_009_GetThumbnail"]),
    ("t.get_thumbnail(options=None, image_size=P.Size(4, 3))", ["ISlide_5CF41E59.call_006_GetThumbnail"]),
    ("s.render_to_graphics(None, P.Graphics(), 800, 600)", ["Slide_052B1853.call_000_RenderToGraphics"]),
    ("s.render_to_graphics(None, P.Graphics(), 0.5)", ["Slide_052B1853.call_001_RenderToGraphics"]),
    ("s.render_to_graphics(None, P.Graphics())", ["Slide_052B1853.call_002_RenderToGraphics"]),
    ("s.render_to_graphics(None, P.Graphics(), 800.0, 600.0)", ["Slide_052B1853.call_004_RenderToGraphics"]),
    ("s.render_to_graphics(options=None, graphics=P.Graphics(), rendering_size=P.Size(1, 1))",
     ["Slide_052B1853.call_005_RenderToGraphics"]),
    ("s.write_as_svg(io.BytesIO(), None)", ["Slide_052B1853.call_001_WriteAsSvg"]),
    ("s.join_portions_with_same_formatting()", ["Slide_052B1853.call_000_JoinPortionsWithSameFormatting"]),
    ("s.join_portions_with_same_formatting(None)", ["BaseSlid_08766290.call_001_JoinPortionsWithSameFormatting"]),
    ("t.join_portions_with_same_formatting()", ["IBaseSli_7162D813.call_000_JoinPortionsWithSameFormatting"]),
]


def test_the_slides_overloads_decide_by_their_order(build):
    out = build.run(prelude=PRELUDE, code="""
        p, c, l = slides(1)
        s = c[0]
        t = z.ISlide._cast_to(s).value
        print(type(t).__name__)
        for text in CALLS:
            print(entries(lambda: eval(text))[1])
    """.replace("CALLS", repr([call for call, _ in SLIDE_OVERLOADS]))).stdout.splitlines()
    assert out == ["ISlide"] + [str(names) for _, names in SLIDE_OVERLOADS]


def listed(*messages):
    return "TypeError: " + str(list(messages))


NO_INT = "can't build 'Int32' from '{}'"
# (call on the collection c, its first slide s, the layout l, the presentation p), what it raises,
# and whether it reached the collection's proxy
REFUSALS = [
    ("c[2]", "IndexError: list index out of range", 0),
    ("c[-3]", "IndexError: list index out of range", 0),
    ("c[2 ** 32]", "IndexError: list index out of range", 0),
    ("c['a']", "TypeError: list indices must be integers or slices, not str", 0),
    ("c[::0]", "ValueError: slice step cannot be zero", 0),
    ("operator.setitem(c, 0, s)", "TypeError: 'zelkor.zeduva.SlideCollection' object does not support item assignment", 0),
    ("operator.delitem(c, 0)", "TypeError: 'zelkor.zeduva.SlideCollection' object doesn't support item deletion", 0),
    ("c.add_clone()", listed(*[f"{missing_argument('add_clone', 'source_slide', 1)}"] * 4), 0),
    # each overload's parser stops at the first argument it cannot convert
    ("c.add_clone(1)", listed(*["can't build ISlide value from 'int'"] * 4), 0),
    ("c.insert_clone(0, s, l, True)", listed("insert_clone() takes at most 2 arguments (4 given)",
                                             "insert_clone() takes at most 3 arguments (4 given)",
                                             "can't build IMasterSlide value from 'zelkor.zeduva.LayoutSlide'"), 0),
    ("c.to_array(start_index=0)", listed("to_array() takes at most 0 keyword arguments (1 given)",
                                         f"{missing_argument('to_array', 'count', 2)}"), 0),
    ("c.reorder(0, 1)", listed("can't build ISlide value from 'int'", "can't build Array value from 'int'"), 0),
    ("c.add_from_pdf(1)", listed("can't build String from 'int'", "can't build Stream from 'int'"), 0),
    ("c.add_from_html(1)", listed(*["can't build String from 'int'"] * 2, *["can't build Stream from 'int'"] * 2), 0),
    ("c.insert_from_html(0, 1)", listed(*["can't build String from 'int'"] * 2, *["can't build Stream from 'int'"] * 2),
     0),
    ("c.add_empty_slide(s)", "TypeError: can't build ILayoutSlide value from 'zelkor.zeduva.Slide'", 0),
    ("c.insert_empty_slide(None, l)", "TypeError: " + NO_INT.format("NoneType"), 0),
    ("c.insert_empty_slide(2 ** 31, l)", "OverflowError: value too big to convert to 'Int32'", 0),
    ("c.index_of(l)", "TypeError: can't build ISlide value from 'zelkor.zeduva.LayoutSlide'", 0),
    ("c.remove(p)", "TypeError: can't build ISlide value from 'zelkor.zeduva.Presentation'", 0),
    ("c.remove_at('0')", "TypeError: " + NO_INT.format("str"), 0),
    ("s.get_thumbnail('x')", listed("can't build 'Single' from 'str'", "get_thumbnail() takes at most 0 arguments (1 given)",
                                    "can't build Size value from 'str'", "can't build ITiffOptions value from 'str'",
                                    *["can't build INotesCommentsLayoutingOptions value from 'str'"] * 3,
                                    *["can't build IRenderingOptions value from 'str'"] * 3), 0),
    ("s.join_portions_with_same_formatting(1)", listed("join_portions_with_same_formatting() takes at most 0 arguments "
                                                       "(1 given)", "can't build IShapeCollection value from 'int'"), 0),
    ("s.get_slide_comments(1)", "TypeError: can't build ICommentAuthor value from 'int'", 0),
    ("s.remove(1)", f"TypeError: {noargs('Slide.remove')} (1 given)", 0),
    # what the managed collection refuses itself
    ("c.add_empty_slide(None)", "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. "
                                "(Parameter 'layout')", 1),
    ("c.insert_empty_slide(5, l)", "RuntimeError: Proxy error(System.ArgumentOutOfRangeException): Index was out of "
                                   "range. Must be non-negative and less than or equal to the size of the collection. "
                                   "(Parameter 'index')", 1),
]


def test_refusals_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE, code="""
        p, c, l = slides(2)
        s = c[0]
        for text in CALLS:
            result, names = recorded(lambda: eval(text), prefix="WrpCs_SlideCol")
            print(result, len(names))
        print(ids(c))
    """.replace("CALLS", repr([call for call, _, _ in REFUSALS]))).stdout.splitlines()
    assert out == [f"{result} {reached}" for _, result, reached in REFUSALS] + ["[257, 258]"]


BINDING_ORDER = ["ISlideComponent", "Slide", "ISlide", "PVIObject", "SlideCollection", "ISlideCollection"]
OVERRIDE = ("WrpNs_Theme.WrpCs_IOverrid_43B626EB", "btp_CastAs")
# refused entries (wrapper, entry): per type of BINDING_ORDER, None when it can be made, else the
# failing binding (wrapper, entry) and whether it is a referenced one
BINDING_CASES = [
    # The slide's state stops at the slide interface's own proxy; the interface asks the theme
    # override interface itself.
    ([OVERRIDE], [None, None, (*OVERRIDE, True), None, None, None]),
    # Only the types that ask the presentation component themselves fail.
    ([("WrpCs_IPresent_E2607843", "btp_TypeOf")],
     [("WrpCs_IPresent_E2607843", "btp_TypeOf", True), None, ("WrpCs_IPresent_E2607843", "btp_TypeOf", True),
      ("WrpCs_IPresent_E2607843", "btp_TypeOf", True), None, None]),
    ([("WrpCs_ISlideCo_432D516C", "get_Slide")],
     [("WrpCs_ISlideCo_432D516C", "get_Slide", False), ("WrpCs_ISlideCo_432D516C", "get_Slide", True),
      ("WrpCs_ISlideCo_432D516C", "get_Slide", True), ("WrpCs_ISlideCo_432D516C", "get_Slide", True), None, None]),
    ([("WrpCs_ISlide_5CF41E59", "get_AsIOverrideThemeable")],
     [None, ("WrpCs_ISlide_5CF41E59", "get_AsIOverrideThemeable", True),
      ("WrpCs_ISlide_5CF41E59", "get_AsIOverrideThemeable", False), None, None, None]),
    ([("WrpCs_ISlideCo_E2D8C223", "btp_SqGetItemNoCheck"), ("WrpCs_SlideCol_EBE8AC59", "call_003_InsertFromHtml")],
     [None, None, None, None, ("WrpCs_SlideCol_EBE8AC59", "call_003_InsertFromHtml", False),
      ("WrpCs_ISlideCo_E2D8C223", "btp_SqGetItemNoCheck", False)]),
    ([("WrpCs_ISlideCo_E2D8C223", "get_AsIEnumerable")],
     [None, None, None, None, ("WrpCs_ISlideCo_E2D8C223", "get_AsIEnumerable", True),
      ("WrpCs_ISlideCo_E2D8C223", "get_AsIEnumerable", False)]),
]


def refusing(build, refused):
    return build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=",".join(
        f"WrpNs_Zelkor.WrpNs_Zeduva.{wrapper}.{entry}" for wrapper, entry in refused))


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    assert probe.host_states(build, BINDING_ORDER, refused) == probe.binding_outcomes(outcomes)


def test_slides_stay_usable_when_the_theme_override_interface_is_refused(build):
    out = build.run(prelude=PRELUDE, code="""
        p, c, l = slides(2)
        s = c[1]
        print(type(s).__name__, c.index_of(s), s.slide_number, type(s.get_thumbnail()).__name__)
        try:
            z.ISlide._type_of()
        except TypeError as error:
            print(chain(error))
    """, env=refusing(build, [OVERRIDE])).stdout.splitlines()
    assert out == ["Slide 1 2 Bitmap", probe.binding_outcomes([(*OVERRIDE, True)])[0]]
