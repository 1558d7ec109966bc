"""Slides as every kind shares them, over real managed slides: the two types' tables, which
entry each member reaches (the split join overload, the upcasts and the theme through the
class's or the interface's proxy), round trips, the refusals before anything is called, and a
shape found on a page by its alternative text."""

from interpreter_messages import noargs, nokeywords

PRELUDE = """
import ctypes, probe
from probe import attempt, Out
import zelkor.zeduva as z
_slide = probe.managed("Slide", ctypes.c_int, ctypes.c_uint32, ctypes.c_int, ctypes.POINTER(Out),
                       cls="Zelkor.WrpGen.Testing.BaseSlideProbe")
def slide(id=256, plain=False):
    return probe.handed(_slide, z.IBaseSlide, id, plain)
def entries(call):
    return probe.calls(call)
"""


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        for T in (z.BaseSlide, z.IBaseSlide):
            probe.print_surface(T, T.__bases__)
        print(z.theme.IThemeable, hasattr(z, "IThemeable"))
        print(type(slide()).__name__, type(slide(plain=True)).__name__)
    """).stdout.splitlines()
    assert out == [
        "(<class 'object'>,) ['IBaseSlide', 'IPresentationComponent', 'ISlideComponent', 'IThemeable'] True "
        "TypeError: type has no available constructor",
        "['join_portions_with_same_formatting', 'equals', 'create_theme_effective', 'find_shape_by_alt_text', "
        "'get_type', 'shapes', 'controls', 'name', 'slide_id', 'custom_data', 'timeline', 'slide_show_transition', "
        "'background', 'hyperlink_queries', 'show_master_shapes', 'presentation', 'as_i_themeable', "
        "'as_i_slide_component', 'slide', 'as_i_presentation_component']",
        "(<class 'object'>,) ['IPresentationComponent', 'ISlideComponent', 'IThemeable'] True "
        "TypeError: type has no available constructor",
        "['find_shape_by_alt_text', 'join_portions_with_same_formatting', 'equals', 'create_theme_effective', "
        "'get_type', 'shapes', 'controls', 'name', 'slide_id', 'custom_data', 'timeline', 'slide_show_transition', "
        "'background', 'hyperlink_queries', 'show_master_shapes', 'as_i_themeable', 'as_i_slide_component', "
        "'slide', 'as_i_presentation_component', 'presentation']",
        "<class 'zelkor.zeduva.theme.IThemeable'> False",
        "BaseSlide IBaseSlide",
    ]


def test_members_reach_their_entries(build):
    out = build.run(prelude=PRELUDE, code="""
        for s in (slide(), slide(plain=True)):
            other = slide()
            for call in (
                lambda: s.join_portions_with_same_formatting(),
                lambda: s.join_portions_with_same_formatting(None),
                lambda: s.join_portions_with_same_formatting(collection=None),
                lambda: s.join_portions_with_same_formatting(42),
                lambda: s.equals(None),
                lambda: s.equals(s),
                lambda: s.equals(other),
                lambda: s.find_shape_by_alt_text("logo"),
                lambda: s.create_theme_effective(),
                lambda: s.as_i_themeable.create_theme_effective(),
                lambda: type(s.as_i_themeable.as_i_slide_component).__name__,
                lambda: s.slide.equals(s),
                lambda: type(s.as_i_presentation_component).__name__,
                lambda: s.presentation,
                lambda: type(s.custom_data).__name__,
                lambda: (s.shapes, type(s.controls).__name__, s.timeline, type(s.slide_show_transition).__name__, s.background,
                         type(s.hyperlink_queries).__name__),
            ):
                print(*entries(call))
    """).stdout.splitlines()
    join_refused = ("TypeError: ['join_portions_with_same_formatting() takes at most 0 arguments (1 given)', "
                    "\"can't build IShapeCollection value from 'int'\"] []")
    cls, ifc = "BaseSlid_08766290", "IBaseSli_7162D813"
    getters = ["get_Shapes", "get_Controls", "get_Timeline", "get_ZeduvAhowTransition", "get_Background",
               "get_HyperlinkQueries"]
    assert out == [
        f"None ['{cls}.call_000_JoinPortionsWithSameFormatting()']",
        f"None ['{cls}.call_001_JoinPortionsWithSameFormatting(null)']",
        f"None ['{cls}.call_001_JoinPortionsWithSameFormatting(null)']",
        join_refused,
        f"False ['{cls}.call_000_Equals(null)']",
        f"True ['{cls}.call_000_Equals(BaseSlide)']",
        f"False ['{cls}.call_000_Equals(BaseSlide)']",
        f"None [\"{cls}.call_000_FindShapeByAltText('logo')\"]",
        f"None ['{cls}.call_000_CreateThemeEffective()']",
        f"None ['{ifc}.get_AsIThemeable()', '{cls}.call_000_CreateThemeEffective()']",
        f"BaseSlide ['{ifc}.get_AsIThemeable()', 'IThemeab_F7A62E8F.get_AsISlideComponent()']",
        f"True ['ISlideCo_432D516C.get_Slide()', '{cls}.call_000_Equals(BaseSlide)']",
        f"BaseSlide ['ISlideCo_432D516C.get_AsIPresentationComponent()']",
        f"None ['{cls}.get_Presentation()']",
        f"CustomData ['{cls}.get_CustomData()']",
        f"(Zelkor.Zeduva.ShapeCollection, 'ControlCollection', Zelkor.Zeduva.Animation.AnimationTimeLine, 'ZeduvAhowTransition', Zelkor.Zeduva.Background, 'HyperlinkQueries') {[f'{cls}.{g}()' for g in getters]}",
        # Through the interface: no collection overload, the theme and presentation of the
        # shared interfaces.
        f"None ['{ifc}.call_000_JoinPortionsWithSameFormatting()']",
        f"TypeError: {noargs('IBaseSlide.join_portions_with_same_formatting')} (1 given) []",
        f"TypeError: {nokeywords('IBaseSlide.join_portions_with_same_formatting')} []",
        f"TypeError: {noargs('IBaseSlide.join_portions_with_same_formatting')} (1 given) []",
        f"False ['{ifc}.call_000_Equals(null)']",
        f"True ['{ifc}.call_000_Equals(PlainSlide)']",
        f"False ['{ifc}.call_000_Equals(BaseSlide)']",
        f"None [\"{ifc}.call_000_FindShapeByAltText('logo')\"]",
        "None ['IThemeab_F7A62E8F.call_000_CreateThemeEffective()']",
        f"None ['{ifc}.get_AsIThemeable()', 'IThemeab_F7A62E8F.call_000_CreateThemeEffective()']",
        f"ISlideComponent ['{ifc}.get_AsIThemeable()', 'IThemeab_F7A62E8F.get_AsISlideComponent()']",
        f"True ['ISlideCo_432D516C.get_Slide()', '{ifc}.call_000_Equals(PlainSlide)']",
        "IPresentationComponent ['ISlideCo_432D516C.get_AsIPresentationComponent()']",
        "None ['IPresent_E2607843.get_Presentation()']",
        f"CustomData ['{ifc}.get_CustomData()']",
        f"(Zelkor.Zeduva.ShapeCollection, 'ControlCollection', Zelkor.Zeduva.Animation.AnimationTimeLine, 'ZeduvAhowTransition', Zelkor.Zeduva.Background, 'HyperlinkQueries') {[f'{ifc}.{g}()' for g in getters]}",
    ]


def test_properties_round_trip_and_refusals(build):
    out = build.run(prelude=PRELUDE, code="""
        for s in (slide(4294967295), slide(0, plain=True)):
            data = s.custom_data
            print(s.slide_id, s.name, s.show_master_shapes)
            s.name, s.show_master_shapes = "Títle \\U0001F600", True
            print(s.name, s.show_master_shapes)
            s.name = None
            print(s.name)
            def delete(name):
                def run(): delattr(s, name)
                return run
            for call in (
                lambda: setattr(s, "name", 1),
                lambda: setattr(s, "show_master_shapes", 1),
                lambda: setattr(s, "slide_id", 1),
                lambda: s.equals(1),
                lambda: s.equals(data),
                lambda: s.find_shape_by_alt_text(b"logo"),
                delete("name"),
                delete("show_master_shapes"),
            ):
                print(*entries(call))
            print(s.name, s.show_master_shapes)
    """).stdout.splitlines()
    def refusals(T):
        return [
            "TypeError: can't build String from 'int' []",
            "TypeError: can't build bool from 'int' []",
            f"AttributeError: attribute 'slide_id' of 'zelkor.zeduva.{T}' objects is not writable []",
            "TypeError: can't build IBaseSlide value from 'int' []",
            "TypeError: can't build IBaseSlide value from 'zelkor.zeduva.CustomData' []",
            "TypeError: can't build String from 'bytes' []",
            f"TypeError: can't delete the 'name' attribute of 'zelkor.zeduva.{T}' objects []",
            f"TypeError: can't delete the 'show_master_shapes' attribute of 'zelkor.zeduva.{T}' objects []",
            "None True",
        ]
    assert out == [
        "4294967295 slide False", "Títle \U0001F600 True", "None", *refusals("BaseSlide"),
        "0 slide False", "Títle \U0001F600 True", "None", *refusals("IBaseSlide"),
    ]


def test_a_shape_is_found_by_its_alternative_text(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        s, layout = p.zeduva[0], p.layout_zeduva[0]
        def add(shapes, name, alt):
            shape = shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 1, 1)
            shape.name, shape.alternative_text = name, alt
            return shape
        add(s.shapes, "plain", None)
        outer = s.shapes.add_group_shape()
        inner = outer.shapes.add_group_shape()
        add(inner.shapes, "deep", "chart")
        add(outer.shapes, "shallow", "chart")
        add(s.shapes, "after", "chart")
        add(outer.shapes, "grouped", "logo")
        add(layout.shapes, "on the layout", "logo")
        found = lambda page, text: getattr(page.find_shape_by_alt_text(text), "name", None)
        # depth first: a group's shapes come right after the group, before the page's next shape
        print(found(s, "chart"), found(s, "logo"), found(layout, "logo"), found(s, "Logo"), found(s, ""), found(s, None))
    """).stdout.splitlines()
    assert out == ["deep grouped on the layout None None None"]
