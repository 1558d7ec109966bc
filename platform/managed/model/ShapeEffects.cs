using Zelkor.Zeduva;

namespace Zelkor.Zeduva.Effects
{
    // The colours of the shape effects: each effect owns a colour format of its own, which a copy
    // of the effect copies, and lies where the effect format that holds it lies.

    public partial class Glow : IPart
    {
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        private IColorFormat color;

        public IColorFormat Color => color ??= new ColorFormat { Owner = this };
    }

    public partial class InnerShadow : IPart
    {
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        private IColorFormat shadowColor;

        public IColorFormat ShadowColor => shadowColor ??= new ColorFormat { Owner = this };
    }

    public partial class OuterShadow : IPart
    {
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        private IColorFormat shadowColor;

        public IColorFormat ShadowColor => shadowColor ??= new ColorFormat { Owner = this };
    }

    public partial class PresetShadow : IPart
    {
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        private IColorFormat shadowColor;

        public IColorFormat ShadowColor => shadowColor ??= new ColorFormat { Owner = this };
    }
}
