"""The information of a source writes the deck it read: an update gives the bound deck the
properties given and a write puts that deck, all else as it was, in the format it came in, to a
path or a stream; a read of the properties is a copy, which changes nothing until it is given back;
a sealed deck is written as it came and refuses new properties; bytes that are no deck refuse both."""

PRELUDE = """
import datetime, io, os, tempfile
import zelkor.zeduva as z
from probe import attempt
from decks import box
SF = z.export.SaveFormat
F = z.PresentationFactory.instance
os.chdir(tempfile.mkdtemp())
def deck():
    p = z.Presentation()
    box(p, 'first slide text')
    p.zeduva.add_empty_slide(p.layout_zeduva[0]).name = 'second'
    p.document_properties.title, p.document_properties.author = 'Old title', 'Ann'
    p.document_properties.set_custom_property_value('stage', 'draft')
    return p
def saved(p, fmt=SF.PPTX):
    out = io.BytesIO()
    p.save(out, fmt)
    return out.getvalue()
def written(info):
    out = io.BytesIO(b'kept:')
    out.seek(0, io.SEEK_END)
    info.write_binded_presentation(out)
    assert out.getvalue().startswith(b'kept:')
    return out.getvalue()[5:]
def retitled(info, title):
    props = info.read_document_properties()
    props.title = title
    props.set_custom_property_value('stage', 'final')
    info.update_document_properties(props)
def told(data):
    p = z.Presentation(io.BytesIO(data))
    stage = ['']
    p.document_properties.get_custom_property_value('stage', stage)
    return (p.document_properties.title, p.document_properties.author, stage[0],
            [(s.name, [x.text_frame.text for x in s.shapes if hasattr(x, 'text_frame')]) for s in p.zeduva])
"""


def test_an_update_and_a_write_give_the_bound_deck_new_properties_and_nothing_else(build):
    out = build.run(prelude=PRELUDE, code="""
        for fmt in (SF.PPTX, SF.PPTM, SF.ODP):
            p = deck()
            with open('deck', 'wb') as f:
                f.write(saved(p, fmt))
            for source in ('deck', io.BytesIO(saved(p, fmt))):
                info = F.get_presentation_info(source)
                retitled(info, 'New title')
                data = written(info)
                info.write_binded_presentation('copy')
                with open('copy', 'rb') as f:
                    same = f.read() == data
                # The deck as its owner would have saved it with those properties: byte for byte.
                p.document_properties.title = 'New title'
                p.document_properties.set_custom_property_value('stage', 'final')
                print(fmt.name, F.get_presentation_info(io.BytesIO(data)).load_format.name, same,
                      data == saved(p, fmt), told(data))
                p = deck()
            # Written back over its own source, which it read whole before.
            info = F.get_presentation_info('deck')
            retitled(info, 'In place')
            info.write_binded_presentation('deck')
            with open('deck', 'rb') as f:
                print(told(f.read())[0], sorted(os.listdir('.')))
    """).stdout.splitlines()
    slides = "[(None, ['', '', 'first slide text']), ('second', ['', ''])]"
    for i, fmt in enumerate(("PPTX", "PPTM", "ODP")):
        assert out[3 * i:3 * i + 3] == [f"{fmt} {fmt} True True ('New title', 'Ann', 'final', {slides})"] * 2 + [
            "In place ['copy', 'deck']"]


def test_a_read_is_a_copy_and_every_property_given_is_written(build):
    out = build.run(prelude=PRELUDE, code="""
        p = deck()
        info = F.get_presentation_info(io.BytesIO(saved(p)))
        info.read_document_properties().title = 'not given back'
        print(info.read_document_properties().title, written(info) == saved(p))
        # Every built-in property that can be set comes back as set, through the write.
        given = info.read_document_properties()
        values = {str: 'text', int: 42, bool: True, datetime.datetime: datetime.datetime(2021, 5, 6, 7, 8, 9),
                  datetime.timedelta: datetime.timedelta(hours=3)}
        names = []
        for name in sorted(n for n in dir(given) if not n.startswith('_')):
            value = getattr(given, name)
            if type(value) in values and attempt(lambda: setattr(given, name, values[type(value)])) is None:
                names.append(name)
        info.update_document_properties(given)
        given.title = 'changed after the update'
        back = z.Presentation(io.BytesIO(written(info))).document_properties
        print(len(names), [n for n in names if getattr(back, n) != values[type(getattr(given, n))]])
        # New information (of no source) writes a new presentation.
        fresh = F.get_presentation_info(None)
        retitled(fresh, 'Fresh')
        print(told(written(fresh))[:3], len(z.Presentation(io.BytesIO(written(fresh))).zeduva))
    """).stdout.splitlines()
    assert out[0] == "Old title True"
    assert int(out[1].split()[0]) >= 18 and out[1].endswith(" []")
    assert out[2] == "('Fresh', '', 'final') 1"


def test_a_sealed_deck_is_written_as_it_came_and_what_is_no_deck_refuses(build):
    out = build.run(prelude=PRELUDE, code="""
        import ctypes, probe
        probe.managed('WorkFactor', None, ctypes.c_int, cls='Zelkor.WrpGen.Testing.DocumentInfoProbe')(1000)
        p = deck()
        p.protection_manager.encrypt('pw')
        data = saved(p)
        info = F.get_presentation_info(io.BytesIO(data))
        props = info.read_document_properties()
        props.title = 'New'
        print(attempt(lambda: info.update_document_properties(props)))
        print(written(info) == data)
        for source in (b'x', saved(p, SF.PDF)):
            info = F.get_presentation_info(io.BytesIO(source))
            out = io.BytesIO()
            print(attempt(lambda: info.update_document_properties(z.DocumentProperties())),
                  attempt(lambda: info.write_binded_presentation(out)), out.getvalue(),
                  attempt(lambda: info.write_binded_presentation('none')), os.path.exists('none'))
        info = F.get_presentation_info(None)
        print(attempt(lambda: info.update_document_properties(None)))
        print(attempt(lambda: info.write_binded_presentation(None)))
    """).stdout.splitlines()
    error = "RuntimeError: Proxy error(System.InvalidOperationException): "
    assert out[0] == error + ("The presentation is encrypted: its document properties cannot be written "
                              "without its password.")
    assert out[1] == "True"
    for line in out[2:4]:
        assert line == " ".join([error + "The source is no saved presentation: there is none to be updated.",
                                 error + "The source is no saved presentation: there is none to be written.", "b''",
                                 error + "The source is no saved presentation: there is none to be written.", "False"])
    assert out[4].startswith("RuntimeError: Proxy error(System.ArgumentNullException)")
    assert out[5].startswith("RuntimeError: Proxy error(System.ArgumentNullException)")
