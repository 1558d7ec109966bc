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
        [MadeOnRead] private IColorFormat fromColor;

        public IColorFormat FromColor =>
            fromColor ?? Parts.Store(this, ref fromColor, MadeOnRead.Made(() => new ColorFormat { Owner = this }));

        [MadeOnRead] private IColorFormat toColor;

        public IColorFormat ToColor => toColor ?? Parts.Store(this, ref toColor, MadeOnRead.Made(() => new ColorFormat { Owner = this }));

        public bool UseAlpha { get; set; }
    }

    /// <summary>A colour that replaces the picture's colours, keeping their alpha.</summary>
    public partial class ColorReplace
    {
        [MadeOnRead] private IColorFormat color;

        public IColorFormat Color => color ?? Parts.Store(this, ref color, MadeOnRead.Made(() => new ColorFormat { Owner = this }));
    }

    /// <summary>Two tones the picture's colours are mapped between.</summary>
    public partial class Duotone
    {
        [MadeOnRead] private IColorFormat color1;

        public IColorFormat Color1 => color1 ?? Parts.Store(this, ref color1, MadeOnRead.Made(() => new ColorFormat { Owner = this }));

        [MadeOnRead] private IColorFormat color2;

        public IColorFormat Color2 => color2 ?? Parts.Store(this, ref color2, MadeOnRead.Made(() => new ColorFormat { Owner = this }));
    }

    /// <summary>A fill laid over the picture or shape; the fill lies where the overlay lies.</summary>
    public partial class FillOverlay
    {
        public FillOverlay() => FillFormat = new Zelkor.Zeduva.FillFormat(this);

        public IFillFormat FillFormat { get; }
    }
}
