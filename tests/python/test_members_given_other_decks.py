"""A sweep over the descriptions (api/**/*.zkd), not over what the generator made of them: every
setter, method and item store of an object of a rich deck that takes a model object, a value of
any type or an array is given, one parameter at a time, the objects of another rich deck of the
kind it declares. The deck's file then holds none of the other deck's text, a call that raises
changes none of its bytes, an edit of the other deck changes none either, and the deck reopened
saves the same bytes."""
import re

import pytest

import audit

def _taking(members, elements, types):
    """The members that take a model object, a value of any type or an array of model objects."""
    def given(kind):
        array = re.match(r"_ArrayWrapper_([0-9A-F]{8})$", kind)
        return kind == "object" or kind in types or array is not None and elements.get(array.group(1)) in types
    return {name: sorted({(member, tuple(params)) for member, params in found if any(map(given, params))})
            for name, found in members.items() if any(any(map(given, params)) for _, params in found)}


MEMBERS, ELEMENTS, TYPES = audit.declared_changes()
TAKING = _taking(MEMBERS, ELEMENTS, TYPES)
# The cases that parallel workers share (see audit.group).
GROUPS = 8

CODE = r"""
import ctypes
import audit, probe
import zelkor.zeduva as z
from decks import PLACES, bytes_of as saved, reloaded, rich
TAKING, ELEMENTS = {taking!r}, {elements!r}
MARK = 'ONLY IN A'

# Each place of the other deck's text names itself: what a call may bring along is the text of
# the object it was given (a paragraph copied holds its words), no other.
TOKENS = [MARK + ' ' + place for place in PLACES]

def held(data):
    return {{token for token in TOKENS if token.encode('utf-16-le') in data or token.encode() in data}}

def text_of(value, depth=2):
    # The text an object given carries (its own, its frame's, its items' and theirs), as far as it tells.
    if isinstance(value, str):
        return value
    found = []
    for read in (lambda v: v.text, lambda v: v.text_frame.text, lambda v: v.value, lambda v: v.name):
        try:
            found.append(str(read(value)))
        except Exception:
            pass
    if depth:
        try:
            found += [text_of(item, depth - 1) for item in list(value)[:64]]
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
    taking = audit.group(TAKING, group, GROUPS)
    out = build.run(code=CODE.format(taking=taking, elements=ELEMENTS), timeout=600).stdout
    tried, *faults = out.splitlines()
    print(tried)
    assert faults == [] and int(tried) > 0
