using System;
using System.Drawing;

namespace Zelkor.Zeduva.Theme
{
    /// <summary>
    /// A theme as it applies to one object: its format scheme in effect, and the colour and font
    /// schemes in effect that the theme hands it (the colour scheme made for each style colour
    /// asked for). What the theme does not hand reads as none. The scheme colours of the format
    /// scheme's styles are those of the given colour scheme (of the default theme without one).
    /// </summary>
    public sealed class ThemeEffectiveData : IThemeEffectiveData
    {
        private readonly Func<Color, IColorSchemeEffectiveData> colorScheme;

        public ThemeEffectiveData(IFormatScheme formatScheme, IFontSchemeEffectiveData fontScheme = null,
                                  Func<Color, IColorSchemeEffectiveData> colorScheme = null, IColorScheme colors = null)
        {
            FormatScheme = formatScheme == null ? null : new FormatSchemeEffectiveData(formatScheme, colors);
            FontScheme = fontScheme;
            this.colorScheme = colorScheme;
        }

        public IColorSchemeEffectiveData GetColorScheme(Color styleColor) => colorScheme?.Invoke(styleColor);

        public IFontSchemeEffectiveData FontScheme { get; }

        public IFormatSchemeEffectiveData FormatScheme { get; }
    }
}
