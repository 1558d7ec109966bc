using System.Drawing;

namespace Zelkor.Zeduva
{
    /// <summary>The pattern of a fill: its style (NOT_DEFINED until given) and its foreground and
    /// background colours, colour formats of its own. A tile of it is a blank bitmap of a tile's
    /// size, in whatever colours: the model draws nothing.</summary>
    public partial class PatternFormat : FillPart, IPatternFormat
    {
        /// <summary>The side of a pattern's tile in pixels.</summary>
        internal const int TileSize = 8;

        internal PatternFormat(ISlideComponent owner) : base(owner)
        {
            ForeColor = FillColors.New(Color.Empty, this);
            BackColor = FillColors.New(Color.Empty, this);
        }

        public PatternStyle PatternStyle { get; set; } = PatternStyle.NOT_DEFINED;

        public IColorFormat ForeColor { get; private set => Parts.Store(this, ref field, value); }

        public IColorFormat BackColor { get; private set => Parts.Store(this, ref field, value); }

        public Bitmap GetTileImage(Color background, Color foreground) => Tile();

        public Bitmap GetTileImage(Color style_color) => Tile();

        internal static Bitmap Tile() => new Bitmap(TileSize, TileSize);
    }

    /// <summary>The pattern in effect: an undefined style is the first preset pattern, a foreground
    /// colour not given is black and a background colour not given white.</summary>
    public partial class PatternFormatEffectiveData : IPatternFormatEffectiveData
    {
        public PatternFormatEffectiveData(IPatternFormat format)
        {
            PatternStyle = format.PatternStyle == PatternStyle.NOT_DEFINED ? PatternStyle.PERCENT05 : format.PatternStyle;
            ForeColor = Or(FillColors.Of(format.ForeColor), FillColors.Black);
            BackColor = Or(FillColors.Of(format.BackColor), FillColors.White);
        }

        private static Color Or(Color color, Color fallback) => color.IsEmpty ? fallback : color;

        public PatternStyle PatternStyle { get; }
        public Color ForeColor { get; }
        public Color BackColor { get; }

        public Bitmap GetTileImage(Color background, Color foreground) => PatternFormat.Tile();
    }
}
