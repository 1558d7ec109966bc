"""The bullet of a paragraph: the bullet format class, its interface and its effective view as
Python sees them, what is set is read back and shows in the effective view (with defaults where
the format says nothing), the refusals of the character, height, start number and flag setters
before the managed side is called, and a refused binding of the interface."""
import probe

PRELUDE = """
import ctypes, probe
from probe import attempt, Out, recorded
import zelkor.zeduva as z
def _probe(name, *argtypes):
    return probe.managed(name, ctypes.c_int, *argtypes, ctypes.POINTER(Out), cls="Zelkor.WrpGen.Testing.TextFormatsProbe")
_bullet, _font = _probe("Bullet", ctypes.c_int), _probe("Font", ctypes.c_char_p)
colour = probe.managed("Colour", None, ctypes.c_int, cls="Zelkor.WrpGen.Testing.TextFormatsProbe")
def handed(make, declared, *args):
    return probe.handed(make, declared, *args)
def bullet(which=0): return handed(_bullet, z.IBulletFormat, which)
def font(name): return handed(_font, z.IFontData, name.encode())
def entries(call):
    return probe.calls(call, form="member")
"""


def test_the_types_as_python_sees_them(build):
    out = build.run(prelude=PRELUDE, code="""
        probe.print_surfaces(z.BulletFormat, z.IBulletFormat, z.IBulletFormatEffectiveData)
        print(type(bullet(0)).__name__, type(bullet(1)).__name__, type(bullet().get_effective()).__name__)
        print(attempt(lambda: z.BulletFormat._reinterpret_obj(1)))
        print(attempt(lambda: z.IBulletFormat._reinterpret_obj(1)))
        print(attempt(lambda: z.IBulletFormatEffectiveData._reinterpret_obj(1)))
    """).stdout.splitlines()
    none = "TypeError: type has no available constructor"
    sets = ["IBulletFormat", "IPresentationComponent", "ISlideComponent"]
    methods = ["apply_default_paragraph_indents_shifts", "get_effective", "get_type"]
    assert out == [
        f"BulletFormat PVIObject {[sets, sets]} {none}",
        str(methods + ["type", "char", "font", "height", "color", "numbered_bullet_start_with", "numbered_bullet_style",
                       "is_bullet_hard_color", "is_bullet_hard_font", "picture", "slide", "presentation"]),
        f"IBulletFormat object [[], []] {none}",
        str(methods + ["type", "char", "font", "height", "color", "picture", "numbered_bullet_start_with",
                       "numbered_bullet_style", "is_bullet_hard_color", "is_bullet_hard_font"]),
        f"IBulletFormatEffectiveData object [[], []] {none}",
        str(["get_type", "type", "char", "actual_bullet_value", "font", "height", "numbered_bullet_start_with",
             "numbered_bullet_style", "color", "is_bullet_hard_color", "is_bullet_hard_font", "picture", "fill_format"]),
        "BulletFormat IBulletFormat IBulletFormatEffectiveData",
        "TypeError: _reinterpret_obj() expects a .Net Object argument, got a int object",
        "TypeError: cannot convert from  'int' to 'zelkor.zeduva.IBulletFormat'",
        "TypeError: cannot convert from  'int' to 'zelkor.zeduva.IBulletFormatEffectiveData'",
    ]


def test_what_is_set_is_read_back_and_takes_effect(build):
    # Through the class and through the interface alike: a new bullet says nothing and its
    # effective view gives the defaults; what is set shows in both, and the effective view is
    # read when it is asked for.
    out = build.run(prelude=PRELUDE, code="""
        B, S, N = z.BulletType, z.NumberedBulletStyle, z.NullableBool
        names = ["type", "char", "height", "numbered_bullet_start_with", "numbered_bullet_style",
                 "is_bullet_hard_color", "is_bullet_hard_font", "font"]
        def show(x, *more):
            return [str(v) if isinstance(v, (z.IFontData, float)) else repr(v) for v in (getattr(x, n) for n in names + list(more))]
        for which in (0, 1):
            b = bullet(which)
            print(show(b), type(b.color).__name__, type(b.picture).__name__)
            e = b.get_effective()
            print(show(e, "actual_bullet_value", "color"), type(e.picture).__name__, e.fill_format)
            b.type, b.char, b.height, b.font = B.SYMBOL, "\\u25aa", 12, font("Wingdings")
            b.is_bullet_hard_color, b.is_bullet_hard_font = N.TRUE, N.FALSE
            colour(0x7F00FF00)
            print(show(b))
            print(show(b.get_effective(), "actual_bullet_value", "color"), show(e)[0])
            b.type, b.numbered_bullet_start_with, b.numbered_bullet_style = B.NUMBERED, -7, S.BULLET_HINDI_ALPHA_1_PERIOD
            print(show(b.get_effective(), "actual_bullet_value")[3:5], b.get_effective().actual_bullet_value)
            print(entries(b.apply_default_paragraph_indents_shifts))
    """).stdout.splitlines()
    unset = ("['<BulletType.NOT_DEFINED: -1>', \"'\\\\x00'\", 'nan', '1', '<NumberedBulletStyle.NOT_DEFINED: -1>', "
             "'<NullableBool.NOT_DEFINED: -1>', '<NullableBool.NOT_DEFINED: -1>', 'None'] ColorFormat Picture")
    defaults = ("['<BulletType.NONE: 0>', \"'•'\", '100.0', '1', '<NumberedBulletStyle.BULLET_ARABIC_PERIOD: 3>', "
                "'False', 'False', 'None', \"''\", 'Color(argb=0x00000000)'] IPictureEffectiveData None")
    set_ = ("['<BulletType.SYMBOL: 1>', \"'▪'\", '12.0', '1', '<NumberedBulletStyle.NOT_DEFINED: -1>', "
            "'<NullableBool.TRUE: 1>', '<NullableBool.FALSE: 0>', 'Wingdings']")
    in_effect = ("['<BulletType.SYMBOL: 1>', \"'▪'\", '12.0', '1', '<NumberedBulletStyle.BULLET_ARABIC_PERIOD: 3>', "
                 "'True', 'False', 'Wingdings', \"'▪'\", 'Color(argb=0x7F00FF00)'] <BulletType.NONE: 0>")
    # (a number written in the style's form: a script without numerals of its own here writes digits)
    numbered = "['-7', '<NumberedBulletStyle.BULLET_HINDI_ALPHA_1_PERIOD: 40>'] -7."
    applied = ("(None, ['call_000_ApplyDefaultParagraphIndentsShifts()'])")
    assert out == [unset, defaults, set_, in_effect, numbered, applied] * 2


def test_a_picture_bullet_keeps_its_image_and_shows_it_in_effect(build):
    out = build.run(prelude=PRELUDE, code="""
        image = z.Presentation().images.add_image(bytes.fromhex("89504e470d0a1a0a0000000d49484452000000030000000208060000"))
        b = bullet()
        print(b.picture.image, repr(b.picture.link_path_long), repr(b.get_effective().picture.link_path_long))
        b.picture.image, b.picture.link_path_long = image, "bullet.png"
        e = b.get_effective().picture
        print(b.picture.image == image, e.image == image, e.link_path_long, e.image.width, e.image.height)
    """).stdout.splitlines()
    assert out == ["None '' ''", "True True bullet.png 3 2"]


def test_setters_refuse_before_the_managed_side(build):
    out = build.run(prelude=PRELUDE, code="""
        b = bullet()
        for name, value in [("char", "*"), ("char", "ab"), ("char", ""), ("char", "\\U0001F600"), ("char", None),
                            ("height", 12), ("height", True),
                            ("numbered_bullet_start_with", 32767), ("numbered_bullet_start_with", -32768),
                            ("numbered_bullet_start_with", 32768), ("numbered_bullet_start_with", -32769),
                            ("numbered_bullet_start_with", True), ("numbered_bullet_start_with", 1.0),
                            ("is_bullet_hard_color", z.NullableBool.TRUE), ("is_bullet_hard_color", True),
                            ("type", 1), ("numbered_bullet_style", z.BulletType.NONE),
                            ("font", None), ("font", "Arial")]:
            result, names = entries(lambda: setattr(b, name, value))
            print(name, result, names)
        print(repr(b.char), b.height, b.numbered_bullet_start_with, repr(b.is_bullet_hard_color),
              b.get_effective().is_bullet_hard_color)
        def delete(): del b.height
        print(attempt(delete), "|", attempt(lambda: setattr(b, "color", None)), "|",
              attempt(lambda: setattr(b.get_effective(), "char", "x")))
        result, names = entries(lambda: b.get_effective(1))
        print(result.split(":")[0], names)
    """).stdout.splitlines()
    assert out == [
        "char None ['set_Char(Char)']",
        "char TypeError: string must contain one UTF-16 code unit []",
        "char TypeError: string must contain one UTF-16 code unit []",
        "char TypeError: string must contain one UTF-16 code unit []",
        "char TypeError: can't build Char from 'NoneType' []",
        "height None ['set_Height(Single)']",
        "height TypeError: can't build 'Single' from 'bool' []",
        "numbered_bullet_start_with None ['set_NumberedBulletStartWith(Int16)']",
        "numbered_bullet_start_with None ['set_NumberedBulletStartWith(Int16)']",
        "numbered_bullet_start_with OverflowError: value too big to convert to 'Int16' []",
        "numbered_bullet_start_with OverflowError: value too small to convert to 'Int16' []",
        "numbered_bullet_start_with TypeError: can't build 'Int16' from 'bool' []",
        "numbered_bullet_start_with TypeError: can't build 'Int16' from 'float' []",
        "is_bullet_hard_color None ['set_IsBulletHardColor(NullableBool.TRUE)']",
        "is_bullet_hard_color TypeError: can't build NullableBool value from 'bool' []",
        "type TypeError: can't build BulletType value from 'int' []",
        "numbered_bullet_style TypeError: can't build NumberedBulletStyle value from 'BulletType' []",
        "font None ['set_Font(null)']",
        "font TypeError: can't build IFontData value from 'str' []",
        "'*' 12.0 -32768 <NullableBool.TRUE: 1> True",
        "TypeError: can't delete the 'height' attribute of 'zelkor.zeduva.BulletFormat' objects | "
        "AttributeError: attribute 'color' of 'zelkor.zeduva.BulletFormat' objects is not writable | "
        "AttributeError: attribute 'char' of 'zelkor.zeduva.IBulletFormatEffectiveData' objects is not writable",
        "TypeError []",
    ]


def test_the_effective_colour_record_arrives_cleared(build):
    # The colour record lies on the getter's stack: were it not cleared before the managed getter
    # fills it, a read after one of a set colour would find that colour's bytes in it.
    out = build.run(prelude=PRELUDE, code="""
        b = bullet()
        e = b.get_effective()
        colour(-1)
        print(recorded(lambda: [b.get_effective().color, e.color, e.color], prefix="out "))
    """).stdout.splitlines()
    assert out == ["([Color(argb=0xFFFFFFFF), Color(argb=0x00000000), Color(argb=0x00000000)], "
                   + str(["out " + "00" * 8] * 3) + ")"]


def test_a_refused_interface_binding_leaves_the_class_working(build):
    out = build.run(prelude=PRELUDE, code="""
        b = bullet(0)
        b.height = 50
        print(b.height, b.get_effective().height)
        try:
            bullet(1)
        except TypeError as e:
            print(probe.chain(e))
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE="WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_IBulletF_16AAD77F.get_Picture")
    ).stdout.splitlines()
    assert out == ["50.0 50.0"] + probe.binding_outcomes([("WrpCs_IBulletF_16AAD77F", "get_Picture", False)])
