"""The saved form across versions: decks that earlier builds saved (data/saved/<commit>/) open and
read as those builds read them, and save again as this version saves; a form of a newer version
is refused as such, one whose bytes changed as damaged; and the build fails a change of the saved
fields that says nothing of how earlier forms read; a list stays as the digest its history first
kept says."""
import hashlib
import pathlib
import subprocess

import pytest

import compiled_models

SAVED = pathlib.Path(__file__).parent / "data" / "saved"
# The builds whose decks are kept, oldest first: three wrote the first form, 3b6aa29 model 2.
COMMITS = ("77020f4", "59bea12", "c211f09", "3b6aa29")


@pytest.mark.parametrize("commit", COMMITS)
def test_decks_saved_by_earlier_versions_open_and_read_as_they_did(build, commit):
    # Three builds wrote the first form, each with the fields its model had then (77020f4's shapes
    # kept two identifiers and frames of plain numbers, and its parts fewer links to what holds
    # them: its notes and handout masters named no presentation, and its charts and diagram nodes
    # kept no identifier for the shapes of their parts); 3b6aa29's decks are of model 2, which a
    # change of the saved fields that leaves its list as it was cannot read. Each deck reads what
    # its build read of it; a save of it, whether read first or not, reopened, reads the same and
    # saves the same bytes, and it takes edits (the test build finds nothing in what it saves that
    # lies outside the deck), after which every shape of it, a part's shape too, has an id of its
    # own. A frame of 59bea12's or 77020f4's that held its clip itself plays its deck's clip now,
    # as a frame made of bytes does: the deck lists it among its audio clips.
    out = build.run(code=f"""
        import io, json, pathlib
        import zelkor.zeduva as z
        import saved_decks as S
        SF = z.export.SaveFormat
        def described(deck, kind, reads=None):
            passwords = S.KINDS[kind].get("write_password")
            told = S.describe(deck, reads=S.KINDS[kind].get("reads", ()) if reads is None else reads,
                              **({{"write_passwords": (passwords, "wrong")}} if passwords else {{}}))
            return json.loads(json.dumps(told))
        def saved(deck):
            out = io.BytesIO()
            deck.save(out, SF.PPTX)
            return out.getvalue()
        def reopened(data, kind):
            options = z.LoadOptions()
            options.password = S.KINDS[kind].get("password")
            return z.Presentation(io.BytesIO(data), options)
        commit = {commit!r}
        paths = sorted(pathlib.Path({str(SAVED)!r}, commit).glob("*.pptx"))
        print(sorted(path.stem for path in paths) == S.kinds_saved_by(commit))
        for path in paths:
            kind = path.stem
            want = json.loads(path.with_suffix(".json").read_text())
            if kind == "media" and commit in ("77020f4", "59bea12"):
                audio = [shape["audio"] for slide in want["slides"] for shape in slide["shapes"] if shape.get("audio")]
                want["media"]["audios"] = audio
            deck = S.open_deck(str(path), kind)
            read = described(deck, kind) == want
            first = saved(deck)
            again = reopened(first, kind)
            same = described(again, kind) == want and (kind == "sealed" or saved(again) == first)
            unread = described(reopened(saved(S.open_deck(str(path), kind)), kind), kind) == want
            # The deck takes edits as a deck of this version does: a slide's clone and a new box.
            deck.zeduva.add_clone(deck.zeduva[0])
            box = deck.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 5, 5, 50, 20)
            box.text_frame.text = "Edited-marker"
            edited = reopened(saved(deck), kind)
            ids = S.unique_ids(described(edited, kind, reads=("ids", "masters")))
            own = 0 not in ids and len(set(ids)) == len(ids)
            print(commit, kind, read, same, unread, len(edited.zeduva) == len(want["slides"]) + 1, own,
                  edited.zeduva[0].shapes[len(edited.zeduva[0].shapes) - 1].text_frame.text)
    """).stdout.splitlines()
    kinds = sorted(path.stem for path in (SAVED / commit).glob("*.pptx"))
    assert len(kinds) >= 10
    assert out == ["True"] + [f"{commit} {kind} True True True True True Edited-marker" for kind in kinds]


def test_parts_of_a_77020f4_deck_that_its_form_does_not_hold_draw_ids_of_the_deck(build):
    # 77020f4's charts and diagram nodes kept no id for their user shapes and node shapes, which a
    # read made and gave an id of the process's count; its form holds none of those never read.
    # They draw theirs from the deck as it loads: ids no other shape of it has, which read the same
    # whether read before a save or not and stay through two saves.
    out = build.run(code=f"""
        import io
        import zelkor.zeduva as z
        import saved_decks as S
        path = {str(SAVED / "77020f4" / "unread_parts.pptx")!r}
        def parts(deck):
            art, chart = deck.zeduva[0].shapes[2], deck.zeduva[0].shapes[3]
            return [node.shapes[0].unique_id for node in art.all_nodes] + [chart.user_shapes.unique_id]
        def resaved(deck):
            out = io.BytesIO()
            deck.save(out, z.export.SaveFormat.PPTX)
            return z.Presentation(io.BytesIO(out.getvalue()))
        deck = z.Presentation(path)
        ids = parts(deck)
        every = S.unique_ids(S.describe(deck, reads=("ids",)))
        print(len(ids), 0 not in every and len(set(every)) == len(every) and set(ids) <= set(every))
        once = resaved(deck)
        print(parts(once) == ids, parts(resaved(once)) == ids, parts(resaved(z.Presentation(path))) == ids)
    """).stdout.splitlines()
    assert out == ["3 True", "True True True"]


def test_a_shape_taken_off_the_user_shapes_of_a_77020f4_chart_leaves_the_deck(build):
    # The shapes drawn over a chart are shapes of their own, not the chart's part as its user
    # shapes are: one taken off them lies in no deck, so a save writes no link to it.
    out = build.run(code=f"""
        import io
        import zelkor.zeduva as z
        slide = z.Presentation({str(SAVED / "77020f4" / "user_shapes.pptx")!r}).zeduva[1]
        drawn = slide.shapes[0].user_shapes.shapes
        box = drawn[1]
        connector = slide.shapes.add_connector(z.ShapeType.STRAIGHT_CONNECTOR1, 0, 0, 10, 10)
        connector.start_shape_connected_to = box
        drawn.remove(box)
        out = io.BytesIO()
        slide.presentation.save(out, z.export.SaveFormat.PPTX)
        again = z.Presentation(io.BytesIO(out.getvalue())).zeduva[1]
        print(box.name, connector.start_shape_connected_to, again.shapes[1].start_shape_connected_to,
              [shape.name for shape in again.shapes[0].user_shapes.shapes])
    """).stdout.splitlines()
    assert out == ["Drawn box None None ['Drawn ellipse']"]


def test_a_newer_form_is_refused_as_such_and_a_changed_one_as_damaged(build):
    # The version is the mark's number, which the checksum covers from the second form on: a whole
    # form of a newer version says so; one whose number or bytes changed is damaged. The mark a
    # save writes is model 5's.
    out = build.run(code="""
        import hashlib, io
        import zelkor.zeduva as z
        from probe import attempt
        F = z.PresentationFactory.instance
        data = io.BytesIO()
        z.Presentation().save(data, z.export.SaveFormat.PPTX)
        data = data.getvalue()
        print(data[:15])
        def marked(version, resum=True):
            changed = data.replace(b"model 5\\n", b"model %d\\n" % version, 1)
            body = changed[:-32]
            return body + hashlib.sha256(body[7:]).digest() if resum else body + data[-32:]
        for form in (marked(6), marked(12), marked(6, resum=False), marked(1, resum=False), marked(1),
                     data[:20] + bytes([data[20] ^ 1]) + data[21:]):
            print(attempt(lambda: F.read_presentation(form)))
    """).stdout.splitlines()
    newer = ("RuntimeError: Proxy error(System.IO.InvalidDataException): The presentation was saved by a newer version "
             "of the model (its form is model {}; this version reads forms up to model 5).")
    damaged = "RuntimeError: Proxy error(System.IO.InvalidDataException): The saved presentation is damaged: {}."
    assert out[0] == repr(b"ZKPRES\x00model 5\n")
    assert out[1:4] == [newer.format(6), newer.format(12), damaged.format("its checksum does not match what it holds")]
    assert out[4] == damaged.format("its checksum does not match what it holds")
    # A second form's bytes read as the first form's (whose checksum began after the mark) are no
    # first form either.
    assert out[5].startswith("RuntimeError: Proxy error(System.IO.InvalidDataException): The saved presentation is damaged: ")
    assert out[6] == damaged.format("its checksum does not match what it holds")


# How the mark "ZKPRES\0model 5\n" of a deck changed: its version, its line feed, its kind.
CHANGED_MARKS = (b"model 0\n", b"model x\n", b"model 05\n", b"model 5\r", b"model 5", b"sealed 9\n")


def test_bytes_that_begin_with_the_mark_and_its_nul_are_a_saved_deck(build):
    # Whatever follows the mark's NUL, the bytes are a saved presentation: one whose version or
    # mark changed is damaged, whether or not its checksum was made again over the change, and one
    # cut anywhere after the NUL ends too early. Bytes cut before it are no saved presentation.
    out = build.run(code=f"""
        import hashlib, io
        import zelkor.zeduva as z
        from probe import attempt
        F = z.PresentationFactory.instance
        data = io.BytesIO()
        z.Presentation().save(data, z.export.SaveFormat.PPTX)
        data = data.getvalue()
        mark = b"ZKPRES\\x00model 5\\n"
        def changed(into, resum):
            form = b"ZKPRES\\x00" + into + data[len(mark):-32]
            return form + (hashlib.sha256(form[7:]).digest() if resum else data[-32:])
        def refused(form):
            return {{attempt(lambda: z.Presentation(io.BytesIO(form))), attempt(lambda: F.get_presentation_info(io.BytesIO(form))),
                     attempt(lambda: F.read_presentation(form))}}
        for into in {CHANGED_MARKS!r}:
            print(refused(changed(into, False)), refused(changed(into, True)))
        print(refused(data[:-1] + bytes([data[-1] ^ 1])))
        for cut in (7, 8, 13, 14, 15, 16):
            print(cut, refused(data[:cut]))
        print(attempt(lambda: F.read_presentation(data[:6])), F.get_presentation_info(io.BytesIO(data[:6])).load_format.name)
    """).stdout.splitlines()
    damaged = "RuntimeError: Proxy error(System.IO.InvalidDataException): The saved presentation is damaged: {}."
    unnamed = repr({damaged.format("its mark names no version of its form")})
    assert out[:len(CHANGED_MARKS)] == [f"{unnamed} {unnamed}"] * len(CHANGED_MARKS)
    assert out[len(CHANGED_MARKS)] == repr({damaged.format("its checksum does not match what it holds")})
    assert out[len(CHANGED_MARKS) + 1:-1] == [f"{cut} {{{damaged.format('it ends too early')!r}}}" for cut in (7, 8, 13, 14, 15, 16)]
    assert out[-1] == ("RuntimeError: Proxy error(Zelkor.Zeduva.PptxUnsupportedFormatException): The bytes are not a "
                       "saved presentation: they end inside its mark. UNKNOWN")


# A model of a few types, compiled with the build's compiler extension and lists of saved fields:
# model 1 names a field by its compiler's name, one renamed, one dropped, one that changed shape,
# one that nothing says of, a list's runtime fields and a type that is gone.
MODEL = """
using System.Collections.Generic;

namespace Zelkor.Zeduva
{
    internal sealed partial class SavedAsBeforeAttribute : System.Attribute
    {
        internal SavedAsBeforeAttribute(params string[] names) { }
    }
    internal sealed partial class NoLongerSavedAttribute : System.Attribute
    {
        internal NoLongerSavedAttribute(params string[] names) { }
    }

    [NoLongerSaved("Kept.Gone")]
    public sealed partial class Kept
    {
        public int Count { get; set; }
        [SavedAsBefore("Kept.Total")] private int sum;
        private string name;
        private float? width;
    }
    public sealed partial class Names : List<string> { }
}
"""

NOW = ["Zelkor.Zeduva.Kept\tKept.Count\ti4", "Zelkor.Zeduva.Kept\tKept.sum\ti4", "Zelkor.Zeduva.Kept\tKept.name\tr\tSystem.String",
       "Zelkor.Zeduva.Kept\tKept.width\t?f4", "Zelkor.Zeduva.Names\tList.Items\t*r\tSystem.String",
       "Zelkor.Zeduva.NoLongerSavedAttribute\t-\t-", "Zelkor.Zeduva.SavedAsBeforeAttribute\t-\t-"]

FIRST = ["Zelkor.Zeduva.Kept\tKept.<Count>k__BackingField\ti4", "Zelkor.Zeduva.Kept\tKept.Total\ti4",
         "Zelkor.Zeduva.Kept\tKept.Gone\tr", "Zelkor.Zeduva.Kept\tKept.width\tf4", "Zelkor.Zeduva.Names\tList`1._items\tr",
         "Zelkor.Zeduva.Names\tList`1._size\ti4"]


def unsaid(name):
    return ("ZKSF006", f"Zelkor.Zeduva.Kept {name}, which model 1 saves, is not saved by model 2 and nothing says how a form "
                       f"of model 1 reads it: give the field that takes its value [SavedAsBefore(\"{name}\")], or its class "
                       f"[NoLongerSaved(\"{name}\")]")


# (the lists of saved fields by version, the errors the build reports)
LISTS = [
    # the lists say what the code saves, and how each field of model 1 reads
    ({1: FIRST, 2: NOW}, []),
    # a field saved otherwise than the last list says, unsaid
    ({1: FIRST, 2: NOW[:1] + NOW[2:] + ["Zelkor.Zeduva.Kept\tKept.total\ti4"]},
     [("ZKSF005", "The saved fields are not those of model 2 (forms/model-2.txt): + Zelkor.Zeduva.Kept Kept.sum i4; "
                  "- Zelkor.Zeduva.Kept Kept.total i4. Write them as they are now in forms/model-3.txt (model 2's list "
                  "with these lines added and taken out), and say on each field renamed, moved or dropped how earlier "
                  "forms read"),
      unsaid("Kept.Total")]),
    # model 1's fields that nothing takes, that changed shape, and a type that is gone
    ({1: FIRST + ["Zelkor.Zeduva.Kept\tKept.Other\tr", "Zelkor.Zeduva.Kept\tKept.<Name>k__BackingField\ti4",
                  "Zelkor.Zeduva.Lost\tLost.Count\ti4"], 2: NOW},
     [unsaid("Kept.Name"), unsaid("Kept.Other"),
      ("ZKSF007", "Zelkor.Zeduva.Lost, which model 1 saves, is not saved by model 2: give the type that takes its place "
                  "[SavedAsBefore(\"Zelkor.Zeduva.Lost\")]")]),
    # a field that a later list saves in another shape under its name
    ({1: FIRST, 2: NOW[:2] + ["Zelkor.Zeduva.Kept\tKept.name\ti4"] + NOW[3:], 3: NOW},
     [("ZKSF008", "Zelkor.Zeduva.Kept Kept.name is saved as 'i4' by model 2 and as 'r' by model 3: a field "
                  "saved in another shape takes another name")]),
]


def list_text(lines):
    """The text of a list of saved fields of the lines given (or the text itself)."""
    return lines if isinstance(lines, str) else "# fields\n" + "\n".join(lines) + "\n"


def digest(lines):
    return hashlib.sha256(list_text(lines).replace("\r\n", "\n").encode()).hexdigest()


def lists_in(folder, lists, released=None):
    """The files of the lists of saved fields (by version) written into the folder's forms/, with
    the digests of the lists released (by default, those lists) in forms/digests.txt."""
    (folder / "forms").mkdir()
    for version, lines in lists.items():
        (folder / "forms" / f"model-{version}.txt").write_bytes(list_text(lines).encode())
    (folder / "forms" / "digests.txt").write_text(
        "# digests\n" + "".join(f"model-{version}.txt\t{digest(lines)}\n" for version, lines in (released or lists).items()))
    return sorted((folder / "forms").iterdir())


@pytest.mark.parametrize("lists, expected", LISTS, ids=["said", "unsaid change", "earlier fields unsaid", "reshaped"])
def test_the_build_fails_a_change_of_the_saved_fields_that_says_nothing_of_earlier_forms(build, tmp_path, lists, expected):
    found, out = compiled_models.errors(build, tmp_path, MODEL, lists_in(tmp_path, lists))
    assert found == expected
    assert expected or "error" not in out, out


# A model whose saved references change the types they are declared as: a deck's print jobs and
# first slide (of a class renamed since), the items of a list of names, a generic list's items.
RETYPED_MODEL = """
namespace Zelkor.Zeduva
{{
    internal sealed partial class SavedAsBeforeAttribute : System.Attribute
    {{
        internal SavedAsBeforeAttribute(params string[] names) {{ }}
    }}

    public sealed partial class Deck
    {{
        {jobs};
        private Slide first;
    }}
    [SavedAsBefore("Zelkor.Zeduva.OldSlide")] public sealed partial class Slide {{ }}
    public sealed partial class Names : System.Collections.Generic.List<{names}> {{ }}
    public sealed partial class Kept<T> where T : class
    {{
        private {kept} items;
    }}
}}
"""

LIST = "System.Collections.Generic.List<{}>"


def retyped_lines(jobs, names, kept, first="Zelkor.Zeduva.Slide", field="printJobs"):
    """The list of the saved fields of the model with these declared types (as a list names them)."""
    return [f"Zelkor.Zeduva.Deck\tDeck.{field}\tr\t{jobs}", f"Zelkor.Zeduva.Deck\tDeck.first\tr\t{first}",
            f"Zelkor.Zeduva.Names\tList.Items\t*r\t{names}", f"Zelkor.Zeduva.Kept`1\tKept`1.items\tr\t{kept}",
            "Zelkor.Zeduva.SavedAsBeforeAttribute\t-\t-", f"Zelkor.Zeduva.{first.rsplit('.', 1)[1]}\t-\t-"]


# What model 3 saved, as the build of its code listed it.
RETYPED_3 = retyped_lines(LIST.format("System.String"), "System.String", LIST.format("T"), first="Zelkor.Zeduva.OldSlide")


def retyped(field, before, now):
    return ("ZKSF009", f"{field} is declared {before} by model 3 and {now} by model 4, and a load cannot read a {before} that "
                       f"model 3 saved into a {now}: a field whose type changes so takes another name")


# (the declarations of the model now, its list (model 4's), the errors the build reports)
RETYPED = [
    # a list of strings declared a list of objects now, which none of model 3's lists of strings is
    (dict(jobs="private System.Collections.Generic.List<object> printJobs", names="string", kept="System.Collections.Generic.List<T>"),
     retyped_lines(LIST.format("System.Object"), "System.String", LIST.format("T")),
     [retyped("Zelkor.Zeduva.Deck Deck.printJobs", LIST.format("System.String"), LIST.format("System.Object"))]),
    # each declared as a type that holds what it held: an interface of it, a base class, a class renamed
    (dict(jobs="private System.Collections.Generic.IEnumerable<object> printJobs", names="object",
          kept="System.Collections.Generic.IReadOnlyList<T>"),
     retyped_lines("System.Collections.Generic.IEnumerable<System.Object>", "System.Object",
                   "System.Collections.Generic.IReadOnlyList<T>"),
     []),
    # items of a narrower type, and model 3's lists taken as arrays (the print jobs by a field of another name)
    (dict(jobs="[SavedAsBefore(\"Deck.printJobs\")] private string[] jobs", names="Zelkor.Zeduva.Deck", kept="T[]"),
     retyped_lines("System.String[]", "Zelkor.Zeduva.Deck", "T[]", field="jobs"),
     [retyped("Zelkor.Zeduva.Deck Deck.printJobs", LIST.format("System.String"), "System.String[]"),
      retyped("Zelkor.Zeduva.Kept`1 Kept`1.items", LIST.format("T"), "T[]"),
      retyped("Zelkor.Zeduva.Names List.Items", "System.String", "Zelkor.Zeduva.Deck")]),
    # the code changed and no list says so
    (dict(jobs="private System.Collections.Generic.List<object> printJobs", names="string", kept="System.Collections.Generic.List<T>"),
     None,
     [("ZKSF005", "The saved fields are not those of model 3 (forms/model-3.txt): + Zelkor.Zeduva.Deck Deck.first r "
                  "Zelkor.Zeduva.Slide; + Zelkor.Zeduva.Deck Deck.printJobs r System.Collections.Generic.List<System.Object>; "
                  "+ Zelkor.Zeduva.Slide - -; - Zelkor.Zeduva.Deck Deck.first r Zelkor.Zeduva.OldSlide; "
                  "- Zelkor.Zeduva.Deck Deck.printJobs r System.Collections.Generic.List<System.String>; "
                  "- Zelkor.Zeduva.OldSlide - -. Write them as they are now in forms/model-4.txt (model 3's list with "
                  "these lines added and taken out), and say on each field renamed, moved or dropped how earlier forms read")]),
]


@pytest.mark.parametrize("declared, listed, expected", RETYPED, ids=["narrower", "wider", "renamed and items", "unlisted"])
def test_the_build_fails_a_saved_field_declared_as_a_type_that_earlier_values_are_not(build, tmp_path, declared, listed,
                                                                                      expected):
    # The lists name the type of each saved reference; a load refuses a value that is none of the
    # type of the field it is read into, as a deck saved before such a change would be refused
    # whole, so the build fails the change unless the type holds every value of the one before.
    lists = {3: RETYPED_3, **({4: listed} if listed else {})}
    found, out = compiled_models.errors(build, tmp_path, RETYPED_MODEL.format(**declared), lists_in(tmp_path, lists))
    assert found == expected
    assert expected or "error" not in out, out


# The lists as released: model 3 is a version bump over model 2's fields.
RELEASED = {1: FIRST, 2: NOW, 3: NOW}
EXTRA = "Zelkor.Zeduva.Kept\tKept.extra\ti4"
EXTRA_MODEL = MODEL.replace("        private float? width;\n", "        private float? width;\n        private int extra;\n")


def skipped(version, later):
    return ("ZKSF015", f"forms/model-{version}.txt is missing, and forms/model-{later}.txt comes after it: decks may have "
                       "been saved with every list before the last, so each stays as it was, and so does its digest")


def changed(version):
    return ("ZKSF010", f"forms/model-{version}.txt is not the list whose digest forms/digests.txt keeps: decks may have "
                       "been saved with it, so it never changes. Put it back as it was, and write the saved fields as "
                       "they are now in forms/model-4.txt")


# (the model, its lists, the errors the build reports)
FROZEN = [
    # a field added to the model, its line written into the newest list, or into an older one too
    (EXTRA_MODEL, {**RELEASED, 3: NOW + [EXTRA]}, [changed(3)]),
    (EXTRA_MODEL, {**RELEASED, 2: NOW + [EXTRA], 3: NOW + [EXTRA]}, [changed(2), changed(3)]),
    # ... into the next list, whose digest is not kept yet
    (EXTRA_MODEL, {**RELEASED, 4: NOW + [EXTRA]},
     [("ZKSF011", "forms/model-4.txt has no digest in forms/digests.txt: a build saves decks with a list once it has it, "
                  f"and from then on the list never changes. Keep its digest there with the line \"model-4.txt "
                  f"{digest(NOW + [EXTRA])}\"")]),
    # a list taken out
    (MODEL, {1: FIRST, 3: NOW},
     [("ZKSF012", "forms/model-2.txt, whose digest forms/digests.txt keeps, is missing: decks may have been saved with "
                  "it, so it stays as it was")]),
    # ... with its digest, before the last list, or before a list written anew in its place
    (MODEL, ({1: FIRST, 3: NOW}, {1: FIRST, 3: NOW}), [skipped(2, 3)]),
    (EXTRA_MODEL, ({**RELEASED, 5: NOW + [EXTRA]}, {**RELEASED, 5: NOW + [EXTRA]}), [skipped(4, 5)]),
    # the lists as released, whose lines end as another system ends them
    (MODEL, {version: list_text(lines).replace("\n", "\r\n") for version, lines in RELEASED.items()}, []),
]


@pytest.mark.parametrize("model, lists, expected", FROZEN, ids=["newest edited", "older edited", "next undigested",
                                                               "list gone", "list and digest gone", "list and digest gone, next written",
                                                               "other line ends"])
def test_the_build_fails_where_a_list_that_decks_may_have_been_saved_with_changed(build, tmp_path, model, lists, expected):
    # Every build saves its decks with its last list, so a list of saved fields never changes once
    # it exists, nor goes: a deck that a build of an edited list saved would carry the number of a
    # form that other builds read otherwise, or none read. A change of the fields goes into the next
    # list. (A case gives the lists, or the lists and the digests kept.)
    lists, kept = lists if isinstance(lists, tuple) else (lists, RELEASED)
    found, out = compiled_models.errors(build, tmp_path, model, lists_in(tmp_path, lists, released=kept))
    assert found == expected
    assert expected or "error" not in out, out


def history(*commits):
    """The history of forms/digests.txt as the build gives it to the compiler (digests.history): each
    commit's patch, the first first, adding the lists' digests given (by version) and taking out
    those it replaces."""
    text, kept = "", {}
    for lists in commits:
        text += "diff --git a/forms/digests.txt b/forms/digests.txt\n--- a/forms/digests.txt\n+++ b/forms/digests.txt\n@@ -1 +1 @@\n"
        for version, lines in lists.items():
            if version in kept:
                text += f"-model-{version}.txt\t{kept[version]}\n"
            kept[version] = digest(lines)
            text += f"+model-{version}.txt\t{kept[version]}\n"
    return text


def rewritten(version, lines):
    return ("ZKSF013", f"forms/model-{version}.txt is not the list whose digest forms/digests.txt first kept ({digest(lines)}): "
                       "decks were saved with it, so it never changes, whatever digest the file keeps now. Put it back as it "
                       "was, and write the saved fields as they are now in forms/model-4.txt")


def dropped(version):
    return ("ZKSF014", f"forms/model-{version}.txt, whose digest forms/digests.txt once kept, is missing: decks may have been "
                       "saved with it, so it stays as it was, and so does its digest")


# (the model, the lists, the digests the file keeps now, its history, the errors the build reports)
REWRITTEN = [
    # a field written into the newest released list, its digest taken out and kept anew as the build advises
    (EXTRA_MODEL, {**RELEASED, 3: NOW + [EXTRA]}, {**RELEASED, 3: NOW + [EXTRA]}, [RELEASED], [rewritten(3, NOW)]),
    # ... into an older one too, each digest made anew in a later commit
    (EXTRA_MODEL, {**RELEASED, 2: NOW + [EXTRA], 3: NOW + [EXTRA]}, {**RELEASED, 2: NOW + [EXTRA], 3: NOW + [EXTRA]},
     [RELEASED, {2: NOW + [EXTRA], 3: NOW + [EXTRA]}], [rewritten(2, NOW), rewritten(3, NOW)]),
    # the field written into the next list, kept in a commit of its own: nothing released changed
    (EXTRA_MODEL, {**RELEASED, 4: NOW + [EXTRA]}, {**RELEASED, 4: NOW + [EXTRA]}, [RELEASED, {4: NOW + [EXTRA]}], []),
    # the newest released list taken out with its digest, or so and its fields written as the next
    (MODEL, {1: FIRST, 2: NOW}, {1: FIRST, 2: NOW}, [RELEASED], [dropped(3)]),
    (EXTRA_MODEL, {1: FIRST, 2: NOW, 4: NOW + [EXTRA]}, {1: FIRST, 2: NOW, 4: NOW + [EXTRA]}, [RELEASED, {4: NOW + [EXTRA]}],
     [dropped(3)]),
]


@pytest.mark.parametrize("model, lists, kept, commits, expected", REWRITTEN,
                         ids=["newest kept anew", "older kept anew", "next list", "newest gone", "newest gone, next written"])
def test_the_build_holds_a_released_list_to_the_digest_its_history_first_kept(build, tmp_path, model, lists, kept, commits,
                                                                              expected):
    # The build gives the compiler the history of the digests' file where the checkout has it: a
    # list that decks were saved with cannot change, nor go, by following the build's own advice.
    files = lists_in(tmp_path, lists, released=kept)
    (tmp_path / "forms" / "digests.history").write_text(history(*commits))
    found, out = compiled_models.errors(build, tmp_path, model, files + [tmp_path / "forms" / "digests.history"])
    assert found == expected
    assert expected or "error" not in out, out


def test_a_list_of_saved_fields_stays_as_the_digest_it_was_first_kept_with_says(build):
    # A build saves its decks with its last list as soon as that list has its digest, so the digest
    # a commit first kept for a list is the one decks were saved with: taken out of digests.txt and
    # kept anew as the build advises, or made anew for an edited list, it is still that first one
    # that the list must match. (The build sees only the files as they are; the history tells.)
    root = pathlib.Path(__file__).resolve().parents[2]
    forms = "platform/managed/model/forms"
    shallow = subprocess.run(["git", "-C", str(root), "rev-parse", "--is-shallow-repository"], capture_output=True, text=True)
    if shallow.returncode != 0 or shallow.stdout.strip() != "false":
        pytest.skip("the history of the lists is not here: " + (shallow.stderr.strip() or "a shallow clone"))
    log = subprocess.run(["git", "-C", str(root), "log", "--reverse", "--format=", "-p", "--", f"{forms}/digests.txt"],
                         capture_output=True, text=True, check=True).stdout
    first = {}
    for line in log.splitlines():
        parts = line[1:].split()
        if line.startswith("+") and not line.startswith("+++") and len(parts) == 2 and parts[0].startswith("model-"):
            first.setdefault(parts[0], parts[1].lower())
    assert {"model-1.txt", "model-2.txt", "model-3.txt"} <= set(first)
    kept = {parts[0]: parts[1].lower() for parts in (line.split() for line in (root / forms / "digests.txt").read_text().splitlines())
            if len(parts) == 2 and parts[0].startswith("model-")}
    lists = {name: hashlib.sha256((root / forms / name).read_bytes().replace(b"\r\n", b"\n")).hexdigest()
             for name in first if (root / forms / name).exists()}
    assert {name: kept.get(name) for name in first} == first
    assert lists == first
