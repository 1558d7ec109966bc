using System;
using System.Drawing;

namespace Zelkor.Zeduva.Theme
{
    /// <summary>
    /// A theme as it applies to one object: its format scheme in effect, and the colour and font
    /// schemes in effect that the theme hands it (the colour scheme made for each style colour
    /// asked for). What the theme does not hand reads as none.
    /// </summary>
    public sealed class ThemeEffectiveData : IThemeEffectiveData
    {
        private readonly Func<Color, IColorSchemeEffectiveData> colorScheme;

        public ThemeEffectiveData(IFormatScheme formatScheme, IFontSchemeEffectiveData fontScheme = null,
                                  Func<Color, IColorSchemeEffectiveData> colorScheme = null)
        {
            FormatScheme = formatScheme == null ? null : new FormatSchemeEffectiveData(formatScheme);
            FontScheme = fontScheme;
            this.colorScheme = colorScheme;
        }

        public IColorSchemeEffectiveData GetColorScheme(Color styleColor) => colorScheme?.Invoke(styleColor);

        public IFontSchemeEffectiveData FontScheme { get; }

        public IFormatSchemeEffectiveData FormatScheme { get; }
    }
}
