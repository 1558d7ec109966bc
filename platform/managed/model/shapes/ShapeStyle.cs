using System.Drawing;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// The style references of a geometry shape: a style index and a colour each for its line,
    /// fill and effects, and the font collection with its colour. The indexes start at 0 and the
    /// font collection at NONE; each colour is a colour format of its own, with no colour until set.
    /// </summary>
    public partial class ShapeStyle : IShapeStyle, IPart
    {
        /// <summary>A style of the shape `owner`, whose colours lie where the shape lies.</summary>
        internal ShapeStyle(IShape owner)
        {
            Owner = owner;
            LineColor = FillColors.New(Color.Empty, this);
            FillColor = FillColors.New(Color.Empty, this);
            EffectColor = FillColors.New(Color.Empty, this);
            FontColor = FillColors.New(Color.Empty, this);
        }

        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        public IColorFormat LineColor { get; private set => Parts.Store(this, ref field, value); }
        public ushort LineStyleIndex { get; set; }
        public IColorFormat FillColor { get; private set => Parts.Store(this, ref field, value); }
        public short FillStyleIndex { get; set; }
        public IColorFormat EffectColor { get; private set => Parts.Store(this, ref field, value); }
        public uint EffectStyleIndex { get; set; }
        public IColorFormat FontColor { get; private set => Parts.Store(this, ref field, value); }
        public FontCollectionIndex FontCollectionIndex { get; set; } = FontCollectionIndex.NONE;
    }
}
