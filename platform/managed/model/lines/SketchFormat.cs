namespace Zelkor.Zeduva
{
    /// <summary>The hand-drawn style of a line, straight (NONE) until set; it lies where the line
    /// that owns it lies.</summary>
    public partial class SketchFormat : PVIObject, ISlideComponent, IPresentationComponent, ISketchFormat
    {
        internal SketchFormat(ISlideComponent owner) => Owner = owner;

        public LineSketchType SketchType { get; set; } = LineSketchType.NONE;
    }

    /// <summary>A sketch style in effect: the format's style, straight where it says nothing.</summary>
    public partial class SketchFormatEffectiveData : ISketchFormatEffectiveData
    {
        public SketchFormatEffectiveData(ISketchFormat format) =>
            SketchType = format == null || format.SketchType == LineSketchType.NOT_DEFINED ? LineSketchType.NONE : format.SketchType;

        public LineSketchType SketchType { get; }
    }
}
