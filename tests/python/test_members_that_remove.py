"""A sweep over the descriptions (api/**/*.zkd): every member that removes (a remove, remove_at,
clear or delete of any kind, and a new text) is called on each object of a rich deck that has
it. The deck's file then holds only text the deck still reads, the saves write nothing from
outside the deck, and the deck reopened reads the same texts."""
import re

import pytest

import audit

MEMBERS, _, _ = audit.declared_changes()
_REMOVING = re.compile(r"^(remove\w*|clear\w*|delete\w*|text)$")
REMOVING = {name: sorted({(member, tuple(params)) for member, params in found if _REMOVING.match(member)})
            for name, found in MEMBERS.items()}
REMOVING = {name: found for name, found in REMOVING.items() if found}
# The cases that parallel workers share (see audit.group).
GROUPS = 6

CODE = r"""
import ctypes
import audit, probe
import zelkor.zeduva as z
from decks import PLACES, bytes_of as saved, reloaded, rich
REMOVING = {removing!r}
MARK = 'ONLY HERE'
TOKENS = [MARK + ' ' + place for place in PLACES]
declared = audit.declared_reads()
named = {{}}
audit._names(z, named, set())
told = probe.managed('Faults', ctypes.py_object, cls='Zelkor.WrpGen.Testing.DecksProbe')

def read(deck):
    # The tokens of the texts the deck reads where rich() put them.
    texts = [frame.text for frame in z.util.SlideUtil.get_all_text_frames(deck, True)]
    texts += [comment.text for author in deck.comment_authors for comment in author.comments]
    texts += [section.name for section in deck.sections]
    for slide in deck.zeduva:
        for shape in slide.shapes:
            if isinstance(shape, z.charts.Chart):
                texts.append(str(shape.chart_data.chart_data_workbook.get_cell(0, 'B1').value))
    return {{token for token in TOKENS if any(token in text for text in texts)}}

def held(data):
    return {{token for token in TOKENS if token.encode('utf-16-le') in data or token.encode() in data}}

def argument(target, kind, own):
    # An item of the target where it holds one of the kind, else an object of the deck of the kind.
    try:
        if kind in declared.kinds.get(type(target[0]).__name__, ()):
            return target[0]
    except Exception:
        pass
    return 'new' if kind == 'str' else audit._argument(kind, 0, own, named)

paths, own = {{}}, {{}}
audit.walk(rich(MARK), declared=declared, met=own, paths=paths)
faults, tried = [], 0
for name in sorted(REMOVING):
    if name not in paths:
        continue
    for member, params in REMOVING[name]:
        deck = rich(MARK)
        target = audit.reach(deck, paths[name])
        if not hasattr(target, member):
            continue
        try:
            if member == 'text':
                target.text = 'new'
            else:
                getattr(target, member)(*[argument(target, kind, own) for kind in params])
        except Exception:
            pass
        tried += 1
        where = f'{{name}}.{{member}}'
        data = saved(deck)
        live = read(deck)
        if held(data) - live:
            faults.append(f'{{where}}: the file holds removed {{sorted(held(data) - live)}}')
        if read(reloaded(deck)) != live:
            faults.append(f'{{where}}: the deck reopened reads other texts')
        if saved(deck) != data:
            faults.append(f'{{where}}: two saves in a row differ')
        faults += [f'{{where}}: {{fault}}' for fault in told().splitlines() if fault]
print(tried)
for fault in faults:
    print(fault)
"""


@pytest.mark.parametrize("group", range(GROUPS))
def test_every_member_that_removes_leaves_nothing_removed_in_the_file(build, group):
    removing = audit.group(REMOVING, group, GROUPS)
    out = build.run(code=CODE.format(removing=removing), timeout=600).stdout
    tried, *faults = out.splitlines()
    print(tried)
    assert faults == [] and int(tried) > 0
