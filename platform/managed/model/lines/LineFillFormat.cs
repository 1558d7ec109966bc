namespace Zelkor.Zeduva
{
    /// <summary>The fill of a line's stroke: a fill of its kind (solid, gradient or pattern).</summary>
    public partial class LineFillFormat : KindedFill, ILineFillFormat
    {
        internal LineFillFormat(ISlideComponent owner) : base(owner) { }
    }

    /// <summary>The stroke's fill in effect (a line has no group fill to take).</summary>
    public class LineFillFormatEffectiveData : KindedFillEffectiveData, ILineFillFormatEffectiveData
    {
        public LineFillFormatEffectiveData(ILineFillFormat format)
            : base(format.FillType, format.RotateWithShape, format.SolidFillColor, format.GradientFormat, format.PatternFormat) { }
    }
}
