"""Font data as Python sees it: the class made from a face name, its interface, the factory and
its interface; names read back, equality by name, and the refusals of the font converter."""
import probe
from interpreter_messages import missing_argument

PRELUDE = "import zelkor.zeduva as z\nfrom probe import attempt"


def test_the_types_as_python_sees_them(build):
    none = "TypeError: type has no available constructor"
    parse = f"TypeError: {missing_argument(None, 'font_name', 1)}"
    assert probe.type_surfaces(build, ["FontData", "IFontData", "FontDataFactory", "IFontDataFactory"]) == [
        f"object ['IFontData'] True {parse.replace('function', 'FontData()')} ['get_font_name', 'get_type', 'font_name']",
        f"object [] True {none} ['get_font_name', 'get_type', 'font_name']",
        "object ['IFontDataFactory'] True FontDataFactory ['create_font_data', 'get_type']",
        f"object [] True {none} ['create_font_data', 'get_type']",
    ]


def test_names_compare_and_cross_as_fonts(build):
    out = build.run(prelude=PRELUDE, code="""
        arial = z.FontData("Arial")
        print(arial.font_name, arial.get_font_name(None), str(arial))
        print(arial == z.FontData("Arial"), arial != z.FontData("Courier"), hash(arial) == hash(z.FontData("Arial")))
        made = z.FontDataFactory().create_font_data("Verdana")
        print(type(made).__name__, made.font_name)
        # A font given to a character format comes back as the same font data.
        p = z.Presentation()
        shape = p.zeduva[0].shapes.add_auto_shape(z.ShapeType.RECTANGLE, 0, 0, 10, 10)
        shape.text_frame.text = "x"
        fmt = shape.text_frame.paragraphs[0].portions[0].portion_format
        fmt.latin_font = arial
        print(type(fmt.latin_font).__name__, fmt.latin_font == arial)
        for call in (lambda: z.FontData(font_name=42), lambda: z.FontData(None), lambda: setattr(fmt, "latin_font", "Arial"),
                     lambda: arial.get_font_name(), lambda: arial.get_font_name(1), lambda: setattr(arial, "font_name", "x"),
                     lambda: z.FontDataFactory("x")):
            print(attempt(call))
    """).stdout.splitlines()
    assert out == ["Arial Arial Arial", "True True True", "FontData Verdana", "FontData True",
        "TypeError: can't build String from 'int'",
        "RuntimeError: Proxy error(System.ArgumentNullException): Value cannot be null. (Parameter 'fontName')",
        "TypeError: can't build IFontData value from 'str'",
        f"TypeError: {missing_argument('get_font_name', 'theme', 1)}",
        "TypeError: can't build IThemeEffectiveData value from 'int'",
        "AttributeError: attribute 'font_name' of 'zelkor.zeduva.FontData' objects is not writable",
        "TypeError: FontDataFactory() takes at most 0 arguments (1 given)",
    ]
