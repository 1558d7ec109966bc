using System;

namespace Zelkor.Zeduva.Theme
{
    /// <summary>
    /// The theme fonts: a face that text takes from the font scheme of its theme, named by a
    /// reference. "+mn-" names a minor (body) face and "+mj-" a major (heading) one; "lt", "ea" and
    /// "cs" its Latin, East Asian or complex-script face.
    /// </summary>
    internal static class ThemeFonts
    {
        private static readonly string[] References = { "+mn-lt", "+mn-ea", "+mn-cs", "+mj-lt", "+mj-ea", "+mj-cs" };

        /// <summary>The face that a theme font stands for among the faces of a font scheme (as
        /// <see cref="Of(IFonts, IFonts)"/> lists them, asked for only for a theme font); any other
        /// font, and a theme font whose face the scheme does not give, stands for itself.</summary>
        internal static IFontData Face(IFontData font, Func<IFontData[]> faces)
        {
            int index = font == null ? -1 : Array.IndexOf(References, font.FontName);
            return index >= 0 && faces()[index] is { } face ? face : font;
        }

        /// <summary>The fonts of a font scheme that a theme font takes its face from (the minor or
        /// the major ones) and which of their faces it is (see <see cref="Get"/>); no fonts for any
        /// other font, or for no scheme.</summary>
        internal static (IFonts Fonts, int Index) Slot(IFontData font, IFontScheme scheme)
        {
            int index = font == null || scheme == null ? -1 : Array.IndexOf(References, font.FontName);
            return index < 0 ? default : (index < 3 ? scheme.Minor : scheme.Major, index % 3);
        }

        /// <summary>The Latin (0), East Asian (1) or complex-script (2) face of theme fonts.</summary>
        internal static IFontData Get(IFonts fonts, int index) =>
            index switch { 0 => fonts.LatinFont, 1 => fonts.EastAsianFont, _ => fonts.ComplexScriptFont };

        internal static void Set(IFonts fonts, int index, IFontData face)
        {
            switch (index)
            {
                case 0: fonts.LatinFont = face; break;
                case 1: fonts.EastAsianFont = face; break;
                default: fonts.ComplexScriptFont = face; break;
            }
        }

        /// <summary>Whether the font is a reference to a theme font rather than a face.</summary>
        internal static bool IsReference(IFontData font) => font != null && Array.IndexOf(References, font.FontName) >= 0;

        /// <summary>The minor then the major Latin, East Asian and complex-script faces.</summary>
        internal static IFontData[] Of(IFonts minor, IFonts major) => new[]
        {
            minor?.LatinFont, minor?.EastAsianFont, minor?.ComplexScriptFont,
            major?.LatinFont, major?.EastAsianFont, major?.ComplexScriptFont,
        };

        internal static IFontData[] Of(IFontsEffectiveData minor, IFontsEffectiveData major) => new[]
        {
            minor?.LatinFont, minor?.EastAsianFont, minor?.ComplexScriptFont,
            major?.LatinFont, major?.EastAsianFont, major?.ComplexScriptFont,
        };
    }
}
