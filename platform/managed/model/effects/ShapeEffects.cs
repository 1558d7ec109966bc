using Zelkor.Zeduva;

namespace Zelkor.Zeduva.Effects
{
    /// <summary>The base of the shape effects that have a colour: the effect lies where the effect
    /// format that holds it lies, and its colour, a colour format of its own made on first read
    /// (which a copy of the effect copies), lies with it.</summary>
    public abstract partial class ColoredEffect : IPart
    {
        [MadeOnRead] private IColorFormat color;

        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        protected IColorFormat OwnColor => color ?? Parts.Store(this, ref color, MadeOnRead.Made(() => new ColorFormat { Owner = this }));
    }

    public partial class Glow
    {
        public IColorFormat Color => OwnColor;
    }

    public partial class InnerShadow
    {
        public IColorFormat ShadowColor => OwnColor;
    }

    public partial class OuterShadow
    {
        public IColorFormat ShadowColor => OwnColor;
    }

    public partial class PresetShadow
    {
        public IColorFormat ShadowColor => OwnColor;
    }
}
