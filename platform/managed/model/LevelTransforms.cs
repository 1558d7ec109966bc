using Zelkor.Zeduva;

namespace Zelkor.Zeduva.Effects
{
    /// <summary>A two-level conversion: what lies above the threshold turns white, the rest black.
    /// The threshold is given when the transform is made; the view in effect reads it.</summary>
    public partial class BiLevel
    {
        public float Threshold { get; set; }
    }

    /// <summary>A change from one colour to another, taking the alpha along or not (set when the
    /// transform is made; the view in effect reads it). Each colour is a format of its own.</summary>
    public partial class ColorChange
    {
        public IColorFormat FromColor { get; } = new ColorFormat();

        public IColorFormat ToColor { get; } = new ColorFormat();

        public bool UseAlpha { get; set; }
    }

    /// <summary>A colour that replaces the picture's colours, keeping their alpha.</summary>
    public partial class ColorReplace
    {
        public IColorFormat Color { get; } = new ColorFormat();
    }

    /// <summary>Two tones the picture's colours are mapped between.</summary>
    public partial class Duotone
    {
        public IColorFormat Color1 { get; } = new ColorFormat();

        public IColorFormat Color2 { get; } = new ColorFormat();
    }

    /// <summary>A fill laid over the picture or shape; the fill lies where the overlay lies.</summary>
    public partial class FillOverlay
    {
        public FillOverlay() => FillFormat = new Zelkor.Zeduva.FillFormat(this);

        public IFillFormat FillFormat { get; }
    }
}

namespace Zelkor.Zeduva
{
    public partial class FillFormat
    {
        /// <summary>Takes over another fill's kind, turning and parts, keeping its own owner.</summary>
        internal void CopyFrom(FillFormat source)
        {
            source.CopyKindTo(this);
            picture.CopyFrom(source.picture);
        }
    }
}
