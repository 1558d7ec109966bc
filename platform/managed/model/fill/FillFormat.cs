using System;
using System.Drawing;
using System.Linq;

namespace Zelkor.Zeduva
{
    /// <summary>A part of a fill that lies where its owner lies: on the owner's slide, in the
    /// owner's presentation; a part without an owner lies nowhere.</summary>
    public abstract class FillPart : PVIObject, ISlideComponent
    {
        protected FillPart(ISlideComponent owner) => Owner = owner;
    }

    /// <summary>
    /// What every fill keeps whatever its kind, which it does not say until told (NOT_DEFINED kind
    /// and turning): a solid colour, a gradient and a pattern of its own; the kind decides which of
    /// them the fill in effect shows.
    /// </summary>
    public abstract partial class KindedFill : FillPart, IFillParamSource
    {
        protected KindedFill(ISlideComponent owner) : base(owner)
        {
            SolidFillColor = FillColors.New(Color.Empty, this);
            Gradient = new GradientFormat(this);
            Pattern = new PatternFormat(this);
        }

        internal GradientFormat Gradient { get; }

        internal PatternFormat Pattern { get; }

        public FillType FillType { get; set; } = FillType.NOT_DEFINED;

        public NullableBool RotateWithShape { get; set; } = NullableBool.NOT_DEFINED;

        public IColorFormat SolidFillColor { get; private set => Parts.Store(this, ref field, value); }

        public IGradientFormat GradientFormat => Gradient;

        public IPatternFormat PatternFormat => Pattern;

        public IFillParamSource AsIFillParamSource => this;
    }

    /// <summary>The fill of a shape or a background: a fill of its kind with a picture fill of its
    /// own too.</summary>
    public partial class FillFormat : KindedFill, IFillFormat
    {
        private readonly PictureFillFormat picture;

        internal FillFormat(ISlideComponent owner) : base(owner) => picture = new PictureFillFormat(this);

        public IPictureFillFormat PictureFillFormat => picture;

        /// <summary>A placeholder's own fill, where it is made.</summary>
        private static readonly Func<Shape, FillFormat> OwnFill = shape => shape.OwnFillFormat;

        /// <summary>The fill in effect, read now; a group fill of a grouped shape is the fill of
        /// its group; a placeholder's fill that says no kind is the fill of its nearest base
        /// placeholder whose fill says one (see <see cref="PlaceholderChain"/>).</summary>
        public IFillFormatEffectiveData GetEffective()
        {
            if (FillType == FillType.GROUP && Owner is IShape { ParentGroup: { } group }) return group.FillFormat.GetEffective();
            if (!InEffect.Inherits(this, Owner, OwnFill)) return new FillFormatEffectiveData(this);
            var said = InEffect.First(InEffect.Chain(this, Owner, OwnFill), fill => fill, fill => fill.FillType != FillType.NOT_DEFINED, this);
            return ReferenceEquals(said, this) ? new FillFormatEffectiveData(this) : said.GetEffective();
        }
    }

    /// <summary>What every fill in effect shows: an undefined kind, and a group fill with no group
    /// to take it from, are no fill; only the part of the kind in effect is shown (the solid colour
    /// is empty unless the fill is solid); the fill turns with its shape unless told not to.</summary>
    public abstract partial class KindedFillEffectiveData : IFillParamSource
    {
        protected KindedFillEffectiveData(FillType type, NullableBool rotate, IColorFormat solid, IGradientFormat gradient,
                                          IPatternFormat pattern)
        {
            FillType = type is FillType.NOT_DEFINED or FillType.GROUP ? FillType.NO_FILL : type;
            SolidFillColor = FillType == FillType.SOLID ? FillColors.Of(solid) : Color.Empty;
            GradientFormat = FillType == FillType.GRADIENT ? new GradientFormatEffectiveData(gradient) : null;
            PatternFormat = FillType == FillType.PATTERN ? new PatternFormatEffectiveData(pattern) : null;
            RotateWithShape = rotate != NullableBool.FALSE;
        }

        /// <summary>A solid fill of one colour that turns with its shape.</summary>
        protected KindedFillEffectiveData(Color solid) => (FillType, SolidFillColor, RotateWithShape) = (FillType.SOLID, solid, true);

        public FillType FillType { get; }
        public Color SolidFillColor { get; }
        public IGradientFormatEffectiveData GradientFormat { get; }
        public IPatternFormatEffectiveData PatternFormat { get; }
        public bool RotateWithShape { get; }
        public IFillParamSource AsIFillParamSource => this;
    }

    /// <summary>The fill of a shape or a background in effect, its picture fill too when it is one.</summary>
    public partial class FillFormatEffectiveData : KindedFillEffectiveData, IFillFormatEffectiveData
    {
        public FillFormatEffectiveData(IFillFormat format)
            : base(format.FillType, format.RotateWithShape, format.SolidFillColor, format.GradientFormat, format.PatternFormat) =>
            PictureFillFormat = FillType == FillType.PICTURE ? new PictureFillFormatEffectiveData(format.PictureFillFormat) : null;

        /// <summary>A solid fill of one colour that turns with its shape.</summary>
        internal FillFormatEffectiveData(Color solid) : base(solid) { }

        public IPictureFillFormatEffectiveData PictureFillFormat { get; }
    }

    /// <summary>The colour formats that fills, stops, patterns and backgrounds own, made and read in
    /// this one place.</summary>
    internal static class FillColors
    {
        internal static readonly Color White = Color.FromArgb(unchecked((int)0xFFFFFFFF));
        internal static readonly Color Black = Color.FromArgb(unchecked((int)0xFF000000));

        /// <summary>A colour format of the drawing colour; one with no colour for an empty one.</summary>
        internal static IColorFormat New(Color color, object owner) =>
            color.IsEmpty ? new ColorFormat { Owner = owner } : new ColorFormat { Owner = owner, Color = color };

        internal static IColorFormat New(PresetColor color, object owner) => new ColorFormat { Owner = owner, PresetColor = color };

        internal static IColorFormat New(SchemeColor color, object owner) => new ColorFormat { Owner = owner, SchemeColor = color };

        /// <summary>The drawing colour that a colour format gives; empty when it gives none.</summary>
        internal static Color Of(IColorFormat format) => format?.Color ?? Color.Empty;
    }
}
