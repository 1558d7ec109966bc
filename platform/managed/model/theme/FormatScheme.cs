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
    /// asked for. The lists are the scheme's own, and lie where the scheme lies: where its owner (a
    /// theme) lies.
    /// </summary>
    public partial class FormatScheme
    {
        private readonly FillFormatCollection fillStyles;
        private readonly LineFormatCollection lineStyles;
        private readonly EffectStyleCollection effectStyles;
        private readonly FillFormatCollection backgroundFillStyles;

        public FormatScheme()
        {
            fillStyles = new() { Owner = this };
            lineStyles = new() { Owner = this };
            effectStyles = new() { Owner = this };
            backgroundFillStyles = new() { Owner = this };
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
    /// in effect with the style colour given in place of every colour that names the style colour,
    /// and the colour of the scheme in effect (of the default theme where none is given) in place
    /// of every other scheme colour.
    /// </summary>
    public sealed partial class FormatSchemeEffectiveData : IFormatSchemeEffectiveData
    {
        private readonly IFormatScheme scheme;
        private readonly IColorScheme colors;

        public FormatSchemeEffectiveData(IFormatScheme scheme) : this(scheme, null) { }

        internal FormatSchemeEffectiveData(IFormatScheme scheme, IColorScheme colors)
        {
            this.scheme = scheme ?? throw new ArgumentNullException(nameof(scheme));
            this.colors = colors;
        }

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
                    new StyleColors(styleColor, colors).Resolve(copy.FillFormat.SolidFillColor);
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
                styles.Add(style == null ? null : new EffectStyleEffectiveData(style, new StyleColors(styleColor, colors)));
            return styles;
        }

        private IFillFormatCollectionEffectiveData Fills(IEnumerable fills, Color styleColor)
        {
            var list = new FillFormatCollectionEffectiveData();
            foreach (IFillFormat fill in fills)
            {
                if (fill is FillFormat own)
                {
                    var copy = own.CopyFor(null);
                    new StyleColors(styleColor, colors).Resolve(copy.SolidFillColor);
                    list.Add(new FillFormatEffectiveData(copy));
                }
                else list.Add(fill?.GetEffective());
            }
            return list;
        }
    }

    /// <summary>What the scheme colours of a theme's styles stand for: the style colour, and the
    /// colours of a colour scheme (the default theme's where there is none).</summary>
    internal readonly partial struct StyleColors
    {
        private readonly Color styleColor;
        private readonly IColorScheme colors;

        internal StyleColors(Color styleColor, IColorScheme colors = null) => (this.styleColor, this.colors) = (styleColor, colors);

        /// <summary>Gives a scheme colour the colour it stands for, its steps kept; one that stands
        /// for none (the style colour where that is empty) is left as it is.</summary>
        internal void Resolve(IColorFormat color)
        {
            if (color == null || color.ColorType != ColorType.SCHEME) return;
            Color value = color.SchemeColor == SchemeColor.STYLE_COLOR ? styleColor
                : ColorTables.OfScheme(color.SchemeColor, colors)?.ToColor() ?? Color.Empty;
            if (!value.IsEmpty || color.SchemeColor == SchemeColor.STYLE_COLOR) color.Color = value;
        }

        /// <summary>Resolves every colour format that the object shows as a property.</summary>
        internal void ResolveAll(object holder)
        {
            if (holder == null) return;
            foreach (var property in holder.GetType().GetProperties())
                if (property.PropertyType == typeof(IColorFormat) && property.GetIndexParameters().Length == 0)
                    Resolve(property.GetValue(holder) as IColorFormat);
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
