"""Fall-back and substitution rules as Python sees them: a fall-back rule's range and font names
(a sequence by index only), the collections of rules (length, indexing, slices, iteration,
membership), the substitution rule and its condition, the substitution record, and the
refusals of their converters and overload groups."""
import pytest

import probe
from interpreter_messages import missing_argument

PRELUDE = "import zelkor.zeduva as z\nfrom probe import attempt"

RULE = ['add_fall_back_fonts', 'to_array', 'clear', 'remove', 'remove_at', 'index_of', 'get_type',
        'range_start_index', 'range_end_index', 'count']
COLLECTION = ['contains', 'count', 'copy', 'add', 'remove', 'get_type', 'length', 'as_i_collection', 'as_i_enumerable']
NONE = "TypeError: type has no available constructor"


def test_the_types_as_python_sees_them(build):
    rule_parse = (f"TypeError: [\"{missing_argument('FontFallBackRule', 'start_index', 1)}\", "
                  f"\"{missing_argument('FontFallBackRule', 'start_index', 1)}\"]")
    subst_parse = (f"TypeError: [\"{missing_argument('FontSubstRule', 'source_font', 1)}\", "
                   f"\"{missing_argument('FontSubstRule', 'source_font', 1)}\"]")
    col = ['IColWrapper', 'IterableWrapper']
    assert probe.type_surfaces(build, [
        "FontFallBackRule", "IFontFallBackRule", "FontFallBackRulesCollection", "IFontFallBackRulesCollection",
        "FontSubstRule", "IFontSubstRule", "FontSubstRuleCollection", "IFontSubstRuleCollection",
        "FontSubstitutionInfo"]) == [
        f"object ['IFontFallBackRule'] True {rule_parse} {RULE}",
        f"object [] True {NONE} {RULE}",
        f"object ['IFontFallBackRulesCollection', '_{col[0]}', '_{col[1]}'] True FontFallBackRulesCollection {COLLECTION}",
        f"object ['_{col[0]}', '_{col[1]}'] True {NONE} {COLLECTION}",
        f"object ['IFontSubstRule'] True {subst_parse} "
        "['get_type', 'source_font', 'dest_font', 'replace_font_condition']",
        f"object [] True {NONE} ['get_type', 'source_font', 'dest_font', 'replace_font_condition']",
        f"object ['IFontSubstRuleCollection', '_{col[0]}', '_{col[1]}'] True FontSubstRuleCollection {COLLECTION}",
        f"object ['_{col[0]}', '_{col[1]}'] True {NONE} {COLLECTION}",
        f"object [] True TypeError: {missing_argument('FontSubstitutionInfo', 'origin_font_name', 1)} "
        "['get_type', 'original_font_name', 'substituted_font_name']",
    ]


def test_a_fall_back_rule_keeps_its_range_and_names(build):
    out = build.run(prelude=PRELUDE, code="""
        rule = z.FontFallBackRule(0x400, 0x4FF, "Times New Roman, Arial")
        print(rule.range_start_index, rule.range_end_index, rule.count, list(rule), rule[1], "Arial" in rule)
        rule.add_fall_back_fonts(font_name="Verdana")
        rule.add_fall_back_fonts(font_names=["Tahoma", "Arial"])
        print(list(rule.to_array()), list(rule.to_array(1, 2)), rule.index_of("Tahoma"), rule.index_of("None"))
        rule.remove("Arial"); rule.remove_at(0)
        rule.range_start_index, rule.range_end_index = 0, 2**32 - 1
        print(list(rule), rule.range_start_index, rule.range_end_index)
        rule.clear()
        print(list(rule), z.FontFallBackRule(1, 2, ["A", "B"]).count, z.FontFallBackRule(end_index=2, start_index=1, font_names="C")[0])
        # A single str is no array of names: it is refused, not read as its characters.
        for call in (lambda: rule.add_fall_back_fonts(font_names="ab"), lambda: rule[-1], lambda: rule[5], lambda: len(rule), lambda: rule[0:1],
                     lambda: z.FontFallBackRule(-1, 2, "A"), lambda: z.FontFallBackRule(1, 2, 3),
                     lambda: rule.to_array(start_index=0), lambda: setattr(rule, "range_start_index", 2**32),
                     lambda: delattr(rule, "range_end_index"), lambda: rule.to_array(5, 1)):
            print(attempt(call))
    """).stdout.splitlines()
    assert out == [
        "1024 1279 2 ['Times New Roman', 'Arial'] Arial True",
        "['Times New Roman', 'Arial', 'Verdana', 'Tahoma'] ['Arial', 'Verdana'] 3 -1",
        "['Verdana', 'Tahoma'] 0 4294967295",
        "[] 2 C",
        f"TypeError: [\"{missing_argument('add_fall_back_fonts', 'font_name', 1)}\", "
        "\"can't build Array value from 'str'\"]",
        "IndexError: list index out of range",
        "IndexError: list index out of range",
        "TypeError: object of type 'zelkor.zeduva.FontFallBackRule' has no len()",
        "TypeError: sequence index must be integer, not 'slice'",
        "TypeError: [\"can't convert negative int to unsigned\", \"can't convert negative int to unsigned\"]",
        "TypeError: [\"can't build String from 'int'\", \"can't build Array value from 'int'\"]",
        "TypeError: ['to_array() takes at most 0 keyword arguments (1 given)', "
        f"\"{missing_argument('to_array', 'count', 2)}\"]",
        "OverflowError: value too big to convert to 'UInt32'",
        "TypeError: can't delete the 'range_end_index' attribute of 'zelkor.zeduva.FontFallBackRule' objects",
        "RuntimeError: Proxy error(System.ArgumentException): Offset and length were out of bounds for the array or "
        "count is greater than the number of elements from index to the end of the source collection.",
    ]


def test_collections_of_rules(build):
    out = build.run(prelude=PRELUDE, code="""
        first, second = z.FontFallBackRule(1, 2, "A"), z.FontFallBackRule(3, 4, "B")
        rules = z.FontFallBackRulesCollection()
        rules.add(first); rules.add(source_rule=second)
        print(len(rules), rules.length, [r.range_start_index for r in rules], [r.range_start_index for r in rules[::-1]])
        print(type(rules[-1]).__name__, first in rules, rules.contains(second), type(rules + [1]).__name__,
              len(rules * 2), type(rules.as_i_collection).__name__, len(rules.copy()))
        rules.remove(target_rule=first)
        print([r.range_start_index for r in rules], rules[0:0])
        subst = z.FontSubstRuleCollection()
        arial, courier = z.FontData("Arial"), z.FontData("Courier")
        subst.add(z.FontSubstRule(arial, courier)); subst.add(value=z.FontSubstRule(courier, arial, z.FontSubstCondition.ALWAYS))
        print([(r.source_font.font_name, r.dest_font.font_name, r.replace_font_condition.name) for r in subst])
        print(type(subst[-1]).__name__, type(subst[-1].source_font).__name__, len(subst[0:5]))
        subst.remove(subst[0])
        print(len(subst))
        for call in (lambda: rules[5], lambda: rules["a"], lambda: rules.add("x"), lambda: subst.add(first),
                     lambda: subst.remove(value=1), lambda: rules.add(None)):
            print(attempt(call))
    """).stdout.splitlines()
    assert out == [
        "2 2 [1, 3] [3, 1]",
        "FontFallBackRule True True list 4 FontFallBackRulesCollection 2",
        "[3] []",
        "[('Arial', 'Courier', 'WHEN_INACCESSIBLE'), ('Courier', 'Arial', 'ALWAYS')]",
        "FontSubstRule FontData 2",
        "1",
        "IndexError: list index out of range",
        "TypeError: list indices must be integers or slices, not str",
        "TypeError: can't build IFontFallBackRule value from 'str'",
        "TypeError: can't build IFontSubstRule value from 'zelkor.zeduva.FontFallBackRule'",
        "TypeError: can't build IFontSubstRule value from 'int'",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'source_rule')",
    ]


def test_substitution_rules_and_records(build):
    out = build.run(prelude=PRELUDE, code="""
        arial, courier = z.FontData("Arial"), z.FontData("Courier")
        rule = z.FontSubstRule(arial, courier, font_subst_rule=z.FontSubstCondition.ALWAYS)
        print(rule.source_font == arial, rule.dest_font.font_name, type(rule.replace_font_condition).__name__,
              int(rule.replace_font_condition), [(n, m.value) for n, m in z.FontSubstCondition.__members__.items()])
        info = z.FontSubstitutionInfo(origin_font_name="Arial", subst_font_name="Courier")
        print(info.original_font_name, info.substituted_font_name, info == z.FontSubstitutionInfo("Arial", "Courier"))
        for call in (lambda: z.FontSubstRule(arial, courier, 1), lambda: z.FontSubstRule(arial, courier, replace_font_condition=1),
                     lambda: z.FontSubstRule("Arial", courier), lambda: z.FontSubstitutionInfo(original_font_name="a", subst_font_name="b"),
                     lambda: z.FontSubstitutionInfo(1, "b")):
            print(attempt(call))
    """).stdout.splitlines()
    assert out == [
        "True Courier FontSubstCondition 1 [('WHEN_INACCESSIBLE', 0), ('ALWAYS', 1)]",
        "Arial Courier True",
        "TypeError: ['FontSubstRule() takes at most 2 arguments (3 given)', "
        "\"can't build FontSubstCondition value from 'int'\"]",
        "TypeError: ['FontSubstRule() takes at most 2 arguments (3 given)', "
        f"\"{missing_argument('FontSubstRule', 'font_subst_rule', 3)}\"]",
        "TypeError: [\"can't build IFontData value from 'str'\", \"can't build IFontData value from 'str'\"]",
        f"TypeError: {missing_argument('FontSubstitutionInfo', 'origin_font_name', 1)}",
        "TypeError: can't build String from 'int'",
    ]


# (refused entries, outcome per type of NAMES): None where the type can be made, else (wrapper,
# entry, referenced)
FALL_BACK, SUBST = "WrpCs_IFontFal_EF4234D1", "WrpCs_IFontSub_1B832EB8"
HOST_CASES = [
    # A collection class consults its interface's own proxy after its own.
    ([(FALL_BACK, "call_000_Add")], [(FALL_BACK, "call_000_Add", True), None, None]),
    ([(SUBST, "call_000_Remove")], [None, (SUBST, "call_000_Remove", True), None]),
    ([("WrpCs_FontSubs_D2F55791", "btp_SqGetItem")], [None, ("WrpCs_FontSubs_D2F55791", "btp_SqGetItem", False), None]),
    # A rule class does not consult its interface.
    ([("WrpCs_IFontFal_6A982ACC", "get_Count")], [None, None, None]),
]


@pytest.mark.parametrize("refused, outcomes", HOST_CASES)
def test_host_states_ask_their_bindings(build, refused, outcomes):
    names = ["FontFallBackRulesCollection", "FontSubstRuleCollection", "FontFallBackRule"]
    assert probe.host_states(build, names, refused) == probe.binding_outcomes(outcomes)
