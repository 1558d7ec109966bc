"""The footer's and the date-time's text of a slide, layout or master is one value: the
placeholder's while the page holds one, else the page's manager's. Whatever takes the placeholder
off (hiding it, a shape removed by either method, the shapes cleared) leaves its text for the
placeholder shown again, live and reopened; a text replaced in the placeholders is the text, and
the replaced text is in no saved file."""
import itertools

PRELUDE = """
from decks import bytes_of as saved, reloaded
import zelkor.zeduva as z
P = z.PlaceholderType
PAGES = {'slide': lambda p: p.zeduva[0], 'layout': lambda p: p.layout_zeduva[1], 'master': lambda p: p.masters[0]}
KINDS = {'footer': P.FOOTER, 'date_time': P.DATE_AND_TIME}
def holds(data, text):
    return text.encode('utf-16-le') in data or text.encode() in data
def placeholders(page, kind):
    return [(i, x) for i, x in enumerate(page.shapes) if x.placeholder and x.placeholder.type == KINDS[kind]]
def texts(page, kind):
    return [x.text_frame.text for _, x in placeholders(page, kind)]
def show(page, kind, visible=True):
    getattr(page.header_footer_manager, f'set_{kind}_visibility')(visible)
def remove(page, kind):
    page.shapes.remove(placeholders(page, kind)[0][1])
def remove_at(page, kind):
    page.shapes.remove_at(placeholders(page, kind)[0][0])
def clear(page, kind):
    page.shapes.clear()
def hide(page, kind):
    show(page, kind, False)
"""

PAGES = ["slide", "layout", "master"]
KINDS = ["footer", "date_time"]
ROUTES = ["remove", "remove_at", "clear", "hide"]


def test_a_placeholder_taken_off_leaves_its_text_for_the_one_shown_again(build):
    # Each page's text is set through its manager with the placeholder shown, the placeholder goes
    # by the route, and showing it again shows the text: live, in the deck reopened before it is
    # shown again, and once more reopened after.
    cases = list(itertools.product(PAGES, KINDS, ROUTES))
    out = build.run(prelude=PRELUDE, code=f"""
        for page_kind, kind, route in {cases!r}:
            p = z.Presentation()
            page = PAGES[page_kind](p)
            show(page, kind)
            getattr(page.header_footer_manager, f'set_{{kind}}_text')('Client ACME')
            globals()[route](page, kind)
            gone = texts(page, kind)
            q = reloaded(p)
            for deck in (p, q):
                show(PAGES[page_kind](deck), kind)
            print(page_kind, kind, route, gone, texts(page, kind), texts(PAGES[page_kind](q), kind),
                  texts(PAGES[page_kind](reloaded(q)), kind))
    """).stdout.splitlines()
    # Hiding takes a slide's placeholder off; a layout's or master's stays where it is.
    assert out == [f"{page} {kind} {route} {[] if route != 'hide' or page == 'slide' else ['Client ACME']} "
                   + " ".join(["['Client ACME']"] * 3) for page, kind, route in cases]


def test_a_text_typed_into_a_layouts_placeholder_is_kept_when_it_is_removed(build):
    # The layout's manager has not been asked for yet: removing the placeholder makes it keep the text.
    out = build.run(prelude=PRELUDE, code="""
        for kind in KINDS:
            p = z.Presentation()
            layout = p.layout_zeduva[0]
            placeholders(layout, kind)[0][1].text_frame.text = 'typed'
            remove(layout, kind)
            q = reloaded(p)
            show(layout, kind)
            show(q.layout_zeduva[0], kind)
            print(texts(layout, kind), texts(q.layout_zeduva[0], kind))
    """).stdout.splitlines()
    assert out == ["['typed'] ['typed']"] * 2


def test_a_text_replaced_in_the_placeholders_is_the_text_and_in_no_file(build):
    # Set on every page through the presentation's manager, shown, then replaced: every page's
    # placeholder reads the new text, before and after it is taken off and shown again, live and
    # reopened, and no save holds the replaced text in either encoding.
    out = build.run(prelude=PRELUDE, code="""
        for kind in KINDS:
            p = z.Presentation()
            hf = p.header_footer_manager
            plural = 'footers' if kind == 'footer' else 'date_times'
            getattr(hf, f'set_all_{plural}_text')('Client ACME-SECRET')
            getattr(hf, f'set_all_{plural}_visibility')(True)
            z.util.SlideUtil.find_and_replace_text(p, True, 'ACME-SECRET', 'XYZ', None)
            def pages(deck):
                return [*deck.zeduva, *deck.layout_zeduva, *deck.masters]
            def shown(deck):
                return sorted({t for page in pages(deck) for t in texts(page, kind)}), \\
                    sum(len(texts(page, kind)) for page in pages(deck))
            data = saved(p)
            print(kind, shown(p), shown(reloaded(p)), holds(data, 'ACME-SECRET'), holds(data, 'Client XYZ'))
            for page in pages(p):
                remove(page, kind)
            print(kind, holds(saved(p), 'ACME-SECRET'), holds(saved(p), 'Client XYZ'))
            q = reloaded(p)
            for page in pages(p) + pages(q):
                show(page, kind)
            print(kind, shown(p), shown(q), holds(saved(p), 'ACME-SECRET'), holds(saved(q), 'ACME-SECRET'))
    """).stdout.splitlines()
    # one slide, six layouts and a master, each with one placeholder of the kind
    assert out == [line for kind in KINDS for line in [
        f"{kind} (['Client XYZ'], 8) (['Client XYZ'], 8) False True",
        f"{kind} False True",
        f"{kind} (['Client XYZ'], 8) (['Client XYZ'], 8) False False",
    ]]


def test_a_placeholder_added_to_a_page_that_has_none_takes_the_text_over(build):
    # The slide keeps the footer's text while it holds no placeholder; a clone of its layout's
    # placeholder added to it holds the footer from then on, and the kept text goes.
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        slide = p.zeduva[0]
        m = slide.header_footer_manager
        m.set_footer_text('Client ACME-SECRET')
        before = holds(saved(p), 'ACME-SECRET')
        footer = placeholders(slide.layout_slide, 'footer')[0][1]
        slide.shapes.add_clone(footer).text_frame.text = 'own'
        remove(slide, 'footer')
        m.set_footer_visibility(True)
        print(before, holds(saved(p), 'ACME-SECRET'), texts(slide, 'footer'), texts(reloaded(p).zeduva[0], 'footer'))
    """).stdout.splitlines()
    assert out == ["True False ['own'] ['own']"]
