using System.Collections;
using System.Collections.Generic;
using System.Drawing;

namespace Zelkor.Zeduva.Theme
{
    /// <summary>An effect style of a format scheme: an effect format without effects and a 3-D
    /// format until told otherwise; it and both formats lie where the scheme lies.</summary>
    public partial class EffectStyle : IPart
    {
        private readonly EffectFormat effectFormat;
        private readonly ThreeDFormat threeDFormat;

        internal EffectStyle(ISlideComponent owner)
        {
            Owner = owner;
            effectFormat = new EffectFormat(owner);
            threeDFormat = new ThreeDFormat(owner);
        }

        /// <summary>The scheme whose style this is, or null.</summary>
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        public IEffectFormat EffectFormat => effectFormat;
        public IThreeDFormat ThreeDFormat => threeDFormat;
    }

    /// <summary>An effect style in effect for a style colour, read when it is made: the effects
    /// and the 3-D look with the style colour in place of every colour that names it (and, made for
    /// a theme in effect, its colours in place of the other scheme colours).</summary>
    public sealed partial class EffectStyleEffectiveData : IEffectStyleEffectiveData
    {
        public EffectStyleEffectiveData(IEffectStyle style, Color styleColor) : this(style, new StyleColors(styleColor)) { }

        internal EffectStyleEffectiveData(IEffectStyle style, StyleColors colors)
        {
            if (style.EffectFormat is Zeduva.EffectFormat effects)
            {
                var copy = effects.CopyFor(null);
                foreach (object effect in new object[] { copy.BlurEffect, copy.FillOverlayEffect, copy.GlowEffect, copy.InnerShadowEffect,
                                                        copy.OuterShadowEffect, copy.PresetShadowEffect, copy.ReflectionEffect, copy.SoftEdgeEffect })
                    colors.ResolveAll(effect);
                EffectFormat = copy.GetEffective();
            }
            else EffectFormat = style.EffectFormat?.GetEffective();
            if (style.ThreeDFormat is Zeduva.ThreeDFormat look)
            {
                var copy = look.CopyFor(null);
                colors.ResolveAll(copy);
                ThreeDFormat = copy.GetEffective();
            }
            else ThreeDFormat = style.ThreeDFormat?.GetEffective();
        }

        public IEffectFormatEffectiveData EffectFormat { get; }
        public IThreeDFormatEffectiveData ThreeDFormat { get; }
    }

    public sealed class EffectStyleCollectionEffectiveData : List<IEffectStyleEffectiveData>, IEffectStyleCollectionEffectiveData
    {
        public ICollection AsICollection => this;
        public IEnumerable AsIEnumerable => this;
    }
}
