"""The font interfaces used as themselves: font sources, a substitution rule and a rule collection
and a presentation's fonts manager seen through their interface wrappers (`_cast_to`), what they
set and read back and what the class objects then show, the interfaces' cast built-ins and host
states, and the characters-to-embed enumeration of zelkor.zeduva.export."""
import pytest

import probe

PRELUDE = """
import zelkor.zeduva as z
from probe import attempt
E = z.export.EmbedFontCharacters
def names(fonts):
    return [f.font_name for f in fonts]
def rule(source, dest, *condition):
    return z.FontSubstRule(z.FontData(source), z.FontData(dest), *condition)
"""


def test_font_sources_set_and_read_through_the_interface(build):
    out = build.run(prelude=PRELUDE, code="""
        made = z.FontSources()
        sources = z.IFontSources._cast_to(made).value
        print(type(sources).__name__, sources.font_folders, sources.memory_fonts)
        sources.font_folders = ("/fonts", "/more")
        sources.memory_fonts = [b"one", bytearray(b"two")]
        print(type(sources.font_folders).__name__, list(sources.font_folders), [bytes(f) for f in sources.memory_fonts])
        print(list(made.font_folders), [bytes(f) for f in made.memory_fonts])
        # Load options take the interface object and give back the class.
        options = z.LoadOptions()
        options.document_level_font_sources = sources
        print(type(options.document_level_font_sources).__name__, list(options.document_level_font_sources.font_folders))
        sources.font_folders = made.font_folders
        for call in (lambda: setattr(sources, "font_folders", 3), lambda: setattr(sources, "memory_fonts", ["x"]),
                     lambda: delattr(sources, "memory_fonts"), lambda: setattr(options, "document_level_font_sources", []),
                     lambda: z.IFontSources._reinterpret_obj(made)):
            print(attempt(call))
        sources.memory_fonts = None
        print(list(sources.font_folders), sources.memory_fonts, made.memory_fonts)
    """).stdout.splitlines()
    assert out == [
        "IFontSources None None",
        "_ArrayWrapper_CBE911FC ['/fonts', '/more'] [b'one', b'two']",
        "['/fonts', '/more'] [b'one', b'two']",
        "FontSources ['/fonts', '/more']",
        "TypeError: can't build Array value from 'int'",
        "TypeError: can't build byte[] from 'str'",
        "TypeError: can't delete the 'memory_fonts' attribute of 'zelkor.zeduva.IFontSources' objects",
        "TypeError: can't build IFontSources value from 'list'",
        "TypeError: cannot convert from  'zelkor.zeduva.FontSources' to 'zelkor.zeduva.IFontSources'",
        "['/fonts', '/more'] None None",
    ]


def test_rules_and_their_collection_through_the_interfaces(build):
    out = build.run(prelude=PRELUDE, code="""
        always = z.IFontSubstRule._cast_to(rule("Arial", "Verdana", z.FontSubstCondition.ALWAYS)).value
        print(type(always).__name__, type(always.source_font).__name__, always.source_font.font_name,
              always.dest_font.font_name, always.replace_font_condition.name)
        made = z.FontSubstRuleCollection()
        rules = z.IFontSubstRuleCollection._cast_to(made).value
        rules.add(always)
        rules.add(value=rule("Courier", "Consolas"))
        rules.add(rule("Tahoma", "Georgia"))
        n = len(rules)
        print(type(rules).__name__, n, rules.length, len(made), type(rules[0]).__name__, rules[-1].source_font.font_name,
              [r.dest_font.font_name for r in rules], [r.source_font.font_name for r in rules[1:]], len(rules[:]))
        print(always in rules, rules.contains(always), rules.count(always), len(rules + [1]), len(rules.copy()),
              type(rules.as_i_collection).__name__, type(rules.as_i_enumerable).__name__)
        for call in (lambda: rules[n], lambda: rules[-n - 1], lambda: rules[2**40], lambda: rules["0"],
                     lambda: rules.add("Arial"), lambda: rules.remove(3), lambda: setattr(always, "dest_font", None),
                     lambda: z.IFontSubstRuleCollection()):
            print(attempt(call))
        rules.remove(always)
        print([r.source_font.font_name for r in made], rules[0].replace_font_condition.name)
    """).stdout.splitlines()
    assert out == [
        "IFontSubstRule FontData Arial Verdana ALWAYS",
        "IFontSubstRuleCollection 3 3 3 FontSubstRule Tahoma ['Verdana', 'Consolas', 'Georgia'] ['Courier', 'Tahoma'] 3",
        "True True 1 4 3 FontSubstRuleCollection FontSubstRuleCollection",
        "IndexError: list index out of range",
        "IndexError: list index out of range",
        "IndexError: list index out of range",
        "TypeError: list indices must be integers or slices, not str",
        "TypeError: can't build IFontSubstRule value from 'str'",
        "TypeError: can't build IFontSubstRule value from 'int'",
        "AttributeError: attribute 'dest_font' of 'zelkor.zeduva.IFontSubstRule' objects is not writable",
        "TypeError: type has no available constructor",
        "['Courier', 'Tahoma'] WHEN_INACCESSIBLE",
    ]


def test_the_fonts_manager_through_its_interface(build):
    out = build.run(prelude=PRELUDE, code="""
        p = z.Presentation()
        fm = z.IFontsManager._cast_to(p.fonts_manager).value
        for face in ("Arial", "Courier"):
            shape = p.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10)
            shape.text_frame.text = face
            shape.text_frame.paragraphs[0].portions[0].portion_format.latin_font = z.FontData(face)
        print(type(fm).__name__, type(fm.get_fonts()).__name__, names(fm.get_fonts()), names(fm.get_embedded_fonts()))
        # Embedded fonts added and removed; the bytes overload reads the font file's family name.
        fm.add_embedded_font(z.FontData("Open Face"), E.ALL)
        fm.add_embedded_font(font_data=z.FontData("Arial"), embed_font_rule=E.ONLY_USED)
        print(attempt(lambda: fm.add_embedded_font(b"not a font", E.ALL)))
        fm.remove_embedded_font(z.FontData("Arial"))
        print(names(fm.get_embedded_fonts()), names(p.fonts_manager.get_embedded_fonts()), names(fm.get_fonts()))
        # Fonts replaced by a font, by a rule and by rules, each given through its interface.
        fm.replace_font(z.FontData("Arial"), z.FontData("Verdana"))
        fm.replace_font(z.IFontSubstRule._cast_to(rule("Courier", "Tahoma")).value)
        rules = z.IFontSubstRuleCollection._cast_to(z.FontSubstRuleCollection()).value
        rules.add(rule("Tahoma", "Georgia"))
        fm.replace_font(rules)
        print(names(fm.get_fonts()))
        # The kept rules, set through the interface, say which used faces are substituted.
        kept = z.IFontSubstRuleCollection._cast_to(z.FontSubstRuleCollection()).value
        kept.add(rule("Verdana", "Arial"))
        fm.font_subst_rule_list = kept
        fall = z.FontFallBackRulesCollection(); fall.add(z.FontFallBackRule(0, 127, "Arial"))
        fm.font_fall_back_rules_collection = fall
        print(type(fm.font_subst_rule_list).__name__, len(p.fonts_manager.font_subst_rule_list),
              [(type(s).__name__, s.original_font_name, s.substituted_font_name) for s in fm.get_substitutions()],
              type(fm.font_fall_back_rules_collection).__name__)
        font = z.FontData("Arial")
        for call in (lambda: fm.add_embedded_font(font, 1), lambda: fm.replace_font("Arial"),
                     lambda: fm.replace_font(None), lambda: setattr(fm, "font_subst_rule_list", [kept[0]]),
                     lambda: delattr(fm, "font_fall_back_rules_collection"), lambda: z.IFontsManager()):
            print(attempt(call))
        print(len(fm.font_subst_rule_list), fm.font_fall_back_rules_collection[0].count)
    """).stdout.splitlines()
    assert out == [
        "IFontsManager _ArrayWrapper_C0C7FC3A ['Arial', 'Courier'] []",
        "RuntimeError: Proxy error(System.ArgumentException): The data is not a font file with a family name.",
        "['Open Face'] ['Open Face'] ['Arial', 'Courier', 'Open Face']",
        "['Verdana', 'Georgia', 'Open Face']",
        "FontSubstRuleCollection 1 [('FontSubstitutionInfo', 'Verdana', 'Arial')] FontFallBackRulesCollection",
        "TypeError: [\"can't build EmbedFontCharacters value from 'int'\", "
        "\"can't build byte[] from 'zelkor.zeduva.FontData'\"]",
        "TypeError: [\"can't build IFontData value from 'str'\", "
        "\"can't build IFontSubstRule value from 'str'\", \"can't build IFontSubstRuleCollection value from 'str'\"]",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'subst_rule')",
        "TypeError: can't build IFontSubstRuleCollection value from 'list'",
        "TypeError: can't delete the 'font_fall_back_rules_collection' attribute of 'zelkor.zeduva.IFontsManager' objects",
        "TypeError: type has no available constructor",
        "1 1",
    ]


def test_the_loader_interface_offers_its_cast_built_ins_only(build):
    out = build.run(prelude=PRELUDE, code="""
        L = z.IFontsLoader
        print([n for n in vars(L) if not n.startswith("__")][:7], type(L._type_of()).__name__,
              L._is_assignable(z.FontSources()), L._cast_to(z.FontSources()).value, L._cast_as(None).value)
        print(attempt(L), attempt(lambda: L._reinterpret_obj(z.FontSources())), z.FontsLoader._additional_interfaces)
    """).stdout.splitlines()
    assert out == [
        "['get_type', '_type_of', '_cast_to', '_cast_from', '_reinterpret_obj', '_cast_as', '_is_assignable'] Type "
        "False None None",
        "TypeError: type has no available constructor "
        "TypeError: cannot convert from  'zelkor.zeduva.FontSources' to 'zelkor.zeduva.IFontsLoader' "
        "{<class 'zelkor.zeduva.IFontsLoader'>}",
    ]


def test_the_characters_to_embed(build):
    out = build.run(prelude=PRELUDE + "import probe", code="""
        print(vars(z.export)["EmbedFontCharacters"] is E, E.__name__, E.__mro__[1].__name__,
              [(m.name, m.value) for m in (E.ONLY_USED, E.ALL)])
        for value in (E.ALL, E.ONLY_USED, 1, z.FontSubstCondition.ALWAYS, None):
            print(attempt(lambda: probe.enum_to_clr(z, "8273AD6C", "EmbedFontCharacters", "i", value)))
    """)
    assert out.stdout.splitlines() == [
        "True EmbedFontCharacters IntFlag [('ONLY_USED', 0), ('ALL', 1)]",
        "1 1", "1 0",
        "TypeError: can't build EmbedFontCharacters value from 'int'",
        "TypeError: can't build EmbedFontCharacters value from 'FontSubstCondition'",
        "TypeError: can't build EmbedFontCharacters value from 'NoneType'",
    ]


SOURCES, RULE, RULES = "WrpCs_IFontSou_8EB0D5FC", "WrpCs_IFontSub_95D6E395", "WrpCs_IFontSub_1B832EB8"
LOADER, MANAGER = "WrpCs_IFontsLo_A2A164BC", "WrpCs_IFontsMa_60096FB6"


@pytest.mark.parametrize("refused, outcomes", [
    ([(SOURCES, "set_MemoryFonts")], [(SOURCES, "set_MemoryFonts", False), None, None, None, None, None]),
    ([(RULE, "get_ReplaceFontCondition")], [None, (RULE, "get_ReplaceFontCondition", False), None, None, None, None]),
    # The class's shared upcasts call the interface's entries: its host state asks that binding last.
    ([(RULES, "get_AsIEnumerable")],
     [None, None, (RULES, "get_AsIEnumerable", False), (RULES, "get_AsIEnumerable", True), None, None]),
    ([(LOADER, "btp_CastAs")], [None, None, None, None, (LOADER, "btp_CastAs", False), None]),
    ([(MANAGER, "call_001_ReplaceFont")], [None, None, None, None, None, (MANAGER, "call_001_ReplaceFont", False)]),
])
def test_host_states_ask_their_bindings(build, refused, outcomes):
    assert probe.host_states(build, ["IFontSources", "IFontSubstRule", "IFontSubstRuleCollection",
                                     "FontSubstRuleCollection", "IFontsLoader", "IFontsManager"], refused) == \
        probe.binding_outcomes(outcomes)
