"""Random runs of a user's edits over three decks: slides and shapes cloned from deck to deck and
removed, comments and replies, table rows and columns cloned across decks, hyperlinks to slides,
shared by shapes and runs, given sounds and let go, math, paragraphs and runs made in Python and removed,
paragraphs made in Python with a picture bullet, kept apart a while and then given to a frame,
pictures, in frames, in fills of boxes and cells, and on the notes and handout masters, which go;
end formats and hyperlinks made in Python and given their picture or sound before a run takes them;
charts whose points, error bars and trend lines take pictures and one another's formats, and whose
series, points and trend lines go; fill overlays with a picture in frames' image transforms and boxes'
effect formats, shared between them and taken out; pictures as backgrounds of slides, layouts and
masters, sounds of transitions and of effects, and the unused layouts removed; pictures on notes
pages and frames of sounds; pictures and videos in groups, diagrams whose nodes show a picture and
lose their last node; a deck saved and reopened, which the steps after edit in its place. Of what
the decks removed, only the last few slides, shapes and paragraphs are kept to be given again.
Each step is a line of Python, drawn from a fixed seed over what the decks hold at that moment.
After each step the decks it only reads (all
three, for a step refused with ArgumentException or InvalidOperationException, which is counted
and the run goes on) save the bytes they saved after the line before it (so what ran between the
two, the reads that drew the step, a collection and the checks, changed nothing of what they
save either), and the test build's saves told of no
object lying outside its deck; after every few steps each deck saves the same bytes twice and once
reopened, and what is read of it live is what is read of it reopened. Anything else that raises,
and any of those checks, fails the run with the seed and the lines run so far, which replay it.
The same steps run with full collections between some of them save what they save without."""
import pytest

RUN = r'''
import ctypes, datetime, hashlib, io, random, sys, traceback
import probe
import zelkor.zeduva as z
from zelkor.pictura import PointF
from decks import MP4, PNG, WAVE, bytes_of
M = z.mathtext
WHEN = datetime.datetime(2026, 1, 2)
# Pictures of distinct bytes, so that decks hold several images and share some.
IMAGES = [PNG + bytes([n]) * n for n in range(3)]
SOUNDS = [WAVE + bytes([n]) * n for n in range(1, 3)]
MOVIES = [MP4 + bytes([n]) * n for n in range(1, 3)]
# Paragraphs made in Python: one may be given again after a deck took it, and then a copy is taken.
MADE = []
# Paragraphs made in Python with a picture bullet, kept apart until a step gives one to a frame.
BULLETED = []
# What the decks removed, given to them again later.
GONE_SLIDES, GONE_SHAPES, GONE_PARAGRAPHS = [], [], []


def keep(gone, value):
    """What a deck removed, kept to be given again: only the last few are, and Python lets go of
    the one before them, which the collector may then take while what it held lives on."""
    gone.append(value)
    del gone[:-3]


def box(holder, text):
    shape = holder.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 100, 40)
    shape.text_frame.text = text
    return shape


def table(slide, text, columns, rows):
    shape = slide.shapes.add_table(0, 0, [20] * columns, [10] * rows)
    for r in range(rows):
        for c in range(columns):
            shape.rows[r][c].text_frame.text = '%s.%d.%d' % (text, r, c)
    return shape


def reply(author, parent, text):
    author.comments.add_comment(text, parent.slide, PointF(1, 2), WHEN).parent_comment = parent


def paragraph(text, runs):
    made = z.Paragraph()
    for n in range(runs):
        made.portions.add(z.Portion('%s.%d' % (text, n)))
    MADE.append(made)
    return made


def bulleted(text, image):
    # a paragraph made in Python with a picture bullet, which no deck holds until one is given it
    made = z.Paragraph()
    made.text = text
    made.paragraph_format.bullet.type = z.BulletType.PICTURE
    made.paragraph_format.bullet.picture.image = image
    BULLETED.append(made)


def math(frame, text):
    portion = M.MathPortion()
    frame.paragraphs[0].portions.add(portion)
    portion.math_paragraph.add(M.MathBlock([M.MathematicalText(text), M.MathematicalText('x').divide('y'),
                                            M.MathDelimiter(M.MathematicalText('z'))]))
    return portion


# What is read of a deck: per slide its layout, shapes (kind, name, hyperlink, text by paragraph
# and run, a table's cells, a picture's bytes) and comments; the authors' comments; the counts of
# its images, layouts and masters. A slide, comment or image that it names lies in the deck.
def target(link, deck):
    if link is None:
        return None
    slide = link.target_slide
    assert slide is None or slide in deck.zeduva, 'a link leads to a slide that is not in its deck'
    sound = link.sound
    assert sound is None or sound in deck.audios, 'a link plays a sound that is not in its deck'
    return int(link.action_type), None if slide is None else slide.slide_number, None if sound is None else bytes(sound.binary_data)


def math_ml(portion):
    out = io.BytesIO()
    portion.math_paragraph.write_as_math_ml(out)
    return out.getvalue()


def run(portion, deck):
    kind = type(portion).__name__
    read = [kind, portion.text, target(portion.portion_format.hyperlink_click, deck)]
    if kind == 'MathPortion':
        read.append(math_ml(portion))
    return read


def text(frame, deck):
    return [[run(q, deck) for q in p.portions] for p in frame.paragraphs]


def shape(x, deck):
    kind = type(x).__name__
    link = x.hyperlink_click
    read = [kind, x.name, target(link, deck), None if link is None else link.external_url]
    if kind == 'Table':
        read += [[[(cell.text_frame.text, cell.row_span, cell.col_span) for cell in row] for row in x.rows],
                 [c.width for c in x.columns]]
    elif kind == 'PictureFrame':
        image = x.picture_format.picture.image
        assert image in deck.images, 'a picture shows an image that is not in its deck'
        read.append(bytes(image.binary_data))
    elif kind == 'GroupShape':
        read.append([shape(y, deck) for y in x.shapes])
    elif hasattr(x, 'text_frame') and x.text_frame is not None:
        read.append(text(x.text_frame, deck))
    return read


def said(c, deck):
    slide, parent = c.slide, c.parent_comment
    assert slide is None or slide in deck.zeduva, 'a comment lies on a slide that is not in its deck'
    assert parent is None or any(parent in a.comments for a in deck.comment_authors), \
        'a reply answers a comment that is not in its deck'
    return [c.text, c.author.name, None if slide is None else slide.slide_number, None if parent is None else parent.text]


def summary(deck):
    slides = [[s.slide_number, s.layout_slide.name, [shape(x, deck) for x in s.shapes],
               [said(c, deck) for c in s.get_slide_comments(None)]] for s in deck.zeduva]
    authors = [[a.name, [said(c, deck) for c in a.comments]] for a in deck.comment_authors]
    masters = [[type(x).__name__ for x in page.shapes] if page is not None else None
               for page in (deck.master_notes_slide_manager.master_notes_slide, deck.master_handout_slide_manager.master_handout_slide)]
    return [slides, authors, len(deck.images), len(deck.layout_zeduva), len(deck.masters), masters]


# The steps: each draws a line of Python over what the decks hold, or None where it cannot apply.
def places(D, kinds=None):
    """(deck, slide, shape) of every shape on the decks' slides of the kinds given."""
    found = []
    for d, deck in enumerate(D):
        for i, s in enumerate(deck.zeduva):
            for k, x in enumerate(s.shapes):
                if kinds is None or type(x).__name__ in kinds:
                    found.append((d, i, k))
    return found


def at(place):
    return 'D[%d].zeduva[%d].shapes[%d]' % place


def framed(D):
    return [p for p in places(D, ('AutoShape',)) if eval(at(p), {'D': D}).text_frame is not None]


def comments(D):
    return [(d, a, c) for d, deck in enumerate(D) for a, author in enumerate(deck.comment_authors)
            for c in range(len(author.comments))]


def other(g, d):
    """Mostly the deck itself, now and then another one."""
    return d if g.random() < 0.7 else g.randrange(3)


def slide_of(g, D, d):
    return 'D[%d].zeduva[%d]' % (d, g.randrange(len(D[d].zeduva)))


def holder_of(g, D, d):
    """A slide of the deck, or now and then a group on one."""
    groups = [p for p in places(D, ('GroupShape',)) if p[0] == d]
    if groups and g.random() < 0.3:
        return at(g.choice(groups))
    return slide_of(g, D, d)


def add_slide(g, D, n):
    d = g.randrange(3)
    if len(D[d].zeduva) < 5:
        return 'D[%d].zeduva.add_empty_slide(D[%d].layout_zeduva[%d])' % (d, d, g.randrange(len(D[d].layout_zeduva)))


def clone_slide(g, D, n):
    d, s = g.randrange(3), g.randrange(3)
    if len(D[d].zeduva) < 5:
        source = slide_of(g, D, s)
        if g.random() < 0.5:
            return 'D[%d].zeduva.add_clone(%s)' % (d, source)
        return 'D[%d].zeduva.insert_clone(%d, %s)' % (d, g.randrange(len(D[d].zeduva) + 1), source)


def remove_slide(g, D, n):
    d = g.randrange(3)
    if len(D[d].zeduva) > 1:
        i = g.randrange(len(D[d].zeduva))
        if g.random() < 0.5:
            return 'keep(GONE_SLIDES, D[%d].zeduva[%d]); D[%d].zeduva.remove_at(%d)' % (d, i, d, i)
        return 'keep(GONE_SLIDES, D[%d].zeduva[%d]); D[%d].zeduva.remove(GONE_SLIDES[-1])' % (d, i, d)


def move_slide(g, D, n):
    d = g.randrange(3)
    count = len(D[d].zeduva)
    if count > 1:
        return 'D[%d].zeduva.reorder(%d, D[%d].zeduva[%d])' % (d, g.randrange(count), d, g.randrange(count))


def add_box(g, D, n):
    d = g.randrange(3)
    into = holder_of(g, D, d)
    if len(eval(into, {'D': D}).shapes) < 8:
        return "box(%s, 'd%dt%d')" % (into, d, n)


def add_group(g, D, n):
    d = g.randrange(3)
    return '%s.shapes.add_group_shape()' % slide_of(g, D, d)


def clone_shape(g, D, n):
    found, d = places(D), g.randrange(3)
    into = holder_of(g, D, d)
    if found and len(eval(into, {'D': D}).shapes) < 8:
        return '%s.shapes.add_clone(%s)' % (into, at(g.choice(found)))


def remove_shape(g, D, n):
    found = places(D)
    if found:
        d, i, k = g.choice(found)
        return 'keep(GONE_SHAPES, D[%d].zeduva[%d].shapes[%d]); D[%d].zeduva[%d].shapes.remove_at(%d)' % (d, i, k, d, i, k)


def give_back(g, D, n):
    """A slide, shape or paragraph that a deck removed, given to a deck again."""
    d = g.randrange(3)
    kind = g.randrange(3)
    if kind == 0 and GONE_SLIDES and len(D[d].zeduva) < 5:
        return 'D[%d].zeduva.add_clone(GONE_SLIDES[%d])' % (d, g.randrange(len(GONE_SLIDES)))
    if kind == 1 and GONE_SHAPES:
        into = holder_of(g, D, d)
        if len(eval(into, {'D': D}).shapes) < 8:
            return '%s.shapes.add_clone(GONE_SHAPES[%d])' % (into, g.randrange(len(GONE_SHAPES)))
    found = [p for p in framed(D) if p[0] == d]
    if kind == 2 and GONE_PARAGRAPHS and found:
        place = at(g.choice(found))
        if eval(place, {'D': D}).text_frame.paragraphs.count < 4:
            return '%s.text_frame.paragraphs.add(GONE_PARAGRAPHS[%d])' % (place, g.randrange(len(GONE_PARAGRAPHS)))


def add_author(g, D, n):
    d = g.randrange(3)
    if len(D[d].comment_authors) < 2:
        return "D[%d].comment_authors.add_author('d%dt%d', 'I')" % (d, d, n)


def add_comment(g, D, n):
    d = g.randrange(3)
    if len(D[d].comment_authors):
        return "D[%d].comment_authors[%d].comments.add_comment('d%dt%d', %s, PointF(1, 2), WHEN)" % (
            d, g.randrange(len(D[d].comment_authors)), d, n, slide_of(g, D, other(g, d)))


def add_reply(g, D, n):
    found = comments(D)
    if found:
        parent = g.choice(found)
        to = other(g, parent[0])
        if len(D[to].comment_authors):
            return "reply(D[%d].comment_authors[%d], D[%d].comment_authors[%d].comments[%d], 'd%dt%d')" % (
                (to, g.randrange(len(D[to].comment_authors))) + parent + (to, n))


def answer(g, D, n):
    """A comment made to answer another, of its deck or of another."""
    found = comments(D)
    if found:
        c = g.choice(found)
        parent = [f for f in found if f[0] == c[0]] if g.random() < 0.7 else found
        return 'D[%d].comment_authors[%d].comments[%d].parent_comment = D[%d].comment_authors[%d].comments[%d]' % (
            c + g.choice(parent))


def remove_comment(g, D, n):
    found = comments(D)
    if found:
        return 'D[%d].comment_authors[%d].comments[%d].remove()' % g.choice(found)


def add_table(g, D, n):
    d = g.randrange(3)
    return "table(%s, 'd%dt%d', %d, %d)" % (slide_of(g, D, d), d, n, g.randrange(1, 4), g.randrange(1, 4))


def clone_line(g, D, n):
    found = places(D, ('Table',))
    if found:
        into, source = at(g.choice(found)), at(g.choice(found))
        lines = g.choice(('rows', 'columns'))
        held = eval(into, {'D': D})
        count = len(getattr(held, lines))
        given = len(getattr(eval(source, {'D': D}), lines))
        if count < 5 and given:
            template = '%s.%s[%d]' % (source, lines, g.randrange(given))
            attached = g.random() < 0.3
            if g.random() < 0.5:
                return '%s.%s.add_clone(%s, %s)' % (into, lines, template, attached)
            return '%s.%s.insert_clone(%d, %s, %s)' % (into, lines, g.randrange(count + 1), template, attached)


def remove_line(g, D, n):
    found = places(D, ('Table',))
    if found:
        into = at(g.choice(found))
        lines = g.choice(('rows', 'columns'))
        count = len(getattr(eval(into, {'D': D}), lines))
        if count > 1:
            return '%s.%s.remove_at(%d, %s)' % (into, lines, g.randrange(count), g.random() < 0.3)


def merge(g, D, n):
    found = places(D, ('Table',))
    if found:
        into = at(g.choice(found))
        held = eval(into, {'D': D})
        rows, columns = len(held.rows), len(held.columns)
        if rows and columns:
            return '%s.merge_cells(%s.rows[%d][%d], %s.rows[%d][%d], False)' % (
                into, into, g.randrange(rows), g.randrange(columns), into, g.randrange(rows), g.randrange(columns))


def link_shape(g, D, n):
    found = places(D)
    if found:
        place = g.choice(found)
        if g.random() < 0.2:
            return "%s.hyperlink_manager.set_external_hyperlink_click('http://d%dt%d')" % (at(place), place[0], n)
        return '%s.hyperlink_manager.set_internal_hyperlink_click(%s)' % (at(place), slide_of(g, D, other(g, place[0])))


def copy_link(g, D, n):
    """A shape given the hyperlink of another shape, of another deck or of its own (which the two
    then share, also once the first leaves its page)."""
    found = places(D)
    if found:
        place = g.choice(found)
        source = [p for p in found if p != place]
        if source:
            return '%s.hyperlink_click = %s.hyperlink_click' % (at(place), at(g.choice(source)))


def link_run(g, D, n):
    found = framed(D)
    if found:
        place = g.choice(found)
        frame = eval(at(place), {'D': D}).text_frame
        p = g.randrange(frame.paragraphs.count)
        if frame.paragraphs[p].portions.count:
            q = g.randrange(frame.paragraphs[p].portions.count)
            return '%s.text_frame.paragraphs[%d].portions[%d].portion_format.hyperlink_manager.set_internal_hyperlink_click(%s)' % (
                at(place), p, q, slide_of(g, D, other(g, place[0])))


def runs_of(D):
    """(place, paragraph, run) of every run of the framed shapes."""
    found = []
    for place in framed(D):
        frame = eval(at(place), {'D': D}).text_frame
        for p in range(frame.paragraphs.count):
            for q in range(frame.paragraphs[p].portions.count):
                found.append((place, p, q))
    return found


def run_at(r):
    return '%s.text_frame.paragraphs[%d].portions[%d]' % (at(r[0]), r[1], r[2])


def copy_run_link(g, D, n):
    """A run given the hyperlink of another run, or of a shape."""
    found = runs_of(D)
    if found:
        r = g.choice(found)
        if g.random() < 0.5:
            source = g.choice(found)
            return '%s.portion_format.hyperlink_click = %s.portion_format.hyperlink_click' % (run_at(r), run_at(source))
        return '%s.portion_format.hyperlink_click = %s.hyperlink_click' % (run_at(r), at(g.choice(places(D))))


def sound_link(g, D, n):
    """A hyperlink of a shape or run given a sound of a deck (its own, or another's)."""
    linked = ['%s.hyperlink_click' % at(p) for p in places(D) if eval(at(p), {'D': D}).hyperlink_click is not None]
    linked += ['%s.portion_format.hyperlink_click' % run_at(r) for r in runs_of(D)
               if eval(run_at(r), {'D': D}).portion_format.hyperlink_click is not None]
    if linked:
        link = g.choice(linked)
        d = int(link.split('D[', 1)[1][0])
        o = other(g, d)
        if o != d and len(D[o].audios):
            return '%s.sound = D[%d].audios[%d]' % (link, o, g.randrange(len(D[o].audios)))
        return '%s.sound = D[%d].audios.add_audio(SOUNDS[%d])' % (link, d, g.randrange(len(SOUNDS)))


def unlink(g, D, n):
    """A shape's or run's hyperlink let go: set to none, or removed by its manager (one that another
    holder shares then lies with that one)."""
    linked = [at(p) for p in places(D) if eval(at(p), {'D': D}).hyperlink_click is not None]
    linked += ['%s.portion_format' % run_at(r) for r in runs_of(D)
               if eval(run_at(r), {'D': D}).portion_format.hyperlink_click is not None]
    if linked:
        holder = g.choice(linked)
        return holder + ('.hyperlink_click = None' if g.random() < 0.5 else '.hyperlink_manager.remove_hyperlink_click()')


def remove_run(g, D, n):
    found = runs_of(D)
    if found:
        r = g.choice(found)
        return '%s.text_frame.paragraphs[%d].portions.remove_at(%d)' % (at(r[0]), r[1], r[2])


def add_math(g, D, n):
    found = framed(D)
    if found:
        place = g.choice(found)
        return "math(%s.text_frame, 'd%dt%d')" % (at(place), place[0], n)


def maths(D):
    """(place, run) of every math run that begins a shape's text."""
    found = []
    for place in framed(D):
        portions = eval(at(place), {'D': D}).text_frame.paragraphs[0].portions
        found += [(place, q) for q, x in enumerate(portions) if type(x).__name__ == 'MathPortion']
    return found


def share_math(g, D, n):
    """A math run given a block of another math run, of another deck or of its own (which the two
    runs then share, also once the first run's shape leaves its page)."""
    found = maths(D)
    if found:
        place, q = g.choice(found)
        given = [m for m in found if m != (place, q) and
                 eval('%s.text_frame.paragraphs[0].portions[%d].math_paragraph' % (at(m[0]), m[1]), {'D': D}).count]
        if not given:
            return None
        source, r = g.choice(given)
        into = '%s.text_frame.paragraphs[0].portions[%d].math_paragraph' % (at(place), q)
        if eval(into, {'D': D}).count < 3:
            return '%s.add(%s.text_frame.paragraphs[0].portions[%d].math_paragraph[0])' % (into, at(source), r)


def math_texts(D):
    """(deck, math paragraph, block, element) of every math text in the blocks of the math runs."""
    found = []
    for place, q in maths(D):
        paragraph = '%s.text_frame.paragraphs[0].portions[%d].math_paragraph' % (at(place), q)
        for b, block in enumerate(eval(paragraph, {'D': D})):
            found += [(place[0], paragraph, b, e) for e, x in enumerate(block) if type(x).__name__ == 'MathematicalText']
    return found


def delimiters(D):
    """(deck, delimiter) of every delimiter with arguments in the blocks of the math runs."""
    found = []
    for place, q in maths(D):
        paragraph = '%s.text_frame.paragraphs[0].portions[%d].math_paragraph' % (at(place), q)
        for b, block in enumerate(eval(paragraph, {'D': D})):
            found += [(place[0], '%s[%d][%d]' % (paragraph, b, e)) for e, x in enumerate(block)
                      if type(x).__name__ == 'MathDelimiter' and x.arguments.count]
    return found


def share_argument(g, D, n):
    """A block of a math run given an argument of a delimiter of another math run, of another deck or
    of its own (which the block and the delimiter then share), or the argument taken out of its
    delimiter."""
    found, blocks = delimiters(D), math_texts(D)
    if not found:
        return None
    _, delimiter = g.choice(found)
    if g.random() < 0.3 or not blocks:
        return '%s.arguments.remove_at(0)' % delimiter
    _, paragraph, b, _ = g.choice(blocks)
    if eval('%s[%d]' % (paragraph, b), {'D': D}).count < 6:
        return '%s[%d].add(%s.arguments[0])' % (paragraph, b, delimiter)


def math_picture(g, D, n):
    """A picture for the fill of a math text's format."""
    found = math_texts(D)
    if found:
        d, paragraph, b, e = g.choice(found)
        return 'picture_fill(%s[%d][%d].format.fill_format, %s)' % (paragraph, b, e, clip_of(g, D, d, 'image'))


def remove_math(g, D, n):
    """A math text taken out of its block (by its index, as itself, or with the block's others), or
    a block out of its math run."""
    found = math_texts(D)
    if found:
        _, paragraph, b, e = g.choice(found)
        return g.choice(['%s[%d].remove_at(%d)' % (paragraph, b, e), '%s[%d].remove(%s[%d][%d])' % (paragraph, b, paragraph, b, e),
                         '%s[%d].clear()' % (paragraph, b), '%s.remove_at(%d)' % (paragraph, b), '%s.clear()' % paragraph])


def add_paragraph(g, D, n):
    found = framed(D)
    if found:
        place = g.choice(found)
        frame = '%s.text_frame' % at(place)
        if eval(frame, {'D': D}).paragraphs.count < 4:
            given = g.random()
            if given < 0.5 or not MADE:
                made = "paragraph('d%dt%d', %d)" % (place[0], n, g.randrange(3))
            elif given < 0.7:
                made = 'MADE[%d]' % g.randrange(len(MADE))
            elif given < 0.8 and GONE_SHAPES and getattr(GONE_SHAPES[-1], 'text_frame', None) is not None:
                made = 'GONE_SHAPES[-1].text_frame.paragraphs[0]'
            else:
                source = g.choice(found)
                made = '%s.text_frame.paragraphs[0]' % at(source)
            return '%s.paragraphs.add(%s)' % (frame, made)


def add_run(g, D, n):
    found = framed(D)
    if found:
        place = g.choice(found)
        if g.random() < 0.6:
            made = "z.Portion('d%dt%d')" % (place[0], n)
        else:
            source = at(g.choice(found))
            if not eval(source, {'D': D}).text_frame.paragraphs[0].portions.count:
                return None
            made = '%s.text_frame.paragraphs[0].portions[0]' % source
        return '%s.text_frame.paragraphs[0].portions.add(%s)' % (at(place), made)


def remove_paragraph(g, D, n):
    found = framed(D)
    if found:
        place = g.choice(found)
        count = eval(at(place), {'D': D}).text_frame.paragraphs.count
        if count > 1:
            p = g.randrange(count)
            return 'keep(GONE_PARAGRAPHS, %s.text_frame.paragraphs[%d]); %s.text_frame.paragraphs.remove_at(%d)' % (
                at(place), p, at(place), p)


def add_image(g, D, n):
    d = g.randrange(3)
    return 'D[%d].images.add_image(IMAGES[%d])' % (d, g.randrange(len(IMAGES)))


def add_picture(g, D, n):
    d, o = g.randrange(3), g.randrange(3)
    if len(D[o].images):
        image = 'D[%d].images[%d]' % (o, g.randrange(len(D[o].images)))
    else:
        image = 'D[%d].images.add_image(IMAGES[%d])' % (d, g.randrange(len(IMAGES)))
    return 'D[%d].zeduva[%d].shapes.add_picture_frame(z.ShapeType.RECTANGLE, 0, 0, 10, 10, %s)' % (
        d, g.randrange(len(D[d].zeduva)), image)


def keep_bulleted(g, D, n):
    # made and kept, or the one kept longest given to a frame of any deck
    found = framed(D)
    if BULLETED and found and g.random() < 0.5:
        return '%s.text_frame.paragraphs.add(BULLETED.pop(0))' % at(g.choice(found))
    d = g.randrange(3)
    if len(D[d].images):
        return "bulleted('k%d', D[%d].images[%d])" % (n, d, g.randrange(len(D[d].images)))


def picture_fill(fill, image):
    fill.fill_type = z.FillType.PICTURE
    fill.picture_fill_format.picture.image = image


MASTERS = ('notes', 'handout')


def fill_picture(g, D, n):
    # a picture for a box's or a table cell's fill, or a frame on the notes or handout master
    d = g.randrange(3)
    o = other(g, d)
    image = 'D[%d].images[%d]' % (o, g.randrange(len(D[o].images))) if len(D[o].images) else 'IMAGES[%d]' % g.randrange(len(IMAGES))
    if image.startswith('IMAGES'):
        image = 'D[%d].images.add_image(%s)' % (d, image)
    boxes, tables = [p for p in framed(D) if p[0] == d], [p for p in places(D, ('Table',)) if p[0] == d]
    kind = g.randrange(4)
    if kind == 0 and boxes:
        return 'picture_fill(%s.fill_format, %s)' % (at(g.choice(boxes)), image)
    place = g.choice(tables) if kind == 1 and tables else None
    held = place and eval(at(place), {'D': D})
    if held is not None and len(held.rows) and len(held.columns):
        return 'picture_fill(%s.rows[%d][%d].cell_format.fill_format, %s)' % (
            at(place), g.randrange(len(held.rows)), g.randrange(len(held.columns)), image)
    master = g.choice(MASTERS)
    return 'D[%d].master_%s_slide_manager.set_default_master_%s_slide().shapes.add_picture_frame(' \
           'z.ShapeType.RECTANGLE, 0, 0, 10, 10, %s)' % (d, master, master, image)


def remove_master(g, D, n):
    master = g.choice(MASTERS)
    return 'D[%d].master_%s_slide_manager.remove_master_%s_slide()' % (g.randrange(3), master, master)


def made_format(image=None, sound=None, underline=False):
    # a run format made in Python and given its clip before any deck holds it
    made = z.PortionFormat()
    if image is not None:
        picture_fill(made.underline_fill_format if underline else made.fill_format, image)
    else:
        made.hyperlink_click = made_link(sound)
    return made


def made_link(sound):
    made = z.Hyperlink('http://made/')
    made.sound = sound
    return made


def clip_of(g, D, d, kind):
    """A clip of the deck's, or now and then of another's (which the deck takes a copy of)."""
    o = other(g, d)
    collection = 'images' if kind == 'image' else 'audios'
    if len(getattr(D[o], collection)):
        return 'D[%d].%s[%d]' % (o, collection, g.randrange(len(getattr(D[o], collection))))
    if kind == 'image':
        return 'D[%d].images.add_image(IMAGES[%d])' % (d, g.randrange(len(IMAGES)))
    return 'D[%d].audios.add_audio(SOUNDS[%d])' % (d, g.randrange(len(SOUNDS)))


def give_made(g, D, n):
    """A paragraph's end format or a run's hyperlink made in Python, given its clip first."""
    found = runs_of(D)
    if not found:
        return None
    r = g.choice(found)
    d = r[0][0]
    paragraph = '%s.text_frame.paragraphs[%d]' % (at(r[0]), r[1])
    kind = g.randrange(4)
    if kind == 0:
        return '%s.end_paragraph_portion_format = made_format(image=%s, underline=%r)' % (
            paragraph, clip_of(g, D, d, 'image'), g.random() < 0.5)
    if kind == 1:
        return '%s.end_paragraph_portion_format = made_format(sound=%s)' % (paragraph, clip_of(g, D, d, 'sound'))
    return '%s.portion_format.%s = made_link(%s)' % (
        run_at(r), 'hyperlink_click' if kind == 2 else 'hyperlink_mouse_over', clip_of(g, D, d, 'sound'))


def add_chart(g, D, n):
    d = g.randrange(3)
    into = holder_of(g, D, d)
    if len(eval(into, {'D': D}).shapes) < 8:
        return '%s.shapes.add_chart(z.charts.ChartType.CLUSTERED_COLUMN, 0, 0, 100, 100)' % into


def chart_parts(D, d=None):
    """The formats of every chart's points, error bars and trend lines (of the deck given)."""
    found = []
    for place in places(D, ('Chart',)):
        if d is not None and place[0] != d:
            continue
        data = eval(at(place), {'D': D}).chart_data
        for s, series in enumerate(data.series):
            base = '%s.chart_data.series[%d]' % (at(place), s)
            found += ['%s.data_points[%d]' % (base, k) for k in range(len(series.data_points))]
            found += ['%s.error_bars_%s_format' % (base, axis) for axis in 'xy']
            found += ['%s.trend_lines[%d]' % (base, k) for k in range(series.trend_lines.count)]
    return found


def chart_picture(g, D, n):
    """A picture fill of a chart's point, error bars or trend line (one added for it, now and then)."""
    charts = places(D, ('Chart',))
    if not charts:
        return None
    place = g.choice(charts)
    series = eval(at(place), {'D': D}).chart_data.series
    if not len(series):
        return None
    parts = chart_parts(D, place[0])
    part = g.choice(parts) if parts and g.random() < 0.7 else \
        '%s.chart_data.series[%d].trend_lines.add(z.charts.TrendlineType.LINEAR)' % (at(place), g.randrange(len(series)))
    return 'picture_fill(%s.format.fill, %s)' % (part, clip_of(g, D, place[0], 'image'))


def share_chart_format(g, D, n):
    """A chart part given the format of another (of its deck's, or now and then another's)."""
    parts = chart_parts(D)
    if len(parts) > 1:
        part = g.choice(parts)
        d = int(part.split('D[', 1)[1][0])
        given = [q for q in parts if q != part and int(q.split('D[', 1)[1][0]) == other(g, d)]
        if given:
            return '%s.format = %s.format' % (part, g.choice(given))


def remove_chart_part(g, D, n):
    """A chart's series taken out or cleared, or a point or trend line of one."""
    charts = places(D, ('Chart',))
    if not charts:
        return None
    data = '%s.chart_data' % at(g.choice(charts))
    series = eval(data, {'D': D}).series
    if not len(series):
        return None
    kind, s = g.randrange(4), g.randrange(len(series))
    if kind == 0:
        return '%s.series.remove_at(%d)' % (data, s)
    if kind == 1 and g.random() < 0.3:
        return '%s.series.clear()' % data
    if kind == 2 and series[s].trend_lines.count:
        return '%s.series[%d].trend_lines.remove(%s.series[%d].trend_lines[%d])' % (
            data, s, data, s, g.randrange(series[s].trend_lines.count))
    if len(series[s].data_points):
        return '%s.series[%d].data_points.remove_at(%d)' % (data, s, g.randrange(len(series[s].data_points)))


def overlays(D):
    """The fill overlays of the decks' frames' image transforms and boxes' effect formats, as lines
    that read them."""
    found = []
    for place in places(D, ('PictureFrame', 'AutoShape')):
        x = eval(at(place), {'D': D})
        if type(x).__name__ == 'PictureFrame':
            transforms = x.picture_format.picture.image_transform
            found += ['%s.picture_format.picture.image_transform[%d]' % (at(place), k) for k in range(len(transforms))
                      if type(transforms[k]).__name__ == 'FillOverlay']
        elif x.effect_format.fill_overlay_effect is not None:
            found.append('%s.effect_format.fill_overlay_effect' % at(place))
    return found


def overlay_place(g, D):
    """A frame's image transforms with room for one more, or a box's effect format, with its deck:
    a place for an overlay; None where the decks hold neither or the list drawn is full."""
    found = places(D, ('PictureFrame', 'AutoShape'))
    if not found:
        return None
    place = g.choice(found)
    if type(eval(at(place), {'D': D})).__name__ == 'PictureFrame':
        transforms = '%s.picture_format.picture.image_transform' % at(place)
        return (place[0], transforms) if len(eval(transforms, {'D': D})) < 3 else None
    return place[0], '%s.effect_format' % at(place)


def add_overlay(g, D, n):
    """A fill overlay with a picture fill, in a frame's image transforms or a box's effect format."""
    where = overlay_place(g, D)
    if where is None:
        return None
    d, holder = where
    made = '%s.add_fill_overlay_effect()' % holder if holder.endswith('transform') else \
        '(%s.enable_fill_overlay_effect() or %s.fill_overlay_effect)' % (holder, holder)
    return 'picture_fill(%s.fill_format, %s)' % (made, clip_of(g, D, d, 'image'))


def share_overlay(g, D, n):
    """A frame's image transforms or a box's effect format given a fill overlay that another place
    holds (of its deck's, or now and then another's)."""
    given = overlays(D)
    where = overlay_place(g, D) if given else None
    if where is None:
        return None
    holder = where[1]
    if holder.endswith('transform'):
        return '%s.append(%s)' % (holder, g.choice(given))
    return '%s.fill_overlay_effect = %s' % (holder, g.choice(given))


def drop_overlay(g, D, n):
    """A fill overlay taken out of a frame's image transforms (or all of them), or disabled in a box's
    effect format."""
    given = overlays(D)
    if not given:
        return None
    overlay = g.choice(given)
    if overlay.endswith(']'):
        transforms, k = overlay.rsplit('[', 1)
        return '%s.clear()' % transforms if g.random() < 0.3 else '%s.remove_at(%s)' % (transforms, k[:-1])
    return '%s.disable_fill_overlay_effect()' % overlay.rsplit('.', 1)[0]


def page_of(g, D, d):
    """A slide, layout or master of the deck."""
    kind = g.randrange(3)
    if kind == 1:
        return 'D[%d].layout_zeduva[%d]' % (d, g.randrange(len(D[d].layout_zeduva)))
    if kind == 2:
        return 'D[%d].masters[%d]' % (d, g.randrange(len(D[d].masters)))
    return slide_of(g, D, d)


def background_picture(g, D, n):
    """A picture as the own background of a slide, layout or master."""
    d = g.randrange(3)
    page = page_of(g, D, d)
    return '%s.background.type = z.BackgroundType.OWN_BACKGROUND; picture_fill(%s.background.fill_format, %s)' % (
        page, page, clip_of(g, D, d, 'image'))


def page_sound(g, D, n):
    """A sound of a slide's transition, or of an effect of its main sequence on one of its shapes."""
    found = places(D)
    if g.random() < 0.5 or not found:
        d = g.randrange(3)
        return '%s.slide_show_transition.sound = %s' % (slide_of(g, D, d), clip_of(g, D, d, 'sound'))
    d, i, k = g.choice(found)
    a = 'z.animation'
    return ('D[%d].zeduva[%d].timeline.main_sequence.add_effect(%s, %s.EffectType.FLY, %s.EffectSubtype.NONE, '
            '%s.EffectTriggerType.ON_CLICK).sound = %s') % (d, i, at((d, i, k)), a, a, a, clip_of(g, D, d, 'sound'))


def drop_page_part(g, D, n):
    """A page's background, transition sound or last effect taken away, or the deck's unused
    layouts removed."""
    d = g.randrange(3)
    kind = g.randrange(4)
    if kind == 0:
        return '%s.background.type = z.BackgroundType.NOT_DEFINED' % page_of(g, D, d)
    if kind == 1:
        return '%s.slide_show_transition.sound = None' % slide_of(g, D, d)
    if kind == 2:
        slide = slide_of(g, D, d)
        count = eval('%s.timeline.main_sequence' % slide, {'D': D}).count
        if count:
            return '%s.timeline.main_sequence.remove_at(%d)' % (slide, g.randrange(count))
        return None
    return 'z.lowcode.Compress.remove_unused_layout_zeduva(D[%d])' % d


def reopen(g, D, n):
    """A deck taken as saved and reopened, which the next steps edit in its place."""
    d = g.randrange(3)
    return 'D[%d] = z.Presentation(io.BytesIO(bytes_of(D[%d])))' % (d, d)


def notes_picture(g, D, n):
    """A picture on a slide's notes page (made for it where it has none), or the notes page removed."""
    d = g.randrange(3)
    slide = slide_of(g, D, d)
    if g.random() < 0.3:
        return '%s.notes_slide_manager.remove_notes_slide()' % slide
    return '%s.notes_slide_manager.add_notes_slide().shapes.add_picture_frame(z.ShapeType.RECTANGLE, 0, 0, 10, 10, %s)' % (
        slide, clip_of(g, D, d, 'image'))


def audio_frame(g, D, n):
    """A frame of an embedded sound, or of one of the deck's sounds."""
    d = g.randrange(3)
    into = holder_of(g, D, d)
    if len(eval(into, {'D': D}).shapes) >= 8:
        return None
    if g.random() < 0.5:
        return '%s.shapes.add_audio_frame_embedded(0, 0, 10, 10, io.BytesIO(SOUNDS[%d]))' % (into, g.randrange(len(SOUNDS)))
    return '%s.shapes.add_audio_frame_embedded(0, 0, 10, 10, %s)' % (into, clip_of(g, D, d, 'sound'))


def grouped_picture(g, D, n):
    """A picture frame in a group, or a frame of a video of the deck's (or another's), on a slide
    or in a group."""
    d = g.randrange(3)
    groups = [p for p in places(D, ('GroupShape',)) if p[0] == d]
    into = at(g.choice(groups)) if groups and g.random() < 0.7 else slide_of(g, D, d)
    if len(eval(into, {'D': D}).shapes) >= 8:
        return None
    if g.random() < 0.5:
        return '%s.shapes.add_picture_frame(z.ShapeType.RECTANGLE, 0, 0, 10, 10, %s)' % (into, clip_of(g, D, d, 'image'))
    o = other(g, d)
    video = 'D[%d].videos[%d]' % (o, g.randrange(len(D[o].videos))) if len(D[o].videos) else \
        'D[%d].videos.add_video(MOVIES[%d])' % (d, g.randrange(len(MOVIES)))
    return '%s.shapes.add_video_frame(0, 0, 10, 10, %s)' % (into, video)


def diagram_picture(g, D, n):
    """A diagram with a node whose bullet and shape fill show a picture, or the last node of one
    removed."""
    diagrams = places(D, ('SmartArt',))
    if diagrams and g.random() < 0.4:
        nodes = '%s.nodes' % at(g.choice(diagrams))
        count = len(eval(nodes, {'D': D}))
        return '%s[%d].remove()' % (nodes, count - 1) if count else None
    d = g.randrange(3)
    into = holder_of(g, D, d)
    if len(eval(into, {'D': D}).shapes) >= 8:
        return None
    image = clip_of(g, D, d, 'image')
    return ('node = %s.shapes.add_smart_art(0, 0, 100, 100, z.smartart.SmartArtLayoutType.BASIC_CYCLE).nodes.add_node(); '
            'picture_fill(node.bullet_fill_format, %s); picture_fill(node.shapes[0].fill_format, %s)') % (into, image, image)


# (a sound drawn twice as often as the others: it needs a hyperlink to be given to; and so are the
# steps over charts' parts, which a picture, a share and a removal need all three)
STEPS = [add_slide, clone_slide, remove_slide, move_slide, add_box, add_group, clone_shape, remove_shape, give_back,
         add_author, add_comment, add_reply, answer, remove_comment, add_table, clone_line, remove_line, merge,
         link_shape, copy_link, link_run, copy_run_link, sound_link, sound_link, unlink, remove_run, add_math, share_math,
         math_picture, remove_math, share_argument,
         add_paragraph, add_run, remove_paragraph, add_image, add_picture, fill_picture, remove_master, keep_bulleted,
         give_made, add_chart, chart_picture, chart_picture, share_chart_format, share_chart_format, remove_chart_part,
         remove_chart_part, add_overlay, add_overlay, share_overlay, share_overlay, drop_overlay, background_picture,
         page_sound, drop_page_part, reopen, notes_picture, audio_frame, grouped_picture, diagram_picture]
# What the test build's saves told of objects lying outside their deck since the last call.
FAULTS = probe.managed('Faults', ctypes.py_object, cls='Zelkor.WrpGen.Testing.DecksProbe')
REFUSED = ('Proxy error(System.ArgumentException)', 'Proxy error(System.InvalidOperationException)')


def check(D, saved):
    for d, deck in enumerate(D):
        data = saved[d]
        live = summary(deck)
        assert bytes_of(deck) == data, 'deck %d: a second save gave other bytes' % d
        back = z.Presentation(io.BytesIO(data))
        read = summary(back)
        assert read == live, 'deck %d read reopened:\n%r\nlive:\n%r' % (d, read, live)
        assert bytes_of(back) == data, 'deck %d: the reopened deck saves other bytes' % d


def fuzz(seed, count, every, collect=False):
    """With `collect`, a full collection follows a step now and then, drawn from a generator of its
    own, so that the steps are those of the run without; the last line then tells what the decks
    save, which must not hang on when the collector ran."""
    g = random.Random(seed)
    collections = random.Random(-seed)
    D = [z.Presentation() for _ in range(3)]
    lines, refused, done = [], {}, set()
    # what each deck saved after the last line: what runs until the next line leaves it
    saved = [bytes_of(deck) for deck in D]
    try:
        for n in range(count):
            step = g.choice(STEPS)
            line = step(g, D, n)
            if line is None:
                continue
            lines.append(line)
            # the line changes the deck it names first; the others it only reads
            changed = int(line.split('D[', 1)[1][0])
            try:
                exec(line, globals(), {'D': D})
                done.add(step.__name__)
            except Exception as error:
                told = str(error)
                if not told.startswith(REFUSED):
                    raise
                key = told.split('): ', 1)[1].split(' (Parameter')[0]
                refused[key] = refused.get(key, 0) + 1
                changed = None
            for d, deck in enumerate(D):
                data = bytes_of(deck)
                assert d == changed or data == saved[d], \
                    'deck %d saves other bytes after a line that %s' % (d, 'was refused' if changed is None else 'reads it')
                saved[d] = data
            if collect and collections.random() < 0.25:
                probe.heap()
            told = FAULTS()
            assert not told, 'the saves told of objects lying outside their deck:\n' + told
            if len(lines) % every == 0:
                check(D, saved)
        check(D, saved)
    except BaseException:
        # on standard error, which the suite shows also where it fails the run for a fault it finds there
        sys.stderr.write('FAILED seed %d after these lines (D = [z.Presentation() for _ in range(3)]):\n' % seed)
        sys.stderr.write('\n'.join(lines) + '\n')
        traceback.print_exc()
        return
    print('ran %d lines; refused %r' % (len(lines), sorted(refused.items())))
    print('steps not done:', sorted(set(s.__name__ for s in STEPS) - done))
    print('saved:', [hashlib.sha256(bytes_of(deck)).hexdigest() for deck in D])
'''


# (seeds whose runs do every step, and also share a fill overlay between places and take one away)
@pytest.mark.parametrize("seed", [10, 31, 36, 87, 6001, 13002])
def test_random_edits_over_three_decks_save_and_reopen_as_they_read(build, seed):
    result = build.run(prelude=RUN, code=f"fuzz({seed}, 650, 4)", timeout=300)
    lines = result.stdout.splitlines()
    if len(lines) != 3 or not lines[0].startswith("ran "):
        pytest.fail(result.stdout + result.stderr)
    # every kind of step ran at least once, so that no step fails on every input unseen
    assert lines[1] == "steps not done: []"


def test_random_edits_save_the_same_whenever_the_collector_runs(build):
    """The same steps, each run with a fresh __main__, with full collections between some of them
    and with none: decks let go by Python (a reopen drops the deck it replaces) and removed holders are then
    collected at other times, and what the decks save must not tell."""
    runs = [build.run(prelude=RUN, code=f"fuzz(13003, 650, 4, collect={collect})", timeout=300) for collect in (False, True)]
    for result in runs:
        if not result.stdout.startswith("ran "):
            pytest.fail(result.stdout + result.stderr)
    assert runs[1].stdout == runs[0].stdout
