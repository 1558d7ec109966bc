namespace Zelkor.Zeduva.Theme
{
    public partial class FontScheme
    {
        /// <summary>A scheme of the same name and fonts, with font sets of its own.</summary>
        internal static FontScheme Copy(IFontScheme source)
        {
            var copy = new FontScheme { Name = source.Name };
            CopyFonts(source.Minor, copy.Minor);
            CopyFonts(source.Major, copy.Major);
            return copy;
        }

        private static void CopyFonts(IFonts from, IFonts to)
        {
            if (from == null) return;
            to.LatinFont = from.LatinFont;
            to.EastAsianFont = from.EastAsianFont;
            to.ComplexScriptFont = from.ComplexScriptFont;
        }
    }
}
