"""A sweep over the descriptions (api/**/*.zkd): every change that takes a page or a shape (a
setter, a method, the destination of a clone, a constructor; a member typed `object` too) is
given, on the first object of its class that a rich deck holds, a page or shape that the deck
removed. Each refuses it with an ArgumentException and leaves the deck's file as it was."""
import re

import pytest

import audit

# A parameter's kind, by what a removed object of the deck is given for it.
GIVEN = {"ISlide": "gone", "IBaseSlide": "gone", "ILayoutSlide": "lay", "IMasterSlide": "master", "IShape": "off",
         "object": "off"}
_SETTER = re.compile(r"^\s+(?:shared\s+)?property (\w+) get_\w+ set_\w+ -> (\S+)$")
_METHOD = re.compile(r"^\s+(?:(?:shared|split)\s+)*method (\w+) (\w+) \((.*)\) -> \S+$")
_CTOR = re.compile(r"^\s+ctor \w+ \((.*)\)$")


def _taking():
    """{type name: [(member, [(parameter name, kind)], the index of the page or shape given)]};
    a setter's member is its name and "=", a constructor's "()". A clone's source, which it
    only copies, is no such parameter."""
    found = {}
    for name, line in audit._described_lines():
        if name is None or line is None:
            continue
        setter, method, ctor = _SETTER.match(line), _METHOD.match(line), _CTOR.match(line)
        if setter:
            member, params = setter.group(1) + " =", [("value", setter.group(2))]
        elif method:
            member, params = method.group(1), [(p.split(":")[0].strip(), p.split(":")[1].strip())
                                               for p in method.group(3).split(",") if p.strip()]
        elif ctor:
            member, params = "()", [(p.split(":")[0].strip(), p.split(":")[1].strip())
                                    for p in ctor.group(1).split(",") if p.strip()]
        else:
            continue
        for i, (param, kind) in enumerate(params):
            if kind in GIVEN and not param.startswith("source") and (kind != "object" or member.endswith("=")):
                found.setdefault(name, []).append((member, params, i))
    return found


TAKING = _taking()
GROUPS = 4

CODE = r"""
import ctypes, datetime
import audit, probe
import zelkor.zeduva as z
from zelkor.pictura import PointF
from decks import bytes_of as saved, rich
TAKING = {taking!r}
GIVEN = {given!r}
declared = audit.declared_reads()
named = {{}}
audit._names(z, named, set())
told = probe.managed('Faults', ctypes.py_object, cls='Zelkor.WrpGen.Testing.DecksProbe')
OTHER = {{'pointf': PointF(0, 0), 'datetime': datetime.datetime(2026, 1, 1)}}

paths, own = {{}}, {{}}
audit.walk(rich('M'), declared=declared, met=own, paths=paths)
faults, tried = [], 0
for name in sorted(TAKING):
    for member, params, at in TAKING[name]:
        if member != '()' and name not in paths:
            continue
        deck = rich('M')
        slides, layouts, masters = deck.zeduva, deck.layout_zeduva, deck.masters
        gone = slides.add_empty_slide(layouts[0]); slides.remove(gone)
        lay = layouts.add_clone(layouts[0]); layouts.remove(lay)
        master = masters.add_clone(masters[0]); masters.remove(master)
        off = slides[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 1, 1); slides[0].shapes.remove(off)
        removed = {{'gone': gone, 'lay': lay, 'master': master, 'off': off}}
        # the other pages and shapes given are the deck's own
        kept = {{'gone': slides[0], 'lay': layouts[0], 'master': masters[0], 'off': slides[0].shapes[0]}}
        args = [removed[GIVEN[kind]] if i == at else kept[GIVEN[kind]] if kind in GIVEN and kind != 'object'
                else OTHER.get(kind, audit._argument(kind, 0, own, named)) for i, (_, kind) in enumerate(params)]
        where = f'{{name}}.{{member}}({{params[at][0]}})'
        before = saved(deck)
        try:
            if member == '()':
                named[name](*args)
            else:
                target = audit.reach(deck, paths[name])
                if member.endswith(' ='):
                    setattr(target, member[:-2], args[0])
                else:
                    getattr(target, member)(*args)
            faults.append(f'{{where}}: taken')
        except Exception as error:
            if 'was removed from its presentation' not in str(error):
                faults.append(f'{{where}}: {{str(error)[:160]}}')
        tried += 1
        if saved(deck) != before:
            faults.append(f'{{where}}: the file changed')
        faults += [f'{{where}}: {{fault}}' for fault in told().splitlines() if fault]
print(tried)
for fault in faults:
    print(fault)
"""


@pytest.mark.parametrize("group", range(GROUPS))
def test_every_member_that_takes_a_page_or_shape_refuses_a_removed_one(build, group):
    taking = audit.group(TAKING, group, GROUPS)
    out = build.run(code=CODE.format(taking=taking, given=GIVEN), timeout=600).stdout
    tried, *faults = out.splitlines()
    print(tried)
    assert faults == [] and int(tried) > 0
