"""A presentation's fonts manager: the faces its text uses, embedding and removing faces (by font
data or from the bytes of a font file), replacing a face by a face, a rule or rules, the
substitutions its rules make, the rule collections it keeps, and the overload groups' refusals."""
import struct

import probe
from interpreter_messages import missing_argument

PRELUDE = """
import zelkor.zeduva as z
from probe import attempt
E = z.export.EmbedFontCharacters
p = z.Presentation()
fm = p.fonts_manager
def text(face, words="hello"):
    shape = p.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10)
    shape.text_frame.text = words
    fmt = shape.text_frame.paragraphs[0].portions[0].portion_format
    fmt.latin_font = z.FontData(face)
    return fmt
def names(fonts):
    return [f.font_name for f in fonts]
"""


def font_file(family):
    """A font file with a naming table that holds one family name (Windows, UTF-16BE)."""
    name = family.encode("utf-16-be")
    table = struct.pack(">HHH", 0, 1, 18) + struct.pack(">HHHHHH", 3, 1, 0x409, 1, len(name), 0) + name
    return struct.pack(">IHHHH", 0x10000, 1, 16, 0, 0) + b"name" + struct.pack(">III", 0, 28, len(table)) + table


def test_the_type_as_python_sees_it(build):
    members = ['add_embedded_font', 'replace_font', 'get_fonts', 'get_substitutions', 'get_embedded_fonts',
               'remove_embedded_font', 'get_type', 'font_subst_rule_list', 'font_fall_back_rules_collection']
    none = "TypeError: type has no available constructor"
    assert probe.type_surfaces(build, ["FontsManager", "IFontsManager"]) == [
        f"object ['IFontsManager'] True {none} {members}", f"object [] True {none} {members}"]


def test_fonts_used_replaced_and_substituted(build):
    out = build.run(prelude=PRELUDE, code="""
        print(type(fm).__name__, type(fm.get_fonts()).__name__, len(fm.get_fonts()), list(fm.get_substitutions()))
        first, second = text("Arial"), text("Courier")
        second.east_asian_font = z.FontData("Arial")
        print(names(fm.get_fonts()))
        fm.replace_font(z.FontData("Arial"), dest_font=z.FontData("Verdana"))
        print(names(fm.get_fonts()), first.latin_font.font_name, second.east_asian_font.font_name)
        fm.replace_font(z.FontSubstRule(z.FontData("Courier"), z.FontData("Tahoma")))
        rules = z.FontSubstRuleCollection(); rules.add(z.FontSubstRule(z.FontData("Tahoma"), z.FontData("Georgia")))
        fm.replace_font(subst_rules=rules)
        print(names(fm.get_fonts()))
        # The kept rules say which used faces are substituted.
        kept = z.FontSubstRuleCollection(); kept.add(z.FontSubstRule(z.FontData("Verdana"), z.FontData("Arial")))
        fm.font_subst_rule_list = kept
        print(type(fm.font_subst_rule_list).__name__, len(fm.font_subst_rule_list),
              [(type(s).__name__, s.original_font_name, s.substituted_font_name) for s in fm.get_substitutions()])
        fall = z.FontFallBackRulesCollection(); fall.add(z.FontFallBackRule(0, 127, "Arial"))
        fm.font_fall_back_rules_collection = fall
        print(type(fm.font_fall_back_rules_collection).__name__, fm.font_fall_back_rules_collection[0].count)
        fm.font_subst_rule_list = None
        print(fm.font_subst_rule_list, list(fm.get_substitutions()))
    """).stdout.splitlines()
    assert out == [
        "FontsManager _ArrayWrapper_C0C7FC3A 0 []",
        "['Arial', 'Courier']",
        "['Verdana', 'Courier'] Verdana Verdana",
        "['Verdana', 'Georgia']",
        "FontSubstRuleCollection 1 [('FontSubstitutionInfo', 'Verdana', 'Arial')]",
        "FontFallBackRulesCollection 1",
        "None []",
    ]


def test_the_faces_in_effect_through_the_text_styles_are_in_use(build):
    out = build.run(prelude=PRELUDE, code="""
        shape = p.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10)
        shape.text_frame.text = "plain"
        print(names(fm.get_fonts()))
        p.default_text_style.get_level(0).default_portion_format.latin_font = z.FontData("Verdana")
        other = p.masters[0].other_style.get_level(0).default_portion_format
        other.complex_script_font = z.FontData("Tahoma")
        print(names(fm.get_fonts()))
        # The nearer style wins for its script; the paragraph's own format is nearer still.
        other.latin_font = z.FontData("Georgia")
        shape.text_frame.paragraphs[0].paragraph_format.default_portion_format.east_asian_font = z.FontData("MS Gothic")
        print(names(fm.get_fonts()))
        text("Arial")
        print(names(fm.get_fonts()))
        # A replaced face is replaced where the text takes it from.
        fm.replace_font(z.FontData("Georgia"), z.FontData("Courier"))
        print(names(fm.get_fonts()), other.latin_font.font_name)
        # Text that names no face anywhere shows the theme's minor face, where the theme gives one.
        p.master_theme.font_scheme.minor.east_asian_font = z.FontData("SimSun")
        shape.text_frame.paragraphs[0].paragraph_format.default_portion_format.east_asian_font = None
        print(names(fm.get_fonts()))
    """).stdout.splitlines()
    assert out == ["[]", "['Verdana', 'Tahoma']", "['Georgia', 'MS Gothic', 'Tahoma']",
                   "['Georgia', 'MS Gothic', 'Tahoma', 'Arial']", "['Courier', 'MS Gothic', 'Tahoma', 'Arial'] Courier",
                   "['Courier', 'SimSun', 'Tahoma', 'Arial']"]


def test_embedded_fonts(build):
    out = build.run(prelude=PRELUDE, code=f"""
        fm.add_embedded_font(z.FontData("Arial"), E.ALL)
        fm.add_embedded_font(font_data={font_file("Open Face")!r}, embed_font_rule=E.ONLY_USED)
        fm.add_embedded_font(memoryview(bytearray({font_file("Arial")!r})), E.ALL)
        print(names(fm.get_embedded_fonts()), names(fm.get_fonts()))
        fm.remove_embedded_font(z.FontData("Arial"))
        print(names(fm.get_embedded_fonts()))
        print(attempt(lambda: fm.add_embedded_font(b"not a font", E.ALL)))
    """).stdout.splitlines()
    assert out == [
        "['Arial', 'Open Face'] ['Arial', 'Open Face']",
        "['Open Face']",
        "RuntimeError: Proxy error(System.ArgumentException): The data is not a font file with a family name.",
    ]


def test_the_embedded_faces_and_rules_come_back_with_the_saved_deck(build):
    out = build.run(prelude=PRELUDE, code=f"""
        import io
        text("Arial")
        fm.add_embedded_font(font_data={font_file("Open Face")!r}, embed_font_rule=E.ONLY_USED)
        kept = z.FontSubstRuleCollection(); kept.add(z.FontSubstRule(z.FontData("Arial"), z.FontData("Tahoma")))
        fm.font_subst_rule_list = kept
        fall = z.FontFallBackRulesCollection(); fall.add(z.FontFallBackRule(0, 127, "Arial"))
        fm.font_fall_back_rules_collection = fall
        data = io.BytesIO()
        p.save(data, z.export.SaveFormat.PPTX)
        q = z.PresentationFactory.instance.read_presentation(data.getvalue()).fonts_manager
        print(names(q.get_embedded_fonts()), names(q.get_fonts()), len(q.font_fall_back_rules_collection),
              [(s.original_font_name, s.substituted_font_name) for s in q.get_substitutions()])
    """).stdout.splitlines()
    assert out == ["['Open Face'] ['Arial', 'Open Face'] 1 [('Arial', 'Tahoma')]"]


def test_refusals_of_the_overload_groups(build):
    out = build.run(prelude=PRELUDE, code="""
        font = z.FontData("Arial")
        rules = z.FontSubstRuleCollection()
        for call in (lambda: fm.add_embedded_font("Arial", E.ALL), lambda: fm.add_embedded_font(font, 1),
                     lambda: fm.add_embedded_font(font_data=font), lambda: fm.add_embedded_font(None, E.ALL),
                     lambda: fm.replace_font("Arial"), lambda: fm.replace_font(None), lambda: fm.replace_font(rules),
                     lambda: fm.remove_embedded_font(1), lambda: setattr(fm, "font_subst_rule_list", []),
                     lambda: setattr(fm, "font_fall_back_rules_collection", rules),
                     lambda: delattr(fm, "font_subst_rule_list"), lambda: z.FontsManager()):
            print(attempt(call))
    """).stdout.splitlines()
    null = "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null."
    assert out == [
        "TypeError: [\"can't build IFontData value from 'str'\", \"can't build byte[] from 'str'\"]",
        "TypeError: [\"can't build EmbedFontCharacters value from 'int'\", "
        "\"can't build byte[] from 'zelkor.zeduva.FontData'\"]",
        f"TypeError: [\"{missing_argument('add_embedded_font', 'embed_font_rule', 2)}\", "
        "\"can't build byte[] from 'zelkor.zeduva.FontData'\"]",
        f"{null} (Parameter 'font_data')",
        "TypeError: [\"can't build IFontData value from 'str'\", "
        "\"can't build IFontSubstRule value from 'str'\", \"can't build IFontSubstRuleCollection value from 'str'\"]",
        f"{null} (Parameter 'subst_rule')",
        "None",
        "TypeError: can't build IFontData value from 'int'",
        "TypeError: can't build IFontSubstRuleCollection value from 'list'",
        "TypeError: can't build IFontFallBackRulesCollection value from 'zelkor.zeduva.FontSubstRuleCollection'",
        "TypeError: can't delete the 'font_subst_rule_list' attribute of 'zelkor.zeduva.FontsManager' objects",
        "TypeError: type has no available constructor",
    ]


def test_a_face_given_by_the_theme_is_replaced_in_the_font_schemes_in_effect(build):
    # Verdana comes from font schemes only: the master theme's (minor Latin and complex script,
    # major Latin and East Asian, which the master's title style names), a slide's override copy
    # of it, and the own theme of a master brought with a slide from another deck. Each form of
    # replace_font gives Calibri to every slot in use; the minor East Asian Arial stays, and so
    # does the brought master's major Verdana, which no text there names.
    out = build.run(prelude=PRELUDE, code="""
        from decks import reloaded
        V, C = z.FontData("Verdana"), z.FontData("Calibri")
        def themed(deck):
            fs = deck.master_theme.font_scheme
            fs.minor.latin_font = fs.minor.complex_script_font = fs.major.latin_font = fs.major.east_asian_font = V
            fs.minor.east_asian_font = z.FontData("Arial")
            return deck
        def faces(f):
            return tuple(x and x.font_name for x in (f.latin_font, f.east_asian_font, f.complex_script_font))
        def shown(deck):
            print(names(deck.fonts_manager.get_fonts()))
            for s in deck.zeduva:
                fs = s.create_theme_effective().font_scheme
                print(" ", faces(fs.minor), faces(fs.major),
                      [faces(shape.text_frame.paragraphs[0].portions[0].portion_format.get_effective())
                       for shape in list(s.shapes)[:2]])
        rules = z.FontSubstRuleCollection(); rules.add(z.FontSubstRule(V, C, z.FontSubstCondition.ALWAYS))
        for replace in (lambda fm: fm.replace_font(V, C), lambda fm: fm.replace_font(z.FontSubstRule(V, C)),
                        lambda fm: fm.replace_font(rules)):
            p = themed(z.Presentation())
            title = p.masters[0].title_style.get_level(0).default_portion_format
            title.latin_font, title.east_asian_font = z.FontData("+mj-lt"), z.FontData("+mj-ea")
            p.zeduva.add_empty_slide(p.layout_zeduva.get_by_type(z.SlideLayoutType.TITLE)) \\
                .theme_manager.override_theme.init_font_scheme()
            p.zeduva.add_clone(themed(z.Presentation()).zeduva[0])
            for s in p.zeduva:
                s.shapes[0].text_frame.text, s.shapes[1].text_frame.text = "Title", "Body"
            print(names(p.fonts_manager.get_fonts()))
            replace(p.fonts_manager)
            shown(p)
            shown(reloaded(p))
    """).stdout.splitlines()
    title, body = "('Calibri', 'Calibri', 'Calibri')", "('Calibri', 'Arial', 'Calibri')"
    replaced = ["['Calibri', 'Arial']",
                f"  {body} ('Calibri', 'Calibri', None) [{title}, {body}]",
                f"  {body} ('Calibri', 'Calibri', None) [{title}, {body}]",
                f"  {body} ('Verdana', 'Verdana', None) [{body}, {body}]"]
    assert out == (["['Verdana', 'Arial']"] + replaced * 2) * 3


def test_a_hidden_face_is_replaced_too(build):
    # The run's own Arial hides the paragraph's Verdana and the theme's minor Verdana under it:
    # both are replaced, so Verdana does not come back once the nearer faces go.
    out = build.run(prelude=PRELUDE, code="""
        run = text("Arial")
        paragraph = p.zeduva[0].shapes[-1].text_frame.paragraphs[0].paragraph_format.default_portion_format
        paragraph.latin_font = p.master_theme.font_scheme.minor.latin_font = z.FontData("Verdana")
        fm.replace_font(z.FontData("Verdana"), z.FontData("Calibri"))
        print(names(fm.get_fonts()), paragraph.latin_font.font_name, p.master_theme.font_scheme.minor.latin_font.font_name)
        run.latin_font = paragraph.latin_font = None
        print(names(fm.get_fonts()))
    """).stdout.splitlines()
    assert out == ["['Arial'] Calibri Calibri", "['Calibri']"]
