"""Sections and the section collection over real managed objects: the six types as Python sees
them, slides grouped into sections that are added, moved and removed, a presentation's slides that
follow their moved sections and new slides that join one, the read-only sequence protocol of both
collections, the refusals of their arguments and which bindings the host states ask."""
import pytest

import probe
from interpreter_messages import missing_argument, noargs


PRELUDE = """
import ctypes, uuid, probe
from probe import attempt, chain, Out
import zelkor.zeduva as z
_sections = probe.managed("Sections", ctypes.c_int, ctypes.c_int, ctypes.POINTER(Out),
                          cls="Zelkor.WrpGen.Testing.SectionsProbe")
def sections(count=5):
    return probe.handed(_sections, z.ISectionCollection, count)
def show(x):
    return getattr(x, "name", None) or str(x)
def layout(c):
    return " ".join(f"{s.name}{[show(x) for x in s.get_zeduva_list_of_section()]}" for s in c)
def entries(call):
    return probe.calls(call, prefix="WrpCs_SectionC_75BA8AA2.", form="member")
"""

MARKERS = ["_additional_interfaces", "_implicit_interfaces", "_zelkor_clr_host", "_zelkor_clr_castable_obj"]
BUILTINS = ["get_type", "_type_of", "_cast_to", "_cast_from", "_reinterpret_obj", "_cast_as", "_is_assignable"]
SECTION = ["get_zeduva_list_of_section"] + BUILTINS + ["name", "section_id", "started_from_slide"]
SLIDE_LIST = ["contains", "count", "copy"] + BUILTINS + ["length", "as_i_collection", "as_i_enumerable"]
CLASS_METHODS = ["add_section", "append_empty_section", "add_empty_section", "index_of", "remove_section_with_zeduva",
                 "remove_section", "reorder_section_with_zeduva", "clear"]
INTERFACE_METHODS = ["add_section", "add_empty_section", "remove_section_with_zeduva", "remove_section",
                     "reorder_section_with_zeduva", "append_empty_section", "index_of", "clear"]
COLLECTIONS = ["ISectionSlideCollection", "_IColWrapper", "_IterableWrapper"]

# (type, its interfaces, its members)
TYPES = [
    ("Section", ["ISection"], SECTION),
    ("ISection", [], SECTION),
    ("SectionSlideCollection", COLLECTIONS, SLIDE_LIST),
    ("ISectionSlideCollection", COLLECTIONS[1:], SLIDE_LIST),
    ("SectionCollection", ["ISectionCollection"] + COLLECTIONS[1:],
     ["contains", "count", "copy"] + CLASS_METHODS + SLIDE_LIST[3:]),
    ("ISectionCollection", COLLECTIONS[1:], ["contains", "count", "copy"] + INTERFACE_METHODS + SLIDE_LIST[3:]),
]


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE + f"NAMES, MARKERS = {[t for t, _, _ in TYPES]!r}, {MARKERS!r}\n", code="""
        for name in NAMES:
            T = getattr(z, name)
            own = vars(T)
            print(repr((T.__bases__, sorted(t.__name__ for t in own.get("_additional_interfaces", ())),
                        own.get("_additional_interfaces") == own.get("_implicit_interfaces"),
                        [n for n in own if not n.startswith("__") and n not in MARKERS], attempt(T))))
    """).stdout.splitlines()
    refused = "TypeError: type has no available constructor"
    assert out == [repr(((object,), sorted(interfaces), True, members, refused))
                   for _, interfaces, members in TYPES]


def test_slides_are_grouped_into_sections(build):
    out = build.run(prelude=PRELUDE, code="""
        c = sections(5)
        default = c[0]
        slides = default.get_zeduva_list_of_section()
        print(type(c).__name__, type(default).__name__, type(slides).__name__, layout(c), default.started_from_slide)
        b = c.add_section("B", slides[2])
        print(type(b).__name__, layout(c), b.started_from_slide, c.index_of(b), c.index_of(None))
        e, f = c.append_empty_section("E"), c.add_empty_section(name="F", index=0)
        print(layout(c), e.started_from_slide, [c.index_of(s) for s in (f, default, b, e)])
        c.reorder_section_with_zeduva(b, 0)
        print(layout(c))
        c.remove_section(b)
        print(layout(c))
        c.remove_section(default)
        print(layout(c))
        c.remove_section_with_zeduva(f)
        print(layout(c), len(c))
        print(attempt(lambda: c.reorder_section_with_zeduva(e, 1)), attempt(lambda: c.remove_section(default)))
        c.clear()
        print(len(c), list(c))
        p = z.Presentation()
        s = p.sections.append_empty_section(None)
        print(type(p.sections).__name__, len(p.sections), s.name, p.sections[0] == s)
    """).stdout.splitlines()
    assert out == [
        "SectionCollection Section SectionSlideCollection Default['s0', 's1', 's2', 's3', 's4'] s0",
        "Section Default['s0', 's1'] B['s2', 's3', 's4'] s2 1 -1",
        "F[] Default['s0', 's1'] B['s2', 's3', 's4'] E[] None [0, 1, 2, 3]",
        "B['s2', 's3', 's4'] F[] Default['s0', 's1'] E[]",
        # the first section leaves its slides to the one after it, any other to the one before
        "F['s2', 's3', 's4'] Default['s0', 's1'] E[]",
        "F['s2', 's3', 's4', 's0', 's1'] E[]",
        "E[] 1",
        "RuntimeError: Proxy error(System.ArgumentOutOfRangeException): Specified argument was out of the range "
        "of valid values. (Parameter 'index') "
        "RuntimeError: Proxy error(System.ArgumentException): The section is not in this collection. "
        "(Parameter 'section')",
        "0 []",
        "SectionCollection 1 None True",
    ]


def test_a_sections_properties(build):
    out = build.run(prelude=PRELUDE, code="""
        c = sections(1)
        s, other = c[0], c.append_empty_section("other")
        i = s.section_id
        print(type(i).__name__, i == s.section_id, i != other.section_id, i.version, len(i.bytes_le))
        s.name = None
        print(s.name)
        s.name = "renamed"
        print(s.name, c[0].name)
        def delete(): del s.name
        for call in (lambda: setattr(s, "name", 1), delete, lambda: setattr(s, "section_id", i),
                     lambda: s.get_zeduva_list_of_section(1)):
            print(attempt(call))
        print(s.name)
    """).stdout.splitlines()
    assert out == [
        "UUID True True 4 16",
        "None",
        "renamed renamed",
        "TypeError: can't build String from 'int'",
        "TypeError: can't delete the 'name' attribute of 'zelkor.zeduva.Section' objects",
        "AttributeError: attribute 'section_id' of 'zelkor.zeduva.Section' objects is not writable",
        f"TypeError: {noargs('Section.get_zeduva_list_of_section')} (1 given)",
        "renamed",
    ]


def test_both_collections_are_read_only_sequences(build):
    out = build.run(prelude=PRELUDE, code="""
        c = sections(3)
        c.append_empty_section("empty")
        for seq in (c, c[0].get_zeduva_list_of_section(), c[1].get_zeduva_list_of_section(), sections(-1)):
            print(len(seq), seq.length, [show(x) for x in seq], [show(x) for x in seq[::-1]], seq[1:1], show(seq[-1]) if seq else None)
            print(attempt(lambda: seq[len(seq)]), attempt(lambda: seq[2**32]), attempt(lambda: seq["a"]))
        slides = c[0].get_zeduva_list_of_section()
        print([type(x).__name__ for x in c], type(c[True]).__name__, c[0] in c, slides[0] in slides, slides.count(slides[1]))
        print(len(slides + [1]), len(c * 2), type(slides.as_i_collection).__name__, slides.as_i_enumerable == slides)
        def assign(): c[0] = c[1]
        def delete(): del slides[0]
        print(attempt(assign), attempt(delete), len(c), len(slides))
    """).stdout.splitlines()
    index = "IndexError: list index out of range"
    assert out == [
        "2 2 ['Default', 'empty'] ['empty', 'Default'] [] empty",
        f"{index} {index} TypeError: list indices must be integers or slices, not str",
        "3 3 ['s0', 's1', 's2'] ['s2', 's1', 's0'] [] s2",
        f"{index} {index} TypeError: list indices must be integers or slices, not str",
        "0 0 [] [] [] None",
        f"{index} {index} TypeError: list indices must be integers or slices, not str",
        "0 0 [] [] [] None",
        f"{index} {index} TypeError: list indices must be integers or slices, not str",
        "['Section', 'Section'] Section True True 1",
        "4 4 SectionSlideCollection True",
        "TypeError: 'zelkor.zeduva.SectionCollection' object does not support item assignment "
        "TypeError: 'zelkor.zeduva.SectionSlideCollection' object doesn't support item deletion 2 3",
    ]


# (call on a collection of one section "Default" holding s0 and s1, what comes back, the entries reached)
REFUSALS = [
    ("c.add_empty_section('x', 2**31)", "OverflowError: value too big to convert to 'Int32'", []),
    ("c.add_empty_section('x', True)", "TypeError: can't build 'Int32' from 'bool'", []),
    ("c.add_empty_section('x')", f"TypeError: {missing_argument('add_empty_section', 'index', 2)}", []),
    ("c.add_section(1, None)", "TypeError: can't build String from 'int'", []),
    ("c.add_section('x', 1)", "TypeError: can't build ISlide value from 'int'", []),
    ("c.add_section(None, started_from_slide=None).name", None, ["call_000_AddSection(null, null)"]),
    ("c.index_of(slides[0])", "TypeError: can't build ISection value from 'zelkor.zeduva.ISlide'", []),
    ("c.index_of(c)", "TypeError: can't build ISection value from 'zelkor.zeduva.SectionCollection'", []),
    ("c.index_of(section=c[0])", 0, ["call_000_IndexOf(Section)"]),
    ("c.remove_section(None)",
     "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'section')",
     ["call_000_RemoveSection(null)"]),
    ("c.reorder_section_with_zeduva(None, 0)",
     "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'section')",
     ["call_000_ReorderSectionWithZeduva(null, 0)"]),
    ("c.reorder_section_with_zeduva(c[0], 2**31)", "OverflowError: value too big to convert to 'Int32'", []),
    ("c.remove_section_with_zeduva('Default')", "TypeError: can't build ISection value from 'str'", []),
    ("c.clear(1)", f"TypeError: {noargs('SectionCollection.clear')} (1 given)", []),
]


def test_arguments_are_refused_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE + f"CASES = {[call for call, _, _ in REFUSALS]!r}\n", code="""
        for call in CASES:
            c = sections(2)
            slides = c[0].get_zeduva_list_of_section()
            print(repr(entries(lambda: eval(call))))
    """).stdout.splitlines()
    assert out == [repr((result, reached)) for _, result, reached in REFUSALS]


SECTION_CLASS, SECTION_INTERFACE = "WrpCs_Section_AB04E02C", "WrpCs_ISection_F2898727"
SLIDES_CLASS, SLIDES_INTERFACE = "WrpCs_SectionS_52588FFF", "WrpCs_ISection_734C86B2"
COLLECTION_CLASS, COLLECTION_INTERFACE = "WrpCs_SectionC_75BA8AA2", "WrpCs_ISection_5C71B3D8"

# refused entry: the outcome for the six types in the order of TYPES, None when the type can be
# made, else (wrapper, entry, referenced)
BINDING_CASES = [
    # A section does not ask its interface's binding.
    ((SECTION_INTERFACE, "set_Name"), [None, (SECTION_INTERFACE, "set_Name", False), None, None, None, None]),
    ((SECTION_CLASS, "get_StartedFromSlide"),
     [(SECTION_CLASS, "get_StartedFromSlide", False), None, None, None, None, None]),
    ((SLIDES_INTERFACE, "get_AsIEnumerable"), [None, None, (SLIDES_INTERFACE, "get_AsIEnumerable", True),
                                               (SLIDES_INTERFACE, "get_AsIEnumerable", False), None, None]),
    # The two collection proxies bind their methods in their own tables' orders.
    ((COLLECTION_CLASS, "call_000_AppendEmptySection"),
     [None, None, None, None, (COLLECTION_CLASS, "call_000_AppendEmptySection", False), None]),
    ((COLLECTION_INTERFACE, "call_000_IndexOf"),
     [None, None, None, None, (COLLECTION_INTERFACE, "call_000_IndexOf", True),
      (COLLECTION_INTERFACE, "call_000_IndexOf", False)]),
]


@pytest.mark.parametrize("refused, outcomes", BINDING_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    assert probe.host_states(build, [t for t, _, _ in TYPES], [refused]) == probe.binding_outcomes(outcomes)


def test_sections_follow_the_presentations_slides(build):
    out = build.run(prelude="import zelkor.zeduva as z\nfrom probe import attempt", code="""
        p = z.Presentation()
        slides, sections, blank = p.zeduva, p.sections, p.layout_zeduva[5]
        slides[0].name = "s0"
        for i in range(1, 5):
            slides.add_empty_slide(blank).name = f"s{i}"
        a, b, c = (sections.add_section(name, slides[at]) for name, at in (("A", 0), ("B", 2), ("C", 4)))
        def named(slide, name):
            slide.name = name
        def show():
            held = [x.name for s in sections for x in s.get_zeduva_list_of_section()]
            # every slide is in exactly one section, and the sections hold them in the slides' order
            assert held == [x.name for x in slides], held
            return " ".join(f"{s.name}{[x.name for x in s.get_zeduva_list_of_section()]}" for s in sections)
        for step in (
            lambda: sections.reorder_section_with_zeduva(c, 0),
            lambda: sections.reorder_section_with_zeduva(c, 2),
            lambda: sections.reorder_section_with_zeduva(a, 1),
            lambda: named(slides.add_empty_slide(blank), "end"),
            lambda: named(slides.add_clone(slides[0]), "clone"),
            lambda: named(slides.insert_empty_slide(len(slides), blank), "last"),
            lambda: named(slides.insert_clone(3, slides[0]), "after s0"),
            lambda: named(slides.insert_empty_slide(0, blank), "first"),
            lambda: named(slides.add_clone(slides[0], b), "into B"),
            lambda: named(slides.add_clone(slides[0], sections.add_empty_section("D", 1)), "into D"),
        ):
            step()
            print(show())
        other = z.Presentation().sections.append_empty_section("other")
        print(attempt(lambda: slides.add_clone(slides[0], other)), len(slides))
    """).stdout.splitlines()
    assert out == [
        "C['s4'] A['s0', 's1'] B['s2', 's3']",
        "A['s0', 's1'] B['s2', 's3'] C['s4']",
        "B['s2', 's3'] A['s0', 's1'] C['s4']",
        # a slide after the last section's slides joins it
        "B['s2', 's3'] A['s0', 's1'] C['s4', 'end']",
        "B['s2', 's3'] A['s0', 's1'] C['s4', 'end', 'clone']",
        "B['s2', 's3'] A['s0', 's1'] C['s4', 'end', 'clone', 'last']",
        # one inserted between takes the section of the slide before it; the first, the first section
        "B['s2', 's3'] A['s0', 'after s0', 's1'] C['s4', 'end', 'clone', 'last']",
        "B['first', 's2', 's3'] A['s0', 'after s0', 's1'] C['s4', 'end', 'clone', 'last']",
        # a clone into a section goes after its last slide, an empty one's after the sections before it
        "B['first', 's2', 's3', 'into B'] A['s0', 'after s0', 's1'] C['s4', 'end', 'clone', 'last']",
        "B['first', 's2', 's3', 'into B'] D['into D'] A['s0', 'after s0', 's1'] C['s4', 'end', 'clone', 'last']",
        "RuntimeError: Proxy error(System.ArgumentException): The section is not in this collection. "
        "(Parameter 'section') 12",
    ]


def test_sections_stay_runs_of_the_slides_after_slides_in_none(build):
    out = build.run(prelude="import io\nimport zelkor.zeduva as z\nfrom decks import reloaded", code="""
        p = z.Presentation()
        slides, sections, blank = p.zeduva, p.sections, p.layout_zeduva[5]
        slides[0].name = "own"
        other = z.Presentation()
        other.zeduva[0].name = "theirs"
        def show(deck):
            held = [x.name for s in deck.sections for x in s.get_zeduva_list_of_section()]
            order = [x.name for x in deck.zeduva]
            # the slides in no section come first, then each section's slides as one run
            assert order[len(order) - len(held):] == held, (order, held)
            return " ".join([str(order[:len(order) - len(held)])] +
                            [f"{s.name}{[x.name for x in s.get_zeduva_list_of_section()]}" for s in deck.sections])
        def named(slide, name):
            slide.name = name
        imported = sections.append_empty_section("Imported")
        for step in (
            lambda: named(slides.add_clone(other.zeduva[0], imported), "clone"),
            lambda: named(slides.add_empty_slide(blank), "end"),
            lambda: named(slides.insert_empty_slide(0, blank), "first"),
            lambda: named(slides.insert_empty_slide(2, blank), "before clone"),
            lambda: sections.add_section("Mine", slides[1]),
            lambda: named(slides.add_clone(slides[0], sections.add_empty_section("Empty", 1)), "into empty"),
            lambda: sections.reorder_section_with_zeduva(imported, 0),
            lambda: slides.reorder(0, slides[len(slides) - 1]),
            lambda: slides.reorder(len(slides) - 1, slides[0]),
            lambda: slides.reorder(1, slides[0]),
        ):
            step()
            print(show(p))
        q = reloaded(p)
        print(show(q) == show(p))
        q.zeduva.remove_at(0)
        print(show(q))
        named(q.zeduva.add_clone(q.zeduva[0], q.sections[1]), "into Mine")
        print(show(q))
    """).stdout.splitlines()
    assert out == [
        # an appended section begins after the deck's last slide
        "['own'] Imported['clone']",
        "['own'] Imported['clone', 'end']",
        "['first', 'own'] Imported['clone', 'end']",
        # a slide before the first section's slides joins it
        "['first', 'own'] Imported['before clone', 'clone', 'end']",
        # a section started at a slide in no section comes before the others
        "['first'] Mine['own'] Imported['before clone', 'clone', 'end']",
        "['first'] Mine['own'] Empty['into empty'] Imported['before clone', 'clone', 'end']",
        "['first'] Imported['before clone', 'clone', 'end'] Mine['own'] Empty['into empty']",
        # a moved slide takes the section of its new place
        "['into empty', 'first'] Imported['before clone', 'clone', 'end'] Mine['own'] Empty[]",
        "['first'] Imported['before clone', 'clone', 'end'] Mine['own'] Empty['into empty']",
        "[] Imported['before clone', 'first', 'clone', 'end'] Mine['own'] Empty['into empty']",
        "True",
        "[] Imported['first', 'clone', 'end'] Mine['own'] Empty['into empty']",
        "[] Imported['first', 'clone', 'end'] Mine['own', 'into Mine'] Empty['into empty']",
    ]


# (what is done to the section "GONE SECTION" that a section zoom leads to, whether the zoom still
# leads to it, live and reopened)
SECTION_EDITS = [
    ("pass", True),
    # taken out and put back in its collection
    ("p.sections.reorder_section_with_zeduva(gone, 0)", True),
    ("p.sections.remove_section(gone)", False),
    ("p.sections.remove_section_with_zeduva(gone)", False),
    ("p.sections.clear()", False),
]


def test_a_zoom_to_a_removed_section_leads_nowhere_live_and_reopened(build):
    out = build.run(prelude="import zelkor.zeduva as z\nfrom decks import bytes_of, reloaded\n"
                    f"CASES = {SECTION_EDITS!r}\n", code="""
        def holds(data, text):
            return text.encode('utf-16-le') in data or text.encode() in data
        def name(section):
            return section and section.name
        def deck():
            p = z.Presentation()
            p.zeduva.add_empty_slide(p.layout_zeduva[5])
            p.sections.add_section("kept", p.zeduva[0])
            return p, p.sections.add_section("GONE SECTION", p.zeduva[1])
        for edit, _ in CASES:
            p, gone = deck()
            zoom = p.zeduva[0].shapes.add_section_zoom_frame(0, 0, 1, 1, gone)
            exec(edit)
            data = bytes_of(p)
            back, = (x for s in reloaded(p).zeduva for x in s.shapes if type(x).__name__ == "SectionZoomFrame")
            print(name(zoom.target_section), name(back.target_section), holds(data, "GONE SECTION"))
            # a summary zoom's entry leads there as the zoom does, and stays the one found for its section
            p, gone = deck()
            entries = p.zeduva[0].shapes.add_summary_zoom_frame(0, 0, 1, 1).summary_zoom_collection
            entry = entries.add_summary_zoom_section(gone)
            exec(edit)
            print(name(entry.target_section), entries.get_summary_section(gone) == entry)
    """).stdout.splitlines()
    assert out == [line for _, leads in SECTION_EDITS
                   for line in (("GONE SECTION GONE SECTION True", "GONE SECTION True") if leads else
                                ("None None False", "None True"))]


def test_a_sections_slides_tell_their_deck(build):
    out = build.run(prelude="import zelkor.zeduva as z", code="""
        import ctypes, probe
        p = z.Presentation()
        p.zeduva.add_empty_slide(p.layout_zeduva[5])
        p.sections.add_section("first", p.zeduva[0])
        p.sections.append_empty_section("empty")
        strays = probe.managed('Strays', ctypes.py_object, ctypes.c_void_p, cls='Zelkor.WrpGen.Testing.DecksProbe')
        deck_of = probe.converter(z, '_Z43wrpPy_conv_py_to_clr_15325932_IPresentationP7_objectP10VariantArg')
        print([line.split(" :: ")[0] for line in strays(deck_of(p).value).splitlines() if "Section" in line])
    """).stdout.splitlines()
    assert out == ["[]"]


# (code that changes the sections of a deck of slides s0..s7, in none at first; what the sections hold after
# it, each with its slides; the slides in no section first)
MEMBERSHIP_CHANGES = [
    # a section at each slide in turn takes the rest of the one before it; from the last, one slide each
    ("for i in range(8): sections.add_section(f'S{i}', slides[i])",
     "[] S0[0] S1[1] S2[2] S3[3] S4[4] S5[5] S6[6] S7[7]"),
    ("for i in reversed(range8()): sections.add_section(f'S{i}', slides[i])",
     "[] S0[0] S1[1] S2[2] S3[3] S4[4] S5[5] S6[6] S7[7]"),
    ("sections.add_section('A', slides[0])", "[] A[0 1 2 3 4 5 6 7]"),
    # a section started near the end of another's run, then one at a slide the second took
    ("sections.add_section('A', slides[0]); sections.add_section('B', slides[6]); sections.add_section('C', slides[7])",
     "[] A[0 1 2 3 4 5] B[6] C[7]"),
    ("sections.add_section('A', slides[0]); sections.add_section('B', slides[2]); sections.add_section('C', slides[5])",
     "[] A[0 1] B[2 3 4] C[5 6 7]"),
    ("sections.add_section('A', slides[3]); sections.add_section('B', slides[1]); sections.add_section('C', slides[0])",
     "[] C[0] B[1 2] A[3 4 5 6 7]"),
    # removed: its slides go to the section before it (the one after it when first)
    ("for i in range(8): sections.add_section(f'S{i}', slides[i])\n"
     "sections.remove_section(sections[3]); sections.remove_section(sections[0])",
     "[] S1[0 1] S2[2 3] S4[4] S5[5] S6[6] S7[7]"),
    ("sections.add_section('A', slides[0]); sections.add_section('B', slides[2]); sections.add_section('C', slides[5])\n"
     "sections.remove_section_with_zeduva(sections[1])", "[] A[0 1] C[5 6 7]"),
    ("sections.add_section('A', slides[0]); sections.add_section('B', slides[2]); sections.add_section('C', slides[5])\n"
     "sections.reorder_section_with_zeduva(sections[2], 0); sections.reorder_section_with_zeduva(sections[1], 2)",
     "[] C[5 6 7] B[2 3 4] A[0 1]"),
    # slides taken out leave their section; a slide put in takes the section of the one before it
    ("sections.add_section('A', slides[0]); sections.add_section('B', slides[4])\n"
     "slides.remove_at(4); slides.remove_at(0); slides.insert_empty_slide(3, blank).name = 'sn'",
     "[] A[1 2 3 n] B[5 6 7]"),
    ("sections.add_section('B', slides[4]); slides.reorder(7, slides[0]); slides.reorder(0, slides[5])",
     "[6 1 2 3] B[4 5 7 0]"),
    ("sections.add_section('A', slides[4]); sections.add_section('B', slides[6]); sections.clear()\n"
     "sections.add_section('C', slides[5])", "[0 1 2 3 4] C[5 6 7]"),
]


@pytest.mark.parametrize("steps, held", MEMBERSHIP_CHANGES)
def test_a_slides_section_follows_every_change_live_and_reopened(build, steps, held):
    # Each change is followed by more that ask which section a slide lies in: the same again on the
    # deck as it is, and on it reopened (where nothing is known yet), read the same.
    out = build.run(prelude="import zelkor.zeduva as z\nfrom decks import reloaded", code=f"""
        def show(p):
            def name(slide):
                return slide.name[1:]
            held = [x for s in p.sections for x in s.get_zeduva_list_of_section()]
            order = list(p.zeduva)
            assert [name(x) for x in order[len(order) - len(held):]] == [name(x) for x in held]
            return " ".join([f"[{{' '.join(name(x) for x in order[:len(order) - len(held)])}}]"] +
                            [f"{{s.name}}[{{' '.join(name(x) for x in s.get_zeduva_list_of_section())}}]"
                             for s in p.sections])
        def range8():
            return range(8)
        def change(p, code):
            slides, sections, blank = p.zeduva, p.sections, p.layout_zeduva[5]
            exec(code)
        def more(p):
            # a section at each section's last slide, then slides put in after and before each section's first
            for s in list(p.sections):
                run = list(s.get_zeduva_list_of_section())
                if len(run) > 1:
                    p.sections.add_section(s.name + "'", run[-1])
            for s in list(p.sections):
                run = list(s.get_zeduva_list_of_section())
                if run:
                    at = list(p.zeduva).index(run[0])
                    p.zeduva.insert_empty_slide(at + 1, p.layout_zeduva[5]).name = "+" + s.name
                    p.zeduva.insert_empty_slide(at, p.layout_zeduva[5]).name = "-" + s.name
            # then sections that move and go with their slides, and a clone put at a section's end
            sections = p.sections
            if len(sections) > 1:
                sections.reorder_section_with_zeduva(sections[len(sections) - 1], 0)
                sections.reorder_section_with_zeduva(sections[1], len(sections) - 1)
                p.zeduva.add_clone(p.zeduva[0], sections[1]).name = "sc"
                sections.remove_section_with_zeduva(sections[len(sections) // 2])
            return show(p)
        p = z.Presentation()
        p.zeduva[0].name = "s0"
        for i in range(1, 8):
            p.zeduva.add_empty_slide(p.layout_zeduva[5]).name = f"s{{i}}"
        change(p, {steps!r})
        print(show(p))
        again = reloaded(p)
        print(show(again) == show(p))
        print(more(p))
        print(more(again) == show(p))
    """).stdout.splitlines()
    assert out[:2] == [held, "True"]
    assert out[3] == "True", out[2]


def test_random_section_changes_keep_each_sections_run_where_it_begins(build):
    # Sections moved between both ends and the middle, emptied, added and removed, with clones put
    # at a section's end: the deck's slides and each section's run, after each step, as a model of
    # the rules says (where each section begins is told from either end of the sections).
    out = build.run(prelude="import random\nimport zelkor.zeduva as z", code="""
        p = z.Presentation()
        slides, sections, blank = p.zeduva, p.sections, p.layout_zeduva[5]
        slides[0].name = "loose"
        runs = []
        for i in range(12):
            sections.append_empty_section(f"S{i}")
            runs.append([f"S{i}"])
            for j in range(i % 3):
                slides.add_empty_slide(blank).name = f"{i}.{j}"
                runs[-1].append(f"{i}.{j}")
        made = 0
        def model():
            return ["loose"] + [x for run in runs for x in run[1:]]
        def shown():
            return [[s.name] + [x.name for x in s.get_zeduva_list_of_section()] for s in sections]
        rng = random.Random(7)
        for step in range(400):
            kind, count = rng.random(), len(runs)
            at = rng.choice([0, count - 1, rng.randrange(count)])
            if kind < 0.55:
                to = rng.choice([0, count - 1, rng.randrange(count)])
                sections.reorder_section_with_zeduva(sections[at], to)
                runs.insert(to, runs.pop(at))
            elif kind < 0.75:
                made += 1
                slides.add_clone(slides[0], sections[at]).name = f"c{made}"
                runs[at].append(f"c{made}")
            elif kind < 0.85 and count > 4:
                sections.remove_section_with_zeduva(sections[at])
                runs.pop(at)
            elif kind < 0.92 and count > 4:
                sections.remove_section(sections[at])
                gone = runs.pop(at)
                heir = runs[at - 1] if at > 0 else runs[0]
                heir[len(heir) if at > 0 else 1:len(heir) if at > 0 else 1] = gone[1:]
            else:
                made += 1
                sections.add_empty_section(f"E{made}", at)
                runs.insert(at, [f"E{made}"])
            if [x.name for x in slides] != model() or shown() != runs:
                print(step, [x.name for x in slides], shown(), runs)
                break
        else:
            print("as the model", len(runs), len(slides))
    """).stdout.splitlines()
    assert out[0].startswith("as the model"), out
