using System;
using System.Collections;
using System.Collections.Generic;
using System.Drawing;
using System.Linq;

namespace Zelkor.Zeduva.Theme
{
    /// <summary>
    /// A theme's format scheme, made with three styles in each of its four lists, as a new theme
    /// has them: fills (a solid one, then two gradients), lines of 0.5, 1 and 1.5 points, effects
    /// (none, none, an outer shadow) and background fills (two solid ones, then a gradient). Every
    /// colour of a style is the style colour, which the scheme in effect turns into the colour it is
    /// asked for. The lists are the scheme's own; the scheme lies where its owner (a theme) lies.
    /// </summary>
    public partial class FormatScheme
    {
        private readonly FillFormatCollection fillStyles = new();
        private readonly LineFormatCollection lineStyles = new();
        private readonly EffectStyleCollection effectStyles = new();
        private readonly FillFormatCollection backgroundFillStyles = new();

        public FormatScheme()
        {
            fillStyles.AddRange(new[] { StyleFill(FillType.SOLID), StyleFill(FillType.GRADIENT), StyleFill(FillType.GRADIENT) });
            foreach (double width in new[] { 0.5, 1.0, 1.5 })
            {
                var line = new LineFormat(this) { Width = width, DashStyle = LineDashStyle.SOLID };
                line.FillFormat.FillType = FillType.SOLID;
                line.FillFormat.SolidFillColor.SchemeColor = SchemeColor.STYLE_COLOR;
                lineStyles.Add(line);
            }
            effectStyles.AddRange(new[] { new EffectStyle(this), new EffectStyle(this), new EffectStyle(this) });
            effectStyles[2].EffectFormat.EnableOuterShadowEffect();
            ((Effects.IOuterShadow)effectStyles[2].EffectFormat.OuterShadowEffect).ShadowColor.SchemeColor = SchemeColor.STYLE_COLOR;
            backgroundFillStyles.AddRange(new[] { StyleFill(FillType.SOLID), StyleFill(FillType.SOLID), StyleFill(FillType.GRADIENT) });
        }

        private FillFormat StyleFill(FillType type)
        {
            var fill = new FillFormat(this) { FillType = type };
            fill.SolidFillColor.SchemeColor = SchemeColor.STYLE_COLOR;
            return fill;
        }

        public IFillFormatCollection FillStyles => fillStyles;
        public ILineFormatCollection LineStyles => lineStyles;
        public IEffectStyleCollection EffectStyles => effectStyles;
        public IFillFormatCollection BackgroundFillStyles => backgroundFillStyles;
    }

    /// <summary>
    /// A format scheme in effect, read when a list is asked for: each style of the scheme as it is
    /// in effect with the style colour given in place of every colour that names the style colour.
    /// </summary>
    public sealed class FormatSchemeEffectiveData : IFormatSchemeEffectiveData
    {
        private readonly IFormatScheme scheme;

        public FormatSchemeEffectiveData(IFormatScheme scheme) =>
            this.scheme = scheme ?? throw new ArgumentNullException(nameof(scheme));

        public IFillFormatCollectionEffectiveData GetFillStyles(Color styleColor) => Fills(scheme.FillStyles, styleColor);

        public IFillFormatCollectionEffectiveData GetBackgroundFillStyles(Color styleColor) =>
            Fills(scheme.BackgroundFillStyles, styleColor);

        public ILineFormatCollectionEffectiveData GetLineStyles(Color styleColor)
        {
            var lines = new LineFormatCollectionEffectiveData();
            foreach (ILineFormat line in scheme.LineStyles)
            {
                if (line is LineFormat own)
                {
                    var copy = own.CopyFor(null);
                    StyleColors.Resolve(copy.FillFormat.SolidFillColor, styleColor);
                    lines.Add(new LineFormatEffectiveData(copy));
                }
                else lines.Add(line?.GetEffective());
            }
            return lines;
        }

        public IEffectStyleCollectionEffectiveData GetEffectStyles(Color styleColor)
        {
            var styles = new EffectStyleCollectionEffectiveData();
            foreach (IEffectStyle style in scheme.EffectStyles)
                styles.Add(style == null ? null : new EffectStyleEffectiveData(style, styleColor));
            return styles;
        }

        private static IFillFormatCollectionEffectiveData Fills(IEnumerable fills, Color styleColor)
        {
            var list = new FillFormatCollectionEffectiveData();
            foreach (IFillFormat fill in fills)
            {
                if (fill is FillFormat own)
                {
                    var copy = own.CopyFor(null);
                    StyleColors.Resolve(copy.SolidFillColor, styleColor);
                    list.Add(new FillFormatEffectiveData(copy));
                }
                else list.Add(fill?.GetEffective());
            }
            return list;
        }
    }

    /// <summary>The colours of the theme's styles that stand for the style colour.</summary>
    internal static class StyleColors
    {
        /// <summary>Gives a colour that names the style colour the style colour itself.</summary>
        internal static void Resolve(IColorFormat color, Color styleColor)
        {
            if (color != null && color.ColorType == ColorType.SCHEME && color.SchemeColor == SchemeColor.STYLE_COLOR)
                color.Color = styleColor;
        }

        /// <summary>Resolves every colour format that the object shows as a property.</summary>
        internal static void ResolveAll(object holder, Color styleColor)
        {
            if (holder == null) return;
            foreach (var property in holder.GetType().GetProperties())
                if (property.PropertyType == typeof(IColorFormat) && property.GetIndexParameters().Length == 0)
                    Resolve(property.GetValue(holder) as IColorFormat, styleColor);
        }
    }

    public sealed class FillFormatCollectionEffectiveData : List<IFillFormatEffectiveData>, IFillFormatCollectionEffectiveData
    {
        public ICollection AsICollection => this;
        public IEnumerable AsIEnumerable => this;
    }

    public sealed class LineFormatCollectionEffectiveData : List<ILineFormatEffectiveData>, ILineFormatCollectionEffectiveData
    {
        public ICollection AsICollection => this;
        public IEnumerable AsIEnumerable => this;
    }
}
