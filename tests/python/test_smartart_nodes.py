"""A SmartArt diagram made by a slide's shape collection: its styles, its node tree (nodes added
at the end or at a position, read by index, slice and iteration, removed by index, by node and
by themselves), the shapes that draw a node, and the refusals of arguments before any managed call."""
import pytest

from interpreter_messages import missing_argument

PRELUDE = """
import operator
import zelkor.zeduva as z
S = z.smartart
L, Q, C, O = S.SmartArtLayoutType, S.SmartArtQuickStyleType, S.SmartArtColorType, S.OrganizationChartLayoutType
def diagram():
    p = z.Presentation()
    p.zeduva[0].shapes.clear()
    return p, p.zeduva[0].shapes.add_smart_art(10, 20, 300, 200, L.BASIC_CYCLE)
def show(*values):
    # An enumeration value by its type and name; other values as they print.
    return " ".join(f"{type(v).__name__}.{v.name}" if isinstance(v, int) and hasattr(v, "name") else str(v)
                    for v in values)
def texts(nodes):
    return [n.text_frame.text for n in nodes]
def named(nodes, *words):
    for word in words:
        nodes.add_node().text_frame.text = word
    return nodes
"""


def test_a_diagram_comes_back_as_its_class_and_keeps_its_styles(build):
    out = build.run(prelude=PRELUDE, code="""
        p, d = diagram()
        print(type(d).__name__, isinstance(d, z.GraphicalObject), isinstance(d, z.Shape), isinstance(d, S.ISmartArt))
        print(show(d.layout, d.quick_style, d.color_style, d.is_reversed, d.x, d.width))
        d.layout, d.color_style, d.is_reversed = L.CUSTOM, C.DARK_FILL, True
        d.quick_style = Q.WHITE_OUTLINE | Q.SUBTLE_EFFECT
        print(show(d.layout, d.quick_style, d.color_style, d.is_reversed), d.quick_style.value)
        same = p.zeduva[0].shapes[0]
        print(type(same).__name__, same == d, show(same.layout))
        print([type(getattr(d, n)).__name__ for n in ("as_i_graphical_object", "as_i_shape", "as_i_slide_component")])
        print(d.slide == p.zeduva[0], type(d.nodes).__name__, type(d.all_nodes).__name__)
    """).stdout.splitlines()
    assert out == [
        "SmartArt True True False",
        "SmartArtLayoutType.BASIC_CYCLE SmartArtQuickStyleType.SIMPLE_FILL SmartArtColorType.DARK_1_OUTLINE False 10.0 300.0",
        # The combination of two quick styles passes 3, the value of MODERATE_EFFECT.
        "SmartArtLayoutType.CUSTOM SmartArtQuickStyleType.MODERATE_EFFECT SmartArtColorType.DARK_FILL True 3",
        "SmartArt True SmartArtLayoutType.CUSTOM",
        "['SmartArt', 'SmartArt', 'SmartArt']",
        "True SmartArtNodeCollection SmartArtNodeCollection",
    ]


def test_nodes_are_added_read_and_removed(build):
    out = build.run(prelude=PRELUDE, code="""
        p, d = diagram()
        top = named(d.nodes, "a", "c")
        b = top.add_node_by_position(1)
        b.text_frame.text = "b"
        print(len(top), texts(top), [n.position for n in top], [n.level for n in top], type(b).__name__)
        print(texts([top[-1]]), texts(top[1:3]), top[3:], texts(iter(top)))
        kids = named(top[0].child_nodes, "a1", "a2")
        print(texts(d.all_nodes), [n.level for n in d.all_nodes], len(d.nodes))
        kids[1].position = 0
        print(texts(top[0].child_nodes))
        top.remove_node(1)
        print(texts(d.nodes))
        top.remove_node(top[1])
        print(texts(d.nodes), texts(d.all_nodes))
        first = d.nodes[0]
        print(first.remove(), first.remove(), len(d.nodes), len(d.all_nodes))
    """).stdout.splitlines()
    assert out == [
        "3 ['a', 'b', 'c'] [0, 1, 2] [1, 1, 1] SmartArtNode",
        "['c'] ['b', 'c'] [] ['a', 'b', 'c']",
        "['a', 'a1', 'a2', 'b', 'c'] [1, 2, 2, 1, 1] 3",
        "['a2', 'a1']",
        "['a', 'c']",
        "['a'] ['a', 'a2', 'a1']",
        # A node removes itself, with its children, once.
        "True False 0 0",
    ]


def test_the_collection_of_all_nodes_changes_the_tree(build):
    out = build.run(prelude=PRELUDE, code="""
        p, d = diagram()
        named(d.nodes, "a", "b")
        named(d.nodes[0].child_nodes, "a1")
        every = d.all_nodes
        every.add_node().text_frame.text = "c"
        print(texts(every), texts(d.nodes))
        every.remove_node(1)
        print(texts(every), texts(d.all_nodes))
        every.remove_node(every[0])
        print(texts(every), texts(d.nodes))
        every.add_node_by_position(0).text_frame.text = "first"
        print(texts(every), texts(d.nodes))
    """).stdout.splitlines()
    assert out == [
        "['a', 'a1', 'b', 'c'] ['a', 'b', 'c']",
        "['a', 'b', 'c'] ['a', 'b', 'c']",
        "['b', 'c'] ['b', 'c']",
        "['first', 'b', 'c'] ['first', 'b', 'c']",
    ]


def test_a_node_keeps_its_flags_and_is_drawn_by_a_shape_with_its_text(build):
    out = build.run(prelude=PRELUDE, code="""
        p, d = diagram()
        n = d.nodes.add_node()
        n.text_frame.text = "hello"
        print(show(n.is_assistant, n.is_hidden, n.organization_chart_layout))
        n.is_assistant, n.organization_chart_layout = True, O.LEFT_HANGING
        n.bullet_fill_format.fill_type = z.FillType.SOLID
        print(show(d.nodes[0].bullet_fill_format.fill_type))
        print(show(n.is_assistant, n.organization_chart_layout, d.nodes[0].organization_chart_layout))
        shapes = n.shapes
        shape = shapes[-1]
        print(type(shapes).__name__, len(shapes), type(shape).__name__, isinstance(shape, z.GeometryShape),
              isinstance(shape, z.Shape), [type(s).__name__ for s in shapes], type(shapes[0:1]).__name__)
        print(shape.text_frame.text, shape.slide == p.zeduva[0])
        shape.shape_type = z.ShapeType.ELLIPSE
        print(show(shape.shape_type, n.shapes[0].shape_type))
        for act in (lambda: shapes[1], lambda: operator.setitem(shapes, 0, shape), lambda: operator.delitem(shapes, 0)):
            try:
                act()
            except (IndexError, TypeError) as error:
                print(type(error).__name__, error)
    """).stdout.splitlines()
    assert out[:6] == [
        "False False OrganizationChartLayoutType.INITIAL",
        "FillType.SOLID",
        "True OrganizationChartLayoutType.LEFT_HANGING OrganizationChartLayoutType.LEFT_HANGING",
        "SmartArtShapeCollection 1 SmartArtShape True True ['SmartArtShape'] list",
        "hello True",
        "ShapeType.ELLIPSE ShapeType.ELLIPSE",
    ]
    assert out[6] == "IndexError list index out of range"
    assert [line.split()[0] for line in out[7:]] == ["TypeError", "TypeError"]


def test_item_access_of_a_node_collection(build):
    out = build.run(prelude=PRELUDE, code="""
        p, d = diagram()
        top = named(d.nodes, "a", "b")
        for key in (2, -3, "x", 2 ** 40):
            try:
                top[key]
                print("read", key)
            except (IndexError, TypeError) as error:
                print(type(error).__name__, error)
    """).stdout.splitlines()
    assert out[:3] == ["IndexError list index out of range", "IndexError list index out of range",
                       "TypeError list indices must be integers or slices, not str"]
    assert out[3].startswith("IndexError")


def test_refusals_come_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE, code="""
        p, d = diagram()
        top = named(d.nodes, "a")
        n = top[0]
        cases = [
            lambda: setattr(d, "layout", 3),
            lambda: setattr(d, "layout", C.DARK_FILL),
            lambda: setattr(d, "quick_style", L.CUSTOM),
            lambda: setattr(d, "color_style", None),
            lambda: setattr(d, "is_reversed", 1),
            lambda: delattr(d, "layout"),
            lambda: setattr(n, "position", 1.5),
            lambda: setattr(n, "organization_chart_layout", 2),
            lambda: setattr(n.shapes[0], "shape_type", 2),
            lambda: top.remove_node(True),
            lambda: top.add_node_by_position("0"),
            lambda: S.ISmartArt._reinterpret_obj(d),
        ]
        for case in cases:
            try:
                case()
                print("accepted")
            except TypeError as error:
                print(error)
        print(show(d.layout, d.is_reversed, n.position, len(top)))
    """).stdout.splitlines()
    assert out[:6] == [
        "can't build SmartArtLayoutType value from 'int'",
        "can't build SmartArtLayoutType value from 'SmartArtColorType'",
        "can't build SmartArtQuickStyleType value from 'SmartArtLayoutType'",
        "can't build SmartArtColorType value from 'NoneType'",
        "can't build bool from 'int'",
        "can't delete the 'layout' attribute of 'zelkor.zeduva.smartart.SmartArt' objects",
    ]
    assert out[6:] == [
        "can't build 'Int32' from 'float'",
        "can't build OrganizationChartLayoutType value from 'int'",
        "can't build ShapeType value from 'int'",
        "[\"can't build 'Int32' from 'bool'\", \"can't build ISmartArtNode value from 'bool'\"]",
        "can't build 'Int32' from 'str'",
        # An interface has no reinterpretation (two blanks after "from").
        "cannot convert from  'zelkor.zeduva.smartart.SmartArt' to 'zelkor.zeduva.smartart.ISmartArt'",
        "SmartArtLayoutType.BASIC_CYCLE False 0 1",
    ]


@pytest.mark.parametrize("collection", ["SmartArtNodeCollection", "ISmartArtNodeCollection"])
def test_remove_node_tries_an_index_then_a_node(build, collection):
    own = "node" if collection == "SmartArtNodeCollection" else "node_obj"
    out = build.run(prelude=PRELUDE, code=f"""
        p, d = diagram()
        top = named(d.nodes, "a", "b", "c")
        if {collection!r} == "ISmartArtNodeCollection":
            top = S.ISmartArtNodeCollection._cast_as(top).value
        print(type(top).__name__)
        remove = getattr(S, {collection!r}).remove_node
        remove(top, 0)
        remove(top, **{{{own!r}: top[1]}})
        print(texts(d.nodes))
        for kwargs in ({{"node_obj" if {own!r} == "node" else "node": top[0]}}, {{}}):
            try:
                remove(top, **kwargs)
            except TypeError as error:
                print(error)
        try:
            remove(top, None)
        except RuntimeError as error:
            print(str(error).split(":")[0])
        print(texts(d.nodes))
    """).stdout.splitlines()
    assert out[:2] == [collection, "['b']"]
    # A null node passes to the node overload, which the managed side refuses.
    assert out[4:] == ["Proxy error(System.ArgumentNullException)", "['b']"]
    # The other type's keyword fits neither overload, as no keyword does; each message names the
    # missing argument of its overload.
    missing = [missing_argument("remove_node", "index", 1), missing_argument("remove_node", own, 1)]
    assert out[2:4] == [str(missing)] * 2


def test_a_saved_or_cloned_diagram_keeps_its_own_node_tree(build):
    out = build.run(prelude="import io\n" + PRELUDE, code="""
        p, d = diagram()
        named(named(d.nodes, "a")[0].child_nodes, "a1")
        d.nodes[0].shapes[0].shape_type = z.ShapeType.ELLIPSE
        stream = io.BytesIO()
        p.save(stream, z.export.SaveFormat.PPTX)
        stream.seek(0)
        q = z.Presentation(stream)
        e = q.zeduva[0].shapes[0]
        print(type(e).__name__, texts(e.all_nodes), [n.level for n in e.all_nodes], show(e.layout))
        clone = q.zeduva.add_clone(q.zeduva[0])
        f = clone.shapes[0]
        f.nodes[0].text_frame.text = "changed"
        f.nodes[0].child_nodes.add_node()
        print(texts(e.all_nodes), texts(f.all_nodes))
        shape = f.nodes[0].shapes[0]
        print(shape.text_frame.text, show(shape.shape_type), shape.slide == clone, e.nodes[0].shapes[0].slide == q.zeduva[0])
    """).stdout.splitlines()
    assert out == [
        "SmartArt ['a', 'a1'] [1, 2] SmartArtLayoutType.BASIC_CYCLE",
        "['a', 'a1'] ['changed', 'a1', '']",
        "changed ShapeType.ELLIPSE True True",
    ]
