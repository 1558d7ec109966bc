namespace Zelkor.Zeduva
{
    /// <summary>
    /// The style references of a geometry shape: a style index and a colour each for its line,
    /// fill and effects, and the font collection with its colour. The indexes start at 0 and the
    /// font collection at NONE; each colour is a colour format of its own, with no colour until set.
    /// </summary>
    public partial class ShapeStyle : IShapeStyle
    {
        public IColorFormat LineColor { get; private set; } = new ColorFormat();
        public ushort LineStyleIndex { get; set; }
        public IColorFormat FillColor { get; private set; } = new ColorFormat();
        public short FillStyleIndex { get; set; }
        public IColorFormat EffectColor { get; private set; } = new ColorFormat();
        public uint EffectStyleIndex { get; set; }
        public IColorFormat FontColor { get; private set; } = new ColorFormat();
        public FontCollectionIndex FontCollectionIndex { get; set; } = FontCollectionIndex.NONE;

        /// <summary>A style with the same indexes and copies of the colours.</summary>
        internal ShapeStyle Copy()
        {
            var copy = (ShapeStyle)MemberwiseClone();
            copy.LineColor = FillColors.Copy(LineColor);
            copy.FillColor = FillColors.Copy(FillColor);
            copy.EffectColor = FillColors.Copy(EffectColor);
            copy.FontColor = FillColors.Copy(FontColor);
            return copy;
        }
    }
}
