"""A sweep over the descriptions (api/**/*.zkd), not over what the generator made of them: every
setter, method and item store of an object of a rich deck that takes a model object, a value of
any type or an array is given, one parameter at a time, the objects of another rich deck of the
kind it declares. The deck's file then holds none of the other deck's text, a call that raises
changes none of its bytes, an edit of the other deck changes none either, and the deck reopened
saves the same bytes."""
import glob
import os
import re
import zlib

import pytest

import audit

_TYPE = re.compile(r"^(class|interface|static) (\w+) ")
_SETTER = re.compile(r"^\s+(?:shared\s+)?property (\w+) get_\w+ set_\w+ -> (\S+)$")
_METHOD = re.compile(r"^\s+(?:(?:shared|split)\s+)*method (\w+) (\w+) \((.*)\) -> \S+$")
_ITEMS = re.compile(r"^\s+(?:items (\w+) assign|collection \S+ (\w+) assign)\b")
_ELEMENT = re.compile(r"^element ([0-9A-F]{8}) (\w+)$")
# The members that copy what they are given (the clones, CopyTo) admit nothing.
_COPIES = re.compile(r"Clone|CopyTo$")


def _described():
    """{type name: [(member, [parameter types])]}, a setter as [its type], an item store named
    "[]"; and {generic ID: element type name}; and the names of the model's described types."""
    members, elements, types = {}, {}, set()
    for path in sorted(glob.glob(os.path.join(audit.API, "**", "*.zkd"), recursive=True)):
        name = None
        with open(path) as lines:
            for line in lines:
                line = line.split("#", 1)[0].rstrip()
                element = _ELEMENT.match(line)
                if element:
                    elements[element.group(1)] = element.group(2)
                match = _TYPE.match(line)
                if match:
                    name = match.group(2)
                    types.add(name)
                    members.setdefault(name, [])
                    continue
                if name is None or not line.startswith(" "):
                    name = None if line else name
                    continue
                setter, method, items = _SETTER.match(line), _METHOD.match(line), _ITEMS.match(line)
                if setter:
                    members[name].append((setter.group(1), [setter.group(2)]))
                elif method and not _COPIES.search(method.group(2)):
                    params = [p.split(":")[1].strip() for p in method.group(3).split(",") if p.strip()]
                    members[name].append((method.group(1), params))
                elif items:
                    members[name].append(("[]", [items.group(1) or items.group(2)]))
    return members, elements, types


def _taking(members, elements, types):
    """The members that take a model object, a value of any type or an array of model objects."""
    def given(kind):
        array = re.match(r"_ArrayWrapper_([0-9A-F]{8})$", kind)
        return kind == "object" or kind in types or array is not None and elements.get(array.group(1)) in types
    return {name: sorted({(member, tuple(params)) for member, params in found if any(map(given, params))})
            for name, found in members.items() if any(any(map(given, params)) for _, params in found)}


MEMBERS, ELEMENTS, TYPES = _described()
TAKING = _taking(MEMBERS, ELEMENTS, TYPES)
# The cases run in parallel: the described types fall into groups by a hash of their names.
GROUPS = 8

CODE = r"""
import ctypes, datetime, io
import audit, probe
import zelkor.zeduva as z
from zelkor.pictura import PointF
from decks import PNG, bytes_of as saved, reloaded
A, C = z.animation, z.charts
TAKING, ELEMENTS = {taking!r}, {elements!r}
MARK = 'ONLY IN A'

def rich(mark):
    p = z.Presentation()
    s = p.zeduva[0]
    sh = s.shapes
    x = sh.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 100, 50)
    x.text_frame.text = mark + ' box'
    x.text_frame.paragraphs[0].paragraph_format.tabs.add(10, z.TabAlignment.LEFT)
    x.hyperlink_manager.set_internal_hyperlink_click(p.zeduva.add_empty_slide(p.layout_zeduva[0]))
    p.zeduva[1].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10).text_frame.text = mark + ' second slide'
    e = s.timeline.main_sequence.add_effect(x, A.EffectType.FLY, A.EffectSubtype.NONE, A.EffectTriggerType.ON_CLICK)
    e.behaviors.add(A.MotionEffect())
    chart = sh.add_chart(C.ChartType.CLUSTERED_COLUMN, 0, 0, 400, 300)
    chart.chart_data.chart_data_workbook.get_cell(0, 'B1', mark + ' series')
    chart.chart_data.series[0].trend_lines.add(C.TrendlineType.LINEAR)
    sh.add_table(0, 0, [50, 50], [20, 20]).rows[0][0].text_frame.text = mark + ' cell'
    sh.add_group_shape().shapes.add_auto_shape(z.ShapeType.ELLIPSE, 1, 1, 5, 5).text_frame.text = mark + ' grouped'
    frame = sh.add_picture_frame(z.ShapeType.RECTANGLE, 0, 0, 20, 10, p.images.add_image(PNG))
    frame.picture_format.picture.image_transform.add_blur_effect(3, False)
    sh.add_smart_art(1, 2, 3, 4, z.smartart.SmartArtLayoutType.BASIC_BLOCK_LIST).all_nodes.add_node().text_frame.text = mark + ' node'
    sh.add_math_shape(1, 2, 3, 4)
    connector = sh.add_connector(z.ShapeType.BENT_CONNECTOR3, 0, 0, 10, 10)
    connector.start_shape_connected_to = x
    s.notes_slide_manager.add_notes_slide().notes_text_frame.text = mark + ' notes'
    p.comment_authors.add_author('Ann', 'AN').comments.add_comment(mark + ' comment', s, PointF(1, 2), datetime.datetime(2026, 1, 2))
    p.sections.add_section(mark + ' section', s)
    p.layout_zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10).text_frame.text = mark + ' layout'
    p.fonts_manager.font_fall_back_rules_collection.add(z.FontFallBackRule(0x400, 0x4FF, 'Arial'))
    return p

# Each place of the other deck's text names itself: what a call may bring along is the text of
# the object it was given (a paragraph copied holds its words), no other.
TOKENS = [MARK + ' ' + place for place in ('box', 'second slide', 'series', 'cell', 'grouped', 'node', 'notes',
                                           'comment', 'section', 'layout')]

def held(data):
    return {{token for token in TOKENS if token.encode('utf-16-le') in data or token.encode() in data}}

def text_of(value):
    # The text an object given carries (its own, its frame's, its items'), as far as it tells.
    found = []
    for read in (lambda v: v.text, lambda v: v.text_frame.text, lambda v: v.value, lambda v: v.name):
        try:
            found.append(str(read(value)))
        except Exception:
            pass
    try:
        found += [text_of(item) for item in list(value)[:64]]
    except Exception:
        pass
    return ' '.join(found)

declared = audit.declared_reads()
named = {{}}
audit._names(z, named, set())
told = probe.managed('Faults', ctypes.py_object, cls='Zelkor.WrpGen.Testing.DecksProbe')

def objects(deck):
    met = {{}}
    audit.walk(deck, declared=declared, met=met)
    return met

def given(kind, other):
    # What is given for a parameter that takes the other deck's objects: each of its kind.
    array = kind.startswith('_ArrayWrapper_') and ELEMENTS.get(kind[-8:])
    if array:
        return [[found] for found in other.get(array, ())[:2]]
    if kind == 'object':
        return [found[0] for found in (other.get('IShape'), other.get('IFillFormat'), other.get('IParagraph')) if found]
    return other.get(kind, ())[:2]

def calls(params, own, other):
    # Each call of the member with one parameter given the other deck's object, the others its own.
    for at, kind in enumerate(params):
        if kind != 'object' and not kind.startswith('_ArrayWrapper_') and kind not in declared.kinds:
            continue
        for value in given(kind, other):
            yield at, [value if i == at else audit._argument(k, 0, own, named) for i, k in enumerate(params)]

def call(target, member, args):
    if member == '[]':
        target[0] = args[0]
    elif len(args) == 1 and not callable(getattr(type(target), member, None)):
        setattr(target, member, args[0])
    else:
        getattr(target, member)(*args)

a, b = rich(MARK), rich('b')
other, own = objects(a), objects(b)
faults, tried, seen = [], 0, set()
last = saved(b)
for name in sorted(TAKING):
    for target in [found for found in own.get(name, ()) if type(found).__name__ == name][:1]:
        for member, params in TAKING[name]:
            if member != '[]' and not hasattr(target, member):
                continue
            for at, args in calls(params, own, other):
                allowed = {{token for token in TOKENS if token in text_of(args[at])}}
                raised = None
                try:
                    call(target, member, args)
                except Exception as error:
                    raised = str(error)[:90]
                tried += 1
                now = saved(b)
                where = f'{{name}}.{{member}} given {{type(args[at]).__name__}}'
                if raised is not None and now != last:
                    faults.append(f'{{where}}: raised ({{raised}}) and changed the bytes')
                # Told once, by the call that let it in.
                if held(now) - held(last) - allowed:
                    faults.append(f'{{where}}: the file holds the other deck\'s {{sorted(held(now) - held(last) - allowed)}}')
                for fault in filter(None, told().splitlines()):
                    if fault not in seen:
                        seen.add(fault)
                        faults.append(f'{{where}}: {{fault}}')
                last = now
data = saved(b)
z.util.SlideUtil.find_and_replace_text(a, True, MARK, 'EDITED', None)
for cell in other.get('IChartDataCell', ()):
    cell.value = 'EDITED'
if saved(b) != data:
    faults.append('an edit of the other deck changed the bytes')
if saved(reloaded(b)) != data:
    faults.append('the deck reopened saves other bytes')
told()
print(tried)
for fault in faults:
    print(fault)
"""


@pytest.mark.parametrize("group", range(GROUPS))
def test_every_member_given_another_decks_objects_keeps_the_deck_to_itself(build, group):
    taking = {name: found for name, found in TAKING.items() if zlib.crc32(name.encode()) % GROUPS == group}
    out = build.run(code=CODE.format(taking=taking, elements=ELEMENTS), timeout=600).stdout
    tried, *faults = out.splitlines()
    print(tried)
    assert faults == [] and int(tried) > 0
