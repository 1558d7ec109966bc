using System.Drawing;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// The fill of a line's stroke. Until told otherwise it says nothing (NOT_DEFINED kind and
    /// turning). Whatever its kind, it keeps a solid colour, a gradient and a pattern of its own;
    /// the kind decides which of them the stroke in effect shows.
    /// </summary>
    public partial class LineFillFormat : FillPart, ILineFillFormat
    {
        private GradientFormat gradient;
        private PatternFormat pattern;

        internal LineFillFormat(ISlideComponent owner) : base(owner)
        {
            SolidFillColor = FillColors.New(Color.Empty);
            gradient = new GradientFormat(this);
            pattern = new PatternFormat(this);
        }

        public FillType FillType { get; set; } = FillType.NOT_DEFINED;

        public NullableBool RotateWithShape { get; set; } = NullableBool.NOT_DEFINED;

        public IColorFormat SolidFillColor { get; private set; }

        public IGradientFormat GradientFormat => gradient;

        public IPatternFormat PatternFormat => pattern;

        public IFillParamSource AsIFillParamSource => this;

        /// <summary>A stroke fill of the same kind and settings for another line, with parts of its own.</summary>
        internal LineFillFormat CopyFor(ISlideComponent owner)
        {
            var copy = new LineFillFormat(owner) { FillType = FillType, RotateWithShape = RotateWithShape };
            copy.SolidFillColor = FillColors.Copy(SolidFillColor);
            copy.gradient.CopyFrom(gradient);
            copy.pattern.CopyFrom(pattern);
            return copy;
        }
    }

    /// <summary>The stroke's fill in effect: an undefined kind, and a group fill (a line has no group
    /// fill to take), are no fill; only the part of the kind in effect is shown (the solid colour is
    /// empty unless the fill is solid); the fill turns with its shape unless told not to.</summary>
    public class LineFillFormatEffectiveData : ILineFillFormatEffectiveData
    {
        public LineFillFormatEffectiveData(ILineFillFormat format)
        {
            FillType = format.FillType is FillType.NOT_DEFINED or FillType.GROUP ? FillType.NO_FILL : format.FillType;
            SolidFillColor = FillType == FillType.SOLID ? FillColors.Of(format.SolidFillColor) : Color.Empty;
            GradientFormat = FillType == FillType.GRADIENT ? new GradientFormatEffectiveData(format.GradientFormat) : null;
            PatternFormat = FillType == FillType.PATTERN ? new PatternFormatEffectiveData(format.PatternFormat) : null;
            RotateWithShape = format.RotateWithShape != NullableBool.FALSE;
        }

        public FillType FillType { get; }
        public Color SolidFillColor { get; }
        public IGradientFormatEffectiveData GradientFormat { get; }
        public IPatternFormatEffectiveData PatternFormat { get; }
        public bool RotateWithShape { get; }
        public IFillParamSource AsIFillParamSource => this;
    }
}
